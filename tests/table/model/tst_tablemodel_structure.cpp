/*
 * Checks how a table model keeps two sizes in step: the rows and columns it displays, and those
 * its document holds. Nearly every test builds a GridModel, which writes a CSV file, loads it and
 * watches the model with Qt's item-model tester, then changes the table and compares counts, cell
 * texts and signals. Cell texts name their origin, so one probed cell shows where the data moved.
 * The sizeOnlyResize flag decides whether an insert or removal touches the display alone, and
 * tests that set it on a shared path clear it before going on. The later tests turn ranges and
 * indexes between raw, visible and user numbering, mostly with a hidden row or column in the way.
 */
#include "support/tabledatafixture.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodel.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

// rows x cols data cells "r<row>c<col>" with no buffers, so the display is the visible table,
// under an item-model tester for its whole life.
struct GridModel
{
    // Loads first and attaches the tester last, so the tester starts from a filled model and
    // watches what each test does afterwards. A test that needs a read-only table has to ask for
    // it here, because the mode is handed over with the load.
    GridModel(int rows, int cols, FileHandlingModeType mode = EDIT)
    {
        const QString path
            = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(rows, cols));
        model.loadFile(path, false, mode, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
        tester = std::make_unique<QAbstractItemModelTester>(
            &model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    }
    QString cell(int row, int col) const { return model.getDisplayedCellData(row, col).toString(); }
    // The display must always be the document's visible table here: no buffers, no minimum.
    bool displayMatchesDocument() const
    {
        // Compares with the visible counts, not the data counts, so it also holds when rows or
        // columns are hidden. It is false while a document change still waits for its display
        // resize, and with buffer rows or columns.
        return model.rowCount() == model.getVisibleRowCount()
            && model.columnCount() == model.getVisibleColCount();
    }
    // Installs a new flag and mutex as the model's cancel pair. With raised true the flag is
    // already set when the next job begins, so the cancellation doesn't depend on timing.
    void cancel(bool raised)
    {
        model.setCancelFlag(std::make_shared<bool>(raised), std::make_shared<QMutex>());
    }
    // Members are destroyed in reverse order: the tester goes first, while the model it points to
    // still exists, then the model, and last the fixture that wrote its file. Reordering these
    // fields would change that.
    TableDataFixture files;
    TableModel model { true };
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Counts the key presses that reach a widget past the application's filters.
struct KeyCounter : QObject
{
    // The filter sits on the widget itself. Qt runs filters installed on the application object
    // before those on the receiver, so a key press swallowed application-wide doesn't arrive here
    // and isn't counted.
    explicit KeyCounter(QWidget *widget) { widget->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *event) override
    {
        // The comparison adds 1 for a press and 0 for anything else, so the release that
        // QTest::keyClick() also sends doesn't count. Returning false lets the event go on to the
        // widget.
        presses += event->type() == QEvent::KeyPress;
        return false;
    }
    int presses = 0;
};

enum class Op { InsertRows, InsertCols, RemoveRows, RemoveCols };

// Lets a data row choose which QAbstractItemModel override is called. The result is the override's
// own, so false means that the model refused, except for the last line, which is reached just for
// a value outside the enumeration.
bool runOverride(TableModel &model, Op op, int position, int count)
{
    switch (op) {
    case Op::InsertRows:
        return model.insertRows(position, count);
    case Op::InsertCols:
        return model.insertColumns(position, count);
    case Op::RemoveRows:
        return model.removeRows(position, count);
    case Op::RemoveCols:
        return model.removeColumns(position, count);
    }
    return false;
}

// Builds each cell from a pointer range that stops before the terminating zero: "new" becomes
// three characters, not four.
std::vector<CharVec> cellsOf(std::initializer_list<const char *> texts)
{
    std::vector<CharVec> cells;
    for (const char *text : texts)
        cells.emplace_back(text, text + qstrlen(text));
    return cells;
}

} // namespace

// Registers Op with Qt's meta-type system, which carries the values of addColumn<Op>() and QFETCH.
// The macro specialises a Qt template and so has to stand at global scope, outside the unnamed
// namespace.
Q_DECLARE_METATYPE(Op)

class TestTableModelStructure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the first test function, so all tests share one default
    // locale whatever the machine is set to.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Qt Test pairs each function with the slot of the same name plus "_data", and runs the
    // function once for each row that slot adds. Renaming one of a pair without the other breaks
    // the link.
    void overridesChangeDocumentAndDisplay_data();
    void overridesChangeDocumentAndDisplay();
    void overridesOnTransposedTable();
    void emptyInsertEmitsNothing();
    void suppressedInsertsLeaveLayoutToCaller_data();
    void suppressedInsertsLeaveLayoutToCaller();
    void refusalsAnnounceNothing_data();
    void refusalsAnnounceNothing();
    void sizeOnlyLeavesDocument();
    void insertReportsWhatTheDocumentReceived_data();
    void insertReportsWhatTheDocumentReceived();
    void insertRowsByBlocks_data();
    void insertRowsByBlocks();
    void insertColsByBlocksBeyondDisplay();
    void removeRowsByBlocksLeavesDisplayToCaller();
    void cancelledBlockJobsKeepCounts_data();
    void cancelledBlockJobsKeepCounts();
    void failedRestoreBringsDisplayInLine_data();
    void failedRestoreBringsDisplayInLine();
    void progressRelayIsOneConnection_data();
    void progressRelayIsOneConnection();
    void insertAndRemoveBlocks();
    void growthAtTheEndAnnouncesOnlyTheNewLines();
    void transposeTurnsTheLoopAfterItsLastSlice();
    void insertColumnsDisplayOnlyKeepsFlag_data();
    void insertColumnsDisplayOnlyKeepsFlag();
    void duplicateToHiddenTargetsNotifiesNothing();
    void duplicateRowWritesAndNotifies();
    void removeRowsAtLastFirst();
    void dropSelectionBeyondRowsMovesMainCell();
    void dropSelectionBeyondColumnsDropsColumnRanges();
    void clipOnEmptyReadOnlyTable();
    void autoFitForRanges_data();
    void autoFitForRanges();

    void colsInRanges_data();
    void colsInRanges();
    void convertIndexes_data();
    void convertIndexes();
    void colBlocksOfRange_data();
    void colBlocksOfRange();
    void rawBlocksMergeAdjacentRanges();
    void selectedColsWithPendingSpan();
    void rowTwinsReadRows();
};

void TestTableModelStructure::overridesChangeDocumentAndDisplay_data()
{
    QTest::addColumn<Op>("op");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    // The cell that shows where the data went: (row, col) and its text.
    QTest::addColumn<int>("probeRow");
    QTest::addColumn<int>("probeCol");
    QTest::addColumn<QString>("probeText");

    // Ten rows plus three give 13, and the old row 2 is found at 2 + 3 = 5.
    QTest::newRow("three rows before row 2 push it down")
        << Op::InsertRows << 2 << 3 << 13 << 4 << 5 << 0 << QStringLiteral("r2c0");
    QTest::newRow("inserted rows are empty")
        << Op::InsertRows << 2 << 3 << 13 << 4 << 2 << 0 << QString();
    QTest::newRow("rows at the end append")
        << Op::InsertRows << 10 << 2 << 12 << 4 << 9 << 1 << QStringLiteral("r9c1");
    QTest::newRow("two columns before column 1")
        << Op::InsertCols << 1 << 2 << 10 << 6 << 0 << 3 << QStringLiteral("r0c1");
    // Rows 8 and 9 are all that is left from row 8 on, so a count of 4 is cut to 2 and eight rows
    // remain.
    QTest::newRow("removing rows 8.. with 4 leaves 8")
        << Op::RemoveRows << 8 << 4 << 8 << 4 << 7 << 0 << QStringLiteral("r7c0");
    QTest::newRow("removing rows 2-4 pulls row 5 up")
        << Op::RemoveRows << 2 << 3 << 7 << 4 << 2 << 0 << QStringLiteral("r5c0");
    // The same clamp for columns: from column 2 of four, a count of 10 takes two columns.
    QTest::newRow("removing columns past the end clamps")
        << Op::RemoveCols << 2 << 10 << 10 << 2 << 0 << 1 << QStringLiteral("r0c1");
    // A start outside the table is not a refusal. The override still returns true, as the test
    // function requires for all of these rows, and both counts stay at 10 and 4.
    QTest::newRow("a negative start row removes nothing")
        << Op::RemoveRows << -1 << 3 << 10 << 4 << 0 << 0 << QStringLiteral("r0c0");
    QTest::newRow("a start row past the display removes nothing")
        << Op::RemoveRows << 10 << 3 << 10 << 4 << 9 << 0 << QStringLiteral("r9c0");
}

void TestTableModelStructure::overridesChangeDocumentAndDisplay()
{
    QFETCH(Op, op);
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, probeRow);
    QFETCH(int, probeCol);
    QFETCH(QString, probeText);

    // All rows start from ten rows by four columns, so the expected counts in the data are these
    // numbers plus or minus what the operation moves.
    GridModel grid(10, 4);
    // The flag has to be clear at the start: with it set, the overrides would resize the display
    // and leave the document as it was.
    QVERIFY(!grid.model.sizeOnlyResize);
    QVERIFY(runOverride(grid.model, op, position, count));
    QCOMPARE(grid.model.rowCount(), rows);
    QCOMPARE(grid.model.columnCount(), cols);
    QCOMPARE(grid.model.getDataRowCount(), rows);
    QCOMPARE(grid.model.getDataColCount(), cols);
    QCOMPARE(grid.cell(probeRow, probeCol), probeText);
}

// On a transposed table the overrides work in display terms, while the stored table changes along
// the other axis: an inserted display row is a stored column, and a removed display column is a
// stored row.
void TestTableModelStructure::overridesOnTransposedTable()
{
    GridModel grid(3, 5);
    grid.model.transposeTable();
    QCOMPARE(grid.model.rowCount(), 5);
    QVERIFY(grid.model.insertRows(1, 2));
    QCOMPARE(grid.model.rowCount(), 7);
    QCOMPARE(grid.model.tableData.colCount, 7);
    QCOMPARE(grid.model.tableData.rowCount, 3);
    // Display row 3 was row 1 before two rows went in ahead of it, and that is stored column 1.
    // Display column 2 is stored row 2, hence "r2c1".
    QCOMPARE(grid.cell(3, 2), QStringLiteral("r2c1"));
    QVERIFY(grid.model.removeColumns(0, 1));
    QCOMPARE(grid.model.columnCount(), 2);
    QCOMPARE(grid.model.tableData.rowCount, 2);
    QVERIFY(grid.displayMatchesDocument());
}

// A zero or negative count succeeds as a no-op. Neither an insertion nor a layout notice goes out,
// so views have nothing to redo.
void TestTableModelStructure::emptyInsertEmitsNothing()
{
    GridModel grid(4, 4);
    QSignalSpy inserted(&grid.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy layout(&grid.model, &QAbstractItemModel::layoutChanged);
    QVERIFY(grid.model.insertRows(1, 0));
    QVERIFY(grid.model.insertRows(1, -3));
    QCOMPARE(inserted.count(), 0);
    QCOMPARE(layout.count(), 0);
    QCOMPARE(grid.model.getDataRowCount(), 4);
}

void TestTableModelStructure::suppressedInsertsLeaveLayoutToCaller_data()
{
    QTest::addColumn<bool>("suppress");
    QTest::addColumn<int>("layoutNotices");
    // One row insert and one column insert make two layout notices.
    QTest::newRow("announced per insert") << false << 2;
    QTest::newRow("suppressed") << true << 0;
}

// With suppressLayoutSignals set, a caller can join several inserts and announce the layout once
// at the end. The flag silences layoutChanged alone; the sizes and the row notices come out the
// same in both runs.
void TestTableModelStructure::suppressedInsertsLeaveLayoutToCaller()
{
    QFETCH(bool, suppress);
    QFETCH(int, layoutNotices);
    GridModel grid(2, 2);
    QSignalSpy layout(&grid.model, &QAbstractItemModel::layoutChanged);
    QSignalSpy inserted(&grid.model, &QAbstractItemModel::rowsInserted);
    grid.model.suppressLayoutSignals = suppress;
    QVERIFY(grid.model.insertRows(0, 3));
    QVERIFY(grid.model.insertColumns(0, 2));
    QCOMPARE(layout.count(), layoutNotices);
    // The row notices are the model's contract with views and stay on either way.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(grid.model.rowCount(), 5);
    QCOMPARE(grid.model.columnCount(), 4);
    QVERIFY(grid.displayMatchesDocument());
}

void TestTableModelStructure::refusalsAnnounceNothing_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::addColumn<Op>("op");
    QTest::newRow("preview refuses row inserts") << false << Op::InsertRows;
    QTest::newRow("preview refuses column removals") << false << Op::RemoveCols;
    QTest::newRow("read-only storage refuses row inserts") << true << Op::InsertRows;
    QTest::newRow("read-only storage refuses column inserts") << true << Op::InsertCols;
    QTest::newRow("read-only storage refuses row removals") << true << Op::RemoveRows;
    QTest::newRow("read-only storage refuses column removals") << true << Op::RemoveCols;
}

// A refused change must return false before any "about to" signal is sent. Views prepare for a
// change on those signals, so announcing one that then doesn't come would leave them out of step.
void TestTableModelStructure::refusalsAnnounceNothing()
{
    QFETCH(bool, readOnly);
    QFETCH(Op, op);
    GridModel grid(5, 3, readOnly ? READ_ONLY : EDIT);
    // Preview is switched on after the load, on an editable table, so these runs meet the preview
    // refusal and the others the read-only one.
    if (!readOnly)
        grid.model.setPreviewMode(true);
    QSignalSpy aboutRows(&grid.model, &QAbstractItemModel::rowsAboutToBeInserted);
    QSignalSpy aboutCols(&grid.model, &QAbstractItemModel::columnsAboutToBeInserted);
    QSignalSpy aboutRemoveRows(&grid.model, &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy aboutRemoveCols(&grid.model, &QAbstractItemModel::columnsAboutToBeRemoved);

    QVERIFY(!runOverride(grid.model, op, 1, 1));
    // The four counts are added up, so a notice of the wrong kind, such as a removal announced for
    // an insert, fails the test too.
    QCOMPARE(aboutRows.count() + aboutCols.count() + aboutRemoveRows.count()
                 + aboutRemoveCols.count(),
             0);
    QCOMPARE(grid.model.rowCount(), 5);
    QCOMPARE(grid.model.columnCount(), 3);
    QCOMPARE(grid.model.getDataRowCount(), 5);
    QCOMPARE(grid.model.getDataColCount(), 3);

    // The display alone may still change.
    grid.model.sizeOnlyResize = true;
    // Size-only mode passes where the plain insert was refused: the display goes from 5 to 7 rows
    // while the document keeps 5, in preview as well as in read-only mode.
    QVERIFY(grid.model.insertRows(5, 2));
    grid.model.sizeOnlyResize = false;
    QCOMPARE(grid.model.rowCount(), 7);
    QCOMPARE(grid.model.getDataRowCount(), 5);
}

// In size-only mode both directions leave the document alone: the display becomes 7 by 2 while the
// data stays 4 by 4. The flag stays set until it is cleared by hand, and a later insert would
// otherwise miss the document.
void TestTableModelStructure::sizeOnlyLeavesDocument()
{
    GridModel grid(4, 4);
    grid.model.sizeOnlyResize = true;
    QVERIFY(grid.model.insertRows(4, 3));
    QVERIFY(grid.model.removeColumns(2, 2));
    grid.model.sizeOnlyResize = false;
    QCOMPARE(grid.model.rowCount(), 7);
    QCOMPARE(grid.model.columnCount(), 2);
    QCOMPARE(grid.model.getDataRowCount(), 4);
    QCOMPARE(grid.model.getDataColCount(), 4);
}

// The return value separates three outcomes: a positive number is what the document took, 0 means
// that the display alone grew, and -1 means refused. A caller that tests for zero alone would
// mistake a refusal for success.
void TestTableModelStructure::insertReportsWhatTheDocumentReceived_data()
{
    QTest::addColumn<bool>("rows");
    QTest::addColumn<int>("bufferSections"); // displayed past the data before the insert
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("sizeOnly");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<int>("received");
    QTest::addColumn<int>("dataAfter");
    QTest::addColumn<int>("displayAfter");

    QTest::newRow("rows inside the data") << true << 0 << 1 << 2 << false << false << 2 << 6 << 6;
    // Position 4 equals the number of data rows and still counts as an append to the document.
    // Positions beyond that fall in the buffer.
    QTest::newRow("rows right after the data")
        << true << 0 << 4 << 1 << false << false << 1 << 5 << 5;
    // Four data rows and three buffer rows show 7. Position 6 lies past the data, so the document
    // receives nothing and the display grows to 9.
    QTest::newRow("rows in the buffer rows: only the display grows")
        << true << 3 << 6 << 2 << false << false << 0 << 4 << 9;
    // Three data columns and two buffer columns show 5, and an insert at 5 gives a display of 6
    // over unchanged data.
    QTest::newRow("columns in the buffer columns: only the display grows")
        << false << 2 << 5 << 1 << false << false << 0 << 3 << 6;
    QTest::newRow("columns inside the data")
        << false << 0 << 0 << 3 << false << false << 3 << 6 << 6;
    QTest::newRow("size-only growth gives the document nothing")
        << true << 0 << 4 << 2 << true << false << 0 << 4 << 6;
    QTest::newRow("a preview refuses") << true << 0 << 1 << 2 << false << true << -1 << 4 << 4;
}

void TestTableModelStructure::insertReportsWhatTheDocumentReceived()
{
    QFETCH(bool, rows);
    QFETCH(int, bufferSections);
    QFETCH(int, position);
    QFETCH(int, count);
    QFETCH(bool, sizeOnly);
    QFETCH(bool, preview);
    QFETCH(int, received);
    QFETCH(int, dataAfter);
    QFETCH(int, displayAfter);
    GridModel grid(4, 3);
    TableModel &model = grid.model;
    if (bufferSections > 0) {
        // Builds the buffer by hand: sections added at the end in size-only mode are displayed but
        // belong to no data. It comes before the preview switch, and the flag is cleared so that
        // the measured insert runs in the mode its data row asks for.
        model.sizeOnlyResize = true;
        QVERIFY(rows ? model.insertRows(model.rowCount(), bufferSections)
                     : model.insertColumns(model.columnCount(), bufferSections));
        model.sizeOnlyResize = false;
    }
    model.setPreviewMode(preview);
    model.sizeOnlyResize = sizeOnly;
    const int got
        = rows ? model.insertDataRows(position, count) : model.insertDataCols(position, count);
    model.sizeOnlyResize = false;
    QCOMPARE(got, received);
    QCOMPARE(rows ? model.getDataRowCount() : model.getDataColCount(), dataAfter);
    QCOMPARE(rows ? model.rowCount() : model.columnCount(), displayAfter);
}

void TestTableModelStructure::insertRowsByBlocks_data()
{
    QTest::addColumn<IntPairVec>("blocks");
    QTest::addColumn<bool>("async");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("probeRow");
    QTest::addColumn<QString>("probeText");

    // Each pair is a position and a count, listed from the bottom up. Two rows go in at 5, then
    // three at 1, so neither insert shifts the place of the next. The old row 4 moves by three, to
    // row 7.
    QTest::newRow("two blocks, synchronous")
        << IntPairVec { { 5, 2 }, { 1, 3 } } << false << 10 << 7 << QStringLiteral("r4c0");
    QTest::newRow("two blocks on the worker")
        << IntPairVec { { 5, 2 }, { 1, 3 } } << true << 10 << 4 << QStringLiteral("r1c0");
    // Position 50 is pulled back to the end, row 5, so row 4 stays where it was and the count
    // becomes 7.
    QTest::newRow("a position beyond the display inserts at its end")
        << IntPairVec { { 50, 2 } } << false << 7 << 4 << QStringLiteral("r4c0");
    // Of three pairs one is carried out: a row goes in at 3 and pushes the old row 3 to 4. The bad
    // pairs don't make the job fail.
    QTest::newRow("negative positions and empty counts are skipped")
        << IntPairVec { { -1, 4 }, { 2, 0 }, { 3, 1 } } << false << 6 << 4
        << QStringLiteral("r3c0");
    QTest::newRow("only skipped blocks change nothing")
        << IntPairVec { { -1, 4 }, { 2, 0 } } << false << 5 << 3 << QStringLiteral("r3c0");
}

// The synchronous and the worker run must give the same result, and the call returns with the
// display already matching the document. sizeOnlyResize is checked too, since a flag left set
// would detach later edits from the document.
void TestTableModelStructure::insertRowsByBlocks()
{
    QFETCH(IntPairVec, blocks);
    QFETCH(bool, async);
    QFETCH(int, rows);
    QFETCH(int, probeRow);
    QFETCH(QString, probeText);

    GridModel grid(5, 2);
    QVERIFY(grid.model.insertRowsByBlocks(blocks, async));
    QVERIFY(!grid.model.sizeOnlyResize);
    QCOMPARE(grid.model.rowCount(), rows);
    QCOMPARE(grid.model.getDataRowCount(), rows);
    QCOMPARE(grid.cell(probeRow, 0), probeText);
}

// A preview refuses the block insert. Once preview is off, position 99 is taken as the end, column
// 3, so the existing columns keep their places.
void TestTableModelStructure::insertColsByBlocksBeyondDisplay()
{
    GridModel grid(2, 3);
    grid.model.setPreviewMode(true);
    QVERIFY(!grid.model.insertColsByBlocks({ { 1, 1 } }, false));
    grid.model.setPreviewMode(false);
    QVERIFY(grid.model.insertColsByBlocks({ { 99, 2 } }, false));
    QCOMPARE(grid.model.columnCount(), 5);
    QCOMPARE(grid.model.getDataColCount(), 5);
    QCOMPARE(grid.cell(0, 2), QStringLiteral("r0c2"));
}

// Unlike the block inserts, this removal changes the document and leaves the display size to the
// caller, who has to follow up in size-only mode. Until then the display still has 8 rows over 5
// in the data.
void TestTableModelStructure::removeRowsByBlocksLeavesDisplayToCaller()
{
    GridModel grid(8, 2);
    std::vector<RemovedRowData> records;
    QVERIFY(grid.model.captureRemovedRowsData(records, { 1, 2, 5 }, false));
    // Removal blocks are first and last row, not position and count: { 1, 2 } is two rows and { 5,
    // 5 } is one. The records captured beforehand cover the same rows 1, 2 and 5.
    QVERIFY(grid.model.removeRowsByBlocks(records, { { 1, 2 }, { 5, 5 } }, false));
    QCOMPARE(grid.model.getDataRowCount(), 5);
    QCOMPARE(grid.model.rowCount(), 8);

    grid.model.sizeOnlyResize = true;
    // Cutting the last three display rows is enough although rows 1, 2 and 5 went, because the
    // cells are read from the document. Rows 0, 3, 4, 6 and 7 remain, so row 1 now shows "r3c0".
    QVERIFY(grid.model.removeRows(grid.model.rowCount() - 3, 3));
    grid.model.sizeOnlyResize = false;
    QVERIFY(grid.displayMatchesDocument());
    QCOMPARE(grid.cell(1, 0), QStringLiteral("r3c0"));
}

// A job that is cancelled before it starts changes nothing; the display stays the document's.
void TestTableModelStructure::cancelledBlockJobsKeepCounts_data()
{
    QTest::addColumn<int>("job");
    QTest::addColumn<bool>("async");
    QTest::addColumn<bool>("transposed");
    // The position in this list is the job number that the test's switch uses, so the two must be
    // kept in the same order.
    const char *names[]
        = { "insert rows", "insert columns", "remove rows", "remove columns", "restore rows" };
    for (int job = 0; job < 5; ++job) {
        for (const bool async : { false, true }) {
            for (const bool transposed : { false, true }) {
                QTest::addRow("%s, %s%s", names[job], async ? "worker" : "synchronous",
                              transposed ? ", transposed" : "")
                    << job << async << transposed;
            }
        }
    }
}

// Everything a job needs is prepared before the cancel flag is raised, because the preparation
// uses the same kind of job and would be cancelled as well. The expected counts are read after the
// preparation, since it may have changed them.
void TestTableModelStructure::cancelledBlockJobsKeepCounts()
{
    QFETCH(int, job);
    QFETCH(bool, async);
    QFETCH(bool, transposed);

    GridModel grid(6, 4);
    if (transposed)
        grid.model.transposeTable();
    std::vector<RemovedRowData> records;
    QVERIFY(grid.model.captureRemovedRowsData(records, { 1, 2 }, false));
    // A restore needs rows that are gone, so two are removed first. That removal leaves the
    // display behind, and the size-only cut brings it in line before the counts are noted.
    if (job == 4) {
        QVERIFY(grid.model.removeRowsByBlocks(records, { { 1, 2 } }, false));
        grid.model.sizeOnlyResize = true;
        grid.model.removeRows(grid.model.rowCount() - 2, 2);
        grid.model.sizeOnlyResize = false;
    }
    const int rows = grid.model.rowCount();
    const int cols = grid.model.columnCount();
    grid.cancel(true);

    bool result = true;
    switch (job) {
    case 0:
        // The same numbers mean different things below: here { 1, 2 } is two rows at position 1,
        // while for the removal and the restore it is the rows 1 to 2.
        result = grid.model.insertRowsByBlocks({ { 1, 2 } }, async);
        break;
    case 1:
        result = grid.model.insertColsByBlocks({ { 1, 2 } }, async);
        break;
    case 2:
        result = grid.model.removeRowsByBlocks(records, { { 1, 2 } }, async);
        break;
    case 3:
        result = grid.model.removeColsByBlocks({ { 0, 1 } }, async);
        break;
    case 4:
        result = grid.model.restoreRemovedRowsByBlocks(records, { { 1, 2 } }, async);
        break;
    }
    QVERIFY(!result);
    QCOMPARE(grid.model.rowCount(), rows);
    QCOMPARE(grid.model.columnCount(), cols);
    QVERIFY(grid.displayMatchesDocument());
}

// A restore short of records puts back the first block and then fails: the document has
// changed, and the display follows it although the job reports failure.
void TestTableModelStructure::failedRestoreBringsDisplayInLine_data()
{
    QTest::addColumn<bool>("async");
    QTest::newRow("synchronous") << false;
    QTest::newRow("on the worker") << true;
}

void TestTableModelStructure::failedRestoreBringsDisplayInLine()
{
    QFETCH(bool, async);
    GridModel grid(6, 2);
    // Three records are supplied, but the blocks 0 to 1 and 4 to 5 call for four. The first block
    // uses two of them and the second finds one left.
    std::vector<RemovedRowData> records(3);
    for (int i = 0; i < 3; ++i) {
        records[std::size_t(i)].kind = 0;
        records[std::size_t(i)].rawRow = i;
        records[std::size_t(i)].cells = cellsOf({ "new", "row" });
    }
    QSignalSpy inserted(&grid.model, &QAbstractItemModel::rowsInserted);
    QVERIFY(!grid.model.restoreRemovedRowsByBlocks(records, { { 0, 1 }, { 4, 5 } }, async));
    // Six rows and the two of the finished first block make 8. The failed job is not rolled back,
    // so a false result doesn't mean that the table is unchanged.
    QCOMPARE(grid.model.getDataRowCount(), 8);
    QCOMPARE(grid.model.rowCount(), 8);
    QVERIFY(grid.displayMatchesDocument());
    // The display catches up with one insertion notice. The restored rows stand at 0 and 1, and
    // the old first row follows at 2.
    QCOMPARE(inserted.count(), 1);
    QCOMPARE(grid.cell(1, 0), QStringLiteral("new"));
    QCOMPARE(grid.cell(2, 0), QStringLiteral("r0c0"));
}

// While a job runs the document's progress reaches the model once per report; afterwards not
// at all, whether the job succeeded or failed.
void TestTableModelStructure::progressRelayIsOneConnection_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("a job that succeeds") << false;
    QTest::newRow("a job that is cancelled") << true;
}

// Runs an insert and a duplication first, so that a connection left behind by either of them would
// show up as an extra report during the removal. The removal itself is the job that is measured.
void TestTableModelStructure::progressRelayIsOneConnection()
{
    QFETCH(bool, cancelled);
    GridModel grid(6, 2);
    std::vector<RemovedRowData> records;
    QVERIFY(grid.model.captureRemovedRowsData(records, { 2 }, false));
    QVERIFY(grid.model.insertRowsByBlocks({ { 1, 1 } }, false));
    QVERIFY(grid.model.duplicateRowsByRawPairs({ { 0, 1 } }, false));
    // The insert and the duplication have changed what row 2 holds, so the earlier record no
    // longer fits and the row is captured again.
    records.clear();
    QVERIFY(grid.model.captureRemovedRowsData(records, { 2 }, false));

    QSignalSpy relayed(&grid.model, &TableModel::updateProgressSignal);
    // Stays at -1 if the hook doesn't run, which tells "no report point reached" apart from
    // "reported but not relayed", which would be 0.
    int reportsDuringJob = -1;
    // The hook gives a moment inside the running job at which the document can emit progress.
    // Counting before and after that one emission yields 1 for a single connection and 2 if the
    // relay had been connected twice.
    grid.model.tableData.rowRemovalResetHook = [&] {
        const qsizetype before = relayed.count();
        Q_EMIT grid.model.tableData.updateProgressSignal(0.5f);
        reportsDuringJob = int(relayed.count() - before);
    };
    grid.cancel(cancelled);
    QCOMPARE(grid.model.removeRowsByBlocks(records, { { 2, 2 } }, false), !cancelled);
    QCOMPARE(reportsDuringJob, cancelled ? -1 : 1);

    // The same emission outside a job must leave the count alone, which shows that the relay was
    // disconnected, after the cancelled run too.
    const qsizetype after = relayed.count();
    Q_EMIT grid.model.tableData.updateProgressSignal(0.5f);
    QCOMPARE(relayed.count(), after);
}

void TestTableModelStructure::insertAndRemoveBlocks()
{
    GridModel grid(6, 3);
    // The row is hidden directly in the document, so enforceTableSize() is called to fit the
    // display: six rows less the hidden one is 5.
    grid.model.tableData.hideRows({ 4 });
    grid.model.enforceTableSize();
    QCOMPARE(grid.model.rowCount(), 5);

    // The insert takes raw positions and counts. Position 99 is dropped here, whereas
    // insertRowsByBlocks() would move it to the end, and the empty pair does nothing, so 6 + 2 =
    // 8.
    QVERIFY(grid.model.insertBlocks({ { 1, 2 }, { 99, 5 }, { 3, 0 } }, true, {}));
    QCOMPARE(grid.model.getDataRowCount(), 8);
    QVERIFY(grid.displayMatchesDocument());

    // Overlapping blocks and the hidden row count once: raw rows 0-3 and hidden raw row 6.
    QVERIFY(grid.model.removeBlocks({ { 0, 2 }, { 1, 3 }, { 6, 6 } }, true));
    QCOMPARE(grid.model.getDataRowCount(), 3);
    QVERIFY(grid.displayMatchesDocument());
    QCOMPARE(grid.cell(0, 0), QStringLiteral("r2c0"));

    QVERIFY(grid.model.insertBlocks({ { 0, 1 } }, false, {}));
    QCOMPARE(grid.model.columnCount(), 4);
    // Columns go the same way: one added to three makes 4, and removing columns 1 to 2 leaves 2.
    // An empty list, as below, counts as success.
    QVERIFY(grid.model.removeBlocks({ { 1, 2 } }, false));
    QCOMPARE(grid.model.columnCount(), 2);
    QVERIFY(grid.displayMatchesDocument());
    QVERIFY(grid.model.removeBlocks({}, false));
}

void TestTableModelStructure::growthAtTheEndAnnouncesOnlyTheNewLines()
{
    // An edit whose selection reaches the buffer row or column grows the display by the
    // buffer; a shrink back still tells views to re-lay out what they hold.
    GridModel grid(4, 3);
    grid.model.setNumBufferRows(1);
    grid.model.setNumBufferCols(1);
    grid.model.enforceTableSize();
    QCOMPARE(grid.model.rowCount(), 5);
    QCOMPARE(grid.model.columnCount(), 4);
    QSignalSpy layout(&grid.model, &QAbstractItemModel::layoutChanged);
    QSignalSpy rowsInserted(&grid.model, &QAbstractItemModel::rowsInserted);
    QSignalSpy colsInserted(&grid.model, &QAbstractItemModel::columnsInserted);
    QSignalSpy rowsRemoved(&grid.model, &QAbstractItemModel::rowsRemoved);

    // The range covers rows 1 to 4 of column 1, and row 4 is the buffer row. Treating it as used
    // takes one more buffer row, so the display grows from 5 to 6 with a single insertion.
    grid.model.setSelection({ Range(1, 1, 4, 1, 1) }, true, false);
    grid.model.enforceTableSize();
    QCOMPARE(grid.model.rowCount(), 6);
    QCOMPARE(grid.model.columnCount(), 4);
    QCOMPARE(rowsInserted.count(), 1);
    // The arguments of rowsInserted are parent, first and last. Both are 5, so the notice names
    // the new last row and nothing above it.
    QCOMPARE(rowsInserted.at(0).at(1).toInt(), 5);
    QCOMPARE(rowsInserted.at(0).at(2).toInt(), 5);

    // Row 4 keeps the sixth row in place, and reaching column 3, the buffer column, adds a fifth
    // column. Both growths pass without a layout notice and without touching the data counts.
    grid.model.setSelection({ Range(4, 0, 4, 3, 1) }, true, false);
    grid.model.enforceTableSize();
    QCOMPARE(grid.model.rowCount(), 6);
    QCOMPARE(grid.model.columnCount(), 5);
    QCOMPARE(colsInserted.count(), 1);
    QCOMPARE(layout.count(), 0);
    QCOMPARE(grid.model.getDataRowCount(), 4);
    QCOMPARE(grid.model.getDataColCount(), 3);

    // A selection back at the first cell needs no extra buffer, so both axes shrink in one call,
    // with one layout notice between them.
    grid.model.setSelection({ Range(0, 0, 1) }, true, false);
    grid.model.enforceTableSize();
    QCOMPARE(grid.model.rowCount(), 5);
    QCOMPARE(grid.model.columnCount(), 4);
    QCOMPARE(rowsRemoved.count(), 1);
    QCOMPARE(layout.count(), 1);
}

// The display grows a slice at a time, and the loop turns after the last slice too, before the
// rest of the transposition, so that the two stop the window each on their own. In that turn the
// gate is shut: the table takes no key and serves no cell while its display lags the document.
void TestTableModelStructure::transposeTurnsTheLoopAfterItsLastSlice()
{
    GridModel grid(30, 3);
    // A slice of 4 against 30 columns makes the growth take several steps. The setting is static
    // and shared by all models, so the guard puts the default back even when a check returns
    // early.
    TableModel::setDisplayGrowthSlice(4);
    const auto reset = qScopeGuard(
        [] { TableModel::setDisplayGrowthSlice(TableModel::defaultDisplayGrowthSlice); });
    TableModel &model = grid.model;
    // Read before transposing: the 30 rows become the columns that the display has to reach.
    const int grownCols = model.rowCount();
    bool growing = true;
    // The signal ends the span under observation, so the timer below counts just those loop turns
    // between the last slice and this point.
    connect(&model, &TableModel::toggleTransposeSignal, this, [&] { growing = false; });
    QWidget window;
    KeyCounter keys(&window);
    int turnsAfterLastSlice = 0;
    bool gateShut = true;
    bool cellsServed = false;
    bool keysTaken = false;
    QTimer watch;
    // A zero interval makes the timer fire whenever the event loop turns. It is the probe for
    // whether transposeTable() lets the loop run at all.
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, this, [&] {
        if (!growing || model.columnCount() < grownCols)
            return;
        ++turnsAfterLastSlice;
        // These flags accumulate: one turn with the gate open, a cell served or a key delivered
        // spoils the result for good, whatever later turns show.
        gateShut = gateShut && model.tableData.jobGate().isActive();
        cellsServed = cellsServed || model.data(model.index(0, 0)).isValid();
        const int before = keys.presses;
        QTest::keyClick(&window, Qt::Key_Right);
        keysTaken = keysTaken || keys.presses != before;
    });
    watch.start();
    model.transposeTable();
    watch.stop();

    QVERIFY(!growing);
    // Without at least one observed turn, the three checks that follow would pass on their
    // starting values and prove nothing.
    QVERIFY(turnsAfterLastSlice > 0);
    QVERIFY(gateShut);
    QVERIFY(!cellsServed);
    QVERIFY(!keysTaken);
    QVERIFY(!model.tableData.jobGate().isActive());
    QVERIFY(model.columnCount() >= grownCols);
    QCOMPARE(model.data(model.index(0, 29)).toString(), QStringLiteral("r29c0"));
    // With the gate open again the same key gets through. A total of exactly 1 also shows that the
    // earlier presses were stopped by the gate and not by a widget that takes no keys.
    QTest::keyClick(&window, Qt::Key_Right);
    QCOMPARE(keys.presses, 1);
}

void TestTableModelStructure::insertColumnsDisplayOnlyKeepsFlag_data()
{
    QTest::addColumn<bool>("flagBefore");
    QTest::newRow("flag clear before") << false;
    QTest::newRow("flag set before") << true;
}

// insertColumnsDisplayOnly() has to leave sizeOnlyResize as it found it. Simply clearing the flag
// at the end would pass the first data row and fail the second, where the caller is still in
// size-only mode.
void TestTableModelStructure::insertColumnsDisplayOnlyKeepsFlag()
{
    QFETCH(bool, flagBefore);
    GridModel grid(3, 3);
    grid.model.sizeOnlyResize = flagBefore;
    QVERIFY(grid.model.insertColumnsDisplayOnly(3, 2));
    QCOMPARE(grid.model.sizeOnlyResize, flagBefore);
    QCOMPARE(grid.model.columnCount(), 5);
    QCOMPARE(grid.model.getDataColCount(), 3);
}

// Pairs are raw source and raw target. Hidden targets are written but have no display row, so no
// dataChanged goes out, and the copy is checked through the raw cell instead.
void TestTableModelStructure::duplicateToHiddenTargetsNotifiesNothing()
{
    GridModel grid(6, 2);
    grid.model.tableData.hideRows({ 3, 4 });
    grid.model.enforceTableSize();
    QSignalSpy changed(&grid.model, &QAbstractItemModel::dataChanged);
    QVERIFY(grid.model.duplicateRowsByRawPairs({ { 0, 3 }, { 1, 4 } }, false));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(grid.model.tableData.getRawCellData(3, 0).toString(), QStringLiteral("r0c0"));

    // With rows 3 and 4 hidden, raw row 5 is display row 3. The targets 5 and 1 are reported in
    // one notice from row 1 to row 3, across both columns, although row 2 in between didn't
    // change.
    QVERIFY(grid.model.duplicateRowsByRawPairs({ { 0, 5 }, { 0, 1 } }, false));
    QCOMPARE(changed.count(), 1);
    const QModelIndex topLeft = changed.at(0).at(0).toModelIndex();
    const QModelIndex bottomRight = changed.at(0).at(1).toModelIndex();
    QCOMPARE(topLeft.row(), 1);
    QCOMPARE(bottomRight.row(), 3);
    QCOMPARE(bottomRight.column(), 1);

    grid.model.setPreviewMode(true);
    QVERIFY(!grid.model.duplicateRowsByRawPairs({ { 0, 1 } }, false));
}

// An empty row is inserted at 2 before the call, and the copy of row 1 appears there. The single
// notice starts at row 2 and runs to column 2, the last one.
void TestTableModelStructure::duplicateRowWritesAndNotifies()
{
    GridModel grid(4, 3);
    QVERIFY(grid.model.insertRows(2, 1));
    QSignalSpy changed(&grid.model, &QAbstractItemModel::dataChanged);
    QVERIFY(grid.model.duplicateRow(1, 1));
    QCOMPARE(grid.cell(2, 2), QStringLiteral("r1c2"));
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.at(0).at(0).toModelIndex().row(), 2);
    QCOMPARE(changed.at(0).at(1).toModelIndex().column(), 2);
}

// The indexes refer to the table before the call. Taken in ascending order without correction,
// removing 1 would shift the others: index 3 would then hit r4, and r3 would survive. From the
// last to the first, r0, r2 and r5 remain.
void TestTableModelStructure::removeRowsAtLastFirst()
{
    GridModel grid(6, 1);
    grid.model.removeRowsAt({ 1, 3, 4 });
    QCOMPARE(grid.model.rowCount(), 3);
    QCOMPARE(grid.cell(0, 0), QStringLiteral("r0c0"));
    QCOMPARE(grid.cell(1, 0), QStringLiteral("r2c0"));
    QCOMPARE(grid.cell(2, 0), QStringLiteral("r5c0"));
}

void TestTableModelStructure::dropSelectionBeyondRowsMovesMainCell()
{
    GridModel grid(8, 4);
    Range main(6, 2, 1);
    main.hasMainCell = true;
    grid.model.setSelection({ main, Range(1, RangeType::Row, 1) }, true, false);
    QCOMPARE(grid.model.mainCell.startRow, 6);

    // The last three rows go, the display follows in size-only mode.
    grid.model.removeDataRows(5, 3);
    grid.model.sizeOnlyResize = true;
    grid.model.removeRows(5, 3);
    grid.model.sizeOnlyResize = false;
    // The spies are created after the removal, so what they count comes from dropSelectionBeyond()
    // and not from the resize.
    QSignalSpy selectionChanged(&grid.model, &TableModel::selectionChangedSignal);
    QSignalSpy mainChanged(&grid.model, &TableModel::mainCellChangedSignal);
    bool moved = false;
    grid.model.dropSelectionBeyond(Axis::Row, moved);
    QVERIFY(moved);
    // Rows 0 to 4 remain, so the main cell moves from 6 to the last row, 4, and keeps its column.
    QCOMPARE(grid.model.mainCell.startRow, 4);
    QCOMPARE(grid.model.mainCell.startCol, 2);
    QVERIFY(mainChanged.count() >= 1);
    QVERIFY(selectionChanged.count() >= 1);
}

// The main cell at column 1 is still inside after columns 4 and 5 go, so it stays, while a range
// on a lost column is dropped and a whole row survives.
void TestTableModelStructure::dropSelectionBeyondColumnsDropsColumnRanges()
{
    GridModel grid(4, 6);
    Range main(0, 1, 1);
    main.hasMainCell = true;
    grid.model.setSelection({ main, Range(5, RangeType::Column, 1), Range(3, RangeType::Row, 1) },
                            true, false);
    grid.model.removeDataCols(4, 2);
    grid.model.sizeOnlyResize = true;
    grid.model.removeColumns(4, 2);
    grid.model.sizeOnlyResize = false;
    // Starts at true, so a false afterwards was written by the call and is not a leftover.
    bool moved = true;
    grid.model.dropSelectionBeyond(Axis::Column, moved);
    QVERIFY(!moved);
    QCOMPARE(grid.model.mainCell.startCol, 1);
    QCOMPARE(grid.model.columnCount(), 4);
    // Cell (3, 2) is selected through the whole row 3. Cell (1, 3) is not, which shows that the
    // range on column 5 was discarded and not pulled back to the last column.
    QVERIFY(grid.model.isCellSelected(3, 2));
    QVERIFY(!grid.model.isCellSelected(1, 3));
    for (const Range &range : grid.model.selection)
        QVERIFY(range.startCol < 4);
}

// With no rows or columns there is no last line to move the main cell to, so both calls report
// that it didn't move. Each still sends one selection notice, and the table stays empty.
void TestTableModelStructure::clipOnEmptyReadOnlyTable()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("empty.csv"), QByteArray());
    TableModel model(true);
    model.loadFile(path, false, READ_ONLY, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QSignalSpy selectionChanged(&model, &TableModel::selectionChangedSignal);
    bool moved = true;
    model.dropSelectionBeyond(Axis::Column, moved);
    QVERIFY(!moved);
    moved = true;
    model.dropSelectionBeyond(Axis::Row, moved);
    QVERIFY(!moved);
    QCOMPARE(selectionChanged.count(), 2);
    QCOMPARE(model.rowCount(), 0);
}

void TestTableModelStructure::autoFitForRanges_data()
{
    QTest::addColumn<bool>("rowSetting");
    QTest::addColumn<bool>("colSetting");
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<int>("allRows");
    QTest::addColumn<int>("allCols");
    QTest::addColumn<std::vector<int>>("rows");
    QTest::addColumn<std::vector<int>>("cols");

    // A whole column touches every row and a whole row touches every column, so these two ranges
    // lead to the signals for all heights and all widths.
    const RangeVector both { Range(1, RangeType::Column, 1), Range(2, RangeType::Row, 1) };
    QTest::newRow("whole column and whole row, both settings")
        << true << true << both << 1 << 1 << std::vector<int>() << std::vector<int>();
    // One setting is enough for both signals when whole lines are involved: rows only and columns
    // only give the same counts as both.
    QTest::newRow("whole column and whole row, rows only")
        << true << false << both << 1 << 1 << std::vector<int>() << std::vector<int>();
    QTest::newRow("whole column and whole row, columns only")
        << false << true << both << 1 << 1 << std::vector<int>() << std::vector<int>();
    QTest::newRow("neither setting: nothing")
        << false << false << both << 0 << 0 << std::vector<int>() << std::vector<int>();
    // Cells at (3, 1), (1, 2) and (3, 2) give sorted lists without duplicates, rows 1 and 3,
    // columns 1 and 2, and no signal for all lines.
    QTest::newRow("cells list their rows and columns")
        << true << true << RangeVector { Range(3, 1, 1), Range(1, 2, 1), Range(3, 2, 1) } << 0 << 0
        << std::vector<int> { 1, 3 } << std::vector<int> { 1, 2 };
    // The table has five rows, so a column range over rows 0 to 4 counts as all rows. The column
    // itself is still sent as a list, since not all columns are touched.
    QTest::newRow("a column from row 0 to the last visible row spans all rows")
        << true << true << RangeVector { Range(0, 2, 4, RangeType::Column, 1) } << 1 << 0
        << std::vector<int>() << std::vector<int> { 2 };
}

void TestTableModelStructure::autoFitForRanges()
{
    QFETCH(bool, rowSetting);
    QFETCH(bool, colSetting);
    QFETCH(RangeVector, ranges);
    QFETCH(int, allRows);
    QFETCH(int, allCols);
    QFETCH(std::vector<int>, rows);
    QFETCH(std::vector<int>, cols);

    GridModel grid(5, 4);
    grid.model.autoFitRowHeight = rowSetting;
    grid.model.autoFitColWidth = colSetting;
    // The signal is overloaded, and qOverload<>() picks the form without arguments.
    QSignalSpy rowsAll(&grid.model, qOverload<>(&TableModel::enforceAutoFitRowHeightsAllSignal));
    QSignalSpy colsAll(&grid.model, qOverload<>(&TableModel::enforceAutoFitColWidthsAllSignal));
    QSignalSpy rowList(&grid.model, &TableModel::enforceAutoFitRowHeightsSignal);
    QSignalSpy colList(&grid.model, &TableModel::enforceAutoFitColWidthsSignal);
    grid.model.enforceAutoFitForRanges(ranges);
    QCOMPARE(rowsAll.count(), allRows);
    QCOMPARE(colsAll.count(), allCols);
    QCOMPARE(rowList.count(), rows.empty() ? 0 : 1);
    QCOMPARE(colList.count(), cols.empty() ? 0 : 1);
    // The list is read just where one is expected. The count check above has then made sure that
    // the spy holds an entry, because at(0) on an empty spy is out of range.
    if (!rows.empty())
        QCOMPARE(rowList.at(0).at(0).value<std::vector<int>>(), rows);
    if (!cols.empty())
        QCOMPARE(colList.at(0).at(0).value<std::vector<int>>(), cols);
}

void TestTableModelStructure::colsInRanges_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<int>("toKind");
    QTest::addColumn<std::vector<int>>("expected");

    // The row range alone covers all five visible columns, so the columns 1 to 3 add nothing new.
    QTest::newRow("whole columns B:D and a visible row range")
        << RangeVector { Range(1, RangeType::Column, 1), Range(2, RangeType::Column, 1),
                         Range(3, RangeType::Column, 1), Range(3, RangeType::Row, 1) }
        << 1 << std::vector<int> { 0, 1, 2, 3, 4 };
    QTest::newRow("visible row range to the end stops at the visible columns")
        << RangeVector { Range(1, 2, INT_MAX, RangeType::Row, 1) } << 1
        << std::vector<int> { 2, 3, 4 };
    // The same open-ended range in raw numbering runs to the last data column, 5, and includes the
    // hidden column 3.
    QTest::newRow("raw row range to the end counts hidden columns")
        << RangeVector { Range(1, 2, INT_MAX, RangeType::Row, 0) } << 0
        << std::vector<int> { 2, 3, 4, 5 };
    // Visible column 3 is raw column 4, because raw 3 is hidden.
    QTest::newRow("visible columns to raw skip the hidden one")
        << RangeVector { Range(2, RangeType::Column, 1), Range(3, RangeType::Column, 1) } << 0
        << std::vector<int> { 2, 4 };
    QTest::newRow("cells repeat once")
        << RangeVector { Range(0, 1, 1), Range(2, 1, 1) } << 1 << std::vector<int> { 1 };
    // Single cells are not clipped to the table: -1 and 9 stay in the result, sorted with the
    // rest. An open end at INT_MAX is cut to the table in the cases above.
    QTest::newRow("cells past either end of the table repeat once too")
        << RangeVector { Range(0, 9, 1),  Range(1, 3, 1), Range(2, 9, 1),
                         Range(0, -1, 1), Range(3, 3, 1), Range(1, -1, 1) }
        << 1 << std::vector<int> { -1, 3, 9 };
    QTest::newRow("an empty list") << RangeVector {} << 1 << std::vector<int>();
    QTest::newRow("None adds nothing")
        << RangeVector { Range(RangeType::None, 1) } << 1 << std::vector<int>();
}

// Six data columns with raw column 3 hidden: visible 0..4 are raw 0, 1, 2, 4, 5.
void TestTableModelStructure::colsInRanges()
{
    QFETCH(RangeVector, ranges);
    QFETCH(int, toKind);
    QFETCH(std::vector<int>, expected);
    GridModel grid(4, 6);
    grid.model.tableData.hideCols({ 3 });
    QCOMPARE(grid.model.getColsInRanges(ranges, toKind), expected);
}

void TestTableModelStructure::convertIndexes_data()
{
    QTest::addColumn<int>("fromKind");
    QTest::addColumn<int>("toKind");
    QTest::addColumn<std::vector<int>>("in");
    QTest::addColumn<std::vector<int>>("out");

    // Raw 3 is hidden and -2 is outside the table, and both become -1. Raw 4 moves up one place to
    // visible 3.
    QTest::newRow("raw to visible, hidden gives -1")
        << 0 << 1 << std::vector<int> { 0, 3, 4, -2 } << std::vector<int> { 0, -1, 3, -1 };
    QTest::newRow("raw to user adds the offset, -1 has no number")
        << 0 << 2 << std::vector<int> { 0, 5, -1 } << std::vector<int> { 10, 15, INT_MIN };
    QTest::newRow("visible to raw")
        << 1 << 0 << std::vector<int> { 2, 3 } << std::vector<int> { 2, 4 };
    // Visible 3 is raw 4, and the offset of 10 makes it 14. INT_MIN stands for "no number", since
    // -1 could be a real user number under a negative offset.
    QTest::newRow("visible to user")
        << 1 << 2 << std::vector<int> { 3, -1 } << std::vector<int> { 14, INT_MIN };
    // The way back is not symmetrical: -1 becomes INT_MIN on the way to user numbers, but INT_MIN
    // comes back as 0.
    QTest::newRow("user to raw, INT_MIN is row 0")
        << 2 << 0 << std::vector<int> { 12, INT_MIN } << std::vector<int> { 2, 0 };
    // User 14 is raw 4 and so visible 3, while user 13 is the hidden raw 3 and gives -1.
    QTest::newRow("user to visible")
        << 2 << 1 << std::vector<int> { 14, 13 } << std::vector<int> { 3, -1 };
    QTest::newRow("unset kind leaves the list")
        << 4 << 0 << std::vector<int> { 7, 3 } << std::vector<int> { 7, 3 };
}

// The grid is square, with the same index hidden and the same offset on both axes, so one table of
// expected values serves the row and the column conversion.
void TestTableModelStructure::convertIndexes()
{
    QFETCH(int, fromKind);
    QFETCH(int, toKind);
    QFETCH(std::vector<int>, in);
    QFETCH(std::vector<int>, out);
    GridModel grid(6, 6);
    grid.model.tableData.hideCols({ 3 });
    grid.model.tableData.hideRows({ 3 });
    grid.model.colNumberOffset = 10;
    grid.model.rowNumberOffset = 10;
    QCOMPARE(grid.model.convertColIndexes(in, toKind, fromKind), out);
    QCOMPARE(grid.model.convertRowIndexes(in, toKind, fromKind), out);
}

void TestTableModelStructure::colBlocksOfRange_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<int>("toKind");
    QTest::addColumn<IntPairVec>("expected");

    // Seven columns without raw 3 make the visible columns 0 to 5 the raw columns 0, 1, 2, 4, 5
    // and 6. Visible 1 to 4 is then raw 1, 2, 4 and 5, which takes two pairs.
    QTest::newRow("visible block over a hidden column splits")
        << Range(0, 1, 2, 4, 1) << 0 << IntPairVec { { 1, 2 }, { 4, 5 } };
    QTest::newRow("visible block without hidden columns is one pair")
        << Range(0, 0, 2, 2, 1) << 0 << IntPairVec { { 0, 2 } };
    QTest::newRow("visible column is one raw pair")
        << Range(3, RangeType::Column, 1) << 0 << IntPairVec { { 4, 4 } };
    QTest::newRow("same kind gives start and last")
        << Range(0, 1, 2, 4, 1) << 1 << IntPairVec { { 1, 4 } };
    QTest::newRow("raw to visible") << Range(0, 4, 2, 5, 0) << 1 << IntPairVec { { 3, 4 } };
    // An empty result here doesn't mean an empty range: this pair of kinds yields no blocks.
    QTest::newRow("user range asked for visible blocks gives none")
        << Range(0, 1, 2, 4, 2) << 1 << IntPairVec {};
    // The numbers 2 to 4 are looked up as visible columns, which are raw 2, 4 and 5, and the gap
    // at the hidden column splits them.
    QTest::newRow("user range to raw goes through visible indexes")
        << Range(0, 2, 1, 4, 2) << 0 << IntPairVec { { 2, 2 }, { 4, 5 } };
    QTest::newRow("None has no blocks") << Range(RangeType::None, 1) << 0 << IntPairVec {};
}

void TestTableModelStructure::colBlocksOfRange()
{
    QFETCH(Range, range);
    QFETCH(int, toKind);
    QFETCH(IntPairVec, expected);
    GridModel grid(4, 7);
    grid.model.tableData.hideCols({ 3 });
    QCOMPARE(grid.model.getColBlocksOfRange(range, toKind), expected);
}

// The ranges may come in any order: column 2 before column 1 still gives the single block 1 to 2.
// Row ranges and cell ranges merge alike, so row 0, rows 1 to 2 and row 3 become 0 to 3.
void TestTableModelStructure::rawBlocksMergeAdjacentRanges()
{
    GridModel grid(4, 6);
    QCOMPARE(grid.model.getRawColBlocks(
                 { Range(2, RangeType::Column, 1), Range(1, RangeType::Column, 1) }, 0),
             (IntPairVec { { 1, 2 } }));
    QCOMPARE(grid.model.getRawColBlocks({}, 0), IntPairVec {});
    QCOMPARE(
        grid.model.getRawRowBlocks(
            { Range(0, RangeType::Row, 1), Range(1, 0, 2, 3, 1), Range(3, RangeType::Row, 1) }, 0),
        (IntPairVec { { 0, 3 } }));
}

// The selection is emptied first, so the result comes from the pending span alone. Its corner may
// lie before its anchor: columns 4 and 2 give 2 to 4. With false as second argument the span is
// left out.
void TestTableModelStructure::selectedColsWithPendingSpan()
{
    GridModel grid(4, 6);
    grid.model.replaceSelection(RangeVector());
    grid.model.pendingSelectionAnchor = Range(1, 4, 1);
    grid.model.pendingSelectionCorner = Range(3, 2, 1);
    QCOMPARE(grid.model.getSelectedCols(1, true), (std::vector<int> { 2, 3, 4 }));
    QCOMPARE(grid.model.getSelectedCols(1, false), std::vector<int>());
    QCOMPARE(grid.model.getSelectedRows(1, true), (std::vector<int> { 1, 2, 3 }));
}

// The row counterparts of the column lookups. With raw row 2 hidden, the visible rows 1 to 3 are
// raw 1, 3 and 4, which form the blocks 1 to 1 and 3 to 4.
void TestTableModelStructure::rowTwinsReadRows()
{
    GridModel grid(6, 3);
    grid.model.tableData.hideRows({ 2 });
    QCOMPARE(grid.model.getRowsInRanges({ Range(1, 0, 3, RangeType::Column, 1) }, 0),
             (std::vector<int> { 1, 3, 4 }));
    QCOMPARE(grid.model.getRowBlocksOfRange(Range(1, 0, 3, 2, 1), 0),
             (IntPairVec { { 1, 1 }, { 3, 4 } }));
    grid.model.rowNumberOffset = 1;
    // The input is taken as raw: 4 plus the offset 1 is 5, while visible row 4 would be raw 5 and
    // give 6. The row offset doesn't reach the columns, where 0 stays 0.
    QCOMPARE(grid.model.getUserRows({ 0, -1, 4 }), (std::vector<int> { 1, INT_MIN, 5 }));
    QCOMPARE(grid.model.getUserCols({ 0, -1 }), (std::vector<int> { 0, INT_MIN }));
}

// The transposition test creates a QWidget, which needs a QApplication, and the macro sets one up
// in a widgets build. The moc file is included at the end because the Q_OBJECT class is defined in
// this source file and not in a header.
QTEST_MAIN(TestTableModelStructure)
#include "tst_tablemodel_structure.moc"
