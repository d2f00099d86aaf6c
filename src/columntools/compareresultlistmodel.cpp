/*
 * Answers a view by indexing straight into one held list, where the row number is the list
 * position. Replacing that list is a model reset, so indexes a view took before it no longer hold.
 */
#include "columntools/compareresultlistmodel.h"

#include <limits>

CompareResultListModel::CompareResultListModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

void CompareResultListModel::setValues(const QStringList &texts)
{
    beginResetModel();
    shown = texts;
    endResetModel();
}

int CompareResultListModel::rowCount(const QModelIndex &parent) const
{
    // A view counts its rows in int.
    if (parent.isValid())
        return 0;
    return int(std::min<qsizetype>(shown.size(), std::numeric_limits<int>::max()));
}

int CompareResultListModel::columnCount(const QModelIndex &parent) const
{
    // A valid parent has no columns, just as it has no rows, which keeps the table flat.
    return parent.isValid() ? 0 : 1;
}

QVariant CompareResultListModel::data(const QModelIndex &index, int role) const
{
    // Stale rows past the end fail here, so the at() below stays within the list.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    if (role != Qt::DisplayRole && role != Qt::EditRole)
        return {};
    return shown.at(index.row());
}

Qt::ItemFlags CompareResultListModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
}
