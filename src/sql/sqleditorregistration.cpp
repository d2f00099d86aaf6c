/*
 * Registers a factory that builds the query editor and the filter editor as a pair and returns
 * each both as an editor and as a widget. Two callbacks go with them and pass a later active model
 * or later query tables on.
 */
#include "sql/sqleditorregistration.h"

#include "sql/sqlfiltereditorwidget.h"
#include "sql/sqlqueryeditorwidget.h"
#include "texteditor/sqleditorfactory.h"

#include <QPointer>

void registerSqlEditors()
{
    setSqlEditorFactory([](const Settings &settings, const std::vector<SqlQueryTable> &tables,
                           TableModel *activeModel, const CommandTable *commandTable, QObject *host,
                           QWidget *parent) {
        SqlEditors editors;
        auto *query = new SqlQueryEditorWidget(settings, tables, commandTable, parent, true, host);
        auto *filter
            = new SqlFilterEditorWidget(settings, commandTable, host, parent, activeModel, true);
        editors.queryEditor = query;
        editors.queryWidget = query;
        editors.filterEditor = filter;
        editors.filterWidget = filter;
        // The panel may outlive an editor that someone deleted.
        const QPointer<SqlQueryEditorWidget> queryEditor = query;
        const QPointer<SqlFilterEditorWidget> filterEditor = filter;
        // Goes through followActiveModel(), so a hidden filter editor just binds the model and
        // rebuilds its column list and completer when it is next shown.
        editors.setActiveModel = [filterEditor](TableModel *model) {
            if (filterEditor)
                filterEditor->followActiveModel(model);
        };
        editors.setQueryTables = [queryEditor](const std::vector<SqlQueryTable> &newTables) {
            if (queryEditor)
                queryEditor->setQueryTables(newTables);
        };
        return editors;
    });
}
