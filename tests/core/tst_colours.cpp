/*
 * Exercises the colour, palette, icon, font and screen scale helpers with Qt Test. Most cases are
 * table-driven: a slot ending in _data fills rows, and the slot of the same name without the
 * suffix then runs once for each row and fetches the columns by name. The icon tests share a
 * temporary folder of small PNG files that initTestCase() fills before any other slot runs; rows
 * hold bare file names, which file() turns into real paths. Palette expectations are recomputed or
 * written out as HSL numbers and compared with a small tolerance. The screen scale tests also
 * start this same program a second time, with an environment variable telling the child which
 * factor to expect.
 */
#include "core/utilities_colors.h"
#include "core/utilities_fonts.h"
#include "core/utilities_icons.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using Colors = QList<QColor>;
using Floats = QList<float>;

// Qt Test finds the tests through the meta-object, so they must stay private slots, and a table
// slot must keep exactly the name of its test plus _data. Renaming one without the other leaves
// the test without its rows, and QFETCH then fails.
class TestColours : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void colorFromName_data();
    void colorFromName();

    void emptyPalettes_data();
    void emptyPalettes();
    void singleColourPalettes_data();
    void singleColourPalettes();
    void hueStepPalette_data();
    void hueStepPalette();
    void hueStepFallbacks_data();
    void hueStepFallbacks();
    void lightnessPalette_data();
    void lightnessPalette();
    void rangePalette();

    void blendColorsHsl_data();
    void blendColorsHsl();
    void normalizeHue_data();
    void normalizeHue();
    void shadeColor_data();
    void shadeColor();
    void blackOrWhiteName_data();
    void blackOrWhiteName();

    void normalizeResourcePath_data();
    void normalizeResourcePath();
    void isLoadableImage_data();
    void isLoadableImage();
    void addIconFileFillsThreeModesOfOneState();
    void addTintedIconKeepsShapeAndAlpha();
    void addTintedIconNeedsPathAndColour_data();
    void addTintedIconNeedsPathAndColour();
    void makeIcon_data();
    void makeIcon();
    void makeCheckableIcon_data();
    void makeCheckableIcon();

    void fontFamiliesAreCachedLookUps();
    void fontFamiliesFallBackToSystemFonts();
    void fontOnePointLarger_data();
    void fontOnePointLarger();
    void isFontFamilyInstalled();
    void screenScaleFactorOffscreen();
    void screenScaleFactorFollowsLogicalDpi();
    void screenScaleFactorOverride_data();
    void screenScaleFactorOverride();

private:
    // Turns a name from a data row into the path to hand to the helper under test.
    QString file(const QString &name) const;

    // Created with the test object and deleted with its contents when that object goes, so the
    // files outlive every slot. Tests may add files, as the screen scale test does, but should not
    // change those written by initTestCase(), since later tests read them.
    QTemporaryDir dir;
};

namespace {

// 16 x 16: the left half opaque in the colour, the right half transparent, and one
// half-transparent pixel at (1, 1) to show that tinting keeps partial alpha.
bool writeHalfImage(const QString &path, const QColor &color)
{
    QImage image(16, 16, QImage::Format_ARGB32);
    // A new QImage has undefined pixels, so the right half must be cleared explicitly. The loop
    // below then touches only columns 0 to 7.
    image.fill(Qt::transparent);
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 8; ++x)
            image.setPixelColor(x, y, color);
    }
    // Pixel (1, 1) lies in the left half, so it has to be written after the loop, which would
    // otherwise make it opaque again. Tests that sample the plain colour use (4, 8), well away
    // from it.
    QColor half = color;
    half.setAlpha(128);
    image.setPixelColor(1, 1, half);
    return image.save(path, "PNG");
}

// The opaque left-half colour of one state's Normal image, or an invalid colour when the
// icon has no image of its own for that state.
QColor stateColor(const QIcon &icon, QIcon::State state)
{
    // QIcon::pixmap() falls back to another state's image when the requested one is missing.
    // Without this check an icon with just an On image would report that colour for Off too, and
    // the rows expecting an invalid colour could not tell the two apart.
    if (icon.availableSizes(QIcon::Normal, state).isEmpty())
        return {};
    return icon.pixmap(QSize(16, 16), QIcon::Normal, state).toImage().pixelColor(4, 8);
}

// QColor reports -1 as the hue of a grey, so this is meant for colours known to have a hue.
float hueOf(const QColor &color)
{
    return color.hslHueF();
}

// An image built into Qt's own resources, which lets the resource rows run without a resource file
// for this test. It may be absent from a given Qt build, so isLoadableImage() checks for it and
// skips the rows that need it.
const char *const qtResourceImage
    = ":/qt-project.org/styles/commonstyle/images/standardbutton-apply-16.png";

} // namespace

QString TestColours::file(const QString &name) const
{
    // Empty names and resource paths pass through unchanged. Joining an empty name to the folder
    // would give a path that is no longer empty, and the rows about empty paths would test
    // something else.
    return name.isEmpty() || name.startsWith(u':') ? name : dir.filePath(name);
}

// Qt Test runs this slot once before all others. If a check here fails, the remaining tests are
// not run, so they can rely on the files being there.
void TestColours::initTestCase()
{
    QVERIFY(dir.isValid());
    QVERIFY(writeHalfImage(dir.filePath("off.png"), Qt::blue));
    QVERIFY(writeHalfImage(dir.filePath("on.png"), Qt::green));
    QVERIFY(writeHalfImage(dir.filePath("source.png"), Qt::black));
    // The name ends in .png but the content is plain text, so a helper that judges by the suffix
    // or by mere existence fails the rows using it. The QFile closes and flushes when it leaves
    // scope at the end of this slot.
    QFile text(dir.filePath("text.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not an image");
}

void TestColours::colorFromName_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("expected");

    // Case and outer spaces must not matter, and the word "light" stands for one lighter(150) on
    // the base colour.
    QTest::newRow("light blue with spaces around")
        << "  Light Blue  " << QColor(Qt::blue).lighter(150);
    QTest::newRow("dark green") << "dark green" << QColor(Qt::green).darker(150);
    QTest::newRow("light light gray is lighter twice")
        << "light light gray" << QColor(Qt::gray).lighter(150).lighter(150);
    // The order changes the result. Red darkened first falls from value 255 to 170, and lightening
    // by 150 brings it back to 255, plain red again. Lightened first, it is already at full value,
    // so the darkening that follows ends at a different colour.
    QTest::newRow("light applies before dark")
        << "dark light red" << QColor(Qt::red).lighter(150).darker(150);
    QTest::newRow("hex text") << "#1A2333" << QColor(0x1a, 0x23, 0x33);
    QTest::newRow("unknown word is invalid") << "chartreusy" << QColor();
    QTest::newRow("empty text is invalid") << "" << QColor();
    // The order of the helper's word list decides, not the order in the text: "green" comes first
    // here, yet blue wins.
    QTest::newRow("greenish blue is blue, the first word in the list")
        << "greenish blue" << QColor(Qt::blue);
    // Orange counts only when no plain colour word is found, which is why this row gives red and
    // the next one gives orange.
    QTest::newRow("orange red is red") << "orange red" << QColor(Qt::red);
    QTest::newRow("orange is its own shade") << "Orange" << QColor(0xff, 0x80, 0x00);
    QTest::newRow("purple is its own shade") << "purple" << QColor(0x55, 0x1a, 0x8b);
    QTest::newRow("violet is its own shade") << "VIOLET" << QColor(0x7f, 0x00, 0xff);
    // Qt::gray is (160, 160, 164), while the SVG colour grey is (128, 128, 128), so the two
    // spellings give different colours.
    QTest::newRow("grey is not a word but an SVG name") << "grey" << QColor(128, 128, 128);
    QTest::newRow("black beats white") << "white on black" << QColor(Qt::black);
    // Words are found inside longer text without spaces. The name contains "light" and "yellow",
    // so it becomes a lightened yellow and the SVG colour of that name is never reached.
    QTest::newRow("SVG name holding a word takes the word")
        << "lightgoldenrodyellow" << QColor(Qt::yellow).lighter(150);
    QTest::newRow("SVG name without a word") << "teal" << QColor(0, 128, 128);
    QTest::newRow("cyan and magenta") << "cyan" << QColor(Qt::cyan);
}

void TestColours::colorFromName()
{
    QFETCH(QString, text);
    QFETCH(QColor, expected);
    const QColor color = Utilities::colorFromName(text);
    // Validity is compared first because an invalid QColor still has an rgba() value, that of
    // black. Comparing just the numbers would let an unknown word pass for black.
    QCOMPARE(color.isValid(), expected.isValid());
    if (expected.isValid())
        QCOMPARE(color.rgba(), expected.rgba());
}

void TestColours::emptyPalettes_data()
{
    QTest::addColumn<int>("count");
    // Modes are kept as int and cast at the call, so the rows can loop over them, and the fallback
    // test can pass values that are not in the enum.
    QTest::addColumn<int>("mode");
    for (int mode = 0; mode < 3; ++mode) {
        QTest::addRow("count 0, mode %d", mode) << 0 << mode;
        QTest::addRow("count -3, mode %d", mode) << -3 << mode;
    }
}

void TestColours::emptyPalettes()
{
    QFETCH(int, count);
    QFETCH(int, mode);
    QVERIFY(
        Utilities::generatePlotColors(Qt::red, count, PlotColorMode(mode), Qt::green).isEmpty());
    QVERIFY(Utilities::lightnessPlotColors(Qt::red, count).isEmpty());
    QVERIFY(Utilities::rangePlotColors(Qt::red, count, Qt::green).isEmpty());
}

void TestColours::singleColourPalettes_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("expected");
    // The alpha of 180 is deliberate: rgba() includes it, so a palette that dropped the
    // transparency of its base would fail.
    const QColor base(10, 120, 200, 180);
    for (int mode = 0; mode < 3; ++mode) {
        QTest::addRow("valid base, mode %d", mode) << base << mode << base;
        QTest::addRow("invalid base gives blue, mode %d", mode)
            << QColor() << mode << QColor(Qt::blue);
    }
}

void TestColours::singleColourPalettes()
{
    QFETCH(QColor, base);
    QFETCH(int, mode);
    QFETCH(QColor, expected);
    // With one colour asked for, the base comes back in every mode. The green passed as second
    // colour must not show up, not even in range mode.
    const Colors colors = Utilities::generatePlotColors(base, 1, PlotColorMode(mode), Qt::green);
    QCOMPARE(colors.size(), 1);
    QCOMPARE(colors.first().rgba(), expected.rgba());
}

void TestColours::hueStepPalette_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<int>("count");
    QTest::addColumn<float>("startHue");

    // Traced for red: hues run 0, 0.618, 0.236, 0.854 and so on. Saturation starts at 1 and would
    // grow to 1.005 at the first step, so it is held at 1, while lightness goes from 0.5 to 0.55.
    QTest::newRow("red, eight colours") << QColor(Qt::red) << 8 << 0.0f;
    QTest::newRow("a mid tone") << QColor::fromHslF(0.3f, 0.6f, 0.5f) << 12 << 0.3f;
    // A grey has hue -1 and saturation 0. The hue has to be taken as 0 before stepping, so the
    // second colour has hue 0.618 and a saturation of just 0.005.
    QTest::newRow("grey base starts the hues at 0") << QColor(128, 128, 128) << 4 << 0.0f;
    // The first step would give 0.79 + 0.05 = 0.84, which is cut to 0.8.
    QTest::newRow("light base: lightness held at 0.8")
        << QColor::fromHslF(0.5f, 0.5f, 0.79f) << 5 << 0.5f;
    QTest::newRow("saturated base: saturation held at 1")
        << QColor::fromHslF(0.7f, 1.0f, 0.5f) << 5 << 0.7f;
    // The first step would give 0.05 + 0.05 = 0.10, which is raised to 0.2. The base itself is
    // returned as given, even though it lies below that limit.
    QTest::newRow("dark base: lightness raised to 0.2")
        << QColor::fromHslF(0.1f, 0.5f, 0.05f) << 3 << 0.1f;
}

// The reference carries saturation and lightness from step to step, as the palette does.
void TestColours::hueStepPalette()
{
    QFETCH(QColor, base);
    QFETCH(int, count);
    QFETCH(float, startHue);

    const Colors colors = Utilities::generatePlotColors(base, count, PLOT_COLOR_DEFAULT, QColor());
    QCOMPARE(colors.size(), count);
    QCOMPARE(colors.first().rgba(), base.rgba());

    double hue = startHue;
    double saturation = std::max(0.0f, base.hslSaturationF());
    double lightness = base.lightnessF();
    for (int i = 1; i < count; ++i) {
        // Each step turns the hue by the golden ratio's fraction of a full circle, which spreads
        // neighbouring colours far apart however many are asked for.
        hue = std::fmod(hue + 0.618034, 1.0);
        saturation = std::clamp(saturation + 0.05 * std::sin(0.1 * i), 0.0, 1.0);
        // The clamped value is what the next step starts from. Clamping just the output, or
        // computing each colour from the base, would drift away from the palette once a limit is
        // reached.
        lightness = std::clamp(lightness + 0.05 * std::cos(0.1 * i), 0.2, 0.8);
        const QColor &color = colors.at(i);
        // The hues are compared directly, without treating 0 and 1 as equal. A new row must
        // therefore not land within the tolerance of that seam; the closest one now is the mid
        // tone row, whose sixth step gives 0.0082.
        QVERIFY2(std::abs(hueOf(color) - hue) < 1e-3,
                 qPrintable(QStringLiteral("colour %1: hue %2, expected %3")
                                .arg(i)
                                .arg(hueOf(color))
                                .arg(hue)));
        QVERIFY2(std::abs(color.hslSaturationF() - saturation) < 1e-3,
                 qPrintable(QStringLiteral("colour %1: saturation %2, expected %3")
                                .arg(i)
                                .arg(color.hslSaturationF())
                                .arg(saturation)));
        QVERIFY2(std::abs(color.lightnessF() - lightness) < 1e-3,
                 qPrintable(QStringLiteral("colour %1: lightness %2, expected %3")
                                .arg(i)
                                .arg(color.lightnessF())
                                .arg(lightness)));
        QCOMPARE(color.alpha(), base.alpha());
    }
}

void TestColours::hueStepFallbacks_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QColor>("second");
    // The fallback belongs to generatePlotColors(). Calling rangePlotColors() itself without a
    // valid second colour gives a single colour instead, as rangePalette() checks.
    QTest::newRow("range without a valid second colour") << int(PLOT_COLOR_RANGE) << QColor();
    QTest::newRow("unknown mode value") << 7 << QColor(Qt::green);
    QTest::newRow("negative mode value") << -1 << QColor(Qt::green);
}

void TestColours::hueStepFallbacks()
{
    QFETCH(int, mode);
    QFETCH(QColor, second);
    const QColor base(200, 60, 30);
    const Colors expected = Utilities::generatePlotColors(base, 6, PLOT_COLOR_DEFAULT, second);
    QCOMPARE(Utilities::generatePlotColors(base, 6, PlotColorMode(mode), second), expected);
    // The second colour must not appear: the hue steps ignore it.
    QVERIFY(!expected.contains(QColor(Qt::green)));
}

void TestColours::lightnessPalette_data()
{
    QTest::addColumn<QColor>("base");
    QTest::addColumn<Floats>("lightnesses");

    // The rows list the colours after the base, which alternate between a light and a dark side.
    // The light side starts at 0.82 and the dark side at 0.2, and each side splits a span of 0.31
    // by the number of colours it has. With two light ones the second is 0.82 - 0.31 / 2 = 0.665.
    const QColor base = QColor::fromHslF(0.6f, 0.7f, 0.5f);
    QTest::newRow("two colours") << base << Floats { 0.82f };
    QTest::newRow("three colours") << base << Floats { 0.82f, 0.2f };
    QTest::newRow("four colours") << base << Floats { 0.82f, 0.2f, 0.665f };
    QTest::newRow("five colours close in on the middle")
        << base << Floats { 0.82f, 0.2f, 0.665f, 0.355f };
    // Five colours follow the base, three light and two dark. The light step shrinks to 0.31 / 3,
    // giving 0.82, 0.717 and 0.613, while the dark side keeps 0.2 and 0.355. Asking for one more
    // colour can therefore change earlier ones.
    QTest::newRow("six colours") << base
                                 << Floats { 0.82f, 0.2f, 0.82f - 0.31f / 3, 0.355f,
                                             0.82f - 0.62f / 3 };
    QTest::newRow("grey base keeps hue 0 and no saturation")
        << QColor(100, 100, 100) << Floats { 0.82f, 0.2f };
}

void TestColours::lightnessPalette()
{
    QFETCH(QColor, base);
    QFETCH(Floats, lightnesses);

    // The base comes first in the palette but is not in the row, hence the one added here and the
    // i - 1 when reading the expected values below.
    const int count = int(lightnesses.size()) + 1;
    const Colors colors = Utilities::generatePlotColors(base, count, PLOT_COLOR_LIGHTNESS, Qt::red);
    // The function for this mode takes no second colour, so equality also proves that the red
    // passed above is ignored.
    QCOMPARE(colors, Utilities::lightnessPlotColors(base, count));
    QCOMPARE(colors.size(), count);
    QCOMPARE(colors.first().rgba(), base.rgba());
    // Both sides are raised from -1 to 0 for greys, so a palette may report either form of "no
    // hue".
    const float baseHue = std::max(0.0f, base.hslHueF());
    for (int i = 1; i < count; ++i) {
        const QColor &color = colors.at(i);
        QVERIFY2(
            std::abs(color.lightnessF() - lightnesses.at(i - 1)) < 1e-3,
            qPrintable(QStringLiteral("colour %1: lightness %2").arg(i).arg(color.lightnessF())));
        QVERIFY(std::abs(std::max(0.0f, color.hslHueF()) - baseHue) < 1e-3);
        QVERIFY(std::abs(color.hslSaturationF() - base.hslSaturationF()) < 1e-3);
    }
}

void TestColours::rangePalette()
{
    // RGB colours: a blend at 1 would come back in HSL, not as the given colour.
    const QColor first = QColor::fromHslF(0.1f, 0.8f, 0.4f).toRgb();
    // The end colour is half transparent, so the comparison of the last colour also covers alpha.
    const QColor last = QColor::fromHslF(0.8f, 0.4f, 0.6f, 0.5f).toRgb();
    const Colors colors = Utilities::generatePlotColors(first, 5, PLOT_COLOR_RANGE, last);
    QCOMPARE(colors, Utilities::rangePlotColors(first, 5, last));
    QCOMPARE(colors.size(), 5);
    QCOMPARE(colors.first(), first);
    QCOMPARE(colors.last(), last);
    // The short way from 0.1 to 0.8 runs down through 0 and 0.95: 0.1 - 0.3 x i / 4.
    const Floats hues { 0.025f, 0.95f, 0.875f };
    for (int i = 1; i < 4; ++i)
        QVERIFY2(std::abs(colors.at(i).hslHueF() - hues.at(i - 1)) < 1e-3,
                 qPrintable(QString::number(colors.at(i).hslHueF())));

    // An invalid start is replaced by blue, but an invalid end is not replaced: the result shrinks
    // to the start colour alone although three were asked for.
    QCOMPARE(Utilities::rangePlotColors(QColor(), 3, last).first(), QColor(Qt::blue));
    QCOMPARE(Utilities::rangePlotColors(first, 3, QColor()), Colors { first });
}

void TestColours::blendColorsHsl_data()
{
    QTest::addColumn<QColor>("a");
    QTest::addColumn<QColor>("b");
    QTest::addColumn<float>("t");
    QTest::addColumn<float>("hue");
    QTest::addColumn<float>("saturation");
    QTest::addColumn<float>("lightness");
    QTest::addColumn<float>("alpha");

    // Keeps the rows short. Alpha defaults to opaque, so just the alpha row has to name it.
    const auto hsl
        = [](float h, float s, float l, float a = 1) { return QColor::fromHslF(h, s, l, a); };
    // The direct distance is 0.7, more than half the circle, so the blend goes 0.3 the other way:
    // 0.1 - 0.15 = -0.05, which wraps to 0.95.
    QTest::newRow("0.1 to 0.8 goes through 0.95")
        << hsl(0.1f, 0.2f, 0.4f) << hsl(0.8f, 0.6f, 0.6f) << 0.5f << 0.95f << 0.4f << 0.5f << 1.0f;
    QTest::newRow("0.9 to 0.1 goes up through 0")
        << hsl(0.9f, 1, 0.5f) << hsl(0.1f, 1, 0.5f) << 0.5f << 0.0f << 1.0f << 0.5f << 1.0f;
    QTest::newRow("0.2 to 0.4 goes straight")
        << hsl(0.2f, 1, 0.5f) << hsl(0.4f, 1, 0.5f) << 0.25f << 0.25f << 1.0f << 0.5f << 1.0f;
    // A grey has no hue to blend from, so the hue stays at 2/3 throughout instead of sliding from
    // 0 or -1. The grey's lightness is 128 / 255 = 0.502, so the blend is 0.501, barely within the
    // tolerance of 0.001; a lighter grey would need another expected value.
    QTest::newRow("grey takes the other colour's hue")
        << QColor(128, 128, 128) << hsl(2.0f / 3, 1, 0.5f) << 0.5f << 2.0f / 3 << 0.5f << 0.5f
        << 1.0f;
    QTest::newRow("grey on the other side too")
        << hsl(2.0f / 3, 1, 0.5f) << QColor(0, 0, 0) << 0.5f << 2.0f / 3 << 0.5f << 0.25f << 1.0f;
    QTest::newRow("alpha blends") << hsl(0.5f, 1, 0.5f, 0) << hsl(0.5f, 1, 0.5f, 1) << 0.25f << 0.5f
                                  << 1.0f << 0.5f << 0.25f;
    QTest::newRow("t 0 is the first colour")
        << hsl(0.3f, 0.3f, 0.3f) << hsl(0.6f, 0.9f, 0.7f) << 0.0f << 0.3f << 0.3f << 0.3f << 1.0f;
    QTest::newRow("t 1 is the second colour")
        << hsl(0.3f, 0.3f, 0.3f) << hsl(0.6f, 0.9f, 0.7f) << 1.0f << 0.6f << 0.9f << 0.7f << 1.0f;
    // Unclamped, t = 3 gives saturation 0.5 + 3 x 0.5 = 2 and lightness 0.5 + 3 x 0.4 = 1.7, which
    // fromHslF() would not accept as a valid colour.
    QTest::newRow("beyond 1 clamps saturation and lightness")
        << hsl(0.3f, 0.5f, 0.5f) << hsl(0.3f, 1, 0.9f) << 3.0f << 0.3f << 1.0f << 1.0f << 1.0f;
}

void TestColours::blendColorsHsl()
{
    QFETCH(QColor, a);
    QFETCH(QColor, b);
    QFETCH(float, t);
    QFETCH(float, hue);
    QFETCH(float, saturation);
    QFETCH(float, lightness);
    QFETCH(float, alpha);

    const QColor color = Utilities::blendColorsHsl(a, b, t);
    QVERIFY(color.isValid());
    const float gotHue = color.hslHueF();
    // 0 and 1 are the same hue.
    const float hueDistance = std::min(std::abs(gotHue - hue), 1 - std::abs(gotHue - hue));
    QVERIFY2(hueDistance < 1e-3, qPrintable(QString::number(gotHue)));
    QVERIFY2(std::abs(color.hslSaturationF() - saturation) < 1e-3,
             qPrintable(QString::number(color.hslSaturationF())));
    QVERIFY2(std::abs(color.lightnessF() - lightness) < 1e-3,
             qPrintable(QString::number(color.lightnessF())));
    QVERIFY2(std::abs(color.alphaF() - alpha) < 1e-2, qPrintable(QString::number(color.alphaF())));
}

void TestColours::normalizeHue_data()
{
    QTest::addColumn<float>("hue");
    QTest::addColumn<float>("expected");
    QTest::newRow("inside") << 0.5f << 0.5f;
    QTest::newRow("zero") << 0.0f << 0.0f;
    QTest::newRow("one wraps to zero") << 1.0f << 0.0f;
    QTest::newRow("above one") << 2.25f << 0.25f;
    // QColor's -1 for greys must become 0. Negative hues are not wrapped like those above one:
    // -0.2 gives 0 and not 0.8.
    QTest::newRow("grey's -1") << -1.0f << 0.0f;
    QTest::newRow("small negative") << -0.2f << 0.0f;
    // NaN fails every ordinary comparison and infinity has no fractional part, so both need an
    // explicit way to 0 before the value reaches QColor.
    QTest::newRow("not a number") << std::nanf("") << 0.0f;
    QTest::newRow("infinity") << INFINITY << 0.0f;
}

void TestColours::normalizeHue()
{
    QFETCH(float, hue);
    QFETCH(float, expected);
    QCOMPARE(Utilities::normalizeHue(hue), expected);
}

void TestColours::shadeColor_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QColor>("expected");
    // The two greys sit on either side of the switch: 128 still counts as dark and is lightened,
    // 129 is the first to be darkened.
    const QColor at128(128, 128, 128);
    const QColor at129(129, 129, 129);
    QTest::newRow("lightness exactly 128 goes lighter") << at128 << at128.lighter(120);
    QTest::newRow("lightness 129 goes darker") << at129 << at129.darker(300);
    QTest::newRow("black goes lighter") << QColor(Qt::black) << QColor(Qt::black).lighter(120);
    QTest::newRow("white goes darker") << QColor(Qt::white) << QColor(Qt::white).darker(300);
}

void TestColours::shadeColor()
{
    QFETCH(QColor, color);
    QFETCH(QColor, expected);
    // The two factors are different so that swapping them, or using one for both directions, shows
    // up.
    QCOMPARE(Utilities::shadeColor(color, 120, 300).rgba(), expected.rgba());
}

void TestColours::blackOrWhiteName_data()
{
    QTest::addColumn<QColor>("color");
    QTest::addColumn<QString>("expected");
    // The rows pin down weights of 11 for red, 16 for green and 5 for blue: 11 x 255 = 2805 and 16
    // x 255 = 4080. Full white weighs 32 x 255 = 8160, and the name turns to White from 4096 on.
    QTest::newRow("pure red weighs 2805") << QColor(Qt::red) << "Black";
    QTest::newRow("pure green weighs 4080") << QColor(Qt::green) << "Black";
    QTest::newRow("yellow weighs 27 x 255") << QColor(Qt::yellow) << "White";
    QTest::newRow("blue") << QColor(Qt::blue) << "Black";
    QTest::newRow("black") << QColor(Qt::black) << "Black";
    QTest::newRow("white") << QColor(Qt::white) << "White";
    // The two sides of the limit: 16 x 255 + 5 x 3 = 4095, and 11 + 16 x 255 + 5 = 4096.
    QTest::newRow("4095 is still black") << QColor(0, 255, 3) << "Black";
    QTest::newRow("4096 is white") << QColor(1, 255, 1) << "White";
}

void TestColours::blackOrWhiteName()
{
    QFETCH(QColor, color);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::blackOrWhiteName(color), expected);
}

void TestColours::normalizeResourcePath_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");
    // A slash is inserted only after a colon at the very start that has none. That leaves drive
    // letters, qrc URLs and ordinary files as they are.
    QTest::newRow("colon without slash") << ":icons/x.png"
                                         << ":/icons/x.png";
    QTest::newRow("resource path") << ":/a.png"
                                   << ":/a.png";
    QTest::newRow("relative file") << "a.png"
                                   << "a.png";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("colon alone") << ":"
                                 << ":/";
    QTest::newRow("colon later in the path") << "C:icons/x.png"
                                             << "C:icons/x.png";
    QTest::newRow("qrc url") << "qrc:/x.png"
                             << "qrc:/x.png";
}

void TestColours::normalizeResourcePath()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(Utilities::normalizeResourcePath(path), expected);
}

void TestColours::isLoadableImage_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("expected");
    QTest::newRow("image file") << "on.png" << true;
    QTest::newRow("missing file") << "missing.png" << false;
    QTest::newRow("file that is not an image") << "text.png" << false;
    QTest::newRow("empty path") << "" << false;
    // file() leaves resource paths alone, so this and the next rows reach the helper without the
    // temporary folder in front.
    QTest::newRow("resource") << qtResourceImage << true;
    // Removing one character at index 1 drops the slash after the colon, so the helper has to
    // restore it before loading.
    QTest::newRow("resource written without the slash")
        << QString(qtResourceImage).remove(1, 1) << true;
    QTest::newRow("missing resource") << ":/no/such/image.png" << false;
}

void TestColours::isLoadableImage()
{
    QFETCH(QString, path);
    QFETCH(bool, expected);
    // Just the rows that expect a resource to load depend on Qt's image. The missing resource row
    // must give false in any build, so it is not skipped.
    if (path.startsWith(u':') && expected && !QFile::exists(qtResourceImage))
        QSKIP("Qt's own resource images are not available");
    QCOMPARE(Utilities::isLoadableImage(file(path)), expected);
}

void TestColours::addIconFileFillsThreeModesOfOneState()
{
    QIcon icon;
    Utilities::addIconFile(icon, file("on.png"), QIcon::On);
    for (QIcon::Mode mode : { QIcon::Normal, QIcon::Active, QIcon::Selected })
        QCOMPARE(icon.availableSizes(mode, QIcon::On), QList<QSize> { QSize(16, 16) });
    // availableSizes() reports only images added for that exact mode and state. Leaving Disabled
    // empty lets QIcon derive the greyed look from the Normal image when it is needed.
    QVERIFY(icon.availableSizes(QIcon::Disabled, QIcon::On).isEmpty());
    QVERIFY(icon.availableSizes(QIcon::Normal, QIcon::Off).isEmpty());
    QCOMPARE(stateColor(icon, QIcon::On), QColor(Qt::green));

    // Files that cannot be loaded must leave the icon null, since adding a broken file would make
    // it look non-empty to a caller that tests isNull().
    QIcon untouched;
    Utilities::addIconFile(untouched, file("missing.png"), QIcon::Off);
    Utilities::addIconFile(untouched, file("text.png"), QIcon::Off);
    Utilities::addIconFile(untouched, QString(), QIcon::Off);
    QVERIFY(untouched.isNull());
}

void TestColours::addTintedIconKeepsShapeAndAlpha()
{
    QIcon icon;
    // The source image is black, so multiplying by the tint would leave it black. Seeing the exact
    // tint proves that the colour is replaced and only the alpha is taken from the source.
    const QColor tint(200, 30, 40);
    Utilities::addTintedIcon(icon, file("source.png"), tint, QIcon::Off);
    for (QIcon::Mode mode : { QIcon::Normal, QIcon::Active, QIcon::Selected })
        QCOMPARE(icon.availableSizes(mode, QIcon::Off), QList<QSize> { QSize(16, 16) });
    QVERIFY(icon.availableSizes(QIcon::Normal, QIcon::On).isEmpty());

    // A pixmap may be stored premultiplied; converting to plain ARGB gives colour values that can
    // be compared with the tint.
    const QImage image = icon.pixmap(QSize(16, 16), QIcon::Normal, QIcon::Off)
                             .toImage()
                             .convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(image.pixelColor(4, 8), tint);
    QCOMPARE(image.pixelColor(12, 8).alpha(), 0);
    const QColor half = image.pixelColor(1, 1);
    QVERIFY2(std::abs(half.alpha() - 128) <= 2, qPrintable(QString::number(half.alpha())));
    // Premultiplied storage rounds the colour of a half-transparent pixel.
    QVERIFY(std::abs(half.red() - tint.red()) <= 2 && std::abs(half.green() - tint.green()) <= 2
            && std::abs(half.blue() - tint.blue()) <= 2);
}

void TestColours::addTintedIconNeedsPathAndColour_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("color");
    QTest::newRow("invalid colour") << "source.png" << QColor();
    QTest::newRow("empty path") << "" << QColor(Qt::red);
    QTest::newRow("missing file") << "missing.png" << QColor(Qt::red);
    QTest::newRow("file that is not an image") << "text.png" << QColor(Qt::red);
}

void TestColours::addTintedIconNeedsPathAndColour()
{
    QFETCH(QString, path);
    QFETCH(QColor, color);
    QIcon icon;
    Utilities::addTintedIcon(icon, file(path), color, QIcon::Off);
    // Either outcome is accepted: an icon left null, or one that has no image for the state.
    QVERIFY(icon.isNull() || icon.availableSizes(QIcon::Normal, QIcon::Off).isEmpty());
}

void TestColours::makeIcon_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QColor>("tint");
    QTest::addColumn<QString>("alternative");
    QTest::addColumn<QColor>("expected"); // both states; invalid: an empty icon

    const QColor tint(250, 100, 0);
    // The tint is ignored when the file loads: on.png stays green although a tint and an
    // alternative are given.
    QTest::newRow("loadable file is used as it is")
        << "on.png" << tint << "source.png" << QColor(Qt::green);
    QTest::newRow("loadable file needs no colour")
        << "on.png" << QColor() << "" << QColor(Qt::green);
    QTest::newRow("empty path tints the alternative") << "" << tint << "source.png" << tint;
    QTest::newRow("missing file tints the alternative")
        << "missing.png" << tint << "source.png" << tint;
    // Without an alternative the path itself is the tint source, and as that file is missing there
    // is nothing to colour, so the icon stays empty.
    QTest::newRow("no alternative tints the path itself")
        << "missing.png" << tint << "" << QColor();
    QTest::newRow("invalid colour gives nothing") << "" << QColor() << "source.png" << QColor();
}

void TestColours::makeIcon()
{
    QFETCH(QString, path);
    QFETCH(QColor, tint);
    QFETCH(QString, alternative);
    QFETCH(QColor, expected);
    const QIcon icon = Utilities::makeIcon(file(path), tint, file(alternative));
    // Both states are checked, so an icon made this way looks the same when its button is checked.
    QCOMPARE(stateColor(icon, QIcon::Off), expected);
    QCOMPARE(stateColor(icon, QIcon::On), expected);
}

void TestColours::makeCheckableIcon_data()
{
    QTest::addColumn<QString>("offImage");
    QTest::addColumn<QString>("onImage");
    QTest::addColumn<QColor>("onTint");
    QTest::addColumn<QString>("tintSource");
    QTest::addColumn<QColor>("offTint");
    QTest::addColumn<QColor>("offColor"); // invalid: the state has no image of its own
    QTest::addColumn<QColor>("onColor");

    const QColor onTint(250, 0, 0);
    const QColor offTint(0, 0, 120);
    const QColor none;
    QTest::newRow("both files load")
        << "off.png"
        << "on.png" << onTint << "" << offTint << QColor(Qt::blue) << QColor(Qt::green);
    // With no tint source named, the Off image is used as the shape: Off stays blue and On shows
    // the same shape in the On tint.
    QTest::newRow("missing On image tints the Off image")
        << "off.png"
        << "missing.png" << onTint << "" << offTint << QColor(Qt::blue) << onTint;
    QTest::newRow("empty On image tints the named source")
        << "off.png"
        << "" << onTint << "source.png" << none << QColor(Qt::blue) << onTint;
    // The tint source serves the Off state as well, coloured with the Off tint, while the On image
    // is used unchanged.
    QTest::newRow("missing Off image with an Off tint")
        << "missing.png"
        << "on.png" << onTint << "source.png" << offTint << offTint << QColor(Qt::green);
    QTest::newRow("missing Off image without an Off tint stays empty")
        << "missing.png"
        << "on.png" << onTint << "source.png" << none << none << QColor(Qt::green);
    QTest::newRow("missing On image without an On tint stays empty")
        << "off.png"
        << "missing.png" << none << "" << offTint << QColor(Qt::blue) << none;
    // The tints are valid, but no source is named and the Off image that would stand in for it is
    // missing too, so both states stay empty.
    QTest::newRow("nothing loads") << "missing.png"
                                   << "missing.png" << onTint << "" << offTint << none << none;
}

void TestColours::makeCheckableIcon()
{
    QFETCH(QString, offImage);
    QFETCH(QString, onImage);
    QFETCH(QColor, onTint);
    QFETCH(QString, tintSource);
    QFETCH(QColor, offTint);
    QFETCH(QColor, offColor);
    QFETCH(QColor, onColor);
    const QIcon icon = Utilities::makeCheckableIcon(file(offImage), file(onImage), onTint,
                                                    file(tintSource), offTint);
    QCOMPARE(stateColor(icon, QIcon::Off), offColor);
    QCOMPARE(stateColor(icon, QIcon::On), onColor);
}

void TestColours::fontFamiliesAreCachedLookUps()
{
    const QString monospace = monospaceFontFamily();
    const QString ui = uiFontFamily();
    QVERIFY(!monospace.isEmpty());
    QVERIFY(!ui.isEmpty());
    // The find functions do the search; the other two must return the same result, on the first
    // call and on later ones.
    QCOMPARE(monospace, findMonospaceFontFamily());
    QCOMPARE(ui, findUiFontFamily());
    QCOMPARE(monospaceFontFamily(), monospace);
    QCOMPARE(uiFontFamily(), ui);
}

void TestColours::fontFamiliesFallBackToSystemFonts()
{
    const QStringList families = QFontDatabase::families();
    // These fonts would be chosen before the system fonts, so the fallback can be observed only
    // where none of them is installed.
    for (const char *candidate :
         { "Cascadia Mono", "Consolas", "Segoe UI Variable Text", "Segoe UI" }) {
        if (families.contains(QLatin1String(candidate), Qt::CaseInsensitive))
            QSKIP("a preferred font is installed here");
    }
    const QString fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont).family();
    const QString general = QFontDatabase::systemFont(QFontDatabase::GeneralFont).family();
    QCOMPARE(findMonospaceFontFamily().compare(fixed, Qt::CaseInsensitive), 0);
    QCOMPARE(findUiFontFamily().compare(general, Qt::CaseInsensitive), 0);
}

void TestColours::fontOnePointLarger_data()
{
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<int>("pixelSize");
    // A pixel size of -1 means the font is set in points, and a point size of -1 means it is set
    // in pixels, as QFont itself reports them.
    QTest::newRow("whole point size") << 10.0 << -1;
    QTest::newRow("fractional point size") << 10.5 << -1;
    QTest::newRow("font set in pixels") << -1.0 << 20;
}

void TestColours::fontOnePointLarger()
{
    QFETCH(qreal, pointSize);
    QFETCH(int, pixelSize);
    QFont font(QStringLiteral("Sans Serif"));
    font.setBold(true);
    if (pixelSize > 0)
        font.setPixelSize(pixelSize);
    else
        font.setPointSizeF(pointSize);
    // A font set in pixels has pointSizeF() of -1, so adding one to it would give 0. QFontInfo
    // supplies the point size the font really has on this screen.
    const qreal before = pixelSize > 0 ? QFontInfo(font).pointSizeF() : pointSize;
    QVERIFY(before > 0);

    // Inside this class the plain name finds the test slot, so the global function needs the
    // leading colons.
    const QFont larger = ::fontOnePointLarger(font);
    QCOMPARE(larger.pointSizeF(), before + 1);
    // The result is set in points even when the input was in pixels; QFont reports a pixel size of
    // -1 in that case.
    QCOMPARE(larger.pixelSize(), -1);
    QVERIFY(larger.bold());
    QCOMPARE(larger.family(), font.family());
}

void TestColours::isFontFamilyInstalled()
{
    const QStringList families = QFontDatabase::families();
    if (families.isEmpty())
        QSKIP("no fonts installed");
    const QString family = families.first();
    QVERIFY(Utilities::isFontFamilyInstalled(family));
    // The lookup is case-sensitive. The check is left out if the upper-case spelling is itself a
    // family on this system, for instance when the name is already in capitals.
    if (!families.contains(family.toUpper()))
        QVERIFY(!Utilities::isFontFamilyInstalled(family.toUpper()));
    QVERIFY(!Utilities::isFontFamilyInstalled(QString()));
    QVERIFY(!Utilities::isFontFamilyInstalled(QStringLiteral("No Such Family 7f3a")));
}

void TestColours::screenScaleFactorOffscreen()
{
    // In the child started by the next test this branch comes first and returns. It has to precede
    // the skip below, because a skipped test also ends with exit code 0 and the parent would take
    // that for success.
    if (qEnvironmentVariableIsSet("ZBRX_EXPECTED_SCALE")) {
        const float expected = qEnvironmentVariable("ZBRX_EXPECTED_SCALE").toFloat();
        QCOMPARE(Utilities::screenScaleFactor(), expected);
        return;
    }
    if (QGuiApplication::platformName() != QLatin1String("offscreen"))
        QSKIP("runs on the offscreen platform");
    QCOMPARE(Utilities::screenScaleFactor(), 1.0f);
}

// The offscreen platform takes its screens from a file; run this test again on a 144 DPI one.
void TestColours::screenScaleFactorFollowsLogicalDpi()
{
    // A process that already has the variable is a child, and starting another one from it would
    // repeat without end.
    if (qEnvironmentVariableIsSet("ZBRX_EXPECTED_SCALE"))
        return;
    const QString config = dir.filePath("screen144.json");
    QFile json(config);
    QVERIFY(json.open(QIODevice::WriteOnly));
    json.write(R"({"screens":[{"name":"s","x":0,"y":0,"width":800,"height":600,)"
               R"("logicalDpi":144,"logicalBaseDpi":144,"dpr":1}]})");
    // Closing flushes the buffered text. The child reads the file while it starts, so this must
    // happen before it is launched.
    json.close();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // 144 DPI against the usual 96 gives 144 / 96 = 1.5.
    environment.insert(QStringLiteral("ZBRX_EXPECTED_SCALE"), QStringLiteral("1.5"));
    // Keeps Qt from scaling the screen itself, so the factor has to come from the logical DPI.
    environment.insert(QStringLiteral("QT_ENABLE_HIGHDPI_SCALING"), QStringLiteral("0"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // Runs this same executable with the name of one slot, which makes Qt Test run that slot
    // alone.
    child.start(QCoreApplication::applicationFilePath(),
                { QStringLiteral("-platform"), QStringLiteral("offscreen:configfile=") + config,
                  QStringLiteral("screenScaleFactorOffscreen") });
    QVERIFY(child.waitForFinished(60000));
    // A crash is checked separately, as the exit code means nothing then. The child's merged
    // output becomes the failure message, since its own log would otherwise be lost.
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             child.readAll().constData());
}

void TestColours::screenScaleFactorOverride_data()
{
    QTest::addColumn<float>("factor");
    QTest::addColumn<float>("expected");
    QTest::newRow("a quarter larger") << 1.25f << 1.25f;
    QTest::newRow("half larger") << 1.5f << 1.5f;
    QTest::newRow("double") << 2.0f << 2.0f;
    // The expected -1 is a marker for the factor read before the override, which depends on the
    // machine and cannot be written in a row.
    QTest::newRow("zero leaves the screen's own") << 0.0f << -1.0f;
    QTest::newRow("negative leaves the screen's own") << -2.0f << -1.0f;
}

// The override stands in for the screen until it is switched off again.
void TestColours::screenScaleFactorOverride()
{
    QFETCH(float, factor);
    QFETCH(float, expected);
    const float own = Utilities::screenScaleFactor();
    // A first override of 3 is put in place so that the rows with 0 and -2 must really clear it.
    // Without it, ignoring such values would pass as well.
    Utilities::setScreenScaleFactorOverride(3.0f);
    Utilities::setScreenScaleFactorOverride(factor);
    const float seen = Utilities::screenScaleFactor();
    // The override lasts beyond this slot and QCOMPARE returns at the first mismatch, so it is
    // switched off before anything is compared. Otherwise one failing row would disturb those
    // after it.
    Utilities::setScreenScaleFactorOverride(0.0f);
    QCOMPARE(seen, expected < 0 ? own : expected);
    QCOMPARE(Utilities::screenScaleFactor(), own);
}

// Creates the application object before the tests run, which pixmaps, fonts and screens need, and
// handles the slot name and platform option that the child process is started with.
QTEST_MAIN(TestColours)
#include "tst_colours.moc"
