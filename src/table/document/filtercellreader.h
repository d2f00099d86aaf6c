#pragma once

#include "core/charvec.h"
#include "core/filterdata.h"

#include <QString>

class TableData;

// Tests cells of a table document against filters. Each cell is read through the document's
// byte-level reader into buffers kept from cell to cell, so that a filter walk over millions
// of cells makes no QVariant and allocates nothing for a cell the buffers already fit.
class FilterCellReader
{
public:
    explicit FilterCellReader(const TableData &data);

    // Whether filter accepts the cell at raw indexes of the displayed orientation; a cell
    // outside the table reads as empty.
    bool accepts(const FilterData &filter, int rawRow, int rawCol);

private:
    const TableData &data;
    CharVec bytes;
    QString text;
};
