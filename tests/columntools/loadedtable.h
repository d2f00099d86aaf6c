#pragma once

#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QTemporaryDir>

#include <climits>
#include <memory>

// A CSV table loaded into a view of its own, in a temporary run folder.
struct LoadedTable
{
    QTemporaryDir dir;
    TableModel *model = nullptr;
    std::unique_ptr<TableView> view;

    explicit LoadedTable(const QByteArray &bytes, int headerRows = 1)
    {
        qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
        const QString path = writeFileIn(dir, QStringLiteral("table.csv"), bytes);
        view = std::make_unique<TableView>();
        model = new TableModel(true);
        model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                        INT_MAX);
        model->setNumHeaderRows(headerRows);
        view->setModel(model);
    }
};
