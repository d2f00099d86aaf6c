#pragma once

#include "core/settingenums.h"
#include "settings/settings.h"
#include "texteditor/sqlquerytable.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class CloseButton;
class CommandTable;
class QToolButton;
class SqlFilterEditorWidget;
class SqlQueryEditorWidget;
class TableModel;

// The docked panel of text and SQL editors at the right of the panes; its text editors arrive
// with the text-editor subsystem, so for now it holds the two SQL editors, its settings and
// what the window hands it for SQL: the active model and the open tables.
class TextEditorPanelWidget : public QWidget
{
    Q_OBJECT

public:
    TextEditorPanelWidget(const Settings &settings, const CommandTable &commandTable,
                          QWidget *window, TableModel *activeModel, QWidget *parent = nullptr);

    void setSettings(const Settings &newSettings) { settings = newSettings; }
    const Settings &panelSettings() const { return settings; }
    void setActiveModel(TableModel *model);
    TableModel *currentModel() const;
    void setQueryTables(const std::vector<SqlQueryTable> &tables) { queryTables = tables; }
    const std::vector<SqlQueryTable> &sqlTables() const { return queryTables; }
    SqlQueryEditorWidget *sqlQueryEditor() const { return queryEditor; }
    SqlFilterEditorWidget *sqlFilterEditor() const { return filterEditor; }

    // Where the window put the panel: 1 a window of its own, anything else docked (kept as 0).
    void setPanelPlacement(PanelPlacementType newPlacement);
    PanelPlacementType panelPlacement() const { return placement; }
    QToolButton *placementButton() const { return placementToolButton; }
    CloseButton *closeButton() const { return panelCloseButton; }

Q_SIGNALS:
    void panelPlacementChangeRequested(PanelPlacementType placement);
    void closeRequested();
    void filesDroppedSignal(QStringList paths);

private:
    Settings settings;
    QPointer<TableModel> activeModel;
    std::vector<SqlQueryTable> queryTables;
    SqlQueryEditorWidget *queryEditor = nullptr;
    SqlFilterEditorWidget *filterEditor = nullptr;

    // Placement: the buttons that ask for the other place or for closing the docked panel.
    QWidget *createPlacementHeader();
    void updatePlacementButton();
    PanelPlacementType placement = DOCKED;
    QToolButton *placementToolButton = nullptr;
    CloseButton *panelCloseButton = nullptr;
};
