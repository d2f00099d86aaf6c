#include "columntools/foldedtextsort.h"

#include "core/blockprogress.h"
#include "core/parallelsort.h"
#include "core/threadpool.h"
#include "core/uninitializedallocator.h"

#include <QChar>
#include <QtEndian>

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace {

using ParallelSort::KeyedIndex;

constexpr std::size_t smallestBlock = std::size_t(1) << 14;
// A run of keys with equal leading bytes from this size on is radix sorted again, over the
// pool; a shorter one is sorted by comparison inside one block.
constexpr std::size_t poolRun = std::size_t(1) << 16;

struct FoldedKey
{
    const quint8 *bytes;
    std::size_t size;
};
using Keys = std::vector<FoldedKey, UninitializedAllocator<FoldedKey>>;
using Records = std::vector<KeyedIndex, UninitializedAllocator<KeyedIndex>>;

struct Span
{
    std::size_t first;
    std::size_t last;
};

// One compared value (1 to 0x110000) in the layout of UTF-8, which keeps the order of the
// values and never makes one code the start of another. No byte is zero, so the zeros past
// the end of a shorter key sort before whatever a longer key has there.
quint8 *appendValue(quint8 *out, char32_t value)
{
    if (value < 0x80) {
        *out++ = quint8(value);
    } else if (value < 0x800) {
        *out++ = quint8(0xC0 | (value >> 6));
        *out++ = quint8(0x80 | (value & 0x3F));
    } else if (value < 0x10000) {
        *out++ = quint8(0xE0 | (value >> 12));
        *out++ = quint8(0x80 | ((value >> 6) & 0x3F));
        *out++ = quint8(0x80 | (value & 0x3F));
    } else {
        *out++ = quint8(0xF0 | (value >> 18));
        *out++ = quint8(0x80 | ((value >> 12) & 0x3F));
        *out++ = quint8(0x80 | ((value >> 6) & 0x3F));
        *out++ = quint8(0x80 | (value & 0x3F));
    }
    return out;
}

// The values QString::compare with Qt::CaseInsensitive compares unit by unit: each unit's
// case folding, but for a low surrogate after a high one the folding of their code point;
// each one up, so that none is zero. At most four bytes a unit.
quint8 *appendFolded(quint8 *out, QStringView text)
{
    char32_t last = 0;
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        char32_t value;
        if (unit < 0x80)
            value = unit >= u'A' && unit <= u'Z' ? unit + 32 : unit;
        else if (QChar::isLowSurrogate(unit) && QChar::isHighSurrogate(last))
            value = QChar::toCaseFolded(QChar::surrogateToUcs4(char16_t(last), unit));
        else
            value = QChar::toCaseFolded(char32_t(unit));
        last = unit;
        out = appendValue(out, value + 1);
    }
    return out;
}

// Eight key bytes from offset on, the first one highest, zeros past the key's end.
quint64 chunkAt(const FoldedKey &key, std::size_t offset)
{
    if (offset >= key.size)
        return 0;
    quint64 bits = 0;
    const std::size_t left = key.size - offset;
    if (left >= 8) {
        std::memcpy(&bits, key.bytes + offset, 8);
        return qFromBigEndian(bits);
    }
    for (std::size_t i = 0; i < left; ++i)
        bits |= quint64(key.bytes[offset + i]) << (56 - 8 * i);
    return bits;
}

// The order of two keys' bytes from offset on; a key that ends first is the smaller.
int compareFrom(const FoldedKey &left, const FoldedKey &right, std::size_t offset)
{
    const std::size_t l = left.size > offset ? left.size - offset : 0;
    const std::size_t r = right.size > offset ? right.size - offset : 0;
    const int c
        = l && r ? std::memcmp(left.bytes + offset, right.bytes + offset, std::min(l, r)) : 0;
    return c ? c : (l < r ? -1 : l > r ? 1 : 0);
}

// Orders records already sorted by their keys' bytes before an offset, equal keys by index.
class RunSorter
{
public:
    RunSorter(const Keys &keys, BlockProgress &progress)
        : keys(keys)
        , progress(progress)
    { }

    // records are sorted by their keys' eight bytes from depth; sorts each run of equal ones
    // by the bytes after them. Counts the records to the progress when counted is set.
    bool sortRuns(KeyedIndex *records, std::size_t n, std::size_t depth, bool counted)
    {
        const std::size_t next = depth + 8;
        const int blocks = ThreadPool::blockCount(n, smallestBlock);
        const auto blockStart
            = [&](int block) { return n * std::size_t(block) / std::size_t(blocks); };
        // A run belongs to the block it starts in. All runs are found before any is sorted,
        // as sorting one rewrites the keys a neighbouring block reads to find its first run.
        std::vector<std::vector<Span>> runs(static_cast<std::size_t>(blocks));
        std::vector<std::size_t> owned(static_cast<std::size_t>(blocks));
        ThreadPool::runBlocks(blocks, [&](int block) {
            const std::size_t to = blockStart(block + 1);
            std::size_t i = blockStart(block);
            while (i > 0 && i < to && records[i].key == records[i - 1].key)
                ++i;
            const std::size_t start = i;
            while (i < to) {
                std::size_t j = i + 1;
                while (j < n && records[j].key == records[i].key)
                    ++j;
                if (j - i > 1 && goesOn(records + i, j - i, next))
                    runs[std::size_t(block)].push_back({ i, j });
                i = j;
            }
            owned[std::size_t(block)] = i - start;
        });
        ThreadPool::runBlocks(blocks, [&](int block) {
            BlockProgressBatch counter(progress);
            std::size_t sorted = 0;
            for (const Span &run : runs[std::size_t(block)]) {
                if (run.last - run.first >= poolRun)
                    continue;
                sortRun(records + run.first, run.last - run.first, next);
                sorted += run.last - run.first;
                if (counted && !counter.add(qint64(run.last - run.first)))
                    return;
            }
            if (counted && counter.add(qint64(owned[std::size_t(block)] - sorted)))
                counter.flush();
        });
        for (const std::vector<Span> &blockRuns : runs) {
            for (const Span &run : blockRuns) {
                if (progress.isStopped()
                    || (run.last - run.first >= poolRun
                        && !sortLongRun(records + run.first, run.last - run.first, next)))
                    return false;
            }
        }
        return !progress.isStopped();
    }

private:
    // Whether some key of the run has bytes from offset on.
    bool goesOn(const KeyedIndex *run, std::size_t n, std::size_t offset) const
    {
        return std::any_of(run, run + n, [&](const KeyedIndex &record) {
            return keys[record.index].size > offset;
        });
    }

    void sortRun(KeyedIndex *run, std::size_t n, std::size_t depth) const
    {
        for (std::size_t k = 0; k < n; ++k)
            run[k].key = chunkAt(keys[run[k].index], depth);
        std::sort(run, run + n, [&](const KeyedIndex &left, const KeyedIndex &right) {
            if (left.key != right.key)
                return left.key < right.key;
            const int c = compareFrom(keys[left.index], keys[right.index], depth + 8);
            return c ? c < 0 : left.index < right.index;
        });
    }

    bool sortLongRun(KeyedIndex *run, std::size_t n, std::size_t depth)
    {
        const int blocks = ThreadPool::blockCount(n, smallestBlock);
        ThreadPool::runBlocks(blocks, [&](int block) {
            const std::size_t from = n * std::size_t(block) / std::size_t(blocks);
            const std::size_t to = n * (std::size_t(block) + 1) / std::size_t(blocks);
            for (std::size_t k = from; k < to; ++k)
                run[k].key = chunkAt(keys[run[k].index], depth);
        });
        return ParallelSort::stableRadixSort(run, n, [this] { return !progress.advance(0); })
            && sortRuns(run, n, depth, false);
    }

    const Keys &keys;
    BlockProgress &progress;
};

} // namespace

bool FoldedTextSort::sort(QStringList &texts, BlockProgress &progress)
{
    const std::size_t n = std::size_t(texts.size());
    if (n < 2)
        return progress.advance(progressUnits(texts.size()));

    // Each text's key in its block's store; records start in text order, which the stable
    // sorts below keep among equal keys.
    const int blocks = ThreadPool::blockCount(n, smallestBlock);
    std::vector<std::unique_ptr<quint8[]>> stores(static_cast<std::size_t>(blocks));
    Keys keys(n);
    Records records(n);
    const QString *in = texts.constData();
    ThreadPool::runBlocks(blocks, [&](int block) {
        const std::size_t from = n * std::size_t(block) / std::size_t(blocks);
        const std::size_t to = n * (std::size_t(block) + 1) / std::size_t(blocks);
        std::size_t units = 0;
        for (std::size_t i = from; i < to; ++i)
            units += std::size_t(in[i].size());
        stores[std::size_t(block)].reset(new quint8[4 * units]);
        quint8 *out = stores[std::size_t(block)].get();
        BlockProgressBatch counter(progress);
        for (std::size_t i = from; i < to; ++i) {
            quint8 *end = appendFolded(out, in[i]);
            keys[i] = { out, std::size_t(end - out) };
            records[i] = { chunkAt(keys[i], 0), quint32(i) };
            out = end;
            if (!counter.add())
                return;
        }
        counter.flush();
    });
    if (progress.isStopped()
        || !ParallelSort::stableRadixSort(records.data(), n,
                                          [&progress] { return !progress.advance(0); })
        || !progress.advance(qint64(n)))
        return false;
    RunSorter sorter(keys, progress);
    if (!sorter.sortRuns(records.data(), n, 0, true))
        return false;

    // Every text moves once, so the blocks never touch the same one.
    QStringList sorted;
    sorted.resize(qsizetype(n));
    QString *out = sorted.data();
    QString *from = texts.data();
    ThreadPool::runBlocks(blocks, [&](int block) {
        const std::size_t first = n * std::size_t(block) / std::size_t(blocks);
        const std::size_t last = n * (std::size_t(block) + 1) / std::size_t(blocks);
        for (std::size_t i = first; i < last; ++i)
            out[i] = std::move(from[records[i].index]);
    });
    texts = std::move(sorted);
    return progress.advance(qint64(n));
}
