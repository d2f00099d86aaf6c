/*
 * Checks that three frozen panes, top, left and corner, stay consistent with the grid they lie
 * over. A test builds a view over a generated table, freezes header rows and columns, changes the
 * grid, a pane or the model, and compares geometry, section sizes, hidden sections and scroll
 * values on both sides. Changes that arrive through the event loop are awaited with QTRY macros,
 * the others are compared at once. The later tests cover panes that receive sections in later
 * turns and a view that is taken down in steps. Tests that change a static bound or slice restore
 * it through a scope object, since it is shared by the whole process.
 */
#include "headerfreeze.h"
#include "table/view/frozentableview.h"
#include "table/view/sectionfeed.h"
#include "viewfixture.h"

#include <QHeaderView>
#include <QPointer>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

// The frozen header panes over the grid: where they stand, how large they are, which show,
// and how section sizes and hidden sections travel between them and the grid.
class TestTableViewPanes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void positions_data();
    void positions();
    void sizesAreSectionSums();
    void visibility_data();
    void visibility();
    void resizingHeaderSectionInPaneResizesGrid_data();
    void resizingHeaderSectionInPaneResizesGrid();
    void hiddenHeaderSections_data();
    void hiddenHeaderSections();
    void paneRefreshRectangle_data();
    void paneRefreshRectangle();
    void panesFollowResizes();
    void detachedPanesIgnoreEveryOperation();
    void paneShownLateTakesTheGridAsItIs_data();
    void paneShownLateTakesTheGridAsItIs();
    void transposedTableKeepsEveryPaneInStep_data();
    void transposedTableKeepsEveryPaneInStep();
    void shownPanesHearOfHeaderDataChanges_data();
    void shownPanesHearOfHeaderDataChanges();
    void endStepsLetGoOfOneViewAtATime_data();
    void endStepsLetGoOfOneViewAtATime();
    void largeAppendsReachThePanesInLaterTurns_data();
    void largeAppendsReachThePanesInLaterTurns();
    void endingTableLeavesLatePanesAlone();
};

namespace {

// Counts the paint events of one widget from the moment it is constructed. It declares no signals
// or slots of its own and so needs no Q_OBJECT. Qt drops the filter when the counter is destroyed,
// so it can live on the stack of a test.
struct PaintCounter : QObject
{
    explicit PaintCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 0 or 1. Returning false lets the event go on to the widget;
        // returning true would swallow it and the header would not be painted.
        count += event->type() == QEvent::Paint;
        return false;
    }
    int count = 0;
};

// Any kind other than top and left gives the corner pane, so a new kind would need its own case
// here.
FrozenTableView *pane(TableView &view, int kind)
{
    switch (kind) {
    case AbstractTableView::topPaneKind:
        return view.topFrozenPane();
    case AbstractTableView::leftPaneKind:
        return view.leftFrozenPane();
    default:
        return view.cornerFrozenPane();
    }
}

} // namespace

// QtTest calls this slot once, before the first test function.
void TestTableViewPanes::initTestCase()
{
    registerRangeMetaTypes();
}

void TestTableViewPanes::positions_data()
{
    QTest::addColumn<bool>("rowLabels");
    QTest::addColumn<bool>("columnLabels");

    QTest::newRow("both labels") << true << true;
    QTest::newRow("no row labels") << false << true;
    QTest::newRow("no column labels") << true << false;
    QTest::newRow("no labels") << false << false;
}

void TestTableViewPanes::positions()
{
    QFETCH(bool, rowLabels);
    QFETCH(bool, columnLabels);

    ViewFixture f(30, 10);
    QVERIFY(f.exposed);
    f.view.verticalHeader()->setVisible(rowLabels);
    f.view.horizontalHeader()->setVisible(columnLabels);
    freezeHeaders(f.model, f.view, 1, 1);
    // A hidden header counts as 0, since its width() need not be 0 while it is hidden.
    const int w = rowLabels ? f.view.verticalHeader()->width() : 0;
    const int h = columnLabels ? f.view.horizontalHeader()->height() : 0;
    // Without this check a zero width would make the expected positions with and without row
    // labels the same, and the test would prove little.
    if (rowLabels)
        QVERIFY(w > 0);
    // The top pane starts at x 0 because it carries its own row labels, which lie over the grid's;
    // the left pane starts at y 0 for the same reason with column labels. The corner pane is
    // offset by both.
    QCOMPARE(f.view.topFrozenPane()->pos(), QPoint(0, h));
    QCOMPARE(f.view.leftFrozenPane()->pos(), QPoint(w, 0));
    QCOMPARE(f.view.cornerFrozenPane()->pos(), QPoint(w, h));
}

void TestTableViewPanes::sizesAreSectionSums()
{
    ViewFixture f(30, 10);
    QVERIFY(f.exposed);
    f.view.setColumnWidth(1, 45);
    freezeHeaders(f.model, f.view, 3, 2);
    // Rows 0 to 2 are header rows, and hiding row 1 leaves two of 20 pixels. The two calls below
    // have the panes take the new height before it is compared.
    f.view.setRowHidden(1, true);
    f.view.setHorizontalFrozenHeight();
    f.view.setCornerFrozenHeight();
    // The top pane is 2 pixels higher than its rows, 42 here, while the corner pane is exactly 40.
    // The same 2 returns wherever a test computes the height of the top pane.
    QCOMPARE(f.view.topFrozenPane()->height(), 20 + 20 + 2);
    QCOMPARE(f.view.cornerFrozenPane()->height(), 40);
    // Column 0 keeps its 30 pixels and column 1 was widened to 45 before freezing, so both panes
    // must have read the grid's sizes and not a default.
    QCOMPARE(f.view.leftFrozenPane()->width(), 30 + 45);
    QCOMPARE(f.view.cornerFrozenPane()->width(), 30 + 45);
    // The top pane reaches from the view's left edge across row labels and viewport, plus one
    // frame width; the left pane does the same downwards.
    QCOMPARE(f.view.topFrozenPane()->width(),
             f.view.verticalHeader()->width() + f.view.viewport()->width() + f.view.frameWidth());
    QCOMPARE(f.view.leftFrozenPane()->height(),
             f.view.horizontalHeader()->height() + f.view.viewport()->height()
                 + f.view.frameWidth());
}

void TestTableViewPanes::visibility_data()
{
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<int>("headerCols");
    QTest::addColumn<bool>("freeze");
    QTest::addColumn<bool>("top");
    QTest::addColumn<bool>("left");

    QTest::newRow("header rows alone") << 1 << 0 << true << true << false;
    QTest::newRow("header columns alone") << 0 << 2 << true << false << true;
    QTest::newRow("both, the corner on top") << 2 << 1 << true << true << true;
    QTest::newRow("no header rows never shows the top pane") << 0 << 0 << true << false << false;
    QTest::newRow("not frozen") << 2 << 1 << false << false << false;
}

void TestTableViewPanes::visibility()
{
    QFETCH(int, headerRows);
    QFETCH(int, headerCols);
    QFETCH(bool, freeze);
    QFETCH(bool, top);
    QFETCH(bool, left);

    ViewFixture f(30, 10);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, headerRows, headerCols);
    // The flags are plain members, and writing them changes nothing on screen.
    // updateFrozenViewsVisibility has to follow, and it weighs them against the header counts:
    // with no header rows the top pane stays hidden even when frozen.
    f.view.freezeHeaderRows = freeze;
    f.view.freezeHeaderCols = freeze;
    f.view.updateFrozenViewsVisibility();
    QCOMPARE(f.view.topFrozenPane()->isVisible(), top);
    QCOMPARE(f.view.leftFrozenPane()->isVisible(), left);
    QCOMPARE(f.view.cornerFrozenPane()->isVisible(), top && left);
    // Shown or hidden, every pane keeps the model: taking it when shown would make a section
    // for every row at once.
    QAbstractItemModel *model = f.view.model();
    QCOMPARE(f.view.topFrozenPane()->model(), model);
    QCOMPARE(f.view.leftFrozenPane()->model(), model);
    QCOMPARE(f.view.cornerFrozenPane()->model(), model);
    if (top && left) {
        // Among sibling widgets a later child is painted over an earlier one, so the order of
        // children() tells the stacking. The corner has to come after both others because they
        // overlap in its area.
        const QObjectList children = f.view.children();
        QVERIFY(children.indexOf(f.view.cornerFrozenPane())
                > children.indexOf(f.view.topFrozenPane()));
        QVERIFY(children.indexOf(f.view.cornerFrozenPane())
                > children.indexOf(f.view.leftFrozenPane()));
    }
    // With two header rows the frozen height is 20 * 2 + 2 = 42. With the top pane hidden it is 0,
    // so the grid reserves no space for it.
    QCOMPARE(f.view.frozenHeight(), top ? 20 * headerRows + 2 : 0);
}

void TestTableViewPanes::resizingHeaderSectionInPaneResizesGrid_data()
{
    QTest::addColumn<bool>("row");
    QTest::newRow("a header row in the top pane") << true;
    QTest::newRow("a header column in the left pane") << false;
}

void TestTableViewPanes::resizingHeaderSectionInPaneResizesGrid()
{
    QFETCH(bool, row);

    ViewFixture f(30, 10);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 2, 2);
    // From the pane's own header, and from the grid's.
    if (row) {
        // The change in the grid must be in the pane by the time the call returns; there is no
        // waiting here.
        f.view.setRowHeight(0, 26);
        QCOMPARE(f.view.topFrozenPane()->rowHeight(0), 26);
        QCOMPARE(f.view.topFrozenPane()->height(), 26 + 20 + 2);
        // Row 0 goes back to 20 so that the next sum contains one change alone: 20 + 35 + 2 = 57
        // for the top pane and 55 for the corner.
        f.view.setRowHeight(0, 20);
        // Now the change starts in a pane. It has to reach the grid and from there the corner,
        // which shows the same header rows.
        f.view.topFrozenPane()->setRowHeight(1, 35);
        QCOMPARE(f.view.rowHeight(1), 35);
        QCOMPARE(f.view.topFrozenPane()->height(), 20 + 35 + 2);
        QCOMPARE(f.view.cornerFrozenPane()->height(), 20 + 35);
    } else {
        f.view.setColumnWidth(1, 44);
        QCOMPARE(f.view.leftFrozenPane()->columnWidth(1), 44);
        QCOMPARE(f.view.cornerFrozenPane()->width(), 30 + 44);
        f.view.setColumnWidth(1, 30);
        f.view.leftFrozenPane()->setColumnWidth(0, 50);
        QCOMPARE(f.view.columnWidth(0), 50);
        QCOMPARE(f.view.leftFrozenPane()->width(), 50 + 30);
        QCOMPARE(f.view.cornerFrozenPane()->width(), 50 + 30);
    }
}

void TestTableViewPanes::hiddenHeaderSections_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<bool>("hidden");

    QTest::newRow("a header section") << 1 << true;
    // Two sections are frozen, so index 2 is the first one past them, and asking to hide it in a
    // pane must have no effect.
    QTest::newRow("a section below the header count") << 2 << false;
}

void TestTableViewPanes::hiddenHeaderSections()
{
    QFETCH(int, index);
    QFETCH(bool, hidden);

    ViewFixture f(30, 10);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 2, 2);
    f.view.setHorizontalFrozenRowHidden(index, true);
    f.view.setCornerFrozenRowHidden(index, true);
    f.view.setVerticalFrozenColHidden(index, true);
    f.view.setCornerFrozenColHidden(index, true);
    QCOMPARE(f.view.topFrozenPane()->isRowHidden(index), hidden);
    QCOMPARE(f.view.cornerFrozenPane()->isRowHidden(index), hidden);
    QCOMPARE(f.view.leftFrozenPane()->isColumnHidden(index), hidden);
    QCOMPARE(f.view.cornerFrozenPane()->isColumnHidden(index), hidden);

    // One row and one column are shown again, which covers both directions. For index 2 these
    // sections were not hidden in the first place, so the calls must simply leave them as they
    // are.
    f.view.setHorizontalFrozenRowHidden(index, false);
    f.view.setCornerFrozenColHidden(index, false);
    QVERIFY(!f.view.topFrozenPane()->isRowHidden(index));
    QVERIFY(!f.view.cornerFrozenPane()->isColumnHidden(index));
}

void TestTableViewPanes::paneRefreshRectangle_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("top pane") << int(AbstractTableView::topPaneKind);
    QTest::newRow("left pane") << int(AbstractTableView::leftPaneKind);
    QTest::newRow("corner pane") << int(AbstractTableView::cornerPaneKind);
}

void TestTableViewPanes::paneRefreshRectangle()
{
    QFETCH(int, kind);

    // The table is large enough for both scroll bars to reach the values set below; a smaller one
    // would clamp them and shift the expected first row and column.
    ViewFixture f(200, 40);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 2, 1);
    f.view.horizontalScrollBar()->setValue(95);
    f.view.verticalScrollBar()->setValue(130);
    FrozenTableView *p = pane(f.view, kind);
    // The spy is attached after scrolling, so it records just what refresh() emits: a single
    // dataChanged whose two indexes are the corners of the visible part of the pane.
    QSignalSpy spy(f.model, &QAbstractItemModel::dataChanged);
    p->refresh();
    QCOMPARE(spy.size(), 1);
    const QModelIndex from = spy.at(0).at(0).toModelIndex();
    const QModelIndex to = spy.at(0).at(1).toModelIndex();
    // The panes scroll with the grid along their free axis: columns 3 (95 / 30) onwards in
    // the top pane, rows 6 (130 / 20) onwards in the left pane.
    const int lastCol = p->columnAt(p->viewport()->width() - 1);
    const int lastRow = p->rowAt(p->viewport()->height() - 1);
    switch (kind) {
    case AbstractTableView::topPaneKind:
        // QPoint serves here as a pair of column and row, in that order. Column 3 starts at pixel
        // 90, so at a scroll of 95 it is cut but still visible and belongs to the refreshed area.
        QCOMPARE(QPoint(from.column(), from.row()), QPoint(3, 0));
        QCOMPARE(QPoint(to.column(), to.row()), QPoint(lastCol, 1));
        QVERIFY(lastCol > 3);
        break;
    case AbstractTableView::leftPaneKind:
        // One header column is frozen, so the rectangle is a single column wide, from row 6, which
        // starts at pixel 120, down to the last visible row.
        QCOMPARE(QPoint(from.column(), from.row()), QPoint(0, 6));
        QCOMPARE(QPoint(to.column(), to.row()), QPoint(0, lastRow));
        QVERIFY(lastRow > 6);
        break;
    default:
        // The corner does not scroll in either direction: its area stays at rows 0 to 1 of column
        // 0 although the grid has moved.
        QCOMPARE(QPoint(from.column(), from.row()), QPoint(0, 0));
        QCOMPARE(QPoint(to.column(), to.row()), QPoint(0, 1));
        break;
    }
}

void TestTableViewPanes::panesFollowResizes()
{
    ViewFixture f(300, 10);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 1, 1);
    // The expected sizes are functions because QTRY_COMPARE evaluates both sides again on each
    // attempt. A value stored once could be out of date as soon as the header or viewport changes
    // during the wait.
    const auto expectedTopWidth = [&f] {
        return f.view.verticalHeader()->width() + f.view.viewport()->width() + f.view.frameWidth();
    };
    const auto expectedLeftHeight = [&f] {
        return f.view.horizontalHeader()->height() + f.view.viewport()->height()
            + f.view.frameWidth();
    };
    f.view.resize(520, 410);
    QTRY_COMPARE(f.view.topFrozenPane()->width(), expectedTopWidth());
    QTRY_COMPARE(f.view.leftFrozenPane()->height(), expectedLeftHeight());

    // Wider row numbers widen the row labels: the panes beside them move along.
    f.view.verticalScrollBar()->setValue(f.view.verticalScrollBar()->maximum());
    QTRY_COMPARE(f.view.leftFrozenPane()->pos(), QPoint(f.view.verticalHeader()->width(), 0));
    QTRY_COMPARE(f.view.topFrozenPane()->width(), expectedTopWidth());
}

void TestTableViewPanes::detachedPanesIgnoreEveryOperation()
{
    ViewFixture f(30, 10);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 2, 2);
    // The geometry is stored while the panes are attached. The operations below would move or
    // resize attached panes, so an unchanged rectangle shows that they were ignored.
    const QRect top = f.view.topFrozenPane()->geometry();
    const QRect left = f.view.leftFrozenPane()->geometry();
    f.view.setFrozenViewsEnabled(false);
    QVERIFY(!f.view.frozenPanesAreAttached());
    f.view.verticalHeader()->hide();
    f.view.setRowHeight(0, 50);
    f.view.setColumnWidth(0, 60);
    f.view.setFrozenPos();
    f.view.setFrozenRowHeights(true);
    f.view.setFrozenColWidths(true);
    f.view.setHorizontalFrozenRowHidden(0, true);
    f.view.setVerticalFrozenColHidden(0, true);
    // The handler for a row resized in a pane is called directly, with old size 20 and new size
    // 40. Were the panes attached, it would pass the size on; here grid row 1 must stay at 20.
    f.view.frozenRowResized(1, 20, 40);
    f.view.updateFrozenViewsVisibility();
    QCOMPARE(f.view.topFrozenPane()->geometry(), top);
    QCOMPARE(f.view.leftFrozenPane()->geometry(), left);
    QVERIFY(!f.view.topFrozenPane()->isRowHidden(0));
    QVERIFY(!f.view.leftFrozenPane()->isColumnHidden(0));
    QCOMPARE(f.view.rowHeight(1), 20);
    QVERIFY(f.view.topFrozenPane()->isHidden());

    // Attached again, the panes take the grid's sizes and places as they are now.
    f.view.setFrozenViewsEnabled(true);
    QVERIFY(f.view.topFrozenPane()->isVisible());
    QCOMPARE(f.view.topFrozenPane()->rowHeight(0), 50);
    QCOMPARE(f.view.leftFrozenPane()->columnWidth(0), 60);
    QCOMPARE(f.view.topFrozenPane()->geometry().height(),
             f.view.rowHeight(0) + f.view.rowHeight(1) + 2);
}

void TestTableViewPanes::paneShownLateTakesTheGridAsItIs_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<bool>("cols");
    QTest::newRow("header rows frozen") << true << false;
    QTest::newRow("header columns frozen") << false << true;
    QTest::newRow("both frozen") << true << true;
}

void TestTableViewPanes::paneShownLateTakesTheGridAsItIs()
{
    QFETCH(bool, rows);
    QFETCH(bool, cols);

    ViewFixture f(300, 40);
    QVERIFY(f.exposed);
    // The panes are frozen first and then released, so the test covers panes that were set up once
    // and are now hidden, not ones that were never used.
    freezeHeaders(f.model, f.view, 2, 2);
    f.view.setFreezeHeaderRows(false, false);
    f.view.setFreezeHeaderColumns(false, false);
    // What the grid takes while its panes are hidden, they learn when shown: sizes of header
    // and other sections, and where the grid is scrolled to.
    const auto changeGrid = [&f](int step) {
        f.view.setRowHeight(1, 31 + step);
        f.view.setRowHeight(24, 44 + step);
        f.view.setColumnWidth(0, 52 + step);
        f.view.setColumnWidth(15, 61 + step);
        f.view.verticalScrollBar()->setValue(230 + step);
        f.view.horizontalScrollBar()->setValue(170 + step);
    };
    // A failing QCOMPARE returns from the lambda alone. The test is marked as failed, but the code
    // after the call still runs.
    const auto check = [&f, rows, cols] {
        const std::vector<std::pair<FrozenTableView *, bool>> panes {
            { f.view.topFrozenPane(), rows },
            { f.view.leftFrozenPane(), cols },
            { f.view.cornerFrozenPane(), rows && cols }
        };
        for (const auto &[p, shown] : panes) {
            QCOMPARE(p->isVisible(), shown);
            QCOMPARE(p->model(), f.view.model());
        }
        FrozenTableView *top = f.view.topFrozenPane();
        FrozenTableView *left = f.view.leftFrozenPane();
        FrozenTableView *corner = f.view.cornerFrozenPane();
        if (rows) {
            for (int r : { 0, 1 }) {
                QCOMPARE(top->rowHeight(r), f.view.rowHeight(r));
                // The top pane does not scroll vertically, so row 1 lies directly below row 0
                // although the grid is scrolled by 230.
                QCOMPARE(top->rowViewportPosition(r), r ? f.view.rowHeight(0) : 0);
            }
            QCOMPARE(top->height(), f.view.rowHeight(0) + f.view.rowHeight(1) + 2);
            QCOMPARE(top->horizontalScrollBar()->value(), f.view.horizontalScrollBar()->value());
            // Comparing the position of each column covers the widths and the scroll offset
            // together: one wrong width would shift all columns after it.
            for (int c = 0; c < f.model->columnCount(); ++c)
                QCOMPARE(top->columnViewportPosition(c), f.view.columnViewportPosition(c));
        }
        if (cols) {
            for (int c : { 0, 1 })
                QCOMPARE(left->columnWidth(c), f.view.columnWidth(c));
            // In the first round this is 52 + 30 = 82, in the second 57 + 30 = 87; column 1 keeps
            // its width.
            QCOMPARE(left->width(), f.view.columnWidth(0) + f.view.columnWidth(1));
            QCOMPARE(left->verticalScrollBar()->value(), f.view.verticalScrollBar()->value());
            for (int r = 0; r < f.model->rowCount(); ++r)
                QCOMPARE(left->rowViewportPosition(r), f.view.rowViewportPosition(r));
        }
        if (rows && cols) {
            // The corner is checked on the header row and the header column that were resized, one
            // from each axis.
            QCOMPARE(corner->rowHeight(1), f.view.rowHeight(1));
            QCOMPARE(corner->columnWidth(0), f.view.columnWidth(0));
        }
    };

    changeGrid(0);
    f.view.setFreezeHeaderRows(rows, false);
    f.view.setFreezeHeaderColumns(cols, false);
    check();

    // Hidden again, the panes keep following the grid; shown once more, they match it.
    f.view.setFreezeHeaderRows(false, false);
    f.view.setFreezeHeaderColumns(false, false);
    QVERIFY(f.view.topFrozenPane()->isHidden());
    QVERIFY(f.view.cornerFrozenPane()->isHidden());
    // The grid changes while the panes are hidden for the second time, when they already hold
    // sections and scroll values from the first round.
    changeGrid(5);
    f.view.setFreezeHeaderRows(rows, false);
    f.view.setFreezeHeaderColumns(cols, false);
    check();
}

void TestTableViewPanes::transposedTableKeepsEveryPaneInStep_data()
{
    QTest::addColumn<int>("headerRows");
    QTest::addColumn<int>("headerCols");
    QTest::addColumn<bool>("hideLines");
    QTest::addColumn<int>("slice");

    // Transposing turns 7 columns into 40. That growth is far larger than a slice of 3 to 5 lines,
    // so those rows go through growth in several parts, while the default slice covers it in one.
    QTest::newRow("header row and column, lines added in slices") << 1 << 1 << false << 4;
    QTest::newRow("header rows only, in slices") << 2 << 0 << false << 5;
    QTest::newRow("hidden lines, in slices") << 1 << 2 << true << 3;
    QTest::newRow("header row and column, in one step")
        << 1 << 1 << false << TableModel::defaultDisplayGrowthSlice;
}

void TestTableViewPanes::transposedTableKeepsEveryPaneInStep()
{
    QFETCH(int, headerRows);
    QFETCH(int, headerCols);
    QFETCH(bool, hideLines);
    QFETCH(int, slice);

    ViewFixture f(40, 7);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, headerRows, headerCols);
    if (hideLines) {
        // Rows 6 and 20 and column 4 disappear, which leaves 38 rows and 6 columns to be
        // displayed. All of them lie outside the frozen header.
        f.model->setHiddenRows({ 6, 20 }, true);
        f.model->setHiddenCols({ 4 }, true);
    }
    TableModel::setDisplayGrowthSlice(slice);
    // The slice is static and would otherwise stay small for later tests. The destructor runs on
    // an early return from a failed check too.
    const struct SliceReset
    {
        ~SliceReset() { TableModel::setDisplayGrowthSlice(TableModel::defaultDisplayGrowthSlice); }
    } reset;
    f.view.setRowHeight(0, 27);
    f.view.setColumnWidth(0, 55);

    FrozenTableView *top = f.view.topFrozenPane();
    FrozenTableView *left = f.view.leftFrozenPane();
    FrozenTableView *corner = f.view.cornerFrozenPane();
    // Every view has a section per displayed line; the panes take the grid's sizes and hidden
    // sections where they show them: the top pane every column, the left pane every row.
    const auto check = [&](int visibleRows, int visibleCols) {
        QCOMPARE(f.model->getVisibleRowCount(), visibleRows);
        QCOMPARE(f.model->getVisibleColCount(), visibleCols);
        for (QTableView *view :
             { static_cast<QTableView *>(&f.view), static_cast<QTableView *>(top),
               static_cast<QTableView *>(left), static_cast<QTableView *>(corner) }) {
            QCOMPARE(view->model(), f.view.model());
            QCOMPARE(view->verticalHeader()->count(), f.model->rowCount());
            QCOMPARE(view->horizontalHeader()->count(), f.model->columnCount());
        }
        // The model may hold more lines than are visible, so this is a lower bound, while the
        // header counts above must match the model exactly.
        QVERIFY(f.model->rowCount() >= visibleRows);
        QVERIFY(f.model->columnCount() >= visibleCols);
        // The lambda is called anew on each attempt, so the top pane may take its columns in later
        // turns of the event loop. The checks after it are made once and rely on that wait being
        // over.
        QTRY_VERIFY([&] {
            for (int c = 0; c < f.model->columnCount(); ++c) {
                if (top->columnWidth(c) != f.view.columnWidth(c)
                    || top->isColumnHidden(c) != f.view.isColumnHidden(c))
                    return false;
            }
            return true;
        }());
        for (int r = 0; r < f.model->rowCount(); ++r) {
            QCOMPARE(left->rowHeight(r), f.view.rowHeight(r));
            QCOMPARE(left->isRowHidden(r), f.view.isRowHidden(r));
        }
        for (int r = 0; r < f.model->numHeaderRows; ++r) {
            QCOMPARE(top->rowHeight(r), f.view.rowHeight(r));
            QCOMPARE(corner->rowHeight(r), f.view.rowHeight(r));
        }
        for (int c = 0; c < f.model->numHeaderCols; ++c) {
            QCOMPARE(left->columnWidth(c), f.view.columnWidth(c));
            QCOMPARE(corner->columnWidth(c), f.view.columnWidth(c));
        }
    };
    const int rows = hideLines ? 38 : 40;
    const int cols = hideLines ? 6 : 7;
    check(rows, cols);
    // The texts are read before transposing. Cell (0, 0) lies on the diagonal and stays in place,
    // while the last cell swaps its indexes: with hidden lines it moves from (37, 5) to (5, 37).
    const QString corner0 = f.model->data(f.model->index(0, 0)).toString();
    const QString last = f.model->data(f.model->index(rows - 1, cols - 1)).toString();

    f.view.transposeTable();
    check(cols, rows);
    // Header rows and header columns trade places along with the cells, so two header rows and no
    // header column become none and two.
    QCOMPARE(f.model->numHeaderRows, headerCols);
    QCOMPARE(f.model->numHeaderCols, headerRows);
    QCOMPARE(f.model->data(f.model->index(0, 0)).toString(), corner0);
    QCOMPARE(f.model->data(f.model->index(cols - 1, rows - 1)).toString(), last);

    // Undo has to bring back the sizes and hidden sections in the panes as well as the cells,
    // which is why the full check is repeated, and again after redo.
    f.view.undo();
    check(rows, cols);
    QCOMPARE(f.model->data(f.model->index(rows - 1, cols - 1)).toString(), last);

    f.view.redo();
    check(cols, rows);
    QCOMPARE(f.model->data(f.model->index(cols - 1, rows - 1)).toString(), last);
}

void TestTableViewPanes::shownPanesHearOfHeaderDataChanges_data()
{
    QTest::addColumn<bool>("hiddenFirst");
    QTest::newRow("shown once") << false;
    QTest::newRow("hidden and shown again") << true;
}

// A hidden pane's headers are not told of header data changes; shown, they are, and repaint.
void TestTableViewPanes::shownPanesHearOfHeaderDataChanges()
{
    QFETCH(bool, hiddenFirst);

    ViewFixture f(30, 10);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 1, 1);
    if (hiddenFirst) {
        f.view.setFreezeHeaderRows(false, false);
        f.view.setFreezeHeaderColumns(false, false);
        QVERIFY(!f.view.topFrozenPane()->isVisible());
        f.view.setFreezeHeaderRows(true, false);
        f.view.setFreezeHeaderColumns(true, false);
    }
    // The headers are fetched after the panes have been shown for the last time, so the counters
    // watch the ones in use.
    QHeaderView *rowLabels = f.view.topFrozenPane()->verticalHeader();
    QHeaderView *colLabels = f.view.leftFrozenPane()->horizontalHeader();
    QVERIFY(rowLabels->isVisible() && colLabels->isVisible());

    PaintCounter rowPaints(rowLabels->viewport());
    PaintCounter colPaints(colLabels->viewport());
    // The signals are emitted by hand, with no change to the data, so a repaint can come only from
    // the header hearing the signal. The top pane shows row labels and reacts to the vertical one,
    // the left pane shows column labels and reacts to the horizontal one.
    Q_EMIT f.model->headerDataChanged(Qt::Vertical, 0, 0);
    Q_EMIT f.model->headerDataChanged(Qt::Horizontal, 0, 0);
    // An update merely schedules a paint, which arrives with the event loop. Waiting for more than
    // zero allows for several updates being merged into one paint.
    QTRY_VERIFY(rowPaints.count > 0);
    QTRY_VERIFY(colPaints.count > 0);
}

void TestTableViewPanes::endStepsLetGoOfOneViewAtATime_data()
{
    QTest::addColumn<int>("steps");
    QTest::addColumn<bool>("big");
    // The number is how many calls of endStep() come before the delete. Step 1 cuts the table off,
    // steps 2 to 4 release the top, left and corner pane, step 5 the grid with its model, and step
    // 6 the grid's sections. The small table is finished after step 5.
    QTest::newRow("deleted whole") << 0 << true;
    QTest::newRow("deleted once cut off") << 1 << true;
    QTest::newRow("deleted after the top pane") << 2 << true;
    QTest::newRow("deleted after the left pane") << 3 << true;
    QTest::newRow("deleted after the corner pane") << 4 << true;
    QTest::newRow("deleted with the model gone") << 5 << true;
    QTest::newRow("deleted after every step") << 6 << true;
    QTest::newRow("small, deleted after every step") << 5 << false;
}

// A table's end in steps: the panes let go of the model and their sections one per step, then
// the grid with its model, then the grid's sections, which a small table's grid keeps until it
// goes; nothing takes the model back meanwhile, and a delete at any step frees the rest.
void TestTableViewPanes::endStepsLetGoOfOneViewAtATime()
{
    QFETCH(int, steps);
    QFETCH(bool, big);
    // With no bound this small table ends as a big one does.
    const qint64 bound = TableView::setFreshHeadersFrom(big ? 0 : qint64(1) << 20);
    const auto restore = qScopeGuard([bound] { TableView::setFreshHeadersFrom(bound); });
    const int last = big ? 6 : 5;
    QTemporaryDir dir;
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    const QString path = writeFileIn(dir, QStringLiteral("grid.csv"), ViewFixture::gridCsv(30, 6));
    // The view is created with new because its deletion is part of what is tested. The model and
    // panes are held in QPointers, which become null when the objects go, so they can still be
    // asked afterwards.
    auto *view = new TableView;
    QPointer<TableModel> model = new TableModel(true);
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    freezeHeaders(model, *view, 1, 1);
    view->resize(400, 300);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    const QList<QPointer<FrozenTableView>> panes { view->topFrozenPane(), view->leftFrozenPane(),
                                                   view->cornerFrozenPane() };
    for (const QPointer<FrozenTableView> &each : panes)
        QVERIFY(each->isVisible() && each->model() == model);
    QVERIFY(view->recovery());
    // These addresses are kept for comparison and are not dereferenced, since a header may be
    // replaced and deleted during the steps.
    QList<QHeaderView *> paneRowLabels;
    for (const QPointer<FrozenTableView> &each : panes)
        paneRowLabels.append(each->verticalHeader());
    // The spies exist before the first step. They show that the end is announced once, whether a
    // step or, with zero steps, the delete itself does it.
    QSignalSpy ending(view, &TableView::tableViewDestroyedSignal);
    QSignalSpy destroyed(view, &QObject::destroyed);

    for (int step = 1; step <= steps; ++step) {
        // The return value reports that nothing is left to do, so it is false up to the step
        // before the last.
        QCOMPARE(view->endStep(), step == last);
        QVERIFY(view->isEnding());
        QCOMPARE(ending.count(), 1);
        QVERIFY(!view->recovery());
        QVERIFY(!view->undoPusher());
        // Whatever would lay the panes out again leaves them without the model.
        view->setFrozenViewsEnabled(true);
        view->updateFrozenViewsVisibility();
        QCoreApplication::processEvents();
        for (int i = 0; i < 3; ++i) {
            // Pane i, in the order top, left, corner, lets go at step i + 2: at step 3 the top and
            // left panes are empty while the corner still has the model. The second operand
            // matters from step 5 on, when the model is gone and two null pointers would compare
            // equal.
            QCOMPARE(panes.at(i)->model() == model && model, step < i + 2);
            if (step >= i + 2)
                QCOMPARE(panes.at(i)->verticalHeader()->count(), 0);
            // Fresh headers only where the sections were many.
            QCOMPARE(panes.at(i)->verticalHeader() != paneRowLabels.at(i), big && step >= i + 2);
        }
        QCOMPARE(model.isNull(), step >= 5);
        QCOMPARE(view->model() != nullptr && view->model() == model, step < 5);
        if (step == 6)
            QCOMPARE(view->verticalHeader()->count(), 0);
    }
    // A further call after the last step is harmless and reports again that the end is reached.
    if (steps == last)
        QVERIFY(view->endStep());
    // Whatever the steps have not released yet goes here. The counts below must come to 1 for all
    // step numbers, so a delete after some steps must not announce the end again.
    delete view;
    QCOMPARE(destroyed.count(), 1);
    QCOMPARE(ending.count(), 1);
    QVERIFY(model.isNull());
    for (const QPointer<FrozenTableView> &each : panes)
        QVERIFY(each.isNull());
}

void TestTableViewPanes::largeAppendsReachThePanesInLaterTurns_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<QString>("meanwhile");

    QTest::newRow("rows shown again") << true << QString();
    QTest::newRow("columns shown again") << false << QString();
    QTest::newRow("rows, one resized in the grid meanwhile") << true << QStringLiteral("resize");
    QTest::newRow("columns, one resized in the grid meanwhile")
        << false << QStringLiteral("resize");
    QTest::newRow("rows, the grid scrolled meanwhile") << true << QStringLiteral("scroll");
    QTest::newRow("columns, the grid scrolled meanwhile") << false << QStringLiteral("scroll");
    QTest::newRow("rows, inserted at the top meanwhile") << true << QStringLiteral("insert");
    QTest::newRow("rows, hidden again and shown meanwhile") << true << QStringLiteral("undo");
    QTest::newRow("columns, hidden again and shown meanwhile") << false << QStringLiteral("undo");
    QTest::newRow("rows, a header row more meanwhile") << true << QStringLiteral("headers");
    QTest::newRow("columns, a header column more meanwhile") << false << QStringLiteral("headers");
    QTest::newRow("rows, panes frozen only meanwhile") << true << QStringLiteral("freeze");
    QTest::newRow("columns, panes frozen only meanwhile") << false << QStringLiteral("freeze");
}

// Showing every hidden line again appends them all at once: the grid takes them at once, each
// pane in a later turn of its own, unpainted until then; what the grid did meanwhile, the panes
// hold once they caught up, and they scroll in step again.
void TestTableViewPanes::largeAppendsReachThePanesInLaterTurns()
{
    QFETCH(bool, rows);
    QFETCH(QString, meanwhile);

    // A bound this low makes the return of 119 rows or 89 columns count as a large append, which
    // would otherwise need a far bigger table.
    const qint64 bound = SectionFeed::setLateFrom(8);
    const auto restore = qScopeGuard([bound] { SectionFeed::setLateFrom(bound); });
    ViewFixture f(120, 90);
    QVERIFY(f.exposed);
    freezeHeaders(f.model, f.view, 1, 1);
    f.view.setRowHeight(0, 27);
    f.view.setColumnWidth(0, 55);
    f.view.setRowHeight(5, 33);
    f.view.setColumnWidth(5, 47);
    // For this variant the panes are hidden before the append and frozen while sections are
    // missing, so they become visible at a time when they lag.
    if (meanwhile == QLatin1String("freeze")) {
        f.view.setFreezeHeaderRows(false, false);
        f.view.setFreezeHeaderColumns(false, false);
    }
    std::vector<int> all;
    for (int line = 1; line < (rows ? 120 : 90); ++line)
        all.push_back(line);
    rows ? f.model->setHiddenRows(all, true) : f.model->setHiddenCols(all, true);
    QCOMPARE(rows ? f.model->rowCount() : f.model->columnCount(), 1);
    // Removing lines does not leave the panes behind; the lag checked further down comes from the
    // append alone.
    QVERIFY(!f.view.paneSectionsLag());

    FrozenTableView *top = f.view.topFrozenPane();
    FrozenTableView *left = f.view.leftFrozenPane();
    FrozenTableView *corner = f.view.cornerFrozenPane();
    // The pane that scrolls along the growing axis is the one to watch: the left pane shows the
    // rows, the top pane the columns.
    FrozenTableView *late = rows ? left : top;
    QHeaderView *lateHeader = rows ? late->verticalHeader() : late->horizontalHeader();
    rows ? f.view.showAllHiddenRows() : f.view.showAllHiddenColumns();
    const int lines = rows ? f.model->rowCount() : f.model->columnCount();
    QCOMPARE(lines, rows ? 120 : 90);
    // The grid already has all its sections here, while the late pane has fewer and its updates
    // are off, so it does not paint a state that differs from the grid.
    QCOMPARE(rows ? f.view.verticalHeader()->count() : f.view.horizontalHeader()->count(), lines);
    QVERIFY(f.view.paneSectionsLag());
    QVERIFY(lateHeader->count() < lines);
    QVERIFY(!late->updatesEnabled());

    if (meanwhile == QLatin1String("resize")) {
        rows ? f.view.setRowHeight(100, 41) : f.view.setColumnWidth(70, 66);
    } else if (meanwhile == QLatin1String("scroll")) {
        QScrollBar *bar = rows ? f.view.verticalScrollBar() : f.view.horizontalScrollBar();
        bar->setValue(bar->maximum());
        // Had the grid not really scrolled, equal scroll values at the end would prove nothing.
        QVERIFY(bar->value() > 0);
    } else if (meanwhile == QLatin1String("insert")) {
        // The lines the panes hold move: they catch up first.
        QVERIFY(f.model->insertRows(0, 2));
        QVERIFY(!f.view.paneSectionsLag());
        QCOMPARE(lateHeader->count(), lines + 2);
    } else if (meanwhile == QLatin1String("undo")) {
        // Lines the panes still lack go again: the panes catch up first, then lose them.
        f.view.undo();
        QVERIFY(!f.view.paneSectionsLag());
        QCOMPARE(rows ? left->verticalHeader()->count() : top->horizontalHeader()->count(), 1);
        // Redo repeats the large append and so brings the lag back, and the wait below covers a
        // second catching up.
        f.view.redo();
        QVERIFY(f.view.paneSectionsLag());
    } else if (meanwhile == QLatin1String("headers")) {
        // The new header line gets its size before it becomes a header. In the row case the top
        // pane must end at 27 + 35 + 2 = 64 pixels high, the sum checked near the end.
        rows ? f.view.setRowHeight(1, 35) : f.view.setColumnWidth(1, 63);
        rows ? f.model->setNumHeaderRows(2) : f.model->setNumHeaderCols(2);
        f.view.refreshHeaders(rows ? Axis::Row : Axis::Column);
    } else if (meanwhile == QLatin1String("freeze")) {
        f.view.setFreezeHeaderRows(true, false);
        f.view.setFreezeHeaderColumns(true, false);
    }
    // The wait runs the event loop, in which the panes take their missing sections. The
    // comparisons after it are made once, so they must come after the lag is over.
    QTRY_VERIFY(!f.view.paneSectionsLag());

    QVERIFY(late->updatesEnabled());
    for (QTableView *view :
         { static_cast<QTableView *>(&f.view), static_cast<QTableView *>(top),
           static_cast<QTableView *>(left), static_cast<QTableView *>(corner) }) {
        QCOMPARE(view->verticalHeader()->count(), f.model->rowCount());
        QCOMPARE(view->horizontalHeader()->count(), f.model->columnCount());
    }
    for (int r = 0; r < f.model->rowCount(); ++r) {
        QCOMPARE(left->rowHeight(r), f.view.rowHeight(r));
        QCOMPARE(left->isRowHidden(r), f.view.isRowHidden(r));
    }
    for (int c = 0; c < f.model->columnCount(); ++c) {
        QCOMPARE(top->columnWidth(c), f.view.columnWidth(c));
        QCOMPARE(top->isColumnHidden(c), f.view.isColumnHidden(c));
    }
    // The counts are read from the model because one variant raises them while the panes lag.
    const int headerRows = f.model->numHeaderRows;
    const int headerCols = f.model->numHeaderCols;
    for (int r = 0; r < headerRows; ++r) {
        QCOMPARE(top->rowHeight(r), f.view.rowHeight(r));
        QCOMPARE(corner->rowHeight(r), f.view.rowHeight(r));
    }
    for (int c = 0; c < headerCols; ++c) {
        QCOMPARE(left->columnWidth(c), f.view.columnWidth(c));
        QCOMPARE(corner->columnWidth(c), f.view.columnWidth(c));
    }
    QVERIFY(top->isVisible() && left->isVisible() && corner->isVisible());
    // The height is summed from the grid and not written as a number, since the insert and header
    // variants change which rows are at the top. In the plain variants it is 27, and the pane is
    // 29 pixels high.
    int headerExtent = 0;
    for (int r = 0; r < headerRows; ++r)
        headerExtent += f.view.rowHeight(r);
    QCOMPARE(top->height(), headerExtent + 2);
    QCOMPARE(left->verticalScrollBar()->value(), f.view.verticalScrollBar()->value());
    QCOMPARE(top->horizontalScrollBar()->value(), f.view.horizontalScrollBar()->value());
    const int probe = rows ? 110 : 80;
    if (rows)
        QCOMPARE(left->rowViewportPosition(probe), f.view.rowViewportPosition(probe));
    else
        QCOMPARE(top->columnViewportPosition(probe), f.view.columnViewportPosition(probe));
}

// A table closed while its panes still lack lines: they never take them, and go in peace.
void TestTableViewPanes::endingTableLeavesLatePanesAlone()
{
    const qint64 lateBound = SectionFeed::setLateFrom(8);
    // Both bounds are static, and one guard restores the two. They are lowered before the fixture
    // is built, so the whole life of the table runs under them.
    const qint64 endBound = TableView::setEndInTurnsFrom(0);
    const auto restore = qScopeGuard([lateBound, endBound] {
        SectionFeed::setLateFrom(lateBound);
        TableView::setEndInTurnsFrom(endBound);
    });
    // The fixture is on the heap so that the test can delete it and then see that the left pane
    // went with it.
    auto *f = new ViewFixture(60, 6);
    QVERIFY(f->exposed);
    freezeHeaders(f->model, f->view, 1, 1);
    std::vector<int> all;
    for (int row = 1; row < 60; ++row)
        all.push_back(row);
    f->model->setHiddenRows(all, true);
    f->view.showAllHiddenRows();
    QVERIFY(f->view.paneSectionsLag());
    const QPointer<FrozenTableView> left = f->view.leftFrozenPane();
    // This is the count the pane has while it still lacks rows; it must stay the same through the
    // first step of the end.
    const int held = left->verticalHeader()->count();
    QVERIFY(held < f->model->rowCount());

    QVERIFY(!f->view.endStep());
    // The first step must drop the pending work: the lag ends without the pane having taken a row.
    // The wait also runs the event loop, where a turn still waiting would have added sections and
    // changed the count.
    QTRY_VERIFY(!f->view.paneSectionsLag());
    QCOMPARE(left->verticalHeader()->count(), held);
    // Events run between the steps as they would in the application, so late work has a chance to
    // reach a half-released view. The loop ends when endStep() reports the last step.
    while (!f->view.endStep())
        QCoreApplication::processEvents();
    // The pane object still exists here, without a model; it is freed with the view on the next
    // line.
    QVERIFY(!left->model());
    delete f;
    QVERIFY(left.isNull());
}

QTEST_MAIN(TestTableViewPanes)
#include "tst_tableview_panes.moc"
