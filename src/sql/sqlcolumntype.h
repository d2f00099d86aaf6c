#pragma once

#include "core/settingenums.h"

#include <QString>
#include <QtGlobal>

#include <string_view>

// The type a query's copy of a column is declared with. A column whose every non-empty cell is
// a plain number in the table's number format is declared INTEGER or REAL and its cells are
// bound as numbers, so comparisons and sorts are numeric; every other column stays TEXT, so
// "007" and codes keep their text.
class SqlColumnType
{
public:
    enum Type { Text, Integer, Real };

    explicit SqlColumnType(NumberFormatType format)
        : format(format)
    { }

    // Takes one more cell's UTF-8 text into the column's type; an empty cell changes nothing.
    void add(std::string_view text);
    // The column's type once every cell was added: TEXT for a column of empty cells.
    Type type() const;
    bool settledAsText() const { return seen == Seen::Text; }

    static QString declaredName(Type type);

    // A plain number: an optional minus, an integer part without a leading zero but "0" itself
    // (with the format's thousands separator between every group of three, or none), and
    // optionally the format's decimal character and digits. Text when it is none, or when it
    // holds more digits than a bound number keeps exactly.
    static Type readPlainNumber(std::string_view text, NumberFormatType format, qint64 &integer,
                                double &real);

private:
    enum class Seen { Nothing, Integer, Real, Text };

    NumberFormatType format;
    Seen seen = Seen::Nothing;
    // An integer past the digits a double holds exactly makes a REAL column TEXT.
    bool wideInteger = false;
};
