/*
 * Converts ranges and index lists between three index types: 0 for data indexes, 1 for visible
 * indexes and 2 for user numbers, which are data indexes plus an offset. Visible and user numbers
 * are converted by way of the data index, as the offsets apply to that alone. A missing data index
 * is -1, but a missing user number is INT_MIN, because an offset can make -1 an ordinary number.
 * The last methods read column names from the header row and build column labels from the column
 * numbers.
 */
#include "core/utilities_numbers.h"
#include "core/utilities_references.h"
#include "table/model/tablemodel.h"

#include <climits>

namespace {

// A user number back to a data index; the missing number INT_MIN reads as the first index.
int userToRaw(int user, int offset)
{
    // Tested before the subtraction, as the marker is not a number to take an offset from.
    if (user == INT_MIN)
        return 0;
    // With an offset of 1, user number 5 becomes data index 4. The difference is taken in 64 bits
    // because it can leave the int range, and the lower bound of INT_MIN + 1 keeps a clamped
    // result from looking like the missing marker.
    return int(std::clamp<qint64>(qint64(user) - offset, INT_MIN + 1, INT_MAX));
}

// Expects data indexes and does not check indexType. Ends are looked up with the nearest flag set,
// starts only if the caller asks for it. An end of INT_MAX is open and stays as it is.
void rawToVisible(const TableData &data, Range &range, bool nearestStart = false)
{
    range.startRow = data.getVisibleRowIndex(range.startRow, nearestStart);
    range.startCol = data.getVisibleColIndex(range.startCol, nearestStart);
    if (range.endRow != INT_MAX)
        range.endRow = data.getVisibleRowIndex(range.endRow, true);
    if (range.endCol != INT_MAX)
        range.endCol = data.getVisibleColIndex(range.endCol, true);
    range.indexType = 1;
}

} // namespace

// Accepts any of the three index types; an unknown one gives a default Range. For user numbers
// only the start is converted, and the ends keep the values they came with.
Range TableModel::getVisibleRange(Range range) const
{
    switch (range.indexType) {
    case 0:
        rawToVisible(tableData, range);
        return range;
    case 1:
        return range;
    case 2:
        range.startRow
            = tableData.getVisibleRowIndex(userToRaw(range.startRow, rowNumberOffset), false);
        range.startCol
            = tableData.getVisibleColIndex(userToRaw(range.startCol, colNumberOffset), false);
        break;
    default:
        return Range();
    }
    range.indexType = 1;
    return range;
}

// Unlike getVisibleRange, this does not look at indexType, so the range must hold data indexes.
// Passing visible ones would convert them twice.
Range TableModel::getVisibleRangeNearest(Range range, bool nearestStart) const
{
    rawToVisible(tableData, range, nearestStart);
    return range;
}

// A visible range has its starts and ends converted, while a user range goes through
// getRawRangeFromUser, which converts the start only. An unknown index type gives a default Range.
Range TableModel::getRawRange(Range range) const
{
    switch (range.indexType) {
    case 0:
        return range;
    case 1:
        range.startRow = tableData.getRawRowIndex(range.startRow);
        range.startCol = tableData.getRawColIndex(range.startCol);
        range.endRow = tableData.getRawRowIndex(range.endRow);
        range.endCol = tableData.getRawColIndex(range.endCol);
        break;
    case 2:
        return getRawRangeFromUser(std::move(range));
    default:
        return Range();
    }
    range.indexType = 0;
    return range;
}

// Takes the values as user numbers without checking indexType. A missing start, INT_MIN, becomes
// 0.
Range TableModel::getRawRangeFromUser(Range range) const
{
    range.startRow = userToRaw(range.startRow, rowNumberOffset);
    range.startCol = userToRaw(range.startCol, colNumberOffset);
    range.indexType = 0;
    return range;
}

// A visible start is first turned into a data index, since the offset counts from there. The ends
// are not converted for any index type.
Range TableModel::getUserRange(Range range) const
{
    switch (range.indexType) {
    case 0:
        return getUserRangeFromRaw(std::move(range));
    case 1:
        range.startRow = tableData.getRawRowIndex(range.startRow);
        range.startCol = tableData.getRawColIndex(range.startCol);
        return getUserRangeFromRaw(std::move(range));
    case 2:
        return range;
    default:
        // Reachable from view events; an exception there would end the process.
        return Range();
    }
}

// Expects data indexes. A start of -1 is missing and must not get the offset: with an offset of 1,
// a plain sum would turn it into 0, which reads as a real number.
Range TableModel::getUserRangeFromRaw(Range range) const
{
    range.startRow = range.startRow == -1 ? INT_MIN : addOffset(range.startRow, rowNumberOffset);
    range.startCol = range.startCol == -1 ? INT_MIN : addOffset(range.startCol, colNumberOffset);
    range.indexType = 2;
    return range;
}

// Treats a missing row or column as getUserRangeFromRaw does, each on its own, so one can be
// INT_MIN while the other is a number.
FoundCell TableModel::getUserCellFromRaw(FoundCell cell) const
{
    cell.row = cell.row == -1 ? INT_MIN : addOffset(cell.row, rowNumberOffset);
    cell.col = cell.col == -1 ? INT_MIN : addOffset(cell.col, colNumberOffset);
    return cell;
}

void TableModel::getVisibleRanges(RangeVector &ranges) const
{
    for (Range &range : ranges) {
        // In place where it can be: by value, each conversion moves every list the range
        // holds twice, which over the million ranges of a replacement cost the window more
        // than the conversion itself.
        if (range.indexType == 0)
            rawToVisible(tableData, range);
        else if (range.indexType != 1)
            range = getVisibleRange(std::move(range));
    }
}

void TableModel::getRawRanges(RangeVector &ranges) const
{
    for (Range &range : ranges)
        range = getRawRange(std::move(range));
}

// Gives one result for each input in the same order, so the two lists can be paired by position.
// The other list conversions here keep to this as well.
std::vector<int> TableModel::getVisibleRows(const std::vector<int> &rows) const
{
    std::vector<int> out;
    out.reserve(rows.size());
    for (const int row : rows)
        out.push_back(tableData.getVisibleRowIndex(row, false));
    return out;
}

std::vector<int> TableModel::getVisibleCols(const std::vector<int> &cols) const
{
    std::vector<int> out;
    out.reserve(cols.size());
    for (const int col : cols)
        out.push_back(tableData.getVisibleColIndex(col, false));
    return out;
}

// A missing user number is looked up as data row 0, because userToRaw maps INT_MIN there.
std::vector<int> TableModel::getVisibleRowsFromUser(const std::vector<int> &rows) const
{
    std::vector<int> out;
    out.reserve(rows.size());
    for (const int row : rows)
        out.push_back(tableData.getVisibleRowIndex(userToRaw(row, rowNumberOffset), false));
    return out;
}

std::vector<int> TableModel::getVisibleColsFromUser(const std::vector<int> &cols) const
{
    std::vector<int> out;
    out.reserve(cols.size());
    for (const int col : cols)
        out.push_back(tableData.getVisibleColIndex(userToRaw(col, colNumberOffset), false));
    return out;
}

namespace {

// With an offset of 1, the indexes 0, -1 and 4 become 1, INT_MIN and 5. The sum is taken in 64
// bits and clamped above INT_MIN, so no real index can turn into the missing marker.
std::vector<int> dataToUser(const std::vector<int> &indexes, int offset)
{
    std::vector<int> out;
    out.reserve(indexes.size());
    for (const int index : indexes)
        out.push_back(index == -1 ? INT_MIN
                                  : int(std::clamp<qint64>(qint64(index) + offset, INT_MIN + 1,
                                                           INT_MAX)));
    return out;
}

} // namespace

std::vector<int> TableModel::dataRowsToUser(const std::vector<int> &rows) const
{
    return dataToUser(rows, rowNumberOffset);
}

// The offset comes from firstColumnIndex() here, whereas getUserColsFromVisible uses
// colNumberOffset; the two calls may therefore number a column differently.
std::vector<int> TableModel::dataColsToUser(const std::vector<int> &cols) const
{
    return dataToUser(cols, firstColumnIndex());
}

std::vector<int> TableModel::getRawRows(const std::vector<int> &rows) const
{
    std::vector<int> out;
    out.reserve(rows.size());
    for (const int row : rows)
        out.push_back(tableData.getRawRowIndex(row));
    return out;
}

std::vector<int> TableModel::getRawCols(const std::vector<int> &cols) const
{
    std::vector<int> out;
    out.reserve(cols.size());
    for (const int col : cols)
        out.push_back(tableData.getRawColIndex(col));
    return out;
}

std::vector<int> TableModel::getUserRowsFromVisible(const std::vector<int> &rows) const
{
    std::vector<int> out;
    out.reserve(rows.size());
    for (const int row : rows) {
        // User numbers follow the data, not the position on view: if visible rows 0 and 1 stand
        // for data rows 0 and 2, an offset of 1 gives 1 and 3.
        const int raw = tableData.getRawRowIndex(row);
        out.push_back(raw == -1 ? INT_MIN : addOffset(raw, rowNumberOffset));
    }
    return out;
}

std::vector<int> TableModel::getUserColsFromVisible(const std::vector<int> &cols) const
{
    std::vector<int> out;
    out.reserve(cols.size());
    for (const int col : cols) {
        const int raw = tableData.getRawColIndex(col);
        out.push_back(raw == -1 ? INT_MIN : addOffset(raw, colNumberOffset));
    }
    return out;
}

// The cell may have any index type, as it is made visible first. The return value is true in each
// case, so the outcome is to be read from out.
bool TableModel::nextCellWithData(const Range &cell, Range &out, int direction, int spanStart,
                                  int spanEnd) const
{
    out = tableData.getNextCellWithData(getVisibleRange(cell), direction, spanStart, spanEnd);
    return true;
}

// The last header row names the columns: 3 header rows give row 2, and 2 give row 1. With one
// header row or none it is row 0, so a table without a header takes its names from its first row.
int TableModel::columnNameRow() const
{
    return visibleHeaderRows >= 2 ? visibleHeaderRows - 1 : 0;
}

// Does no range check of its own; the callers first make sure that the name row exists.
QString TableModel::headerRowText(int col) const
{
    return tableData.getCellData(columnNameRow(), col).toString();
}

QStringList TableModel::getAllColumnNames() const
{
    QStringList names;
    if (columnNameRow() >= tableData.getVisibleRowCount())
        return names;
    const int cols = tableData.getVisibleColCount();
    names.reserve(cols);
    for (int col = 0; col < cols; ++col)
        names.append(headerRowText(col));
    return names;
}

// If the name row is missing, the list is empty rather than filled with empty names, so its length
// can differ from that of cols.
QStringList TableModel::getColumnNames(const std::vector<int> &cols) const
{
    QStringList names;
    if (columnNameRow() >= tableData.getVisibleRowCount())
        return names;
    names.reserve(qsizetype(cols.size()));
    for (const int col : cols)
        names.append(headerRowText(col));
    return names;
}

QString TableModel::getColumnName(int col) const
{
    if (col < 0 || columnNameRow() >= tableData.getVisibleRowCount())
        return QString();
    return headerRowText(col);
}

// Leaves out untouched for a negative column or a missing name row, where getColumnName returns an
// empty string. A caller can thus set a default beforehand.
void TableModel::getColumnNameInto(QString &out, int col) const
{
    if (col < 0 || columnNameRow() >= tableData.getVisibleRowCount())
        return;
    out = headerRowText(col);
}

// Builds one label for each visible column, in visible order, without reading any cell; a table
// with no rows still gets its labels.
QStringList TableModel::getColumnLabels() const
{
    QStringList labels;
    const int cols = tableData.getVisibleColCount();
    labels.reserve(cols);
    // The separators trade places: where the comma marks decimals, the dot groups thousands, and
    // the other way round.
    const bool comma = numberFormat == COMMA_DECIMAL;
    const QChar decimal = comma ? QLatin1Char(',') : QLatin1Char('.');
    const QChar thousands = comma ? QLatin1Char('.') : QLatin1Char(',');
    for (int col = 0; col < cols; ++col) {
        const int raw = tableData.getRawColIndex(col);
        // Letters name the data column itself, as the headers do, whatever the offset says.
        if (columnLetters) {
            labels.append(Utilities::columnNumberToLetters(raw));
            continue;
        }
        // A column without a data index gets the missing marker instead of a number shifted by the
        // offset.
        const int user = raw == -1 ? INT_MIN : addOffset(raw, colNumberOffset);
        labels.append(Utilities::intToLocaleString(user, true, decimal, thousands));
    }
    return labels;
}
