#include "ui/windowtitlebarcolor.h"

#include <QColor>
#include <QWidget>

void setWindowTitleBarColor(QWidget *window, const QColor &color)
{
    if (window && window->isWindow())
        window->setProperty("zelbrixCaptionColor", color);
}
