/*
 * Builds the side bar with the column names and the saved filters, and carries out what the user
 * does with a saved filter: open, rename, delete or pick from a launcher. A tab is tied to its
 * filter by the saved path, from which its key is made, so a change in the store is followed by a
 * pass over the tabs and then a refill of the list. Typed text is first synced into the current
 * record, because the steps after it work on records and may reload the fields.
 */
#include "sql/sqlfiltereditorwidget.h"

#include "sql/filters/saveditemstore.h"
#include "sql/filters/sqlfilterparser.h"
#include "sql/saveditemlist.h"
#include "texteditor/codeeditor.h"
#include "ui/msgbox.h"

#include <QLabel>
#include <QListWidget>
#include <QTimer>

QWidget *SqlFilterEditorWidget::createSidebarWidget()
{
    columnsLabel = new QLabel(tr("Columns"), this);
    columnsLabel->setObjectName(QStringLiteral("sql_filter_column_label"));
    QFont bold = columnsLabel->font();
    bold.setWeight(QFont::Bold);
    columnsLabel->setFont(bold);
    columnList = createColumnList(this);
    fillColumnList();

    savedFiltersLabel = new QLabel(tr("Saved Filters"), this);
    savedFiltersLabel->setObjectName(QStringLiteral("sql_filter_saved_filters_label"));
    savedFiltersLabel->setFont(bold);
    savedFilterList = makeSavedItemList(
        this, QStringLiteral("sql_filter_saved_filters_list"),
        [this](const QString &id, const QString &newName) { renameSavedFilter(id, newName); },
        [this](const QString &id, const QString &name, const QString &code) {
            openSavedFilter(id, name, code);
        });
    connect(savedFilterList, &QListWidget::customContextMenuRequested, this,
            &SqlFilterEditorWidget::onSavedFilterContextMenu);
    refreshSavedFilterList();

    return makeEditorSidebar(this, QStringLiteral("sql_filter_columns_sidebar"), columnsLabel,
                             columnList, savedFiltersLabel, savedFilterList);
}

void SqlFilterEditorWidget::refreshSavedFilterList()
{
    fillSavedItemList(savedFilterList, SavedItemType::SqlFilter);
}

QStringList SqlFilterEditorWidget::savedFilterNames() const
{
    return savedItemNames(savedFilterList);
}

// Finds the tab by its filter number, not its place, since tabs can be dragged. False when no tab
// has the number.
bool SqlFilterEditorWidget::setCurrentTab(qint64 filterNumber)
{
    for (int i = 0; i < int(tabs.size()); ++i) {
        if (tabs[std::size_t(i)].filterNumber != filterNumber)
            continue;
        if (i != tabs.current()) {
            // switchToTab() overwrites the fields, so what they hold has to reach the old record
            // first. showOnBar() keeps the bar's signal from the editor, hence the explicit switch
            // after it.
            syncCurrentTab();
            tabs.showOnBar(i);
            switchToTab(i);
        }
        return true;
    }
    return false;
}

bool SqlFilterEditorWidget::isCurrentTabDirty() const
{
    // Asks a fresh capture and not the stored record, which may lag behind the document after a
    // key in a large text.
    return isValidTab(tabs.current()) && captureCurrentTab().isDirty();
}

QString SqlFilterEditorWidget::currentTabTitle() const
{
    return isValidTab(tabs.current()) ? captureCurrentTab().title() : QString();
}

void SqlFilterEditorWidget::openSavedFilter(const QString &id, const QString &name,
                                            const QString &condition)
{
    if (id.isEmpty())
        return;
    // A filter that is already open is brought forward, so its unsaved edits stay and no second
    // tab is bound to the same file.
    const QString key = savedTabKey(id);
    for (const SqlFilterTab &tab : tabs) {
        if (tab.key == key) {
            setCurrentTab(tab.filterNumber);
            focusEditor();
            return;
        }
    }
    newFilterTab();
    // Without tabs the new filter is the blank editor; the saved one needs a tab of its own.
    ensureCurrentTab();
    SqlFilterTab &tab = tabs[std::size_t(tabs.current())];
    const QString where = extractSqlFilterWhere(condition);
    tab.savedPath = id;
    tab.key = key;
    tab.name = tab.savedName = name.trimmed();
    // Current and saved values start out equal, which makes the tab clean. They must be set before
    // loadIntoFields(), which compares the two to tell textState whether the loaded text differs
    // from the saved one.
    tab.whereText = tab.savedWhereText = where;
    tab.untitled = false;
    currentSavedPath = id;
    const QString shownName = tab.name;
    loadIntoFields(&shownName, &where);
    refreshTab(tabs.current());
    clearStatusMessage();
    focusEditor();
}

bool SqlFilterEditorWidget::confirmOverwrite(const QString &name)
{
    return MsgBox::showMessage(this, tr("Overwrite Saved Filter"),
                               tr("A filter named \"%1\" already exists. Overwrite it?")
                                   .arg(SavedItemStore::sanitizeName(name).toHtmlEscaped()),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

// Renames the stored item, then rebinds the tabs that showed it. An unsaved condition stays as it
// is and stays unsaved; just the name and its saved copy are replaced.
void SqlFilterEditorWidget::renameSavedFilter(const QString &id, const QString &newName)
{
    syncCurrentTab();
    QString error;
    QString newId;
    const SavedItemWrite renamed = renameSavedItemAsking(
        id, newName, newId, error, [&] { return confirmOverwrite(newName); });
    if (renamed == SavedItemWrite::Refused)
        return;
    if (renamed == SavedItemWrite::Failed) {
        setStatusMessage(error.isEmpty() ? tr("The filter could not be renamed.") : error);
        return;
    }
    // A tab bound to the file the rename replaced no longer has a file of its own.
    if (newId != id)
        detachTabsFromSavedPath(newId);
    const QString storedName = SavedItemStore::itemNameFromId(newId);
    for (int i = 0; i < int(tabs.size()); ++i) {
        SqlFilterTab &tab = tabs[std::size_t(i)];
        if (tab.savedPath != id)
            continue;
        tab.savedPath = newId;
        tab.key = savedTabKey(newId);
        tab.name = tab.savedName = storedName;
        if (i == tabs.current()) {
            currentSavedPath = newId;
            // The null condition leaves the document alone, so its text, cursor and undo steps
            // survive the rename.
            loadIntoFields(&storedName, nullptr);
        }
        refreshTab(i);
    }
    refreshSavedFilterList();
    clearStatusMessage();
    Q_EMIT savedItemsChangedSignal();
}

// Tabs of the deleted filter are not closed. They become untitled and keep their text, which then
// counts as unsaved.
bool SqlFilterEditorWidget::deleteSavedFilter(const QString &id)
{
    if (!SavedItemStore::deleteItem(id))
        return false;
    detachTabsFromSavedPath(id);
    refreshSavedFilterList();
    Q_EMIT savedItemsChangedSignal();
    return true;
}

void SqlFilterEditorWidget::onSavedFilterContextMenu(const QPoint &position)
{
    execSavedItemMenu(savedFilterList, position, tr("Rename"), tr("Delete"),
                      [this](const QString &id) { deleteSavedFilter(id); });
}

void SqlFilterEditorWidget::showGoToLauncher()
{
    commandGoToFilter();
}

// False when no filter was chosen; the open tabs are then left as they were.
bool SqlFilterEditorWidget::commandGoToFilter()
{
    SavedItem chosen;
    if (!chooseSavedItem(this, SavedItemType::SqlFilter, tr("Go to Filter:"),
                         tr("No saved filters"), chosen))
        return false;
    openSavedFilter(chosen.id, chosen.name, chosen.code);
    return true;
}
