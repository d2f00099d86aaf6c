/*
 * Turns mouse, wheel and context-menu input on a chart into new axis ranges, display toggles and
 * save or copy requests. The handlers change a copy of config and emit it through
 * configurationChangedSignal; config itself is not written here, so applying the copy is left to
 * the receiver. A left press inside plotRect fixes dragAnchor and dragModifiers, the moves then
 * either pan at once or stretch a rubber band, and the release turns the band into a zoom.
 * Middle-button inspection runs beside this on its own flag and only repaints.
 */
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "charts/chartzoom.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QRubberBand>
#include <QWheelEvent>

#include <cmath>

using ChartAxes::xAxis;
using ChartAxes::yAxis;

namespace {

// One function-local static shared by all charts. While it tests false, contextMenuEvent runs the
// real menu; otherwise it calls the seam, which returns the chosen action.
Chart::ContextMenuSeam &contextMenuSeam()
{
    static Chart::ContextMenuSeam seam;
    return seam;
}

// Alt alone picks X, Shift alone Y; none or both act on both axes.
void chosenAxes(Qt::KeyboardModifiers modifiers, bool &onX, bool &onY)
{
    const bool alt = modifiers & Qt::AltModifier;
    const bool shift = modifiers & Qt::ShiftModifier;
    onX = !(shift && !alt);
    onY = !(alt && !shift);
}

// The component of larger magnitude, y on a tie.
int dominant(const QPoint &delta)
{
    return std::abs(delta.y()) >= std::abs(delta.x()) ? delta.y() : delta.x();
}

} // namespace

void Chart::setContextMenuSeam(ContextMenuSeam seam)
{
    contextMenuSeam() = std::move(seam);
}

// Computes both ranges from the data and clears userSet, which the pan and the rubber-band zoom
// set on the axes they change.
void Chart::resetAxesToDefaults()
{
    const ChartZoom::AxisRanges ranges = ChartZoom::computeDefaultAxisRanges(
        config, xValues, xLabels, histogramBins, seriesValues, frequencies);
    ChartConfiguration copy = config;
    ChartAxisRange &x = xAxis(copy);
    ChartAxisRange &y = yAxis(copy);
    x.min = ranges.xMin;
    x.max = ranges.xMax;
    y.min = ranges.yMin;
    y.max = ranges.yMax;
    x.userSet = false;
    y.userSet = false;
    // Comes before the emit because directly connected slots run inside it.
    prepareViewChange(0, true, shouldUseRenderThread(), true);
    Q_EMIT configurationChangedSignal(copy);
}

void Chart::mousePressEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (event->button() == Qt::LeftButton && plotRect.contains(pos)) {
        dragAnchor = dragPos = pos;
        // Pan and zoom read the modifiers stored here, so pressing or letting go of a key during
        // the drag does not switch axes.
        dragModifiers = event->modifiers();
        dragging = true;
        rubberBandMode = event->modifiers() & Qt::ControlModifier;
        if (rubberBandMode) {
            // Created on the first Ctrl+drag and reused afterwards; as a child widget it is
            // deleted with the chart.
            if (!rubberBand)
                rubberBand = new QRubberBand(QRubberBand::Rectangle, this);
            rubberBand->setGeometry(QRect(pos, QSize()));
            rubberBand->show();
        }
    } else if (event->button() == Qt::MiddleButton && plotRect.contains(pos)) {
        inspecting = true;
        inspectPos = pos;
        // With tracking on, moves arrive even when no button is held. Both ways out of inspection,
        // leaving plotRect and releasing the button, must turn it off again.
        setMouseTracking(true);
        update();
    }
    QWidget::mousePressEvent(event);
}

// Leaving plotRect ends an inspection for good, but only suspends a drag: dragPos keeps its last
// inside position and the drag goes on when the pointer comes back.
void Chart::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (inspecting) {
        if (plotRect.contains(pos)) {
            inspectPos = pos;
        } else {
            inspecting = false;
            setMouseTracking(false);
        }
        update();
    }
    if (dragging && plotRect.contains(pos)) {
        dragPos = pos;
        if (rubberBandMode) {
            const bool ctrl = dragModifiers & Qt::ControlModifier;
            const bool shift = dragModifiers & Qt::ShiftModifier;
            const bool alt = dragModifiers & Qt::AltModifier;
            QRect band;
            // The band shows which axes the zoom will change, so these cases must agree with
            // chosenAxes. Ctrl+Shift spans the full plot width and follows only y: with the anchor
            // at y 200 and the pointer at y 120, the band starts at 120 and is 80 high. Ctrl+Alt
            // does the same for x.
            if (ctrl && shift && !alt)
                band = QRect(plotRect.left(), std::min(dragAnchor.y(), pos.y()), plotRect.width(),
                             std::abs(pos.y() - dragAnchor.y()));
            else if (ctrl && alt && !shift)
                band = QRect(std::min(dragAnchor.x(), pos.x()), plotRect.top(),
                             std::abs(pos.x() - dragAnchor.x()), plotRect.height());
            else
                band = QRect(dragAnchor, pos).normalized();
            rubberBand->setGeometry(band);
        } else {
            updatePan(pos);
        }
    }
    QWidget::mouseMoveEvent(event);
}

// A pan needs no closing step, since each move has already emitted its range; only the rubber band
// has work left at release.
void Chart::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton && dragging) {
        dragging = false;
        if (rubberBandMode) {
            // Hiding keeps the widget's geometry, which updateZoomFromRubberBand reads next.
            rubberBand->hide();
            updateZoomFromRubberBand();
        }
    } else if (event->button() == Qt::MiddleButton && inspecting) {
        inspecting = false;
        setMouseTracking(false);
        update();
    }
    QWidget::mouseReleaseEvent(event);
}

// Inside the plot the base handler is not called, because QWidget's version forwards to
// mousePressEvent and would start a drag.
void Chart::mouseDoubleClickEvent(QMouseEvent *event)
{
    if (!plotRect.contains(event->position().toPoint())) {
        QWidget::mouseDoubleClickEvent(event);
        return;
    }
    event->accept();
    resetAxesToDefaults();
}

// Shifts the ranges by the data distance from dragAnchor to the pointer. If the anchor reads x = 4
// and the pointer x = 6, dx is -2 and a range of 0 to 10 becomes -2 to 8, so the content follows
// the hand.
void Chart::updatePan(const QPoint &pos)
{
    const QPointF a = pixelToData(dragAnchor);
    const QPointF b = pixelToData(pos);
    const double dx = a.x() - b.x();
    const double dy = a.y() - b.y();
    bool onX = true;
    bool onY = true;
    chosenAxes(dragModifiers, onX, onY);
    ChartConfiguration copy = config;
    const bool anchored = ChartZoom::anchoredAtBottom(config);
    if (onX) {
        ChartAxisRange &x = xAxis(copy);
        x.min += dx;
        x.max += dx;
        x.userSet = true;
    }
    if (onY) {
        ChartAxisRange &y = yAxis(copy);
        const ChartAxisRange &current = yAxis(config);
        y.min += dy;
        y.max += dy;
        // An anchored y axis keeps its minimum at 0 and only its maximum moves: 0 to 10 with dy =
        // -2 gives 0 to 8. With dy = -12 the result would be -2, so the current maximum of 10
        // stays, or 1 if that is larger.
        if (anchored) {
            const double max = (current.min + dy) + current.max;
            y.max = std::isfinite(max) && max > 0 ? max : std::max(current.max, 1.0);
            y.min = 0;
        }
        y.userSet = true;
    }
    Q_EMIT configurationChangedSignal(copy);
    // The next move measures from here; otherwise the distance already panned would be added
    // again.
    dragAnchor = pos;
}

void Chart::updateZoomFromRubberBand()
{
    const QRect band = rubberBand->geometry();
    // A Ctrl+click without a move leaves the band at its empty starting size and ends here without
    // a signal.
    if (band.width() < 5 && band.height() < 5)
        return;
    const QPointF a = pixelToData(band.topLeft());
    const QPointF b = pixelToData(band.bottomRight());
    bool onX = true;
    bool onY = true;
    chosenAxes(dragModifiers, onX, onY);
    ChartConfiguration copy = config;
    if (onX) {
        ChartAxisRange &x = xAxis(copy);
        // The corners are sorted because pixel y grows downwards, so the top-left corner need not
        // hold the smaller data value.
        x.min = std::min(a.x(), b.x());
        x.max = std::max(a.x(), b.x());
        x.userSet = true;
    }
    if (onY) {
        ChartAxisRange &y = yAxis(copy);
        y.min = std::min(a.y(), b.y());
        y.max = std::max(a.y(), b.y());
        y.userSet = true;
        if (ChartZoom::anchoredAtBottom(config)) {
            const ChartAxisRange &current = yAxis(config);
            // Only the band's length counts on an anchored axis: a band from 3 to 7 passes on 4.
            // The maximum has to be worked out before y.min is set to 0.
            y.max = ChartZoom::anchoredLength(y.max - y.min, current.max - current.min);
            y.min = 0;
        }
    }
    prepareViewChange(0, true, shouldUseRenderThread(), true);
    Q_EMIT configurationChangedSignal(copy);
}

void Chart::wheelEvent(QWheelEvent *event)
{
    const QPoint pos = event->position().toPoint();
    if (!plotRect.contains(pos)) {
        QWidget::wheelEvent(event);
        return;
    }
    // Masking drops other bits, such as the keypad modifier, which would otherwise make the
    // plain-wheel test below fail.
    const Qt::KeyboardModifiers modifiers = event->modifiers()
        & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    // Ctrl+wheel belongs to whatever holds the chart, a scroll area for one.
    if (modifiers & Qt::ControlModifier) {
        QWidget::wheelEvent(event);
        return;
    }
    const bool shift = modifiers & Qt::ShiftModifier;
    const bool altOrMeta = modifiers & (Qt::AltModifier | Qt::MetaModifier);
    int delta = 0;
    bool zoomX = true;
    bool zoomY = true;
    if (!modifiers) {
        delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->pixelDelta().y();
    } else {
        // Same rule as chosenAxes, with Meta counting as Alt. The dominant component is used here
        // because some platforms report a wheel turned with a modifier held as horizontal.
        zoomX = !(shift && !altOrMeta);
        zoomY = !(altOrMeta && !shift);
        delta = event->angleDelta().isNull() ? dominant(event->pixelDelta())
                                             : dominant(event->angleDelta());
    }
    event->accept();
    if (delta == 0)
        return;
    // Only the sign of delta matters: 120 and 30 both give one step of 0.9.
    applyWheelZoom(delta > 0 ? 0.9 : 1.1, pos, zoomX, zoomY);
}

void Chart::applyWheelZoom(double factor, const QPoint &pos, bool zoomX, bool zoomY)
{
    ChartConfiguration copy = config;
    if (!ChartZoom::applyWheelZoom(copy, factor, pixelToData(pos), zoomX, zoomY))
        return;
    prepareViewChange(150, true, shouldUseRenderThread(), true);
    Q_EMIT configurationChangedSignal(copy);
}

void Chart::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu menu(this);
    QAction *reset = menu.addAction(tr("Reset Axes to Defaults"));
    QAction *save = menu.addAction(tr("Save as File"));
    QAction *copyImage = menu.addAction(tr("Copy to Clipboard"));
    const auto toggle = [&](const QString &text, bool checked) {
        QAction *action = menu.addAction(text);
        action->setCheckable(true);
        action->setChecked(checked);
        return action;
    };
    QAction *xTick = toggle(tr("Toggle X Tick"), xAxis(config).showTicks);
    QAction *xGrid = toggle(tr("Toggle X Grid"), xAxis(config).showGrid);
    QAction *yTick = toggle(tr("Toggle Y Tick"), yAxis(config).showTicks);
    QAction *yGrid = toggle(tr("Toggle Y Grid"), yAxis(config).showGrid);
    QAction *legend = toggle(tr("Show Legend"), config.showLegend);
    // Relies on the order of the enum: chart types numbered above Pie get the X grid entry too, so
    // moving a type across Pie changes its menu.
    xGrid->setEnabled(config.chartType == ChartAxes::Scatter || config.chartType == ChartAxes::Line
                      || int(config.chartType) > int(ChartAxes::Pie));
    event->accept();
    // exec returns null when the menu is dismissed. The actions belong to the menu on the stack,
    // so the pointers compared below are valid only within this call.
    QAction *chosen = contextMenuSeam() ? contextMenuSeam()(&menu) : menu.exec(event->globalPos());
    if (!chosen)
        return;
    if (chosen == reset) {
        resetAxesToDefaults();
        return;
    }
    if (chosen == save) {
        Q_EMIT requestSaveAsFileSignal();
        return;
    }
    if (chosen == copyImage) {
        Q_EMIT requestCopyToClipboardSignal();
        return;
    }
    // Copied after the menu has closed, since exec runs an event loop in which config may change.
    ChartConfiguration copy = config;
    if (chosen == xTick)
        xAxis(copy).showTicks = !xAxis(copy).showTicks;
    else if (chosen == xGrid)
        xAxis(copy).showGrid = !xAxis(copy).showGrid;
    else if (chosen == yTick)
        yAxis(copy).showTicks = !yAxis(copy).showTicks;
    else if (chosen == yGrid)
        yAxis(copy).showGrid = !yAxis(copy).showGrid;
    else if (chosen == legend)
        copy.showLegend = !copy.showLegend;
    else
        return;
    Q_EMIT configurationChangedSignal(copy);
}
