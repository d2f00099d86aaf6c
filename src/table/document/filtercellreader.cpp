#include "table/document/filtercellreader.h"

#include "table/document/filterevaluation.h"
#include "table/document/tabledata.h"

FilterCellReader::FilterCellReader(const TableData &data)
    : data(data)
{ }

bool FilterCellReader::accepts(const FilterData &filter, int rawRow, int rawCol)
{
    data.readRawCellText(rawRow, rawCol, bytes, text);
    return FilterEvaluation::filterAcceptsText(filter, text);
}
