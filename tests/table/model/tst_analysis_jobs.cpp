/*
 * Checks the sizing and analysis jobs of the table model: sampled rows, column widths, row
 * heights, duplicates, group edges, column subsets, number columns and trailing blanks. The width
 * and height tests mostly call a TableModelWorker directly on the test's thread and compare
 * results with each other or with font metrics, so no pixel size of a font is written down. The
 * others load a CSV into a TableModel and call its methods, some inside a cell operation that is
 * opened, cancelled and closed around them. The last test runs many of these jobs in a row and
 * counts messages about calls off the model's thread.
 */
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"

#include <QAbstractItemModelTester>
#include <QFontMetrics>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <climits>
#include <memory>
#include <vector>

namespace {

using Indexes = std::vector<int>;

// Members are destroyed in reverse order, so the model goes before the fixture that wrote its
// file.
struct LoadedModel
{
    explicit LoadedModel(const QByteArray &csv)
    {
        const QString path = files.write(QStringLiteral("table.csv"), csv);
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
    }
    // Reads through tableData, so tests see the current order of the cells, for example after a
    // sort.
    QString cell(int row, int col) const
    {
        return model.tableData.getCellData(row, col).toString();
    }
    TableDataFixture files;
    TableModel model { true };
};

// Counts the complaints of TableModel::assertOnModelThread while it is installed.
class OffThreadCounter
{
public:
    // Only one counter may be alive at a time: the previous handler is static, and a second
    // counter would store handle() itself there and make it call itself without end.
    OffThreadCounter() { previous = qInstallMessageHandler(&OffThreadCounter::handle); }
    // Puts the earlier handler back, also when a failing QCOMPARE leaves the test early.
    ~OffThreadCounter() { qInstallMessageHandler(previous); }
    OffThreadCounter(const OffThreadCounter &) = delete;
    OffThreadCounter &operator=(const OffThreadCounter &) = delete;
    int count() const { return counted.load(); }

private:
    // Qt takes a plain function as message handler, which is why this is static and its state is
    // too.
    static void handle(QtMsgType type, const QMessageLogContext &context, const QString &message)
    {
        // Both the severity and the text must match, so other critical messages don't disturb the
        // count.
        if (type == QtCriticalMsg
            && message.contains(QLatin1String("called off the model's thread")))
            ++counted;
        // Passes each message on, counted or not, so the normal test output stays complete.
        if (previous)
            previous(type, context, message);
    }
    // Atomic because Qt calls the handler on the thread that logs, and the messages of interest
    // come from other threads. It belongs to the class and is not reset by the constructor.
    static inline std::atomic_int counted { 0 };
    static inline QtMessageHandler previous = nullptr;
};

// Runs the width job on a worker that was never moved to another thread, so the call finishes and
// the spy has its signal before the next line. Anything but one report of success gives an empty
// vector. The job also writes to params: measuredRows lists, for each column, the rows whose text
// was measured.
std::vector<int> columnWidths(TableModel &model, AutoFitColumnWidthParams &params)
{
    std::vector<int> out;
    TableModelWorker worker;
    QSignalSpy finished(&worker, &TableModelWorker::computeAutoFitColumnWidthsFinishedSignal);
    worker.computeAutoFitColumnWidths(&out, &params, &model);
    if (finished.count() != 1 || !finished.at(0).at(0).toBool())
        return {};
    return out;
}

// Same pattern as columnWidths: a direct call in this thread, and an empty vector unless the job
// reports success once.
std::vector<int> rowHeights(TableModel &model, AutoFitRowHeightParams &params)
{
    std::vector<int> out;
    TableModelWorker worker;
    QSignalSpy finished(&worker, &TableModelWorker::computeAutoFitRowHeightsFinishedSignal);
    worker.computeAutoFitRowHeights(&out, &params, &model);
    if (finished.count() != 1 || !finished.at(0).at(0).toBool())
        return {};
    return out;
}

// Both ends are included, so rangeOf(0, 49) has 50 entries; a last below first gives none.
Indexes rangeOf(int first, int last)
{
    Indexes rows;
    for (int row = first; row <= last; ++row)
        rows.push_back(row);
    return rows;
}

} // namespace

class TestAnalysisJobs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void autoFitSampleRows_data();
    void autoFitSampleRows();
    void columnWidthRelations();
    void columnWidthClamps_data();
    void columnWidthClamps();
    void columnWidthCandidates();
    void columnWidthRefusesAndCancels();
    void rowHeightRelations();

    void duplicateRowsOfATransposedTable();
    void cancelledDuplicatesReportNothing();
    void unknownMaskReportsNothing();

    void edgeIndexes_data();
    void edgeIndexes();
    void edgeIndexesAfterCancelledSort();
    void columnSubset();
    void columnAllNumbers_data();
    void columnAllNumbers();
    void trailingEmptyCounts();
    void noModelMethodRunsOnTheWorker();
};

// The expected order is the head, then the tail, then the middle samples. The head is 81 rows from
// the first row on, the tail the last 20 rows, and the middle is spread evenly over what lies
// between.
void TestAnalysisJobs::autoFitSampleRows_data()
{
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<int>("firstRow");
    QTest::addColumn<int>("middleSamples");
    QTest::addColumn<Indexes>("expected");

    // Head 1 to 81 and tail 9980 to 9999 leave 9898 rows from 82 on. Sample k is 82 + k * 9898 /
    // 10 in integer division: 82, 1071 and so on up to 8990.
    Indexes large = rangeOf(1, 81);
    const Indexes tail = rangeOf(9980, 9999);
    large.insert(large.end(), tail.begin(), tail.end());
    for (int k = 0; k < 10; ++k)
        large.push_back(82 + (k * 9898) / 10);
    QTest::newRow("10,000 rows, first row 1, 10 middle samples") << 10000 << 1 << 10 << large;
    QTest::newRow("a small table: head and tail overlap, each row once")
        << 50 << 0 << 10 << rangeOf(0, 49);
    // The last 20 of 30 rows would start at 10, but sampling may not go back before row 25.
    QTest::newRow("the tail stays below the first row") << 30 << 25 << 10 << rangeOf(25, 29);
    QTest::newRow("first row past the end") << 10 << 10 << 10 << Indexes {};
    // Between head 0 to 80 and tail 90 to 109 lie only nine rows. The 100 samples asked for shrink
    // to these nine, each taken once.
    Indexes crowded = rangeOf(0, 80);
    const Indexes crowdedTail = rangeOf(90, 109);
    crowded.insert(crowded.end(), crowdedTail.begin(), crowdedTail.end());
    const Indexes middle = rangeOf(81, 89);
    crowded.insert(crowded.end(), middle.begin(), middle.end());
    QTest::newRow("more middle samples than middle rows") << 110 << 0 << 100 << crowded;
    // A request for 0 middle samples is treated as 1, and the first sample is the first row after
    // the head, 81.
    Indexes single = rangeOf(0, 80);
    const Indexes singleTail = rangeOf(980, 999);
    single.insert(single.end(), singleTail.begin(), singleTail.end());
    single.push_back(81);
    QTest::newRow("no middle samples still takes one") << 1000 << 0 << 0 << single;
}

void TestAnalysisJobs::autoFitSampleRows()
{
    QFETCH(int, rowCount);
    QFETCH(int, firstRow);
    QFETCH(int, middleSamples);
    QFETCH(Indexes, expected);
    QCOMPARE(TableModelWorker::autoFitSampleRows(rowCount, firstRow, middleSamples), expected);
}

// Column 0 short, 1 long, 2 empty, 3 the long text behind a short first line, 4 the header
// row's text only (the header row is not measured).
void TestAnalysisJobs::columnWidthRelations()
{
    // In column 3 the long text is the second line of one cell, so a width taken from the first
    // line alone would be too small.
    LoadedModel m("h0,h1,h2,h3,a very long header text\n"
                  "i,wwwwwwwwwwwwwwww,,\"x\nwwwwwwwwwwwwwwww\",\n"
                  "ii,www,,,\n");
    AutoFitColumnWidthParams params;
    // Row 0 is left out of the sample, which is why column 4 counts as empty despite its long
    // header text.
    params.firstRow = 1;
    params.emptyWidth = 40;
    const std::vector<int> plain = columnWidths(m.model, params);
    QCOMPARE(int(plain.size()), 5);
    // Text widths depend on the font, so they are only related to each other. The empty column is
    // exact: 40 plus the fixed 12 gives 52.
    QVERIFY(plain[1] > plain[0]);
    QCOMPARE(plain[2], 40 + 12);
    QCOMPARE(plain[3], plain[1]);
    QCOMPARE(plain[4], 40 + 12);

    // The text margin is added to measured text only, so the empty column stays at 52.
    params.textMargin = 7;
    const std::vector<int> margin = columnWidths(m.model, params);
    QCOMPARE(margin[0], plain[0] + 7);
    QCOMPARE(margin[1], plain[1] + 7);
    QCOMPARE(margin[2], plain[2]);

    // The header width is raised to before the 12 are added.
    params.textMargin = 0;
    // The list may be shorter than the column count. A header width is a lower bound: 0 leaves
    // column 0 as it was, while 300 replaces the 40 of the empty column.
    params.headerWidths = { 0, 0, 300 };
    const std::vector<int> header = columnWidths(m.model, params);
    QCOMPARE(header[2], 300 + 12);
    QCOMPARE(header[0], plain[0]);

    // Without an empty width an empty column is as wide as the margin alone.
    params.headerWidths.clear();
    params.emptyWidth = -1;
    QCOMPARE(columnWidths(m.model, params)[2], 12);
}

// A limit of -1 means none. The measured flag says whether the job had to measure a text of the
// column, or could settle the width without doing so.
void TestAnalysisJobs::columnWidthClamps_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");
    QTest::addColumn<int>("charWidth");
    QTest::addColumn<int>("expected");
    QTest::addColumn<bool>("measured");

    // The limit applies to the finished width: the result is 400, with no 12 added on top.
    QTest::newRow("a short text is raised to the minimum") << 0 << 400 << -1 << 0 << 400 << true;
    QTest::newRow("a long text is lowered to the maximum") << 1 << -1 << 20 << 0 << 20 << true;
    // The text has more than ten letters, and at 200 each that passes 2000. The column gets the
    // maximum straight away and measuredRows stays empty.
    QTest::newRow("a text whose length alone exceeds the maximum ends the column")
        << 1 << -1 << 2000 << 200 << 2000 << false;
    // The empty column would be 40 + 12 = 52 wide, and the minimum raises it to 90. It has no text
    // to measure.
    QTest::newRow("an empty column's width is clamped too") << 2 << 90 << -1 << 0 << 90 << false;
    // Again 52 before the limit, now cut to 45; a limit applied before the 12 were added would
    // give 52 here.
    QTest::newRow("the maximum wins over the margin") << 2 << -1 << 45 << 0 << 45 << false;
}

void TestAnalysisJobs::columnWidthClamps()
{
    QFETCH(int, col);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    QFETCH(int, charWidth);
    QFETCH(int, expected);
    QFETCH(bool, measured);

    // Neither line is a header here, so both rows are sampled.
    LoadedModel m("i,wwwwwwwwwwwwwwww,\nii,www,\n");
    AutoFitColumnWidthParams params;
    params.emptyWidth = 40;
    params.minWidth = minWidth;
    params.maxWidth = maxWidth;
    params.charWidth = charWidth;
    const std::vector<int> widths = columnWidths(m.model, params);
    QCOMPARE(int(widths.size()), 3);
    QCOMPARE(widths[std::size_t(col)], expected);
    QCOMPARE(!params.measuredRows[std::size_t(col)].empty(), measured);
}

// The five longest texts are measured, longest first; a repeated text only once.
void TestAnalysisJobs::columnWidthCandidates()
{
    LoadedModel m("a\nbbbbbbb\nccc\nbbbbbbb\nddddd\ne\nffffff\ngggg\nhh\n");
    AutoFitColumnWidthParams params;
    const std::vector<int> widths = columnWidths(m.model, params);
    QCOMPARE(int(widths.size()), 1);
    // The lengths are 7, 6, 5, 4 and 3. Row 3 repeats the text of row 1 and takes no place among
    // the five, so "ccc" still gets in, and "hh", "a" and "e" are left out.
    QCOMPARE(params.measuredRows.front(), (Indexes { 1, 6, 4, 7, 2 }));

    // Rows left out of the sample are never measured, however long their text.
    QByteArray csv;
    // Of 300 rows the sample takes 0 to 80, 280 to 299 and the single middle row 81. Row 150, with
    // the only long text, is in none of them.
    for (int row = 0; row < 300; ++row)
        csv += row == 150 ? QByteArray(40, 'w') + '\n' : QByteArray("x\n");
    LoadedModel tall(csv);
    AutoFitColumnWidthParams sampled;
    sampled.middleSamples = 1;
    columnWidths(tall.model, sampled);
    // The sampled rows all hold "x", and a repeated text is measured once, so only row 0 is
    // listed.
    QCOMPARE(sampled.measuredRows.front(), (Indexes { 0 }));
}

void TestAnalysisJobs::columnWidthRefusesAndCancels()
{
    LoadedModel m("a,b\n");
    TableModelWorker plain;
    QSignalSpy refused(&plain, &TableModelWorker::computeAutoFitColumnWidthsFinishedSignal);
    std::vector<int> out;
    AutoFitColumnWidthParams params;
    // A null result, parameter or model pointer is refused, yet each call still emits the finished
    // signal with false. A caller waiting for that signal would otherwise never go on.
    plain.computeAutoFitColumnWidths(nullptr, &params, &m.model);
    plain.computeAutoFitColumnWidths(&out, nullptr, &m.model);
    plain.computeAutoFitColumnWidths(&out, &params, nullptr);
    QCOMPARE(refused.count(), 3);
    for (const QList<QVariant> &call : std::as_const(refused))
        QCOMPARE(call.at(0).toBool(), false);

    // The shared flag is already true when the job starts, as if Cancel had been pressed before.
    TableModelWorker cancelled(std::make_shared<bool>(true), std::make_shared<QMutex>());
    // Every check finds a report due, so the first one meets the Cancel.
    std::chrono::nanoseconds clock { 0 };
    // Each reading moves the clock one second on. With the real clock a table this small could be
    // finished before a check was due, and the cancel would go unnoticed.
    cancelled.setProgressClock([&clock] { return clock += std::chrono::seconds(1); });
    QSignalSpy stopped(&cancelled, &TableModelWorker::computeAutoFitColumnWidthsFinishedSignal);
    cancelled.computeAutoFitColumnWidths(&out, &params, &m.model);
    QCOMPARE(stopped.count(), 1);
    QCOMPARE(stopped.at(0).at(0).toBool(), false);
}

void TestAnalysisJobs::rowHeightRelations()
{
    const QString sentence = QStringLiteral(
        "one two three four five six seven eight nine ten eleven twelve thirteen fourteen");
    // Row 0 has one short text, row 1 none, row 2 the sentence in column 1, and row 3 a cell with
    // a line break.
    LoadedModel m("a,\n,\n,\"" + sentence.toUtf8() + "\"\nb,\"one\ntwo\"\n");
    AutoFitRowHeightParams params;
    params.emptyHeight = 17;
    params.colWidths = { 108, 108 };
    // Must use the font of the parameters, or the expected heights would belong to another font
    // than the measured ones.
    const QFontMetrics metrics(params.font);
    const std::vector<int> heights = rowHeights(m.model, params);
    QCOMPARE(int(heights.size()), 4);
    // A row with text gets 8 on top of its text height. An empty row is exactly emptyHeight, with
    // nothing added.
    QCOMPARE(heights[0], metrics.height() + 8);
    QCOMPARE(heights[1], 17);
    // A column 108 wide wraps at 100.
    QCOMPARE(heights[2],
             metrics.boundingRect(QRect(0, 0, 100, 0), Qt::TextWordWrap | Qt::AlignLeft, sentence)
                     .height()
                 + 8);
    QVERIFY(heights[3] > heights[0]);

    // At 5000 the sentence needs fewer lines than at 108, so the row gets lower.
    params.colWidths = { 108, 5000 };
    QVERIFY(rowHeights(m.model, params)[2] < heights[2]);

    // Past the listed widths a column wraps at 1.
    params.colWidths = { 108 };
    QVERIFY(rowHeights(m.model, params)[2] > heights[2]);

    params.colWidths = { 108, 108 };
    // The minimum raises rows that have text and leaves the empty row 1 at 17.
    params.minHeight = 300;
    const std::vector<int> raised = rowHeights(m.model, params);
    QCOMPARE(raised[0], 300);
    QCOMPARE(raised[1], 17);
    params.minHeight = -1;
    params.maxHeight = 5;
    QCOMPARE(rowHeights(m.model, params)[3], 5);
}

void TestAnalysisJobs::duplicateRowsOfATransposedTable()
{
    // Stored columns 0 and 2 agree; transposed they are the displayed rows 0 and 2.
    LoadedModel m("a,b,a\nc,d,c\n");
    // Displayed rows now read (a, c), (b, d), (a, c), so row 2 repeats row 0. Displayed columns
    // read (a, b, a) and (c, d, c), which differ. Comparing in stored order would swap the two
    // answers.
    m.model.tableData.toggleTranspose();
    Indexes rows;
    QVERIFY(m.model.getDuplicateRows(rows, 2, {}, true));
    QCOMPARE(rows, (Indexes { 2 }));
    Indexes cols;
    QVERIFY(m.model.getDuplicateColumns(cols, 2, {}, true));
    QCOMPARE(cols, (Indexes {}));
}

void TestAnalysisJobs::cancelledDuplicatesReportNothing()
{
    LoadedModel m("x\nx\nx\n");
    // The cancel is requested inside an open operation and before the query, so the worker's job
    // meets it at once. All three rows are equal, so a run that finished would have reported rows
    // 1 and 2.
    m.model.initCellOperation(QStringLiteral("Duplicates"), {}, false, false);
    m.model.requestCellOperationCancel(false, false);
    Indexes got { -7 };
    QVERIFY(!m.model.getDuplicateRows(got, 2, {}, true));
    QCOMPARE(got, Indexes {});
    // Set again so that the second call has to clear the vector itself.
    got = { -7 };
    QVERIFY(!m.model.getDuplicateColumns(got, 2, {}, true));
    QCOMPARE(got, Indexes {});
    m.model.closeCellOperation();
}

// An unknown mask would choose no cells and make every line a duplicate of the first.
void TestAnalysisJobs::unknownMaskReportsNothing()
{
    LoadedModel m("a,b\nc,d\ne,f\n");
    QSignalSpy finished(m.model.worker, &TableModelWorker::getDuplicateRowsOrColumnsFinishedSignal);
    // The worker's run and the inline run have to refuse the mask separately, for rows and for
    // columns.
    for (const bool async : { true, false }) {
        for (const bool rows : { true, false }) {
            Indexes got { -7 };
            m.model.getDuplicateRowsOrColumns(got, rows, 7, {}, async);
            QCOMPARE(got, Indexes {});
        }
    }
    // The worker must be idle before the signals are counted. Only the two async runs emit one,
    // and it carries false.
    m.model.drainWorker();
    QCOMPARE(finished.count(), 2);
    QCOMPARE(finished.at(0).at(0).toBool(), false);
}

// An edge is the first row of each group of equal keys once the table is sorted. Row 0 is the
// header, so the first edge is 1.
void TestAnalysisJobs::edgeIndexes_data()
{
    QTest::addColumn<Indexes>("columns");
    QTest::addColumn<bool>("includeEndIndex");
    QTest::addColumn<Indexes>("expected");
    QTest::addColumn<QStringList>("sortedSecondColumn");

    // Sorted on both keys the rows are (x, a), (x, b), (y, a), (y, a), (y, b), (z, a) in rows 1 to
    // 6. The pair changes at 2, 3, 5 and 6, and row 1 starts the first group.
    const QStringList byFirst { "k1", "a", "b", "a", "a", "b", "a" };
    QTest::newRow("column A: x, x, y, y, y, z")
        << Indexes { 0 } << false << Indexes { 1, 3, 6 } << QStringList {};
    // The end index 7 is one past the last row, with the header row counted in, so each group ends
    // where the next entry begins.
    QTest::newRow("with the end index: the data row count")
        << Indexes { 0 } << true << Indexes { 1, 3, 6, 7 } << QStringList {};
    QTest::newRow("two keys: the first orders, the second breaks ties")
        << Indexes { 0, 1 } << false << Indexes { 1, 2, 3, 5, 6 } << byFirst;
}

void TestAnalysisJobs::edgeIndexes()
{
    QFETCH(Indexes, columns);
    QFETCH(bool, includeEndIndex);
    QFETCH(Indexes, expected);
    QFETCH(QStringList, sortedSecondColumn);

    LoadedModel m("k0,k1\ny,b\nx,a\nz,a\ny,a\nx,b\ny,a\n");
    // Watches the signals of the model from here on and reports a test failure if the sort breaks
    // the rules for item models.
    QAbstractItemModelTester tester(&m.model,
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    m.model.setNumHeaderRows(1);
    // The call sorts the table in place before it looks for edges; the checks below read the
    // sorted cells and find the header still on top.
    QCOMPARE(m.model.getEdgeIndexesOfSortedColumns(columns, includeEndIndex), expected);
    QStringList first;
    for (int row = 0; row < 7; ++row)
        first << m.cell(row, 0);
    QCOMPARE(first, (QStringList { "k0", "x", "x", "y", "y", "y", "z" }));
    // With one sort key the case gives no list, and the order within equal keys is not checked.
    if (!sortedSecondColumn.isEmpty()) {
        QStringList second;
        for (int row = 0; row < 7; ++row)
            second << m.cell(row, 1);
        QCOMPARE(second, sortedSecondColumn);
    }
}

void TestAnalysisJobs::edgeIndexesAfterCancelledSort()
{
    LoadedModel m("k\ny\nx\n");
    m.model.setNumHeaderRows(1);
    m.model.initCellOperation(QStringLiteral("Edges"), {}, false, false);
    m.model.requestCellOperationCancel(false, false);
    // Although the end index is asked for, the result is empty: edges of a half-sorted table would
    // mean nothing, so not even the row count is returned.
    QCOMPARE(m.model.getEdgeIndexesOfSortedColumns({ 0 }, true), Indexes {});
    m.model.closeCellOperation();
}

void TestAnalysisJobs::columnSubset()
{
    LoadedModel m("c0,c1,c2,c3\na0,a1,a2,a3\nb0,b1,b2,b3\nd0,d1,d2,d3\n");
    m.model.setNumHeaderRows(1);
    // Row 2 is the "b" line. The subset takes visible rows only, so it has three rows and the "d"
    // line follows the "a" line.
    m.model.tableData.hideRows({ 2 });
    // Columns come in the order asked for, 3 before 1, not in table order. The new model has no
    // parent, so the caller owns it and must delete it.
    std::unique_ptr<TableModel> subset(m.model.getModelWithColModelSubset({ 3, 1 }));
    QVERIFY(subset);
    QAbstractItemModelTester tester(subset.get(),
                                    QAbstractItemModelTester::FailureReportingMode::QtTest);
    QVERIFY(subset->parent() == nullptr);
    QCOMPARE(subset->getVisibleRowCount(), 3);
    QCOMPARE(subset->getVisibleColCount(), 2);
    QCOMPARE(subset->visibleHeaderRows, 1);
    QStringList cells;
    for (int row = 0; row < 3; ++row)
        cells << subset->tableData.getCellData(row, 0).toString()
              << subset->tableData.getCellData(row, 1).toString();
    QCOMPARE(cells, (QStringList { "c3", "c1", "a3", "a1", "d3", "d1" }));
    // The source is unchanged.
    QCOMPARE(m.cell(1, 3), QStringLiteral("a3"));

    // A column outside the table gives an empty column.
    std::unique_ptr<TableModel> outside(m.model.getModelWithColModelSubset({ 9 }));
    QCOMPARE(outside->getVisibleColCount(), 1);
    QCOMPARE(outside->tableData.getCellData(1, 0).toString(), QString());
}

void TestAnalysisJobs::columnAllNumbers_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("expected");

    // Blank cells, with or without spaces, are passed over, and the header text "name" is not
    // looked at.
    QTest::newRow("1, 2,5 and blanks below the header")
        << QByteArray("name,x\n1,a\n\"2,5\",b\n,c\n  ,d\n") << true;
    QTest::newRow("a text anywhere") << QByteArray("name,x\n1,a\nabc,b\n2,c\n") << false;
    // Blanks alone don't make a number column: at least one number is needed.
    QTest::newRow("only blanks") << QByteArray("name,x\n,a\n ,b\n") << false;
    QTest::newRow("currency symbols allowed") << QByteArray("name,x\n$5,a\n7,b\n") << true;
}

void TestAnalysisJobs::columnAllNumbers()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, expected);

    LoadedModel m(csv);
    m.model.setNumHeaderRows(1);
    QCOMPARE(m.model.isColumnAllNumbers(0), expected);
    // Column 1 holds letters in each case, and column 5 doesn't exist; both must give false.
    QVERIFY(!m.model.isColumnAllNumbers(1));
    QVERIFY(!m.model.isColumnAllNumbers(5));
}

void TestAnalysisJobs::trailingEmptyCounts()
{
    // The last three rows are blank. Column 1 ends the used columns with its "b", which leaves
    // columns 2 and 3.
    LoadedModel m("a,b,,\nc,,,\n,,,\n,,,\n,,,\n");
    QCOMPARE(m.model.getNumTrailingEmptyRows(), 3);
    QCOMPARE(m.model.getNumTrailingEmptyCols(), 2);
    // Transposing swaps the two counts, since both follow the displayed table and not the stored
    // one.
    m.model.tableData.toggleTranspose();
    QCOMPARE(m.model.getNumTrailingEmptyRows(), 2);
    QCOMPARE(m.model.getNumTrailingEmptyCols(), 3);
}

void TestAnalysisJobs::noModelMethodRunsOnTheWorker()
{
    LoadedModel m("k,v\ny,1\nx,2\ny,3\nx,2\n");
    m.model.setNumHeaderRows(1);
    // Installed after the load, so only the calls below are counted.
    OffThreadCounter counter;
    m.model.initCellOperation(QStringLiteral("Analysis"), {}, false, false);
    Indexes duplicates;
    QVERIFY(m.model.getDuplicateRows(duplicates, 2, {}, true));
    // Row 4 repeats (x, 2) of row 2. This has to be checked before the edge query, which sorts the
    // table and moves the rows.
    QCOMPARE(duplicates, (Indexes { 4 }));
    QVERIFY(m.model.getDuplicateColumns(duplicates, 2, {}, true));
    // The sort puts both x rows at 1 and 2 and both y rows at 3 and 4, so groups start at 1 and 3.
    QCOMPARE(m.model.getEdgeIndexesOfSortedColumns({ 0 }, false), (Indexes { 1, 3 }));
    QVERIFY(!m.model.isColumnAllNumbers(0));
    QVERIFY(m.model.isColumnAllNumbers(1));
    std::unique_ptr<TableModel> subset(m.model.getModelWithColModelSubset({ 1 }));
    // Before the sort row 4 held 2. Now it holds the second y row, which kept its place behind (y,
    // 1).
    QCOMPARE(subset->tableData.getCellData(4, 0).toString(), QStringLiteral("3"));

    // The sizing jobs through the job pattern, on the model's worker.
    std::vector<int> widths;
    AutoFitColumnWidthParams widthParams;
    // The first argument names the signal that ends the wait, the lambda emits the signal that
    // starts the job. The worker writes through pointers to these locals, so they must live until
    // runWorkerJob returns; the size is read right after it.
    m.model.runWorkerJob(&TableModel::endComputeAutoFitColumnWidthsLoopSignal, [&] {
        Q_EMIT m.model.computeAutoFitColumnWidthsSignal(&widths, &widthParams, &m.model);
    });
    QCOMPARE(int(widths.size()), 2);
    std::vector<int> heights;
    AutoFitRowHeightParams heightParams;
    m.model.runWorkerJob(&TableModel::endComputeAutoFitRowHeightsLoopSignal, [&] {
        Q_EMIT m.model.computeAutoFitRowHeightsSignal(&heights, &heightParams, &m.model);
    });
    // One height for each of the five rows, the header row included.
    QCOMPARE(int(heights.size()), 5);
    m.model.closeCellOperation();
    QCOMPARE(counter.count(), 0);
}

// QFontMetrics needs a running GUI application, which this macro creates before the tests start.
QTEST_MAIN(TestAnalysisJobs)
#include "tst_analysis_jobs.moc"
