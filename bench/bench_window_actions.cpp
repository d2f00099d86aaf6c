// Actions a user takes on big tables, each on the window's own path (the command slot a key, a
// menu item and the launcher all reach), with the time it takes and the longest stop of the
// GUI thread meanwhile, seen by a precise 5 ms timer. A stop is time the window served no
// event at all; a progress dialog with Cancel serves events and is no stop.
// Two generated tables: a wide one of about --mib MiB (10 columns, 1 GiB by default) for the
// column edit, its undo and redo, the header sort and the analysis tabs, and one of --rows rows
// by 5 columns (1,000,000 by default) for the structural edits and the hidden range; then the
// window is closed with both.
// Usage: zbrx_bench_window_actions [--mib N] [--rows N] [--threads N] (every core by default,
// --threads 1 for the one-thread figures)

#include "benchsupport.h"
#include "core/threadpool.h"
#include "csvgenerator.h"
#include "generatedtable.h"
#include "windowbench.h"

#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "platform/platformmemory.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodel.h"
#include "table/view/headerview.h"
#include "table/view/tableview.h"
#include "core/range.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <cstdio>
#include <functional>

namespace {

using WindowBench::runUntil;
using WindowBench::Step;

class Actions
{
public:
    explicit Actions(MainWindow &window)
        : window(window)
    {
    }

    TableView *view() const { return window.activeTable(); }
    TableModel *model() const { return view() ? view()->tableModel() : nullptr; }

    // Nothing of the table is still working and no dialog or prompt waits.
    bool idle() const
    {
        TableView *table = view();
        return table && !table->isBusy() && !table->tableModel()->tableData.jobGate().isActive()
            && !QApplication::activeModalWidget() && !presented();
    }

    Launcher *presented() const
    {
        PaneView *pane = window.activePaneView();
        return pane ? pane->hostedLauncher() : nullptr;
    }

    bool open(const char *name, const QString &path, qint64 rows)
    {
        Step step(name);
        const bool ok = window.openFiles({ path }) && runUntil([&] {
                            return idle() && model()->getDataRowCount() >= rows;
                        });
        step.report(ok);
        return ok;
    }

    // The slot runs as the key or the menu runs it; a command that asks first gets the answer
    // typed into its prompt.
    bool command(const char *name, const char *slot, const QString &answer = QString())
    {
        Step step(name);
        bool result = false;
        // The slots that act on a named file take its path; an empty one means the active table.
        const QByteArray withPath = QByteArray(slot) + "(QString)";
        const bool takesPath = window.metaObject()->indexOfMethod(withPath.constData()) >= 0;
        bool ok = takesPath
            ? QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection,
                                        Q_RETURN_ARG(bool, result), Q_ARG(QString, QString()))
            : QMetaObject::invokeMethod(&window, slot, Qt::DirectConnection,
                                        Q_RETURN_ARG(bool, result));
        if (ok && !answer.isNull()) {
            ok = runUntil([&] { return presented() != nullptr; });
            if (ok) {
                presented()->promptEditor()->setText(answer);
                QTest::keyClick(presented()->promptEditor(), Qt::Key_Return);
            }
        }
        ok = ok && runUntil([&] { return idle(); });
        step.report(ok && result);
        return ok && result;
    }

    // Columns first to last, the rows under the header line down to the last data row (not
    // the buffer row past it, which would grow the table), with the first of them the main
    // cell.
    void selectColumns(int first, int last)
    {
        TableModel *table = model();
        const int lastRow = table->getDataRowCount() - 1;
        table->setMainRangeAndSelection(Range(1, first, 1), { Range(1, first, lastRow, last, 1) },
                                        false);
    }

    bool headerSort(const char *name, int column)
    {
        HeaderView *header = view()->horizontalHeaderView();
        Step step(name);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                           WindowBench::sectionCentre(*header, column));
        const bool ok = runUntil([&] { return model()->colSortIndicator.index == column && idle(); });
        step.report(ok);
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
    qint64 structureRows = 1000000;
    int threads = 0;
    if (!BenchSupport::Options("zbrx_bench_window_actions")
             .number("--mib", mebibytes, 1, 1024)
             .number("--rows", structureRows, 10, 10000000)
             .threads(threads)
             .read(QApplication::arguments().mid(1)))
        return 2;
    ThreadPool::setThreadLimit(threads);
    std::printf("threads %d\n", ThreadPool::threadCount());
    PlatformMemory::setTestOverrideMiB(1 << 30);

    QTemporaryDir dir;
    const QString wide = dir.filePath(QStringLiteral("wide.csv"));
    const QString narrow = dir.filePath(QStringLiteral("narrow.csv"));
    qint64 wideRows = 0;
    qint64 narrowRows = 0;
    if (!dir.isValid() || !WindowBench::generateTable(wide, 10, mebibytes << 20, 0, 7, wideRows)
        || !WindowBench::generateTable(narrow, 5, 0, structureRows, 7, narrowRows)) {
        std::fprintf(stderr, "the tables could not be generated\n");
        return 1;
    }

    MainWindow window { Settings(), CommandTable(), ExtensionDataVec(), MainWindowConfig() };
    window.setAttribute(Qt::WA_DeleteOnClose, false);
    window.resize(1280, 800);
    window.show();
    Actions actions(window);

    bool ok = actions.open("open the wide table", wide, wideRows);
    if (!ok)
        return 1;
    actions.selectColumns(2, 2);
    ok = actions.command("Upper Case of a column", "commandUpperCase") && ok;
    ok = actions.command("  its undo", "commandUndo") && ok;
    ok = actions.command("  its redo", "commandRedo") && ok;
    ok = actions.command("  undo again", "commandUndo") && ok;
    ok = actions.headerSort("header double-click sort", 1) && ok;
    actions.selectColumns(3, 3);
    ok = actions.command("Statistics of the selected cells", "commandStatisticsSelectedCells")
        && ok;
    ok = actions.command("Unique Values of the selected column",
                         "commandUniqueValuesSelectedColumn")
        && ok;

    ok = actions.open("open the narrow table", narrow, narrowRows) && ok;
    ok = actions.command("Add Hidden Range of half the rows", "commandAddHiddenRange",
                         QStringLiteral("1-%1").arg(narrowRows / 2))
        && ok;
    ok = actions.command("  Show All Hidden", "commandShowAllHidden") && ok;
    actions.selectColumns(1, 2);
    ok = actions.command("Join Selected Cells Horizontally",
                         "commandJoinSelectedCellsHorizontally", QStringLiteral(" "))
        && ok;
    ok = actions.command("  its undo", "commandUndo") && ok;
    ok = actions.command("  its redo", "commandRedo") && ok;
    ok = actions.command("  undo again", "commandUndo") && ok;
    // The undone join leaves the history here, dropped by the next step.
    ok = actions.command("Transpose Table", "commandTransposeTable") && ok;
    ok = actions.command("  its undo", "commandUndo") && ok;

    // Both tables have steps to undo, so each asks first; the answer keeps the files as they are.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Save") },
                                    { QMessageBox::NoButton, QStringLiteral("Don't Save") } });
    Step exit("close the window with both tables");
    const bool closed = window.close();
    exit.report(closed);
    return ok && closed ? 0 : 1;
}
