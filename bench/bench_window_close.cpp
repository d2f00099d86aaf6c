// Closing a main window that holds many tables, as a quit does: the close with its questions,
// then the window's end, each with the longest stop of the GUI thread. --tabs generated tables
// of 5 rows x 3 columns (1,000 by default, the most a restored session gives one pane) are
// spread over --panes panes (1 by default); three of them have an unsaved edit, each asked
// about and answered "Don't Save". With --mib N one more table, generated to about N MiB in 5
// columns, is open and edited too, for a quit with a big table; with --close-big 1 that table's
// tab is closed on its own first (unedited, no question), until it is gone. With --restore 1
// the window's session is first restored into a fresh shown window, as a start restores it,
// until every table there is loaded; that window then ends unmeasured.
// Usage: zbrx_bench_window_close [--tabs N] [--panes N] [--batch N] [--mib N] [--close-big 1]
// [--restore 1] [--threads N]
// (every core by default, --threads 1 for the one-thread figures)

#include "benchsupport.h"
#include "core/threadpool.h"
#include "csvgenerator.h"
#include "generatedtable.h"
#include "windowbench.h"

#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "platform/platformmemory.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QJsonObject>
#include <QPointer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>

namespace {

constexpr qint64 rows = 5;
constexpr int edited = 3;

bool writeTable(const QString &path, quint64 seed)
{
    CsvGeneratorOptions options;
    options.seed = seed;
    options.columns = 3;
    options.targetRows = rows;
    return CsvGenerator(options).writeToFile(path);
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchSupport::RunRoot runRoot;
    QApplication app(argc, argv);
    qint64 tabs = 1000;
    qint64 panes = 1;
    int threads = 0;
    qint64 batch = 1;
    qint64 mebibytes = 0;
    qint64 closeBig = 0;
    qint64 restore = 0;
    if (!BenchSupport::Options("zbrx_bench_window_close")
             .number("--tabs", tabs, edited, 5000)
             .number("--panes", panes, 1, 16)
             .number("--batch", batch, 1, 5000)
             .number("--mib", mebibytes, 0, 4096)
             .number("--close-big", closeBig, 0, 1)
             .number("--restore", restore, 0, 1)
             .threads(threads)
             .read(QApplication::arguments().mid(1)))
        return 2;
    BenchSupport::limitThreads(threads);

    // No question about the memory the big table needs.
    PlatformMemory::setTestOverrideMiB(1 << 30);
    QTemporaryDir dir;
    QStringList files;
    qint64 bigRows = 0;
    const QString big = dir.filePath(QStringLiteral("big.csv"));
    if (mebibytes > 0 && !WindowBench::generateTable(big, 5, mebibytes << 20, 0, 7, bigRows)) {
        std::fprintf(stderr, "could not write %s\n", qPrintable(big));
        return 1;
    }
    for (int i = 0; i < tabs; ++i) {
        const QString path = dir.filePath(QStringLiteral("table%1.csv").arg(i + 1));
        if (!writeTable(path, quint64(i + 1))) {
            std::fprintf(stderr, "could not write %s\n", qPrintable(path));
            return 1;
        }
        files << path;
    }

    auto window = std::make_unique<MainWindow>(Settings(), CommandTable(), ExtensionDataVec(),
                                               MainWindowConfig());
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->resize(1280, 800);
    if (panes > 1 && !window->displayPaneColumns(int(panes))) {
        std::fprintf(stderr, "the window did not take %lld panes\n", panes);
        return 1;
    }
    const QList<PaneView *> grid = window->paneViews();
    // Each open names --batch files (one by default), as a selection of many files in the
    // open dialog does; the opens go to the panes in turn.
    std::vector<QStringList> opens;
    for (int i = 0; i < tabs; ++i) {
        if (i % batch == 0)
            opens.push_back({});
        opens.back().append(files.at(i));
    }
    WindowBench::Step open(batch > 1 ? "open the tables, many in each open" : "open the tables");
    for (size_t i = 0; i < opens.size(); ++i) {
        window->setActivePane(grid.at(qsizetype(i % size_t(grid.size()))));
        if (!window->openFiles(opens.at(i))) {
            std::fprintf(stderr, "%s did not open\n", qPrintable(opens.at(i).join(u' ')));
            return 1;
        }
    }
    if (mebibytes > 0 && !window->openFiles({ big })) {
        std::fprintf(stderr, "%s did not open\n", qPrintable(big));
        return 1;
    }
    const bool loaded = WindowBench::waitForLoads(*window, rows, size_t(tabs) + (mebibytes > 0));
    open.report(loaded);
    if (!loaded)
        return 1;
    // Shown once every table is in, as its own step: the first show polishes every table's
    // widgets, which no open of a shown window pays.
    WindowBench::Step shown("show the window of the tables");
    window->show();
    QApplication::processEvents();
    shown.report(window->isVisible());
    if (restore > 0) {
        const QJsonObject session = window->writeEditorSession();
        WindowBench::ShownWindow fresh(1280, 800);
        QApplication::processEvents();
        WindowBench::Step restored("restore the session into a fresh window, until loaded");
        fresh.window.restoreEditorSession(session);
        const bool all = WindowBench::waitForLoads(fresh.window, rows, size_t(tabs));
        restored.report(all);
        if (!all)
            return 1;
        fresh.window.hide();
        fresh.window.endTablesInTurns();
        if (!WindowBench::runUntil([&fresh] { return fresh.window.tablesEnded(); }))
            return 1;
    }
    std::vector<TableView *> views = window->getAllTableViews();
    const auto biggest = [&views] {
        return *std::max_element(views.begin(), views.end(), [](auto *a, auto *b) {
            return a->tableModel()->getDataRowCount() < b->tableModel()->getDataRowCount();
        });
    };
    const bool bigOpen = mebibytes > 0 && closeBig == 0;
    if (mebibytes > 0 && closeBig > 0) {
        WindowBench::Step tab("close the big table's tab, until it is gone");
        const QPointer<TableView> gone(biggest());
        const bool tabClosed = window->closeFile(gone.data());
        const bool freed = tabClosed && WindowBench::runUntil([&gone] { return gone.isNull(); });
        tab.report(freed);
        if (!freed)
            return 1;
        views = window->getAllTableViews();
    }
    const int asked = edited + bigOpen;
    for (int i = 0; i < edited; ++i)
        views.at(size_t(i) * views.size() / edited)->setUnsaved();
    if (bigOpen)
        biggest()->setUnsaved();
    std::printf("%d panes, %zu tables, %d of them edited\n", int(window->paneViews().size()),
                views.size(), asked);

    QList<MsgBox::Answer> answers;
    for (int i = 0; i < asked; ++i)
        answers.append({ QMessageBox::NoButton, QStringLiteral("Don't Save") });
    MsgBox::enableScriptedAnswers(answers);
    WindowBench::Step close("close the window, its questions answered");
    const bool closed = window->close();
    close.report(closed);
    const bool allAsked = MsgBox::takeTestRequests().size() == asked;
    if (!allAsked)
        std::fprintf(stderr, "not every edited table was asked about\n");
    // As the program ends a closed window: its tables go a few each turn, then the window.
    WindowBench::Step end("end the closed window");
    window->endTablesInTurns();
    const bool ended = WindowBench::runUntil([&window] { return window->tablesEnded(); });
    window.reset();
    end.report(ended);
    // What the process does after this, until it is gone, shows against this moment.
    timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    std::printf("window ended at monotonic %.3f s\n",
                double(now.tv_sec) + double(now.tv_nsec) / 1e9);
    std::fflush(stdout);
    return closed && allAsked && ended ? 0 : 1;
}
