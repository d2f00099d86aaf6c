#include "core/gziputils.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <atomic>
#include <vector>

#include <unistd.h>

namespace GzipUtils {

namespace {

constexpr int chunkSize = 65536;

std::atomic<TestFailure> pendingTestFailure { TestFailure::None };

TestFailure takeTestFailure()
{
    return pendingTestFailure.exchange(TestFailure::None);
}

QString tr(const char *text)
{
    return QCoreApplication::translate("GzipUtils", text);
}

// Only the first failure of a call is reported; later clean-up steps never overwrite it.
void setError(QString *errorText, const QString &message)
{
    if (errorText && errorText->isEmpty())
        *errorText = message;
}

// Closes the gzip handle, then replaces the destination only when every step succeeded; the
// handle is closed first because zlib reports a truncated or unflushed stream only there.
// The messages take the file's path as %1 and zlib's code or the system's reason as %2.
bool closeAndCommit(gzFile gz, QSaveFile &output, bool ok, TestFailure forced, QString *errorText,
                    const char *finalizeMessage, const QString &finalizePath,
                    const char *commitMessage, const QString &commitPath)
{
    int closeResult = gzclose(gz);
    if (forced == TestFailure::Finalize && closeResult == Z_OK)
        closeResult = Z_ERRNO;
    if (closeResult != Z_OK && ok) {
        setError(errorText, tr(finalizeMessage).arg(finalizePath, QString::number(closeResult)));
        ok = false;
    }
    if (!ok) {
        output.cancelWriting();
        return false;
    }

    if (forced == TestFailure::Commit)
        output.cancelWriting();
    if (!output.commit()) {
        setError(errorText, tr(commitMessage).arg(commitPath, output.errorString()));
        return false;
    }
    return true;
}

} // namespace

void setTestFailure(TestFailure failure)
{
    pendingTestFailure.store(failure);
}

bool isGzipFile(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    return QStringView(path).mid(dot + 1).compare(QLatin1String("gz"), Qt::CaseInsensitive) == 0;
}

bool ensureParentDirectory(const QString &path, QString *errorText)
{
    if (errorText)
        errorText->clear();
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir())
        return true;
    if (QDir().mkpath(folder) && QFileInfo(folder).isDir())
        return true;
    setError(errorText, tr("Failed to create directory '%1'.").arg(folder));
    return false;
}

QString zlibErrorText(gzFile handle, int code, const QString &message)
{
    if (!handle)
        return message;
    int errnum = Z_OK;
    const char *text = gzerror(handle, &errnum);
    if (errnum == Z_OK || errnum == Z_STREAM_END)
        return message;
    if (!text || !*text)
        return QStringLiteral("%1 (zlib error %2)").arg(message).arg(code);
    return QStringLiteral("%1 (zlib error %2: %3)")
        .arg(message)
        .arg(code)
        .arg(QString::fromUtf8(text));
}

bool compressFile(const QString &inputPath, const QString &outputPath, QString *errorText)
{
    if (errorText)
        errorText->clear();
    const TestFailure forced = takeTestFailure();

    if (!QFileInfo(inputPath).isFile()) {
        setError(errorText, tr("Input file '%1' does not exist or is not a file.").arg(inputPath));
        return false;
    }
    if (outputPath.isEmpty()) {
        setError(errorText, tr("Output path is empty."));
        return false;
    }
    if (!ensureParentDirectory(outputPath, errorText))
        return false;

    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly)) {
        setError(errorText,
                 tr("Failed to open input file '%1': %2").arg(inputPath, input.errorString()));
        return false;
    }

    // The gzip stream goes into a temporary file beside the destination; the destination is
    // only replaced by the commit below, after the stream closed without error.
    QSaveFile output(outputPath);
    gzFile gz = nullptr;
    if (output.open(QIODevice::WriteOnly)) {
        const int fd = ::dup(output.handle());
        if (fd >= 0) {
            gz = gzdopen(fd, "wb");
            if (!gz)
                ::close(fd);
        }
    }
    if (!gz) {
        setError(errorText, tr("Failed to open gzip file '%1' for writing.").arg(outputPath));
        output.cancelWriting();
        return false;
    }

    bool ok = true;
    std::vector<char> buffer(chunkSize);
    for (;;) {
        const qint64 got = input.read(buffer.data(), chunkSize);
        if (got < 0) {
            setError(
                errorText,
                tr("Failed while reading input file '%1': %2").arg(inputPath, input.errorString()));
            ok = false;
            break;
        }
        if (got == 0)
            break;
        int written = gzwrite(gz, buffer.data(), unsigned(got));
        if (forced == TestFailure::Write)
            written = 0;
        if (written <= 0 || written != got) {
            setError(errorText,
                     zlibErrorText(gz, written,
                                   tr("Failed while writing gzip output '%1'.").arg(outputPath)));
            ok = false;
            break;
        }
    }

    input.close();
    return closeAndCommit(
        gz, output, ok, forced, errorText,
        QT_TRANSLATE_NOOP("GzipUtils", "Failed to finalize gzip output '%1' (zlib error %2)."),
        outputPath,
        QT_TRANSLATE_NOOP("GzipUtils", "Failed to replace '%1' with the gzip output: %2"),
        outputPath);
}

bool decompressFile(const QString &gzipPath, const QString &outputPath, QString *errorText)
{
    if (errorText)
        errorText->clear();
    const TestFailure forced = takeTestFailure();

    if (!QFileInfo(gzipPath).isFile()) {
        setError(errorText,
                 tr("Input gzip file '%1' does not exist or is not a file.").arg(gzipPath));
        return false;
    }
    if (outputPath.isEmpty()) {
        setError(errorText, tr("Output path is empty."));
        return false;
    }
    if (!ensureParentDirectory(outputPath, errorText))
        return false;

    gzFile gz = gzopen(QFile::encodeName(gzipPath).constData(), "rb");
    if (!gz) {
        setError(errorText, tr("Failed to open gzip file '%1' for reading.").arg(gzipPath));
        return false;
    }

    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly)) {
        gzclose(gz);
        setError(errorText,
                 tr("Failed to open output file '%1': %2").arg(outputPath, output.errorString()));
        return false;
    }

    bool ok = true;
    std::vector<char> buffer(chunkSize);
    for (;;) {
        const int got = gzread(gz, buffer.data(), unsigned(chunkSize));
        if (got < 0) {
            setError(errorText,
                     zlibErrorText(gz, got,
                                   tr("Failed while reading gzip data from '%1'.").arg(gzipPath)));
            ok = false;
            break;
        }
        if (got == 0)
            break;
        qint64 written = output.write(buffer.data(), got);
        if (forced == TestFailure::Write)
            written = -1;
        if (written != got) {
            setError(errorText,
                     tr("Failed while writing decompressed output '%1': %2")
                         .arg(outputPath, output.errorString()));
            ok = false;
            break;
        }
    }

    return closeAndCommit(
        gz, output, ok, forced, errorText,
        QT_TRANSLATE_NOOP("GzipUtils", "Failed to finalize gzip read for '%1' (zlib error %2)."),
        gzipPath,
        QT_TRANSLATE_NOOP("GzipUtils", "Failed while writing decompressed output '%1': %2"),
        outputPath);
}

} // namespace GzipUtils
