/*
 * Tests the prompts that go to, select, move or duplicate cells, rows and columns of a table. A
 * test opens a generated or fixture table through WindowTable, invokes a prompt's slot, sends text
 * as a live edit to check feedback and highlight, then answers and checks the main cell, selection
 * or contents. Answers count rows and columns as the user sees them, while the expected cells
 * count from 0. Refused answers must leave the table alone, and most of them are checked for the
 * message or the prompt that follows.
 */
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "support/fixtures.h"
#include "support/rangetext.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QScrollBar>
#include <QtTest>

namespace {

// Many rows under one header row, so that the view can scroll.
QByteArray tallGrid()
{
    // Row n holds the number n in its first column. The loop stops at 299, so with the header
    // there are 300 rows, enough for targets such as A250.
    QByteArray csv = "Name,Code,Note,Last\n";
    for (int row = 1; row < 300; ++row)
        csv += QByteArray::number(row) + ",c,d,e\n";
    return csv;
}

// The window and directory come first in all the openers, because WindowTable::openWith supplies
// these two and passes its further arguments after them.
TableView *openBytes(MainWindow &window, const QTemporaryDir &dir, const QString &name,
                     const QByteArray &bytes, bool letters)
{
    return numberAsUser(window, openTableBytes(window, dir, name, bytes), letters);
}

// Four columns and 300 rows: room to scroll down and few columns to read in expected texts.
TableView *openGrid(MainWindow &window, const QTemporaryDir &dir, bool letters)
{
    return openBytes(window, dir, QStringLiteral("tall.csv"), tallGrid(), letters);
}

// prompts/grid.csv: a header row and four data rows of four columns.
TableView *openFixture(MainWindow &window, const QTemporaryDir &dir, bool letters)
{
    QFile fixture(fixturePath("/prompts/grid.csv"));
    if (!fixture.open(QIODevice::ReadOnly))
        return nullptr;
    return openBytes(window, dir, QStringLiteral("grid.csv"), fixture.readAll(), letters);
}

// The same table with data rows 0 and 1 hidden, rows numbered from 1: user row 3 is the first
// visible row.
TableView *openHiddenRowsFixture(MainWindow &window, const QTemporaryDir &dir, bool letters)
{
    // Opened in full first, as rows can be hidden once the model holds them.
    TableView *view = openFixture(window, dir, letters);
    if (!view)
        return nullptr;
    view->tableModel()->setHiddenRows({ 0, 1 }, true);
    // Null unless data row 2 has become visible row 0, so a test cannot run on a table whose rows
    // were not hidden.
    return view->tableModel()->tableData.getVisibleRowIndex(2, false) == 0 ? view : nullptr;
}

// Many columns, so that the view can scroll sideways; row 0 names them Col1, Col2, ...
QByteArray wideGrid()
{
    // The names count from 1 and the indexes from 0, so Col40 is column 39. With 200 rows below
    // the header the view can scroll both ways.
    QByteArrayList header;
    QByteArrayList cells;
    for (int col = 1; col <= 80; ++col) {
        header << "Col" + QByteArray::number(col);
        cells << "v" + QByteArray::number(col);
    }
    QByteArray csv = header.join(',') + '\n';
    for (int row = 0; row < 200; ++row)
        csv += cells.join(',') + '\n';
    return csv;
}

// "+" or "-" for each "row,col" of the probes, as the cell is selected or not.
QString selectedProbes(const TableView *view, const QString &probes)
{
    // One sign for each probe in the order given: "1,1 0,1" gives "+-" when just the first is
    // selected. Asking cell by cell keeps the check independent of how the selection is split into
    // ranges.
    QString out;
    for (const QString &probe : probes.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const int row = probe.section(QLatin1Char(','), 0, 0).toInt();
        const int col = probe.section(QLatin1Char(','), 1, 1).toInt();
        out += view->tableModel()->checkIsSelected(Range(row, col, 1)) ? u'+' : u'-';
    }
    return out;
}

// The table's data cells, one row per line and cells joined by '|'.
QStringList tableText(const TableView *view, int rows, int cols)
{
    // Read by data index and not by visible position, so hidden rows and columns are included. The
    // move tests need this to see the whole order.
    const TableModel *model = view->tableModel();
    QStringList lines;
    for (int row = 0; row < rows; ++row) {
        QStringList cells;
        for (int col = 0; col < cols; ++col)
            cells << model->tableData.getRawCellData(row, col).toString();
        lines << cells.join(QLatin1Char('|'));
    }
    return lines;
}

// Row and column from 0, counted over the visible rows.
QString mainCellText(const TableView *view)
{
    const Range &main = view->tableModel()->mainCell;
    return QStringLiteral("%1,%2").arg(main.startRow).arg(main.startCol);
}

} // namespace

// Every test opens its own WindowTable, so no table or selection carries over from one test to the
// next. The recorded message boxes are shared, which is why tests that count them empty the record
// first.
class TestPromptsNavigation : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellPromptsFollowTheTypedCell_data();
    void cellPromptsFollowTheTypedCell();
    void cancelRestoresBothScrollBars();
    void goToCellScrollsOnlyWhenTheCellIsOutside();
    void eachPromptOpensFromItsSlot_data();
    void eachPromptOpensFromItsSlot();
    void moveCellContentsLandsTheMainCellOnTheTypedCell();
    void selectRangeAnswers_data();
    void selectRangeAnswers();
    void wrongRangeShowsOneBoxAndAsksAgain();
    void goToColumnOptionsHighlightAndScroll_data();
    void goToColumnOptionsHighlightAndScroll();
    void moveColumnsAnswers_data();
    void moveColumnsAnswers();
    void moveRowsAnswers_data();
    void moveRowsAnswers();
    void goToColumnRefusesAnAnswerWithoutLabel();
    void hiddenRowsAreNotPlaces_data();
    void hiddenRowsAreNotPlaces();
    void targetsPastTheLargestTableAreAskedAgain_data();
    void targetsPastTheLargestTableAreAskedAgain();
};

// In the first row "m" highlights both selected ranges while typed, but the answer keeps the main
// one alone. C12 becomes row 11, column 2, and r4c3 becomes 3,2. Selecting from B5 to D2 covers
// rows 1 to 4 and columns 1 to 3 and leaves the main cell at B5, here a corner of the block but
// not its top left.
void TestPromptsNavigation::cellPromptsFollowTheTypedCell_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("highlights");
    QTest::addColumn<QString>("mainCell");
    QTest::addColumn<QString>("selection");
    QTest::addColumn<RangeVector>("before");

    // The main cell starts at B5 (visible 4, 1) unless before says otherwise.
    const RangeVector twoRanges { Range(4, 1, 1), Range(8, 3, 9, 4, 1) };
    QTest::newRow("go to m keeps the main range alone")
        << "commandGoToCell" << true << "m" << "Go to Cell:" << "Cell B5"
        << "C(4,1)* B(8,3-9,4)" << "4,1" << "C(4,1)*" << twoRanges;
    QTest::newRow("go to C12 with letters")
        << "commandGoToCell" << true << "C12" << "Go to Cell:" << "Cell C12" << "C(11,2)*"
        << "11,2" << "C(11,2)*" << RangeVector();
    QTest::newRow("go to r4c3 with numbers")
        << "commandGoToCell" << false << "r4c3" << "Go to Cell:" << "Row 4, Column 3"
        << "C(3,2)*" << "3,2" << "C(3,2)*" << RangeVector();
    QTest::newRow("select from B5 to D2")
        << "commandSelectFromMainCellTo" << true << "D2" << "Select to Cell:" << "Cell D2"
        << "B(1,1-4,3)" << "4,1" << "B(1,1-4,3)*" << RangeVector();
}

// Checks the same text twice: first as a live edit, which may change feedback and highlight, then
// as the answer, which sets main cell and selection and must clear the highlight.
void TestPromptsNavigation::cellPromptsFollowTheTypedCell()
{
    QFETCH(QString, slot);
    QFETCH(bool, letters);
    QFETCH(QString, answer);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openGrid, letters));
    // The three names refer into fixture and do not copy it. A structured binding has to name
    // every member, so dir is listed even where it goes unused.
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QFETCH(RangeVector, before);
    // An empty list means the usual start at B5. Otherwise its first range becomes the main range
    // and the whole list the selection.
    if (before.empty())
        view->moveSelection(4, 1);
    else
        view->tableModel()->setMainRangeAndSelection(before.front(), before, false);
    // The temporary byte array lives until the end of the full statement, so the pointer stays
    // valid during the call.
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    QTEST(launcher->promptText(), "question");
    QVERIFY(window.getCellInputInstructions().startsWith(QLatin1String("Examples:")));
    Q_EMIT launcher->promptEditedSignal(answer);
    QTEST(launcher->feedbackLabel()->text(), "feedback");
    QTEST(describeRanges(view->tableModel()->findReplaceMatches), "highlights");
    launcher->selectOption(answer);
    QTEST(mainCellText(view), "mainCell");
    QTEST(describeRanges(view->tableModel()->selection), "selection");
    QCOMPARE(describeRanges(view->tableModel()->findReplaceMatches), QString());
}

// The live highlight may scroll the table, and Escape has to put it back. The vertical bar is
// followed here, the horizontal one in goToColumnOptionsHighlightAndScroll.
void TestPromptsNavigation::cancelRestoresBothScrollBars()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openGrid, true));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QScrollBar *vertical = view->verticalScrollBar();
    // The range grows once the view is laid out; before that, setting the value to 40 could be cut
    // to a smaller maximum.
    QTRY_VERIFY(vertical->maximum() > 100);
    vertical->setValue(40);
    QVERIFY(harness.invoke("commandGoToCell"));
    Launcher *launcher = window.presentedLauncherObject();
    QVERIFY(launcher);
    // The live highlight scrolls the typed cell into view.
    Q_EMIT launcher->promptEditedSignal(QStringLiteral("A250"));
    QTRY_VERIFY(vertical->value() != 40);
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Escape);
    QTRY_COMPARE(vertical->value(), 40);
    // Neither the live edit nor the cancel may move the main cell, which is still where the table
    // opened.
    QCOMPARE(mainCellText(view), QStringLiteral("0,0"));
}

// A target in sight must not move the view, and one outside must be brought in. The answer slot is
// called directly, so no live highlight scrolls beforehand.
void TestPromptsNavigation::goToCellScrollsOnlyWhenTheCellIsOutside()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openGrid, true));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    QScrollBar *vertical = view->verticalScrollBar();
    QTRY_VERIFY(vertical->maximum() > 100);
    vertical->setValue(0);
    QVERIFY(window.onGoToCellPromptResponseReceived(QStringLiteral("C3")));
    QCOMPARE(mainCellText(view), QStringLiteral("2,2"));
    QCOMPARE(vertical->value(), 0);
    // Spaces around the answer and lower case are accepted: " c250 " is row 249, column 2.
    QVERIFY(window.onGoToCellPromptResponseReceived(QStringLiteral(" c250 ")));
    QCOMPARE(mainCellText(view), QStringLiteral("249,2"));
    QTRY_VERIFY(vertical->value() > 0);
    // visualRect is in viewport coordinates, so its centre can be compared with the viewport's own
    // rectangle.
    const QRect cell = view->visualRect(view->model()->index(249, 2));
    QVERIFY(view->viewport()->rect().contains(cell.center()));
}

// The description is a part of the expected text. An empty one means that the prompt shows no
// description at all.
void TestPromptsNavigation::eachPromptOpensFromItsSlot_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("feedback");
    // Each prompt starts from its own empty reading; only the range list says so in words.
    QTest::newRow("Go to Cell") << "commandGoToCell" << "Go to Cell:" << "Examples:" << "";
    QTest::newRow("Go to Column by Name") << "commandGoToColumnByName" << "Go to Column:"
                                          << "Type the name of the column:" << "";
    QTest::newRow("Move Cell Contents To")
        << "commandMoveCellContentsTo" << "Move to Cell:" << "shift+left-click" << "";
    QTest::newRow("Move Column(s) to the Left of Column")
        << "commandMoveColumnsToTheLeftOfColumn" << "Move to the Left of Column:" << "Column 8"
        << "";
    QTest::newRow("Move Row(s) Just Above Row")
        << "commandMoveRowsJustAboveRow" << "Move Above Row:" << "" << "";
    QTest::newRow("Select From Main Cell To")
        << "commandSelectFromMainCellTo" << "Select to Cell:" << "Examples:" << "";
    QTest::newRow("Select Range") << "commandSelectRange" << "Select Range:" << "Multiple ranges"
                                  << "(No range selected)";
}

// Opens each prompt and types nothing, so the texts checked are those of its first reading of an
// empty answer.
void TestPromptsNavigation::eachPromptOpensFromItsSlot()
{
    QFETCH(QString, slot);
    QFETCH(QString, description);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFixture, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    // A highlight left from before: the prompt's first reading replaces it.
    view->setHighlightedRow(3);
    view->setHighlightedColumn(3);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(window.presentedLauncherObject(), launcher);
    QTEST(launcher->promptText(), "question");
    const QLabel *descriptionLabel = launcher->descriptionLabel();
    // A prompt without description may either have no label or keep it hidden; both pass.
    if (description.isEmpty()) {
        QVERIFY(!descriptionLabel || descriptionLabel->isHidden());
    } else {
        QVERIFY(descriptionLabel);
        QVERIFY2(descriptionLabel->text().contains(description),
                 qPrintable(descriptionLabel->text()));
    }
    QTEST(launcher->feedbackLabel()->text(), "feedback");
    // An empty reading names no row or column, so the highlight set above must be gone. This is
    // checked just for the two prompts that highlight whole rows or columns.
    if (slot == QLatin1String("commandMoveRowsJustAboveRow"))
        QVERIFY(view->highlightedRows().empty());
    if (slot == QLatin1String("commandMoveColumnsToTheLeftOfColumn"))
        QVERIFY(view->highlightedColumns().empty());
}

// The block moves as a whole with its main cell landing on the typed one. B2:C3 sent to C4 fills
// C4:D5, empties its old cells and overwrites what stood there, such as "c3" and "n3".
void TestPromptsNavigation::moveCellContentsLandsTheMainCellOnTheTypedCell()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFixture, true));
    auto &[harness, dir, view] = fixture;
    // The block B2:C3 (ann a1 / bob b2) with its main cell at B2.
    view->tableModel()->setMainRangeAndSelection(Range(1, 1, 1), { Range(1, 1, 2, 2, 1) }, false);
    QVERIFY(harness.invoke("commandMoveCellContentsTo"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    Q_EMIT launcher->promptEditedSignal(QStringLiteral("C4"));
    QCOMPARE(launcher->feedbackLabel()->text(), QStringLiteral("Cell C4"));
    // The live highlight has the size of the moved block, two rows by two columns from row 3,
    // column 2, and not just the typed cell.
    QCOMPARE(describeRanges(view->tableModel()->findReplaceMatches), QStringLiteral("B(3,2-4,3)*"));
    QVERIFY(harness.answer(QStringLiteral("C4")));
    QCOMPARE(mainCellText(view), QStringLiteral("3,2"));
    QCOMPARE(tableText(view, 5, 4),
             QStringList({ "ID|Name|Code|Note", "1|||n1", "2|||n2", "3|cid|ann|a1",
                           "4|dee|bob|b2" }));
    QCOMPARE(describeRanges(view->tableModel()->findReplaceMatches), QString());
}

// Unlike selecting from the main cell, a typed range sets the main cell to its top left corner:
// "B5 D2" gives 1,1. In a list the first range decides, so "A7-B8, 12, D" gives 6,0. Probes lie
// just inside and just outside the edges; 11,40 is far beyond the four columns, as a whole row has
// no last column. With numbers, "7 25" means rows, data rows 6 to 24.
void TestPromptsNavigation::selectRangeAnswers_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("mainCell");
    QTest::addColumn<QString>("probes");
    QTest::addColumn<QString>("selected");
    QTest::newRow("letters: B5 to D2 anchors at the top left corner")
        << true << "B5 D2" << "Rows 2-5, Columns B-D" << "1,1" << "1,1 4,3 0,1 5,1 1,4"
        << "++---";
    QTest::newRow("letters: a list of a block, a row and a column")
        << true << "A7-B8, 12, D" << "Rows 7-8, Columns A-B; Row 12; Column D" << "6,0"
        << "6,0 7,1 8,0 11,0 11,40 0,3 200,3 0,2" << "++-++++-";
    QTest::newRow("numbers: 7 25 is a row span")
        << false << "7 25" << "Rows 7-25" << "6,0" << "5,0 6,0 24,3 25,0" << "-++-";
}

// The feedback is checked before the answer and the selection after it. An accepted range must
// raise no message box.
void TestPromptsNavigation::selectRangeAnswers()
{
    QFETCH(bool, letters);
    QFETCH(QString, answer);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openGrid, letters));
    auto &[harness, dir, view] = fixture;
    QVERIFY(harness.invoke("commandSelectRange"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    Q_EMIT launcher->promptEditedSignal(answer);
    QTEST(launcher->feedbackLabel()->text(), "feedback");
    MsgBox::takeTestRequests();
    QVERIFY(harness.answer(answer));
    QCOMPARE(MsgBox::takeTestRequests().size(), 0);
    QTEST(mainCellText(view), "mainCell");
    QFETCH(QString, probes);
    QTEST(selectedProbes(view, probes), "selected");
    QCOMPARE(describeRanges(view->tableModel()->findReplaceMatches), QString());
}

// One bad part refuses the whole list: "B2" is valid, "A-" is not, and nothing gets selected. The
// prompt comes back with the text and the reason, and the mended text is then accepted.
void TestPromptsNavigation::wrongRangeShowsOneBoxAndAsksAgain()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openGrid, true));
    auto &[harness, dir, view] = fixture;
    QVERIFY(harness.invoke("commandSelectRange"));
    // A QPointer turns null when the launcher is destroyed, which lets the test below wait for the
    // old one to go.
    QPointer<Launcher> first = harness.presented();
    QVERIFY(first);
    MsgBox::takeTestRequests();
    const QString wrong = QStringLiteral("B2, A-");
    // The leading spaces must be gone from the editor of the new prompt, which is compared with
    // the bare text.
    QVERIFY(harness.answer(QStringLiteral("  ") + wrong));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QVERIFY2(boxes.at(0).text.contains(QLatin1String("Invalid range \"A-\"")),
             qPrintable(boxes.at(0).text));
    QCOMPARE(boxes.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    QTRY_VERIFY(!first);
    Launcher *again = harness.presented();
    QVERIFY(again);
    QCOMPARE(again->promptText(), QStringLiteral("Select Range:"));
    QCOMPARE(again->promptEditor()->text(), wrong);
    QCOMPARE(again->feedbackLabel()->text(),
             QStringLiteral("(Invalid range \"A-\": Use one cell, row, or column, or two of "
                            "them separated by a space or '-'.)"));
    // Still the cell selected at the start, so the valid "B2" before the error was not applied.
    QCOMPARE(describeRanges(view->tableModel()->selection), QStringLiteral("C(0,0)*"));
    // The text is the user's to mend; the mended answer selects.
    QVERIFY(harness.answer(QStringLiteral("B2, A-C")));
    QCOMPARE(MsgBox::takeTestRequests().size(), 0);
    QCOMPARE(mainCellText(view), QStringLiteral("1,1"));
    // Columns A to C are selected at any row, D is not. The main cell above is B2, as it comes
    // first in the list.
    QCOMPARE(selectedProbes(view, QStringLiteral("1,1 0,0 100,2 0,3 2,3")), QStringLiteral("+++--"));
}

// The option label follows the table's numbering. Column 40 is AN with letters, as Z is 26 and N
// the fourteenth letter after it.
void TestPromptsNavigation::goToColumnOptionsHighlightAndScroll_data()
{
    QTest::addColumn<bool>("letters");
    QTest::addColumn<QString>("firstOption");
    QTest::addColumn<QString>("fortiethOption");
    QTest::newRow("letters") << true << "A: Col1" << "AN: Col40";
    QTest::newRow("numbers") << false << "1: Col1" << "40: Col40";
}

// Walks the option list with the keyboard and cancels, then opens the prompt again and answers.
// The highlight must follow the current option, Escape must restore both scroll bars, and the
// answer must change the column but keep the row.
void TestPromptsNavigation::goToColumnOptionsHighlightAndScroll()
{
    QFETCH(bool, letters);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openBytes, QStringLiteral("wide.csv"), wideGrid(), letters));
    auto &[harness, dir, view] = fixture;
    QScrollBar *horizontal = view->horizontalScrollBar();
    QScrollBar *vertical = view->verticalScrollBar();
    QTRY_VERIFY(horizontal->maximum() > 100 && vertical->maximum() > 100);
    vertical->setValue(60);
    horizontal->setValue(0);
    view->moveSelection(5, 0);
    // Set again because moving to row 5 may scroll the table up; the value checked after Escape
    // has to be the one from just before the prompt.
    vertical->setValue(60);

    QVERIFY(harness.invoke("commandGoToColumnByName"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(int(launcher->optionData().size()), 80);
    QTEST(launcher->optionData().front().text, "firstOption");
    QTEST(launcher->optionData().front().response, "firstOption");
    // The first option is current as soon as the prompt opens, so its column is highlighted
    // without any key press.
    QCOMPARE(describeRanges(view->tableModel()->findReplaceMatches),
             QStringLiteral("K(0-max,0)"));
    // The first option is already current, so 39 steps lead to the fortieth, which is column 39.
    for (int step = 0; step < 39; ++step)
        QTest::keyClick(launcher->promptEditor(), Qt::Key_Down);
    QTEST(launcher->getCurrentOptionResponseString(), "fortiethOption");
    QCOMPARE(describeRanges(view->tableModel()->findReplaceMatches),
             QStringLiteral("K(0-max,39)"));
    QTRY_VERIFY(horizontal->value() > 0);
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Escape);
    // The launcher may close a little later than the key press, and the checks below need it gone.
    QTRY_VERIFY(!harness.presented());
    QCOMPARE(describeRanges(view->tableModel()->findReplaceMatches), QString());
    QTRY_COMPARE(horizontal->value(), 0);
    QCOMPARE(vertical->value(), 60);
    QCOMPARE(mainCellText(view), QStringLiteral("5,0"));

    // An answer keeps the row and goes to the column.
    QVERIFY(harness.invoke("commandGoToColumnByName"));
    QVERIFY(harness.presented());
    QFETCH(QString, fortiethOption);
    harness.presented()->selectOption(fortiethOption);
    // Row 5 from before the prompt, column 39 from the answer.
    QCOMPARE(mainCellText(view), QStringLiteral("5,39"));
    QCOMPARE(describeRanges(view->tableModel()->findReplaceMatches), QString());
}

// Moving "Name" to the left of column 1 gives Name, ID, Code, Note. A hidden column is no valid
// target although its number exists, and a quoted name is matched without regard to case: 'id'
// finds "ID".
void TestPromptsNavigation::moveColumnsAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QStringList>("header");
    // Columns are numbered from 1, the third one (data 2, "Code") is hidden and column 2
    // ("Name") is selected.
    QTest::newRow("the number of a hidden column") << "3" << "(Column 3 is not valid.)" << false
                                                    << QStringList({ "ID", "Name", "Code", "Note" });
    QTest::newRow("a range") << "1-2" << "(Enter one column, not a range.)" << false
                             << QStringList({ "ID", "Name", "Code", "Note" });
    QTest::newRow("left of column 1") << "c1" << "Column 1" << true
                                      << QStringList({ "Name", "ID", "Code", "Note" });
    QTest::newRow("by its quoted name") << "'id'" << "Column 1" << true
                                        << QStringList({ "Name", "ID", "Code", "Note" });
}

// The slot's return value says whether the answer was accepted. It has to agree with the feedback,
// the highlight and the resulting order.
void TestPromptsNavigation::moveColumnsAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, moved);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFixture, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    view->tableModel()->setHiddenCols({ 2 }, true);
    view->moveSelection(1, 1);
    // The move takes whole columns, so the one cell selected above is widened to its column.
    view->selectEntireColumns(false);
    QVERIFY(harness.invoke("commandMoveColumnsToTheLeftOfColumn"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    Q_EMIT launcher->promptEditedSignal(answer);
    QTEST(launcher->feedbackLabel()->text(), "feedback");
    // Just a valid target is highlighted while typing, so the highlight is empty exactly when the
    // move will be refused.
    QCOMPARE(view->highlightedColumns().empty(), !moved);
    QCOMPARE(window.onMoveColContentsToPromptReceived(answer), moved);
    // Accepted or refused, the answer must leave no highlight behind.
    QVERIFY(view->highlightedColumns().empty());
    // The header is read from the data, so the hidden "Code" must show up in its place too.
    QTEST(tableText(view, 1, 4).front().split(QLatin1Char('|')), "header");
}

// Answer "2" puts the row above user row 2, which is data row 1: ID, 3, 1, 2, 4. "r1" puts it
// above the header row.
void TestPromptsNavigation::moveRowsAnswers_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<QStringList>("firstColumn");
    // Rows are numbered from 1; data row 3 ("3") is selected.
    const QStringList unmoved { "ID", "1", "2", "3", "4" };
    QTest::newRow("a row number") << "2" << true << true << QStringList({ "ID", "3", "1", "2", "4" });
    QTest::newRow("a row word is read, though not highlighted while typed")
        << "r1" << false << true << QStringList({ "3", "ID", "1", "2", "4" });
    QTest::newRow("no row number is refused") << "abc" << false << false << unmoved;
    QTest::newRow("an empty answer is refused") << "" << false << false << unmoved;
}

// Live typing and the answer are checked apart, as they differ for "r1": it highlights nothing but
// still moves the row.
void TestPromptsNavigation::moveRowsAnswers()
{
    QFETCH(QString, answer);
    QFETCH(bool, moved);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFixture, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    view->moveSelection(3, 0);
    view->selectEntireRows(false);
    QVERIFY(harness.invoke("commandMoveRowsJustAboveRow"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    // A valid row is typed first, so that the answers which name no row have a highlight to
    // remove. User row 4 is data row 3.
    Q_EMIT launcher->promptEditedSignal(QStringLiteral("4"));
    QCOMPARE(view->highlightedRows(), std::vector<int>({ 3 }));
    Q_EMIT launcher->promptEditedSignal(answer);
    QTEST(!view->highlightedRows().empty(), "highlighted");
    QCOMPARE(window.onMoveRowContentsToPromptReceived(answer), moved);
    QVERIFY(view->highlightedRows().empty());
    // With one column requested, each line of the table text is a single cell.
    QStringList firstColumn;
    for (const QString &line : tableText(view, 5, 1))
        firstColumn << line;
    QTEST(firstColumn, "firstColumn");
}

// The text before the colon names the column. An answer without it must be refused, leave the main
// cell alone and still clear the highlight.
void TestPromptsNavigation::goToColumnRefusesAnAnswerWithoutLabel()
{
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFixture, false));
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    view->moveSelection(2, 3);
    QVERIFY(harness.invoke("commandGoToColumnByName"));
    QVERIFY(harness.presented());
    // Makes sure that there is a highlight, or the check after the refused answer would prove
    // nothing.
    QVERIFY(!describeRanges(view->tableModel()->findReplaceMatches).isEmpty());
    // Without a label the answer names no column; it used to land in the first one.
    QVERIFY(!window.onGoToColumnByNamePromptResponseReceived(QStringLiteral("no label")));
    QCOMPARE(mainCellText(view), QStringLiteral("2,3"));
    QCOMPARE(describeRanges(view->tableModel()->findReplaceMatches), QString());
    // Label 2 is column 1 counted from 0, and row 2 is kept.
    QVERIFY(window.onGoToColumnByNamePromptResponseReceived(QStringLiteral("2: Name")));
    QCOMPARE(mainCellText(view), QStringLiteral("2,1"));
}

// Answers and feedback use the numbers the user sees, which still count the hidden rows, while the
// main cell counts visible ones. So r3c1 becomes 0,0, and the refused answers leave the main cell
// at 1,1. A range is refused as soon as one end is hidden.
void TestPromptsNavigation::hiddenRowsAreNotPlaces_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("feedback");
    QTest::addColumn<QString>("mainCell");
    // Data rows 0 and 1 (user rows 1 and 2) are hidden; the main cell starts at visible (1, 1).
    QTest::newRow("go to a hidden row") << "commandGoToCell" << "2" << "(Row 2 is not valid.)"
                                        << "1,1";
    QTest::newRow("go to the first visible row")
        << "commandGoToCell" << "r3c1" << "Row 3, Column 1" << "0,0";
    QTest::newRow("select to a hidden row")
        << "commandSelectFromMainCellTo" << "r1c1" << "(Row 1 is not valid.)" << "1,1";
    QTest::newRow("a range over a hidden row")
        << "commandSelectRange" << "1-4"
        << "(Invalid range \"1-4\": Row 1 is not valid.)" << "1,1";
    QTest::newRow("a range of visible rows") << "commandSelectRange" << "3-4" << "Rows 3-4"
                                             << "0,0";
}

// Runs the same steps for go to, select to and select range, so the three prompts must agree on
// what a hidden row is.
void TestPromptsNavigation::hiddenRowsAreNotPlaces()
{
    QFETCH(QString, slot);
    QFETCH(QString, answer);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openHiddenRowsFixture, false));
    auto &[harness, dir, view] = fixture;
    view->moveSelection(1, 1);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    Q_EMIT launcher->promptEditedSignal(answer);
    QTEST(launcher->feedbackLabel()->text(), "feedback");
    MsgBox::takeTestRequests();
    // True says that the answer was delivered; it holds for the refused rows as well, and the main
    // cell shows the outcome.
    QVERIFY(harness.answer(answer));
    QTEST(mainCellText(view), "mainCell");
}

// The first row and the first column past the limit are tried, 10000001 and 100001, and numbers
// far beyond. For a move or a copy the end of the block counts: row 10000000 is itself allowed,
// but a block of two rows would end at 10000001.
void TestPromptsNavigation::targetsPastTheLargestTableAreAskedAgain_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("question");
    // Rows and columns numbered from 1; the table holds 5 rows and 4 columns.
    QTest::newRow("go to a row far past it")
        << "commandGoToCell" << "r999999999c1" << "Go to Cell:";
    QTest::newRow("go to the first row past it")
        << "commandGoToCell" << "r10000001c1" << "Go to Cell:";
    QTest::newRow("go to a column past it") << "commandGoToCell" << "r1c100001" << "Go to Cell:";
    QTest::newRow("select to a row past it")
        << "commandSelectFromMainCellTo" << "r100000000c2" << "Select to Cell:";
    QTest::newRow("the moved block would end past it")
        << "commandMoveCellContentsTo" << "r10000000c1" << "Move to Cell:";
    QTest::newRow("the duplicated block would end past it")
        << "commandDuplicateCellContentsTo" << "r10000000c1" << "Duplicate Cell Contents To:";
    QTest::newRow("move columns left of a column past it")
        << "commandMoveColumnsToTheLeftOfColumn" << "c200000" << "Move to the Left of Column:";
    QTest::newRow("move rows above a row past it")
        << "commandMoveRowsJustAboveRow" << "100000000" << "Move Above Row:";
}

// The answer is refused with the limit named and asked again; the table keeps its size.
void TestPromptsNavigation::targetsPastTheLargestTableAreAskedAgain()
{
    QFETCH(QString, slot);
    QFETCH(QString, answer);
    QFETCH(QString, question);
    WindowTable fixture;
    QVERIFY(fixture.openWith(openFixture, false));
    auto &[harness, dir, view] = fixture;
    // A block of two rows and two columns at B2, for the prompts that carry the selection.
    view->tableModel()->setMainRangeAndSelection(Range(1, 1, 1), { Range(1, 1, 2, 2, 1) }, false);
    // Taken before the answer, since a target that was wrongly accepted could make the table grow.
    const int rows = view->tableModel()->rowCount();
    const int cols = view->tableModel()->columnCount();
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QPointer<Launcher> first = harness.presented();
    QVERIFY(first);
    MsgBox::takeTestRequests();
    QVERIFY(harness.answer(answer));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.at(0).text,
             QStringLiteral("A table can have at most 10000000 rows and 100000 columns."));
    // The old launcher has to be gone first, or the one checked below could still be the old one
    // with the same question.
    QTRY_VERIFY(!first);
    QTRY_VERIFY(harness.presented());
    QCOMPARE(harness.presented()->promptText(), question);
    QCOMPARE(view->tableModel()->rowCount(), rows);
    QCOMPARE(view->tableModel()->columnCount(), cols);
    // All twenty cells are compared, so a block that was partly moved before the refusal would
    // show.
    QCOMPARE(tableText(view, 5, 4).join(u'/'),
             QStringLiteral("ID|Name|Code|Note/1|ann|a1|n1/2|bob|b2|n2/3|cid|c3|n3/4|dee|d4|n4"));
}

// Expands to a main function, so the two test classes are built as separate programs.
QTEST_MAIN(TestPromptsNavigation)
#include "tst_prompts_navigation.moc"
