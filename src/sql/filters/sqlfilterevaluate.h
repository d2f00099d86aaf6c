#pragma once

#include "sql/filters/sqlfilternode.h"
#include "sql/filters/sqlfiltervalue.h"

#include <QString>

#include <atomic>
#include <vector>

class SqlFilterTableSource;
class TableModel;

// What one SQL filter decided: the condition as evaluated and the raw data rows it hides.
struct SqlFilterResult
{
    QString whereText;
    // Raw row indexes of the data rows that did not match, ascending.
    std::vector<int> hiddenRows;
    int evaluatedRowCount = 0;
    int matchedRowCount = 0;
    int hiddenRowCount = 0;
};

// Tokenizes, parses and evaluates condition over every data row of the table (from the header
// row bound on; hidden rows too). A null model means no table is active. On failure returns
// false with the message in error, and result stays in its reset state. Returns when every
// row is evaluated; the rows are split over the process-wide thread pool. A set cancel, from
// any thread, ends the rows early: false with no message.
bool evaluateSqlFilter(const TableModel *model, const QString &condition,
                       SqlFilterResult *result = nullptr, QString *error = nullptr,
                       const std::atomic<bool> *cancel = nullptr);
// The same over any table source; a null source means no table is active.
bool evaluateSqlFilter(const SqlFilterTableSource *table, const QString &condition,
                       SqlFilterResult *result = nullptr, QString *error = nullptr,
                       const std::atomic<bool> *cancel = nullptr);

// The row loop of evaluateSqlFilter for a parsed tree: counts and hidden rows into result.
// readAllColumns reads every cell of a row, not only the ones the tree references; the result
// is the same, and benchmarks measure what skipping the others saves.
void evaluateSqlFilterRows(const SqlFilterTableSource &table, const SqlFilterNode &root,
                           SqlFilterResult &result, bool readAllColumns = false,
                           const std::atomic<bool> *cancel = nullptr);

// The value of one node for a row of cell values (one slot per raw column).
SqlFilterValue evaluateSqlFilterNode(const SqlFilterNode *node,
                                     const std::vector<SqlFilterValue> &row);
