#pragma once

#include <QtGlobal>

class QColor;
class QWidget;

// Gives a top-level window's caption the colour. Linux desktops draw the caption themselves and
// offer no way to colour it, so the colour is kept on the window as the property
// "zelbrixCaptionColor" for a frame of our own to paint. Only windows that keep a desktop frame
// take it: not frameless ones, pop-ups or tool tips.
void setWindowTitleBarColor(QWidget *window, const QColor &color);

// A window with a caption of the desktop's: a window, not frameless, not a pop-up or tool tip.
bool isTitleBarColorEligible(const QWidget *widget);

// The colour as the desktop window manager takes it: red + green * 256 + blue * 65536.
quint32 colorRefFor(const QColor &color);
