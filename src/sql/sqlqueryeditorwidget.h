#pragma once

#include "sql/querytab.h"
#include "sql/sqleditortablist.h"
#include "sql/sqleditortextstate.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/sqlquerytable.h"

#include <QString>

#include <vector>

class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QTreeWidget;
class QTreeWidgetItem;
class QPoint;
class QTabBar;
class QToolButton;
class TableView;
class TextEditorTabBarWidget;

// The editor of read-only SQL queries over the window's open tables, any number of them in
// tabs. Running a query is the window's work, asked for with exportRequested; the editor only
// hands out its text.
class SqlQueryEditorWidget : public AbstractTextEditorWidget
{
    Q_OBJECT

public:
    // In a panel the editor is a child widget; otherwise a dialog window of its own.
    SqlQueryEditorWidget(const Settings &settings, const std::vector<SqlQueryTable> &tables,
                         const CommandTable *commandTable, QWidget *parent = nullptr,
                         bool inPanel = true, QObject *host = nullptr);
    ~SqlQueryEditorWidget() override;

    // Refreshes what depends on the tables only while shown; showing catches up.
    void setTables(const std::vector<SqlQueryTable> &newTables);
    // The same, under the name the text editor panel hands its tables on by.
    void setQueryTables(const std::vector<SqlQueryTable> &newTables) { setTables(newTables); }
    const std::vector<SqlQueryTable> &queryTables() const { return tables; }
    // The code editor's text, trimmed.
    QString currentQueryText() const;
    bool newQuery();

    Q_INVOKABLE void propagateSettings(Settings settings);
    void setDockedPanelEdgeFlush(bool flush) override;

    const std::vector<QueryTab> &queryTabs() const
    {
        catchUpCurrentText();
        return tabs.records();
    }
    int currentTabIndex() const { return tabs.current(); }
    QTabBar *queryTabBar() const { return tabBar; }
    TextEditorTabBarWidget *queryTabStrip() const { return tabStrip; }
    QLineEdit *nameField() const { return nameEdit; }
    QToolButton *runQueryButton() const { return runButton; }
    QToolButton *saveQueryButton() const { return saveButton; }

    bool closeTab(int index, bool force);
    // The window's closing question for the queries in no file: each modified tab is asked
    // about in turn; false when the user cancelled or a save did not take.
    bool confirmUnsavedQueries();
    bool switchTab(int step);
    QString tabTitle(int index) const;
    // Writes the current tab into the saved-queries folder and binds the tab to the file; an
    // empty query writes nothing.
    void saveCurrentQuery();
    // A query open already only gets its tab back, with its edits.
    void openSavedQuery(const QString &id, const QString &name, const QString &text);
    void renameSavedQuery(const QString &id, const QString &newName);
    // Deletes without asking; an open tab of the file stays, untitled and modified.
    bool deleteSavedQuery(const QString &id);
    // Every tab bound to the path keeps its name and text, untitled and modified.
    void detachTabsFromFile(const QString &path);
    void refreshSavedQueriesList();
    // The "Go to Query:" launcher; true when a query was opened.
    bool goToQuery();
    QListWidget *savedQueriesListWidget() const { return savedQueriesList; }
    QTreeWidget *schemaTreeWidget() const { return schemaTree; }
    QStringList savedQueryNames() const;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showGoToLauncher() override;

public Q_SLOTS:
    bool commandRun() override;
    bool commandSwitchToTabOnTheRight() override { return switchTab(1); }
    bool commandSwitchToTabOnTheLeft() override { return switchTab(-1); }
    bool commandCloseTab() override { return closeTab(tabs.current(), false); }
    virtual bool commandNewQuery();
    virtual bool commandGoToQuery();

Q_SIGNALS:
    void exportRequested();
    void openFileRequested(TableView *view);
    void closeFileRequested(TableView *view);
    void savedItemsChangedSignal();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    void registerCommands() override;
    ExternalEditorTarget externalEditorTarget() const override;
    QStringList watchedFilePaths() const override;
    bool hasUnsavedChangesFor(const QString &path) const override;
    void reloadFile(const QString &path) override;
    void fileRemoved(const QString &path) override;
    QWidget *createSidebarWidget() override;
    QWidget *createTabBarWidget() override;
    QWidget *createNameRowWidget() override;
    QWidget *createActionButtonsWidget() override;
    QString commandLauncherPrompt() const override;
    std::vector<OptionData> goToLauncherOptions() const override;
    bool handleGoToLauncherResponse(const QString &response) override;

private:
    void buildUi();
    void retranslateUi();
    void applyIcons();
    void refreshTableParts();
    void setupAutocompletion();
    void onSchemaItemDoubleClicked(QTreeWidgetItem *item);
    void onSchemaContextMenu(const QPoint &position);

    // Tabs
    void addTab(QueryTab tab, bool makeCurrent);
    void loadTab(int index);
    void storeCurrentTab();
    QueryTab currentTabSnapshot() const;
    // Brings the current tab's text up to the editor's after keys were typed.
    void catchUpCurrentText() const;
    // The tab's mark: exact, or for the current tab behind its keys the text state's guess.
    bool tabLooksModified(int index) const;
    bool ensureCurrentTab();
    void clearEditor();
    void updateTabTitle(int index);
    void updateTabCloseButton(int index);
    void onCurrentTabChanged(int index);
    void onTabMoved(int from, int to);
    void onTabContextMenu(const QPoint &position);
    void onEditorContentsChanged();
    void onNameChanged();
    void detachTab(int index);
    // Save, discard or cancel for one modified tab; true when it may go.
    bool askToSaveTab(int index);
    bool confirmOverwrite(const QString &name);
    void onSavedQueryContextMenu(const QPoint &position);
    bool isValidTab(int index) const { return tabs.isValid(index); }

    std::vector<SqlQueryTable> tables;
    QLabel *schemaLabel = nullptr;
    QLabel *savedQueriesLabel = nullptr;
    QTreeWidget *schemaTree = nullptr;
    QListWidget *savedQueriesList = nullptr;
    QLabel *nameLabel = nullptr;
    QLineEdit *nameEdit = nullptr;
    QTabBar *tabBar = nullptr;
    // Not named after the base's tabBarWidget(), which it would hide.
    TextEditorTabBarWidget *tabStrip = nullptr;
    QHBoxLayout *nameRowLayout = nullptr;
    QHBoxLayout *actionRowLayout = nullptr;
    QToolButton *runButton = nullptr;
    QToolButton *saveButton = nullptr;
    // Mutable: the current record catches up with the editor's text when read.
    mutable SqlEditorTabList<QueryTab> tabs;
    mutable SqlEditorTextState textState;
    QString currentFilePath;
    int untitledCounter = 0;
    int pressedTabIndex = -1;
    bool loadingTab = false;
};
