// The table document itself: defaults, counts under transposition, the status-bar guard,
// encodings and the job frame with its first job.

#include "core/threadhandoff.h"
#include "core/utilities_fileparams.h"
#include "support/tabledatafixture.h"
#include "table/storage/abstractdatacontainer.h"
#include "table/document/tabledata.h"
#include "table/document/tabledataworker.h"

#include <QSemaphore>
#include <QSignalSpy>
#include <QTextCodec>
#include <QTimer>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <memory>
#include <stdexcept>
#include <thread>

namespace {

// Copies through iterators rather than as a C string, so zero bytes inside the array are kept.
CharVec bytesOf(const QByteArray &bytes)
{
    return CharVec(bytes.constBegin(), bytes.constEnd());
}

// Gives the bytes as hex pairs with spaces, so 0xc3 0xa9 becomes "c3 a9". A failed comparison then
// prints readable bytes, including zeros.
QByteArray hexOf(const CharVec &bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size())).toHex(' ');
}

// Ends a runner's local loop should its job never answer, so that a broken frame fails the
// test instead of hanging it.
struct CaptureWatchdog
{
    // The timer has the document as its context and is dropped when the document dies, but the
    // callback also writes to this object. Declare the watchdog in the same scope as the document
    // and process no more events for that document once the watchdog is gone.
    explicit CaptureWatchdog(TableData &data)
    {
        // The flag is set before the signal is emitted, so a caller whose loop this ends already
        // sees it when the capture returns.
        QTimer::singleShot(20000, &data, [this, &data] {
            fired = true;
            Q_EMIT data.endCaptureRemovedRowsLoopSignal();
        });
    }
    // True means the loop was ended by the timer, so the capture's result says nothing about the
    // job. Tests check it after each asynchronous capture.
    bool fired = false;
};

} // namespace

// The class has no fields, and each test creates its own document, so tests can be added, removed
// or run singly. Qt Test runs each private slot as a test and calls the slot of the same name
// ending in _data first to fill its rows.
class TestTableDataCore : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void freshDocumentDefaults();
    void transposedCounts();
    void trailingCountsFollowTransposition();
    void nestedGuardsEmitOnce_data();
    void setDelimitersInvalidatesStatistics();
    void nestedGuardsEmitOnce();
    void setEncodingConvertsCells_data();
    void setEncodingConvertsCells();
    void encodingChangeThatWouldLoseTextChangesNothing_data();
    void encodingChangeThatWouldLoseTextChangesNothing();
    void unknownEncodingChangesNothing_data();
    void unknownEncodingChangesNothing();
    void codecSelfTest();

    void captureSyncAndAsyncAgree_data();
    void captureSyncAndAsyncAgree();
    void asyncJobFinishingAtOnceEndsLoop();
    void cancelFlagSetBeforehand_data();
    void cancelFlagSetBeforehand();
    void unbuiltJobsAnswerFalse();
    void resetSortStateWaitsForRunningJob();
};

void TestTableDataCore::freshDocumentDefaults()
{
    TableData data;
    QCOMPARE(data.getDataRowCount(), 0);
    QCOMPARE(data.getDataColCount(), 0);
    QCOMPARE(data.getVisibleRowCount(), 0);
    QCOMPARE(data.getVisibleColCount(), 0);
    QCOMPARE(data.getNumTrailingEmptyRows(), 0);
    QCOMPARE(data.getNumTrailingEmptyCols(), 0);
    QVERIFY(data.filePath().isEmpty());
    QVERIFY(data.getLineEndingsFound().empty());
    QCOMPARE(data.encoding, UTF8);
    QCOMPARE(data.codecName, QByteArray("UTF-8"));
    QVERIFY(data.codec);
    QCOMPARE(data.openDelimiter, QStringLiteral(","));
    QCOMPARE(data.saveDelimiter, QStringLiteral(","));
    QCOMPARE(data.extension, QStringLiteral("csv"));
    QVERIFY(data.saveWithTrailingDelimiters);
    QVERIFY(!data.writeBom);
    // The container holds its own copy of the flag, so both copies are checked.
    QVERIFY(!data.container->writeBom);
    QCOMPARE(data.readOnly, 2);
    QVERIFY(!data.transposed);
    QVERIFY(data.caseSensitiveSorting);
    QCOMPARE(data.findQueryCache.mode, 3);
    QVERIFY(data.workerThread.isRunning());
    // The two workers differ in thread: this one lives in the document's worker thread, while the
    // synchronous one shares the document's own thread. Synchronous and asynchronous calls rely on
    // that split.
    QCOMPARE(data.worker->thread(), &data.workerThread);
    QCOMPARE(data.syncWorker->thread(), data.thread());
    // 25165824 is 24 * 1024 * 1024.
    QCOMPARE(data.largeFileThreshold, qint64(25165824));

    QCOMPARE(data.wordSeparators.size(), 33);
    // The table is indexed by byte value. Where char is signed, a byte above 0x7f would give a
    // negative index without the cast to uchar.
    for (const char separator : { '`', ' ', '\t', '\n', '"', '\\', '.', '>' })
        QVERIFY2(data.wordSeparatorTable[uchar(separator)], &separator);
    // Carriage return is in this list although line feed is a separator.
    for (const char other : { '-', '_', '\r', 'a', '0' })
        QVERIFY2(!data.wordSeparatorTable[uchar(other)], &other);
}

void TestTableDataCore::transposedCounts()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("t.csv"), TableDataFixture::gridCsv(3, 5)));
    QCOMPARE(data.loadResult, TableData::LoadResult::Ok);
    // The row is hidden before the table is turned, so storage row 1 must show up afterwards as a
    // hidden column.
    data.hiddenRows = { 1 };
    data.toggleTranspose();

    // With false the counts are those of the displayed table, with true those of the storage. The
    // 3 by 5 grid is displayed as 5 by 3; the hidden storage row leaves 2 of the 3 displayed
    // columns, and the storage count of visible rows is 3 - 1 = 2.
    QCOMPARE(data.getDataRowCount(false), 5);
    QCOMPARE(data.getDataColCount(false), 3);
    QCOMPARE(data.getVisibleColCount(false), 2);
    QCOMPARE(data.getVisibleRowCount(false), 5);
    QCOMPARE(data.getVisibleRowCount(true), 2);

    // The spy is created after the first toggle, so it counts just the one that turns the table
    // back.
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    data.toggleTranspose();
    QCOMPARE(sizes.count(), 1);
    // The arguments are data rows, data columns, visible rows and visible columns, here for the
    // table in storage orientation with one of its three rows hidden.
    QCOMPARE(sizes.at(0), QVariantList({ 3, 5, 2, 5 }));
}

void TestTableDataCore::trailingCountsFollowTransposition()
{
    TableDataFixture fixture;
    TableData data;
    // The first row holds a, b and two empty cells, the second four empty cells. That makes one
    // trailing empty row and two trailing empty columns.
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("t.csv"), "a,b,,\n,,,\n"));
    QCOMPARE(data.getDataRowCount(), 2);
    QCOMPARE(data.getDataColCount(), 4);
    // Hidden entries do not count; the storage's trailing runs do.
    data.hiddenRows = { 0 };
    QCOMPARE(data.getNumTrailingEmptyRows(), 1);
    QCOMPARE(data.getNumTrailingEmptyCols(), 2);
    data.toggleTranspose();
    // Without an argument the counts follow the display, so rows and columns swap. Passing true
    // asks for the storage orientation and gives the first pair again.
    QCOMPARE(data.getNumTrailingEmptyRows(), 2);
    QCOMPARE(data.getNumTrailingEmptyCols(), 1);
    QCOMPARE(data.getNumTrailingEmptyRows(true), 1);
    QCOMPARE(data.getNumTrailingEmptyCols(true), 2);
}

void TestTableDataCore::nestedGuardsEmitOnce_data()
{
    QTest::addColumn<bool>("throwInside");
    QTest::newRow("plain nesting") << false;
    QTest::newRow("an exception leaves the inner scope") << true;
}

void TestTableDataCore::nestedGuardsEmitOnce()
{
    QFETCH(bool, throwInside);
    TableData data;
    QSignalSpy invalidated(&data, &TableData::statusBarStatsInvalidatedSignal);
    // Read before any guard exists, so the final check measures what the guards themselves add.
    const qint64 generation = data.statusBarStatsState->generation.load();
    bool caught = false;
    // Both guards live inside the try block. On a throw, unwinding destroys the inner one and then
    // the outer one before the handler runs, so the checks after the block hold for both rows.
    try {
        StatusBarStatsInvalidationGuard outer(&data);
        {
            StatusBarStatsInvalidationGuard inner(&data);
            QCOMPARE(data.statusBarStatsState->activeModifications.load(), 2);
            if (throwInside)
                throw std::runtime_error("inner failure");
        }
        // Reached only without the exception. The inner guard has ended but the outer one is still
        // active, so nothing may have been emitted yet.
        QCOMPARE(invalidated.count(), 0);
    } catch (const std::runtime_error &) {
        caught = true;
    }
    QCOMPARE(caught, throwInside);
    QCOMPARE(invalidated.count(), 1);
    QCOMPARE(data.statusBarStatsState->activeModifications.load(), 0);
    // The generation moves by exactly two across the nested pair, whether the inner scope ends
    // normally or by the exception.
    QCOMPARE(data.statusBarStatsState->generation.load(), generation + 2);
}

void TestTableDataCore::setEncodingConvertsCells_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("ISO 8859-1 gives one byte") << int(ISO8859_1) << QByteArray("\xe9");
    QTest::newRow("Windows-1252 through its codec") << int(WINDOWS_1252) << QByteArray("\xe9");
    // The length is passed because the bytes contain a zero; without it the array would end at the
    // first zero byte and the expected value would be too short.
    QTest::newRow("UTF-16LE") << int(UTF16LE) << QByteArray("\xe9\x00", 2);
    // A byte-order mark belongs to the file, never inside a cell.
    QTest::newRow("UTF-16 without a mark in the cell") << int(UTF16) << QByteArray("\xe9\x00", 2);
    QTest::newRow("UTF-32BE") << int(UTF32BE) << QByteArray("\x00\x00\x00\xe9", 4);
}

void TestTableDataCore::setEncodingConvertsCells()
{
    QFETCH(int, encoding);
    QFETCH(QByteArray, expected);
    TableDataFixture fixture;
    TableData data;
    // Row 0 is an e with acute accent, an empty cell and x; row 1 is an empty cell, y and an empty
    // cell. Empty cells therefore lie in the middle, at the start and at the end of a row.
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("e.csv"), "\xc3\xa9,,x\n,y,\n"));
    QCOMPARE(data.loadResult, TableData::LoadResult::Ok);
    QCOMPARE(hexOf(data.getRawCellBytes(0, 0)), QByteArray("c3 a9"));

    // The second argument asks for the stored cells to be converted, not just for the encoding to
    // be set.
    QVERIFY(data.setEncoding(EncodingType(encoding), true));
    QCOMPARE(int(data.encoding), encoding);
    QCOMPARE(int(data.container->encoding), encoding);
    QCOMPARE(hexOf(data.getRawCellBytes(0, 0)), expected.toHex(' '));
    QCOMPARE(TableDataFixture::text(data, 0, 0), QStringLiteral("\u00e9"));
    // An empty cell must stay empty in every encoding. A converter that wrote a byte-order mark
    // for each cell would fail here.
    QVERIFY(data.getRawCellBytes(0, 1).empty());
    QVERIFY(data.getRawCellBytes(1, 0).empty());
    QVERIFY(data.getRawCellBytes(1, 2).empty());
    QCOMPARE(TableDataFixture::text(data, 1, 1), QStringLiteral("y"));

    // Writes follow the same rule as the conversion.
    QVERIFY(data.setRawCellData(1, 2, QStringLiteral("\u00e9")));
    QCOMPARE(hexOf(data.getRawCellBytes(1, 2)), expected.toHex(' '));
}

void TestTableDataCore::encodingChangeThatWouldLoseTextChangesNothing_data()
{
    QTest::addColumn<bool>("async");
    QTest::addColumn<bool>("transpose");
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<QString>("cell12");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<QString>("error");

    const QString cjk = QStringLiteral("\u65e5\u672c");
    // The message counts rows and columns from zero. The CJK text is in the second row, third
    // column, and is reported as row 1, column 2; in the transposed table the same cell is row 2,
    // column 1.
    const QString lost = QStringLiteral("The cell in row %1, column %2 holds characters that the "
                                        "encoding Windows-1252 cannot represent. The encoding was "
                                        "not changed.");
    QTest::newRow("a CJK cell under Windows-1252")
        << false << false << false << cjk << false << lost.arg(1).arg(2);
    QTest::newRow("a CJK cell under Windows-1252, on the worker")
        << true << false << false << cjk << false << lost.arg(1).arg(2);
    QTest::newRow("the cell is named as displayed in a transposed table")
        << true << true << false << cjk << false << lost.arg(2).arg(1);
    QTest::newRow("every cell fits: converted on the worker")
        << true << false << false << QStringLiteral("\u00fc") << true << QString();
    // The text would fit, so only the cancel flag stops the change. The expected error is empty,
    // because cancelling is not reported as a failure.
    QTest::newRow("cancelled: nothing changes")
        << true << false << true << QStringLiteral("\u00fc") << false << QString();
}

void TestTableDataCore::encodingChangeThatWouldLoseTextChangesNothing()
{
    QFETCH(bool, async);
    QFETCH(bool, transpose);
    QFETCH(bool, cancel);
    QFETCH(QString, cell12);
    QFETCH(bool, changed);
    QFETCH(QString, error);
    TableDataFixture fixture;
    TableData data;
    const QByteArray csv = "\xc3\xa9,b,c\nd,e," + cell12.toUtf8() + "\n";
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("e.csv"), csv));
    QCOMPARE(data.getDataRowCount(), 2);
    if (transpose)
        data.toggleTranspose();
    const auto flag = std::make_shared<bool>(cancel);
    data.setCancelFlag(flag, std::make_shared<QMutex>());

    // The result is checked directly even in the asynchronous rows, so the call has to return only
    // after the worker has answered.
    QCOMPARE(data.setEncoding(WINDOWS_1252, true, async), changed);
    QCOMPARE(data.encodingError, error);
    QCOMPARE(data.encoding, changed ? WINDOWS_1252 : UTF8);
    QCOMPARE(int(data.container->encoding), int(data.encoding));
    // The first cell fits Windows-1252 and comes before the cell that does not. Finding it still
    // as c3 a9 shows that no cell is converted unless all of them can be.
    QCOMPARE(hexOf(data.getRawCellBytes(0, 0)), changed ? QByteArray("e9") : QByteArray("c3 a9"));
    QCOMPARE(TableDataFixture::text(data, 0, 0), QStringLiteral("\u00e9"));
    // Cells are read by displayed position, so the storage cell at row 1, column 2 is found at row
    // 2, column 1 after transposing.
    const int row = transpose ? 2 : 1;
    const int col = transpose ? 1 : 2;
    QCOMPARE(data.getCellData(row, col).toString(), cell12);
}

void TestTableDataCore::setDelimitersInvalidatesStatistics()
{
    TableData data;
    QSignalSpy invalidated(&data, &TableData::statusBarStatsInvalidatedSignal);
    const qint64 before = data.statusBarStatsState->generation.load();
    data.setDelimiters(QStringLiteral(";"), QStringLiteral(";"));
    QVERIFY(data.statusBarStatsState->generation.load() > before);
    QCOMPARE(invalidated.count(), 1);
}

void TestTableDataCore::unknownEncodingChangesNothing_data()
{
    QTest::addColumn<int>("encoding");
    QTest::newRow("parser result, no encoding") << int(NO_ENCODING);
    QTest::newRow("far beyond the table") << 99;
    QTest::newRow("negative") << -1;
}

void TestTableDataCore::unknownEncodingChangesNothing()
{
    QFETCH(int, encoding);
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("u.csv"), "\xc3\xa9,b\n"));
    // The document first moves away from the default UTF-8. A rejected change that quietly fell
    // back to the default would otherwise go unnoticed.
    QVERIFY(data.setEncoding(ISO8859_1, true));
    QTextCodec *codec = data.codec;
    const QByteArray name = data.codecName;

    QVERIFY(!data.setEncoding(EncodingType(encoding), true));
    QCOMPARE(data.encoding, ISO8859_1);
    QCOMPARE(int(data.container->encoding), int(ISO8859_1));
    QCOMPARE(data.codec, codec);
    QCOMPARE(data.codecName, name);
    QCOMPARE(hexOf(data.getRawCellBytes(0, 0)), QByteArray("e9"));
    QCOMPARE(TableDataFixture::text(data, 0, 0), QStringLiteral("\u00e9"));

    // A load in such an encoding fails instead of reading with a missing codec.
    QSignalSpy finished(&data, &TableData::loadFinishedSignal);
    const QString path = fixture.write(QStringLiteral("v.csv"), "a,b\n");
    // The document already holds u.csv at this point. The failed load must still finish once, name
    // the file it tried in the error path, and leave neither the old rows nor the old file path
    // behind.
    TableDataFixture::loadSync(data, path, EDIT, EncodingType(encoding));
    QCOMPARE(finished.count(), 1);
    QCOMPARE(data.loadResult, TableData::LoadResult::Failed);
    QCOMPARE(data.loadErrorPath, path);
    QCOMPARE(data.getDataRowCount(), 0);
    QVERIFY(data.filePath().isEmpty());
}

void TestTableDataCore::codecSelfTest()
{
    // Missing codecs are collected rather than failing at the first one, so one run names each
    // number and codec name that is absent.
    QStringList missing;
    for (int type = 1; type <= 43; ++type) {
        const QString name = Utilities::encodingTypeToCodecName(EncodingType(type));
        if (!QTextCodec::codecForName(name.toUtf8()))
            missing << QStringLiteral("%1 \"%2\"").arg(type).arg(name);
    }
    QVERIFY2(missing.isEmpty(), qPrintable(missing.join(QStringLiteral(", "))));

    TableData data;
    // Unlike the loop above, this one includes 0. The table is empty and no conversion is asked
    // for, so just the choice of codec and its name is tested.
    for (int type = 0; type <= 43; ++type) {
        QVERIFY2(data.setEncoding(EncodingType(type), false), qPrintable(QString::number(type)));
        QVERIFY(data.codec);
        QCOMPARE(data.codecName, Utilities::encodingTypeToCodecName(EncodingType(type)).toUtf8());
    }
}

void TestTableDataCore::captureSyncAndAsyncAgree_data()
{
    QTest::addColumn<std::vector<int>>("rows");
    QTest::newRow("empty list") << std::vector<int> {};
    QTest::newRow("rows in list order") << std::vector<int> { 3, 0, 2 };
    QTest::newRow("a row twice") << std::vector<int> { 1, 1 };
    // The table has rows 0 to 3, so 4 is the first index past the end.
    QTest::newRow("rows outside the table") << std::vector<int> { -1, 4, 99 };
}

void TestTableDataCore::captureSyncAndAsyncAgree()
{
    QFETCH(std::vector<int>, rows);
    TableDataFixture fixture;
    TableData data;
    // The third line has a single field. The table is still three columns wide, so the two absent
    // cells are expected as empty ones.
    TableDataFixture::loadSync(data,
                               fixture.write(QStringLiteral("c.csv"), "a,b,c\nd,,f\ng\nh,i,j\n"));
    QCOMPARE(data.getDataRowCount(), 4);
    QCOMPARE(data.getDataColCount(), 3);

    // The two outputs start with different sizes, 2 and 5, so they can agree only if the capture
    // resizes what it is given to the length of the row list.
    std::vector<RemovedRowData> sync(2);
    const bool syncResult = data.captureRemovedRowsData(sync, rows, false);
    std::vector<RemovedRowData> async(5);
    CaptureWatchdog watchdog(data);
    const bool asyncResult = data.captureRemovedRowsData(async, rows, true);
    QVERIFY(!watchdog.fired);

    QVERIFY(syncResult);
    QCOMPARE(asyncResult, syncResult);
    QCOMPARE(sync.size(), rows.size());
    QCOMPARE(async.size(), rows.size());
    const std::vector<std::vector<QByteArray>> table
        = { { "a", "b", "c" }, { "d", "", "f" }, { "g", "", "" }, { "h", "i", "j" } };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        for (const RemovedRowData *record : { &sync[i], &async[i] }) {
            // Records follow the list, not the table: record i belongs to rows[i]. The list 3, 0,
            // 2 gives three records in that order, and a row listed twice gets two records.
            QCOMPARE(record->rawRow, rows[i]);
            QCOMPARE(record->storageRow, -1);
            QCOMPARE(record->kind, 0);
            QVERIFY(record->editedCells.empty());
            QVERIFY(record->addedCells.empty());
            const int r = rows[i];
            // A row outside the table still gets a record with the requested index, but without
            // cells. This keeps the positions of the later records in step with the list.
            if (r < 0 || r >= 4) {
                QVERIFY(record->cells.empty());
                continue;
            }
            QCOMPARE(record->cells.size(), std::size_t(3));
            for (std::size_t c = 0; c < 3; ++c)
                QCOMPARE(record->cells[c], bytesOf(table[std::size_t(r)][c]));
        }
    }
}

void TestTableDataCore::asyncJobFinishingAtOnceEndsLoop()
{
    TableData data;
    // The worker answers before the loop runs; its queued answer still ends the loop.
    std::vector<RemovedRowData> records;
    CaptureWatchdog watchdog(data);
    QVERIFY(data.captureRemovedRowsData(records, {}, true));
    QVERIFY(!watchdog.fired);
    QVERIFY(records.empty());
    QVERIFY(data.captureRemovedRowsResult);

    // Without a container the job has nothing to read and says so.
    delete data.container;
    // The pointer is cleared along with the deletion, so the job sees that there is no container
    // instead of reading freed memory.
    data.container = nullptr;
    // Starting with three records shows that a failed job empties its output.
    records.resize(3);
    QVERIFY(!data.captureRemovedRowsData(records, { 0 }, true));
    QVERIFY(!watchdog.fired);
    QVERIFY(records.empty());
}

void TestTableDataCore::cancelFlagSetBeforehand_data()
{
    QTest::addColumn<bool>("async");
    QTest::newRow("synchronous") << false;
    QTest::newRow("asynchronous") << true;
}

void TestTableDataCore::cancelFlagSetBeforehand()
{
    QFETCH(bool, async);
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("x.csv"), "a,b\nc,d\n"));
    auto flag = std::make_shared<bool>(true);
    auto mutex = std::make_shared<QMutex>();
    data.setCancelFlag(flag, mutex);
    // Shared pointers are compared, so this checks that the document holds this very pair and not
    // copies of the values. A later change made here is then seen by the jobs.
    QCOMPARE(data.cancelFlag, flag);
    QCOMPARE(data.cancelMutex, mutex);

    std::vector<RemovedRowData> records(4);
    CaptureWatchdog watchdog(data);
    QVERIFY(!data.captureRemovedRowsData(records, { 0, 1 }, async));
    QVERIFY(!watchdog.fired);
    QVERIFY(records.empty());
    QVERIFY(!data.captureRemovedRowsResult);

    // The same pair reaches both workers: clearing it lets the job run.
    {
        // The worker may read the flag from its own thread, so it is changed under the mutex. The
        // scope ends before the next capture; holding the lock during it could block the job.
        QMutexLocker locker(mutex.get());
        *flag = false;
    }
    QVERIFY(data.captureRemovedRowsData(records, { 0, 1 }, async));
    QCOMPARE(records.size(), std::size_t(2));
}

void TestTableDataCore::unbuiltJobsAnswerFalse()
{
    TableData data;
    // A request the job cannot serve (here: without its document) is answered, so a loop
    // waiting for it ends.
    IntPairVec blocks { { 0, 1 } };
    // Set to true first, so that the false checked below can only come from the job's answer.
    data.insertRowsByBlocksResult = true;
    QSignalSpy ended(&data, &TableData::endInsertRowsByBlocksLoopSignal);
    // The address of a local list is passed to another thread. The list must live until the answer
    // arrives, which the wait below takes care of.
    Q_EMIT data.insertRowsByBlocksSignal(&blocks, nullptr);
    QTRY_COMPARE_WITH_TIMEOUT(ended.count(), 1, 10000);
    QVERIFY(!data.insertRowsByBlocksResult);

    FoundCells results;
    QSignalSpy findEnded(&data, &TableData::endFindAllLoopSignal);
    Q_EMIT data.findAllSignal(&results, FindReplaceQuery(), &data);
    // For this job the test only checks that the end of the loop is signalled once.
    QTRY_COMPARE_WITH_TIMEOUT(findEnded.count(), 1, 10000);
}

void TestTableDataCore::resetSortStateWaitsForRunningJob()
{
    TableDataFixture fixture;
    TableData data;
    const int rows = 20000;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("big.csv"), TableDataFixture::gridCsv(rows, 2)));
    QCOMPARE(data.getDataRowCount(), rows);
    std::vector<int> list(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i)
        list[std::size_t(i)] = i;

    // The job's first look at the clock holds it until the reset has been asked for, so the
    // reset is certainly requested while the job runs.
    QSemaphore jobStarted;
    QSemaphore letJobGo;
    std::atomic_bool firstLook { true };
    data.worker->setProgressClock([&] {
        // The exchange returns true only for the first call, so the job is held once and later
        // looks at the clock pass straight through. The wait has a time limit so that a failed
        // test cannot block the worker for good.
        if (firstLook.exchange(false)) {
            jobStarted.release();
            letJobGo.tryAcquire(1, 20000);
        }
        return std::chrono::steady_clock::now().time_since_epoch();
    });
    // Any value other than INT_MAX would do; it shows that the reset really wrote to both workers.
    data.worker->sortStopIndex = 7;
    data.syncWorker->sortStopIndex = 7;

    std::vector<RemovedRowData> records;
    bool started = false;
    std::size_t recordsWhenResetReturned = 0;
    std::thread releaser;
    // The capture below does not return until its job is done, so this callback is queued first
    // and runs inside the capture's own event loop, on the document's thread.
    QTimer::singleShot(0, &data, [&] {
        started = jobStarted.tryAcquire(1, 20000);
        QSemaphore resetRequested;
        // The reset is expected to block the document's thread until the job ends, and the job is
        // waiting to be let go. A third thread has to release it, or the two would wait for each
        // other.
        releaser = std::thread([&resetRequested, &letJobGo] {
            resetRequested.acquire();
            letJobGo.release();
        });
        resetRequested.release();
        data.resetSortState();
        // Read as soon as the reset returns. A size of 20000 shows that the job had already
        // delivered its records by then.
        recordsWhenResetReturned = records.size();
    });
    CaptureWatchdog watchdog(data);
    const bool captured = data.captureRemovedRowsData(records, list, true);
    // The join and the clearing of the clock come before the checks, because a failed check
    // returns from the function. A thread still joinable would then end the program, and the clock
    // would keep references to locals that are gone.
    releaser.join();
    data.worker->setProgressClock({});

    QVERIFY(started);
    QVERIFY(!watchdog.fired);
    QVERIFY(captured);
    QCOMPARE(recordsWhenResetReturned, std::size_t(rows));
    // This worker shares the test's thread and can be read directly. The other one's field is read
    // on its own thread through a blocking call, which avoids a data race.
    QCOMPARE(data.syncWorker->sortStopIndex, INT_MAX);
    int workerStopIndex = 0;
    ThreadHandoff::invokeBlocking(data.worker,
                                  [&] { workerStopIndex = data.worker->sortStopIndex; });
    QCOMPARE(workerStopIndex, INT_MAX);
}

// Runs the tests with a core application and no GUI, which still provides the event loop that
// timers and queued signals need.
QTEST_GUILESS_MAIN(TestTableDataCore)
#include "tst_tabledata_core.moc"
