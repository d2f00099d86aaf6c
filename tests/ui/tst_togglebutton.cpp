/*
 * Checks a switch whose thumb moves between offset 8 when off and 20 when on, and the ToggleButton
 * around it that adds text, colours and toggledSignal. The tests act on the inner switchButton and
 * read the result from its offset, from the outer widget's state and signal, or from painted
 * pixels. A left click or the space key slides the thumb, so its offset is read once right after
 * the input and again after the event loop has turned. Changes made from code place the thumb at
 * once.
 */
#include "support/widgetimage.h"
#include "ui/togglebutton.h"

#include <QImage>
#include <QLabel>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QtTest>

class TestToggleButton : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void geometry();
    void setWithoutAnimation_data();
    void setWithoutAnimation();
    void clickSlidesThumb();
    void otherButtonsStartNoAnimation();
    void thumbFollowsEveryStateChange_data();
    void thumbFollowsEveryStateChange();
    void labelIsNotClickable();
    void text();
    void colours_data();
    void colours();
    void disabledUsesPalette();
};

void TestToggleButton::geometry()
{
    ToggleButton toggle;
    QCOMPARE(toggle.switchButton->sizeHint(), QSize(28, 16));
    QCOMPARE(toggle.switchButton->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    QVERIFY(toggle.switchButton->isCheckable());
    // A new switch is off: its thumb centre is half the 16 pixel height from the left, and the on
    // position mirrors it at 28 - 8 = 20.
    QCOMPARE(toggle.switchButton->offset(), 8);
}

void TestToggleButton::setWithoutAnimation_data()
{
    QTest::addColumn<bool>("from");
    QTest::addColumn<bool>("to");
    QTest::addColumn<int>("offset");
    QTest::addColumn<int>("toggles");
    QTest::newRow("off to on") << false << true << 20 << 1;
    QTest::newRow("on to off") << true << false << 8 << 1;
    // Setting the state it already has must neither move the thumb nor send a signal.
    QTest::newRow("on again") << true << true << 20 << 0;
}

void TestToggleButton::setWithoutAnimation()
{
    QFETCH(bool, from);
    QFETCH(bool, to);
    QFETCH(int, offset);
    QFETCH(int, toggles);
    ToggleButton toggle(QStringLiteral("Freeze"));
    toggle.switchButton->setCheckedWithoutAnimation(from);
    // Made after the first state is set, so that only the second change is counted.
    QSignalSpy spy(&toggle, &ToggleButton::toggledSignal);
    toggle.switchButton->setCheckedWithoutAnimation(to);
    QCOMPARE(toggle.switchButton->offset(), offset);
    QCOMPARE(toggle.isChecked(), to);
    QCOMPARE(spy.count(), toggles);
    // Without a signal there is no first entry to read, so the value is checked only when one is
    // expected.
    if (toggles)
        QCOMPARE(spy.at(0).at(0).toBool(), to);
}

void TestToggleButton::clickSlidesThumb()
{
    ToggleButton toggle;
    toggle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toggle));
    QSignalSpy spy(&toggle, &ToggleButton::toggledSignal);
    QTest::mouseClick(toggle.switchButton, Qt::LeftButton);
    // The signal comes with the click itself; it does not wait for the thumb to arrive.
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.at(0).at(0).toBool());
    // The thumb slides over 120 ms instead of jumping.
    QVERIFY(toggle.switchButton->offset() < 20);
    // Turns the event loop until the animation has brought the thumb to its end.
    QTRY_COMPARE(toggle.switchButton->offset(), 20);
    // The count of one from the left click must not grow.
    QTest::mouseClick(toggle.switchButton, Qt::RightButton);
    QCOMPARE(spy.count(), 1);
}

void TestToggleButton::otherButtonsStartNoAnimation()
{
    ToggleButton toggle;
    toggle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toggle));
    // Found through its parent, so the animation has to remain a child of the switch.
    auto *animation = toggle.switchButton->findChild<QPropertyAnimation *>();
    QVERIFY(animation);
    for (const Qt::MouseButton button : { Qt::RightButton, Qt::MiddleButton }) {
        QTest::mouseClick(toggle.switchButton, button);
        // Read straight after the click, before the loop could let a started animation run out.
        QCOMPARE(animation->state(), QAbstractAnimation::Stopped);
        QVERIFY(!toggle.isChecked());
        QCOMPARE(toggle.switchButton->offset(), 8);
    }
}

// The thumb once stayed at its old end when the state changed other than by a click, so the
// switch showed the opposite of its state.
void TestToggleButton::thumbFollowsEveryStateChange_data()
{
    // "slides" says whether the thumb must still be on its way right after the change or already
    // at its end.
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("slides");
    QTest::newRow("space key") << "space" << true;
    QTest::newRow("plain setChecked") << "setChecked" << false;
    QTest::newRow("click from code") << "click" << false;
    QTest::newRow("toggle from code") << "toggle" << false;
}

void TestToggleButton::thumbFollowsEveryStateChange()
{
    QFETCH(QString, how);
    QFETCH(bool, slides);
    ToggleButton toggle;
    toggle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toggle));
    ToggleButtonBase *button = toggle.switchButton;
    QSignalSpy spy(&toggle, &ToggleButton::toggledSignal);
    // click(), toggle() and the space key don't take "on"; they flip the present state. That
    // agrees with the loop because the switch starts off and the values alternate, which also
    // makes the signal count 1, then 2.
    for (const bool on : { true, false }) {
        if (how == QLatin1String("space")) {
            button->setFocus();
            QTest::keyClick(button, Qt::Key_Space);
        } else if (how == QLatin1String("setChecked")) {
            button->setChecked(on);
        } else if (how == QLatin1String("click")) {
            button->click();
        } else {
            button->toggle();
        }
        QCOMPARE(toggle.isChecked(), on);
        QCOMPARE(spy.count(), on ? 1 : 2);
        const int end = on ? 20 : 8;
        // No turn of the loop lies between the change and this read, so a sliding thumb can't have
        // reached its end.
        if (slides)
            QCOMPARE_NE(button->offset(), end);
        else
            QCOMPARE(button->offset(), end);
        // Also makes the second pass start from a thumb at rest at the on end.
        QTRY_COMPARE(button->offset(), end);
    }
}

void TestToggleButton::labelIsNotClickable()
{
    ToggleButton toggle(QStringLiteral("Wrap lines"));
    toggle.show();
    QVERIFY(QTest::qWaitForWindowExposed(&toggle));
    QLabel *label = toggle.findChild<QLabel *>();
    QVERIFY(label);
    QVERIFY(label->isVisible());
    QSignalSpy spy(&toggle, &ToggleButton::toggledSignal);
    // A mouse event that a label ignores passes on to its parent, so this covers the outer widget
    // as well: it must not toggle either.
    QTest::mouseClick(label, Qt::LeftButton);
    QVERIFY(!toggle.isChecked());
    QCOMPARE(spy.count(), 0);
}

void TestToggleButton::text()
{
    ToggleButton labelled(QStringLiteral("Rows"));
    QLabel *label = labelled.findChild<QLabel *>();
    QVERIFY(label);
    labelled.setText(QStringLiteral("Zeilen"));
    QCOMPARE(label->text(), QStringLiteral("Zeilen"));
    QCOMPARE(labelled.text(), QStringLiteral("Zeilen"));

    // Made without text, the widget has no label, and a later text is kept and returned without
    // one being created.
    ToggleButton bare;
    bare.setText(QStringLiteral("late"));
    QCOMPARE(bare.text(), QStringLiteral("late"));
    QCOMPARE(bare.findChild<QLabel *>(), nullptr);
}

void TestToggleButton::colours_data()
{
    QTest::addColumn<bool>("checked");
    QTest::newRow("off") << false;
    QTest::newRow("on") << true;
}

void TestToggleButton::colours()
{
    QFETCH(bool, checked);
    ToggleButton toggle;
    // The toggle is not shown here, so the size is set by hand; the pixel positions below count on
    // 28 x 16.
    toggle.switchButton->resize(28, 16);
    QSignalSpy thumbTrue(&toggle, &ToggleButton::thumbTrueColorChangedSignal);
    QSignalSpy trackFalse(&toggle, &ToggleButton::trackFalseColorChangedSignal);
    toggle.setThumbTrueColor(QColor(255, 0, 0));
    // The repeated colour, and the one set again by property name further down, must not signal a
    // second time.
    toggle.setThumbTrueColor(QColor(255, 0, 0));
    toggle.setThumbFalseColor(QColor(0, 0, 255));
    toggle.setTrackTrueColor(QColor(0, 255, 0));
    // Both track colours are the same green, so one check of the track serves both rows, while the
    // thumb colours differ by state.
    toggle.setTrackFalseColor(QColor(0, 255, 0));
    toggle.setProperty("trackFalseColor", QColor(0, 255, 0));
    QCOMPARE(thumbTrue.count(), 1);
    QCOMPARE(trackFalse.count(), 1);
    QCOMPARE(toggle.thumbTrueColor(), QColor(255, 0, 0));

    toggle.switchButton->setCheckedWithoutAnimation(checked);
    const QImage image = paintAlone(toggle.switchButton);
    // The thumb centre is opaque in the state's thumb colour.
    const QColor thumb = image.pixelColor(checked ? 20 : 8, 8);
    QCOMPARE(thumb, checked ? QColor(255, 0, 0) : QColor(0, 0, 255));
    // The track shows on the far side of the thumb at half opacity.
    const QColor track = image.pixelColor(checked ? 3 : 25, 8);
    // The green channel stays full because pixelColor() reports colour apart from alpha; half
    // opacity shows only in the alpha, near 128.
    QCOMPARE(track.green(), 255);
    QVERIFY(track.alpha() > 100 && track.alpha() < 160);
}

void TestToggleButton::disabledUsesPalette()
{
    ToggleButton toggle;
    toggle.switchButton->resize(28, 16);
    // Blue and green are set only to be overruled: a disabled switch must take its colours from
    // the palette.
    toggle.setThumbFalseColor(QColor(0, 0, 255));
    toggle.setTrackFalseColor(QColor(0, 255, 0));
    toggle.setEnabled(false);
    const QPalette palette = toggle.switchButton->palette();
    const QImage image = paintAlone(toggle.switchButton);
    // (8, 8) is the thumb centre in the off state.
    QCOMPARE(image.pixelColor(8, 8).rgb(), palette.color(QPalette::Disabled, QPalette::Mid).rgb());
    // The track right of the thumb: the Shadow colour at opacity 0.4.
    const QColor track = image.pixelColor(24, 8);
    // 0.4 * 255 = 102; the margin of two allows for rounding.
    QVERIFY2(qAbs(track.alpha() - 102) <= 2, qPrintable(QString::number(track.alpha())));
    const QColor shadow = palette.color(QPalette::Disabled, QPalette::Shadow);
    QVERIFY(qAbs(track.red() - shadow.red()) <= 2 && qAbs(track.green() - shadow.green()) <= 2
            && qAbs(track.blue() - shadow.blue()) <= 2);
}

QTEST_MAIN(TestToggleButton)
#include "tst_togglebutton.moc"
