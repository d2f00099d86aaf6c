/*
 * Recolours a copy of the window's palette role by role from the theme's named colours and its
 * editor colour, then puts the copy back on the window. The colours are read once, so a theme
 * change needs another call.
 */
#include "ui/toolwindowtheme.h"

#include "ui/theme.h"

#include <QPalette>
#include <QWidget>

#include <initializer_list>

void applyToolWindowTheme(QWidget *window, const Theme &theme)
{
    if (!window)
        return;
    // Starting from the window's palette lets roles that are not set below keep their colours.
    QPalette palette = window->palette();
    // Without a group a call writes the active, inactive and disabled colours alike. The call for
    // the disabled group therefore comes last: placed earlier, its greyed WindowText, Text and
    // ButtonText would be overwritten.
    const auto set = [&palette](std::initializer_list<QPalette::ColorRole> roles,
                                const QColor &color,
                                QPalette::ColorGroup group = QPalette::All) {
        if (!color.isValid())
            return;
        for (QPalette::ColorRole role : roles)
            palette.setColor(group, role, color);
    };
    set({ QPalette::Window }, theme.color(QStringLiteral("Background1Color")));
    set({ QPalette::WindowText }, theme.color(QStringLiteral("StaticTextColor")));
    set({ QPalette::Base }, theme.editorColor());
    set({ QPalette::AlternateBase, QPalette::ToolTipBase },
        theme.color(QStringLiteral("Background2Color")));
    set({ QPalette::Button }, theme.color(QStringLiteral("Background4Color")));
    set({ QPalette::Text, QPalette::ButtonText, QPalette::ToolTipText, QPalette::HighlightedText },
        theme.color(QStringLiteral("TextColor")));
    set({ QPalette::Highlight }, theme.color(QStringLiteral("SelectedItemColor")));
    set({ QPalette::PlaceholderText }, theme.color(QStringLiteral("DisabledTextColor")));
    set({ QPalette::WindowText, QPalette::Text, QPalette::ButtonText },
        theme.color(QStringLiteral("DisabledTextColor")), QPalette::Disabled);
    window->setPalette(palette);
    // Has Qt fill the widget with the palette's Window colour before it paints.
    window->setAutoFillBackground(true);
}
