#pragma once

#include "sql/filters/sqlfiltervalue.h"

#include <QString>

#include <memory>
#include <vector>

enum class SqlFilterNodeKind : int {
    Literal = 0,
    Column = 1,
    Function = 2,
    Not = 3,
    Logical = 4,
    Comparison = 5,
    IsNull = 6,
    Like = 7,
    Between = 8,
    In = 9,
};

// One node of a parsed condition; it owns its operands, so dropping the root drops the tree
// and a parse that fails half way leaks nothing.
struct SqlFilterNode
{
    explicit SqlFilterNode(SqlFilterNodeKind kind)
        : kind(kind)
    { }
    ~SqlFilterNode();
    SqlFilterNode(const SqlFilterNode &) = delete;
    SqlFilterNode &operator=(const SqlFilterNode &) = delete;

    SqlFilterNodeKind kind;
    SqlFilterValue value;
    // A Literal's numeric reading (sqlFilterNumericReading), worked out once when parsed so
    // that comparing it with every row's cell does not parse it again.
    bool literalIsNumber = false;
    double literalNumber = 0;
    int columnIndex = -1;
    // "AND" or "OR" for Logical, the operator as written for Comparison.
    QString operatorText;
    int functionIndex = -1;
    // The NOT form of IsNull, Like, Between and In.
    bool negated = false;
    std::vector<std::unique_ptr<SqlFilterNode>> children;
};

using SqlFilterNodePtr = std::unique_ptr<SqlFilterNode>;

struct SqlFilterFunction
{
    const char *name;
    int id;
    int minArguments;
    // -1: no limit.
    int maxArguments;
};

// The functions a condition may call; a function's id is its row.
inline constexpr SqlFilterFunction sqlFilterFunctionTable[] = {
    { "LENGTH", 0, 1, 1 },  { "TRIM", 1, 1, 2 },  { "LTRIM", 2, 1, 2 },  { "RTRIM", 3, 1, 2 },
    { "LOWER", 4, 1, 1 },   { "UPPER", 5, 1, 1 }, { "SUBSTR", 6, 2, 3 }, { "REPLACE", 7, 3, 3 },
    { "INSTR", 8, 2, 2 },   { "ABS", 9, 1, 1 },   { "ROUND", 10, 1, 2 }, { "COALESCE", 11, 2, -1 },
    { "NULLIF", 12, 2, 2 },
};
