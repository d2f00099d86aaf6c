/*
 * Prompts the user for a cell, row, column or range, previews the target in the table while the
 * answer is being edited, and then moves the selection or the contents there. Opening a prompt
 * connects an answer handler and a highlight handler to one launcher, and the highlight handler is
 * also called once by hand so that the preview matches the prompt's starting state. Answer
 * handlers turn the text into table positions, and the cell and move handlers check those against
 * the table size limit before they act. An answer over that limit is rejected with a callback that
 * asks the same question again, which is why the opening method is passed along as a member
 * pointer.
 */
#include "mainwindow/mainwindow.h"

#include "core/tablesizelimit.h"
#include "core/utilities_references.h"
#include "launcher/launcher.h"
#include "launcher/launcherinput.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QPointer>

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
    // The shorter list sets the count, so a mismatch between names and labels drops the surplus
    // instead of reading past an end.
    const qsizetype count = std::min(names.size(), labels.size());
    options.reserve(std::size_t(count));
    for (qsizetype col = 0; col < count; ++col) {
        // Both values go through a single arg call, which substitutes them in one pass. A column
        // that is itself named "%1" therefore stays as it is; chained calls would replace it.
        const QString text = QStringLiteral("%1: %2").arg(labels.at(col), names.at(col));
        options.emplace_back(text, QString(), text);
    }
    return options;
}

// How far below and right of the main cell the selection reaches: where a move or a
// duplicate to a cell writes its last line. Whole rows and columns keep their extent.
std::pair<qint64, qint64> selectionReach(const TableModel &model)
{
    // Distances are measured from the start of the main cell, since that is the cell that lands on
    // the target. With the main cell in row 2 and a block over rows 2 to 5, down is 3, so a move
    // to row 10 writes its last line in row 13. Both distances start at 0, so ranges above or left
    // of the main cell add nothing.
    const Range &main = model.mainCell;
    qint64 down = 0;
    qint64 right = 0;
    for (const Range &range : model.selection) {
        if (range.type == RangeType::None)
            continue;
        const bool spansRows = range.type == RangeType::Column || range.type == RangeType::Block;
        const bool spansCols = range.type == RangeType::Row || range.type == RangeType::Block;
        // INT_MAX as an end marks a range without a fixed last line. Counting it would make the
        // reach enormous and get the move refused, so such a range counts only with its start.
        const qint64 bottom = spansRows && range.endRow != INT_MAX ? range.endRow : range.startRow;
        const qint64 last = spansCols && range.endCol != INT_MAX ? range.endCol : range.startCol;
        down = std::max(down, bottom - main.startRow);
        right = std::max(right, last - main.startCol);
    }
    return { down, right };
}

} // namespace

// Shared tail of the typed prompts. The edit signal is connected only after the height is set, so
// nothing emitted during setup reaches the highlighter; the closing call with an empty string
// draws the first preview instead. Because the template body lives in this source file, another
// file can link against it only for a handler signature that is explicitly instantiated here.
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

// Takes zero-based positions and compares the counts they need: row 13 needs 14 rows. An axis
// given as -1 needs 0 lines and so never asks for growth, which lets the row and column moves
// check one direction only. Returns true when no refusal text comes back; otherwise it rejects the
// answer, and ask reopens the prompt.
bool MainWindow::targetWithinTableLimit(TableView *view, qint64 row, qint64 col,
                                        void (MainWindow::*ask)())
{
    const TableModel *model = view->tableModel();
    const QString refusal = TableSizeLimit::growthRefusal(row + 1, col + 1, model->rowCount(),
                                                          model->columnCount());
    if (refusal.isEmpty())
        return true;
    // The callback may outlive this call, so it holds a guarded pointer that becomes null once the
    // window is destroyed.
    QPointer<MainWindow> self(this);
    rejectLauncherAnswer(refusal.toHtmlEscaped(), [self, ask] {
        if (self)
            (self.data()->*ask)();
    });
    return false;
}

// Parses the answer into row and col and returns the table to act on, or null when there is no
// table, the text can't be read or the target exceeds the limit. Callers must not use row and col
// after a null result.
TableView *MainWindow::cellAnswerTable(const QString &response, int &row, int &col,
                                       void (MainWindow::*ask)(), bool carriesSelection)
{
    clearActivePaneBreadcrumbs();
    TableView *view = activeTable();
    QString feedback;
    QString error;
    const bool ok
        = parseLauncherSingleCellInput(response.trimmed(), view, row, col, feedback, error);
    if (!view)
        return nullptr;
    // Cleared before the parse result is tested, so the preview also goes away for an unreadable
    // answer.
    view->clearHighlights();
    if (!ok)
        return nullptr;
    // Only an action that writes the whole selection at the target needs its reach; for the others
    // the target cell alone is checked, with a reach of 0 in both directions.
    const std::pair<qint64, qint64> reach
        = carriesSelection ? selectionReach(*view->tableModel()) : std::pair<qint64, qint64>();
    // A negative coordinate stays -1. Adding a reach of 3 to it would give 2 and demand three rows
    // that the answer never named.
    const bool fits = targetWithinTableLimit(view, row < 0 ? -1 : row + reach.first,
                                             col < 0 ? -1 : col + reach.second, ask);
    return fits ? view : nullptr;
}

// Common path of the cell prompts: act runs only on an accepted target, then the table size is
// enforced, and the scroll comes last so that it works on the final size and main cell.
bool MainWindow::answerCellPrompt(const QString &response, void (MainWindow::*ask)(),
                                  const std::function<void(TableView *, int, int)> &act,
                                  bool carriesSelection)
{
    int row = -1;
    int col = -1;
    TableView *view = cellAnswerTable(response, row, col, ask, carriesSelection);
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

// Offers a fixed list of columns instead of free text, so it connects to selection changes rather
// than edits and does not go through presentTypedPrompt.
void MainWindow::onGoToColumnByNamePrompt()
{
    PaneView *pane = activePaneView();
    // The names come from the pane's current table view, which need not be the active table. The
    // answer handler picks its model the same way, so labels are resolved against the table that
    // supplied them.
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
    // Connected after the options are filled in, so setup triggers no highlight; the option
    // selected at the start is highlighted by the direct call below.
    connect(launcher, &Launcher::selectionChangedSignal, this,
            &MainWindow::highlightColFromUserResponse);
    presentLauncher(launcher);
    highlightColFromUserResponse(launcher->getCurrentOptionResponseString());
}

// The text prefills the editor, which lets a rejected answer be shown again for correction. It is
// set before the edit signal is connected, so the preview is drawn once, by the explicit call
// after presenting.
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
    return answerCellPrompt(response, &MainWindow::onGoToCellPrompt,
                            [](TableView *view, int row, int col) { view->moveSelection(row, col); });
}

bool MainWindow::onMoveCellContentsToPromptReceived(QString response)
{
    // The final true makes the limit check cover the whole selection, because a move writes every
    // selected cell and not just the target.
    return answerCellPrompt(
        response, &MainWindow::onMoveCellContentsToPrompt,
        [](TableView *view, int row, int col) { view->moveCellContentsTo(row, col); }, true);
}

bool MainWindow::onSelectFromMainCellToPromptReceived(QString response)
{
    return answerCellPrompt(
        response, &MainWindow::onSelectFromMainCellToPrompt,
        [](TableView *view, int row, int col) { view->selectFromMainCellTo(row, col); });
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
    // Only the column is checked, since moving columns adds no rows.
    if (!ok || !targetWithinTableLimit(view, -1, colVisible, &MainWindow::onMoveColContentsToPrompt))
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
    // Typed numbers include the table's row offset. With an offset of 1, typing 5 gives data row
    // 4, and typing 0 gives -1, which is refused. The subtraction is done in 64 bits so that
    // extreme input can't overflow before the range test.
    const qint64 data = qint64(user) - model->rowNumberOffset;
    const int visible
        = data >= 0 && data <= INT_MAX ? model->tableData.getVisibleRowIndex(int(data), false) : -1;
    if (visible < 0 || !targetWithinTableLimit(view, visible, -1, &MainWindow::onMoveRowContentsToPrompt))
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
    // Letter labels already give the data column, so the offset is removed only from numeric ones:
    // with an offset of 1, a label read as 3 means data column 2. The result is then mapped to a
    // visible index, and a negative index is refused.
    const qint64 data = qint64(user) - (columnsAsLetters() ? 0 : model->colNumberOffset);
    const int visible
        = data >= 0 && data <= INT_MAX ? model->tableData.getVisibleColIndex(int(data), false) : -1;
    if (visible < 0)
        return false;
    // Only the column changes; the row of the main cell is kept.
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
    // This trimmed text is both parsed and, on rejection, handed back to onSelectRangePrompt as
    // the editor's content, so the user can correct it without retyping.
    const QString answer = response.trimmed();
    TableView *view = activeTable();
    TableModel *model = view ? view->tableModel() : nullptr;
    // Without a table the parser gets a null model and a range of type None in place of the main
    // cell.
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
