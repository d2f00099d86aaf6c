#pragma once

#include <QColor>
#include <QPixmap>

class Theme;

// The product logo drawn in a colour that suits the theme: the About window and the welcome
// surface of an empty pane draw it, the title bar judges colours with themeLuminance.

// (299 R + 587 G + 114 B) / 1000, integer division.
int themeLuminance(const QColor &color);
// The preferred colour, unless it is invalid or too close to the background in brightness;
// then a fixed dark or light grey by the background.
QColor logoColorForTheme(const QColor &preferred, const QColor &background);
// The four named dark themes whose logo takes the check-box indicator colour.
bool isDarkNamedTheme(const Theme &theme);
QColor themeLogoColor(const Theme &theme, const QColor &background);
// The emblem (the left part, as wide as 1.18 times the height) in shades of the target by
// its own brightness, the lettering in the flat target; alpha kept, transparent pixels untouched.
QPixmap recolorPixmap(const QPixmap &source, const QColor &target, const QColor &background);
QPixmap logoPixmapForTheme(const Theme &theme, const QColor &background);
