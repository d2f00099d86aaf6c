/*
 * Small CSV tables are loaded into an OpsFixture, sorted or transposed through the view, and then
 * compared with fixed texts, undo counts and header marks. A slot whose name ends in _data fills a
 * table of cases, and Qt Test then runs the slot of the same name once per case. Most expectations
 * come in pairs, the state after the operation and the state after an undo, so a step that
 * restores only part of its change is noticed. The helpers in the unnamed namespace collect the
 * settings of one side of the table from the view, the model and the saved settings, so that a
 * transposition can be checked in all three. Each test builds its own fixture, so the order of the
 * tests does not matter.
 */
#include "opsfixture.h"

#include <QtTest>

#include <functional>

using SortCall = std::function<void(OpsFixture &)>;
// Registers the callable as a metatype so that a test data column can hold it. The type given to
// addColumn and the one given to QFETCH have to be the same.
Q_DECLARE_METATYPE(SortCall)

// Sorting the table and the selected cells, and transposing both.
class TestTableViewSort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortKeepsHeaderRows();
    void linesInOrderOnlyGetTheMark_data();
    void linesInOrderOnlyGetTheMark();
    void sortSelectedCells_data();
    void sortSelectedCells();
    void valueOrderBothWays_data();
    void valueOrderBothWays();
    void previewModeIgnoresSorts();
    void transposeBlockAboutItsCorner();
    void twoBlocksTransposeTogether();
    void transposeSwapsRowAndColumnSettings();
    void lettersKeepTheFirstIndex();

private:
    // The caller gives the number of columns, so a list of that length is compared cell by cell;
    // cells to the right of it are not looked at.
    static QStringList row(const OpsFixture &f, int r, int cols)
    {
        QStringList texts;
        for (int c = 0; c < cols; ++c)
            texts << f.cell(r, c);
        return texts;
    }
    // Reads down to the current row count, so comparing the result with a list also fails when a
    // row was added or lost.
    static QStringList column(const OpsFixture &f, int c)
    {
        QStringList texts;
        for (int r = 0; r < f.model->getDataRowCount(); ++r)
            texts << f.cell(r, c);
        return texts;
    }
};

void TestTableViewSort::sortKeepsHeaderRows()
{
    OpsFixture f("name,n\nc,3\na,1\nb,2\n");
    f.model->setNumHeaderRows(1);
    // The cell (0, 1) makes column n the key, although it lies in the header row. The keys 3, 1, 2
    // become 1, 2, 3, and reading column 0 shows that whole rows went along: c, a, b turns into a,
    // b, c. Were the header row sorted too, "name" could not be relied on to stay on top.
    f.select(0, 1, 0, 1);
    f.view.sortBySelection(0, 0);
    QCOMPARE(column(f, 0), QStringList({ "name", "a", "b", "c" }));
    QCOMPARE(f.undoCount(), 1);
    f.view.undo();
    QCOMPARE(column(f, 0), QStringList({ "name", "c", "a", "b" }));
}

void TestTableViewSort::linesInOrderOnlyGetTheMark_data()
{
    QTest::addColumn<SortCall>("call");
    QTest::addColumn<Qt::Orientation>("header");
    QTest::newRow("double-click on a column header") << SortCall([](OpsFixture &f) {
        Q_EMIT f.view.horizontalHeader()->sectionDoubleClicked(0);
    }) << Qt::Horizontal;
    QTest::newRow("double-click on a row header")
        << SortCall([](OpsFixture &f) { Q_EMIT f.view.verticalHeader()->sectionDoubleClicked(0); })
        << Qt::Vertical;
    QTest::newRow("sort rows by the selected column") << SortCall([](OpsFixture &f) {
        f.select(1, 0, 1, 0);
        f.view.sortBySelection(0, 0);
    }) << Qt::Horizontal;
    // Axis::Row names the lines that move, not the key line. The index 0 is therefore a column,
    // and the mark is expected on the horizontal header.
    QTest::newRow("sort key of a restored sort") << SortCall([](OpsFixture &f) {
        f.view.applySortData(SortKey { SortType::Ascending, Axis::Row, 0 });
    }) << Qt::Horizontal;
}

void TestTableViewSort::linesInOrderOnlyGetTheMark()
{
    QFETCH(SortCall, call);
    QFETCH(Qt::Orientation, header);
    // In order both ways: column 0 reads a, b, c downwards and row 0 reads a, x, y across. One
    // table thus serves the row sorts and the column sort.
    OpsFixture f("a,x,y\nb,y,x\nc,z,z\n");
    call(f);
    // Lines that are already in order must not leave an undo step or make the document count as
    // changed, yet the header still has to show the sort.
    QCOMPARE(f.undoCount(), 0);
    QVERIFY(f.view.isUndoStackClean());
    QCOMPARE(f.model->sectionSortOrder(0, header), std::optional(SortType::Ascending));
    QCOMPARE(row(f, 1, 3), QStringList({ "b", "y", "x" }));
    QVERIFY(!f.model->progressDialog);
    // The next double-click turns the order round, as one step.
    Q_EMIT(header == Qt::Horizontal ? f.view.horizontalHeader() : f.view.verticalHeader())
        ->sectionDoubleClicked(0);
    QCOMPARE(f.undoCount(), 1);
    QCOMPARE(f.model->sectionSortOrder(0, header), std::optional(SortType::Descending));
    // Descending rows put c, b, a into column 0, so the corner becomes c. Descending columns put
    // y, x, a into row 0, so it becomes y.
    QCOMPARE(f.cell(0, 0), header == Qt::Horizontal ? QStringLiteral("c") : QStringLiteral("y"));
}

void TestTableViewSort::sortSelectedCells_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QStringList>("row0");
    QTest::addColumn<QStringList>("row1");
    QTest::newRow("vertically, whole rows")
        << false << QStringList({ "b", "a", "c" }) << QStringList({ "3", "2", "1" });
    // Each row is sorted on its own. If row 0 carried the columns along, b, a, c over 3, 2, 1
    // would give 2, 3, 1 in the second row instead of 1, 2, 3.
    QTest::newRow("horizontally, whole rows")
        << true << QStringList({ "a", "b", "c" }) << QStringList({ "1", "2", "3" });
}

void TestTableViewSort::sortSelectedCells()
{
    QFETCH(bool, horizontal);
    QFETCH(QStringList, row0);
    QFETCH(QStringList, row1);
    OpsFixture f("b,a,c\n3,2,1\n");
    // The selection is built by hand from two whole-row ranges, so the main cell has to be marked
    // here, and in one range only.
    Range first(0, RangeType::Row, 1);
    first.hasMainCell = true;
    first.mainCellOffset = 0;
    f.select(RangeVector { first, Range(1, RangeType::Row, 1) });
    f.view.sortSelectedCells(horizontal, 0);
    QCOMPARE(row(f, 0, 3), row0);
    QCOMPARE(row(f, 1, 3), row1);
}

void TestTableViewSort::valueOrderBothWays_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    // Numbers compare by value: as text, "10" would come before "9". The empty cell ends the
    // ascending order and opens the descending one, which makes the two exact reverses.
    QTest::newRow("ascending") << 0 << QStringList({ "9", "10", "" });
    QTest::newRow("descending") << 1 << QStringList({ "", "10", "9" });
}

void TestTableViewSort::valueOrderBothWays()
{
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    OpsFixture f("10,x\n9,x\n,x\n");
    f.select(0, 0, 2, 0);
    f.view.sortSelectedCells(false, order);
    QCOMPARE(column(f, 0), expected);
    // Column 1 is outside the selection and has to keep its texts.
    QCOMPARE(column(f, 1), QStringList({ "x", "x", "x" }));
    f.view.undo();
    QCOMPARE(column(f, 0), QStringList({ "10", "9", "" }));
}

void TestTableViewSort::previewModeIgnoresSorts()
{
    // Out of order on purpose: a sort that did run would show as a, b and leave an undo step.
    OpsFixture f("b\na\n");
    f.select(0, 0, 1, 0);
    f.view.setPreviewMode(true);
    f.view.sortBySelection(0, 0);
    f.view.sortSelectedCells(false, 0);
    QCOMPARE(column(f, 0), QStringList({ "b", "a" }));
    QCOMPARE(f.undoCount(), 0);
}

void TestTableViewSort::transposeBlockAboutItsCorner()
{
    OpsFixture f(OpsFixture::grid(5, 8));
    // The block has two rows and three columns with its corner at (1, 4). A cell (r, c) goes to (1
    // + c - 4, 4 + r - 1), so r1c6 ends up at (3, 4). Column 6 of rows 1 and 2 is left empty, and
    // the two cells of row 3 below the block are overwritten.
    f.select(1, 4, 2, 6);
    f.view.transposeSelectedCells();
    QCOMPARE(row(f, 1, 8).mid(4), QStringList({ "r1c4", "r2c4", "", "r1c7" }));
    QCOMPARE(row(f, 2, 8).mid(4), QStringList({ "r1c5", "r2c5", "", "r2c7" }));
    QCOMPARE(row(f, 3, 8).mid(4), QStringList({ "r1c6", "r2c6", "r3c6", "r3c7" }));
    QCOMPARE(f.model->selection.size(), std::size_t(1));
    // The selection takes the new shape, rows 1 to 3 and columns 4 to 5.
    QCOMPARE(f.model->selection.front().endRow, 3);
    QCOMPARE(f.model->selection.front().endCol, 5);
    QCOMPARE(f.undoCount(), 1);
    f.view.undo();
    QCOMPARE(row(f, 1, 8).mid(4), QStringList({ "r1c4", "r1c5", "r1c6", "r1c7" }));
    // This cell was never selected but was overwritten, so undo has to restore the targets as well
    // as the sources.
    QCOMPARE(f.cell(3, 4), QStringLiteral("r3c4"));
}

void TestTableViewSort::twoBlocksTransposeTogether()
{
    OpsFixture f(OpsFixture::grid(4, 4));
    Range first(0, 0, 1);
    first.hasMainCell = true;
    // The cells (0, 0) and (0, 2) turn about one common corner, so the second goes to (2, 0).
    // Transposed one by one, two single cells would both stay where they are.
    f.select(RangeVector { first, Range(0, 2, 1) });
    f.view.transposeSelectedCells();
    QCOMPARE(f.cell(0, 0), QStringLiteral("r0c0"));
    QCOMPARE(f.cell(0, 2), QString());
    QCOMPARE(f.cell(2, 0), QStringLiteral("r0c2"));
}

namespace {

// One side's settings that a transposition hands to the other side.
struct AxisSettings
{
    bool shade;
    bool freeze;
    bool highlight;
    int first;
    // QCOMPARE needs this operator. A new member is compared without further work, but toString
    // has to be extended by hand to show it.
    bool operator==(const AxisSettings &) const = default;
};

// Qt Test finds this by argument-dependent lookup, so it has to stay in the namespace of
// AxisSettings. It prints both values when a comparison fails, flags as 0 or 1, and Qt Test frees
// the returned string.
char *toString(const AxisSettings &a)
{
    return QTest::toString(QStringLiteral("shade %1, freeze %2, highlight %3, first %4")
                               .arg(a.shade)
                               .arg(a.freeze)
                               .arg(a.highlight)
                               .arg(a.first));
}

AxisSettings viewSide(const TableView &v, bool rows)
{
    if (rows)
        return { v.shadeEveryOtherRow, v.freezeHeaderRows, v.highlightHeaderRows, v.firstRowIndex };
    // Reads the chosen column index, not firstColumnIndex, which is 0 while columns are shown as
    // letters.
    return { v.shadeEveryOtherColumn, v.freezeHeaderCols, v.highlightHeaderColumns,
             v.userFirstColumnIndex };
}

AxisSettings modelSide(const TableModel *m, bool rows)
{
    if (rows)
        return { m->shadeEveryOtherRow, m->freezeHeaderRows, m->highlightHeaderRows,
                 m->rowNumberOffset };
    return { m->shadeEveryOtherCol, m->freezeHeaderColumns, m->highlightHeaderCols,
             m->colNumberOffset };
}

// The per-file settings as the view saves them.
AxisSettings savedSide(const TableView &v, bool rows)
{
    const Settings s = v.getSettings();
    if (rows)
        return { s.boolValue(SHADE_EVERY_OTHER_ROW_SETTING),
                 s.boolValue(FREEZE_HEADER_ROWS_SETTING),
                 s.boolValue(HIGHLIGHT_HEADER_ROWS_SETTING), s.intValue(FIRST_ROW_INDEX_SETTING) };
    return { s.boolValue(SHADE_EVERY_OTHER_COLUMN_SETTING),
             s.boolValue(FREEZE_HEADER_COLUMNS_SETTING),
             s.boolValue(HIGHLIGHT_HEADER_COLUMNS_SETTING),
             s.intValue(FIRST_COLUMN_INDEX_SETTING) };
}

// The view's members, their mirrors in the model and the saved settings all hold the
// expected values; without letters the shown first column index is the chosen one.
void expectAxisSettings(const OpsFixture &f, AxisSettings rows, AxisSettings cols)
{
    // By default a failed QCOMPARE returns from this helper only. The calling test is marked as
    // failed but carries on with its next line.
    QCOMPARE(viewSide(f.view, true), rows);
    QCOMPARE(modelSide(f.model, true), rows);
    QCOMPARE(savedSide(f.view, true), rows);
    QCOMPARE(viewSide(f.view, false), cols);
    QCOMPARE(modelSide(f.model, false), cols);
    QCOMPARE(savedSide(f.view, false), cols);
    QCOMPARE(f.view.firstColumnIndex, cols.first);
}

} // namespace

void TestTableViewSort::transposeSwapsRowAndColumnSettings()
{
    OpsFixture f(OpsFixture::grid(4, 3));
    f.view.setNumberOfHeaderRows(1, false);
    // Shading is set here without a setter, so the view's member and its mirror in the model both
    // have to be written.
    f.view.shadeEveryOtherRow = f.model->shadeEveryOtherRow = true;
    f.view.shadeEveryOtherColumn = f.model->shadeEveryOtherCol = false;
    f.view.setFreezeHeaderRows(true, false);
    f.view.setFreezeHeaderColumns(false, false);
    f.view.setHighlightHeaderRows(true, false);
    f.view.setHighlightHeaderColumns(false, false);
    f.view.setFirstRowIndex(2, false);
    f.view.setFirstColIndex(7, false);
    // The two sides differ in every member, so a setting that was not swapped cannot go unnoticed.
    const AxisSettings rowSide { true, true, true, 2 };
    const AxisSettings colSide { false, false, false, 7 };
    expectAxisSettings(f, rowSide, colSide);

    f.view.transposeTable();
    QCOMPARE(f.model->getVisibleRowCount(), 3);
    // The one header row becomes one header column, in the model, the view and the saved settings
    // alike.
    QCOMPARE(f.model->numHeaderRows, 0);
    QCOMPARE(f.model->numHeaderCols, 1);
    QCOMPARE(f.view.numHeaderCols(), 1);
    expectAxisSettings(f, colSide, rowSide);
    QCOMPARE(f.view.getSettings().intValue(NUMBER_OF_HEADER_COLUMNS_SETTING), 1);

    f.view.undo();
    QCOMPARE(f.model->numHeaderRows, 1);
    QCOMPARE(f.model->numHeaderCols, 0);
    expectAxisSettings(f, rowSide, colSide);
    f.view.redo();
    expectAxisSettings(f, colSide, rowSide);
}

void TestTableViewSort::lettersKeepTheFirstIndex()
{
    OpsFixture f(OpsFixture::grid(2, 2));
    Settings letters;
    letters.setValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING, true);
    f.view.propagateSettings(letters);
    QVERIFY(f.model->columnLetters);
    // Two different numbers, 3 for columns and 5 for rows, show which index went where.
    f.view.setFirstColIndex(3, false);
    f.view.setFirstRowIndex(5, false);
    f.view.transposeTable();
    // Letters hold the shown column index at 0 in model and view, while the 5 taken over from the
    // rows is kept aside in userFirstColumnIndex.
    QCOMPARE(f.model->colNumberOffset, 0);
    QCOMPARE(f.view.firstColumnIndex, 0);
    QCOMPARE(f.view.userFirstColumnIndex, 5);
    // The rows take the chosen column index, not the 0 the letters show.
    QCOMPARE(f.view.firstRowIndex, 3);
    f.view.undo();
    QCOMPARE(f.view.firstRowIndex, 5);
    QCOMPARE(f.model->rowNumberOffset, 5);
    QCOMPARE(f.view.userFirstColumnIndex, 3);

    f.view.redo();
    Settings numbers;
    numbers.setValue(REPRESENT_COLUMNS_AS_LETTERS_SETTING, false);
    numbers.setValue(FIRST_ROW_INDEX_SETTING, 3);
    f.view.propagateSettings(numbers);
    // With letters off, the 5 that was kept aside becomes the shown index.
    QCOMPARE(f.view.firstColumnIndex, 5);
    QCOMPARE(f.model->colNumberOffset, 5);
}

// The moc output included below is needed because the Q_OBJECT class is defined in a .cpp, and it
// has to come after that class.
QTEST_MAIN(TestTableViewSort)
#include "tst_tableview_sort.moc"
