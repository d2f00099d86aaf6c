#pragma once

#include "core/settingenums.h"
#include "settings/settings.h"
#include "texteditor/sqleditorfactory.h"
#include "texteditor/sqlquerytable.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class AbstractTextEditorWidget;
class CloseButton;
class CommandTable;
class QToolButton;
class SqlFilterEditorWidget;
class SqlQueryEditorWidget;
class StaticTabWidget;
class TableModel;

// The window's panel of text editors: a tab widget holding the SQL query and SQL filter editors
// and the editors plug-ins add, with a header that asks for the other placement and, while
// docked, for closing. It also takes local files dropped anywhere on it and hands their paths
// to the window.
class TextEditorPanelWidget : public QWidget
{
    Q_OBJECT

public:
    TextEditorPanelWidget(const Settings &settings, const CommandTable &commandTable,
                          QWidget *window, TableModel *activeModel,
                          const std::vector<SqlQueryTable> &tables = {}, QWidget *parent = nullptr);
    ~TextEditorPanelWidget() override;

    // Takes the settings with their theme, redraws the header and hands a copy to each SQL
    // editor and each plug-in page.
    void propagateSettings(const Settings &newSettings);
    const Settings &panelSettings() const { return settings; }
    // The filter editor's table.
    void setActiveModel(TableModel *model);
    TableModel *currentModel() const;
    // The query editor's tables.
    void setQueryTables(const std::vector<SqlQueryTable> &tables);
    const std::vector<SqlQueryTable> &sqlTables() const { return queryTables; }
    SqlQueryEditorWidget *sqlQueryEditor() const { return sqlEditors.queryEditor; }
    SqlFilterEditorWidget *sqlFilterEditor() const { return sqlEditors.filterEditor; }

    // Where the window put the panel: 1 a window of its own, anything else docked (kept as 0).
    // Every editor learns whether it is docked.
    void setPanelPlacement(PanelPlacementType newPlacement);
    PanelPlacementType panelPlacement() const { return placement; }
    QToolButton *placementButton() const { return placementToolButton; }
    CloseButton *closeButton() const { return panelCloseButton; }

    // One editor a plug-in added: its id trimmed and lower-cased, its title as registered, and
    // the index of its tab (-1 once the tab is gone).
    struct PluginTextEditorEntry
    {
        QString id;
        QString title;
        QPointer<QWidget> widget;
        int tabIndex = -1;
    };

    StaticTabWidget *tabWidget() const { return tabs; }
    // The current tab's editor; null when that page is not a text editor.
    AbstractTextEditorWidget *currentTextEditor() const;
    // Makes the tab of "sql_query", "sql_filter" or a plug-in id current (the id trimmed, any
    // case) and gives its editor the focus; false for an id it does not know or a gone tab.
    bool showTextEditorTab(const QString &id);
    // Refused (false, nothing changed) for an empty id or title, no widget, or an id taken: a
    // second registration never replaces the first. A page that is a text editor is sized for
    // the panel and told the docked state and the settings.
    bool addPluginTextEditor(const QString &id, const QString &title, QWidget *widget);
    // Every plug-in tab goes and its page is deleted later; a panel left without tabs hides
    // its tab widget.
    void removePluginTextEditors();
    const std::vector<PluginTextEditorEntry> &pluginTextEditors() const { return pluginEntries; }

Q_SIGNALS:
    void panelPlacementChangeRequested(PanelPlacementType placement);
    void closeRequested();
    void filesDroppedSignal(QStringList paths);

protected:
    void changeEvent(QEvent *event) override;
    // Drags of local files onto any widget inside the panel are the panel's; other drags reach
    // the editors as usual.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    Settings settings;
    QPointer<TableModel> activeModel;
    std::vector<SqlQueryTable> queryTables;
    SqlEditors sqlEditors;

    // Placement: the buttons that ask for the other place or for closing the docked panel.
    QWidget *createPlacementHeader();
    void updatePlacementButton();
    void tellEditorsDockedState();
    bool isDocked() const { return placement != SEPARATE; }
    PanelPlacementType placement = DOCKED;
    QToolButton *placementToolButton = nullptr;
    CloseButton *panelCloseButton = nullptr;

    // The tabs.
    void createTabs();
    // The left corner matches the right one, so the centred tab strip stays centred over the
    // whole panel.
    void balanceCorners();
    void retranslateUi();
    // A plug-in page gets the panel's settings and theme by name, as plug-ins build on their
    // own copy of the editors' base.
    void applySettingsToPluginPage(QWidget *page) const;
    bool showPage(QWidget *page);
    bool isPanelEvent(QObject *watched) const;
    StaticTabWidget *tabs = nullptr;
    QWidget *cornerSpacer = nullptr;
    QWidget *cornerActions = nullptr;
    std::vector<PluginTextEditorEntry> pluginEntries;
};

// The panel at or above the widget (the focus widget for null), looking no further than the
// first window; null when there is none.
TextEditorPanelWidget *findTextEditorPanelWidget(QWidget *widget = nullptr);
