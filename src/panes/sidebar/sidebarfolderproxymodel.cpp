/*
 * Cuts a file-system tree down to one open folder. Each setter stores its value and invalidates
 * the filter, so that filterAcceptsRow judges the rows again by the folder, its parent and the
 * name filters. Row paths are normalised before they are compared, so the stored paths must be
 * normalised too.
 */
#include "panes/sidebar/sidebarfolderproxymodel.h"

#include "core/pathcompare.h"
#include "panes/sidebar/sidebarpaths.h"
#include "platform/platformpaths.h"

#include <QFileInfo>
#include <QFileSystemModel>

void SideBarFolderProxyModel::setFolderPath(const QString &path)
{
    folder = path;
    invalidateFilter();
}

void SideBarFolderProxyModel::setParentPath(const QString &path)
{
    parent = path;
    invalidateFilter();
}

void SideBarFolderProxyModel::setNameFilters(const QStringList &list)
{
    filters = list;
    invalidateFilter();
}

QVariant SideBarFolderProxyModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DecorationRole)
        return {};
    return QSortFilterProxyModel::data(index, role);
}

bool SideBarFolderProxyModel::filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const
{
    const QAbstractItemModel *source = sourceModel();
    if (!source)
        return false;
    const QModelIndex index = source->index(sourceRow, 0, sourceParent);
    if (!index.isValid())
        return false;
    const auto *files = qobject_cast<const QFileSystemModel *>(source);
    const QString rowPath = files ? files->filePath(index) : index.data(FilePathRole).toString();
    if (rowPath.isEmpty())
        return false;
    const QString p = normalizedPath(rowPath);
    if ((!parent.isEmpty() && p == parent) || p == folder)
        return true;
    // The folders above the open one, so that the tree's root and the folder's row exist.
    const QString asFolder = p.endsWith(QLatin1Char('/')) ? p : p + QLatin1Char('/');
    // The added slash stops a row /a/b from passing as a folder above /a/bc; a root that already
    // ends in a slash gets no second one.
    if (folder.startsWith(asFolder, PlatformPaths::pathCaseSensitivity()))
        return true;
    if (!isPathInFolder(p, folder))
        return false;
    // Folders skip the name filters, as a rejected folder would take the matching files below it
    // out of the tree.
    const bool isFolder = files ? files->isDir(index) : QFileInfo(p).isDir();
    return isFolder || matchesNameFilters(QFileInfo(p).fileName(), filters);
}
