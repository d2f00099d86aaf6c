#include "sql/sqlfiltereditorwidget.h"

SqlFilterEditorWidget::SqlFilterEditorWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sql_filter_editor"));
}
