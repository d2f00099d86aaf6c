#pragma once

#include "viewfixture.h"

#include <QUndoStack>

// The shown view of ViewFixture over a table loaded from the given file text, with the
// helpers the suites of the view's table operations share.
class OpsFixture : public ViewFixture
{
public:
    explicit OpsFixture(const QByteArray &csv, QSize size = QSize(400, 300),
                        FileHandlingModeType mode = EDIT)
        : ViewFixture(csv, size, mode)
    { }

    static QByteArray grid(int rows, int cols) { return gridCsv(rows, cols); }
    static QString gridText(int row, int col) { return text(row, col); }

    QString cell(int row, int col) const
    {
        return model->tableData.getCellData(row, col).toString();
    }
    void select(const RangeVector &ranges) { model->setSelection(ranges, true, false); }
    void select(int top, int left, int bottom, int right)
    {
        Range block(top, left, bottom, right, 1);
        block.hasMainCell = true;
        block.mainCellOffset = 0;
        block.mainCellRowOffset = 0;
        block.mainCellColOffset = 0;
        select(RangeVector { block });
    }
    int undoCount() const { return view.undoHistory() ? view.undoHistory()->count() : 0; }
};
