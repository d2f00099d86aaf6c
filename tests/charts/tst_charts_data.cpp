/*
 * Checks the data side of the Chart widget with Qt Test: how it takes or rejects series, merges
 * labels, stores its configuration and decides when to redraw. A slot ending in _data fills a
 * table, and its partner without that ending runs once per row, fetching columns by name. The
 * tests build their own Chart, so no chart state passes between them. Several save
 * currentDataVersion(), make a call and compare: a rise means the chart has something new to draw,
 * an equal value means the call changed nothing. Types 0 to 4 in the tables are scatter, line,
 * histogram, bar and pie.
 */
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "support/widgetimage.h"

#include <QSignalSpy>
#include <QTest>

#include <cmath>
#include <limits>

using Series = std::vector<std::vector<float>>;
using Floats = std::vector<float>;
using Ints = std::vector<int>;

namespace {

// The cast does no range check, so a table can pass a number such as 17 to reach the fallback for
// unknown types.
ChartConfiguration configOfType(int type)
{
    ChartConfiguration c;
    c.chartType = ChartType(type);
    return c;
}

} // namespace

// Qt Test finds the private slots through the meta-object and runs them in the order declared
// here. A _data slot is matched to its test by name alone, so the two must be renamed together.
class TestChartData : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void neighbouringEqualLabelsMerge_data();
    void neighbouringEqualLabelsMerge();
    void outerSizeMismatchKeepsThePreviousData();
    void innerSizeMismatchDropsOnlyThatSeries();
    void histogramMismatchNamesTheCounts();
    void clearDataEmptiesEverything();
    void axisRecordsFollowTheType_data();
    void axisRecordsFollowTheType();
    void configurationArrivesNormalised_data();
    void configurationArrivesNormalised();
    void canvasNeverChangesItsOwnConfiguration();
    void configurationChangesRedrawOnlyWhenTheyMatter_data();
    void configurationChangesRedrawOnlyWhenTheyMatter();
    void numberFormatRendersOnceForTheSameFormat();
    void plotColorModeTextsAreNormalised_data();
    void plotColorModeTextsAreNormalised();
    void plotColorsCoverEverySeries();
    void dataPointCountIsNeverNegative();
    void pixelToData_data();
    void pixelToData();
    void zeroTests_data();
    void zeroTests();
};

void TestChartData::neighbouringEqualLabelsMerge_data()
{
    // The names and types here must match the QFETCH lines of the test exactly, or the fetch fails
    // at run time.
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<Series>("values");
    QTest::addColumn<QStringList>("categories");
    QTest::addColumn<Series>("sums");

    // Only neighbours merge: the first two A values give 1 + 2 = 3, while the last A stands behind
    // B and stays a category of its own with 4.
    QTest::newRow("A A B A") << QStringList { "A", "A", "B", "A" } << Series { { 1, 2, 3, 4 } }
                             << QStringList { "A", "B", "A" } << Series { { 3, 3, 4 } };
    // The labels group both series alike, so the second one sums to 10 + 20 = 30 beside an
    // untouched 30.
    QTest::newRow("two series") << QStringList { "x", "x", "y" }
                                << Series { { 1, 2, 3 }, { 10, 20, 30 } }
                                << QStringList { "x", "y" } << Series { { 3, 3 }, { 30, 30 } };
    QTest::newRow("case matters") << QStringList { "a", "A", "A" } << Series { { 1, 1, 1 } }
                                  << QStringList { "a", "A" } << Series { { 1, 2 } };
    QTest::newRow("all one label") << QStringList { "k", "k", "k" } << Series { { 1, 2, 3 } }
                                   << QStringList { "k" } << Series { { 6 } };
    // One series without values still yields one empty sum list, not an empty outer list.
    QTest::newRow("no labels") << QStringList {} << Series { {} } << QStringList {}
                               << Series { {} };
}

void TestChartData::neighbouringEqualLabelsMerge()
{
    QFETCH(QStringList, labels);
    QFETCH(Series, values);
    QFETCH(QStringList, categories);
    QFETCH(Series, sums);

    Chart chart;
    QStringList titles;
    // Makes one title per value list, because setData() rejects the whole call when the two counts
    // differ.
    for (size_t i = 0; i < values.size(); ++i)
        titles.append(QStringLiteral("S%1").arg(i));
    chart.setData(titles, labels, values);
    QCOMPARE(chart.categoryList(), categories);
    QCOMPARE(chart.categorySums(), sums);
    QCOMPARE(chart.seriesTitleList(), titles);
}

void TestChartData::outerSizeMismatchKeepsThePreviousData()
{
    Chart chart;
    chart.setConfiguration(configOfType(ChartAxes::Scatter));
    chart.setData({ "a" }, Floats { 1, 2 }, Series { { 3, 4 } });
    // Taken after the valid call, so a later difference could come only from the calls that should
    // be rejected.
    const quint64 version = chart.currentDataVersion();

    // The expected warning has to be registered before the call that prints it. Qt Test also fails
    // the test if the message never arrives, so these lines check the wording too.
    QTest::ignoreMessage(QtWarningMsg, "Y title and data list size mismatch");
    // Two titles meet three value lists. No single series can be blamed for that, so the whole
    // call is refused, unlike a wrong length inside one series.
    chart.setData({ "p", "q" }, Floats { 1, 2, 3 },
                  Series { { 1, 1, 1 }, { 2, 2, 2 }, { 3, 3, 3 } });
    QTest::ignoreMessage(QtWarningMsg, "Y title and data list size mismatch");
    chart.setData({ "p", "q" }, QStringList { "A" }, Series { { 1 } });
    QTest::ignoreMessage(QtWarningMsg, "Y title and frequencies list size mismatch");
    // One title with no frequency lists at all is a mismatch as well, and it has its own warning
    // text.
    chart.setHistogramData({ "p" }, Floats { 0, 1 }, {});

    QCOMPARE(chart.seriesTitleList(), QStringList { "a" });
    QCOMPARE(chart.seriesValueLists(), (Series { { 3, 4 } }));
    // An equal version shows that the rejected calls did not even count as a change of data.
    QCOMPARE(chart.currentDataVersion(), version);
}

void TestChartData::innerSizeMismatchDropsOnlyThatSeries()
{
    Chart chart;
    // The series "short" has two values for three X values. It is dropped along with its title, so
    // titles and value lists stay aligned by index.
    QTest::ignoreMessage(QtWarningMsg, "X and Y data size mismatch for short");
    chart.setData({ "first", "short", "last" }, Floats { 1, 2, 3 },
                  Series { { 1, 2, 3 }, { 1, 2 }, { 7, 8, 9 } });
    QCOMPARE(chart.seriesTitleList(), (QStringList { "first", "last" }));
    QCOMPARE(chart.seriesValueLists(), (Series { { 1, 2, 3 }, { 7, 8, 9 } }));

    QTest::ignoreMessage(QtWarningMsg, "X and Y data size mismatch for long");
    // Lengths are checked against the labels before merging: "fits" has two values for two labels
    // and is kept, although both labels then become one category holding 4 + 5 = 9.
    chart.setData({ "long", "fits" }, QStringList { "A", "A" }, Series { { 1, 2, 3 }, { 4, 5 } });
    QCOMPARE(chart.seriesTitleList(), QStringList { "fits" });
    QCOMPARE(chart.categoryList(), QStringList { "A" });
    QCOMPARE(chart.categorySums(), (Series { { 9 } }));
}

void TestChartData::histogramMismatchNamesTheCounts()
{
    Chart chart;
    QTest::ignoreMessage(QtWarningMsg,
                         "Bins and frequencies size mismatch for nine: expected 10 "
                         "frequencies to match 10 bins, got 9");
    // The round brackets matter: Ints(10, 1) is ten ones, whereas Ints { 10, 1 } would be the two
    // values 10 and 1. The nine frequencies of the second series miss the ten bins by one.
    chart.setHistogramData({ "ten", "nine" }, Floats(10, 0.f), { Ints(10, 1), Ints(9, 1) });
    QCOMPARE(chart.seriesTitleList(), QStringList { "ten" });
    QCOMPARE(chart.frequencyLists(), std::vector<Ints> { Ints(10, 1) });
}

void TestChartData::clearDataEmptiesEverything()
{
    Chart chart;
    // The count, the category data and the histogram data are all filled first, so that every
    // check below has something to lose.
    chart.setDataPointCount(12);
    chart.setData({ "a" }, QStringList { "x" }, Series { { 1 } });
    chart.setHistogramData({ "h" }, Floats { 0 }, { Ints { 3 } });
    chart.clearData();
    QVERIFY(chart.seriesTitleList().isEmpty());
    QVERIFY(chart.categoryList().isEmpty());
    QVERIFY(chart.categorySums().empty());
    QVERIFY(chart.frequencyLists().empty());
    QCOMPARE(chart.reportedDataPointCount(), 0);
    // Asks hasData() under all five types, so that data left over for one type cannot go unnoticed
    // because another type is set.
    for (int type = 0; type < 5; ++type) {
        chart.setConfiguration(configOfType(type));
        QVERIFY(!chart.hasData());
    }
}

// X records sit at the index of their type, 0 to 4, and Y records follow from 5. The histogram
// owns two Y records, 7 for plain and 8 for cumulative counts, which moves bar to 9 and pie to 10.
void TestChartData::axisRecordsFollowTheType_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("cumulative");
    QTest::addColumn<int>("xIndex");
    QTest::addColumn<int>("yIndex");
    QTest::newRow("scatter") << 0 << false << 0 << 5;
    QTest::newRow("line") << 1 << false << 1 << 6;
    QTest::newRow("histogram") << 2 << false << 2 << 7;
    QTest::newRow("cumulative histogram") << 2 << true << 2 << 8;
    QTest::newRow("bar") << 3 << false << 3 << 9;
    QTest::newRow("pie") << 4 << false << 4 << 10;
    // An unknown type falls back to the scatter records, and the cumulative flag has no effect on
    // it.
    QTest::newRow("unknown type") << 17 << true << 0 << 5;
}

void TestChartData::axisRecordsFollowTheType()
{
    QFETCH(int, type);
    QFETCH(bool, cumulative);
    QFETCH(int, xIndex);
    QFETCH(int, yIndex);
    ChartConfiguration c = configOfType(type);
    c.cumulative = cumulative;
    // Addresses are compared, not contents: the accessor must return a reference into this
    // configuration, since a copy with equal values would lose whatever a caller writes to it.
    QCOMPARE(&ChartAxes::xAxis(c), &c.axisRanges[size_t(xIndex)]);
    QCOMPARE(&ChartAxes::yAxis(c), &c.axisRanges[size_t(yIndex)]);
    ChartAxes::yAxis(c).title = QStringLiteral("written in place");
    QCOMPARE(c.axisRanges[size_t(yIndex)].title, QStringLiteral("written in place"));
}

void TestChartData::configurationArrivesNormalised_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("xTicks");
    QTest::addColumn<bool>("xGrid");
    QTest::addColumn<bool>("yTicks");
    QTest::addColumn<bool>("yGrid");
    QTest::newRow("scatter keeps all") << 0 << true << true << true << true;
    QTest::newRow("histogram has no X ticks or grid") << 2 << false << false << true << true;
    QTest::newRow("bar has no X ticks or grid") << 3 << false << false << true << true;
    // The pie's X grid flag survives although its X ticks are cleared, so the two flags are not
    // handled as a pair.
    QTest::newRow("pie has no X ticks and no Y ticks or grid")
        << 4 << false << true << false << false;
}

void TestChartData::configurationArrivesNormalised()
{
    QFETCH(int, type);
    QFETCH(bool, xTicks);
    QFETCH(bool, xGrid);
    QFETCH(bool, yTicks);
    QFETCH(bool, yGrid);
    Chart chart;
    ChartConfiguration c = configOfType(type);
    // Turns both flags on in every record, not just in the two in use, so that a false read back
    // can only come from setConfiguration().
    for (ChartAxisRange &r : c.axisRanges)
        r.showTicks = r.showGrid = true;
    chart.setConfiguration(c);
    QCOMPARE(ChartAxes::xAxis(chart.configuration()).showTicks, xTicks);
    QCOMPARE(ChartAxes::xAxis(chart.configuration()).showGrid, xGrid);
    QCOMPARE(ChartAxes::yAxis(chart.configuration()).showTicks, yTicks);
    QCOMPARE(ChartAxes::yAxis(chart.configuration()).showGrid, yGrid);
}

void TestChartData::canvasNeverChangesItsOwnConfiguration()
{
    Chart chart;
    chart.resize(400, 300);
    // The spy is connected before the first setter call, so it would also catch a signal sent
    // while the configuration is being applied.
    QSignalSpy changed(&chart, &Chart::configurationChangedSignal);
    // Scatter keeps its tick and grid flags when normalised, which lets the whole configuration be
    // compared at the end.
    ChartConfiguration c = configOfType(ChartAxes::Scatter);
    c.title = QStringLiteral("Sales");
    c.showLegend = true;
    ChartAxes::xAxis(c).min = -5;
    ChartAxes::xAxis(c).max = 5;
    // With NaN as the lower end, the test can tell whether layout or painting writes a computed
    // limit back into the stored configuration.
    ChartAxes::yAxis(c).min = std::numeric_limits<double>::quiet_NaN();
    c.yColumns = { 1, 2 };
    chart.setConfiguration(c);
    chart.setData({ "a", "b" }, Floats { -4, 0, 4 }, Series { { 1, 2, 3 }, { 3, 2, 1 } });
    chart.resize(500, 350);
    const QImage image = paintAlone(&chart);
    chart.setNumberFormat(COMMA_DECIMAL);
    chart.setDataPointCount(3);

    QCOMPARE(changed.count(), 0);
    ChartConfiguration shown = chart.configuration();
    // NaN compares unequal to itself, so the one NaN field is compared on its own.
    QVERIFY(std::isnan(ChartAxes::yAxis(shown).min));
    // Both copies get the same number in this field, so operator== can then judge all the others.
    ChartAxes::yAxis(shown).min = 0;
    ChartAxes::yAxis(c).min = 0;
    QVERIFY(shown == c);
}

void TestChartData::configurationChangesRedrawOnlyWhenTheyMatter_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("redraws");
    QTest::newRow("nothing") << "nothing" << false;
    QTest::newRow("X range") << "xrange" << true;
    QTest::newRow("Y title") << "ytitle" << true;
    QTest::newRow("chart title") << "title" << true;
    QTest::newRow("type") << "type" << true;
    QTest::newRow("legend") << "legend" << true;
    QTest::newRow("scatter equation") << "equation" << true;
    // Equation flags exist per type. The line flag is stored on a scatter chart but does not touch
    // what it draws.
    QTest::newRow("line equation on a scatter chart") << "lineEquation" << false;
    QTest::newRow("regression line") << "regression" << true;
    QTest::newRow("date settings") << "dates" << true;
    QTest::newRow("bin width, read by no scatter") << "binWidth" << false;
    // This row changes record 9, the bar chart's Y axis, which a scatter chart does not read.
    QTest::newRow("range of another type") << "otherRange" << false;
}

void TestChartData::configurationChangesRedrawOnlyWhenTheyMatter()
{
    QFETCH(QString, change);
    QFETCH(bool, redraws);
    Chart chart;
    ChartConfiguration c = configOfType(ChartAxes::Scatter);
    // Applied once before the version is read, so the step from the default configuration to this
    // one is not counted.
    chart.setConfiguration(c);
    const quint64 version = chart.currentDataVersion();
    // The word "nothing" matches no branch and leaves the configuration as it was. A misspelt word
    // would do the same, so a new row needs a branch of its own.
    if (change == QLatin1String("xrange"))
        ChartAxes::xAxis(c).max = 50;
    else if (change == QLatin1String("ytitle"))
        ChartAxes::yAxis(c).title = QStringLiteral("Y");
    else if (change == QLatin1String("title"))
        c.title = QStringLiteral("T");
    else if (change == QLatin1String("type"))
        c.chartType = ChartAxes::Line;
    else if (change == QLatin1String("legend"))
        c.showLegend = true;
    else if (change == QLatin1String("equation"))
        c.scatterShowEquation = true;
    else if (change == QLatin1String("lineEquation"))
        c.lineShowEquation = true;
    else if (change == QLatin1String("regression"))
        c.scatterShowLine = true;
    else if (change == QLatin1String("dates"))
        c.xDateTimeUnit = 1.0;
    else if (change == QLatin1String("binWidth"))
        c.binWidth = 5;
    else if (change == QLatin1String("otherRange"))
        c.axisRanges[9].max = 7;
    chart.setConfiguration(c);
    QCOMPARE(chart.currentDataVersion() != version, redraws);
    // The new configuration must be stored even when no redraw follows, otherwise a later read
    // would return old values.
    QVERIFY(chart.configuration() == c);
}

void TestChartData::numberFormatRendersOnceForTheSameFormat()
{
    Chart chart;
    QCOMPARE(chart.decimalCharacter(), QLatin1Char('.'));
    const quint64 version = chart.currentDataVersion();
    chart.setNumberFormat(COMMA_DECIMAL);
    chart.setNumberFormat(COMMA_DECIMAL);
    // Two calls with the same format raise the version by one. Going back to the dot format raises
    // it once more, hence version + 2 below.
    QCOMPARE(chart.currentDataVersion(), version + 1);
    QCOMPARE(chart.decimalCharacter(), QLatin1Char(','));
    QCOMPARE(chart.groupCharacter(), QLatin1Char('.'));
    chart.setNumberFormat(DOT_DECIMAL);
    QCOMPARE(chart.currentDataVersion(), version + 2);
    QCOMPARE(chart.groupCharacter(), QLatin1Char(','));
}

void TestChartData::plotColorModeTextsAreNormalised_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("signals");
    QTest::newRow("gradient is range") << "gradient"
                                       << "range" << 1;
    // Quotes and letter case are ignored, and the accepted word is stored under another name.
    QTest::newRow("quoted monochrome") << "\"Monochrome\""
                                       << "lightness" << 1;
    // An unknown word ends as "default". A new chart already holds that, so no signal is sent.
    QTest::newRow("unknown word") << "sparkly"
                                  << "default" << 0;
    QTest::newRow("the stored default") << "default"
                                        << "default" << 0;
}

void TestChartData::plotColorModeTextsAreNormalised()
{
    QFETCH(QString, text);
    QFETCH(QString, stored);
    QFETCH(int, signals);
    Chart chart;
    QSignalSpy spy(&chart, &Chart::plotColorModeChangedSignal);
    chart.setPlotColorMode(text);
    QCOMPARE(chart.plotColorMode(), stored);
    // Reads the value through the meta-object as well, which checks the declared property and not
    // just the C++ getter.
    QCOMPARE(chart.property("plotColorMode").toString(), stored);
    QCOMPARE(spy.count(), signals);
    // The stored word again changes nothing.
    chart.setPlotColorMode(stored);
    QCOMPARE(spy.count(), signals);
}

void TestChartData::plotColorsCoverEverySeries()
{
    Chart chart;
    QSignalSpy initialSpy(&chart, &Chart::initialPlotColorChangedSignal);
    ChartConfiguration c;
    c.yColumns = { 4, 5, 6 };
    // Three Y columns are configured and no data is set, yet three colours must be ready.
    chart.setConfiguration(c);
    // The configured columns count before their data arrives.
    QCOMPARE(chart.plotColorList().size(), size_t(3));
    QCOMPARE(chart.plotColorList().front(), QColor(Qt::blue));

    chart.setInitialPlotColor(QColor(Qt::red));
    QCOMPARE(initialSpy.count(), 1);
    QCOMPARE(chart.plotColorList().front(), QColor(Qt::red));
    // Setting the same colour again must stay silent, so the count remains 1.
    chart.setInitialPlotColor(QColor(Qt::red));
    QCOMPARE(initialSpy.count(), 1);

    // Four series now exceed the three configured columns, and the list grows to four so that the
    // last one has a colour too.
    chart.setData({ "a", "b", "c", "d" }, QStringList { "x" },
                  Series { { 1 }, { 2 }, { 3 }, { 4 } });
    QCOMPARE(chart.plotColorList().size(), size_t(4));

    QSignalSpy textSpy(&chart, &Chart::textColorChangedSignal);
    // setProperty() with an undeclared name would just create a dynamic property, so the getters
    // are read afterwards to prove that the real ones changed.
    chart.setProperty("textColor", QColor(1, 2, 3));
    chart.setProperty("gridColor", QColor(4, 5, 6));
    QCOMPARE(textSpy.count(), 1);
    QCOMPARE(chart.textColor(), QColor(1, 2, 3));
    QCOMPARE(chart.gridColor(), QColor(4, 5, 6));
}

void TestChartData::dataPointCountIsNeverNegative()
{
    Chart chart;
    chart.setDataPointCount(-5);
    QCOMPARE(chart.reportedDataPointCount(), 0);
    // Read after the negative count was clamped to 0, so only the step to 1000 is measured.
    // Repeating 1000 adds nothing.
    const quint64 version = chart.currentDataVersion();
    chart.setDataPointCount(1000);
    chart.setDataPointCount(1000);
    QCOMPARE(chart.reportedDataPointCount(), 1000);
    QCOMPARE(chart.currentDataVersion(), version + 1);
}

void TestChartData::pixelToData_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QPoint>("pixel");
    QTest::addColumn<QPointF>("expected");
    // 600 x 300: the plot area is (60, 20) to (579, 259), 520 x 240.
    QTest::newRow("left bottom") << QSize(600, 300) << QPoint(60, 259) << QPointF(0, 0);
    // Across, (320 - 60) / 520 is one half. Upwards, (259 - 139) / 240 is also one half, as pixel
    // rows grow downwards. On the default axes that gives 50 and 50.
    QTest::newRow("middle") << QSize(600, 300) << QPoint(320, 139) << QPointF(50, 50);
    // The margins take 60 pixels on the left and 20 on the right, so a width of 70 leaves no plot.
    // The result must be (0, 0) and not a division by zero.
    QTest::newRow("zero-width plot") << QSize(70, 300) << QPoint(65, 100) << QPointF(0, 0);
}

void TestChartData::pixelToData()
{
    QFETCH(QSize, size);
    QFETCH(QPoint, pixel);
    QFETCH(QPointF, expected);
    Chart chart;
    chart.resize(size);
    // A widget that is not shown gets no resize event yet, so the layout is computed by hand
    // before pixels are converted.
    chart.updatePlotLayout();
    QCOMPARE(chart.pixelToData(pixel), expected);
}

void TestChartData::zeroTests_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("dates");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("x");
    QTest::addColumn<bool>("y");
    const double nan = std::numeric_limits<double>::quiet_NaN();
    QTest::newRow("spans zero") << 0 << false << -1.0 << 1.0 << true << true;
    // A range starting at 1e-10 counts as containing zero, so a tiny rounding error does not
    // change the answer. A start of 0.5 is well outside that tolerance.
    QTest::newRow("starts within tolerance") << 0 << false << 1e-10 << 5.0 << true << true;
    QTest::newRow("wholly positive") << 1 << false << 0.5 << 5.0 << false << false;
    // Dates affect the X test alone: the same range from -1 to 1 still contains zero on the Y
    // axis.
    QTest::newRow("date X axis") << 0 << true << -1.0 << 1.0 << false << true;
    QTest::newRow("pie") << 4 << false << -1.0 << 1.0 << false << false;
    // Every comparison with NaN is false, so a range with such an end is expected to contain no
    // zero.
    QTest::newRow("NaN end") << 0 << false << nan << 1.0 << false << false;
}

void TestChartData::zeroTests()
{
    QFETCH(int, type);
    QFETCH(bool, dates);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, x);
    QFETCH(bool, y);
    Chart chart;
    ChartConfiguration c = configOfType(type);
    c.xIsDateTime = dates;
    chart.setConfiguration(c);
    QCOMPARE(chart.xRangeContainsZero(min, max), x);
    QCOMPARE(chart.yRangeContainsZero(min, max), y);
}

// The test class is declared in a .cpp file, so the moc output has to be included after it for the
// build to link.
QTEST_MAIN(TestChartData)
#include "tst_charts_data.moc"
