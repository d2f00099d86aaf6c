#include "ui/windowtitlebarcolor.h"

#include <QColor>
#include <QWidget>

void setWindowTitleBarColor(QWidget *window, const QColor &color)
{
    Q_UNUSED(window);
    Q_UNUSED(color);
}
