#include "table/storage/parsednumbercolumn.h"

#include "core/prefaultedmemory.h"
#include "core/threadpool.h"
#include "core/utilities_numbers.h"

#include <algorithm>
#include <cstring>

bool ParsedNumberColumn::readOtherNumber(std::string_view bytes, double &value)
{
    return Utilities::parsePlainDecimal(bytes, value);
}

ParsedNumberColumn::ParsedNumberColumn(int rawCol, int rows, quint64 version)
    : column(rawCol)
    , rows(std::max(rows, 0))
    , contents(version)
    , held((std::size_t(this->rows) + 63) / 64, 0)
{
    // The recording threads fault the array in, each its own rows (see faultInRows), alongside
    // their reads, where a pass of its own before them held every thread up. (Large pages
    // fault in faster, but where memory is short the system first compacts it for them, which
    // took longer than the whole walk.)
    values.reserve(std::size_t(this->rows));
    values.resize(std::size_t(this->rows));
}

void ParsedNumberColumn::faultInRows(int from, int to)
{
    from = std::max(from, 0);
    to = std::min(to, rows);
    if (from >= to)
        return;
    // Alone, one call for the block's pages is the faster. Beside other threads doing the
    // same, those calls take turns at the process's lock on its memory map for most of the
    // walk, and a thread that grows its heap meanwhile stops every one of them behind it; a
    // write to each page faults it in without that lock, and the threads' faults go on side
    // by side.
    if (ThreadPool::threadCount() <= 1) {
        PrefaultedMemory::faultInHere(values.data() + from,
                                      std::size_t(to - from) * sizeof(double));
        return;
    }
    // A stride of the smallest page size: larger pages only take more writes than they
    // need. The entries written are this thread's rows, which record writes over.
    constexpr std::size_t pageEntries = 4096 / sizeof(double);
    for (std::size_t row = std::size_t(from); row < std::size_t(to); row += pageEntries)
        values[row] = 0;
    values[std::size_t(to) - 1] = 0;
}

qint64 ParsedNumberColumn::byteSize() const
{
    return qint64(values.capacity() * sizeof(double) + held.capacity() * sizeof(quint64));
}
