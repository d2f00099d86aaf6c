/*
 * Checks that splitting a cell, across columns or down rows, gives the expected table and that
 * undo and redo move between the two states. The usual path is to write a small CSV, load it into
 * a model, take a cell snapshot, push a command through an UndoPusher and compare snapshots after
 * each step. The snapshot has to be taken before the push, since it is what undo is measured
 * against. Further tests cover overwritten neighbours, surrogate pairs, column filters and an
 * insertion the model refuses.
 */
#include "cellsnapshot.h"
#include "table/undo/splitcellshorizontallycommand.h"
#include "table/undo/splitcellsverticallycommand.h"
#include "table/undo/undopusher.h"
#include "undofixture.h"

#include <QtTest>

using Rows = QList<QStringList>;

namespace {

// Both corners are inclusive, so block(0, 1, 1, 1) covers rows 0 and 1 of column 1.
Range block(int top, int left, int bottom, int right)
{
    Range range(top, left, bottom, right, 1);
    range.type = RangeType::Block;
    return range;
}

void loadRows(const UndoFixture &fixture, TableModel &model, const Rows &rows)
{
    UndoFixture::load(model, fixture.write(QStringLiteral("split.csv"), csvOf(rows)));
}

// Walks the UTF-16 units in order. A high surrogate has to be followed at once by a low one, so a
// low surrogate met on its own is half of a cut pair. Empty text passes.
bool validUtf16(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i).isHighSurrogate()) {
            // The bound is tested first, so text that ends in a high surrogate fails without a
            // read past its end.
            if (i + 1 >= text.size() || !text.at(i + 1).isLowSurrogate())
                return false;
            // Steps over the low half just checked. Otherwise the next turn would meet it alone
            // and reject a whole pair.
            ++i;
        } else if (text.at(i).isLowSurrogate()) {
            return false;
        }
    }
    return true;
}

// The pattern records the column the filter started on ("f2" for column 2), so a test can still
// find the filter after its location has moved.
FilterData columnFilter(int col)
{
    FilterData filter;
    filter.location = Range(col, RangeType::Column, 0);
    filter.pattern = QStringLiteral("f%1").arg(col);
    return filter;
}

} // namespace

// QTest::addColumn and QFETCH need a type known to the meta-type system. The macro has to stand
// outside any namespace and ahead of the first use.
Q_DECLARE_METATYPE(Rows)

class TestUndoSplit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void horizontalSplit_data();
    void horizontalSplit();
    void verticalSplit_data();
    void verticalSplit();
    void undoRestoresEveryNeighbourAPieceReached();
    void surrogatePairsStayWhole_data();
    void surrogatePairsStayWhole();
    void columnFiltersFollowInsertedColumns_data();
    void columnFiltersFollowInsertedColumns();
    void refusedInsertionChangesNothing();
};

void TestUndoSplit::horizontalSplit_data()
{
    QTest::addColumn<Rows>("table");
    QTest::addColumn<Range>("target");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<bool>("insert");
    QTest::addColumn<Rows>("expected");
    // An empty list marks a split by delimiter. horizontalSplit() chooses the constructor by it,
    // so rows that do give positions leave their delimiter unused.
    const QList<int> none;
    // The widest cell sets the number of new columns for the whole range: "a;b;c" needs two, so
    // the row with "a;b" gets an empty cell before "y".
    QTest::newRow("two and three pieces insert two columns")
        << Rows { { "x", "a;b", "y" }, { "x", "a;b;c", "y" } } << block(0, 1, 1, 1) << ";" << none
        << true << Rows { { "x", "a", "b", "", "y" }, { "x", "a", "b", "c", "y" } };
    QTest::newRow("delimiter matches either case")
        << Rows { { "Axbxc", "n" } } << Range(0, 0, 1) << "X" << none << true
        << Rows { { "A", "b", "c", "n" } };
    QTest::newRow("empty parts are kept") << Rows { { "a;b;;c" } } << Range(0, 0, 1) << ";" << none
                                          << true << Rows { { "a", "b", "", "c" } };
    // The cut at 0 does not push the text to the right: "abc" stays in its own column and the new
    // one after it is empty.
    QTest::newRow("position 0 still inserts an empty column")
        << Rows { { "abc", "n" } } << Range(0, 0, 1) << QString() << QList<int> { 0 } << true
        << Rows { { "abc", "", "n" } };
    // In "abcd" position -1 means 4 - 1 = 3, which gives "abc" and "d". The entries 4 and -4 add
    // neither a piece nor a column.
    QTest::newRow("negative position counts from the end; out of range ignored")
        << Rows { { "abcd", "n" } } << Range(0, 0, 1) << QString() << QList<int> { -1, 4, -4 }
        << true << Rows { { "abc", "d", "n" } };
    // With six characters -1 means 5, so the cuts at 2 and 5 give "ab", "cde" and "f".
    QTest::newRow("positions 2 and -1 give three pieces")
        << Rows { { "abcdef" } } << Range(0, 0, 1) << QString() << QList<int> { 2, -1 } << true
        << Rows { { "ab", "cde", "f" } };
    // "b" would land on column 1, but that cell is split too and its own first piece "c" wins. "d"
    // then overwrites "e", and "f" is out of reach.
    QTest::newRow("adjacent cells without insertion: the right cell keeps its first piece")
        << Rows { { "a;b", "c;d", "e", "f" } } << block(0, 0, 0, 1) << ";" << none << false
        << Rows { { "a", "c", "d", "f" } };
    // The push still has to succeed here, and no column appears although insertion is on.
    QTest::newRow("no occurrence rewrites the cell as it was")
        << Rows { { "abc", "n" } } << Range(0, 0, 1) << ";" << none << true
        << Rows { { "abc", "n" } };
}

void TestUndoSplit::horizontalSplit()
{
    QFETCH(Rows, table);
    QFETCH(Range, target);
    QFETCH(QString, delimiter);
    QFETCH(QList<int>, positions);
    QFETCH(bool, insert);
    QFETCH(Rows, expected);
    UndoFixture fixture;
    TableModel model(true);
    loadRows(fixture, model, table);
    const Rows before = cellSnapshot(model);
    UndoPusher pusher(&model);
    TableUndoCommand *command = nullptr;
    // The two kinds of split are separate constructors, told apart by a string or a vector of
    // positions as the third argument.
    if (positions.isEmpty())
        command = new SplitCellsHorizontallyCommand(&model, RangeVector { target }, delimiter,
                                                    insert, true);
    else
        command = new SplitCellsHorizontallyCommand(
            &model, RangeVector { target }, std::vector<int>(positions.begin(), positions.end()),
            insert, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(cellSnapshot(model), expected);
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
    pusher.redo();
    QCOMPARE(cellSnapshot(model), expected);
    // The command is read after a push, an undo and a redo, so this relies on the pusher keeping
    // it alive through all three.
    const QJsonObject record = command->toJson();
    QCOMPARE(record.value("op").toString(), QStringLiteral("split_cells_horizontally"));
    QCOMPARE(record.value("insert_cols").toBool(), insert);
    // A split by positions must leave the delimiter key out of its record, not write it empty.
    QCOMPARE(record.contains("delimiter"), positions.isEmpty());
}

void TestUndoSplit::verticalSplit_data()
{
    QTest::addColumn<Rows>("table");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<Rows>("expected");
    // "b" gets a row of its own whose other column is empty, and the row with "c" moves from index
    // 1 to 2 instead of being overwritten.
    QTest::newRow("pieces go into new rows below")
        << Rows { { "a;b", "x" }, { "c", "y" } } << ";"
        << Rows { { "a", "x" }, { "b", "" }, { "c", "y" } };
    QTest::newRow("no occurrence inserts no row")
        << Rows { { "ab", "x" }, { "c", "y" } } << ";" << Rows { { "ab", "x" }, { "c", "y" } };
}

void TestUndoSplit::verticalSplit()
{
    QFETCH(Rows, table);
    QFETCH(QString, delimiter);
    QFETCH(Rows, expected);
    UndoFixture fixture;
    TableModel model(true);
    loadRows(fixture, model, table);
    const Rows before = cellSnapshot(model);
    UndoPusher pusher(&model);
    auto *command
        = new SplitCellsVerticallyCommand(&model, RangeVector { Range(0, 0, 1) }, delimiter, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(cellSnapshot(model), expected);
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
    pusher.redo();
    QCOMPARE(cellSnapshot(model), expected);
    // The vertical command is built without an insertion flag, so its record must not carry the
    // key that the horizontal one writes.
    QVERIFY(!command->toJson().contains("insert_cols"));
}

void TestUndoSplit::undoRestoresEveryNeighbourAPieceReached()
{
    UndoFixture fixture;
    TableModel model(true);
    loadRows(fixture, model, { { "a;b;c;d", "keep1", "keep2", "keep3", "end" } });
    const Rows before = cellSnapshot(model);
    UndoPusher pusher(&model);
    // Insertion is off, so four pieces cover the target and the three cells to its right. Undo has
    // to bring back "keep1" to "keep3" as well as the split cell, while "end" in column 4 is never
    // reached.
    QVERIFY(pusher.push(new SplitCellsHorizontallyCommand(&model, RangeVector { Range(0, 0, 1) },
                                                          QStringLiteral(";"), false, true)));
    QCOMPARE(cellSnapshot(model), (Rows { { "a", "b", "c", "d", "end" } }));
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
}

void TestUndoSplit::surrogatePairsStayWhole_data()
{
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QList<int>>("positions");
    QTest::addColumn<QStringList>("pieces");
    // One code point held as a high and a low surrogate. "a", this and "b" are therefore three
    // code points but four UTF-16 units, with units 1 and 2 forming the pair.
    const QString face = QString::fromUtf8("\xF0\x9F\x98\x80");
    QTest::newRow("empty delimiter: one piece per code point")
        << QString() << QList<int>() << QStringList { "a", face, "b" };
    // Position 2 falls between the halves of the pair and moves to its start.
    QTest::newRow("positions 1 and 2")
        << QString() << QList<int> { 1, 2 } << QStringList { "a", face + "b" };
}

void TestUndoSplit::surrogatePairsStayWhole()
{
    QFETCH(QString, delimiter);
    QFETCH(QList<int>, positions);
    QFETCH(QStringList, pieces);
    const QString text = QStringLiteral("a") + QString::fromUtf8("\xF0\x9F\x98\x80") + "b";
    UndoFixture fixture;
    TableModel model(true);
    loadRows(fixture, model, { { text, "n" } });
    const Rows before = cellSnapshot(model);
    UndoPusher pusher(&model);
    TableUndoCommand *command = nullptr;
    if (positions.isEmpty())
        command = new SplitCellsHorizontallyCommand(&model, RangeVector { Range(0, 0, 1) },
                                                    delimiter, true, true);
    else
        command = new SplitCellsHorizontallyCommand(
            &model, RangeVector { Range(0, 0, 1) },
            std::vector<int>(positions.begin(), positions.end()), true, true);
    QVERIFY(pusher.push(command));
    const QStringList row = cellSnapshot(model).front();
    // Cells are checked one by one, because a pair cut between two neighbours would leave an
    // invalid half in each of them.
    for (const QString &cell : row)
        QVERIFY2(validUtf16(cell), qPrintable(cell));
    // Exactly the cells the pieces need, the old neighbour right after them.
    QCOMPARE(row, pieces + QStringList { "n" });
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
}

void TestUndoSplit::columnFiltersFollowInsertedColumns_data()
{
    QTest::addColumn<bool>("insert");
    QTest::addColumn<int>("filterAfter");
    // "a;b;c" in column 1 adds two columns after it, so the filter on column 2 moves to 2 + 2 = 4.
    // The one on column 0 lies left of the split and stays in both cases.
    QTest::newRow("with insertion the filter moves with its column") << true << 4;
    QTest::newRow("without insertion it stays") << false << 2;
}

void TestUndoSplit::columnFiltersFollowInsertedColumns()
{
    QFETCH(bool, insert);
    QFETCH(int, filterAfter);
    UndoFixture fixture;
    TableModel model(true);
    loadRows(fixture, model, { { "l", "a;b;c", "r", "s" } });
    model.setFilters({ columnFilter(2), columnFilter(0) }, false, false);
    UndoPusher pusher(&model);
    QVERIFY(pusher.push(new SplitCellsHorizontallyCommand(&model, RangeVector { Range(0, 1, 1) },
                                                          QStringLiteral(";"), insert, true)));
    // Looks the filter up by its pattern, so the result does not depend on the order in which the
    // model keeps its filters.
    const auto columnOf = [&model](const QString &pattern) {
        for (const FilterData &filter : model.filters) {
            if (filter.pattern == pattern)
                return filter.location.startCol;
        }
        // No expected column is -1, so a filter lost in the split fails the comparison.
        return -1;
    };
    QCOMPARE(columnOf("f2"), filterAfter);
    QCOMPARE(columnOf("f0"), 0);
    pusher.undo();
    QCOMPARE(columnOf("f2"), 2);
}

void TestUndoSplit::refusedInsertionChangesNothing()
{
    UndoFixture fixture;
    TableModel model(true);
    loadRows(fixture, model, { { "a;b", "n" } });
    const Rows before = cellSnapshot(model);
    UndoPusher pusher(&model);
    // A preview refuses every insertion; pieces written anyway would overwrite "n".
    model.setPreviewMode(true);
    auto *command = new SplitCellsHorizontallyCommand(&model, RangeVector { Range(0, 0, 1) },
                                                      QStringLiteral(";"), true, true);
    // A refusal is not a cancel: push() reports failure, yet the command is marked neither
    // cancelled nor applied.
    QVERIFY(!pusher.push(command));
    QVERIFY(!command->cancelled);
    QVERIFY(!command->applied);
    QCOMPARE(cellSnapshot(model), before);
}

// Supplies main(). The moc output is included after it because the Q_OBJECT class is defined in
// this .cpp, and its meta-object code has to be compiled along with it.
QTEST_MAIN(TestUndoSplit)
#include "tst_undo_split.moc"
