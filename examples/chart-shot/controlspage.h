#pragma once

#include <QString>

// The chart form over a small table, in a theme:
//   columnlists: the three column lists with rows and the drop overlay in the middle of a drag;
//   controls, controls-histogram: the whole form with a scatter plot or a histogram loaded.
// Prints what the page holds and writes the picture to path; 0 on success, 1 when the page is
// unknown or the picture cannot be written.
int showControlsPage(const QString &page, const QString &themeName, const QString &path);
