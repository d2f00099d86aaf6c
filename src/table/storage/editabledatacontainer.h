#pragma once

#include "core/blockdigest.h"
#include "table/storage/abstractdatacontainer.h"
#include "table/storage/celloffsettable.h"
#include "table/storage/celloverlay.h"
#include "table/storage/filebuffer.h"
#include "table/storage/indexmapping.h"
#include "table/storage/overlayslotreuse.h"
#include "table/storage/removedcols.h"
#include "table/storage/writtenfileidentity.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonObject>

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace CsvWriter {
struct SpecialBytes;
}

class PendingSourceDigest;

class QIODevice;
class SourceWindow;
class LoadedRowCopy;
class RecoveryArchive;
struct RecoveryStateBytes;

// How one parse of a load's bytes ended.
enum class CsvLoadOutcome { Running, RowLimit, Cancelled, Failed };

// The storage of a table opened for editing: the whole file in one byte buffer, each loaded
// cell found through a 32-bit offset relative to the 64-bit base of its block of 1024 rows
// (see CellOffsetTable).
// The buffer is never changed after a load; edits and structure changes live beside it.
class EditableDataContainer : public AbstractDataContainer
{
    Q_OBJECT

public:
    static constexpr int blockRows = int(CellOffsetTable::blockRows);
    static constexpr qint64 readPieceBytes = 67108864;
    static constexpr qint64 previewBytes = 5242880;
    static constexpr qint64 progressMinimumBytes = 25165824;
    static constexpr qint64 longDelimiterChunkBytes = 8388608;

    EditableDataContainer();
    ~EditableDataContainer() override;

    CharVec cellBytes(int row, int col, bool raw = false) const override;
    // Buffer reads
    void readCellBytes(int row, int col, CharVec &out, bool raw = false) const override;
    void readCellBytesAtRawRow(int row, int rawRow, int col, CharVec &out) const override;
    // End of buffer reads
    bool isCellNonEmpty(int row, int col, bool raw = false) const override;
    int rowCount() const override;
    int colCount() const override;
    int rowLength(int row) const override;
    int rawRowIndex(int position) const override;
    int rawColIndex(int position) const override;
    bool saveAs(const QString &path, bool flag, bool transposed, const std::vector<int> &skipRows,
                const std::vector<int> &skipCols) override;
    bool save(bool flag, bool transposed, const std::vector<int> &skipRows,
              const std::vector<int> &skipCols) override;
    void rowCsvBytes(CharVec &out, int row, int mode, const std::vector<int> &cols) override;
    void rowCsvBytes(CharVec &out, int row, int mode, const std::vector<int> &cols) const override;
    void colCsvBytes(CharVec &out, int col, int mode, const std::vector<int> &rows) override;
    void colCsvBytes(CharVec &out, int col, int mode, const std::vector<int> &rows) const override;

    virtual bool fileBytes(FileBuffer &out) const;
    virtual QString sourceFilePath() const;
    bool loadCSVLongDelimiter();
    bool loadCSVNoDelimiter();
    bool loadCSVMultiByte();
    bool loadCSVNoDelimiterMultiByte();

    // The stored bytes of a loaded cell, still quoted as in the file; false (or no bytes) for
    // a cell outside the loaded area or missing from its row.
    virtual bool cellByteRange(int rawRow, int rawCol, qint64 &start, qint64 &end) const;
    virtual CharVec rawCellBytes(int rawRow, int rawCol) const;
    // Where the stored bytes of a loaded cell (still quoted as in the file) can be read in
    // place, for loops over many cells: Bytes with data and size set; Missing where
    // cellByteRange answers false; Elsewhere when they cannot be had in place, and the caller
    // reads them as rawCellBytes does. A storage that reads its cells from its file serves them
    // from window (the SourceWindow active for it on this thread, or null), valid until the
    // window's next read.
    enum class CellSpan { Bytes, Missing, Elsewhere };
    virtual CellSpan loadedCellSpan(int rawRow, int rawCol, SourceWindow *window, const char *&data,
                                    qint64 &size) const;
    // The same for the stored bytes of a loaded row's first cells, from the start of the first
    // to the end of the last (the delimiters between them included): cells asks for that many
    // and comes back cut to the row's own. Missing where the row is not loaded or has no cell.
    virtual CellSpan loadedRowSpan(int rawRow, int &cells, SourceWindow *window, const char *&data,
                                   qint64 &size) const;
    virtual bool adoptFileBytes(const EditableDataContainer &other);
    // Gives the table's memory back before anything else; cannot fail.
    virtual void reset();
    // Which reset gave the contents, unique across the process (0 before the first), so a
    // record of overlay slots made for one contents never matches another load's, even in a
    // container built afresh for that load.
    quint64 resetCount() const { return version; }
    static quint64 drawResetCount();

    // Writing and saving
    // Keeps the byte-exact copy of the loaded file that recovery snapshots refer to; true when
    // it is in place or not needed, RecoveryError when it cannot be written.
    virtual bool preserveRecoveryBaseline(const std::function<bool(int)> &progress);
    // A save could not keep the recovery baseline, so the snapshots taken since refer to a copy
    // that does not exist. Cleared by the next kept baseline and by a reset.
    bool recoveryBaselineFailed() const;
    QString recoveryBaselineFailureText() const;
    // True when the table holds only part of its file and writing to path would replace the
    // file it was loaded from (paths compared after resolving links).
    bool savingWouldTruncateSource(const QString &path) const;
    bool baselineFailure = false;
    QString baselineFailureMessage;
    quint64 baselineFailureVersion = 0;

    // Cell reads and edits
    std::vector<int> emptyRows(int firstCol, int mode, const std::vector<int> &cols) const override;
    std::vector<int> emptyCols(int firstRow, int mode, const std::vector<int> &rows) const override;
    int trailingEmptyRowCount() const override;
    int trailingEmptyColCount() const override;
    // False for a negative index, and when the cell would need a new overlay entry while the
    // overlay's index space is used up; nothing changes then.
    bool setCellBytes(int row, int col, CharVec bytes) override;
    bool setRowCount(int count) override;
    bool setColCount(int count) override;
    bool clear() override;
    void rowData(std::vector<CharVec> &out, int row, bool raw, int mode,
                 const std::vector<int> &cols) const override;
    void colData(std::vector<CharVec> &out, int col, bool raw, int mode,
                 const std::vector<int> &rows) const override;
    void setRowData(int row, std::vector<CharVec> data) override;
    void setColData(int col, std::vector<CharVec> data) override;
    // A field as the reader shows it: the enclosing quotes dropped and doubled quotes made
    // single, unless standard is Delimiter Only. Works in place on the given bytes. In
    // ISO-2022-JP only quotes read in ASCII count.
    static CharVec unquoteCell(CharVec bytes, int standard, int unitSize, const CharVec &quote,
                               const CharVec &doubledQuote, int encoding);
    // Whether unquoteCell gives the n bytes at d back as they are: only a field that opens
    // and closes with a quote changes. In ISO-2022-JP a final 0x22 may be half of a two-byte
    // character, so there every field that opens with a quote counts as changing. In the
    // class: every cell of a walk over a column asks.
    static bool unquoteLeavesAlone(const char *d, std::size_t n, int standard, int unitSize,
                                   const CharVec &quote, int encoding)
    {
        if (n == 0 || standard == DELIMITER)
            return true;
        if (unitSize <= 1)
            return n < 2 || d[0] != '"' || (encoding != ISO_2022_JP && d[n - 1] != '"');
        const std::size_t q = quote.size();
        return q == 0 || n < 2 * q || std::memcmp(d, quote.data(), q) != 0
            || std::memcmp(d + n - q, quote.data(), q) != 0;
    }
    // Whether bytes are what the loaded base cell reads as.
    bool readsAsLoaded(int rawRow, int rawCol, const CharVec &bytes) const;
    // unquoteCell of the n bytes at d as a view: the bytes themselves, or what lies between
    // the outer quotes, where unquoting only drops those; else the unquoted copy in scratch,
    // which the view then lies in. In the class: every cell of a walk over a column asks.
    [[gnu::always_inline]] static std::string_view
    unquotedView(const char *d, std::size_t n, int standard, int unitSize, const CharVec &quote,
                 const CharVec &doubledQuote, int encoding, CharVec &scratch)
    {
        if (unquoteLeavesAlone(d, n, standard, unitSize, quote, encoding))
            return std::string_view(d, n);
        // A one-byte field with no quote between its outer two unquotes to what lies between
        // them, so it is read in place; only a doubled quote needs the copy that joins it.
        if (unitSize <= 1 && encoding != ISO_2022_JP && std::memchr(d + 1, '"', n - 2) == nullptr)
            return std::string_view(d + 1, n - 2);
        return unquotedCopy(d, n, standard, unitSize, quote, doubledQuote, encoding, scratch);
    }
    static std::string_view unquotedCopy(const char *d, std::size_t n, int standard, int unitSize,
                                         const CharVec &quote, const CharVec &doubledQuote,
                                         int encoding, CharVec &scratch);
    // A raw cell of any area as stored: edited or added bytes, else the loaded bytes quoted.
    CharVec storedCellBytes(int rawRow, int rawCol) const;
    // The write of one raw cell, keeping the per-column statistics. A base cell keeps an
    // overlay entry unless the bytes are what its loaded field reads as. False (nothing
    // changed) for a negative index or when a new overlay entry is refused.
    bool writeStoredCell(int rawRow, int rawCol, CharVec bytes);
    // setCellBytes in two halves for bulk writes: preparing only reads, so blocks of cells
    // prepare at once on many threads; committing changes the storage, on one thread, in the
    // order the cells were prepared. Unprepared: the cell lies outside the current table,
    // and only setCellBytes may grow it. A prepared revert holds no bytes; a commit over an
    // edited cell leaves the replaced bytes in the write, so that the caller may free them
    // where it likes.
    struct PreparedCellWrite
    {
        int rawRow = -1;
        int rawCol = -1;
        CharVec bytes;
        bool revert = false;
    };
    enum class CellWritePlan { Unchanged, Prepared, Unprepared };
    // cursor, when given, serves a run of prepares between two commits.
    CellWritePlan prepareCellWrite(int row, int col, CharVec bytes, PreparedCellWrite &out,
                                   CellOverlay::Cursor *cursor = nullptr) const;
    bool commitCellWrite(PreparedCellWrite &write);
    // commitCellWrite's step for a cell of the loaded area; see basecellcommit.h.
    template<typename Cell, typename Tally>
    bool commitBaseCell(PreparedCellWrite &write, Cell &cell, Tally &tally);
    // Drops a base cell's edit so that it reads as loaded again; false outside the base area.
    bool revertBaseCell(int rawRow, int rawCol);
    // Closes the caller's batch restoring the journal's overlay layout; see CellOverlay.
    OverlayJournal applyOverlayJournal(const OverlayJournal &journal);
    // Until endSlotReuse, a base cell written without an entry takes its slot in layout, when
    // the layout has one, instead of a fresh slot: a replayed step's cells go back where they
    // were, and its undo and redo cycles allocate no slots after the first run. The layout
    // must outlive the reuse.
    void beginSlotReuse(const OverlayJournal &layout) { slotReuse.begin(layout); }
    void endSlotReuse() { slotReuse.end(); }
    // The overlay's held values (edited, or kept for a step's slots) and their bytes.
    std::size_t overlayValueCount() const { return overlayValues.size(); }
    // Room for this many more edited values, so that a write of millions of cells moves the
    // values written before it once instead of at every doubling (not while slots are reused).
    // Room not used costs no memory until it is written.
    void reserveOverlayValues(std::size_t more);
    quint64 overlayValueBytes() const;
    // Makes this container a copy of source; mode is EDIT or STREAM_EDIT, else false.
    bool adoptState(const EditableDataContainer &source, int mode);
    // Appends fresh raw rows (columns) to the mapping until it reaches the position and raises
    // the count to cover it; false, with nothing changed, when the raw indexes would overflow.
    bool growRowsToReach(int row);
    bool growColsToReach(int col);

    CellOverlay overlay;
    // Values the overlay may hold before new entries are refused. Only tests lower it.
    std::size_t overlayIndexSpace = CellOverlay::noEntry;

    // Structure edits
    // Receives the fraction done (0 to 1); false asks the operation to stop.
    using FractionProgress = std::function<bool(float)>;
    // Cells of one removed row as (column position, bytes).
    using CapturedCells = std::vector<std::pair<int, CharVec>>;
    void insertRowWithData(int position, std::vector<CharVec> data) override;
    void insertColWithData(int position, std::vector<CharVec> data) override;
    void insertRowsWithData(int position, std::vector<std::vector<CharVec>> data) override;
    void insertColsWithData(int position, std::vector<std::vector<CharVec>> data) override;
    bool insertRows(int position, int count) override;
    bool insertCols(int position, int count) override;
    bool removeRows(int position, int count) override;
    bool removeCols(int position, int count) override;
    void copyRow(int from, int to) override;
    void copyCol(int from, int to) override;
    void setRawRowIndex(int position, int rawIndex) override;
    void setRawColIndex(int position, int rawIndex) override;
    bool insertRawRow(int position, int rawIndex) override;
    bool insertRawCol(int position, int rawIndex) override;
    // Puts raw rows back at their final positions in one pass over the mapping, where one
    // insertRawRow per row would rebuild it each time. Each placement is (position, raw index);
    // positions strictly ascending, each at most the row count it finds. False, with nothing
    // changed, for any other list.
    bool insertRawRows(const std::vector<std::pair<int, int>> &placements);
    bool insertRawCols(const std::vector<std::pair<int, int>> &placements);
    void moveRow(int from, int to) override;
    void moveCol(int from, int to) override;
    // Only a true permutation of the positions is applied; any other list changes nothing.
    void permuteRows(const std::vector<int> &order) override;
    void permuteCols(const std::vector<int> &order) override;
    // The index mapping checks the list as it moves its entries, and the inverse of an undo
    // checks it as it is built: neither needs a pass of its own.
    bool reorderLines(Axis axis, const std::vector<int> &permutation, bool revert) override;
    // Blocks of (position, count). False, with mapping and counts untouched, when the callback
    // asked to stop.
    bool insertRowsByBlocks(const IntPairVec &blocks, const FractionProgress &progress);
    bool insertColsByBlocks(const IntPairVec &blocks, const FractionProgress &progress);
    // Blocks of (first, last), both included; removed, when given, receives the count covered.
    bool removeRowsByBlocks(const IntPairVec &blocks, const FractionProgress &progress,
                            int *removed = nullptr);
    bool removeColsByBlocks(const IntPairVec &blocks, const FractionProgress &progress,
                            int *removed = nullptr);
    bool captureRemovedRowCells(int row, int &rawRow, CapturedCells &baseCells,
                                CapturedCells &addedCells) const;
    bool releaseRemovedRowCells(int rawRow, const CapturedCells &baseCells,
                                const CapturedCells &addedCells);
    // False also when a cell could not be written back (the overlay's index space is used up).
    bool restoreRemovedRowCells(int rawRow, const CapturedCells &baseCells,
                                const CapturedCells &addedCells);
    bool isLoadedRow(int row) const;
    // A line removed by copying its cells misses its cells in the lines of the other axis
    // that were removed with their storage kept, to be linked back later: a line put back
    // fresh would read empty there. These list those raw lines, read the line's cells in them
    // as (raw index, bytes) and write such cells into the line now at the position.
    std::vector<int> unlinkedRawRows() const;
    std::vector<int> unlinkedRawCols() const;
    void captureUnlinkedCellsOfRow(int row, const std::vector<int> &rawCols,
                                   CapturedCells &cells) const;
    void captureUnlinkedCellsOfCol(int col, const std::vector<int> &rawRows,
                                   CapturedCells &cells) const;
    bool restoreUnlinkedCellsOfRow(int row, const CapturedCells &cells);
    bool restoreUnlinkedCellsOfCol(int col, const CapturedCells &cells);
    // The cell's text at raw indexes, whether or not a position maps to them.
    CharVec rawCellValue(int rawRow, int rawCol) const;
    bool releaseRemovedColCells(int rawCol);
    // Frees added raw columns that no column maps to and renumbers those above them. Once the
    // first report (0) is answered the deletion runs to the end: all listed columns or none.
    bool deleteDataCols(const std::vector<int> &cols, const FractionProgress &progress);

    // Removed-column capture
    using RemovedColProfile = ::RemovedColProfile;
    using RemovedColSegment = ::RemovedColSegment;
    // Receives the units (rows or items) done; false asks the operation to stop.
    using UnitsProgress = std::function<bool(qint64)>;
    // From the per-column statistics alone; false when the column maps to no raw column.
    bool profileRemovedCol(int col, RemovedColProfile &profile) const;
    // A profile is used only when it describes this column. Stopped, the outputs are empty.
    bool collectLeftRemovedColData(int col, int &rawCol, RemovedOverlayCells &overlayCells,
                                   RemovedColSegment &addedRows, int *overlayRows = nullptr,
                                   const RemovedColProfile *profile = nullptr,
                                   const UnitsProgress &progress = {},
                                   bool *stopped = nullptr) const;
    bool collectRightRemovedColData(int col, RemovedColSegment &loadedRows,
                                    RemovedColSegment &addedRows,
                                    const RemovedColProfile *profile = nullptr,
                                    const UnitsProgress &progress = {},
                                    bool *stopped = nullptr) const;
    // Stopped, every cell written so far is taken back: the container is as before the call.
    bool restoreLeftRemovedColData(int rawCol, const RemovedOverlayCells &overlayCells,
                                   const RemovedColSegment &addedRows,
                                   const UnitsProgress &progress = {}, bool *stopped = nullptr);
    bool restoreRightRemovedColData(int col, const RemovedColSegment &loadedRows,
                                    const RemovedColSegment &addedRows,
                                    const UnitsProgress &progress = {}, bool *stopped = nullptr);

    // Recovery state
    // The file parameters as a snapshot records them. Applying throws RecoveryError for an
    // encoding, standard or line ending out of range (automatic detection included).
    QJsonObject fileParametersToJson() const;
    void applyFileParametersJson(const QJsonObject &parameters);
    // Every edit since the load, as a difference over the loaded file. Both throw
    // RecoveryError. Writing refuses an open overlay batch and changes nothing; reading needs
    // the same baseline loaded and replaces mappings, overlay, added tables and counts.
    void writeRecoveryState(RecoveryArchive &archive) const;
    void readRecoveryState(RecoveryArchive &archive);
    // The bytes writeRecoveryState writes, made on the pool into memory, so that they can be
    // written once the table may change again. False, with nothing kept, when they would take
    // more than maximumBytes. Throws RecoveryError as writing does (a false answer of the
    // callback cancels).
    bool takeRecoveryState(RecoveryStateBytes &out, qint64 maximumBytes,
                           const std::function<bool(int)> &progress) const;
    void setRecoveryBaselinePaths(const QString &sourcePath, const QString &baselinePath);
    // The SHA-256 of the loaded bytes, computed first when it is not known; throws
    // RecoveryError (a false answer of the callback cancels).
    QByteArray sourceDigest(const std::function<bool(int)> &progress = {});
    // Known digest of the loaded bytes, empty until a load or a baseline copy gives it.
    QByteArray sourceDigestValue;
    // The digest the last load left hashing, while sourceDigestValue is empty.
    std::shared_ptr<PendingSourceDigest> pendingSourceDigest;
    // The digest of the loaded bytes as far as the load gives it: sourceDigestValue, else what
    // the pending hashing ends with (waiting for it, so not on the GUI thread); empty when the
    // load gave none. Any thread.
    QByteArray loadedSourceDigest() const;
    // Whether the source file is still the one the table was loaded from, unchanged since; false
    // when that cannot be told. A snapshot may lean on the source as its baseline only then.
    bool sourceUnchangedSinceLoad() const;
    // The source file as the last load found it before reading it.
    std::optional<WrittenFileIdentity> loadedSourceIdentity;
    // End of recovery state

    // Reads length bytes into buffer in pieces of 64 MiB, polling cancelCheck between pieces
    // and reporting the first 5 % of a load's progress. False on cancel, on a failed
    // allocation (buffer left empty) and on a short read (buffer cut to what was read); error,
    // when given, then says which of the last two happened (empty for a cancel).
    static bool readFileIntoBuffer(QIODevice &device, FileBuffer &buffer, qint64 length,
                                   const std::function<bool()> &cancelCheck, bool reportProgress,
                                   AbstractDataContainer *container, QMutex *mutex,
                                   QWaitCondition *condition, int &lastPercent, int mib,
                                   QString *error = nullptr);

    // Load guards, public so that their limits can be tested without files of that size.
    // Offsets are 32-bit from their block's base: every position of a block must fit.
    static bool blockSpanFits(qint64 blockBase, qint64 position)
    {
        return position - blockBase <= qint64(UINT32_MAX);
    }
    // Rows expected in total once rowsStored rows took bytesConsumed of totalBytes, raised by
    // 15 % and capped so that a reservation never asks for more than a row count can index;
    // only ever a hint.
    static qint64 estimateRowCount(qint64 totalBytes, qint64 bytesConsumed, qint64 rowsStored,
                                   qint64 rowCap);
    // What the buffer, the block bases and the cell offsets hold reserved, in bytes.
    qint64 reservedIndexBytes() const;
    // For tests: called with the container where a load has built its table (before it
    // finishes) and where a reset has given its table back; throwing std::bad_alloc from it
    // stands for memory running out there.
    static void setMemoryProbeForTesting(std::function<void(const EditableDataContainer &)> probe);

    qint64 fileSize = 0;
    int loadedRowCount = 0;
    int loadedColCount = 0;
    // The table's row and column counts now (rowCount() and colCount()).
    int currentRowCount = 0;
    int currentColCount = 0;
    int rawRowCount = 0;
    int rawColCount = 0;
    int delimiterLength = 1;
    int loadParsingStandard = RFC_4180;
    FileBuffer buffer;
    std::vector<qint64> blockBases;
    CellOffsetTable cellOffsets;
    std::vector<CharVec> overlayValues;
    OverlaySlotReuse slotReuse;
    std::vector<std::vector<CharVec>> addedColsOfBaseRows;
    std::vector<std::vector<CharVec>> addedRowsBaseCols;
    std::vector<std::vector<CharVec>> addedRowsAddedCols;
    std::vector<qint32> baseCellCounts;
    std::vector<quint64> baseCellByteSums;
    std::vector<qint32> addedRowsBaseCellCounts;
    std::vector<quint64> addedRowsBaseCellByteSums;
    std::vector<qint32> addedColsCellCounts;
    std::vector<quint64> addedColsCellByteSums;
    std::vector<qint32> addedRowsAddedColsCellCounts;
    std::vector<quint64> addedRowsAddedColsCellByteSums;
    IndexMapping rowMapping;
    IndexMapping colMapping;
    quint64 version = 0;
    bool preserveBeforeSave = false;
    bool savedSinceLoad = false;
    QString recoverySourcePath;
    QString recoveryBaselinePath;
    QJsonObject loadParameters;
    BlockDigest runningHash;
    quint64 bytesHashed = 0;

public Q_SLOTS:
    bool loadCSV() override;

protected:
    // The parameters of this load as the recovery state records them.
    QJsonObject currentLoadParameters() const;

    // Stream-edit support
    // The file positions of a loaded cell's stored bytes from the offsets alone, whatever
    // holds those bytes; false outside the loaded area or for a cell missing from its row.
    bool loadedCellRange(int rawRow, int rawCol, qint64 &start, qint64 &end) const;
    // loadedCellRange for column rawCol of the rows first .. first + count - 1 at once, into
    // starts and ends; a start of -1 where it answers false.
    void loadedCellRanges(int first, int count, int rawCol, qint64 *starts, qint64 *ends) const;
    // The file positions of a loaded row's first cells as loadedRowSpan takes them.
    bool loadedRowRange(int rawRow, int &cells, qint64 &start, qint64 &end) const;
    // The reader a load takes, by the delimiter's length and the code unit's.
    enum class LoadKind { OneByte, NoDelimiter, MultiByte, NoDelimiterMultiByte, LongDelimiter };
    // The kind for the settings; multiByte: as the multi-byte entry point asks, even for an
    // encoding of one-byte units.
    LoadKind loadKindFor(bool multiByte) const;
    // The load of a kind in this storage's way of reading its file, inside the load frame.
    virtual bool loadOfKind(LoadKind kind);
    // What a load reads of fileSize: a preview's first bytes, in whole units of unit bytes.
    struct LoadSpan
    {
        qint64 toRead = 0;
        int mib = 0;
        bool reporting = false;
    };
    // Also marks the load partial when it reads less than the file.
    LoadSpan planLoadSpan(int unit);
    // False where the parse was cancelled or failed (with error as the reason); a row limit
    // leaves a partial table.
    bool acceptParseOutcome(CsvLoadOutcome outcome, const QString &error);
    // The load steps for a storage that reads its file its own way.
    void beginLoadProgress(bool pause);
    void endLoad(int rows, int cols, bool reporting, int mib);
    // The long-delimiter parse of size bytes from read, after reset and open; keepBytes
    // keeps them in buffer, otherwise only the running hash sees them.
    // restHandle, when not -1, lets the guard of the index's size read the rest of the file
    // again to count its rows.
    bool parseLongDelimiter(qint64 size, const std::function<qint64(char *, qint64)> &read,
                            const std::function<QString()> &readError, bool keepBytes,
                            qint64 chunkBytes = longDelimiterChunkBytes, int restHandle = -1);
    // End of stream-edit support

private:
    // One saved line built with special characters made once for the whole save; the public
    // row and column writers make them per call. A row's line gives the cells a reader finds
    // on it.
    int appendRowCsv(CharVec &out, int row, int mode, const std::vector<int> &cols,
                     const CsvWriter::SpecialBytes &chars, const LoadedRowCopy &copy) const;
    void appendColCsv(CharVec &out, int col, int mode, const std::vector<int> &rows,
                      const CsvWriter::SpecialBytes &chars) const;
    // The loaded buffer's bytes [start, end) where found, as the spans give them.
    CellSpan bufferSpan(bool found, qint64 start, qint64 end, const char *&data,
                        qint64 &size) const;

    bool loadWholeFile(LoadKind kind);
    bool loadLongDelimiterStream();
    bool runGuarded(const std::function<bool()> &load);
    void startLoadProgress(bool pause);
    void finishLoad(int rows, int cols, bool reporting, int mib);
    // Gives back the per-column statistics of edits, which grow with the first edit of a
    // column; by swaps, which allocate nothing.
    void releaseEditStatistics() noexcept;
    // Runs the probe of setMemoryProbeForTesting, when one is set.
    void memoryCheckpoint() const;

    int loadDepth = 0;
};
