/*
 * Checks the rows of a table against a SQL WHERE condition and reports which ones to hide.
 * evaluateSqlFilter turns the text into tokens and these into a node tree, with column names
 * looked up in a SqlFilterColumnMap. evaluateSqlFilterRows then runs the tree over blocks of rows
 * on several threads and joins their results in row order. evaluateSqlFilterNode instead computes
 * one node for a single row of values.
 */
#include "sql/filters/sqlfilterevaluate.h"

#include "core/threadpool.h"
#include "sql/filters/sqlfiltercolumns.h"
#include "sql/filters/sqlfiltermodelsource.h"
#include "sql/filters/sqlfilterparser.h"
#include "sql/filters/sqlfilterrowevaluator.h"
#include "sql/filters/sqlfiltertablesource.h"
#include "sql/filters/sqlfiltertokens.h"

#include <QObject>

#include <algorithm>
#include <numeric>

namespace {

// Returns false in every case, so a caller can set the message and leave in one statement.
bool fail(QString *error, const QString &message)
{
    if (error)
        *error = message;
    return false;
}

// One block of rows evaluated on one thread.
struct BlockResult
{
    // Raw row indexes, ascending because a block visits its rows in order. Each block fills only
    // its own entry, so no lock is needed.
    std::vector<int> hidden;
    int matched = 0;
};

} // namespace

bool evaluateSqlFilter(const TableModel *model, const QString &condition, SqlFilterResult *result,
                       QString *error, const std::atomic<bool> *cancel)
{
    if (!model) {
        if (result)
            *result = SqlFilterResult();
        return fail(error, QObject::tr("No table is active."));
    }
    const SqlFilterModelSource source(*model);
    return evaluateSqlFilter(&source, condition, result, error, cancel);
}

bool evaluateSqlFilter(const SqlFilterTableSource *table, const QString &condition,
                       SqlFilterResult *result, QString *error, const std::atomic<bool> *cancel)
{
    if (result)
        *result = SqlFilterResult();
    if (!table)
        return fail(error, QObject::tr("No table is active."));
    const QString trimmed = condition.trimmed();
    if (trimmed.isEmpty())
        return fail(error, QObject::tr("Enter a SQL WHERE condition."));
    std::vector<SqlFilterToken> tokens;
    QString message;
    if (!tokenizeSqlFilter(trimmed, tokens, &message))
        return fail(error, message);
    const SqlFilterColumnMap columns(*table);
    const SqlFilterNodePtr root = SqlFilterParser(tokens, &columns).parseStatement(&message);
    if (!root)
        return fail(error, message);
    // Kept local so that the partial counts of a cancelled run never reach result.
    SqlFilterResult evaluated;
    evaluateSqlFilterRows(*table, *root, evaluated, false, cancel);
    // A cancelled run returns false with an empty error, which sets it apart from a bad condition,
    // where error is given a message.
    if (cancel && cancel->load(std::memory_order_relaxed)) {
        if (error)
            error->clear();
        return false;
    }
    evaluated.whereText = trimmed;
    if (result)
        *result = std::move(evaluated);
    return true;
}

// Reports no cancellation itself: after one, the result covers only the rows visited so far, so
// the caller has to check cancel as evaluateSqlFilter does.
void evaluateSqlFilterRows(const SqlFilterTableSource &table, const SqlFilterNode &root,
                           SqlFilterResult &result, bool readAllColumns,
                           const std::atomic<bool> *cancel)
{
    const int first = std::max(0, table.headerRowBound());
    const int end = table.rawRowCount();
    result.hiddenRows.clear();
    result.evaluatedRowCount = std::max(0, end - first);
    result.matchedRowCount = 0;
    result.hiddenRowCount = 0;
    if (first >= end)
        return;

    const int width = table.rawColumnCount();
    const int rows = end - first;
    // Blocks of consecutive rows, each with its own row values, numeric readings and compiled
    // patterns; concatenated in block order the hidden rows stay ascending and equal the
    // one-thread run.
    const int blocks = ThreadPool::blockCount(size_t(rows), 4096);
    std::vector<BlockResult> parts(static_cast<size_t>(blocks));
    const auto cancelled = [cancel] { return cancel && cancel->load(std::memory_order_relaxed); };
    ThreadPool::runBlocks(blocks, [&](int block) {
        if (cancelled())
            return;
        // Ten rows from row 1 in three blocks give 1 to 4, 4 to 7 and 7 to 11, the end excluded,
        // so the blocks meet without gap or overlap. The product is taken in 64 bits because rows
        // times block could overflow an int.
        const int from = first + int(qint64(rows) * block / blocks);
        const int to = first + int(qint64(rows) * (block + 1) / blocks);
        SqlFilterRowEvaluator evaluator(root);
        std::vector<int> read;
        if (readAllColumns) {
            read.resize(size_t(width));
            std::iota(read.begin(), read.end(), 0);
        } else {
            for (const int col : evaluator.referencedColumns()) {
                // values holds one entry per table column, so a larger index must not get into
                // read.
                if (col < width)
                    read.push_back(col);
            }
        }
        // Reused for all rows of the block. Only the columns in read are refreshed; the others
        // stay empty text.
        std::vector<SqlFilterValue> values(static_cast<size_t>(width));
        for (SqlFilterValue &value : values)
            value.type = SqlFilterValueType::Text;
        BlockResult &part = parts[size_t(block)];
        for (int row = from; row < to; ++row) {
            // True for every 64th row, such as 64 and 128, so a cancel is noticed soon without an
            // atomic load per row.
            if ((row & 63) == 0 && cancelled())
                return;
            for (const int col : read)
                table.readRawCell(row, col, values[size_t(col)].text);
            if (evaluator.matches(values))
                ++part.matched;
            else
                part.hidden.push_back(row);
        }
    });

    // Added up first so that the joined list is allocated once.
    size_t hidden = 0;
    for (const BlockResult &part : parts)
        hidden += part.hidden.size();
    result.hiddenRows.reserve(hidden);
    for (BlockResult &part : parts) {
        result.matchedRowCount += part.matched;
        result.hiddenRows.insert(result.hiddenRows.end(), part.hidden.begin(), part.hidden.end());
    }
    result.hiddenRowCount = int(result.hiddenRows.size());
}

// No node gives a SQL null. Every call builds its own evaluator, so for many rows
// evaluateSqlFilterRows is the cheaper way, with one per block.
SqlFilterValue evaluateSqlFilterNode(const SqlFilterNode *node,
                                     const std::vector<SqlFilterValue> &row)
{
    if (!node)
        return SqlFilterValue::null();
    SqlFilterRowEvaluator evaluator(*node);
    return evaluator.evaluate(node, row);
}
