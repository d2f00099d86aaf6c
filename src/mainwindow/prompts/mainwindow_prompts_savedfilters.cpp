/*
 * Applies, adds and edits saved filters, both pattern filters and SQL filters. A pattern filter
 * goes through a location prompt and then a pattern prompt, with the work in progress kept in
 * editingSavedFilter and editingSavedFilterIndex; two flags decide whether the location answer
 * runs the filter, saves it or leads on to the pattern. SQL filters are edited in a text editor
 * tab instead, and a binding stored for that tab tells the apply step whether to save the
 * condition or filter a table with it. The flags must be set before the location prompt is opened,
 * because both its wording and its receiver read them.
 */
#include "mainwindow/mainwindow.h"

#include "find/filtermanagerwidget.h"
#include "launcher/launcher.h"
#include "table/document/waitedjob.h"
#include "panes/paneview.h"
#include "sql/filters/sqlfilterevaluate.h"
#include "sql/sqlfiltereditorwidget.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "texteditor/texteditorpanelwidget.h"
#include "ui/msgbox.h"

#include <QSet>

namespace {

// Tells whether a location names a whole row or column. Anything else counts as no fixed place,
// and the filter has to ask for one when it runs.
bool isLine(const Range &range)
{
    return range.type == RangeType::Row || range.type == RangeType::Column;
}

// The saved filter as a pattern filter of its own kind, ready to be edited or run.
FilterData asPatternFilter(FilterData filter)
{
    filter.kind = FilterData::Pattern;
    filter.enabled = true;
    return filter;
}

} // namespace

// An index of -1 means that no saved entry is being edited. The two mode flags are not touched
// here, so callers reset them on their own.
void MainWindow::resetSavedFilterEditing()
{
    editingSavedFilterIndex = -1;
    editingSavedFilter = FilterData();
}

// Returns true when there is nothing to choose from, since the message already answers the
// command. False means that there is no filter manager or no table.
bool MainWindow::onApplySavedFilterPrompt()
{
    FilterManagerWidget *manager = boundFilterManagerWidget();
    TableView *view = activeTable();
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (!manager || !model)
        return false;
    const std::vector<FilterData> saved = manager->savedFilters();
    if (saved.empty()) {
        showTransientPaneMessage(tr("No saved filters"), view);
        return true;
    }
    std::vector<OptionData> options;
    options.reserve(saved.size());
    for (std::size_t i = 0; i < saved.size(); ++i) {
        const FilterData &filter = saved[i];
        QString place;
        // The label shows where the filter will run: an SQL filter has no row or column to name,
        // and a filter without a fixed line is marked as one that will ask.
        if (filter.isSqlFilter())
            place = tr("SQL Filter");
        else if (!isLine(filter.location))
            place = tr("(ask)");
        else
            place = cellDataToString(model->getUserRangeFromRaw(filter.location));
        // Line breaks and runs of blanks are folded so that a long condition fits on one option
        // line. Only this copy changes; the saved pattern keeps its layout.
        QString pattern = filter.pattern;
        pattern.replace(QLatin1Char('\r'), QLatin1Char(' '));
        pattern.replace(QLatin1Char('\n'), QLatin1Char(' '));
        // The option's value is the position in the saved list, which the receiver parses back
        // into an index.
        options.emplace_back(QStringLiteral("%1: %2").arg(place, pattern.simplified()), QString(),
                             QString::number(i));
    }
    auto *launcher = newPromptLauncher(tr("Apply Saved Filter"), QString(), std::move(options));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onApplySavedFilterPromptReceived);
    presentLauncher(launcher);
    return true;
}

// Reads the manager, the table and the saved list afresh, as they may have changed while the
// prompt was open. The answer is therefore checked against the current list before it is used as
// an index.
bool MainWindow::onApplySavedFilterPromptReceived(const QString &response)
{
    FilterManagerWidget *manager = boundFilterManagerWidget();
    TableView *view = activeTable();
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!manager || !model)
        return false;
    const std::vector<FilterData> saved = manager->savedFilters();
    bool ok = false;
    const int index = response.toInt(&ok, 10);
    if (!ok || index < 0 || index >= int(saved.size()))
        return false;
    clearActivePrevOptions();
    FilterData filter = saved[std::size_t(index)];
    filter.enabled = true;
    // Hidden rows belong to the table they were worked out for, so none are carried over from the
    // saved copy.
    filter.hiddenRows.clear();
    if (filter.isSqlFilter()) {
        SqlFilterResult result;
        QString error;
        // A run that ends without error text, as a cancelled one may, adds no filter and shows no
        // box.
        if (!evaluateSqlFilterJob(model, filter.pattern, result, error)) {
            if (!error.isEmpty())
                MsgBox::showMessage(this, tr("Invalid SQL Filter"), error, QMessageBox::Ok);
            return false;
        }
        // The condition has already been evaluated, so the table gets the resulting set of hidden
        // rows under a slot worked out from the filters it has now. The condition text stays in
        // the pattern for later editing.
        filter.kind = FilterData::ExplicitIndex;
        filter.location = FilterData::sqlFilterLocation(nextSqlFilterSlot(model->getFilters()));
        filter.pattern = result.whereText;
        filter.hiddenRows = std::move(result.hiddenRows);
        view->includeFilter(filter);
        return true;
    }
    filter.kind = FilterData::Pattern;
    filter.compile();
    // With a fixed row or column the filter runs at once; otherwise the location prompt is opened
    // in run mode and finishes the job.
    if (isLine(filter.location))
        view->includeFilter(filter);
    else
        onRunSavedFilterWithLocationPrompt(filter);
    return true;
}

// Parks the filter and raises the flag before opening the type prompt, so that later steps can
// tell they are adding a saved filter. Both are cleared in onEditSavedFilterPatternPromptReceived.
void MainWindow::onAddSavedFilter(const FilterData &filter)
{
    addingSavedFilter = true;
    pendingSavedFilter = filter;
    onAddFilterTypePrompt();
}

// Starts the full edit: with both flags off, the location answer leads on to the pattern prompt.
// SQL filters have no such location and go to their editor tab.
void MainWindow::onEditSavedFilter(int index, const FilterData &filter)
{
    if (filter.isSqlFilter()) {
        onEditSavedSqlFilter(index, filter);
        return;
    }
    savedFilterLocationOnly = false;
    savedFilterRunMode = false;
    onEditSavedFilterLocationPrompt(index, filter);
}

void MainWindow::onEditSavedFilterLocation(int index, const FilterData &filter)
{
    if (filter.isSqlFilter()) {
        onEditSavedSqlFilter(index, filter);
        return;
    }
    // Makes the location answer save the filter straight away, with its pattern unchanged.
    savedFilterLocationOnly = true;
    savedFilterRunMode = false;
    onEditSavedFilterLocationPrompt(index, filter);
}

// Skips the location prompt, so the state that prompt would have filled is set here. The pattern
// receiver takes the location from editingSavedFilter and would otherwise save a stale one.
void MainWindow::onEditSavedFilterPattern(int index, const FilterData &filter)
{
    if (filter.isSqlFilter()) {
        onEditSavedSqlFilter(index, filter);
        return;
    }
    editingSavedFilterIndex = index;
    editingSavedFilter = asPatternFilter(filter);
    savedFilterLocationOnly = false;
    savedFilterRunMode = false;
    onEditSavedFilterPatternPrompt();
}

// Uses the location prompt to run a filter once. The index is -1 because nothing in the saved list
// is to be changed.
void MainWindow::onRunSavedFilterWithLocationPrompt(const FilterData &filter)
{
    savedFilterRunMode = true;
    savedFilterLocationOnly = false;
    onEditSavedFilterLocationPrompt(-1, filter);
}

// Stores the index and a pattern copy of the filter before presenting, as the receivers get only
// the typed text. It is also reached from the breadcrumb, which passes the stored values back in.
bool MainWindow::onEditSavedFilterLocationPrompt(int index, const FilterData &filter)
{
    if (!activeTable() || !activeTable()->tableModel())
        return false;
    editingSavedFilterIndex = index;
    editingSavedFilter = asPatternFilter(filter);
    const QString initial = filterLocationEditorText(filter.location);
    QString description = savedFilterRunMode
        ? tr("Enter the row or column where this saved filter should run.")
        : tr("Enter a row or column.")
            + tr("<br>Leave it blank to ask for a location when the filter is run.");
    description += tr("<br>Examples:");
    // The examples follow the column naming in use, since a column is typed as a letter in one
    // mode and as a number in the other.
    if (columnsAsLetters()) {
        description += tr("<br>• <b>g</b> or <b>G</b> -> Column G");
        description += tr("<br>• <b>25</b> or <b>r25</b> -> Row 25");
    } else {
        description += tr("<br>• <b>8</b> or <b>c8</b> or <b>col8</b> -> Column 8");
        description += tr("<br>• <b>r25</b> or <b>row25</b> -> Row 25");
    }
    presentFilterLocationPrompt(
        savedFilterRunMode ? tr("Run Saved Filter At:") : tr("Saved Filter Location:"), description,
        initial, &MainWindow::onEditSavedFilterLocationPromptReceived,
        &MainWindow::onEditSavedFilterLocationPromptEdited);
    return true;
}

// Gives feedback while the user types and saves nothing. A blank text is no error in itself: it
// means asking later for a saved filter, and nothing chosen yet in run mode.
bool MainWindow::onEditSavedFilterLocationPromptEdited(const QString &text)
{
    TableView *view = activeTable();
    if (!presentedLauncherObject() || !view || !view->tableModel())
        return false;
    if (text.trimmed().isEmpty()) {
        view->clearHighlights();
        setPresentedFeedback(savedFilterRunMode ? tr("(No row or column selected)")
                                                : tr("(Will ask for a location when run)"));
        return true;
    }
    showFilterLocationFeedback(readFilterLocation(text, false));
    return true;
}

// Ends in one of three ways: run the filter, save the new location, or go on to the pattern. Text
// that names no row or column returns false before the stored filter is changed.
bool MainWindow::onEditSavedFilterLocationPromptReceived(const QString &text)
{
    TableView *view = activeTable();
    if (!view || !view->tableModel())
        return false;
    // Takes away what the live feedback may have highlighted, whether or not the answer turns out
    // to be valid.
    view->clearHighlights();
    const QString answer = text.trimmed();
    Range location(RangeType::None);
    if (!answer.isEmpty()) {
        location = readFilterLocation(answer, false).location;
        if (!isLine(location))
            return false;
    } else if (savedFilterRunMode) {
        // A blank answer is only allowed when saving, where it means that the location is asked
        // for later. A filter that is to run now needs a real one.
        return false;
    }
    editingSavedFilter.location = location;
    if (savedFilterRunMode) {
        FilterData filter = asPatternFilter(editingSavedFilter);
        filter.hiddenRows.clear();
        // Compiled from the final pattern before the table receives it, after any old hidden rows
        // are dropped.
        filter.compile();
        view->includeFilter(filter);
        resetSavedFilterEditing();
        savedFilterRunMode = false;
        return true;
    }
    if (savedFilterLocationOnly) {
        FilterManagerWidget *manager = boundFilterManagerWidget();
        if (!manager)
            return false;
        // When saving fails, the editing state and the flag stay as they are, so the edit is not
        // lost.
        if (!manager->saveFilter(editingSavedFilterIndex, editingSavedFilter)) {
            MsgBox::showMessage(this, QString(), manager->lastSaveError(), QMessageBox::Ok);
            return false;
        }
        resetSavedFilterEditing();
        savedFilterLocationOnly = false;
        return true;
    }
    // The breadcrumb leads back to the location just given, so it is added before the pattern
    // prompt opens.
    addSavedFilterLocationBreadcrumb(answer.isEmpty() ? tr("(ask)") : cellDataToString(location));
    return onEditSavedFilterPatternPrompt();
}

void MainWindow::addSavedFilterLocationBreadcrumb(const QString &answer)
{
    // The callback holds no copy of the filter. It reads the stored editing state when used, so it
    // reopens with the location last accepted.
    addFilterBreadcrumb(answer, [this] { onEditSavedFilterCurrentLocationPrompt(); });
}

bool MainWindow::onEditSavedFilterCurrentLocationPrompt()
{
    return onEditSavedFilterLocationPrompt(editingSavedFilterIndex, editingSavedFilter);
}

bool MainWindow::onEditSavedFilterPatternPrompt()
{
    QString description = tr("When this saved filter runs, it will show only rows or columns that "
                             "match one of the filter strings.");
    description += tr("<br>• <b>*</b> is the wildcard character. Example: <b>abc*</b> matches "
                      "<b>abcdef</b>.");
    description += tr("<br>• <b>|</b> and <b>&</b> are OR and AND operators. Example: "
                      "<b>*abc*&*def*|*ghi</b> matches <b>def123abc</b> or <b>ghi</b> but not "
                      "<b>abc</b> or <b>def</b>.");
    description += tr("<br>• <b>!</b> (NOT) matches only phrases that don't meet the conditional. "
                      "Example: <b>!*abc*</b> matches <b>def</b> but not <b>abcdef</b>.");
    description += tr("<br>• <b>&lt;</b> and <b>&gt;</b> are LESS THAN and GREATER THAN. Example: "
                      "<b>&lt;50</b> matches <b>30</b>, but not <b>70</b>.");
    description += tr("<br>• <b>&lt;=</b> and <b>&gt;=</b> are LESS THAN OR EQUAL and GREATER "
                      "THAN OR EQUAL. Example: <b>&lt;=50</b> matches <b>50</b> and <b>30</b>, "
                      "but not <b>70</b>.");
    description += tr("<br>• <b>+</b> and <b>-</b> after a number are also LESS THAN OR EQUAL and "
                      "GREATER THAN OR EQUAL. Example: <b>50+</b> matches <b>50</b> and "
                      "<b>70</b>, but not <b>30</b>.");
    description += tr("<br>• <b>-</b> between two numbers matches numbers BETWEEN the two "
                      "(inclusive). Example: <b>0-10</b> matches <b>0</b>, <b>4.2</b>, and "
                      "<b>10</b>, but not <b>12</b>.");
    description += tr("<br>• Prefix flags can change matching: <b>/c</b> is case sensitive, "
                      "<b>/r</b> uses regular expressions, and <b>/p</b> matches anywhere in the "
                      "cell. Combine them in any order. Flags must be followed by a space, like "
                      "<b>/c Red</b> or <b>/rp Cat</b>.");
    description += tr("<br>• <b>#</b> as the first character still uses regular expressions like "
                      "before and ignores all of the above syntax.");
    description += tr("<br>• <b>\\</b> is the escape character. Use it to match the above "
                      "characters (i.e. <b>\\\\</b>, <b>\\*</b>, <b>\\|</b>, <b>\\&</b>, "
                      "<b>\\&lt;</b>, <b>\\&gt;</b>, <b>\\+</b>, <b>\\-</b>, or <b>\\#</b>). Use "
                      "<b>\\/</b> to match a slash when it is the first character.");
    description += tr("<br>Note: <b>#</b> only needs to be escaped if it's the first character. "
                      "<b>/</b> only needs to be escaped if it is the first character and would "
                      "otherwise be read as flags, like <b>/c Red</b>.");
    description += tr("<br>Matching is case insensitive unless <b>/c</b> is used. <b>#</b> regular "
                      "expressions stay case sensitive as before.");
    // The present pattern is filled in and fully selected, so typing replaces it and moving the
    // cursor keeps it for a small change.
    const QString initial = editingSavedFilter.pattern;
    auto *launcher = newPromptLauncher(tr("Saved Filter Pattern:"), description);
    launcher->setEditorText(initial);
    launcher->setEditorSelection(0, int(initial.size()));
    launcher->reapplyHeight();
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onEditSavedFilterPatternPromptReceived);
    presentLauncher(launcher);
    return true;
}

// Builds a new filter from the stored location and the typed text, so nothing else of the old
// entry is carried over. All editing state is cleared whether or not the save succeeds.
bool MainWindow::onEditSavedFilterPatternPromptReceived(const QString &text)
{
    FilterManagerWidget *manager = boundFilterManagerWidget();
    if (!manager)
        return false;
    clearActivePrevOptions();
    FilterData filter;
    filter.location = editingSavedFilter.location;
    filter.pattern = text;
    filter.compile();
    // Must come before the reset, which sets the index to -1 and would lose the entry to be
    // replaced.
    const bool saved = manager->saveFilter(editingSavedFilterIndex, filter);
    resetSavedFilterEditing();
    savedFilterLocationOnly = false;
    savedFilterRunMode = false;
    addingSavedFilter = false;
    pendingSavedFilter = FilterData();
    if (!saved)
        MsgBox::showMessage(this, QString(), manager->lastSaveError(), QMessageBox::Ok);
    return saved;
}

// Opens the SQL editor tab for a table's filter. An existing SQL filter brings its condition
// along; any other filter starts the tab without text.
bool MainWindow::onSqlFilterPrompt(TableView *view, const FilterData &filter)
{
    TableModel *model = view ? view->tableModel() : nullptr;
    SqlFilterEditorWidget *editor = textEditorPanel ? textEditorPanel->sqlFilterEditor() : nullptr;
    if (!model || !editor)
        return false;
    const bool sql = filter.isSqlFilter();
    editor->setActiveModel(model);
    editor->commandNewFilter();
    if (sql)
        editor->setFilterText(filter.pattern);
    SqlFilterTabBinding binding;
    // The mode decides what applying does: TableFilter reuses the location of the filter kept in
    // the binding, while NewTableFilter takes a new slot.
    binding.mode = sql ? SqlFilterTabBinding::TableFilter : SqlFilterTabBinding::NewTableFilter;
    binding.view = view;
    binding.model = model;
    if (sql)
        binding.filter = filter;
    // The key is read after commandNewFilter, so the binding belongs to the tab that was just
    // started and not to the one shown before.
    sqlFilterTabBindings.insert(editor->currentSavedFilterIndex(), binding);
    return pluginShowTextEditorTab(QStringLiteral("sql_filter"));
}

// Opens a saved SQL filter in the editor, bound to the saved list and not to a filter on the
// table. A negative index gives an empty id, and applying then adds a new entry.
void MainWindow::onEditSavedSqlFilter(int index, const FilterData &filter)
{
    TableView *view = activePane ? activePane->currentTableView() : nullptr;
    TableModel *model = view ? view->tableModel() : nullptr;
    FilterManagerWidget *manager = boundFilterManagerWidget();
    SqlFilterEditorWidget *editor = textEditorPanel ? textEditorPanel->sqlFilterEditor() : nullptr;
    if (!model || !manager || !editor)
        return;
    editor->setActiveModel(model);
    editor->commandNewFilter();
    if (filter.isSqlFilter())
        editor->setFilterText(filter.pattern);
    const QString id = index >= 0 ? manager->savedFilterId(index) : QString();
    if (index >= 0)
        editor->setCurrentFilterName(id);
    SqlFilterTabBinding binding;
    binding.mode = SqlFilterTabBinding::SavedFilter;
    binding.view = view;
    binding.model = model;
    // The id is kept rather than the index, because the list may change while the tab is open. The
    // index is looked up again when the condition is saved.
    binding.savedFilterId = id;
    sqlFilterTabBindings.insert(editor->currentSavedFilterIndex(), binding);
    pluginShowTextEditorTab(QStringLiteral("sql_filter"));
}

void MainWindow::onSqlFilterApplyRequested()
{
    SqlFilterEditorWidget *editor = textEditorPanel ? textEditorPanel->sqlFilterEditor() : nullptr;
    if (!editor)
        return;
    TableView *shown = activePane ? activePane->currentTableView() : nullptr;
    const auto found = sqlFilterTabBindings.constFind(editor->currentSavedFilterIndex());
    SqlFilterTabBinding binding;
    // A stored binding counts if it was opened for a table, or if its view is the one shown now.
    // In other cases the condition is applied to the shown table with a fresh binding.
    if (found != sqlFilterTabBindings.constEnd()
        && (found->openedForTable || (found->view && found->view == shown))) {
        binding = *found;
        // A binding that has lost its table stops here with a message; falling back to the shown
        // table would filter one the user did not mean.
        if (!binding.view || !binding.model) {
            editor->showErrorMessage(tr("The table this filter was opened for is closed."));
            return;
        }
    } else {
        binding.openedForTable = false;
        binding.view = shown;
        binding.model = shown ? shown->tableModel() : nullptr;
        if (!binding.model) {
            editor->showErrorMessage(tr("Open a table to filter."));
            return;
        }
    }
    applySqlFilterBinding(editor, binding);
}

// Returns true only if the condition was evaluated and not cancelled; result must not be used
// otherwise. The functions refer to locals of this call, so it relies on WaitedJob::run not
// returning before the worker is done.
bool MainWindow::evaluateSqlFilterJob(TableModel *model, const QString &condition,
                                     SqlFilterResult &result, QString &error)
{
    // Every row of a large table walks the condition: on a worker, behind Cancel.
    std::atomic<bool> cancelled { false };
    bool evaluated = false;
    WaitedJob::run(
        this, tr("Applying the SQL filter..."), { &model->tableData.jobGate() },
        [&] { evaluated = evaluateSqlFilter(model, condition, &result, &error, &cancelled); },
        [&cancelled] { cancelled = true; });
    // The flag is checked again at the end, so a cancel that comes in just as the evaluation
    // finishes still discards the result.
    return evaluated && !cancelled;
}

// Evaluates the condition first in both modes, so an invalid one is neither saved nor applied.
// After that, a SavedFilter binding writes to the filter manager and leaves the table alone, while
// the other modes put the filter on the table.
void MainWindow::applySqlFilterBinding(SqlFilterEditorWidget *editor, SqlFilterTabBinding binding)
{
    if (!binding.view || !binding.model)
        return;
    // Read before the wait, so the updated binding goes back under the tab from which the apply
    // was started.
    const qint64 key = editor->currentSavedFilterIndex();
    SqlFilterResult result;
    QString error;
    if (!evaluateSqlFilterJob(binding.model.data(), editor->whereText(), result, error)) {
        if (!error.isEmpty())
            editor->showErrorMessage(error);
        return;
    }
    if (binding.mode == SqlFilterTabBinding::SavedFilter) {
        FilterManagerWidget *manager = boundFilterManagerWidget();
        if (!manager)
            return;
        const std::vector<FilterData> saved = manager->savedFilters();
        QSet<QString> earlierIds;
        // Stays at -1 when the binding has no id or the id is no longer in the list, and
        // saveFilter is then given no existing entry.
        int target = -1;
        for (int i = 0; i < int(saved.size()); ++i) {
            const QString id = manager->savedFilterId(i);
            if (!binding.savedFilterId.isEmpty() && id == binding.savedFilterId) {
                target = i;
                break;
            }
            earlierIds.insert(id);
        }
        FilterData filter;
        filter.kind = FilterData::ExplicitIndex;
        // The saved copy carries no hidden rows and only a placeholder slot. Both are worked out
        // for the actual table when the filter is applied from the list.
        filter.location = FilterData::sqlFilterLocation(0);
        filter.pattern = result.whereText;
        if (!manager->saveFilter(target, filter)) {
            editor->showErrorMessage(manager->lastSaveError());
            return;
        }
        // The store names an untitled SQL filter after its condition, so a replaced one may
        // come back under a new id; the tab follows it there.
        QString name = target >= 0 ? manager->savedFilterId(target) : binding.savedFilterId;
        // Without a known name, the new entry is found by comparison: if the ids were A and B
        // before and are A, B and C now, C is taken if its pattern matches. The search runs from
        // the end, so the last match wins.
        if (name.isEmpty()) {
            const std::vector<FilterData> now = manager->savedFilters();
            for (int i = int(now.size()) - 1; i >= 0; --i) {
                const QString id = manager->savedFilterId(i);
                if (!earlierIds.contains(id) && now[std::size_t(i)].pattern == result.whereText) {
                    name = id;
                    break;
                }
            }
        }
        if (!name.isEmpty()) {
            editor->setCurrentFilterName(name);
            binding.savedFilterId = name;
            // Storing the new id makes the next apply from this tab replace the same entry instead
            // of adding another.
            sqlFilterTabBindings.insert(key, binding);
        }
        editor->refreshSavedFilterList();
        editor->showErrorMessage(QString());
        editor->setStatusMessage(tr("Filter saved."));
        return;
    }
    FilterData filter
        = binding.mode == SqlFilterTabBinding::TableFilter ? binding.filter : FilterData();
    filter.kind = FilterData::ExplicitIndex;
    // A new filter gets its own slot, while a bound SQL filter keeps its location, which is how
    // the table can tell that it is being replaced.
    if (binding.mode == SqlFilterTabBinding::NewTableFilter || !filter.isSqlFilter())
        filter.location
            = FilterData::sqlFilterLocation(nextSqlFilterSlot(binding.model->getFilters()));
    filter.pattern = result.whereText;
    filter.hiddenRows = std::move(result.hiddenRows);
    filter.enabled = true;
    binding.view->includeFilter(filter);
    // From now on the tab edits the filter it added: a corrected condition replaces it instead
    // of being combined with the wrong one.
    binding.mode = SqlFilterTabBinding::TableFilter;
    binding.filter = filter;
    sqlFilterTabBindings.insert(key, binding);
    // Clears an error left by an earlier attempt before the success is reported.
    editor->showErrorMessage(QString());
    editor->setStatusMessage(tr("Filter applied to %1.").arg(binding.model->getFileName()));
}
