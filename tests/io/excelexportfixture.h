#pragma once

#include "io/excelexport.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QTemporaryDir>

#include <climits>
#include <memory>
#include <vector>

// Tables shown in views of their own, as the export window receives them from the main
// window, each loaded from a file written into the fixture's folder.
struct ExportTables
{
    QTemporaryDir dir;
    std::vector<std::unique_ptr<TableView>> views;

    TableView *add(const QString &name, const QByteArray &csv)
    {
        auto view = std::make_unique<TableView>();
        auto *model = new TableModel(true, view.get());
        const QString delimiter
            = name.endsWith(u".tsv") ? QStringLiteral("\t") : QStringLiteral(",");
        model->loadFile(writeFileIn(dir, name, csv), false, EDIT, delimiter, delimiter, UTF8,
                        RFC_4180, INT_MAX);
        view->setModel(model);
        views.push_back(std::move(view));
        return views.back().get();
    }
    // A table that was never saved.
    TableView *addUnsaved()
    {
        auto view = std::make_unique<TableView>();
        view->setModel(new TableModel(true, view.get()));
        views.push_back(std::move(view));
        return views.back().get();
    }
    std::vector<TableView *> list() const
    {
        std::vector<TableView *> out;
        for (const auto &view : views)
            out.push_back(view.get());
        return out;
    }
};

// rows lines of cols cells "r<row>c<col>".
inline QByteArray gridCsv(int rows, int cols, char delimiter = ',')
{
    QByteArray out;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c > 0)
                out += delimiter;
            out += "r" + QByteArray::number(r) + "c" + QByteArray::number(c);
        }
        out += '\n';
    }
    return out;
}
