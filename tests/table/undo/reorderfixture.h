/*
 * Helpers for testing commands that reorder or conceal lines. ReorderSnapshot copies the cell
 * texts, filters, hidden lines, selection and sort marks of a model, so that two states can be
 * compared and the first difference named. The free functions read the displayed order, choose the
 * progress report at which a run is cancelled, and build the ranges and filters that tests pass to
 * commands.
 */
#pragma once

#include "table/model/tablemodel.h"
#include "table/undo/undopusher.h"
#include "undofixture.h"

#include <QStringList>
#include <QTest>

#include <vector>

// Everything a reordering or concealing command may touch, to compare a table before a redo
// with the same table after its undo.
struct ReorderSnapshot
{
    explicit ReorderSnapshot(const TableModel &model)
        : dataRows(model.getDataRowCount())
        , dataCols(model.getDataColCount())
        , filters(model.filters)
        , filteredOutRows(model.filteredOutRows())
        , filteredOutCols(model.filteredOutCols())
        , hiddenRows(model.hiddenRows)
        , hiddenCols(model.hiddenCols)
        , disabledRowBlocks(model.hiddenDisabledRowBlocks)
        , disabledColBlocks(model.hiddenDisabledColBlocks)
        , selection(model.selection)
        , mainCell(model.mainCell)
        , rowSort(model.rowSortIndicator)
        , colSort(model.colSortIndicator)
    {
        // Walks data rows and columns rather than visible ones, so the texts of concealed lines
        // are compared as well.
        for (int row = 0; row < dataRows; ++row) {
            QStringList line;
            for (int col = 0; col < dataCols; ++col)
                line.append(model.tableData.getRawCellData(row, col).toString());
            cells.append(line.join(QLatin1Char(',')));
        }
        std::vector<int> hidden;
        // The table data keeps its own record of concealed lines beside the model's hidden and
        // filtered-out lists. Both are captured, so an undo that restores one but not the other
        // shows up.
        model.tableData.getHiddenRows(hidden);
        concealedRows = hidden;
        model.tableData.getHiddenCols(hidden);
        concealedCols = hidden;
    }

    // Compares every member, so a new field takes part by itself. It needs its own check in
    // differenceFrom too, or two unequal snapshots would give an empty message.
    bool operator==(const ReorderSnapshot &other) const = default;

    // The first line that differs, for a failure message.
    QString differenceFrom(const ReorderSnapshot &other) const
    {
        // The two-argument arg() fills both places in one pass, so a %2 within a cell's text is
        // left alone.
        if (cells != other.cells)
            return QStringLiteral("cells: %1 | %2").arg(cells.join(';'), other.cells.join(';'));
        if (dataRows != other.dataRows || dataCols != other.dataCols)
            return QStringLiteral("counts");
        if (filters != other.filters)
            return QStringLiteral("filters");
        if (filteredOutRows != other.filteredOutRows || filteredOutCols != other.filteredOutCols)
            return QStringLiteral("filtered-out lists");
        if (hiddenRows != other.hiddenRows || hiddenCols != other.hiddenCols)
            return QStringLiteral("hidden lists");
        if (disabledRowBlocks != other.disabledRowBlocks
            || disabledColBlocks != other.disabledColBlocks)
            return QStringLiteral("hidden-disabled blocks");
        if (concealedRows != other.concealedRows || concealedCols != other.concealedCols)
            return QStringLiteral("concealed lines");
        if (selection != other.selection || !(mainCell == other.mainCell))
            return QStringLiteral("selection");
        if (!(rowSort == other.rowSort) || !(colSort == other.colSort))
            return QStringLiteral("sort indicators");
        // Empty means that none of the checks above found a difference.
        return {};
    }

    QStringList cells;
    int dataRows = 0;
    int dataCols = 0;
    std::vector<FilterData> filters;
    std::vector<int> filteredOutRows;
    std::vector<int> filteredOutCols;
    std::vector<int> hiddenRows;
    std::vector<int> hiddenCols;
    IntPairVec disabledRowBlocks;
    IntPairVec disabledColBlocks;
    std::vector<int> concealedRows;
    std::vector<int> concealedCols;
    RangeVector selection;
    Range mainCell;
    SortKey rowSort;
    SortKey colSort;
};

// The rows' first cells in display order, for tables whose row r starts with a<r>.
inline QStringList firstColumn(const TableModel &model)
{
    QStringList out;
    for (int row = 0; row < model.getVisibleRowCount(); ++row)
        out.append(UndoFixture::text(model, row, 0));
    return out;
}

// The rows of a table of cancels at the first, a middle and the last progress report.
inline void addCancelPoints()
{
    // The texts in this column must match those that cancelPoint compares with.
    QTest::addColumn<QString>("when");
    QTest::newRow("at the first report") << QStringLiteral("first");
    QTest::newRow("at a middle report") << QStringLiteral("middle");
    QTest::newRow("at the last report") << QStringLiteral("last");
}

// The report to cancel at, of those numbered first to last.
inline int cancelPoint(const QString &when, int first, int last)
{
    if (when == QLatin1String("first"))
        return first;
    if (when == QLatin1String("last"))
        return last;
    // Any other text counts as the middle, rounded down for positive numbers: reports 1 to 4 give
    // 2. With 1 to 2 the middle is 1, the same as the first.
    return (first + last) / 2;
}

inline Range cellAt(int row, int col, bool main = false)
{
    // The flag is set apart from the position, so a selection can be built from several cells with
    // one of them marked as main.
    Range cell(row, col, 1);
    cell.hasMainCell = main;
    return cell;
}

inline Range rowRange(int row)
{
    return Range(row, 0, INT_MAX, RangeType::Row, 1);
}

inline FilterData rowFilterAt(int row, const QString &pattern)
{
    FilterData filter;
    filter.location = Range(row, RangeType::Row, 0);
    filter.pattern = pattern;
    // Comes after the pattern is set, so that the compiled filter belongs to this pattern.
    filter.compile();
    return filter;
}

inline FilterData columnFilterAt(int col, const QString &pattern)
{
    // Differs from rowFilterAt in the range type alone, which makes the number a column.
    FilterData filter;
    filter.location = Range(col, RangeType::Column, 0);
    filter.pattern = pattern;
    filter.compile();
    return filter;
}
