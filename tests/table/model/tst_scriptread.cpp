/*
 * Reads cell ranges from a loaded table through the entry point the plug-in host uses, and checks
 * the texts, batch sizes, summaries and errors that come back. A fresh 3000 x 4 model is loaded
 * before each test function or data row, and readRange() invokes the read with a sink that records
 * the batches. Full chunks go to the sink while the read runs, and the remainder returns in the
 * result under "tail", so the whole text is the batches followed by the tail. Several tests use
 * the sink as a hook to refuse, cancel or change the model in the middle of a read.
 */
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QAbstractItemModelTester>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QSignalSpy>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <memory>

namespace {

// The size is chosen against the chunk and operation thresholds the tests pin down: 3000 * 4 =
// 12000 cells, which is one chunk of 8192 plus a tail of 3808, and well above the 1000 cells at
// which a cell operation opens.
constexpr int tableRows = 3000;
constexpr int tableCols = 4;

// These four texts must match the model's error strings exactly, because the tests compare the
// complete result object with them.
const QString invalidRange = QStringLiteral("The requested table range is invalid.");
const QString anotherOperation = QStringLiteral("Another cell operation is already in progress.");
const QString canceled = QStringLiteral("Script table read canceled.");
const QString sendFailed = QStringLiteral("Failed to send script table data.");

// What one read gave back, and what the sink saw on the way.
struct ReadOutcome
{
    // Stays false when the method can't be found by name or its argument types don't match, which
    // tells a failed call apart from a read that returned an empty object.
    bool invoked = false;
    // Carries "error" alone after a failed read; otherwise "tail" for a text read, or "count",
    // "sum", "mean", "min" and "max" for a summary.
    QJsonObject result;
    QList<QJsonArray> batches;
    // Per sink call: whether a cell operation was open around it.
    QList<bool> operationOpen;
};

// As the plug-in host calls it: by name, with a sink that answers as answer says.
ReadOutcome readRange(TableModel &model, const QJsonObject &args, bool summarize,
                      const std::function<bool(int call)> &answer = {})
{
    ReadOutcome out;
    // Captures out and the model by reference, so it may be called only while readRange() is
    // running. The batch is recorded before the answer is asked for, so a refused batch still
    // counts in out.batches, and the first call passes 1 to answer.
    const ScriptTableBatchSink sink = [&](const QJsonArray &batch) {
        out.batches.append(batch);
        // An open cell operation is recognised by its progress dialog, the same test that the
        // checks after a read use.
        out.operationOpen.append(model.progressDialog != nullptr);
        // Without an answer function the sink accepts each batch, so plain reads run to their end.
        return answer ? answer(int(out.batches.size())) : true;
    };
    // The direct connection runs the read on the calling thread before invokeMethod() returns. The
    // return value needs that, and so do the references held by the sink. The argument types are
    // matched by their written names, so ScriptTableBatchSink must be spelled as in the method's
    // signature.
    out.invoked = QMetaObject::invokeMethod(
        &model, "readScriptTableRange", Qt::DirectConnection, Q_RETURN_ARG(QJsonObject, out.result),
        Q_ARG(QJsonObject, args), Q_ARG(bool, summarize), Q_ARG(ScriptTableBatchSink, sink));
    return out;
}

// The reference: the texts of the rectangle's part inside the table, in row-major order.
QStringList expectedTexts(qint64 row, qint64 col, qint64 rowStop, qint64 colStop)
{
    // The corners are put in order before clipping, as a reversed pair would otherwise give an
    // empty loop. The parameters are copies, so the caller's values stay as they were.
    if (rowStop < row)
        std::swap(row, rowStop);
    if (colStop < col)
        std::swap(col, colStop);
    QStringList texts;
    // Clipping happens in the loop bounds. Rows -1 to 0 become 0 to 0, while rows 5000 to 5010
    // start above the limit of 2999 and give no text at all. The 64-bit counters take the INT_MIN
    // and INT_MAX corners without overflow.
    for (qint64 r = std::max<qint64>(row, 0); r <= std::min<qint64>(rowStop, tableRows - 1); ++r) {
        for (qint64 c = std::max<qint64>(col, 0); c <= std::min<qint64>(colStop, tableCols - 1);
             ++c)
            texts.append(QStringLiteral("r%1c%2").arg(r).arg(c));
    }
    return texts;
}

QStringList texts(const QJsonArray &array)
{
    QStringList out;
    for (const QJsonValue &value : array) {
        // A value of another type replaces the whole list with one marker, so the comparison fails
        // visibly; toString() alone would turn it into an empty string that looks like an empty
        // cell.
        if (!value.isString())
            return { QStringLiteral("<not a string>") };
        out.append(value.toString());
    }
    return out;
}

QJsonObject rect(int row, int col, int rowStop, int colStop)
{
    return { { QStringLiteral("row"), row },
             { QStringLiteral("col"), col },
             { QStringLiteral("row_stop"), rowStop },
             { QStringLiteral("col_stop"), colStop } };
}

// Works on its own copy of args, and insert() replaces a key that is already there, so one
// coordinate of a valid rectangle can be spoiled without touching the others.
QJsonObject with(QJsonObject args, const QString &key, const QJsonValue &value)
{
    args.insert(key, value);
    return args;
}

} // namespace

class TestScriptRead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void textRead_data();
    void textRead();
    void summary_data();
    void summary();
    void failures_data();
    void failures();
    void failsWhileAnotherOperationRuns();
    void sinkRefusalStopsTheRead();
    void cancelBetweenChunks();
    void longTextsArriveWhole_data();
    void longTextsArriveWhole();
    void batchEndsPastCharacterLimit();
    void previewValuesAreTakenOnceForTheRead();

private:
    // The declaration order matters if cleanup() is not reached: members are destroyed in reverse,
    // so the tester goes before the model it watches, and the model before the files it was loaded
    // from.
    std::unique_ptr<TableDataFixture> files;
    std::unique_ptr<TableModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

// Runs before each data row as well as each plain test, so edits, previews and cancellations made
// by one case don't reach the next.
void TestScriptRead::init()
{
    files = std::make_unique<TableDataFixture>();
    const QString path
        = files->write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(tableRows, tableCols));
    model = std::make_unique<TableModel>(true);
    // Watches the model for the length of the test and reports a breach of the item model contract
    // as a test failure, even where the test itself checks something else.
    tester = std::make_unique<QAbstractItemModelTester>(
        model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // With both buffers at zero the model is expected to show exactly the rows and columns of the
    // file, which the clipping cases need: 2999 is the last row and 3 the last column.
    model->numBufferRows = 0;
    model->numBufferCols = 0;
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    QCOMPARE(model->rowCount(), tableRows);
    QCOMPARE(model->columnCount(), tableCols);
}

void TestScriptRead::cleanup()
{
    // A test may end with an operation still open, as failsWhileAnotherOperationRuns() does on
    // purpose, so it is closed while the model still exists.
    if (model && model->progressDialog)
        model->closeCellOperation();
    tester.reset();
    model.reset();
    files.reset();
}

void TestScriptRead::textRead_data()
{
    QTest::addColumn<QJsonObject>("args");
    // The rectangle the reference reads, corners as given.
    QTest::addColumn<QList<int>>("corners");
    // Sizes of the batches given to the sink, in order; the tail is not among them.
    QTest::addColumn<QList<int>>("batchSizes");
    QTest::addColumn<int>("tailSize");
    QTest::addColumn<bool>("opensOperation");

    // A missing stop takes the value of its start, so row 5 and col 2 alone give the corners (5,
    // 2) and (5, 2).
    QTest::newRow("start alone reads one cell")
        << QJsonObject { { QStringLiteral("row"), 5 }, { QStringLiteral("col"), 2 } }
        << QList<int> { 5, 2, 5, 2 } << QList<int> {} << 1 << false;
    QTest::newRow("no coordinates read cell 0, 0")
        << QJsonObject {} << QList<int> { 0, 0, 0, 0 } << QList<int> {} << 1 << false;
    // The missing col counts as 0 and col_stop follows it, which leaves rows 1 to 3 of column 0:
    // three cells, still delivered from the top down.
    QTest::newRow("reversed rows are swapped")
        << QJsonObject { { QStringLiteral("row"), 3 }, { QStringLiteral("row_stop"), 1 } }
        << QList<int> { 3, 0, 1, 0 } << QList<int> {} << 3 << false;
    QTest::newRow("reversed columns are swapped")
        << QJsonObject { { QStringLiteral("col"), 3 }, { QStringLiteral("col_stop"), 0 } }
        << QList<int> { 0, 3, 0, 0 } << QList<int> {} << 4 << false;
    QTest::newRow("a row above and columns past the table are clipped away")
        << rect(-1, 0, 0, 9) << QList<int> { -1, 0, 0, 9 } << QList<int> {} << 4 << false;
    // Of rows 2998 to 3001 and columns 2 to 5, rows 2998 and 2999 and columns 2 and 3 exist, so 2
    // * 2 = 4 cells remain.
    QTest::newRow("cells past the last row and column are clipped away")
        << rect(2998, 2, 3001, 5) << QList<int> { 2998, 2, 3001, 5 } << QList<int> {} << 4 << false;
    QTest::newRow("a rectangle wholly outside reads nothing at once")
        << rect(5000, 0, 5010, 1) << QList<int> { 5000, 0, 5010, 1 } << QList<int> {} << 0 << false;
    QTest::newRow("the widest range reads the table, not 2^62 cells")
        << rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX)
        << QList<int> { INT_MIN, INT_MIN, INT_MAX, INT_MAX } << QList<int> { 8192 } << 3808 << true;
    QTest::newRow("a whole number written with a fraction part is accepted")
        << QJsonObject { { QStringLiteral("row"), 7.0 } } << QList<int> { 7, 0, 7, 0 }
        << QList<int> {} << 1 << false;
    // 333 rows * 3 columns = 999, the largest count that is read without a cell operation; the
    // next case, 250 * 4 = 1000, is the smallest that opens one.
    QTest::newRow("999 cells run inline")
        << rect(0, 0, 332, 2) << QList<int> { 0, 0, 332, 2 } << QList<int> {} << 999 << false;
    QTest::newRow("1000 cells open a cell operation")
        << rect(0, 0, 249, 3) << QList<int> { 0, 0, 249, 3 } << QList<int> {} << 1000 << true;
    // 2048 * 4 = 8192 fills a chunk exactly. Nothing follows it, so it is returned as the tail and
    // the sink is not called.
    QTest::newRow("8192 cells come back as the tail")
        << rect(0, 0, 2047, 3) << QList<int> { 0, 0, 2047, 3 } << QList<int> {} << 8192 << true;
    // 2731 * 3 = 8193, one cell more than a chunk, so the full chunk has to be sent and a single
    // cell is left for the tail.
    QTest::newRow("8193 cells send one chunk and keep one")
        << rect(0, 0, 2730, 2) << QList<int> { 0, 0, 2730, 2 } << QList<int> { 8192 } << 1 << true;
    QTest::newRow("the whole table: one sent chunk and a tail")
        << rect(0, 0, tableRows - 1, tableCols - 1)
        << QList<int> { 0, 0, tableRows - 1, tableCols - 1 } << QList<int> { 8192 } << 3808 << true;
}

void TestScriptRead::textRead()
{
    QFETCH(QJsonObject, args);
    QFETCH(QList<int>, corners);
    QFETCH(QList<int>, batchSizes);
    QFETCH(int, tailSize);
    QFETCH(bool, opensOperation);

    QSignalSpy launcherClosed(model.get(), &TableModel::closeLauncherAggresivelySignal);
    // Taken before the read because a read that opens an operation is expected to change this id,
    // while an inline read must leave it alone.
    const auto requestBefore = model->tableData.statusBarStatsState->requestId.load();

    const ReadOutcome out = readRange(*model, args, false);
    QVERIFY(out.invoked);
    QVERIFY2(!out.result.contains(QStringLiteral("error")),
             qPrintable(out.result.value(QStringLiteral("error")).toString()));

    QList<int> sizes;
    QStringList all;
    // Batches are joined in the order received and the tail comes last, so the comparison below
    // catches lost, repeated and reordered cells at the chunk border.
    for (const QJsonArray &batch : out.batches) {
        sizes.append(int(batch.size()));
        all += texts(batch);
    }
    const QJsonArray tail = out.result.value(QStringLiteral("tail")).toArray();
    all += texts(tail);
    QCOMPARE(sizes, batchSizes);
    QCOMPARE(int(tail.size()), tailSize);
    QCOMPARE(all, expectedTexts(corners[0], corners[1], corners[2], corners[3]));

    QCOMPARE(launcherClosed.count(), opensOperation ? 1 : 0);
    QCOMPARE(model->tableData.statusBarStatsState->requestId.load() != requestBefore,
             opensOperation);
    // The dialog stays open while the script takes a batch, and is gone afterwards.
    QVERIFY(std::all_of(out.operationOpen.begin(), out.operationOpen.end(),
                        [&](bool open) { return open == opensOperation; }));
    QVERIFY(!model->progressDialog);
}

void TestScriptRead::summary_data()
{
    QTest::addColumn<QJsonObject>("args");
    QTest::addColumn<qint64>("count");
    // Checked only when count > 0; the four are null otherwise.
    QTest::addColumn<double>("sum");
    QTest::addColumn<double>("min");
    QTest::addColumn<double>("max");
    QTest::addColumn<bool>("opensOperation");

    // Column 0 holds "1", " 2 ", "abc", "", "-7.5", "inf" from row 0 on; the rest is text.
    QTest::newRow("numbers among text and empty cells")
        << rect(0, 0, 3, 0) << qint64(2) << 3.0 << 1.0 << 2.0 << false;
    // Adds "-7.5" but leaves "inf" out: 1 + 2 - 7.5 = -4.5 over three numbers, with 2 as the
    // maximum rather than infinity.
    QTest::newRow("negative and infinite values")
        << rect(0, 0, 5, 0) << qint64(3) << -4.5 << -7.5 << 2.0 << false;
    QTest::newRow("no number gives nulls")
        << rect(6, 0, 20, 3) << qint64(0) << 0.0 << 0.0 << 0.0 << false;
    QTest::newRow("starts before the table are clipped to it")
        << rect(-5, -3, 1, 0) << qint64(2) << 3.0 << 1.0 << 2.0 << false;
    QTest::newRow("a rectangle wholly outside sums nothing")
        << rect(5000, 0, 5010, 1) << qint64(0) << 0.0 << 0.0 << 0.0 << false;
    // The clipped range holds 12000 cells, so this is the one summary case here that opens a cell
    // operation; the three numbers in column 0 are still all it finds.
    QTest::newRow("the widest range is clipped, not refused")
        << rect(INT_MIN, INT_MIN, INT_MAX, INT_MAX) << qint64(3) << -4.5 << -7.5 << 2.0 << true;
}

void TestScriptRead::summary()
{
    QFETCH(QJsonObject, args);
    QFETCH(qint64, count);
    QFETCH(double, sum);
    QFETCH(double, min);
    QFETCH(double, max);
    QFETCH(bool, opensOperation);

    const QStringList column { QStringLiteral("1"), QStringLiteral(" 2 "),  QStringLiteral("abc"),
                               QString(),           QStringLiteral("-7.5"), QStringLiteral("inf") };
    for (int r = 0; r < column.size(); ++r)
        QVERIFY(model->setData(model->index(r, 0), column[r]));
    // Created after the edits above, so it counts just what the read emits.
    QSignalSpy launcherClosed(model.get(), &TableModel::closeLauncherAggresivelySignal);

    const ReadOutcome out = readRange(*model, args, true);
    QVERIFY(out.invoked);
    QVERIFY(out.batches.isEmpty());
    const QJsonObject &result = out.result;
    QVERIFY2(!result.contains(QStringLiteral("error")),
             qPrintable(result.value(QStringLiteral("error")).toString()));
    // toInteger() falls back to -1 for a value that isn't a whole number, which no expected count
    // equals.
    QVERIFY(result.value(QStringLiteral("count")).isDouble());
    QCOMPARE(result.value(QStringLiteral("count")).toInteger(-1), count);
    const QStringList keys { QStringLiteral("sum"), QStringLiteral("mean"), QStringLiteral("min"),
                             QStringLiteral("max") };
    if (count == 0) {
        for (const QString &key : keys)
            QVERIFY2(result.value(key).isNull(), qPrintable(key));
    } else {
        QCOMPARE(result.value(QStringLiteral("sum")).toDouble(), sum);
        // The mean is derived from the expected values, for example -4.5 / 3 = -1.5; the zero
        // count was handled above, so there is no division by zero.
        QCOMPARE(result.value(QStringLiteral("mean")).toDouble(), sum / double(count));
        QCOMPARE(result.value(QStringLiteral("min")).toDouble(), min);
        QCOMPARE(result.value(QStringLiteral("max")).toDouble(), max);
    }
    QCOMPARE(launcherClosed.count(), opensOperation ? 1 : 0);
    QVERIFY(!model->progressDialog);
}

void TestScriptRead::failures_data()
{
    QTest::addColumn<QJsonObject>("args");
    QTest::addColumn<bool>("summarize");
    QTest::addColumn<QString>("error");

    // Both kinds of read must refuse the same arguments with the same error, so each bad value is
    // listed once for each kind.
    for (const bool summarize : { false, true }) {
        const char *kind = summarize ? "summary" : "text read";
        QTest::addRow("%s: fractional row", kind)
            << QJsonObject { { QStringLiteral("row"), 1.5 } } << summarize << invalidRange;
        QTest::addRow("%s: row beyond the int range", kind)
            << QJsonObject { { QStringLiteral("row"), 1e12 } } << summarize << invalidRange;
        QTest::addRow("%s: fractional column stop", kind)
            << with(rect(0, 0, 0, 0), QStringLiteral("col_stop"), 1.5) << summarize << invalidRange;
        QTest::addRow("%s: column stop below the int range", kind)
            << QJsonObject { { QStringLiteral("col_stop"), -1e12 } } << summarize << invalidRange;
        // 2147483648 is INT_MAX + 1, the first whole number that doesn't fit. INT_MAX itself is
        // accepted, as the widest range in textRead_data() shows.
        QTest::addRow("%s: one past the int range", kind)
            << QJsonObject { { QStringLiteral("row_stop"), 2147483648.0 } } << summarize
            << invalidRange;
        QTest::addRow("%s: a number in a string", kind)
            << QJsonObject { { QStringLiteral("col"), QStringLiteral("3") } } << summarize
            << invalidRange;
        // A key that is present but null is an error, unlike a missing key, which takes its
        // default.
        QTest::addRow("%s: null", kind)
            << QJsonObject { { QStringLiteral("row"), QJsonValue() } } << summarize << invalidRange;
    }
}

void TestScriptRead::failures()
{
    QFETCH(QJsonObject, args);
    QFETCH(bool, summarize);
    QFETCH(QString, error);

    QSignalSpy launcherClosed(model.get(), &TableModel::closeLauncherAggresivelySignal);
    const ReadOutcome out = readRange(*model, args, summarize);
    QVERIFY(out.invoked);
    // Compares the whole object, so a refused read may carry no tail or count beside the error.
    QCOMPARE(out.result, QJsonObject({ { QStringLiteral("error"), error } }));
    QVERIFY(out.batches.isEmpty());
    QCOMPARE(launcherClosed.count(), 0);
}

void TestScriptRead::failsWhileAnotherOperationRuns()
{
    // Leaves an operation open for both reads. They ask for one cell, which would run inline, so
    // the refusal can't depend on the size of the range.
    model->initCellOperation(QStringLiteral("Working"), {}, false, false);
    for (const bool summarize : { false, true }) {
        const ReadOutcome out = readRange(*model, rect(0, 0, 0, 0), summarize);
        QVERIFY(out.invoked);
        QCOMPARE(out.result, QJsonObject({ { QStringLiteral("error"), anotherOperation } }));
    }
    // The running operation is the caller's, and stays open.
    QVERIFY(model->progressDialog);
}

void TestScriptRead::sinkRefusalStopsTheRead()
{
    const ReadOutcome out = readRange(*model, rect(0, 0, tableRows - 1, tableCols - 1), false,
                                      [](int) { return false; });
    QCOMPARE(out.result, QJsonObject({ { QStringLiteral("error"), sendFailed } }));
    // The one batch is the refused one; the read ends there and doesn't hand over the remaining
    // 3808 cells.
    QCOMPARE(out.batches.size(), 1);
    QVERIFY(!model->progressDialog);
    // A refusal ends the operation without leaving it marked as cancelled, and it is reported with
    // its own error text.
    QVERIFY(!model->isCellOperationCanceled());
}

void TestScriptRead::cancelBetweenChunks()
{
    // The user presses Cancel while the script takes the first batch.
    const ReadOutcome out
        = readRange(*model, rect(0, 0, tableRows - 1, tableCols - 1), false, [&](int) {
              model->onProgressUpdateCanceled();
              return true;
          });
    QCOMPARE(out.result, QJsonObject({ { QStringLiteral("error"), canceled } }));
    QCOMPARE(out.batches.size(), 1);
    QVERIFY(!model->progressDialog);
    QVERIFY(!model->isCellOperationCanceled());

    // The next read starts afresh.
    const ReadOutcome again = readRange(*model, rect(0, 0, 249, 3), false);
    // 1000 cells are enough to open a new operation, which would fail here if the cancelled state
    // or the old dialog had been left behind.
    QCOMPARE(again.result.value(QStringLiteral("tail")).toArray().size(), 1000);
}

void TestScriptRead::longTextsArriveWhole_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<int>("cells");

    QTest::newRow("stored text, inline read") << false << 1;
    QTest::newRow("replace preview value, inline read") << true << 1;
    QTest::newRow("stored text, read on the worker") << false << 1000;
    QTest::newRow("replace preview value, read on the worker") << true << 1000;
}

// A read must return the full text of a cell, whether it is stored or comes from a replace
// preview, and whether the read runs inline or on the worker.
void TestScriptRead::longTextsArriveWhole()
{
    QFETCH(bool, preview);
    QFETCH(int, cells);

    const QString longText(5000, QLatin1Char('x'));
    if (preview) {
        Range match(1, 1, 0);
        match.value = longText;
        model->findReplaceMatches = { match };
        // The preview needs all three parts: the match with its value, the lookup rebuilt from the
        // matches, and the query flag that turns previewing on.
        model->rebuildFindReplaceMatchLookup();
        model->findReplaceQuery.previewReplace = true;
    } else {
        QVERIFY(model->setData(model->index(1, 1), longText));
    }
    // The view shows it cut.
    QCOMPARE(model->data(model->index(1, 1)).toString().size(), 4096);

    // (1, 1) is the first cell read, or the second of rows 1 on.
    const int rowStop = 1 + (cells - 1) / tableCols;
    const QJsonObject args = cells == 1 ? rect(1, 1, 1, 1) : rect(1, 0, rowStop, tableCols - 1);
    const ReadOutcome out = readRange(*model, args, false);
    const QStringList all = texts(out.result.value(QStringLiteral("tail")).toArray());
    QVERIFY(out.batches.isEmpty());
    QCOMPARE(all.size(), cells == 1 ? 1 : (rowStop)*tableCols);
    QCOMPARE(all.value(cells == 1 ? 0 : 1), longText);
}

void TestScriptRead::batchEndsPastCharacterLimit()
{
    // 52 texts of 5000 characters stay within 262,143; the 53rd takes the batch above it.
    const QString longText(5000, QLatin1Char('y'));
    // The 100 cells are below both the 1000-cell and the 8192-cell threshold, so the split can
    // come from the text length alone, and it applies to inline reads too.
    for (int r = 0; r < 100; ++r)
        QVERIFY(model->setData(model->index(r, 0), longText));

    const ReadOutcome out = readRange(*model, rect(0, 0, 99, 0), false);
    QCOMPARE(out.batches.size(), 1);
    // The text that crosses the limit stays in the batch: 52 * 5000 = 260000 is still within it,
    // 53 * 5000 = 265000 is not. The other 47 texts form the tail.
    QCOMPARE(out.batches.front().size(), 53);
    const QJsonArray tail = out.result.value(QStringLiteral("tail")).toArray();
    QCOMPARE(tail.size(), 47);
    QCOMPARE(tail.first().toString(), longText);
}

// Values shown by a replace preview must be captured when the read starts, so that one result
// doesn't mix previewed and stored texts if the preview ends halfway.
void TestScriptRead::previewValuesAreTakenOnceForTheRead()
{
    Range match(2500, 1, 0);
    match.value = QStringLiteral("previewed");
    model->findReplaceMatches = { match };
    model->rebuildFindReplaceMatchLookup();
    model->findReplaceQuery.previewReplace = true;

    // The script ends the preview while it takes the first batch; (2500, 1) is in the tail.
    const ReadOutcome out
        = readRange(*model, rect(0, 0, tableRows - 1, tableCols - 1), false, [&](int) {
              model->findReplaceQuery.previewReplace = false;
              model->findReplaceMatchValues.clear();
              return true;
          });
    QCOMPARE(out.batches.size(), 1);
    const QJsonArray tail = out.result.value(QStringLiteral("tail")).toArray();
    // Cell (2500, 1) is number 10001 in row-major order, and the first 8192 went to the sink, so
    // it sits at 1809 in the tail. Its left neighbour at 1808 has no match and keeps the stored
    // text.
    QCOMPARE(tail.at(2500 * tableCols + 1 - 8192).toString(), QStringLiteral("previewed"));
    QCOMPARE(tail.at(2500 * tableCols - 8192).toString(), QStringLiteral("r2500c0"));
}

QTEST_MAIN(TestScriptRead)
#include "tst_scriptread.moc"
