#pragma once

#include "table/storage/abstractdatacontainer.h"
#include "table/storage/filebuffer.h"

#include <QDateTime>
#include <QMutex>

#include <atomic>
#include <memory>
#include <string_view>
#include <vector>

class QFile;

// The storage of a table opened read-only: the source file stays open, no cell byte is kept,
// and a sparse index of one checkpoint per 25 cells finds any cell with one short read. Cells
// may be read from several threads at once, each read at a position of its own.
class ReadOnlyDataContainer : public AbstractDataContainer
{
    Q_OBJECT

public:
    struct CellCheckpoint
    {
        // Left unset: a split scan sizes a list of millions that its jobs then fill, and
        // setting them first was a pass over 50 MB on one thread while the others waited.
        CellCheckpoint() { }
        constexpr CellCheckpoint(qint32 row, qint32 col, qint64 offset)
            : row(row)
            , col(col)
            , offset(offset)
        { }

        qint32 row;
        qint32 col;
        // In code units from the start of the file (a byte-order mark counts).
        qint64 offset;
    };
    static_assert(sizeof(CellCheckpoint) == 16);

    static constexpr qint64 progressMinimumBytes = 25165824;
    static constexpr qint64 progressStepBytes = 25165824;
    // What each pass of the sequential scan reads at a time: the checkpoints are all the index
    // keeps, and a 256 MiB block more than quintupled the peak of a 1 GiB file's index.
    static constexpr qint64 blockScanBytes = 8388608;
    static constexpr qint64 tokenScanBytes = 8388608;

    ReadOnlyDataContainer();
    ~ReadOnlyDataContainer() override;

    CharVec cellBytes(int row, int col, bool raw = false) const override;
    // cellBytes into out, whose memory serves again for the next cell: a walk over a column
    // allocates nothing per cell.
    void readCellBytes(int row, int col, CharVec &out, bool raw = false) const override;
    bool isCellNonEmpty(int row, int col, bool raw = false) const override;
    int rowCount() const override;
    int colCount() const override;
    int rowLength(int row) const override;
    // The file row shown at position (-1 outside the table), so that walks over a sorted
    // table can read the file front to back.
    int rawRowIndex(int position) const override;
    // Composes the shown order of the file's lines (rowOrder, colOrder): no byte moves.
    bool reorderLines(Axis axis, const std::vector<int> &permutation, bool revert) override;
    void rowData(std::vector<CharVec> &out, int row, bool raw, int mode,
                 const std::vector<int> &cols) const override;
    void colData(std::vector<CharVec> &out, int col, bool raw, int mode,
                 const std::vector<int> &rows) const override;
    bool saveAs(const QString &path, bool flag, bool transposed, const std::vector<int> &skipRows,
                const std::vector<int> &skipCols) override;
    bool save(bool flag, bool transposed, const std::vector<int> &skipRows,
              const std::vector<int> &skipCols) override;
    bool commitSaveFile(QSaveFile &file) override;
    void rowCsvBytes(CharVec &out, int row, int mode, const std::vector<int> &cols) override;
    void rowCsvBytes(CharVec &out, int row, int mode, const std::vector<int> &cols) const override;
    void colCsvBytes(CharVec &out, int col, int mode, const std::vector<int> &rows) override;
    void colCsvBytes(CharVec &out, int col, int mode, const std::vector<int> &rows) const override;

    // The cell read for 2- and 4-byte code units, by file row and file column.
    virtual CharVec cellBytesMultiByte(int fileRow, int fileCol) const;

    // Reads exactly length bytes at position; false on a short or failed read
    // and without a source. A SourceWindow active for this storage serves a read smaller than
    // directReadBytes when it can.
    bool readBlock(qint64 position, char *data, qint64 length) const;
    bool readBlock(qint64 position, CharVec &buffer) const
    {
        return readBlock(position, buffer.data(), qint64(buffer.size()));
    }
    // The stored bytes (quotes kept) of the wanted cells of one file row, in the order of
    // cols (file columns, any order, repeats allowed); false when the stretch could not be
    // read whole. A column the row lacks gives an empty cell.
    bool readCells(int fileRow, const std::vector<int> &cols, std::vector<CharVec> &out) const;

    qint64 checkpointCount() const { return qint64(checkpoints.size()); }
    const std::vector<CellCheckpoint> &checkpointList() const { return checkpoints; }
    // What a save from the source checks it against; empty without an index.
    const QByteArray &sourceDigest() const { return loadedDigest; }
    // Where the checkpoint of a linear cell index lies; 64-bit throughout, so that
    // 10^8 rows of 30 columns index.
    static qint64 linearIndex(qint64 row, qint64 col, qint64 colCount)
    {
        return row * colCount + col;
    }
    static qint64 checkpointNumber(qint64 row, qint64 col, qint64 colCount, qint64 interval)
    {
        return linearIndex(row, col, colCount) / interval;
    }
    static qint64 checkpointsFor(qint64 rows, qint64 cols, qint64 interval)
    {
        return (rows * cols + interval - 1) / interval;
    }

    std::unique_ptr<QFile> sourceFile;
    // The path the source was opened from: a save must not cut that file down after a load
    // that kept only part of it.
    QString sourcePath;
    // Covers the queries of the open file (its size and times).
    mutable QMutex readLock;
    // What the index was built from, unique across the process (0: no index), so that the
    // numbers a job keeps of a column are never taken for another load's.
    quint64 contents = 0;
    // Reads of the source that failed since the index was built: their cells read as empty,
    // and numbers read from them would stay wrong for every job after.
    mutable std::atomic<qint64> failedReads { 0 };
    // Changes whenever the source the checkpoints point into changes, so that a SourceWindow
    // drops what it read before.
    std::atomic<quint64> sourceGeneration { 0 };
    qint64 fileSize = 0;
    std::vector<CellCheckpoint> checkpoints;
    qint32 checkpointInterval = 25;
    // How many times the checkpoints of the file's own cells the filler of short rows may add
    // before the table is measured as the other storages measure it.
    static constexpr qint64 fillerCheckpointFactor = 4;
    // The first row of the most cells that the counting pass met (0-based).
    qint64 widestScannedRow = 0;
    qint32 loadedRows = 0;
    qint32 loadedCols = 0;
    std::vector<qint32> rowOrder;
    std::vector<qint32> colOrder;
    bool rowOrderActive = false;
    bool colOrderActive = false;
    // Bytes read per block while indexing; only tests lower them, to put block edges inside
    // small files.
    qint64 blockBytes = blockScanBytes;
    qint64 tokenBytes = tokenScanBytes;

public Q_SLOTS:
    bool loadCSV() override;

private:
    friend class ReadOnlyRowBlock;
    friend class CellSpanReader;
    enum class ScanKind { OneByte, Token, NoDelimiter, NoDelimiterMultiByte };
    struct WalkSetup;
    class SourcePieces;

    bool runScan();
    bool runPass(int pass, qint64 &rows, qint64 &cols);
    // False (with the reason) when the checkpoints of rows × cols cells would not fit in
    // the memory available.
    bool checkpointsFit(qint64 rows, qint64 cols);
    // Both passes split over the thread pool, each job reading its own stretch; the rows
    // and columns found.
    bool splitScan(qint64 &rows, qint64 &cols);
    template<class Source>
    bool scanPass(Source &source, FileBuffer &buffer, qint64 chunk, qint64 margin, int pass,
                  qint64 &rows, qint64 &cols);
    void clearIndex();

    // One read path for every cell: the line-break rule of one-byte units, then the
    // unquoting of the standard the index was built with.
    CharVec presentCell(CharVec stored) const;
    // The line-break rule: a stored cell of one one-byte unit that is a line break reads as
    // empty.
    bool loneLineBreak(const char *d, std::size_t n) const
    {
        return indexUnit == 1 && n == 1 && (d[0] == '\n' || d[0] == '\r' || d[0] == '\x1e');
    }
    // Where shown row row and column col lie in the file; in the class, since every cell read
    // of a walk over millions of cells asks.
    bool fileRowOf(int row, bool raw, int &fileRow) const
    {
        return fileIndexOf(row, loadedRows, !raw && rowOrderActive, rowOrder, fileRow);
    }
    bool fileColOf(int col, bool raw, int &fileCol) const
    {
        return fileIndexOf(col, loadedCols, !raw && colOrderActive, colOrder, fileCol);
    }
    static bool fileIndexOf(int at, int count, bool ordered, const std::vector<qint32> &order,
                            int &fileIndex)
    {
        if (at < 0 || at >= count)
            return false;
        fileIndex = ordered && size_t(at) < order.size() ? order[size_t(at)] : at;
        return fileIndex >= 0 && fileIndex < count;
    }
    // Where the stretch that holds file cells firstCol .. lastCol of the rows firstRow ..
    // lastRow lies in the file: [start, end), from the checkpoint the walk starts at. False
    // outside the index.
    bool stretchRange(int firstRow, int firstCol, int lastRow, int lastCol, qint64 &start,
                      qint64 &end, const CellCheckpoint *&from) const;
    // Reads that stretch into stretch and walks it once; spans receives (start, end) in stretch
    // for each of those cells, row after row, (0, 0) for a cell a row lacks. The bytes begin
    // up to a page into stretch, at their offset within the file's pages. False when the
    // stretch could not be read whole.
    bool stretchWalk(int firstRow, int firstCol, int lastRow, int lastCol,
                     std::vector<qint64> &spans, CharVec &stretch) const;
    bool readOne(int fileRow, int fileCol, CharVec &out) const;
    // The file row of the last cell that starts at or before position at of bytes, which
    // hold the file from checkpoint k's cell on and reach past at, and where in them that
    // row's last cell ends (their end when the row goes on beyond them): a string that lies
    // in a cell's bytes lies between the row's first cell's start and that end. False when
    // the walk from the checkpoint cannot tell.
    bool rowHolding(qint64 k, std::string_view bytes, std::size_t at, int &row,
                    std::size_t &rowEnd) const;
    // readBlock straight from the file.
    bool readBlockDirect(qint64 position, char *data, qint64 length) const;
    // Reads at least this large go straight to the file, past an active window.
    static constexpr qint64 directReadBytes = 16384;
    // The size of the open source now; -1 without one.
    qint64 sourceSize() const;
    // out becomes one line of the chosen cells across the row or the column, in this
    // container's writing (empty, and false, when the file could not be read). A row is walked
    // once and, where the writing is the index's, its fields that need no rewriting go out as
    // read; a column's cells are read one by one and always rewritten.
    bool rowLine(CharVec &out, int row, int mode, const std::vector<int> &cols) const;
    bool colLine(CharVec &out, int col, int mode, const std::vector<int> &rows) const;
    bool sameWritingAsIndex() const;
    // The source's size and modification time are still those of the load.
    bool sourceLooksLoaded() const;
    // The digest of the source's bytes through the open handle; empty when they cannot all be
    // read. The pieces that scanned holds are taken from it, the others read.
    QByteArray digestSource(const SourcePieces *scanned = nullptr) const;
    bool recordSource();

    // What the index was built with: every walk and every unquoting uses these, whatever the
    // parameters are set to later.
    ScanKind indexKind = ScanKind::OneByte;
    int indexEncoding = UTF8;
    int indexUnit = 1;
    int indexStandard = RFC_4180;
    CharVec indexDelimiter;
    CharVec indexCR;
    CharVec indexLF;
    CharVec indexRS;
    CharVec indexQuote;
    CharVec indexDoubledQuote;
    // The end of the bytes the index covers: the file size cut to whole code units.
    qint64 dataEnd = 0;
    qint64 dataStart = 0;
    bool indexBuilt = false;
    // What the load found: a save that reads cells from the source refuses a source that no
    // longer is these bytes (cut at the old checkpoints, its cells would be garbage).
    QDateTime loadedModified;
    QByteArray loadedDigest;
    // The digest's pieces that the first pass hashed as it read them, for recordSource.
    std::unique_ptr<SourcePieces> scannedPieces;
    bool savingFromSource = false;
    QString saveFault;
    std::unique_ptr<const WalkSetup> walkSetup;
    // Progress of the running scan.
    bool reporting = false;
    int progressSteps = 1;
    int progressMib = 0;
};
