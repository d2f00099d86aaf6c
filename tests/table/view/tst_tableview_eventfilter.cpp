/*
 * Feeds hand-built mouse and wheel events to a TableView's eventFilter and checks both the
 * returned flag and the resulting selection or scroll position. A true result means the view
 * consumed the event, and false leaves it to the watched widget. The filter is mostly called
 * directly, because the flag could not be told apart from the widget's own handling if the event
 * were sent. The guard tests are separate from the table: they put an UpdatesFreezeGuard in an
 * inner block and look at the widget before and after the block ends.
 */
#include "sizingfixture.h"

#include "table/view/frozentableview.h"
#include "table/view/paintsnapshot.h"
#include "table/view/tlcornerbutton.h"
#include "table/view/updatesfreezeguard.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QWheelEvent>

namespace {

// Builds CSV text in which a cell holds row * 100 + column, so row 2, column 1 reads 201. Values
// stay distinct for up to 100 columns.
QByteArray grid(int rows, int cols)
{
    QByteArray csv;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            csv += (c ? "," : "") + QByteArray::number(r * 100 + c);
        csv += '\n';
    }
    return csv;
}

// Only direct children are searched, so a button nested deeper would give null; callers check the
// pointer before using it.
TLCornerButton *cornerButtonOf(TableView &view)
{
    return view.findChild<TLCornerButton *>(QString(), Qt::FindDirectChildrenOnly);
}

// Records whether the watched widget was painted and keeps a weak pointer to the guard's snapshot,
// so a test can look at both after the guard has gone.
class PaintWatcher : public QObject
{
public:
    // QPointer turns null when the snapshot is destroyed, which makes its deletion observable
    // without a dangling pointer.
    QPointer<PaintSnapshot> snapshot;
    bool painted = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The flag latches: later events of other types don't clear it, so a test must reset it
        // before the span it wants to observe.
        painted |= event->type() == QEvent::Paint;
        // Returning false lets the widget still receive the event.
        return false;
    }
};

} // namespace

class TestTableViewEventFilter : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cornerButton_data();
    void cornerButton();
    void cornerButtonRightClickPasses();
    void wheelOverTopPaneScrollsBody();
    void dragFromFrozenRowExtendsIntoBody();
    void guardFreezesAndCovers();
    void guardWithoutParentHasNoSnapshot();
    void guardLeavesFrozenWidgetAlone();
};

void TestTableViewEventFilter::cornerButton_data()
{
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<bool>("preview");
    // Expected size of the selection after the press. The preview row doesn't use it, since there
    // the size is compared with the one before the press.
    QTest::addColumn<int>("ranges");
    QTest::addColumn<bool>("wholeTable");
    QTest::newRow("plain click selects the table") << int(Qt::NoModifier) << false << 1 << true;
    // The model's normalisation folds the cell into the added whole-table range.
    QTest::newRow("ctrl click adds the table") << int(Qt::ControlModifier) << false << 1 << true;
    // The press is still consumed here; only the selection stays as it was.
    QTest::newRow("shift click does nothing") << int(Qt::ShiftModifier) << false << 1 << false;
    QTest::newRow("preview keeps the selection") << int(Qt::NoModifier) << true << 1 << false;
}

void TestTableViewEventFilter::cornerButton()
{
    QFETCH(int, modifiers);
    QFETCH(bool, preview);
    QFETCH(int, ranges);
    QFETCH(bool, wholeTable);
    SizingFixture f(grid(6, 4));
    QVERIFY(f.exposed);
    // Gives the keyboard focus a place outside the table, so the last check proves that the press
    // moved it. The view owns the line edit as its parent.
    auto *elsewhere = new QLineEdit(&f.view);
    elsewhere->show();
    f.view.activateWindow();
    // Focus is only given to a widget in the active window, so setFocus has to wait for
    // activation.
    QVERIFY(QTest::qWaitForWindowActive(&f.view));
    elsewhere->setFocus();
    QVERIFY(elsewhere->hasFocus());

    Range cell(2, 1, 1);
    cell.hasMainCell = true;
    f.model->startSelectionAt(cell);
    if (preview)
        f.view.setPreviewMode(true);
    // Copied before the press, because the press must leave the main cell where it was even when
    // the whole table becomes selected.
    const Range mainBefore = f.model->mainCell;
    const int selectionBefore = int(f.model->selection.size());

    TLCornerButton *corner = cornerButtonOf(f.view);
    QVERIFY(corner);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), corner->mapToGlobal(QPointF(2, 2)),
                      Qt::LeftButton, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    // Consumed for every data row, including those that change nothing in the selection.
    QVERIFY(f.view.eventFilter(corner, &press));

    QCOMPARE(int(f.model->selection.size()), preview ? selectionBefore : ranges);
    const int lastRow = f.model->getVisibleRowCount() - 1;
    const int lastCol = f.model->getVisibleColCount() - 1;
    // Two opposite corners stand in for the whole table; the single starting cell can't cover
    // both.
    QCOMPARE(f.model->isCellSelected(lastRow, lastCol) && f.model->isCellSelected(0, 0),
             wholeTable);
    QCOMPARE(f.model->mainCell.startRow, mainBefore.startRow);
    QCOMPARE(f.model->mainCell.startCol, mainBefore.startCol);
    QVERIFY(f.view.hasFocus());
}

// A right press must come back unconsumed and select nothing; cell (5, 3) is the last one of the 6
// by 4 grid.
void TestTableViewEventFilter::cornerButtonRightClickPasses()
{
    SizingFixture f(grid(6, 4));
    TLCornerButton *corner = cornerButtonOf(f.view);
    QVERIFY(corner);
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(2, 2), corner->mapToGlobal(QPointF(2, 2)),
                      Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QVERIFY(!f.view.eventFilter(corner, &press));
    QVERIFY(!f.model->isCellSelected(5, 3));
}

void TestTableViewEventFilter::wheelOverTopPaneScrollsBody()
{
    // With 300 rows the body is taller than the view, so the scroll bar has room to move away from
    // 0.
    SizingFixture f(grid(300, 4), 1, 0);
    QCOMPARE(f.view.verticalScrollBar()->value(), 0);
    QWidget *target = f.view.topFrozenPane()->viewport();
    // An angle delta of -120 is one notch of a common wheel turned towards the user, which scrolls
    // down. The pixel delta is left empty.
    QWheelEvent wheel(QPointF(10, 5), target->mapToGlobal(QPointF(10, 5)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QVERIFY(f.view.eventFilter(target, &wheel));
    QVERIFY(f.view.verticalScrollBar()->value() > 0);
    // The corner pane never scrolls the table.
    const int value = f.view.verticalScrollBar()->value();
    QWidget *corner = f.view.cornerFrozenPane();
    QVERIFY(!f.view.eventFilter(corner, &wheel));
    QCOMPARE(f.view.verticalScrollBar()->value(), value);
}

// Starts a selection in the top pane and continues it over the body with the button held, as a
// real drag does: the pane keeps getting the moves even when the pointer is below it.
void TestTableViewEventFilter::dragFromFrozenRowExtendsIntoBody()
{
    SizingFixture f(grid(30, 4), 1, 0);
    FrozenTableView *top = f.view.topFrozenPane();
    // The pane over the header row, as the pane layout places it.
    top->setGeometry(f.view.viewport()->geometry().left(), f.view.viewport()->geometry().top(),
                     f.view.viewport()->width(), f.view.rowHeight(0));
    top->show();
    QWidget *paneViewport = top->viewport();
    const QPoint start = top->visualRect(f.model->index(0, 1)).center();
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(start),
                      QPointF(paneViewport->mapToGlobal(start)), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    // Sent as a normal event so that the pane itself begins the selection; the later move relies
    // on that start.
    QApplication::sendEvent(paneViewport, &press);

    // Down into the body, over row 4 of column 2.
    const QPoint body = f.view.visualRect(f.model->index(4, 2)).center();
    const QPoint global = f.view.viewport()->mapToGlobal(body);
    // The body point is expressed in the pane's coordinates, since that is how a move reaches the
    // widget that took the press.
    const QPoint inPane = paneViewport->mapFromGlobal(global);
    // Makes sure the point really lies below the pane; otherwise the move would be the pane's own
    // business, as in the second half of the test.
    QVERIFY(inPane.y() >= paneViewport->height());
    // A move has no causing button, so the held left button appears only in the button state.
    QMouseEvent move(QEvent::MouseMove, QPointF(inPane), QPointF(global), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QVERIFY(f.view.eventFilter(paneViewport, &move));
    // The button is still down, so the range may be pending rather than final. It spans from (0,
    // 1) to (4, 2), which also takes in (2, 1).
    QVERIFY(f.model->isCellSelectedOrPending(4, 2));
    QVERIFY(f.model->isCellSelectedOrPending(2, 1));

    // Inside the pane the pane handles the move itself.
    QMouseEvent inside(QEvent::MouseMove, QPointF(start), QPointF(paneViewport->mapToGlobal(start)),
                       Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
    QVERIFY(!f.view.eventFilter(paneViewport, &inside));
    // Ends the drag that the press began, so no half-finished selection is left when the fixture
    // is torn down.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(start),
                        QPointF(paneViewport->mapToGlobal(start)), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(paneViewport, &release);
}

void TestTableViewEventFilter::guardFreezesAndCovers()
{
    QWidget parent;
    parent.resize(300, 200);
    auto *widget = new QWidget(&parent);
    widget->setGeometry(10, 10, 100, 80);
    // Created after the widget and therefore stacked above it. The snapshot must still come last
    // in the parent's children, which means on top of both.
    auto *sibling = new QWidget(&parent);
    sibling->setGeometry(0, 0, 20, 20);
    parent.show();
    QVERIFY(QTest::qWaitForWindowExposed(&parent));
    PaintWatcher watcher;
    widget->installEventFilter(&watcher);
    {
        UpdatesFreezeGuard guard(widget, true);
        QVERIFY(!widget->updatesEnabled());
        // The guard owns the access to the snapshot only while it lives, so the pointer is kept in
        // the watcher for the check after the block.
        watcher.snapshot = guard.snapshot();
        QVERIFY(watcher.snapshot);
        QVERIFY(watcher.snapshot->isVisible());
        QCOMPARE(watcher.snapshot->parentWidget(), &parent);
        QCOMPARE(parent.children().constLast(), watcher.snapshot.data());
        QCOMPARE(watcher.snapshot->geometry(), widget->geometry());
        // Mouse events must pass through the cover to the widgets beneath, and it must not take
        // the focus.
        QVERIFY(watcher.snapshot->testAttribute(Qt::WA_TransparentForMouseEvents));
        QCOMPARE(watcher.snapshot->focusPolicy(), Qt::NoFocus);
        // Moving and resizing the frozen widget must carry the snapshot along, or the cover would
        // leave part of it bare.
        widget->setGeometry(30, 20, 150, 90);
        QCOMPARE(watcher.snapshot->geometry(), QRect(30, 20, 150, 90));
        // Forgets earlier paints, so only one that follows the end of the guard can satisfy the
        // last check.
        watcher.painted = false;
    }
    QVERIFY(widget->updatesEnabled());
    QVERIFY(watcher.snapshot.isNull());
    // The repaint arrives through the event loop, so this check waits, while the snapshot must
    // already be gone when the block ends.
    QTRY_VERIFY(watcher.painted);
}

// A top-level widget has no parent to hold a cover, so it is frozen without a snapshot and still
// released at the end.
void TestTableViewEventFilter::guardWithoutParentHasNoSnapshot()
{
    QWidget alone;
    alone.show();
    QVERIFY(QTest::qWaitForWindowExposed(&alone));
    {
        UpdatesFreezeGuard guard(&alone, true);
        QVERIFY(!guard.snapshot());
        QVERIFY(!alone.updatesEnabled());
    }
    QVERIFY(alone.updatesEnabled());

    // A widget deleted while frozen is skipped at the end.
    auto *gone = new QWidget;
    {
        UpdatesFreezeGuard guard(gone, true);
        delete gone;
    }
}

// A widget whose updates are already off belongs to whoever turned them off. The guard makes no
// snapshot and must not switch updates on when it ends, so an outer freeze survives an inner one.
void TestTableViewEventFilter::guardLeavesFrozenWidgetAlone()
{
    QWidget parent;
    auto *widget = new QWidget(&parent);
    parent.show();
    widget->setUpdatesEnabled(false);
    {
        UpdatesFreezeGuard guard(widget, true);
        QVERIFY(!guard.snapshot());
    }
    QVERIFY(!widget->updatesEnabled());
}

// Supplies main with an application object, which widgets need. The moc include follows because
// the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestTableViewEventFilter)
#include "tst_tableview_eventfilter.moc"
