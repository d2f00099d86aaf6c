#include "sql/sqlqueryeditorwidget.h"

SqlQueryEditorWidget::SqlQueryEditorWidget(const Settings &settings,
                                           const CommandTable *commandTable, QObject *host,
                                           QWidget *parent)
    : AbstractTextEditorWidget(settings, commandTable, host, parent)
{
    setObjectName(QStringLiteral("sql_query_editor"));
    buildLayout();
}

void SqlQueryEditorWidget::registerCommands()
{
    AbstractTextEditorWidget::registerCommands();
    addScopeCommands(QStringLiteral("sql_query_editor_widget"));
}

bool SqlQueryEditorWidget::commandNewQuery()
{
    ++queryNumber;
    query.clear();
    return true;
}
