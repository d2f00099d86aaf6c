#include "table/storage/sourceread.h"

#include "table/storage/csvparallelscan.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

using SourceRead::pageBytes;
// The slow distances seen were 1 to 31; the margin covers processors that differ a little.
constexpr qint64 slowBelow = 64;
// Small reads lose less to the slow copy than a second copy would cost them.
constexpr qint64 bouncedFromBytes = 8192;
// Fits the second level cache, so the second copy reads it back from there.
constexpr qint64 bounceBytes = 65536;
// Both copies then run at a distance of about half a page.
constexpr qint64 bounceDistance = pageBytes / 2;

qint64 distance(qint64 position, const char *out)
{
    return qint64((reinterpret_cast<std::uintptr_t>(out) - std::uintptr_t(position))
                  & std::uintptr_t(pageBytes - 1));
}

} // namespace

bool SourceRead::slowDistance(qint64 position, const char *out)
{
    const qint64 d = distance(position, out);
    return d > 0 && d < slowBelow;
}

bool SourceRead::readAt(int handle, qint64 position, char *out, qint64 length)
{
    if (length < bouncedFromBytes || !slowDistance(position, out))
        return CsvParallelScan::readAt(handle, position, out, length);
    alignas(64) char bounce[bounceBytes + pageBytes];
    // The bytes of position land bounceDistance past its page offset.
    const qint64 offset = (bounceDistance - distance(position, bounce)) & (pageBytes - 1);
    char *into = bounce + offset;
    for (qint64 done = 0; done < length;) {
        const qint64 n = std::min(bounceBytes, length - done);
        if (!CsvParallelScan::readAt(handle, position + done, into, n))
            return false;
        std::memcpy(out + done, into, size_t(n));
        done += n;
    }
    return true;
}
