/*
 * Drives a chart with synthetic mouse, wheel and context menu events and checks the configuration
 * it proposes in return. The chart does not apply a pan, zoom, reset or toggle itself: it emits
 * configurationChangedSignal, the spy records it, and the tests compare the recorded proposal
 * while the chart still holds its old ranges. Each test that needs a plot first calls
 * standardChart, which fixes the scale so that pixel moves turn into round data values. The range
 * arithmetic in ChartZoom is also tested directly, without events.
 */
#include "chartfixture.h"
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "charts/chartzoom.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QRubberBand>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

#include <cmath>
#include <limits>

using ChartAxes::xAxis;
using ChartAxes::yAxis;

namespace {

// Stands for an axis default that is not set. As NaN it fails every range comparison, so it can
// never pass for a real limit.
constexpr double noValue = std::numeric_limits<double>::quiet_NaN();

// Delivers one event synchronously, so any signal the chart emits for it is already in the spy
// when this returns.
void send(Chart &chart, QEvent::Type type, const QPoint &pos, Qt::MouseButton button,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Qt reports in buttons() what is still held after the event, so a release no longer includes
    // its own button.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : button;
    QMouseEvent event(type, QPointF(pos), QPointF(chart.mapToGlobal(pos)), button, held, modifiers);
    QApplication::sendEvent(&chart, &event);
}

// Makes a single move that covers the whole distance, then releases at the same position. Tests
// can therefore expect one proposal per drag; with several moves the count could differ.
void drag(Chart &chart, const QPoint &from, const QPoint &to,
          Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    send(chart, QEvent::MouseButtonPress, from, Qt::LeftButton, modifiers);
    send(chart, QEvent::MouseMove, to, Qt::LeftButton, modifiers);
    send(chart, QEvent::MouseButtonRelease, to, Qt::LeftButton, modifiers);
}

// Returns whether the event was accepted, which tells a wheel turn the chart consumed from one it
// left to its parent. An angle of 120 is one notch of a usual mouse wheel.
bool turnWheel(Chart &chart, const QPoint &pos, const QPoint &angle,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QPoint &pixels = QPoint())
{
    QWheelEvent event(QPointF(pos), QPointF(chart.mapToGlobal(pos)), pixels, angle, Qt::NoButton,
                      modifiers, Qt::NoScrollPhase, false);
    // Cleared before sending, so that a result of true has to come from the delivery and not from
    // the event's initial state.
    event.setAccepted(false);
    QApplication::sendEvent(&chart, &event);
    return event.isAccepted();
}

// A chart whose plot is 500 x 250 pixels showing X 0..100 and Y 0..50, with data.
void standardChart(Chart &chart, ChartType type, double yMin = 0, double yMax = 50)
{
    chart.resize(600, 300);
    ChartConfiguration c = rangedConfiguration(type, 0, 100, yMin, yMax);
    chart.setConfiguration(c);
    if (type == BarChart)
        chart.setData({ "S" }, QStringList { "A", "B" }, { { 1, 2 } });
    else
        chart.setData({ "S" }, std::vector<float> { 10, 90 }, { { 10, 40 } });
    // The first layout shows how much room the plot loses to its surroundings, and the resize
    // makes up the difference to 500 x 250. With the default ranges one pixel is then 0.2 units on
    // both axes: 100 / 500 and 50 / 250. The tests' expected numbers rest on this scale.
    chart.updatePlotLayout();
    chart.resize(600 + 500 - chart.plotArea().width(), 300 + 250 - chart.plotArea().height());
    chart.updatePlotLayout();
}

// Needs at least one recorded signal, since last() on an empty spy is invalid. Callers check the
// count first.
ChartConfiguration lastProposal(const QSignalSpy &spy)
{
    return spy.last().at(0).value<ChartConfiguration>();
}

// Allows for rounding in the pixel conversion. A NaN limit fails, as its comparison is false. A
// failure returns only from this helper: the test is marked as failed, but the calling function
// runs on.
void compareRange(const ChartAxisRange &r, double min, double max)
{
    QVERIFY2(std::abs(r.min - min) < 1e-9 && std::abs(r.max - max) < 1e-9,
             qPrintable(QStringLiteral("[%1, %2] instead of [%3, %4]")
                            .arg(r.min)
                            .arg(r.max)
                            .arg(min)
                            .arg(max)));
}

} // namespace

// Qt Test runs init and cleanup around every test function and around every data row, so each row
// starts with a new chart and an empty spy.
class TestChartInteraction : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void panFollowsTheMouse_data();
    void panFollowsTheMouse();
    void rubberBand_data();
    void rubberBand();
    void rubberBandSpansThePlot_data();
    void rubberBandSpansThePlot();
    void wheel_data();
    void wheel();
    void ctrlWheelIsLeftToTheParent();
    void bottomAnchoring_data();
    void bottomAnchoring();
    void doubleClickResets_data();
    void doubleClickResets();
    void defaultRanges_data();
    void defaultRanges();
    void wheelZoomByValue_data();
    void wheelZoomByValue();
    void middleButtonInspects();
    void contextMenuItems_data();
    void contextMenuItems();
    void contextMenuToggles_data();
    void contextMenuToggles();

private:
    // Collects the proposals of the current chart. Its count also shows that an action proposed
    // nothing.
    QSignalSpy *spy = nullptr;
    // Owned by the fixture and never shown on screen, which is why visibility is asked relative to
    // it.
    Chart *chart = nullptr;
};

// The spy connects to the chart, so the chart has to exist first.
void TestChartInteraction::init()
{
    chart = new Chart;
    spy = new QSignalSpy(chart, &Chart::configurationChangedSignal);
}

// Runs after failed and early-returning tests too. The seam is static and the tests' lambdas
// capture local variables by reference, so one left installed would refer to variables that are
// gone when the next menu opens.
void TestChartInteraction::cleanup()
{
    Chart::setContextMenuSeam({});
    delete spy;
    delete chart;
}

void TestChartInteraction::panFollowsTheMouse_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("movesX");
    QTest::addColumn<bool>("movesY");
    QTest::newRow("both axes") << int(Qt::NoModifier) << true << true;
    QTest::newRow("Alt: X only") << int(Qt::AltModifier) << true << false;
    QTest::newRow("Shift: Y only") << int(Qt::ShiftModifier) << false << true;
    // Both modifiers together act like none: each alone limits the pan to one axis, and the pair
    // moves both.
    QTest::newRow("Shift and Alt: both")
        << int(Qt::ShiftModifier | Qt::AltModifier) << true << true;
}

void TestChartInteraction::panFollowsTheMouse()
{
    QFETCH(int, modifiers);
    QFETCH(bool, movesX);
    QFETCH(bool, movesY);
    standardChart(*chart, ScatterChart);
    // Taken before the drag, to prove at the end that the chart did not apply its own proposal.
    const ChartConfiguration before = chart->configuration();
    const QPoint from = chart->plotArea().center();
    // 50 px right is 10 X units; 50 px down is 10 Y units.
    drag(*chart, from, from + QPoint(50, 50), Qt::KeyboardModifiers(modifiers));
    // Press, move and release together give exactly one proposal.
    QCOMPARE(spy->count(), 1);
    const ChartConfiguration c = lastProposal(*spy);
    // The data follow the mouse, so the ranges move the other way: dragging right brings lower X
    // values into view, 0..100 becoming -10..90. Pixel Y grows downwards, so dragging down raises
    // Y from 0..50 to 10..60.
    if (movesX)
        compareRange(xAxis(c), -10, 90);
    else
        compareRange(xAxis(c), 0, 100);
    if (movesY)
        compareRange(yAxis(c), 10, 60);
    else
        compareRange(yAxis(c), 0, 50);
    // Only an axis that was really moved is marked as set by the user; the other one keeps its
    // flag clear.
    QCOMPARE(xAxis(c).userSet, movesX);
    QCOMPARE(yAxis(c).userSet, movesY);
    // Nothing changes until the owner passes the proposal back.
    QCOMPARE(chart->configuration(), before);
}

void TestChartInteraction::rubberBand_data()
{
    QTest::addColumn<QPoint>("move");
    QTest::addColumn<bool>("zooms");
    // The band runs from the press pixel to the current one, both included.
    QTest::newRow("Ctrl-click without a move") << QPoint(0, 0) << false;
    // A band is one pixel larger than the move, so (3, 3) gives 4 x 4. Neither side reaches 5 px,
    // and the drag counts as a click.
    QTest::newRow("band of 4 x 4 px") << QPoint(3, 3) << false;
    // One side of 5 px is enough, even when the other is a single pixel.
    QTest::newRow("band of 5 x 1 px") << QPoint(4, 0) << true;
    QTest::newRow("band of 1 x 5 px") << QPoint(0, 4) << true;
}

void TestChartInteraction::rubberBand()
{
    QFETCH(QPoint, move);
    QFETCH(bool, zooms);
    standardChart(*chart, ScatterChart);
    const QPoint from = chart->plotArea().topLeft() + QPoint(100, 50);
    drag(*chart, from, from + move, Qt::ControlModifier);
    QCOMPARE(spy->count(), zooms ? 1 : 0);
    if (!zooms)
        return;
    const ChartConfiguration c = lastProposal(*spy);
    QVERIFY(xAxis(c).userSet && yAxis(c).userSet);
    // The chart still has its old ranges here, so pixelToData gives the values that were under the
    // mouse during the drag. The press pixel is the upper left corner, which makes it the X
    // minimum but the Y maximum.
    QCOMPARE(xAxis(c).min, chart->pixelToData(from).x());
    QCOMPARE(xAxis(c).max, chart->pixelToData(from + move).x());
    QCOMPARE(yAxis(c).max, chart->pixelToData(from).y());
}

void TestChartInteraction::rubberBandSpansThePlot_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("fullWidth");
    QTest::newRow("Ctrl+Shift: Y only") << int(Qt::ControlModifier | Qt::ShiftModifier) << true;
    QTest::newRow("Ctrl+Alt: X only") << int(Qt::ControlModifier | Qt::AltModifier) << false;
}

void TestChartInteraction::rubberBandSpansThePlot()
{
    QFETCH(int, modifiers);
    QFETCH(bool, fullWidth);
    standardChart(*chart, ScatterChart);
    const QRect plot = chart->plotArea();
    const QPoint from = plot.topLeft() + QPoint(100, 50);
    const QPoint to = from + QPoint(100, 100);
    const auto mods = Qt::KeyboardModifiers(modifiers);
    // The events are sent one by one instead of through drag(), because the band can only be
    // examined between the move and the release.
    send(*chart, QEvent::MouseButtonPress, from, Qt::LeftButton, mods);
    send(*chart, QEvent::MouseMove, to, Qt::LeftButton, mods);
    QRubberBand *band = chart->findChild<QRubberBand *>();
    // The chart is never shown, so isVisible() would be false in any case. isVisibleTo() tells
    // whether the band would appear if the chart did.
    QVERIFY(band && band->isVisibleTo(chart));
    // The axis that is not zoomed has its side of the band stretched over the whole plot, whatever
    // the mouse did in that direction.
    if (fullWidth)
        QCOMPARE(band->geometry(), QRect(plot.left(), from.y(), plot.width(), 100));
    else
        QCOMPARE(band->geometry(), QRect(from.x(), plot.top(), 100, plot.height()));
    send(*chart, QEvent::MouseButtonRelease, to, Qt::LeftButton, mods);
    // The band is still used after the release, so ending the zoom has to hide it and not delete
    // it at once.
    QVERIFY(!band->isVisibleTo(chart));
    QCOMPARE(spy->count(), 1);
    const ChartConfiguration c = lastProposal(*spy);
    // The axis the band spans keeps both its range and its clear userSet flag.
    QCOMPARE(xAxis(c).userSet, !fullWidth);
    QCOMPARE(yAxis(c).userSet, fullWidth);
    if (fullWidth)
        compareRange(xAxis(c), 0, 100);
    else
        compareRange(yAxis(c), 0, 50);
}

void TestChartInteraction::wheel_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QPoint>("angle");
    QTest::addColumn<QPoint>("pixels");
    QTest::addColumn<bool>("zoomsX");
    QTest::addColumn<bool>("zoomsY");
    QTest::addColumn<double>("factor");
    QTest::newRow("up zooms in") << int(Qt::NoModifier) << QPoint(0, 120) << QPoint() << true
                                 << true << 0.9;
    QTest::newRow("down zooms out")
        << int(Qt::NoModifier) << QPoint(0, -120) << QPoint() << true << true << 1.1;
    // A delta of 3 px gives the same factor as a full notch of 120, so the sign decides the step
    // and not the amount.
    QTest::newRow("pixel delta without angle")
        << int(Qt::NoModifier) << QPoint() << QPoint(0, 3) << true << true << 0.9;
    // The delta comes in the horizontal component here and has to count all the same.
    QTest::newRow("Shift: Y only")
        << int(Qt::ShiftModifier) << QPoint(120, 0) << QPoint() << false << true << 0.9;
    QTest::newRow("Alt: X only") << int(Qt::AltModifier) << QPoint(0, -120) << QPoint() << true
                                 << false << 1.1;
    // Meta next to Shift lifts the limit to Y, and both axes zoom.
    QTest::newRow("Shift+Meta: both") << int(Qt::ShiftModifier | Qt::MetaModifier) << QPoint(0, 120)
                                      << QPoint() << true << true << 0.9;
    // The chart still accepts this event but proposes nothing.
    QTest::newRow("no delta") << int(Qt::NoModifier) << QPoint() << QPoint() << false << false
                              << 1.0;
}

void TestChartInteraction::wheel()
{
    QFETCH(int, modifiers);
    QFETCH(QPoint, angle);
    QFETCH(QPoint, pixels);
    QFETCH(bool, zoomsX);
    QFETCH(bool, zoomsY);
    QFETCH(double, factor);
    standardChart(*chart, ScatterChart);
    // At the plot's left edge, which keeps X 0 in place, and a fifth from its top.
    const QPoint pos(chart->plotArea().left(), chart->plotArea().top() + 50);
    // Checked before the early return, so the row without a delta also has to be accepted.
    QVERIFY(turnWheel(*chart, pos, angle, Qt::KeyboardModifiers(modifiers), pixels));
    if (!zoomsX && !zoomsY) {
        QCOMPARE(spy->count(), 0);
        return;
    }
    QCOMPARE(spy->count(), 1);
    const ChartConfiguration c = lastProposal(*spy);
    if (zoomsX)
        compareRange(xAxis(c), 0, 100 * factor);
    else
        compareRange(xAxis(c), 0, 100);
    // The value under the cursor has to stay where it is. The parts below and above it are scaled
    // separately: with p at 40 and a factor of 0.9, Y becomes 40 - 36 = 4 up to 40 + 9 = 49, a
    // length of 45. The chart has not taken the proposal, so p still comes from the old range.
    const double p = chart->pixelToData(pos).y();
    if (zoomsY)
        compareRange(yAxis(c), p - p * factor, p + (50 - p) * factor);
    else
        compareRange(yAxis(c), 0, 50);
}

void TestChartInteraction::ctrlWheelIsLeftToTheParent()
{
    standardChart(*chart, ScatterChart);
    const QPoint pos = chart->plotArea().center();
    // An ignored wheel event goes on to the parent widget, a scroll area for one.
    QVERIFY(!turnWheel(*chart, pos, QPoint(0, 120), Qt::ControlModifier));
    // Ctrl takes precedence over Shift, which alone would zoom Y.
    QVERIFY(!turnWheel(*chart, pos, QPoint(0, 120), Qt::ControlModifier | Qt::ShiftModifier));
    QCOMPARE(spy->count(), 0);
    // Outside the plot the chart does not zoom either.
    QVERIFY(!turnWheel(*chart, QPoint(2, 2), QPoint(0, 120)));
    QCOMPARE(spy->count(), 0);
}

void TestChartInteraction::bottomAnchoring_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<double>("yMin");
    QTest::addColumn<bool>("wheelZoom");
    QTest::addColumn<double>("expectedMin");
    QTest::addColumn<double>("expectedMax");
    // A pan 50 px down is a fifth of the Y range up.
    QTest::newRow("bar from 0, pan") << int(BarChart) << 0.0 << false << 0.0 << 60.0;
    // Around the centre at 25 a factor of 0.9 would give 2.5..47.5. The lower end stays at 0
    // instead, and the new length of 45 sets the top.
    QTest::newRow("bar from 0, wheel") << int(BarChart) << 0.0 << true << 0.0 << 45.0;
    // Bars and histograms that start at 0 keep their baseline: the pan by 10 moves only the
    // maximum, from 50 to 60.
    QTest::newRow("histogram from 0, pan") << int(HistogramChart) << 0.0 << false << 0.0 << 60.0;
    // A range that does not start at 0 is panned as a whole. It spans 55 units over 250 px, so 50
    // px are 11 units: -5 + 11 = 6 and 50 + 11 = 61.
    QTest::newRow("bar from -5, pan") << int(BarChart) << -5.0 << false << 6.0 << 61.0;
    // Scatter charts have no such baseline, so both ends move by 10.
    QTest::newRow("scatter from 0, pan") << int(ScatterChart) << 0.0 << false << 10.0 << 60.0;
}

void TestChartInteraction::bottomAnchoring()
{
    QFETCH(int, type);
    QFETCH(double, yMin);
    QFETCH(bool, wheelZoom);
    QFETCH(double, expectedMin);
    QFETCH(double, expectedMax);
    standardChart(*chart, ChartType(type), yMin, 50);
    const QPoint from = chart->plotArea().center();
    // The wheel turn has no modifier and zooms X as well, while Shift limits the drag to Y. Only Y
    // is compared in either case.
    if (wheelZoom)
        QVERIFY(turnWheel(*chart, from, QPoint(0, 120)));
    else
        drag(*chart, from, from + QPoint(0, 50), Qt::ShiftModifier);
    QCOMPARE(spy->count(), 1);
    compareRange(yAxis(lastProposal(*spy)), expectedMin, expectedMax);
}

void TestChartInteraction::doubleClickResets_data()
{
    QTest::addColumn<bool>("insidePlot");
    QTest::newRow("inside the plot resets") << true;
    QTest::newRow("outside does nothing") << false;
}

void TestChartInteraction::doubleClickResets()
{
    QFETCH(bool, insidePlot);
    standardChart(*chart, ScatterChart);
    ChartConfiguration c = chart->configuration();
    // Set beforehand, so that the cleared flags in the proposal show the work of the reset.
    xAxis(c).userSet = yAxis(c).userSet = true;
    // Without a usable default minimum the reset has to derive the ranges from the data.
    xAxis(c).defaultMin = yAxis(c).defaultMin = noValue;
    chart->setConfiguration(c);
    const QPoint pos = insidePlot ? chart->plotArea().center() : QPoint(2, 2);
    send(*chart, QEvent::MouseButtonDblClick, pos, Qt::LeftButton);
    QCOMPARE(spy->count(), insidePlot ? 1 : 0);
    if (!insidePlot)
        return;
    const ChartConfiguration reset = lastProposal(*spy);
    // X 10..90 and Y 10..40, each padded by 5 %.
    compareRange(xAxis(reset), 6, 94);
    // X spans 80, so the padding is 4 on each side; Y spans 30, which gives 1.5.
    compareRange(yAxis(reset), 8.5, 41.5);
    QVERIFY(!xAxis(reset).userSet && !yAxis(reset).userSet);
}

void TestChartInteraction::defaultRanges_data()
{
    QTest::addColumn<std::vector<float>>("x");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<std::vector<float>>("bins");
    QTest::addColumn<std::vector<double>>("defaults");
    // The order in defaults and expected is X minimum, X maximum, Y minimum, Y maximum.
    QTest::addColumn<std::vector<double>>("expected");
    const std::vector<double> none { noValue, noValue, noValue, noValue };
    const float fnan = std::numeric_limits<float>::quiet_NaN();
    QTest::newRow("no data, no defaults")
        << std::vector<float>() << QStringList() << std::vector<float>() << none
        << std::vector<double> { 0, 10, 0, 10 };
    // NaN is skipped, leaving 2..4. Five per cent of the length 2 is 0.1 on each side.
    QTest::newRow("X 2, 4, NaN") << std::vector<float> { 2, 4, fnan } << QStringList()
                                 << std::vector<float>() << none
                                 << std::vector<double> { 1.9, 4.1, 0, 10 };
    // A single value has length 0, and 5 % of that would leave an empty range.
    QTest::newRow("one X value is padded by 1")
        << std::vector<float> { 3 } << QStringList() << std::vector<float>() << none
        << std::vector<double> { 2, 4, 0, 10 };
    // Three labels take the positions 0, 1 and 2, padded by 0.1.
    QTest::newRow("labels count from 0")
        << std::vector<float>() << QStringList { "a", "b", "c" } << std::vector<float>() << none
        << std::vector<double> { -0.1, 2.1, 0, 10 };
    // The bins start at 0, 5 and 10, so the last one ends at 15. The padding is 5 % of 15, which
    // is 0.75.
    QTest::newRow("bins end one bin width past the last")
        << std::vector<float>() << QStringList() << std::vector<float> { 0, 5, 10 } << none
        << std::vector<double> { -0.75, 15.75, 0, 10 };
    // The defaults 8 and -2 are swapped into order, replace the data range 2..4 and get no
    // padding.
    QTest::newRow("finite defaults win and are ordered")
        << std::vector<float> { 2, 4 } << QStringList() << std::vector<float>()
        << std::vector<double> { 8, -2, 1, 3 } << std::vector<double> { -2, 8, 1, 3 };
}

void TestChartInteraction::defaultRanges()
{
    QFETCH(std::vector<float>, x);
    QFETCH(QStringList, labels);
    QFETCH(std::vector<float>, bins);
    QFETCH(std::vector<double>, defaults);
    QFETCH(std::vector<double>, expected);
    ChartConfiguration c;
    xAxis(c).defaultMin = defaults[0];
    xAxis(c).defaultMax = defaults[1];
    yAxis(c).defaultMin = defaults[2];
    yAxis(c).defaultMax = defaults[3];
    // The last two arguments are empty in every row, so Y falls back to 0..10 wherever its
    // defaults are NaN.
    const ChartZoom::AxisRanges r = ChartZoom::computeDefaultAxisRanges(c, x, labels, bins, {}, {});
    const std::vector<double> got { r.xMin, r.xMax, r.yMin, r.yMax };
    for (size_t i = 0; i < 4; ++i)
        QVERIFY2(
            std::abs(got[i] - expected[i]) < 1e-6,
            qPrintable(QStringLiteral("%1: %2 instead of %3").arg(i).arg(got[i]).arg(expected[i])));
}

void TestChartInteraction::wheelZoomByValue_data()
{
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("defaultMin");
    QTest::addColumn<double>("defaultMax");
    QTest::addColumn<double>("cursor");
    QTest::addColumn<double>("factor");
    QTest::addColumn<double>("expectedMin");
    QTest::addColumn<double>("expectedMax");
    QTest::newRow("cursor at min keeps min")
        << 0.0 << 100.0 << 0.0 << 100.0 << 0.0 << 0.9 << 0.0 << 90.0;
    QTest::newRow("cursor at max keeps max")
        << 0.0 << 100.0 << 0.0 << 100.0 << 100.0 << 0.9 << 10.0 << 100.0;
    // Each side of the cursor grows from 50 to 55, giving -5..105.
    QTest::newRow("cursor in the middle")
        << 0.0 << 100.0 << 0.0 << 100.0 << 50.0 << 1.1 << -5.0 << 105.0;
    // A range without length cannot be scaled, so the default length of 20 is used: 20 * 0.9 = 18,
    // half on each side of the cursor at 5.
    QTest::newRow("length 0 takes the default length")
        << 5.0 << 5.0 << 0.0 << 20.0 << 5.0 << 0.9 << -4.0 << 14.0;
    // With no default either, the length is taken as 1, which scales to 0.9 and gives 5 - 0.45 and
    // 5 + 0.45.
    QTest::newRow("length 0 without a default takes 1")
        << 5.0 << 5.0 << noValue << noValue << 5.0 << 0.9 << 4.55 << 5.45;
    // What is clamped is the cursor's relative position, not its value. 150 counts as the far end
    // of the range, so the new length of 50 ends at 150 and the result is 100..150.
    QTest::newRow("cursor outside is clamped")
        << 0.0 << 100.0 << 0.0 << 100.0 << 150.0 << 0.5 << 100.0 << 150.0;
}

void TestChartInteraction::wheelZoomByValue()
{
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(double, defaultMin);
    QFETCH(double, defaultMax);
    QFETCH(double, cursor);
    QFETCH(double, factor);
    QFETCH(double, expectedMin);
    QFETCH(double, expectedMax);
    ChartConfiguration c;
    // A reference into the configuration, so the assignments below change the object that is
    // zoomed.
    ChartAxisRange &x = xAxis(c);
    x.min = min;
    x.max = max;
    x.defaultMin = defaultMin;
    x.defaultMax = defaultMax;
    // A copy, in contrast, to compare with the Y axis after the zoom.
    const ChartAxisRange y = yAxis(c);
    QVERIFY(ChartZoom::applyWheelZoom(c, factor, QPointF(cursor, 0), true, false));
    compareRange(xAxis(c), expectedMin, expectedMax);
    QVERIFY(xAxis(c).userSet);
    QCOMPARE(yAxis(c), y);
    // With neither axis selected there is nothing to zoom, and the result is false.
    QVERIFY(!ChartZoom::applyWheelZoom(c, factor, QPointF(cursor, 0), false, false));
}

void TestChartInteraction::middleButtonInspects()
{
    standardChart(*chart, ScatterChart);
    const QPoint pos = chart->plotArea().center();
    send(*chart, QEvent::MouseButtonPress, pos, Qt::MiddleButton);
    QVERIFY(chart->isInspecting());
    // Mouse tracking is on only during the read-out and has to be off again once it ends.
    QVERIFY(chart->hasMouseTracking());
    // Leaving the plot ends the read-out.
    send(*chart, QEvent::MouseMove, QPoint(1, 1), Qt::MiddleButton);
    QVERIFY(!chart->isInspecting());
    QVERIFY(!chart->hasMouseTracking());
    // Pressed again because leaving the plot already ended the first read-out; this time the
    // release has to end it.
    send(*chart, QEvent::MouseButtonPress, pos, Qt::MiddleButton);
    send(*chart, QEvent::MouseButtonRelease, pos, Qt::MiddleButton);
    QVERIFY(!chart->isInspecting());
    // Outside the plot the middle button starts nothing.
    send(*chart, QEvent::MouseButtonPress, QPoint(1, 1), Qt::MiddleButton);
    QVERIFY(!chart->isInspecting());
    // Inspecting only reads the chart, so it must not propose a configuration.
    QCOMPARE(spy->count(), 0);
}

void TestChartInteraction::contextMenuItems_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("xGridEnabled");
    QTest::newRow("scatter") << int(ScatterChart) << true;
    QTest::newRow("line") << int(LineChart) << true;
    // The X grid item stays in the menu for these types but is disabled.
    QTest::newRow("histogram") << int(HistogramChart) << false;
    QTest::newRow("bar") << int(BarChart) << false;
    QTest::newRow("pie") << int(PieChart) << false;
}

void TestChartInteraction::contextMenuItems()
{
    QFETCH(int, type);
    QFETCH(bool, xGridEnabled);
    standardChart(*chart, ChartType(type));
    ChartConfiguration c = chart->configuration();
    // Set explicitly, so that the last check mark is compared with a known state.
    c.showLegend = true;
    chart->setConfiguration(c);
    QStringList items;
    QList<bool> checked;
    bool xGrid = false;
    // The seam is handed the finished menu and returns the action to treat as chosen. Returning
    // null picks nothing, so the test can read the entries without triggering any.
    Chart::setContextMenuSeam([&](QMenu *menu) -> QAction * {
        for (QAction *action : menu->actions()) {
            items.append(action->text());
            checked.append(action->isChecked());
            if (action->text() == QLatin1String("Toggle X Grid"))
                xGrid = action->isEnabled();
        }
        return nullptr;
    });
    const QPoint at = chart->plotArea().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart->mapToGlobal(at));
    QApplication::sendEvent(chart, &event);
    QVERIFY(event.isAccepted());
    // The texts are compared as a complete list, so order counts, and a separator would show up as
    // an empty entry.
    QCOMPARE(items,
             QStringList({ "Reset Axes to Defaults", "Save as File", "Copy to Clipboard",
                           "Toggle X Tick", "Toggle X Grid", "Toggle Y Tick", "Toggle Y Grid",
                           "Show Legend" }));
    const ChartConfiguration &now = chart->configuration();
    // The first three entries are plain commands without a check mark; the others mirror the
    // current flags.
    QCOMPARE(checked,
             QList<bool>({ false, false, false, xAxis(now).showTicks, xAxis(now).showGrid,
                           yAxis(now).showTicks, yAxis(now).showGrid, true }));
    QCOMPARE(xGrid, xGridEnabled);
    QCOMPARE(spy->count(), 0);
}

void TestChartInteraction::contextMenuToggles_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("reset") << "Reset Axes to Defaults";
    QTest::newRow("save") << "Save as File";
    QTest::newRow("copy") << "Copy to Clipboard";
    QTest::newRow("X tick") << "Toggle X Tick";
    QTest::newRow("X grid") << "Toggle X Grid";
    QTest::newRow("Y tick") << "Toggle Y Tick";
    QTest::newRow("Y grid") << "Toggle Y Grid";
    QTest::newRow("legend") << "Show Legend";
}

void TestChartInteraction::contextMenuToggles()
{
    QFETCH(QString, item);
    standardChart(*chart, ScatterChart);
    QSignalSpy save(chart, &Chart::requestSaveAsFileSignal);
    QSignalSpy copy(chart, &Chart::requestCopyToClipboardSignal);
    // Picks the entry by its text, as a user would. If no entry matched, null would be returned
    // and the counts below would fail.
    Chart::setContextMenuSeam([&](QMenu *menu) -> QAction * {
        for (QAction *action : menu->actions())
            if (action->text() == item)
                return action;
        return nullptr;
    });
    const QPoint at = chart->plotArea().center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, chart->mapToGlobal(at));
    QApplication::sendEvent(chart, &event);
    QCOMPARE(save.count(), item == QLatin1String("Save as File") ? 1 : 0);
    QCOMPARE(copy.count(), item == QLatin1String("Copy to Clipboard") ? 1 : 0);
    // Saving and copying are passed on as requests through their own signals and leave the
    // configuration alone.
    if (item.startsWith(QLatin1String("Save")) || item.startsWith(QLatin1String("Copy"))) {
        QCOMPARE(spy->count(), 0);
        return;
    }
    QCOMPARE(spy->count(), 1);
    // Read after the event, yet still the old state, as the chart only proposed the change.
    const ChartConfiguration before = chart->configuration();
    ChartConfiguration expected = before;
    if (item == QLatin1String("Toggle X Tick"))
        xAxis(expected).showTicks = !xAxis(before).showTicks;
    else if (item == QLatin1String("Toggle X Grid"))
        xAxis(expected).showGrid = !xAxis(before).showGrid;
    else if (item == QLatin1String("Toggle Y Tick"))
        yAxis(expected).showTicks = !yAxis(before).showTicks;
    else if (item == QLatin1String("Toggle Y Grid"))
        yAxis(expected).showGrid = !yAxis(before).showGrid;
    else if (item == QLatin1String("Show Legend"))
        expected.showLegend = !before.showLegend;
    else
        return; // the reset is checked by the double-click
    // Comparing the whole configuration also catches a toggle that changes anything beyond its one
    // flag.
    QCOMPARE(lastProposal(*spy), expected);
}

// Creates the application object that the widgets and sendEvent need, then runs the slots of the
// class.
QTEST_MAIN(TestChartInteraction)
#include "tst_charts_interaction.moc"
