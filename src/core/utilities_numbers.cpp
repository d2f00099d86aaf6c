#include "core/utilities_numbers.h"

#include "core/utilities_dates.h"

#include <QRegularExpression>
#include <QVarLengthArray>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace Utilities {

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr qint64 exponentCap = 10000;
// More digits than this cannot change a double; later ones only move the decimal point.
constexpr int maxMantissaDigits = 19;

// Code units of a number text: either up to end, or up to a NUL when end is null.
template<typename Char> struct Units
{
    const Char *p;
    const Char *end;

    bool atEnd() const { return end ? p == end : *p == 0; }
    bool has(qsizetype ahead) const
    {
        if (end)
            return end - p > ahead;
        for (qsizetype i = 0; i <= ahead; ++i) {
            if (p[i] == 0)
                return false;
        }
        return true;
    }
    char32_t at(qsizetype ahead) const { return static_cast<std::make_unsigned_t<Char>>(p[ahead]); }
    bool is(qsizetype ahead, char32_t c) const { return has(ahead) && at(ahead) == c; }
};

// Length of the currency symbol starting ahead units on, 0 for none.
qsizetype currencyLength(const Units<char> &u, qsizetype ahead)
{
    if (u.is(ahead, '$'))
        return 1;
    if (u.is(ahead, 0xC2) && (u.is(ahead + 1, 0xA3) || u.is(ahead + 1, 0xA5)))
        return 2;
    if (u.is(ahead, 0xE2) && u.is(ahead + 1, 0x82) && u.is(ahead + 2, 0xAC))
        return 3;
    return 0;
}

qsizetype currencyLength(const Units<char16_t> &u, qsizetype ahead)
{
    if (!u.has(ahead))
        return 0;
    const char32_t c = u.at(ahead);
    return c == u'$' || c == 0xA3 || c == 0xA5 || c == 0x20AC ? 1 : 0;
}

qsizetype euroLength(const Units<char> &u, qsizetype ahead)
{
    return u.is(ahead, 0xE2) && u.is(ahead + 1, 0x82) && u.is(ahead + 2, 0xAC) ? 3 : 0;
}

qsizetype euroLength(const Units<char16_t> &u, qsizetype ahead)
{
    return u.is(ahead, 0x20AC) ? 1 : 0;
}

double scaleByPowerOfTen(double value, qint64 power)
{
    static constexpr std::array<double, 23> exact
        = { 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
            1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };
    if (power >= 0) {
        if (power < qint64(exact.size()))
            return value * exact[power];
        return power > 400 ? value * HUGE_VAL : value * std::pow(10.0, double(power));
    }
    power = -power;
    if (power < qint64(exact.size()))
        return value / exact[power];
    // Two steps keep the divisor finite down to the smallest subnormal.
    if (power > 300) {
        value /= 1e300;
        power -= 300;
        if (power > 400)
            return value * 0.0;
    }
    return value / std::pow(10.0, double(power));
}

template<typename Char>
double readNumber(Units<Char> u, bool allowCurrency, char32_t decimal, char32_t thousands)
{
    if (u.atEnd())
        return notANumber;
    bool negative = false;
    if (u.at(0) == '+' || u.at(0) == '-') {
        negative = u.at(0) == '-';
        ++u.p;
    }
    if (allowCurrency)
        u.p += currencyLength(u, 0);
    if (u.atEnd())
        return notANumber;

    quint64 mantissa = 0;
    int mantissaDigits = 0;
    qint64 power = 0; // the value is mantissa × 10^power
    int group = 0;    // digits of the current block before the decimal point
    bool digitSeen = false;
    bool thousandsSeen = false;
    bool pointSeen = false;
    bool exponentFollows = false;

    for (; !u.atEnd(); ++u.p) {
        const char32_t c = u.at(0);
        if (c == decimal) {
            if (pointSeen || (thousandsSeen && group != 3))
                return notANumber;
            pointSeen = true;
        } else if (c == 'E' || c == 'e') {
            if (!pointSeen && thousandsSeen && group != 3)
                return notANumber;
            exponentFollows = true;
            ++u.p;
            break;
        } else if (c >= '0' && c <= '9') {
            digitSeen = true;
            if (!pointSeen)
                ++group;
            const unsigned digit = c - '0';
            if (mantissa == 0 && digit == 0) {
                if (pointSeen)
                    --power;
            } else if (mantissaDigits < maxMantissaDigits) {
                mantissa = mantissa * 10 + digit;
                ++mantissaDigits;
                if (pointSeen)
                    --power;
            } else if (!pointSeen) {
                ++power;
            }
        } else if (c == thousands) {
            if (pointSeen || group == 0 || (thousandsSeen ? group != 3 : group > 3))
                return notANumber;
            thousandsSeen = true;
            group = 0;
        } else {
            if (!allowCurrency)
                return notANumber;
            const qsizetype skip = c == ' ' && u.has(1) ? 1 : 0;
            const qsizetype euro = euroLength(u, skip);
            if (euro == 0 || (u.has(skip + euro) && u.at(skip + euro) != ' '))
                return notANumber;
            break;
        }
    }

    if (!digitSeen || (!pointSeen && thousandsSeen && group != 3))
        return notANumber;

    if (exponentFollows) {
        bool exponentNegative = false;
        if (!u.atEnd() && (u.at(0) == '+' || u.at(0) == '-')) {
            exponentNegative = u.at(0) == '-';
            ++u.p;
        }
        if (u.atEnd())
            return notANumber;
        qint64 exponent = 0;
        for (; !u.atEnd(); ++u.p) {
            const char32_t c = u.at(0);
            if (c < '0' || c > '9')
                return notANumber;
            exponent = std::min(exponent * 10 + qint64(c - '0'), exponentCap);
        }
        power += exponentNegative ? -exponent : exponent;
    }

    double value = 0.0;
    if (mantissa != 0)
        value = scaleByPowerOfTen(double(mantissa), power);
    return negative ? -value : value;
}

struct DisplayLocales
{
    QLocale english;
    QLocale englishPlain;
    QLocale german;
    QLocale germanPlain;
};

const DisplayLocales &displayLocales()
{
    static const DisplayLocales locales = [] {
        DisplayLocales l { QLocale(QLocale::English, QLocale::UnitedStates),
                           QLocale(QLocale::English, QLocale::UnitedStates),
                           QLocale(QLocale::German, QLocale::Germany),
                           QLocale(QLocale::German, QLocale::Germany) };
        l.english.setNumberOptions(QLocale::DefaultNumberOptions);
        l.german.setNumberOptions(QLocale::DefaultNumberOptions);
        l.englishPlain.setNumberOptions(QLocale::OmitGroupSeparator);
        l.germanPlain.setNumberOptions(QLocale::OmitGroupSeparator);
        return l;
    }();
    return locales;
}

QLocale displayLocale(bool withThousands, QChar decimal, QChar thousands)
{
    const DisplayLocales &l = displayLocales();
    const bool german = decimal == QLatin1Char(',') && thousands == QLatin1Char('.');
    if (german)
        return withThousands ? l.german : l.germanPlain;
    return withThousands ? l.english : l.englishPlain;
}

// Five decimals and a lower-case exponent letter: some locales write 'E' even for the 'e' form.
QString exponentForm(const QLocale &locale, double value)
{
    QString text = locale.toString(value, 'e', 5);
    const qsizetype letter = text.lastIndexOf(QLatin1Char('E'));
    if (letter >= 0)
        text[letter] = QLatin1Char('e');
    return text;
}

bool isDigitOneToNine(QChar c)
{
    return c >= QLatin1Char('1') && c <= QLatin1Char('9');
}

} // namespace

double parseNumberChars(const char *bytes, bool allowCurrency, char decimal, char thousands)
{
    if (!bytes)
        return notANumber;
    return readNumber(Units<char> { bytes, nullptr }, allowCurrency,
                      static_cast<unsigned char>(decimal), static_cast<unsigned char>(thousands));
}

double parseNumberChars(QStringView text, bool allowCurrency, char16_t decimal, char16_t thousands)
{
    // A null view has no end pointer, and the reader would take it for a terminated string.
    if (text.isEmpty())
        return std::numeric_limits<double>::quiet_NaN();
    const char16_t *begin = text.utf16();
    return readNumber(Units<char16_t> { begin, begin + text.size() }, allowCurrency, decimal,
                      thousands);
}

double parseNumberChars(std::string_view bytes, bool allowCurrency, char decimal, char thousands)
{
    if (bytes.empty())
        return notANumber;
    return readNumber(Units<char> { bytes.data(), bytes.data() + bytes.size() }, allowCurrency,
                      static_cast<unsigned char>(decimal), static_cast<unsigned char>(thousands));
}

namespace {

template<typename Char> bool isTrimmedSpace(Char c)
{
    return QChar::isSpace(char32_t(std::make_unsigned_t<Char>(c)));
}

// Whether the trimmed text holds, before any character beyond ASCII, an ASCII character no
// reading takes: every reading walks the text from its start and stops at such a character
// with NaN. Only a euro sign (beyond ASCII) ends a reading early and leaves the rest unread,
// and the blanks taken out are spaces, which the readings meet as well.
template<typename Char> bool holdsNoNumberCharacter(const Char *begin, const Char *end)
{
    static constexpr auto taken = [] {
        std::array<bool, 128> table {};
        for (const char c : std::string_view("0123456789.,eE+-$ "))
            table[std::size_t(static_cast<unsigned char>(c))] = true;
        return table;
    }();
    for (const Char *c = begin; c < end; ++c) {
        const auto unit = std::make_unsigned_t<Char>(*c);
        if (unit >= 0x80)
            return false;
        if (!taken[unit])
            return true;
    }
    return false;
}

// Both forms of parseNumber: Char is char16_t over UTF-16, or char over ASCII bytes.
template<typename Char> double parseTrimmed(const Char *begin, const Char *end, bool allowCurrency)
{
    while (begin < end && isTrimmedSpace(*begin))
        ++begin;
    while (end > begin && isTrimmedSpace(end[-1]))
        --end;
    if (begin == end)
        return notANumber;
    // Every reading below starts at the first character, which the blanks taken out never
    // are; most texts that are no number stop here. A byte beyond ASCII may begin a
    // currency symbol's UTF-8 form.
    const auto first = char32_t(std::make_unsigned_t<Char>(*begin));
    if ((sizeof(Char) > 1 || first < 0x80) && !numberMayStartWith(first))
        return notANumber;
    if (holdsNoNumberCharacter(begin, end))
        return notANumber;
    const auto read
        = [allowCurrency](const Char *from, const Char *to, char16_t decimal, char16_t thousands) {
              return readNumber(Units<Char> { from, to }, allowCurrency, decimal, thousands);
          };
    double value = read(begin, end, u'.', u',');
    if (!std::isnan(value))
        return value;
    value = read(begin, end, u',', u'.');
    if (!std::isnan(value))
        return value;

    QVarLengthArray<Char, 128> packed;
    for (const Char *c = begin; c < end; ++c) {
        const char16_t u = char16_t(std::make_unsigned_t<Char>(*c));
        if (u != u' ' && u != 0x00A0 && u != 0x202F)
            packed.append(*c);
    }
    if (packed.size() == end - begin)
        return value;
    const Char *from = packed.constData();
    const Char *to = from + packed.size();
    if (from == to)
        return notANumber;
    value = read(from, to, u'.', u',');
    if (!std::isnan(value))
        return value;
    return read(from, to, u',', u'.');
}

} // namespace

double parseNumber(QStringView text, bool allowCurrency)
{
    if (text.isEmpty())
        return notANumber;
    const auto *begin = reinterpret_cast<const char16_t *>(text.utf16());
    return parseTrimmed(begin, begin + text.size(), allowCurrency);
}

bool numberMayStartWith(char32_t c)
{
    if (c >= '0' && c <= '9')
        return true;
    switch (c) {
    case '+':
    case '-':
    case '.':
    case ',':
    case '$':
    case 0xA3:
    case 0xA5:
    case 0x20AC:
        return true;
    default:
        return false;
    }
}

double parseNumberAscii(std::string_view bytes, bool allowCurrency)
{
    if (bytes.empty())
        return notANumber;
    return parseTrimmed(bytes.data(), bytes.data() + bytes.size(), allowCurrency);
}

namespace {

// The value of eight ASCII digits at p, when they all are digits.
bool readEightDigits(const char *p, quint64 &value)
{
    quint64 eight = qFromLittleEndian<quint64>(p);
    // Every byte is 0x30 .. 0x39: its high half is 3 and adding 6 to it carries into no bit
    // of that half.
    constexpr quint64 highHalves = 0xF0F0F0F0F0F0F0F0ull;
    constexpr quint64 threes = 0x3030303030303030ull;
    if ((eight & highHalves) != threes || ((eight + 0x0606060606060606ull) & highHalves) != threes)
        return false;
    // The first digit is the lowest byte: pairs, then fours, then all eight joined.
    eight -= threes;
    eight = (eight * 10 + (eight >> 8)) & 0x00FF00FF00FF00FFull;
    eight = (eight * 100 + (eight >> 16)) & 0x0000FFFF0000FFFFull;
    eight = (eight * 10000 + (eight >> 32)) & 0xFFFFFFFFull;
    value = eight;
    return true;
}

} // namespace

bool parsePlainDecimal(std::string_view text, double &value)
{
    constexpr std::size_t maxPlainLength = 64;
    const std::size_t n = text.size();
    if (n == 0 || n > maxPlainLength)
        return false;
    const char *p = text.data();
    const std::size_t start = p[0] == '-' || p[0] == '+' ? 1 : 0;
    // Filters and sort keys read millions of cells through here: the integer digits, then
    // at most one point and the fraction's digits, each run in a loop of its own.
    const auto isDigit = [](char c) { return static_cast<unsigned char>(c - '0') < 10; };
    quint64 digits = 0;
    std::size_t i = start;
    // Eight digits at a time while eight bytes remain, which most integer cells have.
    for (; i + 8 <= n; i += 8) {
        quint64 eight = 0;
        if (!readEightDigits(p + i, eight))
            break;
        digits = digits * 100000000 + eight;
    }
    for (; i < n && isDigit(p[i]); ++i)
        digits = digits * 10 + quint64(p[i] - '0');
    const std::size_t integerDigits = i - start;
    if (integerDigits == 0)
        return false;
    std::size_t fractionDigits = 0;
    if (i < n) {
        if (p[i] != '.')
            return false;
        const std::size_t fractionStart = ++i;
        for (; i < n && isDigit(p[i]); ++i)
            digits = digits * 10 + quint64(p[i] - '0');
        fractionDigits = i - fractionStart;
        if (fractionDigits == 0 || i < n)
            return false;
    }
    // Up to 15 digits the digits and the power of ten are exact doubles, and one division
    // rounds once: the correctly rounded value that from_chars gives as well.
    if (integerDigits + fractionDigits <= 15) {
        static constexpr double powersOfTen[] = { 1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                  1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15 };
        // Below 10^15 the digits convert as a signed number, in one instruction.
        const double whole = double(qint64(digits));
        const double magnitude = fractionDigits == 0 ? whole : whole / powersOfTen[fractionDigits];
        value = p[0] == '-' ? -magnitude : magnitude;
        return true;
    }
    // from_chars reads a minus sign but no plus sign.
    const char *first = p[0] == '-' ? p : p + start;
    double read = 0;
    const auto [end, error] = std::from_chars(first, p + n, read);
    if (error != std::errc() || end != p + n)
        return false;
    value = read;
    return true;
}

bool isAscii(std::string_view bytes)
{
    // Eight bytes at a time: the hot loops ask this of every cell.
    const char *p = bytes.data();
    std::size_t n = bytes.size();
    quint64 high = 0;
    for (; n >= sizeof(quint64); n -= sizeof(quint64), p += sizeof(quint64)) {
        quint64 eight;
        std::memcpy(&eight, p, sizeof eight);
        high |= eight;
    }
    for (; n > 0; --n, ++p)
        high |= static_cast<unsigned char>(*p);
    return (high & 0x8080808080808080ull) == 0;
}

QString doubleToLocaleString(double value, bool withThousands, QChar decimal, QChar thousands)
{
    if (std::isnan(value))
        return QStringLiteral("-");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-Inf") : QStringLiteral("Inf");
    if (value == 0)
        return QStringLiteral("0");

    const QLocale locale = displayLocale(withThousands, decimal, thousands);
    const double magnitude = std::fabs(value);
    if (magnitude >= 1e15) {
        QString text = exponentForm(locale, value);
        const qsizetype letter
            = std::max(text.lastIndexOf(QLatin1Char('e')), text.lastIndexOf(QLatin1Char('E')));
        qsizetype zeros = 0;
        while (letter - zeros > 0 && zeros < 4 && text.at(letter - zeros - 1) == QLatin1Char('0'))
            ++zeros;
        text.remove(letter - zeros, zeros);
        return text;
    }
    if (magnitude >= 1) {
        QString text = locale.toString(value, 'f', 5);
        const QString point = locale.decimalPoint();
        if (text.contains(point)) {
            while (text.endsWith(QLatin1Char('0')))
                text.chop(1);
            if (text.endsWith(point))
                text.chop(point.size());
        }
        return text;
    }
    if (magnitude < 1e-5)
        return exponentForm(locale, value);

    QString text = locale.toString(value, 'f', 20).trimmed();
    const auto first = std::find_if(text.cbegin(), text.cend(), isDigitOneToNine);
    if (first == text.cend())
        return QStringLiteral("0");
    // Six significant digits, cut without rounding.
    text.truncate(std::min<qsizetype>(text.size(), (first - text.cbegin()) + 6));
    while (text.endsWith(QLatin1Char('0')))
        text.chop(1);
    return text;
}

QString intToLocaleString(int value, bool withThousands, QChar decimal, QChar thousands)
{
    return displayLocale(withThousands, decimal, thousands).toString(value);
}

int pluralCount(qint64 count)
{
    constexpr qint64 tail = 1000000;
    if (count <= std::numeric_limits<int>::max())
        return int(std::max<qint64>(count, 0));
    return int(tail + count % tail);
}

QString formatInteger(qint64 value, NumberFormatType format)
{
    const DisplayLocales &l = displayLocales();
    switch (format) {
    case DOT_DECIMAL:
        return l.english.toString(value);
    case COMMA_DECIMAL:
        return l.german.toString(value);
    }
    return QString::number(value);
}

QString convertNumberFormatText(const QString &text, NumberFormatType from)
{
    if (from != DOT_DECIMAL && from != COMMA_DECIMAL)
        return QString();
    const QLocale locale = from == DOT_DECIMAL ? QLocale::c() : displayLocales().german;
    bool ok = false;
    locale.toInt(text, &ok);
    if (ok) {
        const QChar separator = from == DOT_DECIMAL ? QLatin1Char(',') : QLatin1Char('.');
        if (!text.contains(separator))
            return QString();
        QString result = text;
        return result.replace(separator, from == DOT_DECIMAL ? QLatin1Char('.') : QLatin1Char(','));
    }
    locale.toDouble(text, &ok);
    if (!ok)
        return QString();
    QString result = text;
    for (QChar &c : result) {
        if (c == QLatin1Char('.'))
            c = QLatin1Char(',');
        else if (c == QLatin1Char(','))
            c = QLatin1Char('.');
    }
    return result;
}

QString setDecimalPlaces(const QString &text, int count)
{
    return setDecimalPlaces(text, count, QLocale::system());
}

QString setDecimalPlaces(const QString &text, int count, const QLocale &locale)
{
    if (text.isEmpty() || count < 0)
        return text;
    const QString point = locale.decimalPoint();
    const QString separator = locale.groupSeparator();

    // One pattern per thread and notation: the cell commands call this for every cell.
    struct Cached
    {
        QString point;
        QString separator;
        QRegularExpression pattern;
    };
    thread_local Cached cached;
    if (cached.pattern.pattern().isEmpty() || cached.point != point
        || cached.separator != separator) {
        cached.point = point;
        cached.separator = separator;
        cached.pattern.setPattern(
            QStringLiteral("\\A(?<sign>[+-]?)(?<currency>[$\\x{00A3}\\x{00A5}\\x{20AC}]?)"
                           "(?<number>(?:[0-9]+|[0-9]{1,3}(?:%1[0-9]{3})+)(?:%2[0-9]*)?"
                           "|%2[0-9]+)(?<exponent>[eE][+-]?[0-9]+)?(?<suffix> ?\\x{20AC})?\\z")
                .arg(QRegularExpression::escape(separator), QRegularExpression::escape(point)));
    }
    const QRegularExpressionMatch match = cached.pattern.match(text);
    if (!match.hasMatch())
        return text;
    const QStringView currency = match.capturedView(u"currency");
    const QStringView suffix = match.capturedView(u"suffix");
    if (!currency.isEmpty() && !suffix.isEmpty())
        return text;

    QString number = match.captured(u"number");
    const bool grouped = !separator.isEmpty() && number.contains(separator);
    if (!separator.isEmpty())
        number.remove(separator);
    number.replace(point, QStringLiteral("."));
    if (number.startsWith(QLatin1Char('.')))
        number.prepend(QLatin1Char('0'));
    qsizetype dot = number.indexOf(QLatin1Char('.'));
    if (dot < 0) {
        dot = number.size();
        number.append(QLatin1Char('.'));
    }

    const qsizetype decimals = number.size() - dot - 1;
    if (count < decimals) {
        const QChar dropped = number.at(dot + 1 + count);
        number.truncate(dot + 1 + count);
        if (dropped >= QLatin1Char('5')) {
            bool carry = true;
            for (qsizetype i = number.size() - 1; carry && i >= 0; --i) {
                QChar &c = number[i];
                if (c == QLatin1Char('.'))
                    continue;
                if (c == QLatin1Char('9')) {
                    c = QLatin1Char('0');
                } else {
                    c = QChar(c.unicode() + 1);
                    carry = false;
                }
            }
            if (carry) {
                number.prepend(QLatin1Char('1'));
                ++dot;
            }
        }
    } else {
        number.append(QString(count - decimals, QLatin1Char('0')));
    }
    if (count == 0)
        number.chop(1);

    QString integerPart = number.left(dot);
    const QStringView fraction = QStringView(number).mid(dot + 1);
    if (grouped && integerPart.size() >= 4) {
        for (qsizetype i = integerPart.size() - 3; i > 0; i -= 3)
            integerPart.insert(i, separator);
    }
    QString result = match.captured(u"sign") + currency + integerPart;
    if (count > 0)
        result += point + fraction;
    return result + match.capturedView(u"exponent") + suffix;
}

QString removeLeadingZeros(const QString &text)
{
    static const QRegularExpression whole(QStringLiteral("^(\\D*)0+(\\d+.*)$"));
    static const QRegularExpression inner(QStringLiteral("(-?)0+(\\d\\.\\d+)"));
    const QString replacement = QStringLiteral("\\1\\2");
    QString result = text;
    if (whole.match(text).hasMatch())
        return result.replace(whole, replacement);
    if (inner.match(text).hasMatch())
        return result.replace(inner, replacement);
    return text;
}

QString zeroFill(const QString &text, int width)
{
    if (text.isEmpty() || text.size() >= width)
        return text;
    qsizetype zeros = 0;
    while (zeros < text.size() && text.at(zeros) == QLatin1Char('0'))
        ++zeros;
    const QStringView digits = QStringView(text).mid(zeros);
    if (!std::all_of(digits.begin(), digits.end(), [](QChar c) { return c.isDigit(); }))
        return text;
    return QString(width - digits.size(), QLatin1Char('0')) + digits;
}

void accumulateValueTypeFlags(unsigned &flags, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!std::isnan(parseNumber(text, true))) {
        flags |= NumericValue;
        return;
    }
    if (text.size() < 4
        || std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); })) {
        flags |= StringValue;
        return;
    }
    flags |= detectDateFormat(text, MDY).isEmpty() ? StringValue : DateValue;
}

QString valueTypeFlagsToString(unsigned flags)
{
    QStringList names;
    if (flags & NumericValue)
        names << QStringLiteral("Numeric");
    if (flags & DateValue)
        names << QStringLiteral("Date");
    if (flags & StringValue)
        names << QStringLiteral("String");
    return names.isEmpty() ? QStringLiteral("-") : names.join(QStringLiteral(", "));
}

double percentile(const QList<double> &sortedValues, int percent)
{
    const qsizetype n = sortedValues.size();
    if (n == 0)
        return 0;
    if (n == 1)
        return sortedValues.first();
    // A negative percent would index before the first value.
    const double position = std::clamp(percent, 0, 100) / 100.0 * double(n - 1);
    const double whole = std::floor(position);
    const double fraction = position - whole;
    const qsizetype i = qsizetype(whole);
    if (i + 1 >= n)
        return sortedValues.last();
    if (std::fabs(fraction) < 1e-9)
        return sortedValues.at(i);
    if (std::fabs(fraction - 1) < 1e-9)
        return sortedValues.at(i + 1);
    const double low = sortedValues.at(i);
    const double high = sortedValues.at(i + 1);
    if (low == high)
        return low;
    return low + fraction * (high - low);
}

double variance(const QList<double> &values, double mean)
{
    if (values.isEmpty())
        return 0;
    double sum = 0;
    for (const double v : values)
        sum += (v - mean) * (v - mean);
    return sum / double(values.size());
}

int compareDoubles(double a, double b)
{
    if (a == b)
        return 0;
    return a < b ? 1 : 2;
}

namespace {

struct ScientificText
{
    bool negative = false;
    QStringView mantissa; // digits and the point
    qint64 exponent = 0;
};

ScientificText splitScientific(QStringView text)
{
    ScientificText s;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        s.negative = text.front() == u'-';
        text = text.mid(1);
    }
    qsizetype letter = text.indexOf(u'E');
    if (letter < 0)
        letter = text.indexOf(u'e');
    if (letter < 0)
        letter = text.size();
    s.mantissa = text.left(letter);
    QStringView exponent = text.mid(std::min(letter + 1, text.size()));
    bool exponentNegative = false;
    if (!exponent.isEmpty() && (exponent.front() == u'+' || exponent.front() == u'-')) {
        exponentNegative = exponent.front() == u'-';
        exponent = exponent.mid(1);
    }
    for (const QChar c : exponent) {
        if (c.isDigit())
            s.exponent = std::min<qint64>(s.exponent * 10 + c.digitValue(), qint64(1) << 50);
    }
    if (exponentNegative)
        s.exponent = -s.exponent;
    return s;
}

// -1, 0 or 1 for the magnitudes of a and b.
int compareMagnitudes(const ScientificText &a, const ScientificText &b)
{
    if (a.exponent != b.exponent)
        return a.exponent < b.exponent ? -1 : 1;
    auto nextDigit = [](QStringView text, qsizetype &i) -> int {
        while (i < text.size() && !text.at(i).isDigit())
            ++i;
        return i < text.size() ? text.at(i++).digitValue() : -1;
    };
    qsizetype i = 0;
    qsizetype j = 0;
    for (;;) {
        const int da = nextDigit(a.mantissa, i);
        const int db = nextDigit(b.mantissa, j);
        if (da < 0 && db < 0)
            return 0;
        // An ended mantissa reads as trailing zeros.
        const int x = std::max(da, 0);
        const int y = std::max(db, 0);
        if (x != y)
            return x < y ? -1 : 1;
    }
}

} // namespace

int compareScientificTexts(QStringView a, QStringView b)
{
    if (a == b)
        return 0;
    const ScientificText x = splitScientific(a);
    const ScientificText y = splitScientific(b);
    if (x.negative != y.negative)
        return x.negative ? 1 : 2;
    const int magnitude = compareMagnitudes(x, y);
    if (magnitude == 0)
        return 0;
    const bool less = x.negative ? magnitude > 0 : magnitude < 0;
    return less ? 1 : 2;
}

bool capturedInt(const QString &pattern, const QString &text, const QString &name, int &out)
{
    const QRegularExpression expression(pattern);
    const QRegularExpressionMatch match
        = expression.isValid() ? expression.match(text) : QRegularExpressionMatch();
    if (!match.hasMatch() || match.capturedStart(name) < 0) {
        out = INT_MIN;
        return false;
    }
    bool ok = false;
    out = match.capturedView(name).toInt(&ok);
    if (!ok)
        out = 0;
    return true;
}

} // namespace Utilities
