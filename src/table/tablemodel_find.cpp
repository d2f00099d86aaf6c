/*
 * Runs find and replace on tableData, which works in raw indexes, for a model whose selection and
 * main cell are in visible ones. Each search converts its inputs, relays progress for the length
 * of the call and picks the in-selection variant when the query asks for it. The two find steps
 * convert their hit back to visible indexes, while the other searches return what tableData
 * reports. The model also holds the current query and a raw list of matches, with a lookup that is
 * rebuilt whenever that list changes.
 */
#include "table/tablemodel.h"

// The caller must disconnect the returned connection once its search is over; otherwise the next
// search adds a second one and updateProgress runs twice for each signal.
QMetaObject::Connection TableModel::startProgressRelay()
{
    return connect(&tableData, &TableData::updateProgressSignal, this, &TableModel::updateProgress);
}

Range TableModel::findNextMatch(const FindReplaceQuery &query, bool includeStart)
{
    const QMetaObject::Connection relay = startProgressRelay();
    const Range start = getRawRange(mainCell);
    Range result;
    if (query.inSelectedCells) {
        // getRawRanges rewrites its argument in place, so it gets a copy and the model's own
        // selection stays in visible indexes.
        RangeVector selectionRaw = selection;
        getRawRanges(selectionRaw);
        result = tableData.findNextMatchInSelection(query, start, includeStart, selectionRaw);
    } else {
        result = tableData.findNextMatch(query, start, includeStart);
    }
    disconnect(relay);
    return getVisibleRange(result);
}

Range TableModel::findPrevMatch(const FindReplaceQuery &query, bool includeStart)
{
    const QMetaObject::Connection relay = startProgressRelay();
    const Range start = getRawRange(mainCell);
    Range result;
    if (query.inSelectedCells) {
        RangeVector selectionRaw = selection;
        getRawRanges(selectionRaw);
        result = tableData.findPrevMatchInSelection(query, start, includeStart, selectionRaw);
    } else {
        result = tableData.findPrevMatch(query, start, includeStart);
    }
    disconnect(relay);
    return getVisibleRange(result);
}

Range TableModel::replaceNextMatch(const FindReplaceQuery &query, bool includeStart)
{
    const QMetaObject::Connection relay = startProgressRelay();
    const Range start = getRawRange(mainCell);
    Range result;
    if (query.inSelectedCells) {
        RangeVector selectionRaw = selection;
        getRawRanges(selectionRaw);
        result = tableData.replaceNextMatchInSelection(query, start, includeStart, selectionRaw);
    } else {
        result = tableData.replaceNextMatch(query, start, includeStart);
    }
    disconnect(relay);
    // Only a real hit is flagged as holding the main cell; a result of type None goes back
    // unchanged and still reads as no match.
    if (result.type != RangeType::None)
        result.hasMainCell = true;
    // No getVisibleRange step here, unlike in findNextMatch: the caller receives the range in
    // tableData's own indexes.
    return result;
}

Range TableModel::replacePrevMatch(const FindReplaceQuery &query, bool includeStart)
{
    const QMetaObject::Connection relay = startProgressRelay();
    const Range start = getRawRange(mainCell);
    Range result;
    if (query.inSelectedCells) {
        RangeVector selectionRaw = selection;
        getRawRanges(selectionRaw);
        result = tableData.replacePrevMatchInSelection(query, start, includeStart, selectionRaw);
    } else {
        result = tableData.replacePrevMatch(query, start, includeStart);
    }
    disconnect(relay);
    // As in the forward variant, the flag is set on a hit only and the range is not mapped to
    // visible indexes.
    if (result.type != RangeType::None)
        result.hasMainCell = true;
    return result;
}

// Takes no start position, so the main cell plays no part: the scope is the whole table or the
// selection.
FindResultVector TableModel::findAll(const FindReplaceQuery &query)
{
    const QMetaObject::Connection relay = startProgressRelay();
    FindResultVector result;
    if (query.inSelectedCells) {
        RangeVector selectionRaw = selection;
        getRawRanges(selectionRaw);
        result = tableData.findAllInSelection(query, selectionRaw);
    } else {
        result = tableData.findAll(query);
    }
    disconnect(relay);
    return result;
}

FindResultVector TableModel::replaceAll(const FindReplaceQuery &query)
{
    const QMetaObject::Connection relay = startProgressRelay();
    FindResultVector result;
    if (query.inSelectedCells) {
        RangeVector selectionRaw = selection;
        getRawRanges(selectionRaw);
        // The selection is converted before any cell is replaced, and the results come back
        // unmapped.
        result = tableData.replaceAllInSelection(query, selectionRaw);
    } else {
        result = tableData.replaceAll(query);
    }
    disconnect(relay);
    return result;
}

bool TableModel::cellMatchesQuery(const FindReplaceQuery &query, int row, int col) const
{
    // Row and column are passed on unmapped, so they must be in the indexes tableData uses, not
    // visible ones.
    return tableData.cellMatchesQuery(query, row, col);
}

bool TableModel::cellMatchPositions(const FindReplaceQuery &query, int row, int col,
                                    std::vector<int> &positions) const
{
    return tableData.cellMatchPositions(query, row, col, positions);
}

Range TableModel::replaceInCell(const FindReplaceQuery &query, const Range &cell,
                                const std::vector<int> &positions, bool allOccurrences) const
{
    return tableData.replaceInCell(cell, query, positions, allOccurrences);
}

// Copies field by field, so a field not named here would keep its previous value; one added to
// FindReplaceQuery needs a line here as well.
void TableModel::setFindReplaceQuery(const FindReplaceQuery &query)
{
    findReplaceQuery.mode = query.mode;
    findReplaceQuery.findText = query.findText;
    findReplaceQuery.replaceText = query.replaceText;
    findReplaceQuery.fileFilter = query.fileFilter;
    findReplaceQuery.caseSensitive = query.caseSensitive;
    findReplaceQuery.wholeWord = query.wholeWord;
    findReplaceQuery.wholeCell = query.wholeCell;
    findReplaceQuery.regex = query.regex;
    findReplaceQuery.inSelectedCells = query.inSelectedCells;
    findReplaceQuery.highlightMatches = query.highlightMatches;
    findReplaceQuery.previewReplace = query.previewReplace;
}

void TableModel::resetFindReplaceQuery()
{
    findReplaceQuery = FindReplaceQuery();
}

// Expects visible ranges. The by-value parameter is converted in place and then moved into the
// member, and the rebuild comes last because it takes no argument and has to find the new list
// stored.
void TableModel::setFindReplaceMatches(RangeVector ranges)
{
    getRawRanges(ranges);
    findReplaceMatches = std::move(ranges);
    rebuildFindReplaceMatchLookup();
}

void TableModel::setFindReplaceMatch(const Range &range)
{
    RangeVector ranges;
    ranges.push_back(range);
    // Going through the list version gives a single match the same conversion and lookup rebuild.
    setFindReplaceMatches(std::move(ranges));
}

void TableModel::clearFindReplaceMatches()
{
    findReplaceMatches.clear();
    // Without the rebuild the lookup would still describe the matches just removed.
    rebuildFindReplaceMatchLookup();
}
