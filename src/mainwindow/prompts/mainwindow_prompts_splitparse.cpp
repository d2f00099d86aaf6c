/*
 * Walks the user through splitting, reshaping, parsing and pasting table cells by asking one
 * question at a time in a launcher prompt and then calling the table view. A prompt method shows
 * the question and names the handler for its answer, and that handler either opens the next
 * question or runs the operation. Split and reshape keep their logic in methods that take an axis,
 * with thin per-direction wrappers around them. Answers needed several steps later wait in
 * members: the parse format and delimiter, and the cell count taken when a reshape prompt opens.
 * Steps that lead to another question leave a breadcrumb that can reopen the earlier one, and the
 * closing steps of the longer chains clear that trail.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_fills.h"
#include "core/utilities_references.h"
#include "launcher/launcher.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

// The splits are named by the axis they spread the pieces along: a horizontal split writes
// them into columns (Axis::Column), a vertical one into rows (Axis::Row).

namespace {

// A parse or paste delimiter: unescaped, and a line break or nothing means a tab, since a line
// break cannot part the cells of one row.
QString tableDelimiter(const QString &typed)
{
    QString delimiter;
    // Unescaping comes first so that the tests below see the real characters: a typed \n is caught
    // as a line break just like an actual one.
    Utilities::unescapeDelimiterText(typed, delimiter);
    // Only a delimiter that is exactly one line break is replaced. A longer one that merely
    // contains a line break is returned unchanged.
    if (delimiter.isEmpty() || delimiter == QLatin1String("\n")
        || delimiter == QLatin1String("\r\n") || delimiter == QLatin1String("\r"))
        return QStringLiteral("\t");
    return delimiter;
}

// Shared by the parse and paste delimiter prompts. The promise that Enter means tab is kept by
// tableDelimiter, so the two have to change together.
QString tableDelimiterGuide()
{
    return MainWindow::tr("• For example: <b>,</b>, <b>;</b>, or <b>|</b>")
        + MainWindow::tr("<br>• Press enter or <b>\\t</b> for tab.");
}

} // namespace

// Rounds up, so a partly filled last row or column still counts. With 10 cells and 4 rows given,
// (10 + 4 - 1) / 4 is 3 columns, the last holding 2 cells.
int MainWindow::reshapeDerivedCount(int cells, int given)
{
    // Also keeps a zero from reaching the division. Callers can read 0 as no shape, since positive
    // input gives at least 1.
    if (cells <= 0 || given <= 0)
        return 0;
    // The sum is widened before the addition because a huge typed number plus the cell count could
    // overflow an int. The quotient is never larger than the cell count, so narrowing it back
    // loses nothing.
    return int((qint64(cells) + given - 1) / given);
}

void MainWindow::splitSelectedCellsPrompt(Axis axis)
{
    // Handlers receive only the response text, so the axis travels in the choice of handler rather
    // than as an argument.
    presentFormatPrompt(
        tr("Select a Split Option:"), QString(),
        labelOptions({ QT_TR_NOOP("Split by Delimiter"), QT_TR_NOOP("Split by Index") }),
        axis == Axis::Column ? &MainWindow::onSplitSelectedCellsHorizontallyPromptReceived
                             : &MainWindow::onSplitSelectedCellsVerticallyPromptReceived);
}

bool MainWindow::splitSelectedCellsPromptReceived(Axis axis, const QString &response)
{
    // Answers are compared with the untranslated labels, so these literals must match the ones
    // offered in splitSelectedCellsPrompt character for character.
    const bool byDelimiter = response == QLatin1String("Split by Delimiter");
    if (!byDelimiter && response != QLatin1String("Split by Index")) {
        clearActivePaneBreadcrumbs();
        return false;
    }
    // The response is the untranslated key, so it is translated here for display. The axis is
    // captured by value because the callback may run long after this call has returned.
    leaveFormatBreadcrumb(tr("Select a Split Option:"), tr(response.toUtf8().constData()),
                          [this, axis] { splitSelectedCellsPrompt(axis); });
    if (byDelimiter)
        splitSelectedCellsDelimiterPrompt(axis);
    else
        splitSelectedCellsIndexPrompt(axis);
    return true;
}

void MainWindow::splitSelectedCellsDelimiterPrompt(Axis axis)
{
    presentFormatPrompt(
        tr("Type in a Delimiter:"),
        tr("<br>• May be multiple characters.")
            + tr("<br>• Press enter for no delimiter. It will separate each "
                 "character.")
            + tr("<br>• Type <b>\\n</b> for newline.") + tr("<br>• Type <b>\\t</b> for tab."),
        {},
        axis == Axis::Column ? &MainWindow::onSplitSelectedCellsHorizontallyDelimiterPromptReceived
                             : &MainWindow::onSplitSelectedCellsVerticallyDelimiterPromptReceived);
}

bool MainWindow::splitSelectedCellsDelimiterPromptReceived(Axis axis, const QString &response)
{
    clearActivePaneBreadcrumbs();
    QString delimiter;
    // An empty delimiter is passed on as it is, unlike in tableDelimiter, because here it asks for
    // a split between all characters.
    Utilities::unescapeDelimiterText(response, delimiter);
    TableView *view = active;
    if (!view)
        return false;
    // moveRestOfRow matters only when the pieces spread into columns; a split into rows ignores
    // it.
    if (axis == Axis::Row)
        view->splitSelectedCellsVerticallyByDelimiter(delimiter);
    else if (moveRestOfRow)
        view->splitSelectedCellsHorizontallyByDelimiterMoveRestOfRowRight(delimiter);
    else
        view->splitSelectedCellsHorizontallyByDelimiter(delimiter);
    return true;
}

void MainWindow::splitSelectedCellsIndexPrompt(Axis axis)
{
    const QString first = axis == Axis::Column ? tr("• Separate numbers with spaces.")
                                               : tr("Separate numbers with spaces.");
    // In the guide's example the text has 11 characters, so -3 means position 11 - 3 = 8. The cuts
    // fall before positions 2, 4 and 8, which gives four pieces from three indexes.
    presentFormatPrompt(
        tr("Type in Indexes:"),
        first
            + tr("<br>• Positive numbers are indexes from the left (first character's index is "
                 "0).")
            + tr("<br>• Negative numbers are indexes from the right (last character's index is "
                 "-1).")
            + tr("<br>Example: Input <b>2 4 -3</b> -> <b>Lorem Ipsum</b> becomes <b>Lo</b> | "
                 "<b>re</b> | <b>m Ip</b> | <b>sum</b>."),
        {},
        axis == Axis::Column ? &MainWindow::onSplitSelectedCellsHorizontallyIndexPromptReceived
                             : &MainWindow::onSplitSelectedCellsVerticallyIndexPromptReceived);
}

bool MainWindow::splitSelectedCellsIndexPromptReceived(Axis axis, const QString &response)
{
    clearActivePaneBreadcrumbs();
    std::vector<int> indexes;
    Utilities::parseIntList(response, indexes);
    // When no index could be read, the user gets the message along with a way to reopen the same
    // question for the same axis, and the table is left untouched.
    if (indexes.empty()) {
        rejectLauncherAnswer(tr("Must input a valid index (or indexes)."),
                             [this, axis] { splitSelectedCellsIndexPrompt(axis); });
        return false;
    }
    TableView *view = active;
    if (!view)
        return false;
    // Just one branch runs, so the list is moved from once and must not be read after this point.
    if (axis == Axis::Row)
        view->splitSelectedCellsVerticallyByIndexes(std::move(indexes));
    else if (moveRestOfRow)
        view->splitSelectedCellsHorizontallyByIndexesMoveRestOfRowRight(std::move(indexes));
    else
        view->splitSelectedCellsHorizontallyByIndexes(std::move(indexes));
    return true;
}

void MainWindow::onSplitSelectedCellsHorizontallyPrompt()
{
    splitSelectedCellsPrompt(Axis::Column);
}

bool MainWindow::onSplitSelectedCellsHorizontallyPromptReceived(const QString &response)
{
    return splitSelectedCellsPromptReceived(Axis::Column, response);
}

// Opens the delimiter question directly, without the choice between delimiter and index before it.
bool MainWindow::onSplitSelectedCellsHorizontallyDelimiterPrompt()
{
    splitSelectedCellsDelimiterPrompt(Axis::Column);
    return true;
}

bool MainWindow::onSplitSelectedCellsHorizontallyDelimiterPromptReceived(const QString &response)
{
    return splitSelectedCellsDelimiterPromptReceived(Axis::Column, response);
}

bool MainWindow::onSplitSelectedCellsHorizontallyIndexPrompt()
{
    splitSelectedCellsIndexPrompt(Axis::Column);
    return true;
}

bool MainWindow::onSplitSelectedCellsHorizontallyIndexPromptReceived(const QString &response)
{
    return splitSelectedCellsIndexPromptReceived(Axis::Column, response);
}

void MainWindow::onSplitSelectedCellsVerticallyPrompt()
{
    splitSelectedCellsPrompt(Axis::Row);
}

// The wrappers for the vertical direction mirror the horizontal ones and differ only in passing
// Axis::Row, so shared behaviour belongs in the methods that take an axis.
bool MainWindow::onSplitSelectedCellsVerticallyPromptReceived(const QString &response)
{
    return splitSelectedCellsPromptReceived(Axis::Row, response);
}

bool MainWindow::onSplitSelectedCellsVerticallyDelimiterPrompt()
{
    splitSelectedCellsDelimiterPrompt(Axis::Row);
    return true;
}

bool MainWindow::onSplitSelectedCellsVerticallyDelimiterPromptReceived(const QString &response)
{
    return splitSelectedCellsDelimiterPromptReceived(Axis::Row, response);
}

bool MainWindow::onSplitSelectedCellsVerticallyIndexPrompt()
{
    splitSelectedCellsIndexPrompt(Axis::Row);
    return true;
}

bool MainWindow::onSplitSelectedCellsVerticallyIndexPromptReceived(const QString &response)
{
    return splitSelectedCellsIndexPromptReceived(Axis::Row, response);
}

// Column-wise is Axis::Column: the cells are read down the columns and a bare number is rows.
void MainWindow::reshapeSelectedCellsPrompt(Axis axis)
{
    const TableView *view = activePane ? activePane->currentTableView() : nullptr;
    const TableModel *model = view ? view->tableModel() : nullptr;
    // The count is taken once, when the prompt opens, so the live feedback and the final answer
    // work from the same number. Without a table it is 0, which makes reshapeShape refuse whatever
    // is typed.
    promptCellCount = model ? model->numSelectedCells() : 0;
    if (axis == Axis::Column)
        presentFormatPrompt(tr("Number of Rows (or Columns - See Examples Below):"),
                            tr("Examples:") + tr("<br>• <b>25</b> -> 25 rows")
                                + tr("<br>• <b>c8</b> or <b>8 cols</b> -> 8 columns"),
                            {}, &MainWindow::onReshapeSelectedCellsColumnWisePromptReceived,
                            &MainWindow::onReshapeSelectedCellsColumnWisePromptEdited);
    else
        presentFormatPrompt(tr("Number of Columns (or Rows - See Examples Below):"),
                            tr("Examples:") + tr("<br>• <b>25</b> -> 25 columns")
                                + tr("<br>• <b>r8</b> or <b>8 rows</b> -> 8 rows"),
                            {}, &MainWindow::onReshapeSelectedCellsRowWisePromptReceived,
                            &MainWindow::onReshapeSelectedCellsRowWisePromptEdited);
    // Fills in the feedback before the first keystroke. It has to follow presentFormatPrompt,
    // since the feedback belongs to the prompt being presented.
    reshapeSelectedCellsPromptEdited(axis, QString());
}

// Turns the typed text into a full shape: the parser supplies one dimension and the other is
// derived from promptCellCount. On false the output values are not a usable shape and callers must
// ignore them.
bool MainWindow::reshapeShape(Axis axis, const QString &text, int &rows, int &columns,
                              bool &rowsGiven) const
{
    // -1 marks a dimension as not given, so the checks below can tell what the parser filled in.
    rows = -1;
    columns = -1;
    if (axis == Axis::Column)
        Utilities::parseColumnWiseShape(rows, columns, text);
    else
        Utilities::parseRowWiseShape(rows, columns, text);
    rowsGiven = rows > 0;
    if (promptCellCount <= 0 || (!rowsGiven && columns <= 0))
        return false;
    // Given rows take precedence, and any column count is then overwritten. With 24 cells, c8
    // leaves rows unset, so rows become (24 + 8 - 1) / 8 = 3.
    if (rowsGiven)
        columns = reshapeDerivedCount(promptCellCount, rows);
    else
        rows = reshapeDerivedCount(promptCellCount, columns);
    return true;
}

bool MainWindow::reshapeSelectedCellsPromptEdited(Axis axis, const QString &text)
{
    int rows = 0;
    int columns = 0;
    bool rowsGiven = false;
    if (!reshapeShape(axis, text, rows, columns, rowsGiven)) {
        setPresentedFeedback(tr("(No shape defined)"));
        return false;
    }
    // Both counts are at least 1 here because reshapeShape succeeded, so below 2 means exactly
    // one.
    const QString rowUnit = rows < 2 ? tr("row") : tr("rows");
    const QString columnUnit = columns < 2 ? tr("column") : tr("columns");
    // The dimension the user typed comes first and the derived one second. For a column-wise
    // reshape of 100 cells, 25 reads as 25 rows, 4 columns; for 24 cells, c8 reads as 8 columns, 3
    // rows.
    const QString feedback = rowsGiven
        ? tr("%1 %2, %3 %4")
              .arg(QString::number(rows), rowUnit, QString::number(columns), columnUnit)
        : tr("%1 %2, %3 %4")
              .arg(QString::number(columns), columnUnit, QString::number(rows), rowUnit);
    setPresentedFeedback(feedback);
    return true;
}

bool MainWindow::reshapeSelectedCellsPromptReceived(Axis axis, const QString &response)
{
    clearActivePaneBreadcrumbs();
    int rows = 0;
    int columns = 0;
    bool rowsGiven = false;
    TableView *view = activePane ? activePane->currentTableView() : nullptr;
    // The shape is worked out again from the final text instead of being kept from the feedback,
    // so the answer does not depend on an edit event having come first.
    if (!view || !reshapeShape(axis, response, rows, columns, rowsGiven))
        return false;
    // The view gets one dimension only, the one its reading direction fills along: rows when going
    // down the columns, columns when going along the rows. It may be the derived one, as with c8
    // on 24 cells, which passes 3 rows.
    if (axis == Axis::Column)
        view->reshapeSelectedCellsColumnWise(rows);
    else
        view->reshapeSelectedCellsRowWise(columns);
    return true;
}

void MainWindow::onReshapeSelectedCellsColumnWisePrompt()
{
    reshapeSelectedCellsPrompt(Axis::Column);
}

// Handles edits to the text, while its Received counterpart handles the submitted answer; both end
// up in reshapeSelectedCellsPromptEdited or its Received twin with the same axis.
bool MainWindow::onReshapeSelectedCellsColumnWisePromptEdited(const QString &text)
{
    return reshapeSelectedCellsPromptEdited(Axis::Column, text);
}

bool MainWindow::onReshapeSelectedCellsColumnWisePromptReceived(const QString &response)
{
    return reshapeSelectedCellsPromptReceived(Axis::Column, response);
}

void MainWindow::onReshapeSelectedCellsRowWisePrompt()
{
    reshapeSelectedCellsPrompt(Axis::Row);
}

bool MainWindow::onReshapeSelectedCellsRowWisePromptEdited(const QString &text)
{
    return reshapeSelectedCellsPromptEdited(Axis::Row, text);
}

bool MainWindow::onReshapeSelectedCellsRowWisePromptReceived(const QString &response)
{
    return reshapeSelectedCellsPromptReceived(Axis::Row, response);
}

void MainWindow::onParseSelectedCellContentsAsTablePrompt()
{
    presentFormatPrompt(tr("Select Parse Format:"), QString(),
                        labelOptions({ QT_TR_NOOP("Auto-Detect Format"), QT_TR_NOOP("Delimiter"),
                                       QT_TR_NOOP("Markdown"), QT_TR_NOOP("HTML") }),
                        &MainWindow::onParseSelectedCellContentsAsTablePromptReceived);
}

bool MainWindow::onParseSelectedCellContentsAsTablePromptReceived(const QString &response)
{
    leaveFormatBreadcrumb(tr("Select Parse Format:"), response,
                          [this] { onParseSelectedCellContentsAsTablePrompt(); });
    // Kept in a member because one or two more questions follow before
    // onParseSelectedCellContentsAsTableInsertPromptReceived uses it.
    parseTableFormat = response;
    // Only the delimiter format needs a further detail; the other formats go straight to the
    // insert question.
    if (response == QLatin1String("Delimiter"))
        return onParseSelectedCellContentsAsTableDelimiterPrompt();
    return onParseSelectedCellContentsAsTableInsertPrompt();
}

bool MainWindow::onParseSelectedCellContentsAsTableDelimiterPrompt()
{
    presentFormatPrompt(tr("Type in a Delimiter:"), tableDelimiterGuide(), {},
                        &MainWindow::onParseSelectedCellContentsAsTableDelimiterPromptReceived);
    return true;
}

bool MainWindow::onParseSelectedCellContentsAsTableDelimiterPromptReceived(const QString &response)
{
    // An empty answer would leave nothing to read in the breadcrumb, so it is shown as the tab it
    // stands for.
    leaveFormatBreadcrumb(tr("Type in a Delimiter:"), response.isEmpty() ? tr("(tab)") : response,
                          [this] { onParseSelectedCellContentsAsTableDelimiterPrompt(); });
    // Stored already converted, so the last step can hand it to the view without knowing about the
    // tab fallback.
    parseTableDelimiter = tableDelimiter(response);
    return onParseSelectedCellContentsAsTableInsertPrompt();
}

bool MainWindow::onParseSelectedCellContentsAsTableInsertPrompt()
{
    presentFormatPrompt(
        tr("Insert or Overwrite?"), QString(),
        labelOptions({ QT_TR_NOOP("Insert New Columns"), QT_TR_NOOP("Overwrite Existing Data") }),
        &MainWindow::onParseSelectedCellContentsAsTableInsertPromptReceived);
    return true;
}

bool MainWindow::onParseSelectedCellContentsAsTableInsertPromptReceived(const QString &response)
{
    clearActivePaneBreadcrumbs();
    // Anything other than the insert label counts as overwriting, so a renamed label must be
    // changed here as well as in the prompt.
    if (TableView *view = active)
        view->parseSelectedCellContentsAsTable(parseTableFormat, parseTableDelimiter,
                                               response == QLatin1String("Insert New Columns"));
    return true;
}

void MainWindow::onPasteCellsSpecialPrompt()
{
    presentFormatPrompt(
        tr("Select Paste Format:"), QString(),
        labelOptions({ QT_TR_NOOP("Auto-Detect Format"), QT_TR_NOOP("Table (Skip Blank Cells)"),
                       QT_TR_NOOP("Delimiter"), QT_TR_NOOP("Markdown"), QT_TR_NOOP("HTML"),
                       QT_TR_NOOP("Straight Text (single column)") }),
        &MainWindow::onPasteCellsSpecialPromptReceived);
}

bool MainWindow::onPasteCellsSpecialPromptReceived(const QString &response)
{
    TableView *view = active;
    if (!view)
        return false;
    // The two table formats share one call, and the flag says whether blank cells are skipped.
    if (response == QLatin1String("Auto-Detect Format"))
        view->pasteCells(false);
    else if (response == QLatin1String("Table (Skip Blank Cells)"))
        view->pasteCells(true);
    else if (response == QLatin1String("Markdown") || response == QLatin1String("HTML"))
        view->pasteCellsSpecial(response, QString());
    else if (response == QLatin1String("Straight Text (single column)"))
        view->pasteCellsSpecial(QStringLiteral("Straight Text"), QString());
    else if (response == QLatin1String("Delimiter")) {
        // Delimiter is the only choice with a follow-up question, so it alone leaves a breadcrumb;
        // the others paste at once.
        leaveFormatBreadcrumb(tr("Select Paste Format:"), response,
                              [this] { onPasteCellsSpecialPrompt(); });
        return onPasteCellsSpecialDelimiterPrompt();
    } else
        return false;
    return true;
}

bool MainWindow::onPasteCellsSpecialDelimiterPrompt()
{
    presentFormatPrompt(tr("Type in a Delimiter:"), tableDelimiterGuide(), {},
                        &MainWindow::onPasteCellsSpecialDelimiterPromptReceived);
    return true;
}

bool MainWindow::onPasteCellsSpecialDelimiterPromptReceived(const QString &response)
{
    clearActivePaneBreadcrumbs();
    // The format name can be fixed here because only the Delimiter choice leads to this question,
    // so unlike the parse chain nothing has to be remembered between the steps.
    if (TableView *view = active)
        view->pasteCellsSpecial(QStringLiteral("Delimiter"), tableDelimiter(response));
    return true;
}
