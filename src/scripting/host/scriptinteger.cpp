/*
 * Converts JSON numbers to int without losing a fraction or overflowing; the fallback overload
 * wraps the optional one.
 */
#include "scripting/host/scriptinteger.h"

#include <climits>
#include <cmath>

std::optional<int> scriptInteger(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double number = value.toDouble();
    // The range test comes first and also refuses NaN.
    if (!(number >= double(INT_MIN) && number <= double(INT_MAX)) || std::trunc(number) != number)
        return std::nullopt;
    // The checks above make this cast exact: 2.0 gives 2, while 2.5 never arrives here.
    return static_cast<int>(number);
}

int scriptInteger(const QJsonValue &value, int fallback)
{
    return scriptInteger(value).value_or(fallback);
}
