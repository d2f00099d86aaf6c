#include "table/view/celloperationmemory.h"

#include "table/model/tablemodel.h"

#include <algorithm>

namespace {

// Measured as the peak resident memory above the load over the benchmark's generated tables of
// 1,000,000 and 10,000,000 rows x 6 (cells of about 10 characters; 7 or 8 digits after its
// series fill): at most 102 bytes a cell for Upper Case, 55 for Trim, 52 for a series fill
// and 15 for Clear, with some room above the worst of each.
// The fixed part is the cell's slots in the overlay, the prepared pieces and the packed lists'
// offsets; the rest grows with the texts, counted once for every copy the operation keeps.
constexpr qint64 textsFixedBytes = 72;
constexpr qint64 textsCopies = 4;
constexpr qint64 emptyFixedBytes = 12;
constexpr qint64 emptyCopies = 1;

} // namespace

qint64 CellOperationMemory::bytesPerCell(const TableModel &model, Writes writes)
{
    const qint64 text = averageCellBytes(model);
    return writes == Writes::Texts ? textsFixedBytes + textsCopies * text
                                   : emptyFixedBytes + emptyCopies * text;
}

qint64 CellOperationMemory::averageCellBytes(const TableModel &model)
{
    const int rows = model.getVisibleRowCount();
    const int cols = model.getVisibleColCount();
    if (rows <= 0 || cols <= 0)
        return 1;
    const int sampledRows = std::min(rows, 100);
    const int sampledCols = std::min(cols, 10);
    qint64 bytes = 0;
    for (int i = 0; i < sampledRows; ++i) {
        const int row = int(qint64(i) * rows / sampledRows);
        for (int j = 0; j < sampledCols; ++j) {
            const int col = int(qint64(j) * cols / sampledCols);
            bytes += model.tableData.getCellData(row, col).toString().size();
        }
    }
    return std::max<qint64>(1, bytes / (qint64(sampledRows) * sampledCols));
}
