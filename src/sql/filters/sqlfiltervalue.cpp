#include "sql/filters/sqlfiltervalue.h"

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
