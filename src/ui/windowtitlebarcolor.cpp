/*
 * Decides which windows can take a caption colour, stores the colour on those as a dynamic
 * property, and packs a colour into one number.
 */
#include "ui/windowtitlebarcolor.h"

#include <QColor>
#include <QWidget>

bool isTitleBarColorEligible(const QWidget *widget)
{
    if (!widget || !widget->isWindow())
        return false;
    const Qt::WindowFlags flags = widget->windowFlags();
    if (flags.testFlag(Qt::FramelessWindowHint))
        return false;
    const Qt::WindowType type = widget->windowType();
    // By their bits: tool windows and splash screens carry the pop-up type's bits as well.
    return (type & Qt::Popup) != Qt::Popup && (type & Qt::ToolTip) != Qt::ToolTip;
}

quint32 colorRefFor(const QColor &color)
{
    // One byte per channel with red lowest: red 255, green 128, blue 0 gives 255 + 128 * 256 =
    // 33023.
    return quint32(color.red()) + quint32(color.green()) * 256u + quint32(color.blue()) * 65536u;
}

void setWindowTitleBarColor(QWidget *window, const QColor &color)
{
    // Otherwise the property keeps its earlier value.
    if (isTitleBarColorEligible(window) && color.isValid())
        window->setProperty("zelbrixCaptionColor", color);
}
