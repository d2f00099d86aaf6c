/*
 * Compares pane centres as fractions of column height, so columns with different pane counts can
 * be matched.
 */
#include "panes/panedirection.h"

#include <cmath>

int nearestNeighbourRow(int sourceRow, int sourceCount, int targetCount)
{
    if (targetCount <= 0 || sourceRow < 0 || sourceRow >= sourceCount)
        return -1;
    const double source = (sourceRow + 0.5) / sourceCount;
    int best = 0;
    double bestDistance = std::abs(0.5 / targetCount - source);
    for (int k = 1; k < targetCount; ++k) {
        const double distance = std::abs((k + 0.5) / targetCount - source);
        // Strictly less keeps the upper pane on a tie: one pane (centre 0.5) beside two (0.25 and
        // 0.75) gives row 0.
        if (distance < bestDistance) {
            best = k;
            bestDistance = distance;
        }
    }
    return best;
}
