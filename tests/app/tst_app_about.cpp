/*
 * Pins the colour arithmetic behind the themed logo and the fixed geometry of the About window.
 * Slots ending in _data fill the rows that the slot of the same name fetches and checks. The
 * colour tests build on one another: luminance first, then the choice of a logo colour from it,
 * then the recolouring of pixels, whose expected colours are worked out with themeLuminance again.
 * The last test needs qApp to be an Application with a current main window, since it casts without
 * a check.
 */
#include "app/aboutwidget.h"
#include "app/application.h"
#include "mainwindow/mainwindow.h"
#include "support/applicationtestmain.h"
#include "ui/textfit.h"
#include "ui/theme.h"
#include "ui/themedlogo.h"

#include <QImage>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QtTest>

// The themed logo and the About window.
class TestAppAbout : public QObject
{
    Q_OBJECT

public:
    explicit TestAppAbout(QTemporaryDir &) { }

private Q_SLOTS:
    void luminance_data();
    void luminance();
    void logoColor_data();
    void logoColor();
    void darkNamedThemes_data();
    void darkNamedThemes();
    void themeLogoColorTakesTheIndicatorForNamedThemes();
    void recolouring_data();
    void recolouring();
    void recolouringLeavesNullAndInvalidAlone();
    void compiledInLogoIsRecoloured();
    void englishWindowIsFixed();
    void everyRequestMakesANewCentredWindow();
};

void TestAppAbout::luminance_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<int>("expected");
    QTest::newRow("dark logo colour") << QColor("#2F343A") << 51;
    // The usual weighted sum of 215, 219 and 226 is about 218.6, so 218 also pins that the
    // fraction is cut off and not rounded.
    QTest::newRow("light logo colour") << QColor("#D7DBE2") << 218;
    QTest::newRow("white") << QColor(Qt::white) << 255;
    QTest::newRow("black") << QColor(Qt::black) << 0;
}

void TestAppAbout::luminance()
{
    QFETCH(QColor, color);
    QFETCH(int, expected);
    QCOMPARE(themeLuminance(color), expected);
}

void TestAppAbout::logoColor_data()
{
    QTest::addColumn<QColor>("preferred");
    QTest::addColumn<QColor>("background");
    QTest::addColumn<QColor>("expected");
    const QColor dark("#2F343A");
    const QColor light("#D7DBE2");
    QTest::newRow("invalid over white") << QColor() << QColor(Qt::white) << dark;
    QTest::newRow("invalid over black") << QColor() << QColor(Qt::black) << light;
    // 127 is not above 127, so the background counts as dark.
    QTest::newRow("invalid over luminance 127") << QColor() << QColor(127, 127, 127) << light;
    // A preferred colour is kept from a luminance difference of 95 upwards. Against black, grey 95
    // just passes and grey 94 falls back to the light colour; grey 200 is only 55 away from white
    // and falls back to the dark one.
    QTest::newRow("difference 95 stays") << QColor(95, 95, 95) << QColor(Qt::black)
                                         << QColor(95, 95, 95);
    QTest::newRow("difference 94 is replaced") << QColor(94, 94, 94) << QColor(Qt::black) << light;
    QTest::newRow("close to a light background")
        << QColor(200, 200, 200) << QColor(Qt::white) << dark;
}

void TestAppAbout::logoColor()
{
    QFETCH(QColor, preferred);
    QFETCH(QColor, background);
    QFETCH(QColor, expected);
    QCOMPARE(logoColorForTheme(preferred, background), expected);
}

void TestAppAbout::darkNamedThemes_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("named");
    QTest::newRow("kind of blue") << "Kind of Blue" << true;
    QTest::newRow("cyberpunk") << "Cyberpunk" << true;
    // Dark is expected to give false, so the answer concerns particular themes and not dark ones
    // in general.
    QTest::newRow("dark") << "Dark" << false;
    QTest::newRow("light") << "Light" << false;
}

void TestAppAbout::darkNamedThemes()
{
    QFETCH(QString, name);
    QFETCH(bool, named);
    Theme theme;
    theme.setTheme(name);
    QCOMPARE(isDarkNamedTheme(theme), named);
}

void TestAppAbout::themeLogoColorTakesTheIndicatorForNamedThemes()
{
    Theme blue;
    blue.setTheme("Kind of Blue");
    QCOMPARE(themeLogoColor(blue, blue.background1Color()), QColor("#1F3049"));
    Theme light;
    light.setTheme("Light");
    QCOMPARE(themeLogoColor(light, light.background1Color()), QColor("#414850"));
    // Without a palette the colours are invalid and the fixed ones are used.
    QCOMPARE(themeLogoColor(Theme(), QColor(Qt::white)), QColor("#2F343A"));
}

void TestAppAbout::recolouring_data()
{
    QTest::addColumn<QColor>("background");
    QTest::addColumn<int>("down");
    QTest::addColumn<int>("up");
    // The two numbers are how far the emblem's lightness may go below and above the target's. The
    // target used below has a lightness of about 136, so the emblem runs from about 94 to 162 over
    // black and from about 100 to 158 over white.
    QTest::newRow("dark background") << QColor(Qt::black) << 42 << 26;
    QTest::newRow("light background") << QColor(Qt::white) << 36 << 22;
}

void TestAppAbout::recolouring()
{
    QFETCH(QColor, background);
    QFETCH(int, down);
    QFETCH(int, up);
    // 300 x 100: the emblem is 118 columns wide.
    QImage source(300, 100, QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            // The step of 7 per column spreads the greys over the whole range within the emblem,
            // so both ends of the lightness ramp are reached.
            const int grey = (x * 7 + y) % 256;
            // Transparent rows, opaque rows and faint ones.
            const int alpha = y < 10 ? 0 : y < 60 ? 255 : 40 + (y * 2) % 216;
            source.setPixel(x, y, qRgba(grey, grey, grey, alpha));
        }
    }
    const QColor target("#3A7BD5");
    const QPixmap pixmap = QPixmap::fromImage(source);
    // The pixmap's own pixels are the input: storing drops the colour of transparent ones.
    source = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    const QImage result = recolorPixmap(pixmap, target, background)
                              .toImage()
                              .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(result.size(), source.size());
    int h = 0, s = 0, l = 0, a = 0;
    target.getHsl(&h, &s, &l, &a);
    const int lo = std::clamp(l - down, 0, 255);
    const int hi = std::clamp(l + up, 0, 255);
    for (int y = 0; y < source.height(); ++y) {
        for (int x = 0; x < source.width(); ++x) {
            const QRgb in = source.pixel(x, y);
            const QRgb out = result.pixel(x, y);
            // A fully transparent pixel must come back bit for bit, so no colour is worked out for
            // it.
            if (qAlpha(in) == 0) {
                QCOMPARE(out, in);
                continue;
            }
            QCOMPARE(qAlpha(out), qAlpha(in));
            QColor expected = target;
            // Inside the emblem, luminance 8 or less maps to lo, 158 or more to hi, and the rest
            // in between with integer division. Grey 83 gives t = 75 * 255 / 150 = 127; with lo 94
            // and hi 162 the lightness is 94 + 68 * 127 / 255 = 127. From column 118 on, the plain
            // target is expected.
            if (x < 118) {
                const int t = std::clamp(((themeLuminance(QColor(in)) - 8) * 255) / 150, 0, 255);
                expected = QColor::fromHsl(h, s, lo + ((hi - lo) * t) / 255);
            }
            // A pixmap keeps its pixels premultiplied, which rounds the colour of faint ones.
            const int tolerance = qAlpha(in) == 255 ? 0 : 255 / qAlpha(in) + 1;
            // The faint rows 60 to 99 have alphas from 160 to 238, for which the tolerance comes
            // to 255 / alpha + 1 = 2. Opaque pixels get no tolerance.
            const auto off = [tolerance](int a, int b) { return std::abs(a - b) > tolerance; };
            if (off(qRed(out), expected.red()) || off(qGreen(out), expected.green())
                || off(qBlue(out), expected.blue()))
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
        }
    }
    // Column 118 is the first one right of the emblem and row 50 is opaque, so this pins the
    // border to the exact column.
    QCOMPARE(QColor(result.pixel(118, 50)).rgb(), target.rgb());
}

void TestAppAbout::recolouringLeavesNullAndInvalidAlone()
{
    QVERIFY(recolorPixmap(QPixmap(), Qt::red, Qt::black).isNull());
    QImage image(4, 4, QImage::Format_ARGB32);
    image.fill(qRgba(1, 2, 3, 200));
    const QPixmap pixmap = QPixmap::fromImage(image);
    QCOMPARE(recolorPixmap(pixmap, QColor(), Qt::black).toImage(), pixmap.toImage());
}

void TestAppAbout::compiledInLogoIsRecoloured()
{
    const QPixmap white(":/images/Zelbrix Logo- White.png");
    QVERIFY(!white.isNull());
    QVERIFY(!QPixmap(":/images/Zelbrix Logo - cccccc.png").isNull());
    Theme light;
    light.setTheme("Light");
    const QImage logo = logoPixmapForTheme(light, light.background1Color()).toImage();
    QCOMPARE(logo.size(), white.size());
    // The lettering takes the flat logo colour.
    bool flatFound = false;
    // The search starts right of the emblem, whose width is 1.18 times the height, because a
    // shaded emblem pixel could match the flat colour by chance. Only opaque pixels count, as edge
    // pixels with partial alpha may be rounded.
    for (int x = int(logo.height() * 1.18); x < logo.width() && !flatFound; ++x) {
        for (int y = 0; y < logo.height() && !flatFound; ++y) {
            const QRgb pixel = logo.pixel(x, y);
            flatFound = qAlpha(pixel) == 255 && QColor(pixel).rgb() == QColor("#414850").rgb();
        }
    }
    QVERIFY(flatFound);
}

void TestAppAbout::englishWindowIsFixed()
{
    setTextFitLanguage(ENGLISH);
    AboutWidget about(Settings(), nullptr);
    // The window lives on the stack here, so closing it must not delete it.
    about.setAttribute(Qt::WA_DeleteOnClose, false);
    about.buildAboutText();
    QCOMPARE(about.size(), QSize(700, 420));
    QCOMPARE(about.minimumSize(), QSize(700, 420));
    QCOMPARE(about.maximumSize(), QSize(700, 420));
    QVERIFY(about.windowFlags().testFlag(Qt::Popup));
    QVERIFY(about.windowFlags().testFlag(Qt::FramelessWindowHint));
    const QList<QLabel *> labels = about.findChildren<QLabel *>();
    // The checks below rely on the order of creation: the logo label comes first, the text label
    // second.
    QCOMPARE(labels.size(), 2);
    QVERIFY(!labels[0]->pixmap().isNull());
    const QString text = labels[1]->text();
    QVERIFY(text.startsWith("<style>"));
    QVERIFY(text.contains("Version 3.0.2<br>"));
    QVERIFY(text.contains(QStringLiteral("Qt v%1.").arg(qVersion())));
    QVERIFY(!labels[1]->wordWrap());
}

void TestAppAbout::everyRequestMakesANewCentredWindow()
{
    auto *app = static_cast<Application *>(qApp);
    MainWindow *window = app->currentWindow();
    QVERIFY(window);
    // The QPointers turn null when the windows are destroyed, which the last check waits for.
    QPointer<AboutWidget> first = app->aboutWindow(Settings());
    QPointer<AboutWidget> second = app->aboutWindow(Settings());
    QVERIFY(first && second && first != second);
    // Centred over the main window, then kept inside the screen's available area.
    const QPoint origin = window->mapToGlobal(QPoint(0, 0));
    const QRect area = window->screen()->availableGeometry();
    // QRect::right() is the last column inside, hence the + 1. With a main window 1000 wide at x =
    // 100 the place is 100 + 150 = 250; if the area ends at 800, it moves back to 100. The max
    // comes last, so on a screen that is too small the left and top edges stay visible.
    QCOMPARE(
        second->pos(),
        QPoint(std::max(area.left(),
                        std::min(origin.x() + (window->width() - 700) / 2, area.right() + 1 - 700)),
               std::max(
                   area.top(),
                   std::min(origin.y() + (window->height() - 420) / 2, area.bottom() + 1 - 420))));
    first->close();
    second->close();
    // Deleting on close is deferred to the event loop, so the check has to keep it running for a
    // while.
    QTRY_VERIFY(!first && !second);
}

ZBRX_APPLICATION_TEST_MAIN(TestAppAbout)
#include "tst_app_about.moc"
