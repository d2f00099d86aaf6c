#include "core/utilities_dates.h"

#include <QRegularExpression>
#include <QVarLengthArray>

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>
#include <vector>

namespace Utilities {

namespace {

using Shape = QVarLengthArray<char16_t, 96>;
using Digits = QVarLengthArray<quint8, 48>;

// One bit per character that a pattern may hold; a row whose characters are not all in the
// shape cannot match and is not searched for.
quint32 charBit(char16_t c)
{
    switch (c) {
    case u'?':
        return 1u << 0;
    case u' ':
        return 1u << 1;
    case u',':
        return 1u << 2;
    case u':':
        return 1u << 3;
    case u'/':
        return 1u << 4;
    case u'-':
        return 1u << 5;
    case u'.':
        return 1u << 6;
    case u'M':
        return 1u << 7;
    default:
        return 1u << 8;
    }
}

template<typename Text> quint32 charMask(const Text &text)
{
    quint32 mask = 0;
    for (const char16_t c : text)
        mask |= charBit(c);
    return mask;
}

struct Replacement
{
    std::u16string from;
    std::u16string to;
    quint32 fromMask = 0;
    quint32 toMask = 0;
    qsizetype marks = 0; // digit marks in from; to holds none
};
using ReplacementList = std::vector<Replacement>;

// The tables below write the digit mark '?' as '#', which keeps "??" sequences (trigraph
// warnings) out of the source; the mark is put in when a table is built.
ReplacementList withDigitMarks(ReplacementList rows)
{
    for (Replacement &row : rows) {
        std::replace(row.from.begin(), row.from.end(), u'#', u'?');
        row.fromMask = charMask(row.from);
        row.marks = std::count(row.from.begin(), row.from.end(), u'?');
        row.toMask = charMask(row.to);
    }
    return rows;
}

enum CharClass : quint8 { NoClass, WordClass, DigitClass, SeparatorClass };

CharClass classOf(char16_t c)
{
    if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'))
        return WordClass;
    if (c >= u'0' && c <= u'9')
        return DigitClass;
    switch (c) {
    case u' ':
    case u',':
    case u':':
    case u'/':
    case u'-':
    case u'.':
        return SeparatorClass;
    default:
        return NoClass;
    }
}

bool isDateSeparator(char16_t c)
{
    return c == u' ' || c == u'/' || c == u'-' || c == u'.';
}

// Shape characters that stand for one digit of the text once time fields are in place.
bool standsForDigit(char16_t c)
{
    return c == u'?' || c == u'h' || c == u'm' || c == u's' || c == u'z';
}

struct WordShape
{
    std::u16string_view word;
    std::u16string_view shape;
};

constexpr std::array<WordShape, 45> wordTable = { {
    { u"jan", u"MMM" },        { u"feb", u"MMM" },       { u"mar", u"MMM" },
    { u"apr", u"MMM" },        { u"may", u"MMM" },       { u"jun", u"MMM" },
    { u"jul", u"MMM" },        { u"aug", u"MMM" },       { u"sep", u"MMM" },
    { u"sept", u"MMM" },       { u"oct", u"MMM" },       { u"nov", u"MMM" },
    { u"dec", u"MMM" },        { u"january", u"MMMM" },  { u"february", u"MMMM" },
    { u"march", u"MMMM" },     { u"april", u"MMMM" },    { u"june", u"MMMM" },
    { u"july", u"MMMM" },      { u"august", u"MMMM" },   { u"september", u"MMMM" },
    { u"october", u"MMMM" },   { u"november", u"MMMM" }, { u"december", u"MMMM" },
    { u"mon", u"ddd" },        { u"tue", u"ddd" },       { u"tues", u"ddd" },
    { u"wed", u"ddd" },        { u"th", u"ddd" },        { u"thur", u"ddd" },
    { u"thurs", u"ddd" },      { u"fri", u"ddd" },       { u"sat", u"ddd" },
    { u"sun", u"ddd" },        { u"monday", u"dddd" },   { u"tuesday", u"dddd" },
    { u"wednesday", u"dddd" }, { u"thursday", u"dddd" }, { u"friday", u"dddd" },
    { u"saturday", u"dddd" },  { u"sunday", u"dddd" },   { u"am", u"ap" },
    { u"pm", u"ap" },
} };

constexpr std::size_t longestWord = 9;

// A word run of the text (ASCII letters only) looked up in lower case.
std::u16string_view shapeOfWord(QStringView run)
{
    if (run == u"AM" || run == u"PM")
        return u"AP";
    if (std::size_t(run.size()) > longestWord)
        return {};
    std::array<char16_t, longestWord> lower {};
    for (qsizetype i = 0; i < run.size(); ++i) {
        const char16_t c = run.at(i).unicode();
        lower[i] = (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    }
    const std::u16string_view key(lower.data(), std::size_t(run.size()));
    for (const WordShape &entry : wordTable) {
        if (entry.word == key)
            return entry.shape;
    }
    return {};
}

const ReplacementList &timeReplacements()
{
    static const ReplacementList list = withDigitMarks({
        { u"##:##:##.#", u"hh:mm:ss.z" },
        { u"##:##:#.#", u"hh:mm:s.z" },
        { u"##:#:##.#", u"hh:m:ss.z" },
        { u"##:#:#.#", u"hh:m:s.z" },
        { u"##:##:##", u"hh:mm:ss" },
        { u"##:##:#", u"hh:mm:s" },
        { u"##:#:##", u"hh:m:ss" },
        { u"##:#:#", u"hh:m:s" },
        { u"##:##", u"hh:mm" },
        { u"##:#", u"hh:m" },
        { u"#:##:##.#", u"h:mm:ss.z" },
        { u"#:##:#.#", u"h:mm:s.z" },
        { u"#:#:##.#", u"h:m:ss.z" },
        { u"#:#:#.#", u"h:m:s.z" },
        { u"#:##:##", u"h:mm:ss" },
        { u"#:##:#", u"h:mm:s" },
        { u"#:#:##", u"h:m:ss" },
        { u"#:#:#", u"h:m:s" },
        { u"#:##", u"h:mm" },
        { u"#:#", u"h:m" },
    });
    return list;
}

// The two-digit-year copy of a row: its last "####" and its "yyyy" shrink to two.
Replacement withTwoDigitYear(const Replacement &row)
{
    Replacement shorter = row;
    shorter.from.erase(shorter.from.rfind(u"####"), 2);
    shorter.to.erase(shorter.to.find(u"yyyy"), 2);
    return shorter;
}

ReplacementList buildDateRows(int order)
{
    static const std::array<const char16_t *, 13> numeric = {
        u"## ## ####", u"##/##/####", u"##-##-####", u"##.##.####", u"#/##/####",
        u"#-##-####",  u"#.##.####",  u"##/#/####",  u"##-#-####",  u"##.#.####",
        u"#/#/####",   u"#-#-####",   u"#.#.####",
    };
    static const std::array<const char16_t *, 13> yearFirst = {
        u"#### ## ##", u"####/##/##", u"####-##-##", u"####.##.##", u"####/##/#",
        u"####-##-#",  u"####.##.#",  u"####/#/##",  u"####-#-##",  u"####.#.##",
        u"####/#/#",   u"####-#-#",   u"####.#.#",
    };
    // Each mark of a numeric row becomes the letter of its field.
    const auto fill = [](std::u16string pattern, std::u16string_view fields) {
        std::size_t field = 0;
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            if (pattern[i] != u'#')
                continue;
            pattern[i] = fields[field];
            if (i + 1 < pattern.size() && pattern[i + 1] != u'#')
                ++field;
        }
        return pattern;
    };
    ReplacementList rows;
    ReplacementList fourDigit;
    if (order == MDY || order == DMY) {
        for (const char16_t *pattern : numeric)
            fourDigit.push_back({ pattern, fill(pattern, order == MDY ? u"Mdy" : u"dMy") });
    } else {
        for (const char16_t *pattern : yearFirst)
            fourDigit.push_back({ pattern, fill(pattern, u"yMd") });
    }
    rows = fourDigit;
    for (const Replacement &row : fourDigit) {
        Replacement shorter = row;
        if (order == YMD) {
            shorter.from.erase(0, 2);
            shorter.to.erase(0, 2);
        } else {
            shorter = withTwoDigitYear(row);
        }
        rows.push_back(shorter);
    }
    if (order == MDY) {
        rows.insert(rows.end(),
                    { { u"MMM ##, ####", u"MMM dd, yyyy" },
                      { u"MMM. ##, ####", u"MMM. dd, yyyy" },
                      { u"MMMM ##, ####", u"MMMM dd, yyyy" },
                      { u"MMM #, ####", u"MMM d, yyyy" },
                      { u"MMM. #, ####", u"MMM. d, yyyy" },
                      { u"MMMM #, ####", u"MMMM d, yyyy" } });
    } else if (order == DMY) {
        rows.insert(rows.end(),
                    { { u"## MMM ####", u"dd MMM yyyy" },
                      { u"## MMM, ####", u"dd MMM, yyyy" },
                      { u"## MMMM ####", u"dd MMMM yyyy" },
                      { u"## MMMM, ####", u"dd MMMM, yyyy" },
                      { u"# MMM ####", u"d MMM yyyy" },
                      { u"# MMM, ####", u"d MMM, yyyy" },
                      { u"# MMMM ####", u"d MMMM yyyy" },
                      { u"# MMMM, ####", u"d MMMM, yyyy" } });
    } else {
        rows.insert(rows.end(),
                    { { u"#### MMM ##", u"yyyy MMM dd" },
                      { u"#### MMMM ##", u"yyyy MMMM dd" },
                      { u"#### MMM #", u"yyyy MMM d" },
                      { u"#### MMMM #", u"yyyy MMMM d" } });
    }
    return withDigitMarks(std::move(rows));
}

const ReplacementList &dateRows(int order)
{
    static const std::array<ReplacementList, 3> rows
        = { buildDateRows(MDY), buildDateRows(DMY), buildDateRows(YMD) };
    return rows[order];
}

// Every replacement keeps the length, so the shape is rewritten in place. With
// skipAfterColon an occurrence right after ':' is passed over: there it would read the
// minutes and seconds of a one-digit-hour time as hours and minutes.
// Returns how many digit marks were replaced.
qsizetype replaceAll(Shape &shape, quint32 &shapeMask, const Replacement &row, bool skipAfterColon)
{
    if ((row.fromMask & shapeMask) != row.fromMask || row.from.size() > std::size_t(shape.size()))
        return 0;
    qsizetype replaced = 0;
    const std::u16string_view view(shape.data(), std::size_t(shape.size()));
    std::size_t pos = view.find(row.from);
    while (pos != std::u16string_view::npos) {
        if (skipAfterColon && pos > 0 && shape[qsizetype(pos) - 1] == u':') {
            pos = view.find(row.from, pos + 1);
            continue;
        }
        std::copy(row.to.begin(), row.to.end(), shape.data() + pos);
        // Bits are only ever added, so the mask stays a superset of the shape's characters.
        shapeMask |= row.toMask;
        replaced += row.marks;
        pos = view.find(row.from, pos + row.from.size());
    }
    return replaced;
}

bool contains(const Shape &shape, char16_t c)
{
    return std::find(shape.cbegin(), shape.cend(), c) != shape.cend();
}

// Value of the digit field at [start, start + length) of the shape: the digits of the text
// that its characters stand for, counted from the left. 0 (no count) when out of range.
int fieldValue(std::u16string_view shape, const Digits &digits, std::size_t start,
               std::size_t length)
{
    std::size_t index = 0;
    for (std::size_t i = 0; i < start; ++i) {
        if (standsForDigit(shape[i]))
            ++index;
    }
    if (index + length > std::size_t(digits.size()))
        return 0;
    int value = 0;
    for (std::size_t i = 0; i < length; ++i)
        value = value * 10 + digits[qsizetype(index + i)];
    return value;
}

bool isRunOfMarks(std::u16string_view shape, std::size_t start, std::size_t length)
{
    if (start + length > shape.size())
        return false;
    for (std::size_t i = start; i < start + length; ++i) {
        if (shape[i] != u'?')
            return false;
    }
    return true;
}

struct FieldPair
{
    std::size_t a, aLength, b, bLength;
};

// Leftmost match of "(\?\??)([ /\-\.])(\?\??)([ /\-\.])(\?\?\?\?)", trying the longer field
// first as a backtracking matcher does.
bool findDayMonthWithYear(std::u16string_view shape, FieldPair &found)
{
    for (std::size_t s = 0; s < shape.size(); ++s) {
        for (std::size_t aLength : { 2u, 1u }) {
            if (!isRunOfMarks(shape, s, aLength))
                continue;
            const std::size_t sep1 = s + aLength;
            if (sep1 >= shape.size() || !isDateSeparator(shape[sep1]))
                continue;
            for (std::size_t bLength : { 2u, 1u }) {
                if (!isRunOfMarks(shape, sep1 + 1, bLength))
                    continue;
                const std::size_t sep2 = sep1 + 1 + bLength;
                if (sep2 >= shape.size() || !isDateSeparator(shape[sep2]))
                    continue;
                if (isRunOfMarks(shape, sep2 + 1, 4)) {
                    found = { s, aLength, sep1 + 1, bLength };
                    return true;
                }
            }
        }
    }
    return false;
}

// Whole-shape match of "^(\?\??)([ /\-\.])(\?\??)([ /\-\.])(\?\??)$".
bool splitThreeFields(std::u16string_view shape, std::array<std::size_t, 3> &starts,
                      std::array<std::size_t, 3> &lengths)
{
    std::size_t pos = 0;
    for (int field = 0; field < 3; ++field) {
        std::size_t length = 0;
        while (pos + length < shape.size() && shape[pos + length] == u'?')
            ++length;
        if (length < 1 || length > 2)
            return false;
        starts[field] = pos;
        lengths[field] = length;
        pos += length;
        if (field < 2) {
            if (pos >= shape.size() || !isDateSeparator(shape[pos]))
                return false;
            ++pos;
        }
    }
    return pos == shape.size();
}

bool monthFirstValid(int a, int b)
{
    return a <= 12 && b <= 31;
}

bool dayFirstValid(int a, int b)
{
    return a <= 31 && b <= 12;
}

DateOrderingType resolveOrdering(std::u16string_view shape, const Digits &digits,
                                 DateOrderingType preferred)
{
    if (preferred == MDY || preferred == DMY) {
        FieldPair pair {};
        if (findDayMonthWithYear(shape, pair)) {
            const int a = fieldValue(shape, digits, pair.a, pair.aLength);
            const int b = fieldValue(shape, digits, pair.b, pair.bLength);
            if (a >= 1 && b >= 1) {
                const bool mdy = monthFirstValid(a, b);
                const bool dmy = dayFirstValid(a, b);
                if (preferred == MDY ? mdy : dmy)
                    return preferred;
                if (preferred == MDY ? dmy : mdy)
                    return preferred == MDY ? DMY : MDY;
            }
        }
    }
    std::array<std::size_t, 3> starts {};
    std::array<std::size_t, 3> lengths {};
    if (splitThreeFields(shape, starts, lengths)) {
        const int a = fieldValue(shape, digits, starts[0], lengths[0]);
        const int b = fieldValue(shape, digits, starts[1], lengths[1]);
        const int c = fieldValue(shape, digits, starts[2], lengths[2]);
        if (a >= 1 && b >= 1 && c >= 1) {
            const bool mdy = monthFirstValid(a, b);
            const bool dmy = dayFirstValid(a, b);
            const bool ymd = b <= 12 && c <= 31;
            const bool preferredValid = (preferred == MDY && mdy) || (preferred == DMY && dmy)
                || (preferred == YMD && ymd);
            if (preferredValid || (mdy && dmy))
                return preferred;
            if (mdy)
                return MDY;
            if (dmy)
                return DMY;
            if (ymd)
                return YMD;
        }
    }
    // A leading field of four digits before a date separator can only be a year: no order
    // but year first reads it, so it is a date whatever the preference.
    if (shape.size() > 5 && shape.substr(0, 4) == u"????" && isDateSeparator(shape[4])
        && (shape[5] == u'?' || shape[5] == u'M'))
        return YMD;
    return preferred;
}

Digits digitsOf(QStringView text)
{
    Digits digits;
    for (const QChar c : text) {
        if (c.unicode() >= u'0' && c.unicode() <= u'9')
            digits.append(quint8(c.unicode() - u'0'));
    }
    return digits;
}

bool hasRunOfOne(const QString &format, QChar letter)
{
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n;) {
        if (format.at(i) != letter) {
            ++i;
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && format.at(i + run) == letter)
            ++run;
        if (run == 1)
            return true;
        i += run;
    }
    return false;
}

// Rewrites every run of exactly `from` letters as a run of `to` letters.
void resizeRuns(QString &format, QChar letter, qsizetype from, qsizetype to)
{
    QString out;
    out.reserve(format.size() + 8);
    const qsizetype n = format.size();
    for (qsizetype i = 0; i < n;) {
        if (format.at(i) != letter) {
            out += format.at(i++);
            continue;
        }
        qsizetype run = 1;
        while (i + run < n && format.at(i + run) == letter)
            ++run;
        out += QString(run == from ? to : run, letter);
        i += run;
    }
    format = out;
}

const QStringList &shortMonthNames()
{
    static const QStringList names
        = { "jan", "feb", "mar", "apr", "jun", "jul", "aug", "sep", "oct", "nov", "dec" };
    return names;
}

const QStringList &longMonthNames()
{
    static const QStringList names
        = { "january", "february",  "march",   "april",    "june",    "july",
            "august",  "september", "october", "november", "december" };
    return names;
}

bool containsAny(const QString &text, const QStringList &words)
{
    for (const QString &word : words) {
        if (text.contains(word))
            return true;
    }
    return false;
}

const QRegularExpression &isoDateTimePattern()
{
    static const QRegularExpression pattern = [] {
        QRegularExpression re(QStringLiteral("^\\d{4}-(1[0-2]|0?\\d)-([0-2]?\\d|3[0-1])(T|\\s)"
                                             "([0-1]?\\d|2[0-3]):[0-5]?\\d:[0-5]?\\d(\\.\\d+)?Z?$"),
                              QRegularExpression::CaseInsensitiveOption);
        re.optimize();
        return re;
    }();
    return pattern;
}

const QRegularExpression &isoDatePattern()
{
    static const QRegularExpression pattern = [] {
        QRegularExpression re(QStringLiteral("^\\d{4}-(1[0-2]|0?\\d)-([0-2]?\\d|3[0-1])$"));
        re.optimize();
        return re;
    }();
    return pattern;
}

bool isNearWhole(double x)
{
    return std::fabs(x - std::round(x)) <= 0.0001;
}

} // namespace

QString detectDateFormat(QStringView text, DateOrderingType preferred)
{
    if (text.isEmpty())
        return QString();

    Shape shape;
    Digits digits;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n;) {
        const char16_t c = text.at(i).unicode();
        const CharClass cls = classOf(c);
        if (cls == NoClass)
            return QString();
        qsizetype end = i + 1;
        if (cls == SeparatorClass) {
            while (end < n && text.at(end).unicode() == c)
                ++end;
            shape.append(c);
        } else {
            while (end < n && classOf(text.at(end).unicode()) == cls)
                ++end;
            if (cls == DigitClass) {
                for (qsizetype k = i; k < end; ++k) {
                    digits.append(quint8(text.at(k).unicode() - u'0'));
                    shape.append(u'?');
                }
            } else {
                const std::u16string_view word = shapeOfWord(text.mid(i, end - i));
                if (word.empty())
                    return QString();
                shape.append(word.data(), qsizetype(word.size()));
            }
        }
        i = end;
    }

    quint32 shapeMask = charMask(shape);
    qsizetype marksLeft = digits.size();
    if (contains(shape, u':')) {
        for (const Replacement &row : timeReplacements()) {
            if (marksLeft == 0)
                break;
            marksLeft -= replaceAll(shape, shapeMask, row, true);
        }
    }
    // A fraction of any length becomes as many 'z'.
    for (qsizetype i = 1; i < shape.size(); ++i) {
        if (shape[i] == u'?' && shape[i - 1] == u'z') {
            shape[i] = u'z';
            --marksLeft;
        }
    }

    if (marksLeft > 0) {
        const DateOrderingType order = resolveOrdering(
            std::u16string_view(shape.data(), std::size_t(shape.size())), digits, preferred);
        if (order >= MDY && order <= YMD) {
            for (const Replacement &row : dateRows(order)) {
                if (marksLeft == 0)
                    break; // every row needs a digit mark
                marksLeft -= replaceAll(shape, shapeMask, row, false);
            }
        }
        if (contains(shape, u'?'))
            return QString();
    }

    const QString result(reinterpret_cast<const QChar *>(shape.constData()), shape.size());
    if (QStringView(result).trimmed() == u"-")
        return QString();
    return result;
}

DateOrderingType resolveDateOrdering(QStringView text, QStringView shape,
                                     DateOrderingType preferred)
{
    return resolveOrdering(std::u16string_view(shape.utf16(), std::size_t(shape.size())),
                           digitsOf(text), preferred);
}

int dateOrderingOfFormat(const QString &format)
{
    QStringView f(format);
    if (f.startsWith(u"ddd ") || f.startsWith(u"dddd "))
        f = f.mid(f.indexOf(u' ') + 1);
    for (const char16_t *prefix : { u"MM", u"M/", u"M-", u"M.", u"M ", u"MMM" }) {
        if (f.startsWith(prefix))
            return MDY;
    }
    for (const char16_t *prefix : { u"dd", u"d/", u"d-", u"d.", u"d " }) {
        if (f.startsWith(prefix))
            return DMY;
    }
    if (f.startsWith(u"yyyy") || f.startsWith(u"yy"))
        return YMD;
    return 3;
}

QString generalizeDateFormat(const QString &format, const QStringList &sample,
                             DateOrderingType order)
{
    if (sample.isEmpty() || format.isEmpty())
        return format;

    bool oneHour = false, oneMinute = false, oneSecond = false, oneMonth = false, oneDay = false;
    bool longNames = false, shortNames = false;
    for (const QString &text : sample) {
        if (text.trimmed().isEmpty())
            continue;
        const QString f = detectDateFormat(text, order);
        if (f.isEmpty())
            continue;
        oneHour = oneHour || hasRunOfOne(f, QLatin1Char('h'));
        oneMinute = oneMinute || hasRunOfOne(f, QLatin1Char('m'));
        oneSecond = oneSecond || hasRunOfOne(f, QLatin1Char('s'));
        oneMonth = oneMonth || hasRunOfOne(f, QLatin1Char('M'));
        oneDay = oneDay || (hasRunOfOne(f, QLatin1Char('d')) && !f.contains(QLatin1String("ddd")));
        if (f.contains(QLatin1String("MMM"))) {
            const QString lower = text.toLower();
            if (containsAny(lower, longMonthNames()))
                longNames = true;
            else if (!longNames && containsAny(lower, shortMonthNames()))
                shortNames = true;
        }
    }

    QString result = format;
    if (oneHour)
        resizeRuns(result, QLatin1Char('h'), 2, 1);
    if (oneMinute)
        resizeRuns(result, QLatin1Char('m'), 2, 1);
    if (oneSecond)
        resizeRuns(result, QLatin1Char('s'), 2, 1);
    if (oneDay)
        resizeRuns(result, QLatin1Char('d'), 2, 1);
    if (oneMonth)
        resizeRuns(result, QLatin1Char('M'), 2, 1);
    if (longNames || shortNames) {
        if (shortNames && result.contains(QLatin1String("MMMM")))
            result.replace(QLatin1String("MMMM"), QLatin1String("MMM"));
        else if (longNames && !result.contains(QLatin1String("MMMM")))
            resizeRuns(result, QLatin1Char('M'), 3, 4);
    }
    return result;
}

void detectColumnDateFormat(const QVariantList &values, DateOrderingType preferred,
                            DateTimeFormatType &kind, QString &example, QString &format)
{
    kind = DATETIME_NOT_DETECTED;
    example.clear();
    format.clear();

    QStringList texts;
    texts.reserve(values.size());
    for (const QVariant &value : values)
        texts.append(value.toString());
    const auto isBlank = [](const QString &text) { return text.trimmed().isEmpty(); };

    for (const QString &text : texts) {
        if (isBlank(text))
            continue;
        if (isoDateTimePattern().match(text).hasMatch()) {
            kind = DATETIME_ISO8601;
            example = text;
            return;
        }
        if (isoDatePattern().match(text).hasMatch()) {
            kind = DATETIME_ISO8601_DATE;
            example = text;
            return;
        }
    }

    constexpr int sampleLimit = 100;
    QStringList sample;
    for (const QString &text : texts) {
        if (sample.size() >= sampleLimit)
            break;
        if (!isBlank(text))
            sample.append(text);
    }

    qsizetype first = -1;
    QString firstFormat;
    for (qsizetype i = 0; i < sample.size() && first < 0; ++i) {
        firstFormat = detectDateFormat(sample.at(i), preferred);
        if (!firstFormat.isEmpty())
            first = i;
    }

    if (first >= 0) {
        const auto keepPreferred = [&] {
            kind = DATETIME_CUSTOM;
            example = sample.at(first);
            format = generalizeDateFormat(firstFormat, sample, preferred);
        };
        const int firstOrder = dateOrderingOfFormat(firstFormat);
        int conflict = -1;
        for (qsizetype j = first + 1; j < sample.size() && conflict < 0; ++j) {
            const QString f = detectDateFormat(sample.at(j), preferred);
            if (f.isEmpty())
                continue;
            const int m = dateOrderingOfFormat(f);
            if (m != firstOrder && m != 3)
                conflict = m;
        }
        if (conflict < 0) {
            keepPreferred();
            return;
        }
        const auto other = DateOrderingType(conflict);
        qsizetype otherIndex = -1;
        QString otherFormat;
        for (qsizetype i = 0; i < sample.size(); ++i) {
            const QString underOther = detectDateFormat(sample.at(i), other);
            if (underOther.isEmpty()) {
                // A value that only the preferred order reads keeps that order.
                if (!detectDateFormat(sample.at(i), preferred).isEmpty()) {
                    keepPreferred();
                    return;
                }
            } else if (otherIndex < 0) {
                otherIndex = i;
                otherFormat = underOther;
            }
        }
        if (otherIndex < 0) {
            keepPreferred();
            return;
        }
        kind = DATETIME_CUSTOM;
        example = sample.at(otherIndex);
        format = generalizeDateFormat(otherFormat, sample, other);
        return;
    }

    for (const QString &text : texts) {
        if (isBlank(text))
            continue;
        bool ok = false;
        const double x = text.toDouble(&ok);
        if (!ok || !std::isfinite(x))
            continue;
        if (x >= 1e9 && x < 2e9 && isNearWhole(x))
            kind = DATETIME_UNIX_SECONDS;
        else if (x >= 1e12 && x < 2e12 && isNearWhole(x))
            kind = DATETIME_UNIX_MILLISECONDS;
        else if (x >= 35000 && x <= 50000)
            kind = DATETIME_SERIAL_DAYS;
        else
            continue;
        example = text;
        return;
    }
}

bool isDateFormatTextSortable(const QString &format)
{
    if (format.contains(QLatin1String("MMM"))
        || format.contains(QLatin1String("ap"), Qt::CaseInsensitive))
        return false;
    QString rest = format;
    rest.remove(QLatin1String("dddd"));
    rest.remove(QLatin1String("ddd"));
    rest = rest.trimmed();
    if (rest.isEmpty())
        return false;

    const auto firstOf = [&](std::initializer_list<const char *> fields) -> qsizetype {
        for (const char *field : fields) {
            const qsizetype at = rest.indexOf(QLatin1String(field));
            if (at >= 0)
                return at;
        }
        return -1;
    };
    const qsizetype year = firstOf({ "yyyy", "yy" });
    const qsizetype month = firstOf({ "MM", "M" });
    qsizetype day = rest.indexOf(QLatin1String("dd"));
    if (day < 0) {
        for (qsizetype i = 0; i < rest.size() && day < 0; ++i) {
            if (rest.at(i) == QLatin1Char('d') && (i == 0 || rest.at(i - 1) != QLatin1Char('d'))
                && (i + 1 == rest.size() || rest.at(i + 1) != QLatin1Char('d')))
                day = i;
        }
    }
    const qsizetype hour = firstOf({ "hh", "HH", "h", "H" });
    const qsizetype minute = rest.indexOf(QLatin1String("mm"));
    const qsizetype second = rest.indexOf(QLatin1String("ss"));
    const qsizetype fraction = rest.indexOf(QLatin1Char('z'));
    if (year < 0 && month < 0)
        return false;

    qsizetype last = -1;
    for (const qsizetype at : { year, month, day, hour, minute, second, fraction }) {
        if (at < 0)
            continue;
        if (at <= last)
            return false;
        last = at;
    }
    return true;
}

QString shiftDateTimeText(const QString &text, int amount, int unit, DateOrderingType preferred)
{
    if (amount == 0)
        return text;
    const QString format = detectDateFormat(text, preferred);
    if (format.isEmpty())
        return text;
    QDateTime value = parseDateTimeWithFormat(text, format);
    if (!value.isValid())
        return text;
    switch (unit) {
    case 0:
        value = value.addYears(amount);
        break;
    case 1:
        value = value.addMonths(amount);
        break;
    case 2:
        value = value.addDays(amount);
        break;
    case 3:
        value = value.addSecs(qint64(amount) * 3600);
        break;
    case 4:
        value = value.addSecs(qint64(amount) * 60);
        break;
    case 5:
        value = value.addSecs(amount);
        break;
    case 6:
        value = value.addMSecs(amount);
        break;
    default:
        break;
    }
    return formatDateTime(value, format);
}

} // namespace Utilities
