/*
 * Decides whether a column can be declared as a number by reading its cells one at a time. Each
 * cell passed to add goes through readPlainNumber, and its result moves the column from nothing
 * seen to integer, real or text. Text is final, so later cells are skipped and the caller can stop
 * early through settledAsText. The outcome does not depend on the order of the cells.
 */
#include "sql/sqlcolumntype.h"

#include "core/utilities_numbers.h"

#include <charconv>
#include <string>

namespace {

// The digits a double keeps exactly, for integers and decimals alike.
constexpr int exactDigits = 15;
constexpr std::size_t longestPlainNumber = 64;

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

SqlColumnType::Type SqlColumnType::readPlainNumber(std::string_view text, NumberFormatType format,
                                                   qint64 &integer, double &real)
{
    if (text.empty() || text.size() > longestPlainNumber)
        return Text;
    const char decimal = format == COMMA_DECIMAL ? ',' : '.';
    const char thousands = format == COMMA_DECIMAL ? '.' : ',';
    // The number in the form from_chars reads: a minus, digits, a point, digits.
    char plain[longestPlainNumber + 1];
    // length never passes the text's own: separators are dropped and the decimal character is
    // replaced one for one, so the buffer cannot overflow.
    std::size_t length = 0;
    std::size_t i = 0;
    if (text[0] == '-')
        plain[length++] = text[i++];
    const std::size_t integerStart = i;
    int groupDigits = 0;
    bool grouped = false;
    for (; i < text.size() && text[i] != decimal; ++i) {
        const char c = text[i];
        if (c == thousands) {
            // Groups of three after a first group of one to three digits.
            if (groupDigits == 0 || groupDigits > 3 || (grouped && groupDigits != 3))
                return Text;
            grouped = true;
            groupDigits = 0;
            continue;
        }
        if (!isDigit(c))
            return Text;
        plain[length++] = c;
        ++groupDigits;
    }
    const std::size_t integerDigits = length - (text[0] == '-' ? 1 : 0);
    // The last group has no separator after it and is checked here: "12,34" ends with two digits
    // and is text. This test also rejects a lone "-" before the next one reads the character after
    // the minus.
    if (integerDigits == 0 || (grouped && groupDigits != 3))
        return Text;
    // "0" and "0.5" pass; "007" and "0,123" stay text.
    if (text[integerStart] == '0' && (integerDigits > 1 || grouped))
        return Text;
    if (i == text.size()) {
        const auto [end, error] = std::from_chars(plain, plain + length, integer);
        // A value outside the 64-bit range, such as 9223372036854775808, reports an error and is
        // text.
        return error == std::errc() && end == plain + length ? Integer : Text;
    }
    plain[length++] = '.';
    const std::size_t fractionStart = ++i;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return Text;
        plain[length++] = text[i];
    }
    // "5." has a decimal character but no digits after it.
    if (i == fractionStart)
        return Text;
    // Significant digits: leading zeros, of "0.000…" too, hold none.
    int significant = 0;
    bool started = false;
    for (std::size_t k = 0; k < length; ++k) {
        if (!isDigit(plain[k]) || (!started && plain[k] == '0'))
            continue;
        started = true;
        ++significant;
    }
    // "0.00123" counts 3 digits and "1.50" also 3, since zeros after the first non-zero digit
    // count. More than 15 would change when stored as a double.
    if (significant > exactDigits)
        return Text;
    return Utilities::parsePlainDecimal(std::string_view(plain, length), real) ? Real : Text;
}

void SqlColumnType::add(std::string_view text)
{
    if (text.empty() || seen == Seen::Text)
        return;
    qint64 integer = 0;
    double real = 0;
    switch (readPlainNumber(text, format, integer, real)) {
    case Text:
        seen = Seen::Text;
        return;
    case Integer:
        // Up to 2^53, 9007199254740992, a double holds every integer exactly. A larger one is
        // still fine in a pure integer column, so it is just remembered here.
        if (integer > (qint64(1) << 53) || integer < -(qint64(1) << 53))
            wideInteger = true;
        // An integer in a column already real leaves it real.
        if (seen == Seen::Nothing)
            seen = Seen::Integer;
        break;
    case Real:
        seen = Seen::Real;
        break;
    }
    // Checked after each cell, so 9007199254740993 and 0.5 give text whichever comes first.
    if (seen == Seen::Real && wideInteger)
        seen = Seen::Text;
}

SqlColumnType::Type SqlColumnType::type() const
{
    switch (seen) {
    case Seen::Integer:
        return Integer;
    case Seen::Real:
        return Real;
    case Seen::Nothing:
    case Seen::Text:
        break;
    }
    return Text;
}

QString SqlColumnType::declaredName(Type type)
{
    switch (type) {
    case Integer:
        return QStringLiteral("INTEGER");
    case Real:
        return QStringLiteral("REAL");
    case Text:
        break;
    }
    return QStringLiteral("TEXT");
}
