#include "ui/theme.h"

#include "core/utilities_colors.h"

#include <QStringList>

namespace {

// The three palettes drawn from one table, each row in the order the roles are set, so that
// a shade derived from CellColor or HeaderCellColor sees the value just set.
struct PaletteRow
{
    Theme::Role role;
    const char *values[3]; // Cyberpunk, Dark, Dracula
};

constexpr int cyberpunkColumn = 0;
constexpr int darkColumn = 1;
constexpr int draculaColumn = 2;

const PaletteRow paletteRows[] = {
    { Theme::Background1Color, { "#0A0F14", "#1F2024", "#282a36 darker 150" } },
    { Theme::Background2Color, { "#121826", "#14161A", "#282a36 darker 200" } },
    { Theme::Background3Color, { "#1A2333", "#262930", "#21222c lighter 175" } },
    { Theme::Background4Color, { "#222B40", "#3B3F4A", "#6272a4" } },
    { Theme::Background5Color, { "#2A3555", "#2F333D", "#282a36 lighter 150" } },
    { Theme::GridlineColor, { "invalid", "invalid", "#465172" } },
    { Theme::HeaderColor, { "#1A2333", "#292C34", "#21222c lighter 175" } },
    { Theme::TextColor, { "#FFD700", "#E6E8F0", "#ffffff" } },
    { Theme::StaticTextColor, { "#FF00FF", "#B7BBC6", "#d6d6d0" } },
    { Theme::HighlightedCellTextColor, { "#0A0F14", "#0E1117", "#21222c" } },
    { Theme::SelectedTextColor, { "#0A0F14", "#E6E8F0", "#ffffff" } },
    { Theme::SelectedTabTextColor, { "#FFD700", "#E6E8F0", "#ffffff" } },
    { Theme::InactiveTabTextColor, { "#FFD700", "#9AA0AB", "#d6d6d0" } },
    { Theme::DisabledTextColor, { "#B8B8B8", "#6F7480", "#93949a" } },
    { Theme::SelectedTabColor, { "#CC00CC", "#343845", "#282a36 lighter 300" } },
    { Theme::InactiveTabColor, { "#39005F", "#23262F", "#21222c lighter 175" } },
    { Theme::EditorBackgroundColor, { "#222B40", "#232631", "#282a36" } },
    { Theme::CellColor, { "#0A0F14", "#1F2024", "#282a36" } },
    { Theme::OutsideDataRegionCellColor,
      { "CellColor shade 14 auto", "CellColor shade 14 auto", "CellColor shade 14 auto" } },
    { Theme::CellShade1Color, { "#121826", "#262930", "#282a36 lighter 150" } },
    { Theme::CellShade2Color, { "#1A2333", "#2D313A", "#282a36 lighter 300" } },
    { Theme::MainCellColor, { "#CC00CC", "#7A6FF0", "#bd93f9" } },
    { Theme::SelectedCellColor, { "#39005F", "#5350bc", "#bd93f9 darker 200" } },
    { Theme::HeaderCellColor, { "#24AA14", "#D58C45", "#ff5555" } },
    { Theme::OutsideDataRegionHeaderCellColor,
      { "HeaderCellColor shade 14 auto", "HeaderCellColor shade 14 lighter",
        "HeaderCellColor shade 14 lighter" } },
    { Theme::HeaderCellShade1Color, { "#121826", "#B97438", "#ff5555 darker 200" } },
    { Theme::HeaderCellShade2Color, { "#1A2333", "#9A5F2C", "#ff5555 darker 300" } },
    { Theme::HighlightedCellColor, { "#FF007F", "#F76D82", "#ffb86c" } },
    { Theme::HighlightedCellShade1Color, { "#FF3399", "#D9596F", "#F5A85C" } },
    { Theme::HighlightedCellShade2Color, { "#FF66B2", "#E06575", "#E8984C" } },
    { Theme::HighlightedLineColor, { "#FF00FF", "#F6A63D", "#d6d6d0" } },
    { Theme::CellBorderColor, { "#00E5FF", "#4EA4C4", "#d6d6d0" } },
    { Theme::HoverItemColor, { "#24AA14", "#4D4A9F", "Background4Color lighter 100" } },
    { Theme::SelectedItemColor, { "#39FF14", "#7A6FF0", "#bd93f9" } },
    { Theme::FuzzySearchHighlightedTextColor, { "#00E5FF", "#F6C177", "#bd93f9" } },
    { Theme::ButtonTextColor, { "#FFD700", "#E6E8F0", "#d6d6d0" } },
    { Theme::HighlightedButtonColor, { "#00E5FF", "#F6A63D", "#ff79c6" } },
    { Theme::HistogramBarColor, { "#00E5FF", "#7A6FF0", "#8be9fd" } },
    { Theme::CheckBoxColor, { "#2A3555", "#2D3038", "#282a36 lighter 150" } },
    { Theme::AccentColor, { "#00E5FF", "#F6C177", "#ffb86c" } },
    { Theme::ToggleThumbTrueColor, { "#FF00FF", "#F6A63D", "#ffb86c" } },
    { Theme::ToggleTrackTrueColor, { "#CC00CC", "#F8C372", "#ffb86c darker 300" } },
    { Theme::ToggleThumbFalseColor, { "#757575", "#5C6370", "#d6d6d0" } },
    { Theme::ToggleTrackFalseColor, { "#5A5A8A", "#707887", "#282a36 lighter 300" } },
    { Theme::ScrollBarHandleHoverColor, { "#FF007F", "#3B3F4A", "#282a36 lighter 300" } },
    { Theme::ScrollBarHandleColor,
      { "#2A3555", "#2F333D", "#282a36 lighter 300, then darker 120" } },
};

struct LightRow
{
    Theme::Role role;
    const char *value;
};

const LightRow lightRows[] = {
    { Theme::Background1Color, "#F2F2F2" },
    { Theme::Background2Color, "#E8E9EB" },
    { Theme::Background3Color, "#D1D7DC" },
    { Theme::Background4Color, "#C5CCD2" },
    { Theme::Background5Color, "#B5BCC2" },
    { Theme::FuzzySearchHighlightedTextColor, "#40798C" },
    { Theme::HighlightedButtonColor, "#F0B068" },
    { Theme::SelectedTextColor, "#2F343A" },
    { Theme::SelectedItemColor, "#FF922B" },
    { Theme::HoverItemColor, "#FFC078" },
    { Theme::SelectedTabColor, "#DDE2E7" },
    { Theme::InactiveTabColor, "#C5CCD2" },
    { Theme::SelectedTabTextColor, "#2F343A" },
    { Theme::InactiveTabTextColor, "#6C757D" },
    { Theme::DisabledTextColor, "#A1A8AF" },
    { Theme::ButtonTextColor, "#2F343A" },
    { Theme::CheckBoxColor, "#DDE2E7" },
    { Theme::AccentColor, "#40798C" },
    { Theme::ToggleThumbTrueColor, "#40798C" },
    { Theme::ToggleTrackTrueColor, "#62A1B4" },
    { Theme::ToggleThumbFalseColor, "#A1A8AF" },
    { Theme::ToggleTrackFalseColor, "#B5BEC6" },
    { Theme::ScrollBarHandleHoverColor, "#A1A8AF" },
    { Theme::ScrollBarHandleColor, "#B5BEC6" },
    { Theme::HighlightedLineColor, "#FF922B" },
    { Theme::CellBorderColor, "#C5CCD2" },
    { Theme::HistogramBarColor, "#40798C" },
    { Theme::TextColor, "#2F343A" },
    { Theme::StaticTextColor, "#414850" },
    { Theme::HighlightedCellTextColor, "#1A1D21" },
    { Theme::HeaderColor, "#DDE2E7" },
    { Theme::MainCellColor, "#FFAF5A" },
    { Theme::EditorBackgroundColor, "#FFFFFF" },
    { Theme::SelectedCellColor, "#FFDCA0" },
    { Theme::CellColor, "#F2F2F2" },
    { Theme::OutsideDataRegionCellColor, "CellColor shade 14 auto" },
    { Theme::CellShade1Color, "#E8E9EB" },
    { Theme::CellShade2Color, "#DDE2E7" },
    { Theme::HeaderCellColor, "#62A1B4" },
    { Theme::OutsideDataRegionHeaderCellColor, "HeaderCellColor shade 14 lighter" },
    { Theme::HeaderCellShade1Color, "#366778" },
    { Theme::HeaderCellShade2Color, "#2D5564" },
    { Theme::HighlightedCellColor, "#FFC078" },
    { Theme::HighlightedCellShade1Color, "#FFB064" },
    { Theme::HighlightedCellShade2Color, "#FFA051" },
};

QColor adjusted(const QColor &color, const QString &how, int factor)
{
    return how == QLatin1String("darker") ? color.darker(factor) : color.lighter(factor);
}

// A palette table's value: a colour text, "invalid", a colour or a role followed by
// "darker N" or "lighter N" (", then" chains a second one), or a role followed by
// "shade N auto" or "shade N lighter".
QColor paletteValue(const Theme &theme, const QString &text)
{
    if (text == QLatin1String("invalid"))
        return {};
    const QStringList steps = text.split(QStringLiteral(", then "));
    const QStringList words = steps.first().split(u' ');
    const int baseRole = Theme::roleOfName(words.first());
    QColor color = baseRole >= 0 ? theme.role(Theme::Role(baseRole))
                                 : Utilities::colorFromName(words.first());
    if (words.size() == 4 && words[1] == QLatin1String("shade"))
        return Theme::shiftLightness(color, words[2].toInt(),
                                     words[3] == QLatin1String("lighter") ? 1 : 0);
    if (words.size() == 3)
        color = adjusted(color, words[1], words[2].toInt());
    for (qsizetype i = 1; i < steps.size(); ++i) {
        const QStringList more = steps[i].split(u' ');
        color = adjusted(color, more.value(0), more.value(1).toInt());
    }
    return color;
}

} // namespace

void Theme::setPaletteRole(Role which, const QString &valueText)
{
    // The setters read six-digit names, so a derived value goes in as its name; "invalid"
    // is the one value that clears a role.
    const QColor value = paletteValue(*this, valueText);
    if (value.isValid())
        setRole(which, value.name());
    else
        m_roles[which] = QColor();
}

void Theme::applyTableColumn(const QString &name, int column, int launcherAlpha,
                             float emanationAlpha)
{
    m_currentThemeName = name;
    resetPlotColors();
    for (const PaletteRow &row : paletteRows)
        setPaletteRole(row.role, QLatin1String(row.values[column]));
    m_launcherBackgroundAlpha = launcherAlpha;
    m_mainCellEmanationAlpha = emanationAlpha;
}

void Theme::applyCyberpunkPalette()
{
    applyTableColumn(QStringLiteral("Cyberpunk"), cyberpunkColumn, 230, 0.2f);
}

void Theme::applyDarkPalette()
{
    applyTableColumn(QStringLiteral("Dark"), darkColumn, 230, 0.2f);
}

void Theme::applyDraculaPalette()
{
    applyTableColumn(QStringLiteral("Dracula"), draculaColumn, 240, 0.15f);
}

void Theme::applyLightPalette(bool keepName)
{
    if (!keepName)
        m_currentThemeName = QStringLiteral("Light");
    resetPlotColors();
    for (const LightRow &row : lightRows)
        setPaletteRole(row.role, QLatin1String(row.value));
    m_launcherBackgroundAlpha = 230;
    m_mainCellEmanationAlpha = 0.2f;
}
