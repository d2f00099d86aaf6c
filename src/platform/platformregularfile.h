#pragma once

#include <QIODevice>
#include <QString>

class QFile;
class QSaveFile;

// Opens files for reading and writing only when they are regular files. A FIFO opened for
// reading waits for a writer, a device reads forever, and a save renamed over a device node
// replaces it: every reader and writer of a user's or the program's own file goes through here.
namespace PlatformRegularFile {

enum class Opened { Open, Missing, NotRegular, Failed };

// Opens path for reading (with extraMode, e.g. Unbuffered) when it, or what its links lead to,
// is a regular file; the kind is checked on the opened descriptor without waiting on it, so a
// FIFO never blocks and a file swapped in between cannot slip by. error gets a readable reason.
Opened openForReading(QFile &file, const QString &path, QIODevice::OpenMode extraMode,
                      QString *error);

// The file a write of path replaces: the end of its chain of symbolic links, so that the link
// stays and the regular file it names is written atomically. Empty (and why) when that end
// exists and is not a regular file, or the chain does not end.
QString writeTarget(const QString &path, QString *error);

// Opens an atomic save of path (through writeTarget) for writing; false and why when the
// target is refused (file then has no name) or cannot be created (file names the target).
bool openForWriting(QSaveFile &file, const QString &path, QString *error);

// Writes the bytes of the regular file at source to target, a chunk at a time, so that a
// large file never sits in memory; false and why when either side fails. The last chunk may
// still be buffered: a QSaveFile target is flushed and checked before its commit, which does
// not look at that flush itself.
bool copyContents(const QString &source, QIODevice &target, QString *error);

// The refusal of a path that is not a regular file.
QString notRegularFileText(const QString &path);

} // namespace PlatformRegularFile
