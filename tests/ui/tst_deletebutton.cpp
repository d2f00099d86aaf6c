/*
 * Paints a DeleteButton into an image and checks its glyph and hover fill by pixel colour. The
 * glyph tests find the area of the expected colour and tell cross from circle by the centre pixel;
 * the hover test compares one corner pixel before and after an enter event.
 */
#include "support/widgetimage.h"
#include "ui/deletebutton.h"

#include <QEnterEvent>
#include <QImage>
#include <QtTest>

namespace {

// Grows a rectangle around each pixel of exactly this colour. It stays null if there is none,
// which the width check in glyph() then reports.
QRect glyphBounds(const QImage &image, const QColor &glyph)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).rgb() == glyph.rgb())
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

} // namespace

class TestDeleteButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void minimumSize();
    void glyph_data();
    void glyph();
    void hoverFill_data();
    void hoverFill();
};

void TestDeleteButton::minimumSize()
{
    DeleteButton button;
    QCOMPARE(button.minimumSize(), QSize(25, 22));
    QVERIFY(!button.hoverColor().isValid());
}

void TestDeleteButton::glyph_data()
{
    QTest::addColumn<bool>("saved");
    QTest::newRow("cross") << true;
    QTest::newRow("circle") << false;
}

void TestDeleteButton::glyph()
{
    QFETCH(bool, saved);
    DeleteButton button;
    button.resize(25, 22);
    button.setSavedColor(QColor(200, 0, 0));
    button.setUnsavedColor(QColor(0, 0, 200));
    button.setSaved(saved);
    const QImage image = paintAlone(&button);
    const QColor glyph = saved ? QColor(200, 0, 0) : QColor(0, 0, 200);
    const QRect bounds = glyphBounds(image, glyph);
    // An 8 x 8 square around the centre, drawn with a one-pixel pen.
    QVERIFY2(bounds.width() >= 8 && bounds.width() <= 10,
             qPrintable(QString::number(bounds.width())));
    QVERIFY(qAbs(bounds.center().x() - button.rect().center().x()) <= 1);
    QVERIFY(qAbs(bounds.center().y() - button.rect().center().y()) <= 1);
    // The centre pixel is on both diagonals of the cross and inside the circle.
    QCOMPARE(image.pixelColor(bounds.center()).rgb() == glyph.rgb(), saved);
}

void TestDeleteButton::hoverFill_data()
{
    QTest::addColumn<QColor>("hover"); // invalid: none set
    QTest::newRow("no hover colour") << QColor();
    QTest::newRow("style sheet colour") << QColor(10, 120, 30);
}

void TestDeleteButton::hoverFill()
{
    QFETCH(QColor, hover);
    DeleteButton button;
    button.resize(25, 22);
    if (hover.isValid())
        button.setHoverColor(hover);
    // The glyph takes about x 8 to 16 and y 6 to 14 of the 25 x 22 button, so (3, 3) shows
    // background only: fully transparent until the mouse enters.
    QCOMPARE(paintAlone(&button).pixelColor(3, 3).alpha(), 0);
    sendEnter(&button);
    // With no hover colour set, the fill falls back on the palette's button colour.
    const QColor expected = hover.isValid() ? hover : button.palette().color(QPalette::Button);
    QCOMPARE(paintAlone(&button).pixelColor(3, 3).rgb(), expected.rgb());
}

QTEST_MAIN(TestDeleteButton)
#include "tst_deletebutton.moc"
