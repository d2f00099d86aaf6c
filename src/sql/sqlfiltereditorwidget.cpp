#include "sql/sqlfiltereditorwidget.h"

SqlFilterEditorWidget::SqlFilterEditorWidget(const Settings &settings,
                                             const CommandTable *commandTable, QObject *host,
                                             QWidget *parent)
    : AbstractTextEditorWidget(settings, commandTable, host, parent)
{
    setObjectName(QStringLiteral("sql_filter_editor"));
    buildLayout();
}

void SqlFilterEditorWidget::registerCommands()
{
    AbstractTextEditorWidget::registerCommands();
    addScopeCommands(QStringLiteral("sql_filter_editor_widget"));
}
