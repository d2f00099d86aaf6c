#include "find/findresultswidget.h"

FindResultsWidget::FindResultsWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("find_results_widget"));
}
