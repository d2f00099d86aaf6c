/*
 * Turns the table's selection into a region clipped to the visible table, decides from it whether
 * a join has cells to combine, and scans those cells for empty ones. containsEmptyCells chains the
 * steps: selectedRegion, then joinedCellsRegion, then regionHasEmptyCell, either directly or
 * inside a worker task. The three-way result keeps "no empty cell" apart from "not checked".
 */
#include "mainwindow/slots/joinselection.h"

#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"

#include <QCoreApplication>

#include <algorithm>
#include <functional>
#include <map>
#include <utility>
#include <vector>

namespace JoinSelection {

QRegion selectedRegion(const TableModel *model)
{
    QRegion region;
    if (!model)
        return region;
    const QRect table(0, 0, model->getVisibleColCount(), model->getVisibleRowCount());
    for (const Range &range : model->selection) {
        QRegion part = model->getRangeRegion(range).intersected(table);
        // The box is taken before anything is cut out, so each strip below spans the range's full
        // width or height. Exclusions are cut from this range's part alone: a cell excluded here
        // stays selected if another range covers it.
        const QRect box = part.boundingRect();
        for (const int row : range.excludedRows)
            part -= QRect(box.left(), row, box.width(), 1);
        for (const int col : range.excludedCols)
            part -= QRect(col, box.top(), 1, box.height());
        region += part;
    }
    return region;
}

bool hasCellsToJoin(const QRegion &region, int axis)
{
    const bool horizontal = axis == 1;
    // With no rectangle wider (or taller) than one cell, a pair can still lie in two different
    // rectangles, so their row (or column) intervals are compared.
    std::vector<std::pair<int, int>> spans;
    for (const QRect &rect : region) {
        if ((horizontal ? rect.width() : rect.height()) > 1)
            return true;
        spans.emplace_back(horizontal ? rect.top() : rect.left(),
                           horizontal ? rect.bottom() : rect.right());
    }
    std::sort(spans.begin(), spans.end());
    // Coordinates start at 0 after clipping to the table, so -1 lets the first interval pass. Rows
    // 0-3 followed by rows 2-5 overlap, since 2 <= 3.
    int previousEnd = -1;
    for (const auto &[start, end] : spans) {
        // Two one-cell-wide (high) rectangles that share a row (column).
        if (start <= previousEnd)
            return true;
        previousEnd = std::max(previousEnd, end);
    }
    return false;
}

QRegion joinedCellsRegion(const QRegion &selected, Qt::Orientation orientation)
{
    if (orientation == Qt::Horizontal)
        return selected.intersected(selected.translated(-1, 0).united(selected.translated(1, 0)));
    // Each column's selected height: +h where a rectangle starts, -h past its end, summed in
    // order of the columns.
    std::map<int, qint64> heightSteps;
    for (const QRect &rect : selected) {
        // A region's rectangles don't overlap, so the heights add up exactly. One-row rectangles
        // over columns 0-1 and 1-2 give steps +1, +1, -1, -1 at columns 0 to 3: the height is 2 at
        // column 1 alone, so just that column is kept.
        heightSteps[rect.left()] += rect.height();
        heightSteps[rect.right() + 1] -= rect.height();
    }
    const QRect box = selected.boundingRect();
    QRegion columns;
    qint64 height = 0;
    for (auto step = heightSteps.cbegin(); step != heightSteps.cend(); ++step) {
        height += step->second;
        const auto next = std::next(step);
        if (height > 1 && next != heightSteps.cend())
            columns += QRect(step->first, box.top(), next->first - step->first, box.height());
    }
    return selected.intersected(columns);
}

std::optional<bool> regionHasEmptyCell(const TableModel &model, const QRegion &region,
                                       const std::function<bool(float)> &progress)
{
    qint64 total = 0;
    for (const QRect &rect : region)
        total += qint64(rect.width()) * rect.height();
    // A cell's text is empty exactly when its stored bytes are: the scan reads no text.
    const TableData &data = model.tableData;
    CellSpanReader reader(data.container);
    qint64 done = 0;
    for (const QRect &rect : region) {
        for (int row = rect.top(); row <= rect.bottom(); ++row) {
            const int rawRow = data.getRawRowIndex(row);
            for (int col = rect.left(); col <= rect.right(); ++col) {
                if (data.readRawCellSpan(rawRow, data.getRawColIndex(col), reader).empty())
                    return true;
                // The count advances only when progress is given. With 1000 cells the callback
                // runs after 256, 512 and 768 of them, first with 0.256.
                if (progress && ++done % 256 == 0 && !progress(float(double(done) / double(total))))
                    return std::nullopt;
            }
        }
    }
    return false;
}

std::optional<bool> containsEmptyCells(TableModel &model, Qt::Orientation orientation)
{
    // An open progress dialog means another operation holds the model; nothing is scanned then.
    if (model.progressDialog)
        return std::nullopt;
    const QRegion region = joinedCellsRegion(selectedRegion(&model), orientation);
    qint64 total = 0;
    for (const QRect &rect : region)
        total += qint64(rect.width()) * rect.height();
    if (total == 0)
        return false;
    // 999 cells are read here on the calling thread, 1000 go to the worker.
    if (total < checkedOnWorkerCells)
        return regionHasEmptyCell(model, region);
    model.invalidateStatusBarStats();
    model.initCellOperation(
        QCoreApplication::translate("MainWindow", "Checking for empty cells..."), {}, false, true);
    // The task writes its answer through a reference to this local, so found is read after runTask
    // has returned.
    std::optional<bool> found;
    const bool ran = model.runTask(
        [&model, &region, &found](const Worker::ProgressCallback &progress) {
            found = regionHasEmptyCell(model, region, progress);
            return found.has_value();
        },
        true);
    // Closes what initCellOperation opened, before either return, so a cancelled check ends the
    // operation too.
    model.closeCellOperation();
    if (!ran)
        return std::nullopt;
    return found;
}

} // namespace JoinSelection
