/*
 * Computes caption button glyphs as rectangles and polygons in device pixels. Line width, size and
 * position are rounded to whole pixels first and the bars are built from those integers, so they
 * meet without gaps; the close strokes have fractional corners.
 */
#include "ui/titlebarglyphs.h"

#include <algorithm>
#include <cmath>

namespace {

// Halves go away from zero, as the glyph sizes of the four common scales expect.
int roundAway(qreal value)
{
    return int(std::lround(value));
}

// A square's outline as four bars of the line width.
void appendOutline(QList<QRect> &bars, int left, int top, int size, int lineWidth)
{
    // The side bars fit between the top and bottom ones, so no pixel is covered twice: size 10
    // with width 1 gives sides 8 high.
    bars.append(QRect(left, top, size, lineWidth));
    bars.append(QRect(left, top + size - lineWidth, size, lineWidth));
    bars.append(QRect(left, top + lineWidth, lineWidth, size - 2 * lineWidth));
    bars.append(QRect(left + size - lineWidth, top + lineWidth, lineWidth, size - 2 * lineWidth));
}

} // namespace

TitleBarGlyph titleBarGlyph(int kind, bool checked, qreal scale, QPointF deviceCentre)
{
    TitleBarGlyph glyph;
    // Scale 1.25 gives width 1 and size 13, from 12.5; scale 1.5 gives 2 and 15.
    const int lw = std::max(1, roundAway(scale));
    const int size = std::max(3, roundAway(10 * scale));
    glyph.lineWidth = lw;
    glyph.square = QRect(roundAway(deviceCentre.x() - size * 0.5),
                         roundAway(deviceCentre.y() - size * 0.5), size, size);
    const int left = glyph.square.left();
    const int top = glyph.square.top();
    // One past the last pixel, unlike QRect::right, which is left + width - 1.
    const int right = left + size;
    const int bottom = top + size;

    switch (kind) {
    case 0:
        glyph.bars.append(QRect(left, roundAway(deviceCentre.y() - lw * 0.5), size, lw));
        break;
    case 1:
        if (!checked) {
            appendOutline(glyph.bars, left, top, size, lw);
        } else {
            // At scale 1 o is 2 and t is 8: two squares of 8, the back one 2 to the right and the
            // front one 2 down.
            const int o = std::max(1, roundAway(2 * scale));
            const int t = size - o;
            // Only the parts of the back square that the front one leaves visible.
            glyph.bars.append(QRect(left + o, top, t, lw));
            glyph.bars.append(QRect(left + o, top + lw, lw, o - lw));
            glyph.bars.append(QRect(right - lw, top + lw, lw, t - lw));
            glyph.bars.append(QRect(left + t, top + t - lw, o - lw, lw));
            appendOutline(glyph.bars, left, top + o, t, lw);
        }
        break;
    case 2: {
        // The short edge from (left, top + d) to (left + d, top) is d times the root of 2 long,
        // which makes the stroke lw thick.
        const qreal d = lw / std::sqrt(2.0);
        glyph.strokes.append(QPolygonF({ QPointF(left, top + d), QPointF(left + d, top),
                                         QPointF(right, bottom - d), QPointF(right - d, bottom) }));
        glyph.strokes.append(QPolygonF({ QPointF(left, bottom - d), QPointF(right - d, top),
                                         QPointF(right, top + d), QPointF(left + d, bottom) }));
        break;
    }
    default:
        break;
    }
    return glyph;
}
