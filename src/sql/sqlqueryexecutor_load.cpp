#include "sql/sqlqueryexecutor.h"

#include "core/utilities_numbers.h"
#include "table/model/tablemodel.h"
#include "table/storage/cellspanreader.h"
#include "table/view/tableview.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextCodec>

#include <sqlite3.h>

#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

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
    RowTexts(const TableData &data, int columns)
        : data(data)
        , cells(std::size_t(columns))
        , utf8(data.codec && data.codec->mibEnum() == 106)
        , asciiTransparent(data.asciiTransparent())
    { }

    void read(int row, CellSpanReader &reader)
    {
        bytes.clear();
        for (std::size_t col = 0; col < cells.size(); ++col) {
            const std::string_view cell = data.readRawCellSpan(row, int(col), reader);
            Cell &to = cells[col];
            to.offset = bytes.size();
            if (isOwnText(cell)) {
                bytes.append(cell);
            } else if (!cell.empty()) {
                data.decodeBytesInto(cell, text);
                const QByteArray encoded = text.toUtf8();
                bytes.append(encoded.constData(), std::size_t(encoded.size()));
            }
            to.size = bytes.size() - to.offset;
        }
    }

    int bind(sqlite3_stmt *insert) const
    {
        for (std::size_t col = 0; col < cells.size(); ++col) {
            const Cell &cell = cells[col];
            const int position = int(col) + 1;
            const int status = cell.size == 0
                ? sqlite3_bind_null(insert, position)
                : sqlite3_bind_text(insert, position, bytes.data() + cell.offset, int(cell.size),
                                    SQLITE_STATIC);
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
        if (asciiTransparent && Utilities::isAscii(cell))
            return true;
        return utf8 && QByteArrayView(cell.data(), qsizetype(cell.size())).isValidUtf8();
    }

    const TableData &data;
    std::vector<Cell> cells;
    const bool utf8;
    const bool asciiTransparent;
    std::string bytes;
    QString text;
};

} // namespace

bool SqlQueryExecutor::loadTable(QSqlDatabase &db, const SqlQueryTable &table, QString &error)
{
    const TableModel *model = table.view ? table.view->tableModel() : nullptr;
    if (!model)
        return true;
    const QStringList names = columnNames(model);
    if (names.isEmpty()) {
        error = tr("The table '%1' has no columns.").arg(table.displayName);
        return false;
    }
    QStringList quotedNames;
    QStringList definitions;
    QStringList placeholders;
    for (const QString &name : names) {
        quotedNames.append(quoteIdentifier(name));
        definitions.append(quotedNames.last() + QStringLiteral(" TEXT"));
        placeholders.append(QStringLiteral("?"));
    }
    const QString tableName = quoteIdentifier(table.sqlName);
    QSqlQuery create(db);
    if (!create.exec(QStringLiteral("CREATE TABLE %1 (%2)")
                         .arg(tableName, definitions.join(QStringLiteral(", "))))) {
        error = create.lastError().text();
        return false;
    }
    const int firstRow = model->headerRowBound();
    const int rowCount = model->getDataRowCount();
    if (firstRow >= rowCount)
        return true;
    sqlite3 *connection = nativeHandle(db);
    if (!connection) {
        error = tr("The Qt SQLite driver isn't available.");
        return false;
    }
    const QByteArray sql = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                               .arg(tableName, quotedNames.join(QStringLiteral(", ")),
                                    placeholders.join(QStringLiteral(", ")))
                               .toUtf8();
    sqlite3_stmt *prepared = nullptr;
    if (sqlite3_prepare_v2(connection, sql.constData(), int(sql.size()), &prepared, nullptr)
        != SQLITE_OK) {
        sqlite3_finalize(prepared);
        error = QString::fromUtf8(sqlite3_errmsg(connection));
        return false;
    }
    const Statement insert(prepared);
    const TableData &data = model->tableData;
    CellSpanReader reader(data.container);
    RowTexts texts(data, int(names.size()));
    for (int row = firstRow; row < rowCount; ++row) {
        texts.read(row, reader);
        if (texts.bind(insert.get()) != SQLITE_OK || sqlite3_step(insert.get()) != SQLITE_DONE) {
            error = QString::fromUtf8(sqlite3_errmsg(connection));
            return false;
        }
        sqlite3_reset(insert.get());
    }
    return true;
}

sqlite3 *SqlQueryExecutor::sqliteHandle(const QSqlDatabase &db)
{
    return nativeHandle(db);
}
