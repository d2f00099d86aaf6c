/*
 * Settles the byte order of a file known only to be UTF-16 or UTF-32. A byte order mark decides
 * when there is one; without it, the position of the zero bytes near the start of the file does.
 * Other encodings, and files that cannot be opened, give back the encoding passed in.
 */
#include "mainwindow/mainwindow.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>

namespace {

// Bytes the guess reads at most.
constexpr qint64 guessSampleLimit = 1000;

} // namespace

EncodingType MainWindow::resolveUnicodeByteOrder(EncodingType encoding, const QString &path)
{
    if (encoding != UTF16 && encoding != UTF32)
        return encoding;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return encoding;
    const QByteArray head = file.read(encoding == UTF16 ? 2 : 4);
    if (encoding == UTF16) {
        if (head == QByteArrayLiteral("\xFE\xFF"))
            return UTF16FEFF;
        if (head == QByteArrayLiteral("\xFF\xFE"))
            return UTF16FFFE;
    } else {
        // The explicit length is needed because a plain C string would end at the first zero byte.
        if (head == QByteArray("\0\0\xFE\xFF", 4))
            return UTF32FEFF;
        if (head == QByteArray("\xFF\xFE\0\0", 4))
            return UTF32FFFE;
    }
    return guessUnicodeByteOrder(encoding, path);
}

EncodingType MainWindow::guessUnicodeByteOrder(EncodingType encoding, const QString &path)
{
    if (encoding != UTF16 && encoding != UTF32)
        return encoding;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return encoding;
    // Text of mostly one-byte characters has its zero bytes on the high side of each unit.
    const qint64 units = std::min(file.size(), guessSampleLimit) / 4;
    // Groups of four bytes suit both widths: a 10-byte file gives 2 units, so 8 bytes are read,
    // while one under 4 bytes keeps its encoding.
    const QByteArray bytes = file.read(units * 4);
    if (units == 0 || bytes.size() < units * 4)
        return encoding;
    if (encoding == UTF16) {
        qint64 zeroFirst = 0;
        qint64 zeroSecond = 0;
        for (qint64 i = 0; i < units * 2; ++i) {
            zeroFirst += bytes.at(2 * i) == '\0';
            zeroSecond += bytes.at(2 * i + 1) == '\0';
        }
        // "A" stored as 00 41 counts in zeroFirst and gives UTF16FEFF; a tie gives UTF16FFFE.
        return zeroSecond < zeroFirst ? UTF16FEFF : UTF16FFFE;
    }
    qint64 zeroHigh = 0;
    qint64 zeroLow = 0;
    for (qint64 i = 0; i < units; ++i) {
        zeroHigh += bytes.at(4 * i) == '\0' && bytes.at(4 * i + 1) == '\0';
        zeroLow += bytes.at(4 * i + 2) == '\0' && bytes.at(4 * i + 3) == '\0';
    }
    return zeroLow < zeroHigh ? UTF32FEFF : UTF32FFFE;
}
