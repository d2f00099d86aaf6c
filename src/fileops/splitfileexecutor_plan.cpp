/*
 * Turns the settings for one axis of a table into a list of parts, each with a start, a label and
 * the table indexes it holds. planRows and planColumns choose the planner; header rows and columns
 * are left out of every part, since planning starts at the first data index. Equal and range
 * splits work on positions counted from 0 through the segment helpers, then shift the result past
 * the headers, while the group and separator planners read cell text and store table indexes
 * directly. Settings that cannot be used give an invalid plan, whereas an axis without data mostly
 * gives one part with no indexes.
 */
#include "core/utilities_numbers.h"
#include "fileops/splitfileexecutor.h"
#include "fileops/splitsource.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace {

constexpr int letterCount = 26;

// Half-open range of data indexes on one axis, where first + count equals end. Loops over table
// indexes run from first to end; helpers that count from 0 take count.
struct AxisBounds
{
    int first = 0; // the first data row or column
    int count = 0; // data rows or columns
    int end = 0;   // visible rows or columns
};

// Clamps the header count to the visible rows, so a table with more headers than rows gives count
// 0 and not a negative number. With 10 visible rows and 1 header row the result is first 1, count
// 9, end 10.
AxisBounds rowBounds(const SplitSource &source)
{
    const int visible = std::max(source.visibleRowCount(), 0);
    const int first = std::max(0, std::min(visible, source.headerRowCount()));
    return { first, std::max(0, visible - first), visible };
}

AxisBounds columnBounds(const SplitSource &source)
{
    const int visible = std::max(source.visibleColCount(), 0);
    const int first = std::max(0, std::min(visible, source.headerColCount()));
    return { first, std::max(0, visible - first), visible };
}

SplitAxisPlan invalidPlan()
{
    return {};
}

SplitAxisPlan validPlan(std::vector<SplitSegment> segments)
{
    return { std::move(segments), true };
}

// Data-relative parts moved to table indexes; a label that named the old start names the new.
std::vector<SplitSegment> shifted(std::vector<SplitSegment> segments, int offset)
{
    // Without headers both numberings agree, so the parts go back unchanged.
    if (offset == 0)
        return segments;
    for (SplitSegment &segment : segments) {
        // Must be tested before start moves, as it compares the label with the old start. With
        // offset 1 a part at 4 labelled "4" becomes a part at 5 labelled "5"; any other label is
        // kept.
        const bool labelIsStart = segment.label == QString::number(segment.start);
        segment.start += offset;
        for (int &index : segment.indexes)
            index += offset;
        if (labelIsStart)
            segment.label = QString::number(segment.start);
    }
    return segments;
}

// A part without indexes still has a valid start and a label, so an axis with no data can be
// planned as a single part.
SplitSegment emptyPartAt(int start)
{
    SplitSegment segment;
    segment.start = start;
    segment.label = QString::number(start);
    return segment;
}

QString blankOr(const QString &trimmed)
{
    return trimmed.isEmpty() ? SplitFileExecutor::tr("(Blank)") : trimmed;
}

// Group columns are counted over all visible columns, so a header column may be chosen as well.
bool groupColumnUsable(const SplitSource &source, int column)
{
    return column >= 0 && column < source.visibleColCount();
}

// Takes starts as table indexes, drops those in the headers or past the end and makes the rest
// data-relative. Data before the first given start is not lost, because segmentsFromStarts adds 0:
// with first 1, end 10 and the single start 5, the parts are 1-4 and 5-9. If no start survives,
// which is also the case when there is no data, the plan is invalid.
SplitAxisPlan rangePlan(const std::vector<int> &rangeStarts, const AxisBounds &bounds)
{
    std::vector<int> kept;
    for (const int start : rangeStarts) {
        if (start >= bounds.first && start < bounds.end)
            kept.push_back(start - bounds.first);
    }
    if (kept.empty())
        return invalidPlan();
    return validPlan(
        shifted(SplitFileExecutor::segmentsFromStarts(kept, bounds.count), bounds.first));
}

// anyOtherIsSize decides what an unknown "by" value means: columns pass true and fall back to a
// size split, rows pass false and get an invalid plan.
SplitAxisPlan equalPlan(const SplitEqualSpec &equal, const AxisBounds &bounds, bool anyOtherIsSize)
{
    std::vector<SplitSegment> segments;
    if (equal.by == SplitNumberOfFiles)
        segments = SplitFileExecutor::segmentsByCount(bounds.count, equal.numberOfFiles);
    else if (equal.by == SplitItemsPerFile || anyOtherIsSize)
        segments = SplitFileExecutor::segmentsBySize(bounds.count, equal.itemsPerFile);
    else
        return invalidPlan();
    return validPlan(shifted(std::move(segments), bounds.first));
}

// Fifteen significant digits hide binary rounding noise, so 0.1 + 0.2 reads 0.3 in a label.
QString numberLabel(double value)
{
    return QString::number(value, 'g', 15);
}

} // namespace

// Builds a run of consecutive indexes from start, labelled with start. A count of zero or less
// leaves the indexes empty.
SplitSegment SplitFileExecutor::makeSegment(int count, int start)
{
    SplitSegment segment = emptyPartAt(start);
    if (count > 0) {
        segment.indexes.resize(std::size_t(count));
        for (int i = 0; i < count; ++i)
            segment.indexes[std::size_t(i)] = start + i;
    }
    return segment;
}

// The result is sorted, free of duplicates and begins with 0, which segmentsFromStarts relies on
// to cover everything. For count 10, the starts 7, 3, 3, 12 become 0, 3, 7.
std::vector<int> SplitFileExecutor::normalizeStarts(const std::vector<int> &starts, int count)
{
    if (count <= 0)
        return { 0 };
    std::vector<int> kept { 0 };
    for (const int start : starts) {
        if (start >= 0 && start < count)
            kept.push_back(start);
    }
    std::sort(kept.begin(), kept.end());
    kept.erase(std::unique(kept.begin(), kept.end()), kept.end());
    return kept;
}

// Each part runs up to the next start and the last one up to count, so the parts cover 0 to count
// - 1 without gaps or overlap. Starts 0, 3, 7 with count 10 give lengths 3, 4 and 3.
std::vector<SplitSegment> SplitFileExecutor::segmentsFromStarts(const std::vector<int> &starts,
                                                                int count)
{
    if (count <= 0)
        return { emptyPartAt(0) };
    const std::vector<int> normalized = normalizeStarts(starts, count);
    std::vector<SplitSegment> segments;
    segments.reserve(normalized.size());
    for (std::size_t i = 0; i < normalized.size(); ++i) {
        const int start = normalized[i];
        const int next = i + 1 < normalized.size() ? normalized[i + 1] : count;
        segments.push_back(makeSegment(next - start, start));
    }
    if (segments.empty())
        segments.push_back(makeSegment(count, 0));
    return segments;
}

// The number of parts is an upper limit. Ten items in 4 parts give a step of 3 and lengths 3, 3,
// 3, 1, but ten items in 6 parts give a step of 2 and just 5 parts.
std::vector<SplitSegment> SplitFileExecutor::segmentsByCount(int count, int parts)
{
    if (count <= 0)
        return { emptyPartAt(0) };
    const qint64 wanted = std::max(1, parts);
    // Division rounded up; rounding down could leave a remainder that needs one part more than
    // wanted. The sum is done in 64 bits because count + wanted - 1 can exceed an int.
    const int step = int(std::max<qint64>(1, (qint64(count) + wanted - 1) / wanted));
    return segmentsBySize(count, step);
}

std::vector<SplitSegment> SplitFileExecutor::segmentsBySize(int count, int size)
{
    if (count <= 0)
        return { emptyPartAt(0) };
    // A size below 1 becomes 1, or the loop would never advance. The 64-bit step keeps start from
    // overflowing when both count and size are near the int limit.
    const qint64 step = std::max(1, size);
    std::vector<int> starts;
    for (qint64 start = 0; start < count; start += step)
        starts.push_back(int(start));
    return segmentsFromStarts(starts, count);
}

SplitAxisPlan SplitFileExecutor::planRows(const SplitSource &source, const SplitFileConfig &config)
{
    const AxisBounds bounds = rowBounds(source);
    const SplitRowSpec &rows = config.rows;
    // A disabled split still yields a valid plan, with all data rows in one part.
    if (!rows.enabled)
        return validPlan({ makeSegment(bounds.count, bounds.first) });
    switch (rows.mode) {
    case SplitEqualSplit:
        return equalPlan(rows.equal, bounds, false);
    case SplitGroups:
        if (rows.groups.groupBy == SplitByValue)
            return planValueGroups(source, rows.groups);
        if (rows.groups.groupBy == SplitByStartingLetter)
            return planLetterGroups(source, rows.groups);
        return planNumericGroups(source, rows.groups);
    case SplitRanges:
        return rangePlan(rows.rangeStarts, bounds);
    case SplitSeparators:
        return planSeparatorRows(source, rows.separators);
    default:
        return invalidPlan();
    }
}

SplitAxisPlan SplitFileExecutor::planColumns(const SplitSource &source,
                                             const SplitFileConfig &config)
{
    const AxisBounds bounds = columnBounds(source);
    const SplitColumnSpec &columns = config.columns;
    if (!columns.enabled)
        return validPlan({ makeSegment(bounds.count, bounds.first) });
    switch (columns.mode) {
    case SplitColumnEqualSplit:
        return equalPlan(columns.equal, bounds, true);
    case SplitColumnRanges:
        return rangePlan(columns.rangeStarts, bounds);
    default:
        return invalidPlan();
    }
}

// Groups rows by the text of one column, either gathering equal values from the whole table or
// starting a part at each change. The values A, B, A give two parts when combined and three
// otherwise. Parts come in order of first appearance.
SplitAxisPlan SplitFileExecutor::planValueGroups(const SplitSource &source,
                                                 const SplitGroupSpec &spec)
{
    if (!groupColumnUsable(source, spec.column))
        return invalidPlan();
    const AxisBounds bounds = rowBounds(source);
    if (bounds.count == 0)
        return validPlan({ emptyPartAt(bounds.first) });
    std::vector<SplitSegment> segments;
    QString text;
    if (spec.valueGrouping == SplitCombineSameValues) {
        QHash<QString, int> partOfValue;
        for (int row = bounds.first; row < bounds.end; ++row) {
            source.cellTextInto(row, spec.column, text);
            // The lookup uses the raw cell text and only the label is trimmed, so "x" and "x "
            // form two parts that both carry the label "x". Upper and lower case are distinct too.
            auto found = partOfValue.constFind(text);
            int part = 0;
            if (found == partOfValue.constEnd()) {
                // Taken before the push_back below, so the number is the index the new segment
                // will have.
                part = int(segments.size());
                partOfValue.insert(text, part);
                SplitSegment segment;
                segment.start = row;
                segment.label = blankOr(text.trimmed());
                segments.push_back(std::move(segment));
            } else {
                part = *found;
            }
            segments[std::size_t(part)].indexes.push_back(row);
        }
        return validPlan(std::move(segments));
    }
    QString previous;
    for (int row = bounds.first; row < bounds.end; ++row) {
        source.cellTextInto(row, spec.column, text);
        // The first row needs its own test: previous is still empty then, so a blank first cell
        // would count as unchanged and segments.back() would be called on an empty vector.
        if (row == bounds.first || text != previous) {
            SplitSegment segment;
            segment.start = row;
            segment.label = blankOr(text.trimmed());
            segments.push_back(std::move(segment));
        }
        segments.back().indexes.push_back(row);
        // Hands the current text to previous without a copy; the old string left in text is
        // overwritten by the next read.
        std::swap(previous, text);
    }
    return validPlan(std::move(segments));
}

// Commas and white space both separate pieces, so "A, F M-P" gives "A", "F" and "M-P". A dash with
// spaces around it does not survive as a range: "M - P" becomes three pieces.
QStringList SplitFileExecutor::letterTokens(const QString &text)
{
    static const QRegularExpression whiteSpace(QStringLiteral("\\s+"));
    QString spaced = text;
    spaced.replace(QLatin1Char(','), QLatin1Char(' '));
    return spaced.split(whiteSpace, Qt::SkipEmptyParts);
}

// Returns sorted letter numbers without duplicates, ignoring case. "m-p" and "P-M" both give 12 to
// 15, while "EA" has no dash and gives 0 and 4. Characters outside A-Z are skipped, so the result
// can be empty.
std::vector<int> SplitFileExecutor::lettersOfToken(const QString &token)
{
    const QString piece = token.trimmed().toUpper();
    const auto letterAt = [&piece](qsizetype i) {
        const char16_t c = piece.at(i).unicode();
        return c >= u'A' && c <= u'Z' ? int(c - u'A') : -1;
    };
    std::vector<int> letters;
    if (piece.isEmpty())
        return letters;
    const qsizetype dash = piece.indexOf(QLatin1Char('-'));
    const int first = letterAt(0);
    const int last = letterAt(piece.size() - 1);
    // A range needs a letter at both ends with a dash between them. "-F" fails this and is read
    // letter by letter, giving just F.
    if (dash > 0 && dash < piece.size() - 1 && first >= 0 && last >= 0) {
        for (int letter = std::min(first, last); letter <= std::max(first, last); ++letter)
            letters.push_back(letter);
        return letters;
    }
    for (qsizetype i = 0; i < piece.size(); ++i) {
        if (const int letter = letterAt(i); letter >= 0)
            letters.push_back(letter);
    }
    std::sort(letters.begin(), letters.end());
    letters.erase(std::unique(letters.begin(), letters.end()), letters.end());
    return letters;
}

// Both arguments are letter numbers from 0 to 25: 0 and 4 give "A-E", 2 and 2 give "C".
QString SplitFileExecutor::letterRangeLabel(int first, int last)
{
    const QChar a(char16_t(u'A' + first));
    if (first == last)
        return QString(a);
    return QStringLiteral("%1-%2").arg(a, QChar(char16_t(u'A' + last)));
}

// Divides the alphabet into consecutive groups and sorts rows into them by the first letter of the
// trimmed cell text. Groups come in alphabetical order, with "Other" last and groups without rows
// dropped.
SplitAxisPlan SplitFileExecutor::planLetterGroups(const SplitSource &source,
                                                  const SplitGroupSpec &spec)
{
    if (!groupColumnUsable(source, spec.column))
        return invalidPlan();
    const AxisBounds bounds = rowBounds(source);
    if (bounds.count == 0)
        return validPlan({ emptyPartAt(bounds.first) });

    // Starting at 0 makes the groups cover all 26 letters, so each entry of groupOfLetter gets
    // assigned.
    std::vector<int> starts { 0 };
    if (spec.letterGrouping == SplitLettersExplicit) {
        for (const QString &token : letterTokens(spec.letterStarts)) {
            const std::vector<int> letters = lettersOfToken(token);
            // Just the lowest letter of a piece counts, as a group start; the end of a range does
            // not close the group. "F M-P" gives the starts 0, 5, 12 and the groups A-E, F-L, M-Z.
            if (!letters.empty())
                starts.push_back(*std::min_element(letters.begin(), letters.end()));
        }
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    } else {
        // For a number of divisions the width is 26 divided by it, rounded up. Four divisions give
        // width 7 and A-G, H-N, O-U, V-Z; ten give width 3 and only nine groups.
        const int width = spec.letterGrouping == SplitLettersPerGroup
            ? std::max(1, spec.lettersPerGroup)
            : std::max(1,
                       (letterCount + std::max(1, spec.letterDivisions) - 1)
                           / std::max(1, spec.letterDivisions));
        for (int start = width; start < letterCount; start += width)
            starts.push_back(start);
    }
    std::array<int, letterCount> groupOfLetter {};
    std::vector<SplitSegment> groups;
    for (std::size_t g = 0; g < starts.size(); ++g) {
        const int last = g + 1 < starts.size() ? starts[g + 1] - 1 : letterCount - 1;
        for (int letter = starts[g]; letter <= last; ++letter)
            groupOfLetter[std::size_t(letter)] = int(g);
        SplitSegment segment;
        segment.label = letterRangeLabel(starts[g], last);
        groups.push_back(std::move(segment));
    }
    SplitSegment other;
    other.label = tr("Other");
    QString text;
    for (int row = bounds.first; row < bounds.end; ++row) {
        source.cellTextInto(row, spec.column, text);
        const QString trimmed = text.trimmed();
        // Blank text maps to 0, which lies outside A-Z and so lands in "Other", along with digits
        // and accented letters.
        const char16_t first = trimmed.isEmpty() ? 0 : trimmed.at(0).toUpper().unicode();
        SplitSegment &part = first >= u'A' && first <= u'Z'
            ? groups[std::size_t(groupOfLetter[std::size_t(first - u'A')])]
            : other;
        // Empty indexes mark the first row of a group, the one its start must name.
        if (part.indexes.empty())
            part.start = row;
        part.indexes.push_back(row);
    }
    groups.push_back(std::move(other));
    std::vector<SplitSegment> segments;
    for (SplitSegment &group : groups) {
        if (!group.indexes.empty())
            segments.push_back(std::move(group));
    }
    return validPlan(std::move(segments));
}

// Sorts rows into bins of equal width that begin at the smallest value found, not at multiples of
// the width. The first pass parses the cells and finds the smallest and largest value, which the
// second needs to place each row. Without any number in the column the plan is invalid.
SplitAxisPlan SplitFileExecutor::planNumericGroups(const SplitSource &source,
                                                   const SplitGroupSpec &spec)
{
    if (!groupColumnUsable(source, spec.column))
        return invalidPlan();
    const AxisBounds bounds = rowBounds(source);
    if (bounds.count == 0)
        return validPlan({ emptyPartAt(bounds.first) });

    struct Kept
    {
        int row;
        double value;
    };
    std::vector<Kept> kept;
    std::vector<int> nonNumeric;
    double lo = 0;
    double hi = 0;
    QString text;
    for (int row = bounds.first; row < bounds.end; ++row) {
        source.cellTextInto(row, spec.column, text);
        const double value = Utilities::parseNumberChars(QStringView(text), false, u'.', u',');
        // Cells that do not parse as numbers are set aside, so they affect neither the value range
        // nor the bins.
        if (std::isnan(value)) {
            nonNumeric.push_back(row);
            continue;
        }
        // The first number sets both limits; comparing it with the initial 0 would be wrong for a
        // column of only positive or only negative values.
        if (kept.empty() || value < lo)
            lo = value;
        if (kept.empty() || value > hi)
            hi = value;
        kept.push_back({ row, value });
    }
    if (kept.empty())
        return invalidPlan();

    const double span = std::max(0.0, hi - lo);
    const bool divisions = spec.numericGrouping == SplitNumericDivisions;
    const int parts = std::max(1, spec.numericDivisions);
    double width = 0;
    if (divisions) {
        width = span > 0 ? span / parts : 1;
    } else {
        width = spec.interval;
        // Written as a negation so that NaN is rejected together with zero and negative intervals.
        if (!(width > 0))
            return invalidPlan();
    }

    struct Bin
    {
        int part;
        double low;
        double high;
    };
    // Bin numbers are whole doubles: a fine interval over a wide span gives more bins than an
    // int counts, and each must stay apart.
    std::unordered_map<double, Bin> bins;
    std::vector<SplitSegment> segments;
    for (const Kept &entry : kept) {
        double bin = 0;
        // When all values are equal there is nothing to divide, and every row stays in bin 0.
        if (span > 0 && width > 0) {
            bin = std::floor((entry.value - lo) / width);
            // The largest value falls exactly on the upper edge and would open an extra bin. For
            // values from 0 to 10 in 5 divisions the width is 2 and 10 gives bin 5, which is
            // clamped to 4.
            bin = divisions ? std::clamp(bin, 0.0, double(parts - 1)) : std::max(bin, 0.0);
        }
        auto found = bins.find(bin);
        if (found == bins.end()) {
            found = bins.emplace(bin, Bin { int(segments.size()), entry.value, entry.value }).first;
            SplitSegment segment;
            segment.start = entry.row;
            // Parts are created as their bins first turn up, so they follow row order and not
            // numeric order, and bins without rows give no part.
            segments.push_back(std::move(segment));
        }
        Bin &b = found->second;
        b.low = std::min(b.low, entry.value);
        b.high = std::max(b.high, entry.value);
        segments[std::size_t(b.part)].indexes.push_back(entry.row);
    }
    QString name
        = source.headerRowCount() > 0 ? source.columnName(spec.column).trimmed() : QString();
    if (name.isEmpty())
        name = tr("Column %1").arg(spec.column + 1);
    // Labels wait until all rows are placed because they show the lowest and highest value
    // present, not the bin edges. With interval 5, the values 1, 4, 12 give "1-4" and "12-12"
    // after the column name. The map's order is irrelevant, as each bin knows its part.
    for (const auto &[key, b] : bins) {
        // Passing both strings to one arg call replaces them in a single pass, so a "%1" or "%2"
        // inside the column name stays as it is.
        segments[std::size_t(b.part)].label = QStringLiteral("%1 %2").arg(
            name, QStringLiteral("%1-%2").arg(numberLabel(b.low), numberLabel(b.high)));
    }
    if (!nonNumeric.empty()) {
        SplitSegment segment;
        segment.start = nonNumeric.front();
        segment.label = tr("Non-Numeric");
        segment.indexes = std::move(nonNumeric);
        segments.push_back(std::move(segment));
    }
    return validPlan(std::move(segments));
}

// For the blank-row kind every data column must be blank after trimming; header columns are not
// looked at. Otherwise a single column is tested against its untrimmed text. The caller must have
// checked the column and the pattern beforehand. text is a scratch buffer reused across rows, and
// its content afterwards has no meaning.
bool SplitFileExecutor::isSeparatorRow(const SplitSource &source, const SplitSeparatorSpec &spec,
                                       const QRegularExpression &pattern, int row, QString &text)
{
    if (spec.kind == SplitBlankRows) {
        const AxisBounds columns = columnBounds(source);
        for (int col = columns.first; col < columns.end; ++col) {
            source.cellTextInto(row, col, text);
            if (!text.trimmed().isEmpty())
                return false;
        }
        return true;
    }
    source.cellTextInto(row, spec.column, text);
    const Qt::CaseSensitivity cs = spec.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    switch (spec.rule) {
    case SplitRuleEquals:
        return text.compare(spec.text, cs) == 0;
    case SplitRuleContains:
        return text.contains(spec.text, cs);
    default:
        return pattern.match(text).hasMatch();
    }
}

// Starts a new part at each separator row and keeps that row as the first of its part. For data
// rows 1-9 with separators at 4 and 7 the parts are 1-3, 4-6 and 7-9; with no separator there is
// one part. The settings are checked before the row count, so bad ones are invalid even for a
// table without data.
SplitAxisPlan SplitFileExecutor::planSeparatorRows(const SplitSource &source,
                                                   const SplitSeparatorSpec &spec)
{
    const AxisBounds bounds = rowBounds(source);
    QRegularExpression pattern;
    if (spec.kind != SplitBlankRows) {
        if (spec.column < 0 || spec.column >= source.visibleColCount()
            || spec.text.trimmed().isEmpty())
            return invalidPlan();
        if (spec.rule != SplitRuleEquals && spec.rule != SplitRuleContains) {
            pattern = QRegularExpression(spec.text,
                                         spec.caseSensitive
                                             ? QRegularExpression::NoPatternOption
                                             : QRegularExpression::CaseInsensitiveOption);
            if (!pattern.isValid())
                return invalidPlan();
        }
    }
    if (bounds.count == 0)
        return validPlan({ emptyPartAt(bounds.first) });
    std::vector<SplitSegment> segments;
    QString text;
    int partStart = bounds.first;
    for (int row = bounds.first; row < bounds.end; ++row) {
        if (!isSeparatorRow(source, spec, pattern, row, text))
            continue;
        // Prevents an empty part when the first data row is itself a separator. Of two separators
        // in a row, the first forms a part of its own.
        if (partStart < row)
            segments.push_back(makeSegment(row - partStart, partStart));
        partStart = row;
    }
    // The last part has no separator after it and is closed here. It holds at least one row, since
    // partStart is always below bounds.end.
    segments.push_back(makeSegment(bounds.end - partStart, partStart));
    return validPlan(std::move(segments));
}
