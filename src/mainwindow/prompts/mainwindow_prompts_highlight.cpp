/*
 * Shows the user what a typed launcher answer refers to while it is still being typed. The text is
 * parsed, the outcome goes to the feedback line of the presented launcher, and the matching cells,
 * rows or columns of the active table are highlighted and scrolled into view. The cell previews
 * share one helper that returns a table only after a successful parse, so their own code deals
 * just with the highlight. The instruction builders switch their examples on the same
 * letters-or-numbers setting that decides how columns are read.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_references.h"
#include "launcher/launcher.h"
#include "launcher/launcherinput.h"
#include "launcher/userlinerange.h"
#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <climits>

namespace {

// A null view gives a null model, so callers can cover both with one test on the result.
TableModel *modelOf(const TableView *view)
{
    return view ? view->tableModel() : nullptr;
}

} // namespace

bool MainWindow::columnsAsLetters() const
{
    return settings.boolValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING);
}

// Does nothing when no launcher is presented, so the preview methods can report without checking
// for one.
void MainWindow::setPresentedFeedback(const QString &text)
{
    if (Launcher *launcher = presentedLauncherObject())
        launcher->setFeedbackText(text);
}

// The tests run in a fixed order: success, blank text, a failure without a message, a failure with
// one. Blank comes before the error, so an empty editor shows no complaint even when the parser
// supplied one.
void MainWindow::showParseFeedback(const QString &text, bool ok, const QString &description,
                                   const QString &error)
{
    if (ok)
        setPresentedFeedback(description);
    else if (text.trimmed().isEmpty())
        setPresentedFeedback(QString());
    else if (error.isEmpty())
        // The readers leave no message for a hyphen where one place is asked for.
        setPresentedFeedback(tr("(Could not read \"%1\")").arg(text.trimmed()));
    else
        setPresentedFeedback(QStringLiteral("(%1)").arg(error));
}

// The r and c forms are listed only for numbered columns, because with letters c8 would name the
// cell in column C, row 8.
QString MainWindow::getCellInputInstructions()
{
    QString text = tr("Examples:");
    if (columnsAsLetters()) {
        text += tr("<br>• <b>25</b> -> Row 25, Current Column");
        text += tr("<br>• <b>A8</b> or <b>8A</b> -> Row 8, Column A");
    } else {
        text += tr("<br>• <b>25</b> or <b>r25</b> or <b>row25</b> -> Row 25, Current Column");
        text += tr("<br>• <b>c8</b> or <b>col8</b> -> Column 8, Current Row");
        text += tr("<br>• <b>r25c8</b>, <b>25 8</b>, or <b>c8 25</b> -> Row 25, Column 8");
    }
    text += tr("<br>• <b>&quot;last_name&quot;5</b>, <b>'last_name'5</b>, or "
               "<b>5&quot;last_name&quot;</b> -> Row 5, column named last_name");
    return text;
}

QString MainWindow::getSelectRangeInputInstructions()
{
    const bool letters = columnsAsLetters();
    QString text = tr("Examples:");
    // Letters directly followed by digits name a cell, so with letters r7 is the cell R7 and
    // the row takes its word.
    text += letters ? tr("<br>• <b>7</b> or <b>row 7</b> -> Row 7")
                    : tr("<br>• <b>7</b> or <b>r7</b> -> Row 7");
    // These two bullets read the same in both notations but sit in the middle of each list, so
    // they are built once and added where each branch needs them.
    const QString quotedCell = tr("<br>• <b>&quot;last_name&quot;5</b> or <b>'last_name'5</b> "
                                  "-> Row 5, column named last_name");
    const QString rows = tr("<br>• <b>7 25</b> or <b>7-25</b> -> Rows 7-25");
    if (letters) {
        text += tr("<br>• <b>A</b> -> Column A");
        text += tr("<br>• <b>A7</b> or <b>7A</b> -> Cell A7");
        text += quotedCell;
        text += rows;
        text += tr("<br>• <b>A-C</b> -> Columns A-C");
        text += tr("<br>• <b>A7-C9</b> -> Rows 7-9, Columns A-C");
        text += tr("<br>• <b>3-7 B-E</b> -> Rows 3-7, Columns B-E");
        text += tr("<br>• <b>A7, 12, C-E</b> -> Multiple ranges");
        text += tr("<br>• <b>m-inf</b>, <b>5-inf</b>, or <b>A-cinf</b> -> Ranges to infinity");
    } else {
        text += tr("<br>• <b>c3</b> -> Column 3");
        text += tr("<br>• <b>r7c3</b> -> Row 7, Column 3");
        text += quotedCell;
        text += rows;
        text += tr("<br>• <b>c3-c5</b> -> Columns 3-5");
        text += tr("<br>• <b>r7c3-r9c5</b> -> Rows 7-9, Columns 3-5");
        text += tr("<br>• <b>3-7 c2-5</b> -> Same as r3c2-r7c5");
        text += tr("<br>• <b>r7c3, 12, c5-c7</b> -> Multiple ranges");
        text += tr("<br>• <b>m-inf</b>, <b>5-inf</b>, or <b>c3-cinf</b> -> Ranges to infinity");
    }
    text += tr("<br>• <b>m</b> -> Current main cell");
    text += tr("<br>• <b>inf</b> -> Extends rows and columns to the end");
    text += tr("<br>• <b>rinf</b> -> Extends rows to the end");
    text += tr("<br>• <b>cinf</b> -> Extends columns to the end");
    if (letters) {
        text += tr("<br>• Locations are case insensitive. Use double or single quotes for column "
                   "names. The words m, inf, rinf, and cinf are reserved in any case.");
    } else {
        text += tr("<br>• Separate multiple ranges with commas. Commas inside double- or "
                   "single-quoted column names are allowed.");
    }
    return text;
}

QString MainWindow::getSingleColumnInputInstructions(bool allow_multiple)
{
    const bool letters = columnsAsLetters();
    QString text = tr("Examples:");
    text += letters ? tr("<br>• <b>A</b> or <b>a</b> -> Column A")
                    : tr("<br>• <b>8</b>, <b>c8</b>, or <b>col8</b> -> Column 8");
    text += tr("<br>• <b>&quot;last_name&quot;</b> or <b>'last_name'</b> -> Column named "
               "last_name");
    if (allow_multiple) {
        text += letters ? tr("<br>• <b>A-C</b> or <b>'last_name'-G</b> -> Column ranges")
                        : tr("<br>• <b>3-7</b>, <b>c3-c7</b>, or <b>'last_name'-7</b> -> Column "
                             "ranges");
        text += tr("<br>• <b>&quot;first_name&quot;, 'last_name'</b> -> Multiple columns by "
                   "name");
    }
    return text;
}

// Takes only what stands before the first colon and space, so "12: price" is read as 12. In the
// numbered notation INT_MIN reports text that is not a number, and callers must test for it before
// doing arithmetic.
int MainWindow::getColUserFromGoToColResponseStr(QString response)
{
    const QString label = response.trimmed().section(QStringLiteral(": "), 0, 0);
    if (columnsAsLetters()) {
        return Utilities::columnLettersToNumber(label);
    }
    const TableModel *model = modelOf(activeTable());
    const NumberFormatType format = model ? model->numberFormat : DOT_DECIMAL;
    QString digits = label;
    // The grouping character depends on the number format of the table: 1,234 with DOT_DECIMAL and
    // 1.234 otherwise both become 1234. Without a table DOT_DECIMAL is assumed.
    digits.remove(format == DOT_DECIMAL ? u',' : u'.');
    bool ok = false;
    const int user = digits.toInt(&ok, 10);
    return ok ? user : INT_MIN;
}

// Returns the active table only when the text names a cell; row and col may be used only then. On
// null the feedback is already shown and old highlights are cleared, so the caller has nothing to
// undo.
TableView *MainWindow::typedCellWithFeedback(const QString &text, int &row, int &col)
{
    TableView *view = activeTable();
    QString feedback;
    QString error;
    const bool ok = parseLauncherSingleCellInput(text, view, row, col, feedback, error);
    showParseFeedback(text, ok, feedback, error);
    if (ok)
        return view;
    if (view)
        view->clearHighlights();
    return nullptr;
}

// Previews the selection as if its main cell stood on the typed cell. With the main cell at row 2,
// column 1 and the typed cell at row 5, column 3, the ranges shift by 3 rows and 2 columns.
bool MainWindow::highlightRangeFromUserResponse(QString text)
{
    int row = -1;
    int col = -1;
    TableView *view = typedCellWithFeedback(text, row, col);
    if (!view)
        return true;
    TableModel *model = view->tableModel();
    view->scrollToCell(row, col, true, false, Axis::Both);
    // This is a copy, so the shift below leaves the selection of the model as it is.
    std::vector<Range> landing = model->selection;
    // The selection moves with its main cell, so the highlight shows where it lands.
    translateRanges(landing, row - model->mainCell.startRow, col - model->mainCell.startCol,
                    false);
    view->setHighlightRanges(RangeVector(std::move(landing)));
    return true;
}

bool MainWindow::highlightFromMainCellToUserResponse(QString text)
{
    int row = -1;
    int col = -1;
    TableView *view = typedCellWithFeedback(text, row, col);
    if (!view)
        return true;
    const Range &main = view->tableModel()->mainCell;
    // The corners are put in order, so the typed cell may lie above or left of the main cell: main
    // cell row 6, column 4 and typed row 2, column 7 give rows 2 to 6, columns 4 to 7.
    view->setHighlightRange(Range(std::min(row, main.startRow), std::min(col, main.startCol),
                                  std::max(row, main.startRow), std::max(col, main.startCol), 1));
    return true;
}

bool MainWindow::highlightSelectRangeFromUserResponse(QString text)
{
    TableView *view = activeTable();
    TableModel *model = modelOf(view);
    if (!model)
        return true;
    if (text.trimmed().isEmpty()) {
        setPresentedFeedback(tr("(No range selected)"));
        view->clearHighlights();
        return true;
    }
    // The main cell is handed over because the list may refer to it as m.
    const LauncherRangeParseResult result
        = parseLauncherRangeListInput(text, columnsAsLetters(), model, model->mainCell);
    if (!result.ok) {
        setPresentedFeedback(QStringLiteral("(%1)").arg(result.errorText));
        view->clearHighlights();
        return true;
    }
    setPresentedFeedback(result.feedbackText);
    view->setHighlightRanges(result.ranges);
    // The result may hold several ranges, but only its main cell decides where the view scrolls.
    view->scrollToCell(result.mainCell.startRow, result.mainCell.startCol, true, false, Axis::Both);
    return true;
}

bool MainWindow::highlightColFromUserResponse(QString response)
{
    TableView *view = activeTable();
    TableModel *model = modelOf(view);
    if (!model)
        return true;
    if (response.isEmpty())
        view->clearHighlights();
    const int user = getColUserFromGoToColResponseStr(response);
    // A column read from letters is used as the raw index as it stands, while a typed number still
    // carries the offset: with an offset of 1, column 8 is raw column 7.
    const int offset = columnsAsLetters() ? 0 : model->colNumberOffset;
    // INT_MIN is kept out of the subtraction, which could overflow; such text scrolls to raw
    // column 0.
    const int raw = user == INT_MIN ? 0 : user - offset;
    view->setHighlightRange(wholeUserLine(model, user, RangeType::Column));
    view->scrollToCell(-1, model->tableData.getVisibleColIndex(raw, false), true, false,
                       Axis::Column);
    return true;
}

bool MainWindow::highlightColLineFromUserResponse(QString text)
{
    TableView *view = activeTable();
    int colUser = INT_MIN;
    int colVisible = -1;
    QString feedback;
    QString error;
    // The parser gives the column twice: the visible index is for scrolling, the user number for
    // the marker. The two can differ, so they must not be swapped.
    const bool ok
        = parseLauncherSingleColumnInput(text, view, colUser, colVisible, feedback, error);
    showParseFeedback(text, ok, feedback, error);
    if (!view)
        return true;
    if (!ok) {
        view->clearHighlightedColumns();
        return true;
    }
    view->scrollToCell(-1, colVisible, true, false, Axis::Column);
    view->setHighlightedColumn(colUser);
    return true;
}

bool MainWindow::highlightRowLineFromUserResponse(QString text)
{
    TableView *view = activeTable();
    TableModel *model = modelOf(view);
    if (!model)
        return true;
    bool ok = false;
    const int user = text.toInt(&ok, 10);
    // Text that is no whole number removes the marker but leaves the feedback line as it was.
    if (!ok || user == INT_MIN) {
        view->clearHighlightedRows();
        return true;
    }
    setPresentedFeedback(Utilities::rowNumberToText(user, model->numberFormat));
    // The subtraction runs in 64 bits so that a row number at the edge of int cannot overflow it.
    // With an offset of 1, row 25 is raw row 24.
    const int visible
        = model->tableData.getVisibleRowIndex(int(qint64(user) - model->rowNumberOffset), false);
    view->scrollToCell(visible, -1, true, false, Axis::Row);
    view->setHighlightedRow(user);
    return true;
}

void MainWindow::highlightRangeFromFilterString(QString response)
{
    TableView *view = activeTable();
    TableModel *model = modelOf(view);
    if (!model)
        return;
    int number = 0;
    // An answer that reads as an SQL filter points to no cells, so an earlier highlight is
    // dropped.
    if (parseSqlFilterResponse(response, &number)) {
        view->clearHighlights();
        return;
    }
    // Only the part before the first bar names cells. It is in user numbering and has to be
    // converted to a raw range before it can be highlighted.
    const Range user = stringToCellData(response.section(u'|', 0, 0));
    const Range raw = model->getRawRangeFromUser(user);
    if (raw.type == RangeType::None)
        view->clearHighlights();
    else
        view->setHighlightRange(raw);
}
