/*
 * Constructs the group box through its base, giving it no title.
 */
#include "ui/titlelessgroupbox.h"

TitlelessGroupBox::TitlelessGroupBox(QWidget *parent)
    : QGroupBox(parent)
{ }
