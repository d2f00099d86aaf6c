#pragma once

#include "core/filterdata.h"
#include "core/range.h"
#include "core/sortkeytypes.h"
#include "core/utilities_references.h"
#include "table/document/tabledatarecords.h"
#include "table/undo/structurestage.h"

#include <QtGlobal>

#include <vector>

class ConcealedLines;
class EditableDataContainer;
class TableModel;
class TableUndoCommand;

// What the row and column commands share: the sizes from which they change path, the progress
// plan built from work weights, the filters that follow a removal and the selection after it.
namespace StructureUndo {

// Insertion positions or removal runs from which the work goes to the worker as blocks.
constexpr int blockPathRuns = 100;
// Row or column runs (or target ranges) from which capture walks a list instead of runs.
constexpr int listCaptureRuns = 200;
// Cells or work units from which a capture shows a dialog and runs on the worker.
constexpr qint64 largeCellWork = 200000;
constexpr qint64 largeByteWork = 8388608;
constexpr qint64 manyStoredRows = 200000;
constexpr qint64 largeFilterWork = 150000;

// Step boundaries (percent) for weights in order: fewer than two weights give no plan.
std::vector<int> planFromWeights(const std::vector<qint64> &weights);

// The filters after raw runs of one axis went away: whole-section filters of that axis inside
// a run are dropped (dropped is then set), those after a run move back by its length, all
// others stay as they are. sorted must be ordered by the axis.
std::vector<FilterData> filtersAfterRemoval(const std::vector<FilterData> &sorted,
                                            const IntPairVec &runs, Axis axis, bool &dropped);
// The model's filters ordered along the axis (before) and what they become once the raw runs
// of that axis are removed (after, with dropped as filtersAfterRemoval sets it).
void filtersAroundRemoval(TableModel &model, Axis axis, const IntPairVec &runs,
                          std::vector<FilterData> &before, std::vector<FilterData> &after,
                          bool &dropped);
// Whether a filter is located on a whole section of the axis that moves with it.
bool filterFollowsAxis(const FilterData &filter, Axis axis);

// One clamped cell per visible block of the axis, in the main cell's column (row), after the
// blocks were removed; the block holding the main cell carries it, else the first.
RangeVector selectionAfterRemoval(const TableModel &model, const IntPairVec &blocks, Axis axis);

// Cuts raw runs to [0, count): runs past the end go, the last one stops at count - 1.
IntPairVec runsInside(const IntPairVec &runs, int count);
qint64 runsLength(const IntPairVec &runs);

// Whether a removal captures by walking runs rather than a list: a given list, sorted here
// without repeats or negatives, gives its runs, and fewer than listCaptureRuns of them walk;
// without a list the target ranges count instead.
bool captureByRuns(const RangeVector &ranges, bool listGiven, std::vector<int> &list,
                   IntPairVec &runs);

// The raw sections of one axis a removal takes, in capture order, never at or past the data
// count. With blockCapture the runs (the ranges' raw blocks unless a list was given) are walked;
// otherwise the list (the ranges' sections unless given), whose runs are then made. list is
// cut at the data count either way.
std::vector<int> sectionsToRemove(const TableModel &model, Axis axis, const RangeVector &ranges,
                                  bool blockCapture, bool listGiven, std::vector<int> &list,
                                  IntPairVec &runs);

// Tells the views that n sections went from (came to) the end of the displayed axis, without
// touching the data, which a job or a data-only call changed already.
void announceRemoved(TableModel &model, Axis axis, int n);
void announceInserted(TableModel &model, Axis axis, int n);

// The start of a run after one that stopped part way (cancelled set): the pusher asks for the
// opposite run, which takes back only what the stopped one did, and a rolled-back first redo
// leaves the command invalid. Clears the flag; true when done says nothing is left to take back,
// and the run ends there.
bool rollbackFinds(TableUndoCommand &command, bool undo, bool firstRedoDone, bool done);

// The end of a finished structural run: the table size, the sort indicators (cleared by a redo,
// restored by an undo), the find/replace refresh, the size notice and the auto-save.
void finishRun(TableUndoCommand &command, bool undo);

// The undo of a removal: the filters as they were, without filtering again when the removal
// dropped one (the lines it filtered anew on the other axis, kept by concealed, come back as
// they stood).
void restoreFiltersOnUndo(TableModel &model, const std::vector<FilterData> &filters,
                          const ConcealedLines &concealed);

// The end of a removal's finished redo: the selection after it (when the command changes the
// selection), the concealed lines, the filters (applied again as a progress step of their own
// when filtersAsStep), the auto-fit of the axis and finishRun.
void finishRemovalRun(TableUndoCommand &command, Axis axis, const IntPairVec &selectionBlocks,
                      const ConcealedLines &concealed, const std::vector<FilterData> &filters,
                      bool dropped, bool filtersAsStep);

// items[from, to) as a vector of their own: the part of a stage a stopped run left to do.
template<typename T>
std::vector<T> slice(const std::vector<T> &items, std::size_t from, std::size_t to)
{
    return std::vector<T>(items.begin() + std::ptrdiff_t(from), items.begin() + std::ptrdiff_t(to));
}

// The record of a row whose storage stays put: its edits taken off the storage row and its
// kind (3 added, 2 loaded with edits, 1 loaded as in the file); false where storage refused.
bool captureLinkedRow(EditableDataContainer &storage, int row, RemovedRowData &record);
// Other edits may have moved a row's storage row since the capture: the first count records
// of kinds 2 and 3 take it up again from storage.
void refreshStorageRows(EditableDataContainer *storage, std::vector<RemovedRowData> &records,
                        std::size_t count);
// Takes the applied-to-be rows out one at a time from the last, records[stage.appliedFrom - 1]
// down to records[0], releasing a linked row's edits first and giving them back where the
// removal failed; gone counts the rows taken. False where one failed.
bool removeRowsOneByOne(TableModel &model, const std::vector<RemovedRowData> &records,
                        StructureStage &stage, int &gone);
// Puts the records back one at a time from records[first] on, each advancing the stage:
// the cells themselves for kind 0, else the storage row and its edits; back counts the rows
// back. False where one failed.
bool restoreRowsOneByOne(TableModel &model, const std::vector<RemovedRowData> &records,
                         std::size_t first, StructureStage &stage, int &back);

} // namespace StructureUndo
