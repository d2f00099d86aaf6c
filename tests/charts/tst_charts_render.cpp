/*
 * Checks when a chart hands its plot to the render thread and what it does with the answers. Most
 * tests put a fake worker in place of the chart's own: it collects the emitted requests, and the
 * test answers them by calling the chart's slot directly, which puts the order and time of the
 * answers in the test's hands. A request carries a data version and an id, and the answer brings
 * both back. Other tests call the real worker directly or leave a chart with its own. The fake has
 * to be attached before the chart gets its data.
 */
#include "chartfixture.h"
#include "charts/chart.h"
#include "charts/chartrenderworker.h"

#include <QElapsedTimer>
#include <QMutex>
#include <QProgressDialog>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Stands in for the render thread: keeps every request and answers only when told to.
class FakeRenderWorker : public QObject
{
    Q_OBJECT

public:
    // Oldest first. settle() cuts the list down to the newest request, so a test that starts from
    // a settled chart sees its next request as number two.
    std::vector<ChartRenderRequest> requests;

    // The null receiver and slot cut the signal off from everything it was connected to. Without
    // that the real worker would draw as well, and its answers would mix with the test's own.
    void attach(Chart &chart)
    {
        QObject::disconnect(&chart, &Chart::startPlotRenderSignal, nullptr, nullptr);
        connect(&chart, &Chart::startPlotRenderSignal, this, &FakeRenderWorker::onRequest);
    }

    // Calls the chart's slot directly instead of through a queued signal, so the chart's new state
    // can be checked on the very next line. A failed or cancelled render is a null image together
    // with ok = false, as the real worker reports it.
    static void answer(Chart &chart, const ChartRenderRequest &r, bool ok = true)
    {
        QImage image(r.size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::red);
        chart.onPlotRenderFinished(r.dataVersion, r.requestId, ok ? image : QImage(), ok);
    }

    // Answers superseded requests as cancelled until the newest one is in flight, and forgets
    // them; the owner's hand-over (count, configuration, data) asks for a picture at each step.
    void settle(Chart &chart)
    {
        // A failed answer ends the render in flight, whereupon the chart sends the request it held
        // back; that one arrives in onRequest() and becomes the new back(). The loop therefore
        // walks forward until nothing is waiting. The empty check matters for small data, where no
        // request was ever sent and back() would be undefined.
        while (chart.isRenderPending() && !requests.empty())
            answer(chart, requests.back(), false);
        // The braces copy the newest request before the vector's old contents are replaced, so
        // assigning from its own element is fine.
        if (!requests.empty())
            requests = { requests.back() };
    }

public Q_SLOTS:
    // Fake and chart live in the same thread, so the connection calls this directly and the
    // request is in the list as soon as the chart has emitted it.
    void onRequest(ChartRenderRequest request) { requests.push_back(std::move(request)); }
};

// A shown scatter chart handed its data as the owner does, reporting count points but holding
// only a few, so that its pictures are asked of the render thread without costing one.
std::unique_ptr<Chart> largeScatter(FakeRenderWorker *fake, qint64 count = 250000)
{
    // Returns null when the window is not exposed in time, which is why the callers check the
    // pointer first. With a null fake the chart keeps its own worker.
    auto chart = std::make_unique<Chart>();
    if (fake)
        fake->attach(*chart);
    chart->resize(600, 300);
    chart->show();
    if (!QTest::qWaitForWindowExposed(chart.get()))
        return nullptr;
    // The reported count alone sends this chart to the thread: the three points set below would be
    // far under the limit of 200,000. It has to be known before the data arrives.
    chart->setDataPointCount(count);
    chart->setConfiguration(rangedConfiguration(ScatterChart, 0, 100, 0, 100));
    chart->setData({ "A" }, std::vector<float> { 10, 50, 90 }, { { 10, 50, 90 } });
    // After this one request is in flight and unanswered, made from the final configuration and
    // data; with a count below the limit there is none.
    if (fake)
        fake->settle(*chart);
    return chart;
}

// Finds the timer by its object name, so the name is part of what these tests rely on; findChild()
// gives null when no child bears it.
QTimer *timerOf(Chart &chart, const char *name)
{
    return chart.findChild<QTimer *>(QString::fromLatin1(name));
}

QProgressDialog *overlayOf(Chart &chart)
{
    return chart.findChild<QProgressDialog *>(QStringLiteral("progressOverlay"));
}

} // namespace

// The slots share no members: each one builds the chart or worker it needs. Qt Test runs a slot
// once for each row of the slot with the same name and the ending _data.
class TestChartRender : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void threshold_data();
    void threshold();
    void largeDataGoesToTheThread_data();
    void largeDataGoesToTheThread();
    void answersAreCheckedAgainstVersionAndId_data();
    void answersAreCheckedAgainstVersionAndId();
    void resizesCoalesceIntoOneRequest();
    void newDataCancelsTheRunningRender();
    void colourChangesDrawThePictureAgain_data();
    void colourChangesDrawThePictureAgain();
    void minimiseCancelsAndRestoreRendersAgain();
    void quickAnswerNeverShowsTheOverlay();
    void slowRenderShowsTheOverlayOverThePlot();
    void workerAnswersEveryRequest_data();
    void workerAnswersEveryRequest();
    void realRenderArrives();
    void destroyingDuringARenderReturnsPromptly();
};

// A reported count above zero decides by itself, although the chart holds only 2 x 10 points. With
// zero reported the visible series are counted: 2 x 100,000 reaches the limit of 200,000, while
// one hidden series leaves 100,000 and falls short.
void TestChartRender::threshold_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<qint64>("reported");
    QTest::addColumn<int>("perSeries");
    QTest::addColumn<bool>("hideSecond");
    QTest::addColumn<bool>("expected");
    QTest::newRow("199,999 reported")
        << int(ScatterChart) << qint64(199999) << 10 << false << false;
    QTest::newRow("200,000 reported") << int(ScatterChart) << qint64(200000) << 10 << false << true;
    QTest::newRow("line, 200,000 reported")
        << int(LineChart) << qint64(200000) << 10 << false << true;
    QTest::newRow("bar never") << int(BarChart) << qint64(5000000) << 10 << false << false;
    QTest::newRow("none reported, both series counted")
        << int(ScatterChart) << qint64(0) << 100000 << false << true;
    QTest::newRow("none reported, hidden series not counted")
        << int(ScatterChart) << qint64(0) << 100000 << true << false;
}

void TestChartRender::threshold()
{
    QFETCH(int, type);
    QFETCH(qint64, reported);
    QFETCH(int, perSeries);
    QFETCH(bool, hideSecond);
    QFETCH(bool, expected);
    Chart chart;
    ChartConfiguration c = rangedConfiguration(ChartType(type), 0, 100, 0, 100);
    // Series are numbered from 0, so this hides "B".
    if (hideSecond)
        c.hiddenYSeries = { 1 };
    chart.setDataPointCount(reported);
    chart.setConfiguration(c);
    // Serves as the X values and as both Y series; only its length matters, as the chart is never
    // shown and is just asked for its decision.
    const std::vector<float> values(size_t(perSeries), 1.0f);
    chart.setData({ "A", "B" }, values, { values, values });
    QCOMPARE(chart.shouldUseRenderThread(), expected);
}

void TestChartRender::largeDataGoesToTheThread_data()
{
    QTest::addColumn<qint64>("reported");
    QTest::addColumn<int>("requests");
    QTest::newRow("199,999 draw directly") << qint64(199999) << 0;
    QTest::newRow("200,000 go to the thread") << qint64(200000) << 1;
}

void TestChartRender::largeDataGoesToTheThread()
{
    QFETCH(qint64, reported);
    QFETCH(int, requests);
    FakeRenderWorker fake;
    std::unique_ptr<Chart> chart = largeScatter(&fake, reported);
    QVERIFY(chart);
    QCOMPARE(int(fake.requests.size()), requests);
    // Nothing more to look at for a directly drawn chart, and front() must not be called on the
    // empty list.
    if (requests == 0)
        return;
    const ChartRenderRequest &r = fake.requests.front();
    // The version in the request has to be the chart's current one, or the chart would turn down
    // the answer to its own request.
    QCOMPARE(r.dataVersion, chart->currentDataVersion());
    QCOMPARE(r.size, chart->plotArea().size());
    QCOMPARE(r.xValues, (std::vector<float> { 10, 50, 90 }));
    QVERIFY(!r.plotColors.empty());
    QVERIFY(chart->isWaitingForRender());
}

// The two stale rows differ in what they leave behind. An old data version with the right id still
// answers the running render: that render is over, only its picture is useless. An old id belongs
// to some other render, so the running one goes on and the chart keeps waiting.
void TestChartRender::answersAreCheckedAgainstVersionAndId_data()
{
    QTest::addColumn<int>("versionOffset");
    QTest::addColumn<int>("idOffset");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("stillInFlight");
    QTest::newRow("current answer") << 0 << 0 << true << true << false;
    QTest::newRow("old data version") << -1 << 0 << true << false << false;
    QTest::newRow("old request id") << 0 << -1 << true << false << true;
    QTest::newRow("failed render") << 0 << 0 << false << false << false;
}

void TestChartRender::answersAreCheckedAgainstVersionAndId()
{
    QFETCH(int, versionOffset);
    QFETCH(int, idOffset);
    QFETCH(bool, ok);
    QFETCH(bool, accepted);
    QFETCH(bool, stillInFlight);
    FakeRenderWorker fake;
    std::unique_ptr<Chart> chart = largeScatter(&fake);
    QVERIFY(chart);
    QCOMPARE(fake.requests.size(), size_t(1));
    ChartRenderRequest r = fake.requests.back();
    // The detour through a signed type lets an offset of -1 subtract: version 5 becomes 4.
    r.dataVersion = quint64(qint64(r.dataVersion) + versionOffset);
    r.requestId = quint64(qint64(r.requestId) + idOffset);
    FakeRenderWorker::answer(*chart, r, ok);
    QCOMPARE(chart->hasCurrentPlotImage(), accepted);
    QCOMPARE(chart->isRenderInFlight(), stillInFlight);
    QCOMPARE(chart->isWaitingForRender(), stillInFlight);
}

void TestChartRender::resizesCoalesceIntoOneRequest()
{
    FakeRenderWorker fake;
    std::unique_ptr<Chart> chart = largeScatter(&fake);
    QVERIFY(chart);
    // The first picture has to be in place, since the test is about resizing a chart that has
    // something to stretch.
    FakeRenderWorker::answer(*chart, fake.requests.back());
    QVERIFY(chart->hasCurrentPlotImage());
    QTimer *delay = timerOf(*chart, "renderDelayTimer");
    QVERIFY(delay);
    // Three widths in quick succession, each with its events delivered, must leave the delay timer
    // running and send nothing: the count stays at the one request from the set-up.
    for (const int w : { 620, 640, 660 }) {
        chart->resize(w, 300);
        QCoreApplication::processEvents();
        QCOMPARE(fake.requests.size(), size_t(1));
        QVERIFY(delay->isActive());
        QCOMPARE(delay->interval(), 150);
        // Meanwhile the old picture is stretched into the new plot area.
        QVERIFY(chart->hasCurrentPlotImage());
    }
    // Runs the event loop until the delay has passed. Three resizes give a single request, and its
    // size is that of the last width, 660, not of one in between.
    QTRY_COMPARE(fake.requests.size(), size_t(2));
    QCOMPARE(fake.requests.back().size, chart->plotArea().size());
    QVERIFY(!delay->isActive());
    QCOMPARE(fake.requests.size(), size_t(2));
}

void TestChartRender::newDataCancelsTheRunningRender()
{
    FakeRenderWorker fake;
    std::unique_ptr<Chart> chart = largeScatter(&fake);
    QVERIFY(chart);
    // A copy, because the list grows later in the test and a reference into it could be left
    // dangling.
    const ChartRenderRequest first = fake.requests.back();
    QVERIFY(!chart->renderCancelRequested());
    chart->setData({ "A" }, std::vector<float> { 20, 30 }, { { 20, 30 } });
    // The running render is asked to stop, but the new request waits for its answer: only one
    // request is in flight at a time, so the list still holds one entry.
    QVERIFY(chart->renderCancelRequested());
    QVERIFY(chart->isRenderPending());
    QCOMPARE(fake.requests.size(), size_t(1));
    // The cancelled render answers late, with its old data version: it is dropped and the
    // pending request goes out.
    FakeRenderWorker::answer(*chart, first, false);
    QCOMPARE(fake.requests.size(), size_t(2));
    QVERIFY(!chart->hasCurrentPlotImage());
    // The cancel request must be withdrawn by now, or the render just asked for would stop at
    // once.
    QVERIFY(!chart->renderCancelRequested());
    QCOMPARE(fake.requests.back().dataVersion, chart->currentDataVersion());
    QVERIFY(fake.requests.back().dataVersion > first.dataVersion);
    // Even an image of the old data arriving now is not shown.
    FakeRenderWorker::answer(*chart, first, true);
    QVERIFY(!chart->hasCurrentPlotImage());
    FakeRenderWorker::answer(*chart, fake.requests.back(), true);
    QVERIFY(chart->hasCurrentPlotImage());
}

void TestChartRender::colourChangesDrawThePictureAgain_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::addColumn<QVariant>("value");
    QTest::newRow("first colour") << QByteArray("initialPlotColor") << QVariant(QColor(Qt::red));
    QTest::newRow("colour mode") << QByteArray("plotColorMode") << QVariant("lightness");
    QTest::newRow("end colour") << QByteArray("plotColorEndColor") << QVariant(QColor(Qt::red));
    QTest::newRow("text colour") << QByteArray("textColor") << QVariant(QColor(Qt::red));
}

void TestChartRender::colourChangesDrawThePictureAgain()
{
    QFETCH(QByteArray, property);
    QFETCH(QVariant, value);
    FakeRenderWorker fake;
    std::unique_ptr<Chart> chart = largeScatter(&fake);
    QVERIFY(chart);
    // The end colour shows only in range mode.
    if (property == "plotColorEndColor")
        chart->setPlotColorMode(QStringLiteral("range"));
    fake.settle(*chart);
    FakeRenderWorker::answer(*chart, fake.requests.back());
    QVERIFY(chart->hasCurrentPlotImage());
    // Goes through the property system by name. An unknown name would only create a dynamic
    // property and change no colour, which the next check would show.
    chart->setProperty(property.constData(), value);
    QVERIFY(!chart->hasCurrentPlotImage());
    // Unlike a resize, a colour change drops the old picture and sends its request at once,
    // without waiting for the event loop.
    QVERIFY(chart->isRenderInFlight());
    QCOMPARE(fake.requests.size(), size_t(2));
    QCOMPARE(fake.requests.back().plotColors, chart->plotColorList());
}

void TestChartRender::minimiseCancelsAndRestoreRendersAgain()
{
    FakeRenderWorker fake;
    std::unique_ptr<Chart> chart = largeScatter(&fake);
    QVERIFY(chart);
    QTimer *overlayTimer = timerOf(*chart, "overlayDelayTimer");
    QVERIFY(overlayTimer->isActive()); // new data asks for the progress overlay
    // Copied for the late answer and for comparing its version with that of the request after the
    // restore.
    const ChartRenderRequest first = fake.requests.back();
    chart->setWindowState(Qt::WindowMinimized);
    // The window state may change only when the window system's events come in, so this waits for
    // it.
    QTRY_VERIFY(chart->renderCancelRequested());
    QVERIFY(chart->isRenderDeferred());
    QVERIFY(!overlayTimer->isActive());
    // The cancelled render's answer would normally send the request that was held back; a
    // minimised chart keeps it until it is restored, so the count stays at one.
    FakeRenderWorker::answer(*chart, first, false);
    QCOMPARE(fake.requests.size(), size_t(1));
    QVERIFY(chart->isRenderDeferred());
    chart->setWindowState(Qt::WindowNoState);
    QTRY_COMPARE(fake.requests.size(), size_t(2));
    // Nothing but the window state changed, so the new request is for the same data version.
    QCOMPARE(fake.requests.back().dataVersion, first.dataVersion);
    // The same wish as before: the progress overlay while waiting.
    QVERIFY(overlayTimer->isActive());
    QVERIFY(chart->isWaitingForRender());
    QVERIFY(!chart->isRenderDeferred());
}

void TestChartRender::quickAnswerNeverShowsTheOverlay()
{
    FakeRenderWorker fake;
    std::unique_ptr<Chart> chart = largeScatter(&fake);
    QVERIFY(chart);
    QTimer *overlayTimer = timerOf(*chart, "overlayDelayTimer");
    QVERIFY(overlayTimer->isActive());
    QCOMPARE(overlayTimer->interval(), 120);
    // No event loop has run since the data was handed over, so the 120 ms timer cannot have fired
    // before this answer stops it.
    FakeRenderWorker::answer(*chart, fake.requests.back());
    QVERIFY(!overlayTimer->isActive());
    QVERIFY(!overlayOf(*chart)->isVisible());
}

void TestChartRender::slowRenderShowsTheOverlayOverThePlot()
{
    FakeRenderWorker fake;
    std::unique_ptr<Chart> chart = largeScatter(&fake);
    QVERIFY(chart);
    // What surrounds the plot keeps its width, so adding the difference makes the plot exactly 200
    // wide: were a 600 wide chart to have a plot of 540, it would become 260 wide. The next line
    // checks that this holds.
    chart->resize(chart->width() + 200 - chart->plotArea().width(), 300);
    QCOMPARE(chart->plotArea().width(), 200);
    fake.settle(*chart);
    QCOMPARE(fake.requests.back().size.width(), 200);
    QProgressDialog *overlay = overlayOf(*chart);
    QVERIFY(overlay);
    QVERIFY(!overlay->isVisible());
    QTRY_VERIFY(overlay->isVisible());
    // The overlay has to be a child lying in the chart, not a dialog window of its own.
    QVERIFY(!overlay->isWindow());
    QCOMPARE(overlay->labelText(), QStringLiteral("Redrawing chart..."));
    const QRect g = overlay->geometry();
    // Wider than the plot's 200 pixels, so merely centring it there could push it over the chart's
    // edge; the checks below want a margin of 10 pixels.
    QCOMPARE(g.width(), 220);
    QVERIFY(g.left() >= 10);
    QVERIFY(g.top() >= 10);
    // The right margin is waived only if the chart is narrower than 240 = 220 + 2 x 10; then the
    // left margin wins.
    QVERIFY(g.right() < chart->width() - 10 || chart->width() - g.width() - 10 < 10);
    FakeRenderWorker::answer(*chart, fake.requests.back());
    QVERIFY(!overlay->isVisible());
}

// The rows that fail still expect an answer. A chart holds back its next request until the running
// one is answered, so silence would leave it waiting.
void TestChartRender::workerAnswersEveryRequest_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("ok");
    QTest::newRow("scatter") << int(ScatterChart) << QSize(120, 80) << false << true;
    QTest::newRow("line") << int(LineChart) << QSize(120, 80) << false << true;
    QTest::newRow("bar is not drawn here") << int(BarChart) << QSize(120, 80) << false << false;
    QTest::newRow("empty size") << int(ScatterChart) << QSize(0, 80) << false << false;
    QTest::newRow("cancelled") << int(ScatterChart) << QSize(120, 80) << true << false;
}

void TestChartRender::workerAnswersEveryRequest()
{
    QFETCH(int, type);
    QFETCH(QSize, size);
    QFETCH(bool, cancelled);
    QFETCH(bool, ok);
    // The cancel flag and the mutex that goes with it are shared with the worker. Setting the flag
    // before the render stands for a chart that cancelled early.
    auto flag = std::make_shared<bool>(cancelled);
    auto mutex = std::make_shared<QMutex>();
    ChartRenderWorker worker(flag, mutex);
    QSignalSpy finished(&worker, &ChartRenderWorker::renderFinishedSignal);
    QSignalSpy progress(&worker, &Worker::updateProgressSignal);
    ChartRenderRequest r;
    r.dataVersion = 7;
    r.requestId = 9;
    r.chartType = type;
    r.size = size;
    r.config = rangedConfiguration(ChartType(type), 0, 10, 0, 10);
    r.xValues = { 1, 5, 9 };
    r.seriesValues = { { 1, 5, 9 } };
    r.plotColors = { QColor(Qt::green) };
    // Called directly, so the worker runs in this thread and both spies have all their signals
    // when it returns.
    worker.renderPlotImage(r);
    QCOMPARE(finished.count(), 1);
    const QList<QVariant> answer = finished.takeFirst();
    // Version and id must come back unchanged, as the chart compares both with what it is waiting
    // for.
    QCOMPARE(answer.at(0).value<quint64>(), quint64(7));
    QCOMPARE(answer.at(1).value<quint64>(), quint64(9));
    const QImage image = answer.at(2).value<QImage>();
    QCOMPARE(answer.at(3).toBool(), ok);
    QCOMPARE(image.isNull(), !ok);
    if (!ok)
        return;
    QCOMPARE(image.size(), size);
    QCOMPARE(image.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0); // transparent outside the drawing
    QVERIFY(paintedPixels(image) > 0);
    // At least the 0 at the start and the 1 at the end, whatever is reported in between.
    QVERIFY(progress.count() >= 2);
    QCOMPARE(progress.first().at(0).toFloat(), 0.0f);
    QCOMPARE(progress.last().at(0).toFloat(), 1.0f);
}

void TestChartRender::realRenderArrives()
{
    // No fake here: the chart's own worker gets the request and the picture comes back through the
    // event loop. Only three points are really drawn, so it is quick.
    std::unique_ptr<Chart> chart = largeScatter(nullptr);
    QVERIFY(chart);
    QTRY_VERIFY(chart->hasCurrentPlotImage());
    QCOMPARE(chart->currentPlotImage().size(), chart->plotArea().size());
    QVERIFY(!chart->isWaitingForRender());
}

void TestChartRender::destroyingDuringARenderReturnsPromptly()
{
    auto chart = std::make_unique<Chart>();
    chart->resize(400, 300);
    chart->show();
    QVERIFY(QTest::qWaitForWindowExposed(chart.get()));
    // No count is reported, so the points held decide: 8 series of 600,000 are well over the
    // limit.
    const size_t n = 600000;
    std::vector<float> x(n);
    std::vector<float> y(n);
    for (size_t i = 0; i < n; ++i) {
        x[i] = float(i) / float(n) * 100;
        // Scatters Y over 0 to 99.9 without a random generator, so each run draws the same: i = 1
        // gives 91.9, i = 2 gives 83.8.
        y[i] = float((i * 7919) % 1000) / 10;
    }
    chart->setConfiguration(rangedConfiguration(ScatterChart, 0, 100, 0, 100));
    // Eight series: the worker reports after each, so the first report comes while it still
    // has most of the picture to draw.
    QStringList titles;
    for (int s = 0; s < 8; ++s)
        titles.append(QStringLiteral("S%1").arg(s));
    chart->setData(titles, x, std::vector<std::vector<float>>(8, y));
    // Progress above zero proves that the worker is in the middle of drawing; destroying the chart
    // earlier could miss the case.
    QTRY_VERIFY(chart->plotRenderProgress() > 0);
    QVERIFY(chart->isRenderInFlight());
    QElapsedTimer timer;
    timer.start();
    // The destructor has to stop the worker on its way instead of sitting out the remaining
    // series; one second is the limit.
    chart.reset();
    QVERIFY2(timer.elapsed() < 1000, qPrintable(QString::number(timer.elapsed())));
}

// The classes with Q_OBJECT are defined in this source file, so moc's output has to be included
// after them.
QTEST_MAIN(TestChartRender)
#include "tst_charts_render.moc"
