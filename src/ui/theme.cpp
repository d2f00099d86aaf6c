#include "ui/theme.h"

#include "platform/platformcolorscheme.h"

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

} // namespace

const QStringList &Theme::themeNames()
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

int Theme::builtInIndex(const QString &foldedName)
{
    const QStringList &names = themeNames();
    for (int i = 0; i < names.size(); ++i) {
        if (names[i].toLower() == foldedName)
            return i;
    }
    return -1;
}

void Theme::applyPalette(const QString &name)
{
    m_paletteName = name;
    m_currentThemeName = name;
    m_unresolvedThemeName.clear();
}

void Theme::setTheme(const QString &name)
{
    const QString key = folded(name);
    if (key == QLatin1String("system")) {
        applySystemTheme();
        return;
    }
    m_followsSystem = false;
    const int index = builtInIndex(key);
    if (index > 0) {
        applyPalette(themeNames()[index]);
        return;
    }
    applyPalette(QStringLiteral("Dark"));
    m_unresolvedThemeName = name.trimmed();
}

void Theme::applySystemTheme()
{
    const bool dark = PlatformColorScheme::isDark();
    QString modeName = (dark ? m_darkModeThemeName : m_lightModeThemeName).trimmed();
    if (builtInIndex(modeName.toLower()) <= 0)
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
        && a.m_systemIsDark == b.m_systemIsDark;
}
