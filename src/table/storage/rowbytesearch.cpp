#include "table/storage/rowbytesearch.h"

#include "core/threadpool.h"
#include "core/utilities_numbers.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/readonlyrowblock.h"
#include "table/storage/sourcewindow.h"
#include "table/storage/streameditdatacontainer.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <optional>
#include <typeinfo>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace RowByteSearch {

namespace {

char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

// The forms a needle's byte takes in the bytes searched: itself, and without regard to case
// also the upper-case form of a lower-case letter; none for an upper-case letter then, which
// folding never gives.
struct ByteForms
{
    char forms[2] = { 0, 0 };
    int count = 0;

    ByteForms(char c, bool ignoreAsciiCase)
    {
        if (!ignoreAsciiCase || (c < 'A' || c > 'Z')) {
            forms[0] = c;
            forms[1] = c;
            count = 1;
        }
        if (ignoreAsciiCase && c >= 'a' && c <= 'z') {
            forms[1] = char(c - 'a' + 'A');
            count = 2;
        }
    }
};

// The first position at or after from, at most last (which leaves two bytes), where a form of
// first and a form of second follow one another and verify accepts the rest; npos for none.
// The pairs are looked for sixteen positions a step where the processor allows it.
template<typename Verify>
std::size_t findPair(std::string_view bytes, std::size_t from, std::size_t last,
                     const ByteForms &first, const ByteForms &second, Verify verify)
{
    if (first.count == 0 || second.count == 0 || from > last || last + 2 > bytes.size())
        return std::string_view::npos;
    const std::size_t n = bytes.size();
    const char *const p = bytes.data();
    std::size_t at = from;
#if defined(__SSE2__)
    const __m128i first0 = _mm_set1_epi8(first.forms[0]);
    const __m128i first1 = _mm_set1_epi8(first.forms[1]);
    const __m128i second0 = _mm_set1_epi8(second.forms[0]);
    const __m128i second1 = _mm_set1_epi8(second.forms[1]);
    // Each step reads the sixteen bytes at at and the sixteen after at + 1.
    for (; at + 17 <= n && at <= last; at += 16) {
        const __m128i here = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + at));
        const __m128i next = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p + at + 1));
        const __m128i leads
            = _mm_or_si128(_mm_cmpeq_epi8(here, first0), _mm_cmpeq_epi8(here, first1));
        const __m128i follows
            = _mm_or_si128(_mm_cmpeq_epi8(next, second0), _mm_cmpeq_epi8(next, second1));
        for (auto pairs = unsigned(_mm_movemask_epi8(_mm_and_si128(leads, follows))); pairs != 0;
             pairs &= pairs - 1) {
            const std::size_t hit = at + std::size_t(__builtin_ctz(pairs));
            if (hit > last)
                return std::string_view::npos;
            if (verify(hit))
                return hit;
        }
    }
#endif
    const auto isForm
        = [](const ByteForms &forms, char c) { return c == forms.forms[0] || c == forms.forms[1]; };
    for (; at <= last; ++at) {
        if (isForm(first, p[at]) && isForm(second, p[at + 1]) && verify(at))
            return at;
    }
    return std::string_view::npos;
}

// Finds the needle in whole storage blocks, whose rows lie one after the other in the buffer:
// one search over a block's bytes in place of one per row, the hits told to rows afterwards.
class BlockScan
{
public:
    BlockScan(std::string_view needle, bool ignoreAsciiCase)
        : needle(needle)
        , ignoreCase(ignoreAsciiCase)
        , first(needle.front(), ignoreAsciiCase)
        , second(needle.size() > 1 ? needle[1] : needle.front(), ignoreAsciiCase)
    { }

    // Whether the bytes of rows [from, to) follow one another, so that a search over them all
    // tells which row a hit lies in.
    static bool follow(const std::vector<quint32> &starts, const std::vector<quint32> &ends,
                       std::size_t from, std::size_t to)
    {
        if (from >= to || to > starts.size() || to > ends.size())
            return false;
        for (std::size_t r = from; r < to; ++r) {
            if (ends[r] < starts[r] || (r > from && starts[r] < ends[r - 1]))
                return false;
        }
        return true;
    }

    // Marks rows [from, to), whose bytes follow one another (see follow), from bytes, those of
    // positions starts[from] .. ends[to - 1] of their block.
    template<typename Mark>
    void scan(const std::vector<quint32> &starts, const std::vector<quint32> &ends,
              std::size_t from, std::size_t to, std::string_view bytes, Mark mark) const
    {
        const std::size_t offset = starts[from];
        // The row whose bytes begin at or before a hit at block position at.
        const auto rowOf = [&](std::size_t at) {
            const auto next
                = std::upper_bound(starts.begin() + std::ptrdiff_t(from),
                                   starts.begin() + std::ptrdiff_t(to), quint32(at + offset));
            return std::size_t(next - starts.begin()) - 1;
        };
        // Marks the row a hit of length bytes at at lies in and answers where to go on.
        const auto markHit = [&](std::size_t at, std::size_t length) {
            const std::size_t r = rowOf(at);
            const std::size_t rowEnd = std::size_t(ends[r]) - offset;
            if (at + length > rowEnd)
                return at + 1;
            mark(r);
            return rowEnd;
        };
        hits(bytes, markHit);
    }

    // hit(at, length) for each hit in bytes, a byte beyond ASCII counting as one of one byte
    // without regard to case; it answers where to look on from.
    template<typename Hit> void hits(std::string_view bytes, Hit hit) const
    {
        std::size_t at = 0;
        Cursor cursor;
        while (at < bytes.size() && (at = find(bytes, at, cursor)) != std::string_view::npos)
            at = std::max(hit(at, needle.size()), at + 1);
        if (ignoreCase) {
            at = 0;
            while (at < bytes.size() && (at = nextHighByte(bytes, at)) != std::string_view::npos)
                at = std::max(hit(at, std::size_t(1)), at + 1);
        }
    }

private:
    // The first position at or after from where the needle lies, as mayHold looks for it.
    // Without regard to case the two first bytes are looked for apart, each search going on
    // from its own last hit (kept in cursor from call to call over one block), so that a rare
    // one is not looked for again after each hit of the other.
    struct Cursor
    {
        std::size_t next[2] = { 0, 0 };
        bool looked[2] = { false, false };
    };
    std::size_t find(std::string_view bytes, std::size_t from, Cursor &cursor) const
    {
        if (!ignoreCase)
            return findBytes(bytes, needle, from);
        const std::size_t n = needle.size();
        if (first.count == 0 || n > bytes.size())
            return std::string_view::npos;
        if (n >= 2) {
            return findPair(bytes, from, bytes.size() - n, first, second, [&](std::size_t at) {
                std::size_t k = 2;
                while (k < n && foldAscii(bytes[at + k]) == needle[k])
                    ++k;
                return k == n;
            });
        }
        const std::size_t last = bytes.size() - n;
        std::size_t *const next = cursor.next;
        bool *const looked = cursor.looked;
        while (from <= last) {
            std::size_t at = std::string_view::npos;
            for (int k = 0; k < first.count; ++k) {
                if (!looked[k] || (next[k] != std::string_view::npos && next[k] < from)) {
                    next[k] = bytes.find(first.forms[k], from);
                    looked[k] = true;
                }
                at = std::min(at, next[k]);
            }
            if (at == std::string_view::npos || at > last)
                return std::string_view::npos;
            std::size_t k = 1;
            while (k < n && foldAscii(bytes[at + k]) == needle[k])
                ++k;
            if (k == n)
                return at;
            from = at + 1;
        }
        return std::string_view::npos;
    }

    static std::size_t nextHighByte(std::string_view bytes, std::size_t from)
    {
        constexpr std::size_t word = sizeof(quint64);
        const auto *p = reinterpret_cast<const unsigned char *>(bytes.data());
        std::size_t at = from;
#if defined(__SSE2__)
        // Sixteen bytes a step through the long runs of ASCII: the mask holds their top bits.
        for (; at + 16 <= bytes.size(); at += 16) {
            const auto high = unsigned(
                _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p + at))));
            if (high != 0)
                return at + std::size_t(__builtin_ctz(high));
        }
#endif
        // Eight bytes at a time through the long runs of ASCII.
        while (at + word <= bytes.size()) {
            quint64 eight;
            std::memcpy(&eight, p + at, word);
            if (eight & 0x8080808080808080ull)
                break;
            at += word;
        }
        for (; at < bytes.size(); ++at) {
            if (p[at] >= 0x80)
                return at;
        }
        return std::string_view::npos;
    }

    std::string_view needle;
    bool ignoreCase;
    // The forms of the needle's first two bytes (the second its first again for a needle of
    // one byte, which never looks for a pair).
    ByteForms first;
    ByteForms second;
};

} // namespace

std::size_t findBytes(std::string_view bytes, std::string_view needle, std::size_t from)
{
    const std::size_t m = needle.size();
    if (m < 2 || m > bytes.size() || from > bytes.size() - m)
        return bytes.find(needle, from);
    return findPair(bytes, from, bytes.size() - m, ByteForms(needle[0], false),
                    ByteForms(needle[1], false), [&](std::size_t at) {
                        return std::memcmp(bytes.data() + at + 2, needle.data() + 2, m - 2) == 0;
                    });
}

bool mayHold(std::string_view bytes, std::string_view needle, bool ignoreAsciiCase)
{
    if (!ignoreAsciiCase)
        return bytes.find(needle) != std::string_view::npos;
    if (!Utilities::isAscii(bytes))
        return true;
    if (bytes.size() < needle.size())
        return false;
    const std::size_t last = bytes.size() - needle.size();
    for (std::size_t at = 0; at <= last; ++at) {
        std::size_t k = 0;
        while (k < needle.size() && foldAscii(bytes[at + k]) == needle[k])
            ++k;
        if (k == needle.size())
            return true;
    }
    return false;
}

namespace {

// The most bytes a search of loaded rows looks through at once.
constexpr qint64 runBytes = 8388608;

// candidateRows of a Read-Only storage: its file read a stretch of checkpoints at a time and
// searched whole, the row of each hit told by a walk from the checkpoint before it, so that
// only rows with hits are walked at all.
template<class Mark>
bool markReadOnlyRows(const ReadOnlyDataContainer &store, std::string_view needle,
                      bool ignoreAsciiCase, const std::function<bool()> &canceled, std::size_t rows,
                      Mark mark)
{
    const qint64 points = store.checkpointCount();
    const std::vector<ReadOnlyDataContainer::CellCheckpoint> &list = store.checkpointList();
    // The checkpoints of about a MiB of cells.
    const int blocks = ThreadPool::blockCount(std::size_t(points), 4096);
    std::atomic_bool stopped { false };
    const BlockScan scan(needle, ignoreAsciiCase);
    // The rows of checkpoints first .. last, all taken as candidates.
    const auto markAll = [&](qint64 first, qint64 last) {
        const std::size_t from = std::size_t(list[std::size_t(first)].row);
        const std::size_t to = last < points ? std::size_t(list[std::size_t(last)].row) : rows - 1;
        for (std::size_t r = from; r <= to && r < rows; ++r)
            mark(r);
    };
    ThreadPool::runBlocks(blocks, [&](int block) {
        ReadOnlyRowBlock reader(store);
        const qint64 from = points * block / blocks;
        const qint64 to = points * (block + 1) / blocks;
        for (qint64 k = from; k < to;) {
            if (canceled && (stopped.load() || canceled())) {
                stopped.store(true);
                return;
            }
            // The checkpoints of at most largestBytes, from k on, up to the block's end.
            const qint64 start = reader.checkpointStart(k);
            qint64 low = k + 1;
            qint64 high = to;
            while (low < high) {
                const qint64 middle = low + (high - low + 1) / 2;
                if (reader.checkpointStart(middle) - start <= ReadOnlyRowBlock::largestBytes)
                    low = middle;
                else
                    high = middle - 1;
            }
            const qint64 next = low;
            // No cell between them holds a byte.
            if (reader.checkpointStart(next) == start) {
                k = next;
                continue;
            }
            // A hit that begins before the next checkpoint's cell and runs on into it lies in
            // the bytes of a row as well, if in no cell.
            const std::size_t length = std::size_t(reader.checkpointStart(next) - start);
            const std::string_view bytes = next - k > 1 || length <= ReadOnlyRowBlock::largestBytes
                ? reader.checkpointBytes(k, next, qint64(needle.size()) - 1)
                : std::string_view();
            if (!bytes.data()) {
                // Cells too large to read at once, or bytes that could not be read.
                markAll(k, next);
                k = next;
                continue;
            }
            scan.hits(bytes, [&](std::size_t at, std::size_t hitLength) {
                int row = 0;
                std::size_t rowEnd = 0;
                if (at >= length)
                    return bytes.size();
                if (!reader.rowAt(at, row, rowEnd)) {
                    markAll(k, next);
                    return bytes.size();
                }
                if (at + hitLength <= rowEnd)
                    mark(std::size_t(row));
                return rowEnd;
            });
            k = next;
        }
    });
    return !stopped.load();
}

// The loaded bytes of a Stream Edit source from start to end, read at positions into the
// caller's buffer; empty when they could not be read.
class SourceBytes
{
public:
    SourceBytes(const StreamEditDataContainer::PositionedReader &reader, qint64 sourceEnd)
        : reader(reader)
        , sourceEnd(sourceEnd)
    { }

    std::string_view operator()(qint64 start, qint64 end, CharVec &bytes) const
    {
        if (start < 0 || end < start || end > sourceEnd)
            return {};
        try {
            bytes.resize(std::size_t(end - start));
        } catch (const std::exception &) {
            return {};
        }
        if (end > start && !reader.read(start, bytes.data(), end - start))
            return {};
        return std::string_view(bytes.data(), bytes.size());
    }

private:
    const StreamEditDataContainer::PositionedReader &reader;
    qint64 sourceEnd;
};

// candidateRows of the in-memory and Stream Edit storages: their loaded rows searched a run
// of whole rows at a time, the bytes of positions [start, end) of the loaded data had from
// bytesAt, given a buffer it may read them into (empty when they cannot be had: the rows they
// hold are candidates then). False when cancelled.
template<class Mark, class BytesAt>
bool markEditableRows(const EditableDataContainer &m, std::string_view needle, bool ignoreAsciiCase,
                      const std::function<bool()> &canceled, Mark mark, const BytesAt &bytesAt)
{
    const std::size_t rows = std::size_t(m.loadedRowCount);
    const CellOffsetTable &index = m.cellOffsets;
    // Blocks follow the storage's own blocks of rows, which share one base.
    const std::size_t storeBlocks = (rows + std::size_t(EditableDataContainer::blockRows) - 1)
        / std::size_t(EditableDataContainer::blockRows);
    const int blocks = ThreadPool::blockCount(storeBlocks, 16);
    const BlockScan scan(needle, ignoreAsciiCase);
    std::atomic_bool stopped { false };
    ThreadPool::runBlocks(blocks, [&](int block) {
        const std::size_t firstBlock = storeBlocks * std::size_t(block) / std::size_t(blocks);
        const std::size_t lastBlock = storeBlocks * (std::size_t(block) + 1) / std::size_t(blocks);
        // A storage block's row starts and ends, by row from its first.
        std::vector<quint32> starts;
        std::vector<quint32> ends;
        CharVec scratch;
        for (std::size_t b = firstBlock; b < lastBlock; ++b) {
            if ((b - firstBlock) % 16 == 0 && canceled && (stopped.load() || canceled())) {
                stopped.store(true);
                return;
            }
            const std::size_t from = b * std::size_t(EditableDataContainer::blockRows);
            const std::size_t to
                = std::min(rows, from + std::size_t(EditableDataContainer::blockRows));
            // A storage block's rows fill whole words of their own.
            if (b >= m.blockBases.size()) {
                for (std::size_t r = from; r < to; ++r)
                    mark(r);
                continue;
            }
            const qint64 base = m.blockBases[b];
            starts.resize(to - from);
            ends.resize(to - from);
            // A row without entries reads as one that ends before it starts: a candidate.
            index.blockRowBounds(qint64(from), qint64(to), starts.data(), ends.data());
            const std::size_t count = to - from;
            // Runs of rows of at most runBytes, one larger row excepted, so that a read of a
            // source's rows needs no more.
            for (std::size_t first = 0, last = 0; first < count; first = last) {
                last = first + 1;
                while (last < count && qint64(ends[last]) - qint64(starts[first]) <= runBytes)
                    ++last;
                if (BlockScan::follow(starts, ends, first, last)) {
                    const std::string_view bytes
                        = bytesAt(base + starts[first], base + ends[last - 1], scratch);
                    if (bytes.data() || starts[first] == ends[last - 1]) {
                        scan.scan(starts, ends, first, last, bytes,
                                  [&](std::size_t k) { mark(from + k); });
                        continue;
                    }
                }
                for (std::size_t k = first; k < last; ++k) {
                    // A row's cells lie one after the other between its first cell's start and
                    // its end; what cannot be told that way is a candidate.
                    const std::string_view bytes = ends[k] < starts[k]
                        ? std::string_view()
                        : bytesAt(base + starts[k], base + ends[k], scratch);
                    if (!bytes.data() || mayHold(bytes, needle, ignoreAsciiCase))
                        mark(from + k);
                }
            }
        }
    });
    return !stopped.load();
}

} // namespace

Candidates candidateRows(const AbstractDataContainer *store, std::string_view needle,
                         bool ignoreAsciiCase, const std::function<bool()> &canceled)
{
    if (store && typeid(*store) == typeid(ReadOnlyDataContainer)) {
        const auto &readOnly = static_cast<const ReadOnlyDataContainer &>(*store);
        if (needle.empty() || needle.find('"') != std::string_view::npos
            || !ReadOnlyRowBlock::quotesOnlyWithQuote(readOnly) || readOnly.rowCount() <= 0
            || readOnly.checkpointCount() <= 0)
            return {};
        Candidates marks;
        marks.rows = std::size_t(readOnly.rowCount());
        marks.words.assign((marks.rows + 63) / 64, 0);
        if (!markReadOnlyRows(readOnly, needle, ignoreAsciiCase, canceled, marks.rows,
                              [&marks](std::size_t r) { marks.markShared(r); }))
            return {};
        return marks;
    }
    const bool streamed = store && typeid(*store) == typeid(StreamEditDataContainer);
    if (!store || (!streamed && typeid(*store) != typeid(EditableDataContainer)) || needle.empty()
        || needle.find('"') != std::string_view::npos)
        return {};
    // Stream Edit's structure only holds still under its read lock.
    std::optional<StreamEditDataContainer::ReadHold> hold;
    if (streamed)
        hold.emplace(static_cast<const StreamEditDataContainer &>(*store));
    const auto &m = static_cast<const EditableDataContainer &>(*store);
    if (m.codeUnitSize != 1 || m.encoding == ISO_2022_JP || m.encodedQuote != CharVec { '"' }
        || m.loadedRowCount <= 0 || !m.cellOffsets.holdsAnyRow(m.loadedRowCount - 1))
        return {};
    Candidates marks;
    marks.rows = std::size_t(m.loadedRowCount);
    marks.words.assign((marks.rows + 63) / 64, 0);
    const auto mark = [&marks](std::size_t r) { marks.mark(r); };
    if (!streamed) {
        const FileBuffer &buffer = m.buffer;
        const auto inBuffer = [&buffer](qint64 start, qint64 end, CharVec &) {
            return start < 0 || end < start || end > qint64(buffer.size())
                ? std::string_view()
                : std::string_view(buffer.data() + start, std::size_t(end - start));
        };
        if (!markEditableRows(m, needle, ignoreAsciiCase, canceled, mark, inBuffer))
            return {};
    } else {
        const auto &stream = static_cast<const StreamEditDataContainer &>(m);
        const StreamEditDataContainer::PositionedReader reader(stream);
        if (stream.isUnusable() || !reader.isOpen())
            return {};
        const qint64 end = m.fileSize;
        if (!markEditableRows(m, needle, ignoreAsciiCase, canceled, mark, SourceBytes(reader, end)))
            return {};
    }
    // Edited cells are read from the overlay, cells of added columns from their own lists.
    const std::size_t rows = marks.rows;
    const int loadedCols = std::max(0, m.loadedColCount);
    if (!m.overlay.isEmpty()) {
        for (int col = 0; col < loadedCols; ++col) {
            for (const auto &entry : m.overlay.columnEntries(col)) {
                if (entry.first >= 0 && std::size_t(entry.first) < rows)
                    marks.mark(std::size_t(entry.first));
            }
        }
    }
    const std::size_t withAdded = std::min(rows, m.addedColsOfBaseRows.size());
    for (std::size_t r = 0; r < withAdded; ++r) {
        if (!m.addedColsOfBaseRows[r].empty())
            marks.mark(r);
    }
    return marks;
}

} // namespace RowByteSearch
