#pragma once

#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRect>

// Where a caption button's glyph lies, in device pixels, so that every line covers whole device
// pixels at any screen scale. Pure geometry: the button paints what this returns.
struct TitleBarGlyph
{
    int lineWidth = 1;
    // The glyph square G; its right and bottom edges are left + size and top + size.
    QRect square;
    // Filled bars of the minimise, maximise and restore glyphs.
    QList<QRect> bars;
    // The close glyph's two strokes, filled together with the winding rule.
    QList<QPolygonF> strokes;
};

// The glyph of a button kind (0 minimise, 1 maximise, 2 close; any other kind has none) at a
// device scale, around the button's centre in device pixels. A checked maximise button shows
// the restore glyph.
TitleBarGlyph titleBarGlyph(int kind, bool checked, qreal scale, QPointF deviceCentre);
