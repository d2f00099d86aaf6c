#include "mainwindow/mainwindow.h"

#include "columntools/columntoolswidget.h"
#include "table/model/tablemodel.h"

#include <QTimer>

bool MainWindow::showColumnToolsForColumn(TableView *view, int col, bool fromLauncher)
{
    const auto inRange = [](const TableView *target, int column) {
        const TableModel *model = target ? target->tableModel() : nullptr;
        return model && column >= 0 && column < model->getVisibleColCount();
    };
    if (!inRange(view, col))
        return false;
    // From a zero-delay shot, so that the header press that asked has ended first; the table
    // may close or shrink in between, hence the second test.
    const QPointer<MainWindow> window(this);
    const QPointer<TableView> guarded(view);
    QTimer::singleShot(0, this, [window, guarded, col, fromLauncher, inRange] {
        if (!window || !inRange(guarded, col))
            return;
        MainWindow *owner = window;
        if (owner->columnToolsPopup)
            owner->columnToolsPopup->close();
        // The guarded pointer forgets the popup by itself when it goes; a handler of its
        // destruction comparing it would read a half-destroyed popup.
        auto *popup = new ColumnToolsWidget(owner, guarded, col, fromLauncher, owner);
        owner->columnToolsPopup = popup;
        popup->showPopup();
    });
    return true;
}

ColumnToolsWidget *MainWindow::currentColumnTools() const
{
    return columnToolsPopup;
}

void MainWindow::closeColumnToolsFor(TableView *view)
{
    if (!columnToolsPopup || columnToolsPopup->table() != view)
        return;
    // A close that the popup refuses while a command runs must still end the histogram.
    columnToolsPopup->stopHistogramWorker();
    columnToolsPopup->close();
}

bool MainWindow::activateTableForColumnTools(const QString &path)
{
    if (path.isEmpty())
        return activeTable() != nullptr;
    TableView *view = findTableViewByFilePath(path);
    if (!view)
        return false;
    if (view != activeTable())
        setActiveTable(view);
    return true;
}

bool MainWindow::statisticsSelectedColumns(const QString &path)
{
    return activateTableForColumnTools(path) && commandStatisticsSelectedColumns();
}

bool MainWindow::columnAnalysisSelectedColumns(const QString &path)
{
    return activateTableForColumnTools(path) && commandColumnAnalysisSelectedColumns();
}

bool MainWindow::uniqueValuesSelectedColumn(const QString &path)
{
    return activateTableForColumnTools(path) && commandUniqueValuesSelectedColumn();
}

bool MainWindow::histogramChartSelectedColumns(const QString &path)
{
    return activateTableForColumnTools(path) && commandHistogramChartSelectedColumns();
}

bool MainWindow::filterSelectedColumn(const QString &path)
{
    return activateTableForColumnTools(path) && commandFilterSelectedColumn();
}

bool MainWindow::newSqlFilter(const QString &path)
{
    return activateTableForColumnTools(path) && commandNewSqlFilter();
}
