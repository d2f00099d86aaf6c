/*
 * Asks QStorageInfo for the free bytes unless a test has stored a figure.
 */
#include "platform/platformdiskspace.h"

#include <QStorageInfo>

#include <atomic>

namespace PlatformDiskSpace {

namespace {

// Distinct from -1, which availableBytes returns on failure. setTestOverride turns any negative
// figure into -1, so it cannot store this value.
constexpr qint64 noOverride = -2;
std::atomic<qint64> overrideBytes { noOverride };

} // namespace

qint64 availableBytes(const QString &folder)
{
    const qint64 forced = overrideBytes.load();
    if (forced != noOverride)
        return forced;
    const QStorageInfo storage(folder);
    if (!storage.isValid() || !storage.isReady())
        return -1;
    return storage.bytesAvailable();
}

void setTestOverride(qint64 bytes)
{
    overrideBytes.store(bytes < 0 ? -1 : bytes);
}

void clearTestOverride()
{
    overrideBytes.store(noOverride);
}

} // namespace PlatformDiskSpace
