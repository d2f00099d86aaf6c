/*
 * Asks a chain of questions, one launcher at a time, and holds the caller of run() in a local
 * event loop until the chain completes or is cancelled. A response passes the type check and then
 * the validator; a refused one brings the same question back, an accepted one is stored under its
 * query id and advance() picks the next question. history and breadcrumbs grow together, so a
 * breadcrumb can lead back to its question. awaitingResponse is set while a launcher may still
 * answer, which keeps late or repeated signals from moving the chain. Typing and selection changes
 * affect only the highlight and the feedback.
 */
#include "launcher/chains/scriptedlaunchercontroller.h"

#include "core/utilities_references.h"
#include "launcher/launcher.h"
#include "launcher/rangeendpoint.h"
#include "launcher/userlinerange.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QLineEdit>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <exception>

namespace {

// Plain decimal digits as QString reads them, which is the C locale's reading.
bool readInteger(const QString &text, int &value)
{
    bool ok = false;
    // toInt() gives 0 when it fails, so value is overwritten even for unreadable text. Numbers
    // outside the range of int fail as well: "2147483648" is refused.
    value = text.toInt(&ok, 10);
    return ok;
}

bool isInteger(const QString &text)
{
    int ignored = 0;
    return readInteger(text, ignored);
}

bool isNumber(const QString &text)
{
    bool ok = false;
    // Only ok matters. The C locale applies, so "1.5" and "1e3" pass while "1,5" does not.
    text.toDouble(&ok);
    return ok;
}

} // namespace

ScriptedLauncherController::ScriptedLauncherController(PaneView *pane, TableView *view,
                                                       Settings settings, Validator validator,
                                                       QObject *guard,
                                                       PresentFunction presentLauncherFunction,
                                                       BreadcrumbFunction addBreadcrumbFunction)
    : pane(pane)
    , view(view)
    , settings(std::move(settings))
    , validator(std::move(validator))
    , presentLauncherFunction(std::move(presentLauncherFunction))
    , addBreadcrumbFunction(std::move(addBreadcrumbFunction))
{
    if (guard) {
        // No signal: whoever waits is being torn down with the guard.
        connect(guard, &QObject::destroyed, this, [this] {
            // With awaitingResponse off, a later response or close from the launcher is ignored;
            // cancelled makes run() return nullopt once its loop has quit.
            awaitingResponse = false;
            cancelled = true;
            if (eventLoop)
                eventLoop->quit();
        });
    }
}

ScriptedLauncherController::~ScriptedLauncherController()
{
    clearHighlights();
}

// Returns the answers by query id, or nullopt for an empty list and for a cancelled chain. All
// state of an earlier run is reset first; missingBranch keeps its value after the return, so a
// caller can tell an unknown next id from an ordinary cancel.
std::optional<ScriptedLauncherController::Answers>
ScriptedLauncherController::run(std::vector<ScriptedLauncherQuery> newQueries)
{
    if (newQueries.empty())
        return std::nullopt;
    queries = std::move(newQueries);
    answers.clear();
    invalidResponses.clear();
    breadcrumbs.clear();
    history.clear();
    currentIndex = 0;
    cancelled = false;
    completed = false;
    missingBranch.reset();

    QEventLoop loop;
    eventLoop = &loop;
    // Connected before the first question is shown. quit() has no effect on a loop that is not
    // running yet, which is why the flags are tested before exec().
    connect(this, &ScriptedLauncherController::queriesCompletedSignal, &loop, &QEventLoop::quit);
    connect(this, &ScriptedLauncherController::queriesCancelledSignal, &loop, &QEventLoop::quit);
    presentCurrentQuery();
    // A chain that ended while its first launcher was shown has nothing left to wait for.
    if (!cancelled && !completed)
        loop.exec();
    // The loop lives only as long as this call; a pointer left behind would let the guard's
    // handler call quit() on a dead object.
    eventLoop = nullptr;
    if (cancelled)
        return std::nullopt;
    return answers;
}

Launcher *ScriptedLauncherController::currentLauncher() const
{
    return launcher;
}

bool ScriptedLauncherController::validIndex(int index) const
{
    return index >= 0 && std::size_t(index) < queries.size();
}

// Shows the question at currentIndex in a new launcher. Used for the first question, the next one,
// a refused one and one reached by going back, so all that differs between these cases is read
// from invalidResponses and answers.
void ScriptedLauncherController::presentCurrentQuery()
{
    if (!validIndex(currentIndex)) {
        cancelled = true;
        Q_EMIT queriesCancelledSignal();
        return;
    }
    if (launcher) {
        // Must come before closeLauncher(): when going back awaitingResponse is still true, and
        // the old launcher's closing signal would otherwise cancel the whole chain.
        disconnect(launcher, nullptr, this, nullptr);
        // Answered launchers close themselves; one left open by going back must not stay.
        launcher->closeLauncher();
    }
    const ScriptedLauncherQuery &query = queries[std::size_t(currentIndex)];
    launcher = new Launcher(settings.clone());
    launcher->setPromptText(query.title);
    if (!query.description.isEmpty())
        launcher->setPromptDescription(query.description);

    // The editor is filled by precedence: the refused text so that it can be corrected, then the
    // earlier accepted answer after going back, then the query's own preset.
    const auto refused = invalidResponses.find(query.id);
    const auto accepted = answers.find(query.id);
    if (refused != invalidResponses.end())
        launcher->setEditorText(refused->second);
    else if (accepted != answers.end())
        launcher->setEditorText(accepted->second);
    else if (!query.editorText.isEmpty())
        launcher->setEditorText(query.editorText);
    // Read back from the editor because the selection limits depend on the text that is really
    // shown, whichever source it came from.
    const QString shown = launcher->promptEditor()->text();
    if (refused != invalidResponses.end() || query.selectAll)
        launcher->setEditorSelection(0, int(shown.size()));
    else if (query.selectionStart >= 0 && query.selectionStart <= shown.size())
        // The plug-in's numbers are kept inside the text, so start plus length cannot overflow.
        launcher->setEditorSelection(query.selectionStart,
                                     std::clamp(query.selectionLength, -query.selectionStart,
                                                int(shown.size()) - query.selectionStart));

    if (!query.options.empty())
        launcher->setOptions(query.options);
    if (query.useEntryFeedback)
        launcher->setUseEntryFeedback();
    if (query.useImmediateSelectionFeedback)
        launcher->setUseImmediateSelectionFeedback();
    if (query.useDelayedSelectionFeedback)
        launcher->setUseDelayedSelectionFeedback();
    if (!query.initialFeedbackText.isEmpty())
        launcher->setFeedbackText(query.initialFeedbackText);

    connect(launcher, &Launcher::launcherResponseSignal, this,
            &ScriptedLauncherController::onLauncherResponse);
    // Both closing signals lead to the same slot. The first to arrive clears awaitingResponse, so
    // the second does nothing.
    connect(launcher, &Launcher::launcherClosedSignal, this,
            &ScriptedLauncherController::onLauncherClosed);
    connect(launcher, &Launcher::launcherAboutToCloseSignal, this,
            &ScriptedLauncherController::onLauncherClosed);
    connect(launcher, &Launcher::promptEditedSignal, this,
            &ScriptedLauncherController::onPromptEdited);
    connect(launcher, &Launcher::selectionChangedSignal, this,
            &ScriptedLauncherController::onSelectionChanged);
    if (query.autoAdjustHeight)
        launcher->adjustHeight(query.heightAdjustmentOffset);

    // Set before the launcher is presented, so that one closed during presentation already counts
    // as a cancel.
    awaitingResponse = true;
    if (presentLauncherFunction)
        presentLauncherFunction(launcher);
    else if (pane)
        pane->setLauncher(launcher);
    // Empty text removes the highlight of the question shown before, except for the Untouched
    // kind, which leaves the view as it is.
    updateHighlight(QString());
    // Each shot acts on whichever launcher is current when it fires. With this object as context,
    // pending shots are dropped when the controller is destroyed.
    for (const int delay : { 0, 50, 150 })
        QTimer::singleShot(delay, this, &ScriptedLauncherController::bringLauncherToFront);
}

void ScriptedLauncherController::bringLauncherToFront()
{
    if (!launcher)
        return;
    if (QWidget *top = launcher->window()) {
        if (top->isMinimized())
            top->showNormal();
        top->raise();
        top->activateWindow();
    }
    launcher->show();
    launcher->raise();
    launcher->putFocusInPromptEditor();
}

// An empty result means the answer is accepted. Blank input is settled before the type is looked
// at: allowEmpty lets it through for every type, otherwise it is refused even for Text.
QString ScriptedLauncherController::inputTypeError(const ScriptedLauncherQuery &query,
                                                   const QString &answer) const
{
    const QString text = answer.trimmed();
    if (text.isEmpty()) {
        if (query.allowEmpty)
            return {};
        return query.emptyError.isEmpty() ? tr("Enter a value.") : query.emptyError;
    }
    // The answer goes into rich text: what the user typed shows as typed.
    const QString shown = text.toHtmlEscaped();
    const TableModel *model = view ? view->tableModel() : nullptr;
    int number = 0;
    switch (query.inputType) {
    case ScriptedQueryInputType::Text:
        return {};
    case ScriptedQueryInputType::Integer:
        return isInteger(text) ? QString() : tr("'%1' is not a valid integer.").arg(shown);
    case ScriptedQueryInputType::Number:
        return isNumber(text) ? QString() : tr("'%1' is not a valid number.").arg(shown);
    case ScriptedQueryInputType::CellLocation: {
        // INT_MIN marks a part that was not given. A row alone or a column alone is enough; the
        // answer is refused only if both are still INT_MIN after parsing.
        int row = INT_MIN;
        int column = INT_MIN;
        Utilities::parseCellLocation(row, column, text, letters(), true);
        if (row != INT_MIN || column != INT_MIN)
            return {};
        return tr("'%1' is not a valid cell location.").arg(shown);
    }
    case ScriptedQueryInputType::Range:
        // Without a table there is nothing to read a range against.
        if (!model || parseLauncherRangeListInput(text, letters(), model, model->mainCell).ok)
            return {};
        return tr("'%1' is not a valid range.").arg(shown);
    case ScriptedQueryInputType::ColumnName: {
        int column = -1;
        QString error;
        // Without a table there are no names to compare with, so any name passes.
        if (!model || findColumnByName(text, model, column, error))
            return {};
        return tr("'%1' is not a valid column name.").arg(shown);
    }
    case ScriptedQueryInputType::RowNumber:
        // Only the lower bound is checked here: with a first row index of 1, "0" is refused and
        // "1" passes.
        if (readInteger(text, number) && number >= settings.intValue(FIRST_ROW_INDEX_SETTING))
            return {};
        return tr("'%1' is not a valid row number.").arg(shown);
    case ScriptedQueryInputType::ColumnNumber:
        // The setting decides which notation is read: in letters mode digits are not tried as a
        // column number, and in number mode letters are not tried.
        if (letters()) {
            if (Utilities::columnLettersToNumber(text) >= 0)
                return {};
            return tr("'%1' is not a valid column letter.").arg(shown);
        }
        if (readInteger(text, number) && number >= settings.intValue(FIRST_COLUMN_INDEX_SETTING))
            return {};
        return tr("'%1' is not a valid column number.").arg(shown);
    }
    return tr("'%1' is not valid.").arg(shown);
}

void ScriptedLauncherController::onLauncherResponse(QString response)
{
    if (!awaitingResponse)
        return;
    // Cleared before anything else, so that the closing of the answered launcher is not taken for
    // a cancel.
    awaitingResponse = false;
    clearHighlights();
    if (!validIndex(currentIndex)) {
        cancel();
        return;
    }
    const ScriptedLauncherQuery &query = queries[std::size_t(currentIndex)];
    // The type check works on a trimmed copy. The validator, the stored answer and the branch
    // lookup all get the response as it was typed.
    const QString typeError = inputTypeError(query, response);
    if (!typeError.isEmpty()) {
        refuse(response, typeError);
        return;
    }
    // The validator accepts by returning nullopt and refuses with a message. An exception is not a
    // refusal: it is reported and ends the chain, since asking again would not help.
    if (validator) {
        std::optional<QString> refusal;
        QString failure;
        try {
            refusal = validator(query.id, response);
        } catch (const std::exception &error) {
            failure = QString::fromUtf8(error.what());
        } catch (...) {
            failure = tr("The custom query validator failed.");
        }
        // isNull() rather than isEmpty(): an exception with an empty message still counts as a
        // failure.
        if (!failure.isNull()) {
            MsgBox::showMessage(pane, tr("Validation Error"), failure.toHtmlEscaped(),
                                QMessageBox::Ok);
            cancelled = true;
            Q_EMIT queriesCancelledSignal();
            return;
        }
        // A refusal made only of blanks still refuses, with a general message in its place. A
        // given message is escaped because the box shows rich text.
        if (refusal) {
            refuse(response,
                   refusal->trimmed().isEmpty()
                       ? tr("The value does not meet the required criteria.")
                       : refusal->toHtmlEscaped());
            return;
        }
    }
    // presentCurrentQuery() prefers a refused text, so one left here would hide the accepted
    // answer when the user comes back to this question.
    invalidResponses.erase(query.id);
    answers[query.id] = response;
    advance(response);
}

// Expects a valid currentIndex and a message already fit for rich text. The index does not change,
// so the same question is shown again with the refused text filled in and selected.
void ScriptedLauncherController::refuse(const QString &response, const QString &message)
{
    invalidResponses[queries[std::size_t(currentIndex)].id] = response;
    MsgBox::showMessage(pane, tr("Invalid Input"), message, QMessageBox::Ok);
    QCoreApplication::processEvents();
    // The box's own loop may have ended the chain (the guard went, or Esc reached a launcher).
    if (cancelled || completed)
        return;
    presentCurrentQuery();
    QCoreApplication::processEvents();
    bringLauncherToFront();
}

// Picks the next question. With queries a, b, c and a response to a that maps to "c", next becomes
// 2 and b is never asked; if c names no follower, next becomes 3, which is past the end and
// completes the chain.
void ScriptedLauncherController::advance(const QString &response)
{
    const ScriptedLauncherQuery &query = queries[std::size_t(currentIndex)];
    QString nextId;
    // The response must match a key exactly. A match wins over query.nextId even when the mapped
    // id is empty, which then means the next query in order.
    const auto mapped = query.responseMap.find(response);
    if (mapped != query.responseMap.end())
        nextId = mapped->second;
    else
        nextId = query.nextId;

    int next = currentIndex + 1;
    if (!nextId.isEmpty()) {
        // With duplicate ids the first query in the list is taken.
        const auto found = std::find_if(
            queries.begin(), queries.end(),
            [&nextId](const ScriptedLauncherQuery &candidate) { return candidate.id == nextId; });
        if (found == queries.end()) {
            // A misspelt branch would hand back a reply with answers missing, which the
            // plug-in could not tell from a finished one.
            missingBranch = nextId;
            clearPaneBreadcrumbs();
            breadcrumbs.clear();
            history.clear();
            cancelled = true;
            Q_EMIT queriesCancelledSignal();
            return;
        }
        next = int(found - queries.begin());
    }
    if (!validIndex(next)) {
        clearPaneBreadcrumbs();
        breadcrumbs.clear();
        history.clear();
        completed = true;
        Q_EMIT queriesCompletedSignal();
        return;
    }
    // Pushed before addBreadcrumb(), which derives the breadcrumb's position from the size of
    // history. currentIndex moves only afterwards, so the entry is the question just answered.
    history.push_back(currentIndex);
    addBreadcrumb(query, response);
    currentIndex = next;
    presentCurrentQuery();
}

void ScriptedLauncherController::addBreadcrumb(const ScriptedLauncherQuery &query,
                                               const QString &response)
{
    QString text = query.trimPrevOption ? response.trimmed() : response;
    if (text.isEmpty() && !query.emptyPrevOptionText.isEmpty())
        text = query.emptyPrevOptionText;
    auto *breadcrumb = new PrevOptionWidget(query.title, text);
    breadcrumbs.push_back(breadcrumb);
    // The first answered question has position 0. The number is captured by value and stays right
    // as history grows, since entries are only ever cut off at the end.
    const int position = int(history.size()) - 1;
    connect(breadcrumb, &PrevOptionWidget::goHereSignal, this,
            [this, position] { goBackTo(position); });
    // The callback takes precedence over the pane; with neither there is nobody to show the
    // widget, so it is disposed of.
    if (addBreadcrumbFunction)
        addBreadcrumbFunction(breadcrumb);
    else if (pane)
        pane->addPrevOptionWidget(breadcrumb);
    else
        breadcrumb->deleteLater();
}

// Returns to an answered question and forgets those answered after it. With history 0, 2, 3 and
// position 1, the answer to query 3 is erased, history shrinks to 0 and query 2 is shown.
void ScriptedLauncherController::goBackTo(int position)
{
    if (position < 0 || std::size_t(position) >= history.size())
        return;
    const int target = history[std::size_t(position)];
    // Starts one past the target, whose own answer is kept to fill the editor again. Later answers
    // must go, because a changed answer may branch around their questions and they would still be
    // returned.
    for (std::size_t later = std::size_t(position) + 1; later < history.size(); ++later) {
        const QString &id = queries[std::size_t(history[later])].id;
        answers.erase(id);
        invalidResponses.erase(id);
    }
    // Cut to position, not position + 1: the target's own entry goes too, and advance() adds it
    // again once it is answered.
    breadcrumbs.resize(std::size_t(position));
    history.resize(std::size_t(position));
    currentIndex = target;
    presentCurrentQuery();
}

void ScriptedLauncherController::onLauncherClosed()
{
    // An answered launcher also closes; only a close without an answer cancels the chain.
    if (!awaitingResponse)
        return;
    awaitingResponse = false;
    clearHighlights();
    clearPaneBreadcrumbs();
    cancel();
}

void ScriptedLauncherController::cancel()
{
    cancelled = true;
    Q_EMIT queriesCancelledSignal();
}

void ScriptedLauncherController::onPromptEdited(QString text)
{
    if (!validIndex(currentIndex))
        return;
    // The highlight comes first because it may set a feedback text of its own; with
    // useEntryFeedback the line below then replaces it.
    updateHighlight(text);
    const ScriptedLauncherQuery &query = queries[std::size_t(currentIndex)];
    if (query.useEntryFeedback)
        setFeedback(entryFeedback(query, text));
}

void ScriptedLauncherController::onSelectionChanged(QString response_str)
{
    if (validIndex(currentIndex))
        updateHighlight(response_str);
}

QString ScriptedLauncherController::entryFeedback(const ScriptedLauncherQuery &query,
                                                  const QString &text) const
{
    const QString trimmed = text.trimmed();
    // An emptied prompt gets its initial hint back. Otherwise an empty result clears the feedback,
    // as for a valid integer or number.
    if (trimmed.isEmpty())
        return query.initialFeedbackText;
    switch (query.inputType) {
    case ScriptedQueryInputType::Integer:
        return isInteger(trimmed) ? QString() : tr("Invalid integer");
    case ScriptedQueryInputType::Number:
        return isNumber(trimmed) ? QString() : tr("Invalid number");
    case ScriptedQueryInputType::CellLocation: {
        int row = INT_MIN;
        int column = INT_MIN;
        Utilities::parseCellLocation(row, column, trimmed, letters(), true);
        return Utilities::cellLocationToText(row, column, letters(), numberFormat());
    }
    case ScriptedQueryInputType::ColumnNumber: {
        int column = INT_MIN;
        if (letters())
            column = Utilities::columnLettersToNumber(trimmed);
        else if (!readInteger(trimmed, column))
            return {};
        return Utilities::columnNumberToText(column, letters(), numberFormat());
    }
    default:
        return {};
    }
}

// An explicit highlight type decides; only None falls through to the second switch, where the kind
// follows from the input type. Untouched differs from HighlightKind::None in that
// updateHighlight() neither marks nor clears anything.
ScriptedLauncherController::HighlightKind
ScriptedLauncherController::highlightKind(const ScriptedLauncherQuery &query) const
{
    switch (query.highlightType) {
    case ScriptedQueryHighlightType::Range:
        return HighlightKind::Cell;
    case ScriptedQueryHighlightType::Row:
    case ScriptedQueryHighlightType::RowLine:
        return HighlightKind::Row;
    case ScriptedQueryHighlightType::Column:
    case ScriptedQueryHighlightType::ColumnLine:
        return HighlightKind::Column;
    case ScriptedQueryHighlightType::Selection:
        return HighlightKind::Untouched;
    case ScriptedQueryHighlightType::None:
        break;
    }
    switch (query.inputType) {
    case ScriptedQueryInputType::CellLocation:
    case ScriptedQueryInputType::Range:
        return HighlightKind::Cell;
    case ScriptedQueryInputType::ColumnName:
    case ScriptedQueryInputType::ColumnNumber:
        return HighlightKind::Column;
    case ScriptedQueryInputType::RowNumber:
        return HighlightKind::Row;
    default:
        return HighlightKind::None;
    }
}

void ScriptedLauncherController::updateHighlight(const QString &text)
{
    if (!view || !validIndex(currentIndex))
        return;
    switch (highlightKind(queries[std::size_t(currentIndex)])) {
    case HighlightKind::Cell:
        highlightCell(text);
        break;
    case HighlightKind::Row:
        highlightRow(text);
        break;
    case HighlightKind::Column:
        highlightColumn(text);
        break;
    case HighlightKind::None:
        clearHighlights();
        break;
    case HighlightKind::Untouched:
        break;
    }
}

// Relies on updateHighlight() having checked view, as do highlightColumn() and highlightRow().
void ScriptedLauncherController::highlightCell(const QString &text)
{
    const TableModel *model = view->tableModel();
    if (!model || text.trimmed().isEmpty()) {
        clearHighlights();
        return;
    }
    int userRow = INT_MIN;
    int typedColumn = INT_MIN;
    Utilities::parseCellLocation(userRow, typedColumn, text, letters(), true);
    if (userRow == INT_MIN && typedColumn == INT_MIN) {
        clearHighlights();
        return;
    }
    // A missing row or column is taken from the main cell. A typed row is a user number: with
    // rowNumberOffset 1, row 5 is raw row 4, which is then turned into its visible position. The
    // subtraction is done in 64 bits so that an extreme input cannot overflow.
    const int row = userRow == INT_MIN
        ? model->mainCell.startRow
        : model->tableData.getVisibleRowIndex(int(qint64(userRow) - model->rowNumberOffset), false);
    int column = model->mainCell.startCol;
    // Letters already name a visible column and are used directly; a number names a raw column and
    // has to be converted.
    if (typedColumn != INT_MIN) {
        column = letters() ? typedColumn
                           : model->tableData.getVisibleColIndex(
                               int(qint64(typedColumn) - model->colNumberOffset), false);
    }
    setFeedback(Utilities::cellLocationToText(userRow, typedColumn, letters(), numberFormat()));
    view->setHighlightRange(Range(row, column, 1));
}

void ScriptedLauncherController::highlightColumn(const QString &text)
{
    const TableModel *model = view->tableModel();
    const QString trimmed = text.trimmed();
    if (!model || trimmed.isEmpty()) {
        clearHighlights();
        return;
    }
    int user = INT_MIN;
    if (letters()) {
        const int visible = Utilities::columnLettersToNumber(trimmed);
        if (visible >= 0) {
            // wholeUserLine() is given a user number, so the visible column goes through its raw
            // index. With visible 2, raw 3 and colNumberOffset 1, user becomes 4.
            const int raw = model->tableData.getRawColIndex(visible);
            if (raw >= 0)
                user = int(qint64(raw) + model->colNumberOffset);
        }
    } else if (!readInteger(trimmed, user)) {
        // readInteger() has left 0 here, which would pass as a real column where the first column
        // index is 0.
        user = INT_MIN;
    }
    if (user == INT_MIN || user < settings.intValue(FIRST_COLUMN_INDEX_SETTING)) {
        clearHighlights();
        return;
    }
    view->setHighlightRange(wholeUserLine(model, user, RangeType::Column));
    setFeedback(Utilities::columnNumberToText(
        letters() ? Utilities::columnLettersToNumber(trimmed) : user, letters(), numberFormat()));
}

void ScriptedLauncherController::highlightRow(const QString &text)
{
    const TableModel *model = view->tableModel();
    int user = 0;
    // The order matters: user holds the typed number only after readInteger() has succeeded.
    if (!model || !readInteger(text.trimmed(), user)
        || user < settings.intValue(FIRST_ROW_INDEX_SETTING)) {
        clearHighlights();
        return;
    }
    // A hidden row has no visible position: -1 reaches the view, which then marks nothing.
    const int visible
        = model->tableData.getVisibleRowIndex(int(qint64(user) - model->rowNumberOffset), false);
    view->setHighlightRange(Range(visible, RangeType::Row, 1));
}

void ScriptedLauncherController::clearHighlights()
{
    if (view)
        view->clearHighlights();
}

void ScriptedLauncherController::clearPaneBreadcrumbs()
{
    if (pane)
        pane->clearPrevOptionList();
}

bool ScriptedLauncherController::letters() const
{
    return settings.boolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING);
}

NumberFormatType ScriptedLauncherController::numberFormat() const
{
    // A table's own number format wins over the one in the settings, which serves when there is no
    // view or model.
    const TableModel *model = view ? view->tableModel() : nullptr;
    return model ? model->numberFormat : settings.numberFormat();
}

void ScriptedLauncherController::setFeedback(const QString &text)
{
    if (launcher)
        launcher->setFeedbackText(text);
}
