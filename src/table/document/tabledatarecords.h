#pragma once

#include "core/charvec.h"
#include "core/range.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/removedcols.h"

#include <QtGlobal>

#include <array>
#include <vector>

// One removed row and how to put it back. kind 0: the cells themselves; 1: a file row without
// edits, its storage row alone; 2 and 3: the storage row plus the edits the removal took off.
struct RemovedRowData
{
    qint32 rawRow = -1;
    qint32 storageRow = -1;
    qint32 kind = 0;
    std::vector<CharVec> cells;
    // (data column, bytes), in the container's own form.
    EditableDataContainer::CapturedCells editedCells;
    EditableDataContainer::CapturedCells addedCells;
    // Kind 0: the line's cells in lines of the other axis that are out of the table with
    // their storage kept, by raw index.
    EditableDataContainer::CapturedCells unlinkedCells;
};

// An empty line taken out of the table, to come back as it was: as its storage line where
// that stays put (a storage row, or a column of the file), else, since a later column removal
// may free an added storage column and renumber those above it, as a new line given back the
// cells it holds in lines of the other axis that are out with their storage kept (raw index).
struct HeldLine
{
    qint32 storageLine = -1;
    EditableDataContainer::CapturedCells unlinkedCells;
};

// Six work counters of one removed column. The jobs read counters 1 and 2 (the capture work,
// 1 alone being the container's share) and counter 6 (the restore work); index 0 is counter 1.
struct RemovedColWorkProfile
{
    std::array<qint64, 6> counters {};
};

// One removed column. kind 0: its cells; 1: a file column with the container's record of it;
// 2: an added column with the container's two records; 3: a data row of a transposed table,
// kept in the storage as storageCol (a storage row).
struct RemovedColData
{
    qint32 rawCol = -1;
    qint32 storageCol = -1;
    qint32 editScanRows = 0;
    qint32 kind = 0;
    std::vector<CharVec> cells;
    RemovedOverlayCells editedCells;
    EditableDataContainer::RemovedColSegment leftSegment;
    EditableDataContainer::RemovedColSegment rightSegmentA;
    EditableDataContainer::RemovedColSegment rightSegmentB;
    // Kind 0: as for a removed row.
    EditableDataContainer::CapturedCells unlinkedCells;
    RemovedColWorkProfile workProfile;
};

// One matching cell: a single-cell range in raw indexes whose value is the cell's text (for
// replacements the new text, with the old one as the previous value), and where the matches
// start in the old text.
struct FindResult
{
    Range range;
    std::vector<int> matchIndices;
};

using FindResultVector = std::vector<FindResult>;
