// The automatic recovery snapshot of an edited big table in the window, as the policy's check
// timer starts it: the time until the snapshot file is written and the longest stop of the GUI
// thread meanwhile (a precise timer sees every stop), and how long a key typed while the
// snapshot runs takes to arrive. The first snapshot after an edit of a table that was saved
// copies the loaded bytes as its baseline; a later one writes only the changes.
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

#include <cstdio>

namespace {

using WindowBench::runUntil;

// Counts the key presses that reach the watched widget.
class KeyArrivals : public QObject
{
public:
    int count = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::KeyPress)
            ++count;
        return false;
    }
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

    // The edit waits its minute (the clock moved on), then the next tick of the check timer
    // writes the snapshot; a Down key is typed once it runs.
    bool automaticSnapshot(const char *name, int row)
    {
        if (!edit(row))
            return false;
        Step step(name);
        RecoveryClock::advanceForTesting(RecoveryManager::pendingDelayMs);
        KeyArrivals keys;
        view()->installEventFilter(&keys);
        QElapsedTimer keyTimer;
        bool typed = false;
        bool arrived = false;
        double keyMs = 0;
        const bool ok = runUntil([&] {
            if (!typed && RecoveryManager::isTaskRunning()) {
                typed = true;
                keyTimer.start();
                QTest::keyClick(view(), Qt::Key_Down);
            }
            if (typed && !arrived && keys.count > 0) {
                arrived = true;
                keyMs = double(keyTimer.nsecsElapsed()) / 1e6;
            }
            return !RecoveryManager::isTaskRunning() && !manager()->isChangePending()
                && QFileInfo::exists(manager()->record().snapshot) && (!typed || arrived);
        });
        view()->removeEventFilter(&keys);
        step.report(ok);
        if (typed)
            std::printf("  a key typed while it ran arrived after %.1f ms\n", keyMs);
        else
            std::printf("  it ended before a key could be typed\n");
        std::fflush(stdout);
        return ok;
    }

private:
    MainWindow &window;
};

} // namespace

int main(int argc, char *argv[])
{
    QTemporaryDir runRoot;
    qputenv("ZBRX_RUN_ROOT", runRoot.path().toUtf8());
    QApplication app(argc, argv);
    qint64 mebibytes = 1024;
    int threads = 0;
    if (!BenchSupport::Options("zbrx_bench_window_snapshot")
             .number("--mib", mebibytes, 1, 1024)
             .threads(threads)
             .read(QApplication::arguments().mid(1)))
        return 2;
    ThreadPool::setThreadLimit(threads);
    std::printf("threads %d\n", ThreadPool::threadCount());
    PlatformMemory::setTestOverrideMiB(1 << 30);
    RecoveryClock::freezeForTesting();

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wide.csv"));
    qint64 rows = 0;
    if (!dir.isValid() || !WindowBench::generateTable(path, 10, mebibytes << 20, 0, 7, rows)) {
        std::fprintf(stderr, "the table could not be generated\n");
        return 1;
    }

    MainWindow window { Settings(), CommandTable(), ExtensionDataVec(), MainWindowConfig() };
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1280, 800);
    window.show();
    Snapshots snapshots(window);
    if (!snapshots.open(path, rows))
        return 1;
    snapshots.view()->setFocus();
    snapshots.view()->setCurrentIndex(snapshots.model()->index(1, 1));

    bool ok = snapshots.automaticSnapshot("first snapshot after an edit", 2);
    ok = snapshots.automaticSnapshot("a later snapshot after another edit", 3) && ok;
    ok = snapshots.edit(4) && snapshots.save() && ok;
    ok = snapshots.automaticSnapshot("first snapshot after a save and an edit", 5) && ok;

    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Save") } });
    Step exit("close the window");
    const bool closed = window.close();
    exit.report(closed);
    return ok && closed ? 0 : 1;
}
