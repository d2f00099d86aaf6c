#include "mainwindow/mainwindow.h"

#include "columntools/columntoolswidget.h"
#include "table/model/tablemodel.h"

#include <QTimer>

void MainWindow::showColumnToolsForColumn(TableView *view, int col, bool fromLauncher)
{
    // From a zero-delay shot, so that the header press that asked has ended first.
    const QPointer<TableView> guarded(view);
    QTimer::singleShot(0, this, [this, guarded, col, fromLauncher] {
        const TableModel *model = guarded ? guarded->tableModel() : nullptr;
        if (!model || col < 0 || col >= model->getVisibleColCount())
            return;
        if (columnToolsPopup)
            columnToolsPopup->close();
        auto *popup = new ColumnToolsWidget(this, guarded, col, fromLauncher, this);
        columnToolsPopup = popup;
        connect(popup, &QObject::destroyed, this, [this, popup] {
            if (columnToolsPopup == popup)
                columnToolsPopup = nullptr;
        });
        popup->showPopup();
    });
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
