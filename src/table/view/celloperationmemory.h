#pragma once

#include <QtGlobal>

class TableModel;

// What a cell operation of the view (a transform, a fill, a clear) holds per target cell at
// its peak, for the check that refuses an operation the free memory cannot take.
class CellOperationMemory
{
public:
    enum class Writes {
        // New texts of their own: each cell's old and new texts packed for the undo step, the
        // new one encoded for the storage and then held in its overlay.
        Texts,
        // Empty texts: only the old texts are packed; the overlay marks the cells empty.
        EmptyTexts,
    };

    static qint64 bytesPerCell(const TableModel &model, Writes writes);
    // The mean text size of up to a thousand cells spread over the table; at least 1.
    static qint64 averageCellBytes(const TableModel &model);
};
