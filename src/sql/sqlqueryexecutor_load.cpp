/*
 * Copies an open table into the query's SQLite database. loadTable reads the table twice:
 * columnTypes first goes through the data rows to settle each column's type, then the rows are
 * inserted through one prepared statement on the native connection. Both passes use RowTexts,
 * which turns a row into UTF-8 text, so a cell is typed and stored from the same characters.
 * Cancelling is polled in both passes and ends them without an error text. explainMissingTable
 * later accounts for the tables that loadTable left out.
 */
#include "sql/sqlqueryexecutor.h"

#include "core/utilities_numbers.h"
#include "sql/sqlquerycancel.h"
#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"
#include "table/view/tableview.h"

#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCodec>

#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Rows between two looks at the cancel flag: a table of 10000 data rows is checked at rows 0, 4096
// and 8192, counted from the first data row.
constexpr int cancelCheckRows = 4096;

// Finalizes the statement on every way out of loadTable, since SQLite will not fully close a
// connection that still has statements.
struct StatementFinalizer
{
    void operator()(sqlite3_stmt *statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

// The connection's own SQLite handle. Every table is copied through it: Qt's bound values
// cost several times what SQLite needs for a cell, and every query copies every open table.
// The driver's plug-in and this library use the one system SQLite, so the handle is theirs
// to share.
sqlite3 *nativeHandle(const QSqlDatabase &db)
{
    const QVariant handle = db.driver() ? db.driver()->handle() : QVariant();
    // The variant stores the pointer itself, so its data is a pointer to a sqlite3 pointer. The
    // type name is compared before the cast, because another driver's handle would be read as the
    // wrong type.
    if (!handle.isValid() || std::strcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

// One data row's cells as UTF-8 text, gathered before any is bound, so that SQLite can read
// them in place until the row is stored. A cell without text is SQL NULL, so an empty cell
// matches IS NULL and not ''. Bytes that already are the cell's UTF-8 text are taken as they
// are; every other cell is decoded first, as the cell's text is everywhere else.
class RowTexts
{
public:
    // Keeps a reference to data, which therefore has to outlive this object. 106 is the registered
    // MIB number of UTF-8.
    RowTexts(const TableData &data, int columns)
        : data(data)
        , cells(std::size_t(columns))
        , utf8(data.codec && data.codec->mibEnum() == 106)
        , asciiTransparent(data.asciiTransparent())
    { }

    void read(int row, CellSpanReader &reader)
    {
        // Clearing ends the life of the previous row's views and of any text still bound from it,
        // so a row must be stored before the next is read.
        bytes.clear();
        for (std::size_t col = 0; col < cells.size(); ++col) {
            const std::string_view cell = data.readRawCellSpan(row, int(col), reader);
            Cell &to = cells[col];
            // Offsets are kept instead of pointers because appending may move the buffer. The
            // cells "ab", "" and "c" get offsets 0, 2, 2 and sizes 2, 0, 1.
            to.offset = bytes.size();
            if (isOwnText(cell)) {
                bytes.append(cell);
            } else if (!cell.empty()) {
                // In a Latin-1 file the single byte E9 is decoded to é and appended as the two
                // bytes C3 A9.
                data.decodeBytesInto(cell, decoded);
                const QByteArray encoded = decoded.toUtf8();
                bytes.append(encoded.constData(), std::size_t(encoded.size()));
            }
            to.size = bytes.size() - to.offset;
        }
    }

    // The view points into bytes and is valid only until the next read.
    std::string_view text(std::size_t col) const
    {
        return std::string_view(bytes.data() + cells[col].offset, cells[col].size);
    }

    // Binds every column on every call, NULLs included, because SQLite keeps old bindings across a
    // reset and a skipped one would repeat the previous row's value. types needs an entry for each
    // column. Stops at the first failing status and returns it.
    int bind(sqlite3_stmt *insert, const std::vector<SqlColumnType::Type> &types,
             NumberFormatType format) const
    {
        for (std::size_t col = 0; col < cells.size(); ++col) {
            const Cell &cell = cells[col];
            // SQLite numbers parameters from 1.
            const int position = int(col) + 1;
            qint64 integer = 0;
            double real = 0;
            // A typed column's cells were all read as numbers when its type was chosen.
            const SqlColumnType::Type read = cell.size == 0 || types[col] == SqlColumnType::Text
                ? SqlColumnType::Text
                : SqlColumnType::readPlainNumber(text(col), format, integer, real);
            // SQLITE_STATIC makes SQLite use the text where it lies, without a copy, so bytes must
            // stay unchanged until the step is done. In a column of real numbers a cell "3" reads
            // as an integer and is bound as 3.0, so the column holds one kind of number.
            int status = SQLITE_OK;
            if (cell.size == 0)
                status = sqlite3_bind_null(insert, position);
            else if (read == SqlColumnType::Text)
                status = sqlite3_bind_text(insert, position, bytes.data() + cell.offset,
                                           int(cell.size), SQLITE_STATIC);
            else if (types[col] == SqlColumnType::Integer)
                status = sqlite3_bind_int64(insert, position, integer);
            else
                status = sqlite3_bind_double(
                    insert, position, read == SqlColumnType::Integer ? double(integer) : real);
            if (status != SQLITE_OK)
                return status;
        }
        return SQLITE_OK;
    }

private:
    struct Cell
    {
        std::size_t offset = 0;
        std::size_t size = 0;
    };

    bool isOwnText(std::string_view cell) const
    {
        if (cell.empty())
            return false;
        // Plain ASCII bytes are the same in UTF-8, so with a codec that is transparent to ASCII
        // they need no decoding. Otherwise only valid UTF-8 from a UTF-8 table is taken as it is;
        // a malformed cell goes through the decoder.
        if (asciiTransparent && Utilities::isAscii(cell))
            return true;
        return utf8 && QByteArrayView(cell.data(), qsizetype(cell.size())).isValidUtf8();
    }

    const TableData &data;
    std::vector<Cell> cells;
    const bool utf8;
    const bool asciiTransparent;
    std::string bytes;
    QString decoded;
};

} // namespace

QString SqlQueryExecutor::explainMissingTable(const std::vector<SqlQueryTable> &tables,
                                              const QString &databaseError)
{
    // Takes the name without its schema: "no such table: main.sales" gives sales.
    static const QRegularExpression missing(QStringLiteral("no such table: (?:\\w+\\.)?(.+)$"));
    const QRegularExpressionMatch match = missing.match(databaseError);
    if (!match.hasMatch())
        return QString();
    const QString name = match.captured(1).trimmed();
    // The alias is among the tables with its own sqlName, so a query on csv is explained too. A
    // table that has columns is passed over, and the database's own message stands.
    for (const SqlQueryTable &table : tables) {
        const TableModel *model = table.view ? table.view->tableModel() : nullptr;
        if (model && name.compare(table.sqlName, Qt::CaseInsensitive) == 0
            && columnNames(model).isEmpty())
            return tr("The table '%1' has no columns.").arg(table.displayName);
    }
    return QString();
}

std::vector<SqlColumnType::Type> SqlQueryExecutor::columnTypes(const TableModel *model,
                                                               qint64 cellLimit,
                                                               const SqlQueryCancel *cancel)
{
    if (!model || !model->tableData.container)
        return {};
    const int columns = model->getDataColCount();
    const int firstRow = model->headerRowBound();
    const int rowCount = model->getDataRowCount();
    // Multiplied in 64 bits, as 100000 rows of 50000 columns would overflow an int. With 1001
    // rows, one of them a header, and 5 columns the count is 5000: a limit of 5000 reads the
    // table, 4999 does not. A negative limit turns the check off.
    if (cellLimit >= 0 && qint64(std::max(rowCount - firstRow, 0)) * columns > cellLimit)
        return {};
    std::vector<SqlColumnType> seen(std::size_t(columns), SqlColumnType(model->numberFormat));
    const TableData &data = model->tableData;
    CellSpanReader reader(data.container);
    RowTexts texts(data, columns);
    for (int row = firstRow; row < rowCount; ++row) {
        // A column of numbers is read to its end before any statement could stop the copy.
        if (cancel && (row - firstRow) % cancelCheckRows == 0 && cancel->isCancelled())
            return {};
        texts.read(row, reader);
        // Once every column is settled as text, later rows cannot change the outcome, so the scan
        // stops early. One column of numbers keeps it going to the last row.
        bool anyOpen = false;
        for (std::size_t col = 0; col < seen.size(); ++col) {
            seen[col].add(texts.text(col));
            anyOpen = anyOpen || !seen[col].settledAsText();
        }
        if (!anyOpen)
            break;
    }
    std::vector<SqlColumnType::Type> types;
    types.reserve(seen.size());
    for (const SqlColumnType &column : seen)
        types.push_back(column.type());
    return types;
}

bool SqlQueryExecutor::loadTable(QSqlDatabase &db, const SqlQueryTable &table,
                                 const SqlQueryCancel *cancel, QString &error)
{
    // Having nothing to copy counts as success, so one such table does not fail the whole query.
    const TableModel *model = table.view ? table.view->tableModel() : nullptr;
    if (!model)
        return true;
    const QStringList names = columnNames(model);
    // SQLite has no table without columns; such a table is left out, and a statement that
    // names it is told why (see explainMissingTable).
    if (names.isEmpty())
        return true;
    // An empty list can also mean a cancelled read, so the flag is looked at before the list is
    // used.
    std::vector<SqlColumnType::Type> types = columnTypes(model, -1, cancel);
    // A cancelled run ends with no message (execute).
    if (cancel && cancel->isCancelled())
        return false;
    // Gives each name a type, with text for columns that got none; the loop below and bind index
    // types by column.
    types.resize(std::size_t(names.size()), SqlColumnType::Text);
    QStringList quotedNames;
    QStringList definitions;
    QStringList placeholders;
    for (qsizetype col = 0; col < names.size(); ++col) {
        quotedNames.append(quoteIdentifier(names.at(col)));
        definitions.append(quotedNames.last() + QLatin1Char(' ')
                           + SqlColumnType::declaredName(types[std::size_t(col)]));
        placeholders.append(QStringLiteral("?"));
    }
    const QString tableName = quoteIdentifier(table.sqlName);
    QSqlQuery create(db);
    if (!create.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                         .arg(tableName, definitions.join(QStringLiteral(", "))))) {
        error = errorText(create.lastError());
        return false;
    }
    const int firstRow = model->headerRowBound();
    const int rowCount = model->getDataRowCount();
    // The table has been created by now, so a query on a table with only header rows finds it and
    // gets no rows.
    if (firstRow >= rowCount)
        return true;
    sqlite3 *connection = nativeHandle(db);
    if (!connection) {
        error = tr("The Qt SQLite driver isn't available.");
        return false;
    }
    // For a table sales with columns id and name this reads INSERT INTO "sales" ("id", "name")
    // VALUES (?, ?), and bind fills the marks in column order.
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(tableName, quotedNames.join(QStringLiteral(", ")),
                                    placeholders.join(QStringLiteral(", ")))
                               .toUtf8();
    sqlite3_stmt *prepared = nullptr;
    if (sqlite3_prepare_v2(connection, sql.constData(), int(sql.size()), &prepared, nullptr)
        != SQLITE_OK) {
        // A failed prepare leaves a null statement, and finalizing null does nothing, so the
        // connection still holds the error read next.
        sqlite3_finalize(prepared);
        error = errorText(connection);
        return false;
    }
    const Statement insert(prepared);
    const TableData &data = model->tableData;
    CellSpanReader reader(data.container);
    RowTexts texts(data, int(names.size()));
    for (int row = firstRow; row < rowCount; ++row) {
        if (cancel && (row - firstRow) % cancelCheckRows == 0 && cancel->isCancelled())
            return false;
        texts.read(row, reader);
        // A failed bind skips the step, so no half-bound row is stored. An INSERT returns no rows,
        // which makes SQLITE_DONE its only success.
        if (texts.bind(insert.get(), types, model->numberFormat) != SQLITE_OK
            || sqlite3_step(insert.get()) != SQLITE_DONE) {
            error = errorText(connection);
            return false;
        }
        // SQLite rejects new bindings on a statement that was stepped and not reset, so this must
        // come before the next row's bind.
        sqlite3_reset(insert.get());
    }
    return true;
}

// Offers the file-local lookup to the class's other methods, with the same null result for a
// driver that is not SQLite's.
sqlite3 *SqlQueryExecutor::sqliteHandle(const QSqlDatabase &db)
{
    return nativeHandle(db);
}
