/*
 * Tests how TableModel writes ranges into its table and reads them back, with a new model for each
 * run on the same small CSV file. The same kind of write goes through writeModelData on the
 * calling thread, through the worker's request signal, or through setModelData, which picks the
 * route. Results are compared as text dumps that include the table's size, either between two
 * models or with a grid edited by hand. Further tests cover skipped and hidden cells, change
 * signals, and the capture of current values into a range.
 */
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// With the buffer the display is 8 rows by 7 columns, so rows 6 and 7 and columns 5 and 6 are
// shown but hold no data. The literal indexes in the tests, such as excluded column 5 and row 6,
// rely on these sizes.
constexpr int tableRows = 6;
constexpr int tableCols = 5;
constexpr int bufferRows = 2;
constexpr int bufferCols = 2;

QString cellText(int row, int col)
{
    return QStringLiteral("r%1c%2").arg(row).arg(col);
}

// Every data cell with the data counts, so two tables compare as one value.
QStringList dump(const TableModel &model)
{
    // Data counts and raw reads go by data index, so hidden rows and columns are part of the dump.
    const int rows = model.getDataRowCount();
    const int cols = model.getDataColCount();
    // The size comes first, so tables of 6x5 and 10x5 differ even if the additional cells are
    // empty.
    QStringList out { QStringLiteral("%1x%2").arg(rows).arg(cols) };
    for (int r = 0; r < rows; ++r) {
        QStringList line;
        for (int c = 0; c < cols; ++c)
            line << model.tableData.getRawCellData(r, c).toString();
        out << line.join(QLatin1Char('|'));
    }
    return out;
}

// The loaded table as a grid the tests edit into the expected result.
std::vector<QStringList> reference()
{
    std::vector<QStringList> grid;
    for (int r = 0; r < tableRows; ++r) {
        QStringList line;
        for (int c = 0; c < tableCols; ++c)
            line << cellText(r, c);
        grid.push_back(line);
    }
    return grid;
}

// Grows the grid the way the table is expected to grow. Writing (9, 0) into the 6 x 5 grid adds
// four rows, pads them to five columns and sets the cell, giving 10 x 5.
void put(std::vector<QStringList> &grid, int row, int col, const QString &text)
{
    while (int(grid.size()) <= row)
        grid.push_back(QStringList());
    // The width is the larger of the widest line and what the new cell needs: column 9 on five
    // columns gives 10.
    qsizetype width = col + 1;
    for (const QStringList &line : grid)
        width = std::max(width, line.size());
    // Lines are padded before the write, because indexing a QStringList past its end is not
    // allowed. Padding them all keeps the grid rectangular.
    for (QStringList &line : grid)
        while (line.size() < width)
            line << QString();
    grid[std::size_t(row)][col] = text;
}

// Must produce the same layout as the dump of a model. The first line gives the width for the
// whole grid, which holds as long as put() keeps the lines equally long.
QStringList dump(const std::vector<QStringList> &grid)
{
    const int cols = grid.empty() ? 0 : int(grid.front().size());
    QStringList out { QStringLiteral("%1x%2").arg(grid.size()).arg(cols) };
    for (const QStringList &line : grid)
        out << line.join(QLatin1Char('|'));
    return out;
}

std::vector<QVariant> texts(const QStringList &list)
{
    return std::vector<QVariant>(list.begin(), list.end());
}

// A skip cell with a negative start row or column matches nothing; skipCell checks both cases.
const Range noSkip(-1, -1, 1);

} // namespace

class TestTableModelWrites : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();

    void syncAndWorkerWritesAgree_data();
    void syncAndWorkerWritesAgree();
    void suitableRangeWrittenByWorker_data();
    void suitableRangeWrittenByWorker();
    void cancelledWorkerWriteIsIncomplete_data();
    void cancelledWorkerWriteIsIncomplete();
    void dataIndexRangeWrittenSynchronously();
    void writesBeyondTheDisplayGrowTheTable_data();
    void writesBeyondTheDisplayGrowTheTable();
    void skipCell_data();
    void skipCell();
    void throughModelEmitsDataChanged();
    void setRawData_data();
    void setRawData();
    void setRawDataRefusedInPreview();
    void populateModelRange_data();
    void populateModelRange();
    void populateModelRangeKeepsUserIndexes();
    void emitMainCellChangedCarriesCurrentValue();

private:
    std::unique_ptr<TableModel> makeModel() const;

    QTemporaryDir dir;
    QString path;
};

void TestTableModelWrites::initTestCase()
{
    // Fixes the default locale, so results do not depend on the settings of the machine that runs
    // the tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    QVERIFY(dir.isValid());
    qputenv("ZBRX_RUN_ROOT", dir.path().toUtf8());
    path = dir.filePath(QStringLiteral("cells.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QByteArray text;
    for (int r = 0; r < tableRows; ++r) {
        for (int c = 0; c < tableCols; ++c) {
            if (c > 0)
                text += ',';
            text += cellText(r, c).toUtf8();
        }
        text += '\n';
    }
    file.write(text);
}

std::unique_ptr<TableModel> TestTableModelWrites::makeModel() const
{
    auto model = std::make_unique<TableModel>(true);
    // The tester is a child of the model and is deleted with it. Attached before the file is
    // loaded, it also checks the signals sent during the load, and an inconsistency counts as a
    // test failure.
    new QAbstractItemModelTester(
        model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest, model.get());
    model->numBufferRows = bufferRows;
    model->numBufferCols = bufferCols;
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    return model;
}

void TestTableModelWrites::syncAndWorkerWritesAgree_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<int>("valueSet");

    // Column 2 is excluded inside the stored values, column 5 (a buffer column) in the fill.
    Range row(2, 1, INT_MAX, RangeType::Row, 1);
    row.values = texts({ "a", "b", "c" });
    row.value = QStringLiteral("fill");
    // The second set has a list of another length and its own fill value, so mixing up the two
    // sets would change the dump.
    row.previousValues = texts({ "x", "y" });
    row.previousValue = QStringLiteral("old");
    row.excludedCols = { 2, 5 };
    QTest::newRow("row, open end, first set") << row << 0;
    QTest::newRow("row, open end, second set") << row << 1;

    // Starts at row 1, so excluded row 2 falls within the two listed values and row 6, the first
    // buffer row, within the fill.
    Range column(1, 3, INT_MAX, RangeType::Column, 1);
    column.values = texts({ "p", "q" });
    column.value = QStringLiteral("down");
    column.excludedRows = { 2, 6 };
    QTest::newRow("column, open end, excluded rows in list and fill") << column << 0;

    Range block(1, 1, 3, INT_MAX, 1);
    // Row 1 has two entries, row 2 has one and row 3 has no list at all, so both routes must treat
    // cells past the end of a list alike.
    block.blockValues = { texts({ "k", "l" }), texts({ "m" }) };
    block.value = QStringLiteral("b");
    QTest::newRow("block, ragged lists, open end") << block << 0;
}

// The worker job and the synchronous write of one range leave identical tables.
void TestTableModelWrites::syncAndWorkerWritesAgree()
{
    QFETCH(Range, range);
    QFETCH(int, valueSet);

    auto sync = makeModel();
    sync->writeModelData(RangeVector { range }, valueSet, noSkip, false);

    auto viaWorker = makeModel();
    // Set up before the request is emitted, so the end of a fast job cannot be missed.
    QSignalSpy end(viaWorker.get(), &TableModel::endPopulateModelRangesLoopSignal);
    RangeVector ranges { range };
    viaWorker->jobCompleted = false;
    // The worker takes a flag for the alternate values where the synchronous write takes a set
    // number; set 1 is the alternate one.
    Q_EMIT viaWorker->populateModelRangesSignal(&ranges, valueSet == 1, viaWorker.get());
    // The job ends on another thread, so the test polls for the signal while events are processed.
    // The ranges are passed by pointer and have to live until then.
    QTRY_COMPARE_WITH_TIMEOUT(end.count(), 1, 10000);
    QVERIFY(viaWorker->jobCompleted);

    QCOMPARE(dump(*sync), dump(*viaWorker));
    // And the excluded cells kept their text.
    for (int col : range.excludedCols)
        QCOMPARE(sync->tableData.getCellData(range.startRow, col).toString(),
                 col < tableCols ? cellText(range.startRow, col) : QString());
    // Excluded row 2 must still read "r2c3". Row 6 is a buffer row with no text in the file, so an
    // empty string is expected there.
    for (int row : range.excludedRows)
        QCOMPARE(sync->tableData.getCellData(row, range.startCol).toString(),
                 row < tableRows ? cellText(row, range.startCol) : QString());
}

void TestTableModelWrites::suitableRangeWrittenByWorker_data()
{
    QTest::addColumn<bool>("async");
    QTest::newRow("model worker") << true;
    QTest::newRow("temporary worker behind a dialog") << false;
}

void TestTableModelWrites::suitableRangeWrittenByWorker()
{
    QFETCH(bool, async);
    auto model = makeModel();
    // The synchronous case runs behind an open operation, which this test also has to close at the
    // end.
    if (!async)
        model->initCellOperation(QStringLiteral("Writing"), {}, false, false);
    // Shows which route was taken: the model's own worker reports its end through this signal, the
    // temporary worker does not.
    QSignalSpy end(model.get(), &TableModel::endPopulateModelRangesLoopSignal);

    // Both have exactly the shape of their rectangle.
    Range row(1, 0, tableCols - 1, RangeType::Row, 1);
    // Value set 1 is written, so only the previous values are filled in: five for the five columns
    // of the row and one for the cell.
    row.previousValues = texts({ "v0", "v1", "v2", "v3", "v4" });
    Range cell(4, 2, 1);
    cell.previousValue = QStringLiteral("one");
    // Starts as true, so that false afterwards proves that a complete write clears it.
    model->incompleteChange = true;
    // The checks follow at once even in the async case, so setModelData has to block until the
    // worker is done.
    QVERIFY(model->setModelData(RangeVector { row, cell }, 1, async));
    QCOMPARE(model->incompleteChange, false);
    QCOMPARE(end.count(), async ? 1 : 0);

    std::vector<QStringList> expected = reference();
    for (int c = 0; c < tableCols; ++c)
        put(expected, 1, c, QStringLiteral("v%1").arg(c));
    put(expected, 4, 2, QStringLiteral("one"));
    QCOMPARE(dump(*model), dump(expected));
    if (!async)
        model->closeCellOperation();
}

void TestTableModelWrites::cancelledWorkerWriteIsIncomplete_data()
{
    QTest::addColumn<bool>("async");
    QTest::newRow("model worker") << true;
    QTest::newRow("temporary worker behind a dialog") << false;
}

void TestTableModelWrites::cancelledWorkerWriteIsIncomplete()
{
    QFETCH(bool, async);
    auto model = makeModel();
    model->initCellOperation(QStringLiteral("Writing"), {}, false, false);
    // The cancel is pending before the write begins, so the outcome does not depend on timing.
    model->requestCellOperationCancel(false, false);
    QVERIFY(model->isCellOperationCanceled());

    Range cell(0, 0, 1);
    cell.value = QStringLiteral("new");
    // Starts as false, the opposite of what a cancelled write must leave behind.
    model->incompleteChange = false;
    QVERIFY(!model->setModelData(RangeVector { cell }, 0, async));
    QVERIFY(model->incompleteChange);
    // A cancelled job counts as not completed, besides the false result and the incomplete mark.
    QVERIFY(!model->jobCompleted);
    model->closeCellOperation();
}

// A data-index range does not suit the worker: written here, in full, and reported done.
void TestTableModelWrites::dataIndexRangeWrittenSynchronously()
{
    auto model = makeModel();
    // With data row 1 hidden, that row can be reached by data index but not by visible index.
    model->tableData.hideRows({ 1 });
    QSignalSpy finished(model->worker, &TableModelWorker::populateModelRangesFinishedSignal);

    // Index type 0 means data indexes. Columns 0 and 1 take the list, column 2 takes the fill
    // value, and column 3 lies past the end and keeps its text.
    Range hidden(1, 0, 2, RangeType::Row, 0);
    hidden.values = texts({ "h0", "h1" });
    hidden.value = QStringLiteral("hf");
    Range visible(0, 0, 1);
    visible.value = QStringLiteral("v");
    // One data-index range is enough to keep the whole list away from the worker, although async
    // is requested; the first range would suit it.
    QVERIFY(model->setModelData(RangeVector { visible, hidden }, 0, true));
    QCOMPARE(finished.count(), 0);
    QCOMPARE(model->tableData.getRawCellData(1, 0).toString(), QStringLiteral("h0"));
    QCOMPARE(model->tableData.getRawCellData(1, 1).toString(), QStringLiteral("h1"));
    QCOMPARE(model->tableData.getRawCellData(1, 2).toString(), QStringLiteral("hf"));
    QCOMPARE(model->tableData.getRawCellData(1, 3).toString(), QStringLiteral("r1c3"));
    QCOMPARE(model->tableData.getRawCellData(0, 0).toString(), QStringLiteral("v"));
}

void TestTableModelWrites::writesBeyondTheDisplayGrowTheTable_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<bool>("async");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");

    // 6 + 2 + 1 = 9, while the last displayed row is 7. The table has to grow to 10 rows, with row
    // 8 and the remaining cells of row 9 empty.
    const int beyondRow = tableRows + bufferRows + 1; // two rows past the displayed ones
    Range cell(beyondRow, 0, 1);
    cell.value = QStringLiteral("far");
    QTest::newRow("cell two rows past the display, synchronous")
        << cell << false << beyondRow + 1 << tableCols;
    QTest::newRow("cell two rows past the display, worker")
        << cell << true << beyondRow + 1 << tableCols;

    // 5 + 2 + 2 = 9, so the row covers columns 5 to 9. It starts in the buffer, ends past the
    // display and leaves the table 10 columns wide.
    const int lastCol = tableCols + bufferCols + 2;
    Range row(1, tableCols, lastCol, RangeType::Row, 1);
    // Each cell of the range has its own list entry, so this fill value must not appear anywhere
    // in the result.
    row.value = QStringLiteral("unused");
    for (int c = tableCols; c <= lastCol; ++c)
        row.values.push_back(QStringLiteral("w%1").arg(c));
    QTest::newRow("finite row past the display, values of its own extent, worker")
        << row << true << tableRows << lastCol + 1;
}

void TestTableModelWrites::writesBeyondTheDisplayGrowTheTable()
{
    QFETCH(Range, range);
    QFETCH(bool, async);
    QFETCH(int, rows);
    QFETCH(int, cols);

    auto model = makeModel();
    QVERIFY(model->setModelData(RangeVector { range }, 0, async));

    std::vector<QStringList> expected = reference();
    // The data set has just cells and rows. The other branch steps along the columns, so a column
    // or block range would need its own case here.
    if (range.type == RangeType::Cell) {
        put(expected, range.startRow, range.startCol, range.value.toString());
    } else {
        for (std::size_t i = 0; i < range.values.size(); ++i)
            put(expected, range.startRow, range.startCol + int(i), range.values[i].toString());
    }
    // The counts are checked against the data set as well, independently of the grid that put()
    // has grown.
    QCOMPARE(model->getDataRowCount(), rows);
    QCOMPARE(model->getDataColCount(), cols);
    QCOMPARE(dump(*model), dump(expected));
    QVERIFY(!model->incompleteChange);
}

void TestTableModelWrites::skipCell_data()
{
    QTest::addColumn<Range>("skip");
    QTest::addColumn<QStringList>("expected"); // (0, 0), (1, 1), (3, 0), (3, 1), (3, 2)

    QTest::newRow("skip cell equal to a range")
        << Range(0, 0, 1) << QStringList { "r0c0", "B", "R", "R", "R" };
    // Only the matching cell is left out; the row's other cells, (3, 0) and (3, 2), are still
    // written.
    QTest::newRow("skip cell inside a row range")
        << Range(3, 1, 1) << QStringList { "A", "B", "R", "r3c1", "R" };
    // Column 1 matches cells that are written, yet the negative row alone turns skipping off. The
    // next case does the same with row 3 and a negative column.
    QTest::newRow("start row -1 skips nothing")
        << Range(-1, 1, 1) << QStringList { "A", "B", "R", "R", "R" };
    QTest::newRow("start column -1 skips nothing")
        << Range(3, -1, 1) << QStringList { "A", "B", "R", "R", "R" };
}

void TestTableModelWrites::skipCell()
{
    QFETCH(Range, skip);
    QFETCH(QStringList, expected);
    auto model = makeModel();
    Range a(0, 0, 1);
    a.value = QStringLiteral("A");
    Range b(1, 1, 1);
    b.value = QStringLiteral("B");
    Range row(3, 0, 2, RangeType::Row, 1);
    row.value = QStringLiteral("R");
    model->writeModelData(RangeVector { a, b, row }, 0, skip, false);
    // The order has to match the cell list given with the expected column.
    const QStringList actual { model->tableData.getCellData(0, 0).toString(),
                               model->tableData.getCellData(1, 1).toString(),
                               model->tableData.getCellData(3, 0).toString(),
                               model->tableData.getCellData(3, 1).toString(),
                               model->tableData.getCellData(3, 2).toString() };
    QCOMPARE(actual, expected);
}

void TestTableModelWrites::throughModelEmitsDataChanged()
{
    auto model = makeModel();
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    Range row(2, 1, 3, RangeType::Row, 1);
    row.value = QStringLiteral("t");
    model->writeRangeData(row, 0, noSkip, true);
    // One signal per cell, sent in column order, and not one for the whole row.
    QCOMPARE(changed.count(), 3);
    for (int i = 0; i < 3; ++i) {
        const QModelIndex at = changed.at(i).at(0).toModelIndex();
        QCOMPARE(at.row(), 2);
        QCOMPARE(at.column(), 1 + i);
        QCOMPARE(model->tableData.getCellData(2, 1 + i).toString(), QStringLiteral("t"));
    }
    changed.clear();
    // The same write with the last argument false goes past the model's notification, so views
    // hear nothing of it.
    model->writeRangeData(row, 0, noSkip, false);
    QCOMPARE(changed.count(), 0);
}

void TestTableModelWrites::setRawData_data()
{
    QTest::addColumn<int>("dataRow");
    QTest::addColumn<int>("visibleRow"); // -1: hidden, no dataChanged

    QTest::newRow("hidden cell written without dataChanged") << 1 << -1;
    // Index 0 must be taken as a visible position; a check that treated 0 like "not found" would
    // lose this signal.
    QTest::newRow("visible cell at row 0, column 0") << 0 << 0;
    // With data row 1 hidden, data rows 0, 2 and 3 are shown as rows 0, 1 and 2.
    QTest::newRow("row below the hidden one moves up") << 3 << 2;
}

void TestTableModelWrites::setRawData()
{
    QFETCH(int, dataRow);
    QFETCH(int, visibleRow);
    auto model = makeModel();
    model->tableData.hideRows({ 1 });
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // The row of this index is taken as a data row, not as a visible one. For data row 3 the
    // signal therefore names row 2.
    QVERIFY(model->setRawData(model->index(dataRow, 0), QStringLiteral("raw")));
    QCOMPARE(model->tableData.getRawCellData(dataRow, 0).toString(), QStringLiteral("raw"));
    if (visibleRow < 0) {
        QCOMPARE(changed.count(), 0);
        return;
    }
    QCOMPARE(changed.count(), 1);
    const QModelIndex topLeft = changed.at(0).at(0).toModelIndex();
    const QModelIndex bottomRight = changed.at(0).at(1).toModelIndex();
    QCOMPARE(topLeft, bottomRight);
    QCOMPARE(topLeft.row(), visibleRow);
    QCOMPARE(topLeft.column(), 0);
    QCOMPARE(model->tableData.getCellData(visibleRow, 0).toString(), QStringLiteral("raw"));
}

void TestTableModelWrites::setRawDataRefusedInPreview()
{
    auto model = makeModel();
    model->setPreviewMode(true);
    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    // In preview mode the call returns false, leaves the text as it was and emits no signal.
    QVERIFY(!model->setRawData(model->index(0, 0), QStringLiteral("raw")));
    QCOMPARE(model->tableData.getRawCellData(0, 0).toString(), cellText(0, 0));
    QCOMPARE(changed.count(), 0);
}

void TestTableModelWrites::populateModelRange_data()
{
    QTest::addColumn<Range>("range");
    QTest::addColumn<bool>("fillFirst");
    QTest::addColumn<bool>("fillSecond");
    QTest::addColumn<QStringList>("first");  // value or values or blocks joined by '/'
    QTest::addColumn<QStringList>("second"); // the same for the second set

    const QStringList none;
    // The test hides data column 3, so visible column 3 is data column 4. The first set is not
    // requested and must keep its preset value.
    QTest::newRow("cell, second set only, past the hidden column")
        << Range(2, 3, 1) << false << true << QStringList { "keep" } << QStringList { "r2c4" };
    // Visible columns 2 to 6: the first two are data columns 2 and 4, the other three hold no data
    // and are captured as empty texts.
    QTest::newRow("visible row to the display's end, hidden column skipped")
        << Range(0, 2, INT_MAX, RangeType::Row, 1) << true << false
        << QStringList { "r0c2", "r0c4", "", "", "" } << none;
    // By data index the same range ends at data column 4, so no buffer cells are captured and the
    // hidden column is included.
    QTest::newRow("data row to the data's end keeps the hidden column")
        << Range(0, 2, INT_MAX, RangeType::Row, 0) << true << false
        << QStringList { "r0c2", "r0c3", "r0c4" } << none;
    // Row 6 is the first buffer row, so the last of the three captured values is empty in both
    // sets.
    QTest::newRow("visible column, closed end, both sets")
        << Range(4, 0, 6, RangeType::Column, 1) << true << true
        << QStringList { "r4c0", "r5c0", "" } << QStringList { "r4c0", "r5c0", "" };
    QTest::newRow("block, first set") << Range(1, 0, 2, 1, 1) << true << false
                                      << QStringList { "r1c0|r1c1", "r2c0|r2c1" } << none;
    QTest::newRow("no flag reads nothing")
        << Range(1, 0, 2, 1, 1) << false << false << none << none;
    // The old list has to go: a row that does not exist captures nothing, and "stale" must not
    // remain as if it had been read.
    Range above(-1, 0, 2, RangeType::Row, 1);
    above.values = texts({ "stale" });
    QTest::newRow("row above the table captures no cells")
        << above << true << false << none << none;
}

void TestTableModelWrites::populateModelRange()
{
    QFETCH(Range, range);
    QFETCH(bool, fillFirst);
    QFETCH(bool, fillSecond);
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);

    auto model = makeModel();
    model->tableData.hideCols({ 3 });
    // A preset value shows whether a set that was not requested is left alone.
    if (range.type == RangeType::Cell)
        range.value = QStringLiteral("keep");
    model->populateModelRange(range, fillFirst, fillSecond);

    const auto flatten = [](const Range &r, bool alternate) {
        QStringList out;
        if (r.type == RangeType::Cell) {
            const QVariant &v = alternate ? r.previousValue : r.value;
            // An invalid value adds no entry, so a set that was not filled differs from one that
            // holds an empty text.
            if (v.isValid())
                out << v.toString();
        } else if (r.type == RangeType::Block) {
            for (const auto &line : alternate ? r.previousBlockValues : r.blockValues) {
                QStringList cells;
                for (const QVariant &v : line)
                    cells << v.toString();
                out << cells.join(QLatin1Char('|'));
            }
        } else {
            for (const QVariant &v : alternate ? r.previousValues : r.values)
                out << v.toString();
        }
        return out;
    };
    QCOMPARE(flatten(range, false), first);
    QCOMPARE(flatten(range, true), second);
}

void TestTableModelWrites::populateModelRangeKeepsUserIndexes()
{
    auto model = makeModel();
    model->rowNumberOffset = 1;
    model->colNumberOffset = 1;
    // Hiding a row makes the three kinds of index differ, so a missing conversion would read
    // another row.
    model->tableData.hideRows({ 0 });
    // User row 3 is data row 2, visible row 1; user column 2 is column 1.
    RangeVector ranges { Range(3, 2, INT_MAX, RangeType::Row, 2) };
    model->populateModelRanges(ranges, true, false);
    // The range is converted for reading, but the caller's copy keeps its user indexes and its
    // open end; only the values are filled in.
    const Range &filled = ranges.front();
    QCOMPARE(filled.indexType, 2);
    QCOMPARE(filled.startRow, 3);
    QCOMPARE(filled.startCol, 2);
    QCOMPARE(filled.endCol, INT_MAX);
    QStringList values;
    for (const QVariant &v : filled.values)
        values << v.toString();
    // Columns 1 to 4 hold data and columns 5 and 6 are the buffer, which gives six values for the
    // open end.
    QCOMPARE(values, (QStringList { "r2c1", "r2c2", "r2c3", "r2c4", "", "" }));
    QVERIFY(filled.previousValues.empty());
}

void TestTableModelWrites::emitMainCellChangedCarriesCurrentValue()
{
    auto model = makeModel();
    Range cell(2, 3, 1);
    cell.value = QStringLiteral("stale");
    model->mainCell = cell;
    // Changes the table behind the back of mainCell, so the stored value and the current text
    // differ.
    model->tableData.setCellData(2, 3, QStringLiteral("fresh"));
    QSignalSpy spy(model.get(), &TableModel::mainCellChangedSignal);
    model->emitMainCellChanged();
    QCOMPARE(spy.count(), 1);
    const Range sent = spy.at(0).at(0).value<Range>();
    QCOMPARE(sent.startRow, 2);
    QCOMPARE(sent.startCol, 3);
    QCOMPARE(sent.value.toString(), QStringLiteral("fresh"));
    // The current text goes into the range that is sent, while the stored mainCell keeps its old
    // value.
    QCOMPARE(model->mainCell.value.toString(), QStringLiteral("stale"));
}

QTEST_MAIN(TestTableModelWrites)
#include "tst_tablemodel_writes.moc"
