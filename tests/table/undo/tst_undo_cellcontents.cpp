/*
 * Checks that moving and duplicating table cells changes the right texts and that undo restores
 * the earlier state. A typical test writes a CSV through the fixture, loads it into a model, takes
 * a cell snapshot, pushes a command and compares further snapshots after undo and redo. Two
 * implementations are covered, one working cell by cell and one in bulk, and they must give equal
 * tables for equal input. Tests build their own fixture and model, so they share no state and do
 * not depend on the order they run in.
 */
#include "cellsnapshot.h"
#include "table/undo/cellcommandfactories.h"
#include "table/undo/cellcontentscommand.h"
#include "table/undo/cellmoves.h"
#include "table/undo/duplicatecellcontentscommand.h"
#include "table/undo/movecellcontentscommand.h"
#include "table/undo/undopusher.h"
#include "undofixture.h"

#include <QtTest>

namespace {

// Gives one range per column and does not merge neighbours, so columns 2, 3, 5 reach a command as
// three ranges although 2 and 3 touch.
RangeVector cellsOfRow(int row, const QList<int> &cols)
{
    RangeVector list;
    for (int col : cols)
        list.push_back(Range(row, col, 1));
    return list;
}

// All four bounds are inclusive: block(1, 2, 3, 2) is the three cells of column 2 in rows 1 to 3.
// The type is set by hand, so a rectangle one column wide is still a Block range.
Range block(int top, int left, int bottom, int right)
{
    Range range(top, left, bottom, right, 1);
    range.type = RangeType::Block;
    return range;
}

// The pattern doubles as a label. A move changes a filter's location, so tests that hold several
// filters give them different patterns and find them again through locationOf.
FilterData filterOn(const Range &location, const QString &pattern = QStringLiteral("x"))
{
    FilterData filter;
    filter.location = location;
    filter.pattern = pattern;
    return filter;
}

// Returns the first match, so patterns must be unique within a test. A filter that is absent
// yields a range of type None, which makes the location comparison in the caller fail instead of
// reading past the list.
Range locationOf(const std::vector<FilterData> &filters, const QString &pattern)
{
    for (const FilterData &filter : filters) {
        if (filter.pattern == pattern)
            return filter.location;
    }
    return Range(RangeType::None);
}

} // namespace

// Qt Test runs the private slots as tests. A slot named like a test with _data added fills that
// test's table first, and the test then runs once per row, with QFETCH reading columns by name and
// type. A column renamed in one of the two must be renamed in the other.
class TestUndoCellContents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void moveRule_data();
    void moveRule();
    void upwardMoveIsClampedAtTheTop();
    void invalidMoves_data();
    void invalidMoves();
    void growthIsUndoneExactly_data();
    void growthIsUndoneExactly();
    void cellsBeginningWithAMarkKeepIt_data();
    void cellsBeginningWithAMarkKeepIt();
    void longTextsKeepTheirWholeText_data();
    void longTextsKeepTheirWholeText();
    void duplicateUpAtRowZero();
    void duplicateDownOfOneCell();
    void rowRangeMoveCarriesRowFilters();
    void blockMoveLeavesFarFiltersAlone();
    void perCellAndBulkAgree_data();
    void perCellAndBulkAgree();
    void bulkSkipsEqualAndEmptyWrites();
    void bulkMoveTo();
    void selectionSizePicksTheClass_data();
    void selectionSizePicksTheClass();
    void bulkCancel_data();
    void bulkCancel();
};

void TestUndoCellContents::moveRule_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("delta");
    QTest::addColumn<int>("first");
    QTest::addColumn<QList<int>>("sources");
    // The list in sources names, for successive columns from first on, the column whose old text
    // must now be there. Moving 2, 3 and 5 right by one puts 2 and 3 into 3 and 4, so the
    // displaced 4 jumps back over that run to column 2. Column 5 trades places with 6. Read from
    // column 2, that gives 4, 2, 3, 6, 5.
    QTest::newRow("2, 3, 5 right by one")
        << QList<int> { 2, 3, 5 } << 1 << 2 << QList<int> { 4, 2, 3, 6, 5 };
    // With a delta of two, both displaced cells keep their order: 2 and 3 land on 0 and 1, and the
    // old 0 and 1 fill columns 2 and 3.
    QTest::newRow("2, 3 left by two")
        << QList<int> { 2, 3 } << -2 << 0 << QList<int> { 2, 3, 0, 1 };
}

void TestUndoCellContents::moveRule()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, delta);
    QFETCH(int, first);
    QFETCH(QList<int>, sources);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    const auto before = cellSnapshot(model);
    UndoPusher pusher(&model);
    auto *command = new MoveCellContentsCommand(&model, cellsOfRow(4, selected), 0, delta, true);
    QVERIFY(pusher.push(command));
    for (int i = 0; i < sources.size(); ++i)
        QCOMPARE(UndoFixture::text(model, 4, first + i), UndoFixture::gridText(4, sources[i]));
    // The row above shares the column but is not in the selection, so it must keep its text.
    QCOMPARE(UndoFixture::text(model, 3, first), UndoFixture::gridText(3, first));
    const auto after = cellSnapshot(model);
    // The selection follows the moved cells: for 2, 3, 5 moved by one, column 3 must be selected
    // afterwards.
    QVERIFY(model.isCellSelected(4, selected.front() + delta));
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
    pusher.redo();
    QCOMPARE(cellSnapshot(model), after);
    // The pointer is still used here, after push, undo and redo, which works because the command
    // stays alive on the stack after a successful push.
    QCOMPARE(command->toJson().value("col_delta").toInt(), delta);
}

// The block starts at row 1, so it can rise by one row at most and the requested -3 becomes -1.
// The clamp happens in the constructor, since rowDelta is checked before redo runs. Rows 1 to 3
// then land on 0 to 2, and the old row 0 text drops below the block to row 3.
void TestUndoCellContents::upwardMoveIsClampedAtTheTop()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    // This command is on the stack and redo is called directly, so no pusher takes part and the
    // test shows the command's own result.
    MoveCellContentsCommand command(&model, RangeVector { block(1, 2, 3, 2) }, -3, 0, true);
    QVERIFY(command.valid);
    QCOMPARE(command.rowDelta, -1);
    command.redo();
    QCOMPARE(UndoFixture::text(model, 0, 2), UndoFixture::gridText(1, 2));
    QCOMPARE(UndoFixture::text(model, 3, 2), UndoFixture::gridText(0, 2));
}

void TestUndoCellContents::invalidMoves_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("rowDelta");
    QTest::addColumn<int>("colDelta");
    // Unlike the upward move that is clamped to a shorter one, this move has no room at all:
    // column 0 is already the first.
    QTest::newRow("column 0 moved left") << 0 << 0 << -1;
    QTest::newRow("no delta") << 3 << 0 << 0;
    // Only a script asks for both; there is no one move rule for it.
    QTest::newRow("both deltas") << 3 << 1 << 1;
}

// An invalid command must be refused by push, leave no entry on the undo stack and leave the table
// as it was. Checking the count as well as the cells matters, since an entry that does nothing
// would still cost the user one undo step.
void TestUndoCellContents::invalidMoves()
{
    QFETCH(int, col);
    QFETCH(int, rowDelta);
    QFETCH(int, colDelta);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    const auto before = cellSnapshot(model);
    UndoPusher pusher(&model);
    QVERIFY(!pusher.push(
        new MoveCellContentsCommand(&model, cellsOfRow(2, { col }), rowDelta, colDelta, true)));
    QCOMPARE(pusher.stack().count(), 0);
    QCOMPARE(cellSnapshot(model), before);
}

void TestUndoCellContents::growthIsUndoneExactly_data()
{
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<int>("rowDelta");
    QTest::addColumn<int>("colDelta");
    QTest::newRow("moved below the last row") << false << 2 << 0;
    QTest::newRow("moved right of the last column") << false << 0 << 3;
    QTest::newRow("duplicated below the last row") << true << 1 << 0;
    QTest::newRow("duplicated right of the last column") << true << 0 << 1;
}

// The table has 6 rows and 3 columns and the block covers its bottom right corner, so a shift by n
// rows or columns must add exactly n. Undo has to remove the added rows or columns as well as
// restore the texts, and redo has to add them again.
void TestUndoCellContents::growthIsUndoneExactly()
{
    QFETCH(bool, duplicate);
    QFETCH(int, rowDelta);
    QFETCH(int, colDelta);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.smallPath());
    const auto before = cellSnapshot(model);
    UndoPusher pusher(&model);
    const RangeVector ranges { block(4, 1, 5, 2) };
    TableUndoCommand *command = nullptr;
    // The duplicate command takes a direction code, 1 for down and 3 for right, and shifts by one
    // cell, which is why the duplicate rows of the data table use deltas of 1.
    if (duplicate)
        command = new DuplicateCellContentsCommand(&model, ranges, rowDelta ? 1 : 3, true);
    else
        command = new MoveCellContentsCommand(&model, ranges, rowDelta, colDelta, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(model.getDataRowCount(), 6 + rowDelta);
    QCOMPARE(model.getDataColCount(), 3 + colDelta);
    QCOMPARE(command->rowsAdded, rowDelta);
    QCOMPARE(command->colsAdded, colDelta);
    // The corner cell (5, 2) holds c5 and must arrive at the new corner. Moved down by two it is
    // at (7, 2) in a table of 8 rows; duplicated right by one it is at (5, 3) in a table of 4
    // columns.
    QCOMPARE(UndoFixture::text(model, 5 + rowDelta, 2 + colDelta), QStringLiteral("c5"));
    const auto after = cellSnapshot(model);
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
    pusher.redo();
    QCOMPARE(cellSnapshot(model), after);
}

// Leading U+FEFF is a character of a cell, not a byte-order mark: the file's own mark is
// taken off before any cell, and the cells' first characters survive reading, moving,
// duplicating, undo and a save.
void TestUndoCellContents::cellsBeginningWithAMarkKeepIt_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("bulk");
    // The enum values travel through the data table as int and are cast back in the test, so the
    // enums need no registration with Qt's meta type system.
    const struct
    {
        const char *name;
        FileHandlingModeType mode;
    } modes[] = { { "Edit", EDIT }, { "Stream Edit", STREAM_EDIT }, { "Read-Only", READ_ONLY } };
    const struct
    {
        const char *name;
        EncodingType type;
    } encodings[] = { { "UTF-8", UTF8 }, { "UTF-16LE", UTF16LE } };
    for (const auto &mode : modes) {
        for (const auto &encoding : encodings) {
            for (bool bulk : { false, true }) {
                // The test makes no edits in read-only mode and bulk just picks the move command,
                // so a second row would repeat the first. Ten rows remain of the twelve
                // combinations.
                if (mode.mode == READ_ONLY && bulk)
                    continue;
                QTest::addRow("%s, %s, %s", mode.name, encoding.name, bulk ? "bulk" : "per cell")
                    << int(mode.mode) << int(encoding.type) << bulk;
            }
        }
    }
}

void TestUndoCellContents::cellsBeginningWithAMarkKeepIt()
{
    QFETCH(int, mode);
    QFETCH(int, encoding);
    QFETCH(bool, bulk);
    const QString mark(QChar(0xFEFF));
    // One mark starts the first row and two start the second. Together with the file's own mark
    // the file begins with two in a row, so a reader that strips all leading marks loses a
    // character of cell (0, 0), and one that strips at every row start loses one of cell (1, 0).
    const QString text = mark + "a,b\r\n" + mark + mark + "c,d\r\n";
    // The UTF-16 branch copies the string's code units as they lie in memory, two bytes each, so
    // the bytes match the FF FE mark on a little-endian host.
    const QByteArray bytes = encoding == UTF8 ? QByteArray("\xEF\xBB\xBF") + text.toUtf8()
                                              : QByteArray("\xFF\xFE")
            + QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    UndoFixture fixture;
    TableModel model(true);
    model.loadFile(fixture.write(QStringLiteral("marked.csv"), bytes), false,
                   FileHandlingModeType(mode), QStringLiteral(","), QStringLiteral(","),
                   EncodingType(encoding), RFC_4180, INT_MAX);
    QCOMPARE(model.tableData.getDataRowCount(), 2);
    QCOMPARE(UndoFixture::text(model, 0, 0), mark + "a");
    QCOMPARE(UndoFixture::text(model, 1, 0), mark + mark + "c");
    // The text is checked through data() too, because the view's display path could drop a mark
    // that the stored text still has.
    QCOMPARE(model.data(model.index(1, 0), Qt::DisplayRole).toString(), mark + mark + "c");

    const QString saved = fixture.dir.filePath(QStringLiteral("saved.csv"));
    // Both edits are undone before this block ends, so the save below writes the loaded content in
    // all three modes and can be compared with the input bytes.
    if (mode != READ_ONLY) {
        const auto before = cellSnapshot(model);
        UndoPusher pusher(&model);
        // Column 0 moves onto column 1, then is duplicated back.
        if (bulk) {
            QVERIFY(pusher.push(new CellContentsCommand(&model, { block(0, 0, 1, 0) },
                                                        CellContentsCommand::MoveRelative, 0, 1)));
        } else {
            QVERIFY(pusher.push(
                new MoveCellContentsCommand(&model, { block(0, 0, 1, 0) }, 0, 1, true)));
        }
        QCOMPARE(UndoFixture::text(model, 1, 1), mark + mark + "c");
        // Direction 2 is left. Row 0 has become b, then marked a, after the move; copying column 1
        // onto column 0 leaves marked a in both columns. The marked text has then passed through
        // both kinds of command.
        QVERIFY(
            pusher.push(new DuplicateCellContentsCommand(&model, { block(0, 1, 1, 1) }, 2, true)));
        QCOMPARE(UndoFixture::text(model, 0, 0), mark + "a");
        QCOMPARE(UndoFixture::text(model, 1, 0), mark + mark + "c");
        pusher.undo();
        pusher.undo();
        QCOMPARE(cellSnapshot(model), before);
        // After two undos a single redo repeats just the move, and one undo takes it back, so the
        // marks are also tested on a redone command.
        pusher.redo();
        pusher.undo();
        QCOMPARE(cellSnapshot(model), before);
    }
    QVERIFY2(model.tableData.save(saved, true, false), qPrintable(model.tableData.saveError));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Comparing whole files catches a mark lost or added by the save, and a changed line ending as
    // well.
    QCOMPARE(file.readAll(), bytes);
}

void TestUndoCellContents::longTextsKeepTheirWholeText_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<bool>("bulk");
    const char *kinds[] = { "moved", "displaced", "duplicated" };
    for (bool bulk : { false, true }) {
        for (bool preview : { false, true }) {
            for (int kind = 0; kind < 3; ++kind)
                QTest::addRow("%s%s, %s", kinds[kind], preview ? " during a replace preview" : "",
                              bulk ? "bulk" : "per cell")
                    << kind << preview << bulk;
        }
    }
}

// A text of 5000 characters must survive whichever way a command picks it up: as the cell being
// moved, as the neighbour pushed aside, or as the source of a copy. A shortened or displayed text
// used in its place would show up in the length check or after undo.
void TestUndoCellContents::longTextsKeepTheirWholeText()
{
    QFETCH(int, kind);
    QFETCH(bool, preview);
    QFETCH(bool, bulk);
    const QString longText(5000, QLatin1Char('L'));
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(
        model, fixture.write(QStringLiteral("long.csv"), "a," + longText.toUtf8() + ",c\nd,e,f\n"));
    QCOMPARE(UndoFixture::text(model, 0, 1), longText);
    // The preview gives the three cells of row 0 another value to show. If a command took that
    // value, the target would hold 5 characters and not 5000. The preview is set before the first
    // snapshot so both snapshots are taken under the same conditions.
    if (preview) {
        model.findReplaceQuery.previewReplace = true;
        for (int col = 0; col < 3; ++col)
            model.findReplaceMatchValues.insert(RangeLookup::cellKey(0, col),
                                                QStringLiteral("shown"));
    }
    const auto before = cellSnapshot(model);
    UndoPusher pusher(&model);
    // The long cell moves right, is displaced by a move of its left neighbour, or is
    // duplicated to the right.
    TableUndoCommand *command = nullptr;
    if (bulk)
        command = new CellContentsCommand(
            &model, cellsOfRow(0, { kind == 1 ? 0 : 1 }),
            kind == 2 ? CellContentsCommand::Duplicate : CellContentsCommand::MoveRelative, 0, 1);
    else if (kind == 0)
        command = new MoveCellContentsCommand(&model, cellsOfRow(0, { 1 }), 0, 1, true);
    else if (kind == 1)
        command = new MoveCellContentsCommand(&model, cellsOfRow(0, { 0 }), 0, 1, true);
    else
        command = new DuplicateCellContentsCommand(&model, cellsOfRow(0, { 1 }), 3, true);
    QVERIFY(pusher.push(command));
    // When the left neighbour moves from column 0 to 1, the long text is pushed back to column 0.
    // In the other two cases it goes from column 1 to 2.
    const int target = kind == 1 ? 0 : 2;
    QCOMPARE(UndoFixture::text(model, 0, target).size(), 5000);
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
}

// Copying rows 0 to 2 up by one sends row 1 to row 0 and row 2 to row 1, while row 2 keeps its
// text because nothing below it is selected. Row 0 has no target and its copy is dropped, yet the
// command is still valid.
void TestUndoCellContents::duplicateUpAtRowZero()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    const auto before = cellSnapshot(model);
    UndoPusher pusher(&model);
    // The selection is set before the command is built, as the test later checks that it still
    // spans rows 0 to 2.
    model.setMainRangeAndSelection(Range(0, 3, 1), RangeVector { block(0, 3, 2, 3) }, true);
    auto *command
        = new DuplicateCellContentsCommand(&model, RangeVector { block(0, 3, 2, 3) }, 0, true);
    QVERIFY(pusher.push(command));
    // Row 0 takes row 1's text; nothing is written above row 0 and the selection stays put.
    QCOMPARE(UndoFixture::text(model, 0, 3), UndoFixture::gridText(1, 3));
    QCOMPARE(UndoFixture::text(model, 1, 3), UndoFixture::gridText(2, 3));
    QCOMPARE(UndoFixture::text(model, 2, 3), UndoFixture::gridText(2, 3));
    QCOMPARE(model.findTopRow(model.selection), 0);
    QCOMPARE(model.findBottomRow(model.selection, false), 2);
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
}

void TestUndoCellContents::duplicateDownOfOneCell()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    const auto before = cellSnapshot(model);
    UndoPusher pusher(&model);
    model.setMainRangeAndSelection(Range(4, 4, 1), RangeVector { Range(4, 4, 1) }, true);
    auto *command
        = new DuplicateCellContentsCommand(&model, RangeVector { Range(4, 4, 1) }, 1, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(UndoFixture::text(model, 5, 4), UndoFixture::gridText(4, 4));
    QCOMPARE(UndoFixture::text(model, 4, 4), UndoFixture::gridText(4, 4));
    // After duplicating, the selection covers the source and the copy, where a move would take the
    // selection along to the target.
    QVERIFY(model.isCellSelected(4, 4));
    QVERIFY(model.isCellSelected(5, 4));
    QCOMPARE(command->toJson().value("direction").toString(), QStringLiteral("down"));
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
}

// A row filter belongs to its row's content. Moving row 3 down by one swaps it with row 4, so
// their filters swap too, while row 9 is outside the move. The SQL filter's location is not a
// place in the table that the move may shift, so it must come back equal.
void TestUndoCellContents::rowRangeMoveCarriesRowFilters()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    const FilterData sql = [] {
        FilterData filter = filterOn(FilterData::sqlFilterLocation(0), QStringLiteral("sql"));
        filter.kind = FilterData::ExplicitIndex;
        return filter;
    }();
    model.setFilters({ filterOn(Range(3, RangeType::Row, 0), QStringLiteral("moved")),
                       filterOn(Range(4, RangeType::Row, 0), QStringLiteral("displaced")),
                       filterOn(Range(9, RangeType::Row, 0), QStringLiteral("far")), sql },
                     false, false);
    UndoPusher pusher(&model);
    auto *command = new MoveCellContentsCommand(
        &model, RangeVector { Range(3, 0, INT_MAX, RangeType::Row, 1) }, 1, 0, true);
    QVERIFY(pusher.push(command));
    QCOMPARE(locationOf(model.filters, QStringLiteral("moved")).startRow, 4);
    QCOMPARE(locationOf(model.filters, QStringLiteral("displaced")).startRow, 3);
    QCOMPARE(locationOf(model.filters, QStringLiteral("far")).startRow, 9);
    QCOMPARE(locationOf(model.filters, sql.pattern), sql.location);
    pusher.undo();
    QCOMPARE(locationOf(model.filters, QStringLiteral("moved")).startRow, 3);
    QCOMPARE(locationOf(model.filters, QStringLiteral("displaced")).startRow, 4);
}

// Calls the filter calculation directly and checks the list it returns. Both blocks cover columns
// 2 and 3, so the filter on column 3 must go to 4 once for the whole move. Applied once per block,
// the second pass would treat column 4 as the displaced column and send the filter to 2.
void TestUndoCellContents::blockMoveLeavesFarFiltersAlone()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    model.setFilters({ filterOn(Range(10, RangeType::Column, 0), QStringLiteral("far")),
                       filterOn(Range(3, RangeType::Column, 0), QStringLiteral("inside")) },
                     false, false);
    // Two blocks: a filter inside the move span moves once, one far to the right never.
    const RangeVector ranges { block(0, 2, 4, 3), block(6, 2, 8, 3) };
    const auto moved = filtersAfterCellMove(&model, ranges, 0, 1);
    QCOMPARE(moved.size(), std::size_t(2));
    QCOMPARE(locationOf(moved, QStringLiteral("far")).startCol, 10);
    QCOMPARE(locationOf(moved, QStringLiteral("inside")).startCol, 4);
}

void TestUndoCellContents::perCellAndBulkAgree_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<bool>("duplicate");
    QTest::addColumn<int>("rowDelta");
    QTest::addColumn<int>("colDelta");
    const RangeVector blocks { block(2, 2, 4, 3), block(3, 6, 5, 6), Range(8, 4, 1) };
    QTest::newRow("blocks moved right by 2") << blocks << false << 0 << 2;
    QTest::newRow("blocks moved left by 1") << blocks << false << 0 << -1;
    QTest::newRow("blocks moved down by 3") << blocks << false << 3 << 0;
    // The topmost block starts at row 2, so there is room for two rows of the five asked for. Both
    // implementations must shorten the move in the same way.
    QTest::newRow("blocks moved up, clamped") << blocks << false << -5 << 0;
    QTest::newRow("rows moved past the last row")
        << RangeVector { block(47, 0, 49, 19) } << false << 2 << 0;
    QTest::newRow("columns moved past the last column")
        << RangeVector { block(0, 18, 49, 19) } << false << 0 << 1;
    QTest::newRow("duplicated up") << blocks << true << -1 << 0;
    QTest::newRow("duplicated down") << blocks << true << 1 << 0;
    QTest::newRow("duplicated left") << blocks << true << 0 << -1;
    QTest::newRow("duplicated right past the last column")
        << RangeVector { block(0, 19, 5, 19) } << true << 0 << 1;
}

// Runs the same operation through both implementations on two models loaded from one file. Equal
// snapshots then mean equal results, and the snapshot taken from the first model also serves as
// the starting state of the second.
void TestUndoCellContents::perCellAndBulkAgree()
{
    QFETCH(RangeVector, ranges);
    QFETCH(bool, duplicate);
    QFETCH(int, rowDelta);
    QFETCH(int, colDelta);
    UndoFixture fixture;
    const QString path = fixture.gridPath();
    TableModel perCell(true);
    TableModel bulk(true);
    UndoFixture::load(perCell, path);
    UndoFixture::load(bulk, path);
    const auto before = cellSnapshot(perCell);
    UndoPusher perCellPusher(&perCell);
    UndoPusher bulkPusher(&bulk);
    // The per-cell duplicate takes a direction and the bulk command takes deltas. The codes are 0
    // up, 1 down, 2 left and 3 right, so a column delta of -1 with no row delta gives 2.
    const int direction = rowDelta != 0 ? (rowDelta > 0 ? 1 : 0) : (colDelta > 0 ? 3 : 2);
    if (duplicate)
        QVERIFY(perCellPusher.push(
            new DuplicateCellContentsCommand(&perCell, ranges, direction, true)));
    else
        QVERIFY(perCellPusher.push(
            new MoveCellContentsCommand(&perCell, ranges, rowDelta, colDelta, true)));
    auto *command = new CellContentsCommand(&bulk, ranges,
                                            duplicate ? CellContentsCommand::Duplicate
                                                      : CellContentsCommand::MoveRelative,
                                            rowDelta, colDelta);
    QVERIFY(bulkPusher.push(command));
    const auto after = cellSnapshot(bulk);
    QCOMPARE(after, cellSnapshot(perCell));
    // Without this check, two commands that both did nothing would agree and pass.
    QVERIFY(after != before);
    bulkPusher.undo();
    QCOMPARE(cellSnapshot(bulk), before);
    bulkPusher.redo();
    QCOMPARE(cellSnapshot(bulk), after);
    // The bulk command records the same operation names whatever its size, chosen by its mode.
    const QJsonObject record = command->toJson();
    QCOMPARE(record.value("op").toString(),
             duplicate ? QStringLiteral("duplicate_cell_contents")
                       : QStringLiteral("move_cell_contents"));
}

// Writes are worked out in the constructor, so cellWrites can be inspected before redo. An empty
// list is not an error: the command stays valid, and its redo must neither change nor grow the
// table.
void TestUndoCellContents::bulkSkipsEqualAndEmptyWrites()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.write(QStringLiteral("t.csv"), "a,a,\nb,b,\n"));
    QCOMPARE(model.getDataColCount(), 3);
    // Column 0 duplicated right only repeats column 1; the empty column 2 moved right writes
    // nothing beyond the table.
    CellContentsCommand same(&model, RangeVector { block(0, 0, 1, 0) },
                             CellContentsCommand::Duplicate, 0, 1);
    QVERIFY(same.valid);
    QVERIFY(same.cellWrites.empty());
    same.redo();
    CellContentsCommand empty(&model, RangeVector { block(0, 2, 1, 2) },
                              CellContentsCommand::MoveRelative, 0, 1);
    QVERIFY(empty.valid);
    QVERIFY(empty.cellWrites.empty());
    // Column 2 would land on column 3, outside the table, but with no text to store there the
    // required width stays at the present one.
    QCOMPARE(empty.requiredCols, model.getVisibleColCount());
    empty.redo();
    QCOMPARE(model.getDataColCount(), 3);
    QCOMPARE(empty.colsAdded, 0);
    // The targets would be (4, 7) and (5, 7), far outside a table of 2 rows and 3 columns, and
    // still no growth is allowed for empty cells.
    CellContentsCommand far(&model, RangeVector { block(0, 2, 1, 2) }, CellContentsCommand::MoveTo,
                            4, 5);
    QVERIFY(far.valid);
    QVERIFY(far.cellWrites.empty());
    far.redo();
    QCOMPARE(model.getDataRowCount(), 2);
    QCOMPARE(model.getDataColCount(), 3);
}

void TestUndoCellContents::bulkMoveTo()
{
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model, fixture.gridPath());
    const auto before = cellSnapshot(model);
    UndoPusher pusher(&model);
    model.setMainRangeAndSelection(Range(1, 1, 1), RangeVector { block(1, 1, 2, 2) }, true);
    // The last two arguments are offsets, not a target cell. The block's corner is (1, 1), so 48 -
    // 1 and 19 - 1 bring it to (48, 19), and (2, 2) lands on (49, 20), which widens the table to
    // 21 columns.
    auto *command = new CellContentsCommand(&model, RangeVector { block(1, 1, 2, 2) },
                                            CellContentsCommand::MoveTo, 48 - 1, 19 - 1);
    QVERIFY(pusher.push(command));
    QCOMPARE(UndoFixture::text(model, 48, 19), UndoFixture::gridText(1, 1));
    QCOMPARE(UndoFixture::text(model, 49, 20), UndoFixture::gridText(2, 2));
    // In this mode the source is left empty, where a relative move fills it with the displaced
    // cells.
    QCOMPARE(UndoFixture::text(model, 1, 1), QString());
    QCOMPARE(model.getDataColCount(), 21);
    QCOMPARE(command->toJson().value("op").toString(), QStringLiteral("set_cells"));
    pusher.undo();
    QCOMPARE(cellSnapshot(model), before);
}

void TestUndoCellContents::selectionSizePicksTheClass_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("bulk");
    // The limit counts cells, not ranges: one block of 999 rows by one column stays below it and
    // one more row reaches it. The two rows sit on either side of the switch.
    QTest::newRow("999 cells move per cell") << 999 << false;
    QTest::newRow("1000 cells move in bulk") << 1000 << true;
}

void TestUndoCellContents::selectionSizePicksTheClass()
{
    QFETCH(int, rows);
    QFETCH(bool, bulk);
    UndoFixture fixture;
    TableModel model(true);
    UndoFixture::load(model,
                      fixture.write(QStringLiteral("tall.csv"), UndoFixture::gridCsv(1000, 3)));
    // The command is never pushed, so the unique_ptr owns and deletes it.
    const std::unique_ptr<TableUndoCommand> command(makeCellContentsCommand(
        &model, RangeVector { block(0, 0, rows - 1, 0) }, CellContentsCommand::MoveRelative, 0, 1));
    QCOMPARE(dynamic_cast<CellContentsCommand *>(command.get()) != nullptr, bulk);
    QCOMPARE(dynamic_cast<MoveCellContentsCommand *>(command.get()) != nullptr, !bulk);
}

void TestUndoCellContents::bulkCancel_data()
{
    QTest::addColumn<int>("which");
    QTest::newRow("at the first report") << 0;
    QTest::newRow("at a middle report") << 1;
    QTest::newRow("at the last report") << 2;
}

// Runs the same job twice. The first run counts the progress reports and the second cancels at a
// chosen one, so file, ranges and clock must be the same in both or the counts no longer fit.
// Wherever the cancel falls, push must fail and the table must keep its 400 rows and its cells.
void TestUndoCellContents::bulkCancel()
{
    QFETCH(int, which);
    UndoFixture fixture;
    const QString path = fixture.write(QStringLiteral("g.csv"), UndoFixture::gridCsv(400, 4));
    // Moved down past the last row: the redo grows the table.
    const RangeVector ranges { block(0, 0, 399, 3) };
    int computing = 0;
    int total = 0;
    {
        TableModel model(true);
        UndoFixture::load(model, path);
        model.setJobProgressClock(UndoFixture::everyReportDue());
        // A cancel position of 0 lets the job run to its end. The counter must exist before the
        // command, because the constructor already reports while it computes the writes.
        ReportCanceller counter(model, 0);
        UndoPusher pusher(&model);
        auto *command
            = new CellContentsCommand(&model, ranges, CellContentsCommand::MoveRelative, 5, 0);
        computing = counter.reports;
        QVERIFY(pusher.push(command));
        total = counter.reports;
        QCOMPARE(model.getDataRowCount(), 405);
    }
    // These two checks keep the chosen positions meaningful: the middle report is at least 1 and
    // lies before the end of computing, and the last one falls within push.
    QVERIFY(computing > 2);
    QVERIFY(total > computing);
    // With 10 reports while computing and 25 in total, the cancel comes at report 1, 5 or 25.
    const int cancelAt = which == 0 ? 1 : which == 1 ? computing / 2 : total;

    TableModel model(true);
    UndoFixture::load(model, path);
    const auto before = cellSnapshot(model);
    model.setJobProgressClock(UndoFixture::everyReportDue());
    ReportCanceller canceller(model, cancelAt);
    UndoPusher pusher(&model);
    auto *command
        = new CellContentsCommand(&model, ranges, CellContentsCommand::MoveRelative, 5, 0);
    // A cancel in the constructor leaves an invalid command that push refuses. A later one hits a
    // valid command during push, after its redo has begun, so that work must be rolled back.
    const bool whileComputing = cancelAt <= computing;
    QCOMPARE(command->valid, !whileComputing);
    QVERIFY(!pusher.push(command));
    QCOMPARE(cellSnapshot(model), before);
    QCOMPARE(model.getDataRowCount(), 400);
    QVERIFY(!model.progressDialog);
    if (whileComputing) {
        QCOMPARE(pusher.stack().count(), 0);
    } else {
        // During the rollback the dialog says that it is cancelling and its cancel button is off,
        // so a second cancel cannot be asked for.
        QCOMPARE(canceller.labelAfterCancel, QStringLiteral("Cancelling cell operation..."));
        QVERIFY(!canceller.cancelEnabledAfterCancel);
    }
}

// Provides main, which creates the application object and runs the slots. The moc include has to
// follow because the Q_OBJECT class is declared in a .cpp, and its meta-object code needs the
// class definition above it.
QTEST_MAIN(TestUndoCellContents)
#include "tst_undo_cellcontents.moc"
