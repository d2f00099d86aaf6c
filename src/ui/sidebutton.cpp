#include "ui/sidebutton.h"

SideButton::SideButton(int side, QWidget *parent)
    : QToolButton(parent)
    , buttonSide(side)
{
    setAutoRaise(true);
    setFocusPolicy(Qt::NoFocus);
}
