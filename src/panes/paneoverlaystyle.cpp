/*
 * Judges whether colours are dark and works out progress percentages and overlay strength.
 */
#include "panes/paneoverlaystyle.h"

#include "ui/themedlogo.h"

#include <algorithm>

bool isDarkColor(const QColor &color)
{
    return themeLuminance(color) < 128;
}

int progressPercent(int current, int total)
{
    if (total <= 0)
        return 0;
    // Widened before multiplying: 30,000,000 * 100 exceeds an int.
    const qint64 percent = qint64(current) * 100 / total;
    return int(std::clamp<qint64>(percent, 0, 100));
}

int dimmingOverlayAlpha(const QColor &cellColor)
{
    return isDarkColor(cellColor.isValid() ? cellColor : QColor(Qt::black)) ? 16 : 7;
}
