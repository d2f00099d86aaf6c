#pragma once

#include <QString>

#include <zlib.h>

// Packing and unpacking of whole gzip files. Every call reports success as a bool; on failure the
// optional error text holds the first failure's translated message (context "GzipUtils").
// The destination of compressFile and decompressFile is replaced only once the whole stream has
// been written and closed, so a failed call leaves a file that stood there byte-identical.
namespace GzipUtils {

bool compressFile(const QString &inputPath, const QString &outputPath,
                  QString *errorText = nullptr);
bool decompressFile(const QString &gzipPath, const QString &outputPath,
                    QString *errorText = nullptr);
bool isGzipFile(const QString &path);
bool ensureParentDirectory(const QString &path, QString *errorText = nullptr);
QString zlibErrorText(gzFile handle, int code, const QString &message);

// Test seam: the next compressFile or decompressFile call fails at the given step as a full disk
// or a failing device would (tests run as root, where permission tricks fail nothing).
enum class TestFailure {
    None,
    Write,    // the chunk write reports an error
    Finalize, // gzclose reports an error
    Commit    // replacing the destination fails
};
void setTestFailure(TestFailure failure);

} // namespace GzipUtils
