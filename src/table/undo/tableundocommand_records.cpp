/*
 * Turns commands, ranges, cells, filters and sort keys into the JSON of operation records. With a
 * model, indexes are translated to visible ones on the way, so a record describes the table as
 * displayed; without one they go out as stored. rangeToJson serves both makeRecord and
 * filtersToJson, while cellsRecord spells a range out cell by cell through variantToJson. An empty
 * object stands for nothing to record, and compoundRecord drops it. The enum helpers map values to
 * fixed words and fall back to a default word when a value is out of range.
 */
#include "table/undo/tableundocommand.h"

#include "core/utilities_fileparams.h"
#include "table/model/tablemodel.h"

#include <algorithm>
#include <climits>

namespace {

QString rangeTypeName(RangeType type)
{
    switch (type) {
    case RangeType::Row:
        return QStringLiteral("row");
    case RangeType::Column:
        return QStringLiteral("column");
    case RangeType::Block:
        return QStringLiteral("block");
    case RangeType::Cell:
    case RangeType::None:
        break;
    }
    return QStringLiteral("cell");
}

QJsonObject cellObject(int row, int col, const QVariant &value)
{
    return { { QStringLiteral("row"), row },
             { QStringLiteral("col"), col },
             { QStringLiteral("value"), TableUndoCommand::variantToJson(value) } };
}

bool listed(const std::vector<int> &list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// The last index a span reaches on a table of count lines: its end, capped, or the last line.
int spanLast(int end, int count)
{
    // With 5 lines an open end gives 4 and an end of 2 stays 2. A count of 0 gives -1, so fill
    // loops starting at 0 or later do not run.
    return end == INT_MAX ? count - 1 : std::min(end, count - 1);
}

} // namespace

QJsonValue TableUndoCommand::variantToJson(const QVariant &value)
{
    // Invalid and null values both become an empty string, so a record does not tell them apart
    // from empty text.
    if (!value.isValid() || value.isNull())
        return QStringLiteral("");
    switch (value.metaType().id()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::UShort:
        // Passed as qint64 and not as double, which would round whole numbers such as
        // 9007199254740993.
        return qint64(value.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float:
        return value.toDouble();
    default:
        return value.toString();
    }
}

QJsonObject TableUndoCommand::makeRecord(const QString &op, const RangeVector &list) const
{
    return { { QStringLiteral("op"), op },
             { QStringLiteral("ranges"), rangesToJson(list) },
             { QStringLiteral("change_selection"), changeSelection } };
}

QJsonArray TableUndoCommand::rangesToJson(const RangeVector &list) const
{
    QJsonArray array;
    for (const Range &range : list)
        array.append(rangeToJson(range));
    return array;
}

// Works on its own copy, so the caller's range keeps its indexes. Stops are inclusive and written
// only where they differ from the start; a reader takes a missing stop as either the start itself
// or, for a row or column, possibly an open end.
QJsonObject TableUndoCommand::rangeToJson(Range range) const
{
    if (model) {
        // Index type 0 is translated here field by field: negative starts become -1, and INT_MAX
        // ends are left alone because they mean an open end and not a line to look up. Type 1 is
        // already visible and passes unchanged; other types go through the model.
        if (range.indexType == 0) {
            const TableData &data = model->tableData;
            const auto visibleRow
                = [&data](int row) { return row < 0 ? -1 : data.getVisibleRowIndex(row, true); };
            const auto visibleCol
                = [&data](int col) { return col < 0 ? -1 : data.getVisibleColIndex(col, true); };
            range.startRow = visibleRow(range.startRow);
            range.startCol = visibleCol(range.startCol);
            if (range.endRow != INT_MAX)
                range.endRow = visibleRow(range.endRow);
            if (range.endCol != INT_MAX)
                range.endCol = visibleCol(range.endCol);
            range.indexType = 1;
        } else if (range.indexType != 1) {
            range = model->getVisibleRange(std::move(range));
        }
    }
    QJsonObject object { { QStringLiteral("type"), rangeTypeName(range.type) },
                         { QStringLiteral("row"), range.startRow },
                         { QStringLiteral("col"), range.startCol } };
    const bool singleRow = range.type == RangeType::Cell || range.type == RangeType::Row;
    const bool singleCol = range.type == RangeType::Cell || range.type == RangeType::Column;
    int rowStop = singleRow ? range.startRow : range.endRow;
    int colStop = singleCol ? range.startCol : range.endCol;
    // An open block end is replaced by the last visible line: rows 2 to INT_MAX on a 10-row table
    // give row_stop 9. An empty table gives 0 and not -1. Rows and columns keep their open end,
    // which then writes no stop.
    if (range.type == RangeType::Block && model) {
        if (rowStop == INT_MAX)
            rowStop = std::max(model->rowCount() - 1, 0);
        if (colStop == INT_MAX)
            colStop = std::max(model->columnCount() - 1, 0);
    }
    if (rowStop != INT_MAX && rowStop != range.startRow)
        object.insert(QStringLiteral("row_stop"), rowStop);
    if (colStop != INT_MAX && colStop != range.startCol)
        object.insert(QStringLiteral("col_stop"), colStop);
    return object;
}

QJsonObject TableUndoCommand::cellsRecord(const RangeVector &list) const
{
    // Without a model both counts are 0, so spanLast gives -1 and the fill loops add no cells;
    // values listed explicitly are still recorded.
    const int rows = model ? model->rowCount() : 0;
    const int cols = model ? model->columnCount() : 0;
    QJsonArray cells;
    // Cells with a negative index are dropped here, so the cases below need no check of their own.
    const auto add = [&cells](int row, int col, const QVariant &value) {
        if (row >= 0 && col >= 0)
            cells.append(cellObject(row, col, value));
    };
    for (const Range &source : list) {
        const Range range = model ? model->getVisibleRange(source) : source;
        switch (range.type) {
        case RangeType::Cell:
            add(range.startRow, range.startCol, range.value);
            break;
        case RangeType::Row:
        case RangeType::Column: {
            const bool isRow = range.type == RangeType::Row;
            const int line = isRow ? range.startRow : range.startCol;
            const int start = isRow ? range.startCol : range.startRow;
            const std::vector<int> &excluded = isRow ? range.excludedCols : range.excludedRows;
            // Lets rows and columns share the loops below: along runs across the line, and only
            // here is it turned back into a row or column index.
            const auto put = [&](int along, const QVariant &value) {
                if (isRow)
                    add(line, along, value);
                else
                    add(along, line, value);
            };
            const int n = int(range.values.size());
            // An excluded position still uses up its entry in values, so later values keep their
            // place. For row 2 from column 1 with values a, b, c and column 2 excluded, a goes to
            // column 1 and c to column 3, while b is skipped.
            for (int i = 0; i < n; ++i) {
                if (!listed(excluded, start + i))
                    put(start + i, range.values[std::size_t(i)]);
            }
            const int last = spanLast(isRow ? range.endCol : range.endRow, isRow ? cols : rows);
            // The sections after the listed values take the range's single value: start 1, two
            // values and end 4 fill 3 and 4 if the table reaches that far. The sum is made in
            // qint64 so that start + n cannot overflow.
            for (qint64 along = qint64(start) + n; along <= last; ++along)
                put(int(along), range.value);
            break;
        }
        case RangeType::Block: {
            const auto &grid = range.blockValues;
            // The grid may be ragged, so each row is walked to its own width. Its cells are
            // recorded even beyond the table's size; only the fill below is capped.
            for (std::size_t i = 0; i < grid.size(); ++i) {
                for (std::size_t j = 0; j < grid[i].size(); ++j)
                    add(range.startRow + int(i), range.startCol + int(j), grid[i][j]);
            }
            const int lastRow = spanLast(range.endRow, rows);
            const int lastCol = spanLast(range.endCol, cols);
            for (qint64 row = range.startRow; row <= lastRow; ++row) {
                const qint64 i = row - range.startRow;
                // Where the grid's own row stops, the fill begins; rows below the grid are filled
                // from their first column. A 2 by 3 block whose grid holds one row of two values
                // gets one filled cell in its first row and three in its second.
                const qint64 reached
                    = i < qint64(grid.size()) ? qint64(grid[std::size_t(i)].size()) : 0;
                for (qint64 col = qint64(range.startCol) + reached; col <= lastCol; ++col)
                    add(int(row), int(col), range.value);
            }
            break;
        }
        case RangeType::None:
            break;
        }
    }
    // Returning an empty object and not an operation without cells lets compoundRecord leave it
    // out.
    if (cells.isEmpty())
        return {};
    return { { QStringLiteral("op"), QStringLiteral("set_cells") },
             { QStringLiteral("cells"), cells },
             { QStringLiteral("change_selection"), changeSelection } };
}

QJsonArray TableUndoCommand::filtersToJson(const std::vector<FilterData> &filters) const
{
    QJsonArray array;
    for (const FilterData &filter : filters) {
        const bool explicitIndex = filter.kind == FilterData::ExplicitIndex;
        array.append(
            QJsonObject { { QStringLiteral("type"),
                            QLatin1String(explicitIndex ? FilterData::ExplicitIndexKindWord
                                                        : FilterData::PatternKindWord) },
                          { QStringLiteral("range"), rangeToJson(filter.location) },
                          { QLatin1String(FilterData::PatternKey), filter.pattern },
                          { QLatin1String(FilterData::CaseSensitiveKey), filter.caseSensitive },
                          { QLatin1String(FilterData::WholeWordKey), filter.wholeWord },
                          { QLatin1String(FilterData::WholeCellKey), filter.wholeCell },
                          { QLatin1String(FilterData::PartialCellKey), filter.partialCell },
                          { QLatin1String(FilterData::RegexKey), filter.regex },
                          { QLatin1String(FilterData::EnabledKey), filter.enabled } });
    }
    return array;
}

QJsonObject TableUndoCommand::sortDataToJson(const SortKey &sortData) const
{
    int index = sortData.index;
    QString axis = QStringLiteral("both_axes");
    // The axis names the direction in which lines are reordered, while the index names the line
    // holding the keys. Sorting along Axis::Row therefore has a column index, and Axis::Column a
    // row index. For other axis values the index goes out untranslated.
    if (sortData.axis == Axis::Row) {
        axis = QStringLiteral("vertical");
        if (model)
            index = model->tableData.getVisibleColIndex(index, true);
    } else if (sortData.axis == Axis::Column) {
        axis = QStringLiteral("horizontal");
        if (model)
            index = model->tableData.getVisibleRowIndex(index, true);
    }
    return { { QStringLiteral("axis"), axis },
             { QStringLiteral("type"),
               sortData.order == SortType::Descending ? QStringLiteral("descending")
                                                      : QStringLiteral("ascending") },
             { QStringLiteral("index"), index } };
}

QJsonArray TableUndoCommand::intsToJson(const std::vector<int> &values)
{
    QJsonArray array;
    for (int value : values)
        array.append(value);
    return array;
}

QJsonArray TableUndoCommand::intPairsToJson(const std::vector<std::pair<int, int>> &pairs)
{
    QJsonArray array;
    // Each pair becomes an array of two, so (1, 3) and (7, 2) give [[1, 3], [7, 2]].
    for (const auto &[first, second] : pairs)
        array.append(QJsonArray { first, second });
    return array;
}

QString TableUndoCommand::directionName(int direction)
{
    // The position in the list is the direction's number, so 2 gives left. A new entry also needs
    // the bound below raised.
    static const char *const names[] = { "up", "down", "left", "right" };
    if (direction < 0 || direction > 3)
        return QStringLiteral("undefined");
    return QLatin1String(names[direction]);
}

QString TableUndoCommand::lineEndingName(LineEndingType lineEnding)
{
    // The record separator has its own name, so a replay does not turn it into LF.
    static const char *const names[] = { "WINDOWS", "UNIX", "MAC", "LINUX", "RECORD_SEPARATOR" };
    // The enum's numeric value picks the name, so the list must keep the enum's order and the
    // bound must match its length. Values outside it are recorded as UNIX.
    const int value = int(lineEnding);
    if (value < 0 || value > 4)
        return QStringLiteral("UNIX");
    return QLatin1String(names[value]);
}

QString TableUndoCommand::parsingStandardName(ParsingStandard standard)
{
    static const char *const names[]
        = { "RFC_4180", "DELIMITER", "ALL_QUOTES", "SPARSE_QUOTES", "ASCII_SEPARATED" };
    // As with line endings, list order and bound have to follow the enum; an unknown value is
    // recorded as RFC_4180.
    const int value = int(standard);
    if (value < 0 || value > 4)
        return QStringLiteral("RFC_4180");
    return QLatin1String(names[value]);
}

QString TableUndoCommand::encodingName(EncodingType encoding)
{
    return Utilities::encodingTypeToEnumName(encoding);
}
