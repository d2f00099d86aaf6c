// A language switch and a theme switch of one main window with eight panes in a row and
// twenty generated tables spread over them (the tools/ generator, fixed seeds; 1,000 rows x
// 10 columns each by default) and the full command table: setLanguage, which retranslates the
// window through its language-change event, setTheme, and the theme change a user makes, which
// goes through the application (its sheet, then the window), each timed on its own. Every step
// runs a number of times after one that is not counted, alternating between two languages and
// two themes so that each call changes something. Prints the mean and the worst call of each.
// The application's change leaves the hidden widgets to later turns of the loop: its calls wait
// for them in between, and two more changes, Light to Dark and back, are timed to their end with
// the longest stop of the GUI thread meanwhile.
// Usage: zbrx_bench_window_switch [--rows N] [--threads N] (every core by default, --threads 1
// for the one-thread figures)

#include "app/application.h"
#include "benchsupport.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "ui/theme.h"
#include "ui/themerestyler.h"
#include "viewbenchtable.h"
#include "windowbench.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>

namespace {

constexpr qint64 defaultRows = 1000;
constexpr int columns = 10;
constexpr int panes = 8;
constexpr int tables = 20;
constexpr int rounds = 20;

struct Figures
{
    double total = 0;
    double worst = 0;
};

// One uncounted call, then the counted ones; the events each call posts are handled between
// calls, and the work it leaves to later turns is waited for, so that a later call does not pay
// for an earlier one.
Figures timeRounds(
    const std::function<void(int)> &step,
    const std::function<bool()> &settled = [] { return true; })
{
    const auto settle = [&settled] {
        QApplication::processEvents();
        WindowBench::runUntil(settled);
    };
    step(-1);
    settle();
    Figures figures;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        step(i);
        const double ms = BenchSupport::milliseconds(timer);
        figures.total += ms;
        figures.worst = std::max(figures.worst, ms);
        settle();
    }
    return figures;
}

bool restyled()
{
    return ThemeRestyler::waitingCount() == 0;
}

void print(const char *name, const Figures &figures)
{
    std::printf("%s, %d calls: mean %.3f ms, worst %.3f ms\n", name, rounds, figures.total / rounds,
                figures.worst);
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchSupport::RunRoot runRoot;
    QApplication app(argc, argv);
    qint64 rows = defaultRows;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 10000000,
                                               "zbrx_bench_window_switch", rows))
        return 2;

    QTemporaryDir dir;
    QStringList files;
    for (int i = 0; i < tables; ++i) {
        const QString path = dir.filePath(QStringLiteral("table%1.csv").arg(i + 1));
        if (!ViewBenchTable::writeTable(path, rows, columns, quint64(100 + i)))
            return 1;
        files << path;
    }

    WindowBench::ShownWindow opened(1600, 900);
    MainWindow &window = opened.window;
    if (!window.displayPaneColumns(panes) || window.paneViews().size() != panes) {
        std::fprintf(stderr, "the window did not take %d panes\n", panes);
        return 1;
    }
    const QList<PaneView *> grid = window.paneViews();
    for (int i = 0; i < tables; ++i) {
        window.setActivePane(grid.at(i % panes));
        if (!window.openFiles({ files.at(i) })) {
            std::fprintf(stderr, "%s did not open\n", qPrintable(files.at(i)));
            return 1;
        }
    }
    if (!WindowBench::waitForLoads(window, rows, tables)) {
        std::fprintf(stderr, "the tables did not load\n");
        return 1;
    }
    std::printf("%d panes, %zu tables of %lld rows x %d columns\n", int(window.paneViews().size()),
                window.getAllTableViews().size(), static_cast<long long>(rows), columns);

    const Figures language
        = timeRounds([&window](int i) { window.setLanguage(i % 2 ? ENGLISH : GERMAN); });
    window.setLanguage(ENGLISH);
    Theme light;
    light.setTheme(QStringLiteral("Light"));
    Theme dark;
    dark.setTheme(QStringLiteral("Dark"));
    const Figures theme = timeRounds([&](int i) { window.setTheme(i % 2 ? light : dark); });
    const Figures applicationTheme = timeRounds(
        [&](int i) { Application::installTheme(i % 2 ? light : dark, { &window }); }, restyled);
    print("setLanguage with retranslateUi", language);
    print("setTheme", theme);
    print("application theme change", applicationTheme);

    // The last counted round installed Light.
    const std::pair<const char *, const Theme *> changes[]
        = { { "application theme change to the end, to Dark", &dark },
            { "application theme change to the end, to Light", &light } };
    bool ok = true;
    for (const auto &[name, chosen] : changes) {
        WindowBench::Step step(name);
        Application::installTheme(*chosen, { &window });
        const bool done = WindowBench::runUntil(restyled);
        step.report(done);
        ok = ok && done;
    }
    return ok ? 0 : 1;
}
