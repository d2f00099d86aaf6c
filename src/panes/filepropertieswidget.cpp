/*
 * Creates the page with its object name, settings and context still at defaults.
 */
#include "panes/filepropertieswidget.h"

FilePropertiesWidget::FilePropertiesWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("file_properties_widget"));
}
