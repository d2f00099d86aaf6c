/*
 * Compares the built-in palettes of Theme with a table fixture and with rules that tie some roles
 * to others. The table rows are read at run time, each naming a palette, a key and a text;
 * expectedColor() turns the text into a colour, and the test compares it with what the selected
 * theme returns. Further tests set roles directly or select single palettes to pin derived
 * colours, shifts, the grid line and the button accent. The platform colour scheme override is the
 * one state shared between tests, and cleanup() resets it.
 */
#include "core/utilities_colors.h"
#include "platform/platformcolorscheme.h"
#include "support/fixtures.h"
#include "ui/blendcolors.h"
#include "ui/theme.h"

#include <QFile>
#include <QtTest>

namespace {

// Colours compare by value whatever spec (RGB or HSL) made them.
QString argb(const QColor &color)
{
    return color.isValid() ? color.name(QColor::HexArgb) : QStringLiteral("invalid");
}

// What a palette's text means for a role: "-" leaves it unset (every optional role is unset
// after a selection), "shift N" with ", lighten" or ", darken" moves the lightness of the cell
// or header cell colour, any other text is a colour.
QColor expectedColor(const Theme &theme, Theme::Role role, const QString &text)
{
    // An invalid colour, which argb() turns into "invalid", so an unset role matches only another
    // unset one.
    if (text == QLatin1String("-"))
        return {};
    if (!text.startsWith(QLatin1String("shift ")))
        return Utilities::colorFromName(text);
    // Six is the length of "shift " with its space. "shift 14, darken" gives the parts "14" and
    // "darken", so mode 2; "shift 14" has no second part, value(1) returns an empty string and the
    // mode is 0, the automatic direction.
    const QStringList parts = text.mid(6).split(QStringLiteral(", "));
    const int mode = parts.value(1) == QLatin1String("lighten") ? 1
        : parts.value(1) == QLatin1String("darken")             ? 2
                                                                : 0;
    // Only the two outside roles can sensibly carry a shift text, since every role but the outside
    // cell colour is taken to start from the header cell colour.
    const Theme::Role base
        = role == Theme::OutsideDataRegionCellColor ? Theme::CellColor : Theme::HeaderCellColor;
    // The base colour is read from the theme under test, so the palette must be selected before
    // this is called.
    return Theme::shiftLightness(theme.role(base), parts.first().toInt(), mode);
}

} // namespace

class TestThemePalettes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after every test function and data row, also after a failed check has
    // returned early, so a forced scheme cannot leak into the next one.
    void cleanup() { PlatformColorScheme::setTestOverride(std::nullopt); }

    void everyValueOfTheTables_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("text");
        QFile table(fixturePath("/theme/palettes.tsv"));
        QVERIFY(table.open(QIODevice::ReadOnly | QIODevice::Text));
        int rows = 0;
        while (!table.atEnd()) {
            // readLine() keeps the line end, which is cut off here. The last line of the table
            // therefore needs one too, or its value would lose a character.
            const QString line = QString::fromUtf8(table.readLine()).chopped(1);
            if (line.startsWith(u'#') || line.isEmpty())
                continue;
            const QStringList cells = line.split(u'\t');
            // split() keeps empty parts, so a stray or missing tab shows up as a wrong count
            // before the cells are indexed.
            QCOMPARE(cells.size(), 3);
            QTest::addRow("%s %s", qPrintable(cells[0]), qPrintable(cells[1]))
                << cells[0] << cells[1] << cells[2];
            ++rows;
        }
        // Fifteen palettes of the 49 roles with a setter or BorderColor and three numbers.
        QCOMPARE(rows, 15 * 52);
    }

    void everyValueOfTheTables()
    {
        QFETCH(QString, palette);
        QFETCH(QString, key);
        QFETCH(QString, text);
        Theme theme;
        // Selection uses the lower-case name, while the theme must report the spelling of the
        // table.
        theme.setTheme(palette.toLower());
        QCOMPARE(theme.currentThemeName(), palette);
        if (key == QLatin1String("plotColorMode")) {
            QCOMPARE(theme.plotColorMode(), text);
        } else if (key == QLatin1String("launcherBackgroundAlpha")) {
            QCOMPARE(theme.launcherBackgroundAlpha(), text.toInt());
        } else if (key == QLatin1String("mainCellEmanationAlpha")) {
            QCOMPARE(theme.mainCellEmanationAlpha(), text.toFloat());
        } else {
            const int role = Theme::roleOfName(key);
            // A key that names no role gives a negative number, so this must come before the cast
            // to Role.
            QVERIFY2(role >= 0, qPrintable(key));
            QCOMPARE(argb(theme.role(Theme::Role(role))),
                     argb(expectedColor(theme, Theme::Role(role), text)));
        }
    }

    void derivedRolesFollowTheSetters_data()
    {
        QTest::addColumn<QString>("palette");
        // The names come from Theme itself, so a palette added to the list is covered without a
        // new row; the first name is skipped.
        for (const QString &name : Theme::builtInThemeNames().mid(1))
            QTest::newRow(qPrintable(name)) << name;
    }

    void derivedRolesFollowTheSetters()
    {
        QFETCH(QString, palette);
        Theme theme;
        theme.setTheme(palette);
        // The expected value is worked out from the theme's own two header colours, so this checks
        // the link between the roles and not fixed colours.
        QCOMPARE(argb(theme.role(Theme::HighlightedSectionColor)),
                 argb(blendColors(theme.role(Theme::HeaderColor),
                                  theme.role(Theme::HeaderCellColor), 0.3)));
        QColor emanation = theme.role(Theme::MainCellColor);
        emanation.setAlpha(40);
        QCOMPARE(argb(theme.role(Theme::MainCellEmanationColor)), argb(emanation));
    }

    void highlightedSectionInEitherSetterOrder()
    {
        // Both setters must refresh the blended section colour. If only one did, the theme filled
        // in the other order would keep showing #D58C45 alone after its second call.
        Theme headerFirst;
        headerFirst.setRole(Theme::HeaderColor, QStringLiteral("#102030"));
        headerFirst.setRole(Theme::HeaderCellColor, QStringLiteral("#D58C45"));
        Theme cellFirst;
        cellFirst.setRole(Theme::HeaderCellColor, QStringLiteral("#D58C45"));
        // With only one of the two set, the section shows that one.
        QCOMPARE(argb(cellFirst.role(Theme::HighlightedSectionColor)), argb(QColor("#D58C45")));
        cellFirst.setRole(Theme::HeaderColor, QStringLiteral("#102030"));
        QCOMPARE(argb(cellFirst.role(Theme::HighlightedSectionColor)),
                 argb(headerFirst.role(Theme::HighlightedSectionColor)));
        QCOMPARE(argb(headerFirst.role(Theme::HighlightedSectionColor)),
                 argb(blendColors(QColor("#102030"), QColor("#D58C45"), 0.3)));
    }

    void pinnedShifts_data()
    {
        QTest::addColumn<QString>("palette");
        QTest::addColumn<int>("role");
        // The role travels through the table as an int and is cast back to Theme::Role in the
        // test.
        QTest::addColumn<QColor>("expected");
        // Black is below the brightness mark, so the automatic shift raises it to grey.
        QTest::newRow("Grayscale Dark's outside cells")
            << "Grayscale Dark" << int(Theme::OutsideDataRegionCellColor) << QColor("#161616");
        // Bright enough to be darkened automatically, so the palette forces it lighter.
        QTest::newRow("Light's outside header cells")
            << "Light" << int(Theme::OutsideDataRegionHeaderCellColor)
            << Theme::shiftLightness(QColor("#62A1B4"), 14, 1);
        QTest::newRow("Nightfall Blue's outside header cells given as a colour")
            << "Nightfall Blue" << int(Theme::OutsideDataRegionHeaderCellColor)
            << QColor("#15578F");
    }

    void pinnedShifts()
    {
        QFETCH(QString, palette);
        QFETCH(int, role);
        QFETCH(QColor, expected);
        Theme theme;
        theme.setTheme(palette);
        QCOMPARE(argb(theme.role(Theme::Role(role))), argb(expected));
    }

    void onlyVintageDarkSetsTheBorder()
    {
        Theme theme;
        theme.setTheme(QStringLiteral("vintage dark"));
        QCOMPARE(theme.effectiveGridlineColor(), QColor("#4D4D4D"));
        // The same Theme is used again on purpose: the border #4D4D4D of the first palette must be
        // gone. The role itself is then unset, yet effectiveGridlineColor() still returns a usable
        // colour, #c4c4c4.
        theme.setTheme(QStringLiteral("vintage light"));
        QVERIFY(!theme.role(Theme::GridlineColor).isValid());
        QCOMPARE(theme.effectiveGridlineColor(), QColor("#c4c4c4"));
    }

    void buttonAccentColour_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QColor>("expected");
        QTest::newRow("Light takes its toggle track") << "Light" << QColor("#62A1B4");
        QTest::newRow("Grayscale Light takes its toggle track")
            << "Grayscale Light" << QColor("#888888");
        QTest::newRow("Vintage Light takes its toggle track")
            << "Vintage Light" << QColor("#eeaaaa");
        // A light scheme alone does not switch to the toggle track: System keeps its accent even
        // then, unlike the three light palettes above.
        QTest::newRow("System in light mode keeps the accent") << "System" << QColor("#40798C");
        QTest::newRow("a dark palette keeps the accent") << "Velvet Purple" << QColor("#6D6299");
    }

    void buttonAccentColour()
    {
        QFETCH(QString, name);
        // Forced before the theme is created and selected, so the System row does not depend on
        // the desktop the test runs on.
        PlatformColorScheme::setTestOverride(PlatformColorScheme::Scheme::Light);
        Theme theme;
        theme.setTheme(name);
        QTEST(theme.buttonAccentColor(), "expected");
    }
};

QTEST_GUILESS_MAIN(TestThemePalettes)
#include "tst_theme_palettes.moc"
