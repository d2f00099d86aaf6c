#include "platform/platformcolorscheme.h"
#include "ui/theme.h"

#include <QApplication>
#include <QPalette>
#include <QtTest>

using Scheme = PlatformColorScheme::Scheme;
Q_DECLARE_METATYPE(PlatformColorScheme::Scheme)

class TestTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup() { PlatformColorScheme::setTestOverride(std::nullopt); }

    void defaultTheme()
    {
        const Theme theme;
        QCOMPARE(theme.currentThemeName(), QString());
        QCOMPARE(theme.storedThemeName(), QString());
        QCOMPARE(theme.lightModeThemeName(), QStringLiteral("Light"));
        QCOMPARE(theme.darkModeThemeName(), QStringLiteral("Dark"));
        QVERIFY(!theme.followsSystem());
    }

    void builtInNames_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("current");
        const QList<std::pair<const char *, const char *>> names {
            { "light", "Light" },
            { "dark", "Dark" },
            { "harvest moon", "Harvest Moon" },
            { "vintage dark", "Vintage Dark" },
            { "dracula", "Dracula" },
            { "solarized dark", "Solarized Dark" },
            { "solarized light", "Solarized Light" },
            { "retro green", "Retro Green" },
            { "grayscale dark", "Grayscale Dark" },
            { "grayscale light", "Grayscale Light" },
            { "none more black", "None More Black" },
            { "cyberpunk", "Cyberpunk" },
            { "sepia", "Sepia" },
            { "radiant red", "Radiant Red" },
            { "nightfall blue", "Nightfall Blue" },
            { "kind of blue", "Kind of Blue" },
            { "vintage light", "Vintage Light" },
            { "velvet purple", "Velvet Purple" },
        };
        for (const auto &[name, current] : names)
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromLatin1(current);
        QTest::newRow("case and blanks ignored") << "  KIND of BLUE\t"
                                                 << "Kind of Blue";
    }

    void builtInNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, current);
        Theme theme;
        theme.setTheme(QStringLiteral("system"));
        theme.setTheme(name);
        QCOMPARE(theme.currentThemeName(), current);
        QCOMPARE(theme.paletteName(), current);
        QCOMPARE(theme.storedThemeName(), current);
        QVERIFY(theme.unresolvedThemeName().isEmpty());
        QVERIFY(!theme.followsSystem());
    }

    void themeNamesStartWithSystem()
    {
        QCOMPARE(Theme::themeNames().size(), 19);
        QCOMPARE(Theme::themeNames().front(), QStringLiteral("System"));
    }

    void unknownNameAppliesDarkAndKeepsTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        QTest::newRow("a custom theme") << " My Custom "
                                        << "My Custom";
        QTest::newRow("a misspelt built-in") << "dracul"
                                             << "dracul";
        QTest::newRow("an empty name") << ""
                                       << "Dark";
    }

    void unknownNameAppliesDarkAndKeepsTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        Theme theme;
        theme.setTheme(QStringLiteral("sepia"));
        theme.setTheme(name);
        QCOMPARE(theme.currentThemeName(), QStringLiteral("Dark"));
        QCOMPARE(theme.paletteName(), QStringLiteral("Dark"));
        QCOMPARE(theme.storedThemeName(), stored);
        // Selecting it again, as the custom-theme reload does, keeps it.
        theme.reapplyCurrentTheme();
        QCOMPARE(theme.storedThemeName(), stored);
        theme.setTheme(QStringLiteral("light"));
        QVERIFY(theme.unresolvedThemeName().isEmpty());
    }

    void systemFollowsTheDesktop_data()
    {
        QTest::addColumn<Scheme>("scheme");
        QTest::addColumn<QString>("palette");
        QTest::newRow("light desktop") << Scheme::Light << "Light";
        QTest::newRow("dark desktop") << Scheme::Dark << "Dark";
    }

    void systemFollowsTheDesktop()
    {
        QFETCH(Scheme, scheme);
        QFETCH(QString, palette);
        PlatformColorScheme::setTestOverride(scheme);
        Theme theme;
        theme.setTheme(QStringLiteral(" SYSTEM "));
        QCOMPARE(theme.currentThemeName(), QStringLiteral("System"));
        QCOMPARE(theme.storedThemeName(), QStringLiteral("System"));
        QCOMPARE(theme.paletteName(), palette);
        QVERIFY(theme.followsSystem());
        QCOMPARE(theme.systemIsDark(), scheme == Scheme::Dark);
        theme.setTheme(QStringLiteral("sepia"));
        QVERIFY(!theme.followsSystem());
    }

    void modeThemesApplyOnlyWhileFollowing_data()
    {
        QTest::addColumn<QString>("selected");
        QTest::addColumn<QString>("lightName");
        QTest::addColumn<QString>("darkName");
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("wantLight");
        QTest::addColumn<QString>("wantDark");
        QTest::newRow("following: the new dark theme applies") << "system"
                                                               << ""
                                                               << "Dracula"
                                                               << "Dracula"
                                                               << "Light"
                                                               << "Dracula";
        QTest::newRow("following: an unknown mode theme falls back to Dark") << "system"
                                                                             << "Paper"
                                                                             << "Ink"
                                                                             << "Dark"
                                                                             << "Paper"
                                                                             << "Ink";
        QTest::newRow("not following: nothing is applied") << "sepia"
                                                           << "Solarized Light"
                                                           << "Dracula"
                                                           << "Sepia"
                                                           << "Solarized Light"
                                                           << "Dracula";
    }

    void modeThemesApplyOnlyWhileFollowing()
    {
        QFETCH(QString, selected);
        QFETCH(QString, lightName);
        QFETCH(QString, darkName);
        PlatformColorScheme::setTestOverride(Scheme::Dark);
        Theme theme;
        theme.setTheme(selected);
        theme.setSystemThemeNames(lightName, darkName);
        QTEST(theme.paletteName(), "palette");
        QTEST(theme.lightModeThemeName(), "wantLight");
        QTEST(theme.darkModeThemeName(), "wantDark");
    }

    void unchangedModeThemesDoNotReapply()
    {
        PlatformColorScheme::setTestOverride(Scheme::Dark);
        Theme theme;
        theme.setTheme(QStringLiteral("system"));
        theme.setSystemThemeNames(QStringLiteral("Sepia"), QStringLiteral("Dracula"));
        QCOMPARE(theme.paletteName(), QStringLiteral("Dracula"));
        PlatformColorScheme::setTestOverride(Scheme::Light);
        theme.setSystemThemeNames(QStringLiteral("Sepia"), QStringLiteral("Dracula"));
        QCOMPARE(theme.paletteName(), QStringLiteral("Dracula"));
        theme.setSystemThemeNames(QStringLiteral("Sepia"), QString());
        QCOMPARE(theme.paletteName(), QStringLiteral("Sepia"));
        QCOMPARE(theme.darkModeThemeName(), QStringLiteral("Dark"));
        QCOMPARE(theme.currentThemeName(), QStringLiteral("System"));
    }

    void reapplyReadsTheDesktopAgain()
    {
        PlatformColorScheme::setTestOverride(Scheme::Light);
        Theme theme;
        theme.setTheme(QStringLiteral("system"));
        PlatformColorScheme::setTestOverride(Scheme::Dark);
        theme.reapplyCurrentTheme();
        QCOMPARE(theme.paletteName(), QStringLiteral("Dark"));
        QVERIFY(theme.systemIsDark());
    }

    void desktopSchemeComesFromThePalette()
    {
        const QPalette original = QApplication::palette();
        QPalette dark = original;
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        QApplication::setPalette(dark);
        QCOMPARE(PlatformColorScheme::current(), Scheme::Dark);
        QPalette light = original;
        light.setColor(QPalette::Window, QColor(240, 240, 240));
        QApplication::setPalette(light);
        QCOMPARE(PlatformColorScheme::current(), Scheme::Light);
        PlatformColorScheme::setTestOverride(Scheme::Dark);
        QCOMPARE(PlatformColorScheme::current(), Scheme::Dark);
        QApplication::setPalette(original);
    }

    void copiesAreMemberwise()
    {
        Theme theme;
        theme.setTheme(QStringLiteral("Ocean"));
        theme.setSystemThemeNames(QStringLiteral("Sepia"), QStringLiteral("Dracula"));
        Theme copy(theme);
        QCOMPARE(copy, theme);
        Theme moved(std::move(copy));
        QCOMPARE(moved, theme);
        QCOMPARE(moved.storedThemeName(), QStringLiteral("Ocean"));
        moved.setTheme(QStringLiteral("light"));
        QVERIFY(moved != theme);
        const QVariant variant = QVariant::fromValue(theme);
        QCOMPARE(variant.value<Theme>(), theme);
    }
};

QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
