/*
 * Constructs the main window from the given configuration and answers which pane and table are
 * active. It also registers tables for pane synchronisation, so that a scroll reported by one
 * reaches onPaneSyncPositionChanged.
 */
#include "mainwindow/mainwindow.h"

#include "panes/paneview.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QLabel>

const char *const MainWindow::commandRecordedProperty = "zbrx_macro_command_recorded";
const char *const MainWindow::macroCommandNameProperty = "zbrx_macro_command_name";

MainWindow::MainWindow(QWidget *parent)
    : MainWindow(Settings(), CommandTable(), ExtensionDataVec(), MainWindowConfig(), parent)
{ }

MainWindow::MainWindow(const Settings &settings, const CommandTable &commandTable,
                       const ExtensionDataVec &fileExtensions, const MainWindowConfig &config,
                       QWidget *parent)
    : QMainWindow(parent)
    , settings(settings)
    , commandTable(commandTable)
    , fileExtensions(fileExtensions)
    , config(config)
{
    FileOpenOptions::registerMetaType();
    buildShell();
    resize(1100, 700);
}

PaneView *MainWindow::activePaneView() const
{
    // Null once the pane has been deleted, because the member is a QPointer.
    return activePane;
}

TableView *MainWindow::activeTable() const
{
    return active;
}

QObject *MainWindow::commandTrigger() const
{
    // Null when the slot was called directly instead of through a signal.
    return sender();
}

void MainWindow::onSelectionExpanding(AbstractTableView *view)
{
    // Views that are not a TableView are ignored, as is null.
    if (auto *table = qobject_cast<TableView *>(view))
        lookupHighlightSelection(table);
}

void MainWindow::addTableView(TableView *table)
{
    // A table is listed once, so adding it again changes nothing.
    if (!table || tables.contains(table))
        return;
    tables.append(table);
    connect(table, &TableView::paneSyncPositionChangedSignal, this,
            &MainWindow::onPaneSyncPositionChanged, Qt::UniqueConnection);
}
