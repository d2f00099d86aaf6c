/*
 * Holds a sliding stretch of a file in one reusable block: readUpTo appends at end(), dropBefore
 * moves what is kept down to skew, and the byte of position first stays on a memory page boundary.
 */
#include "table/storage/congruentwindow.h"

#include "core/prefaultedmemory.h"

#include <cstdint>
#include <cstring>

void CongruentWindow::restart(qint64 from)
{
    // Rounds down to a page: from 5000 gives 4096, so the bytes 4096 to 4999 are read too.
    first = from / pageBytes * pageBytes;
    filled = 0;
}

void CongruentWindow::reserveUpTo(qint64 upTo)
{
    const qint64 need = upTo - first;
    if (!bytes.empty() && skew + need <= qint64(bytes.size()))
        return;
    // Room for the skew of any block, so that growing never needs a second try.
    FileBuffer grown(size_t(need + pageBytes));
    PrefaultedMemory::faultInHere(grown.data(), grown.size());
    const auto address = reinterpret_cast<std::uintptr_t>(grown.data());
    // An address 16 past a page boundary gives 4080; the outer remainder turns 4096 into 0 for an
    // aligned one.
    const qint64 grownSkew = qint64((pageBytes - address % pageBytes) % pageBytes);
    if (filled > 0)
        std::memcpy(grown.data() + grownSkew, bytes.data() + skew, size_t(filled));
    bytes.swap(grown);
    skew = grownSkew;
}

bool CongruentWindow::readUpTo(qint64 upTo, const Read &read)
{
    const qint64 from = end();
    if (upTo <= from)
        return true;
    reserveUpTo(upTo);
    if (!read(from, bytes.data() + skew + filled, upTo - from))
        return false;
    // Set only after a successful read, so a failure leaves end() unchanged.
    filled = upTo - first;
    return true;
}

void CongruentWindow::dropBefore(qint64 keepFrom)
{
    const qint64 page = keepFrom / pageBytes * pageBytes;
    if (page <= first)
        return;
    const qint64 kept = std::max<qint64>(end() - page, 0);
    // Source and target overlap when more is kept than dropped, hence memmove.
    if (kept > 0)
        std::memmove(bytes.data() + skew, bytes.data() + skew + (page - first), size_t(kept));
    first = page;
    filled = kept;
}
