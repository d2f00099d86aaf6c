/*
 * Keeps a grid of cells in nested lists and serves each cell's text, font and values by role. Size
 * changes and clear run between the begin and end calls of QAbstractItemModel, so attached views
 * and selections follow them. Writes never grow the grid: setData refuses an index outside it and
 * setHeaderLabels stops at the last section, so a filler sets the row and column counts first.
 */
#include "analysis/analysistablemodel.h"

#include <algorithm>

AnalysisTableModel::AnalysisTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

// A cell has no children: counting the grid under a cell would make every view that walks
// the model as a tree see it nested in itself.
int AnalysisTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : rowTotal;
}

int AnalysisTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : columnTotal;
}

// No lower bound is tested, as a valid index has no negative row or column. The model test turns
// away an index of a proxy, and the upper bounds catch one kept from before the grid shrank.
bool AnalysisTableModel::holds(const QModelIndex &index) const
{
    return index.isValid() && index.model() == this && index.row() < rowTotal
        && index.column() < columnTotal;
}

QVariant AnalysisTableModel::data(const QModelIndex &index, int role) const
{
    if (!holds(index))
        return {};
    const AnalysisCell &cell = rows.at(index.row()).at(index.column());
    switch (role) {
    case Qt::DisplayRole:
        return cell.text;
    case Qt::FontRole:
        return font;
    case ValueRole:
        return cell.value;
    case RecordRole:
        return cell.record;
    case NumberRole:
        return cell.number;
    case PercentRole:
        // Written so that NaN, which compares false, also means "no bar".
        if (cell.percent >= 0.0)
            return cell.percent;
        // An invalid variant, not 0.0: a stored 0.0 passes the test above and is returned as a
        // number.
        return {};
    case IntegerFlagRole:
        return cell.integerFlag;
    default:
        return {};
    }
}

bool AnalysisTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!holds(index))
        return false;
    AnalysisCell &cell = rows[index.row()][index.column()];
    switch (role) {
    // EditRole is the default role, so a call that names none sets the text.
    case Qt::DisplayRole:
    case Qt::EditRole:
        cell.text = value.toString();
        return true;
    case ValueRole:
        cell.value = value;
        return true;
    case RecordRole:
        cell.record = value;
        return true;
    case NumberRole:
        cell.number = value;
        return true;
    case PercentRole: {
        bool ok = false;
        // Text such as "0.25" converts too. A value that doesn't convert leaves the old fraction
        // in place, while a negative one is stored and then read back as no value.
        const double fraction = value.toDouble(&ok);
        if (!ok)
            return false;
        cell.percent = fraction;
        return true;
    }
    case IntegerFlagRole:
        cell.integerFlag = value.toBool();
        return true;
    default:
        return false;
    }
}

QVariant AnalysisTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole || section < 0)
        return {};
    // A section past the end of its labels shows its number counted from one: with two labels,
    // section 4 reads "5".
    const QStringList &labels = orientation == Qt::Horizontal ? horizontalLabels : verticalLabels;
    if (section < labels.size())
        return labels.at(section);
    return QString::number(section + 1);
}

bool AnalysisTableModel::setHeaderData(int section, Qt::Orientation orientation,
                                       const QVariant &value, int role)
{
    if ((role != Qt::DisplayRole && role != Qt::EditRole) || section < 0)
        return false;
    QStringList &labels = orientation == Qt::Horizontal ? horizontalLabels : verticalLabels;
    // Fills the gap up to the section with empty labels. Setting section 2 on an empty list makes
    // sections 0 and 1 show blank text instead of "1" and "2".
    while (labels.size() < section + 1)
        labels.append(QString());
    labels[section] = value.toString();
    Q_EMIT headerDataChanged(orientation, section, section);
    return true;
}

Qt::ItemFlags AnalysisTableModel::flags(const QModelIndex &index) const
{
    if (!holds(index))
        return Qt::NoItemFlags;
    return columnFlags(index.column());
}

Qt::ItemFlags AnalysisTableModel::columnFlags(int column) const
{
    // A negative column turns into a huge unsigned number, so it too falls past the end and counts
    // as selectable.
    const auto bit = static_cast<std::size_t>(column);
    if (bit >= selectableColumns.size() || selectableColumns[bit])
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    return Qt::ItemIsEnabled;
}

void AnalysisTableModel::clear()
{
    beginResetModel();
    rowTotal = 0;
    columnTotal = 0;
    rows.clear();
    horizontalLabels.clear();
    verticalLabels.clear();
    selectableColumns.clear();
    endResetModel();
}

void AnalysisTableModel::setRowCount(int count)
{
    count = std::max(count, 0);
    if (count == rowTotal)
        return;
    if (count > rowTotal) {
        // Announced while rowTotal still holds the old count, with both ends inclusive: growing
        // from 3 to 5 rows names rows 3 to 4.
        beginInsertRows(QModelIndex(), rowTotal, count - 1);
        // New rows take the current column count, so rows and columns can be set in either order.
        while (rows.size() < count)
            rows.append(QList<AnalysisCell>(columnTotal));
        rowTotal = count;
        endInsertRows();
    } else {
        beginRemoveRows(QModelIndex(), count, rowTotal - 1);
        // The vertical labels stay, so rows added again later get their old labels back.
        rows.resize(count);
        rowTotal = count;
        endRemoveRows();
    }
}

void AnalysisTableModel::setColumnCount(int count)
{
    count = std::max(count, 0);
    if (count == columnTotal)
        return;
    if (count > columnTotal) {
        beginInsertColumns(QModelIndex(), columnTotal, count - 1);
        // Each row must stay columnTotal cells long, because data and setData check an index
        // against the total and not against the row's own list.
        for (QList<AnalysisCell> &row : rows)
            row.resize(count);
        columnTotal = count;
        selectableColumns.resize(static_cast<std::size_t>(count), true);
        endInsertColumns();
    } else {
        beginRemoveColumns(QModelIndex(), count, columnTotal - 1);
        for (QList<AnalysisCell> &row : rows)
            row.resize(count);
        columnTotal = count;
        // Drops the bits of the removed columns, so a column added again starts out selectable.
        selectableColumns.resize(static_cast<std::size_t>(count));
        endRemoveColumns();
    }
}

void AnalysisTableModel::setColumnSelectable(int column, bool selectable)
{
    if (column < 0 || column >= columnTotal)
        return;
    const auto bit = static_cast<std::size_t>(column);
    if (bit >= selectableColumns.size())
        selectableColumns.resize(static_cast<std::size_t>(columnTotal), true);
    selectableColumns[bit] = selectable;
}

bool AnalysisTableModel::setHeaderLabels(Qt::Orientation orientation, const QStringList &labels)
{
    const int sections = orientation == Qt::Horizontal ? columnTotal : rowTotal;
    // A short list leaves the remaining sections as they were rather than reading past it.
    const int written = std::min<qsizetype>(sections, labels.size());
    for (int section = 0; section < written; ++section) {
        // The base setHeaderData accepts these arguments, so a refusal can only come from an
        // override.
        if (!setHeaderData(section, orientation, labels.at(section), Qt::DisplayRole))
            return false;
    }
    return true;
}

void AnalysisTableModel::notifyAllDataChanged()
{
    // An empty grid has no corner cells to name. The empty role list tells views that any role may
    // have changed.
    if (rowTotal > 0 && columnTotal > 0)
        Q_EMIT dataChanged(index(0, 0), index(rowTotal - 1, columnTotal - 1), {});
}
