#pragma once

#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <memory>
#include <vector>

// Open tables as a query sees them, without a window: each a view over its own model, either
// loaded from bytes written into the test's folder or only named after a path.
class QueryTables
{
public:
    bool isValid() const { return dir.isValid(); }

    // Loads the bytes as a file of that name in that storage and encoding; the first headerRows
    // rows are the header rows.
    TableView *load(const QString &name, const QByteArray &bytes, int headerRows = 1,
                    FileHandlingModeType mode = EDIT, EncodingType encoding = UTF8)
    {
        const QString path = QDir(dir.path()).filePath(name);
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
            return nullptr;
        file.close();
        TableView *view = add(QString());
        TableModel *model = view->tableModel();
        model->loadFile(path, false, mode, QStringLiteral(","), QStringLiteral(","), encoding,
                        RFC_4180, INT_MAX);
        model->setNumHeaderRows(headerRows);
        model->colNumberOffset = 1;
        return view;
    }

    // A table without data that only carries the path (empty for an untitled table).
    TableView *add(const QString &path)
    {
        auto view = std::make_unique<TableView>();
        auto *model = new TableModel(true);
        if (!path.isEmpty())
            model->setFilePath(path);
        view->setModel(model);
        owned.push_back(std::move(view));
        return owned.back().get();
    }

    std::vector<TableView *> views() const
    {
        std::vector<TableView *> list;
        for (const auto &view : owned)
            list.push_back(view.get());
        return list;
    }

private:
    QTemporaryDir dir;
    std::vector<std::unique_ptr<TableView>> owned;
};
