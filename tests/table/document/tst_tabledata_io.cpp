// Loading and saving a table document: gzip files and their temporary copies, load results,
// asynchronous loads that are replaced, cancelled or outlived, large files and storage
// switches.

#include "core/gziputils.h"
#include "platform/platformdiskspace.h"
#include "support/tabledatafixture.h"
#include "table/document/tabledata.h"
#include "table/storage/abstractdatacontainer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSignalSpy>
#include <QThread>
#include <QWaitCondition>
#include <QtTest>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <functional>
#include <memory>

namespace {

// Mode 0600. Unpacked table data lies in a shared temporary folder, so other accounts must not be
// able to read it.
constexpr QFileDevice::Permissions ownerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

QFileDevice::Permissions permissionsOf(const QString &path)
{
    // Qt adds the user bits to the owner bits; only the owner bits are compared.
    return QFile::permissions(path)
        & (QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner
           | QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
           | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther);
}

// Writes csv as name (plain) and name.gz (packed by the gzip helpers); the .gz path.
QString writeGzip(const TableDataFixture &fixture, const QString &name, const QByteArray &csv)
{
    const QString plain = fixture.write(name, csv);
    const QString packed = fixture.filePath(name + QStringLiteral(".gz"));
    // An empty path tells the caller that the plain file could not be written or not packed.
    if (plain.isEmpty() || !GzipUtils::compressFile(plain, packed))
        return QString();
    return packed;
}

// A .gz file cut in the middle of its stream.
QString writeTruncatedGzip(const TableDataFixture &fixture)
{
    const QString packed
        = writeGzip(fixture, QStringLiteral("cut.csv"), TableDataFixture::gridCsv(2000, 8));
    if (packed.isEmpty())
        return QString();
    QFile file(packed);
    // Half the length keeps the gzip header, so the file is still taken for gzip and unpacking
    // starts. The end of the data and the closing checksum are gone, so it fails part way, after
    // some output exists.
    if (!file.open(QIODevice::ReadWrite) || !file.resize(file.size() / 2))
        return QString();
    return packed;
}

// Returns a marker text when the file cannot be unpacked, so a failed comparison shows that cause
// instead of looking like an empty table.
QByteArray unpacked(const QString &gzipPath, const TableDataFixture &fixture)
{
    const QString out = fixture.filePath(QStringLiteral("unpacked-check.csv"));
    // Some tests unpack more than once under this one name; removing the earlier output keeps it
    // from being mistaken for the new one.
    QFile::remove(out);
    if (!GzipUtils::decompressFile(gzipPath, out))
        return QByteArray("<not gzip>");
    return readFile(out);
}

// Compares the table with the texts of gridCsv(), where cell (1, 2) reads "r1c2". The counts come
// first, because reads outside the table give empty strings and extra rows or columns would
// otherwise go unseen.
bool sameCells(const TableData &data, int rows, int cols)
{
    if (data.getDataRowCount() != rows || data.getDataColCount() != cols)
        return false;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (TableDataFixture::text(data, r, c) != QStringLiteral("r%1c%2").arg(r).arg(c))
                return false;
        }
    }
    return true;
}

// Takes away, for the calling thread, the capabilities that let root write where the
// permissions say no, so that a read-only folder is read-only in tests run as root too.
class PermissionChecksEnforced
{
public:
    PermissionChecksEnforced()
    {
        // Version 3 of this interface carries 64 capability bits in two structures of 32, so both
        // arrays need two elements. A pid of 0 means the calling thread.
        header.version = _LINUX_CAPABILITY_VERSION_3;
        header.pid = 0;
        // When the capabilities cannot be read, active stays false and the destructor has nothing
        // to put back.
        if (syscall(SYS_capget, &header, saved) != 0)
            return;
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, saved, sizeof reduced);
        // These three capabilities have numbers below 32, so their bits are in the first of the
        // two structures.
        const quint32 bits
            = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER);
        // The effective set alone is cut. The permitted set keeps the bits, which is what allows
        // the destructor to raise them again without further rights.
        reduced[0].effective &= ~bits;
        active = syscall(SYS_capset, &header, reduced) == 0;
    }
    ~PermissionChecksEnforced()
    {
        if (active)
            syscall(SYS_capset, &header, saved);
    }

private:
    __user_cap_header_struct header {};
    __user_cap_data_struct saved[2] {};
    // True once the reduced set is in force; it keeps the destructor from setting capabilities
    // that were not changed.
    bool active = false;
};

// The temporary folder seems to have this much free space while it lives.
class FreeSpaceOverride
{
public:
    // The override belongs to the process, not to one document, so the object has to outlive the
    // load under test and be gone before the next test.
    explicit FreeSpaceOverride(qint64 bytes) { PlatformDiskSpace::setTestOverride(bytes); }
    ~FreeSpaceOverride() { PlatformDiskSpace::clearTestOverride(); }
    // A copy would clear the override when it went out of scope, while the first object still
    // counted on it.
    FreeSpaceOverride(const FreeSpaceOverride &) = delete;
    FreeSpaceOverride &operator=(const FreeSpaceOverride &) = delete;
};

// One entry point that would change the document or its file.
using DocumentWrite = std::function<bool(TableData &, const QString &otherPath)>;

} // namespace

// QFETCH passes values through QVariant, which needs the function type registered. The macro has
// to stand outside the namespaces, since it specialises a template in Qt's own scope.
Q_DECLARE_METATYPE(DocumentWrite)

class TestTableDataIo : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void gzipLoadEditMode_data();
    void gzipLoadEditMode();
    void gzipLoadStreamEditKeepsUnpackedFile_data();
    void gzipLoadStreamEditKeepsUnpackedFile();
    void upperCaseGzSuffixSavesGzip();
    void gzipSaveCurrentFileKeepsGzipPath();
    void gzipSaveIntoReadOnlyFolder();
    void largeFileThreshold_data();
    void largeFileThreshold();
    void notLargeDuringLargeSave();
    void largeSaveWritesOnTheWorker_data();
    void largeSaveWritesOnTheWorker();
    void cancelledLargeSaveLeavesTheFile_data();
    void cancelledLargeSaveLeavesTheFile();
    void secondAsyncLoadReplacesFirst();
    void failedLoads_data();
    void failedLoads();
    void failedLoadSavesNothingOverTheFile();
    void cancelledAsyncLoad();
    void destroyDuringAsyncGzipLoad();
    void gzipLoadBoundedByFreeSpace_data();
    void gzipLoadBoundedByFreeSpace();
    void asyncGzipLoadReportsUnpackProgress();
    void cancelStopsGzipUnpack();
    void writesRefusedDuringLoad_data();
    void writesRefusedDuringLoad();
    void fileHandlingModeRefusals_data();
    void fileHandlingModeRefusals();
    void fileHandlingModeRoundTripKeepsCells();
    void streamEditSavedOverItsFileReadsBack();
    void syncReloadClearsTransposition();
    void streamEditSaveBecomesTheTable_data();
    void streamEditSaveBecomesTheTable();
    void streamEditGzipSavesAgain();
    void temporaryFilesAreOwnerOnly();
};

// gzipLoadBoundedByFreeSpace_data() calls this as well, so a row added here also runs in that
// test.
void TestTableDataIo::gzipLoadEditMode_data()
{
    QTest::addColumn<bool>("async");
    QTest::newRow("synchronous") << false;
    QTest::newRow("asynchronous") << true;
}

void TestTableDataIo::gzipLoadEditMode()
{
    QFETCH(bool, async);
    TableDataFixture fixture;
    const QString packed
        = writeGzip(fixture, QStringLiteral("data.csv"), TableDataFixture::gridCsv(4, 3));
    QVERIFY(!packed.isEmpty());
    TableData data;
    // The spy has to exist before the load starts, since a synchronous load emits its signal
    // before the call returns.
    QSignalSpy finished(&data, &TableData::loadFinishedSignal);
    if (async)
        TableDataFixture::loadAsync(data, packed);
    else
        TableDataFixture::loadSync(data, packed);
    // After a synchronous load the count is already 1 and this goes straight on. An asynchronous
    // load needs the event loop that the macro runs, because its completion is delivered there.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);

    QCOMPARE(data.loadResult, TableData::LoadResult::Ok);
    QVERIFY(sameCells(data, 4, 3));
    // The document goes by the packed file. Were it to report the unpacked copy, the next save
    // would go into the temporary folder.
    QCOMPARE(data.filePath(), packed);
    // Edit mode has the cells in memory once the load ends, so the unpacked copy is removed and
    // both gzip paths are cleared.
    QVERIFY(data.gzipTempPath.isEmpty());
    QVERIFY(data.gzipSourcePath.isEmpty());
    QCOMPARE(fixture.gzipTempFiles(), QStringList());
    QCOMPARE(data.readOnly, 0);
    QVERIFY(!data.loadRunning);
    QVERIFY(!data.loadThread);
    // An asynchronous load must hand the container back to the thread of the document. Left on the
    // finished load thread, it would receive no queued events.
    QCOMPARE(data.container->thread(), data.thread());
}

// Three ways for the document to let go of its unpacked copy, named by keys that the test branches
// on.
void TestTableDataIo::gzipLoadStreamEditKeepsUnpackedFile_data()
{
    QTest::addColumn<QString>("endedBy");
    QTest::newRow("the next load") << "load";
    QTest::newRow("a switch to Edit mode") << "switch";
    QTest::newRow("destruction") << "destruction";
}

void TestTableDataIo::gzipLoadStreamEditKeepsUnpackedFile()
{
    QFETCH(QString, endedBy);
    TableDataFixture fixture;
    const QString packed
        = writeGzip(fixture, QStringLiteral("data.csv"), TableDataFixture::gridCsv(3, 2));
    QVERIFY(!packed.isEmpty());
    // Held by pointer so that the destruction case can end the document in the middle of the test
    // and look at the folder afterwards.
    auto data = std::make_unique<TableData>();
    TableDataFixture::loadSync(*data, packed, STREAM_EDIT);
    QCOMPARE(data->loadResult, TableData::LoadResult::Ok);
    QVERIFY(qobject_cast<StreamEditDataContainer *>(data->container));
    QCOMPARE(data->filePath(), packed);
    QVERIFY(sameCells(*data, 3, 2));
    // Stream Edit goes on reading cells from the unpacked file, so unlike in Edit mode exactly one
    // temporary file has to outlive the load.
    QCOMPARE(fixture.gzipTempFiles().size(), 1);
    QVERIFY(!data->gzipTempPath.isEmpty());
    QVERIFY(QFileInfo::exists(data->gzipTempPath));

    if (endedBy == QLatin1String("load")) {
        TableDataFixture::loadSync(*data, fixture.write(QStringLiteral("next.csv"), "a\n"));
        QCOMPARE(data->loadResult, TableData::LoadResult::Ok);
    } else if (endedBy == QLatin1String("switch")) {
        // The switch must take over all cells before the copy goes, which is why the grid is
        // compared after it.
        QVERIFY(data->setFileHandlingMode(EDIT));
        QVERIFY(sameCells(*data, 3, 2));
    } else {
        data.reset();
    }
    QCOMPARE(fixture.gzipTempFiles(), QStringList());
}

void TestTableDataIo::upperCaseGzSuffixSavesGzip()
{
    TableDataFixture fixture;
    TableData data;
    const QByteArray csv = TableDataFixture::gridCsv(3, 2);
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("in.csv"), csv));
    // The expected text ends its lines with a bare line feed, so the ending is set to match before
    // the unpacked bytes are compared.
    data.setLineEnding(UNIX);
    const QString target = fixture.filePath(QStringLiteral("OUT.CSV.GZ"));
    QSignalSpy started(&data, &TableData::saveStartedSignal);
    QSignalSpy finished(&data, &TableData::saveFinishedSignal);
    QVERIFY2(data.save(target, false, false), qPrintable(data.saveError));
    QVERIFY(data.saveError.isEmpty());
    // 1f 8b opens every gzip file. Plain CSV written under the .GZ name would fail here before any
    // unpacking is tried.
    QCOMPARE(readFile(target).left(2), QByteArray("\x1f\x8b"));
    QCOMPARE(unpacked(target, fixture), csv);
    // A save under another name moves the document there, with the path spelled as it was given.
    QCOMPARE(data.filePath(), target);
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toString(), target);
    QCOMPARE(fixture.gzipTempFiles(), QStringList());
}

void TestTableDataIo::gzipSaveCurrentFileKeepsGzipPath()
{
    TableDataFixture fixture;
    const QString packed
        = writeGzip(fixture, QStringLiteral("data.csv"), TableDataFixture::gridCsv(2, 2));
    TableData data;
    TableDataFixture::loadSync(data, packed);
    data.setLineEnding(UNIX);
    QVERIFY(data.setCellData(0, 0, QStringLiteral("changed")));
    // This save gets no path and takes the one kept from the load, so the ending .gz has to lead
    // back to packing, over the same file.
    QVERIFY2(data.saveCurrentFile(false, false), qPrintable(data.saveError));
    QCOMPARE(data.filePath(), packed);
    QCOMPARE(unpacked(packed, fixture), QByteArray("changed,r0c1\nr1c0,r1c1\n"));
    QCOMPARE(fixture.gzipTempFiles(), QStringList());
}

void TestTableDataIo::gzipSaveIntoReadOnlyFolder()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("in.csv"), "a,b\n"));
    // Kept for the last check: a failed save must not move the document to the destination.
    const QString before = data.filePath();
    const QString folder = fixture.filePath(QStringLiteral("locked"));
    QVERIFY(QDir().mkpath(folder));
    const QString destination = QDir(folder).filePath(QStringLiteral("out.csv.gz"));
    const QByteArray old("old destination bytes");
    // The old destination has to be written while the folder still accepts new files.
    QVERIFY(writeFile(destination, old));
    // Without the write permission no entry can be created, renamed or removed in the folder,
    // while the old file in it can still be opened and compared.
    QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    bool saved = true;
    {
        // The scope of this block is the time without the capabilities; they are back before the
        // folder is opened up again.
        PermissionChecksEnforced enforced;
        QFile probe(QDir(folder).filePath(QStringLiteral("probe")));
        // Asks the system itself whether the folder refuses new files. Where it does not, the
        // failure under test cannot be produced, and the folder gets its permissions back before
        // the test is skipped.
        if (probe.open(QIODevice::WriteOnly)) {
            probe.close();
            probe.remove();
            QFile::setPermissions(
                folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
            QSKIP("this process may write into a read-only folder");
        }
        QSignalSpy started(&data, &TableData::saveStartedSignal);
        QSignalSpy finished(&data, &TableData::saveFinishedSignal);
        saved = data.save(destination, false, false);
        // A failed save still sends both signals once, so a listener that shows progress at the
        // start can rely on being told of the end.
        QCOMPARE(started.count(), 1);
        QCOMPARE(finished.count(), 1);
    }
    // Restored before the checks that follow, because a failed check returns at once and would
    // leave a folder that cannot be emptied.
    QFile::setPermissions(folder,
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QVERIFY(!saved);
    QVERIFY(!data.saveError.isEmpty());
    QCOMPARE(readFile(destination), old);
    // Hidden names are listed too, so a half-written file under a dotted name in the target folder
    // would show up.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("out.csv.gz") });
    QCOMPARE(fixture.gzipTempFiles(), QStringList());
    QCOMPARE(data.filePath(), before);
}

// The threshold itself counts as large: 4096 bytes are, 4095 are not.
void TestTableDataIo::largeFileThreshold_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<bool>("large");
    QTest::newRow("at the threshold") << 4096 << true;
    QTest::newRow("one byte below") << 4095 << false;
}

void TestTableDataIo::largeFileThreshold()
{
    QFETCH(int, size);
    QFETCH(bool, large);
    TableDataFixture fixture;
    TableData data;
    data.largeFileThreshold = 4096;
    const QString path = fixture.write(QStringLiteral("sized.csv"), QByteArray(size, 'x'));
    QCOMPARE(data.isLargeFile(path), large);

    // A missing or empty path falls back to the document's own file.
    QVERIFY(!data.isLargeFile(fixture.filePath(QStringLiteral("missing.csv"))));
    TableDataFixture::loadSync(data, path);
    QCOMPARE(data.isLargeFile(QString()), large);
    // A file that exists but is empty is treated like a missing one, and the size of the loaded
    // file decides. In the row with 4096 bytes the answer is therefore yes for a file of 0 bytes.
    QCOMPARE(data.isLargeFile(fixture.write(QStringLiteral("empty.csv"), QByteArray())), large);
    // The default threshold is untouched by the member of another document.
    TableData other;
    QVERIFY(!other.isLargeFile(path));
}

// While a large save runs, the document answers that its file is not large and shows the save
// through largeSaveRunning instead. Both must be back to normal when the save returns.
void TestTableDataIo::notLargeDuringLargeSave()
{
    TableDataFixture fixture;
    TableData data;
    // The 200 cells of the grid take several hundred bytes, far above 64, so the save below takes
    // the large route.
    data.largeFileThreshold = 64;
    const QString path = fixture.write(QStringLiteral("big.csv"), TableDataFixture::gridCsv(50, 4));
    TableDataFixture::loadSync(data, path);
    QVERIFY(data.isLargeFile(path));

    QList<bool> largeDuringSave;
    QList<bool> runningDuringSave;
    // The slot runs in the middle of the save and records what other code would see if it asked at
    // that moment.
    connect(&data, &TableData::startSaveProgressUpdateSignal, &data, [&] {
        largeDuringSave << data.isLargeFile(path);
        runningDuringSave << data.largeSaveRunning;
    });
    QVERIFY(data.saveCurrentFile(false, false));
    // Needed because the two comparisons below hold for empty lists as well; if the signal did not
    // come, they would pass without testing anything.
    QVERIFY(!largeDuringSave.isEmpty());
    QCOMPARE(largeDuringSave, QList<bool>(largeDuringSave.size(), false));
    QCOMPARE(runningDuringSave, QList<bool>(runningDuringSave.size(), true));
    QVERIFY(!data.largeSaveRunning);
    // The progress flag on the container is raised for a large save, and a later small save must
    // not find it still set.
    QVERIFY(!data.container->reportSaveProgress);
    QVERIFY(data.isLargeFile(path));
}

void TestTableDataIo::largeSaveWritesOnTheWorker_data()
{
    QTest::addColumn<FileHandlingModeType>("mode");
    QTest::addColumn<bool>("edited");
    QTest::newRow("as loaded") << EDIT << false;
    QTest::newRow("edited") << EDIT << true;
    QTest::newRow("stream edit, edited") << STREAM_EDIT << true;
}

// Saves the same table twice, first below the large-file threshold and then above it, and takes
// the first file as the measure for the second.
void TestTableDataIo::largeSaveWritesOnTheWorker()
{
    QFETCH(FileHandlingModeType, mode);
    QFETCH(bool, edited);
    TableDataFixture fixture;
    const QString path
        = fixture.write(QStringLiteral("big.csv"), TableDataFixture::gridCsv(3000, 4));
    TableData data;
    TableDataFixture::loadSync(data, path, mode);
    data.setLineEnding(UNIX);
    // The comma and the quotes oblige the writer to quote this cell and double its quotes, so the
    // worker's output is compared on more than plain cells.
    if (edited)
        QVERIFY(data.setCellData(1500, 2, QStringLiteral("a \"quoted\", edited cell")));
    const QString small = fixture.filePath(QStringLiteral("small.csv"));
    QVERIFY2(data.save(small, false, false), qPrintable(data.saveError));
    QVERIFY(!data.isLargeFile(small));

    // With a threshold of one byte the file the document now belongs to is large, so the next save
    // goes to the worker thread. The new name does not exist yet, and the size is taken from the
    // document's own file.
    data.largeFileThreshold = 1;
    std::atomic<QThread *> writer { nullptr };
    // The direct connection runs the lambda on the thread that emits, which is the one writing. A
    // queued one would run here and record the wrong thread. The variable is atomic because the
    // two threads share it.
    connect(
        data.container, &AbstractDataContainer::saveProgressUpdateSignal, data.container,
        [&] { writer.store(QThread::currentThread()); }, Qt::DirectConnection);
    QList<int> reports;
    QList<bool> gateShut;
    // These are the reports the document passes on. Having the document as context brings them to
    // this thread, so the lists need no lock.
    connect(&data, &TableData::saveProgressUpdateSignal, &data, [&](int current, int total) {
        QCOMPARE(total, 100);
        reports << current;
        gateShut << data.jobGate().isActive();
    });
    const QString large = fixture.filePath(QStringLiteral("large.csv"));
    QVERIFY2(data.save(large, false, false), qPrintable(data.saveError));

    QCOMPARE(readFile(large), readFile(small));
    // The first half rejects a container that reported nothing, the second a save that wrote on
    // the calling thread.
    QVERIFY(writer.load() && writer.load() != QThread::currentThread());
    // Every report reaches this thread while the save still holds the document.
    QCOMPARE(gateShut, QList<bool>(gateShut.size(), true));
    QVERIFY(!reports.isEmpty());
    QCOMPARE(reports.last(), 100);
    // Sorted and without equal neighbours together mean strictly rising: 10, 20, 20 would pass
    // this check and fail the next one.
    QVERIFY(std::is_sorted(reports.begin(), reports.end()));
    QCOMPARE(std::adjacent_find(reports.begin(), reports.end()), reports.end());
    QVERIFY(!data.jobGate().isActive());
    QVERIFY(!data.largeSaveRunning);
    QCOMPARE(data.filePath(), large);
}

// An empty target stands for saving over the loaded file; the other rows name a new file.
void TestTableDataIo::cancelledLargeSaveLeavesTheFile_data()
{
    QTest::addColumn<FileHandlingModeType>("mode");
    QTest::addColumn<QString>("target");
    QTest::newRow("over its own file") << EDIT << QString();
    QTest::newRow("stream edit over its own file") << STREAM_EDIT << QString();
    QTest::newRow("under a new name") << EDIT << "new.csv";
    QTest::newRow("as gzip") << EDIT << "new.csv.gz";
}

void TestTableDataIo::cancelledLargeSaveLeavesTheFile()
{
    QFETCH(FileHandlingModeType, mode);
    QFETCH(QString, target);
    TableDataFixture fixture;
    const QByteArray original = TableDataFixture::gridCsv(3000, 4);
    const QString path = fixture.write(QStringLiteral("big.csv"), original);
    TableData data;
    TableDataFixture::loadSync(data, path, mode);
    QVERIFY(data.setCellData(0, 0, QStringLiteral("edited")));
    data.largeFileThreshold = 1;
    const QString destination = target.isEmpty() ? path : fixture.filePath(target);
    // The same call is made twice, first cancelled and then let through, so both runs differ in
    // the cancel alone.
    const auto save = [&] {
        return target.isEmpty() ? data.saveCurrentFile(false, false)
                                : data.save(destination, false, false);
    };

    // As a user's Cancel at the first sight of the save.
    const QMetaObject::Connection cancel = connect(&data, &TableData::startSaveProgressUpdateSignal,
                                                   &data, [&] { data.cancelSave(); });
    QVERIFY(!save());
    // Without this the slot would cancel the second save as well.
    disconnect(cancel);
    QCOMPARE(data.saveError, QStringLiteral("The save was canceled."));
    QCOMPARE(readFile(path), original);
    // The one entry left is the loaded file: neither a partly written file nor the new name may
    // remain.
    QCOMPARE(QDir(fixture.filesFolder()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("big.csv") });
    QCOMPARE(fixture.gzipTempFiles(), QStringList());
    QCOMPARE(data.filePath(), path);
    // The edit lives in the document and must outlast the cancelled save, to be written by the
    // next one. The last cell of the table is read too, since a Stream Edit table still depends on
    // its file.
    QCOMPARE(TableDataFixture::text(data, 0, 0), QStringLiteral("edited"));
    QCOMPARE(TableDataFixture::text(data, 2999, 3), QStringLiteral("r2999c3"));
    QVERIFY(!data.largeSaveRunning);

    // The cancel ends with the save it stopped.
    QVERIFY2(save(), qPrintable(data.saveError));
    QVERIFY(QFileInfo::exists(destination));
    QCOMPARE(TableDataFixture::text(data, 0, 0), QStringLiteral("edited"));
}

void TestTableDataIo::secondAsyncLoadReplacesFirst()
{
    TableDataFixture fixture;
    // The first file is much larger than the second, so its load is very likely still at work when
    // the second call replaces it.
    const QString first
        = fixture.write(QStringLiteral("first.csv"), TableDataFixture::gridCsv(100000, 4));
    const QString second
        = fixture.write(QStringLiteral("second.csv"), TableDataFixture::gridCsv(3, 2));
    TableData data;
    QSignalSpy finished(&data, &TableData::loadFinishedSignal);
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    TableDataFixture::loadAsync(data, first);
    TableDataFixture::loadAsync(data, second);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    // The first load's completion was posted before the second load began; anything still
    // queued has been delivered by now.
    QCoreApplication::processEvents();
    // Two loads were started and one signal is allowed. Listeners would otherwise take the end of
    // the replaced load for the end of the current one.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(data.loadResult, TableData::LoadResult::Ok);
    QVERIFY(sameCells(data, 3, 2));
    QCOMPARE(data.filePath(), second);
    // One size change with the counts of the second file: the 100000 rows of the first must not be
    // announced at all.
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.at(0), QVariantList({ 3, 2, 3, 2 }));
}

void TestTableDataIo::failedLoads_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("async");
    // Three kinds of failure, each run both ways, give six rows with the same expectations, so the
    // two kinds of load cannot drift apart.
    for (const bool async : { false, true }) {
        const char *how = async ? "asynchronous" : "synchronous";
        QTest::addRow("missing file, %s", how) << "missing" << async;
        QTest::addRow("missing .gz file, %s", how) << "missing gz" << async;
        QTest::addRow("truncated .gz, %s", how) << "truncated" << async;
    }
}

void TestTableDataIo::failedLoads()
{
    QFETCH(QString, kind);
    QFETCH(bool, async);
    TableDataFixture fixture;
    QString path;
    if (kind == QLatin1String("missing"))
        path = fixture.filePath(QStringLiteral("missing.csv"));
    else if (kind == QLatin1String("missing gz"))
        path = fixture.filePath(QStringLiteral("missing.csv.gz"));
    else
        path = writeTruncatedGzip(fixture);
    QVERIFY(!path.isEmpty());

    TableData data;
    // A loaded, transposed table first: a failed load must not leave any of it behind.
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("before.csv"), "a,b\nc,d\n"));
    // Leaves a transposed flag for the failed load to clear, besides the rows and the path.
    data.toggleTranspose();

    // Both signals write into one list, because their order is part of the contract: the end of
    // the load is announced before the table shrinks to nothing.
    QStringList order;
    connect(&data, &TableData::loadFinishedSignal, &data,
            [&] { order << QStringLiteral("finished"); });
    connect(&data, &TableData::tableSizeChangedSignal, &data, [&](int a, int b, int c, int d) {
        order << QStringLiteral("size %1 %2 %3 %4").arg(a).arg(b).arg(c).arg(d);
    });
    // The result is read inside the slot. Set after the signal, it would still show the previous,
    // successful load.
    QList<TableData::LoadResult> resultAtSignal;
    connect(&data, &TableData::loadFinishedSignal, &data,
            [&] { resultAtSignal << data.loadResult; });
    if (async)
        TableDataFixture::loadAsync(data, path);
    else
        TableDataFixture::loadSync(data, path);
    // Waits for both signals, not just the end of the load, as the size change comes second.
    QTRY_COMPARE_WITH_TIMEOUT(order.size(), 2, 20000);

    QCOMPARE(order, QStringList({ QStringLiteral("finished"), QStringLiteral("size 0 0 0 0") }));
    QCOMPARE(resultAtSignal, QList<TableData::LoadResult> { TableData::LoadResult::Failed });
    QCOMPARE(data.getDataRowCount(), 0);
    QCOMPARE(data.getDataColCount(), 0);
    QVERIFY(!data.transposed);
    // The document gives up its path, so a later save cannot overwrite the file that was not read.
    // The path is kept in loadErrorPath for the message.
    QVERIFY(data.filePath().isEmpty());
    QCOMPARE(data.loadErrorPath, path);
    QVERIFY(!data.loadError.isEmpty());
    // The message for a plain file is fixed. The gzip failures word theirs differently, so the
    // test asks that they name the packed file, the one the user knows, and not the temporary
    // copy.
    if (kind == QLatin1String("missing"))
        QCOMPARE(data.loadError, QStringLiteral("The file '%1' could not be read.").arg(path));
    else
        QVERIFY2(data.loadError.contains(QFileInfo(path).fileName()), qPrintable(data.loadError));
    // A failed load has to clean up like a successful one: no thread left, the container back on
    // this thread and no temporary file.
    QVERIFY(!data.loadRunning);
    QVERIFY(!data.loadThread);
    QCOMPARE(data.container->thread(), data.thread());
    QCOMPARE(fixture.gzipTempFiles(), QStringList());

    // A good load afterwards clears the failure.
    TableDataFixture::loadSync(data, fixture.write(QStringLiteral("after.csv"), "x\n"));
    QCOMPARE(data.loadResult, TableData::LoadResult::Ok);
    QVERIFY(data.loadError.isEmpty());
}

// Guards the file on disk against a document that failed to read it. The edit itself is accepted
// and grows the empty table, but the save has to fail with an error and leave the bytes alone.
void TestTableDataIo::failedLoadSavesNothingOverTheFile()
{
    TableDataFixture fixture;
    const QString path = writeTruncatedGzip(fixture);
    const QByteArray bytes = readFile(path);
    TableData data;
    TableDataFixture::loadSync(data, path);
    QCOMPARE(data.loadResult, TableData::LoadResult::Failed);
    // What an auto-save after the first edit does: nothing reaches the user's file.
    QVERIFY(data.setCellData(0, 0, QStringLiteral("edit")));
    QVERIFY(!data.saveCurrentFile(false, false));
    QVERIFY(!data.saveError.isEmpty());
    QCOMPARE(readFile(path), bytes);
}

void TestTableDataIo::cancelledAsyncLoad()
{
    TableDataFixture fixture;
    const QString path
        = fixture.write(QStringLiteral("big.csv"), TableDataFixture::gridCsv(200000, 4));
    TableData data;
    QSignalSpy finished(&data, &TableData::loadFinishedSignal);
    // With no load running there is nothing to cancel, and the call says so by returning false.
    QVERIFY(!data.cancelLoad());
    TableDataFixture::loadAsync(data, path);
    // This holds even if the worker has already finished, because the end of a load is handled on
    // this thread's event loop, which has not run yet.
    QVERIFY(data.loadRunning);
    QVERIFY(data.cancelLoad());
    // cancelLoad() only asks for the stop; the finished signal still comes, once, and is what
    // callers wait for.
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(data.loadResult, TableData::LoadResult::Cancelled);
    // A cancel is the user's wish and not a failure, so there is a result for it but no error
    // text.
    QVERIFY(data.loadError.isEmpty());
    QCOMPARE(data.getDataRowCount(), 0);
    QVERIFY(data.filePath().isEmpty());
    QVERIFY(!data.loadRunning);
    QVERIFY(!data.cancelLoad());
}

void TestTableDataIo::destroyDuringAsyncGzipLoad()
{
    TableDataFixture fixture;
    const QString packed
        = writeGzip(fixture, QStringLiteral("big.csv"), TableDataFixture::gridCsv(200000, 4));
    QVERIFY(!packed.isEmpty());
    auto data = std::make_unique<TableData>();
    TableDataFixture::loadAsync(*data, packed);
    QVERIFY(data->loadRunning);
    // The load's temporary file, and the unpacking's own while it writes.
    QVERIFY(!fixture.gzipTempFiles().isEmpty());
    // Destruction has to stop the load thread and wait for it: the folder is checked on the next
    // line, with no event loop in between to tidy up later.
    data.reset();
    QCOMPARE(fixture.gzipTempFiles(), QStringList());
    // Nothing posted by the abandoned load reaches anything afterwards.
    QCoreApplication::processEvents();
}

void TestTableDataIo::gzipLoadBoundedByFreeSpace_data()
{
    gzipLoadEditMode_data();
}

void TestTableDataIo::gzipLoadBoundedByFreeSpace()
{
    // Both kinds of load must refuse in the same way, with the same message.
    QFETCH(bool, async);
    TableDataFixture fixture;
    const QString packed
        = writeGzip(fixture, QStringLiteral("data.csv"), TableDataFixture::gridCsv(20000, 4));
    QVERIFY(!packed.isEmpty());
    // The 80000 cells unpack to at least 400000 bytes, well over the 100000 that seem free. The
    // error text shows this figure as 100.0 kB, so changing it means changing the text below.
    const FreeSpaceOverride nearlyFull(100000);

    TableData data;
    QSignalSpy finished(&data, &TableData::loadFinishedSignal);
    if (async)
        TableDataFixture::loadAsync(data, packed);
    else
        TableDataFixture::loadSync(data, packed);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);

    QCOMPARE(data.loadResult, TableData::LoadResult::Failed);
    // The size between these two parts is what the unpacking has found so far or expects, and the
    // test does not fix it. The beginning and the end are compared around it.
    const QString start
        = QStringLiteral("The compressed file '%1' unpacks to at least ").arg(packed);
    const QString end = QStringLiteral(", more than the 100.0 kB free in '%1'.")
                            .arg(QDir::toNativeSeparators(fixture.tempFolder()));
    QVERIFY2(data.loadError.startsWith(start) && data.loadError.endsWith(end),
             qPrintable(data.loadError));
    QCOMPARE(data.loadErrorPath, packed);
    QCOMPARE(data.getDataRowCount(), 0);
    // Nothing is left in the temporary folder.
    QCOMPARE(QDir(fixture.tempFolder())
                 .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
             QStringList());
}

void TestTableDataIo::asyncGzipLoadReportsUnpackProgress()
{
    TableDataFixture fixture;
    // Unpacked well below the size from which the storage reports its own progress.
    const QString packed
        = writeGzip(fixture, QStringLiteral("data.csv"), TableDataFixture::gridCsv(50000, 4));
    QVERIFY(!packed.isEmpty());
    TableData data;
    QSignalSpy started(&data, &TableData::startProgressUpdateSignal);
    QSignalSpy progress(&data, &TableData::loadProgressUpdateSignal);
    QSignalSpy finished(&data, &TableData::loadFinishedSignal);
    TableDataFixture::loadAsync(data, packed);
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);

    QCOMPARE(data.loadResult, TableData::LoadResult::Ok);
    QVERIFY(sameCells(data, 50000, 4));
    QCOMPARE(started.count(), 1);
    QVERIFY(progress.count() > 0);
    // Starting at -1 lets a first report of 0 through. From there each value must be higher than
    // the last, so a repeated percentage fails, and the final one has to be 100.
    int last = -1;
    for (const QList<QVariant> &report : progress) {
        QCOMPARE(report.at(1).toInt(), 100);
        QVERIFY(report.at(0).toInt() > last);
        last = report.at(0).toInt();
    }
    QCOMPARE(last, 100);
}

void TestTableDataIo::cancelStopsGzipUnpack()
{
    TableDataFixture fixture;
    const QString packed
        = writeGzip(fixture, QStringLiteral("data.csv"), TableDataFixture::gridCsv(50000, 4));
    QVERIFY(!packed.isEmpty());
    TableData data;
    QMutex mutex;
    QWaitCondition condition;
    // The load thread takes this mutex when it reports progress, which gives the test a hold on
    // it.
    data.setLoadWaitObjects(&mutex, &condition);
    QSignalSpy started(&data, &TableData::startProgressUpdateSignal);
    QSignalSpy progress(&data, &TableData::loadProgressUpdateSignal);
    QSignalSpy finished(&data, &TableData::loadFinishedSignal);

    // Holding the progress mutex keeps the load thread at the unpacking's first report, so the
    // cancel is sure to come while it unpacks; the call itself does not wait for the unpacking.
    mutex.lock();
    TableDataFixture::loadAsync(data, packed);
    QVERIFY(data.loadRunning);
    // The cancel is given while the mutex is held, so it is in place before the load thread can
    // pass its first report. Unlocking first would let the unpacking run on.
    QVERIFY(data.cancelLoad());
    mutex.unlock();
    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);

    QCOMPARE(data.loadResult, TableData::LoadResult::Cancelled);
    QVERIFY(data.loadError.isEmpty());
    // The start of progress was announced before the thread was held; the report it was held at
    // must be dropped and not delivered after the cancel.
    QCOMPARE(started.count(), 1);
    QCOMPARE(progress.count(), 0);
    QCOMPARE(data.getDataRowCount(), 0);
    QCOMPARE(fixture.gzipTempFiles(), QStringList());
}

void TestTableDataIo::writesRefusedDuringLoad_data()
{
    QTest::addColumn<DocumentWrite>("write");
    QTest::addColumn<bool>("isSave");

    // Packs a name, the call and the save flag into one data row. The flag defaults to false; for
    // the two saves it makes the test look at the error text as well.
    const auto row = [](const char *name, DocumentWrite write, bool isSave = false) {
        QTest::newRow(name) << std::move(write) << isSave;
    };
    row("cell write",
        [](TableData &d, const QString &) { return d.setCellData(0, 0, QStringLiteral("EDIT")); });
    // This position would also grow the table, so the refusal has to come before any change of
    // size.
    row("raw cell write past the end", [](TableData &d, const QString &) {
        return d.setRawCellData(5, 5, QStringLiteral("EDIT"));
    });
    row("row insert", [](TableData &d, const QString &) { return d.insertRows(0, 1); });
    row("column insert", [](TableData &d, const QString &) { return d.insertCols(0, 1); });
    row("row block insert job", [](TableData &d, const QString &) {
        return d.insertRowsByBlocks({ { 0, 2 } }, true);
    });
    row("row duplicate", [](TableData &d, const QString &) { return d.duplicateRow(0, 1); });
    row("row move", [](TableData &d, const QString &) { return d.moveRow(0, 1); });
    // With conversion the cells would be rewritten, which makes this a change to the table. The
    // test checks afterwards that the encoding is still UTF-8.
    row("encoding change with conversion",
        [](TableData &d, const QString &) { return d.setEncoding(WINDOWS_1252, true); });
    row(
        "save under a new path",
        [](TableData &d, const QString &other) { return d.save(other, false, false); }, true);
    row(
        "save over the file",
        [](TableData &d, const QString &) { return d.saveCurrentFile(false, false); }, true);
}

// Tries one write in the middle of a load, then lets the load end and compares everything the
// write could have touched: cells, encoding, path and both files.
void TestTableDataIo::writesRefusedDuringLoad()
{
    QFETCH(DocumentWrite, write);
    QFETCH(bool, isSave);
    TableDataFixture fixture;
    const QByteArray bytes = TableDataFixture::gridCsv(3000, 4);
    const QString path = fixture.write(QStringLiteral("grid.csv"), bytes);
    const QString other = fixture.filePath(QStringLiteral("other.csv"));
    TableData data;
    QSignalSpy finished(&data, &TableData::loadFinishedSignal);
    TableDataFixture::loadAsync(data, path);
    // The load ends on this thread's event loop, so it runs until the loop is entered.
    QVERIFY(data.loadRunning);

    // The write has to answer false at once. Waiting for the load instead would hang, since the
    // load ends on this thread's event loop.
    QVERIFY(!write(data, other));
    if (isSave)
        QCOMPARE(data.saveError, QStringLiteral("The table is still loading."));

    QTRY_COMPARE_WITH_TIMEOUT(finished.count(), 1, 20000);
    QCOMPARE(data.loadResult, TableData::LoadResult::Ok);
    QVERIFY(sameCells(data, 3000, 4));
    QCOMPARE(data.encoding, UTF8);
    QCOMPARE(data.filePath(), path);
    // A refused save must not even create its target.
    QVERIFY(!QFile::exists(other));
    QCOMPARE(readFile(path), bytes);
}

// A document loaded read-only cannot be switched to a writable mode, and a writable one cannot be
// switched to a mode that is chosen at load time.
void TestTableDataIo::fileHandlingModeRefusals_data()
{
    QTest::addColumn<int>("loadMode");
    QTest::addColumn<int>("switchTo");
    QTest::newRow("read-only document to Stream Edit") << int(READ_ONLY) << int(STREAM_EDIT);
    QTest::newRow("read-only document to Edit") << int(READ_ONLY) << int(EDIT);
    QTest::newRow("to Preview") << int(EDIT) << int(PREVIEW);
    QTest::newRow("to Read-Only") << int(EDIT) << int(READ_ONLY);
}

void TestTableDataIo::fileHandlingModeRefusals()
{
    QFETCH(int, loadMode);
    QFETCH(int, switchTo);
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("m.csv"), TableDataFixture::gridCsv(2, 2)),
        FileHandlingModeType(loadMode));
    QCOMPARE(data.loadResult, TableData::LoadResult::Ok);
    // The address of the container is kept, so that a refusal which rebuilt the storage with the
    // same cells would still be noticed.
    AbstractDataContainer *before = data.container;
    const int readOnly = data.readOnly;
    QSignalSpy finished(&data, &TableData::loadFinishedSignal);
    QVERIFY(!data.setFileHandlingMode(FileHandlingModeType(switchTo)));
    QCOMPARE(data.container, before);
    QCOMPARE(data.readOnly, readOnly);
    // A real switch announces itself like a finished load, so silence shows that nothing was
    // started.
    QCOMPARE(finished.count(), 0);
    QVERIFY(sameCells(data, 2, 2));
}

void TestTableDataIo::fileHandlingModeRoundTripKeepsCells()
{
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("m.csv"), TableDataFixture::gridCsv(5, 3)));
    // This write grows the table from three columns to five, so the switch has to carry over
    // columns that the file does not have, empty but for one cell.
    QVERIFY(data.setCellData(4, 4, QStringLiteral("added")));
    QVERIFY(data.setCellData(1, 1, QStringLiteral("edited")));
    // Checks the whole grid against the loaded texts and the two edits, and is run after each
    // switch. It returns a bool because QVERIFY inside the lambda would leave the lambda and not
    // the test.
    const auto check = [&] {
        for (int r = 0; r < 5; ++r) {
            for (int c = 0; c < 5; ++c) {
                QString expected = c < 3 ? QStringLiteral("r%1c%2").arg(r).arg(c) : QString();
                if (r == 1 && c == 1)
                    expected = QStringLiteral("edited");
                if (r == 4 && c == 4)
                    expected = QStringLiteral("added");
                if (TableDataFixture::text(data, r, c) != expected)
                    return false;
            }
        }
        return data.getDataRowCount() == 5 && data.getDataColCount() == 5;
    };
    QVERIFY(check());

    QSignalSpy finished(&data, &TableData::loadFinishedSignal);
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    QVERIFY(data.setFileHandlingMode(STREAM_EDIT));
    QVERIFY(qobject_cast<StreamEditDataContainer *>(data.container));
    QCOMPARE(data.container->fileHandlingMode, int(STREAM_EDIT));
    QCOMPARE(data.readOnly, 0);
    QVERIFY(check());
    // Asking for the mode already in use succeeds without doing anything: the signal counts below
    // are 2 after three calls.
    QVERIFY(data.setFileHandlingMode(STREAM_EDIT));
    QVERIFY(data.setFileHandlingMode(EDIT));
    QVERIFY(!qobject_cast<StreamEditDataContainer *>(data.container));
    QCOMPARE(data.container->fileHandlingMode, int(EDIT));
    QVERIFY(check());
    QCOMPARE(finished.count(), 2);
    QCOMPARE(sizes.count(), 2);
    // The size is announced after a switch even though it is unchanged, because listeners have a
    // new container behind the same table.
    QCOMPARE(sizes.at(1), QVariantList({ 5, 5, 5, 5 }));
}

void TestTableDataIo::streamEditSavedOverItsFileReadsBack()
{
    TableDataFixture fixture;
    const QString path = fixture.write(QStringLiteral("s.csv"), TableDataFixture::gridCsv(6, 3));
    TableData data;
    TableDataFixture::loadSync(data, path, STREAM_EDIT);
    data.setLineEnding(UNIX);
    QCOMPARE(data.loadResult, TableData::LoadResult::Ok);
    // A longer first cell moves every later byte of the rewritten file.
    QVERIFY(data.setCellData(0, 0, QStringLiteral("a much longer first cell")));
    QVERIFY2(data.saveCurrentFile(false, false), qPrintable(data.saveError));
    // The cells are read through the document that saved. Positions remembered from before the
    // save would now point into the wrong cells of the longer file.
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 3; ++c) {
            const QString expected = r == 0 && c == 0 ? QStringLiteral("a much longer first cell")
                                                      : QStringLiteral("r%1c%2").arg(r).arg(c);
            QCOMPARE(TableDataFixture::text(data, r, c), expected);
        }
    }
    // A second document shows that the file itself is right, not merely what the first one still
    // has in memory.
    TableData reread;
    TableDataFixture::loadSync(reread, path, STREAM_EDIT);
    QCOMPARE(TableDataFixture::text(reread, 0, 0), QStringLiteral("a much longer first cell"));
    QCOMPARE(TableDataFixture::text(reread, 5, 2), QStringLiteral("r5c2"));
}

void TestTableDataIo::streamEditSaveBecomesTheTable_data()
{
    QTest::addColumn<QString>("how");
    // Each string is one saved row with its cells joined by commas, also in the delimiter case,
    // where the test swaps the separator before it compares the bytes.
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("transposed") << "transposed"
                                << QStringList { "r0c0,r1c0,r2c0", "r0c1,r1c1,r2c1" };
    QTest::newRow("hidden rows left out")
        << "hidden row" << QStringList { "r0c0,r0c1", "r2c0,r2c1" };
    QTest::newRow("hidden column left out")
        << "hidden column" << QStringList { "r0c1", "r1c1", "r2c1" };
    QTest::newRow("another save delimiter")
        << "delimiter" << QStringList { "r0c0,r0c1", "r1c0,r1c1", "r2c0,r2c1" };
}

// A stream-edit table reloads the file it saved: what that file holds is the table from then
// on, its counts and hidden lists refreshed, and the next save writes the same again.
void TestTableDataIo::streamEditSaveBecomesTheTable()
{
    QFETCH(QString, how);
    QFETCH(QStringList, expected);
    TableDataFixture fixture;
    TableData data;
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("in.csv"), TableDataFixture::gridCsv(3, 2)),
        STREAM_EDIT);
    data.setLineEnding(UNIX);
    bool visibleOnly = false;
    if (how == QLatin1String("transposed")) {
        data.toggleTranspose();
    } else if (how == QLatin1String("hidden row")) {
        data.hideRows({ 1 }, false);
        visibleOnly = true;
    } else if (how == QLatin1String("hidden column")) {
        data.hideCols({ 0 }, false);
        visibleOnly = true;
    } else {
        // The first delimiter is for reading and the second for saving. After the save the table
        // has to read its own file with the new one, or each row would come back as a single cell.
        data.setDelimiters(QStringLiteral(","), QStringLiteral(";"));
    }
    // The spy comes after the transposing and hiding, so it counts the signals of the save alone.
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    const QString out = fixture.filePath(QStringLiteral("out.csv"));
    QVERIFY2(data.save(out, false, visibleOnly), qPrintable(data.saveError));
    // The rows and columns on disk are already turned and filtered. A flag or list left over would
    // apply the same change a second time.
    QVERIFY(!data.transposed);
    QVERIFY(data.hiddenRows.empty());
    QVERIFY(data.hiddenCols.empty());
    QCOMPARE(data.getDataRowCount(), int(expected.size()));
    // Two commas in the first row mean three columns, as in the transposed case, where
    // "r0c0,r1c0,r2c0" is the first row.
    QCOMPARE(data.getDataColCount(), int(expected.front().count(QLatin1Char(',')) + 1));
    // Another delimiter leaves the table at 3 rows and 2 columns, so no size signal is asked for
    // in that case.
    if (how != QLatin1String("delimiter"))
        QVERIFY(sizes.count() >= 1);
    for (int r = 0; r < expected.size(); ++r) {
        const QStringList cells = expected[r].split(QLatin1Char(','));
        for (int c = 0; c < cells.size(); ++c)
            QCOMPARE(TableDataFixture::text(data, r, c), cells[c]);
    }
    const QString separator = how == QLatin1String("delimiter") ? ";" : ",";
    const QByteArray file = (expected.join('\n').replace(',', separator) + '\n').toUtf8();
    QCOMPARE(readFile(out), file);
    // This save does not ask for visible rows alone, and still writes the same bytes, since the
    // hidden lines are no longer part of the table.
    QVERIFY2(data.saveCurrentFile(false, false), qPrintable(data.saveError));
    QCOMPARE(readFile(out), file);
}

// The unpacked copy a gzip save of a stream-edit table writes is what the table reads from
// afterwards, so it stays until the table goes; every later save works.
void TestTableDataIo::streamEditGzipSavesAgain()
{
    TableDataFixture fixture;
    auto data = std::make_unique<TableData>();
    TableDataFixture::loadSync(
        *data, fixture.write(QStringLiteral("in.csv"), TableDataFixture::gridCsv(2, 2)),
        STREAM_EDIT);
    data->setLineEnding(UNIX);
    const QString packed = fixture.filePath(QStringLiteral("x.csv.gz"));
    QVERIFY(data->setCellData(0, 0, QStringLiteral("first")));
    QVERIFY2(data->save(packed, false, false), qPrintable(data->saveError));
    QCOMPARE(unpacked(packed, fixture), QByteArray("first,r0c1\nr1c0,r1c1\n"));
    // The table came from a plain file, so this one copy is the work of the save.
    QCOMPARE(fixture.gzipTempFiles().size(), 1);
    QVERIFY(data->setCellData(1, 1, QStringLiteral("second")));
    QVERIFY2(data->saveCurrentFile(false, false), qPrintable(data->saveError));
    QCOMPARE(unpacked(packed, fixture), QByteArray("first,r0c1\nr1c0,second\n"));
    // The second save writes a new copy and the table moves over to it. The count stays at 1
    // because the copy it replaced is removed.
    QCOMPARE(fixture.gzipTempFiles().size(), 1);

    TableData reread;
    TableDataFixture::loadSync(reread, packed, STREAM_EDIT);
    QCOMPARE(TableDataFixture::text(reread, 0, 0), QStringLiteral("first"));
    QCOMPARE(TableDataFixture::text(reread, 1, 1), QStringLiteral("second"));
    data.reset();
    QCOMPARE(fixture.gzipTempFiles().size(), 1); // the reread table's own copy
}

void TestTableDataIo::syncReloadClearsTransposition()
{
    TableDataFixture fixture;
    TableData data;
    // The two files are 2 by 5 and 4 by 3, neither of them square, so swapped counts would show in
    // the signal.
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("a.csv"), TableDataFixture::gridCsv(2, 5)));
    data.toggleTranspose();
    QVERIFY(data.transposed);
    // The flag is read inside the slot: it must already be cleared when the new size is announced,
    // or a view would ask for rows and columns the wrong way round.
    QList<bool> transposedAtSignal;
    connect(&data, &TableData::tableSizeChangedSignal, &data,
            [&] { transposedAtSignal << data.transposed; });
    QSignalSpy sizes(&data, &TableData::tableSizeChangedSignal);
    TableDataFixture::loadSync(
        data, fixture.write(QStringLiteral("b.csv"), TableDataFixture::gridCsv(4, 3)));
    QCOMPARE(transposedAtSignal, QList<bool> { false });
    QCOMPARE(sizes.count(), 1);
    QCOMPARE(sizes.at(0), QVariantList({ 4, 3, 4, 3 }));
}

void TestTableDataIo::temporaryFilesAreOwnerOnly()
{
    TableDataFixture fixture;
    for (const QString &name : { QStringLiteral("zelbrix_gzip_load_XXXXXX.csv"),
                                 QStringLiteral("zelbrix_gzip_save_XXXXXX.csv"),
                                 QStringLiteral("zelbrix_gzip_out_XXXXXX.gz") }) {
        const QString path = TableData::createTempFile(name);
        QVERIFY(!path.isEmpty());
        // Shows that the files land in the fixture's own folder, which the later checks for
        // leftovers depend on.
        QCOMPARE(QFileInfo(path).absolutePath(),
                 QFileInfo(fixture.tempFolder()).absoluteFilePath());
        QCOMPARE(permissionsOf(path), ownerOnly);
        // createTempFile() leaves the file on disk, and removing it is up to the caller.
        QVERIFY(QFile::remove(path));
    }

    // The unpacked copy a Stream Edit document keeps.
    const QString packed
        = writeGzip(fixture, QStringLiteral("data.csv"), TableDataFixture::gridCsv(3, 2));
    {
        // The inner block ends this document before the count of leftovers below, as its
        // destructor is what removes the copy it keeps.
        TableData data;
        TableDataFixture::loadSync(data, packed, STREAM_EDIT);
        QCOMPARE(permissionsOf(data.gzipTempPath), ownerOnly);

        // The CSV a gzip save writes, seen while the storage reports its progress.
        data.largeFileThreshold = 1;
        // Collects the names that were really compared, so the test cannot pass when the slot did
        // not find a file.
        QStringList seen;
        connect(&data, &TableData::saveProgressUpdateSignal, &data, [&] {
            const QDir tmp(fixture.tempFolder());
            for (const QString &file :
                 tmp.entryList({ QStringLiteral("zelbrix_gzip_save_*") }, QDir::Files)) {
                // The signal arrives queued: the save may have removed the file since it was
                // listed, and a file that is gone has no permissions to compare.
                const QString path = tmp.filePath(file);
                // The permissions are read before the check that the file exists. If it is still
                // there afterwards, it was there when they were read; the other order would leave
                // a gap in which it could vanish.
                const auto permissions = permissionsOf(path);
                if (!QFileInfo::exists(path))
                    continue;
                seen << file;
                QCOMPARE(permissions, ownerOnly);
            }
        });
        QVERIFY2(data.save(fixture.filePath(QStringLiteral("out.csv.gz")), false, false),
                 qPrintable(data.saveError));
        QVERIFY(!seen.isEmpty());
    }
    QCOMPARE(fixture.gzipTempFiles(), QStringList());

    // A temporary folder that does not exist puts nothing in the current folder.
    const QString missing = fixture.filePath(QStringLiteral("no-such-folder"));
    // On Unix QDir::tempPath() looks at TMPDIR when it is called, so the change takes effect at
    // once within this process.
    qputenv("TMPDIR", missing.toLocal8Bit());
    // The contents are noted first because the current folder may already hold files of its own;
    // the test compares before and after.
    const QStringList currentBefore = QDir::current().entryList(QDir::Files);
    QString missingError;
    QVERIFY(TableData::createTempFile(QStringLiteral("zelbrix_gzip_load_XXXXXX.csv"), &missingError)
                .isEmpty());
    QVERIFY(!missingError.isEmpty());
    QCOMPARE(QDir::current().entryList(QDir::Files), currentBefore);

    // A failed creation says where it tried: a file where the folder should be.
    const QString notAFolder = fixture.write(QStringLiteral("plain-file"), "x");
    qputenv("TMPDIR", notAFolder.toLocal8Bit());
    // The expected message is built from QDir::tempPath(), so the test first makes sure that it
    // really names the plain file.
    QCOMPARE(QDir::tempPath(), QFileInfo(notAFolder).canonicalFilePath());
    QString error;
    QVERIFY(
        TableData::createTempFile(QStringLiteral("zelbrix_gzip_out_XXXXXX.gz"), &error).isEmpty());
    // The name in the message still has its XXXXXX, since no file was created that could have
    // filled it in.
    QCOMPARE(
        error,
        QStringLiteral("Failed to create temp file '%1'.")
            .arg(QDir(QDir::tempPath()).filePath(QStringLiteral("zelbrix_gzip_out_XXXXXX.gz"))));
}

QTEST_GUILESS_MAIN(TestTableDataIo)
#include "tst_tabledata_io.moc"
