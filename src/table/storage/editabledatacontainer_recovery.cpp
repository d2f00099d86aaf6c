// The container's part of a crash-recovery snapshot: the file parameters, the body of every
// edit since the load, the baseline copy of the loaded file and the digest that ties them.

#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "core/recoveryfiles.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/parsednumbercache.h"
#include "table/storage/recoverybaselinework.h"
#include "platform/platformregularfile.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonValue>
#include <QtEndian>

#include <algorithm>
#include <climits>

namespace {

constexpr qint64 pieceSize = 1048576;
constexpr qint32 mappingChunkSize = IndexMapping::chunkSize;
constexpr qint32 maximumChunkSize = 1048576;
constexpr qint32 maximumDelimiterLength = 0x100000;
constexpr quint64 maximumOverlayValues = 4294967294ull;
constexpr quint64 maximumCellBytes = 0x80000000ull;
constexpr quint32 noEntry = CellOverlay::noEntry;
constexpr int blockSize = CellOverlay::blockSize;
// Empty lists and empty cells that a body may have the reader create without bytes behind
// them, beyond one per byte of the body and one per loaded cell; 24 bytes each.
constexpr qint64 paddingFloor = qint64(1) << 22;

QString tr(const char *text)
{
    return QCoreApplication::translate("Recovery", text);
}

RecoveryError invalidData()
{
    return RecoveryError(tr("The recovery snapshot contains invalid table data."));
}

void report(const std::function<bool(int)> &progress, int percent)
{
    if (progress && !progress(percent))
        throw RecoveryError::canceled();
}

using Table = std::vector<std::vector<CharVec>>;

// Everything the body reader needs besides the container.
class BodyReader
{
public:
    BodyReader(RecoveryArchive &archive, qint64 paddingBudget)
        : archive(archive)
        , padding(paddingBudget)
    { }

    // A value read past the end of the stream is reported as damage, not as a bad value.
    [[noreturn]] void fail() const
    {
        archive.checkStatus();
        throw invalidData();
    }
    void require(bool condition) const
    {
        if (!condition)
            fail();
    }

    // A fixed-size field must lie before the trailer: reaching into it is a cut-off body.
    void need(qint64 bytes)
    {
        if (archive.bytesLeft() < bytes)
            archive.setStatus(QDataStream::ReadPastEnd);
        archive.checkStatus();
    }

    qint64 count(quint64 maximum, quint64 elementSize)
    {
        need(8);
        return archive.readCount(maximum, elementSize);
    }

    QByteArray byteArray(quint64 maximumLength)
    {
        need(8);
        return archive.readByteArray(maximumLength);
    }

    qint32 int32()
    {
        need(4);
        qint32 value = 0;
        archive >> value;
        return value;
    }

    // Slots the reader creates without bytes behind them (empty lists, empty cells).
    void spendPadding(qint64 slots)
    {
        require(slots >= 0 && slots <= padding);
        padding -= slots;
    }

    IndexMapping readMapping(int expectedSize, int limit)
    {
        const qint32 size = int32();
        const qint32 chunk = int32();
        archive.checkStatus();
        require(size == expectedSize && chunk >= 1 && chunk <= maximumChunkSize);
        IndexMapping mapping;
        qint64 done = 0;
        while (done < size) {
            const qint32 base = int32();
            const qint32 n = int32();
            archive.checkStatus();
            const qint64 m = std::min<qint64>(chunk, size - done);
            require(quint32(n) <= quint64(m) && base >= 0 && base < limit);
            qint64 last = qint64(base) - 1;
            for (qint32 i = 0; i < n; ++i) {
                const qint32 value = int32();
                require(value >= 0 && value < limit && (i > 0 || value == base));
                mapping.appendRun(value, 1);
                last = value;
            }
            const qint64 run = m - n;
            require(last + run < limit);
            if (run > 0)
                mapping.appendRun(int(last + 1), int(run));
            archive.checkStatus();
            done += m;
        }
        return mapping;
    }

    // Empty cells of a list are charged to the padding unless the list is bounded by the
    // loaded columns anyway (added rows of base columns, which edits size to them).
    Table readTable(quint64 maximumLists, quint64 maximumCells, bool chargeEmptyCells)
    {
        const qint64 lists = count(maximumLists, 0);
        const qint64 rows = count(quint64(lists), 20);
        spendPadding(lists - rows);
        Table table(static_cast<std::size_t>(lists));
        qint64 previousRow = -1;
        for (qint64 entry = 0; entry < rows; ++entry) {
            const qint32 row = int32();
            archive.checkStatus();
            require(row > previousRow && row < lists);
            previousRow = row;
            const qint64 length = count(maximumCells, 0);
            const qint64 cells = count(quint64(length), 12);
            if (chargeEmptyCells)
                spendPadding(length - cells);
            std::vector<CharVec> &list = table[std::size_t(row)];
            list.resize(std::size_t(length));
            qint64 previousCell = -1;
            for (qint64 c = 0; c < cells; ++c) {
                const qint32 index = int32();
                archive.checkStatus();
                require(index > previousCell && index < length);
                previousCell = index;
                const QByteArray bytes = byteArray(maximumCellBytes);
                list[std::size_t(index)].assign(bytes.constData(),
                                                bytes.constData() + bytes.size());
            }
        }
        return table;
    }

    RecoveryArchive &archive;

private:
    qint64 padding;
};

void writeMapping(RecoveryArchive &archive, const IndexMapping &mapping)
{
    archive << qint32(mapping.size()) << mappingChunkSize;
    const int chunks = (mapping.size() + mappingChunkSize - 1) / mappingChunkSize;
    for (int k = 0; k < chunks; ++k) {
        const IndexMapping::Chunk &chunk = mapping.chunks[std::size_t(k)];
        const std::size_t n = std::min(chunk.values.size(), std::size_t(mapping.chunkEntries(k)));
        // The base only matters without explicit values; with them the first one is the base.
        archive << qint32(n == 0 ? chunk.base : chunk.values.front()) << qint32(n);
        for (std::size_t j = 0; j < n; ++j)
            archive << qint32(chunk.values[j]);
        archive.checkStatus();
    }
}

void writeTable(RecoveryArchive &archive, const Table &table)
{
    const auto holdsBytes = [](const CharVec &cell) { return !cell.empty(); };
    qint64 rows = 0;
    for (const std::vector<CharVec> &list : table) {
        if (std::any_of(list.begin(), list.end(), holdsBytes))
            ++rows;
    }
    archive << qint64(table.size()) << rows;
    for (std::size_t r = 0; r < table.size(); ++r) {
        const std::vector<CharVec> &list = table[r];
        const qint64 cells = qint64(std::count_if(list.begin(), list.end(), holdsBytes));
        if (cells == 0)
            continue;
        archive << qint32(r) << qint64(list.size()) << cells;
        for (std::size_t c = 0; c < list.size(); ++c) {
            if (list[c].empty())
                continue;
            archive << qint32(c);
            archive.writeByteArray(list[c].data(), qint64(list[c].size()));
        }
    }
    archive.checkStatus();
}

void writeSlots(RecoveryArchive &archive, const quint32 *slots, int count)
{
    QByteArray bytes(qsizetype(count) * 4, Qt::Uninitialized);
    for (int i = 0; i < count; ++i)
        qToLittleEndian<quint32>(slots[i], bytes.data() + qsizetype(i) * 4);
    if (archive.writeRawData(bytes.constData(), int(bytes.size())) != bytes.size())
        archive.setStatus(QDataStream::WriteFailed);
}

template<typename Counts, typename Sums>
void addToStatistics(Counts &counts, Sums &sums, std::size_t at, std::size_t length)
{
    qint32 &count = counts[at];
    if (count < INT32_MAX)
        ++count;
    sums[at] += length;
}

// The columns a table's statistics must cover: one past the last non-empty cell.
std::size_t statisticsWidth(const Table &table)
{
    std::size_t width = 0;
    for (const std::vector<CharVec> &list : table) {
        for (std::size_t c = list.size(); c > width; --c) {
            if (!list[c - 1].empty()) {
                width = c;
                break;
            }
        }
    }
    return width;
}

template<typename Counts, typename Sums>
void countTable(const Table &table, Counts &counts, Sums &sums, std::size_t width)
{
    counts.assign(std::max(counts.size(), width), 0);
    sums.assign(std::max(sums.size(), width), 0);
    for (const std::vector<CharVec> &list : table) {
        for (std::size_t c = 0; c < list.size(); ++c) {
            if (!list[c].empty())
                addToStatistics(counts, sums, c, list[c].size());
        }
    }
}

} // namespace

QJsonObject EditableDataContainer::fileParametersToJson() const
{
    QJsonObject parameters;
    parameters.insert(QStringLiteral("delimiter_open"), delimiterOpen);
    parameters.insert(QStringLiteral("delimiter_save"), delimiterSave);
    parameters.insert(QStringLiteral("encoding"), encoding);
    parameters.insert(QStringLiteral("parsing_standard"), parsingStandard);
    parameters.insert(QStringLiteral("line_ending"), lineEnding);
    parameters.insert(QStringLiteral("write_bom"), writeBom);
    parameters.insert(QStringLiteral("save_with_trailing_delimiters"), saveWithTrailingDelimiters);
    parameters.insert(QStringLiteral("row_limit"), rowLimit);
    return parameters;
}

void EditableDataContainer::applyFileParametersJson(const QJsonObject &parameters)
{
    const auto integer = [&](const char *key) {
        const QJsonValue value = parameters.value(QLatin1String(key));
        return value.isDouble() ? value.toInt(-1) : -1;
    };
    const int newEncoding = integer("encoding");
    const int standard = integer("parsing_standard");
    const int ending = integer("line_ending");
    if (quint32(newEncoding) > quint32(KOI8_R) || quint32(standard) > quint32(ASCII_SEPARATED)
        || quint32(ending) > quint32(RECORD_SEPARATOR))
        throw invalidData();

    setDelimiters(parameters.value(QStringLiteral("delimiter_open")).toString(),
                  parameters.value(QStringLiteral("delimiter_save")).toString());
    setEncoding(EncodingType(newEncoding));
    setParsingStandard(ParsingStandard(standard));
    setLineEnding(LineEndingType(ending));
    writeBom = parameters.value(QStringLiteral("write_bom")).toBool(false);
    setSaveWithTrailingDelimiters(
        parameters.value(QStringLiteral("save_with_trailing_delimiters")).toBool(false));
    rowLimit = parameters.value(QStringLiteral("row_limit")).toInt(2147483647);
}

void EditableDataContainer::writeRecoveryState(RecoveryArchive &archive) const
{
    if (overlay.batchDepth() > 0)
        throw invalidData();

    archive << qint32(loadedRowCount) << qint32(loadedColCount) << qint32(currentRowCount)
            << qint32(currentColCount) << qint32(rawRowCount) << qint32(rawColCount)
            << qint32(delimiterLength) << qint32(loadParsingStandard);
    archive.checkStatus();
    writeMapping(archive, rowMapping);
    writeMapping(archive, colMapping);

    archive << qint64(overlayValues.size());
    for (const CharVec &value : overlayValues)
        archive.writeByteArray(value.data(), qint64(value.size()));

    archive << qint32(blockSize);
    const std::vector<quint64> keys = overlay.blockKeys();
    archive << qint64(keys.size());
    std::vector<quint32> column;
    for (const quint64 key : keys) {
        const CellOverlay::BlockState state = overlay.blockState(key);
        const std::vector<std::pair<quint32, quint32>> entries = overlay.blockEntries(key);
        const quint64 area = quint64(state.rowExtent) * quint64(state.colExtent);
        const bool sparse = quint64(entries.size()) * 8 < area * 4;
        archive << qint64(key) << qint32(state.rowExtent) << qint32(state.colExtent)
                << qint8(sparse ? 1 : 0);
        if (sparse) {
            archive << qint64(entries.size());
            for (const auto &[cellKey, index] : entries)
                archive << qint32(cellKey) << qint32(index);
        } else {
            // Entries come column by column, so each grid column is filled in turn.
            auto entry = entries.begin();
            for (int co = 0; co < state.colExtent; ++co) {
                column.assign(std::size_t(state.rowExtent), noEntry);
                for (; entry != entries.end() && int(entry->first / blockSize) == co; ++entry) {
                    const int ro = int(entry->first % blockSize);
                    if (ro < state.rowExtent)
                        column[std::size_t(ro)] = entry->second;
                }
                writeSlots(archive, column.data(), state.rowExtent);
            }
        }
        archive.checkStatus();
    }

    writeTable(archive, addedColsOfBaseRows);
    writeTable(archive, addedRowsBaseCols);
    writeTable(archive, addedRowsAddedCols);
    archive.checkStatus();
}

void EditableDataContainer::readRecoveryState(RecoveryArchive &archive)
{
    const qint64 loadedCells = qint64(loadedRowCount) * qint64(loadedColCount);
    BodyReader reader(archive, std::max(paddingFloor, loadedCells) + archive.bytesLeft());

    const qint32 loadedRows = reader.int32();
    const qint32 loadedCols = reader.int32();
    const qint32 rows = reader.int32();
    const qint32 cols = reader.int32();
    const qint32 rawRows = reader.int32();
    const qint32 rawCols = reader.int32();
    const qint32 delimiterBytes = reader.int32();
    const qint32 standard = reader.int32();
    archive.checkStatus();
    reader.require(loadedRows == loadedRowCount && loadedCols == loadedColCount);
    reader.require(rows >= 0 && cols >= 0);
    reader.require(rawRows >= std::max(loadedRows, rows) && rawCols >= std::max(loadedCols, cols));
    reader.require(delimiterBytes >= 0 && delimiterBytes <= maximumDelimiterLength);
    reader.require(standard >= 0 && standard <= ASCII_SEPARATED);

    rowMapping = reader.readMapping(rows, rawRows);
    colMapping = reader.readMapping(cols, rawCols);

    const qint64 valueCount = reader.count(maximumOverlayValues, 8);
    std::vector<CharVec> values;
    values.reserve(std::size_t(valueCount));
    for (qint64 i = 0; i < valueCount; ++i) {
        const QByteArray bytes = reader.byteArray(maximumCellBytes);
        values.emplace_back(bytes.constData(), bytes.constData() + bytes.size());
    }
    overlayValues.swap(values);
    std::vector<CharVec>().swap(values);

    reader.require(reader.int32() == blockSize);
    const quint64 maximumBlocks
        = (quint64(loadedCols) / blockSize + 1) * (quint64(loadedRows) / blockSize + 1);
    const qint64 blockCount = reader.count(maximumBlocks, 17);
    // The overlay is replaced: slots recorded for the contents before mean nothing now, and
    // the numbers read of them are given back.
    ParsedNumberCache::shared().drop(version);
    version = drawResetCount();
    overlay.clear();
    std::vector<quint32> grid;
    QByteArray column;
    for (qint64 b = 0; b < blockCount; ++b) {
        qint64 key = 0;
        qint32 rowExtent = 0;
        qint32 colExtent = 0;
        qint8 encoding = 0;
        reader.need(17);
        archive >> key >> rowExtent >> colExtent >> encoding;
        archive.checkStatus();
        const qint64 firstRow = qint64(quint32(quint64(key) >> 32)) * blockSize;
        const qint64 firstCol = qint64(quint32(quint64(key))) * blockSize;
        reader.require(rowExtent >= 1 && rowExtent <= blockSize && colExtent >= 1
                       && colExtent <= blockSize && (encoding == 0 || encoding == 1)
                       && firstRow < loadedRows && firstCol < loadedCols);
        grid.assign(std::size_t(rowExtent) * std::size_t(colExtent), noEntry);
        const auto checkSlot = [&](int ro, int co, quint32 index) {
            reader.require(index != noEntry && index < overlayValues.size()
                           && firstRow + ro < loadedRows && firstCol + co < loadedCols);
            grid[std::size_t(co) * std::size_t(rowExtent) + std::size_t(ro)] = index;
        };
        if (encoding == 1) {
            const qint64 used = reader.count(quint64(rowExtent) * quint64(colExtent), 8);
            qint64 previousKey = -1;
            for (qint64 i = 0; i < used; ++i) {
                const qint32 cellKey = reader.int32();
                const quint32 index = quint32(reader.int32());
                reader.require(cellKey >= 0 && cellKey > previousKey);
                previousKey = cellKey;
                const int ro = cellKey % blockSize;
                const int co = cellKey / blockSize;
                reader.require(ro < rowExtent && co < colExtent);
                checkSlot(ro, co, index);
            }
        } else {
            column.resize(qsizetype(rowExtent) * 4);
            for (int co = 0; co < colExtent; ++co) {
                reader.need(column.size());
                if (archive.readRawData(column.data(), int(column.size())) != column.size())
                    archive.setStatus(QDataStream::ReadPastEnd);
                archive.checkStatus();
                for (int ro = 0; ro < rowExtent; ++ro) {
                    const quint32 index
                        = qFromLittleEndian<quint32>(column.constData() + qsizetype(ro) * 4);
                    if (index != noEntry)
                        checkSlot(ro, co, index);
                }
            }
        }
        archive.checkStatus();
        reader.require(overlay.insertDenseBlock(quint64(key), rowExtent, colExtent, grid));
    }
    std::vector<quint32>().swap(grid);

    const quint64 addedRows = quint64(rawRows - loadedRows);
    const quint64 addedCols = quint64(rawCols - loadedCols);
    addedColsOfBaseRows = reader.readTable(quint64(loadedRows), addedCols, true);
    addedRowsBaseCols = reader.readTable(addedRows, quint64(loadedCols), false);
    addedRowsAddedCols = reader.readTable(addedRows, addedCols, true);

    currentRowCount = rows;
    currentColCount = cols;
    rawRowCount = rawRows;
    rawColCount = rawCols;
    delimiterLength = delimiterBytes;
    loadParsingStandard = standard;

    baseCellCounts.assign(std::size_t(loadedCols), 0);
    baseCellByteSums.assign(std::size_t(loadedCols), 0);
    for (const quint64 key : overlay.blockKeys()) {
        for (const auto &[cellKey, index] : overlay.blockEntries(key)) {
            const int col = CellOverlay::colOf(key, cellKey);
            addToStatistics(baseCellCounts, baseCellByteSums, std::size_t(col),
                            overlayValues[index].size());
        }
    }
    addedRowsBaseCellCounts.assign(std::size_t(loadedCols), 0);
    addedRowsBaseCellByteSums.assign(std::size_t(loadedCols), 0);
    countTable(addedRowsBaseCols, addedRowsBaseCellCounts, addedRowsBaseCellByteSums,
               std::size_t(loadedCols));
    addedColsCellCounts.clear();
    addedColsCellByteSums.clear();
    countTable(addedColsOfBaseRows, addedColsCellCounts, addedColsCellByteSums,
               statisticsWidth(addedColsOfBaseRows));
    addedRowsAddedColsCellCounts.clear();
    addedRowsAddedColsCellByteSums.clear();
    countTable(addedRowsAddedCols, addedRowsAddedColsCellCounts, addedRowsAddedColsCellByteSums,
               statisticsWidth(addedRowsAddedCols));
    archive.checkStatus();
}

void EditableDataContainer::setRecoveryBaselinePaths(const QString &sourcePath,
                                                     const QString &baselinePath)
{
    recoverySourcePath = sourcePath;
    recoveryBaselinePath = baselinePath;
}

bool EditableDataContainer::preserveRecoveryBaseline(const std::function<bool(int)> &progress)
{
    const RecoveryBaselineWork work = RecoveryBaselineWork::of(*this, true);
    if (work.baselinePath.isEmpty())
        return true;
    sourceDigestValue = work.run(progress);
    return true;
}

RecoveryBaselineWork RecoveryBaselineWork::of(const EditableDataContainer &storage, bool copy)
{
    RecoveryBaselineWork work;
    work.knownDigest = storage.sourceDigestValue;
    const QString source = storage.sourceFilePath();
    const QString current = storage.filePath();
    if (!storage.buffer.empty()) {
        work.bytes = storage.buffer.data();
        work.size = qint64(storage.buffer.size());
    } else if (storage.fileSize != 0) {
        work.readPath = source;
    }
    if (!copy || storage.fileSize == 0 || storage.recoveryBaselinePath.isEmpty())
        return work;
    // An unsaved stream-edit table still reads its own file, which is then the baseline.
    if (storage.fileHandlingMode == STREAM_EDIT && !storage.savedSinceLoad
        && !QFileInfo::exists(storage.recoverySourcePath) && source == current)
        return work;
    if (QFileInfo::exists(storage.recoveryBaselinePath))
        return work;
    work.baselinePath = storage.recoveryBaselinePath;
    if (storage.buffer.empty()) {
        if (!QFileInfo::exists(source) && QFileInfo::exists(current))
            work.readPath = current;
        work.size = storage.fileSize;
        work.file = std::make_shared<QFile>();
        QString detail;
        switch (PlatformRegularFile::openForReading(*work.file, work.readPath, {}, &detail)) {
        case PlatformRegularFile::Opened::Open:
            break;
        case PlatformRegularFile::Opened::NotRegular:
            work.openError = recoveryFileError(
                work.readPath, PlatformRegularFile::notRegularFileText(work.readPath));
            break;
        case PlatformRegularFile::Opened::Missing:
        case PlatformRegularFile::Opened::Failed:
            work.openError = recoveryFileError(work.readPath, detail);
            break;
        }
    }
    return work;
}

QByteArray RecoveryBaselineWork::run(const std::function<bool(int)> &progress) const
{
    const RecoveryBaselineWork &work = *this;
    if (work.baselinePath.isEmpty()) {
        if (!work.knownDigest.isEmpty())
            return work.knownDigest;
        if (!work.bytes && !work.readPath.isEmpty())
            return recoveryFileDigest(work.readPath, progress);
        return BlockDigest::ofBytes(work.bytes, work.size,
                                    [&](int percent) { report(progress, percent); });
    }

    const auto reportWritten = [&](qint64 written) {
        report(progress, int(std::min<qint64>(written * 100 / std::max<qint64>(work.size, 1), 100)));
    };
    QByteArray digest;
    const auto writer = [&](QIODevice &device) {
        BlockDigest hash;
        qint64 written = 0;
        const auto put = [&](const char *data, qint64 size) {
            if (device.write(data, size) != size)
                throw RecoveryError(device.errorString());
            hash.addData(QByteArrayView(data, size));
            written += size;
            reportWritten(written);
        };
        if (!work.bytes) {
            const QString &path = work.readPath;
            if (!work.file || !work.openError.isEmpty())
                throw RecoveryError(work.openError);
            QFile &file = *work.file;
            QByteArray piece(pieceSize, Qt::Uninitialized);
            for (;;) {
                const qint64 got = file.read(piece.data(), pieceSize);
                if (got < 0 || (got == 0 && file.error() != QFileDevice::NoError))
                    throw RecoveryError(recoveryFileError(path, file.errorString()));
                if (got == 0)
                    break;
                put(piece.constData(), got);
            }
        } else {
            for (qint64 done = 0; done < work.size;) {
                const qint64 piece = std::min(work.size - done, pieceSize);
                put(work.bytes + done, piece);
                done += piece;
            }
        }
        digest = hash.result();
        if (!work.knownDigest.isEmpty() && work.knownDigest != digest)
            throw invalidData();
    };
    writeRecoveryFileLocked(work.baselinePath, writer, progress);
    return digest;
}

bool EditableDataContainer::sourceUnchangedSinceLoad() const
{
    return loadedSourceIdentity
        && loadedSourceIdentity == WrittenFileIdentity::ofPath(sourceFilePath());
}

QByteArray EditableDataContainer::sourceDigest(const std::function<bool(int)> &progress)
{
    if (!sourceDigestValue.isEmpty())
        return sourceDigestValue;
    if (buffer.empty() && fileSize != 0) {
        sourceDigestValue = recoveryFileDigest(sourceFilePath(), progress);
        return sourceDigestValue;
    }
    sourceDigestValue = BlockDigest::ofBytes(buffer.data(), qint64(buffer.size()),
                                             [&](int percent) { report(progress, percent); });
    return sourceDigestValue;
}
