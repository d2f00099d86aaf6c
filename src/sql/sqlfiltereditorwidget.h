#pragma once

#include "texteditor/abstracttexteditorwidget.h"

#include <QPointer>
#include <QString>
#include <QStringList>

#include <vector>

class CodeEditor;
class QLabel;
class QListWidget;
class QPoint;
class TableModel;

// The editor of SQL filters for a table: one tab per filter being written, each with an id of
// its own so that whoever opened a tab can tell later which one asks to be applied. The text of
// the current tab lives in the code editor; the others keep theirs here.
class SqlFilterEditorWidget : public AbstractTextEditorWidget
{
    Q_OBJECT

public:
    SqlFilterEditorWidget(const Settings &settings, const CommandTable *commandTable, QObject *host,
                          QWidget *parent = nullptr);

    // The key reported while no tab is open; tab ids start above it.
    static constexpr int defaultKey = 0;

    // Refills the columns list and the completion words for the table; null for none.
    void setActiveModel(TableModel *model);
    TableModel *activeModel() const;
    // The condition of a text: what follows "WHERE" when the text begins with a SELECT ... WHERE
    // prefix, else the whole text; trimmed.
    static QString conditionOf(const QString &text);
    void setFilterText(const QString &text);
    QString whereText() const;
    void setCurrentFilterName(const QString &name);
    QString currentFilterName() const;
    // The id of the current tab, or defaultKey without one.
    int currentSavedFilterIndex() const;
    int tabCount() const { return int(tabs.size()); }
    // Makes the tab of that id current; false when there is none.
    bool setCurrentTab(int id);
    // Rebuilds the side list from the saved SQL filters on disk, in the store's order.
    void refreshSavedFilterList();
    // The names the side list shows.
    QStringList savedFilterNames() const;
    QListWidget *savedFilterListWidget() const { return savedFilterList; }
    QListWidget *columnListWidget() const { return columnList; }
    QLabel *prefixLabelWidget() const { return prefixLabel; }
    bool eventFilter(QObject *watched, QEvent *event) override;

    // A second opening of the same file selects its tab instead of opening another.
    void openSavedFilter(const QString &id, const QString &name, const QString &condition);
    void saveCurrentFilter();
    void renameSavedFilter(const QString &id, const QString &newName);
    // Deletes without asking; an open tab of the file stays, untitled and dirty.
    bool deleteSavedFilter(const QString &id);
    void detachTabsFromSavedPath(const QString &path);
    // The file the current tab is bound to; empty for an untitled tab.
    QString currentSavedPath() const;
    bool isCurrentTabDirty() const;
    // The name shown on the current tab.
    QString currentTabTitle() const;
    void showGoToLauncher() override;

public Q_SLOTS:
    // A new untitled tab with an empty condition becomes current.
    bool commandNewFilter();
    // The "Go to Filter:" launcher; true when a filter was opened.
    bool commandGoToFilter();
    bool commandRun() override;

Q_SIGNALS:
    void applyRequested();
    void savedItemsChangedSignal();

protected:
    void registerCommands() override;
    QWidget *createSidebarWidget() override;
    QWidget *createPrefixLabel() override;

private:
    struct Tab
    {
        int id = defaultKey;
        QString name;
        QString text;
        // The ".sql" file the tab is bound to, and its name and condition as last saved.
        QString savedPath;
        QString savedName;
        QString savedText;
    };
    // Keeps the code editor's text in the current tab before another one takes its place.
    void storeCurrentText();
    int tabIndexOfSavedPath(const QString &path) const;
    void detachTab(Tab &tab);
    void onSavedFilterContextMenu(const QPoint &position);
    // Asks before a save or rename replaces another saved filter.
    bool confirmOverwrite(const QString &name);
    QListWidget *createColumnList(QWidget *parent);
    void fillColumnList(QListWidget *list) const;
    void setupAutocompletion();
    void applyPrefixIndent();

    std::vector<Tab> tabs;
    int current = -1;
    int nextId = defaultKey + 1;
    QPointer<TableModel> model;
    QListWidget *savedFilterList = nullptr;
    QListWidget *columnList = nullptr;
    QLabel *prefixLabel = nullptr;
};

// Inserts the text at every cursor of the editor in one undo step, replacing selections, and
// leaves each cursor just after its insertion.
void insertTextAtAllCursors(CodeEditor *editor, const QString &text);
// The prefix label's left indent: its text then starts where the editor's text does, right of
// the line-number gutter.
int prefixIndent(const CodeEditor *editor);
