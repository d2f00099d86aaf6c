// Actions a user takes on big tables, each on the window's own path (the command slot a key, a
// menu item and the launcher all reach), with the time it takes and the longest stop of the
// GUI thread meanwhile, seen by a precise 5 ms timer. A stop is time the window served no
// event at all; a progress dialog with Cancel serves events and is no stop.
// Two generated tables: a wide one of about --mib MiB (10 columns, 1 GiB by default) for the
// command launcher, the column edit, its undo and redo, the header sort and the analysis tabs,
// and one of --rows rows by 5 columns (1,000,000 by default) for the structural edits, the
// hidden range and the SQL queries (the wide table closed first, each cancelled one stopped in
// the table's copy or in the statement's own step); then the window is closed.
// Usage: zbrx_bench_window_actions [--mib N] [--rows N] [--threads N] (every core by default,
// --threads 1 for the one-thread figures)

#include "benchsupport.h"
#include "core/threadpool.h"
#include "csvgenerator.h"
#include "generatedtable.h"
#include "windowbench.h"

#include "core/range.h"
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "platform/platformmemory.h"
#include "sql/sqlqueryeditorwidget.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodel.h"
#include "table/view/headerview.h"
#include "table/view/tableview.h"
#include "texteditor/codeeditor.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QLabel>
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
    { }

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
        const bool ok = window.openFiles({ path })
            && runUntil([&] { return idle() && model()->getDataRowCount() >= rows; });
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

    // The window's launcher as its key opens it, until it has been painted; then Escape.
    bool launcher(const char *name)
    {
        Step step(name);
        bool result = false;
        bool ok = QMetaObject::invokeMethod(&window, "commandCommandLauncher", Qt::DirectConnection,
                                            Q_RETURN_ARG(bool, result), Q_ARG(QString, QString()))
            && result && runUntil([&] { return presented() && presented()->isVisible(); });
        // The paint and the layouts that follow the show come in the next turns of the loop.
        QElapsedTimer settle;
        settle.start();
        ok = ok && runUntil([&] { return settle.elapsed() > 300; });
        step.report(ok);
        if (!ok)
            return false;
        Step close("  its Escape");
        QTest::keyClick(presented()->promptEditor(), Qt::Key_Escape);
        const bool closed = runUntil([&] { return idle(); });
        close.report(closed);
        return closed;
    }

    // The window's launcher opened and the command's name typed, both untimed; then the Return
    // that runs it, until the command's job has ended.
    bool launcherReturn(const char *name, const QString &typed)
    {
        bool result = false;
        bool ok = QMetaObject::invokeMethod(&window, "commandCommandLauncher", Qt::DirectConnection,
                                            Q_RETURN_ARG(bool, result), Q_ARG(QString, QString()))
            && result && runUntil([&] { return presented() && presented()->isVisible(); });
        if (ok)
            presented()->promptEditor()->setText(typed);
        QElapsedTimer settle;
        settle.start();
        ok = ok && runUntil([&] { return settle.elapsed() > 300; });
        Step step(name);
        if (ok)
            QTest::keyClick(presented()->promptEditor(), Qt::Key_Return);
        ok = ok && runUntil([&] { return idle(); });
        step.report(ok);
        return ok;
    }

    // The query editor's Run over the table as its button asks for it, with the wait for the
    // result table, which is closed afterwards. With cancelAfterMs the progress dialog's Cancel
    // is clicked that long after the start, and the wait from the click until the run has
    // returned is printed too.
    bool query(const char *name, TableView *table, const QString &text, int cancelAfterMs = -1)
    {
        auto *editor = window.findChild<SqlQueryEditorWidget *>();
        if (!editor)
            return false;
        window.setActiveTable(table);
        editor->codeEditor()->setPlainText(text);
        QElapsedTimer sinceCancel;
        QTimer cancel;
        cancel.setSingleShot(true);
        QObject::connect(&cancel, &QTimer::timeout, &window, [&] {
            auto *dialog = window.findChild<ProgressDialog *>();
            if (!dialog || !dialog->cancelButton())
                return;
            sinceCancel.start();
            dialog->cancelButton()->click();
        });
        Step step(name);
        if (cancelAfterMs >= 0)
            cancel.start(cancelAfterMs);
        Q_EMIT editor->exportRequested();
        const double afterCancel
            = sinceCancel.isValid() ? double(sinceCancel.nsecsElapsed()) / 1e9 : -1;
        const bool ok = runUntil([&] { return idle(); });
        const QString message = editor->statusMessageBar()->text();
        step.report(ok && message.isEmpty() && (cancelAfterMs < 0 || afterCancel >= 0));
        if (!message.isEmpty())
            std::printf("  %s\n", qPrintable(message));
        if (cancelAfterMs >= 0)
            std::printf("  the wait after Cancel %.3f s\n", afterCancel);
        // An untitled query tab without text asks nothing at the window's close.
        editor->codeEditor()->clear();
        if (view() != table) {
            MsgBox::enableScriptedAnswers(
                { { QMessageBox::NoButton, QStringLiteral("Don't Save") } });
            window.closeFile(view());
        }
        return ok;
    }

    bool headerSort(const char *name, int column)
    {
        HeaderView *header = view()->horizontalHeaderView();
        Step step(name);
        QTest::mouseDClick(header->viewport(), Qt::LeftButton, {},
                           WindowBench::sectionCentre(*header, column));
        const bool ok
            = runUntil([&] { return model()->colSortIndicator.index == column && idle(); });
        step.report(ok);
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
    qint64 structureRows = 1000000;
    int threads = 0;
    if (!BenchSupport::Options("zbrx_bench_window_actions")
             .number("--mib", mebibytes, 1, 1024)
             .number("--rows", structureRows, 10, 10000000)
             .threads(threads)
             .read(QApplication::arguments().mid(1)))
        return 2;
    BenchSupport::limitThreads(threads);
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

    WindowBench::ShownWindow opened;
    MainWindow &window = opened.window;
    Actions actions(window);

    bool ok = actions.open("open the wide table", wide, wideRows);
    if (!ok)
        return 1;
    TableView *wideView = actions.view();
    ok = actions.launcher("open the command launcher") && ok;
    actions.selectColumns(2, 2);
    ok = actions.launcher("  again, a whole column selected") && ok;
    ok = actions.command("Upper Case of a column", "commandUpperCase") && ok;
    ok = actions.command("  its undo", "commandUndo") && ok;
    ok = actions.command("  its redo", "commandRedo") && ok;
    ok = actions.command("  undo again", "commandUndo") && ok;
    ok = actions.launcherReturn("Upper Case from the launcher's Return", QStringLiteral("Upper Case"))
        && ok;
    ok = actions.command("  its undo", "commandUndo") && ok;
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
    ok = actions.command("Join Selected Cells Horizontally", "commandJoinSelectedCellsHorizontally",
                         QStringLiteral(" "))
        && ok;
    ok = actions.command("  its undo", "commandUndo") && ok;
    ok = actions.command("  its redo", "commandRedo") && ok;
    ok = actions.command("  undo again", "commandUndo") && ok;
    // The undone join leaves the history here, dropped by the next step.
    ok = actions.command("Transpose Table", "commandTransposeTable") && ok;
    ok = actions.command("  its undo", "commandUndo") && ok;

    // The queries copy every open table; the wide one goes first, so that the copy of the
    // narrow one is short. It has steps to undo: the answer keeps the file as it is.
    TableView *narrowView = actions.view();
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Save") } });
    ok = window.closeFile(wideView) && ok;
    QElapsedTimer copy;
    copy.start();
    ok = actions.query("SQL count of the rows", narrowView,
                       QStringLiteral("SELECT count(*) FROM csv"))
        && ok;
    const int copyMs = int(copy.elapsed());
    ok = actions.query("SQL count, Cancel while the table is copied", narrowView,
                       QStringLiteral("SELECT count(*) FROM csv"), copyMs / 3)
        && ok;
    // No row reaches the window until the count ends, which it never does here.
    ok = actions.query("SQL cross join count, Cancel in its step", narrowView,
                       QStringLiteral("SELECT count(*) FROM csv a, csv b"), copyMs + 1000)
        && ok;
    ok = actions.query("SQL cross join sorted, Cancel in its step", narrowView,
                       QStringLiteral("SELECT a.* FROM csv a, csv b ORDER BY random()"),
                       copyMs + 1000)
        && ok;
    ok = actions.query("SQL query of every row", narrowView, QStringLiteral("SELECT * FROM csv"))
        && ok;

    // The table left has steps to undo, so it asks first; the answer keeps the file as it is.
    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Save") } });
    Step exit("close the window");
    const bool closed = window.close();
    exit.report(closed);
    return ok && closed ? 0 : 1;
}
