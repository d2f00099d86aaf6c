/*
 * Decides whether a table's index fits in memory and words the message when it does not. The index
 * size is a saturated product, the memory figure comes from the platform, and the overloads
 * without a figure fetch one and hand over to those that take it. An empty string means the load
 * may go on, and an unknown figure counts as room enough.
 */
#include "table/storage/loadmemorycheck.h"

#include "core/utilities_numbers.h"
#include "platform/platformmemory.h"
#include "table/storage/abstractdatacontainer.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace LoadMemoryCheck {

QString approximateSize(qint64 bytes)
{
    static const char *const units[] = { "bytes", "kB", "MB", "GB", "TB", "PB", "EB" };
    if (bytes < 1000)
        return QStringLiteral("%1 %2").arg(std::max<qint64>(bytes, 0)).arg(QLatin1String(units[0]));
    double value = double(bytes);
    int unit = 0;
    // The limit is 999.5, not 1000, so that no number reads as 1000: 999600 bytes become 999.6 kB,
    // then 0.9996 MB, shown as "1.0 MB".
    while (value >= 999.5 && unit < 6) {
        value /= 1000.0;
        ++unit;
    }
    // Rounded first, so that 9.96 reads as 10 rather than as 10.0.
    const double tenths = std::round(value * 10.0) / 10.0;
    const QString number = tenths < 10.0 ? QString::number(tenths, 'f', 1)
                                         : QString::number(qint64(std::llround(value)));
    return QStringLiteral("%1 %2").arg(number, QLatin1String(units[unit]));
}

qint64 availableBytes()
{
    // The platform's figure itself: the desktop helpers that wrap it would bring the GUI
    // libraries' start-up cost into every tool that loads a table.
    const int mib = PlatformMemory::availablePhysicalMemoryMiB();
    // Widened before the shift, since 4096 MiB is already 2^32 bytes, too many for an int.
    return mib < 0 ? -1 : qint64(mib) << 20;
}

qint64 indexBytes(qint64 rows, qint64 cells, qint64 bytesPerCell)
{
    qint64 product = 0;
    if (rows <= 0 || cells <= 0 || bytesPerCell <= 0)
        return 0;
    // A wrapped product would pass as a small size: 2^31 rows of 2^31 cells at 4 bytes make 2^64,
    // which wraps to 0.
    if (__builtin_mul_overflow(rows, cells, &product)
        || __builtin_mul_overflow(product, bytesPerCell, &product))
        return LLONG_MAX;
    return product;
}

QString refusal(qint64 widestRow, qint64 widestCells, qint64 rows, qint64 indexBytes,
                qint64 available)
{
    // An index of exactly the available size is still let through.
    if (available < 0 || indexBytes <= available)
        return {};
    return AbstractDataContainer::tr("The file cannot be loaded: row %1 has %2 cells, and a table "
                                     "of %3 × %4 cells needs about %5 of memory.")
        .arg(widestRow + 1)
        .arg(widestCells)
        .arg(rows)
        .arg(widestCells)
        .arg(approximateSize(indexBytes));
}

QString cellIndexRefusal(qint64 cells, qint64 indexBytes, qint64 available)
{
    if (available < 0 || indexBytes <= available)
        return {};
    return AbstractDataContainer::tr("The file cannot be loaded: the positions of its %1 cells "
                                     "need about %2 of memory, and about %3 is available.",
                                     nullptr, Utilities::pluralCount(cells))
        .arg(cells)
        .arg(approximateSize(indexBytes))
        .arg(approximateSize(available));
}

QString cellIndexRefusal(qint64 cells, qint64 indexBytes)
{
    return cellIndexRefusal(cells, indexBytes, availableBytes());
}

QString refusal(qint64 widestRow, qint64 widestCells, qint64 rows, qint64 indexBytes)
{
    return refusal(widestRow, widestCells, rows, indexBytes, availableBytes());
}

} // namespace LoadMemoryCheck
