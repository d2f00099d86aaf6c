/*
 * Leads the user through a column lookup: source file, source key column, source value columns,
 * destination file, destination key column, first destination value column, then insert or
 * overwrite. A step's prompt method clears the traces of the step before and presents a launcher;
 * the receiving method stores the answer in the shared lookup members, leaves a breadcrumb that
 * can reopen the step, and calls the next prompt directly. While a column step is open, its flag
 * tells lookupHighlightSelection which answer the table selection stands for. Columns are kept as
 * user numbers throughout and become visible indexes only when the lookup runs.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_references.h"
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>
#include <climits>

namespace {

// These values come back as launcher answers and are compared in code, so unlike the labels beside
// them they must not be translated.
const QString currentFileResponse = QStringLiteral("(Current file)");
const QString insertNewColumnsResponse = QStringLiteral("insert_new_columns");
const QString overwriteColumnsResponse = QStringLiteral("overwrite_existing_columns");

TableModel *modelOf(const TableView *view)
{
    return view ? view->tableModel() : nullptr;
}

// DOT_DECIMAL stands in when there is no table, so breadcrumb texts can be built without a
// separate check.
NumberFormatType numberFormatOf(const TableView *view)
{
    const TableModel *model = modelOf(view);
    return model ? model->numberFormat : DOT_DECIMAL;
}

// A user column number as the visible index it names; INT_MIN counts as the first data column.
int visibleColOfUser(const TableModel *model, int user)
{
    // Three numberings meet here: a user number includes the column offset, a raw index counts
    // from 0 in the data, and a visible index is the place in the view. With an offset of 1, user
    // column 5 is raw column 4, which is then looked up among the visible ones. The 64-bit
    // subtraction cannot overflow for extreme numbers.
    const int raw = user == INT_MIN ? 0 : int(qint64(user) - model->colNumberOffset);
    return model->tableData.getVisibleColIndex(raw, false);
}

// Goes the opposite way to visibleColOfUser: with an offset of 1, a visible column whose raw index
// is 4 becomes user column 5.
int userColOfVisible(const TableModel *model, int visible)
{
    return model->tableData.getRawColIndex(visible) + model->colNumberOffset;
}

// Expects visible indexes, not user numbers. Negative entries are dropped, so a column without a
// place in the view does not become a range.
RangeVector wholeVisibleColumns(const std::vector<int> &visibleCols)
{
    RangeVector ranges;
    for (const int col : visibleCols) {
        if (col >= 0)
            ranges.push_back(Range(col, RangeType::Column, 1));
    }
    return ranges;
}

// Takes user numbers and converts them with the model of the same view, because another table may
// number its columns differently.
void highlightUserColumns(TableView *view, const std::vector<int> &userCols)
{
    const TableModel *model = modelOf(view);
    if (!model)
        return;
    view->setHighlightRanges(wholeVisibleColumns(model->getVisibleColsFromUser(userCols)));
}

} // namespace

// Forgets only the typed texts. The tables, file paths, resolved columns and mismatch value stay
// until a later step replaces them.
void MainWindow::lookupClearVariables()
{
    lookupFromKeyColAnswer.clear();
    lookupFromValueColsAnswer.clear();
    lookupToKeyColAnswer.clear();
    lookupToValueColAnswer.clear();
}

// With all four flags down, lookupHighlightSelection returns without touching the launcher, so
// selecting cells between steps cannot rewrite an answer. Source and destination may be the same
// table, which is then simply cleared twice.
void MainWindow::lookupClearHighlights()
{
    lookupFromKeyColActive = false;
    lookupFromValueColsActive = false;
    lookupToKeyColActive = false;
    lookupToValueColActive = false;
    if (lookupFromView)
        lookupFromView->clearHighlights();
    if (lookupToView)
        lookupToView->clearHighlights();
}

// A prompt method must call this before it raises its own flag, which would otherwise be cleared
// again.
void MainWindow::lookupBeginStep()
{
    lookupClearHighlights();
}

Launcher *MainWindow::lookupStepLauncher(const QString &prompt, const QString &description)
{
    auto *launcher = newPromptLauncher(prompt, description);
    return launcher;
}

void MainWindow::lookupLeaveBreadcrumb(const QString &prompt, const QString &answer,
                                       bool (MainWindow::*step)())
{
    // The answered launcher names the question; a scripted call without one names the step's.
    const auto *answered = qobject_cast<const Launcher *>(sender());
    auto *breadcrumb = new PrevOptionWidget(answered ? answered->promptText() : prompt, answer);
    // Expanding the breadcrumb runs the prompt method of that step again. The chain continues from
    // there, so the steps after it are asked anew.
    connect(breadcrumb, &PrevOptionWidget::expandThisSignal, this,
            [this, step] { (this->*step)(); });
    addLauncherPrevOption(breadcrumb);
}

void MainWindow::lookupSetEditor(const QString &text)
{
    Launcher *launcher = presentedLauncherObject();
    if (!launcher)
        return;
    launcher->setEditorText(text);
    // Selecting the whole text lets the next keystroke replace the proposal.
    launcher->setEditorSelection(0, int(text.size()));
}

std::vector<OptionData> MainWindow::lookupFileOptions() const
{
    std::vector<OptionData> options;
    const TableView *current = activePane ? activePane->currentTableView() : nullptr;
    const TableModel *model = modelOf(current);
    QString description;
    if (model) {
        const QString path = model->filePath();
        // A table without a path is described by its file name. canonicalFilePath() is empty for a
        // file that does not exist, in which case the stored path is shown below.
        description = path.isEmpty() ? model->getFileName() : QFileInfo(path).canonicalFilePath();
        if (description.isEmpty())
            description = path;
    }
    // The value of this option is the fixed marker and not a path, so a table that has no file yet
    // can be chosen too.
    options.emplace_back(tr("(Current file)"), description, currentFileResponse);
    QStringList paths;
    if (sideBar)
        sideBar->collectFolderFilePaths(paths);
    for (const QString &path : std::as_const(paths)) {
        if (path.isEmpty())
            continue;
        const QFileInfo info(path);
        options.emplace_back(info.fileName(), info.absolutePath(), path);
    }
    return options;
}

// Finds the table for a file answer and reports its path. A blank answer or the marker means the
// current table, whose path may be empty; it is then used directly. Any other answer is first
// sought among the open tables and opened only if the file exists. Null means that the message has
// been shown and the wizard is over.
TableView *MainWindow::lookupTableForFileAnswer(const QString &response, QString &path)
{
    TableView *current = activePane ? activePane->currentTableView() : nullptr;
    if (response.isEmpty() || response == currentFileResponse) {
        const TableModel *model = modelOf(current);
        path = model ? model->filePath() : QString();
    } else {
        path = response;
    }
    TableView *view = current;
    if (!path.isEmpty()) {
        view = findTableViewByFilePath(path);
        // A typed path that names no file would open as an empty table to look up nothing in.
        if (!view && QFileInfo(path).isFile()) {
            openFile(path);
            // Searched again because only this tells whether opening the file produced a table.
            view = findTableViewByFilePath(path);
        }
    }
    if (view)
        return view;
    // Without a table the column steps would have nothing to read: the wizard ends here.
    if (activePane)
        activePane->clearPrevOptionList();
    rejectLauncherAnswer(launcherMessage(tr("The file could not be opened:\n%1"), { path }), {});
    return nullptr;
}

// Resolves an answer to a user column number and leaves colUser untouched when it returns false,
// which callers take as a reason to ask again. A blank answer means the column of the main cell,
// or the first visible column if the main cell has none.
bool MainWindow::lookupColumnAnswer(const QString &response, TableView *view, int &colUser)
{
    const TableModel *model = modelOf(view);
    if (!model)
        return false;
    if (response.trimmed().isEmpty()) {
        colUser = userColOfVisible(model, std::max(0, model->mainCell.startCol));
        return true;
    }
    // The parser writes into locals, so a failed parse cannot leave a half-read column in the
    // caller's member.
    int user = INT_MIN;
    int visible = -1;
    QString description;
    QString error;
    if (!parseLauncherSingleColumnInput(response, view, user, visible, description, error))
        return false;
    colUser = user;
    return true;
}

// Lists user numbers, as the other column lists of the wizard do. With an offset of 1, four
// columns and key column 2 the result is 1, 3, 4. Without a source table it is empty.
std::vector<int> MainWindow::lookupAllColumnsButKey() const
{
    std::vector<int> cols;
    const TableModel *model = modelOf(lookupFromView);
    if (!model)
        return cols;
    // The offset the column readers use: with letters the first column is 0 whatever the
    // first column index setting says.
    const int first = model->colNumberOffset;
    const int count = model->getVisibleColCount();
    for (int i = 0; i < count; ++i) {
        const int user = first + i;
        if (user != lookupFromKeyCol)
            cols.push_back(user);
    }
    return cols;
}

// Returns false only when there is no view; text that cannot be read still returns true, with the
// highlight cleared and the problem shown as feedback.
bool MainWindow::highlightColFromString(QString col_str, TableView *view)
{
    if (!view)
        return false;
    int user = INT_MIN;
    int visible = -1;
    QString description;
    QString error;
    const bool ok
        = parseLauncherSingleColumnInput(col_str, view, user, visible, description, error);
    if (ok)
        view->setHighlightRanges(wholeVisibleColumns({ visible }));
    else
        view->clearHighlights();
    showParseFeedback(col_str, ok, description, error);
    return true;
}

// Turns the selection in a table into the answer of the open step, filling in the editor, the
// highlight and the feedback together. A key step takes the column of the main cell, the source
// value step the selected columns, and the destination value step a run of columns starting at the
// main cell.
void MainWindow::lookupHighlightSelection(TableView *view)
{
    const TableModel *model = modelOf(view);
    if (!model)
        return;
    const bool letters = columnsAsLetters();
    const int mainCol = std::max(0, model->mainCell.startCol);
    // The view is compared along with the flag, because a selection in the other table must not
    // change the answer of this step.
    if ((lookupFromKeyColActive && view == lookupFromView)
        || (lookupToKeyColActive && view == lookupToView)) {
        const int user = userColOfVisible(model, mainCol);
        view->setHighlightRanges(wholeVisibleColumns({ mainCol }));
        lookupSetEditor(Utilities::columnLabel(user, false, letters));
        setPresentedFeedback(Utilities::columnNumberToText(user, letters, model->numberFormat));
        return;
    }
    std::vector<int> users;
    if (lookupToValueColActive && view == lookupToView) {
        const int count = int(lookupFromValueCols.size());
        std::vector<int> visible;
        // One destination column is needed per source value column, but the run stops at the edge
        // of the table: with 3 source columns and the main cell at visible index 8 of 10 columns,
        // only 8 and 9 are proposed.
        for (int i = 0; i < count && mainCol + i < model->getVisibleColCount(); ++i) {
            visible.push_back(mainCol + i);
            users.push_back(userColOfVisible(model, mainCol + i));
        }
        view->setHighlightRanges(wholeVisibleColumns(visible));
    } else if (lookupFromValueColsActive && view == lookupFromView) {
        // These are user numbers, the form that the highlight and both texts below expect.
        users = model->getSelectedCols(2, false);
        highlightUserColumns(view, users);
    } else {
        return;
    }
    // The editor text is read back as an answer, so it is written in one fixed number format,
    // while the feedback follows the format of the table.
    lookupSetEditor(Utilities::columnListToText(users, false, letters, DOT_DECIMAL));
    setPresentedFeedback(Utilities::columnListToText(users, true, letters, model->numberFormat));
}

// Step 1: the source file.
bool MainWindow::onColumnLookupFromFilePrompt()
{
    lookupBeginStep();
    // The destination starts out as the same table. Step 4 returns to it, so the current file
    // offered there is the one the wizard began with, even if a source file was opened in between.
    lookupFromView = activePane ? activePane->currentTableView() : nullptr;
    lookupToView = lookupFromView;
    Launcher *launcher = lookupStepLauncher(tr("Select the File to Look Up Data From:"),
                                            tr("Press enter for current file."));
    launcher->setOptions(lookupFileOptions());
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onColumnLookupFromFilePromptReceived);
    presentLauncher(launcher);
    return true;
}

bool MainWindow::onColumnLookupFromFilePromptReceived(QString response)
{
    lookupBeginStep();
    QString path;
    lookupFromView = lookupTableForFileAnswer(response, path);
    // Kept so that later steps can bring the source table forward again; it is empty for a table
    // without a file.
    lookupFromFilePath = path;
    if (!lookupFromView)
        return false;
    lookupLeaveBreadcrumb(tr("Select the File to Look Up Data From:"), path,
                          &MainWindow::onColumnLookupFromFilePrompt);
    return onColumnLookupFromKeyColPrompt();
}

// Step 2: the source key column.
bool MainWindow::onColumnLookupFromKeyColPrompt()
{
    lookupBeginStep();
    // A breadcrumb can reopen this step while another table is in front, so the source file is
    // opened again first. Without a path there is nothing to open and the tables stay as they are.
    if (!lookupFromFilePath.isEmpty())
        openFile(lookupFromFilePath);
    Launcher *launcher = lookupStepLauncher(tr("Enter the Source Key Column:"),
                                            tr("For selected column, leave blank and hit enter.")
                                                + QStringLiteral("<br>")
                                                + getSingleColumnInputInstructions(false));
    launcher->setUseEntryFeedback();
    // Restores the last answer, which is how rejected text reappears when the receiving method
    // asks again.
    launcher->setEditorText(lookupFromKeyColAnswer);
    connect(launcher, &Launcher::promptEditedSignal, this,
            &MainWindow::onColumnLookupFromKeyColPromptEdited);
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onColumnLookupFromKeyColPromptReceived);
    presentLauncher(launcher);
    if (activePane)
        activePane->setColumnLookupActive(true);
    // Raised only now because lookupHighlightSelection needs both this flag and a presented
    // launcher whose editor it can fill.
    lookupFromKeyColActive = true;
    if (!lookupFromKeyColAnswer.isEmpty())
        highlightColFromString(lookupFromKeyColAnswer, lookupFromView);
    else
        lookupHighlightSelection(lookupFromView);
    return true;
}

bool MainWindow::onColumnLookupFromKeyColPromptEdited(QString text)
{
    lookupFromKeyColActive = true;
    // Emptying the editor falls back to the selected column, whose label is then written into the
    // editor.
    if (!text.isEmpty())
        return highlightColFromString(text, lookupFromView);
    lookupHighlightSelection(lookupFromView);
    return true;
}

bool MainWindow::onColumnLookupFromKeyColPromptReceived(QString response)
{
    lookupBeginStep();
    // Stored before it is checked, so that a repeated prompt can show it.
    lookupFromKeyColAnswer = response;
    if (!lookupFromView)
        return false;
    // A typo must not quietly pick another column: the step asks again with the text shown.
    if (!lookupColumnAnswer(response, lookupFromView, lookupFromKeyCol))
        return onColumnLookupFromKeyColPrompt();
    lookupLeaveBreadcrumb(tr("Enter the Source Key Column:"),
                          Utilities::columnNumberToText(lookupFromKeyCol, columnsAsLetters(),
                                                        numberFormatOf(lookupFromView)),
                          &MainWindow::onColumnLookupFromKeyColPrompt);
    return onColumnLookupFromValueColsPrompt();
}

// Step 3: the source value columns.
bool MainWindow::onColumnLookupFromValueColsPrompt()
{
    lookupBeginStep();
    if (!lookupFromFilePath.isEmpty())
        openFile(lookupFromFilePath);
    Launcher *launcher
        = lookupStepLauncher(tr("Enter the Source Value Column(s):"),
                             tr("For selected column, leave blank and hit enter.")
                                 + tr("<br>For all columns except the key column, type *.")
                                 + QStringLiteral("<br>") + getSingleColumnInputInstructions(true));
    launcher->setUseEntryFeedback();
    // Proposes the column right after the key column: key column 2 gives 3. This replaces an
    // earlier answer each time the step opens.
    lookupFromValueColsAnswer
        = Utilities::columnLabel(lookupFromKeyCol + 1, false, columnsAsLetters());
    launcher->setEditorText(lookupFromValueColsAnswer);
    launcher->setEditorSelection(0, int(lookupFromValueColsAnswer.size()));
    connect(launcher, &Launcher::promptEditedSignal, this,
            &MainWindow::onColumnLookupFromValueColsPromptEdited);
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onColumnLookupFromValueColsPromptReceived);
    presentLauncher(launcher);
    if (activePane)
        activePane->setColumnLookupActive(true);
    // The proposal has not been edited by anyone yet, so the edit handler is called directly to
    // raise the flag and show the preview.
    return onColumnLookupFromValueColsPromptEdited(lookupFromValueColsAnswer);
}

// Works only as a preview: the list that the lookup uses is built again from the response when the
// step is answered.
bool MainWindow::onColumnLookupFromValueColsPromptEdited(QString text)
{
    lookupFromValueColsAnswer = text;
    lookupFromValueColsActive = true;
    TableView *view = lookupFromView;
    if (!modelOf(view))
        return false;
    if (text.isEmpty()) {
        lookupHighlightSelection(view);
        return true;
    }
    const bool letters = columnsAsLetters();
    // The star is handled here and never reaches the column list parser.
    if (text.trimmed() == QLatin1String("*")) {
        const std::vector<int> cols = lookupAllColumnsButKey();
        highlightUserColumns(view, cols);
        setPresentedFeedback(
            Utilities::columnListToText(cols, true, letters, numberFormatOf(view)));
        return true;
    }
    QString description;
    QString error;
    if (parseLauncherColumnListInput(text, view, lookupFromValueCols, description, error)) {
        highlightUserColumns(view, lookupFromValueCols);
        setPresentedFeedback(description);
    } else {
        // Drops whatever a failed parse may have left, so the list does not disagree with the
        // cleared highlight.
        lookupFromValueCols.clear();
        view->clearHighlights();
        setPresentedFeedback(QStringLiteral("(%1)").arg(error));
    }
    return true;
}

bool MainWindow::onColumnLookupFromValueColsPromptReceived(QString response)
{
    lookupBeginStep();
    lookupFromValueColsAnswer = response;
    // Emptied first, so a return for lack of a table leaves no columns from an earlier answer.
    lookupFromValueCols.clear();
    const TableModel *model = modelOf(lookupFromView);
    if (!model)
        return false;
    const bool letters = columnsAsLetters();
    const NumberFormatType format = model->numberFormat;
    // A star takes all columns except the key, other text goes through the list parser, and a
    // blank answer takes the selected columns. The length of the resulting list also sets how many
    // destination columns step 6 previews.
    if (response.trimmed() == QLatin1String("*")) {
        lookupFromValueCols = lookupAllColumnsButKey();
        lookupFromValueColsText
            = Utilities::columnListToText(lookupFromValueCols, true, letters, format);
    } else if (!response.trimmed().isEmpty()) {
        QString description;
        QString error;
        if (!parseLauncherColumnListInput(response, lookupFromView, lookupFromValueCols,
                                          description, error))
            return false;
        lookupFromValueColsText = description;
    } else {
        lookupFromValueCols = model->getSelectedCols(2, false);
        lookupFromValueColsText
            = Utilities::columnListToText(lookupFromValueCols, true, letters, format);
    }
    lookupLeaveBreadcrumb(tr("Enter the Source Value Column(s):"), lookupFromValueColsText,
                          &MainWindow::onColumnLookupFromValueColsPrompt);
    return onColumnLookupToFilePrompt();
}

// Step 4: the destination file.
bool MainWindow::onColumnLookupToFilePrompt()
{
    lookupBeginStep();
    // The source steps may have put another file in front. Going back to the remembered
    // destination first makes the current file mean that table, both in the option list and for a
    // blank answer.
    if (lookupToView)
        setActiveTable(lookupToView, false);
    lookupToView = activePane ? activePane->currentTableView() : nullptr;
    Launcher *launcher = lookupStepLauncher(tr("Select the File to Write Data To:"),
                                            tr("Press enter for current file."));
    launcher->setOptions(lookupFileOptions());
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onColumnLookupToFilePromptReceived);
    presentLauncher(launcher);
    return true;
}

bool MainWindow::onColumnLookupToFilePromptReceived(QString response)
{
    lookupBeginStep();
    QString path;
    // Replaces the default destination; lookupFromView is not touched, so one table can serve as
    // both source and destination.
    lookupToView = lookupTableForFileAnswer(response, path);
    lookupToFilePath = path;
    if (!lookupToView)
        return false;
    lookupLeaveBreadcrumb(tr("Select the File to Write Data To:"), path,
                          &MainWindow::onColumnLookupToFilePrompt);
    return onColumnLookupToKeyColPrompt();
}

// Step 5: the destination key column.
bool MainWindow::onColumnLookupToKeyColPrompt()
{
    lookupBeginStep();
    // Step 4 can be followed by a jump back through a breadcrumb, so the destination file is
    // opened again before its columns are asked for.
    if (!lookupToFilePath.isEmpty())
        openFile(lookupToFilePath);
    // A blank answer takes the selected column, as in the source key step.
    Launcher *launcher = lookupStepLauncher(tr("Enter the Destination Key Column:"),
                                            tr("For selected column, leave blank and hit enter.")
                                                + QStringLiteral("<br>")
                                                + getSingleColumnInputInstructions(false));
    launcher->setUseEntryFeedback();
    launcher->setEditorText(lookupToKeyColAnswer);
    connect(launcher, &Launcher::promptEditedSignal, this,
            &MainWindow::onColumnLookupToKeyColPromptEdited);
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onColumnLookupToKeyColPromptReceived);
    presentLauncher(launcher);
    if (activePane)
        activePane->setColumnLookupActive(true);
    // From here on, selections in the destination table answer this step, and those in the source
    // table are ignored unless it is the same table.
    lookupToKeyColActive = true;
    if (!lookupToKeyColAnswer.isEmpty())
        highlightColFromString(lookupToKeyColAnswer, lookupToView);
    else
        lookupHighlightSelection(lookupToView);
    return true;
}

bool MainWindow::onColumnLookupToKeyColPromptEdited(QString text)
{
    lookupToKeyColActive = true;
    if (!text.isEmpty())
        return highlightColFromString(text, lookupToView);
    lookupHighlightSelection(lookupToView);
    return true;
}

bool MainWindow::onColumnLookupToKeyColPromptReceived(QString response)
{
    lookupBeginStep();
    lookupToKeyColAnswer = response;
    if (!lookupToView)
        return false;
    // Going on with an unreadable key would match rows against the wrong column, so the step is
    // asked again with the stored text.
    if (!lookupColumnAnswer(response, lookupToView, lookupToKeyCol))
        return onColumnLookupToKeyColPrompt();
    lookupLeaveBreadcrumb(tr("Enter the Destination Key Column:"),
                          Utilities::columnNumberToText(lookupToKeyCol, columnsAsLetters(),
                                                        numberFormatOf(lookupToView)),
                          &MainWindow::onColumnLookupToKeyColPrompt);
    return onColumnLookupToValueColPrompt();
}

// Step 6: the first destination value column.
bool MainWindow::onColumnLookupToValueColPrompt()
{
    lookupBeginStep();
    if (!lookupToFilePath.isEmpty())
        openFile(lookupToFilePath);
    Launcher *launcher = lookupStepLauncher(
        tr("Enter the Destination Value Column:"),
        tr("For the first column after the key column, leave blank and hit enter.")
            + QStringLiteral("<br>") + getSingleColumnInputInstructions(false));
    launcher->setUseEntryFeedback();
    // With letters the first column is 0, so key column A leads to 1 and the proposal is B.
    lookupToValueColAnswer = Utilities::columnLabel(lookupToKeyCol + 1, false, columnsAsLetters());
    launcher->setEditorText(lookupToValueColAnswer);
    launcher->setEditorSelection(0, int(lookupToValueColAnswer.size()));
    connect(launcher, &Launcher::promptEditedSignal, this,
            &MainWindow::onColumnLookupToValueColPromptEdited);
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onColumnLookupToValueColPromptReceived);
    presentLauncher(launcher);
    if (activePane)
        activePane->setColumnLookupActive(true);
    // Previews the proposal at once and raises the flag of this step, as in the source value step.
    return onColumnLookupToValueColPromptEdited(lookupToValueColAnswer);
}

bool MainWindow::onColumnLookupToValueColPromptEdited(QString text)
{
    lookupToValueColAnswer = text;
    lookupToValueColActive = true;
    TableView *view = lookupToView;
    const TableModel *model = modelOf(view);
    if (!model)
        return false;
    if (text.isEmpty()) {
        lookupHighlightSelection(view);
        return true;
    }
    int user = INT_MIN;
    int visible = -1;
    QString description;
    QString error;
    if (!parseLauncherSingleColumnInput(text, view, user, visible, description, error)) {
        view->clearHighlights();
        setPresentedFeedback(QStringLiteral("(%1)").arg(error));
        return true;
    }
    // The values go into neighbouring columns from the typed one onward, even if the source
    // columns lie apart: three source columns and a typed 5 highlight 5, 6 and 7.
    std::vector<int> cols;
    for (std::size_t i = 0; i < lookupFromValueCols.size(); ++i)
        cols.push_back(user + int(i));
    highlightUserColumns(view, cols);
    setPresentedFeedback(
        Utilities::columnListToText(cols, true, columnsAsLetters(), model->numberFormat));
    return true;
}

bool MainWindow::onColumnLookupToValueColPromptReceived(QString response)
{
    lookupBeginStep();
    lookupToValueColAnswer = response;
    if (!lookupToView)
        return false;
    // Writing into a column the user did not name would overwrite data: ask again instead,
    // with the typed text in place of the proposed column.
    if (!lookupColumnAnswer(response, lookupToView, lookupToValueCol)) {
        // The prompt method overwrites the stored answer with its own proposal, so the typed text
        // has to be put back afterwards. The edit handler then highlights for that text and shows
        // its error.
        const bool asked = onColumnLookupToValueColPrompt();
        lookupSetEditor(response);
        onColumnLookupToValueColPromptEdited(response);
        return asked;
    }
    lookupLeaveBreadcrumb(tr("Enter the Destination Value Column:"),
                          Utilities::columnNumberToText(lookupToValueCol, columnsAsLetters(),
                                                        numberFormatOf(lookupToView)),
                          &MainWindow::onColumnLookupToValueColPrompt);
    return onColumnLookupInsertNewColsPrompt();
}

// Step 7: insert or overwrite.
bool MainWindow::onColumnLookupInsertNewColsPrompt()
{
    lookupBeginStep();
    Launcher *launcher = lookupStepLauncher(
        tr("Do you want to insert new columns or overwrite existing columns?"), QString());
    std::vector<OptionData> options;
    // The last field is what arrives as the response; the label is only for display.
    options.emplace_back(tr("Insert new columns"), QString(), insertNewColumnsResponse);
    options.emplace_back(tr("Overwrite existing columns"), QString(), overwriteColumnsResponse);
    launcher->setOptions(std::move(options));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onColumnLookupInsertNewColsPromptReceived);
    presentLauncher(launcher);
    return true;
}

bool MainWindow::onColumnLookupInsertNewColsPromptReceived(QString response)
{
    // This was the last question, so the breadcrumbs go before the lookup runs and no step can be
    // reopened from them.
    if (activePane)
        activePane->clearPrevOptionList();
    // Only the exact insert value inserts. Anything else, an empty response included, overwrites.
    lookupInsertNewColumns = response == insertNewColumnsResponse;
    return runColumnLookup();
}

// Reached only by name: the chain itself never asks for a mismatch value.
bool MainWindow::onColumnLookupHandleMismatchesPrompt()
{
    lookupBeginStep();
    Launcher *launcher = lookupStepLauncher(tr("Enter the value for cells with mismatched keys:"),
                                            tr("To leave them empty, leave blank and hit enter."));
    launcher->setUseEntryFeedback();
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onColumnLookupHandleMismatchesPromptReceived);
    presentLauncher(launcher);
    return true;
}

bool MainWindow::onColumnLookupHandleMismatchesPromptReceived(QString response)
{
    lookupClearHighlights();
    // The value stays set for later runs as well, since lookupClearVariables does not reset it.
    // The run below uses the insert or overwrite choice made last.
    lookupMismatchValue = response;
    if (activePane)
        activePane->clearPrevOptionList();
    return runColumnLookup();
}

// Needs both tables and returns false without them. The other inputs are taken from the lookup
// members as the steps left them.
bool MainWindow::runColumnLookup()
{
    TableModel *source = modelOf(lookupFromView);
    const TableModel *destination = modelOf(lookupToView);
    if (!source || !destination)
        return false;
    // User numbers become visible indexes here, each through the model of its own table, because
    // the two tables can differ in offset and in which columns are visible. The call is made on
    // the destination view, which receives the values.
    lookupToView->lookUpColumnValues(source, visibleColOfUser(source, lookupFromKeyCol),
                                     source->getVisibleColsFromUser(lookupFromValueCols),
                                     visibleColOfUser(destination, lookupToKeyCol),
                                     visibleColOfUser(destination, lookupToValueCol),
                                     lookupInsertNewColumns, lookupMismatchValue);
    return true;
}
