#include "find/filtermanagerwidget.h"

FilterManagerWidget::FilterManagerWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("filter_manager_widget"));
}
