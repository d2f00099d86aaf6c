#include "sql/filters/sqlfiltervalue.h"

#include <QRegularExpression>
#include <QtNumeric>

#include <algorithm>

SqlFilterValue SqlFilterValue::fromText(const QString &text)
{
    return { SqlFilterValueType::Text, text, 0, false };
}

SqlFilterValue SqlFilterValue::fromNumber(double number)
{
    return { SqlFilterValueType::Number, QString::number(number, 'g', 15), number, false };
}

SqlFilterValue SqlFilterValue::fromBoolean(bool flag)
{
    return { SqlFilterValueType::Boolean, flag ? QStringLiteral("true") : QStringLiteral("false"),
             flag ? 1.0 : 0.0, flag };
}

bool isSqlFilterTruthy(const SqlFilterValue &value)
{
    switch (value.type) {
    case SqlFilterValueType::Null:
        return false;
    case SqlFilterValueType::Boolean:
        return value.flag;
    case SqlFilterValueType::Number:
        return value.number != 0;
    case SqlFilterValueType::Text:
        return !value.text.isEmpty();
    }
    return false;
}

namespace {

// Powers of ten a double holds exactly.
constexpr double exactPowersOfTen[]
    = { 1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22 };

bool mayBeNumber(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || u == u'.' || u == u'+' || u == u'-' || u == u'e'
        || u == u'E';
}

// Plain decimals of at most 15 digits without exponent, the common cell: the digits as an
// integer and one division by an exact power of ten give the correctly rounded double, the
// same one the full conversion gives. False when the text is of another form.
bool plainDecimal(QStringView text, double &number)
{
    qsizetype i = 0;
    const bool negative = text.at(0) == u'-';
    if (negative || text.at(0) == u'+')
        ++i;
    quint64 digits = 0;
    int count = 0;
    int fraction = 0;
    bool dot = false;
    for (; i < text.size(); ++i) {
        const char16_t u = text.at(i).unicode();
        if (u == u'.' && !dot) {
            dot = true;
            continue;
        }
        if (u < u'0' || u > u'9' || ++count > 15)
            return false;
        digits = digits * 10 + (u - u'0');
        if (dot)
            ++fraction;
    }
    if (count == 0)
        return false;
    const double value = double(digits) / exactPowersOfTen[fraction];
    number = negative ? -value : value;
    return true;
}

bool wholeFiniteNumber(QStringView text, double &number)
{
    text = text.trimmed();
    if (text.isEmpty())
        return false;
    // Every text the conversion accepts is made of these characters, apart from the names of
    // infinity and NaN, which are refused anyway: a cell such as a name or a code is refused
    // at its first character without the cost of a conversion.
    for (const QChar c : text) {
        if (!mayBeNumber(c))
            return false;
    }
    if (plainDecimal(text, number))
        return true;
    bool ok = false;
    const double parsed = text.toDouble(&ok);
    if (!ok || !qIsFinite(parsed))
        return false;
    number = parsed;
    return true;
}

} // namespace

bool sqlFilterNumericReading(const SqlFilterValue &value, double &number)
{
    switch (value.type) {
    case SqlFilterValueType::Number:
    case SqlFilterValueType::Boolean:
        number = value.number;
        return true;
    case SqlFilterValueType::Text:
        return wholeFiniteNumber(value.text, number);
    case SqlFilterValueType::Null:
        break;
    }
    return false;
}

int compareSqlFilterValues(const SqlFilterValue &a, const SqlFilterValue &b)
{
    double x = 0;
    double y = 0;
    if (sqlFilterNumericReading(a, x) && sqlFilterNumericReading(b, y))
        return x < y ? -1 : (x > y ? 1 : 0);
    return QString::compare(a.text, b.text, Qt::CaseSensitive);
}

bool sqlFilterValuesEqual(const SqlFilterValue &a, const SqlFilterValue &b)
{
    const bool aNull = isSqlFilterNull(a);
    const bool bNull = isSqlFilterNull(b);
    if (aNull || bNull)
        return aNull && bNull;
    return compareSqlFilterValues(a, b) == 0;
}

double sqlFilterValueToNumber(const SqlFilterValue &value, bool integerOnly)
{
    if (value.type == SqlFilterValueType::Number || value.type == SqlFilterValueType::Boolean)
        return value.number;
    double number = 0;
    if (value.type == SqlFilterValueType::Text && !integerOnly
        && wholeFiniteNumber(value.text, number))
        return number;
    static const QRegularExpression decimalPrefix(QStringLiteral(
        "\\A[ \\t\\r\\n\\f\\v]*[+-]?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)(?:[eE][+-]?[0-9]+)?"));
    static const QRegularExpression integerPrefix(
        QStringLiteral("\\A[ \\t\\r\\n\\f\\v]*[+-]?[0-9]+"));
    const QRegularExpressionMatch match
        = (integerOnly ? integerPrefix : decimalPrefix).match(value.text);
    if (!match.hasMatch())
        return 0;
    return match.capturedView(0).toDouble();
}

qint64 sqlFilterValueToInt(const SqlFilterValue &value)
{
    const double number = sqlFilterValueToNumber(value, true);
    if (qIsNaN(number))
        return 0;
    return qint64(std::clamp(number, -2147483648.0, 2147483647.0));
}

namespace {

struct CodePoint
{
    char32_t value;
    qsizetype width;
};

CodePoint codePointAt(QStringView text, qsizetype i)
{
    const QChar high = text.at(i);
    if (high.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
        return { QChar::surrogateToUcs4(high, text.at(i + 1)), 2 };
    return { high.unicode(), 1 };
}

} // namespace

bool sqlLikeMatches(QStringView text, QStringView pattern)
{
    // Greedy matching that, on a mismatch, lets the last "%" take one more character: each
    // "%" only ever extends the run of the one before it, so no deeper backtracking is needed.
    const qsizetype n = text.size();
    const qsizetype m = pattern.size();
    qsizetype t = 0;
    qsizetype p = 0;
    qsizetype afterRun = -1;
    qsizetype runEnd = 0;
    while (t < n) {
        if (p < m && pattern.at(p) == u'%') {
            afterRun = ++p;
            runEnd = t;
            continue;
        }
        if (p < m) {
            const CodePoint c = codePointAt(text, t);
            if (pattern.at(p) == u'_') {
                ++p;
                t += c.width;
                continue;
            }
            // A backslash at the very end stands for itself.
            const bool escaped = pattern.at(p) == u'\\' && p + 1 < m;
            const CodePoint wanted = codePointAt(pattern, escaped ? p + 1 : p);
            if (QChar::toCaseFolded(wanted.value) == QChar::toCaseFolded(c.value)) {
                p += wanted.width + (escaped ? 1 : 0);
                t += c.width;
                continue;
            }
        }
        if (afterRun < 0)
            return false;
        p = afterRun;
        runEnd += codePointAt(text, runEnd).width;
        t = runEnd;
    }
    while (p < m && pattern.at(p) == u'%')
        ++p;
    return p == m;
}
