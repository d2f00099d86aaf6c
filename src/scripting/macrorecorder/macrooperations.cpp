/*
 * Turns a JSON operation record into Python calls on the module zb. macroCodeForOperation is the
 * entry: it unfolds a "compound" record into its parts and hands other records to
 * operationToMacroCode, which picks a writer by the "op" word. A writer gathers keywords in a
 * MacroKeywordList and joins them to the callee with pythonCall. Its empty result is a signal
 * rather than an error: the entry answers it with the generic zb.record_operation line. The
 * functions keep no state between calls.
 */
#include "scripting/macrorecorder/macrooperations.h"
#include "scripting/macrorecorder/macrowriters.h"

#include <QHash>
#include <QJsonValue>

#include <algorithm>
#include <limits>
#include <vector>

namespace {

const QString changeSelectionKey = QStringLiteral("change_selection");

// The default goes to the keyword helper along with the key. The callers leave it at true, except
// removeEmptyAtEndMacroCode, which passes false.
void addChangeSelection(MacroKeywordList &keywords, const QJsonObject &record,
                        bool defaultValue = true)
{
    addMacroBoolKeyword(keywords, record, changeSelectionKey, defaultValue);
}

// The ranges rule for a writer that names the ranges under its own keyword: false when the
// record's ranges cannot be written.
bool addRangesUnder(MacroKeywordList &keywords, const QJsonObject &record, const QString &name)
{
    // The helper can succeed without adding a keyword, so success alone does not say that there is
    // one to rename. Comparing sizes does; otherwise last() would hit an earlier keyword, or fail
    // on an empty list.
    const qsizetype before = keywords.size();
    if (!addMacroRangesKeyword(keywords, record))
        return false;
    // Only the name of the pair changes. For "duplicate_rows" the ranges end up under from_rows
    // with the value text the helper wrote.
    if (keywords.size() > before)
        keywords.last().first = name;
    return true;
}

// The value under key becomes the positional argument, while ranges and change_selection go in as
// keywords. For "set_delimiter" the key is "delimiter".
QString oneArgumentMacroCode(const QJsonObject &record, const QString &callee, const QString &key)
{
    MacroKeywordList keywords;
    if (!addMacroRangesKeyword(keywords, record))
        return {};
    addChangeSelection(keywords, record);
    return pythonCall(callee, { pythonLiteral(record.value(key)) }, keywords);
}

QString hiddenMacroCode(const QJsonObject &record, const QString &callee, const QString &listKey)
{
    // The undo commands always write the list, and only zb.record_operation carries it.
    if (record.value(listKey).isArray())
        return {};
    // An empty text has two meanings here: the record has no ranges, or it has some that cannot be
    // written. hasNonEmptyRanges tells them apart, and the second case gives up, since a call
    // without its ranges would no longer say what was recorded.
    const QString ranges = macroRangesOfOperation(record);
    if (ranges.isEmpty() && hasNonEmptyRanges(record))
        return {};
    MacroKeywordList keywords;
    addChangeSelection(keywords, record);
    // Without ranges the argument list itself is empty; a list holding one empty text would still
    // count as an argument.
    return pythonCall(callee, ranges.isEmpty() ? QStringList() : QStringList { ranges }, keywords);
}

QString applyFiltersMacroCode(const QJsonObject &record)
{
    // A missing key or a value that is no array also reads as an empty array, so such records take
    // the generic line too.
    const QJsonArray filters = record.value(QLatin1String("filters")).toArray();
    if (filters.isEmpty())
        return {};
    MacroKeywordList keywords;
    addMacroKeyword(keywords, QStringLiteral("filters"),
                    pythonListLiteral(normalizeFilterTypes(filters)));
    if (!addMacroRangesKeyword(keywords, record))
        return {};
    addChangeSelection(keywords, record);
    return pythonCall(QStringLiteral("zb.apply_filters"), {}, keywords);
}

// Unlike the other writers for selections and ranges, this one takes the new selection as the
// positional argument and adds no change_selection, because the selection is itself the recorded
// step.
QString setSelectionMacroCode(const QJsonObject &record)
{
    const QString selection
        = macroRangeListText(record.value(QLatin1String("selection")).toArray());
    if (selection.isEmpty())
        return {};
    MacroKeywordList keywords;
    addMacroKeyword(keywords, QStringLiteral("old_selection"),
                    macroRangeListText(record.value(QLatin1String("old_selection")).toArray()));
    const QJsonValue mainCell = record.value(QLatin1String("main_cell"));
    // The main cell is optional, and a missing or null one is passed over. One that is given must
    // come out as exactly one range text; with none or several the whole line is given up rather
    // than written without its main cell.
    if (mainCell.isObject()) {
        const QStringList texts = macroRangesForRangeObject(mainCell.toObject());
        if (texts.size() != 1)
            return {};
        addMacroKeyword(keywords, QStringLiteral("main_cell"), texts.first());
    }
    return pythonCall(QStringLiteral("zb.set_selection"), { selection }, keywords);
}

QString removeEmptyAtEndMacroCode(const QJsonObject &record)
{
    MacroKeywordList keywords;
    addChangeSelection(keywords, record, false);
    return pythonCall(QStringLiteral("zb.remove_empty_rows_cols_at_end"), {}, keywords);
}

// Writes the raw record as keywords after the word. A record with op "x", b and a gives the word
// first, then a=..., then b=.... The key "op" is skipped because the word already stands as the
// first argument.
QString fallbackMacroCode(const QString &word, const QJsonObject &record)
{
    QStringList arguments { pythonStringLiteral(word) };
    QStringList keys = record.keys();
    std::sort(keys.begin(), keys.end());
    for (const QString &key : std::as_const(keys))
        if (key != QLatin1String("op"))
            arguments << QStringLiteral("%1=%2").arg(key, pythonLiteral(record.value(key)));
    return QStringLiteral("zb.record_operation(%1)").arg(arguments.join(QStringLiteral(", ")));
}

// One distinct cell of a "set_cells" record: where its latest write stands in the record, and the
// row and column its key and the block test read.
struct MergedCell
{
    // Index into the record's "cells" array, not into the merged list; the values are read back
    // through it when the code is written.
    qsizetype source = 0;
    int rowNumber = 0;
    int colNumber = 0;
};

// The row in the high half and the column in the low half.
quint64 cellKey(const MergedCell &cell)
{
    // Going through quint32 keeps a negative column from spreading its sign bits over the row
    // half. Row 2, column 3 gives 2 * 4294967296 + 3 = 8589934595. For numbers from zero up,
    // ascending keys mean reading order: by row, then by column.
    return (quint64(quint32(cell.rowNumber)) << 32) | quint32(cell.colNumber);
}

} // namespace

// The position comes from the index array under indexKey when there is one, and from the record's
// ranges otherwise. The axis only tells the index writer whether the numbers are rows or columns.
QString insertRemoveMacroCode(const QJsonObject &record, const QString &callee, const QString &axis,
                              const QString &indexKey)
{
    const bool hasCount = hasDefinedKey(record, QStringLiteral("count"));
    QStringList positional;
    const QJsonValue indexes = record.value(indexKey);
    if (indexes.isArray()) {
        const QString text = macroIndexRangeText(indexes.toArray(), axis == QLatin1String("row"));
        if (text.isEmpty())
            return {};
        positional << text;
    } else {
        // The same rule as in hiddenMacroCode: no ranges at all leaves the call without a
        // positional argument, while ranges that cannot be written give up the line.
        const QString ranges = macroRangesOfOperation(record);
        if (!ranges.isEmpty())
            positional << ranges;
        else if (hasNonEmptyRanges(record))
            return {};
    }
    MacroKeywordList keywords;
    if (hasCount)
        addMacroIntKeyword(keywords, record, QStringLiteral("count"), 1);
    addMacroBoolKeyword(keywords, record, QStringLiteral("before"), true);
    addChangeSelection(keywords, record);
    return pythonCall(callee, positional, keywords);
}

QString duplicateMacroCode(const QJsonObject &record, const QString &callee,
                           const QString &rangesKeyword)
{
    MacroKeywordList keywords;
    if (!addRangesUnder(keywords, record, rangesKeyword))
        return {};
    addMacroIntKeyword(keywords, record, QStringLiteral("count"), 1);
    // The record says before or after, but the call takes a delta: true becomes 0 and false
    // becomes 1. A missing or non-boolean "before" counts as true, so it gives delta=0.
    const bool before = record.value(QLatin1String("before")).toBool(true);
    addMacroKeyword(keywords, QStringLiteral("delta"),
                    before ? QStringLiteral("0") : QStringLiteral("1"));
    addChangeSelection(keywords, record);
    return pythonCall(callee, {}, keywords);
}

QString moveCellContentsMacroCode(const QJsonObject &record)
{
    MacroKeywordList keywords;
    if (!addRangesUnder(keywords, record, QStringLiteral("from_range")))
        return {};
    // Both deltas are handed on separately, each with 0 as its default, so a move along one axis
    // needs only its own key in the record.
    for (const QString &key : { QStringLiteral("row_delta"), QStringLiteral("col_delta") })
        addMacroIntKeyword(keywords, record, key, 0);
    addChangeSelection(keywords, record);
    return pythonCall(QStringLiteral("zb.move_cell_contents"), {}, keywords);
}

// The record key and the keyword can differ: "move_rows_to" reads row_index but writes to_row,
// whereas the "_by" words use delta for both.
QString moveMacroCode(const QJsonObject &record, const QString &callee,
                      const QString &rangesKeyword, const QString &targetKeyword,
                      const QString &indexKey)
{
    MacroKeywordList keywords;
    if (!addRangesUnder(keywords, record, rangesKeyword))
        return {};
    // A delta is written as a plain literal, but a target row or column has to be a range of its
    // kind. A row_index of 5 becomes to_row=zb.Range(5, zb.RangeType.ROW). Without the index key
    // the target keyword is left out.
    if (hasDefinedKey(record, indexKey)) {
        QString target = pythonLiteral(record.value(indexKey));
        if (targetKeyword == QLatin1String("to_row"))
            target = pythonCall(QStringLiteral("zb.Range"),
                                { target, QStringLiteral("zb.RangeType.ROW") });
        else if (targetKeyword == QLatin1String("to_col"))
            target = pythonCall(QStringLiteral("zb.Range"),
                                { target, QStringLiteral("zb.RangeType.COLUMN") });
        addMacroKeyword(keywords, targetKeyword, target);
    }
    addChangeSelection(keywords, record);
    return pythonCall(callee, {}, keywords);
}

QString rangesAndKeysMacroCode(const QJsonObject &record, const QString &callee,
                               const QStringList &keys)
{
    MacroKeywordList keywords;
    if (!addMacroRangesKeyword(keywords, record))
        return {};
    // The keys keep their record names as keywords and are taken in the order the caller lists
    // them. Those the record does not define are skipped, so optional settings need no check in
    // operationToMacroCode.
    for (const QString &key : keys)
        if (hasDefinedKey(record, key))
            addMacroKeyword(keywords, key, pythonLiteral(record.value(key)));
    addChangeSelection(keywords, record);
    return pythonCall(callee, {}, keywords);
}

QString sortMacroCode(const QJsonObject &record)
{
    const QJsonObject sortData = record.value(QLatin1String("sort_data")).toObject();
    if (sortData.isEmpty())
        return {};
    const QString axis = sortData.value(QLatin1String("axis")).toString();
    // zb has no sort over both axes; the generic line keeps the whole sort data so the macro
    // does not replay it as a column sort.
    if (axis == QLatin1String("both_axes"))
        return {};
    // Only "horizontal" sorts by row; a missing or unknown axis falls to the column sort, which is
    // why "both_axes" has to be turned away before this point.
    const QString callee = axis == QLatin1String("horizontal") ? QStringLiteral("zb.sort_by_row")
                                                               : QStringLiteral("zb.sort_by_col");
    QString type = sortData.value(QLatin1String("type")).toString();
    // The short words get the suffix that the sort_type keyword carries, so "ascending" becomes
    // "ascending_sort". Other words pass unchanged, including those that already have the suffix.
    if (type == QLatin1String("ascending"))
        type = QStringLiteral("ascending_sort");
    else if (type == QLatin1String("descending"))
        type = QStringLiteral("descending_sort");
    MacroKeywordList keywords;
    addMacroKeyword(keywords, QStringLiteral("sort_type"), pythonStringLiteral(type));
    if (!addMacroRangesKeyword(keywords, record))
        return {};
    addChangeSelection(keywords, record);
    return pythonCall(callee, { pythonLiteral(sortData.value(QLatin1String("index"))) }, keywords);
}

QJsonArray normalizeFilterTypes(const QJsonArray &filters)
{
    // The work is done on a copy, so the caller's array stays as it was. Length and order are
    // kept, and entries that are no objects stay in place.
    QJsonArray normalized = filters;
    for (qsizetype at = 0; at < normalized.size(); ++at) {
        if (!normalized.at(at).isObject())
            continue;
        // toObject() gives a separate object, so a changed type reaches the array only through the
        // replace() at the end of the loop. Types already in the long form take the continue
        // branch, which makes a second pass harmless.
        QJsonObject filter = normalized.at(at).toObject();
        const QString type = filter.value(QLatin1String("type")).toString();
        if (type == QLatin1String("phrase"))
            filter.insert(QStringLiteral("type"), QStringLiteral("phrase_filter"));
        else if (type == QLatin1String("explicit_index"))
            filter.insert(QStringLiteral("type"), QStringLiteral("explicit_index_filter"));
        else
            continue;
        normalized.replace(at, filter);
    }
    return normalized;
}

// Works in two stages. First the writes are merged so that each cell appears once with its latest
// value; then the shortest fitting form is chosen: zb.set_range for one cell or for a gapless
// block of one value, and zb.set_cells with a list for the rest.
QString setCellsMacroCode(const QJsonObject &record)
{
    const QJsonArray cells = record.value(QLatin1String("cells")).toArray();
    if (cells.isEmpty())
        return {};
    // A merged cell keeps only the position of its latest write: holding copies of a large
    // paste's cell values would cost more than the writing itself.
    std::vector<MergedCell> merged;
    merged.reserve(std::size_t(cells.size()));
    QHash<quint64, std::size_t> positions;
    bool inOrder = true;
    // Means something only once a cell has been merged. The first cell is let in by the empty()
    // test instead, since row 0, column 0 has key 0, which is not greater than this start value.
    quint64 lastKey = 0;
    // Overwritten cells keep their key, so the bounds and an all-equal record hold for the
    // merged cells too.
    QJsonValue firstValue;
    bool allEqual = true;
    // The bounds start reversed, so the first cell sets all four of them.
    int firstRow = std::numeric_limits<int>::max(), lastRow = std::numeric_limits<int>::min();
    int firstCol = firstRow, lastCol = lastRow;
    for (qsizetype source = 0; source < cells.size(); ++source) {
        const QJsonValue element = cells.at(source);
        if (!element.isObject())
            return {};
        const QJsonObject cell = element.toObject();
        // Looking the members up by iterator separates a missing member from one that is null. A
        // null value is accepted, while a missing row, column or value gives up the whole record.
        const auto row = cell.constFind(QLatin1String("row"));
        const auto col = cell.constFind(QLatin1String("col"));
        const auto value = cell.constFind(QLatin1String("value"));
        if (row == cell.constEnd() || col == cell.constEnd() || value == cell.constEnd())
            return {};
        const MergedCell entry { source, row->toInt(0), col->toInt(0) };
        // Compares every write with the first one, including writes that are overwritten later.
        // True therefore settles the question, but false does not, and the block test below looks
        // again.
        if (source == 0)
            firstValue = *value;
        else if (allEqual && QJsonValue(*value) != firstValue)
            allEqual = false;
        firstRow = std::min(firstRow, entry.rowNumber);
        lastRow = std::max(lastRow, entry.rowNumber);
        firstCol = std::min(firstCol, entry.colNumber);
        lastCol = std::max(lastCol, entry.colNumber);

        const quint64 key = cellKey(entry);
        // Cells usually come in reading order, where each key is new; the hash is built only
        // from the first cell that breaks that order.
        if (inOrder && (merged.empty() || key > lastKey)) {
            // Cells (0,0), (0,1), (1,0) have the keys 0, 1 and 4294967296 and stay on this path. A
            // repeated cell leaves it as well, because an equal key is not greater.
            lastKey = key;
            merged.push_back(entry);
            continue;
        }
        // Runs once, at the first cell out of order. The hash takes in the cells merged so far,
        // and the flag must stay off afterwards because lastKey is no longer kept up to date.
        if (inOrder) {
            inOrder = false;
            positions.reserve(cells.size());
            for (std::size_t at = 0; at < merged.size(); ++at)
                positions.insert(cellKey(merged[at]), at);
        }
        const auto at = positions.constFind(key);
        if (at == positions.constEnd()) {
            // The size is read before the push, so it is the index the new entry is about to get.
            // In the other order it would point one past it.
            positions.insert(key, merged.size());
            merged.push_back(entry);
        } else {
            // The cell keeps the place of its first write but takes the source of the latest.
            // Writing 1 to (0,0), 2 to (0,1) and 3 to (0,0) leaves two entries, (0,0) with 3 and
            // then (0,1) with 2.
            merged[*at] = entry;
        }
    }

    const auto member = [&cells](const MergedCell &cell, const char *key) {
        return cells.at(cell.source).toObject().value(QLatin1String(key));
    };
    MacroKeywordList keywords;
    addChangeSelection(keywords, record);
    const QString setRange = QStringLiteral("zb.set_range");
    const QString rangeCallee = QStringLiteral("zb.Range");
    // There is at least one entry here, since the record was not empty and its first cell is
    // always pushed. Several writes to one cell also end up in this branch.
    if (merged.size() == 1) {
        const MergedCell &cell = merged.front();
        const QString range = pythonCall(
            rangeCallee,
            { pythonLiteral(member(cell, "row")), pythonLiteral(member(cell, "col")) });
        return pythonCall(setRange, { range, pythonLiteral(member(cell, "value")) }, keywords);
    }

    const QJsonValue reference = member(merged.front(), "value");
    // The merged cells are distinct and lie within the bounds, so a count equal to the area means
    // there are no gaps: rows 0 to 1 and columns 0 to 2 need 2 * 3 = 6 cells. The 64-bit
    // arithmetic matters because 100000 by 100000 already exceeds an int.
    const bool fills = (qint64(lastRow) - firstRow + 1) * (qint64(lastCol) - firstCol + 1)
        == qint64(merged.size());
    bool uniform = fills && allEqual;
    // Writing 1 to (0,0), 2 to (0,1) and then 1 to (0,1) clears allEqual, yet both cells end with
    // 1. Only the surviving values are compared here.
    if (fills && !allEqual) {
        // A differing value may have been overwritten since.
        uniform = std::all_of(merged.cbegin(), merged.cend(), [&](const MergedCell &cell) {
            return member(cell, "value") == reference;
        });
    }
    if (uniform) {
        const QString block = pythonCall(rangeCallee,
                                         { QString::number(firstRow), QString::number(firstCol),
                                           QString::number(lastRow), QString::number(lastCol) });
        return pythonCall(setRange, { block, pythonLiteral(reference) }, keywords);
    }

    QStringList entries;
    entries.reserve(qsizetype(merged.size()));
    const QString cellCallee = QStringLiteral("zb.Cell");
    // The list follows the order in which the cells were first written, which need not be reading
    // order.
    for (const MergedCell &cell : merged) {
        const QJsonObject object = cells.at(cell.source).toObject();
        entries << pythonCall(cellCallee,
                              { pythonLiteral(object.value(QLatin1String("row"))),
                                pythonLiteral(object.value(QLatin1String("col"))),
                                pythonLiteral(object.value(QLatin1String("value"))) });
    }
    return pythonCall(QStringLiteral("zb.set_cells"),
                      { QStringLiteral("[%1]").arg(entries.join(QStringLiteral(", "))) }, keywords);
}

// Picks the writer for one plain record. "compound" is not known here; macroCodeForOperation has
// to unfold it first. A new operation word needs a branch here, or it is written in the generic
// form.
QString operationToMacroCode(const QJsonObject &record)
{
    const QString word = record.value(QLatin1String("op")).toString().trimmed();
    if (word == QLatin1String("set_cells"))
        return setCellsMacroCode(record);
    if (word == QLatin1String("insert_rows"))
        return insertRemoveMacroCode(record, QStringLiteral("zb.insert_rows"),
                                     QStringLiteral("row"), QStringLiteral("rows"));
    if (word == QLatin1String("insert_cols"))
        return insertRemoveMacroCode(record, QStringLiteral("zb.insert_cols"),
                                     QStringLiteral("col"), QStringLiteral("cols"));
    if (word == QLatin1String("remove_rows"))
        return insertRemoveMacroCode(record, QStringLiteral("zb.remove_rows"),
                                     QStringLiteral("row"), QStringLiteral("rows"));
    if (word == QLatin1String("remove_cols"))
        return insertRemoveMacroCode(record, QStringLiteral("zb.remove_cols"),
                                     QStringLiteral("col"), QStringLiteral("cols"));
    if (word == QLatin1String("move_cell_contents"))
        return moveCellContentsMacroCode(record);
    // The "_by" and "_to" words share one callee and differ in the keyword that carries the
    // target, so the keyword pair passed here decides which kind of move is replayed.
    if (word == QLatin1String("move_rows_by"))
        return moveMacroCode(record, QStringLiteral("zb.move_rows"), QStringLiteral("from_rows"),
                             QStringLiteral("delta"), QStringLiteral("delta"));
    if (word == QLatin1String("move_rows_to"))
        return moveMacroCode(record, QStringLiteral("zb.move_rows"), QStringLiteral("from_rows"),
                             QStringLiteral("to_row"), QStringLiteral("row_index"));
    if (word == QLatin1String("move_cols_by"))
        return moveMacroCode(record, QStringLiteral("zb.move_cols"), QStringLiteral("from_cols"),
                             QStringLiteral("delta"), QStringLiteral("delta"));
    if (word == QLatin1String("move_cols_to"))
        return moveMacroCode(record, QStringLiteral("zb.move_cols"), QStringLiteral("from_cols"),
                             QStringLiteral("to_col"), QStringLiteral("col_index"));
    if (word == QLatin1String("duplicate_rows"))
        return duplicateMacroCode(record, QStringLiteral("zb.duplicate_rows"),
                                  QStringLiteral("from_rows"));
    if (word == QLatin1String("duplicate_cols"))
        return duplicateMacroCode(record, QStringLiteral("zb.duplicate_cols"),
                                  QStringLiteral("from_cols"));
    if (word == QLatin1String("remove_empty_rows_cols_at_end"))
        return removeEmptyAtEndMacroCode(record);
    if (word == QLatin1String("transpose"))
        return rangesAndKeysMacroCode(record, QStringLiteral("zb.edit.transpose"), {});
    if (word == QLatin1String("remove_filtered_and_hidden_data"))
        return rangesAndKeysMacroCode(record, QStringLiteral("zb.remove_filtered_and_hidden_data"),
                                      {});
    if (word == QLatin1String("duplicate_cell_contents"))
        return oneArgumentMacroCode(record, QStringLiteral("zb.duplicate_cell_contents"),
                                    QStringLiteral("direction"));
    if (word == QLatin1String("set_delimiter"))
        return oneArgumentMacroCode(record, QStringLiteral("zb.set_delimiter"),
                                    QStringLiteral("delimiter"));
    if (word == QLatin1String("set_line_ending"))
        return oneArgumentMacroCode(record, QStringLiteral("zb.set_line_ending"),
                                    QStringLiteral("line_ending"));
    if (word == QLatin1String("set_encoding"))
        return oneArgumentMacroCode(record, QStringLiteral("zb.set_encoding"),
                                    QStringLiteral("encoding"));
    if (word == QLatin1String("set_parsing_standard"))
        return oneArgumentMacroCode(record, QStringLiteral("zb.set_parsing_standard"),
                                    QStringLiteral("parsing_standard"));
    if (word == QLatin1String("split_cells_horizontally"))
        return rangesAndKeysMacroCode(record, QStringLiteral("zb.split_cells_horizontally"),
                                      { QStringLiteral("delimiter"), QStringLiteral("indexes"),
                                        QStringLiteral("insert_cols") });
    if (word == QLatin1String("split_cells_vertically"))
        return rangesAndKeysMacroCode(record, QStringLiteral("zb.split_cells_vertically"),
                                      { QStringLiteral("delimiter"), QStringLiteral("indexes") });
    if (word == QLatin1String("set_hidden_rows"))
        return hiddenMacroCode(record, QStringLiteral("zb.set_hidden_rows"),
                               QStringLiteral("rows"));
    if (word == QLatin1String("set_hidden_cols"))
        return hiddenMacroCode(record, QStringLiteral("zb.set_hidden_cols"),
                               QStringLiteral("cols"));
    if (word == QLatin1String("set_hidden_disabled_rows"))
        return hiddenMacroCode(record, QStringLiteral("zb.set_hidden_disabled_rows"),
                               QStringLiteral("blocks"));
    if (word == QLatin1String("set_hidden_disabled_cols"))
        return hiddenMacroCode(record, QStringLiteral("zb.set_hidden_disabled_cols"),
                               QStringLiteral("blocks"));
    if (word == QLatin1String("sort"))
        return sortMacroCode(record);
    if (word == QLatin1String("apply_filters"))
        return applyFiltersMacroCode(record);
    if (word == QLatin1String("set_selection"))
        return setSelectionMacroCode(record);
    return {};
}

QString macroCodeForOperation(const QJsonObject &record)
{
    const QString word = record.value(QLatin1String("op")).toString().trimmed();
    // Without a word there is nothing to name even in the generic line, so this record gives no
    // code at all.
    if (word.isEmpty())
        return {};
    if (word == QLatin1String("compound")) {
        QStringList parts;
        for (const QJsonValue &element : record.value(QLatin1String("operations")).toArray()) {
            if (!element.isObject())
                continue;
            // Each part goes through the whole function, so it can be a compound itself or fall
            // back to zb.record_operation on its own without affecting its neighbours. Parts
            // without code leave no blank line, and a compound with no usable part gives the empty
            // text.
            const QString part = macroCodeForOperation(element.toObject());
            if (!part.trimmed().isEmpty())
                parts << part;
        }
        return parts.join(QLatin1Char('\n'));
    }
    const QString code = operationToMacroCode(record);
    if (!code.trimmed().isEmpty())
        return code;
    return fallbackMacroCode(word, record);
}
