#pragma once

#include "texteditor/sqlquerytable.h"

#include <QCoreApplication>
#include <QIcon>
#include <QSet>
#include <QString>

#include <vector>

class QTreeWidget;
class QWidget;
class Settings;

// The query editor's tree of the open tables and their columns, and the way their names are
// written into a query.
class SqlQuerySchemaTree
{
    Q_DECLARE_TR_FUNCTIONS(SqlQuerySchemaTree)

public:
    static QTreeWidget *createSchemaTree(QWidget *parent, const Settings &settings,
                                         const std::vector<SqlQueryTable> &tables);
    // Keeps the given tables expanded, or, for an empty set, those expanded now; when none
    // was, every table comes back expanded.
    static void populateSchemaTree(QTreeWidget *tree, const std::vector<SqlQueryTable> &tables,
                                   const Settings &settings, QSet<QString> expand = {});
    static QSet<QString> expandedTableNames(const QTreeWidget *tree);
    static QIcon makeTableIcon(const Settings &settings);
    static QIcon makeColumnIcon(const Settings &settings);
    // Bare when the name is a plain word and no SQLite keyword, which SQLite would read as the
    // keyword or the value it names ("null", "current_date"); else double-quoted.
    static QString quoteIdentifierIfNeeded(const QString &name);
    static QString qualifiedColumnName(const QString &table, const QString &column);
    static bool isSqliteKeyword(const QString &name);
};
