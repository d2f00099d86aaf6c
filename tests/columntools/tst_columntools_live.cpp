/*
 * Works the popup as a user does, by ticking values and clicking buttons, and checks what the
 * model and the undo stack hold while it is open and after it has closed. LivePopup joins the
 * table, its undo count from before and the popup, and the tests unpack it by structured bindings.
 * With 12 rows a filter or sort is done when the tick or click returns, so its effect is checked
 * at once. With 250000 rows it runs long enough for whileRunning() to step in from the event loop,
 * which must be arranged before the command starts.
 */
#include "columntools/columntoolsvaluelist.h"
#include "columntools/columntoolswidget.h"
#include "columntools/loadedtable.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/undo/applyfilterscommand.h"
#include "table/undo/sortcommand.h"
#include "table/undo/tableundocommandgroup.h"
#include "table/view/tableview.h"

#include <QPushButton>
#include <QTemporaryDir>
#include <QUndoStack>
#include <QtTest>

#include <climits>
#include <functional>
#include <memory>

namespace {

// Shown, as the popup places itself by the view on screen.
struct LiveTable : LoadedTable
{
    explicit LiveTable(const QByteArray &csv)
        : LoadedTable(csv)
    {
        show(600, 400);
    }
};

// names cycle through four fruits; values count down.
QByteArray fruits(int rows)
{
    static const char *names[] = { "pear", "apple", "plum", "fig" };
    QByteArray csv = "id,name,value\n";
    csv.reserve(rows * 20);
    // Row i gets the name i % 4 and the value rows - i. With 12 rows the first is pear with 12 and
    // the last fig with 1, and each name occurs three times; with 250000 rows it occurs 62500
    // times.
    for (int i = 0; i < rows; ++i)
        csv += QByteArray::number(i) + ',' + names[i % 4] + ',' + QByteArray::number(rows - i)
            + '\n';
    return csv;
}

// A shown table of fruits and, once opened, the popup over one of its columns; steps is the
// undo count the table had before.
struct LivePopup
{
    // The order of the members matters: steps is initialized from table, and the tests unpack all
    // three by position.
    LiveTable table;
    int steps;
    // Turns null when the popup is deleted, which is how the tests see that it has closed.
    QPointer<ColumnToolsWidget> popup;

    explicit LivePopup(int rows)
        : table(fruits(rows))
        , steps(table.stack()->count())
    { }
    // The tests do not delete the popup. It goes by itself after OK, Cancel or Escape, some time
    // later in the event loop, so they wait for it.
    void open(int col)
    {
        popup = new ColumnToolsWidget(nullptr, table.view.get(), col, false, nullptr);
        popup->showPopup();
    }
};

// Ticks or unticks the entry whose value, not its shown text, matches. The change reaches the
// popup through the list, as a user's click would. A value that is not in the list changes
// nothing.
void setChecked(ColumnToolsWidget &popup, const QString &value, bool checked)
{
    ColumnToolsValueList *list = popup.valuesList();
    for (int row = 0; row < list->count(); ++row) {
        if (list->item(row)->data(Qt::UserRole).toString() == value)
            list->item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
    }
}

// Checkable buttons with the same text are passed over. The result is null when no button fits.
QPushButton *button(ColumnToolsWidget &popup, const QString &text)
{
    for (QPushButton *candidate : popup.findChildren<QPushButton *>()) {
        if (candidate->text() == text && !candidate->isCheckable())
            return candidate;
    }
    return nullptr;
}

// The commands of the newest undo step, which the popup pushed as one group.
const std::vector<TableUndoCommand *> &lastGroup(const LiveTable &table)
{
    // Gives the function something to refer to when the newest step is no group. An empty stack
    // ends here too, as command() returns null for an index out of range.
    static const std::vector<TableUndoCommand *> none;
    const auto *group = dynamic_cast<const TableUndoCommandGroup *>(
        table.stack()->command(table.stack()->count() - 1));
    return group ? group->commands() : none;
}

// Runs step once the next command of the popup has started, from inside its event loop.
void whileRunning(ColumnToolsWidget *popup, const std::function<void()> &step)
{
    // As a child of the popup the timer goes with it, so step cannot run on a deleted popup. It
    // needs a running event loop, either the command's own or that of a waiting check.
    auto *timer = new QTimer(popup);
    timer->setInterval(1);
    QObject::connect(timer, &QTimer::timeout, popup, [popup, timer, step] {
        if (!popup->isApplyingFilter() && !popup->isSorting())
            return;
        // Stopped before step runs, as step may turn the event loop itself and would then be
        // started a second time. The timer is still emitting, hence deleteLater().
        timer->stop();
        timer->deleteLater();
        step();
    });
    timer->start();
}

} // namespace

class TestColumnToolsLive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cancelRestoresEverything()
    {
        LivePopup live(12);
        auto &[table, steps, popup] = live;
        // The value "12" of the first row, a pear. Sorting the names downwards puts a plum there,
        // so this cell shows whether the old order has come back.
        const QString first = table.cell(1, 2);
        live.open(1);
        setChecked(*popup, "pear", false);
        setChecked(*popup, "fig", false);
        QVERIFY(!table.model->filteredOutRows().empty());
        QTest::mouseClick(button(*popup, "Descending"), Qt::LeftButton);
        // The two unticked values make one filter, and it is still in place after the sort.
        QCOMPARE(table.model->filters.size(), std::size_t(1));
        QTest::mouseClick(button(*popup, "Cancel"), Qt::LeftButton);
        QTRY_VERIFY(!popup);
        QVERIFY(table.model->filters.empty());
        QVERIFY(table.model->filteredOutRows().empty());
        QVERIFY(table.model->filteredOutCols().empty());
        QCOMPARE(table.cell(1, 2), first);
        QCOMPARE(table.stack()->count(), steps);
    }

    void okCommitsOneStep()
    {
        LivePopup live(12);
        auto &[table, steps, popup] = live;
        live.open(1);
        setChecked(*popup, "pear", false);
        setChecked(*popup, "plum", false);
        QTest::mouseClick(button(*popup, "OK"), Qt::LeftButton);
        QTRY_VERIFY(!popup);
        QCOMPARE(table.stack()->count(), steps + 1);
        QCOMPARE(table.stack()->text(table.stack()->count() - 1), QStringLiteral("Column Tools"));
        // Three pears and three plums. Both ticks make up a single step, so one undo takes both
        // back and one redo brings both again.
        QCOMPARE(table.model->filteredOutRows().size(), std::size_t(6));
        table.stack()->undo();
        QVERIFY(table.model->filters.empty());
        QVERIFY(table.model->filteredOutRows().empty());
        table.stack()->redo();
        QCOMPARE(table.model->filteredOutRows().size(), std::size_t(6));
    }

    // Ticking the value again brings back the state the popup opened with, so closing it has
    // nothing to push.
    void backToTheOpeningFilterAddsNothing()
    {
        LivePopup live(12);
        auto &[table, steps, popup] = live;
        live.open(1);
        setChecked(*popup, "pear", false);
        setChecked(*popup, "pear", true);
        QVERIFY(table.model->filters.empty());
        QTest::keyClick(popup, Qt::Key_Escape);
        QTRY_VERIFY(!popup);
        QCOMPARE(table.stack()->count(), steps);
    }

    void filterThenSortUndoneInOrder()
    {
        LivePopup live(12);
        auto &[table, steps, popup] = live;
        const QString first = table.cell(1, 1);
        live.open(1);
        setChecked(*popup, "fig", false);
        QTest::mouseClick(button(*popup, "Ascending"), Qt::LeftButton);
        // The filter was taken back for the sort and applied again after it.
        QCOMPARE(table.model->filters.size(), std::size_t(1));
        QCOMPARE(table.model->filteredOutRows().size(), std::size_t(3));
        QCOMPARE(table.cell(1, 1), QStringLiteral("apple"));
        QTest::mouseClick(button(*popup, "OK"), Qt::LeftButton);
        QTRY_VERIFY(!popup);
        QCOMPARE(table.stack()->count(), steps + 1);
        const std::vector<TableUndoCommand *> &held = lastGroup(table);
        // The group holds the sort first although the filter was chosen first, matching the order
        // in which they were last applied. One undo reverts both.
        QCOMPARE(held.size(), std::size_t(2));
        QVERIFY(dynamic_cast<const SortCommand *>(held[0]));
        QVERIFY(dynamic_cast<const ApplyFiltersCommand *>(held[1]));
        table.stack()->undo();
        QVERIFY(table.model->filters.empty());
        QVERIFY(table.model->filteredOutRows().empty());
        QCOMPARE(table.cell(1, 1), first);
    }

    void twoSortsPushOne()
    {
        LivePopup live(12);
        auto &[table, steps, popup] = live;
        live.open(2);
        QTest::mouseClick(button(*popup, "Ascending"), Qt::LeftButton);
        QCOMPARE(table.cell(1, 2), QStringLiteral("1"));
        QTest::mouseClick(button(*popup, "Descending"), Qt::LeftButton);
        // "12" on top shows that the values are compared as numbers; as texts, "9" would come
        // first.
        QCOMPARE(table.cell(1, 2), QStringLiteral("12"));
        QTest::mouseClick(button(*popup, "OK"), Qt::LeftButton);
        QTRY_VERIFY(!popup);
        const std::vector<TableUndoCommand *> &held = lastGroup(table);
        QCOMPARE(held.size(), std::size_t(1));
        const auto *sort = dynamic_cast<const SortCommand *>(held[0]);
        QVERIFY(sort);
        // The second sort replaces the first in the group, so a single undo leads back to the
        // order before the popup.
        QCOMPARE(sort->sortData.order, SortType::Descending);
    }

    void rangeChangedJustBeforeOk()
    {
        LivePopup live(12);
        auto &[table, steps, popup] = live;
        live.open(2);
        QVERIFY(popup->numeric());
        popup->setSelectedRange(4, 9, false, false);
        // A changed range is not applied at once. OK must therefore apply what is still waiting
        // before it closes, or the last change would be lost.
        QVERIFY(table.model->filters.empty());
        QTest::mouseClick(button(*popup, "OK"), Qt::LeftButton);
        QTRY_VERIFY(!popup);
        QCOMPARE(table.model->filters.size(), std::size_t(1));
        QCOMPARE(table.model->filters.front().pattern, QStringLiteral("4 - 9"));
        // The values run from 1 to 12. 4 to 9 keeps six of them, both ends included, and six rows
        // go.
        QCOMPARE(table.model->filteredOutRows().size(), std::size_t(6));
        QCOMPARE(table.stack()->count(), steps + 1);
    }

    void quickTicksApplyOnlyTheLastList()
    {
        LivePopup live(250000);
        auto &[table, steps, popup] = live;
        live.open(1);
        // Starts as true, so the check further down also fails if the step did not run.
        bool sortOffered = true;
        // The binding is captured through a reference of its own, which clang 14 needs.
        whileRunning(popup, [&, &popup = popup] {
            sortOffered = button(*popup, "Ascending")->isEnabled();
            // A sort asked for meanwhile does nothing.
            popup->sortColumn(0);
            setChecked(*popup, "apple", false);
        });
        setChecked(*popup, "pear", false);
        // The first filter alone takes out 62500 rows, so waiting for 125000, pears and apples
        // together, rules out a stop between the two filters. The limit is 20 seconds, as the
        // usual 5 may be short for this many rows.
        QTRY_VERIFY_WITH_TIMEOUT(
            !popup->isApplyingFilter() && table.model->filteredOutRows().size() == 125000, 20000);
        QCOMPARE(table.model->filters.size(), std::size_t(1));
        // The list holds the first rows' values only, so the filter names the unticked ones.
        QCOMPARE(table.model->filters.front().pattern, QStringLiteral("/c !apple&!pear"));
        QVERIFY(!sortOffered);
        QVERIFY(!popup->isSorting());
        // With the first pear and apple gone, the plum from the third row leads. The order is
        // untouched, so the refused sort was not made up for later.
        QCOMPARE(table.cell(1, 1), QStringLiteral("plum"));
        QTest::mouseClick(button(*popup, "OK"), Qt::LeftButton);
        QTRY_VERIFY(!popup);
        QCOMPARE(lastGroup(table).size(), std::size_t(1));
    }

    void filterAskedDuringASortFollowsIt()
    {
        LivePopup live(250000);
        auto &[table, steps, popup] = live;
        live.open(1);
        bool duringSort = false;
        whileRunning(popup, [&, &popup = popup] {
            duringSort = popup->isSorting();
            setChecked(*popup, "pear", false);
        });
        QTest::mouseClick(button(*popup, "Descending"), Qt::LeftButton);
        // Both flags can be false before the waiting filter starts, so the filter itself is waited
        // for as well.
        QTRY_VERIFY_WITH_TIMEOUT(!popup->isSorting() && !popup->isApplyingFilter()
                                     && table.model->filters.size() == 1,
                                 20000);
        QVERIFY(duringSort);
        QCOMPARE(table.model->filteredOutRows().size(), std::size_t(62500));
        // Sorted downwards, plum leads with or without the pears.
        QCOMPARE(table.cell(1, 1), QStringLiteral("plum"));
        QTest::mouseClick(button(*popup, "OK"), Qt::LeftButton);
        QTRY_VERIFY(!popup);
        const std::vector<TableUndoCommand *> &held = lastGroup(table);
        QCOMPARE(held.size(), std::size_t(2));
        QVERIFY(dynamic_cast<const SortCommand *>(held[0]));
    }

    void okWhileAFilterRuns()
    {
        LivePopup live(250000);
        auto &[table, steps, popup] = live;
        live.open(1);
        // Set to true just if the popup is still there and visible after both the OK and the
        // close, while the filter is running.
        bool stillOpen = false;
        // The button's own click: while a filter runs its progress dialog holds the pointer.
        whileRunning(popup, [&, &popup = popup] {
            button(*popup, "OK")->click();
            // A close from elsewhere is refused meanwhile.
            popup->close();
            stillOpen = popup && popup->isVisible();
        });
        setChecked(*popup, "pear", false);
        // The OK is remembered and carried out after the filter, so the popup closes by itself and
        // the filter is kept as one step.
        QTRY_VERIFY_WITH_TIMEOUT(!popup, 20000);
        QVERIFY(stillOpen);
        QCOMPARE(table.model->filteredOutRows().size(), std::size_t(62500));
        QCOMPARE(table.stack()->count(), steps + 1);
    }

    void cancelWhileAFilterRuns()
    {
        LivePopup live(250000);
        auto &[table, steps, popup] = live;
        live.open(1);
        // Cancel arrives before the filter is done. Whatever the filter has reached by then, no
        // filter, no filtered-out row and no undo step may remain.
        whileRunning(popup, [&, &popup = popup] { button(*popup, "Cancel")->click(); });
        setChecked(*popup, "pear", false);
        QTRY_VERIFY_WITH_TIMEOUT(!popup, 20000);
        QVERIFY(table.model->filters.empty());
        QVERIFY(table.model->filteredOutRows().empty());
        QCOMPARE(table.stack()->count(), steps);
    }
};

QTEST_MAIN(TestColumnToolsLive)
#include "tst_columntools_live.moc"
