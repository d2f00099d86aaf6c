#include "core/utilities_transforms.h"

#include <QDateTime>
#include <QRandomGenerator64>

#include <algorithm>
#include <cmath>

namespace Utilities {

namespace {

bool isMinorWord(const QString &word)
{
    static const QLatin1String minorWords[] = {
        QLatin1String("a"),  QLatin1String("an"),  QLatin1String("and"), QLatin1String("as"),
        QLatin1String("at"), QLatin1String("but"), QLatin1String("by"),  QLatin1String("from"),
        QLatin1String("in"), QLatin1String("nor"), QLatin1String("not"), QLatin1String("of"),
        QLatin1String("on"), QLatin1String("or"),  QLatin1String("the"), QLatin1String("to"),
    };
    return std::any_of(std::begin(minorWords), std::end(minorWords),
                       [&word](QLatin1String minor) { return word == minor; });
}

bool isCaseBoundary(const QString &text, qsizetype i)
{
    return i > 0 && text.at(i).isUpper() && text.at(i - 1).isLower();
}

bool isPunctuationKept(QChar c)
{
    return c == u'-' || c == u'/' || c == u',';
}

bool isApostrophe(QChar c)
{
    return c == u'\'' || c == u'\u2019';
}

// The first letter goes up, behind any opening quote or bracket. A letter after an apostrophe
// goes up too when a single letter other than the pronoun "I" stands before it ("O'Brien",
// "D'Arcy"); inside a longer word it stays lower ("Don't", "I'm", "Rock'n'roll").
void capitalizeWord(QString &word)
{
    qsizetype first = 0;
    while (first < word.size() && !word.at(first).isLetterOrNumber())
        ++first;
    if (first == word.size())
        return;
    word[first] = word.at(first).toUpper();
    const qsizetype apostrophe = first + 1;
    if (apostrophe + 1 < word.size() && isApostrophe(word.at(apostrophe))
        && word.at(first).isLetter() && word.at(first) != u'I'
        && word.at(apostrophe + 1).isLetter())
        word[apostrophe + 1] = word.at(apostrophe + 1).toUpper();
}

QString bytesToUuidText(const unsigned char (&bytes)[16], bool withBraces, bool upperCase)
{
    const char *digits = upperCase ? "0123456789ABCDEF" : "0123456789abcdef";
    QString text;
    text.reserve(38);
    if (withBraces)
        text += u'{';
    for (int i = 0; i < 16; ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10)
            text += u'-';
        text += QLatin1Char(digits[bytes[i] >> 4]);
        text += QLatin1Char(digits[bytes[i] & 0x0F]);
    }
    if (withBraces)
        text += u'}';
    return text;
}

} // namespace

QStringList splitIntoWords(const QString &text)
{
    QString marked = text;
    if (marked.size() >= 2) {
        for (qsizetype i = 0; i + 1 < marked.size(); ++i) {
            if (marked.at(i).isLower() && marked.at(i + 1).isUpper()) {
                marked.insert(i + 1, u'_');
                ++i;
            }
        }
    }
    for (QChar &c : marked) {
        if (c == u' ' || c == u'-' || c == u',' || c == u'/')
            c = u'_';
    }

    QStringList words = marked.split(u'_', Qt::KeepEmptyParts);
    const qsizetype last = words.size() - 1;
    for (qsizetype i = 0; i < words.size(); ++i) {
        QString &word = words[i];
        if (word.isEmpty())
            continue;
        word = word.toLower();
        if (i > 0 && i < last && isMinorWord(word))
            continue;
        capitalizeWord(word);
    }
    return words;
}

QString toTitleCase(const QString &text)
{
    if (text.isEmpty())
        return QString();
    QString joined = splitIntoWords(text).join(u' ');
    // Each separator became one space and each case boundary one more space, so the two
    // strings walk in step; the bound only guards against case mappings that change length.
    qsizetype j = 0;
    for (qsizetype i = 0; i < text.size() && j < joined.size(); ++i, ++j) {
        if (isCaseBoundary(text, i))
            ++j;
        if (j < joined.size() && isPunctuationKept(text.at(i)))
            joined[j] = text.at(i);
    }
    return joined;
}

QString toUpperCamelCase(const QString &text)
{
    return splitIntoWords(text).join(QString());
}

QString toLowerCamelCase(const QString &text)
{
    QString result = toUpperCamelCase(text);
    if (!result.isEmpty())
        result[0] = result.at(0).toLower();
    return result;
}

QString toUpperSnakeCase(const QString &text)
{
    return splitIntoWords(text).join(u'_').toUpper();
}

QString toLowerSnakeCase(const QString &text)
{
    return splitIntoWords(text).join(u'_').toLower();
}

QString toAcronym(const QString &text)
{
    QString acronym;
    const QStringList words = splitIntoWords(text);
    for (const QString &word : words) {
        if (word.isEmpty() || word.at(0) == u'(')
            continue;
        bool ok = false;
        const float number = word.toFloat(&ok);
        // "Nan" and "Inf" are words here, not numbers.
        if (ok && std::isfinite(number))
            acronym += word;
        else
            acronym += word.at(0);
    }
    return acronym.toUpper();
}

QString keepLeftPart(const QString &text, int n)
{
    const qint64 length = text.size();
    if (n >= length)
        return text;
    if (n >= 0)
        return text.left(n);
    if (-qint64(n) < length)
        return text.left(length + n);
    return QString();
}

QString keepRightPart(const QString &text, int n)
{
    const qint64 length = text.size();
    if (n >= length)
        return text;
    if (n >= 0)
        return text.right(n);
    if (-qint64(n) < length)
        return text.right(length + n);
    return QString();
}

QString keepMiddlePart(const QString &text, int start, int count)
{
    // In 64 bits so that start + count cannot overflow.
    const qint64 length = text.size();
    qint64 s = start;
    const qint64 c = count;
    const qint64 e = s + c;
    auto slice = [&text](qint64 from, qint64 to) {
        return to > from ? text.mid(from, to - from) : QString();
    };
    if (s >= length && e >= length)
        return QString();
    if (s <= -length && e <= 0)
        return QString();
    if (s >= length)
        return slice(std::max<qint64>(e, 0), length);
    if (s <= -length)
        return slice(0, std::min(e, length));
    if (s < 0)
        s += length;
    if (c >= 0)
        return slice(s, std::min(s + c, length));
    return slice(std::max<qint64>(s + c, 0), s);
}

QString trimCellText(const QString &text)
{
    QString collapsed;
    collapsed.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u' ' && i > 0 && text.at(i - 1) == u' ')
            continue;
        collapsed += text.at(i);
    }
    return collapsed.trimmed();
}

QString generateUuidText(bool withBraces, bool upperCase, UuidType kind)
{
    unsigned char bytes[16];
    QRandomGenerator64 *random = QRandomGenerator64::system();
    if (kind == V7) {
        const quint64 ms = quint64(QDateTime::currentMSecsSinceEpoch());
        for (int i = 0; i < 6; ++i)
            bytes[i] = uchar(ms >> (8 * (5 - i)));
        const quint64 r1 = random->generate64();
        const quint64 r2 = random->generate64();
        bytes[6] = uchar(0x70 | ((r1 >> 56) & 0x0F));
        bytes[7] = uchar(r1 >> 48);
        bytes[8] = uchar(0x80 | ((r1 >> 40) & 0x3F));
        bytes[9] = uchar(r1 >> 32);
        for (int i = 0; i < 4; ++i)
            bytes[10 + i] = uchar(r1 >> (8 * (3 - i)));
        bytes[14] = uchar(r2 >> 8);
        bytes[15] = uchar(r2);
    } else {
        const quint64 r1 = random->generate64();
        const quint64 r2 = random->generate64();
        for (int i = 0; i < 8; ++i) {
            bytes[i] = uchar(r1 >> (8 * (7 - i)));
            bytes[8 + i] = uchar(r2 >> (8 * (7 - i)));
        }
        bytes[6] = uchar(0x40 | (bytes[6] & 0x0F));
        bytes[8] = uchar(0x80 | (bytes[8] & 0x3F));
    }
    return bytesToUuidText(bytes, withBraces, upperCase);
}

} // namespace Utilities
