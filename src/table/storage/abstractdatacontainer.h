#pragma once

#include "core/charvec.h"
#include "core/fileparams.h"
#include "core/sortkeytypes.h"

#include <QIODevice>
#include <QList>
#include <QMutex>
#include <QObject>
#include <QString>
#include <QWaitCondition>

#include <atomic>
#include <functional>
#include <vector>

class BackgroundBlockDigest;
struct WrittenLineLayout;
class QIODevice;
class QFile;
class QSaveFile;
class QTextCodec;

// The storage of one open table: every cell as bytes in the file's own encoding, the file's
// parameters, and load and save progress. Derived classes hold the cells.
class AbstractDataContainer : public QObject
{
    Q_OBJECT

public:
    AbstractDataContainer();
    ~AbstractDataContainer() override;

    // Cells, counts and structure. Rows and columns are positions; a raw index is the
    // storage's own number behind a position. A column (row) list goes with a mode:
    // 0 only the listed ones, 1 all but the listed ones, 2 all.
    virtual CharVec cellBytes(int row, int col, bool raw = false) const = 0;
    // Buffer reads
    // The bytes cellBytes answers, written into out so that a loop over many cells can keep
    // one buffer; out is emptied for an empty or missing cell.
    virtual void readCellBytes(int row, int col, CharVec &out, bool raw = false) const;
    // The same for a row whose rawRowIndex the caller has already read (and the table has not
    // changed since), so that a walk in storage order costs no second look-up.
    virtual void readCellBytesAtRawRow(int row, int rawRow, int col, CharVec &out) const;
    // End of buffer reads
    virtual bool isCellNonEmpty(int row, int col, bool raw = false) const = 0;
    virtual int rowCount() const = 0;
    virtual int colCount() const = 0;
    virtual int rowLength(int row) const = 0;
    virtual std::vector<int> emptyRows(int firstCol, int mode, const std::vector<int> &cols) const;
    virtual std::vector<int> emptyCols(int firstRow, int mode, const std::vector<int> &rows) const;
    virtual int trailingEmptyRowCount() const;
    virtual int trailingEmptyColCount() const;
    virtual bool setCellBytes(int row, int col, CharVec bytes);
    virtual bool setRowCount(int count);
    virtual bool setColCount(int count);
    virtual bool clear();
    virtual void rowData(std::vector<CharVec> &out, int row, bool raw, int mode,
                         const std::vector<int> &cols) const;
    virtual void colData(std::vector<CharVec> &out, int col, bool raw, int mode,
                         const std::vector<int> &rows) const;
    virtual void setRowData(int row, std::vector<CharVec> data);
    virtual void setColData(int col, std::vector<CharVec> data);
    virtual void insertRowWithData(int position, std::vector<CharVec> data);
    virtual void insertColWithData(int position, std::vector<CharVec> data);
    virtual void insertRowsWithData(int position, std::vector<std::vector<CharVec>> data);
    virtual void insertColsWithData(int position, std::vector<std::vector<CharVec>> data);
    virtual bool insertRows(int position, int count);
    virtual bool insertCols(int position, int count);
    virtual bool removeRows(int position, int count);
    virtual bool removeCols(int position, int count);
    virtual void copyRow(int from, int to);
    virtual void copyCol(int from, int to);
    virtual int rawRowIndex(int position) const;
    virtual int rawColIndex(int position) const;
    virtual void setRawRowIndex(int position, int rawIndex);
    virtual void setRawColIndex(int position, int rawIndex);
    virtual bool insertRawRow(int position, int rawIndex);
    virtual bool insertRawCol(int position, int rawIndex);
    virtual void moveRow(int from, int to);
    virtual void moveCol(int from, int to);
    // The line at position i moves to order[i].
    virtual void permuteRows(const std::vector<int> &order);
    virtual void permuteCols(const std::vector<int> &order);
    // The line at position i moves to permutation[i]; with revert, such a move is taken back.
    // False, with nothing changed, for a list that is not a permutation of the axis's lines.
    // Each storage checks the list its own cheapest way: on millions of lines a needless
    // pass over them shows.
    virtual bool reorderLines(Axis axis, const std::vector<int> &permutation, bool revert);
    virtual bool saveAs(const QString &path, bool flag, bool transposed,
                        const std::vector<int> &skipRows, const std::vector<int> &skipCols)
        = 0;
    virtual bool save(bool flag, bool transposed, const std::vector<int> &skipRows,
                      const std::vector<int> &skipCols)
        = 0;

    // File parameters.
    virtual void setFilePath(const QString &path);
    virtual QString filePath() const;
    virtual void setDelimiters(const QString &open, const QString &save);
    virtual void setLineEnding(LineEndingType type);
    // Stores the encoding even when it cannot be used, so that a load refuses it instead of
    // reading the file in the previous one; false when this machine has no codec for it.
    virtual bool setEncoding(EncodingType type);
    virtual void setParsingStandard(ParsingStandard standard);
    virtual void setSaveWithTrailingDelimiters(bool value);
    virtual void setCancelled(bool value);

    virtual void rowCsvBytes(CharVec &out, int row, int mode, const std::vector<int> &cols) = 0;
    virtual void rowCsvBytes(CharVec &out, int row, int mode,
                             const std::vector<int> &cols) const = 0;
    virtual void colCsvBytes(CharVec &out, int col, int mode, const std::vector<int> &rows) = 0;
    virtual void colCsvBytes(CharVec &out, int col, int mode,
                             const std::vector<int> &rows) const = 0;

    // Shared by every storage class.
    void rebuildEncodedSpecialChars();
    // Empty for an empty text and for an encoding without a codec (never UTF-8 in its place).
    // invalidChars receives the number of characters the encoding cannot hold (the codec
    // writes a substitute for each, mostly "?"; without a codec, every character): bytes with
    // a count above 0 are not the text, and every caller must refuse them.
    CharVec encodeText(const QString &text, qsizetype &invalidChars) const;
    // The same in another encoding with its codec, its code units ordered as this storage
    // would order them after switching to it (for a table about to change its encoding).
    CharVec encodeTextAs(EncodingType other, QTextCodec *otherCodec, const QString &text,
                         qsizetype &invalidChars) const;
    static CharVec encodingBomBytes(EncodingType type);
    static int matchBom(const char *data, qint64 size, EncodingType type);
    int skipBom(const CharVec &bytes, bool remember);
    int skipBom(const char *data, qint64 size, bool remember);
    void setBom(bool present, const CharVec &bytes);
    void recordLineEnding(char ch, char next);
    void recordLineEndingMultiByte(const char *unit, const char *nextUnit);
    void recordLineEndingType(LineEndingType type);
    QList<LineEndingType> lineEndingsFound() const;
    static qint64 findBytes(const CharVec &bytes, const CharVec &pattern, qint64 start);
    static void replaceAllBytes(CharVec &bytes, const CharVec &pattern, const CharVec &replacement);
    static void replaceAllWithByte(CharVec &bytes, const CharVec &pattern, char replacement);
    static bool bytesEqual(const CharVec &a, const CharVec &b);
    void copySpecialChars(CharVec &delimiterOpen, CharVec &delimiterSave, CharVec &cr, CharVec &lf,
                          CharVec &rs, CharVec &quote, CharVec &doubledQuote) const;
    // Appends one cell, quoted as parsingStandard needs it, and then the delimiter.
    void appendCsvCell(CharVec &line, const CharVec &cell, const CharVec &delimiter,
                       const CharVec &cr, const CharVec &lf, const CharVec &rs,
                       const CharVec &quote, const CharVec &doubledQuote) const;
    QString stripFilePathFromError(const QString &detail, const QString &fallback) const;
    // Every read of a table's file: only a regular file is opened, never waited on (a FIFO),
    // and reason says why not in the storage's words.
    bool openForReading(QFile &file, const QString &path, QIODevice::OpenMode extraMode,
                        QString &reason) const;
    // Every write of a table's file: through a link to the regular file it names, refused for
    // a device, FIFO, socket or folder.
    bool openForWriting(QSaveFile &file, const QString &path, QString &reason) const;
    // True when text can be written in the encoding and its bytes read back: the Unicode
    // forms, Latin-1, and every encoding this machine has a codec for.
    bool encodingUsable() const;
    // The codec behind `encoding` (null for the Unicode forms and Latin-1, which need none).
    QTextCodec *textCodec() const { return codec; }

    // The one progress hand-shake of every report: with a lent mutex, lock it, emit, wait at
    // most 1 ms for the receiver's wakeAll, unlock; without one, just emit.
    // The start of a large load also pauses while it holds the mutex (pauseMs).
    template<typename Emit>
    static void progressHandshake(QMutex *mutex, QWaitCondition *condition, Emit &&emitSignal,
                                  unsigned long pauseMs = 0)
    {
        if (mutex && condition) {
            QMutexLocker locker(mutex);
            emitSignal();
            condition->wait(mutex, 1);
            if (pauseMs > 0)
                pauseWhileHolding(pauseMs);
        } else {
            emitSignal();
        }
    }
    void emitLoadProgress(int current, int total, int mib);
    void emitSaveProgress(int current, int total, int mib);
    // Replaces the saved file with the written one; a test may make it fail.
    virtual bool commitSaveFile(QSaveFile &file);

    // Recovery state
    // The whole table as delimited text into any device: with quoteAll every cell quoted,
    // lines ended by LF and "," for an empty save delimiter, else the storage's own lines.
    // Throws RecoveryError (a short write, or a false answer of the callback).
    void writeCsv(QIODevice &device, bool transposed, const std::function<bool(int)> &progress,
                  bool quoteAll) const;
    // The delimiter a quote-all copy is written and read back with: the save delimiter, or ","
    // while that names no character yet (empty, or the "(auto)" of a table still to detect one).
    QString quoteAllDelimiter() const;
    // The byte-order mark a written file starts with.
    CharVec saveBomBytes() const;
    // Written without a mark, a file whose first cell begins with U+FEFF would be read back as
    // starting with a mark and lose that character: such a file gets these bytes first.
    CharVec leadingTextMarkBytes() const;
    // Whether the first line of a block of written lines (ends as the block gives them) begins
    // with mark.
    static bool startsWithLeadingTextMark(const CharVec &mark, const std::vector<qint64> &ends,
                                          const CharVec &bytes);
    // End of recovery state

    int fileHandlingMode = 4;
    std::atomic_bool cancelled { false };
    bool preview = false;
    int rowLimit = 2147483647;
    QString storedFilePath;
    QString delimiterOpen = QStringLiteral(",");
    QString delimiterSave = QStringLiteral(",");
    char delimiterOpenByte = ',';
    char delimiterSaveByte = ',';
    int lineEnding = WINDOWS;
    int encoding = UTF8;
    int parsingStandard = RFC_4180;
    int codeUnitSize = 1;
    CharVec encodedDelimiterOpen { ',' };
    CharVec encodedDelimiterSave { ',' };
    CharVec encodedCR { '\r' };
    CharVec encodedLF { '\n' };
    CharVec encodedRS { '\x1e' };
    CharVec encodedQuote { '"' };
    CharVec encodedDoubledQuote { '"', '"' };
    QMutex *progressMutex = nullptr;
    QWaitCondition *progressCondition = nullptr;
    bool reportSaveProgress = false;
    // The part of a save's bar that writing the lines fills; a storage with more to do before
    // its new file is in place and read (a check, a reload) fills the rest itself.
    int writtenLinesPercent = 100;
    // Set from another thread to stop a running save before it replaces the file; the save
    // clears it when it starts.
    std::atomic_bool saveCancelRequested { false };
    bool saveWithTrailingDelimiters = true;
    bool hasBom = false;
    bool writeBom = false;
    CharVec bomBytes;
    QString errorText;
    int lineEndingsSeen = 0;
    // The reason of the last failed load without the file path, empty after a success and
    // after a cancel.
    QString loadErrorText;
    // The last load kept only part of the file (row limit, preview, a cut partial code unit):
    // saving it over the whole file would lose the rest.
    bool partialLoad = false;

public Q_SLOTS:
    virtual bool loadCSV() = 0;

Q_SIGNALS:
    void startProgressUpdateSignal();
    void loadProgressUpdateSignal(int current, int total, int mib);
    void loadFinishedSignal();
    void startSaveProgressUpdateSignal();
    void saveProgressUpdateSignal(int current, int total, int mib);
    // Every load that returns false emits this once; the reason is empty for a cancel.
    void loadFailedSignal(const QString &reason);

protected:
    static void pauseWhileHolding(unsigned long ms);
    // Whether permutation lists each line of the axis once, by a pass of its own.
    bool isLinePermutation(Axis axis, const std::vector<int> &permutation) const;
    // For UTF16 and UTF32, whose byte order a mark decides: big-endian after a big-endian
    // mark, little-endian otherwise.
    bool bigEndianUnits() const { return bigEndianUnitsOf(encoding); }
    bool bigEndianUnitsOf(int type) const;

    // Builds the bytes of one saved line: the row (the column when transposed) at index, without
    // the cells of the other direction listed in leftOut, and sets cells to the cells a reader
    // finds on it where it knows them (-1 on entry). False when the cells could not be read.
    using CsvLineWriter = std::function<bool(CharVec &line, int index,
                                             const std::vector<int> &leftOut, int &cells)>;
    // The save of every storage: the table goes through a QSaveFile at path, so a failed save
    // leaves the file on disk as it was. Skipped rows and columns are left out; progress counts
    // lines, in mebibytes of sourceSize. False with errorText set when the save failed.
    bool writeCsv(const QString &path, qint64 sourceSize, bool transposed,
                  const std::vector<int> &skipRows, const std::vector<int> &skipCols,
                  const CsvLineWriter &lineWriter);
    // When set, writeCsv feeds it every byte it writes to the file, in order, so that a
    // storage that reads the saved file back knows its digest without reading it again.
    BackgroundBlockDigest *writtenBytesDigest = nullptr;
    // When set, writeCsv records in it where it wrote each block of lines.
    WrittenLineLayout *writtenLineLayout = nullptr;
    // The frame of every load: no exception leaves it, and a load that ends without success
    // gives a reason in loadErrorText (empty for a cancel), lets discardPartial free what it
    // built, marks the table partial and emits loadFailedSignal, so an owner never waits.
    bool runLoadGuarded(const std::function<bool()> &load,
                        const std::function<void()> &discardPartial);
    // Records why the load failed; returns false for the caller to pass on.
    bool failLoad(const QString &reason);
    // A path two names of one file share: canonical when the file exists, cleaned otherwise.
    static QString comparablePath(const QString &path);
    // Why a partly loaded table is not saved over its own source.
    static QString partialSourceSaveText();

private:
    QTextCodec *codec = nullptr;
};
