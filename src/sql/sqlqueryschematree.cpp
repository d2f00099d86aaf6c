/*
 * Builds the tree of tables and columns for the query editor, along with the text each entry
 * stands for in a query. populateSchemaTree() first reads the columns of all tables and counts
 * their names, and only then makes the items, since a name found in several tables needs its table
 * in front. Names are quoted just where the bare word wouldn't do. A refill finds the expanded
 * tables again by the SQL name stored under Qt::UserRole in each top-level item.
 */
#include "sql/sqlqueryschematree.h"

#include "settings/settings.h"
#include "sql/sqlqueryexecutor.h"
#include "sql/sqlquerytreeitem.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/treewidgetwithguides.h"

#include <QHash>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace {

// The most cells the side bar reads to show a table's column types.
constexpr qint64 sideBarTypeCellLimit = 1000000;

// Every word SQLite's parser reserves; a bare column of such a name is read as that word.
const char *const sqliteKeywords[] = {
    "ABORT",
    "ACTION",
    "ADD",
    "AFTER",
    "ALL",
    "ALTER",
    "ALWAYS",
    "ANALYZE",
    "AND",
    "AS",
    "ASC",
    "ATTACH",
    "AUTOINCREMENT",
    "BEFORE",
    "BEGIN",
    "BETWEEN",
    "BY",
    "CASCADE",
    "CASE",
    "CAST",
    "CHECK",
    "COLLATE",
    "COLUMN",
    "COMMIT",
    "CONFLICT",
    "CONSTRAINT",
    "CREATE",
    "CROSS",
    "CURRENT",
    "CURRENT_DATE",
    "CURRENT_TIME",
    "CURRENT_TIMESTAMP",
    "DATABASE",
    "DEFAULT",
    "DEFERRABLE",
    "DEFERRED",
    "DELETE",
    "DESC",
    "DETACH",
    "DISTINCT",
    "DO",
    "DROP",
    "EACH",
    "ELSE",
    "END",
    "ESCAPE",
    "EXCEPT",
    "EXCLUDE",
    "EXCLUSIVE",
    "EXISTS",
    "EXPLAIN",
    "FAIL",
    "FILTER",
    "FIRST",
    "FOLLOWING",
    "FOR",
    "FOREIGN",
    "FROM",
    "FULL",
    "GENERATED",
    "GLOB",
    "GROUP",
    "GROUPS",
    "HAVING",
    "IF",
    "IGNORE",
    "IMMEDIATE",
    "IN",
    "INDEX",
    "INDEXED",
    "INITIALLY",
    "INNER",
    "INSERT",
    "INSTEAD",
    "INTERSECT",
    "INTO",
    "IS",
    "ISNULL",
    "JOIN",
    "KEY",
    "LAST",
    "LEFT",
    "LIKE",
    "LIMIT",
    "MATCH",
    "MATERIALIZED",
    "NATURAL",
    "NO",
    "NOT",
    "NOTHING",
    "NOTNULL",
    "NULL",
    "NULLS",
    "OF",
    "OFFSET",
    "ON",
    "OR",
    "ORDER",
    "OTHERS",
    "OUTER",
    "OVER",
    "PARTITION",
    "PLAN",
    "PRAGMA",
    "PRECEDING",
    "PRIMARY",
    "QUERY",
    "RAISE",
    "RANGE",
    "RECURSIVE",
    "REFERENCES",
    "REGEXP",
    "REINDEX",
    "RELEASE",
    "RENAME",
    "REPLACE",
    "RESTRICT",
    "RETURNING",
    "RIGHT",
    "ROLLBACK",
    "ROW",
    "ROWS",
    "SAVEPOINT",
    "SELECT",
    "SET",
    "TABLE",
    "TEMP",
    "TEMPORARY",
    "THEN",
    "TIES",
    "TO",
    "TRANSACTION",
    "TRIGGER",
    "UNBOUNDED",
    "UNION",
    "UNIQUE",
    "UPDATE",
    "USING",
    "VACUUM",
    "VALUES",
    "VIEW",
    "VIRTUAL",
    "WHEN",
    "WHERE",
    "WINDOW",
    "WITH",
    "WITHOUT",
};

// A letter or underscore, then letters, digits or underscores. Letters beyond ASCII pass too, as
// SQLite takes them in bare names. "2024" and "unit price" fail; "order" passes, since keywords
// are checked separately.
bool isPlainWord(const QString &name)
{
    if (name.isEmpty())
        return false;
    const QChar first = name.at(0);
    if (!first.isLetter() && first != u'_')
        return false;
    return std::all_of(name.cbegin() + 1, name.cend(),
                       [](QChar c) { return c.isLetterOrNumber() || c == u'_'; });
}

// The colour is read from the theme at each call, so icons already drawn keep their colour until
// the tree is filled again.
QPen iconPen(const Settings &settings)
{
    QPen pen(settings.theme().staticTextColor());
    pen.setWidth(1);
    pen.setStyle(Qt::SolidLine);
    pen.setCapStyle(Qt::SquareCap);
    pen.setJoinStyle(Qt::BevelJoin);
    return pen;
}

// A table without a file shows its display name instead.
QString tooltipOf(const SqlQueryTable &table)
{
    return table.filePath.isEmpty() ? table.displayName : table.filePath;
}

} // namespace

bool SqlQuerySchemaTree::isSqliteKeyword(const QString &name)
{
    // Built once, at the first call. The list is in upper case, so the name is raised to match it:
    // "Order" is found as "ORDER".
    static const QSet<QString> keywords = [] {
        QSet<QString> set;
        for (const char *word : sqliteKeywords)
            set.insert(QString::fromLatin1(word));
        return set;
    }();
    return keywords.contains(name.toUpper());
}

QString SqlQuerySchemaTree::quoteIdentifierIfNeeded(const QString &name)
{
    // Both tests are needed: "order" is a plain word but a keyword, while "unit price" is no
    // keyword but not one word.
    if (isPlainWord(name) && !isSqliteKeyword(name))
        return name;
    return SqlQueryExecutor::quoteIdentifier(name);
}

// Each part is quoted on its own, because quotes around the whole would make the dot part of a
// single name. Table t1 and column "unit price" give t1."unit price".
QString SqlQuerySchemaTree::qualifiedColumnName(const QString &table, const QString &column)
{
    return QStringLiteral("%1.%2").arg(quoteIdentifierIfNeeded(table),
                                       quoteIdentifierIfNeeded(column));
}

// Draws a cylinder: a full ellipse on top, two sides joining the ellipses at mid-height, from y 5
// to y 11, and the lower half of the bottom ellipse.
QIcon SqlQuerySchemaTree::makeTableIcon(const Settings &settings)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(iconPen(settings));
    painter.setBrush(Qt::NoBrush);
    const QRectF top(3, 3, 10, 4);
    const QRectF bottom(3, 9, 10, 4);
    painter.drawEllipse(top);
    painter.drawLine(QPointF(top.left(), top.center().y()),
                     QPointF(bottom.left(), bottom.center().y()));
    painter.drawLine(QPointF(top.right(), top.center().y()),
                     QPointF(bottom.right(), bottom.center().y()));
    // Qt counts angles in sixteenths of a degree from three o'clock, and a negative span runs
    // clockwise, so this is the lower half only.
    painter.drawArc(bottom, 0, -180 * 16);
    // Painting is ended before the pixmap is handed to the icon, so no painter is still active on
    // it.
    painter.end();
    return QIcon(pixmap);
}

QIcon SqlQuerySchemaTree::makeColumnIcon(const Settings &settings)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    // The shape has only level and upright lines, which stay sharp without smoothing.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(iconPen(settings));
    painter.setBrush(Qt::NoBrush);
    const QRect box(5, 2, 6, 12);
    painter.drawRect(box);
    // The lines at y 6 and y 10 split the box into three cells of 4. They end at left plus width,
    // x 11, where drawRect() puts the right edge; QRect::right() would give 10 and stop short of
    // it.
    for (const int offset : { 4, 8 })
        painter.drawLine(box.left(), box.top() + offset, box.left() + box.width(),
                         box.top() + offset);
    painter.end();
    return QIcon(pixmap);
}

// The parent, if given, owns the tree. The first fill happens here, and later ones go through
// populateSchemaTree().
QTreeWidget *SqlQuerySchemaTree::createSchemaTree(QWidget *parent, const Settings &settings,
                                                  const std::vector<SqlQueryTable> &tables)
{
    auto *tree = new TreeWidgetWithGuides(parent);
    tree->setObjectName(QStringLiteral("sql_query_schema_tree"));
    tree->setHeaderHidden(true);
    tree->setRootIsDecorated(true);
    // Lets the view measure one row for all, which holds as long as every entry is a single line
    // with an icon of the same size.
    tree->setUniformRowHeights(true);
    // A double-click inserts the name instead.
    tree->setExpandsOnDoubleClick(false);
    tree->setFrameShape(QFrame::NoFrame);
    tree->setSelectionMode(QAbstractItemView::SingleSelection);
    tree->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // The tree shows no menu itself; it emits customContextMenuRequested for its user to answer.
    tree->setContextMenuPolicy(Qt::CustomContextMenu);
    tree->setIconSize(QSize(16, 16));
    populateSchemaTree(tree, tables, settings);
    tree->setMinimumWidth(160);
    tree->setMaximumWidth(360);
    tree->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    return tree;
}

// A null tree gives an empty set. The SQL name is read from the item's data, as the visible text
// may also carry the display name.
QSet<QString> SqlQuerySchemaTree::expandedTableNames(const QTreeWidget *tree)
{
    QSet<QString> names;
    for (int i = 0; tree && i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = tree->topLevelItem(i);
        if (item->isExpanded())
            names.insert(item->data(0, Qt::UserRole).toString());
    }
    return names;
}

// Works in two passes over the tables, as the first item can't be written before the names of the
// last table are counted.
void SqlQuerySchemaTree::populateSchemaTree(QTreeWidget *tree,
                                            const std::vector<SqlQueryTable> &tables,
                                            const Settings &settings, QSet<QString> expand)
{
    if (!tree)
        return;
    // Has to come before clear(), which deletes the items that hold this state.
    if (expand.isEmpty())
        expand = expandedTableNames(tree);
    tree->clear();
    const QIcon tableIcon = makeTableIcon(settings);
    const QIcon columnIcon = makeColumnIcon(settings);

    // Columns and types get one entry for each table, aliases and tables without a view included,
    // so that index t fits all three lists.
    std::vector<QStringList> columns;
    columns.reserve(tables.size());
    std::vector<std::vector<SqlColumnType::Type>> types;
    types.reserve(tables.size());
    // Keyed in lower case because SQLite ignores case in names: "ID" in one table and "id" in
    // another count as two.
    QHash<QString, int> counts;
    for (const SqlQueryTable &table : tables) {
        const TableModel *model = table.view ? table.view->tableModel() : nullptr;
        columns.push_back(SqlQueryExecutor::columnNames(model));
        // Types take a read of every cell; past the bound a query still declares them, the
        // list only leaves them out.
        types.push_back(SqlQueryExecutor::columnTypes(model, sideBarTypeCellLimit));
        // The alias repeats the active table, so its columns are not counted twice.
        if (table.isAlias)
            continue;
        for (const QString &name : columns.back())
            ++counts[name.toLower()];
    }
    for (std::size_t t = 0; t < tables.size(); ++t) {
        const SqlQueryTable &table = tables[t];
        auto *item = new SqlQueryTreeItem();
        item->view = table.view;
        // The text to insert is kept apart from the visible one, which may add the display name or
        // the type and wouldn't be valid in a query.
        item->insertText = quoteIdentifierIfNeeded(table.sqlName);
        item->setText(0,
                      table.displayName.isEmpty()
                          ? table.sqlName
                          : QStringLiteral("%1 (%2)").arg(table.sqlName, table.displayName));
        item->setIcon(0, tableIcon);
        item->setToolTip(0, tooltipOf(table));
        // The key that expandedTableNames() reads back at the next refill.
        item->setData(0, Qt::UserRole, table.sqlName);
        tree->addTopLevelItem(item);
        for (qsizetype c = 0; c < columns[t].size(); ++c) {
            const QString &name = columns[t].at(c);
            auto *column = new SqlQueryTreeItem();
            column->view = table.view;
            // With orders(id, total) and customers(id, name), "id" under orders gives orders.id,
            // while "total" stays bare. The columns of an alias are looked up in the same counts,
            // so it alone doesn't make a name ambiguous.
            column->insertText = counts.value(name.toLower()) > 1
                ? qualifiedColumnName(table.sqlName, name)
                : quoteIdentifierIfNeeded(name);
            // The types may be missing when the table has more cells than the limit, so the index
            // is checked and the name stands alone.
            column->setText(0,
                            std::size_t(c) < types[t].size() ? QStringLiteral("%1 (%2)").arg(
                                name, SqlColumnType::declaredName(types[t][std::size_t(c)]))
                                                             : name);
            column->setIcon(0, columnIcon);
            column->setToolTip(0, tooltipOf(table));
            item->addChild(column);
        }
        // Set after addTopLevelItem(), since an item outside a tree has no view to expand it in.
        item->setExpanded(expand.isEmpty() || expand.contains(table.sqlName));
    }
}
