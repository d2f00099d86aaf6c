#pragma once

#include <QtGlobal>

// Reads of the source file by position for the read-only storage, whose scan windows begin
// at row starts: a window's bytes sit a few bytes past the page offset they have in the file.
// The system's copy out of the page cache took five times as long for a destination 1 to 31
// bytes past its source's page offset (measured on the machine of the load benchmark; dd's
// aligned reads never meet it), and the first pass of a split scan met it on nearly every
// read. Such a read goes through a small buffer on the stack instead, each of its two copies
// at a distance both copies take at full speed.
namespace SourceRead {

// Fills length bytes from position of an open file into out: false when they could not all be
// read. Safe on several threads at once (it leaves the handle's position alone).
bool readAt(int handle, qint64 position, char *out, qint64 length);

// Whether a copy from position into out would be one of the slow ones, for tests.
bool slowDistance(qint64 position, const char *out);

} // namespace SourceRead
