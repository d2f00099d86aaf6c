/*
 * Drives the prompts that hide rows and columns through a real main window and checks what each
 * answer leaves behind. A test opens a small table, seeds hidden lines where it needs them, then
 * either presents a launcher and answers it or passes the text straight to the window's receiving
 * method. The results are read from the model's hidden lists, the launcher's labels and the view's
 * undo stack. Answers use user numbers or letters counted from 1 or A, while the hidden lists hold
 * data indexes from 0, so typed row 7 is expected as index 6.
 */
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "support/cancelonreport.h"
#include "support/reportclock.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QLabel>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <optional>
#include <vector>

using IndexList = std::vector<int>;
// QtTest stores the values of a data table as variants, so the list type must be known to the
// meta-type system before addColumn and QFETCH can use it.
Q_DECLARE_METATYPE(IndexList)

namespace {

// Ten data rows of five columns, no header row; rows and numbered columns count from 1.
TableView *openTenRows(MainWindow &window, const QTemporaryDir &dir, bool letters)
{
    QByteArray csv;
    // The first cell carries the user row number, so data index 0 holds a1 and index 9 holds a10.
    for (int row = 1; row <= 10; ++row)
        csv += "a" + QByteArray::number(row) + ",b,c,d,e\n";
    return numberAsUser(window, openTableBytes(window, dir, QStringLiteral("ten.csv"), csv),
                        letters);
}

// Hidden data rows (or columns) first to last, as the filter manager hands them over.
Range hiddenRows(int first, int last)
{
    // The constructor gives a range at one row, and the end is then moved to an inclusive last
    // row: hiddenRows(3, 5) covers indexes 3, 4 and 5, which the prompt shows as r4-6.
    Range range(first, 0, INT_MAX, RangeType::Row, 0);
    range.endRow = last;
    return range;
}

Range hiddenCols(int first, int last)
{
    // Same steps on the other axis: hiddenCols(1, 2) covers two columns, shown as B-C with letters
    // and as c2-3 with numbers.
    Range range(0, first, INT_MAX, RangeType::Column, 0);
    range.endCol = last;
    return range;
}

// Rows enough that hiding them all makes the list and the step as a job behind the progress
// dialog; one column, rows counted from 1.
TableView *openBigTable(MainWindow &window, const QTemporaryDir &dir, int rows)
{
    QByteArray csv;
    for (int row = 1; row <= rows; ++row)
        csv += "a" + QByteArray::number(row) + ",b\n";
    return numberAsUser(window, openTableBytes(window, dir, QStringLiteral("big.csv"), csv), false);
}

// Reads the hidden rows back from the table data instead of the model's own list. The two are kept
// separately, so the big-table test compares both after hiding, cancelling, undoing and redoing.
IndexList concealedRows(const TableModel &model)
{
    IndexList rows;
    model.tableData.getHiddenRows(rows);
    return rows;
}

// The index of a QUndoStack counts the commands now applied. Tests compare it with a value taken
// earlier, so steps pushed while opening or seeding the table do not matter.
int undoIndex(const TableView *view)
{
    return view->undoHistory()->index();
}

} // namespace

// QtTest runs each private slot as a test and feeds it the rows of the slot with the same name
// plus _data, so the two names of a pair must change together.
class TestPromptsHidden : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addAnswerHidesWhatExists_data();
    void addAnswerHidesWhatExists();
    void addAnswerUndoesColumnsFirst();
    void addAnswerOfHiddenRowsKeepsTheList();
    void addAnswerJoinsTheCurrentList_data();
    void addAnswerJoinsTheCurrentList();
    void addAnswerOnABigTable_data();
    void addAnswerOnABigTable();
    void addExamplesNameColumnPrefixes_data();
    void addExamplesNameColumnPrefixes();
    void changeRowRangeUnhidesThenHides();
    void changeRowRangeRetainedKeepsTheOld();
    void changeColumnFeedback_data();
    void changeColumnFeedback();
    void changeColumnWithoutColumnsChangesNothing();
};

// Feedback repeats what was typed, even where the table is smaller, while the two lists hold just
// the lines that exist. The steps column is the number of undo commands the answer adds.
void TestPromptsHidden::addAnswerHidesWhatExists_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<IndexList>("rows");
    QTest::addColumn<IndexList>("cols");
    QTest::addColumn<int>("steps");

    // Rows and columns are hidden by separate commands, so an answer that names both adds two undo
    // steps.
    QTest::newRow("rows and letters give two steps")
        << true << "1-5, A-C"
        << "Rows 1-5, Columns A-C" << IndexList { 0, 1, 2, 3, 4 } << IndexList { 0, 1, 2 } << 2;
    // The prefix on the first number covers the whole span: c2-3 means columns 2 and 3, indexes 1
    // and 2, and the row list stays empty.
    QTest::newRow("prefixed columns with letters off change only columns")
        << false << "c2-3"
        << "Columns 2-3" << IndexList() << IndexList { 1, 2 } << 1;
    QTest::newRow("one row") << false << "r7"
                             << "Row 7" << IndexList { 6 } << IndexList() << 1;
    // The end still fits in an int, but the table has ten rows, so the list stops at index 9 while
    // the feedback shows the typed number with group separators.
    QTest::newRow("a huge span hides only the rows that exist")
        << false << "1-2000000000"
        << "Rows 1-2,000,000,000" << IndexList { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 } << IndexList() << 1;
    // User row 0 would be index -1. It is dropped and rows 1 and 2 remain as indexes 0 and 1.
    QTest::newRow("a typed 0 below the first row is cut off")
        << false << "0-2"
        << "Rows 0-2" << IndexList { 0, 1 } << IndexList() << 1;
    // D is index 3 and the fifth column is index 4, so two columns are left of the typed span.
    QTest::newRow("a span past the last column is cut at it")
        << true << "D-Z"
        << "Columns D-Z" << IndexList() << IndexList { 3, 4 } << 1;
    // Rows 20 to 30 would be indexes 19 to 29, past the last index 9. With nothing left to hide,
    // no empty command may land on the undo stack.
    QTest::newRow("a span wholly outside hides nothing")
        << false << "20-30"
        << "Rows 20-30" << IndexList() << IndexList() << 0;
    QTest::newRow("nothing named") << false << ""
                                   << "" << IndexList() << IndexList() << 0;
}

// Takes the whole path of a user: command, launcher, typing feedback, then the answer.
void TestPromptsHidden::addAnswerHidesWhatExists()
{
    QFETCH(bool, letters);
    QFETCH(QString, answer);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTenRows, letters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    const int before = undoIndex(view);
    // Started by command name, unlike the other tests, which call the window's method directly, so
    // this also covers the link from the command to the prompt.
    QVERIFY(harness.invoke("commandAddHiddenRange"));
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Rows/Columns to Hide:"));
    // Emitting the edit signal stands in for typing. The feedback is read before the answer is
    // given, while the launcher is still presented.
    Q_EMIT launcher->promptEditedSignal(answer);
    QTEST(launcher->feedbackLabel()->text(), "feedback");
    QVERIFY(harness.answer(answer));
    // QTEST compares with the named column of the current data row, which is why rows, cols and
    // steps are not fetched above.
    QTEST(view->tableModel()->hiddenRows, "rows");
    QTEST(view->tableModel()->hiddenCols, "cols");
    QTEST(undoIndex(view) - before, "steps");
}

// Pins the order of the two commands: rows are pushed first and columns second, so the first undo
// brings back the columns and the second the rows.
void TestPromptsHidden::addAnswerUndoesColumnsFirst()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTenRows, true));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onAddHiddenRangePrompt());
    QVERIFY(harness.answer(QStringLiteral("2-3, B")));
    TableModel *model = view->tableModel();
    QCOMPARE(model->hiddenRows, IndexList({ 1, 2 }));
    QCOMPARE(model->hiddenCols, IndexList({ 1 }));
    view->undoHistory()->undo();
    QCOMPARE(model->hiddenCols, IndexList());
    QCOMPARE(model->hiddenRows, IndexList({ 1, 2 }));
    view->undoHistory()->undo();
    QCOMPARE(model->hiddenRows, IndexList());
}

void TestPromptsHidden::addAnswerOfHiddenRowsKeepsTheList()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTenRows, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QVERIFY(window.onAddHiddenRangePrompt());
    QVERIFY(harness.answer(QStringLiteral("3-4")));
    QCOMPARE(view->tableModel()->hiddenRows, IndexList({ 2, 3 }));
    QVERIFY(window.onAddHiddenRangePrompt());
    // The same two rows in reverse order, indexes 3 and 2. The list must stay sorted and free of
    // duplicates.
    QVERIFY(harness.answer(QStringLiteral("4, 3")));
    QCOMPARE(view->tableModel()->hiddenRows, IndexList({ 2, 3 }));
    QCOMPARE(view->tableModel()->hiddenCols, IndexList());
}

void TestPromptsHidden::addAnswerJoinsTheCurrentList_data()
{
    QTest::addColumn<IndexList>("current");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<IndexList>("rows");

    // Answers name user rows, one above the data indexes.
    QTest::newRow("current rows before, inside and after the typed runs")
        << IndexList { 0, 4, 5, 9 } << "3-6, 8" << IndexList { 0, 2, 3, 4, 5, 7, 9 };
    // The typed rows become indexes 0 and 1 and must go in front of the current 8 and 9, not be
    // appended to them.
    QTest::newRow("current rows only after the typed run")
        << IndexList { 8, 9 } << "1-2" << IndexList { 0, 1, 8, 9 };
    QTest::newRow("current rows only before the typed run")
        << IndexList { 0, 1 } << "9-10" << IndexList { 0, 1, 8, 9 };
    // The answer gives indexes 1, 3, 6 and 7. Index 6 is already hidden and may appear once, and 1
    // and 3 close in around the current 2.
    QTest::newRow("typed runs next to and over the current rows")
        << IndexList { 2, 6 } << "2, 4, 7-8" << IndexList { 1, 2, 3, 6, 7 };
    QTest::newRow("every row, over current ones")
        << IndexList { 3, 7 } << "1-10" << IndexList { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 };
    // The joined list comes out sorted although the current one is not, yet undo must return 7, 1
    // in that same order.
    QTest::newRow("a current list out of order")
        << IndexList { 7, 1 } << "3, 9" << IndexList { 1, 2, 7, 8 };
}

void TestPromptsHidden::addAnswerJoinsTheCurrentList()
{
    QFETCH(IndexList, current);
    QFETCH(QString, answer);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTenRows, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    TableModel *model = view->tableModel();
    model->setHiddenRows(current, true);
    // Taken after the seeding call, so the difference below counts the answer's step alone.
    const int before = undoIndex(view);
    QVERIFY(window.onAddHiddenRangePromptReceived(answer));
    QTEST(model->hiddenRows, "rows");
    QCOMPARE(undoIndex(view) - before, 1);
    // One undo has to restore the seeded list exactly, not merely remove the typed rows: in the
    // overlapping cases that would also show rows hidden before the answer.
    view->undoHistory()->undo();
    QCOMPARE(model->hiddenRows, current);
}

void TestPromptsHidden::addAnswerOnABigTable_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("hidden by a job") << false;
    QTest::newRow("the job cancelled") << true;
}

void TestPromptsHidden::addAnswerOnABigTable()
{
    QFETCH(bool, cancel);
    // Sized from the model's own threshold, but the typed row numbers below are fixed. The
    // threshold must be at least 99,997 for rows - 2 to lie after typed row 100015, which is index
    // 100014.
    const int rows = int(TableModel::longOperationCells) + 20;
    WindowTable fixture;
    QVERIFY(fixture.openWith(openBigTable, rows));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    TableModel *model = view->tableModel();
    QCOMPARE(model->getDataRowCount(), rows);
    // Hidden already: inside the typed run, between its pieces and after them.
    const IndexList current { 40, 70000, rows - 2, rows - 1 };
    model->setHiddenRows(current, true);
    // Set before the answer because the job starts inside that call. The dialog check below
    // depends on at least one progress signal arriving.
    model->setJobProgressClock(everyReportDue());
    bool dialogShown = false;
    // Bounds the life of the connection. It is destroyed before dialogShown, which the lambda
    // holds by reference, while the model lives on in the fixture and could still emit.
    QObject context;
    // The dialog exists only while the job runs and is gone when the call returns, so its presence
    // is noted during the signal and kept once seen.
    connect(model, &TableModel::updateProgressSignal, &context,
            [&] { dialogShown = dialogShown || model->progressDialog; });
    // Constructed only for the cancelling run, and kept alive until the end of the test so that
    // its state can be asked afterwards.
    std::optional<CancelOnReport> canceller;
    if (cancel)
        canceller.emplace(model);
    const int before = undoIndex(view);
    // The call returns true in both runs, so a cancelled job is told apart by the unchanged lists
    // and undo index, not by the return value.
    QVERIFY(window.onAddHiddenRangePromptReceived(QStringLiteral("11-100010, 100015")));
    QVERIFY(dialogShown);
    QVERIFY(!model->progressDialog);
    // Cancelling is all or nothing: no undo step, and neither the model's list nor the table data
    // may keep a part of the typed rows.
    if (cancel) {
        QVERIFY(canceller->pressed());
        QCOMPARE(undoIndex(view), before);
        QCOMPARE(model->hiddenRows, current);
        QCOMPARE(concealedRows(*model), current);
        return;
    }
    // Answers name user rows, one above the data indexes.
    IndexList expected = current;
    for (int row = 10; row <= 100009; ++row)
        expected.push_back(row);
    expected.push_back(100014);
    // std::unique removes only neighbouring duplicates, so the sort must come first. Indexes 40
    // and 70000 occur twice here; 100,001 typed rows plus the two at the end leave 100,003
    // entries.
    std::sort(expected.begin(), expected.end());
    expected.erase(std::unique(expected.begin(), expected.end()), expected.end());
    QVERIFY(model->hiddenRows == expected);
    QVERIFY(concealedRows(*model) == expected);
    QCOMPARE(model->getVisibleRowCount(), rows - int(expected.size()));
    QCOMPARE(undoIndex(view) - before, 1);
    // Undo and redo must move the model's list and the table data together, so both are compared
    // after each.
    view->undoHistory()->undo();
    QCOMPARE(model->hiddenRows, current);
    QCOMPARE(concealedRows(*model), current);
    view->undoHistory()->redo();
    QVERIFY(model->hiddenRows == expected);
    QVERIFY(concealedRows(*model) == expected);
}

void TestPromptsHidden::addExamplesNameColumnPrefixes_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("example");

    // In this prompt a bare number names a row, so with letters off the column example needs a
    // prefix.
    QTest::newRow("letters off") << false << "col3-9";
    QTest::newRow("letters on") << true << "1-5, A-C";
}

void TestPromptsHidden::addExamplesNameColumnPrefixes()
{
    QFETCH(bool, letters);
    QFETCH(QString, example);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QVERIFY(openTenRows(window, dir, letters));
    QVERIFY(window.onAddHiddenRangePrompt());
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    const QString description = launcher->descriptionLabel()->text();
    // The bold example is rendered in the theme's colour, its text between tags.
    QVERIFY2(description.contains(QLatin1Char('>') + example + QLatin1Char('<')),
             qPrintable(description));
    QVERIFY(!description.contains(QLatin1String("cow")));
}

// Changing a range without retaining it takes two commands, one to unhide the old rows and one to
// hide the new. A single undo therefore leaves nothing hidden, not the old rows.
void TestPromptsHidden::changeRowRangeUnhidesThenHides()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTenRows, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    TableModel *model = view->tableModel();
    model->setHiddenRows({ 3, 4, 5 }, true);
    const int before = undoIndex(view);
    // User rows 4 to 6, in data indexes.
    QVERIFY(window.onChangeHiddenRangePrompt(hiddenRows(3, 5), false));
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Rows to Hide:"));
    // The prompt opens with the old range filled in and fully selected, so typing replaces it, and
    // the feedback already describes it before any edit.
    QCOMPARE(launcher->promptEditor()->text(), QStringLiteral("r4-6"));
    QCOMPARE(launcher->promptEditor()->selectedText(), QStringLiteral("r4-6"));
    QCOMPARE(launcher->feedbackLabel()->text(), QStringLiteral("Rows 4-6"));
    QVERIFY(harness.answer(QStringLiteral("r8")));
    QCOMPARE(model->hiddenRows, IndexList({ 7 }));
    QCOMPARE(undoIndex(view) - before, 2);
    view->undoHistory()->undo();
    QCOMPARE(model->hiddenRows, IndexList());
}

// With the retain argument set, the old row stays hidden and the answer is added: index 3 joined
// with 7 and 8. A single row is prefilled as r4, not as a span.
void TestPromptsHidden::changeRowRangeRetainedKeepsTheOld()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTenRows, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    TableModel *model = view->tableModel();
    model->setHiddenRows({ 3 }, true);
    QVERIFY(window.onChangeHiddenRangePrompt(hiddenRows(3, 3), true));
    QCOMPARE(window.presentedLauncherObject()->promptEditor()->text(), QStringLiteral("r4"));
    QVERIFY(harness.answer(QStringLiteral("8-9")));
    QCOMPARE(model->hiddenRows, IndexList({ 3, 7, 8 }));
}

// Here bare numbers mean columns, the opposite of the add prompt, where 20-30 is read as rows. The
// feedback also evens out spacing and letter case.
void TestPromptsHidden::changeColumnFeedback_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("feedback");

    QTest::newRow("bare numbers are columns") << false << "3-9"
                                              << "Columns 3-9";
    QTest::newRow("bare list") << false << "1, 3,5-7"
                               << "Columns 1, 3, 5-7";
    QTest::newRow("a row only") << false << "r3"
                                << "(Please enter column ranges only)";
    QTest::newRow("empty") << false << ""
                           << "(No columns selected)";
    QTest::newRow("letters") << true << "B-C"
                             << "Columns B-C";
    QTest::newRow("letters one column") << true << "d"
                                        << "Column D";
}

// Checks only the prefilled text and the typing feedback; no answer is given, so the hidden
// columns are not compared.
void TestPromptsHidden::changeColumnFeedback()
{
    QFETCH(bool, letters);
    QFETCH(QString, typed);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTenRows, letters));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    view->tableModel()->setHiddenCols({ 1, 2 }, true);
    QVERIFY(window.onChangeHiddenRangePrompt(hiddenCols(1, 2), false));
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Columns to Hide:"));
    QCOMPARE(launcher->promptEditor()->text(),
             letters ? QStringLiteral("B-C") : QStringLiteral("c2-3"));
    Q_EMIT launcher->promptEditedSignal(typed);
    QTEST(launcher->feedbackLabel()->text(), "feedback");
}

void TestPromptsHidden::changeColumnWithoutColumnsChangesNothing()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openTenRows, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    TableModel *model = view->tableModel();
    model->setHiddenCols({ 1, 2 }, true);
    const int before = undoIndex(view);
    QVERIFY(window.onChangeHiddenRangePrompt(hiddenCols(1, 2), false));
    // An empty answer and one that names only a row are both refused with false, and must neither
    // unhide the old columns nor add an undo step.
    QVERIFY(!window.onChangeHiddenRangePromptReceived(QString()));
    QVERIFY(!window.onChangeHiddenRangePromptReceived(QStringLiteral("r3")));
    QCOMPARE(model->hiddenCols, IndexList({ 1, 2 }));
    QCOMPARE(undoIndex(view), before);
    // No new prompt is opened: the range to change survives the two refusals. Column 4 becomes
    // index 3, and the old indexes 1 and 2 are gone from the list.
    QVERIFY(window.onChangeHiddenRangePromptReceived(QStringLiteral("4")));
    QCOMPARE(model->hiddenCols, IndexList({ 3 }));
}

// Supplies the program's main function. The generated moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(TestPromptsHidden)
#include "tst_prompts_hidden.moc"
