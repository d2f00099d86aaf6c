/*
 * Supplies the word list and quoted-name pattern for query colouring, and leaves rule building and
 * painting to the base class.
 */
#include "sql/sqlquerysyntaxhighlighter.h"

namespace {

std::vector<HighlightRule> queryRules()
{
    static const char *const keywords[]
        = { "SELECT", "FROM",  "WHERE", "JOIN",   "INNER",  "LEFT", "RIGHT",    "FULL",
            "OUTER",  "ON",    "USING", "AND",    "OR",     "NOT",  "LIKE",     "BETWEEN",
            "IN",     "IS",    "NULL",  "TRUE",   "FALSE",  "AS",   "CASE",     "WHEN",
            "THEN",   "ELSE",  "END",   "GROUP",  "BY",     "HAVING", "ORDER",  "LIMIT",
            "OFFSET", "DISTINCT", "WITH", "UNION", "ALL" };
    // A doubled quote stays inside its name, so "a""b" is one match, while a bracketed name ends
    // at the first closing bracket.
    return SqlSyntaxHighlighter::makeRules(
        { std::begin(keywords), std::end(keywords) },
        QStringLiteral("\"(?:\"\"|[^\"])*\"|`(?:``|[^`])*`|\\[[^\\]]*\\]"));
}

} // namespace

SqlQuerySyntaxHighlighter::SqlQuerySyntaxHighlighter(QTextDocument *document)
    : SqlSyntaxHighlighter(queryRules(), document)
{ }
