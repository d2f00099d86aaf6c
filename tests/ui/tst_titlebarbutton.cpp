/*
 * Checks a title bar button on two levels: the glyph geometry that titleBarGlyph() works out in
 * device pixels, and the button that paints it. The geometry tests pass a scale and a centre and
 * need no widget; the painting tests render a button into an image and probe single pixels. Both
 * rest on the 45 x 32 button size, which at scale one puts the 10 x 10 glyph square at (18, 11). A
 * change to that size or to the rounding therefore moves the pixels probed in the painting tests
 * too.
 */
#include "support/widgetimage.h"
#include "ui/titlebarbutton.h"
#include "ui/titlebarglyphs.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

namespace {

// A 45 x 32 button's centre in device pixels at a scale.
QPointF centreAt(qreal scale)
{
    // Not rounded here: at 1.25 the centre is (28.125, 20), and the rounding is left to the glyph
    // code under test.
    return QPointF(45 * 0.5 * scale, 32 * 0.5 * scale);
}

// How near the glyph square's pixel closest to the colour comes to it, largest channel
// difference; the close glyph is antialiased, so no pixel need match it exactly.
int closestTo(const QImage &image, const QRect &square, const QColor &color)
{
    // 255 is the largest difference a channel can have, so it is also the answer for an empty
    // square. A pixel's distance is its worst channel: (250, 240, 245) is 15 away from white.
    // Alpha is not compared.
    int best = 255;
    // QRect's bottom() and right() are the last pixels inside, hence <= in both loops.
    for (int y = square.top(); y <= square.bottom(); ++y) {
        for (int x = square.left(); x <= square.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            best = std::min(best, std::max({ qAbs(pixel.red() - color.red()),
                                             qAbs(pixel.green() - color.green()),
                                             qAbs(pixel.blue() - color.blue()) }));
        }
    }
    return best;
}

} // namespace

class TestTitleBarButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction();
    void glyphSizes_data();
    void glyphSizes();
    void restoreGlyphAtScaleOne_data();
    void restoreGlyphAtScaleOne();
    void closeGlyphSpansTheSquare();
    void colourSignals_data();
    void colourSignals();
    void hoverColours_data();
    void hoverColours();
    void checkedMaximiseShowsRestore();
};

void TestTitleBarButton::construction()
{
    TitleBarButton button(TitleBarButton::Close);
    QCOMPARE(button.size(), QSize(45, 32));
    // Equal limits mean that a layout can't resize the button.
    QCOMPARE(button.minimumSize(), button.maximumSize());
    QCOMPARE(button.focusPolicy(), Qt::NoFocus);
    QVERIFY(button.isFlat());
    QCOMPARE(button.kind(), int(TitleBarButton::Close));
    QCOMPARE(button.lineColor(), QColor(0x33, 0x33, 0x33));
    QCOMPARE(button.hoverBackgroundColor(), QColor(0xc0, 0xc0, 0xc0));
    QVERIFY(!button.hovered);
}

// The figures are 10, 1 and 2 times the scale, rounded with halves going up: at 125 % the products
// 12.5, 1.25 and 2.5 become 13, 1 and 3.
void TestTitleBarButton::glyphSizes_data()
{
    QTest::addColumn<qreal>("scale");
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<int>("restoreOffset");
    QTest::newRow("100 %") << 1.0 << 10 << 1 << 2;
    QTest::newRow("125 %") << 1.25 << 13 << 1 << 3;
    QTest::newRow("150 %") << 1.5 << 15 << 2 << 3;
    QTest::newRow("200 %") << 2.0 << 20 << 2 << 4;
}

void TestTitleBarButton::glyphSizes()
{
    QFETCH(qreal, scale);
    QFETCH(int, size);
    QFETCH(int, lineWidth);
    QFETCH(int, restoreOffset);
    const QPointF centre = centreAt(scale);

    const TitleBarGlyph minimise = titleBarGlyph(TitleBarButton::Minimize, false, scale, centre);
    QCOMPARE(minimise.lineWidth, lineWidth);
    QCOMPARE(minimise.square.size(), QSize(size, size));
    // At 100 % this is 22.5 - 5 = 17.5, rounded to 18; at 125 % it is 28.125 - 6.5 = 21.625,
    // rounded to 22.
    QCOMPARE(minimise.square.left(), qRound(centre.x() - size * 0.5));
    QCOMPARE(minimise.bars.size(), 1);
    // The single bar is as wide as the square and centred in height: at 100 % its top is 16 - 0.5
    // = 15.5, rounded to 16.
    QCOMPARE(minimise.bars.at(0),
             QRect(minimise.square.left(), qRound(centre.y() - lineWidth * 0.5), size, lineWidth));

    // The maximise outline covers exactly the square's border, each pixel once.
    const TitleBarGlyph maximise = titleBarGlyph(TitleBarButton::Maximize, false, scale, centre);
    // Two sums are needed because a region merges overlaps: it proves the shape, while the added
    // areas show whether a pixel is covered twice.
    QRegion outline;
    int area = 0;
    for (const QRect &bar : maximise.bars) {
        outline += bar;
        area += bar.width() * bar.height();
    }
    const QRect square = maximise.square;
    QCOMPARE(outline, QRegion(square) - QRegion(square.adjusted(lineWidth, lineWidth, -lineWidth,
                                                                 -lineWidth)));
    // The square less its inner part: at 100 % 100 - 64 = 36 pixels, at 150 % 225 - 121 = 104.
    QCOMPARE(area, size * size - (size - 2 * lineWidth) * (size - 2 * lineWidth));

    // The restore glyph's front square sits the offset lower and is the offset smaller.
    const TitleBarGlyph restore = titleBarGlyph(TitleBarButton::Maximize, true, scale, centre);
    const int front = size - restoreOffset;
    // The order of the bars counts: index 4 is the front square's top and index 0 the back
    // square's top.
    QCOMPARE(restore.bars.at(4), QRect(square.left(), square.top() + restoreOffset, front,
                                       lineWidth));
    QCOMPARE(restore.bars.at(0), QRect(square.left() + restoreOffset, square.top(), front,
                                       lineWidth));
}

// The rectangles are relative to the glyph square's top-left corner. The back square starts at (2,
// 0), also with size 8, and only the parts that the front one leaves visible are listed.
void TestTitleBarButton::restoreGlyphAtScaleOne_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QRect>("relative");
    // Back square parts first, then the front square's four bars: (0, 2) with size 8.
    QTest::newRow("back top") << 0 << QRect(2, 0, 8, 1);
    // One pixel high: row 0 belongs to the top bar and from row 2 on the front square is in the
    // way.
    QTest::newRow("back left stub") << 1 << QRect(2, 1, 1, 1);
    QTest::newRow("back right") << 2 << QRect(9, 1, 1, 7);
    // The back square's bottom is row 7; the front square covers it up to x = 7 and the right bar
    // owns x = 9, which leaves x = 8.
    QTest::newRow("back bottom stub") << 3 << QRect(8, 7, 1, 1);
    QTest::newRow("front top") << 4 << QRect(0, 2, 8, 1);
    QTest::newRow("front bottom") << 5 << QRect(0, 9, 8, 1);
    // The sides run from row 3 to row 8, between the top bar in row 2 and the bottom bar in row 9,
    // so that no corner is drawn twice.
    QTest::newRow("front left") << 6 << QRect(0, 3, 1, 6);
    QTest::newRow("front right") << 7 << QRect(7, 3, 1, 6);
}

void TestTitleBarButton::restoreGlyphAtScaleOne()
{
    QFETCH(int, index);
    QFETCH(QRect, relative);
    const TitleBarGlyph glyph = titleBarGlyph(TitleBarButton::Maximize, true, 1.0, centreAt(1.0));
    QCOMPARE(glyph.square, QRect(18, 11, 10, 10));
    QCOMPARE(glyph.bars.size(), 8);
    QCOMPARE(glyph.bars.at(index), relative.translated(glyph.square.topLeft()));
}

void TestTitleBarButton::closeGlyphSpansTheSquare()
{
    const TitleBarGlyph glyph = titleBarGlyph(TitleBarButton::Close, false, 2.0, centreAt(2.0));
    QVERIFY(glyph.bars.isEmpty());
    QCOMPARE(glyph.strokes.size(), 2);
    // Uniting a null rectangle with another gives the other, so the starting value adds nothing to
    // the bounds.
    QRectF bounds;
    for (const QPolygonF &stroke : glyph.strokes)
        bounds |= stroke.boundingRect();
    QCOMPARE(bounds, QRectF(glyph.square));
    // A kind outside the known ones yields an empty glyph.
    QVERIFY(titleBarGlyph(7, false, 1.0, centreAt(1.0)).bars.isEmpty());
}

void TestTitleBarButton::colourSignals_data()
{
    QTest::addColumn<QByteArray>("property");
    QTest::newRow("lineColor") << QByteArray("lineColor");
    QTest::newRow("hoverLineColor") << QByteArray("hoverLineColor");
    QTest::newRow("hoverBackgroundColor") << QByteArray("hoverBackgroundColor");
}

void TestTitleBarButton::colourSignals()
{
    QFETCH(QByteArray, property);
    TitleBarButton button(TitleBarButton::Minimize);
    QSignalSpy line(&button, &TitleBarButton::lineColorChangedSignal);
    QSignalSpy hoverLine(&button, &TitleBarButton::hoverLineColorChangedSignal);
    QSignalSpy hoverBackground(&button, &TitleBarButton::hoverBackgroundColorChangedSignal);
    const QColor before = button.property(property).value<QColor>();
    // Writing the present value back succeeds but must stay silent in all three signals.
    QVERIFY(button.setProperty(property, before));
    QCOMPARE(line.count() + hoverLine.count() + hoverBackground.count(), 0);
    QVERIFY(button.setProperty(property, QColor(Qt::darkCyan)));
    QCOMPARE(button.property(property).value<QColor>(), QColor(Qt::darkCyan));
    // One signal for the changed colour and none for the other two, so a setter wired to the wrong
    // signal fails.
    QCOMPARE(line.count(), property == "lineColor" ? 1 : 0);
    QCOMPARE(hoverLine.count(), property == "hoverLineColor" ? 1 : 0);
    QCOMPARE(hoverBackground.count(), property == "hoverBackgroundColor" ? 1 : 0);
}

void TestTitleBarButton::hoverColours_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QColor>("glyph");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("tolerance");
    // The close button keeps white on its own red although the test sets other hover colours. Its
    // slanted strokes are antialiased, hence the tolerance; the minimise bar must match exactly.
    QTest::newRow("close") << int(TitleBarButton::Close) << QColor(Qt::white)
                           << QColor(0xe8, 0x11, 0x23) << 40;
    QTest::newRow("minimise") << int(TitleBarButton::Minimize) << QColor(0x10, 0x20, 0x30)
                              << QColor(0xa0, 0xb0, 0xc0) << 0;
}

void TestTitleBarButton::hoverColours()
{
    QFETCH(int, kind);
    QFETCH(QColor, glyph);
    QFETCH(QColor, background);
    QFETCH(int, tolerance);
    TitleBarButton button(kind);
    // Three distinct colours, so that a mix-up between them shows.
    button.setLineColor(QColor(0x50, 0x60, 0x70));
    button.setHoverLineColor(QColor(0x10, 0x20, 0x30));
    button.setHoverBackgroundColor(QColor(0xa0, 0xb0, 0xc0));
    sendEnter(&button);
    QVERIFY(button.hovered);
    const QRect square(18, 11, 10, 10);
    QImage image = paintAlone(&button);
    // (1, 1) lies well outside the glyph square and shows the background alone.
    QCOMPARE(image.pixelColor(1, 1), background);
    QVERIFY(closestTo(image, square, glyph) <= tolerance);

    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(&button, &leave);
    QVERIFY(!button.hovered);
    image = paintAlone(&button);
    // Without the hover nothing is filled behind the glyph.
    QCOMPARE(image.pixelColor(1, 1).alpha(), 0);
    QVERIFY(closestTo(image, square, QColor(0x50, 0x60, 0x70)) <= tolerance);
    // The line colour is 64 away from the minimise hover colour in each channel, and further from
    // white, so a limit of 40 tells them apart.
    QVERIFY(closestTo(image, square, glyph) > 40);
}

void TestTitleBarButton::checkedMaximiseShowsRestore()
{
    TitleBarButton button(TitleBarButton::Maximize);
    button.setCheckable(true);
    // rgb() drops the alpha, so glyphAt compares colours only.
    const QRgb glyph = button.lineColor().rgb();
    auto glyphAt = [&](const QImage &image, int x, int y) {
        return image.pixelColor(x, y).rgb() == glyph;
    };
    // Square at (18, 11): the single square's top-left corner is drawn, the restore glyph
    // leaves it empty because its back square starts two pixels to the right.
    QVERIFY(glyphAt(paintAlone(&button), 18, 11));
    button.setChecked(true);
    const QImage restore = paintAlone(&button);
    QVERIFY(!glyphAt(restore, 18, 11));
    // The two corners that replace the single one: the back square's at 18 + 2 across, the front
    // square's at 11 + 2 down.
    QVERIFY(glyphAt(restore, 20, 11));
    QVERIFY(glyphAt(restore, 18, 13));
    button.setChecked(false);
    QVERIFY(glyphAt(paintAlone(&button), 18, 11));
}

QTEST_MAIN(TestTitleBarButton)
#include "tst_titlebarbutton.moc"
