/*
 * Drives real table views through edit, snapshot, save and rename, and checks after each step
 * which recovery files exist, which bytes they hold and what the registry entry says. Each test
 * builds its own RecoveryViewFixture, where the manager's record, the stored entry and the table
 * model have to agree. init() and cleanup() bracket every test because the message box seam and
 * the operation-running flag belong to whole classes and would otherwise reach the next test. Rows
 * that need a read-only folder go through ZBRX_RUN_UNPRIVILEGED_IF_ROOT first and give the folder
 * its write permission back at the end.
 */
#include "recoveryviewfixture.h"
#include "support/unprivilegedrun.h"

#include <QSignalSpy>
#include <QtTest>

// Snapshots and baselines across saves, saves under new names and renames, over real views and
// files.
class TestRecoverySave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void editSaveKeepsBaseline();
    void saveWithoutSnapshotLeavesTheBaselineToTheNextSnapshot();
    void streamEditSaveRemovesEverything();
    void saveAsMovesBaseline_data();
    void saveAsMovesBaseline();
    void cancelledPreservingRefusesSave();
    void baselineBesideReadOnlySourceGoesToRecoveryFolder();
    void renameMovesSnapshotFiles_data();
    void renameMovesSnapshotFiles();
    void saveDuringAnotherTaskIsRefused();
    void skippedRefreshLetsSaveThrough_data();
    void skippedRefreshLetsSaveThrough();
};

namespace {

// Compared with saveError both ways: the cancelled save must give this text, the read-only save
// must give another one.
const QString canceledText = QStringLiteral("Recovery operation canceled.");

// The suffix goes after the whole name, extension included: /tmp/x/table.csv gives
// /tmp/x/table.csv.zbrx-recovery-base.
QString besideAsBaseline(const QString &file)
{
    return QFileInfo(file).absoluteFilePath() + QStringLiteral(".zbrx-recovery-base");
}

} // namespace

void TestRecoverySave::init()
{
    MsgBox::enableTestSeam({});
}

// A failed check returns from its test at once, so requests may be left unread and the running
// flag left set. With the flag still set, later saves would be refused.
void TestRecoverySave::cleanup()
{
    MsgBox::disableTestSeam();
    MsgBox::takeTestRequests();
    RecoveryManager::setRecoveryOperationRunning(false);
}

void TestRecoverySave::editSaveKeepsBaseline()
{
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    QVERIFY(QFileInfo::exists(f.record().snapshot));
    QVERIFY(f.edit());
    QVERIFY(f.save());
    QVERIFY(!QFileInfo::exists(f.record().snapshot));
    const QString baseline = f.record().baseline;
    QCOMPARE(baseline, besideAsBaseline(f.path));
    // The baseline holds the bytes the table was loaded from, not the ones just saved.
    QCOMPARE(RecoveryViewFixture::bytesOf(baseline), RecoveryViewFixture::gridCsv());
    // Without this check the test would also pass if the save had written nothing, since the file
    // would still equal the baseline.
    QVERIFY(RecoveryViewFixture::bytesOf(f.path) != RecoveryViewFixture::gridCsv());
    QCOMPARE(f.entry().value("baseline").toString(), baseline);

    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const QJsonObject header = readSnapshotHeader(f.record().snapshot);
    QCOMPARE(header.value("baseline_path").toString(), baseline);
    // The hash must belong to the baseline named beside it, so a header where one of the two is
    // stale fails here.
    QCOMPARE(header.value("baseline_hash").toString().toLatin1(),
             RecoveryViewFixture::digestOf(baseline));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestRecoverySave::saveWithoutSnapshotLeavesTheBaselineToTheNextSnapshot()
{
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    QVERIFY(f.save());
    // No snapshot names the loaded bytes, so nothing of them is copied for the save.
    QVERIFY(!QFileInfo::exists(f.record().baseline));
    // A record without a path would pass the check above as well, so the place beside the file is
    // looked at too.
    QVERIFY(!QFileInfo::exists(besideAsBaseline(f.path)));
    QVERIFY(RecoveryViewFixture::bytesOf(f.path) != RecoveryViewFixture::gridCsv());

    // The table still stands on the bytes it loaded: the first snapshot keeps them.
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const QString baseline = f.record().baseline;
    QCOMPARE(baseline, besideAsBaseline(f.path));
    QCOMPARE(RecoveryViewFixture::bytesOf(baseline), RecoveryViewFixture::gridCsv());
    const QJsonObject header = readSnapshotHeader(f.record().snapshot);
    QCOMPARE(header.value("baseline_path").toString(), baseline);
    QCOMPARE(header.value("baseline_hash").toString().toLatin1(),
             RecoveryViewFixture::digestOf(baseline));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

// In this mode a save ends the recovery state altogether: snapshot, baseline and entry are all
// gone, unlike in editSaveKeepsBaseline(), where the baseline outlives the save.
void TestRecoverySave::streamEditSaveRemovesEverything()
{
    RecoveryViewFixture f(STREAM_EDIT);
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    // Copied before the save, because the old paths are the ones that must be gone afterwards,
    // whatever the record says by then.
    const RecoveryRecord before = f.record();
    QVERIFY(QFileInfo::exists(before.snapshot));
    // Proves that an entry was there, so the empty entry after the save means it was removed and
    // not that it was never written.
    QVERIFY(!f.entry().isEmpty());
    QVERIFY(f.save());
    QVERIFY(!QFileInfo::exists(before.snapshot));
    QVERIFY(!QFileInfo::exists(before.baseline));
    QVERIFY(f.entry().isEmpty());
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestRecoverySave::saveAsMovesBaseline_data()
{
    QTest::addColumn<bool>("oldFolderWritable");
    QTest::newRow("baseline renamed beside the new file") << true;
    QTest::newRow("failing rename keeps the old path") << false;
}

// A save under a new name takes the baseline along. Renaming a file out of a folder needs write
// permission on that folder, so in the read-only row the move fails and the record goes on naming
// the old file.
void TestRecoverySave::saveAsMovesBaseline()
{
    QFETCH(bool, oldFolderWritable);
    // Permission bits do not stop root, so the failing row only means something for an ordinary
    // user.
    if (!oldFolderWritable)
        ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    // The snapshot makes the save keep a baseline; without one, as the test further up shows,
    // there would be nothing to move.
    QVERIFY(f.manager().snapshotNow());
    QVERIFY(f.save());
    const QString oldBaseline = f.record().baseline;
    QVERIFY(QFileInfo::exists(oldBaseline));

    const QString other = f.dir.path() + QStringLiteral("/elsewhere");
    QVERIFY(QDir().mkpath(other));
    const QString target = other + QStringLiteral("/renamed.csv");
    QVERIFY(f.edit());
    // Read-only from here on and not earlier, because the snapshot, the first save and the
    // baseline all had to be written first.
    RecoveryViewFixture::setReadOnly(f.folder, !oldFolderWritable);
    QVERIFY(f.save(target));
    QCOMPARE(f.model->filePath(), target);
    QCOMPARE(f.record().source, QFileInfo(target).absoluteFilePath());

    const QString expected = oldFolderWritable ? besideAsBaseline(target) : oldBaseline;
    QCOMPARE(f.record().baseline, expected);
    QVERIFY(QFileInfo::exists(expected));
    // A move and not a copy: with a writable folder the old file must be gone.
    QCOMPARE(QFileInfo::exists(oldBaseline), !oldFolderWritable);
    QCOMPARE(RecoveryViewFixture::bytesOf(expected), RecoveryViewFixture::gridCsv());
    QCOMPARE(f.entry().value("baseline").toString(), expected);
    QCOMPARE(f.entry().value("source").toString(), QFileInfo(target).absoluteFilePath());
    // Files cannot be deleted from a read-only folder, so the permission returns before the
    // fixture goes.
    RecoveryViewFixture::setReadOnly(f.folder, false);
}

// Preserving the loaded bytes comes before the save proper. Cancelling it must stop the save
// there, with the file as it was loaded and no baseline left behind.
void TestRecoverySave::cancelledPreservingRefusesSave()
{
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    QSignalSpy started(f.model, &TableModel::saveStartedSignal);
    // The task is picked by its label, so this text has to match the one used for the preserving
    // task.
    RecoveryManager::cancelNextTaskForTesting(QStringLiteral("Preserving recovery source..."));
    QVERIFY(!f.save());
    QCOMPARE(f.model->tableData.saveError, canceledText);
    // The signal marks the border between the two kinds of failure: a refusal for recovery's sake
    // comes before it, a failed write after it.
    QCOMPARE(started.count(), 0);
    QCOMPARE(RecoveryViewFixture::bytesOf(f.path), RecoveryViewFixture::gridCsv());
    QVERIFY(!QFileInfo::exists(f.record().baseline));

    // The refusal lasts only as long as the cancel.
    QVERIFY(f.save());
    QVERIFY(f.model->tableData.saveError.isEmpty());
}

void TestRecoverySave::baselineBesideReadOnlySourceGoesToRecoveryFolder()
{
    ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    RecoveryViewFixture::setReadOnly(f.folder, true);
    QSignalSpy started(f.model, &TableModel::saveStartedSignal);
    // The save goes ahead; in a read-only folder the file itself cannot be replaced either, and
    // that, not recovery, is the reason it gives.
    QVERIFY(!f.save());
    QCOMPARE(started.count(), 1);
    QVERIFY(f.model->tableData.saveError != canceledText);
    QVERIFY(!f.model->tableData.saveError.isEmpty());

    // In the recovery folder the file is named after the record's id instead of the source: an id
    // of abc gives abc.zbrx-recovery-base.
    const QString moved = QFileInfo(recoveryFolderPath()).absoluteFilePath() + QLatin1Char('/')
        + f.record().id + QStringLiteral(".zbrx-recovery-base");
    QCOMPARE(f.record().baseline, moved);
    QCOMPARE(RecoveryViewFixture::bytesOf(moved), RecoveryViewFixture::gridCsv());
    QCOMPARE(f.entry().value("baseline").toString(), moved);
    QVERIFY(!QFileInfo::exists(besideAsBaseline(f.path)));
    RecoveryViewFixture::setReadOnly(f.folder, false);
}

void TestRecoverySave::renameMovesSnapshotFiles_data()
{
    QTest::addColumn<bool>("oldFolderWritable");
    QTest::newRow("old files removed") << true;
    QTest::newRow("old files that cannot go stay, registry on the new ones") << false;
}

// The test renames the file itself and then tells the model, so setFilePath() alone has to bring
// the recovery files along. The new ones must be complete whether or not the old ones could be
// removed.
void TestRecoverySave::renameMovesSnapshotFiles()
{
    QFETCH(bool, oldFolderWritable);
    if (!oldFolderWritable)
        ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    // No snapshot exists at this save, so the baseline is made by snapshotNow() below. From then
    // on the record has two files to move.
    QVERIFY(f.save());
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const RecoveryRecord old = f.record();
    QVERIFY(QFileInfo::exists(old.snapshot));
    QVERIFY(QFileInfo::exists(old.baseline));
    // Kept in memory, since the old snapshot is gone afterwards in the writable row.
    const QByteArray snapshotBytes = RecoveryViewFixture::bytesOf(old.snapshot);

    const QString other = f.dir.path() + QStringLiteral("/renamed");
    QVERIFY(QDir().mkpath(other));
    const QString renamed = other + QStringLiteral("/people.csv");
    QVERIFY(QFile::rename(f.path, renamed));
    RecoveryViewFixture::setReadOnly(f.folder, !oldFolderWritable);
    f.model->setFilePath(renamed);

    const QString source = QFileInfo(renamed).absoluteFilePath();
    QCOMPARE(f.record().source, source);
    QCOMPARE(f.record().snapshot, source + QStringLiteral(".zbrx-recovery"));
    QCOMPARE(f.record().baseline, source + QStringLiteral(".zbrx-recovery-base"));
    QCOMPARE(RecoveryViewFixture::bytesOf(f.record().snapshot), snapshotBytes);
    QCOMPARE(RecoveryViewFixture::bytesOf(f.record().baseline), RecoveryViewFixture::gridCsv());
    QCOMPARE(f.entry().value("snapshot").toString(), f.record().snapshot);
    QCOMPARE(f.entry().value("baseline").toString(), f.record().baseline);
    // The active list must swap the old path for the new one even in the row where the old file is
    // still on disk.
    QVERIFY(activeSnapshotPaths().contains(f.record().snapshot));
    QVERIFY(!activeSnapshotPaths().contains(old.snapshot));

    QCOMPARE(QFileInfo::exists(old.snapshot), !oldFolderWritable);
    QCOMPARE(QFileInfo::exists(old.baseline), !oldFolderWritable);
    const QList<MsgBox::Request> shown = MsgBox::takeTestRequests();
    // Two files stay behind in the read-only row, yet only one box is shown for them.
    QCOMPARE(shown.size(), oldFolderWritable ? 0 : 1);
    if (!oldFolderWritable)
        QCOMPARE(shown.first().title, QStringLiteral("Recovery Window"));
    RecoveryViewFixture::setReadOnly(f.folder, false);
}

void TestRecoverySave::saveDuringAnotherTaskIsRefused()
{
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    // Only the flag is set and no real task runs, so the refusal comes from the flag alone.
    RecoveryManager::setRecoveryOperationRunning(true);
    QVERIFY(!f.save());
    QCOMPARE(f.model->tableData.saveError,
             QStringLiteral("A recovery operation is already in progress."));
    QCOMPARE(RecoveryViewFixture::bytesOf(f.path), RecoveryViewFixture::gridCsv());
    RecoveryManager::setRecoveryOperationRunning(false);
    QVERIFY(f.save());
}

void TestRecoverySave::skippedRefreshLetsSaveThrough_data()
{
    QTest::addColumn<QString>("busy");
    QTest::newRow("undo group open") << QStringLiteral("group");
    QTest::newRow("overlay batch open") << QStringLiteral("batch");
}

// A snapshot that cannot be refreshed because the table is in the middle of something is no
// reason to refuse the save, nor the next one.
void TestRecoverySave::skippedRefreshLetsSaveThrough()
{
    QFETCH(QString, busy);
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    // The snapshot is now one edit behind the table, so the save has something to refresh.
    QVERIFY(f.edit());
    EditableDataContainer *storage = f.model->tableData.editableContainer();
    QVERIFY(storage);
    if (busy == QLatin1String("group")) {
        f.view->beginUndoGroup(QStringLiteral("script"));
        // An edit inside the group, so that the open group is not empty when the save comes.
        QVERIFY(f.edit());
    } else {
        storage->overlay.beginBatch();
    }
    for (int i = 0; i < 2; ++i) {
        QVERIFY2(f.model->saveCurrentFile(false, false), qPrintable(f.model->tableData.saveError));
        QVERIFY(f.model->tableData.saveError.isEmpty());
    }
    // Saved, the table no longer needs the snapshot.
    QVERIFY(!QFileInfo::exists(f.record().snapshot));
    if (busy == QLatin1String("group"))
        f.view->endUndoGroup(false);
    else
        storage->overlay.endBatch();
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

QTEST_MAIN(TestRecoverySave)
#include "tst_recovery_save.moc"
