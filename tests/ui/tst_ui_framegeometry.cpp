/*
 * Checks the window frame's geometry calculations, the reading of saved window positions, the
 * packing of a colour into a number and the tinting of icons. Most tests come in pairs: a _data
 * method fills a table of inputs and expected values, and Qt Test runs the method of the same name
 * once per row. The code under test gets plain values and no window is shown, so the tables are
 * what pins down band widths, rounding and fallbacks. A deliberate change to one of those rules
 * needs new numbers here.
 */
#include "ui/framegeometry.h"
#include "ui/themedapplicationicon.h"
#include "ui/windowtitlebarcolor.h"

#include <QDataStream>
#include <QImage>
#include <QPixmap>
#include <QtTest>

using namespace FrameGeometry;

namespace {

// Geometry bytes in the layout QWidget::saveGeometry writes, of any version.
QByteArray geometryBytes(quint32 magic, quint16 major, const QRect &normal, const QRect &client)
{
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Pins the stream format, so that the bytes do not depend on the Qt version the tests run
    // with.
    stream.setVersion(QDataStream::Qt_4_0);
    // The header takes 4 + 2 + 2 = 8 bytes, each rectangle 16 and the last three fields 4 + 1 + 1.
    // Version 1 comes to 46 bytes, version 2 to 50 and version 3 to 66.
    stream << magic << major << quint16(0) << QRect(1, 2, 3, 4) << normal << qint32(0)
           << quint8(0) << quint8(0);
    // Later versions append fields, so a version 2 stream ends before the client rectangle.
    if (major > 1)
        stream << qint32(1920);
    if (major > 2)
        stream << client;
    return bytes;
}

} // namespace

class TestFrameGeometry : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void hitTest_data();
    void hitTest();
    void captionPoint_data();
    void captionPoint();
    void defaultGeometry_data();
    void defaultGeometry();
    void savedGeometry_data();
    void savedGeometry();
    void logicalRounding_data();
    void logicalRounding();
    void colorRef_data();
    void colorRef();
    void tintEnds_data();
    void tintEnds();
    void tintKeepsTransparentPixels();
    void iconSizes();
};

void TestFrameGeometry::hitTest_data()
{
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("maximised");
    QTest::addColumn<bool>("caption");
    QTest::addColumn<int>("code");
    // A 1000 x 600 window at (100, 50) at ratio 1 and a 2000 x 1200 one at ratio 2.
    QTest::newRow("1: last column resizes right") << 1.0 << QPoint(1099, 300) << false << false
                                                  << int(RightEdge);
    // At ratio 1 the window covers x 100..1099. The right band is 1097..1099, 3 pixels, while the
    // left one is 100..105, 6 pixels.
    QTest::newRow("1: third column from the right") << 1.0 << QPoint(1097, 300) << false
                                                    << false << int(RightEdge);
    QTest::newRow("1: fourth column from the right") << 1.0 << QPoint(1096, 300) << false
                                                     << false << int(Client);
    QTest::newRow("1: sixth column from the left") << 1.0 << QPoint(105, 300) << false << false
                                                   << int(LeftEdge);
    QTest::newRow("1: seventh column from the left") << 1.0 << QPoint(106, 300) << false
                                                     << false << int(Client);
    // The caption flag is set here too, so the resize band wins over the caption: y 50..55 resizes
    // and y 56 is the first caption row.
    QTest::newRow("1: top band") << 1.0 << QPoint(500, 55) << false << true << int(TopEdge);
    QTest::newRow("1: below the top band") << 1.0 << QPoint(500, 56) << false << true
                                           << int(Caption);
    QTest::newRow("1: bottom band") << 1.0 << QPoint(500, 644) << false << false
                                    << int(BottomEdge);
    QTest::newRow("1: top left corner") << 1.0 << QPoint(100, 50) << false << false
                                        << int(TopLeftCorner);
    // x 1098 lies in the right band and y 52 in the top band 50..55; a point in both gives the
    // corner.
    QTest::newRow("1: top right corner") << 1.0 << QPoint(1098, 52) << false << false
                                         << int(TopRightCorner);
    QTest::newRow("1: bottom left corner") << 1.0 << QPoint(102, 649) << false << false
                                           << int(BottomLeftCorner);
    QTest::newRow("1: bottom right corner") << 1.0 << QPoint(1099, 649) << false << false
                                            << int(BottomRightCorner);
    // x 1100 is one past the last column. Outside the rectangle even a point flagged as caption
    // gives Client.
    QTest::newRow("1: outside") << 1.0 << QPoint(1100, 300) << false << true << int(Client);
    // At ratio 2 the window covers x 100..2099, so 2093 is the seventh pixel from the right. The
    // right band grows from 3 to 7 pixels, not to 6, while the left one doubles from 6 to 12.
    QTest::newRow("2: right band is 7 pixels") << 2.0 << QPoint(2093, 600) << false << false
                                               << int(RightEdge);
    QTest::newRow("2: eighth pixel from the right") << 2.0 << QPoint(2092, 600) << false << false
                                                    << int(Client);
    QTest::newRow("2: left band is 12 pixels") << 2.0 << QPoint(111, 600) << false << false
                                               << int(LeftEdge);
    QTest::newRow("2: thirteenth pixel from the left") << 2.0 << QPoint(112, 600) << false
                                                       << false << int(Client);
    // A maximised window has no resize bands: (100, 50), which gave TopLeftCorner above, now
    // follows the caption flag.
    QTest::newRow("maximised: corner is caption") << 1.0 << QPoint(100, 50) << true << true
                                                  << int(Caption);
    QTest::newRow("maximised: right edge is client") << 1.0 << QPoint(1099, 300) << true << false
                                                     << int(Client);
}

void TestFrameGeometry::hitTest()
{
    QFETCH(qreal, ratio);
    QFETCH(QPoint, point);
    QFETCH(bool, maximised);
    QFETCH(bool, caption);
    const QRect rect(100, 50, int(1000 * ratio), int(600 * ratio));
    // The qualifier is needed because the test method of the same name hides the function that the
    // using directive brings in. QTEST compares the result with the named column of the current
    // row.
    QTEST(FrameGeometry::hitTest(rect, ratio, point, maximised, caption), "code");
}

void TestFrameGeometry::captionPoint_data()
{
    QTest::addColumn<QPoint>("point");
    QTest::addColumn<bool>("caption");
    // x 500 lies between the menu bar's last column, 340, and the close button's first, 955.
    QTest::newRow("empty title bar") << QPoint(500, 10) << true;
    QTest::newRow("icon") << QPoint(15, 10) << false;
    QTest::newRow("menu bar") << QPoint(100, 10) << false;
    QTest::newRow("close button") << QPoint(980, 5) << false;
    QTest::newRow("below the title bar") << QPoint(500, 40) << false;
}

void TestFrameGeometry::captionPoint()
{
    QFETCH(QPoint, point);
    const QList<QRect> controls = { QRect(10, 8, 16, 16), QRect(41, 0, 300, 32),
                                    QRect(955, 0, 45, 32) };
    // The title bar covers y 0..32, so the point at y 40 is refused although no control is near
    // it.
    QTEST(isCaptionPoint(point, QRect(0, 0, 1000, 33), controls), "caption");
}

void TestFrameGeometry::defaultGeometry_data()
{
    QTest::addColumn<QRect>("workArea");
    QTest::addColumn<int>("dpi");
    QTest::addColumn<QRect>("expected");
    // The width is 90 % of 1920, and the remaining 192 are halved into margins of 96. The height
    // is 92 % of 1040, 956.8 rounded to 957; the remaining 83 halve to 41.
    QTest::newRow("1920 x 1040 at 96 DPI")
        << QRect(0, 0, 1920, 1040) << 96 << QRect(96, 41, 1728, 957);
    // Here the width is 95 %: 2432 of 2560 leaves 64 on each side. The height is again 92 %: 1288
    // of 1400 leaves 56 above and below.
    QTest::newRow("2560 x 1400 at 144 DPI")
        << QRect(0, 0, 2560, 1400) << 144 << QRect(64, 56, 2432, 1288);
    // 95 % of 1280 is 1216 and 92 % of 800 is 736, which leaves 32 on each side. The work area's
    // own position is added: 100 + 32 = 132 and 20 + 32 = 52.
    QTest::newRow("small screen with an offset")
        << QRect(100, 20, 1280, 800) << 96 << QRect(132, 52, 1216, 736);
}

void TestFrameGeometry::defaultGeometry()
{
    QFETCH(QRect, workArea);
    QFETCH(int, dpi);
    QTEST(FrameGeometry::defaultGeometry(workArea, dpi), "expected");
}

void TestFrameGeometry::savedGeometry_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QRect>("expected");
    // The two rectangles differ in all four values, so the result shows which one was read.
    const QRect normal(10, 20, 800, 600);
    const QRect client(30, 40, 700, 500);
    QTest::newRow("version 1") << geometryBytes(0x1D9D0CB, 1, normal, client) << true << normal;
    QTest::newRow("version 2") << geometryBytes(0x1D9D0CB, 2, normal, client) << true << normal;
    QTest::newRow("version 3") << geometryBytes(0x1D9D0CB, 3, normal, client) << true << normal;
    // A default QRect is invalid, and version 3 is the first that carries a client rectangle to
    // fall back on.
    QTest::newRow("invalid normal takes the client rectangle")
        << geometryBytes(0x1D9D0CB, 3, QRect(), client) << true << client;
    // geometryBytes leaves the client rectangle out of a version 2 stream although it is passed
    // in, so there is nothing to fall back on.
    QTest::newRow("neither rectangle") << geometryBytes(0x1D9D0CB, 2, QRect(), client) << false
                                       << QRect();
    QTest::newRow("wrong magic") << geometryBytes(0x1D9D0CC, 3, normal, client) << false
                                 << QRect();
    QTest::newRow("version 4") << geometryBytes(0x1D9D0CB, 4, normal, client) << false << QRect();
    // 20 bytes end in the middle of the first rectangle; the normal one would start at byte 24.
    QTest::newRow("cut short") << geometryBytes(0x1D9D0CB, 3, normal, client).left(20) << false
                               << QRect();
    QTest::newRow("empty") << QByteArray() << false << QRect();
}

void TestFrameGeometry::savedGeometry()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, found);
    const std::optional<QRect> rect = savedGeometryRect(bytes);
    // QCOMPARE leaves the test on a mismatch, so the dereference below is reached only when rect
    // holds a value.
    QCOMPARE(rect.has_value(), found);
    if (found)
        QTEST(*rect, "expected");
}

void TestFrameGeometry::logicalRounding_data()
{
    QTest::addColumn<QPoint>("client");
    QTest::addColumn<qreal>("ratio");
    QTest::addColumn<QPoint>("logical");
    QTest::newRow("ratio 1") << QPoint(7, -3) << 1.0 << QPoint(7, -3);
    // 5 / 2 = 2.5 gives 3 and -2.5 gives -3; rounding halves upwards would give -2.
    QTest::newRow("halves away from zero") << QPoint(5, -5) << 2.0 << QPoint(3, -3);
    // 4 / 1.5 = 2.67 gives 3 and 7 / 1.5 = 4.67 gives 5, where cutting off the fraction would give
    // 2 and 4.
    QTest::newRow("below a half") << QPoint(4, 7) << 1.5 << QPoint(3, 5);
}

void TestFrameGeometry::logicalRounding()
{
    QFETCH(QPoint, client);
    QFETCH(qreal, ratio);
    QTEST(mapToLogical(client, ratio), "logical");
}

void TestFrameGeometry::colorRef_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<quint32>("expected");
    // Red goes into the lowest byte and blue into the third, the reverse of QRgb's order.
    QTest::newRow("red") << QColor(255, 0, 0) << quint32(0x000000FF);
    QTest::newRow("green") << QColor(0, 255, 0) << quint32(0x0000FF00);
    QTest::newRow("blue") << QColor(0, 0, 255) << quint32(0x00FF0000);
    QTest::newRow("mixed, alpha ignored") << QColor(0x12, 0x34, 0x56, 10) << quint32(0x00563412);
}

void TestFrameGeometry::colorRef()
{
    QFETCH(QColor, color);
    QTEST(colorRefFor(color), "expected");
}

void TestFrameGeometry::tintEnds_data()
{
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<int>("luminance");
    QTest::addColumn<int>("saturation");
    QTest::addColumn<int>("lightness");
    // low and high: lightness 200 gives 105 and 245, lightness 40 gives 32 and 180.
    QTest::newRow("light tint, dark pixel")
        << QColor::fromHsl(200, 100, 200) << 8 << 125 << 105;
    QTest::newRow("light tint, light pixel")
        << QColor::fromHsl(200, 100, 200) << 218 << 125 << 245;
    // Luminance 8 maps to the low end and 218 to the high end. 0 and 255 lie beyond them, and the
    // result stays at 32 and 180.
    QTest::newRow("dark tint, dark pixel") << QColor::fromHsl(10, 240, 40) << 0 << 245 << 32;
    QTest::newRow("dark tint, light pixel") << QColor::fromHsl(10, 240, 40) << 255 << 245 << 180;
    // u = (100 - 8) * 255 / 210 = 111, v = 111 * 111 / 128 = 96, L = 32 + 96 * 148 / 255 = 87.
    QTest::newRow("dark tint, middle pixel") << QColor::fromHsl(10, 240, 40) << 100 << 245 << 87;
    // Grey has no hue and no saturation to compare, so -1 makes tintEnds() check for equal
    // channels instead.
    QTest::newRow("grey tint") << QColor(128, 128, 128) << 218 << -1 << 213;
}

void TestFrameGeometry::tintEnds()
{
    QFETCH(QColor, tint);
    QFETCH(int, luminance);
    QFETCH(int, saturation);
    QFETCH(int, lightness);
    QImage image(2, 1, QImage::Format_ARGB32);
    // Equal channels make the pixel's luminance the table value however the channels are weighted.
    // The first pixel shows that a partial alpha survives; the colour is read from the opaque
    // second one.
    image.setPixel(0, 0, qRgba(luminance, luminance, luminance, 200));
    image.setPixel(1, 0, qRgba(luminance, luminance, luminance, 255));
    const QImage tinted = tintPixmap(QPixmap::fromImage(image), tint)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    const QColor pixel = tinted.pixelColor(1, 0);
    QCOMPARE(tinted.pixelColor(0, 0).alpha(), 200);
    // Lightness and saturation come back through 8-bit channels, so they may be one off.
    QVERIFY2(qAbs(pixel.lightness() - lightness) <= 1, qPrintable(pixel.name()));
    if (saturation < 0) {
        QCOMPARE(pixel.red(), pixel.green());
        QCOMPARE(pixel.green(), pixel.blue());
    } else {
        QVERIFY2(qAbs(pixel.hslSaturation() - saturation) <= 3, qPrintable(pixel.name()));
        QVERIFY(qAbs(pixel.hslHue() - tint.hslHue()) <= 3);
    }
}

void TestFrameGeometry::tintKeepsTransparentPixels()
{
    QImage image(2, 1, QImage::Format_ARGB32);
    image.setPixel(0, 0, qRgba(10, 200, 30, 0));
    image.setPixel(1, 0, qRgba(10, 200, 30, 255));
    const QImage tinted =
        tintPixmap(QPixmap::fromImage(image), QColor(Qt::red)).toImage().convertToFormat(
            QImage::Format_ARGB32);
    QCOMPARE(qAlpha(tinted.pixel(0, 0)), 0);
    // The opaque pixel was green and takes the tint's hue, 0 for red.
    QCOMPARE(tinted.pixelColor(1, 0).hslHue(), 0);
    QVERIFY(tintPixmap(QPixmap(), QColor(Qt::red)).isNull());
    const QPixmap plain = QPixmap::fromImage(image);
    // Equal cache keys show that an invalid colour gives back the same pixmap, not a redrawn one.
    QCOMPARE(tintPixmap(plain, QColor()).cacheKey(), plain.cacheKey());
}

void TestFrameGeometry::iconSizes()
{
    const QList<QSize> fallback = { QSize(16, 16), QSize(24, 24), QSize(32, 32), QSize(48, 48),
                                    QSize(256, 256) };
    QCOMPARE(themedIconSizes(QIcon()), fallback);
    QIcon icon;
    // 32 comes first and again last: the result has to keep the order of first appearance,
    // unsorted and without the duplicate.
    for (const int side : { 32, 16, 32 }) {
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::blue);
        icon.addPixmap(pixmap);
    }
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    QCOMPARE(themedIconSizes(icon), (QList<QSize> { QSize(32, 32), QSize(16, 16) }));
}

QTEST_MAIN(TestFrameGeometry)
#include "tst_ui_framegeometry.moc"
