#include "table/storage/rowbytesearch.h"

#include "core/threadpool.h"
#include "table/storage/editabledatacontainer.h"

#include <algorithm>
#include <typeinfo>

namespace RowByteSearch {

namespace {

char foldAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

} // namespace

bool mayHold(std::string_view bytes, std::string_view needle, bool ignoreAsciiCase)
{
    if (!ignoreAsciiCase)
        return bytes.find(needle) != std::string_view::npos;
    unsigned char high = 0;
    for (const char c : bytes)
        high |= static_cast<unsigned char>(c);
    if (high >= 0x80)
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

Candidates candidateRows(const AbstractDataContainer *store, std::string_view needle,
                         bool ignoreAsciiCase)
{
    // A derived storage (Stream Edit) reads its loaded cells from its file, not from buffer.
    if (!store || typeid(*store) != typeid(EditableDataContainer) || needle.empty()
        || needle.find('"') != std::string_view::npos)
        return {};
    const auto &m = static_cast<const EditableDataContainer &>(*store);
    if (m.codeUnitSize != 1 || m.encoding == ISO_2022_JP || m.encodedQuote != CharVec { '"' }
        || m.loadedRowCount <= 0 || m.columnOffsets.size() < 2)
        return {};
    const std::size_t rows = std::size_t(m.loadedRowCount);
    const std::vector<quint32> &starts = m.columnOffsets.front();
    const std::vector<quint32> &ends = m.columnOffsets.back();
    Candidates marks;
    marks.rows = rows;
    marks.words.assign((rows + 63) / 64, 0);
    // Blocks follow the storage's own blocks of rows, which share one base.
    const std::size_t storeBlocks = (rows + std::size_t(EditableDataContainer::blockRows) - 1)
        / std::size_t(EditableDataContainer::blockRows);
    const int blocks = ThreadPool::blockCount(storeBlocks, 16);
    ThreadPool::runBlocks(blocks, [&](int block) {
        const std::size_t firstBlock = storeBlocks * std::size_t(block) / std::size_t(blocks);
        const std::size_t lastBlock = storeBlocks * (std::size_t(block) + 1) / std::size_t(blocks);
        for (std::size_t b = firstBlock; b < lastBlock; ++b) {
            const std::size_t from = b * std::size_t(EditableDataContainer::blockRows);
            const std::size_t to
                = std::min(rows, from + std::size_t(EditableDataContainer::blockRows));
            // A storage block's rows fill whole words of their own.
            if (b >= m.blockBases.size()) {
                for (std::size_t r = from; r < to; ++r)
                    marks.mark(r);
                continue;
            }
            const qint64 base = m.blockBases[b];
            for (std::size_t r = from; r < to; ++r) {
                // A row's cells lie one after the other between its first cell's start and
                // its end; what cannot be told that way is a candidate.
                if (r >= starts.size() || r >= ends.size() || ends[r] < starts[r] || base < 0
                    || base + qint64(ends[r]) > qint64(m.buffer.size())) {
                    marks.mark(r);
                    continue;
                }
                const std::string_view bytes(m.buffer.data() + base + starts[r],
                                             std::size_t(ends[r] - starts[r]));
                if (mayHold(bytes, needle, ignoreAsciiCase))
                    marks.mark(r);
            }
        }
    });
    // Edited cells are read from the overlay, cells of added columns from their own lists.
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
