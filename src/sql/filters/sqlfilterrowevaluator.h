#pragma once

#include "sql/filters/sqlfilternode.h"
#include "sql/filters/sqlfiltervalue.h"

#include <unordered_map>
#include <vector>

// Runs one parsed condition over rows, one row at a time, on one thread. What does not
// change from row to row is worked out once: the columns the condition reads, each literal
// LIKE pattern compiled, and every chain of ANDs or ORs flattened so that a long generated
// chain is walked, not recursed into. Within a row each column's numeric reading is parsed
// at most once.
class SqlFilterRowEvaluator
{
public:
    explicit SqlFilterRowEvaluator(const SqlFilterNode &root);

    // The raw columns the condition reads, ascending; no other slot of a row is ever read.
    const std::vector<int> &referencedColumns() const { return columns; }

    // root must outlive the evaluator.
    // Whether the root counts as true for the row: a Null result does not.
    bool matches(const std::vector<SqlFilterValue> &row);
    // The value of a node of the tree for the row.
    SqlFilterValue evaluate(const SqlFilterNode *node, const std::vector<SqlFilterValue> &row);

private:
    void beginRow(const std::vector<SqlFilterValue> &row);
    SqlFilterValue value(const SqlFilterNode *node);
    bool truth(const SqlFilterNode *node);
    // A Column or Literal node's value in place, any other into scratch.
    const SqlFilterValue &operand(const SqlFilterNode *node, SqlFilterValue &scratch);
    bool numeric(const SqlFilterNode *node, const SqlFilterValue &value, double &number);
    // Both numeric readings, when both sides have one.
    bool readNumbers(const SqlFilterNode *a, const SqlFilterValue &x, const SqlFilterNode *b,
                     const SqlFilterValue &y, double &m, double &n);
    int compare(const SqlFilterNode *a, const SqlFilterValue &x, const SqlFilterNode *b,
                const SqlFilterValue &y);
    bool equal(const SqlFilterNode *a, const SqlFilterValue &x, const SqlFilterNode *b,
               const SqlFilterValue &y);
    bool comparison(const SqlFilterNode *node);
    bool like(const SqlFilterNode *node);
    bool logical(const SqlFilterNode *node);
    SqlFilterValue function(const SqlFilterNode *node);

    const SqlFilterNode &root;
    const std::vector<SqlFilterValue> *row = nullptr;
    std::vector<int> columns;
    // Per column: the row whose numeric reading numbers and isNumber hold; counting rows
    // spares clearing the readings at every row.
    quint64 rowNumber = 0;
    std::vector<quint64> readAtRow;
    std::vector<char> isNumber;
    std::vector<double> numbers;
    std::unordered_map<const SqlFilterNode *, std::vector<const SqlFilterNode *>> chains;
};
