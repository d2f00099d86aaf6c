/*
 * Runs the commands that reshape, reorder, hide and clean up a table and compares the table's
 * text, hidden lists and undo count afterwards. Most cases are data rows that name a slot, the
 * starting content, a selection and the expected outcome; the matching test opens a fresh table,
 * selects, invokes and compares. Many cases also leave a cell edit open, since a command may end
 * it first, keep it open or commit it itself, and the undo count tells these apart. The last tests
 * cover trailing empty rows and columns, header removal and the clean-up done on saving.
 */
#include "settings/settingtype.h"
#include "slotwindow.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

// Three columns, a header row and three rows; the in-cell edit of the edit-stop check goes to
// its last cell.
const QByteArray table = "k,v,w\nb,2,x\na,1,y\nc,3,z\n";
// The same content as the bytes above in the form tableText() returns, one string per row with
// bars between cells. The two have to be changed together.
const QStringList fixture = { "k|v|w", "b|2|x", "a|1|y", "c|3|z" };

// Both corners are included: block(1, 0, 3, 0) covers the three data cells of the first column.
Range block(int top, int left, int bottom, int right)
{
    return Range(top, left, bottom, right, 1);
}

// One range per row, both ends included, so wholeRows(1, 2) gives two ranges and wholeRows(2, 2)
// gives one. A top below bottom gives an empty selection.
RangeVector wholeRows(int top, int bottom)
{
    RangeVector ranges;
    for (int row = top; row <= bottom; ++row)
        ranges.push_back(Range(row, RangeType::Row, 1));
    return ranges;
}

// Works like wholeRows for columns: wholeColumns(0, 1) selects the first two, each as its own
// range.
RangeVector wholeColumns(int left, int right)
{
    RangeVector ranges;
    for (int col = left; col <= right; ++col)
        ranges.push_back(Range(col, RangeType::Column, 1));
    return ranges;
}

} // namespace

// The slots of the commands that change the shape and order of a table.
class TestSlotsStructure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void operationRows_data();
    void operationRows();
    void promptRows_data();
    void promptRows();
    void hideAndShowRows_data();
    void hideAndShowRows();
    void undoAndRedoActOnTheNamedTable_data();
    void undoAndRedoActOnTheNamedTable();
    void extraneousRowsAndColumnsGoInOneStep();
    void nothingExtraneousPushesNothing();
    void extraneousRemovalBringsTheMainCellBack();
    void headersAreRemovedRowsFirst_data();
    void headersAreRemovedRowsFirst();
    void savingRemovesExtraneousRowsAndColumnsOfThatTable();
};

void TestSlotsStructure::operationRows_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<QStringList>("after");
    // Holds one of the three outcomes defined below. Some rows pass true or false, which convert
    // to 1 and 0 and so mean the same as stops and leaves.
    QTest::addColumn<int>("edit");
    // The cell holding 2, in the first data row and the middle column, so there are neighbours on
    // all four sides.
    const RangeVector b2 = { Range(1, 1, 1) };
    // What becomes of an edit open in the main cell: the slot stops it first, or leaves it to
    // the operation, which keeps it open or commits it itself.
    const int stops = 1;
    const int leaves = 0;
    // The edit becomes a step of its own here too, but the text left after one undo is not
    // compared, only the number of steps.
    const int commitsItself = 2;
    // The content defaults to the three-column table; rows that need gaps or duplicates pass their
    // own.
    auto row = [](const char *name, const char *slot, const RangeVector &selection,
                  const QStringList &after, int edit, const QByteArray &content = table) {
        QTest::newRow(name) << slot << content << selection << after << edit;
    };
    row("Insert Row(s) Above", "commandInsertRowsAbove", b2,
        { "k|v|w", "||", "b|2|x", "a|1|y", "c|3|z" }, leaves);
    row("Insert Row(s) Below", "commandInsertRowsBelow", b2,
        { "k|v|w", "b|2|x", "||", "a|1|y", "c|3|z" }, leaves);
    row("Insert Column(s) to the Left", "commandInsertColumnsToTheLeft", b2,
        { "k||v|w", "b||2|x", "a||1|y", "c||3|z" }, leaves);
    row("Insert Column(s) to the Right", "commandInsertColumnsToTheRight", b2,
        { "k|v||w", "b|2||x", "a|1||y", "c|3||z" }, leaves);
    // An empty cell goes in at (1, 1) and pushes 2, 1 and 3 down by one. The 3 no longer fits, so
    // the table gains a row with nothing else in it.
    row("Insert Cells, Move Rest of Column Down", "commandInsertCellsMoveRestOfColumnDown", b2,
        { "k|v|w", "b||x", "a|2|y", "c|1|z", "|3|" }, leaves);
    // Only row 1 gets a fourth cell, and the other rows are filled up with an empty one to stay
    // the same width.
    row("Insert Cells, Move Rest of Row Right", "commandInsertCellsMoveRestOfRowRight", b2,
        { "k|v|w|", "b||2|x", "a|1|y|", "c|3|z|" }, leaves);
    row("Duplicate Row(s)", "commandDuplicateRows", b2,
        { "k|v|w", "b|2|x", "b|2|x", "a|1|y", "c|3|z" }, stops);
    row("Duplicate Column(s)", "commandDuplicateColumns", b2,
        { "k|v|v|w", "b|2|2|x", "a|1|1|y", "c|3|3|z" }, stops);
    // Starts from row 2, so that the value 1 has a data row above it to overwrite.
    row("Duplicate Selected Cell Contents Up", "commandDuplicateSelectedCellContentsUp",
        { Range(2, 1, 1) }, { "k|v|w", "b|1|x", "a|1|y", "c|3|z" }, stops);
    row("Duplicate Selected Cell Contents Down", "commandDuplicateSelectedCellContentsDown", b2,
        { "k|v|w", "b|2|x", "a|2|y", "c|3|z" }, stops);
    row("Duplicate Selected Cell Contents Left", "commandDuplicateSelectedCellContentsLeft", b2,
        { "k|v|w", "2|2|x", "a|1|y", "c|3|z" }, stops);
    row("Duplicate Selected Cell Contents Right", "commandDuplicateSelectedCellContentsRight", b2,
        { "k|v|w", "b|2|2", "a|1|y", "c|3|z" }, stops);
    row("Move Row(s) Up", "commandMoveRowsUp", { Range(2, 1, 1) },
        { "k|v|w", "a|1|y", "b|2|x", "c|3|z" }, stops);
    row("Move Row(s) Down", "commandMoveRowsDown", b2, { "k|v|w", "a|1|y", "b|2|x", "c|3|z" },
        true);
    // The whole column moves, header included: v goes before k just as 2 goes before b.
    row("Move Column(s) Left", "commandMoveColumnsLeft", b2, { "v|k|w", "2|b|x", "1|a|y", "3|c|z" },
        stops);
    row("Move Column(s) Right", "commandMoveColumnsRight", b2,
        { "k|w|v", "b|x|2", "a|y|1", "c|z|3" }, stops);
    row("Move Cell Contents Up", "commandMoveCellContentsUp", { Range(2, 1, 1) },
        { "k|v|w", "b|1|x", "a|2|y", "c|3|z" }, leaves);
    row("Move Cell Contents Down", "commandMoveCellContentsDown", b2,
        { "k|v|w", "b|1|x", "a|2|y", "c|3|z" }, leaves);
    row("Move Cell Contents Left", "commandMoveCellContentsLeft", b2,
        { "k|v|w", "2|b|x", "a|1|y", "c|3|z" }, leaves);
    row("Move Cell Contents Right", "commandMoveCellContentsRight", b2,
        { "k|v|w", "b|x|2", "a|1|y", "c|3|z" }, leaves);
    row("Remove Row(s)", "commandRemoveRows", b2, { "k|v|w", "a|1|y", "c|3|z" }, commitsItself);
    row("Remove Column(s)", "commandRemoveColumns", b2, { "k|w", "b|x", "a|y", "c|z" },
        commitsItself);
    // Column v holds 2, 1, 3 below its header. Taking out the 2 moves up 1 and 3 and leaves the
    // last cell empty, while the other columns stay put.
    row("Remove Selected Cells, Move Rest of Column Up",
        "commandRemoveSelectedCellsMoveRestOfColumnUp", b2, { "k|v|w", "b|1|x", "a|3|y", "c||z" },
        false);
    row("Remove Selected Cells, Move Rest of Row Left",
        "commandRemoveSelectedCellsMoveRestOfRowLeft", b2, { "k|v|w", "b|x|", "a|1|y", "c|3|z" },
        false);
    // Clears from the selected cell to the end of the column, so 1 and 3 go but the 2 above the
    // selection stays. No row or column disappears.
    row("Remove Selected Cells and the Rest of Their Columns",
        "commandRemoveSelectedCellsAndTheRestOfTheirColumns", { Range(2, 1, 1) },
        { "k|v|w", "b|2|x", "a||y", "c||z" }, leaves);
    row("Remove Selected Cells and the Rest of Their Rows",
        "commandRemoveSelectedCellsAndTheRestOfTheirRows", b2, { "k|v|w", "b||", "a|1|y", "c|3|z" },
        false);
    // Row 1 and column 1 are entirely empty, and each command here has to remove its own kind
    // only: the row command keeps the empty column, the column command keeps the empty row.
    const QByteArray gaps = "k,,w\n,,\na,,y\n";
    row("Remove Empty Row(s)", "commandRemoveEmptyRows", b2, { "k||w", "a||y" }, leaves, gaps);
    // Empty only within the selection, not across the whole row or column.
    const QByteArray partial = "k,,w\n,,x\na,1,y\n";
    // Row 1 is empty in columns 0 and 1, the selected ones, so it goes even though its third cell
    // holds x.
    row("Remove Empty Rows (Based on Selected Columns Only)",
        "commandRemoveEmptyRowsBasedOnSelectedColumnsOnly", wholeColumns(0, 1), { "k||w", "a|1|y" },
        leaves, partial);
    row("Remove Empty Column(s)", "commandRemoveEmptyColumns", b2, { "k|w", "|", "a|y" }, false,
        gaps);
    // In row 1 the first two columns are empty, so both go along with the k, a and 1 they hold
    // elsewhere, leaving w, x, y.
    row("Remove Empty Columns (Based on Selected Rows Only)",
        "commandRemoveEmptyColumnsBasedOnSelectedRowsOnly", wholeRows(1, 1), { "w", "x", "y" },
        leaves, partial);
    // Rows 1 and 2 are equal and so are columns 0 and 2, which gives each duplicate command
    // exactly one thing to remove. The first of a pair stays.
    const QByteArray twins = "k,v,k\nb,2,b\nb,2,b\na,1,a\n";
    row("Remove Duplicate Row(s)", "commandRemoveDuplicateRows", b2, { "k|v|k", "b|2|b", "a|1|a" },
        commitsItself, twins);
    row("Remove Duplicate Rows (Based on Selected Columns Only)",
        "commandRemoveDuplicateRowsBasedOnSelectedColumnsOnly", wholeColumns(1, 1),
        { "k|v|k", "b|2|b", "a|1|a" }, commitsItself, twins);
    row("Remove Duplicate Column(s)", "commandRemoveDuplicateColumns", b2,
        { "k|v", "b|2", "b|2", "a|1" }, commitsItself, twins);
    // Compares the columns by row 1 alone, which reads b, 2, b, so the third column goes as a
    // duplicate of the first.
    row("Remove Duplicate Columns (Based on Selected Rows Only)",
        "commandRemoveDuplicateColumnsBasedOnSelectedRowsOnly", wholeRows(1, 1),
        { "k|v", "b|2", "b|2", "a|1" }, commitsItself, twins);
    // Sorts whole rows by the column of the selected cell: 2, 1, 3 becomes 1, 2, 3. The header
    // stays on top because the test sets one header row beforehand.
    row("Sort Selected Column - Ascending", "commandSortSelectedColumnAscending", b2,
        { "k|v|w", "a|1|y", "b|2|x", "c|3|z" }, commitsItself);
    row("Sort Selected Column - Descending", "commandSortSelectedColumnDescending", b2,
        { "k|v|w", "c|3|z", "b|2|x", "a|1|y" }, commitsItself);
    // Sorts whole columns by row 2, which reads a, 1, y. Ascending order puts 1 first, so the
    // columns become v, k, w and their headers move with them.
    row("Sort Selected Row - Ascending", "commandSortSelectedRowAscending", { Range(2, 0, 1) },
        { "v|k|w", "2|b|x", "1|a|y", "3|c|z" }, commitsItself);
    row("Sort Selected Row - Descending", "commandSortSelectedRowDescending", { Range(2, 0, 1) },
        { "w|k|v", "x|b|2", "y|a|1", "z|c|3" }, commitsItself);
    // Moves only the selected cells: b, a, c becomes a, b, c in the first column while the cells
    // beside them stay, unlike the sorts of whole rows above.
    row("Sort Selected Cells Vertically - Ascending", "commandSortSelectedCellsVerticallyAscending",
        { block(1, 0, 3, 0) }, { "k|v|w", "a|2|x", "b|1|y", "c|3|z" }, leaves);
    row("Sort Selected Cells Vertically - Descending",
        "commandSortSelectedCellsVerticallyDescending", { block(1, 0, 3, 0) },
        { "k|v|w", "c|2|x", "b|1|y", "a|3|z" }, leaves);
    row("Sort Selected Cells Horizontally - Ascending",
        "commandSortSelectedCellsHorizontallyAscending", { block(1, 0, 1, 2) },
        { "k|v|w", "2|b|x", "a|1|y", "c|3|z" }, leaves);
    row("Sort Selected Cells Horizontally - Descending",
        "commandSortSelectedCellsHorizontallyDescending", { block(1, 0, 1, 2) },
        { "k|v|w", "x|b|2", "a|1|y", "c|3|z" }, leaves);
    // The block with rows b, 2 and a, 1 becomes b, a and 2, 1. A square block keeps its place, so
    // the third column is not touched.
    row("Transpose Selected Cells", "commandTransposeSelectedCells", { block(1, 0, 2, 1) },
        { "k|v|w", "b|a|x", "2|1|y", "c|3|z" }, leaves);
    // Four rows of three columns become three rows of four, the header row turning into the first
    // column.
    row("Transpose Table", "commandTransposeTable", b2, { "k|b|a|c", "v|2|1|3", "w|x|y|z" },
        leaves);
}

// Each row without an edit gives the table and one step; with an edit open in the main cell,
// a row that stops editing first commits it as its own step, which one undo leaves behind.
void TestSlotsStructure::operationRows()
{
    QFETCH(QString, slot);
    QFETCH(QByteArray, content);
    QFETCH(RangeVector, selection);
    QFETCH(QStringList, after);
    QFETCH(int, edit);
    // Each pass opens its own window and table, so undo steps from the first cannot be counted in
    // the second.
    for (const bool withEdit : { false, true }) {
        SlotTable shown;
        QVERIFY(shown.open(QStringLiteral("t.csv"), content));
        auto &[harness, dir, view] = shown;
        // The expected texts assume one header row; without it, sorting rows could move the header
        // too.
        view->setNumberOfHeaderRows(1, false);
        const QStringList before = tableText(view);
        selectRanges(view, selection);
        // The edit goes into the current selection and not to a named cell, so the command still
        // acts on the ranges chosen above.
        if (withEdit)
            QVERIFY(typeIntoSelection(view, QStringLiteral("typed")));
        // The byte array from toLatin1() is a temporary that lives until the end of this
        // statement, which is long enough for the call to use its characters.
        QVERIFY(harness.invoke(slot.toLatin1().constData()));
        QVERIFY(harness.window().opened.empty());
        // Without an edit the operation has to be a single step, and undoing that one step has to
        // bring back the exact starting text.
        if (!withEdit) {
            QCOMPARE(tableText(view), after);
            QCOMPARE(undoCount(view), 1);
            view->undo(false);
            QCOMPARE(tableText(view), before);
            continue;
        }
        QCOMPARE(view->isEditing(), edit == 0);
        // An edit that stays open has not been stored, so only the operation counts. When the edit
        // was stopped or committed, its text is a step before the operation, which makes two.
        QCOMPARE(undoCount(view), edit == 0 ? 1 : 2);
        if (edit == 1) {
            view->undo(false);
            QStringList typed = before;
            // The rows marked as stopping the edit select a single cell each, so its row and
            // column can index the text directly. For the cell at (1, 1), undoing the operation
            // should leave b|typed|x.
            const Range &main = selection.front();
            QStringList cells = typed[main.startRow].split(QLatin1Char('|'));
            cells[main.startCol] = QStringLiteral("typed");
            typed[main.startRow] = cells.join(QLatin1Char('|'));
            QCOMPARE(tableText(view), typed);
        }
    }
}

void TestSlotsStructure::promptRows_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QString>("prompt");
    // True for commands that must commit an open edit before they ask; the two insert commands
    // leave it open.
    QTest::addColumn<bool>("stopsEditing");
    QTest::newRow("Insert Multiple Rows Above") << "commandInsertMultipleRowsAbove"
                                                << "onInsertRowsMultipleTimesPrompt" << false;
    QTest::newRow("Insert Multiple Columns to the Left")
        << "commandInsertMultipleColumnsToTheLeft"
        << "onInsertColsMultipleTimesPrompt" << false;
    QTest::newRow("Duplicate Row(s) Multiple Times")
        << "commandDuplicateRowsMultipleTimes"
        << "onDuplicateRowsMultipleTimesPrompt" << true;
    QTest::newRow("Duplicate Column(s) Multiple Times")
        << "commandDuplicateColumnsMultipleTimes"
        << "onDuplicateColsMultipleTimesPrompt" << true;
    QTest::newRow("Duplicate Cell Contents To") << "commandDuplicateCellContentsTo"
                                                << "onDuplicateCellContentsToPrompt" << true;
    QTest::newRow("Move Row(s) Just Above Row") << "commandMoveRowsJustAboveRow"
                                                << "onMoveRowContentsToPrompt" << true;
    QTest::newRow("Move Column(s) to the Left of Column") << "commandMoveColumnsToTheLeftOfColumn"
                                                          << "onMoveColContentsToPrompt" << true;
    QTest::newRow("Move Cell Contents To") << "commandMoveCellContentsTo"
                                           << "onMoveCellContentsToPrompt" << true;
}

// The prompts are only recorded here and nobody answers them, so the operation behind a prompt
// never adds a step. An undo count of 1 can come only from the committed edit.
void TestSlotsStructure::promptRows()
{
    QFETCH(QString, slot);
    QFETCH(QString, prompt);
    QFETCH(bool, stopsEditing);
    SlotTable shown;
    QVERIFY(shown.open(QStringLiteral("t.csv"), table));
    auto &[harness, dir, view] = shown;
    QVERIFY(typeIntoCell(view, 3, 0, QStringLiteral("typed")));
    // The selection moves away from the edited cell, so the edit must still be open after that for
    // the insert prompts to pass.
    selectRanges(view, { Range(1, 1, 1) });
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QCOMPARE(harness.window().promptNames(), QStringList({ prompt }));
    QCOMPARE(view->isEditing(), !stopsEditing);
    QCOMPARE(undoCount(view), stopsEditing ? 1 : 0);
}

void TestSlotsStructure::hideAndShowRows_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<std::vector<int>>("rowsHiddenFirst");
    QTest::addColumn<std::vector<int>>("colsHiddenFirst");
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<std::vector<int>>("hiddenRows");
    QTest::addColumn<std::vector<int>>("hiddenCols");
    using V = std::vector<int>;
    // Row 1 and column 1 are empty, and row 3 follows so that hiding an empty row is not a matter
    // of trimming the end.
    const QByteArray gaps = "k,,w\n,,\na,,y\nc,,z\n";
    QTest::newRow("Hide Selected Row(s)") << "commandHideSelectedRows" << table << V() << V()
                                          << wholeRows(1, 2) << V({ 1, 2 }) << V();
    QTest::newRow("Hide Selected Column(s)") << "commandHideSelectedColumns" << table << V() << V()
                                             << wholeColumns(1, 1) << V() << V({ 1 });
    // Row 0 is not selected either, yet it is not hidden, because the test makes it a header row.
    QTest::newRow("Hide All But Selected Row(s)") << "commandHideAllButSelectedRows" << table << V()
                                                  << V() << wholeRows(2, 2) << V({ 1, 3 }) << V();
    QTest::newRow("Hide All But Selected Column(s)")
        << "commandHideAllButSelectedColumns" << table << V() << V() << wholeColumns(2, 2) << V()
        << V({ 0, 1 });
    QTest::newRow("Hide Empty Row(s)") << "commandHideEmptyRows" << gaps << V() << V()
                                       << RangeVector({ Range(0, 0, 1) }) << V({ 1 }) << V();
    QTest::newRow("Hide Empty Column(s)") << "commandHideEmptyColumns" << gaps << V() << V()
                                          << RangeVector({ Range(0, 0, 1) }) << V() << V({ 1 });
    // Column 1 is hidden beforehand and must stay hidden, so showing rows may not touch the hidden
    // columns. The next row checks the reverse.
    QTest::newRow("Show All Hidden Row(s)")
        << "commandShowAllHiddenRows" << table << V({ 1, 3 }) << V({ 1 })
        << RangeVector({ Range(0, 0, 1) }) << V() << V({ 1 });
    QTest::newRow("Show All Hidden Column(s)")
        << "commandShowAllHiddenColumns" << table << V({ 1 }) << V({ 0, 2 })
        << RangeVector({ Range(0, 1, 1) }) << V({ 1 }) << V();
    // Rows 1 and 2 are both hidden but only row 1 is empty, so only it comes back and row 2 stays
    // hidden.
    QTest::newRow("Show Empty Row(s)") << "commandShowEmptyRows" << gaps << V({ 1, 2 }) << V()
                                       << RangeVector({ Range(0, 0, 1) }) << V({ 2 }) << V();
    QTest::newRow("Show Empty Column(s)") << "commandShowEmptyColumns" << gaps << V() << V({ 1, 2 })
                                          << RangeVector({ Range(0, 0, 1) }) << V() << V({ 2 });
    // Visible rows 1 and 2 stand for rows 1 and 3 with row 2 hidden between them.
    QTest::newRow("Show Hidden Row(s) in Selection")
        << "commandShowHiddenRowsInSelection" << table << V({ 2 }) << V() << wholeRows(1, 2) << V()
        << V();
    // With column 1 hidden, visible columns 0 and 1 stand for columns 0 and 2, so the selection
    // spans the hidden one and brings it back.
    QTest::newRow("Show Hidden Column(s) in Selection")
        << "commandShowHiddenColumnsInSelection" << table << V() << V({ 1 }) << wholeColumns(0, 1)
        << V() << V();
}

void TestSlotsStructure::hideAndShowRows()
{
    QFETCH(QString, slot);
    QFETCH(QByteArray, content);
    QFETCH(std::vector<int>, rowsHiddenFirst);
    QFETCH(std::vector<int>, colsHiddenFirst);
    QFETCH(RangeVector, selection);
    QFETCH(std::vector<int>, hiddenRows);
    QFETCH(std::vector<int>, hiddenCols);
    SlotTable shown;
    QVERIFY(shown.open(QStringLiteral("t.csv"), content));
    auto &[harness, dir, view] = shown;
    view->setNumberOfHeaderRows(1, false);
    TableModel *model = view->tableModel();
    // Hidden from the last one back, so that each visible index is still its data index.
    for (auto it = rowsHiddenFirst.rbegin(); it != rowsHiddenFirst.rend(); ++it) {
        selectRanges(view, wholeRows(*it, *it));
        view->hideSelectedRows();
    }
    for (auto it = colsHiddenFirst.rbegin(); it != colsHiddenFirst.rend(); ++it) {
        selectRanges(view, wholeColumns(*it, *it));
        view->hideSelectedColumns();
    }
    // Confirms the starting state before the command runs, so a failure in the hiding done here is
    // not blamed on the slot.
    QCOMPARE(model->tableData.hiddenRows, rowsHiddenFirst);
    QCOMPARE(model->tableData.hiddenCols, colsHiddenFirst);
    // Taken after the hiding above, so the steps it may have pushed do not count towards the
    // command.
    const int steps = undoCount(view);
    QVERIFY(typeIntoCell(view, 0, 0, QStringLiteral("typed")));
    selectRanges(view, selection);
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QCOMPARE(model->tableData.hiddenRows, hiddenRows);
    QCOMPARE(model->tableData.hiddenCols, hiddenCols);
    // Exactly one step may be added in total, although an edit was opened before the command.
    QCOMPARE(undoCount(view) - steps, 1);
}

void TestSlotsStructure::undoAndRedoActOnTheNamedTable_data()
{
    QTest::addColumn<bool>("redo");
    QTest::newRow("Undo") << false;
    QTest::newRow("Redo") << true;
}

// Both tables go through the same change, so undoing or redoing the wrong one would be visible.
// The command names inactive.csv by path and must leave the active table, its steps and its place
// as the active one alone.
void TestSlotsStructure::undoAndRedoActOnTheNamedTable()
{
    QFETCH(bool, redo);
    SlotHarness harness;
    QVERIFY(harness.ready());
    SlotWindow &window = harness.window();
    QTemporaryDir dir;
    TableView *inactive = openTable(window, dir, QStringLiteral("inactive.csv"), table);
    QVERIFY(inactive);
    TableView *active = openTable(window, dir, QStringLiteral("active.csv"), table);
    QVERIFY(active);
    QCOMPARE(window.activeTable(), active);
    // Removes the row with b in each table. For the redo case the removal is undone again, which
    // leaves a step ready to be redone.
    for (TableView *view : { inactive, active }) {
        selectRanges(view, { Range(1, 1, 1) });
        view->removeRows();
        if (redo)
            view->undo(false);
    }
    const QStringList activeBefore = tableText(active);
    QVERIFY(
        harness.invoke(redo ? "commandRedo" : "commandUndo", inactive->tableModel()->filePath()));
    // Redo takes the row with b away again, while undo brings the full table back.
    QCOMPARE(tableText(inactive), redo ? QStringList({ "k|v|w", "a|1|y", "c|3|z" }) : fixture);
    QCOMPARE(undoCount(inactive), redo ? 1 : 0);
    QCOMPARE(tableText(active), activeBefore);
    // Still what the setup left: no applied step after the undone removal, one after the removal
    // itself.
    QCOMPARE(undoCount(active), redo ? 0 : 1);
    QCOMPARE(window.activeTable(), active);
}

void TestSlotsStructure::extraneousRowsAndColumnsGoInOneStep()
{
    SlotHarness harness;
    QVERIFY(harness.ready());
    QTemporaryDir dir;
    // Three empty rows and two empty columns after the data.
    TableView *view = openTable(harness.window(), dir, QStringLiteral("t.csv"),
                                "k,v,,\nb,2,,\n,,,\n,,,\n,,,\n");
    QVERIFY(view);
    const TableModel *model = view->tableModel();
    QCOMPARE(model->getDataRowCount(), 5);
    QCOMPARE(model->getDataColCount(), 4);
    // Types the text the cell already has, so the expected content is the same whether or not the
    // edit gets committed.
    QVERIFY(typeIntoCell(view, 0, 0, QStringLiteral("k")));
    selectRanges(view, { Range(1, 1, 1) });
    QVERIFY(harness.invoke("commandRemoveExtraneousRowsAndColumns"));
    // Trimming takes the table from 5 by 4 to 2 by 2. One undo must restore both sizes, so rows
    // and columns may not be removed as separate steps.
    QCOMPARE(tableText(view), QStringList({ "k|v", "b|2" }));
    QCOMPARE(undoCount(view), 1);
    view->undo(false);
    QCOMPARE(model->getDataRowCount(), 5);
    QCOMPARE(model->getDataColCount(), 4);
}

// A table without trailing empty rows or columns still returns true, but an empty step on the undo
// stack would make the next undo appear to do nothing.
void TestSlotsStructure::nothingExtraneousPushesNothing()
{
    SlotTable shown;
    QVERIFY(shown.open(QStringLiteral("t.csv"), table));
    auto &[harness, dir, view] = shown;
    QVERIFY(harness.invoke("commandRemoveExtraneousRowsAndColumns"));
    QCOMPARE(tableText(view), fixture);
    QCOMPARE(undoCount(view), 0);
}

// A main cell in the rows that go comes back to the last row that stays, in its column.
void TestSlotsStructure::extraneousRemovalBringsTheMainCellBack()
{
    SlotTable shown;
    QVERIFY(shown.open(QStringLiteral("t.csv"),
                                "k,v,,\nb,2,,\n,,,\n,,,\n,,,\n"));
    auto &[harness, dir, view] = shown;
    TableModel *model = view->tableModel();
    // The first range becomes the main cell. It lies in a row and a column that both go, while the
    // second range, at (1, 0), lies in the part that stays.
    selectRanges(view, { Range(4, 3, 1), Range(1, 0, 1) });
    QVERIFY(harness.invoke("commandRemoveExtraneousRowsAndColumns"));
    QCOMPARE(tableText(view), QStringList({ "k|v", "b|2" }));
    // After the removal the table is 2 by 2, and a main cell still at (4, 3) would point outside
    // it.
    QVERIFY(model->mainCell.startRow < model->rowCount());
    QVERIFY(model->mainCell.startCol < model->columnCount());
    QVERIFY(model->isCellSelected(1, 0));
}

void TestSlotsStructure::headersAreRemovedRowsFirst_data()
{
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("rowsAfter");
    QTest::addColumn<int>("colsAfter");
    QTest::addColumn<int>("announcements");
    // The test starts with two header rows and one header column, so removing just one kind must
    // leave the other count as it was.
    QTest::newRow("Remove Header Rows") << "commandRemoveHeaderRows" << 0 << 1 << 1;
    QTest::newRow("Remove Header Columns") << "commandRemoveHeaderColumns" << 2 << 0 << 1;
    // Two announcements, one for the rows and one for the columns.
    QTest::newRow("Remove All Headers") << "commandRemoveAllHeaders" << 0 << 0 << 2;
}

void TestSlotsStructure::headersAreRemovedRowsFirst()
{
    QFETCH(QString, slot);
    QFETCH(int, rowsAfter);
    QFETCH(int, colsAfter);
    QFETCH(int, announcements);
    SlotTable shown;
    QVERIFY(shown.open(QStringLiteral("t.csv"), table));
    auto &[harness, dir, view] = shown;
    view->setNumberOfHeaderRows(2, false);
    view->setNumberOfHeaderColumns(1, false);
    QVERIFY(typeIntoCell(view, 3, 2, QStringLiteral("typed")));
    QSignalSpy announced(view, &TableView::filePropertiesChangedSignal);
    std::vector<std::pair<int, int>> seen;
    // A spy counts emissions but not what the view looked like at each one, so the counts are read
    // inside the handler. The init capture copies the view pointer out of the structured binding.
    connect(view, &TableView::filePropertiesChangedSignal, this, [&seen, view = view] {
        seen.emplace_back(view->numHeaderRows(), view->numHeaderCols());
    });
    QVERIFY(harness.invoke(slot.toLatin1().constData()));
    QCOMPARE(view->numHeaderRows(), rowsAfter);
    QCOMPARE(view->numHeaderCols(), colsAfter);
    // The model has its own copy of the header row count, which must agree with the view's.
    QCOMPARE(view->tableModel()->numHeaderRows, rowsAfter);
    QCOMPARE(announced.count(), announcements);
    if (announcements == 2) {
        // After the first announcement the rows are gone and the one column header is left; after
        // the second both are gone. Removing columns first would give (2, 0) here.
        QCOMPARE(seen.front(), std::make_pair(0, 1));
        QCOMPARE(seen.back(), std::make_pair(0, 0));
    }
    QVERIFY(view->isEditing());
}

void TestSlotsStructure::savingRemovesExtraneousRowsAndColumnsOfThatTable()
{
    for (const bool setting : { true, false }) {
        SlotHarness harness;
        QVERIFY(harness.ready());
        SlotWindow &window = harness.window();
        // Set before the files are opened, and each pass uses a new window, so the two values
        // cannot influence each other.
        window.setSetting(REMOVE_EXTRA_ROWS_COLS_FILE_SAVE_SETTING, setting);
        QTemporaryDir dir;
        // One empty column and one empty row at the end, which makes the table 3 by 3 with 2 by 2
        // of content.
        const QByteArray padded = "k,v,\nb,2,\n,,\n";
        TableView *saved = openTable(window, dir, QStringLiteral("saved.csv"), padded);
        QVERIFY(saved);
        TableView *other = openTable(window, dir, QStringLiteral("other.csv"), padded);
        QVERIFY(other);
        QCOMPARE(window.activeTable(), other);
        selectRanges(saved, { Range(0, 0, 1) });
        // Clears the k so that the table has a change to save. The first column still holds b, so
        // it does not count as empty.
        saved->deleteCells();
        QVERIFY(window.saveFile(saved));
        QFile file(saved->tableModel()->filePath());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Line endings are normalised first, so the comparison does not depend on which ones were
        // written.
        const QByteArray written = file.readAll().replace("\r\n", "\n");
        // With the setting on, the padding is gone and the first line is ",v"; with it off, the
        // file keeps the trailing comma on each line and the empty last row.
        QCOMPARE(written, setting ? QByteArray(",v\nb,2\n") : QByteArray(",v,\nb,2,\n,,\n"));
        // The other table is the active one and has the same padding, so a clean-up aimed at the
        // active table instead of the saved one would show here.
        QCOMPARE(tableText(other), QStringList({ "k|v|", "b|2|", "||" }));
        QCOMPARE(undoCount(other), 0);
    }
}

QTEST_MAIN(TestSlotsStructure)
#include "tst_slots_structure.moc"
