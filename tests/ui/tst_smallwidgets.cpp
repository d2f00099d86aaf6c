/*
 * These tests check a small widget kit: pill labels, a search field, a title-font group box,
 * segmented controls, side buttons, and icons that are tinted or painted in a given colour. Most
 * of them come in pairs, where a `_data` slot fills a table and Qt Test runs the slot of the same
 * name once for each row. Painting is tested by rendering an unshown widget into a white pixmap
 * and reading single pixels, so sizes and coordinates are chosen by hand to hit exact spots. The
 * tests share no state apart from the process-wide screen scale override, which `cleanup()` puts
 * back.
 */
#include "core/utilities_fonts.h"
#include "ui/framelessgroupbox.h"
#include "ui/kiticons.h"
#include "ui/labelwithpillwidget.h"
#include "ui/pilllabel.h"
#include "ui/scrollareabottomrightcornerwidget.h"
#include "ui/searchedit.h"
#include "ui/segmentedcontrol.h"
#include "ui/sidebutton.h"
#include "ui/titlefontgroupbox.h"

#include <QLabel>
#include <QLayout>
#include <QPushButton>
#include <QtTest>

#include <functional>

namespace {

// Records the key presses that its children pass on.
class KeyWitness : public QWidget
{
public:
    // Key codes in order of arrival, without their modifiers.
    QList<int> keys;

protected:
    // The base class is not called, so the event stays accepted and goes no further up.
    // `QWidget::keyPressEvent` would ignore it and hand it to the next parent.
    void keyPressEvent(QKeyEvent *event) override { keys.append(event->key()); }
};

// Asks for the first size the icon reports, so the tests compare the pixels as they were stored or
// drawn and not a scaled copy. An icon without sizes, such as a null one, gives a null image.
QImage imageOf(const QIcon &icon)
{
    // Must be checked for emptiness before `first()`, which asserts on an empty list.
    const QList<QSize> sizes = icon.availableSizes();
    return sizes.isEmpty() ? QImage() : icon.pixmap(sizes.first()).toImage();
}

// The source image for the tinting tests. `runIcon` also tints it to get the expected result for a
// colour without an image.
const QString blackRun = QStringLiteral(":/images/Run - 000000.png");

} // namespace

using WidgetFactory = std::function<QWidget *(QWidget *parent)>;
// Test tables keep their cells as meta-types, so a `std::function` has to be declared as one
// before `addColumn` and `QFETCH` can carry it.
Q_DECLARE_METATYPE(WidgetFactory)
using IconMaker = std::function<QIcon(const QColor &)>;
Q_DECLARE_METATYPE(IconMaker)

class TestSmallWidgets : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and every data row, also after a failed compare
    // has returned early. A scale set by one row therefore cannot change the font sizes seen by
    // the next.
    void cleanup() { Utilities::setScreenScaleFactorOverride(0); }

    // Three blanks trim to nothing, so the pill is hidden with zero margins. " 12 " trims to "12"
    // and gets 6 pixels of room at the left and right only.
    void pillText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("shown");
        QTest::addColumn<QString>("pillText");
        QTest::addColumn<QMargins>("margins");
        QTest::newRow("blanks hide the pill") << "   " << false << QString() << QMargins();
        QTest::newRow("text shows it trimmed") << " 12 " << true << "12" << QMargins(6, 0, 6, 0);
    }

    void pillText()
    {
        QFETCH(QString, text);
        QFETCH(bool, shown);
        QFETCH(QString, pillText);
        QFETCH(QMargins, margins);
        LabelWithPillWidget widget;
        // Showing a pill first proves that blanks turn its painting off again.
        widget.setPillText(QStringLiteral("3"));
        widget.setPillText(text);
        // The widget is never shown, so `isVisible()` would be false in both rows. `isHidden()`
        // reports only whether the label itself was explicitly hidden.
        QCOMPARE(!widget.pillLabel->isHidden(), shown);
        QCOMPARE(widget.pillLabel->text(), pillText);
        QCOMPARE(widget.pillLabel->drawPill, shown);
        QCOMPARE(widget.pillLabel->contentsMargins(), margins);
        // The two ways of filling the label exclude each other: while the pill is drawn the
        // automatic background must be off, or it would fill the whole rectangle behind the
        // rounded shape.
        QCOMPARE(widget.pillLabel->autoFillBackground(), !shown);
        QCOMPARE(widget.pillLabel->fillColor.isValid(), shown);
    }

    // An invalid `expected` stands for the palette's text colour. The two selection states differ
    // in the colour used and also in the strength of the fill, 32 when unselected and 64 when
    // selected.
    void pillColours_data()
    {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QColor>("pillColor");
        QTest::addColumn<QColor>("selectedPillColor");
        QTest::addColumn<QColor>("expected");
        QTest::addColumn<int>("alpha");
        const QColor pill(10, 120, 200);
        const QColor selectedPill(200, 40, 30);
        QTest::newRow("unselected") << false << pill << selectedPill << pill << 32;
        QTest::newRow("selected") << true << pill << selectedPill << selectedPill << 64;
        QTest::newRow("unselected without colours")
            << false << QColor() << QColor() << QColor() << 32;
        QTest::newRow("selected without colours") << true << QColor() << QColor() << QColor() << 64;
    }

    void pillColours()
    {
        QFETCH(bool, selected);
        QFETCH(QColor, pillColor);
        QFETCH(QColor, selectedPillColor);
        QFETCH(QColor, expected);
        QFETCH(int, alpha);
        LabelWithPillWidget widget;
        // The fallback is read from the widget's own palette, so the test does not depend on the
        // colours of the desktop it runs on.
        const QColor colour
            = expected.isValid() ? expected : widget.palette().color(QPalette::WindowText);
        widget.setPillText(QStringLiteral("7"));
        // Colours and selection are set after the text, so the pill already on display has to take
        // them over without the text being set again.
        widget.setPillColors(pillColor, selectedPillColor);
        widget.setSelected(selected);
        QCOMPARE(widget.pillLabel->textColor, colour);
        // The fill is the text colour with only its alpha changed. For the "selected" row that is
        // (200, 40, 30) for the text and the same colour at alpha 64 for the fill.
        QColor fill = colour;
        fill.setAlpha(alpha);
        QCOMPARE(widget.pillLabel->fillColor, fill);
    }

    void pillPaintsItsFill()
    {
        PillLabel label;
        label.resize(40, 20);
        label.setText(QStringLiteral("9"));
        // `LabelWithPillWidget` normally keeps these fields in step. Here the label stands alone,
        // so the test sets them itself, in the combination that `pillText` expects for a shown
        // pill.
        label.setAutoFillBackground(false);
        label.drawPill = true;
        label.fillColor = QColor(0, 0, 255);
        label.textColor = QColor(255, 0, 0);
        QPixmap pixmap(label.size());
        pixmap.fill(Qt::white);
        // `DrawChildren` without `DrawWindowBackground` keeps the palette's background out of the
        // pixmap, so white means that the label painted nothing there.
        label.render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage image = pixmap.toImage();
        // The fill is opaque here, so the pixel must match exactly. A translucent one would mix
        // with the white below it.
        QCOMPARE(image.pixelColor(6, 3), QColor(0, 0, 255));
        // Rounded corners and the spare pixel at the right and bottom stay unpainted.
        QVERIFY(image.pixelColor(0, 0) != QColor(0, 0, 255));
        QCOMPARE(image.pixelColor(39, 10), QColor(Qt::white));
        QCOMPARE(image.pixelColor(20, 19), QColor(Qt::white));
    }

    // The modifiers travel as a plain `int` and are cast back in the test, which saves registering
    // the flag type for the table.
    void searchEscape_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("left");
        QTest::newRow("escape alone clears") << int(Qt::NoModifier) << QString();
        QTest::newRow("shift escape keeps the text") << int(Qt::ShiftModifier) << "needle";
    }

    void searchEscape()
    {
        QFETCH(int, modifiers);
        QFETCH(QString, left);
        // The parent lives on the stack and owns the edit, which is deleted along with it.
        KeyWitness parent;
        auto *edit = new SearchEdit(&parent);
        edit->setText(QStringLiteral("needle"));
        // A click is a press and a release, and the witness records presses only, so one click
        // should leave one Escape. With Shift held, Qt Test also sends events for the Shift key
        // itself, which is why Escape is counted instead of comparing the whole list.
        QTest::keyClick(edit, Qt::Key_Escape, Qt::KeyboardModifiers(modifiers));
        QCOMPARE(edit->text(), left);
        // The field's own handling ran: it passes Escape on to the widget around it.
        QCOMPARE(parent.keys.count(Qt::Key_Escape), 1);
    }

    // Guards the other side of the Escape handling: ordinary keys must still reach the line edit's
    // own code and be typed.
    void searchTypesLikeALineEdit()
    {
        SearchEdit edit;
        QTest::keyClicks(&edit, QStringLiteral("ab"));
        QCOMPARE(edit.text(), QStringLiteral("ab"));
    }

    // The sizes are 14 and 10 points divided by the scale and cut to whole points. At 1.5 that is
    // 9.33 to 9 and 6.67 to 6, at 1.25 it is 11.2 to 11 and 8. The 6.67 is the value that tells
    // truncation from rounding, which would give 7.
    void fontsFollowTheScreenScale_data()
    {
        QTest::addColumn<float>("scale");
        QTest::addColumn<int>("searchPoints");
        QTest::addColumn<int>("titlePoints");
        QTest::newRow("scale 1") << 1.0f << 14 << 10;
        QTest::newRow("scale 1.5") << 1.5f << 9 << 6;
        QTest::newRow("scale 1.25 truncates") << 1.25f << 11 << 8;
    }

    void fontsFollowTheScreenScale()
    {
        QFETCH(float, scale);
        QFETCH(int, searchPoints);
        QFETCH(int, titlePoints);
        // The override has to be in place before the edit is built, because its font is checked
        // straight after construction.
        Utilities::setScreenScaleFactorOverride(scale);
        SearchEdit edit;
        QCOMPARE(edit.font().pointSize(), searchPoints);
        const QFont title = TitleFontGroupBox::titleFont();
        QCOMPARE(title.pointSize(), titlePoints);
        QCOMPARE(title.family(), uiFontFamily());
        QCOMPARE(title.weight(), QFont::Bold);
        QVERIFY(!title.italic());
    }

    // The title is drawn in the title font even when the box's own font is much larger.
    void groupBoxTitleUsesTheTitleFont()
    {
        TitleFontGroupBox box(QStringLiteral("Wide title text here"));
        QFont large = box.font();
        large.setPointSize(30);
        box.setFont(large);
        box.resize(400, 120);
        QPixmap pixmap(box.size());
        pixmap.fill(Qt::white);
        box.render(&pixmap);
        const QImage image = pixmap.toImage();
        // Both widths are measured with the fonts of the machine running the test, so no pixel
        // count has to be written down.
        const int titleWidth
            = QFontMetrics(TitleFontGroupBox::titleFont()).horizontalAdvance(box.title());
        const int largeWidth = QFontMetrics(large).horizontalAdvance(box.title());
        // Stays at -1 when no dark pixel is found, which the check below treats as a title that
        // was not painted.
        int inkRight = -1;
        // Only the top 60 rows are scanned, where the title sits. A grey value under 100 counts as
        // ink, which leaves out the white ground and light edge pixels.
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (qGray(image.pixel(x, y)) < 100)
                    inkRight = std::max(inkRight, x);
            }
        }
        // The limit lies halfway between the two widths, leaving room for the title's indent. If
        // the title took 120 pixels in its own font and 360 in the large one, ink would have to
        // end before column 240.
        QVERIFY2(inkRight > 0 && inkRight < (titleWidth + largeWidth) / 2,
                 qPrintable(QStringLiteral("title ink ends at %1").arg(inkRight)));
    }

    // Each `false` stands for a null pointer in the button list. Positions are counted after the
    // nulls are dropped, so the second and fourth of five entries become "first" and "last", and a
    // single survivor is "only".
    void segmentedPositions_data()
    {
        QTest::addColumn<QList<bool>>("present");
        QTest::addColumn<QStringList>("positions");
        QTest::newRow("one button") << QList<bool> { true } << QStringList { "only" };
        QTest::newRow("three buttons")
            << QList<bool> { true, true, true } << QStringList { "first", "middle", "last" };
        QTest::newRow("nulls dropped first")
            << QList<bool> { false, true, false, true, false } << QStringList { "first", "last" };
        QTest::newRow("nulls around one")
            << QList<bool> { false, true, false } << QStringList { "only" };
        QTest::newRow("nothing") << QList<bool> { false } << QStringList {};
    }

    void segmentedPositions()
    {
        QFETCH(QList<bool>, present);
        QFETCH(QStringList, positions);
        QWidget window;
        QList<QPushButton *> buttons;
        for (const bool here : present) {
            // The buttons start as children of the window and not of the control, so the parent
            // check further down proves that the control took them over.
            buttons.append(here ? new QPushButton(QStringLiteral("x"), &window) : nullptr);
        }
        // A list holding nothing but nulls must still give a usable control with a layout, since
        // the checks below dereference both in the "nothing" row as well.
        QWidget *control = createSegmentedControl(buttons, &window);
        QCOMPARE(control->parentWidget(), &window);
        QCOMPARE(control->property("segmentedControl"), QVariant(true));
        QCOMPARE(control->layout()->contentsMargins(), QMargins());
        QCOMPARE(control->layout()->spacing(), 0);
        QStringList given;
        // `std::as_const` keeps the range loop from detaching the shared list.
        for (QPushButton *button : std::as_const(buttons)) {
            if (!button)
                continue;
            QCOMPARE(button->parentWidget(), control);
            QCOMPARE(button->property("segmentedControlButton"), QVariant(true));
            QCOMPARE(button->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
            given.append(button->property("segmentedPosition").toString());
        }
        // Positions are gathered in the order the buttons were passed in, so this compares the
        // order as well as the names.
        QCOMPARE(given, positions);
        // The layout may hold the real buttons only, with no spacer or gap left for a null.
        QCOMPARE(control->layout()->count(), positions.size());
    }

    void segmentedButton()
    {
        QWidget parent;
        QPushButton *button = createSegmentedControlButton(QStringLiteral("Rows"), &parent);
        QCOMPARE(button->text(), QStringLiteral("Rows"));
        QCOMPARE(button->parentWidget(), &parent);
        QVERIFY(button->isCheckable());
        QVERIFY(button->isFlat());
        QCOMPARE(button->property("segmentedControlButton"), QVariant(true));
        // A button on its own has no position yet. `createSegmentedControl` assigns it, once the
        // neighbours are known.
        QVERIFY(!button->property("segmentedPosition").isValid());
    }

    // The glyph is 15 x 11, centred; in a 17 x 13 button it starts at (1, 1).
    void sideButtonPainting_data()
    {
        QTest::addColumn<int>("side");
        QTest::addColumn<bool>("pressed");
        QTest::addColumn<QPoint>("dividerPixel");
        QTest::addColumn<QPoint>("besideDivider");
        // A one-pixel line centred on 7.5 covers exactly row 7 of the glyph, which is row 1 + 7 =
        // 8 of the button. The row next to it must still show the background, so a line that is
        // blurred or one pixel off fails.
        QTest::newRow("pressed bottom: row 7.5 down")
            << int(SideButton::Bottom) << true << QPoint(8, 1 + 7) << QPoint(8, 1 + 6);
        // Column 5 of the glyph is button column 6. The second point is on the side towards the
        // middle, as it is for the right-hand divider at column 10.
        QTest::newRow("left: column 5.5 in")
            << int(SideButton::Left) << false << QPoint(1 + 5, 6) << QPoint(1 + 6, 6);
        QTest::newRow("right: column 9.5 in")
            << int(SideButton::Right) << true << QPoint(1 + 9, 6) << QPoint(1 + 8, 6);
    }

    void sideButtonPainting()
    {
        QFETCH(int, side);
        QFETCH(bool, pressed);
        QFETCH(QPoint, dividerPixel);
        QFETCH(QPoint, besideDivider);
        const QColor icon(200, 0, 0);
        const QColor hover(0, 0, 200);
        SideButton button(static_cast<SideButton::Side>(side));
        button.setFixedSize(17, 13);
        button.setIconColor(icon);
        button.setHoverColor(hover);
        // Sets the pressed look directly, without mouse events or a click.
        button.setDown(pressed);
        QPixmap pixmap(button.size());
        pixmap.fill(Qt::white);
        button.render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage image = pixmap.toImage();
        // Pressed, the hover colour is expected up to the outermost pixels. Otherwise the button
        // leaves its ground unpainted and the white of the pixmap shows through.
        const QColor background = pressed ? hover : QColor(Qt::white);
        QCOMPARE(image.pixelColor(0, 0), background);
        QCOMPARE(image.pixelColor(16, 12), background);
        QCOMPARE(image.pixelColor(dividerPixel), icon);
        QCOMPARE(image.pixelColor(besideDivider), background);
        // The outline's corners.
        QCOMPARE(image.pixelColor(1, 1), icon);
        // The last pixel of the glyph: 1 + 15 - 1 = 15 across and 1 + 11 - 1 = 11 down.
        QCOMPARE(image.pixelColor(15, 11), icon);
    }

    // The constructor takes a plain number, so a side that has no divider is possible. The outline
    // is then all that may be drawn.
    void sideButtonWithoutDivider()
    {
        SideButton button(7);
        button.setFixedSize(17, 13);
        button.setIconColor(Qt::red);
        QPixmap pixmap(button.size());
        pixmap.fill(Qt::white);
        button.render(&pixmap, QPoint(), QRegion(), QWidget::DrawChildren);
        const QImage image = pixmap.toImage();
        // The glyph covers columns 1 to 15 and rows 1 to 11. Leaving out its one-pixel outline
        // gives 2 to 14 and 2 to 10.
        for (int x = 2; x < 15; ++x) {
            for (int y = 2; y < 11; ++y)
                QCOMPARE(image.pixelColor(x, y), QColor(Qt::white));
        }
    }

    void sideButtonBasics()
    {
        SideButton button(SideButton::Right);
        QCOMPARE(button.side(), int(SideButton::Right));
        QVERIFY(button.isFlat());
        QVERIFY(!button.isCheckable());
        QCOMPARE(button.focusPolicy(), Qt::ClickFocus);
        // With this attribute Qt repaints the button when the pointer enters or leaves it, which a
        // hover colour depends on.
        QVERIFY(button.testAttribute(Qt::WA_Hover));
        QCOMPARE(button.iconColor(), QColor(Qt::black));
        QCOMPARE(button.hoverColor(), QColor(Qt::transparent));
    }

    void sideButtonColourSignals_data()
    {
        QTest::addColumn<QByteArray>("property");
        QTest::newRow("icon colour") << QByteArray("iconColor");
        QTest::newRow("hover colour") << QByteArray("hoverColor");
    }

    // Goes through the meta-object, as a style sheet does, so one body serves both properties by
    // name.
    void sideButtonColourSignals()
    {
        QFETCH(QByteArray, property);
        SideButton button(SideButton::Left);
        const QMetaProperty meta
            = button.metaObject()->property(button.metaObject()->indexOfProperty(property));
        // Also catches a misspelt or missing property: its index is -1, which gives an invalid
        // `QMetaProperty` without a notify signal.
        QVERIFY(meta.hasNotifySignal());
        QSignalSpy spy(&button, meta.notifySignal());
        const QColor colour(1, 2, 3);
        QVERIFY(button.setProperty(property, colour));
        // Setting the same colour again still succeeds but must not emit, so the spy ends at one
        // signal and not two.
        QVERIFY(button.setProperty(property, colour));
        QCOMPARE(spy.count(), 1);
        QCOMPARE(button.property(property).value<QColor>(), colour);
    }

    // The style sheet finds the kit's classes by name and sets their colours through
    // "qproperty-"; the classes without a meta-object of their own stay out of reach.
    void styleSheetReach_data()
    {
        QTest::addColumn<WidgetFactory>("create");
        QTest::addColumn<QString>("sheet");
        // An empty name means that the sheet sets a plain `color`, which is read back from the
        // widget's palette.
        QTest::addColumn<QByteArray>("property");
        QTest::addColumn<bool>("reached");
        const WidgetFactory side = [](QWidget *p) { return new SideButton(SideButton::Left, p); };
        QTest::newRow("side button icon colour")
            << side << "SideButton { qproperty-iconColor: #123456; }" << QByteArray("iconColor")
            << true;
        QTest::newRow("side button hover colour")
            << side << "SideButton { qproperty-hoverColor: #123456; }" << QByteArray("hoverColor")
            << true;
        QTest::newRow("corner colour")
            << WidgetFactory([](QWidget *p) { return new ScrollAreaBottomRightCornerWidget(p); })
            << "ScrollAreaBottomRightCornerWidget { qproperty-cornerColor: #123456; }"
            << QByteArray("cornerColor") << true;
        QTest::newRow("pill label") << WidgetFactory([](QWidget *p) { return new PillLabel(p); })
                                    << "PillLabel { color: #123456; }" << QByteArray() << true;
        QTest::newRow("search edit") << WidgetFactory([](QWidget *p) { return new SearchEdit(p); })
                                     << "SearchEdit { color: #123456; }" << QByteArray() << true;
        QTest::newRow("frameless group box")
            << WidgetFactory([](QWidget *p) { return new FramelessGroupBox(p); })
            << "FramelessGroupBox { color: #123456; }" << QByteArray() << true;
        QTest::newRow("title font group box is a QGroupBox to the sheet")
            << WidgetFactory([](QWidget *p) { return new TitleFontGroupBox(p); })
            << "TitleFontGroupBox { color: #123456; }" << QByteArray() << false;
        QTest::newRow("label with pill is a QWidget to the sheet")
            << WidgetFactory([](QWidget *p) { return new LabelWithPillWidget(p); })
            << "LabelWithPillWidget { color: #123456; }" << QByteArray() << false;
    }

    void styleSheetReach()
    {
        QFETCH(WidgetFactory, create);
        QFETCH(QString, sheet);
        QFETCH(QByteArray, property);
        QFETCH(bool, reached);
        QWidget window;
        // The sheet is set on the parent, and the widget created afterwards takes it over from
        // there.
        window.setStyleSheet(sheet);
        QWidget *widget = create(&window);
        // Style sheet rules are applied when a widget is polished, which normally happens on first
        // show. This widget is never shown, so the step is forced.
        widget->ensurePolished();
        const QColor wanted(0x12, 0x34, 0x56);
        // A line edit draws its text in the palette's `Text` role, while the labels and boxes use
        // `WindowText`. Reading the wrong role would miss a rule that did apply.
        const QColor got = property.isEmpty()
            ? (qobject_cast<QLineEdit *>(widget) ? widget->palette().color(QPalette::Text)
                                                 : widget->palette().color(QPalette::WindowText))
            : widget->property(property).value<QColor>();
        // In the rows with `reached` false the colour must differ, so gaining a meta-object of its
        // own would make such a class fail here.
        QCOMPARE(got == wanted, reached);
    }

    void tintedIconIsCached()
    {
        const QIcon first = tintedIcon(blackRun, QColor(0x20, 0x80, 0x40));
        const QIcon second = tintedIcon(blackRun, QColor(0x20, 0x80, 0x40));
        QVERIFY(!first.isNull());
        // Equal cache keys mean that both icons share the same data, which is stricter than having
        // equal pixels. One step more blue in the next check must already give a separate icon.
        QCOMPARE(second.cacheKey(), first.cacheKey());
        QVERIFY(tintedIcon(blackRun, QColor(0x20, 0x80, 0x41)).cacheKey() != first.cacheKey());
        // An invalid colour is black.
        QCOMPARE(tintedIcon(blackRun, QColor()).cacheKey(),
                 tintedIcon(blackRun, Qt::black).cacheKey());
    }

    void tintedIconRecolours()
    {
        const QColor colour(0x20, 0x80, 0x40);
        // Both images are brought to the same unpremultiplied format, so that alpha and colour can
        // be compared pixel by pixel.
        const QImage source = QImage(blackRun).convertToFormat(QImage::Format_ARGB32);
        const QImage tinted
            = imageOf(tintedIcon(blackRun, colour)).convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(tinted.size(), source.size());
        int opaque = 0;
        for (int y = 0; y < source.height(); ++y) {
            for (int x = 0; x < source.width(); ++x) {
                const QColor before = source.pixelColor(x, y);
                const QColor after = tinted.pixelColor(x, y);
                QCOMPARE(after.alpha(), before.alpha());
                // Only fully opaque pixels are held to the exact colour. In translucent ones
                // premultiplied storage can round the channels, so just their alpha is checked.
                if (before.alpha() == 255) {
                    ++opaque;
                    QCOMPARE(after.rgb(), colour.rgb());
                }
            }
        }
        // Without an opaque pixel in the source, the loop above would pass without having compared
        // a single colour.
        QVERIFY(opaque > 0);
    }

    // Asks twice, so that whatever the first failure leaves behind cannot turn the second answer
    // into an icon.
    void missingImageIsEmptyEachTime()
    {
        const QString missing = QStringLiteral(":/images/No Such Image - 000000.png");
        QVERIFY(tintedIcon(missing, Qt::red).isNull());
        QVERIFY(tintedIcon(missing, Qt::red).isNull());
    }

    // An empty `ownImage` marks the colour for which the black image has to be tinted instead.
    void runIcon_data()
    {
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QString>("ownImage");
        QTest::newRow("white has its own image") << QColor(Qt::white) << "Run - ffffff.png";
        QTest::newRow("black has its own image") << QColor(Qt::black) << "Run - 000000.png";
        QTest::newRow("invalid is black") << QColor() << "Run - 000000.png";
        QTest::newRow("colour without an image") << QColor(0x12, 0x34, 0x56) << QString();
    }

    void runIcon()
    {
        QFETCH(QColor, colour);
        QFETCH(QString, ownImage);
        const QImage got = imageOf(makeRunIcon(colour));
        QVERIFY(!got.isNull());
        if (!ownImage.isEmpty()) {
            const QImage own(QStringLiteral(":/images/") + ownImage);
            QVERIFY(!own.isNull());
            QCOMPARE(got.convertToFormat(QImage::Format_ARGB32),
                     own.convertToFormat(QImage::Format_ARGB32));
        } else {
            // Checks the premise of this branch: if an image for 123456 were added to the
            // resources, the comparison with a tinted icon would no longer be the right one.
            QVERIFY(!QFile::exists(QStringLiteral(":/images/Run - 123456.png")));
            QCOMPARE(got, imageOf(tintedIcon(blackRun, colour)));
        }
    }

    void paintedIcons_data()
    {
        QTest::addColumn<IconMaker>("make");
        QTest::addColumn<int>("side");
        // The functions are wrapped in `IconMaker` so that all rows share one column type. `side`
        // is both width and height.
        QTest::newRow("save") << IconMaker(makeSaveIcon) << 17;
        QTest::newRow("dock") << IconMaker(makeDockIcon) << 24;
        QTest::newRow("undock") << IconMaker(makeUndockIcon) << 24;
    }

    void paintedIcons()
    {
        QFETCH(IconMaker, make);
        QFETCH(int, side);
        const QImage red = imageOf(make(QColor(255, 0, 0)));
        QCOMPARE(red.size(), QSize(side, side));
        QCOMPARE(imageOf(make(QColor())), imageOf(make(Qt::black)));
        bool anyRed = false;
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                const QColor pixel = red.pixelColor(x, y);
                // Smoothed edges may have any alpha and a slightly rounded red, so only stray
                // green or blue counts as a wrong colour.
                QVERIFY(pixel.alpha() == 0 || (pixel.green() == 0 && pixel.blue() == 0));
                anyRed = anyRed || pixel.alpha() == 255;
            }
        }
        // Rules out an empty or wholly translucent picture, which the loop alone would accept.
        QVERIFY(anyRed);
        QCOMPARE(red.pixelColor(0, 0).alpha(), 0);
    }
};

// Supplies a `main()` with the application object that widgets need. The moc output is included
// below because the `Q_OBJECT` class is declared in this source file.
QTEST_MAIN(TestSmallWidgets)
#include "tst_smallwidgets.moc"
