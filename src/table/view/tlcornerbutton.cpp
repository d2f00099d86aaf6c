#include "table/view/tlcornerbutton.h"

TLCornerButton::TLCornerButton(QWidget *parent)
    : QPushButton(parent)
{
    setFlat(true);
    setAutoFillBackground(true);
}
