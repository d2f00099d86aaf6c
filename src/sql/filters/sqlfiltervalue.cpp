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

bool isSqlFilterNull(const SqlFilterValue &value)
{
    return value.type == SqlFilterValueType::Null
        || (value.type == SqlFilterValueType::Text && value.text.isEmpty());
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

bool wholeFiniteNumber(QStringView text, double &number)
{
    bool ok = false;
    const double parsed = text.trimmed().toDouble(&ok);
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

QString sqlLikeToRegex(const QString &pattern)
{
    QString expression;
    expression.reserve(pattern.size() * 2);
    QString literal;
    const auto flush = [&] {
        if (!literal.isEmpty()) {
            expression += QRegularExpression::escape(literal);
            literal.clear();
        }
    };
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'\\') {
            // A backslash at the very end stands for itself.
            literal += i + 1 < pattern.size() ? pattern.at(++i) : c;
        } else if (c == u'%') {
            flush();
            expression += QLatin1String(".*");
        } else if (c == u'_') {
            flush();
            expression += u'.';
        } else {
            literal += c;
        }
    }
    flush();
    return QRegularExpression::anchoredPattern(expression);
}
