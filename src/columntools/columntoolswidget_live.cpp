/*
 * Applies the chosen values, the number range and the sort order to the table while the widget is
 * still open. The widget keeps at most one filter command and one sort command, which can be
 * reverted or handed to the table view's undo history. Running a command can let other events in,
 * so applyingFilter and sorting mark a run in progress; filter lists that arrive meanwhile wait in
 * pendingFilters, and sort requests are dropped. The widget itself may be destroyed during a run,
 * which is why a QPointer is tested after such calls before members are used again.
 */
#include "columntools/columntoolsfilters.h"
#include "columntools/columntoolshistogramworker.h"
#include "columntools/columntoolsvaluelist.h"
#include "columntools/columntoolswidget.h"
#include "core/significantdigits.h"
#include "table/document/sortkey.h"
#include "table/model/tablemodel.h"
#include "table/undo/applyfilterscommand.h"
#include "table/undo/sortcommand.h"
#include "table/view/tableview.h"

#include <QPushButton>
#include <QTimer>

#include <algorithm>
#include <utility>

std::vector<FilterData> ColumnToolsWidget::filtersWithColumnFilter(bool include,
                                                                   const FilterData &filter) const
{
    const TableModel *m = model();
    return m ? ColumnToolsFilters::filtersWithColumnFilter(m->filters, dataColumn, include, filter)
             : std::vector<FilterData>();
}

// Of five values with three checked, the column gets a filter made from those three; with all five
// checked, its filter is removed. An empty value list also takes the second path, since 0 is not
// less than 0.
std::vector<FilterData> ColumnToolsWidget::filtersForCheckedValues(const QStringList &checked) const
{
    // With every value checked the column's filter goes rather than one that passes all.
    if (checked.size() < values.size())
        return filtersWithColumnFilter(
            true, ColumnToolsFilters::makeValuesFilter(dataColumn, checked, values, valuesPartial));
    return filtersWithColumnFilter(false, FilterData());
}

void ColumnToolsWidget::applyValuesFilter()
{
    const TableModel *m = model();
    if (!m || dataColumn < 0 || !valueList)
        return;
    QStringList checked;
    // Walks every row, including those the search has hidden, so a search never changes which
    // values count as checked.
    for (int row = 0; row < valueList->count(); ++row) {
        const QListWidgetItem *item = valueList->item(row);
        if (item->checkState() == Qt::Checked)
            checked << item->data(Qt::UserRole).toString();
    }
    std::vector<FilterData> filters = filtersForCheckedValues(checked);
    // Toggling a value and back leads to the same list, and then no command runs.
    if (!ColumnToolsFilters::filtersEqual(filters, m->filters))
        applyFilters(std::move(filters));
}

void ColumnToolsWidget::applyRangeFilter()
{
    const TableModel *m = model();
    if (!m || dataColumn < 0 || !isNumeric)
        return;
    // This call already uses the current range, so a delayed start still waiting would only repeat
    // it.
    if (applyTimer->isActive())
        applyTimer->stop();
    std::vector<FilterData> filters;
    // With both sides open there is nothing to limit, and the column's filter is removed instead.
    if (!noLowBound || !noHighBound) {
        // The bounds are rounded outwards, low down and high up, so rounding doesn't cut off
        // values at the edges of the chosen range.
        double low = roundDownToSignificantDigits(rangeLow);
        double high = roundUpToSignificantDigits(rangeHigh);
        if (!noLowBound && !noHighBound && low > high)
            std::swap(low, high);
        filters = filtersWithColumnFilter(
            true,
            ColumnToolsFilters::makeRangeFilter(dataColumn, low, high, noLowBound, noHighBound));
    } else {
        filters = filtersWithColumnFilter(false, FilterData());
    }
    if (!ColumnToolsFilters::filtersEqual(filters, m->filters))
        applyFilters(std::move(filters));
}

// The bound just changed wins and the other one follows it. With a range of 2 to 5, raising low to
// 8 gives 8 to 8, and lowering high to 1 gives 1 to 1. An open side has no order to keep.
void ColumnToolsWidget::enforceRangeOrder(bool lowBoundChanged)
{
    if (noLowBound || noHighBound || rangeHigh >= rangeLow)
        return;
    if (lowBoundChanged)
        rangeHigh = rangeLow;
    else
        rangeLow = rangeHigh;
}

void ColumnToolsWidget::setSelectedRange(double low, double high, bool noLow, bool noHigh)
{
    rangeLow = low;
    rangeHigh = high;
    noLowBound = noLow;
    noHighBound = noHigh;
    // Starting a running timer begins its wait again, so a quick series of changes leads to one
    // timeout after the last of them.
    applyTimer->start(rangeApplyDelayMs);
}

// Looks only at the first filter that belongs to the column. If there is none, or it can't be read
// as a range, the current bounds and view stay as they are.
void ColumnToolsWidget::restoreRangeFromFilter()
{
    const TableModel *m = model();
    if (!m)
        return;
    const auto found
        = std::find_if(m->filters.begin(), m->filters.end(), [this](const FilterData &f) {
              return ColumnToolsFilters::belongsToColumn(f, dataColumn);
          });
    ColumnToolsFilters::NumericRange range;
    if (found == m->filters.end() || !ColumnToolsFilters::rangeFromFilter(*found, range))
        return;
    noLowBound = range.noLowBound;
    noHighBound = range.noHighBound;
    // An open side keeps its earlier number, as the filter holds no usable bound for it.
    if (!noLowBound)
        rangeLow = range.low;
    if (!noHighBound)
        rangeHigh = range.high;
    ColumnToolsHistogramRequest bounds;
    bounds.rangeLow = rangeLow;
    bounds.rangeHigh = rangeHigh;
    bounds.noLowBound = noLowBound;
    bounds.noHighBound = noHighBound;
    ColumnToolsHistogramWorker::widenViewForBounds(bounds, viewMin, viewMax);
}

void ColumnToolsWidget::updateSortButtons()
{
    for (QPushButton *button : std::as_const(sortButtons))
        button->setEnabled(!applyingFilter && !sorting);
}

// Runs the list as a new command that stands for the whole change since the widget opened, so it
// replaces the command kept before. A list equal to the model's is ignored.
void ColumnToolsWidget::applyFilters(std::vector<FilterData> filters)
{
    TableModel *m = model();
    if (!m || ColumnToolsFilters::filtersEqual(filters, m->filters))
        return;
    if (applyingFilter || sorting) {
        // The newest list waits; a running filter gives way to it, a running sort does not.
        pendingFilters = std::move(filters);
        pendingApply = true;
        if (applyingFilter)
            cancelRunningFilter(false);
        return;
    }
    auto *command = new ApplyFiltersCommand(m, m->selection, filters, m->filters, true);
    // If the widget is destroyed during redo, this pointer becomes null. The command is then
    // deleted through the local variable, and no member may be touched.
    const QPointer<ColumnToolsWidget> self(this);
    applyingFilter = true;
    updateSortButtons();
    command->redo();
    if (!self) {
        delete command;
        return;
    }
    applyingFilter = false;
    updateSortButtons();
    if (!command->valid) {
        delete command;
        if (closeRequested) {
            // Cleared before close so that the request is used up once.
            closeRequested = false;
            close();
        } else if (pendingApply) {
            // The retry goes through the event loop, so this call returns before the waiting list
            // runs and the calls don't nest.
            QTimer::singleShot(0, this, &ColumnToolsWidget::retryPendingApply);
        }
        return;
    }
    // The command now leads back to the opening state and not to the previous step, which is why
    // the older command can be deleted.
    command->setStateBefore(initialFilters, initialFilteredRows, initialFilteredCols);
    delete filterCommand;
    filterCommand = nullptr;
    // Back at the opening filters there is nothing left to undo. lastCommand then points to the
    // sort if one is held, or to nothing.
    if (ColumnToolsFilters::filtersEqual(filters, initialFilters)) {
        delete command;
        lastCommand = sortCommand ? 2 : 0;
    } else {
        filterCommand = command;
        lastCommand = 1;
    }
    if (tableView)
        tableView->refreshVisibleCells();
    if (closeRequested) {
        closeRequested = false;
        close();
    } else {
        QTimer::singleShot(0, this, &ColumnToolsWidget::retryPendingApply);
    }
}

void ColumnToolsWidget::retryPendingApply()
{
    if (!pendingApply || applyingFilter || sorting)
        return;
    std::vector<FilterData> filters = std::move(pendingFilters);
    // A moved-from vector has no guaranteed content, so it is emptied. Both members are reset
    // before applyFilters, which may store a new waiting list in them.
    pendingFilters.clear();
    pendingApply = false;
    applyFilters(std::move(filters));
}

void ColumnToolsWidget::cancelRunningFilter(bool fullRestore)
{
    // Changes no flag: applyingFilter stays set until the redo in applyFilters returns.
    if (TableModel *m = model())
        m->requestCellOperationCancel(true, fullRestore);
}

// Goes back to the opening state, sorts from there and then applies the filters again. Each new
// sort thus replaces the last one, and the filter command always follows the sort command.
void ColumnToolsWidget::sortColumn(int order)
{
    TableModel *m = model();
    if (!m || dataColumn < 0)
        return;
    // A sort started inside a running filter or sort would run within it.
    if (applyingFilter || sorting)
        return;
    // Must be a copy taken before the revert, which changes the model's own list.
    const std::vector<FilterData> filters = m->filters;
    const bool openingFilters = ColumnToolsFilters::filtersEqual(filters, initialFilters);
    const QPointer<ColumnToolsWidget> self(this);
    revertPendingCommands();
    if (!self)
        return;
    sorting = true;
    updateSortButtons();
    SortKey key;
    key.order = order == 1 ? SortType::Descending : SortType::Ascending;
    key.axis = Axis::Row;
    key.index = dataColumn;
    auto *command = new SortCommand(m, key);
    if (!self) {
        delete command;
        return;
    }
    const auto finished = [this] {
        if (closeRequested) {
            closeRequested = false;
            close();
        } else if (pendingApply) {
            QTimer::singleShot(0, this, &ColumnToolsWidget::retryPendingApply);
        }
    };
    if (!command->valid) {
        sorting = false;
        updateSortButtons();
        delete command;
        finished();
        return;
    }
    command->redo();
    if (!self) {
        delete command;
        return;
    }
    if (command->cancelled) {
        command->undo();
        if (!self) {
            delete command;
            return;
        }
        sorting = false;
        updateSortButtons();
        delete command;
        if (tableView)
            tableView->refreshVisibleCells();
        return;
    }
    sorting = false;
    updateSortButtons();
    if (!command->valid) {
        delete command;
        finished();
        return;
    }
    sortCommand = command;
    lastCommand = 2;
    if (tableView)
        tableView->refreshVisibleCells();
    // With the opening filters in place nothing has to be applied again, so a waiting close or
    // list is handled here. Otherwise applyFilters takes care of both after its own run.
    if (openingFilters)
        finished();
    else
        applyFilters(filters);
}

void ColumnToolsWidget::revertFilterCommand(bool undo)
{
    // The member is emptied before the undo runs, so code called from within it can't find a
    // command that is about to be deleted.
    revertCommand(std::exchange(filterCommand, nullptr), applyingFilter, undo);
}

void ColumnToolsWidget::revertSortCommand(bool undo)
{
    revertCommand(std::exchange(sortCommand, nullptr), sorting, undo);
}

// Takes ownership of command and deletes it, after an undo if one is wanted and the command is
// valid. running refers to a member of this widget, so it may be written only while the widget
// still exists.
void ColumnToolsWidget::revertCommand(TableUndoCommand *command, bool &running, bool undo)
{
    if (!command)
        return;
    if (undo && command->valid) {
        const QPointer<ColumnToolsWidget> self(this);
        running = true;
        updateSortButtons();
        command->undo();
        if (self) {
            running = false;
            updateSortButtons();
            if (tableView)
                tableView->refreshVisibleCells();
        }
    }
    delete command;
}

void ColumnToolsWidget::revertPendingCommands()
{
    const QPointer<ColumnToolsWidget> self(this);
    // The later one first.
    if (lastCommand == 1) {
        revertFilterCommand(true);
        if (self)
            revertSortCommand(true);
    } else {
        revertSortCommand(true);
        if (self)
            revertFilterCommand(true);
    }
    if (self)
        lastCommand = 0;
}

void ColumnToolsWidget::pushFilterCommand()
{
    if (!filterCommand || !tableView)
        return;
    // Ownership passes to the view here, and the widget forgets the command. Its effect is already
    // in the table, so the redo that comes with the push must be skipped.
    ApplyFiltersCommand *command = std::exchange(filterCommand, nullptr);
    command->skipNextRedo();
    tableView->pushUndoCommand(command);
}

void ColumnToolsWidget::pushSortCommand()
{
    if (!sortCommand || !tableView)
        return;
    SortCommand *command = std::exchange(sortCommand, nullptr);
    command->setSkipNextRedo(true);
    tableView->pushUndoCommand(command);
}

void ColumnToolsWidget::finishUndoGroup(bool rollback)
{
    // Without a view or its history the group stays marked as open, so a later call can still end
    // it.
    if (!undoGroupOpen || !tableView || !tableView->undoHistory())
        return;
    tableView->endUndoGroup(rollback);
    undoGroupOpen = false;
    tableView->refreshVisibleCells();
}
