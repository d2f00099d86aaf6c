#pragma once

// The loaded bytes of a storage read on another thread while the storage goes on serving its
// own: they stay in place until the storage's reset or end, which first ask the reader to stop
// and wait for it. One reader at a time per storage, known by its address.
namespace LoadedBytesLease {

// On the storage's thread: false while another read holds the storage's lease.
bool begin(const void *storage);
// On the reading thread, once it reads no more.
void end(const void *storage);
// On the reading thread: the storage asks it to stop.
bool stopRequested(const void *storage);
// On the storage's thread: asks a read to stop and returns once it ended (at once without one).
void stopAndWait(const void *storage);

} // namespace LoadedBytesLease
