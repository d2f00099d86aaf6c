/*
 * Turns the JSON payloads of cell-writing script records into ranges that carry their new texts.
 * Both prepare functions append to the PreparedCellChanges they are given, so the records of one
 * run gather there, and both return an error text that is empty on success. Scattered cells are
 * sorted and joined into runs, while a values array is laid out as a row, column or block. Work is
 * reported in steps, and a progress callback that returns false stops it with the cancel text. The
 * growth check takes finished ranges and asks whether the table can expand to hold them.
 */
#include "scripting/host/scriptcellvalues.h"

#include "core/utilities_desktop.h"
#include "scripting/host/scriptinteger.h"
#include "scripting/host/scriptranges.h"
#include "table/model/tablemodel.h"
#include "table/view/celloperationmemory.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <climits>
#include <cmath>
#include <vector>

namespace {

// Progress is asked for once per this many elements, which keeps the callback's cost small and
// still lets a long payload be cancelled midway.
constexpr int reportEvery = 256;
// What a prepared text holds before the command takes it: its variant and its string header.
// A payload of nested arrays fills rows times its widest row, which a short text can make huge.
constexpr qint64 preparedBytesPerCell = 64;

QString cancelledText()
{
    return QObject::tr("Cell changes canceled.");
}

QString compactJson(const QJsonValue &value)
{
    const QJsonDocument document
        = value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    return QString::fromUtf8(document.toJson(QJsonDocument::Compact));
}

// As QString::number(number, 'g', 15). A whole number of up to 15 digits, as most cell
// payloads hold, is written as an integer: the same digits, without the shortest-digits search
// that took half of a million-cell preparation.
QString numberText(double number)
{
    constexpr double wholeBelow = 1e15;
    // Zero is left out because the integer route would lose the sign of -0.0. 1e15 itself has 16
    // digits and also takes the general route, giving "1e+15".
    if (number > -wholeBelow && number < wholeBelow && number != 0.0
        && number == std::trunc(number))
        return QString::number(qint64(number));
    return QString::number(number, 'g', 15);
}

QString cellText(const QJsonValue &value, const char *trueText, const char *falseText,
                 const QString &nullText)
{
    switch (value.type()) {
    case QJsonValue::String:
        return value.toString();
    case QJsonValue::Double:
        return numberText(value.toDouble());
    case QJsonValue::Bool:
        return QLatin1String(value.toBool() ? trueText : falseText);
    case QJsonValue::Null:
        return nullText;
    case QJsonValue::Array:
    case QJsonValue::Object:
        return compactJson(value);
    // Undefined, which a missing key or an index past the end of an array gives, becomes empty
    // text.
    default:
        return QString();
    }
}

bool report(const ScriptProgress &progress, double fraction)
{
    return !progress || progress(float(fraction));
}

struct CellEntry
{
    int row;
    int col;
    QString text;
};

// A cell's place in the order its run is built in: the line (column when going down columns,
// row otherwise) above, the place along it below, so that a run's next cell is one more.
struct CellKey
{
    quint64 key;
    quint32 entry;
};

// Row and col are not negative here, so the casts keep their values. Going down columns, row 3 of
// column 5 has the key (5 << 32) | 3, and row 4 the next number.
quint64 cellKey(const CellEntry &entry, bool downColumns)
{
    const auto line = quint64(quint32(downColumns ? entry.col : entry.row));
    const auto along = quint64(quint32(downColumns ? entry.row : entry.col));
    return (line << 32) | along;
}

} // namespace

QString scriptValueToCellText(const QJsonValue &value)
{
    return cellText(value, "true", "false", QString());
}

QString pluginValueToCellText(const QJsonValue &value)
{
    return cellText(value, "True", "False", QStringLiteral("None"));
}

QString prepareSetCells(const QJsonObject &record, PreparedCellChanges &changes,
                        const ScriptProgress &progress)
{
    const QJsonValue cellsValue = record.value(QLatin1String("cells"));
    if (!cellsValue.isArray())
        return QObject::tr("The set_cells payload must be an array.");
    const QJsonArray cells = cellsValue.toArray();
    const qsizetype count = cells.size();
    std::vector<CellEntry> entries;
    entries.reserve(std::size_t(count));
    int minRow = INT_MAX, maxRow = -1, minCol = INT_MAX, maxCol = -1;
    for (qsizetype n = 0; n < count; ++n) {
        // Reading takes the first half of the progress and building the ranges the second.
        if (n % reportEvery == 0 && !report(progress, 0.5 * double(n) / double(count)))
            return cancelledText();
        const QJsonValue element = cells.at(n);
        if (!element.isObject())
            return QObject::tr("The set_cells array must contain objects.");
        const QJsonObject cell = element.toObject();
        const int row = scriptInteger(cell.value(QLatin1String("row")), -1);
        const int col = scriptInteger(cell.value(QLatin1String("col")), -1);
        // -1 is the fallback passed above. INT_MAX is refused as an index because the row or
        // column count it needs, one more, would not fit an int.
        if (row < 0 || col < 0 || row == INT_MAX || col == INT_MAX)
            return QObject::tr("Each set_cells entry must contain valid row and col values.");
        entries.push_back({ row, col, scriptValueToCellText(cell.value(QLatin1String("value"))) });
        minRow = std::min(minRow, row);
        maxRow = std::max(maxRow, row);
        minCol = std::min(minCol, col);
        maxCol = std::max(maxCol, col);
    }
    // The wider spread decides the direction: rows 0 to 9 in columns 0 to 1 give 1 < 9, so two
    // column ranges rather than ten row ranges. A tie goes by rows.
    const bool downColumns = qint64(maxCol) - minCol < qint64(maxRow) - minRow;
    const std::size_t total = entries.size();
    // Sorted as numbers with the entry's place, not as entries: no text moves while sorting.
    std::vector<CellKey> order(total);
    for (std::size_t i = 0; i < total; ++i)
        order[i] = { cellKey(entries[i], downColumns), quint32(i) };
    std::sort(order.begin(), order.end(),
              [](const CellKey &a, const CellKey &b) { return a.key < b.key; });
    // Along a line the place stays below 2^31, so one more never carries into the line.
    const auto continues
        = [&order](std::size_t i) { return i > 0 && order[i].key == order[i - 1].key + 1; };
    std::size_t runs = 0;
    for (std::size_t i = 0; i < total; ++i)
        runs += continues(i) ? 0 : 1;
    // Grown as push_back would: the run of a batch takes one record after another.
    const std::size_t needed = changes.ranges.size() + runs;
    // Reserving exactly what each record needs would move the ranges already gathered with each
    // record of a long batch; at least doubling keeps the moves few.
    if (needed > changes.ranges.capacity())
        changes.ranges.reserve(std::max(needed, 2 * changes.ranges.capacity()));
    for (std::size_t i = 0; i < total;) {
        std::size_t end = i + 1;
        while (end < total && continues(end))
            ++end;
        for (std::size_t k = i; k < end; ++k) {
            if (k % reportEvery == 0 && !report(progress, 0.5 + 0.5 * double(k) / double(total)))
                return cancelledText();
            CellEntry &entry = entries[order[k].entry];
            // Equal keys are neighbours after the sort, and a key equal to the one before does not
            // continue a run. The second of a pair therefore starts one, and testing the starts of
            // runs is enough.
            if (k == i && k > 0 && order[k].key == order[k - 1].key)
                return QObject::tr("The set_cells payload cannot contain duplicate coordinates.");
            // The rest of a run joins the range pushed at k == i, which is still the last one.
            if (k > i) {
                changes.ranges.back().values.emplace_back(std::move(entry.text));
                continue;
            }
            Range cell(entry.row, entry.col, 1);
            if (end - i == 1) {
                cell.value = std::move(entry.text);
            } else {
                const CellEntry &last = entries[order[end - 1].entry];
                cell.type = downColumns ? RangeType::Column : RangeType::Row;
                cell.endRow = last.row;
                cell.endCol = last.col;
                cell.values.reserve(end - i);
                cell.values.emplace_back(std::move(entry.text));
            }
            changes.ranges.push_back(std::move(cell));
        }
        i = end;
    }
    changes.valueCount += count;
    return QString();
}

QString prepareSetValues(const QJsonObject &entry, PreparedCellChanges &changes,
                         const ScriptProgress &progress)
{
    ScriptValuesRange target;
    QString error;
    if (!readSetValuesRange(entry.value(QLatin1String("range")), &target, &error))
        return error;
    const QJsonValue valuesValue = entry.value(QLatin1String("values"));
    QJsonArray values = valuesValue.isArray() ? valuesValue.toArray() : QJsonArray { valuesValue };
    const auto width = [](const QJsonValue &element) -> qint64 {
        return element.isArray() ? std::max<qint64>(element.toArray().size(), 1) : 1;
    };
    // An empty array still writes one cell, with empty text: rows and cols start at 1 and the
    // missing element reads as undefined.
    qint64 rows = std::max<qint64>(values.size(), 1);
    qint64 cols = 1;
    for (qsizetype i = 0; i < values.size(); ++i) {
        if (i % reportEvery == 0 && !report(progress, 0.1 * double(i) / double(rows)))
            return cancelledText();
        cols = std::max(cols, width(values.at(i)));
    }
    const bool line = target.type == QLatin1String("row") || target.type == QLatin1String("column");
    // For a row or column target, [1, 2, 3] and [[1, 2, 3]] both give three cells. With several
    // rows, some wider than one, only the first row is used, so [[1, 2], [3, 4]] writes 1 and 2.
    if (line && rows >= 2 && cols >= 2) {
        rows = 1;
        cols = width(values.at(0));
    }
    const qint64 cells = rows * cols;
    const qint64 height = target.type == QLatin1String("row") ? 1
        : target.type == QLatin1String("column")              ? cells
                                                              : rows;
    const qint64 widthOfWrite = target.type == QLatin1String("column") ? 1
        : target.type == QLatin1String("row")                          ? cells
                                                                       : cols;
    // The end, one past the last index, must fit an int, which makes the narrowing casts further
    // down exact.
    if (target.startRow + height > INT_MAX || target.startCol + widthOfWrite > INT_MAX)
        return QObject::tr("Invalid script range coordinates.");
    // Asked before the reserves below. The count is that of the padded rectangle, not of the
    // values present: 1000 rows with one of them 5000 wide make 5,000,000 cells, at 64 bytes each
    // 320,000,000 bytes.
    const QString refusal = Utilities::largeOperationMemoryRefusal(
        cells, preparedBytesPerCell, CellOperationMemory::keptFreeBytes);
    if (!refusal.isEmpty())
        return refusal;

    Range range(target.startRow, target.startCol, 1);
    // A row or column target keeps its line type even for one cell; any other target with one
    // value stays a plain cell.
    if (line || cells > 1) {
        range.endRow = int(target.startRow + height - 1);
        range.endCol = int(target.startCol + widthOfWrite - 1);
        if (target.type == QLatin1String("row"))
            range.type = RangeType::Row;
        else if (target.type == QLatin1String("column"))
            range.type = RangeType::Column;
        else
            range.type = rows == 1 ? RangeType::Row
                : cols == 1        ? RangeType::Column
                                   : RangeType::Block;
    }
    if (range.type == RangeType::Block) {
        range.blockValues.resize(std::size_t(rows));
        for (std::vector<QVariant> &row : range.blockValues)
            row.reserve(std::size_t(cols));
    } else if (range.type != RangeType::Cell) {
        range.values.reserve(std::size_t(cells));
    }
    qint64 j = 0;
    for (qint64 i = 0; i < rows; ++i) {
        const QJsonValue element = values.at(qsizetype(i));
        const QJsonArray items = element.toArray();
        for (qint64 k = 0; k < cols; ++k, ++j) {
            if (j % reportEvery == 0
                && !report(progress, 0.1 + 0.9 * double(j + 1) / double(cells)))
                return cancelledText();
            // A plain element fills the first column of its row. Columns past the end of a short
            // row read as undefined and get empty text, so each row comes out cols wide.
            QString text = scriptValueToCellText(
                k == 0 && !element.isArray() ? element : items.at(qsizetype(k)));
            if (range.type == RangeType::Cell)
                range.value = std::move(text);
            else if (range.type == RangeType::Block)
                range.blockValues[std::size_t(i)].emplace_back(std::move(text));
            else
                range.values.emplace_back(std::move(text));
        }
    }
    changes.ranges.push_back(std::move(range));
    changes.valueCount += cells;
    return QString();
}

QString cellChangesGrowthRefusal(const TableModel &model, const RangeVector &ranges)
{
    const qint64 rows = model.rowCount();
    const qint64 cols = model.columnCount();
    qint64 lastRow = rows - 1;
    qint64 lastCol = cols - 1;
    for (const Range &range : ranges) {
        lastRow = std::max<qint64>(lastRow, range.lastRowIndex());
        lastCol = std::max<qint64>(lastCol, range.lastColIndex());
    }
    // Both factors stay below 2^31, so the product fits.
    const qint64 added = (lastRow + 1) * (lastCol + 1) - rows * cols;
    if (added <= 0)
        return QString();
    return CellOperationMemory::refusal(model, added, CellOperationMemory::Writes::Texts);
}
