#pragma once

#include "core/settingenums.h"
#include "settings/settings.h"
#include "texteditor/sqlquerytable.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class CommandTable;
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
};
