#pragma once

#include <QByteArray>
#include <QString>

enum class RegularFileRead { Read, Missing, NotRegular, TooLarge, Failed };

// Reads a whole regular file of at most maxBytes. Anything else (a FIFO, a device, a folder)
// is refused without being opened for reading, so it can never block the caller.
RegularFileRead readRegularFile(const QString &path, qint64 maxBytes, QByteArray &content);
// The first maxBytes (or fewer) of a regular file, refusing the same files readRegularFile does;
// a longer file is no error here.
RegularFileRead readRegularFileHead(const QString &path, qint64 maxBytes, QByteArray &content);
// Why a file that is there was not read, naming it; empty when it was read or is missing.
QString regularFileRefusalText(RegularFileRead outcome, const QString &path, qint64 maxBytes);
