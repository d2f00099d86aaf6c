#pragma once

#include "table/undo/celltextsplitter.h"
#include "table/undo/tableundocommand.h"

#include <map>

// The shared body of the per-cell horizontal and vertical splits: the pieces of each cell go
// into the cells after it along the split direction, into new lines inserted for them or over
// the neighbours. The two public classes only name the direction.
class SplitCellsCommand : public TableUndoCommand
{
public:
    ~SplitCellsCommand() override;

    void redo() override;
    void undo() override;
    QJsonObject toJson() const override;
    qint64 storedDataSize() const override;
    void releaseStoredData() override;

    QString delimiter;
    std::vector<int> indexes;
    RangeVector cells;
    bool byDelimiter = true;
    std::vector<FilterData> filtersBefore;
    std::vector<FilterData> filtersAfter;
    // The texts, at construction, of the cells that pieces reach without being split
    // themselves; only a split without insertion overwrites such cells.
    RangeVector overwrittenCells;
    // The table holds the split. A run that could not change the table structure keeps it
    // as it was, so that the opposite run the pusher makes changes nothing either.
    bool applied = false;

protected:
    SplitCellsCommand(TableModel *model, RangeVector ranges, CellTextSplitter splitter,
                      bool horizontal, bool insertLines, bool changeSelection,
                      QUndoCommand *parent);

    std::vector<std::pair<int, int>> extraPerLine;
    std::map<int, int> newLineOf;
    bool insertLines = true;

private:
    void computeFiltersAfter();
    void captureOverwrittenCells();
    RangeVector pieceWrites() const;
    int shiftedLine(int line) const;
    bool insertLinesAt(int at, int count);
    bool removeLinesAt(int at, int count);
    void refitLines(const RangeVector &written);

    CellTextSplitter splitter;
    bool horizontal = true;
};
