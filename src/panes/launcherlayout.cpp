/*
 * Works out positions by plain arithmetic on pixel values, without touching any widget.
 */
#include "panes/launcherlayout.h"

#include <algorithm>

int launcherStartTop(int splitterY, int headerHeight)
{
    return headerHeight >= 0 ? headerHeight + splitterY : splitterY + 20;
}

LauncherPlacement placeLauncher(int paneWidth, int paneHeight, int startTop,
                                const QList<int> &breadcrumbHeights, int bottomEdge)
{
    LauncherPlacement placement;
    // A pane 600 wide gives 480 and one 1000 wide the cap of 750; at 300 the minimum of 400 wins
    // and x becomes -50.
    placement.width = std::max(std::min(int(paneWidth * 0.8), 750), 400);
    placement.x = (paneWidth - placement.width) / 2;
    int y = startTop;
    for (const int height : breadcrumbHeights) {
        placement.breadcrumbTops.append(y);
        y += height + 10;
    }
    placement.top = y;
    const int limit = std::min(bottomEdge, std::max(paneHeight - 1, 0));
    placement.room = limit - y;
    return placement;
}
