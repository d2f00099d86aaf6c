#include "table/undo/applyhiddenlinescommand.h"

#include "table/model/tablemodel.h"
#include "table/undo/lineaxis.h"
#include "table/undo/tableundocommandscope.h"

#include "core/prefaultedmemory.h"

#include <algorithm>

namespace {

// Each line's visible index, -1 for a hidden one, as the document converts them one by one;
// lines in order take one walk along the document's sorted hidden list instead of a search
// each, which over ten million lines cost the window most of the command's building.
std::vector<int> visibleIndexes(TableModel *model, bool rows, const std::vector<int> &lines)
{
    std::vector<int> out;
    PrefaultedMemory::reserve(out, lines.size());
    const LineAxis axis(model, rows);
    if (!std::is_sorted(lines.begin(), lines.end())) {
        for (int line : lines)
            out.push_back(line < 0 ? -1 : axis.visibleIndex(line, false));
        return out;
    }
    const TableData &data = model->tableData;
    const std::vector<int> &hidden = rows != data.transposed ? data.hiddenRows : data.hiddenCols;
    std::size_t below = 0;
    for (int line : lines) {
        if (line < 0) {
            out.push_back(-1);
            continue;
        }
        while (below < hidden.size() && hidden[below] < line)
            ++below;
        const bool isHidden = below < hidden.size() && hidden[below] == line;
        out.push_back(isHidden ? -1 : line - int(below));
    }
    return out;
}

} // namespace

bool ApplyHiddenLinesCommand::makePlan(Axis lines, TableModel *model, std::vector<int> hidden,
                                       bool withLists, Plan &plan,
                                       const Worker::ProgressCallback &progress)
{
    const bool rows = lines == Axis::Row;
    const LineAxis axis(model, rows);
    plan.hiddenAfter = std::move(hidden);
    // Only a line of the data can be concealed. Listed past it, a line stays shown, until an
    // edit makes it data and a later undo that applies the list again hides it unasked.
    const int dataLines = axis.dataCount();
    std::vector<int> &after = plan.hiddenAfter;
    after.erase(std::remove_if(after.begin(), after.end(),
                               [dataLines](int line) { return line >= dataLines; }),
                after.end());
    plan.hiddenAfterVisible = visibleIndexes(model, rows, after);
    if (progress && !progress(0.4f))
        return false;
    plan.hiddenBefore = rows ? model->hiddenRows : model->hiddenCols;
    const std::vector<int> &before = plan.hiddenBefore;
    // Lists in order (as the prompts build them) compare as they are; half a million lines
    // copied and sorted would cost the window a stop.
    if (std::is_sorted(after.begin(), after.end())
        && std::is_sorted(before.begin(), before.end())) {
        plan.changes = after != before;
    } else {
        std::vector<int> sortedAfter = after;
        std::vector<int> sortedBefore = before;
        std::sort(sortedAfter.begin(), sortedAfter.end());
        std::sort(sortedBefore.begin(), sortedBefore.end());
        plan.changes = sortedAfter != sortedBefore;
    }
    plan.withLists = withLists && plan.changes;
    if (!plan.withLists)
        return true;
    if (progress && !progress(0.7f))
        return false;
    PrefaultedMemory::reserve(plan.modelList, after.size());
    plan.modelList.assign(after.begin(), after.end());
    plan.documentList = model->combinedHiddenLines(lines, plan.modelList);
    plan.inputs = model->hiddenInputsMark(lines);
    return true;
}

ApplyHiddenLinesCommand::Plan ApplyHiddenLinesCommand::planHere(Axis lines, TableModel *model,
                                                                std::vector<int> hidden)
{
    Plan plan;
    if (model)
        makePlan(lines, model, std::move(hidden), false, plan);
    return plan;
}

ApplyHiddenLinesCommand::ApplyHiddenLinesCommand(Axis lines, TableModel *model, RangeVector ranges,
                                                 std::vector<int> hidden, bool changeSelection,
                                                 QUndoCommand *parent)
    : ApplyHiddenLinesCommand(lines, model, std::move(ranges),
                              planHere(lines, model, std::move(hidden)), changeSelection, parent)
{ }

ApplyHiddenLinesCommand::ApplyHiddenLinesCommand(Axis lines, TableModel *model, RangeVector ranges,
                                                 Plan plan, bool changeSelection,
                                                 QUndoCommand *parent)
    : TableUndoCommand(model, std::move(ranges), changeSelection, parent)
    , hiddenAfter(std::move(plan.hiddenAfter))
    , hiddenAfterVisible(std::move(plan.hiddenAfterVisible))
    , hiddenBefore(std::move(plan.hiddenBefore))
    , rows(lines == Axis::Row)
    , planned(plan.withLists)
    , plannedModelList(std::move(plan.modelList))
    , plannedDocumentList(std::move(plan.documentList))
    , plannedInputs(std::move(plan.inputs))
{
    setText(rows ? QStringLiteral("ApplyHiddenRowsCommand")
                 : QStringLiteral("ApplyHiddenColsCommand"));
    if (!model) {
        valid = false;
        return;
    }
    rawRanges = this->ranges;
    model->getRawRanges(rawRanges);
    valid = plan.changes;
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
    // The command keeps its list for the next redo or undo; the model takes a copy, made in
    // room faulted in beforehand.
    std::vector<int> copy;
    PrefaultedMemory::reserve(copy, list.size());
    copy.assign(list.begin(), list.end());
    if (rows)
        model->setHiddenRows(std::move(copy), true);
    else
        model->setHiddenCols(std::move(copy), true);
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
    // The plan's lists fit the model they were made on: a step the job gate held back may
    // have run before this first redo, and then they are made again.
    const Axis axis = rows ? Axis::Row : Axis::Column;
    const std::vector<int> &current = rows ? model->hiddenRows : model->hiddenCols;
    if (planned && current == hiddenBefore && model->hiddenInputsMark(axis) == plannedInputs)
        model->installHiddenLines(axis, std::move(plannedModelList),
                                  std::move(plannedDocumentList));
    else
        store(hiddenAfter);
    planned = false;
    plannedModelList = {};
    plannedDocumentList = {};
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
