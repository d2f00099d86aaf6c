/*
 * Answers null for the decoration role and passes other roles on.
 */
#include "panes/sidebar/sidebaropenfilesmodel.h"

QVariant SideBarOpenFilesModel::data(const QModelIndex &index, int role) const
{
    if (role == Qt::DecorationRole)
        return {};
    return QStandardItemModel::data(index, role);
}
