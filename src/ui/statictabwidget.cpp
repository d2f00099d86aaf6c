/*
 * Forwards the parent to QTabWidget, which does all the work.
 */
#include "ui/statictabwidget.h"

StaticTabWidget::StaticTabWidget(QWidget *parent)
    : QTabWidget(parent)
{ }
