/*
 * Runs find and replace for the model: tableData does the searching, and its progress signal is
 * relayed to the model while a search runs. The single-step methods go through searchFromMainCell,
 * which starts at the main cell and hands over the selection when the query is limited to it;
 * findAll and replaceAll make the same choice but need no start. Selections are turned into raw
 * ranges before tableData sees them. Only the find steps turn their result back into a visible
 * range. The stored matches are raw as well, and their lookup is rebuilt whenever the list is set
 * or cleared.
 */
#include "table/model/tablemodel.h"

// The caller has to disconnect the returned connection when its search ends; a connection left
// over would make the next search deliver each progress signal twice.
QMetaObject::Connection TableModel::startProgressRelay()
{
    return connect(&tableData, &TableData::updateProgressSignal, this, &TableModel::updateProgress);
}

// A null second argument tells step to search the whole table. Otherwise it points to a local list
// that is gone once this method returns, so step must not keep the pointer.
Range TableModel::searchFromMainCell(const FindReplaceQuery &query, const SearchStep &step)
{
    const QMetaObject::Connection relay = startProgressRelay();
    const Range start = getRawRange(mainCell);
    Range result;
    if (query.inSelectedCells) {
        // getRawRanges rewrites the list it is given, so it works on a copy and the model's own
        // selection keeps its indexes.
        RangeVector selectionRaw = selection;
        getRawRanges(selectionRaw);
        result = step(start, &selectionRaw);
    } else {
        result = step(start, nullptr);
    }
    disconnect(relay);
    return result;
}

Range TableModel::findNextMatch(const FindReplaceQuery &query, bool includeStart)
{
    return getVisibleRange(
        searchFromMainCell(query, [&](const Range &start, const RangeVector *selectionRaw) {
            return selectionRaw
                ? tableData.findNextMatchInSelection(query, start, includeStart, *selectionRaw)
                : tableData.findNextMatch(query, start, includeStart);
        }));
}

Range TableModel::findPrevMatch(const FindReplaceQuery &query, bool includeStart)
{
    return getVisibleRange(
        searchFromMainCell(query, [&](const Range &start, const RangeVector *selectionRaw) {
            return selectionRaw
                ? tableData.findPrevMatchInSelection(query, start, includeStart, *selectionRaw)
                : tableData.findPrevMatch(query, start, includeStart);
        }));
}

// A replacement found marks its cell as the next main cell; the indexes stay data indexes.
static Range markedAsMainCell(Range result)
{
    // A search without a match keeps type None and gets no main cell mark.
    if (result.type != RangeType::None)
        result.hasMainCell = true;
    return result;
}

Range TableModel::replaceNextMatch(const FindReplaceQuery &query, bool includeStart)
{
    return markedAsMainCell(
        searchFromMainCell(query, [&](const Range &start, const RangeVector *selectionRaw) {
            return selectionRaw
                ? tableData.replaceNextMatchInSelection(query, start, includeStart, *selectionRaw)
                : tableData.replaceNextMatch(query, start, includeStart);
        }));
}

Range TableModel::replacePrevMatch(const FindReplaceQuery &query, bool includeStart)
{
    return markedAsMainCell(
        searchFromMainCell(query, [&](const Range &start, const RangeVector *selectionRaw) {
            return selectionRaw
                ? tableData.replacePrevMatchInSelection(query, start, includeStart, *selectionRaw)
                : tableData.replacePrevMatch(query, start, includeStart);
        }));
}

// There is no start cell here, so the main cell plays no part, and the result is returned just as
// tableData gives it, without getVisibleRange.
FoundCells TableModel::findAll(const FindReplaceQuery &query)
{
    const QMetaObject::Connection relay = startProgressRelay();
    FoundCells result;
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

RangeVector TableModel::replaceAll(const FindReplaceQuery &query)
{
    const QMetaObject::Connection relay = startProgressRelay();
    RangeVector result;
    if (query.inSelectedCells) {
        RangeVector selectionRaw = selection;
        getRawRanges(selectionRaw);
        result = tableData.replaceAllInSelection(query, selectionRaw);
    } else {
        result = tableData.replaceAll(query);
    }
    disconnect(relay);
    return result;
}

bool TableModel::cellMatchesQuery(const FindReplaceQuery &query, int row, int col) const
{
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

// Copied field by field, so a field added to FindReplaceQuery is not taken over until it is listed
// here; resetFindReplaceQuery replaces the whole object instead.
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

// Takes the ranges by value because they are converted to raw in place. The lookup comes last,
// since it has to follow the new list.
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
    setFindReplaceMatches(std::move(ranges));
}

void TableModel::clearFindReplaceMatches()
{
    findReplaceMatches.clear();
    // Rebuilt after clearing too, so that the lookup does not go on naming matches that have left
    // the list.
    rebuildFindReplaceMatchLookup();
}
