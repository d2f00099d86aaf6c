#pragma once

class QColor;
class QWidget;

// Gives a top-level window's native caption the colour. Linux desktops draw the caption
// themselves and offer no way to colour it, so here nothing changes; the call stays so that
// callers colour their windows as they would where captions can be coloured.
void setWindowTitleBarColor(QWidget *window, const QColor &color);
