/*
 * Ties editor tabs to saved-query files: the sidebar list and the launcher open a file in a tab,
 * saving writes a tab to a file, and renames, deletions and changes on disk are carried over to
 * the tabs. A tab is bound through its filePath, with id as the key for finding it again and
 * savedName and savedText as the last known stored state. The current tab's record can lag behind
 * the editor, so saving, renaming, reloading and file removal call storeCurrentTab before they
 * touch the records. Whatever changes the stored items ends by refilling the list and emitting
 * savedItemsChangedSignal.
 */
#include "sql/sqlqueryeditorwidget.h"

#include "core/regularfileread.h"
#include "sql/filters/saveditemstore.h"
#include "sql/saveditemlist.h"
#include "sql/sqleditorparts.h"
#include "sql/sqlqueryschematree.h"
#include "texteditor/codeeditor.h"
#include "ui/msgbox.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTreeWidget>

namespace {

// A saved query is one statement; a file far past this is not one.
constexpr qint64 maxQueryFileBytes = 16LL * 1024 * 1024;

} // namespace

QWidget *SqlQueryEditorWidget::createSidebarWidget()
{
    schemaLabel = new QLabel(tr("Tables and columns"), this);
    schemaLabel->setObjectName(QStringLiteral("sql_query_schema_label"));
    QFont bold = schemaLabel->font();
    bold.setWeight(QFont::Bold);
    schemaLabel->setFont(bold);
    schemaTree = SqlQuerySchemaTree::createSchemaTree(this, editorSettings(), tables);

    savedQueriesLabel = new QLabel(tr("Saved Queries"), this);
    savedQueriesLabel->setObjectName(QStringLiteral("sql_query_saved_queries_label"));
    savedQueriesLabel->setFont(bold);
    savedQueriesList = makeSavedItemList(
        this, QStringLiteral("sql_query_saved_queries_list"),
        [this](const QString &id, const QString &newName) { renameSavedQuery(id, newName); },
        [this](const QString &id, const QString &name, const QString &text) {
            openSavedQuery(id, name, text);
        });
    connect(savedQueriesList, &QListWidget::customContextMenuRequested, this,
            &SqlQueryEditorWidget::onSavedQueryContextMenu);
    // Fills savedQueriesList, so it can run only once the list has been created above.
    refreshSavedQueriesList();
    return makeEditorSidebar(this, QStringLiteral("sql_query_schema_sidebar"), schemaLabel,
                             schemaTree, savedQueriesLabel, savedQueriesList);
}

void SqlQueryEditorWidget::refreshSavedQueriesList()
{
    fillSavedItemList(savedQueriesList, SavedItemType::SqlQuery);
}

QStringList SqlQueryEditorWidget::savedQueryNames() const
{
    return savedItemNames(savedQueriesList);
}

void SqlQueryEditorWidget::openSavedQuery(const QString &id, const QString &name,
                                          const QString &text)
{
    if (id.isEmpty())
        return;
    const QString tabId = savedTabKey(id);
    // Two tabs on one file would compete for it, so a tab that already has this key is made
    // current, and the name and text passed in are ignored.
    for (int i = 0; i < int(tabs.size()); ++i) {
        if (tabs[size_t(i)].id != tabId)
            continue;
        if (tabBar)
            tabBar->setCurrentIndex(i);
        else
            loadTab(i);
        focusEditor();
        return;
    }
    // The outgoing tab's typed text has to reach its record before addTab makes another tab
    // current.
    storeCurrentTab();
    QueryTab tab;
    tab.id = tabId;
    tab.filePath = id;
    // Current and saved values start out equal, so a freshly opened query carries no edits;
    // trimming both alike keeps stray outer whitespace from making them differ.
    tab.name = tab.savedName = name.trimmed();
    tab.text = tab.savedText = text.trimmed();
    addTab(std::move(tab), true);
    clearStatusMessage();
    focusEditor();
}

bool SqlQueryEditorWidget::confirmOverwrite(const QString &name)
{
    // The name is shown in the store's sanitized form and HTML-escaped, so characters such as &
    // appear as text and not as markup. No is the default button.
    return MsgBox::showMessage(this, tr("Overwrite Saved Query"),
                               tr("A query named \"%1\" already exists. Overwrite it?")
                                   .arg(SavedItemStore::sanitizeName(name).toHtmlEscaped()),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void SqlQueryEditorWidget::saveCurrentQuery()
{
    storeCurrentTab();
    if (!isValidTab(tabs.current()))
        return;
    SavedItem item;
    // Empty for a tab that has no file yet. After a successful save it names the file that was
    // written, and the tab is bound to that one below.
    item.id = tabs[size_t(tabs.current())].filePath;
    item.type = SavedItemType::SqlQuery;
    item.name = tabs[size_t(tabs.current())].name;
    item.code = tabs[size_t(tabs.current())].text;
    if (item.code.isEmpty())
        return;
    QString error;
    const SavedItemWrite saved
        = saveSavedItemAsking(item, error, [&] { return confirmOverwrite(item.name); });
    // A refusal leaves the tab as it was and shows nothing; a failure is reported in the status
    // line.
    if (saved == SavedItemWrite::Refused)
        return;
    if (saved == SavedItemWrite::Failed) {
        setStatusMessage(error.isEmpty() ? tr("The query could not be saved.") : error);
        return;
    }
    // The file now holds this tab's query, so another tab bound to it no longer matches it.
    for (int i = 0; i < int(tabs.size()); ++i) {
        // If tab 0 is bound to file A and the current tab 1 is saved over A, tab 0 loses the file
        // here and tab 1 takes it below.
        if (i != tabs.current() && tabs[size_t(i)].filePath == item.id)
            detachTab(i);
    }
    // The stored name can differ from the typed one, so the field follows it. setText emits its
    // change signal at once, hence loadingTab around it, to mark a change that nobody typed.
    if (nameEdit->text().trimmed() != item.name) {
        loadingTab = true;
        nameEdit->setText(item.name);
        loadingTab = false;
    }
    currentFilePath = item.id;
    QueryTab &tab = tabs[size_t(tabs.current())];
    tab.filePath = item.id;
    tab.id = savedTabKey(item.id);
    tab.name = tab.savedName = item.name;
    tab.text = tab.savedText = item.code;
    textState.loaded(codeEditor()->document(), false);
    refreshSavedQueriesList();
    updateTabTitle(tabs.current());
    updateWatchedFileHash(item.id);
    setStatusMessage(tr("Query saved."));
    Q_EMIT savedItemsChangedSignal();
}

// Changes only the binding and the name of an open tab. Its text and savedText stay apart as they
// were, so unsaved edits survive the rename.
void SqlQueryEditorWidget::renameSavedQuery(const QString &id, const QString &newName)
{
    storeCurrentTab();
    QString error;
    // Receives the path after the rename. When it equals id, no other file was replaced, and
    // detaching by it would unbind the very tab being renamed.
    QString newId;
    const SavedItemWrite renamed = renameSavedItemAsking(
        id, newName, newId, error, [&] { return confirmOverwrite(newName); });
    if (renamed == SavedItemWrite::Refused)
        return;
    if (renamed == SavedItemWrite::Failed) {
        setStatusMessage(error.isEmpty() ? tr("The query could not be renamed.") : error);
        return;
    }
    // A tab bound to the file the rename replaced no longer has a file of its own.
    if (newId != id)
        detachTabsFromFile(newId);
    // Read back from the new path, since what was stored can differ from newName.
    const QString storedName = SavedItemStore::itemNameFromId(newId);
    for (int i = 0; i < int(tabs.size()); ++i) {
        QueryTab &tab = tabs[size_t(i)];
        if (tab.filePath != id)
            continue;
        tab.filePath = newId;
        tab.id = savedTabKey(newId);
        tab.name = tab.savedName = storedName;
        if (i == tabs.current()) {
            currentFilePath = newId;
            loadingTab = true;
            nameEdit->setText(storedName);
            loadingTab = false;
        }
        updateTabTitle(i);
    }
    refreshSavedQueriesList();
    clearStatusMessage();
    Q_EMIT savedItemsChangedSignal();
}

bool SqlQueryEditorWidget::deleteSavedQuery(const QString &id)
{
    // The file goes first: if that fails, list and tabs are left alone.
    if (!SavedItemStore::deleteItem(id))
        return false;
    detachTabsFromFile(id);
    refreshSavedQueriesList();
    Q_EMIT savedItemsChangedSignal();
    return true;
}

void SqlQueryEditorWidget::onSavedQueryContextMenu(const QPoint &position)
{
    execSavedItemMenu(savedQueriesList, position, tr("Rename"), tr("Delete"),
                      [this](const QString &id) { deleteSavedQuery(id); });
}

// Name and text stay while the saved pair is emptied, which is what leaves the tab modified. The
// new key also keeps openSavedQuery from taking this tab for the old file's.
void SqlQueryEditorWidget::detachTab(int index)
{
    if (!isValidTab(index))
        return;
    QueryTab &tab = tabs[size_t(index)];
    tab.filePath.clear();
    tab.id = untitledTabKey(++untitledCounter);
    tab.savedName.clear();
    tab.savedText.clear();
    if (index == tabs.current())
        currentFilePath.clear();
    updateTabTitle(index);
}

void SqlQueryEditorWidget::detachTabsFromFile(const QString &path)
{
    // Untitled tabs have an empty filePath, so an empty path would match all of them.
    if (path.isEmpty())
        return;
    for (int i = 0; i < int(tabs.size()); ++i) {
        if (tabs[size_t(i)].filePath == path)
            detachTab(i);
    }
}

bool SqlQueryEditorWidget::goToQuery()
{
    SavedItem chosen;
    if (!chooseSavedItem(this, SavedItemType::SqlQuery, tr("Go to Query:"), tr("No saved queries"),
                         chosen))
        return false;
    openSavedQuery(chosen.id, chosen.name, chosen.code);
    return true;
}

// Files changed on disk

bool SqlQueryEditorWidget::hasUnsavedChangesFor(const QString &path) const
{
    for (int i = 0; i < int(tabs.size()); ++i) {
        // The snapshot includes typed text that has not reached the record yet. The first tab
        // bound to the path decides the answer.
        const QueryTab tab = i == tabs.current() ? currentTabSnapshot() : tabs[size_t(i)];
        if (tab.filePath == path)
            return tab.isModified();
    }
    return false;
}

void SqlQueryEditorWidget::reloadFile(const QString &path)
{
    // Read before any tab is touched, so an unreadable or oversized file costs no text.
    QByteArray content;
    if (readRegularFile(path, maxQueryFileBytes, content) != RegularFileRead::Read) {
        setStatusMessage(tr("The file could not be reloaded."));
        return;
    }
    const QString text = QString::fromUtf8(content).trimmed();
    // Has to precede the loop: storing afterwards would put the editor's old text over the
    // reloaded one.
    storeCurrentTab();
    const QString name = SavedItemStore::itemNameFromId(path);
    for (int i = 0; i < int(tabs.size()); ++i) {
        QueryTab &tab = tabs[size_t(i)];
        if (tab.filePath != path)
            continue;
        tab.name = tab.savedName = name;
        tab.text = tab.savedText = text;
        if (i == tabs.current())
            loadTab(i);
        else
            updateTabTitle(i);
    }
    refreshSavedQueriesList();
    Q_EMIT savedItemsChangedSignal();
}

void SqlQueryEditorWidget::fileRemoved(const QString &path)
{
    storeCurrentTab();
    // Unsaved edits outlive their file: such a tab stays open, untitled, to be saved anew.
    for (int i = int(tabs.size()) - 1; i >= 0; --i) {
        // Going downwards matters because closing a tab shifts those after it: closing index 1 of
        // three moves tab 2 to index 1, and tab 2 has been looked at already.
        if (isValidTab(i) && tabs[size_t(i)].filePath == path && !tabs[size_t(i)].isModified())
            closeTab(i, true);
    }
    detachTabsFromFile(path);
    refreshSavedQueriesList();
    Q_EMIT savedItemsChangedSignal();
}
