#include "panes/paneoverlaystyle.h"

#include <algorithm>

int colorBrightness(const QColor &color)
{
    return 299 * color.red() + 587 * color.green() + 114 * color.blue();
}

bool isDarkColor(const QColor &color)
{
    return colorBrightness(color) < 128000;
}

int progressPercent(int current, int total)
{
    if (total <= 0)
        return 0;
    const qint64 percent = qint64(current) * 100 / total;
    return int(std::clamp<qint64>(percent, 0, 100));
}

int dimmingOverlayAlpha(const QColor &cellColor)
{
    return isDarkColor(cellColor.isValid() ? cellColor : QColor(Qt::black)) ? 16 : 7;
}
