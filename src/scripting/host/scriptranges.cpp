/*
 * Reads visible-index ranges from script records and decides which range carries the main cell.
 * For a list, readScriptRanges sends every object through readScriptRange and then calls
 * setScriptMainCell once. readSetValuesRange is a separate, stricter reader: it refuses unknown
 * type words and missing starts, where readScriptRange uses a cell and index 0.
 */
#include "scripting/host/scriptranges.h"

#include "scripting/host/scriptinteger.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QJsonArray>

namespace {

// Unknown words, blanks and values that are no string all read as a cell, so a misspelt type is
// not reported.
RangeType scriptRangeType(const QJsonValue &value)
{
    const QString word = value.toString().trimmed().toLower();
    if (word == QLatin1String("row"))
        return RangeType::Row;
    if (word == QLatin1String("column") || word == QLatin1String("col"))
        return RangeType::Column;
    if (word == QLatin1String("block") || word == QLatin1String("table"))
        return RangeType::Block;
    return RangeType::Cell;
}

// A stop key that is present but holds no integer stops at the start as a missing one does.
int scriptStop(const QJsonObject &object, const QString &key, int start)
{
    return object.contains(key) ? scriptInteger(object.value(key), start) : start;
}

// Failure is carried by the returned type None, which callers detect with isValid; the message is
// optional.
Range noRange(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return Range(RangeType::None);
}

} // namespace

Range readScriptRange(const QJsonObject &object, QString *error)
{
    // Every field below has a default, so without this test an empty object would read as the cell
    // at row 0, column 0.
    if (object.isEmpty())
        return noRange(error, QObject::tr("Missing range object."));
    Range range(scriptRangeType(object.value(QLatin1String("type"))), 1);
    // A missing start reads as 0, so {"col": 2} is the cell at row 0, column 2. An explicit -1 is
    // kept and refused by the check below.
    range.startRow = scriptInteger(object.value(QLatin1String("row")), 0);
    range.startCol = scriptInteger(object.value(QLatin1String("col")), 0);
    range.endRow = scriptStop(object, QStringLiteral("row_stop"), range.startRow);
    range.endCol = scriptStop(object, QStringLiteral("col_stop"), range.startCol);
    // Range::isValid lets a block start at a negative index and no kind compares its stops;
    // the commands would read such a range before the table's first row or column.
    if (!range.isValid() || range.startRow < 0 || range.startCol < 0
        || range.endRow < range.startRow || range.endCol < range.startCol)
        return noRange(error, QObject::tr("Invalid script range."));
    return range;
}

bool readSetValuesRange(const QJsonValue &value, ScriptValuesRange *out, QString *error)
{
    if (!out)
        return false;
    const auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (!value.isObject())
        return fail(QObject::tr("Missing script range."));
    const QJsonObject object = value.toObject();
    const QJsonValue typeValue = object.value(QLatin1String("type"));
    // A missing type or one that is no string means a cell, but a string must be a known word: ""
    // is refused below.
    QString type
        = typeValue.isString() ? typeValue.toString().trimmed().toLower() : QStringLiteral("cell");
    if (type == QLatin1String("col"))
        type = QStringLiteral("column");
    else if (type == QLatin1String("table"))
        type = QStringLiteral("block");
    if (type != QLatin1String("cell") && type != QLatin1String("row")
        && type != QLatin1String("column") && type != QLatin1String("block"))
        return fail(QObject::tr("Invalid script range type."));
    ScriptValuesRange range;
    range.type = type;
    // Both starts are required for every type, even the column of a "row" range, because a missing
    // one reads as -1 and fails the check below.
    range.startRow = scriptInteger(object.value(QLatin1String("row")), -1);
    range.startCol = scriptInteger(object.value(QLatin1String("col")), -1);
    // A stop that is missing or no integer equals its start: {"row": 2, "col": 1, "row_stop": 4}
    // gives rows 2 to 4 and columns 1 to 1.
    range.stopRow = scriptInteger(object.value(QLatin1String("row_stop")), range.startRow);
    range.stopCol = scriptInteger(object.value(QLatin1String("col_stop")), range.startCol);
    if (range.startRow < 0 || range.startCol < 0 || range.stopRow < range.startRow
        || range.stopCol < range.startCol)
        return fail(QObject::tr("Invalid script range coordinates."));
    *out = range;
    return true;
}

void setScriptMainCell(RangeVector *ranges, const Range &mainCell)
{
    if (!ranges || ranges->empty())
        return;
    // Old marks are cleared from every range first, so that no more than one carries the main cell
    // afterwards.
    for (Range &range : *ranges) {
        range.hasMainCell = false;
        range.mainCellOffset = -1;
        range.mainCellRowOffset = -1;
        range.mainCellColOffset = -1;
    }
    if (mainCell.isValid()) {
        for (Range &range : *ranges) {
            // Range::contains lets a range of type None, which covers nothing, hold any cell.
            if (range.type != RangeType::None && range.contains(mainCell)) {
                // Where ranges overlap, the first one that holds the cell gets it, and the return
                // keeps later ones unmarked.
                range.setMainCell(mainCell);
                return;
            }
        }
    }
    // Reached when the wanted cell is invalid or lies in no range. If the first range has type
    // None, the list ends up without a main cell.
    Range &first = ranges->front();
    if (first.type != RangeType::None)
        first.setMainCell(Range(first.startRow, first.startCol, 1));
}

void readScriptRanges(const TableModel *model, QString &reply, const QJsonObject &record,
                      const QString &key, bool selectionFallback, RangeVector *out)
{
    // Callers judge success by an empty reply, so old text must go before any return.
    reply.clear();
    if (!out) {
        reply = QCoreApplication::translate("MainWindow", "Internal script range error.");
        return;
    }
    if (!record.contains(key)) {
        *out = selectionFallback && model ? model->selection : RangeVector();
        return;
    }
    const QJsonValue value = record.value(key);
    if (!value.isArray()) {
        reply = scriptInvalidPayloadMessage(record, key);
        return;
    }
    *out = RangeVector();
    // Ranges are gathered apart from out, which is already empty, so a bad element leaves the
    // caller an empty list and not a partial one.
    RangeVector ranges;
    const QJsonArray elements = value.toArray();
    ranges.reserve(elements.size());
    for (const QJsonValue &element : elements) {
        if (!element.isObject())
            continue;
        QString error;
        const Range range = readScriptRange(element.toObject(), &error);
        // Elements that are no objects are skipped, but one bad range object fails the whole list.
        if (!range.isValid()) {
            reply = error;
            return;
        }
        ranges.push_back(range);
    }
    setScriptMainCell(&ranges, model ? model->mainCell : Range());
    *out = std::move(ranges);
}

QString scriptInvalidPayloadMessage(const QJsonObject &record, const QString &key)
{
    // Both values go into one arg call, so a "%2" inside the op text is not replaced by the key.
    return QCoreApplication::translate("MainWindow",
                                       "Script operation \"%1\" has an invalid \"%2\" payload.")
        .arg(record.value(QLatin1String("op")).toString(), key);
}
