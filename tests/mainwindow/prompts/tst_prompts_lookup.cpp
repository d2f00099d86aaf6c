/*
 * Drives the column lookup through its chain of prompts: source file, source key, source values,
 * target file, target key, target value, then insert or overwrite. Each answer presents the next
 * step, leaves a breadcrumb and is kept in the window's lookup fields, from which the final step
 * writes the target table. The helpers read and answer the presented launcher, so the tests are
 * lists of answers with checks between them. Besides the table contents, the tests check live
 * highlights and feedback, going back, refused answers, and a source that cannot be opened or is
 * closed midway.
 */
#include "launcher/launcher.h"
#include "launcher/prevoptionwidget.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "support/fixtures.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QUndoStack>
#include <QtTest>

#include <set>

namespace {

// prompts/keys.csv: ids 1 to 4 with names and three empty columns D to F; prompts/values.csv:
// ids 3, 1 and 9 with four value columns B to E. Both start with a header row.
TableView *openFixture(MainWindow &window, const QTemporaryDir &dir, const QString &name)
{
    // The fixture's bytes are opened as a table under the test's own directory, so edits do not
    // reach the fixture itself. An unreadable fixture gives null, which callers must check before
    // they use the view.
    QFile fixture(fixturePath("/prompts/") + name);
    if (!fixture.open(QIODevice::ReadOnly))
        return nullptr;
    // The last argument makes the table name its columns by letters, which the answers and
    // expected texts here rely on.
    return numberAsUser(window, openTableBytes(window, dir, name, fixture.readAll()), true);
}

// The full path is what the file steps take as an answer and what their breadcrumbs show.
QString pathOf(const TableView *view)
{
    return view->tableModel()->filePath();
}

// The letters of the columns the table highlights, in order.
QString highlightedColumns(const TableView *view)
{
    // A set, since it drops duplicates and sorts: ranges starting in columns 3, 1 and 3 give
    // "B,D".
    std::set<int> cols;
    // The first column alone is read, so a range spanning B to D would show as "B". The expected
    // "B,C,D" therefore also says that there is one range for each column.
    for (const Range &range : view->tableModel()->findReplaceMatches)
        cols.insert(range.startCol);
    QStringList letters;
    for (const int col : cols)
        letters << Utilities::columnNumberToLetters(col);
    return letters.join(QLatin1Char(','));
}

// With nothing presented this returns a marker instead of using a null launcher, so that a failed
// comparison shows that the chain had ended.
QString promptText(WindowHarness &harness)
{
    Launcher *launcher = harness.presented();
    return launcher ? launcher->promptText() : QStringLiteral("(no launcher)");
}

QString editorText(WindowHarness &harness)
{
    Launcher *launcher = harness.presented();
    return launcher ? launcher->promptEditor()->text() : QStringLiteral("(no launcher)");
}

QString feedback(WindowHarness &harness)
{
    Launcher *launcher = harness.presented();
    return launcher ? launcher->feedbackLabel()->text() : QStringLiteral("(no launcher)");
}

// Answers the presented step as a script would: a choice by its response, else the text.
bool choose(WindowHarness &harness, const QString &answer)
{
    Launcher *launcher = harness.presented();
    if (!launcher)
        return false;
    // True means that the answer was delivered, not that the step accepted it; a refused answer is
    // seen in the prompt that follows.
    launcher->selectOption(answer);
    return true;
}

// Types into the presented step key by key, so that its live slot sees each edit.
bool typeLive(WindowHarness &harness, const QString &text)
{
    Launcher *launcher = harness.presented();
    if (!launcher)
        return false;
    // The prefilled answer goes first, so that the result does not depend on it or on where the
    // cursor stands in it.
    launcher->promptEditor()->clear();
    QTest::keyClicks(launcher->promptEditor(), text);
    return true;
}

// Stops at the first answer that finds no launcher, so a chain that ends early fails here and not
// in a later comparison.
bool chooseAll(WindowHarness &harness, const QStringList &answers)
{
    for (const QString &answer : answers) {
        if (!choose(harness, answer))
            return false;
    }
    return true;
}

} // namespace

class TestPromptsLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test function and each data row; a failure here keeps that test from
    // running without a directory.
    void init() { QVERIFY(dir.isValid()); }
    void lookupWithinOneTable();
    void lookupBetweenTwoTables_data();
    void lookupBetweenTwoTables();
    void starListsEveryColumnButTheKey();
    void destinationHighlightSpansTheValueColumns();
    void clickOnAnotherColumnFillsTheEditor();
    void breadcrumbReopensTheKeyStepWithItsAnswer();
    void unopenableFileEndsWithABox_data();
    void unopenableFileEndsWithABox();
    void unparsableColumnAsksAgain_data();
    void unparsableColumnAsksAgain();
    void closedTableStopsTheLookup();
    void mismatchStepOnlyByName();

private:
    // Lives as long as the test object, so all tests share it and files written by one are still
    // there for the next. A test that needs a file to be absent must use a name that no other test
    // writes.
    QTemporaryDir dir;
};

// Source and target are the same table here: column B is looked up by the ids in A and written to
// D. It also checks the prefilled answer of each column step and the state left after the run.
void TestPromptsLookup::lookupWithinOneTable()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    TableView *keys = openFixture(window, dir, QStringLiteral("keys.csv"));
    QVERIFY(keys);
    window.setActiveTable(keys);

    QVERIFY(harness.invoke("commandColumnLookup"));
    QCOMPARE(promptText(harness), QStringLiteral("Select the File to Look Up Data From:"));
    QCOMPARE(harness.presented()->optionData().front().response, QStringLiteral("(Current file)"));
    // An empty answer at a file step takes the active table, which is why keys is made active
    // above.
    QVERIFY(choose(harness, QString()));
    QCOMPARE(promptText(harness), QStringLiteral("Enter the Source Key Column:"));
    // An empty key answer follows the selection: the main cell is in column A.
    QCOMPARE(editorText(harness), QStringLiteral("A"));
    QVERIFY(choose(harness, QStringLiteral("A")));
    QCOMPARE(promptText(harness), QStringLiteral("Enter the Source Value Column(s):"));
    // The value step is prefilled with the column right of the key, B after A, and is highlighted
    // before anything is typed.
    QCOMPARE(editorText(harness), QStringLiteral("B"));
    QCOMPARE(highlightedColumns(keys), QStringLiteral("B"));
    QVERIFY(choose(harness, QStringLiteral("B")));
    // The target file step, again answered with the active table.
    QVERIFY(choose(harness, QString()));
    QCOMPARE(promptText(harness), QStringLiteral("Enter the Destination Key Column:"));
    QVERIFY(harness.presented()->descriptionLabel()->text().contains(
        QStringLiteral("For selected column, leave blank and hit enter.")));
    QVERIFY(choose(harness, QStringLiteral("A")));
    // The target value is prefilled in the same way, from the target key A.
    QCOMPARE(editorText(harness), QStringLiteral("B"));
    QVERIFY(choose(harness, QStringLiteral("D")));
    QCOMPARE(promptText(harness),
             QStringLiteral("Do you want to insert new columns or overwrite existing columns?"));
    // One breadcrumb for each of the six answered steps; the insert question is still open and has
    // none.
    QCOMPARE(harness.breadcrumbTexts().size(), 6);

    // Taken just before the last answer, so that the difference counts the lookup alone.
    const int before = undoCount(keys);
    // Answered in words here, while lookupBetweenTwoTables gives the identifier form; both must
    // end in overwriting.
    QVERIFY(choose(harness, QStringLiteral("Overwrite existing columns")));
    QVERIFY(!window.lookupInsertNewColumns);
    QCOMPARE(undoCount(keys), before + 1);
    // The header row is matched like the others: "id" finds "id", so the heading of D turns into
    // "name" as well.
    QCOMPARE(tableText(keys),
             QStringList({ "id|name|note|name|stock|colour", "1|Ann|x|Ann||", "2|Bob|y|Bob||",
                           "3|Cy|z|Cy||", "4|Dee|w|Dee||" }));
    QVERIFY(harness.breadcrumbTexts().isEmpty());
    // The answers stay after the end; the mismatch value is never asked for by the chain.
    QCOMPARE(window.lookupFromKeyCol, 0);
    QCOMPARE(window.lookupFromValueCols, std::vector<int>({ 1 }));
    // Column fields count from 0, so the answer D is kept as 3.
    QCOMPARE(window.lookupToKeyCol, 0);
    QCOMPARE(window.lookupToValueCol, 3);
    QCOMPARE(window.lookupFromValueColsText, QStringLiteral("Column B"));
    QVERIFY(window.lookupMismatchValue.isEmpty());
}

// Keys 1 and 3 are found in the source. Keys 2 and 4 are not and get empty cells, and source id 9
// adds no row. With three value columns and target D, overwriting fills D to F, while inserting
// puts the new columns at D to F and moves the old ones to G to I.
void TestPromptsLookup::lookupBetweenTwoTables_data()
{
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("overwrite") << "overwrite_existing_columns"
                               << QStringList({ "id|name|note|price|stock|colour",
                                                "1|Ann|x|10|7|blue", "2|Bob|y|||",
                                                "3|Cy|z|30|5|red", "4|Dee|w|||" });
    // The values go into new columns; the columns that were there move right untouched.
    QTest::newRow("insert") << "insert_new_columns"
                            << QStringList({ "id|name|note|price|stock|colour|price|stock|colour",
                                             "1|Ann|x|10|7|blue|||", "2|Bob|y||||||",
                                             "3|Cy|z|30|5|red|||", "4|Dee|w||||||" });
}

// Runs the same six answers for both choices, then checks that the source is untouched and that
// one undo takes back the whole lookup.
void TestPromptsLookup::lookupBetweenTwoTables()
{
    QFETCH(QString, choice);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    TableView *values = openFixture(window, dir, QStringLiteral("values.csv"));
    TableView *keys = openFixture(window, dir, QStringLiteral("keys.csv"));
    QVERIFY(values && keys);
    window.setActiveTable(keys);
    const QStringList sourceBefore = tableText(values);

    QVERIFY(harness.invoke("commandColumnLookup"));
    // Both files are named by path, so neither file step falls back on the active table.
    QVERIFY(chooseAll(harness,
                      { pathOf(values), QStringLiteral("A"), QStringLiteral("B-D"), pathOf(keys),
                        QStringLiteral("A"), QStringLiteral("D") }));
    // The breadcrumbs show the answers as they were read, not as typed: "A" becomes "Column A" and
    // "B-D" becomes "Columns B-D".
    QCOMPARE(harness.breadcrumbTexts(),
             QStringList({ "Select the File to Look Up Data From: " + pathOf(values),
                           "Enter the Source Key Column: Column A",
                           "Enter the Source Value Column(s): Columns B-D",
                           "Select the File to Write Data To: " + pathOf(keys),
                           "Enter the Destination Key Column: Column A",
                           "Enter the Destination Value Column: Column D" }));
    QVERIFY(choose(harness, choice));
    QTEST(tableText(keys), "expected");
    // Inserting the columns and filling them must count as one undo step, or the single undo below
    // would restore only part of the table.
    QCOMPARE(undoCount(keys), 1);
    QCOMPARE(tableText(values), sourceBefore);
    QCOMPARE(undoCount(values), 0);
    keys->undoHistory()->undo();
    QCOMPARE(tableText(keys),
             QStringList({ "id|name|note|price|stock|colour", "1|Ann|x|||", "2|Bob|y|||",
                           "3|Cy|z|||", "4|Dee|w|||" }));
}

// With key C, "*" stands for A, B, D and E, which the feedback joins into the spans A-B and D-E.
void TestPromptsLookup::starListsEveryColumnButTheKey()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    TableView *values = openFixture(window, dir, QStringLiteral("values.csv"));
    QVERIFY(values);
    QVERIFY(harness.invoke("commandColumnLookup"));
    QVERIFY(chooseAll(harness, { QString(), QStringLiteral("C") }));
    QVERIFY(typeLive(harness, QStringLiteral("*")));
    QCOMPARE(highlightedColumns(values), QStringLiteral("A,B,D,E"));
    QCOMPARE(feedback(harness), QStringLiteral("Columns A-B, D-E"));
    // Typing changes the highlight and the feedback but not the stored answer, which is still the
    // prefilled D, index 3. It changes once the step is answered.
    QCOMPARE(window.lookupFromValueCols, std::vector<int>({ 3 }));
    QVERIFY(choose(harness, QStringLiteral("*")));
    QCOMPARE(window.lookupFromValueCols, std::vector<int>({ 0, 1, 3, 4 }));
    QCOMPARE(harness.breadcrumbTexts().constLast(),
             QStringLiteral("Enter the Source Value Column(s): Columns A-B, D-E"));
}

// The target step asks for one column, but the lookup writes as many as the source has, side by
// side. The highlight must show all of them: three columns from D reach F.
void TestPromptsLookup::destinationHighlightSpansTheValueColumns()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    TableView *values = openFixture(window, dir, QStringLiteral("values.csv"));
    TableView *keys = openFixture(window, dir, QStringLiteral("keys.csv"));
    QVERIFY(values && keys);
    QVERIFY(harness.invoke("commandColumnLookup"));
    QVERIFY(chooseAll(harness,
                      { pathOf(values), QStringLiteral("A"), QStringLiteral("B-D"), pathOf(keys),
                        QStringLiteral("A") }));
    QCOMPARE(promptText(harness), QStringLiteral("Enter the Destination Value Column:"));
    // Before any typing the highlight already spans three columns from the prefilled B.
    QCOMPARE(highlightedColumns(keys), QStringLiteral("B,C,D"));
    QVERIFY(typeLive(harness, QStringLiteral("D")));
    QCOMPARE(highlightedColumns(keys), QStringLiteral("D,E,F"));
    QCOMPARE(feedback(harness), QStringLiteral("Columns D-F"));
    // The source must lose its highlight once the chain has moved on to the target table.
    QCOMPARE(highlightedColumns(values), QString());
}

// While a column step is open, moving the main cell in the table replaces the text of the editor,
// the highlight and the feedback.
void TestPromptsLookup::clickOnAnotherColumnFillsTheEditor()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    TableView *values = openFixture(window, dir, QStringLiteral("values.csv"));
    QVERIFY(values);
    QVERIFY(harness.invoke("commandColumnLookup"));
    QVERIFY(choose(harness, QString()));
    QCOMPARE(editorText(harness), QStringLiteral("A"));
    QCOMPARE(highlightedColumns(values), QStringLiteral("A"));

    // Row 2, column 2 counted from 0, hence C. The editor is polled, since the refill may need a
    // turn of the event loop.
    values->moveSelection(2, 2);
    QTRY_COMPARE(editorText(harness), QStringLiteral("C"));
    QCOMPARE(highlightedColumns(values), QStringLiteral("C"));
    QCOMPARE(feedback(harness), QStringLiteral("Column C"));
    // The refill is no edit: the answer remembered for the step is still the typed one.
    QVERIFY(window.lookupFromKeyColAnswer.isEmpty());

    // The value step must follow the selection too, not just the key step: column 3 gives D.
    QVERIFY(choose(harness, QStringLiteral("A")));
    values->moveSelection(1, 3);
    QTRY_COMPARE(editorText(harness), QStringLiteral("D"));
    QCOMPARE(highlightedColumns(values), QStringLiteral("D"));
}

// Going back must show the answer as it was typed, drop the breadcrumbs from that step on and keep
// what later steps had stored.
void TestPromptsLookup::breadcrumbReopensTheKeyStepWithItsAnswer()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    TableView *values = openFixture(window, dir, QStringLiteral("values.csv"));
    QVERIFY(values);
    QVERIFY(harness.invoke("commandColumnLookup"));
    // The key is typed in lower case on purpose, so that the reopened editor shows whether the
    // typed text or the column's letter was kept.
    QVERIFY(chooseAll(harness, { QString(), QStringLiteral("c"), QStringLiteral("D") }));
    QCOMPARE(promptText(harness), QStringLiteral("Select the File to Write Data To:"));
    const QList<PrevOptionWidget *> crumbs = window.activePaneView()->prevOptionList();
    QCOMPARE(crumbs.size(), 3);

    // The middle breadcrumb, index 1, belongs to the key step; the signal is emitted directly in
    // place of a user's action on it.
    Q_EMIT crumbs.at(1)->goHereSignal();
    QCOMPARE(promptText(harness), QStringLiteral("Enter the Source Key Column:"));
    QCOMPARE(editorText(harness), QStringLiteral("c"));
    QCOMPARE(highlightedColumns(values), QStringLiteral("C"));
    // The file step before the reopened one is the one breadcrumb left.
    QCOMPARE(harness.breadcrumbTexts().size(), 1);
    QCOMPARE(window.lookupFromValueCols, std::vector<int>({ 3 }));
}

// Empty content means that the file is not created. The binary bytes are written as two literals
// because a hex escape would go on into the E, and the length is given because a plain C string
// would end at the first zero byte.
void TestPromptsLookup::unopenableFileEndsWithABox_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("missing file") << "missing.csv" << QByteArray();
    // The binary question is answered as Escape would: the file stays closed.
    QTest::newRow("binary file refused") << "binary.csv"
                                         << QByteArray("\x7f"
                                                       "ELF\0\0\1\2",
                                                       8);
}

// A source that cannot be opened ends the chain with a box naming the path: no launcher, no
// breadcrumbs, no source view and no change to the open table.
void TestPromptsLookup::unopenableFileEndsWithABox()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, content);
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    TableView *keys = openFixture(window, dir, QStringLiteral("keys.csv"));
    QVERIFY(keys);
    QVERIFY(harness.invoke("commandColumnLookup"));
    // Empties the recorded boxes, so that those read below come from this answer.
    MsgBox::takeTestRequests();
    const QString missing = QDir(dir.path()).filePath(name);
    if (!content.isEmpty()) {
        QFile file(missing);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(content), content.size());
    }
    QVERIFY(choose(harness, missing));

    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QVERIFY2(!boxes.isEmpty(), qPrintable(promptText(harness)));
    // The last box is checked, since a binary file can raise its own question before this message.
    QVERIFY2(boxes.constLast().text.contains(QStringLiteral("The file could not be opened:")),
             qPrintable(boxes.constLast().text));
    QVERIFY(boxes.constLast().text.contains(missing));
    QTRY_VERIFY(!harness.presented());
    QVERIFY(harness.breadcrumbTexts().isEmpty());
    QVERIFY(!window.lookupFromView);
    QCOMPARE(undoCount(keys), 0);
}

// The answers in "before" lead up to the step under test; empty ones take the active table. Four
// answers reach the target key and a fifth, "A", reaches the target value.
void TestPromptsLookup::unparsableColumnAsksAgain_data()
{
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("source key") << QStringList({ QString() }) << "Enter the Source Key Column:";
    QTest::newRow("destination key")
        << QStringList({ QString(), "A", "B", QString() }) << "Enter the Destination Key Column:";
    QTest::newRow("destination value") << QStringList({ QString(), "A", "B", QString(), "A" })
                                       << "Enter the Destination Value Column:";
}

// A column that cannot be read presents the same step again with the text kept for mending, the
// reason in brackets, no highlight and no new breadcrumb.
void TestPromptsLookup::unparsableColumnAsksAgain()
{
    QFETCH(QStringList, before);
    QFETCH(QString, prompt);
    WindowHarness harness;
    QVERIFY(harness.ready());
    TableView *keys = openFixture(harness.window(), dir, QStringLiteral("keys.csv"));
    QVERIFY(keys);
    QVERIFY(harness.invoke("commandColumnLookup"));
    QVERIFY(chooseAll(harness, before));
    QCOMPARE(promptText(harness), prompt);
    const int crumbs = int(harness.breadcrumbTexts().size());

    QVERIFY(choose(harness, QStringLiteral("B!")));
    QCOMPARE(promptText(harness), prompt);
    QCOMPARE(editorText(harness), QStringLiteral("B!"));
    QVERIFY2(feedback(harness).startsWith(QLatin1Char('(')), qPrintable(feedback(harness)));
    QCOMPARE(highlightedColumns(keys), QString());
    QCOMPARE(harness.breadcrumbTexts().size(), crumbs);
    QCOMPARE(undoCount(keys), 0);
}

// Closes the source after all columns are chosen but before the last question is answered. The
// window must forget the view, and both the last slot and the run itself must then refuse and
// leave the target as it was.
void TestPromptsLookup::closedTableStopsTheLookup()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    TableView *values = openFixture(window, dir, QStringLiteral("values.csv"));
    TableView *keys = openFixture(window, dir, QStringLiteral("keys.csv"));
    QVERIFY(values && keys);
    QVERIFY(harness.invoke("commandColumnLookup"));
    QVERIFY(chooseAll(harness,
                      { pathOf(values), QStringLiteral("A"), QStringLiteral("B-D"), pathOf(keys),
                        QStringLiteral("A"), QStringLiteral("D") }));
    const QStringList keysBefore = tableText(keys);

    QVERIFY(window.closeFile(values, true));
    QVERIFY(!window.lookupFromView);
    // The slot is called directly, and then the run, so that each has to notice the lost source by
    // itself.
    QVERIFY(!window.onColumnLookupInsertNewColsPromptReceived(
        QStringLiteral("overwrite_existing_columns")));
    QVERIFY(!window.runColumnLookup());
    QCOMPARE(tableText(keys), keysBefore);
    QCOMPARE(undoCount(keys), 0);
}

// The mismatch prompt is not part of the chain and is reached by invoking its slot. Its answer is
// stored and starts the lookup.
void TestPromptsLookup::mismatchStepOnlyByName()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    TableView *keys = openFixture(window, dir, QStringLiteral("keys.csv"));
    QVERIFY(keys);
    QVERIFY(harness.invoke("commandColumnLookup"));
    // Stops at the insert question, so that the columns are set but nothing has been written yet.
    QVERIFY(chooseAll(harness, { QString(), "A", "B", QString(), "A", "D" }));

    QVERIFY(harness.invoke("onColumnLookupHandleMismatchesPrompt"));
    QCOMPARE(promptText(harness),
             QStringLiteral("Enter the value for cells with mismatched keys:"));
    // This answer alone runs the lookup with the columns chosen so far, hence the one undo step
    // and "Ann" in column D below.
    QVERIFY(choose(harness, QStringLiteral("n/a")));
    QCOMPARE(window.lookupMismatchValue, QStringLiteral("n/a"));
    // The value is handed on unused: keys that have no match stay empty.
    QCOMPARE(undoCount(keys), 1);
    QCOMPARE(tableText(keys).at(1), QStringLiteral("1|Ann|x|Ann||"));
    // A new run resets the remembered column answers, not the mismatch value.
    QVERIFY(harness.invoke("commandColumnLookup"));
    QVERIFY(window.lookupFromKeyColAnswer.isEmpty());
    QCOMPARE(window.lookupMismatchValue, QStringLiteral("n/a"));
}

// The class is declared in a source file, so the moc output must be included after it for its
// slots to be found.
QTEST_MAIN(TestPromptsLookup)
#include "tst_prompts_lookup.moc"
