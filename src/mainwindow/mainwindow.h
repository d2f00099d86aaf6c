#pragma once

#include "table/view/tableviewhostinterface.h"

#include <QMainWindow>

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

public Q_SLOTS:
    void onSelectionExpanding(AbstractTableView *view);

protected:
    // The object whose signal runs the current command slot; tests stand in for it.
    virtual QObject *commandTrigger() const;
};
