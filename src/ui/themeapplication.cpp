#include "ui/themeapplication.h"

#include "platform/platformcolorscheme.h"

QString themeStyleSheet(const Theme &theme)
{
    QString sheet = theme.menuStyleSheet();
    const QColor hovered = theme.selectedItemColor();
    if (hovered.isValid()) {
        sheet += QStringLiteral("QSplitter::handle[zelbrixSplitterHandleHovered=\"true\"] { "
                                "background-color: %1; }\n")
                     .arg(hovered.name());
    }
    return sheet;
}

void refreshSystemTheme(Theme &theme)
{
    if (theme.followsSystem() && PlatformColorScheme::isDark() != theme.systemIsDark())
        theme.applySystemTheme();
}
