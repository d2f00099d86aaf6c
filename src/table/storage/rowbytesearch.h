#pragma once

#include <QtGlobal>

#include <atomic>
#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

class AbstractDataContainer;

// Which loaded rows of an in-memory, Stream Edit or Read-Only table can hold a cell whose bytes
// contain a given byte string, told from the loaded bytes themselves: a search over whole rows of
// the buffer in place of a read of every cell. A row it leaves out has no cell whose bytes, as
// CellSpanReader reads them, contain the string. Only for a one-byte encoding with the quote
// as its one quoting byte; the caller gives a string without the quote, so that unquoting,
// which only drops quotes, cannot join its bytes.
namespace RowByteSearch {

// One bit per loaded row, so that a walk in display order, which jumps all over the rows
// after a sort, looks them up in a list that stays in the cache.
class Candidates
{
public:
    bool isEmpty() const { return words.empty(); }
    // Rows past the list are candidates.
    bool holds(int rawRow) const
    {
        const std::size_t r = std::size_t(rawRow);
        return rawRow < 0 || r >= rows || (words[r / 64] >> (r % 64)) & 1u;
    }

private:
    friend Candidates candidateRows(const class AbstractDataContainer *, std::string_view, bool,
                                    const std::function<bool()> &);
    void mark(std::size_t r) { words[r / 64] |= quint64(1) << (r % 64); }
    // mark where other threads mark rows of the same word.
    void markShared(std::size_t r)
    {
        std::atomic_ref<quint64>(words[r / 64])
            .fetch_or(quint64(1) << (r % 64), std::memory_order_relaxed);
    }

    std::vector<quint64> words;
    std::size_t rows = 0;
};

// The first position at or after from where needle lies in bytes, npos for none: what
// std::string_view::find answers, with needles of two bytes or more looked for by their first
// two bytes at once, sixteen positions a step, where the processor allows it.
std::size_t findBytes(std::string_view bytes, std::string_view needle, std::size_t from = 0);

// Whether bytes may hold the string as a search for it sees them: with ignoreAsciiCase,
// needle in lower case, found without regard to ASCII case, and any byte beyond ASCII may
// fold to it.
bool mayHold(std::string_view bytes, std::string_view needle, bool ignoreAsciiCase);

// Every raw storage row of the loaded area that may hold such a cell: the
// string lies in its bytes, or the row has edited or added cells. A Read-Only storage's rows
// are its file rows, and Stream Edit's loaded rows are read from the source, both a block of
// rows at a time (canceled, when given, is asked between blocks of rows; a cancelled search
// answers empty). Empty when the storage is
// not one this search can read, or the string is empty or holds the quote; every row
// counts as a candidate then. With ignoreAsciiCase the string is lower-case ASCII and is
// found without regard to ASCII case, and a row with any byte beyond ASCII is a candidate,
// since some characters beyond it fold to ASCII letters. Rows added after the load lie past the
// list and count as candidates too. Splits the rows over the pool; only while the table does not
// change.
Candidates candidateRows(const AbstractDataContainer *store, std::string_view needle,
                         bool ignoreAsciiCase, const std::function<bool()> &canceled = {});

} // namespace RowByteSearch
