#pragma once

#include "core/charvec.h"
#include "core/range.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/removedcols.h"

#include <QString>
#include <QtGlobal>

#include <array>
#include <cstddef>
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

// One cell a find-all matched, by row and column (raw indexes from the document, user numbers
// once a view hands it on), with how often a plain search text occurs in it (an expression's
// search counts 1: its replacements are counted on the text).
struct FoundCell
{
    qint32 row = -1;
    qint32 col = -1;
    qint32 matchCount = 0;
    bool operator==(const FoundCell &other) const = default;
};

// The matches of a find-all: every matching cell as a position, and the texts of the first
// ones, those a results list shows, as they were when found. Millions of matches cost their
// positions alone.
struct FoundCells
{
    static constexpr std::size_t textedCount = 100000;

    std::vector<FoundCell> cells;
    std::vector<QString> texts;
    // The indexType of the cells' numbers, as a Range's.
    int indexType = 0;

    std::size_t size() const { return cells.size(); }
    bool empty() const { return cells.empty(); }
    const FoundCell &operator[](std::size_t i) const { return cells[i]; }
    std::vector<FoundCell>::const_iterator begin() const { return cells.begin(); }
    std::vector<FoundCell>::const_iterator end() const { return cells.end(); }
    QString text(std::size_t i) const { return i < texts.size() ? texts[i] : QString(); }
    // Match i as a one-cell range holding its text.
    Range range(std::size_t i) const
    {
        Range cell(cells[i].row, cells[i].col, indexType);
        cell.value = text(i);
        return cell;
    }
};
