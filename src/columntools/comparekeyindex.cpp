#include "columntools/comparekeyindex.h"

#include "columntools/comparecolumnsconfig.h"
#include "core/blockprogress.h"
#include "core/threadpool.h"

#include <QHashFunctions>

#include <algorithm>
#include <cstring>

namespace {

constexpr std::size_t smallestKeyBlock = std::size_t(1) << 14;
// On one thread the rows still come in blocks of at most this many, as a block is where a
// phase looks at the cancel first.
constexpr std::size_t largestBlock = std::size_t(1) << 17;
// The rows a partition is meant to hold, so that its table stays in a core's cache.
constexpr std::size_t partitionRows = 16384;
constexpr int maxPartitionBits = 12;

// Each unit's lower case as QString::toLower gives it, for the units from U+0080 on outside
// the surrogates; 0 where that is more than one unit (the capital I with dot above), and for
// the surrogates, whose lower case depends on their neighbours.
const std::vector<char16_t> &lowerUnits()
{
    static const std::vector<char16_t> table = [] {
        std::vector<char16_t> units(0x10000, 0);
        for (char32_t unit = 0x80; unit < 0x10000; ++unit) {
            if (QChar::isSurrogate(unit))
                continue;
            const QString lower = QString(QChar(char16_t(unit))).toLower();
            if (lower.size() == 1 && !lower.at(0).isNull())
                units[unit] = lower.at(0).unicode();
        }
        return units;
    }();
    return table;
}

// A key in its compact form: its units as bytes when every one is below 256, else the
// units themselves, so that two keys are equal exactly when their forms are.
struct CompactKey
{
    const void *data = nullptr;
    quint32 size = 0;
    bool wide = false;

    std::size_t bytes() const { return wide ? 2 * std::size_t(size) : size; }
    bool operator==(const CompactKey &other) const
    {
        return size == other.size && wide == other.wide
            && std::memcmp(data, other.data, bytes()) == 0;
    }
};

// normalizeCompareValue of one text after another, in its compact form, as a view of the
// text or of buffers it keeps: the table above lowers a text unit by unit, and only a text it
// cannot lower is handed to QString::toLower, which allocates.
class KeyReader
{
public:
    explicit KeyReader(const CompareColumnsConfig &config)
        : caseSensitive(config.caseSensitive)
        , trim(config.trimWhitespace)
        , lower(lowerUnits())
    { }

    // Valid until the next call; empty for an empty key.
    CompactKey key(const QString &value)
    {
        const QStringView view = trim ? QStringView(value).trimmed() : QStringView(value);
        if (view.isEmpty())
            return {};
        if (caseSensitive)
            return compact(view);
        const std::size_t n = std::size_t(view.size());
        if (narrow.size() < n)
            narrow.resize(n);
        const char16_t *in = view.utf16();
        for (std::size_t i = 0; i < n; ++i) {
            const char16_t lowered = lowerUnit(in[i]);
            if (!lowered || lowered > 0xFF)
                return compact(lowerAll(view, value));
            narrow[i] = quint8(lowered);
        }
        return { narrow.data(), quint32(n), false };
    }

private:
    char16_t lowerUnit(char16_t unit) const
    {
        if (unit >= 0x80)
            return lower[unit];
        return unit >= u'A' && unit <= u'Z' ? char16_t(unit + 32) : unit;
    }

    QStringView lowerAll(QStringView view, const QString &value)
    {
        const std::size_t n = std::size_t(view.size());
        if (wide.size() < n)
            wide.resize(n);
        for (std::size_t i = 0; i < n; ++i) {
            wide[i] = lowerUnit(view[qsizetype(i)].unicode());
            if (!wide[i]) {
                fallback = normalizeCompareValue(value, false, trim);
                return fallback;
            }
        }
        return QStringView(wide.data(), qsizetype(n));
    }

    CompactKey compact(QStringView units)
    {
        const std::size_t n = std::size_t(units.size());
        const char16_t *in = units.utf16();
        if (std::any_of(in, in + n, [](char16_t unit) { return unit > 0xFF; }))
            return { in, quint32(n), true };
        if (narrow.size() < n)
            narrow.resize(n);
        std::copy(in, in + n, narrow.begin());
        return { narrow.data(), quint32(n), false };
    }

    bool caseSensitive;
    bool trim;
    const std::vector<char16_t> &lower;
    std::vector<quint8> narrow;
    std::vector<char16_t> wide;
    QString fallback;
};

// The hash of a key's compact form.
quint64 keyHash(const CompactKey &key)
{
    return quint64(qHashBits(key.data, key.bytes(), key.wide ? 1 : 0));
}

// Where one block's keys of one partition go: their place among the partition's keys and
// the place of their bytes.
struct Place
{
    std::size_t key;
    std::size_t byte;
};

// A key as a partition holds it: its row, its size in units, and whether it is wide. A cell
// of 2^31 units would take 4 GiB as a QString, so the size leaves the top bit free.
struct PlacedKey
{
    quint32 row;
    quint32 sizeAndWide;
};
constexpr quint32 wideBit = quint32(1) << 31;

// A key seen in a partition: its hash, the row it was first seen in, its sides so far, and
// where its bytes are.
struct Distinct
{
    quint64 hash;
    std::size_t byte;
    quint32 row;
    quint32 sizeAndWide;
    quint8 sides;
};

} // namespace

qint64 CompareKeyIndex::progressUnits(const CompareColumnsConfig &config)
{
    return 3 * (qint64(config.sourceA.values.size()) + qint64(config.sourceB.values.size()));
}

bool CompareKeyIndex::build(const CompareColumnsConfig &config, BlockProgress &progress)
{
    const QString *valuesA = config.sourceA.values.constData();
    const QString *valuesB = config.sourceB.values.constData();
    const std::size_t countA = std::size_t(config.sourceA.values.size());
    const std::size_t n = countA + std::size_t(config.sourceB.values.size());
    const auto text = [&](std::size_t row) -> const QString & {
        return row < countA ? valuesA[row] : valuesB[row - countA];
    };
    first.resize(n);
    lowerUnits();

    // Every key is copied once, in its compact form, into the partition its hash's top bits
    // name, each partition keeping its rows in order. A partition then finds its distinct
    // keys alone, in memory of its own, and the first row of a key is the same whatever the
    // thread count.
    int bits = 0;
    while (bits < maxPartitionBits && (n >> bits) > partitionRows)
        ++bits;
    const std::size_t partitions = std::size_t(1) << bits;
    const auto partitionOf
        = [bits](quint64 hash) { return bits ? std::size_t(hash >> (64 - bits)) : std::size_t(0); };
    const int blocks = std::max(ThreadPool::blockCount(n, smallestKeyBlock),
                                int((n + largestBlock - 1) / largestBlock));
    const auto blockStart = [&](int block) { return n * std::size_t(block) / std::size_t(blocks); };

    // Per block and partition, the count of keys and of their bytes; then where they go.
    std::vector<Place> places(std::size_t(blocks) * partitions, Place { 0, 0 });
    ThreadPool::runBlocks(blocks, [&](int block) {
        KeyReader reader(config);
        BlockProgressBatch batch(progress);
        Place *counts = places.data() + std::size_t(block) * partitions;
        for (std::size_t row = blockStart(block), end = blockStart(block + 1); row < end; ++row) {
            first[row] = NotFirst;
            const CompactKey key = reader.key(text(row));
            if (key.size) {
                Place &count = counts[partitionOf(keyHash(key))];
                ++count.key;
                count.byte += key.bytes();
            }
            if (!batch.add())
                return;
        }
        batch.flush();
    });
    if (progress.isStopped())
        return false;

    std::vector<Place> partitionStart(partitions + 1);
    Place placed { 0, 0 };
    for (std::size_t p = 0; p < partitions; ++p) {
        partitionStart[p] = placed;
        for (int block = 0; block < blocks; ++block) {
            Place &place = places[std::size_t(block) * partitions + p];
            const Place count = place;
            place = placed;
            placed.key += count.key;
            placed.byte += count.byte;
        }
    }
    partitionStart[partitions] = placed;
    std::vector<PlacedKey, UninitializedAllocator<PlacedKey>> keys(placed.key);
    std::vector<quint8, UninitializedAllocator<quint8>> keyBytes(placed.byte);
    ThreadPool::runBlocks(blocks, [&](int block) {
        KeyReader reader(config);
        BlockProgressBatch batch(progress);
        Place *place = places.data() + std::size_t(block) * partitions;
        for (std::size_t row = blockStart(block), end = blockStart(block + 1); row < end; ++row) {
            const CompactKey key = reader.key(text(row));
            if (key.size) {
                Place &to = place[partitionOf(keyHash(key))];
                keys[to.key++] = { quint32(row), key.size | (key.wide ? wideBit : 0) };
                std::memcpy(keyBytes.data() + to.byte, key.data, key.bytes());
                to.byte += key.bytes();
            }
            if (!batch.add())
                return;
        }
        batch.flush();
    });
    if (progress.isStopped())
        return false;

    const int partitionBlocks = ThreadPool::blockCount(partitions, 1);
    ThreadPool::runBlocks(partitionBlocks, [&](int block) {
        BlockProgressBatch batch(progress);
        std::vector<quint32> slots;
        std::vector<Distinct> distinct;
        const std::size_t firstPartition = partitions * std::size_t(block) / partitionBlocks;
        const std::size_t lastPartition = partitions * std::size_t(block + 1) / partitionBlocks;
        for (std::size_t p = firstPartition; p < lastPartition; ++p) {
            const std::size_t from = partitionStart[p].key;
            const std::size_t to = partitionStart[p + 1].key;
            std::size_t capacity = 16;
            while (capacity < 2 * (to - from))
                capacity *= 2;
            const std::size_t mask = capacity - 1;
            slots.assign(capacity, 0);
            distinct.clear();
            std::size_t byte = partitionStart[p].byte;
            for (std::size_t k = from; k < to; ++k) {
                const PlacedKey placedKey = keys[k];
                const CompactKey key { keyBytes.data() + byte, placedKey.sizeAndWide & ~wideBit,
                                       (placedKey.sizeAndWide & wideBit) != 0 };
                const quint64 hash = keyHash(key);
                const quint8 side = placedKey.row < countA ? OnlyInA : OnlyInB;
                // The partition took the hash's top bits; the slot takes its low ones.
                for (std::size_t slot = std::size_t(hash) & mask;; slot = (slot + 1) & mask) {
                    const quint32 taken = slots[slot];
                    if (!taken) {
                        distinct.push_back(
                            { hash, byte, placedKey.row, placedKey.sizeAndWide, side });
                        slots[slot] = quint32(distinct.size());
                        break;
                    }
                    Distinct &entry = distinct[taken - 1];
                    if (entry.hash == hash && entry.sizeAndWide == placedKey.sizeAndWide
                        && key == CompactKey { keyBytes.data() + entry.byte, key.size, key.wide }) {
                        entry.sides |= side;
                        break;
                    }
                }
                byte += key.bytes();
                if (!batch.add())
                    return;
            }
            for (const Distinct &entry : distinct)
                first[entry.row] = entry.sides;
        }
        batch.flush();
    });
    return !progress.isStopped() && progress.advance(qint64(n - placed.key));
}
