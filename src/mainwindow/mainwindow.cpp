#include "mainwindow/mainwindow.h"

#include "scripting/macrorecorder/macrorecorder.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QJsonObject>

const char *const MainWindow::commandRecordedProperty = "zbrx_macro_command_recorded";

MainWindow::MainWindow(QWidget *parent)
    : QMainWindow(parent)
{ }

void MainWindow::setActiveTable(TableView *table)
{
    if (!table || !isActiveWindow() || table->hasFocus())
        return;
    table->setFocusPermit(true);
    table->setFocus(Qt::OtherFocusReason);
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
    Q_UNUSED(view);
}

void MainWindow::addTableView(TableView *table)
{
    if (!table || tables.contains(table))
        return;
    tables.append(table);
    connect(table, &TableView::paneSyncPositionChangedSignal, this,
            &MainWindow::syncPaneScrollPositions);
}

void MainWindow::syncPaneScrollPositions(TableView *source, int row, int col, Axis axis, bool exact)
{
    if (!syncPanes || syncingPanes || !source)
        return;
    syncingPanes = true;
    for (const QPointer<TableView> &table : std::as_const(tables)) {
        if (table && table != source)
            table->scrollToPosition(row, col, axis, exact);
    }
    syncingPanes = false;
}
