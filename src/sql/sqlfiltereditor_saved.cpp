#include "sql/sqlfiltereditorwidget.h"

#include "sql/filters/saveditemorder.h"
#include "sql/filters/saveditemstore.h"
#include "sql/filters/sqlfilterparser.h"
#include "sql/saveditemnamedelegate.h"
#include "texteditor/codeeditor.h"
#include "ui/msgbox.h"

#include <QEventLoop>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int listAbbreviation = 60;
constexpr int launcherAbbreviation = 90;
constexpr int launcherMaximumWidth = 760;
constexpr int launcherMinimumWidth = 420;
constexpr int launcherHeight = 430;

} // namespace

QWidget *SqlFilterEditorWidget::createSidebarWidget()
{
    auto *sideBar = new QWidget(this);
    auto *layout = new QVBoxLayout(sideBar);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(new QLabel(tr("Columns"), sideBar));
    columnList = createColumnList(sideBar);
    layout->addWidget(columnList, 1);
    layout->addWidget(new QLabel(tr("Saved Filters"), sideBar));

    savedFilterList = new QListWidget(sideBar);
    savedFilterList->setObjectName(QStringLiteral("sql_filter_saved_filters_list"));
    savedFilterList->setSelectionMode(QAbstractItemView::SingleSelection);
    savedFilterList->setUniformItemSizes(true);
    savedFilterList->setFrameShape(QFrame::NoFrame);
    savedFilterList->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // Only the edit key renames: a click opens the filter.
    savedFilterList->setEditTriggers(QAbstractItemView::EditKeyPressed);
    savedFilterList->setItemDelegate(new SavedItemNameDelegate(
        savedFilterList,
        [this](const QString &id, const QString &newName) { renameSavedFilter(id, newName); }));
    savedFilterList->setContextMenuPolicy(Qt::CustomContextMenu);
    const auto open = [this](QListWidgetItem *item) {
        openSavedFilter(item->data(Qt::UserRole).toString(),
                        item->data(Qt::UserRole + 1).toString(),
                        item->data(Qt::UserRole + 2).toString());
    };
    connect(savedFilterList, &QListWidget::itemClicked, this, open);
    connect(savedFilterList, &QListWidget::itemActivated, this, open);
    connect(savedFilterList, &QListWidget::customContextMenuRequested, this,
            &SqlFilterEditorWidget::onSavedFilterContextMenu);
    layout->addWidget(savedFilterList, 1);
    refreshSavedFilterList();
    return sideBar;
}

void SqlFilterEditorWidget::refreshSavedFilterList()
{
    if (!savedFilterList)
        return;
    savedFilterList->clear();
    for (const SavedItem &saved : SavedItemStore::itemsOfType(SavedItemType::SqlFilter)) {
        const QString code = SavedItemStore::abbreviate(saved.code, listAbbreviation);
        const QString name = saved.name.trimmed();
        auto *item = new QListWidgetItem(name.isEmpty() ? code : name, savedFilterList);
        item->setToolTip(code);
        item->setFlags(item->flags() | Qt::ItemIsEditable);
        item->setData(Qt::UserRole, saved.id);
        item->setData(Qt::UserRole + 1, saved.name);
        item->setData(Qt::UserRole + 2, saved.code);
    }
}

QStringList SqlFilterEditorWidget::savedFilterNames() const
{
    QStringList names;
    for (int row = 0; savedFilterList && row < savedFilterList->count(); ++row)
        names << savedFilterList->item(row)->text();
    return names;
}

int SqlFilterEditorWidget::tabIndexOfSavedPath(const QString &path) const
{
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (!path.isEmpty() && tabs[i].savedPath == path)
            return int(i);
    }
    return -1;
}

QString SqlFilterEditorWidget::currentSavedPath() const
{
    return current >= 0 ? tabs[std::size_t(current)].savedPath : QString();
}

bool SqlFilterEditorWidget::isCurrentTabDirty() const
{
    if (current < 0)
        return false;
    const Tab &tab = tabs[std::size_t(current)];
    const QString text = codeEditor() ? codeEditor()->toPlainText() : tab.text;
    return tab.savedPath.isEmpty() || tab.name != tab.savedName || text != tab.savedText;
}

QString SqlFilterEditorWidget::currentTabTitle() const
{
    if (current < 0)
        return QString();
    const QString name = tabs[std::size_t(current)].name.trimmed();
    return name.isEmpty() ? tr("Untitled") : name;
}

void SqlFilterEditorWidget::openSavedFilter(const QString &id, const QString &name,
                                            const QString &condition)
{
    if (id.isEmpty())
        return;
    const int open = tabIndexOfSavedPath(id);
    if (open >= 0) {
        setCurrentTab(tabs[std::size_t(open)].id);
        focusEditor();
        return;
    }
    commandNewFilter();
    Tab &tab = tabs[std::size_t(current)];
    const QString where = extractSqlFilterWhere(condition);
    tab.savedPath = id;
    tab.name = tab.savedName = name;
    tab.savedText = where;
    setFilterText(where);
    clearStatusMessage();
    focusEditor();
}

bool SqlFilterEditorWidget::confirmOverwrite(const QString &name)
{
    return MsgBox::showMessage(this, tr("Overwrite Saved Filter"),
                               tr("A filter named \"%1\" already exists. Overwrite it?")
                                   .arg(SavedItemStore::sanitizeName(name)),
                               QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
        == QMessageBox::Yes;
}

void SqlFilterEditorWidget::saveCurrentFilter()
{
    storeCurrentText();
    if (current < 0)
        return;
    SavedItem item;
    item.id = tabs[std::size_t(current)].savedPath;
    item.type = SavedItemType::SqlFilter;
    item.name = tabs[std::size_t(current)].name;
    item.code = tabs[std::size_t(current)].text;
    if (item.code.isEmpty())
        return;
    QString error;
    bool alreadyExists = false;
    bool saved = SavedItemStore::saveItem(item, &error, false, &alreadyExists);
    if (!saved && alreadyExists) {
        if (!confirmOverwrite(item.name))
            return;
        error.clear();
        saved = SavedItemStore::saveItem(item, &error, true);
    }
    if (!saved) {
        setStatusMessage(error.isEmpty() ? tr("The filter could not be saved.") : error);
        return;
    }
    // The file now holds this tab's filter, so another tab bound to it no longer matches it.
    for (std::size_t i = 0; i < tabs.size(); ++i) {
        if (int(i) != current && tabs[i].savedPath == item.id)
            detachTab(tabs[i]);
    }
    Tab &tab = tabs[std::size_t(current)];
    tab.savedPath = item.id;
    tab.name = tab.savedName = item.name;
    tab.text = tab.savedText = item.code;
    refreshSavedFilterList();
    updateWatchedFileHash(item.id);
    setStatusMessage(tr("Filter saved."));
    Q_EMIT savedItemsChangedSignal();
}

void SqlFilterEditorWidget::renameSavedFilter(const QString &id, const QString &newName)
{
    storeCurrentText();
    QString error;
    QString newId;
    bool alreadyExists = false;
    bool renamed
        = SavedItemStore::renameItem(id, newName.trimmed(), &error, &newId, false, &alreadyExists);
    if (!renamed && alreadyExists) {
        if (!confirmOverwrite(newName))
            return;
        error.clear();
        renamed = SavedItemStore::renameItem(id, newName.trimmed(), &error, &newId, true);
    }
    if (!renamed) {
        setStatusMessage(error.isEmpty() ? tr("The filter could not be renamed.") : error);
        return;
    }
    // A tab bound to the file the rename replaced no longer has a file of its own.
    if (newId != id) {
        for (Tab &tab : tabs) {
            if (tab.savedPath == newId)
                detachTab(tab);
        }
    }
    const QString storedName = SavedItemStore::itemNameFromId(newId);
    for (Tab &tab : tabs) {
        if (tab.savedPath != id)
            continue;
        tab.savedPath = newId;
        tab.name = tab.savedName = storedName;
    }
    refreshSavedFilterList();
    clearStatusMessage();
    Q_EMIT savedItemsChangedSignal();
}

bool SqlFilterEditorWidget::deleteSavedFilter(const QString &id)
{
    if (!SavedItemStore::deleteItem(id))
        return false;
    detachTabsFromSavedPath(id);
    refreshSavedFilterList();
    Q_EMIT savedItemsChangedSignal();
    return true;
}

void SqlFilterEditorWidget::detachTab(Tab &tab)
{
    tab.savedPath.clear();
    tab.savedName.clear();
    tab.savedText.clear();
}

void SqlFilterEditorWidget::detachTabsFromSavedPath(const QString &path)
{
    if (path.isEmpty())
        return;
    for (Tab &tab : tabs) {
        if (tab.savedPath == path)
            detachTab(tab);
    }
}

void SqlFilterEditorWidget::onSavedFilterContextMenu(const QPoint &position)
{
    QListWidgetItem *item = savedFilterList->itemAt(position);
    if (!item)
        return;
    const QString id = item->data(Qt::UserRole).toString();
    QMenu menu(this);
    QAction *rename = menu.addAction(tr("Rename"));
    QAction *remove = menu.addAction(tr("Delete"));
    QAction *chosen = menu.exec(savedFilterList->viewport()->mapToGlobal(position));
    if (chosen == rename)
        savedFilterList->editItem(item);
    else if (chosen == remove)
        deleteSavedFilter(id);
}

void SqlFilterEditorWidget::showGoToLauncher()
{
    commandGoToFilter();
}

bool SqlFilterEditorWidget::commandGoToFilter()
{
    QList<SavedItem> items = SavedItemStore::itemsOfType(SavedItemType::SqlFilter);
    if (items.isEmpty()) {
        showOverlayMessage(tr("No saved filters"));
        return false;
    }
    std::stable_sort(items.begin(), items.end(), savedItemLess);
    std::vector<OptionData> options;
    for (int i = 0; i < items.size(); ++i) {
        options.emplace_back(savedItemDisplayName(items[i]),
                             SavedItemStore::abbreviate(items[i].code, launcherAbbreviation),
                             QString::number(i));
    }
    QPointer<Launcher> launcher = new Launcher(editorSettings(), this);
    launcher->setPromptText(tr("Go to Filter:"));
    launcher->setOptions(std::move(options));

    QWidget *ref = codeEditor() ? static_cast<QWidget *>(codeEditor()) : this;
    const int width = std::max(ref->width(), 1);
    const int launcherWidth
        = std::max(std::min(width * 9 / 10, launcherMaximumWidth), launcherMinimumWidth);
    launcher->resize(launcherWidth, launcherHeight);
    launcher->reapplyHeight();
    const QPoint topLeft = ref == this ? QPoint(0, 0) : ref->mapTo(this, QPoint(0, 0));
    launcher->move(topLeft + QPoint(std::max((width - launcherWidth) / 2, 0), 0));
    launcher->raise();
    launcher->show();
    launcher->putFocusInPromptEditor();

    // Edits and tab changes go on while the launcher waits; the widget may be gone after it.
    QPointer<SqlFilterEditorWidget> alive(this);
    QString response;
    bool answered = false;
    QEventLoop loop;
    connect(launcher, &Launcher::launcherResponseSignal, &loop, [&](const QString &text) {
        response = text;
        answered = true;
        loop.quit();
    });
    connect(launcher, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (launcher)
        loop.exec();
    if (!alive || !answered)
        return false;
    bool ok = false;
    const int index = response.toInt(&ok);
    if (!ok || index < 0 || index >= items.size())
        return false;
    openSavedFilter(items[index].id, items[index].name, items[index].code);
    return true;
}
