/*
 * Answers two requests about the active table with JSON text: how its model rows and columns map
 * onto the stored data, together with file details and the selection, and which rectangles of
 * cells are selected, with their cell count. For the first, numberingOf works out each axis once,
 * either marking it as plain or listing a data position for each model position, and the reply's
 * counts and key names both follow from that result. The table is read through const pointers.
 * With no table or model, both requests answer with an empty JSON object, so a caller must cope
 * with missing keys.
 */
#include "mainwindow/tools/mainwindow_scriptmetadata.h"

#include "mainwindow/mainwindow.h"
#include "mainwindow/slots/joinselection.h"
#include "scripting/host/scriptreply.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonObject>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// Each of the four code points fits in one UTF-16 unit, so testing a single QChar is enough; an
// arrow that needs a surrogate pair could not be added this way.
bool isSortArrow(QChar c)
{
    const char16_t code = c.unicode();
    return code == 0x2191 || code == 0x2193 || code == 0x2BC5 || code == 0x2BC6;
}

// A data position plus a numbering offset, kept inside the 32-bit range the reply promises.
int userNumber(int dataPosition, int offset)
{
    // The sum is made in 64 bits because an int sum could overflow before the clamp sees it:
    // position 2147483647 with offset 1 gives 2147483647.
    return int(std::clamp<qint64>(qint64(dataPosition) + offset, INT_MIN, INT_MAX));
}

QJsonArray cellPair(int row, int col)
{
    return QJsonArray { row, col };
}

QJsonObject selectionRangeObject(const Range &range)
{
    QString type = QStringLiteral("cell");
    switch (range.type) {
    case RangeType::Row:
        type = QStringLiteral("row");
        break;
    case RangeType::Column:
        type = QStringLiteral("column");
        break;
    case RangeType::Block:
        type = QStringLiteral("block");
        break;
    default:
        break;
    }
    // Where a range spans one row or column by its type, the stop repeats the start and the
    // range's own end field is not read. A stop is thus the last row or column itself, not one
    // past it: a cell in row 3 has row_stop 3.
    const bool oneRow = range.type == RangeType::Cell || range.type == RangeType::Row;
    const bool oneCol = range.type == RangeType::Cell || range.type == RangeType::Column;
    return QJsonObject { { QStringLiteral("type"), type },
                         { QStringLiteral("row"), range.startRow },
                         { QStringLiteral("col"), range.startCol },
                         { QStringLiteral("row_stop"), oneRow ? range.startRow : range.endRow },
                         { QStringLiteral("col_stop"), oneCol ? range.startCol : range.endCol } };
}

// How one axis of the model maps onto the data: nothing in between (plain order), or the data
// position of every model row or column.
struct AxisNumbering
{
    // True means that model and data positions are the same numbers; dataPositions then stays
    // empty and must not be indexed.
    bool plain = true;
    int modelCount = 0;
    int dataCount = 0;
    int firstIndex = 0;
    // Indexed by model position, with modelCount entries when plain is false: {4, 0, 2} means that
    // the first model row shows data row 4.
    std::vector<int> dataPositions;

    // How many model positions reach the last data position that is not trailing empty.
    int dataExtent(int trailingEmpty) const
    {
        const int filled = std::max(dataCount - trailingEmpty, 0);
        if (plain)
            return std::min(filled, modelCount);
        // A sort can put filled rows after empty ones, so the loop cannot stop at the first miss
        // and keeps the last hit instead. With dataCount 8, trailingEmpty 3 and positions {0, 6,
        // 2, 7}, filled is 5, the entries 0 and 2 qualify, and the extent is 3, which counts the
        // empty row between them.
        int extent = 0;
        for (int position = 0; position < modelCount; ++position) {
            if (dataPositions[std::size_t(position)] < filled)
                extent = position + 1;
        }
        return extent;
    }

    // The offset keys in plain order, else the per-position arrays, under the axis' key names.
    void write(QJsonObject &reply, const char *displayKey, const char *userKey,
               const char *physicalKey) const
    {
        // The key's ending tells the reader which form it got: "display_row" becomes
        // "display_row_offset" in plain order and "display_rows" otherwise.
        const QString display = QLatin1String(displayKey);
        const QString user = QLatin1String(userKey);
        const QString physical = QLatin1String(physicalKey);
        if (plain) {
            reply.insert(display + QLatin1String("_offset"), firstIndex);
            reply.insert(user + QLatin1String("_offset"), firstIndex);
            reply.insert(physical + QLatin1String("_offset"), 0);
            return;
        }
        // With firstIndex 1 and positions {4, 0, 2}, users becomes [5, 1, 3] and physicals [4, 0,
        // 2].
        QJsonArray users;
        QJsonArray physicals;
        for (const int position : dataPositions) {
            users.append(userNumber(position, firstIndex));
            physicals.append(position);
        }
        reply.insert(display + QLatin1Char('s'), users);
        reply.insert(user + QLatin1Char('s'), users);
        reply.insert(physical + QLatin1Char('s'), physicals);
    }
};

AxisNumbering numberingOf(const TableModel &model, Axis axis)
{
    const bool rows = axis == Axis::Row;
    AxisNumbering numbering;
    numbering.modelCount = rows ? model.rowCount() : model.columnCount();
    numbering.dataCount = rows ? model.getDataRowCount() : model.getDataColCount();
    numbering.firstIndex = rows ? model.firstRowIndex() : model.firstColumnIndex();
    // A row sort leaves its mark on the key column's header, a column sort on the key row's.
    const SortKey &sort = rows ? model.colSortIndicator : model.rowSortIndicator;
    const bool sorted = sort.order == SortType::Ascending || sort.order == SortType::Descending;
    // Any filter ends the plain order of both axes, while a sort or hidden lines count only for
    // their own axis. A cause of reordering left out here would make the reply give one offset for
    // positions that no longer line up.
    numbering.plain = model.filters.empty() && !sorted
        && (rows ? model.hiddenRows.empty() && model.hiddenDisabledRowBlocks.empty()
                 : model.hiddenCols.empty() && model.hiddenDisabledColBlocks.empty());
    if (numbering.plain)
        return numbering;
    // A negative count cast to size_t would ask for an enormous reservation, hence the lower bound
    // of 0.
    numbering.dataPositions.reserve(std::size_t(std::max(numbering.modelCount, 0)));
    const TableData &data = model.tableData;
    for (int position = 0; position < numbering.modelCount; ++position)
        numbering.dataPositions.push_back(rows ? data.getRawRowIndex(position)
                                               : data.getRawColIndex(position));
    return numbering;
}

// Headers are asked for by model column, so the labels line up entry by entry with the
// display_cols array they are sent with.
QJsonArray columnLabels(const TableModel &model, int columns)
{
    QJsonArray labels;
    for (int col = 0; col < columns; ++col)
        labels.append(
            scriptColumnLabel(model.headerData(col, Qt::Horizontal, Qt::DisplayRole).toString()));
    return labels;
}

} // namespace

QString scriptColumnLabel(const QString &headerText)
{
    // Trimming comes first so that the arrow is the last character. Only one arrow goes, and only
    // after a space: "Price ↑" gives "Price", while "Price↑" stays whole.
    QString label = headerText.trimmed();
    const qsizetype size = label.size();
    if (size >= 2 && isSortArrow(label.at(size - 1)) && label.at(size - 2).isSpace())
        label = label.left(size - 2).trimmed();
    return label;
}

QString MainWindow::pluginTableIndexMetadata()
{
    const TableView *view = activeTable();
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return QStringLiteral("{}");

    const AxisNumbering rows = numberingOf(*model, Axis::Row);
    const AxisNumbering cols = numberingOf(*model, Axis::Column);
    QJsonObject reply;
    reply.insert(QStringLiteral("model_row_count"), rows.modelCount);
    reply.insert(QStringLiteral("model_col_count"), cols.modelCount);
    reply.insert(QStringLiteral("header_rows"), model->visibleHeaderRowCount());
    reply.insert(QStringLiteral("header_cols"), model->visibleHeaderColCount());
    // Counted in model positions and without trailing empty rows, unlike physical_row_count below.
    // In plain order, 10 stored rows of which the last 3 are empty give 7 here and 10 there.
    reply.insert(QStringLiteral("data_row_count"),
                 rows.dataExtent(model->getNumTrailingEmptyRows()));
    reply.insert(QStringLiteral("data_col_count"),
                 cols.dataExtent(model->getNumTrailingEmptyCols()));
    reply.insert(QStringLiteral("represent_columns_as_letters"), model->columnsShownAsLetters());

    const QString path = model->filePath();
    const bool hasFile = !path.isEmpty();
    // A file information of an empty path would name the working folder.
    const QFileInfo file(path);
    reply.insert(QStringLiteral("filename"), hasFile ? file.fileName() : QString());
    reply.insert(QStringLiteral("filepath"), path);
    reply.insert(QStringLiteral("folderpath"), hasFile ? file.absolutePath() : QString());
    reply.insert(QStringLiteral("extension"), hasFile ? file.suffix() : QString());
    reply.insert(QStringLiteral("is_saved"), view->isUndoStackClean());
    reply.insert(QStringLiteral("has_file"), hasFile);

    if (model->mainCell.isValid())
        reply.insert(QStringLiteral("main_cell"),
                     cellPair(model->mainCell.startRow, model->mainCell.startCol));
    QJsonArray ranges;
    for (const Range &range : model->selection)
        ranges.append(selectionRangeObject(range));
    reply.insert(QStringLiteral("selection_ranges"), ranges);

    rows.write(reply, "display_row", "user_row", "physical_row");
    reply.insert(QStringLiteral("physical_row_count"), rows.dataCount);
    cols.write(reply, "display_col", "user_col", "physical_col");
    reply.insert(QStringLiteral("physical_col_count"), cols.dataCount);
    if (!cols.plain)
        reply.insert(QStringLiteral("display_col_labels"), columnLabels(*model, cols.modelCount));
    return scriptReplyText(reply);
}

QString MainWindow::formulaSelectionInfo()
{
    const TableView *view = activeTable();
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return QStringLiteral("{}");

    const Range &main = model->mainCell;
    // An empty selection falls back to the main cell. QRect takes x before y, so the column goes
    // before the row.
    QRegion region = JoinSelection::selectedRegion(model);
    if (region.isEmpty() && main.isValid())
        region = QRect(main.startCol, main.startRow, 1, 1);
    QJsonArray rectangles;
    qint64 count = 0;
    // A QRegion iterates over rectangles that do not overlap, so a cell in two overlapping
    // selections is counted once. Their bottom and right are inclusive: rows 2 to 4 give row 2 and
    // row_stop 4.
    for (const QRect &rect : region) {
        rectangles.append(QJsonObject { { QStringLiteral("row"), rect.top() },
                                        { QStringLiteral("col"), rect.left() },
                                        { QStringLiteral("row_stop"), rect.bottom() },
                                        { QStringLiteral("col_stop"), rect.right() } });
        // Widened before multiplying: 1,000,000 rows by 5,000 columns are 5,000,000,000 cells,
        // past the 32-bit range.
        count += qint64(rect.width()) * rect.height();
    }
    return scriptReplyText(
        QJsonObject { { QStringLiteral("ranges"), rectangles },
                      { QStringLiteral("count"), count },
                      { QStringLiteral("main_cell"), cellPair(main.startRow, main.startCol) } });
}
