#pragma once

#include <QString>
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

    // The free memory the check leaves untouched: other programs and the window's own work go on
    // allocating while the operation runs, and the system kills a program well before the last
    // free page is gone.
    static constexpr qint64 keptFreeBytes = qint64(256) << 20;

    // addedTextBytes: how much longer than the cell's own text each new text can be (the value
    // a fill writes, or prepends or appends).
    static qint64 bytesPerCell(const TableModel &model, Writes writes, qint64 addedTextBytes = 0);
    // The mean text size of up to a thousand cells spread over the table; at least 1.
    static qint64 averageCellBytes(const TableModel &model);
    // Empty when an operation writing cells target cells fits in the memory free now, with
    // keptFreeBytes to spare; otherwise the refusal naming the cell count.
    static QString refusal(const TableModel &model, qint64 cells, Writes writes,
                           qint64 addedTextBytes = 0);
    // The same for a paste of up to cells cells read from textBytes of clipboard text, which
    // holds its parsed and its placed cells beside what the write holds.
    static QString pasteRefusal(const TableModel &model, qint64 cells, qint64 textBytes);
};
