#pragma once

#include "core/charvec.h"
#include "table/storage/celloverlay.h"
#include "table/storage/storagereadhold.h"

#include <functional>
#include <memory>
#include <string_view>

class AbstractDataContainer;
class EditableDataContainer;
class ParsedNumberColumn;
class ReadOnlyDataContainer;
class ReadOnlyRowBlock;
class SourceWindow;

// Cell reads for loops over whole columns and tables. A cell comes back as a view of the bytes
// cellBytes would answer: straight into the loaded buffer, the overlay or the added cells of
// an in-memory table or into the block of rows a Read-Only reader last read, and through one
// reused buffer only for a quoted cell or for a storage that keeps its cells elsewhere. A view
// lives until the next read of the same reader, and only while the table does not change. A reader
// serves one thread, and also lives only while the table does not change, since it keeps where its
// last read found the edited cells. A storage that reads its cells from its file (Stream Edit,
// Read-Only) reads it, while the reader lives, through a window read ahead on the reader's thread;
// a Stream Edit storage's read lock is held meanwhile, so the thread must not save or rename it. A
// Stream Edit cell's view lies in that window, so it also lives only until this thread's next read
// of the storage.
class CellSpanReader
{
public:
    // A null storage reads every cell as empty.
    explicit CellSpanReader(const AbstractDataContainer *store);
    ~CellSpanReader();
    CellSpanReader(CellSpanReader &&) noexcept;
    CellSpanReader &operator=(CellSpanReader &&) noexcept;

    // Cell positions as cellBytes takes them; empty outside the table.
    std::string_view cell(int row, int col);
    // The same for a row whose rawRowIndex the caller has already read.
    std::string_view cellAtRawRow(int row, int rawRow, int col);

    // Walks over every storage row, whichever rows show them, read the buffer or file front to
    // back where a walk in row order jumps about it after a sort. The count of storage rows for
    // a storage that keeps its table's structure as the in-memory one does (Edit, Stream Edit)
    // and Read-Only's file rows, else -1.
    int storageRowCount() const;
    // The storage row of the row at position row, or -1 when the row is outside the table
    // or storageRowCount() is -1.
    int storageRow(int row) const;
    // The storage rows of the rows first .. first + count - 1 into out, each as storageRow
    // answers it.
    void storageRows(int first, int count, int *out) const;
    // Whether the rows first .. first + count - 1 all lie in the table and are stored at the
    // consecutive storage rows start .. start + count - 1, as storageRows would list them,
    // told without listing them; false where that is not seen at once (a sorted table).
    bool storageRun(int first, int count, int &start) const;
    // The cell of column col at storage row rawRow (0 .. storageRowCount() - 1): what
    // cellAtRawRow answers for every row stored there.
    std::string_view cellAtStorageRow(int rawRow, int col);
    // visit(rawRow, cell) for the storage rows from .. to - 1 in order, each cell as
    // cellAtStorageRow reads it; a view lives until visit returns.
    void forEachCellAtStorageRows(int from, int to, int col,
                                  const std::function<void(int, std::string_view)> &visit);

    // Parsed numbers of a loaded column (see ParsedNumberColumn), kept by the in-memory,
    // Stream Edit and Read-Only storages only (the last two only while no read of their
    // source has failed); every other storage and every other column has none. heldNumbers answers
    // the numbers kept of column col for the current contents, or null; beginNumbers an empty
    // column to record them into (null where none may be kept); keepNumbers keeps one that
    // recordNumbersAtStorageRows has filled for every loaded row.
    std::shared_ptr<const ParsedNumberColumn> heldNumbers(int col) const;
    std::shared_ptr<ParsedNumberColumn> beginNumbers(int col) const;
    void keepNumbers(std::shared_ptr<const ParsedNumberColumn> numbers) const;
    // The number numbers holds for the cell of column col at storage row rawRow, when numbers
    // is that column's and the cell is loaded and not edited; false for every other cell,
    // which the caller reads as any other.
    bool heldNumber(const ParsedNumberColumn &numbers, int rawRow, int col, double &value);
    // forEachCellAtStorageRows, where a cell that numbers holds (see heldNumber) goes to
    // visitNumber(rawRow, number) without being read. With a null visitNumber those cells go
    // nowhere: a caller walks numbers with ParsedNumberColumn::forEachHeld, whose rows of
    // edited cells then also go to visit.
    void forEachNumberAtStorageRows(int from, int to, int col, const ParsedNumberColumn &numbers,
                                    const std::function<void(int, double)> &visitNumber,
                                    const std::function<void(int, std::string_view)> &visit);
    // forEachNumberAtStorageRows while recording into numbers, made by beginNumbers for col,
    // the bytes of every loaded cell visited that is not edited: a cell recorded as held goes
    // to visitNumber with its number, which its bytes need not be read for again. With a null
    // visitNumber the held cells go nowhere: they are the rows from .. to - 1 that numbers then
    // holds, which a caller walks with ParsedNumberColumn::forEachHeld, every other row going
    // to visit.
    void recordNumbersAtStorageRows(int from, int to, int col, ParsedNumberColumn &numbers,
                                    const std::function<void(int, double)> &visitNumber,
                                    const std::function<void(int, std::string_view)> &visit);

private:
    std::string_view loadedCell(int rawRow, int rawCol);
    // The edited bytes of a loaded cell, when it has some.
    bool editedCell(int rawRow, int rawCol, std::string_view &bytes);
    // The loaded bytes of a loaded cell, whatever the overlay holds.
    std::string_view baseCell(int rawRow, int rawCol);
    // cell(rawRow, bytes) for the loaded rows from .. to - 1 of loaded raw column rawCol, each
    // as baseCell reads it, whatever the overlay holds. The in-memory storage's cells are found
    // a block of rows at a time straight from its offsets, not by a lookup per cell.
    template<typename Cell> void forEachBaseCell(int from, int to, int rawCol, Cell &&cell);
    // The same for Stream Edit, whose cells of a block of rows are read from its source at once.
    template<typename Cell> void forEachSourceCell(int from, int to, int rawCol, Cell &cell);
    // The raw column of column col when it is a loaded column of a storage that keeps numbers,
    // else -1.
    int numberedRawCol(int col) const;
    // Whether the loaded cells read so far are all the storage's own, so that numbers recorded
    // from them may be kept.
    bool readsEveryLoadedCell() const;
    // The contents numbers are read from (0: none) and the loaded rows they cover.
    quint64 numberedContents() const;
    int numberedRows() const;
    // The walk of both number walks: unedited(rawRow, rawCol) for each loaded cell that is not
    // edited, visit for every other cell.
    template<typename Unedited>
    void walkNumberColumn(int from, int to, int col, const ParsedNumberColumn &numbers,
                          const std::function<void(int, std::string_view)> &visit,
                          Unedited &&unedited);

    const AbstractDataContainer *store;
    // Set for the in-memory storage itself, whose cells all live in memory, and for Stream
    // Edit, which keeps all but its loaded cells there and reads those through window.
    const EditableDataContainer *memory = nullptr;
    CharVec scratch;
    CellOverlay::Cursor overlayCursor;
    StorageReadHold hold;
    std::unique_ptr<SourceWindow> window;
    // Read-Only's cells, read a block of whole rows at a time; its storage rows are its file
    // rows.
    const ReadOnlyDataContainer *readOnly = nullptr;
    std::unique_ptr<ReadOnlyRowBlock> rowBlock;
    // Stream Edit's column walks read the bytes of a block of rows at once, from a reader
    // opened at the first walk.
    struct SourceRows;
    std::unique_ptr<SourceRows> sourceRows;
};
