/*
 * Builds a QInputDialog with default window flags and nothing else.
 */
#include "ui/inputdialog.h"

InputDialog::InputDialog(QWidget *parent)
    : QInputDialog(parent, Qt::WindowFlags())
{ }
