#pragma once

#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QByteArray>
#include <QHeaderView>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

#include <climits>

// One test's folder (ZBRX_RUN_ROOT points into it) and a shown view over a table loaded from
// the given file text, for the suites of the view's table operations.
class OpsFixture
{
public:
    explicit OpsFixture(const QByteArray &csv, QSize size = QSize(400, 300))
    {
        qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
        path = writeFileIn(dir, QStringLiteral("table.csv"), csv);
        model = new TableModel(true);
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        view.setModel(model);
        view.setItemDelegate(new TableDelegate(&view));
        view.horizontalHeader()->setDefaultSectionSize(30);
        view.verticalHeader()->setDefaultSectionSize(20);
        view.resize(size);
        view.show();
        exposed = QTest::qWaitForWindowExposed(&view);
    }

    // rows x cols cells reading r<r>c<c>.
    static QByteArray grid(int rows, int cols)
    {
        QByteArray csv;
        for (int r = 0; r < rows; ++r) {
            for (int c = 0; c < cols; ++c)
                csv += (c ? ",r" : "r") + QByteArray::number(r) + "c" + QByteArray::number(c);
            csv += '\n';
        }
        return csv;
    }
    static QString gridText(int row, int col) { return QStringLiteral("r%1c%2").arg(row).arg(col); }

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

    QTemporaryDir dir;
    QString path;
    TableModel *model = nullptr;
    TableView view;
    bool exposed = false;
};
