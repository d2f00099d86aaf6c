/*
 * Looks up glyph colours, pen widths and sizes in small tables indexed by level, then adjusts them
 * for compact buttons and reduced glyphs.
 */
#include "ui/glyphmetrics.h"

#include <algorithm>

namespace {

// The two sizes count as small when the narrower side of the button is under this.
constexpr int kCompactSide = 20;

bool isCompact(QSize buttonSize)
{
    return std::min(buttonSize.width(), buttonSize.height()) < kCompactSide;
}

int levelIndex(int level)
{
    // Falling back to Small keeps the index within the three rows of each table.
    return level == GlyphMetrics::Large || level == GlyphMetrics::Medium ? level
                                                                         : GlyphMetrics::Small;
}

} // namespace

namespace GlyphMetrics {

QColor glyphColor(const QColor &savedColor, const QColor &unsavedColor, bool saved, bool hovered,
                  bool pressed)
{
    const QColor color = saved ? savedColor : unsavedColor;
    // Pressed comes first, since a button held down is usually hovered too.
    if (pressed)
        return color.darker(120);
    if (hovered)
        return color.lighter(120);
    return color;
}

qreal addPenWidth(int level, bool saved)
{
    static constexpr qreal widths[3][2] = { { 1.5, 2.0 }, { 1.8, 2.3 }, { 2.1, 2.6 } };
    return widths[levelIndex(level)][saved ? 0 : 1];
}

int addHalfLength(int level, QSize buttonSize)
{
    static constexpr int lengths[3] = { 4, 6, 7 };
    return lengths[levelIndex(level)] - (isCompact(buttonSize) ? 1 : 0);
}

qreal closePenWidth(int level, bool saved, bool fullSize)
{
    static constexpr qreal widths[3][2] = { { 1.25, 2.0 }, { 1.55, 2.25 }, { 1.9, 2.6 } };
    return widths[levelIndex(level)][saved ? 0 : 1] * (fullSize ? 1.0 : 0.75);
}

int closeGlyphSize(int level, QSize buttonSize, bool fullSize)
{
    static constexpr int sizes[3] = { 9, 13, 15 };
    const int s = sizes[levelIndex(level)] - (isCompact(buttonSize) ? 2 : 0);
    // Three quarters, rounded to the nearest integer: 13 gives 41 / 4 = 10, and 9 gives 29 / 4 =
    // 7.
    return fullSize ? s : (3 * s + 2) / 4;
}

QRect closeGlyphSquare(QPoint centre, int glyphSize)
{
    const int half = glyphSize / 2;
    // Both corners are inclusive, so the side is 2 * half + 1: 9 stays 9, but 10 becomes 11.
    return QRect(centre - QPoint(half, half), centre + QPoint(half, half));
}

} // namespace GlyphMetrics
