/*
 * Exercises the pane container, which lays panes out as columns in an outer splitter, with stacked
 * panes in a nested splitter. The Grid fixture owns both the panes and the container: a test
 * writes an arrangement as lists of pane numbers, turns them into pointers with columns(), applies
 * a change and reads the result back from the real splitters with layout(). Refused changes must
 * leave the grid as it was. The container reports a change at once and restores sizes in a
 * deferred step, so tests of pixel sizes show the container and process events before they
 * measure.
 */
#include "find/findreplacewidget.h"
#include "find/findresultswidget.h"
#include "panes/panecontainer.h"
#include "panes/panesizes.h"
#include "panes/paneview.h"

#include <QSignalSpy>
#include <QSplitter>
#include <QtTest>

#include <memory>
#include <vector>

namespace {

using Columns = QList<QList<int>>;

// The container with a pool of panes that outlives it; a grid is described by pane numbers.
struct Grid
{
    // The unique pointers own the panes, but a placed pane also has a Qt parent that would delete
    // it. The destructor settles this by taking the parents away first.
    std::vector<std::unique_ptr<PaneView>> pool;
    std::unique_ptr<PaneContainer> container = std::make_unique<PaneContainer>();

    Grid()
    {
        // The tests use numbers up to 50: pane 50 is the one being split in, while 9 and 40 serve
        // as panes outside the grid. Raise the count before using a number of 60 or more.
        for (int i = 0; i < 60; ++i)
            pool.push_back(std::make_unique<PaneView>());
    }
    ~Grid()
    {
        // Placed panes belong to the splitters; take them back before the container goes.
        const QList<PaneView *> placed = container->panes();
        // The loop runs over the list fetched beforehand, so taking panes out of the splitters
        // can't disturb the iteration.
        for (PaneView *pane : placed)
            pane->setParent(nullptr);
        container.reset();
    }

    // at() throws for a number outside the pool, so a -1 from the test tables has to be turned
    // into a null pointer before it gets here.
    PaneView *pane(int number) const { return pool.at(number).get(); }

    QSplitter *outer() const
    {
        // The nested column splitters have the same type, so the object name is what singles out
        // the outer one.
        return container->findChild<QSplitter *>(QStringLiteral("pane_splitter"));
    }

    // Shown at a fixed size, so that the splitters have real geometry.
    void show()
    {
        // Wide enough that no pane is held at its minimum width.
        container->resize(2400, 600);
        container->show();
        // A failing QVERIFY returns from this helper alone; the failure is recorded, but the
        // calling test carries on.
        QVERIFY(QTest::qWaitForWindowExposed(container.get()));
    }

    QList<QList<PaneView *>> columns(const Columns &numbers) const
    {
        QList<QList<PaneView *>> result;
        for (const QList<int> &column : numbers) {
            QList<PaneView *> panes;
            for (int number : column)
                panes.append(number < 0 ? nullptr : pane(number));
            result.append(panes);
        }
        return result;
    }

    // The grid as pane numbers, read back through the splitters the container built.
    Columns layout() const
    {
        // Reading the widgets instead of asking the container means that its own bookkeeping can't
        // hide a wrongly built splitter.
        const auto *outer = container->findChild<QSplitter *>(QStringLiteral("pane_splitter"));
        Columns result;
        for (int i = 0; i < outer->count(); ++i) {
            QList<int> column;
            QWidget *entry = outer->widget(i);
            // A column may be a nested splitter or a pane placed directly in the outer one. Both
            // read the same for a single pane, so the tests don't depend on which form the
            // container uses.
            if (auto *columnSplitter = qobject_cast<QSplitter *>(entry)) {
                for (int j = 0; j < columnSplitter->count(); ++j)
                    column.append(numberOf(columnSplitter->widget(j)));
            } else {
                column.append(numberOf(entry));
            }
            result.append(column);
        }
        return result;
    }

    int numberOf(QWidget *widget) const
    {
        for (int i = 0; i < int(pool.size()); ++i) {
            if (pool.at(i).get() == widget)
                return i;
        }
        // A widget from outside the pool shows up as -1 in the layout and so fails the comparison
        // instead of being skipped.
        return -1;
    }
};

} // namespace

class TestPanesPaneContainer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void findWidgetsStartHidden()
    {
        PaneContainer container;
        // isHidden() is used because the container isn't shown: isVisible() would be false for any
        // child, hidden on purpose or not.
        QVERIFY(container.findReplaceWidget()->isHidden());
        QVERIFY(container.findResultsWidget()->isHidden());
        QCOMPARE(container.findReplaceWidget()->parentWidget(), &container);
        QCOMPARE(container.minimumWidth(), 200);
        QCOMPARE(container.paneCount(), 0);
    }

    void splitPane_data()
    {
        // Pane 50 is the new one and "beside" is the pane it is placed next to, with -1 for none.
        // The directions are 0 above, 1 below, 2 left and 3 right.
        QTest::addColumn<Columns>("start");
        QTest::addColumn<int>("beside");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<Columns>("expected");

        // Both grids sit at a limit: eight columns is the most the container takes, and six panes
        // is the most for one column.
        const Columns eight = { { 0 }, { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 }, { 7 } };
        const Columns six = { { 0, 1, 2, 3, 4, 5 }, { 6 } };
        // Above and below insert within the column of the reference: above pane 1 in { 0, 1 } is
        // position 1, which gives { 0, 50, 1 }.
        QTest::newRow("above") << Columns { { 0, 1 } } << 1 << 0 << true
                               << Columns { { 0, 50, 1 } };
        QTest::newRow("below") << Columns { { 0, 1 } } << 1 << 1 << true
                               << Columns { { 0, 1, 50 } };
        QTest::newRow("left") << Columns { { 0 }, { 1 } } << 1 << 2 << true
                              << Columns { { 0 }, { 50 }, { 1 } };
        QTest::newRow("right") << Columns { { 0 }, { 1 } } << 0 << 3 << true
                               << Columns { { 0 }, { 50 }, { 1 } };
        // Left and right act on whole columns, so the new pane stands beside the full stack and
        // doesn't split the row of pane 1.
        QTest::newRow("right of a stacked pane")
            << Columns { { 0, 1 } } << 1 << 3 << true << Columns { { 0, 1 }, { 50 } };
        QTest::newRow("ninth column refused") << eight << 3 << 3 << false << eight;
        QTest::newRow("ninth column refused on the left") << eight << 0 << 2 << false << eight;
        // Splitting above or below adds no column, so a grid with all eight columns still accepts
        // it.
        QTest::newRow("eight columns still split above")
            << eight << 7 << 0 << true
            << Columns { { 0 }, { 1 }, { 2 }, { 3 }, { 4 }, { 5 }, { 6 }, { 50, 7 } };
        QTest::newRow("eight columns still split below")
            << eight << 3 << 1 << true
            << Columns { { 0 }, { 1 }, { 2 }, { 3, 50 }, { 4 }, { 5 }, { 6 }, { 7 } };
        QTest::newRow("seventh pane in a column refused") << six << 2 << 0 << false << six;
        QTest::newRow("seventh pane below refused") << six << 5 << 1 << false << six;
        // The limit of six counts for each column separately; the full first column doesn't stop
        // the second from growing.
        QTest::newRow("the full column's neighbour splits")
            << six << 6 << 0 << true << Columns { { 0, 1, 2, 3, 4, 5 }, { 50, 6 } };
        QTest::newRow("the full column's neighbour splits below")
            << six << 6 << 1 << true << Columns { { 0, 1, 2, 3, 4, 5 }, { 6, 50 } };
        // Pane 40 isn't in the grid, so the direction has nothing to refer to. Although it says
        // above, the new pane becomes the last column.
        QTest::newRow("reference outside the grid appends a column")
            << Columns { { 0, 1 } } << 40 << 0 << true << Columns { { 0, 1 }, { 50 } };
        // Direction 2 means left, yet without a reference the pane goes to the end, not in front
        // of pane 0.
        QTest::newRow("no reference appends a column")
            << Columns { { 0 } } << -1 << 2 << true << Columns { { 0 }, { 50 } };
    }

    void splitPane()
    {
        QFETCH(Columns, start);
        QFETCH(int, beside);
        QFETCH(int, direction);
        QFETCH(bool, accepted);
        QFETCH(Columns, expected);
        Grid grid;
        QVERIFY(grid.container->setColumns(grid.columns(start)));
        QCOMPARE(grid.container->splitPane(grid.pane(50), beside < 0 ? nullptr : grid.pane(beside),
                                           direction),
                 accepted);
        // For a refused split the expected grid equals the start, so a pane 50 that was inserted
        // in spite of the refusal would be seen here.
        QCOMPARE(grid.layout(), expected);
        QList<PaneView *> flat;
        for (const QList<PaneView *> &column : grid.columns(expected))
            flat.append(column);
        // panes() has to list the columns from left to right and each one from top to bottom,
        // matching what the splitters show.
        QCOMPARE(grid.container->panes(), flat);
    }

    void addPaneStopsAtEightColumns()
    {
        Grid grid;
        for (int i = 0; i < PaneContainer::maxColumns; ++i)
            QVERIFY(grid.container->addPane(grid.pane(i)));
        // Panes 0 to 7 fill the eight columns, so pane 8 is the ninth and must be refused.
        QVERIFY(!grid.container->addPane(grid.pane(8)));
        QCOMPARE(grid.container->paneCount(), 8);
        // A refused pane must not be adopted either, since a parent would take part in its
        // ownership.
        QVERIFY(!grid.pane(8)->parent());
    }

    void removePane_data()
    {
        QTest::addColumn<Columns>("start");
        QTest::addColumn<int>("removed");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<Columns>("expected");
        QTest::newRow("the only pane of a column takes the column")
            << Columns { { 0 }, { 1, 2 } } << 0 << true << Columns { { 1, 2 } };
        QTest::newRow("a stacked pane leaves a single pane")
            << Columns { { 0 }, { 1, 2 } } << 2 << true << Columns { { 0 }, { 1 } };
        // An emptied grid reads as no columns at all, not as one empty column.
        QTest::newRow("the last pane empties the grid")
            << Columns { { 0 } } << 0 << true << Columns {};
        QTest::newRow("a pane outside the grid")
            << Columns { { 0 } } << 9 << false << Columns { { 0 } };
    }

    void removePane()
    {
        QFETCH(Columns, start);
        QFETCH(int, removed);
        QFETCH(bool, accepted);
        QFETCH(Columns, expected);
        Grid grid;
        QVERIFY(grid.container->setColumns(grid.columns(start)));
        QCOMPARE(grid.container->removePane(grid.pane(removed)), accepted);
        QCOMPARE(grid.layout(), expected);
        // A removed pane is handed back without a parent, so the caller decides its fate. Pane 9
        // had none to begin with, and the refused call must leave it so.
        QVERIFY(!grid.pane(removed)->parent());
    }

    void arrangements_data()
    {
        // The method is named by a string and chosen in the test. For the two arrangeIn calls,
        // which take a flat list, the panes stand in the first inner list.
        QTest::addColumn<QString>("call");
        QTest::addColumn<Columns>("given");
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<Columns>("expected");

        // This is the arrangement in place before the call. A refused call must return to the
        // caller with it intact, so the input has to be checked before panes are moved.
        const Columns before = { { 0, 1 } };
        QTest::newRow("columns") << "setColumns" << Columns { { 2 }, { 3, 4 } } << true
                                 << Columns { { 2 }, { 3, 4 } };
        QTest::newRow("columns: nine")
            << "setColumns"
            << Columns { { 2 }, { 3 }, { 4 }, { 5 }, { 6 }, { 7 }, { 8 }, { 9 }, { 10 } } << false
            << before;
        QTest::newRow("columns: seven in one")
            << "setColumns" << Columns { { 2, 3, 4, 5, 6, 7, 8 } } << false << before;
        QTest::newRow("columns: null pane")
            << "setColumns" << Columns { { 2, -1 } } << false << before;
        // One empty column spoils the whole request; it isn't dropped while the valid column is
        // kept.
        QTest::newRow("columns: empty column")
            << "setColumns" << Columns { { 2 }, {} } << false << before;
        QTest::newRow("columns: nothing") << "setColumns" << Columns {} << false << before;
        // One flat list of three panes becomes three columns of one pane each, so the limit here
        // is that of columns, eight.
        QTest::newRow("in columns") << "arrangeInColumns" << Columns { { 0, 1, 2 } } << true
                                    << Columns { { 0 }, { 1 }, { 2 } };
        QTest::newRow("in columns: nine")
            << "arrangeInColumns" << Columns { { 0, 1, 2, 3, 4, 5, 6, 7, 8 } } << false << before;
        QTest::newRow("in columns: null")
            << "arrangeInColumns" << Columns { { 0, -1 } } << false << before;
        // The rows keep the order given, 2 over 0 over 1, even though 0 and 1 were already placed
        // in another order. Here the limit is that of a column, six.
        QTest::newRow("in rows") << "arrangeInRows" << Columns { { 2, 0, 1 } } << true
                                 << Columns { { 2, 0, 1 } };
        QTest::newRow("in rows: seven")
            << "arrangeInRows" << Columns { { 0, 1, 2, 3, 4, 5, 6 } } << false << before;
        QTest::newRow("in rows: nothing") << "arrangeInRows" << Columns { {} } << false << before;
    }

    void arrangements()
    {
        QFETCH(QString, call);
        QFETCH(Columns, given);
        QFETCH(bool, accepted);
        QFETCH(Columns, expected);
        Grid grid;
        // Builds the grid that the table calls "before".
        QVERIFY(grid.container->arrangeInRows({ grid.pane(0), grid.pane(1) }));
        const QList<QList<PaneView *>> panes = grid.columns(given);
        bool result = false;
        if (call == QLatin1String("setColumns"))
            result = grid.container->setColumns(panes);
        else if (call == QLatin1String("arrangeInColumns"))
            result = grid.container->arrangeInColumns(panes.value(0));
        else
            result = grid.container->arrangeInRows(panes.value(0));
        QCOMPARE(result, accepted);
        QCOMPARE(grid.layout(), expected);
    }

    // Each change reports at once, and the deferred size restore reports once more unless a
    // later change replaced it.
    void onlyTheLatestDeferredRestoreReports()
    {
        Grid grid;
        QSignalSpy spy(grid.container.get(), &PaneContainer::layoutChangedSignal);
        grid.container->addPane(grid.pane(0));
        grid.container->splitPane(grid.pane(1), grid.pane(0), PaneDirection::Below);
        // Adding and splitting report once each, which makes two. Both queue a restore, but the
        // second replaces the first, so processing events adds one report and the total is three,
        // not four.
        QCOMPARE(spy.count(), 2);
        QCoreApplication::processEvents();
        QCOMPARE(spy.count(), 3);
    }

    void neighbourPane_data()
    {
        QTest::addColumn<Columns>("start");
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("direction");
        QTest::addColumn<int>("expected");
        const Columns oneTwo = { { 0 }, { 1, 2 } };
        // Panes are matched across columns by their relative height. With equal shares the left
        // centres lie at 1/4 and 3/4, the right ones at 1/6, 1/2 and 5/6.
        const Columns twoThree = { { 0, 1 }, { 2, 3, 4 } };
        // Centres 0.25 and 0.75 lie equally far from 0.5: the upper pane wins.
        QTest::newRow("1|2: right of the single pane") << oneTwo << 0 << 3 << 1;
        QTest::newRow("1|2: left of the lower pane") << oneTwo << 2 << 2 << 0;
        QTest::newRow("1|2: left of the upper pane") << oneTwo << 1 << 2 << 0;
        // There is no wrapping round: at the edge of the grid the answer is no pane, given as -1.
        QTest::newRow("1|2: right of the right column") << oneTwo << 1 << 3 << -1;
        QTest::newRow("1|2: left of the left column") << oneTwo << 0 << 2 << -1;
        QTest::newRow("1|2: above the upper pane") << oneTwo << 1 << 0 << -1;
        // Above and below stay within the column, so pane 1 leads to pane 2 and no other column is
        // looked at.
        QTest::newRow("1|2: below the upper pane") << oneTwo << 1 << 1 << 2;
        QTest::newRow("1|2: above the lower pane") << oneTwo << 2 << 0 << 1;
        QTest::newRow("1|2: below the lower pane") << oneTwo << 2 << 1 << -1;
        QTest::newRow("2|3: right of the upper pane") << twoThree << 0 << 3 << 2;
        // From the centre 3/4 the nearest on the right is 5/6, a distance of 1/12 against 1/4 for
        // the middle pane, so pane 4 is found.
        QTest::newRow("2|3: right of the lower pane") << twoThree << 1 << 3 << 4;
        // The middle pane at 1/2 lies 1/4 away from both left panes, and the tie goes to the upper
        // one, pane 0.
        QTest::newRow("2|3: left of the middle pane") << twoThree << 3 << 2 << 0;
        QTest::newRow("2|3: left of the bottom pane") << twoThree << 4 << 2 << 1;
        QTest::newRow("a pane outside the grid") << oneTwo << 9 << 3 << -1;
        // Direction 7 is outside 0 to 3 and must give no pane, not fall through to one of the
        // known directions.
        QTest::newRow("an unknown direction") << oneTwo << 0 << 7 << -1;
    }

    void neighbourPane()
    {
        QFETCH(Columns, start);
        QFETCH(int, from);
        QFETCH(int, direction);
        QFETCH(int, expected);
        Grid grid;
        QVERIFY(grid.container->setColumns(grid.columns(start)));
        PaneView *found = grid.container->neighbourPane(grid.pane(from), direction);
        QCOMPARE(found, expected < 0 ? nullptr : grid.pane(expected));
        // A null starting pane is tried with each row's direction, the unknown one included.
        QCOMPARE(grid.container->neighbourPane(nullptr, direction), nullptr);
    }

    void insertAverageSize_data()
    {
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<int>("index");
        QTest::addColumn<QList<int>>("expected");
        // The index is the position the new entry will have, so 2 appends to a list of two.
        QTest::newRow("300 and 500 give 400")
            << QList<int> { 300, 500 } << 2 << QList<int> { 300, 500, 400 };
        // The average 1.5 becomes 2 and goes to the front.
        QTest::newRow("a half rounds away from zero")
            << QList<int> { 1, 2 } << 0 << QList<int> { 2, 1, 2 };
        // The average 4/3, about 1.33, becomes 1.
        QTest::newRow("below a half rounds down")
            << QList<int> { 1, 1, 2 } << 1 << QList<int> { 1, 1, 1, 2 };
        // Entries below 1 count as 1 in the average alone: (1 + 1 + 7) / 3 = 3. The list keeps its
        // 0 and -4 unchanged.
        QTest::newRow("collapsed entries count as 1")
            << QList<int> { 0, -4, 7 } << 3 << QList<int> { 0, -4, 7, 3 };
        // An empty list gives two entries, not one, as if a single entry of 1 had been there
        // already.
        QTest::newRow("an empty list") << QList<int> {} << 0 << QList<int> { 1, 1 };
        // The index is clamped to the list: 9 means the end here, and -3 in the next row means the
        // front, where the average of 10 and 30 is placed.
        QTest::newRow("an index beyond the end") << QList<int> { 10 } << 9 << QList<int> { 10, 10 };
        QTest::newRow("a negative index")
            << QList<int> { 10, 30 } << -3 << QList<int> { 20, 10, 30 };
    }

    void insertAverageSize()
    {
        QFETCH(QList<int>, values);
        QFETCH(int, index);
        QFETCH(QList<int>, expected);
        // The leading :: is needed, because the test slot has the same name and would hide the
        // free function.
        QCOMPARE(::insertAverageSize(values, index), expected);
    }

    void aPaneDraggedToNothingKeepsAWeight()
    {
        Grid grid;
        QVERIFY(grid.container->setColumns(grid.columns({ { 0 }, { 1 } })));
        grid.show();
        // Lets the restore queued by setColumns() run now, or it could overwrite the sizes set
        // next.
        QCoreApplication::processEvents();
        grid.outer()->setSizes({ 0, 2395 });
        // Makes sure the splitter really collapsed the column; if it had kept some width, the
        // check below would prove nothing.
        QCOMPARE(grid.outer()->sizes().value(0), 0);
        const PaneSizes sizes = grid.container->sizes();
        // The container reports 1 where the splitter reports 0, so the column keeps a share when
        // the sizes are applied again.
        QCOMPARE(sizes.columnSizes.value(0), 1);
        QVERIFY(sizes.columnSizes.value(1) > 2000);
    }

    void removingAColumnKeepsTheOthersProportions()
    {
        Grid grid;
        QVERIFY(grid.container->setColumns(grid.columns({ { 0 }, { 1 }, { 2 } })));
        grid.show();
        // The widths are far from even, so a restore that merely spread the columns evenly after
        // the removal would be noticed.
        grid.container->setSizes(PaneSizes { { 395, 800, 1195 }, { { 1 }, { 1 }, { 1 } } });
        QCoreApplication::processEvents();
        QVERIFY(grid.container->removePane(grid.pane(1)));
        QCoreApplication::processEvents();
        // The 800 pixels set free are shared in the ratio 395 to 1195, about 1 to 3, which comes
        // to roughly 595 and 1800.
        const QList<int> columns = grid.container->sizes().columnSizes;
        QCOMPARE(columns.size(), 2);
        // 395 : 1195 spread over the whole width, give or take the handle's pixels.
        QVERIFY2(qAbs(double(columns.at(1)) / columns.at(0) - 1195.0 / 395.0) < 0.05,
                 qPrintable(QStringLiteral("%1 %2").arg(columns.at(0)).arg(columns.at(1))));
    }

    // The restore a rebuild queues must not run after a later change has applied its own sizes.
    void onlyTheLatestChangesSizesAreRestored()
    {
        Grid grid;
        QVERIFY(grid.container->setColumns(grid.columns({ { 0 }, { 1 } })));
        grid.show();
        QCoreApplication::processEvents();
        QList<QList<int>> reported;
        // Keeps the splitter sizes as they are at each report, so that the immediate and the
        // deferred one can be told apart.
        connect(grid.container.get(), &PaneContainer::layoutChangedSignal, this,
                [&] { reported.append(grid.outer()->sizes()); });
        QVERIFY(grid.container->splitPane(grid.pane(2), grid.pane(1), PaneDirection::Below));
        // Pixel sizes, as a splitter reports them: these fill the width as they are.
        grid.container->setSizes(PaneSizes { { 1795, 600 }, { { 1 }, { 1, 1 } } });
        // The split has reported once; setSizes() adds no immediate report of its own.
        QCOMPARE(reported.size(), 1);
        QCoreApplication::processEvents();
        QCOMPARE(reported.size(), 2);
        const QList<int> last = reported.last();
        // 1795 to 600 is about 3 to 1, which passes the factor of 2. Had the restore from the
        // split run last, the columns would be back at about equal widths.
        QVERIFY2(last.at(0) > 2 * last.at(1),
                 qPrintable(QStringLiteral("%1 %2").arg(last.at(0)).arg(last.at(1))));
    }

    // The window takes a pane out before a new arrangement; one it forgets must still not go
    // down with the column splitter that held it.
    void aPaneLeftOutOfAnArrangementSurvives()
    {
        Grid grid;
        QVERIFY(grid.container->setColumns(grid.columns({ { 0, 1 }, { 2 } })));
        // The pool still owns pane 1, so a deletion through the old column splitter would be a
        // second owner's; the QPointer reveals it by turning null.
        QPointer<PaneView> left = grid.pane(1);
        QVERIFY(grid.container->setColumns(grid.columns({ { 0 }, { 2 } })));
        // An object passed to deleteLater() goes when its DeferredDelete event is delivered.
        // Sending these events explicitly makes a discarded column splitter die now, with whatever
        // children it still has.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(left);
        QCOMPARE(left->parent(), nullptr);
    }

    void theSameArrangementKeepsItsPanesInPlace_data()
    {
        QTest::addColumn<Columns>("arrangement");
        QTest::newRow("one pane") << Columns { { 0 } };
        QTest::newRow("two columns") << Columns { { 0 }, { 1 } };
        QTest::newRow("a column of two") << Columns { { 0 }, { 1, 2 } };
    }

    // Arranged again as they stand, the panes are not taken out and put back (each would take
    // the style sheet through its whole tree again), and the sizes are even as after any other
    // arrangement.
    void theSameArrangementKeepsItsPanesInPlace()
    {
        QFETCH(Columns, arrangement);
        Grid grid;
        QVERIFY(grid.container->setColumns(grid.columns(arrangement)));
        grid.show();
        QCoreApplication::processEvents();
        // Uneven widths give the second arrangement something to even out. A single column has no
        // division to shift.
        if (arrangement.size() > 1)
            grid.outer()->setSizes({ 400, 1995 });
        // Counts the ParentChange events that Qt sends to a widget given a new parent. Returning
        // false lets each event go on to the pane.
        struct ParentChanges : QObject
        {
            int count = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                if (event->type() == QEvent::ParentChange)
                    ++count;
                return false;
            }
        } changes;
        const QList<PaneView *> placed = grid.container->panes();
        // The filters go on after the first arrangement, so just the second one is counted.
        for (PaneView *pane : placed)
            pane->installEventFilter(&changes);
        QSignalSpy changed(grid.container.get(), &PaneContainer::layoutChangedSignal);
        QVERIFY(grid.container->setColumns(grid.columns(arrangement)));
        QCOMPARE(changes.count, 0);
        QCOMPARE(grid.layout(), arrangement);
        // Even though no pane moves, the arrangement still reports at once; the deferred report
        // comes later, with the events.
        QCOMPARE(changed.count(), 1);
        // Changing a widget's parent hides it, so this also catches a pane that was moved and not
        // shown again.
        for (PaneView *pane : placed)
            QVERIFY(pane->isVisible());
        QCoreApplication::processEvents();
        const QList<int> columns = grid.outer()->sizes();
        // One pixel of difference is allowed, because an odd width can't be divided evenly. With
        // one column, first and last are the same entry and the check holds by itself.
        QVERIFY2(qAbs(columns.first() - columns.last()) <= 1,
                 qPrintable(QStringLiteral("%1 %2").arg(columns.first()).arg(columns.last())));
        for (PaneView *pane : placed)
            pane->removeEventFilter(&changes);
    }

    void sizesGiveEqualWeightsWhenCountsDiffer()
    {
        Grid grid;
        // The container isn't shown in this test, so the weights have to be usable without real
        // pixel sizes from the screen.
        QVERIFY(grid.container->setColumns(grid.columns({ { 0 }, { 1, 2 } })));
        const PaneSizes sizes = grid.container->sizes();
        QCOMPARE(sizes.columnSizes.size(), 2);
        QCOMPARE(sizes.paneSizes.size(), 2);
        // A column with one pane has nothing to divide and reports the single weight 1, so each
        // column has a list as long as its number of panes.
        QCOMPARE(sizes.paneSizes.at(0), QList<int>({ 1 }));
        QCOMPARE(sizes.paneSizes.at(1).size(), 2);
        for (int value : sizes.columnSizes)
            QVERIFY(value >= 1);
    }
};

QTEST_MAIN(TestPanesPaneContainer)
#include "tst_panes_grid.moc"
