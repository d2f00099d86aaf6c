/*
 * Drives the prompts that append to, prepend to, number, pad and fill the selected cells, and
 * compares the resulting column with expected texts. Most tests open a four-row table, select a
 * block, invoke a command, answer the launcher and read the cells back. The selection has to be
 * made before the command runs, because the number of selected cells decides which question comes
 * first and how many places the preview shows. Several tests also check the feedback under the
 * editor before answering, so that the preview and the written cells are held to the same
 * expectation.
 */
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QRegularExpression>
#include <QtTest>

namespace {

// A header row over four rows: names in column A, numbers in column B.
const QByteArray fourRows = "Name,Val\na,4\nb,22\nc,333\nd,4444\n";

// Has the form that WindowTable::openWith takes, so the same helper serves the fixture and tests
// that build their own window.
TableView *openFourRows(MainWindow &window, const QTemporaryDir &dir)
{
    return openTableBytes(window, dir, QStringLiteral("four.csv"), fourRows);
}

// Rows and columns count from 0 and row 0 is the header, so (1, 0, 2, 0) selects the cells "a" and
// "b". The main cell is the top left corner of the block.
void selectBlock(TableView *view, int top, int left, int bottom, int right)
{
    view->tableModel()->setMainRangeAndSelection(Range(top, left, 1),
                                                 { Range(top, left, bottom, right, 1) }, false);
}

QString cell(const TableView *view, int row, int col)
{
    const TableModel *model = view->tableModel();
    return model->data(model->index(row, col)).toString();
}

// Reads the four data rows and skips the header. Cells outside the selection are included, so a
// fill that reaches too far shows up as well.
QStringList column(const TableView *view, int col)
{
    QStringList texts;
    for (int row = 1; row <= 4; ++row)
        texts << cell(view, row, col);
    return texts;
}

// Types the text into the launcher's editor as the user would, key by key.
void typeInto(Launcher *launcher, const QString &text)
{
    QLineEdit *editor = launcher->promptEditor();
    // Clearing by key press makes the editor report a user edit, which QLineEdit::setText would
    // not do through textEdited.
    if (!editor->text().isEmpty()) {
        editor->selectAll();
        QTest::keyClick(editor, Qt::Key_Backspace);
    }
    QTest::keyClicks(editor, text);
}

QString feedbackOf(Launcher *launcher)
{
    return launcher ? launcher->feedbackLabel()->text() : QStringLiteral("(no launcher)");
}

} // namespace

// The dialogues that append, prepend and fill the selected cells, answered as a user would.
class TestPromptsFills : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aPromptLeftOpenChangesNoOtherTable();
    void commandsOpenTheirFirstStep_data();
    void commandsOpenTheirFirstStep();
    void appendOptionLeavesABreadcrumbThatReopensIt();
    void appendedTextKeepsItsSpaces_data();
    void appendedTextKeepsItsSpaces();
    void seriesPreviewShowsWhatTheFillWrites_data();
    void seriesPreviewShowsWhatTheFillWrites();
    void seriesPreviewOfManyCellsStopsAtAHundred();
    void seriesOverTwoCells_data();
    void seriesOverTwoCells();
    void uuidForms_data();
    void uuidForms();
    void uuidAnswerNamingNoFormWritesNothing();
    void randomSummaries_data();
    void randomSummaries();
    void decimalGuidePromisesTheDefaultRange();
    void firstIdValue_data();
    void firstIdValue();
    void zeroFillDigits_data();
    void zeroFillDigits();
};

// The prompt reads the active table when it is answered: switching tabs under it ends it, so
// the answer typed next reaches neither table.
void TestPromptsFills::aPromptLeftOpenChangesNoOtherTable()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFourRows));
    auto &[harness, dir, people] = fixture;
    MainWindow &window = harness.window();
    TableView *other = openTableBytes(window, dir, QStringLiteral("other.csv"), fourRows);
    QVERIFY(other);
    // Opening the second table may have made that one active, so the first is activated again
    // before its cells are selected and the prompt is opened.
    window.setActiveTable(people, false);
    selectBlock(people, 1, 1, 3, 1);
    window.onFillSelectedCellsWithSeriesPrompt();
    // Held in a QPointer so that the test can see the launcher being destroyed after the switch.
    QPointer<Launcher> launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    window.onTabIndexChanged(other);
    QCOMPARE(window.activeTable(), other);
    // The pane and the context word must both forget the prompt at once, though the launcher
    // object itself may be deleted later.
    QCOMPARE(window.activePaneView()->hostedLauncher(), nullptr);
    QVERIFY(!(window.contextWord() & LAUNCHER_OPEN_CONTEXT));
    QTRY_VERIFY(!launcher);
    QCOMPARE(column(other, 1), QStringList({ "4", "22", "333", "4444" }));
    QCOMPARE(column(people, 1), QStringList({ "4", "22", "333", "4444" }));
    // Equal cell texts alone would not reveal a change that was made and reverted; clean undo
    // stacks in both tables rule that out too.
    QVERIFY(other->isUndoStackClean());
    QVERIFY(people->isUndoStackClean());
}

// lastRow sets the size of the selection: 1 selects one cell, 2 selects two. With one cell, append
// and prepend go straight to the text; with two, they first ask whether all cells get the same
// text.
void TestPromptsFills::commandsOpenTheirFirstStep_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("lastRow");
    QTest::addColumn<QString>("question");

    QTest::newRow("append from one cell")
        << "commandAppendCellContents" << 1 << "Append the Following Text:";
    QTest::newRow("append from two cells")
        << "commandAppendCellContents" << 2 << "Select an Append Option:";
    QTest::newRow("prepend from one cell")
        << "commandPrependCellContents" << 1 << "Prepend the Following Text:";
    QTest::newRow("prepend from two cells")
        << "commandPrependCellContents" << 2 << "Select a Prepend Option:";
    QTest::newRow("series") << "commandFillSelectedCellsWithSeries" << 2
                            << "Fill Selected Cells With Series:";
    QTest::newRow("uuid") << "commandFillSelectedCellsWithUuidGuid" << 2 << "Select Format:";
    QTest::newRow("random integers") << "commandFillSelectedCellsWithRandomIntegers" << 2
                                     << "Enter the range or values to select from:";
    QTest::newRow("random decimals") << "commandFillSelectedCellsWithRandomDecimalsFloats" << 2
                                     << "Enter the range or values to select from:";
    QTest::newRow("id column") << "commandAddOrUpdateIdColumn" << 1 << "First ID Number:";
    QTest::newRow("zero fill") << "commandZeroFillWholeNumbers" << 2 << "Total Number of Digits:";
}

void TestPromptsFills::commandsOpenTheirFirstStep()
{
    QFETCH(QString, slot);
    QFETCH(int, lastRow);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFourRows));
    auto &[harness, dir, view] = fixture;
    selectBlock(view, 1, 0, lastRow, 0);
    // The temporary byte array lives until the end of the whole expression, so the pointer stays
    // valid during the call.
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QVERIFY(harness.presented());
    QTEST(harness.presented()->promptText(), "question");
}

// Follows one append through its steps: choose an option, go back through the breadcrumb, choose
// the other option and finish.
void TestPromptsFills::appendOptionLeavesABreadcrumbThatReopensIt()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFourRows));
    auto &[harness, dir, view] = fixture;
    selectBlock(view, 1, 0, 2, 0);
    QVERIFY(harness.invoke("commandAppendCellContents"));
    QVERIFY(harness.answer(QStringLiteral("Same text for all cells.")));
    QTRY_COMPARE(harness.presented() ? harness.presented()->promptText() : QString(),
                 QStringLiteral("Append the Following Text:"));
    QCOMPARE(harness.breadcrumbTexts(),
             QStringList { "Select an Append Option: Same text for all cells." });

    const QList<PrevOptionWidget *> crumbs = harness.window().activePaneView()->prevOptionList();
    QCOMPARE(crumbs.size(), 1);
    // Emitting the signal by hand does what expanding the breadcrumb in the window would do.
    Q_EMIT crumbs.front()->expandThisSignal();
    QTRY_COMPARE(harness.presented() ? harness.presented()->promptText() : QString(),
                 QStringLiteral("Select an Append Option:"));

    QVERIFY(harness.answer(QStringLiteral("Different text for each cell.")));
    QTRY_COMPARE(harness.presented() ? harness.presented()->promptText() : QString(),
                 QStringLiteral("Append the Following Series:"));
    // The space separates two texts, one for each selected cell: "a" becomes "ax" and "b" becomes
    // "by". Finishing the last step also clears the breadcrumbs.
    QVERIFY(harness.answer(QStringLiteral("x y")));
    QCOMPARE(column(view, 0), QStringList({ "ax", "by", "c", "d" }));
    QCOMPARE(harness.breadcrumbTexts(), QStringList());
}

void TestPromptsFills::appendedTextKeepsItsSpaces_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("cells");

    // The spaces are part of the answer: "a" and " - " give "a - ". Trimming the text anywhere on
    // its way would break these rows.
    QTest::newRow("append with spaces at its ends")
        << "onAppendCellContentsSingleValuePromptReceived"
        << " - " << QStringList { "a - ", "b - ", "c", "d" };
    QTest::newRow("prepend with spaces at its ends")
        << "onPrependCellContentsSingleValuePromptReceived"
        << " > " << QStringList { " > a", " > b", "c", "d" };
    QTest::newRow("an empty text changes nothing")
        << "onAppendCellContentsSingleValuePromptReceived"
        << "" << QStringList { "a", "b", "c", "d" };
}

void TestPromptsFills::appendedTextKeepsItsSpaces()
{
    QFETCH(QString, slot);
    QFETCH(QString, text);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFourRows));
    auto &[harness, dir, view] = fixture;
    selectBlock(view, 1, 0, 2, 0);
    bool acted = false;
    // A direct connection runs the slot before invokeMethod returns, which is what makes its
    // return value available here.
    QVERIFY(QMetaObject::invokeMethod(&harness.window(), slot.toLatin1().constData(),
                                      Qt::DirectConnection, Q_RETURN_ARG(bool, acted),
                                      Q_ARG(QString, text)));
    // An empty text must also be reported as not acted on, besides leaving the cells alone.
    QCOMPARE(acted, !text.isEmpty());
    QTEST(column(view, 0), "cells");
}

// Exactly two numbers with one space between them mean a start and a step: "1 2" gives 1, 1+2=3, 5
// and 7. Anything else is a list of texts written once, and cells beyond its end keep what they
// had.
void TestPromptsFills::seriesPreviewShowsWhatTheFillWrites_data()
{
    QTest::addColumn<QString>("series");
    QTest::addColumn<QString>("preview");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("integers") << "1 2"
                              << "| 1 | 3 | 5 | 7 |" << QStringList { "1", "3", "5", "7" };
    QTest::newRow("decimals") << "0.5 0.25"
                              << "| 0.5 | 0.75 | 1 | 1.25 |"
                              << QStringList { "0.5", "0.75", "1", "1.25" };
    // The quotes hold "b c" together as one text. Three texts for four cells leave the last place
    // of the preview blank, and the fourth cell keeps its "d".
    QTest::newRow("a quoted text with a space, the fourth cell kept")
        << "a \"b c\" d"
        << "| a | b c | d |  |" << QStringList { "a", "b c", "d", "d" };
    // The leading space turns the number reading off, so 1 and 2 are written as they are and the
    // last two cells stay. Trimming the answer first would make it a series again.
    QTest::newRow("a leading space makes a list of texts")
        << " 1 2"
        << "| 1 | 2 |  |  |" << QStringList { "1", "2", "c", "d" };
    QTest::newRow("three numbers are three texts")
        << "1 2 3"
        << "| 1 | 2 | 3 |  |" << QStringList { "1", "2", "3", "d" };
    // A doubled space has the same effect as a leading one: two texts, not a start and a step.
    QTest::newRow("two spaces between two numbers")
        << "1  2"
        << "| 1 | 2 |  |  |" << QStringList { "1", "2", "c", "d" };
}

void TestPromptsFills::seriesPreviewShowsWhatTheFillWrites()
{
    QFETCH(QString, series);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFourRows));
    auto &[harness, dir, view] = fixture;
    selectBlock(view, 1, 0, 4, 0);
    QVERIFY(harness.invoke("commandFillSelectedCellsWithSeries"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(harness.window().promptCellCount, 4);
    // Before anything is typed, the preview already shows one blank place for each of the four
    // selected cells.
    QCOMPARE(feedbackOf(launcher), QStringLiteral("|  |  |  |  |"));
    typeInto(launcher, series);
    QTEST(feedbackOf(launcher), "preview");
    QVERIFY(harness.answer(series));
    QTEST(column(view, 0), "cells");
}

// Selects more cells than the preview will show, to check that it is cut off after a hundred
// values and says so with an ellipsis.
void TestPromptsFills::seriesPreviewOfManyCellsStopsAtAHundred()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    QByteArray hundredRows = "Name,Val\n";
    for (int row = 1; row <= 100; ++row)
        hundredRows += "n,v\n";
    TableView *view
        = openTableBytes(harness.window(), dir, QStringLiteral("hundred.csv"), hundredRows);
    QVERIFY(view);
    selectBlock(view, 1, 0, 100, 1);
    QVERIFY(harness.invoke("commandFillSelectedCellsWithSeries"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    // 100 rows by 2 columns.
    QCOMPARE(harness.window().promptCellCount, 200);
    typeInto(launcher, QStringLiteral("1 2"));
    const QString preview = feedbackOf(launcher);
    QVERIFY2(preview.startsWith(QLatin1String("| 1 | 3 | 5 |")), qPrintable(preview));
    // The hundredth value is 1 + 99 * 2 = 199, and the ellipsis stands for the other hundred
    // cells.
    QVERIFY2(preview.endsWith(QStringLiteral("| 199 | \u2026")), qPrintable(preview));
    // One bar stands before each of the hundred values and one closes the last.
    QCOMPARE(preview.count(QLatin1Char('|')), 101);
}

void TestPromptsFills::seriesOverTwoCells_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QStringList>("cells");

    QTest::newRow("prepended") << "Select a Prepend Option:"
                               << "commandPrependCellContents"
                               << QStringList { "xa", "yb", "c", "d" };
    QTest::newRow("appended") << "Select an Append Option:"
                              << "commandAppendCellContents"
                              << QStringList { "ax", "by", "c", "d" };
    // An empty option means that the command opens the series prompt directly, with no choice in
    // between.
    QTest::newRow("filled") << ""
                            << "commandFillSelectedCellsWithSeries"
                            << QStringList { "x", "y", "c", "d" };
}

void TestPromptsFills::seriesOverTwoCells()
{
    QFETCH(QString, option);
    QFETCH(QString, slot);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFourRows));
    auto &[harness, dir, view] = fixture;
    selectBlock(view, 1, 0, 2, 0);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    if (!option.isEmpty()) {
        QCOMPARE(harness.presented()->promptText(), option);
        QVERIFY(harness.answer(QStringLiteral("Different text for each cell.")));
        // The next step may open after the answer has returned, so there can be moments without a
        // launcher; the null check keeps the retries from reading through it.
        QTRY_VERIFY(harness.presented()
                    && harness.presented()->promptText().endsWith(QLatin1String("Series:")));
        // Three bars enclose two blank places, one for each selected cell.
        QCOMPARE(feedbackOf(harness.presented()), QStringLiteral("|  |  |"));
    }
    QVERIFY(harness.answer(QStringLiteral("x y")));
    QTEST(column(view, 0), "cells");
}

void TestPromptsFills::uuidForms_data()
{
    QTest::addColumn<QString>("response");
    QTest::addColumn<QString>("pattern");

    // The upper case rows apply toUpper to this pattern. That changes only the letter range, from
    // a-f to A-F, and leaves the digits and counts as they are.
    const QString hex
        = QStringLiteral("[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}");
    QTest::newRow("standard") << "standard" << QStringLiteral("^%1$").arg(hex);
    QTest::newRow("standard upper case")
        << "standard_upper" << QStringLiteral("^%1$").arg(hex.toUpper());
    QTest::newRow("braced") << "braced" << QStringLiteral("^\\{%1\\}$").arg(hex);
    QTest::newRow("braced upper case")
        << "braced_upper" << QStringLiteral("^\\{%1\\}$").arg(hex.toUpper());
}

void TestPromptsFills::uuidForms()
{
    QFETCH(QString, response);
    QFETCH(QString, pattern);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFourRows));
    auto &[harness, dir, view] = fixture;
    selectBlock(view, 1, 0, 2, 0);
    QVERIFY(harness.invoke("commandFillSelectedCellsWithUuidGuid"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    // Chooses by the option's response value, such as "braced_upper", not by the text shown in the
    // list.
    launcher->selectOption(response);
    const QRegularExpression form(pattern);
    for (int row = 1; row <= 2; ++row) {
        const QString text = cell(view, row, 0);
        QVERIFY2(form.match(text).hasMatch(), qPrintable(text));
        // 32 hexadecimal digits and 4 hyphens make 36 characters, and the two braces bring it to
        // 38.
        QCOMPARE(text.size(), response.startsWith(QLatin1String("braced")) ? 38 : 36);
    }
    // Row 3 lies below the selection and must not be filled.
    QCOMPARE(cell(view, 3, 0), QStringLiteral("c"));
}

void TestPromptsFills::uuidAnswerNamingNoFormWritesNothing()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFourRows));
    auto &[harness, dir, view] = fixture;
    selectBlock(view, 1, 0, 2, 0);
    QVERIFY(harness.invoke("commandFillSelectedCellsWithUuidGuid"));
    // Return while the filter shows no option.
    QVERIFY(harness.answer(QStringLiteral("qqqq")));
    QCOMPARE(column(view, 0), QStringList({ "a", "b", "c", "d" }));
    QVERIFY(!harness.window().onFillSelectedCellsWithUuidGuidPromptReceived(QString()));
    // The form names are matched exactly, so "Braced" with a capital is as unknown as an empty
    // response. Both are refused without touching a cell.
    QVERIFY(
        !harness.window().onFillSelectedCellsWithUuidGuidPromptReceived(QStringLiteral("Braced")));
    QCOMPARE(column(view, 0), QStringList({ "a", "b", "c", "d" }));
}

// Each row pairs a typed text with the ranges it is understood as. Ranges come out sorted with the
// smaller end first, and overlapping ones are joined.
void TestPromptsFills::randomSummaries_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("summary");

    const QString ints = QStringLiteral("commandFillSelectedCellsWithRandomIntegers");
    const QString decimals = QStringLiteral("commandFillSelectedCellsWithRandomDecimalsFloats");
    QTest::newRow("integers: empty") << ints << ""
                                     << "0 - 100";
    // A single number is one end of a range whose other end is 0, so 10 gives 0 to 10 and -5 gives
    // -5 to 0.
    QTest::newRow("integers: one number") << ints << "10"
                                          << "0 - 10";
    QTest::newRow("integers: one negative number") << ints << "-5"
                                                   << "-5 - 0";
    QTest::newRow("integers: reversed range") << ints << "5-1"
                                              << "1 - 5";
    QTest::newRow("integers: overlapping ranges merge") << ints << "1-5, 3-8"
                                                        << "1 - 8";
    // 5 and 6 are neighbours but the ranges share no value, so they are not joined.
    QTest::newRow("integers: adjacent ranges stay two") << ints << "1-5, 6-8"
                                                        << "1 - 5, 6 - 8";
    QTest::newRow("integers: repeated values") << ints << "3, 3, 2"
                                               << "2, 3";
    QTest::newRow("integers: a value inside a range") << ints << "1-5,3"
                                                      << "1 - 5";
    // After a number, the minus separates the ends of a range even with a space before it; it is
    // not read as the sign of -5.
    QTest::newRow("integers: a space before the minus") << ints << "1 -5"
                                                        << "1 - 5";
    QTest::newRow("integers: mixed") << ints << "1-5,7,9,11"
                                     << "1 - 5, 7, 9, 11";
    // In a range with negative ends, the first minus is a sign, the spaced one separates and the
    // next is a sign again. The ends are then swapped, since -20.4 is the smaller.
    QTest::newRow("decimals: two ranges") << decimals << "1.2-5, -15.754 - -20.4"
                                          << "-20.4 - -15.754, 1.2 - 5";
    // For decimals a lone value next to a range is left out, whereas the integer row above keeps
    // 7, 9 and 11 beside 1 - 5.
    QTest::newRow("decimals: a value beside a range") << decimals << "1.2-5, 7"
                                                      << "1.2 - 5";
    QTest::newRow("decimals: one value") << decimals << "5.7"
                                         << "0 - 5.7";
    QTest::newRow("decimals: empty") << decimals << ""
                                     << "0 - 1";
}

void TestPromptsFills::randomSummaries()
{
    QFETCH(QString, slot);
    QFETCH(QString, text);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFourRows));
    auto &[harness, dir, view] = fixture;
    selectBlock(view, 1, 1, 4, 1);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    // Something is typed first so that the rows with an empty text still make an edit: clearing
    // the "9" has to bring back the default summary.
    typeInto(launcher, QStringLiteral("9"));
    typeInto(launcher, text);
    QTEST(feedbackOf(launcher), "summary");
    // A fixed seed makes the numbers repeatable. The override is static, hence the reset right
    // after the answer, so that later fills don't share it.
    TableView::setFillSeedOverride(7);
    QVERIFY(harness.answer(text));
    TableView::setFillSeedOverride(std::nullopt);
    // Every selected cell got a number from what was understood.
    for (const QString &value : column(view, 1)) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        QVERIFY2(ok, qPrintable(value));
        // One bound for all rows: -20.4 is the lowest end of any range in the table and 100 the
        // highest, from the integer default.
        QVERIFY2(number >= -20.4 && number <= 100, qPrintable(value));
    }
}

// The guide promises a range for an empty answer, and the feedback shown before any typing has to
// name the same one.
void TestPromptsFills::decimalGuidePromisesTheDefaultRange()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    QVERIFY(openFourRows(harness.window(), dir));
    QVERIFY(harness.invoke("commandFillSelectedCellsWithRandomDecimalsFloats"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    const QString guide = launcher->descriptionLabel()->text();
    QVERIFY2(guide.contains(QStringLiteral("Press enter for 0.0 to 1.0.")), qPrintable(guide));
    QCOMPARE(feedbackOf(launcher), QStringLiteral("0 - 1"));
}

void TestPromptsFills::firstIdValue_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("askedAgain");
    QTest::addColumn<QStringList>("ids");

    // Counting up by one from -3 passes the sign change and reaches 0 in the fourth row.
    QTest::newRow("a negative first number")
        << "-3" << false << QStringList { "-3", "-2", "-1", "0" };
    QTest::newRow("a decimal") << "1.5" << true << QStringList { "a", "b", "c", "d" };
    QTest::newRow("empty") << "" << true << QStringList { "a", "b", "c", "d" };
}

void TestPromptsFills::firstIdValue()
{
    QFETCH(QString, answer);
    QFETCH(bool, askedAgain);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFourRows));
    auto &[harness, dir, view] = fixture;
    QVERIFY(harness.invoke("commandAddOrUpdateIdColumn"));
    QPointer<Launcher> first = harness.presented();
    QVERIFY(first);
    // The proposed 1 is fully selected, so typing replaces it instead of adding digits to it.
    QCOMPARE(first->promptEditor()->text(), QStringLiteral("1"));
    QCOMPARE(first->promptEditor()->selectedText(), QStringLiteral("1"));
    // Discards requests recorded earlier, so that the count below covers this answer alone.
    MsgBox::takeTestRequests();
    QVERIFY(harness.answer(answer));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), askedAgain ? 1 : 0);
    if (askedAgain) {
        QCOMPARE(boxes.front().text, QStringLiteral("Must be a whole number."));
        // The refused launcher goes away and a new one takes its place. It starts from the default
        // 1 again, not from the refused text.
        QTRY_VERIFY(!first);
        QVERIFY(harness.presented());
        QCOMPARE(harness.presented()->promptText(), QStringLiteral("First ID Number:"));
        QCOMPARE(harness.presented()->promptEditor()->text(), QStringLiteral("1"));
    } else {
        // On success the ID column comes first, which is why its header and the ids are read from
        // column 0. After a refusal the same column still holds the names.
        QCOMPARE(cell(view, 0, 0), QStringLiteral("ID"));
    }
    QTEST(column(view, 0), "ids");
}

// Allowed are whole numbers from 0 to 1000, both ends included. An empty message column means that
// the answer is accepted and the prompt closes.
void TestPromptsFills::zeroFillDigits_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QStringList>("cells");

    const QStringList unchanged { "4", "22", "333", "4444" };
    // Zero is a valid answer that pads nothing, so it passes without a message.
    QTest::newRow("zero digits") << "0"
                                 << "" << unchanged;
    // Shorter numbers are padded on the left, 4 to 004 and 22 to 022, while 4444 already has more
    // digits and is never cut.
    QTest::newRow("three digits") << "3"
                                  << "" << QStringList { "004", "022", "333", "4444" };
    QTest::newRow("negative") << "-1"
                              << "Must be a whole number from 0 to 1000." << unchanged;
    QTest::newRow("not a whole number") << "2.5"
                                        << "Must be a whole number from 0 to 1000." << unchanged;
    QTest::newRow("above the bound") << "1001"
                                     << "Must be a whole number from 0 to 1000." << unchanged;
    // Still fits into a 32-bit integer, so reading the number succeeds and the bound itself has to
    // refuse it. Padding to that length would need gigabytes for each cell.
    QTest::newRow("two billion") << "2000000000"
                                 << "Must be a whole number from 0 to 1000." << unchanged;
}

void TestPromptsFills::zeroFillDigits()
{
    QFETCH(QString, answer);
    QFETCH(QString, message);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFourRows));
    auto &[harness, dir, view] = fixture;
    selectBlock(view, 1, 1, 4, 1);
    QVERIFY(harness.invoke("commandZeroFillWholeNumbers"));
    QPointer<Launcher> first = harness.presented();
    QVERIFY(first);
    MsgBox::takeTestRequests();
    QVERIFY(harness.answer(answer));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
    // The launcher that was answered goes away in both cases; after a refusal a new one asks the
    // same question.
    QTRY_VERIFY(!first);
    if (!message.isEmpty()) {
        QCOMPARE(boxes.front().text, message);
        QVERIFY(harness.presented());
        QCOMPARE(harness.presented()->promptText(), QStringLiteral("Total Number of Digits:"));
    } else {
        QVERIFY(!harness.presented());
    }
    QTEST(column(view, 1), "cells");
}

// Provides main() and runs the slots in the order of their declaration; the moc include below it
// is needed because the class lives in this source file.
QTEST_MAIN(TestPromptsFills)
#include "tst_prompts_fills.moc"
