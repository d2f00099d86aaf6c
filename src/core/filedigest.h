#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

// SHA-256 of a whole file, read in 1 MiB pieces: the one reader behind every file hash of the
// program. progress (when given) gets the percentage read after each piece, and 100 once for an
// empty file; it may throw to stop the reading. False, with the reason in error (when given),
// when the file cannot be opened or read.
bool fileSha256Digest(const QString &path, QByteArray &digest, QString *error = nullptr,
                      const std::function<void(int percent)> &progress = {});
