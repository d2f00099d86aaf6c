#include "sql/sqlqueryeditorwidget.h"

SqlQueryEditorWidget::SqlQueryEditorWidget(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("sql_query_editor"));
}
