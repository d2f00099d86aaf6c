/*
 * Walks one column's data rows once, turning each raw cell into a double and folding it into the
 * flags, the range and the optional value list. A NaN adds to neither range nor list, and counts
 * as a non-number only when the reader did not report the cell blank.
 */
#include "columntools/numericcolumnscan.h"

#include "columntools/columntoolsnumberreader.h"
#include "table/document/tabledata.h"
#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"

#include <algorithm>
#include <cmath>

NumericColumnScan scanNumericColumn(const TableModel *model, int dataColumn,
                                    std::optional<int> rowLimit, bool collect)
{
    NumericColumnScan scan;
    if (!model || dataColumn < 0 || !model->tableData.container) {
        scan.minValue = scan.maxValue = 0;
        return scan;
    }
    const TableData &data = model->tableData;
    const int first = model->headerRowBound();
    // With 10 rows, 2 of them headers, and a limit of 5, this gives 8, then 5: rows 2 to 6 are
    // read.
    int rows = std::max(model->getDataRowCount() - first, 0);
    if (rowLimit && *rowLimit < rows)
        rows = std::max(*rowLimit, 0);
    if (collect)
        scan.values.reserve(std::size_t(rows));
    CellSpanReader reader(data.container);
    ColumnToolsNumberReader numbers(data, model->numberFormat);
    bool blank = false;
    for (int row = first; row < first + rows; ++row) {
        const double v = numbers.read(data.readRawCellSpan(row, dataColumn, reader), blank);
        if (std::isnan(v)) {
            scan.hasNonNumbers = scan.hasNonNumbers || !blank;
            continue;
        }
        scan.hasNumbers = true;
        scan.minValue = std::min(scan.minValue, v);
        scan.maxValue = std::max(scan.maxValue, v);
        if (collect)
            scan.values.push_back(v);
    }
    // Without a number the range still holds its inverted starting values.
    if (!scan.hasNumbers)
        scan.minValue = scan.maxValue = 0;
    return scan;
}
