#pragma once

#include "core/sortkeytypes.h"
#include "table/view/tableviewhostinterface.h"

#include <QList>
#include <QMainWindow>
#include <QPointer>

class AbstractTableView;
class TableView;

// The top-level editor window. So far it holds what its tables ask of it: the focus hand-over
// to the active table and the macro hooks of command slots.
class MainWindow : public QMainWindow, public TableViewHostInterface
{
    Q_OBJECT

public:
    explicit MainWindow(QWidget *parent = nullptr);

    // Gives an inactive table of the active window the focus, through its one-shot permit.
    void setActiveTable(TableView *table);

    bool senderCommandRecorded() const override;
    bool recordTriggeredCommand() override;

    // The property that marks a command action as recorded for the current trigger.
    static const char *const commandRecordedProperty;

    // Pane synchronisation: with it on, the tables the window knows scroll along with the one
    // the user scrolls.
    void addTableView(TableView *table);
    void setSyncPanes(bool on) { syncPanes = on; }
    bool isSyncPanes() const { return syncPanes; }

public Q_SLOTS:
    void onSelectionExpanding(AbstractTableView *view);
    void syncPaneScrollPositions(TableView *source, int row, int col, Axis axis, bool exact);

protected:
    // The object whose signal runs the current command slot; tests stand in for it.
    virtual QObject *commandTrigger() const;

private:
    QList<QPointer<TableView>> tables;
    bool syncPanes = false;
    // Set while the other tables follow, so that their own reports do not echo back.
    bool syncingPanes = false;
};
