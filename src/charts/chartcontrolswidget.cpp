#include "charts/chartcontrolswidget.h"

#include "charts/rangefields.h"
#include "charts/significantfigurespinbox.h"
#include "ui/overlaywidget.h"
#include "ui/togglebutton.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QEvent>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace {

// The bin-count field's range; the histogram computation widens a typed width that would give
// more bins than this.
constexpr double maximumBinCount = 1000;

void restoreRange(ChartAxisRange &range, const ChartAxisRange &stored)
{
    range.min = stored.min;
    range.max = stored.max;
    range.defaultMin = stored.defaultMin;
    range.defaultMax = stored.defaultMax;
    range.userSet = stored.userSet;
}

} // namespace

void ChartControlsWidget::setSettings(const Settings &newSettings)
{
    settings = newSettings;
    for (SignificantFigureSpinBox *field : { ui.xMin, ui.xMax, ui.yMin, ui.yMax })
        applyNumberFormatLocale(field, settings.numberFormat());
}

void ChartControlsWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QWidget::changeEvent(event);
}

void ChartControlsWidget::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The tab sizes the form only after building it; the overlay has to cover the lists
    // wherever the layout put them.
    if (overlay)
        overlay->setGeometry(rect());
}

void ChartControlsWidget::onRangeFieldChanged()
{
    if (loading)
        return;
    pendingRangeField = sender();
    rangeTimer->start();
}

bool ChartControlsWidget::recomputesFor(const QObject *source) const
{
    const QObject *recomputing[]
        = { ui.kindGroup,  ui.binWidth, ui.binCount,      ui.defaultBins,  ui.cumulative,
            ui.barStacked, ui.xMin,     ui.xMax,          ui.xMinDate,     ui.xMaxDate,
            ui.xReset,     ui.yMin,     ui.yMax,          ui.yReset,       ui.lineDataPoints,
            ui.pieLabels,  ui.pieValue, ui.piePercentage, ui.pieSortBySize };
    return source
        && std::find(std::begin(recomputing), std::end(recomputing), source)
        != std::end(recomputing);
}

void ChartControlsWidget::applyBinArithmetic(const QObject *source, ChartConfiguration &c) const
{
    if (source == ui.binWidth) {
        const ChartAxisRange &x = c.axisRanges[HistogramChart];
        if (c.binWidth > 0) {
            // In double and bounded before it becomes an int: a tiny width over a huge range
            // would overflow and ask for billions of bins.
            const double count = std::ceil((x.max - x.min) / c.binWidth);
            if (std::isfinite(count))
                c.binCount = int(std::clamp(count, 1.0, maximumBinCount));
        }
        c.binCount = std::max(c.binCount, 1);
    } else if (source == ui.binCount) {
        const ChartAxisRange &x = activeXRange(c);
        if (c.binCount >= 1)
            c.binWidth = (x.max - x.min) / c.binCount;
        c.binWidth = std::max(c.binWidth, DBL_MIN);
    } else if (source == ui.defaultBins) {
        const ChartAxisRange &x = activeXRange(c);
        c.binCount = c.defaultBinCount;
        if (c.defaultBinCount >= 1)
            c.binWidth = (x.max - x.min) / c.defaultBinCount;
    }
}

void ChartControlsWidget::onConfigChanged()
{
    if (loading)
        return;
    const QObject *source = sender();
    if (source == rangeTimer) {
        source = pendingRangeField;
        pendingRangeField = nullptr;
    }
    const ChartAxisRange storedX = activeXRange(config);
    const ChartAxisRange storedY = activeYRange(config);
    // A new kind shows its own stored ranges; the fields still hold the old kind's values.
    ChartConfiguration c = readConfiguration(source != ui.kindGroup);
    if (source == ui.xTick || source == ui.xGrid)
        restoreRange(activeXRange(c), storedX);
    if (source == ui.yTick || source == ui.yGrid)
        restoreRange(activeYRange(c), storedY);
    const bool recompute = recomputesFor(source);
    applyBinArithmetic(source, c);
    if (source == ui.xReset) {
        ChartAxisRange &x = activeXRange(c);
        x.min = x.defaultMin;
        x.max = x.defaultMax;
    } else if (source == ui.yReset) {
        ChartAxisRange &y = activeYRange(c);
        y.min = y.defaultMin;
        y.max = y.defaultMax;
        y.userSet = false;
        yUserSet = false;
    }
    Q_EMIT configChangedSignal(c, recompute);
}
