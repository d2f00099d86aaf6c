#include "ui/theme.h"

#include "core/utilities_colors.h"
#include "core/utilities_settingenums.h"
#include "platform/platformcolorscheme.h"
#include "ui/blendcolors.h"

#include <algorithm>
#include <array>

namespace {

const QString &systemName()
{
    static const QString name = QStringLiteral("System");
    return name;
}

QString folded(const QString &name)
{
    return name.trimmed().toLower();
}

// The shell's colours of the palettes whose full tables are not in yet, in the order of
// shellRoles; a value may add "darker N" or "lighter N" to its colour.
struct PaletteRow
{
    const char *name;
    std::array<const char *, 12> colors;
};

const std::array<PaletteRow, 14> paletteRows = { {
    { "Harvest Moon",
      { "#151A23", "#10151D", "#2A3444", "#FFD166", "#1B6FB8", "#214168", "#718096", "#222B3A", "#FFD166", "#E6ECF3", "#C6D0DD", "#171E2A" } },
    { "Vintage Dark",
      { "#222222", "#111111", "#666666", "#ff0000", "#6666cc", "#8888ee", "#888888", "#555555", "#99bbff", "white", "#d6d6d6", "#333333" } },
    { "Solarized Dark",
      { "#073642", "#000c0f", "#08414f", "#b58900", "#083945", "#0e4957", "#b1b8b3", "#08414f", "#93a1a1", "#839496", "#93a1a1", "#002b36" } },
    { "Solarized Light",
      { "#eee8d5", "#d3cdbd", "#c7c2b2", "#d6a400", "#657b83", "#d3cdbd", "#415f66", "#c7c2b2", "#b58900", "#657b83", "#586e75", "#fdf6e3" } },
    { "Retro Green",
      { "#000000", "#001100", "#004400", "#00FF00", "#00BB00", "#006600", "#006600", "#002200", "#00FF00", "#00EE00", "#00CC00", "#002200" } },
    { "Grayscale Dark",
      { "#000000", "#111111", "#444444", "#FFFFFF", "#BBBBBB", "#666666", "#666666", "#222222", "#FFFFFF", "#EEEEEE", "#CCCCCC", "#222222" } },
    { "Grayscale Light",
      { "#FFFFFF", "#EEEEEE", "#BBBBBB", "#000000", "#444444", "#999999", "#999999", "#DDDDDD", "#000000", "#111111", "#333333", "#DDDDDD" } },
    { "None More Black",
      { "#121212", "#1E1E1E", "#303030", "#FFD700", "#009BB3", "#006C7D", "#555555", "#2A2A2A", "#00E5FF", "#E6E6E6", "#C5C5C5", "#2A2A2A" } },
    { "Sepia",
      { "#F4ECD8", "#E6DAC2", "#CBB69A", "#6E5843", "#A89073", "#CBB69A", "#A69787", "#D9C8AD", "#4D3A2C", "#4D3A2C", "#665040", "#EEE7D9" } },
    { "Radiant Red",
      { "#1C0F12", "#13090C", "#3A1B22", "#FFB86C", "#FF4F5E", "#5A1F29", "#84646E", "#2D141B", "#FFD166", "#F8E9ED", "#D9C6CB", "#1A0D12" } },
    { "Nightfall Blue",
      { "#0D141F", "#0A1019", "#1F2A3C", "#7AE7FF", "#2FA3FF", "#214168", "#70809A", "#1A2435", "#00E5FF", "#E4ECF5", "#C4CEDA", "#111A29" } },
    { "Kind of Blue",
      { "#132338", "#0F1D2F", "#2B3E5B", "#8FE9FF", "#4FB7FF", "#2A4C78", "#7A8AAD", "#1F3049", "#99BBFF", "#E8F1FA", "#C9D5E5", "#18263E" } },
    { "Vintage Light",
      { "#f0f0f0", "#e4e4e4", "#c4c4c4", "#bb0000", "#99bbff", "#aaccff", "#7f7f7f", "#cccccc", "#cc6666", "#393939", "#4F4F4F", "white" } },
    { "Velvet Purple",
      { "#2D2B55", "#1E1E3F", "#4B4880", "#FAD000", "#4D21FC", "#3A3875", "#6D6299", "#3A3875", "#6D6299", "#E0DEFF", "#A599E9", "#232148" } },
} };

const std::array<Theme::Role, 12> shellRoles { {
    Theme::Background1Color, Theme::Background2Color, Theme::Background4Color,
    Theme::FuzzySearchHighlightedTextColor, Theme::SelectedItemColor, Theme::HoverItemColor,
    Theme::DisabledTextColor, Theme::CheckBoxColor, Theme::AccentColor, Theme::TextColor,
    Theme::StaticTextColor, Theme::EditorBackgroundColor,
} };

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

QColor paletteColor(const char *text)
{
    const QStringList words = QString::fromLatin1(text).split(u' ');
    QColor color(words.first());
    if (words.size() == 3) {
        const int factor = words[2].toInt();
        color = words[1] == QLatin1String("darker") ? color.darker(factor) : color.lighter(factor);
    }
    return color;
}

} // namespace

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

QStringList Theme::themeNames() const
{
    return builtInThemeNames() + customThemeNames();
}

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
    m_paletteName = name;
    if (name == QLatin1String("Dark"))
        applyDarkPalette();
    else if (name == QLatin1String("Cyberpunk"))
        applyCyberpunkPalette();
    else if (name == QLatin1String("Dracula"))
        applyDraculaPalette();
    else if (name == QLatin1String("Light"))
        applyLightPalette(false);
    else
        applyShellPalette(name);
    m_unresolvedThemeName.clear();
}

void Theme::applyShellPalette(const QString &name)
{
    m_currentThemeName = name;
    resetPlotColors();
    for (const PaletteRow &row : paletteRows) {
        if (name != QLatin1String(row.name))
            continue;
        for (std::size_t i = 0; i < shellRoles.size(); ++i)
            m_roles[shellRoles[i]] = paletteColor(row.colors[i]);
    }
}

void Theme::setTheme(const QString &name)
{
    const QString key = folded(name);
    if (key != QLatin1String("system"))
        m_followsSystem = false;
    m_roles[GridlineColor] = QColor();
    m_roles[HeaderCellTextColor] = QColor();
    resetPlotColors();
    if (key == QLatin1String("system")) {
        applySystemTheme();
        return;
    }
    dropCustomColors();
    const int index = builtInIndex(key);
    if (index > 0) {
        applyPalette(builtInThemeNames()[index]);
        return;
    }
    if (applyCustomTheme(key))
        return;
    applyPalette(QStringLiteral("Dark"));
    m_unresolvedThemeName = name.trimmed();
}

void Theme::applySystemTheme()
{
    const bool dark = PlatformColorScheme::isDark();
    QString modeName = (dark ? m_darkModeThemeName : m_lightModeThemeName).trimmed();
    const QStringList names = themeNames();
    const bool known = std::any_of(names.cbegin() + 1, names.cend(), [&modeName](const QString &n) {
        return n.compare(modeName, Qt::CaseInsensitive) == 0;
    });
    if (!known)
        modeName = dark ? QStringLiteral("Dark") : QStringLiteral("Light");
    setTheme(modeName);
    m_currentThemeName = systemName();
    m_followsSystem = true;
    m_systemIsDark = dark;
}

void Theme::setSystemThemeNames(const QString &lightName, const QString &darkName)
{
    const QString light = lightName.isEmpty() ? QStringLiteral("Light") : lightName;
    const QString dark = darkName.isEmpty() ? QStringLiteral("Dark") : darkName;
    if (light == m_lightModeThemeName && dark == m_darkModeThemeName)
        return;
    m_lightModeThemeName = light;
    m_darkModeThemeName = dark;
    if (m_followsSystem)
        applySystemTheme();
}

void Theme::reapplyCurrentTheme()
{
    setTheme(storedThemeName());
}

QString Theme::storedThemeName() const
{
    return m_unresolvedThemeName.isEmpty() ? m_currentThemeName : m_unresolvedThemeName;
}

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
    if (which == HeaderColor || which == HeaderCellColor)
        m_roles[HighlightedSectionColor] =
            blendColors(m_roles[HeaderColor], m_roles[HeaderCellColor], 0.3);
    if (which == MainCellColor) {
        QColor emanation = m_roles[MainCellColor];
        if (emanation.isValid())
            emanation.setAlpha(40);
        m_roles[MainCellEmanationColor] = emanation;
    }
}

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

QColor Theme::buttonAccentColor() const
{
    static const QStringList lightThemes { QStringLiteral("Light"),
                                           QStringLiteral("Grayscale Light"),
                                           QStringLiteral("Vintage Light") };
    if (lightThemes.contains(m_currentThemeName) && m_roles[ToggleTrackTrueColor].isValid())
        return m_roles[ToggleTrackTrueColor];
    return m_roles[AccentColor];
}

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

QString Theme::documentStyleBlock() const
{
    return QStringLiteral("<style>a {color: %1;}"
                          "hr {background-color: %2;height: 2px;border: none;outline: none;}"
                          "code {background-color: %2;padding: 3px;border-radius: 3px;}</style>")
        .arg(fuzzySearchHighlightedTextColor().name(), background4Color().name());
}

void Theme::addCustomTheme(const QString &name, const QMap<QString, QStringList> &entries)
{
    for (CustomTheme &theme : m_customThemes) {
        if (theme.name == name) {
            theme.entries = entries;
            return;
        }
    }
    m_customThemes.append({ name, entries });
}

void Theme::clearCustomThemes()
{
    m_customThemes.clear();
}

QStringList Theme::customThemeNames() const
{
    QStringList names;
    for (const CustomTheme &theme : m_customThemes)
        names.append(theme.name);
    return names;
}

bool Theme::applyCustomTheme(const QString &foldedName)
{
    const auto found = std::find_if(m_customThemes.cbegin(), m_customThemes.cend(),
                                    [&foldedName](const CustomTheme &theme) {
                                        return folded(theme.name) == foldedName;
                                    });
    if (found == m_customThemes.cend())
        return false;
    const CustomTheme theme = *found;
    // The roles the file gives no colour keep what the palette before it left.
    for (auto entry = theme.entries.cbegin(); entry != theme.entries.cend(); ++entry) {
        const QColor value(entry.value().value(0).trimmed());
        if (!value.isValid())
            continue;
        setColor(entry.key(), value);
        m_customColorKeys.append(entry.key());
    }
    m_currentThemeName = theme.name;
    m_unresolvedThemeName.clear();
    return true;
}

void Theme::dropCustomColors()
{
    for (const QString &key : std::as_const(m_customColorKeys))
        m_keyedColors.remove(key);
    m_customColorKeys.clear();
}
