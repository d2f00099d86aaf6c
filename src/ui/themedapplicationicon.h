#pragma once

#include <QIcon>

class Theme;

// The program icon drawn for the theme: a small grid of cells in the theme's text colour
// with the header row filled, on a transparent ground.
QIcon themedApplicationIcon(const Theme &theme);
