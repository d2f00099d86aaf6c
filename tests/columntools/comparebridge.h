#pragma once

#include "columntools/columnpickerwidget.h"
#include "columntools/comparecolumnswindow.h"
#include "table/model/tablemodel.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTableWidget>

#include <climits>
#include <memory>

// Stands in for the main window: answers the compare window's open and reload requests, inside
// their emission as the main window does, with the tables it holds by path.
class CompareBridge : public QObject
{
public:
    struct Request
    {
        bool sideA = true;
        QString path;
        int id = -1;
        bool reload = false;
    };

    explicit CompareBridge(CompareColumnsWindow *window)
        : window(window)
    {
        connect(window, &CompareColumnsWindow::openFileRequestedSignal, this,
                [this](bool sideA, const QString &path, int id) { answer({ sideA, path, id }); });
        connect(window, &CompareColumnsWindow::reloadFileRequestedSignal, this,
                [this](bool sideA, const QString &path, const QString &, EncodingType,
                       ParsingStandard, int id) { answer({ sideA, path, id, true }); });
    }

    // Without an answer the request stays with the bridge until the test hands a table over.
    bool answerAtOnce = true;
    QHash<QString, TableModel *> tables;
    QList<Request> requests;

    void answer(const Request &request)
    {
        requests.append(request);
        if (!answerAtOnce)
            return;
        TableModel *model = tables.value(request.path);
        // As the main window does: follow the load first, then hand the table over.
        window->trackModelLoad(request.sideA, model, request.path, request.id);
        window->setLoadedModel(request.sideA, model, request.id);
    }

private:
    CompareColumnsWindow *window;
};

inline std::unique_ptr<CompareColumnsWindow> newCompareWindow(const Settings &settings = Settings())
{
    auto window = std::make_unique<CompareColumnsWindow>(settings, QString(), ExtensionDataVec(),
                                                         QStringList(), QStringList(),
                                                         QStringList(), QString());
    // The test owns it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    return window;
}

// A table loading from path on its own thread; still loading until events are processed.
inline std::unique_ptr<TableModel> loadingTable(const QString &path)
{
    auto model = std::make_unique<TableModel>(true);
    model->loadFile(path, true, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    return model;
}

inline void chooseColumn(CompareColumnsWindow &window, bool sideA, int column)
{
    window.picker(sideA)->columns()->selectRow(column);
}
