/*
 * Checks what Theme makes of custom colour entries: how values and shades are parsed, which
 * colours are worked out from others, how numbers are limited, and what is left of the theme
 * selected before. Each test builds a map from key to a value and shade pair and passes it to
 * applied(), which selects a starting theme and then the custom one. The result is read back
 * through role() and the getters. Where a row leaves a value empty, its key is not inserted, so
 * that row tests an absent key and not an empty value. Tests share no state, as each builds its
 * own Theme.
 */
#include "ui/theme.h"

#include <QtTest>

namespace {

using Entries = QMap<QString, QStringList>;

// Colours compare by value whatever spec (RGB or HSL) made them.
QString argb(const QColor &color)
{
    // QColor names an invalid colour as if it were opaque black, so without the separate word an
    // unset role would compare equal to a black one.
    return color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("invalid");
}

// A theme "Mine" of these entries applied after Dark, as the file reader hands them over: every
// entry with a value and a shade text.
Theme applied(const Entries &entries, const QString &before = QStringLiteral("dark"))
{
    Theme theme;
    // The earlier theme has to be selected first, because several tests check which of its colours
    // are cleared and which stay once the custom theme is chosen.
    theme.setTheme(before);
    theme.addCustomTheme(QStringLiteral("Mine"), entries);
    // Registered as "Mine" but selected in lower case; valuesAndShades() checks that the current
    // name still comes back as "Mine".
    theme.setTheme(QStringLiteral("mine"));
    return theme;
}

} // namespace

// Qt Test pairs each slot with the one of the same name ending in _data and runs it once per row;
// a slot without such a partner runs once.
class TestThemeCustom : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void valuesAndShades_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("shade");
        QTest::addColumn<QString>("expected");
        QTest::newRow("bare hex digits") << "1e1e2e"
                                         << ""
                                         << "#ff1e1e2e";
        QTest::newRow("written with its mark") << "#1e1e2e"
                                               << ""
                                               << "#ff1e1e2e";
        QTest::newRow("upper-case digits") << "1E1E2E"
                                           << ""
                                           << "#ff1e1e2e";
        // The sign of the shade picks the direction and its size is the percentage given to
        // QColor, so 120 means lighter(120) and -120 means darker(120), not lighter(-120).
        QTest::newRow("shade 120 lightens") << "1e1e2e"
                                            << "120" << argb(QColor("#1e1e2e").lighter(120));
        QTest::newRow("shade -120 darkens") << "1e1e2e"
                                            << "-120" << argb(QColor("#1e1e2e").darker(120));
        QTest::newRow("a colour word") << "white"
                                       << ""
                                       << "#ffffffff";
        // An unreadable value gives valid opaque black, which differs from a missing key: that
        // leaves the role invalid.
        QTest::newRow("no colour at all is black") << "sea"
                                                   << ""
                                                   << "#ff000000";
        QTest::newRow("a shade that is no number is none") << "1e1e2e"
                                                           << "lots"
                                                           << "#ff1e1e2e";
    }

    void valuesAndShades()
    {
        QFETCH(QString, value);
        QFETCH(QString, shade);
        const Theme theme = applied({ { QStringLiteral("Background1Color"), { value, shade } } });
        QCOMPARE(theme.currentThemeName(), QStringLiteral("Mine"));
        QTEST(argb(theme.role(Theme::Background1Color)), "expected");
    }

    void derivedOutsideColours_data()
    {
        QTest::addColumn<QString>("cell");
        QTest::addColumn<QString>("outside");
        QTest::addColumn<QString>("expectedCell");
        QTest::addColumn<QString>("expectedOutside");
        // The last argument of shiftLightness is the direction: 2 darkens and 1 lightens. White
        // can only move down and black only up, so these two rows cover both directions.
        QTest::newRow("from white, darker")
            << "ffffff"
            << ""
            << "#ffffffff" << argb(Theme::shiftLightness(QColor("#ffffff"), 14, 2));
        QTest::newRow("from black, lighter")
            << "000000"
            << ""
            << "#ff000000" << argb(Theme::shiftLightness(QColor("#000000"), 14, 1));
        // The two results differ here: the cell role stays unset while the outside role derived
        // from it becomes a real opaque black.
        QTest::newRow("without a cell colour: black") << ""
                                                      << ""
                                                      << "invalid"
                                                      << "#ff000000";
        QTest::newRow("given, not derived") << "ffffff"
                                            << "123456"
                                            << "#ffffffff"
                                            << "#ff123456";
    }

    void derivedOutsideColours()
    {
        QFETCH(QString, cell);
        QFETCH(QString, outside);
        Entries entries;
        // The cell and header cell keys get the same value, as do the two outside keys below, so
        // one pair of expected columns serves both the data region and its header.
        if (!cell.isEmpty()) {
            entries.insert(QStringLiteral("CellColor"), { cell, QString() });
            entries.insert(QStringLiteral("HeaderCellColor"), { cell, QString() });
        }
        if (!outside.isEmpty()) {
            entries.insert(QStringLiteral("OutsideDataRegionCellColor"), { outside, QString() });
            entries.insert(QStringLiteral("OutsideDataRegionHeaderCellColor"),
                           { outside, QString() });
        }
        const Theme theme = applied(entries);
        QTEST(argb(theme.role(Theme::CellColor)), "expectedCell");
        QTEST(argb(theme.role(Theme::OutsideDataRegionCellColor)), "expectedOutside");
        QTEST(argb(theme.role(Theme::HeaderCellColor)), "expectedCell");
        QTEST(argb(theme.role(Theme::OutsideDataRegionHeaderCellColor)), "expectedOutside");
    }

    void launcherAlpha_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<int>("alpha");
        // The stored number is held within 0 to 255: 300 becomes 255 and -4 becomes 0. Text that
        // is no number and a missing key both give 0.
        QTest::newRow("in range") << "200" << 200;
        QTest::newRow("too large is the largest") << "300" << 255;
        QTest::newRow("negative is none") << "-4" << 0;
        QTest::newRow("not a number") << "half" << 0;
        QTest::newRow("missing") << "" << 0;
    }

    void launcherAlpha()
    {
        QFETCH(QString, value);
        // A cell colour is present in every row, so in the "missing" row only the alpha key is
        // absent and the theme is not empty.
        Entries entries { { QStringLiteral("CellColor"), { "101010", "" } } };
        if (!value.isEmpty())
            entries.insert(QStringLiteral("LauncherBackgroundAlpha"), { value, QString() });
        const Theme theme = applied(entries);
        // The style sheet writes it as two hex digits of the launcher background.
        QTEST(theme.launcherBackgroundAlpha(), "alpha");
    }

    void plotColours_data()
    {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("expected");
        // The word in the entry is not the word Theme reports: "gradient" is read back as "range",
        // while "lightness" is kept as it is.
        QTest::newRow("gradient is a range") << "gradient"
                                             << "range";
        QTest::newRow("lightness") << "lightness"
                                   << "lightness";
        QTest::newRow("missing keeps the default") << ""
                                                   << "default";
    }

    void plotColours()
    {
        QFETCH(QString, mode);
        Entries entries { { QStringLiteral("PlotColorStartColor"), { "ff0000", "" } } };
        if (!mode.isEmpty())
            entries.insert(QStringLiteral("PlotColorMode"), { mode, QString() });
        // Harvest Moon sets both plot colours and "range"; none of that survives.
        const Theme theme = applied(entries, QStringLiteral("harvest moon"));
        QTEST(theme.plotColorMode(), "expected");
        QCOMPARE(theme.role(Theme::PlotColorStartColor), QColor("#ff0000"));
        // Only the start colour was given, so a valid end colour here would be one left over from
        // the earlier theme.
        QVERIFY(!theme.role(Theme::PlotColorEndColor).isValid());
    }

    void rolesWithoutAKeyKeepThePreviousTheme()
    {
        // A second Theme that stays on Dracula serves as the reference, so the loop needs no
        // colour values of its own and follows any change to that palette.
        Theme dracula;
        dracula.setTheme(QStringLiteral("dracula"));
        const Theme theme = applied({ { QStringLiteral("MainCellColor"), { "336699", "" } },
                                      { QStringLiteral("textcolor"), { "ffffff", "" } } },
                                    QStringLiteral("dracula"));
        for (const Theme::Role role :
             { Theme::SelectedTabColor, Theme::InactiveTabColor, Theme::SelectedTabTextColor,
               Theme::CheckBoxColor, Theme::AccentColor, Theme::ToggleThumbTrueColor,
               Theme::ToggleTrackTrueColor, Theme::ToggleThumbFalseColor,
               Theme::ToggleTrackFalseColor, Theme::ScrollBarHandleHoverColor,
               Theme::ScrollBarHandleColor, Theme::EditorBackgroundColor })
            QCOMPARE(argb(theme.role(role)), argb(dracula.role(role)));
        // Dracula's grid colour is cleared by the selection; keyed roles it does not give go.
        QVERIFY(!theme.role(Theme::GridlineColor).isValid());
        QVERIFY(!theme.role(Theme::Background1Color).isValid());
        // Keys are exact: "textcolor" is not TextColor.
        QVERIFY(!theme.role(Theme::TextColor).isValid());
        QVERIFY(!theme.role(Theme::HeaderCellTextColor).isValid());
        // Derived from the one valid key: 0x28 is alpha 40, laid over the given main cell colour
        // 336699.
        QCOMPARE(argb(theme.role(Theme::MainCellEmanationColor)), QStringLiteral("#28336699"));
        QCOMPARE(theme.mainCellEmanationAlpha(), 0.15f);
    }

    void aBuiltInAfterACustomThemeShowsItsOwn()
    {
        // The custom cell colour 123456 must not linger after a built-in theme is selected again.
        // Both ways of reading are checked, by role and by key name, since a stale entry could
        // show in just one of them.
        Theme theme = applied({ { QStringLiteral("CellColor"), { "123456", "" } } });
        theme.setTheme(QStringLiteral("dark"));
        QCOMPARE(theme.role(Theme::CellColor), QColor("#1F2024"));
        QCOMPARE(theme.color(QStringLiteral("CellColor")), QColor("#1F2024"));
    }
};

// No GUI application is needed, as QColor works without one. The moc include below has to stay
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestThemeCustom)
#include "tst_theme_custom.moc"
