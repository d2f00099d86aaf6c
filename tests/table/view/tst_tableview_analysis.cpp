/*
 * Drives a TableView through a ViewFixture and checks how it works with the data analysis panel:
 * requests bring a tab to the front, toggles come back as signals of the view, and the corner
 * button and copy follow the panel or the grid. The panel exists only after ensureAnalysisPanel(),
 * so tests that need it call that first and then fetch the pointer from the view. The other tests
 * cover a restored scroll position, a selection and hidden rows set from outside, and the request
 * to move the file.
 */
#include "analysis/analysistablemodel.h"
#include "analysis/columnanalysiswidget.h"
#include "analysis/pivottablewidget.h"
#include "analysis/analysistableview.h"
#include "analysis/statisticswidget.h"
#include "analysis/uniquevalueswidget.h"
#include "celltextsfixture.h"
#include "charts/chartwidget.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "table/view/tlcornerbutton.h"

#include <QClipboard>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalSpy>
#include <QItemSelectionModel>
#include <QTableWidget>
#include <QtTest>

#include <array>
#include <functional>

using namespace CellTexts;

// The analysis panel's entry points, the restored scroll position and the script entry points.
class TestTableViewAnalysis : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void requestsNeedThePanel();
    // Qt Test runs a slot ending in _data before its namesake and then calls the namesake once for
    // each row added there.
    void requests_data();
    void requests();
    void chartRequest();
    void togglesAreRelayed();
    void cornerButtonSelectsThePanel();
    void cornerButtonSelectsTheGridWithFocus();
    void destructorClosesThePanel();
    void neverShownTableSavesRestoredPosition();
    void restoredPositionIsApplied();
    void scriptSelection();
    void hiddenDisabledIsUndoableAndClean();
    void moveFileAsksTheWindow();
};

void TestTableViewAnalysis::requestsNeedThePanel()
{
    // No ensureAnalysisPanel() here: a request must not create the panel as a side effect.
    ViewFixture f(3, 3);
    f.view.statisticsAllColumns();
    f.view.chart(2);
    QVERIFY(!f.view.dataAnalysisPanel());
}

void TestTableViewAnalysis::requests_data()
{
    // request is the index into the array in requests(). scope is read by tab: tab 0 compares it
    // with lastScope(), tab 1 only asks whether it is 1, and tabs 2 and 3 do not check it.
    QTest::addColumn<int>("request");
    QTest::addColumn<int>("tab");
    QTest::addColumn<int>("scope");

    QTest::newRow("statistics, all columns") << 0 << 0 << 1;
    QTest::newRow("statistics, selected cells") << 1 << 0 << 2;
    QTest::newRow("statistics, selected cells by column") << 2 << 0 << 3;
    QTest::newRow("statistics, selected columns") << 3 << 0 << 0;
    QTest::newRow("column analysis, all columns") << 4 << 1 << 1;
    QTest::newRow("column analysis, selected columns") << 5 << 1 << 0;
    QTest::newRow("unique values") << 6 << 2 << 0;
    QTest::newRow("pivot table") << 7 << 3 << 1;
}

void TestTableViewAnalysis::requests()
{
    QFETCH(int, request);
    QFETCH(int, tab);
    QFETCH(int, scope);
    ViewFixture f(3, 3);
    f.view.ensureAnalysisPanel();
    DataAnalysisPanelWidget *panel = f.view.dataAnalysisPanel();
    QVERIFY(panel);
    // No row expects tab 4, so the tab check below passes only if the request itself switched the
    // page.
    panel->setCurrentTab(4);
    // The order must match the request numbers of requests_data(). Request 5, for example, calls
    // columnAnalysisSelectedColumns, and its row expects tab 1 with scope 0.
    const std::array<std::function<void(TableView &)>, 8> requests
        = { &TableView::statisticsAllColumns,
            &TableView::statisticsSelectedCells,
            &TableView::statisticsSelectedCellsByColumn,
            &TableView::statisticsSelectedColumns,
            &TableView::columnAnalysisAllColumns,
            &TableView::columnAnalysisSelectedColumns,
            &TableView::uniqueValuesSelectedColumn,
            &TableView::pivotTable };
    requests.at(std::size_t(request))(f.view);
    QCOMPARE(panel->currentTab(), tab);
    switch (tab) {
    case 0:
        QCOMPARE(panel->statisticsWidget()->lastScope(), scope);
        // The request ran to its end: the result view shows the statistics rows.
        QVERIFY(panel->statisticsWidget()->resultTableView()->isVisibleTo(panel));
        break;
    case 1:
        QCOMPARE(panel->columnAnalysisWidget()->lastAllColumns(), scope == 1);
        break;
    case 2:
        // The panel is new, so 1 means a single refresh; a second one set off by the tab switch
        // would fail here.
        QCOMPARE(panel->uniqueValuesWidget()->refreshCount(), 1);
        break;
    default:
        QCOMPARE(panel->pivotTableWidget()->refreshCount(), 1);
        break;
    }
}

void TestTableViewAnalysis::chartRequest()
{
    ViewFixture f(3, 3);
    f.view.ensureAnalysisPanel();
    f.view.chart(3);
    QCOMPARE(f.view.dataAnalysisPanel()->currentTab(), 4);
    QCOMPARE(f.view.dataAnalysisPanel()->chartWidget()->currentConfiguration().chartType,
             BarChart);
}

void TestTableViewAnalysis::togglesAreRelayed()
{
    ViewFixture f(3, 3);
    f.view.ensureAnalysisPanel();
    DataAnalysisPanelWidget *first = f.view.dataAnalysisPanel();
    // A repeated call must keep the panel. The counts of 1 below also show that it did not connect
    // the relay twice.
    f.view.ensureAnalysisPanel();
    QCOMPARE(f.view.dataAnalysisPanel(), first);
    QSignalSpy thousands(&f.view, &TableView::thousandsSeparatorsToggledSignal);
    QSignalSpy empty(&f.view, &TableView::excludeEmptyCellsToggledSignal);
    Q_EMIT first->thousandsSeparatorsToggledSignal(true);
    Q_EMIT first->excludeEmptyCellsToggledSignal(false);
    QCOMPARE(thousands.size(), 1);
    QCOMPARE(empty.size(), 1);
}

void TestTableViewAnalysis::cornerButtonSelectsThePanel()
{
    ViewFixture f(3, 3);
    f.view.ensureAnalysisPanel();
    f.view.dataAnalysisPanel()->setCurrentTab(DataAnalysisPanelWidget::UniqueValuesTab);
    UniqueValuesWidget *tab = f.view.dataAnalysisPanel()->uniqueValuesWidget();
    AnalysisTableModel *cells = tab->resultTableModel();
    cells->setRowCount(2);
    cells->setColumnCount(2);
    for (int r = 0; r < 2; ++r) {
        for (int c = 0; c < 2; ++c)
            cells->setData(cells->index(r, c), QStringLiteral("%1%2").arg(r).arg(c));
    }
    // Focus goes to an unrelated widget, because a grid with focus would take the corner button
    // for itself.
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.setFocus();
    QVERIFY(!f.view.hasFocus());
    // One selected grid cell lets the checks tell an untouched grid, still one Cell range, from
    // one that was selected as a whole.
    select(f, RangeVector { Range(1, 1, 1) });
    f.view.onTopLeftCornerButtonClicked();
    QCOMPARE(tab->resultTableView()->selectionModel()->selectedIndexes().size(), 4);
    QCOMPARE(f.model->selection.size(), std::size_t(1));
    QCOMPARE(f.model->selection.front().type, RangeType::Cell);

    // Copy takes the panel's selection, not the grid's, in the result view's line endings.
    f.view.copyCells(false);
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("00\t01\r\n10\t11"));
}

void TestTableViewAnalysis::cornerButtonSelectsTheGridWithFocus()
{
    ViewFixture f(3, 3);
    f.view.ensureAnalysisPanel();
    f.view.activateWindow();
    f.view.setFocus();
    // Focus arrives through the event loop, so this waits instead of checking at once. The button
    // then selects the 3 * 3 = 9 grid cells although a panel exists.
    QTRY_VERIFY(f.view.hasFocus());
    f.view.onTopLeftCornerButtonClicked();
    QCOMPARE(f.model->numSelectedCells(), 9);
}

void TestTableViewAnalysis::destructorClosesThePanel()
{
    // QPointer turns null when the widget is destroyed, so it can be read after the fixture has
    // gone.
    QPointer<DataAnalysisPanelWidget> panel;
    {
        ViewFixture f(3, 3);
        f.view.ensureAnalysisPanel();
        panel = f.view.dataAnalysisPanel();
        panel->show();
        QVERIFY(panel);
    }
    QVERIFY(!panel);
}

void TestTableViewAnalysis::neverShownTableSavesRestoredPosition()
{
    ViewFixture f(100, 50);
    f.view.hide();
    f.view.restoreEditorSessionScrollPosition(120, 300);
    QCoreApplication::processEvents();
    // The pair is horizontal, then vertical. A hidden view must hand back what it was given, even
    // after events have been processed.
    QCOMPARE(f.view.editorSessionScrollPosition(), std::make_pair(120, 300));
}

void TestTableViewAnalysis::restoredPositionIsApplied()
{
    ViewFixture f(100, 50);
    QSignalSpy applied(&f.view, &TableView::editorSessionScrollChangedSignal);
    f.view.restoreEditorSessionScrollPosition(60, 200);
    // The signal tells that the position has been applied; the scroll bars are read only after it.
    QTRY_VERIFY(!applied.isEmpty());
    QCOMPARE(f.view.horizontalScrollBar()->value(), 60);
    QCOMPARE(f.view.verticalScrollBar()->value(), 200);
    QCOMPARE(f.view.editorSessionScrollPosition(), std::make_pair(60, 200));
}

void TestTableViewAnalysis::scriptSelection()
{
    ViewFixture f(50, 5);
    QSignalSpy repainted(f.model, &QAbstractItemModel::dataChanged);
    Range cell(40, 2, 1);
    cell.setMainCell(cell);
    f.view.applyScriptSelection(RangeVector { cell }, false);
    QVERIFY(f.model->checkIsSelected(Range(40, 2, 1)));
    // Row 40 is selected without moving the viewport, and dataChanged must still be emitted so
    // that attached views repaint.
    QCOMPARE(f.view.verticalScrollBar()->value(), 0);
    QVERIFY(!repainted.isEmpty());
}

void TestTableViewAnalysis::hiddenDisabledIsUndoableAndClean()
{
    ViewFixture f(10, 3);
    const int before = undoCount(f);
    f.view.setHiddenRowsDisabled({ { 2, 3 } });
    // The change can be undone, yet neither making it nor undoing it marks the file as modified.
    QCOMPARE(undoCount(f), before + 1);
    QVERIFY(f.view.isUndoStackClean());
    f.view.undo();
    QVERIFY(f.view.isUndoStackClean());
}

void TestTableViewAnalysis::moveFileAsksTheWindow()
{
    ViewFixture f(2, 2);
    QSignalSpy moved(&f.view, &TableView::moveFileSignal);
    f.view.moveFile();
    QCOMPARE(moved.size(), 1);
    QCOMPARE(moved.front().front().toString(), f.model->filePath());
}

// The .moc include below is needed because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestTableViewAnalysis)
#include "tst_tableview_analysis.moc"
