/*
 * Turns the tokens of a condition into a tree by recursive descent, one method per precedence
 * level: OR, AND, NOT, predicate, primary. Parentheses and function arguments lead from the
 * primary level back to OR. The methods share one cursor, a nesting depth, a node count and the
 * first error; a null node means failure and is passed straight up. None of that state is reset,
 * so a parser object serves one parse. The two functions at the end work on the text itself and
 * cut the condition out of a statement.
 */
#include "sql/filters/sqlfilterparser.h"

#include "sql/filters/sqlfiltercolumns.h"

#include <QObject>

namespace {

// Static, so that peek can return a reference that stays valid even when the token list is empty.
const SqlFilterToken &endToken()
{
    static const SqlFilterToken end;
    return end;
}

// Each nested parenthesis, call argument or NOT costs a few stack frames here, in the
// evaluation and in dropping the tree; a pasted text of many thousand "(" must fail with a
// message instead of overflowing the stack of whichever thread runs it.
constexpr int maxNesting = 200;

// Counts one nesting level for as long as it lives, so each early return on an error also gives
// the level back. A copy would give it back twice, hence no copying.
struct NestingGuard
{
    explicit NestingGuard(int &depth)
        : depth(depth)
    {
        ++depth;
    }
    ~NestingGuard() { --depth; }
    NestingGuard(const NestingGuard &) = delete;
    NestingGuard &operator=(const NestingGuard &) = delete;
    int &depth;
};

// The complete list of operators a comparison may use; the tokenizer's Operator tokens also cover
// signs, which parsePredicate has to refuse.
bool isComparisonOperator(const QString &op)
{
    return op == u"=" || op == u"!=" || op == u"<>" || op == u"<" || op == u"<=" || op == u">"
        || op == u">=";
}

SqlFilterNodePtr makeNode(SqlFilterNodeKind kind)
{
    return std::make_unique<SqlFilterNode>(kind);
}

// Literals are built here so that the value and its numeric reading are set together; a node made
// by makeNode alone would keep literalIsNumber false.
SqlFilterNodePtr makeLiteral(const SqlFilterValue &value)
{
    SqlFilterNodePtr node = makeNode(SqlFilterNodeKind::Literal);
    node->value = value;
    node->literalIsNumber = sqlFilterNumericReading(value, node->literalNumber);
    return node;
}

// The left operand becomes child 0 and the right one child 1, an order that matters for
// comparisons and LIKE.
SqlFilterNodePtr combine(SqlFilterNodeKind kind, const QString &op, SqlFilterNodePtr left,
                         SqlFilterNodePtr right)
{
    SqlFilterNodePtr node = makeNode(kind);
    node->operatorText = op;
    node->children.push_back(std::move(left));
    node->children.push_back(std::move(right));
    return node;
}

SqlFilterNodePtr wrap(SqlFilterNodeKind kind, SqlFilterNodePtr operand)
{
    SqlFilterNodePtr node = makeNode(kind);
    node->children.push_back(std::move(operand));
    return node;
}

// Token positions start at 0, the ones in messages at 1.
QString position(const SqlFilterToken &token)
{
    return QString::number(qint64(token.position) + 1);
}

// Ignores case and returns -1 for an unknown name. The caller uses the id as an index into the
// table.
int findFunction(const QString &name)
{
    for (const SqlFilterFunction &row : sqlFilterFunctionTable) {
        if (name.compare(QLatin1String(row.name), Qt::CaseInsensitive) == 0)
            return row.id;
    }
    return -1;
}

// Picks the wording from the limits in the table: LENGTH "exactly one", REPLACE "exactly 3",
// COALESCE "at least 2", SUBSTR "2 to 3". The test for no limit has to come before the last case,
// which would print -1 as the maximum.
QString arityMessage(const SqlFilterFunction &row, const SqlFilterToken &name)
{
    if (row.minArguments == 1 && row.maxArguments == 1)
        return QObject::tr("%1 requires exactly one argument at character %2.")
            .arg(name.text, position(name));
    if (row.minArguments == row.maxArguments)
        return QObject::tr("%1 requires exactly %2 arguments at character %3.")
            .arg(name.text, QString::number(row.minArguments), position(name));
    if (row.maxArguments < 0)
        return QObject::tr("%1 requires at least %2 arguments at character %3.")
            .arg(name.text, QString::number(row.minArguments), position(name));
    return QObject::tr("%1 requires %2 to %3 arguments at character %4.")
        .arg(name.text, QString::number(row.minArguments), QString::number(row.maxArguments),
             position(name));
}

} // namespace

SqlFilterParser::SqlFilterParser(const std::vector<SqlFilterToken> &tokens,
                                 const SqlFilterColumnMap *columns)
    : tokens(tokens)
    , columns(columns)
{ }

const SqlFilterToken &SqlFilterParser::peek(int ahead) const
{
    const size_t i = index + size_t(ahead);
    if (i < tokens.size())
        return tokens[i];
    // Past the list reads the End token, also for a list that lacks one.
    return tokens.empty() ? endToken() : tokens.back();
}

// Never moves past End, so loops that skip tokens can rely on reaching it.
void SqlFilterParser::advance()
{
    if (index < tokens.size() && tokens[index].type != SqlFilterTokenType::End)
        ++index;
}

bool SqlFilterParser::isKeyword(const SqlFilterToken &token, const char *keyword) const
{
    // Only bare words: a quoted name is always a name.
    return token.type == SqlFilterTokenType::Word
        && token.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// Always returns null, so a caller can report and leave in one statement. A later message from an
// outer level cannot replace the first, which is closest to the cause.
SqlFilterNodePtr SqlFilterParser::fail(const QString &message)
{
    if (error.isEmpty())
        error = message;
    return nullptr;
}

// Called for every primary and every AND or OR, before the node is made. "a = 1 AND b = 2" counts
// 5: four primaries and one AND. Comparison and NOT nodes are not counted themselves, but their
// operands are.
bool SqlFilterParser::countNode()
{
    if (++nodes <= maxNodes)
        return true;
    fail(QObject::tr("The condition is too long: it can have at most %1 terms and operators.")
             .arg(maxNodes));
    return false;
}

// Fills only the position. Messages that also quote a token pass both values to one arg call
// instead, so a "%2" inside the quoted text is not taken for a placeholder.
SqlFilterNodePtr SqlFilterParser::failAt(const QString &message, const SqlFilterToken &token)
{
    return fail(message.arg(position(token)));
}

SqlFilterNodePtr SqlFilterParser::parseStatement(QString *errorOut)
{
    SqlFilterNodePtr root;
    // Cleared when there is no condition to parse, which is a SELECT without WHERE.
    bool parsed = true;
    if (atKeyword("SELECT")) {
        advance();
        // The part between SELECT and WHERE is skipped unchecked, whatever it names.
        while (!at(SqlFilterTokenType::End) && !atKeyword("WHERE"))
            advance();
        if (at(SqlFilterTokenType::End)) {
            // A SELECT without WHERE keeps every row, so the tree is a single true literal.
            root = makeLiteral(SqlFilterValue::fromBoolean(true));
            parsed = false;
        } else {
            advance();
        }
    } else if (atKeyword("WHERE")) {
        advance();
    }
    if (parsed) {
        root = parseOr();
        if (root) {
            while (at(SqlFilterTokenType::Semicolon))
                advance();
            // A complete condition may still leave tokens behind, as in "a = 1 b". The tree is
            // dropped then, because a null root is what signals failure.
            if (!at(SqlFilterTokenType::End)) {
                root.reset();
                fail(QObject::tr("Unexpected token '%1' at character %2.")
                         .arg(peek().text, position(peek())));
            }
        }
    }
    // Written on failure only; after a success the caller's text is unchanged.
    if (!root && errorOut)
        *errorOut = error;
    return root;
}

// Builds chains to the left: "a OR b OR c" becomes (a OR b) OR c. The loop handles a long chain
// without adding depth. The outermost call already takes one of the 200 levels, which leaves 199
// for nested parentheses.
SqlFilterNodePtr SqlFilterParser::parseOr()
{
    const NestingGuard guard(depth);
    if (depth > maxNesting)
        return failAt(QObject::tr("Condition nested too deeply at character %1."), peek());
    SqlFilterNodePtr left = parseAnd();
    while (left && atKeyword("OR")) {
        if (!countNode())
            return nullptr;
        advance();
        SqlFilterNodePtr right = parseAnd();
        if (!right)
            return nullptr;
        left = combine(SqlFilterNodeKind::Logical, QStringLiteral("OR"), std::move(left),
                       std::move(right));
    }
    return left;
}

// Sits below parseOr, so AND binds tighter: "a OR b AND c" is read as a OR (b AND c).
SqlFilterNodePtr SqlFilterParser::parseAnd()
{
    SqlFilterNodePtr left = parseNot();
    while (left && atKeyword("AND")) {
        if (!countNode())
            return nullptr;
        advance();
        SqlFilterNodePtr right = parseNot();
        if (!right)
            return nullptr;
        left = combine(SqlFilterNodeKind::Logical, QStringLiteral("AND"), std::move(left),
                       std::move(right));
    }
    return left;
}

// NOT applies to a whole predicate, so "NOT a = 1" negates the comparison. Each NOT recurses and
// holds its level while its operand is parsed, so NOTs and parentheses add up to the same limit; a
// predicate without NOT costs no level.
SqlFilterNodePtr SqlFilterParser::parseNot()
{
    if (!atKeyword("NOT"))
        return parsePredicate();
    const NestingGuard guard(depth);
    if (depth > maxNesting)
        return failAt(QObject::tr("Condition nested too deeply at character %1."), peek());
    advance();
    SqlFilterNodePtr operand = parseNot();
    return operand ? wrap(SqlFilterNodeKind::Not, std::move(operand)) : nullptr;
}

// Reads one operand and at most one predicate after it. In "a = b = c" the second "=" stays
// unread, and the caller reports it.
SqlFilterNodePtr SqlFilterParser::parsePredicate()
{
    SqlFilterNodePtr left = parsePrimary();
    if (!left)
        return nullptr;

    // Only NULL may follow IS or IS NOT; "a IS TRUE" is an error.
    if (atKeyword("IS")) {
        advance();
        bool negated = false;
        if (atKeyword("NOT")) {
            advance();
            negated = true;
        }
        if (!atKeyword("NULL"))
            return failAt(QObject::tr("Expected NULL after IS at character %1."), peek());
        advance();
        SqlFilterNodePtr node = wrap(SqlFilterNodeKind::IsNull, std::move(left));
        node->negated = negated;
        return node;
    }

    bool negated = false;
    // NOT is consumed only when the next token shows that it belongs to this predicate. Otherwise
    // it is left in place for the caller to refuse.
    if (atKeyword("NOT")
        && (isKeyword(peek(1), "LIKE") || isKeyword(peek(1), "IN")
            || isKeyword(peek(1), "BETWEEN"))) {
        advance();
        negated = true;
    }

    // The pattern may be any primary, so a column or a function call works as well as a string.
    if (atKeyword("LIKE")) {
        advance();
        SqlFilterNodePtr pattern = parsePrimary();
        if (!pattern)
            return nullptr;
        SqlFilterNodePtr node
            = combine(SqlFilterNodeKind::Like, QString(), std::move(left), std::move(pattern));
        node->negated = negated;
        return node;
    }

    // The bounds are primaries, not full conditions, so the AND between them is not taken for a
    // logical one. In "a BETWEEN 1 AND 5 AND b = 2" the first AND separates the bounds and the
    // second goes back to parseAnd. The children are the value, the lower and the upper bound.
    if (atKeyword("BETWEEN")) {
        advance();
        SqlFilterNodePtr lower = parsePrimary();
        if (!lower)
            return nullptr;
        if (!atKeyword("AND"))
            return failAt(QObject::tr("Expected AND in BETWEEN expression at character %1."),
                          peek());
        advance();
        SqlFilterNodePtr upper = parsePrimary();
        if (!upper)
            return nullptr;
        SqlFilterNodePtr node = makeNode(SqlFilterNodeKind::Between);
        node->negated = negated;
        node->children.push_back(std::move(left));
        node->children.push_back(std::move(lower));
        node->children.push_back(std::move(upper));
        return node;
    }

    // Child 0 is the tested value and the list items follow: "a IN (1, 2)" has three children. An
    // empty list is accepted and leaves just the value; a trailing comma fails, since an item must
    // follow it.
    if (atKeyword("IN")) {
        advance();
        if (!at(SqlFilterTokenType::LeftParen))
            return failAt(QObject::tr("Expected '(' after IN at character %1."), peek());
        advance();
        SqlFilterNodePtr node = wrap(SqlFilterNodeKind::In, std::move(left));
        node->negated = negated;
        if (!at(SqlFilterTokenType::RightParen)) {
            while (true) {
                SqlFilterNodePtr item = parsePrimary();
                if (!item)
                    return nullptr;
                node->children.push_back(std::move(item));
                if (!at(SqlFilterTokenType::Comma))
                    break;
                advance();
            }
        }
        if (!at(SqlFilterTokenType::RightParen))
            return failAt(QObject::tr("Expected ')' after IN list at character %1."), peek());
        advance();
        return node;
    }

    if (at(SqlFilterTokenType::Operator)) {
        // Refers into the token list, not to the cursor, so it stays valid after advance.
        const SqlFilterToken &op = peek();
        // There is no arithmetic: a sign or "!" here would otherwise parse as a comparison
        // that no row passes, and the filter would seem to work while hiding everything.
        if (!isComparisonOperator(op.text))
            return fail(QObject::tr("Unsupported operator '%1' at character %2.")
                            .arg(op.text, position(op)));
        advance();
        SqlFilterNodePtr right = parsePrimary();
        if (!right)
            return nullptr;
        return combine(SqlFilterNodeKind::Comparison, op.text, std::move(left), std::move(right));
    }

    // An operand on its own is a condition too, such as a column, a function call or a
    // parenthesized expression.
    return left;
}

// Expects the cursor just behind the opening parenthesis. The name is looked up first, so an
// unknown function is reported before any mistake in its arguments.
SqlFilterNodePtr SqlFilterParser::parseFunctionCall(const SqlFilterToken &name)
{
    const int id = findFunction(name.text);
    if (id < 0)
        return fail(QObject::tr("Unsupported function '%1' at character %2.")
                        .arg(name.text, position(name)));
    SqlFilterNodePtr node = makeNode(SqlFilterNodeKind::Function);
    node->functionIndex = id;
    if (!at(SqlFilterTokenType::RightParen)) {
        while (true) {
            // An argument may be a whole condition, as in COALESCE(a = 1, b), and each one opens a
            // nesting level.
            SqlFilterNodePtr argument = parseOr();
            if (!argument)
                return nullptr;
            node->children.push_back(std::move(argument));
            if (!at(SqlFilterTokenType::Comma))
                break;
            advance();
        }
    }
    if (!at(SqlFilterTokenType::RightParen))
        return fail(QObject::tr("Expected ')' after %1 arguments at character %2.")
                        .arg(name.text, position(peek())));
    advance();
    // Works only while each function's id equals its row in the table. The number of arguments is
    // checked after the closing parenthesis, so a syntax error in the list comes first.
    const SqlFilterFunction &row = sqlFilterFunctionTable[id];
    const int count = int(node->children.size());
    if (count < row.minArguments || (row.maxArguments >= 0 && count > row.maxArguments))
        return fail(arityMessage(row, name));
    return node;
}

SqlFilterNodePtr SqlFilterParser::parsePrimary()
{
    if (!countNode())
        return nullptr;
    const SqlFilterToken &token = peek();
    switch (token.type) {
    // Parentheses leave no node of their own; the inner tree is returned as it is. They also let a
    // whole condition stand wherever a primary is expected.
    case SqlFilterTokenType::LeftParen: {
        advance();
        SqlFilterNodePtr inner = parseOr();
        if (!inner)
            return nullptr;
        if (!at(SqlFilterTokenType::RightParen))
            return failAt(QObject::tr("Expected ')' at character %1."), peek());
        advance();
        return inner;
    }
    case SqlFilterTokenType::String:
        advance();
        return makeLiteral(SqlFilterValue::fromText(token.text));
    case SqlFilterTokenType::Number:
    case SqlFilterTokenType::Operator: {
        const bool sign = token.type == SqlFilterTokenType::Operator;
        // A sign counts only directly before a number and is folded into the literal. "-a" and
        // "--5" end in the error below.
        if (sign
            && (!(token.text == u"+" || token.text == u"-")
                || peek(1).type != SqlFilterTokenType::Number))
            break;
        const bool negative = sign && token.text == u"-";
        if (sign)
            advance();
        // After a sign this is the next token, while token still refers to the sign.
        const SqlFilterToken &digits = peek();
        bool ok = false;
        const double number = digits.text.toDouble(&ok);
        if (!ok)
            return fail(QObject::tr("Invalid number '%1' at character %2.")
                            .arg(digits.text, position(digits)));
        advance();
        return makeLiteral(SqlFilterValue::fromNumber(negative ? -number : number));
    }
    case SqlFilterTokenType::Word:
    case SqlFilterTokenType::QuotedWord: {
        // Looked up before advancing. A parenthesis makes any word a call, quoted or not, so
        // "NULL(" is looked up as a function.
        const bool call = peek(1).type == SqlFilterTokenType::LeftParen;
        const bool bare = token.type == SqlFilterTokenType::Word;
        advance();
        if (call) {
            advance();
            return parseFunctionCall(token);
        }
        // Bare NULL, TRUE and FALSE win over columns of the same name; quoting the name reaches
        // the column.
        if (bare && isKeyword(token, "NULL"))
            return makeLiteral(SqlFilterValue::null());
        if (bare && isKeyword(token, "TRUE"))
            return makeLiteral(SqlFilterValue::fromBoolean(true));
        if (bare && isKeyword(token, "FALSE"))
            return makeLiteral(SqlFilterValue::fromBoolean(false));
        return resolveColumn(token);
    }
    default:
        break;
    }
    return failAt(QObject::tr("Expected a value, column name, or expression at character %1."),
                  token);
}

// Stores the column's index in the node, so the name is not needed after parsing. Ambiguous names
// are refused before the lookup, which could otherwise pick one of several columns. Without a
// column map every name ends as unknown.
SqlFilterNodePtr SqlFilterParser::resolveColumn(const SqlFilterToken &name)
{
    const QString key = normalizeSqlFilterName(name.text);
    if (columns && columns->ambiguous.contains(key))
        return fail(
            QObject::tr("Column name '%1' is ambiguous. Use a unique header name.").arg(name.text));
    if (columns) {
        const auto found = columns->names.constFind(key);
        if (found != columns->names.cend()) {
            SqlFilterNodePtr node = makeNode(SqlFilterNodeKind::Column);
            node->columnIndex = found.value();
            return node;
        }
    }
    return fail(QObject::tr("Unknown column '%1'. Column names come from the last header row.")
                    .arg(name.text));
}

// Trims again after each removal, so "a = 1 ; ;" becomes "a = 1 ;" and then "a = 1". A text of
// semicolons alone becomes empty.
QString stripTrailingSemicolons(const QString &text)
{
    QString out = text.trimmed();
    while (out.endsWith(u';')) {
        out.chop(1);
        out = out.trimmed();
    }
    return out;
}

// Cuts text without checking the condition. If the text cannot be tokenized, it comes back whole
// apart from trailing semicolons, so an unfinished input is kept.
QString extractSqlFilterWhere(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return QString();
    std::vector<SqlFilterToken> tokens;
    if (!tokenizeSqlFilter(trimmed, tokens))
        return stripTrailingSemicolons(trimmed);
    const auto isKeyword = [](const SqlFilterToken &token, QLatin1String keyword) {
        return token.type == SqlFilterTokenType::Word
            && token.text.compare(keyword, Qt::CaseInsensitive) == 0;
    };
    // Positions count from the start of trimmed, the text that was tokenized, so the cut must use
    // it and not text. For "WHERE a = 1;" the cut is at 0 + 5 and leaves "a = 1".
    const auto after = [&](const SqlFilterToken &token) {
        return stripTrailingSemicolons(trimmed.mid(token.position + token.text.size()));
    };
    const SqlFilterToken &first = tokens.front();
    if (isKeyword(first, QLatin1String("WHERE")))
        return after(first);
    if (isKeyword(first, QLatin1String("SELECT"))) {
        // Searching tokens instead of characters passes over a "where" inside a string or a quoted
        // name.
        for (const SqlFilterToken &token : tokens) {
            if (isKeyword(token, QLatin1String("WHERE")))
                return after(token);
        }
    }
    // A SELECT without WHERE is returned as a whole, and parseStatement reads it as true for every
    // row.
    return stripTrailingSemicolons(trimmed);
}
