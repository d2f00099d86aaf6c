#pragma once

#include "sql/filters/sqlfilternode.h"
#include "sql/filters/sqlfiltertokens.h"

#include <QString>

#include <vector>

class SqlFilterColumnMap;

// One parse of a tokenized condition into a tree whose column names are already resolved to
// raw column indexes. The first error is kept; the parse stops there.
class SqlFilterParser
{
public:
    // Every row walks the whole tree and the tree lives with the filter: a condition past this
    // many terms and operators (a generated chain of about 130,000 comparisons) is refused
    // before it is built.
    static constexpr int maxNodes = 400'000;

    // Both must outlive the parser; columns may be null, and then no name is a column.
    SqlFilterParser(const std::vector<SqlFilterToken> &tokens, const SqlFilterColumnMap *columns);

    // An optional SELECT ... WHERE or WHERE prefix, the condition, trailing semicolons. Null
    // on failure, with the message in error when given.
    SqlFilterNodePtr parseStatement(QString *error = nullptr);

    SqlFilterNodePtr parseOr();
    SqlFilterNodePtr parseAnd();
    SqlFilterNodePtr parseNot();
    SqlFilterNodePtr parsePredicate();
    SqlFilterNodePtr parseFunctionCall(const SqlFilterToken &name);
    SqlFilterNodePtr parsePrimary();

private:
    const SqlFilterToken &peek(int ahead = 0) const;
    void advance();
    bool isKeyword(const SqlFilterToken &token, const char *keyword) const;
    bool atKeyword(const char *keyword) const { return isKeyword(peek(), keyword); }
    bool at(SqlFilterTokenType type) const { return peek().type == type; }
    SqlFilterNodePtr fail(const QString &message);
    SqlFilterNodePtr failAt(const QString &message, const SqlFilterToken &token);
    SqlFilterNodePtr resolveColumn(const SqlFilterToken &name);
    // False, with the error, once the tree would pass maxNodes.
    bool countNode();

    const std::vector<SqlFilterToken> &tokens;
    const SqlFilterColumnMap *columns;
    size_t index = 0;
    int depth = 0;
    int nodes = 0;
    QString error;
};

// The condition of an editor text: what follows a leading WHERE, or the first WHERE of a
// SELECT statement, without trailing semicolons.
QString extractSqlFilterWhere(const QString &text);
// Trimmed, with every trailing ";" and the blanks between them removed.
QString stripTrailingSemicolons(const QString &text);
