#include "launcher/launcherinput.h"

#include "core/sortkeytypes.h"
#include "core/utilities_numbers.h"
#include "core/utilities_references.h"
#include "table/model/tablemodel.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <climits>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("MainWindow", text);
}

bool isQuote(QChar c)
{
    return c == u'"' || c == u'\'';
}

// Pieces of text between the separators that lie outside quoted runs; complete is false when
// a run is still open at the end.
QStringList splitOutsideQuotes(const QString &text, QChar separator, bool &complete)
{
    QStringList pieces;
    QString current;
    QChar open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!open.isNull()) {
            current.append(c);
            if (c == open) {
                if (i + 1 < text.size() && text.at(i + 1) == open)
                    current.append(text.at(++i));
                else
                    open = QChar();
            }
        } else if (isQuote(c)) {
            open = c;
            current.append(c);
        } else if (c == separator) {
            pieces.append(current);
            current.clear();
        } else {
            current.append(c);
        }
    }
    pieces.append(current);
    complete = open.isNull();
    return pieces;
}

// White space outside quotes folded to one space and dropped around hyphens, so "7 - 25" and
// "7-25" read alike.
QString foldSeparators(const QString &text)
{
    QString out;
    QChar open;
    bool pendingSpace = false;
    bool afterHyphen = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!open.isNull()) {
            out.append(c);
            if (c == open) {
                if (i + 1 < text.size() && text.at(i + 1) == open)
                    out.append(text.at(++i));
                else
                    open = QChar();
            }
            continue;
        }
        if (c.isSpace()) {
            pendingSpace = !afterHyphen && !out.isEmpty();
            continue;
        }
        if (c == u'-') {
            pendingSpace = false;
            afterHyphen = true;
            out.append(c);
            continue;
        }
        if (pendingSpace)
            out.append(u' ');
        pendingSpace = false;
        afterHyphen = false;
        if (isQuote(c))
            open = c;
        out.append(c);
    }
    return out;
}

QRegularExpression pattern(const char *text)
{
    return QRegularExpression(QString::fromLatin1(text), QRegularExpression::CaseInsensitiveOption);
}

// The name inside a quoted run that starts at text[start]; end is the index after the run.
bool readQuotedName(const QString &text, qsizetype start, QString &name, qsizetype &end)
{
    const QChar open = text.at(start);
    name.clear();
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        if (text.at(i) != open) {
            name.append(text.at(i));
            continue;
        }
        if (i + 1 < text.size() && text.at(i + 1) == open) {
            name.append(open);
            ++i;
            continue;
        }
        end = i + 1;
        return true;
    }
    return false;
}

bool resolveColumnName(const QString &name, const TableModel *model, int &visibleCol,
                       QString &error)
{
    const QStringList names = model->getAllColumnNames();
    visibleCol = -1;
    for (qsizetype col = 0; col < names.size(); ++col) {
        if (names.at(col).compare(name, Qt::CaseInsensitive) != 0)
            continue;
        if (visibleCol >= 0) {
            error = tr("More than one column is named \"%1\".").arg(name);
            return false;
        }
        visibleCol = int(col);
    }
    if (visibleCol < 0) {
        error = tr("No column is named \"%1\".").arg(name);
        return false;
    }
    return true;
}

// A typed user number of either axis as a visible index; a hidden or out-of-table number is
// refused with the axis's own text.
bool userToVisible(const QString &digits, const TableModel *model, Axis axis, int &visible,
                   QString &error)
{
    const bool row = axis == Axis::Row;
    bool ok = false;
    const int user = digits.toInt(&ok);
    const qint64 data = qint64(user) - (row ? model->rowNumberOffset : model->colNumberOffset);
    visible = -1;
    if (ok && data >= 0 && data <= INT_MAX) {
        visible = row ? model->tableData.getVisibleRowIndex(int(data), false)
                      : model->tableData.getVisibleColIndex(int(data), false);
    }
    if (visible < 0) {
        error = (row ? tr("Row %1 is not valid.") : tr("Column %1 is not valid.")).arg(digits);
        return false;
    }
    return true;
}

bool lettersToVisible(const QString &letters, const TableModel *model, int &visibleCol,
                      QString &error)
{
    visibleCol = Utilities::columnLettersToNumber(letters);
    if (visibleCol < 0 || visibleCol >= model->tableData.getVisibleColCount()) {
        error = tr("Column %1 is not valid.").arg(letters.toUpper());
        return false;
    }
    return true;
}

// One location as typed: a cell, a row, a column, the main cell or an infinity word. Rows and
// columns are visible indexes, INT_MIN where the token names none.
struct LocationToken
{
    enum Kind { Location, Main, Infinity, RowInfinity, ColInfinity };
    Kind kind = Location;
    int row = INT_MIN;
    int col = INT_MIN;
    bool hasRow() const { return row != INT_MIN; }
    bool hasCol() const { return col != INT_MIN; }
    bool isInfinity() const { return kind >= Infinity; }
};

QString unparsable(const QString &text)
{
    return tr("Could not parse \"%1\" as a cell, row, or column.").arg(text);
}

// A quoted column name, alone or with a row number before or after it.
bool readQuotedToken(const QString &text, const TableModel *model, LocationToken &token,
                     QString &error)
{
    static const QRegularExpression digits = pattern("^\\d+$");
    const qsizetype quote = std::find_if(text.begin(), text.end(), isQuote) - text.begin();
    const QString before = text.left(quote).trimmed();
    QString name;
    qsizetype end = 0;
    if (!readQuotedName(text, quote, name, end)) {
        error = tr("The quoted column name is incomplete.");
        return false;
    }
    const QString after = text.mid(end).trimmed();
    if ((!before.isEmpty() && !after.isEmpty())
        || (!before.isEmpty() && !digits.match(before).hasMatch())
        || (!after.isEmpty() && !digits.match(after).hasMatch())) {
        error = unparsable(text);
        return false;
    }
    if (!resolveColumnName(name, model, token.col, error))
        return false;
    const QString rowDigits = before.isEmpty() ? after : before;
    return rowDigits.isEmpty() || userToVisible(rowDigits, model, Axis::Row, token.row, error);
}

// bareIsColumn reads a lone number as a column, as the second end of "c2-5" does.
bool readToken(QString text, const TableModel *model, bool letters, bool bareIsColumn,
               LocationToken &token, QString &error)
{
    token = LocationToken();
    text = text.trimmed();
    const QString lower = text.toLower();
    if (lower == u"m") {
        token.kind = LocationToken::Main;
        return true;
    }
    if (lower == u"inf" || lower == u"rinf" || lower == u"cinf") {
        token.kind = lower == u"inf" ? LocationToken::Infinity
            : lower == u"rinf"       ? LocationToken::RowInfinity
                                     : LocationToken::ColInfinity;
        return true;
    }
    if (containsQuote(text))
        return readQuotedToken(text, model, token, error);

    static const QRegularExpression number = pattern("^(\\d+)$");
    QRegularExpressionMatch m = number.match(text);
    if (m.hasMatch()) {
        return bareIsColumn ? userToVisible(m.captured(1), model, Axis::Column, token.col, error)
                            : userToVisible(m.captured(1), model, Axis::Row, token.row, error);
    }
    if (letters) {
        static const QRegularExpression row = pattern("^(?:r|row)\\s+(\\d+)$");
        static const QRegularExpression column = pattern("^([a-z]+)$");
        static const QRegularExpression colRow = pattern("^([a-z]+)\\s*(\\d+)$");
        static const QRegularExpression rowCol = pattern("^(\\d+)\\s*([a-z]+)$");
        if ((m = row.match(text)).hasMatch())
            return userToVisible(m.captured(1), model, Axis::Row, token.row, error);
        if ((m = column.match(text)).hasMatch())
            return lettersToVisible(m.captured(1), model, token.col, error);
        if ((m = colRow.match(text)).hasMatch()) {
            return lettersToVisible(m.captured(1), model, token.col, error)
                && userToVisible(m.captured(2), model, Axis::Row, token.row, error);
        }
        if ((m = rowCol.match(text)).hasMatch()) {
            return userToVisible(m.captured(1), model, Axis::Row, token.row, error)
                && lettersToVisible(m.captured(2), model, token.col, error);
        }
    } else {
        static const QRegularExpression row = pattern("^r(?:ow)?\\s*(\\d+)$");
        static const QRegularExpression column = pattern("^c(?:ol)?\\s*(\\d+)$");
        static const QRegularExpression rowCol
            = pattern("^r(?:ow)?\\s*(\\d+)\\s*c(?:ol)?\\s*(\\d+)$");
        static const QRegularExpression colRow
            = pattern("^c(?:ol)?\\s*(\\d+)\\s*r(?:ow)?\\s*(\\d+)$");
        if ((m = row.match(text)).hasMatch())
            return userToVisible(m.captured(1), model, Axis::Row, token.row, error);
        if ((m = column.match(text)).hasMatch())
            return userToVisible(m.captured(1), model, Axis::Column, token.col, error);
        if ((m = rowCol.match(text)).hasMatch()) {
            return userToVisible(m.captured(1), model, Axis::Row, token.row, error)
                && userToVisible(m.captured(2), model, Axis::Column, token.col, error);
        }
        if ((m = colRow.match(text)).hasMatch()) {
            return userToVisible(m.captured(1), model, Axis::Column, token.col, error)
                && userToVisible(m.captured(2), model, Axis::Row, token.row, error);
        }
    }
    error = unparsable(text);
    return false;
}

QString cellText(int row, int col, bool letters, const TableModel *model)
{
    const int userRow = model->tableData.getRawRowIndex(row) + model->rowNumberOffset;
    const int colLabel
        = letters ? col : model->tableData.getRawColIndex(col) + model->colNumberOffset;
    return Utilities::cellLocationToText(userRow, colLabel, letters, model->numberFormat);
}

Range rowSpan(int first, int last)
{
    Range range(RangeType::Row, 1);
    range.startRow = first;
    range.endRow = last;
    range.startCol = 0;
    range.endCol = INT_MAX;
    return range;
}

Range colSpan(int first, int last)
{
    Range range(RangeType::Column, 1);
    range.startCol = first;
    range.endCol = last;
    range.startRow = 0;
    range.endRow = INT_MAX;
    return range;
}

// A row or column range holds one line; a span of several becomes the block of those lines,
// or selecting it would keep its first line only.
Range lineSpanAsBlock(Range range)
{
    if ((range.type == RangeType::Row && range.startRow != range.endRow)
        || (range.type == RangeType::Column && range.startCol != range.endCol))
        range.type = RangeType::Block;
    return range;
}

QString describeRange(const Range &range, bool letters, const TableModel *model)
{
    const QString rows = spanToText(range.startRow, range.endRow, true, letters, model);
    const QString cols = spanToText(range.startCol, range.endCol, false, letters, model);
    const bool oneRow = range.startRow == range.endRow;
    const bool oneCol = range.startCol == range.endCol;
    if (range.type == RangeType::Row)
        return (oneRow ? tr("Row %1") : tr("Rows %1")).arg(rows);
    if (range.type == RangeType::Column)
        return (oneCol ? tr("Column %1") : tr("Columns %1")).arg(cols);
    if (oneRow && oneCol)
        return cellText(range.startRow, range.startCol, letters, model);
    return (oneRow ? tr("Row %1, ") : tr("Rows %1, ")).arg(rows)
        + (oneCol ? tr("Column %1") : tr("Columns %1")).arg(cols);
}

// The main cell as a token; false when the table has none.
bool mainToken(const Range &mainRange, LocationToken &token)
{
    token.kind = LocationToken::Location;
    token.row = mainRange.startRow;
    token.col = mainRange.startCol;
    return mainRange.type != RangeType::None && token.row >= 0 && token.col >= 0;
}

// A block from a cell with open ends stays a block, so its rows are not read as a whole column.
Range blockFrom(int row, int col, int lastRow, int lastCol)
{
    Range range(row, col, lastRow, lastCol, 1);
    if (row != lastRow || col != lastCol)
        range.type = RangeType::Block;
    return range;
}

Range tokenRange(const LocationToken &token)
{
    if (!token.hasCol())
        return rowSpan(token.row, token.row);
    if (!token.hasRow())
        return colSpan(token.col, token.col);
    return Range(token.row, token.col, 1);
}

bool lonePart(const QString &text, bool letters, const TableModel *model,
              const Range &mainRange, Range &range, Range &anchor, QString &error)
{
    LocationToken token;
    if (!readToken(text, model, letters, false, token, error))
        return false;
    if (token.kind == LocationToken::Location) {
        range = tokenRange(token);
        anchor = Range(std::max(range.startRow, 0), std::max(range.startCol, 0), 1);
        return true;
    }
    LocationToken main;
    if (!mainToken(mainRange, main)) {
        error = token.kind == LocationToken::Main ? tr("There is no main cell.")
                                                  : tr("A lone infinity token needs a finite start.");
        return false;
    }
    anchor = Range(main.row, main.col, 1);
    const int lastRow = token.kind == LocationToken::ColInfinity ? main.row : INT_MAX;
    const int lastCol = token.kind == LocationToken::RowInfinity ? main.col : INT_MAX;
    range = token.kind == LocationToken::Main ? Range(main.row, main.col, 1)
                                              : blockFrom(main.row, main.col, lastRow, lastCol);
    return true;
}

// Two locations joined by a hyphen or a space.
bool pairPart(const QString &first, const QString &second, bool letters, const TableModel *model,
              const Range &mainRange, Range &range, Range &anchor, QString &error)
{
    LocationToken a;
    if (!readToken(first, model, letters, false, a, error))
        return false;
    if (a.isInfinity()) {
        error = tr("A range needs a finite start.");
        return false;
    }
    if (a.kind == LocationToken::Main && !mainToken(mainRange, a)) {
        error = tr("There is no main cell.");
        return false;
    }
    const bool columnOnly = a.hasCol() && !a.hasRow();
    LocationToken b;
    if (!readToken(second, model, letters, columnOnly && !letters, b, error))
        return false;
    if (b.kind == LocationToken::Main && !mainToken(mainRange, b)) {
        error = tr("There is no main cell.");
        return false;
    }
    anchor = Range(a.hasRow() ? a.row : 0, a.hasCol() ? a.col : 0, 1);
    const bool rowOnly = a.hasRow() && !a.hasCol();
    if (b.isInfinity()) {
        const bool rowsOpen = b.kind != LocationToken::ColInfinity;
        const bool colsOpen = b.kind != LocationToken::RowInfinity;
        if ((rowOnly && !rowsOpen) || (columnOnly && !colsOpen)) {
            error = tr("That range is not supported.");
            return false;
        }
        if (rowOnly)
            range = rowSpan(a.row, INT_MAX);
        else if (columnOnly)
            range = colSpan(a.col, INT_MAX);
        else
            range = blockFrom(a.row, a.col, rowsOpen ? INT_MAX : a.row, colsOpen ? INT_MAX : a.col);
        return true;
    }
    const bool bRowOnly = b.hasRow() && !b.hasCol();
    const bool bColOnly = b.hasCol() && !b.hasRow();
    if (rowOnly && bRowOnly) {
        range = rowSpan(std::min(a.row, b.row), std::max(a.row, b.row));
    } else if (columnOnly && bColOnly) {
        range = colSpan(std::min(a.col, b.col), std::max(a.col, b.col));
    } else if (a.hasRow() && a.hasCol() && b.hasRow() && b.hasCol()) {
        range = Range(std::min(a.row, b.row), std::min(a.col, b.col), std::max(a.row, b.row),
                      std::max(a.col, b.col), 1);
    } else if ((rowOnly && bColOnly) || (columnOnly && bRowOnly)) {
        error = tr("Row-to-column ranges are not supported.");
        return false;
    } else {
        error = tr("That range is not supported.");
        return false;
    }
    return true;
}

// A single location or a pair, as one item or one side of "3-7 B-E".
bool spanPart(const QString &text, bool letters, const TableModel *model, const Range &mainRange,
              Range &range, Range &anchor, QString &error)
{
    const qsizetype hyphen = indexOfOutsideQuotes(text, u'-');
    if (hyphen < 0)
        return lonePart(text, letters, model, mainRange, range, anchor, error);
    const QString first = text.left(hyphen);
    const QString second = text.mid(hyphen + 1);
    if (first.trimmed().isEmpty() || second.trimmed().isEmpty()) {
        error = tr("The range is incomplete.");
        return false;
    }
    return pairPart(first, second, letters, model, mainRange, range, anchor, error);
}

bool rangeItem(const QString &item, bool letters, const TableModel *model, const Range &mainRange,
               Range &range, Range &anchor, QString &error)
{
    QString loneError;
    if (lonePart(item, letters, model, mainRange, range, anchor, loneError))
        return true;
    const QString folded = foldSeparators(item);
    bool complete = true;
    const QStringList sides = splitOutsideQuotes(folded, u' ', complete);
    if (!complete) {
        error = tr("The quoted column name is incomplete.");
        return false;
    }
    if (sides.size() == 1)
        return spanPart(folded, letters, model, mainRange, range, anchor, error);
    if (sides.size() != 2) {
        error = tr("Use one cell, row, or column, or two of them separated by a space or '-'.");
        return false;
    }
    const bool spans = indexOfOutsideQuotes(sides.at(0), u'-') >= 0
        || indexOfOutsideQuotes(sides.at(1), u'-') >= 0;
    if (!spans)
        return pairPart(sides.at(0), sides.at(1), letters, model, mainRange, range, anchor, error);
    Range first;
    Range second;
    Range firstAnchor;
    Range secondAnchor;
    if (!spanPart(sides.at(0), letters, model, mainRange, first, firstAnchor, error)
        || !spanPart(sides.at(1), letters, model, mainRange, second, secondAnchor, error))
        return false;
    if (first.type == RangeType::Column && second.type == RangeType::Row)
        std::swap(first, second);
    if (first.type != RangeType::Row || second.type != RangeType::Column) {
        error = tr("Use one row range and one column range.");
        return false;
    }
    range = Range(first.startRow, second.startCol, first.endRow, second.endCol, 1);
    anchor = Range(first.startRow, second.startCol, 1);
    return true;
}

} // namespace

int indexOfOutsideQuotes(const QString &text, QChar ch)
{
    QChar open;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (!open.isNull()) {
            if (c == open) {
                if (i + 1 < text.size() && text.at(i + 1) == open)
                    ++i;
                else
                    open = QChar();
            }
        } else if (isQuote(c)) {
            open = c;
        } else if (c == ch) {
            return int(i);
        }
    }
    return -1;
}

bool isPlainInteger(const QString &text)
{
    static const QRegularExpression digits(QStringLiteral("^\\d+$"));
    return digits.match(text.trimmed()).hasMatch();
}

bool containsQuote(const QString &text)
{
    return text.contains(u'"') || text.contains(u'\'');
}

bool isSqlFilterResponse(const QString &response, int *number)
{
    static const QString prefix = QStringLiteral("__SQL_FILTER__|");
    if (!response.startsWith(prefix, Qt::CaseSensitive))
        return false;
    bool ok = false;
    const int value = QStringView(response).mid(prefix.size()).toInt(&ok, 10);
    if (ok && number)
        *number = value;
    return ok;
}

QString spanToText(int first, int last, bool isRow, bool letters, const TableModel *model)
{
    auto endText = [&](int visible) {
        if (!isRow && letters)
            return Utilities::columnNumberToLetters(visible);
        const int data = isRow ? model->tableData.getRawRowIndex(visible)
                               : model->tableData.getRawColIndex(visible);
        const int offset = isRow ? model->rowNumberOffset : model->colNumberOffset;
        const qint64 user = data < 0 ? INT_MIN : qint64(data) + offset;
        return Utilities::formatInteger(user, model->numberFormat);
    };
    if (last == INT_MAX)
        return QStringLiteral("%1-inf").arg(endText(first));
    if (first == last)
        return endText(first);
    return QStringLiteral("%1-%2").arg(endText(first), endText(last));
}

bool parseLauncherSingleCellInput(const QString &text, const TableModel *model, bool letters,
                                  int &row, int &col, QString &feedback, QString &error)
{
    row = -1;
    col = -1;
    feedback.clear();
    error.clear();
    if (!model) {
        error = tr("No table is active.");
        return false;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        error = tr("Enter a cell.");
        return false;
    }
    LocationToken token;
    if (!readToken(trimmed, model, letters, false, token, error)) {
        if (letters || error != unparsable(trimmed))
            return false;
        int userRow = INT_MIN;
        int userCol = INT_MIN;
        Utilities::parseCellLocation(userRow, userCol, trimmed, false, true);
        if (userRow == INT_MIN && userCol == INT_MIN)
            return false;
        error.clear();
        if ((userRow != INT_MIN
             && !userToVisible(QString::number(userRow), model, Axis::Row, token.row, error))
            || (userCol != INT_MIN
                && !userToVisible(QString::number(userCol), model, Axis::Column, token.col, error)))
            return false;
    }
    if (token.isInfinity()) {
        error = tr("Enter one cell, not an infinity range.");
        return false;
    }
    row = token.hasRow() && token.kind != LocationToken::Main ? token.row : model->mainCell.startRow;
    col = token.hasCol() && token.kind != LocationToken::Main ? token.col : model->mainCell.startCol;
    if (row < 0 || col < 0) {
        row = -1;
        col = -1;
        error = tr("Enter a valid cell.");
        return false;
    }
    feedback = cellText(row, col, letters, model);
    return true;
}

bool parseLauncherSingleColumnInput(const QString &text, const TableModel *model, bool letters,
                                    int &colUser, int &colVisible, QString &feedback,
                                    QString &error)
{
    colUser = INT_MIN;
    colVisible = -1;
    feedback.clear();
    error.clear();
    if (!model) {
        error = tr("No table is active.");
        return false;
    }
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) {
        error = tr("Enter a column.");
        return false;
    }
    if (indexOfOutsideQuotes(trimmed, u'-') >= 0) {
        error = tr("Enter one column, not a range.");
        return false;
    }
    int visible = -1;
    if (containsQuote(trimmed)) {
        QString name;
        qsizetype end = 0;
        if (!isQuote(trimmed.front()) || !readQuotedName(trimmed, 0, name, end)
            || end != trimmed.size()) {
            error = tr("Use one quoted column name.");
            return false;
        }
        if (!resolveColumnName(name, model, visible, error))
            return false;
    } else if (letters) {
        static const QRegularExpression lettersOnly(QStringLiteral("^[A-Za-z]+$"));
        if (!lettersOnly.match(trimmed).hasMatch()) {
            error = tr("Enter a column letter or a quoted column name.");
            return false;
        }
        if (!lettersToVisible(trimmed, model, visible, error))
            return false;
    } else {
        int row = INT_MIN;
        int user = INT_MIN;
        Utilities::parseCellLocation(row, user, trimmed, false, false);
        if (user == INT_MIN) {
            error = tr("Enter a column number or a quoted column name.");
            return false;
        }
        if (!userToVisible(QString::number(user), model, Axis::Column, visible, error))
            return false;
    }
    colVisible = visible;
    colUser = model->tableData.getRawColIndex(visible) + (letters ? 0 : model->colNumberOffset);
    feedback = letters ? tr("Column %1").arg(Utilities::columnNumberToLetters(visible))
                       : tr("Column %1").arg(Utilities::formatInteger(colUser, model->numberFormat));
    return true;
}

bool resolveColumnListItem(const QString &item, const TableModel *model, bool letters,
                           int &colUser, int &colVisible, QString &error)
{
    if (letters && isPlainInteger(item)) {
        QString feedback;
        const bool ok = userToVisible(item.trimmed(), model, Axis::Column, colVisible, error);
        colUser = ok ? item.trimmed().toInt() : INT_MIN;
        return ok;
    }
    QString feedback;
    return parseLauncherSingleColumnInput(item, model, letters, colUser, colVisible, feedback,
                                          error);
}

bool parseLauncherColumnListInput(const QString &text, const TableModel *model, bool letters,
                                  std::vector<int> &colsUser, QString &feedback,
                                  QString &error)
{
    colsUser.clear();
    feedback.clear();
    error.clear();
    if (!model) {
        error = tr("No table is active.");
        return false;
    }
    if (text.trimmed().isEmpty()) {
        error = tr("Enter one or more columns.");
        return false;
    }
    bool complete = true;
    const QStringList items = splitOutsideQuotes(text, u',', complete);
    if (!complete) {
        error = tr("The quoted column name is incomplete.");
        return false;
    }
    for (const QString &item : items) {
        if (item.trimmed().isEmpty()) {
            error = tr("There is an empty column between commas.");
            colsUser.clear();
            return false;
        }
        const int hyphen = indexOfOutsideQuotes(item, u'-');
        int first = INT_MIN;
        int last = INT_MIN;
        int visible = -1;
        if (!resolveColumnListItem(hyphen < 0 ? item : item.left(hyphen), model, letters, first,
                                   visible, error)
            || (hyphen >= 0
                && !resolveColumnListItem(item.mid(hyphen + 1), model, letters, last, visible,
                                          error))) {
            colsUser.clear();
            return false;
        }
        if (hyphen < 0)
            last = first;
        for (int col = std::min(first, last); col <= std::max(first, last); ++col)
            colsUser.push_back(col);
    }
    if (colsUser.empty()) {
        error = tr("No columns were selected.");
        return false;
    }
    std::vector<int> sorted = colsUser;
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    feedback = Utilities::columnListToText(sorted, true, letters, model->numberFormat);
    return true;
}

LauncherRangeParseResult parseLauncherRangeListInput(const QString &text, bool letters,
                                                     const TableModel *model,
                                                     const Range &mainRange)
{
    LauncherRangeParseResult result;
    if (!model) {
        result.error = tr("No table is active.");
        return result;
    }
    if (text.trimmed().isEmpty()) {
        result.error = tr("Enter a range.");
        return result;
    }
    bool complete = true;
    const QStringList items = splitOutsideQuotes(text, u',', complete);
    if (!complete) {
        result.error = tr("The quoted column name is incomplete.");
        return result;
    }
    QStringList descriptions;
    for (const QString &rawItem : items) {
        const QString item = rawItem.trimmed();
        if (item.isEmpty()) {
            result.error = tr("There is an empty range between commas.");
            result.ranges.clear();
            return result;
        }
        Range range;
        Range anchor;
        QString reason;
        if (!rangeItem(item, letters, model, mainRange, range, anchor, reason)) {
            if (reason.isEmpty())
                reason = tr("Use one cell, row, or column, or two of them separated by a space "
                            "or '-'.");
            result.error = tr("Invalid range \"%1\": %2").arg(item, reason);
            result.ranges.clear();
            return result;
        }
        if (result.ranges.empty())
            result.anchor = anchor;
        descriptions.append(describeRange(range, letters, model));
        result.ranges.push_back(lineSpanAsBlock(std::move(range)));
    }
    result.ok = !result.ranges.empty();
    result.description = descriptions.join(QStringLiteral("; "));
    return result;
}

std::vector<OptionData> fontFamilyOptions()
{
    std::vector<OptionData> options;
    const QStringList families = QFontDatabase::families();
    options.reserve(std::size_t(families.size()));
    for (const QString &family : families) {
        OptionData option;
        option.text = family;
        options.push_back(std::move(option));
    }
    return options;
}
