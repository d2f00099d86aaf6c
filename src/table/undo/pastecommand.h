#pragma once

#include "table/undo/cellvaluestore.h"
#include "table/undo/rangevaluestore.h"
#include "table/undo/tableundocommand.h"

#include <functional>

class QRect;
class TableData;
struct ClipboardTable;

// Writes pasted values and puts the overwritten ones back on undo. Each paste range carries
// the values to write as its first value set and the values they replace as its second. A
// large paste runs as a cancellable "Pasting..." operation and re-fits the whole table; a
// small one writes directly and re-fits the pasted ranges only.
class PasteCommand : public TableUndoCommand
{
public:
    // A paste at or above this many cells is large.
    static constexpr qint64 largeCellCount = 1000;

    // Prepared by the view: the paste ranges already carry both value sets.
    PasteCommand(TableModel *model, RangeVector targetRanges, RangeVector cells,
                 RangeVector pasteRanges, bool changeSelection, QUndoCommand *parent = nullptr);
    // The cells and paste ranges as the command keeps them: from compactFromCells on, the
    // placed cells are let go and the paste ranges held compactly.
    struct Values
    {
        RangeVector cells;
        RangeVector pasteRanges;
        CellValueStore compactPasteRanges;
        // Paste ranges that fill a rectangle row by row, held as one block whose lists are
        // packed: written from the packed lists on the worker, with no range or text object
        // per cell.
        RangeVector pastedBlock;
        RangeValueStore pastedBlockValues;
    };
    // Needs no model, so a large paste makes its values on the thread that prepared the
    // ranges, and the GUI thread neither packs nor frees a range per cell.
    static Values compactValues(RangeVector cells, RangeVector pasteRanges);
    // The values of a paste of clipboard text that reads as delimited fields filling a
    // rectangle from anchor, read straight into the packed block, with no range or value
    // object per cell, and equal to what the cells' way makes of it. Returns the cell count;
    // 0, with nothing made, for any other paste, which then goes the cells' way; -1 once due
    // answers false (cancelled). due(done, total) is called on the calling thread only.
    using Progress = std::function<bool(qint64 done, qint64 total)>;
    static qint64 valuesFromText(const ClipboardTable &clipboard, const Range &anchor,
                                 const TableModel &model, const Progress &due, Values &out);
    PasteCommand(TableModel *model, RangeVector targetRanges, Values values, bool changeSelection,
                 QUndoCommand *parent = nullptr);
    // From a record: one value fills the targets, otherwise the cells are placed relative to
    // the main cell.
    PasteCommand(TableModel *model, RangeVector targetRanges, RangeVector cells,
                 bool changeSelection, QUndoCommand *parent = nullptr);

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;
    qint64 storedDataSize() const override;
    void releaseStoredData() override;

    void setLarge(bool value) { large = value; }
    bool isLarge() const { return large; }

    // From this many cells on, pasteRanges are held compactly once prepared, and cells, which
    // only placed them, are let go.
    static constexpr qint64 compactFromCells = 1000;

    bool large = false;

    // The paste ranges with both value sets, from the compact store when they are held there.
    RangeVector writtenRanges() const;

private:
    // The bodies inside the command's scope; true when they opened a progress operation the
    // caller closes once the scope has ended.
    bool redoInScope();
    bool restore(bool rollingBack);
    void autoFit();
    static bool takeAsBlock(Values &values);
    // The halves of valuesFromText, each 1 when done, 0 when the text goes the cells' way, -1
    // when cancelled: the text's fields packed a piece of lines at a time, and the size of the
    // rectangle they fill; the texts they replace in rect (visible indexes), read on the pool.
    static int packTextLines(const ClipboardTable &clipboard, const Progress &due,
                             std::vector<QByteArray> &pieces, qint64 &lines, qint64 &width);
    static int packReplacedTexts(const TableData &data, const RangeTextPacker &packer,
                                 const QRect &rect, const Progress &due,
                                 std::vector<QByteArray> &pieces);
    // Writes one value set of the paste ranges; see TableModel::setModelData.
    bool writeValues(int valueSet, bool async);

    Values values;
};
