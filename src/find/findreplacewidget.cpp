#include "find/findreplacewidget.h"

FindReplaceWidget::FindReplaceWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("find_replace_widget"));
}

FindReplaceQuery FindReplaceWidget::buildQuery(bool fromFields) const
{
    return fromFields ? fieldQuery : historyQuery;
}
