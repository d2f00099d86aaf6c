#pragma once

#include "ui/theme.h"

#include <QString>

// What the application makes of a theme as a whole.

// The style sheet the application installs for the theme: the menus and the splitter handles,
// which are coloured while the pointer is over them.
QString themeStyleSheet(const Theme &theme);

// A theme that follows the desktop applies the mode theme again when the desktop's scheme
// changed since it was applied; any other theme stays.
void refreshSystemTheme(Theme &theme);
