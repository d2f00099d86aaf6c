#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

// The colours and sizes of the glyphs the add and close buttons paint, kept apart from the
// painting so that the tables can be read without pixels.
namespace GlyphMetrics {

// The size levels a button is built with; other values paint as the small level.
enum SizeLevel { Small = 0, Medium = 1, Large = 2 };

// The saved or unsaved colour, lighter while the mouse is over the button and darker while
// it is held down.
QColor glyphColor(const QColor &savedColor, const QColor &unsavedColor, bool saved, bool hovered,
                  bool pressed);

qreal addPenWidth(int level, bool saved);
// Half the length of each bar of the plus sign.
int addHalfLength(int level, QSize buttonSize);

qreal closePenWidth(int level, bool saved, bool fullSize);
// Side of the square the cross or the circle fills.
int closeGlyphSize(int level, QSize buttonSize, bool fullSize);
// The square itself, s / 2 to each side of the centre.
QRect closeGlyphSquare(QPoint centre, int glyphSize);

} // namespace GlyphMetrics
