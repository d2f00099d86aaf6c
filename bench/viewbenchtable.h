#pragma once

// The generated table and the shown view over it that the table view benchmarks share.

#include "benchsupport.h"
#include "csvgenerator.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QFileInfo>
#include <QString>

#include <climits>
#include <cstdio>
#include <memory>

namespace ViewBenchTable {

// Writes the generator's table (10 % quoted cells) and prints its size; false when it failed.
inline bool writeTable(const QString &path, qint64 rows, int columns, quint64 seed)
{
    CsvGeneratorOptions options;
    options.seed = seed;
    options.columns = columns;
    options.targetRows = rows;
    options.quotedPercent = 10;
    if (!CsvGenerator(options).writeToFile(path)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(path));
        return false;
    }
    std::printf("table: %lld rows x %d columns, file %.1f MiB\n", static_cast<long long>(rows),
                columns, BenchSupport::mib(double(QFileInfo(path).size())));
    return true;
}

// A shown 1280 x 800 view over the file loaded in Edit mode; null when the table did not load.
inline std::unique_ptr<TableView> openView(const QString &path, qint64 rows)
{
    auto view = std::make_unique<TableView>();
    auto *model = new TableModel(true);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    view->setModel(model);
    view->setItemDelegate(new TableDelegate(view.get()));
    if (model->getDataRowCount() < rows) {
        std::fprintf(stderr, "the table did not load\n");
        return nullptr;
    }
    view->resize(1280, 800);
    view->show();
    QApplication::processEvents();
    return view;
}

} // namespace ViewBenchTable
