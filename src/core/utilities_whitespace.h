#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>

class QFont;
class QFontMetricsF;
class QPainter;
class QPlainTextEdit;
class QStyleOptionViewItem;
class QTextLayout;
class QTextOption;

// Faint markers for spaces, tabs and line ends, drawn over text that is already painted.
// GUI thread only, called from paint events; nothing here keeps state.
namespace Utilities {

// Markers over one table cell; textRect is the style's item-text rectangle of the cell.
void paintCellWhitespaceMarkers(QPainter *painter, const QStyleOptionViewItem &option,
                                const QRectF &textRect, const QString &text, const QColor &color);

// Markers over the visible blocks of an editor; the painter paints on its viewport.
void paintWhitespaceMarkers(const QPlainTextEdit *editor, QPainter *painter, const QColor &color);

// Markers of one laid-out block whose layout lines are placed relative to origin.
void paintLayoutWhitespaceMarkers(QPainter *painter, const QTextLayout *layout, const QString &text,
                                  const QPointF &origin, const QRectF &clip,
                                  const QFontMetricsF &metrics, bool drawLineEnd);

// Markers of an unwrapped cell, text already with LF line breaks only.
void paintSingleLineWhitespaceMarkers(QPainter *painter, const QStyleOptionViewItem &option,
                                      const QRectF &textRect, const QString &text,
                                      const QColor &color);

void drawSpaceMarker(QPainter *painter, qreal left, qreal right, qreal baseline,
                     const QFontMetricsF &metrics);
void drawTabMarker(QPainter *painter, qreal left, qreal right, qreal baseline,
                   const QFontMetricsF &metrics);
void drawLineEndMarker(QPainter *painter, qreal x, qreal baseline);

// Height of text laid out in lines of the given width, at least one line spacing.
qreal textBlockHeight(const QString &text, const QFont &font, const QTextOption &option,
                      qreal width, const QFontMetricsF &metrics);

// CR LF, CR, U+2028 and U+2029 each become one LF.
QString normalizeLineBreaks(const QString &text);

QColor whitespaceMarkerColor(const QColor &textColor, const QColor &backgroundColor);

} // namespace Utilities
