/*
 * Checks what the location prompts tell and show the user: the help text, the feedback line under
 * the entry, and the cells or lines highlighted in the table as text is typed. Most tests open one
 * grid with a launcher already presented, plant an old highlight, pass text to one of the window's
 * highlight methods and compare what is left. The planted highlight makes an empty expectation
 * meaningful, since it must have been cleared. Typed locations count from 1 or A, while the
 * highlights are in indexes from 0.
 */
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "support/rangetext.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QtTest>

#include <climits>

namespace {

// Ten data rows under one header row, five columns.
QByteArray gridBytes()
{
    // The third header holds a comma inside quotes, so it is one field and the grid has five
    // columns, not six.
    QByteArray csv = "Name,Code,\"a, b\",Note,Last\n";
    for (int row = 1; row <= 10; ++row)
        csv += QByteArray::number(row) + ",c,d,e,f\n";
    return csv;
}

} // namespace

// Each test slot is run once per row of its _data partner. The static helpers below are private
// but not slots, so QtTest does not run them as tests.
class TestPromptsHighlight : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void instructions_data();
    void instructions();
    void oneCellHighlightShowsWhereTheSelectionLands_data();
    void oneCellHighlightShowsWhereTheSelectionLands();
    void rangeListHighlight_data();
    void rangeListHighlight();
    void lineHighlights_data();
    void lineHighlights();
    void goToColumnResponses_data();
    void goToColumnResponses();
    void filterStringHighlight_data();
    void filterStringHighlight();

private:
    // The grid opened in the shown window's active pane, with a launcher presented over it.
    static TableView *openGrid(MainWindow &window, const QTemporaryDir &dir, bool letters);
    // Returns a marker text when no launcher is presented, so a test fails with a readable
    // comparison instead of reading through a null pointer.
    static QString feedback(MainWindow &window)
    {
        Launcher *launcher = window.presentedLauncherObject();
        return launcher ? launcher->feedbackLabel()->text() : QStringLiteral("(no launcher)");
    }
};

// Gives the view, or null when the file cannot be written, opened, found or loaded in time; the
// tests stop at their check on openWith in that case. The launcher is presented last, once the
// table is ready.
TableView *TestPromptsHighlight::openGrid(MainWindow &window, const QTemporaryDir &dir,
                                          bool letters)
{
    const QString path = QDir(dir.path()).filePath(QStringLiteral("grid.csv"));
    QFile file(path);
    const QByteArray bytes = gridBytes();
    // A short write counts as a failure too, so no test runs on a truncated grid.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return nullptr;
    // Closing flushes the buffered bytes, which must be on disk before the window opens the same
    // path.
    file.close();
    if (!window.openFiles({ path }))
        return nullptr;
    TableView *view = window.findTableViewByFilePath(path);
    // Loading can go on after openFiles returns. The wait keeps the event loop running until the
    // view is idle or the time limit passes, and the model is touched only after that.
    if (!view || !QTest::qWaitFor([view] { return !view->isBusy(); }))
        return nullptr;
    // The setting and the column offset must agree. With letters the offset is 0, so index 2 is C;
    // with numbers it is 1, so index 2 is column 3. Rows start at 1 in both.
    window.setSetting(REPRESENT_COLUMNS_AS_LETTERS_SETTING, letters);
    TableModel *model = view->tableModel();
    model->rowNumberOffset = 1;
    model->colNumberOffset = letters ? 0 : 1;
    auto *launcher = new Launcher(window.windowSettings().clone());
    launcher->setPromptText(QStringLiteral("Where:"));
    launcher->setUseEntryFeedback();
    window.presentLauncher(launcher);
    return view;
}

// The texts are compared in full, markup included, so any change of wording in the window must be
// repeated here. Parts shared by several rows are built once and joined in the order the window
// gives them.
void TestPromptsHighlight::instructions_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("which");
    QTest::addColumn<QString>("text");

    // Ends both cell texts, since quoted column names work whether columns are shown as letters or
    // numbers. The quotes are written as entities because the text is rich text.
    const QString quoted = QStringLiteral(
        "<br>• <b>&quot;last_name&quot;5</b>, <b>'last_name'5</b>, or <b>5&quot;last_name&quot;</b> "
        "-> Row 5, column named last_name");
    QTest::newRow("cell, letters")
        << true << "cell"
        << "Examples:<br>• <b>25</b> -> Row 25, Current Column<br>• <b>A8</b> or <b>8A</b> -> Row "
           "8, Column A"
            + quoted;
    QTest::newRow("cell, numbers")
        << false << "cell"
        << "Examples:<br>• <b>25</b> or <b>r25</b> or <b>row25</b> -> Row 25, Current Column"
           "<br>• <b>c8</b> or <b>col8</b> -> Column 8, Current Row<br>• <b>r25c8</b>, <b>25 "
           "8</b>, or <b>c8 25</b> -> Row 25, Column 8"
            + quoted;
    // Stands in the middle of both range texts, between the single-location examples and the
    // column ranges, which differ by setting.
    const QString rangeQuoted = QStringLiteral(
        "<br>• <b>&quot;last_name&quot;5</b> or <b>'last_name'5</b> -> Row 5, column named "
        "last_name<br>• <b>7 25</b> or <b>7-25</b> -> Rows 7-25");
    // The reserved words read the same under both settings, but the closing sentence after them
    // does not, so it stays with each row.
    const QString rangeWords = QStringLiteral(
        "<br>• <b>m</b> -> Current main cell<br>• <b>inf</b> -> Extends rows and columns to the "
        "end<br>• <b>rinf</b> -> Extends rows to the end<br>• <b>cinf</b> -> Extends columns to "
        "the end");
    // With letters, r7 would read as the cell R7, so the row example takes its word.
    QTest::newRow("range list, letters")
        << true << "range"
        << "Examples:<br>• <b>7</b> or <b>row 7</b> -> Row 7<br>• <b>A</b> -> Column A<br>• "
           "<b>A7</b> or <b>7A</b> -> Cell A7"
            + rangeQuoted
            + "<br>• <b>A-C</b> -> Columns A-C<br>• <b>A7-C9</b> -> Rows 7-9, Columns A-C<br>• "
              "<b>3-7 B-E</b> -> Rows 3-7, Columns B-E<br>• <b>A7, 12, C-E</b> -> Multiple "
              "ranges<br>• <b>m-inf</b>, <b>5-inf</b>, or <b>A-cinf</b> -> Ranges to infinity"
            + rangeWords
            + "<br>• Locations are case insensitive. Use double or single quotes for column "
              "names. The words m, inf, rinf, and cinf are reserved in any case.";
    // With numbers a column needs its c prefix here, because a bare 7 is a row.
    QTest::newRow("range list, numbers")
        << false << "range"
        << "Examples:<br>• <b>7</b> or <b>r7</b> -> Row 7<br>• <b>c3</b> -> Column 3<br>• "
           "<b>r7c3</b> -> Row 7, Column 3"
            + rangeQuoted
            + "<br>• <b>c3-c5</b> -> Columns 3-5<br>• <b>r7c3-r9c5</b> -> Rows 7-9, Columns "
              "3-5<br>• <b>3-7 c2-5</b> -> Same as r3c2-r7c5<br>• <b>r7c3, 12, c5-c7</b> -> "
              "Multiple ranges<br>• <b>m-inf</b>, <b>5-inf</b>, or <b>c3-cinf</b> -> Ranges to "
              "infinity"
            + rangeWords
            + "<br>• Separate multiple ranges with commas. Commas inside double- or "
              "single-quoted column names are allowed.";
    const QString named = QStringLiteral(
        "<br>• <b>&quot;last_name&quot;</b> or <b>'last_name'</b> -> Column named last_name");
    // Used only by the plural variants; the prompt for a single column must not offer lists or
    // ranges.
    const QString multiple = QStringLiteral(
        "<br>• <b>&quot;first_name&quot;, 'last_name'</b> -> Multiple columns by name");
    QTest::newRow("column, letters")
        << true << "column" << "Examples:<br>• <b>A</b> or <b>a</b> -> Column A" + named;
    QTest::newRow("columns, letters")
        << true << "columns"
        << "Examples:<br>• <b>A</b> or <b>a</b> -> Column A" + named
            + "<br>• <b>A-C</b> or <b>'last_name'-G</b> -> Column ranges" + multiple;
    // A bare 8 can mean a column here because this prompt takes nothing else, unlike the cell and
    // range prompts, where a bare number is a row.
    QTest::newRow("column, numbers")
        << false << "column" << "Examples:<br>• <b>8</b>, <b>c8</b>, or <b>col8</b> -> Column 8"
            + named;
    QTest::newRow("columns, numbers")
        << false << "columns"
        << "Examples:<br>• <b>8</b>, <b>c8</b>, or <b>col8</b> -> Column 8" + named
            + "<br>• <b>3-7</b>, <b>c3-c7</b>, or <b>'last_name'-7</b> -> Column ranges"
            + multiple;
}

// Needs no table: the texts depend on the letters setting alone, which has to be set before they
// are asked for.
void TestPromptsHighlight::instructions()
{
    QFETCH(bool, letters);
    QFETCH(QString, which);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    window.setSetting(REPRESENT_COLUMNS_AS_LETTERS_SETTING, letters);
    // The last branch catches every other value, so a misspelt name in the data would silently be
    // tested as the plural column text.
    const QString text = which == u"cell"    ? window.getCellInputInstructions()
        : which == u"range"                  ? window.getSelectRangeInputInstructions()
        : which == u"column"                 ? window.getSingleColumnInputInstructions()
                                             : window.getSingleColumnInputInstructions(true);
    QTEST(text, "text");
}

void TestPromptsHighlight::oneCellHighlightShowsWhereTheSelectionLands_data()
{
    // In the expected texts B(4,3-5,4) is a block from row 4, column 3 to row 5, column 4, in
    // indexes, both ends included.
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("highlights");

    // The selection is the block B2:C3 with its main cell at B2 (visible 1, 1); the copy keeps
    // the main-cell mark ("*").
    QTest::newRow("letters: the block lands at D5") << true << "d5" << "Cell D5"
                                                    << "B(4,3-5,4)*";
    // Row 4, column 3 is index 3, 2. The copy keeps the two-by-two size of the selection, so it
    // ends at 4, 3.
    QTest::newRow("numbers: r4c3") << false << "r4c3" << "Row 4, Column 3" << "B(3,2-4,3)*";
    // The main cell moves from 1, 1 to 0, 0, so the block goes up and left by one and ends at 1,
    // 1.
    QTest::newRow("letters: near the top stops at 0") << true << "A1" << "Cell A1"
                                                      << "B(0,0-1,1)*";
    // A column range is not a single cell. The feedback quotes the text, and the old highlight is
    // removed instead of being left at a place the text does not name.
    QTest::newRow("letters: refused") << true << "A-C" << "(Could not read \"A-C\")"
                                      << "";
    // Blanks count as no entry: the feedback is empty, with no complaint, and the highlight is
    // cleared.
    QTest::newRow("numbers: empty") << false << "  " << "" << "";
}

void TestPromptsHighlight::oneCellHighlightShowsWhereTheSelectionLands()
{
    QFETCH(bool, letters);
    QFETCH(QString, text);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openGrid, letters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    TableModel *model = view->tableModel();
    // The selection must be in place before the text is passed on, because the highlight takes its
    // shape from it and its position from the typed cell.
    model->setMainRangeAndSelection(Range(1, 1, 1), RangeVector { Range(1, 1, 2, 2, 1) }, false);
    // Planted in the last row and column, away from where the expected blocks land, so a leftover
    // would show up in the comparison.
    view->setHighlightRanges(RangeVector { Range(9, 4, 1) });
    // The result is true for refused and empty text as well; only the feedback and the highlights
    // tell the cases apart.
    QVERIFY(window.highlightRangeFromUserResponse(text));
    QTEST(feedback(window), "feedback");
    QTEST(describeRanges(model->findReplaceMatches), "highlights");
}

void TestPromptsHighlight::rangeListHighlight_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("highlights");

    // The corners may come in any order: B5 and D2 span rows 2 to 5 and columns B to D, indexes 1
    // to 4 and 1 to 3.
    QTest::newRow("block") << "B5 D2" << "Rows 2-5, Columns B-D" << "B(1,1-4,3)";
    // R marks a whole row: index 6, from column 0 to the open end.
    QTest::newRow("row word") << "row 7" << "Row 7" << "R(6,0-max)";
    // Unlike the one-cell prompt, which stays silent, this one says that nothing is selected.
    QTest::newRow("empty") << " " << "(No range selected)" << "";
    // A span without its second end is an error, not row 3 alone, and the message explains the
    // accepted forms.
    QTest::newRow("refused") << "3-" << "(Invalid range \"3-\": Use one cell, row, or column, or two of them separated by a space or '-'.)" << "";
}

// Opened with letters throughout, since the data uses lettered columns. The old highlight must be
// replaced by a valid range and cleared by an empty or refused one.
void TestPromptsHighlight::rangeListHighlight()
{
    QFETCH(QString, text);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openGrid, true));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    view->setHighlightRanges(RangeVector { Range(9, 4, 1) });
    QVERIFY(window.highlightSelectRangeFromUserResponse(text));
    QTEST(feedback(window), "feedback");
    QTEST(describeRanges(view->tableModel()->findReplaceMatches), "highlights");
}

// The slot column picks which of the two line methods gets the text. The list for the other axis
// is expected empty in each row.
void TestPromptsHighlight::lineHighlights_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<std::vector<int>>("rows");
    QTest::addColumn<std::vector<int>>("cols");

    // The view keeps its line marks in visible indexes; rows are user numbers from 1.
    QTest::newRow("row line") << "rows" << "4" << "Row 4" << std::vector<int> { 3 }
                              << std::vector<int> {};
    // The feedback stays at the text set beforehand, so the row method must leave the label alone
    // when it does not take the entry, yet still remove the old line.
    QTest::newRow("a prefixed row shows no line") << "rows" << "r12" << "before"
                                                  << std::vector<int> {} << std::vector<int> {};
    // With letters on, a lone c is the column C, index 2, and not a prefix waiting for a number.
    QTest::newRow("column line") << "cols" << "c" << "Column C" << std::vector<int> {}
                                 << std::vector<int> { 2 };
    // A refused range does get a message, and the old column line goes away.
    QTest::newRow("column range refused")
        << "cols" << "A-C" << "(Enter one column, not a range.)" << std::vector<int> {}
        << std::vector<int> {};
}

void TestPromptsHighlight::lineHighlights()
{
    QFETCH(QString, slot);
    QFETCH(QString, text);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openGrid, true));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // A known text in the label shows whether the method wrote to it at all.
    window.presentedLauncherObject()->setFeedbackText(QStringLiteral("before"));
    view->setHighlightedRows({ 8 });
    view->setHighlightedColumns({ 4 });
    if (slot == u"rows") {
        // Only the mark on the tested axis is left standing, so the method has to replace or clear
        // that one itself. The other axis starts empty and must remain so.
        view->clearHighlightedColumns();
        QVERIFY(window.highlightRowLineFromUserResponse(text));
    } else {
        view->clearHighlightedRows();
        QVERIFY(window.highlightColLineFromUserResponse(text));
    }
    QTEST(feedback(window), "feedback");
    QTEST(view->highlightedRows(), "rows");
    QTEST(view->highlightedColumns(), "cols");
}

// The expected value is the column as the user counts it, with INT_MIN for a response that names
// none. Responses are either the text of a listed option, with the name after a colon, or
// something typed.
void TestPromptsHighlight::goToColumnResponses_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<bool>("commaDecimal");
    QTest::addColumn<QString>("response");
    QTest::addColumn<int>("user");

    // With letters the count starts at 0, so B gives 1. The part from the colon on is ignored.
    QTest::newRow("letters option") << true << false << "B: Code" << 1;
    // Surrounding blanks and lower case are accepted in typed letters.
    QTest::newRow("typed letters") << true << false << " c " << 2;
    QTest::newRow("letters, nothing") << true << false << "" << INT_MIN;
    // The comma groups digits, so this is 1234. The grid has five columns, which shows that
    // reading the response does not check that the column exists.
    QTest::newRow("numbers option") << false << false << "1,234: x" << 1234;
    // In this format the dot is the group separator; read as a decimal point it would give a
    // number near 1.
    QTest::newRow("comma-decimal format") << false << true << "1.234: x" << 1234;
    // Letters are not understood while columns are numbered, even though the same option text
    // works with letters on.
    QTest::newRow("numbers, not a number") << false << false << "B: Code" << INT_MIN;
}

void TestPromptsHighlight::goToColumnResponses()
{
    QFETCH(bool, letters);
    QFETCH(bool, commaDecimal);
    QFETCH(QString, response);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openGrid, letters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // Set on the model before the response is read, because the same characters give different
    // numbers under the two formats.
    view->tableModel()->numberFormat = commaDecimal ? COMMA_DECIMAL : DOT_DECIMAL;
    QTEST(window.getColUserFromGoToColResponseStr(response), "user");
}

// The response starts with the location, and a bar separates it from the rest. K marks a whole
// column, so K(0-max,1) is column index 1 from row 0 to the open end.
void TestPromptsHighlight::filterStringHighlight_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("response");
    QTest::addColumn<QString>("highlights");

    QTest::newRow("column filter") << true << "Column B|x" << "K(0-max,1)";
    QTest::newRow("row filter") << true << "Row 3|x" << "R(2,0-max)";
    // Numbered columns count from 1, so Column 2 is index 1, the same column as B above.
    QTest::newRow("numbered column filter") << false << "Column 2|x" << "K(0-max,1)";
    // This response names no row or column, so there is nothing to highlight and the old mark must
    // go.
    QTest::newRow("SQL filter clears") << true << "__SQL_FILTER__|-1" << "";
    // A word that is neither Row nor Column is treated the same way.
    QTest::newRow("no location clears") << true << "Cell|x" << "";
}

void TestPromptsHighlight::filterStringHighlight()
{
    QFETCH(bool, letters);
    QFETCH(QString, response);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openGrid, letters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // Without this planted range the two clearing cases would pass even if the method did nothing.
    view->setHighlightRanges(RangeVector { Range(9, 4, 1) });
    window.highlightRangeFromFilterString(response);
    QTEST(describeRanges(view->tableModel()->findReplaceMatches), "highlights");
}

// Makes this a test program of its own, with its own main function; the moc output included below
// completes the class declared here.
QTEST_MAIN(TestPromptsHighlight)
#include "tst_prompts_highlight.moc"
