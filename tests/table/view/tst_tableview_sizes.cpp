/*
 * Checks how the table view sets, records, undoes and mirrors row heights and column widths. Each
 * test builds a SizingFixture from CSV text, changes sizes through the view or its model, and
 * reads back sizes, limits and undo texts. A ResizeRowsColsState carries sizes as an index list
 * with a parallel size list per axis, plus optional limits and flags. Sizes changed while the
 * mouse button is down are gathered per axis and become one undo step when
 * commitInteractiveResize() is called for that axis.
 */
#include "sizingfixture.h"

#include "table/view/frozentableview.h"

#include <QGuiApplication>
#include <QScrollBar>
#include <QSignalSpy>
#include <QWindow>

namespace {

// Eight rows of seven columns; the tests rely on rows up to 6 and columns up to 5 being there.
const QByteArray smallTable = "a,b,c,d,e,f,g\n1,2,3,4,5,6,7\n8,9,10,11,12,13,14\n"
                              "x,y,z,u,v,w,q\n1,2,3,4,5,6,7\n8,9,10,11,12,13,14\n"
                              "1,2,3,4,5,6,7\n8,9,10,11,12,13,14\n";

// Leaves the optional limits and flags unset. The lists are not checked against each other, so a
// test can pass lengths that differ on purpose.
ResizeRowsColsState record(std::vector<int> rows, std::vector<int> rowSizes,
                           std::vector<int> cols = {}, std::vector<int> colSizes = {})
{
    ResizeRowsColsState state;
    state.rowIndexes = std::move(rows);
    state.rowSizes = std::move(rowSizes);
    state.colIndexes = std::move(cols);
    state.colSizes = std::move(colSizes);
    return state;
}

// Holds the left button down as the window system reports it, as during a header drag.
class HeldButton
{
public:
    // Presses on the QWindow rather than the widget, so that QGuiApplication::mouseButtons()
    // reports the button. The view must already have a native window, or windowHandle() is null.
    // The point lies five pixels inside the bottom right corner, in window coordinates.
    explicit HeldButton(QWidget &view)
        : window(view.windowHandle())
        , at(view.mapTo(view.window(), QPoint(view.width() - 5, view.height() - 5)))
    {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
    }
    // Releasing in the destructor also covers a QCOMPARE that returns early; a button left down
    // would carry over into the tests that follow.
    ~HeldButton() { QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at); }

private:
    // Not owned: the view, and with it the window, must outlive this object.
    QWindow *window;
    QPoint at;
};

} // namespace

class TestTableViewSizes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void recordEquality_data();
    void recordEquality();
    void captureKeepsTableIndexesInOrder();
    void sameDefaultTwicePushesOneCommand();
    void dragBackToStartPushesNothing();
    void dragRecordsWidthFromBefore();
    void changesOutsideADragAreNotRecorded();
    void undoSelectedWidthsRestoresFittedWidths();
    void undoMaximumWidthRestoresLimitAndWidths();
    void recordAppliesTheShorterLength();
    void recordSizesAreBounded_data();
    void recordSizesAreBounded();
    void undoneColumnMoveKeepsWideColumn();
    void paneMirroring_data();
    void paneMirroring();
    void undoableToggleWithDefaultText();
    void tableSizeSetsScrollMaxima();
    void insertedColumnsTakeTheirWidthToTheTopPane();
    void sizeChangesRedecideScrollMode_data();
    void sizeChangesRedecideScrollMode();
    void insertedLinesKeepTheOtherAxisSizes_data();
    void insertedLinesKeepTheOtherAxisSizes();
};

void TestTableViewSizes::recordEquality_data()
{
    QTest::addColumn<bool>("equal");
    QTest::newRow("two empty records") << true;
    QTest::newRow("same lists") << true;
    QTest::newRow("different size") << false;
    QTest::newRow("limit present in one only") << false;
    QTest::newRow("limit zero against none") << false;
    QTest::newRow("same present flag") << true;
    QTest::newRow("different flag value") << false;
}

// The data rows give only the expected result; the row's tag selects how the two records are made
// to differ. Renaming a tag in one place alone would drop its change and compare two equal
// records.
void TestTableViewSizes::recordEquality()
{
    QFETCH(bool, equal);
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    ResizeRowsColsState a;
    ResizeRowsColsState b;
    if (tag != QLatin1String("two empty records")) {
        // Both sides start as equal filled records, so the one field changed below decides the
        // result.
        a = record({ 1, 2 }, { 20, 30 }, { 0 }, { 80 });
        b = a;
    }
    if (tag == QLatin1String("different size"))
        b.rowSizes[1] = 31;
    else if (tag == QLatin1String("limit present in one only"))
        a.maxColWidth = 800;
    else if (tag == QLatin1String("limit zero against none"))
        b.minRowHeight = 0;
    else if (tag == QLatin1String("same present flag"))
        a.autoFitRowHeight = b.autoFitRowHeight = true;
    else if (tag == QLatin1String("different flag value")) {
        // Both flags are present here, so the values themselves must be compared and not only
        // their presence.
        a.autoFitColWidth = true;
        b.autoFitColWidth = false;
    }
    QCOMPARE(a == b, equal);
}

void TestTableViewSizes::captureKeepsTableIndexesInOrder()
{
    SizingFixture f(smallTable);
    QVERIFY(f.exposed);
    f.view.setRowHeight(3, 40);
    f.view.setColumnWidth(2, 111);
    // The index lists are cleaned on capture: {3, 1, 3, -1, 100000} becomes {1, 3}, sorted,
    // without the repeat and without indexes outside the table, and {2, -4} becomes {2}. Three of
    // the six flags are true, and three of the six optional settings end up filled.
    const ResizeRowsColsState state = f.view.captureResizeState(
        { 3, 1, 3, -1, 100000 }, { 2, -4 }, true, false, false, true, false, true);
    QCOMPARE(state.rowIndexes, (std::vector<int> { 1, 3 }));
    QCOMPARE(state.rowSizes, (std::vector<int> { f.view.rowHeight(1), 40 }));
    QCOMPARE(state.colIndexes, (std::vector<int> { 2 }));
    QCOMPARE(state.colSizes, (std::vector<int> { 111 }));
    QCOMPARE(state.maxRowHeight, std::optional<int>(f.view.maxRowHeightForAutoFit));
    // An unset optional means the setting was not captured, which differs from a captured zero or
    // false.
    QVERIFY(!state.maxColWidth);
    QVERIFY(!state.minRowHeight);
    QCOMPARE(state.minColWidth, std::optional<int>(f.view.minColumnWidthForAutoFit));
    QVERIFY(!state.autoFitRowHeight);
    QCOMPARE(state.autoFitColWidth, std::optional<bool>(f.view.autoFitColumnWidth));
}

void TestTableViewSizes::sameDefaultTwicePushesOneCommand()
{
    SizingFixture f(smallTable);
    // With auto-fit off the columns follow the default width, so column 3 can stand for them.
    f.view.autoFitColumnWidth = false;
    // An empty setter and an empty text select the view's own ones. The second call changes
    // nothing and so must not add a step.
    f.view.setDefaultColumnWidthWithUndo(120, {}, QString());
    f.view.setDefaultColumnWidthWithUndo(120, {}, QString());
    QCOMPARE(f.undoCount(), 1);
    QCOMPARE(f.view.undoHistory()->text(0), QStringLiteral("Set Default Column Width"));
    QCOMPARE(f.view.columnWidth(3), 120);

    // Undo calls the setter with the old width before the record; a given setter is used.
    QList<int> setterCalls;
    f.view.setDefaultColumnWidthWithUndo(
        60,
        [&](int width) {
            setterCalls.append(width);
            f.view.setDefaultColumnWidth(width);
        },
        QStringLiteral("Mine"));
    QCOMPARE(f.undoCount(), 2);
    // The setter has run twice by now: with 60 when the command was made and with 120, the earlier
    // default, on undo.
    f.view.undo();
    QCOMPARE(setterCalls, (QList<int> { 60, 120 }));
    QCOMPARE(f.view.defaultColumnWidth, 120);
    QCOMPARE(f.view.columnWidth(3), 120);
}

void TestTableViewSizes::dragBackToStartPushesNothing()
{
    // The width goes 80, 120, 80 within one drag, so start and end agree and the commit has
    // nothing to push.
    SizingFixture f(smallTable);
    f.view.setColumnWidth(1, 80);
    {
        HeldButton held(f.view);
        // Makes sure the simulated press is seen by the application; without it no drag would be
        // recorded and the test would pass for the wrong reason.
        QCOMPARE(QGuiApplication::mouseButtons(), Qt::LeftButton);
        f.view.setColumnWidth(1, 120);
        f.view.setColumnWidth(1, 80);
    }
    f.view.commitInteractiveResize(Axis::Column);
    QCOMPARE(f.undoCount(), 0);
}

void TestTableViewSizes::dragRecordsWidthFromBefore()
{
    SizingFixture f(smallTable);
    f.view.setColumnWidth(1, 80);
    f.view.setRowHeight(2, 24);
    {
        // Three widths are set in one drag, yet undo must return to 80, the width before the first
        // of them, and not to 100, the one before the last. A row changes in the same drag to show
        // that the axes are kept apart.
        HeldButton held(f.view);
        for (int width : { 90, 100, 130 })
            f.view.setColumnWidth(1, width);
        f.view.setRowHeight(2, 50);
    }
    // Called by hand, because the press was on the view's corner and no header sees a release.
    f.view.commitInteractiveResize(Axis::Column);
    QCOMPARE(f.undoCount(), 1);
    QCOMPARE(f.view.undoHistory()->text(0), QStringLiteral("Resize Column(s)"));
    f.view.undo();
    QCOMPARE(f.view.columnWidth(1), 80);
    f.view.redo();
    QCOMPARE(f.view.columnWidth(1), 130);
    // The rows' drag is its own step, committed by the row header's release.
    QCOMPARE(f.view.rowHeight(2), 50);
    // The pending row change has to survive the column commit and its undo and redo.
    f.view.commitInteractiveResize(Axis::Row);
    QCOMPARE(f.undoCount(), 2);
    QCOMPARE(f.view.undoHistory()->text(1), QStringLiteral("Resize Row(s)"));
}

void TestTableViewSizes::changesOutsideADragAreNotRecorded()
{
    // Covers two cases: sizes set with no button down, and a record applied while the button is
    // down. Neither may be taken for a drag, or applying a record would itself leave a new undo
    // step.
    SizingFixture f(smallTable);
    f.view.setColumnWidth(1, 150);
    f.view.resizeColumnsToContents();
    {
        HeldButton held(f.view);
        f.view.applyResizeState(record({}, {}, { 2 }, { 170 }));
        QCOMPARE(f.view.columnWidth(2), 170);
    }
    f.view.commitInteractiveResize(Axis::Column);
    QCOMPARE(f.undoCount(), 0);
}

void TestTableViewSizes::undoSelectedWidthsRestoresFittedWidths()
{
    SizingFixture f("short,a much longer text in this column,x\n1,2,3\n");
    f.view.resizeColumnsToContents();
    const std::vector<int> fitted { f.view.columnWidth(0), f.view.columnWidth(1),
                                    f.view.columnWidth(2) };
    // The fitted widths must differ, otherwise restoring one common width to both columns would go
    // unnoticed.
    QVERIFY(fitted[0] != fitted[1]);
    // The block takes in columns 0 and 1; column 2 stays outside and must keep its fitted width.
    Range block(0, 0, 1, 1, 1);
    f.model->setSelection(RangeVector { block }, true, false);
    f.view.setSelectedColumnWidths(200, QString());
    QCOMPARE(f.view.columnWidth(0), 200);
    QCOMPARE(f.view.columnWidth(1), 200);
    QCOMPARE(f.view.columnWidth(2), fitted[2]);
    QCOMPARE(f.view.undoHistory()->text(0), QStringLiteral("Set Selected Column Width(s)"));
    f.view.undo();
    QCOMPARE(
        (std::vector<int> { f.view.columnWidth(0), f.view.columnWidth(1), f.view.columnWidth(2) }),
        fitted);
}

void TestTableViewSizes::undoMaximumWidthRestoresLimitAndWidths()
{
    // Sixty wide letters push column 0 past 120, so the limit of 100 set below really cuts it.
    SizingFixture f("a,b\n" + QByteArray(60, 'w') + ",c\n");
    f.view.resizeColumnsToContents();
    const int wide = f.view.columnWidth(0);
    QVERIFY(wide > 120);
    f.view.setColumnWidth(1, 333);
    QSignalSpy changed(&f.view, &TableView::filePropertiesChangedSignal);
    f.view.setMaximumColumnWidthForAutoFitWithUndo(100, QString());
    QCOMPARE(f.view.columnWidth(0), 100);
    // The limit is held by both the view and the model, so both are checked after the change and
    // again after undo.
    QCOMPARE(f.model->maxAutoFitColWidth, 100);
    QVERIFY(changed.count() >= 1);
    QCOMPARE(f.view.undoHistory()->text(0),
             QStringLiteral("Set Maximum Column Width for Auto-Fit"));
    f.view.undo();
    QCOMPARE(f.view.maxColumnWidthForAutoFit, 800);
    QCOMPARE(f.model->maxAutoFitColWidth, 800);
    QCOMPARE(f.view.columnWidth(0), wide);
    // Widths from before come back after the re-fit, a hand-set one too.
    QCOMPARE(f.view.columnWidth(1), 333);
}

void TestTableViewSizes::recordAppliesTheShorterLength()
{
    SizingFixture f(smallTable);
    // A known height for row 6 makes it visible if the unpaired entry were applied to it.
    f.view.setRowHeight(6, 24);
    // Indexes and sizes pair up by position, and whatever is left over is ignored: here row 5 gets
    // 40 and 60 has no row; in the next record row 5 gets 33 and row 6 has no size.
    f.view.applyResizeState(record({ 5 }, { 40, 60 }));
    QCOMPARE(f.view.rowHeight(5), 40);
    QCOMPARE(f.view.rowHeight(6), 24);
    f.view.applyResizeState(record({ 5, 6 }, { 33 }));
    QCOMPARE(f.view.rowHeight(5), 33);
    QCOMPARE(f.view.rowHeight(6), 24);
}

void TestTableViewSizes::recordSizesAreBounded_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("expected");
    // Sizes are held to 1 through 65535: -5 and 0 become 1, 70 stays, and 1000000000 becomes
    // 65535.
    QTest::newRow("negative") << -5 << 1;
    QTest::newRow("zero") << 0 << 1;
    QTest::newRow("ordinary") << 70 << 70;
    QTest::newRow("beyond the header's range") << 1000000000 << 65535;
}

void TestTableViewSizes::recordSizesAreBounded()
{
    QFETCH(int, size);
    QFETCH(int, expected);
    SizingFixture f(smallTable);
    // One size goes to a row and a column, so both axes must apply the same bounds.
    f.view.applyResizeStateWithUndo(record({ 2 }, { size }, { 3 }, { size }),
                                    QStringLiteral("Run Script: Resize Row(s)/Column(s)"));
    QCOMPARE(f.view.rowHeight(2), expected);
    QCOMPARE(f.view.columnWidth(3), expected);
    // The header adds its sections up in an int, so a total that ran over could turn up as a
    // negative length.
    const qint64 total = qint64(f.view.verticalHeader()->length());
    QVERIFY(total > 0 && total <= 2146483647);
}

void TestTableViewSizes::undoneColumnMoveKeepsWideColumn()
{
    SizingFixture f(smallTable);
    // The width of 1200 reported below lies above this limit on purpose: the limit belongs to
    // auto-fitting and must not cut widths that the model hands back.
    QCOMPARE(f.view.maxColumnWidthForAutoFit, 800);
    // The model reports the widths from before a column move when it undoes or redoes it.
    Q_EMIT f.model->resizeColsSignal({ 1, 2 }, { 1200, 60 });
    QCOMPARE(f.view.columnWidth(1), 1200);
    QCOMPARE(f.view.columnWidth(2), 60);
}

void TestTableViewSizes::paneMirroring_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("inLeftPanes");
    QTest::newRow("header column") << 0 << true;
    QTest::newRow("body column") << 5 << false;
}

void TestTableViewSizes::paneMirroring()
{
    QFETCH(int, col);
    QFETCH(bool, inLeftPanes);
    // With one header row and one header column all panes are in use. The top pane follows every
    // column, while the left and corner panes follow only header columns, so column 0 reaches them
    // and column 5 does not.
    SizingFixture f(smallTable, 1, 1);
    QCOMPARE(f.view.numHeaderCols(), 1);
    // Read beforehand, so that an unchanged width can be checked without knowing its value.
    const int leftBefore = f.view.leftFrozenPane()->columnWidth(col);
    const int cornerBefore = f.view.cornerFrozenPane()->columnWidth(col);
    f.view.setColumnWidth(col, 157);
    QCOMPARE(f.view.topFrozenPane()->columnWidth(col), 157);
    QCOMPARE(f.view.leftFrozenPane()->columnWidth(col), inLeftPanes ? 157 : leftBefore);
    QCOMPARE(f.view.cornerFrozenPane()->columnWidth(col), inLeftPanes ? 157 : cornerBefore);
}

void TestTableViewSizes::undoableToggleWithDefaultText()
{
    SizingFixture f("a,b\n" + QByteArray(40, 'w') + ",c\n");
    f.view.autoFitColumnWidth = false;
    // Narrower than the 40 letters need, so turning auto-fit on has to widen the column, and undo
    // has to bring back 50 along with the flag in view and model.
    f.view.setColumnWidth(0, 50);
    f.view.setAutoFitColumnWidthWithUndo(true, QString());
    QVERIFY(f.view.columnWidth(0) > 50);
    QCOMPARE(f.view.undoHistory()->text(0), QStringLiteral("Toggle Auto-Fit Column Width"));
    f.view.undo();
    QVERIFY(!f.view.autoFitColumnWidth);
    QVERIFY(!f.model->autoFitColWidth);
    QCOMPARE(f.view.columnWidth(0), 50);
}

void TestTableViewSizes::tableSizeSetsScrollMaxima()
{
    SizingFixture f(SizingFixture::lines(200, "a,b,c"));
    // Raises the three columns of the text to 30, so that the table is also wider than the
    // viewport.
    f.view.setMinNumCols(30);
    f.view.enforceTableSize();
    const int rows = f.model->rowCount();
    const int cols = f.model->columnCount();
    QCOMPARE(cols, 30);
    QHeaderView *vertical = f.view.verticalHeader();
    QHeaderView *horizontal = f.view.horizontalHeader();
    // The maximum is the end of the last section less the viewport, in pixels. If 200 rows were 24
    // high, the last would start at 4776 and end at 4800, and a viewport of 300 would give 4500.
    QCOMPARE(f.view.verticalScrollBar()->maximum(),
             vertical->sectionPosition(rows - 1) + vertical->sectionSize(rows - 1)
                 - f.view.viewport()->height());
    QCOMPARE(f.view.horizontalScrollBar()->maximum(),
             horizontal->sectionPosition(cols - 1) + horizontal->sectionSize(cols - 1)
                 - f.view.viewport()->width());
}

void TestTableViewSizes::insertedColumnsTakeTheirWidthToTheTopPane()
{
    SizingFixture f(smallTable, 1, 0);
    const int first = f.model->columnCount();
    // Raising the minimum by two makes the model insert two columns at the end, with indexes first
    // and first + 1.
    f.view.setMinNumCols(first + 2);
    QCOMPARE(f.model->columnCount(), first + 2);
    // QTRY_COMPARE keeps the event loop running while it waits, so the pane may take up the width
    // later than the model grows.
    for (int col = first; col < first + 2; ++col)
        QTRY_COMPARE(f.view.topFrozenPane()->columnWidth(col), f.view.columnWidth(col));
}

void TestTableViewSizes::sizeChangesRedecideScrollMode_data()
{
    QTest::addColumn<bool>("rowCount");
    QTest::newRow("row count") << true;
    QTest::newRow("default row height") << false;
}

void TestTableViewSizes::sizeChangesRedecideScrollMode()
{
    QFETCH(bool, rowCount);
    SizingFixture f(smallTable, 1, 0);
    QVERIFY(f.exposed);
    // Left over from a table that was too tall for per-pixel scrolling.
    const std::vector<QAbstractItemView *> views { &f.view, f.view.topFrozenPane(),
                                                   f.view.leftFrozenPane(),
                                                   f.view.cornerFrozenPane() };
    // All four views are put in the wrong mode by hand; the table is small enough for per-pixel
    // scrolling, so either kind of size change must bring them back.
    for (QAbstractItemView *view : views)
        view->setVerticalScrollMode(QAbstractItemView::ScrollPerItem);
    if (rowCount) {
        const int rows = f.model->rowCount();
        f.view.setMinNumRows(rows + 20);
        QCOMPARE(f.model->rowCount(), rows + 20);
    } else {
        f.view.setDefaultRowHeight(30);
        QCOMPARE(f.view.rowHeight(0), 30);
        // The single header row sets the height of both upper panes: 30 for the corner pane, and
        // two pixels more for the top pane.
        QCOMPARE(f.view.topFrozenPane()->height(), 30 + 2);
        QCOMPARE(f.view.cornerFrozenPane()->height(), 30);
    }
    // The panes must agree with the main view, as scroll values count items in one mode and pixels
    // in the other.
    for (QAbstractItemView *view : views)
        QCOMPARE(view->verticalScrollMode(), QAbstractItemView::ScrollPerPixel);
}

void TestTableViewSizes::insertedLinesKeepTheOtherAxisSizes_data()
{
    QTest::addColumn<bool>("rows");
    QTest::newRow("rows inserted") << true;
    QTest::newRow("columns inserted") << false;
}

void TestTableViewSizes::insertedLinesKeepTheOtherAxisSizes()
{
    QFETCH(bool, rows);
    SizingFixture f(smallTable);
    QVERIFY(f.exposed);
    f.view.setColumnWidth(1, 150);
    f.view.setColumnHidden(2, true);
    f.view.setRowHeight(1, 40);
    f.view.setRowHidden(2, true);
    // The second round inserts into a table whose sizes have already moved once.
    for (int step = 0; step < 2; ++step) {
        QVERIFY(rows ? f.model->insertRows(1, 3) : f.model->insertColumns(1, 3));
        // The lines moved by the insertion carry their sizes; the other axis keeps its own.
        const int row = rows ? 1 + 3 * (step + 1) : 1;
        const int col = rows ? 1 : 1 + 3 * (step + 1);
        QCOMPARE(f.view.columnWidth(col), 150);
        QVERIFY(f.view.isColumnHidden(col + 1));
        QCOMPARE(f.view.rowHeight(row), 40);
        QVERIFY(f.view.isRowHidden(row + 1));
        // Index 1 now belongs to a newly inserted line, which must have the default size, 24 for a
        // row or 80 for a column, and not inherit the 40 or 150 of the line it pushed away.
        QCOMPARE(rows ? f.view.rowHeight(1) : f.view.columnWidth(1), rows ? 24 : 80);
    }
}

QTEST_MAIN(TestTableViewSizes)
#include "tst_tableview_sizes.moc"
