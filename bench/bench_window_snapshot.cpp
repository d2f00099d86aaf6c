// The automatic recovery snapshot of an edited big table in the window, as the policy's check
// timer starts it: the time until the snapshot file is written and the longest stop of the GUI
// thread meanwhile (a precise timer sees every stop), and how long a key typed while the
// snapshot runs takes to arrive. The first snapshot after an edit of a table that was saved
// copies the loaded bytes as its baseline; a later one writes only the changes. Last, a
// whole-column Upper Case makes a body of millions of changed cells: keys typed every 10 ms
// while it is written show how long the table's input was held.
// Usage: zbrx_bench_window_snapshot [--mib N] [--threads N] (every core by default, --threads 1
// for the one-thread figures)

#include "benchsupport.h"
#include "core/range.h"
#include "core/threadpool.h"
#include "generatedtable.h"
#include "windowbench.h"

#include "mainwindow/mainwindow.h"
#include "platform/platformmemory.h"
#include "recovery/recoveryclock.h"
#include "recovery/recoverymanager.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QEvent>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using WindowBench::runUntil;

// Times the key presses that reach the watched widget, each from when it was typed.
class KeyArrivals : public QObject
{
public:
    KeyArrivals() { clock.start(); }

    void typed(QWidget *target)
    {
        typedAt.push_back(clock.nsecsElapsed());
        QTest::keyClick(target, Qt::Key_Down);
    }
    int count() const { return arrived; }
    int typedCount() const { return int(typedAt.size()); }
    double firstMs() const { return firstDelayMs; }
    double longestMs() const { return longestDelayMs; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress && arrived < int(typedAt.size())) {
            const double ms = double(clock.nsecsElapsed() - typedAt[std::size_t(arrived)]) / 1e6;
            if (arrived == 0)
                firstDelayMs = ms;
            longestDelayMs = std::max(longestDelayMs, ms);
            ++arrived;
        }
        return false;
    }

private:
    QElapsedTimer clock;
    std::vector<qint64> typedAt;
    int arrived = 0;
    double firstDelayMs = 0;
    double longestDelayMs = 0;
};
using WindowBench::Step;

class Snapshots
{
public:
    explicit Snapshots(MainWindow &window)
        : window(window)
    {
    }

    TableView *view() const { return window.activeTable(); }
    TableModel *model() const { return view() ? view()->tableModel() : nullptr; }
    RecoveryManager *manager() const { return view() ? view()->recovery() : nullptr; }

    bool open(const QString &path, qint64 rows)
    {
        Step step("open the table");
        const bool ok = window.openFiles({ path }) && runUntil([&] {
                            return view() && !view()->isBusy() && model()->getDataRowCount() >= rows;
                        });
        step.report(ok);
        return ok && manager() && manager()->isEnabled();
    }

    // One edit through the undo stack, as a committed cell editor makes it.
    bool edit(int row)
    {
        Range cell(row, 1, 1);
        cell.value = QStringLiteral("edited %1").arg(row);
        return view()->pushUndoCommand(
            new SetModelDataCommand(model(), RangeVector { cell }, false, true));
    }

    bool save()
    {
        Step step("save the table");
        const bool ok = model()->saveCurrentFile(false, false)
            && runUntil([&] { return !view()->isBusy(); });
        if (ok)
            view()->onSyncedWithFile();
        step.report(ok);
        return ok;
    }

    // Columns first to last, the rows under the header line down to the last data row, as
    // the user selects whole columns.
    bool upperCaseColumn(int col)
    {
        TableModel *table = model();
        const int lastRow = table->getDataRowCount() - 1;
        table->setMainRangeAndSelection(Range(1, col, 1), { Range(1, col, lastRow, col, 1) },
                                        false);
        Step step("Upper Case of a whole column");
        bool result = false;
        const bool ok = QMetaObject::invokeMethod(&window, "commandUpperCase",
                                                  Qt::DirectConnection, Q_RETURN_ARG(bool, result))
            && runUntil([&] {
                   return !view()->isBusy() && !model()->tableData.jobGate().isActive()
                       && !QApplication::activeModalWidget();
               });
        step.report(ok && result);
        return ok && result;
    }

    // The edit waits its minute (the clock moved on), then the next tick of the check timer
    // writes the snapshot; a Down key is typed once it runs, or one every 10 ms while it runs.
    bool automaticSnapshot(const char *name, int row, bool keepTyping = false)
    {
        return edit(row) && snapshotOfTheChanges(name, keepTyping);
    }

    bool snapshotOfTheChanges(const char *name, bool keepTyping)
    {
        Step step(name);
        RecoveryClock::advanceForTesting(RecoveryManager::pendingDelayMs);
        KeyArrivals keys;
        view()->installEventFilter(&keys);
        QElapsedTimer sinceKey;
        // From the check that starts it: the check timer ticks once a second.
        QElapsedTimer sinceStart;
        qint64 runNs = 0;
        const bool ok = runUntil([&] {
            const bool running = RecoveryManager::isTaskRunning();
            if (running && !sinceStart.isValid())
                sinceStart.start();
            if (!running && sinceStart.isValid() && runNs == 0)
                runNs = sinceStart.nsecsElapsed();
            if (running && (keys.typedCount() == 0 || (keepTyping && sinceKey.elapsed() >= 10))) {
                sinceKey.start();
                keys.typed(view());
            }
            return !running && !manager()->isChangePending()
                && QFileInfo::exists(manager()->record().snapshot)
                && keys.count() == keys.typedCount();
        });
        view()->removeEventFilter(&keys);
        step.report(ok);
        std::printf("  %.3f s from its start to its end\n", double(runNs) / 1e9);
        if (keys.typedCount() == 0)
            std::printf("  it ended before a key could be typed\n");
        else if (!keepTyping)
            std::printf("  a key typed while it ran arrived after %.1f ms\n", keys.firstMs());
        else
            std::printf("  %d keys typed while it ran: the first arrived after %.1f ms, the "
                        "longest wait %.1f ms\n",
                        keys.typedCount(), keys.firstMs(), keys.longestMs());
        std::fflush(stdout);
        return ok;
    }

private:
    MainWindow &window;
};

} // namespace

int main(int argc, char *argv[])
{
    const BenchSupport::RunRoot runRoot;
    QApplication app(argc, argv);
    qint64 mebibytes = 1024;
    int threads = 0;
    if (!BenchSupport::Options("zbrx_bench_window_snapshot")
             .number("--mib", mebibytes, 1, 1024)
             .threads(threads)
             .read(QApplication::arguments().mid(1)))
        return 2;
    BenchSupport::limitThreads(threads);
    PlatformMemory::setTestOverrideMiB(1 << 30);
    RecoveryClock::freezeForTesting();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.csv"));
    qint64 rows = 0;
    if (!dir.isValid() || !WindowBench::generateTable(path, 10, mebibytes << 20, 0, 7, rows)) {
        std::fprintf(stderr, "the table could not be generated\n");
        return 1;
    }

    WindowBench::ShownWindow opened;
    MainWindow &window = opened.window;
    Snapshots snapshots(window);
    if (!snapshots.open(path, rows))
        return 1;
    snapshots.view()->setFocus();
    snapshots.view()->setCurrentIndex(snapshots.model()->index(1, 1));

    bool ok = snapshots.automaticSnapshot("first snapshot after an edit", 2);
    ok = snapshots.automaticSnapshot("a later snapshot after another edit", 3) && ok;
    ok = snapshots.edit(4) && snapshots.save() && ok;
    ok = snapshots.automaticSnapshot("first snapshot after a save and an edit", 5) && ok;
    ok = snapshots.upperCaseColumn(2) && ok;
    ok = snapshots.snapshotOfTheChanges("the snapshot of the Upper Case", true) && ok;

    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Save") } });
    Step exit("close the window");
    const bool closed = window.close();
    exit.report(closed);
    return ok && closed ? 0 : 1;
}
