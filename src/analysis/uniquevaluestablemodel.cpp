#include "analysis/uniquevaluestablemodel.h"

#include "core/utilities_numbers.h"

#include <algorithm>

UniqueValuesTableModel::UniqueValuesTableModel(QObject *parent)
    : AnalysisTableModel(parent)
{ }

void UniqueValuesTableModel::showResults(Results shown, int valueColumns, int maxCount,
                                         const CountForm &numberForm)
{
    // The stored rows go first, so no view sees them and the result's rows at once.
    setRowCount(0);
    beginResetModel();
    shownResults = std::move(shown);
    rowOrder.clear();
    valueColumnCount = std::max(valueColumns, 0);
    largestCount = maxCount;
    countForm = numberForm;
    percentForm = numberForm;
    generalPercent = false;
    endResetModel();
}

void UniqueValuesTableModel::clear()
{
    if (shownResults) {
        beginResetModel();
        shownResults.reset();
        rowOrder.clear();
        endResetModel();
    }
    AnalysisTableModel::clear();
}

void UniqueValuesTableModel::setOrder(std::vector<int> order)
{
    if (!shownResults || order.size() != shownResults->size())
        return;
    rowOrder = std::move(order);
    generalPercent = true;
    notifyColumnsChanged(0, columnCount() - 1);
}

void UniqueValuesTableModel::setCountForm(const CountForm &numberForm)
{
    countForm = numberForm;
    notifyColumnsChanged(valueColumnCount, valueColumnCount);
}

void UniqueValuesTableModel::notifyColumnsChanged(int first, int last)
{
    const int rows = rowCount();
    last = std::min(last, columnCount() - 1);
    if (rows > 0 && first >= 0 && first <= last)
        Q_EMIT dataChanged(index(0, first), index(rows - 1, last), {});
}

const UniqueValueResult &UniqueValuesTableModel::resultAt(int row) const
{
    const auto position = std::size_t(row);
    return (*shownResults)[rowOrder.empty() ? position : std::size_t(rowOrder[position])];
}

int UniqueValuesTableModel::rowCount(const QModelIndex &parent) const
{
    if (!shownResults)
        return AnalysisTableModel::rowCount(parent);
    return parent.isValid() ? 0 : int(shownResults->size());
}

bool UniqueValuesTableModel::showsResultCell(const QModelIndex &index) const
{
    return shownResults && index.isValid() && index.model() == this && index.row() < rowCount()
        && index.column() < columnCount();
}

QString UniqueValuesTableModel::cellText(const UniqueValueResult &result, int column) const
{
    if (column < valueColumnCount) {
        const auto value = std::size_t(column);
        return value < result.values.size() ? result.values[value] : QString();
    }
    if (column == valueColumnCount)
        return Utilities::intToLocaleString(result.count, countForm.thousands, countForm.decimal,
                                            countForm.group);
    if (column == valueColumnCount + 1) {
        if (generalPercent)
            return QString::number(result.percent, 'g', 6);
        return Utilities::doubleToLocaleString(result.percent, false, percentForm.decimal,
                                               percentForm.group);
    }
    return QString();
}

QVariant UniqueValuesTableModel::data(const QModelIndex &index, int role) const
{
    if (!shownResults)
        return AnalysisTableModel::data(index, role);
    if (!showsResultCell(index))
        return {};
    switch (role) {
    case Qt::DisplayRole:
        return cellText(resultAt(index.row()), index.column());
    case Qt::FontRole:
        return font;
    case PercentRole:
        if (index.column() != valueColumnCount + 2)
            return {};
        // In float, as the bar has always been scaled.
        return double(largestCount > 0 ? float(resultAt(index.row()).count) / float(largestCount)
                                       : 0.0f);
    case IntegerFlagRole:
        return false;
    default:
        return {};
    }
}

Qt::ItemFlags UniqueValuesTableModel::flags(const QModelIndex &index) const
{
    if (!shownResults)
        return AnalysisTableModel::flags(index);
    return showsResultCell(index) ? columnFlags(index.column()) : Qt::NoItemFlags;
}
