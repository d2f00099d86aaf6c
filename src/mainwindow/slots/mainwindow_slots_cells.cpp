/*
 * Binds the window's cell commands to the table they act on. Each command hands runTableCommand or
 * runPromptCommand the file path it was given, a SlotEdit value and the work to do: a TableView
 * method, a lambda or a MainWindow prompt method. Commands that need a choice first look at the
 * selection or the columns, then either act at once or open a prompt. The prompts take no
 * arguments from here, so promptDateTime and moveRestOfRow are members that a command sets before
 * its prompt opens.
 */
#include "mainwindow/mainwindow.h"

#include "mainwindow/slots/joinselection.h"
#include "table/model/multicellselection.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QRegularExpression>

#include <algorithm>

// Text transforms and conversions

bool MainWindow::commandUpperCase(const QString &filepath)
{
    // The eight case transforms, down to the acronym one, differ only in the TableView method they
    // name, and all of them pass SlotEdit::Stop.
    return runTableCommand(filepath, SlotEdit::Stop, &TableView::upperCase);
}

bool MainWindow::commandLowerCase(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, &TableView::lowerCase);
}

bool MainWindow::commandTitleCase(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, &TableView::titleCase);
}

bool MainWindow::commandUpperCamelCase(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, &TableView::upperCamelCase);
}

bool MainWindow::commandLowerCamelCase(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, &TableView::lowerCamelCase);
}

bool MainWindow::commandUpperSnakeCase(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, &TableView::upperSnakeCase);
}

bool MainWindow::commandLowerSnakeCase(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, &TableView::lowerSnakeCase);
}

bool MainWindow::commandConvertToAcronym(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, &TableView::convertToAcronym);
}

bool MainWindow::commandTrimSelectedCells(const QString &filepath)
{
    // Trimming and removing zeros pass SlotEdit::Leave, unlike the case transforms above; keep
    // that difference when copying one of these commands.
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::trimSelectedCells);
}

bool MainWindow::commandRemoveLeadingZeros(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::removeLeadingZeros);
}

bool MainWindow::commandZeroFillWholeNumbers(const QString &filepath)
{
    // Names a MainWindow prompt method where the two commands above name the TableView method that
    // edits the cells.
    return runPromptCommand(filepath, SlotEdit::Leave, &MainWindow::onZeroFillWholeNumbers);
}

bool MainWindow::commandConvertDateTimeFormat(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, [this](TableView *view) {
        // Set before the prompt opens, so that code run for the prompt finds this command's moment
        // and not one left by an earlier command. The date-time fill below writes the same member.
        promptDateTime = QDateTime::currentDateTime();
        openPromptFor(view, &MainWindow::onConvertDateTimeFormatFrom);
        // True tells that the command was taken up; the prompt is still unanswered and may yet be
        // dismissed.
        return true;
    });
}

bool MainWindow::commandConvertNumberFormat(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Stop, &MainWindow::onConvertNumberFormatTo);
}

// Fills

bool MainWindow::commandFillSelectedCellsWithCurrentDateTimeStampNow(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, [this](TableView *view) {
        // Taken anew at each call, before the prompt opens, as in commandConvertDateTimeFormat.
        promptDateTime = QDateTime::currentDateTime();
        openPromptFor(view, &MainWindow::onPlaceCurrentDateTimeStamp);
        return true;
    });
}

bool MainWindow::commandFillSelectedCellsWithRandomIntegers(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave, &MainWindow::onRandomNumberIntPrompt);
}

bool MainWindow::commandFillSelectedCellsWithRandomDecimalsFloats(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave, &MainWindow::onRandomNumberDecimalPrompt);
}

bool MainWindow::commandFillSelectedCellsWithSeries(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave,
                            &MainWindow::onFillSelectedCellsWithSeriesPrompt);
}

bool MainWindow::commandFillSelectedCellsWithUuidGuid(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Stop,
                            &MainWindow::onFillSelectedCellsWithUuidGuidPrompt);
}

void MainWindow::addOrUpdateIdColumnOrPrompt(TableView *view)
{
    // Compiled once, at the first call, and shared by later ones. It matches the whole name in any
    // case: "ID" and "Id" count, "order_id" and "idx" don't.
    static const QRegularExpression idName(QStringLiteral("^id$"),
                                           QRegularExpression::CaseInsensitiveOption);
    const QStringList names = view->tableModel()->getAllColumnNames();
    const bool hasIdColumn = std::any_of(names.cbegin(), names.cend(), [](const QString &name) {
        return idName.match(name).hasMatch();
    });
    // With such a column present its values are updated without a question; otherwise the prompt
    // for the first id comes up. Several matching columns still lead to a single call, which isn't
    // told which one matched.
    if (hasIdColumn)
        view->updateIdColumn();
    else
        openPromptFor(view, &MainWindow::onFirstIdValuePrompt);
}

bool MainWindow::commandAddOrUpdateIdColumn(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Stop, [this](TableView *view) {
        // The helper gives no result, so the command reports true on both of its ways.
        addOrUpdateIdColumnOrPrompt(view);
        return true;
    });
}

// Clipboard and clearing

bool MainWindow::commandCopyCells(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        // The argument is what separates this command from the one with the header, which passes
        // true. Both report true whatever the copying came to.
        view->copyCells(false);
        return true;
    });
}

bool MainWindow::commandCopyCellsWithHeader(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->copyCells(true);
        return true;
    });
}

bool MainWindow::commandCutCells(const QString &filepath)
{
    // Passed as a method, without a lambda that fixes the result to true as the copy and paste
    // commands have.
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::cutCells);
}

bool MainWindow::commandPasteCells(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        // Pasting with options has its own command below, which goes through a prompt.
        view->pasteCells(false);
        return true;
    });
}

bool MainWindow::commandPasteCellsSpecial(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave, &MainWindow::onPasteCellsSpecialPrompt);
}

bool MainWindow::commandCopyMainCellContentsToAllSelectedCells(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave,
                           &TableView::copyMainCellContentsToAllSelectedCells);
}

// The header rows are offered only when the selection starts below them; a selection that
// covers them copies them as its own rows.
bool MainWindow::copyCellsToHtmlOrPrompt(TableView *view)
{
    const TableModel *model = view->tableModel();
    const int headerRows = model->visibleHeaderRows;
    // With one header row, a selection from row 1 down gets the prompt, while one that starts at
    // row 0 is copied straight away. Without header rows there is nothing to offer, so it is
    // copied straight away too.
    if (headerRows >= 1 && model->findTopRow(model->selection) >= headerRows)
        openPromptFor(view, &MainWindow::onCopyCellsToHtmlHeaderPrompt);
    else
        view->copyCellsToHtml(false);
    // Copied or merely asked, the command counts as done.
    return true;
}

bool MainWindow::commandCopyCellsToHtml(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave,
                           [this](TableView *view) { return copyCellsToHtmlOrPrompt(view); });
}

bool MainWindow::copyCellsToMarkdownOrPrompt(TableView *view)
{
    const TableModel *model = view->tableModel();
    const int headerRows = model->visibleHeaderRows;
    int top = 0;
    int left = 0;
    int bottom = 0;
    int right = 0;
    // The box spans all ranges together, so separate ranges are judged by their common top and
    // bottom row.
    model->findRangesBoundingBox(model->selection, false, false, top, left, bottom, right);
    // The header rows the selection covers from its top row down.
    const qint64 covered = qint64(std::min(headerRows - 1, bottom)) - top + 1;
    // With 3 header rows, a selection of rows 1-5 covers min(2, 5) - 1 + 1 = 2 of them, so the
    // prompt for several headers opens. Rows 2-5 cover one, which is copied without a question.
    // Rows 4-5 give -1: no header row is covered, and as the top lies below them the prompt offers
    // to add them. Without header rows the last branch copies the cells as they are.
    if (covered > 1)
        openPromptFor(view, &MainWindow::onCopyCellsToMarkdownMultipleHeadersPrompt);
    else if (covered == 1)
        view->copyCellsToMarkdown(false, true);
    else if (headerRows >= 1 && top >= headerRows)
        openPromptFor(view, &MainWindow::onCopyCellsToMarkdownHeaderPrompt);
    else
        view->copyCellsToMarkdown(false, false);
    return true;
}

bool MainWindow::commandCopyCellsToMarkdown(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave,
                           [this](TableView *view) { return copyCellsToMarkdownOrPrompt(view); });
}

bool MainWindow::commandClearCellContentsNavigate(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::deleteCells);
}

// Append, prepend, keep, join, split, reshape and parse

bool MainWindow::commandAppendCellContents(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        // The selection is examined when the command runs, and it picks between two prompts: one
        // for a multi-cell selection, one for a single value.
        openPromptFor(view,
                      hasMultiCellSelection(view->tableModel())
                          ? &MainWindow::onAppendCellContentsMultiCellPrompt
                          : &MainWindow::onAppendCellContentsSingleValuePrompt);
        return true;
    });
}

bool MainWindow::commandPrependCellContents(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        // Makes the same choice as commandAppendCellContents; a change to the test belongs in
        // both.
        openPromptFor(view,
                      hasMultiCellSelection(view->tableModel())
                          ? &MainWindow::onPrependCellContentsMultiCellPrompt
                          : &MainWindow::onPrependCellContentsSingleValuePrompt);
        return true;
    });
}

bool MainWindow::commandKeepOnlyLeftPartOfSelectedCells(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave, &MainWindow::onKeepOnlyLeftPartPrompt);
}

bool MainWindow::commandKeepOnlyMiddlePartOfSelectedCells(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave, &MainWindow::onKeepOnlyMiddlePartPrompt);
}

bool MainWindow::commandKeepOnlyRightPartOfSelectedCells(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave, &MainWindow::onKeepOnlyRightPartPrompt);
}

bool MainWindow::joinOrPrompt(TableView *view, int axis, std::optional<bool> restOfRow)
{
    // Checked before anything is changed: with nothing to join, no prompt opens, moveRestOfRow
    // keeps its value and the command reports false.
    if (!JoinSelection::hasCellsToJoin(JoinSelection::selectedRegion(view->tableModel()), axis))
        return false;
    // The two horizontal commands share one prompt and differ just in this flag, so it must be in
    // place before the prompt opens. Vertical joins pass no value and leave the member alone.
    if (restOfRow)
        moveRestOfRow = *restOfRow;
    // The result of opening the prompt is passed on, whereas most commands here report true after
    // opening theirs.
    return openPromptFor(view,
                         axis == 1 ? &MainWindow::onJoinSelectedCellsHorizontallyPrompt
                                   : &MainWindow::onJoinSelectedCellsVerticallyPrompt);
}

bool MainWindow::commandJoinSelectedCellsHorizontally(const QString &filepath)
{
    // Passes false rather than no value: a true left behind by the command below, or by a split,
    // would otherwise carry over into this join.
    return runTableCommand(filepath, SlotEdit::Leave,
                           [this](TableView *view) { return joinOrPrompt(view, 1, false); });
}

bool MainWindow::commandJoinSelectedCellsHorizontallyMoveRestOfRowLeft(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave,
                           [this](TableView *view) { return joinOrPrompt(view, 1, true); });
}

bool MainWindow::commandJoinSelectedCellsVertically(const QString &filepath)
{
    // Axis 2 selects both the vertical check and the vertical prompt.
    return runTableCommand(filepath, SlotEdit::Leave,
                           [this](TableView *view) { return joinOrPrompt(view, 2, std::nullopt); });
}

bool MainWindow::commandSplitSelectedCellsHorizontally(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        // The splits use the same member as the horizontal joins, so both horizontal split
        // commands write it each time instead of relying on a default.
        moveRestOfRow = false;
        openPromptFor(view, &MainWindow::onSplitSelectedCellsHorizontallyPrompt);
        return true;
    });
}

bool MainWindow::commandSplitSelectedCellsHorizontallyMoveRestOfRowRight(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [this](TableView *view) {
        // The sole difference from the command above; the prompt is the same.
        moveRestOfRow = true;
        openPromptFor(view, &MainWindow::onSplitSelectedCellsHorizontallyPrompt);
        return true;
    });
}

bool MainWindow::commandSplitSelectedCellsVertically(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave,
                            &MainWindow::onSplitSelectedCellsVerticallyPrompt);
}

bool MainWindow::commandReshapeSelectedCellsColumnWise(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave,
                            &MainWindow::onReshapeSelectedCellsColumnWisePrompt);
}

bool MainWindow::commandReshapeSelectedCellsRowWise(const QString &filepath)
{
    return runPromptCommand(filepath, SlotEdit::Leave,
                            &MainWindow::onReshapeSelectedCellsRowWisePrompt);
}

bool MainWindow::commandParseSelectedCellContentsAsTable(const QString &filepath)
{
    // Uses SlotEdit::Stop, while the two reshape commands before it use Leave.
    return runPromptCommand(filepath, SlotEdit::Stop,
                            &MainWindow::onParseSelectedCellContentsAsTablePrompt);
}

// Links, mail and web search

bool MainWindow::commandFollowSelectedHyperlinks(const QString &filepath)
{
    // This command and the three after it go straight to a TableView method, with no prompt from
    // the window first.
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::followSelectedHyperlinks);
}

bool MainWindow::commandEmailSelectedEmailAddresses(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::emailSelectedAddresses);
}

bool MainWindow::commandWebSearchForSelectedTerms(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::searchForSelectedTerms);
}

bool MainWindow::commandWebSearchForSelectedPlacesInMap(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, &TableView::searchSelectedPlacesInMap);
}
