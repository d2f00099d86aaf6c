#include "fileops/mergeloadedsource.h"

#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"

// Out of line, where the table model is a complete type.
MergeLoadedSource::MergeLoadedSource() = default;
MergeLoadedSource::MergeLoadedSource(MergeLoadedSource &&) noexcept = default;
MergeLoadedSource &MergeLoadedSource::operator=(MergeLoadedSource &&) noexcept = default;
MergeLoadedSource::~MergeLoadedSource() = default;

CellSpanReader MergeLoadedSource::cellReader() const
{
    return CellSpanReader(model ? model->tableData.container : nullptr);
}

QString MergeLoadedSource::cellText(CellSpanReader &reader, int row, int column) const
{
    if (row < 0 || row >= rowCount || column < 0 || column >= columnCount)
        return QString();
    // The cell as the model's edit role has it (the display role shortens very long cells for
    // painting, which would cut them in the merged table), read from the storage's bytes
    // rather than through a model call per cell.
    const TableData &data = model->tableData;
    QString text;
    data.decodeBytesInto(
        data.readRawCellSpan(data.getRawRowIndex(row), data.getRawColIndex(column), reader), text);
    return text;
}
