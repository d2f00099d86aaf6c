#pragma once

#include "viewfixture.h"

#include <QStringList>
#include <QUndoStack>

// Reading and writing a view fixture's cells as plain texts, and selecting ranges of them.
namespace CellTexts {

inline QString at(const ViewFixture &f, int row, int col)
{
    return f.model->index(row, col).data(Qt::EditRole).toString();
}

inline QStringList row(const ViewFixture &f, int row, int firstCol, int count)
{
    QStringList texts;
    for (int c = firstCol; c < firstCol + count; ++c)
        texts.append(at(f, row, c));
    return texts;
}

inline QStringList column(const ViewFixture &f, int col, int firstRow, int count)
{
    QStringList texts;
    for (int r = firstRow; r < firstRow + count; ++r)
        texts.append(at(f, r, col));
    return texts;
}

// Writes the texts from (row, col) on, to the right (or down), without an undo step.
inline void put(ViewFixture &f, int row, int col, const QStringList &texts, bool down = false)
{
    for (int i = 0; i < texts.size(); ++i)
        f.model->setData(f.model->index(down ? row + i : row, down ? col : col + i), texts.at(i));
}

// The first range's first cell is the main cell.
inline void select(ViewFixture &f, RangeVector ranges)
{
    if (!ranges.empty())
        ranges.front().setMainCell(Range(ranges.front().startRow, ranges.front().startCol, 1));
    f.model->setSelection(std::move(ranges), true, false);
}

inline void selectBlock(ViewFixture &f, int top, int left, int bottom, int right)
{
    select(f, RangeVector { Range(top, left, bottom, right, 1) });
}

inline int undoCount(const ViewFixture &f)
{
    return f.view.undoHistory() ? f.view.undoHistory()->count() : 0;
}

} // namespace CellTexts
