#include "panes/sidebar/sidebar.h"

#include "core/pathcompare.h"
#include "core/utilities_fills.h"
#include "panes/sidebar/sidebarbadges.h"
#include "panes/sidebar/sidebarfolderproxymodel.h"
#include "panes/sidebar/sidebarpaths.h"
#include "panes/sidebar/sidebartreeview.h"

#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QSet>
#include <QVBoxLayout>

SideBarFolderTree *SideBar::recordOf(const QTreeView *tree)
{
    for (SideBarFolderTree &record : folderTrees) {
        if (record.tree == tree)
            return &record;
    }
    return nullptr;
}

bool SideBar::openFolder(const QString &path, int position, const QString &fileToSelect)
{
    if (path.isEmpty())
        return false;
    const QString folder = QDir::cleanPath(path);
    if (!QFileInfo(folder).isDir() || openFolderPaths.contains(folder))
        return false;
    QDir up(folder);
    up.cdUp();
    const QString parentPath = up.absolutePath();

    SideBarFolderTree record;
    record.folderPath = folder;
    record.parentPath = parentPath;
    record.tree = new SideBarTreeView;
    SideBarTreeView *tree = record.tree;
    tree->setHeaderHidden(true);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    tree->setFocusPolicy(Qt::NoFocus);
    tree->setIconSize(QSize(15, 15));
    tree->setUniformRowHeights(true);
    tree->setFont(sideBarFont);
    tree->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setSelectionBehavior(QAbstractItemView::SelectRows);
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);

    record.model = new QFileSystemModel(tree);
    record.model->setReadOnly(true);
    record.model->setFilter(QDir::Files | QDir::AllDirs | QDir::NoDotAndDotDot);
    connect(record.model, &QFileSystemModel::directoryLoaded, this,
            [this, tree] { onFolderContentLoaded(tree); });
    record.model->setRootPath(parentPath);

    record.proxy = new SideBarFolderProxyModel(tree);
    record.proxy->setSourceModel(record.model);
    record.proxy->setFolderPath(normalizedPath(folder));
    record.proxy->setParentPath(normalizedPath(parentPath));
    record.proxy->setNameFilters(filters);

    tree->setModel(record.proxy);
    for (int column = 1; column < record.proxy->columnCount(); ++column)
        tree->hideColumn(column);
    tree->setRootIndex(record.proxy->mapFromSource(record.model->index(parentPath)));

    record.delegate = new SideBarFileIconDelegate(tree, tree);
    record.delegate->setAppearance(appearance);
    tree->setItemDelegate(record.delegate);

    connectFolderTree(record);

    const int count = int(openFolderPaths.size());
    const int at = position >= 0 && position <= count ? position : count;
    folderTrees.insert(folderTrees.begin() + at, record);
    openFolderPaths.insert(at, folder);
    if (at < foldersLayout->count())
        foldersLayout->insertWidget(at, tree);
    else
        foldersLayout->addWidget(tree);

    const QModelIndex own = record.proxy->mapFromSource(record.model->index(folder));
    if (own.isValid())
        tree->expand(own);
    if (!fileToSelect.isEmpty() && isPathInFolder(fileToSelect, folder))
        revealPathInTree(tree, fileToSelect);

    resizeTrees();
    Q_EMIT numOpenFoldersChangedSignal(int(openFolderPaths.size()));
    return true;
}

void SideBar::connectFolderTree(SideBarFolderTree &record)
{
    SideBarTreeView *tree = record.tree;
    connect(tree, &QTreeView::expanded, this, &SideBar::resizeTrees);
    connect(tree, &QTreeView::collapsed, this, &SideBar::resizeTrees);
    connect(tree, &QTreeView::expanded, this, &SideBar::onFolderOpened);
    connect(tree, &QTreeView::collapsed, this, &SideBar::onFolderClosed);
    connect(tree, &QWidget::customContextMenuRequested, this, &SideBar::onCustomContextMenu);
    connect(tree, &QTreeView::clicked, this,
            [this, tree](const QModelIndex &index) { onFoldersSelectionChanged(tree, index); });
    connect(record.proxy, &QAbstractItemModel::rowsInserted, this, &SideBar::resizeTrees);
    connect(record.proxy, &QAbstractItemModel::rowsInserted, this,
            [this, tree] { onFolderContentLoaded(tree); });
    connect(record.proxy, &QAbstractItemModel::rowsRemoved, this, &SideBar::resizeTrees);
    connect(record.proxy, &QAbstractItemModel::layoutChanged, this, &SideBar::resizeTrees);
    connect(record.proxy, &QAbstractItemModel::modelReset, this, &SideBar::resizeTrees);
}

void SideBar::closeFolder(const QString &path)
{
    const qsizetype at = openFolderPaths.indexOf(path);
    if (at < 0)
        return;
    openFolderPaths.removeAt(at);
    SideBarTreeView *tree = folderTrees.at(size_t(at)).tree;
    folderTrees.erase(folderTrees.begin() + at);
    foldersLayout->removeWidget(tree);
    tree->hide();
    tree->deleteLater();
    resizeTrees();
    Q_EMIT numOpenFoldersChangedSignal(int(openFolderPaths.size()));
}

void SideBar::closeFolder()
{
    if (openFolderPaths.isEmpty()) {
        Q_EMIT numOpenFoldersChangedSignal(0);
        return;
    }
    closeFolder(openFolderPaths.first());
}

void SideBar::setFileExtensions(ExtensionDataVec extensions)
{
    filters.clear();
    appearance.badgeLetters.clear();
    for (const ExtensionData &row : extensions) {
        QString ext = Utilities::normalizeExtension(row.extension);
        if (ext == QLatin1String("(none)"))
            ext.clear();
        const QString letter = extensionBadgeLetter(row);
        if (!ext.isEmpty() && !letter.isEmpty())
            appearance.badgeLetters.insert(ext, letter);
        filters.append(QStringLiteral("*.") + ext);
    }
}

void SideBar::applyNameFilters()
{
    for (SideBarFolderTree &record : folderTrees) {
        if (record.proxy)
            record.proxy->setNameFilters(filters);
    }
    refreshDelegates();
    resizeTrees();
}

bool SideBar::revealPathInTree(QTreeView *tree, const QString &path)
{
    if (!tree || path.isEmpty())
        return false;
    SideBarFolderTree *record = recordOf(tree);
    if (!record || !record->model || !record->proxy || !tree->selectionModel())
        return false;
    const QModelIndex source = record->model->index(normalizedPath(path));
    const QModelIndex row = source.isValid() ? record->proxy->mapFromSource(source) : QModelIndex();
    if (!row.isValid()) {
        record->pendingSelection = path;
        return false;
    }
    for (QModelIndex parent = row.parent(); parent.isValid(); parent = parent.parent())
        tree->expand(parent);
    tree->scrollTo(row, QAbstractItemView::EnsureVisible);
    tree->selectionModel()->setCurrentIndex(
        row, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    tree->viewport()->update();
    record->pendingSelection.clear();
    return true;
}

void SideBar::onFolderContentLoaded(QTreeView *tree)
{
    SideBarFolderTree *record = recordOf(tree);
    if (!record || record->pendingSelection.isEmpty())
        return;
    if (isPathInFolder(record->pendingSelection, record->folderPath))
        revealPathInTree(tree, record->pendingSelection);
    else
        record->pendingSelection.clear();
}

void SideBar::onFolderOpened(const QModelIndex &index)
{
    if (auto *tree = qobject_cast<QTreeView *>(sender()))
        tree->update(index);
}

void SideBar::onFolderClosed(const QModelIndex &index)
{
    if (auto *tree = qobject_cast<QTreeView *>(sender()))
        tree->update(index);
}

void SideBar::collectFolderFilePaths(QStringList &out) const
{
    out.clear();
    QSet<QString> seen;
    const auto take = [&out, &seen](const QString &path) {
        if (path.isEmpty())
            return;
        const QString key = normalizedPath(path);
        if (key.isEmpty() || seen.contains(key))
            return;
        seen.insert(key);
        out.append(path);
    };

    const bool noExtensionFilter = filters.contains(QLatin1String("*."));
    const QStringList iteratorFilters
        = filters.isEmpty() || noExtensionFilter ? QStringList { QStringLiteral("*") } : filters;
    for (const QString &folder : openFolderPaths) {
        if (!QFileInfo(folder).isDir())
            continue;
        // Without FollowSymlinks the walk never enters a linked folder.
        QDirIterator it(folder, iteratorFilters, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (noExtensionFilter && !matchesNameFilters(it.fileName(), filters))
                continue;
            take(path);
        }
    }
    for (const QString &path : tablePaths)
        take(path);
}
