#include "table/undo/applyhiddenlinescommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/lineaxis.h"
#include "table/undo/tableundocommandscope.h"

#include <algorithm>

ApplyHiddenLinesCommand::ApplyHiddenLinesCommand(Axis lines, TableModel *model, RangeVector ranges,
                                                 std::vector<int> hidden, bool changeSelection,
                                                 QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , hiddenAfter(std::move(hidden))
    , rows(lines == Axis::Row)
{
    setText(rows ? QStringLiteral("ApplyHiddenRowsCommand")
                 : QStringLiteral("ApplyHiddenColsCommand"));
    if (!model) {
        valid = false;
        return;
    }
    const LineAxis axis(model, rows);
    // Only a line of the data can be concealed. Listed past it, a line stays shown, until an
    // edit makes it data and a later undo that applies the list again hides it unasked.
    const int dataLines = axis.dataCount();
    hiddenAfter.erase(std::remove_if(hiddenAfter.begin(), hiddenAfter.end(),
                                     [dataLines](int line) { return line >= dataLines; }),
                      hiddenAfter.end());
    hiddenAfterVisible.reserve(hiddenAfter.size());
    for (int line : hiddenAfter)
        hiddenAfterVisible.push_back(line < 0 ? -1 : axis.visibleIndex(line, false));
    rawRanges = this->ranges;
    model->getRawRanges(rawRanges);
    hiddenBefore = rows ? model->hiddenRows : model->hiddenCols;
    // Lists in order (as the prompts build them) compare as they are; half a million lines
    // copied and sorted would cost the window a stop.
    if (std::is_sorted(hiddenAfter.begin(), hiddenAfter.end())
        && std::is_sorted(hiddenBefore.begin(), hiddenBefore.end())) {
        valid = hiddenAfter != hiddenBefore;
        return;
    }
    std::vector<int> after = hiddenAfter;
    std::vector<int> before = hiddenBefore;
    std::sort(after.begin(), after.end());
    std::sort(before.begin(), before.end());
    valid = after != before;
}

void ApplyHiddenLinesCommand::setSelectionAfter(const RangeVector &list)
{
    selectionAfterRaw = list;
    hasSelectionAfter = true;
}

RangeVector ApplyHiddenLinesCommand::visibleSelection(const TableModel *model,
                                                      const RangeVector &rawRanges,
                                                      bool nearestForAll)
{
    RangeVector out;
    for (const Range &range : rawRanges) {
        Range visible = model->getVisibleRangeNearest(range, nearestForAll || range.hasMainCell);
        if (visible.isValid())
            out.push_back(std::move(visible));
    }
    return out;
}

void ApplyHiddenLinesCommand::store(const std::vector<int> &list)
{
    if (rows)
        model->setHiddenRows(list, true);
    else
        model->setHiddenCols(list, true);
}

void ApplyHiddenLinesCommand::autoFit()
{
    if (rows)
        model->enforceAutoFitAll();
    else
        model->enforceAutoFitColWidthsAll();
}

void ApplyHiddenLinesCommand::redo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, false);
    store(hiddenAfter);
    if (changeSelection) {
        const RangeVector selection = visibleSelection(
            model, hasSelectionAfter ? selectionAfterRaw : rawRanges, hasSelectionAfter);
        if (!selection.empty())
            model->setSelection(selection, true, true);
    }
    autoFit();
    clearSortIndicators();
    Q_EMIT model->updateFindReplaceMatchesSignal();
}

void ApplyHiddenLinesCommand::undo()
{
    if (!model)
        return;
    TableUndoCommandScope scope(this, true);
    store(hiddenBefore);
    if (changeSelection)
        model->setSelection(ranges, true, true);
    autoFit();
    restoreColumnSortIndicator();
    restoreRowSortIndicator();
    Q_EMIT model->updateFindReplaceMatchesSignal();
}

QJsonObject ApplyHiddenLinesCommand::toJson() const
{
    QJsonObject record = makeRecord(
        rows ? QStringLiteral("set_hidden_rows") : QStringLiteral("set_hidden_cols"), ranges);
    record.insert(rows ? QStringLiteral("rows") : QStringLiteral("cols"),
                  intsToJson(hiddenAfterVisible));
    // Visible indexes lose the lines that are hidden already; the data indexes rebuild the
    // list exactly.
    record.insert(rows ? QStringLiteral("data_rows") : QStringLiteral("data_cols"),
                  intsToJson(hiddenAfter));
    return record;
}
