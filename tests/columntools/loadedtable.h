#pragma once

#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QTemporaryDir>
#include <QUndoStack>

#include <climits>
#include <memory>

// A CSV table loaded into a view of its own, in a temporary run folder.
struct LoadedTable
{
    QTemporaryDir dir;
    TableModel *model = nullptr;
    std::unique_ptr<TableView> view;
    QString path;

    explicit LoadedTable(const QByteArray &bytes, EncodingType encoding = UTF8, int headerRows = 1,
                         const QString &name = QStringLiteral("table.csv"))
    {
        qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
        path = writeFileIn(dir, name, bytes);
        view = std::make_unique<TableView>();
        model = new TableModel(true);
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), encoding,
                        RFC_4180, INT_MAX);
        model->setNumHeaderRows(headerRows);
        view->setModel(model);
    }

    // For the suites whose popups place themselves by the view on screen.
    void show(int width, int height)
    {
        view->resize(width, height);
        view->show();
    }

    QUndoStack *stack() const { return view->undoHistory(); }
    QString cell(int row, int col) const
    {
        return model->data(model->index(row, col), Qt::DisplayRole).toString();
    }
};
