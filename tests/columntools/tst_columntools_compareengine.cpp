/*
 * Checks the column comparison on small tables with known answers, then its sort, progress,
 * cancelling and use from another thread. The path is the same throughout: configFor names the two
 * columns, readSourceValues copies their texts into the config, and computeComparison or the
 * worker works from those copies. The read has to come first and on the thread that owns the
 * tables; after it the tables may change or close. A progress callback that returns false cancels,
 * and the result then says so instead of giving a message.
 */
#include "columntools/comparecolumnsworker.h"
#include "columntools/loadedtable.h"
#include "core/threadhandoff.h"
#include "core/threadpool.h"

#include <QMutex>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <QThread>
#include <QtTest>

#include <memory>
#include <optional>

// The column comparison: what lands in the three lists, the messages, the progress and its
// cancel, and that the comparison runs on texts read before it leaves the GUI thread.
class TestColumnToolsCompareEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void comparesColumns_data();
    void comparesColumns();
    void missingSidesGiveMessages_data();
    void missingSidesGiveMessages();
    void hiddenRowsAreNotCompared();
    void decodedTextsAreCompared_data();
    void decodedTextsAreCompared();
    void readsTheColumnOnceAtTheStart();
    void cancelAtTheStart();
    void cancelDuringTheSort();
    void sortIsTheCaseInsensitiveOrder();
    void progressIsClampedAndOrdered();
    void workerRunsWhileTheTablesChangeAndClose();
    void tablesClosedBeforeTheComparisonStillCompare();
    void workerAnswersACancel();
};

namespace {

// A table of a header line "key,r" and one row per cell; every cell quoted, so blanks stay.
QByteArray column(const QStringList &cells)
{
    // Quotes inside a cell are doubled as RFC 4180 asks: a"b is written as "a""b". The loop takes
    // each cell by copy because replace changes it in place. The second field is the same in every
    // row and gives the table a column that configFor does not pick.
    QByteArray bytes = "key,r\n";
    for (QString cell : cells)
        bytes += '"' + cell.replace(u'"', QLatin1String("\"\"")).toUtf8() + "\",r\n";
    return bytes;
}

// The end is exclusive: from 1500 to 4000 makes 2500 cells, the last of them numbered 3999.
QStringList numbered(const QString &prefix, int from, int to)
{
    QStringList cells;
    for (int i = from; i < to; ++i)
        cells.append(prefix + QString::number(i));
    return cells;
}

// Header rows and the case and trim options keep the defaults of the config, and the tests that do
// not set them rely on those: the header "key" is not listed, case is folded and blanks are
// trimmed. The config does not own the models.
CompareColumnsConfig configFor(const LoadedTable &a, const LoadedTable &b)
{
    CompareColumnsConfig config;
    config.sourceA.tableModel = a.model;
    config.sourceA.column = 0;
    config.sourceB.tableModel = b.model;
    config.sourceB.column = 0;
    return config;
}

// Takes the config by value because the read fills in its values. The result of the read is not
// checked, so a config with a missing side still reaches computeComparison, which answers with the
// message.
CompareColumnsResult compare(CompareColumnsConfig config,
                             const Worker::ProgressCallback &progress = {})
{
    CompareColumnsWorker::readSourceValues(config);
    return CompareColumnsWorker::computeComparison(config, progress);
}

} // namespace

void TestColumnToolsCompareEngine::comparesColumns_data()
{
    QTest::addColumn<QStringList>("cellsA");
    QTest::addColumn<QStringList>("cellsB");
    QTest::addColumn<bool>("caseSensitive");
    QTest::addColumn<bool>("trim");
    QTest::addColumn<int>("headerRowsA");
    QTest::addColumn<int>("columnA");
    QTest::addColumn<QStringList>("aOnly");
    QTest::addColumn<QStringList>("inBoth");
    QTest::addColumn<QStringList>("bOnly");
    const QStringList none;
    QTest::newRow("identical columns")
        << QStringList { "x", "y", "z" } << QStringList { "z", "y", "x" } << false << true << 1 << 0
        << none << QStringList { "x", "y", "z" } << none;
    // A has "k" three times and B has "m" twice, yet each is listed once.
    QTest::newRow("repeats listed once")
        << QStringList { "k", "m", "k", "k" } << QStringList { "m", "m" } << false << true << 1 << 0
        << QStringList { "k" } << QStringList { "m" } << none;
    QTest::newRow("case folded, first form in A")
        << QStringList { "Apple", "apple" } << QStringList { "APPLE" } << false << true << 1 << 0
        << none << QStringList { "Apple" } << none;
    QTest::newRow("case kept") << QStringList { "Apple" } << QStringList { "APPLE" } << true << true
                               << 1 << 0 << QStringList { "Apple" } << none
                               << QStringList { "APPLE" };
    // " pear" and "pear " share the key "pear" and are shown trimmed; the cell of three blanks has
    // an empty key and is dropped.
    QTest::newRow("blanks trimmed, blanks-only ignored")
        << QStringList { " pear", "   " } << QStringList { "pear " } << false << true << 1 << 0
        << none << QStringList { "pear" } << none;
    // The same cells without trimming: nothing matches, and the cell of blanks is listed. It comes
    // before " pear" because at the second character a blank sorts before "p".
    QTest::newRow("blanks kept") << QStringList { " pear", "   " } << QStringList { "pear " }
                                 << false << false << 1 << 0 << QStringList { "   ", " pear" }
                                 << none << QStringList { "pear " };
    // Trimming is off here, so it is not the trimming that drops the empty cells.
    QTest::newRow("empty cells never listed")
        << QStringList { "", "a", "" } << QStringList { "", "b" } << false << false << 1 << 0
        << QStringList { "a" } << none << QStringList { "b" };
    // Side A then starts with its header "key", which matches B's one cell. Side B keeps its own
    // header row.
    QTest::newRow("header rows 0 reads the first row")
        << QStringList { "a" } << QStringList { "key" } << false << true << 0 << 0
        << QStringList { "a" } << QStringList { "key" } << none;
    // Ten header rows leave nothing of A, so what B has is B's alone, "b" included, although A
    // holds it too.
    QTest::newRow("header rows beyond the table")
        << QStringList { "a", "b" } << QStringList { "b", "c" } << false << true << 10 << 0 << none
        << none << QStringList { "b", "c" };
    // -3 behaves as 0 does and gives the same lists as the row for 0.
    QTest::newRow("negative header rows read from the top")
        << QStringList { "a" } << QStringList { "key" } << false << true << -3 << 0
        << QStringList { "a" } << QStringList { "key" } << none;
    // The table has two columns, so column 7 reads nothing, and no message is given. A column of
    // -1 is different: it means none was selected and is tested with the messages.
    QTest::newRow("column outside the table contributes nothing")
        << QStringList { "a" } << QStringList { "b" } << false << true << 1 << 7 << none << none
        << QStringList { "b" };
    // Case is kept for matching but not for the order. By plain code units "Banana" would come
    // before "apple".
    QTest::newRow("case-insensitive order")
        << QStringList { "cherry", "apple", "Banana" } << QStringList { "Date", "date2", "DATE1" }
        << true << true << 1 << 0 << QStringList { "apple", "Banana", "cherry" } << none
        << QStringList { "Date", "DATE1", "date2" };
}

void TestColumnToolsCompareEngine::comparesColumns()
{
    QFETCH(QStringList, cellsA);
    QFETCH(QStringList, cellsB);
    QFETCH(bool, caseSensitive);
    QFETCH(bool, trim);
    QFETCH(int, headerRowsA);
    QFETCH(int, columnA);
    LoadedTable a(column(cellsA));
    LoadedTable b(column(cellsB));
    CompareColumnsConfig config = configFor(a, b);
    config.caseSensitive = caseSensitive;
    config.trimWhitespace = trim;
    config.sourceA.headerRows = headerRowsA;
    config.sourceA.column = columnA;
    const CompareColumnsResult result = compare(config);
    // Holds for the rows with a column or header rows outside the table too: these give empty
    // lists, not messages.
    QVERIFY(result.message.isEmpty());
    QVERIFY(!result.canceled);
    QTEST(result.aOnly, "aOnly");
    QTEST(result.inBoth, "inBoth");
    QTEST(result.bOnly, "bOnly");
}

void TestColumnToolsCompareEngine::missingSidesGiveMessages_data()
{
    QTest::addColumn<bool>("tableA");
    QTest::addColumn<int>("columnA");
    QTest::addColumn<bool>("tableB");
    QTest::addColumn<int>("columnB");
    QTest::addColumn<QString>("message");
    // The rows fix the order of the checks: A's table, A's column, B's table, B's column. With
    // several things missing, the first in that order is reported.
    QTest::newRow("nothing set: A's table first")
        << false << -1 << false << -1 << "No file selected for column A.";
    QTest::newRow("A without column before B's table")
        << true << -1 << false << -1 << "No column selected for A.";
    QTest::newRow("B without table") << true << 0 << false << 0 << "No file selected for column B.";
    QTest::newRow("B without column") << true << 0 << true << -1 << "No column selected for B.";
}

void TestColumnToolsCompareEngine::missingSidesGiveMessages()
{
    QFETCH(bool, tableA);
    QFETCH(int, columnA);
    QFETCH(bool, tableB);
    QFETCH(int, columnB);
    LoadedTable a(column({ "a" }));
    LoadedTable b(column({ "b" }));
    CompareColumnsConfig config = configFor(a, b);
    // Both tables are loaded in every row; a missing one is made by clearing its pointer, so the
    // rows differ in the config alone.
    config.sourceA.tableModel = tableA ? a.model : nullptr;
    config.sourceA.column = columnA;
    config.sourceB.tableModel = tableB ? b.model : nullptr;
    config.sourceB.column = columnB;
    const CompareColumnsResult result = compare(config);
    QTEST(result.message, "message");
    QVERIFY(!result.canceled);
    // A message goes with three empty lists and no cancel, so a caller can tell the three outcomes
    // apart.
    QVERIFY(result.aOnly.isEmpty() && result.inBoth.isEmpty() && result.bOnly.isEmpty());
}

void TestColumnToolsCompareEngine::hiddenRowsAreNotCompared()
{
    LoadedTable a(column({ "a", "hidden", "c" }));
    LoadedTable b(column({ "c" }));
    // Row 0 is the header line, so row 2 is the cell with the text "hidden".
    a.model->tableData.hideRows({ 2 });
    const CompareColumnsResult result = compare(configFor(a, b));
    QCOMPARE(result.aOnly, QStringList({ "a" }));
    QCOMPARE(result.inBoth, QStringList({ "c" }));
}

void TestColumnToolsCompareEngine::decodedTextsAreCompared_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<EncodingType>("encoding");
    const QString text = QString::fromUtf8(column({ "Café", "naïve", "Ärger" }));
    // By default the encoder writes no byte order mark, so the encoding handed to loadFile has to
    // be the right one.
    QStringEncoder utf16(QStringEncoder::Utf16LE);
    QStringEncoder latin1(QStringEncoder::Latin1);
    QTest::newRow("UTF-16LE") << QByteArray(utf16.encode(text)) << UTF16LE;
    // The accented letters in these cells all exist in Latin-1, so nothing is lost in the
    // encoding.
    QTest::newRow("Latin-1") << QByteArray(latin1.encode(text)) << ISO8859_1;
}

void TestColumnToolsCompareEngine::decodedTextsAreCompared()
{
    QFETCH(QByteArray, bytes);
    QFETCH(EncodingType, encoding);
    LoadedTable a(bytes, encoding);
    // B is UTF-8, so the same words have different bytes in the two files and can match only as
    // decoded text.
    LoadedTable b(column({ "café", "Ärger", "Zoë" }));
    const CompareColumnsResult result = compare(configFor(a, b));
    QCOMPARE(result.aOnly, QStringList({ "naïve" }));
    // Case-folded code units, not the locale: é before Ä.
    QCOMPARE(result.inBoth, QStringList({ "Café", "Ärger" }));
    QCOMPARE(result.bOnly, QStringList({ "Zoë" }));
}

void TestColumnToolsCompareEngine::readsTheColumnOnceAtTheStart()
{
    LoadedTable a(column({ "a", "b" }));
    LoadedTable b(column({ "b" }));
    CompareColumnsConfig config = configFor(a, b);
    QVERIFY(CompareColumnsWorker::readSourceValues(config));
    // The header is already left out of the values by the read.
    QCOMPARE(config.sourceA.values, QStringList({ "a", "b" }));
    // What the table does after the read does not reach the comparison.
    a.model->setData(a.model->index(1, 0), QStringLiteral("z"));
    // Row 1 held "a" and now holds "z" in the table; the lists must still show "a".
    const CompareColumnsResult result = CompareColumnsWorker::computeComparison(config, {});
    QCOMPARE(result.aOnly, QStringList({ "a" }));
    QCOMPARE(result.inBoth, QStringList({ "b" }));
}

void TestColumnToolsCompareEngine::cancelAtTheStart()
{
    LoadedTable a(column({ "a" }));
    LoadedTable b(column({ "b" }));
    int calls = 0;
    // Refuses at the first report. The count of 1 shows that the callback is not asked again after
    // it has said no.
    const CompareColumnsResult result = compare(configFor(a, b), [&calls](float) {
        ++calls;
        return false;
    });
    QVERIFY(result.canceled);
    QCOMPARE(calls, 1);
    QVERIFY(result.message.isEmpty());
}

void TestColumnToolsCompareEngine::cancelDuringTheSort()
{
    // Enough distinct values for several progress checks inside the sort.
    LoadedTable a(column(numbered(QStringLiteral("v"), 0, 20000)));
    LoadedTable b(column({ "w" }));
    float last = 0;
    bool sawSort = false;
    CompareColumnsResult result;
    // Refuses at the first report strictly between 0.96 and 0.98. The bounds are left out because
    // 0.96 itself is reported as the sort begins, and stopping there would not test a cancel
    // inside it.
    const auto stopInSort = [&](float fraction) {
        last = fraction;
        sawSort = sawSort || (fraction > 0.96f && fraction < 0.98f);
        return !(fraction > 0.96f && fraction < 0.98f);
    };
    result = compare(configFor(a, b), stopInSort);
    QVERIFY(sawSort);
    // The last fraction seen is still inside the band, so no report followed the refusal.
    QVERIFY(last > 0.96f && last < 0.98f);
    QVERIFY(result.canceled);

    QStringList list = numbered(QStringLiteral("s"), 0, 20000);
    // Lets a report of 0 pass and refuses the first one above it, so the sort stops once it has
    // begun.
    QVERIFY(!CompareColumnsWorker::sortWithProgress([](float f) { return f <= 0.0f; }, list, 0, 1));
    QStringList whole = numbered(QStringLiteral("s"), 0, 20000);
    std::reverse(whole.begin(), whole.end());
    QVERIFY(CompareColumnsWorker::sortWithProgress({}, whole, 0, 1));
    // Checked with the comparator and not against the numbered list, because the texts sort as
    // text: "s10" comes before "s2".
    QVERIFY(std::is_sorted(whole.cbegin(), whole.cend(), [](const QString &l, const QString &r) {
        return QString::compare(l, r, Qt::CaseInsensitive) < 0;
    }));
}

void TestColumnToolsCompareEngine::sortIsTheCaseInsensitiveOrder()
{
    // Texts over letters whose folding is special, digits, and characters beyond the BMP.
    const QStringList pieces
        = { "a", "A",          "b",          "Z",          "ß", "ẞ", "Σ", "σ", "ς",
            "İ", "i",          "I",          "ı",          "é", "É", "0", "9", " ",
            "-", "\U0001F600", "\U00010400", "\U00010428", "_", "Ǆ", "ǅ", "ǆ" };
    const quint32 seed = 150;
    QRandomGenerator random(seed);
    QStringList texts;
    for (int i = 0; i < 4000; ++i) {
        QString text;
        // The upper bound is exclusive: 1 to 5 pieces, so no text is empty.
        const int length = int(random.bounded(1, 6));
        for (int k = 0; k < length; ++k)
            text += pieces.at(int(random.bounded(qsizetype(pieces.size()))));
        texts.append(text);
    }
    // Cut into many runs, so the runs sorted side by side and their merges are checked too.
    ThreadPool::setSmallestBlock(64);
    QStringList sorted = texts;
    const bool done = CompareColumnsWorker::sortWithProgress({}, sorted, 0, 1);
    // Put back before the check, because a failing QVERIFY returns at once and would leave the
    // small blocks in force for the tests that follow.
    ThreadPool::setSmallestBlock(0);
    QVERIFY(done);
    // Neighbours that compare equal are allowed in either order here; this test does not check
    // stability.
    for (qsizetype i = 1; i < sorted.size(); ++i)
        QVERIFY2(QString::compare(sorted.at(i - 1), sorted.at(i), Qt::CaseInsensitive) <= 0,
                 qPrintable(QStringLiteral("seed %1 at %2").arg(seed).arg(i)));
    // Sorting both lists by plain code units shows that they hold the same texts, so none was
    // lost, doubled or changed. It destroys the order under test, so it has to follow the loop
    // above.
    QStringList expected = texts;
    std::sort(expected.begin(), expected.end());
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, expected);
}

void TestColumnToolsCompareEngine::progressIsClampedAndOrdered()
{
    LoadedTable a(column(numbered(QStringLiteral("a"), 0, 3000)));
    // A has a0 to a2999 and B a1500 to a3999. That leaves 1500 to A, 1500 in both and 1000 to B.
    LoadedTable b(column(numbered(QStringLiteral("a"), 1500, 4000)));
    QList<float> reports;
    const CompareColumnsResult result = compare(configFor(a, b), [&reports](float fraction) {
        reports.append(fraction);
        return true;
    });
    QCOMPARE(result.aOnly.size(), 1500);
    QCOMPARE(result.inBoth.size(), 1500);
    QCOMPARE(result.bOnly.size(), 1000);
    // A start and an end alone would pass the checks on order, so a number of steps in between is
    // asked for.
    QVERIFY(reports.size() > 8);
    QCOMPARE(reports.first(), 0.0f);
    QCOMPARE(reports.last(), 1.0f);
    // Phase ends are sums of float fractions, so a step may go back by a rounding error.
    for (qsizetype i = 1; i < reports.size(); ++i)
        QVERIFY2(reports.at(i) >= reports.at(i - 1) - 1e-6f, qPrintable(QString::number(i)));
    // The end of the phase before the sort must be reported as exactly this float; the cancel test
    // above takes larger fractions for the sort.
    QVERIFY(reports.contains(0.96f));
}

void TestColumnToolsCompareEngine::workerRunsWhileTheTablesChangeAndClose()
{
    // Held by pointer so the tables can be closed while the comparison may still be running.
    auto a = std::make_unique<LoadedTable>(column(numbered(QStringLiteral("r"), 0, 40000)));
    auto b = std::make_unique<LoadedTable>(column(numbered(QStringLiteral("r"), 20000, 60000)));
    CompareColumnsConfig config = configFor(*a, *b);
    // The texts are copied here, on the thread that owns the tables and before the other thread
    // starts.
    QVERIFY(CompareColumnsWorker::readSourceValues(config));
    // A queued call stores its arguments until they are delivered, so their types must be known to
    // the meta-type system.
    CompareColumnsWorker::registerMetaTypes();
    QThread thread;
    // The worker has no parent, because an object with a parent cannot be moved to another thread.
    // The connection to finished deletes it once the thread ends.
    auto *worker
        = new CompareColumnsWorker(std::make_shared<bool>(false), std::make_shared<QMutex>());
    worker->moveToThread(&thread);
    connect(&thread, &QThread::finished, worker, &QObject::deleteLater);
    // The result comes back to this thread as the window takes it, through a queued call.
    QObject receiver;
    int id = 0;
    std::optional<CompareColumnsResult> result;
    ThreadHandoff::connectQueued(worker, &CompareColumnsWorker::finishedSignal, &receiver,
                                 [&](int requestId, const CompareColumnsResult &answer) {
                                     ThreadHandoff::receive();
                                     id = requestId;
                                     result = answer;
                                 });
    thread.start();
    // The lambda holds its own copy of the config, values included, taken before the edits below.
    ThreadHandoff::post(worker, [worker, config] { worker->executeComparison(config, 7); });
    // An edit, a structural change and a close, as the GUI thread may do them meanwhile.
    for (int row = 1; row < 200; ++row)
        a->model->setData(a->model->index(row, 0), QStringLiteral("edited"));
    b->model->removeRows(1, 100);
    a.reset();
    b.reset();
    // Waiting this way runs the event loop, without which the queued result would not arrive. The
    // result is set on this thread, so reading it needs no lock.
    QTRY_VERIFY_WITH_TIMEOUT(result.has_value(), 60000);
    thread.quit();
    // The thread object lives on this stack, so the thread has to be over before the function
    // returns.
    thread.wait();
    // The id given to executeComparison comes back with the answer, so a receiver can match it to
    // its request.
    QCOMPARE(id, 7);
    QVERIFY(!result->canceled);
    // r0 to r19999 are A's, r20000 to r39999 are in both and r40000 to r59999 are B's. Had the
    // edits of rows 1 to 199 been seen, A would have 19802: 199 texts fewer and "edited" once.
    QCOMPARE(result->aOnly.size(), 20000);
    QCOMPARE(result->inBoth.size(), 20000);
    QCOMPARE(result->bOnly.size(), 20000);
}

// The close of the race above, taken before the comparison starts: its pointers are then null.
void TestColumnToolsCompareEngine::tablesClosedBeforeTheComparisonStillCompare()
{
    auto a = std::make_unique<LoadedTable>(column({ "x", "y" }));
    auto b = std::make_unique<LoadedTable>(column({ "y", "z" }));
    CompareColumnsConfig config = configFor(*a, *b);
    QVERIFY(CompareColumnsWorker::readSourceValues(config));
    a.reset();
    b.reset();
    // Both sides were read before the close, so this must compare them and not answer that no file
    // is selected.
    const CompareColumnsResult result = CompareColumnsWorker::computeComparison(config, {});
    QVERIFY2(result.message.isEmpty(), qPrintable(result.message));
    QCOMPARE(result.aOnly, QStringList { "x" });
    QCOMPARE(result.inBoth, QStringList { "y" });
    QCOMPARE(result.bOnly, QStringList { "z" });
}

void TestColumnToolsCompareEngine::workerAnswersACancel()
{
    LoadedTable a(column({ "a" }));
    LoadedTable b(column({ "b" }));
    CompareColumnsConfig config = configFor(a, b);
    QVERIFY(CompareColumnsWorker::readSourceValues(config));
    // The flag is shared with the worker and is set before the run, so the cancel is already there
    // when the comparison starts.
    auto cancel = std::make_shared<bool>(true);
    CompareColumnsWorker worker(cancel, std::make_shared<QMutex>());
    QSignalSpy progress(&worker, &Worker::updateProgressSignal);
    QSignalSpy finished(&worker, &CompareColumnsWorker::finishedSignal);
    // Called directly, the worker runs on this thread, so both spies have their signals when it
    // returns and no event loop is needed.
    worker.executeComparison(config, 3);
    QCOMPARE(finished.size(), 1);
    // The first index picks the emission and the second the argument: 0 is the request id, 1 the
    // result. A cancelled run still sends its one answer, but no progress.
    QVERIFY(finished.at(0).at(1).value<CompareColumnsResult>().canceled);
    QCOMPARE(progress.size(), 0);

    *cancel = false;
    // The same worker is used again with the flag cleared, so the earlier cancel must leave
    // nothing behind in it.
    worker.executeComparison(config, 4);
    QCOMPARE(finished.size(), 2);
    const auto result = finished.at(1).at(1).value<CompareColumnsResult>();
    QVERIFY(!result.canceled);
    QCOMPARE(result.aOnly, QStringList({ "a" }));
    // The end is always reported.
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toFloat(), 1.0f);
}

QTEST_MAIN(TestColumnToolsCompareEngine)
#include "tst_columntools_compareengine.moc"
