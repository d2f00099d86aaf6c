#pragma once

#include <QtGlobal>

// Reads of the source file by position for the read-only storage's reads into its callers'
// buffers, whose bytes begin wherever a cell or a row begins: the stretch of cells a read
// walks, a block of rows, the sequential scan of a small file. The system's copy out of the
// page cache took five times as long for a destination 1 to 31 bytes past its source's page
// offset (measured on the machine of the load benchmark; dd's aligned reads never meet it).
// Such a read goes through a small buffer on the stack instead, each of its two copies at a
// distance both copies take at full speed. The split scan's windows keep their bytes at the
// file's offsets and read the file directly.
namespace SourceRead {

// Fills length bytes from position of an open file into out: false when they could not all be
// read. Safe on several threads at once (it leaves the handle's position alone).
bool readAt(int handle, qint64 position, char *out, qint64 length);

// Whether a copy from position into out would be one of the slow ones, for tests.
bool slowDistance(qint64 position, const char *out);

constexpr qint64 pageBytes = 4096;
// The room a buffer needs beyond length bytes for congruentPad to fit them.
constexpr qint64 congruentRoom = pageBytes;
// How far past buffer the bytes of position sit at its offset within a page (0 .. a page
// less one), where a read of them is copied at full speed without a second copy.
inline qint64 congruentPad(qint64 position, const char *buffer)
{
    return qint64((quintptr(position) - reinterpret_cast<quintptr>(buffer))
                  & quintptr(pageBytes - 1));
}

} // namespace SourceRead
