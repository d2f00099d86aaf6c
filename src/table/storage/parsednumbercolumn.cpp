#include "table/storage/parsednumbercolumn.h"

#include "core/utilities_numbers.h"

#include <algorithm>
#include <cstdint>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

// A hint that the whole pages within the bytes at data, which are about to be written, be
// given in large pages; nothing for less than one of them, or where the system has none.
void hintLargePages(void *data, std::size_t bytes)
{
#if defined(Q_OS_LINUX) && defined(MADV_HUGEPAGE)
    constexpr std::size_t largePageBytes = 2097152;
    constexpr std::uintptr_t pageSize = 4096;
    if (bytes < largePageBytes)
        return;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const std::uintptr_t first = (start + pageSize - 1) / pageSize * pageSize;
    const std::uintptr_t last = (start + bytes) / pageSize * pageSize;
    if (data && last > first)
        ::madvise(reinterpret_cast<void *>(first), std::size_t(last - first), MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(bytes);
#endif
}

} // namespace

bool ParsedNumberColumn::readHeldNumber(std::string_view bytes, double &value)
{
    // The sort keys read "0" followed by a digit as a text; a point after it keeps a number.
    if (bytes.size() > maxHeldLength || (bytes.size() > 1 && bytes[0] == '0' && bytes[1] != '.'))
        return false;
    return Utilities::parsePlainDecimal(bytes, value);
}

ParsedNumberColumn::ParsedNumberColumn(int rawCol, int rows, quint64 version)
    : column(rawCol)
    , rows(std::max(rows, 0))
    , contents(version)
    , held((std::size_t(this->rows) + 63) / 64, 0)
{
    values.reserve(std::size_t(this->rows));
    // The recording threads fault the array in as they write it, each its own rows, alongside
    // their reads: in large pages these are a few dozen faults, where small ones were tens of
    // thousands that the threads took in turn, or a pass of their own before the walk.
    hintLargePages(values.data(), values.capacity() * sizeof(double));
    values.resize(std::size_t(this->rows));
}

qint64 ParsedNumberColumn::byteSize() const
{
    return qint64(values.capacity() * sizeof(double) + held.capacity() * sizeof(quint64));
}
