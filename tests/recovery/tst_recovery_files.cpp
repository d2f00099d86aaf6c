/*
 * Runs the recovery file helpers and the static side of RecoveryManager against real files in a
 * temporary folder that ZBRX_RUN_ROOT points to. Setup and teardown surround every data row,
 * because the failure injection, the case override and the sets of active records are process-wide
 * and would leak into the next row. Failures arrive either as a RecoveryError, which
 * thrownMessage() turns into text, or as a false return with an error string. The program has a
 * second role: with a lock path in its environment it only holds that lock and plays another
 * running instance.
 */
#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "core/recoveryfiles.h"
#include "platform/platformpaths.h"
#include "recovery/recoverycleanup.h"
#include "recovery/recoveryfileops.h"
#include "recovery/recoverymanager.h"
#include "recovery/recoverypaths.h"
#include "recovery/recoveryregistry.h"
#include "support/unprivilegedrun.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLockFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <functional>
#include <memory>

namespace {

// Stands for a call that threw nothing, so an error with an empty message cannot pass for success.
const QString noThrow = QStringLiteral("<no throw>");
// Carries the path of the lock file. main() looks for it first and runs holdLock() instead of the
// tests when it is set.
const char holdLockVariable[] = "ZBRX_TEST_HOLD_RECOVERY_LOCK";

// Catches RecoveryError only; an exception of another type leaves the helper and is not reported
// as a message.
QString thrownMessage(const std::function<void()> &call)
{
    try {
        call();
    } catch (const RecoveryError &error) {
        return error.message();
    }
    return noThrow;
}

// Creates missing parent folders first, so tests can name nested paths directly. Opening the file
// truncates it, so earlier content is replaced.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A file that cannot be opened gives a marker instead of an empty array. Comparing with
// QByteArray() therefore passes only for a file that exists and is empty.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Produces an archive that holds a header and nothing else, which is enough where only the header
// is read. It is written by the same function that commitRetries() tests.
void writeSnapshot(const QString &path, const QJsonObject &header)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeRecoveryFileLocked(path, [&](QIODevice &device) {
        RecoveryArchive archive(&device, RecoveryArchive::Mode::Write);
        archive.writeHeader(header);
        archive.finish();
    });
}

RecoveryRecord record(const QString &id, const QString &source, const QString &snapshot,
                      const QString &baseline)
{
    RecoveryRecord result;
    result.id = id;
    result.source = source;
    result.snapshot = snapshot;
    result.baseline = baseline;
    return result;
}

// Keeps the order of the records, so a comparison with readRegistry() also checks the order of the
// entries.
QJsonArray entriesOf(const QList<RecoveryRecord> &records)
{
    QJsonArray files;
    for (const RecoveryRecord &each : records)
        files.append(recordToJson(each));
    return files;
}

// Run as a child process: holds the lock until its input closes, as a second running instance
// writing a snapshot would.
int holdLock(const QString &path)
{
    QLockFile lock(path);
    // Zero turns off staleness by age for this lock object.
    lock.setStaleLockTime(0);
    if (!lock.lock())
        return 2;
    // The parent waits for this line before it starts its cleanup. Output to a pipe is buffered,
    // so without the flush the line would stay here while the loop below blocks, and the parent
    // would run into its timeout.
    std::fputs("locked\n", stdout);
    std::fflush(stdout);
    // Blocks until end of input, which the parent brings about with closeWriteChannel(). Returning
    // then destroys the lock object, which releases the lock and removes its file.
    while (std::fgetc(stdin) != EOF) { }
    return 0;
}

} // namespace

class TestRecoveryFiles : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void uniqueFilePath_data();
    void uniqueFilePath();
    void pathKeyFollowsTheFileSystem_data();
    void pathKeyFollowsTheFileSystem();
    void standaloneFilePath_data();
    void standaloneFilePath();
    void commitRetries_data();
    void commitRetries();
    void copyRecoveryFileCopiesWithProgress();
    void deleteRecoveryFile_data();
    void deleteRecoveryFile();
    void registryRoundTrip();
    void unreadableRegistryStaysUntouched_data();
    void unreadableRegistryStaysUntouched();
    void discardRefusesForeignPaths_data();
    void discardRefusesForeignPaths();
    void discardRemovesFilesAndEntry();
    void halfFailedDiscardFinishedByListing();
    void listing_data();
    void listing();
    void unsavedDocumentIsListed_data();
    void unsavedDocumentIsListed();
    void listingSkipsActiveRecords();
    void staleLeftovers_data();
    void staleLeftovers();
    void leftoverKeptWhileAnotherInstanceWrites();
    void startupPreference();
    void startupPreferenceFailure();

private:
    // Replaced by init() for every data row; path() may be called only between init() and
    // cleanup(), while the pointer is set.
    std::unique_ptr<QTemporaryDir> dir;
    QString path(const QString &name) const { return dir->filePath(name); }
};

void TestRecoveryFiles::init()
{
    QStandardPaths::setTestModeEnabled(true);
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    qputenv("ZBRX_RUN_ROOT", QFile::encodeName(dir->path()));
    // Guards the user's own data: if the recovery folder did not resolve to a place below the
    // temporary folder, the tests would write and delete in the wrong one.
    QCOMPARE(recoveryFolderPath(), dir->path() + QLatin1String("/data/recovery"));
}

void TestRecoveryFiles::cleanup()
{
    // Reset here and not at the end of each test, since a failed check returns from the test
    // function at once. Zero failures also disarms injected ones that were not used up, as in the
    // row that asks for nine and gets only five attempts.
    failNextRecoveryCommits(0, QFileDevice::NoError);
    PlatformPaths::setPathCaseSensitivityOverride(std::nullopt);
    activeRecordIds().clear();
    activeSnapshotPaths().clear();
    qunsetenv("ZBRX_RUN_ROOT");
    dir.reset();
}

void TestRecoveryFiles::uniqueFilePath_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("wanted");
    QTest::addColumn<QString>("expected");
    const QString snapshot = QStringLiteral("d/a.csv.zbrx-recovery");
    QTest::newRow("free") << QStringList() << QString() << snapshot << snapshot;
    // The number starts at 2 and goes before the last suffix, so the result still ends in
    // .zbrx-recovery.
    QTest::newRow("snapshot exists") << QStringList { snapshot } << QString() << snapshot
                                     << QStringLiteral("d/a.csv_2.zbrx-recovery");
    // A snapshot's baseline has the same name with "-base" appended. The snapshot name counts as
    // free only if that second name is free too, or the new snapshot would share an older one's
    // baseline.
    QTest::newRow("only its baseline exists")
        << QStringList { QStringLiteral("d/a.csv.zbrx-recovery-base") } << QString() << snapshot
        << QStringLiteral("d/a.csv_2.zbrx-recovery");
    QTest::newRow("held by a live manager")
        << QStringList() << snapshot << snapshot << QStringLiteral("d/a.csv_2.zbrx-recovery");
    // The plain name is taken by a snapshot and _2 by a baseline alone, so the search has to
    // repeat both checks for each number and ends at _3.
    QTest::newRow("second name taken by a baseline")
        << QStringList { snapshot, QStringLiteral("d/a.csv_2.zbrx-recovery-base") } << QString()
        << snapshot << QStringLiteral("d/a.csv_3.zbrx-recovery");
    QTest::newRow("no suffix") << QStringList { QStringLiteral("d/notes") } << QString()
                               << QStringLiteral("d/notes") << QStringLiteral("d/notes_2");
    // Only snapshots reserve their baseline's name.
    QTest::newRow("baseline-like name of another file")
        << QStringList { QStringLiteral("d/a.csv-base") } << QString() << QStringLiteral("d/a.csv")
        << QStringLiteral("d/a.csv");
}

void TestRecoveryFiles::uniqueFilePath()
{
    QFETCH(QStringList, existing);
    QFETCH(QString, held);
    QFETCH(QString, wanted);
    QFETCH(QString, expected);
    for (const QString &name : existing)
        QVERIFY(writeFile(path(name), "x"));
    // The name is put into the active set without a file on disk, so only that set can make the
    // function avoid it.
    if (!held.isEmpty())
        activeSnapshotPaths().insert(path(held));
    QCOMPARE(RecoveryManager::uniqueFilePath(path(wanted)), path(expected));
}

void TestRecoveryFiles::pathKeyFollowsTheFileSystem_data()
{
    QTest::addColumn<int>("sensitivity");
    QTest::addColumn<bool>("sameKey");
    QTest::newRow("case-sensitive file system") << int(Qt::CaseSensitive) << false;
    QTest::newRow("case-folding file system") << int(Qt::CaseInsensitive) << true;
}

void TestRecoveryFiles::pathKeyFollowsTheFileSystem()
{
    QFETCH(int, sensitivity);
    QFETCH(bool, sameKey);
    // The override decides whether keys fold case, so both rules can be tested whatever the
    // platform's own one is.
    PlatformPaths::setPathCaseSensitivityOverride(Qt::CaseSensitivity(sensitivity));
    QVERIFY(writeFile(path(QStringLiteral("real/Data.csv")), "x"));
    QVERIFY(QFile::link(path(QStringLiteral("real")), path(QStringLiteral("link"))));

    const QString upper = path(QStringLiteral("real/Data.csv"));
    QCOMPARE(RecoveryManager::pathKey(upper)
                 == RecoveryManager::pathKey(path(QStringLiteral("real/data.csv"))),
             sameKey);
    // An existing file is known by its canonical path, whatever way leads to it.
    QCOMPARE(RecoveryManager::pathKey(path(QStringLiteral("link/./Data.csv"))),
             RecoveryManager::pathKey(upper));
    // Neither file exists, so no canonical path can be looked up. The key must still come out the
    // same after the ".." step, although the folder before it is missing as well.
    QCOMPARE(RecoveryManager::pathKey(path(QStringLiteral("missing/../gone.csv"))),
             RecoveryManager::pathKey(path(QStringLiteral("gone.csv"))));
}

void TestRecoveryFiles::standaloneFilePath_data()
{
    QTest::addColumn<QString>("value");
    QTest::addColumn<bool>("accepted");
    // Without the header entry the result is an empty path and not an error.
    QTest::newRow("absent") << QString() << true;
    QTest::newRow("in the recovery folder")
        << QStringLiteral("data/recovery/unsaved_20240305_140709.csv") << true;
    QTest::newRow("other folder") << QStringLiteral("data/unsaved_20240305_140709.csv") << false;
    QTest::newRow("below the recovery folder")
        << QStringLiteral("data/recovery/sub/unsaved_20240305_140709.csv") << false;
    // This path begins with the recovery folder's own path, so comparing prefixes alone would
    // accept it. Once ".." is resolved the file lies in "data", one level too high.
    QTest::newRow("climbing out of the recovery folder")
        << QStringLiteral("data/recovery/../unsaved_20240305_140709.csv") << false;
    QTest::newRow("not an unsaved copy") << QStringLiteral("data/recovery/index.json") << false;
    QTest::newRow("prefix in another case")
        << QStringLiteral("data/recovery/Unsaved_20240305_140709.csv") << false;
}

void TestRecoveryFiles::standaloneFilePath()
{
    QFETCH(QString, value);
    QFETCH(bool, accepted);
    const QString full = value.isEmpty() ? QString() : path(value);
    QJsonObject header;
    if (!full.isEmpty())
        header.insert(QStringLiteral("standalone_file"), full);
    QString result;
    // The leading :: reaches the free function; inside the class the bare name means the test
    // slot. The call to deleteRecoveryFile() further down needs it for the same reason.
    const QString message = thrownMessage([&] { result = ::standaloneFilePath(header); });
    if (accepted) {
        QCOMPARE(message, noThrow);
        QCOMPARE(result, full);
    } else {
        QCOMPARE(message,
                 QStringLiteral("The recovery snapshot contains an invalid file location."));
    }
}

void TestRecoveryFiles::commitRetries_data()
{
    QTest::addColumn<int>("error");
    QTest::addColumn<int>("failures");
    QTest::addColumn<int>("expectedAttempts");
    QTest::addColumn<bool>("succeeds");
    // Five attempts are the limit. Four failures leave the fifth attempt to succeed, while five
    // failures use all of them up. Permission, rename and open errors are tried again.
    QTest::newRow("permissions, four retries suffice")
        << int(QFileDevice::PermissionsError) << 4 << 5 << true;
    QTest::newRow("permissions, every attempt fails")
        << int(QFileDevice::PermissionsError) << 5 << 5 << false;
    QTest::newRow("rename, once") << int(QFileDevice::RenameError) << 1 << 2 << true;
    QTest::newRow("open, every attempt fails") << int(QFileDevice::OpenError) << 9 << 5 << false;
    // Write and resource errors are not tried again: one attempt is made, even when three failures
    // are queued as in the next row.
    QTest::newRow("write error fails at once") << int(QFileDevice::WriteError) << 1 << 1 << false;
    QTest::newRow("resource error fails at once")
        << int(QFileDevice::ResourceError) << 3 << 1 << false;
}

void TestRecoveryFiles::commitRetries()
{
    QFETCH(int, error);
    QFETCH(int, failures);
    QFETCH(int, expectedAttempts);
    QFETCH(bool, succeeds);
    const QString target = path(QStringLiteral("a.csv.zbrx-recovery"));
    // The earlier content shows whether a failed commit left the target as it was.
    QVERIFY(writeFile(target, "previous"));

    failNextRecoveryCommits(failures, QFileDevice::FileError(error));
    int attempts = 0;
    const QString message = thrownMessage([&] {
        writeRecoveryFileLocked(
            target,
            [&](QIODevice &device) { device.write("attempt " + QByteArray::number(attempts)); },
            [&](int) {
                // Runs once per attempt and before the writer, so the text written carries the
                // number of its own attempt: after four failures the file reads "attempt 5".
                // Returning true lets the operation go on; false would cancel it.
                ++attempts;
                return true;
            });
    });
    QCOMPARE(attempts, expectedAttempts);
    if (succeeds) {
        QCOMPARE(message, noThrow);
        QCOMPARE(readFile(target), "attempt " + QByteArray::number(expectedAttempts));
    } else {
        const QString prefix
            = QStringLiteral("Recovery file \"%1\": Could not replace the file: ").arg(target);
        QVERIFY2(message.startsWith(prefix), qPrintable(message));
        QCOMPARE(readFile(target), QByteArray("previous"));
    }
    // Only the target may be left in the folder, after success and failure alike: no temporary
    // file and no lock.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("a.csv.zbrx-recovery") });
}

void TestRecoveryFiles::copyRecoveryFileCopiesWithProgress()
{
    // The 17 bytes beyond 3 MiB make the last step visible in the progress: one, two and three MiB
    // of 3145745 bytes are 33, 66 and 99 percent when rounded down, and the rest brings 100. The
    // -1 comes before these.
    QByteArray bytes(3 * 1048576 + 17, Qt::Uninitialized);
    // Multiplying by 31 alone would repeat every 256 bytes. The shifted term moves the pattern by
    // one every 2048 bytes and so stretches the period to 512 KiB.
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 31 + (i >> 11));
    const QString source = path(QStringLiteral("a.csv"));
    const QString target = path(QStringLiteral("a.csv.zbrx-recovery-base"));
    QVERIFY(writeFile(source, bytes));
    QList<int> reported;
    copyRecoveryFile(source, target, [&](int percent) {
        reported << percent;
        return true;
    });
    QCOMPARE(readFile(target), bytes);
    QCOMPARE(reported, (QList<int> { -1, 33, 66, 99, 100 }));

    // An empty source has no size to take a percentage of, and it must still replace the longer
    // content left in the target by the first copy. No progress function is passed here, so that
    // argument is optional.
    QVERIFY(writeFile(path(QStringLiteral("empty.csv")), QByteArray()));
    copyRecoveryFile(path(QStringLiteral("empty.csv")), target);
    QCOMPARE(readFile(target), QByteArray());

    const QString missing = path(QStringLiteral("missing.csv"));
    QVERIFY(writeFile(target, "kept"));
    // The message is nested: the outer part names the target that was to be replaced, the inner
    // one the source that could not be read. The target keeps its content, because it is replaced
    // only once the copy is complete.
    const QString message = thrownMessage([&] { copyRecoveryFile(missing, target); });
    QVERIFY2(
        message.startsWith(
            QStringLiteral("Recovery file \"%1\": Recovery file \"%2\": ").arg(target, missing)),
        qPrintable(message));
    QCOMPARE(readFile(target), QByteArray("kept"));
    // The function agrees to -1 and 33 and returns false at 66, so the copy stops partway with
    // part of the data already read.
    const QString canceled = thrownMessage(
        [&] { copyRecoveryFile(source, target, [](int percent) { return percent < 50; }); });
    QCOMPARE(canceled,
             QStringLiteral("Recovery file \"%1\": Recovery operation canceled.").arg(target));
    QCOMPARE(readFile(target), QByteArray("kept"));
}

void TestRecoveryFiles::deleteRecoveryFile_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("removed");
    QTest::newRow("plain file") << "plain" << true;
    QTest::newRow("read-only file") << "read-only file" << true;
    // What counts is that the file is gone afterwards, so a file that was never there is a
    // success.
    QTest::newRow("missing file") << "missing" << true;
    // On Unix, removing a file takes write permission on its folder, not on the file. That is why
    // this row fails while the read-only file above can be deleted.
    QTest::newRow("in a read-only folder") << "read-only folder" << false;
}

void TestRecoveryFiles::deleteRecoveryFile()
{
    QFETCH(QString, kind);
    QFETCH(bool, removed);
    // Folder permissions do not stop the superuser.
    if (kind == QLatin1String("read-only folder"))
        ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
    const QString file = path(QStringLiteral("d/a.csv.zbrx-recovery"));
    QVERIFY(QDir().mkpath(path(QStringLiteral("d"))));
    if (kind != QLatin1String("missing"))
        QVERIFY(writeFile(file, "snapshot"));
    if (kind == QLatin1String("read-only file"))
        QVERIFY(QFile::setPermissions(file, QFileDevice::ReadOwner));
    const QString folder = path(QStringLiteral("d"));
    const QFileDevice::Permissions folderPermissions = QFile::permissions(folder);
    if (kind == QLatin1String("read-only folder"))
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const QString message = thrownMessage([&] { ::deleteRecoveryFile(file); });
    // Restored before the checks: a failed check returns at once, and the temporary folder could
    // not be emptied while this one is read-only.
    QFile::setPermissions(folder, folderPermissions);
    if (removed) {
        QCOMPARE(message, noThrow);
        QVERIFY(!QFileInfo::exists(file));
    } else {
        QCOMPARE(message, QStringLiteral("Could not delete recovery file: %1").arg(file));
        QCOMPARE(readFile(file), QByteArray("snapshot"));
    }
    // An empty path is accepted and does nothing. Records without a baseline, such as those of
    // unsaved documents, carry one.
    QCOMPARE(thrownMessage([] { ::deleteRecoveryFile(QString()); }), noThrow);
}

void TestRecoveryFiles::registryRoundTrip()
{
    // Without a registry file the list is empty, and reading it must not create the recovery
    // folder.
    QCOMPARE(readRegistry(), QJsonArray());
    QVERIFY(!QFileInfo::exists(recoveryFolderPath()));

    const RecoveryRecord a
        = record("a", path("a.csv"), path("a.csv.zbrx-recovery"), path("a.csv.zbrx-recovery-base"));
    const RecoveryRecord b
        = record("b", QString(), path("data/recovery/unsaved_1.zbrx-recovery"), QString());
    // The second argument tells whether the entry is to be removed; false adds it or brings it up
    // to date. New entries go to the end, so a stays before b.
    updateRegistry(a, false);
    updateRegistry(b, false);
    QCOMPARE(readRegistry(), entriesOf({ a, b }));
    const QByteArray text = readFile(registryFilePath());
    QVERIFY2(text.contains("\n    \"files\""), text.constData());
    QCOMPARE(QJsonDocument::fromJson(text).object().value("version").toInt(), 1);

    // An unchanged entry leaves the file alone, down to its time stamp.
    const QDateTime written = QFileInfo(registryFilePath()).lastModified();
    {
        // Set back by 60 seconds because a rewrite right now might get the same time as the first
        // one and go unnoticed. Qt needs the file open to set its time.
        QFile registry(registryFilePath());
        QVERIFY(registry.open(QIODevice::ReadOnly));
        QVERIFY(registry.setFileTime(written.addSecs(-60), QFileDevice::FileModificationTime));
    }
    updateRegistry(b, false);
    QCOMPARE(QFileInfo(registryFilePath()).lastModified(), written.addSecs(-60));

    // The same id with another snapshot replaces the entry in its place, still ahead of b, instead
    // of adding a second one. The third argument adds the "discarded" flag that a later listing
    // acts on.
    RecoveryRecord moved = a;
    moved.snapshot = path("a.csv_2.zbrx-recovery");
    updateRegistry(moved, false, true);
    QJsonObject flagged = recordToJson(moved);
    flagged.insert("discarded", true);
    QCOMPARE(readRegistry(), (QJsonArray { flagged, recordToJson(b) }));
    updateRegistry(moved, true);
    QCOMPARE(readRegistry(), entriesOf({ b }));

    const RecoveryRecord back = recordFromJson(recordToJson(a));
    QCOMPARE(back.id, a.id);
    QCOMPARE(back.source, a.source);
    QCOMPARE(back.snapshot, a.snapshot);
    QCOMPARE(back.baseline, a.baseline);
}

void TestRecoveryFiles::unreadableRegistryStaysUntouched_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::newRow("version 2") << QByteArray(
        R"({"version": 2, "files": [{"id": "a", "snapshot": "/x.zbrx-recovery"}]})");
    QTest::newRow("no version") << QByteArray(R"({"files": []})");
    QTest::newRow("not JSON") << QByteArray("{\"version\": 1, \"files\": [");
}

void TestRecoveryFiles::unreadableRegistryStaysUntouched()
{
    QFETCH(QByteArray, text);
    QVERIFY(writeFile(registryFilePath(), text));
    const QString expected
        = QStringLiteral("Recovery file \"%1\": The recovery file list could not be read.")
              .arg(registryFilePath());
    // A list that cannot be understood is an error and not an empty list. If it were taken as
    // empty, the next update would write a new file over entries that are still there. Even
    // removing an entry is refused, as the call to updateRegistry() shows.
    QCOMPARE(thrownMessage([] { readRegistry(); }), expected);
    QCOMPARE(thrownMessage([] { RecoveryManager::records(); }), expected);
    QCOMPARE(
        thrownMessage([&] { updateRegistry(record("a", {}, path("a.zbrx-recovery"), {}), true); }),
        expected);
    QString error;
    // Unlike the calls above, discardRecord() does not throw: it returns false and passes the same
    // message through its last argument.
    QVERIFY(!RecoveryManager::discardRecord(record("a", {}, path("a.zbrx-recovery"), {}), &error));
    QCOMPARE(error, expected);
    QCOMPARE(readFile(registryFilePath()), text);
}

void TestRecoveryFiles::discardRefusesForeignPaths_data()
{
    QTest::addColumn<QString>("snapshot");
    QTest::addColumn<QString>("baseline");
    QTest::newRow("snapshot without the ending") << "a.csv"
                                                 << "a.csv.zbrx-recovery-base";
    // The ending is compared with its case, so this name is not recognized as a snapshot.
    QTest::newRow("ending in another case") << "a.csv.ZBRX-RECOVERY"
                                            << "";
    QTest::newRow("baseline without the ending") << "a.csv.zbrx-recovery"
                                                 << "a.csv";
}

void TestRecoveryFiles::discardRefusesForeignPaths()
{
    QFETCH(QString, snapshot);
    QFETCH(QString, baseline);
    for (const QString &name : { snapshot, baseline }) {
        if (!name.isEmpty())
            QVERIFY(writeFile(path(name), "precious"));
    }
    const RecoveryRecord entry = record("a", path("a.csv"), path(snapshot),
                                        baseline.isEmpty() ? QString() : path(baseline));
    writeRegistry(entriesOf({ entry }));
    QString error;
    QVERIFY(!RecoveryManager::discardRecord(entry, &error));
    QCOMPARE(error, QStringLiteral("The recovery file list contains an invalid location."));
    // Both files must survive. In the row with the bad baseline the snapshot's own path is
    // acceptable, so deleting it before looking at the baseline would lose it. All paths have to
    // be checked before the first removal.
    for (const QString &name : { snapshot, baseline }) {
        if (!name.isEmpty())
            QCOMPARE(readFile(path(name)), QByteArray("precious"));
    }
}

void TestRecoveryFiles::discardRemovesFilesAndEntry()
{
    const QString standalone = recoveryFolderPath() + "/unsaved_20240305_140709.csv";
    const RecoveryRecord unsaved = record(
        "u", QString(), recoveryFolderPath() + "/unsaved_20240305_140709.zbrx-recovery", QString());
    const RecoveryRecord sourced
        = record("s", path("a.csv"), path("a.csv.zbrx-recovery"), path("a.csv.zbrx-recovery-base"));
    // Only the snapshot's header names the standalone copy; the record passed to discardRecord()
    // does not. The header has to be read before the snapshot is deleted, or the copy would stay
    // behind with nothing pointing to it.
    writeSnapshot(unsaved.snapshot, QJsonObject { { "standalone_file", standalone } });
    QVERIFY(writeFile(standalone, "\"a\"\n"));
    writeSnapshot(sourced.snapshot, QJsonObject { { "source_path", sourced.source } });
    QVERIFY(writeFile(sourced.baseline, "a\n"));
    QVERIFY(writeFile(sourced.source, "a\n"));
    writeRegistry(entriesOf({ unsaved, sourced }));

    // Preset so that the check below proves that success clears the text.
    QString error = "stale";
    QVERIFY(RecoveryManager::discardRecord(unsaved, &error));
    QCOMPARE(error, QString());
    QVERIFY(!QFileInfo::exists(unsaved.snapshot));
    QVERIFY(!QFileInfo::exists(standalone));
    QCOMPARE(readRegistry(), entriesOf({ sourced }));

    QVERIFY(RecoveryManager::discardRecord(sourced, &error));
    QVERIFY(!QFileInfo::exists(sourced.snapshot));
    QVERIFY(!QFileInfo::exists(sourced.baseline));
    // The user's own file is no recovery file and stays, although the record names it as the
    // source.
    QCOMPARE(readFile(sourced.source), QByteArray("a\n"));
    QCOMPARE(readRegistry(), QJsonArray());
}

// A snapshot that cannot be removed (here a folder stands at its path) stops the discard after
// the entry was flagged; once the obstacle is gone, the next listing finishes the job.
void TestRecoveryFiles::halfFailedDiscardFinishedByListing()
{
    const RecoveryRecord entry
        = record("a", path("a.csv"), path("a.csv.zbrx-recovery"), path("a.csv.zbrx-recovery-base"));
    // The inner folder makes the obstacle a folder that is not empty, so it cannot be removed by a
    // plain delete of either a file or a folder.
    QVERIFY(QDir().mkpath(path("a.csv.zbrx-recovery/inside")));
    QVERIFY(writeFile(entry.baseline, "a\n"));
    QVERIFY(writeFile(entry.source, "a\n"));
    writeRegistry(entriesOf({ entry }));

    QString error;
    QVERIFY(!RecoveryManager::discardRecord(entry, &error));
    QCOMPARE(error, QStringLiteral("Could not delete recovery file: %1").arg(entry.snapshot));
    QJsonObject flagged = recordToJson(entry);
    flagged.insert("discarded", true);
    QCOMPARE(readRegistry(), QJsonArray { flagged });
    // The baseline is still there, which shows that nothing more is deleted after the snapshot has
    // failed.
    QVERIFY(QFileInfo::exists(entry.baseline));

    // Still in the way: the listing keeps the entry for another try and lists nothing.
    QCOMPARE(RecoveryManager::records().size(), 0);
    QCOMPARE(readRegistry(), QJsonArray { flagged });

    QVERIFY(QDir(entry.snapshot).removeRecursively());
    // A readable snapshot with its source and baseline present would normally be listed. The flag
    // outweighs that: the listing deletes the files and drops the entry.
    writeSnapshot(entry.snapshot, QJsonObject { { "source_path", entry.source } });
    QCOMPARE(RecoveryManager::records().size(), 0);
    QCOMPARE(readRegistry(), QJsonArray());
    QVERIFY(!QFileInfo::exists(entry.snapshot));
    QVERIFY(!QFileInfo::exists(entry.baseline));
    QCOMPARE(readFile(entry.source), QByteArray("a\n"));
}

void TestRecoveryFiles::listing_data()
{
    QTest::addColumn<QString>("snapshotFolder");
    QTest::addColumn<bool>("snapshotExists");
    QTest::addColumn<QString>("sourceFolder");
    QTest::addColumn<bool>("sourceExists");
    QTest::addColumn<QString>("baselineFolder");
    QTest::addColumn<bool>("baselineExists");
    QTest::addColumn<QByteArray>("snapshotBytes");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<bool>("entryKept");

    // "drive" exists, "unmounted" does not; "data/recovery" is the recovery folder, where a save
    // moves a baseline aside.
    const QString drive = "drive";
    const QString unmounted = "unmounted";
    const QString recovery = "data/recovery";
    // Empty bytes tell the test to write a real snapshot with a header; any other value is written
    // to the file as it is.
    const QByteArray valid;
    // A missing folder may be a drive that is not mounted, so nothing is known about the file and
    // the entry stays, merely unlisted. In the next row the folder exists and the file does not:
    // the snapshot is gone, and entry and baseline go with it.
    QTest::newRow("snapshot folder missing")
        << unmounted << false << unmounted << false << recovery << true << valid << false << true;
    QTest::newRow("snapshot missing from an existing folder")
        << drive << false << drive << true << recovery << true << valid << false << false;
    QTest::newRow("source and baseline folders missing")
        << drive << true << unmounted << false << unmounted << false << valid << false << true;
    // The baseline is known to be gone, but the source may come back with its folder. One unknown
    // place is enough to hold the entry back without listing it.
    QTest::newRow("source folder missing, baseline gone from its folder")
        << drive << true << unmounted << false << drive << false << valid << false << true;
    // Both folders can be reached, so both files are known to be gone. The snapshot is then listed
    // and not held back.
    QTest::newRow("source and baseline gone from existing folders")
        << drive << true << drive << false << drive << false << valid << true << true;
    QTest::newRow("source there") << drive << true << drive << true << drive << false << valid
                                  << true << true;
    // One file to restore from is enough, even while the source's folder is out of reach.
    QTest::newRow("only the baseline there")
        << drive << true << unmounted << false << recovery << true << valid << true << true;
    QTest::newRow("unreadable header is listed with its error")
        << drive << true << drive << true << drive << true << QByteArray("garbage") << true << true;
}

void TestRecoveryFiles::listing()
{
    QFETCH(QString, snapshotFolder);
    QFETCH(bool, snapshotExists);
    QFETCH(QString, sourceFolder);
    QFETCH(bool, sourceExists);
    QFETCH(QString, baselineFolder);
    QFETCH(bool, baselineExists);
    QFETCH(QByteArray, snapshotBytes);
    QFETCH(bool, listed);
    QFETCH(bool, entryKept);

    QVERIFY(QDir().mkpath(path("drive")));
    QVERIFY(QDir().mkpath(recoveryFolderPath()));
    const RecoveryRecord entry
        = record("a", path(sourceFolder + "/a.csv"), path(snapshotFolder + "/a.csv.zbrx-recovery"),
                 path(baselineFolder + "/a.csv.zbrx-recovery-base"));
    const QJsonObject header { { "id", "a" },
                               { "source_path", entry.source },
                               { "empty_baseline", false } };
    if (snapshotExists) {
        if (snapshotBytes.isEmpty())
            writeSnapshot(entry.snapshot, header);
        else
            QVERIFY(writeFile(entry.snapshot, snapshotBytes));
    }
    if (sourceExists)
        QVERIFY(writeFile(entry.source, "a\n"));
    if (baselineExists)
        QVERIFY(writeFile(entry.baseline, "a\n"));
    // This record needs neither source nor baseline and is listed in every row. It shows that a
    // neighbor that is dropped or held back does not stop the listing.
    const RecoveryRecord other = record("b", QString(), path("drive/b.zbrx-recovery"), QString());
    writeSnapshot(other.snapshot, QJsonObject { { "empty_baseline", true } });
    writeRegistry(entriesOf({ entry, other }));
    const QByteArray before = readFile(registryFilePath());

    const QList<RecoveryRecord> records = RecoveryManager::records();
    QStringList ids;
    for (const RecoveryRecord &each : records)
        ids << each.id;
    const QStringList expectedIds = listed ? QStringList { "a", "b" } : QStringList { "b" };
    QCOMPARE(ids, expectedIds);
    if (listed) {
        const RecoveryRecord &first = records.first();
        QCOMPARE(first.snapshot, entry.snapshot);
        QCOMPARE(first.baseline, entry.baseline);
        if (snapshotBytes.isEmpty()) {
            QCOMPARE(first.header, header);
            QCOMPARE(first.message, QString());
        } else {
            // A header that cannot be read does not hide the record: it is listed with an empty
            // header and the reason in its message.
            QCOMPARE(first.header, QJsonObject());
            QCOMPARE(
                first.message,
                QStringLiteral("The recovery snapshot is damaged or uses an unsupported format."));
        }
    }
    // Comparing the raw bytes proves more than equal entries would: a listing that drops nothing
    // leaves the registry as it was.
    if (entryKept)
        QCOMPARE(readFile(registryFilePath()), before);
    else
        QCOMPARE(readRegistry(), entriesOf({ other }));
    // Only an entry whose snapshot is known to be gone takes its baseline along; the snapshot
    // itself is never removed by a listing that merely finds nothing to restore from.
    if (baselineExists)
        QCOMPARE(QFileInfo::exists(entry.baseline), entryKept);
    QCOMPARE(QFileInfo::exists(entry.snapshot), snapshotExists);
}

void TestRecoveryFiles::unsavedDocumentIsListed_data()
{
    QTest::addColumn<bool>("copyExists");
    QTest::addColumn<QString>("message");
    QTest::newRow("with its copy") << true << QString();
    // The loss of the copy cannot be undone, yet the record is listed with this message, and
    // neither its entry nor its snapshot is removed.
    QTest::newRow("its copy gone")
        << false << "The copy of this unsaved document is missing. It cannot be restored.";
}

void TestRecoveryFiles::unsavedDocumentIsListed()
{
    QFETCH(bool, copyExists);
    QFETCH(QString, message);
    QVERIFY(QDir().mkpath(path("drive")));
    QVERIFY(QDir().mkpath(recoveryFolderPath()));
    const QString copy = QDir(recoveryFolderPath()).filePath("unsaved_20240305_140709.csv");
    if (copyExists)
        QVERIFY(writeFile(copy, "a\n"));
    const RecoveryRecord unsaved
        = record("u", QString(), path("drive/unsaved.zbrx-recovery"), QString());
    const QJsonObject header { { "id", "u" }, { "standalone_file", copy } };
    writeSnapshot(unsaved.snapshot, header);
    writeRegistry(entriesOf({ unsaved }));
    const QByteArray before = readFile(registryFilePath());

    const QList<RecoveryRecord> records = RecoveryManager::records();
    QCOMPARE(records.size(), 1);
    QCOMPARE(records.first().id, QStringLiteral("u"));
    QCOMPARE(records.first().message, message);
    QCOMPARE(readFile(registryFilePath()), before);
    QVERIFY(QFileInfo::exists(unsaved.snapshot));
}

void TestRecoveryFiles::listingSkipsActiveRecords()
{
    const RecoveryRecord open
        = record("open", path("a.csv"), path("a.csv.zbrx-recovery"), QString());
    // Neither entry has a snapshot file although the folder exists, which normally costs an entry
    // its place. The first one keeps it because its id is active; the second has no id, so nothing
    // protects it and it is dropped.
    writeRegistry(entriesOf({ open, record(QString(), {}, path("x.zbrx-recovery"), {}) }));
    activeRecordIds().insert("open");
    QCOMPARE(RecoveryManager::records().size(), 0);
    QCOMPARE(readRegistry(), entriesOf({ open }));
}

void TestRecoveryFiles::staleLeftovers_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("removed");
    const QString recovery = "data/recovery";
    // A temporary file has the final name plus a dot and six random characters, the pattern
    // QSaveFile uses. The name before them must be that of a snapshot or baseline, so neither five
    // characters nor a plain data.csv.AbC123 is enough.
    QTest::newRow("snapshot temporary") << "drive"
                                        << "data.csv.zbrx-recovery.AbC123" << true;
    QTest::newRow("baseline temporary") << "drive"
                                        << "data.csv.zbrx-recovery-base.x1Y2z3" << true;
    QTest::newRow("stale lock") << "drive"
                                << "data.csv.zbrx-recovery.lock" << true;
    QTest::newRow("five random letters") << "drive"
                                         << "data.csv.zbrx-recovery.AbC12" << false;
    QTest::newRow("other file") << "drive"
                                << "data.csv.AbC123" << false;
    // Unsaved copies and the registry have leftovers only in the recovery folder. The same names
    // elsewhere may belong to someone else and stay, as the rows for "drive" show.
    QTest::newRow("unsaved copy lock in the recovery folder")
        << recovery << "unsaved_20240305_140709_2.csv.lock" << true;
    QTest::newRow("unsaved copy lock elsewhere") << "drive"
                                                 << "unsaved_20240305_140709_2.csv.lock" << false;
    QTest::newRow("registry temporary") << recovery << "index.json.Qw3rTy" << true;
    QTest::newRow("registry temporary elsewhere") << "drive"
                                                  << "index.json.Qw3rTy" << false;
    // The date part must have the full eight digits; "2024" alone does not match, even inside the
    // recovery folder.
    QTest::newRow("unsaved name of another form")
        << recovery << "unsaved_2024_140709.csv.AbC123" << false;
}

void TestRecoveryFiles::staleLeftovers()
{
    QFETCH(QString, folder);
    QFETCH(QString, name);
    QFETCH(bool, removed);
    const QString leftover = path(folder + "/" + name);
    // A lock file written by a process that no longer runs.
    const QByteArray deadLock = "2147480000\nzbrx\n" + QSysInfo::machineHostName().toUtf8() + "\n";
    // The lock names this machine because QLockFile can look up a process id only on its own host;
    // with another host's name the dead process would not be noticed.
    QVERIFY(writeFile(leftover, name.endsWith(".lock") ? deadLock : QByteArray("partial")));
    QVERIFY(writeFile(path("drive/data.csv.zbrx-recovery"), "snapshot"));
    const RecoveryRecord entry
        = record("a", path("drive/data.csv"), path("drive/data.csv.zbrx-recovery"), QString());
    // The cleanup below is called without extra files, so this entry is what leads it to the
    // "drive" folder.
    writeRegistry(entriesOf({ entry }));

    cleanupRecoveryFolders();
    QCOMPARE(QFileInfo::exists(leftover), !removed);
    QCOMPARE(readFile(path("drive/data.csv.zbrx-recovery")), QByteArray("snapshot"));
    QVERIFY(QFileInfo::exists(registryFilePath()));
    // No lock taken for the check stays behind.
    if (!name.endsWith(".lock"))
        QVERIFY(!QFileInfo::exists(path("drive/data.csv.zbrx-recovery.lock")));
}

void TestRecoveryFiles::leftoverKeptWhileAnotherInstanceWrites()
{
    const QString snapshot = path("drive/data.csv.zbrx-recovery");
    const QString leftover = snapshot + ".AbC123";
    QVERIFY(writeFile(snapshot, "snapshot"));
    QVERIFY(writeFile(leftover, "partial"));

    QProcess holder;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The variable is set for the child only. The same program is started again and, finding it,
    // takes the lock instead of running the tests.
    environment.insert(holdLockVariable, snapshot + ".lock");
    holder.setProcessEnvironment(environment);
    holder.start(QCoreApplication::applicationFilePath(), {});
    QVERIFY(holder.waitForStarted());
    // The cleanup may start only once the child has reported its lock. Without the wait the
    // leftover could be deleted before the lock exists, and the test would fail by chance.
    QVERIFY(holder.waitForReadyRead(30000));
    QCOMPARE(holder.readLine(), QByteArray("locked\n"));

    // The file the other instance writes is given by the caller, as the start-up passes recent
    // files.
    cleanupRecoveryFolders({ path("drive/data.csv") });
    QVERIFY(QFileInfo::exists(leftover));
    QVERIFY(QFileInfo::exists(snapshot + ".lock"));

    // Closing the child's input ends its loop, and it releases the lock as it returns. The same
    // cleanup call now removes the leftover, which shows that the lock alone had protected it.
    holder.closeWriteChannel();
    QVERIFY(holder.waitForFinished(30000));
    QCOMPARE(holder.exitCode(), 0);
    cleanupRecoveryFolders({ path("drive/data.csv") });
    QVERIFY(!QFileInfo::exists(leftover));
    QCOMPARE(readFile(snapshot), QByteArray("snapshot"));
}

void TestRecoveryFiles::startupPreference()
{
    // The preference is true when nothing was saved, and asking for it must not create the
    // recovery folder.
    QVERIFY(RecoveryManager::showAtStartup());
    QVERIFY(!QFileInfo::exists(recoveryFolderPath()));
    QString error = "stale";
    QVERIFY(RecoveryManager::setShowAtStartup(false, &error));
    QVERIFY(!RecoveryManager::showAtStartup());
    QVERIFY(readFile(recoveryFolderPath() + "/preferences.ini").contains("show_at_startup=false"));
    QVERIFY(RecoveryManager::setShowAtStartup(true, &error));
    QVERIFY(RecoveryManager::showAtStartup());
}

void TestRecoveryFiles::startupPreferenceFailure()
{
    // A file where the recovery folder should be.
    QVERIFY(writeFile(recoveryFolderPath(), "not a folder"));
    QString error;
    QVERIFY(!RecoveryManager::setShowAtStartup(false, &error));
    QCOMPARE(error, QStringLiteral("The Recovery Window startup preference could not be saved."));
    // The failed save must not change the answer: the preference still has its default.
    QVERIFY(RecoveryManager::showAtStartup());
}

int main(int argc, char **argv)
{
    // Checked before anything else, so that the child never runs the tests and cannot start
    // children of its own.
    if (qEnvironmentVariableIsSet(holdLockVariable)) {
        QCoreApplication app(argc, argv);
        return holdLock(qEnvironmentVariable(holdLockVariable));
    }
    QCoreApplication app(argc, argv);
    TestRecoveryFiles test;
    // QTEST_MAIN would do this itself; the hand-written main() has to, so that QFINDTESTDATA can
    // resolve paths relative to the source.
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_recovery_files.moc"
