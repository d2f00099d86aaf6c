// The find actions on big tables, each on the window's own path (the command slot a key, a menu
// item and the launcher all reach), with the time it takes and the longest stop of the GUI
// thread meanwhile, seen by a precise 5 ms timer; a progress dialog with Cancel serves events
// and is no stop. Find All with an expression that matches every cell of a --rows × 5 table,
// Select All Matches over a fifth of it, then Find Next and Find Previous of a text, without
// and with regard to case, and of an expression no cell holds (the walk goes round the whole
// table) in a table of about --mib MiB, as loaded and header-sorted, opened Read-Only and then
// Stream Edit.
// Replace All over every cell of the fifth, opened in Stream Edit and again in Edit, with its
// undo and redo, come between.
// Usage: zbrx_bench_window_find [--mib N] [--rows N] [--ascii 0|1] [--threads N] (every core
// by default, --threads 1 for the one-thread figures); --ascii 1 makes the big table's text
// ASCII only, as many files are, where a search without regard to case can pass over rows.

#include "benchsupport.h"
#include "core/fileopenoptions.h"
#include "core/threadpool.h"
#include "csvgenerator.h"
#include "generatedtable.h"
#include "windowbench.h"

#include "find/findreplacewidget.h"
#include "mainwindow/mainwindow.h"
#include "platform/platformmemory.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodel.h"
#include "table/view/headerview.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

#include <unistd.h>

namespace {

using WindowBench::runUntil;
using WindowBench::Step;

class FindActions
{
public:
    explicit FindActions(MainWindow &window)
        : window(window)
    { }

    TableView *view() const { return window.activeTable(); }
    TableModel *model() const { return view() ? view()->tableModel() : nullptr; }

    bool idle() const
    {
        TableView *table = view();
        return table && !table->isBusy() && !table->tableModel()->tableData.jobGate().isActive()
            && !QApplication::activeModalWidget();
    }

    bool open(const char *name, const QString &path, qint64 rows, FileHandlingModeType mode)
    {
        FileOpenOptions options;
        options.mode = mode;
        Step step(name);
        const bool ok = window.openFiles({ path }, options)
            && runUntil([&] { return idle() && model()->getDataRowCount() >= rows; });
        step.report(ok);
        return ok;
    }

    // The bar holds the query as typing and a search leave it.
    void type(const QString &text, bool regex, const QString &replacement = QString(),
              bool caseSensitive = false)
    {
        FindReplaceWidget *bar = window.findChild<FindReplaceWidget *>();
        FindReplaceQuery query;
        query.mode = replacement.isNull() ? 0 : 1;
        query.findText = text;
        query.replaceText = replacement;
        query.regex = regex;
        query.caseSensitive = caseSensitive;
        bar->setFieldQuery(query);
        bar->recordHistoryQuery(query);
    }

    bool command(const char *name, const char *slot)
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
        ok = ok && runUntil([&] { return idle(); });
        step.report(ok && result);
        return ok && result;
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

// The big table under a second name: a second file of its size would double what the run
// keeps on disk and in the page cache.
bool sameFileAgain(const QString &from, const QString &to)
{
    return ::link(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0
        || QFile::copy(from, to);
}

// As loaded, a backward walk reads the storage's rows against their stored order; sorted by
// its first column, both directions read them all over it. An expression is matched against
// every cell's text, where a plain text passes over the rows whose bytes cannot hold it: with
// regard to case, once a search of the loaded bytes has shown which rows hold it; without, in
// a table with letters beyond ASCII in nearly every row, cell by cell.
bool findInSortedTable(FindActions &actions, const QString &path, qint64 rows,
                       FileHandlingModeType mode, const char *openName)
{
    const QString absent = QStringLiteral("no cell holds this");
    bool ok = actions.open(openName, path, rows, mode);
    actions.type(absent, false);
    ok = ok
        && actions.command("  Find Previous of an absent text, as loaded", "commandFindPrevMatch");
    actions.type(absent, false, QString(), true);
    ok = ok && actions.command("  Find Next, case respected, as loaded", "commandFindNextMatch");
    ok = ok
        && actions.command("  Find Previous, case respected, as loaded", "commandFindPrevMatch");
    ok = ok && actions.headerSort("  header double-click sort", 1);
    actions.type(absent, false);
    ok = ok && actions.command("  Find Next of an absent text", "commandFindNextMatch");
    ok = ok && actions.command("  Find Previous of an absent text", "commandFindPrevMatch");
    actions.type(absent, false, QString(), true);
    ok = ok && actions.command("  Find Next, case respected", "commandFindNextMatch");
    ok = ok && actions.command("  Find Previous, case respected", "commandFindPrevMatch");
    actions.type(QStringLiteral("no cell holds th[i]s"), true);
    ok = ok && actions.command("  Find Next of an absent expression", "commandFindNextMatch");
    ok = ok && actions.command("  Find Previous of an absent expression", "commandFindPrevMatch");
    return ok;
}

} // namespace

int main(int argc, char *argv[])
{
    const BenchSupport::RunRoot runRoot;
    QApplication app(argc, argv);
    qint64 mebibytes = 1024;
    qint64 rows = 1000000;
    int threads = 0;
    int ascii = 0;
    if (!BenchSupport::Options("zbrx_bench_window_find")
             .number("--mib", mebibytes, 1, 4096)
             .number("--rows", rows, 10, 10000000)
             .number("--ascii", ascii, 0, 1)
             .threads(threads)
             .read(QApplication::arguments().mid(1)))
        return 2;
    BenchSupport::limitThreads(threads);
    PlatformMemory::setTestOverrideMiB(1 << 30);

    QTemporaryDir dir;
    const QString all = dir.filePath(QStringLiteral("all.csv"));
    const QString fifth = dir.filePath(QStringLiteral("fifth.csv"));
    const QString fifthStreamed = dir.filePath(QStringLiteral("fifth-streamed.csv"));
    const QString fifthReplaced = dir.filePath(QStringLiteral("fifth-replaced.csv"));
    const QString big = dir.filePath(QStringLiteral("big.csv"));
    // The same table again: a file already open would only be brought to the front.
    const QString streamed = dir.filePath(QStringLiteral("streamed.csv"));
    qint64 allRows = 0;
    qint64 fifthRows = 0;
    qint64 bigRows = 0;
    if (!dir.isValid() || !WindowBench::generateTable(all, 5, 0, rows, 11, allRows)
        || !WindowBench::generateTable(fifth, 5, 0, std::max<qint64>(rows / 5, 2), 11, fifthRows)
        || !WindowBench::generateTable(big, 10, mebibytes << 20, 0, 11, bigRows, ascii != 0)
        || !sameFileAgain(big, streamed) || !QFile::copy(fifth, fifthStreamed)
        || !QFile::copy(fifth, fifthReplaced)) {
        std::fprintf(stderr, "the tables could not be generated\n");
        return 1;
    }

    WindowBench::ShownWindow opened;
    MainWindow &window = opened.window;
    FindActions actions(window);

    bool ok = actions.open("open the table", all, allRows, EDIT);
    ok = ok && actions.command("open the find bar", "commandFindPrompt");
    actions.type(QStringLiteral("."), true);
    ok = ok && actions.command("Find All matching every cell", "commandFindAllMatches");
    ok = ok && actions.open("open a fifth of it", fifth, fifthRows, EDIT);
    ok = ok && actions.command("Select All Matches of every cell", "commandSelectAllMatches");
    ok = ok
        && actions.open("open a fifth of it in Stream Edit", fifthStreamed, fifthRows, STREAM_EDIT);
    ok = ok && actions.command("open the replace bar", "commandReplacePrompt");
    actions.type(QStringLiteral("^"), true, QStringLiteral("x"));
    ok = ok
        && actions.command("Replace All of every cell in Stream Edit", "commandReplaceAllMatches");
    ok = ok && actions.command("  its undo", "commandUndo");
    ok = ok && actions.command("  its redo", "commandRedo");
    ok = ok && actions.open("open a fifth of it again in Edit", fifthReplaced, fifthRows, EDIT);
    ok = ok && actions.command("Replace All of every cell in Edit", "commandReplaceAllMatches");
    ok = ok && actions.command("  its undo", "commandUndo");
    ok = ok && actions.command("  its redo", "commandRedo");
    ok = ok && findInSortedTable(actions, big, bigRows, READ_ONLY, "open the big table Read-Only");
    ok = ok
        && findInSortedTable(actions, streamed, bigRows, STREAM_EDIT,
                             "open the big table in Stream Edit");

    MsgBox::enableScriptedAnswers({ { QMessageBox::NoButton, QStringLiteral("Don't Save") },
                                    { QMessageBox::NoButton, QStringLiteral("Don't Save") },
                                    { QMessageBox::NoButton, QStringLiteral("Don't Save") },
                                    { QMessageBox::NoButton, QStringLiteral("Don't Save") },
                                    { QMessageBox::NoButton, QStringLiteral("Don't Save") },
                                    { QMessageBox::NoButton, QStringLiteral("Don't Save") } });
    window.close();
    return ok ? 0 : 1;
}
