/*
 * Drives a TableModel through loading, cancelling, reloading, mode switching, saving and
 * auto-saving, with files written through a TableDataFixture. The tests watch the model from
 * outside: signal spies count emissions, a string list records the order of the load signals, and
 * a RecoveryManager subclass logs the hooks that the model calls around loads and saves.
 * Asynchronous loads complete through the event loop, so those tests check the state right after
 * the call and then wait with the QTRY macros. Models and files are local to a test; the default
 * locale is the one setting shared by all of them.
 */
#include "core/gziputils.h"
#include "core/utilities_detection.h"
#include "recovery/recoverymanager.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLocale>
#include <QSignalSpy>
#include <QtTest>

#include <climits>

namespace {

// Writes down every call the model makes, and refuses saves when asked to.
class RecordingRecovery : public RecoveryManager
{
public:
    using RecoveryManager::RecoveryManager;

    // The base still runs here, unlike in the other three overrides, because tests read
    // loadCount() from this object and expect it to follow the loads.
    void beginNewLoad() override
    {
        RecoveryManager::beginNewLoad();
        calls << QStringLiteral("beginNewLoad");
    }
    // The call is logged before the veto is applied, so a refused save still leaves an entry.
    // Saving the current file passes an empty path, which is logged as "beforeSave:" with nothing
    // after the colon.
    bool beforeSave(const QString &targetPath) override
    {
        calls << QStringLiteral("beforeSave:") + targetPath;
        return !veto;
    }
    // The flags are logged as digits: a successful save of everything gives "afterSave:1:0", a
    // failed one "afterSave:0:0".
    void afterSave(bool saved, bool visibleOnly) override
    {
        calls << QStringLiteral("afterSave:%1:%2").arg(int(saved)).arg(int(visibleOnly));
    }
    void filepathChanged() override { calls << QStringLiteral("filepathChanged"); }

    // Grows for the whole life of the object, so a test that wants just the later calls has to
    // clear it first.
    QStringList calls;
    bool veto = false;
};

// Reads comma-separated RFC 4180 text, by default as UTF-8 in EDIT mode and with INT_MAX as the
// row limit. With async set, the call returns before the rows are there, and the caller has to
// wait for loadFinishedSignal.
void loadInto(TableModel &model, const QString &path, bool async, FileHandlingModeType mode = EDIT,
              EncodingType encoding = UTF8, int rowLimit = INT_MAX)
{
    model.loadFile(path, async, mode, QStringLiteral(","), QStringLiteral(","), encoding, RFC_4180,
                   rowLimit);
}

// Records the order of the model's load signals.
QStringList *recordLoadSignals(TableModel &model, QStringList *order)
{
    // The lambdas keep the raw list pointer, so the list has to stay alive for as long as the
    // model may emit. The model is also the context object, which ends the connections along with
    // it.
    QObject::connect(&model, &TableModel::loadCanceledSignal, &model,
                     [order] { *order << QStringLiteral("canceled"); });
    QObject::connect(&model, &TableModel::loadFailedSignal, &model,
                     [order] { *order << QStringLiteral("failed"); });
    QObject::connect(&model, &TableModel::loadFinishedSignal, &model,
                     [order] { *order << QStringLiteral("finished"); });
    return order;
}

// Makes a gzip file that starts correctly but breaks off halfway, so that reading fails after the
// file has been opened. An empty result means that the file could not be prepared.
QString writeTruncatedGzip(const TableDataFixture &files)
{
    const QString plain
        = files.write(QStringLiteral("cut.csv"), TableDataFixture::gridCsv(2000, 8));
    const QString packed = files.filePath(QStringLiteral("cut.csv.gz"));
    if (plain.isEmpty() || !GzipUtils::compressFile(plain, packed))
        return QString();
    // ReadWrite keeps the existing content, where WriteOnly alone would empty the file before its
    // size is halved. The destructor closes the file before the caller uses the path.
    QFile file(packed);
    if (!file.open(QIODevice::ReadWrite) || !file.resize(file.size() / 2))
        return QString();
    return packed;
}

} // namespace

// Qt Test runs the private slots in the order of their declaration. A slot ending in _data is no
// test of its own; it supplies the rows for the slot it is named after.
class TestTableModelIo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs once before the tests, so that code which consults the default locale behaves the same
    // on every machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void detectedEncodingInBothFields();
    void editsAndSavesRefusedDuringLoad();
    void loadFlags_data();
    void loadFlags();
    void oneFinishedSignalPerLoad_data();
    void oneFinishedSignalPerLoad();
    void loadResetsSortIndicatorsAndLists();
    void cancelledAsyncLoad();
    void cancelWithoutLoad();
    void failedLoad_data();
    void failedLoad();
    void readOnlySwitchReloadsWithoutLimit();
    void streamEditSwitchDoesNotReload();
    void sameModeIsRefused();
    void reloadNeedsAPath();
    void recoveryCallsInOrder();
    void recoveryVetoStopsSave();
    void recoveryManagerLifetime();
    void autoSave();
    void autoSaveFailures();
    void failedSaveKeepsFileCounts();
};

void TestTableModelIo::detectedEncodingInBothFields()
{
    TableDataFixture files;
    // FF FE is the byte order mark of little-endian UTF-16. The loop puts a zero byte after each
    // ASCII character, so 'a' becomes 61 00 and the 8 characters give 2 + 16 = 18 bytes.
    QByteArray utf16("\xFF\xFE", 2);
    for (const char ch : QByteArray("a,b\nc,d\n")) {
        utf16 += ch;
        utf16 += '\0';
    }
    const QString path = files.write(QStringLiteral("utf16.csv"), utf16);
    const EncodingType detected = Utilities::detectFileEncoding(path);
    // Without this check, a detector answering AUTO would let the comparisons below pass for a
    // model that merely kept the AUTO it was given.
    QVERIFY(detected != AUTO);

    TableModel model(true);
    loadInto(model, path, false, EDIT, AUTO);
    QCOMPARE(model.encoding, detected);
    QCOMPARE(model.loadedEncoding, detected);
    // The last cell shows that the text was also decoded with the detected encoding, not just
    // labelled with it.
    QCOMPARE(model.tableData.getRawCellData(1, 1).toString(), QStringLiteral("d"));
}

void TestTableModelIo::loadFlags_data()
{
    // The encoding travels as an int, and loadFlags() casts it back to EncodingType.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("unicode");
    QTest::addColumn<bool>("bom");

    QByteArray utf16("\xFF\xFE", 2);
    for (const char ch : QByteArray("x,y\n")) {
        utf16 += ch;
        utf16 += '\0';
    }
    QTest::newRow("UTF-16 with a byte order mark") << utf16 << int(AUTO) << true << true;
    // E9 is an accented e in Windows-1252, whereas in UTF-8 it would start a longer sequence that
    // the following comma breaks.
    QTest::newRow("Windows-1252") << QByteArray("caf\xE9,x\n") << int(WINDOWS_1252) << false
                                  << false;
    // Keeps the two flags apart: the text counts as Unicode although it has no mark.
    QTest::newRow("UTF-8 without a mark") << QByteArray("a,b\n") << int(UTF8) << true << false;
}

// Both flags start as the opposite of what the row expects, so a load that forgets to write one
// fails whichever value is right. In the UTF-16 row both start as false and have to become true.
void TestTableModelIo::loadFlags()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(bool, unicode);
    QFETCH(bool, bom);

    TableDataFixture files;
    const QString path = files.write(QStringLiteral("flags.csv"), bytes);
    TableModel model(true);
    // Left over from an earlier file, so that a load must clear them.
    model.unicodeEncodingAtLoad = !unicode;
    model.bomAtLoad = !bom;
    loadInto(model, path, false, EDIT, EncodingType(encoding));
    QCOMPARE(model.unicodeEncodingAtLoad, unicode);
    QCOMPARE(model.bomAtLoad, bom);
    QVERIFY(model.loadedFromFile);
}

// What a user can reach while a large file still loads: nothing of it may be taken and lost.
void TestTableModelIo::editsAndSavesRefusedDuringLoad()
{
    TableDataFixture files;
    const QByteArray bytes = TableDataFixture::gridCsv(2000, 4);
    const QString path = files.write(QStringLiteral("grid.csv"), bytes);
    const QString other = files.filePath(QStringLiteral("other.csv"));
    TableModel model(true);
    QSignalSpy finished(&model, &TableModel::loadFinishedSignal);
    loadInto(model, path, true);
    // No event loop has run since the call, so the completion cannot have been handled yet and the
    // refusals below really fall within the load.
    QVERIFY(model.tableData.loadRunning);

    QVERIFY(!model.setData(model.index(0, 0), QStringLiteral("EDIT")));
    QVERIFY(!model.insertRows(0, 1));
    QVERIFY(!model.save(other, false, false));
    // The reason for a refusal is left in the document's saveError, the text that a failed
    // auto-save reports as well.
    QCOMPARE(model.tableData.saveError, QStringLiteral("The table is still loading."));
    QVERIFY(!model.saveCurrentFile(false, false));

    // Allows 20 seconds instead of the macro's default of five.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    // The checks after the load show that the refused calls were not merely postponed: the first
    // cell has its text from the file, no row was added, and the path is still that of the loaded
    // file.
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("r0c0"));
    QCOMPARE(model.getDataRowCount(), 2000);
    QCOMPARE(model.filePath(), path);
    QVERIFY(!QFile::exists(other));
}

void TestTableModelIo::oneFinishedSignalPerLoad_data()
{
    QTest::addColumn<bool>("async");
    QTest::newRow("synchronous") << false;
    QTest::newRow("asynchronous") << true;
}

void TestTableModelIo::oneFinishedSignalPerLoad()
{
    QFETCH(bool, async);
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(50, 4));
    TableModel model(true);
    // Stays attached to the model through both loads and reports a test failure when the model's
    // signals or indexes break the rules of QAbstractItemModel.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QSignalSpy finished(&model, &TableModel::loadFinishedSignal);
    QSignalSpy failed(&model, &TableModel::loadFailedSignal);
    loadInto(model, path, async);
    // An asynchronous load must not emit from within the call. A synchronous one has already done
    // so, and the waiting comparison below then passes at once.
    if (async)
        QCOMPARE(finished.count(), 0);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(model.rowCount(), 50);
    QCOMPARE(model.columnCount(), 4);
    QCOMPARE(model.fileRowCount, 50);
    QCOMPARE(model.fileColCount, 4);
    // The fixture names cells by zero-based row and column, so the last cell of a 50 by 4 grid is
    // r49c3.
    QCOMPARE(model.data(model.index(49, 3)).toString(), QStringLiteral("r49c3"));

    // A second load of the same model still completes once.
    loadInto(model, path, async);
    // The spy keeps counting across loads, hence 2 for one further signal.
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(model.rowCount(), 50);
}

void TestTableModelIo::loadResetsSortIndicatorsAndLists()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(3, 3));
    TableModel model(true);
    // Every piece of state gets a value that differs from the default, so that finding it empty or
    // default afterwards proves the load reset it.
    model.rowSortIndicator = { SortType::Ascending, Axis::Column, 1 };
    model.colSortIndicator = { SortType::Descending, Axis::Row, 2 };
    model.filters.push_back(FilterData());
    model.hiddenRows = { 1 };
    model.hiddenDisabledColBlocks = { { 0, 1 } };
    QSignalSpy refresh(&model, &TableModel::refreshHeadersSignal);
    loadInto(model, path, false);
    QCOMPARE(model.rowSortIndicator, SortKey());
    QCOMPARE(model.colSortIndicator, SortKey());
    // Clearing the filters and hidden sections refreshes the headers again after these two.
    QVERIFY(refresh.count() >= 2);
    // Pins the order of the first two refreshes, Axis::Column before Axis::Row.
    QCOMPARE(refresh.at(0).at(0).value<Axis>(), Axis::Column);
    QCOMPARE(refresh.at(1).at(0).value<Axis>(), Axis::Row);
    QVERIFY(model.filters.empty());
    QVERIFY(model.hiddenRows.empty());
    QVERIFY(model.hiddenDisabledColBlocks.empty());
}

// A cancelled load still emits loadFinishedSignal, after loadCanceledSignal, so a listener waiting
// for the end is released in this case too. Nothing already read may stay: the table and the file
// counts go back to zero.
void TestTableModelIo::cancelledAsyncLoad()
{
    TableDataFixture files;
    const QString path
        = files.write(QStringLiteral("big.csv"), TableDataFixture::gridCsv(20000, 6));
    TableModel model(true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList order;
    recordLoadSignals(model, &order);
    loadInto(model, path, true);
    // The completion is queued to this thread, so the load is still running here.
    QVERIFY(model.cancelLoad(true));
    QTRY_COMPARE(order, QStringList({ "canceled", "finished" }));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.columnCount(), 0);
    QCOMPARE(model.fileRowCount, 0);
    QCOMPARE(model.fileColCount, 0);
    // The flag concerns the load that was stopped and must not still be set when the next one
    // starts.
    QVERIFY(!model.loadCanceled);
}

// With no load running, the argument decides: false is refused and leaves the three rows alone,
// while true goes through the whole cancellation and empties the table.
void TestTableModelIo::cancelWithoutLoad()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(3, 3));
    TableModel model(true);
    loadInto(model, path, false);
    QStringList order;
    recordLoadSignals(model, &order);

    QVERIFY(!model.cancelLoad(false));
    QVERIFY(order.isEmpty());
    QCOMPARE(model.rowCount(), 3);
    QCOMPARE(model.fileRowCount, 3);

    QVERIFY(model.cancelLoad(true));
    // Compared without waiting, because both signals are emitted during the call itself.
    QCOMPARE(order, QStringList({ "canceled", "finished" }));
    QCOMPARE(model.rowCount(), 0);
    QCOMPARE(model.getDataRowCount(), 0);
    QCOMPARE(model.fileRowCount, 0);
    QVERIFY(!model.loadCanceled);
}

void TestTableModelIo::failedLoad_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("async");
    // Qt Test turns the plain literals into QString values for the "kind" column.
    QTest::newRow("missing file, synchronous") << "missing" << false;
    QTest::newRow("missing file, asynchronous") << "missing" << true;
    QTest::newRow("truncated gzip, synchronous") << "gzip" << false;
    QTest::newRow("truncated gzip, asynchronous") << "gzip" << true;
}

// Covers two ways to fail, a file that cannot be opened and one that breaks off while being read,
// each with both kinds of load. The second half then makes sure that a model left without a file
// cannot write to the path it failed to load.
void TestTableModelIo::failedLoad()
{
    QFETCH(QString, kind);
    QFETCH(bool, async);

    TableDataFixture files;
    const QString path = kind == QLatin1String("gzip")
        ? writeTruncatedGzip(files)
        : files.filePath(QStringLiteral("missing.csv"));
    QVERIFY(!path.isEmpty());
    // Stays empty for the missing file, and the end of the test uses that to choose between "still
    // does not exist" and "still has the same bytes".
    const QByteArray before = QFile::exists(path) ? readFile(path) : QByteArray();

    TableModel model(true);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    QStringList order;
    recordLoadSignals(model, &order);
    QSignalSpy failed(&model, &TableModel::loadFailedSignal);
    QSignalSpy mainCell(&model, &TableModel::mainCellChangedSignal);
    loadInto(model, path, async);
    // The failure comes first, so a listener to the finished signal already knows about it.
    QTRY_COMPARE(order, QStringList({ "failed", "finished" }));
    QCOMPARE(failed.at(0).at(0).toString(), path);
    QVERIFY(!failed.at(0).at(1).toString().isEmpty());
    QCOMPARE(mainCell.count(), 1);
    // The path is dropped after a failure, which leaves the later auto-save and reload with no
    // file to work on.
    QCOMPARE(model.filePath(), QString());
    QCOMPARE(model.fileRowCount, 0);
    QCOMPARE(model.fileColCount, 0);
    QCOMPARE(model.rowCount(), 0);

    // Nothing of the edit reaches the file that failed to load.
    model.setSaveAfterEachEdit(true);
    // The failed load left no rows. The minimum of two rows and two columns provides an empty grid
    // in which index(0, 0) is valid and can be edited.
    model.setMinNumRows(2);
    model.setMinNumCols(2);
    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("edit")));
    QSignalSpy clean(&model, &TableModel::undoStackCleanChangedSignal);
    QSignalSpy autoFailed(&model, &TableModel::autoSaveFailedSignal);
    model.runAutoSave();
    // With no path, auto-save does nothing and stays quiet: it reports neither a clean undo stack
    // nor a failure.
    QCOMPARE(clean.count(), 0);
    QCOMPARE(autoFailed.count(), 0);
    QVERIFY(!model.reloadFile(QStringLiteral(",")));
    if (before.isEmpty())
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(readFile(path), before);
}

void TestTableModelIo::readOnlySwitchReloadsWithoutLimit()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(5, 2));
    TableModel model(true);
    RecordingRecovery recovery(&model);
    // The limit of 2 leaves part of the five rows unread, so a full table later on can only come
    // from a second load.
    loadInto(model, path, false, EDIT, UTF8, 2);
    QVERIFY(model.getDataRowCount() < 5);

    QSignalSpy finished(&model, &TableModel::loadFinishedSignal);
    QVERIFY(model.setFileHandlingMode(READ_ONLY));
    // One for the first load and one for the reload, which is announced to the recovery manager
    // before the call returns.
    QCOMPARE(recovery.loadCount(), 2);
    // Asynchronous: the call returns before the load completes.
    QCOMPARE(finished.count(), 0);
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(model.fileHandlingMode, READ_ONLY);
    // The reload does not take over the row limit of the first load.
    QCOMPARE(model.getDataRowCount(), 5);
    QCOMPARE(model.rowCount(), 5);
}

void TestTableModelIo::streamEditSwitchDoesNotReload()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(5, 2));
    TableModel model(true);
    RecordingRecovery recovery(&model);
    loadInto(model, path, false);
    // An unsaved edit acts as the marker: a reload would bring back the text from the file and
    // lose it.
    QVERIFY(model.setData(model.index(1, 1), QStringLiteral("kept")));
    QVERIFY(model.setFileHandlingMode(STREAM_EDIT));
    QCOMPARE(recovery.loadCount(), 1);
    QCOMPARE(model.fileHandlingMode, STREAM_EDIT);
    QCOMPARE(model.data(model.index(1, 1)).toString(), QStringLiteral("kept"));
    QCOMPARE(model.rowCount(), 5);
}

void TestTableModelIo::sameModeIsRefused()
{
    TableModel empty(true);
    // A new model is already in EDIT mode, so asking for that mode changes nothing and returns
    // false.
    QVERIFY(!empty.setFileHandlingMode(EDIT));
    // Without a file the mode is only recorded.
    QVERIFY(empty.setFileHandlingMode(READ_ONLY));
    QCOMPARE(empty.fileHandlingMode, READ_ONLY);
    QVERIFY(!empty.setFileHandlingMode(READ_ONLY));
}

void TestTableModelIo::reloadNeedsAPath()
{
    TableModel model(true);
    QSignalSpy finished(&model, &TableModel::loadFinishedSignal);
    QVERIFY(!model.reloadFile(QStringLiteral(";"), UTF8, RFC_4180));
    // A refused reload must not leave its arguments behind: the ";" passed above is not taken
    // over.
    QCOMPARE(model.openDelimiter, QStringLiteral(","));
    QCOMPARE(finished.count(), 0);

    TableDataFixture files;
    const QString path = files.write(QStringLiteral("semi.csv"), QByteArray("a;b\nc;d\n"));
    loadInto(model, path, false);
    // Read with a comma, "a;b" contains no separator and stays one cell; the reload with ";"
    // splits it into two.
    QCOMPARE(model.getDataColCount(), 1);
    QVERIFY(model.reloadFile(QStringLiteral(";")));
    // The spy also saw the synchronous load, so the reload brings the count to 2.
    QTRY_COMPARE(finished.count(), 2);
    QCOMPARE(model.getDataColCount(), 2);
    // The reload sets the delimiter for saving as well, so the file would be written back with the
    // separator it was read with.
    QCOMPARE(model.saveDelimiter, QStringLiteral(";"));
}

void TestTableModelIo::recoveryCallsInOrder()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(3, 2));
    const QString other = files.filePath(QStringLiteral("other.csv"));
    TableModel model(true);
    RecordingRecovery recovery(&model);
    // Constructing the manager is enough to register it with the model.
    QCOMPARE(model.recoveryManager, &recovery);

    loadInto(model, path, false);
    QVERIFY(model.save(other, false, true));
    QVERIFY(model.saveCurrentFile(false, false));
    model.setFilePath(path);
    // Each permitted save gives a pair of beforeSave and afterSave. The last digit tells the save
    // of visible cells from the full one, and the load itself logs no filepathChanged.
    QCOMPARE(recovery.calls,
             QStringList({ "beginNewLoad", "beforeSave:" + other, "afterSave:1:1",
                           "beforeSave:", "afterSave:1:0", "filepathChanged" }));
    // Line endings are levelled out because the content is what matters here.
    QCOMPARE(readFile(other).replace("\r\n", "\n"), TableDataFixture::gridCsv(3, 2));
}

void TestTableModelIo::recoveryVetoStopsSave()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(3, 2));
    const QString other = files.filePath(QStringLiteral("other.csv"));
    TableModel model(true);
    RecordingRecovery recovery(&model);
    loadInto(model, path, false);
    recovery.veto = true;
    // Drops the beginNewLoad entry of the load above.
    recovery.calls.clear();
    QSignalSpy started(&model, &TableModel::saveStartedSignal);
    QSignalSpy finished(&model, &TableModel::saveFinishedSignal);
    QVERIFY(!model.save(other, false, false));
    QVERIFY(!model.saveCurrentFile(false, false));
    // The veto comes before the save is announced, so listeners see neither a start nor an end. No
    // afterSave is logged either; that hook belongs to saves that were let through.
    QCOMPARE(started.count(), 0);
    QCOMPARE(finished.count(), 0);
    QVERIFY(!QFile::exists(other));
    QCOMPARE(recovery.calls, QStringList({ "beforeSave:" + other, "beforeSave:" }));
}

// Either object may go first, and the survivor's pointer to the other has to become null.
// Otherwise the model would call a destroyed manager at its next load or save.
void TestTableModelIo::recoveryManagerLifetime()
{
    TableModel model(true);
    {
        RecoveryManager manager(&model);
        QCOMPARE(model.recoveryManager, &manager);
        QCOMPARE(manager.model(), &model);
        model.loadFile(QString(), false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8,
                       RFC_4180, INT_MAX);
        // A load with an empty path counts as a new load too.
        QCOMPARE(manager.loadCount(), 1);
        QVERIFY(manager.beforeSave(QString()));
    }
    QCOMPARE(model.recoveryManager, nullptr);

    // A manager outliving its model lets go of it without touching it.
    auto *shortLived = new TableModel(true);
    RecoveryManager orphan(shortLived);
    delete shortLived;
    QCOMPARE(orphan.model(), nullptr);
}

void TestTableModelIo::autoSave()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("grid.csv"), QByteArray("a,b\nc,d\n"));
    TableModel model(true);
    loadInto(model, path, false);
    QSignalSpy clean(&model, &TableModel::undoStackCleanChangedSignal);
    QSignalSpy failed(&model, &TableModel::autoSaveFailedSignal);

    QVERIFY(model.setData(model.index(0, 0), QStringLiteral("x")));
    // Auto-save is still off, so the edit stays in memory and the file keeps its bytes.
    model.runAutoSave();
    QCOMPARE(clean.count(), 0);
    QCOMPARE(readFile(path), QByteArray("a,b\nc,d\n"));

    model.setSaveAfterEachEdit(true);
    // The edit made before the option was switched on is still pending and is written now.
    model.runAutoSave();
    QCOMPARE(clean.count(), 1);
    QCOMPARE(clean.at(0).at(0).toBool(), true);
    QCOMPARE(failed.count(), 0);
    // Compares just the start of the file, which leaves the line ending open.
    QVERIFY(readFile(path).startsWith("x,b"));
}

void TestTableModelIo::autoSaveFailures()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("grid.csv"), QByteArray("a,b\n"));
    const QString blocker = files.write(QStringLiteral("blocker"), QByteArray("file"));
    TableModel model(true);
    RecordingRecovery recovery(&model);
    loadInto(model, path, false);
    model.setSaveAfterEachEdit(true);
    QSignalSpy clean(&model, &TableModel::undoStackCleanChangedSignal);
    QSignalSpy failed(&model, &TableModel::autoSaveFailedSignal);

    // A folder that is a file cannot be written, whoever runs the test.
    const QString badPath = blocker + QStringLiteral("/grid.csv");
    // Redirects the next save without a load, so the table still holds its data while its target
    // cannot be written.
    model.setFilePath(badPath);
    model.runAutoSave();
    QCOMPARE(clean.count(), 0);
    QCOMPARE(failed.count(), 1);
    QCOMPARE(failed.at(0).at(0).toString(), badPath);
    QVERIFY(!failed.at(0).at(1).toString().isEmpty());
    // A save that was allowed but failed is still closed with afterSave, with 0 for its result.
    QCOMPARE(recovery.calls.last(), QStringLiteral("afterSave:0:0"));

    // A refusal reports whatever error text the document holds.
    recovery.veto = true;
    recovery.calls.clear();
    model.tableData.saveError = QStringLiteral("left over");
    model.runAutoSave();
    QCOMPARE(failed.count(), 2);
    QCOMPARE(failed.at(1).at(1).toString(), QStringLiteral("left over"));
    // The second attempt was refused, so no afterSave follows.
    QCOMPARE(recovery.calls, QStringList({ "beforeSave:" }));
}

void TestTableModelIo::failedSaveKeepsFileCounts()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(3, 2));
    const QString blocker = files.write(QStringLiteral("blocker"), QByteArray("file"));
    TableModel model(true);
    loadInto(model, path, false);
    // Enlarges the grid so that index(5, 3) exists. Writing there makes the data 6 by 4, while the
    // file on disk is still 3 by 2.
    model.setMinNumRows(6);
    model.setMinNumCols(4);
    QVERIFY(model.setData(model.index(5, 3), QStringLiteral("far")));
    QCOMPARE(model.getDataRowCount(), 6);

    QSignalSpy finished(&model, &TableModel::saveFinishedSignal);
    QVERIFY(!model.save(blocker + QStringLiteral("/out.csv"), false, false));
    // The finished signal is emitted for a failed save as well, so it does not by itself mean
    // success.
    QCOMPARE(finished.count(), 1);
    // These counts describe the file, not the table. They stay at 3 and 2 after the failure and
    // move to 6 and 4 once a save has succeeded.
    QCOMPARE(model.fileRowCount, 3);
    QCOMPARE(model.fileColCount, 2);

    const QString out = files.filePath(QStringLiteral("out.csv"));
    QVERIFY(model.save(out, false, false));
    QCOMPARE(finished.count(), 2);
    QCOMPARE(model.fileRowCount, 6);
    QCOMPARE(model.fileColCount, 4);
}

QTEST_MAIN(TestTableModelIo)
#include "tst_tablemodel_io.moc"
