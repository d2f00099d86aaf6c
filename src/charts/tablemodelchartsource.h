#pragma once

#include "charts/charttablesource.h"

class TableModel;

// The chart computations' view of an open table, read through the model's range fill. It
// holds the model without owning it; see ChartTableSource for who keeps the model alive and
// unchanged while a computation reads it.
class TableModelChartSource : public ChartTableSource
{
public:
    explicit TableModelChartSource(const TableModel &model);

    int headerRowCount() const override;
    int visibleRowCount() const override;
    NumberFormatType numberFormat() const override;
    DateOrderingType dateOrdering() const override;
    QString columnName(int column) const override;
    std::vector<QString> columnTexts(int column) const override;
    std::vector<QString> columnDisplayTexts(int column) const override;

private:
    const TableModel &model;
};
