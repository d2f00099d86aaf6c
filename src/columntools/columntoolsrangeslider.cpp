/*
 * Maps pointer x to slider positions and back, paints the track with its two handles, and reports
 * changes through a callback. A left press picks the handle to move, moves go through dragHandleTo
 * with commit false, and the release makes a last call with commit true before the drag state is
 * cleared. The bounds and positions are public, and painting reads them afresh each time.
 */
#include "columntools/columntoolsrangeslider.h"

#include "columntools/columntoolscolors.h"
#include "columntools/columntoolshost.h"

#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The track leaves this much room at both ends for the handles.
constexpr int trackInset = 8;
constexpr int handleReach = 12;

} // namespace

ColumnToolsRangeSlider::ColumnToolsRangeSlider(ColumnToolsHost *host, QWidget *parent)
    : QWidget(parent)
    , host(host)
    , hostObject(dynamic_cast<QObject *>(host))
{
    setFixedHeight(16);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setCursor(Qt::PointingHandCursor);
}

// hostObject turns null when the host is destroyed, so the raw pointer is not handed out after
// that. A host that is no QObject casts to null and counts as absent.
const ColumnToolsHost *ColumnToolsRangeSlider::currentHost() const
{
    return hostObject ? host : nullptr;
}

int ColumnToolsRangeSlider::positionToX(int position) const
{
    if (minimum >= maximum)
        return trackInset;
    // A width of 216 leaves 200 usable pixels, so position 250 of 0 to 1000 lands at 8 + 50 = 58.
    const int usable = width() > 2 * trackInset ? width() - 2 * trackInset : 0;
    return int(std::lround(trackInset + double(position - minimum) / (maximum - minimum) * usable));
}

void ColumnToolsRangeSlider::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColumnToolsHost *window = currentHost();
    const QColor track = columnToolsTrackColor(window, palette());
    const QColor accent = columnToolsAccentColor(window, palette());
    const int y = height() / 2;
    QColor trackLine = track;
    trackLine.setAlpha(160);
    painter.setPen(QPen(trackLine, 2, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPoint(trackInset, y), QPoint(std::max(width() - trackInset, trackInset), y));
    painter.setPen(QPen(accent, 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPoint(positionToX(lowPosition), y), QPoint(positionToX(highPosition), y));
    painter.setPen(QPen(track, 1));
    painter.setBrush(accent);
    for (const int handle : { 2, 3 }) {
        const double radius = activeHandle == handle ? 6 : 5;
        const int position = handle == 2 ? lowPosition : highPosition;
        painter.drawEllipse(QPointF(positionToX(position), y), radius, radius);
    }
}

void ColumnToolsRangeSlider::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    const int x = event->position().toPoint().x();
    pressX = x;
    const int xl = positionToX(lowPosition);
    const int xh = positionToX(highPosition);
    const int dLow = std::abs(xl - x);
    const int dHigh = std::abs(xh - x);
    // When both handles sit within a pixel of each other, a press close to them does not show
    // which one is meant. State 1 leaves that to the first sideways movement: right takes the
    // upper handle, left the lower.
    if (std::abs(xh - xl) > 1 || std::min(dLow, dHigh) > handleReach)
        activeHandle = dHigh < dLow ? 3 : 2;
    else
        activeHandle = 1;
    dragging = true;
    dragHandleTo(x, false);
    event->accept();
}

void ColumnToolsRangeSlider::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragging || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    dragHandleTo(event->position().toPoint().x(), false);
    event->accept();
}

void ColumnToolsRangeSlider::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !dragging) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    dragHandleTo(event->position().toPoint().x(), true);
    dragging = false;
    activeHandle = 0;
    update();
    event->accept();
}

void ColumnToolsRangeSlider::dragHandleTo(int x, bool commit)
{
    if (activeHandle == 1) {
        if (x == pressX)
            return;
        activeHandle = x > pressX ? 3 : 2;
    }
    if (activeHandle == 0)
        return;
    int position = minimum;
    // The inverse of positionToX. The width check also keeps the division below from meeting a
    // zero or negative track length.
    if (width() > 2 * trackInset) {
        const int right = std::max(width() - trackInset, trackInset);
        const double fraction
            = double(std::clamp(x, trackInset, right) - trackInset) / (width() - 2 * trackInset);
        position = std::clamp(int(std::lround(fraction * (maximum - minimum) + minimum)), minimum,
                              maximum);
    }
    const int oldLow = lowPosition;
    const int oldHigh = highPosition;
    const bool oldNoLow = noLowBound;
    const bool oldNoHigh = noHighBound;
    if (activeHandle == 2) {
        // The handles cannot cross: with the upper one at 400, dragging the lower one to 650 stops
        // it at 400.
        lowPosition = std::min(highPosition, position);
        noLowBound = lowPosition == minimum;
    } else {
        highPosition = std::max(lowPosition, position);
        noHighBound = highPosition == maximum;
    }
    // Moves that change nothing stay silent, but a release is reported even then, because the
    // receiver learns from it that the drag has ended.
    if (!commit && lowPosition == oldLow && highPosition == oldHigh && noLowBound == oldNoLow
        && noHighBound == oldNoHigh)
        return;
    update();
    if (rangeChangedHandler)
        rangeChangedHandler(lowPosition, highPosition, noLowBound, noHighBound, commit);
}
