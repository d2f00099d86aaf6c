/*
 * Turns the text of one table cell into a SpreadsheetML cell element. appendCellXml tries the text
 * as a date or time, then as a boolean, then as a number, and writes whatever is left as an inline
 * string, so every text ends up in some cell. Each attempt either appends a complete cell and
 * returns, or leaves the output untouched for the next one. Dates go through parseDateTimeCell and
 * serialNumber, numbers through parseNumberCell and numberText, and strings through
 * appendEscapedXml. The only lasting state is constant patterns and dates in function statics.
 */
#include "io/excelexport.h"

#include "core/utilities_dates.h"

#include <QDateTime>
#include <QLocale>
#include <QRegularExpression>

#include <cmath>

namespace ExcelExport {

namespace {

constexpr double MsecsPerDay = 86400000.0;

// XML 1.0 allows tab, LF, CR, U+0020..U+D7FF, U+E000..U+FFFD and paired surrogates.
bool isForbiddenInXml(char16_t unit)
{
    if (unit < 0x20)
        return unit != u'\t' && unit != u'\n' && unit != u'\r';
    return unit == 0xFFFE || unit == 0xFFFF;
}

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A literal _xHHHH_ in the text would be read back as the character it names.
bool startsEscapeSequence(QStringView text, qsizetype at)
{
    // The length test comes first because the reads after it reach at + 6. The caller has already
    // matched the underscore at the starting index.
    if (at + 7 > text.size() || text.at(at + 1) != u'x' || text.at(at + 6) != u'_')
        return false;
    for (qsizetype i = at + 2; i < at + 6; ++i) {
        if (!isHexDigit(text.at(i)))
            return false;
    }
    return true;
}

// Writes the four hex digits from the highest down, zeros included: U+000B becomes _x000B_.
void appendCodeEscape(QString &out, char16_t unit)
{
    static const char hex[] = "0123456789ABCDEF";
    out += QLatin1String("_x");
    for (int shift = 12; shift >= 0; shift -= 4)
        out += QLatin1Char(hex[(unit >> shift) & 0xF]);
    out += u'_';
}

bool hasAnyDigit(QStringView text)
{
    for (QChar c : text) {
        if (c.isDigit())
            return true;
    }
    return false;
}

// Written with [0-9] rather than \d: the engine matches any script's digits for \d, and a
// number of another script is text to a spreadsheet.
const QRegularExpression &dotDecimalPattern()
{
    // Grouping is all or nothing, in threes: 1,234.5 and 1234.5 match, 12,34 does not. A decimal
    // mark needs a digit on both sides, so .5 and 5. remain text.
    static const QRegularExpression pattern(QStringLiteral(
        "^[-+]?(?:(?:[0-9]+)|(?:[0-9]{1,3}(?:,[0-9]{3})+))(?:\\.[0-9]+)?(?:[eE][-+]?[0-9]+)?$"));
    return pattern;
}

const QRegularExpression &commaDecimalPattern()
{
    static const QRegularExpression pattern(QStringLiteral(
        "^[-+]?(?:(?:[0-9]+)|(?:[0-9]{1,3}(?:\\.[0-9]{3})+))(?:,[0-9]+)?(?:[eE][-+]?[0-9]+)?$"));
    return pattern;
}

// Spreadsheets keep 15 significant digits of a number: a longer run of digits (an id, a card or
// an account number) would come back changed, so it stays text.
bool exceedsNumberDigits(QStringView text)
{
    // Digits of the mantissa from the first non-zero one to the last non-zero one.
    qsizetype counted = 0;
    // Position of the last non-zero digit, so trailing zeros cost nothing: 1200 counts as 2. Thus
    // 1234567890123450 has 15 and may be a number, while 1234567890123456 has 16 and stays text.
    qsizetype significant = 0;
    for (const QChar c : text) {
        // Exponent digits only scale the number and take no precision, so counting ends here.
        if (c == u'e' || c == u'E')
            break;
        if (c < u'0' || c > u'9' || (counted == 0 && c == u'0'))
            continue;
        ++counted;
        if (c != u'0')
            significant = counted;
    }
    return significant > 15;
}

// Without xml:space="preserve" a reader may drop white space at the ends of the text or alter line
// breaks and tabs inside it.
bool needsPreservedSpace(QStringView text)
{
    if (text.isEmpty())
        return false;
    if (text.front().isSpace() || text.back().isSpace())
        return true;
    for (QChar c : text) {
        if (c == u'\n' || c == u'\r' || c == u'\t')
            return true;
    }
    return false;
}

void appendInlineStringCell(QString &out, QStringView reference, QStringView text)
{
    out += QLatin1String("<c r=\"");
    out += reference;
    out += QLatin1String("\" t=\"inlineStr\"><is><t");
    if (needsPreservedSpace(text))
        out += QLatin1String(" xml:space=\"preserve\"");
    out += u'>';
    appendEscapedXml(out, text, false);
    out += QLatin1String("</t></is></c>");
}

bool isTrueText(const QString &text)
{
    return text.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0;
}

bool isFalseText(const QString &text)
{
    return text.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0;
}

// The flags decide which half counts. A half that the text did not contain keeps its empty value,
// a null date or -1, rather than a default filled in by the parser.
CellDateTime fromDateTime(const QDateTime &value, bool withDate, bool withTime)
{
    CellDateTime result;
    if (withDate)
        result.date = value.date();
    if (withTime)
        result.msecsOfDay = value.time().msecsSinceStartOfDay();
    return result;
}

} // namespace

void appendEscapedXml(QString &out, QStringView text, bool escapeQuotes)
{
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t unit = text.at(i).unicode();
        switch (unit) {
        case u'&':
            out += QLatin1String("&amp;");
            continue;
        case u'<':
            out += QLatin1String("&lt;");
            continue;
        case u'>':
            out += QLatin1String("&gt;");
            continue;
        case u'"':
            out += escapeQuotes ? QLatin1String("&quot;") : QLatin1String("\"");
            continue;
        case u'\'':
            out += escapeQuotes ? QLatin1String("&apos;") : QLatin1String("'");
            continue;
        case u'_':
            // Only the opening underscore is protected: _x0041_ is written as _x005F_x0041_, which
            // decodes to the original seven characters. The closing underscore gets its own turn
            // in the loop, as it may open another sequence.
            if (startsEscapeSequence(text, i))
                out += QLatin1String("_x005F");
            out += u'_';
            continue;
        default:
            break;
        }
        // A proper surrogate pair is copied whole and the index moves past its second half. A
        // surrogate without its partner is not valid XML and falls to the escape branch.
        if (QChar::isHighSurrogate(unit) && i + 1 < size
            && QChar::isLowSurrogate(text.at(i + 1).unicode())) {
            out += text.at(i);
            out += text.at(++i);
        } else if (QChar::isSurrogate(unit) || isForbiddenInXml(unit)) {
            appendCodeEscape(out, unit);
        } else {
            out += text.at(i);
        }
    }
}

QString escapeXml(QStringView text, bool escapeQuotes)
{
    QString out;
    out.reserve(text.size() + 16);
    appendEscapedXml(out, text, escapeQuotes);
    return out;
}

QString numberText(double value)
{
    // The shortest digits that read back as the same number, plain from 1e-4 up to 1e15 and
    // with an exponent outside that, as spreadsheets write them.
    const double magnitude = std::fabs(value);
    // Zero needs its own test because it lies below the 1e-4 bound and would otherwise take the
    // exponent format.
    const bool plain = magnitude == 0 || (magnitude >= 1e-4 && magnitude < 1e15);
    return QString::number(value, plain ? 'f' : 'g', QLocale::FloatingPointShortest);
}

CellDateTime parseDateTimeCell(const QString &text, DateOrderingType dateOrdering)
{
    const QString trimmed = text.trimmed();
    // A cheap way out before format detection, which would otherwise run on every short or
    // digitless text.
    if (trimmed.size() < 4 || !hasAnyDigit(trimmed))
        return {};
    const QString format = Utilities::detectDateFormat(trimmed, dateOrdering);
    if (!format.isEmpty()) {
        // Both the text and the format get a UTC zone, so the clock time is read as written. In a
        // local zone, a time skipped by a daylight saving change could shift or fail.
        const QDateTime parsed = Utilities::parseDateTimeWithFormat(trimmed + QLatin1String(" UTC"),
                                                                    format + QLatin1String(" t"));
        if (parsed.isValid())
            return fromDateTime(parsed, format.contains(u'y'), format.contains(u'h'));
    }
    // Ten characters can only be a plain ISO date here. If the text is not one, the date is
    // invalid and the result counts as nothing found.
    if (trimmed.size() == 10) {
        CellDateTime result;
        result.date = QDate::fromString(trimmed, QStringLiteral("yyyy-MM-dd"));
        return result;
    }
    // The added Z makes a text without a zone read as UTC. A text that already carries a zone
    // fails with it and is parsed again unchanged; its date and time are then kept as written,
    // without conversion.
    QDateTime parsed = QDateTime::fromString(trimmed + u'Z', Qt::ISODateWithMs);
    if (!parsed.isValid())
        parsed = QDateTime::fromString(trimmed, Qt::ISODateWithMs);
    if (!parsed.isValid())
        return {};
    return fromDateTime(parsed, true, true);
}

// Whole days form the integer part and the time of day the fraction: 06:00 alone gives 0.25. An
// empty value gives 0, the same as midnight without a date, so callers check the fields first.
double serialNumber(const CellDateTime &value)
{
    double days = 0;
    if (value.date.isValid()) {
        // With this epoch 1900-01-01 is 1 and 1900-02-28 is 59. Spreadsheets count a 1900-02-29
        // that never existed as 60, so 1900-03-01, 60 days after the epoch, must become 61.
        static const QDate epoch(1899, 12, 31);
        static const QDate afterLeapBug(1900, 3, 1);
        days = double(epoch.daysTo(value.date));
        if (value.date >= afterLeapBug)
            days += 1;
    }
    if (value.msecsOfDay >= 0)
        days += value.msecsOfDay / MsecsPerDay;
    return days;
}

bool parseNumberCell(const QString &text, NumberFormatType numberFormat, double *value)
{
    const QString trimmed = text.trimmed();
    // Surrounding white space keeps the text a string, since a number cell could not give it back.
    if (trimmed.isEmpty() || trimmed.size() != text.size())
        return false;
    const bool commaDecimal = numberFormat == COMMA_DECIMAL;
    const QRegularExpression &pattern = commaDecimal ? commaDecimalPattern() : dotDecimalPattern();
    if (!pattern.match(trimmed).hasMatch())
        return false;
    const QChar thousands = commaDecimal ? u'.' : u',';
    const QChar decimal = commaDecimal ? u',' : u'.';
    QStringView unsigned_ = trimmed;
    if (unsigned_.front() == u'+' || unsigned_.front() == u'-')
        unsigned_ = unsigned_.mid(1);
    // A leading zero usually belongs to a code: 007 would come back as 7, so it is refused, while
    // 0.5 passes because its integer part is a single digit.
    if (!unsigned_.contains(thousands)) {
        const qsizetype decimalAt = unsigned_.indexOf(decimal);
        const QStringView integerPart = decimalAt < 0 ? unsigned_ : unsigned_.left(decimalAt);
        if (integerPart.size() > 1 && integerPart.front() == u'0')
            return false;
    }
    // The thousands marks must go before the decimal comma becomes a dot. For 1.234,5 this gives
    // 1234.5; the other way round both dots would be removed, leaving 12345.
    QString plain = trimmed;
    plain.remove(thousands);
    if (commaDecimal)
        plain.replace(u',', u'.');
    bool ok = false;
    const double number = plain.toDouble(&ok);
    // A text can match the pattern and still exceed the range of a double, such as 1e999. It is
    // refused and value is left unchanged.
    if (!ok || !std::isfinite(number))
        return false;
    if (value)
        *value = number;
    return true;
}

QString inlineStringCell(const QString &reference, const QString &text)
{
    QString out;
    appendInlineStringCell(out, reference, text);
    return out;
}

void appendCellXml(QString &out, QStringView reference, const QString &text, bool detectDates,
                   NumberFormatType numberFormat, DateOrderingType dateOrdering)
{
    if (detectDates) {
        const CellDateTime found = parseDateTimeCell(text, dateOrdering);
        const bool hasDate = found.date.isValid();
        const bool hasTime = found.msecsOfDay >= 0;
        // Serial numbers start at 1900-01-01: an earlier day has no serial a reader gives back
        // as a date.
        static const QDate firstSerialDay(1900, 1, 1);
        // A time without a date has no day to check. A date before 1900, with or without a time,
        // goes on to the later attempts.
        if ((hasDate || hasTime) && (!hasDate || found.date >= firstSerialDay)) {
            // The s attribute is an index into the cell formats of the styles part: 1 for a date,
            // 2 for a date with time, 3 for a time. The order of the formats there must agree, or
            // serials show in the wrong form.
            const char style = hasDate ? (hasTime ? '2' : '1') : '3';
            out += QLatin1String("<c r=\"");
            out += reference;
            out += QLatin1String("\" s=\"");
            out += QLatin1Char(style);
            out += QLatin1String("\"><v>");
            out += numberText(serialNumber(found));
            out += QLatin1String("</v></c>");
            return;
        }
    }
    const bool isTrue = isTrueText(text);
    if (isTrue || isFalseText(text)) {
        out += QLatin1String("<c r=\"");
        out += reference;
        out += QLatin1String("\" t=\"b\"><v>");
        out += isTrue ? u'1' : u'0';
        out += QLatin1String("</v></c>");
        return;
    }
    double number = 0;
    // The digit check must run on the original text, because the parsed double has already lost
    // the extra digits.
    if (!exceedsNumberDigits(text) && parseNumberCell(text, numberFormat, &number)) {
        out += QLatin1String("<c r=\"");
        out += reference;
        out += QLatin1String("\"><v>");
        out += numberText(number);
        out += QLatin1String("</v></c>");
        return;
    }
    appendInlineStringCell(out, reference, text);
}

QString cellXml(const QString &reference, const QString &text, bool detectDates,
                NumberFormatType numberFormat, DateOrderingType dateOrdering)
{
    QString out;
    appendCellXml(out, reference, text, detectDates, numberFormat, dateOrdering);
    return out;
}

} // namespace ExcelExport
