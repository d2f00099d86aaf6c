#include "preferences/shortcutstablemodel.h"

#include <utility>

ShortcutsTableModel::ShortcutsTableModel(QObject *parent)
    : QAbstractTableModel(parent)
{ }

namespace {

// An order without commands that have no row and without repeats, with its inverse.
struct CleanOrder
{
    std::vector<int> shown;
    std::vector<int> rowOf;

    CleanOrder(const std::vector<int> &order, std::size_t rowCount)
        : rowOf(rowCount, -1)
    {
        for (int command : order) {
            if (command < 0 || std::size_t(command) >= rowCount || rowOf[std::size_t(command)] >= 0)
                continue;
            rowOf[std::size_t(command)] = int(shown.size());
            shown.push_back(command);
        }
    }
};

} // namespace

void ShortcutsTableModel::setRows(std::vector<ShortcutRow> newRows, const std::vector<int> &order)
{
    CleanOrder clean(order, newRows.size());
    beginResetModel();
    rows = std::move(newRows);
    shown = std::move(clean.shown);
    rowOf = std::move(clean.rowOf);
    endResetModel();
}

void ShortcutsTableModel::setShownCommands(const std::vector<int> &order)
{
    CleanOrder clean(order, rows.size());
    if (clean.shown != shown) {
        beginResetModel();
        shown = std::move(clean.shown);
        rowOf = std::move(clean.rowOf);
        endResetModel();
    } else if (!shown.empty()) {
        Q_EMIT dataChanged(index(0, 0), index(int(shown.size()) - 1, ColumnCount - 1));
    }
}

int ShortcutsTableModel::commandAt(int modelRow) const
{
    if (modelRow < 0 || std::size_t(modelRow) >= shown.size())
        return -1;
    return shown[std::size_t(modelRow)];
}

int ShortcutsTableModel::rowOfCommand(int command) const
{
    if (command < 0 || std::size_t(command) >= rowOf.size())
        return -1;
    return rowOf[std::size_t(command)];
}

ShortcutRow *ShortcutsTableModel::row(int command)
{
    if (command < 0 || std::size_t(command) >= rows.size())
        return nullptr;
    return &rows[std::size_t(command)];
}

const ShortcutRow *ShortcutsTableModel::row(int command) const
{
    return const_cast<ShortcutsTableModel *>(this)->row(command);
}

void ShortcutsTableModel::commandRowChanged(int command)
{
    const int modelRow = rowOfCommand(command);
    if (modelRow >= 0)
        Q_EMIT dataChanged(index(modelRow, 0), index(modelRow, ColumnCount - 1));
}

int ShortcutsTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(shown.size());
}

int ShortcutsTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant ShortcutsTableModel::data(const QModelIndex &index, int role) const
{
    if (role != Qt::ToolTipRole || index.column() != CommandColumn)
        return QVariant();
    const ShortcutRow *shownRow = row(commandAt(index.row()));
    if (!shownRow)
        return QVariant();
    if (shownRow->ownerLabel.isEmpty())
        return shownRow->name;
    return QStringLiteral("%1 (%2)").arg(shownRow->name, shownRow->ownerLabel);
}

Qt::ItemFlags ShortcutsTableModel::flags(const QModelIndex &index) const
{
    Qt::ItemFlags base = QAbstractTableModel::flags(index);
    if (index.isValid() && index.column() != CommandColumn)
        base |= Qt::ItemIsEditable;
    return base;
}
