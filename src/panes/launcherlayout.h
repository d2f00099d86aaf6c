#pragma once

#include <QList>

// Where a pane puts the breadcrumbs of a multi-step prompt and the launcher below them.
struct LauncherPlacement
{
    int x = 0;
    int width = 0;
    QList<int> breadcrumbTops;
    int top = 0;
    // Height left for the launcher above the bottom limit; at most 0 when none is left.
    int room = 0;
};

// The first top: just below the table's column header when there is one (a negative header
// height means none), else 20 pixels into the content splitter.
int launcherStartTop(int splitterY, int headerHeight);

// The launcher takes 80 % of the pane's width within 400 to 750 pixels, centred (so it sticks
// out on both sides of a narrow pane); breadcrumbs stack from the start top 10 pixels apart.
// The bottom limit is the edge given, kept within the pane.
LauncherPlacement placeLauncher(int paneWidth, int paneHeight, int startTop,
                                const QList<int> &breadcrumbHeights, int bottomEdge);
