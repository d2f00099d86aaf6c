/*
 * Tests how a table view loads, reloads and adopts saved CSV files, whether the reading happens on
 * this thread, on the loader's thread or in slices. The helpers write files whose cells name their
 * own position, build views with or without frozen header panes, and turn a loaded view into a
 * list of strings, so that two ways of loading can be compared for equality. Several tests change
 * static bounds of TableModel or TableView before the load, to make a modest file take the path of
 * a big one; cleanup() or a scope guard puts them back. Many values are captured inside handlers
 * of the load's finish signal, because that moment is over once the event loop turns. Message
 * boxes get scripted answers, so none waits for a user.
 */
#include "panes/paneview.h"
#include "support/testfiles.h"
#include "table/document/tabledata.h"
#include "table/model/tablemodel.h"
#include "table/view/frozentableview.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QApplication>
#include <QFile>
#include <QHeaderView>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStackedLayout>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <climits>
#include <limits>
#include <memory>
#include <vector>

Q_DECLARE_METATYPE(QList<MsgBox::Answer>)

namespace {

// Each cell names its own row and column, so a cell read from the wrong place shows in a
// comparison: grid(2, 2) gives "r0c0,r0c1" and "r1c0,r1c1", each ended by a newline, the last line
// too.
QByteArray grid(int rows, int cols, char delimiter = ',')
{
    QByteArray csv;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            // The delimiter goes before every cell but the first; one after the last cell would
            // read as a further, empty column.
            if (c)
                csv += delimiter;
            csv += 'r' + QByteArray::number(r) + 'c' + QByteArray::number(c);
        }
        csv += '\n';
    }
    return csv;
}

// A view with its own model, not loaded yet.
TableView *newView(QWidget *parent = nullptr)
{
    // Without a parent the view must find an owner elsewhere: the tests either add it to a
    // PaneView or hold it in a unique_ptr.
    auto *view = new TableView(parent);
    view->setModel(new TableModel(true));
    view->setItemDelegate(new TableDelegate(view));
    return view;
}

void waitForLoad(TableView *view)
{
    // The macro keeps the event loop turning, without which a background load could not deliver
    // its rows or its end. A timeout marks the test as failed but returns only from this helper,
    // so the caller still runs on.
    QTRY_VERIFY_WITH_TIMEOUT(!view->isBusy(), 60000);
}

// An edit the history records, so that the table counts as modified.
void modify(TableView *view)
{
    // The model is changed first and the same range is then handed to the view by hand. The check
    // at the end guards the tests that build on this: if the edit left the stack clean, they would
    // see no unsaved changes to ask about.
    TableModel *m = view->tableModel();
    Range cell(0, 0, 1);
    cell.value = QStringLiteral("changed");
    m->populateModelRange(cell, false, true);
    view->onDataChanged(RangeVector { cell });
    QVERIFY(!view->isUndoStackClean());
}

// What a loaded view shows: the sizes of the grid and its panes, which are shown, where the grid
// is scrolled to and its main cell.
QStringList loadedState(TableView *view)
{
    // One string for the model, one for the view as a whole and one for each of the four grids, so
    // a failed comparison of two lists points to the part that differs.
    const TableModel *m = view->tableModel();
    QStringList state { QStringLiteral("rows %1, columns %2, main cell %3,%4")
                            .arg(m->rowCount())
                            .arg(m->columnCount())
                            .arg(m->mainCell.startRow)
                            .arg(m->mainCell.startCol),
                        QStringLiteral("busy %1, shown %2, panes attached %3")
                            .arg(view->isBusy())
                            .arg(view->isVisible())
                            .arg(view->frozenViewsEnabled()) };
    // The element type is spelled out because the list mixes the grid with its frozen panes, whose
    // pointer types differ; a bare braced list could not deduce a common one.
    for (QTableView *v : std::initializer_list<QTableView *> {
             view, view->topFrozenPane(), view->leftFrozenPane(), view->cornerFrozenPane() }) {
        // The model is recorded as "the same as the grid's" and not as a pointer, since the states
        // compared come from two views with a model each.
        state << QStringLiteral("shown %1, same model %2, sections %3 x %4, row height %5, "
                                "scroll %6 of %7")
                     .arg(v->isVisible())
                     .arg(v->model() == view->model())
                     .arg(v->verticalHeader()->count())
                     .arg(v->horizontalHeader()->count())
                     .arg(v->verticalHeader()->defaultSectionSize())
                     .arg(v->verticalScrollBar()->value())
                     .arg(v->verticalScrollBar()->maximum());
    }
    return state;
}

// A view in a shown pane, with a frozen header row and column.
TableView *newFrozenView(PaneView &pane)
{
    // The panes are set up while the model is still empty, so the load that follows has to bring
    // its rows to the grid and to three panes that are already in place.
    TableView *view = newView();
    pane.addTableView(view);
    pane.resize(500, 400);
    pane.show();
    view->setNumberOfHeaderRows(1, false);
    view->setNumberOfHeaderColumns(1, false);
    view->setFreezeHeaderRows(true, false);
    view->setFreezeHeaderColumns(true, false);
    return view;
}

// Every header of the grid and its panes, in the order the grid, top, left, corner.
std::vector<QHeaderView *> viewHeaders(TableView *view)
{
    // Vertical comes before horizontal for each view, which gives eight headers at fixed places: 0
    // and 1 for the grid, 2 and 3 for the top pane, 4 and 5 for the left, 6 and 7 for the corner.
    // The list of shown headers in the placement test relies on these places.
    std::vector<QHeaderView *> headers;
    for (QTableView *v : std::initializer_list<QTableView *> {
             view, view->topFrozenPane(), view->leftFrozenPane(), view->cornerFrozenPane() }) {
        headers.push_back(v->verticalHeader());
        headers.push_back(v->horizontalHeader());
    }
    return headers;
}

// Counts the paints of a widget.
struct PaintCount : QObject
{
    // For a scroll area such as the grid this must be given the viewport, because that is the
    // widget that gets the paint events for the cells.
    explicit PaintCount(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a paint and 0 for any other event; returning false afterwards
        // lets the widget handle the event as usual.
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

// What one turn of the loop after a load's end leaves: the headers still waiting to place
// their sections, whether the grid may paint and how often it has.
struct PlacementTurn
{
    // One flag for each header, at the index it has in viewHeaders().
    std::vector<bool> pending;
    bool updates = false;
    int paints = 0;
};

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot once for each row that
// the slot of the same name with "_data" adds. The bounds set by a test are static, so they
// outlive it and would reach the next one if they were not put back.
class TestTableViewLoad : public QObject
{
    Q_OBJECT

private:
    // Holds the files of all tests until this object goes, so each test writes under file names of
    // its own.
    QTemporaryDir dir;
    // Read when the object is made, before any test can have changed the slice, so cleanup() has
    // the real starting value to restore.
    const int defaultSlice = TableModel::displayGrowthSlice();

private Q_SLOTS:
    void initTestCase()
    {
        // A failed check here ends the run before any test tries to write into a directory that
        // does not exist.
        QVERIFY(dir.isValid());
        qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    }

    // Runs after every test and every data row, also after a failed check has left the test early.
    // The bound for placing headers in turns is not reset here; the tests that lower it hold a
    // scope guard for that.
    void cleanup()
    {
        MsgBox::disableTestSeam();
        TableModel::setDisplayGrowthSlice(defaultSlice);
        TableModel::setWaitedLoadFromBytes(TableModel::defaultWaitedLoadFromBytes);
    }

    // A foreground load of a file past the size into a table not shown yet, as the window
    // opens a further tab, reads it on the loader's thread while the window serves its events,
    // input held back by the gate; it returns with the table that a load on this thread gives,
    // and its end is told once the gate is open.
    void aWaitedLoadEndsAsALoadOnThisThread_data()
    {
        // The modes travel as int, which Qt's meta types know without a declaration, and are cast
        // back before use.
        QTest::addColumn<int>("mode");
        QTest::newRow("Edit") << int(EDIT);
        QTest::newRow("Stream Edit") << int(STREAM_EDIT);
        QTest::newRow("Read-Only") << int(READ_ONLY);
    }

    void aWaitedLoadEndsAsALoadOnThisThread()
    {
        QFETCH(int, mode);
        const QString path = writeFileIn(dir, QStringLiteral("waited.csv"), grid(20000, 4));
        QList<QStringList> states;
        // The first bound is one no file reaches, so that load runs on this thread and gives the
        // reference state. With 0 every file reaches the bound, and the second load takes the
        // waited path.
        for (const qint64 from : { std::numeric_limits<qint64>::max(), qint64(0) }) {
            TableModel::setWaitedLoadFromBytes(from);
            PaneView pane;
            pane.resize(500, 400);
            pane.show();
            TableView *view = newView();
            view->setFileHandlingMode(FileHandlingModeType(mode), true);
            TableModel *m = view->tableModel();
            QSignalSpy finished(m, &TableModel::loadFinishedSignal);
            QList<int> sizesTold;
            // Keeps every row count announced during the load, so that the last one can be checked
            // against the file.
            connect(m, &TableModel::tableSizeChangedSignal, view,
                    [&](int rawRows, int, int, int) { sizesTold << rawRows; });
            bool gateShutAtFinish = true;
            connect(m, &TableModel::loadFinishedSignal, view,
                    [&] { gateShutAtFinish = m->tableData.jobGate().isActive(); });
            // Served only by a loop that runs while the load is under way.
            int served = 0;
            bool gateShutWhileServed = false;
            QTimer tick;
            connect(&tick, &QTimer::timeout, view, [&] {
                ++served;
                gateShutWhileServed = m->tableData.jobGate().isActive();
            });
            // An interval of 0 fires in every turn of an event loop. loadFile() returns only after
            // the load, so a tick can be counted only if a loop runs inside that call.
            tick.start(0);
            view->loadFile(path, false);
            tick.stop();
            QCOMPARE(finished.count(), 1);
            // Receivers of the finish signal must already find the gate open; checking only after
            // loadFile() returns would not show a gate opened too late.
            QVERIFY(!gateShutAtFinish);
            // value() gives 0 for an index outside the list, so if no size was ever told this
            // fails as a comparison and does not crash.
            QCOMPARE(sizesTold.value(sizesTold.size() - 1), 20000);
            QCOMPARE(m->getDataRowCount(), 20000);
            QCOMPARE(m->data(m->index(19999, 3)).toString(), QStringLiteral("r19999c3"));
            QVERIFY(!m->tableData.jobGate().isActive());
            // These counts prove that the two passes really took different paths; without them,
            // two loads on this thread would also give equal states.
            if (from == 0) {
                QVERIFY(served > 0);
                QVERIFY(gateShutWhileServed);
            } else {
                QCOMPARE(served, 0);
            }
            // The table joins the pane and gets its frozen headers only now, after the load, as a
            // new tab would; the events are then processed so that layout and visibility have
            // settled before the state is taken.
            pane.addTableView(view);
            view->setNumberOfHeaderRows(1, false);
            view->setNumberOfHeaderColumns(1, false);
            view->setFreezeHeaderRows(true, false);
            view->setFreezeHeaderColumns(true, false);
            QCoreApplication::processEvents();
            states << loadedState(view);
        }
        QCOMPARE(states.at(1), states.at(0));
    }

    // The window goes on serving events also when the file cannot be read.
    void aWaitedLoadOfAMissingFileFails()
    {
        // With a bound of 0 even a file that cannot be opened counts as large enough to be waited
        // for. The failure must be told exactly once, before loadFile() returns, and the gate must
        // not stay shut.
        TableModel::setWaitedLoadFromBytes(0);
        std::unique_ptr<TableView> view(newView());
        TableModel *m = view->tableModel();
        QSignalSpy failed(m, &TableModel::loadFailedSignal);
        view->loadFile(dir.filePath(QStringLiteral("absent.csv")), false);
        QCOMPARE(failed.count(), 1);
        QVERIFY(!m->tableData.jobGate().isActive());
        QCOMPARE(m->getDataRowCount(), 0);
    }

    void aLoadInSlicesEndsAsAOneStepLoad()
    {
        const QString path = writeFileIn(dir, QStringLiteral("sliced.csv"), grid(200000, 3));
        QList<QStringList> states;
        QList<qsizetype> insertions;
        // INT_MAX lets all 200,000 rows in at one step, which gives the reference. A slice of
        // 7,000 needs 29 steps, as 28 of them cover only 196,000 rows.
        for (const int slice : { INT_MAX, 7000 }) {
            TableModel::setDisplayGrowthSlice(slice);
            PaneView pane;
            TableView *view = newFrozenView(pane);
            TableModel *m = view->tableModel();
            QSignalSpy inserted(m, &QAbstractItemModel::rowsInserted);
            QSignalSpy finished(m, &TableModel::loadFinishedSignal);
            // Starts at a count no header can have, so a finish signal that never came could not
            // pass for a correct one.
            int rowsAtFinish = -1;
            connect(m, &TableModel::loadFinishedSignal, view,
                    [&] { rowsAtFinish = view->leftFrozenPane()->verticalHeader()->count(); });
            view->loadFile(path, true);
            waitForLoad(view);
            QCOMPARE(finished.count(), 1);
            // Whoever hears that the load has finished sees every row, in each pane too.
            QCOMPARE(rowsAtFinish, m->rowCount());
            QCOMPARE(m->getVisibleRowCount(), 200000);
            insertions << inserted.count();
            QVERIFY(view->leftFrozenPane()->isVisible());
            QVERIFY(view->cornerFrozenPane()->isVisible());
            states << loadedState(view);
        }
        QCOMPARE(states.at(1), states.at(0));
        // About 28 more insertions are expected than in the one-step load; asking for 20 leaves
        // room for insertions that are not slices, while still failing if slicing did not happen.
        QVERIFY2(insertions.at(1) >= insertions.at(0) + 20, "the rows came in one step");
    }

    void actingBetweenSlices_data()
    {
        // The second column is the visible row count expected at the end. The cancel leaves 0
        // rows, and -1 marks the case in which no table is left to count.
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("rows");
        QTest::newRow("scroll the grid") << QStringLiteral("scroll") << 200000;
        QTest::newRow("load another file") << QStringLiteral("load") << 50;
        QTest::newRow("cancel") << QStringLiteral("cancel") << 0;
        QTest::newRow("close the table") << QStringLiteral("close") << -1;
    }

    void actingBetweenSlices()
    {
        QFETCH(QString, action);
        QFETCH(int, rows);
        TableModel::setDisplayGrowthSlice(7000);
        const QString path = writeFileIn(dir, QStringLiteral("acted.csv"), grid(200000, 3));
        const QString other = writeFileIn(dir, QStringLiteral("other.csv"), grid(50, 2));
        PaneView pane;
        // Closing the table deletes the view, and the model may go with it, so both are held by
        // pointers that turn null and can be polled.
        QPointer<TableView> view = newFrozenView(pane);
        QPointer<TableModel> m = view->tableModel();
        QSignalSpy finished(m.data(), &TableModel::loadFinishedSignal);
        // The first two checks make sure that the action really falls between two slices. A failed
        // check in here marks the test as failed but leaves only this lambda.
        const auto act = [&] {
            QVERIFY(m->isDeliveringRows());
            QVERIFY(view->isBusy());
            if (action == QLatin1String("scroll")) {
                view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
            } else if (action == QLatin1String("load")) {
                view->loadFile(other, true);
            } else if (action == QLatin1String("cancel")) {
                QVERIFY(m->cancelLoad(true));
            } else {
                pane.removeTableView(view);
                view->deleteLater();
            }
        };
        // Queued from a slice, the act runs before the timer that gives the next one.
        bool acted = false;
        // The model also inserts rows outside a sliced delivery, so those are passed over, and the
        // flag lets only the first slice start the action. With the view as context, the
        // connection ends when the view is deleted.
        connect(m, &QAbstractItemModel::rowsInserted, view, [&] {
            if (acted || !m->isDeliveringRows())
                return;
            acted = true;
            QMetaObject::invokeMethod(view, act, Qt::QueuedConnection);
        });
        view->loadFile(path, true);
        if (rows < 0) {
            QTRY_VERIFY_WITH_TIMEOUT(view.isNull(), 60000);
            // What was still due goes with the table, or reaches a model nobody shows.
            QTRY_VERIFY_WITH_TIMEOUT(m.isNull() || !m->isDeliveringRows(), 60000);
            QVERIFY(acted);
            return;
        }
        waitForLoad(view);
        QVERIFY(acted);
        // One finish in every case: the cancelled load still tells its end, and a load replaced by
        // another file leaves just one signal for the two of them.
        QCOMPARE(finished.count(), 1);
        QCOMPARE(m->getVisibleRowCount(), rows);
        QVERIFY(!m->isDeliveringRows());
        // No slice of the first file comes in late.
        QTest::qWait(50);
        QCOMPARE(m->getVisibleRowCount(), rows);
        for (QTableView *v : std::initializer_list<QTableView *> {
                 view->topFrozenPane(), view->leftFrozenPane(), view->cornerFrozenPane() })
            QCOMPARE(v->verticalHeader()->count(), view->verticalHeader()->count());
        QCOMPARE(view->verticalHeader()->count(), m->rowCount());
        // In the scroll case the grid was sent to the bottom of a table that then kept growing, so
        // this also checks that the left pane followed it through the later slices.
        QCOMPARE(view->leftFrozenPane()->verticalScrollBar()->value(),
                 view->verticalScrollBar()->value());
    }

    void aBackgroundLoadShowsOnlyTheCurrentView()
    {
        const QString path = writeFileIn(dir, QStringLiteral("shown.csv"), grid(200, 4));
        PaneView pane;
        TableView *current = newView();
        TableView *other = newView();
        pane.addTableView(current);
        pane.addTableView(other);
        pane.resize(400, 300);
        pane.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pane));
        // The view added first stays current when the second is added, and everything below rests
        // on that.
        QCOMPARE(pane.currentTableView(), current);
        for (TableView *view : { current, other }) {
            view->tableModel()->setNumHeaderRows(1);
            view->setModel(view->tableModel());
        }

        // The view that is not current loads first, so its end comes while the other is on show
        // and must not bring it to the front. Both are hidden while they load, and only the
        // current one may be shown again.
        for (TableView *view : { other, current }) {
            view->loadFile(path, true);
            QVERIFY(view->isHidden());
            QVERIFY(view->isBusy());
            QVERIFY(!view->frozenViewsEnabled());
            QVERIFY(view->topFrozenPane()->isHidden());
            waitForLoad(view);
            QCOMPARE(view->tableModel()->getVisibleRowCount(), 200);
            QVERIFY(view->frozenViewsEnabled());
            // Every pane took the loaded rows with the grid, the hidden corner pane too.
            for (FrozenTableView *frozen :
                 { view->topFrozenPane(), view->leftFrozenPane(), view->cornerFrozenPane() }) {
                QCOMPARE(frozen->model(), view->model());
                QCOMPARE(frozen->verticalHeader()->count(), view->verticalHeader()->count());
            }
            // There is a header row but no header column, so there is no corner to show, though
            // its pane still follows the model.
            QVERIFY(view->cornerFrozenPane()->isHidden());
        }
        QVERIFY(current->isVisible());
        QVERIFY(other->isHidden());
        QVERIFY(current->contextWord() & FILE_ON_DISK_CONTEXT);
    }

    void rowHeightCap_data()
    {
        // The expected heights keep rows times height within INT_MAX, 2,147,483,647. Divided by
        // 300,000,000 that gives 7, and by 30,000,000 it gives 71, below the 100 asked for. For
        // 10,000,000 rows the limit would be 214, so 24 stays. With twice INT_MAX rows the
        // quotient is 0, which is raised to 1.
        QTest::addColumn<int>("height");
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<bool>("loadStarting");
        QTest::addColumn<int>("expected");
        QTest::newRow("10,000,000 rows keep 24") << 24 << qint64(10000000) << false << 24;
        QTest::newRow("300,000,000 rows give 7") << 24 << qint64(300000000) << false << 7;
        QTest::newRow("a starting load gives 8") << 24 << qint64(0) << true << 8;
        QTest::newRow("100 at 30,000,000 rows gives 71") << 100 << qint64(30000000) << false << 71;
        QTest::newRow("never below 1") << 0 << qint64(0) << false << 1;
        QTest::newRow("more rows than pixels still 1") << 24 << qint64(INT_MAX) * 2 << false << 1;
    }

    void rowHeightCap()
    {
        QFETCH(int, height);
        QFETCH(qint64, rows);
        QFETCH(bool, loadStarting);
        QFETCH(int, expected);
        QCOMPARE(TableView::cappedRowHeight(height, rows, loadStarting), expected);
    }

    void frozenPaneLimit_data()
    {
        // The first two rows pin the limit from both sides. The third lies far enough above it
        // that a product computed in 32 bits could wrap round and wrongly look small enough, which
        // is why the count is passed as 64 bits.
        QTest::addColumn<qint64>("rows");
        QTest::addColumn<bool>("allowed");
        QTest::newRow("268,310,455 rows") << qint64(268310455) << true;
        QTest::newRow("one more") << qint64(268310456) << false;
        QTest::newRow("past the 32-bit product") << qint64(300000000) << false;
    }

    void frozenPaneLimit()
    {
        QFETCH(qint64, rows);
        QFETCH(bool, allowed);
        QCOMPARE(TableView::frozenPanesAllowed(rows), allowed);
    }

    // At a big table's load end every header places all its sections at its first question
    // about a position, the grid's at its first paint: each does so in a loop turn of its
    // own, the grid's and the shown panes' before the grid is painted, the hidden panes'
    // after it may paint again, so that none walks them in a later pane's or paint's turn.
    void aBigLoadsEndPlacesEachHeaderInATurnOfItsOwn_data()
    {
        QTest::addColumn<bool>("rows");
        QTest::addColumn<bool>("cols");
        QTest::newRow("header row frozen") << true << false;
        QTest::newRow("header column frozen") << false << true;
        QTest::newRow("both frozen") << true << true;
        QTest::newRow("nothing frozen") << false << false;
    }

    void aBigLoadsEndPlacesEachHeaderInATurnOfItsOwn()
    {
        // The setter returns the bound it replaces. With a bound of 1 these 3,000 rows count as a
        // big table, and the guard restores the old value even when a failed check returns early.
        QFETCH(bool, rows);
        QFETCH(bool, cols);
        const qint64 bound = TableView::setPlacementInTurnsFrom(1);
        const auto restore = qScopeGuard([bound] { TableView::setPlacementInTurnsFrom(bound); });
        const QString path = writeFileIn(dir, QStringLiteral("placed.csv"), grid(3000, 6));
        PaneView pane;
        TableView *view = newView();
        pane.addTableView(view);
        pane.resize(500, 400);
        pane.show();
        view->setNumberOfHeaderRows(1, false);
        view->setNumberOfHeaderColumns(1, false);
        view->setFreezeHeaderRows(rows, false);
        view->setFreezeHeaderColumns(cols, false);
        const std::vector<QHeaderView *> headers = viewHeaders(view);
        // In the order of viewHeaders(): the grid's two headers always show, the top pane's with a
        // frozen row, the left pane's with a frozen column, the corner's only with both. With just
        // the header row frozen, the first four are true and the last four false.
        const std::vector<bool> shown { true, true, rows,         rows,
                                        cols, cols, rows && cols, rows && cols };
        PaintCount paints(view->viewport());
        QList<PlacementTurn> turns;
        const auto sample = [&] {
            PlacementTurn turn;
            for (QHeaderView *header : headers)
                turn.pending.push_back(view->sectionPlacementPending(header));
            turn.updates = view->updatesEnabled();
            turn.paints = paints.count;
            turns << turn;
        };
        // The interval has to be 0: a slower timer could miss a turn, and two headers placed one
        // after the other would look as if they shared one.
        QTimer everyTurn;
        everyTurn.setInterval(0);
        // The sample comes before the test for the end, so the turn in which the last header was
        // placed is recorded as well.
        connect(&everyTurn, &QTimer::timeout, view, [&] {
            sample();
            if (!view->sectionPlacementPending())
                everyTurn.stop();
        });
        // Takes the first sample inside the signal, before any later turn can place a header, and
        // counts paints from there, so those from showing the empty pane or from the load itself
        // do not matter.
        connect(&pane, &PaneView::loadFinishedSignal, view, [&] {
            paints.count = 0;
            sample();
            everyTurn.start();
        });
        view->loadFile(path, true);
        waitForLoad(view);
        QTRY_VERIFY(!everyTurn.isActive());
        QTRY_VERIFY(paints.count > 0);

        // With a single sample the loop below would compare nothing and the test would pass
        // without having checked any turn.
        QVERIFY(turns.size() > 1);
        // At the load's end all eight headers wait, those of hidden panes too, and the grid may
        // not paint yet.
        const PlacementTurn &end = turns.first();
        QCOMPARE(end.pending, std::vector<bool>(headers.size(), true));
        QVERIFY(!end.updates);
        for (qsizetype i = 1; i < turns.size(); ++i) {
            const PlacementTurn &before = turns.at(i - 1);
            const PlacementTurn &turn = turns.at(i);
            // Each sample is compared with the one before it. A header counts as placed in this
            // turn if it waited then and does not now, and once placed it must not start waiting
            // again.
            int placed = 0;
            for (std::size_t h = 0; h < headers.size(); ++h) {
                QVERIFY2(before.pending[h] || !turn.pending[h], "a header waits again");
                placed += before.pending[h] && !turn.pending[h];
            }
            QVERIFY2(placed <= 1,
                     qPrintable(QStringLiteral("%1 headers in turn %2").arg(placed).arg(i)));
            bool shownWaiting = false;
            for (std::size_t h = 0; h < headers.size(); ++h)
                shownWaiting |= shown[h] && turn.pending[h];
            // Nothing is painted before what it shows has its sections placed, and the
            // turn that lets the grid paint again places none.
            if (shownWaiting) {
                QVERIFY(!turn.updates);
                QCOMPARE(turn.paints, 0);
            }
            if (placed == 1 && !before.updates)
                QVERIFY(!turn.updates);
            // A header of a hidden pane may be placed only if the grid was already allowed to
            // paint in the turn before, so work for something nobody sees never delays the first
            // paint.
            for (std::size_t h = 0; h < headers.size(); ++h) {
                if (!shown[h] && before.pending[h] && !turn.pending[h])
                    QVERIFY2(before.updates, "a hidden pane's header before the paint");
            }
        }
        QVERIFY(view->updatesEnabled());
        for (QHeaderView *header : headers)
            QVERIFY(!view->sectionPlacementPending(header));
        // The left pane has all its rows even in the cases where it is hidden, so freezing a
        // column later finds them there.
        QCOMPARE(view->leftFrozenPane()->verticalHeader()->count(), 3000);
        QCOMPARE(view->leftFrozenPane()->isVisible(), cols);
        QCOMPARE(view->topFrozenPane()->isVisible(), rows);
    }

    // A table below the bound ends its load as it always did: painted from the next turn on.
    void aSmallLoadsEndPlacesNothingLater()
    {
        const QString path = writeFileIn(dir, QStringLiteral("small.csv"), grid(3000, 6));
        PaneView pane;
        TableView *view = newFrozenView(pane);
        // Both flags start at the value that fails, so a finish signal that never arrives cannot
        // pass the test. The bound for placing in turns is left alone here, unlike in the test
        // above.
        bool pendingAtEnd = true;
        bool updatesAtEnd = false;
        connect(&pane, &PaneView::loadFinishedSignal, view, [&] {
            pendingAtEnd = view->sectionPlacementPending();
            updatesAtEnd = view->updatesEnabled();
        });
        view->loadFile(path, true);
        waitForLoad(view);
        QVERIFY(!pendingAtEnd);
        QVERIFY(updatesAtEnd);
    }

    // A header column frozen after a big load, or while its end still places sections: the
    // pane appears where the grid is scrolled to, its rows where the grid's are, and the grid
    // is painted again only once the pane's headers have their sections placed.
    void aPaneFrozenAfterABigLoadIsInStep_data()
    {
        QTest::addColumn<QString>("when");
        QTest::newRow("after every header is placed") << QStringLiteral("after");
        QTest::newRow("while the grid is not painted yet") << QStringLiteral("held");
        QTest::newRow("painted, the pane's header not placed yet") << QStringLiteral("painted");
    }

    void aPaneFrozenAfterABigLoadIsInStep()
    {
        QFETCH(QString, when);
        const qint64 bound = TableView::setPlacementInTurnsFrom(1);
        const auto restore = qScopeGuard([bound] { TableView::setPlacementInTurnsFrom(bound); });
        const QString path = writeFileIn(dir, QStringLiteral("freeze.csv"), grid(3000, 6));
        PaneView pane;
        TableView *view = newView();
        pane.addTableView(view);
        pane.resize(500, 400);
        pane.show();
        view->setNumberOfHeaderRows(1, false);
        view->setNumberOfHeaderColumns(1, false);
        // The header column is counted but not frozen, so the left pane is hidden during the load
        // and its headers are among those placed after the grid may paint.
        view->setFreezeHeaderRows(true, false);
        view->setFreezeHeaderColumns(false, false);
        FrozenTableView *left = view->leftFrozenPane();
        QHeaderView *leftRows = left->verticalHeader();
        PaintCount paints(view->viewport());
        bool frozen = false;
        bool heldAfterFreeze = false;
        bool paintedBeforePlaced = false;
        // Scrolls to the middle first, so the pane has to appear at a position other than the top.
        // The paint count is cleared after the freeze, so only paints that could show the new pane
        // count, and whether the grid is held is read at once, before any event runs.
        const auto freeze = [&] {
            frozen = true;
            view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
            view->setFreezeHeaderColumns(true, false);
            paints.count = 0;
            heldAfterFreeze = !view->updatesEnabled();
        };
        QTimer everyTurn;
        everyTurn.setInterval(0);
        // Before the freeze this looks for the short time in which the grid may paint but the left
        // pane's header still waits, and freezes then. After it, each turn records whether a paint
        // came too early. The timer stops only in the first branch, so if that moment never came,
        // the wait for the timer below times out.
        connect(&everyTurn, &QTimer::timeout, view, [&] {
            if (frozen) {
                paintedBeforePlaced |= view->sectionPlacementPending(leftRows) && paints.count > 0;
                if (!view->sectionPlacementPending())
                    everyTurn.stop();
            } else if (view->updatesEnabled() && view->sectionPlacementPending(leftRows)) {
                freeze();
            }
        });
        // "held" freezes inside the signal, while the grid may not paint; "painted" leaves it to
        // the timer to find its moment; "after" does nothing here, and the freeze comes once all
        // headers are placed.
        connect(&pane, &PaneView::loadFinishedSignal, view, [&] {
            if (when == QLatin1String("held"))
                freeze();
            if (when != QLatin1String("after"))
                everyTurn.start();
        });
        view->loadFile(path, true);
        waitForLoad(view);
        QTRY_VERIFY(!view->sectionPlacementPending());
        if (when == QLatin1String("after")) {
            QVERIFY(view->updatesEnabled());
            freeze();
            // With every header already placed there is nothing to wait for, so freezing must not
            // stop the grid from painting. In the two other cases it must.
            QVERIFY(!heldAfterFreeze);
        } else {
            QTRY_VERIFY(!everyTurn.isActive());
            QVERIFY(frozen);
            QVERIFY(heldAfterFreeze);
            QVERIFY2(!paintedBeforePlaced, "painted before the frozen pane's header was placed");
        }
        QVERIFY(left->isVisible());
        QTRY_VERIFY(view->updatesEnabled());
        QVERIFY(view->verticalScrollBar()->value() > 0);
        QCOMPARE(left->verticalScrollBar()->value(), view->verticalScrollBar()->value());
        // Equal scroll bar values alone would not show that the rows line up, so positions are
        // compared at both ends and in the middle. As the grid is scrolled, the first rows lie
        // above the viewport and have negative positions in both.
        for (int row : { 0, 1, 1500, 2999 })
            QCOMPARE(left->rowViewportPosition(row), view->rowViewportPosition(row));
        QTRY_VERIFY(paints.count > 0);
    }

    // A save begun while the load's end still places sections keeps the grid hidden until it
    // is over, and leaves nothing waiting.
    void aSaveBegunWhilePlacingShowsTheGridAfterIt()
    {
        const qint64 bound = TableView::setPlacementInTurnsFrom(1);
        const auto restore = qScopeGuard([bound] { TableView::setPlacementInTurnsFrom(bound); });
        const QString path = writeFileIn(dir, QStringLiteral("saved.csv"), grid(3000, 6));
        PaneView pane;
        TableView *view = newFrozenView(pane);
        bool ended = false;
        bool pendingAtEnd = false;
        // The save starts inside the finish signal, the moment when all headers are still waiting.
        connect(&pane, &PaneView::loadFinishedSignal, view, [&] {
            ended = true;
            pendingAtEnd = view->sectionPlacementPending();
            view->onStartSaveProgressUpdate();
        });
        view->loadFile(path, true);
        // Waits for the flag and not for the view to stop being busy: the save begun in the
        // handler keeps it busy until onSaveFinished() is called below, so waitForLoad() would
        // time out.
        QTRY_VERIFY_WITH_TIMEOUT(ended, 60000);
        QVERIFY(pendingAtEnd);
        QVERIFY(view->isBusy());
        // Starting the save ends the waiting at once. The events processed next give a turn that
        // was already queued the chance to run, and it must not let the grid paint while the save
        // goes on.
        QVERIFY(!view->sectionPlacementPending());
        QCoreApplication::processEvents();
        QVERIFY(!view->updatesEnabled());
        view->onSaveFinished(path);
        QVERIFY(!view->isBusy());
        QVERIFY(view->updatesEnabled());
        QVERIFY(view->isVisible());
    }

    void headerPrecisionAfterLoad_data()
    {
        // Both rows load the same 150,000 rows, so the different precision comes from the way of
        // loading and not from the size.
        QTest::addColumn<bool>("background");
        QTest::addColumn<int>("precision");
        QTest::newRow("background, 150,000 rows") << true << 100;
        QTest::newRow("synchronous") << false << 50;
    }

    void headerPrecisionAfterLoad()
    {
        QFETCH(bool, background);
        QFETCH(int, precision);
        const QString path = writeFileIn(dir, QStringLiteral("rows.csv"), grid(150000, 2));
        PaneView pane;
        TableView *view = newView();
        pane.addTableView(view);
        view->loadFile(path, background);
        waitForLoad(view);
        QCOMPARE(view->tableModel()->getVisibleRowCount(), 150000);
        QCOMPARE(view->headerResizePrecision(), precision);
        // The view's own figure and the one its header works with are checked separately, as one
        // could change without the other.
        QCOMPARE(view->horizontalHeader()->resizeContentsPrecision(), precision);
    }

    void confirmOnACleanTableCommitsAndAsksNothing()
    {
        const QString path = writeFileIn(dir, QStringLiteral("clean.csv"), grid(3, 3));
        std::unique_ptr<TableView> view(newView());
        view->loadFile(path, false);
        view->show();
        // An open editor without a changed value: the question has to close it, yet the table
        // stays clean and true comes back.
        view->editSelectedCells();
        QVERIFY(view->isEditing());
        // With no answers scripted, a box that did appear would be recorded as a request, and the
        // last check would find it.
        MsgBox::enableScriptedAnswers(QList<MsgBox::Answer> {}, {});
        QVERIFY(view->confirmUnsavedChanges());
        QVERIFY(!view->isEditing());
        QVERIFY(MsgBox::takeTestRequests().isEmpty());
    }

    void confirmUnsavedChanges_data()
    {
        // Only a successful save or a discard lets the caller go on. A save that fails is
        // requested once, like one that works, but leaves the table modified, so the answer is to
        // stop.
        QTest::addColumn<QString>("answer");
        QTest::addColumn<bool>("saveSucceeds");
        QTest::addColumn<bool>("goOn");
        QTest::addColumn<int>("saveRequests");
        QTest::newRow("Save") << "Save" << true << true << 1;
        QTest::newRow("Save that fails") << "Save" << false << false << 1;
        QTest::newRow("Discard") << "Discard" << false << true << 0;
        QTest::newRow("Cancel") << "Cancel" << false << false << 0;
        QTest::newRow("box closed") << QString() << false << false << 0;
    }

    void confirmUnsavedChanges()
    {
        QFETCH(QString, answer);
        QFETCH(bool, saveSucceeds);
        QFETCH(bool, goOn);
        QFETCH(int, saveRequests);
        const QString path = writeFileIn(dir, QStringLiteral("dirty.csv"), grid(3, 3));
        std::unique_ptr<TableView> view(newView());
        view->loadFile(path, false);
        modify(view.get());
        QSignalSpy saves(view.get(), &TableView::saveFileSignal);
        // Stands in for the window that does the saving. Calling setSynced() before the signal
        // returns is what tells the view that the save worked; doing nothing is the failure.
        connect(view.get(), &TableView::saveFileSignal, this, [saveSucceeds](TableView *v) {
            if (saveSucceeds)
                v->setSynced();
        });
        QStringList buttons;
        MsgBox::enableScriptedAnswers(
            QList<MsgBox::Answer> { { QMessageBox::NoButton, answer, false } },
            [&buttons](MsgBox &box) {
                for (QAbstractButton *b : box.buttons())
                    buttons << b->text();
            });
        QCOMPARE(view->confirmUnsavedChanges(), goOn);
        QCOMPARE(saves.count(), saveRequests);
        // Sorted, so that the check does not depend on the order in which the box lists its
        // buttons.
        buttons.sort();
        QCOMPARE(buttons, (QStringList { "&Cancel", "&Discard", "&Save" }));
        const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().text,
                 QStringLiteral("This file has unsaved changes.\n\nWould you like to save the "
                                "file first, discard the changes, or cancel?"));
    }

    void failedAutoSave_data()
    {
        // The line with the reason appears only when there is one; without it the text ends after
        // the path.
        QTest::addColumn<QString>("reason");
        QTest::addColumn<QString>("text");
        QTest::newRow("no reason") << QString() << "File failed to save.\n\nFile: /t/a.csv";
        QTest::newRow("a reason") << "disk full"
                                  << "File failed to save.\n\nFile: /t/a.csv\nReason: disk full";
    }

    void failedAutoSave()
    {
        QFETCH(QString, reason);
        QFETCH(QString, text);
        std::unique_ptr<TableView> view(newView());
        // The spy is set before the failure is reported, because the view is new and has to
        // announce that it is no longer clean, not just answer so when asked.
        QSignalSpy clean(view.get(), &TableView::undoStackCleanChangedSignal);
        MsgBox::enableScriptedAnswers(QList<MsgBox::Answer> {}, {});
        view->onAutoSaveFailed(QStringLiteral("/t/a.csv"), reason);
        const QList<MsgBox::Request> requests = MsgBox::takeTestRequests();
        QCOMPARE(requests.size(), 1);
        QCOMPARE(requests.first().text, text);
        QVERIFY(requests.first().buttons & QMessageBox::Ok);
        QVERIFY(!view->lastAnnouncedClean());
        QVERIFY(!clean.isEmpty());
        QCOMPARE(clean.last().at(0).toBool(), false);
    }

    void reloadingALargeFileIsCleanOnlyAfterItsEnd()
    {
        // Over the large-file threshold, so the reload hides the grid.
        QByteArray csv;
        // Each line has 101 bytes: 96 letters, then ";y,z" and the newline. Dividing the threshold
        // by 101 drops less than one line, and the 1,000 further lines add 101,000 bytes, so the
        // file is over the threshold whatever its value.
        const QByteArray line = QByteArray(96, 'x') + ";y,z\n";
        const int lines = int(TableData::defaultLargeFileThreshold / line.size()) + 1000;
        csv.reserve(qsizetype(lines) * line.size());
        for (int i = 0; i < lines; ++i)
            csv += line;
        const QString path = writeFileIn(dir, QStringLiteral("large.csv"), csv);
        // The text is on disk now, so its memory is given back before the same amount is loaded
        // twice.
        csv.clear();

        PaneView pane;
        TableView *view = newView();
        pane.addTableView(view);
        pane.show();
        view->loadFile(path, true);
        waitForLoad(view);
        // A line splits into two columns at the comma as well as at the semicolon, so this count
        // cannot tell the delimiters apart. The cell checked after the reload can: only a split at
        // the semicolon leaves "y,z" whole.
        QCOMPARE(view->tableModel()->columnCount(), 2);
        modify(view);

        MsgBox::enableScriptedAnswers(
            QList<MsgBox::Answer> { { QMessageBox::NoButton, QStringLiteral("Discard"), false } },
            {});
        view->reloadWithDelimiter(QStringLiteral(";"));
        QVERIFY(view->isHidden());
        QVERIFY(view->isBusy());
        // The history is emptied when the reload starts, but an empty history must not count as
        // clean yet: until the new rows are in, the table does not match the file.
        QCOMPARE(view->undoHistory()->count(), 0);
        QVERIFY(!view->isUndoStackClean());
        waitForLoad(view);
        QVERIFY(view->isVisible());
        QCOMPARE(view->tableModel()->columnCount(), 2);
        QCOMPARE(view->tableModel()->data(view->tableModel()->index(0, 1)).toString(),
                 QStringLiteral("y,z"));
        QVERIFY(view->isUndoStackClean());
        QFile::remove(path);
    }

    void reloadingARemovedFileStaysModified()
    {
        const QString path = writeFileIn(dir, QStringLiteral("gone.csv"), grid(3, 3));
        PaneView pane;
        TableView *view = newView();
        pane.addTableView(view);
        view->loadFile(path, false);
        modify(view);
        QVERIFY(QFile::remove(path));
        // The load at the start worked, so the spy, set just before the reload, sees only the
        // failure that the reload causes.
        QSignalSpy failed(view, &TableView::loadFailedSignal);
        MsgBox::enableScriptedAnswers(
            QList<MsgBox::Answer> { { QMessageBox::NoButton, QStringLiteral("Discard"), false } },
            {});
        view->reloadWithDelimiter(QStringLiteral(";"));
        waitForLoad(view);
        QTRY_COMPARE(failed.count(), 1);
        QCOMPARE(failed.first().at(0).toString(), path);
        // The user chose to discard, but the file to return to is gone, so the table must go on
        // counting as unsaved, and it no longer claims a path.
        QVERIFY(!view->isUndoStackClean());
        QVERIFY(!view->hasFilePath());
    }

    void streamEditReadsTheSavedFileAgain_data()
    {
        QTest::addColumn<bool>("fileThere");
        QTest::newRow("the re-read succeeds") << true;
        QTest::newRow("the re-read fails") << false;
    }

    // A Stream Edit table reads its cells from the file, so after a save with another
    // delimiter it reads the file again; a failed re-read leaves it unsaved.
    void streamEditReadsTheSavedFileAgain()
    {
        QFETCH(bool, fileThere);
        const QString path = writeFileIn(dir, QStringLiteral("stream.csv"), grid(3, 3, ';'));
        PaneView pane;
        TableView *view = newView();
        pane.addTableView(view);
        view->setFileHandlingMode(STREAM_EDIT, false);
        // Reads with the semicolon and saves with the comma, so the two differ and adopting the
        // save delimiter has something to change.
        view->setDelimiter(QStringLiteral(";"), QStringLiteral(","), false);
        view->loadFile(path, false);
        TableModel *m = view->tableModel();
        QCOMPARE(m->fileHandlingMode, STREAM_EDIT);
        QCOMPARE(m->data(m->index(1, 2)).toString(), QStringLiteral("r1c2"));
        QVERIFY(view->isUndoStackClean());

        // What the save wrote: the same cells with the save delimiter, as a new file.
        QVERIFY(QFile::remove(path));
        // Writes to the same path again, as a save would. When the file is left out, the view
        // still holds a path, but nothing is there to read.
        if (fileThere)
            QCOMPARE(writeFileIn(dir, QStringLiteral("stream.csv"), grid(3, 3, ',')), path);
        QSignalSpy loads(view, &TableView::loadFinishedSignal);
        QSignalSpy failed(view, &TableView::loadFailedSignal);
        view->adoptSaveDelimiter();
        // The finish is told once in both cases, after a failed re-read as well, so it serves as
        // the common point to wait for before the failures are counted.
        QTRY_COMPARE_WITH_TIMEOUT(loads.count(), 1, 30000);
        QCoreApplication::processEvents();
        QCOMPARE(failed.count(), fileThere ? 0 : 1);
        if (!fileThere)
            QCOMPARE(failed.first().at(0).toString(), path);
        QCOMPARE(view->isUndoStackClean(), fileThere);
        QCOMPARE(m->openDelimiter, QStringLiteral(","));
        // Only a re-read with the new delimiter finds this cell: split at the semicolon, the line
        // "r1c0,r1c1,r1c2" would be a single column and have no third cell.
        if (fileThere)
            QCOMPARE(m->data(m->index(1, 2)).toString(), QStringLiteral("r1c2"));
    }

    void adoptSaveDelimiter_data()
    {
        // One announcement if the delimiter changes, none if both are equal already. In the second
        // case the semicolon file is opened with a comma, so a line such as "r0c0;r0c1;r0c2" is
        // one cell; the edit below touches only the first cell, which exists either way.
        QTest::addColumn<QString>("open");
        QTest::addColumn<QString>("save");
        QTest::addColumn<int>("announcements");
        QTest::newRow("read with ; saved with ,") << ";"
                                                  << "," << 1;
        QTest::newRow("equal delimiters") << ","
                                          << "," << 0;
    }

    void adoptSaveDelimiter()
    {
        QFETCH(QString, open);
        QFETCH(QString, save);
        QFETCH(int, announcements);
        const QString path = writeFileIn(dir, QStringLiteral("adopt.csv"), grid(3, 3, ';'));
        PaneView pane;
        TableView *view = newView();
        pane.addTableView(view);
        view->setDelimiter(open, save, false);
        view->loadFile(path, false);
        // An edit followed by setSynced() leaves a history that is clean but not empty. A re-read
        // would empty it, so an unchanged count shows that none took place.
        modify(view);
        view->setSynced();
        const int history = view->undoHistory()->count();
        // The spies are set after the load and the edit, so they count only what adopting the
        // delimiter sends.
        QSignalSpy loads(view, &TableView::loadFinishedSignal);
        QSignalSpy status(view, &TableView::updateStatusBarSignal);
        QSignalSpy properties(view, &TableView::filePropertiesChangedSignal);
        view->adoptSaveDelimiter();
        QCOMPARE(view->delimiter, save);
        QCOMPARE(view->saveDelimiter, save);
        QCOMPARE(view->tableModel()->openDelimiter, save);
        QCOMPARE(view->tableModel()->saveDelimiter, save);
        QCOMPARE(status.count(), announcements);
        QCOMPARE(properties.count(), announcements);
        // Edit mode holds what was written: no re-read, the history and clean state stay.
        QCoreApplication::processEvents();
        QCOMPARE(loads.count(), 0);
        QVERIFY(!view->isBusy());
        QCOMPARE(view->undoHistory()->count(), history);
        QVERIFY(view->isUndoStackClean());
    }
};

// Supplies main() with the application object the widgets need. The class with Q_OBJECT is defined
// in a .cpp, so its generated moc code has to be included here, after the definition.
QTEST_MAIN(TestTableViewLoad)
#include "tst_tableview_load.moc"
