#pragma once

#include <QString>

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
