/*
 * Answers the filter engine's questions about a table by forwarding each one to the model, keeping
 * no copy of counts or cells.
 */
#include "sql/filters/sqlfiltermodelsource.h"

#include "table/model/tablemodel.h"

SqlFilterModelSource::SqlFilterModelSource(const TableModel &model)
    : model(model)
{ }

int SqlFilterModelSource::rawRowCount() const
{
    return model.getDataRowCount();
}

int SqlFilterModelSource::rawColumnCount() const
{
    return model.getDataColCount();
}

int SqlFilterModelSource::headerRowBound() const
{
    return model.headerRowBound();
}

int SqlFilterModelSource::firstColumnIndex() const
{
    return model.firstColumnIndex();
}

// Both indexes go to the table data as given: its raw bytes are fetched first, then decoded.
void SqlFilterModelSource::readRawCell(int rawRow, int rawCol, QString &out) const
{
    // Decoded into the caller's text, which keeps its storage from row to row.
    model.tableData.decodeBytesInto(model.tableData.getRawCellBytes(rawRow, rawCol), out);
}
