/*
 * Drives the chart settings form with clicks, typed keys and set values, and reads the outcome
 * from its change signal, which carries a configuration and a flag for recomputing the chart. A
 * fresh model and form are built for each test. A typical test loads a record with
 * setConfiguration, starts a signal spy, acts on a control and checks what was emitted. Range
 * fields report through a timer, so those tests wait, while switches, buttons and titles report at
 * once. Loading a record must emit nothing, and the exact signal counts rely on that.
 */
#include "charts/chartcontrolswidget.h"
#include "charts/significantfigurespinbox.h"
#include "controlstable.h"
#include "support/contexttranslator.h"
#include "ui/columnlisttablewidget.h"
#include "ui/framelessgroupbox.h"
#include "ui/textfit.h"
#include "ui/titlefontgroupbox.h"
#include "ui/togglebutton.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QButtonGroup>
#include <QDateTimeEdit>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTimer>
#include <QtTest>

#include <cfloat>
#include <limits>

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Leaves the default ends and the userSet flag alone, so a reset still goes back to the 0 to 100
// of a new record unless a test sets defaultMin and defaultMax too.
void setRange(ChartAxisRange &range, double min, double max)
{
    range.min = min;
    range.max = max;
}

// Flips a switch as a click on it does.
void flip(ToggleButton *toggle)
{
    toggle->switchButton->click();
}

// An empty name matches a timer of any name. Searching direct children alone leaves out timers
// that belong to widgets inside the form.
QTimer *rangeTimerOf(ChartControlsWidget &form)
{
    return form.findChild<QTimer *>(QString(), Qt::FindDirectChildrenOnly);
}

} // namespace

// QtTest calls init and cleanup around each test and each data row, so no row sees settings left
// by the one before.
class TestChartControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void theFormStartsAsAScatterPlot();
    void actionButtonsEmitTheirSignals();
    void recomputeFollowsTheSource_data();
    void recomputeFollowsTheSource();
    void twoDigitsInXMaxGiveOneChange();
    void aTypedBinFieldAppliesWhenFinished_data();
    void aTypedBinFieldAppliesWhenFinished();
    void aNewKindBringsItsStoredRangesAndTheTypedTitles();
    void aGridSwitchBeforeTheTimerKeepsTheStoredRange();
    void binArithmetic_data();
    void binArithmetic();
    void resetsRestoreTheFittedRanges();
    void hiddenDataPointsKeepTheChoice();
    void loadingKeepsTheFocusedField();
    void kindsEnableTheirControls_data();
    void kindsEnableTheirControls();
    void histogramYFieldsCountWholeBins();
    void dateTimeXUsesTheDateFields();
    void anInvalidDateTimeMinimumShowsNow();
    void loadingEmitsNothing();
    void settingsChooseTheFieldLocale();
    void englishWidthsAreFixed();
    void translatedTextsWidenTheForm();

private:
    // The tester and the form are both given a pointer to the model inside table, so table is made
    // first and freed last. Members are destroyed last to first, which makes this order of
    // declaration matter as well.
    std::unique_ptr<ControlsTable> table;
    std::unique_ptr<QAbstractItemModelTester> tester;
    std::unique_ptr<ChartControlsWidget> form;
};

void TestChartControls::init()
{
    // The language is state outside the form. Widths are fixed or free to grow according to it, so
    // it is set before the form is built.
    setTextFitLanguage(ENGLISH);
    table = std::make_unique<ControlsTable>();
    // A failed check returns from init and QtTest then skips the test, so no test meets a form
    // that is still null.
    QVERIFY(table->load());
    tester = std::make_unique<QAbstractItemModelTester>(
        &table->model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    form = std::make_unique<ChartControlsWidget>(&table->model);
}

void TestChartControls::cleanup()
{
    // The reverse of init: the form and the tester let go of the model before table frees it.
    form.reset();
    tester.reset();
    table.reset();
    // Restored here because a failed check leaves a test early, before any tidying at its own end.
    setTextFitLanguage(ENGLISH);
}

void TestChartControls::theFormStartsAsAScatterPlot()
{
    const auto &ui = form->controls();
    QCOMPARE(ui.kindGroup->checkedId(), int(ScatterChart));
    QCOMPARE(form->storedConfiguration().chartType, ScatterChart);
    // isVisibleTo tells whether a box would show once the form does. isVisible would be false for
    // both boxes, as the form is not on screen.
    QVERIFY(ui.generalBox->isVisibleTo(form.get()));
    QVERIFY(!ui.dataGroup->isVisibleTo(form.get()));
    QCOMPARE(ui.binWidth->value(), 1.0);
    QCOMPARE(ui.binCount->value(), 10);
    QCOMPARE(ui.xMinDate->displayFormat(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QVERIFY(ui.xMinDate->calendarPopup());
    QCOMPARE(ui.xMin->minimum(), -1e18);
    QCOMPARE(ui.yMax->maximum(), 1e18);
    QCOMPARE(ui.refreshData->size(), QSize(135, 24));
    QVERIFY(ui.refreshData->isFlat());
    QCOMPARE(ui.refreshData->focusPolicy(), Qt::ClickFocus);
    // The tab order runs through the general options and back to the title; of a range
    // stack's two fields tabbing reaches the one shown.
    const QList<QWidget *> order { ui.titleField, ui.showLegend, ui.xTitleField, ui.xMin,
                                   ui.xMinDate,   ui.xMax,       ui.xMaxDate,    ui.xReset,
                                   ui.xTick,      ui.xGrid,      ui.yTitleField, ui.yMin,
                                   ui.yMax,       ui.yReset,     ui.yTick,       ui.yGrid };
    // Notes each target when the walk first meets it. The focus chain is a ring, so the cap of 500
    // steps ends the walk if a target is missing, and the comparison then fails on a shorter list.
    // Visibility is not looked at, which is why both xMin and xMinDate are expected.
    QList<QWidget *> reached;
    QWidget *w = ui.titleField;
    for (int step = 0; step < 500 && reached.size() < order.size(); ++step) {
        // The chain also holds widgets that the tab key passes over. A target counts as reached
        // through a descendant too, since a ToggleButton, for example, is operated through the
        // switchButton inside it.
        const bool tabStop = (w->focusPolicy() & Qt::TabFocus) != 0;
        for (QWidget *target : order)
            if (tabStop && (w == target || target->isAncestorOf(w)) && !reached.contains(target))
                reached.append(target);
        w = w->nextInFocusChain();
    }
    QCOMPARE(reached, order);
    QCOMPARE(ui.yGrid->switchButton->nextInFocusChain(), ui.titleField);
}

void TestChartControls::actionButtonsEmitTheirSignals()
{
    const auto &ui = form->controls();
    // Spies record from their creation on, so they are set up before the first click. The exact
    // count of 1 also catches a button that sends two of these signals.
    QSignalSpy add(form.get(), &ChartControlsWidget::addSelectedColumnSignal);
    QSignalSpy refresh(form.get(), &ChartControlsWidget::refreshDataSignal);
    QSignalSpy clear(form.get(), &ChartControlsWidget::clearChartsSignal);
    QSignalSpy save(form.get(), &ChartControlsWidget::saveAsFileSignal);
    QSignalSpy copy(form.get(), &ChartControlsWidget::copyToClipboardSignal);
    for (QPushButton *button :
         { ui.addSelectedColumns, ui.refreshData, ui.clearData, ui.saveAsFile, ui.copyToClipboard })
        button->click();
    for (const QSignalSpy *spy : { &add, &refresh, &clear, &save, &copy })
        QCOMPARE(spy->count(), 1);
}

// The flag is expected to be true for the kind, bins, ranges, stacking, data points and pie
// options. It is false for titles, legend, ticks, grid and the Line, Equation and R switches.
void TestChartControls::recomputeFollowsTheSource_data()
{
    QTest::addColumn<ChartType>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<bool>("recompute");
    // The control's name is both the row name and the key the test looks up, so it must match a
    // key there letter for letter.
    const auto row = [](ChartType kind, const char *control, bool recompute) {
        QTest::newRow(control) << kind << QString::fromUtf8(control) << recompute;
    };
    row(ScatterChart, "kind group", true);
    row(HistogramChart, "bin width", true);
    row(HistogramChart, "bin count", true);
    row(HistogramChart, "Default", true);
    row(HistogramChart, "Cumulative Histogram", true);
    row(BarChart, "Stack Y Variables", true);
    row(ScatterChart, "X Min", true);
    row(ScatterChart, "X Max", true);
    row(ScatterChart, "X Min date", true);
    row(ScatterChart, "X Max date", true);
    row(ScatterChart, "X Reset", true);
    row(ScatterChart, "Y Min", true);
    row(ScatterChart, "Y Max", true);
    row(ScatterChart, "Y Reset", true);
    row(LineChart, "Show Data Points", true);
    row(PieChart, "Show Labels Next to Slices", true);
    row(PieChart, "Show Value", true);
    row(PieChart, "Show Percentage", true);
    row(PieChart, "Sort by Size", true);
    row(ScatterChart, "title", false);
    row(ScatterChart, "X title", false);
    row(ScatterChart, "Y title", false);
    row(ScatterChart, "Show Legend", false);
    row(ScatterChart, "X Tick", false);
    row(ScatterChart, "X Grid", false);
    row(ScatterChart, "Y Tick", false);
    row(ScatterChart, "Y Grid", false);
    row(ScatterChart, "scatter Line", false);
    row(ScatterChart, "scatter Equation and R²", false);
    row(ScatterChart, "scatter R", false);
    row(LineChart, "line Line", false);
    row(LineChart, "line Equation and R²", false);
    row(LineChart, "line R", false);
}

void TestChartControls::recomputeFollowsTheSource()
{
    QFETCH(ChartType, kind);
    QFETCH(QString, control);
    QFETCH(bool, recompute);
    ChartConfiguration c;
    c.chartType = kind;
    // Rows whose name ends in " date" need a date-time X axis, because the form then works with
    // the date fields instead of the number fields.
    c.xIsDateTime = control.endsWith(QLatin1String(" date"));
    form->setConfiguration(c);
    const auto &ui = form->controls();
    const QHash<QString, ToggleButton *> switches {
        { "Cumulative Histogram", ui.cumulative },
        { "Stack Y Variables", ui.barStacked },
        { "Show Data Points", ui.lineDataPoints },
        { "Show Labels Next to Slices", ui.pieLabels },
        { "Show Value", ui.pieValue },
        { "Show Percentage", ui.piePercentage },
        { "Sort by Size", ui.pieSortBySize },
        { "Show Legend", ui.showLegend },
        { "X Tick", ui.xTick },
        { "X Grid", ui.xGrid },
        { "Y Tick", ui.yTick },
        { "Y Grid", ui.yGrid },
        { "scatter Line", ui.scatterLine },
        { "scatter Equation and R²", ui.scatterEquation },
        { "scatter R", ui.scatterR },
        { "line Line", ui.lineLine },
        { "line Equation and R²", ui.lineEquation },
        { "line R", ui.lineR },
    };
    const QHash<QString, QPushButton *> buttons { { "Default", ui.defaultBins },
                                                  { "X Reset", ui.xReset },
                                                  { "Y Reset", ui.yReset } };
    const QHash<QString, SignificantFigureSpinBox *> rangeFields {
        { "X Min", ui.xMin }, { "X Max", ui.xMax }, { "Y Min", ui.yMin }, { "Y Max", ui.yMax }
    };
    const QHash<QString, QDateTimeEdit *> dateFields { { "X Min date", ui.xMinDate },
                                                       { "X Max date", ui.xMaxDate } };
    const QHash<QString, QLineEdit *> textFields { { "title", ui.titleField },
                                                   { "X title", ui.xTitleField },
                                                   { "Y title", ui.yTitleField } };
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    if (control == QLatin1String("kind group")) {
        ui.kindButtons[LineChart]->click();
    } else if (control == QLatin1String("bin width")) {
        // The new value must differ from the loaded one, as a spin box set to the value it already
        // has emits nothing. setValue reports at once, whereas typed keys wait until the field is
        // finished.
        ui.binWidth->setValue(2);
    } else if (control == QLatin1String("bin count")) {
        ui.binCount->setValue(5);
    } else if (switches.contains(control)) {
        flip(switches.value(control));
    } else if (buttons.contains(control)) {
        buttons.value(control)->click();
    } else if (rangeFields.contains(control)) {
        // Range edits are held back by the form's 500 ms timer. wait runs the event loop and
        // returns as soon as the signal comes; 5000 is just the upper limit.
        rangeFields.value(control)->setValue(42);
        QVERIFY(changes.wait(5000));
    } else if (dateFields.contains(control)) {
        QDateTimeEdit *field = dateFields.value(control);
        field->setDateTime(field->dateTime().addDays(1));
        QVERIFY(changes.wait(5000));
    } else {
        // A row whose name is in none of the tables ends here and fails, instead of going on
        // without having touched a control.
        QVERIFY(textFields.contains(control));
        QTest::keyClicks(textFields.value(control), QStringLiteral("a"));
    }
    QCOMPARE(changes.count(), 1);
    QCOMPARE(emittedRecompute(changes, 0), recompute);
}

void TestChartControls::twoDigitsInXMaxGiveOneChange()
{
    ChartConfiguration c;
    setRange(c.axisRanges[ScatterChart], 0, 100);
    form->setConfiguration(c);
    SignificantFigureSpinBox *xMax = form->controls().xMax;
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    // With the old text selected the keys replace it; otherwise the digits would be added to the
    // loaded number.
    xMax->selectAll();
    QTest::keyClicks(xMax, QStringLiteral("42"));
    // The text passes through 4 on its way to 42. That half-typed value must not be reported, so
    // nothing is emitted while the timer runs, and the one change at its end carries 42.
    QCOMPARE(changes.count(), 0);
    QVERIFY(rangeTimerOf(*form)->isActive());
    QVERIFY(changes.wait(5000));
    QCOMPARE(changes.count(), 1);
    QVERIFY(!rangeTimerOf(*form)->isActive());
    QVERIFY(emittedRecompute(changes, 0));
    QCOMPARE(emitted(changes, 0).axisRanges[ScatterChart].max, 42.0);
    QCOMPARE(rangeTimerOf(*form)->interval(), 500);
}

void TestChartControls::aTypedBinFieldAppliesWhenFinished_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("binCount");
    QTest::newRow("count 37") << "count" << "37" << 37;
    // The count follows from the width: 100 / 2.5 = 40 bins.
    QTest::newRow("width 2.5 over 0..100") << "width" << "2.5" << 40;
}

void TestChartControls::aTypedBinFieldAppliesWhenFinished()
{
    QFETCH(QString, field);
    QFETCH(QString, typed);
    QFETCH(int, binCount);
    ChartConfiguration c;
    c.chartType = HistogramChart;
    setRange(c.axisRanges[HistogramChart], 0, 100);
    form->setConfiguration(c);
    const auto &ui = form->controls();
    // The two fields have different spin box types, so both are cast to their common base to give
    // the conditional a single type.
    QAbstractSpinBox *box = field == QLatin1String("count")
        ? static_cast<QAbstractSpinBox *>(ui.binCount)
        : static_cast<QAbstractSpinBox *>(ui.binWidth);
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    box->selectAll();
    QTest::keyClicks(box, typed);
    // A count of 3 on the way to 37 must not be applied. Return ends the edit and sends the one
    // change.
    QCOMPARE(changes.count(), 0);
    QTest::keyClick(box, Qt::Key_Return);
    QCOMPARE(changes.count(), 1);
    QVERIFY(emittedRecompute(changes, 0));
    QCOMPARE(emitted(changes, 0).binCount, binCount);
}

void TestChartControls::aNewKindBringsItsStoredRangesAndTheTypedTitles()
{
    ChartConfiguration c;
    setRange(c.axisRanges[ScatterChart], 0, 10);
    setRange(c.axisRanges[BarChart], 0, 7);
    // Index 9 is the bar chart's Y range. Adding 5 to the kind would give 8, but that place
    // belongs to the cumulative histogram, which shifts bar and pie by one.
    setRange(c.axisRanges[9], 1, 9);
    form->setConfiguration(c);
    const auto &ui = form->controls();
    // The blanks are typed on purpose: the title arrives trimmed, as "Month", and moves along to
    // the new kind's X range.
    QTest::keyClicks(ui.xTitleField, QStringLiteral(" Month "));
    QTest::keyClicks(ui.yTitleField, QStringLiteral("Sales"));
    // Leaves an edit waiting for the timer. It belongs to the scatter range, so the change of kind
    // must not carry the 5 into the bar range, which keeps its stored 0 to 7.
    ui.xMin->setValue(5);
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    ui.kindButtons[BarChart]->click();
    QVERIFY(changes.count() >= 1);
    const ChartConfiguration bar = emitted(changes, 0);
    QCOMPARE(bar.chartType, BarChart);
    QVERIFY(emittedRecompute(changes, 0));
    QCOMPARE(bar.axisRanges[BarChart].min, 0.0);
    QCOMPARE(bar.axisRanges[BarChart].max, 7.0);
    QCOMPARE(bar.axisRanges[9].min, 1.0);
    QCOMPARE(bar.axisRanges[9].max, 9.0);
    QCOMPARE(bar.axisRanges[BarChart].title, QStringLiteral("Month"));
    QCOMPARE(bar.axisRanges[9].title, QStringLiteral("Sales"));
    // A bar chart's X axis draws neither ticks nor grid.
    QVERIFY(!bar.axisRanges[BarChart].showTicks);
    QVERIFY(!bar.axisRanges[BarChart].showGrid);
}

void TestChartControls::aGridSwitchBeforeTheTimerKeepsTheStoredRange()
{
    ChartConfiguration c;
    setRange(c.axisRanges[ScatterChart], 0, 10);
    c.axisRanges[ScatterChart].userSet = true;
    form->setConfiguration(c);
    const auto &ui = form->controls();
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    ui.xMin->setValue(3);
    flip(ui.xGrid);
    // The switch reports at once and with the range as stored, so min is still 0 although the
    // field shows 3. The 3 follows with the timer as a second change that asks for a recompute.
    // Sent with the first, it would move the range under a flag that asks for none.
    QCOMPARE(changes.count(), 1);
    const ChartConfiguration grid = emitted(changes, 0);
    QVERIFY(!emittedRecompute(changes, 0));
    QCOMPARE(grid.axisRanges[ScatterChart].min, 0.0);
    QVERIFY(grid.axisRanges[ScatterChart].userSet);
    QVERIFY(!grid.axisRanges[ScatterChart].showGrid);
    QVERIFY(changes.wait(5000));
    QCOMPARE(changes.count(), 2);
    QVERIFY(emittedRecompute(changes, 1));
    QCOMPARE(emitted(changes, 1).axisRanges[ScatterChart].min, 3.0);
}

// A set width makes the count range / width, held between 1 and 1000. A set count makes the width
// range / count. Default takes the stored default count and derives the width from it, 50 / 10 =
// 5. Over 0 to 10, a width of 2.5 and a count of 4 thus give the same pair.
void TestChartControls::binArithmetic_data()
{
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<QString>("source");
    QTest::addColumn<double>("typed");
    QTest::addColumn<int>("binCount");
    QTest::addColumn<double>("binWidth");
    QTest::addColumn<int>("defaultBinCount");
    QTest::newRow("width 2.5 over 0..10") << 0.0 << 10.0 << "width" << 2.5 << 4 << 2.5 << 10;
    QTest::newRow("count 4 over 0..10") << 0.0 << 10.0 << "count" << 4.0 << 4 << 2.5 << 10;
    // 0 / 4 would be a width of zero. The smallest normal double takes its place, so the width
    // stays positive and can be divided by.
    QTest::newRow("count 4 over a zero-width range")
        << 5.0 << 5.0 << "count" << 4.0 << 4 << 2.2250738585072014e-308 << 10;
    QTest::newRow("Default over 0..50") << 0.0 << 50.0 << "Default" << 0.0 << 10 << 5.0 << 10;
    // 2e18 / 0.01 is 2e20, far more than an int holds, so the limit of 1000 has to apply before
    // the quotient becomes a count. The width stays as set, even though 1000 such bins cover just
    // 10 units.
    QTest::newRow("width 0.01 over -1e18..1e18")
        << -1e18 << 1e18 << "width" << 0.01 << 1000 << 0.01 << 10;
    // 0 / 2 would give no bins, so the lower limit of 1 applies.
    QTest::newRow("width over a zero-width range")
        << 5.0 << 5.0 << "width" << 2.0 << 1 << 2.0 << 10;
    // A stored default of no bins keeps the width rather than dividing by zero.
    QTest::newRow("Default of 0 bins") << 0.0 << 50.0 << "Default" << 0.0 << 0 << 1.0 << 0;
}

void TestChartControls::binArithmetic()
{
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(QString, source);
    QFETCH(double, typed);
    QFETCH(int, binCount);
    QFETCH(double, binWidth);
    QFETCH(int, defaultBinCount);
    ChartConfiguration c;
    c.chartType = HistogramChart;
    setRange(c.axisRanges[HistogramChart], xMin, xMax);
    // No row sets a width of 1 or a count of 3, so each setValue is a real change. No row expects
    // 3 bins either, so a count left as loaded would show up.
    c.binCount = 3;
    c.binWidth = 1;
    c.defaultBinCount = defaultBinCount;
    form->setConfiguration(c);
    const auto &ui = form->controls();
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    if (source == QLatin1String("width"))
        ui.binWidth->setValue(typed);
    else if (source == QLatin1String("count"))
        ui.binCount->setValue(int(typed));
    else
        ui.defaultBins->click();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(emitted(changes, 0).binCount, binCount);
    QCOMPARE(emitted(changes, 0).binWidth, binWidth);
    // The fields wait for the tab to load the result back.
    QCOMPARE(ui.binCount->value(), source == QLatin1String("count") ? int(typed) : 3);
}

void TestChartControls::resetsRestoreTheFittedRanges()
{
    ChartConfiguration c;
    ChartAxisRange &x = c.axisRanges[ScatterChart];
    ChartAxisRange &y = c.axisRanges[5];
    setRange(x, 10, 20);
    setRange(y, 30, 40);
    x.userSet = true;
    y.userSet = true;
    form->setConfiguration(c);
    const auto &ui = form->controls();
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    ui.xReset->click();
    QCOMPARE(emitted(changes, 0).axisRanges[ScatterChart].min, 0.0);
    QCOMPARE(emitted(changes, 0).axisRanges[ScatterChart].max, 100.0);
    // The X reset leaves userSet on for both axes, whereas the Y reset below clears it for the Y
    // range.
    QVERIFY(emitted(changes, 0).axisRanges[ScatterChart].userSet);
    QVERIFY(emitted(changes, 0).axisRanges[5].userSet);
    ui.yReset->click();
    QCOMPARE(emitted(changes, 1).axisRanges[5].min, 0.0);
    QCOMPARE(emitted(changes, 1).axisRanges[5].max, 100.0);
    QVERIFY(!emitted(changes, 1).axisRanges[5].userSet);
    // The form forgets the flag for what follows, too.
    flip(ui.showLegend);
    QVERIFY(!emitted(changes, 2).axisRanges[5].userSet);
    QVERIFY(emitted(changes, 2).showLegend);
}

void TestChartControls::hiddenDataPointsKeepTheChoice()
{
    ChartConfiguration c;
    c.chartType = LineChart;
    // With points not allowed the switch is off and disabled, but the record still holds the
    // user's choice. A change elsewhere must send that choice from the record; read back from the
    // switch, it would be lost.
    c.lineDataPointsAllowed = false;
    c.lineShowDataPoints = true;
    c.lineShowDataPointsChoice = true;
    form->setConfiguration(c);
    const auto &ui = form->controls();
    QVERIFY(!ui.lineDataPoints->isChecked());
    QVERIFY(!ui.lineDataPoints->isEnabled());
    QCOMPARE(ui.lineDataPoints->toolTip(),
             QStringLiteral("Too many data points to display efficiently."));
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    flip(ui.lineLine);
    QVERIFY(emitted(changes, 0).lineShowDataPointsChoice);
    QVERIFY(emitted(changes, 0).lineShowDataPoints);
    QVERIFY(emitted(changes, 0).lineShowLine);
    // Allowed again: the switch shows the choice and has no tooltip.
    c.lineDataPointsAllowed = true;
    form->setConfiguration(c);
    QVERIFY(ui.lineDataPoints->isEnabled());
    QVERIFY(ui.lineDataPoints->isChecked());
    QVERIFY(ui.lineDataPoints->toolTip().isEmpty());
    flip(ui.lineDataPoints);
    QVERIFY(!emitted(changes, 1).lineShowDataPoints);
    QVERIFY(!emitted(changes, 1).lineShowDataPointsChoice);
}

void TestChartControls::loadingKeepsTheFocusedField()
{
    form->show();
    // Keyboard focus needs an active window, so this test shows the form and waits for it. The
    // other tests work on a form that is not shown.
    QApplication::setActiveWindow(form.get());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const auto &ui = form->controls();
    ui.yTitleField->setFocus();
    QTRY_VERIFY(ui.yTitleField->hasFocus());
    ChartConfiguration c;
    c.axisRanges[5].title = QStringLiteral("Revenue");
    form->setConfiguration(c);
    // QLineEdit::setText moves the cursor to the end, which is 8 for the new title. Finding it
    // still at 3 shows that a load does not disturb someone typing in the field.
    ui.yTitleField->setCursorPosition(3);
    c.axisRanges[5].title = QStringLiteral("Revenues");
    form->setConfiguration(c);
    QVERIFY(ui.yTitleField->hasFocus());
    QCOMPARE(ui.yTitleField->text(), QStringLiteral("Revenues"));
    QCOMPARE(ui.yTitleField->cursorPosition(), 3);
}

// A histogram has an X range but no X ticks, a bar chart keeps just its Y controls and the titles,
// and a pie has none of these. The histogram is the one kind that shows dataGroup in place of
// yGroup.
void TestChartControls::kindsEnableTheirControls_data()
{
    QTest::addColumn<ChartType>("kind");
    QTest::addColumn<bool>("xRange");
    QTest::addColumn<bool>("xTicks");
    QTest::addColumn<bool>("yAndTitles");
    QTest::addColumn<bool>("dataList");
    QTest::newRow("scatter") << ScatterChart << true << true << true << false;
    QTest::newRow("line") << LineChart << true << true << true << false;
    QTest::newRow("histogram") << HistogramChart << true << false << true << true;
    QTest::newRow("bar") << BarChart << false << false << true << false;
    QTest::newRow("pie") << PieChart << false << false << false << false;
}

void TestChartControls::kindsEnableTheirControls()
{
    QFETCH(ChartType, kind);
    QFETCH(bool, xRange);
    QFETCH(bool, xTicks);
    QFETCH(bool, yAndTitles);
    QFETCH(bool, dataList);
    ChartConfiguration c;
    c.chartType = kind;
    form->setConfiguration(c);
    const auto &ui = form->controls();
    for (QWidget *w : std::initializer_list<QWidget *> { ui.xMinStack, ui.xMaxStack, ui.xReset })
        QCOMPARE(w->isEnabled(), xRange);
    for (ToggleButton *toggle : { ui.xTick, ui.xGrid }) {
        QCOMPARE(toggle->isEnabled(), xTicks);
        // A switch that does not apply is shown off as well as disabled. For scatter and line the
        // true comes from the defaults of a new record.
        QCOMPARE(toggle->isChecked(), xTicks);
    }
    for (QWidget *w : std::initializer_list<QWidget *> { ui.yMin, ui.yMax, ui.yReset, ui.yTick,
                                                         ui.yGrid, ui.xTitleField, ui.yTitleField })
        QCOMPARE(w->isEnabled(), yAndTitles);
    QCOMPARE(ui.dataGroup->isVisibleTo(form.get()), dataList);
    QCOMPARE(ui.yGroup->isVisibleTo(form.get()), !dataList);
    QCOMPARE(ui.kindGroup->checkedId(), int(kind));
    // The option pages are in ChartType order, so the kind serves as the page index.
    QCOMPARE(ui.optionStack->currentIndex(), int(kind));
}

void TestChartControls::histogramYFieldsCountWholeBins()
{
    ChartConfiguration c;
    c.chartType = HistogramChart;
    // So narrow a range would call for decimals on another kind. Histogram Y values are counts, so
    // the fields keep whole numbers, a step of 1 and a lower limit of 0.
    setRange(c.axisRanges[7], 0, 0.5);
    form->setConfiguration(c);
    const auto &ui = form->controls();
    QCOMPARE(ui.yMin->decimals(), 0);
    QCOMPARE(ui.yMax->singleStep(), 1.0);
    QCOMPARE(ui.yMin->minimum(), 0.0);
    // Back to a scatter plot the fields follow the range again.
    c.chartType = ScatterChart;
    // Negative on purpose: a lower limit of 0 left over from the histogram would clamp -0.5 to 0.
    // The form has to lift the limit and restore the decimals before it sets the value.
    setRange(c.axisRanges[5], -0.5, 0.5);
    c.axisRanges[5].defaultMin = -0.5;
    c.axisRanges[5].defaultMax = 0.5;
    form->setConfiguration(c);
    QCOMPARE(ui.yMin->decimals(), 5);
    QCOMPARE(ui.yMin->minimum(), -1e18);
    QCOMPARE(ui.yMin->value(), -0.5);
}

void TestChartControls::dateTimeXUsesTheDateFields()
{
    ChartConfiguration c;
    c.xIsDateTime = true;
    c.xDateTimeOrigin = QDateTime(QDate(2024, 1, 1), QTime(0, 0), Qt::UTC).toMSecsSinceEpoch();
    c.xDateTimeUnit = 86400000.0;
    c.xDateTimeFormat = QStringLiteral("yyyy-MM-dd");
    // In days from the origin, 2 is 3 January and 1 is 2 January, so the end lies before the
    // start.
    setRange(c.axisRanges[ScatterChart], 2, 1);
    form->setConfiguration(c);
    const auto &ui = form->controls();
    QCOMPARE(ui.xMinStack->currentWidget(), ui.xMinDate);
    QCOMPARE(ui.xMaxStack->currentWidget(), ui.xMaxDate);
    QCOMPARE(ui.xMinDate->displayFormat(), QStringLiteral("yyyy-MM-dd"));
    QCOMPARE(ui.xMinDate->date(), QDate(2024, 1, 3));
    // An end before the start shows the start.
    QCOMPARE(ui.xMaxDate->date(), QDate(2024, 1, 3));
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    // 11 January is 10 days after the origin, hence the max of 10 below. The minimum, which was
    // not edited, must come back as 2.
    ui.xMaxDate->setDate(QDate(2024, 1, 11));
    QVERIFY(changes.wait(5000));
    QCOMPARE(emitted(changes, 0).axisRanges[ScatterChart].min, 2.0);
    QCOMPARE(emitted(changes, 0).axisRanges[ScatterChart].max, 10.0);
    // A bar chart has no date-time X axis.
    c.chartType = BarChart;
    // xIsDateTime is still set here, so it is the kind alone that brings the number field back.
    form->setConfiguration(c);
    QCOMPARE(ui.xMinStack->currentWidget(), ui.xMin);
}

void TestChartControls::anInvalidDateTimeMinimumShowsNow()
{
    ChartConfiguration c;
    c.xIsDateTime = true;
    // NaN has no date, and 1e300 lies far outside what a date can hold. The minimum falls back to
    // the current time and the maximum to the minimum.
    setRange(c.axisRanges[LineChart], notANumber, 1e300);
    c.chartType = LineChart;
    // The clock moves on while the form loads, so the shown time is checked against a window with
    // a second to spare on each side.
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    form->setConfiguration(c);
    const QDateTime after = QDateTime::currentDateTime().addSecs(1);
    const auto &ui = form->controls();
    QVERIFY(ui.xMinDate->dateTime() >= before && ui.xMinDate->dateTime() <= after);
    QCOMPARE(ui.xMaxDate->dateTime(), ui.xMinDate->dateTime());
    QCOMPARE(ui.xMinDate->displayFormat(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

void TestChartControls::loadingEmitsNothing()
{
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    for (const ChartType kind : { ScatterChart, LineChart, HistogramChart, BarChart, PieChart }) {
        // Each pass changes the kind along with fields, switches and titles. Qt widgets also
        // signal when code sets them, so the form must keep those signals from passing as user
        // changes.
        ChartConfiguration c = seriesConfiguration(kind, 0, { 1, 2 }, { 1 });
        c.histogramColumns = { 2 };
        c.title = QStringLiteral("Orders");
        setRange(activeXRange(c), 3, 300);
        c.xIsDateTime = kind == LineChart;
        c.showLegend = true;
        c.binCount = 7;
        form->setConfiguration(c);
    }
    QCOMPARE(changes.count(), 0);
    // The silence must end with the load. A form left blocked would drop the next real change, and
    // a timer left running would report one that nobody made.
    QVERIFY(!form->signalsBlocked());
    QVERIFY(!rangeTimerOf(*form)->isActive());
    // The next user change is reported again.
    flip(form->controls().pieValue);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(emitted(changes, 0).title, QStringLiteral("Orders"));
}

void TestChartControls::settingsChooseTheFieldLocale()
{
    ChartConfiguration c;
    setRange(c.axisRanges[ScatterChart], 0, 1234.5);
    c.axisRanges[ScatterChart].defaultMax = 1234.5;
    form->setConfiguration(c);
    Settings settings;
    settings.setIntValue(NUMBER_FORMAT_SETTING, COMMA_DECIMAL);
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    // A new locale rewrites the text of the fields but not their values: 1234.5 now reads
    // "1.234,5". This must neither count as an edit nor start the range timer.
    form->setSettings(settings);
    const auto &ui = form->controls();
    QCOMPARE(ui.xMax->text(), QStringLiteral("1.234,5"));
    QCOMPARE(ui.xMax->value(), 1234.5);
    QCOMPARE(ui.yMin->locale(), QLocale(QLocale::German, QLocale::Germany));
    QCOMPARE(changes.count(), 0);
    QVERIFY(!rangeTimerOf(*form)->isActive());
}

void TestChartControls::englishWidthsAreFixed()
{
    const auto &ui = form->controls();
    // Equal limits mean a fixed width. They can be read without showing the form, before a layout
    // has run.
    const auto fixedAt = [](const QWidget *w, int width) {
        return w->minimumWidth() == width && w->maximumWidth() == width;
    };
    for (const QWidget *group : { ui.xGroup, ui.yGroup, ui.dataGroup })
        QVERIFY(fixedAt(group, 175));
    QVERIFY(fixedAt(ui.generalBox, 490));
    QVERIFY(fixedAt(ui.optionStack, 260));
    const int equal = ui.addSelectedColumns->width();
    for (const QPushButton *button :
         { ui.refreshData, ui.clearData, ui.saveAsFile, ui.copyToClipboard })
        QCOMPARE(button->width(), equal);
    // Wide values widen the fields and General Options by what they need beyond 90.
    ChartConfiguration c;
    setRange(c.axisRanges[ScatterChart], -123456789012.0, 5);
    c.axisRanges[ScatterChart].defaultMin = -123456789012.0;
    form->setConfiguration(c);
    const int xWidth = ui.xMin->width();
    QVERIFY(xWidth > 90);
    QCOMPARE(ui.xMinStack->width(), xWidth);
    QCOMPARE(ui.xMaxDate->width(), xWidth);
    // The box grows by exactly what the field needs beyond 90: a field of 120 would make it 490 +
    // 120 - 90 = 520.
    QVERIFY(fixedAt(ui.generalBox, 490 + xWidth - 90));
}

void TestChartControls::translatedTextsWidenTheForm()
{
    // Lengthens texts in several parts of the form, so that buttons, groups and option pages each
    // have a reason to grow.
    ContextTranslator translator("ChartControlsWidget");
    for (const char *text : { "Refresh Data", "General Options", "Horizontal (X) Axis",
                              "Stack Y Variables", "X Reset", "Show Legend", "X Min:" })
        translator.texts.insert(QString::fromUtf8(text),
                                QString::fromUtf8(text) + QStringLiteral(" lengthened twice over"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Set before the second form is built. Widths that English fixes then become lower limits, and
    // xGroup has no upper limit any more.
    setTextFitLanguage(GERMAN);
    ChartControlsWidget translated(&table->model);
    const auto &ui = translated.controls();
    QCOMPARE(ui.refreshData->text(), QStringLiteral("Refresh Data lengthened twice over"));
    QVERIFY(ui.refreshData->width() > 135);
    // The action buttons share one width, so the longest text sets it, even for a button whose own
    // text is not translated here.
    QCOMPARE(ui.addSelectedColumns->width(), ui.refreshData->width());
    QVERIFY(ui.xGroup->minimumWidth() >= 175);
    QCOMPARE(ui.xGroup->maximumWidth(), QWIDGETSIZE_MAX);
    QVERIFY(ui.generalBox->minimumWidth() >= 490);
    QVERIFY(ui.optionStack->minimumWidth() >= 260);
    QVERIFY(ui.xReset->width() > 80);
    // A load works out the box width anew and must not turn the lower limit back into a fixed
    // width.
    translated.setConfiguration(ChartConfiguration());
    QVERIFY(ui.generalBox->minimumWidth() >= 490);
    QCOMPARE(ui.generalBox->sizePolicy().horizontalPolicy(), QSizePolicy::Minimum);

    // A form built in English takes the texts when the language changes.
    QCOMPARE(form->controls().showLegend->text(), QStringLiteral("Show Legend"));
    // Taking the translator out and putting it in again announces the language change anew.
    // Windows get it as a posted event, so the next check runs the event loop until the text has
    // changed.
    QCoreApplication::removeTranslator(&translator);
    QCoreApplication::installTranslator(&translator);
    QTRY_COMPARE(form->controls().showLegend->text(),
                 QStringLiteral("Show Legend lengthened twice over"));
    QCOMPARE(form->controls().generalBox->title(),
             QStringLiteral("General Options lengthened twice over"));
    // This stack was fixed at 260 when init built the form in English; taking the new texts must
    // lift that limit as well.
    QCOMPARE(form->controls().optionStack->maximumWidth(), QWIDGETSIZE_MAX);
    // The translator is a local object and cleanup resets just the text fit language, so it is
    // taken out here before it goes out of scope.
    QCoreApplication::removeTranslator(&translator);
}

QTEST_MAIN(TestChartControls)
#include "tst_charts_controls.moc"
