#include "mainwindow/mainwindow.h"

#include "core/utilities_references.h"
#include "launcher/launcher.h"
#include "launcher/launcherinput.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <climits>

namespace {

// The steps every navigation prompt shares: question, examples, scroll restore, feedback. The
// caller adds its own connections, then reapplies the height once its content is complete.
Launcher *navigationPrompt(MainWindow &window, const QString &question, const QString &description)
{
    auto *launcher = window.newPromptLauncher(question, description);
    restoreScrollOnLauncherCancel(launcher, window.activeTable());
    launcher->setUseEntryFeedback();
    return launcher;
}

// One choice per visible column, "label: name" as both text and answer, so that the answer
// reads back through its label; none when the table has no row to take names from.
std::vector<OptionData> goToColumnOptions(const TableModel *model)
{
    std::vector<OptionData> options;
    if (!model)
        return options;
    const QStringList names = model->getAllColumnNames();
    const QStringList labels = model->getColumnLabels();
    const qsizetype count = std::min(names.size(), labels.size());
    options.reserve(std::size_t(count));
    for (qsizetype col = 0; col < count; ++col) {
        const QString text = QStringLiteral("%1: %2").arg(labels.at(col), names.at(col));
        options.emplace_back(text, QString(), text);
    }
    return options;
}

} // namespace

template<class Answered, class Highlight>
void MainWindow::presentTypedPrompt(Launcher *launcher, Answered answered, Highlight highlight)
{
    connect(launcher, &Launcher::launcherResponseSignal, this, answered);
    launcher->reapplyHeight();
    connect(launcher, &Launcher::promptEditedSignal, this, highlight);
    presentLauncher(launcher);
    (this->*highlight)(QString());
}

// Joins' duplicate-to-cell prompt shares the typed prompt of the navigation prompts.
template void MainWindow::presentTypedPrompt(Launcher *, bool (MainWindow::*)(QString),
                                             bool (MainWindow::*)(QString));

TableView *MainWindow::cellAnswerTable(const QString &response, int &row, int &col)
{
    clearActivePaneBreadcrumbs();
    TableView *view = activeTable();
    QString feedback;
    QString error;
    const bool ok
        = parseLauncherSingleCellInput(response.trimmed(), view, row, col, feedback, error);
    if (!view)
        return nullptr;
    view->clearHighlights();
    return ok ? view : nullptr;
}

bool MainWindow::answerCellPrompt(const QString &response,
                                  const std::function<void(TableView *, int, int)> &act)
{
    int row = -1;
    int col = -1;
    TableView *view = cellAnswerTable(response, row, col);
    if (!view)
        return false;
    act(view, row, col);
    view->enforceTableSize();
    view->scrollToMainCell(true, false);
    return true;
}

void MainWindow::onGoToCellPrompt()
{
    Launcher *launcher = navigationPrompt(*this, tr("Go to Cell:"), getCellInputInstructions());
    presentTypedPrompt(launcher, &MainWindow::onGoToCellPromptResponseReceived,
                       &MainWindow::highlightRangeFromUserResponse);
}

void MainWindow::onSelectFromMainCellToPrompt()
{
    Launcher *launcher = navigationPrompt(*this, tr("Select to Cell:"), getCellInputInstructions());
    presentTypedPrompt(launcher, &MainWindow::onSelectFromMainCellToPromptReceived,
                       &MainWindow::highlightFromMainCellToUserResponse);
}

void MainWindow::onMoveCellContentsToPrompt()
{
    Launcher *launcher = navigationPrompt(
        *this, tr("Move to Cell:"),
        getCellInputInstructions()
            + tr("<br>Alternatively, shift+left-click and drag the cells to a different "
                 "location."));
    presentTypedPrompt(launcher, &MainWindow::onMoveCellContentsToPromptReceived,
                       &MainWindow::highlightRangeFromUserResponse);
}

void MainWindow::onMoveColContentsToPrompt()
{
    Launcher *launcher = navigationPrompt(*this, tr("Move to the Left of Column:"),
                                          getSingleColumnInputInstructions(false));
    presentTypedPrompt(launcher, &MainWindow::onMoveColContentsToPromptReceived,
                       &MainWindow::highlightColLineFromUserResponse);
}

void MainWindow::onMoveRowContentsToPrompt()
{
    Launcher *launcher = navigationPrompt(*this, tr("Move Above Row:"), QString());
    presentTypedPrompt(launcher, &MainWindow::onMoveRowContentsToPromptReceived,
                       &MainWindow::highlightRowLineFromUserResponse);
}

void MainWindow::onGoToColumnByNamePrompt()
{
    PaneView *pane = activePaneView();
    const TableView *current = pane ? pane->currentTableView() : activeTable();
    Launcher *launcher
        = navigationPrompt(*this, tr("Go to Column:"), tr("Type the name of the column:"));
    launcher->setOptions(goToColumnOptions(current ? current->tableModel() : nullptr));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onGoToColumnByNamePromptResponseReceived);
    launcher->setUseImmediateSelectionFeedback();
    connect(launcher, &Launcher::launcherClosedSignal, this,
            &MainWindow::onGoToColumnByNamePromptCancelled);
    launcher->reapplyHeight();
    connect(launcher, &Launcher::selectionChangedSignal, this,
            &MainWindow::highlightColFromUserResponse);
    presentLauncher(launcher);
    highlightColFromUserResponse(launcher->getCurrentOptionResponseString());
}

bool MainWindow::onSelectRangePrompt(QString text)
{
    Launcher *launcher
        = navigationPrompt(*this, tr("Select Range:"), getSelectRangeInputInstructions());
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onSelectRangePromptResponseReceived);
    launcher->setEditorText(text);
    launcher->reapplyHeight();
    connect(launcher, &Launcher::promptEditedSignal, this,
            &MainWindow::highlightSelectRangeFromUserResponse);
    presentLauncher(launcher);
    highlightSelectRangeFromUserResponse(text);
    return true;
}

bool MainWindow::onGoToCellPromptResponseReceived(const QString &response)
{
    return answerCellPrompt(response, [](TableView *view, int row, int col) {
        view->moveSelection(row, col);
    });
}

bool MainWindow::onMoveCellContentsToPromptReceived(QString response)
{
    return answerCellPrompt(response, [](TableView *view, int row, int col) {
        view->moveCellContentsTo(row, col);
    });
}

bool MainWindow::onSelectFromMainCellToPromptReceived(QString response)
{
    return answerCellPrompt(response, [](TableView *view, int row, int col) {
        view->selectFromMainCellTo(row, col);
    });
}

bool MainWindow::onMoveColContentsToPromptReceived(QString response)
{
    if (PaneView *pane = activePaneView())
        pane->clearPrevOptionList();
    TableView *view = activeTable();
    int colUser = INT_MIN;
    int colVisible = -1;
    QString feedback;
    QString error;
    const bool ok = parseLauncherSingleColumnInput(response.trimmed(), view, colUser, colVisible,
                                                   feedback, error);
    if (!view)
        return false;
    view->clearHighlightedColumns();
    if (!ok)
        return false;
    view->moveColsAbsolute(colVisible);
    return true;
}

bool MainWindow::onMoveRowContentsToPromptReceived(QString response)
{
    if (PaneView *pane = activePaneView())
        pane->clearPrevOptionList();
    TableView *view = activeTable();
    if (!view)
        return false;
    view->clearHighlightedRows();
    int user = INT_MIN;
    Utilities::parseRowNumber(user, response.trimmed());
    // An answer without a row number, or with one of a hidden row, names no place to move to;
    // it is refused as the column prompt refuses a column it cannot read.
    if (user == INT_MIN)
        return false;
    const TableModel *model = view->tableModel();
    const qint64 data = qint64(user) - model->rowNumberOffset;
    const int visible
        = data >= 0 && data <= INT_MAX ? model->tableData.getVisibleRowIndex(int(data), false) : -1;
    if (visible < 0)
        return false;
    view->moveRowsAbsolute(visible);
    return true;
}

bool MainWindow::onGoToColumnByNamePromptResponseReceived(QString response)
{
    PaneView *pane = activePaneView();
    if (pane)
        pane->clearPrevOptionList();
    TableView *view = activeTable();
    const TableView *current = pane ? pane->currentTableView() : view;
    if (!view || !current)
        return false;
    view->clearHighlights();
    // A response without a label names no column; it is refused rather than read as the first.
    const int user = getColUserFromGoToColResponseStr(response.trimmed());
    if (user == INT_MIN)
        return false;
    const TableModel *model = current->tableModel();
    const qint64 data = qint64(user) - (columnsAsLetters() ? 0 : model->colNumberOffset);
    const int visible
        = data >= 0 && data <= INT_MAX ? model->tableData.getVisibleColIndex(int(data), false) : -1;
    if (visible < 0)
        return false;
    view->moveSelection(view->tableModel()->mainCell.startRow, visible);
    view->enforceTableSize();
    view->scrollToCol(visible, false, false);
    return true;
}

bool MainWindow::onGoToColumnByNamePromptCancelled()
{
    if (TableView *view = activeTable())
        view->clearHighlights();
    return true;
}

bool MainWindow::onSelectRangePromptResponseReceived(QString response)
{
    if (PaneView *pane = activePaneView())
        pane->clearPrevOptionList();
    const QString answer = response.trimmed();
    TableView *view = activeTable();
    TableModel *model = view ? view->tableModel() : nullptr;
    LauncherRangeParseResult result = parseLauncherRangeListInput(
        answer, columnsAsLetters(), model, model ? model->mainCell : Range(RangeType::None));
    if (result.ok) {
        view->clearHighlights();
        model->setMainRangeAndSelection(result.mainCell, std::move(result.ranges), true);
        view->enforceTableSize();
        view->scrollToMainCell(true, false);
        return true;
    }
    bool reopened = false;
    rejectLauncherAnswer(result.errorText,
                         [this, answer, &reopened] { reopened = onSelectRangePrompt(answer); });
    return reopened;
}
