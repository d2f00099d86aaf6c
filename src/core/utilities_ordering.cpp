/*
 * Orders cell texts by giving each a key: the class of the key is compared first, and its content
 * only against keys of the same class. valueSortKey does the parsing once, so a sort can keep the
 * keys and call valueSortKeyLessThan without parsing again, while valueLessThan builds two keys
 * for a single comparison. The digit runs that runEnd finds serve both the natural comparison and
 * splitDigitRuns.
 */
#include "core/utilities_ordering.h"

#include "core/utilities_numbers.h"

#include <cmath>

namespace Utilities {

namespace {

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

int compareStrings(QStringView a, QStringView b)
{
    const int c = a.compare(b, Qt::CaseSensitive);
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// from must be below text.size(). The result is at least from + 1, which lets the callers' loops
// end.
qsizetype runEnd(QStringView text, qsizetype from)
{
    const bool digits = isDigit(text.at(from));
    qsizetype i = from + 1;
    while (i < text.size() && isDigit(text.at(i)) == digits)
        ++i;
    return i;
}

// Both texts start with the same kind of run, so their runs pair up kind by kind.
int compareNatural(QStringView a, QStringView b)
{
    qsizetype i = 0;
    qsizetype j = 0;
    while (i < a.size() && j < b.size()) {
        const qsizetype ie = runEnd(a, i);
        const qsizetype je = runEnd(b, j);
        QStringView ra = a.mid(i, ie - i);
        QStringView rb = b.mid(j, je - j);
        i = ie;
        j = je;
        if (ra == rb)
            continue;
        if (!isDigit(ra.front()))
            return compareStrings(ra, rb);
        // Without leading zeros the longer run is the larger number, at any count of digits: 10
        // comes after 9 by length alone. a01 and a1 tie here and, with nothing after them, compare
        // equal.
        while (!ra.isEmpty() && ra.front() == u'0')
            ra = ra.mid(1);
        while (!rb.isEmpty() && rb.front() == u'0')
            rb = rb.mid(1);
        if (ra.size() != rb.size())
            return ra.size() < rb.size() ? -1 : 1;
        if (const int c = compareStrings(ra, rb))
            return c;
    }
    // Fewer runs first.
    if (i < a.size())
        return 1;
    if (j < b.size())
        return -1;
    return 0;
}

int compareOther(const ValueSortKey &a, const ValueSortKey &b)
{
    if (a.leadingSpaces != b.leadingSpaces)
        return a.leadingSpaces < b.leadingSpaces ? -1 : 1;
    // Spaces only: after every text with the same count of spaces.
    if (a.text.isEmpty() || b.text.isEmpty())
        return a.text.isEmpty() == b.text.isEmpty() ? 0 : (a.text.isEmpty() ? 1 : -1);
    // Starts of different kinds would break the pairing that compareNatural relies on, so plain
    // string order decides.
    if (isDigit(a.text.front()) != isDigit(b.text.front()))
        return compareStrings(a.text, b.text);
    return compareNatural(a.text, b.text);
}

int compareKeys(const ValueSortKey &a, const ValueSortKey &b)
{
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    switch (a.kind) {
    case ValueSortKey::LeadingZero:
        return compareStrings(a.text, b.text);
    case ValueSortKey::Number:
        return a.number < b.number ? -1 : (b.number < a.number ? 1 : 0);
    case ValueSortKey::Other:
        return compareOther(a, b);
    case ValueSortKey::Empty:
        break;
    }
    return 0;
}

} // namespace

ValueSortKey valueSortKey(QStringView text)
{
    ValueSortKey key;
    if (text.isEmpty())
        return key;
    qsizetype spaces = 0;
    while (spaces < text.size() && text.at(spaces) == u' ')
        ++spaces;
    // The text "0" alone is the number zero, not a code.
    if (spaces < text.size() && text.at(spaces) == u'0' && text.size() > 1
        && (spaces + 1 == text.size() || text.at(spaces + 1) != u'.')) {
        // Tested before the number parse, so that 007 stays a text. The size test counts the
        // spaces too, so a 0 after a space also lands here, while 0.5 goes on to the parse.
        key.kind = ValueSortKey::LeadingZero;
        key.text = text;
        return key;
    }
    const double number = parseNumberChars(text, false, u'.', u',');
    if (!std::isnan(number)) {
        // Never NaN here, so the two < tests in compareKeys order every pair of numbers.
        key.kind = ValueSortKey::Number;
        key.number = number;
        key.text = text;
        return key;
    }
    key.kind = ValueSortKey::Other;
    key.leadingSpaces = spaces;
    key.text = text.mid(spaces);
    return key;
}

bool valueSortKeyLessThan(const ValueSortKey &a, const ValueSortKey &b, bool descending)
{
    const int c = compareKeys(a, b);
    // Swapping the test instead of negating it keeps equal keys false both ways, as a strict order
    // needs.
    return descending ? c > 0 : c < 0;
}

bool valueLessThan(const QString &a, const QString &b, bool descending)
{
    if (a == b)
        return false;
    return valueSortKeyLessThan(valueSortKey(a), valueSortKey(b), descending);
}

QStringList splitDigitRuns(const QString &text, bool &startsWithDigit)
{
    // Runs alternate in kind, so this flag tells the kind of each: ab12 gives ab and 12 with
    // false.
    startsWithDigit = !text.isEmpty() && isDigit(text.front());
    QStringList runs;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype end = runEnd(text, i);
        runs.append(text.mid(i, end - i));
        i = end;
    }
    return runs;
}

} // namespace Utilities
