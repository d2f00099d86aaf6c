#pragma once

#include "core/context.h"
#include "settings/settings.h"
#include "ui/theme.h"

#include <QList>
#include <QPointer>
#include <QWidget>

class QKeyEvent;
class QPlainTextEdit;
class QStackedLayout;
class TabBar;
class TableView;

// One pane of the window: its table views stacked so that one shows at a time, and the cell
// editor panel under them. The pane answers each view's load and save reports, so the loader
// goes on only once the pane has taken them.
class PaneView : public QWidget
{
    Q_OBJECT

public:
    explicit PaneView(QWidget *parent = nullptr);

    // The pane takes the view as a child; the first view added becomes current.
    void addTableView(TableView *view);
    void setCurrentTableView(TableView *view);
    TableView *currentTableView() const;
    QStackedLayout *stackedLayout() const { return stack; }
    // The pane's tab strip; shown once it holds a tab.
    TabBar *tabBar() const { return tabs; }
    QList<TableView *> tableViews() const;
    int tableViewCount() const;
    // Negative when the pane does not hold the view.
    int indexOfTableView(const TableView *view) const;
    // The first table whose file has the same absolute path, or the same canonical path when
    // the file exists; null for an empty path.
    TableView *tableViewForFilePath(const QString &path) const;
    QPlainTextEdit *cellEditorPanel() const { return panel; }
    bool isCellEditorPanelShown() const { return panelShown; }

    // Hands the window's context word to the current view, with the panel's bit while shown.
    void setContext(Context word);
    void showCellEditorPanel(bool show);

public Q_SLOTS:
    void onStartOffCellEdit(bool clear, bool cursorToEnd);
    void onStartOffCellEdit(bool clear, QKeyEvent *event);
    void onCellEditorPanelTextChanged();
    void syncCellEditorPanelCursor();
    void onCellEditorPanelFocusIn();
    void onEditingFinished();

protected:
    bool eventFilter(QObject *object, QEvent *event) override;

private:
    void connectView(TableView *view);
    void moveToEnd();

    TabBar *tabs = nullptr;
    QWidget *stackHost = nullptr;
    QStackedLayout *stack = nullptr;
    QPlainTextEdit *panel = nullptr;
    bool panelShown = false;
    Context context = 0;

    // The window's settings and theme, for the tables and panels the pane shows.
public:
    void setSettings(const Settings &newSettings, const Theme &newTheme)
    {
        paneSettings = newSettings;
        paneTheme = newTheme;
    }
    const Settings &settings() const { return paneSettings; }
    const Theme &theme() const { return paneTheme; }

private:
    Settings paneSettings;
    Theme paneTheme;

    // What the pane announces to its window.
Q_SIGNALS:
    void addContextSignal(Context bits);
    void removeContextSignal(Context bits);
    void paneActivatedSignal();
};
