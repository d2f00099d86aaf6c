#pragma once

#include "sql/sqlsyntaxhighlighter.h"

// The query editor's colouring: the query keywords, function names, numbers, quoted names,
// strings and comments, in that order.
class SqlQuerySyntaxHighlighter : public SqlSyntaxHighlighter
{
public:
    explicit SqlQuerySyntaxHighlighter(QTextDocument *document = nullptr);
};
