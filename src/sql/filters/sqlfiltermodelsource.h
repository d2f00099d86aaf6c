#pragma once

#include "sql/filters/sqlfiltertablesource.h"

class TableModel;

// The filter engine's view of an open table. The model must outlive the source.
class SqlFilterModelSource : public SqlFilterTableSource
{
public:
    explicit SqlFilterModelSource(const TableModel &model);

    int rawRowCount() const override;
    int rawColumnCount() const override;
    int headerRowBound() const override;
    int firstColumnIndex() const override;
    void readRawCell(int rawRow, int rawCol, QString &out) const override;

private:
    const TableModel &model;
};
