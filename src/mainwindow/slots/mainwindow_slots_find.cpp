/*
 * Runs the find, replace and filter commands, mostly on the table a file path names, or on the
 * active pane's table when the path is empty. Searches take their query from the find bar, and the
 * stepping commands compare it with lastFindText or lastReplaceQuery to decide whether to start
 * over. Filter commands that need input leave their state in members such as filterRegexMode and
 * then open a prompt through openPromptFor, which first makes the target table active. The boolean
 * result says whether the command could run, which for several commands is true even when nothing
 * matched or changed.
 */
#include "mainwindow/mainwindow.h"

#include "mainwindow/slots/mainrange.h"

#include "core/context.h"
#include "find/findreplacewidget.h"
#include "find/findresultswidget.h"
#include "panes/panecontainer.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "panes/paneview.h"
#include "sql/sqlqueryeditorwidget.h"
#include "table/model/multicellselection.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "texteditor/texteditorpanelwidget.h"

#include <QAction>
#include <QPushButton>
#include <QTimer>

namespace {

// Replace Next and Previous start over when anything of the query differs, the preview too.
bool replaceQueryChanged(const FindReplaceQuery &query, const FindReplaceQuery &last)
{
    // The preview flag is compared separately, so toggling it alone counts as a change whether or
    // not the query's own comparison looks at it.
    return query != last || query.previewReplace != last.previewReplace;
}

// The whole text: the shortened form the grid paints would not find the cell itself.
QString mainCellText(const TableView *view)
{
    const Range cell = view->getMainCell();
    // The model is used unchecked here; both callers return early when it is null.
    return view->tableModel()->getDisplayedCellData(cell.startRow, cell.startCol).toString();
}

} // namespace

// The shortcut and menu item search what is typed; the bar's buttons have put that into the
// history already, and a script must not pick up text typed since the last search.
FindReplaceQuery MainWindow::repeatableSearchQuery(const char *stableId) const
{
    FindReplaceWidget *bar = findBar();
    if (!bar)
        return FindReplaceQuery();
    const Command *command = commandTable.findByStableId(QString::fromLatin1(stableId));
    const QObject *trigger = commandTrigger();
    // The action is tested for null before the comparison, so a null trigger never counts as a
    // match for a command without an action. Any trigger other than the command's own action gives
    // buildQuery(false).
    const bool fromOwnAction = command && command->action && trigger == command->action;
    return bar->buildQuery(fromOwnAction);
}

// Shared body of the next and previous steps for both find and replace. The operation's second
// argument tells it whether the query is new. With no table to work on, the remembered queries
// stay as they were.
bool MainWindow::runRepeatableSearch(const QString &filepath, const char *stableId, bool replace,
                                     void (TableView::*operation)(const FindReplaceQuery &, bool))
{
    const FindReplaceQuery query = repeatableSearchQuery(stableId);
    return runTableCommand(filepath, SlotEdit::Leave, [&](TableView *view) {
        // A new search answers for itself: an earlier "No matches" must not stay beside it.
        if (FindReplaceWidget *bar = findBar())
            bar->clearMessage();
        // Must be worked out before the remembered values are overwritten below. Find compares
        // only the text: after "abc", a search for "abd" is fresh, while "abc" with another option
        // changed is not. Replace compares the whole query.
        const bool fresh = replace ? replaceQueryChanged(query, lastReplaceQuery)
                                   : query.findText != lastFindText;
        (view->*operation)(query, fresh);
        // Recorded for replace steps too, so a find for the same text right after a replace
        // carries on instead of starting over.
        lastFindText = query.findText;
        if (activePane)
            activePane->setFocus(Qt::OtherFocusReason);
        // Find steps leave this alone, so a find made between two identical replace steps does not
        // make the second one start over.
        if (replace)
            lastReplaceQuery = query;
        // True even if the operation found no match: the result only says that a table was there
        // to search.
        return true;
    });
}

bool MainWindow::openFindBar(const QString &filepath, bool replace)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this, replace](TableView *) {
        FindReplaceWidget *bar = findBar();
        if (!bar)
            return false;
        if (replace)
            bar->setReplaceMode();
        else
            bar->setFindMode();
        bar->show();
        // The FIND_BAR_CONTEXT bit is what commandSelectAllMatches and
        // commandAddNextMatchToSelection test later to decide whether the query text comes from
        // the bar or from the main cell.
        addContext(FIND_BAR_CONTEXT | (replace ? REPLACE_MODE_CONTEXT : FIND_MODE_CONTEXT), true);
        const TableView *current = activeTable();
        // Only a block the user chose narrows the search: a column a sort left selected would
        // hide every match outside it.
        bar->inSelectedCellsButton()->setChecked(
            current && hasMultiCellBlockSelection(current->tableModel()));
        // The query is built last, from the bar as it stands once its mode and the selected-cells
        // button are set.
        onFindReplaceEdited(bar->buildQuery(true));
        // In replace mode the focus is set 10 ms later, from the event loop. The window is the
        // timer's context object, so the call is dropped if the window is destroyed first.
        if (replace)
            QTimer::singleShot(10, this, &MainWindow::setFocusOnFindReplaceWidget);
        else
            setFocusOnFindReplaceWidget();
        return true;
    });
}

bool MainWindow::commandFindPrompt(const QString &filepath)
{
    return openFindBar(filepath, false);
}

bool MainWindow::commandReplacePrompt(const QString &filepath)
{
    return openFindBar(filepath, true);
}

void MainWindow::setFocusOnFindReplaceWidget()
{
    // The bar is looked up again rather than passed in, because this may run from a timer after
    // the command has returned.
    if (FindReplaceWidget *bar = findBar())
        bar->setFocus(Qt::OtherFocusReason);
}

bool MainWindow::commandFindNextMatch(const QString &filepath)
{
    // The id has to be this command's own: repeatableSearchQuery compares the trigger with the
    // action registered under it, and another id would make the shortcut search as if a button had
    // been pressed.
    return runRepeatableSearch(filepath, "FindNextMatchCommand", false, &TableView::findNextMatch);
}

bool MainWindow::commandFindPrevMatch(const QString &filepath)
{
    return runRepeatableSearch(filepath, "FindPrevMatchCommand", false, &TableView::findPrevMatch);
}

bool MainWindow::commandReplaceNextMatch(const QString &filepath)
{
    return runRepeatableSearch(filepath, "ReplaceNextMatchCommand", true,
                               &TableView::replaceNextMatch);
}

bool MainWindow::commandReplacePreviousMatch(const QString &filepath)
{
    return runRepeatableSearch(filepath, "ReplacePreviousMatchCommand", true,
                               &TableView::replacePreviousMatch);
}

bool MainWindow::commandReplaceAllMatches(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        FindReplaceWidget *bar = findBar();
        if (!bar)
            return false;
        // Leaves lastFindText and lastReplaceQuery untouched, so a later Replace Next is still
        // compared with the last single step.
        view->replaceAllMatches(bar->buildQuery(true));
        if (activePane)
            activePane->setFocus(Qt::OtherFocusReason);
        return true;
    });
}

bool MainWindow::commandFindAllMatches(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        FindReplaceWidget *bar = findBar();
        FindResultsWidget *list = findResults();
        if (!bar || !list)
            return false;
        const FindReplaceQuery query = bar->buildQuery(true);
        FoundCells matches = view->findAllMatches(query);
        // Tested before the matches are moved into the list. Without matches an earlier result
        // list is hidden and the bar shows the message; the command still counts as done.
        if (matches.empty()) {
            list->hide();
            bar->showNoMatches(query.findText);
            return true;
        }
        bar->clearMessage();
        list->initializeTable();
        list->setResults(std::move(matches));
        showFindAllResults(mainVerticalSplitter, list);
        return true;
    });
}

bool MainWindow::commandSelectAllMatches(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        FindReplaceWidget *bar = findBar();
        TableModel *model = view->tableModel();
        if (!bar || !model)
            return false;
        FindReplaceQuery query = bar->buildQuery(true);
        // With the bar hidden, only the text comes from the main cell; the other settings stay as
        // the bar built them. If the cell shows "Paris", the search is for "Paris", and the bar is
        // given that query as well.
        if (!(context & FIND_BAR_CONTEXT)) {
            query.findText = mainCellText(view);
            bar->setQuery(query);
        }
        const FoundCells matches = view->findAllMatches(query, false);
        // An empty result ends here without calling selectFoundCells. Unlike
        // commandFindAllMatches, finding nothing returns false.
        if (matches.empty() || !model->selectFoundCells(matches, tr("Finding...")))
            return false;
        view->refresh();
        view->scrollToMainCell(true, false);
        return true;
    });
}

bool MainWindow::commandAddNextMatchToSelection(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        FindReplaceWidget *bar = findBar();
        TableModel *model = view->tableModel();
        if (!bar || !model)
            return false;
        // Read before the search and the selection change, because the test further down asks
        // about the cell the command started from.
        const Range mainCell = view->getMainCell();
        const bool barShown = context & FIND_BAR_CONTEXT;
        FindReplaceQuery query = bar->buildQuery(barShown);
        if (!barShown) {
            query.findText = mainCellText(view);
            bar->setQuery(query);
        }
        model->initCellOperation(tr("Finding..."), {}, false, false);
        const Range match = model->findNextMatch(query, false);
        // Closed before the match is checked, so the early return for no match cannot leave the
        // cell operation open.
        model->closeCellOperation();
        if (!match.isValid())
            return false;
        // With the bar hidden the query text is the main cell's own, so no test is needed. With
        // the bar shown, a starting cell that does not match the query, such as "pear" when
        // searching for "apple", sends the match to setMainRange instead.
        if (!barShown || model->cellMatchesQuery(query, mainCell.startRow, mainCell.startCol))
            model->setMainCell(match);
        else
            model->setMainRange(match);
        view->refresh();
        view->scrollToMainCell(true, false);
        return true;
    });
}

bool MainWindow::commandFindReplaceInAllOpenFiles()
{
    // Takes no path: it needs the bar and a current table in the active pane, and changes nothing
    // without them.
    FindReplaceWidget *bar = findBar();
    if (!bar || !activePane || !activePane->currentTableView())
        return false;
    bar->setAllOpenFilesMode();
    bar->show();
    // Both mode bits are set together here, whereas openFindBar sets just one of them.
    addContext(FIND_BAR_CONTEXT | FIND_MODE_CONTEXT | REPLACE_MODE_CONTEXT, true);
    bar->inSelectedCellsButton()->setChecked(false);
    const FindReplaceQuery query = bar->buildQuery(true);
    onFindReplaceEdited(query);
    QTimer::singleShot(10, this, &MainWindow::setFocusOnFindReplaceWidget);
    return true;
}

// Filters

bool MainWindow::commandAddFilter(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        // The prompt is called without arguments, so its starting state has to be in these members
        // before it opens; values left by an earlier filter command would otherwise still be
        // there.
        filterRegexMode = false;
        addingSavedFilter = false;
        pendingSavedFilter = FilterData();
        openPromptFor(view, &MainWindow::onAddFilterTypePrompt);
        return true;
    });
}

bool MainWindow::commandAddFilterWithRegularExpressions(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        filterRegexMode = true;
        // Goes straight to onAddFilterPrompt, without the type prompt that commandAddFilter opens
        // first.
        openPromptFor(view, &MainWindow::onAddFilterPrompt);
        return true;
    });
}

bool MainWindow::filterSelectedLine(const QString &filepath, Axis axis, bool regex)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this, axis, regex](TableView *view) {
        filterRegexMode = regex;
        const Range main = mainRangeOf(view->tableModel());
        // Only the first line of the main range counts. If it starts at row 4, column 2, the row
        // axis gives one row at 4 and the column axis one column at 2.
        const Range location = axis == Axis::Row ? Range(main.startRow, RangeType::Row, 1)
                                                 : Range(main.startCol, RangeType::Column, 1);
        // In regex mode the prompt starts from a fixed text and the line's present filter is not
        // read; otherwise it starts from that filter's pattern.
        const QString pattern
            = regex ? QStringLiteral("#") : view->getFilterForLocation(location).pattern;
        // Location and pattern are captured by value, so the callback does not depend on these
        // locals. The edit prompt's result is not used, hence the constant true.
        return openPromptFor(view, std::function<bool()>([this, location, pattern] {
                                 onEditSpecificFilterPrompt(location, pattern);
                                 return true;
                             }));
    });
}

bool MainWindow::commandFilterSelectedColumn(const QString &filepath)
{
    return filterSelectedLine(filepath, Axis::Column, false);
}

bool MainWindow::commandFilterSelectedColumnWithRegularExpressions(const QString &filepath)
{
    return filterSelectedLine(filepath, Axis::Column, true);
}

bool MainWindow::commandFilterSelectedRow(const QString &filepath)
{
    return filterSelectedLine(filepath, Axis::Row, false);
}

bool MainWindow::commandFilterSelectedRowWithRegularExpressions(const QString &filepath)
{
    return filterSelectedLine(filepath, Axis::Row, true);
}

bool MainWindow::commandFilterSelectedColumnsWithSelectedCellContents(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        // Clears the regex mode that an earlier filter command may have left on.
        filterRegexMode = false;
        view->filterSelectedColumnsWithSelectedCellContents();
        return true;
    });
}

bool MainWindow::commandFilterSelectedRowsWithSelectedCellContents(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        filterRegexMode = false;
        view->filterSelectedRowsWithSelectedCellContents();
        return true;
    });
}

bool MainWindow::commandQuickFilterOnSelectedColumn(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        // A main range over columns 3 to 5 opens the tools for column 3.
        const int column = mainRangeOf(view->tableModel()).startCol;
        return showColumnToolsForColumn(view, column, true);
    });
}

bool MainWindow::commandQuickSqlFilter(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        return openPromptFor(
            view, std::function<bool()>([this, view] { return onQuickSqlFilterPrompt(view); }));
    });
}

bool MainWindow::commandNewSqlFilter(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        // The table is handed over directly instead of through openPromptFor, so this line does
        // not switch the active table itself. The prompt starts from a default FilterData.
        onSqlFilterPrompt(view, FilterData());
        return true;
    });
}

bool MainWindow::commandNewSqlQuery(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *) {
        SqlQueryEditorWidget *editor
            = textEditorPanel ? textEditorPanel->sqlQueryEditor() : nullptr;
        // Covers both a missing panel and a panel without a query editor.
        if (!editor)
            return false;
        editor->newQuery();
        return pluginShowTextEditorTab(QStringLiteral("sql_query"));
    });
}

bool MainWindow::commandViewEditFilters(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        const std::vector<FilterData> filters = view->tableModel()->getFilters();
        // A single filter leaves nothing to choose, so its response string goes directly to the
        // handler for a received choice. No filters, or two or more, open the general prompt.
        if (filters.size() == 1) {
            const QString response = getFilterResponseString(filters.front());
            return openPromptFor(view, std::function<bool()>([this, response] {
                                     return onViewEditFiltersPromptReceived(response);
                                 }));
        }
        openPromptFor(view, &MainWindow::onViewEditFiltersPrompt);
        return true;
    });
}

bool MainWindow::commandRemoveIndividualFilters(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        openPromptFor(view, &MainWindow::onRemoveIndividualFiltersPrompt);
        return true;
    });
}

bool MainWindow::commandRemoveAllFilters(const QString &filepath)
{
    // The member-pointer overload returns true whenever a table was found, even if it had no
    // filters to clear.
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::clearFilters);
}

bool MainWindow::commandRefreshFilters(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::refreshFilters);
}

bool MainWindow::commandRemoveAllFilteredOutAndHiddenData(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave,
                           &TableView::removeAllFilteredOutAndHiddenData);
}

bool MainWindow::commandShowFilterManager(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *) {
        showFilterManager(true, UtilitiesPanelWidget::FilterManagerPage, true);
        return true;
    });
}

bool MainWindow::commandApplySavedFilter(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        openPromptFor(view, &MainWindow::onApplySavedFilterPrompt);
        return true;
    });
}

bool MainWindow::commandAddHiddenRange()
{
    TableView *view = activePane ? activePane->currentTableView() : nullptr;
    if (!view)
        return false;
    // Called outside runTableCommand, so the active table is not restored afterwards. The prompt's
    // own result becomes the command's result.
    return openPromptFor(view, &MainWindow::onAddHiddenRangePrompt);
}

bool MainWindow::commandShowAllHidden()
{
    // Only a missing table makes this fail; with nothing hidden it still returns true.
    TableView *view = activePane ? activePane->currentTableView() : nullptr;
    if (!view)
        return false;
    // Rows first, so that one undo brings the columns back and a second the rows.
    view->showAllHiddenRows();
    view->showAllHiddenColumns();
    return true;
}
