#include "sql/sqleditorregistration.h"

#include "sql/sqlfiltereditorwidget.h"
#include "sql/sqlqueryeditorwidget.h"
#include "texteditor/sqleditorfactory.h"

void registerSqlEditors()
{
    setSqlEditorFactory([](const Settings &settings, const CommandTable *commandTable,
                           QObject *host, QWidget *parent) {
        SqlEditors editors;
        auto *query = new SqlQueryEditorWidget(settings, {}, commandTable, parent, true, host);
        auto *filter = new SqlFilterEditorWidget(settings, commandTable, host, parent);
        editors.queryEditor = query;
        editors.queryWidget = query;
        editors.filterEditor = filter;
        editors.filterWidget = filter;
        return editors;
    });
}
