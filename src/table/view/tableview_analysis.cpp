/*
 * Connects a table view to its separate analysis panel, and handles delayed scroll restoring,
 * selections set by script and undoable changes to hidden or disabled rows and columns. The
 * analysis actions share one route: showAnalysisTab() switches an existing panel to the right tab,
 * then the action tells that tab's widget to recompute. They do nothing without a panel, so
 * ensureAnalysisPanel() has to run first. Scroll restoring instead revolves around
 * pendingSessionScroll, which holds the wanted position until the table can be laid out, with a
 * negative first value meaning that nothing is waiting.
 */
#include "analysis/columnanalysiswidget.h"
#include "analysis/pivottablewidget.h"
#include "analysis/statisticswidget.h"
#include "analysis/uniquevalueswidget.h"
#include "charts/chartwidget.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "table/model/tablemodel.h"
#include "table/undo/applyhiddendisabledcolscommand.h"
#include "table/undo/applyhiddendisabledrowscommand.h"
#include "table/view/tableview.h"

#include <QScrollBar>
#include <QShowEvent>
#include <QStackedLayout>
#include <QTimer>

void TableView::ensureAnalysisPanel()
{
    // Returning early keeps a single panel and also stops the connections below from being made
    // twice, which would deliver each signal twice.
    if (analysisPanel)
        return;
    analysisPanel = new DataAnalysisPanelWidget(tableModel(), getSettings(), nullptr);
    // The toggles are passed on signal to signal, so listeners need only know the table view; the
    // two filter requests further down end in slots of this view.
    connect(analysisPanel, &DataAnalysisPanelWidget::thousandsSeparatorsToggledSignal, this,
            &TableView::thousandsSeparatorsToggledSignal);
    connect(analysisPanel, &DataAnalysisPanelWidget::pivotTableGrandTotalToggledSignal, this,
            &TableView::pivotTableGrandTotalToggledSignal);
    connect(analysisPanel, &DataAnalysisPanelWidget::hideColsWithNoDataToggledSignal, this,
            &TableView::hideColsWithNoDataToggledSignal);
    connect(analysisPanel, &DataAnalysisPanelWidget::excludeEmptyCellsToggledSignal, this,
            &TableView::excludeEmptyCellsToggledSignal);
    connect(analysisPanel, &DataAnalysisPanelWidget::includeFilterInListSignal, this,
            &TableView::includeFilterInListSlot);
    connect(analysisPanel, &DataAnalysisPanelWidget::removeFilterSignal, this,
            &TableView::removeFilterSlot);
}

void TableView::closeAnalysisPanel()
{
    if (analysisPanel) {
        analysisPanel->close();
        // The member is not reset here, so the null tests elsewhere depend on it clearing itself
        // once the panel is destroyed.
        delete analysisPanel.data();
    }
}

bool TableView::analysisPanelTakesSelection() const
{
    return analysisPanel && !hasFocus();
}

bool TableView::showAnalysisTab(int tab)
{
    if (!analysisPanel)
        return false;
    analysisPanel->setCurrentTab(tab);
    return true;
}

// Scope codes, as the wrappers below use them: 0 selected columns, 1 all columns, 2 selected
// cells, 3 selected cells by column.
void TableView::statisticsWithScope(int scope)
{
    if (showAnalysisTab(DataAnalysisPanelWidget::StatisticsTab))
        analysisPanel->statisticsWidget()->refreshStatistics(scope);
}

void TableView::statisticsAllColumns()
{
    statisticsWithScope(1);
}

void TableView::statisticsSelectedCells()
{
    statisticsWithScope(2);
}

void TableView::statisticsSelectedCellsByColumn()
{
    statisticsWithScope(3);
}

void TableView::statisticsSelectedColumns()
{
    statisticsWithScope(0);
}

void TableView::columnAnalysisAllColumns()
{
    if (showAnalysisTab(DataAnalysisPanelWidget::ColumnAnalysisTab))
        analysisPanel->columnAnalysisWidget()->refreshAnalysis(true);
}

void TableView::columnAnalysisSelectedColumns()
{
    if (showAnalysisTab(DataAnalysisPanelWidget::ColumnAnalysisTab))
        analysisPanel->columnAnalysisWidget()->refreshAnalysis(false);
}

void TableView::uniqueValuesSelectedColumn()
{
    if (showAnalysisTab(DataAnalysisPanelWidget::UniqueValuesTab))
        analysisPanel->uniqueValuesWidget()->refreshSelectedColumns();
}

void TableView::pivotTable()
{
    if (showAnalysisTab(DataAnalysisPanelWidget::PivotTableTab))
        analysisPanel->pivotTableWidget()->pivotSelectedColumns();
}

void TableView::chart(int kind)
{
    if (!showAnalysisTab(DataAnalysisPanelWidget::ChartTab))
        return;
    ChartWidget *tab = analysisPanel->chartWidget();
    // A kind outside ScatterChart..UnnamedChartType is replaced before the cast; one past the
    // upper bound, for example, becomes UnnamedChartType.
    tab->setUpChartFromSelection(kind >= ScatterChart && kind <= UnnamedChartType ? ChartType(kind)
                                                                                  : UnnamedChartType);
    tab->computeAndShowChart();
}

void TableView::updateAnalysisWindow()
{
    if (analysisPanel)
        analysisPanel->update();
}

std::pair<int, int> TableView::editorSessionScrollPosition() const
{
    // While a restore is waiting, the scroll bars still show the old position, so the waiting one
    // is reported instead and a save made now does not lose it.
    if (pendingSessionScroll.first >= 0)
        return pendingSessionScroll;
    return { horizontalScrollBar()->value(), verticalScrollBar()->value() };
}

void TableView::restoreEditorSessionScrollPosition(int horizontal, int vertical)
{
    pendingSessionScroll = { horizontal, vertical };
    // A zero timer runs the restore from the event loop, after the current call chain has
    // finished.
    QTimer::singleShot(0, this, &TableView::applyPendingScrollPosition);
}

void TableView::showEvent(QShowEvent *event)
{
    AbstractTableView::showEvent(event);
    if (pendingSessionScroll.first >= 0)
        QTimer::singleShot(0, this, &TableView::applyPendingScrollPosition);
}

void TableView::applyPendingScrollPosition()
{
    // Leaving here keeps the pending position, so a later show event can try again. If two timers
    // were queued, the second finds -1 and stops.
    if (pendingSessionScroll.first < 0 || busy || !isVisible())
        return;
    if (QWidget *parent = parentWidget()) {
        if (auto *stack = qobject_cast<QStackedLayout *>(parent->layout());
            stack && stack->currentWidget() != this)
            return;
    }
    // Scroll bars clamp values to their range, so the layout must come first: with a maximum still
    // at 0, setting 300 would leave 0.
    QTableView::doItemsLayout();
    horizontalScrollBar()->setValue(pendingSessionScroll.first);
    verticalScrollBar()->setValue(pendingSessionScroll.second);
    // Cleared before the signal, so that a listener calling editorSessionScrollPosition() reads
    // the real scroll bars.
    pendingSessionScroll = { -1, -1 };
    Q_EMIT editorSessionScrollChangedSignal();
}

void TableView::applyScriptSelection(RangeVector ranges, bool scroll)
{
    TableModel *m = tableModel();
    if (!m)
        return;
    // Traces of earlier clicks and highlights are dropped before the new ranges go in, so they
    // don't mix with the script's selection.
    clickedColumn = -1;
    clickedRow = -1;
    headerClickSelection.clear();
    clearHighlightedRows();
    clearHighlightedColumns();
    m->setPendingSelectionCorners(Range(-1, -1, 1), Range(-1, -1, 1));
    m->setSelection(std::move(ranges), true, false);
    if (scroll)
        scrollToMainCell(true, false);
    // Last indexes are inclusive: 10 rows and 4 columns refresh 0,0 to 9,3. An empty table would
    // give -1, hence the test.
    if (m->rowCount() > 0 && m->columnCount() > 0)
        m->refreshCells(0, 0, m->rowCount() - 1, m->columnCount() - 1);
}

void TableView::setHiddenRowsDisabled(std::vector<std::pair<int, int>> blocks)
{
    // The change goes through an undo command that also receives the current selection; without a
    // model the blocks are discarded.
    if (TableModel *m = tableModel())
        pushUndoCommand(
            new ApplyHiddenDisabledRowsCommand(m, m->selection, std::move(blocks), true));
}

void TableView::setHiddenColsDisabled(std::vector<std::pair<int, int>> blocks)
{
    if (TableModel *m = tableModel())
        pushUndoCommand(
            new ApplyHiddenDisabledColsCommand(m, m->selection, std::move(blocks), true));
}

void TableView::moveFile()
{
    if (const TableModel *m = tableModel())
        Q_EMIT moveFileSignal(m->filePath());
}
