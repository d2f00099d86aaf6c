#pragma once

#include <QString>
#include <QStringView>

enum class SqlFilterValueType : int { Null = 0, Text = 1, Number = 2, Boolean = 3 };

// A literal of a condition, and a value the evaluation computes. Every kind carries its text
// form, so text comparisons need no conversion.
struct SqlFilterValue
{
    SqlFilterValueType type = SqlFilterValueType::Null;
    QString text;
    double number = 0;
    bool flag = false;

    static SqlFilterValue null() { return {}; }
    static SqlFilterValue fromText(const QString &text);
    // The text is the 'g' form with 15 significant digits: 100, 0.1, 1e+20.
    static SqlFilterValue fromNumber(double number);
    static SqlFilterValue fromBoolean(bool flag);

    bool operator==(const SqlFilterValue &other) const = default;
};

// Null, or Text with empty text (an empty cell); text of spaces is not nullish.
inline bool isSqlFilterNull(const SqlFilterValue &value)
{
    return value.type == SqlFilterValueType::Null
        || (value.type == SqlFilterValueType::Text && value.text.isEmpty());
}
// Null is false, a Boolean its flag, a Number true unless 0, a Text true unless empty.
bool isSqlFilterTruthy(const SqlFilterValue &value);
// The number a value compares as, when it has one: a Number or Boolean, or a Text whose
// trimmed text is a whole finite number. "nan" and "inf" cells compare as text, or a
// placeholder NaN would equal every number at once.
bool sqlFilterNumericReading(const SqlFilterValue &value, double &number);
// Negative, 0 or positive: numeric when both sides read as numbers, else case-sensitive
// ordinal text order.
int compareSqlFilterValues(const SqlFilterValue &a, const SqlFilterValue &b);
// Two nullish values are equal, one nullish value equals nothing else, others compare.
bool sqlFilterValuesEqual(const SqlFilterValue &a, const SqlFilterValue &b);
// The number a function reads from a value: its own number, a whole finite number text, or
// the numeric prefix of the text (0 without one). integerOnly reads an integer prefix of a
// text that is not a whole number.
double sqlFilterValueToNumber(const SqlFilterValue &value, bool integerOnly = false);
// The integer prefix clamped to the int32 range and truncated toward zero.
qint64 sqlFilterValueToInt(const SqlFilterValue &value);
// Whether the whole text matches a LIKE pattern: "%" any run, "_" one character, a backslash
// makes the next character literal, letters match ignoring case. Matched directly, so a
// pattern of any length works.
bool sqlLikeMatches(QStringView text, QStringView pattern);
