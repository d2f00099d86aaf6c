#include "panes/sidebar/sidebar.h"

#include "core/pathcompare.h"
#include "panes/sidebar/sidebaropenfilesmodel.h"
#include "panes/sidebar/sidebarpaths.h"
#include "panes/sidebar/sidebartreeview.h"
#include "table/model/tablemodel.h"

#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QSignalBlocker>
#include <QStandardItem>

namespace {

QString openFileName(const TableView *table)
{
    const TableModel *model = table->tableModel();
    return model ? model->getFileName() : QStringLiteral("untitled");
}

QString openFilePath(const TableView *table)
{
    const TableModel *model = table->tableModel();
    return model ? model->filePath() : QString();
}

} // namespace

TableView *SideBar::tableOfEntry(const QStandardItem *entry) const
{
    return entry ? entryTables.value(entry).data() : nullptr;
}

TableView *SideBar::tableForPath(const QString &path) const
{
    return pathTables.value(normalizedPath(path)).data();
}

QStringList SideBar::watchedFiles() const
{
    return fileWatcher->files();
}

void SideBar::addTableView(TableView *table, const TableView *after)
{
    if (!table || tableEntries.contains(table))
        return;
    const QSignalBlocker blockSideBar(this);
    const QSignalBlocker blockView(openFilesView);
    const QString path = openFilePath(table);

    auto *entry = new QStandardItem(openFileName(table));
    entry->setEditable(false);
    entry->setFont(sideBarFont);
    entry->setData(path, SideBarOpenFilesModel::FilePathRole);
    const QStandardItem *previous = after ? tableEntries.value(after) : nullptr;
    const QModelIndex current = previous ? previous->index() : openFilesView->currentIndex();
    if (current.isValid())
        openFilesModel->insertRow(current.row() + 1, entry);
    else
        openFilesModel->appendRow(entry);

    entryTables.insert(entry, table);
    tableEntries.insert(table, entry);
    setTableViewPath(table, path);
    resizeTrees();
}

void SideBar::updateTableViewItem(TableView *table)
{
    if (!table)
        return;
    bool wasCurrent = false;
    {
        const QSignalBlocker blockSideBar(this);
        const QSignalBlocker blockView(openFilesView);
        const QString path = openFilePath(table);
        if (QStandardItem *entry = tableEntries.value(table)) {
            wasCurrent = openFilesView->currentIndex() == entry->index();
            entry->setText(openFileName(table));
            entry->setData(path, SideBarOpenFilesModel::FilePathRole);
        }
        setTableViewPath(table, path);
    }
    if (wasCurrent)
        selectTableView(table);
}

void SideBar::removeTableView(TableView *table)
{
    if (!table)
        return;
    const QSignalBlocker blockSideBar(this);
    const QSignalBlocker blockView(openFilesView);
    if (QStandardItem *entry = tableEntries.take(table)) {
        entryTables.remove(entry);
        openFilesModel->removeRow(entry->row());
    }
    setTableViewPath(table, QString());
    resizeTrees();
}

void SideBar::selectTableView(TableView *table)
{
    if (!table)
        return;
    const QSignalBlocker blockSideBar(this);
    const QSignalBlocker blockView(openFilesView);
    if (const QStandardItem *entry = tableEntries.value(table)) {
        const QModelIndex index = entry->index();
        if (index.isValid()) {
            openFilesView->selectionModel()->setCurrentIndex(
                index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
            openFilesView->scrollTo(index, QAbstractItemView::EnsureVisible);
        }
    }
    const QString path = openFilePath(table);
    for (SideBarFolderTree &record : folderTrees) {
        if (QItemSelectionModel *selection = record.tree->selectionModel()) {
            selection->clearSelection();
            selection->clearCurrentIndex();
        }
        record.pendingSelection.clear();
    }
    if (path.isEmpty())
        return;
    for (const SideBarFolderTree &record : folderTrees) {
        if (isPathInFolder(path, record.folderPath))
            revealPathInTree(record.tree, path);
    }
}

void SideBar::setTableViewPath(TableView *table, const QString &path)
{
    const QString oldPath = tablePaths.value(table);
    if (!oldPath.isEmpty()) {
        pathTables.remove(normalizedPath(oldPath));
        if (fileWatcher->files().contains(oldPath))
            fileWatcher->removePath(oldPath);
    }
    if (path.isEmpty()) {
        tablePaths.remove(table);
        return;
    }
    pathTables.insert(normalizedPath(path), table);
    if (!fileWatcher->files().contains(path))
        fileWatcher->addPath(path);
    tablePaths.insert(table, path);
}

void SideBar::onOpenFileChanged(const QString &path)
{
    TableView *table = tableForPath(path);
    if (!table)
        return;
    updateTableViewItem(table);
    // A file replaced by renaming another over it drops out of the watcher.
    if (QFileInfo::exists(path) && !fileWatcher->files().contains(path))
        fileWatcher->addPath(path);
}
