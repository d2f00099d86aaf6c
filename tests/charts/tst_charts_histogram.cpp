/*
 * Checks the histogram from both ends: the ChartPainters functions that lay out and draw the bars,
 * and the code that computes bins, counts and axis ranges. Drawing tests paint on a transparent
 * image and measure painted pixels. Most worker tests start from histogramRequest, change its
 * configuration and hand it to computeHistogram, which runs the worker and packs its finished
 * signal into an Outcome. The progress test sets up its own worker because it has to replace the
 * clock first.
 */
#include "chartfixture.h"
#include "charts/charthistogram.h"
#include "charts/chartpainters.h"
#include "charts/chartwidgetworker.h"
#include "memorychartsource.h"
#include "support/threadcounts.h"

#include <QImage>
#include <QMutex>
#include <QPainter>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>

#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <memory>

using namespace ChartPainters;

using Floats = std::vector<float>;
using Ints = std::vector<int>;
using IntList = QList<int>;
using IntLists = QList<IntList>;
using DoubleList = QList<double>;
using Columns = QList<QStringList>;

namespace {

// What a run left behind. Without a finished signal the fields keep these defaults, so signalCount
// has to be checked to tell a cancelled run from a silent one.
struct Outcome
{
    int signalCount = 0;
    bool completed = false;
    HistogramDataComputationResult result;
};

// Runs one histogram request on a worker of the calling thread.
Outcome computeHistogram(const HistogramDataComputationRequest &request,
                         std::shared_ptr<bool> cancelled = std::make_shared<bool>(false))
{
    // The worker shares the cancel flag with the caller, so a test that keeps its own pointer can
    // set the flag while the request is running.
    ChartWidgetWorker worker(std::move(cancelled), std::make_shared<QMutex>());
    // The spy must be connected before the request is run. The request is computed inside the
    // call, so the signal has been recorded by the time the call returns.
    QSignalSpy finished(&worker, &ChartWidgetWorker::histogramDataComputationFinishedSignal);
    worker.computeHistogramData(request);
    Outcome outcome;
    outcome.signalCount = int(finished.count());
    // first() may not be called on an empty list, hence the check. Argument 0 is the completed
    // flag and argument 1 the result.
    if (!finished.isEmpty()) {
        outcome.completed = finished.first().at(0).toBool();
        outcome.result = finished.first().at(1).value<HistogramDataComputationResult>();
    }
    return outcome;
}

// A histogram request over columns named A, B, ... of the given texts, every one a series.
HistogramDataComputationRequest histogramRequest(const Columns &columns)
{
    QStringList names;
    HistogramDataComputationRequest r;
    for (qsizetype c = 0; c < columns.size(); ++c) {
        // Column 0 is named A, column 1 B and so on; past 26 columns the names would no longer be
        // letters.
        names.append(QString(QChar(char16_t(u'A' + c))));
        r.configuration.histogramColumns.push_back(int(c));
    }
    r.source = MemoryChartSource::fromColumns(names, columns);
    r.configuration.chartType = HistogramChart;
    return r;
}

// Both ends are included: numbers(1, 10) gives ten texts. If from is larger than to, the list is
// empty.
QStringList numbers(int from, int to)
{
    QStringList texts;
    for (int v = from; v <= to; ++v)
        texts.append(QString::number(v));
    return texts;
}

// Widening a float to double is exact, so expected values must be rounded to float first: 0.9 has
// to be written as double(0.9f) to match.
DoubleList doubles(const Floats &values)
{
    return DoubleList(values.begin(), values.end());
}

IntLists intLists(const std::vector<std::vector<qint32>> &counts)
{
    IntLists lists;
    for (const std::vector<qint32> &c : counts)
        lists.append(IntList(c.begin(), c.end()));
    return lists;
}

// The bins and counts as text, to compare runs with each other.
QStringList describeHistogram(const Outcome &o)
{
    // 17 significant digits identify a double and 9 a float, so two runs with the same text have
    // the same numbers, not merely similar ones.
    QStringList lines { QStringLiteral("%1 %2 %3 %4")
                            .arg(o.completed)
                            .arg(o.result.hasData)
                            .arg(o.result.totalDataPoints)
                            .arg(o.result.configuration.binWidth, 0, 'g', 17) };
    QStringList starts;
    for (const float v : o.result.binStarts)
        starts.append(QString::number(double(v), 'g', 9));
    lines.append(starts.join(u' '));
    for (const std::vector<qint32> &counts : o.result.frequencies) {
        QStringList line;
        for (const qint32 c : counts)
            line.append(QString::number(c));
        lines.append(line.join(u' '));
    }
    for (const ChartAxisRange &range : o.result.configuration.axisRanges)
        lines.append(QStringLiteral("%1 %2").arg(range.min, 0, 'g', 17).arg(range.max, 0, 'g', 17));
    return lines;
}

PlotFrame histogramFrame(double xMin, double xMax, double yMin, double yMax)
{
    PlotFrame f;
    // A plot of 200 by 100 pixels keeps the sums simple: one percent of the Y range is one pixel.
    // As QRect counts, its bottom row is 109 and not 110.
    f.plotRect = QRect(20, 10, 200, 100);
    f.xMin = xMin;
    f.xMax = xMax;
    f.yMin = yMin;
    f.yMax = yMax;
    f.textColor = QColor(0, 0, 0);
    return f;
}

// The height of the bar standing in column x on its base 2 pixels above the plot's bottom edge,
// counted up to the plot's top row.
int barHeight(const QImage &image, const PlotFrame &f, int x)
{
    int h = 0;
    // In the frame above the probe starts at row 106 and stops at row 10, so it counts at most 97
    // rows even for a bar 100 pixels high.
    for (int y = f.plotRect.bottom() - 3; y >= f.plotRect.top(); --y) {
        if (qAlpha(image.pixel(x, y)) == 0)
            break;
        ++h;
    }
    return h;
}

} // namespace

class TestChartHistogram : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void binWidths_data();
    void binWidths();
    void binsAreClippedToTheXRange();
    void labelThinning_data();
    void labelThinning();
    void barSpans_data();
    void barSpans();
    void cumulativeAddsUp();
    void barHeightsFollowTheYRange();
    void hidingEverySeriesDrawsNoLabels();
    void zeroLengthRangeDrawsNothing();

    // The bins and counts the chart worker computes.
    void makeBins_data();
    void makeBins();
    void binsAndCounts_data();
    void binsAndCounts();
    void fittedRanges_data();
    void fittedRanges();
    void refitFrequencyRange_data();
    void refitFrequencyRange();
    void titlesName();
    void unusableBinRangeGivesNoData_data();
    void unusableBinRangeGivesNoData();
    void cancelled_data();
    void cancelled();
    void progressFollowsItsPlan();
    void oneAndSeveralThreadsAgree();
};

void TestChartHistogram::binWidths_data()
{
    QTest::addColumn<Floats>("bins");
    QTest::addColumn<int>("index");
    QTest::addColumn<double>("binWidth");
    QTest::addColumn<double>("expected");
    QTest::newRow("up to the next edge") << Floats { 0, 2, 5 } << 0 << 1.0 << 2.0;
    QTest::newRow("last bin repeats the spacing") << Floats { 0, 2, 5 } << 2 << 1.0 << 3.0;
    // Two bins starting at the same place have no spacing to measure, so the width passed in is
    // used instead.
    QTest::newRow("equal edges fall back to the width") << Floats { 4, 4 } << 0 << 1.5 << 1.5;
    // With neither spacing nor width, the range is shared out: (10 - 0) / 2 bins = 5.
    QTest::newRow("no width: an even share") << Floats { 4, 4 } << 1 << 0.0 << 5.0;
    // The same sharing with one bin gives it the whole range, 10 / 1 = 10.
    QTest::newRow("single bin with width 0 spans the range") << Floats { 3 } << 0 << 0.0 << 10.0;
    QTest::newRow("single bin with a width") << Floats { 3 } << 0 << 2.0 << 2.0;
}

void TestChartHistogram::binWidths()
{
    QFETCH(Floats, bins);
    QFETCH(int, index);
    QFETCH(double, binWidth);
    QFETCH(double, expected);
    // The last two arguments are the X range, which matters only to the rows that have no other
    // width to go by.
    QCOMPARE(histogramBinWidth(bins, size_t(index), binWidth, 0, 10), expected);
}

void TestChartHistogram::binsAreClippedToTheXRange()
{
    // The bins cover 0 to 40 in steps of 10 and the range is 15 to 32. The first bin ends at 10
    // and is dropped; the second is cut to 15 to 20 and the last to 30 to 32.
    const std::vector<HistogramBin> visible = visibleHistogramBins({ 0, 10, 20, 30 }, 10, 15, 32);
    QCOMPARE(visible.size(), size_t(3));
    // The entry keeps the bin's index in the full list, 1 and not 0, so its count can still be
    // found after bins before it are dropped.
    QCOMPARE(visible[0].bin, 1);
    QCOMPARE(visible[0].clipLow, 15.0);
    QCOMPARE(visible[0].clipHigh, 20.0);
    // The lower edge stays at 10 although the visible part begins at 15.
    QCOMPARE(visible[0].lower, 10.0);
    QCOMPARE(visible[2].clipHigh, 32.0);
    QVERIFY(visibleHistogramBins({ 0, 10 }, 10, 50, 60).empty());
}

void TestChartHistogram::labelThinning_data()
{
    QTest::addColumn<int>("bins");
    QTest::addColumn<int>("every");
    QTest::newRow("12 bins: all") << 12 << 1;
    QTest::newRow("19 bins: all") << 19 << 1;
    // The rows fit a whole division by ten: 25 / 10 gives 2, and 19 / 10 still gives 1, so all 19
    // labels stay.
    QTest::newRow("25 bins: every second") << 25 << 2;
    QTest::newRow("100 bins: every tenth") << 100 << 10;
}

void TestChartHistogram::labelThinning()
{
    QFETCH(int, bins);
    QFETCH(int, every);
    QCOMPARE(histogramLabelEvery(bins), every);
}

void TestChartHistogram::barSpans_data()
{
    QTest::addColumn<int>("u");
    QTest::addColumn<int>("v");
    QTest::addColumn<int>("series");
    QTest::addColumn<Ints>("lefts");
    QTest::addColumn<Ints>("widths");
    // A pixel is left free on either side, so 38 are shared by three bars. The cuts at 101,
    // 113.67, 126.33 and 139 round to 101, 114, 126 and 139, which gives widths of 13, 12 and 13
    // with no gap between the bars.
    QTest::newRow("three series in 40 px")
        << 100 << 140 << 3 << Ints { 101, 114, 126 } << Ints { 13, 12, 13 };
    QTest::newRow("one series") << 0 << 40 << 1 << Ints { 1 } << Ints { 38 };
    // Two pixels leave nothing after the margins. Bars may then overlap, but none may vanish, so
    // the width never falls below one.
    QTest::newRow("too narrow: one pixel each, overlapping")
        << 10 << 12 << 3 << Ints { 10, 10, 11 } << Ints { 1, 1, 1 };
    QTest::newRow("empty bin gets a pixel") << 10 << 10 << 1 << Ints { 10 } << Ints { 1 };
}

void TestChartHistogram::barSpans()
{
    QFETCH(int, u);
    QFETCH(int, v);
    QFETCH(int, series);
    QFETCH(Ints, lefts);
    QFETCH(Ints, widths);
    const std::vector<BarSpan> spans = histogramBarSpans(u, v, series);
    // Stops the test on a wrong number of bars before the loop uses the same index in all three
    // lists.
    QCOMPARE(spans.size(), lefts.size());
    for (size_t i = 0; i < spans.size(); ++i) {
        QCOMPARE(spans[i].left, lefts[i]);
        QCOMPARE(spans[i].width, widths[i]);
    }
}

void TestChartHistogram::cumulativeAddsUp()
{
    const Ints counts { 3, 0, 2 };
    // A cumulative value is the sum up to and including the bin: 3, then 3 + 0 = 3, then 3 + 0 + 2
    // = 5.
    QCOMPARE(histogramValue(counts, 0, true), 3);
    QCOMPARE(histogramValue(counts, 1, true), 3);
    QCOMPARE(histogramValue(counts, 2, true), 5);
    QCOMPARE(histogramValue(counts, 2, false), 2);

    // Drawn against a cumulative range [0, 5]: heights 60, 60 and the full 100.
    const PlotFrame f = histogramFrame(0, 3, 0, 5);
    QImage image = transparentImage(240, 150);
    {
        // The painter has to be finished before the pixels are read, which the end of this block
        // takes care of.
        QPainter painter(&image);
        drawHistogram(&painter, f, { 0, 1, 2 }, { counts }, { Qt::red }, {}, 1, true);
    }
    // Three bins share 200 pixels, so their middles lie about 33, 100 and 166 pixels from the left
    // edge of the plot. The height is 3 / 5 of 100 pixels.
    QCOMPARE(barHeight(image, f, 20 + 33), 60);
    QCOMPARE(barHeight(image, f, 20 + 100), 60);
    QCOMPARE(barHeight(image, f, 20 + 166), 97); // the full height, cut by the probe at the top
}

void TestChartHistogram::barHeightsFollowTheYRange()
{
    // Counts below the range draw nothing; above it the full height.
    const PlotFrame f = histogramFrame(0, 3, 10, 20);
    QImage image = transparentImage(240, 150);
    {
        QPainter painter(&image);
        drawHistogram(&painter, f, { 0, 1, 2 }, { { 5, 15, 50 } }, { Qt::red }, {}, 1, false);
    }
    QCOMPARE(barHeight(image, f, 20 + 33), 0);
    // A height is measured from the lower end of the range: (15 - 10) / (20 - 10) of 100 pixels is
    // 50.
    QCOMPARE(barHeight(image, f, 20 + 100), 50);
    QCOMPARE(barHeight(image, f, 20 + 166), 97);
}

void TestChartHistogram::hidingEverySeriesDrawsNoLabels()
{
    const PlotFrame f = histogramFrame(0, 3, 0, 10);
    QImage shown = transparentImage(240, 150);
    QImage hidden = transparentImage(240, 150);
    {
        QPainter a(&shown);
        // Hides the second of the two series here and both of them in the next call, so the images
        // differ only by whether a series is left to draw.
        drawHistogram(&a, f, { 0, 1, 2 }, { { 1, 2, 3 }, { 3, 2, 1 } }, { Qt::red, Qt::blue },
                      { 1 }, 1, false);
        QPainter b(&hidden);
        drawHistogram(&b, f, { 0, 1, 2 }, { { 1, 2, 3 }, { 3, 2, 1 } }, { Qt::red, Qt::blue },
                      { 0, 1 }, 1, false);
    }
    // Covers rows 110 to 149 over the full width, which is the area below the plot where the bin
    // labels go.
    const QRect labels(0, f.plotRect.bottom() + 1, 240, 149 - f.plotRect.bottom());
    QVERIFY(paintedPixels(shown, labels) > 0);
    QCOMPARE(paintedPixels(hidden, shown.rect()), 0);
}

void TestChartHistogram::zeroLengthRangeDrawsNothing()
{
    QImage image = transparentImage(240, 150);
    {
        QPainter painter(&image);
        // Both calls paint on the same image, the first with an X range of no length and the
        // second with such a Y range. Scaling by either would divide by zero, so neither may leave
        // a pixel, labels included.
        drawHistogram(&painter, histogramFrame(2, 2, 0, 10), { 0, 1, 2 }, { { 1, 2, 3 } },
                      { Qt::red }, {}, 1, false);
        drawHistogram(&painter, histogramFrame(0, 3, 5, 5), { 0, 1, 2 }, { { 1, 2, 3 } },
                      { Qt::red }, {}, 1, false);
    }
    QCOMPARE(paintedPixels(image, image.rect()), 0);
}

void TestChartHistogram::makeBins_data()
{
    QTest::addColumn<double>("start");
    QTest::addColumn<double>("end");
    QTest::addColumn<bool>("byCount");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("width");
    QTest::addColumn<bool>("made");
    QTest::addColumn<int>("binCount");
    QTest::addColumn<double>("binWidth");
    QTest::addColumn<bool>("capped");
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Only the setting chosen by byCount is used: four bins over 10 give a width of 2.5, and the
    // width of 1 is ignored.
    QTest::newRow("by count") << 0.0 << 10.0 << true << 4 << 1.0 << true << 4 << 2.5 << false;
    // 10 / 3 is 3.33, so a fourth bin is needed. It reaches from 9 to 12, past the end of the
    // range.
    QTest::newRow("by width rounds the count up")
        << 0.0 << 10.0 << false << 10 << 3.0 << true << 4 << 3.0 << false;
    QTest::newRow("empty range") << 5.0 << 5.0 << true << 10 << 1.0 << false << 0 << 0.0 << false;
    QTest::newRow("reversed range")
        << 5.0 << 1.0 << true << 10 << 1.0 << false << 0 << 0.0 << false;
    QTest::newRow("NaN end") << 0.0 << nan << true << 10 << 1.0 << false << 0 << 0.0 << false;
    QTest::newRow("infinite end") << 0.0 << inf << false << 10 << 1.0 << false << 0 << 0.0 << false;
    // Both ends are finite, but their distance of 2e308 overflows a double to infinity, so testing
    // the ends alone would not catch it.
    QTest::newRow("span past a double")
        << -1e308 << 1e308 << true << 10 << 1.0 << false << 0 << 0.0 << false;
    QTest::newRow("no bins") << 0.0 << 10.0 << true << 0 << 1.0 << false << 0 << 0.0 << false;
    QTest::newRow("zero width") << 0.0 << 10.0 << false << 10 << 0.0 << false << 0 << 0.0 << false;
    QTest::newRow("negative width")
        << 0.0 << 10.0 << false << 10 << -2.0 << false << 0 << 0.0 << false;
    // The width of 1e-301 is a valid double but becomes zero as a float, and bins of no width
    // cannot be used.
    QTest::newRow("span too small for a float width")
        << 0.0 << 1e-300 << true << 10 << 1.0 << false << 0 << 0.0 << false;
    // 1e6 / 0.01 would be 100 million bins. The number is held at 1000 and the width follows from
    // it: 1e6 / 1000 = 1000.
    QTest::newRow("a narrow width over a wide range is widened")
        << 0.0 << 1e6 << false << 10 << 0.01 << true << 1000 << 1000.0 << true;
    // 2e18 / 0.01 is 2e20 bins, far beyond an int, so the limit has to be applied before the
    // number is converted.
    QTest::newRow("a width past the int range is widened")
        << -1e18 << 1e18 << false << 10 << 0.01 << true << 1000 << 2e15 << true;
    QTest::newRow("a count past the field's largest is capped")
        << 0.0 << 1e4 << true << 50000 << 1.0 << true << 1000 << 10.0 << true;
}

void TestChartHistogram::makeBins()
{
    QFETCH(double, start);
    QFETCH(double, end);
    QFETCH(bool, byCount);
    QFETCH(int, count);
    QFETCH(double, width);
    QFETCH(bool, made);
    QFETCH(int, binCount);
    QFETCH(double, binWidth);
    QFETCH(bool, capped);
    ChartConfiguration settings;
    settings.binsByCount = byCount;
    settings.binCount = count;
    settings.binWidth = width;
    ChartHistogram::HistogramBins bins;
    QCOMPARE(ChartHistogram::makeHistogramBins(start, end, settings, bins), made);
    // Rows that must be refused end here; the zeros they carry in the remaining columns are not
    // compared.
    if (!made)
        return;
    QCOMPARE(bins.count, binCount);
    // Widths are kept at float precision, so the expected value takes the same rounding. For 2.5
    // this changes nothing, but it would for a width such as 0.1.
    QCOMPARE(bins.width, double(float(binWidth)));
    QCOMPARE(bins.capped, capped);
    QCOMPARE(bins.starts.size(), std::size_t(binCount));
    QCOMPARE(bins.starts.front(), float(start));
    // The last start is computed from the first in one step. With four bins of 2.5 from 0 it is 0
    // + 3 * 2.5 = 7.5.
    QCOMPARE(bins.starts.back(), float(start + (binCount - 1) * bins.width));
}

void TestChartHistogram::binsAndCounts_data()
{
    QTest::addColumn<Columns>("columns");
    QTest::addColumn<IntList>("hidden");
    QTest::addColumn<bool>("fit");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<bool>("byCount");
    QTest::addColumn<int>("count");
    QTest::addColumn<double>("width");
    QTest::addColumn<DoubleList>("starts");
    QTest::addColumn<IntLists>("frequencies");
    QTest::addColumn<int>("binCount");
    QTest::addColumn<double>("binWidth");

    QTest::newRow("no histogram columns: ten bins of ten")
        << Columns {} << IntList {} << true << 0.0 << 0.0 << true << 10 << 1.0
        << DoubleList { 0, 10, 20, 30, 40, 50, 60, 70, 80, 90 } << IntLists {} << 10 << 10.0;
    // The values 1 to 10 span 9, and a twentieth of that, 0.45, is added at both ends: 0.55 to
    // 10.45, or ten bins of 0.99. The starts repeat the rounding of width and sum to float,
    // because they are compared exactly.
    DoubleList tenths;
    for (int i = 0; i < 10; ++i)
        tenths.append(double(float(0.55 + i * double(float(0.99)))));
    QTest::newRow("values 1 to 10 in 10 bins")
        << Columns { numbers(1, 10) } << IntList {} << true << 0.0 << 0.0 << true << 10 << 1.0
        << tenths << IntLists { { 1, 1, 1, 1, 1, 1, 1, 1, 1, 1 } } << 10 << (10.45 - 0.55) / 10;
    // The last bin starts at 9 and would reach 12, but it counts only the 9: 10 is the end of the
    // range, which is left out, and 11 lies beyond it.
    QTest::newRow("fitting off: width 3 over 0..10")
        << Columns { numbers(0, 12) } << IntList {} << false << 0.0 << 10.0 << false << 10 << 3.0
        << DoubleList { 0, 3, 6, 9 } << IntLists { { 3, 3, 3, 1 } } << 4 << 3.0;
    // Of the eight texts 0, 1, 2.5 and 4.9 are counted. The start of the range belongs to it, its
    // end does not.
    QTest::newRow("fitting off: 0..5 leaves out 5 and what lies outside")
        << Columns { { "-1", "0", "1", "2.5", "4.9", "5", "7", "n/a" } } << IntList {} << false
        << 0.0 << 5.0 << true << 5 << 1.0 << DoubleList { 0, 1, 2, 3, 4 }
        << IntLists { { 1, 1, 1, 0, 1 } } << 5 << 1.0;
    // The visible series alone sets the range, -0.5 to 10.5. In the hidden one -100 lies outside,
    // and 5 falls exactly on the start of the second bin and is counted there.
    QTest::newRow("a hidden series is counted but spans nothing")
        << Columns { { "0", "10" }, { "-100", "5" } } << IntList { 1 } << true << 0.0 << 0.0 << true
        << 2 << 1.0 << DoubleList { -0.5, 5 } << IntLists { { 1, 1 }, { 0, 1 } } << 2 << 5.5;
    // 1 and 3 are the usable values. They span 2, so 0.1 is added at both ends, giving 0.9 to 3.1
    // and two bins of 1.1.
    QTest::newRow("non-numbers and infinities never count")
        << Columns { { "1", "x", "", "1e999", "3" } } << IntList {} << true << 0.0 << 0.0 << true
        << 2 << 1.0 << DoubleList { double(0.9f), double(float(0.9 + double(1.1f))) }
        << IntLists { { 1, 1 } } << 2 << 1.1;
    // Starts and frequencies are left empty because a thousand of them are too many to list; the
    // test then checks the total instead.
    QTest::newRow("width 0.01 over 0..1,000,000 is widened to 1,000 bins")
        << Columns { { "0", "999", "1000", "999999.5", "1000000" } } << IntList {} << false << 0.0
        << 1e6 << false << 10 << 0.01 << DoubleList {} << IntLists {} << 1000 << 1000.0;
}

void TestChartHistogram::binsAndCounts()
{
    QFETCH(Columns, columns);
    QFETCH(IntList, hidden);
    QFETCH(bool, fit);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(bool, byCount);
    QFETCH(int, count);
    QFETCH(double, width);
    QFETCH(DoubleList, starts);
    QFETCH(IntLists, frequencies);
    QFETCH(int, binCount);
    QFETCH(double, binWidth);
    HistogramDataComputationRequest r = histogramRequest(columns);
    ChartConfiguration &c = r.configuration;
    // The numbers are positions among the histogram's series, not names, and the same positions
    // are used in the frequencies.
    c.hiddenHistogramSeries.assign(hidden.begin(), hidden.end());
    c.fitRangesToData[HistogramChart] = fit;
    // These limits matter to the rows with fitting off; with fitting on they are replaced by
    // limits taken from the data.
    c.axisRanges[HistogramChart].min = xMin;
    c.axisRanges[HistogramChart].max = xMax;
    c.binsByCount = byCount;
    c.binCount = count;
    c.binWidth = width;
    const Outcome o = computeHistogram(r);
    QCOMPARE(o.signalCount, 1);
    QVERIFY(o.completed);
    QVERIFY(o.result.computed);
    QVERIFY(o.result.hasData);
    const ChartConfiguration &out = o.result.configuration;
    QCOMPARE(out.binCount, binCount);
    QCOMPARE(out.binWidth, binWidth);
    QCOMPARE(o.result.binStarts.size(), std::size_t(binCount));
    // There is a list of counts for each column, hidden ones included, so a series can be shown
    // again without counting anew.
    QCOMPARE(o.result.frequencies.size(), std::size_t(columns.size()));
    if (!starts.isEmpty())
        QCOMPARE(doubles(o.result.binStarts), starts);
    // The row without columns has no expected frequencies either. It goes to the other branch,
    // where the loop has nothing to run over and first() is not called on the empty list.
    if (!frequencies.isEmpty()) {
        QCOMPARE(intLists(o.result.frequencies), frequencies);
    } else {
        // The widened bins still count every value inside the range, the end left out.
        for (const std::vector<qint32> &counts : o.result.frequencies) {
            qint64 total = 0;
            for (const qint32 n : counts)
                total += n;
            // The last value of the column equals the end of the range and is left out: 4 of the 5
            // values are counted.
            QCOMPARE(total, qint64(columns.first().size() - 1));
        }
    }
}

void TestChartHistogram::fittedRanges_data()
{
    QTest::addColumn<Columns>("columns");
    QTest::addColumn<IntList>("hidden");
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("top");

    // With nothing to fit to, the ranges fall back to fixed ones, without the margin added to real
    // data.
    QTest::newRow("no series: 0..100 exactly, frequencies to 10")
        << Columns {} << IntList {} << false << 0.0 << 100.0 << 10.0;
    // The top is the largest count plus a twentieth of it, but at least one more, rounded up. Ten
    // bins with one value each give 1 + 1 = 2.
    QTest::newRow("values 1 to 10: top 1 + 1")
        << Columns { numbers(1, 10) } << IntList {} << false << 0.55 << 10.45 << 2.0;
    // A single value spans nothing, so a twentieth of the span would leave a range of no length.
    // One unit on either side is used instead: 3 to 5.
    QTest::newRow("one value: a unit either side")
        << Columns { { "4", "4", "4" } } << IntList {} << false << 3.0 << 5.0 << 4.0;
    QTest::newRow("only text: 0..100 exactly")
        << Columns { { "a", "b" } } << IntList {} << false << 0.0 << 100.0 << 10.0;
    // 21 in one bin: 21 + 1.05 rounds up to 23.
    QTest::newRow("largest bin past twenty takes a twentieth")
        << Columns { QStringList(21, QStringLiteral("2")) + QStringList { "3" } } << IntList {}
        << false << 1.95 << 3.05 << 23.0;
    // If the hidden series took part, its value of 500 would stretch the X range and its count of
    // 50 would push the top above 50.
    QTest::newRow("a hidden series neither spans nor tops")
        << Columns { { "0", "10" }, QStringList(50, QStringLiteral("500")) } << IntList { 1 }
        << false << -0.5 << 10.5 << 2.0;
    // The totals are 10 and 2. The larger one sets the top, 10 + 1 = 11, although no single bin
    // holds that many.
    QTest::newRow("cumulative tops at the largest total")
        << Columns { numbers(1, 10), { "1", "10" } } << IntList {} << true << 0.55 << 10.45 << 11.0;
    QTest::newRow("every series hidden: 0..100 exactly")
        << Columns { numbers(1, 10) } << IntList { 0 } << false << 0.0 << 100.0 << 10.0;
}

void TestChartHistogram::fittedRanges()
{
    QFETCH(Columns, columns);
    QFETCH(IntList, hidden);
    QFETCH(bool, cumulative);
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, top);
    HistogramDataComputationRequest r = histogramRequest(columns);
    r.configuration.hiddenHistogramSeries.assign(hidden.begin(), hidden.end());
    r.configuration.cumulative = cumulative;
    // Marks the X range as zoomed by the user, to show that fitting goes ahead all the same.
    r.configuration.axisRanges[HistogramChart].userSet = true;
    const Outcome o = computeHistogram(r);
    QVERIFY(o.result.hasData);
    const ChartConfiguration &c = o.result.configuration;
    // Fitting happens once: the result comes back with the flag cleared, so using it for the next
    // request does not fit again.
    QVERIFY(!c.fitRangesToData[HistogramChart]);
    const ChartAxisRange &x = c.axisRanges[HistogramChart];
    QCOMPARE(x.min, xMin);
    QCOMPARE(x.max, xMax);
    QCOMPARE(x.defaultMin, xMin);
    QCOMPARE(x.defaultMax, xMax);
    // Fitting sets the ranges whatever the zoom left, and leaves the flag itself alone.
    QVERIFY(x.userSet);
    // Plain and cumulative frequencies have separate ranges, at 7 and 8. Only the one in use is
    // fitted; the other must still have its maximum of 100.
    const ChartAxisRange &y = c.axisRanges[cumulative ? 8 : 7];
    QCOMPARE(y.min, 0.0);
    QCOMPARE(y.max, top);
    QCOMPARE(y.defaultMax, top);
    const ChartAxisRange &other = c.axisRanges[cumulative ? 7 : 8];
    QCOMPARE(other.max, 100.0);
}

void TestChartHistogram::refitFrequencyRange_data()
{
    QTest::addColumn<bool>("refit");
    QTest::addColumn<bool>("userSet");
    QTest::addColumn<double>("max");
    QTest::addColumn<double>("defaultMax");
    // No bin holds more than one of the ten values here, so the new top is 1 + 1 = 2.
    QTest::newRow("refit of a fitted range") << true << false << 2.0 << 2.0;
    // A refit always renews the default range, the one to return to, but leaves the visible range
    // alone when the user has set it.
    QTest::newRow("refit keeps a zoomed range") << true << true << 40.0 << 2.0;
    QTest::newRow("no refit") << false << false << 40.0 << 50.0;
}

void TestChartHistogram::refitFrequencyRange()
{
    QFETCH(bool, refit);
    QFETCH(bool, userSet);
    QFETCH(double, max);
    QFETCH(double, defaultMax);
    HistogramDataComputationRequest r = histogramRequest({ numbers(1, 10) });
    ChartConfiguration &c = r.configuration;
    c.fitRangesToData[HistogramChart] = false;
    c.axisRanges[HistogramChart].min = 0;
    c.axisRanges[HistogramChart].max = 20;
    ChartAxisRange &y = c.axisRanges[7];
    // The starting numbers are all unlike the fitted 0 to 2, and the visible top of 40 differs
    // from the default of 50, so it shows which of them were replaced.
    y.min = 5;
    y.max = 40;
    y.defaultMin = 5;
    y.defaultMax = 50;
    y.userSet = userSet;
    r.refitFrequencyRange = refit;
    const Outcome o = computeHistogram(r);
    QVERIFY(o.result.hasData);
    const ChartAxisRange &out = o.result.configuration.axisRanges[7];
    QCOMPARE(out.max, max);
    // The two ends move together: if the maximum is still 40, the minimum must still be 5,
    // otherwise both come from the refit.
    QCOMPARE(out.min, max == 40.0 ? 5.0 : 0.0);
    QCOMPARE(out.defaultMax, defaultMax);
    QCOMPARE(out.defaultMin, refit ? 0.0 : 5.0);
    QCOMPARE(out.userSet, userSet);
    // The X range the user sees stays as it was.
    QCOMPARE(o.result.configuration.axisRanges[HistogramChart].max, 20.0);
}

void TestChartHistogram::titlesName()
{
    HistogramDataComputationRequest r = histogramRequest({ { "1" }, { "2" }, { "3" } });
    // histogramRequest names its columns by letters, so the source is replaced by one whose names
    // have spaces around them or are empty.
    r.source = MemoryChartSource::fromColumns({ " Height ", "", "Weight" },
                                              { { "1" }, { "2" }, { "3" } });
    r.resetAxisTitles = true;
    r.configuration.axisRanges[7].title = QStringLiteral("old");
    const Outcome o = computeHistogram(r);
    // Series titles keep the names untouched, the empty one too. The axis title is made from the
    // same names, but trimmed and without the empty one.
    QCOMPARE(o.result.seriesTitles, (QStringList { " Height ", "", "Weight" }));
    QCOMPARE(o.result.configuration.axisRanges[HistogramChart].title,
             QStringLiteral("Height, Weight"));
    QCOMPARE(o.result.configuration.axisRanges[7].title, QStringLiteral("Count"));
    // The request to reset titles is used up by the run, so a title the user types later is not
    // overwritten by the returned settings.
    QVERIFY(!o.result.resetAxisTitles);
    // One value in each of three columns; the total runs over all series.
    QCOMPARE(o.result.totalDataPoints, quint64(3));
}

void TestChartHistogram::unusableBinRangeGivesNoData_data()
{
    QTest::addColumn<double>("xMin");
    QTest::addColumn<double>("xMax");
    QTest::addColumn<double>("width");
    QTest::newRow("empty X range") << 3.0 << 3.0 << 1.0;
    QTest::newRow("reversed X range") << 5.0 << 1.0 << 1.0;
    QTest::newRow("NaN X range") << std::numeric_limits<double>::quiet_NaN() << 1.0 << 1.0;
    QTest::newRow("zero width") << 0.0 << 10.0 << 0.0;
}

void TestChartHistogram::unusableBinRangeGivesNoData()
{
    QFETCH(double, xMin);
    QFETCH(double, xMax);
    QFETCH(double, width);
    HistogramDataComputationRequest r = histogramRequest({ numbers(1, 10) });
    r.configuration.fitRangesToData[HistogramChart] = false;
    r.configuration.axisRanges[HistogramChart].min = xMin;
    r.configuration.axisRanges[HistogramChart].max = xMax;
    // Bins are made by width here, which is what lets the last row fail on a width of zero over a
    // range that is fine.
    r.configuration.binsByCount = false;
    r.configuration.binWidth = width;
    r.configuration.title = QStringLiteral("kept");
    const Outcome o = computeHistogram(r);
    QCOMPARE(o.signalCount, 1);
    // A range that cannot be used is not a cancelled run: the signal still says completed, and it
    // is the result that reports having no data.
    QVERIFY(o.completed);
    QVERIFY(!o.result.hasData);
    QVERIFY(!o.result.computed);
    QVERIFY(o.result.binStarts.empty());
    QVERIFY(o.result.frequencies.empty());
    // The settings come back with the result even without data, whereas a cancelled run returns
    // them blank.
    QCOMPARE(o.result.configuration.title, QStringLiteral("kept"));
}

namespace {

// Sets the shared cancel flag while the worker fetches a column, as a press of Cancel would.
class CancellingSource : public MemoryChartSource
{
public:
    // Inside the initializer list the name means the parameter, not the member it hides, so the
    // caller's pointer is what gets moved in.
    CancellingSource(std::vector<QStringList> rows, std::shared_ptr<bool> flag)
        : MemoryChartSource(std::move(rows), 1)
        , flag(std::move(flag))
    { }
    // Sets the flag before handing over the texts, so the worker receives a full column and has to
    // notice the cancel by itself afterwards. The method can be const because the pointer stays
    // the same and just the bool behind it changes.
    std::vector<QString> columnTexts(int column) const override
    {
        *flag = true;
        return MemoryChartSource::columnTexts(column);
    }

private:
    std::shared_ptr<bool> flag;
};

} // namespace

void TestChartHistogram::cancelled_data()
{
    QTest::addColumn<bool>("before");
    QTest::newRow("flag set before the request") << true;
    QTest::newRow("flag set during the column fetch") << false;
}

void TestChartHistogram::cancelled()
{
    QFETCH(bool, before);
    // The same flag goes to the source and to the worker; with two separate ones the source's
    // cancel would never be seen.
    auto flag = std::make_shared<bool>(before);
    HistogramDataComputationRequest r = histogramRequest({ numbers(1, 10) });
    r.source = std::make_shared<CancellingSource>(
        std::vector<QStringList> { { "A" }, { "1" }, { "2" } }, flag);
    r.configuration.title = QStringLiteral("dropped");
    const Outcome o = computeHistogram(r, flag);
    // A cancelled run still sends its signal once, so whoever waits for it is not left waiting,
    // but the result is empty down to the title of the settings.
    QCOMPARE(o.signalCount, 1);
    QVERIFY(!o.completed);
    QVERIFY(!o.result.computed);
    QVERIFY(!o.result.hasData);
    QVERIFY(o.result.configuration.title.isEmpty());
    QVERIFY(o.result.seriesTitles.isEmpty());
}

void TestChartHistogram::progressFollowsItsPlan()
{
    QStringList values;
    // The values run through 0 to 100 again and again, so there are many rows to read and count
    // but a small, known range.
    for (int row = 0; row < 40000; ++row)
        values.append(QString::number(row % 101));
    // Every look at the clock finds a report due.
    auto ticks = std::make_shared<std::atomic<qint64>>(0);
    // Each call moves the time on by 200 million nanoseconds, 0.2 seconds, so the reports do not
    // depend on the speed of the machine. The counter is atomic in case several threads ask for
    // the time.
    const Worker::ProgressClock clock
        = [ticks] { return std::chrono::nanoseconds(ticks->fetch_add(200'000'000)); };
    // On one thread every block runs where the reports are made, so each step reports.
    struct OneThread
    {
        // The destructor sets the limit back to 0 even when a failed check leaves the test early;
        // otherwise the tests after this one would go on with a single thread.
        OneThread() { ThreadPool::setThreadLimit(1); }
        ~OneThread() { ThreadPool::setThreadLimit(0); }
    } oneThread;
    ChartWidgetWorker worker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    // The clock has to be in place before the request starts, which is why this test does not use
    // computeHistogram.
    worker.setProgressClock(clock);
    QSignalSpy reports(&worker, &Worker::updateProgressSignal);
    QSignalSpy finished(&worker, &ChartWidgetWorker::histogramDataComputationFinishedSignal);
    worker.computeHistogramData(histogramRequest({ values }));
    QCOMPARE(finished.count(), 1);
    QList<float> progress;
    for (const QList<QVariant> &report : std::as_const(reports))
        progress.append(report.at(0).toFloat());
    QVERIFY(!progress.isEmpty());
    // These record whether a report was seen from the reading, from the first count and from the
    // final count. A stage that reported nothing would leave its flag false.
    bool reading = false;
    bool firstCount = false;
    bool finalCount = false;
    for (qsizetype i = 0; i < progress.size(); ++i) {
        const float p = progress[i];
        // Progress must stay between 0 and 1 and, by the next check, never step back.
        QVERIFY2(p >= 0 && p <= 1, qPrintable(QString::number(p)));
        if (i > 0)
            QVERIFY(p >= progress[i - 1]);
        // The stages have their own stretches: reading up to 0.35, the first count from 0.5 to
        // 0.75, the final count above that. The last one excludes 1, since the closing report
        // would otherwise satisfy it.
        reading = reading || p <= 0.35f;
        firstCount = firstCount || (p >= 0.5f && p <= 0.75f);
        finalCount = finalCount || (p > 0.75f && p < 1);
    }
    QVERIFY(reading);
    QVERIFY(firstCount);
    QVERIFY(finalCount);
    QCOMPARE(progress.last(), 1.0f);
}

void TestChartHistogram::oneAndSeveralThreadsAgree()
{
    // A fixed seed gives the same rows on every run, so a failure can be repeated.
    const quint32 seed = 141;
    QRandomGenerator random(seed);
    QStringList one, two;
    for (int row = 0; row < 6000; ++row) {
        // About one row in 25 puts a text into the first column and another one in 25 leaves the
        // second column blank, so unusable values are spread over the whole input.
        const int pick = int(random.bounded(25));
        one.append(pick == 0 ? QStringLiteral("x")
                             : QString::number(random.bounded(-500, 500) / 7.0));
        two.append(pick == 1 ? QString() : QString::number(random.bounded(1000)));
    }
    const auto run = [&](bool cumulative, bool fit, bool byCount) {
        HistogramDataComputationRequest r = histogramRequest({ one, two });
        r.configuration.cumulative = cumulative;
        r.configuration.fitRangesToData[HistogramChart] = fit;
        // Used when fitting is off. The first column reaches down to about -71 and the second up
        // to 999, so this range cuts off values at both ends.
        r.configuration.axisRanges[HistogramChart].min = -50;
        r.configuration.axisRanges[HistogramChart].max = 600;
        r.configuration.binsByCount = byCount;
        r.configuration.binCount = 37;
        r.configuration.binWidth = 3.3;
        return describeHistogram(computeHistogram(r));
    };
    qDebug("seed %u", seed);
    compareOneAndSeveralThreads([&] {
        // Four runs instead of eight: for any two of the three switches, all four combinations of
        // on and off occur. Their descriptions are joined, so a difference in any run changes the
        // whole.
        return run(false, true, true) + run(true, true, false) + run(false, false, false)
            + run(true, false, true);
    });
}

QTEST_MAIN(TestChartHistogram)
#include "tst_charts_histogram.moc"
