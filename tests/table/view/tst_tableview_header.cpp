/*
 * Sends hand-made mouse, leave and tooltip events to the viewport of a HeaderView and checks the
 * signals, drag state, cursor, selection and menus that follow. A test names a point by its
 * distance along the header; at centres it across, and press and release pass through sendMouse.
 * Delivery is synchronous, so a spy can be read right after the call. A press sets up state that
 * later moves use and the release ends, so the three have to be sent in that order to the same
 * header.
 */
#include "support/recordingcommandwindow.h"
#include "viewfixture.h"

#include "table/view/frozentableview.h"
#include "table/view/headerview.h"

#include <QAction>
#include <QHelpEvent>
#include <QMenu>
#include <QSignalSpy>
#include <QStyleHints>
#include <QTextDocument>
#include <QToolTip>
#include <QtTest>

// The header's own answers: where the pointer is, what a press, move, release or double click
// reports, the dismiss record of the column tools, the context menu and the tooltip. Cells are
// 30 x 20 pixels, so column c spans x 30c .. 30c + 29 of the column header's viewport and row r
// spans y 20r .. 20r + 19 of the row header's.
class TestTableViewHeader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void handleAndBodyZones_data();
    void handleAndBodyZones();
    void dropIndex_data();
    void dropIndex();
    void wholeSectionSelected_data();
    void wholeSectionSelected();
    void pressTable_data();
    void pressTable();
    void dismissRecord_data();
    void dismissRecord();
    void selectingDragEntersSections();
    void paneDragContinuesIntoTheTable();
    void releaseEndsArrayDrag();
    void hoverMarksTheHandleAndTheCursor();
    void handleDoubleClick_data();
    void handleDoubleClick();
    void toolsButtonDoubleClickDoesNothing();
    void contextMenuNames_data();
    void contextMenuNames();
    void filterEntryDoublesAmpersands();
    void gapEntryNamesTheAxis();
    void tooltipKeepsWhiteSpace();
    void verticalHintIsATenthWider();
};

namespace {

HeaderView *header(ViewFixture &f, Qt::Orientation orientation)
{
    return orientation == Qt::Horizontal ? f.view.horizontalHeaderView()
                                         : f.view.verticalHeaderView();
}

void sendMouse(HeaderView *h, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons, Qt::KeyboardModifiers mods = Qt::NoModifier,
               QPoint global = QPoint(-1, -1))
{
    QWidget *target = h->viewport();
    // (-1, -1) stands for no global position given, and it is then derived from the local one.
    // Tests pass their own when it must match a recorded click or belong to a point over another
    // widget.
    if (global == QPoint(-1, -1))
        global = target->mapToGlobal(at);
    QMouseEvent event(type, QPointF(at), QPointF(global), button, buttons, mods);
    // The event lives on the stack, which suits sendEvent; postEvent would take ownership and
    // needs one made with new.
    QApplication::sendEvent(target, &event);
}

void press(HeaderView *h, QPoint at, Qt::KeyboardModifiers mods = Qt::NoModifier,
           Qt::MouseButton button = Qt::LeftButton, QPoint global = QPoint(-1, -1))
{
    sendMouse(h, QEvent::MouseButtonPress, at, button, button, mods, global);
}

void release(HeaderView *h, QPoint at, Qt::MouseButton button = Qt::LeftButton,
             QPoint global = QPoint(-1, -1))
{
    // On a release Qt lists in buttons those still held, so the released one is absent there,
    // while a press names its button in both places. A move while dragging is the reverse: no
    // button, but the left one in buttons.
    sendMouse(h, QEvent::MouseButtonRelease, at, button, Qt::NoButton, Qt::NoModifier, global);
}

// A point along the header's axis, in the middle across it.
QPoint at(HeaderView *h, int along)
{
    return h->orientation() == Qt::Horizontal ? QPoint(along, h->viewport()->height() / 2)
                                              : QPoint(h->viewport()->width() / 2, along);
}

void selectWholeColumn(TableModel *model, int col)
{
    // Two ranges make up the selection: the whole column and, after it, its top cell, which
    // carries the main cell flag.
    Range whole(col, RangeType::Column, 1);
    Range origin(0, col, 1);
    origin.hasMainCell = true;
    model->setSelection({ whole, origin }, true, true);
}

// A command's entry by its name (its text carries the mnemonic), any other by its text.
QStringList actionTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *action : menu->actions()) {
        const QVariant name = action->property("originalName");
        // A separator becomes an empty string, so comparing the lists also checks where the groups
        // begin and end.
        texts << (action->isSeparator() ? QString()
                  : name.isValid()      ? name.toString()
                                        : action->text());
    }
    return texts;
}

void setColumnFilter(TableModel *model, int col, const QString &pattern)
{
    FilterData filter;
    filter.location = Range(col, RangeType::Column, 0);
    filter.pattern = pattern;
    filter.enabled = true;
    model->setFilters({ filter }, false, false);
}

} // namespace

void TestTableViewHeader::handleAndBodyZones_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("along");
    QTest::addColumn<int>("frozenLimit");
    QTest::addColumn<int>("handle");
    QTest::addColumn<int>("body");

    // Short names for the data rows below. In each row -1 for the limit means none, and -1 for a
    // result means that the point hits nothing of that kind.
    const Qt::Orientation h = Qt::Horizontal, v = Qt::Vertical;
    QTest::newRow("middle of a column") << h << 45 << -1 << -1 << 1;
    // Columns 0 and 1 meet at x 30, and the handle there takes three pixels to either side, 27 to
    // 33. It belongs to the column before the boundary, so column 1 has its body from 34 to 56 and
    // its own handle from 57.
    QTest::newRow("3 px into a column: the previous column's handle") << h << 33 << -1 << 0 << -1;
    QTest::newRow("4 px into a column: its body") << h << 34 << -1 << -1 << 1;
    QTest::newRow("3 px before a column's end: its handle") << h << 57 << -1 << 1 << -1;
    QTest::newRow("4 px before a column's end: its body") << h << 56 << -1 << -1 << 1;
    // At the outer edges the same margin is neither handle nor body: x 1 has no column before it,
    // and x 298 lies in the last three pixels of column 9.
    QTest::newRow("start of the first column has no handle") << h << 1 << -1 << -1 << -1;
    QTest::newRow("end of the last column has no handle") << h << 9 * 30 + 28 << -1 << -1 << -1;
    // A limit of 1 leaves section 0 usable: x 45 is in column 1 and gives nothing, while x 15 in
    // column 0 still answers.
    QTest::newRow("body beyond the frozen limit") << h << 45 << 1 << -1 << -1;
    QTest::newRow("body inside the frozen limit") << h << 15 << 1 << -1 << 0;
    QTest::newRow("middle of a row") << v << 30 << -1 << -1 << 1;
    // Row 1 spans y 20 to 39, so 22 falls to the handle of row 0 and 37 to that of row 1.
    QTest::newRow("top edge of a row") << v << 22 << -1 << 0 << -1;
    QTest::newRow("bottom edge of a row") << v << 37 << -1 << 1 << -1;
}

void TestTableViewHeader::handleAndBodyZones()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, along);
    QFETCH(int, frozenLimit);
    QFETCH(int, handle);
    QFETCH(int, body);

    ViewFixture f(12, 10, QSize(600, 400));
    // Pixel positions mean something once the window has been shown and laid out, so the test
    // stops here if that did not happen.
    QVERIFY(f.exposed);
    QCOMPARE(f.model->columnCount(), 10);
    HeaderView *h = header(f, orientation);
    h->setFrozenSectionLimit(frozenLimit);
    QCOMPARE(h->handleSectionAt(at(h, along)), handle);
    QCOMPARE(h->sectionBodyAt(at(h, along)), body);
}

void TestTableViewHeader::dropIndex_data()
{
    QTest::addColumn<int>("along");
    QTest::addColumn<bool>("dragging");
    QTest::addColumn<int>("frozenLimit");
    QTest::addColumn<bool>("swapFirstTwo");
    QTest::addColumn<int>("expected");

    QTest::newRow("on a section") << 45 << false << -1 << false << 1;
    // Ten columns of 30 pixels end at x 300, so 400 is past them all.
    QTest::newRow("off the sections, no drag") << 400 << false << -1 << false << -1;
    QTest::newRow("before the sections while dragging") << -5 << true << -1 << false << 0;
    // During a drag a point off the sections is clamped to an end: 0 before the first, and after
    // the last the section count, 10, which stands for dropping behind column 9.
    QTest::newRow("after the sections while dragging") << 400 << true << -1 << false << 10;
    // x 75 is in column 2, the first one the limit of 2 shuts out, so the drop goes behind the
    // usable sections 0 and 1, at index 2.
    QTest::newRow("past the frozen limit while dragging") << 75 << true << 2 << false << 2;
    // Visual order 1, 2, 0: logical 2 sits between the usable sections 1 and 0.
    QTest::newRow("between the usable sections while dragging") << 45 << true << 2 << true << -1;
}

void TestTableViewHeader::dropIndex()
{
    QFETCH(int, along);
    QFETCH(bool, dragging);
    QFETCH(int, frozenLimit);
    QFETCH(bool, swapFirstTwo);
    QFETCH(int, expected);

    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    HeaderView *h = f.view.horizontalHeaderView();
    // Both arguments are visual positions; on a header not yet rearranged they equal the logical
    // ones.
    if (swapFirstTwo)
        h->moveSection(0, 2);
    h->setFrozenSectionLimit(frozenLimit);
    // The drag state is set directly, so no press has to select or report anything first.
    h->setArrayDragging(dragging);
    QCOMPARE(h->dropIndexAt(at(h, along)), expected);
}

void TestTableViewHeader::wholeSectionSelected_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<Range>("range");
    QTest::addColumn<int>("section");
    QTest::addColumn<bool>("expected");

    Range column(2, RangeType::Column, 1);
    Range row(3, RangeType::Row, 1);
    // INT_MAX as last row reaches beyond the 12 rows of the table. This block covers columns 1 to
    // 3 in full; the next one starts at row 1, lacks row 0 and so covers no column in full.
    Range tallBlock(0, 1, INT_MAX, 3, 1);
    Range shortBlock(1, 1, INT_MAX, 3, 1);
    Range cell(0, 2, 1);
    QTest::newRow("the selected column") << Qt::Horizontal << column << 2 << true;
    QTest::newRow("a column beside it") << Qt::Horizontal << column << 3 << false;
    QTest::newRow("inside a block over every row") << Qt::Horizontal << tallBlock << 2 << true;
    QTest::newRow("a block from row 1") << Qt::Horizontal << shortBlock << 2 << false;
    QTest::newRow("a single cell") << Qt::Horizontal << cell << 2 << false;
    // A section of -1, the answer for a point that hits nothing, must yield false and not be
    // looked up.
    QTest::newRow("no section") << Qt::Horizontal << column << -1 << false;
    QTest::newRow("the selected row") << Qt::Vertical << row << 3 << true;
    // The selected column crosses every row, but one cell of a row does not make the row selected.
    QTest::newRow("a column seen from the row header") << Qt::Vertical << column << 2 << false;
}

void TestTableViewHeader::wholeSectionSelected()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(Range, range);
    QFETCH(int, section);
    QFETCH(bool, expected);

    ViewFixture f(12, 10);
    // QFETCH gives a local copy, so setting the flag leaves the data row as it was.
    range.hasMainCell = true;
    f.model->setSelection({ range }, true, false);
    QCOMPARE(header(f, orientation)->isWholeSectionSelected(section), expected);
}

void TestTableViewHeader::pressTable_data()
{
    QTest::addColumn<int>("along");
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<Qt::KeyboardModifiers>("mods");
    QTest::addColumn<bool>("columnSelected");
    QTest::addColumn<bool>("hideColumn2");
    // The text made by SIGNAL is compared below with the texts in the list of spies. An empty
    // array means that none of the spied signals may fire.
    QTest::addColumn<QByteArray>("signal");
    QTest::addColumn<int>("argument");
    QTest::addColumn<bool>("arrayDragging");

    const Qt::KeyboardModifiers none = Qt::NoModifier;
    QTest::newRow("plain press on an unselected column")
        << 45 << Qt::LeftButton << none << false << false << QByteArray(SIGNAL(sectionClicked(int)))
        << 1 << false;
    // A plain press on a column that is already selected starts a drag of the selection instead of
    // selecting anew, and is reported by the signal that also carries the axis.
    QTest::newRow("plain press on a selected column")
        << 45 << Qt::LeftButton << none << true << false
        << QByteArray(SIGNAL(headerShiftClickSignal(Axis, int))) << 1 << true;
    // Ctrl on the same selected column reports the click but starts no drag.
    QTest::newRow("ctrl press") << 45 << Qt::LeftButton
                                << Qt::KeyboardModifiers(Qt::ControlModifier) << true << false
                                << QByteArray(SIGNAL(sectionCtrlClickedSignal(int))) << 1 << false;
    QTest::newRow("shift press") << 45 << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier)
                                 << false << false
                                 << QByteArray(SIGNAL(sectionShiftClickedSignal(int))) << 1 << true;
    // x 57 is in the handle of column 1. Shift takes precedence over the handle, while the plain
    // press at the same point in the last row reports nothing.
    QTest::newRow("shift press on a handle still starts a drag")
        << 57 << Qt::LeftButton << Qt::KeyboardModifiers(Qt::ShiftModifier) << false << false
        << QByteArray(SIGNAL(sectionShiftClickedSignal(int))) << 1 << true;
    QTest::newRow("right press") << 45 << Qt::RightButton << none << false << false
                                 << QByteArray(SIGNAL(sectionRightClickedSignal(int))) << 1
                                 << false;
    // Column 2 hidden by the header: a marker sits at x 59 .. 61 before column 3.
    QTest::newRow("right press on a gap marker")
        << 60 << Qt::RightButton << none << false << true << QByteArray() << 0 << false;
    QTest::newRow("plain press on a handle")
        << 57 << Qt::LeftButton << none << false << false << QByteArray() << 0 << false;
}

void TestTableViewHeader::pressTable()
{
    QFETCH(int, along);
    QFETCH(Qt::MouseButton, button);
    QFETCH(Qt::KeyboardModifiers, mods);
    QFETCH(bool, columnSelected);
    QFETCH(bool, hideColumn2);
    QFETCH(QByteArray, signal);
    QFETCH(int, argument);
    QFETCH(bool, arrayDragging);

    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    HeaderView *h = f.view.horizontalHeaderView();
    if (hideColumn2)
        h->hideSection(2);
    if (columnSelected)
        selectWholeColumn(f.model, 1);
    const QList<QByteArray> all
        = { SIGNAL(sectionClicked(int)), SIGNAL(headerShiftClickSignal(Axis, int)),
            SIGNAL(sectionCtrlClickedSignal(int)), SIGNAL(sectionShiftClickedSignal(int)),
            SIGNAL(sectionRightClickedSignal(int)) };
    // The spies are made after the hiding and the selection above, so they count what the press
    // causes and nothing from the setup. QSignalSpy is a QObject and cannot be moved, hence the
    // pointers.
    std::vector<std::unique_ptr<QSignalSpy>> spies;
    for (const QByteArray &name : all)
        spies.push_back(std::make_unique<QSignalSpy>(h, name.constData()));

    press(h, at(h, along), mods, button);

    for (int i = 0; i < all.size(); ++i) {
        const bool expected = all.at(i) == signal;
        QCOMPARE(spies.at(std::size_t(i))->count(), expected ? 1 : 0);
        // The section is the last argument of all five signals; for headerShiftClickSignal the
        // axis comes before it.
        if (expected)
            QCOMPARE(spies.at(std::size_t(i))->first().last().toInt(), argument);
    }
    QCOMPARE(h->isArrayDragging(), arrayDragging);
}

void TestTableViewHeader::dismissRecord_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<bool>("expired");
    QTest::addColumn<int>("requests");

    // A click that closed the column tools is recorded with its place and section. A press up to 2
    // pixels away within the double-click interval is taken for that same click and must not open
    // the tools again.
    QTest::newRow("the closing press itself") << 2 << false << 0;
    QTest::newRow("3 pixels away") << 3 << false << 1;
    // The offset is 0 here, so time alone decides.
    QTest::newRow("after the double-click interval") << 0 << true << 1;
}

void TestTableViewHeader::dismissRecord()
{
    QFETCH(int, offset);
    QFETCH(bool, expired);
    QFETCH(int, requests);

    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    RecordingCommandWindow window;
    f.view.setCommands(commandTableWithActions(window));
    HeaderView *h = f.view.horizontalHeaderView();
    const QRect button = h->toolsButtonRect(1);
    QVERIFY(!button.isEmpty());
    const QPoint pos = button.center();
    const QPoint global = h->viewport()->mapToGlobal(pos);
    QSignalSpy spy(h, &HeaderView::columnToolsRequestedSignal);

    QStyleHints *hints = QGuiApplication::styleHints();
    const int interval = hints->mouseDoubleClickInterval();
    // With the interval at 1 ms, the wait of 20 ms after the record is long enough to let it
    // expire, whatever the platform's normal setting is.
    if (expired)
        hints->setMouseDoubleClickInterval(1);
    // The record is in global coordinates and shifted by the offset, while the press below is
    // given the unshifted global position, so the distance between them is exactly the offset.
    HeaderView::recordColumnToolsDismissClick(global + QPoint(offset, 0), 1);
    if (expired)
        QTest::qWait(20);
    press(h, pos, Qt::NoModifier, Qt::LeftButton, global);
    release(h, pos, Qt::LeftButton, global);
    // The interval belongs to the whole application. It is put back before the first check that
    // could leave the function, so a failure does not pass 1 ms on to later tests.
    hints->setMouseDoubleClickInterval(interval);
    QCOMPARE(spy.count(), requests);
    if (requests)
        QCOMPARE(spy.first().first().toInt(), 1);

    // The record was read and cleared: the next click opens the tools.
    spy.clear();
    // The interval is normal again and the place the same, so in the first data row a record that
    // was still there would swallow this click.
    press(h, pos, Qt::NoModifier, Qt::LeftButton, global);
    release(h, pos, Qt::LeftButton, global);
    QCOMPARE(spy.count(), 1);
}

void TestTableViewHeader::releaseEndsArrayDrag()
{
    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    HeaderView *h = f.view.horizontalHeaderView();
    // The column has to be selected before the press, since a plain press on an unselected column
    // selects it and starts no array drag.
    selectWholeColumn(f.model, 1);
    QSignalSpy stop(h, &HeaderView::arrayDragStopSignal);
    QSignalSpy released(h, &HeaderView::mouseReleasedSignal);

    press(h, at(h, 45));
    QVERIFY(h->isArrayDragging());
    // x 105 is in column 3, which spans 90 to 119. The stop signal and the release signal both
    // have to name it.
    sendMouse(h, QEvent::MouseMove, at(h, 105), Qt::NoButton, Qt::LeftButton);
    release(h, at(h, 105));

    QCOMPARE(stop.count(), 1);
    QCOMPARE(stop.first().at(0).value<Axis>(), Axis::Column);
    QCOMPARE(stop.first().at(1).toInt(), 3);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.first().first().toInt(), 3);
    QVERIFY(!h->isArrayDragging());
}

void TestTableViewHeader::selectingDragEntersSections()
{
    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    HeaderView *h = f.view.horizontalHeaderView();
    QSignalSpy entered(h, &QHeaderView::sectionEntered);
    // Column 1 is not selected yet, so the press begins a selecting drag with column 1 as its
    // anchor.
    press(h, at(h, 45));
    // Sections are fixed while the button is down, so a selecting drag cannot resize them; the
    // release makes them interactive again, as checked below.
    QCOMPARE(h->sectionResizeMode(1), QHeaderView::Fixed);
    // x 50 is still inside column 1, and a move within the same section reports nothing.
    sendMouse(h, QEvent::MouseMove, at(h, 50), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(entered.count(), 0);
    // The pointer jumps from column 1 to column 3. Only the section it arrives in is reported, but
    // the selection runs from the anchor and takes column 2 along: 3 columns of 12 cells.
    sendMouse(h, QEvent::MouseMove, at(h, 105), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.first().first().toInt(), 3);
    QCOMPARE(f.model->numSelectedCells(), 12 * 3);
    release(h, at(h, 105));
    QCOMPARE(h->sectionResizeMode(1), QHeaderView::Interactive);
    QVERIFY(!h->isArrayDragging());
    // The anchor went with the release: a later move selects nothing more.
    sendMouse(h, QEvent::MouseMove, at(h, 165), Qt::NoButton, Qt::LeftButton);
    QCOMPARE(f.model->numSelectedCells(), 12 * 3);
}

void TestTableViewHeader::paneDragContinuesIntoTheTable()
{
    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    // One header column gives the left pane a section of its own; refreshing the headers hands the
    // limit of 1 to the pane's header.
    f.model->setNumHeaderCols(1);
    f.view.refreshHeaders(Axis::Both);
    // The pane shows the header column only, as the pane layout places it.
    FrozenTableView *pane = f.view.leftFrozenPane();
    // One column of 30 pixels plus the frame on both sides leaves room for exactly that column.
    pane->resize(30 + 2 * pane->frameWidth(), 300);
    HeaderView *h = pane->horizontalHeaderView();
    QCOMPARE(h->frozenSectionLimit(), 1);
    QSignalSpy entered(h, &HeaderView::sectionEnteredSignal);
    QSignalSpy qtEntered(h, &QHeaderView::sectionEntered);
    press(h, at(h, 15));
    // Past the pane's end the pointer is over the table's column 3.
    QWidget *tableViewport = f.view.viewport();
    const QPoint global = tableViewport->mapToGlobal(f.cellCenter(0, 3));
    // Qt keeps sending moves to the widget on which the button went down, so the event goes to the
    // pane's header with a local x beyond its width, while the global position lies over the
    // table.
    const QPoint local = h->viewport()->mapFromGlobal(global);
    QVERIFY(local.x() >= h->viewport()->width());
    sendMouse(h, QEvent::MouseMove, local, Qt::NoButton, Qt::LeftButton, Qt::NoModifier, global);
    // The header reports the table's column through its own signal; the one inherited from
    // QHeaderView stays silent.
    QCOMPARE(qtEntered.count(), 0);
    QCOMPARE(entered.count(), 1);
    QCOMPARE(entered.first().first().toInt(), 3);
    // From the anchor in column 0 to column 3 are 4 columns of 12 cells, 48 in all.
    QCOMPARE(f.model->numSelectedCells(), 12 * 4);
}

void TestTableViewHeader::hoverMarksTheHandleAndTheCursor()
{
    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    HeaderView *h = f.view.horizontalHeaderView();
    selectWholeColumn(f.model, 1);
    // No button is held, so this is plain hovering. x 57 is in the handle of column 1, and the
    // mark goes to the boundary itself, at 2 * 30 = 60.
    sendMouse(h, QEvent::MouseMove, at(h, 57), Qt::NoButton, Qt::NoButton);
    QCOMPARE(h->handleIndicatorPosition(), 60);
    // The end of the last column has no handle, so the earlier mark has to go.
    sendMouse(h, QEvent::MouseMove, at(h, 9 * 30 + 28), Qt::NoButton, Qt::NoButton);
    QCOMPARE(h->handleIndicatorPosition(), -1);
    // The hand appears over the body of a selected column, the place where a press would start a
    // drag.
    sendMouse(h, QEvent::MouseMove, at(h, 45), Qt::NoButton, Qt::NoButton);
    QCOMPARE(h->viewport()->cursor().shape(), Qt::OpenHandCursor);
    sendMouse(h, QEvent::MouseMove, at(h, 75), Qt::NoButton, Qt::NoButton);
    // Column 2 is not selected. The attribute is checked, not a shape, because the cursor has to
    // be unset so that the viewport inherits one again.
    QVERIFY(!h->viewport()->testAttribute(Qt::WA_SetCursor));
    // x 27 is the first pixel of the handle between columns 0 and 1, and the mark goes to 30.
    sendMouse(h, QEvent::MouseMove, at(h, 27), Qt::NoButton, Qt::NoButton);
    QCOMPARE(h->handleIndicatorPosition(), 30);
    // After the pointer has left no further move arrives to remove the mark, so the leave event
    // has to do it.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(h->viewport(), &leave);
    QCOMPARE(h->handleIndicatorPosition(), -1);
}

void TestTableViewHeader::handleDoubleClick_data()
{
    QTest::addColumn<int>("along");
    QTest::addColumn<int>("expected");

    QTest::newRow("end handle of column 1") << 57 << 1;
    // x 62 is two pixels into column 2, still within the handle around x 60, so column 1 is the
    // one reported.
    QTest::newRow("start of column 2: column 1's handle") << 62 << 1;
    QTest::newRow("body") << 45 << -1;
    QTest::newRow("end of the last column") << 9 * 30 + 28 << -1;
}

void TestTableViewHeader::handleDoubleClick()
{
    QFETCH(int, along);
    QFETCH(int, expected);

    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    HeaderView *h = f.view.horizontalHeaderView();
    QSignalSpy spy(h, &HeaderView::sectionHandleDoubleClickedBeforeResizeSignal);
    // The double click is sent alone, without a press before it, so the section has to be found
    // from its own position.
    sendMouse(h, QEvent::MouseButtonDblClick, at(h, along), Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(spy.count(), expected >= 0 ? 1 : 0);
    if (expected >= 0)
        QCOMPARE(spy.first().first().toInt(), expected);
}

void TestTableViewHeader::toolsButtonDoubleClickDoesNothing()
{
    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    RecordingCommandWindow window;
    f.view.setCommands(commandTableWithActions(window));
    HeaderView *h = f.view.horizontalHeaderView();
    const QPoint pos = h->toolsButtonRect(1).center();
    QSignalSpy doubled(h, &QHeaderView::sectionDoubleClicked);
    QSignalSpy requested(h, &HeaderView::columnToolsRequestedSignal);
    // Qt delivers the second press of a fast double click as this event type. On the tools button
    // it must neither count as a double click on the column nor ask for the tools again.
    sendMouse(h, QEvent::MouseButtonDblClick, pos, Qt::LeftButton, Qt::LeftButton);
    QCOMPARE(doubled.count(), 0);
    QCOMPARE(requested.count(), 0);
}

void TestTableViewHeader::contextMenuNames_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<QStringList>("expected");

    // Empty strings are separators. Both menus have the same groups in the same order and differ
    // in their wording for rows and columns, so an entry added to one shifts the comparison from
    // there on.
    QTest::newRow("row header") << Qt::Vertical
                                << QStringList { "Cut Cell(s)",
                                                 "Copy Cell(s)",
                                                 "Paste Cell(s)",
                                                 "",
                                                 "Move Row(s) Up",
                                                 "Move Row(s) Down",
                                                 "Move Row(s) Just Above Row ...",
                                                 "Insert Row(s) Above",
                                                 "Remove Row(s)",
                                                 "Clear Cell Contents",
                                                 "Duplicate Row(s)",
                                                 "",
                                                 "Filter Selected Row",
                                                 "Sort Selected Row - Ascending",
                                                 "Sort Selected Row - Descending",
                                                 "",
                                                 "Hide Selected Row(s)",
                                                 "",
                                                 "Set Header Rows to Selected Row" };
    QTest::newRow("column header") << Qt::Horizontal
                                   << QStringList { "Cut Cell(s)",
                                                    "Copy Cell(s)",
                                                    "Paste Cell(s)",
                                                    "",
                                                    "Move Column(s) Left",
                                                    "Move Column(s) Right",
                                                    "Move Column(s) to the Left of Column ...",
                                                    "Insert Column(s) to the Left",
                                                    "Remove Column(s)",
                                                    "Clear Cell Contents",
                                                    "Duplicate Column(s)",
                                                    "",
                                                    "Filter Selected Column",
                                                    "Sort Selected Column - Ascending",
                                                    "Sort Selected Column - Descending",
                                                    "",
                                                    "Hide Selected Column(s)",
                                                    "",
                                                    "Set Header Columns to Selected Column" };
}

void TestTableViewHeader::contextMenuNames()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(QStringList, expected);

    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    RecordingCommandWindow window;
    f.view.setCommands(commandTableWithActions(window));
    HeaderView *h = header(f, orientation);
    // The menu is built but not shown, and the pointer deletes it at the end of the test. Position
    // 45 falls in column 1 of the column header and, with rows of 20 pixels, in row 2 of the row
    // header.
    std::unique_ptr<QMenu> menu(h->buildContextMenu(at(h, 45)));
    QVERIFY(menu);
    QCOMPARE(actionTexts(menu.get()), expected);
    QCOMPARE(h->menuSection(), orientation == Qt::Horizontal ? 1 : 2);
}

void TestTableViewHeader::filterEntryDoublesAmpersands()
{
    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    RecordingCommandWindow window;
    f.view.setCommands(commandTableWithActions(window));
    // In an action's text a single ampersand marks the mnemonic, so the pattern R&D has to be
    // written with two for one to be displayed.
    setColumnFilter(f.model, 1, QStringLiteral("R&D"));
    HeaderView *h = f.view.horizontalHeaderView();
    std::unique_ptr<QMenu> menu(h->buildContextMenu(at(h, 45)));
    QVERIFY(menu);
    const QStringList texts = actionTexts(menu.get());
    QCOMPARE(texts.mid(0, 3), (QStringList { "Edit Filter (R&&D)", "Remove Filter", QString() }));
    // On a column with a filter the two filter entries at the top take the place of the command
    // that would create one.
    QVERIFY(!texts.contains(QStringLiteral("Filter Selected Column")));

    QSignalSpy removed(h, &HeaderView::removeColumnFilterSignal);
    QSignalSpy clicked(h, &QHeaderView::sectionClicked);
    h->removeFilterAction()->trigger();
    // Editing is reported as a click on the column, through the same signal as an ordinary press,
    // while removing has a signal of its own.
    h->editFilterAction()->trigger();
    QCOMPARE(removed.count(), 1);
    QCOMPARE(removed.first().first().toInt(), 1);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.first().first().toInt(), 1);
}

void TestTableViewHeader::gapEntryNamesTheAxis()
{
    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    RecordingCommandWindow window;
    f.view.setCommands(commandTableWithActions(window));
    // With the first two rows hidden the gap lies at the very start of the header, so y 0 hits its
    // marker.
    f.model->setHiddenRows({ 0, 1 }, true);
    HeaderView *h = f.view.verticalHeaderView();
    std::unique_ptr<QMenu> menu(h->buildContextMenu(at(h, 0)));
    QVERIFY(menu);
    QCOMPARE(actionTexts(menu.get()).mid(0, 2), (QStringList { "Show hidden rows", QString() }));
    QSignalSpy spy(h, &HeaderView::showHiddenSectionsInHeaderGapSignal);
    h->showHiddenAction()->trigger();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.first().at(0).value<Axis>(), Axis::Row);
    // The signal names the neighbours of the gap by their place among the shown rows: -1 because
    // none comes before it, and 0 for the first one after it.
    QCOMPARE(spy.first().at(1).toInt(), -1);
    QCOMPARE(spy.first().at(2).toInt(), 0);
    // The menu acts on the section after the gap.
    QCOMPARE(h->menuSection(), 0);
}

void TestTableViewHeader::tooltipKeepsWhiteSpace()
{
    ViewFixture f(12, 10, QSize(600, 400));
    QVERIFY(f.exposed);
    // The double space, the line break and the indent would collapse in ordinary rich text; the
    // expected string is the pattern converted with white space preserved.
    const QString pattern = QStringLiteral("a  b\n  c");
    setColumnFilter(f.model, 1, pattern);
    HeaderView *h = f.view.horizontalHeaderView();
    const QPoint pos = at(h, 45);
    QHelpEvent event(QEvent::ToolTip, pos, h->viewport()->mapToGlobal(pos));
    QVERIFY(QApplication::sendEvent(h->viewport(), &event));
    QTRY_COMPARE(QToolTip::text(), Qt::convertFromPlainText(pattern, Qt::WhiteSpacePre));

    // Column 3 has no filter, so its tooltip request has to remove the text shown for column 1.
    // QToolTip hides with a delay, which is why the check is retried.
    QHelpEvent elsewhere(QEvent::ToolTip, at(h, 105), h->viewport()->mapToGlobal(at(h, 105)));
    QApplication::sendEvent(h->viewport(), &elsewhere);
    QTRY_VERIFY(QToolTip::text().isEmpty());
}

namespace {

// Gives access to the size hint of the Qt base class, so the two headers can be compared with what
// QHeaderView alone would ask for.
class HintProbe : public HeaderView
{
public:
    using HeaderView::HeaderView;
    // The qualified call bypasses the override in HeaderView; an unqualified one would return the
    // widened hint and compare it with itself.
    QSize standardHint() const { return QHeaderView::sizeHint(); }
};

} // namespace

void TestTableViewHeader::verticalHintIsATenthWider()
{
    // A tenth more than 41 is 45.1, which is rounded up to 46; 40 gives exactly 44 and gains no
    // extra pixel.
    QCOMPARE(HeaderGeometry::widenedVerticalHint(41), 46);
    QCOMPARE(HeaderGeometry::widenedVerticalHint(40), 44);
    ViewFixture f(12, 10);
    HintProbe vertical(Qt::Vertical);
    vertical.setModel(f.model);
    HintProbe horizontal(Qt::Horizontal);
    horizontal.setModel(f.model);
    QCOMPARE(vertical.sizeHint().width(),
             HeaderGeometry::widenedVerticalHint(vertical.standardHint().width()));
    // The column header keeps the standard hint in both directions; the widening applies to the
    // row header's width.
    QCOMPARE(horizontal.sizeHint(), horizontal.standardHint());
}

QTEST_MAIN(TestTableViewHeader)
#include "tst_tableview_header.moc"
