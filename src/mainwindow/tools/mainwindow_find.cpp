/*
 * Connects the find bar, the list of find results and the filter prompts with the tables in the
 * panes. A search over the open files collects matches per table and hands them to the list; a
 * click in the list comes back as a table and a cell, which is made active, selected and scrolled
 * to. Filter requests are split by kind, since SQL filters and pattern filters are edited in
 * different prompts.
 */
#include "mainwindow/mainwindow.h"

#include "core/filterdata.h"
#include "find/filtermanagerwidget.h"
#include "find/findreplacewidget.h"
#include "find/findresultswidget.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QFileInfo>

#include <algorithm>

FindReplaceWidget *MainWindow::findBar() const
{
    // Null without a pane container, so each caller has to test the result.
    return paneContainer ? paneContainer->findReplaceWidget() : nullptr;
}

FindResultsWidget *MainWindow::findResults() const
{
    return paneContainer ? paneContainer->findResultsWidget() : nullptr;
}

// False means that the bar, the list or a current table is missing. A search that finds nothing
// has still been carried out and returns true.
bool MainWindow::findAllOpenFilesMatches()
{
    FindReplaceWidget *bar = findBar();
    FindResultsWidget *list = findResults();
    if (!bar || !list || !activePane || !activePane->currentTableView())
        return false;
    FindReplaceQuery query = bar->buildQuery(true);
    query.mode = 2;
    OpenFileFindResults results;
    for (TableView *view : getAllTableViews()) {
        FoundCells matches = view->findAllMatches(query);
        if (matches.empty())
            continue;
        const TableModel *model = view->tableModel();
        const QString path = model ? model->filePath() : QString();
        OpenFileFindResult result;
        result.table = view;
        // A table stored at "/data/a.csv" is listed as "a.csv" with its full path. A table without
        // a path uses the model's name for both fields, so the entry still has something to show.
        result.fileName = path.isEmpty() ? (model ? model->getFileName() : QString())
                                         : QFileInfo(path).fileName();
        result.filePath = path.isEmpty() ? result.fileName : path;
        result.matches = std::move(matches);
        results.push_back(std::move(result));
    }
    // Tables without matches were skipped above, so an empty vector means no match in any table.
    // The list is hidden so that it does not keep showing the results of an earlier search.
    if (results.empty()) {
        list->hide();
        bar->showNoMatches(query.findText);
        return true;
    }
    bar->clearMessage();
    list->initializeTable();
    list->setAllOpenFilesResults(std::move(results));
    showFindAllResults(mainVerticalSplitter, list);
    return true;
}

void MainWindow::selectFindResult(TableView *view, const Range &cell)
{
    FindReplaceWidget *bar = findBar();
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!bar || !model)
        return;
    const FindReplaceQuery query = bar->buildQuery(false);
    const Range visible = model->getVisibleRange(cell);
    // With a search limited to the selected cells the selection bounds the search, so the result
    // goes to setMainCell instead of setMainRange.
    if (query.inSelectedCells)
        model->setMainCell(visible);
    else
        model->setMainRange(visible);
    view->scrollToMainCell(true, true);
}

void MainWindow::onFindAllResultSelected(const Range &cell)
{
    selectFindResult(activePane ? activePane->currentTableView() : nullptr, cell);
}

void MainWindow::onFindAllFileResultSelected(TableView *view, const Range &cell)
{
    // The list may name a table that no pane holds any more; such a result is dropped before the
    // table is made active.
    if (!view || !paneOfTable(view))
        return;
    // The table has to become active first, because onFindReplaceEdited works on the current table
    // of the active pane. In the other order the query would go to the table being left.
    setActiveTable(view, false);
    if (FindReplaceWidget *bar = findBar())
        onFindReplaceEdited(bar->buildQuery(false));
    selectFindResult(view, cell);
}

void MainWindow::onFindReplaceEdited(const FindReplaceQuery &query)
{
    TableView *view = activePane ? activePane->currentTableView() : nullptr;
    if (!view)
        return;
    view->setFindReplaceQuery(query);
    view->updateFindReplaceMatches();
}

void MainWindow::onFindReplaceClosed()
{
    if (FindReplaceWidget *bar = findBar())
        bar->hide();
    // The bar is hidden even without an active pane; only the focus and the reset of the query
    // need one.
    if (!activePane)
        return;
    activePane->setFocus(Qt::OtherFocusReason);
    TableView *view = activePane->currentTableView();
    if (TableModel *model = view ? view->tableModel() : nullptr)
        model->resetFindReplaceQuery();
}

void MainWindow::onNoMatch(const QString &findText)
{
    if (FindReplaceWidget *bar = findBar())
        bar->showNoMatches(findText);
}

void MainWindow::onChangeFilterLocation(const FilterData &filter)
{
    if (!filter.isSqlFilter())
        onChangeFilterLocationPrompt(filter, false);
}

void MainWindow::onEditFilterPattern(const FilterData &filter)
{
    if (filter.isSqlFilter())
        onSqlFilterPrompt(activePane ? activePane->currentTableView() : nullptr, filter);
    else
        onEditSpecificFilterPrompt(filter.location, filter.pattern);
}

void MainWindow::duplicateFilter(const FilterData &filter)
{
    if (!filter.isSqlFilter()) {
        onChangeFilterLocationPrompt(filter, true);
        return;
    }
    TableView *view = activePane ? activePane->currentTableView() : nullptr;
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return;
    // The location of a SQL filter is a slot, so the copy takes the next one worked out from the
    // model's filters instead of sharing that of its source. It is switched on even when the
    // source is disabled.
    FilterData copy = filter;
    copy.location = FilterData::sqlFilterLocation(nextSqlFilterSlot(model->getFilters()));
    copy.enabled = true;
    view->includeFilter(copy);
}

void MainWindow::onChangeHiddenRange(const Range &range)
{
    onChangeHiddenRangePrompt(range, false);
}

void MainWindow::onFiltersChanged()
{
    if (filterManagerWidget)
        filterManagerWidget->onFiltersChanged();
    updateStatusBar();
}
