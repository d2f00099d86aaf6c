/*
 * Passes filters to the view and checks the model's filter list, the undo count and the progress
 * dialog. The static helpers build a FilterData for a whole column or row; the view call changes
 * the list, and getFilters reads it back from the model. Undo counts are compared as absolute
 * numbers, so a fresh OpsFixture has to start with an empty undo stack. Connections that record or
 * cancel an update are made after the first filter is in, so that they act on the second one
 * alone.
 */
#include "opsfixture.h"

#include "ui/progressdialog.h"

#include <QSignalSpy>
#include <QtTest>

// Filter changes as undoable filter lists.
class TestTableViewFilters : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void includeReplacesByColumn();
    void twoFiltersForOneRowLeaveTheSecond();
    void selectedContentsBuildOneEscapedFilter();
    void clearIsUndoneInOneStep();
    void updatingDialogOnlyWithColumnFilters_data();
    void updatingDialogOnlyWithColumnFilters();
    void cancelledUpdateChangesNothing();
    void duplicateKeepsTheSource();
    void movingAndDuplicatingFromNowhere();
    void removeColumnFilterRequests();
    void defaultFilterHasNoLocation();

private:
    static FilterData filter(const Range &location, const QString &pattern)
    {
        FilterData data;
        data.location = location;
        data.pattern = pattern;
        // compile takes no arguments and so works from the fields, which is why the pattern has to
        // be assigned first.
        data.compile();
        return data;
    }
    static Range column(int col) { return Range(col, RangeType::Column, 0); }
    static Range row(int r) { return Range(r, RangeType::Row, 0); }
};

void TestTableViewFilters::includeReplacesByColumn()
{
    OpsFixture f(OpsFixture::grid(4, 5));
    f.view.includeFilter(filter(column(3), QStringLiteral("r1c3")));
    // A second filter for column 3 takes the place of the first, so the list stays at one entry,
    // yet each call is an undo step of its own.
    f.view.includeFilter(filter(column(3), QStringLiteral("r2c3")));
    const std::vector<FilterData> list = f.model->getFilters();
    QCOMPARE(list.size(), std::size_t(1));
    QCOMPARE(list.front().pattern, QStringLiteral("r2c3"));
    QCOMPARE(f.undoCount(), 2);
}

void TestTableViewFilters::twoFiltersForOneRowLeaveTheSecond()
{
    OpsFixture f(OpsFixture::grid(4, 5));
    // Both filters name row 1 and arrive in one call: the later one wins, and the call counts as a
    // single step.
    f.view.includeFilters(
        { filter(row(1), QStringLiteral("x")), filter(row(1), QStringLiteral("y")) });
    const std::vector<FilterData> list = f.model->getFilters();
    QCOMPARE(list.size(), std::size_t(1));
    QCOMPARE(list.front().pattern, QStringLiteral("y"));
    QCOMPARE(f.undoCount(), 1);
}

void TestTableViewFilters::selectedContentsBuildOneEscapedFilter()
{
    OpsFixture f("A,q\na,q\nx+y,q\n");
    f.select(0, 0, 2, 0);
    f.view.filterSelectedColumnsWithSelectedCellContents();
    const std::vector<FilterData> list = f.model->getFilters();
    QCOMPARE(list.size(), std::size_t(1));
    // Three selected texts give two alternatives: A adds none beside a, and the plus sign of x+y
    // is escaped so that it matches itself instead of meaning a repetition.
    QCOMPARE(list.front().pattern, QStringLiteral("a|x\\+y"));
    QCOMPARE(list.front().location.type, RangeType::Column);
    QCOMPARE(list.front().location.startCol, 0);
}

void TestTableViewFilters::clearIsUndoneInOneStep()
{
    OpsFixture f(OpsFixture::grid(4, 5));
    f.view.includeFilters(
        { filter(column(1), QStringLiteral("r1c1")), filter(row(2), QStringLiteral("r2c0")) });
    f.view.clearFilters();
    QVERIFY(f.model->getFilters().empty());
    // Clearing takes the column filter and the row filter together, so one undo has to bring both
    // back.
    f.view.undo();
    QCOMPARE(f.model->getFilters().size(), std::size_t(2));
}

void TestTableViewFilters::updatingDialogOnlyWithColumnFilters_data()
{
    QTest::addColumn<bool>("columnFilter");
    QTest::newRow("no column filter") << false;
    QTest::newRow("an enabled column filter") << true;
}

void TestTableViewFilters::updatingDialogOnlyWithColumnFilters()
{
    QFETCH(bool, columnFilter);
    OpsFixture f(OpsFixture::grid(4, 5));
    f.view.includeFilter(filter(columnFilter ? column(1) : row(1), QStringLiteral("r")));
    // The violation list is computed on the worker only behind the dialog.
    QStringList labels;
    connect(f.model, &TableModel::updateFilterViolationListSignal, this, [&] {
        if (f.model->progressDialog)
            labels << f.model->progressDialog->labelText();
    });
    // This call adds a column filter in both data rows. What decides whether the dialog appears is
    // the filter that was there before it: one on column 1 brings the label once, one on row 1
    // leaves the list empty.
    f.view.includeFilter(filter(column(2), QStringLiteral("r")));
    QCOMPARE(labels, columnFilter ? QStringList({ "Updating Filters..." }) : QStringList());
    QCOMPARE(f.model->getFilters().size(), std::size_t(2));
}

void TestTableViewFilters::cancelledUpdateChangesNothing()
{
    OpsFixture f(OpsFixture::grid(4, 5));
    f.view.includeFilter(filter(column(1), QStringLiteral("r")));
    // includeFilter returns after the update has ended, so the cancel has to come from inside it,
    // through a signal the model emits on the way.
    connect(f.model, &TableModel::closeLauncherAggresivelySignal, this,
            [&] { f.model->requestCellOperationCancel(false, false); });
    f.view.includeFilter(filter(column(2), QStringLiteral("r")));
    // A cancelled update leaves the earlier filter in place, pushes no command and takes its
    // dialog down.
    QCOMPARE(f.model->getFilters().size(), std::size_t(1));
    QCOMPARE(f.undoCount(), 1);
    QVERIFY(!f.model->progressDialog);
}

void TestTableViewFilters::duplicateKeepsTheSource()
{
    OpsFixture f(OpsFixture::grid(4, 6));
    f.view.includeFilters(
        { filter(column(2), QStringLiteral("r1c2")), filter(row(0), QStringLiteral("r")) });
    f.view.duplicateFilterToLocation(column(2), column(5));
    std::vector<FilterData> list = f.model->getFilters();
    QCOMPARE(list.size(), std::size_t(3));
    // The copy goes to the end of the list with the same pattern, and the source keeps its place
    // at the front.
    QCOMPARE(list.back().location.startCol, 5);
    QCOMPARE(list.back().pattern, QStringLiteral("r1c2"));
    QCOMPARE(list.front().location.startCol, 2);
    f.view.undo();
    list = f.model->getFilters();
    QCOMPARE(list.size(), std::size_t(2));
    QCOMPARE(list.front().location.startCol, 2);
}

void TestTableViewFilters::movingAndDuplicatingFromNowhere()
{
    OpsFixture f(OpsFixture::grid(4, 6));
    f.view.includeFilter(filter(column(2), QStringLiteral("r")));
    // Column 4 has no filter, so there is nothing to copy and no step is added.
    f.view.duplicateFilterToLocation(column(4), column(5));
    QCOMPARE(f.undoCount(), 1);
    // A move from the same empty column does add a step, although the list stays as it was. The
    // move from column 2 below shows the normal case.
    f.view.changeFilterLocation(column(4), column(5));
    QCOMPARE(f.undoCount(), 2);
    QCOMPARE(f.model->getFilters().size(), std::size_t(1));
    QCOMPARE(f.model->getFilters().front().location.startCol, 2);
    f.view.changeFilterLocation(column(2), column(3));
    QCOMPARE(f.model->getFilters().front().location.startCol, 3);
}

void TestTableViewFilters::removeColumnFilterRequests()
{
    OpsFixture f(OpsFixture::grid(4, 6));
    f.view.includeFilter(filter(column(2), QStringLiteral("r")));
    // A request for a column without a filter must not leave an empty undo step behind.
    f.view.onRemoveColumnFilterRequested(4);
    QCOMPARE(f.undoCount(), 1);
    f.view.onRemoveColumnFilterRequested(2);
    QVERIFY(f.model->getFilters().empty());
    QCOMPARE(f.undoCount(), 2);
}

void TestTableViewFilters::defaultFilterHasNoLocation()
{
    OpsFixture f(OpsFixture::grid(2, 2));
    const FilterData none = f.view.getFilterForLocation(column(1));
    QVERIFY(!none.location.isValid());
    // The filter returned for a location that has none is enabled, so callers have to look at
    // location.isValid() to tell it from a real one.
    QVERIFY(none.enabled);
    QVERIFY(none.pattern.isEmpty());
}

QTEST_MAIN(TestTableViewFilters)
#include "tst_tableview_filters.moc"
