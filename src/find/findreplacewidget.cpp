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

void FindReplaceWidget::showNoMatches(const QString &findText)
{
    messageText = tr("No matches found for \"%1\".").arg(findText);
    setToolTip(messageText);
}

void FindReplaceWidget::clearMessage()
{
    messageText.clear();
    setToolTip(QString());
}
