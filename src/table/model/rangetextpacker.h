#pragma once

#include "table/model/rangetextsource.h"

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <vector>

// Where a bulk job puts the texts it computes for a range's cells, a piece at a time, so that
// the job keeps no text object per cell: many threads pack different pieces at once, and the
// packed pieces are handed over as the range's list in one go.
class RangeTextPacker
{
public:
    virtual ~RangeTextPacker() = default;
    // The pieces a list of this shape is packed in, in list order (see RangeTextSource::Piece).
    virtual std::vector<RangeTextSource::Piece>
    piecesFor(const std::vector<std::size_t> &lineLengths, bool grid) const = 0;
    // Appends one cell's text to its piece's bytes. False, with bytes as they were, for a
    // text the packed form cannot hold; the range's list then stays unpacked.
    virtual bool appendText(const QString &text, QByteArray &bytes) const = 0;
    // Takes the packed pieces (one per piece of piecesFor, in order) as the list of range's
    // value set.
    virtual void adoptList(std::size_t range, bool previous, bool grid,
                           const std::vector<std::size_t> &lineLengths,
                           std::vector<QByteArray> pieces)
        = 0;
};
