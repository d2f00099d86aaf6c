/*
 * Drives commands of the main window that ask for input in a launcher prompt, then checks the
 * cells, table size, scroll position and message boxes they leave. Most tests open a small CSV
 * table in a window harness, select cells, invoke a command slot by name, answer the presented
 * prompt and read the model back. Paired functions ending in _data supply the rows that the test
 * of the same name fetches. Prompts that appear while an answer is still being processed are
 * handled by timers or signal handlers set up before that answer is given. The region test alone
 * needs no window.
 */
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/slots/joinselection.h"
#include "platform/platformmemory.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QProgressDialog>
#include <QScrollBar>
#include <QTimer>
#include <QUndoStack>
#include <QtTest>

#include <vector>

using Rects = std::vector<QRect>;
using Cells = std::vector<QPoint>;
// Both vectors are stored as QVariant in the test tables, so they must be metatypes before
// addColumn and QFETCH can use them.
Q_DECLARE_METATYPE(Rects)
Q_DECLARE_METATYPE(Cells)

namespace {

// Three rows of three columns, the middle cell of the first row empty; no header row.
const QByteArray threeRows = "a,,c\nd,e,f\ng,h,i\n";

// Indexes are zero-based with the bottom and right edges included, and the top left cell becomes
// the main cell. With threeRows, the arguments 1, 0, 1, 1 select "d" and "e".
void selectBlock(TableView *view, int top, int left, int bottom, int right)
{
    view->tableModel()->setMainRangeAndSelection(Range(top, left, 1),
                                                 { Range(top, left, bottom, right, 1) }, false);
}

// Each point is (column, row), hence the swap to y before x when the ranges are built. The first
// cell becomes the main cell, so the order of the list matters and the list must not be empty, as
// front() has no element to return then.
void selectCells(TableView *view, const std::vector<QPoint> &cells)
{
    RangeVector ranges;
    for (const QPoint &cell : cells)
        ranges.push_back(Range(cell.y(), cell.x(), 1));
    view->tableModel()->setMainRangeAndSelection(ranges.front(), ranges, false);
}

// Takes the row first, unlike the QPoint cells in the test tables, so callers holding a point pass
// y() before x().
QString cell(const TableView *view, int row, int col)
{
    const TableModel *model = view->tableModel();
    return model->data(model->index(row, col)).toString();
}

// Merging into a region makes the comparison independent of how the area was cut up: two adjoining
// 1x1 cells equal one 2x1 rectangle. An empty list gives an empty region, which stands for
// "nothing is joined".
QRegion regionOf(const Rects &rects)
{
    QRegion region;
    for (const QRect &rect : rects)
        region += rect;
    return region;
}

// Answers every Yes/No question of the join with the option text given, remembering the
// questions; with no answer it dismisses them.
class QuestionAnswerer : public QObject
{
public:
    // The harness is held by reference and must outlive this object. The zero interval lets look()
    // run whenever an event loop is turning, so a question can be answered while the test itself
    // is still inside harness.answer().
    QuestionAnswerer(WindowHarness &harness, QString answer)
        : harness(harness)
        , answer(std::move(answer))
    {
        timer.setInterval(0);
        connect(&timer, &QTimer::timeout, this, &QuestionAnswerer::look);
        timer.start();
    }
    // Gets one entry per launcher answered, so its size tells a test whether the question came up
    // and how often.
    QStringList asked;

private:
    // Ticks that find no launcher, another prompt such as the separator one, or the launcher
    // already dealt with do nothing.
    void look()
    {
        Launcher *launcher = harness.presented();
        if (!launcher || launcher == answered
            || launcher->promptText() != QLatin1String("Include Separators for Empty Cells?"))
            return;
        // Noted before the answer is sent, so a tick that arrives while the answer is being
        // handled cannot answer the same launcher twice. As a QPointer it turns null when the
        // launcher is destroyed, so a later launcher at the same address is not mistaken for it.
        answered = launcher;
        asked << launcher->promptText();
        // An empty answer means Escape; other text is passed on as the option to select, such as
        // "0" for Yes and "1" for No.
        if (answer.isEmpty())
            QTest::keyClick(launcher->promptEditor(), Qt::Key_Escape);
        else
            launcher->selectOption(answer);
    }
    WindowHarness &harness;
    QString answer;
    QPointer<Launcher> answered;
    QTimer timer;
};

// The label of every progress dialog that is taken down while it watches.
class ProgressLabelWatcher : public QObject
{
public:
    // Installed on the application object, the filter sees events bound for objects it has no
    // pointer to, which is needed because the progress dialog is created inside the command.
    ProgressLabelWatcher() { qApp->installEventFilter(this); }
    ~ProgressLabelWatcher() override { qApp->removeEventFilter(this); }
    QStringList labels;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The event is delivered before the object is destroyed, so the cast and the label still
        // work. A dialog that is deleted directly, without deleteLater(), sends no such event and
        // would not be recorded.
        if (event->type() == QEvent::DeferredDelete)
            if (auto *dialog = qobject_cast<QProgressDialog *>(watched))
                labels << dialog->labelText();
        // False passes the event on; swallowing it would keep the dialog from being deleted.
        return false;
    }
};

} // namespace

// The join, keep-part, duplicate and insert dialogues, answered as a user would.
class TestPromptsJoins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, also when a check has failed
    // and returned early, so a memory override cannot leak into the next run.
    void cleanup() { PlatformMemory::clearTestOverride(); }
    void joinedCellsRegion_data();
    void joinedCellsRegion();
    void joinSeparatorsAndEmptyCells_data();
    void joinSeparatorsAndEmptyCells();
    void restOfRowFlagEndsWithTheHorizontalAnswer();
    void largeCheckRunsBehindProgress_data();
    void largeCheckRunsBehindProgress();
    void tableSwitchedDuringTheQuestionJoinsNothing();
    void keepParts_data();
    void keepParts();
    void duplicateContentsToGrowsTheTable();
    void duplicateContentsToEscapeRestoresScroll();
    void counts_data();
    void counts();
    void addedLinesPastTheBoundsAreRefused_data();
    void addedLinesPastTheBoundsAreRefused();
};

// Rectangles are x, y, width, height in cells: { 2, 3, 3, 4 } covers columns 2 to 4 and rows 3 to
// 6. Horizontally a cell counts when a selected cell touches it in its row; vertically it is
// enough that its column holds a second selected cell, whatever the gap.
void TestPromptsJoins::joinedCellsRegion_data()
{
    QTest::addColumn<Rects>("selected");
    QTest::addColumn<int>("orientation");
    QTest::addColumn<Rects>("joined");

    const int h = Qt::Horizontal;
    const int v = Qt::Vertical;
    QTest::newRow("horizontal: a row of three")
        << Rects { { 0, 0, 3, 1 } } << h << Rects { { 0, 0, 3, 1 } };
    QTest::newRow("horizontal: A1 and C1 are no neighbours")
        << Rects { { 0, 0, 1, 1 }, { 2, 0, 1, 1 } } << h << Rects {};
    QTest::newRow("horizontal: a lone cell below a pair drops out")
        << Rects { { 0, 0, 2, 1 }, { 0, 1, 1, 1 } } << h << Rects { { 0, 0, 2, 1 } };
    QTest::newRow("horizontal: one column has no neighbours")
        << Rects { { 1, 0, 1, 5 } } << h << Rects {};
    QTest::newRow("vertical: A1 and A3 are joined though apart")
        << Rects { { 0, 0, 1, 1 }, { 0, 2, 1, 1 } } << v
        << Rects { { 0, 0, 1, 1 }, { 0, 2, 1, 1 } };
    QTest::newRow("vertical: A1 and B1 are single in their columns")
        << Rects { { 0, 0, 2, 1 } } << v << Rects {};
    // Column 0 has rows 0 and 1 selected, column 1 just row 0. The cell at column 1 drops out and
    // a rectangle one wide and two high remains.
    QTest::newRow("vertical: only the column with two cells")
        << Rects { { 0, 0, 2, 1 }, { 0, 1, 1, 1 } } << v << Rects { { 0, 0, 1, 2 } };
    QTest::newRow("vertical: a block") << Rects { { 2, 3, 3, 4 } } << v << Rects { { 2, 3, 3, 4 } };
}

void TestPromptsJoins::joinedCellsRegion()
{
    QFETCH(Rects, selected);
    QFETCH(int, orientation);
    QFETCH(Rects, joined);
    // The table carries the orientation as an int, so it is cast back here.
    QCOMPARE(JoinSelection::joinedCellsRegion(regionOf(selected), Qt::Orientation(orientation)),
             regionOf(joined));
}

// The "asked" column says whether the question about empty cells must appear, and "joined" is the
// text expected afterwards in the first selected cell.
void TestPromptsJoins::joinSeparatorsAndEmptyCells_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<Cells>("cells");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("asked");
    QTest::addColumn<QString>("joined");
    QTest::addColumn<QByteArray>("table");

    const QString rows = QStringLiteral("commandJoinSelectedCellsHorizontally");
    const QString cols = QStringLiteral("commandJoinSelectedCellsVertically");
    const std::vector<QPoint> firstRow { { 0, 0 }, { 1, 0 }, { 2, 0 } };
    // Without a separator the empty cell adds nothing either way: "a", "" and "c" give "ac"
    // whether it is kept or skipped.
    QTest::newRow("an empty separator never asks") << rows << firstRow << ""
                                                   << "" << false << "ac" << threeRows;
    // Three cells take two separators, giving "a,,c". In the next row the empty cell is left out,
    // so two cells and one separator give "a,c".
    QTest::newRow("Yes keeps the empty cell's separators") << rows << firstRow << ","
                                                           << "0" << true << "a,,c" << threeRows;
    QTest::newRow("No skips the empty cell") << rows << firstRow << ","
                                             << "1" << true << "a,c" << threeRows;
    QTest::newRow("a dismissed question joins nothing") << rows << firstRow << ","
                                                        << "" << true << "a" << threeRows;
    // The C++ literal is two characters, a backslash and a t, as typed into the prompt, while the
    // expected text holds a real tab.
    QTest::newRow("backslash t is a tab")
        << rows << std::vector<QPoint> { { 0, 1 }, { 1, 1 } } << "\\t"
        << "" << false << "d\te" << threeRows;
    QTest::newRow("two backslashes are one")
        << rows << std::vector<QPoint> { { 0, 1 }, { 1, 1 } } << "\\\\"
        << "" << false << "d\\e" << threeRows;
    // C1 is empty in this row's own table; the join of cells that are no neighbours combines
    // nothing, so nothing is asked.
    QTest::newRow("A1 with C1 checks no cell")
        << rows << std::vector<QPoint> { { 0, 0 }, { 2, 0 } } << ","
        << "" << false << "a" << QByteArray("a,b,\n");
    // The points are column 1 in rows 0 and 2, so "e" between them is not selected. The upper cell
    // is empty and No skips it, which leaves "h" alone with no "+", written to the upper cell.
    QTest::newRow("a vertical pair apart is checked")
        << cols << std::vector<QPoint> { { 1, 0 }, { 1, 2 } } << "+"
        << "1" << true << "h" << threeRows;
}

void TestPromptsJoins::joinSeparatorsAndEmptyCells()
{
    QFETCH(QString, slot);
    QFETCH(Cells, cells);
    QFETCH(QString, separator);
    QFETCH(QString, answer);
    QFETCH(bool, asked);
    QFETCH(QString, joined);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    QFETCH(QByteArray, table);
    TableView *view = openTableBytes(harness.window(), dir, QStringLiteral("three.csv"), table);
    QVERIFY(view);
    selectCells(view, cells);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QVERIFY(harness.presented());
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Type in a Separator:"));
    // Has to exist before the separator is sent, because the question is raised and answered
    // during that call and its count is checked right after.
    QuestionAnswerer answerer(harness, answer);
    QVERIFY(harness.answer(separator));
    QCOMPARE(answerer.asked.size(), asked ? 1 : 0);
    // The joined text lands in the first cell of the list, which selectCells() made the main cell.
    QCOMPARE(cell(view, cells.front().y(), cells.front().x()), joined);
}

void TestPromptsJoins::restOfRowFlagEndsWithTheHorizontalAnswer()
{
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("three.csv"), threeRows));
    // The names refer to members of the fixture, which owns the window and table and so must stay
    // in scope for the whole test.
    auto &[harness, dir, view] = fixture;
    MainWindow &window = harness.window();
    selectBlock(view, 1, 0, 1, 1);
    QVERIFY(harness.invoke("commandJoinSelectedCellsHorizontallyMoveRestOfRowLeft"));
    QVERIFY(window.moveRestOfRow);
    // Escape leaves the flag as the command set it.
    QTest::keyClick(harness.presented()->promptEditor(), Qt::Key_Escape);
    // The first prompt must be gone before the command is invoked again, so that the answer below
    // goes to the new prompt.
    QTRY_VERIFY(!harness.presented());
    QVERIFY(window.moveRestOfRow);
    QVERIFY(harness.invoke("commandJoinSelectedCellsHorizontallyMoveRestOfRowLeft"));
    QVERIFY(harness.answer(QStringLiteral("-")));
    QVERIFY(!window.moveRestOfRow);
    QCOMPARE(cell(view, 1, 0), QStringLiteral("d-e"));
    // "f" started in column 2. Joining "d" and "e" freed one cell, and the rest of the row moved
    // left by one, which shows that the flag was still in force during the join and was cleared
    // after it.
    QCOMPARE(cell(view, 1, 1), QStringLiteral("f"));
}

void TestPromptsJoins::largeCheckRunsBehindProgress_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("completed") << false;
    QTest::newRow("cancelled") << true;
}

// Uses a selection large enough for the check for empty cells to show a progress dialog. Both data
// rows must show it; they differ in whether the join then takes place.
void TestPromptsJoins::largeCheckRunsBehindProgress()
{
    QFETCH(bool, cancel);
    WindowHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    // Twenty rows of fifty cells: a thousand cells, each beside another.
    QByteArray csv;
    for (int row = 0; row < 20; ++row) {
        QByteArrayList cells;
        for (int col = 0; col < 50; ++col)
            cells << "v";
        csv += cells.join(',') + '\n';
    }
    TableView *view = openTableBytes(harness.window(), dir, QStringLiteral("wide.csv"), csv);
    QVERIFY(view);
    TableModel *model = view->tableModel();
    selectBlock(view, 0, 0, 19, 49);
    QVERIFY(harness.invoke("commandJoinSelectedCellsHorizontally"));
    // Must be watching before the separator is given, as the dialog can come and go within that
    // call.
    ProgressLabelWatcher watcher;
    // The check's cell operation opens with this signal; a cancel then is a press of Cancel
    // before the scan has read a cell.
    if (cancel)
        connect(model, &TableModel::closeLauncherAggresivelySignal, model,
                [model] { model->requestCellOperationCancel(false, false); });
    // No question is expected, since no cell is empty. Should one come up, it is answered and
    // recorded, so the comparison of asked fails instead of a prompt staying open.
    QuestionAnswerer answerer(harness, QStringLiteral("0"));
    QVERIFY(harness.answer(QStringLiteral(",")));
    // The label is recorded when the dialog's deferred deletion is delivered, which can be after
    // answer() has returned, hence the retry.
    QTRY_VERIFY(watcher.labels.contains(QStringLiteral("Checking for empty cells...")));
    QCOMPARE(answerer.asked, QStringList());
    // A completed join puts fifty "v" with 49 commas into the first cell of the row; a cancelled
    // check leaves the single "v".
    QCOMPARE(cell(view, 0, 0), cancel ? QStringLiteral("v") : QStringList(50, "v").join(','));
    // The last row is checked as well, in its second column: the join empties that cell, so a join
    // that stopped partway down would show here.
    QCOMPARE(cell(view, 19, 1), cancel ? QStringLiteral("v") : QString());
}

void TestPromptsJoins::tableSwitchedDuringTheQuestionJoinsNothing()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *first = openTableBytes(window, dir, QStringLiteral("first.csv"), threeRows);
    TableView *second = openTableBytes(window, dir, QStringLiteral("second.csv"), threeRows);
    QVERIFY(first && second);
    // The second table was opened last, so the first is made active explicitly before the command
    // is invoked.
    window.setActiveTable(first);
    QCOMPARE(window.activeTable(), first);
    selectBlock(first, 0, 0, 0, 2);
    // Both tables have the same contents and selection, so a join that went to the newly active
    // table would change its cells and be caught below.
    selectBlock(second, 0, 0, 0, 2);
    QVERIFY(harness.invoke("commandJoinSelectedCellsHorizontally"));
    bool answeredAfterTheSwitch = false;
    // Queued before the separator is given, to run once the event loop turns during that answer.
    // It fires a single time: if no question is up at that moment it returns and
    // answeredAfterTheSwitch stays false. Its captures are locals, so it has to run before the
    // test function ends.
    QTimer::singleShot(0, &window, [&] {
        QPointer<Launcher> question = harness.presented();
        if (!question)
            return;
        // The user works in another table while the question waits, then answers it.
        window.setActiveTable(second);
        // Switching tables may destroy the launcher, which the QPointer reveals by turning null.
        // In that case whichever launcher is presented now gets the answer.
        if (question) {
            answeredAfterTheSwitch = true;
            question->selectOption(QStringLiteral("0"));
        } else if (harness.presented()) {
            answeredAfterTheSwitch = true;
            harness.presented()->selectOption(QStringLiteral("0"));
        }
    });
    QVERIFY(harness.answer(QStringLiteral(",")));
    // Waits until no launcher wait is pending, so that the cells are not read while the command is
    // still unwinding.
    QTRY_VERIFY(window.launcherWaitCount() == 0);
    // Without this the test could pass with the question never answered, as unchanged cells are
    // also what an unfinished join leaves.
    QVERIFY(answeredAfterTheSwitch);
    QCOMPARE(cell(first, 0, 0), QStringLiteral("a"));
    QCOMPARE(cell(first, 0, 2), QStringLiteral("c"));
    QCOMPARE(cell(second, 0, 0), QStringLiteral("a"));
    QCOMPARE(cell(second, 0, 2), QStringLiteral("c"));
}

// The text "Lorem Ipsum" has 11 characters. A negative count for left or right drops that many
// from the far end: left -4 keeps the first 7, "Lorem I", and right -4 keeps the last 7, "m
// Ipsum". An answer that is refused leaves the cell whole and names its message in the last
// column.
void TestPromptsJoins::keepParts_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<QString>("message");

    const QString left = QStringLiteral("commandKeepOnlyLeftPartOfSelectedCells");
    const QString right = QStringLiteral("commandKeepOnlyRightPartOfSelectedCells");
    const QString middle = QStringLiteral("commandKeepOnlyMiddlePartOfSelectedCells");
    const QString single = QStringLiteral("Must input a single valid index.");
    const QString two
        = QStringLiteral("Must input two numbers - an index and number of characters.");
    QTest::newRow("left 4") << left << "4"
                            << "Lore"
                            << "";
    QTest::newRow("left -4") << left << "-4"
                             << "Lorem I"
                             << "";
    // Trailing text that is no number is ignored, and so is a trailing comma in the next row. A
    // second number, as in "4 5", is refused.
    QTest::newRow("left 4 x reads 4") << left << "4 x"
                                      << "Lore"
                                      << "";
    QTest::newRow("left 4, reads 4") << left << "4,"
                                     << "Lore"
                                     << "";
    QTest::newRow("left 4 5") << left << "4 5"
                              << "Lorem Ipsum" << single;
    QTest::newRow("left empty") << left << ""
                                << "Lorem Ipsum" << single;
    QTest::newRow("right 4") << right << "4"
                             << "psum"
                             << "";
    QTest::newRow("right -4") << right << "-4"
                              << "m Ipsum"
                              << "";
    // The first number is a zero-based index and the second a length: from index 2, five
    // characters are "rem I".
    QTest::newRow("middle 2 5") << middle << "2 5"
                                << "rem I"
                                << "";
    // A negative index counts from the end: 11 - 5 = 6, and three characters from there are "Ips".
    QTest::newRow("middle -5 3") << middle << "-5 3"
                                 << "Ips"
                                 << "";
    // A negative length takes the characters before the index: four before index 7 are those at 3
    // to 6, "em I".
    QTest::newRow("middle 7 -4") << middle << "7 -4"
                                 << "em I"
                                 << "";
    QTest::newRow("middle one number") << middle << "2"
                                       << "Lorem Ipsum" << two;
}

void TestPromptsJoins::keepParts()
{
    QFETCH(QString, slot);
    QFETCH(QString, answer);
    QFETCH(QString, message);
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("lorem.csv"), "Lorem Ipsum,x\n"));
    auto &[harness, dir, view] = fixture;
    selectBlock(view, 0, 0, 0, 0);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QPointer<Launcher> first = harness.presented();
    QVERIFY(first);
    // Copied now, because the launcher is destroyed before the text is compared with the prompt
    // that follows.
    const QString question = first->promptText();
    // Taking the requests empties the record, so the boxes counted below come from this answer
    // alone.
    MsgBox::takeTestRequests();
    QVERIFY(harness.answer(answer));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), message.isEmpty() ? 0 : 1);
    // The answered launcher goes away in both cases. After a refusal a new one must be up, asking
    // the same question again.
    QTRY_VERIFY(!first);
    if (!message.isEmpty()) {
        QCOMPARE(boxes.front().text, message);
        QVERIFY(harness.presented());
        QCOMPARE(harness.presented()->promptText(), question);
    }
    QTEST(cell(view, 0, 0), "kept");
}

void TestPromptsJoins::duplicateContentsToGrowsTheTable()
{
    WindowHarness harness;
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *view = numberAsUser(
        window, openTableBytes(window, dir, QStringLiteral("three.csv"), threeRows), true);
    QVERIFY(view);
    selectBlock(view, 1, 0, 1, 1);
    QVERIFY(harness.invoke("commandDuplicateCellContentsTo"));
    QVERIFY(harness.presented());
    QCOMPARE(harness.presented()->promptText(), QStringLiteral("Duplicate Cell Contents To:"));
    // B40 names the top left cell of the copy. Its row is counted from one, so it is model row 39,
    // and "d" and "e" go to columns 1 and 2. The table has three rows and has to grow to at least
    // 40 to hold them.
    QVERIFY(harness.answer(QStringLiteral("B40")));
    TableModel *model = view->tableModel();
    QVERIFY(model->getDataRowCount() >= 40);
    QCOMPARE(cell(view, 39, 1), QStringLiteral("d"));
    QCOMPARE(cell(view, 39, 2), QStringLiteral("e"));
    // The source keeps its text, since this is a copy and not a move, while the main cell goes to
    // the target row.
    QCOMPARE(cell(view, 1, 0), QStringLiteral("d"));
    QCOMPARE(model->mainCell.startRow, 39);
}

void TestPromptsJoins::duplicateContentsToEscapeRestoresScroll()
{
    // The small window, with 60 rows of 16 columns, gives both scroll bars room to move; the check
    // on their maximum guards this precondition.
    WindowHarness harness(600, 400);
    QVERIFY(harness.ready());
    MainWindow &window = harness.window();
    QTemporaryDir dir;
    QByteArray csv;
    for (int row = 0; row < 60; ++row)
        csv += "a,b,c,d,e,f,g,h,i,j,k,l,m,n,o,p\n";
    TableView *view
        = numberAsUser(window, openTableBytes(window, dir, QStringLiteral("big.csv"), csv), true);
    QVERIFY(view);
    QScrollBar *vertical = view->verticalScrollBar();
    QScrollBar *horizontal = view->horizontalScrollBar();
    QVERIFY(vertical->maximum() > 3 && horizontal->maximum() > 3);
    // The two start values differ from each other and from zero, so a reset to the origin or a
    // mix-up of the bars would be noticed.
    vertical->setValue(2);
    horizontal->setValue(1);
    QVERIFY(harness.invoke("commandDuplicateCellContentsTo"));
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QTest::keyClicks(launcher->promptEditor(), QStringLiteral("P60"));
    // Moves the view far from its start while the prompt is open, so that Escape has something to
    // restore.
    vertical->setValue(vertical->maximum());
    horizontal->setValue(horizontal->maximum());
    QTest::keyClick(launcher->promptEditor(), Qt::Key_Escape);
    QTRY_COMPARE(vertical->value(), 2);
    QCOMPARE(horizontal->value(), 1);
    // P60 is row 59, column 15, the last cell of the table; it still holds its own text, as a
    // dismissed prompt copies nothing.
    QCOMPARE(cell(view, 59, 15), QStringLiteral("p"));
}

// Rows and cols give the size expected afterwards for a table that starts as 3 by 3 with one cell
// selected. Inserting three columns gives 3 + 3 = 6, and duplicating a row twice gives 3 + 2 = 5.
// A size of 3 by 3 stands for a refused answer.
void TestPromptsJoins::counts_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");

    const QString insertCols = QStringLiteral("commandInsertMultipleColumnsToTheLeft");
    QTest::newRow("0") << insertCols << "Number of Cols:"
                       << "0" << 3 << 3;
    QTest::newRow("-2") << insertCols << "Number of Cols:"
                        << "-2" << 3 << 3;
    QTest::newRow("1.5") << insertCols << "Number of Cols:"
                         << "1.5" << 3 << 3;
    QTest::newRow("empty") << insertCols << "Number of Cols:"
                           << "" << 3 << 3;
    QTest::newRow("3 inserts three columns") << insertCols << "Number of Cols:"
                                             << "3" << 3 << 6;
    QTest::newRow("rows above") << "commandInsertMultipleRowsAbove"
                                << "Number of Rows:"
                                << "2" << 5 << 3;
    QTest::newRow("duplicate rows") << "commandDuplicateRowsMultipleTimes"
                                    << "Number of Rows:"
                                    << "2" << 5 << 3;
    QTest::newRow("duplicate columns") << "commandDuplicateColumnsMultipleTimes"
                                       << "Number of Columns:"
                                       << "2" << 3 << 5;
    QTest::newRow("a count past the largest table is no count")
        << "commandInsertMultipleRowsAbove"
        << "Number of Rows:"
        << "100000000" << 3 << 3;
    // The number does not fit a 32-bit int, yet the message expected is the same range message as
    // for other bad counts.
    QTest::newRow("past the int the range is named") << insertCols << "Number of Cols:"
                                                     << "99999999999" << 3 << 3;
}

void TestPromptsJoins::counts()
{
    QFETCH(QString, slot);
    QFETCH(QString, answer);
    QFETCH(int, rows);
    QFETCH(int, cols);
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("three.csv"), threeRows));
    auto &[harness, dir, view] = fixture;
    selectBlock(view, 1, 1, 1, 1);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QPointer<Launcher> step = harness.presented();
    QVERIFY(step);
    QTEST(step->promptText(), "question");
    MsgBox::takeTestRequests();
    QVERIFY(harness.answer(answer));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    // Refusal is read from the expected size, which works because each accepted count in the data
    // changes it. A new data row that is accepted but leaves 3 by 3 would be taken for a refusal.
    const bool refused = rows == 3 && cols == 3;
    QCOMPARE(boxes.size(), refused ? 1 : 0);
    // The upper limit in the message depends on the kind of line, told here by "Row" in the slot
    // name: 10000000 for rows, 100000 for columns.
    if (refused)
        QCOMPARE(boxes.front().text,
                 QStringLiteral("Must be a whole number from 1 to %1.")
                     .arg(slot.contains(QLatin1String("Row")) ? 10000000 : 100000));
    // The step is not asked again.
    QTRY_VERIFY(!step);
    QVERIFY(!harness.presented());
    QCOMPARE(view->tableModel()->getDataRowCount(), rows);
    QCOMPARE(view->tableModel()->getDataColCount(), cols);
}

// The cell figures are the added lines times the table's other side: 1000000 rows of 3 columns are
// 3000000 cells, and 50000 columns of 3 rows are 150000.
void TestPromptsJoins::addedLinesPastTheBoundsAreRefused_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("count");
    QTest::addColumn<QString>("refusal");
    QTest::newRow("duplicate rows") << "commandDuplicateRowsMultipleTimes"
                                    << "1000000" << "3000000 cells";
    QTest::newRow("duplicate columns") << "commandDuplicateColumnsMultipleTimes"
                                       << "50000" << "150000 cells";
    QTest::newRow("insert rows") << "commandInsertMultipleRowsAbove"
                                 << "1000000" << "3000000 cells";
    QTest::newRow("insert columns") << "commandInsertMultipleColumnsToTheLeft"
                                    << "50000" << "150000 cells";
    // Each selected row gets the count: three rows times a count under the limit pass it.
    const QString largest = QStringLiteral("A table can have at most 10000000 rows and 100000 "
                                           "columns.");
    // 9999999 is within the range for a single answer, but three selected rows make it 29999997,
    // above 10000000. Likewise 3 times 99999 columns is 299997, above 100000.
    QTest::newRow("insert rows past the largest table")
        << "commandInsertMultipleRowsAbove" << "9999999" << largest;
    QTest::newRow("duplicate columns past the largest table")
        << "commandDuplicateColumnsMultipleTimes" << "99999" << largest;
}

void TestPromptsJoins::addedLinesPastTheBoundsAreRefused()
{
    QFETCH(QString, slot);
    QFETCH(QString, count);
    QFETCH(QString, refusal);
    WindowTable fixture;
    QVERIFY(fixture.open(QStringLiteral("three.csv"), threeRows));
    auto &[harness, dir, view] = fixture;
    // The expected message decides the setup: the refusals naming the largest table need three
    // selected lines to multiply the count, the others select a single cell.
    const bool severalLines = refusal.startsWith(QLatin1String("A table"));
    if (severalLines)
        selectBlock(view, 0, 0, 2, 2);
    else
        selectBlock(view, 1, 1, 1, 1);
    // Set before the command is invoked, so that it is in force when the count is answered. With 0
    // MiB, counts that the size limits allow are refused for the cells they would add. cleanup()
    // removes the override afterwards.
    PlatformMemory::setTestOverrideMiB(severalLines ? -1 : 0);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QPointer<Launcher> step = harness.presented();
    QVERIFY(step);
    MsgBox::takeTestRequests();
    QVERIFY(harness.answer(count));
    const QList<MsgBox::Request> boxes = MsgBox::takeTestRequests();
    QCOMPARE(boxes.size(), 1);
    // The message says more than the expected part, so it is searched rather than compared, and
    // printed in full on failure.
    QVERIFY2(boxes.front().text.contains(refusal), qPrintable(boxes.front().text));
    QTRY_VERIFY(!step);
    QVERIFY(!harness.presented());
    QCOMPARE(view->tableModel()->getDataRowCount(), 3);
    QCOMPARE(view->tableModel()->getDataColCount(), 3);
    // An empty history shows that the refusal came before any undoable change, not that a change
    // was made and rolled back.
    QCOMPARE(view->undoHistory()->count(), 0);
}

// Supplies main() with an application object, which the widgets need. The moc file is included
// after it because the Q_OBJECT class is declared in this source and not in a header.
QTEST_MAIN(TestPromptsJoins)
#include "tst_prompts_joins.moc"
