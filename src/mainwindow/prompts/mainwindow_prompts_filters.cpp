/*
 * Asks for, places, edits, moves and clears the row, column and SQL filters of the active table,
 * one launcher prompt at a time. Each prompt method builds a launcher and connects its answer to a
 * matching handler, which applies the filter, opens the next prompt or refuses the answer. Between
 * a prompt and its answer, the state waits in window members such as editingFilterLocation,
 * locationChangeFilter and pendingSavedFilter, so a prompt has to store it before its handler
 * runs. Locations are shown and typed in user numbering but stored as raw data indexes, and SQL
 * filters occupy negative columns. The quick SQL prompt differs: its launcher stays open until a
 * condition evaluates.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_numbers.h"
#include "core/utilities_references.h"
#include "launcher/launcher.h"
#include "launcher/launcherinput.h"
#include "launcher/prevoptionwidget.h"
#include "panes/paneview.h"
#include "sql/filters/sqlfilterevaluate.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QPointer>

#include <algorithm>
#include <climits>

namespace {

// Doubles as the test for "a place was found": a location that was not resolved keeps another
// type, so callers check this before using startRow or startCol.
bool isLine(const Range &range)
{
    return range.type == RangeType::Row || range.type == RangeType::Column;
}

// Compares the start index only, so two ranges on the same row match whatever their other corners
// hold. Any type other than Row is compared by column, so callers should pass ranges that satisfy
// isLine.
bool sameLine(const Range &a, const Range &b)
{
    if (a.type != b.type)
        return false;
    return a.type == RangeType::Row ? a.startRow == b.startRow : a.startCol == b.startCol;
}


} // namespace

// With SQL filters at columns -1 and -3 (numbers 0 and 2) the result is 3: the gap at 1 is not
// filled, so a new filter cannot land on a location already taken. No SQL filters gives 0.
int MainWindow::nextSqlFilterSlot(const std::vector<FilterData> &filters)
{
    // SQL filter n sits at column -(n + 1): the lowest column gives the next free number.
    int next = 0;
    for (const FilterData &filter : filters) {
        // Pattern filters are skipped, as their columns are ordinary data indexes. The negation is
        // done in 64 bits because -INT_MIN does not fit an int, and the result is then capped at
        // INT_MAX.
        if (filter.isSqlFilter())
            next
                = std::max(next, int(std::min<qint64>(-qint64(filter.location.startCol), INT_MAX)));
    }
    return next;
}

void MainWindow::clearActivePrevOptions()
{
    if (activePane)
        activePane->clearPrevOptionList();
}

// Records an answered step as a crumb that runs reopen when expanded. The callback is copied into
// the connection, so it must capture only what is still valid later; the callers here capture just
// the window.
void MainWindow::addFilterBreadcrumb(const QString &answer, const std::function<void()> &reopen)
{
    // A command may also be triggered by something other than a launcher. Then there is no prompt
    // text to show and no crumb is added.
    const auto *launcher = qobject_cast<const Launcher *>(commandTrigger());
    if (!launcher)
        return;
    auto *crumb = new PrevOptionWidget(launcher->promptText(), answer);
    connect(crumb, &PrevOptionWidget::expandThisSignal, this, [reopen] { reopen(); });
    addLauncherPrevOption(crumb);
}

// Turns typed text into a raw row or column. Failure is reported through the result: location
// stays something other than a line, and error may be filled for a quoted name. The edited and
// received handlers of a prompt both call this with the same allowNames, so the feedback shown
// while typing agrees with what the answer does.
MainWindow::TypedFilterLocation MainWindow::readFilterLocation(const QString &text, bool allowNames)
{
    TypedFilterLocation typed;
    TableView *view = activeTable();
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return typed;
    const QString answer = text.trimmed();
    // A quoted text is treated as a column name and nothing else; it does not fall through to the
    // number parsing below. With allowNames off, quotes get no special handling here.
    if (allowNames && containsQuote(answer)) {
        typed.named = true;
        int colUser = INT_MIN;
        int colVisible = -1;
        if (!parseLauncherSingleColumnInput(answer, view, colUser, colVisible, typed.description,
                                            typed.error))
            return typed;
        // The name lookup yields a visible column, while filters are stored by raw index, so it
        // has to be converted and checked against the data columns.
        const int raw = model->tableData.getRawColIndex(colVisible);
        if (raw >= 0 && raw < model->getDataColCount())
            typed.location = Range(raw, RangeType::Column, 0);
        return typed;
    }
    const bool letters = columnsAsLetters();
    // INT_MIN marks "not typed". It is tested separately for column and row after the parse, since
    // 0 or a negative number could be a real parse result.
    int userRow = INT_MIN;
    int userCol = INT_MIN;
    Utilities::parseCellLocation(userRow, userCol, answer, letters, false);
    // The column is tested first, and once one was typed the method returns even if it is out of
    // range, so a bad column is not retried as a row.
    if (userCol != INT_MIN) {
        // Letters name the visible column, as in every other place prompt; numbers are user
        // numbers of data columns.
        const qint64 raw = letters ? qint64(model->tableData.getRawColIndex(userCol))
                                   : qint64(userCol) - model->colNumberOffset;
        // For example, with a column offset of 1 a typed 8 becomes raw 7, which needs at least
        // eight data columns. The subtraction above is done in 64 bits so a very large typed
        // number cannot wrap into the valid range.
        if (userCol >= 0 && raw >= 0 && raw < model->getDataColCount()) {
            typed.location = Range(int(raw), RangeType::Column, 0);
            typed.description
                = tr("Column %1")
                      .arg(letters ? Utilities::columnNumberToLetters(userCol)
                                   : Utilities::formatInteger(userCol, model->numberFormat));
        }
        return typed;
    }
    if (userRow != INT_MIN) {
        // Same conversion as for numbered columns: with a row offset of 1, "r25" becomes raw row
        // 24. Anything outside the data rows leaves the location unset.
        const qint64 raw = qint64(userRow) - model->rowNumberOffset;
        if (raw >= 0 && raw < model->getDataRowCount()) {
            typed.location = Range(int(raw), RangeType::Row, 0);
            typed.description
                = tr("Row %1").arg(Utilities::formatInteger(userRow, model->numberFormat));
        }
    }
    return typed;
}

// Shows the outcome of each edit under the prompt. Both failure branches clear the highlight,
// otherwise the line matched by an earlier keystroke would stay marked.
void MainWindow::showFilterLocationFeedback(const TypedFilterLocation &typed)
{
    TableView *view = activeTable();
    if (!view)
        return;
    // A failed name lookup has its own reason to show, so it must be tested before the general
    // "nothing selected" case.
    if (typed.named && !isLine(typed.location)) {
        setPresentedFeedback(QStringLiteral("(%1)").arg(typed.error));
        view->clearHighlights();
        return;
    }
    if (!isLine(typed.location)) {
        setPresentedFeedback(tr("(No row or column selected)"));
        view->clearHighlights();
        return;
    }
    setPresentedFeedback(typed.description);
    view->setHighlightRange(typed.location);
}

// The reverse of readFilterLocation: raw row 24 with a row offset of 1 gives "r25", which reads
// back as the same row. Returns empty text when there is no model or the location is not a line.
QString MainWindow::filterLocationEditorText(const Range &location) const
{
    const TableView *view = activeTable();
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return {};
    // The "r" prefix is needed because a bare number means a column when columns are numbered.
    if (location.type == RangeType::Row)
        return QStringLiteral("r%1").arg(qint64(location.startRow) + model->rowNumberOffset);
    if (location.type != RangeType::Column)
        return {};
    if (!columnsAsLetters())
        return QString::number(qint64(location.startCol) + model->colNumberOffset);
    // Letters are derived from the visible position, so a column that has none (a negative index)
    // yields an empty editor instead of a wrong letter.
    const int visible = model->tableData.getVisibleColIndex(location.startCol, false);
    return visible < 0 ? QString() : Utilities::columnNumberToLetters(visible);
}

bool MainWindow::onAddFilterTypePrompt()
{
    std::vector<OptionData> options;
    // The last text of each option stays untranslated because onAddFilterTypePromptReceived
    // compares the response with these exact literals; the translated title is only for display.
    options.emplace_back(
        tr("Pattern Filter"),
        tr("Use %1 filter patterns, wildcards, comparisons, or regular expressions.")
            .arg(QStringLiteral("Zelbrix")),
        QStringLiteral("Pattern Filter"));
    options.emplace_back(tr("SQL Filter"),
                         tr("Use a SQL WHERE clause with column names from the last header row."),
                         QStringLiteral("SQL Filter"));
    auto *launcher
        = newPromptLauncher(addingSavedFilter ? tr("Saved Filter Syntax:") : tr("Filter Syntax:"),
                            QString(), std::move(options));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onAddFilterTypePromptReceived);
    presentLauncher(launcher);
    return true;
}

// Branches on the chosen syntax and on addingSavedFilter. The pattern branches hand over to
// another prompt, while the SQL branch opens its editor and then resets the saved-filter state
// itself.
bool MainWindow::onAddFilterTypePromptReceived(const QString &response)
{
    const bool pattern = response == QLatin1String("Pattern Filter");
    const bool sql = response == QLatin1String("SQL Filter");
    addFilterBreadcrumb(pattern   ? tr("Pattern Filter")
                            : sql ? tr("SQL Filter")
                                  : response,
                        [this] { onAddFilterTypePrompt(); });
    if (pattern && addingSavedFilter) {
        FilterData filter = pendingSavedFilter;
        // A pending SQL filter is replaced by a blank one without a location, so its WHERE text
        // and negative column are not carried into a pattern filter.
        if (filter.isSqlFilter()) {
            filter = FilterData();
            filter.location = Range(RangeType::None);
        }
        savedFilterLocationOnly = false;
        savedFilterRunMode = false;
        return onEditSavedFilterLocationPrompt(-1, filter);
    }
    if (pattern) {
        // Makes the pattern editor start empty; with the flag set, onAddFilterPromptReceived would
        // prefill "#", the regular expression marker.
        filterRegexMode = false;
        return onAddFilterPrompt();
    }
    if (!sql) {
        clearActivePrevOptions();
        return false;
    }
    // The pending filter is handed on before it is reset below. Only one that is already SQL is
    // passed; a pending pattern would not be a WHERE clause, so a blank filter goes instead.
    if (addingSavedFilter)
        onEditSavedSqlFilter(-1,
                             pendingSavedFilter.isSqlFilter() ? pendingSavedFilter : FilterData());
    else
        commandNewSqlFilter(QString());
    clearActivePrevOptions();
    addingSavedFilter = false;
    pendingSavedFilter = FilterData();
    return true;
}

// The two example lists differ because a bare number changes meaning: 25 is a row when columns
// have letters, but 8 is a column when they have numbers.
bool MainWindow::onAddFilterPrompt()
{
    QString description = tr("Examples:");
    if (columnsAsLetters()) {
        description += tr("<br>• <b>g</b> or <b>G</b> -> Column G");
        description += tr("<br>• <b>&quot;last_name&quot;</b> or <b>'last_name'</b> -> Column "
                          "named last_name");
        description += tr("<br>• <b>25</b> or <b>r25</b> -> Row 25");
    } else {
        description += tr("<br>• <b>8</b> or <b>c8</b> or <b>col8</b> -> Column 8");
        description += tr("<br>• <b>&quot;last_name&quot;</b> or <b>'last_name'</b> -> Column "
                          "named last_name");
        description += tr("<br>• <b>r25</b> or <b>row25</b> -> Row 25");
    }
    presentFilterLocationPrompt(tr("Column or Row to Filter:"), description, std::nullopt,
                                &MainWindow::onAddFilterPromptReceived,
                                &MainWindow::onAddFilterPromptEdited);
    return true;
}

// Shared by the add and the change-location prompts, which differ in texts and in the two handlers
// passed as member pointers. An initial of nullopt leaves the editor untouched, while a given text
// is filled in and fully selected, so typing replaces it.
void MainWindow::presentFilterLocationPrompt(const QString &question, const QString &description,
                                             const std::optional<QString> &initial,
                                             FilterLocationAnswer received,
                                             FilterLocationAnswer edited)
{
    auto *launcher = newPromptLauncher(question, description);
    launcher->setUseEntryFeedback();
    if (initial) {
        launcher->setEditorText(*initial);
        launcher->setEditorSelection(0, int(initial->size()));
    }
    connect(launcher, &Launcher::launcherResponseSignal, this, received);
    connect(launcher, &Launcher::promptEditedSignal, this, edited);
    // Presented before the edited handler is called by hand, since that handler writes its
    // feedback to the presented prompt. The direct call gives the prompt feedback before the first
    // keystroke.
    presentLauncher(launcher);
    (this->*edited)(initial.value_or(QString()));
}

bool MainWindow::onAddFilterPromptEdited(const QString &text)
{
    showFilterLocationFeedback(readFilterLocation(text, true));
    return true;
}

// Returns false, with the highlight removed, when the text names no line. Otherwise it continues
// to the pattern editor, by way of the existing filter if the line already has one.
bool MainWindow::onAddFilterPromptReceived(const QString &text)
{
    TableView *view = activeTable();
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return false;
    const TypedFilterLocation typed = readFilterLocation(text, true);
    if (!isLine(typed.location)) {
        view->clearHighlights();
        return false;
    }
    view->setHighlightRange(typed.location);
    // A line that already has a filter goes through the same handler as a pick from the filter
    // list, so its current pattern is opened for editing instead of an empty editor.
    const FilterData existing = view->getFilterForLocation(typed.location);
    if (isLine(existing.location))
        return onViewEditFiltersPromptReceived(getFilterResponseString(existing));
    addFilterBreadcrumb(cellDataToString(typed.location), [this] { onAddFilterPrompt(); });
    // The next prompt expects user numbering and converts back to raw itself, so passing the raw
    // range here would shift the filter by the offsets.
    onEditSpecificFilterPrompt(model->getUserRangeFromRaw(typed.location),
                               filterRegexMode ? QStringLiteral("#") : QString());
    return true;
}

// Takes the location in user numbering, which the title displays, and keeps the raw form for the
// answer handler.
void MainWindow::onEditSpecificFilterPrompt(const Range &location, const QString &initialText)
{
    TableView *view = activeTable();
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return;
    // The answer carries only the pattern text, so the handler depends on this member to know
    // which line is being filtered.
    editingFilterLocation = model->getRawRange(location);
    // The words are crossed on purpose: a filter on a row tests the cells along it and so hides
    // columns, and a filter on a column hides rows.
    QString description = tr("Will show only %1 that match one of the filter strings.")
                              .arg(location.type == RangeType::Row ? tr("columns") : tr("rows"));
    description += tr("<br>• <b>*</b> is the wildcard character.");
    description += tr("<br><tab>Example: <b>abc*</b> matches <b>abcdef</b>.");
    description += tr("<br>• <b>|</b> and <b>&</b> are OR and AND operators.");
    description += tr("<br><tab>Example: <b>*abc*&*def*|*ghi</b> matches <b>def123abc</b> or "
                      "<b>ghi</b> but not <b>abc</b> or <b>def</b>.");
    description += tr("<br>• <b>!</b> (NOT) matches only phrases that don't meet the conditional.");
    description += tr("<br><tab>Example: <b>!*abc*</b> matches <b>def</b> but not <b>abcdef</b>.");
    description += tr("<br>• <b>&lt;</b> and <b>&gt;</b> are LESS THAN and GREATER THAN.");
    description += tr("<br><tab>Example: <b>&lt;50</b> matches <b>30</b>, but not <b>70</b>.");
    description += tr("<br>• <b>&lt;=</b> and <b>&gt;=</b> are LESS THAN OR EQUAL and GREATER "
                      "THAN OR EQUAL.");
    description += tr("<br><tab>Example: <b>&lt;=50</b> matches <b>50</b> and <b>30</b>, but not "
                      "<b>70</b>.");
    description += tr("<br>• <b>+</b> and <b>-</b> after a number are also LESS THAN OR EQUAL and "
                      "GREATER THAN OR EQUAL.");
    description += tr("<br><tab>Example: <b>50+</b> matches <b>50</b> and <b>70</b>, but not "
                      "<b>30</b>.");
    description += tr("<br>• <b>-</b> between two numbers matches numbers BETWEEN the two "
                      "(inclusive).");
    description += tr("<br><tab>Example: <b>0-10</b> matches <b>0</b>, <b>4.2</b>, and <b>10</b>, "
                      "but not <b>12</b>.");
    description += tr("<br>• Prefix flags at the start of the pattern:");
    description += tr("<br><tab>• <b>/c</b>: Case sensitive");
    description += tr("<br><tab>• <b>/r</b>: Regular expressions");
    description
        += tr("<br><tab>• <b>/p</b>: Partial cell match (don't need to surround with '*'.)");
    description
        += tr("<br><tab><tab>Combine flags in any order. Flags must be followed by a space.");
    description += tr("<br><tab><tab>Example: <b>/c Red</b> or <b>/rp Cat</b>.");
    description += tr("<br>• <b>#</b> as the first character uses regular expressions and ignores "
                      "all of the above syntax.");
    description += tr("<br>• <b>\\</b> is the escape character. Use it to match the above "
                      "characters.");
    description += tr("<br><tab>i.e. <b>\\\\</b>, <b>\\*</b>, <b>\\|</b>, <b>\\&</b>, "
                      "<b>\\&lt;</b>, <b>\\&gt;</b>, <b>\\+</b>, <b>\\-</b>, or <b>\\#</b>). Use "
                      "<b>\\/</b> to match a slash when it is the first character.");
    description += tr("<br><tab>Note: <b>#</b> only needs to be escaped if it's the first "
                      "character.");
    description += tr("<br>Matching is case insensitive unless <b>/c</b> is used. <b>#</b> regular "
                      "expressions are case sensitive.");
    // The tab marker is a placeholder used in the texts above, so this replacement has to run
    // after the last of them has been appended.
    description.replace(QStringLiteral("<tab>"), QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;"));

    auto *launcher = newPromptLauncher(
        tr("View/Edit Filter for %1:").arg(cellDataToString(location)), description);
    launcher->setEditorText(initialText);
    launcher->setEditorSelection(0, int(initialText.size()));
    launcher->reapplyHeight();
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onEditSpecificFilterPromptReceived);
    presentLauncher(launcher);
    if (isLine(editingFilterLocation))
        view->setHighlightRange(editingFilterLocation);
}

// Builds the filter from the stored location and the typed pattern and applies it. Crumbs are
// cleared first, even when the answer is then refused for want of a table or a valid line.
bool MainWindow::onEditSpecificFilterPromptReceived(const QString &text)
{
    clearActivePrevOptions();
    TableView *view = activeTable();
    if (!view || !view->tableModel() || !isLine(editingFilterLocation))
        return false;
    FilterData filter;
    filter.location = editingFilterLocation;
    filter.pattern = text;
    // compile() takes no arguments and works from the filter's own fields, so the pattern must be
    // set before it, and it must run before the view receives the filter.
    filter.compile();
    view->includeFilter(filter);
    view->clearHighlights();
    // The flow ends here, so the saved-filter state is reset; left set, it would send the next
    // syntax choice down the saved-filter path.
    addingSavedFilter = false;
    pendingSavedFilter = FilterData();
    return true;
}

// Stores the filter and whether the answer should copy it (keepSource) or move it, then opens the
// location prompt with the current place filled in.
bool MainWindow::onChangeFilterLocationPrompt(const FilterData &filter, bool keepSource)
{
    locationChangeFilter = filter;
    locationChangeKeepsSource = keepSource;
    QString description = tr("Examples:");
    if (columnsAsLetters()) {
        description += tr("<br>• <b>g</b> or <b>G</b> -> Column G");
        description += tr("<br>• <b>25</b> -> Row 25");
    } else {
        description += tr("<br>• <b>8</b> or <b>c8</b> or <b>col8</b> -> Column 8");
        description += tr("<br>• <b>r25</b> or <b>row25</b> -> Row 25");
    }
    presentFilterLocationPrompt(tr("Column or Row:"), description,
                                filterLocationEditorText(filter.location),
                                &MainWindow::onChangeFilterLocationPromptReceived,
                                &MainWindow::onChangeFilterLocationPromptEdited);
    return true;
}

bool MainWindow::onChangeFilterLocationPromptEdited(const QString &text)
{
    showFilterLocationFeedback(readFilterLocation(text, false));
    return true;
}

// Quoted names are not accepted here, matching the edited handler and the examples. Answering with
// the filter's present line, such as "r25" for a filter on that row, returns false and changes
// nothing.
bool MainWindow::onChangeFilterLocationPromptReceived(const QString &text)
{
    TableView *view = activeTable();
    if (!view || !view->tableModel())
        return false;
    view->clearHighlights();
    const TypedFilterLocation typed = readFilterLocation(text, false);
    if (!isLine(typed.location) || sameLine(typed.location, locationChangeFilter.location))
        return false;
    if (locationChangeKeepsSource)
        view->duplicateFilterToLocation(locationChangeFilter.location, typed.location);
    else
        view->changeFilterLocation(locationChangeFilter.location, typed.location);
    return true;
}

bool MainWindow::onViewEditFiltersPrompt()
{
    TableView *view = activeTable();
    std::vector<OptionData> options
        = populateFilterOptionsList(view ? view->tableModel() : nullptr);
    // Added after the existing filters, so the list offers a choice even when the table has none.
    options.emplace_back(tr("Add new filter"), QString(), QStringLiteral("Add new filter"));
    auto *launcher = newPromptLauncher(tr("View/Edit Filter:"), QString(), std::move(options));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onViewEditFiltersPromptReceived);
    connect(launcher, &Launcher::selectionChangedSignal, this,
            &MainWindow::highlightRangeFromFilterString);
    presentLauncher(launcher);
    // Called by hand to highlight the option that is current when the prompt opens; later changes
    // arrive through the signal. The removal prompt does the same.
    highlightRangeFromFilterString(launcher->getCurrentOptionResponseString());
    return true;
}

// Accepts three kinds of response: the fixed "Add new filter" text, an SQL filter response, and a
// place with an optional pattern after a bar. onAddFilterPromptReceived also calls it directly
// with a response string built for an existing filter.
bool MainWindow::onViewEditFiltersPromptReceived(const QString &response)
{
    TableView *view = activeTable();
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return false;
    if (response == QLatin1String("Add new filter")) {
        view->clearHighlights();
        return onAddFilterPrompt();
    }
    int number = 0;
    if (parseSqlFilterResponse(response, &number)) {
        for (const FilterData &filter : model->getFilters()) {
            // The number is the filter's stored negative column, not its slot, so it is compared
            // directly. If no filter matches, the response is refused.
            if (filter.isSqlFilter() && filter.location.startCol == number)
                return onSqlFilterPrompt(view, filter);
        }
        return false;
    }
    // Only the first bar separates place from pattern, because "|" is also the OR operator: with
    // "abc*|*ghi" after the separator, the whole of it remains the pattern. Without a bar the
    // response is all place and the pattern is empty.
    const qsizetype bar = response.indexOf(QLatin1Char('|'));
    const QString place = bar < 0 ? response : response.left(bar);
    const QString pattern = bar < 0 ? QString() : response.mid(bar + 1);
    const Range location = stringToCellData(place);
    // A text that names no row or column names no filter either.
    if (!isLine(location))
        return false;
    addFilterBreadcrumb(QStringLiteral("%1: %2").arg(place, pattern),
                        [this] { onViewEditFiltersPrompt(); });
    onEditSpecificFilterPrompt(location, pattern);
    return true;
}

bool MainWindow::onRemoveIndividualFiltersPrompt()
{
    TableView *view = activeTable();
    auto *launcher
        = newPromptLauncher(tr("Clear Filter:"), QString(),
                            populateFilterOptionsList(view ? view->tableModel() : nullptr));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onRemoveIndividualFiltersPromptReceived);
    connect(launcher, &Launcher::selectionChangedSignal, this,
            &MainWindow::highlightRangeFromFilterString);
    presentLauncher(launcher);
    highlightRangeFromFilterString(launcher->getCurrentOptionResponseString());
    return true;
}

// Removes the chosen filter, then asks again as long as filters remain, so several can be cleared
// in a row. The highlight is cleared once the last one is gone.
bool MainWindow::onRemoveIndividualFiltersPromptReceived(const QString &response)
{
    clearActivePrevOptions();
    TableView *view = activeTable();
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return true;
    int number = 0;
    if (parseSqlFilterResponse(response, &number)) {
        // Only negative columns are SQL slots; sqlFilterLocation would read any other as slot 0.
        if (number < 0)
            view->removeMatchingFilter(FilterData::sqlFilterLocation(-(number + 1)));
    } else {
        // Only the part before the first bar is used, so a filter is matched by its place whatever
        // its pattern is.
        view->removeMatchingFilter(stringToCellData(response.section(QLatin1Char('|'), 0, 0)));
    }
    if (!model->getFilters().empty())
        return onRemoveIndividualFiltersPrompt();
    clearActivePrevOptions();
    view->clearHighlights();
    return true;
}

// Keeps one launcher open across attempts: an error is shown in it and the user can correct the
// condition. Only a successful evaluation adds a filter.
bool MainWindow::onQuickSqlFilterPrompt(TableView *view)
{
    if (!view || !view->tableModel())
        return false;
    QString description = tr("Type a WHERE condition.");
    description += tr("<br>• Use column names from the last header row. Quote names with spaces, "
                      "like <b>&quot;Order Total&quot;</b>.");
    description += tr("<br>• Supported syntax: <b>=</b>, <b>!=</b>, <b>&lt;&gt;</b>, <b>&lt;</b>, "
                      "<b>&lt;=</b>, <b>&gt;</b>, <b>&gt;=</b>, <b>AND</b>, <b>OR</b>, "
                      "<b>NOT</b>, <b>LIKE</b>, <b>IN</b>, <b>BETWEEN</b>, and <b>IS NULL</b>.");
    description += tr("<br>• Examples: <b>Status = 'Active'</b>, <b>Amount &gt; 0</b>, <b>Name "
                      "LIKE 'A%'</b>.");
    description += tr("<br>");
    description += tr("<br><b>SELECT * FROM csv WHERE</b>");
    auto *launcher = newPromptLauncher(tr("Quick SQL Filter:"), description);
    // Without this the launcher would close on the first answer and there would be nowhere to show
    // an evaluation error.
    launcher->setCloseOnResponse(false);
    launcher->setUseEntryFeedback();
    launcher->reapplyHeight();
    // The handler runs later, and any of these three objects may be gone by then or disappear
    // during the evaluation. The guarded pointers turn null in that case, which is why they are
    // tested both before and after the job.
    QPointer<Launcher> asking(launcher);
    QPointer<TableView> table(view);
    QPointer<TableModel> model(view->tableModel());
    connect(launcher, &Launcher::launcherResponseSignal, this,
            [this, asking, table, model](const QString &answer) {
                if (!asking)
                    return;
                if (!table || !model) {
                    asking->closeLauncher();
                    return;
                }
                SqlFilterResult result;
                QString error;
                // An empty error distinguishes cancelling from a failed condition. In both cases
                // the focus returns to the editor, provided the launcher still exists.
                if (!evaluateSqlFilterJob(model.data(), answer, result, error)) {
                    // A cancelled run leaves the prompt as it was, to be answered again.
                    if (asking && !error.isEmpty())
                        asking->setFeedbackText(error);
                    if (asking)
                        asking->putFocusInPromptEditor();
                    return;
                }
                // Tested again after the evaluation, since both are about to be dereferenced.
                if (!table || !model)
                    return;
                clearActivePrevOptions();
                FilterData filter;
                // This kind carries the rows to hide as a finished list from the evaluation, so
                // there is no compile() step as with a typed pattern.
                filter.kind = FilterData::ExplicitIndex;
                filter.location
                    = FilterData::sqlFilterLocation(nextSqlFilterSlot(model->getFilters()));
                filter.pattern = result.whereText;
                filter.hiddenRows = std::move(result.hiddenRows);
                table->includeFilter(filter);
                // Applying the filter may already have closed the launcher.
                if (asking)
                    asking->closeLauncher();
            });
    presentLauncher(launcher);
    return true;
}
