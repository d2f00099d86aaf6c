/*
 * Evaluates a condition tree against one row at a time by recursive descent. The constructor walks
 * the tree once to collect column indexes and flatten AND/OR chains; matches and evaluate then
 * point the object at a row through beginRow and descend from a node. value and truth call each
 * other: value yields a typed result and wraps truth for the yes/no nodes, while truth reduces a
 * typed result to a bool. Logic is two-valued, so a Null tested for truth is false and NOT makes
 * it true. The row pointer, row counter and number cache are shared by the whole descent, so
 * beginRow must come first.
 */
#include "sql/filters/sqlfilterrowevaluator.h"

#include "sql/filters/sqlfilterfunctions.h"

#include <QtNumeric>

#include <algorithm>
#include <array>

namespace {

// One static Null, so operand can return a reference that stays valid after the call when a column
// lies outside the row.
const SqlFilterValue &nullValue()
{
    static const SqlFilterValue null;
    return null;
}

enum class Op { Equal, NotEqual, Less, LessEqual, Greater, GreaterEqual, None };

// Any other text, such as a lone "!", "+" or "-", gives None, which comparison treats as false
// without evaluating either side.
Op comparisonOp(const QString &text)
{
    if (text.size() == 1) {
        switch (text.at(0).unicode()) {
        case u'=':
            return Op::Equal;
        case u'<':
            return Op::Less;
        case u'>':
            return Op::Greater;
        default:
            return Op::None;
        }
    }
    if (text == u"!=" || text == u"<>")
        return Op::NotEqual;
    if (text == u"<=")
        return Op::LessEqual;
    if (text == u">=")
        return Op::GreaterEqual;
    return Op::None;
}

// These two are compared with a node's functionIndex and must stay in step with that numbering.
// function handles them itself because a Null argument does not end them, as it does the other
// calls.
constexpr int coalesceId = 11;
constexpr int nullifId = 12;

} // namespace

SqlFilterRowEvaluator::SqlFilterRowEvaluator(const SqlFilterNode &root)
    : root(root)
{
    // An explicit stack rather than recursion, so a chain of thousands of terms cannot exhaust the
    // call stack here.
    std::vector<const SqlFilterNode *> pending { &root };
    while (!pending.empty()) {
        const SqlFilterNode *node = pending.back();
        pending.pop_back();
        if (node->kind == SqlFilterNodeKind::Logical) {
            std::vector<const SqlFilterNode *> operands;
            const SqlFilterNode *spine = node;
            // Follows the left children while the operator stays the same. For ((a AND b) AND c)
            // it collects c, then b, stops at a, and the reversal gives a, b, c. Only the top node
            // gets an entry in chains; a right operand that is itself a Logical node is queued and
            // gets its own.
            while (spine->kind == SqlFilterNodeKind::Logical
                   && spine->operatorText == node->operatorText) {
                operands.push_back(spine->children[1].get());
                spine = spine->children[0].get();
            }
            operands.push_back(spine);
            std::reverse(operands.begin(), operands.end());
            // The operands are copied to the stack before the next line moves the list away.
            pending.insert(pending.end(), operands.begin(), operands.end());
            chains.emplace(node, std::move(operands));
            continue;
        }
        if (node->kind == SqlFilterNodeKind::Column && node->columnIndex >= 0)
            columns.push_back(node->columnIndex);
        for (const SqlFilterNodePtr &child : node->children)
            pending.push_back(child.get());
    }
    std::sort(columns.begin(), columns.end());
    columns.erase(std::unique(columns.begin(), columns.end()), columns.end());
    // Sorted, so the last index is the largest: columns 2 and 5 give a width of 6. The arrays are
    // indexed directly by raw column, with unused slots in between.
    const int width = columns.empty() ? 0 : columns.back() + 1;
    readAtRow.assign(width, 0);
    isNumber.assign(width, 0);
    numbers.assign(width, 0);
}

void SqlFilterRowEvaluator::beginRow(const std::vector<SqlFilterValue> &values)
{
    // Only the address is kept, so the vector must stay alive and unchanged until the evaluation
    // returns.
    row = &values;
    // The first row is number 1, so the 0 that readAtRow starts with means "not read yet".
    ++rowNumber;
}

bool SqlFilterRowEvaluator::matches(const std::vector<SqlFilterValue> &values)
{
    beginRow(values);
    return truth(&root);
}

SqlFilterValue SqlFilterRowEvaluator::evaluate(const SqlFilterNode *node,
                                               const std::vector<SqlFilterValue> &values)
{
    beginRow(values);
    return value(node);
}

// The result may refer to the node, the row or scratch, so scratch must live as long as the result
// is used, and two operands in use together need two scratches.
const SqlFilterValue &SqlFilterRowEvaluator::operand(const SqlFilterNode *node,
                                                     SqlFilterValue &scratch)
{
    if (node->kind == SqlFilterNodeKind::Literal)
        return node->value;
    if (node->kind == SqlFilterNodeKind::Column) {
        const int col = node->columnIndex;
        return col >= 0 && col < int(row->size()) ? (*row)[col] : nullValue();
    }
    scratch = value(node);
    return scratch;
}

// Literal, Column and Function must be handled here and not by the default branch: truth passes
// Function nodes back through operand, and the two would otherwise recurse without end.
SqlFilterValue SqlFilterRowEvaluator::value(const SqlFilterNode *node)
{
    switch (node->kind) {
    case SqlFilterNodeKind::Literal:
    case SqlFilterNodeKind::Column: {
        SqlFilterValue scratch;
        return operand(node, scratch);
    }
    case SqlFilterNodeKind::Function:
        return function(node);
    default:
        return SqlFilterValue::fromBoolean(truth(node));
    }
}

bool SqlFilterRowEvaluator::truth(const SqlFilterNode *node)
{
    switch (node->kind) {
    case SqlFilterNodeKind::Literal:
    case SqlFilterNodeKind::Column:
    case SqlFilterNodeKind::Function: {
        SqlFilterValue scratch;
        return isSqlFilterTruthy(operand(node, scratch));
    }
    case SqlFilterNodeKind::Not:
        return !truth(node->children[0].get());
    case SqlFilterNodeKind::Logical:
        return logical(node);
    case SqlFilterNodeKind::Comparison:
        return comparison(node);
    case SqlFilterNodeKind::IsNull: {
        SqlFilterValue scratch;
        // Comparing with negated flips the result for IS NOT NULL. An empty text cell counts as
        // null here.
        return isSqlFilterNull(operand(node->children[0].get(), scratch)) != node->negated;
    }
    case SqlFilterNodeKind::Like:
        return like(node) != node->negated;
    case SqlFilterNodeKind::Between: {
        SqlFilterValue s0, s1, s2;
        const SqlFilterNode *v = node->children[0].get();
        const SqlFilterNode *lo = node->children[1].get();
        const SqlFilterNode *hi = node->children[2].get();
        const SqlFilterValue &x = operand(v, s0);
        const SqlFilterValue &lower = operand(lo, s1);
        const SqlFilterValue &upper = operand(hi, s2);
        // Both bounds are inclusive: 5 lies between 1 and 5. An empty cell has no number and is
        // compared as text, which sorts it before "1", so it is outside that range and NOT BETWEEN
        // accepts it.
        const bool inside = compare(v, x, lo, lower) >= 0 && compare(v, x, hi, upper) <= 0;
        return inside != node->negated;
    }
    case SqlFilterNodeKind::In: {
        SqlFilterValue s0, s1;
        const SqlFilterNode *v = node->children[0].get();
        const SqlFilterValue &x = operand(v, s0);
        bool found = false;
        // Child 0 is the tested value and the list starts at 1. s1 can be reused because each item
        // is finished with before the next; x may live in s0, which stays untouched. The search
        // stops at the first match, and without items found stays false.
        for (size_t i = 1; i < node->children.size() && !found; ++i) {
            const SqlFilterNode *item = node->children[i].get();
            found = equal(v, x, item, operand(item, s1));
        }
        return found != node->negated;
    }
    }
    return false;
}

bool SqlFilterRowEvaluator::logical(const SqlFilterNode *node)
{
    const bool isAnd = node->operatorText == u"AND";
    const auto found = chains.find(node);
    if (found == chains.end()) {
        // Not part of the tree the evaluator was built for.
        const bool left = truth(node->children[0].get());
        // AND is settled by a false left side and OR by a true one; only otherwise is the right
        // side evaluated.
        if (left != isAnd)
            return left;
        return truth(node->children[1].get());
    }
    for (const SqlFilterNode *term : found->second) {
        const bool t = truth(term);
        if (t != isAnd)
            return t;
    }
    // No term settled the chain: every term of an AND was true, or every term of an OR was false.
    return isAnd;
}

// number is meaningful only when the result is true. For a Column node, value must be that
// column's cell in the current row, since the reading is cached under the column index.
bool SqlFilterRowEvaluator::numeric(const SqlFilterNode *node, const SqlFilterValue &value,
                                    double &number)
{
    if (node->kind == SqlFilterNodeKind::Literal && value.type == SqlFilterValueType::Text) {
        number = node->literalNumber;
        return node->literalIsNumber;
    }
    // Both bounds matter: a node given to evaluate may name a column beyond the cache, and a short
    // row yields Null for a missing cell. Such values are read below without caching.
    if (node->kind == SqlFilterNodeKind::Column && node->columnIndex >= 0
        && node->columnIndex < int(readAtRow.size()) && node->columnIndex < int(row->size())) {
        const size_t col = size_t(node->columnIndex);
        if (readAtRow[col] != rowNumber) {
            readAtRow[col] = rowNumber;
            isNumber[col] = sqlFilterNumericReading(value, numbers[col]);
        }
        number = numbers[col];
        return isNumber[col];
    }
    return sqlFilterNumericReading(value, number);
}

bool SqlFilterRowEvaluator::readNumbers(const SqlFilterNode *a, const SqlFilterValue &x,
                                        const SqlFilterNode *b, const SqlFilterValue &y, double &m,
                                        double &n)
{
    // A literal's reading is known: asked first, a text literal spares reading the cell.
    return b->kind == SqlFilterNodeKind::Literal ? numeric(b, y, n) && numeric(a, x, m)
                                                 : numeric(a, x, m) && numeric(b, y, n);
}

// Falls back to text unless both sides are numeric: "10" sorts after "9" as a number, but before
// "9a" as text.
int SqlFilterRowEvaluator::compare(const SqlFilterNode *a, const SqlFilterValue &x,
                                   const SqlFilterNode *b, const SqlFilterValue &y)
{
    double m = 0;
    double n = 0;
    if (readNumbers(a, x, b, y, m, n))
        return m < n ? -1 : (m > n ? 1 : 0);
    return QString::compare(x.text, y.text, Qt::CaseSensitive);
}

bool SqlFilterRowEvaluator::equal(const SqlFilterNode *a, const SqlFilterValue &x,
                                  const SqlFilterNode *b, const SqlFilterValue &y)
{
    const bool xNull = isSqlFilterNull(x);
    const bool yNull = isSqlFilterNull(y);
    // Nullish values are settled first: Null equals an empty text, and neither equals anything
    // else.
    if (xNull || yNull)
        return xNull && yNull;
    double m = 0;
    double n = 0;
    if (readNumbers(a, x, b, y, m, n))
        return m == n || (qIsNaN(m) || qIsNaN(n));
    // Ordinal order is 0 exactly for equal texts, which a length check decides fastest.
    return x.text == y.text;
}

bool SqlFilterRowEvaluator::comparison(const SqlFilterNode *node)
{
    const Op op = comparisonOp(node->operatorText);
    if (op == Op::None)
        return false;
    SqlFilterValue s0, s1;
    const SqlFilterNode *a = node->children[0].get();
    const SqlFilterNode *b = node->children[1].get();
    const SqlFilterValue &x = operand(a, s0);
    const SqlFilterValue &y = operand(b, s1);
    switch (op) {
    case Op::Equal:
        return equal(a, x, b, y);
    case Op::NotEqual:
        return !equal(a, x, b, y);
    case Op::Less:
        return compare(a, x, b, y) < 0;
    case Op::LessEqual:
        return compare(a, x, b, y) <= 0;
    case Op::Greater:
        return compare(a, x, b, y) > 0;
    case Op::GreaterEqual:
        return compare(a, x, b, y) >= 0;
    case Op::None:
        break;
    }
    return false;
}

// Works on the text form whatever the type, so the number 100 matches "1%". A Null has empty text
// and therefore matches "%".
bool SqlFilterRowEvaluator::like(const SqlFilterNode *node)
{
    SqlFilterValue s0, s1;
    const SqlFilterValue &x = operand(node->children[0].get(), s0);
    const SqlFilterValue &pattern = operand(node->children[1].get(), s1);
    return sqlLikeMatches(x.text, pattern.text);
}

SqlFilterValue SqlFilterRowEvaluator::function(const SqlFilterNode *node)
{
    if (node->functionIndex == coalesceId) {
        for (const SqlFilterNodePtr &child : node->children) {
            SqlFilterValue v = value(child.get());
            // Tests the type alone, so an empty text cell is returned as a value although IS NULL
            // would accept it. Later arguments are not evaluated.
            if (v.type != SqlFilterValueType::Null)
                return v;
        }
        return SqlFilterValue::null();
    }
    if (node->functionIndex == nullifId) {
        SqlFilterValue s1;
        SqlFilterValue a = value(node->children[0].get());
        const SqlFilterNode *bNode = node->children[1].get();
        const SqlFilterValue &b = operand(bNode, s1);
        // A Null on either side skips the comparison and returns the first value; without this
        // check equal would treat a Null and an empty text as the same.
        if (a.type != SqlFilterValueType::Null && b.type != SqlFilterValueType::Null
            && equal(node->children[0].get(), a, bNode, b))
            return SqlFilterValue::null();
        return a;
    }
    // Arguments are evaluated in order and the first Null ends the call. The other functions
    // take at most three, held on the stack: nothing is allocated per row for the list.
    std::array<SqlFilterValue, 3> args;
    // Bounds the loop by the array: children past the third are neither evaluated nor passed on.
    const int count = int(std::min<size_t>(node->children.size(), args.size()));
    for (int i = 0; i < count; ++i) {
        args[i] = value(node->children[i].get());
        if (args[i].type == SqlFilterValueType::Null)
            return SqlFilterValue::null();
    }
    return applySqlFilterFunction(node->functionIndex, args.data(), count);
}
