/*
 * Paints a column's histogram with its axis and selected range, and turns mouse gestures into new
 * bounds for that range. One mapping between the view range and the plot area places everything
 * painted, and dragging uses it in reverse. A press chooses a bound, dragBoundTo moves and reports
 * it uncommitted, and the release either commits a drag or starts a timer for a click. That delay
 * lets a double click replace the click with a fully open range. While computing is set, mouse
 * events are swallowed and a message stands in for the curve.
 */
#include "columntools/columntoolshistogramwidget.h"

#include "columntools/columntoolscolors.h"
#include "columntools/columntoolshistogramresult.h"
#include "columntools/columntoolshistogramworker.h"
#include "columntools/columntoolshost.h"
#include "columntools/columntoolsspan.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace {

// Half-open gap between the bounds within which a press leaves the choice of bound to the
// first movement, and the reach of a press around them.
constexpr double boundsTogether = 1.0;
constexpr double boundReach = 12.0;
constexpr double tickLength = 4.0;
constexpr double labelGap = 4.0;
constexpr int shadedAlpha = 55;
constexpr int boundLineAlpha = 180;

// Centres the label on x but keeps it inside the area: between 8 and 208, a 30 px label at x = 8
// starts at 8, not at -7. The inner std::max covers a label wider than the area, since std::clamp
// must not get an upper limit below the lower one.
double labelLeft(double x, double width, const QRectF &area)
{
    return std::clamp(x - width / 2, area.left(), std::max(area.right() - width, area.left()));
}

QString tickLabel(double value)
{
    return QString::number(value, 'g', 4);
}

} // namespace

ColumnToolsHistogramWidget::ColumnToolsHistogramWidget(ColumnToolsHost *host, QWidget *parent)
    : QWidget(parent)
    , host(host)
    , hostObject(dynamic_cast<QObject *>(host))
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    clickTimer.setSingleShot(true);
    connect(&clickTimer, &QTimer::timeout, this, [this] { commitPendingClick(); });
}

// The QPointer turns null when the host's QObject is destroyed, so the raw pointer is handed out
// only while that object exists. A host that is not a QObject yields null from the start.
const ColumnToolsHost *ColumnToolsHistogramWidget::currentHost() const
{
    return hostObject ? host : nullptr;
}

// Uses the worker's binning rule, so the same numbers and view give the same bins as a full-column
// run. The values and the view must be set first; without numbers the bins end up empty and no
// curve is drawn.
void ColumnToolsHistogramWidget::rebuildBins()
{
    ColumnToolsHistogramResult bins;
    ColumnToolsHistogramWorker::binNumbers(values, viewMin, viewMax, bins);
    binCenters = std::move(bins.binCenters);
    binCounts = std::move(bins.binCounts);
    maxBinCount = bins.maxBinCount;
}

QRectF ColumnToolsHistogramWidget::plotArea() const
{
    return QRectF(rect()).adjusted(8, 7, -8, -23);
}

double ColumnToolsHistogramWidget::xForValue(double value, const QRectF &area) const
{
    if (viewMax <= viewMin)
        return area.left();
    return area.left() + area.width() * ColumnToolsSpan::fraction(value, viewMin, viewMax);
}

// Screen y grows downwards, so with a largest count of 8 a count of 2 lies a quarter of the height
// above the bottom.
double ColumnToolsHistogramWidget::yForCount(double count, const QRectF &area) const
{
    if (maxBinCount <= 0)
        return area.bottom();
    return area.bottom() - area.height() * count / maxBinCount;
}

// Follows the straight segments paintEvent draws, so the shaded area meets the curve at the
// bounds. Between centres 1 and 2 with counts 4 and 8, the value 1.5 gets the height of a count of
// 6. Beyond the outer centres the height stays that of the end bin.
double ColumnToolsHistogramWidget::curveYAt(double value, const QRectF &area) const
{
    if (binCenters.empty() || binCounts.size() != binCenters.size() || maxBinCount <= 0)
        return area.bottom();
    if (value <= binCenters.front())
        return yForCount(binCounts.front(), area);
    for (std::size_t i = 1; i < binCenters.size(); ++i) {
        if (value > binCenters[i])
            continue;
        const double span = binCenters[i] - binCenters[i - 1];
        const double fraction = span > 0 ? (value - binCenters[i - 1]) / span : 0;
        const double from = yForCount(binCounts[i - 1], area);
        const double to = yForCount(binCounts[i], area);
        return from + (to - from) * fraction;
    }
    return yForCount(binCounts.back(), area);
}

double ColumnToolsHistogramWidget::clampToView(double value) const
{
    return viewMax > viewMin ? std::clamp(value, viewMin, viewMax) : viewMin;
}

// A QFont is sized in points or in pixels and reports -1 for the other, so only the size in use is
// reduced. 9 pt becomes 7 pt, while 7 pt stops at the floor of 6.
QFont ColumnToolsHistogramWidget::labelFont(const QFont &font)
{
    QFont result = font;
    if (font.pointSizeF() > 0)
        result.setPointSizeF(std::max(font.pointSizeF() - 2, 6.0));
    else if (font.pixelSize() > 0)
        result.setPixelSize(std::max(font.pixelSize() - 2, 8));
    return result;
}

std::vector<double> ColumnToolsHistogramWidget::tickValues(const QRectF &area,
                                                           const QFontMetricsF &metrics) const
{
    std::vector<double> five;
    double previousRight = 0;
    for (int i = 0; i < 5; ++i) {
        const double value = ColumnToolsSpan::valueAt(i / 4.0, viewMin, viewMax);
        const double width = metrics.horizontalAdvance(tickLabel(value));
        const double left = labelLeft(xForValue(value, area), width, area);
        // One label too close to its neighbour drops the quarter ticks. The placement tested here
        // has to match the one in paintEvent, or the gaps measured would not be the gaps drawn.
        if (i > 0 && left < previousRight + labelGap)
            return { viewMin, ColumnToolsSpan::valueAt(0.5, viewMin, viewMax), viewMax };
        previousRight = left + width;
        five.push_back(value);
    }
    return five;
}

void ColumnToolsHistogramWidget::paintEvent(QPaintEvent *)
{
    const QRectF area = plotArea();
    if (area.width() <= 1 || area.height() <= 1 || viewMax <= viewMin)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const ColumnToolsHost *window = currentHost();
    const QColor muted = columnToolsMutedColor(window, palette());
    painter.setPen(QPen(muted, 1));
    painter.drawLine(area.bottomLeft(), area.bottomRight());

    const QFont font = labelFont(painter.font());
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    for (const double value : tickValues(area, metrics)) {
        const double x = xForValue(value, area);
        painter.drawLine(QPointF(x, area.bottom()), QPointF(x, area.bottom() + tickLength));
        const QString label = tickLabel(value);
        const double left = labelLeft(x, metrics.horizontalAdvance(label), area);
        painter.drawText(QPointF(left, area.bottom() + 6 + metrics.ascent()), label);
    }

    if (viewMin <= 0 && 0 <= viewMax && (noLowBound || rangeLow <= 0)
        && (noHighBound || rangeHigh >= 0)) {
        const double x = xForValue(0, area);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }

    if (computing) {
        QFont messageFont = font;
        if (font.pointSizeF() > 0)
            messageFont.setPointSizeF(font.pointSizeF() + 2);
        else if (font.pixelSize() > 0)
            messageFont.setPixelSize(font.pixelSize() + 3);
        painter.setFont(messageFont);
        QColor text = columnToolsThemeColor(window, QStringLiteral("TextColor"));
        if (!text.isValid())
            text = palette().color(QPalette::Text);
        painter.setPen(text);
        painter.drawText(area, Qt::AlignCenter,
                         QApplication::translate("QWidget", "Computing\nhistogram..."));
        return;
    }
    if (binCenters.empty() || binCounts.size() != binCenters.size() || maxBinCount < 1)
        return;

    QPolygonF curve;
    for (std::size_t k = 0; k < binCenters.size(); ++k)
        curve << QPointF(xForValue(binCenters[k], area), yForCount(binCounts[k], area));

    const QColor accent = columnToolsAccentColor(window, palette());
    // An open bound shades up to the end of the view, and a bound outside the view is drawn at the
    // nearer end without changing the member.
    double u = clampToView(noLowBound ? viewMin : rangeLow);
    double w = clampToView(noHighBound ? viewMax : rangeHigh);
    if (u > w)
        std::swap(u, w);
    QPainterPath shaded(QPointF(xForValue(u, area), area.bottom()));
    shaded.lineTo(xForValue(u, area), curveYAt(u, area));
    // Only centres inside the range become corners. The points at u and w come from curveYAt, so a
    // range narrower than a bin is still shaded.
    for (std::size_t k = 0; k < binCenters.size(); ++k) {
        if (u <= binCenters[k] && binCenters[k] <= w)
            shaded.lineTo(curve[int(k)]);
    }
    shaded.lineTo(xForValue(w, area), curveYAt(w, area));
    shaded.lineTo(xForValue(w, area), area.bottom());
    shaded.closeSubpath();
    QColor fill = accent;
    fill.setAlpha(shadedAlpha);
    painter.fillPath(shaded, fill);

    painter.setPen(QPen(accent, 1.6));
    painter.drawPolyline(curve);

    QColor boundColor = accent;
    boundColor.setAlpha(boundLineAlpha);
    painter.setPen(QPen(boundColor, 1));
    if (!noLowBound) {
        const double x = xForValue(clampToView(rangeLow), area);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
    if (!noHighBound) {
        const double x = xForValue(clampToView(rangeHigh), area);
        painter.drawLine(QPointF(x, area.top()), QPointF(x, area.bottom()));
    }
}

void ColumnToolsHistogramWidget::mousePressEvent(QMouseEvent *event)
{
    if (computing) {
        event->accept();
        return;
    }
    const QRectF area = plotArea();
    const QPointF at = event->position();
    if (event->button() != Qt::LeftButton || !area.contains(at)) {
        QWidget::mousePressEvent(event);
        return;
    }
    // Drops the delayed commit of an earlier click. The bound that click moved is already in the
    // range members, so this gesture builds on it.
    clickTimer.stop();
    pendingClick = false;
    pressed = true;
    moved = false;
    pressX = at.x();
    const bool emptyView = viewMax <= viewMin;
    // An open bound counts as standing at its edge of the plot, so it can be grabbed too. With an
    // area from 8 to 108 and both bounds open, a press at 40 is 32 from the lower and 68 from the
    // upper, and takes the lower.
    const double xLow
        = noLowBound || emptyView ? area.left() : xForValue(clampToView(rangeLow), area);
    const double xHigh
        = noHighBound || emptyView ? area.right() : xForValue(clampToView(rangeHigh), area);
    const double dLow = std::abs(pressX - xLow);
    const double dHigh = std::abs(pressX - xHigh);
    if (std::abs(xLow - xHigh) <= boundsTogether && std::min(dLow, dHigh) <= boundReach)
        activeBound = 1;
    else
        activeBound = dLow <= dHigh ? 2 : 3;
    dragBoundTo(pressX, false);
    update();
    event->accept();
}

void ColumnToolsHistogramWidget::mouseMoveEvent(QMouseEvent *event)
{
    if (computing) {
        event->accept();
        return;
    }
    if (!pressed || !(event->buttons() & Qt::LeftButton)) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const double x = event->position().x();
    // Jitter of up to one pixel still counts as a click. Once set, the flag lasts until the
    // release, so a drag that returns to its start is committed as a drag.
    if (std::abs(x - pressX) > 1)
        moved = true;
    dragBoundTo(x, false);
    event->accept();
}

void ColumnToolsHistogramWidget::mouseReleaseEvent(QMouseEvent *event)
{
    if (computing) {
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton || !pressed) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    if (moved) {
        dragBoundTo(event->position().x(), true);
    } else {
        // Undoes any jitter, then copies the range for the delayed commit, because the public
        // range members may change before the timer fires.
        dragBoundTo(pressX, false);
        pendingLow = rangeLow;
        pendingHigh = rangeHigh;
        pendingNoLow = noLowBound;
        pendingNoHigh = noHighBound;
        pendingClick = true;
        clickTimer.start(QApplication::doubleClickInterval());
    }
    pressed = false;
    moved = false;
    activeBound = 0;
    update();
    event->accept();
}

void ColumnToolsHistogramWidget::commitPendingClick()
{
    if (!pendingClick)
        return;
    pendingClick = false;
    if (rangeChangedHandler)
        rangeChangedHandler(pendingLow, pendingHigh, pendingNoLow, pendingNoHigh, true);
}

void ColumnToolsHistogramWidget::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (computing) {
        event->accept();
        return;
    }
    if (event->button() != Qt::LeftButton || !plotArea().contains(event->position())) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    // Stops the first click's commit, so the handler gets only the open range as committed.
    // Clearing pressed below sends the release that follows to the base class, where it starts no
    // new pending click.
    clickTimer.stop();
    pendingClick = false;
    rangeLow = viewMin;
    rangeHigh = viewMax;
    noLowBound = true;
    noHighBound = true;
    pressed = false;
    moved = false;
    activeBound = 0;
    if (rangeChangedHandler)
        rangeChangedHandler(viewMin, viewMax, true, true, true);
    update();
    event->accept();
}

// Moves the active bound to x, but not past the other one: in a view of 0 to 100 with the upper
// bound at 40, dragging the lower to 60 leaves it at 40. A bound dragged to its own end of the
// view becomes open.
void ColumnToolsHistogramWidget::dragBoundTo(double x, bool commit)
{
    if (activeBound == 1) {
        // Coinciding bounds can part only with the upper going right or the lower going left, so
        // the direction of the first movement decides. Until then nothing is changed or reported.
        if (x == pressX)
            return;
        activeBound = x > pressX ? 3 : 2;
    }
    if (activeBound == 0)
        return;
    const QRectF area = plotArea();
    double v = viewMin;
    if (viewMax > viewMin && area.width() > 0)
        v = ColumnToolsSpan::valueAt((std::clamp(x, area.left(), area.right()) - area.left())
                                         / area.width(),
                                     viewMin, viewMax);
    const double oldLow = rangeLow;
    const double oldHigh = rangeHigh;
    const bool oldNoLow = noLowBound;
    const bool oldNoHigh = noHighBound;
    if (activeBound == 2) {
        rangeHigh = noHighBound ? viewMax : clampToView(rangeHigh);
        rangeLow = std::min(rangeHigh, v);
        noLowBound = x <= area.left() || viewMin >= rangeLow;
    } else {
        rangeLow = noLowBound ? viewMin : clampToView(rangeLow);
        rangeHigh = std::max(rangeLow, v);
        noHighBound = x >= area.right() || rangeHigh >= viewMax;
    }
    // An unchanged range is not reported again during a drag. A commit still goes through, because
    // the earlier reports of the same range were uncommitted.
    if (!commit && rangeLow == oldLow && rangeHigh == oldHigh && noLowBound == oldNoLow
        && noHighBound == oldNoHigh)
        return;
    if (rangeChangedHandler)
        rangeChangedHandler(rangeLow, rangeHigh, noLowBound, noHighBound, commit);
    update();
}
