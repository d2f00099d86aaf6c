/*
 * Creates an empty panel widget that carries only its object name.
 */
#include "panes/consolepanelwidget.h"

ConsolePanelWidget::ConsolePanelWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("console_panel"));
}
