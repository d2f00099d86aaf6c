/*
 * Runs the view's hide and show commands on small CSV tables and checks the model's hidden lists,
 * its selection and the number of undo steps. A starting state is set straight in the model, which
 * adds no undo step; then the view's command runs and the result is read back from the model.
 * Hidden lists hold data indices while a selection counts visible rows and columns, so the two
 * differ once something is hidden.
 */
#include "opsfixture.h"

#include <QScrollBar>
#include <QtTest>

// Hiding and showing rows and columns as undoable list changes.
class TestTableViewHide : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hideEmptyColumnsLooksBelowTheHeader();
    void filteredOutRowsStayWithTheFilter();
    void hideSelectedColumnsLeavesOneCellPerRun();
    void hideAllButSelectedKeepsHeaderColumns();
    void hidingWholeColumnsKeepsRowsInView();
    void showHiddenInSelection_data();
    void showHiddenInSelection();
    void showEmptyRowsWithNoneHiddenLeavesNoStep();
    void showAllRangesIsTwoStepsRowsFirst();
    void removeRangeFromHiddenShowsIt();
    void wholeSectionSelection_data();
    void wholeSectionSelection();

private:
    // Callers pass main for the first range of a selection alone, so that one range holds the main
    // cell.
    static Range wholeColumn(int col, bool main = false)
    {
        Range range(col, RangeType::Column, 1);
        range.hasMainCell = main;
        range.mainCellOffset = 0;
        return range;
    }
};

// Column 1 has a title but nothing below it, so it counts as empty once row 0 is a header; column
// 2 holds a space and stays. Column 3 was hidden before, so undo must return to { 3 }.
void TestTableViewHide::hideEmptyColumnsLooksBelowTheHeader()
{
    OpsFixture f("name,title,space,x\na,,\" \",\n");
    f.model->setNumHeaderRows(1);
    f.model->setHiddenCols({ 3 }, true);
    f.view.hideEmptyColumns();
    QCOMPARE(f.model->hiddenCols, std::vector<int>({ 1, 3 }));
    f.view.undo();
    QCOMPARE(f.model->hiddenCols, std::vector<int>({ 3 }));
}

// Rows 1 and 3 are empty, but the filter has already taken them out of view. Adding them to
// hiddenRows would keep them away after the filter is cleared.
void TestTableViewHide::filteredOutRowsStayWithTheFilter()
{
    OpsFixture f("a\n\nb\n\n");
    FilterData filter;
    filter.location = Range(0, RangeType::Column, 0);
    filter.pattern = QStringLiteral("b");
    filter.compile();
    f.view.includeFilter(filter);
    QVERIFY(f.model->getVisibleRowCount() < 4);
    f.view.hideEmptyRows();
    f.view.clearFilters();
    QCOMPARE(f.model->getVisibleRowCount(), 4);
    QVERIFY(f.model->hiddenRows.empty());
}

// Columns 2 and 3 touch and form one run, 7 is another, so three hidden columns leave two selected
// cells, in different columns among the 7 still visible.
void TestTableViewHide::hideSelectedColumnsLeavesOneCellPerRun()
{
    OpsFixture f(OpsFixture::grid(3, 10));
    f.select(RangeVector { wholeColumn(2, true), wholeColumn(3), wholeColumn(7) });
    f.view.hideSelectedColumns();
    QCOMPARE(f.model->hiddenCols, std::vector<int>({ 2, 3, 7 }));
    QCOMPARE(f.model->selection.size(), std::size_t(2));
    for (const Range &cell : f.model->selection) {
        QCOMPARE(cell.type, RangeType::Cell);
        QVERIFY(cell.startCol >= 0 && cell.startCol < f.model->getVisibleColCount());
    }
    QVERIFY(f.model->selection[0].startCol != f.model->selection[1].startCol);
}

// Keeping only data column 3 of 0 to 4 hides 1, 2 and 4. Header column 0 is not hidden with them,
// and it even comes back from being hidden before.
void TestTableViewHide::hideAllButSelectedKeepsHeaderColumns()
{
    OpsFixture f(OpsFixture::grid(3, 5));
    f.model->setNumHeaderCols(1);
    f.model->setHiddenCols({ 0 }, true);
    // Visible column 2 is data column 3.
    f.select(0, 2, 2, 2);
    f.view.hideAllButSelectedColumns();
    QCOMPARE(f.model->hiddenCols, std::vector<int>({ 1, 2, 4 }));
    QCOMPARE(f.cell(0, 0), OpsFixture::gridText(0, 0));
}

void TestTableViewHide::hidingWholeColumnsKeepsRowsInView()
{
    OpsFixture f(OpsFixture::grid(300, 6));
    QVERIFY(f.exposed);
    f.view.scrollTo(f.model->index(150, 0), QAbstractItemView::PositionAtTop);
    const int top = f.view.rowAt(0);
    QVERIFY(top > 100);
    f.select(RangeVector { wholeColumn(1, true), wholeColumn(2) });
    QVERIFY(TableView::isWholeColumnSelected(f.model, 1));
    f.view.hideSelectedColumns();
    QCOMPARE(f.model->hiddenCols, std::vector<int>({ 1, 2 }));
    QCOMPARE(f.view.rowAt(0), top);
    // The cell left selected is in the top row in view, so selecting it gives no reason to scroll.
    QCOMPARE(f.model->selection.front().startRow, top);
    QVERIFY(f.view.hasAutoScroll());
}

void TestTableViewHide::showHiddenInSelection_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<std::vector<int>>("hidden");
    // With 2 and 3 hidden, visible columns 1 and 2 are data columns 1 and 4. Selecting 1 alone
    // touches the hidden block on one side and shows nothing; selecting both encloses it.
    QTest::newRow("one column next to the block") << 1 << 1 << std::vector<int> { 2, 3 };
    QTest::newRow("both sides of the block") << 1 << 2 << std::vector<int> {};
}

void TestTableViewHide::showHiddenInSelection()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(std::vector<int>, hidden);
    OpsFixture f(OpsFixture::grid(3, 6));
    f.model->setHiddenCols({ 2, 3 }, true);
    f.select(0, left, 0, right);
    f.view.showHiddenColumnsInSelection();
    QCOMPARE(f.model->hiddenCols, hidden);
    QCOMPARE(f.undoCount(), hidden.empty() ? 1 : 0);
}

void TestTableViewHide::showEmptyRowsWithNoneHiddenLeavesNoStep()
{
    OpsFixture f("a\n\nb\n");
    // The hidden row holds b and the empty row 1 is visible, so there is nothing to show.
    f.model->setHiddenRows({ 2 }, true);
    f.view.showEmptyRows();
    QCOMPARE(f.undoCount(), 0);
    QCOMPARE(f.model->hiddenRows, std::vector<int>({ 2 }));
}

void TestTableViewHide::showAllRangesIsTwoStepsRowsFirst()
{
    OpsFixture f(OpsFixture::grid(4, 4));
    f.model->setHiddenRows({ 1 }, true);
    f.model->setHiddenCols({ 2 }, true);
    f.view.showAllHiddenRows();
    f.view.showAllHiddenColumns();
    QCOMPARE(f.undoCount(), 2);
    QVERIFY(f.model->hiddenRows.empty() && f.model->hiddenCols.empty());
    f.view.undo();
    QCOMPARE(f.model->hiddenCols, std::vector<int>({ 2 }));
    QVERIFY(f.model->hiddenRows.empty());
}

void TestTableViewHide::removeRangeFromHiddenShowsIt()
{
    OpsFixture f(OpsFixture::grid(6, 2));
    f.model->setHiddenRows({ 1, 2, 4 }, true);
    Range range(1, 0, 2, RangeType::Row, 0);
    range.endRow = 2;
    f.view.removeRangeFromHidden(range);
    QCOMPARE(f.model->hiddenRows, std::vector<int>({ 4 }));
    // Rows 1 and 2 have left the list, so the second call changes nothing and adds no step.
    f.view.removeRangeFromHidden(range);
    QCOMPARE(f.undoCount(), 1);
}

void TestTableViewHide::wholeSectionSelection_data()
{
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<bool>("wholeColumn1");
    QTest::addColumn<bool>("wholeRow1");
    QTest::newRow("column range") << RangeVector { Range(1, RangeType::Column, 1) } << true
                                  << false;
    QTest::newRow("row range") << RangeVector { Range(1, RangeType::Row, 1) } << false << true;
    // An end row of INT_MAX is an open end and covers column 1 just as an end at row 3, the last
    // row, does. The block from row 1 misses row 0, so it holds whole rows but no whole column.
    QTest::newRow("open block") << RangeVector { Range(0, 0, INT_MAX, 1, 1) } << true << false;
    QTest::newRow("block to the last row") << RangeVector { Range(0, 1, 3, 1, 1) } << true << false;
    QTest::newRow("block from row 1") << RangeVector { Range(1, 0, 3, 3, 1) } << false << true;
}

void TestTableViewHide::wholeSectionSelection()
{
    QFETCH(RangeVector, selection);
    QFETCH(bool, wholeColumn1);
    QFETCH(bool, wholeRow1);
    OpsFixture f(OpsFixture::grid(4, 4));
    f.model->replaceSelection(selection);
    QCOMPARE(TableView::isWholeColumnSelected(f.model, 1), wholeColumn1);
    QCOMPARE(TableView::isWholeRowSelected(f.model, 1), wholeRow1);
}

QTEST_MAIN(TestTableViewHide)
#include "tst_tableview_hide.moc"
