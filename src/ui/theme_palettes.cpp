/*
 * Fills a theme's colour roles from static tables of colour texts, one table column per palette. A
 * palette index picks an entry of paletteColumns, which gives the table, the column in it and the
 * palette's plot mode and alphas. applyPaletteColumn walks the rows from top to bottom and hands
 * each non-null text to setPaletteRole, which has paletteValue turn it into a colour and then
 * stores it. Derived texts read roles of the same theme while it is being filled, so the order of
 * the rows is part of the data. The apply methods at the end only choose the index.
 */
#include "ui/theme.h"

#include "core/utilities_colors.h"

#include <QStringList>

namespace {

// Palettes drawn from tables of up to five columns, each row in the order the roles are set, so
// that a shade derived from CellColor or HeaderCellColor sees the value just set.
struct PaletteRow
{
    // A role that another row derives from has to stand higher in the table. For Dracula,
    // Background4Color is set to #6272a4 in the fourth row, and HoverItemColor reads it back
    // further down; with the two swapped, the hover colour would come from whatever the theme held
    // before.
    Theme::Role role;
    // Indexed by PaletteColumn::column. Rows that list fewer than five texts have null in the
    // rest, so columns 3 and 4 of cyberpunkTable are empty and no palette may point at them. A
    // null entry means the role is not touched, which differs from "invalid", which clears it.
    const char *values[5];
};

// Cyberpunk, Dark, Dracula
const PaletteRow cyberpunkTable[] = {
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

// Harvest Moon, Vintage Dark, Light, Solarized Dark, Solarized Light; a null value leaves the
// role as it was.
const PaletteRow harvestMoonTable[] = {
    { Theme::Background1Color, { "#151A23", "#222222", "#F2F2F2", "#073642", "#eee8d5" } },
    { Theme::Background2Color, { "#10151D", "#111111", "#E8E9EB", "#000c0f", "#d3cdbd" } },
    { Theme::Background3Color, { "#1B2230", "#3a3a3a", "#D1D7DC", "#00232d", "#e6e0cf" } },
    { Theme::Background4Color, { "#2A3444", "#666666", "#C5CCD2", "#08414f", "#c7c2b2" } },
    { Theme::Background5Color, { "#222B3A", "#444444", "#B5BCC2", "#1187a5", "#5f5d55" } },
    { Theme::GridlineColor, { nullptr, "#4D4D4D", nullptr, nullptr, nullptr } },
    { Theme::FuzzySearchHighlightedTextColor, { "#FFD166", "#ff0000", "#40798C", "#b58900", "#d6a400" } },
    { Theme::HighlightedButtonColor, { "#D6B33F", "#99bbff", "#F0B068", "#073642", "#eee8d5" } },
    { Theme::SelectedTextColor, { "#E6E8F0", "white", "#2F343A", "#839496", "#eee8d5" } },
    { Theme::SelectedItemColor, { "#1B6FB8", "#6666cc", "#FF922B", "#083945", "#657b83" } },
    { Theme::HoverItemColor, { "#214168", "#8888ee", "#FFC078", "#0e4957", "#d3cdbd" } },
    { Theme::SelectedTabColor, { "#2A3444", "#555555", "#DDE2E7", "#08414f", "#c7c2b2" } },
    { Theme::InactiveTabColor, { "#1B2230", "#333333", "#C5CCD2", "#00232d", "#e6e0cf" } },
    { Theme::SelectedTabTextColor, { "#E6ECF3", "white", "#2F343A", "#839496", "#657b83" } },
    { Theme::InactiveTabTextColor, { "#AAB5C4", "#bbbbbb", "#6C757D", "#93a1a1", "#586e75" } },
    { Theme::DisabledTextColor, { "#718096", "#888888", "#A1A8AF", "#b1b8b3", "#415f66" } },
    { Theme::ButtonTextColor, { "#E6ECF3", "white", "#2F343A", "#ffffff", "#586e75" } },
    { Theme::CheckBoxColor, { "#222B3A", "#555555", "#DDE2E7", "#08414f", "#c7c2b2" } },
    { Theme::AccentColor, { "#FFD166", "#99bbff", "#40798C", "#93a1a1", "#b58900" } },
    { Theme::PlotColorStartColor, { "#2FA3FF", nullptr, nullptr, nullptr, nullptr } },
    { Theme::PlotColorEndColor, { "#5DD6C4", nullptr, nullptr, nullptr, nullptr } },
    { Theme::ToggleThumbTrueColor, { "#FFD166", "#99bbff", "#40798C", "#00232d", "#657b83" } },
    { Theme::ToggleTrackTrueColor, { "#FFE19A", "#cceeff", "#62A1B4", "#1187a5", "#5f5d55" } },
    { Theme::ToggleThumbFalseColor, { "#566276", "#666666", "#A1A8AF", "#839496", "#e6e0cf" } },
    { Theme::ToggleTrackFalseColor, { "#737E91", "#777777", "#B5BEC6", "#93a1a1", "#5f5d55" } },
    { Theme::ScrollBarHandleHoverColor, { "#2A3444", "#555555", "#A1A8AF", "#1187a5", "#93a1a1" } },
    { Theme::ScrollBarHandleColor, { "#222B3A", "#444444", "#B5BEC6", "#134552", "#b7b3a4" } },
    { Theme::HighlightedLineColor, { "#FFD166", "#ff0000", "#FF922B", "#d33682", "#d33682" } },
    { Theme::CellBorderColor, { "#3D6D9E", "#dd5555", "#C5CCD2", "#b58900", "#b58900" } },
    { Theme::HistogramBarColor, { "#2FA3FF", "#bbbb00", "#40798C", "#a93e12", "#f45a1a" } },
    { Theme::TextColor, { "#E6ECF3", "white", "#2F343A", "#839496", "#657b83" } },
    { Theme::StaticTextColor, { "#C6D0DD", "#d6d6d6", "#414850", "#93a1a1", "#586e75" } },
    { Theme::HighlightedCellTextColor, { "#0E141C", "#1A1A1A", "#1A1D21", "#fdf6e3", "#002b36" } },
    { Theme::HeaderCellTextColor, { "#FFFFFF", nullptr, nullptr, nullptr, nullptr } },
    { Theme::HeaderColor, { "#1D2532", "#333333", "#DDE2E7", "#073642", "#eee8d5" } },
    { Theme::MainCellColor, { "#1B6FB8", "#770077", "#FFAF5A", "#6c71c4", "#c8e600" } },
    { Theme::EditorBackgroundColor, { "#171E2A", "#333333", "#FFFFFF", "#002b36", "#fdf6e3" } },
    { Theme::SelectedCellColor, { "#124A7A", "#440044", "#FFDCA0", "#363862", "#a0b800" } },
    { Theme::CellColor, { "#151A23", "#222222", "#F2F2F2", "#002b36", "#fdf6e3" } },
    { Theme::OutsideDataRegionCellColor, { "shift 14", "shift 14", "shift 14", "shift 28", "shift 14" } },
    { Theme::CellShade1Color, { "#1B2230", "#333333", "#E8E9EB", "#073642", "#eee8d5" } },
    { Theme::CellShade2Color, { "#222B3A", "#444444", "#DDE2E7", "#073642", "#eee8d5" } },
    { Theme::HeaderCellColor, { "#BD9524", "#000066", "#62A1B4", "#073b48", "#d9d3c2" } },
    { Theme::OutsideDataRegionHeaderCellColor, { "#7D5F14", "shift 24", "shift 14, lighten", "shift 22", "shift 14" } },
    { Theme::HeaderCellShade1Color, { "#7D5F14", "#222277", "#366778", "#094656", "#b7b3a4" } },
    { Theme::HeaderCellShade2Color, { "#634B10", "#4444aa", "#2D5564", "#094656", "#b7b3a4" } },
    { Theme::HighlightedCellColor, { "#5DD6C4", "#bbbb00", "#FFC078", "#a93e12", "#f45a1a" } },
    { Theme::HighlightedCellShade1Color, { "#45B7A8", "#999900", "#FFB064", "#91350f", "#ff7339" } },
    { Theme::HighlightedCellShade2Color, { "#2F8F84", "#888800", "#FFA051", "#91350f", "#ff7339" } },
};

// Retro Green, Grayscale Dark, Grayscale Light, None More Black, Sepia
const PaletteRow retroGreenTable[] = {
    { Theme::Background1Color, { "#000000", "#000000", "#FFFFFF", "#121212", "#F4ECD8" } },
    { Theme::Background2Color, { "#001100", "#111111", "#EEEEEE", "#1E1E1E", "#E6DAC2" } },
    { Theme::Background3Color, { "#003300", "#303030", "#C8C8C8", "#252525", "#D9C8AD" } },
    { Theme::Background4Color, { "#004400", "#444444", "#BBBBBB", "#303030", "#CBB69A" } },
    { Theme::Background5Color, { "#005500", "#555555", "#AAAAAA", "#3A3A3A", "#BFA589" } },
    { Theme::GridlineColor, { nullptr, nullptr, nullptr, nullptr, nullptr } },
    { Theme::FuzzySearchHighlightedTextColor, { "#00FF00", "#FFFFFF", "#000000", "#FFD700", "#6E5843" } },
    { Theme::HighlightedButtonColor, { "#00CC00", "#CCCCCC", "#333333", "#FF9800", "#A89073" } },
    { Theme::SelectedTextColor, { "#000000", "#000000", "#FFFFFF", "#121212", "#000000" } },
    { Theme::SelectedItemColor, { "#00BB00", "#BBBBBB", "#444444", "#009BB3", "#A89073" } },
    { Theme::HoverItemColor, { "#006600", "#666666", "#999999", "#006C7D", "#CBB69A" } },
    { Theme::SelectedTabColor, { "#003300", "#303030", "#C8C8C8", "#2A2A2A", "#D9C8AD" } },
    { Theme::InactiveTabColor, { "#001100", "#111111", "#EEEEEE", "#1E1E1E", "#E6DAC2" } },
    { Theme::SelectedTabTextColor, { "#00EE00", "#EEEEEE", "#111111", "#E6E6E6", "#4D3A2C" } },
    { Theme::InactiveTabTextColor, { "#008800", "#888888", "#777777", "#757575", "#887766" } },
    { Theme::DisabledTextColor, { "#006600", "#666666", "#999999", "#555555", "#A69787" } },
    { Theme::ButtonTextColor, { "#00FF00", "#FFFFFF", "#000000", "#E6E6E6", "#4D3A2C" } },
    { Theme::CheckBoxColor, { "#002200", "#222222", "#DDDDDD", "#2A2A2A", "#D9C8AD" } },
    { Theme::AccentColor, { "#00FF00", "#FFFFFF", "#000000", "#00E5FF", "#4D3A2C" } },
    { Theme::PlotColorStartColor, { nullptr, nullptr, nullptr, nullptr, nullptr } },
    { Theme::PlotColorEndColor, { nullptr, nullptr, nullptr, nullptr, nullptr } },
    { Theme::ToggleThumbTrueColor, { "#00FF00", "#FFFFFF", "#000000", "#FFD700", "#665040" } },
    { Theme::ToggleTrackTrueColor, { "#007700", "#777777", "#888888", "#FEE34C", "#A89073" } },
    { Theme::ToggleThumbFalseColor, { "#006600", "#666666", "#999999", "#757575", "#A69787" } },
    { Theme::ToggleTrackFalseColor, { "#003300", "#333333", "#CCCCCC", "#4A4A4A", "#CBB69A" } },
    { Theme::ScrollBarHandleHoverColor, { "#005500", "#555555", "#AAAAAA", "#444444", "#B59E82" } },
    { Theme::ScrollBarHandleColor, { "#003300", "#333333", "#CCCCCC", "#303030", "#CBB69A" } },
    { Theme::HighlightedLineColor, { "#009900", "#999999", "#666666", "#FF5722", "#5A4535" } },
    { Theme::CellBorderColor, { "#007700", "#777777", "#888888", "#616161", "#9B826A" } },
    { Theme::HistogramBarColor, { "#009900", "#999999", "#666666", "#009688", "#836D55" } },
    { Theme::TextColor, { "#00EE00", "#EEEEEE", "#111111", "#E6E6E6", "#4D3A2C" } },
    { Theme::StaticTextColor, { "#00CC00", "#CCCCCC", "#333333", "#C5C5C5", "#665040" } },
    { Theme::HighlightedCellTextColor, { "#00EE00", "#EEEEEE", "#111111", "#121212", "#33261E" } },
    { Theme::HeaderCellTextColor, { nullptr, nullptr, nullptr, nullptr, nullptr } },
    { Theme::HeaderColor, { "#003300", "#303030", "#C8C8C8", "#444444", "#A89073" } },
    { Theme::MainCellColor, { "#007700", "#777777", "#888888", "#009BB3", "#B59E82" } },
    { Theme::EditorBackgroundColor, { "#002200", "#222222", "#DDDDDD", "#2A2A2A", "#EEE7D9" } },
    { Theme::SelectedCellColor, { "#004400", "#444444", "#BBBBBB", "#006C7D", "#CBB69A" } },
    { Theme::CellColor, { "#000000", "#000000", "#FFFFFF", "#121212", "#F4ECD8" } },
    { Theme::OutsideDataRegionCellColor, { "shift 14", "shift 22", "shift 14", "shift 14", "shift 14" } },
    { Theme::CellShade1Color, { "#002200", "#222222", "#DDDDDD", "#1E1E1E", "#E6DAC2" } },
    { Theme::CellShade2Color, { "#003300", "#333333", "#CCCCCC", "#252525", "#D9C8AD" } },
    { Theme::HeaderCellColor, { "#005500", "#555555", "#AAAAAA", "#37474F", "#8C745D" } },
    { Theme::OutsideDataRegionHeaderCellColor, { "shift 14", "shift 22", "shift 14", "shift 14", "shift 14" } },
    { Theme::HeaderCellShade1Color, { "#004400", "#444444", "#BBBBBB", "#2C2C2C", "#7D6650" } },
    { Theme::HeaderCellShade2Color, { "#003300", "#333333", "#CCCCCC", "#373737", "#6E5843" } },
    { Theme::HighlightedCellColor, { "#004400", "#444444", "#BBBBBB", "#009688", "#A89073" } },
    { Theme::HighlightedCellShade1Color, { "#003300", "#333333", "#CCCCCC", "#00A896", "#B59E82" } },
    { Theme::HighlightedCellShade2Color, { "#002200", "#222222", "#DDDDDD", "#01CFEE", "#C4A882" } },
};

// Radiant Red, Nightfall Blue, Kind of Blue, Vintage Light, Velvet Purple
const PaletteRow radiantRedTable[] = {
    { Theme::Background1Color, { "#1C0F12", "#0D141F", "#132338", "#f0f0f0", "#2D2B55" } },
    { Theme::Background2Color, { "#13090C", "#0A1019", "#0F1D2F", "#e4e4e4", "#1E1E3F" } },
    { Theme::Background3Color, { "#251116", "#141C2B", "#1F3049", "#d0d0d0", "#3A3875" } },
    { Theme::Background4Color, { "#3A1B22", "#1F2A3C", "#2B3E5B", "#c4c4c4", "#4B4880" } },
    { Theme::Background5Color, { "#4B2029", "#27344A", "#364B6E", "#b2b2b2", "#5C5990" } },
    { Theme::GridlineColor, { nullptr, nullptr, nullptr, nullptr, nullptr } },
    { Theme::FuzzySearchHighlightedTextColor, { "#FFB86C", "#7AE7FF", "#8FE9FF", "#bb0000", "#FAD000" } },
    { Theme::HighlightedButtonColor, { "#FF715E", "#4BD6FF", "#63D9FF", "#ff8800", "#FF9D00" } },
    { Theme::SelectedTextColor, { "#1A0D10", "#0A1019", "#0F1D2F", "#393939", "#1E1E3F" } },
    { Theme::SelectedItemColor, { "#FF4F5E", "#2FA3FF", "#4FB7FF", "#99bbff", "#4D21FC" } },
    { Theme::HoverItemColor, { "#5A1F29", "#214168", "#2A4C78", "#aaccff", "#3A3875" } },
    { Theme::SelectedTabColor, { "#3A1B22", "#1F2A3C", "#2B3E5B", "#ffffff", "#3A3875" } },
    { Theme::InactiveTabColor, { "#251116", "#141C2B", "#1F3049", "#d8d8d8", "#2D2B55" } },
    { Theme::SelectedTabTextColor, { "#F8E9ED", "#E4ECF5", "#E8F1FA", "#393939", "#FFFFFF" } },
    { Theme::InactiveTabTextColor, { "#BFA5AD", "#A8B3C4", "#ACB8CE", "#444444", "#A599E9" } },
    { Theme::DisabledTextColor, { "#84646E", "#70809A", "#7A8AAD", "#7f7f7f", "#6D6299" } },
    { Theme::ButtonTextColor, { "#F8E9ED", "#E4ECF5", "#E8F1FA", "black", "#E0DEFF" } },
    { Theme::CheckBoxColor, { "#2D141B", "#1A2435", "#1F3049", "#cccccc", "#3A3875" } },
    { Theme::AccentColor, { "#FFD166", "#00E5FF", "#99BBFF", "#cc6666", "#6D6299" } },
    { Theme::PlotColorStartColor, { "#FF4F5E", "#2FA3FF", "#4FB7FF", nullptr, "#4D21FC" } },
    { Theme::PlotColorEndColor, { "#FFB86C", "#7AE7FF", "#8FE9FF", nullptr, "#B07ACC" } },
    { Theme::ToggleThumbTrueColor, { "#FF4F5E", "#2FA3FF", "#4FB7FF", "#cc6666", "#FF9D00" } },
    { Theme::ToggleTrackTrueColor, { "#FF8A9A", "#7DC7FF", "#92D5FF", "#eeaaaa", "#FAD000" } },
    { Theme::ToggleThumbFalseColor, { "#6B4A51", "#5A6B82", "#657796", "#aaaaaa", "#6D6299" } },
    { Theme::ToggleTrackFalseColor, { "#8A5F6A", "#7A889E", "#8595AE", "#999999", "#8A80B8" } },
    { Theme::ScrollBarHandleHoverColor, { "#3A1B22", "#1F2A3C", "#2B3E5B", "#cccccc", "#4B4880" } },
    { Theme::ScrollBarHandleColor, { "#2D141B", "#162033", "#203250", "#d4d4d4", "#3A3875" } },
    { Theme::HighlightedLineColor, { "#FFD166", "#FFD166", "#FFD166", "#ff0000", "#FAD000" } },
    { Theme::CellBorderColor, { "#C2525F", "#3D6D9E", "#4C7BB4", "#cc6666", "#4B4880" } },
    { Theme::HistogramBarColor, { "#FF4F5E", "#2FA3FF", "#4FB7FF", "#ff8800", "#4D21FC" } },
    { Theme::TextColor, { "#F8E9ED", "#E4ECF5", "#E8F1FA", "#393939", "#E0DEFF" } },
    { Theme::StaticTextColor, { "#D9C6CB", "#C4CEDA", "#C9D5E5", "#4F4F4F", "#A599E9" } },
    { Theme::HighlightedCellTextColor, { "#1A0D10", "#0A1019", "#0F1D2F", "#1A1A1A", "#1E1E3F" } },
    { Theme::HeaderCellTextColor, { nullptr, nullptr, nullptr, nullptr, nullptr } },
    { Theme::HeaderColor, { "#2D141B", "#162033", "#1D304A", "#e4e4e4", "#252350" } },
    { Theme::MainCellColor, { "#FF4F5E", "#1B6FB8", "#4FB7FF", "#66BBDD", "#4D21FC" } },
    { Theme::EditorBackgroundColor, { "#1A0D12", "#111A29", "#18263E", "white", "#232148" } },
    { Theme::SelectedCellColor, { "#B83341", "#124A7A", "#2F8ED4", "#BBDDFF", "#6B47FF" } },
    { Theme::CellColor, { "#1C0F12", "#0D141F", "#132338", "white", "#2D2B55" } },
    { Theme::OutsideDataRegionCellColor, { "shift 24", "shift 14", "shift 14", "shift 14", "shift 14" } },
    { Theme::CellShade1Color, { "#251116", "#141C2B", "#1F3049", "#eeeeee", "#333165" } },
    { Theme::CellShade2Color, { "#2D141B", "#1A2435", "#24385A", "#dddddd", "#3A3875" } },
    { Theme::HeaderCellColor, { "#E04552", "#1B6FB8", "#63D9FF", "#ccffcc", "#B07ACC" } },
    { Theme::OutsideDataRegionHeaderCellColor, { "shift 20, darken", "#15578F", "shift 24, darken", "shift 20, darken", "shift 14" } },
    { Theme::HeaderCellShade1Color, { "#B83541", "#15578F", "#3FAFD6", "#aaffaa", "#9A68B8" } },
    { Theme::HeaderCellShade2Color, { "#8F2A33", "#0F416B", "#2E86AA", "#88ff88", "#8456A4" } },
    { Theme::HighlightedCellColor, { "#FF715E", "#7AE7FF", "#8FE9FF", "#eeee33", "#3AD900" } },
    { Theme::HighlightedCellShade1Color, { "#E86555", "#55C4E5", "#63D5EE", "#cccc22", "#30B800" } },
    { Theme::HighlightedCellShade2Color, { "#D45A4C", "#2E9ABB", "#3AA5C0", "#aaaa22", "#28A800" } },
};

// Describes one palette: where its colours lie and the settings that are not colour roles. It is
// an aggregate that column() fills by position, so a change in the order of the fields must be
// made there too.
struct PaletteColumn
{
    // Becomes the current theme name when the palette is applied, unless the caller asks to keep
    // the old one.
    const char *name;
    // Points at the first row of a namespace-scope table that several palettes share; nothing here
    // owns it. The array length is lost in the pointer, hence rowCount beside it.
    const PaletteRow *rows;
    std::size_t rowCount;
    // Position within PaletteRow::values, 0 to 4, not the palette's index: Sepia is entry 12 of
    // paletteColumns but reads column 4 of retroGreenTable.
    int column;
    // "default" is a marker that applyPaletteColumn compares against and does not pass on; other
    // texts go to setPlotColorMode as they stand. The palettes with "range" are the ones whose
    // columns fill both PlotColorStartColor and PlotColorEndColor.
    const char *plotColorMode;
    // Copied to the theme unchanged, as is emanationAlpha. Neither has a "leave as it was" value,
    // so a new palette must state both.
    int launcherAlpha;
    float emanationAlpha;
};

// Taking the table by reference to an array lets the compiler deduce N, so rowCount follows when a
// row is added or removed. Passing a plain pointer would not compile, which keeps a wrong count
// from being written by hand.
template <std::size_t N>
constexpr PaletteColumn column(const char *name, const PaletteRow (&rows)[N], int column,
                               const char *plotColorMode, int launcherAlpha, float emanationAlpha)
{
    // Inside the body the parameter named column hides the function of the same name, so the
    // fourth value is the number passed in. The values follow the field order of PaletteColumn.
    return { name, rows, N, column, plotColorMode, launcherAlpha, emanationAlpha };
}

// Each enumerator is the position of its palette in paletteColumns, and nothing checks that the
// two lists agree. A palette inserted in one must go to the same place in the other, or all later
// names would apply their neighbour's colours.
enum PaletteIndex {
    CyberpunkIndex,
    DarkIndex,
    DraculaIndex,
    // Value 3, the first palette after the three of cyberpunkTable; its entry starts again at
    // column 0 of the next table.
    HarvestMoonIndex,
    VintageDarkIndex,
    LightIndex,
    SolarizedDarkIndex,
    SolarizedLightIndex,
    RetroGreenIndex,
    GrayscaleDarkIndex,
    GrayscaleLightIndex,
    NoneMoreBlackIndex,
    SepiaIndex,
    RadiantRedIndex,
    NightfallBlueIndex,
    KindOfBlueIndex,
    VintageLightIndex,
    VelvetPurpleIndex,
};

// Kept in the order of PaletteIndex. For example, NightfallBlueIndex is 14, and entry 14 reads
// column 1 of radiantRedTable with mode "range" and alphas 230 and 0.18. Within each table the
// column numbers follow the order of names in the comment above that table.
const PaletteColumn paletteColumns[] = {
    column("Cyberpunk", cyberpunkTable, 0, "default", 230, 0.2f),
    column("Dark", cyberpunkTable, 1, "default", 230, 0.2f),
    column("Dracula", cyberpunkTable, 2, "default", 240, 0.15f),
    column("Harvest Moon", harvestMoonTable, 0, "range", 230, 0.20f),
    column("Vintage Dark", harvestMoonTable, 1, "default", 230, 0.20f),
    column("Light", harvestMoonTable, 2, "default", 230, 0.20f),
    column("Solarized Dark", harvestMoonTable, 3, "default", 220, 0.15f),
    column("Solarized Light", harvestMoonTable, 4, "default", 200, 0.15f),
    column("Retro Green", retroGreenTable, 0, "lightness", 230, 0.20f),
    column("Grayscale Dark", retroGreenTable, 1, "lightness", 230, 0.20f),
    column("Grayscale Light", retroGreenTable, 2, "lightness", 230, 0.20f),
    column("None More Black", retroGreenTable, 3, "default", 230, 0.20f),
    column("Sepia", retroGreenTable, 4, "default", 230, 0.20f),
    column("Radiant Red", radiantRedTable, 0, "range", 230, 0.18f),
    column("Nightfall Blue", radiantRedTable, 1, "range", 230, 0.18f),
    column("Kind of Blue", radiantRedTable, 2, "range", 230, 0.18f),
    column("Vintage Light", radiantRedTable, 3, "default", 235, 0.15f),
    column("Velvet Purple", radiantRedTable, 4, "range", 230, 0.18f),
};

// One brightness step, used for the first step of a text and for those chained after ", then". The
// factor is a percentage as QColor takes it, so 100 keeps the brightness and 200 halves it with
// darker or doubles it with lighter.
QColor adjusted(const QColor &color, const QString &how, int factor)
{
    // A word other than "darker" lightens, so a misspelt one is not reported. "#282a36 darker 200"
    // takes the HSV value from 54, its highest channel, to about 27.
    return how == QLatin1String("darker") ? color.darker(factor) : color.lighter(factor);
}

// A palette table's value: a colour text, "invalid", a colour or a role followed by
// "darker N" or "lighter N" (", then" chains a second one), a role followed by
// "shade N auto" or "shade N lighter", or "shift N" (", lighten" or ", darken" forcing the
// direction) from the cell or header cell colour the role goes with.
QColor paletteValue(const Theme &theme, Theme::Role which, const QString &text)
{
    // Tested before the text is split, so the word is not looked up as a role or colour name.
    // Cyberpunk and Dark use it for GridlineColor; the invalid colour returned here makes
    // setPaletteRole clear the role.
    if (text == QLatin1String("invalid"))
        return {};
    // This form names no colour of its own: the base follows from the role being set, so the same
    // "shift 14" gives different results in the cell row and the header cell row.
    if (text.startsWith(QLatin1String("shift "))) {
        // Skips the six characters of "shift ". "shift 14, lighten" leaves "14, lighten", which
        // splits into "14" and "lighten", while "shift 14" gives a single part.
        const QStringList parts = text.mid(6).split(QStringLiteral(", "));
        // value(1) yields an empty string when there is no second part, where an index would be
        // out of range, so a bare "shift 14" ends up with mode 0. Mode 1 is the forced lighter
        // direction and 2 the forced darker one.
        const int mode = parts.value(1) == QLatin1String("lighten") ? 1
            : parts.value(1) == QLatin1String("darken")             ? 2
                                                                    : 0;
        // Every role but OutsideDataRegionCellColor falls to the header cell colour. In the tables
        // only the two outside-region rows use "shift"; using it in another row would need a
        // further case here.
        const Theme::Role base = which == Theme::OutsideDataRegionCellColor
            ? Theme::CellColor
            : Theme::HeaderCellColor;
        // Reads the base from the theme, not from the table, so the base row must have been
        // applied already. Radiant Red's "shift 20, darken" takes the HeaderCellColor just set,
        // #E04552, and calls shiftLightness with 20 and mode 2.
        return Theme::shiftLightness(theme.role(base), parts.first().toInt(), mode);
    }
    // The first step carries the base colour and perhaps one adjustment; later steps hold only a
    // direction and a factor. A text without ", then" gives a list of one.
    const QStringList steps = text.split(QStringLiteral(", then "));
    const QStringList words = steps.first().split(u' ');
    // Role names are tried first and a negative result means the word is not one. "CellColor" is
    // therefore read from the theme, while "#282a36" or "white" goes on to colorFromName.
    const int baseRole = Theme::roleOfName(words.first());
    QColor color = baseRole >= 0 ? theme.role(Theme::Role(baseRole))
                                 : Utilities::colorFromName(words.first());
    // Four words are the "shade" form: "HeaderCellColor shade 14 lighter" calls shiftLightness
    // with 14 and mode 1, and "CellColor shade 14 auto" with mode 0. The return comes at once, so
    // a ", then" step after a shade would have no effect, and there is no word here for forced
    // darkening.
    if (words.size() == 4 && words[1] == QLatin1String("shade"))
        return Theme::shiftLightness(color, words[2].toInt(),
                                     words[3] == QLatin1String("lighter") ? 1 : 0);
    // Three words are a base, a direction and a factor. A single word such as "#1F2024" matches
    // neither this nor the shade form and passes through unchanged.
    if (words.size() == 3)
        color = adjusted(color, words[1], words[2].toInt());
    // Starts at 1 because step 0 has been used above. For Dracula's ScrollBarHandleColor, "#282a36
    // lighter 300, then darker 120", the HSV value goes from 54 to 162 in the first step and to
    // about 135 here.
    for (qsizetype i = 1; i < steps.size(); ++i) {
        const QStringList more = steps[i].split(u' ');
        // Each step works on the result of the one before, so the factors multiply. value() gives
        // an empty string for a missing word instead of reading past the list.
        color = adjusted(color, more.value(0), more.value(1).toInt());
    }
    return color;
}

} // namespace

// Sets one role from a table text. The text is resolved against this same theme before anything is
// stored, so a role that derives from others sees the values of the rows applied so far.
void Theme::setPaletteRole(Role which, const QString &valueText)
{
    // The setters read six-digit names, so a derived value goes in as its name; "invalid"
    // is the one value that clears a role.
    const QColor value = paletteValue(*this, which, valueText);
    // The validity test matters because QColor::name() returns "#000000" for an invalid colour:
    // without the branch, a role meant to be cleared would turn black. Clearing writes the stored
    // role directly, since there is no colour name to give to setRole.
    if (value.isValid())
        setRole(which, value.name());
    else
        m_roles[which] = QColor();
}

// Applies one palette to the theme in a fixed order: name, plot reset, colour rows, plot mode,
// alphas. The loop does not clear roles that the column skips or the table lacks, so such a role
// keeps what it held. HeaderCellTextColor, for instance, has a value only in the Harvest Moon
// column.
void Theme::applyPaletteColumn(int index, bool keepName)
{
    // The index is not range-checked; callers pass a PaletteIndex enumerator, which is what keeps
    // it within the array.
    const PaletteColumn &palette = paletteColumns[index];
    // With keepName set, the colours change while the theme goes on reporting the name it had.
    if (!keepName)
        m_currentThemeName = QLatin1String(palette.name);
    // Comes before the rows so that PlotColorStartColor and PlotColorEndColor from the column are
    // written after the reset and stand. Moved below the loop, it could undo them.
    resetPlotColors();
    // Must run upwards from the first row, because derived texts rely on the rows above them
    // having been stored.
    for (std::size_t i = 0; i < palette.rowCount; ++i) {
        const char *value = palette.rows[i].values[palette.column];
        // Null skips the row altogether; it must not reach QLatin1String and the parser as if it
        // were a colour text. Light, for example, has null for GridlineColor, so this loop makes
        // no call for that role.
        if (value)
            setPaletteRole(palette.rows[i].role, QLatin1String(value));
    }
    // For "default" no call is made and the mode stays as the steps above left it. Otherwise it is
    // set after the rows, when the column's plot colours are already in place: "range" for Velvet
    // Purple, "lightness" for Retro Green.
    if (qstrcmp(palette.plotColorMode, "default") != 0)
        setPlotColorMode(QLatin1String(palette.plotColorMode));
    // Overwritten for every palette, so nothing of the previous palette's alphas carries over.
    m_launcherBackgroundAlpha = palette.launcherAlpha;
    m_mainCellEmanationAlpha = palette.emanationAlpha;
}

// clang-format off
void Theme::applyCyberpunkPalette() { applyPaletteColumn(CyberpunkIndex, false); }
// Index 1 leads to column 1 of cyberpunkTable, the second text in each of its rows.
void Theme::applyDarkPalette() { applyPaletteColumn(DarkIndex, false); }
void Theme::applyDraculaPalette() { applyPaletteColumn(DraculaIndex, false); }
void Theme::applyHarvestMoonPalette() { applyPaletteColumn(HarvestMoonIndex, false); }
void Theme::applyVintageDarkPalette() { applyPaletteColumn(VintageDarkIndex, false); }
// The one palette method that lets its caller keep the current name; the others pass false and so
// always write their own.
void Theme::applyLightPalette(bool keepName) { applyPaletteColumn(LightIndex, keepName); }
void Theme::applySolarizedDarkPalette() { applyPaletteColumn(SolarizedDarkIndex, false); }
void Theme::applySolarizedLightPalette() { applyPaletteColumn(SolarizedLightIndex, false); }
void Theme::applyRetroGreenPalette() { applyPaletteColumn(RetroGreenIndex, false); }
void Theme::applyGrayscaleDarkPalette() { applyPaletteColumn(GrayscaleDarkIndex, false); }
// Together with Retro Green and Grayscale Dark this uses the "lightness" plot mode; the other two
// palettes of that table stay with "default".
void Theme::applyGrayscaleLightPalette() { applyPaletteColumn(GrayscaleLightIndex, false); }
void Theme::applyNoneMoreBlackPalette() { applyPaletteColumn(NoneMoreBlackIndex, false); }
void Theme::applySepiaPalette() { applyPaletteColumn(SepiaIndex, false); }
void Theme::applyRadiantRedPalette() { applyPaletteColumn(RadiantRedIndex, false); }
void Theme::applyNightfallBluePalette() { applyPaletteColumn(NightfallBlueIndex, false); }
void Theme::applyKindOfBluePalette() { applyPaletteColumn(KindOfBlueIndex, false); }
void Theme::applyVintageLightPalette() { applyPaletteColumn(VintageLightIndex, false); }
// Uses the last index, 17, so its entry has to remain the final one in paletteColumns.
void Theme::applyVelvetPurplePalette() { applyPaletteColumn(VelvetPurpleIndex, false); }
// clang-format on
