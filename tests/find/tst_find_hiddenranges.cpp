// The hidden blocks of the filter manager: their texts, their check boxes and the markers that
// show where a selected block lies.
#include "filtermanagerfixture.h"

#include <QSignalSpy>
#include <QUndoStack>
#include <QtTest>

#include <numeric>

namespace {

// Hidden data rows 2, 3, 4 and 9, numbered from 1.
void hideTwoBlocks(FilterManagerFixture &f)
{
    f.model()->rowNumberOffset = 1;
    f.model()->setHiddenRows({ 2, 3, 4, 9 }, true);
    f.manager->onFiltersChanged();
}

} // namespace

class TestHiddenRanges : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void rowBlocksComeFirst();
    void columnBlockWithLetters();
    void disabledPairUnchecksItsBlock();
    void checkBoxSwitchesTheBlock();
    void markerAfterTheBlock_data();
    void markerAfterTheBlock();
    void noMarkerAtTheEnd();
    void millionRowBlockHasOneMarker();
    void removeShowsTheRowsAgain();
    void blocksBelowTheScreenGetWidgetsWhenScrolledTo();
};

void TestHiddenRanges::rowBlocksComeFirst()
{
    FilterManagerFixture f;
    f.model()->setHiddenCols({ 3 }, true);
    hideTwoBlocks(f);
    QCOMPARE(FilterManagerFixture::column(f.hidden(), 1),
             QStringList({ "Rows 3-5", "Row 10", "Column 3" }));
    const Range block = f.hidden()->item(0, 1)->data(Qt::UserRole + 1).value<Range>();
    QCOMPARE(block.type, RangeType::Row);
    QCOMPARE(block.startRow, 3);
    QCOMPARE(block.endRow, 5);
    QCOMPARE(block.indexType, 2);
}

void TestHiddenRanges::columnBlockWithLetters()
{
    FilterManagerFixture f;
    f.showColumnsAsLetters(true);
    f.model()->setHiddenCols({ 0, 1 }, true);
    f.manager->onFiltersChanged();
    QCOMPARE(FilterManagerFixture::column(f.hidden(), 1), QStringList({ "Columns A-B" }));
}

void TestHiddenRanges::disabledPairUnchecksItsBlock()
{
    FilterManagerFixture f;
    f.model()->setHiddenDisabledRows({ { 4, 6 } }, false);
    hideTwoBlocks(f);
    QVERIFY(!FilterManagerFixture::checkBox(f.hidden(), 0)->isChecked());
    QVERIFY(FilterManagerFixture::checkBox(f.hidden(), 1)->isChecked());
}

void TestHiddenRanges::checkBoxSwitchesTheBlock()
{
    FilterManagerFixture f;
    hideTwoBlocks(f);
    TableView &view = f.view->view;
    // As the window does: every change of the hidden lists rebuilds the panel.
    QObject::connect(&view, &TableView::concealedChangedSignal, f.manager.get(),
                     &FilterManagerWidget::onFiltersChanged);
    // The view's own notices must reach the window: nothing blocks them during the switch.
    QSignalSpy concealed(&view, &TableView::concealedChangedSignal);
    QSignalSpy undoIndex(view.undoHistory(), &QUndoStack::indexChanged);
    QCheckBox *check = FilterManagerFixture::checkBox(f.hidden(), 0);

    check->setChecked(false);
    QCOMPARE(f.model()->hiddenDisabledRowBlocks, IntPairVec({ { 3, 5 } }));
    QCOMPARE(concealed.count(), 1);
    QCOMPARE(undoIndex.count(), 1);
    QVERIFY(view.undoHistory()->canUndo());
    QCOMPARE(FilterManagerFixture::checkBox(f.hidden(), 0), check);

    check->setChecked(true);
    QVERIFY(f.model()->hiddenDisabledRowBlocks.empty());
    QCOMPARE(FilterManagerFixture::checkBox(f.hidden(), 0), check);
    QCOMPARE(FilterManagerFixture::column(f.hidden(), 1), QStringList({ "Rows 3-5", "Row 10" }));
}

void TestHiddenRanges::markerAfterTheBlock_data()
{
    QTest::addColumn<int>("firstIndex");
    QTest::addColumn<int>("marker");
    QTest::newRow("rows from 1") << 1 << 6;
    QTest::newRow("rows from 0") << 0 << 5;
}

void TestHiddenRanges::markerAfterTheBlock()
{
    QFETCH(int, firstIndex);
    QFETCH(int, marker);
    FilterManagerFixture f;
    f.model()->rowNumberOffset = firstIndex;
    f.model()->setHiddenRows({ 2, 3, 4, 9 }, true);
    f.manager->onFiltersChanged();
    f.view->view.setHighlightedColumns({ 1 });
    f.hidden()->selectRow(0);
    QCOMPARE(f.view->view.highlightedRows(), f.model()->getVisibleRowsFromUser({ marker }));
    QVERIFY(f.view->view.highlightedRows().front() >= 0);
    QVERIFY(f.view->view.highlightedColumns().empty());
}

void TestHiddenRanges::noMarkerAtTheEnd()
{
    FilterManagerFixture f(10, 3);
    f.model()->setHiddenRows({ 8, 9 }, true);
    f.manager->onFiltersChanged();
    f.hidden()->selectRow(0);
    QVERIFY(f.view->view.highlightedRows().empty());
}

void TestHiddenRanges::millionRowBlockHasOneMarker()
{
    // Data rows 1 to 1,000,000 hidden, user numbers from 1: the block reads 2 to 1,000,001.
    std::vector<int> hidden(1000000);
    std::iota(hidden.begin(), hidden.end(), 1);
    QCOMPARE(FilterManagerWidget::markerAfterBlock(hidden, 1000001, 1, 1000002), 1000001);
    QCOMPARE(FilterManagerWidget::markerAfterBlock(hidden, 1000001, 1, 1000001), -1);
    // A hidden row right after the block that the block does not name is stepped over.
    hidden.push_back(1000001);
    QCOMPARE(FilterManagerWidget::markerAfterBlock(hidden, 1000001, 1, 1000003), 1000002);
}

void TestHiddenRanges::removeShowsTheRowsAgain()
{
    FilterManagerFixture f;
    hideTwoBlocks(f);
    QObject::connect(&f.view->view, &TableView::concealedChangedSignal, f.manager.get(),
                     &FilterManagerWidget::onFiltersChanged);
    QVERIFY(FilterManagerFixture::click(f.hidden(), 0, QStringLiteral("Remove")));
    QCOMPARE(f.model()->hiddenRows, std::vector<int>({ 9 }));
    QCOMPARE(FilterManagerFixture::column(f.hidden(), 1), QStringList({ "Row 10" }));
}

void TestHiddenRanges::blocksBelowTheScreenGetWidgetsWhenScrolledTo()
{
    // Every other row hidden: 200 one-row blocks, far more than fit on the panel.
    FilterManagerFixture f(400, 3);
    std::vector<int> hidden;
    for (int row = 1; row < 400; row += 2)
        hidden.push_back(row);
    f.model()->setHiddenRows(hidden, true);
    f.model()->setHiddenDisabledRows({ { 399, 399 } }, false);
    f.manager->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.manager.get()));
    f.manager->onFiltersChanged();
    QTableWidget *table = f.hidden();
    QCOMPARE(table->rowCount(), 200);
    QVERIFY(FilterManagerFixture::checkBox(table, 0));
    QVERIFY(!FilterManagerFixture::checkBox(table, 199));

    table->scrollToBottom();
    QTRY_VERIFY(FilterManagerFixture::checkBox(table, 199));
    // The last block was switched off before it had a check box, and says so now.
    QVERIFY(!FilterManagerFixture::checkBox(table, 199)->isChecked());
    QCOMPARE(FilterManagerFixture::buttons(table, 199).size(), 2);
    QVERIFY(!FilterManagerFixture::buttons(table, 199).first()->icon().isNull());

    // Switching a block off keeps the one switched off before, which has no widget on screen.
    table->scrollToTop();
    FilterManagerFixture::checkBox(table, 0)->setChecked(false);
    const IntPairVec disabled = f.model()->hiddenDisabledRowBlocks;
    QCOMPARE(disabled.size(), size_t(2));
}

QTEST_MAIN(TestHiddenRanges)
#include "tst_find_hiddenranges.moc"
