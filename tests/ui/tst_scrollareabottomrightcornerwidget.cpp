/*
 * Checks that the widget paints itself whole in its corner colour, and that without a valid colour
 * the background stays visible. Both tests grab the widget into an image without showing it.
 */
#include "ui/scrollareabottomrightcornerwidget.h"

#include <QImage>
#include <QtTest>

class TestScrollAreaBottomRightCornerWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void fillsWithTheCornerColour()
    {
        ScrollAreaBottomRightCornerWidget corner;
        corner.resize(16, 16);
        QVERIFY(!corner.cornerColor().isValid());
        const QColor colour(12, 34, 56);
        // The style sheet reaches it through the property.
        QVERIFY(corner.setProperty("cornerColor", colour));
        QCOMPARE(corner.cornerColor(), colour);
        const QImage image = corner.grab().toImage();
        // First and last pixel of a 16 by 16 image, to catch a fill that ends one pixel short.
        QCOMPARE(image.pixelColor(0, 0), colour);
        QCOMPARE(image.pixelColor(15, 15), colour);
    }

    void withoutAColourShowsTheWindowBackground()
    {
        ScrollAreaBottomRightCornerWidget corner;
        corner.setAutoFillBackground(true);
        corner.resize(8, 8);
        const QImage image = corner.grab().toImage();
        // Auto-fill paints this colour beforehand, so finding it means nothing was painted over
        // it.
        QCOMPARE(image.pixelColor(4, 4), corner.palette().color(QPalette::Window));
    }
};

QTEST_MAIN(TestScrollAreaBottomRightCornerWidget)
#include "tst_scrollareabottomrightcornerwidget.moc"
