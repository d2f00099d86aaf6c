/*
 * Sends mouse events to a histogram and a range slider that stand alone, and checks the ranges
 * they report, the pixels they paint and the colours they pick. Both fixtures set public fields
 * directly and record the calls to the range handler, where a commit flag separates the final
 * range from those shown during a drag. Sizes are chosen so that pixels convert to values by
 * simple arithmetic. The colour tests check the order of fallbacks from theme to palette. Painting
 * tests look at single pixels of an image of the widget.
 */
#include "columntools/columntoolscolors.h"
#include "columntools/columntoolshistogramwidget.h"
#include "columntools/columntoolsrangeslider.h"
#include "columntools/themedhost.h"
#include "support/widgetimage.h"
#include "ui/theme.h"

#include <QApplication>
#include <QtTest>

#include <memory>

namespace {

// One recorded handler call, shared by both fixtures. The braces in the handlers fill it by
// position, so the field order must match the order of the handler's arguments.
struct RangeCall
{
    double low = 0;
    double high = 0;
    bool noLow = true;
    bool noHigh = true;
    bool commit = false;
};

// A histogram 216 px wide: its plot runs from x 8 to 208, so a view 0 .. 100 puts value v at
// x 8 + 2 v.
struct Histogram
{
    ColumnToolsHistogramWidget widget { nullptr, nullptr };
    std::vector<RangeCall> calls;

    explicit Histogram(int width = 216)
    {
        widget.resize(width, 130);
        widget.viewMin = 0;
        widget.viewMax = 100;
        // The lambda keeps a pointer to this fixture. The widget member cannot be copied, so
        // neither can the fixture, and the pointer stays valid while the widget lives.
        widget.rangeChangedHandler
            = [this](double low, double high, bool noLow, bool noHigh, bool commit) {
                  calls.push_back({ low, high, noLow, noHigh, commit });
              };
    }
    // Writes the fields without going through the handler, so the record stays empty until the
    // first mouse event.
    void setRange(double low, double high, bool noLow, bool noHigh)
    {
        widget.rangeLow = low;
        widget.rangeHigh = high;
        widget.noLowBound = noLow;
        widget.noHighBound = noHigh;
    }
    // Holds just for the default width and the view 0 .. 100: value 40 is at x 88. The cast cuts
    // off fractions.
    static QPoint at(double value) { return QPoint(int(8 + 2 * value), 60); }
    // Counts final ranges alone. Calls made during a press or a move are recorded too, but carry
    // no commit.
    int commits() const
    {
        return int(
            std::count_if(calls.begin(), calls.end(), [](const RangeCall &c) { return c.commit; }));
    }
};

struct Slider
{
    ColumnToolsRangeSlider slider { nullptr, nullptr };
    std::vector<RangeCall> calls;

    // 1016 px wide: position p sits at x 8 + p.
    explicit Slider(int width = 1016)
    {
        slider.resize(width, 16);
        slider.rangeChangedHandler
            = [this](int low, int high, bool noLow, bool noHigh, bool commit) {
                  // Positions are whole numbers up to 1000, which a double holds exactly, so tests
                  // may cast them back to int.
                  calls.push_back({ double(low), double(high), noLow, noHigh, commit });
              };
    }
};

// Whether anything was painted in the column x between the rows top and bottom.
bool paintedIn(const QImage &image, int x, int top, int bottom)
{
    // Both end rows are included. The test relies on unpainted pixels having alpha 0, so any alpha
    // above that counts as paint, however faint.
    for (int y = top; y <= bottom; ++y) {
        if (qAlpha(image.pixel(x, y)) > 0)
            return true;
    }
    return false;
}

} // namespace

class TestColumnToolsHistogramWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void colours_data()
    {
        // An index into the array built by the test: 0 is the muted colour, 1 the track, 2 the
        // accent.
        QTest::addColumn<int>("function");
        QTest::addColumn<QString>("key");
        QTest::addColumn<bool>("withHost");
        QTest::addColumn<bool>("themeSetsIt");
        QTest::addColumn<QColor>("expected");
        const QColor theme(0x12, 0x34, 0x56);
        QTest::newRow("muted from the theme") << 0 << "DisabledTextColor" << true << true << theme;
        // Without a host the theme is out of reach, so the palette decides even though the theme
        // has the colour set.
        QTest::newRow("muted without a window")
            << 0 << "DisabledTextColor" << false << true << QColor(Qt::darkGray);
        QTest::newRow("track from the border colour")
            << 1 << "BorderColor" << true << true << theme;
        QTest::newRow("track without a window")
            << 1 << "BorderColor" << false << true << QColor(Qt::gray);
        QTest::newRow("accent from the main cell colour")
            << 2 << "MainCellColor" << true << true << theme;
        QTest::newRow("accent, theme without it")
            << 2 << "MainCellColor" << true << false << QColor(Qt::blue);
        QTest::newRow("accent without a window")
            << 2 << "MainCellColor" << false << true << QColor(Qt::blue);
    }

    void colours()
    {
        QFETCH(int, function);
        QFETCH(QString, key);
        QFETCH(bool, withHost);
        QFETCH(bool, themeSetsIt);
        QFETCH(QColor, expected);
        ThemedHost host;
        Theme theme = host.settings.theme();
        // An invalid QColor stands for a theme that lacks the key. The valid one must equal the
        // colour expected by the data rows.
        theme.setColor(key, themeSetsIt ? QColor(0x12, 0x34, 0x56) : QColor());
        host.settings.setTheme(theme);
        QPalette palette;
        // The three roles get different colours, so a result also shows which role it was taken
        // from.
        palette.setColor(QPalette::Disabled, QPalette::Text, Qt::darkGray);
        palette.setColor(QPalette::Mid, Qt::gray);
        palette.setColor(QPalette::Highlight, Qt::blue);
        const ColumnToolsHost *window = withHost ? &host : nullptr;
        const QColor colours[]
            = { columnToolsMutedColor(window, palette), columnToolsTrackColor(window, palette),
                columnToolsAccentColor(window, palette) };
        QCOMPARE(colours[function], expected);
    }

    // Second step of the palette fallback: with no disabled text colour the muted colour comes
    // from Mid, and with no highlight the accent comes from WindowText.
    void invalidPaletteColoursFallFurther()
    {
        QPalette palette;
        palette.setColor(QPalette::Disabled, QPalette::Text, QColor());
        palette.setColor(QPalette::Mid, Qt::gray);
        palette.setColor(QPalette::Highlight, QColor());
        palette.setColor(QPalette::WindowText, Qt::red);
        QCOMPARE(columnToolsMutedColor(nullptr, palette), QColor(Qt::gray));
        QCOMPARE(columnToolsAccentColor(nullptr, palette), QColor(Qt::red));
    }

    // Between the border colour and the palette the track tries one more theme key, so a host
    // whose theme lacks the first still gets a theme colour.
    void trackFallsBackToBackground4()
    {
        ThemedHost host;
        Theme theme = host.settings.theme();
        theme.setColor(QStringLiteral("BorderColor"), QColor());
        theme.setColor(QStringLiteral("Background4Color"), QColor(1, 2, 3));
        host.settings.setTheme(theme);
        QCOMPARE(columnToolsTrackColor(&host, QPalette()), QColor(1, 2, 3));
    }

    void pressMovesBound_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<bool>("noLow");
        QTest::addColumn<bool>("noHigh");
        QTest::addColumn<double>("press");
        QTest::addColumn<double>("expectedLow");
        QTest::addColumn<double>("expectedHigh");
        QTest::addColumn<bool>("expectedNoLow");
        QTest::addColumn<bool>("expectedNoHigh");
        // 40 is 20 away from both bounds, and the tie goes to the lower one.
        QTest::newRow("exactly between moves the lower")
            << 20.0 << 60.0 << false << false << 40.0 << 40.0 << 60.0 << false << false;
        QTest::newRow("nearer the upper")
            << 20.0 << 60.0 << false << false << 50.0 << 20.0 << 50.0 << false << false;
        // An open bound counts as standing at its end of the view: 10 is 10 away from the left end
        // and 90 from the right. The press closes the lower bound and leaves the upper one open.
        QTest::newRow("open range, near the left end")
            << 0.0 << 100.0 << true << true << 10.0 << 10.0 << 100.0 << false << true;
        QTest::newRow("open range, near the right end")
            << 0.0 << 100.0 << true << true << 90.0 << 0.0 << 90.0 << true << false;
    }

    void pressMovesBound()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(bool, noLow);
        QFETCH(bool, noHigh);
        QFETCH(double, press);
        Histogram h;
        h.setRange(low, high, noLow, noHigh);
        QTest::mousePress(&h.widget, Qt::LeftButton, {}, Histogram::at(press));
        // The press alone already moves the bound and reports it once, without a commit.
        QCOMPARE(h.calls.size(), std::size_t(1));
        QTEST(h.calls[0].low, "expectedLow");
        QTEST(h.calls[0].high, "expectedHigh");
        QTEST(h.calls[0].noLow, "expectedNoLow");
        QTEST(h.calls[0].noHigh, "expectedNoHigh");
        QVERIFY(!h.calls[0].commit);
        QTest::mouseRelease(&h.widget, Qt::LeftButton, {}, Histogram::at(press));
        // A plain click waits for the double-click interval before it commits.
        QCOMPARE(h.commits(), 0);
        QVERIFY(h.widget.pendingClick);
        // The wait runs the event loop, which the click timer needs in order to fire.
        QTRY_COMPARE(h.commits(), 1);
        QTEST(h.calls.back().low, "expectedLow");
        QTEST(h.calls.back().high, "expectedHigh");
    }

    void boundsTogetherDecidedByFirstMove_data()
    {
        QTest::addColumn<double>("moveTo");
        QTest::addColumn<double>("expectedLow");
        QTest::addColumn<double>("expectedHigh");
        QTest::newRow("to the right moves the upper") << 70.0 << 50.0 << 70.0;
        QTest::newRow("to the left moves the lower") << 30.0 << 30.0 << 50.0;
    }

    void boundsTogetherDecidedByFirstMove()
    {
        QFETCH(double, moveTo);
        Histogram h;
        h.setRange(50, 50, false, false);
        // Value 52 is 4 px right of the two bounds at 50. Distance cannot tell them apart, so the
        // press must not move either.
        QTest::mousePress(&h.widget, Qt::LeftButton, {}, Histogram::at(52));
        QVERIFY(h.calls.empty());
        // The lower bound is marked as active for now, yet the first move may still hand the drag
        // to the upper: moving to 70 gives 50 .. 70.
        QCOMPARE(h.widget.activeBound, 1);
        QTest::mouseMove(&h.widget, Histogram::at(moveTo));
        QTest::mouseRelease(&h.widget, Qt::LeftButton, {}, Histogram::at(moveTo));
        // A drag commits on release, because unlike a plain click it cannot be the start of a
        // double click.
        QCOMPARE(h.commits(), 1);
        QTEST(h.calls.back().low, "expectedLow");
        QTEST(h.calls.back().high, "expectedHigh");
        QVERIFY(!h.widget.pendingClick);
    }

    void dragStopsAtOtherBound_data()
    {
        QTest::addColumn<double>("from");
        QTest::addColumn<double>("to");
        QTest::addColumn<double>("expectedLow");
        QTest::addColumn<double>("expectedHigh");
        QTest::newRow("lower dragged past the upper") << 20.0 << 80.0 << 60.0 << 60.0;
        QTest::newRow("upper dragged past the lower") << 60.0 << 5.0 << 20.0 << 20.0;
    }

    // A dragged bound stops at the other one instead of pushing it: taking the lower from 20 to 80
    // ends at 60 .. 60. Typing into a bound box on the popup's page behaves differently and moves
    // the other bound along.
    void dragStopsAtOtherBound()
    {
        QFETCH(double, from);
        QFETCH(double, to);
        Histogram h;
        h.setRange(20, 60, false, false);
        QTest::mousePress(&h.widget, Qt::LeftButton, {}, Histogram::at(from));
        QTest::mouseMove(&h.widget, Histogram::at(to));
        QVERIFY(!h.calls.empty());
        QVERIFY(!h.calls.back().commit);
        QTest::mouseRelease(&h.widget, Qt::LeftButton, {}, Histogram::at(to));
        QCOMPARE(h.commits(), 1);
        QTEST(h.calls.back().low, "expectedLow");
        QTEST(h.calls.back().high, "expectedHigh");
        // Meeting the other bound inside the view opens neither of them.
        QVERIFY(!h.calls.back().noLow);
        QVERIFY(!h.calls.back().noHigh);
    }

    void boundDraggedOntoEdgeOpens()
    {
        Histogram h;
        h.setRange(20, 60, false, false);
        QTest::mousePress(&h.widget, Qt::LeftButton, {}, Histogram::at(20));
        // x 2 is left of the plot's start at 8, so the value is held at 0, the start of the view,
        // and the lower bound becomes open.
        QTest::mouseMove(&h.widget, QPoint(2, 60));
        QTest::mouseRelease(&h.widget, Qt::LeftButton, {}, QPoint(2, 60));
        QCOMPARE(h.commits(), 1);
        QVERIFY(h.calls.back().noLow);
        QVERIFY(!h.calls.back().noHigh);
        QCOMPARE(h.calls.back().high, 60.0);
    }

    void doubleClickCommitsOpenRangeOnce()
    {
        Histogram h;
        h.setRange(20, 60, false, false);
        QTest::mouseDClick(&h.widget, Qt::LeftButton, {}, Histogram::at(30));
        // Neither a waiting click nor a running timer may be left over, since either could commit
        // a second range after the open one.
        QVERIFY(!h.widget.pendingClick);
        QVERIFY(!h.widget.clickTimer.isActive());
        QCOMPARE(h.commits(), 1);
        const RangeCall &last = h.calls.back();
        QVERIFY(last.commit && last.noLow && last.noHigh);
        // Even with both bounds open the numbers are filled in, with the ends of the view.
        QCOMPARE(last.low, 0.0);
        QCOMPARE(last.high, 100.0);
    }

    void ticks_data()
    {
        QTest::addColumn<int>("width");
        QTest::addColumn<double>("viewMin");
        QTest::addColumn<double>("viewMax");
        QTest::addColumn<QList<double>>("expected");
        // Ticks divide the view into quarters when there is room, and into halves otherwise.
        QTest::newRow("0 to 1 on a wide widget")
            << 400 << 0.0 << 1.0 << QList<double> { 0, 0.25, 0.5, 0.75, 1 };
        QTest::newRow("0 to 1 on a narrow widget")
            << 70 << 0.0 << 1.0 << QList<double> { 0, 0.5, 1 };
        // The middle tick is (12345 + 98765) / 2 = 55555. Five labels of this length do not fit
        // into the width, so three are expected.
        QTest::newRow("long labels")
            << 216 << 12345.0 << 98765.0 << QList<double> { 12345, 55555, 98765 };
    }

    void ticks()
    {
        QFETCH(int, width);
        QFETCH(double, viewMin);
        QFETCH(double, viewMax);
        QFETCH(QList<double>, expected);
        Histogram h(width);
        h.widget.viewMin = viewMin;
        h.widget.viewMax = viewMax;
        const QRectF area = h.widget.plotArea();
        // Whether five labels fit depends on their width, so the metrics must come from the
        // widget's own label font.
        const QFontMetricsF metrics(ColumnToolsHistogramWidget::labelFont(h.widget.font()));
        const std::vector<double> ticks = h.widget.tickValues(area, metrics);
        QCOMPARE(QList<double>(ticks.begin(), ticks.end()), expected);

        // The tick at a quarter of the range is drawn only with five ticks.
        const QImage image = paintAlone(&h.widget);
        const int quarter
            = int(std::lround(h.widget.xForValue(viewMin + (viewMax - viewMin) / 4, area)));
        const int bottom = int(area.bottom());
        // The tick marks are looked for just below the plot. The first row expects paint at 0.25,
        // the other two expect the quarter to be empty.
        QCOMPARE(paintedIn(image, quarter, bottom + 2, bottom + 3), expected.size() == 5);
        const int middle = int(std::lround(h.widget.xForValue((viewMin + viewMax) / 2, area)));
        // The middle tick belongs to both layouts, so finding it shows that ticks were drawn at
        // all when the quarter is empty.
        QVERIFY(paintedIn(image, middle, bottom + 2, bottom + 3));
    }

    void zeroLine_data()
    {
        QTest::addColumn<bool>("open");
        QTest::addColumn<bool>("shown");
        QTest::newRow("open range spanning zero") << true << true;
        QTest::newRow("range 5 to 10 leaves zero out") << false << false;
    }

    // With the view -1 .. 11 over 200 px, zero lies 200 / 12 = 16.7 px right of x 8, which rounds
    // to column 25. The line is expected when the range includes zero and not for 5 .. 10.
    void zeroLine()
    {
        QFETCH(bool, open);
        Histogram h;
        h.widget.viewMin = -1;
        h.widget.viewMax = 11;
        h.setRange(5, 10, open, open);
        const QRectF area = h.widget.plotArea();
        const int x = int(std::lround(h.widget.xForValue(0, area)));
        const QImage image = paintAlone(&h.widget);
        QTEST(paintedIn(image, x, int(area.top()) + 10, int(area.center().y())), "shown");
    }

    void shadedSpanRightOfLowBound()
    {
        Histogram h;
        for (int k = 0; k < 28; ++k) {
            // Centres of 28 equal bins over 0 .. 100: the first is 1.79, the last 98.21.
            h.widget.binCenters.push_back((k + 0.5) * 100 / 28);
            h.widget.binCounts.push_back(10);
        }
        // The largest count is a field of its own and has to be set along with the counts, because
        // nothing here computes it.
        h.widget.maxBinCount = 10;
        h.setRange(50, 100, false, true);
        const QImage image = paintAlone(&h.widget);
        const int y = int(h.widget.plotArea().center().y());
        QCOMPARE(qAlpha(image.pixel(Histogram::at(25).x(), y)), 0);
        // Halfway up the plot, value 75 must show the translucent fill with alpha 55, while value
        // 25, left of the low bound, stays fully transparent.
        QCOMPARE(qAlpha(image.pixel(Histogram::at(75).x(), y)), 55);
    }

    void computingIgnoresMouseAndShowsMessage()
    {
        Histogram h;
        h.widget.computing = true;
        h.setRange(20, 60, false, false);
        // Press, move, release and double click are all tried, since each of them could change or
        // commit the range on its own.
        QTest::mousePress(&h.widget, Qt::LeftButton, {}, Histogram::at(30));
        QTest::mouseMove(&h.widget, Histogram::at(40));
        QTest::mouseRelease(&h.widget, Qt::LeftButton, {}, Histogram::at(40));
        QTest::mouseDClick(&h.widget, Qt::LeftButton, {}, Histogram::at(40));
        QVERIFY(h.calls.empty());
        QCOMPARE(h.widget.rangeLow, 20.0);
        QVERIFY(!h.widget.pendingClick);
        const QImage image = paintAlone(&h.widget);
        const QRectF area = h.widget.plotArea();
        bool message = false;
        // The shape of the text depends on the font, so paint anywhere in a block 40 px wide
        // around the centre is enough.
        for (int x = int(area.center().x()) - 20; x < int(area.center().x()) + 20; ++x)
            message = message
                || paintedIn(image, x, int(area.center().y()) - 12, int(area.center().y()) + 12);
        QVERIFY(message);
    }

    void sliderPressMovesNearerHandle_data()
    {
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("pressX");
        QTest::addColumn<int>("expectedLow");
        QTest::addColumn<int>("expectedHigh");
        // x 408 is position 400, which is 200 away from both handles, so the lower one moves, as
        // in the histogram.
        QTest::newRow("exactly between moves the lower") << 200 << 600 << 408 << 400 << 600;
        QTest::newRow("nearer the upper") << 200 << 600 << 508 << 200 << 500;
        QTest::newRow("both open, near the left end") << 0 << 1000 << 108 << 100 << 1000;
    }

    void sliderPressMovesNearerHandle()
    {
        QFETCH(int, low);
        QFETCH(int, high);
        QFETCH(int, pressX);
        Slider s;
        s.slider.lowPosition = low;
        s.slider.highPosition = high;
        // A handle at the very end of the track means an open bound, so the flags are derived from
        // the positions to start from a consistent state.
        s.slider.noLowBound = low == 0;
        s.slider.noHighBound = high == 1000;
        QTest::mousePress(&s.slider, Qt::LeftButton, {}, QPoint(pressX, 8));
        QVERIFY(!s.calls.empty());
        QTEST(int(s.calls.back().low), "expectedLow");
        QTEST(int(s.calls.back().high), "expectedHigh");
        QTest::mouseRelease(&s.slider, Qt::LeftButton, {}, QPoint(pressX, 8));
        // The slider commits right on release. It has no waiting period for a double click as the
        // histogram does.
        QVERIFY(s.calls.back().commit);
        // Handle 0 means that none is held, so later moves cannot drag anything.
        QCOMPARE(s.slider.activeHandle, 0);
    }

    void sliderHandlesTogether_data()
    {
        QTest::addColumn<int>("moveX");
        QTest::addColumn<int>("expectedLow");
        QTest::addColumn<int>("expectedHigh");
        QTest::newRow("to the right moves the upper") << 708 << 500 << 700;
        QTest::newRow("to the left moves the lower") << 308 << 300 << 500;
        // The press is 5 px beside the handles at x 508. Without any movement there is no
        // direction to choose by, so neither handle may jump to the pointer.
        QTest::newRow("no movement changes nothing") << 513 << 500 << 500;
    }

    void sliderHandlesTogether()
    {
        QFETCH(int, moveX);
        Slider s;
        s.slider.lowPosition = 500;
        s.slider.highPosition = 500;
        s.slider.noLowBound = false;
        s.slider.noHighBound = false;
        QTest::mousePress(&s.slider, Qt::LeftButton, {}, QPoint(513, 8));
        QVERIFY(s.calls.empty());
        QTest::mouseMove(&s.slider, QPoint(moveX, 8));
        QTest::mouseRelease(&s.slider, Qt::LeftButton, {}, QPoint(moveX, 8));
        QTEST(s.slider.lowPosition, "expectedLow");
        QTEST(s.slider.highPosition, "expectedHigh");
        // A press and release without movement reports nothing at all, not even a commit of the
        // unchanged range.
        QCOMPARE(s.calls.empty(), moveX == 513);
    }

    void narrowSliderLandsOnMinimum()
    {
        // A width of 16 leaves no track between the 8 px margins, so turning x into a position
        // would divide by zero. The position is then taken as 0.
        Slider s(16);
        s.slider.lowPosition = 300;
        s.slider.highPosition = 700;
        s.slider.noLowBound = false;
        s.slider.noHighBound = false;
        // Both handles sit at x 8 there, so the movement picks the lower one.
        QTest::mousePress(&s.slider, Qt::LeftButton, {}, QPoint(12, 8));
        QTest::mouseMove(&s.slider, QPoint(15, 8));
        QTest::mouseRelease(&s.slider, Qt::LeftButton, {}, QPoint(15, 8));
        // The upper handle lands on the minimum too and so stops at the lower one.
        QCOMPARE(s.slider.highPosition, 300);
        // Moving left this time takes the lower handle, which nothing stops on its way from 300 to
        // 0, so its bound opens.
        QTest::mousePress(&s.slider, Qt::LeftButton, {}, QPoint(12, 8));
        QTest::mouseMove(&s.slider, QPoint(10, 8));
        QTest::mouseRelease(&s.slider, Qt::LeftButton, {}, QPoint(10, 8));
        QCOMPARE(s.slider.lowPosition, 0);
        QVERIFY(s.slider.noLowBound);
        QCOMPARE(s.slider.positionToX(700), 8);
    }
};

QTEST_MAIN(TestColumnToolsHistogramWidget)
#include "tst_columntools_histogramwidget.moc"
