#pragma once

#include "core/charvec.h"
#include "table/storage/celloverlay.h"

#include <string_view>

class AbstractDataContainer;
class EditableDataContainer;

// Cell reads for loops over whole columns and tables. A cell comes back as a view of the bytes
// cellBytes would answer: straight into the loaded buffer, the overlay or the added cells of
// an in-memory table, and through one reused buffer only for a quoted cell or for a storage
// that keeps its cells elsewhere. A view lives until the next read of the same reader, and
// only while the table does not change. A reader serves one thread, and also lives only while
// the table does not change, since it keeps where its last read found the edited cells.
class CellSpanReader
{
public:
    // A null storage reads every cell as empty.
    explicit CellSpanReader(const AbstractDataContainer *store);

    // Cell positions as cellBytes takes them; empty outside the table.
    std::string_view cell(int row, int col);
    // The same for a row whose rawRowIndex the caller has already read.
    std::string_view cellAtRawRow(int row, int rawRow, int col);

private:
    std::string_view loadedCell(int rawRow, int rawCol);

    const AbstractDataContainer *store;
    // Set only for the in-memory storage itself, whose cells all live in memory.
    const EditableDataContainer *memory = nullptr;
    CharVec scratch;
    CellOverlay::Cursor overlayCursor;
};
