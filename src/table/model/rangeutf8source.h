#pragma once

#include <QByteArrayView>
#include <QString>

#include <cstddef>
#include <functional>

// A RangeTextSource whose held texts are UTF-8 bytes and can be read as they are, so that a
// table of that encoding stores them with no text object per cell.
class RangeUtf8Source
{
public:
    // As RangeTextSource::Visit, with each cell's text as UTF-8; a null view for a cell of a
    // list that keeps no texts, which stands for a null text.
    using VisitUtf8 = std::function<void(std::size_t line, std::size_t at, QByteArrayView utf8)>;

    virtual ~RangeUtf8Source() = default;
    // As RangeTextSource::readPiece; safe to call for different pieces at once.
    virtual void readPieceUtf8(std::size_t range, bool previous, std::size_t piece,
                               const VisitUtf8 &visit) const = 0;

    // The text a visit's bytes stand for, as the list held it.
    static QString textOf(QByteArrayView utf8)
    {
        return utf8.data() ? QString::fromUtf8(utf8.data(), utf8.size()) : QString();
    }
};
