/*
 * Turns a list of typed ranges into Range objects, a main cell and a readable summary, or one
 * error message. Parsing first fills a RangeEndpoint from text; resolveCellToken then maps it to
 * visible positions, from which toRange, combine and toOpenRange build the span. Each item is
 * tried as one endpoint, then as a row span beside a column span, then as two sides. Missing parts
 * are INT_MIN while still as typed and -1 once resolved, and an end of INT_MAX leaves the span
 * open. A failure without error text makes the list parser show its general hint.
 */
#include "launcher/rangeendpoint.h"

#include "core/utilities_numbers.h"
#include "core/utilities_references.h"
#include "launcher/launchertokens.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>

namespace {

// Gives the free functions here a tr(). The macro's argument makes QObject the translation
// context, so changing it would cut these texts off from their translations.
struct EndpointText
{
    Q_DECLARE_TR_FUNCTIONS(QObject)
};

QString unparsableText(const QString &text)
{
    return EndpointText::tr("Could not parse \"%1\" as a cell, row, or column.").arg(text);
}

// error may be null: callers that try one reading before another, or word the failure themselves,
// pass nullptr.
void setError(QString *error, const QString &text)
{
    if (error)
        *error = text;
}

// Compiled on first use and kept, as every keystroke of a prompt parses again.
struct EndpointPatterns
{
    // Case is ignored, so "b7" and "B7" match alike. The ^ and $ in each pattern make it cover the
    // whole text, which keeps "B7x" from passing as B7.
    static QRegularExpression make(const char *text)
    {
        return QRegularExpression(QString::fromLatin1(text),
                                  QRegularExpression::CaseInsensitiveOption);
    }
    QRegularExpression colRow = make("^(?<col>[A-Z]+)(?<row>\\d+)$");
    QRegularExpression rowCol = make("^(?<row>\\d+)(?<col>[A-Z]+)$");
    QRegularExpression column = make("^(?<col>[A-Z]+)$");
    QRegularExpression row = make("^(?:ro?w?\\s*)?(?<row>\\d+)$");
    QRegularExpression twoNumbers = make("^\\d+\\s+\\d+$");

    // The local static is built once, even if threads arrive together, and is handed out const.
    static const EndpointPatterns &get()
    {
        static const EndpointPatterns patterns;
        return patterns;
    }
};

// The digits of a match as a user number; false beyond the int range.
bool capturedNumber(const QRegularExpressionMatch &m, const char *name, int &value)
{
    bool ok = false;
    value = m.captured(QString::fromLatin1(name)).toInt(&ok);
    return ok;
}

// Goes from user number to data index to visible index, and gives -1 when the data index would be
// negative or above INT_MAX. With a rowNumberOffset of 1, user row 7 is data row 6 and user row 0
// is refused. The subtraction uses 64 bits because an int could overflow near its limits.
int visibleRowOf(const TableModel *model, int userRow)
{
    const qint64 data = qint64(userRow == INT_MIN ? 0 : userRow) - model->rowNumberOffset;
    if (data < 0 || data > INT_MAX)
        return -1;
    return model->tableData.getVisibleRowIndex(int(data), false);
}

// Takes the same steps as visibleRowOf, with the number of the first column as the offset. Letters
// and header names do not pass through here, as they already stand for visible positions.
int visibleColOf(const TableModel *model, int userCol)
{
    const qint64 data = qint64(userCol == INT_MIN ? 0 : userCol) - model->firstColumnIndex();
    if (data < 0 || data > INT_MAX)
        return -1;
    return model->tableData.getVisibleColIndex(int(data), false);
}

// Sorts its ends, so "9-7" selects the same rows as "7-9". The columns run from 0 to INT_MAX,
// which is the form coversAllColumns looks for.
Range fullRows(int first, int last)
{
    return Range(std::min(first, last), 0, std::max(first, last), INT_MAX, 1);
}

Range fullColumns(int first, int last)
{
    return Range(0, std::min(first, last), INT_MAX, std::max(first, last), 1);
}

Range anchorOf(const Range &range)
{
    return Range(range.startRow, range.startCol, 1);
}

// The main cell resolves to both a row and a column, so it combines with other endpoints just as a
// typed cell does.
bool isCellLike(RangeEndpointKind kind)
{
    return kind == RangeEndpointKind::Cell || kind == RangeEndpointKind::MainCell;
}

bool coversAllRows(const Range &range)
{
    return range.startRow == 0 && range.endRow == INT_MAX;
}

bool coversAllColumns(const Range &range)
{
    return range.startCol == 0 && range.endCol == INT_MAX;
}

// A negative start row or column means there is no main cell. resolveCellToken passes such values
// on and still succeeds, so code that builds a range from them must ask here first.
bool hasMainCell(const Range &mainCell)
{
    return mainCell.startRow >= 0 && mainCell.startCol >= 0;
}

} // namespace

// Reads one side of a range. On failure out.kind is None, and error may be left untouched where
// the text could still be two sides. The model is used only to look up a quoted header name;
// whether a typed row exists is decided later, in resolveCellToken.
bool parseRangeEndpoint(const QString &text, bool letters, const TableModel *model,
                        RangeEndpoint &out, QString *error)
{
    out = RangeEndpoint();
    out.text = text.trimmed();
    const QString &t = out.text;
    if (t.isEmpty()) {
        setError(error, EndpointText::tr("The range is incomplete."));
        return false;
    }
    // These words are tried before the patterns because in letters mode "m" and "inf" would
    // otherwise match as column letters. The whole text must be equal, so "M7" is still a cell.
    static const struct
    {
        const char *word;
        RangeEndpointKind kind;
    } words[] = { { "m", RangeEndpointKind::MainCell },
                  { "inf", RangeEndpointKind::Infinity },
                  { "rinf", RangeEndpointKind::RowInfinity },
                  { "cinf", RangeEndpointKind::ColumnInfinity } };
    for (const auto &word : words) {
        if (t.compare(QLatin1String(word.word), Qt::CaseInsensitive) == 0) {
            out.kind = word.kind;
            return true;
        }
    }
    // A dash means two sides, which is for the caller to split, so no error is set. One inside
    // quotes belongs to a header name and does not count.
    if (indexOfOutsideQuotes(t, u'-') >= 0)
        return false;
    if (containsQuote(t))
        return parseQuotedColumnEndpoint(t, letters, model, out, error);

    const EndpointPatterns &p = EndpointPatterns::get();
    if (letters) {
        QRegularExpressionMatch m;
        // The row forms go first so that "r7" is row 7, as "row 7" is; column R row 7 is
        // still "7R".
        if ((m = p.row.match(t)).hasMatch()) {
            if (capturedNumber(m, "row", out.row)) {
                out.kind = RangeEndpointKind::Row;
                return true;
            }
        } else if ((m = p.colRow.match(t)).hasMatch() || (m = p.rowCol.match(t)).hasMatch()) {
            // The column is stored before the row is known to fit an int, so a failure on the next
            // step leaves out half filled until the reset below.
            out.column = Utilities::columnLettersToNumber(m.captured(QStringLiteral("col")));
            if (capturedNumber(m, "row", out.row)) {
                out.kind = RangeEndpointKind::Cell;
                return true;
            }
        } else if ((m = p.column.match(t)).hasMatch()) {
            out.column = Utilities::columnLettersToNumber(t);
            out.kind = RangeEndpointKind::Column;
            return true;
        }
        // Also reached when a form matched but its number was too large, as in "B99999999999".
        // toInt has then put 0 in row, so both fields go back to the value for none.
        out.row = INT_MIN;
        out.column = INT_MIN;
        setError(error, unparsableText(t));
        return false;
    }
    // "3 5" is declined without an error, so that parseLauncherRangeListInput goes on to try it as
    // two sides.
    if (p.twoNumbers.match(t).hasMatch())
        return false;
    // Both start as INT_MIN, so whichever part is still INT_MIN after the call was not named. That
    // alone decides below between column, row and cell.
    int row = INT_MIN;
    int column = INT_MIN;
    Utilities::parseCellLocation(row, column, t, false, true);
    if (row == INT_MIN && column == INT_MIN) {
        setError(error, unparsableText(t));
        return false;
    }
    out.row = row;
    out.column = column;
    out.kind = row == INT_MIN ? RangeEndpointKind::Column
        : column == INT_MIN   ? RangeEndpointKind::Row
                              : RangeEndpointKind::Cell;
    return true;
}

// Accepts a quoted header name alone, giving a column, or with a row beside it in either order,
// giving a cell. Words without quotes are collected and parsed together afterwards, so "row 7" may
// be typed as two words.
bool parseQuotedColumnEndpoint(const QString &text, bool letters, const TableModel *model,
                               RangeEndpoint &out, QString *error)
{
    // text may be out.text itself, so it is copied before out is reset.
    const QString trimmed = text.trimmed();
    out = RangeEndpoint();
    out.text = trimmed;
    std::vector<QuotedWord> words;
    QString tokenError;
    if (!tokenizeQuotedWords(out.text, words, tokenError)) {
        setError(error, tokenError);
        return false;
    }
    const QuotedWord *name = nullptr;
    QStringList others;
    for (const QuotedWord &word : words) {
        if (!word.quoted) {
            others.append(word.raw);
        } else if (name) {
            setError(
                error,
                EndpointText::tr("Use a quoted column name by itself or with one row number."));
            return false;
        } else {
            name = &word;
        }
    }
    if (!name)
        return false;
    QString nameError;
    int column = -1;
    if (!findColumnByName(name->value, model, column, nameError)) {
        setError(error, nameError);
        return false;
    }
    // The lookup gives a visible position, not a user number. Without columnResolved,
    // resolveCellToken would convert it a second time when columns are typed as numbers.
    out.kind = RangeEndpointKind::Column;
    out.column = column;
    out.columnResolved = true;
    out.namedColumn = true;
    if (others.isEmpty())
        return true;
    // The remaining words must form a row and nothing else: with "Price" quoted, adding 7 gives a
    // cell, while adding B7 fails. The inner error is dropped in favour of one that names the
    // column.
    RangeEndpoint rest;
    if (!parseRangeEndpoint(others.join(u' '), letters, model, rest, nullptr)
        || rest.kind != RangeEndpointKind::Row) {
        // The kind was already set to Column, so it is taken back to keep a failed endpoint from
        // looking usable.
        out.kind = RangeEndpointKind::None;
        setError(
            error,
            EndpointText::tr("Use a row number with quoted column name \"%1\".").arg(name->value));
        return false;
    }
    out.kind = RangeEndpointKind::Cell;
    out.row = rest.row;
    return true;
}

// The search goes on after the first match, because a second one makes the name ambiguous and
// fails the lookup. column is -1 after either failure.
bool findColumnByName(const QString &name, const TableModel *model, int &column, QString &error)
{
    column = -1;
    const QStringList names = model->getAllColumnNames();
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (names.at(i).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (column >= 0) {
            column = -1;
            error = EndpointText::tr("Column name \"%1\" is duplicated.").arg(name);
            return false;
        }
        column = int(i);
    }
    if (column < 0) {
        error = EndpointText::tr("Column name \"%1\" was not found.").arg(name);
        return false;
    }
    return true;
}

// Turns an endpoint into visible positions. A row endpoint leaves column at -1 and a column
// endpoint leaves row at -1, so callers must pick the coordinates by kind. Infinity kinds would
// succeed with both at -1, which is why callers deal with them beforehand.
bool resolveCellToken(const RangeEndpoint &e, bool letters, const TableModel *model,
                      const Range &mainCell, int &row, int &column, QString &error)
{
    row = -1;
    column = -1;
    switch (e.kind) {
    case RangeEndpointKind::None:
        return false;
    case RangeEndpointKind::MainCell:
        row = mainCell.startRow;
        column = mainCell.startCol;
        return true;
    case RangeEndpointKind::Cell:
    case RangeEndpointKind::Row:
        row = visibleRowOf(model, e.row);
        if (row < 0) {
            error = EndpointText::tr("Row %1 is not valid.").arg(e.row);
            return false;
        }
        break;
    default:
        break;
    }
    if (e.kind != RangeEndpointKind::Cell && e.kind != RangeEndpointKind::Column)
        return true;
    // In letters mode, or after a header lookup, the column is already a visible position and only
    // its sign is checked. A typed column number still has to go through visibleColOf.
    if (e.columnResolved || letters) {
        if (e.column < 0) {
            error = EndpointText::tr("That column is not valid.");
            return false;
        }
        column = e.column;
        return true;
    }
    column = visibleColOf(model, e.column);
    if (column < 0) {
        error = EndpointText::tr("Column %1 is not valid.").arg(e.column);
        return false;
    }
    return true;
}

// Makes a range from one endpoint: a single cell, a full row or a full column. An infinity token
// has no start of its own and is refused.
bool RangeEndpoint::toRange(const RangeEndpoint &e, bool letters, const TableModel *model,
                            const Range &mainCell, Range &range, Range &anchor, QString &error)
{
    if (e.isInfinity()) {
        error = EndpointText::tr("A lone infinity token needs a finite start.");
        return false;
    }
    int row = -1;
    int column = -1;
    if (!resolveCellToken(e, letters, model, mainCell, row, column, error))
        return false;
    // No error text is set here, so the user sees the list parser's general hint.
    if (e.kind == RangeEndpointKind::MainCell && !hasMainCell(mainCell))
        return false;
    if (isCellLike(e.kind))
        range = Range(row, column, 1);
    else if (e.kind == RangeEndpointKind::Row)
        range = fullRows(row, row);
    else
        range = fullColumns(column, column);
    anchor = anchorOf(range);
    return true;
}

// Extends a finite endpoint to the table's end. RowInfinity opens the rows, ColumnInfinity opens
// the columns, and plain Infinity leaves both flags false and opens both. The outcome depends on
// the endpoint's kind, as the cases below show.
bool RangeEndpoint::toOpenRange(RangeEndpointKind infinityKind, const RangeEndpoint &finite,
                                bool letters, const TableModel *model, const Range &mainCell,
                                Range &range, Range &anchor, QString &error)
{
    if (finite.kind == RangeEndpointKind::None || finite.isInfinity()) {
        error = EndpointText::tr("A range needs a finite start.");
        return false;
    }
    int row = -1;
    int column = -1;
    if (!resolveCellToken(finite, letters, model, mainCell, row, column, error))
        return false;
    const bool down = infinityKind == RangeEndpointKind::RowInfinity;
    const bool right = infinityKind == RangeEndpointKind::ColumnInfinity;
    switch (finite.kind) {
    case RangeEndpointKind::MainCell:
        if (!hasMainCell(mainCell))
            return false;
        // "m-rinf" stays in the main cell's column and runs down, "m-cinf" stays in its row and
        // runs right, and "m-inf" does both.
        range = Range(row, column, right ? row : INT_MAX, down ? column : INT_MAX, 1);
        break;
    case RangeEndpointKind::Cell:
        // A typed cell differs from the main cell: with "rinf" it gives whole rows from its row
        // on, and with "cinf" whole columns from its column on. The anchor then lies in column 0
        // or row 0, not at the typed cell.
        range = down ? Range(row, 0, INT_MAX, INT_MAX, 1)
            : right  ? Range(0, column, INT_MAX, INT_MAX, 1)
                     : Range(row, column, INT_MAX, INT_MAX, 1);
        break;
    case RangeEndpointKind::Row:
        // A row already spans all columns, so "cinf" adds nothing and gives that one row. The
        // other two tokens take in the rows after it as well.
        range = right ? fullRows(row, row) : Range(row, 0, INT_MAX, INT_MAX, 1);
        break;
    default:
        // The mirror case: "rinf" gives just this column, the other tokens also the columns after
        // it.
        range = down ? fullColumns(column, column) : Range(0, column, INT_MAX, INT_MAX, 1);
        break;
    }
    anchor = anchorOf(range);
    return true;
}

// Builds the range between two endpoints, typed in either order. The kinds of the two sides choose
// the shape, and the -1 coordinates of a row or column endpoint are never used for the part it
// lacks.
bool RangeEndpoint::combine(const RangeEndpoint &start, const RangeEndpoint &end, bool letters,
                            const TableModel *model, const Range &mainCell, Range &range,
                            Range &anchor, QString &error)
{
    if (start.isInfinity() && end.isInfinity()) {
        error = EndpointText::tr("A range needs a finite start.");
        return false;
    }
    // The infinity token may stand on either side, so "inf-5" gives the same range as "5-inf".
    if (start.isInfinity() || end.isInfinity()) {
        const RangeEndpoint &finite = start.isInfinity() ? end : start;
        const RangeEndpointKind kind = start.isInfinity() ? start.kind : end.kind;
        return toOpenRange(kind, finite, letters, model, mainCell, range, anchor, error);
    }
    int r1 = -1, c1 = -1, r2 = -1, c2 = -1;
    if (!resolveCellToken(start, letters, model, mainCell, r1, c1, error)
        || !resolveCellToken(end, letters, model, mainCell, r2, c2, error))
        return false;
    if ((start.kind == RangeEndpointKind::MainCell || end.kind == RangeEndpointKind::MainCell)
        && !hasMainCell(mainCell))
        return false;
    using K = RangeEndpointKind;
    const K a = start.kind;
    const K b = end.kind;
    const bool aRow = a == K::Row, bRow = b == K::Row;
    const bool aCol = a == K::Column, bCol = b == K::Column;
    // A row paired with a cell widens to full rows, and the cell's column is ignored: row 3 with a
    // cell in row 5 covers rows 3 to 5 entirely. The next branch does the same for columns.
    if ((aRow && (bRow || isCellLike(b))) || (isCellLike(a) && bRow)) {
        range = fullRows(r1, r2);
    } else if ((aCol && (bCol || isCellLike(b))) || (isCellLike(a) && bCol)) {
        range = fullColumns(c1, c2);
    } else if (isCellLike(a) && isCellLike(b)) {
        range = Range(std::min(r1, r2), std::min(c1, c2), std::max(r1, r2), std::max(c1, c2), 1);
    } else if ((aRow && bCol) || (aCol && bRow)) {
        // A row and a column meet in a single cell, but this is accepted only when a quoted header
        // name gave the column. For a plain column number or letters it is an error.
        const RangeEndpoint &col = aCol ? start : end;
        if (!col.namedColumn) {
            error = EndpointText::tr("Row-to-column ranges are not supported.");
            return false;
        }
        range = Range(aRow ? r1 : r2, aCol ? c1 : c2, 1);
    } else {
        error = EndpointText::tr("That range is not supported.");
        return false;
    }
    anchor = anchorOf(range);
    return true;
}

// Sets recognised once the item has two words that each contain a dash outside quotes. From then
// on a false return is final and error explains it; before that, the caller may try another
// reading.
bool parseBlockRangeItem(const QString &item, bool letters, const TableModel *model,
                         const Range &mainCell, Range &range, Range &anchor, QString &error,
                         bool &recognised)
{
    recognised = false;
    std::vector<QuotedWord> words;
    QString tokenError;
    if (!tokenizeQuotedWords(item, words, tokenError) || words.size() != 2
        || indexOfOutsideQuotes(words.at(0).raw, u'-') < 0
        || indexOfOutsideQuotes(words.at(1).raw, u'-') < 0)
        return false;
    recognised = true;
    Range spans[2];
    for (int i = 0; i < 2; ++i) {
        QString left;
        QString right;
        RangeEndpoint first;
        RangeEndpoint second;
        // The anchors of the two spans are not used; the item's anchor comes from the combined
        // range.
        Range spanAnchor;
        if (!splitRangeSides(words.at(std::size_t(i)).raw, left, right, &error)
            || !parseRangeEndpoint(left, letters, model, first, &error)
            || !parseRangeEndpoint(right, letters, model, second, &error)
            || !RangeEndpoint::combine(first, second, letters, model, mainCell, spans[i],
                                       spanAnchor, error))
            return false;
    }
    // Each word takes the first role it qualifies for, the second word after the first: so
    // rows to the end of the table ("1-inf") still pair with a column span.
    const Range *rows = nullptr;
    const Range *columns = nullptr;
    for (const Range &span : spans) {
        if (span.type != RangeType::Column && coversAllColumns(span))
            rows = &span;
        else if (span.type != RangeType::Row && coversAllRows(span))
            columns = &span;
    }
    if (!rows || !columns) {
        error = EndpointText::tr("Use one row range and one column range.");
        return false;
    }
    // Takes rows from one span and columns from the other, so "1-5 B-D" and "B-D 1-5" give the
    // same block.
    range = Range(rows->startRow, columns->startCol, rows->endRow, columns->endCol, 1);
    anchor = anchorOf(range);
    return true;
}

// Stops at the first bad item. Ranges read before it stay in the result together with their
// feedback, so callers must check ok before using them. An "m" in any item means the mainCell
// passed in, not the one being set in the result.
LauncherRangeParseResult parseLauncherRangeListInput(const QString &text, bool letters,
                                                     const TableModel *model, const Range &mainCell)
{
    LauncherRangeParseResult result;
    if (!model) {
        result.errorText = EndpointText::tr("No table is active.");
        return result;
    }
    if (text.trimmed().isEmpty()) {
        result.errorText = EndpointText::tr("Enter a range.");
        return result;
    }
    QStringList parts;
    if (!splitOutsideQuotes(text, parts, result.errorText))
        return result;
    QStringList feedback;
    for (const QString &rawPart : parts) {
        const QString part = rawPart.trimmed();
        if (part.isEmpty()) {
            result.errorText = EndpointText::tr("There is an empty range between commas.");
            break;
        }
        Range range;
        Range anchor;
        QString reason;
        bool parsed = false;
        RangeEndpoint single;
        bool recognised = false;
        // The error is not collected here, since failing as a single endpoint only means that the
        // other readings come next.
        if (parseRangeEndpoint(part, letters, model, single, nullptr)) {
            parsed
                = RangeEndpoint::toRange(single, letters, model, mainCell, range, anchor, reason);
        } else if (parsed = parseBlockRangeItem(part, letters, model, mainCell, range, anchor,
                                                reason, recognised);
                   !recognised) {
            QString left;
            QString right;
            RangeEndpoint first;
            RangeEndpoint second;
            parsed = splitRangeSides(part, left, right, &reason)
                && parseRangeEndpoint(left, letters, model, first, &reason)
                && parseRangeEndpoint(right, letters, model, second, &reason)
                && RangeEndpoint::combine(first, second, letters, model, mainCell, range, anchor,
                                          reason);
        }
        // Some failures give no reason, such as "m" without a main cell, and get the general hint
        // instead.
        if (!parsed) {
            if (reason.isEmpty())
                reason = EndpointText::tr(
                    "Use one cell, row, or column, or two of them separated by a space "
                    "or '-'.");
            result.errorText = EndpointText::tr("Invalid range \"%1\": %2").arg(part, reason);
            break;
        }
        // The first range decides the main cell; later ones leave it alone.
        if (result.ranges.empty())
            result.mainCell = anchor;
        // The description has to be made before the range is moved into the list.
        feedback.append(rangeDescriptionText(range, letters, model));
        result.ranges.push_back(std::move(range));
    }
    result.ok = !result.ranges.empty() && result.errorText.isEmpty();
    result.feedbackText = feedback.join(QStringLiteral("; "));
    return result;
}

// Works from visible positions back to what the user would type, the reverse of visibleRowOf and
// visibleColOf. With a row offset of 1, visible rows 6 to 8 that are also data rows 6 to 8 read
// "7-9".
QString spanToText(int first, int last, bool isRow, bool letters, const TableModel *model)
{
    auto endText = [&](int visible) {
        if (!isRow && letters)
            return Utilities::columnNumberToLetters(visible);
        const int data = isRow ? model->tableData.getRawRowIndex(visible)
                               : model->tableData.getRawColIndex(visible);
        const int offset = isRow ? model->rowNumberOffset : model->firstColumnIndex();
        // The sum is made in 64 bits so that a large index plus the offset cannot overflow. A
        // negative raw index is passed on as INT_MIN, without the offset.
        const qint64 user = data < 0 ? INT_MIN : qint64(data) + offset;
        return Utilities::formatInteger(user, model->numberFormat);
    };
    // Tested first because INT_MAX marks an open end and is no position to look up.
    if (last == INT_MAX)
        return QStringLiteral("%1-inf").arg(endText(first));
    if (first == last)
        return endText(first);
    return QStringLiteral("%1-%2").arg(endText(first), endText(last));
}

// Words a range by its type, and leaves out the columns or rows when they are all covered. Letters
// affect only the column texts; rows are shown as user numbers in both modes.
QString rangeDescriptionText(const Range &range, bool letters, const TableModel *model)
{
    const QString row = spanToText(range.startRow, range.startRow, true, letters, model);
    const QString column = spanToText(range.startCol, range.startCol, false, letters, model);
    const QString rows = spanToText(range.startRow, range.endRow, true, letters, model);
    const QString columns = spanToText(range.startCol, range.endCol, false, letters, model);
    switch (range.type) {
    case RangeType::Cell:
        return letters ? EndpointText::tr("Cell %1%2").arg(column, row)
                       : EndpointText::tr("Row %1, Column %2").arg(row, column);
    case RangeType::Row:
        return coversAllColumns(range) ? EndpointText::tr("Row %1").arg(row)
                                       : EndpointText::tr("Row %1, Columns %2").arg(row, columns);
    case RangeType::Column:
        return coversAllRows(range) ? EndpointText::tr("Column %1").arg(column)
                                    : EndpointText::tr("Rows %1, Column %2").arg(rows, column);
    default:
        // The row test comes first, so a block covering the entire table reads as "Rows" with an
        // open end. The columns-only text is left for blocks that cover all rows but not all
        // columns.
        if (coversAllColumns(range))
            return EndpointText::tr("Rows %1").arg(rows);
        if (!coversAllRows(range))
            return EndpointText::tr("Rows %1, Columns %2").arg(rows, columns);
        return EndpointText::tr("Columns %1").arg(columns);
    }
}
