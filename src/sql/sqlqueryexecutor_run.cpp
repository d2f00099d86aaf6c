/*
 * Runs one SELECT over the given tables in a private in-memory SQLite database and turns a
 * finished result into a table. execute() cuts the text down to one statement, checks its first
 * keyword, opens a connection and hands it to runStatement(), which loads the tables, adds the
 * alias views and runs the query. readResultRows() then copies the rows out as texts, within the
 * result limits. The driver name and the limits are process-wide state that each run reads, while
 * memory is held down by SQLite's own heap limit for the length of a run.
 */
#include "sql/sqlqueryexecutor.h"

#include "platform/platformmemory.h"
#include "sql/sqlquerycancel.h"
#include "table/model/tablemodel.h"
#include "table/storage/editabledatacontainer.h"
#include "table/view/tableview.h"

#include <QLocale>
#include <QPointer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QUuid>

#include <sqlite3.h>

#include <algorithm>

namespace {

// What the scan in splitSingleStatement() is inside of; a semicolon ends the statement only in
// Normal.
enum class ScanState {
    Normal,
    LineComment,
    BlockComment,
    SingleQuoted,
    DoubleQuoted,
    BackQuoted,
    Bracketed
};

// The static lives inside the function, so it is built at first use and doesn't depend on the
// start-up order of other globals.
QString &driverNameStorage()
{
    static QString name = QStringLiteral("QSQLITE");
    return name;
}

SqlQueryExecutor::ResultLimits &resultLimitsStorage()
{
    static SqlQueryExecutor::ResultLimits limits;
    return limits;
}

// True for an empty text as well, so a query ending in its semicolon passes. A comment after the
// semicolon counts as more text and gives false.
bool onlyBlanksAndSemicolons(QStringView text)
{
    for (const QChar c : text) {
        if (!c.isSpace() && c != QLatin1Char(';'))
            return false;
    }
    return true;
}

// SQL NULL becomes a null QString. A floating value gets the fewest digits that read back as the
// same number, so 0.1 stays "0.1".
QString resultText(const QSqlQuery &query, int column)
{
    if (query.isNull(column))
        return QString();
    const QVariant value = query.value(column);
    if (value.typeId() == QMetaType::Double || value.typeId() == QMetaType::Float)
        return QString::number(value.toDouble(), 'g', QLocale::FloatingPointShortest);
    return value.toString();
}

QString tooLargeText()
{
    const SqlQueryExecutor::ResultLimits &limits = resultLimitsStorage();
    return SqlQueryExecutor::tr("The query result is too large: a result can have at most %1 "
                                "rows, %2 columns, %3 cells and %4 MB of text.")
        .arg(limits.maxRows)
        .arg(limits.maxColumns)
        .arg(limits.maxCells)
        .arg(limits.maxBytes >> 20);
}

// A positive maxWorkBytes wins; otherwise a run may use three quarters of the free memory, but no
// less than 64 MiB. With 8192 MiB free that is 6144 MiB, and with 40 MiB free the 30 are raised to
// 64. The floor also keeps the value off zero, which SQLite takes as no limit at all.
qint64 workLimitBytes()
{
    const qint64 given = resultLimitsStorage().maxWorkBytes;
    if (given > 0)
        return given;
    const qint64 freeBytes = qint64(PlatformMemory::availablePhysicalMemoryMiB()) << 20;
    return std::max<qint64>(freeBytes / 4 * 3, qint64(64) << 20);
}

// The limit is sqlite's own and covers the whole process, so it holds for the run only.
class WorkMemoryLimit
{
public:
    // The call returns the limit that stood before, which the destructor puts back.
    explicit WorkMemoryLimit(qint64 bytes)
        : previous(sqlite3_hard_heap_limit64(bytes))
    { }
    ~WorkMemoryLimit() { sqlite3_hard_heap_limit64(previous); }
    // A copy would put the old limit back a second time, possibly while a run still needs its own.
    WorkMemoryLimit(const WorkMemoryLimit &) = delete;
    WorkMemoryLimit &operator=(const WorkMemoryLimit &) = delete;

private:
    // Zero when there was no limit before; handing it back then lifts the limit again.
    sqlite3_int64 previous;
};

} // namespace

void SqlQueryExecutor::setResultLimits(const ResultLimits &limits)
{
    resultLimitsStorage() = limits;
}

SqlQueryExecutor::ResultLimits SqlQueryExecutor::resultLimits()
{
    return resultLimitsStorage();
}

// A replacement still has to be a SQLite driver, since execute() opens ":memory:" with it and
// takes the sqlite3 handle for the cancel.
void SqlQueryExecutor::setDriverName(const QString &name)
{
    driverNameStorage() = name;
}

QString SqlQueryExecutor::driverName()
{
    return driverNameStorage();
}

// Returns the statement without its closing semicolon. An empty return with error set means that a
// second statement follows; with error untouched, there was nothing to run. In "SELECT ';' ;" the
// quoted semicolon is passed over and the last one ends the statement, which leaves "SELECT ';'".
QString SqlQueryExecutor::splitSingleStatement(const QString &query, QString &error)
{
    const QString text = query.trimmed();
    const qsizetype size = text.size();
    QString statement = text;
    ScanState state = ScanState::Normal;
    // Gives a null character past the end, so looking one character ahead needs no bounds check.
    const auto at = [&text, size](qsizetype i) { return i < size ? text.at(i) : QChar(); };
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        switch (state) {
        case ScanState::Normal:
            if (c == QLatin1Char('-') && at(i + 1) == QLatin1Char('-')) {
                state = ScanState::LineComment;
                ++i;
            } else if (c == QLatin1Char('/') && at(i + 1) == QLatin1Char('*')) {
                state = ScanState::BlockComment;
                ++i;
            } else if (c == QLatin1Char('\'')) {
                state = ScanState::SingleQuoted;
            } else if (c == QLatin1Char('"')) {
                state = ScanState::DoubleQuoted;
            } else if (c == QLatin1Char('`')) {
                state = ScanState::BackQuoted;
            } else if (c == QLatin1Char('[')) {
                state = ScanState::Bracketed;
            } else if (c == QLatin1Char(';')) {
                if (!onlyBlanksAndSemicolons(QStringView(text).mid(i + 1))) {
                    error = tr("Only one SELECT statement can be exported.");
                    return QString();
                }
                statement = text.left(i).trimmed();
                // Ends the for loop, as the break below leaves only the switch.
                i = size;
            }
            break;
        case ScanState::LineComment:
            if (c == QLatin1Char('\n'))
                state = ScanState::Normal;
            break;
        case ScanState::BlockComment:
            if (c == QLatin1Char('*') && at(i + 1) == QLatin1Char('/')) {
                state = ScanState::Normal;
                ++i;
            }
            break;
        case ScanState::SingleQuoted:
        case ScanState::DoubleQuoted:
        case ScanState::BackQuoted: {
            const QChar quote = state == ScanState::SingleQuoted ? QLatin1Char('\'')
                : state == ScanState::DoubleQuoted               ? QLatin1Char('"')
                                                                 : QLatin1Char('`');
            // A doubled quote stands for the character itself, so the pair is skipped and the text
            // goes on: 'it''s' ends at its last quote.
            if (c == quote) {
                if (at(i + 1) == quote)
                    ++i;
                else
                    state = ScanState::Normal;
            }
            break;
        }
        // SQLite has no escape inside brackets, so the first closing one ends the name.
        case ScanState::Bracketed:
            if (c == QLatin1Char(']'))
                state = ScanState::Normal;
            break;
        }
    }
    // A semicolon the scan took for text, as at the end of an unclosed line comment.
    while (statement.endsWith(QLatin1Char(';'))) {
        statement.chop(1);
        // Trimming in the loop uncovers a semicolon that stood before blanks, so "; ;" loses both.
        statement = statement.trimmed();
    }
    return statement;
}

QString SqlQueryExecutor::leadingKeyword(const QString &statement)
{
    const qsizetype size = statement.size();
    qsizetype i = 0;
    while (i < size) {
        while (i < size && statement.at(i).isSpace())
            ++i;
        if (QStringView(statement).mid(i).startsWith(QLatin1String("--"))) {
            const qsizetype lineEnd = statement.indexOf(QLatin1Char('\n'), i + 2);
            i = lineEnd < 0 ? size : lineEnd + 1;
        } else if (QStringView(statement).mid(i).startsWith(QLatin1String("/*"))) {
            const qsizetype commentEnd = statement.indexOf(QLatin1String("*/"), i + 2);
            i = commentEnd < 0 ? size - 1 : commentEnd + 2;
        } else {
            break;
        }
    }
    qsizetype end = i;
    while (end < size && (statement.at(end).isLetter() || statement.at(end) == QLatin1Char('_')))
        ++end;
    return statement.mid(i, end - i).toUpper();
}

// On false, result holds either an error message or the cancelled flag, not both. The cancel may
// be null.
bool SqlQueryExecutor::execute(const std::vector<SqlQueryTable> &tables, const QString &query,
                               SqlQueryResult &result, SqlQueryCancel *cancel)
{
    result = SqlQueryResult();
    QString error;
    const QString statement = splitSingleStatement(query, error);
    if (statement.isEmpty()) {
        result.errorMessage = error.isEmpty() ? tr("Enter a SQL SELECT query.") : error;
        return false;
    }
    const QString keyword = leadingKeyword(statement);
    // Only a first filter: WITH can also lead an INSERT or DELETE, so runStatement() checks
    // isSelect() once the statement has run.
    if (keyword != QLatin1String("SELECT") && keyword != QLatin1String("WITH")) {
        result.errorMessage = tr("Only read-only SELECT queries can be exported.");
        return false;
    }
    if (!QSqlDatabase::isDriverAvailable(driverName())) {
        result.errorMessage = tr("The Qt SQLite driver isn't available.");
        return false;
    }

    // Qt replaces a connection when its name is added again, so a new UUID keeps one run from
    // taking away another's.
    const QString connection
        = QStringLiteral("zelbrix_sql_query_%1").arg(QUuid::createUuid().toString(QUuid::Id128));
    // Collected apart from result, so that a failed or cancelled run hands out no columns or rows.
    SqlQueryResult filled;
    bool ok = false;
    // Declared outside the block below, so the limit holds until the connection is closed.
    // outOfMemoryText() also reads it back, so errors have to become text while it stands.
    const WorkMemoryLimit memoryLimit(workLimitBytes());
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(driverName(), connection);
        db.setDatabaseName(QStringLiteral(":memory:"));
        if (!db.open()) {
            filled.errorMessage = errorText(db.lastError());
        } else {
            if (cancel)
                cancel->attach(sqliteHandle(db));
            ok = runStatement(db, tables, statement, cancel, filled);
            // Detached before db.close(), which ends the life of the handle the cancel was given.
            if (cancel)
                cancel->detach();
            db.close();
        }
    }
    // The handle db has to be out of scope by now, or Qt warns that the connection is still in
    // use.
    QSqlDatabase::removeDatabase(connection);
    // Tested before ok, so a cancel that comes with the last row still gives no result, and the
    // error of an interrupted statement isn't shown.
    if (cancel && cancel->isCancelled()) {
        result.cancelled = true;
        return false;
    }
    if (!ok) {
        result.errorMessage = filled.errorMessage;
        return false;
    }
    result = std::move(filled);
    return true;
}

bool SqlQueryExecutor::runStatement(QSqlDatabase &db, const std::vector<SqlQueryTable> &tables,
                                    const QString &statement, const SqlQueryCancel *cancel,
                                    SqlQueryResult &result)
{
    // SQLite refuses to change temp_store inside a transaction, so this comes before one is
    // opened. Sorts and temporary tables then stay in memory, where the heap limit counts them.
    QSqlQuery(db).exec(QStringLiteral("PRAGMA temp_store = MEMORY"));
    // One transaction covers all the loads, so that the inserts don't each commit on their own.
    if (!db.transaction()) {
        result.errorMessage = errorText(db.lastError());
        return false;
    }
    QString error;
    bool loaded = true;
    for (const SqlQueryTable &table : tables) {
        // An alias has no rows to load; it becomes a view on its target once the loads are
        // committed.
        if (!table.isAlias && !loadTable(db, table, cancel, error)) {
            loaded = false;
            break;
        }
    }
    if (loaded && !db.commit()) {
        error = errorText(db.lastError());
        loaded = false;
    }
    if (!loaded) {
        db.rollback();
        result.errorMessage = error;
        return false;
    }
    if (!createAliasViews(db, tables, error)) {
        result.errorMessage = error;
        return false;
    }

    QSqlQuery query(db);
    // The rows are read once in order, so the driver need not keep the ones already read.
    query.setForwardOnly(true);
    if (!query.exec(statement)) {
        result.errorMessage = explainMissingTable(tables, query.lastError().databaseText());
        if (result.errorMessage.isEmpty())
            result.errorMessage = errorText(query.lastError());
        return false;
    }
    if (!query.isSelect()) {
        result.errorMessage = tr("Only queries that return a result set can be exported.");
        return false;
    }
    // The record knows its columns even when no row comes back, so an empty result still has its
    // names.
    const QSqlRecord record = query.record();
    const int columnCount = record.count();
    if (columnCount == 0) {
        result.errorMessage = tr("The query didn't return any columns.");
        return false;
    }
    if (columnCount > resultLimitsStorage().maxColumns) {
        result.errorMessage = tooLargeText();
        return false;
    }
    for (int col = 0; col < columnCount; ++col) {
        // Nameless columns are numbered from one: a blank third column becomes "Column 3".
        const QString name = record.fieldName(col).trimmed();
        result.columns.append(name.isEmpty() ? tr("Column %1").arg(col + 1) : name);
    }
    return readResultRows(query, columnCount, result);
}

// Appends the rows to result and keeps a running estimate of their memory. On failure result is
// replaced as a whole, which frees the rows read so far and leaves only the message.
bool SqlQueryExecutor::readResultRows(QSqlQuery &query, int columnCount, SqlQueryResult &result)
{
    // A text costs its characters and its list entry, a row its list; the header row takes one
    // table row.
    const qint64 perCell = qint64(sizeof(QString));
    const qint64 perRow = qint64(sizeof(QStringList)) + 32;
    const ResultLimits limits = resultLimitsStorage();
    const qint64 mostRows
        = std::min<qint64>(limits.maxRows, limits.maxCells / std::max(columnCount, 1));
    qint64 bytes = 0;
    while (query.next()) {
        if (qint64(result.rows.size()) >= mostRows) {
            result = SqlQueryResult();
            result.errorMessage = tooLargeText();
            return false;
        }
        QStringList row;
        row.reserve(columnCount);
        bytes += perRow;
        for (int col = 0; col < columnCount; ++col) {
            row.append(resultText(query, col));
            // QString counts UTF-16 units of two bytes, so a text of five adds 10 bytes to the
            // fixed cost of its cell.
            bytes += perCell + row.constLast().size() * qint64(sizeof(QChar));
        }
        // Tested before the row is stored, so the rows kept stay within the limit and at most one
        // row is built beyond it.
        if (bytes > limits.maxBytes) {
            result = SqlQueryResult();
            result.errorMessage = tooLargeText();
            return false;
        }
        result.rows.push_back(std::move(row));
    }
    // next() returns false at the end and on an error alike. Without this test, a query stopped
    // halfway would pass for a complete, shorter result.
    if (query.lastError().isValid()) {
        result = SqlQueryResult();
        result.errorMessage = errorText(query.lastError());
        return false;
    }
    return true;
}

bool SqlQueryExecutor::createAliasViews(QSqlDatabase &db, const std::vector<SqlQueryTable> &tables,
                                        QString &error)
{
    for (const SqlQueryTable &table : tables) {
        if (!table.isAlias)
            continue;
        QSqlQuery create(db);
        // Both names go into one arg() call, which fills them in a single pass, so a "%2" inside a
        // table name stays as it is.
        if (!create.exec(
                QStringLiteral("CREATE TEMP VIEW %1 AS SELECT * FROM %2")
                    .arg(quoteIdentifier(table.sqlName), quoteIdentifier(table.aliasTarget)))) {
            error = errorText(create.lastError());
            return false;
        }
    }
    return true;
}

// Fills the view in a fixed order: the model takes the container, the displayed rows grow, the
// header settings follow, and the columns are fitted last. release() is reached only once view,
// model and storage are known not to be null.
void SqlQueryExecutor::createResultTable(TableView *view,
                                         std::unique_ptr<EditableDataContainer> storage)
{
    TableModel *model = view ? view->tableModel() : nullptr;
    if (!model || !storage || !model->adoptRecoveredContainer(storage.release()))
        return;
    // A result of millions of rows would stop the window while the grid and each frozen pane
    // give every row a header section. The last slice and the buffer rows come with the size
    // enforcement, so that a result that fits one slice gets the single notice it always got.
    const qint64 ahead = qint64(model->getVisibleRowCount()) - model->rowCount()
        - TableModel::displayGrowthSlice();
    // Zero or negative when the rows still to show fit one slice. With 100000 visible rows, 1000
    // shown and a slice of 5000, 94000 are grown here.
    if (ahead > 0) {
        // The growth turns the loop, in which the view may be closed.
        const QPointer<TableView> alive(view);
        model->growDisplay(Axis::Row, int(ahead));
        if (!alive)
            return;
    }
    model->enforceTableSize();
    model->notifyTableSizeChanged();

    // Each setting below fits the columns anew, each fit walking every header; only the fit
    // once all are set tells the widths.
    view->setColumnAutoFitBudget(0);
    view->setFileHandlingMode(EDIT, true);
    view->setDelimiter(QStringLiteral(","), QStringLiteral(","), true);
    // The column names make up the one header row, which is frozen and highlighted below; a result
    // has no header columns.
    view->setNumberOfHeaderRows(1, true);
    view->setNumberOfHeaderColumns(0, true);
    view->setFreezeHeaderRows(true, true);
    view->setFreezeHeaderColumns(false, true);
    view->setHighlightHeaderRows(true, true);
    view->setHighlightHeaderColumns(false, true);
    view->scrollToTopLeft();
    // Replaces the zero budget set above, and has to come before the one fit that counts.
    view->setColumnAutoFitBudget(-1);
    model->enforceAutoFitAll();
    view->setUnsaved();
}

// Qt hands out the native code as text, hence the comparison of strings. Reaching the heap limit
// makes SQLite's allocations fail, so it shows up here as SQLITE_NOMEM.
QString SqlQueryExecutor::errorText(const QSqlError &error)
{
    if (error.nativeErrorCode() == QString::number(SQLITE_NOMEM))
        return outOfMemoryText();
    return error.text();
}

// Call it before anything else uses the connection: SQLite owns the message and may overwrite it
// at the next call, so it is copied at once.
QString SqlQueryExecutor::errorText(sqlite3 *connection)
{
    if (sqlite3_errcode(connection) == SQLITE_NOMEM)
        return outOfMemoryText();
    return QString::fromUtf8(sqlite3_errmsg(connection));
}

// The argument -1 reads the limit without changing it. The number is the run's own only while its
// WorkMemoryLimit lives.
QString SqlQueryExecutor::outOfMemoryText()
{
    return tr("The query needs more memory than the %1 MB it may use, and was stopped.")
        .arg(qint64(sqlite3_hard_heap_limit64(-1)) >> 20);
}
