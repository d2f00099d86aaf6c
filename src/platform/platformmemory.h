#pragma once

#include <QByteArrayView>
#include <QtGlobal>

// Free physical memory as the operating system reports it.
namespace PlatformMemory {

// Available physical memory in MiB, or -1 when the system query fails. Linux reads
// MemAvailable from /proc/meminfo, else sysinfo()'s free memory.
int availablePhysicalMemoryMiB();

// All physical memory in MiB, or -1 when the system query fails; the test override does not
// reach it.
int totalPhysicalMemoryMiB();

// The MemAvailable figure (kB) of a meminfo text, or -1 when it is missing or unreadable.
qint64 memAvailableKiB(QByteArrayView meminfoText);

// A fixed figure for tests of the callers; availablePhysicalMemoryMiB returns it until cleared.
void setTestOverrideMiB(int mib);
void clearTestOverride();

} // namespace PlatformMemory
