/*
 * Checks how a Theme turns the platform's light or dark scheme into a palette, when it applies one
 * again, and how it writes chevron images to the cache. Each slot ending in _data supplies the
 * rows that the slot of the same name fetches. The platform's answer is replaced by a static
 * override that outlives a single Theme, so it is cleared after each row. initTestCase() first
 * moves the cache under a temporary home, on which the chevron test relies because it deletes and
 * overwrites files there.
 */
#include "platform/platformcolorscheme.h"
#include "platform/systemdarkmode.h"
#include "ui/theme.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using Scheme = PlatformColorScheme::Scheme;
// addColumn<Scheme>() and QFETCH carry the enum through QVariant, which needs it known as a
// metatype.
Q_DECLARE_METATYPE(PlatformColorScheme::Scheme)

class TestThemeSystem : public QObject
{
    Q_OBJECT

private:
    // A member, so the folder lasts through all the slots and is removed with the test object.
    QTemporaryDir m_home;

private Q_SLOTS:
    void initTestCase()
    {
        QVERIFY(m_home.isValid());
        // The test-mode cache lies under the home folder, which is this test's own.
        qputenv("HOME", QFile::encodeName(m_home.path()));
        QStandardPaths::setTestModeEnabled(true);
        // Guards the user's own cache: where the cache location does not follow HOME this fails,
        // and a failed initTestCase() keeps the other slots from running.
        QVERIFY(QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
                    .startsWith(m_home.path()));
    }

    // QtTest calls this after each row, a failed one included, so no override reaches the next
    // test.
    void cleanup() { PlatformColorScheme::setTestOverride(std::nullopt); }

    // An invalid QVariant stands for a value that is not there. The apps value decides when it is
    // a number, then the system value, and with neither the answer is light.
    void registryRule_data()
    {
        QTest::addColumn<QVariant>("apps");
        QTest::addColumn<QVariant>("system");
        QTest::addColumn<bool>("dark");
        const QVariant missing;
        QTest::newRow("apps 0") << QVariant(0u) << missing << true;
        QTest::newRow("apps 1 wins over system 0") << QVariant(1u) << QVariant(0u) << false;
        QTest::newRow("apps missing, system 0") << missing << QVariant(0u) << true;
        QTest::newRow("apps missing, system 1") << missing << QVariant(1u) << false;
        QTest::newRow("both missing") << missing << missing << false;
        // The two text rows tell ignoring from converting: read as a number, "0" would give dark
        // here and "1" would give light in the next row, the opposite of what is expected.
        QTest::newRow("apps as text counts as missing")
            << QVariant(QStringLiteral("0")) << missing << false;
        QTest::newRow("apps as text, system 0")
            << QVariant(QStringLiteral("1")) << QVariant(0u) << true;
    }

    void registryRule()
    {
        QFETCH(QVariant, apps);
        QFETCH(QVariant, system);
        QStringList asked;
        // Stands in for the registry and notes the order of the questions. Any name but the first
        // gets the system value, so the second name itself is not checked.
        const bool dark = darkModeFromPersonalizeValues([&](const QString &name) {
            asked.append(name);
            return name == QLatin1String("AppsUseLightTheme") ? apps : system;
        });
        // QTEST compares with the row's "dark" column directly, so that column needs no QFETCH.
        QTEST(dark, "dark");
        QCOMPARE(asked.first(), QStringLiteral("AppsUseLightTheme"));
    }

    // An empty "custom" means that no custom theme is added; "applied" is the theme whose colours
    // must result.
    void modeThemeNames_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<QString>("lightName");
        QTest::addColumn<QString>("darkName");
        QTest::addColumn<QString>("custom");
        QTest::addColumn<QString>("applied");
        // The spaces around the name matter as much as its case: both are ignored when the name is
        // looked up.
        QTest::newRow("a dark name in another case") << Scheme::Dark << "Light"
                                                     << " vintage DARK "
                                                     << ""
                                                     << "Vintage Dark";
        QTest::newRow("System as the dark name falls back to Dark") << Scheme::Dark << "Light"
                                                                    << "System"
                                                                    << ""
                                                                    << "Dark";
        QTest::newRow("system as the light name falls back to Light") << Scheme::Light << "system"
                                                                      << "Dark"
                                                                      << ""
                                                                      << "Light";
        // Here a custom theme called System really is added, and the light name still resolves to
        // the built-in Light.
        QTest::newRow("a custom theme named System is never taken") << Scheme::Light << "System"
                                                                    << "Dark"
                                                                    << "System"
                                                                    << "Light";
        QTest::newRow("a custom light theme") << Scheme::Light << "paper"
                                              << "Dark"
                                              << "Paper"
                                              << "Paper";
        // No theme called Ink is added, so the name is unknown and the dark default takes over.
        QTest::newRow("a removed custom theme falls back") << Scheme::Dark << "Light"
                                                           << "Ink"
                                                           << ""
                                                           << "Dark";
    }

    void modeThemeNames()
    {
        QFETCH(Scheme, scheme);
        QFETCH(QString, lightName);
        QFETCH(QString, darkName);
        QFETCH(QString, custom);
        QFETCH(QString, applied);
        // Set before the Theme exists, so whichever of its calls reads the scheme gets the row's.
        PlatformColorScheme::setTestOverride(scheme);
        Theme theme;
        // The colour is given without its "#" and is expected back as #123456 below.
        if (!custom.isEmpty())
            theme.addCustomTheme(custom, { { QStringLiteral("CellColor"), { "123456", "" } } });
        theme.setSystemThemeNames(lightName, darkName);
        theme.setTheme(QStringLiteral("system"));
        // The selection stays "System" while paletteName() tells which built-in palette it led to;
        // the two must not be mixed up.
        QCOMPARE(theme.currentThemeName(), QStringLiteral("System"));
        QVERIFY(theme.followsSystem());
        QCOMPARE(theme.systemIsDark(), scheme == Scheme::Dark);
        // A custom theme leaves the built-in palette name as it was, so look at its colour.
        if (applied == custom)
            QCOMPARE(theme.role(Theme::CellColor), QColor("#123456"));
        else
            QCOMPARE(theme.paletteName(), applied);
    }

    void emptyModeNamesStandForLightAndDark()
    {
        Theme theme;
        // Names other than the defaults go in first, so that the empty ones have something to
        // reset; on a fresh Theme the check would pass even if they were ignored.
        theme.setSystemThemeNames(QStringLiteral("Sepia"), QStringLiteral("Dracula"));
        theme.setSystemThemeNames(QString(), QString());
        QCOMPARE(theme.lightModeThemeName(), QStringLiteral("Light"));
        QCOMPARE(theme.darkModeThemeName(), QStringLiteral("Dark"));
    }

    void refreshOnlyOnAChange_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<Scheme>("after");
        QTest::addColumn<bool>("reapplied");
        // Each row starts from a light desktop, and "after" is the scheme found at the refresh.
        // Only a selection that follows the system and a scheme that differs lead to a new
        // application.
        QTest::newRow("following, the desktop turned dark") << "system" << Scheme::Dark << true;
        QTest::newRow("following, the desktop stayed light") << "system" << Scheme::Light << false;
        QTest::newRow("not following") << "sepia" << Scheme::Dark << false;
    }

    void refreshOnlyOnAChange()
    {
        QFETCH(QString, selected);
        QFETCH(Scheme, after);
        QFETCH(bool, reapplied);
        PlatformColorScheme::setTestOverride(Scheme::Light);
        Theme theme;
        theme.setTheme(selected);
        // A mark that only a new application of a palette takes away.
        theme.setRole(Theme::Background1Color, QStringLiteral("#010203"));
        PlatformColorScheme::setTestOverride(after);
        theme.refreshSystemTheme();
        // The left side is true when the mark is gone. In the first row Dark replaces #010203,
        // giving true; in the other two the mark stays, giving false.
        QCOMPARE(theme.role(Theme::Background1Color) != QColor("#010203"), reapplied);
        if (reapplied) {
            QCOMPARE(theme.paletteName(), QStringLiteral("Dark"));
            QVERIFY(theme.systemIsDark());
            QCOMPARE(theme.currentThemeName(), QStringLiteral("System"));
        }
    }

    // Both points lie in a 14 x 8 image: "inked" on the chevron's line, "clear" in the open space
    // beside it. For "down" the tip is near the bottom at (7, 6) and (7, 1) lies between the arms;
    // a chevron turned the wrong way fails.
    void chevronFiles_data()
    {
        QTest::addColumn<int>("direction");
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QPoint>("inked");
        QTest::addColumn<QPoint>("clear");
        QTest::newRow("down") << 1 << "chevron-down-a1a8af.png" << QPoint(7, 6) << QPoint(7, 1);
        QTest::newRow("up") << 0 << "chevron-up-a1a8af.png" << QPoint(7, 2) << QPoint(7, 7);
        QTest::newRow("left") << 2 << "chevron-left-a1a8af.png" << QPoint(5, 4) << QPoint(11, 4);
        QTest::newRow("right") << 3 << "chevron-right-a1a8af.png" << QPoint(9, 4) << QPoint(2, 4);
        // This row shares its file with "up", so the test must not find the image that row left.
        QTest::newRow("an unknown direction points up")
            << 7 << "chevron-up-a1a8af.png" << QPoint(7, 2) << QPoint(7, 7);
    }

    void chevronFiles()
    {
        QFETCH(int, direction);
        QFETCH(QString, fileName);
        QFETCH(QPoint, inked);
        QFETCH(QPoint, clear);
        Theme theme;
        theme.setTheme(QStringLiteral("light"));
        const QString expected = QStandardPaths::writableLocation(QStandardPaths::CacheLocation)
            + QStringLiteral("/chevrons/") + fileName;
        // Forces a fresh drawing; a file from an earlier row would be returned as it is.
        QFile::remove(expected);
        // An invalid colour leaves the choice to the theme, and the file name shows that light
        // gives a1a8af.
        QCOMPARE(theme.chevronIconPath(direction, QColor()), expected);
        const QImage image(expected);
        QCOMPARE(image.size(), QSize(14, 8));
        const QColor ink = image.pixelColor(inked);
        QVERIFY(ink.alpha() > 128);
        // Premultiplied pixels round a step either way.
        const QColor pen("#a1a8af");
        QVERIFY2(qAbs(ink.red() - pen.red()) <= 2 && qAbs(ink.green() - pen.green()) <= 2
                     && qAbs(ink.blue() - pen.blue()) <= 2,
                 qPrintable(ink.name()));
        QCOMPARE(image.pixelColor(clear).alpha(), 0);
        // Written once: a stand-in put in its place is not drawn over.
        QFile::remove(expected);
        QVERIFY(QFile(expected).open(QIODevice::WriteOnly));
        QCOMPARE(theme.chevronIconPath(direction, QColor("#A1A8AF")), expected);
        QCOMPARE(QFileInfo(expected).size(), 0);
    }
};

QTEST_MAIN(TestThemeSystem)
#include "tst_theme_system.moc"
