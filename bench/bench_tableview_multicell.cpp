// Multi-cell editing on the table view, on a generated table (the tools/ generator, fixed seed)
// of 1,000,000 x 10 loaded in Edit mode into a shown 1280 x 800 view:
//   1. one typed word committed into a whole column, every cell starting blank (one replay);
//   2. the same over the column's own, distinct texts (the text model on the model's worker);
//   3. a 100,000-cell commit whose log holds Ctrl+Z (the scratch editor on the GUI thread);
//   4. one key given to about 300 visible editors, the mean of 50 keys.
// Usage: zbrx_bench_tableview_multicell [--rows N] [--threads N] (N scales the table and the
// third step's cells; the replays themselves are single-threaded, --threads changes the load)

#include "benchsupport.h"
#include "core/threadpool.h"
#include "table/model/tablemodel.h"
#include "table/view/multicelleditsession.h"
#include "table/view/quickedit.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "viewbenchtable.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QUndoStack>

#include <climits>
#include <cstdio>
#include <memory>

namespace {

constexpr qint64 defaultRows = 1000000;

std::unique_ptr<TableView> loadView(const QTemporaryDir &dir, qint64 rows)
{
    const QString path = dir.filePath(QStringLiteral("multicell.csv"));
    if (!ViewBenchTable::writeTable(path, rows, 10, 11))
        return nullptr;
    QElapsedTimer timer;
    timer.start();
    auto view = ViewBenchTable::openView(path, rows);
    QFile::remove(path);
    if (!view)
        return nullptr;
    view->autoFitColumnWidth = false;
    std::printf("load: %.3f s\n", double(timer.nsecsElapsed()) / 1e9);
    return view;
}

void select(TableView &view, Range range)
{
    range.setMainCell(Range(range.startRow, range.startCol, 1));
    view.tableModel()->setSelection(RangeVector { range }, true, false);
}

void press(TableView &view, int key, Qt::KeyboardModifiers modifiers, const QString &text)
{
    MultiCellEditSession *session = view.multiCellSession();
    QuickEdit *editor = session ? session->mainEditor() : nullptr;
    if (!editor)
        return;
    QKeyEvent event(QEvent::KeyPress, key, modifiers, text);
    QApplication::sendEvent(editor, &event);
}

void typeText(TableView &view, const QString &text)
{
    for (QChar c : text)
        press(view, 0, Qt::NoModifier, QString(c));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    qint64 rows = defaultRows;
    if (!BenchSupport::startWithRowsAndThreads(QApplication::arguments().mid(1), 10000000,
                                               "zbrx_bench_tableview_multicell", rows))
        return 2;
    QTemporaryDir dir;
    qint64 runPeak = 0;
    auto view = loadView(dir, rows);
    if (!view)
        return 1;
    const Range column(1, RangeType::Column, 1);

    select(*view, column);
    view->startMultiCellEdit(nullptr, true);
    typeText(*view, QStringLiteral("word"));
    BenchSupport::timedStep(
        "commit a word into a blank column", [&view] { view->stopEditing(true); }, runPeak);
    view->undo();

    select(*view, column);
    view->startMultiCellEdit(nullptr, false);
    typeText(*view, QStringLiteral("word"));
    BenchSupport::timedStep(
        "commit a word after distinct texts (worker)", [&view] { view->stopEditing(true); },
        runPeak);
    view->undo();

    const qint64 scratchRows = std::max<qint64>(1, rows / 10);
    select(*view, Range(0, 2, int(scratchRows - 1), 2, 1));
    view->startMultiCellEdit(nullptr, false);
    typeText(*view, QStringLiteral("ab"));
    press(*view, Qt::Key_Z, Qt::ControlModifier, QString());
    typeText(*view, QStringLiteral("c"));
    const QByteArray scratchName
        = "commit " + QByteArray::number(scratchRows) + " cells with Ctrl+Z (scratch)";
    BenchSupport::timedStep(
        scratchName.constData(), [&view] { view->stopEditing(true); }, runPeak);
    view->undo();

    // 30 rows of 10 columns: the cells the 1280 x 800 view shows at the top left.
    Range block(0, 0, 29, 9, 1);
    block.type = RangeType::Block;
    select(*view, block);
    view->startMultiCellEdit(nullptr, false);
    const MultiCellEditSession *session = view->multiCellSession();
    std::printf("visible editors %zu\n", session ? session->cellEditors().size() : size_t(0));
    constexpr int keys = 50;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < keys; ++i) {
        typeText(*view, QStringLiteral("x"));
        QApplication::processEvents();
    }
    std::printf("%-48s %9.3f ms\n", "one key to every visible editor",
                double(timer.nsecsElapsed()) / 1e6 / keys);
    view->stopEditing(false);
    std::printf("run peak %.1f MiB\n", BenchSupport::mib(double(runPeak)));
    return 0;
}
