#include "core/utilities_detection.h"

#include "core/gziputils.h"
#include "core/regularfileread.h"
#include "core/utilities_fileparams.h"
#include "platform/platformregularfile.h"

#include <QFile>

#include <algorithm>
#include <array>
#include <map>

#include <unistd.h>
#include <zlib.h>

namespace Utilities {

namespace {

bool isTextByte(uchar b)
{
    return b == 9 || b == 10 || b == 13 || (b >= 32 && b <= 126);
}

// The printable characters of the 0x80-0x9F row of Windows-1252 except U+0192, sorted.
constexpr std::array<char16_t, 26> windowsPunctuation {
    0x0152, 0x0153, 0x0160, 0x0161, 0x0178, 0x017D, 0x017E, 0x02C6, 0x02DC,
    0x2013, 0x2014, 0x2018, 0x2019, 0x201A, 0x201C, 0x201D, 0x201E, 0x2020,
    0x2021, 0x2022, 0x2026, 0x2030, 0x2039, 0x203A, 0x20AC, 0x2122
};
static_assert(std::is_sorted(windowsPunctuation.begin(), windowsPunctuation.end()));

bool isWindowsPunctuation(char16_t c)
{
    return std::binary_search(windowsPunctuation.begin(), windowsPunctuation.end(), c);
}

// The encodings that give one character for two (or more) bytes.
bool isDoubleByteEncoding(EncodingType type)
{
    switch (type) {
    case SHIFT_JIS:
    case EUC_JP:
    case ISO_2022_JP:
    case BIG5:
    case BIG5_HKSCS:
    case GB18030:
    case WINDOWS_949:
    case EUC_KR:
        return true;
    default:
        return false;
    }
}

struct ShiftJisWalk
{
    qsizetype doubleByte = 0;
    qsizetype singleByteKana = 0;
    qsizetype bad = 0;
};

ShiftJisWalk walkShiftJisBytes(QByteArrayView bytes)
{
    ShiftJisWalk walk;
    const qsizetype size = bytes.size();
    for (qsizetype i = 0; i < size; ++i) {
        const uchar lead = uchar(bytes[i]);
        if (lead <= 0x7F)
            continue;
        if (lead >= 0xA1 && lead <= 0xDF) {
            ++walk.singleByteKana;
            continue;
        }
        if ((lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC)) {
            if (i + 1 < size) {
                const uchar trail = uchar(bytes[i + 1]);
                if ((trail >= 0x40 && trail <= 0x7E) || (trail >= 0x80 && trail <= 0xFC)) {
                    ++walk.doubleByte;
                    ++i;
                    continue;
                }
            }
        }
        ++walk.bad;
    }
    return walk;
}

const std::array<QChar::Category, 128> &asciiCategories()
{
    static const std::array<QChar::Category, 128> table = [] {
        std::array<QChar::Category, 128> categories {};
        for (char32_t code = 0; code < 128; ++code)
            categories[code] = QChar::category(code);
        return categories;
    }();
    return table;
}

// Scripts of letters, one bit each, for telling whether a word keeps to one of them.
enum ScriptBit : quint16 {
    LatinScript = 1 << 0,
    GreekScript = 1 << 1,
    CyrillicScript = 1 << 2,
    HebrewScript = 1 << 3,
    ArabicScript = 1 << 4,
    HanScript = 1 << 5,
    KanaScript = 1 << 6,
    HangulScript = 1 << 7,
    OtherScript = 1 << 8,
};

quint16 scriptOfLetter(char32_t code)
{
    if (code < 0x0250 || (code >= 0x1E00 && code <= 0x1EFF))
        return LatinScript;
    if (code >= 0x0370 && code <= 0x03FF)
        return GreekScript;
    if (code >= 0x0400 && code <= 0x052F)
        return CyrillicScript;
    if (code >= 0x0590 && code <= 0x05FF)
        return HebrewScript;
    if ((code >= 0x0600 && code <= 0x06FF) || (code >= 0xFB50 && code <= 0xFDFF)
        || (code >= 0xFE70 && code <= 0xFEFF))
        return ArabicScript;
    if ((code >= 0x3040 && code <= 0x30FF) || (code >= 0x31F0 && code <= 0x31FF)
        || (code >= 0xFF66 && code <= 0xFF9F))
        return KanaScript;
    if ((code >= 0xAC00 && code <= 0xD7AF) || (code >= 0x1100 && code <= 0x11FF)
        || (code >= 0x3130 && code <= 0x318F))
        return HangulScript;
    if ((code >= 0x3005 && code <= 0x3007) || (code >= 0x3400 && code <= 0x4DBF)
        || (code >= 0x4E00 && code <= 0x9FFF) || (code >= 0xF900 && code <= 0xFAFF)
        || (code >= 0x20000 && code <= 0x3134F))
        return HanScript;
    return OtherScript;
}

// A wrong reading of high bytes still gives letters, but seldom words: Cyrillic bytes read as
// words of accented Latin letters without a plain one, ideographs broken by kana or Cyrillic,
// Cyrillic words with a capital after a small letter. A word's non-ASCII letters score for it
// when the word keeps to one script (ideographs with kana, as Japanese writes, and accented
// with plain Latin letters) and to one case order, and against it otherwise.
class WordScripts
{
public:
    void add(char32_t code, QChar::Category category)
    {
        if (category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other) {
            scripts |= scriptOfLetter(code);
            if (code < 0x80)
                ++asciiLetters;
            else
                ++otherLetters;
            if (category == QChar::Letter_Uppercase && afterLower)
                caseBreak = true;
            afterLower = category == QChar::Letter_Lowercase;
        } else if (category > QChar::Mark_Enclosing) {
            endWord();
        }
        if (code >= 0x80 && category != QChar::Other_PrivateUse
            && category != QChar::Other_NotAssigned && category != QChar::Other_Surrogate)
            ++assigned;
    }

    void endWord()
    {
        if (otherLetters > 0) {
            const bool oneScript
                = (scripts & (scripts - 1)) == 0 || scripts == (HanScript | KanaScript);
            if (!oneScript || caseBreak)
                total -= mixedWeight * double(otherLetters);
            else
                total += weightOf(scripts) * double(otherLetters);
        }
        scripts = 0;
        asciiLetters = 0;
        otherLetters = 0;
        afterLower = false;
        caseBreak = false;
    }

    double score() const { return total; }
    // Characters beyond ASCII that the character set assigns (no private-use or unassigned
    // code): what a double-byte decoding made of pairs of bytes.
    qsizetype multiByteCharacters() const { return assigned; }

private:
    double weightOf(quint16 script) const
    {
        switch (script) {
        case LatinScript:
            // Accented letters stand among plain ones in every language written with them; a
            // longer word of accented letters only is what Cyrillic or CJK bytes read as Latin.
            return asciiLetters > 0 || otherLetters <= 2 ? 3.0 : 0.0;
        case HangulScript:
            // Korean bytes read as Chinese or Japanese give clean ideographs, but other bytes
            // seldom give a word of Hangul only: such a word tells more.
            return 10.0;
        case OtherScript:
            return 0.0;
        default:
            return 3.0;
        }
    }

    static constexpr double mixedWeight = 10.0;
    double total = 0;
    qsizetype assigned = 0;
    quint16 scripts = 0;
    qsizetype asciiLetters = 0;
    qsizetype otherLetters = 0;
    bool afterLower = false;
    bool caseBreak = false;
};

// Qt's UTF-8 decoder keeps any lead byte with continuation bytes as "remaining", even when the
// second byte already rules the character out (overlong forms, surrogates, beyond U+10FFFF).
// A tail cut by the sample is only forgiven when it can still become a valid character.
bool isUtf8PrefixThatCanComplete(QByteArrayView tail)
{
    if (tail.isEmpty() || tail.size() > 3)
        return false;
    const uchar lead = uchar(tail[0]);
    qsizetype length = 0;
    if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    if (length == 0 || tail.size() >= length)
        return false;
    for (qsizetype i = 1; i < tail.size(); ++i) {
        const uchar b = uchar(tail[i]);
        uchar low = 0x80;
        uchar high = 0xBF;
        if (i == 1) {
            if (lead == 0xE0)
                low = 0xA0;
            else if (lead == 0xED)
                high = 0x9F;
            else if (lead == 0xF0)
                low = 0x90;
            else if (lead == 0xF4)
                high = 0x8F;
        }
        if (b < low || b > high)
            return false;
    }
    return true;
}

bool isStrictUtf8(const QByteArray &bytes, bool sampleIsCut)
{
    QString text;
    QTextCodec::ConverterState state;
    if (!decodeBytesWithState(UTF8, toByteVector(bytes), text, state))
        return false;
    if (state.invalidChars != 0)
        return false;
    if (state.remainingChars == 0)
        return true;
    return sampleIsCut && state.remainingChars <= 3
        && isUtf8PrefixThatCanComplete(
               QByteArrayView(bytes).last(qMin(qsizetype(state.remainingChars), bytes.size())));
}

// Up to maxBytes from the start of a gzip file's unpacked stream (or of a plain file, which zlib
// reads through unchanged). Empty when the file cannot be opened or the data cannot be read.
QByteArray readGzipHead(const QString &path, qsizetype maxBytes)
{
    // zlib opens by name and would wait on a FIFO: it reads a descriptor known to be a file.
    QFile file;
    if (PlatformRegularFile::openForReading(file, path, {}, nullptr)
        != PlatformRegularFile::Opened::Open)
        return QByteArray();
    const int fd = ::dup(file.handle());
    gzFile gz = fd < 0 ? nullptr : gzdopen(fd, "rb");
    if (!gz) {
        if (fd >= 0)
            ::close(fd);
        return QByteArray();
    }
    QByteArray head(maxBytes, Qt::Uninitialized);
    const int got = gzread(gz, head.data(), unsigned(maxBytes));
    gzclose(gz);
    if (got <= 0)
        return QByteArray();
    head.truncate(got);
    return head;
}

QByteArray readFileHead(const QString &path, qsizetype maxBytes)
{
    QByteArray head;
    readRegularFileHead(path, maxBytes, head);
    return head;
}

} // namespace

const QList<EncodingType> &legacyEncodingCandidates()
{
    static const QList<EncodingType> list {
        WINDOWS_1252, ISO8859_1,    WINDOWS_1250, ISO8859_2,    WINDOWS_1251, KOI8_R,
        KOI8_U,       WINDOWS_1253, ISO8859_7,    WINDOWS_1254, ISO8859_9,    WINDOWS_1255,
        ISO8859_8,    WINDOWS_1256, ISO8859_6,    WINDOWS_1257, WINDOWS_1258, ISO8859_3,
        ISO8859_4,    ISO8859_5,    ISO8859_10,   ISO8859_13,   ISO8859_14,   ISO8859_15,
        ISO8859_16,   SHIFT_JIS,    EUC_JP,       ISO_2022_JP,  BIG5,         BIG5_HKSCS,
        GB18030,      WINDOWS_949,  EUC_KR
    };
    return list;
}

QByteArray readFileSample(const QString &path, qsizetype maxBytes)
{
    return GzipUtils::isGzipFile(path) ? readGzipHead(path, maxBytes)
                                       : readFileHead(path, maxBytes);
}

bool startsWithBytes(QByteArrayView bytes, QByteArrayView sequence)
{
    return bytes.size() >= sequence.size() && bytes.first(sequence.size()) == sequence;
}

EncodingType detectFileEncoding(const QString &path)
{
    if (path.isEmpty())
        return UTF8;
    // One byte beyond the sample tells whether the sample cut the file.
    QByteArray head = readFileSample(path, encodingSampleSize + 1);
    const bool cut = head.size() > encodingSampleSize;
    if (cut)
        head.truncate(encodingSampleSize);
    return detectEncoding(head, cut);
}

EncodingType detectEncoding(const QByteArray &bytes, bool sampleIsCut)
{
    const qsizetype size = bytes.size();
    if (size == 0)
        return UTF8;
    if (size >= 3 && startsWithBytes(bytes, "\xEF\xBB\xBF"))
        return UTF8;
    if (size >= 4 && startsWithBytes(bytes, QByteArrayView("\xFF\xFE\x00\x00", 4)))
        return UTF32LE;
    if (size >= 4 && startsWithBytes(bytes, QByteArrayView("\x00\x00\xFE\xFF", 4)))
        return UTF32BE;
    if (startsWithBytes(bytes, "\xFF\xFE"))
        return UTF16LE;
    if (startsWithBytes(bytes, "\xFE\xFF"))
        return UTF16BE;
    if (bytes.contains("\x1B$") || bytes.contains("\x1B("))
        return ISO_2022_JP;

    const auto *u = reinterpret_cast<const uchar *>(bytes.constData());
    const qsizetype q = size / 4;
    if (q >= 8) {
        qsizetype le = 0;
        qsizetype be = 0;
        for (qsizetype i = 0; i < q; ++i) {
            const uchar *unit = u + 4 * i;
            if (isTextByte(unit[0]) && unit[1] == 0 && unit[2] == 0 && unit[3] == 0)
                ++le;
            else if (unit[0] == 0 && unit[1] == 0 && unit[2] == 0 && isTextByte(unit[3]))
                ++be;
        }
        if (le >= 8 && le * 5 >= q && le >= 2 * be)
            return UTF32LE;
        if (be >= 8 && be * 5 >= q && be >= 2 * le)
            return UTF32BE;
    }
    const qsizetype p = size / 2;
    if (p >= 16) {
        qsizetype le = 0;
        qsizetype be = 0;
        for (qsizetype i = 0; i < p; ++i) {
            const uchar *pair = u + 2 * i;
            if (isTextByte(pair[0]) && pair[1] == 0)
                ++le;
            else if (pair[0] == 0 && isTextByte(pair[1]))
                ++be;
        }
        if (le >= 16 && le * 4 >= p && le >= 2 * be)
            return UTF16LE;
        if (be >= 16 && be * 4 >= p && be >= 2 * le)
            return UTF16BE;
    }

    if (isStrictUtf8(bytes, sampleIsCut))
        return UTF8;
    const bool anyHigh = std::any_of(u, u + size, [](uchar b) { return b >= 0x80; });
    return anyHigh ? guessLegacyEncoding(bytes) : UTF8;
}

EncodingType guessLegacyEncoding(const QByteArray &bytes)
{
    const CharVec sample = toByteVector(bytes);
    double best = -1000;
    EncodingType choice = UTF8;
    QString text;
    for (EncodingType candidate : legacyEncodingCandidates()) {
        QTextCodec::ConverterState state;
        if (!decodeBytesWithState(candidate, sample, text, state))
            continue;
        const double score = scoreDecodedText(candidate, bytes, text, state);
        if (score > best) {
            best = score;
            choice = candidate;
        }
    }
    return best < 25 ? UTF8 : choice;
}

double scoreDecodedText(EncodingType type, QByteArrayView bytes, QStringView text,
                        const QTextCodec::ConverterState &state)
{
    const qsizetype n = text.size();
    if (n == 0)
        return -1000;

    qsizetype r = 0, z = 0, c = 0, w = 0, s = 0, l = 0, p = 0, h = 0, k = 0, han = 0;
    WordScripts words;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t u = text[i].unicode();
        if (u == 0xFFFD) {
            ++r;
            words.endWord();
            continue;
        }
        if (u == 0) {
            ++z;
            words.endWord();
            continue;
        }
        if ((u >= 1 && u <= 31 && u != 9 && u != 10 && u != 13) || (u >= 127 && u <= 159)) {
            ++c;
            words.endWord();
            continue;
        }
        // One look-up of the category answers every class below; this runs for every
        // character of up to 33 decodings of the sample.
        const QChar::Category category
            = u < 0x80 ? asciiCategories()[u] : QChar::category(char32_t(u));
        const bool letter = category >= QChar::Letter_Uppercase && category <= QChar::Letter_Other;
        if (letter)
            ++l;
        if (u >= windowsPunctuation.front() && u <= windowsPunctuation.back()
            && isWindowsPunctuation(u))
            ++p;
        if (u >= 0x3040 && u <= 0x309F)
            ++h;
        if ((u >= 0x30A0 && u <= 0x30FF) || (u >= 0x31F0 && u <= 0x31FF))
            ++k;
        if ((u >= 0x3400 && u <= 0x4DBF) || (u >= 0x4E00 && u <= 0x9FFF))
            ++han;
        if (letter || category <= QChar::Number_Other || QChar::isSpace(char32_t(u)))
            ++w;
        else if (category >= QChar::Punctuation_Connector)
            ++s;

        // The word walk goes by code point: the second half of a pair was taken with the first.
        if (QChar::isLowSurrogate(u) && i > 0 && QChar::isHighSurrogate(text[i - 1].unicode()))
            continue;
        if (QChar::isHighSurrogate(u) && i + 1 < n
            && QChar::isLowSurrogate(text[i + 1].unicode())) {
            const char32_t code = QChar::surrogateToUcs4(u, text[i + 1].unicode());
            words.add(code, QChar::category(code));
        } else {
            words.add(u, category);
        }
    }
    words.endWord();

    const double dn = double(n);
    // The state's invalid count already holds one per U+FFFD of the legacy codecs (which do not
    // count themselves), so such a character weighs in both there and in r.
    double score = 125.0 * w / dn + 15.0 * s / dn + 8.0 * l / dn + 8.0 * p + words.score()
        - 80.0 * double(state.invalidChars) - 40.0 * double(state.remainingChars) - 60.0 * r
        - 50.0 * z - 20.0 * c;

    // Nearly any run of high bytes decodes as some double-byte text; only a decoding that needed
    // no replacement is rewarded for it. A character cut by the end of the sample is no
    // replacement: most samples of a larger file end inside one.
    const bool clean = r == 0 && state.invalidChars == 0;
    if (type == SHIFT_JIS) {
        const ShiftJisWalk walk = walkShiftJisBytes(bytes);
        if (clean)
            score += 18.0 * walk.doubleByte + 6.0 * walk.singleByteKana;
        score += -40.0 * walk.bad + 10.0 * h + 10.0 * k + 5.0 * han;
    } else if (isDoubleByteEncoding(type)) {
        if (clean)
            score += 18.0 * words.multiByteCharacters();
        if (type == EUC_JP || type == ISO_2022_JP)
            score += 8.0 * h + 8.0 * k + 4.0 * han;
    }
    return score;
}

QString detectDelimiter(const QString &path)
{
    const QChar fallback = QLatin1Char(',');
    if (path.isEmpty())
        return QString(fallback);
    const QByteArray sample = readFileSample(path, delimiterSampleSize);

    static constexpr std::array<char, 6> candidates { ',', '\t', '|', ';', '^', '\x1F' };
    std::array<qsizetype, 6> counts {};
    for (const char b : sample) {
        for (size_t i = 0; i < candidates.size(); ++i) {
            if (b == candidates[i])
                ++counts[i];
        }
    }
    // Equal counts keep the earlier candidate, and with no candidate at all the comma stays.
    size_t best = 0;
    for (size_t i = 1; i < candidates.size(); ++i) {
        if (counts[i] > counts[best])
            best = i;
    }
    return QString(QLatin1Char(candidates[best]));
}

QChar detectTextDelimiter(const QByteArray &bytes)
{
    QList<QByteArray> lines = bytes.split('\n');
    while (!lines.isEmpty() && lines.constLast().trimmed().isEmpty())
        lines.removeLast();
    const QChar tab = QLatin1Char('\t');
    if (lines.isEmpty())
        return tab;

    static constexpr std::array<char, 4> candidates { '\t', ',', ';', '|' };
    qsizetype best = 0;
    QChar result = tab;
    const qsizetype lineCount = lines.size();
    for (const char candidate : candidates) {
        // occurrences per line -> number of lines with that many
        std::map<qsizetype, qsizetype> linesByCount;
        for (const QByteArray &line : std::as_const(lines)) {
            const qsizetype count = line.count(candidate);
            if (count > 0)
                ++linesByCount[count];
        }
        if (linesByCount.empty())
            continue;
        qsizetype h = 0;
        for (const auto &entry : linesByCount)
            h = qMax(h, entry.second);
        if (2 * h >= lineCount && h > best) {
            best = h;
            result = QLatin1Char(candidate);
        }
    }
    return result;
}

} // namespace Utilities
