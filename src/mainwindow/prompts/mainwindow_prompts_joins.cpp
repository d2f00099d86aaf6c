/*
 * Asks for the one typed value that a cell edit needs, such as a join separator, the part to keep,
 * a target cell or a repeat count, and then runs the edit. A prompt method presents a launcher and
 * names the method that receives the answer; that method checks the text and works on the table
 * that is active when the answer arrives. Related commands share their checking code, and a
 * refused answer is reported through the launcher before any cell is changed. Joining can put a
 * second question in between, so it holds on to its table through a guarded pointer.
 */
#include "mainwindow/mainwindow.h"

#include "core/tablesizelimit.h"
#include "core/utilities_desktop.h"
#include "core/utilities_fills.h"
#include "launcher/launcher.h"
#include "mainwindow/slots/joinselection.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/celloperationmemory.h"
#include "table/view/tableview.h"

#include <QPointer>

#include <algorithm>

namespace {

// Lines (rows along y, columns along x) that hold a selected cell.
qint64 selectedLineCount(const QRegion &region, Qt::Orientation lines)
{
    // The rectangles are projected onto one axis and the spans merged, so a line crossed by
    // several rectangles counts once. Rows 2 to 5 and 4 to 8 give 4 + 3 = 7.
    std::vector<std::pair<int, int>> spans;
    for (const QRect &rect : region) {
        if (lines == Qt::Vertical)
            spans.emplace_back(rect.top(), rect.bottom());
        else
            spans.emplace_back(rect.left(), rect.right());
    }
    // Sorting by the first line allows a single sweep: everything up to coveredTo that belongs to
    // a span has been counted, so a later span adds only what lies beyond it.
    std::sort(spans.begin(), spans.end());
    qint64 count = 0;
    int coveredTo = -1;
    for (const auto &[first, last] : spans) {
        const int from = std::max(first, coveredTo + 1);
        // A span inside the lines already covered adds nothing: after 2 to 8, the span 3 to 5 gets
        // from = 9 and is passed over.
        if (last >= from)
            count += qint64(last) - from + 1;
        coveredTo = std::max(coveredTo, last);
    }
    return count;
}

} // namespace

// Joins

bool MainWindow::onJoinSelectedCellsHorizontallyPrompt()
{
    auto *launcher = newPromptLauncher(
        tr("Type in a Separator:"),
        tr("<br>• May contain multiple characters.") + tr("<br>• Press enter for no separator.")
            + tr("<br>• Type <b>\\n</b> for newline.") + tr("<br>• Type <b>\\t</b> for tab."));
    // The launcher hands back only text, so the choice of receiving method is what carries the
    // orientation.
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onJoinSelectedCellsHorizontallyPromptReceived);
    presentLauncher(launcher);
    return true;
}

bool MainWindow::onJoinSelectedCellsVerticallyPrompt()
{
    auto *launcher = newPromptLauncher(
        tr("Type in a Separator:"),
        tr("<br>• May be multiple characters.") + tr("<br>• Press enter for no separator.")
            + tr("<br>• Type <b>\\n</b> for newline.") + tr("<br>• Type <b>\\t</b> for tab."));
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onJoinSelectedCellsVerticallyPromptReceived);
    presentLauncher(launcher);
    return true;
}

// Returns false when the join was given up and true once it was handed to the table. Both
// receiving methods end here and differ only in the orientation they pass.
bool MainWindow::joinSelectedCells(const QString &response, Qt::Orientation orientation)
{
    const bool horizontal = orientation == Qt::Horizontal;
    // Must be copied before the reset below, because the choice of join at the end depends on it.
    const bool restOfRow = horizontal && moveRestOfRow;
    // The horizontal answer always leaves the flag for the next join or split command to set.
    if (horizontal)
        moveRestOfRow = false;
    clearActivePaneBreadcrumbs();
    QString separator;
    // The help text offers \n and \t for newline and tab, so the typed text has to be unescaped
    // before it is used.
    Utilities::unescapeDelimiterText(response, separator);
    // The question below waits while the user may work elsewhere in the window: the join is
    // for the table the separator was typed for, and for no other.
    const QPointer<TableView> target = activeTable();
    if (!target)
        return false;
    bool keepSeparators = true;
    // With an empty separator there is nothing to keep or skip around empty cells, so neither the
    // scan nor the question is needed.
    if (!separator.isEmpty()) {
        const std::optional<bool> empty
            = JoinSelection::containsEmptyCells(*target->tableModel(), orientation);
        // The scan can also end without a verdict, which gives up the join. The table is tested
        // again because the guarded pointer turns null if the table was destroyed meanwhile.
        if (!empty || !target)
            return false;
        if (*empty) {
            const QString answer = launcherSelectOption(
                tr("Include Separators for Empty Cells?"), { tr("Yes"), tr("No") },
                { tr("Keep separator characters where empty selected cells appear."),
                  tr("Skip empty selected cells when building the joined value.") });
            // No answer, a destroyed table or another active table all end the join with the cells
            // unchanged.
            if (answer.isEmpty() || !target || target != activeTable())
                return false;
            // The answer is the position of the option as text, so "0" is Yes. Reordering the
            // options above would reverse the meaning.
            keepSeparators = answer == QLatin1String("0");
            clearActivePaneBreadcrumbs();
        }
    }
    if (!horizontal)
        target->joinSelectedCellsVertically(separator, keepSeparators);
    else if (restOfRow)
        target->joinSelectedCellsHorizontallyMoveRestOfRowLeft(separator, keepSeparators);
    else
        target->joinSelectedCellsHorizontally(separator, true, keepSeparators);
    return true;
}

bool MainWindow::onJoinSelectedCellsHorizontallyPromptReceived(QString response)
{
    return joinSelectedCells(response, Qt::Horizontal);
}

bool MainWindow::onJoinSelectedCellsVerticallyPromptReceived(QString response)
{
    return joinSelectedCells(response, Qt::Vertical);
}

// Keep only a part

void MainWindow::keepPartPrompt(const QString &guide, bool (MainWindow::*received)(QString))
{
    // The same function pointer that receives the answer also picks the title, since only the
    // middle part asks for two numbers.
    auto *launcher = newPromptLauncher(received == &MainWindow::onKeepOnlyMiddlePartPromptReceived
                                           ? tr("Type in Index and Number of Characters:")
                                           : tr("Type in Index:"),
                                       guide);
    connect(launcher, &Launcher::launcherResponseSignal, this, received);
    presentLauncher(launcher);
}

void MainWindow::onKeepOnlyLeftPartPrompt()
{
    keepPartPrompt(tr("<br>• To keep the first 4 characters, type <b>4</b>.")
                       + tr("<br>Example: <b>Lorem Ipsum</b> -> <b>Lore</b>")
                       + tr("<br>• To keep all but the last 4 characters, type <b>-4</b>.")
                       + tr("<br>Example: <b>Lorem Ipsum</b> -> <b>Lorem I</b>"),
                   &MainWindow::onKeepOnlyLeftPartPromptReceived);
}

void MainWindow::onKeepOnlyRightPartPrompt()
{
    keepPartPrompt(tr("<br>• To keep the last 4 characters, type <b>4</b>.")
                       + tr("<br>Example: <b>Lorem Ipsum</b> -> <b>psum</b>")
                       + tr("<br>• To keep all but the first 4 characters, type <b>-4</b>.")
                       + tr("<br>Example: <b>Lorem Ipsum</b> -> <b>m Ipsum</b>"),
                   &MainWindow::onKeepOnlyRightPartPromptReceived);
}

void MainWindow::onKeepOnlyMiddlePartPrompt()
{
    keepPartPrompt(
        tr("Separate numbers with spaces.") + tr("<br><b>Indexes:</b>")
            + tr("<br>• Positive numbers are indexes from the left (first character's index is "
                 "0).")
            + tr("<br>• Negative numbers are indexes from the right (last character's index is "
                 "-1).")
            + tr("<br><b>Number of Characters:</b>")
            + tr("<br>• Positive numbers keep characters to the right of index.")
            + tr("<br>• Negative numbers keep characters to the left of index.")
            + tr("<br>• Example: Input <b>2 5</b> -> <b>Lorem Ipsum</b> becomes <b>rem I</b>.")
            + tr("<br>• Example: Input <b>-5 3</b> -> <b>Lorem Ipsum</b> becomes <b>Ips</b>.")
            + tr("<br>• Example: Input <b>7 -4</b> -> <b>Lorem Ipsum</b> becomes <b>em I</b>."),
        &MainWindow::onKeepOnlyMiddlePartPromptReceived);
}

// askAgain has two uses: it is the prompt to show again after a bad answer, and it selects which
// part to keep. A prompt not named in the tests below ends in the middle branch, which reads a
// second number and so needs wanted to be 2.
bool MainWindow::keepPart(const QString &response, qsizetype wanted, void (MainWindow::*askAgain)())
{
    clearActivePaneBreadcrumbs();
    std::vector<int> numbers;
    Utilities::parseIntList(response, numbers);
    TableView *view = activeTable();
    // The count must match exactly, so one number or three are refused for the middle part. This
    // is also what makes front() and at(1) valid further down.
    if (qsizetype(numbers.size()) != wanted) {
        rejectLauncherAnswer(
            wanted == 1 ? tr("Must input a single valid index.")
                        : tr("Must input two numbers - an index and number of characters."),
            [this, askAgain] { (this->*askAgain)(); });
        return false;
    }
    if (!view)
        return false;
    if (askAgain == &MainWindow::onKeepOnlyLeftPartPrompt)
        view->keepOnlyLeftPartOfCells(numbers.front());
    else if (askAgain == &MainWindow::onKeepOnlyRightPartPrompt)
        view->keepOnlyRightPartOfCells(numbers.front());
    else
        view->keepOnlyMiddlePartOfCells(numbers.at(0), numbers.at(1));
    return true;
}

bool MainWindow::onKeepOnlyLeftPartPromptReceived(QString response)
{
    return keepPart(response, 1, &MainWindow::onKeepOnlyLeftPartPrompt);
}

bool MainWindow::onKeepOnlyRightPartPromptReceived(QString response)
{
    return keepPart(response, 1, &MainWindow::onKeepOnlyRightPartPrompt);
}

bool MainWindow::onKeepOnlyMiddlePartPromptReceived(QString response)
{
    return keepPart(response, 2, &MainWindow::onKeepOnlyMiddlePartPrompt);
}

// Duplicate contents to a cell

void MainWindow::onDuplicateCellContentsToPrompt()
{
    auto *launcher
        = newPromptLauncher(tr("Duplicate Cell Contents To:"), getCellInputInstructions());
    // The preview scrolls the table while the user types, so the old scroll position has to come
    // back if the prompt is cancelled.
    restoreScrollOnLauncherCancel(launcher, activeTable());
    launcher->setUseEntryFeedback();
    presentTypedPrompt(launcher, &MainWindow::onDuplicateCellContentsToPromptReceived,
                       &MainWindow::highlightRangeFromUserResponse);
}

bool MainWindow::onDuplicateCellContentsToPromptReceived(QString response)
{
    int row = -1;
    int col = -1;
    // row and col hold a usable cell only if a table comes back.
    TableView *view
        = cellAnswerTable(response, row, col, &MainWindow::onDuplicateCellContentsToPrompt, true);
    if (!view)
        return false;
    view->duplicateCellContentsTo(row, col);
    // The size is settled after the write and before the scroll, so the scroll works with the
    // final extent of the table.
    view->tableModel()->enforceTableSize();
    view->scrollToMainCell(true, false);
    return true;
}

// Duplicate and insert counts

void MainWindow::countPrompt(const QString &question, bool (MainWindow::*received)(QString))
{
    auto *launcher = newPromptLauncher(question);
    connect(launcher, &Launcher::launcherResponseSignal, this, received);
    presentLauncher(launcher);
}

void MainWindow::onDuplicateColsMultipleTimesPrompt()
{
    countPrompt(tr("Number of Columns:"), &MainWindow::onDuplicateColsMultipleTimesPromptReceived);
}

void MainWindow::onDuplicateRowsMultipleTimesPrompt()
{
    countPrompt(tr("Number of Rows:"), &MainWindow::onDuplicateRowsMultipleTimesPromptReceived);
}

void MainWindow::onInsertColsMultipleTimesPrompt()
{
    countPrompt(tr("Number of Cols:"), &MainWindow::onInsertColsMultipleTimesPromptReceived);
}

void MainWindow::onInsertRowsMultipleTimesPrompt()
{
    countPrompt(tr("Number of Rows:"), &MainWindow::onInsertRowsMultipleTimesPromptReceived);
}

// Accepts whole numbers from 1 to most. An answer of 0, -3, 2.5 or nothing at all gives nullopt
// with the message already shown, so callers simply stop.
std::optional<int> MainWindow::countAnswer(const QString &response, int most)
{
    bool ok = false;
    const int count = response.toInt(&ok, 10);
    if (ok && count > 0 && count <= most) {
        clearActivePaneBreadcrumbs();
        return count;
    }
    // The dialogue ends here: the breadcrumbs stay and the step is not asked again.
    rejectLauncherAnswer(tr("Must be a whole number from 1 to %1.").arg(most), {});
    return std::nullopt;
}

// Decides before any change whether the table can take the new lines, and reports a refusal
// itself. With 3 selected rows and a count of 4 there are 12 new rows; across 10 data columns the
// memory estimate covers 120 cells.
bool MainWindow::addedLinesFit(TableView *view, int count, Qt::Orientation lines)
{
    const TableModel &model = *view->tableModel();
    const bool rows = lines == Qt::Vertical;
    const qint64 across = rows ? model.getDataColCount() : model.getDataRowCount();
    // The product is 64-bit because count alone may be as large as the line limit of a table.
    const qint64 added = selectedLineCount(JoinSelection::selectedRegion(&model), lines) * count;
    QString refusal = TableSizeLimit::growthRefusal(
        model.rowCount() + (rows ? added : 0), model.columnCount() + (rows ? 0 : added),
        model.rowCount(), model.columnCount());
    // Memory is checked only if the size limits are met, so the user gets one reason at a time. At
    // least one cell per added line is assumed, so a table with no lines across does not make the
    // estimate zero.
    if (refusal.isEmpty())
        refusal = Utilities::largeOperationMemoryRefusal(
            added * std::max<qint64>(across, 1), CellOperationMemory::averageCellBytes(model));
    if (refusal.isEmpty())
        return true;
    // The refusal is escaped so that characters such as < appear as themselves instead of being
    // read as markup.
    rejectLauncherAnswer(refusal.toHtmlEscaped(), {});
    return false;
}

bool MainWindow::onDuplicateColsMultipleTimesPromptReceived(QString response)
{
    const std::optional<int> count = countAnswer(response, TableSizeLimit::maxColumns);
    TableView *view = activeTable();
    // The order of the tests matters: the count is dereferenced and the table used in
    // addedLinesFit only after both are known to exist.
    if (!count || !view || !addedLinesFit(view, *count, Qt::Horizontal))
        return false;
    view->duplicateCols(false, *count);
    return true;
}

bool MainWindow::onDuplicateRowsMultipleTimesPromptReceived(QString response)
{
    const std::optional<int> count = countAnswer(response, TableSizeLimit::maxRows);
    TableView *view = activeTable();
    // Rows lie along y, hence Qt::Vertical; the other orientation would measure the growth in
    // columns.
    if (!count || !view || !addedLinesFit(view, *count, Qt::Vertical))
        return false;
    view->duplicateRows(false, *count);
    return true;
}

bool MainWindow::onInsertColsMultipleTimesPromptReceived(QString response)
{
    const std::optional<int> count = countAnswer(response, TableSizeLimit::maxColumns);
    TableView *view = activeTable();
    if (!count || !view || !addedLinesFit(view, *count, Qt::Horizontal))
        return false;
    // Here the count comes first and the flag second, the reverse of duplicateCols. int and bool
    // convert to each other silently, so mixing them up need not fail to compile.
    view->insertCols(*count, true);
    return true;
}

bool MainWindow::onInsertRowsMultipleTimesPromptReceived(QString response)
{
    const std::optional<int> count = countAnswer(response, TableSizeLimit::maxRows);
    TableView *view = activeTable();
    if (!count || !view || !addedLinesFit(view, *count, Qt::Vertical))
        return false;
    view->insertRows(*count, true);
    return true;
}
