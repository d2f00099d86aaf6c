#pragma once

#include <QColor>

// A colour of a luminance below 128 counts as dark.
bool isDarkColor(const QColor &color);

// The whole percent of current out of total, computed without overflow and kept to 0..100; a
// total of 0 or less shows 0.
int progressPercent(int current, int total);

// The dimming cover's alpha over a table of that cell colour: stronger over a dark table. An
// invalid colour counts as black.
int dimmingOverlayAlpha(const QColor &cellColor);
