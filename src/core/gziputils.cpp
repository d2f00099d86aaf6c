/*
 * Packs files into gzip and unpacks them through zlib, replacing the destination only after every
 * step has succeeded. compressFile and decompressFile check their paths, copy in chunks into a
 * QSaveFile, close the zlib handle and then let commitOutput keep or drop the result. Unpacking
 * also consults a SpaceBudget before and during the copy, and a progress callback can cancel it.
 * Failures are told by a false result and a text in errorText. A failure armed with setTestFailure
 * is used up by the next of these two calls.
 */
#include "core/gziputils.h"

#include "core/utilities_writefailure.h"
#include "platform/platformdiskspace.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <vector>

#include <unistd.h>

namespace GzipUtils {

namespace {

constexpr int chunkSize = 65536;
// How much is unpacked between two looks at the folder's free space, which other programs may
// be using up at the same time.
constexpr qint64 spaceRecheckBytes = 64 * 1048576;

// Shared by the whole process; the exchange in takeTestFailure hands an armed failure to one call
// only.
std::atomic<TestFailure> pendingTestFailure { TestFailure::None };

TestFailure takeTestFailure()
{
    return pendingTestFailure.exchange(TestFailure::None);
}

// Gives the free functions here a tr() with the context GzipUtils. The QT_TRANSLATE_NOOP texts
// passed to commitOutput must name the same context, or their translations would not be found.
struct GzipText
{
    Q_DECLARE_TR_FUNCTIONS(GzipUtils)
};

// Only the first failure of a call is reported; later clean-up steps never overwrite it.
void setError(QString *errorText, const QString &message)
{
    if (errorText && errorText->isEmpty())
        *errorText = message;
}

// Takes the number as an argument because errno may have changed by the time the text is built;
// callers save it right after the failing call.
QString systemText(int errorNumber)
{
    return QString::fromLocal8Bit(std::strerror(errorNumber));
}

QString incompleteText(const QString &gzipPath)
{
    return GzipText::tr(
               "The compressed file '%1' is incomplete (it ends in the middle of its data).")
        .arg(gzipPath);
}

QString sizeText(qint64 bytes)
{
    // SI units count in thousands, so 1500000 bytes read as 1.5 MB.
    return QLocale().formattedDataSize(bytes, 1, QLocale::DataSizeSIFormat);
}

// The free space of the folder an unpacking writes into, and how much of it the unpacked data
// may take.
class SpaceBudget
{
public:
    // The folder should exist by now, which is why decompressFile calls ensureParentDirectory
    // first. A negative figure means that the free space is unknown, and then nothing is refused.
    explicit SpaceBudget(const QString &outputPath)
        : folder(QFileInfo(outputPath).absolutePath())
        , freeAtStart(PlatformDiskSpace::availableBytes(folder))
    { }

    // Empty when size bytes of unpacked data fit, else why not.
    QString refusal(const QString &gzipPath, qint64 size) const
    {
        // A size of -1, from a file that declaredUnpackedSize could not open, passes here; opening
        // it for reading reports the problem later.
        if (freeAtStart < 0 || size <= allowed())
            return QString();
        return tooLarge(gzipPath, size);
    }

    // Checked before each chunk is written, with the bytes written so far and the chunk's;
    // now and then the folder is asked again, since other programs may be filling it too.
    QString refusalDuring(const QString &gzipPath, qint64 written, qint64 chunk)
    {
        if (freeAtStart < 0)
            return QString();
        if (written >= nextRecheck) {
            nextRecheck = written + spaceRecheckBytes;
            const qint64 now = PlatformDiskSpace::availableBytes(folder);
            // The fresh figure already reflects what has been written, so only the coming chunk is
            // taken off. With 1000 bytes free at the start and 900 allowed, 100 must remain: 120
            // free now and a chunk of 30 would leave 90, which is refused.
            if (now >= 0 && now - chunk < freeAtStart - allowed())
                return tooLarge(gzipPath, written + chunk);
        }
        // Still needed after a recheck, and the only check between two of them: it holds the total
        // against the budget set at the start.
        return refusal(gzipPath, written + chunk);
    }

private:
    // With keptFreePercent at 10, 1000 free bytes allow 900.
    qint64 allowed() const { return freeAtStart - freeAtStart * keptFreePercent / 100; }

    QString tooLarge(const QString &gzipPath, qint64 size) const
    {
        const QString where = QDir::toNativeSeparators(folder);
        // With 1000 bytes free and 900 allowed, 1200 gets this message and 950 the next one. That
        // one spells out its percentage, so it has to change together with keptFreePercent.
        if (size > freeAtStart)
            return GzipText::tr(
                       "The compressed file '%1' unpacks to at least %2, more than the %3 free "
                       "in '%4'.")
                .arg(gzipPath, sizeText(size), sizeText(freeAtStart), where);
        return GzipText::tr(
                   "The compressed file '%1' unpacks to at least %2, which would leave less "
                   "than 10 % of the %3 free in '%4'.")
            .arg(gzipPath, sizeText(size), sizeText(freeAtStart), where);
    }

    // Must stay declared before freeAtStart, whose initializer reads it: members are initialized
    // in the order of their declaration.
    QString folder;
    qint64 freeAtStart = -1;
    qint64 nextRecheck = spaceRecheckBytes;
};

// Replaces the destination with what was written when every step succeeded, else drops it;
// failureMessage takes the output's path as %1 and the system's reason as %2.
bool commitOutput(QSaveFile &output, bool ok, TestFailure forced, QString *errorText,
                  const char *failureMessage, const QString &outputPath)
{
    if (!ok) {
        // No message is set here, since the caller recorded one when it cleared ok.
        output.cancelWriting();
        return false;
    }
    // A canceled QSaveFile makes commit() fail, which sends the test through the real error branch
    // below.
    if (forced == TestFailure::Commit)
        output.cancelWriting();
    if (!output.commit()) {
        setError(errorText, GzipText::tr(failureMessage).arg(outputPath, output.errorString()));
        return false;
    }
    return true;
}

} // namespace

// Stays armed until a compressFile or decompressFile call takes it, even one that then fails on
// its paths.
void setTestFailure(TestFailure failure)
{
    pendingTestFailure.store(failure);
}

// Judges by the name alone and never opens the file: "a.tar.GZ" counts, "dir.gz/file" does not.
bool isGzipFile(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return false;
    return QStringView(path).mid(dot + 1).compare(QLatin1String("gz"), Qt::CaseInsensitive) == 0;
}

// Clears errorText on entry, so a caller must not have recorded a failure of its own before
// calling this.
bool ensureParentDirectory(const QString &path, QString *errorText)
{
    if (errorText)
        errorText->clear();
    const QString folder = QFileInfo(path).absolutePath();
    if (QFileInfo(folder).isDir())
        return true;
    // The second look at the folder makes sure that a directory really is there after mkpath
    // reports success.
    if (QDir().mkpath(folder) && QFileInfo(folder).isDir())
        return true;
    setError(errorText, GzipText::tr("Failed to create directory '%1'.").arg(folder));
    return false;
}

// Has to run before gzclose, because the handle owns the text that gzerror returns. gzerror's own
// code only decides whether there are details to add; the number shown is code, which the caller
// got from the failed call.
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

// A hint for refusing early, not a reliable size: gzip stores the length modulo 2^32, so 5 GiB of
// data declares 1 GiB. That is why decompressFile goes on checking while it writes. The result is
// -1 when the file cannot be opened and 0 when nothing usable is declared.
qint64 declaredUnpackedSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const qint64 size = file.size();
    const QByteArray magic = file.read(2);
    // zlib passes data without the gzip magic through unchanged, so such a file unpacks to its own
    // size.
    if (magic != QByteArrayLiteral("\x1f\x8b"))
        return size;
    // A header of 10 bytes and a trailer of 8: anything shorter declares nothing.
    if (size < 18 || !file.seek(size - 4))
        return 0;
    const QByteArray trailer = file.read(4);
    if (trailer.size() != 4)
        return 0;
    // The length is stored lowest byte first: 00 01 00 00 is 256. Going through uchar keeps bytes
    // from 0x80 up from being sign-extended, and quint32 lets the top byte shift by 24 without
    // signed overflow.
    const auto byte = [&trailer](int i) { return quint32(uchar(trailer[i])); };
    return qint64(byte(0) | byte(1) << 8 | byte(2) << 16 | byte(3) << 24);
}

bool compressFile(const QString &inputPath, const QString &outputPath, QString *errorText)
{
    if (errorText)
        errorText->clear();
    // Taken before the checks below, so that an early return cannot leave the failure armed for a
    // later call.
    const TestFailure forced = takeTestFailure();

    if (!QFileInfo(inputPath).isFile()) {
        setError(errorText,
                 GzipText::tr("Input file '%1' does not exist or is not a file.").arg(inputPath));
        return false;
    }
    if (outputPath.isEmpty()) {
        setError(errorText, GzipText::tr("Output path is empty."));
        return false;
    }
    if (!ensureParentDirectory(outputPath, errorText))
        return false;

    QFile input(inputPath);
    if (!input.open(QIODevice::ReadOnly)) {
        setError(
            errorText,
            GzipText::tr("Failed to open input file '%1': %2").arg(inputPath, input.errorString()));
        return false;
    }

    // The gzip stream goes into a temporary file beside the destination; the destination is
    // only replaced by the commit below, after the stream closed without error. zlib writes
    // through its own descriptor, so its system errors name that and not the file: they are
    // told with the output's path and errno's text instead.
    QSaveFile output(outputPath);
    gzFile gz = nullptr;
    if (output.open(QIODevice::WriteOnly)) {
        // gzclose closes the descriptor it was given. The duplicate leaves QSaveFile its own,
        // which it still needs for the commit.
        const int fd = ::dup(output.handle());
        if (fd >= 0) {
            gz = gzdopen(fd, "wb");
            // On failure gzdopen does not take over the descriptor, so it has to be closed here.
            if (!gz)
                ::close(fd);
        }
    }
    if (!gz) {
        setError(errorText,
                 GzipText::tr("Failed to open gzip file '%1' for writing.").arg(outputPath));
        output.cancelWriting();
        return false;
    }

    bool ok = true;
    std::vector<char> buffer(chunkSize);
    for (;;) {
        const qint64 got = input.read(buffer.data(), chunkSize);
        if (got < 0) {
            setError(errorText,
                     GzipText::tr("Failed while reading input file '%1': %2")
                         .arg(inputPath, input.errorString()));
            ok = false;
            break;
        }
        if (got == 0)
            break;
        int written = gzwrite(gz, buffer.data(), unsigned(got));
        // Saved at once, since the calls that follow may change errno.
        int writeErrno = errno;
        int errnum = Z_OK;
        gzerror(gz, &errnum);
        // Imitates a full disk whatever gzwrite returned, so the branch below runs with a known
        // reason.
        if (forced == TestFailure::Write) {
            written = 0;
            writeErrno = ENOSPC;
            errnum = Z_ERRNO;
        }
        // got is above 0 and at most chunkSize here, so it fits both the unsigned argument and
        // this comparison; a short write counts as a failure too.
        if (written <= 0 || written != got) {
            const QString message = errnum == Z_ERRNO
                ? GzipText::tr("Failed while writing gzip output '%1': %2")
                      .arg(outputPath, systemText(writeErrno))
                : zlibErrorText(
                    gz, written,
                    GzipText::tr("Failed while writing gzip output '%1'.").arg(outputPath));
            setError(errorText, message);
            ok = false;
            break;
        }
    }

    // The handle is closed after a failed copy as well, to release it. This must come before the
    // commit, because zlib writes its remaining data and the gzip trailer only now.
    input.close();
    // zlib reports a stream it could not flush only when the handle closes.
    int closeResult = gzclose(gz);
    int closeErrno = errno;
    if (forced == TestFailure::Finalize && closeResult == Z_OK) {
        closeResult = Z_ERRNO;
        closeErrno = ENOSPC;
    }
    // After an earlier failure the close result is ignored. The handle is gone by now, so gzerror
    // can no longer be asked and only the number is shown.
    if (closeResult != Z_OK && ok) {
        setError(errorText,
                 closeResult == Z_ERRNO
                     ? GzipText::tr("Failed to finalize gzip output '%1': %2")
                           .arg(outputPath, systemText(closeErrno))
                     : GzipText::tr("Failed to finalize gzip output '%1' (zlib error %2).")
                           .arg(outputPath, QString::number(closeResult)));
        ok = false;
    }
    return commitOutput(
        output, ok, forced, errorText,
        QT_TRANSLATE_NOOP("GzipUtils", "Failed to replace '%1' with the gzip output: %2"),
        outputPath);
}

bool decompressFile(const QString &gzipPath, const QString &outputPath, QString *errorText,
                    const Progress &progress)
{
    if (errorText)
        errorText->clear();
    const TestFailure forced = takeTestFailure();

    if (!QFileInfo(gzipPath).isFile()) {
        setError(
            errorText,
            GzipText::tr("Input gzip file '%1' does not exist or is not a file.").arg(gzipPath));
        return false;
    }
    if (outputPath.isEmpty()) {
        setError(errorText, GzipText::tr("Output path is empty."));
        return false;
    }
    if (!ensureParentDirectory(outputPath, errorText))
        return false;

    SpaceBudget space(outputPath);
    // Refuses before the output is opened, so a file that declares too much costs no writing. A
    // folder created just above stays.
    if (const QString refusal = space.refusal(gzipPath, declaredUnpackedSize(gzipPath));
        !refusal.isEmpty()) {
        setError(errorText, refusal);
        return false;
    }
    const qint64 packedSize = QFileInfo(gzipPath).size();
    const QString canceledText = GzipText::tr("Unpacking '%1' was canceled.").arg(gzipPath);
    // The first progress call comes before any file is opened, so a cancel here has nothing to
    // clean up. An empty callback is skipped throughout.
    if (progress && !progress(0, packedSize)) {
        setError(errorText, canceledText);
        return false;
    }

    gzFile gz = gzopen(QFile::encodeName(gzipPath).constData(), "rb");
    if (!gz) {
        setError(errorText,
                 GzipText::tr("Failed to open gzip file '%1' for reading.").arg(gzipPath));
        return false;
    }

    QSaveFile output(outputPath);
    if (!output.open(QIODevice::WriteOnly)) {
        gzclose(gz);
        setError(errorText,
                 GzipText::tr("Failed to open output file '%1': %2")
                     .arg(outputPath, output.errorString()));
        return false;
    }
    // Takes errno's value as an argument so that the forced test failure can pass ENOSPC instead.
    const auto writeFailed = [&](int errorNumber) {
        setError(errorText,
                 GzipText::tr("Failed while writing decompressed output '%1': %2")
                     .arg(outputPath, Utilities::writeFailureReason(output, errorNumber)));
    };

    bool ok = true;
    qint64 written = 0;
    std::vector<char> buffer(chunkSize);
    for (;;) {
        const int got = gzread(gz, buffer.data(), unsigned(chunkSize));
        if (got < 0) {
            // Asked while the handle is still open; Z_BUF_ERROR here means that the input ended
            // too early.
            int errnum = Z_OK;
            gzerror(gz, &errnum);
            setError(
                errorText,
                errnum == Z_BUF_ERROR
                    ? incompleteText(gzipPath)
                    : zlibErrorText(
                        gz, got,
                        GzipText::tr("Failed while reading gzip data from '%1'.").arg(gzipPath)));
            ok = false;
            break;
        }
        // Zero ends the loop but does not prove the stream complete; the result of gzclose below
        // decides that.
        if (got == 0)
            break;
        // Checked before the write, so a refused chunk never reaches the disk.
        if (const QString refusal = space.refusalDuring(gzipPath, written, got);
            !refusal.isEmpty()) {
            setError(errorText, refusal);
            ok = false;
            break;
        }
        // Cleared so that a write that fails without setting errno does not report a stale reason
        // from an earlier call.
        errno = 0;
        const bool full = forced == TestFailure::Write;
        if (full || output.write(buffer.data(), got) != got) {
            writeFailed(full ? ENOSPC : errno);
            ok = false;
            break;
        }
        written += got;
        // Progress is counted in compressed bytes, because packedSize is known exactly and the
        // unpacked total is not.
        if (progress && !progress(qint64(gzoffset(gz)), packedSize)) {
            setError(errorText, canceledText);
            ok = false;
            break;
        }
    }
    // Reports completion, also for input that held no data. A cancel still works here, since the
    // destination has not been replaced yet.
    if (ok && progress && !progress(packedSize, packedSize)) {
        setError(errorText, canceledText);
        ok = false;
    }
    // What is still buffered is written here, where errno tells why it could not be.
    errno = 0;
    if (ok && !output.flush()) {
        writeFailed(errno);
        ok = false;
    }

    // zlib tells a stream that ends before its end only when the handle closes.
    int closeResult = gzclose(gz);
    // Z_ERRNO leads to the general message below, not to the one for an incomplete file.
    if (forced == TestFailure::Finalize && closeResult == Z_OK)
        closeResult = Z_ERRNO;
    if (closeResult != Z_OK && ok) {
        setError(errorText,
                 closeResult == Z_BUF_ERROR
                     ? incompleteText(gzipPath)
                     : GzipText::tr("Failed to finalize gzip read for '%1' (zlib error %2).")
                           .arg(gzipPath, QString::number(closeResult)));
        ok = false;
    }
    return commitOutput(
        output, ok, forced, errorText,
        QT_TRANSLATE_NOOP("GzipUtils", "Failed while writing decompressed output '%1': %2"),
        outputPath);
}

} // namespace GzipUtils
