/*
 * Checks which windows may have their title bar coloured, which colour they get and when it is
 * applied. The applied colour is read back from a property on the window, so nothing has to be
 * looked up on the screen. The wanted colour comes from the window's own property, else from one
 * on the application object, else from the palette. The tests share the application object, so its
 * property is cleared after each of them.
 */
#include "ui/windowtitlebarcolor.h"
#include "ui/windowtitlebarcolorsync.h"

#include <QApplication>
#include <QDialog>
#include <QtTest>

namespace {

QColor captionOf(const QWidget &window)
{
    // An unset property gives an empty QVariant and so an invalid QColor, which is how the tests
    // recognise a window that was not coloured.
    return window.property("zelbrixCaptionColor").value<QColor>();
}

} // namespace

class TestTitleBarColor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each data row too. An invalid QVariant removes the dynamic property, so the next
    // row does not inherit a colour.
    void cleanup() { qApp->setProperty("zbrx_title_bar_color", QVariant()); }
    void eligibility_data();
    void eligibility();
    void colourFallback_data();
    void colourFallback();
    void syncAllColoursEligibleWindows();
    void filterColoursShownWindows();
};

void TestTitleBarColor::eligibility_data()
{
    QTest::addColumn<int>("flags");
    QTest::addColumn<bool>("eligible");
    // The types in this table all include the bit of Qt::Window (Qt::Dialog is 0x3, Qt::Popup
    // 0x9), so that bit alone cannot tell them apart.
    QTest::newRow("window") << int(Qt::Window) << true;
    QTest::newRow("dialog") << int(Qt::Dialog) << true;
    // Tool windows and splash screens carry the pop-up type's bits.
    QTest::newRow("tool window") << int(Qt::Tool) << false;
    QTest::newRow("frameless window") << int(Qt::Window | Qt::FramelessWindowHint) << false;
    QTest::newRow("pop-up") << int(Qt::Popup) << false;
    QTest::newRow("tool tip") << int(Qt::ToolTip) << false;
    QTest::newRow("splash screen") << int(Qt::SplashScreen) << false;
}

void TestTitleBarColor::eligibility()
{
    QFETCH(int, flags);
    QFETCH(bool, eligible);
    QWidget window(nullptr, Qt::WindowFlags(flags));
    QCOMPARE(isTitleBarColorEligible(&window), eligible);
    setWindowTitleBarColor(&window, QColor(Qt::red));
    QCOMPARE(captionOf(window).isValid(), eligible);
    // Declared after window and so destroyed before it; the child leaves its parent, which then
    // does not try to delete it.
    QWidget child(&window);
    QVERIFY(!isTitleBarColorEligible(&child));
    QVERIFY(!isTitleBarColorEligible(nullptr));
}

void TestTitleBarColor::colourFallback_data()
{
    QTest::addColumn<QVariant>("windowColour");
    QTest::addColumn<QVariant>("applicationColour");
    QTest::addColumn<QString>("expected");
    QTest::newRow("the window's own") << QVariant(QColor(Qt::red)) << QVariant(QColor(Qt::blue))
                                      << "#ff0000";
    QTest::newRow("invalid own takes the application's")
        << QVariant(QColor()) << QVariant(QColor(Qt::blue)) << "#0000ff";
    QTest::newRow("text that is no colour") << QVariant(QStringLiteral("nonsense"))
                                            << QVariant(QColor(Qt::blue)) << "#0000ff";
    // "palette" is a marker that colourFallback() replaces with #123456, the palette colour it
    // sets.
    QTest::newRow("neither takes the palette") << QVariant() << QVariant() << "palette";
}

void TestTitleBarColor::colourFallback()
{
    QFETCH(QVariant, windowColour);
    QFETCH(QVariant, applicationColour);
    QFETCH(QString, expected);
    QWidget window;
    QPalette palette = window.palette();
    palette.setColor(QPalette::Window, QColor(0x12, 0x34, 0x56));
    window.setPalette(palette);
    window.setProperty("titleBarColor", windowColour);
    qApp->setProperty("zbrx_title_bar_color", applicationColour);
    const QString colour = titleBarColorFor(&window).name();
    QCOMPARE(colour, expected == QLatin1String("palette") ? QStringLiteral("#123456") : expected);
    syncWindowTitleBarColor(&window);
    QCOMPARE(captionOf(window).name(), colour);
    QVERIFY(!titleBarColorFor(nullptr).isValid());
}

void TestTitleBarColor::syncAllColoursEligibleWindows()
{
    // Never shown, so the colouring must not depend on visibility.
    QWidget framed;
    QWidget frameless(nullptr, Qt::Window | Qt::FramelessWindowHint);
    qApp->setProperty("zbrx_title_bar_color", QColor(Qt::green));
    syncAllWindowTitleBarColors();
    QCOMPARE(captionOf(framed), QColor(Qt::green));
    QVERIFY(!captionOf(frameless).isValid());
}

void TestTitleBarColor::filterColoursShownWindows()
{
    // Qt Test runs the slots in the order of their declaration, and this is the last one, so the
    // other tests run without the filter.
    WindowTitleBarColorSyncFilter::installOnce(qApp);
    WindowTitleBarColorSyncFilter::installOnce(qApp);
    QCOMPARE(qApp->findChildren<WindowTitleBarColorSyncFilter *>().size(), 1);
    qApp->setProperty("zbrx_title_bar_color", QColor(Qt::magenta));
    QDialog dialog;
    dialog.show();
    QTRY_COMPARE(captionOf(dialog), QColor(Qt::magenta));
    // A palette change comes through the filter too.
    dialog.setProperty("titleBarColor", QColor(Qt::cyan));
    QPalette palette = dialog.palette();
    palette.setColor(QPalette::Window, Qt::yellow);
    dialog.setPalette(palette);
    // Cyan and not yellow: the palette change is just the trigger, and the window's own colour
    // still comes first.
    QTRY_COMPARE(captionOf(dialog), QColor(Qt::cyan));
}

QTEST_MAIN(TestTitleBarColor)
#include "tst_ui_titlebarcolor.moc"
