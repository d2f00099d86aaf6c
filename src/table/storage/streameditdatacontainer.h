#pragma once

#include "table/storage/editabledatacontainer.h"
#include "table/storage/saverowgather.h"
#include "table/storage/writtenfileidentity.h"
#include "table/storage/writtenlinelayout.h"

#include <QDateTime>
#include <QFile>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <thread>

// The storage of a table edited in place without its bytes in memory: the offsets, edits and
// structure of the in-memory storage, with every unedited loaded cell read from the source
// file when it is asked for, one read at a position under sourceLock shared. A save writes a new
// file and loads it again, which becomes the source.
//
// Cells are read from several threads at once. Every read entry point holds stateLock shared
// for one call; a save's reload is built in a separate container and moved in under the
// exclusive lock, so a reader sees the old table, the new one, or (between the commit and the
// move) the old table with its unedited loaded cells empty.
class StreamEditDataContainer : public EditableDataContainer
{
    Q_OBJECT

public:
    // The block the sequential load reads at a time. The offsets are all the load keeps, so a
    // block far larger than a job's chunk of the split load would set the peak alone (256 MiB
    // gave the one-thread load of a 1 GiB file 618 MB against 382 MB on every core); below a
    // few MiB the reads and the hash thread's start per block begin to cost.
    static constexpr qint64 blockBytes = 8388608;
    static constexpr qint64 switchWriteBytes = 67108864;

    StreamEditDataContainer();
    ~StreamEditDataContainer() override;

    // Holds the storage's read lock on this thread while it lives, in any order with the
    // others: every read entry point takes one, and a thread that already holds one for the
    // storage only counts it, so a read that calls other reads does not lock again (a writer
    // waiting between the two would otherwise stall both). A whole-column walk keeps one for
    // its lifetime, since taking the lock per cell on every core spent most of the walk's time
    // handing it back and forth. Only for a thread that does not change the storage
    // meanwhile.
    class ReadHold
    {
    public:
        explicit ReadHold(const StreamEditDataContainer &container);
        ~ReadHold();
        ReadHold(const ReadHold &) = delete;
        ReadHold &operator=(const ReadHold &) = delete;

    private:
        // This thread's shared hold of the lock, or -1 when the thread already holds the
        // locks of as many storages as it keeps track of and the hold locks for itself.
        int slot = -1;
        std::shared_lock<std::shared_mutex> ownLock;
    };

    // Reads of the source at positions from any thread, through a handle of its own, where
    // the source's handle would take sourceLock for each one. Only while a read hold keeps the
    // storage as it is: the handle holds the loaded bytes while no save or switch moves in.
    class PositionedReader
    {
    public:
        // With ownPerThread, each thread that reads opens the handle's file once for itself:
        // a handle shared by the threads of the pool has its count of users bumped by every
        // read on every thread, which after a sort cost more than the reads' bytes.
        explicit PositionedReader(const StreamEditDataContainer &container,
                                  bool ownPerThread = false);
        ~PositionedReader();
        PositionedReader(const PositionedReader &) = delete;
        PositionedReader &operator=(const PositionedReader &) = delete;

        // False when there is no source that can be read this way.
        bool isOpen() const { return handle >= 0; }
        // The handle the reads go through, for a mapping of the same file.
        int descriptor() const { return handle; }
        // The source's state the handle reads (see SourceWindow).
        quint64 generation() const { return sourceGeneration; }
        // Fills length bytes from position; false when they could not all be read. Safe on
        // several threads at once.
        bool read(qint64 position, char *out, qint64 length) const;
        // Fills the pieces in turn from position on, with one call where the system allows.
        bool read(qint64 position, const SaveRowGather::Piece *pieces, int count) const;

    private:
        struct ThreadHandle
        {
            std::atomic<std::thread::id> owner {};
            // Written and read by the owner only, closed once every read has returned.
            int handle = -1;
        };
        // The calling thread's own handle of the very file handle holds, opened on its first
        // read; handle itself when it has none.
        int readHandle() const;
        int ownHandle() const;

        int handle = -1;
        quint64 sourceGeneration = 0;
        int threadHandleCount = 0;
        std::unique_ptr<ThreadHandle[]> threadHandles;
    };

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
    void rowData(std::vector<CharVec> &out, int row, bool raw, int mode,
                 const std::vector<int> &cols) const override;
    void colData(std::vector<CharVec> &out, int col, bool raw, int mode,
                 const std::vector<int> &rows) const override;
    void rowCsvBytes(CharVec &out, int row, int mode, const std::vector<int> &cols) override;
    void rowCsvBytes(CharVec &out, int row, int mode, const std::vector<int> &cols) const override;
    void colCsvBytes(CharVec &out, int col, int mode, const std::vector<int> &rows) override;
    void colCsvBytes(CharVec &out, int col, int mode, const std::vector<int> &rows) const override;
    std::vector<int> emptyRows(int firstCol, int mode, const std::vector<int> &cols) const override;
    std::vector<int> emptyCols(int firstRow, int mode, const std::vector<int> &rows) const override;
    int trailingEmptyRowCount() const override;
    int trailingEmptyColCount() const override;
    QString filePath() const override;
    void setFilePath(const QString &path) override;
    bool setCellBytes(int row, int col, CharVec bytes) override;

    bool saveAs(const QString &path, bool flag, bool transposed, const std::vector<int> &skipRows,
                const std::vector<int> &skipCols) override;
    bool save(bool flag, bool transposed, const std::vector<int> &skipRows,
              const std::vector<int> &skipCols) override;
    bool fileBytes(FileBuffer &out) const override;
    QString sourceFilePath() const override;
    bool commitSaveFile(QSaveFile &file) override;
    void reset() override;
    bool cellByteRange(int rawRow, int rawCol, qint64 &start, qint64 &end) const override;
    // cellByteRange for raw column rawCol of the rows first .. first + count - 1 at once, into
    // starts and ends; a start of -1 where it answers false.
    void cellByteRanges(int first, int count, int rawCol, qint64 *starts, qint64 *ends) const;
    CharVec rawCellBytes(int rawRow, int rawCol) const override;
    CellSpan loadedCellSpan(int rawRow, int rawCol, SourceWindow *window, const char *&data,
                            qint64 &size) const override;
    CellSpan loadedRowSpan(int rawRow, int &cells, SourceWindow *window, const char *&data,
                           qint64 &size) const override;
    bool adoptFileBytes(const EditableDataContainer &other) override;

    // Opens path as the source and records its size and modification time.
    bool openSource(const QString &path);
    void closeSource();
    void removeSwitchFile();
    // The source's bytes from start to end; shorter when the file ends first, empty when it
    // cannot be read or no longer is the file that was loaded.
    CharVec readSourceBytes(qint64 start, qint64 end) const;
    bool writeSwitchFile(const FileBuffer &bytes);
    // Reads the source bytes of the rows first .. end - 1, leaving out those in leftOut (sorted
    // ascending), into the SourceWindow active for this storage on this thread, if there is one:
    // a block of a save reads them with a few large reads in file order, not one read at each
    // jump between rows.
    void readAheadRows(int first, int end, const std::vector<int> &leftOut,
                       const SaveRowGather *gathered = nullptr) const;
    // Reads into gather the rows of the lines from first on, as many as its budget holds and
    // at least through end - 1, unless it holds them already; nothing when the lines follow
    // the file's order, which the blocks' own windows read front to back.
    void gatherSaveRows(SaveRowGather &gather, int first, int end,
                        const std::vector<int> &leftOut) const;
    // What a gather holds at once, whatever the size of the file. Where the source cannot be
    // mapped, a gather reads the bytes between its rows too, and the more rows it holds the
    // closer together they lie: at this size the sorted save of a gigabyte took about a tenth
    // less than at half of it.
    static constexpr qint64 gatheredSaveBytes = 134217728;

    // Whether every loaded cell read so far was read from the source: there is one, and no
    // read of it has failed.
    bool readsEveryLoadedCell() const;

    // True after a save whose reload failed: the table is gone, reads are empty and saving is
    // refused, until the next successful load.
    bool isUnusable() const;

    QString streamSourcePath;
    // Why the last openSource failed, in the storage's words.
    QString sourceOpenError;
    QString switchFilePath;
    // The block a load reads at a time (the long-delimiter parse reads at most its own
    // chunk). Only tests lower it, to parse across many block ends.
    qint64 loadBlockBytes = blockBytes;

public Q_SLOTS:
    bool loadCSV() override;

private:
    // Calls visit(line, rawRow) for each line of first .. end - 1 that is saved (not in
    // leftOut, sorted ascending) and shows a loaded row, in line order, while visit returns
    // true.
    template<typename Visit>
    void forEachSavedLoadedRow(int first, int end, const std::vector<int> &leftOut,
                               Visit visit) const;
    // Reads up to n bytes from start into out under the source lock: the bytes read, 0 when
    // there is no source to read. A short read counts as a failed read. A SourceWindow active
    // for this storage serves the read when it can.
    qint64 readSourceInto(qint64 start, char *out, qint64 n) const;
    // The same read straight from the file, counting nothing; failure tells whether bytes
    // short of n are a failure of the source (none is read while there is no source, or
    // between a save's commit and its reload).
    qint64 readSourceLocked(qint64 start, char *out, qint64 n, bool &failure) const;
    // The source's bytes [start, end) where found, as window holds them or reads them in.
    CellSpan rangeSpan(bool found, qint64 start, qint64 end, SourceWindow *window,
                       const char *&data, qint64 &size) const;
    bool loadOfKind(LoadKind kind) override;
    bool loadBlocks(LoadKind kind);
    // loadBlocks' parse split over the thread pool, each job reading its own stretch.
    // The descriptor of the open source (-1 without one), for reads at a position.
    int sourceHandle();
    struct WrittenFile;
    bool loadBlocksSplit(int unit, qint64 toRead, bool withDelimiter, bool quoting, bool reporting,
                         int mib, const WrittenFile *written);
    // What the save that wrote the opened source knew of its bytes, when the source is that
    // very file as the save left it; null otherwise, and the load digests and counts what it
    // reads.
    const WrittenFile *writtenSource();
    bool loadLongDelimiter();
    bool openForLoad();
    // Under sourceLock: whether the source on disk, and the open handle, still are the file
    // that was loaded.
    bool sourceMatchesLocked() const;
    bool reopenLocked() const;
    bool sourceUnchanged(QString &why) const;
    // Whether a save that writes to path may read the source: one over the source's own path
    // needs the path to name the loaded file still; any other save, and a switch, only needs
    // the open handle to hold the loaded bytes (withDigest compares them with the load's).
    // progress, when given, gets the percentage of the digest done.
    bool sourceUsableFor(const QString &path, bool withDigest, QString &why,
                         const std::function<void(int percent)> &progress = {}) const;
    // The open handle holds at least the loaded size, and those bytes digest as the load's did.
    bool loadedBytesIntact(bool withDigest,
                           const std::function<void(int percent)> &progress = {}) const;
    // A save's bar past its written lines: percent of the stretch from first to last.
    void reportSaveStage(int first, int last, int percent);
    bool isSourcePath(const QString &path) const;
    void takeReloadedState(StreamEditDataContainer &fresh);
    bool saveFailed(const QString &text);

    mutable QFile sourceFile;
    mutable std::shared_mutex sourceLock;
    mutable std::shared_mutex stateLock;
    // What openSource found; a source that no longer matches is not read.
    qint64 sourceSize = -1;
    // The digest of the bytes the offsets describe, from the load (or of the switch file);
    // empty when the load did not see every byte, and then only sizes are compared.
    QByteArray loadedDigest;
    // Where the load left loadedDigest hashing (see PendingSourceDigest), while it is empty.
    std::shared_ptr<PendingSourceDigest> loadedDigestPending;
    // Sets digest to loadedDigest, or to what its pending hashing ends with, waited for; false
    // when that hashing could not tell the loaded bytes (the file changed under it, or a read
    // failed), which must then count as changed.
    bool digestToMatch(QByteArray &digest) const;
    QDateTime sourceModified;
    // Set from a save's commit until its reload is moved in: the path may name the new file,
    // whose bytes the old offsets do not describe.
    mutable bool reopenBlocked = false;
    mutable bool sourceStale = false;
    std::atomic_bool hasSource { false };
    std::atomic_bool unusable { false };
    // Changes whenever the bytes the offsets point into may change, so that a SourceWindow
    // drops what it read before.
    std::atomic<quint64> sourceGeneration { 0 };
    // Loaded cells whose bytes could not be read in full; a save fails when this grows.
    mutable std::atomic<quint64> failedReads { 0 };
    quint64 failedReadsAtSaveStart = 0;
    bool saving = false;
    // The furthest a save's bar went, so that no stage moves it back.
    int lastSaveStagePercent = 0;
    QString saveFault;
    // The file a save wrote, as its handle knew it right before the commit, with the digest of
    // the bytes written to it and where its lines lie: the save's reload takes them instead of
    // reading the file a second time for the digest and once more to count its rows.
    struct WrittenFile
    {
        WrittenFileIdentity identity;
        QByteArray digest;
        WrittenLineLayout layout;
    };
    std::optional<WrittenFile> writtenFile;
    int loadNesting = 0;
};
