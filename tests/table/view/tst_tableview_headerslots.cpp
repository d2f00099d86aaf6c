/*
 * Calls a table view's header slots directly, without mouse events, and checks the outcome through
 * the model, the undo history and the view's drag state. Each test builds its own ViewFixture, so
 * no selection, drag or undo step passes from one test to the next. The cells carry their original
 * row and column in their text, which lets the helpers read back where a line went after a move or
 * a sort. Most tests first select whole lines through the click slots and end the press with a
 * release, then call the slot in question. A drag runs through start, optional index changes and
 * stop, and the tests compare the undo count from before with the one after.
 */
#include "viewfixture.h"

#include "headerfreeze.h"
#include "table/undo/movelinesabsolutecommand.h"
#include "table/view/frozentableview.h"
#include "table/view/headerview.h"

#include <QScrollBar>
#include <QUndoCommand>
#include <QUndoStack>
#include <QtTest>

#include <functional>

// The view's header slots called as the headers call them: what each does to the model's
// selection, which command it pushes and what that command does to the table.
class TestTableViewHeaderSlots : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test pairs a slot with the one of the same name plus "_data" and runs the test once for
    // each row that one adds. Renaming one of a pair without the other leaves the test without its
    // rows.
    void clickSelectsTheColumn_data();
    void clickSelectsTheColumn();
    void ctrlClickNeverRemoves();
    void shiftClickExtendsFromTheMainColumn();
    void shiftClickOnASelectedColumnStartsADrag();
    void columnDrop_data();
    void columnDrop();
    void releaseOnTheStartColumnMovesNothing();
    void frozenHeaderRowsRefuseTheDrag();
    void rowDragUndoesInOneStep();
    void columnDragCarriesEveryWidth();
    void dragHighlightIsInUserNumbering();
    void entryExtendsFromTheAnchor();
    void doubleClickSortToggles();
    void gapShowsOnlyHiddenOnes_data();
    void gapShowsOnlyHiddenOnes();
    void removeFilterEntry();
    void cornerButton();
    void refreshHeadersTakesModelCounts();
    void previewModeIgnoresTheSlots_data();
    void previewModeIgnoresTheSlots();
    void handleDoubleClickFitsTheSelection_data();
    void handleDoubleClickFitsTheSelection();
    void pendingCornerScrollsOutsideFrozenHeaders();
};

namespace {

// The data column each visible column shows, read from row 1 ("r1c<col>").
QList<int> columnOrder(const TableModel *model)
{
    // Row 1 is read, so the model needs at least two rows. The digits after the "c" are the
    // column: in "r1c7" the "c" is at 2, so the text from 3 on gives 7.
    QList<int> order;
    for (int c = 0; c < model->columnCount(); ++c) {
        const QString text = model->data(model->index(1, c)).toString();
        order << text.mid(text.indexOf(QLatin1Char('c')) + 1).toInt();
    }
    return order;
}

// The row counterpart, read from column 0. The number lies between the leading "r" and the "c": in
// "r5c0" the "c" is at 2, so one character from position 1 gives 5.
QList<int> rowOrder(const TableModel *model)
{
    QList<int> order;
    for (int r = 0; r < model->rowCount(); ++r) {
        const QString text = model->data(model->index(r, 0)).toString();
        order << text.mid(1, text.indexOf(QLatin1Char('c')) - 1).toInt();
    }
    return order;
}

bool wholeColumnSelected(TableView &view, int col)
{
    return view.horizontalHeaderView()->isWholeSectionSelected(col);
}

// Keeps just the row and column of the main cell, so that a comparison with Range(row, col, 1)
// does not depend on anything else stored in it.
Range mainCell(const TableModel *model)
{
    return Range(model->mainCell.startRow, model->mainCell.startCol, 1);
}

// Whole rows or columns selected as header clicks select them: a click, then Ctrl-clicks.
void selectLines(TableView &view, bool rows, std::initializer_list<int> lines)
{
    // The plain click starts a new selection and the Ctrl-clicks add to it, so the first line
    // listed also becomes the main one.
    bool first = true;
    for (int line : lines) {
        if (rows)
            first ? view.onVerticalSectionClicked(line) : view.onVerticalSectionCtrlClicked(line);
        else
            first ? view.onHorizontalSectionClicked(line)
                  : view.onHorizontalSectionCtrlClicked(line);
        first = false;
    }
    // Without the release the press would still count as held, and a later section entry would
    // extend the selection. An empty list comes down to this call alone.
    rows ? view.onVerticalMouseReleased() : view.onHorizontalMouseReleased();
}

void selectColumns(TableView &view, std::initializer_list<int> cols)
{
    selectLines(view, false, cols);
}

} // namespace

void TestTableViewHeaderSlots::clickSelectsTheColumn_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<int>("index");

    QTest::newRow("column C") << Qt::Horizontal << 2;
    QTest::newRow("row 4") << Qt::Vertical << 4;
}

// The grid is square, so one whole line is 10 cells in either orientation. The main cell must be
// the first cell of the clicked line: (0, 2) for column 2, (4, 0) for row 4.
void TestTableViewHeaderSlots::clickSelectsTheColumn()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(int, index);

    ViewFixture f(10, 10);
    const bool columns = orientation == Qt::Horizontal;
    HeaderView *header = columns ? f.view.horizontalHeaderView() : f.view.verticalHeaderView();
    if (columns)
        f.view.onHorizontalSectionClicked(index);
    else
        f.view.onVerticalSectionClicked(index);
    QVERIFY(header->isWholeSectionSelected(index));
    QCOMPARE(f.model->numSelectedCells(), 10);
    QCOMPARE(mainCell(f.model), columns ? Range(0, index, 1) : Range(index, 0, 1));
}

void TestTableViewHeaderSlots::ctrlClickNeverRemoves()
{
    ViewFixture f(10, 10);
    f.view.onHorizontalSectionClicked(1);
    // A second click with Ctrl on a selected column leaves it selected. The next one on column 3
    // adds 10 cells, giving 20, while the main cell stays in column 1.
    f.view.onHorizontalSectionCtrlClicked(1);
    QVERIFY(wholeColumnSelected(f.view, 1));
    f.view.onHorizontalSectionCtrlClicked(3);
    QVERIFY(wholeColumnSelected(f.view, 1));
    QVERIFY(wholeColumnSelected(f.view, 3));
    QCOMPARE(f.model->numSelectedCells(), 20);
    QCOMPARE(mainCell(f.model), Range(0, 1, 1));
}

void TestTableViewHeaderSlots::shiftClickExtendsFromTheMainColumn()
{
    ViewFixture f(10, 10);
    f.view.onHorizontalSectionClicked(2);
    f.view.onHorizontalMouseReleased();
    // Another whole column makes the Shift-click extend instead of dragging.
    f.view.onHorizontalSectionCtrlClicked(8);
    f.view.onHorizontalMouseReleased();
    // The extension runs from the main column 2 to 5, which is 4 columns of 10 cells. It replaces
    // the earlier selection, so column 8 drops out.
    f.view.onHorizontalSectionShiftClicked(5);
    for (int c = 2; c <= 5; ++c)
        QVERIFY2(wholeColumnSelected(f.view, c), qPrintable(QString::number(c)));
    QVERIFY(!wholeColumnSelected(f.view, 8));
    QCOMPARE(f.model->numSelectedCells(), 40);
    QCOMPARE(mainCell(f.model), Range(0, 2, 1));
    // 3 is what the view reports as the axis while no drag is running; the tests for dropped and
    // refused drags rely on the same value.
    QCOMPARE(f.view.arrayDragAxisValue(), 3);
}

void TestTableViewHeaderSlots::shiftClickOnASelectedColumnStartsADrag()
{
    ViewFixture f(10, 10);
    // Another whole column is selected too, so only being selected makes this a drag.
    selectColumns(f.view, { 2, 5 });
    // The drag takes along both selected columns, though they are not adjacent, and the main cell
    // stays in column 2. The header of the left frozen pane has to enter the drag state together
    // with the main one.
    f.view.onHorizontalSectionShiftClicked(5);
    QCOMPARE(f.view.arrayDragAxisValue(), int(Axis::Column));
    QCOMPARE(f.view.arrayDragSections(), std::vector<int>({ 2, 5 }));
    QCOMPARE(mainCell(f.model), Range(0, 2, 1));
    QVERIFY(f.view.horizontalHeaderView()->isArrayDragging());
    QVERIFY(f.view.leftFrozenPane()->horizontalHeaderView()->isArrayDragging());
    QVERIFY(!f.view.verticalHeaderView()->isArrayDragging());
}

void TestTableViewHeaderSlots::columnDrop_data()
{
    QTest::addColumn<int>("drop");
    QTest::addColumn<QList<int>>("order");

    // Columns 2 and 3 are moved in each row. The target is counted before the move: a drop on 6
    // lies past the start column 2, so the target is 7 and the pair lands between 6 and 7. A drop
    // on 0 lies before the start and is used as it is.
    QTest::newRow("on 6: target 7") << 6 << QList<int> { 0, 1, 4, 5, 6, 2, 3, 7, 8, 9 };
    QTest::newRow("on 0: target 0") << 0 << QList<int> { 2, 3, 0, 1, 4, 5, 6, 7, 8, 9 };
    QTest::newRow("past the end: the column count")
        << 10 << QList<int> { 0, 1, 4, 5, 6, 7, 8, 9, 2, 3 };
    QTest::newRow("outside the sections: the last entered index")
        << -1 << QList<int> { 0, 1, 4, 5, 2, 3, 6, 7, 8, 9 };
}

void TestTableViewHeaderSlots::columnDrop()
{
    QFETCH(int, drop);
    QFETCH(QList<int>, order);

    ViewFixture f(10, 10);
    selectColumns(f.view, { 2, 3 });
    f.view.onArrayDragStart(Axis::Column, 2);
    QCOMPARE(f.view.arrayDragSections(), std::vector<int>({ 2, 3 }));
    // This entry gives the drop on -1 its index: 5 is past the start, so the target is 6 and the
    // pair lands after column 5. In the other rows the drop index wins over it.
    f.view.onHorizontalSectionEntered(5);
    f.view.onArrayDragStop(Axis::Column, drop);
    QCOMPARE(columnOrder(f.model), order);
    // A finished drop must clear everything the drag set up: axis, sections, highlight and the
    // header's drag flag.
    QCOMPARE(f.view.arrayDragAxisValue(), 3);
    QVERIFY(f.view.arrayDragSections().empty());
    QVERIFY(f.view.highlightedColumns().empty());
    QVERIFY(!f.view.horizontalHeaderView()->isArrayDragging());
}

void TestTableViewHeaderSlots::releaseOnTheStartColumnMovesNothing()
{
    ViewFixture f(10, 10);
    selectColumns(f.view, { 2 });
    const int steps = f.view.undoHistory()->count();
    f.view.onArrayDragStart(Axis::Column, 2);
    // Moves the marker away first, to 6 for the entered column 5, so the test covers a drag that
    // went elsewhere and came back. The release on the start column must then push no command and
    // still clear the highlight.
    f.view.onArrayDragIndexChanged(Axis::Column, 5);
    QCOMPARE(f.view.highlightedColumns(), std::vector<int>({ 6 }));
    f.view.onArrayDragStop(Axis::Column, 2);
    QCOMPARE(f.view.undoHistory()->count(), steps);
    QCOMPARE(columnOrder(f.model), (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
    QVERIFY(f.view.highlightedColumns().empty());
}

void TestTableViewHeaderSlots::frozenHeaderRowsRefuseTheDrag()
{
    ViewFixture f(10, 10);
    // Freezes rows 0 and 1. Row 1 is thus the last that refuses to start a drag, and row 2 the
    // first that accepts.
    freezeHeaders(f.model, f.view, 2, 0);
    QCOMPARE(f.view.numHeaderRows(), 2);
    f.view.onArrayDragStart(Axis::Row, 1);
    QCOMPARE(f.view.arrayDragAxisValue(), 3);
    f.view.onArrayDragStart(Axis::Row, 2);
    QCOMPARE(f.view.arrayDragAxisValue(), int(Axis::Row));
}

void TestTableViewHeaderSlots::rowDragUndoesInOneStep()
{
    ViewFixture f(10, 10);
    f.view.onVerticalSectionClicked(2);
    f.view.onVerticalMouseReleased();
    const int steps = f.view.undoHistory()->count();
    f.view.onArrayDragStart(Axis::Row, 2);
    f.view.onVerticalSectionEntered(5);
    // Row 5 is past the start row 2, so row 2 lands just after it. The move has to be a single
    // command, since one undo must bring back the whole order.
    f.view.onArrayDragStop(Axis::Row, 5);
    QCOMPARE(rowOrder(f.model), (QList<int> { 0, 1, 3, 4, 5, 2, 6, 7, 8, 9 }));
    QCOMPARE(f.view.undoHistory()->count(), steps + 1);
    f.view.undo();
    QCOMPARE(rowOrder(f.model), (QList<int> { 0, 1, 2, 3, 4, 5, 6, 7, 8, 9 }));
}

void TestTableViewHeaderSlots::columnDragCarriesEveryWidth()
{
    ViewFixture f(10, 10, QSize(800, 300));
    // Gives each column a width of its own, 30 to 39, so that a width which ends up at the wrong
    // column is noticed.
    for (int c = 0; c < 10; ++c)
        f.view.setColumnWidth(c, 30 + c);
    selectColumns(f.view, { 1 });
    f.view.onArrayDragStart(Axis::Column, 1);
    f.view.onArrayDragStop(Axis::Column, 4);
    QCOMPARE(columnOrder(f.model), (QList<int> { 0, 2, 3, 4, 1, 5, 6, 7, 8, 9 }));
    // The command places each moved width where its column went.
    const auto *command = dynamic_cast<const MoveLinesAbsoluteCommand *>(
        f.view.undoHistory()->command(f.view.undoHistory()->count() - 1));
    // The cast gives null when the last command is of another type. QVERIFY then leaves the test
    // before the pointer is used.
    QVERIFY(command);
    // Moving column 1 behind column 4 shifts 2, 3 and 4 one place left, so four positions change.
    // Width 31 goes to position 4, and 32, 33 and 34 each move up by one; columns outside this
    // span are not listed.
    QCOMPARE(command->changedCols, std::vector<int>({ 1, 2, 3, 4 }));
    QCOMPARE(command->oldWidths, std::vector<int>({ 31, 32, 33, 34 }));
    QCOMPARE(command->newWidths, std::vector<int>({ 32, 33, 34, 31 }));
}

void TestTableViewHeaderSlots::dragHighlightIsInUserNumbering()
{
    ViewFixture f(10, 10);
    // The number offset and the hidden column would both shift the result if they entered it. The
    // expected markers are plain view indexes: entering 3 gives 3 + 1 = 4, and entering 0, before
    // the start, gives 0.
    f.model->colNumberOffset = 5;
    f.model->setHiddenCols({ 0 }, true);
    selectColumns(f.view, { 1 });
    f.view.onArrayDragStart(Axis::Column, 1);
    f.view.onArrayDragIndexChanged(Axis::Column, 3);
    // Past the start the marker goes after the entered column.
    QCOMPARE(f.view.highlightedColumns(), std::vector<int>({ 4 }));
    // An index change for the other axis must leave the column marker alone while columns are
    // being dragged.
    f.view.onArrayDragIndexChanged(Axis::Row, 6);
    QCOMPARE(f.view.highlightedColumns(), std::vector<int>({ 4 }));
    f.view.onArrayDragIndexChanged(Axis::Column, 0);
    QCOMPARE(f.view.highlightedColumns(), std::vector<int>({ 0 }));
}

void TestTableViewHeaderSlots::entryExtendsFromTheAnchor()
{
    ViewFixture f(10, 10);
    f.view.onHorizontalSectionClicked(4);
    // While the press is held, each entry spans from the clicked column 4 to the entered one.
    // Going to 6 selects 4 to 6; turning back to 2 selects 2 to 4 and lets go of 5 and 6, so the
    // count is 30 both times.
    f.view.onHorizontalSectionEntered(6);
    QCOMPARE(f.model->numSelectedCells(), 30);
    f.view.onHorizontalSectionEntered(2);
    QVERIFY(wholeColumnSelected(f.view, 2));
    QVERIFY(wholeColumnSelected(f.view, 4));
    QVERIFY(!wholeColumnSelected(f.view, 5));
    QCOMPARE(f.model->numSelectedCells(), 30);
    f.view.onHorizontalMouseReleased();
    const int cells = f.model->numSelectedCells();
    // After the release an entry is mere hovering and must not change the selection.
    f.view.onHorizontalSectionEntered(8);
    QCOMPARE(f.model->numSelectedCells(), cells);
}

void TestTableViewHeaderSlots::doubleClickSortToggles()
{
    ViewFixture f(10, 10);
    f.view.onHorizontalSectionDoubleClicked(1);
    QCOMPARE(f.model->colSortIndicator.order, SortType::Ascending);
    QCOMPARE(f.model->colSortIndicator.index, 1);
    // With ten rows the row numbers have one digit, so text order and row order agree. The first
    // row alone then tells the direction: 0 for ascending, 9 for descending.
    QCOMPARE(rowOrder(f.model).first(), 0);
    f.view.onHorizontalSectionDoubleClicked(1);
    QCOMPARE(f.model->colSortIndicator.order, SortType::Descending);
    QCOMPARE(rowOrder(f.model).first(), 9);
    f.view.onHorizontalSectionDoubleClicked(1);
    QCOMPARE(f.model->colSortIndicator.order, SortType::Ascending);
    QCOMPARE(rowOrder(f.model).first(), 0);
    // Another column starts ascending again.
    f.view.onHorizontalSectionDoubleClicked(1);
    // The call before this one left column 1 descending, so an order carried over to column 2
    // would show here.
    f.view.onHorizontalSectionDoubleClicked(2);
    QCOMPARE(f.model->colSortIndicator.order, SortType::Ascending);
    QCOMPARE(f.model->colSortIndicator.index, 2);
}

void TestTableViewHeaderSlots::gapShowsOnlyHiddenOnes_data()
{
    QTest::addColumn<std::vector<int>>("hidden");
    QTest::addColumn<int>("beforeData");
    QTest::addColumn<int>("afterData");
    QTest::addColumn<std::vector<int>>("left");

    // The neighbours are data columns, and -1 stands for no visible column on that side. Data
    // column 5 is visible inside the first gap, so the slot has to show 4 and 6 around it and
    // leave 1 and 9, which are outside, hidden.
    QTest::newRow("between data columns 3 and 7")
        << std::vector<int> { 1, 4, 6, 9 } << 3 << 7 << std::vector<int> { 1, 9 };
    QTest::newRow("before the first visible column")
        << std::vector<int> { 0, 1, 5 } << -1 << 2 << std::vector<int> { 5 };
    QTest::newRow("after the last visible column")
        << std::vector<int> { 2, 8, 9 } << 7 << -1 << std::vector<int> { 2 };
}

void TestTableViewHeaderSlots::gapShowsOnlyHiddenOnes()
{
    QFETCH(std::vector<int>, hidden);
    QFETCH(int, beforeData);
    QFETCH(int, afterData);
    QFETCH(std::vector<int>, left);

    ViewFixture f(10, 10);
    f.model->setHiddenCols(hidden, true);
    // The slot takes visible indexes, so this must run after the columns are hidden. With 1, 4, 6
    // and 9 hidden, data column 3 is visible column 2 and data column 7 is visible column 4. The
    // argument must be a column that is shown, since front() needs a non-empty result.
    auto visible
        = [&](int data) { return data < 0 ? -1 : f.model->getVisibleCols({ data }).front(); };
    const int steps = f.view.undoHistory()->count();
    f.view.onShowHiddenSectionsInHeaderGap(Axis::Column, visible(beforeData), visible(afterData));
    QCOMPARE(f.model->hiddenCols, left);
    QCOMPARE(f.view.undoHistory()->count(), steps + 1);
    // Showing the columns is an undoable step, yet the view must still report its undo stack as
    // clean afterwards.
    QVERIFY(f.view.isUndoStackClean());
    f.view.undo();
    QCOMPARE(f.model->hiddenCols, hidden);
}

void TestTableViewHeaderSlots::removeFilterEntry()
{
    ViewFixture f(10, 10);
    FilterData filter;
    filter.location = Range(2, RangeType::Column, 0);
    filter.pattern = QStringLiteral("*");
    filter.enabled = true;
    filter.compile();
    // The second filter, on data column 5, is there to show that a removal takes out just the one
    // for the requested column.
    FilterData other = filter;
    other.location = Range(5, RangeType::Column, 0);
    f.model->setFilters({ filter, other }, false, false);
    // Data column 2 shows at visible column 1 once column 0 is hidden.
    f.model->setHiddenCols({ 0 }, true);
    const int steps = f.view.undoHistory()->count();
    // Visible column 0 is data column 1, which has no filter, so the request must not leave an
    // empty step in the history.
    f.view.onRemoveColumnFilterRequested(0);
    QCOMPARE(f.view.undoHistory()->count(), steps);
    f.view.onRemoveColumnFilterRequested(1);
    QCOMPARE(f.view.undoHistory()->count(), steps + 1);
    QCOMPARE(f.model->filters.size(), std::size_t(1));
    QCOMPARE(f.model->filters.front().location.startCol, 5);
    f.view.undo();
    QCOMPARE(f.model->filters.size(), std::size_t(2));
}

void TestTableViewHeaderSlots::cornerButton()
{
    ViewFixture f(10, 10);
    // Puts the main cell away from the origin, to show that selecting everything through the
    // corner button keeps it where it was.
    f.view.moveSelection(3, 2);
    f.view.onTopLeftCornerButtonClicked();
    QCOMPARE(f.model->numSelectedCells(), 100);
    QCOMPARE(f.model->selection.size(), std::size_t(1));
    QCOMPARE(f.model->selection.front().type, RangeType::Block);
    QCOMPARE(mainCell(f.model), Range(3, 2, 1));

    selectColumns(f.view, { 1 });
    const std::size_t before = f.model->selection.size();
    f.view.onTopLeftCornerButtonCtrlClicked();
    // The column selected before lies inside the full block, and its cells are counted once: 100,
    // not 110. The earlier ranges stay in the selection, so their number may not shrink.
    QCOMPARE(f.model->numSelectedCells(), 100);
    QVERIFY(f.model->selection.size() >= before);
    QCOMPARE(mainCell(f.model), Range(0, 1, 1));
}

void TestTableViewHeaderSlots::refreshHeadersTakesModelCounts()
{
    ViewFixture f(10, 10);
    f.model->numHeaderRows = 2;
    f.model->numHeaderCols = 1;
    // Asking for the column axis alone must still bring over both header counts, and pass the row
    // count on to the top frozen pane.
    f.view.refreshHeaders(Axis::Column);
    QCOMPARE(f.view.numHeaderRows(), 2);
    QCOMPARE(f.view.numHeaderCols(), 1);
    QCOMPARE(f.view.topFrozenPane()->numHeaderRows(), 2);
    // The headers' reset keeps the widths the user gave.
    f.view.setColumnWidth(3, 77);
    f.view.refreshHeaders(Axis::Both);
    QCOMPARE(f.view.columnWidth(3), 77);
}

void TestTableViewHeaderSlots::previewModeIgnoresTheSlots_data()
{
    QTest::addColumn<std::function<void(TableView &)>>("call");

    using Call = std::function<void(TableView &)>;
    // The lambda is wrapped in Call because Qt Test checks the type of each value against its
    // column, and a bare lambda has a type of its own.
    QTest::newRow("double click sorts nothing")
        << Call([](TableView &v) { v.onHorizontalSectionDoubleClicked(1); });
    QTest::newRow("drag stop moves nothing")
        << Call([](TableView &v) { v.onArrayDragStop(Axis::Column, 6); });
    QTest::newRow("gap shows nothing")
        << Call([](TableView &v) { v.onShowHiddenSectionsInHeaderGap(Axis::Column, 2, 3); });
    QTest::newRow("drag start starts nothing")
        << Call([](TableView &v) { v.onArrayDragStart(Axis::Column, 5); });
}

void TestTableViewHeaderSlots::previewModeIgnoresTheSlots()
{
    QFETCH(std::function<void(TableView &)>, call);

    ViewFixture f(10, 10);
    // Hiding 3 and 4 gives the gap slot something to show: visible columns 2 and 3 are then data
    // columns 2 and 5.
    f.model->setHiddenCols({ 3, 4 }, true);
    selectColumns(f.view, { 2 });
    // The drag is started before preview mode is switched on, so the drag stop has a running drag
    // it could act on.
    f.view.onArrayDragStart(Axis::Column, 2);
    f.view.setPreviewMode(true);
    // The state is recorded after the switch to preview mode, so the comparisons below cover the
    // slot call alone.
    const int steps = f.view.undoHistory()->count();
    const int axis = f.view.arrayDragAxisValue();
    const std::vector<int> sections = f.view.arrayDragSections();
    call(f.view);
    QCOMPARE(f.view.arrayDragSections(), sections);
    QCOMPARE(f.view.undoHistory()->count(), steps);
    QCOMPARE(f.view.arrayDragAxisValue(), axis);
    QCOMPARE(f.model->hiddenCols, std::vector<int>({ 3, 4 }));
    QCOMPARE(columnOrder(f.model).first(), 0);
}

void TestTableViewHeaderSlots::handleDoubleClickFitsTheSelection_data()
{
    QTest::addColumn<bool>("rows");
    QTest::newRow("column handle") << false;
    QTest::newRow("row handle") << true;
}

void TestTableViewHeaderSlots::handleDoubleClickFitsTheSelection()
{
    QFETCH(bool, rows);
    ViewFixture f(10, 10);
    QHeaderView *header = rows ? f.view.verticalHeader() : f.view.horizontalHeader();
    // Each line starts well above the size its contents need, so that a fit shows up as a smaller
    // size.
    const int large = rows ? 80 : 200;
    for (int s = 0; s < 10; ++s)
        header->resizeSection(s, large);
    const auto size = [header](int s) { return header->sectionSize(s); };
    const auto doubleClickHandle = [&f, rows](int s) {
        rows ? f.view.onVerticalSectionHandleDoubleClicked(s)
             : f.view.onHorizontalSectionHandleDoubleClicked(s);
    };
    selectLines(f.view, rows, { 1, 2, 3 });
    QUndoStack *stack = f.view.undoHistory();
    const int before = stack->count();

    doubleClickHandle(2);
    const int fitted = rows ? f.view.computeAutoFitRowHeight(1)
                            : f.view.computeAutoFitColumnWidth(
                                1, f.view.horizontalHeader()->resizeContentsPrecision(), -1);
    // If the fitted size were not below the starting one, the size checks that follow could not
    // tell a fit from no change.
    QVERIFY(fitted < large);
    // Retries while events are processed, so the new size may also arrive after the slot has
    // returned.
    QTRY_COMPARE(size(1), fitted);
    QCOMPARE(size(3), fitted);
    QCOMPARE(size(4), large);
    // Three lines change size, but they share one command, so the single undo below restores them
    // all.
    QCOMPARE(stack->count(), before + 1);
    QCOMPARE(stack->command(stack->count() - 1)->text(),
             rows ? QStringLiteral("Resize Row(s)") : QStringLiteral("Resize Column(s)"));

    stack->undo();
    for (int s : { 1, 2, 3 })
        QCOMPARE(size(s), large);

    // Outside the selection only the double-clicked line is the standard handling's to size.
    doubleClickHandle(6);
    // Lets any resize put off to the event loop run first; otherwise the check for unchanged sizes
    // could pass too early.
    QTest::qWait(0);
    QCoreApplication::processEvents();
    for (int s : { 1, 2, 3, 6 })
        QCOMPARE(size(s), large);
}

void TestTableViewHeaderSlots::pendingCornerScrollsOutsideFrozenHeaders()
{
    // The 200 rows put row 150 far outside the viewport, and the window has to be exposed for
    // scroll range and row positions to mean anything.
    ViewFixture f(200, 10);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 2, 0);
    QScrollBar *bar = f.view.verticalScrollBar();
    QCOMPARE(bar->value(), 0);

    // A drag's corner far below the viewport brings its row into view.
    f.view.onNewPendingSelectionCorner(Range(150, 2, 1));
    QVERIFY(bar->value() > 0);
    const int y = f.view.rowViewportPosition(150);
    // The row must be in view as a whole: its top not above the viewport and its bottom not below
    // it.
    QVERIFY(y >= 0);
    QVERIFY(y + f.view.rowHeight(150) <= f.view.viewport()->height());

    // A corner inside the frozen header rows is always in view: the grid stays where it is.
    const int scrolled = bar->value();
    // Row 1 is one of the two frozen rows. Scrolling to it as to an ordinary row would send the
    // bar back towards the top.
    f.view.onNewPendingSelectionCorner(Range(1, 2, 1));
    QCOMPARE(bar->value(), scrolled);
}

// The Q_OBJECT class is defined in this .cpp, so the moc output has to be included after it;
// without that its meta-object would be missing at link time.
QTEST_MAIN(TestTableViewHeaderSlots)
#include "tst_tableview_headerslots.moc"
