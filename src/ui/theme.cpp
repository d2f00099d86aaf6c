/*
 * Resolves a theme name to a palette and serves the resulting colours by role or by text key.
 * setTheme is the way in: it folds the name, clears colours that a theme may leave unset, then
 * tries the desktop theme, the built-in palettes and the custom themes, with Dark as the last
 * resort. Colours live in two stores: m_roles, indexed by Role, and m_keyedColors, which color()
 * consults first. setRole keeps the derived roles in step with their sources, and the menu and
 * document styles are filled from m_roles.
 */
#include "ui/theme.h"

#include "core/utilities_colors.h"
#include "core/utilities_settingenums.h"
#include "ui/blendcolors.h"

#include <algorithm>
#include <array>

namespace {

const QString &systemName()
{
    static const QString name = QStringLiteral("System");
    return name;
}

// In the order of Theme::Role, since roleName indexes this array by the enum value and roleOfName
// builds its reverse map from it. A swapped or missing entry still compiles, but would tie theme
// keys to the wrong colours.
const std::array<const char *, Theme::RoleCount> roleNames { {
    "Background1Color", "Background2Color", "Background3Color", "Background4Color",
    "Background5Color", "GridlineColor", "FuzzySearchHighlightedTextColor",
    "HighlightedButtonColor", "SelectedTextColor", "SelectedItemColor", "HoverItemColor",
    "SelectedTabColor", "InactiveTabColor", "SelectedTabTextColor", "InactiveTabTextColor",
    "DisabledTextColor", "ButtonTextColor", "CheckBoxColor", "AccentColor",
    "PlotColorStartColor", "PlotColorEndColor", "ToggleThumbTrueColor", "ToggleTrackTrueColor",
    "ToggleThumbFalseColor", "ToggleTrackFalseColor", "ScrollBarHandleHoverColor",
    "ScrollBarHandleColor", "HighlightedLineColor", "CellBorderColor", "HistogramBarColor",
    "TextColor", "StaticTextColor", "HighlightedCellTextColor", "HeaderCellTextColor",
    "HeaderColor", "MainCellColor", "EditorBackgroundColor", "SelectedCellColor",
    "MainCellEmanationColor", "CellColor", "OutsideDataRegionCellColor", "CellShade1Color",
    "CellShade2Color", "HeaderCellColor", "HighlightedSectionColor",
    "OutsideDataRegionHeaderCellColor", "HeaderCellShade1Color", "HeaderCellShade2Color",
    "HighlightedCellColor", "HighlightedCellShade1Color", "HighlightedCellShade2Color",
} };

} // namespace

// "System" must stay at index 0, as setTheme takes only a higher index for a palette. Each other
// name except "Light" needs an entry in applyPalette's table, spelled the same, or it shows the
// Dark colours.
const QStringList &Theme::builtInThemeNames()
{
    static const QStringList names {
        systemName(),
        QStringLiteral("Dark"),
        QStringLiteral("Harvest Moon"),
        QStringLiteral("Vintage Dark"),
        QStringLiteral("Light"),
        QStringLiteral("Dracula"),
        QStringLiteral("Solarized Dark"),
        QStringLiteral("Solarized Light"),
        QStringLiteral("Retro Green"),
        QStringLiteral("Grayscale Dark"),
        QStringLiteral("Grayscale Light"),
        QStringLiteral("None More Black"),
        QStringLiteral("Cyberpunk"),
        QStringLiteral("Sepia"),
        QStringLiteral("Radiant Red"),
        QStringLiteral("Nightfall Blue"),
        QStringLiteral("Kind of Blue"),
        QStringLiteral("Vintage Light"),
        QStringLiteral("Velvet Purple"),
    };
    return names;
}

QString Theme::foldedName(const QString &name)
{
    return name.trimmed().toLower();
}

QStringList Theme::themeNames() const
{
    return builtInThemeNames() + customThemeNames();
}

// Expects a name that foldedName has already treated: "harvest moon" gives 2, but "Harvest Moon"
// gives -1.
int Theme::builtInIndex(const QString &foldedName)
{
    const QStringList &names = builtInThemeNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].toLower() == foldedName)
            return i;
    }
    return -1;
}

void Theme::applyPalette(const QString &name)
{
    using Apply = void (Theme::*)();
    static const QHash<QString, Apply> palettes {
        { QStringLiteral("Dark"), &Theme::applyDarkPalette },
        { QStringLiteral("Harvest Moon"), &Theme::applyHarvestMoonPalette },
        { QStringLiteral("Vintage Dark"), &Theme::applyVintageDarkPalette },
        { QStringLiteral("Dracula"), &Theme::applyDraculaPalette },
        { QStringLiteral("Solarized Dark"), &Theme::applySolarizedDarkPalette },
        { QStringLiteral("Solarized Light"), &Theme::applySolarizedLightPalette },
        { QStringLiteral("Retro Green"), &Theme::applyRetroGreenPalette },
        { QStringLiteral("Grayscale Dark"), &Theme::applyGrayscaleDarkPalette },
        { QStringLiteral("Grayscale Light"), &Theme::applyGrayscaleLightPalette },
        { QStringLiteral("None More Black"), &Theme::applyNoneMoreBlackPalette },
        { QStringLiteral("Cyberpunk"), &Theme::applyCyberpunkPalette },
        { QStringLiteral("Sepia"), &Theme::applySepiaPalette },
        { QStringLiteral("Radiant Red"), &Theme::applyRadiantRedPalette },
        { QStringLiteral("Nightfall Blue"), &Theme::applyNightfallBluePalette },
        { QStringLiteral("Kind of Blue"), &Theme::applyKindOfBluePalette },
        { QStringLiteral("Vintage Light"), &Theme::applyVintageLightPalette },
        { QStringLiteral("Velvet Purple"), &Theme::applyVelvetPurplePalette },
    };
    m_paletteName = name;
    // applyLightPalette takes a bool, so it does not fit the table's member pointer type. The
    // lookup below is case-sensitive and falls back to Dark for a name it lacks.
    if (name == QLatin1String("Light"))
        applyLightPalette(false);
    else
        (this->*palettes.value(name, &Theme::applyDarkPalette))();
    m_unresolvedThemeName.clear();
}

void Theme::setTheme(const QString &name)
{
    const QString key = foldedName(name);
    if (key != QLatin1String("system"))
        m_followsSystem = false;
    // Custom themes have no gridline key and may omit the header text and plot colours. Without
    // this reset they would show those of the theme selected before.
    m_roles[GridlineColor] = QColor();
    m_roles[HeaderCellTextColor] = QColor();
    resetPlotColors();
    if (key == QLatin1String("system")) {
        applySystemTheme();
        return;
    }
    // Index 0, "System", has already returned above. Built-in names are tried before custom ones,
    // so a custom theme called "dark" cannot be reached by its name.
    const int index = builtInIndex(key);
    if (index > 0) {
        applyPalette(builtInThemeNames()[index]);
        return;
    }
    if (applyCustomTheme(key))
        return;
    applyPalette(QStringLiteral("Dark"));
    // Must come after applyPalette, which clears this field. The letter case is kept: " My Theme "
    // is remembered as "My Theme", and reapplyCurrentTheme can find it once that custom theme has
    // been added.
    m_unresolvedThemeName = name.trimmed();
}

void Theme::reapplyCurrentTheme()
{
    // storedThemeName returns a copy, so setTheme can overwrite both name fields while still using
    // its argument.
    setTheme(storedThemeName());
}

QString Theme::storedThemeName() const
{
    return m_unresolvedThemeName.isEmpty() ? m_currentThemeName : m_unresolvedThemeName;
}

// Settings count as well as colours: two themes that look alike differ when their custom theme
// lists do. A new field belongs here too, or changes to it go unnoticed by comparisons.
bool operator==(const Theme &a, const Theme &b)
{
    return a.m_currentThemeName == b.m_currentThemeName
        && a.m_unresolvedThemeName == b.m_unresolvedThemeName && a.m_paletteName == b.m_paletteName
        && a.m_lightModeThemeName == b.m_lightModeThemeName
        && a.m_darkModeThemeName == b.m_darkModeThemeName && a.m_followsSystem == b.m_followsSystem
        && a.m_systemIsDark == b.m_systemIsDark && a.m_keyedColors == b.m_keyedColors
        && a.m_customThemes == b.m_customThemes && a.m_roles == b.m_roles
        && a.m_plotColorMode == b.m_plotColorMode
        && a.m_launcherBackgroundAlpha == b.m_launcherBackgroundAlpha
        && a.m_mainCellEmanationAlpha == b.m_mainCellEmanationAlpha;
}

// A valid colour goes into m_keyedColors alone, so color() returns it while role() and accessors
// such as textColor() still give the palette's.
void Theme::setColor(const QString &key, const QColor &value)
{
    if (value.isValid()) {
        m_keyedColors.insert(key, value);
        return;
    }
    // An invalid colour means the theme gives none, so the palette's goes too.
    m_keyedColors.remove(key);
    const int which = roleOfName(key);
    if (which >= 0)
        m_roles[which] = QColor();
}

QColor Theme::color(const QString &key) const
{
    const auto set = m_keyedColors.constFind(key);
    if (set != m_keyedColors.constEnd())
        return *set;
    const int which = roleOfName(key);
    return which < 0 ? QColor() : m_roles[which];
}

QString Theme::roleName(Role role)
{
    return QLatin1String(roleNames[role]);
}

int Theme::roleOfName(const QString &key)
{
    // Built once, on the first call. Keys match by exact case, so "cellcolor" gives -1.
    static const QHash<QString, int> roles = [] {
        QHash<QString, int> byName;
        for (int i = 0; i < RoleCount; ++i)
            byName.insert(QLatin1String(roleNames[i]), i);
        return byName;
    }();
    return roles.value(key, -1);
}

void Theme::setRole(Role which, const QString &colorText)
{
    if (which == HighlightedSectionColor || which == MainCellEmanationColor)
        return;
    m_roles[which] = Utilities::colorFromName(colorText);
    // Runs for either source, so the last of the two to be set leaves the right blend, whatever
    // their order. After the first one, the blend still mixes in the other's previous value.
    if (which == HeaderColor || which == HeaderCellColor)
        m_roles[HighlightedSectionColor] =
            blendColors(m_roles[HeaderColor], m_roles[HeaderCellColor], 0.3);
    // The emanation is the main cell colour at alpha 40 of 255, about 16% opaque; an invalid main
    // cell colour makes it invalid as well.
    if (which == MainCellColor) {
        QColor emanation = m_roles[MainCellColor];
        if (emanation.isValid())
            emanation.setAlpha(40);
        m_roles[MainCellEmanationColor] = emanation;
    }
}

// GridlineColor stays invalid unless the theme sets it, so drawing code should ask here rather
// than read the role.
QColor Theme::effectiveGridlineColor() const
{
    return m_roles[GridlineColor].isValid() ? m_roles[GridlineColor] : m_roles[Background4Color];
}

QColor Theme::effectiveHeaderCellTextColor() const
{
    return m_roles[HeaderCellTextColor].isValid() ? m_roles[HeaderCellTextColor]
                                                  : m_roles[TextColor];
}

void Theme::setPlotColorMode(const QString &text)
{
    // Converting to the enum and back means that only a spelling plotColorModeToString produces is
    // ever stored here.
    m_plotColorMode = Utilities::plotColorModeToString(Utilities::stringToPlotColorMode(text));
}

void Theme::resetPlotColors()
{
    m_roles[PlotColorStartColor] = QColor();
    m_roles[PlotColorEndColor] = QColor();
    m_plotColorMode = QStringLiteral("default");
}

QColor Theme::shiftLightness(const QColor &color, int amount, int mode)
{
    if (!color.isValid())
        return color;
    int hue = 0;
    int saturation = 0;
    int lightness = 0;
    int alpha = 0;
    color.getHsl(&hue, &saturation, &lightness, &alpha);
    // Brightness is the weighted channel sum times 1000, so 127000 stands for 127. With amount 14,
    // #1e1e1e scores 30000 and its lightness rises from 30 to 44; #808080 scores 128000 and drops
    // from 128 to 114.
    if (mode == 0) {
        const int brightness = 299 * color.red() + 587 * color.green() + 114 * color.blue();
        mode = brightness < 127000 ? 1 : 2;
    }
    if (mode == 1)
        lightness = std::min(lightness + amount, 255);
    else if (mode == 2)
        lightness = std::max(lightness - amount, 0);
    return QColor::fromHsl(hue, saturation, lightness, alpha);
}

// Solarized Light is not in the list and takes AccentColor, as does a listed theme whose toggle
// track is invalid.
QColor Theme::buttonAccentColor() const
{
    static const QStringList lightThemes { QStringLiteral("Light"),
                                           QStringLiteral("Grayscale Light"),
                                           QStringLiteral("Vintage Light") };
    if (lightThemes.contains(m_currentThemeName) && m_roles[ToggleTrackTrueColor].isValid())
        return m_roles[ToggleTrackTrueColor];
    return m_roles[AccentColor];
}

// name() gives "#rrggbb" without alpha, and black for an invalid colour, so each rule stays
// well-formed. The arguments follow the numbers %1 to %6.
QString Theme::menuStyleSheet() const
{
    return QStringLiteral("QMenu {background-color: %1;}"
                          "QMenu::item {color: %2;}"
                          "QMenu::separator {height: 2px;margin-left: 10px;margin-right: 5px;"
                          "background-color: %3;}\n\n"
                          "QMenu::item:selected {background: %4;}"
                          "QMenu::item:pressed {background: %5;}"
                          "QMenu::item:disabled {color: %6;}")
        .arg(background2Color().name(), textColor().name(), background4Color().name(),
             hoverItemColor().name(), selectedItemColor().name(), disabledTextColor().name());
}

// %2 appears twice, so rules and code backgrounds share one colour.
QString Theme::documentStyleBlock() const
{
    return QStringLiteral("<style>a {color: %1;}"
                          "hr {background-color: %2;height: 2px;border: none;outline: none;}"
                          "code {background-color: %2;padding: 3px;border-radius: 3px;}</style>")
        .arg(fuzzySearchHighlightedTextColor().name(), background4Color().name());
}
