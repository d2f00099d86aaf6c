/*
 * Reports physical memory in MiB, with -1 for a failed query and INT_MAX for a figure too large
 * for an int. For available memory a test override comes first, then the system call on Windows or
 * /proc/meminfo on Linux, with sysinfo as the second choice there. The total is not affected by
 * the override.
 */
#include "platform/platformmemory.h"

#include <QFile>

#include <atomic>
#include <climits>

#if defined(Q_OS_WIN)
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <sys/sysinfo.h>
#endif

namespace PlatformMemory {

namespace {

constexpr int kNoOverride = INT_MIN;
std::atomic<int> overrideMiB { kNoOverride };

int clampToInt(quint64 value)
{
    return value > quint64(INT_MAX) ? INT_MAX : int(value);
}

#ifdef Q_OS_LINUX
int fromProcMeminfo()
{
    QFile file(QStringLiteral("/proc/meminfo"));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    // procfs reports a size of 0, so read until the end, bounded.
    constexpr qint64 limit = 64 * 1024;
    QByteArray text;
    while (text.size() < limit) {
        const QByteArray chunk = file.read(limit - text.size());
        if (chunk.isEmpty())
            break;
        text += chunk;
    }
    // The shift turns KiB into MiB: 2048000 kB gives 2000.
    const qint64 kib = memAvailableKiB(text);
    return kib < 0 ? -1 : clampToInt(quint64(kib) >> 10);
}

int fromSysinfo()
{
    // The struct keyword is needed because the function sysinfo hides the type of that name.
    struct sysinfo info
    {
    };
    if (sysinfo(&info) != 0)
        return -1;
    // freeram is counted in units of mem_unit bytes. It leaves out cache that could be reclaimed,
    // so it is usually lower than MemAvailable.
    quint64 bytes = 0;
    if (__builtin_mul_overflow(quint64(info.freeram), quint64(info.mem_unit), &bytes))
        return INT_MAX;
    return clampToInt(bytes >> 20);
}
#endif

} // namespace

qint64 memAvailableKiB(QByteArrayView meminfoText)
{
    static constexpr QByteArrayView key("MemAvailable:");
    qsizetype at = 0;
    while (true) {
        at = meminfoText.indexOf(key, at);
        if (at < 0)
            return -1;
        // The key counts only at the start of a line; a match inside another name is passed over.
        if (at == 0 || meminfoText.at(at - 1) == '\n')
            break;
        at += key.size();
    }
    qsizetype i = at + key.size();
    while (i < meminfoText.size() && (meminfoText.at(i) == ' ' || meminfoText.at(i) == '\t'))
        ++i;
    qint64 value = 0;
    const qsizetype digitsStart = i;
    for (; i < meminfoText.size() && meminfoText.at(i) >= '0' && meminfoText.at(i) <= '9'; ++i) {
        // Checked before the multiplication: up to this bound value * 10 + 9 still fits in a
        // qint64.
        if (value > (LLONG_MAX - 9) / 10)
            return -1;
        value = value * 10 + (meminfoText.at(i) - '0');
    }
    if (i == digitsStart)
        return -1;
    while (i < meminfoText.size() && meminfoText.at(i) == ' ')
        ++i;
    // The figure is in kB; any other unit would be misread.
    if (!meminfoText.sliced(i).startsWith("kB"))
        return -1;
    return value;
}

int availablePhysicalMemoryMiB()
{
    const int fixed = overrideMiB.load(std::memory_order_relaxed);
    if (fixed != kNoOverride)
        return fixed;
#if defined(Q_OS_WIN)
    MEMORYSTATUSEX status;
    // GlobalMemoryStatusEx fails unless the size is filled in first.
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status))
        return -1;
    return clampToInt(quint64(status.ullAvailPhys) >> 20);
#elif defined(Q_OS_LINUX)
    const int mib = fromProcMeminfo();
    return mib >= 0 ? mib : fromSysinfo();
#else
    return -1;
#endif
}

int totalPhysicalMemoryMiB()
{
#if defined(Q_OS_WIN)
    MEMORYSTATUSEX status;
    status.dwLength = sizeof(status);
    if (!GlobalMemoryStatusEx(&status))
        return -1;
    return clampToInt(quint64(status.ullTotalPhys) >> 20);
#elif defined(Q_OS_LINUX)
    struct sysinfo info
    {
    };
    if (sysinfo(&info) != 0)
        return -1;
    quint64 bytes = 0;
    if (__builtin_mul_overflow(quint64(info.totalram), quint64(info.mem_unit), &bytes))
        return INT_MAX;
    return clampToInt(bytes >> 20);
#else
    return -1;
#endif
}

void setTestOverrideMiB(int mib)
{
    // INT_MIN marks the absence of an override, so that figure is stored as -1; other figures,
    // negative ones too, come back unchanged.
    overrideMiB.store(mib == kNoOverride ? -1 : mib, std::memory_order_relaxed);
}

void clearTestOverride()
{
    overrideMiB.store(kNoOverride, std::memory_order_relaxed);
}

} // namespace PlatformMemory
