#include "tabpage.h"

#include "charts/chart.h"
#include "charts/chartwidget.h"
#include "settings/settings.h"
#include "shotowner.h"
#include "table/model/tablemodel.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>

#include <climits>
#include <cstdio>

int showTabPage(const QString &file, int kind, const QList<int> &columns, const QString &path)
{
    TableModel model(true);
    model.loadFile(file, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.setNumHeaderRows(1);
    if (model.rowCount() < 2) {
        std::fprintf(stderr, "chart-shot: %s holds no data rows\n", qPrintable(file));
        return 1;
    }
    RangeVector ranges;
    for (int column : columns)
        ranges.push_back(Range(1, column, 1));
    if (!ranges.empty())
        ranges.front().hasMainCell = true;
    model.setSelection(ranges, true, false);

    ChartWidget tab(&model, Settings());
    styleShotCanvas(tab);
    tab.setStyleSheet(tab.styleSheet()
                      + QStringLiteral(" ChartWidget { background: #1e1f22; }"
                                       " QLabel { color: #dcdcdc; }"));
    tab.setAttribute(Qt::WA_StyledBackground);
    tab.resize(1000, 620);
    tab.show();
    tab.setUpChartFromSelection(ChartType(kind));
    tab.computeAndShowChart();

    QElapsedTimer waited;
    waited.start();
    while ((tab.isWaitingForWorker() || !tab.chartCanvas()->hasData()) && waited.elapsed() < 20000
           && !(tab.messagePanelWidget() && tab.messagePanelWidget()->isVisible()
                && !tab.isWaitingForWorker()))
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    const ChartConfiguration &config = tab.currentConfiguration();
    std::printf("chart-shot: kind %d, X column %d, %d Y series, %s\n", int(config.chartType),
                config.xColumn, int(config.yColumns.size()),
                tab.chartCanvas()->isVisible()
                    ? "canvas shown"
                    : qPrintable(QStringLiteral("message \"%1\"").arg(tab.messageLabel()->text())));
    const bool saved = tab.grab().save(path);
    if (!saved)
        std::fprintf(stderr, "chart-shot: could not write %s\n", qPrintable(path));
    return saved ? 0 : 1;
}
