#include "table/undo/splitjoincellscommand.h"

#include "table/model/maincellposition.h"
#include "table/model/tablemodel.h"
#include "table/undo/cellmoves.h"
#include "table/undo/cellrunrecorder.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/undo/storeddatasize.h"
#include "table/undo/tableundocommandscope.h"

#include <QCoreApplication>
#include <QScopeGuard>

#include <algorithm>
#include <map>
#include <set>

namespace {

const std::vector<int> redoSteps { 65, 75, 95, 99 };
const std::vector<int> undoSteps { 20, 95, 99 };

// Written here, the cells of a join over a million rows stop the window for half a second; on
// the worker the window keeps painting.
bool writesOnWorker(const TableModel *model, const RangeVector &values)
{
    return model->getCellCount(values, SetModelDataCommand::workerFromCells)
        >= SetModelDataCommand::workerFromCells;
}

constexpr qint64 cellsPerReport = 256;

// x moved past the lines inserted at raw positions at or before it.
int shiftedByPlan(int x, const std::vector<std::pair<int, int>> &plan)
{
    qint64 shifted = x;
    for (const auto &[at, count] : plan) {
        if (at <= x)
            shifted += count;
    }
    return int(std::min<qint64>(shifted, INT_MAX));
}

void shiftAll(std::vector<int> &list, const std::vector<std::pair<int, int>> &plan)
{
    for (int &x : list)
        x = shiftedByPlan(x, plan);
}

} // namespace

SplitJoinCellsCommand::SplitJoinCellsCommand(TableModel *model, RangeVector ranges, Mode mode,
                                             QString delimiter, std::vector<int> indexes,
                                             bool byDelimiter, bool keepEmptyCells,
                                             bool changeSelection, bool insertNewRowsOrCols)
    : TableUndoCommand(model, std::move(ranges), changeSelection, nullptr)
    , mode(mode)
    , delimiter(delimiter)
    , indexes(indexes)
    , byDelimiter(byDelimiter)
    , keepEmptyCells(keepEmptyCells)
    , insertNewRowsOrCols(insertNewRowsOrCols)
    , splitter(byDelimiter, std::move(delimiter), std::move(indexes))
{
    setText(QStringLiteral("SplitJoinCellsCommand"));
    if (!model) {
        valid = false;
        return;
    }
    makeRangesVisible(this->ranges);
    savedFilters = model->filters;
    savedHiddenRows = model->hiddenRows;
    savedHiddenCols = model->hiddenCols;
    savedFilteredOutRows = model->filteredOutRows();
    savedFilteredOutCols = model->filteredOutCols();
    openOperation();
    valid = model->runTask(
        [this](const Worker::ProgressCallback &progress) { return prepare(progress); }, true);
    if (!valid)
        model->closeCellOperation();
    else
        noteOperationLeftOpen();
}

SplitJoinCellsCommand::~SplitJoinCellsCommand()
{
    releaseHeldData({ &beforeValues, &afterValues });
}

void SplitJoinCellsCommand::openOperation()
{
    const QString label = mode <= SplitHorizontallyMoveRestRight
        ? QCoreApplication::translate("UndoCommands", "Splitting cells...")
        : QCoreApplication::translate("UndoCommands", "Joining cells...");
    model->initCellOperation(label, redoSteps, false, true);
    model->progressPlan.nextProgressStep();
}

bool SplitJoinCellsCommand::inserting() const
{
    // A vertical split always makes room below: overwriting the rows below is not offered.
    return mode == SplitVertically || (mode == SplitHorizontally && insertNewRowsOrCols);
}

bool SplitJoinCellsCommand::prepare(const Worker::ProgressCallback &progress)
{
    const int U = model->getVisibleRowCount();
    const int W = model->getVisibleColCount();
    extentRows = U;
    extentCols = W;
    const bool vertical = mode == SplitVertically;
    const bool insert = inserting();

    // 1. The edit region.
    QRegion region;
    const bool clipToData
        = mode == SplitHorizontally || mode == SplitVertically || mode == JoinVertically;
    for (const Range &range : ranges) {
        QRegion piece = model->getRangeRegion(range);
        if (clipToData)
            piece &= QRect(0, 0, W, U);
        const QRect box = piece.boundingRect();
        for (int row : range.excludedRows)
            piece -= QRect(box.left(), row, box.width(), 1);
        for (int col : range.excludedCols)
            piece -= QRect(col, box.top(), 1, box.height());
        region += piece;
    }
    if (region.isEmpty())
        return false;

    struct Band
    {
        int top = 0;
        int bottom = 0;
        std::vector<QRect> rects;
    };
    std::vector<Band> bands;
    for (const QRect &rect : region) {
        if (bands.empty() || bands.back().top != rect.top() || bands.back().bottom != rect.bottom())
            bands.push_back({ rect.top(), rect.bottom(), {} });
        bands.back().rects.push_back(rect);
    }
    const bool moveRest
        = mode == SplitHorizontallyMoveRestRight || mode == JoinHorizontallyMoveRestLeft;

    // 2. The work total.
    qint64 total = 0;
    for (const Band &band : bands) {
        if (moveRest)
            total += (qint64(std::max(W - 1, band.rects.back().right())) - band.rects.front().left()
                      + 1)
                * (band.bottom - band.top + 1);
        else
            for (const QRect &rect : band.rects)
                total += qint64(rect.width()) * rect.height();
    }
    total = std::max<qint64>(total, 1);

    const auto prior = [&](int r, int c) {
        if (r < 0 || c < 0 || r >= U || c >= W)
            return QString();
        return model->tableData.getCellData(r, c).toString();
    };

    // 3. The count phase.
    if (insert) {
        const int N = vertical ? model->rowCount() : model->columnCount();
        std::vector<int> maxExtra(std::size_t(std::max(N, 0)), 0);
        qint64 cells = 0;
        for (const QRect &rect : region) {
            for (int r = rect.top(); r <= rect.bottom(); ++r) {
                for (int c = rect.left(); c <= rect.right(); ++c) {
                    int extra = 0;
                    splitter.split(prior(r, c), &extra);
                    const int line = vertical ? r : c;
                    if (line < N)
                        maxExtra[std::size_t(line)] = std::max(maxExtra[std::size_t(line)], extra);
                    if (++cells % cellsPerReport == 0
                        && !progress(float(double(cells) * 0.3 / double(total))))
                        return false;
                }
            }
        }
        const qint64 D = vertical ? model->getDataRowCount() : model->getDataColCount();
        qint64 sum = 0;
        newIndexOf.resize(maxExtra.size());
        for (int i = 0; i < N; ++i) {
            const int extra = maxExtra[std::size_t(i)];
            if (sum + extra + D >= INT_MAX)
                return false;
            newIndexOf[std::size_t(i)] = int(i + sum);
            if (extra > 0) {
                const int P = vertical ? model->tableData.getRawRowIndex(i + 1, false)
                                       : model->tableData.getRawColIndex(i + 1, false);
                insertionPlan.emplace_back(i + 1, extra);
                rawInsertionPlan.emplace_back(P, extra);
                insertedBlocks.emplace_back(int(P + sum), int(P + sum + extra - 1));
                sum += extra;
            }
        }
    }

    // 4. The main cell.
    Range main = model->mainCell;
    for (const Range &range : ranges) {
        if (!range.hasMainCell)
            continue;
        main = mainCellRange(range, 1);
        break;
    }
    Range newMain = main;

    // 5. The write phase.
    const auto oldIndexOf = [&](int index) {
        // A new index that no entry names is a cell the insertion creates.
        const auto it = std::lower_bound(newIndexOf.begin(), newIndexOf.end(), index);
        return it != newIndexOf.end() && *it == index ? int(it - newIndexOf.begin()) : -1;
    };
    const auto priorAfter = [&](int r, int c) {
        if (!insert)
            return prior(r, c);
        const int old = oldIndexOf(vertical ? r : c);
        if (old < 0)
            return QString();
        return vertical ? prior(old, c) : prior(r, old);
    };
    CellRunRecorder before(beforeValues, prior);
    CellRunRecorder after(afterValues, priorAfter);
    const auto recordBefore = [&](int r, int c) {
        if (r >= 0 && c >= 0 && r < U && c < W)
            before.record(r, c, prior(r, c), true);
    };
    const auto recordAfter = [&](int r, int c, const QString &v) {
        after.record(r, c, v, false);
        if (!v.isEmpty()) {
            extentRows = std::max(extentRows, r + 1);
            extentCols = std::max(extentCols, c + 1);
        }
    };
    const auto joinInto = [&](QString &joined, bool &appended, const QString &text) {
        if (!keepEmptyCells && text.isEmpty())
            return;
        if (appended)
            joined += delimiter;
        joined += text;
        appended = true;
    };
    std::map<int, std::set<int>> spans;
    struct Column
    {
        int top = 0;
        QString joined;
        bool hasContent = false;
    };
    std::map<int, Column> joinedColumns;
    const float f = insert ? 0.7f : 1.0f;
    const float s = insert ? 0.3f : 0.0f;
    qint64 cells = 0;
    qint64 done = 0;
    const auto countCell = [&] {
        return ++cells % cellsPerReport != 0
            || progress(float(double(cells) * f / double(total)) + s);
    };

    for (const Band &band : bands) {
        for (int J = band.top; J <= band.bottom; ++J) {
            if (moveRest) {
                const int L0 = band.rects.front().left();
                const int M = std::max(W - 1, band.rects.back().right());
                std::vector<QString> values;
                std::size_t next = 0;
                for (int j = L0; j <= M; ++j) {
                    while (next < band.rects.size() && band.rects[next].right() < j)
                        ++next;
                    const bool inside = next < band.rects.size() && band.rects[next].left() <= j;
                    const int target = int(L0 + values.size());
                    if (!inside) {
                        values.push_back(prior(J, j));
                        continue;
                    }
                    if (mode == JoinHorizontallyMoveRestLeft) {
                        const int right = band.rects[next].right();
                        QString joined;
                        bool appended = false;
                        for (int c = j; c <= right; ++c)
                            joinInto(joined, appended, prior(J, c));
                        spans[target].insert(J);
                        if (main.startRow == J && main.startCol >= j && main.startCol <= right)
                            newMain.startCol = newMain.endCol = target;
                        values.push_back(joined);
                        j = right;
                        continue;
                    }
                    const QString text = prior(J, j);
                    const QStringList pieces = splitter.split(text);
                    const int count
                        = std::max<int>(splitter.moveRestValueCount(text), int(pieces.size()));
                    spans[target].insert(J);
                    if (main.startRow == J && main.startCol == j)
                        newMain.startCol = newMain.endCol = target;
                    for (int k = 0; k < count; ++k)
                        values.push_back(k < pieces.size() ? pieces.at(k) : QString());
                }
                const qint64 last = std::max<qint64>(M, qint64(L0) + qint64(values.size()) - 1);
                for (qint64 c = L0; c <= last && c < INT_MAX; ++c) {
                    const std::size_t at = std::size_t(c - L0);
                    recordBefore(J, int(c));
                    recordAfter(J, int(c), at < values.size() ? values[at] : QString());
                }
                done += M - L0 + 1;
                if (!progress(float(double(done) / double(std::max(total, done)))))
                    return false;
                continue;
            }
            for (const QRect &rect : band.rects) {
                if (mode == JoinHorizontally) {
                    const int left = rect.left();
                    QString joined;
                    bool appended = false;
                    for (int c = left; c <= rect.right(); ++c) {
                        joinInto(joined, appended, prior(J, c));
                        if (c > left) {
                            recordBefore(J, c);
                            recordAfter(J, c, QString());
                        }
                        if (!countCell())
                            return false;
                    }
                    recordBefore(J, left);
                    recordAfter(J, left, joined);
                    spans[left].insert(J);
                    if (main.startRow == J && main.startCol >= left
                        && main.startCol <= rect.right())
                        newMain.startCol = newMain.endCol = left;
                    continue;
                }
                for (int c = rect.left(); c <= rect.right(); ++c) {
                    if (mode == JoinVertically) {
                        auto it = joinedColumns.find(c);
                        if (it == joinedColumns.end())
                            it = joinedColumns.emplace(c, Column { J, QString(), false }).first;
                        joinInto(it->second.joined, it->second.hasContent, prior(J, c));
                        recordBefore(J, c);
                        recordAfter(J, c, QString());
                        if (main.startRow == J && main.startCol == c)
                            newMain.startRow = newMain.endRow = it->second.top;
                    } else {
                        const QStringList pieces = splitter.split(prior(J, c));
                        const int rowFirst = insert && vertical ? newIndexOf[std::size_t(J)] : J;
                        const int colFirst = insert && !vertical ? newIndexOf[std::size_t(c)] : c;
                        for (qsizetype k = 0; k < pieces.size(); ++k) {
                            const qint64 r = qint64(rowFirst) + (vertical ? k : 0);
                            const qint64 col = qint64(colFirst) + (vertical ? 0 : k);
                            if (r >= INT_MAX || col >= INT_MAX)
                                break;
                            if (!insert)
                                recordBefore(int(r), int(col));
                            else if (k == 0)
                                recordBefore(J, c);
                            recordAfter(int(r), int(col), pieces.at(k));
                        }
                    }
                    if (!countCell())
                        return false;
                }
            }
        }
    }

    // 6. Flush, then the vertical joins over the empty values recorded in their top cells.
    before.flushAll();
    after.flushAll();
    for (const auto &[c, column] : joinedColumns) {
        Range cell(column.top, c, 1);
        cell.value = column.joined;
        afterValues.push_back(std::move(cell));
        spans[c].insert(column.top);
        if (!column.joined.isEmpty()) {
            extentRows = std::max(extentRows, column.top + 1);
            extentCols = std::max(extentCols, c + 1);
        }
    }

    // 7. The selection after redo.
    RangeVector shown;
    if (mode == SplitHorizontally || mode == SplitVertically) {
        const auto mapped = [&](int index) {
            return index >= 0 && std::size_t(index) < newIndexOf.size()
                ? newIndexOf[std::size_t(index)]
                : index;
        };
        for (Range range : stripRangeValues(ranges)) {
            if (insert) {
                int &start = vertical ? range.startRow : range.startCol;
                int &end = vertical ? range.endRow : range.endCol;
                start = mapped(start);
                if (end != INT_MAX)
                    end = mapped(end);
                // Shapes are drawn again as the plain rectangle they now span.
                range.subRegions.clear();
            }
            shown.push_back(std::move(range));
        }
        if (insert) {
            int &line = vertical ? newMain.startRow : newMain.startCol;
            line = mapped(line);
            (vertical ? newMain.endRow : newMain.endCol) = line;
        }
    } else {
        for (const auto &[c, rows] : spans) {
            const std::vector<int> list(rows.begin(), rows.end());
            for (std::size_t i = 0; i < list.size();) {
                std::size_t j = i;
                while (j + 1 < list.size() && list[j + 1] == list[j] + 1)
                    ++j;
                Range run(list[i], c, list[j], RangeType::Column, 1);
                shown.push_back(std::move(run));
                i = j + 1;
            }
        }
    }
    bool hasMain = false;
    for (Range &range : shown) {
        range.setMainCell(newMain);
        hasMain = hasMain || range.hasMainCell;
    }
    if (!shown.empty() && !hasMain)
        shown.front().setMainCell(Range(shown.front().startRow, shown.front().startCol, 1));
    selectionAfter = std::move(shown);
    // Measured here on the worker: the history asks at every push and redo, and over a
    // million values the walk stopped the window for a quarter of a second each time.
    valuesStoredSize = StoredDataSize::of(beforeValues) + StoredDataSize::of(afterValues);

    return progress(1.0f);
}

void SplitJoinCellsCommand::restoreFilterAndHiddenState(bool shift)
{
    std::vector<FilterData> filters = savedFilters;
    std::vector<int> hiddenRows = savedHiddenRows;
    std::vector<int> hiddenCols = savedHiddenCols;
    std::vector<int> filteredOutRows = savedFilteredOutRows;
    std::vector<int> filteredOutCols = savedFilteredOutCols;
    if (shift && insertedRowsOrCols) {
        const bool vertical = mode == SplitVertically;
        shiftAll(vertical ? hiddenRows : hiddenCols, rawInsertionPlan);
        shiftAll(vertical ? filteredOutRows : filteredOutCols, rawInsertionPlan);
        for (FilterData &filter : filters) {
            Range &location = filter.location;
            if (filter.isSqlFilter())
                continue;
            if (vertical && location.type == RangeType::Row) {
                location.startRow = shiftedByPlan(location.startRow, rawInsertionPlan);
                location.endRow = location.startRow;
            } else if (!vertical && location.type == RangeType::Column) {
                location.startCol = shiftedByPlan(location.startCol, rawInsertionPlan);
                location.endCol = location.startCol;
            }
        }
    }
    model->setHiddenRows(std::move(hiddenRows), false);
    model->setHiddenCols(std::move(hiddenCols), false);
    model->restoreFilterState(std::move(filters), std::move(filteredOutRows),
                              std::move(filteredOutCols), false);
}

void SplitJoinCellsCommand::autoFitWrittenRanges(TableModel *model, const RangeVector &ranges)
{
    if (!model->autoFitRowHeight && !model->autoFitColWidth)
        return;
    const RangeVector locations = stripRangeValues(ranges);
    if (model->autoFitRowHeight) {
        const int lastVisible = model->getVisibleRowCount() - 1;
        const bool all = std::any_of(locations.begin(), locations.end(), [&](const Range &range) {
            const bool single = range.type == RangeType::Cell || range.type == RangeType::Row;
            const int bottom = single ? range.startRow : range.endRow;
            return range.startRow == 0 && bottom >= lastVisible;
        });
        if (all)
            Q_EMIT model->enforceAutoFitRowHeightsAllSignal();
        else
            model->enforceAutoFitRowHeights(model->getRowsInRanges(locations, 1));
    }
    if (model->autoFitColWidth)
        model->enforceAutoFitColWidths(model->getColsInRanges(locations, 1));
}

void SplitJoinCellsCommand::finishRedo()
{
    model->enforceTableSize();
    if (changeSelection)
        model->setSelection(selectionAfter, true, true);
    clearSortIndicators();
    Q_EMIT model->updateFindReplaceMatchesSignal();
    model->runAutoSave();
}

void SplitJoinCellsCommand::redo()
{
    if (!model || !valid)
        return;
    auto closeOperation = qScopeGuard([this] { endCellOperationRun(); });
    TableUndoCommandScope scope(this, false);
    cancelled = false;
    // The opposite run of an undo that could not remove the lines: the edit is still there.
    if (applied)
        return;
    if (!model->progressDialog)
        openOperation();
    model->progressPlan.nextProgressStep();
    const bool vertical = mode == SplitVertically;
    const int countBefore = vertical ? model->getDataRowCount() : model->getDataColCount();
    const bool inserted = model->runTask(
        [this, vertical](const Worker::ProgressCallback &progress) {
            return insertionPlan.empty()
                || model->insertBlocks(rawInsertionPlan, vertical, progress);
        },
        false);
    if (!inserted) {
        // Pieces written without their lines would overwrite the neighbours.
        cancelled = true;
        return;
    }
    const int countAfter = vertical ? model->getDataRowCount() : model->getDataColCount();
    insertedRowsOrCols = !insertionPlan.empty() && countAfter > countBefore;
    dataRowsAfterInsert = model->getDataRowCount();
    dataColsAfterInsert = model->getDataColCount();
    restoreFilterAndHiddenState(true);
    applied = true;
    model->progressPlan.nextProgressStep();
    bool grown = true;
    if (model->getVisibleRowCount() < extentRows)
        grown = model->insertRows(model->getVisibleRowCount(),
                                  extentRows - model->getVisibleRowCount());
    if (grown && model->getVisibleColCount() < extentCols)
        grown = model->insertColumns(model->getVisibleColCount(),
                                     extentCols - model->getVisibleColCount());
    const bool written
        = grown && model->setModelData(afterValues, 0, writesOnWorker(model, afterValues));
    rowsGrown = model->getDataRowCount() - dataRowsAfterInsert;
    colsGrown = model->getDataColCount() - dataColsAfterInsert;
    if (!written || model->isCellOperationCanceled()) {
        cancelled = true;
        return;
    }
    model->enforceTableSize();
    autoFitWrittenRanges(model, afterValues);
    if (model->isCellOperationCanceled()) {
        cancelled = true;
        return;
    }
    model->disableCellOperationCancel();
    finishRedo();
}

bool SplitJoinCellsCommand::removeGrownAndInserted()
{
    const bool vertical = mode == SplitVertically;
    return model->runTask(
        [this, vertical](const Worker::ProgressCallback &) {
            if (rowsGrown > 0
                && !model->removeBlocks({ { dataRowsAfterInsert, model->getDataRowCount() - 1 } },
                                        true))
                return false;
            if (colsGrown > 0
                && !model->removeBlocks({ { dataColsAfterInsert, model->getDataColCount() - 1 } },
                                        false))
                return false;
            return !insertedRowsOrCols || model->removeBlocks(insertedBlocks, vertical);
        },
        false);
}

void SplitJoinCellsCommand::undo()
{
    if (!model)
        return;
    auto closeOperation = qScopeGuard([this] { model->closeCellOperation(); });
    TableUndoCommandScope scope(this, true);
    const bool wasCancelled = cancelled;
    model->closeCellOperation();
    noteOperationClosed();
    const QString label = wasCancelled
        ? QCoreApplication::translate("UndoCommands", "Cancelling cell operation...")
        : QCoreApplication::translate("UndoCommands", "Undoing cell operation...");
    model->initCellOperation(label, undoSteps, true, true);
    model->progressPlan.nextProgressStep();
    if (applied) {
        if (!removeGrownAndInserted()) {
            // Old values written into a table that still holds new lines would land in the
            // wrong cells: the edit stays whole, and whatever left with the grown lines comes
            // back with the new values.
            model->setModelData(afterValues, 0, writesOnWorker(model, afterValues));
            cancelled = true;
            return;
        }
        insertedRowsOrCols = false;
        rowsGrown = 0;
        colsGrown = 0;
        restoreFilterAndHiddenState(false);
        model->progressPlan.nextProgressStep();
        // A restore runs to its end: what a stopped job left unwritten is written here.
        if (!model->setModelData(beforeValues, 0, writesOnWorker(model, beforeValues)))
            model->writeModelData(beforeValues, 0, Range(RangeType::None), false);
        autoFitWrittenRanges(model, beforeValues);
        model->enforceTableSize();
        if (changeSelection)
            model->setSelection(selectionBefore, true, true);
        restoreColumnSortIndicator();
        restoreRowSortIndicator();
        Q_EMIT model->updateFindReplaceMatchesSignal();
        model->runAutoSave();
        applied = false;
    } else {
        // Nothing reached the table; the header indicators are put back all the same.
        restoreColumnSortIndicator();
        restoreRowSortIndicator();
    }
    cancelled = false;
    model->incompleteChange = false;
    if (wasCancelled)
        valid = false;
}

QJsonObject SplitJoinCellsCommand::toJson() const
{
    if (mode != SplitHorizontally && mode != SplitVertically)
        return cellsRecord(afterValues);
    QJsonObject record
        = makeRecord(mode == SplitHorizontally ? QStringLiteral("split_cells_horizontally")
                                               : QStringLiteral("split_cells_vertically"),
                     ranges);
    if (byDelimiter)
        record.insert(QStringLiteral("delimiter"), delimiter);
    else
        record.insert(QStringLiteral("indexes"), intsToJson(indexes));
    if (mode == SplitHorizontally)
        record.insert(QStringLiteral("insert_cols"), insertNewRowsOrCols);
    return record;
}

qint64 SplitJoinCellsCommand::storedDataSize() const
{
    return TableUndoCommand::storedDataSize()
        + (valuesStoredSize >= 0
               ? valuesStoredSize
               : StoredDataSize::of(beforeValues) + StoredDataSize::of(afterValues));
}

void SplitJoinCellsCommand::releaseStoredData()
{
    TableUndoCommand::releaseStoredData();
    releaseHeldData({ &beforeValues, &afterValues });
    valuesStoredSize = -1;
}
