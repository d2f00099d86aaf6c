#include "mainwindow/mainwindow.h"

#include "platform/platformregularfile.h"

#include <QByteArray>
#include <QFile>

#include <optional>

namespace {

// Bytes the guess reads at most.
constexpr qint64 guessSampleLimit = 1000;

// None when the file cannot be opened.
std::optional<QByteArray> readSample(const QString &path)
{
    QFile file;
    if (PlatformRegularFile::openForReading(file, path, {}, nullptr)
        != PlatformRegularFile::Opened::Open)
        return std::nullopt;
    return file.read(guessSampleLimit);
}

// Text of mostly one-byte characters has its zero bytes on the high side of each unit; only
// whole 4-byte groups of the sample count.
EncodingType guessFromSample(EncodingType encoding, const QByteArray &sample)
{
    const qint64 units = sample.size() / 4;
    if (units == 0)
        return encoding;
    if (encoding == UTF16) {
        qint64 zeroFirst = 0;
        qint64 zeroSecond = 0;
        for (qint64 i = 0; i < units * 2; ++i) {
            zeroFirst += sample.at(2 * i) == '\0';
            zeroSecond += sample.at(2 * i + 1) == '\0';
        }
        return zeroSecond < zeroFirst ? UTF16FEFF : UTF16FFFE;
    }
    qint64 zeroHigh = 0;
    qint64 zeroLow = 0;
    for (qint64 i = 0; i < units; ++i) {
        zeroHigh += sample.at(4 * i) == '\0' && sample.at(4 * i + 1) == '\0';
        zeroLow += sample.at(4 * i + 2) == '\0' && sample.at(4 * i + 3) == '\0';
    }
    return zeroLow < zeroHigh ? UTF32FEFF : UTF32FFFE;
}

} // namespace

// One read serves both the mark and the guess.
EncodingType MainWindow::resolveUnicodeByteOrder(EncodingType encoding, const QString &path)
{
    if (encoding != UTF16 && encoding != UTF32)
        return encoding;
    const std::optional<QByteArray> read = readSample(path);
    if (!read)
        return encoding;
    const QByteArray &sample = *read;
    if (encoding == UTF16) {
        if (sample.startsWith(QByteArrayLiteral("\xFE\xFF")))
            return UTF16FEFF;
        if (sample.startsWith(QByteArrayLiteral("\xFF\xFE")))
            return UTF16FFFE;
    } else {
        if (sample.startsWith(QByteArray("\0\0\xFE\xFF", 4)))
            return UTF32FEFF;
        if (sample.startsWith(QByteArray("\xFF\xFE\0\0", 4)))
            return UTF32FFFE;
    }
    return guessFromSample(encoding, sample);
}

EncodingType MainWindow::guessUnicodeByteOrder(EncodingType encoding, const QString &path)
{
    if (encoding != UTF16 && encoding != UTF32)
        return encoding;
    return guessFromSample(encoding, readSample(path).value_or(QByteArray()));
}
