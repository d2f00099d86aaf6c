/*
 * Drives the chart form's three column lists, X, Y and histogram data, the way a user would: by
 * check boxes, delete buttons, drops and drags. Each test gives the form a configuration, puts a
 * spy on configChangedSignal, acts, and then compares the emitted configurations with what the
 * lists show. Most drops are handed straight to dropColumnRow() with the source and target lists
 * named, since no real drag runs; a few events go through a list's viewport to cover the path from
 * there to the form and its overlay.
 */
#include "charts/chartcontrolswidget.h"
#include "controlstable.h"
#include "ui/columnlisttablewidget.h"
#include "ui/framelessgroupbox.h"
#include "ui/overlaywidget.h"

#include <QAbstractItemModelTester>
#include <QApplication>
#include <QCheckBox>
#include <QMimeData>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

namespace {

using Ints = std::vector<int>;

// A drag carries its source row as decimal text. The drop events hold only a pointer to this data,
// so a test has to keep it alive for as long as the event.
std::unique_ptr<QMimeData> rowPayload(const QByteArray &row)
{
    auto data = std::make_unique<QMimeData>();
    data->setData(ColumnListTableWidget::mimeType, row);
    return data;
}

// Where a drop lands on a row of the list, in its viewport's coordinates.
QPointF onRow(const ColumnListTableWidget *list, int row)
{
    // The fraction is deliberate: drop positions are floating point, while row positions are whole
    // pixels.
    return QPointF(40, list->rowViewportPosition(row) + 5.4);
}

// Three pixels past the last row, where no row is hit. The list needs at least one row.
QPointF belowRows(const ColumnListTableWidget *list)
{
    const int last = list->rowCount() - 1;
    return QPointF(40, list->rowViewportPosition(last) + list->rowHeight(last) + 3);
}

// Column 0 of a list holds the check box, column 1 the name with its column index, column 2 the
// delete button. A missing row or another kind of widget gives null.
QCheckBox *boxOf(const ColumnListTableWidget *list, int row)
{
    return qobject_cast<QCheckBox *>(list->cellWidget(row, 0));
}

QPushButton *deleteButtonOf(const ColumnListTableWidget *list, int row)
{
    return qobject_cast<QPushButton *>(list->cellWidget(row, 2));
}

} // namespace

// The form and the tester both work on the table's model, so the table is built first and
// destroyed last.
class TestColumnLists : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void listsLoadFromTheConfiguration();
    void aFormWithoutModelShowsUnnamedRows();
    void dropsMoveRows_data();
    void dropsMoveRows();
    void aRowDroppedOnAFullXListPushesTheOldOneToY();
    void anXRowDroppedOnItsOwnListStaysWhereItIs();
    void uncheckingAYRowHidesItsSeries();
    void deletingTheOnlyXRowLeavesNoXColumn();
    void switchingToAHistogramCarriesHiddenSeries();
    void histogramListsAreReadBackOnlyForAHistogram();
    void clearEmptiesAllThreeLists();
    void foreignOrBrokenDropsChangeNothing_data();
    void foreignOrBrokenDropsChangeNothing();
    void aDropWithoutADragSourceIsIgnored();
    void theOverlayFollowsTheDrag();
    void theOverlayHidesWhenADragEndsOutside();

private:
    std::unique_ptr<ControlsTable> table;
    std::unique_ptr<ChartControlsWidget> form;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

void TestColumnLists::init()
{
    table = std::make_unique<ControlsTable>();
    QVERIFY(table->load());
    // Watches the model throughout each test and reports inconsistent model behaviour as a failure
    // of that test.
    tester = std::make_unique<QAbstractItemModelTester>(
        &table->model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    form = std::make_unique<ChartControlsWidget>(&table->model);
}

void TestColumnLists::cleanup()
{
    // Goes in the reverse of init(), so that neither the form nor the tester is left with a
    // destroyed model.
    form.reset();
    tester.reset();
    table.reset();
}

void TestColumnLists::listsLoadFromTheConfiguration()
{
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    form->setConfiguration(seriesConfiguration(ScatterChart, 0, { 2, 3, 1 }, { 1 }));
    const auto &ui = form->controls();
    QCOMPARE(listNames(ui.xList), QStringList { "Id" });
    QCOMPARE(listNames(ui.yList), (QStringList { "Price", "Qty", "Region" }));
    QCOMPARE(listColumns(ui.yList), (Ints { 2, 3, 1 }));
    QVERIFY(boxOf(ui.yList, 0)->isChecked());
    // Hidden entry 1 is the second Y row, Qty, and not column 1, which is Region in the third row.
    QVERIFY(!boxOf(ui.yList, 1)->isChecked());
    QVERIFY(deleteButtonOf(ui.yList, 2));
    QCOMPARE(ui.dataList->rowCount(), 0);
    // Loading a configuration must not be reported as a change, or whoever stores reported changes
    // would be answering its own call.
    QCOMPARE(changes.count(), 0);
    // Read back unchanged.
    const ChartConfiguration read = form->readConfiguration(true);
    QCOMPARE(read.xColumn, 0);
    QCOMPARE(read.yColumns, (Ints { 2, 3, 1 }));
    QCOMPARE(read.hiddenYSeries, (Ints { 1 }));
}

void TestColumnLists::aFormWithoutModelShowsUnnamedRows()
{
    ChartControlsWidget bare;
    bare.setConfiguration(seriesConfiguration(LineChart, 4, { 2 }));
    // The name is empty rather than "?", so the row does have an item, and the column index in it
    // survives without a model to look it up in.
    QCOMPARE(listNames(bare.controls().xList), QStringList { QString() });
    QCOMPARE(listColumns(bare.controls().yList), Ints { 2 });
    QCOMPARE(bare.readConfiguration(true).xColumn, 4);
}

void TestColumnLists::dropsMoveRows_data()
{
    QTest::addColumn<int>("sourceRow");
    QTest::addColumn<int>("targetRow");
    QTest::addColumn<bool>("below");
    QTest::addColumn<Ints>("order");
    QTest::addColumn<int>("changes");
    // The row goes in above the target. Taking column 1 out of { 1, 2, 3 } first moves the target
    // from 2 to 1, so the result is { 2, 1, 3 }.
    QTest::newRow("first of three onto the third") << 0 << 2 << false << Ints { 2, 1, 3 } << 1;
    // Below the rows the target is the row count, 3, which becomes 2 once the source row is out:
    // the end of the list.
    QTest::newRow("below the last row appends") << 0 << -1 << true << Ints { 2, 3, 1 } << 1;
    QTest::newRow("last onto the first") << 2 << 0 << false << Ints { 3, 1, 2 } << 1;
    QTest::newRow("onto its own place") << 1 << 1 << false << Ints { 1, 2, 3 } << 0;
}

void TestColumnLists::dropsMoveRows()
{
    QFETCH(int, sourceRow);
    QFETCH(int, targetRow);
    QFETCH(bool, below);
    QFETCH(Ints, order);
    QFETCH(int, changes);
    form->setConfiguration(seriesConfiguration(ScatterChart, 0, { 1, 2, 3 }, { 0 }));
    ColumnListTableWidget *y = form->controls().yList;
    QSignalSpy emittedChanges(form.get(), &ChartControlsWidget::configChangedSignal);
    const auto data = rowPayload(QByteArray::number(sourceRow));
    // A QDropEvent starts out ignored, so finding it accepted later shows that the form took the
    // drop. The target row -1 is never looked up, as that case takes the position below the rows.
    QDropEvent drop(below ? belowRows(y) : onRow(y, targetRow), Qt::MoveAction, data.get(),
                    Qt::LeftButton, Qt::NoModifier);
    form->dropColumnRow(&drop, y, y);
    QCOMPARE(listColumns(y), order);
    QCOMPARE(emittedChanges.count(), changes);
    // Without an emission there is nothing for emitted() to read; its index would be out of range.
    if (changes == 0)
        return;
    QVERIFY(drop.isAccepted());
    const ChartConfiguration change = emitted(emittedChanges, 0);
    QVERIFY(emittedRecompute(emittedChanges, 0));
    QCOMPARE(change.yColumns, order);
    // Column 1 was switched off and keeps that wherever it went.
    const auto at = std::find(order.begin(), order.end(), 1) - order.begin();
    // For the order { 2, 1, 3 } column 1 is now at position 1, so hidden has to change from { 0 }
    // to { 1 }.
    QCOMPARE(change.hiddenYSeries, Ints { int(at) });
    // A drop also updates the stored configuration, unlike a check box, which is only reported.
    QCOMPARE(form->storedConfiguration().yColumns, order);
}

void TestColumnLists::aRowDroppedOnAFullXListPushesTheOldOneToY()
{
    form->setConfiguration(seriesConfiguration(ScatterChart, 0, { 2, 3 }));
    const auto &ui = form->controls();
    // Done before the spy exists, so that this change is not among the two counted below.
    boxOf(ui.xList, 0)->setChecked(false);
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    // Row 1 of the Y list is column 3.
    const auto data = rowPayload("1");
    QDropEvent drop(onRow(ui.xList, 0), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    form->dropColumnRow(&drop, ui.yList, ui.xList);
    QCOMPARE(listColumns(ui.xList), Ints { 3 });
    QCOMPARE(listColumns(ui.yList), (Ints { 2, 0 }));
    // Column 0 was switched off in the X list and takes that along to its new row in Y.
    QVERIFY(!boxOf(ui.yList, 1)->isChecked());
    // The move is reported in two steps: first the old X column has gone to Y and X is empty, then
    // column 3 has arrived in X. A receiver has to cope with the -1 in between.
    QCOMPARE(changes.count(), 2);
    QCOMPARE(emitted(changes, 0).xColumn, -1);
    QCOMPARE(emitted(changes, 0).yColumns, (Ints { 2, 0 }));
    QCOMPARE(emitted(changes, 1).xColumn, 3);
    QCOMPARE(emitted(changes, 1).yColumns, (Ints { 2, 0 }));
    QCOMPARE(emitted(changes, 1).hiddenYSeries, Ints { 1 });
    QVERIFY(emittedRecompute(changes, 0) && emittedRecompute(changes, 1));
}

void TestColumnLists::anXRowDroppedOnItsOwnListStaysWhereItIs()
{
    // The X list is full here, but with the very row being dragged. Unlike a drop from Y, this
    // must push nothing to the Y list and report nothing.
    form->setConfiguration(seriesConfiguration(ScatterChart, 0, { 2 }));
    const auto &ui = form->controls();
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    const auto data = rowPayload("0");
    // Just below its one row: the list's row count is the target.
    QDropEvent drop(QPointF(40, 23.6), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    form->dropColumnRow(&drop, ui.xList, ui.xList);
    QCOMPARE(listColumns(ui.xList), Ints { 0 });
    QCOMPARE(listColumns(ui.yList), Ints { 2 });
    QCOMPARE(changes.count(), 0);
}

void TestColumnLists::uncheckingAYRowHidesItsSeries()
{
    form->setConfiguration(seriesConfiguration(LineChart, 0, { 1, 2, 3 }));
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    boxOf(form->controls().yList, 2)->setChecked(false);
    QCOMPARE(changes.count(), 1);
    // Position 2 in the Y list, which is column 3.
    QCOMPARE(emitted(changes, 0).hiddenYSeries, Ints { 2 });
    QVERIFY(emittedRecompute(changes, 0));
    // The change is the form's report only; the stored configuration waits for the tab.
    QVERIFY(form->storedConfiguration().hiddenYSeries.empty());
}

void TestColumnLists::deletingTheOnlyXRowLeavesNoXColumn()
{
    form->setConfiguration(seriesConfiguration(ScatterChart, 4, { 1 }));
    const auto &ui = form->controls();
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    deleteButtonOf(ui.xList, 0)->click();
    QCOMPARE(ui.xList->rowCount(), 0);
    QCOMPARE(changes.count(), 1);
    // -1 means no X column; the Y list is left as it was.
    QCOMPARE(emitted(changes, 0).xColumn, -1);
    QCOMPARE(emitted(changes, 0).yColumns, Ints { 1 });
    QVERIFY(emittedRecompute(changes, 0));
    // The second of two Y rows goes; the first stays.
    form->setConfiguration(seriesConfiguration(ScatterChart, 4, { 1, 2 }));
    deleteButtonOf(ui.yList, 1)->click();
    QCOMPARE(listColumns(ui.yList), Ints { 1 });
}

void TestColumnLists::switchingToAHistogramCarriesHiddenSeries()
{
    // Column 2 is both the X column and the second Y series, and as a Y series it is switched off.
    form->setConfiguration(seriesConfiguration(ScatterChart, 2, { 3, 2 }, { 1 }));
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    form->controls().kindButtons[HistogramChart]->click();
    QCOMPARE(changes.count(), 1);
    const ChartConfiguration change = emitted(changes, 0);
    QCOMPARE(change.chartType, HistogramChart);
    // Column 2 appears once although it was in both lists. Its off state follows the column from
    // position 1 in Y to position 0 here.
    QCOMPARE(change.histogramColumns, (Ints { 2, 3 }));
    QCOMPARE(change.hiddenHistogramSeries, Ints { 0 });
}

void TestColumnLists::histogramListsAreReadBackOnlyForAHistogram()
{
    ChartConfiguration c = seriesConfiguration(HistogramChart, 0, { 1 });
    c.histogramColumns = { 3, 2 };
    c.hiddenHistogramSeries = { 0 };
    form->setConfiguration(c);
    const auto &ui = form->controls();
    // The form is never shown in this test, so isVisible() would be false for both groups;
    // isVisibleTo() tells whether they would appear with it.
    QVERIFY(ui.dataGroup->isVisibleTo(form.get()));
    QVERIFY(!ui.xGroup->isVisibleTo(form.get()));
    QCOMPARE(listColumns(ui.dataList), (Ints { 3, 2 }));
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    // The stored state is row 0 off and row 1 on. Each click is a report of its own, so emission 1
    // holds both changes: only row 1 is off.
    boxOf(ui.dataList, 0)->setChecked(true);
    boxOf(ui.dataList, 1)->setChecked(false);
    QCOMPARE(emitted(changes, 1).histogramColumns, (Ints { 3, 2 }));
    QCOMPARE(emitted(changes, 1).hiddenHistogramSeries, Ints { 1 });
    // Another kind leaves the histogram's lists as stored.
    form->controls().kindButtons[BarChart]->click();
    QCOMPARE(emitted(changes, 2).chartType, BarChart);
    // The clicks above were only reported and never stored, so leaving the histogram brings back
    // the stored { 0 } and not the { 1 } on screen.
    QCOMPARE(emitted(changes, 2).hiddenHistogramSeries, Ints { 0 });
}

void TestColumnLists::clearEmptiesAllThreeLists()
{
    ChartConfiguration c = seriesConfiguration(ScatterChart, 0, { 1, 2 });
    c.histogramColumns = { 3 };
    activeYRange(c).userSet = true;
    form->setConfiguration(c);
    // Confirms that the mark set on the active Y range arrives in this entry, without which the
    // last check below would pass on a range that was never set.
    QVERIFY(form->readConfiguration(true).axisRanges[5].userSet);
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    form->clearColumnLists();
    const auto &ui = form->controls();
    QCOMPARE(ui.xList->rowCount() + ui.yList->rowCount() + ui.dataList->rowCount(), 0);
    // Clearing is silent, but it must not leave the form's signals blocked, or later changes would
    // go unreported.
    QCOMPARE(changes.count(), 0);
    QVERIFY(!form->signalsBlocked());
    const ChartConfiguration read = form->readConfiguration(true);
    QCOMPARE(read.xColumn, -1);
    QVERIFY(read.yColumns.empty());
    QVERIFY(!read.axisRanges[5].userSet);
}

void TestColumnLists::foreignOrBrokenDropsChangeNothing_data()
{
    QTest::addColumn<QByteArray>("payload");
    QTest::addColumn<bool>("foreignSource");
    QTest::addColumn<bool>("foreignTarget");
    QTest::newRow("another form's list") << QByteArray("0") << true << false;
    QTest::newRow("onto another form's list") << QByteArray("0") << false << true;
    // The Y list has three rows, 0 to 2, so 3 is the first index that is out of range.
    QTest::newRow("row past the end") << QByteArray("3") << false << false;
    QTest::newRow("negative row") << QByteArray("-1") << false << false;
    // QByteArray::toInt() gives 0 for this text and for an empty one, which is also a valid row,
    // so the value alone does not show that the parse failed.
    QTest::newRow("not a number") << QByteArray("first") << false << false;
    QTest::newRow("empty payload") << QByteArray() << false << false;
}

void TestColumnLists::foreignOrBrokenDropsChangeNothing()
{
    QFETCH(QByteArray, payload);
    QFETCH(bool, foreignSource);
    QFETCH(bool, foreignTarget);
    // Built on the same model, so that only the form a list belongs to sets it apart.
    ChartControlsWidget other(&table->model);
    other.setConfiguration(seriesConfiguration(ScatterChart, 4, { 3 }));
    form->setConfiguration(seriesConfiguration(ScatterChart, 0, { 1, 2, 4 }));
    const auto &ui = form->controls();
    // Puts the form in the middle of a drag, since a refused drop has to take the overlay down as
    // well.
    form->onDragStarted(QStringLiteral("Qty"));
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    const auto data = rowPayload(payload);
    QDropEvent drop(onRow(ui.yList, 0), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    form->dropColumnRow(&drop, foreignSource ? other.controls().yList : ui.yList,
                        foreignTarget ? other.controls().yList : ui.yList);
    QCOMPARE(changes.count(), 0);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(listColumns(ui.yList), (Ints { 1, 2, 4 }));
    QCOMPARE(listColumns(other.controls().yList), Ints { 3 });
    QVERIFY(form->dropOverlay()->isHidden());
}

void TestColumnLists::aDropWithoutADragSourceIsIgnored()
{
    // Delivered as the list gets it: no drag of this program runs, so the source is null.
    form->setConfiguration(seriesConfiguration(ScatterChart, 0, { 1, 2 }));
    ColumnListTableWidget *y = form->controls().yList;
    QSignalSpy changes(form.get(), &ChartControlsWidget::configChangedSignal);
    // The spy stores signal arguments as QVariants, which needs this pointer type registered
    // before the spy is made.
    qRegisterMetaType<QDropEvent *>();
    QSignalSpy dropped(y, &ColumnListTableWidget::itemDroppedSignal);
    const auto data = rowPayload("0");
    // A drag enters before it drops, so the list gets the events in their usual order. They go to
    // the viewport, where a scroll area receives its input.
    QDragEnterEvent enter(belowRows(y).toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(y->viewport(), &enter);
    QDropEvent drop(belowRows(y), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(y->viewport(), &drop);
    // The list does pass the drop on; it is the form that turns it down for want of a source list.
    QCOMPARE(dropped.count(), 1);
    QCOMPARE(changes.count(), 0);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(listColumns(y), (Ints { 1, 2 }));
}

void TestColumnLists::theOverlayFollowsTheDrag()
{
    form->resize(900, 180);
    form->setConfiguration(seriesConfiguration(ScatterChart, 0, { 1, 2 }));
    ColumnListTableWidget *y = form->controls().yList;
    OverlayWidget *overlay = form->dropOverlay();
    QCOMPARE(overlay->parentWidget(), form.get());
    // isHidden() reports the overlay's own state, whether or not the form itself is on screen.
    QVERIFY(overlay->isHidden());
    // Sized after it was built, as the chart tab does, the form's overlay still covers it.
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QVERIFY(form->width() > 640);
    QCOMPARE(overlay->geometry(), form->rect());
    // Emitted by hand to begin the drag for the form without running a real one, which would block
    // until it ends.
    Q_EMIT y->dragStartedSignal(QStringLiteral("Region"));
    QVERIFY(!overlay->isHidden());
    QVERIFY(overlay->isDragging());
    QCOMPARE(overlay->draggedText(), QStringLiteral("Region"));

    const auto data = rowPayload("0");
    QDragEnterEvent enter(onRow(y, 0).toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton,
                          Qt::NoModifier);
    QApplication::sendEvent(y->viewport(), &enter);
    QDragMoveEvent move(onRow(y, 1).toPoint(), Qt::MoveAction, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
    QSignalSpy moved(y, &ColumnListTableWidget::dragMoveSignal);
    QApplication::sendEvent(y->viewport(), &move);
    QCOMPARE(moved.count(), 1);
    // The line runs along the top of row 1, where the dragged row would go in, across the list's
    // full width. Mapped to the form, its points fit the overlay, which covers the form exactly.
    const QPoint lineStart = y->mapTo(form.get(), QPoint(0, y->rowViewportPosition(1)));
    QCOMPARE(overlay->lineStartPoint(), lineStart);
    QCOMPARE(overlay->lineEndPoint(), lineStart + QPoint(y->width(), 0));
    QVERIFY(overlay->drawsLine());

    // Delivered as the list gets it; without a drag of this program the row stays.
    QDropEvent drop(onRow(y, 1), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(y->viewport(), &drop);
    // The drop moves nothing, but it still ends the drag, so the overlay has to go.
    QVERIFY(overlay->isHidden());
    QVERIFY(!overlay->isDragging());
}

void TestColumnLists::theOverlayHidesWhenADragEndsOutside()
{
    form->resize(900, 180);
    form->setConfiguration(seriesConfiguration(ScatterChart, 0, { 1, 2 }));
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    ColumnListTableWidget *y = form->controls().yList;
    QSignalSpy started(y, &ColumnListTableWidget::dragStartedSignal);
    QSignalSpy ended(y, &ColumnListTableWidget::dragEndedSignal);
    QWidget *viewport = y->viewport();
    const QPoint press = onRow(y, 0).toPoint();
    // Sends straight to the viewport, with the global position worked out to match the local one.
    const auto send = [viewport](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, QPointF(at), QPointF(viewport->mapToGlobal(at)), Qt::LeftButton,
                          buttons, Qt::NoModifier);
        QApplication::sendEvent(viewport, &event);
    };
    send(QEvent::MouseButtonPress, press, Qt::LeftButton);
    const QPoint away(QApplication::startDragDistance() * 3, 0);
    // One move is not enough: an item view uses the first to enter its dragging state and starts
    // the drag on a later one that is farther from the press than startDragDistance().
    send(QEvent::MouseMove, press + QPoint(1, 0), Qt::LeftButton);
    send(QEvent::MouseMove, press + away, Qt::LeftButton);
    send(QEvent::MouseMove, press + away * 2, Qt::LeftButton);
    // The platform here ends every drag at once, outside all lists.
    QTRY_COMPARE(ended.count(), 1);
    QCOMPARE(started.count(), 1);
    // The press was on row 0, which holds column 1, Region.
    QCOMPARE(started.at(0).at(0).toString(), QStringLiteral("Region"));
    // No drop reached a list, so dragEndedSignal is what is left to take the overlay down, and the
    // rows keep their order.
    QVERIFY(form->dropOverlay()->isHidden());
    QVERIFY(!form->dropOverlay()->isDragging());
    QCOMPARE(listColumns(y), (Ints { 1, 2 }));
}

// QTEST_MAIN also creates the application object that the widgets and the sent events need.
QTEST_MAIN(TestColumnLists)
#include "tst_charts_columnlists.moc"
