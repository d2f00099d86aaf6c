#include "ui/theme.h"

#include "core/utilities_colors.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>

namespace {

// What a custom theme does for a colour key it does not give.
enum class Missing { Invalid, LeftAlone, Derived };

struct CustomKey
{
    Theme::Role role;
    Missing missing;
};

// The keys in the order they are applied: a derived colour reads the role set just before it.
const CustomKey customKeys[] = {
    { Theme::Background1Color, Missing::Invalid },
    { Theme::Background2Color, Missing::Invalid },
    { Theme::Background3Color, Missing::Invalid },
    { Theme::Background4Color, Missing::Invalid },
    { Theme::Background5Color, Missing::Invalid },
    { Theme::HeaderColor, Missing::Invalid },
    { Theme::TextColor, Missing::Invalid },
    { Theme::StaticTextColor, Missing::Invalid },
    { Theme::HighlightedCellTextColor, Missing::Invalid },
    { Theme::HeaderCellTextColor, Missing::LeftAlone },
    { Theme::SelectedTextColor, Missing::Invalid },
    { Theme::InactiveTabTextColor, Missing::Invalid },
    { Theme::DisabledTextColor, Missing::Invalid },
    { Theme::CellColor, Missing::Invalid },
    { Theme::OutsideDataRegionCellColor, Missing::Derived },
    { Theme::CellShade1Color, Missing::Invalid },
    { Theme::CellShade2Color, Missing::Invalid },
    { Theme::MainCellColor, Missing::Invalid },
    { Theme::SelectedCellColor, Missing::Invalid },
    { Theme::HeaderCellColor, Missing::Invalid },
    { Theme::OutsideDataRegionHeaderCellColor, Missing::Derived },
    { Theme::HeaderCellShade1Color, Missing::Invalid },
    { Theme::HeaderCellShade2Color, Missing::Invalid },
    { Theme::HighlightedCellColor, Missing::Invalid },
    { Theme::HighlightedCellShade1Color, Missing::Invalid },
    { Theme::HighlightedCellShade2Color, Missing::Invalid },
    { Theme::HighlightedLineColor, Missing::Invalid },
    { Theme::CellBorderColor, Missing::Invalid },
    { Theme::SelectedItemColor, Missing::Invalid },
    { Theme::HoverItemColor, Missing::Invalid },
    { Theme::HistogramBarColor, Missing::Invalid },
    { Theme::FuzzySearchHighlightedTextColor, Missing::Invalid },
    { Theme::ButtonTextColor, Missing::Invalid },
    { Theme::HighlightedButtonColor, Missing::Invalid },
    { Theme::PlotColorStartColor, Missing::LeftAlone },
    { Theme::PlotColorEndColor, Missing::LeftAlone },
};

const QString launcherAlphaKey = QStringLiteral("LauncherBackgroundAlpha");
const QString plotColorModeKey = QStringLiteral("PlotColorMode");

// The file's texts made final: a bare six-digit run gets its "#", a colour its shade (a
// positive factor lightens, a negative one darkens) and its lower-case "#rrggbb" name.
QHash<QString, QString> finalTexts(const QMap<QString, QStringList> &entries)
{
    static const QRegularExpression hexRun(QStringLiteral("[0-9a-fA-F]{6}"));
    QHash<QString, QString> texts;
    for (auto entry = entries.cbegin(); entry != entries.cend(); ++entry) {
        QString value = entry.value().value(0).trimmed();
        // A value written "#1e1e2e" already has its mark; a second one would make it black.
        if (!value.startsWith(u'#') && value.contains(hexRun))
            value.prepend(u'#');
        if (entry.key() == launcherAlphaKey || entry.key() == plotColorModeKey) {
            texts.insert(entry.key(), value);
            continue;
        }
        const int shade = entry.value().value(1).trimmed().toInt();
        QColor color(value);
        if (shade > 0)
            color = color.lighter(shade);
        else if (shade < 0)
            color = color.darker(-shade);
        texts.insert(entry.key(), color.name(QColor::HexRgb));
    }
    return texts;
}

} // namespace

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

void Theme::copyCustomThemesFrom(const Theme &other)
{
    m_customThemes = other.m_customThemes;
}

QStringList Theme::customThemeNames() const
{
    QStringList names;
    for (const CustomTheme &theme : m_customThemes)
        names.append(theme.name);
    return names;
}

bool Theme::applyCustomTheme(const QString &folded)
{
    const auto found = std::find_if(
        m_customThemes.cbegin(), m_customThemes.cend(),
        [&folded](const CustomTheme &theme) { return foldedName(theme.name) == folded; });
    if (found == m_customThemes.cend())
        return false;
    const CustomTheme &theme = *found;
    m_currentThemeName = theme.name;
    m_unresolvedThemeName.clear();
    resetPlotColors();
    const QHash<QString, QString> texts = finalTexts(theme.entries);
    // The roles without a key (tabs, indicator, accent, toggle, scroll bar, editor) keep the
    // colours of the theme applied before.
    for (const CustomKey &key : customKeys) {
        const auto text = texts.constFind(roleName(key.role));
        if (text != texts.cend()) {
            setRole(key.role, *text);
        } else if (key.missing == Missing::Invalid) {
            setRole(key.role, QString());
        } else if (key.missing == Missing::Derived) {
            const Role base = key.role == OutsideDataRegionCellColor ? CellColor : HeaderCellColor;
            // The name of an invalid base is black, which is what such a theme shows.
            setRole(key.role, shiftLightness(m_roles[base], 14, 0).name(QColor::HexRgb));
        }
    }
    const auto mode = texts.constFind(plotColorModeKey);
    if (mode != texts.cend())
        setPlotColorMode(*mode);
    // Two hex digits of the launcher background: a value outside them would corrupt the colour.
    m_launcherBackgroundAlpha = std::clamp(texts.value(launcherAlphaKey).toInt(), 0, 255);
    m_mainCellEmanationAlpha = 0.15f;
    return true;
}
