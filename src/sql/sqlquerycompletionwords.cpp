/*
 * Collects the words the query editor's completer offers. The list starts as the fixed keywords,
 * grows by table and column names through appendUniqueWord(), which shares one set of case-folded
 * words with the caller, and is sorted at the end.
 */
#include "sql/sqlquerycompletionwords.h"

#include "sql/sqlqueryexecutor.h"
#include "sql/sqlqueryschematree.h"
#include "table/view/tableview.h"

#include <algorithm>

QStringList sqlQueryCompletionKeywords()
{
    return { "SELECT", "WITH",   "FROM",  "WHERE",  "JOIN",    "INNER", "LEFT",  "RIGHT", "FULL",
             "OUTER",  "CROSS",  "ON",    "AND",    "OR",      "NOT",   "LIKE",  "BETWEEN",
             "IN",     "IS",     "NULL",  "TRUE",   "FALSE",   "AS",    "CASE",  "WHEN",
             "THEN",   "ELSE",   "END",   "GROUP",  "BY",      "HAVING", "ORDER", "ASC",
             "DESC",   "LIMIT",  "OFFSET", "DISTINCT", "UNION", "ALL",  "COUNT", "SUM",  "AVG",
             "MIN",    "MAX" };
}

void appendUniqueWord(QStringList &words, QSet<QString> &seen, const QString &word)
{
    const QString trimmed = word.trimmed();
    if (trimmed.isEmpty())
        return;
    // The folded form is only the key for comparing; the list keeps the first spelling, so "Id"
    // followed by "ID" leaves just "Id".
    const QString folded = trimmed.toCaseFolded();
    if (seen.contains(folded))
        return;
    seen.insert(folded);
    words.append(trimmed);
}

QStringList autocompletionWords(const std::vector<SqlQueryTable> &tables)
{
    QStringList words = sqlQueryCompletionKeywords();
    // The keywords are in the list already, so they are only marked as seen; a name written just
    // like one is then not offered twice.
    QSet<QString> seen;
    for (const QString &word : std::as_const(words))
        seen.insert(word.toCaseFolded());
    for (const SqlQueryTable &table : tables) {
        appendUniqueWord(words, seen, SqlQuerySchemaTree::quoteIdentifierIfNeeded(table.sqlName));
        // A table without a view still offers its name, but there is no model to read columns
        // from.
        if (!table.view)
            continue;
        for (const QString &name : SqlQueryExecutor::columnNames(table.view->tableModel())) {
            appendUniqueWord(words, seen, SqlQuerySchemaTree::quoteIdentifierIfNeeded(name));
            appendUniqueWord(words, seen,
                             SqlQuerySchemaTree::qualifiedColumnName(table.sqlName, name));
        }
    }
    std::sort(words.begin(), words.end(), [](const QString &a, const QString &b) {
        return a.compare(b, Qt::CaseInsensitive) < 0;
    });
    return words;
}
