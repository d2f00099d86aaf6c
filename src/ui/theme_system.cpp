/*
 * Resolves the "System" theme to a concrete light or dark theme and keeps it in step with the
 * desktop. applySystemTheme records the mode it used, refreshSystemTheme reapplies only when that
 * mode has changed, and setSystemThemeNames reapplies at once if the theme follows the system and
 * a name differs.
 */
#include "ui/theme.h"

#include "platform/systemdarkmode.h"

#include <algorithm>

void Theme::applySystemTheme()
{
    const bool dark = isSystemDarkMode();
    QString modeName = (dark ? m_darkModeThemeName : m_lightModeThemeName).trimmed();
    // "System" itself would follow the desktop again, so it never counts as a mode theme.
    const QStringList names = themeNames();
    const bool known = modeName.compare(QStringLiteral("System"), Qt::CaseInsensitive) != 0
        && std::any_of(names.cbegin(), names.cend(), [&modeName](const QString &n) {
                           return n.compare(modeName, Qt::CaseInsensitive) == 0;
                       });
    if (!known)
        modeName = dark ? QStringLiteral("Dark") : QStringLiteral("Light");
    setTheme(modeName);
    // Set after setTheme because the palette methods write their own name here; Dark's colours,
    // say, then go by the name "System".
    m_currentThemeName = QStringLiteral("System");
    m_followsSystem = true;
    m_systemIsDark = dark;
}

void Theme::refreshSystemTheme()
{
    if (m_followsSystem && isSystemDarkMode() != m_systemIsDark)
        applySystemTheme();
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
