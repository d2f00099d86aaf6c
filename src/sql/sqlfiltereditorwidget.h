#pragma once

#include "sql/sqleditorparts.h"
#include "sql/sqleditortablist.h"
#include "sql/sqleditortextstate.h"
#include "texteditor/abstracttexteditorwidget.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class CodeEditor;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPoint;
class QTabBar;
class QToolButton;
class TableModel;
class TextEditorTabBarWidget;

// One open filter of the SQL filter editor.
struct SqlFilterTab
{
    // Tells the window which filter asks to be applied; 0 draws the next number when added.
    qint64 filterNumber = 0;
    QString key;
    // The saved filter's id (its file's path); empty while the tab is untitled.
    QString savedPath;
    QString name;
    QString whereText;
    QString savedName;
    QString savedWhereText;
    bool untitled = true;

    bool isDirty() const;
    QString title() const;
};

// The editor of SQL WHERE conditions for the active table: any number of filters in tabs, each
// untitled or bound to one saved SQL filter. It only shows and keeps conditions; applying one
// is the window's work, asked for with applyRequested.
class SqlFilterEditorWidget : public AbstractTextEditorWidget
{
    Q_OBJECT

public:
    SqlFilterEditorWidget(const Settings &settings, const CommandTable *commandTable, QObject *host,
                          QWidget *parent = nullptr, TableModel *model = nullptr,
                          bool embedded = true);

    void setActiveModel(TableModel *model);
    // The window's active table, handed on at each change of it: a hidden editor takes its
    // column names for the list and the completer only once it is shown.
    void followActiveModel(TableModel *model);
    TableModel *activeModel() const;
    void setFilterText(const QString &text);
    // The condition in the editor, with a pasted SELECT ... WHERE prefix and semicolons taken off.
    QString whereText() const;
    QString currentWhereText() const { return whereText(); }
    // Binds the current tab to the saved filter of that id; an empty id unbinds it.
    void setCurrentFilterName(const QString &id);
    QString currentFilterName() const { return currentSavedPath; }
    // The current tab's filter number, or the one in use while no tab is open.
    qint64 currentSavedFilterIndex() const;
    int tabCount() const { return tabs.size(); }
    const std::vector<SqlFilterTab> &filterTabs() const
    {
        catchUpCurrentText();
        return tabs.records();
    }
    int currentTabIndex() const { return tabs.current(); }
    QTabBar *filterTabBar() const { return tabBar; }
    QLineEdit *nameField() const { return nameEdit; }
    QLabel *prefixTextLabel() const { return prefixLabel; }
    QToolButton *applyFilterButton() const { return applyButton; }
    QToolButton *saveFilterButton() const { return saveButton; }
    QListWidget *savedFilterListWidget() const { return savedFilterList; }
    QListWidget *columnListWidget() const { return columnList; }
    // Makes the tab with that filter number current; false when there is none.
    bool setCurrentTab(qint64 filterNumber);
    bool isCurrentTabDirty() const;
    // The title of the current tab; empty without one.
    QString currentTabTitle() const;

    bool closeTab(int index, bool force);
    bool newFilterTab();
    // Rebuilds the side list from the saved SQL filters on disk, in the store's order.
    void refreshSavedFilterList();
    // The names the side list shows.
    QStringList savedFilterNames() const;
    // Saves the current tab as a SQL filter; an empty condition is not saved.
    void saveCurrentFilter();
    // A second opening of the same file selects its tab instead of opening another.
    void openSavedFilter(const QString &id, const QString &name, const QString &condition);
    void renameSavedFilter(const QString &id, const QString &newName);
    // Deletes without asking; an open tab of the file stays, untitled and dirty.
    bool deleteSavedFilter(const QString &id);
    // Turns every tab bound to path into an untitled tab that keeps its text, dirty.
    void detachTabsFromSavedPath(const QString &path);

    Q_INVOKABLE void propagateSettings(Settings settings);
    void setDockedPanelEdgeFlush(bool flush) override;

    bool eventFilter(QObject *watched, QEvent *event) override;
    void showGoToLauncher() override;

public Q_SLOTS:
    bool commandRun() override;
    bool commandSwitchToTabOnTheRight() override { return switchTab(1); }
    bool commandSwitchToTabOnTheLeft() override { return switchTab(-1); }
    bool commandCloseTab() override { return closeTab(tabs.current(), false); }
    virtual bool commandNewFilter();
    // The "Go to Filter:" launcher; true when a filter was opened.
    virtual bool commandGoToFilter();

Q_SIGNALS:
    void applyRequested();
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
    QWidget *createPrefixLabel() override;
    QString commandLauncherPrompt() const override;

private:
    SqlFilterTab captureCurrentTab() const;
    // Brings the current tab's condition up to the editor's text after keys were typed.
    void catchUpCurrentText() const;
    // The tab's mark: exact, or for the current tab behind its keys the text state's guess.
    bool tabLooksDirty(int index) const;
    void syncCurrentTab();
    void refreshTab(int index);
    void updateTabCloseButton(int index);
    void switchToTab(int index);
    void addTab(SqlFilterTab tab, bool makeCurrent);
    void ensureCurrentTab();
    void resetToBlank();
    bool switchTab(int delta);
    void detachTab(int index);
    void onCurrentTabChanged(int index);
    void onTabMoved(int from, int to);
    void onTabContextMenu(const QPoint &position);
    void onEditorContentsChanged();
    void onNameChanged();
    QListWidget *createColumnList(QWidget *parent);
    void fillColumnList();
    void setupAutocompletion();
    // Refills the column list and the completion once, after the table's loads and edits of
    // this turn of the event loop, which can rename its columns.
    void scheduleColumnRefill();
    void applyPrefixIndent();
    void onSavedFilterContextMenu(const QPoint &position);
    // Asks before a save or rename replaces another saved filter.
    bool confirmOverwrite(const QString &name);
    void applyTexts();
    void applyIcons();
    bool isValidTab(int index) const { return tabs.isValid(index); }
    // Sets the name field or the editor text without it counting as an edit.
    void loadIntoFields(const QString *name, const QString *condition);
    // The model and the connections that refill the names when it changes.
    void bindModel(TableModel *newModel);

    QPointer<TableModel> model;
    std::vector<QMetaObject::Connection> modelConnections;
    bool columnRefillPending = false;
    bool columnRefillWhenShown = false;
    QLabel *columnsLabel = nullptr;
    QLabel *savedFiltersLabel = nullptr;
    QLabel *nameLabel = nullptr;
    QListWidget *columnList = nullptr;
    QListWidget *savedFilterList = nullptr;
    QLineEdit *nameEdit = nullptr;
    QLabel *prefixLabel = nullptr;
    QTabBar *tabBar = nullptr;
    // Not named after the base's tabBarWidget(), which it would hide.
    TextEditorTabBarWidget *tabStrip = nullptr;
    QHBoxLayout *nameRowLayout = nullptr;
    QHBoxLayout *actionRowLayout = nullptr;
    QToolButton *applyButton = nullptr;
    QToolButton *saveButton = nullptr;
    // Mutable: the current record catches up with the editor's text when read.
    mutable SqlEditorTabList<SqlFilterTab> tabs;
    mutable SqlEditorTextState textState;
    QString currentSavedPath;
    qint64 untitledCounter = 0;
    qint64 filterNumberCounter = 0;
    qint64 defaultFilterNumber = 0;
    int middlePressedTab = -1;
    bool loadingTab = false;
};

// The prefix label's left indent: its text then starts where the editor's text does, right of
// the line-number gutter.
int prefixIndent(const CodeEditor *editor);
