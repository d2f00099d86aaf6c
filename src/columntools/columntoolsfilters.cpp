/*
 * Turns a choice of values or a numeric range into a pattern filter on one data column, places
 * such a filter in a list, and reads a range back from a filter. The makers only write pattern
 * text and leave building and compiling to columnFilter; a leading "#" marks the expressions and
 * "/c" the lists of values. rangeFromFilter works on compiled terms rather than text, so it does
 * not depend on makeRangeFilter having written the pattern.
 */
#include "columntools/columntoolsfilters.h"

#include "core/significantdigits.h"
#include "core/utilities_filters.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace ColumnToolsFilters {

namespace {

FilterData columnFilter(int dataColumn, const QString &pattern)
{
    FilterData filter;
    filter.kind = FilterData::Pattern;
    filter.location = Range(dataColumn, RangeType::Column, 0);
    filter.pattern = pattern;
    filter.compile();
    return filter;
}

bool hasOuterBlank(const QString &text)
{
    // The empty test comes first because front() and back() need at least one character.
    return !text.isEmpty() && (text.front().isSpace() || text.back().isSpace());
}

// Pattern pieces are trimmed when compiled, so a value with blanks at its ends is matched
// through an anchored expression of the exact texts instead.
QString exactAlternatives(const QStringList &texts)
{
    QStringList escaped;
    escaped.reserve(texts.size());
    for (const QString &text : texts)
        escaped << QRegularExpression::escape(text);
    return escaped.join(QLatin1Char('|'));
}

} // namespace

bool belongsToColumn(const FilterData &filter, int dataColumn)
{
    // A filter of another range type is not counted, even if it starts in this column.
    return filter.location.type == RangeType::Column && filter.location.startCol == dataColumn;
}

FilterData makeValuesFilter(int dataColumn, const QStringList &checked, const QStringList &all,
                            bool partial)
{
    // An empty negative lookahead fails at every position, so this expression matches no text at
    // all.
    if (!partial && checked.isEmpty())
        return columnFilter(dataColumn, QStringLiteral("#(?!)"));
    // Matches only the empty text, since start and end must coincide.
    if (!partial && checked.size() == 1 && checked.front().isEmpty())
        return columnFilter(dataColumn, QStringLiteral("#\\A\\z"));
    QStringList unchecked;
    for (const QString &value : all) {
        if (!checked.contains(value))
            unchecked << value;
    }
    // The shorter list is written: with 8 of 10 values checked the 2 unchecked ones are excluded,
    // with 3 checked those 3 are listed, and a tie lists the checked ones. For a partial list one
    // unchecked value is enough for an exclusion, so values missing from the list still pass.
    const bool exclusion = !unchecked.isEmpty() && (partial || unchecked.size() < checked.size());
    const QStringList &written = exclusion ? unchecked : checked;
    if (std::any_of(written.begin(), written.end(), hasOuterBlank)) {
        const QString alternatives = exactAlternatives(written);
        // The \z inside the lookahead limits the exclusion to whole texts: excluding " a" still
        // lets " ab" through.
        return columnFilter(dataColumn,
                            exclusion ? QStringLiteral("#\\A(?!(?:%1)\\z)").arg(alternatives)
                                      : QStringLiteral("#\\A(?:%1)\\z").arg(alternatives));
    }
    const QStringList escaped = escapeFilterValues(written);
    if (!exclusion)
        return columnFilter(dataColumn,
                            QStringLiteral("/c %1").arg(escaped.join(QLatin1Char('|'))));
    // Exclusions are joined with "&" because a value has to differ from all of them; unchecked a
    // and b give "/c !a&!b". Joined with "|", every value would pass, as it differs from at least
    // one.
    QStringList negated;
    negated.reserve(escaped.size());
    for (const QString &value : escaped)
        negated << QLatin1Char('!') + value;
    return columnFilter(dataColumn, QStringLiteral("/c %1").arg(negated.join(QLatin1Char('&'))));
}

FilterData makeRangeFilter(int dataColumn, double low, double high, bool noLowBound,
                           bool noHighBound)
{
    // Rounding outwards keeps the numbers the bounds were taken from inside the range.
    const QString lowText = shortestNumberText(roundDownToSignificantDigits(low));
    const QString highText = shortestNumberText(roundUpToSignificantDigits(high));
    if (noLowBound && !noHighBound)
        return columnFilter(dataColumn, QStringLiteral("<= %1").arg(highText));
    if (!noLowBound && noHighBound)
        return columnFilter(dataColumn, QStringLiteral(">= %1").arg(lowText));
    return columnFilter(dataColumn, QStringLiteral("%1 - %2").arg(lowText, highText));
}

QStringList escapeFilterValues(const QStringList &texts)
{
    QStringList escaped;
    escaped.reserve(texts.size());
    for (const QString &text : texts)
        escaped << Utilities::escapeFilterPattern(text);
    return escaped;
}

std::vector<FilterData> filtersWithColumnFilter(const std::vector<FilterData> &filters,
                                                int dataColumn, bool include,
                                                const FilterData &filter)
{
    std::vector<FilterData> result;
    result.reserve(filters.size() + 1);
    bool placed = false;
    // The new filter takes the place of the column's first one and any further ones are dropped.
    // For filters on columns 1, 2, 1 and a new one for column 1, the result is the new one, then
    // column 2. With include false only column 2 remains.
    for (const FilterData &existing : filters) {
        if (!belongsToColumn(existing, dataColumn)) {
            result.push_back(existing);
        } else if (include && !placed) {
            result.push_back(filter);
            placed = true;
        }
    }
    if (include && !placed)
        result.push_back(filter);
    return result;
}

bool filtersEqual(const std::vector<FilterData> &a, const std::vector<FilterData> &b)
{
    if (a.size() != b.size())
        return false;
    // Compared position by position, so the same filters in another order count as different.
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

bool rangeFromFilter(const FilterData &filter, NumericRange &range)
{
    if (!filter.enabled || filter.kind != FilterData::Pattern)
        return false;
    // Works on a copy, since the argument is const and its compiled terms may not match its
    // pattern yet.
    FilterData compiled = filter;
    compiled.compile();
    if (compiled.regex || compiled.partialCell)
        return false;
    // Just one term may exist across all the nested levels; a combination of conditions is refused
    // rather than read in part.
    if (compiled.terms.size() != 1 || compiled.terms.front().size() != 1
        || compiled.terms.front().front().size() != 1)
        return false;
    const FilterTerm &term = compiled.terms.front().front().front();
    if (term.negated || term.op == FilterTerm::Text)
        return false;
    bool ok = false;
    const double first = term.value.toDouble(&ok);
    if (!ok || !std::isfinite(first))
        return false;
    // Filled apart from the output, so range is left untouched on every failing return. Each case
    // clears only the flag of a bound it sets; the other keeps its default.
    NumericRange read;
    switch (term.op) {
    case FilterTerm::Less:
    // Strict and inclusive comparisons read alike: "< 5" and "<= 5" both give a high bound of 5.
    case FilterTerm::LessOrEqual:
        read.high = first;
        read.noHighBound = false;
        break;
    case FilterTerm::Greater:
    case FilterTerm::GreaterOrEqual:
        read.low = first;
        read.noLowBound = false;
        break;
    case FilterTerm::Between: {
        const double second = term.upperValue.toDouble(&ok);
        if (!ok || !std::isfinite(second))
            return false;
        // Bounds written in reverse are put in order, so 5 and 2 read as low 2 and high 5.
        read.low = std::min(first, second);
        read.high = std::max(first, second);
        read.noLowBound = false;
        read.noHighBound = false;
        break;
    }
    default:
        return false;
    }
    range = read;
    return true;
}

} // namespace ColumnToolsFilters
