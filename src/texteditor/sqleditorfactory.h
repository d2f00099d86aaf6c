#pragma once

#include "texteditor/sqlquerytable.h"

#include <functional>
#include <vector>

class AbstractTextEditorWidget;
class CommandTable;
class QObject;
class QWidget;
class Settings;
class SqlFilterEditorWidget;
class SqlQueryEditorWidget;
class TableModel;

// The SQL editors derive from the text editors' base in a library above this one, so the
// text-editor panel gets them from the factory that library registers. Each editor comes
// twice: with its own type for the window's connections and as the widget the panel lays out.
// The editors' own tables and model go through the operations given here.
struct SqlEditors
{
    SqlQueryEditorWidget *queryEditor = nullptr;
    AbstractTextEditorWidget *queryWidget = nullptr;
    SqlFilterEditorWidget *filterEditor = nullptr;
    AbstractTextEditorWidget *filterWidget = nullptr;
    std::function<void(TableModel *model)> setActiveModel;
    std::function<void(const std::vector<SqlQueryTable> &tables)> setQueryTables;
};

using SqlEditorFactory = std::function<SqlEditors(
    const Settings &settings, const std::vector<SqlQueryTable> &tables, TableModel *activeModel,
    const CommandTable *commandTable, QObject *host, QWidget *parent)>;

void setSqlEditorFactory(SqlEditorFactory factory);
// Empty until a factory was registered: the panel then has no SQL editors.
const SqlEditorFactory &sqlEditorFactory();
