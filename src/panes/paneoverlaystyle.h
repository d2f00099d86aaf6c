#pragma once

#include <QColor>

// 299 red + 587 green + 114 blue: below 128000 a colour counts as dark.
int colorBrightness(const QColor &color);
bool isDarkColor(const QColor &color);

// The whole percent of current out of total, computed without overflow and kept to 0..100; a
// total of 0 or less shows 0.
int progressPercent(int current, int total);

// The dimming cover's alpha over a table of that cell colour: stronger over a dark table. An
// invalid colour counts as black.
int dimmingOverlayAlpha(const QColor &cellColor);
