/*
 * Sets up a mouse-transparent gap, either pinned to a width or stretching through its size policy.
 */
#include "mainwindow/window/spacerwidget.h"

SpacerWidget::SpacerWidget(int fixedWidth, QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    if (fixedWidth > 0)
        setFixedWidth(fixedWidth);
    else
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}
