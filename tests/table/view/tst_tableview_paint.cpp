/*
 * Checks how the table view draws its overlays, on two levels. The data-driven tests pass
 * TableViewOverlays a selection colour, marker sections or a range, with axes computed from a
 * count, a size and a scroll offset, and compare the answer with literal values. The pixel tests
 * build a ViewFixture, give it flat colours, set a highlight, a selection or pre-edit text, then
 * render the viewport and read single pixels. State has to be set before the picture is taken,
 * because the image is a copy that does not follow the view.
 */
#include "table/view/frozentableview.h"
#include "table/view/tableviewoverlays.h"
#include "viewfixture.h"

#include <QInputMethodEvent>

#include <QtTest>

#include <climits>
#include <optional>

using TableViewOverlays::AxisGeometry;

namespace {

// An axis of equal sections scrolled by the given number of pixels.
AxisGeometry uniformAxis(int count, int size, int scroll)
{
    // Section i starts at i * size - scroll, in viewport pixels, so a section scrolled past the
    // start has a negative position. With size 20 and scroll 30, section 1 starts at -10 and
    // section 2 at 10. Both lambdas capture by value, which lets the returned geometry outlive
    // this call. They do not check i against count; keeping to valid sections is up to the code
    // that reads the axis.
    return { count, [size, scroll](int i) { return i * size - scroll; },
             [size](int) { return size; } };
}

// The fields are written one by one and unchecked, so the data rows can build ranges a user could
// hardly select: negative starts, ends before the start, or INT_MAX as an end.
Range range(RangeType type, int indexType, int startRow, int startCol, int endRow, int endCol)
{
    Range r;
    r.type = type;
    r.indexType = indexType;
    r.startRow = startRow;
    r.startCol = startCol;
    r.endRow = endRow;
    r.endCol = endCol;
    return r;
}

// These are the raw values stored in Range::indexType. The kind matters to the outline: the data
// rows expect none for a Row in data indexes or a Block with unset indexes, yet a Cell is outlined
// with either.
constexpr int dataIndexes = 0;
constexpr int visibleIndexes = 1;
constexpr int unsetIndexes = 4;

} // namespace

// Checks of the overlay rules on plain geometry; the probes of a real view's pixels join them
// here.
class TestTableViewPaint : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QtTest runs the slot with the _data suffix first and then calls the slot of the same name
    // once per row, so the two names of a pair must stay matched.
    void selectionGridLineTint_data();
    void selectionGridLineTint();
    void markerLinePositions_data();
    void markerLinePositions();
    void rangeOutline_data();
    void rangeOutline();

    // Pixels of a real view.
    void outlineIsPainted();
    void markerLineIsPainted();
    void selectionGridLinesAreTinted();
    void preEditTextShowsInEverySelectedCell();
};

namespace {

// A shown view with plain colours: white cells, black text, no shading.
void paintPlainly(ViewFixture &f)
{
    // The cell, both shades and the main cell share one white, so a probed pixel does not depend
    // on which row shade or which selected cell it falls in. Selection and grid get distinct
    // colours because the tint test mixes exactly these two; changing them here means changing
    // them there.
    f.view.setCellColor(Qt::white);
    f.view.setCellShade1Color(Qt::white);
    f.view.setCellShade2Color(Qt::white);
    f.view.setTextColor(Qt::black);
    f.view.setMainCellColor(Qt::white);
    f.view.setSelectedCellColor(QColor(0, 100, 200));
    f.view.setGridlineColor(QColor(200, 200, 200));
    f.view.setShowGrid(true);
}

// The cell's full rectangle, grid line included (visualRect leaves the grid line out).
QRect cellArea(const ViewFixture &f, int row, int col)
{
    // Built from section positions and sizes, so right() and bottom() are the pixels that carry
    // the cell's own grid lines. The line above or to the left of a cell belongs to its neighbour,
    // at top() - 1 and left() - 1.
    return QRect(f.view.columnViewportPosition(col), f.view.rowViewportPosition(row),
                 f.view.columnWidth(col), f.view.rowHeight(row));
}

QImage picture(ViewFixture &f)
{
    // The grab paints synchronously, with no need to wait for a paint event, and its origin is the
    // viewport's corner, the same origin that cellArea and visualRect use. Pixel and viewport
    // coordinates agree at a device pixel ratio of 1.
    return f.view.viewport()->grab().toImage();
}

} // namespace

void TestTableViewPaint::selectionGridLineTint_data()
{
    QTest::addColumn<QColor>("selection");
    QTest::addColumn<QColor>("grid");
    QTest::addColumn<QColor>("mid");
    QTest::addColumn<QColor>("tint");
    // The expected tints are three fifths of the selection plus two fifths of the grid colour, per
    // channel. Over black, 100, 150 and 200 give 60, 90 and 120. The mid colour is the same in all
    // rows but shows up just where the grid colour is invalid: red 200 * 0.6 + 100 * 0.4 = 160.
    const QColor mid(100, 100, 100);
    QTest::newRow("over black") << QColor(100, 150, 200) << QColor(Qt::black) << mid
                                << QColor(60, 90, 120);
    QTest::newRow("white over white stays white")
        << QColor(Qt::white) << QColor(Qt::white) << mid << QColor(Qt::white);
    // The channels come to 1.4, 2.4, 3.4 and an alpha of 4.4, so the expected values are the whole
    // parts.
    QTest::newRow("fractions below a half are dropped")
        << QColor(1, 2, 3, 4) << QColor(2, 3, 4, 5) << mid << QColor(1, 2, 3, 4);
    QTest::newRow("an exact half is dropped too")
        << QColor(5, 0, 0) << QColor(0, 5, 0) << mid << QColor(3, 2, 0);
    // Larger fractions go up: red is 51 * 0.6 + 208 * 0.4 = 113.8, expected as 114, while blue at
    // 236.2 stays 236.
    QTest::newRow("a light grid under a blue selection")
        << QColor(51, 153, 255) << QColor(208, 208, 208) << mid << QColor(114, 175, 236);
    QTest::newRow("alpha is mixed like the colours")
        << QColor(0, 0, 255, 128) << QColor(0, 0, 0, 0) << mid << QColor(0, 0, 153, 77);
    QTest::newRow("an unset grid colour takes the palette's mid")
        << QColor(200, 0, 50) << QColor() << mid << QColor(160, 40, 70);
}

void TestTableViewPaint::selectionGridLineTint()
{
    QFETCH(QColor, selection);
    QFETCH(QColor, grid);
    QFETCH(QColor, mid);
    QFETCH(QColor, tint);
    QPalette palette;
    palette.setColor(QPalette::Mid, mid);
    const QColor result = TableViewOverlays::selectionGridLineColor(selection, grid, palette);
    // The accessors return 8-bit channels. Comparing whole QColor objects would also compare their
    // 16-bit components, where a mixed colour can differ from one built from 8-bit values.
    QCOMPARE(result.red(), tint.red());
    QCOMPARE(result.green(), tint.green());
    QCOMPARE(result.blue(), tint.blue());
    QCOMPARE(result.alpha(), tint.alpha());
}

void TestTableViewPaint::markerLinePositions_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("scroll");
    QTest::addColumn<std::vector<int>>("sections");
    QTest::addColumn<std::vector<int>>("lines");
    // Sections are 20 pixels long.
    QTest::newRow("section 0 at the top is drawn at 2")
        << 5 << 0 << std::vector { 0 } << std::vector { 2 };
    QTest::newRow("a section's leading edge") << 5 << 0 << std::vector { 1 } << std::vector { 20 };
    // Section 5 does not exist among five; the line stands where section 4 ends, 80 + 20 = 100.
    // This is how a marker after the last line is expressed.
    QTest::newRow("the count marks the end of the last section")
        << 5 << 0 << std::vector { 5 } << std::vector { 100 };
    QTest::newRow("the count of an empty table marks nothing")
        << 0 << 0 << std::vector { 0 } << std::vector<int> {};
    QTest::newRow("beyond the count or negative marks nothing")
        << 5 << 0 << std::vector { 6, -1 } << std::vector<int> {};
    // With a scroll of 30 the edges lie at -20, -10 and 10, and just the last is inside. Section 1
    // is still partly visible, but its leading edge is not, so it gets no line.
    QTest::newRow("sections scrolled away get none")
        << 5 << 30 << std::vector { 0, 1, 2 } << std::vector { 10 };
    // The edge is at 20 - 19 = 1 and is pushed to 2, the smallest position a line is given in
    // these rows.
    QTest::newRow("an edge at 1 moves to 2") << 5 << 19 << std::vector { 1 } << std::vector { 2 };
    QTest::newRow("an edge exactly at the top moves to 2")
        << 5 << 40 << std::vector { 2, 3 } << std::vector { 2, 20 };
    QTest::newRow("the order given is kept")
        << 5 << 0 << std::vector { 3, 1 } << std::vector { 60, 20 };
}

void TestTableViewPaint::markerLinePositions()
{
    QFETCH(int, count);
    QFETCH(int, scroll);
    QFETCH(std::vector<int>, sections);
    QFETCH(std::vector<int>, lines);
    QCOMPARE(TableViewOverlays::markerLinePositions(sections, uniformAxis(count, 20, scroll)),
             lines);
}

void TestTableViewPaint::rangeOutline_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<int>("rowScroll");
    QTest::addColumn<bool>("outlined");
    QTest::addColumn<QRect>("rect");
    // Ten rows of 20 pixels and four columns of 50 in a 200 x 200 viewport.
    QTest::newRow("kind None") << range(RangeType::None, visibleIndexes, 0, 0, 0, 0) << 0 << false
                               << QRect();
    QTest::newRow("a Row range in data indexes")
        << range(RangeType::Row, dataIndexes, 2, 1, 2, 2) << 0 << false << QRect();
    QTest::newRow("a Block with unset indexes")
        << range(RangeType::Block, unsetIndexes, 2, 1, 3, 2) << 0 << false << QRect();
    // Columns 1 and 2 cover x 50 to 149 and row 2 covers y 40 to 59. The rectangle is one pixel
    // short in both directions because a one-pixel pen draws its far edges at x + width and y +
    // height, here 149 and 59.
    QTest::newRow("a Row range in visible indexes")
        << range(RangeType::Row, visibleIndexes, 2, 1, 2, 2) << 0 << true << QRect(50, 40, 99, 19);
    QTest::newRow("a Row range ends on its start row")
        << range(RangeType::Row, visibleIndexes, 1, 0, 5, 0) << 0 << true << QRect(0, 20, 49, 19);
    QTest::newRow("a Cell in data indexes")
        << range(RangeType::Cell, dataIndexes, 1, 1, 1, 1) << 0 << true << QRect(50, 20, 49, 19);
    // The end of a Cell is ignored: row 7 and column 0 are given, yet the outline covers just the
    // start cell at row 0, column 3.
    QTest::newRow("a Cell with unset indexes")
        << range(RangeType::Cell, unsetIndexes, 0, 3, 7, 0) << 0 << true << QRect(150, 0, 49, 19);
    QTest::newRow("a Column ends on its start column")
        << range(RangeType::Column, visibleIndexes, 0, 3, 4, INT_MAX) << 0 << true
        << QRect(150, 0, 49, 99);
    // The end row INT_MAX becomes 9 and the end column 99 becomes 3, so the outline spans rows 8
    // to 9 and columns 2 to 3. Ends are clamped, whereas a start outside the table gives no
    // outline, as the next rows show.
    QTest::newRow("a Block clamped to the last row and column")
        << range(RangeType::Block, visibleIndexes, 8, 2, INT_MAX, 99) << 0 << true
        << QRect(100, 160, 99, 39);
    QTest::newRow("a start row past the last row")
        << range(RangeType::Block, visibleIndexes, 10, 0, 12, 1) << 0 << false << QRect();
    QTest::newRow("a start column past the last column")
        << range(RangeType::Cell, visibleIndexes, 0, 4, 0, 4) << 0 << false << QRect();
    QTest::newRow("a negative start")
        << range(RangeType::Block, visibleIndexes, -1, 0, 2, 1) << 0 << false << QRect();
    // Rows 0 to 3 span y -50 to 29 after scrolling. The top is cut to -1, one pen width outside
    // the viewport, so the upper edge is not drawn as if the range began there. The bottom edge
    // stays at -1 + 30 = 29.
    QTest::newRow("cut at the pen width above the viewport")
        << range(RangeType::Block, visibleIndexes, 0, 0, 3, 1) << 50 << true
        << QRect(0, -1, 99, 30);
    QTest::newRow("scrolled out of the viewport")
        << range(RangeType::Cell, visibleIndexes, 0, 0, 0, 0) << 200 << false << QRect();
}

void TestTableViewPaint::rangeOutline()
{
    // This local hides the helper function of the same name for the rest of the body. The name
    // must match the column string, by which QFETCH looks the value up.
    QFETCH(Range, range);
    QFETCH(int, rowScroll);
    QFETCH(bool, outlined);
    QFETCH(QRect, rect);
    const std::optional<QRect> result = TableViewOverlays::rangeOutlineRect(
        range, uniformAxis(10, 20, rowScroll), uniformAxis(4, 50, 0), QRect(0, 0, 200, 200), 1);
    QCOMPARE(result.has_value(), outlined);
    // The optional may be read only when it holds a value; the comparison above has already ended
    // the test if that differs from what the row expects.
    if (outlined)
        QCOMPARE(*result, rect);
}

void TestTableViewPaint::outlineIsPainted()
{
    ViewFixture f;
    paintPlainly(f);
    const QColor border(0, 0, 255);
    f.view.setCellBorderColor(border);
    Range outlined = range(RangeType::Block, visibleIndexes, 2, 1, 3, 2);
    f.view.setHighlightedRange(outlined);
    const QRect first = cellArea(f, 2, 1);
    const QRect last = cellArea(f, 3, 2);
    const QImage image = picture(f);
    // The probes sit 5 pixels from the corners, so each one tests a single edge of the frame. The
    // centre probe below shows that the frame is not filled.
    QCOMPARE(image.pixelColor(first.topLeft() + QPoint(5, 0)), border);
    QCOMPARE(image.pixelColor(first.topLeft() + QPoint(0, 5)), border);
    // The frame's far edges are the last cell's last pixels.
    QCOMPARE(image.pixelColor(QPoint(last.right(), last.bottom() - 5)), border);
    QCOMPARE(image.pixelColor(QPoint(last.right() - 5, last.bottom())), border);
    QVERIFY(image.pixelColor(first.center()) != border);
    // A data-index range is not outlined.
    f.view.setHighlightedRange(range(RangeType::Row, dataIndexes, 2, 1, 2, 3));
    QVERIFY(picture(f).pixelColor(first.topLeft() + QPoint(5, 0)) != border);
}

void TestTableViewPaint::markerLineIsPainted()
{
    ViewFixture f;
    paintPlainly(f);
    f.view.setHighlightedLineColor(QColor(255, 0, 0));
    f.view.setHighlightedRow(3);
    const int y = f.view.rowViewportPosition(3);
    QCOMPARE(picture(f).pixelColor(QPoint(10, y)), QColor(255, 0, 0));
    // The row set on the grid must also reach the left pane, which draws the same rows beside it
    // and would otherwise show a gap in the line.
    QCOMPARE(f.view.leftFrozenPane()->highlightedRows(), std::vector<int> { 3 });
    f.view.clearHighlightedRows();
    QVERIFY(picture(f).pixelColor(QPoint(10, y)) != QColor(255, 0, 0));
}

void TestTableViewPaint::selectionGridLinesAreTinted()
{
    ViewFixture f;
    paintPlainly(f);
    Range selected = range(RangeType::Block, visibleIndexes, 2, 2, 2, 2);
    selected.setMainCell(Range(2, 2, 1));
    f.model->setSelection({ selected }, true, true);
    const QRect cell = cellArea(f, 2, 2);
    // The grid colour is valid, so the palette's mid plays no part. The mix of the two colours set
    // in paintPlainly is (80, 140, 200).
    const QColor tint = TableViewOverlays::selectionGridLineColor(
        QColor(0, 100, 200), QColor(200, 200, 200), f.view.palette());
    const QImage image = picture(f);
    QCOMPARE(image.pixelColor(QPoint(cell.center().x(), cell.bottom())), tint);
    QCOMPARE(image.pixelColor(QPoint(cell.right(), cell.center().y())), tint);
    // The upper and left lines belong to the unselected neighbours, so those cells have to tint
    // their shared edge as well.
    QCOMPARE(image.pixelColor(QPoint(cell.center().x(), cell.top() - 1)), tint);
    QCOMPARE(image.pixelColor(QPoint(cell.left() - 1, cell.center().y())), tint);
    // An unselected cell's edges keep the plain grid.
    const QRect other = cellArea(f, 5, 4);
    QVERIFY(image.pixelColor(QPoint(other.center().x(), other.bottom())) != tint);
}

void TestTableViewPaint::preEditTextShowsInEverySelectedCell()
{
    ViewFixture f;
    paintPlainly(f);
    const QColor background(255, 255, 0);
    auto *delegate = qobject_cast<TableDelegate *>(f.view.itemDelegate());
    QVERIFY(delegate);
    delegate->setEditorBackgroundColor(background);
    delegate->setTextColor(Qt::black);
    Range row = range(RangeType::Block, visibleIndexes, 1, 1, 1, 3);
    row.setMainCell(Range(1, 1, 1));
    f.model->setSelection({ row }, true, true);
    // The event carries composing text without committing it, and sendEvent handles it before
    // returning, so the picture already shows it.
    QInputMethodEvent compose(QStringLiteral("WW"), {});
    QApplication::sendEvent(&f.view, &compose);

    const QImage image = picture(f);
    for (int col = 1; col <= 3; ++col) {
        const QRect cell = f.view.visualRect(f.model->index(1, col));
        // The probe is near the right end, away from the text, and so reads the plain editor
        // background.
        QCOMPARE(image.pixelColor(cell.topRight() + QPoint(-2, 2)), background);
        // The text sits inside, from 4 pixels in: some pixels are neither background nor white.
        int ink = 0;
        for (int x = cell.left() + 4; x < cell.right() - 4; ++x) {
            for (int y = cell.top(); y <= cell.bottom(); ++y) {
                const QColor c = image.pixelColor(x, y);
                // Yellow and white both have a red of 255 and fail the limit of 200, while black
                // strokes pass it. Smoothed stroke edges count once they are dark enough.
                ink += c != background && c.red() < 200 ? 1 : 0;
            }
        }
        QVERIFY2(ink > 0, qPrintable(QStringLiteral("column %1").arg(col)));
    }
    const QRect outside = f.view.visualRect(f.model->index(2, 1));
    QVERIFY(image.pixelColor(outside.center()) != background);
}

// QTEST_MAIN supplies main() with the application object the widgets need. The moc file is
// included below it because the class with Q_OBJECT is defined in this source file and not in a
// header.
QTEST_MAIN(TestTableViewPaint)
#include "tst_tableview_paint.moc"
