#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The one order of cell texts used wherever the editor sorts them. It is a strict weak order,
// so it is safe for std::sort: each text falls into one class and the classes come in this
// order, each ordered by its own rule:
//   1. leading-zero texts (codes such as 007 or 0x1F, but not the number 0 itself), string order;
//   2. numbers (dot decimal, ',' thousands, no currency), by value;
//   3. other texts: fewer leading spaces first, then natural order with digit runs by value;
//   4. empty texts.
// Descending reverses the whole order. String order is QString's, case-sensitive.
namespace Utilities {

// A cell's place in the order, computed once per cell. It views the text it was made from,
// which must outlive it.
struct ValueSortKey
{
    enum Kind : quint8 { LeadingZero = 0, Number = 1, Other = 2, Empty = 3 };

    QStringView text; // Other: without its leading spaces; otherwise the whole text
    double number = 0;
    qsizetype leadingSpaces = 0;
    Kind kind = Empty;
};

ValueSortKey valueSortKey(QStringView text);
bool valueSortKeyLessThan(const ValueSortKey &a, const ValueSortKey &b, bool descending = false);

// True when a comes before b.
bool valueLessThan(const QString &a, const QString &b, bool descending);

// The maximal runs of '0'–'9' and of other characters, in order.
QStringList splitDigitRuns(const QString &text, bool &startsWithDigit);

} // namespace Utilities
