#pragma once

#include <QString>

// Two canvases side by side, both drawn from the render thread's picture: a million-point
// density scatter (a dense core in a faint haze) and a million-point line with a run of
// missing values. Writes the picture to path; 0 on success.
int showRasterPage(const QString &path);
