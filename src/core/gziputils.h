#pragma once

#include <QString>
#include <QtGlobal>

#include <functional>

#include <zlib.h>

// Packing and unpacking of whole gzip files. Every call reports success as a bool; on failure the
// optional error text holds the first failure's translated message (context "GzipUtils").
// The destination of compressFile and decompressFile is replaced only once the whole stream has
// been written and closed, so a failed call leaves a file that stood there byte-identical.
namespace GzipUtils {

// Progress of an unpacking: compressed bytes read so far and the compressed file's size.
// Returning false stops the unpacking.
using Progress = std::function<bool(qint64 done, qint64 total)>;

// The unpacked data may take at most this share of the free space of the output's folder: a
// small file of many times its size must not fill the disk (or, in a memory-backed temporary
// folder, the memory).
inline constexpr int keptFreePercent = 10;

bool compressFile(const QString &inputPath, const QString &outputPath,
                  QString *errorText = nullptr);
// Stops, leaving nothing behind, once the unpacked data would leave less than keptFreePercent
// of the output folder's free space; the size the file declares is checked before anything is
// written.
bool decompressFile(const QString &gzipPath, const QString &outputPath,
                    QString *errorText = nullptr, const Progress &progress = {});
// The unpacked size the file declares: the 32-bit size at the end of its last member, which is
// exact for one member below 4 GiB and a lower bound otherwise; the file's own size for a file
// without the gzip signature (zlib copies it unchanged); -1 when it cannot be read.
qint64 declaredUnpackedSize(const QString &path);
bool isGzipFile(const QString &path);
bool ensureParentDirectory(const QString &path, QString *errorText = nullptr);
QString zlibErrorText(gzFile handle, int code, const QString &message);

// Test seam: the next compressFile or decompressFile call fails at the given step as a full disk
// would, with errno ENOSPC (tests run as root, where permission tricks fail nothing).
enum class TestFailure {
    None,
    Write,    // the chunk write reports an error
    Finalize, // gzclose reports an error
    Commit    // replacing the destination fails
};
void setTestFailure(TestFailure failure);

} // namespace GzipUtils
