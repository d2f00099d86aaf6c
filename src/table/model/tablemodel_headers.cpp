/*
 * Turns parts of tables into lookup data and thins out sorted tables. The header search scans the
 * top rows of a model for given names and returns their columns; the key-value readers build maps
 * from the rows below a header. getColumnLookupCells compares such a map with this table's key
 * column and returns the cells to write, changing nothing itself. collapseSortedGroups takes the
 * group starts from the edge scan and passes them to removeRowsBetweenEdges. Methods that read raw
 * cell text take visible indexes and translate them to raw ones first.
 */
#include "table/model/tablemodel.h"

#include "core/utilities_numbers.h"
#include "table/model/tablemodelworker.h"

#include <QAbstractItemModel>
#include <QHash>
#include <QMap>

#include <algorithm>
#include <numeric>

namespace {

QString displayText(const QAbstractItemModel *model, int row, int col)
{
    return model->data(model->index(row, col), Qt::DisplayRole).toString();
}

// Shared by the hash and the sorted map. A repeated key keeps the value of its last row: (a,1),
// (b,2), (a,3) gives a=3 and b=2. With skipEmptyValues an empty later value is passed over, so it
// does not replace an earlier one.
template<typename Map>
Map readKeyValueMap(const QAbstractItemModel *model, int keyCol, int valueCol, int headerRow,
                    bool skipEmptyValues)
{
    Map map;
    if (!model)
        return map;
    const int rows = model->rowCount();
    const int cols = model->columnCount();
    if (keyCol >= cols || valueCol >= cols || headerRow >= rows)
        return map;
    // A header row above -1 would read rows that do not exist as empty key-value pairs.
    for (int row = std::max(0, headerRow + 1); row < rows; ++row) {
        QString value = displayText(model, row, valueCol);
        if (skipEmptyValues && value.isEmpty())
            continue;
        map.insert(displayText(model, row, keyCol), std::move(value));
    }
    return map;
}

} // namespace

// Takes the first row that holds enough of the names, not the row with the most. columns[k]
// belongs to names[k] and stays -1 for a name that row lacks; headerRow stays -1 when no scanned
// row qualifies.
void TableModel::findHeaderColumns(const QAbstractItemModel *model, int &headerRow,
                                   std::vector<int> &columns, const QStringList &names,
                                   int minMatches, int maxRows, int maxCols)
{
    // Both outputs are reset before any return, so nothing from an earlier call survives a null
    // model or a failed search.
    headerRow = -1;
    columns.assign(std::size_t(names.size()), -1);
    if (!model)
        return;
    if (minMatches == -1)
        minMatches = int(names.size());

    // Equal names share one slot, so a repeated name counts once toward minMatches.
    QHash<QString, int> slotOfName;
    std::vector<int> slotOfEntry;
    slotOfEntry.reserve(std::size_t(names.size()));
    for (const QString &name : names) {
        // The size before the insertion is the next free slot: names A, B, A get the slots 0, 1,
        // 0.
        auto it = slotOfName.constFind(name);
        if (it == slotOfName.constEnd())
            it = slotOfName.insert(name, int(slotOfName.size()));
        slotOfEntry.push_back(it.value());
    }

    const int rowsToScan = std::min(maxRows, model->rowCount());
    const int colsToScan = std::min(maxCols, model->columnCount());
    std::vector<int> columnOfSlot;
    for (int row = 0; row < rowsToScan; ++row) {
        // Counting starts afresh for each row, so names spread over two rows never add up to a
        // match.
        columnOfSlot.assign(std::size_t(slotOfName.size()), -1);
        int matched = 0;
        for (int col = 0; col < colsToScan; ++col) {
            const auto it = slotOfName.constFind(displayText(model, row, col));
            if (it == slotOfName.constEnd())
                continue;
            // A name that occurs twice in the row counts once, and its rightmost column wins: for
            // the cells id, name, id the column of id is 2 and matched is 2.
            int &column = columnOfSlot[std::size_t(it.value())];
            if (column == -1)
                ++matched;
            column = col;
        }
        if (matched >= minMatches) {
            headerRow = row;
            for (std::size_t k = 0; k < columns.size(); ++k)
                columns[k] = columnOfSlot[std::size_t(slotOfEntry[k])];
            return;
        }
    }
}

void TableModel::findHeaderRow(const QAbstractItemModel *model, int &headerRow,
                               const QStringList &names, int minMatches, int maxRows, int maxCols)
{
    std::vector<int> columns;
    findHeaderColumns(model, headerRow, columns, names, minMatches, maxRows, maxCols);
}

QHash<QString, QString> TableModel::getKeyValueMap(const QAbstractItemModel *model, int keyCol,
                                                   int valueCol, int headerRow,
                                                   bool skipEmptyValues)
{
    return readKeyValueMap<QHash<QString, QString>>(model, keyCol, valueCol, headerRow,
                                                    skipEmptyValues);
}

// Follows the same row rules as getKeyValueMap; only the container differs, so iteration runs by
// ascending key.
QMap<QString, QString> TableModel::getKeyValueSortedMap(const QAbstractItemModel *model, int keyCol,
                                                        int valueCol, int headerRow,
                                                        bool skipEmptyValues)
{
    return readKeyValueMap<QMap<QString, QString>>(model, keyCol, valueCol, headerRow,
                                                   skipEmptyValues);
}

// Each list follows the order of valueCols, so {3, 1} puts the text of column 3 first. Empty texts
// are kept to hold their position, and a repeated key takes the list of its last row.
QMap<QString, QStringList> TableModel::getKeyValuesMap(const TableModel *model, int keyCol,
                                                       const std::vector<int> &valueCols,
                                                       int headerRow)
{
    QMap<QString, QStringList> map;
    if (!model || valueCols.empty())
        return map;
    const int rows = model->getVisibleRowCount();
    const int cols = model->getVisibleColCount();
    // Checking the largest column covers them all. The empty list has been turned away above,
    // since there would be no largest element to dereference.
    const int lastValueCol = *std::max_element(valueCols.begin(), valueCols.end());
    if (keyCol >= cols || lastValueCol >= cols || headerRow >= rows)
        return map;
    // The whole cell text: the display role's cut of long texts would be written into the
    // looking-up table as if it were the value.
    const auto text
        = [model](int row, int col) { return model->getDisplayedCellData(row, col).toString(); };
    for (int row = std::max(0, headerRow + 1); row < rows; ++row) {
        QStringList values;
        values.reserve(qsizetype(valueCols.size()));
        for (const int col : valueCols)
            values << text(row, col);
        map.insert(text(row, keyCol), std::move(values));
    }
    return map;
}

// A row whose key is in the map yields one cell per value, from firstOutCol to the right: two
// values and firstOutCol 4 fill columns 4 and 5. A row without a match yields no cells. An invalid
// argument leaves out empty, not as it was.
void TableModel::getColumnLookupCells(RangeVector &out, QMap<QString, QStringList> map, int keyCol,
                                      int firstOutCol, int headerRow) const
{
    out = RangeVector();
    if (keyCol < 0 || firstOutCol < 0 || headerRow < -1)
        return;
    const int rows = tableData.getVisibleRowCount();
    const int rawKeyCol = tableData.getRawColIndex(keyCol);
    CharVec bytes;
    QString key;
    for (int row = headerRow + 1; row < rows; ++row) {
        tableData.readRawCellText(tableData.getRawRowIndex(row), rawKeyCol, bytes, key);
        const auto it = map.constFind(key);
        if (it == map.constEnd())
            continue;
        // The values come from another table; cells past the largest index cannot be written.
        const qsizetype count
            = std::min<qsizetype>(it->size(), qsizetype(TableData::maxTableIndex) - firstOutCol);
        // With firstOutCol at or past the limit, count is zero or negative and no cell is added.
        for (qsizetype i = 0; i < count; ++i) {
            Range cell(row, firstOutCol + int(i), 1);
            cell.value = (*it)[i];
            out.push_back(std::move(cell));
        }
    }
}

void TableModel::collapseSortedGroups(const std::vector<int> &keyCols)
{
    assertOnModelThread("collapseSortedGroups");
    if (previewMode)
        return;
    std::vector<int> cols = keyCols;
    // No key columns means that the whole displayed row is the key. A negative column count is
    // raised to 0, as its conversion to size_t would ask for a huge vector.
    if (cols.empty()) {
        cols.resize(std::size_t(std::max(0, displayColCount)));
        std::iota(cols.begin(), cols.end(), 0);
    }
    const std::vector<int> edges = getEdgeIndexesOfSortedColumns(cols, false);
    // A finished edge scan always lists the first row below the header; nothing listed means
    // it did not run or was cancelled, and removing every row between no edges would empty the
    // table.
    if (edges.empty())
        return;
    removeRowsBetweenEdges(visibleHeaderRows, edges);
}

// Removes the visible rows from firstRow on that are not listed in edges. The edges must ascend,
// because the iterator only moves forward. With firstRow 1, edges {1, 4} and six rows, rows 2, 3
// and 5 go.
void TableModel::removeRowsBetweenEdges(int firstRow, const std::vector<int> &edges)
{
    if (previewMode)
        return;
    // Runs of removed rows become data-index blocks, so a large copy is removed in one pass
    // rather than one row at a time.
    IntPairVec blocks;
    const int rows = tableData.getVisibleRowCount();
    auto edge = edges.begin();
    for (int row = std::max(0, firstRow); row < rows; ++row) {
        while (edge != edges.end() && *edge < row)
            ++edge;
        if (edge != edges.end() && *edge == row)
            continue;
        // Blocks grow by raw index, so a raw row that is not visible splits them and is not
        // removed along with its neighbours: raw rows 4 and 6 give two blocks, not 4 to 6.
        const int dataRow = tableData.getRawRowIndex(row);
        if (!blocks.empty() && blocks.back().second == dataRow - 1)
            blocks.back().second = dataRow;
        else
            blocks.emplace_back(dataRow, dataRow);
    }
    removeBlocks(blocks, true);
}

// Folds the text of every visible row below the header into one set of flags. A column out of
// range, or one with no rows below the header, gives 0.
int TableModel::getColumnValueTypeFlags(int col) const
{
    if (col < 0 || col >= tableData.getVisibleColCount())
        return 0;
    unsigned flags = 0;
    const int rows = tableData.getVisibleRowCount();
    const int rawCol = tableData.getRawColIndex(col);
    CharVec bytes;
    QString text;
    for (int row = std::max(0, visibleHeaderRows); row < rows; ++row) {
        tableData.readRawCellText(tableData.getRawRowIndex(row), rawCol, bytes, text);
        Utilities::accumulateValueTypeFlags(flags, text);
    }
    return int(flags);
}
