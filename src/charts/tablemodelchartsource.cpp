/*
 * Answers chart queries straight from a table model held by reference, so each call sees the
 * model's present state. columnTexts uses the model's range fill, while columnDisplayTexts asks
 * for the display text cell by cell; both give an empty list for a column outside the visible
 * ones.
 */
#include "charts/tablemodelchartsource.h"

#include "core/range.h"
#include "table/model/tablemodel.h"

TableModelChartSource::TableModelChartSource(const TableModel &model)
    : model(model)
{ }

int TableModelChartSource::headerRowCount() const
{
    return model.headerRowBound();
}

int TableModelChartSource::visibleRowCount() const
{
    return model.getVisibleRowCount();
}

NumberFormatType TableModelChartSource::numberFormat() const
{
    return model.numberFormat;
}

DateOrderingType TableModelChartSource::dateOrdering() const
{
    return model.dateOrdering;
}

QString TableModelChartSource::columnName(int column) const
{
    return model.getColumnName(column);
}

std::vector<QString> TableModelChartSource::columnTexts(int column) const
{
    if (column < 0 || column >= model.getVisibleColCount())
        return {};
    Range range(column, RangeType::Column, 1);
    model.populateModelRange(range, true, false);
    // populateModelRange has put the cells into range.values, so the number of texts follows the
    // fill and not visibleRowCount.
    std::vector<QString> texts;
    texts.reserve(range.values.size());
    for (const QVariant &value : range.values)
        texts.push_back(value.toString());
    return texts;
}

std::vector<QString> TableModelChartSource::columnDisplayTexts(int column) const
{
    if (column < 0 || column >= model.getVisibleColCount())
        return {};
    const int rows = model.getVisibleRowCount();
    std::vector<QString> texts;
    // A negative count would turn into a huge size_t, hence the clamp before the conversion.
    texts.reserve(std::size_t(std::max(rows, 0)));
    for (int row = 0; row < rows; ++row)
        texts.push_back(model.data(model.index(row, column), Qt::DisplayRole).toString());
    return texts;
}
