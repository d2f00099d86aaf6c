/*
 * Converts between cell positions, column letters or index ranges and the texts a user reads or
 * types, and does the list work behind them. INT_MIN stands for a missing row or column in both
 * directions, and ranges are inclusive (first, last) pairs. The parsers try patterns in a fixed
 * order, where an earlier match decides what later ones may still fill in; the patterns are
 * compiled on first use and kept. The list helpers merge, split or filter indexes, and the two
 * permutation functions divide their work into blocks on the thread pool.
 */
#include "core/utilities_references.h"

#include "core/threadpool.h"
#include "core/utilities_numbers.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <atomic>
#include <climits>
#include <iterator>

namespace Utilities {

namespace {

// Reads the named capture of the first match into out. A capture that did not take part, or
// a number that int cannot hold, leaves out missing (INT_MIN) and fails the trial.
bool captureTrial(const QRegularExpression &pattern, const QString &text, QStringView name,
                  int &out)
{
    // Written before the match is tried, so a failed trial also wipes what out held before.
    // Callers may chain trials on one variable, but must not try again after a success.
    out = INT_MIN;
    const QRegularExpressionMatch match = pattern.match(text);
    if (!match.hasMatch() || match.capturedStart(name) < 0)
        return false;
    bool ok = false;
    const int value = match.capturedView(name).toInt(&ok);
    if (!ok)
        return false;
    out = value;
    return true;
}

QRegularExpression makePattern(const char *text)
{
    return QRegularExpression(QString::fromLatin1(text));
}

// Each letter after the first is optional, so r5, ro 5 and row 5 all match. The macros are joined
// to the neighbouring literals, and the capture names must stay row and col, because captureTrial
// asks for them by name.
#define P_ROW "ro?w?\\s*(?<row>-?\\d+)"
#define P_COL "co?l?u?m?n?\\s*(?<col>-?\\d+)"

void parseDigitLocation(int &row, int &column, const QString &text, bool preferRow)
{
    static const QRegularExpression rowWord = makePattern(P_ROW);
    static const QRegularExpression colWord = makePattern(P_COL);
    static const QRegularExpression twoNumbers = makePattern("(?<row>-?\\d+)\\s+(?<col>-?\\d+)");
    static const QRegularExpression numberBeforeCol = makePattern("(?<row>-?\\d+).*" P_COL);
    // The \\D keeps one number from being split in two: without it, c12 would give column 1 and
    // row 2. The \\s+ in numberAfterRow does the same for r12.
    static const QRegularExpression numberAfterCol = makePattern(P_COL ".*\\D(?<row>-?\\d+)");
    static const QRegularExpression numberBeforeRow = makePattern("(?<col>-?\\d+).*" P_ROW);
    static const QRegularExpression numberAfterRow = makePattern(P_ROW "\\s+(?<col>-?\\d+)");
    static const QRegularExpression leadingRow = makePattern("^(?<row>-?\\d+)");
    static const QRegularExpression leadingCol = makePattern("^(?<col>-?\\d+)");

    bool rowFound = captureTrial(rowWord, text, u"row", row);
    bool colFound = captureTrial(colWord, text, u"col", column);
    // Two bare numbers count as row, then column, but only when neither word was found: 3 4 is row
    // 3, column 4.
    if (!rowFound && !colFound) {
        rowFound = captureTrial(twoNumbers, text, u"row", row);
        colFound = captureTrial(twoNumbers, text, u"col", column);
    }
    // One word was found, so a number on either side of it fills the other place: both 4 c7 and
    // c7, 4 give row 4, column 7. The number before the word is tried first.
    if (colFound && !rowFound) {
        rowFound = captureTrial(numberBeforeCol, text, u"row", row)
            || captureTrial(numberAfterCol, text, u"row", row);
    }
    if (rowFound && !colFound) {
        colFound = captureTrial(numberBeforeRow, text, u"col", column)
            || captureTrial(numberAfterRow, text, u"col", column);
    }
    if (!rowFound && !colFound) {
        // Both outputs are INT_MIN by now, so a lone number sets one of them and the other stays
        // missing: 12 is row 12 with preferRow, else column 12.
        if (preferRow)
            captureTrial(leadingRow, text, u"row", row);
        else
            captureTrial(leadingCol, text, u"col", column);
    }
}

#undef P_ROW
#undef P_COL

// The first pattern that matches decides, so the combined forms must stand before the single ones;
// otherwise b12 would be read as a column alone. It gives column 1, row 12, as does 12b. Expects
// lowercase text. An output whose capture is absent keeps the caller's value, unlike in
// parseDigitLocation, so callers set both beforehand.
void parseLetterLocation(int &row, int &column, const QString &text)
{
    static const QRegularExpression patterns[] = {
        makePattern("(?<col>[a-z]+)[^0-9a-z]*(?<row>\\d+)"),
        makePattern("(?<row>\\d+)[^0-9a-z]*(?<col>[a-z]+)"),
        makePattern("(?<col>[a-z]+)"),
        makePattern("(?<row>\\d+)"),
    };
    for (const QRegularExpression &pattern : patterns) {
        const QRegularExpressionMatch match = pattern.match(text);
        if (!match.hasMatch())
            continue;
        if (match.capturedStart(u"row") >= 0) {
            bool ok = false;
            const int value = match.capturedView(u"row").toInt(&ok);
            row = ok ? value : INT_MIN;
        }
        if (match.capturedStart(u"col") >= 0)
            column = columnLettersToNumber(match.captured(u"col"));
        return;
    }
}

// Reads a (min, max) pair from two captures, the second optional; false when a number is
// beyond the int range.
bool readNumberPair(const QRegularExpressionMatch &match, QStringView first, QStringView second,
                    std::pair<int, int> &pair)
{
    bool ok = false;
    const int a = match.capturedView(first).toInt(&ok);
    if (!ok)
        return false;
    // A lone number becomes a range of one: 7 gives (7, 7). A reversed range is put in order, so
    // 9-4 gives (4, 9).
    int b = a;
    if (match.capturedStart(second) >= 0) {
        b = match.capturedView(second).toInt(&ok);
        if (!ok)
            return false;
    }
    pair = { std::min(a, b), std::max(a, b) };
    return true;
}

} // namespace

QString cellLocationToText(int row, int column, bool useLetters, NumberFormatType format)
{
    // Tested before any formatting, so the marker INT_MIN is never written out as a number.
    const bool hasRow = row != INT_MIN;
    const bool hasColumn = column != INT_MIN;
    if (!hasRow && !hasColumn)
        return QCoreApplication::translate("Utilities", "(No cell selected)");
    const QString rowText = hasRow ? formatInteger(row, format) : QString();
    const QString columnText = !hasColumn ? QString()
        : useLetters                      ? columnNumberToLetters(column)
                                          : formatInteger(column, format);
    if (!hasRow)
        return QCoreApplication::translate("Utilities", "Column %1").arg(columnText);
    if (!hasColumn)
        return QCoreApplication::translate("Utilities", "Row %1").arg(rowText);
    // Column before row, with nothing between them: row 12, column 1 reads Cell B12. The numbers
    // are shown as passed in, with no offset added.
    if (useLetters)
        return QCoreApplication::translate("Utilities", "Cell %1%2").arg(columnText, rowText);
    return QCoreApplication::translate("Utilities", "Row %1, Column %2").arg(rowText, columnText);
}

QString columnNumberToText(int column, bool useLetters, NumberFormatType format)
{
    return cellLocationToText(INT_MIN, column, useLetters, format);
}

QString rowNumberToText(int row, NumberFormatType format)
{
    return cellLocationToText(row, INT_MIN, false, format);
}

// Columns count from 0, and a negative one gives an empty text. Letters have no zero digit, so
// each step to the left first takes one off the quotient: for 26 the last letter is A, the
// quotient 1 becomes 0, and the result is AA. Likewise 701 is ZZ and 702 is AAA.
QString columnNumberToLetters(int column)
{
    if (column < 0)
        return QString();
    QString letters(1, QChar(u'A' + column % 26));
    for (int q = column / 26; q > 0; q /= 26) {
        --q;
        letters.prepend(QChar(u'A' + q % 26));
    }
    return letters;
}

int columnLettersToNumber(const QString &text)
{
    // Only ASCII letters count: a full case mapping would read 'ß' as "SS".
    const QString trimmed = text.trimmed();
    // Seven letters can exceed the int range; six ('ZZZZZZ' is 321,272,405) cannot.
    if (trimmed.isEmpty() || trimmed.size() > 6)
        return INT_MIN;
    int value = 0;
    for (QChar c : trimmed) {
        const char16_t u = c.unicode();
        int digit = 0;
        if (u >= u'a' && u <= u'z')
            digit = u - u'a' + 1;
        else if (u >= u'A' && u <= u'Z')
            digit = u - u'A' + 1;
        else
            return INT_MIN;
        // Letters count from 1 here, and the final - 1 brings the result back to a count from 0:
        // AB is 1 * 26 + 2 = 28, so column 27. This undoes columnNumberToLetters.
        value = value * 26 + digit;
    }
    return value - 1;
}

QString columnLabel(int column, bool withWord, bool useLetters)
{
    // Plain digits, without the thousands separators that formatInteger can add in the other
    // column texts.
    const QString label = useLetters ? columnNumberToLetters(column) : QString::number(column);
    return withWord ? QCoreApplication::translate("Utilities", "Column %1").arg(label) : label;
}

QString columnListToText(std::vector<int> columns, bool withWord, bool useLetters,
                         NumberFormatType format)
{
    // Needed before runs.front() below, which must have a run to read.
    if (columns.empty())
        return QString();
    auto label = [&](int column) {
        return useLetters ? columnNumberToLetters(column) : formatInteger(column, format);
    };
    // columns must be ascending, as indexRuns requires. In letters, 0, 1, 2, 5 becomes A-C, F.
    const IntPairVec runs = indexRuns(columns);
    QStringList items;
    items.reserve(qsizetype(runs.size()));
    for (const auto &run : runs) {
        if (run.first == run.second)
            items.append(label(run.first));
        else
            items.append(QStringLiteral("%1-%2").arg(label(run.first), label(run.second)));
    }
    // A single run also takes the plural when it spans more than one column: 0 and 1 give Columns
    // A-B.
    const bool several = runs.size() > 1 || runs.front().first != runs.front().second;
    if (several) {
        const QString list = items.join(QLatin1String(", "));
        return withWord ? QCoreApplication::translate("Utilities", "Columns %1").arg(list) : list;
    }
    return withWord ? QCoreApplication::translate("Utilities", "Column %1").arg(items.front())
                    : items.front();
}

void parseCellLocation(int &row, int &column, QString text, bool useLetters, bool preferRow)
{
    // The patterns of both parsers hold lowercase letters only, so B12 or Row 5 would not match
    // without this.
    text = text.toLower();
    if (useLetters)
        parseLetterLocation(row, column, text);
    else
        parseDigitLocation(row, column, text, preferRow);
}

void parseRowNumber(int &row, QString text)
{
    // Takes the column that the shared parser may find and is then dropped. For c3 the row
    // therefore ends as INT_MIN.
    int column = INT_MIN;
    parseCellLocation(row, column, std::move(text), false, true);
}

// A bare number means rows: 5 and 5 rows set rows and leave columns untouched. Only when that
// fails, with rows now INT_MIN, is a column count looked for, as in col 3 or 3 cols. If nothing
// matches, both end as INT_MIN. The case is not folded here, so the words match in lowercase only.
void parseColumnWiseShape(int &rows, int &columns, QString text)
{
    static const QRegularExpression bareRows = makePattern("^r?o?w?\\s*(?<row>\\d+)\\s*r?o?w?s?$");
    static const QRegularExpression wordFirst = makePattern("^co?l?u?m?n?\\s*(?<col>\\d+)");
    static const QRegularExpression numberFirst = makePattern("^(?<col>\\d+)\\s*co?l?u?m?n?s?");
    if (!captureTrial(bareRows, text, u"row", rows)) {
        if (!captureTrial(wordFirst, text, u"col", columns))
            captureTrial(numberFirst, text, u"col", columns);
    }
}

// The mirror of parseColumnWiseShape: a bare number means columns here, and 2 rows sets rows while
// columns becomes INT_MIN.
void parseRowWiseShape(int &rows, int &columns, QString text)
{
    static const QRegularExpression bareColumns
        = makePattern("^c?o?l?u?m?n?\\s*(?<col>\\d+)\\s*c?o?l?u?m?n?s?$");
    static const QRegularExpression wordFirst = makePattern("^ro?w?\\s*(?<row>\\d+)");
    static const QRegularExpression numberFirst = makePattern("^(?<row>\\d+)\\s*ro?w?s?");
    if (!captureTrial(bareColumns, text, u"col", columns)) {
        if (!captureTrial(wordFirst, text, u"row", rows))
            captureTrial(numberFirst, text, u"row", rows);
    }
}

void parseRangeListText(IntPairVec &rows, IntPairVec &columns, QString text, bool useLetters,
                        bool bareNumbersAreRows)
{
    static const QRegularExpression bareNumbers
        = makePattern("^(?<num1>-?\\d+)(?:\\s*-\\s*(?<num2>-?\\d+))?$");
    static const QRegularExpression letterModeRows
        = makePattern("^ro?w?s?\\s*(?<row1>-?\\d+)(?:\\s*-\\s*(?<row2>-?\\d+))?$");
    static const QRegularExpression letterColumns
        = makePattern("^([a-zA-Z]+)(?:\\s*-\\s*([a-zA-Z]+))?$");
    static const QRegularExpression digitModeRows
        = makePattern("^ro?w?s?\\s*(?<row1>-?\\d+)(?:\\s*-\\s*(?:ro?w?s?\\s*)?(?<row2>-?\\d+))?$");
    static const QRegularExpression digitModeColumns
        = makePattern("^co?l?u?m?n?s?\\s*(?<col1>-?\\d+)"
                      "(?:\\s*-\\s*(?:co?l?u?m?n?s?\\s*)?(?<col2>-?\\d+))?$");

    // Old contents go even when no piece can be read. A piece that fails is skipped and the rest
    // still count. The pairs stay in typed order and may overlap: 1-3, 2-5 gives two pairs, which
    // mergeIntPairs can join.
    rows.clear();
    columns.clear();
    const QStringList pieces = text.split(u',', Qt::SkipEmptyParts);
    for (const QString &rawPiece : pieces) {
        const QString piece = rawPiece.trimmed().toLower();
        if (piece.isEmpty())
            continue;
        std::pair<int, int> pair;
        QRegularExpressionMatch match = bareNumbers.match(piece);
        if (match.hasMatch()) {
            if (!readNumberPair(match, u"num1", u"num2", pair))
                continue;
            // In letter mode a bare number can only be a row, so without bareNumbersAreRows it is
            // dropped.
            if (bareNumbersAreRows)
                rows.push_back(pair);
            else if (!useLetters)
                columns.push_back(pair);
            continue;
        }
        if (useLetters) {
            // Rows need digits after the word, so r5 is a row here, while a lone r falls through
            // to the letters and is column 17.
            match = letterModeRows.match(piece);
            if (match.hasMatch()) {
                if (readNumberPair(match, u"row1", u"row2", pair))
                    rows.push_back(pair);
                continue;
            }
            match = letterColumns.match(piece);
            if (match.hasMatch()) {
                const int first = columnLettersToNumber(match.captured(1));
                const int last = match.capturedStart(2) >= 0
                    ? columnLettersToNumber(match.captured(2))
                    : first;
                // Either end may be INT_MIN, for more than six letters, and then the whole piece
                // is dropped. Reversed letters are put in order: c-a gives (0, 2).
                if (first != INT_MIN && last != INT_MIN)
                    columns.emplace_back(std::min(first, last), std::max(first, last));
            }
            continue;
        }
        // The word may be repeated after the dash in digit mode, so rows 2-r4 gives (2, 4).
        match = digitModeRows.match(piece);
        if (match.hasMatch()) {
            if (readNumberPair(match, u"row1", u"row2", pair))
                rows.push_back(pair);
            continue;
        }
        match = digitModeColumns.match(piece);
        if (match.hasMatch() && readNumberPair(match, u"col1", u"col2", pair))
            columns.push_back(pair);
    }
}

double sum(const std::vector<double> &values)
{
    double total = 0.0;
    for (double value : values)
        total += value;
    return total;
}

// Sorting by first value means a pair can only join the last merged block. Touching blocks join as
// well as overlapping ones, and std::max keeps a pair that lies inside a block from shortening it:
// (1, 3), (4, 6), (5, 5), (9, 9) gives (1, 6), (9, 9). Expects first <= second in each pair.
IntPairVec mergeIntPairs(IntPairVec pairs)
{
    std::sort(pairs.begin(), pairs.end());
    IntPairVec merged;
    for (const auto &pair : pairs) {
        // In 64 bits: a block ending at INT_MAX has no int last + 1.
        if (!merged.empty() && qint64(pair.first) <= qint64(merged.back().second) + 1)
            merged.back().second = std::max(merged.back().second, pair.second);
        else
            merged.push_back(pair);
    }
    return merged;
}

// values must be ascending; repeats are allowed and stay within their run. 1, 2, 2, 3, 7 gives (1,
// 3), (7, 7).
IntPairVec indexRuns(const std::vector<int> &values)
{
    IntPairVec runs;
    if (values.empty())
        return runs;
    int first = values.front();
    int previous = first;
    for (size_t i = 1; i < values.size(); ++i) {
        const int value = values[i];
        // In 64 bits, since previous + 1 would overflow at INT_MAX.
        if (qint64(value) > qint64(previous) + 1) {
            runs.emplace_back(first, previous);
            first = value;
        }
        previous = value;
    }
    runs.emplace_back(first, previous);
    return runs;
}

// Writes the pairs as they come, neither sorted nor merged: (0, 2), (4, 4) in letters is A-C, E.
QString indexPairsToText(const IntPairVec &pairs, bool letters, NumberFormatType format)
{
    const auto valueText = [letters, format](int value) {
        return letters ? columnNumberToLetters(value) : formatInteger(value, format);
    };
    QStringList pieces;
    pieces.reserve(qsizetype(pairs.size()));
    for (const auto &[first, last] : pairs) {
        pieces << (first == last ? valueText(first)
                                 : QStringLiteral("%1-%2").arg(valueText(first), valueText(last)));
    }
    return pieces.join(QStringLiteral(", "));
}

// An empty input leaves output as it was. Otherwise input itself is left sorted, with its repeats.
void sortUnique(std::vector<int> &output, std::vector<int> &input)
{
    if (input.empty())
        return;
    // Lists of hidden rows come mostly in order already, millions long.
    if (!std::is_sorted(input.begin(), input.end()))
        std::sort(input.begin(), input.end());
    std::vector<int> distinct;
    distinct.reserve(input.size());
    std::unique_copy(input.begin(), input.end(), std::back_inserter(distinct));
    // Assigned only after the last read of input, so both arguments may be the same vector.
    output = std::move(distinct);
}

// Both run over the pool: the sort of millions of lines and its undo call them on the GUI
// thread. The writes of distinct entries never meet; the atomic references keep an input
// with repeats, whose writes may meet, defined.
void invertPermutation(const std::vector<int> &permutation, std::vector<int> &output)
{
    // output stays empty when the input is refused, which is how a caller can tell. It must not be
    // the same vector as permutation, which is read after this.
    output.clear();
    const std::size_t n = permutation.size();
    std::vector<int> inverse(n);
    const int blocks = ThreadPool::blockCount(n, std::size_t(1) << 16);
    std::atomic_bool refused { false };
    const auto eachEntry = [&](const auto &body) {
        ThreadPool::runBlocks(blocks, [&](int block) {
            // Neighbouring blocks share their bound, so no index is missed or done twice: 10
            // entries in 3 blocks split at 0, 3, 6, 10.
            const std::size_t last = n * (std::size_t(block) + 1) / std::size_t(blocks);
            for (std::size_t i = n * std::size_t(block) / std::size_t(blocks); i < last; ++i) {
                if (!body(i)) {
                    refused.store(true, std::memory_order_relaxed);
                    return;
                }
            }
        });
    };
    // First pass: each entry writes its own index at its target, so 2, 0, 1 gives 1, 2, 0. A
    // refusal ends only the block that met it.
    eachEntry([&](std::size_t i) {
        const int target = permutation[i];
        if (target < 0 || std::size_t(target) >= n)
            return false;
        std::atomic_ref<int>(inverse[std::size_t(target)]).store(int(i), std::memory_order_relaxed);
        return true;
    });
    // The second pass indexes by the entries without a range check, so it may run only when all of
    // them passed the first.
    if (refused.load())
        return;
    // Every entry found where it wrote: no two entries share a target, so all n were written.
    eachEntry([&](std::size_t i) { return inverse[std::size_t(permutation[i])] == int(i); });
    // With a repeat such as 0, 0 one write replaces the other, so one of the two entries reads
    // back a foreign index and the result is not handed over.
    if (!refused.load())
        output = std::move(inverse);
}

bool isPermutation(const std::vector<int> &permutation)
{
    const std::size_t n = permutation.size();
    // One bit per entry: for millions of lines the marks stay in the cache.
    std::vector<quint64> seen((n + 63) / 64, 0);
    const int blocks = ThreadPool::blockCount(n, std::size_t(1) << 16);
    std::atomic_bool refused { false };
    ThreadPool::runBlocks(blocks, [&](int block) {
        const std::size_t last = n * (std::size_t(block) + 1) / std::size_t(blocks);
        for (std::size_t i = n * std::size_t(block) / std::size_t(blocks); i < last; ++i) {
            const int entry = permutation[i];
            if (entry < 0 || std::size_t(entry) >= n) {
                refused.store(true, std::memory_order_relaxed);
                return;
            }
            // Entry 70 is bit 6 of word 1. Entries from different blocks can share a word, so the
            // bit is set and its old state read in one atomic step; a bit already set means a
            // repeat. With n entries in range and none repeated, each value below n occurs once.
            const quint64 bit = quint64(1) << (std::size_t(entry) % 64);
            if (std::atomic_ref<quint64>(seen[std::size_t(entry) / 64])
                    .fetch_or(bit, std::memory_order_relaxed)
                & bit) {
                refused.store(true, std::memory_order_relaxed);
                return;
            }
        }
    });
    return !refused.load();
}

void keepIndexesIn(std::vector<int> &list, std::vector<int> allowed)
{
    // Sorted for the binary search, on a copy of the caller's list. The values kept in list hold
    // their order and repeats: 5, 2, 5, 9 with 9, 5 allowed leaves 5, 5, 9.
    std::sort(allowed.begin(), allowed.end());
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&allowed](int value) {
                                  return !std::binary_search(allowed.begin(), allowed.end(), value);
                              }),
               list.end());
}

} // namespace Utilities
