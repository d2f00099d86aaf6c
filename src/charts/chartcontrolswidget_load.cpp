/*
 * Carries a ChartConfiguration into the widgets and back out. setConfiguration stores it, then
 * fills the lists, titles, ranges, switches and option page, with signals blocked and loading set
 * so that this does not count as user edits. readConfiguration goes the other way: it starts from
 * the stored configuration and overwrites what the widgets show, so settings of chart kinds not on
 * display survive. The X range has to be loaded before the Y range, because the form width is
 * computed from both field widths.
 */
#include "charts/chartcontrolswidget.h"

#include "charts/rangefields.h"
#include "charts/significantfigurespinbox.h"
#include "ui/framelessgroupbox.h"
#include "ui/textfit.h"
#include "ui/titlefontgroupbox.h"
#include "ui/togglebutton.h"

#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double loadedRangeLimit = 1e18;
// Beyond about 270,000 years either side of 1970 a QDateTime no longer writes sensibly.
constexpr double dateTimeLimitMs = 8.64e15;

// The shown range when either fitted end is not finite; ordered.
std::pair<double, double> fittedRange(const ChartAxisRange &range)
{
    double low = range.defaultMin;
    double high = range.defaultMax;
    // One unusable end discards both, so the pair comes from a single source. A fitted range of
    // NaN to 10 with a shown range of 2 to 8 gives 2 to 8.
    if (!std::isfinite(low) || !std::isfinite(high)) {
        low = range.min;
        high = range.max;
    }
    if (low > high)
        std::swap(low, high);
    return { low, high };
}

// Returns an invalid QDateTime for a value that cannot be shown, and loadXRange then picks a
// substitute. The limit is tested before the cast because converting an out-of-range double to an
// integer is undefined.
QDateTime dateTimeOfXValue(const ChartConfiguration &c, double value)
{
    const double ms = std::round(msFromXValue(c, value));
    if (!std::isfinite(ms) || std::abs(ms) > dateTimeLimitMs)
        return QDateTime();
    return QDateTime::fromMSecsSinceEpoch(qint64(ms));
}

// Loading and reading both ask this question, so the fields that were filled are also the ones
// read.
bool isDateTimeX(const ChartConfiguration &c)
{
    return (c.chartType == ScatterChart || c.chartType == LineChart) && c.xIsDateTime;
}

void setSwitch(ToggleButton *toggle, bool on)
{
    toggle->switchButton->setCheckedWithoutAnimation(on);
}

// Maps a value outside the known kinds to the scatter chart, because the result is used as an
// index into the kind buttons and the option pages. The stored chart type is not changed.
ChartType shownKind(ChartType kind)
{
    return kind >= ScatterChart && kind <= PieChart ? kind : ScatterChart;
}

} // namespace

void ChartControlsWidget::setConfiguration(const ChartConfiguration &configuration)
{
    // This silences the signals of this widget alone. Child widgets still emit theirs, which is
    // why loading is set as well.
    const bool wasBlocked = blockSignals(true);
    loading = true;
    config = configuration;
    const ChartType kind = shownKind(config.chartType);

    // setText moves the cursor to the end of a line edit. Focus and cursor are remembered here and
    // restored last, so typing in a title can continue after a reload.
    QLineEdit *focused = nullptr;
    for (QLineEdit *field : { ui.titleField, ui.xTitleField, ui.yTitleField })
        if (!focused && field->hasFocus())
            focused = field;
    const int cursor = focused ? focused->cursorPosition() : 0;

    loadColumnLists();
    // No widget shows whether the user set the Y range, so the flag is kept here and written back
    // by readConfiguration.
    yUserSet = activeYRange(config).userSet;
    // A histogram has one data list in place of the separate X and Y lists.
    const bool histogram = kind == HistogramChart;
    ui.xGroup->setVisible(!histogram);
    ui.yGroup->setVisible(!histogram);
    ui.dataGroup->setVisible(histogram);

    ui.titleField->setText(config.title);
    ui.xTitleField->setText(activeXRange(config).title);
    ui.yTitleField->setText(activeYRange(config).title);
    setSwitch(ui.showLegend, config.showLegend);

    loadXRange(config);
    loadYRange(config);

    setSwitch(ui.xTick, activeXRange(config).showTicks);
    setSwitch(ui.xGrid, activeXRange(config).showGrid);
    setSwitch(ui.yTick, activeYRange(config).showTicks);
    setSwitch(ui.yGrid, activeYRange(config).showGrid);
    // Has to follow the tick and grid switches, since it turns the X ones off for kinds that do
    // not have them.
    applyKindState(kind);

    // Checking the button would otherwise make the group report a change of kind.
    const bool groupBlocked = ui.kindGroup->blockSignals(true);
    ui.kindButtons[size_t(kind)]->setChecked(true);
    ui.kindGroup->blockSignals(groupBlocked);

    loadOptionPage(config);

    if (focused) {
        focused->setFocus(Qt::OtherFocusReason);
        focused->setCursorPosition(cursor);
    }
    loading = false;
    blockSignals(wasBlocked);
}

// Fills the number fields in both cases and the date fields when X is a date and time, then brings
// the matching page to the front. Field widths follow the fitted range, not the current values, so
// zooming in does not narrow the fields.
void ChartControlsWidget::loadXRange(const ChartConfiguration &c)
{
    const ChartAxisRange &x = activeXRange(c);
    const auto [fitMin, fitMax] = fittedRange(x);
    setRangeFieldPrecision(ui.xMin, ui.xMax, x.min, x.max, fitMin, fitMax);
    ui.xMin->setValue(x.min);
    ui.xMax->setValue(x.max);
    int width = 0;
    if (isDateTimeX(c)) {
        const QString format = c.xDateTimeFormat.trimmed().isEmpty()
            ? QStringLiteral("yyyy-MM-dd HH:mm:ss")
            : c.xDateTimeFormat;
        QDateTime from = dateTimeOfXValue(c, x.min);
        QDateTime to = dateTimeOfXValue(c, x.max);
        // An unusable start becomes the current time, and an end that is unusable or earlier than
        // the start becomes the start. A range from 10:00 to 09:00 is shown as 10:00 to 10:00.
        if (!from.isValid())
            from = QDateTime::currentDateTime();
        if (!to.isValid() || to < from)
            to = from;
        // These two dates serve to measure the field width. Where the fitted range has no valid
        // date, the shown one stands in.
        QDateTime start = dateTimeOfXValue(c, fitMin);
        QDateTime end = dateTimeOfXValue(c, fitMax);
        if (!start.isValid())
            start = from;
        if (!end.isValid())
            end = to;
        if (end < start)
            end = start;
        // width collects the larger need of the two fields, so both end up equally wide.
        for (QDateTimeEdit *field : { ui.xMinDate, ui.xMaxDate }) {
            field->setDisplayFormat(format);
            width = std::max(width, dateTimeFieldWidth(field, start, end));
        }
        ui.xMinDate->setDateTime(from);
        ui.xMaxDate->setDateTime(to);
        ui.xMinStack->setCurrentWidget(ui.xMinDate);
        ui.xMaxStack->setCurrentWidget(ui.xMaxDate);
    } else {
        ui.xMinStack->setCurrentWidget(ui.xMin);
        ui.xMaxStack->setCurrentWidget(ui.xMax);
        width = std::max(numberFieldWidth(ui.xMin, fitMin, fitMax),
                         numberFieldWidth(ui.xMax, fitMin, fitMax));
    }
    // The pages not on display get the same width, so the minimum and maximum fields stay aligned
    // whichever page is in front.
    for (QWidget *field :
         { static_cast<QWidget *>(ui.xMinStack), static_cast<QWidget *>(ui.xMaxStack),
           static_cast<QWidget *>(ui.xMin), static_cast<QWidget *>(ui.xMax),
           static_cast<QWidget *>(ui.xMinDate), static_cast<QWidget *>(ui.xMaxDate) })
        field->setFixedWidth(width);
    // loadYRange needs this for the form width.
    xFieldWidth = width;
}

// Relies on xFieldWidth from a preceding loadXRange. Limits and precision are set before the
// values, because a spin box fits a new value to those in force.
void ChartControlsWidget::loadYRange(const ChartConfiguration &c)
{
    const ChartAxisRange &y = activeYRange(c);
    const auto [fitMin, fitMax] = fittedRange(y);
    // The Y axis of a histogram is given in whole steps from 0 upwards.
    if (shownKind(c.chartType) == HistogramChart) {
        for (SignificantFigureSpinBox *field : { ui.yMin, ui.yMax }) {
            field->setDecimals(0);
            field->setSingleStep(1);
        }
        ui.yMin->setMinimum(0);
    } else {
        setRangeFieldPrecision(ui.yMin, ui.yMax, y.min, y.max, fitMin, fitMax);
        // Lifts the minimum of 0 that an earlier histogram left on the field. Without this, a Y
        // minimum of -5 would be raised to 0.
        ui.yMin->setMinimum(-loadedRangeLimit);
        ui.yMax->setMaximum(loadedRangeLimit);
    }
    ui.yMin->setValue(y.min);
    ui.yMax->setValue(y.max);
    const int width = std::max(numberFieldWidth(ui.yMin, fitMin, fitMax),
                               numberFieldWidth(ui.yMax, fitMin, fitMax));
    ui.yMin->setFixedWidth(width);
    ui.yMax->setFixedWidth(width);
    setFormWidths(xFieldWidth, width);
}

void ChartControlsWidget::setFormWidths(int xWidth, int yWidth)
{
    // The base width has room for fields up to 90 wide, and what goes beyond that is added. Widths
    // of 140 and 100 give 490 + 50 + 10 = 550, while 80 and 90 give 490.
    const int width = 490 + std::max(0, xWidth - 90) + std::max(0, yWidth - 90);
    if (isEnglishUiLanguage()) {
        ui.generalBox->setFixedWidth(width);
        return;
    }
    // Other languages may need more room for their labels, so the computed width is a lower bound
    // here. The maximum is released first because an earlier setFixedWidth would have capped it.
    ui.generalBox->setMaximumWidth(QWIDGETSIZE_MAX);
    ui.generalBox->setMinimumWidth(std::max(width, ui.generalBox->sizeHint().width()));
    ui.generalBox->setSizePolicy(QSizePolicy::Minimum, QSizePolicy::Preferred);
}

// Enables what the kind can use. A histogram has an X range but no X ticks or grid, a bar chart
// has the Y settings and axis titles alone, and a pie chart has none of these.
void ChartControlsWidget::applyKindState(ChartType kind)
{
    const bool xRangeOn = kind == ScatterChart || kind == LineChart || kind == HistogramChart;
    for (QWidget *widget :
         { static_cast<QWidget *>(ui.xMinStack), static_cast<QWidget *>(ui.xMaxStack),
           static_cast<QWidget *>(ui.xReset) })
        widget->setEnabled(xRangeOn);
    const bool xTicksOn = kind == ScatterChart || kind == LineChart;
    for (ToggleButton *toggle : { ui.xTick, ui.xGrid }) {
        // Switches are turned off here but not back on. Their on state comes from the
        // configuration, which setConfiguration applies just before.
        if (!xTicksOn) {
            const bool wasBlocked = toggle->blockSignals(true);
            setSwitch(toggle, false);
            toggle->blockSignals(wasBlocked);
        }
        toggle->setEnabled(xTicksOn);
    }
    const bool yOn = kind != PieChart;
    for (QWidget *widget :
         { static_cast<QWidget *>(ui.yMin), static_cast<QWidget *>(ui.yMax),
           static_cast<QWidget *>(ui.yReset), static_cast<QWidget *>(ui.yTick),
           static_cast<QWidget *>(ui.yGrid), static_cast<QWidget *>(ui.xTitleField),
           static_cast<QWidget *>(ui.yTitleField) })
        widget->setEnabled(yOn);
}

// Writes the page of the shown kind and leaves the others alone; their settings stay in config
// until that kind is loaded. The page index equals the enum value, so the pages must be in enum
// order.
void ChartControlsWidget::loadOptionPage(const ChartConfiguration &c)
{
    const ChartType kind = shownKind(c.chartType);
    ui.optionStack->setCurrentIndex(int(kind));
    switch (kind) {
    case ScatterChart:
        setSwitch(ui.scatterLine, c.scatterShowLine);
        setSwitch(ui.scatterEquation, c.scatterShowEquation);
        setSwitch(ui.scatterR, c.scatterShowR);
        break;
    case LineChart:
        setSwitch(ui.lineLine, c.lineShowLine);
        setSwitch(ui.lineEquation, c.lineShowEquation);
        setSwitch(ui.lineR, c.lineShowR);
        ui.lineDataPoints->setEnabled(c.lineDataPointsAllowed);
        // With data points not allowed, the switch shows off whatever the setting says.
        // readConfiguration therefore does not take the value of a disabled switch.
        setSwitch(ui.lineDataPoints, c.lineDataPointsAllowed && c.lineShowDataPoints);
        ui.lineDataPoints->setToolTip(c.lineDataPointsAllowed
                                          ? QString()
                                          : tr("Too many data points to display efficiently."));
        break;
    case HistogramChart:
        ui.binCount->setValue(c.binCount);
        ui.binWidth->setValue(c.binWidth);
        ui.binCount->setEnabled(true);
        ui.binWidth->setEnabled(true);
        setSwitch(ui.cumulative, c.cumulative);
        // Neither bin field shows which of the two is in charge, so this is kept as a member and
        // inverted again on reading.
        binsByWidth = !c.binsByCount;
        break;
    case BarChart:
        setSwitch(ui.barStacked, c.barStacked);
        break;
    case PieChart:
    case UnnamedChartType:
        setSwitch(ui.pieLabels, c.pieShowLabels);
        setSwitch(ui.pieValue, c.pieShowValue);
        setSwitch(ui.piePercentage, c.pieShowPercentage);
        setSwitch(ui.pieSortBySize, c.pieSortBySize);
        ui.pieValue->setEnabled(true);
        ui.piePercentage->setEnabled(true);
        break;
    }
}

// Builds a new configuration from a copy of config and does not change the stored one. With
// readRanges false, the range ends, the user-set flag and the Y ticks and grid stay as stored,
// while titles, lists and options are still read.
ChartConfiguration ChartControlsWidget::readConfiguration(bool readRanges) const
{
    ChartConfiguration c = config;
    // checkedId is -1 when no button is checked, and the stored kind then stays.
    if (const int id = ui.kindGroup->checkedId(); id >= 0)
        c.chartType = ChartType(id);
    // Must follow the new chart type, which readColumnLists compares with the stored one to detect
    // a switch to a histogram.
    readColumnLists(c);
    c.title = ui.titleField->text();
    c.showLegend = ui.showLegend->isChecked();
    // Taken as a reference once the kind is known, so the assignments below land in the copy that
    // is returned.
    ChartAxisRange &x = activeXRange(c);
    // Still the stored switch: a histogram's Y range follows the stored cumulative flag.
    ChartAxisRange &y = activeYRange(c);
    x.title = ui.xTitleField->text().trimmed();
    y.title = ui.yTitleField->text().trimmed();
    if (readRanges) {
        if (isDateTimeX(c)) {
            x.min = xValueFromMs(config, ui.xMinDate->dateTime().toMSecsSinceEpoch());
            x.max = xValueFromMs(config, ui.xMaxDate->dateTime().toMSecsSinceEpoch());
        } else {
            x.min = ui.xMin->value();
            x.max = ui.xMax->value();
        }
        y.min = ui.yMin->value();
        y.max = ui.yMax->value();
        y.userSet = yUserSet;
        x.showTicks = ui.xTick->isChecked();
        x.showGrid = ui.xGrid->isChecked();
        y.showTicks = ui.yTick->isChecked();
        y.showGrid = ui.yGrid->isChecked();
    }
    // Applied whether or not ranges are read, so a stored tick or grid flag does not carry over to
    // a kind without it. A pie chart keeps its X grid flag.
    if (c.chartType == HistogramChart || c.chartType == BarChart || c.chartType == PieChart)
        x.showTicks = false;
    if (c.chartType == HistogramChart || c.chartType == BarChart)
        x.showGrid = false;
    // The options of the chosen kind are read; those of the other kinds pass through from config
    // unchanged.
    switch (c.chartType) {
    case ScatterChart:
        c.scatterShowLine = ui.scatterLine->isChecked();
        c.scatterShowEquation = ui.scatterEquation->isChecked();
        c.scatterShowR = ui.scatterR->isChecked();
        break;
    case LineChart:
        // A usable switch updates both the setting and the remembered choice. Otherwise the choice
        // is put back: if the user had data points on and the data grew too large, the switch
        // shows off, yet the setting returned is still on.
        if (c.lineDataPointsAllowed && ui.lineDataPoints->isEnabled()) {
            c.lineShowDataPoints = ui.lineDataPoints->isChecked();
            c.lineShowDataPointsChoice = c.lineShowDataPoints;
        } else {
            c.lineShowDataPoints = c.lineShowDataPointsChoice;
        }
        c.lineShowLine = ui.lineLine->isChecked();
        c.lineShowEquation = ui.lineEquation->isChecked();
        c.lineShowR = ui.lineR->isChecked();
        break;
    case HistogramChart:
        c.binCount = ui.binCount->value();
        c.binWidth = ui.binWidth->value();
        // Undoes the inversion made in loadOptionPage.
        c.binsByCount = !binsByWidth;
        c.cumulative = ui.cumulative->isChecked();
        break;
    case BarChart:
        c.barStacked = ui.barStacked->isChecked();
        break;
    case PieChart:
        c.pieShowLabels = ui.pieLabels->isChecked();
        c.pieShowValue = ui.pieValue->isChecked();
        c.pieShowPercentage = ui.piePercentage->isChecked();
        c.pieSortBySize = ui.pieSortBySize->isChecked();
        break;
    case UnnamedChartType:
        break;
    }
    return c;
}
