#include "table/view/celloperationmemory.h"

#include "core/range.h"
#include "core/utilities_desktop.h"
#include "table/model/tablemodel.h"

#include <algorithm>
#include <limits>

namespace {

// Measured as the peak resident memory above what was in use before, over the benchmark's
// generated tables of 2,000,000 and 10,000,000 rows x 6 on seven threads (cells of about 10
// characters; 7 or 8 digits after its series fill): up to 110 bytes a cell for Upper Case, 54
// for Trim, 53 for a series fill, and for Clear 21 on the series and 26 on 10-character texts,
// as it holds the overlay's old texts beside the packed old values until the new marks are in.
// The figures vary by a tenth from run to run with what the allocator's per-thread pools
// already hold, so the estimate keeps a quarter or more above the worst of each kind.
// The fixed part is the cell's slots in the overlay, the prepared pieces and the packed lists'
// offsets; the rest grows with the texts, counted once for every copy the operation keeps.
constexpr qint64 textsFixedBytes = 96;
constexpr qint64 textsCopies = 4;
constexpr qint64 emptyFixedBytes = 16;
constexpr qint64 emptyCopies = 2;

} // namespace

qint64 CellOperationMemory::bytesPerCell(const TableModel &model, Writes writes,
                                         qint64 addedTextBytes)
{
    const qint64 text = averageCellBytes(model);
    if (writes == Writes::EmptyTexts)
        return emptyFixedBytes + emptyCopies * text;
    // A value typed by the user can be anything; the check then refuses instead of wrapping.
    const qint64 longest = (std::numeric_limits<qint64>::max() - textsFixedBytes) / textsCopies;
    return textsFixedBytes
        + textsCopies * std::min(text + std::max<qint64>(addedTextBytes, 0), longest);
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

QString CellOperationMemory::refusal(const TableModel &model, qint64 cells, Writes writes,
                                     qint64 addedTextBytes)
{
    return Utilities::largeOperationMemoryRefusal(
        cells, bytesPerCell(model, writes, addedTextBytes), keptFreeBytes);
}

QString CellOperationMemory::pasteRefusal(const TableModel &model, qint64 cells, qint64 textBytes)
{
    if (cells <= 0)
        return {};
    // The parse gives each cell a range with its text as a string, and placing copies it.
    const qint64 text = std::max<qint64>(textBytes, 0) / cells + 1;
    const qint64 parsed = 2 * (qint64(sizeof(Range)) + 2 * text);
    return Utilities::largeOperationMemoryRefusal(
        cells, parsed + bytesPerCell(model, Writes::Texts, text), keptFreeBytes);
}
