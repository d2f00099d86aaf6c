#pragma once

#include <QSortFilterProxyModel>
#include <QStringList>

// One open folder's view of a file-system model rooted at the folder's parent: the chain of
// folders from the top down to the open folder, and inside it every folder and the files the
// name filters let through. Rows keep the source's order.
class SideBarFolderProxyModel : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    // The role a source that is not a file-system model gives its paths in.
    static constexpr int FilePathRole = Qt::UserRole + 1;

    using QSortFilterProxyModel::QSortFilterProxyModel;

    // Each setter takes the path as it is (callers pass normalised paths) and filters anew.
    void setFolderPath(const QString &path);
    void setParentPath(const QString &path);
    void setNameFilters(const QStringList &filters);

    QString folderPath() const { return folder; }
    QString parentPath() const { return parent; }
    QStringList nameFilters() const { return filters; }

    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    QString folder;
    QString parent;
    QStringList filters;
};
