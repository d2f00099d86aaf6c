#include "support/widgetimage.h"
#include "ui/togglebutton.h"

#include <QImage>
#include <QLabel>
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
    QSignalSpy spy(&toggle, &ToggleButton::toggledSignal);
    toggle.switchButton->setCheckedWithoutAnimation(to);
    QCOMPARE(toggle.switchButton->offset(), offset);
    QCOMPARE(toggle.isChecked(), to);
    QCOMPARE(spy.count(), toggles);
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
    QCOMPARE(spy.count(), 1);
    QVERIFY(spy.at(0).at(0).toBool());
    // The thumb slides over 120 ms instead of jumping.
    QVERIFY(toggle.switchButton->offset() < 20);
    QTRY_COMPARE(toggle.switchButton->offset(), 20);
    QTest::mouseClick(toggle.switchButton, Qt::RightButton);
    QCOMPARE(spy.count(), 1);
}

void TestToggleButton::text()
{
    ToggleButton labelled(QStringLiteral("Rows"));
    QLabel *label = labelled.findChild<QLabel *>();
    QVERIFY(label);
    labelled.setText(QStringLiteral("Zeilen"));
    QCOMPARE(label->text(), QStringLiteral("Zeilen"));
    QCOMPARE(labelled.text(), QStringLiteral("Zeilen"));

    ToggleButton bare;
    bare.setText(QStringLiteral("late"));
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
    toggle.switchButton->resize(28, 16);
    QSignalSpy thumbTrue(&toggle, &ToggleButton::thumbTrueColorChangedSignal);
    QSignalSpy trackFalse(&toggle, &ToggleButton::trackFalseColorChangedSignal);
    toggle.setThumbTrueColor(QColor(255, 0, 0));
    toggle.setThumbTrueColor(QColor(255, 0, 0));
    toggle.setThumbFalseColor(QColor(0, 0, 255));
    toggle.setTrackTrueColor(QColor(0, 255, 0));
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
    QCOMPARE(track.green(), 255);
    QVERIFY(track.alpha() > 100 && track.alpha() < 160);
}

void TestToggleButton::disabledUsesPalette()
{
    ToggleButton toggle;
    toggle.switchButton->resize(28, 16);
    toggle.setThumbFalseColor(QColor(0, 0, 255));
    toggle.setEnabled(false);
    const QImage image = paintAlone(toggle.switchButton);
    QCOMPARE(image.pixelColor(8, 8).rgb(),
             toggle.switchButton->palette().color(QPalette::Disabled, QPalette::Mid).rgb());
}

QTEST_MAIN(TestToggleButton)
#include "tst_togglebutton.moc"
