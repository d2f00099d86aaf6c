/*
 * Checks how a Theme turns a requested name into a palette, and what its colours, stored names and
 * style sheets are afterwards. A name is resolved against the built-in themes, then the custom
 * ones, and Dark stands in when nothing matches. "System" instead picks the light or dark mode
 * theme from the desktop scheme. Most tests build a fresh Theme, select names in a certain order
 * and compare names and roles, often starting from another theme so that leftovers would show. The
 * desktop scheme is process-wide state: tests that depend on it set an override before selecting a
 * theme, and cleanup() removes it again.
 */
#include "platform/platformcolorscheme.h"
#include "ui/blendcolors.h"
#include "ui/theme.h"

#include <QApplication>
#include <QPalette>
#include <QtTest>

using Scheme = PlatformColorScheme::Scheme;

namespace {

// One row of the table of expected colours. The position in values is the "column" number that
// paletteValues_data() hands out, so both must keep the same order.
struct ExpectedRow
{
    Theme::Role role;
    QColor values[3]; // Cyberpunk, Dark, Dracula
};

// The three palettes' table, with each derived value worked out from its base.
const QList<ExpectedRow> &expectedPalettes()
{
    // Built once on first use and shared by the rows of paletteValues(). An empty QColor() means
    // that the palette must leave the role unset, as Cyberpunk and Dark do with GridlineColor. The
    // shiftLightness() entries fix only the base colour and mode, because they call the function
    // under test; its arithmetic is checked in shiftingLightness().
    static const QList<ExpectedRow> rows {
        { Theme::Background1Color, { QColor("#0A0F14"), QColor("#1F2024"), QColor("#282a36").darker(150) } },
        { Theme::Background2Color, { QColor("#121826"), QColor("#14161A"), QColor("#282a36").darker(200) } },
        { Theme::Background3Color, { QColor("#1A2333"), QColor("#262930"), QColor("#21222c").lighter(175) } },
        { Theme::Background4Color, { QColor("#222B40"), QColor("#3B3F4A"), QColor("#6272a4") } },
        { Theme::Background5Color, { QColor("#2A3555"), QColor("#2F333D"), QColor("#282a36").lighter(150) } },
        { Theme::GridlineColor, { QColor(), QColor(), QColor("#465172") } },
        { Theme::HeaderColor, { QColor("#1A2333"), QColor("#292C34"), QColor("#21222c").lighter(175) } },
        { Theme::TextColor, { QColor("#FFD700"), QColor("#E6E8F0"), QColor("#ffffff") } },
        { Theme::StaticTextColor, { QColor("#FF00FF"), QColor("#B7BBC6"), QColor("#d6d6d0") } },
        { Theme::HighlightedCellTextColor, { QColor("#0A0F14"), QColor("#0E1117"), QColor("#21222c") } },
        { Theme::SelectedTextColor, { QColor("#0A0F14"), QColor("#E6E8F0"), QColor("#ffffff") } },
        { Theme::SelectedTabTextColor, { QColor("#FFD700"), QColor("#E6E8F0"), QColor("#ffffff") } },
        { Theme::InactiveTabTextColor, { QColor("#FFD700"), QColor("#9AA0AB"), QColor("#d6d6d0") } },
        { Theme::DisabledTextColor, { QColor("#B8B8B8"), QColor("#6F7480"), QColor("#93949a") } },
        { Theme::SelectedTabColor, { QColor("#CC00CC"), QColor("#343845"), QColor("#282a36").lighter(300) } },
        { Theme::InactiveTabColor, { QColor("#39005F"), QColor("#23262F"), QColor("#21222c").lighter(175) } },
        { Theme::EditorBackgroundColor, { QColor("#222B40"), QColor("#232631"), QColor("#282a36") } },
        { Theme::CellColor, { QColor("#0A0F14"), QColor("#1F2024"), QColor("#282a36") } },
        { Theme::OutsideDataRegionCellColor, { Theme::shiftLightness(QColor("#0A0F14"), 14, 0), Theme::shiftLightness(QColor("#1F2024"), 14, 0), Theme::shiftLightness(QColor("#282a36"), 14, 0) } },
        { Theme::CellShade1Color, { QColor("#121826"), QColor("#262930"), QColor("#282a36").lighter(150) } },
        { Theme::CellShade2Color, { QColor("#1A2333"), QColor("#2D313A"), QColor("#282a36").lighter(300) } },
        { Theme::MainCellColor, { QColor("#CC00CC"), QColor("#7A6FF0"), QColor("#bd93f9") } },
        { Theme::SelectedCellColor, { QColor("#39005F"), QColor("#5350bc"), QColor("#bd93f9").darker(200) } },
        { Theme::HeaderCellColor, { QColor("#24AA14"), QColor("#D58C45"), QColor("#ff5555") } },
        { Theme::OutsideDataRegionHeaderCellColor, { Theme::shiftLightness(QColor("#24AA14"), 14, 0), Theme::shiftLightness(QColor("#D58C45"), 14, 1), Theme::shiftLightness(QColor("#ff5555"), 14, 1) } },
        { Theme::HeaderCellShade1Color, { QColor("#121826"), QColor("#B97438"), QColor("#ff5555").darker(200) } },
        { Theme::HeaderCellShade2Color, { QColor("#1A2333"), QColor("#9A5F2C"), QColor("#ff5555").darker(300) } },
        { Theme::HighlightedCellColor, { QColor("#FF007F"), QColor("#F76D82"), QColor("#ffb86c") } },
        { Theme::HighlightedCellShade1Color, { QColor("#FF3399"), QColor("#D9596F"), QColor("#F5A85C") } },
        { Theme::HighlightedCellShade2Color, { QColor("#FF66B2"), QColor("#E06575"), QColor("#E8984C") } },
        { Theme::HighlightedLineColor, { QColor("#FF00FF"), QColor("#F6A63D"), QColor("#d6d6d0") } },
        { Theme::CellBorderColor, { QColor("#00E5FF"), QColor("#4EA4C4"), QColor("#d6d6d0") } },
        { Theme::HoverItemColor, { QColor("#24AA14"), QColor("#4D4A9F"), QColor("#6272a4").lighter(100) } },
        { Theme::SelectedItemColor, { QColor("#39FF14"), QColor("#7A6FF0"), QColor("#bd93f9") } },
        { Theme::FuzzySearchHighlightedTextColor, { QColor("#00E5FF"), QColor("#F6C177"), QColor("#bd93f9") } },
        { Theme::ButtonTextColor, { QColor("#FFD700"), QColor("#E6E8F0"), QColor("#d6d6d0") } },
        { Theme::HighlightedButtonColor, { QColor("#00E5FF"), QColor("#F6A63D"), QColor("#ff79c6") } },
        { Theme::HistogramBarColor, { QColor("#00E5FF"), QColor("#7A6FF0"), QColor("#8be9fd") } },
        { Theme::CheckBoxColor, { QColor("#2A3555"), QColor("#2D3038"), QColor("#282a36").lighter(150) } },
        { Theme::AccentColor, { QColor("#00E5FF"), QColor("#F6C177"), QColor("#ffb86c") } },
        { Theme::ToggleThumbTrueColor, { QColor("#FF00FF"), QColor("#F6A63D"), QColor("#ffb86c") } },
        { Theme::ToggleTrackTrueColor, { QColor("#CC00CC"), QColor("#F8C372"), QColor("#ffb86c").darker(300) } },
        { Theme::ToggleThumbFalseColor, { QColor("#757575"), QColor("#5C6370"), QColor("#d6d6d0") } },
        { Theme::ToggleTrackFalseColor, { QColor("#5A5A8A"), QColor("#707887"), QColor("#282a36").lighter(300) } },
        { Theme::ScrollBarHandleHoverColor, { QColor("#FF007F"), QColor("#3B3F4A"), QColor("#282a36").lighter(300) } },
        { Theme::ScrollBarHandleColor, { QColor("#2A3555"), QColor("#2F333D"), QColor("#282a36").lighter(300).darker(120) } },
    };
    return rows;
}

// Colours compare by value whatever spec (RGB or HSL) made them.
QString argb(const QColor &color)
{
    // QColor's own == also compares the spec, so equal colours made from RGB and HSL would differ.
    // Invalid gets its own word because name() would report an invalid colour as opaque black,
    // hiding a role that was never set.
    return color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("invalid");
}

// Builds the map that addCustomTheme() takes, wrapping each value in a list of one string. A key
// given twice keeps its last value.
QMap<QString, QStringList> entries(std::initializer_list<std::pair<const char *, const char *>> list)
{
    QMap<QString, QStringList> map;
    for (const auto &[key, value] : list)
        map.insert(QString::fromLatin1(key), { QString::fromLatin1(value) });
    return map;
}

} // namespace
// Lets QTest carry the enum through its data columns as a QVariant. The macro has to stand in the
// global namespace, outside the unnamed one above.
Q_DECLARE_METATYPE(PlatformColorScheme::Scheme)

class TestTheme : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after each test function and data row, also when one fails, so a forced scheme cannot
    // leak into the next test.
    void cleanup() { PlatformColorScheme::setTestOverride(std::nullopt); }

    void defaultTheme()
    {
        // A new Theme has no selection yet, so both names are empty, but the themes for the two
        // desktop modes already have defaults.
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
        // Surrounding blanks, tabs included, and letter case do not matter when a name is looked
        // up. The reported name is the built-in spelling.
        QTest::newRow("case and blanks ignored") << "  KIND of BLUE\t"
                                                 << "Kind of Blue";
    }

    void builtInNames()
    {
        QFETCH(QString, name);
        QFETCH(QString, current);
        Theme theme;
        // Starting from System makes the last check meaningful: choosing a named theme has to
        // switch the following off.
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
        // The 18 names listed in builtInNames_data() plus System make 19. A new built-in theme
        // changes this number and the offsets in addingAnExistingCustomNameKeepsItsPlace().
        QCOMPARE(Theme::builtInThemeNames().size(), 19);
        QCOMPARE(Theme::builtInThemeNames().front(), QStringLiteral("System"));
    }

    void unknownNameAppliesDarkAndKeepsTheName_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("stored");
        // The kept name is trimmed but retains its case, so "My Custom" can still match a custom
        // theme that is added later.
        QTest::newRow("a custom theme") << " My Custom "
                                        << "My Custom";
        QTest::newRow("a misspelt built-in") << "dracul"
                                             << "dracul";
        // An empty name leaves nothing to remember, so the stored name is that of the fallback.
        QTest::newRow("an empty name") << ""
                                       << "Dark";
    }

    void unknownNameAppliesDarkAndKeepsTheName()
    {
        QFETCH(QString, name);
        QFETCH(QString, stored);
        Theme theme;
        // Sepia comes first so that Dark must come from the fallback and not from whatever was set
        // before.
        theme.setTheme(QStringLiteral("sepia"));
        theme.setTheme(name);
        QCOMPARE(theme.currentThemeName(), QStringLiteral("Dark"));
        QCOMPARE(theme.paletteName(), QStringLiteral("Dark"));
        // The stored name differs from the current one on purpose. Storing "Dark" here would lose
        // the user's choice while its custom theme is not available.
        QCOMPARE(theme.storedThemeName(), stored);
        // Selecting it again, as the custom-theme reload does, keeps it.
        theme.reapplyCurrentTheme();
        QCOMPARE(theme.storedThemeName(), stored);
        theme.setTheme(QStringLiteral("light"));
        // A name that resolves clears the remembered one, so an old unknown name cannot come back
        // later.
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
        // The override must be in place before setTheme(), which reads the scheme when System is
        // selected.
        PlatformColorScheme::setTestOverride(scheme);
        Theme theme;
        theme.setTheme(QStringLiteral(" SYSTEM "));
        QCOMPARE(theme.currentThemeName(), QStringLiteral("System"));
        QCOMPARE(theme.storedThemeName(), QStringLiteral("System"));
        // The current name stays "System" while paletteName() tells which theme supplied the
        // colours.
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
        // An empty mode name means the default, so the light name comes back as "Light". The
        // desktop is forced dark in this test, and Dracula therefore applies at once.
        QTest::newRow("following: the new dark theme applies") << "system"
                                                               << ""
                                                               << "Dracula"
                                                               << "Dracula"
                                                               << "Light"
                                                               << "Dracula";
        // "Ink" is no known theme, so Dark supplies the colours, yet the name is kept, just as
        // with an unknown name given to setTheme().
        QTest::newRow("following: an unknown mode theme falls back to Dark") << "system"
                                                                             << "Paper"
                                                                             << "Ink"
                                                                             << "Dark"
                                                                             << "Paper"
                                                                             << "Ink";
        // The mode names are stored for later, but Sepia was chosen by name and its palette must
        // stay.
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
        // The theme is selected first, so this call has to update a theme that may already be
        // following the desktop.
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
        // The scheme is switched without telling the theme. If the next call with the same names
        // applied them again, the palette would turn to Sepia, so staying on Dracula shows that
        // the call did nothing.
        PlatformColorScheme::setTestOverride(Scheme::Light);
        theme.setSystemThemeNames(QStringLiteral("Sepia"), QStringLiteral("Dracula"));
        QCOMPARE(theme.paletteName(), QStringLiteral("Dracula"));
        // Now the dark name changes, from Dracula to the default, which triggers a new
        // application. The desktop is light by then, so Sepia appears although only the dark name
        // was changed.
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
        // Changing the scheme alone does not repaint anything. The theme picks it up when
        // reapplyCurrentTheme() runs, which is what the checks below rely on.
        PlatformColorScheme::setTestOverride(Scheme::Dark);
        theme.reapplyCurrentTheme();
        QCOMPARE(theme.paletteName(), QStringLiteral("Dark"));
        QVERIFY(theme.systemIsDark());
    }

    void desktopSchemeComesFromThePalette()
    {
        const QPalette original = QApplication::palette();
        QPalette dark = original;
        // With no override set, the scheme is judged from the window colour: 30 of 255 counts as
        // dark and the 240 further down as light.
        dark.setColor(QPalette::Window, QColor(30, 30, 30));
        QApplication::setPalette(dark);
        QCOMPARE(PlatformColorScheme::current(), Scheme::Dark);
        QPalette light = original;
        light.setColor(QPalette::Window, QColor(240, 240, 240));
        QApplication::setPalette(light);
        QCOMPARE(PlatformColorScheme::current(), Scheme::Light);
        // The palette is still the light one here, so the answer Dark shows that the override
        // takes precedence.
        PlatformColorScheme::setTestOverride(Scheme::Dark);
        QCOMPARE(PlatformColorScheme::current(), Scheme::Dark);
        // cleanup() resets only the override, so the application palette is put back here for the
        // tests that follow.
        QApplication::setPalette(original);
    }

    void namesSelectingDark_data()
    {
        QTest::addColumn<QString>("name");
        QTest::newRow("capitals and blanks") << " DARK ";
        QTest::newRow("lower case") << "dark";
        QTest::newRow("empty") << "";
        QTest::newRow("unknown") << "Nonesuch";
    }

    void namesSelectingDark()
    {
        QFETCH(QString, name);
        // A light desktop makes System apply the Light palette first, so the dark background
        // checked below must come from the name that is selected next.
        PlatformColorScheme::setTestOverride(Scheme::Light);
        Theme theme;
        theme.setTheme(QStringLiteral("system"));
        QVERIFY(theme.followsSystem());
        theme.setTheme(name);
        QCOMPARE(theme.currentThemeName(), QStringLiteral("Dark"));
        QCOMPARE(theme.role(Theme::Background1Color), QColor("#1F2024"));
        QVERIFY(!theme.followsSystem());
    }

    void customThemesByName_data()
    {
        QTest::addColumn<QStringList>("customNames");
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("current");
        QTest::addColumn<QColor>("cell");
        // The custom Dark would give #010101. Getting #1F2024 instead proves that built-in names
        // are looked up first.
        QTest::newRow("a custom Dark is shadowed by the built-in")
            << QStringList { "Dark" } << "dark"
            << "Dark" << QColor("#1F2024");
        QTest::newRow("found in lower case with blanks")
            << QStringList { "Ocean" } << " ocean "
            << "Ocean" << QColor("#010101");
        // Here Ocean holds #010101 and OCEAN holds #020202. Both match without regard to case, and
        // the one added first is taken.
        QTest::newRow("of two differing in case the earlier wins")
            << QStringList { "Ocean", "OCEAN" } << "ocean"
            << "Ocean" << QColor("#010101");
    }

    void customThemesByName()
    {
        QFETCH(QStringList, customNames);
        QFETCH(QString, asked);
        Theme theme;
        for (int i = 0; i < customNames.size(); ++i) {
            // Gives each custom theme its own colour so that the winner can be told apart: index 0
            // yields "01" three times, #010101, and index 1 yields #020202.
            const QString cell = u'#' + QStringLiteral("0%1").arg(i + 1).repeated(3);
            theme.addCustomTheme(customNames[i],
                                 { { QStringLiteral("CellColor"), { cell } } });
        }
        theme.setTheme(asked);
        QTEST(theme.currentThemeName(), "current");
        QTEST(theme.color(QStringLiteral("CellColor")), "cell");
    }

    void addingAnExistingCustomNameKeepsItsPlace()
    {
        Theme theme;
        theme.addCustomTheme(QStringLiteral("Ocean"), entries({ { "CellColor", "#010101" } }));
        theme.addCustomTheme(QStringLiteral("Forest"), entries({ { "CellColor", "#020202" } }));
        // Adding Ocean again replaces its colours but not its position, so it stays ahead of
        // Forest.
        theme.addCustomTheme(QStringLiteral("Ocean"), entries({ { "CellColor", "#030303" } }));
        // The first 19 names are the built-in ones, and custom themes follow in the order they
        // were first added.
        QCOMPARE(theme.themeNames().mid(19), (QStringList { "Ocean", "Forest" }));
        QCOMPARE(theme.themeNames().mid(0, 19), Theme::builtInThemeNames());
        theme.setTheme(QStringLiteral("ocean"));
        QCOMPARE(theme.color(QStringLiteral("CellColor")), QColor("#030303"));
        theme.clearCustomThemes();
        QCOMPARE(theme.themeNames(), Theme::builtInThemeNames());
        // Clearing the list leaves the applied colours alone.
        QCOMPARE(theme.color(QStringLiteral("CellColor")), QColor("#030303"));
    }

    void paletteValues_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("launcherAlpha");
        // The column is a float, so the rows need the f suffix. QTest rejects a double streamed
        // into a float column.
        QTest::addColumn<float>("emanationAlpha");
        QTest::newRow("Cyberpunk") << "Cyberpunk" << 0 << 230 << 0.2f;
        QTest::newRow("Dark") << "Dark" << 1 << 230 << 0.2f;
        QTest::newRow("Dracula") << "Dracula" << 2 << 240 << 0.15f;
    }

    void paletteValues()
    {
        QFETCH(QString, name);
        QFETCH(int, column);
        Theme theme;
        // A palette before it leaves every role set, so a role the table misses shows up.
        theme.setTheme(QStringLiteral("light"));
        theme.setTheme(name);
        QCOMPARE(theme.currentThemeName(), name);
        for (const ExpectedRow &row : expectedPalettes()) {
            const QColor expected = row.values[column];
            // Compares through argb(), since shifted roles may be held as HSL while the table has
            // RGB. The message names the role, because one loop covers the whole table and the
            // location alone would not tell which entry failed.
            QVERIFY2(argb(theme.role(row.role)) == argb(expected),
                     qPrintable(Theme::roleName(row.role) + QStringLiteral(": ")
                                + argb(theme.role(row.role)) + QStringLiteral(" != ")
                                + argb(expected)));
        }
        // These roles are optional and none of the three palettes sets them. Light was applied
        // first, so they must also have been cleared.
        QVERIFY(!theme.role(Theme::HeaderCellTextColor).isValid());
        QVERIFY(!theme.role(Theme::PlotColorStartColor).isValid());
        QVERIFY(!theme.role(Theme::PlotColorEndColor).isValid());
        QCOMPARE(theme.plotColorMode(), QStringLiteral("default"));
        QTEST(theme.launcherBackgroundAlpha(), "launcherAlpha");
        QTEST(theme.mainCellEmanationAlpha(), "emanationAlpha");
        // With HeaderCellTextColor unset, the effective colour falls back to the ordinary text
        // colour.
        QCOMPARE(theme.effectiveHeaderCellTextColor(), theme.role(Theme::TextColor));
        // Only Dracula brings its own gridline colour among these three. The others fall back to
        // Background4Color, for example #222B40 in Cyberpunk.
        QCOMPARE(theme.effectiveGridlineColor(),
                 name == QLatin1String("Dracula") ? QColor("#465172")
                                                  : theme.role(Theme::Background4Color));
    }

    void darkDerivedRoles()
    {
        Theme theme;
        theme.setTheme(QStringLiteral("dark"));
        QCOMPARE(theme.role(Theme::HighlightedSectionColor),
                 blendColors(QColor("#292C34"), QColor("#D58C45"), 0.3));
        // The emanation is Dark's main cell colour with its alpha lowered to 40.
        QColor emanation("#7A6FF0");
        emanation.setAlpha(40);
        QCOMPARE(theme.role(Theme::MainCellEmanationColor), emanation);
        // Worked out by hand: 0.3 of #D58C45 over #292C34.
        const QColor blend = theme.role(Theme::HighlightedSectionColor);
        // The base is (41, 44, 52) and the top is (213, 140, 69). Red is 41 * 0.7 + 213 * 0.3 =
        // 92.6, rounded to 93. Green comes to 72.8 and blue to 57.1. The check above calls
        // blendColors() itself, so these fixed numbers are what would catch a change in its
        // arithmetic.
        QCOMPARE(blend.red(), 93);
        QCOMPARE(blend.green(), 73);
        QCOMPARE(blend.blue(), 57);
    }

    void gridAndHeaderTextResetOnEverySelection()
    {
        Theme theme;
        // Dracula sets a gridline colour of its own, and the calls below add roles that palettes
        // may leave unset. Sepia must clear them, otherwise parts of the previous theme would show
        // through.
        theme.setTheme(QStringLiteral("dracula"));
        theme.setRole(Theme::HeaderCellTextColor, QStringLiteral("#123456"));
        theme.setRole(Theme::PlotColorStartColor, QStringLiteral("#654321"));
        theme.setPlotColorMode(QStringLiteral("range"));
        theme.setTheme(QStringLiteral("sepia"));
        QVERIFY(!theme.role(Theme::GridlineColor).isValid());
        QVERIFY(!theme.role(Theme::HeaderCellTextColor).isValid());
        QVERIFY(!theme.role(Theme::PlotColorStartColor).isValid());
        QCOMPARE(theme.plotColorMode(), QStringLiteral("default"));
    }

    void blendingInvalidColours_data()
    {
        QTest::addColumn<QColor>("base");
        QTest::addColumn<QColor>("top");
        QTest::addColumn<QColor>("expected");
        // The top comes back unchanged, its alpha of 128 included, and not scaled by the weight.
        QTest::newRow("invalid base gives the top") << QColor() << QColor(10, 20, 30, 128)
                                                    << QColor(10, 20, 30, 128);
        QTest::newRow("invalid top gives the base") << QColor(1, 2, 3) << QColor()
                                                    << QColor(1, 2, 3);
        // The top's alpha counts as well as the weight of 0.3. If it were ignored, red would
        // become 1 * 0.7 + 200 * 0.3, about 61, and not stay at 1.
        QTest::newRow("transparent top leaves the base") << QColor(1, 2, 3)
                                                         << QColor(200, 200, 200, 0)
                                                         << QColor(1, 2, 3);
    }

    void blendingInvalidColours()
    {
        QFETCH(QColor, base);
        QFETCH(QColor, top);
        QTEST(blendColors(base, top, 0.3), "expected");
    }

    void shiftingLightness_data()
    {
        QTest::addColumn<QColor>("color");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("lightness");
        // Mode 2 darkens: 10 - 14 would be negative and is held at 0. Mode 1 lightens: 250 + 14 is
        // 264 and is held at 255.
        QTest::newRow("darken stops at 0") << QColor::fromHsl(200, 100, 10) << 2 << 0;
        QTest::newRow("lighten stops at 255") << QColor::fromHsl(200, 100, 250) << 1 << 255;
        // Mode 0 chooses the direction from the colour itself, moving away from the nearer end: 40
        // + 14 gives 54, and in the next row 200 - 14 gives 186.
        QTest::newRow("auto lightens a dark colour") << QColor::fromHsl(0, 0, 40) << 0 << 54;
        QTest::newRow("auto darkens a bright colour") << QColor::fromHsl(0, 0, 200) << 0 << 186;
        // A mode other than 0, 1 or 2, such as 7, changes nothing and raises no error.
        QTest::newRow("other modes keep it") << QColor::fromHsl(0, 0, 200) << 7 << 200;
    }

    void shiftingLightness()
    {
        QFETCH(QColor, color);
        QFETCH(int, mode);
        const QColor shifted = Theme::shiftLightness(color, 14, mode);
        QTEST(shifted.lightness(), "lightness");
        // The hue must survive even at lightness 0 or 255. That holds only while the result stays
        // in HSL, since black and white in RGB have no hue.
        QCOMPARE(shifted.hslHue(), color.hslHue());
        // An unset role must stay unset when a shade is derived from it, and not turn into black.
        QVERIFY(!Theme::shiftLightness(QColor(), 14, 1).isValid());
    }

    void menuAndDocumentTexts()
    {
        Theme theme;
        theme.setTheme(QStringLiteral("dark"));
        // The whole string is compared, so spacing and order matter too. The colours are Dark's
        // values from the table in lower case, as QColor::name() writes them: #14161a is
        // Background2Color, #e6e8f0 TextColor and #4d4a9f HoverItemColor.
        QCOMPARE(theme.menuStyleSheet(),
                 QStringLiteral("QMenu {background-color: #14161a;}"
                                "QMenu::item {color: #e6e8f0;}"
                                "QMenu::separator {height: 2px;margin-left: 10px;"
                                "margin-right: 5px;background-color: #3b3f4a;}\n\n"
                                "QMenu::item:selected {background: #4d4a9f;}"
                                "QMenu::item:pressed {background: #7a6ff0;}"
                                "QMenu::item:disabled {color: #6f7480;}"));
        // Links take the value of AccentColor, while rules and code blocks take that of
        // Background4Color.
        QCOMPARE(theme.documentStyleBlock(),
                 QStringLiteral("<style>a {color: #f6c177;}"
                                "hr {background-color: #3b3f4a;height: 2px;border: none;"
                                "outline: none;}"
                                "code {background-color: #3b3f4a;padding: 3px;"
                                "border-radius: 3px;}</style>"));
    }

    void lightPaletteKeepingTheName_data()
    {
        QTest::addColumn<bool>("keepName");
        QTest::addColumn<QString>("current");
        // With the name kept, the theme still calls itself Sepia although its colours are now
        // those of Light.
        QTest::newRow("keeping the name") << true << "Sepia";
        QTest::newRow("naming it Light") << false << "Light";
    }

    void lightPaletteKeepingTheName()
    {
        QFETCH(bool, keepName);
        Theme theme;
        theme.setTheme(QStringLiteral("sepia"));
        theme.applyLightPalette(keepName);
        QTEST(theme.currentThemeName(), "current");
        QCOMPARE(theme.role(Theme::Background1Color), QColor("#F2F2F2"));
        QCOMPARE(theme.role(Theme::ToggleTrackTrueColor), QColor("#62A1B4"));
        // The shifted colour is compared through argb() because its spec may differ from that of
        // the expected one. Mode 1 means that the header shade is lightened.
        QCOMPARE(argb(theme.role(Theme::OutsideDataRegionHeaderCellColor)),
                 argb(Theme::shiftLightness(QColor("#62A1B4"), 14, 1)));
    }

    void buttonAccentColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("Light takes its toggle track") << "Light" << QColor("#62A1B4");
        // System uses the very same Light palette here but gets the accent. The choice therefore
        // depends on the current theme name, not on the colours that are applied.
        QTest::newRow("System in light mode keeps the accent") << "System" << QColor("#40798C");
        QTest::newRow("Dark keeps the accent") << "Dark" << QColor("#F6C177");
    }

    void buttonAccentColour()
    {
        QFETCH(QString, name);
        // Only the System row needs this. Without it the accent would depend on the desktop that
        // runs the test.
        PlatformColorScheme::setTestOverride(Scheme::Light);
        Theme theme;
        theme.setTheme(name);
        QTEST(theme.buttonAccentColor(), "expected");
    }

    void grayscaleLightWithoutTrackKeepsTheAccent()
    {
        // Without a toggle track the accent answers.
        Theme theme;
        theme.setTheme(QStringLiteral("grayscale light"));
        QCOMPARE(theme.currentThemeName(), QStringLiteral("Grayscale Light"));
        // An empty string makes the role invalid, which is how a theme without a toggle track is
        // imitated.
        theme.setRole(Theme::ToggleTrackTrueColor, QString());
        QCOMPARE(theme.buttonAccentColor(), QColor("#000000"));
        // Once the track is valid again it wins over the accent, so Grayscale Light follows the
        // same rule as Light.
        theme.setRole(Theme::ToggleTrackTrueColor, QStringLiteral("#888888"));
        QCOMPARE(theme.buttonAccentColor(), QColor("#888888"));
    }

    void copiesAreMemberwise()
    {
        Theme theme;
        // No theme called Ocean was added, so the colours are Dark's and the name is only
        // remembered. This gives the copies a state beyond colours that they have to carry along.
        theme.setTheme(QStringLiteral("Ocean"));
        theme.setSystemThemeNames(QStringLiteral("Sepia"), QStringLiteral("Dracula"));
        Theme copy(theme);
        QCOMPARE(copy, theme);
        Theme moved(std::move(copy));
        QCOMPARE(moved, theme);
        QCOMPARE(moved.storedThemeName(), QStringLiteral("Ocean"));
        // Changing the moved theme must make it unequal to the source, so the comparisons above
        // are not passing merely because == accepts everything.
        moved.setTheme(QStringLiteral("light"));
        QVERIFY(moved != theme);
        // The value must come out of a QVariant equal to what went in, so that a Theme can travel
        // through Qt's variant-based interfaces.
        const QVariant variant = QVariant::fromValue(theme);
        QCOMPARE(variant.value<Theme>(), theme);
    }
};

// A full QApplication is needed because desktopSchemeComesFromThePalette() reads and replaces the
// application palette.
QTEST_MAIN(TestTheme)
#include "tst_theme.moc"
