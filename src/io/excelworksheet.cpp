/*
 * Reads a worksheet's XML as a stream and fills the sheet's rows with text. parseWorksheet gathers
 * the parts of a cell between its start and end tag, lets cellText choose the text, then pads the
 * rows up to that position and stores it. Numbers with a date, time or duration style go on to
 * serialValueText, which works out the calendar day and clock time. Padding and text are charged
 * to a budget that can be shared between calls, so one limit can cover several worksheets.
 */
#include "io/excelimport.h"

#include <QCoreApplication>
#include <QDate>
#include <QTime>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>

namespace ExcelImport {

namespace {

constexpr qint64 msPerDay = 86'400'000;

// Gives the free functions here a tr() whose texts belong to the ExcelImport context.
struct WorksheetText
{
    Q_DECLARE_TR_FUNCTIONS(ExcelImport)
};

// 2.5 gives 3, but -2.5 would give -2; both callers pass values that are not negative.
qint64 roundHalfUp(double value)
{
    return qint64(std::floor(value + 0.5));
}

// A run of decimal digits read without the sign and spaces toInt would also take; -1 when
// the text is not one, and a value past every sheet limit when it has too many digits.
qint64 digitsValue(QStringView text)
{
    if (text.isEmpty())
        return -1;
    qint64 value = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9')
            return -1;
        // The cap keeps the value at 2^40 or below, so the next multiplication by ten cannot
        // overflow however many digits follow.
        value = std::min<qint64>(value * 10 + (c.unicode() - u'0'), qint64(1) << 40);
    }
    return value;
}

// Unusable lets the caller go on with its counted position, Outside makes it give up. The row and
// column are written for Inside only.
enum class Reference { Unusable, Inside, Outside };

// Reads an A1 reference: letters before digits, upper-cased, A to Z only. Only a reference
// that parses can lie outside the sheet.
Reference readReference(QStringView text, int *row, int *column)
{
    // Letters count in base 26 without a zero: in "AB12", A is 1 and AB is 1 * 26 + 2 = 28. With
    // the digits this gives row 11 and column 27, both counted from zero.
    qint64 letters = 0;
    qsizetype i = 0;
    for (; i < text.size() && text[i].isLetter(); ++i) {
        const QChar upper = text[i].toUpper();
        if (upper < u'A' || upper > u'Z')
            return Reference::Unusable;
        // Past the last column the count only needs to stay past it, not to grow further.
        letters = std::min<qint64>(letters * 26 + (upper.unicode() - u'A' + 1),
                                   qint64(ReadLimits::maxColumns) + 1);
    }
    // Both halves are required, so "12" and "AB" are unusable.
    if (letters <= 0 || i >= text.size())
        return Reference::Unusable;
    const qint64 number = digitsValue(text.sliced(i));
    if (number <= 0)
        return Reference::Unusable;
    if (number > ReadLimits::maxRows || letters > ReadLimits::maxColumns)
        return Reference::Outside;
    *row = int(number - 1);
    *column = int(letters - 1);
    return Reference::Inside;
}

// The reverse of readReference for a column counted from zero: 27 becomes n = 28, which yields B,
// then n = 1, which yields A, together "AB".
QString columnLetters(int column)
{
    QString letters;
    for (int n = column + 1; n > 0; n = (n - 1) / 26)
        letters.prepend(QChar(u'A' + (n - 1) % 26));
    return letters;
}

// What is known of a cell while its element is being read. A row or column of -1 means no position
// yet, a style index of -1 no usable style.
struct CellState
{
    QString type;
    QString value;
    QString inlineText;
    int styleIndex = -1;
    int row = -1;
    int column = -1;
};

} // namespace

// Estimates the memory of one text. Where a QString takes 24 bytes, 5 characters count as 24 + 32
// + 10 = 66 and an empty text as 24.
qint64 textBytes(qsizetype characters)
{
    // A string's own record, and for a non-empty one its heap block: a header and the UTF-16
    // characters.
    constexpr qint64 blockHeader = 32;
    return qint64(sizeof(QString)) + (characters > 0 ? blockHeader + 2 * qint64(characters) : 0);
}

// Replaces the sheet's rows. On failure the rows read so far stay in the sheet, so a caller must
// not take them for a complete result. A cancel through progress returns false without setting
// error.
bool parseWorksheet(const QByteArray &bytes, Sheet *sheet, const QStringList &sharedStrings,
                    const QList<TemporalKind> &styleKinds, bool date1904, QString *error,
                    CellBudget *budget, const ReadProgress &progress)
{
    sheet->rows.clear();
    // Without a budget from the caller the default limits apply to this worksheet alone.
    CellBudget ownBudget;
    if (!budget)
        budget = &ownBudget;
    const auto fail = [&](const QString &text) {
        if (error)
            *error = text;
        return false;
    };
    const auto outside = [&](const QString &reference) {
        return fail(
            WorksheetText::tr("Worksheet '%1' refers to a cell outside the sheet limits (%2).")
                .arg(sheet->name, reference));
    };

    QXmlStreamReader reader(bytes);
    reader.setNamespaceProcessing(true);
    int rowIndex = -1;
    int nextColumn = 0;
    bool inCell = false;
    CellState cell;
    const double total = std::max<double>(double(bytes.size()), 1.0);
    // Counted in tokens, so that the check itself costs nothing next to the parse.
    constexpr int tokensPerCheck = 4096;
    int untilCheck = tokensPerCheck;
    while (!reader.atEnd()) {
        if (progress && --untilCheck == 0) {
            untilCheck = tokensPerCheck;
            // Characters are measured against bytes, so the fraction is an estimate and is capped
            // at 1.
            if (!progress(float(std::min(double(reader.characterOffset()) / total, 1.0))))
                return false;
        }
        const QXmlStreamReader::TokenType token = reader.readNext();
        if (token == QXmlStreamReader::StartElement) {
            const QStringView name = reader.name();
            if (name == u"row") {
                const QString r = reader.attributes().value(QLatin1String("r")).toString();
                bool ok = false;
                const qint64 number = r.toLongLong(&ok);
                if (ok && number > ReadLimits::maxRows)
                    return outside(r);
                // Row numbers start at 1 in the XML. A row without a usable number follows the one
                // before: after r="5" it gets index 5, the sixth row, and at the very start index
                // 0.
                if (ok && number > 0)
                    rowIndex = int(number - 1);
                else if (rowIndex < ReadLimits::maxRows)
                    ++rowIndex;
                nextColumn = 0;
            } else if (name == u"c") {
                const QXmlStreamAttributes attributes = reader.attributes();
                inCell = true;
                cell = CellState();
                cell.type = attributes.value(QLatin1String("t")).toString();
                bool ok = false;
                cell.styleIndex = attributes.value(QLatin1String("s")).toInt(&ok);
                if (!ok)
                    cell.styleIndex = -1;
                // The counted position is the default. A reference that parses replaces both
                // parts, and an unusable one leaves them alone.
                cell.row = rowIndex;
                cell.column = nextColumn;
                const QString reference = attributes.value(QLatin1String("r")).toString();
                if (!reference.isEmpty()
                    && readReference(reference, &cell.row, &cell.column) == Reference::Outside)
                    return outside(reference);
                // A cell without a reference goes to the right of the one before, so after "C1"
                // comes column 3, which is D.
                nextColumn = cell.column < ReadLimits::maxColumns ? cell.column + 1
                                                                  : ReadLimits::maxColumns;
            } else if (inCell && name == u"v") {
                cell.value = reader.readElementText();
            } else if (inCell && name == u"t" && cell.type == u"inlineStr") {
                // Appended, since a formatted inline text is split into several runs, each with
                // its own t element.
                cell.inlineText += reader.readElementText();
            }
        } else if (token == QXmlStreamReader::EndElement && reader.name() == u"c") {
            // Chosen at the end tag, when type, style and value are all known.
            const QString text = cellText(cell.type, cell.value, cell.inlineText, cell.styleIndex,
                                          sharedStrings, styleKinds, date1904);
            // A cell without text adds no padding and costs no budget.
            if (!text.isEmpty() && cell.row >= 0 && cell.column >= 0) {
                // Counters can walk past the sheet where references cannot.
                if (cell.row >= ReadLimits::maxRows || cell.column >= ReadLimits::maxColumns)
                    return outside(columnLetters(cell.column)
                                   + QString::number(qint64(cell.row) + 1));
                QList<QStringList> &rows = sheet->rows;
                const qint64 have = cell.row < rows.size() ? rows[cell.row].size() : 0;
                // Padding rows and cells cost about as much as cells, and a workbook may list
                // one far cell's sheet many times, so both count; checked before allocating.
                const qint64 added = std::max<qint64>(cell.column + 1 - have, 0)
                    + std::max<qint64>(qint64(cell.row) + 1 - rows.size(), 0);
                // A shared string's characters are the table's, already charged; every other
                // text holds its own.
                const qint64 addedBytes = added * textBytes(0)
                    + (cell.type == u"s" ? 0 : textBytes(text.size()) - textBytes(0));
                // Checked before subtracting, so a cell that exactly uses up the budget still fits
                // and the remainders do not go below zero here.
                if (added > budget->remaining || addedBytes > budget->remainingBytes)
                    return fail(WorksheetText::tr("Workbook '%1' has too many cells to import.")
                                    .arg(budget->workbookName.isEmpty() ? sheet->name
                                                                        : budget->workbookName));
                budget->remaining -= added;
                budget->remainingBytes -= addedBytes;
                while (rows.size() <= cell.row)
                    rows.append(QStringList());
                QStringList &row = rows[cell.row];
                while (row.size() <= cell.column)
                    row.append(QString());
                // If the same position appears twice, the later text wins.
                row[cell.column] = text;
            }
            inCell = false;
            cell = CellState();
        }
    }
    // The loop also ends when the reader meets an error, such as a document cut short, so reaching
    // the end alone does not mean success.
    if (reader.hasError())
        return fail(WorksheetText::tr("Failed to parse worksheet '%1': %2")
                        .arg(sheet->name, reader.errorString()));
    return true;
}

// Chooses the text by the cell's type. A shared string index that is not a number or lies outside
// the table gives an empty text, which parseWorksheet then skips.
QString cellText(const QString &type, const QString &value, const QString &inlineText,
                 int styleIndex, const QStringList &sharedStrings,
                 const QList<TemporalKind> &styleKinds, bool date1904)
{
    if (type == u"s") {
        bool ok = false;
        const int index = value.toInt(&ok);
        return ok && index >= 0 && index < sharedStrings.size() ? sharedStrings[index] : QString();
    }
    if (type == u"inlineStr")
        return decodeEscapedText(inlineText);
    if (type == u"b")
        return value == u"1" ? QStringLiteral("TRUE") : QStringLiteral("FALSE");
    if (type == u"str" || type == u"e" || type == u"d")
        return value;
    // The style matters only for cells whose type was not handled above. If the number cannot be
    // converted, the stored text is returned as it stands, without a detour through double that
    // could change its digits.
    if (styleIndex >= 0 && styleIndex < styleKinds.size() && styleKinds[styleIndex] != None
        && !value.isEmpty()) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        bool converted = false;
        if (ok) {
            const QString text
                = serialValueText(number, styleKinds[styleIndex], date1904, &converted);
            if (converted)
                return text;
        }
    }
    return value;
}

// Reads a number as days, with the time of day as its fraction. When converted stays false the
// returned text is empty and means nothing, so callers must check the flag and not the text.
QString serialValueText(double number, TemporalKind kind, bool date1904, bool *converted)
{
    *converted = false;
    if (!std::isfinite(number))
        return QString();
    if (kind == Duration) {
        *converted = true;
        return durationText(number);
    }
    // Past 2^31 days the count no longer fits; the stored number is the honest answer.
    if (number < 0 || number >= 2147483648.0)
        return QString();
    // 1.75 splits into day 1 and 64800000 ms; as a DateTime in the 1900 system it becomes
    // "1900-01-01T18:00:00".
    qint64 days = qint64(number);
    qint64 ms = roundHalfUp((number - double(days)) * double(msPerDay));
    // Rounding can fill up the day: a fraction of 0.999999999999 gives 86400000 ms, which has to
    // become midnight of the next day.
    if (ms >= msPerDay) {
        ms -= msPerDay;
        ++days;
    }
    // A time drops the whole days, so 1.75 reads "18:00:00".
    if (kind == Time) {
        *converted = true;
        return timeOfDayText(ms);
    }
    QString date;
    if (date1904) {
        const QDate day = QDate(1904, 1, 1).addDays(days);
        if (!day.isValid())
            return QString();
        date = day.toString(QStringLiteral("yyyy-MM-dd"));
    } else if (days == 60) {
        // The 1900 date system counts a 29 February 1900 that the calendar never had. QDate cannot
        // represent it, so it is written as text.
        date = QStringLiteral("1900-02-29");
    } else {
        // Days after that extra one are shifted back by one: 59 is 1900-02-28 and 61 is
        // 1900-03-01.
        const QDate day = QDate(1899, 12, 31).addDays(days > 60 ? days - 1 : days);
        if (!day.isValid())
            return QString();
        date = day.toString(QStringLiteral("yyyy-MM-dd"));
    }
    if (kind == Date) {
        *converted = true;
        return date;
    }
    if (kind == DateTime) {
        *converted = true;
        return date + u'T' + timeOfDayText(ms);
    }
    return QString();
}

// Hours run on past 24: 1.5 days give "36:00:00" and -0.25 gives "-6:00:00". The sign is set apart
// first, so the divisions work on a positive total.
QString durationText(double days)
{
    const qint64 total = roundHalfUp(std::fabs(days) * double(msPerDay));
    const qint64 hours = total / 3'600'000;
    const qint64 minutes = (total % 3'600'000) / 60'000;
    const qint64 seconds = (total % 60'000) / 1'000;
    const qint64 milliseconds = total % 1'000;
    QString text = days < 0 ? QStringLiteral("-") : QString();
    text += QStringLiteral("%1:%2:%3")
                .arg(hours)
                .arg(minutes, 2, 10, QLatin1Char('0'))
                .arg(seconds, 2, 10, QLatin1Char('0'));
    // Milliseconds appear only when there are some, padded to three digits: 50 ms are written
    // ".050".
    if (milliseconds != 0)
        text += QStringLiteral(".%1").arg(milliseconds, 3, 10, QLatin1Char('0'));
    return text;
}

QString timeOfDayText(qint64 milliseconds)
{
    // Wraps any count into one day, as QTime needs: -1 becomes 86399999, or "23:59:59.999".
    qint64 ms = milliseconds % msPerDay;
    if (ms < 0)
        ms += msPerDay;
    const QTime time = QTime::fromMSecsSinceStartOfDay(int(ms));
    return time.toString(ms % 1000 ? QStringLiteral("HH:mm:ss.zzz") : QStringLiteral("HH:mm:ss"));
}

// Replaces escapes of the form _xHHHH_ by the character with that hexadecimal code, so "_x0041_"
// becomes "A". Anything that only resembles an escape is kept as written.
QString decodeEscapedText(const QString &text)
{
    // The code of an escape starting at position at, or -1 when none starts there.
    const auto escapedCode = [&text](qsizetype at) -> int {
        // An escape is seven characters long. The length is tested first, so the reads that follow
        // stay inside the text.
        if (at + 7 > text.size() || text.at(at + 6) != u'_')
            return -1;
        int code = 0;
        for (qsizetype i = at + 2; i < at + 6; ++i) {
            const char16_t c = text.at(i).unicode();
            const int value = c >= u'0' && c <= u'9' ? c - u'0'
                : c >= u'a' && c <= u'f'             ? c - u'a' + 10
                : c >= u'A' && c <= u'F'             ? c - u'A' + 10
                                                     : -1;
            if (value < 0)
                return -1;
            // Four hexadecimal digits reach FFFF at most, which fits the char16_t it is cast to.
            code = code * 16 + value;
        }
        return code;
    };
    qsizetype at = text.indexOf(QLatin1String("_x"));
    if (at < 0)
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    while (at >= 0) {
        const int code = escapedCode(at);
        if (code < 0) {
            // The copied mark stays where it is, so this text goes out with the next plain
            // stretch.
            at = text.indexOf(QLatin1String("_x"), at + 1);
            continue;
        }
        out += QStringView(text).mid(copied, at - copied);
        out += QChar(char16_t(code));
        // The search goes on after the whole escape, so a decoded underscore cannot start another:
        // "_x005F_x000D_" becomes the literal text "_x000D_".
        copied = at + 7;
        at = text.indexOf(QLatin1String("_x"), copied);
    }
    out += QStringView(text).mid(copied);
    return out;
}

} // namespace ExcelImport
