#include "mainwindow/mainwindow.h"

#include "panes/paneview.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QJsonObject>
#include <QLabel>

const char *const MainWindow::commandRecordedProperty = "zbrx_macro_command_recorded";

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
    return activePane;
}

TableView *MainWindow::activeTable() const
{
    return active;
}

QObject *MainWindow::commandTrigger() const
{
    return sender();
}

bool MainWindow::senderCommandRecorded() const
{
    const QObject *trigger = commandTrigger();
    return trigger && trigger->property(commandRecordedProperty).toBool();
}

bool MainWindow::recordTriggeredCommand()
{
    auto *action = qobject_cast<QAction *>(commandTrigger());
    if (!action)
        return false;
    if (!action->property(commandRecordedProperty).toBool()) {
        MacroRecorder &recorder = MacroRecorder::instance();
        if (recorder.isRecording() && recorder.suspensionDepth() <= 0)
            recorder.recordOperation({ { QStringLiteral("op"), QStringLiteral("command") },
                                       { QStringLiteral("command"), action->text() } });
        action->setProperty(commandRecordedProperty, true);
    }
    return true;
}

void MainWindow::onSelectionExpanding(AbstractTableView *view)
{
    if (auto *table = qobject_cast<TableView *>(view))
        lookupHighlightSelection(table);
}

void MainWindow::addTableView(TableView *table)
{
    if (!table || tables.contains(table))
        return;
    tables.append(table);
    connect(table, &TableView::paneSyncPositionChangedSignal, this,
            &MainWindow::onPaneSyncPositionChanged, Qt::UniqueConnection);
}
