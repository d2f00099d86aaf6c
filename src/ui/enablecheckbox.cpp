#include "ui/enablecheckbox.h"

EnableCheckBox::EnableCheckBox(QWidget *parent)
    : QCheckBox(parent)
{ }
