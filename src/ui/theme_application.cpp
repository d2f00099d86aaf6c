/*
 * Extends the menu style sheet with a splitter handle rule, and applies the system theme again
 * after the desktop's scheme has changed.
 */
#include "ui/theme.h"

#include "platform/platformcolorscheme.h"

QString Theme::styleSheet() const
{
    QString sheet = menuStyleSheet();
    const QColor hovered = selectedItemColor();
    // An invalid colour's name would paint the handle black.
    if (hovered.isValid()) {
        sheet += QStringLiteral("QSplitter::handle[zelbrixSplitterHandleHovered=\"true\"] { "
                                "background-color: %1; }\n")
                     .arg(hovered.name());
    }
    return sheet;
}

void Theme::refreshSystemTheme()
{
    if (followsSystem() && PlatformColorScheme::isDark() != systemIsDark())
        applySystemTheme();
}
