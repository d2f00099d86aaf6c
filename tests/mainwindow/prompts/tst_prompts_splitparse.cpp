/*
 * Checks the main window's prompt chains for splitting, reshaping, parsing and special pasting,
 * from the opening command to the changed table. The tests select cells in a small fixture table,
 * start a chain by command or by calling a window slot, answer the launcher's prompts, and compare
 * cell texts, undo index and breadcrumbs. Slots that receive an answer are also called directly,
 * to see their return value or to hand them answers that are not among the options. Table rows are
 * counted from 0, and the tests that use a window open a fixture of their own, so no selection or
 * edit carries over between data rows.
 */
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMimeData>
#include <QUndoStack>
#include <QtTest>

#include <climits>

namespace {

// texts.csv: one text per row in column A ("one<tab>two", "back\slash", "abc", "Lorem Ipsum",
// "a;b;c", a Markdown table, "x,y"), "KEEP" beside each in B and an empty column C.
TableView *openTexts(MainWindow &window, const QTemporaryDir &dir)
{
    return openFixtureTable(window, dir, "/prompts/texts.csv");
}

// The numbers 1 to 10 down column A.
TableView *openTenCells(MainWindow &window, const QTemporaryDir &dir)
{
    // Each number ends in a newline, so the file parses to ten rows of one column; data row 9
    // holds "10".
    QByteArray csv;
    for (int n = 1; n <= 10; ++n)
        csv += QByteArray::number(n) + '\n';
    return openTableBytes(window, dir, QStringLiteral("ten.csv"), csv);
}

// Makes the top-left cell the main range and the rectangle the only selected range. Bounds are
// inclusive: (0, 0, 9, 0) covers ten cells, which the reshape test confirms through
// promptCellCount.
void selectCells(TableView *view, int top, int left, int bottom, int right)
{
    view->tableModel()->setMainRangeAndSelection(Range(top, left, 1),
                                                 { Range(top, left, bottom, right, 1) }, false);
}

// One data row's cells joined by '|', trailing empty cells left off.
QString rowText(const TableView *view, int row)
{
    // Empty cells between filled ones stay visible as "||", while trailing ones go, so the empty
    // column C never shows in an expected text. A cell that itself contains '|' cannot be told
    // apart from two cells.
    const TableModel *model = view->tableModel();
    QStringList cells;
    for (int col = 0; col < model->getDataColCount(); ++col)
        cells << model->data(model->index(row, col)).toString();
    while (!cells.isEmpty() && cells.last().isEmpty())
        cells.removeLast();
    return cells.join(QLatin1Char('|'));
}

// The undo stack's index rises by one per pushed command. Comparing it before and after an
// operation shows both that something was changed and that the change is a single undo step.
int undoIndex(const TableView *view)
{
    return view->undoHistory()->index();
}

// Keeps the launcher's own order, so comparing the list also fixes the order in which the options
// are offered.
QStringList responses(const Launcher *launcher)
{
    QStringList list;
    for (const OptionData &option : launcher->optionData())
        list << option.response;
    return list;
}

// A launcher without a description label yields an empty string, so a check on the guide text
// fails normally instead of dereferencing null.
QString guideOf(const Launcher *launcher)
{
    const QLabel *label = launcher->descriptionLabel();
    return label ? label->text() : QString();
}

} // namespace

// Qt Test runs private slots as tests and pairs each with the slot of the same name plus "_data",
// which supplies its rows. A renamed test therefore needs its data slot renamed with it, or its
// QFETCH calls find no columns.
class TestPromptsSplitParse : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void splitAnswersReachTheOperation_data();
    void splitAnswersReachTheOperation();
    void indexAnswerWithoutNumbersAsksAgain_data();
    void indexAnswerWithoutNumbersAsksAgain();
    void moveRestOfRowSurvivesAReopenedStep();
    void unknownOptionAnswers_data();
    void unknownOptionAnswers();
    void columnWiseReshape_data();
    void columnWiseReshape();
    void rowWiseShapes_data();
    void rowWiseShapes();
    void reshapeWithoutSelectedCellsDoesNothing();
    void derivedSizeKeepsEveryCell_data();
    void derivedSizeKeepsEveryCell();
    void parseDelimiterAnswers_data();
    void parseDelimiterAnswers();
    void parseOtherFormatsKeepTheStoredDelimiter_data();
    void parseOtherFormatsKeepTheStoredDelimiter();
    void pasteFormats_data();
    void pasteFormats();
    void commandSlotsOpenTheirChains_data();
    void commandSlotsOpenTheirChains();
};

// Each row gives the command, the data row to split, the two answers in prompt order, and the
// expected text of that row and the one below. A plain horizontal split writes over KEEP in column
// B, while the moving variant pushes KEEP to the right of the pieces. Horizontal splits must leave
// the row below as it was; vertical ones put their second piece there.
void TestPromptsSplitParse::splitAnswersReachTheOperation_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("row");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("below");
    const QString split = QStringLiteral("commandSplitSelectedCellsHorizontally");
    const QString moving
        = QStringLiteral("commandSplitSelectedCellsHorizontallyMoveRestOfRowRight");
    const QString vertical = QStringLiteral("commandSplitSelectedCellsVertically");
    // The answer is two typed characters, a backslash and a t, which have to be turned into one
    // tab before they match the tab in "one<tab>two".
    QTest::newRow("backslash t splits at tabs")
        << split << 0 << QStringList({ "Split by Delimiter", "\\t" }) << "one|two"
        << "back\\slash|KEEP";
    // Four backslashes in the source are two typed ones, and these stand for a single backslash as
    // delimiter, so "back\slash" falls into "back" and "slash".
    QTest::newRow("two backslashes split at one")
        << split << 1 << QStringList({ "Split by Delimiter", "\\\\" }) << "back|slash"
        << "abc|KEEP";
    QTest::newRow("an empty delimiter parts every character")
        << split << 2 << QStringList({ "Split by Delimiter", "" }) << "a|b|c"
        << "Lorem Ipsum|KEEP";
    QTest::newRow("moving the rest of the row, by delimiter")
        << moving << 0 << QStringList({ "Split by Delimiter", "\\t" }) << "one|two|KEEP"
        << "back\\slash|KEEP";
    // A negative index counts from the end: "Lorem Ipsum" has 11 characters, so -3 cuts at 8. Cuts
    // at 2, 4 and 8 give "Lo", "re", "m Ip" and "sum".
    QTest::newRow("indexes separated by spaces")
        << split << 3 << QStringList({ "Split by Index", "2 4 -3" }) << "Lo|re|m Ip|sum"
        << "a;b;c|KEEP";
    QTest::newRow("indexes separated by commas")
        << split << 3 << QStringList({ "Split by Index", "2,4,-3" }) << "Lo|re|m Ip|sum"
        << "a;b;c|KEEP";
    QTest::newRow("spaces around the commas and at both ends")
        << split << 3 << QStringList({ "Split by Index", "  2 , 4 ,  -3 " }) << "Lo|re|m Ip|sum"
        << "a;b;c|KEEP";
    // Only 2 and 4 are left as cuts, so one bad piece does not reject the whole answer. An answer
    // with no number left at all is covered by indexAnswerWithoutNumbersAsksAgain.
    QTest::newRow("a piece that is no number is dropped")
        << split << 3 << QStringList({ "Split by Index", "2 x 4" }) << "Lo|re|m Ipsum"
        << "a;b;c|KEEP";
    QTest::newRow("moving the rest of the row, by index")
        << moving << 3 << QStringList({ "Split by Index", "2" }) << "Lo|rem Ipsum|KEEP"
        << "a;b;c|KEEP";
    // The row below reads "b" without KEEP, although the row that stood there had KEEP in column
    // B. The pieces must therefore not end up beside the following row's old neighbours.
    QTest::newRow("vertically by delimiter")
        << vertical << 4 << QStringList({ "Split by Delimiter", ";" }) << "a|KEEP"
        << "b";
    // The cut at 5 falls before the space, which stays at the start of the second piece; pieces
    // are not trimmed.
    QTest::newRow("vertically by index")
        << vertical << 3 << QStringList({ "Split by Index", "5" }) << "Lorem|KEEP"
        << " Ipsum";
}

// Runs a whole split chain through the launcher: command, choice of option, then the delimiter or
// the indexes.
void TestPromptsSplitParse::splitAnswersReachTheOperation()
{
    QFETCH(QString, slot);
    QFETCH(int, row);
    QFETCH(QStringList, answers);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTexts));
    // The names refer to the fixture's own members. A structured binding has to name every member,
    // which is why dir appears even where a test does not use it.
    auto &[harness, dir, view] = fixture;
    // Read before the chain starts, so the later steps + 1 also proves that selecting and
    // answering prompts add no undo steps of their own.
    const int steps = undoIndex(view);
    selectCells(view, row, 0, row, 0);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Select a Split Option:"));
    QVERIFY(harness.answer(answers.at(0)));
    QCOMPARE(harness.breadcrumbTexts(),
             QStringList({ QStringLiteral("Select a Split Option: ") + answers.at(0) }));
    QVERIFY(harness.answer(answers.at(1)));
    // Polled, since the split need not be finished when the answer returns. The row texts are read
    // only after this wait, otherwise they could still show the old cells.
    QTRY_COMPARE(undoIndex(view), steps + 1);
    // QTEST fetches the expected value from the named data column itself, so "after" and "below"
    // need no QFETCH.
    QTEST(rowText(view, row), "after");
    QTEST(rowText(view, row + 1), "below");
    // The breadcrumb left by the first answer must be gone once the chain has ended.
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

// The bulleted column records a difference between the two guides: the horizontal one opens with a
// bullet, the vertical one has the same sentence without it.
void TestPromptsSplitParse::indexAnswerWithoutNumbersAsksAgain_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("bulleted");
    QTest::newRow("a letter alone") << "onSplitSelectedCellsHorizontallyIndexPromptReceived"
                                    << "x" << true;
    QTest::newRow("empty") << "onSplitSelectedCellsHorizontallyIndexPromptReceived"
                           << "" << true;
    QTest::newRow("vertical, a letter alone") << "onSplitSelectedCellsVerticallyIndexPromptReceived"
                                              << "x" << false;
}

// An index answer that yields no number must be refused with one message box, and the index prompt
// must come up again with the table and undo index untouched.
void TestPromptsSplitParse::indexAnswerWithoutNumbersAsksAgain()
{
    QFETCH(QString, slot);
    QFETCH(QString, answer);
    QFETCH(bool, bulleted);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTexts));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    selectCells(view, 3, 0, 3, 0);
    const int steps = undoIndex(view);
    // Discards requests recorded so far, so the single one expected below belongs to this answer.
    MsgBox::takeTestRequests();
    // Starts as true so that the check below passes only if the slot really returned false.
    bool accepted = true;
    // A return value can be collected only from a direct call, not from a queued one. invokeMethod
    // itself returns false when no slot has this name and signature, so a mistyped name in the
    // data fails here.
    QVERIFY(QMetaObject::invokeMethod(&window, slot.toLatin1().constData(), Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, accepted), Q_ARG(QString, answer)));
    QVERIFY(!accepted);
    const QList<MsgBox::Request> shown = MsgBox::takeTestRequests();
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().text.contains(u"Must input a valid index (or indexes)."),
             qPrintable(shown.first().text));
    QCOMPARE(shown.first().buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Type in Indexes:"));
    QCOMPARE(guideOf(launcher).startsWith(u"• Separate numbers with spaces."), bulleted);
    QVERIFY(guideOf(launcher).contains(u"Separate numbers with spaces."));
    QVERIFY(harness.breadcrumbTexts().isEmpty());
    QCOMPARE(undoIndex(view), steps);
    QCOMPARE(rowText(view, 3), QStringLiteral("Lorem Ipsum|KEEP"));
}

// The choice to move the rest of the row is made by the opening command, not by an answer. Going
// back to an earlier step and taking the other branch must not lose it.
void TestPromptsSplitParse::moveRestOfRowSurvivesAReopenedStep()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTexts));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    selectCells(view, 3, 0, 3, 0);
    QVERIFY(harness.invoke("commandSplitSelectedCellsHorizontallyMoveRestOfRowRight"));
    QVERIFY(harness.answer(QStringLiteral("Split by Delimiter")));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Type in a Delimiter:"));
    const QList<PrevOptionWidget *> crumbs = window.activePaneView()->prevOptionList();
    QCOMPARE(crumbs.size(), 1);
    // Asks the breadcrumb to reopen its step, which abandons the delimiter prompt and returns to
    // the choice of split option.
    Q_EMIT crumbs.first()->expandThisSignal();
    QTRY_COMPARE(harness.presented()->promptText(), QStringLiteral("Select a Split Option:"));
    QVERIFY(harness.answer(QStringLiteral("Split by Index")));
    QVERIFY(harness.answer(QStringLiteral("2")));
    // With the flag lost, the split at 2 would write "rem Ipsum" over KEEP and the row would read
    // "Lo|rem Ipsum".
    QTRY_COMPARE(rowText(view, 3), QStringLiteral("Lo|rem Ipsum|KEEP"));
    QVERIFY(window.moveRestOfRow);
}

// breadcrumbKept separates two behaviours: the split slots clear the breadcrumbs on an unknown
// option, the paste slot leaves them alone.
void TestPromptsSplitParse::unknownOptionAnswers_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("breadcrumbKept");
    QTest::newRow("split, horizontally")
        << "onSplitSelectedCellsHorizontallyPromptReceived" << false;
    QTest::newRow("split, vertically") << "onSplitSelectedCellsVerticallyPromptReceived" << false;
    QTest::newRow("paste format") << "onPasteCellsSpecialPromptReceived" << true;
}

// Hands each slot an option that its prompt never offers. It must return false, present no further
// prompt and change nothing in the table.
void TestPromptsSplitParse::unknownOptionAnswers()
{
    QFETCH(QString, slot);
    QFETCH(bool, breadcrumbKept);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTexts));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    selectCells(view, 0, 0, 0, 0);
    // Gives the paste slot something to paste, so an unchanged undo index means that the answer
    // was refused and not that the clipboard was empty.
    QGuiApplication::clipboard()->setText(QStringLiteral("pasted"));
    const int steps = undoIndex(view);
    // The slot is called without its prompt chain, so no breadcrumb exists yet. This one is put
    // there by hand to see whether the slot clears it.
    window.addLauncherPrevOption(new PrevOptionWidget(QStringLiteral("Q:"), QStringLiteral("A")));
    bool accepted = true;
    QVERIFY(QMetaObject::invokeMethod(&window, slot.toLatin1().constData(), Qt::DirectConnection,
                                      Q_RETURN_ARG(bool, accepted),
                                      Q_ARG(QString, QStringLiteral("Nonsense"))));
    QVERIFY(!accepted);
    QCOMPARE(harness.breadcrumbTexts().size(), breadcrumbKept ? 1 : 0);
    QVERIFY(!harness.presented());
    QCOMPARE(undoIndex(view), steps);
}

// A bare number means rows here and a leading "c" means columns; the other dimension is rounded up
// and the cells fill column by column. For ten cells "3" gives ceil(10 / 3) = 4 columns, 1-3, 4-6,
// 7-9 and 10, so the first row is 1, 4, 7, 10. With "c3" there are 4 rows and the columns start at
// 1, 5 and 9. An empty firstRow marks an answer that must not reshape.
void TestPromptsSplitParse::columnWiseReshape_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("firstRow");
    QTest::newRow("3 rows") << "3"
                            << "3 rows, 4 columns"
                            << "1|4|7|10";
    QTest::newRow("c3 columns") << "c3"
                                << "3 columns, 4 rows"
                                << "1|5|9";
    QTest::newRow("1 row") << "1"
                           << "1 row, 10 columns"
                           << "1|2|3|4|5|6|7|8|9|10";
    QTest::newRow("0") << "0"
                       << "(No shape defined)" << QString();
    // The prefix is case-sensitive: "c3" above is accepted, "C3" is not.
    QTest::newRow("capital C3") << "C3"
                                << "(No shape defined)" << QString();
    QTest::newRow("rows 3") << "rows 3"
                            << "(No shape defined)" << QString();
    QTest::newRow("empty") << ""
                           << "(No shape defined)" << QString();
    // Larger than INT_MAX (2147483647), so it must count as no shape instead of wrapping to some
    // other number.
    QTest::newRow("a count beyond int") << "99999999999"
                                        << "(No shape defined)" << QString();
}

// Types the answer into the prompt to watch the live feedback, then submits it and checks the
// reshape.
void TestPromptsSplitParse::columnWiseReshape()
{
    QFETCH(QString, answer);
    QFETCH(QString, firstRow);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTenCells));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    selectCells(view, 0, 0, 9, 0);
    const int steps = undoIndex(view);
    QVERIFY(harness.invoke("commandReshapeSelectedCellsColumnWise"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    // The count is stored when the prompt opens; the feedback needs it to work out the second
    // dimension while the user types.
    QCOMPARE(window.promptCellCount, 10);
    QCOMPARE(launcher->feedbackLabel()->text(), QStringLiteral("(No shape defined)"));
    QTest::keyClicks(launcher->promptEditor(), answer);
    QTEST(launcher->feedbackLabel()->text(), "feedback");
    // Has to exist before Return is pressed. The one recorded signal proves that the answer was
    // submitted, so an unchanged table afterwards comes from the refusal and not from a lost key
    // press.
    QSignalSpy answered(launcher, &Launcher::launcherResponseSignal);
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Return);
    QCOMPARE(answered.size(), 1);
    // For refused answers the undo index must stand still and the last row must still hold "10",
    // which any real reshape of the column would have moved.
    if (firstRow.isEmpty()) {
        QCOMPARE(undoIndex(view), steps);
        QCOMPARE(rowText(view, 9), QStringLiteral("10"));
        return;
    }
    QTRY_COMPARE(undoIndex(view), steps + 1);
    QCOMPARE(rowText(view, 0), firstRow);
}

// Row-wise the bare number means columns, and an "r" or "row" before the number or an "r" or
// "rows" after it switches to rows. For ten cells, 25 columns need ceil(10 / 25) = 1 row, and 8
// rows need ceil(10 / 8) = 2 columns.
void TestPromptsSplitParse::rowWiseShapes_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("feedback");
    QTest::newRow("a bare number is columns") << "25"
                                              << "25 columns, 1 row";
    QTest::newRow("r8") << "r8"
                        << "8 rows, 2 columns";
    QTest::newRow("row 8") << "row 8"
                           << "8 rows, 2 columns";
    QTest::newRow("8r") << "8r"
                        << "8 rows, 2 columns";
    QTest::newRow("8 rows") << "8 rows"
                            << "8 rows, 2 columns";
}

// Only types the answer and reads the feedback; nothing is submitted, so the table is not
// reshaped.
void TestPromptsSplitParse::rowWiseShapes()
{
    QFETCH(QString, answer);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTenCells));
    auto &[harness, dir, view] = fixture;
    selectCells(view, 0, 0, 9, 0);
    QVERIFY(harness.invoke("commandReshapeSelectedCellsRowWise"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(),
             QStringLiteral("Number of Columns (or Rows - See Examples Below):"));
    QTest::keyClicks(launcher->promptEditor(), answer);
    QTEST(launcher->feedbackLabel()->text(), "feedback");
}

// With no cells there is no shape for any number, so "3", valid for ten cells, must give no
// feedback shape and be refused when handed to the slot directly.
void TestPromptsSplitParse::reshapeWithoutSelectedCellsDoesNothing()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTenCells));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // A selection of no cells, as a data-less table would have.
    view->tableModel()->replaceSelection(RangeVector());
    const int steps = undoIndex(view);
    window.onReshapeSelectedCellsColumnWisePrompt();
    QCOMPARE(window.promptCellCount, 0);
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QTest::keyClicks(launcher->promptEditor(), QStringLiteral("3"));
    QCOMPARE(launcher->feedbackLabel()->text(), QStringLiteral("(No shape defined)"));
    QVERIFY(!window.onReshapeSelectedCellsColumnWisePromptReceived(QStringLiteral("3")));
    QCOMPARE(undoIndex(view), steps);
}

// The derived dimension is cells divided by given, rounded up, so that given times derived is
// never less than cells.
void TestPromptsSplitParse::derivedSizeKeepsEveryCell_data()
{
    QTest::addColumn<int>("cells");
    QTest::addColumn<int>("given");
    QTest::addColumn<int>("derived");
    // Single precision holds 2^24 + 1 as 2^24, which lost a line.
    QTest::newRow("2^24 + 1 cells by one") << 16777217 << 1 << 16777217;
    // 16777217 / 2 is 8388608.5, so the odd cell needs one more line: 8388609.
    QTest::newRow("2^24 + 1 cells by two") << 16777217 << 2 << 8388609;
    QTest::newRow("int max by one") << INT_MAX << 1 << INT_MAX;
    // 2147483647 / 3 leaves a remainder and rounds up to 715827883. The usual (cells + given - 1)
    // / given would overflow int here, as INT_MAX + 2 does not fit.
    QTest::newRow("int max by three") << INT_MAX << 3 << 715827883;
    QTest::newRow("int max by itself") << INT_MAX << INT_MAX << 1;
    QTest::newRow("a count larger than the cells") << 10 << 25 << 1;
    // Zero on either side gives 0; in the row after this one, that also means the count must be
    // tested before it is used as a divisor.
    QTest::newRow("no cells") << 0 << 3 << 0;
    QTest::newRow("no count") << 10 << 0 << 0;
}

void TestPromptsSplitParse::derivedSizeKeepsEveryCell()
{
    QFETCH(int, cells);
    QFETCH(int, given);
    QTEST(MainWindow::reshapeDerivedCount(cells, given), "derived");
}

// The stored delimiter and the text shown in the breadcrumb are checked separately because they
// can differ.
void TestPromptsSplitParse::parseDelimiterAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("breadcrumb");
    // An empty answer would leave nothing to read in the breadcrumb, so it is shown there as
    // "(tab)".
    QTest::newRow("empty means tab") << ""
                                     << "\t"
                                     << "(tab)";
    // The typed backslash and n are stored as a tab, while the breadcrumb keeps what was typed.
    QTest::newRow("backslash n becomes a tab") << "\\n"
                                               << "\t"
                                               << "\\n";
    QTest::newRow("a comma") << ","
                             << ","
                             << ",";
}

// Follows the delimiter branch of the parse chain, which has one step more than the other formats:
// format, delimiter, then insert or overwrite.
void TestPromptsSplitParse::parseDelimiterAnswers()
{
    QFETCH(QString, answer);
    QFETCH(QString, stored);
    QFETCH(QString, breadcrumb);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTexts));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    selectCells(view, 6, 0, 6, 0);
    QVERIFY(harness.invoke("commandParseSelectedCellContentsAsTable"));
    QVERIFY(harness.answer(QStringLiteral("Delimiter")));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Type in a Delimiter:"));
    QVERIFY(harness.answer(answer));
    // Checked before the last answer, so the delimiter is known to be stored by its own step and
    // ready for the parse that follows.
    QCOMPARE(window.parseTableDelimiter, stored);
    QCOMPARE(harness.breadcrumbTexts(),
             QStringList({ QStringLiteral("Select Parse Format: Delimiter"),
                           QStringLiteral("Type in a Delimiter: ") + breadcrumb }));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Insert or Overwrite?"));
    const int steps = undoIndex(view);
    QVERIFY(harness.answer(QStringLiteral("Overwrite Existing Data")));
    QVERIFY(harness.breadcrumbTexts().isEmpty());
    // The cell holds "x,y", so only the comma splits it into two. For the tab rows the test stops
    // at the stored value and the cleared breadcrumbs.
    if (stored == QLatin1String(",")) {
        QTRY_COMPARE(rowText(view, 6), QStringLiteral("x|y"));
        QCOMPARE(undoIndex(view), steps + 1);
    }
}

// columnsAdded is a lower bound for the growth in columns, not an exact number.
void TestPromptsSplitParse::parseOtherFormatsKeepTheStoredDelimiter_data()
{
    QTest::addColumn<QString>("format");
    QTest::addColumn<QString>("insert");
    QTest::addColumn<int>("columnsAdded");
    QTest::newRow("Markdown, inserting") << "Markdown"
                                         << "Insert New Columns" << 1;
    QTest::newRow("Markdown, any other answer overwrites") << "Markdown"
                                                           << "Nonsense" << 0;
    QTest::newRow("free text goes on to the insert step") << "whatever"
                                                          << "Overwrite Existing Data" << 0;
}

// Formats other than "Delimiter" go straight to the insert step. Calling the receiving slots
// directly allows answers that the option list does not contain.
void TestPromptsSplitParse::parseOtherFormatsKeepTheStoredDelimiter()
{
    QFETCH(QString, format);
    QFETCH(QString, insert);
    QFETCH(int, columnsAdded);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTexts));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    selectCells(view, 5, 0, 5, 0);
    // A value that none of these answers would produce, so finding it unchanged at the end shows
    // that the chain did not touch it.
    window.parseTableDelimiter = QStringLiteral(";");
    const int columns = view->tableModel()->getDataColCount();
    window.onParseSelectedCellContentsAsTablePrompt();
    QCOMPARE(responses(harness.presented()),
             QStringList({ "Auto-Detect Format", "Delimiter", "Markdown", "HTML" }));
    QVERIFY(window.onParseSelectedCellContentsAsTablePromptReceived(format));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Insert or Overwrite?"));
    QCOMPARE(harness.breadcrumbTexts(),
             QStringList({ QStringLiteral("Select Parse Format: ") + format }));
    QVERIFY(window.onParseSelectedCellContentsAsTableInsertPromptReceived(insert));
    QCOMPARE(window.parseTableFormat, format);
    QCOMPARE(window.parseTableDelimiter, QStringLiteral(";"));
    QVERIFY(harness.breadcrumbTexts().isEmpty());
    // Only Markdown matches what the cell holds; for the free-text format just the flow of prompts
    // and the stored values are checked.
    if (format == QLatin1String("Markdown")) {
        QTRY_COMPARE(view->tableModel()->getDataColCount() - columns >= columnsAdded, true);
        // Takes the first two fields only, so whatever stands to the right, such as KEEP or
        // further columns, does not affect the comparison.
        QCOMPARE(rowText(view, 5).section(QLatin1Char('|'), 0, 1), QStringLiteral("h|i"));
    }
}

// The paste starts at column B of row 0, so each expected text begins with the untouched
// "one<tab>two" from column A.
void TestPromptsSplitParse::pasteFormats_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("html");
    QTest::addColumn<QStringList>("answers");
    QTest::addColumn<QString>("firstRow");
    // The text is a blank cell followed by "q". The blank overwrites KEEP, which shows as "||";
    // the next row pastes the same text and keeps KEEP, because blank cells are skipped.
    QTest::newRow("auto-detected table")
        << "\tq" << QString() << QStringList({ "Auto-Detect Format" }) << "one\ttwo||q";
    QTest::newRow("table skipping blank cells")
        << "\tq" << QString() << QStringList({ "Table (Skip Blank Cells)" }) << "one\ttwo|KEEP|q";
    QTest::newRow("delimiter") << "p;q" << QString() << QStringList({ "Delimiter", ";" })
                               << "one\ttwo|p|q";
    QTest::newRow("delimiter, empty means tab")
        << "p\tq" << QString() << QStringList({ "Delimiter", "" }) << "one\ttwo|p|q";
    // The header cells land in row 0 and the dashed line must not appear as data. The values 1 and
    // 2 belong to the row below, which is not compared.
    QTest::newRow("markdown") << "| p | q |\n|---|---|\n| 1 | 2 |" << QString()
                              << QStringList({ "Markdown" }) << "one\ttwo|p|q";
    // The plain text has no tab, so "p" and "q" in separate cells can only come from the HTML.
    QTest::newRow("html") << "p q"
                          << "<table><tr><td>p</td><td>q</td></tr></table>"
                          << QStringList({ "HTML" }) << "one\ttwo|p|q";
    // The text contains both a comma and a tab, and neither may split it.
    QTest::newRow("straight text in one column")
        << "p,q\tr" << QString() << QStringList({ "Straight Text (single column)" })
        << "one\ttwo|p,q\tr";
}

void TestPromptsSplitParse::pasteFormats()
{
    QFETCH(QString, text);
    QFETCH(QString, html);
    QFETCH(QStringList, answers);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTexts));
    auto &[harness, dir, view] = fixture;
    selectCells(view, 0, 1, 0, 1);
    // The clipboard takes ownership of the data in setMimeData, so it is not deleted here.
    auto *data = new QMimeData;
    data->setText(text);
    // Left unset when empty, so the clipboard offers an HTML format only in the row that tests it.
    if (!html.isEmpty())
        data->setHtml(html);
    QGuiApplication::clipboard()->setMimeData(data);
    const int steps = undoIndex(view);
    QVERIFY(harness.invoke("commandPasteCellsSpecial"));
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Select Paste Format:"));
    // Most formats need one answer; "Delimiter" needs a second one for the delimiter itself.
    for (const QString &answer : answers)
        QVERIFY(harness.answer(answer));
    QTRY_COMPARE(undoIndex(view), steps + 1);
    QTEST(rowText(view, 0), "firstRow");
    QVERIFY(harness.breadcrumbTexts().isEmpty());
}

// An empty options list means a prompt that is answered by typing, as with the reshape count.
void TestPromptsSplitParse::commandSlotsOpenTheirChains_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("prompt");
    QTest::addColumn<QStringList>("options");
    const QStringList splits { "Split by Delimiter", "Split by Index" };
    QTest::newRow("split horizontally") << "commandSplitSelectedCellsHorizontally"
                                        << "Select a Split Option:" << splits;
    QTest::newRow("split vertically") << "commandSplitSelectedCellsVertically"
                                      << "Select a Split Option:" << splits;
    QTest::newRow("reshape column-wise")
        << "commandReshapeSelectedCellsColumnWise"
        << "Number of Rows (or Columns - See Examples Below):" << QStringList();
    QTest::newRow("parse") << "commandParseSelectedCellContentsAsTable"
                           << "Select Parse Format:"
                           << QStringList(
                                  { "Auto-Detect Format", "Delimiter", "Markdown", "HTML" });
    QTest::newRow("paste special")
        << "commandPasteCellsSpecial"
        << "Select Paste Format:"
        << QStringList({ "Auto-Detect Format", "Table (Skip Blank Cells)", "Delimiter", "Markdown",
                         "HTML", "Straight Text (single column)" });
}

// Stops at the first prompt of each chain and compares its text and its options, order included.
void TestPromptsSplitParse::commandSlotsOpenTheirChains()
{
    QFETCH(QString, slot);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTexts));
    auto &[harness, dir, view] = fixture;
    selectCells(view, 0, 0, 1, 0);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QTEST(launcher->promptText(), "prompt");
    QTEST(responses(launcher), "options");
}

// Supplies main() with the application object that the widgets need. The .moc include below is
// required because the Q_OBJECT class is defined in a source file, not in a header.
QTEST_MAIN(TestPromptsSplitParse)
#include "tst_prompts_splitparse.moc"
