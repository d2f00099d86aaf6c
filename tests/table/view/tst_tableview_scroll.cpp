/*
 * Drives table views through wheel events, scroll bar signals and direct calls, then checks where
 * they came to rest by reading scroll bars, row positions and emitted signals. Functions ending in
 * _data fill a table, and Qt Test runs the test of the same name once for each of its rows, with
 * QFETCH picking values by column name. Fixtures are local to a test, so no scroll position
 * carries over to the next one. The expected numbers rest on 20-pixel rows unless setRowHeights
 * changes them. Two tests feed numbers straight to ScrollSteps and need no view.
 */
#include "headerfreeze.h"
#include "mainwindow/mainwindow.h"
#include "table/view/frozentableview.h"
#include "table/view/scrollsteps.h"
#include "viewfixture.h"

#include <QScrollBar>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest>

// How the view scrolls: section and pixel steps, the wheel, snapping, bringing a cell into view
// beside the frozen panes, per-item scrolling for tall tables and pane synchronisation.
class TestTableViewScroll : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void wheelNotch_data();
    void wheelNotch();
    void ctrlWheelStaysBelowNinetyPercent_data();
    void ctrlWheelStaysBelowNinetyPercent();
    void smoothWheelSnapsAfterItsLastStep();
    void releaseAlignsRowBelowFrozenRows();
    void releaseAtMaximumLeavesThePlace();
    void scrollToMainCell_data();
    void scrollToMainCell();
    void edgeAndCentrePositions_data();
    void edgeAndCentrePositions();
    void perItemDecision_data();
    void perItemDecision();
    void scrollModeReachesEveryPane();
    void perItemScrollingCountsRows();
    void paneSyncReportsTopLeftCell();
    void scrollUpAtTopReportsNothing();
    void scrollToPositionClamps_data();
    void scrollToPositionClamps();
    void registeredViewsFollowEachOther();
};

namespace {

// Delivers the event synchronously to the viewport, so a caller can read the scroll bars on the
// next line. The delta goes in as the angle delta and the pixel delta stays null; 120 is one notch
// of an ordinary wheel, and a negative y scrolls down.
void sendWheel(TableView &view, QPoint delta, Qt::KeyboardModifiers mods)
{
    const QPointF at(view.viewport()->rect().center());
    QWheelEvent event(at, view.viewport()->mapToGlobal(at), QPoint(), delta, Qt::NoButton, mods,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(view.viewport(), &event);
}

// The frozen panes are laid out again after the change so that their geometry matches the new row
// height.
void setRowHeights(ViewFixture &f, int height)
{
    f.view.verticalHeader()->setDefaultSectionSize(height);
    f.view.layOutFrozenPanes();
}

} // namespace

void TestTableViewScroll::initTestCase()
{
    registerRangeMetaTypes();
    // Lets QSignalSpy store the Axis argument of the pane sync signal, which a later test reads
    // back with value<Axis>().
    qRegisterMetaType<Axis>("Axis");
}

void TestTableViewScroll::wheelNotch_data()
{
    QTest::addColumn<int>("rowHeight");
    QTest::addColumn<bool>("snap");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<int>("vertical");
    QTest::addColumn<int>("horizontal");

    // A notch is worth 75 pixels. Snapping turns that into whole rows: 75 / 24 gives 3 rows, or 72
    // pixels, while 75 / 100 gives none and is raised to one row, 100 pixels. The modifiers are
    // wrapped in the flags type because Qt Test requires each value to have exactly its column's
    // type, and a bare Qt::NoModifier is a plain enum value.
    QTest::newRow("snapping over 24-pixel rows: three rows")
        << 24 << true << Qt::KeyboardModifiers(Qt::NoModifier) << 72 << 0;
    QTest::newRow("snapping over 100-pixel rows: one row")
        << 100 << true << Qt::KeyboardModifiers(Qt::NoModifier) << 100 << 0;
    QTest::newRow("no snapping: 75 pixels")
        << 24 << false << Qt::KeyboardModifiers(Qt::NoModifier) << 75 << 0;
    QTest::newRow("no snapping with shift: 75 pixels across")
        << 24 << false << Qt::KeyboardModifiers(Qt::ShiftModifier) << 0 << 75;
}

void TestTableViewScroll::wheelNotch()
{
    QFETCH(int, rowHeight);
    QFETCH(bool, snap);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(int, vertical);
    QFETCH(int, horizontal);

    // Forty columns give the horizontal bar room to move in the shift case.
    ViewFixture f(200, 40);
    QVERIFY(f.exposed);
    setRowHeights(f, rowHeight);
    f.view.snapToRow = snap;
    f.view.snapToColumn = snap;
    sendWheel(f.view, QPoint(0, -120), mods);
    QCOMPARE(f.view.verticalScrollBar()->value(), vertical);
    QCOMPARE(f.view.horizontalScrollBar()->value(), horizontal);
}

void TestTableViewScroll::ctrlWheelStaysBelowNinetyPercent_data()
{
    QTest::addColumn<int>("rowHeight");
    QTest::newRow("short rows") << 24;
    QTest::newRow("a row taller than the viewport") << 500;
}

void TestTableViewScroll::ctrlWheelStaysBelowNinetyPercent()
{
    QFETCH(int, rowHeight);

    ViewFixture f(200, 5);
    QVERIFY(f.exposed);
    setRowHeights(f, rowHeight);
    sendWheel(f.view, QPoint(0, -120), Qt::ControlModifier);
    const int moved = f.view.verticalScrollBar()->value();
    // The step is a whole number of rows and at least one, even if that single row is taller than
    // the viewport.
    QVERIFY(moved >= rowHeight);
    QCOMPARE(moved % rowHeight, 0);
    // The 90 percent limit applies only beyond one row. With 500-pixel rows the single step may
    // exceed it; with 24-pixel rows in a viewport 300 high, for example, the limit would be 270
    // and the largest step allowed 11 rows, 264 pixels.
    if (moved > rowHeight)
        QVERIFY(moved < f.view.viewport()->height() * 0.9);
}

void TestTableViewScroll::smoothWheelSnapsAfterItsLastStep()
{
    ViewFixture f(200, 5);
    QVERIFY(f.exposed);
    setRowHeights(f, 24);
    sendWheel(f.view, QPoint(0, -30), Qt::NoModifier);
    // A delta smaller than a notch moves the view by that many pixels at once, here into the
    // middle of row 1 (24 to 48). This must be compared before the event loop runs again, since
    // QTRY_COMPARE below processes events while it waits and so lets the snap happen.
    QCOMPARE(f.view.verticalScrollBar()->value(), 30);
    // The row under the top edge is scrolled fully into view once the wheel rests.
    QTRY_COMPARE(f.view.verticalScrollBar()->value(), 24);
}

void TestTableViewScroll::releaseAlignsRowBelowFrozenRows()
{
    ViewFixture f(200, 5);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 2, 0);
    const int p = f.view.frozenHeight();
    QCOMPARE(p, 42);
    QScrollBar *bar = f.view.verticalScrollBar();
    bar->setValue(50);
    // Row 4 (80 to 100) is the one half under the pane at 50 + 42.
    Q_EMIT bar->sliderReleased();
    // 80 - 42 = 38, which puts the top of row 4 exactly at the lower edge of the frozen pane.
    QCOMPARE(bar->value(), 80 - p);
    QCOMPARE(f.view.rowViewportPosition(4), p);
}

void TestTableViewScroll::releaseAtMaximumLeavesThePlace()
{
    ViewFixture f(200, 5);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 2, 0);
    QScrollBar *bar = f.view.verticalScrollBar();
    // Makes the last move a short downward one that ends at the maximum. Aligning a row there
    // would pull the view back from the end of the table, so the release has to leave the value
    // alone.
    bar->setValue(bar->maximum() - 7);
    bar->setValue(bar->maximum());
    const int before = bar->value();
    Q_EMIT bar->sliderReleased();
    QCOMPARE(bar->value(), before);
}

void TestTableViewScroll::scrollToMainCell_data()
{
    QTest::addColumn<bool>("keepOnEdge");
    QTest::newRow("kept on the edge") << true;
    QTest::newRow("centred below the frozen rows") << false;
}

void TestTableViewScroll::scrollToMainCell()
{
    QFETCH(bool, keepOnEdge);

    ViewFixture f(200, 5);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 1, 0);
    const int vh = f.view.viewport()->height();
    // The row at the last visible pixel may be cut off, so the one after it is the first that lies
    // wholly outside the viewport and needs scrolling.
    const int row = f.view.rowAt(vh - 1) + 1;
    f.model->setMainRange(Range(row, 1, 1));
    f.view.scrollToMainCell(true, keepOnEdge);
    const int y = f.view.rowViewportPosition(row);
    if (keepOnEdge) {
        // Coming from below, the row moves just far enough for its lower edge to meet the bottom
        // of the viewport.
        QCOMPARE(y + 20, vh);
    } else {
        // The row's middle sits in the middle of the area below the frozen pane.
        const int p = f.view.frozenHeight();
        // One pixel of tolerance covers the rounding of integer halves.
        QVERIFY(qAbs((y + 10) - (p + vh) / 2) <= 1);
    }
}

void TestTableViewScroll::edgeAndCentrePositions_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("frozen");
    QTest::addColumn<int>("current");
    QTest::addColumn<int>("keepOnEdge"); // 1 edge, 0 centre, -1 always centre
    QTest::addColumn<int>("expected");

    // 20-pixel sections in a 300-pixel viewport.
    QTest::newRow("below, kept on the edge") << 400 << 0 << 0 << 1 << 120;
    // At scroll 90 the section starts at 10, beneath the 42-pixel pane; 100 - 42 = 58 moves it to
    // the pane's edge. In the next row it starts at 100 - 50 = 50, already clear of the pane, so
    // the scroll value stays.
    QTest::newRow("under the frozen rows, kept on the edge") << 100 << 42 << 90 << 1 << 58;
    QTest::newRow("already shown") << 100 << 42 << 50 << 1 << 50;
    // The free area runs from 40 to 300 with its middle at 170, and the section's middle is 410,
    // hence 410 - 170 = 240.
    QTest::newRow("below, centred beside the frozen rows") << 400 << 40 << 0 << 0 << 240;
    // Here half the frozen extent is added rather than subtracted: 400 - 150 + 20 = 270.
    QTest::newRow("always centred adds half the frozen extent") << 400 << 40 << 0 << -1 << 270;
    // The result fits an int, but doubling the position along the way would not, so the halves
    // have to be taken separately.
    QTest::newRow("near the end of int scroll values")
        << 2000000000 << 42 << 0 << 0 << 2000000000 + 10 - 150 - 21;
}

void TestTableViewScroll::edgeAndCentrePositions()
{
    QFETCH(int, position);
    QFETCH(int, frozen);
    QFETCH(int, current);
    QFETCH(int, keepOnEdge);
    QFETCH(int, expected);

    ScrollSteps::SectionInView s;
    s.position = position;
    s.size = 20;
    s.viewportExtent = 300;
    s.frozen = frozen;
    // Lies above every expected result, so clamping to the maximum does not shape them.
    s.maxScroll = 2100000000;
    const int result = keepOnEdge < 0 ? ScrollSteps::centredPosition(s)
                                      : ScrollSteps::edgePosition(s, current, keepOnEdge == 1);
    QCOMPARE(result, expected);
}

void TestTableViewScroll::perItemDecision_data()
{
    QTest::addColumn<qint64>("rows");
    QTest::addColumn<int>("height");
    QTest::addColumn<bool>("perItem");

    // 90,000,000 * 24 is 2,160,000,000 pixels, more than an int scroll value can hold
    // (2,147,483,647); 89,000,000 * 24 is 2,136,000,000 and still fits. The row count is a qint64
    // so that the product can be formed without overflow.
    QTest::newRow("90,000,000 rows of 24 pixels") << qint64(90000000) << 24 << true;
    QTest::newRow("89,000,000 rows of 24 pixels") << qint64(89000000) << 24 << false;
    QTest::newRow("exactly the limit") << ScrollSteps::maxPixelContent << 1 << false;
    QTest::newRow("one pixel past the limit") << ScrollSteps::maxPixelContent + 1 << 1 << true;
    QTest::newRow("a zero height counts as one pixel")
        << ScrollSteps::maxPixelContent + 1 << 0 << true;
}

void TestTableViewScroll::perItemDecision()
{
    QFETCH(qint64, rows);
    QFETCH(int, height);
    QFETCH(bool, perItem);
    QCOMPARE(ScrollSteps::needsPerItemScrolling(rows, height), perItem);
}

void TestTableViewScroll::scrollModeReachesEveryPane()
{
    ViewFixture f(20, 5);
    // Reads the modes afresh on each call, so both switches below are checked against the main
    // view and its three frozen panes.
    const auto modes = [&f] {
        return QList<QAbstractItemView::ScrollMode> {
            f.view.verticalScrollMode(), f.view.topFrozenPane()->verticalScrollMode(),
            f.view.leftFrozenPane()->verticalScrollMode(),
            f.view.cornerFrozenPane()->verticalScrollMode()
        };
    };
    f.view.updateVerticalScrollMode(true);
    QCOMPARE(modes(), QList<QAbstractItemView::ScrollMode>(4, QAbstractItemView::ScrollPerItem));
    f.view.updateVerticalScrollMode(false);
    QCOMPARE(modes(), QList<QAbstractItemView::ScrollMode>(4, QAbstractItemView::ScrollPerPixel));
}

void TestTableViewScroll::perItemScrollingCountsRows()
{
    ViewFixture f(200, 5);
    QVERIFY(f.exposed);
    f.view.updateVerticalScrollMode(true);
    QScrollBar *bar = f.view.verticalScrollBar();
    f.view.snapToRow = false;
    // 75 pixels of 20-pixel rows.
    sendWheel(f.view, QPoint(0, -120), Qt::NoModifier);
    // In this mode the bar's value is a number of rows, not pixels: 75 / 20 is cut to 3. The
    // snapping notch below adds another 3.
    QCOMPARE(bar->value(), 3);
    f.view.snapToRow = true;
    sendWheel(f.view, QPoint(0, -120), Qt::NoModifier);
    QCOMPARE(bar->value(), 6);

    f.view.scrollToPosition(150, 0, Axis::Row, true);
    QCOMPARE(bar->value(), 150);
    // Asks at y = 1, just inside the viewport, which row is now on top.
    QCOMPARE(f.view.rowAt(1), 150);

    f.model->setMainRange(Range(20, 0, 1));
    f.view.scrollToMainCell(true, false);
    const int y = f.view.rowViewportPosition(20);
    // The bar can only stop at whole rows here, so the test asks for the row to be fully visible
    // rather than exactly centred.
    QVERIFY(y >= 0 && y + 20 <= f.view.viewport()->height());
}

void TestTableViewScroll::paneSyncReportsTopLeftCell()
{
    ViewFixture f(200, 5);
    QVERIFY(f.exposed);
    QSignalSpy spy(&f.view, &TableView::paneSyncPositionChangedSignal);
    // 20-pixel rows within 75 pixels: three rows.
    f.view.scroll(Direction::Down, false);
    // Has to come before takeLast(), which must not be called on an empty list.
    QVERIFY(!spy.isEmpty());
    const QList<QVariant> last = spy.takeLast();
    // The cast gives both sides the same pointer type, as QCOMPARE needs.
    QCOMPARE(last.at(0).value<TableView *>(), static_cast<TableView *>(&f.view));
    QCOMPARE(last.at(1).toInt(), 3);
    QCOMPARE(last.at(2).toInt(), 0);
    QCOMPARE(last.at(3).value<Axis>(), Axis::Row);
    QCOMPARE(last.at(4).toBool(), true);

    spy.clear();
    f.view.scrollToRow(100, false, false);
    // This call reports twice; the second report carries the row reached, and its last argument is
    // false where the scroll above gave true.
    QCOMPARE(spy.size(), 2);
    QCOMPARE(spy.at(1).at(1).toInt(), 100);
    QCOMPARE(spy.at(1).at(4).toBool(), false);
}

void TestTableViewScroll::scrollUpAtTopReportsNothing()
{
    ViewFixture f(200, 5);
    QVERIFY(f.exposed);
    QSignalSpy spy(&f.view, &TableView::paneSyncPositionChangedSignal);
    // Both the section and the pixel path must stay silent when there is nothing left to scroll.
    for (bool snap : { true, false }) {
        f.view.snapToRow = snap;
        f.view.scroll(Direction::Up, false);
        QCOMPARE(f.view.verticalScrollBar()->value(), 0);
    }
    QCOMPARE(spy.size(), 0);
}

void TestTableViewScroll::scrollToPositionClamps_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("toMaximum");

    QTest::newRow("past the last row and column") << 100000 << 500 << true;
    QTest::newRow("before the first") << -40 << -3 << false;
}

void TestTableViewScroll::scrollToPositionClamps()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, toMaximum);

    ViewFixture f(200, 40);
    QVERIFY(f.exposed);
    // Starting away from zero on both axes makes the negative targets cause a real move; from zero
    // that case would pass even if the call did nothing.
    f.view.verticalScrollBar()->setValue(300);
    f.view.horizontalScrollBar()->setValue(200);
    f.view.scrollToPosition(row, col, Axis::Both, true);
    QScrollBar *v = f.view.verticalScrollBar();
    QScrollBar *h = f.view.horizontalScrollBar();
    QCOMPARE(v->value(), toMaximum ? v->maximum() : 0);
    QCOMPARE(h->value(), toMaximum ? h->maximum() : 0);
}

void TestTableViewScroll::registeredViewsFollowEachOther()
{
    ViewFixture a(200, 40);
    ViewFixture b(200, 40);
    QVERIFY(a.exposed && b.exposed);
    // Declared after the fixtures, so it is destroyed first, while both views still exist.
    MainWindow window;
    window.addTableView(&a.view);
    window.addTableView(&b.view);

    a.view.scroll(Direction::Down, true);
    // Registering the views alone does not link them; syncing has to be switched on.
    QCOMPARE(b.view.verticalScrollBar()->value(), 0);

    window.setSyncPanes(true);
    a.view.scroll(Direction::Down, true);
    QVERIFY(a.view.verticalScrollBar()->value() > 0);
    // View a has scrolled twice and b has followed only once, so equal rows show that the position
    // is passed on and not the distance moved.
    QCOMPARE(b.view.getTopLeftCell().startRow, a.view.getTopLeftCell().startRow);

    // Checks the opposite direction: b now leads across, and a must follow without losing the row
    // they share.
    b.view.scroll(Direction::Right, true);
    QVERIFY(b.view.horizontalScrollBar()->value() > 0);
    QCOMPARE(a.view.getTopLeftCell().startCol, b.view.getTopLeftCell().startCol);
    QCOMPARE(a.view.getTopLeftCell().startRow, b.view.getTopLeftCell().startRow);
}

// Supplies a main() that creates the application object and runs the private slots. The moc output
// is included below because the Q_OBJECT class is defined in this source file rather than in a
// header.
QTEST_MAIN(TestTableViewScroll)
#include "tst_tableview_scroll.moc"
