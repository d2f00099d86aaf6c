/*
 * Paints a caption button and keeps its colours and hover state. The colour setters and the enter
 * and leave events change a member and ask for a repaint; paintEvent then reads the members, fills
 * the background and draws the bars or strokes that titleBarGlyph computes.
 */
#include "ui/titlebarbutton.h"

#include "ui/titlebarglyphs.h"

#include <QPainter>
#include <QPainterPath>

TitleBarButton::TitleBarButton(int kind, QWidget *parent)
    : QPushButton(parent)
    , buttonKind(kind)
{
    setFixedSize(45, 32);
    setFlat(true);
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Returns whether the colour changed; the setters emit and repaint on true, so setting the same
// colour again is silent.
bool TitleBarButton::storeColor(QColor &member, const QColor &color)
{
    if (member == color)
        return false;
    member = color;
    return true;
}

void TitleBarButton::setLineColor(const QColor &color)
{
    if (!storeColor(line, color))
        return;
    Q_EMIT lineColorChangedSignal();
    update();
}

void TitleBarButton::setHoverLineColor(const QColor &color)
{
    if (!storeColor(hoverLine, color))
        return;
    Q_EMIT hoverLineColorChangedSignal();
    update();
}

void TitleBarButton::setHoverBackgroundColor(const QColor &color)
{
    if (!storeColor(hoverBackground, color))
        return;
    Q_EMIT hoverBackgroundColorChangedSignal();
    update();
}

void TitleBarButton::enterEvent(QEnterEvent *event)
{
    QPushButton::enterEvent(event);
    hovered = true;
    update();
}

void TitleBarButton::leaveEvent(QEvent *event)
{
    QPushButton::leaveEvent(event);
    hovered = false;
    update();
}

void TitleBarButton::paintEvent(QPaintEvent *event)
{
    QPushButton::paintEvent(event);
    QPainter painter(this);
    QColor glyphColor = line;
    // With alpha 0 the fill leaves what the base class painted when the pointer is elsewhere.
    QColor background(128, 128, 128, 0);
    if (hovered) {
        const bool close = buttonKind == Close;
        glyphColor = close ? closeHoverLine : hoverLine;
        background = close ? closeHoverBackground : hoverBackground;
    }
    QPen pen(glyphColor, 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
    painter.setPen(pen);
    painter.fillRect(rect(), background);

    // The glyph is laid out in device pixels and mapped back, so it covers whole device pixels.
    const QTransform toDevice = painter.deviceTransform();
    const QTransform toLogical = toDevice.inverted();
    // The scale is the horizontal factor of the device transform. At 1.5 the centre of the 45 by
    // 32 button lies 33.75 by 24 device pixels from its corner.
    const TitleBarGlyph glyph = titleBarGlyph(buttonKind, isChecked(), toDevice.m11(),
                                              toDevice.map(QPointF(width() * 0.5, height() * 0.5)));
    // Bar edges lie on whole device pixels and need no smoothing; the diagonal strokes do.
    painter.setRenderHint(QPainter::Antialiasing, false);
    for (const QRect &bar : glyph.bars)
        painter.fillRect(toLogical.mapRect(QRectF(bar)), glyphColor);
    if (!glyph.strokes.isEmpty()) {
        QPainterPath path;
        // Both strokes run the same way round, so their crossing stays filled; the odd-even rule
        // would leave a hole there.
        path.setFillRule(Qt::WindingFill);
        for (const QPolygonF &stroke : glyph.strokes)
            path.addPolygon(stroke);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.fillPath(toLogical.map(path), glyphColor);
    }
}
