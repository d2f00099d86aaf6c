/*
 * Builds the histogram page and keeps its drawing, slider, bound boxes and open-end check boxes on
 * one selected range. Each handler writes its control's change to the shared range fields, after
 * which syncRangeControls copies them into all the controls with suppressRangeSignals set, so that
 * the handlers do not answer their own updates. Drags filter the table when they commit, check
 * boxes at once and bound boxes usually after a short delay. While a full-column result is awaited
 * the controls are disabled; it then either fills the page or leaves them off.
 */
#include "columntools/columntoolscolors.h"
#include "columntools/columntoolsdoublespinbox.h"
#include "columntools/columntoolshistogramwidget.h"
#include "columntools/columntoolsrangeslider.h"
#include "columntools/columntoolsspan.h"
#include "columntools/columntoolswidget.h"
#include "core/significantdigits.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

constexpr int surfaceRadius = 8;
constexpr int boundBoxWidth = 82;
constexpr int boundBoxDecimals = 6;

// A QFont has its size in points or in pixels, and the unit not in use reads as -1. A 9 point font
// becomes 11 points, a 12 pixel font 14 pixels.
QFont enlargedBy2(QFont font)
{
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() + 2);
    else if (font.pixelSize() > 0)
        font.setPixelSize(font.pixelSize() + 2);
    return font;
}

// The layout makes both widgets children of the group, which then owns them.
QWidget *boundGroup(QWidget *first, QWidget *second)
{
    auto *group = new QWidget;
    ColumnToolsWidget::markTransparentContainer(group);
    auto *layout = new QHBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(6);
    layout->addWidget(first);
    layout->addWidget(second);
    return group;
}

// The step follows the width of the view but is never under 0.01, so that a very narrow view does
// not leave the arrow keys without visible effect.
double boundBoxStep(double low, double high)
{
    return std::max(0.01, ColumnToolsSpan::part(low, high, 100));
}

} // namespace

// Expects the range fields to be set, as it copies them into the new widgets. The handlers check
// suppressRangeSignals, and syncRangeControls returns early until all of the slider, boxes and
// check boxes exist.
QWidget *ColumnToolsWidget::makeHistogramPage()
{
    auto *page = new QWidget;
    markTransparentContainer(page);
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *surface = new QWidget(page);
    surface->setObjectName(QStringLiteral("columnToolsHistogramSurface"));
    surface->setAttribute(Qt::WA_StyledBackground);
    surface->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    QColor surfaceColor = columnToolsEditorColor(liveHost());
    // Without a valid colour from the host, the palette's base colour is used.
    if (!surfaceColor.isValid())
        surfaceColor = palette().color(QPalette::Base);
    surface->setStyleSheet(
        QStringLiteral("QWidget#columnToolsHistogramSurface { background-color: %1; "
                       "border-radius: %2px; }")
            .arg(surfaceColor.name())
            .arg(surfaceRadius));
    auto *surfaceLayout = new QVBoxLayout(surface);
    surfaceLayout->setContentsMargins(0, 0, 0, 5);
    surfaceLayout->setSpacing(0);

    histogramWidget = new ColumnToolsHistogramWidget(liveHost(), surface);
    markTransparentContainer(histogramWidget);
    histogramWidget->dataMin = dataMin;
    histogramWidget->dataMax = dataMax;
    histogramWidget->viewMin = viewMin;
    histogramWidget->viewMax = viewMax;
    // The sample's numbers are not drawn while the full result is pending; the bins stay empty
    // until showFullColumnHistogram supplies them.
    if (histogramPending) {
        histogramWidget->values.clear();
        histogramWidget->binCenters.clear();
        histogramWidget->binCounts.clear();
        histogramWidget->maxBinCount = 0;
        histogramWidget->computing = true;
    } else {
        histogramWidget->values = numericValues;
        // Called after the values, the data range and the view range are in place.
        histogramWidget->rebuildBins();
    }
    histogramWidget->rangeLow = rangeLow;
    histogramWidget->rangeHigh = rangeHigh;
    histogramWidget->noLowBound = noLowBound;
    histogramWidget->noHighBound = noHighBound;
    histogramWidget->rangeChangedHandler
        = [this](double low, double high, bool noLow, bool noHigh, bool commit) {
              onHistogramRangeChanged(low, high, noLow, noHigh, commit);
          };
    surfaceLayout->addWidget(histogramWidget, 1);

    rangeSlider = new ColumnToolsRangeSlider(liveHost(), surface);
    markTransparentContainer(rangeSlider);
    rangeSlider->rangeChangedHandler
        = [this](int low, int high, bool noLow, bool noHigh, bool commit) {
              onSliderRangeChanged(low, high, noLow, noHigh, commit);
          };
    surfaceLayout->addWidget(rangeSlider, 0);
    layout->addWidget(surface, 1);
    layout->addSpacing(8);

    auto *row = new QWidget(page);
    markTransparentContainer(row);
    auto *rowLayout = new QHBoxLayout(row);
    rowLayout->setContentsMargins(0, 0, 0, 0);
    rowLayout->setSpacing(6);
    // With keyboard tracking off, a box reports a typed number when the entry is finished, not
    // after each key, so half-typed bounds do not reach the filter.
    for (ColumnToolsDoubleSpinBox **box : { &lowSpinBox, &highSpinBox }) {
        *box = new ColumnToolsDoubleSpinBox;
        (*box)->setDecimals(boundBoxDecimals);
        (*box)->setRange(viewMin, viewMax);
        (*box)->setButtonSymbols(QAbstractSpinBox::NoButtons);
        (*box)->setKeyboardTracking(false);
        (*box)->setFixedWidth(boundBoxWidth);
        (*box)->setSingleStep(boundBoxStep(viewMin, viewMax));
    }
    lowBoundCheckBox = new QCheckBox(QStringLiteral("-∞"));
    highBoundCheckBox = new QCheckBox(QStringLiteral("+∞"));
    for (QCheckBox *check : { lowBoundCheckBox, highBoundCheckBox })
        check->setFont(enlargedBy2(check->font()));
    rowLayout->addWidget(boundGroup(lowBoundCheckBox, lowSpinBox), 0, Qt::AlignLeft);
    rowLayout->addStretch();
    rowLayout->addWidget(boundGroup(highSpinBox, highBoundCheckBox), 0, Qt::AlignRight);
    layout->addWidget(row, 0);

    // Connected only after the boxes have their range: setRange moves a value of 0 into a view
    // such as 5 to 10 and would otherwise report that as a change by the user.
    for (ColumnToolsDoubleSpinBox *box : { lowSpinBox, highSpinBox })
        connect(box, &QDoubleSpinBox::valueChanged, this,
                &ColumnToolsWidget::onRangeSpinBoxChanged);
    for (QCheckBox *check : { lowBoundCheckBox, highBoundCheckBox })
        connect(check, &QCheckBox::toggled, this, &ColumnToolsWidget::onRangeBoundToggled);

    // Fills the controls from the fields. The call after it is needed as well, because only that
    // one hides the slider while a result is pending.
    syncRangeControls();
    setHistogramControlsEnabled(!histogramPending);
    return page;
}

void ColumnToolsWidget::onHistogramRangeChanged(double low, double high, bool noLow, bool noHigh,
                                                bool commit)
{
    if (suppressRangeSignals)
        return;
    const auto inView = [this](double v) { return std::clamp(v, viewMin, viewMax); };
    // The clamp is skipped for a view without width, where both bounds become viewMin. Rounding
    // goes outwards, down for the low bound and up for the high one, so that it does not cut off
    // numbers at the edges.
    rangeLow = roundDownToSignificantDigits(viewMax > viewMin ? inView(low) : viewMin);
    rangeHigh = roundUpToSignificantDigits(viewMax > viewMin ? inView(high) : viewMin);
    if (rangeHigh < rangeLow)
        std::swap(rangeLow, rangeHigh);
    noLowBound = noLow;
    noHighBound = noHigh;
    // Syncing comes before the filter because it clamps and rounds the fields again; the filter
    // then uses the same range the controls were given.
    syncRangeControls();
    // Without commit only the controls follow the drag, and the table is left alone.
    if (commit)
        applyRangeFilter();
}

void ColumnToolsWidget::onSliderRangeChanged(int low, int high, bool noLow, bool noHigh,
                                             bool commit)
{
    if (suppressRangeSignals)
        return;
    // Both bounds are read from positions, so after a slider change each lies on one of its 1001
    // steps.
    rangeLow = sliderPositionToValue(low);
    rangeHigh = sliderPositionToValue(high);
    noLowBound = noLow;
    noHighBound = noHigh;
    syncRangeControls();
    if (commit)
        applyRangeFilter();
}

void ColumnToolsWidget::onRangeBoundToggled()
{
    if (suppressRangeSignals || !lowBoundCheckBox || !highBoundCheckBox)
        return;
    // Tells enforceRangeOrder which bound the user touched, so that the other one gives way.
    const bool lowChanged = sender() == lowBoundCheckBox;
    noLowBound = lowBoundCheckBox->isChecked();
    noHighBound = highBoundCheckBox->isChecked();
    // An opened bound also moves to the edge of the view. With a view of 0 to 50 and a low bound
    // of 5, checking and then unchecking the low box leaves the bound at 0, not 5.
    if (noLowBound)
        rangeLow = viewMin;
    if (noHighBound)
        rangeHigh = viewMax;
    enforceRangeOrder(lowChanged);
    syncRangeControls();
    applyRangeFilter();
}

void ColumnToolsWidget::onRangeSpinBoxChanged()
{
    if (suppressRangeSignals)
        return;
    const QObject *from = sender();
    bool lowChanged = false;
    // A box counts only while its bound is closed; for an open bound the field keeps its value.
    if (from && from == lowSpinBox && !noLowBound) {
        rangeLow = roundDownToSignificantDigits(lowSpinBox->value());
        lowChanged = true;
    } else if (from && from == highSpinBox && !noHighBound) {
        rangeHigh = roundUpToSignificantDigits(highSpinBox->value());
    }
    enforceRangeOrder(lowChanged);
    syncRangeControls();
    // Each change restarts the timer, so several changes less than 150 ms apart lead to one
    // filter. While a filter runs, applyRangeFilter is called directly.
    if (!applyingFilter && applyTimer)
        applyTimer->start(rangeApplyDelayMs);
    else
        applyRangeFilter();
}

// The one place where the fields reach the controls. It also changes the fields, by clamping and
// rounding them, so callers that filter do so after it.
void ColumnToolsWidget::syncRangeControls()
{
    if (!rangeSlider || !lowSpinBox || !highSpinBox || !lowBoundCheckBox || !highBoundCheckBox)
        return;
    // The blockers stop the Qt signals of the boxes, while the flag covers the slider and the
    // histogram, which report through plain callbacks that a signal blocker does not hold back.
    suppressRangeSignals = true;
    const QSignalBlocker quietLow(lowSpinBox);
    const QSignalBlocker quietHigh(highSpinBox);
    const QSignalBlocker quietLowCheck(lowBoundCheckBox);
    const QSignalBlocker quietHighCheck(highBoundCheckBox);

    const auto inView = [this](double v) {
        // std::clamp must not be given a lower limit above the upper one, so a view without width
        // gives viewMin.
        return viewMax > viewMin ? std::clamp(v, viewMin, viewMax) : viewMin;
    };
    // Rounded outwards, so a bound taken from the smallest or largest number keeps its row.
    rangeLow = roundDownToSignificantDigits(inView(rangeLow));
    rangeHigh = roundUpToSignificantDigits(inView(rangeHigh));

    int low
        = std::clamp(valueToSliderPosition(rangeLow), rangeSlider->minimum, rangeSlider->maximum);
    int high
        = std::clamp(valueToSliderPosition(rangeHigh), rangeSlider->minimum, rangeSlider->maximum);
    if (low > high)
        std::swap(low, high);
    rangeSlider->noLowBound = noLowBound;
    rangeSlider->noHighBound = noHighBound;
    // An open bound holds its handle at the end of the slider, whatever value the field has.
    rangeSlider->lowPosition = noLowBound ? rangeSlider->minimum : low;
    rangeSlider->highPosition = noHighBound ? rangeSlider->maximum : high;
    rangeSlider->update();

    // A full-column result can widen the view past the sampled numbers the page was built on;
    // boxes left on the old range would clamp the bounds they show and write back.
    for (ColumnToolsDoubleSpinBox *box : { lowSpinBox, highSpinBox }) {
        box->setRange(viewMin, viewMax);
        box->setSingleStep(boundBoxStep(viewMin, viewMax));
    }
    // A bound rounded outwards may lie just past the view, and the box then shows the edge
    // instead. As signals are blocked, that clamped number does not return to rangeLow or
    // rangeHigh.
    lowSpinBox->setValue(rangeLow);
    highSpinBox->setValue(rangeHigh);
    lowBoundCheckBox->setChecked(noLowBound);
    highBoundCheckBox->setChecked(noHighBound);

    rangeSlider->setEnabled(!histogramPending);
    // A box can be edited only when no result is pending and its own bound is closed.
    lowSpinBox->setEnabled(!histogramPending && !noLowBound);
    highSpinBox->setEnabled(!histogramPending && !noHighBound);
    lowBoundCheckBox->setEnabled(!histogramPending);
    highBoundCheckBox->setEnabled(!histogramPending);

    if (histogramWidget) {
        histogramWidget->rangeLow = rangeLow;
        histogramWidget->rangeHigh = rangeHigh;
        histogramWidget->noLowBound = noLowBound;
        histogramWidget->noHighBound = noHighBound;
        histogramWidget->update();
    }
    // The early return above comes before the flag is set, so the flag cannot stay set by that
    // way.
    suppressRangeSignals = false;
}

// The slider is hidden when disabled, while the boxes and check boxes stay visible. Enabling does
// not open a box whose bound is open.
void ColumnToolsWidget::setHistogramControlsEnabled(bool enabled)
{
    if (rangeSlider) {
        rangeSlider->setVisible(enabled);
        rangeSlider->setEnabled(enabled);
    }
    if (lowSpinBox)
        lowSpinBox->setEnabled(enabled && !noLowBound);
    if (highSpinBox)
        highSpinBox->setEnabled(enabled && !noHighBound);
    for (QCheckBox *check : { lowBoundCheckBox, highBoundCheckBox }) {
        if (check)
            check->setEnabled(enabled);
    }
}

int ColumnToolsWidget::valueToSliderPosition(double value) const
{
    // A view without width has no fraction to compute, so every value is at position 0.
    if (viewMax <= viewMin)
        return 0;
    const double fraction
        = ColumnToolsSpan::fraction(std::clamp(value, viewMin, viewMax), viewMin, viewMax);
    // A fraction of 0.3337 becomes 333.7 and then position 334. Such a step is coarser than the
    // value, so the exact bound stays in the range fields and the position only places the handle.
    return std::clamp(int(std::round(fraction * 1000)), 0, 1000);
}

double ColumnToolsWidget::sliderPositionToValue(int position) const
{
    if (viewMax <= viewMin)
        return viewMin;
    // The way back from a position: 250 stands for the fraction 0.25 of the view. Positions
    // outside 0 to 1000 are clamped first.
    return roundToSignificantDigits(
        ColumnToolsSpan::valueAt(std::clamp(position, 0, 1000) / 1000.0, viewMin, viewMax));
}

// Expects onHistogramComputed to have stored the new ranges and the result and to have cleared
// histogramPending.
void ColumnToolsWidget::showFullColumnHistogram()
{
    if (histogramWidget) {
        histogramWidget->values.clear();
        histogramWidget->dataMin = dataMin;
        histogramWidget->dataMax = dataMax;
        histogramWidget->viewMin = viewMin;
        histogramWidget->viewMax = viewMax;
        // The finished bins are copied in and rebuildBins is not called, since the numbers of the
        // whole column are not held here.
        histogramWidget->binCenters = histogramResult.binCenters;
        histogramWidget->binCounts = histogramResult.binCounts;
        histogramWidget->maxBinCount = histogramResult.maxBinCount;
        histogramWidget->computing = false;
        histogramWidget->update();
    }
    syncRangeControls();
    // Brings back the slider, which was hidden while the result was pending.
    setHistogramControlsEnabled(true);
}

// Reached when the full run did not complete or found no numeric column. The controls are turned
// off one by one, because syncRangeControls would enable them again now that nothing is pending.
void ColumnToolsWidget::showNoFullColumnHistogram()
{
    if (histogramWidget) {
        histogramWidget->computing = false;
        histogramWidget->update();
    }
    if (rangeSlider) {
        rangeSlider->hide();
        rangeSlider->setEnabled(false);
    }
    // The element type is spelled out because the boxes and check boxes have different pointer
    // types, from which no common one would be deduced.
    for (QWidget *control : std::initializer_list<QWidget *> {
             lowSpinBox, highSpinBox, lowBoundCheckBox, highBoundCheckBox }) {
        if (control)
            control->setEnabled(false);
    }
}
