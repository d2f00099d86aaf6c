/*
 * Builds a real side bar with real tables for the test programs and reads back what it shows. A
 * test adds tables or opens folders through the bar, then compares the plain text lists made by
 * the helpers. Folder helpers take one tree record and go through its proxy model, so they see
 * only the rows a user would see. The models load folders in the background, so callers repeat
 * those helpers until the expected rows arrive.
 */
#pragma once

#include "commands/commandtable.h"
#include "panes/sidebar/sidebar.h"
#include "panes/sidebar/sidebarfolderproxymodel.h"
#include "panes/sidebar/sidebaropenfilesmodel.h"
#include "panes/sidebar/sidebartreeview.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileSystemModel>
#include <QStandardItem>

#include <memory>
#include <vector>

// A side bar of its own with tables whose models carry the given paths ("" for untitled).
struct SideBarFixture
{
    CommandTable commands;
    // Built from commands, so commands has to stay declared above it. The tables come last and are
    // therefore destroyed first, while the bar still exists.
    SideBar bar { commands };
    std::vector<std::unique_ptr<TableView>> tables;

    SideBarFixture() { bar.resize(300, 600); }

    TableView *addTable(const QString &path)
    {
        auto *table = new TableView;
        table->setModel(new TableModel(true));
        table->setItemDelegate(new TableDelegate(table));
        // Set before addTableView(), so the bar finds the path as soon as it gets the table.
        table->tableModel()->setFilePath(path);
        // The vector owns the table and callers only borrow the pointer. destroyTable() empties a
        // slot without removing it, so later indexes keep their meaning.
        tables.emplace_back(table);
        bar.addTableView(table);
        return table;
    }
    TableView *table(int i) const { return tables.at(size_t(i)).get(); }
    // Destroys a table without telling the side bar, as a window closing it mid-menu would.
    void destroyTable(int i) { tables.at(size_t(i)).reset(); }

    QStringList entryTexts() const
    {
        QStringList texts;
        const SideBarOpenFilesModel *model = bar.openFilesItemModel();
        for (int row = 0; row < model->rowCount(); ++row)
            texts << model->item(row)->text();
        return texts;
    }
    QPoint entryCentre(int row) const
    {
        const auto *view = bar.openFilesTreeView();
        return view->visualRect(view->model()->index(row, 0)).center();
    }
    QAction *action(SideBar::ContextKind kind, const QString &text) const
    {
        for (QAction *action : bar.contextMenuActions(kind)) {
            if (action->text() == text)
                return action;
        }
        return nullptr;
    }
};

inline QStringList describeActions(const QList<QAction *> &actions)
{
    QStringList texts;
    for (const QAction *action : actions)
        texts << (action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

// The path of a folder-tree row.
inline QString rowPath(const SideBarFolderTree &record, const QModelIndex &proxyIndex)
{
    return record.model->filePath(record.proxy->mapToSource(proxyIndex));
}

// The names of the rows below the open folder's own row, in tree order.
inline QStringList folderChildNames(const SideBarFolderTree &record)
{
    const QAbstractItemModel *model = record.tree->model();
    const QModelIndex root = record.tree->rootIndex();
    QStringList names;
    // The tree's root index must hold exactly one row, the open folder. Any other count comes back
    // as a text such as "<2 top rows>", which makes a failed comparison explain itself.
    if (model->rowCount(root) != 1)
        return { QStringLiteral("<%1 top rows>").arg(model->rowCount(root)) };
    const QModelIndex folder = model->index(0, 0, root);
    for (int row = 0; row < model->rowCount(folder); ++row)
        names << model->index(row, 0, folder).data().toString();
    return names;
}

inline bool writeFile(const QString &path, const QByteArray &bytes = "a,b\n")
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // An existing file is emptied first. The result is true only if every byte was accepted, and
    // the file is closed on return.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}
