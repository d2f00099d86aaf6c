/*
 * Builds Python source text from JSON, from the bottom up. The literal writers recurse through
 * arrays and objects, pythonCall joins argument texts that are already Python source, and the
 * range writers put their calls together with it. A range that cannot be written comes back empty,
 * and that emptiness travels upwards: one such range empties the whole list text, and
 * addMacroRangesKeyword turns it into false. The functions keep no state between calls, so the
 * same JSON gives the same text.
 */
#include "scripting/macrorecorder/macrowriters.h"

#include <algorithm>
#include <cmath>

namespace {

const QString rangeCallee = QStringLiteral("zb.Range");

// The fallback also covers a value of the wrong kind: the text "3" and the number 2.5 both give
// it, since toInt converts neither.
int intOf(const QJsonObject &object, const QString &key, int fallback)
{
    return object.value(key).toInt(fallback);
}

QString rangeCall(const QStringList &arguments)
{
    return pythonCall(rangeCallee, arguments);
}

QString rangeCall(int row, int col)
{
    return rangeCall({ QString::number(row), QString::number(col) });
}

QString rangeCall(int row, int col, int rowStop, int colStop)
{
    return rangeCall({ QString::number(row), QString::number(col), QString::number(rowStop),
                       QString::number(colStop) });
}

// A single range stands bare, several become zb.RangeList([a, b]). An empty list would give
// zb.RangeList([]), which is why macroRangeListText returns before calling this with no texts.
QString rangeListOf(const QStringList &texts)
{
    if (texts.size() == 1)
        return texts.first();
    return pythonCall(QStringLiteral("zb.RangeList"),
                      { QStringLiteral("[%1]").arg(texts.join(QStringLiteral(", "))) });
}

// One call for each line, both ends included: 2 to 4 gives three texts. When last lies before
// first the result is empty, which macroRangeListText takes as a range that cannot be written.
QStringList wholeLines(int first, int last, const QString &typeText)
{
    QStringList texts;
    // The 64-bit counter lets the loop end when last is the largest int; an int counter would
    // overflow on the step past it.
    for (qint64 at = first; at <= last; ++at)
        texts << rangeCall({ QString::number(at), typeText });
    return texts;
}

} // namespace

// Double quotes and non-ASCII characters pass unchanged, as the literal is delimited by single
// quotes: it's becomes 'it\'s'. Characters beyond 16 bits are copied as their two halves in order,
// so they stay whole.
QString pythonStringLiteral(const QString &text)
{
    QString literal;
    literal.reserve(text.size() + 2);
    literal += QLatin1Char('\'');
    for (const QChar ch : text) {
        const char16_t code = ch.unicode();
        switch (code) {
        case u'\\':
            literal += QLatin1String("\\\\");
            break;
        case u'\'':
            literal += QLatin1String("\\'");
            break;
        case u'\n':
            literal += QLatin1String("\\n");
            break;
        case u'\r':
            literal += QLatin1String("\\r");
            break;
        case u'\t':
            literal += QLatin1String("\\t");
            break;
        default:
            // Python wants exactly two hex digits after \x, hence the zero-padded width: code 1
            // gives \x01 and code 127 gives \x7f.
            if (code < 32 || code == 127)
                literal += QStringLiteral("\\x%1").arg(int(code), 2, 16, QLatin1Char('0'));
            else
                literal += ch;
        }
    }
    literal += QLatin1Char('\'');
    return literal;
}

QString pythonLiteral(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Bool:
        return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QJsonValue::Double: {
        const double number = value.toDouble();
        // Casting a double outside the 64-bit range is undefined, so such values (and the
        // non-finite ones) are written in the general form directly.
        constexpr double twoTo63 = 9223372036854775808.0;
        if (std::isfinite(number) && std::fabs(number) < twoTo63) {
            const qint64 whole = qint64(number);
            // JSON has one number type, so a whole value is written as an integer: 3.0 gives 3.
            // For 2.5 the cast gives 2, the comparison fails and the general form below writes
            // 2.5.
            if (double(whole) == number)
                return QString::number(whole);
        }
        // Fifteen significant digits keep 0.1 as 0.1; seventeen would show its binary rounding.
        return QString::number(number, 'g', 15);
    }
    case QJsonValue::String:
        return pythonStringLiteral(value.toString());
    case QJsonValue::Array:
        return pythonListLiteral(value.toArray());
    case QJsonValue::Object:
        return pythonDictLiteral(value.toObject());
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        break;
    }
    // Null and undefined share this ending, so a missing value inside a list or dict still leaves
    // well-formed Python.
    return QStringLiteral("None");
}

QString pythonListLiteral(const QJsonArray &array)
{
    QStringList items;
    items.reserve(array.size());
    for (const QJsonValue &element : array)
        items << pythonLiteral(element);
    return QStringLiteral("[%1]").arg(items.join(QStringLiteral(", ")));
}

QString pythonDictLiteral(const QJsonObject &object)
{
    QStringList keys = object.keys();
    // Sorted keys make the text independent of the order keys() returns, so equal objects give
    // equal lines.
    std::sort(keys.begin(), keys.end());
    QStringList pairs;
    pairs.reserve(keys.size());
    for (const QString &key : std::as_const(keys))
        pairs << pythonStringLiteral(key) + QLatin1String(": ") + pythonLiteral(object.value(key));
    return QStringLiteral("{%1}").arg(pairs.join(QStringLiteral(", ")));
}

// Arguments are inserted as they stand. A caller passing plain text has to run it through
// pythonStringLiteral first, or it would end up in the macro as code.
QString pythonCall(const QString &callee, const QStringList &positional,
                   const MacroKeywordList &keywords)
{
    QStringList arguments = positional;
    for (const auto &[name, text] : keywords)
        arguments << QStringLiteral("%1=%2").arg(name, text);
    return QStringLiteral("%1(%2)").arg(callee, arguments.join(QStringLiteral(", ")));
}

// A key holding null counts as defined. In a range object such a stop then reads as the start
// position, because intOf falls back to it.
bool hasDefinedKey(const QJsonObject &object, const QString &key)
{
    return object.contains(key) && !object.value(key).isUndefined();
}

// Gives the zb.Range calls for one range object, or an empty list when no call describes it. Only
// whole rows and whole columns can give more than one call.
QStringList macroRangesForRangeObject(const QJsonObject &range)
{
    const QJsonValue typeValue = range.value(QLatin1String("type"));
    // A range without a type, or with one that is not text, is read as a cell.
    const QString type = typeValue.isString() ? typeValue.toString() : QStringLiteral("cell");
    const int row = intOf(range, QStringLiteral("row"), 0);
    const int col = intOf(range, QStringLiteral("col"), 0);
    const bool hasRowStop = hasDefinedKey(range, QStringLiteral("row_stop"));
    const bool hasColStop = hasDefinedKey(range, QStringLiteral("col_stop"));
    // A missing stop equals the start, so a row range with just row 3 covers rows 3 to 3. The has
    // flags are kept beside the numbers because a stop that was given can mean something else than
    // a missing one.
    const int rowStop = intOf(range, QStringLiteral("row_stop"), row);
    const int colStop = intOf(range, QStringLiteral("col_stop"), col);

    if (type == QLatin1String("cell")) {
        // A cell whose stop lies elsewhere contradicts its type and is refused rather than
        // narrowed to its first cell.
        if ((!hasRowStop || rowStop == row) && (!hasColStop || colStop == col))
            return { rangeCall(row, col) };
        return {};
    }
    if (type == QLatin1String("row")) {
        // Whole rows need column 0 and no col_stop. Row 2 with row_stop 4 gives zb.Range(2,
        // zb.RangeType.ROW) and the same for 3 and 4.
        if (col == 0 && !hasColStop)
            return wholeLines(row, rowStop, QStringLiteral("zb.RangeType.ROW"));
        // Part of one row: row 3, col 1, col_stop 4 gives zb.Range(3, 1, 3, 4). If both ends meet,
        // the short two-number form is used.
        const int end = hasColStop ? colStop : col;
        return { col == end ? rangeCall(row, col) : rangeCall(row, col, row, end) };
    }
    if (type == QLatin1String("column")) {
        if (row == 0 && !hasRowStop)
            return wholeLines(col, colStop, QStringLiteral("zb.RangeType.COLUMN"));
        // The same as for rows with the axes swapped: col 2, row 1, row_stop 5 gives zb.Range(1,
        // 2, 5, 2).
        const int end = hasRowStop ? rowStop : row;
        return { row == end ? rangeCall(row, col) : rangeCall(row, col, end, col) };
    }
    if (type == QLatin1String("block")) {
        // Has to come before the four-number form: a block at 0, 0 with both stops 0 would
        // otherwise be written as zb.Range(0, 0, 0, 0).
        if (row == 0 && col == 0 && (!hasRowStop || rowStop == 0) && (!hasColStop || colStop == 0))
            return { rangeCall({ QStringLiteral("zb.RangeType.BLOCK") }) };
        if (hasRowStop && hasColStop)
            return { rangeCall(row, col, rowStop, colStop) };
    }
    // Reached by an unknown type, and by a block that lacks one of its stops and is not the case
    // at 0, 0.
    return {};
}

// All or nothing: one element that cannot be written empties the whole text, so a macro line
// cannot silently cover fewer ranges than the record.
QString macroRangeListText(const QJsonArray &ranges)
{
    QStringList texts;
    for (const QJsonValue &element : ranges) {
        if (!element.isObject())
            return {};
        const QStringList own = macroRangesForRangeObject(element.toObject());
        if (own.isEmpty())
            return {};
        texts << own;
    }
    if (texts.isEmpty())
        return {};
    return rangeListOf(texts);
}

QString macroRangesOfOperation(const QJsonObject &record)
{
    // A missing "ranges" and one that is not an array both read as an empty array here, so both
    // give the empty text.
    return macroRangeListText(record.value(QLatin1String("ranges")).toArray());
}

QString macroIndexRangeText(const QJsonArray &indexes, bool rows)
{
    const QString typeText
        = rows ? QStringLiteral("zb.RangeType.ROW") : QStringLiteral("zb.RangeType.COLUMN");
    QStringList texts;
    texts.reserve(indexes.size());
    for (const QJsonValue &element : indexes) {
        // One index that is not a number empties the whole result. Numbers go through
        // pythonLiteral, so 5.0 is written as 5.
        if (!element.isDouble())
            return {};
        texts << rangeCall({ pythonLiteral(element), typeText });
    }
    return rangeListOf(texts);
}

// Dropping a blank text keeps an unwritable value from leaving "name=" in the call, which Python
// could not parse.
void addMacroKeyword(MacroKeywordList &keywords, const QString &name, const QString &text)
{
    if (!name.trimmed().isEmpty() && !text.trimmed().isEmpty())
        keywords.append({ name, text });
}

void addMacroBoolKeyword(MacroKeywordList &keywords, const QJsonObject &record, const QString &key,
                         bool defaultValue)
{
    if (!hasDefinedKey(record, key))
        return;
    // A value of the wrong type reads as the default and is therefore left out, just like a value
    // equal to the default.
    const bool value = record.value(key).toBool(defaultValue);
    if (value != defaultValue)
        addMacroKeyword(keywords, key, value ? QStringLiteral("True") : QStringLiteral("False"));
}

void addMacroIntKeyword(MacroKeywordList &keywords, const QJsonObject &record, const QString &key,
                        int defaultValue)
{
    if (!hasDefinedKey(record, key))
        return;
    const int value = record.value(key).toInt(defaultValue);
    if (value != defaultValue)
        addMacroKeyword(keywords, key, QString::number(value));
}

bool addMacroRangesKeyword(MacroKeywordList &keywords, const QJsonObject &record)
{
    const QString ranges = macroRangesOfOperation(record);
    if (!ranges.isEmpty()) {
        addMacroKeyword(keywords, QStringLiteral("ranges"), ranges);
        return true;
    }
    // An empty text has two causes. With no ranges in the record the operation can be written
    // without the keyword, so the answer is true; with ranges present it is false.
    return !hasNonEmptyRanges(record);
}

bool hasNonEmptyRanges(const QJsonObject &record)
{
    const QJsonValue ranges = record.value(QLatin1String("ranges"));
    return ranges.isArray() && !ranges.toArray().isEmpty();
}
