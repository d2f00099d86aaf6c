/*
 * Builds the range for one line, then moves only the other axis to the model's number offset, or
 * to 0 without a model.
 */
#include "launcher/userlinerange.h"

#include "table/model/tablemodel.h"

Range wholeUserLine(const TableModel *model, int index, RangeType type)
{
    Range range(index, type, 2);
    if (type == RangeType::Row)
        range.startCol = model ? model->colNumberOffset : 0;
    else
        range.startRow = model ? model->rowNumberOffset : 0;
    return range;
}
