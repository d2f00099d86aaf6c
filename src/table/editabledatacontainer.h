#pragma once

#include "table/abstractdatacontainer.h"
#include "table/indexmapping.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QJsonObject>

#include <cstdint>
#include <functional>
#include <vector>

class QIODevice;
class QSaveFile;

// The storage of a table opened for editing: the whole file in one byte buffer, each loaded
// cell found through a 32-bit offset relative to the 64-bit base of its block of 1024 rows.
// The buffer is never changed after a load; edits and structure changes live beside it.
class EditableDataContainer : public AbstractDataContainer
{
    Q_OBJECT

public:
    static constexpr int blockRows = 1024;
    static constexpr qint64 readPieceBytes = 67108864;
    static constexpr qint64 previewBytes = 5242880;
    static constexpr qint64 progressMinimumBytes = 25165824;
    static constexpr qint64 longDelimiterChunkBytes = 8388608;

    EditableDataContainer();
    ~EditableDataContainer() override;

    CharVec cellBytes(int row, int col, bool raw = false) const override;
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

    virtual bool fileBytes(CharVec &out) const;
    virtual QString sourceFilePath() const;
    virtual bool loadCSVLongDelimiter();
    virtual bool loadCSVNoDelimiter();
    virtual bool loadCSVMultiByte();
    virtual bool loadCSVNoDelimiterMultiByte();
    virtual bool commitSaveFile(QSaveFile &file);

    // The stored bytes of a loaded cell, still quoted as in the file; false (or no bytes) for
    // a cell outside the loaded area or missing from its row.
    bool cellByteRange(int rawRow, int rawCol, qint64 &start, qint64 &end) const;
    CharVec rawCellBytes(int rawRow, int rawCol) const;
    bool adoptFileBytes(const EditableDataContainer &other);
    void reset();

    // Reads length bytes into buffer in pieces of 64 MiB, polling cancelCheck between pieces
    // and reporting the first 5 % of a load's progress. False on cancel, on a failed
    // allocation (buffer left empty) and on a short read (buffer cut to what was read); error,
    // when given, then says which of the last two happened (empty for a cancel).
    static bool readFileIntoBuffer(QIODevice &device, CharVec &buffer, qint64 length,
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
    CharVec buffer;
    std::vector<qint64> blockBases;
    std::vector<std::vector<quint32>> columnOffsets;
    std::vector<CharVec> overlayValues;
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
    QByteArray sourceDigest;
    QJsonObject loadParameters;
    QCryptographicHash runningHash { QCryptographicHash::Sha256 };
    quint64 bytesHashed = 0;

public Q_SLOTS:
    bool loadCSV() override;

protected:
    // The parameters of this load as the recovery state records them.
    QJsonObject currentLoadParameters() const;

private:
    enum class WholeFileKind { OneByte, NoDelimiter, MultiByte, NoDelimiterMultiByte };

    bool dispatchLoad();
    bool loadWholeFile(WholeFileKind kind);
    bool loadLongDelimiterStream();
    bool failLoad(const QString &reason);
    bool runGuarded(const std::function<bool()> &load);
    void startLoadProgress(bool pause);
    void finishLoad(int rows, int cols, bool reporting, int mib);

    int loadDepth = 0;
};
