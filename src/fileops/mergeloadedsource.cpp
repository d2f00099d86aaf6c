#include "fileops/mergeloadedsource.h"

#include "table/model/tablemodel.h"

// Out of line, where the table model is a complete type.
MergeLoadedSource::MergeLoadedSource() = default;
MergeLoadedSource::MergeLoadedSource(MergeLoadedSource &&) noexcept = default;
MergeLoadedSource &MergeLoadedSource::operator=(MergeLoadedSource &&) noexcept = default;
MergeLoadedSource::~MergeLoadedSource() = default;

QString MergeLoadedSource::cellText(int row, int column) const
{
    if (row < 0 || row >= rowCount || column < 0 || column >= columnCount)
        return QString();
    // The edit role gives the whole decoded text; the display role shortens very long cells
    // for painting, which would cut them in the merged table.
    return model->data(model->index(row, column), Qt::EditRole).toString();
}
