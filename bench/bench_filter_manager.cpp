// The filter manager's rebuild and its hidden-block marker: onFiltersChanged over a table with
// 50,000 scattered hidden row blocks and 200 filters, and the marker of one block of 1,000,000
// hidden rows. Both run on the GUI thread only, so there is no thread count to vary.
//
// Usage: zbrx_bench_filter_manager

#include "find/filtermanagerwidget.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>
#include <numeric>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    app.setProperty("zbrx_app_config_location", dir.path());
    const QString path = dir.filePath(QStringLiteral("grid.csv"));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("a,b,c\n1,2,3\n") <= 0)
        return 1;
    file.close();

    auto *model = new TableModel(true);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    TableView view;
    view.setModel(model);
    std::vector<FilterData> filters;
    for (int i = 0; i < 200; ++i) {
        FilterData filter;
        filter.location = Range(i, RangeType::Column, 0);
        filter.pattern = QStringLiteral("value %1").arg(i);
        filter.compile();
        filters.push_back(filter);
    }
    model->setFilters(filters, false, false);
    // Blocks of two rows, three shown rows apart; the panel reads the lists, not the data.
    for (int block = 0; block < 50000; ++block) {
        model->hiddenRows.push_back(block * 5);
        model->hiddenRows.push_back(block * 5 + 1);
    }

    FilterManagerWidget manager;
    manager.setView(&view);
    QElapsedTimer timer;
    timer.start();
    manager.onFiltersChanged();
    const double rebuild = double(timer.nsecsElapsed()) / 1e6;

    std::vector<int> hidden(1000000);
    std::iota(hidden.begin(), hidden.end(), 0);
    timer.restart();
    const int marker = FilterManagerWidget::markerAfterBlock(hidden, 999999, 0, 1000001);
    const double markerMs = double(timer.nsecsElapsed()) / 1e6;

    std::printf("onFiltersChanged, 50000 hidden blocks and 200 filters: %.1f ms\n", rebuild);
    std::printf("marker of one 1000000-row block: %.3f ms (row %d)\n", markerMs, marker);
    return marker == 1000000 ? 0 : 1;
}
