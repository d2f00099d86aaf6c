/*
 * Checks how the pivot tab behaves over time: when it computes, when it merely redraws, what it
 * tells the user, and whether it survives being destroyed at awkward moments. The tests change the
 * form as a user would, count computation requests with a signal spy and then wait until the tab
 * has settled. Worker and tab depend on each other, because the worker needs a table job that runs
 * on the tab's thread, so the tests must keep processing events for a computation to finish.
 */
#include "pivottabfixture.h"
#include "ui/columnlisttablewidget.h"
#include "ui/togglebutton.h"

#include <QCheckBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QThread>
#include <QTimer>
#include <QtTest>

namespace {

using Measure = PivotTableDataType;
using Measures = std::vector<PivotTableDataType>;
using Columns = std::vector<std::int32_t>;
using Kind = PivotTableControlsWidget::ListKind;

// Region, City, Year, Sales.
const QByteArray sales = "Region,City,Year,Sales\n"
                         "North,Oslo,2020,10\n"
                         "North,Oslo,2021,20\n"
                         "South,Rome,2020,5\n"
                         "East,Kyiv,2021,7\n";

// Compared word for word with the overlay, markup included, so a change of wording in the tab has
// to be made here as well.
const QString populate = QStringLiteral(
    "Populate the Data list to see tables.<br>Use the <b>Add Selected Columns</b> button.");
const QString alsoMeasures = QStringLiteral("<br>Also, select at least one of the measures.");

// An empty string means that no message is shown. isVisibleTo() asks whether the overlay would
// show with the tab, so the answer does not depend on the tab itself being on screen.
QString shownMessage(const PivotTableWidget &tab)
{
    return tab.messageOverlay() && tab.messageOverlay()->isVisibleTo(&tab)
        ? tab.messageLabel()->text()
        : QString();
}

} // namespace

Q_DECLARE_METATYPE(Columns)
Q_DECLARE_METATYPE(Measures)

class TestPivotTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void burstOfChangesComputesOnce();
    void measuresOnlyRedraw();
    void changeDuringComputationRestarts();
    void cancelShowsTheHaltedMessage();
    void messages_data();
    void messages();
    void addSelectedColumns();
    void pivotSelectedColumns();
    void destroyedDuringComputation();
    void anIdleTabLeavesTheTableUncancelled();
    void destroyedDuringBuild();
};

void TestPivotTab::burstOfChangesComputesOnce()
{
    PivotTabFixture f;
    QVERIFY(f.open(sales));
    f.form().setConfig(pivotRequest({ 0 }, {}, { 3 }, {}, false));
    QSignalSpy requests(f.tab.get(), &PivotTableWidget::computePivotTableDataSignal);
    QElapsedTimer sinceLast;
    for (int i = 0; i < 5; ++i) {
        // An odd number of clicks leaves the box checked, which the showSum check below relies on.
        f.form().measureBox(Measure::Sum)->click();
        // Restarted after each click, so it measures the time since the last change.
        sinceLast.start();
        QTest::qWait(60);
    }
    // The first change is some 360 ms old by now, the last some 120: only the last one
    // counts. A slow machine may have let the last one's 250 ms pass already.
    QTest::qWait(60);
    if (sinceLast.elapsed() < 240)
        QCOMPARE(requests.count(), 0);
    QTRY_COMPARE(requests.count(), 1);
    QVERIFY(f.settled());
    QCOMPARE(f.tab->currentConfig().showSum, true);
    // Waits longer than the 250 ms delay, so a second computation that was still pending would be
    // counted.
    QTest::qWait(300);
    QCOMPARE(requests.count(), 1);
}

void TestPivotTab::measuresOnlyRedraw()
{
    PivotTabFixture f;
    QVERIFY(f.open(sales));
    QVERIFY(f.show(pivotRequest({ 0 }, { 2 }, { 3 }, { Measure::Sum, Measure::Mean }, false)));
    // With a top header each measure has a block of its own, so dropping Mean below must remove
    // one.
    QCOMPARE(f.titles(), QList<QStringList>({ { "Sales - Sum", "Sales - Mean" } }));
    QSignalSpy requests(f.tab.get(), &PivotTableWidget::computePivotTableDataSignal);
    // Redraws and requests are counted apart: measures and the grand total should raise the first
    // number by one each and leave the second alone.
    const int renders = f.tab->renderCount();
    f.form().measureBox(Measure::Mean)->click();
    QTRY_COMPARE(f.tab->renderCount(), renders + 1);
    QVERIFY(f.settled());
    QCOMPARE(requests.count(), 0);
    QCOMPARE(f.titles(), QList<QStringList>({ { "Sales - Sum" } }));
    f.form().grandTotalSwitch()->switchButton->click();
    QTRY_COMPARE(f.tab->renderCount(), renders + 2);
    QCOMPARE(requests.count(), 0);
    // A column change does recompute.
    qobject_cast<QCheckBox *>(f.form().list(Kind::TopList)->cellWidget(0, 0))->click();
    QTRY_COMPARE(requests.count(), 1);
    QVERIFY(f.settled());
    // Without Year as top header, just the left header and one measure remain, and the title
    // shrinks from column and measure to the measure alone.
    QCOMPARE(f.titles(), QList<QStringList>({ { "Sum" } }));
}

void TestPivotTab::changeDuringComputationRestarts()
{
    PivotTabFixture f;
    QVERIFY(f.open(sales));
    QSignalSpy requests(f.tab.get(), &PivotTableWidget::computePivotTableDataSignal);
    f.request(pivotRequest({ 0 }, {}, { 3 }, { Measure::Sum }, false));
    QVERIFY(f.tab->isComputing());
    // The worker has not got far: the model job it needs runs on this thread.
    f.form().setConfig(pivotRequest({ 1 }, {}, { 3 }, { Measure::Count }, false));
    // Sum joins Count, so the new request has two measures, which makes the title the column name
    // Sales further down.
    f.form().measureBox(Measure::Sum)->click();
    // The change is noted while the first computation still runs; the second request then replaces
    // it.
    QVERIFY(f.tab->isRestartPending());
    QTRY_COMPARE(requests.count(), 2);
    QVERIFY(f.settled());
    // Argument 1 of the signal is the configuration. Signal, tab and map must all show column 1,
    // City: Oslo is a key and North, a key of the first request, is not.
    QCOMPARE(requests.at(1).at(1).value<PivotTableConfig>().leftHeaderCols, Columns({ 1 }));
    QCOMPARE(f.tab->currentConfig().leftHeaderCols, Columns({ 1 }));
    const PivotTableStatsMap &map = f.tab->currentStatsMap();
    QVERIFY(map.count(QStringList { "Oslo" }) == 1);
    QVERIFY(map.count(QStringList { "North" }) == 0);
    QCOMPARE(f.titles(), QList<QStringList>({ { "Sales" } }));
    QCOMPARE(shownMessage(*f.tab), QString());
}

void TestPivotTab::cancelShowsTheHaltedMessage()
{
    PivotTabFixture f;
    QVERIFY(f.open(sales));
    f.request(pivotRequest({ 0 }, {}, { 3 }, { Measure::Sum }, false));
    QVERIFY(f.tab->isComputing());
    // Called directly in place of a click in a progress window.
    f.tab->onProgressUpdateCanceled();
    QVERIFY(f.settled());
    QCOMPARE(shownMessage(*f.tab), QStringLiteral("Pivot table computation was halted."));
    QVERIFY(f.tab->computeButton()->isVisibleTo(f.tab.get()));
    QCOMPARE(f.tab->computeButton()->text(), QStringLiteral("Compute"));
    QVERIFY(f.tab->tables().empty());
    // The button asks for a computation at once, without the delay for form changes, so the count
    // is checked before any waiting.
    QSignalSpy requests(f.tab.get(), &PivotTableWidget::computePivotTableDataSignal);
    f.tab->computeButton()->click();
    QCOMPARE(requests.count(), 1);
    QVERIFY(f.settled());
    QCOMPARE(f.titles(), QList<QStringList>({ { "Sum" } }));
    QCOMPARE(shownMessage(*f.tab), QString());
}

void TestPivotTab::messages_data()
{
    QTest::addColumn<Columns>("data");
    QTest::addColumn<Measures>("measures");
    QTest::addColumn<QString>("message");
    // Both hints are joined when both parts are missing, the one about the data column coming
    // first.
    QTest::newRow("no data column, no measure")
        << Columns {} << Measures {} << populate + alsoMeasures;
    QTest::newRow("no data column") << Columns {} << Measures { Measure::Sum } << populate;
    QTest::newRow("no measure") << Columns { 3 } << Measures {}
                                << QStringLiteral("Select at least one of the measures.");
    QTest::newRow("data and a measure: no message")
        << Columns { 3 } << Measures { Measure::Sum } << QString();
}

void TestPivotTab::messages()
{
    QFETCH(Columns, data);
    QFETCH(Measures, measures);
    QFETCH(QString, message);
    PivotTabFixture f;
    QVERIFY(f.open(sales));
    // A freshly opened tab has neither data nor measure, so it starts with the joined message in
    // each data row.
    QCOMPARE(shownMessage(*f.tab), populate + alsoMeasures);
    QVERIFY(f.show(pivotRequest({ 0 }, {}, data, measures, false)));
    QCOMPARE(shownMessage(*f.tab), message);
    // The button belongs to the halted state; a request that is merely incomplete must not offer
    // it.
    QVERIFY(!f.tab->computeButton()->isVisibleTo(f.tab.get()));
}

void TestPivotTab::addSelectedColumns()
{
    PivotTabFixture f;
    QVERIFY(f.open(sales));
    // The x value is the column and y the row. Sales is picked before Region, yet they land in
    // different lists: the text column goes to the left header and the numeric one to the data.
    selectCells(f.table.model, { QPoint(3, 1), QPoint(0, 1) });
    QSignalSpy requests(f.tab.get(), &PivotTableWidget::computePivotTableDataSignal);
    f.form().addSelectedColumnsButton()->click();
    QCOMPARE(requests.count(), 1);
    QCOMPARE(f.form().listNames(Kind::LeftList), QStringList({ "Region" }));
    QCOMPARE(f.form().listNames(Kind::DataList), QStringList({ "Sales" }));
    QVERIFY(f.settled());
    // Columns already in the form: nothing changes, nothing is computed.
    f.form().measureBox(Measure::Sum)->setChecked(true);
    QVERIFY(f.settled());
    // Checking the box starts a delayed redraw. It must be over before the count is taken, or its
    // effects could be put down to the second click.
    QTRY_VERIFY(!f.tab->isBusy());
    const int before = requests.count();
    QSignalSpy changes(&f.form(), &PivotTableControlsWidget::configChangedSignal);
    f.form().addSelectedColumnsButton()->click();
    QCOMPARE(requests.count(), before);
    // Adding columns that are already listed must not even announce a change, and it keeps the
    // checked measure.
    QCOMPARE(changes.count(), 0);
    QCOMPARE(f.form().listNames(Kind::LeftList), QStringList({ "Region" }));
    QVERIFY(f.form().getConfig().showSum);
}

void TestPivotTab::pivotSelectedColumns()
{
    PivotTabFixture f;
    QVERIFY(f.open(sales));
    selectCells(f.table.model, { QPoint(3, 2), QPoint(1, 2) });
    f.tab->pivotSelectedColumns();
    QVERIFY(f.settled());
    const PivotTableConfig &config = f.tab->currentConfig();
    QCOMPARE(config.leftHeaderCols, Columns({ 1 }));
    QCOMPARE(config.dataCols, Columns({ 3 }));
    // No measure was chosen anywhere, so Sum is filled in, without which there would be nothing to
    // show.
    QCOMPARE(config.selectedMeasures(), Measures({ Measure::Sum }));
    QCOMPARE(f.form().listNames(Kind::LeftList), QStringList({ "City" }));
    QCOMPARE(f.titles(), QList<QStringList>({ { "Sum" } }));
    const PivotTableStatsMap &map = f.tab->currentStatsMap();
    // Oslo has two rows, 10 + 20 = 30.
    QCOMPARE(map.at(QStringList { "Oslo" }).front().sum, 30.0);
    // Lists and measure are changed together, which must cost a single refresh.
    QCOMPARE(f.tab->refreshCount(), 1);
}

void TestPivotTab::destroyedDuringComputation()
{
    PivotTabFixture f;
    QVERIFY(f.open(sales));
    f.request(pivotRequest({ 0 }, {}, { 3 }, { Measure::Sum }, false));
    QVERIFY(f.tab->isComputing());
    // Becomes null when the thread object is deleted, so the test can watch the thread without
    // owning it.
    const QPointer<QThread> thread(f.tab->workerThread());
    // The worker waits for the table's job, which needs this thread: a destructor that
    // waited for the worker would never return.
    f.tab.reset();
    // The thread must outlive the tab here, as it still waits for the job that this thread has not
    // run yet.
    QVERIFY(thread);
    // The thread ends by itself once the worker has answered.
    QTRY_VERIFY_WITH_TIMEOUT(!thread, 10000);
}

void TestPivotTab::anIdleTabLeavesTheTableUncancelled()
{
    PivotTabFixture f;
    QVERIFY(f.open(sales));
    QVERIFY(f.show(pivotRequest({ 0 }, {}, { 3 }, { Measure::Sum }, false)));
    // With no computation running there is nothing to cancel, so the destructor must leave the
    // flag alone; raised, it would make the check below find the table's work cancelled.
    f.tab.reset();
    // The table's jobs still read the tab's flag.
    QVERIFY(f.table.model.isColumnAllNumbers(3));
    QVERIFY(!f.table.model.isCellOperationCanceled());
}

void TestPivotTab::destroyedDuringBuild()
{
    PivotTabFixture f;
    QVERIFY(f.open(sales));
    // The fixture gives up ownership, because the tab is deleted by hand below and a second
    // deletion would crash. The guarded pointer turns null at that moment.
    QPointer<PivotTableWidget> tab(f.tab.release());
    bool deletedWhileBuilding = false;
    // Runs from inside the build's own event processing.
    QTimer closer;
    // An interval of 0 fires whenever events are processed, so the check gets its turn in the
    // middle of the build.
    closer.setInterval(0);
    connect(&closer, &QTimer::timeout, this, [&] {
        // Waits until at least one block exists, so the tab goes away with its grid partly built.
        if (tab && tab->isBuilding() && !tab->tables().empty()) {
            deletedWhileBuilding = true;
            delete tab.data();
        }
    });
    closer.start();
    tab->controlsWidget()->setConfig(
        pivotRequest({ 0 }, { 2 }, { 3 }, { Measure::Sum, Measure::Mean }, true));
    // The tab may be gone when this returns, so from here on it is reached only through the
    // guarded pointer.
    tab->refreshBasedOnControls();
    QTRY_VERIFY_WITH_TIMEOUT(!tab, 10000);
    // Tells a deletion in the middle of the build from one at any other time.
    QVERIFY(deletedWhileBuilding);
    closer.stop();
}

QTEST_MAIN(TestPivotTab)
#include "tst_analysis_pivottab.moc"
