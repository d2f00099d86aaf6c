/*
 * Builds a small table with a view for each test, writes known texts into it, selects cells and
 * calls one view operation, then compares the texts of whole rows or columns. Cells that a test
 * does not write keep the fixture's default text, which depends on row and column, so the
 * comparisons also catch changes outside the selection. Several tests call undo afterwards and
 * compare with the starting texts. Every test makes its own fixture, so the tests share no state
 * and can run in any order.
 */
#include "celltextsfixture.h"

#include <QUndoStack>
#include <QtTest>

using namespace CellTexts;

// Joining, splitting and reshaping selected cells, and inserting or removing cells while the
// rest of the row or column shifts.
class TestTableViewJoinSplit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void joinCellTexts_data();
    void joinCellTexts();
    void joinHorizontally_data();
    void joinHorizontally();
    void joinHorizontallyInRuns();
    void joinVertically();
    void joinMoveRestLeftIsOneStep();
    void removeMovesRestUp();
    void insertMovesRestDown();
    void splitMoveRestRight();
    void plainSplitByDelimiter();
    void reshapeColumnWise();
    void reshapeRowWise();
    void bulkThreshold_data();
    void bulkThreshold();
};

// An empty text that is kept still gets its separators, so "a", "", "b" gives "a--b"; when it is
// skipped, the separator around it goes too and the result is "a-b".
void TestTableViewJoinSplit::joinCellTexts_data()
{
    QTest::addColumn<QStringList>("texts");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("keepEmpty");
    QTest::addColumn<QString>("joined");

    QTest::newRow("keep empty") << QStringList { "a", "", "b" } << "-" << true << "a--b";
    QTest::newRow("skip empty") << QStringList { "a", "", "b" } << "-" << false << "a-b";
    QTest::newRow("no separator") << QStringList { "a", "", "b" } << "" << false << "ab";
}

void TestTableViewJoinSplit::joinCellTexts()
{
    QFETCH(QStringList, texts);
    QFETCH(QString, separator);
    QFETCH(bool, keepEmpty);
    QFETCH(QString, joined);
    QCOMPARE(TableView::joinCellTexts(texts, separator, keepEmpty), joined);
}

void TestTableViewJoinSplit::joinHorizontally_data()
{
    QTest::addColumn<bool>("keepEmpty");
    QTest::addColumn<QString>("joined");
    QTest::newRow("keep empty") << true << "a--b";
    QTest::newRow("skip empty") << false << "a-b";
}

// The joined text lands in the leftmost selected cell and the other selected cells are emptied,
// while column 3 outside the block keeps its text.
void TestTableViewJoinSplit::joinHorizontally()
{
    QFETCH(bool, keepEmpty);
    QFETCH(QString, joined);
    ViewFixture f(3, 4);
    put(f, 1, 0, { "a", "", "b" });
    selectBlock(f, 1, 0, 1, 2);
    f.view.joinSelectedCellsHorizontally(QStringLiteral("-"), true, keepEmpty);
    QCOMPARE(row(f, 1, 0, 4), QStringList({ joined, "", "", ViewFixture::text(1, 3) }));
    // The selection shrinks to the cell that holds the result, and undo brings back the wider
    // selection along with the texts.
    QVERIFY(f.model->checkIsSelected(Range(1, 0, 1)));
    QVERIFY(!f.model->checkIsSelected(Range(1, 1, 1)));
    f.view.undo();
    QCOMPARE(row(f, 1, 0, 3), QStringList({ "a", "", "b" }));
    QVERIFY(f.model->checkIsSelected(Range(1, 2, 1)));
}

// A gap in the selection splits a row into runs that are joined separately. Columns 1 and 2 merge
// into column 1, while column 4 is a run of one cell and keeps its text, as does the unselected
// column 3.
void TestTableViewJoinSplit::joinHorizontallyInRuns()
{
    ViewFixture f(2, 6);
    select(f, RangeVector { Range(0, 1, 0, 2, 1), Range(0, 4, 1) });
    f.view.joinSelectedCellsHorizontally(QString(), true, true);
    QCOMPARE(
        row(f, 0, 0, 5),
        QStringList({ ViewFixture::text(0, 0), ViewFixture::text(0, 1) + ViewFixture::text(0, 2),
                      "", ViewFixture::text(0, 3), ViewFixture::text(0, 4) }));
}

// Unlike the horizontal join, a gap does not start a new run here: rows 1, 2 and 4 all end up in
// row 1, and the unselected row 3 stays as it was.
void TestTableViewJoinSplit::joinVertically()
{
    ViewFixture f(6, 2);
    select(f, RangeVector { Range(1, 0, 2, 0, 1), Range(4, 0, 1) });
    f.view.joinSelectedCellsVertically(QStringLiteral("+"), true);
    QCOMPARE(column(f, 0, 0, 6),
             QStringList({ ViewFixture::text(0, 0),
                           ViewFixture::text(1, 0) + "+" + ViewFixture::text(2, 0) + "+"
                               + ViewFixture::text(4, 0),
                           "", ViewFixture::text(3, 0), "", ViewFixture::text(5, 0) }));
}

// Joining three cells into one frees two places, so "d" and "e" move two columns left and the last
// two cells become empty. The undo count may grow by one only, because a single undo has to revert
// both the join and the shift.
void TestTableViewJoinSplit::joinMoveRestLeftIsOneStep()
{
    ViewFixture f(2, 6);
    put(f, 0, 0, { "x", "a", "b", "c", "d", "e" });
    const int before = undoCount(f);
    selectBlock(f, 0, 1, 0, 3);
    f.view.joinSelectedCellsHorizontallyMoveRestOfRowLeft(QString(), true);
    QCOMPARE(row(f, 0, 0, 6), QStringList({ "x", "abc", "d", "e", "", "" }));
    QVERIFY(f.model->checkIsSelected(Range(0, 1, 1)));
    QVERIFY(!f.model->checkIsSelected(Range(0, 2, 1)));
    QCOMPARE(undoCount(f), before + 1);
    f.view.undo();
    QCOMPARE(row(f, 0, 0, 6), QStringList({ "x", "a", "b", "c", "d", "e" }));
}

// Removing the middle cell pulls up the cells below it in the same column and leaves the last one
// empty.
void TestTableViewJoinSplit::removeMovesRestUp()
{
    ViewFixture f(3, 2);
    put(f, 0, 0, { "a", "b", "c" }, true);
    selectBlock(f, 1, 0, 1, 0);
    f.view.removeCellsMoveRest(true, true, {});
    QCOMPARE(column(f, 0, 0, 3), QStringList({ "a", "c", "" }));
    // The neighbouring column must not move, since only cells are removed and not a table row.
    QCOMPARE(at(f, 1, 1), ViewFixture::text(1, 1));
    f.view.undo();
    QCOMPARE(column(f, 0, 0, 3), QStringList({ "a", "b", "c" }));
}

void TestTableViewJoinSplit::insertMovesRestDown()
{
    ViewFixture f(3, 2);
    // The last cell is left empty so that the shifted texts fit; the row count checked at the end
    // therefore stays at 3.
    put(f, 0, 0, { "a", "b", "" }, true);
    selectBlock(f, 0, 0, 0, 0);
    f.view.insertCellsAtSelection(true);
    QCOMPARE(column(f, 0, 0, 3), QStringList({ "", "a", "b" }));
    QVERIFY(f.model->checkIsSelected(Range(0, 0, 1)));
    QCOMPARE(f.model->rowCount(), 3);
}

// A negative index counts from the end of the text: with 11 characters, -3 means position 8. The
// cuts at 2, 4 and 8 give "Lo", "re", "m Ip" and "sum". The three additional pieces push "n" and
// "o" from columns 1 and 2 to columns 4 and 5, which were empty.
void TestTableViewJoinSplit::splitMoveRestRight()
{
    ViewFixture f(2, 6);
    put(f, 0, 0, { "Lorem Ipsum", "n", "o", "", "", "" });
    selectBlock(f, 0, 0, 0, 0);
    f.view.splitSelectedCellsHorizontallyByIndexesMoveRestOfRowRight({ 2, 4, -3 });
    QCOMPARE(row(f, 0, 0, 6), QStringList({ "Lo", "re", "m Ip", "sum", "n", "o" }));
    f.view.undo();
    QCOMPARE(row(f, 0, 0, 3), QStringList({ "Lorem Ipsum", "n", "o" }));
}

// Without the move variant, the pieces overwrite the cells to the right: "b" and "c" replace the
// default texts of columns 1 and 2, and column 3 is not shifted.
void TestTableViewJoinSplit::plainSplitByDelimiter()
{
    ViewFixture f(2, 4);
    put(f, 0, 0, { "a;b;c" });
    selectBlock(f, 0, 0, 0, 0);
    f.view.splitSelectedCellsHorizontallyByDelimiter(QStringLiteral(";"));
    QCOMPARE(row(f, 0, 0, 4), QStringList({ "a", "b", "c", ViewFixture::text(0, 3) }));
}

// The argument is the number of rows, and the texts fill each column downwards before the next one
// starts. Six cells in two rows make three columns, so the source cells in columns 3 to 5 are left
// empty.
void TestTableViewJoinSplit::reshapeColumnWise()
{
    ViewFixture f(3, 6);
    put(f, 0, 0, { "1", "2", "3", "4", "5", "6" });
    selectBlock(f, 0, 0, 0, 5);
    f.view.reshapeSelectedCellsColumnWise(2);
    QCOMPARE(row(f, 0, 0, 6), QStringList({ "1", "3", "5", "", "", "" }));
    QCOMPARE(row(f, 1, 0, 3), QStringList({ "2", "4", "6" }));
    f.view.undo();
    QCOMPARE(row(f, 0, 0, 6), QStringList({ "1", "2", "3", "4", "5", "6" }));
    // The reshaped block had overwritten this cell outside the selection, so undo must restore it
    // as well.
    QCOMPARE(at(f, 1, 0), ViewFixture::text(1, 0));
}

// Here the argument is the number of columns, and each row is filled before the next. Four cells
// become two rows of two, and the source cells in rows 2 and 3 are emptied.
void TestTableViewJoinSplit::reshapeRowWise()
{
    ViewFixture f(4, 2);
    put(f, 0, 0, { "1", "2", "3", "4" }, true);
    selectBlock(f, 0, 0, 3, 0);
    f.view.reshapeSelectedCellsRowWise(2);
    QCOMPARE(row(f, 0, 0, 2), QStringList({ "1", "2" }));
    QCOMPARE(row(f, 1, 0, 2), QStringList({ "3", "4" }));
    QCOMPARE(column(f, 0, 2, 2), QStringList({ "", "" }));
}

// The two rows sit on either side of the limit: from 1000 selected cells on, the join is recorded
// as one bulk command.
void TestTableViewJoinSplit::bulkThreshold_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("bulk");
    QTest::newRow("999 cells") << 999 << false;
    QTest::newRow("1000 cells") << 1000 << true;
}

void TestTableViewJoinSplit::bulkThreshold()
{
    QFETCH(int, rows);
    QFETCH(bool, bulk);
    // The table has 1000 rows in both cases, so only the size of the selection differs.
    ViewFixture f(1000, 2);
    selectBlock(f, 0, 0, rows - 1, 0);
    f.view.joinSelectedCellsVertically(QStringLiteral(","), true);
    const QUndoStack *stack = f.view.undoHistory();
    // Makes sure there is a last command before it is read by index.
    QVERIFY(stack && stack->count() > 0);
    // The text of the newest undo command tells which path was taken.
    QCOMPARE(stack->command(stack->count() - 1)->text() == QStringLiteral("SplitJoinCellsCommand"),
             bulk);
    // The outcome must be the same on either path: the first cell starts with the joined texts and
    // the next one is empty.
    QVERIFY(at(f, 0, 0).startsWith(ViewFixture::text(0, 0) + "," + ViewFixture::text(1, 0)));
    QCOMPARE(at(f, 1, 0), QString());
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestTableViewJoinSplit)
#include "tst_tableview_joinsplit.moc"
