#include "support/widgetimage.h"
#include "ui/addbutton.h"
#include "ui/closebutton.h"
#include "ui/glyphmetrics.h"

#include <QEnterEvent>
#include <QImage>
#include <QMetaProperty>
#include <QtTest>

#include <memory>

namespace {

enum class Kind { Add, Close };

std::unique_ptr<GlyphButton> makeButton(Kind kind, int level)
{
    if (kind == Kind::Add)
        return level < 0 ? std::make_unique<AddButton>() : std::make_unique<AddButton>(level);
    return level < 0 ? std::make_unique<CloseButton>() : std::make_unique<CloseButton>(level);
}

// The smallest rectangle holding the clearly painted pixels (faint antialiased edges left out).
QRect paintedBounds(const QImage &image)
{
    QRect bounds;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y).alpha() > 32)
                bounds |= QRect(x, y, 1, 1);
        }
    }
    return bounds;
}

void sendLeave(QWidget *widget)
{
    QEvent leave(QEvent::Leave);
    QCoreApplication::sendEvent(widget, &leave);
}

class PaintCounter : public QObject
{
public:
    int paints = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            ++paints;
        return false;
    }
};

} // namespace

Q_DECLARE_METATYPE(Kind)

class TestCloseButtons : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void addPenWidth_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<qreal>("width");
        QTest::newRow("large saved") << 2 << true << 2.1;
        QTest::newRow("large unsaved") << 2 << false << 2.6;
        QTest::newRow("medium saved") << 1 << true << 1.8;
        QTest::newRow("medium unsaved") << 1 << false << 2.3;
        QTest::newRow("small saved") << 0 << true << 1.5;
        QTest::newRow("small unsaved") << 0 << false << 2.0;
    }

    void addPenWidth()
    {
        QFETCH(int, level);
        QFETCH(bool, saved);
        QFETCH(qreal, width);
        QCOMPARE(GlyphMetrics::addPenWidth(level, saved), width);
    }

    void addHalfLength_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("halfLength");
        QTest::newRow("large 20x20") << 2 << QSize(20, 20) << 7;
        QTest::newRow("large 19 high") << 2 << QSize(40, 19) << 6;
        QTest::newRow("medium 24x24") << 1 << QSize(24, 24) << 6;
        QTest::newRow("medium 19 wide") << 1 << QSize(19, 30) << 5;
        QTest::newRow("small 20x20") << 0 << QSize(20, 20) << 4;
        QTest::newRow("small 17x17") << 0 << QSize(17, 17) << 3;
    }

    void addHalfLength()
    {
        QFETCH(int, level);
        QFETCH(QSize, size);
        QFETCH(int, halfLength);
        QCOMPARE(GlyphMetrics::addHalfLength(level, size), halfLength);
    }

    void closePenWidth_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("fullSize");
        QTest::addColumn<qreal>("width");
        QTest::newRow("large saved full") << 2 << true << true << 1.9;
        QTest::newRow("large unsaved full") << 2 << false << true << 2.6;
        QTest::newRow("medium saved full") << 1 << true << true << 1.55;
        QTest::newRow("medium unsaved full") << 1 << false << true << 2.25;
        QTest::newRow("small saved full (tab, 17x17)") << 0 << true << true << 1.25;
        QTest::newRow("small unsaved full (tab, 17x17)") << 0 << false << true << 2.0;
        QTest::newRow("small saved three quarters") << 0 << true << false << 0.9375;
        QTest::newRow("small unsaved three quarters") << 0 << false << false << 1.5;
        QTest::newRow("large unsaved three quarters") << 2 << false << false << 1.95;
    }

    void closePenWidth()
    {
        QFETCH(int, level);
        QFETCH(bool, saved);
        QFETCH(bool, fullSize);
        QFETCH(qreal, width);
        QCOMPARE(GlyphMetrics::closePenWidth(level, saved, fullSize), width);
    }

    void closeGlyphSize_data()
    {
        QTest::addColumn<int>("level");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("fullSize");
        QTest::addColumn<int>("glyphSize");
        QTest::newRow("tab 17x17 small full") << 0 << QSize(17, 17) << true << 7;
        QTest::newRow("20x20 small full") << 0 << QSize(20, 20) << true << 9;
        QTest::newRow("20x20 small three quarters") << 0 << QSize(20, 20) << false << 7;
        QTest::newRow("17x17 small three quarters") << 0 << QSize(17, 17) << false << 5;
        QTest::newRow("medium full") << 1 << QSize(24, 24) << true << 13;
        QTest::newRow("medium three quarters") << 1 << QSize(24, 24) << false << 10;
        QTest::newRow("medium 19 high full") << 1 << QSize(30, 19) << true << 11;
        QTest::newRow("large full") << 2 << QSize(24, 24) << true << 15;
        QTest::newRow("large three quarters") << 2 << QSize(24, 24) << false << 11;
        QTest::newRow("large 19 wide three quarters") << 2 << QSize(19, 30) << false << 10;
    }

    void closeGlyphSize()
    {
        QFETCH(int, level);
        QFETCH(QSize, size);
        QFETCH(bool, fullSize);
        QFETCH(int, glyphSize);
        QCOMPARE(GlyphMetrics::closeGlyphSize(level, size, fullSize), glyphSize);
    }

    void closeGlyphSquareHalvesByIntegerDivision()
    {
        // s 7 and half 3: the square spans seven pixels around the centre.
        QCOMPARE(GlyphMetrics::closeGlyphSquare(QPoint(8, 8), 7), QRect(5, 5, 7, 7));
        // s 10 and half 5: an even size still spans an odd number of pixels.
        QCOMPARE(GlyphMetrics::closeGlyphSquare(QPoint(11, 11), 10), QRect(6, 6, 11, 11));
    }

    void glyphColor_data()
    {
        QTest::addColumn<bool>("saved");
        QTest::addColumn<bool>("hovered");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QColor>("expected");
        const QColor savedColor(40, 80, 120);
        const QColor unsavedColor(200, 30, 30);
        QTest::newRow("saved, at rest") << true << false << false << savedColor;
        QTest::newRow("unsaved, at rest") << false << false << false << unsavedColor;
        QTest::newRow("saved, hovered") << true << true << false << savedColor.lighter(120);
        QTest::newRow("unsaved, hovered") << false << true << false << unsavedColor.lighter(120);
        QTest::newRow("saved, pressed") << true << false << true << savedColor.darker(120);
        QTest::newRow("pressed while hovered") << true << true << true << savedColor.darker(120);
    }

    void glyphColor()
    {
        QFETCH(bool, saved);
        QFETCH(bool, hovered);
        QFETCH(bool, pressed);
        QFETCH(QColor, expected);
        QCOMPARE(GlyphMetrics::glyphColor(QColor(40, 80, 120), QColor(200, 30, 30), saved, hovered,
                                          pressed),
                 expected);
    }

    void propertiesInTheirOrder_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("add") << Kind::Add << QStringList { "savedColor", "unsavedColor", "saved" };
        QTest::newRow("close") << Kind::Close
                               << QStringList { "savedColor", "unsavedColor", "hoverColor",
                                                "saved" };
    }

    void propertiesInTheirOrder()
    {
        QFETCH(Kind, kind);
        QFETCH(QStringList, names);
        const auto button = makeButton(kind, -1);
        const QMetaObject *meta = button->metaObject();
        QStringList found;
        for (int i = meta->propertyOffset(); i < meta->propertyCount(); ++i) {
            const QMetaProperty property = meta->property(i);
            QVERIFY(property.isReadable());
            QVERIFY(property.isWritable());
            QVERIFY(property.isStored());
            found << QString::fromLatin1(property.name());
        }
        QCOMPARE(found, names);
        QCOMPARE(button->property("savedColor").value<QColor>(), QColor(Qt::black));
        QCOMPARE(button->property("unsavedColor").value<QColor>(), QColor(Qt::red));
        QCOMPARE(button->property("saved").toBool(), true);
        if (kind == Kind::Close)
            QCOMPARE(button->property("hoverColor").value<QColor>(), QColor(Qt::transparent));
    }

    void styleSheetSetsTheColours()
    {
        CloseButton button;
        button.setStyleSheet(QStringLiteral(
            "CloseButton { qproperty-savedColor: #102030; qproperty-unsavedColor: #405060;"
            " qproperty-hoverColor: #708090; }"));
        button.ensurePolished();
        QCOMPARE(button.savedColor(), QColor(0x10, 0x20, 0x30));
        QCOMPARE(button.unsavedColor(), QColor(0x40, 0x50, 0x60));
        QCOMPARE(button.hoverColor(), QColor(0x70, 0x80, 0x90));
    }

    void construction_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<int>("level");
        QTest::addColumn<int>("expectedLevel");
        QTest::newRow("add, parent only") << Kind::Add << -1 << 0;
        QTest::newRow("add, large") << Kind::Add << 2 << 2;
        QTest::newRow("close, parent only") << Kind::Close << -1 << 0;
        QTest::newRow("close, medium") << Kind::Close << 1 << 1;
    }

    void construction()
    {
        QFETCH(Kind, kind);
        QFETCH(int, level);
        QFETCH(int, expectedLevel);
        const auto button = makeButton(kind, level);
        QCOMPARE(button->sizeLevel(), expectedLevel);
        QCOMPARE(button->focusPolicy(), Qt::ClickFocus);
        QVERIFY(button->isFlat());
        QCOMPARE(button->cursor().shape(), Qt::ArrowCursor);
        QCOMPARE(button->contentsMargins(), QMargins());
        QVERIFY(!button->autoFillBackground());
        QVERIFY(button->testAttribute(Qt::WA_TranslucentBackground));
    }

    void bothConstructorsTakeTheParent()
    {
        QWidget parent;
        auto *add = new AddButton(&parent);
        auto *largeAdd = new AddButton(2, &parent);
        auto *close = new CloseButton(&parent);
        auto *mediumClose = new CloseButton(1, &parent);
        for (QWidget *child :
             { static_cast<QWidget *>(add), static_cast<QWidget *>(largeAdd),
               static_cast<QWidget *>(close), static_cast<QWidget *>(mediumClose) })
            QCOMPARE(child->parentWidget(), &parent);
    }

    void repaintsOnlyOnAChangedValue_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QByteArray>("name");
        QTest::addColumn<QVariant>("other");
        QTest::newRow("add savedColor")
            << Kind::Add << QByteArray("savedColor") << QVariant(QColor(Qt::blue));
        QTest::newRow("add unsavedColor")
            << Kind::Add << QByteArray("unsavedColor") << QVariant(QColor(Qt::green));
        QTest::newRow("add saved") << Kind::Add << QByteArray("saved") << QVariant(false);
        QTest::newRow("close savedColor")
            << Kind::Close << QByteArray("savedColor") << QVariant(QColor(Qt::blue));
        QTest::newRow("close unsavedColor")
            << Kind::Close << QByteArray("unsavedColor") << QVariant(QColor(Qt::green));
        QTest::newRow("close hoverColor")
            << Kind::Close << QByteArray("hoverColor") << QVariant(QColor(Qt::yellow));
        QTest::newRow("close saved") << Kind::Close << QByteArray("saved") << QVariant(false);
    }

    void repaintsOnlyOnAChangedValue()
    {
        QFETCH(Kind, kind);
        QFETCH(QByteArray, name);
        QFETCH(QVariant, other);
        const auto button = makeButton(kind, -1);
        button->resize(20, 20);
        button->show();
        QVERIFY(QTest::qWaitForWindowExposed(button.get()));
        PaintCounter counter;
        button->installEventFilter(&counter);
        QCoreApplication::processEvents();
        counter.paints = 0;

        QVERIFY(button->setProperty(name, button->property(name)));
        QCoreApplication::processEvents();
        QCOMPARE(counter.paints, 0);

        QVERIFY(button->setProperty(name, other));
        QCOMPARE(button->property(name), other);
        QTRY_VERIFY(counter.paints > 0);
    }

    void tabCloseButtonDrawsASevenPixelCross()
    {
        CloseButton button;
        button.setProperty("fullSizeCloseSymbol", true);
        button.resize(17, 17);
        const QRect square(5, 5, 7, 7);
        const QImage cross = paintAlone(&button);
        const QRect bounds = paintedBounds(cross);
        QVERIFY2(bounds.contains(square.adjusted(1, 1, -1, -1)), qPrintable(debug(bounds)));
        QVERIFY2(square.adjusted(-1, -1, 1, 1).contains(bounds), qPrintable(debug(bounds)));
        QVERIFY(cross.pixelColor(8, 8).alpha() > 128);

        // Unsaved: a circle in the same square, open in the middle.
        button.setSaved(false);
        const QImage circle = paintAlone(&button);
        const QRect circleBounds = paintedBounds(circle);
        QVERIFY2(square.adjusted(-1, -1, 1, 1).contains(circleBounds),
                 qPrintable(debug(circleBounds)));
        QVERIFY(circleBounds.width() >= square.width() - 1);
        QCOMPARE(circle.pixelColor(8, 8).alpha(), 0);
        QVERIFY(circle.pixelColor(8, 5).alpha() > 32);
    }

    void withoutTheFullSizePropertyTheCrossIsThreeQuarters()
    {
        CloseButton button;
        button.resize(20, 20);
        // s 7 around the centre (9, 9); with the property it is 9. A pen this thin is drawn by
        // Qt's one-pixel line code, whose ends may stray a pixel further.
        const QRect square(6, 6, 7, 7);
        const QRect bounds = paintedBounds(paintAlone(&button));
        QVERIFY2(bounds.contains(square.adjusted(1, 1, -1, -1)), qPrintable(debug(bounds)));
        QVERIFY2(square.adjusted(-2, -2, 2, 2).contains(bounds), qPrintable(debug(bounds)));

        button.setProperty("fullSizeCloseSymbol", true);
        const QRect fullBounds = paintedBounds(paintAlone(&button));
        QVERIFY2(fullBounds.contains(QRect(5, 5, 9, 9).adjusted(1, 1, -1, -1)),
                 qPrintable(debug(fullBounds)));
        QVERIFY2(fullBounds.width() > bounds.width(), qPrintable(debug(fullBounds)));
    }

    void hoverBackgroundOnlyWithAVisibleHoverColour()
    {
        CloseButton button;
        button.resize(20, 20);
        button.setSavedColor(QColor(0, 0, 160));
        const QImage atRest = paintAlone(&button);
        QCOMPARE(atRest.pixelColor(0, 0).alpha(), 0);

        // Transparent by default: no background, yet the glyph turns lighter.
        sendEnter(&button);
        const QImage hovered = paintAlone(&button);
        QCOMPARE(hovered.pixelColor(0, 0).alpha(), 0);
        QVERIFY(hovered.pixelColor(9, 9).lightness() > atRest.pixelColor(9, 9).lightness());

        const QColor hoverColor(220, 200, 180);
        button.setHoverColor(hoverColor);
        QCOMPARE(paintAlone(&button).pixelColor(0, 0).rgba(), hoverColor.rgba());
        button.setDown(true);
        QCOMPARE(paintAlone(&button).pixelColor(0, 0).rgba(), hoverColor.darker(110).rgba());
        button.setDown(false);
        button.setHoverColor(QColor());
        QCOMPARE(paintAlone(&button).pixelColor(0, 0).alpha(), 0);

        button.setHoverColor(hoverColor);
        sendLeave(&button);
        QCOMPARE(paintAlone(&button).pixelColor(0, 0).alpha(), 0);
    }

    void largeAddButtonNineteenHighHasBarsOfSix()
    {
        AddButton button(2);
        button.resize(40, 19);
        const QRect bounds = paintedBounds(paintAlone(&button));
        // Centre (19, 9), half-length 6: bars from 13 to 25 and from 3 to 15.
        QVERIFY2(bounds.left() >= 12 && bounds.left() <= 13, qPrintable(debug(bounds)));
        QVERIFY2(bounds.right() >= 25 && bounds.right() <= 26, qPrintable(debug(bounds)));
        QVERIFY2(bounds.top() >= 2 && bounds.top() <= 3, qPrintable(debug(bounds)));
        QVERIFY2(bounds.bottom() >= 15 && bounds.bottom() <= 16, qPrintable(debug(bounds)));
    }

private:
    static QString debug(const QRect &rect)
    {
        return QStringLiteral("painted %1,%2 %3x%4")
            .arg(rect.x())
            .arg(rect.y())
            .arg(rect.width())
            .arg(rect.height());
    }
};

QTEST_MAIN(TestCloseButtons)
#include "tst_closebuttons.moc"
