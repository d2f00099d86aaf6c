#pragma once

#include "core/tablesizelimit.h"
#include "sql/sqlcolumntype.h"
#include "sql/sqlqueryresult.h"
#include "texteditor/sqlquerytable.h"

#include <QCoreApplication>
#include <QSet>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class EditableDataContainer;
class QSqlDatabase;
class QSqlError;
class QSqlQuery;
class SqlQueryCancel;
class TableModel;
class TableView;
struct sqlite3;

// Runs one read-only statement over copies of the open tables in a private in-memory SQLite
// database, and writes a result into a new table. The open tables are never changed.
class SqlQueryExecutor
{
    Q_DECLARE_TR_FUNCTIONS(SqlQueryExecutor)

public:
    // The alias entry "csv" first when the active view is among the views, then one entry per
    // view; null views are skipped.
    static std::vector<SqlQueryTable> collectTables(const std::vector<TableView *> &views,
                                                    TableView *active);
    static QString tableBaseName(const TableView *view);
    static QString sqlTableName(const QString &baseName);
    // usedNames holds lower-cased names; the returned one is added to it.
    static QString uniqueSqlName(const QString &name, QSet<QString> &usedNames);
    // One name per raw column, hidden ones included, unique within the table.
    static QStringList columnNames(const TableModel *model);
    static QString quoteIdentifier(const QString &name);
    // The type each raw column is declared with, read from every data row; empty when the
    // table holds more than cellLimit cells, so a caller on the GUI thread can bound the read,
    // and when cancel stops the read.
    static std::vector<SqlColumnType::Type> columnTypes(const TableModel *model,
                                                        qint64 cellLimit = -1,
                                                        const SqlQueryCancel *cancel = nullptr);

    // The largest result: what a table takes (rows under the header row, columns), the cells
    // a document may make on import, and the memory its texts hold before the new table takes
    // a second copy of them. Past one the query stops with a message instead of filling the
    // memory. Tests set smaller ones.
    struct ResultLimits
    {
        qint64 maxRows = TableSizeLimit::maxRows - 1;
        qint64 maxColumns = TableSizeLimit::maxColumns;
        qint64 maxCells = 100'000'000;
        qint64 maxBytes = qint64(512) << 20;
        // What sqlite may hold for the copied tables and the statement's work (its sorter keeps
        // temporary data in memory); 0 is three quarters of the memory free when the query
        // starts. Past it the query stops with a message instead of exhausting the machine.
        qint64 maxWorkBytes = 0;
    };
    static void setResultLimits(const ResultLimits &limits);
    static ResultLimits resultLimits();

    // Runs on any thread: the tables are read, not changed, so they must not change until it
    // returns. cancel, when given, stops the copy or the statement (result.cancelled).
    static bool execute(const std::vector<SqlQueryTable> &tables, const QString &query,
                        SqlQueryResult &result, SqlQueryCancel *cancel = nullptr);
    // The view's table takes over the result's storage (SqlResultStorage) and shows it with
    // its column names as the frozen header row.
    static void createResultTable(TableView *view, std::unique_ptr<EditableDataContainer> storage);

    static QString splitSingleStatement(const QString &query, QString &error);
    static QString leadingKeyword(const QString &statement);

    // The Qt SQL driver the queries ask for; tests name a missing one to see the refusal.
    static void setDriverName(const QString &name);
    static QString driverName();

    // The message for a statement that failed on a table left out of the database because it
    // has no columns; empty for every other failure.
    static QString explainMissingTable(const std::vector<SqlQueryTable> &tables,
                                       const QString &databaseError);

private:
    // The connection's own SQLite handle, or null when the driver is not SQLite's.
    static sqlite3 *sqliteHandle(const QSqlDatabase &db);
    // A failure's text for the user; sqlite running out of the memory it may use says so.
    static QString errorText(const QSqlError &error);
    static QString errorText(sqlite3 *connection);
    // Names the limit in force: sqlite's own, which the run sets while it lasts.
    static QString outOfMemoryText();
    static bool loadTable(QSqlDatabase &db, const SqlQueryTable &table,
                          const SqlQueryCancel *cancel, QString &error);
    static bool createAliasViews(QSqlDatabase &db, const std::vector<SqlQueryTable> &tables,
                                 QString &error);
    static bool runStatement(QSqlDatabase &db, const std::vector<SqlQueryTable> &tables,
                             const QString &statement, const SqlQueryCancel *cancel,
                             SqlQueryResult &result);
    static bool readResultRows(QSqlQuery &query, int columnCount, SqlQueryResult &result);
};
