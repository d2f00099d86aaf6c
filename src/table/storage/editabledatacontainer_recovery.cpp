// The container's part of a crash-recovery snapshot: the file parameters, the body of every
// edit since the load, the baseline copy of the loaded file and the digest that ties them.

#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "core/recoveryfiles.h"
#include "core/recoverytext.h"
#include "core/threadpool.h"
#include "platform/platformregularfile.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/parsednumbercache.h"
#include "table/storage/pendingsourcedigest.h"
#include "table/storage/recoverybaselinework.h"
#include "table/storage/recoverystatebytes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>
#include <QJsonValue>
#include <QtEndian>

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <cstring>
#include <limits>
#include <memory>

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

RecoveryError invalidData()
{
    return RecoveryError(RecoveryText::tr("The recovery snapshot contains invalid table data."));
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

// Little-endian fields into a buffer sized beforehand, as the archive's stream writes them.
class Out
{
public:
    explicit Out(char *at)
        : at(at)
    { }
    void i8(qint8 value) { *at++ = char(value); }
    void i32(qint32 value)
    {
        qToLittleEndian<qint32>(value, at);
        at += 4;
    }
    void i64(qint64 value)
    {
        qToLittleEndian<qint64>(value, at);
        at += 8;
    }
    void raw(const char *data, std::size_t length)
    {
        if (length > 0)
            std::memcpy(at, data, length);
        at += length;
    }
    // A byte array: its 64-bit length, then its bytes.
    void bytes(const CharVec &value)
    {
        i64(qint64(value.size()));
        raw(value.data(), value.size());
    }

private:
    char *at;
};

// One stretch of the body: groups of items whose bytes are sized and then written in place
// independently of each other, so that both run over the pool.
struct Stretch
{
    int groups = 0;
    std::function<qint64(int group)> size;
    std::function<void(int group, Out &out)> fill;
};

Stretch fixedStretch(qint64 bytes, std::function<void(Out &)> fill)
{
    return { 1, [bytes](int) { return bytes; },
             [fill = std::move(fill)](int, Out &out) { fill(out); } };
}

int groupsOf(std::size_t items, std::size_t perGroup)
{
    return int((items + perGroup - 1) / perGroup);
}

std::pair<std::size_t, std::size_t> groupRange(int group, std::size_t perGroup, std::size_t items)
{
    const std::size_t first = std::size_t(group) * perGroup;
    return { first, std::min(items, first + perGroup) };
}

std::atomic<bool> tinyPieces { false };

// Items per group of each stretch: enough that a group is worth a pool task.
std::size_t perGroup(std::size_t items)
{
    return tinyPieces.load(std::memory_order_relaxed) ? 1 : items;
}
const std::size_t chunksPerGroup = 256;
const std::size_t valuesPerGroup = 8192;
const std::size_t blocksPerGroup = 16;
const std::size_t listsPerGroup = 4096;

// The mapping's explicit values of chunk k: those inside the mapping.
std::size_t explicitCount(const IndexMapping &mapping, std::size_t k)
{
    return std::min(mapping.chunks[k].values.size(), std::size_t(mapping.chunkEntries(int(k))));
}

void addMapping(std::vector<Stretch> &stretches, const IndexMapping &mapping)
{
    stretches.push_back(fixedStretch(8, [&mapping](Out &out) {
        out.i32(qint32(mapping.size()));
        out.i32(mappingChunkSize);
    }));
    const std::size_t chunks
        = std::size_t((mapping.size() + mappingChunkSize - 1) / mappingChunkSize);
    stretches.push_back({ groupsOf(chunks, perGroup(chunksPerGroup)),
                          [&mapping, chunks](int group) {
                              const auto [first, end]
                                  = groupRange(group, perGroup(chunksPerGroup), chunks);
                              qint64 bytes = 0;
                              for (std::size_t k = first; k < end; ++k)
                                  bytes += 8 + 4 * qint64(explicitCount(mapping, k));
                              return bytes;
                          },
                          [&mapping, chunks](int group, Out &out) {
                              const auto [first, end]
                                  = groupRange(group, perGroup(chunksPerGroup), chunks);
                              for (std::size_t k = first; k < end; ++k) {
                                  const IndexMapping::Chunk &chunk = mapping.chunks[k];
                                  const std::size_t n = explicitCount(mapping, k);
                                  // The base only matters without explicit values; with them the
                                  // first one is the base.
                                  out.i32(qint32(n == 0 ? chunk.base : chunk.values.front()));
                                  out.i32(qint32(n));
                                  for (std::size_t j = 0; j < n; ++j)
                                      out.i32(qint32(chunk.values[j]));
                              }
                          } });
}

void addValues(std::vector<Stretch> &stretches, const std::vector<CharVec> &values)
{
    stretches.push_back(fixedStretch(8, [&values](Out &out) { out.i64(qint64(values.size())); }));
    stretches.push_back({ groupsOf(values.size(), perGroup(valuesPerGroup)),
                          [&values](int group) {
                              const auto [first, end]
                                  = groupRange(group, perGroup(valuesPerGroup), values.size());
                              qint64 bytes = 0;
                              for (std::size_t i = first; i < end; ++i)
                                  bytes += 8 + qint64(values[i].size());
                              return bytes;
                          },
                          [&values](int group, Out &out) {
                              const auto [first, end]
                                  = groupRange(group, perGroup(valuesPerGroup), values.size());
                              for (std::size_t i = first; i < end; ++i)
                                  out.bytes(values[i]);
                          } });
}

// A block is written as (cell key, index) pairs when those take less than half its grid.
bool writtenSparse(quint64 entries, const CellOverlay::BlockState &state)
{
    const quint64 area = quint64(state.rowExtent) * quint64(state.colExtent);
    return entries * 8 < area * 4;
}

void addBlocks(std::vector<Stretch> &stretches, const CellOverlay &overlay,
               std::shared_ptr<const std::vector<quint64>> keys)
{
    stretches.push_back(fixedStretch(12, [keys](Out &out) {
        out.i32(qint32(blockSize));
        out.i64(qint64(keys->size()));
    }));
    stretches.push_back(
        { groupsOf(keys->size(), perGroup(blocksPerGroup)),
          [&overlay, keys](int group) {
              const auto [first, end] = groupRange(group, perGroup(blocksPerGroup), keys->size());
              qint64 bytes = 0;
              for (std::size_t b = first; b < end; ++b) {
                  const quint64 key = (*keys)[b];
                  const CellOverlay::BlockState state = overlay.blockState(key);
                  quint64 entries = 0;
                  overlay.forEachBlockEntry(key, [&](quint32, quint32) { ++entries; });
                  bytes += 17
                      + (writtenSparse(entries, state)
                             ? 8 + 8 * qint64(entries)
                             : 4 * qint64(state.rowExtent) * qint64(state.colExtent));
              }
              return bytes;
          },
          [&overlay, keys](int group, Out &out) {
              const auto [first, end] = groupRange(group, perGroup(blocksPerGroup), keys->size());
              std::vector<quint32> column;
              for (std::size_t b = first; b < end; ++b) {
                  const quint64 key = (*keys)[b];
                  const CellOverlay::BlockState state = overlay.blockState(key);
                  const std::vector<std::pair<quint32, quint32>> entries
                      = overlay.blockEntries(key);
                  const bool sparse = writtenSparse(quint64(entries.size()), state);
                  out.i64(qint64(key));
                  out.i32(qint32(state.rowExtent));
                  out.i32(qint32(state.colExtent));
                  out.i8(qint8(sparse ? 1 : 0));
                  if (sparse) {
                      out.i64(qint64(entries.size()));
                      for (const auto &[cellKey, index] : entries) {
                          out.i32(qint32(cellKey));
                          out.i32(qint32(index));
                      }
                      continue;
                  }
                  // Entries come column by column, so each grid column is filled in turn.
                  auto entry = entries.begin();
                  for (int co = 0; co < state.colExtent; ++co) {
                      column.assign(std::size_t(state.rowExtent), noEntry);
                      for (; entry != entries.end() && int(entry->first / blockSize) == co;
                           ++entry) {
                          const int ro = int(entry->first % blockSize);
                          if (ro < state.rowExtent)
                              column[std::size_t(ro)] = entry->second;
                      }
                      for (const quint32 slot : column)
                          out.i32(qint32(slot));
                  }
              }
          } });
}

qint64 cellsWithBytes(const std::vector<CharVec> &list)
{
    return qint64(
        std::count_if(list.begin(), list.end(), [](const CharVec &cell) { return !cell.empty(); }));
}

void addTable(std::vector<Stretch> &stretches, const Table &table)
{
    qint64 rows = 0;
    for (const std::vector<CharVec> &list : table) {
        if (cellsWithBytes(list) > 0)
            ++rows;
    }
    stretches.push_back(fixedStretch(16, [&table, rows](Out &out) {
        out.i64(qint64(table.size()));
        out.i64(rows);
    }));
    stretches.push_back({ groupsOf(table.size(), perGroup(listsPerGroup)),
                          [&table](int group) {
                              const auto [first, end]
                                  = groupRange(group, perGroup(listsPerGroup), table.size());
                              qint64 bytes = 0;
                              for (std::size_t r = first; r < end; ++r) {
                                  qint64 cells = 0;
                                  for (const CharVec &cell : table[r]) {
                                      if (!cell.empty()) {
                                          ++cells;
                                          bytes += 12 + qint64(cell.size());
                                      }
                                  }
                                  if (cells > 0)
                                      bytes += 20;
                              }
                              return bytes;
                          },
                          [&table](int group, Out &out) {
                              const auto [first, end]
                                  = groupRange(group, perGroup(listsPerGroup), table.size());
                              for (std::size_t r = first; r < end; ++r) {
                                  const std::vector<CharVec> &list = table[r];
                                  const qint64 cells = cellsWithBytes(list);
                                  if (cells == 0)
                                      continue;
                                  out.i32(qint32(r));
                                  out.i64(qint64(list.size()));
                                  out.i64(cells);
                                  for (std::size_t c = 0; c < list.size(); ++c) {
                                      if (list[c].empty())
                                          continue;
                                      out.i32(qint32(c));
                                      out.bytes(list[c]);
                                  }
                              }
                          } });
}

// The body's groups in order, sized over the pool, then made in rounds of about roundBytes,
// each round's groups written in place over the pool and the round handed on whole.
class BodyMaker
{
public:
    // spread: whether the body is large enough to be worth the pool's threads.
    BodyMaker(std::vector<Stretch> stretches, bool spread, std::function<bool()> goOn)
        : stretches(std::move(stretches))
        , goOn(std::move(goOn))
        , spread(spread)
    {
        for (std::size_t s = 0; s < this->stretches.size(); ++s) {
            for (int g = 0; g < this->stretches[s].groups; ++g)
                groups.push_back({ s, g });
        }
        sizes.assign(groups.size(), 0);
        run(0, groups.size(),
            [this](std::size_t i) { sizes[i] = stretchOf(i).size(groups[i].second); });
        for (const qint64 bytes : sizes)
            total += bytes;
    }

    qint64 size() const { return total; }

    void make(qint64 roundBytes, const std::function<void(QByteArray)> &put)
    {
        std::size_t first = 0;
        while (first < groups.size()) {
            std::size_t end = first;
            qint64 bytes = 0;
            while (end < groups.size() && (end == first || bytes + sizes[end] <= roundBytes))
                bytes += sizes[end++];
            QByteArray round(qsizetype(bytes), Qt::Uninitialized);
            std::vector<qint64> offsets(end - first);
            qint64 at = 0;
            for (std::size_t i = first; i < end; ++i) {
                offsets[i - first] = at;
                at += sizes[i];
            }
            char *data = round.data();
            run(first, end, [&](std::size_t i) {
                Out out(data + offsets[i - first]);
                stretchOf(i).fill(groups[i].second, out);
            });
            put(std::move(round));
            first = end;
        }
    }

private:
    const Stretch &stretchOf(std::size_t i) const { return stretches[groups[i].first]; }

    // Every group of [first, end) over the pool; a stop asked meanwhile cancels.
    void run(std::size_t first, std::size_t end, const std::function<void(std::size_t)> &body)
    {
        std::atomic<bool> stopped { false };
        const auto ask = [&] {
            if (!stopped.load(std::memory_order_relaxed) && goOn && !goOn())
                stopped.store(true, std::memory_order_relaxed);
        };
        const std::size_t count = end - first;
        const int blocks = spread ? ThreadPool::blockCount(count, 1) : 1;
        ThreadPool::runBlocks(
            blocks,
            [&](int block) {
                const std::size_t from = first + count * std::size_t(block) / std::size_t(blocks);
                const std::size_t to = first + count * std::size_t(block + 1) / std::size_t(blocks);
                for (std::size_t i = from; i < to && !stopped.load(std::memory_order_relaxed); ++i)
                    body(i);
            },
            ask);
        ask();
        if (stopped.load())
            throw RecoveryError::canceled();
    }

    std::vector<Stretch> stretches;
    std::function<bool()> goOn;
    std::vector<std::pair<std::size_t, int>> groups;
    std::vector<qint64> sizes;
    qint64 total = 0;
    bool spread = false;
};

// What a round of the body may take in memory while it is written straight to its archive.
qint64 roundBytes()
{
    return tinyPieces.load(std::memory_order_relaxed) ? 1 : qint64(64) << 20;
}
constexpr int archivePieceBytes = 1 << 20;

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
    RecoveryStateBytes straight;
    straight.sink = [&archive](QByteArray round) { RecoveryStateBytes::write(archive, round); };
    takeRecoveryState(straight, std::numeric_limits<qint64>::max(),
                      [&archive](int) { return !archive.isCancelled(); });
}

bool EditableDataContainer::takeRecoveryState(RecoveryStateBytes &out, qint64 maximumBytes,
                                              const std::function<bool(int)> &progress) const
{
    if (overlay.batchDepth() > 0)
        throw invalidData();
    out.clear();
    std::vector<Stretch> stretches;
    const std::array<qint32, 8> counts { loadedRowCount,  loadedColCount,     currentRowCount,
                                         currentColCount, rawRowCount,        rawColCount,
                                         delimiterLength, loadParsingStandard };
    stretches.push_back(fixedStretch(32, [counts](Out &to) {
        for (const qint32 count : counts)
            to.i32(count);
    }));
    addMapping(stretches, rowMapping);
    addMapping(stretches, colMapping);
    addValues(stretches, overlayValues);
    addBlocks(stretches, overlay,
              std::make_shared<const std::vector<quint64>>(overlay.blockKeys()));
    addTable(stretches, addedColsOfBaseRows);
    addTable(stretches, addedRowsBaseCols);
    addTable(stretches, addedRowsAddedCols);

    // A few edits are made faster than the pool's threads wake up.
    const std::size_t cells = overlayValues.size() + addedColsOfBaseRows.size()
        + addedRowsBaseCols.size() + addedRowsAddedCols.size();
    BodyMaker body(std::move(stretches), cells >= 16384 || tinyPieces.load(),
                   [&progress] { return !progress || progress(-1); });
    if (body.size() > maximumBytes)
        return false;
    body.make(roundBytes(), [&out](QByteArray round) { out.append(std::move(round)); });
    return true;
}

void RecoveryStateBytes::append(QByteArray piece)
{
    size += piece.size();
    if (sink)
        sink(std::move(piece));
    else
        pieces.push_back(std::move(piece));
}

void RecoveryStateBytes::setTinyPiecesForTesting(bool tiny)
{
    tinyPieces.store(tiny);
}

void RecoveryStateBytes::clear()
{
    pieces.clear();
    size = 0;
}

void RecoveryStateBytes::write(RecoveryArchive &archive, const QByteArray &piece)
{
    for (qsizetype done = 0; done < piece.size();) {
        const int length = int(std::min<qsizetype>(piece.size() - done, archivePieceBytes));
        if (archive.writeRawData(piece.constData() + done, length) != length)
            archive.setStatus(QDataStream::WriteFailed);
        archive.checkStatus();
        done += length;
    }
}

void RecoveryStateBytes::writeTo(RecoveryArchive &archive) const
{
    for (const QByteArray &piece : pieces)
        write(archive, piece);
}

void RecoveryStateBytes::writeTo(QIODevice &device) const
{
    for (const QByteArray &piece : pieces) {
        for (qsizetype done = 0; done < piece.size();) {
            const qint64 length = std::min<qint64>(piece.size() - done, archivePieceBytes);
            if (device.write(piece.constData() + done, length) != length)
                throw RecoveryError(device.errorString());
            done += length;
        }
    }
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
    if (work.knownDigest.isEmpty())
        work.pendingDigest = storage.pendingSourceDigest;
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
    QByteArray knownDigest = work.knownDigest;
    if (knownDigest.isEmpty() && work.pendingDigest) {
        // The hashing the load left behind could not tell the loaded bytes: whatever the file
        // holds now need not be what the table's changes apply to.
        knownDigest = work.pendingDigest->result();
        if (knownDigest.isEmpty())
            throw invalidData();
    }
    if (work.baselinePath.isEmpty()) {
        if (!knownDigest.isEmpty())
            return knownDigest;
        if (!work.bytes && !work.readPath.isEmpty())
            return recoveryFileDigest(work.readPath, progress);
        return BlockDigest::ofBytes(work.bytes, work.size,
                                    [&](int percent) { report(progress, percent); });
    }

    const auto reportWritten = [&](qint64 written) {
        report(progress,
               int(std::min<qint64>(written * 100 / std::max<qint64>(work.size, 1), 100)));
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
        if (!knownDigest.isEmpty() && knownDigest != digest)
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

QByteArray EditableDataContainer::loadedSourceDigest() const
{
    if (!sourceDigestValue.isEmpty() || !pendingSourceDigest)
        return sourceDigestValue;
    return pendingSourceDigest->result();
}

QByteArray EditableDataContainer::sourceDigest(const std::function<bool(int)> &progress)
{
    if (sourceDigestValue.isEmpty() && pendingSourceDigest) {
        sourceDigestValue = pendingSourceDigest->result();
        if (sourceDigestValue.isEmpty())
            throw invalidData();
    }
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
