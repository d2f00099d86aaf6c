#pragma once

class QColor;
class QWidget;

// Gives a top-level window's caption the colour. Linux desktops draw the caption themselves and
// offer no way to colour it, so the colour is kept on the window as the property
// "zelbrixCaptionColor" for a frame of our own to paint.
void setWindowTitleBarColor(QWidget *window, const QColor &color);
