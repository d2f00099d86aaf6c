// Pictures one page of the analysis tabs in a small frame:
//   analysis-shot --page NAME --screenshot OUT.png [--theme NAME] [FILE.csv]
// and prints one line saying what the page holds.
#include "analysis/analysisheaderwidget.h"
#include "analysis/analysistablemodel.h"
#include "analysis/analysistableview.h"
#include "analysis/analysisworkerthread.h"
#include "analysis/columnanalysiswidget.h"
#include "analysis/pivottable.h"
#include "analysis/pivottablecontrolswidget.h"
#include "analysis/pivottablewidget.h"
#include "analysis/pivottablewidgetworker.h"
#include "analysis/statisticswidget.h"
#include "analysis/uniquevalueswidget.h"
#include "core/threadhandoff.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "table/model/tablemodel.h"
#include "ui/theme.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QHeaderView>
#include <QLabel>
#include <QMutex>
#include <QTest>
#include <QVBoxLayout>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <map>

namespace {

// What a page builder hands back to main. Each builder returns the frame it was given as widget;
// main grabs its own frame and reads only the description, which it prints once the picture is
// saved.
struct Page
{
    QWidget *widget = nullptr;
    QString description;
};

// A result of five rows by four columns whose last column shows shares as bars, under a
// two-level column strip whose top label spans the three count columns.
Page resultTablePage(QWidget *frame, const QString &)
{
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->setSpacing(0);

    auto *strip = new AnalysisHeaderWidget(AnalysisHeaderWidget::ColumnHeader, frame);
    strip->setRowCount(2);
    strip->setColumnCount(4);
    // The two blanks after "Counts" lie under its span, and the blank below "Value" leaves that
    // column with a label on the top level only.
    const QStringList top { "Value", "Counts", "", "" };
    const QStringList below { "", "Count", "Share", "Histogram" };
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 2; ++row) {
            auto *item = new QTableWidgetItem(row == 0 ? top.at(column) : below.at(column));
            item->setTextAlignment(Qt::AlignCenter);
            strip->setItem(row, column, item);
        }
    }
    // Top row, starting at column 1, three columns wide: Count, Share and Histogram.
    strip->addSpan(0, 1, 3);
    // Room for both rows, taken from the first one's height, plus 2 pixels. Being fixed, it leaves
    // the rest of the frame's height to the view below.
    strip->setFixedHeight(2 * strip->rowHeight(0) + 2);
    layout->addWidget(strip);

    auto *model = new AnalysisTableModel(frame);
    model->setRowCount(5);
    model->setColumnCount(4);
    const QStringList values { "north", "east", "south", "west", "Total" };
    // The last count is the sum of the four before it (0 + 2 + 4 + 8 = 14) and is the 14 the Share
    // column divides by, so the counts and that divisor have to change together.
    const QList<int> counts { 0, 2, 4, 8, 14 };
    // Bar lengths chosen to show an empty, a quarter, a half and a full bar; they do not follow
    // the counts. The "east" row, for one, has a share of 2 / 14 = 14.3 % beside a bar of 0.25.
    const QList<double> fractions { 0.0, 0.25, 0.5, 1.0 };
    for (int row = 0; row < 5; ++row) {
        model->setData(model->index(row, 0), values.at(row));
        model->setData(model->index(row, 1), counts.at(row));
        model->setData(model->index(row, 2),
                       QStringLiteral("%1 %").arg(100.0 * counts.at(row) / 14, 0, 'f', 1));
        // There is one fraction fewer than there are rows, so the Total row gets no bar and at()
        // stays within the list.
        if (row < fractions.size())
            model->setData(model->index(row, 3), fractions.at(row),
                           AnalysisTableModel::PercentRole);
    }
    model->setColumnSelectable(3, false);
    model->setHeaderLabels(Qt::Horizontal, { "Value", "Count", "Share", "Histogram" });

    auto *view = new AnalysisTableView(false, false, frame);
    view->setModel(model);
    // The strip stands in for the horizontal labels; row numbers would shift it off its columns.
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    // Strip and view are separate widgets, so they line up only while both get the same widths.
    // Four columns of 110 take 440 of the 508 pixels that the frame's 520 leave between the
    // margins.
    for (int column = 0; column < 4; ++column) {
        view->setColumnWidth(column, 110);
        strip->setColumnWidth(column, 110);
    }
    layout->addWidget(view);
    frame->resize(520, 260);
    // Written out by hand, not read from the model, so a change to the values, the bars or the
    // span above needs the same change here.
    return { frame, QStringLiteral("resulttable: 5 x 4 result, bars 0, 0.25, 0.5, 1 in the "
                                   "Histogram column, \"Counts\" spanning 3 columns over a "
                                   "second level") };
}

// The data-analysis panel over the given table, shown on one of its tabs.
DataAnalysisPanelWidget *panelOnTab(QWidget *frame, const QString &csvPath, int tab)
{
    // The frame is the parent of both the model and the panel, so they outlive this function and
    // go when main's frame goes.
    auto *model = new TableModel(true, frame);
    model->loadFile(csvPath, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8,
                    RFC_4180, INT_MAX);
    model->setNumHeaderRows(1);
    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *panel = new DataAnalysisPanelWidget(model, Settings(), frame);
    layout->addWidget(panel);
    frame->resize(1000, 620);
    // Shown here so that the tab is chosen and filled on a visible panel; the second show() in
    // main changes nothing for a frame already visible.
    frame->show();
    panel->setCurrentTab(tab);
    return panel;
}

// The Statistics tab after "All Columns".
Page statisticsPage(QWidget *frame, const QString &csvPath)
{
    DataAnalysisPanelWidget *panel
        = panelOnTab(frame, csvPath, DataAnalysisPanelWidget::StatisticsTab);
    // The result table is read straight after this call, with no wait between, so the page relies
    // on it being filled when the call returns.
    panel->statisticsWidget()->refreshStatistics(1);
    const AnalysisTableModel *result = panel->statisticsWidget()->resultTableModel();
    QStringList columns;
    // One entry for each result column, its name from row 0 and its count from row 1. Both texts
    // go into a single arg() call, so a "%2" inside a column name is not taken for a placeholder.
    for (int column = 0; column < result->columnCount(); ++column)
        columns.append(QStringLiteral("%1 (count %2)")
                           .arg(result->data(result->index(0, column)).toString(),
                                result->data(result->index(1, column)).toString()));
    // The joined names go in last for the same reason: no later arg() can replace a percent sign
    // and digit that came from the table.
    return { frame, QStringLiteral("statistics: %1 rows of results for %2")
                        .arg(result->rowCount())
                        .arg(columns.join(QStringLiteral(", "))) };
}

// The Column Analysis tab after "All Columns".
Page columnAnalysisPage(QWidget *frame, const QString &csvPath)
{
    DataAnalysisPanelWidget *panel
        = panelOnTab(frame, csvPath, DataAnalysisPanelWidget::ColumnAnalysisTab);
    // As on the Statistics page, the result is read without waiting.
    panel->columnAnalysisWidget()->refreshAnalysis(1);
    const AnalysisTableModel *result = panel->columnAnalysisWidget()->resultTableModel();
    QStringList columns;
    // Rows 0, 1, 4 and 7 are picked by their fixed position in the widget's result, the last one
    // printed without a label. If the widget reorders its rows, this line still prints, but with
    // the wrong values behind the words.
    for (int column = 0; column < result->columnCount(); ++column)
        columns.append(QStringLiteral("%1 (%2 fields, %3 non-empty, %4)")
                           .arg(result->data(result->index(0, column)).toString(),
                                result->data(result->index(1, column)).toString(),
                                result->data(result->index(4, column)).toString(),
                                result->data(result->index(7, column)).toString()));
    return { frame, QStringLiteral("columnanalysis: %1 result columns: %2")
                        .arg(result->columnCount())
                        .arg(columns.join(QStringLiteral(", "))) };
}

// The Unique Values tab over the table's city column (the third, else the first).
Page uniqueValuesPage(QWidget *frame, const QString &csvPath)
{
    DataAnalysisPanelWidget *panel
        = panelOnTab(frame, csvPath, DataAnalysisPanelWidget::UniqueValuesTab);
    UniqueValuesWidget *tab = panel->uniqueValuesWidget();
    // Without a model the count is 0, which picks column 0 just as a table of one or two columns
    // does; from three columns on, index 2 is used.
    const int columns = tab->tableModel() ? tab->tableModel()->getVisibleColCount() : 0;
    tab->refreshColumns({ columns > 2 ? 2 : 0 });
    const AnalysisTableModel *result = tab->resultTableModel();
    QStringList rows;
    // The percent sign after %3 is literal text: cells "north", "2" and "14.3" give "north (2,
    // 14.3%)". Every result row is listed, so a column of many values makes a long line.
    for (int row = 0; row < result->rowCount(); ++row)
        rows.append(QStringLiteral("%1 (%2, %3%)")
                        .arg(result->data(result->index(row, 0)).toString(),
                             result->data(result->index(row, 1)).toString(),
                             result->data(result->index(row, 2)).toString()));
    return { frame, QStringLiteral("uniquevalues: %1 values: %2")
                        .arg(result->rowCount())
                        .arg(rows.join(QStringLiteral(", "))) };
}

// One LeftAndTop block of the table: Region (the first column) down the left, Year (the third)
// across the top, the Sum of Sales (the fourth) in the cells, with grand totals.
Page pivotBlockPage(QWidget *frame, const QString &csvPath)
{
    // This page drives the worker itself instead of going through PivotTableWidget: the worker
    // computes the statistics on its own thread, the queued answer brings them back to the GUI
    // thread, and a single block is built from them.
    auto *model = new TableModel(true, frame);
    model->loadFile(csvPath, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8,
                    RFC_4180, INT_MAX);
    model->setNumHeaderRows(1);
    PivotTableConfig config;
    // Column numbers count from 0, so 0, 2 and 3 are the first, third and fourth columns of the
    // file.
    config.leftHeaderCols = { 0 };
    config.topHeaderCols = { 2 };
    config.dataCols = { 3 };
    config.showSum = true;
    config.showGrandTotal = true;

    AnalysisWorkerThread jobs;
    auto *worker = new PivotTableWidgetWorker(jobs.cancelFlag(), jobs.cancelMutex());
    // Model and worker are given the same flag and mutex, so there is one cancel state for the two
    // of them.
    model->setCancelFlag(jobs.cancelFlag(), jobs.cancelMutex());
    bool done = false;
    TableModel *headerSet = nullptr;
    PivotTableStatsMap map;
    PivotTableTotals totals;
    // With the frame as receiver, the lambda runs on the GUI thread, out of the event loop that
    // qWaitFor keeps turning below. That is why it can fill plain locals and set done without a
    // lock.
    ThreadHandoff::connectQueued(
        worker, &PivotTableWidgetWorker::finishedSignal, frame,
        [&](bool, TableModel *relevant, TableModel *headers, const PivotTableStatsMap &stats,
            const PivotTableTotals &groupTotals, const PivotTableConfig &answered) {
            ThreadHandoff::receive();
            // Both tables now belong to this side. The block has no use for the first, so it is
            // deleted at once; the header table is kept for the block and becomes a child of the
            // frame further down.
            delete relevant;
            headerSet = headers;
            map = stats;
            totals = groupTotals;
            // The block is built from the config that came back with the statistics, so the two
            // belong together.
            config = answered;
            done = true;
        });
    // The connection is made before the work is posted, so the answer cannot be sent while nobody
    // listens.
    jobs.start(worker);
    // The config is captured by value: the worker's thread reads its own copy, while the answer
    // overwrites the local one.
    ThreadHandoff::post(worker, [worker, model, config] {
        worker->computePivotTableData(model, config);
    });
    // False after 60 seconds without an answer. The block is then never built, and the description
    // says "not built".
    const bool answered = QTest::qWaitFor([&done] { return done; }, 60000);
    // The worker is stopped before the GUI thread goes back to reading the model for the block's
    // label.
    jobs.stop();
    if (headerSet)
        headerSet->setParent(frame);

    auto *layout = new QVBoxLayout(frame);
    layout->setContentsMargins(12, 12, 12, 12);
    const QString sales = model->data(model->index(0, 3)).toString();
    auto *block = new PivotTable(config, PivotTableDataType::Sum, { sales }, 0, true, headerSet,
                                 map, totals, frame);
    // The worker's flag is set once its thread stops; the block gets one of its own.
    const bool built = answered
        && block->build(std::make_shared<bool>(false), std::make_shared<QMutex>());
    layout->addWidget(block, 0, Qt::AlignLeft | Qt::AlignTop);
    layout->addStretch();
    // The 24 is the 12 pixel margin on both sides. A block 400 wide gives a frame of 424, while
    // one of 300 would give 324 and is raised to 360. The block's size is read after build, once
    // its contents are in place.
    frame->resize(std::max(360, block->width() + 24), std::max(200, block->height() + 24));
    const AnalysisTableModel *body = block->bodyModel();
    // The grand total is read from the last row and last column of the body, so a 4 x 3 body gives
    // cell (3, 2). With no body, or one without rows, the text is empty.
    return { frame, QStringLiteral("pivotblock: %1, \"%2\", %3 x %4 body, grand total %5")
                        .arg(built ? QStringLiteral("built") : QStringLiteral("not built"),
                             block->titleLabel() ? block->titleLabel()->text() : QString())
                        .arg(body ? body->rowCount() : 0)
                        .arg(body ? body->columnCount() : 0)
                        .arg(body && body->rowCount() > 0
                                 ? body->data(body->index(body->rowCount() - 1,
                                                          body->columnCount() - 1))
                                       .toString()
                                 : QString()) };
}

// The whole Pivot Table tab: Region (the first column) down the left, Year (the third) across
// the top, Sales (the fourth) as data, with Sum and Mean.
Page pivotPage(QWidget *frame, const QString &csvPath)
{
    DataAnalysisPanelWidget *panel
        = panelOnTab(frame, csvPath, DataAnalysisPanelWidget::PivotTableTab);
    // Has to follow panelOnTab, which sets the frame to 1000 x 620.
    frame->resize(1240, 720);
    PivotTableWidget *tab = panel->pivotTableWidget();
    PivotTableConfig config;
    config.leftHeaderCols = { 0 };
    config.topHeaderCols = { 2 };
    config.dataCols = { 3 };
    config.showSum = true;
    config.showMean = true;
    // The config goes through the form, and the refresh then works from the form, so the controls
    // in the picture agree with the blocks beside them.
    tab->controlsWidget()->setConfig(config);
    tab->refreshBasedOnControls();
    // qWaitFor tests its condition before it first waits, so this relies on the tab already being
    // busy when the refresh returns.
    const bool settled = QTest::qWaitFor([tab] { return !tab->isBusy(); }, 60000);
    QStringList titles;
    for (const std::vector<PivotTable *> &row : tab->tables()) {
        for (const PivotTable *block : row)
            titles.append(block->titleLabel() ? block->titleLabel()->text() : QString());
    }
    // A timeout does not end the run: the picture is still taken, and this mark in the printed
    // line tells that the blocks may be incomplete.
    if (!settled)
        titles.append(QStringLiteral("(still busy)"));
    return {
        frame,
        QStringLiteral("pivot: form with Left %1, Top %2, Data %3; %4 blocks: %5")
            .arg(tab->controlsWidget()->listNames(PivotTableControlsWidget::LeftList).join(u','),
                 tab->controlsWidget()->listNames(PivotTableControlsWidget::TopList).join(u','),
                 tab->controlsWidget()->listNames(PivotTableControlsWidget::DataList).join(u','))
            .arg(titles.size())
            .arg(titles.join(QStringLiteral(", ")))
    };
}

} // namespace

// Returns 0 only when the picture was saved, 2 for a missing or unknown page or no output name,
// and 1 when the window was not exposed in time or the file could not be written.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption pageOption(QStringLiteral("page"), QStringLiteral("Page to show."),
                                        QStringLiteral("NAME"));
    const QCommandLineOption shotOption(QStringLiteral("screenshot"),
                                        QStringLiteral("PNG to write."), QStringLiteral("OUT"));
    const QCommandLineOption themeOption(QStringLiteral("theme"), QStringLiteral("Theme name."),
                                         QStringLiteral("NAME"), QStringLiteral("Dark"));
    parser.addOptions({ pageOption, shotOption, themeOption });
    parser.addPositionalArgument(QStringLiteral("FILE.csv"), QStringLiteral("Table to load."));
    // Ends the program itself for --help or an unknown option, so the code below sees only options
    // that parsed.
    parser.process(app);

    // The keys are the names --page accepts; a new page needs its builder and one entry here.
    const std::map<QString, std::function<Page(QWidget *, const QString &)>> pages {
        { QStringLiteral("resulttable"), resultTablePage },
        { QStringLiteral("statistics"), statisticsPage },
        { QStringLiteral("columnanalysis"), columnAnalysisPage },
        { QStringLiteral("uniquevalues"), uniqueValuesPage },
        { QStringLiteral("pivotblock"), pivotBlockPage },
        { QStringLiteral("pivot"), pivotPage },
    };
    const auto page = pages.find(parser.value(pageOption));
    if (page == pages.end() || !parser.isSet(shotOption)) {
        std::fprintf(stderr, "usage: analysis-shot --page NAME --screenshot OUT.png "
                             "[--theme NAME] [FILE.csv]\n");
        return 2;
    }

    // The style sheet is set before a page is built because builders measure widgets, such as the
    // strip's row height and the block's width, and the theme can change those sizes.
    Theme theme;
    theme.setTheme(parser.value(themeOption));
    app.setStyleSheet(theme.styleSheet());

    // Declared after app, so the frame and the widgets it owns are destroyed while the application
    // still exists.
    QWidget frame;
    frame.setAttribute(Qt::WA_StyledBackground);
    // Without a file the path is a null string; only the resulttable page makes no use of it.
    const Page shown = page->second(&frame, parser.positionalArguments().value(0));
    frame.show();
    if (!QTest::qWaitForWindowExposed(&frame))
        return 1;
    // An exposed window may still have layout and paint events waiting; this keeps the event loop
    // running long enough for them before the grab.
    QTest::qWait(100);
    const QString out = parser.value(shotOption);
    // The image format follows the name's suffix, so a name without a known one fails here and
    // ends in the error below.
    if (!frame.grab().save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    // Printed last, so a line on stdout means that the picture was saved.
    std::printf("%s\n", qPrintable(shown.description));
    return 0;
}
