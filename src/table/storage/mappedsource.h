#pragma once

#include "table/storage/saverowgather.h"

#include <QtGlobal>

// A source file mapped for reading, so that a save's gathers of rows copy the rows alone: with
// reads the kernel copied the bytes between them too, and after a sort each gather read nearly
// the whole file. A file that shrinks under the mapping makes its lost pages fault; a copy that
// meets one answers false, as a short read would, instead of ending the program. Unix only;
// elsewhere nothing is mapped.
class MappedSource
{
public:
    // Maps bytes [0, length) of the regular file open as handle; the handle may be closed
    // afterwards. isMapped() is false when the system would not map it.
    MappedSource(int handle, qint64 length);
    ~MappedSource();
    MappedSource(const MappedSource &) = delete;
    MappedSource &operator=(const MappedSource &) = delete;

    bool isMapped() const { return base != nullptr; }

    // Copies the bytes from position on into the pieces in turn, passing over those of a piece
    // with no data; false when they do not all lie in the mapping or the file no longer holds
    // them. Safe on several threads at once.
    bool copy(qint64 position, const SaveRowGather::Piece *pieces, int count) const;

private:
    const char *base = nullptr;
    qint64 length = 0;
};
