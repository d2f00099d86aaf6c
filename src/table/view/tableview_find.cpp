/*
 * Runs the find bar's searches, replacements and highlights for the table view. A step or a
 * find-all goes through runSearch, which wraps the model's search in a cancellable operation, and
 * its match then becomes a move of the main cell or a value for the caller. Replacements reach the
 * table as undo commands, so the model's search supplies the new cells and the command writes
 * them. Highlighting is separate: setFindReplaceQuery stores the query, and
 * updateFindReplaceMatches tests the cells in the viewport against it.
 */
#include "core/context.h"
#include "core/threadpool.h"
#include "table/model/tablemodel.h"
#include "table/undo/replacelinebreakscommand.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"

#include <QHeaderView>

#include <functional>

namespace {

// The last index the viewport shows along one axis. A viewport reaching past the table's end
// shows every index up to the last one, whatever its first index is.
int lastShownIndex(int atEdge, int count)
{
    // rowAt and columnAt answer -1 when the edge lies past the last section, so a negative value
    // means the table ends inside the viewport.
    if (atEdge < 0)
        return count - 1;
    // One index past the edge is included, held to the last one: with 10 rows, an edge at row 4
    // gives 5 and an edge at row 9 gives 9.
    return std::min(atEdge + 1, count - 1);
}

// Calls each(i) for every i below n, in blocks on the pool: millions of matches handled one by
// one on the window's thread stopped it.
void forEachOnPool(std::size_t n, const std::function<void(std::size_t)> &each)
{
    const int blocks = ThreadPool::blockCount(n, 65536);
    ThreadPool::runBlocks(blocks, [&](int block) {
        // Both bounds come from the same formula, so the blocks meet without a gap or an overlap:
        // 10 items in 3 blocks give 0 to 3, 3 to 6 and 6 to 10, each end excluded.
        const std::size_t first = n * std::size_t(block) / std::size_t(blocks);
        const std::size_t last = n * std::size_t(block + 1) / std::size_t(blocks);
        for (std::size_t i = first; i < last; ++i)
            each(i);
    });
}

} // namespace

// Returns false when the user cancelled; callers then drop whatever the search stored. The flag is
// read while the operation is still open, before closeCellOperation ends it.
bool TableView::runSearch(const QString &label, const std::function<void()> &search)
{
    TableModel *m = tableModel();
    m->initCellOperation(label, {}, false, true);
    search();
    const bool cancelled = m->isCellOperationCanceled();
    m->closeCellOperation();
    return !cancelled;
}

// Gives an empty result without a model or after a cancel, so a caller can't tell these from a
// search that found nothing.
FoundCells TableView::findAllMatches(const FindReplaceQuery &query, bool userNumbers)
{
    TableModel *m = tableModel();
    if (!m)
        return {};
    FoundCells results;
    if (!runSearch(tr("Finding..."), [&] { results = m->findAll(query); }))
        return {};
    if (!userNumbers)
        return results;
    std::vector<FoundCell> &cells = results.cells;
    // Each call reads and writes its own element and the vector keeps its size, so the blocks need
    // no lock.
    forEachOnPool(cells.size(), [&](std::size_t i) { cells[i] = m->getUserCellFromRaw(cells[i]); });
    // The index type has to change together with the cells, or the converted numbers would be read
    // as raw indexes.
    results.indexType = 2;
    return results;
}

// The shared body of the next and previous steps. A cancelled search leaves the main cell where it
// was and emits no signal.
void TableView::findStep(const FindReplaceQuery &query, bool startAtMainCell, bool forward)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    Range match;
    if (!runSearch(tr("Finding..."), [&] {
            match = forward ? m->findNextMatch(query, startAtMainCell)
                            : m->findPrevMatch(query, startAtMainCell);
        }))
        return;
    if (match.type == RangeType::None) {
        // A repeated search that came round to its start stays silent.
        if (startAtMainCell)
            Q_EMIT noMatchSignal(query.findText);
        return;
    }
    // A search limited to the selection moves just the main cell, because the next step needs the
    // same selection to search in.
    if (query.inSelectedCells)
        goToMatchInSelection(match);
    else
        goToMatch(match);
    scrollToMainCell(true, false);
}

void TableView::findNextMatch(const FindReplaceQuery &query, bool startAtMainCell)
{
    findStep(query, startAtMainCell, true);
}

void TableView::findPrevMatch(const FindReplaceQuery &query, bool startAtMainCell)
{
    findStep(query, startAtMainCell, false);
}

void TableView::replaceAllMatches(const FindReplaceQuery &query)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    // A copy, in which each range also carries the displayed text of its top left cell. It is
    // taken before the replacing starts, so the text is the old one.
    RangeVector selection = m->selection;
    for (Range &range : selection)
        range.value
            = TableModel::toDisplayText(m->getDisplayedCellData(range.startRow, range.startCol));
    // One operation from the search to the write: closed between them, it enabled the window
    // only to disable it again at once.
    m->initCellOperation(tr("Replacing..."), { 40, 50, 90, 95 }, false, true);
    m->progressPlan.nextProgressStep();
    RangeVector cells = m->replaceAll(query);
    // A cancel and an empty result both end here, and the operation opened above has to be closed
    // on this way out too.
    if (m->isCellOperationCanceled() || cells.empty()) {
        m->closeCellOperation();
        return;
    }
    // Small results are checked and pushed on this thread, with the operation closed first.
    // Replacements that leave the cells as they were push no command, so no empty undo step
    // appears.
    if (qint64(cells.size()) < SetModelDataCommand::workerFromCells) {
        m->closeCellOperation();
        if (!SetModelDataCommand::changesAnyCell(cells))
            return;
        pushUndoCommand(new SetModelDataCommand(m, std::move(cells), selection, false));
    } else {
        // A million replacements walked here, to index, check and measure them, stopped the
        // window for a tenth of a second; the worker walks them while it paints.
        m->progressPlan.nextProgressStep();
        SetModelDataCommand::Prepared prepared;
        // The cells are moved into the prepared data, so they must not be read after this. Both
        // locals are captured by reference and have to outlive the task.
        const bool ready = m->runTask(
            [m, &cells, &prepared](const Worker::ProgressCallback &) {
                prepared = SetModelDataCommand::prepare(*m, std::move(cells));
                return true;
            },
            true);
        if (!ready || !prepared.changesAnyCell) {
            m->closeCellOperation();
            return;
        }
        auto *command = new SetModelDataCommand(m, std::move(prepared), selection);
        // Written on the worker behind Cancel, and so is the undo.
        command->progressLabel = tr("Replacing...");
        pushUndoCommand(command);
    }
    scrollToCell(m->mainCell.startRow, m->mainCell.startCol, true, false, Axis::Both);
}

// The model returns the match with its replacement, and nothing is written until the command below
// is pushed. With repeatQuery false, a search without a match ends silently.
void TableView::replaceStep(const FindReplaceQuery &query, bool repeatQuery, bool forward)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    Range match;
    if (!runSearch(tr("Finding..."), [&] {
            match = forward ? m->replaceNextMatch(query, repeatQuery)
                            : m->replacePrevMatch(query, repeatQuery);
        }))
        return;
    if (match.type == RangeType::None) {
        if (repeatQuery)
            Q_EMIT noMatchSignal(query.findText);
        return;
    }
    if (query.inSelectedCells) {
        // The selection stays; only its main cell moves onto the replaced cell.
        m->setMainCell(m->getVisibleRange(match));
        // The selection is copied after setMainCell, so the command receives it with the main cell
        // already moved.
        pushUndoCommand(
            new SetModelDataCommand(m, RangeVector { match }, RangeVector(m->selection), false));
    } else {
        pushUndoCommand(new SetModelDataCommand(m, RangeVector { match }, true, false));
    }
    scrollToMainCell(true, false);
}

void TableView::replaceNextMatch(const FindReplaceQuery &query, bool repeatQuery)
{
    replaceStep(query, repeatQuery, true);
}

void TableView::replacePreviousMatch(const FindReplaceQuery &query, bool repeatQuery)
{
    replaceStep(query, repeatQuery, false);
}

// The query is stored first because updateFindReplaceMatches reads the member, not an argument.
void TableView::setFindReplaceQuery(const FindReplaceQuery &query)
{
    findReplaceQuery = query;
    updateFindReplaceMatches();
}

void TableView::goToMatchInSelection(const Range &match)
{
    if (TableModel *m = tableModel())
        m->setMainCell(match);
}

void TableView::goToMatch(const Range &match)
{
    if (TableModel *m = tableModel())
        m->setMainRange(match);
}

// False means there was no model, no line break to replace, or a command that was not pushed.
bool TableView::replaceLineBreaks(bool visibleOnly, const QString &replacement)
{
    TableModel *m = tableModel();
    if (!m)
        return false;
    RangeVector cells;
    m->getLineBreakReplacements(cells, visibleOnly, replacement);
    if (cells.empty())
        return false;
    return pushUndoCommand(new ReplaceLineBreaksCommand(m, std::move(cells)));
}

// Does nothing unless the find bar's context bit is set and no cell is being edited. Scanning just
// the shown cells keeps the cost tied to the viewport, not to the table's size.
void TableView::updateFindReplaceMatches()
{
    TableModel *m = tableModel();
    if (!m || !(contextWord() & FIND_BAR_CONTEXT) || isEditing())
        return;
    const FindReplaceQuery &query = findReplaceQuery;
    // With both the highlight and the preview off, matches from an earlier query have to be
    // cleared, or they would stay painted.
    if (!query.highlightMatches && !query.previewReplace) {
        m->clearFindReplaceMatches();
        refresh();
        return;
    }
    const int rows = m->rowCount();
    const int cols = m->columnCount();
    RangeVector matches;
    if (rows > 0 && cols > 0) {
        const int top = std::max(rowAt(0), 0);
        const int left = std::max(columnAt(0), 0);
        const int bottom = lastShownIndex(rowAt(viewport()->height() - 1), rows);
        const int right = lastShownIndex(columnAt(viewport()->width() - 1), cols);
        std::vector<int> positions;
        for (int row = top; row <= bottom; ++row) {
            for (int col = left; col <= right; ++col) {
                if (query.inSelectedCells && !m->isCellSelected(row, col))
                    continue;
                // One vector serves all cells, so positions of the previous cell have to go first.
                positions.clear();
                if (!m->cellMatchPositions(query, row, col, positions))
                    continue;
                Range cell(row, col, 1);
                cell.value = m->tableData.getCellData(row, col);
                // For a preview the stored cell is the one after replacement, built from the
                // positions just found; otherwise it holds the current text.
                if (query.previewReplace)
                    cell = m->replaceInCell(query, cell, positions, true);
                matches.push_back(std::move(cell));
            }
        }
    }
    // Set even when empty, so that matches of the previous query or scroll position disappear.
    m->setFindReplaceMatches(std::move(matches));
    refresh();
    m->setFindReplaceQuery(query);
}
