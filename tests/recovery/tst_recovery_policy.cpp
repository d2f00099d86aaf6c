#include "recoveryviewfixture.h"
#include "platform/platformmemory.h"
#include "support/smalldisk.h"
#include "support/unprivilegedrun.h"
#include "table/view/tabledelegate.h"

#include <QKeyEvent>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QLockFile>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include <algorithm>
#include <memory>

// When a table view's snapshots are written, kept and removed, over real views and files, with
// the policy's clock moved by the test.
class TestRecoveryPolicy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();
    void triggers_data();
    void triggers();
    void everyTableIsCheckedOnItsOwn_data();
    void everyTableIsCheckedOnItsOwn();
    void undoToCleanDeletesSnapshotKeepsBaseline();
    void undoToCleanWhileTheSnapshotIsWritten();
    void undoToLastSnapshotWritesNothing();
    void failureIsShownOnce();
    void typingAcrossASnapshotKeepsEveryKey();
    void fullDiskFailureStaysInSightWhileTyping();
    void cancelIsSilentAndPauses();
    void busyTableWaits_data();
    void busyTableWaits();
    void turningOffDeletesSnapshot();
    void turningOffWhileTheSnapshotIsWritten();
    void readOnlyTableNeverGetsOne();
    void unsavedDocumentAlternatesStandaloneCopies();
    void transposeIsInTheHeader_data();
    void transposeIsInTheHeader();
    void closingRemovesEverything_data();
    void closingRemovesEverything();
    void reloadStartsAfresh();
    void backgroundSnapshotRestoresTheTable_data();
    void backgroundSnapshotRestoresTheTable();
    void keysTypedDuringBackgroundSnapshot_data();
    void keysTypedDuringBackgroundSnapshot();
    void backgroundSnapshotStopsForTheStorage_data();
    void backgroundSnapshotStopsForTheStorage();
    void editsWhileTheSnapshotIsWritten_data();
    void editsWhileTheSnapshotIsWritten();
    void snapshotBeyondMemoryIsWrittenWhileHeld_data();
    void snapshotBeyondMemoryIsWrittenWhileHeld();
};

namespace {

const QString snapshotTitle = QStringLiteral("Auto-Save Recovery Snapshot");

// Lets queued work (the 20-step trigger, the background snapshot it starts, a queued message
// box) run.
void settle()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
    QVERIFY(QTest::qWaitFor([] { return !RecoveryManager::isTaskRunning(); }));
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// Shows the fixture's view with the keyboard on the cell; returns the window the keys go to.
QWindow *showForTyping(RecoveryViewFixture &f, int row, int col)
{
    f.view->setItemDelegate(new TableDelegate(f.view.get()));
    f.view->resize(400, 300);
    f.view->show();
    QApplication::setActiveWindow(f.view.get());
    if (!QTest::qWaitForWindowActive(f.view.get()))
        return nullptr;
    f.view->setFocus();
    f.view->moveSelection(row, col);
    return f.view->windowHandle();
}

// Opens the view over a table of thirty rows at path, shown, with the keyboard on cell (0, 0);
// returns the window the keys go to.
QWindow *showForTyping(RecoveryViewFixture &f, const QString &path)
{
    f.close();
    f.path = path;
    {
        QFile file(f.path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return nullptr;
        for (int r = 0; r < 30; ++r)
            file.write("r" + QByteArray::number(r) + ",x\n");
    }
    f.open(EDIT);
    return showForTyping(f, 0, 0);
}

// The key presses of "E<n>" and Enter.
QList<QKeyEvent *> keysOf(int n)
{
    QList<QKeyEvent *> keys;
    for (const QChar ch : QStringLiteral("E%1").arg(n)) {
        const int key = ch.isDigit() ? Qt::Key_0 + ch.digitValue() : Qt::Key_E;
        keys << new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
    }
    keys << new QKeyEvent(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    return keys;
}

// Types "E<n>" and Enter as the window system hands keys to the window: now, or queued behind
// what the application still has to do.
void typeValue(QWindow *window, int n, bool queued)
{
    for (QKeyEvent *key : keysOf(n)) {
        if (queued) {
            QCoreApplication::postEvent(window, key);
        } else {
            QCoreApplication::sendEvent(window, key);
            delete key;
        }
    }
}

// Column 0 of the first 26 rows: the 25 values typed and the row after them.
QStringList typedColumn(const RecoveryViewFixture &f)
{
    QStringList cells;
    for (int r = 0; r <= 25; ++r)
        cells << f.model->data(f.model->index(r, 0), Qt::EditRole).toString();
    return cells;
}

QStringList typedValues()
{
    QStringList cells;
    for (int n = 1; n <= 25; ++n)
        cells << QStringLiteral("E%1").arg(n);
    return cells << QStringLiteral("r25");
}

// The table's cells as a save writes them: plain cells, "," and CRLF.
QByteArray csvOf(const TableModel &model)
{
    QByteArray csv;
    for (int r = 0; r < model.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < model.columnCount(); ++c)
            cells << model.data(model.index(r, c), Qt::EditRole).toString();
        csv += cells.join(QLatin1Char(',')).toUtf8() + "\r\n";
    }
    return csv;
}

// What a restore of the record gives, as the recovery window writes it out.
QByteArray recoveredCsv(const RecoveryRecord &record, const QString &folder)
{
    const QString target = folder + QStringLiteral("/recovered.csv");
    QFile::remove(target);
    RecoveryManager::writeRecoveredFile(record, target, {});
    return RecoveryViewFixture::bytesOf(target);
}

bool progressDialogShown()
{
    const QWidgetList windows = QApplication::topLevelWidgets();
    return std::any_of(windows.cbegin(), windows.cend(), [](const QWidget *window) {
        return window->isVisible() && qobject_cast<const QProgressDialog *>(window);
    });
}

} // namespace

void TestRecoveryPolicy::init()
{
    MsgBox::enableTestSeam({});
}

void TestRecoveryPolicy::cleanup()
{
    RecoveryManager::holdSnapshotWritesForTesting(false);
    PlatformMemory::clearTestOverride();
    MsgBox::disableTestSeam();
    MsgBox::takeTestRequests();
}

void TestRecoveryPolicy::triggers_data()
{
    QTest::addColumn<int>("edits");
    QTest::addColumn<bool>("writtenAtOnce");
    QTest::newRow("19 quick edits wait for the minute") << 19 << false;
    QTest::newRow("20 quick edits write at once") << 20 << true;
}

void TestRecoveryPolicy::triggers()
{
    QFETCH(int, edits);
    QFETCH(bool, writtenAtOnce);
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    f.elapse(30000);
    QVERIFY(f.edit(edits - 1));
    QCOMPARE(f.view->undoHistory()->index(), edits);
    if (writtenAtOnce) {
        QTRY_VERIFY(QFileInfo::exists(f.record().snapshot));
        return;
    }
    settle();
    f.check();
    QVERIFY(f.record().snapshot.isEmpty() || !QFileInfo::exists(f.record().snapshot));
    // The minute counts from the first edit, not the last.
    f.elapse(29999);
    f.check();
    QVERIFY(f.record().snapshot.isEmpty() || !QFileInfo::exists(f.record().snapshot));
    f.elapse(1);
    f.check();
    QVERIFY(QFileInfo::exists(f.record().snapshot));
    const QJsonObject header = readSnapshotHeader(f.record().snapshot);
    QCOMPARE(header.value("source_path").toString(), QFileInfo(f.path).absoluteFilePath());
    QCOMPARE(header.value("id").toString(), f.record().id);
    QCOMPARE(f.entry().value("snapshot").toString(), f.record().snapshot);
}

void TestRecoveryPolicy::everyTableIsCheckedOnItsOwn_data()
{
    QTest::addColumn<int>("others");
    QTest::newRow("the only table") << 0;
    QTest::newRow("the last of many tables") << 40;
}

// The checks of all tables take turns on one timer; the newest of many tables must still get
// its check, with no call from outside.
void TestRecoveryPolicy::everyTableIsCheckedOnItsOwn()
{
    QFETCH(int, others);
    RecoveryViewFixture f;
    for (int i = 0; i < others; ++i)
        f.openAgain(EDIT);
    QCOMPARE(RecoveryManager::managedViews().size(), others + 1);
    QVERIFY(f.edit());
    f.elapse(RecoveryManager::pendingDelayMs);
    QTRY_VERIFY(!f.record().snapshot.isEmpty() && QFileInfo::exists(f.record().snapshot));
}

void TestRecoveryPolicy::undoToCleanDeletesSnapshotKeepsBaseline()
{
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    QVERIFY(f.save());
    QVERIFY(f.edit(20));
    QTRY_VERIFY(QFileInfo::exists(f.record().snapshot));
    QVERIFY(QFileInfo::exists(f.record().baseline));
    // The snapshot's files may still be being written: the table back in sync is seen again
    // once they are.
    for (int i = 0; i < 20; ++i)
        f.view->undo();
    QVERIFY(f.view->isUndoStackClean());
    settle();
    QVERIFY(!QFileInfo::exists(f.record().snapshot));
    QVERIFY(QFileInfo::exists(f.record().baseline));
    QCOMPARE(f.entry().value("baseline").toString(), f.record().baseline);
    QVERIFY(!f.manager().isChangePending());
}

// The table comes back in sync while the files of its snapshot are still being written: once
// they are, they describe changes the table no longer has, and go.
void TestRecoveryPolicy::undoToCleanWhileTheSnapshotIsWritten()
{
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    QVERIFY(f.save());
    RecoveryManager::holdSnapshotWritesForTesting(true);
    const auto release = qScopeGuard([] { RecoveryManager::holdSnapshotWritesForTesting(false); });
    QVERIFY(f.edit(20));
    QTRY_VERIFY(RecoveryManager::isSnapshotWriteHeldForTesting());
    for (int i = 0; i < 20; ++i)
        f.view->undo();
    QVERIFY(f.view->isUndoStackClean());
    RecoveryManager::holdSnapshotWritesForTesting(false);
    QVERIFY(f.waitForBackgroundSnapshot());
    settle();
    QVERIFY(!QFileInfo::exists(f.record().snapshot));
    QVERIFY(QFileInfo::exists(f.record().baseline));
    QVERIFY(!f.manager().isChangePending());
}

void TestRecoveryPolicy::undoToLastSnapshotWritesNothing()
{
    RecoveryViewFixture f;
    QVERIFY(f.edit(20));
    QTRY_VERIFY(QFileInfo::exists(f.record().snapshot));
    // The file is in place before the window hears that the write ended; only then is it the
    // state an undo comes back to.
    settle();
    const QByteArray written = RecoveryViewFixture::bytesOf(f.record().snapshot);
    QVERIFY(f.edit());
    QVERIFY(f.manager().isChangePending());
    f.view->undo();
    QVERIFY(!f.manager().isChangePending());
    f.elapse(RecoveryManager::pendingDelayMs);
    f.check();
    QCOMPARE(RecoveryViewFixture::bytesOf(f.record().snapshot), written);
}

void TestRecoveryPolicy::failureIsShownOnce()
{
    ZBRX_RUN_UNPRIVILEGED_IF_ROOT();
    RecoveryViewFixture f;
    RecoveryViewFixture::setReadOnly(f.folder, true);
    QVERIFY(f.edit(20));
    settle();
    QList<MsgBox::Request> shown = MsgBox::takeTestRequests();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, snapshotTitle);
    QVERIFY2(shown.first().text.contains(f.record().snapshot), qPrintable(shown.first().text));

    // Within the pause nothing is tried; after it a second failure stays silent.
    QVERIFY(f.edit());
    f.check();
    f.elapse(RecoveryManager::failurePauseMs);
    f.check();
    settle();
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    QVERIFY(!QFileInfo::exists(f.record().snapshot));

    // A success re-arms the message.
    RecoveryViewFixture::setReadOnly(f.folder, false);
    f.elapse(RecoveryManager::failurePauseMs);
    f.check();
    QVERIFY(QFileInfo::exists(f.record().snapshot));
    const QByteArray kept = RecoveryViewFixture::bytesOf(f.record().snapshot);
    RecoveryViewFixture::setReadOnly(f.folder, true);
    QVERIFY(f.edit(20));
    settle();
    shown = MsgBox::takeTestRequests();
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown.first().title, snapshotTitle);
    // A failed attempt leaves the previous snapshot as it was.
    QCOMPARE(RecoveryViewFixture::bytesOf(f.record().snapshot), kept);
}

void TestRecoveryPolicy::typingAcrossASnapshotKeepsEveryKey()
{
    RecoveryViewFixture f;
    QWindow *window = showForTyping(f, f.path);
    QVERIFY(window);
    for (int n = 1; n <= 20; ++n)
        typeValue(window, n, false);
    QCOMPARE(f.view->undoHistory()->index(), 20);
    // The 20th edit has queued the snapshot; the next five values arrive while it is written.
    QVERIFY(!QFileInfo::exists(f.record().snapshot));
    for (int n = 21; n <= 25; ++n)
        typeValue(window, n, true);
    QTRY_VERIFY(QFileInfo::exists(f.record().snapshot));
    QTRY_COMPARE(f.view->undoHistory()->index(), 25);
    QCOMPARE(typedColumn(f), typedValues());
}

void TestRecoveryPolicy::fullDiskFailureStaysInSightWhileTyping()
{
    ZBRX_RUN_ON_SMALL_DISK(256);
    // The real box, at the real pause: it must neither take nor be closed by what is typed.
    MsgBox::disableTestSeam();
    RecoveryViewFixture f;
    RecoveryQuietWait::setQuietMsForTesting(RecoveryQuietWait::defaultQuietMs);
    const QString disk = SmallDisk::folder();
    QWindow *window = showForTyping(f, disk + QStringLiteral("/table.csv"));
    QVERIFY(window);
    {
        QFile filler(disk + QStringLiteral("/filler"));
        QVERIFY(filler.open(QIODevice::WriteOnly));
        const QByteArray block(4096, 'x');
        while (filler.write(block) == block.size() && filler.flush()) { }
    }
    for (int n = 1; n <= 20; ++n)
        typeValue(window, n, false);
    // The failed snapshot is reported while the next values are typed, one key at a time, into
    // whatever window has the keyboard then.
    QList<QKeyEvent *> keys;
    for (int n = 21; n <= 25; ++n)
        keys << keysOf(n);
    QTimer typist;
    QObject::connect(&typist, &QTimer::timeout, &typist, [&] {
        if (keys.isEmpty())
            return;
        std::unique_ptr<QKeyEvent> key(keys.takeFirst());
        QWindow *target = QGuiApplication::focusWindow() ? QGuiApplication::focusWindow() : window;
        QCoreApplication::sendEvent(target, key.get());
    });
    typist.start(10);
    // The box runs its own loop: a watcher reads it and closes it, as the user would.
    QStringList seen;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, &watcher, [&] {
        auto *box = qobject_cast<MsgBox *>(QApplication::activeModalWidget());
        if (!box)
            return;
        seen << box->windowTitle() + QLatin1Char(':') + box->text();
        box->close();
    });
    watcher.start(50);
    QTRY_VERIFY(keys.isEmpty());
    QTRY_COMPARE(f.view->undoHistory()->index(), 25);
    QTRY_COMPARE(seen.size(), 1);
    QVERIFY2(seen.first().startsWith(snapshotTitle + QLatin1Char(':')), qPrintable(seen.first()));
    QVERIFY2(seen.first().contains(f.record().snapshot), qPrintable(seen.first()));
    QCOMPARE(typedColumn(f), typedValues());
    QVERIFY(!QFileInfo::exists(f.record().snapshot));
}

void TestRecoveryPolicy::cancelIsSilentAndPauses()
{
    RecoveryViewFixture f;
    RecoveryManager::cancelNextTaskForTesting(QStringLiteral("Saving recovery snapshot..."));
    QVERIFY(f.edit(20));
    settle();
    QVERIFY(!QFileInfo::exists(f.record().snapshot));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    f.elapse(RecoveryManager::failurePauseMs - 1);
    f.check();
    QVERIFY(!QFileInfo::exists(f.record().snapshot));
    f.elapse(1);
    f.check();
    QVERIFY(QFileInfo::exists(f.record().snapshot));
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
}

void TestRecoveryPolicy::busyTableWaits_data()
{
    QTest::addColumn<QString>("busy");
    QTest::newRow("cell editor open") << QStringLiteral("editor");
    QTest::newRow("cell operation running") << QStringLiteral("operation");
}

void TestRecoveryPolicy::busyTableWaits()
{
    QFETCH(QString, busy);
    RecoveryViewFixture f;
    QVERIFY(f.edit(19));
    if (busy == QLatin1String("editor"))
        f.view->editing = true;
    else
        f.model->initCellOperation(QStringLiteral("Writing cells..."), {}, false, false);
    f.elapse(RecoveryManager::pendingDelayMs);
    f.check();
    QVERIFY(f.record().snapshot.isEmpty() || !QFileInfo::exists(f.record().snapshot));

    if (busy == QLatin1String("editor"))
        f.view->editing = false;
    else
        f.model->closeCellOperation();
    f.check();
    QVERIFY(QFileInfo::exists(f.record().snapshot));
}

void TestRecoveryPolicy::turningOffDeletesSnapshot()
{
    RecoveryViewFixture f;
    QVERIFY(f.edit(20));
    QTRY_VERIFY(QFileInfo::exists(f.record().snapshot));
    const QString snapshot = f.record().snapshot;
    f.setEnabled(false);
    QVERIFY(!QFileInfo::exists(snapshot));
    QVERIFY(!f.manager().isChangePending());
    // Off, edits are not even tracked.
    QVERIFY(f.edit(20));
    settle();
    f.elapse(RecoveryManager::pendingDelayMs);
    f.check();
    QVERIFY(!QFileInfo::exists(snapshot));
}

// Turned off while the files of a snapshot are still being written: they must not land beside
// the table once the write ends.
void TestRecoveryPolicy::turningOffWhileTheSnapshotIsWritten()
{
    RecoveryViewFixture f;
    RecoveryManager::holdSnapshotWritesForTesting(true);
    const auto release = qScopeGuard([] { RecoveryManager::holdSnapshotWritesForTesting(false); });
    QVERIFY(f.edit(20));
    QTRY_VERIFY(RecoveryManager::isSnapshotWriteHeldForTesting());
    const QString snapshot = f.record().snapshot;
    QVERIFY(!snapshot.isEmpty());
    f.setEnabled(false);
    RecoveryManager::holdSnapshotWritesForTesting(false);
    QVERIFY(f.waitForBackgroundSnapshot());
    settle();
    QVERIFY(!QFileInfo::exists(snapshot));
    QVERIFY(!f.manager().isChangePending());
}

void TestRecoveryPolicy::readOnlyTableNeverGetsOne()
{
    RecoveryViewFixture f(READ_ONLY);
    QVERIFY(!f.model->tableData.editableContainer());
    // The view takes no edits in this mode; a table forced to count as modified is the most it
    // can be.
    f.view->setUnsaved();
    QVERIFY(!f.view->isUndoStackClean());
    settle();
    f.elapse(RecoveryManager::pendingDelayMs);
    f.check();
    QString error = QStringLiteral("untouched");
    QVERIFY(!f.manager().snapshotNow(&error));
    QVERIFY(error.isEmpty());
    QVERIFY(f.record().id.isEmpty());
    QCOMPARE(QDir(f.folder).entryList(QDir::Files), QStringList { QStringLiteral("table.csv") });
    QVERIFY(readRegistry().isEmpty());
}

void TestRecoveryPolicy::unsavedDocumentAlternatesStandaloneCopies()
{
    RecoveryViewFixture f(EDIT, QString());
    QVERIFY(f.model->tableData.editableContainer());
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const QString snapshot = f.record().snapshot;
    QVERIFY(QFileInfo(snapshot).fileName().startsWith(QLatin1String("unsaved_")));
    QCOMPARE(QFileInfo(snapshot).absolutePath(),
             QFileInfo(recoveryFolderPath()).absoluteFilePath());
    const QString first = readSnapshotHeader(snapshot).value("standalone_file").toString();
    QCOMPARE(first,
             QFileInfo(snapshot).absolutePath() + QLatin1Char('/')
                 + QFileInfo(snapshot).completeBaseName() + QLatin1String(".csv"));

    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const QJsonObject header = readSnapshotHeader(snapshot);
    const QString second = header.value("standalone_file").toString();
    QCOMPARE(second,
             QFileInfo(first).absolutePath() + QLatin1Char('/')
                 + QFileInfo(first).completeBaseName() + QLatin1String("_2.csv"));
    QVERIFY(!QFileInfo::exists(first));
    QCOMPARE(header.value("standalone_hash").toString().toLatin1(),
             RecoveryViewFixture::digestOf(second));
    QVERIFY(!header.contains("baseline_hash"));

    // The older copy stays until a new snapshot is committed: a snapshot that cannot be
    // written leaves the old pair as it was.
    QVERIFY(f.edit());
    {
        QLockFile held(snapshot + QLatin1String(".lock"));
        QVERIFY(held.tryLock(0));
        QString error;
        QVERIFY(!f.manager().snapshotNow(&error));
        QVERIFY(!error.isEmpty());
    }
    QVERIFY(QFileInfo::exists(second));
    QVERIFY(!QFileInfo::exists(first));
    QCOMPARE(readSnapshotHeader(snapshot).value("standalone_file").toString(), second);

    QVERIFY(f.manager().snapshotNow());
    QCOMPARE(readSnapshotHeader(snapshot).value("standalone_file").toString(), first);
    QVERIFY(QFileInfo::exists(first));
    QVERIFY(!QFileInfo::exists(second));
}

void TestRecoveryPolicy::transposeIsInTheHeader_data()
{
    QTest::addColumn<bool>("transpose");
    QTest::addColumn<bool>("ignoreWhenSaving");
    QTest::newRow("not transposed") << false << false;
    QTest::newRow("transposed, saved transposed") << true << false;
    QTest::newRow("transposed, saved as loaded") << true << true;
}

void TestRecoveryPolicy::transposeIsInTheHeader()
{
    QFETCH(bool, transpose);
    QFETCH(bool, ignoreWhenSaving);
    RecoveryViewFixture f;
    if (transpose)
        f.model->transposeTable();
    f.model->setIgnoreTransposeWhenSaving(ignoreWhenSaving);
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const QJsonObject header = readSnapshotHeader(f.record().snapshot);
    const QJsonObject table = header.value("table").toObject();
    QCOMPARE(table.value("transpose").toBool(!transpose), transpose);
    QCOMPARE(table.value("ignore_transpose_when_saving").toBool(!ignoreWhenSaving),
             ignoreWhenSaving);
    // The counts are the storage's, however the table is shown.
    QCOMPARE(header.value("rows").toInt(), RecoveryViewFixture::rows);
    QCOMPARE(header.value("cols").toInt(), RecoveryViewFixture::cols);
}

void TestRecoveryPolicy::closingRemovesEverything_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("table with a file") << QStringLiteral("table.csv");
    QTest::newRow("unsaved document") << QString();
}

void TestRecoveryPolicy::closingRemovesEverything()
{
    QFETCH(QString, name);
    RecoveryViewFixture f(EDIT, name);
    if (!name.isEmpty()) {
        QVERIFY(f.edit());
        QVERIFY(f.save());
    }
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const RecoveryRecord record = f.record();
    const QString standalone
        = readSnapshotHeader(record.snapshot).value("standalone_file").toString();
    QStringList files { record.snapshot };
    if (name.isEmpty())
        files << standalone;
    else
        files << record.baseline;
    for (const QString &file : files)
        QVERIFY2(QFileInfo::exists(file), qPrintable(file));
    QVERIFY(!f.entry().isEmpty());

    f.close();
    for (const QString &file : files)
        QVERIFY2(!QFileInfo::exists(file), qPrintable(file));
    QVERIFY(readRegistry().isEmpty());
    QVERIFY(!activeRecordIds().contains(record.id));
    QVERIFY(!activeSnapshotPaths().contains(record.snapshot));
}

// A snapshot describes changes to the bytes of one load: loading the file again drops it.
void TestRecoveryPolicy::reloadStartsAfresh()
{
    RecoveryViewFixture f;
    QVERIFY(f.edit());
    QVERIFY(f.save());
    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    const RecoveryRecord old = f.record();
    QVERIFY(QFileInfo::exists(old.snapshot));
    QVERIFY(QFileInfo::exists(old.baseline));

    f.model->loadFile(f.path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                      INT_MAX);
    QVERIFY(!QFileInfo::exists(old.snapshot));
    QVERIFY(!QFileInfo::exists(old.baseline));
    QVERIFY(readRegistry().isEmpty());
    QVERIFY(f.record().id.isEmpty());
    QVERIFY(!activeSnapshotPaths().contains(old.snapshot));

    QVERIFY(f.edit());
    QVERIFY(f.manager().snapshotNow());
    QVERIFY(f.record().id != old.id);
    QCOMPARE(f.record().snapshot, old.snapshot);
}

void TestRecoveryPolicy::backgroundSnapshotRestoresTheTable_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("savedFirst");
    QTest::newRow("edit") << int(EDIT) << false;
    QTest::newRow("edit after a save") << int(EDIT) << true;
    QTest::newRow("stream edit") << int(STREAM_EDIT) << false;
    QTest::newRow("stream edit after a save") << int(STREAM_EDIT) << true;
}

void TestRecoveryPolicy::backgroundSnapshotRestoresTheTable()
{
    QFETCH(int, mode);
    QFETCH(bool, savedFirst);
    RecoveryViewFixture f { FileHandlingModeType(mode) };
    if (savedFirst) {
        QVERIFY(f.edit());
        QVERIFY(f.save());
    }
    QVERIFY(f.edit(5));
    const QByteArray expected = csvOf(*f.model);
    f.elapse(RecoveryManager::pendingDelayMs);
    f.manager().maybeSnapshot();
    // The check has returned while the snapshot is still being written, behind no dialog.
    QVERIFY(f.manager().isBackgroundSnapshotRunning());
    QVERIFY(!progressDialogShown());
    QVERIFY(f.waitForBackgroundSnapshot());
    QVERIFY(QFileInfo::exists(f.record().snapshot));
    QVERIFY(!f.manager().isChangePending());
    const RecoveryRecord record = f.record();
    f.crash();
    QCOMPARE(recoveredCsv(record, f.folder), expected);
}

void TestRecoveryPolicy::keysTypedDuringBackgroundSnapshot_data()
{
    QTest::addColumn<bool>("digestKnown");
    QTest::newRow("while the changes are written: held") << true;
    QTest::newRow("while the loaded bytes are digested: taken at once") << false;
}

// Keys typed while a snapshot is written are never lost: while it digests the loaded bytes,
// which no edit changes, they work at once and their edits are in that snapshot; while it
// writes the changes they wait for it, and their edits go into the next one.
void TestRecoveryPolicy::keysTypedDuringBackgroundSnapshot()
{
    QFETCH(bool, digestKnown);
    RecoveryViewFixture f;
    QWindow *window = showForTyping(f, f.path);
    QVERIFY(window);
    typeValue(window, 1, false);
    if (digestKnown) {
        // The first snapshot digests the loaded bytes; the next one only writes the changes.
        f.elapse(RecoveryManager::pendingDelayMs);
        f.check();
        QVERIFY(!f.manager().isChangePending());
    }
    typeValue(window, 2, false);
    QCOMPARE(f.view->undoHistory()->index(), 2);
    const QByteArray before = csvOf(*f.model);
    f.elapse(RecoveryManager::pendingDelayMs);
    f.manager().maybeSnapshot();
    QVERIFY(f.manager().isBackgroundSnapshotRunning());
    QVERIFY(!progressDialogShown());
    typeValue(window, 3, false);
    typeValue(window, 4, false);
    QCOMPARE(f.view->undoHistory()->index(), digestKnown ? 2 : 4);
    QVERIFY(f.waitForBackgroundSnapshot());
    QTRY_COMPARE(f.view->undoHistory()->index(), 4);
    QCOMPARE(f.model->data(f.model->index(2, 0), Qt::EditRole).toString(), QStringLiteral("E3"));
    QCOMPARE(f.model->data(f.model->index(3, 0), Qt::EditRole).toString(), QStringLiteral("E4"));
    const QByteArray after = csvOf(*f.model);
    QCOMPARE(recoveredCsv(f.record(), f.folder), digestKnown ? before : after);
    QCOMPARE(f.manager().isChangePending(), digestKnown);
    f.elapse(RecoveryManager::pendingDelayMs);
    f.check();
    const RecoveryRecord record = f.record();
    f.crash();
    QCOMPARE(recoveredCsv(record, f.folder), after);
}

void TestRecoveryPolicy::backgroundSnapshotStopsForTheStorage_data()
{
    QTest::addColumn<QString>("action");
    QTest::newRow("reload") << QStringLiteral("reload");
    QTest::newRow("close") << QStringLiteral("close");
}

// A load and the view's end take the storage the snapshot reads: it stops first, leaves no file
// behind and says nothing.
void TestRecoveryPolicy::backgroundSnapshotStopsForTheStorage()
{
    QFETCH(QString, action);
    RecoveryViewFixture f;
    QVERIFY(f.edit(3));
    f.elapse(RecoveryManager::pendingDelayMs);
    f.manager().maybeSnapshot();
    QVERIFY(f.manager().isBackgroundSnapshotRunning());
    const RecoveryRecord record = f.record();
    if (action == QLatin1String("reload")) {
        f.model->loadFile(f.path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8,
                          RFC_4180, INT_MAX);
        QVERIFY(!f.manager().isBackgroundSnapshotRunning());
        QVERIFY(f.record().id.isEmpty());
    } else {
        f.close();
    }
    QVERIFY(!RecoveryManager::isTaskRunning());
    settle();
    QVERIFY(!QFileInfo::exists(record.snapshot));
    QVERIFY(!QFileInfo::exists(record.baseline));
    QVERIFY(readRegistry().isEmpty());
    QVERIFY(MsgBox::takeTestRequests().isEmpty());
    QCOMPARE(RecoveryViewFixture::bytesOf(f.path), RecoveryViewFixture::gridCsv());
}

void TestRecoveryPolicy::editsWhileTheSnapshotIsWritten_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QString>("name");
    QTest::newRow("edit") << int(EDIT) << QStringLiteral("table.csv");
    QTest::newRow("stream edit") << int(STREAM_EDIT) << QStringLiteral("table.csv");
    QTest::newRow("unsaved table") << int(EDIT) << QString();
}

// Once a snapshot has taken the table, what the user does goes on at once, even while the
// files are still being written: the snapshot restores the table as it was when it began, byte
// for byte, whatever was changed meanwhile, and the changes are in the next one. At every point
// a crash leaves a snapshot of a state the user had.
void TestRecoveryPolicy::editsWhileTheSnapshotIsWritten()
{
    QFETCH(int, mode);
    QFETCH(QString, name);
    RecoveryViewFixture f { FileHandlingModeType(mode), name };
    const auto setCell = [&](int row, int col, const QString &text) {
        Range cell(row, col, 1);
        cell.value = text;
        return f.view->pushUndoCommand(
            new SetModelDataCommand(f.model, RangeVector { cell }, false, true));
    };
    QVERIFY(setCell(1, 1, QStringLiteral("first")));
    f.elapse(RecoveryManager::pendingDelayMs);
    f.check();
    QVERIFY(QFileInfo::exists(f.record().snapshot));
    const QByteArray first = csvOf(*f.model);
    QVERIFY(setCell(2, 2, QStringLiteral("second")));
    QVERIFY(setCell(1, 1, QStringLiteral("first changed")));
    const QByteArray taken = csvOf(*f.model);

    RecoveryManager::holdSnapshotWritesForTesting(true);
    f.elapse(RecoveryManager::pendingDelayMs);
    f.manager().maybeSnapshot();
    QTRY_VERIFY(RecoveryManager::isSnapshotWriteHeldForTesting());
    QVERIFY(f.manager().isBackgroundSnapshotRunning());
    // Keys are not held: a value typed into a cell the snapshot took is there at once.
    QWindow *window = showForTyping(f, 1, 1);
    QVERIFY(window);
    typeValue(window, 9, false);
    QCOMPARE(f.model->data(f.model->index(1, 1), Qt::EditRole).toString(), QStringLiteral("E9"));
    // The cells the snapshot took are changed again, one of them back and forth, and a row is
    // added.
    QVERIFY(setCell(1, 1, QStringLiteral("late")));
    QVERIFY(setCell(2, 2, QStringLiteral("second changed late")));
    QVERIFY(setCell(3, 0, QStringLiteral("third")));
    f.view->undoHistory()->undo();
    QVERIFY(setCell(RecoveryViewFixture::rows, 0, QStringLiteral("added")));
    const QByteArray later = csvOf(*f.model);
    QVERIFY(later != taken);
    // A crash now finds the snapshot before.
    QCOMPARE(recoveredCsv(f.record(), f.folder), first);

    RecoveryManager::holdSnapshotWritesForTesting(false);
    QVERIFY(f.waitForBackgroundSnapshot());
    QCOMPARE(recoveredCsv(f.record(), f.folder), taken);
    QVERIFY(f.manager().isChangePending());
    f.elapse(RecoveryManager::pendingDelayMs);
    f.check();
    QVERIFY(!f.manager().isChangePending());
    QCOMPARE(csvOf(*f.model), later);
    const RecoveryRecord record = f.record();
    f.crash();
    QCOMPARE(recoveredCsv(record, f.folder), later);
}

void TestRecoveryPolicy::snapshotBeyondMemoryIsWrittenWhileHeld_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("table with a file") << QStringLiteral("table.csv");
    QTest::newRow("unsaved table") << QString();
}

// What would not fit in memory is written while the input is held, as it is read: the files
// are there before anything typed meanwhile arrives.
void TestRecoveryPolicy::snapshotBeyondMemoryIsWrittenWhileHeld()
{
    QFETCH(QString, name);
    RecoveryViewFixture f { EDIT, name };
    QWindow *window = showForTyping(f, 1, 1);
    QVERIFY(window);
    typeValue(window, 1, false);
    // The first snapshot digests the loaded bytes; the next one only writes the changes.
    f.elapse(RecoveryManager::pendingDelayMs);
    f.check();
    typeValue(window, 2, false);
    const QByteArray taken = csvOf(*f.model);
    PlatformMemory::setTestOverrideMiB(0);
    // The writing part would wait here; this snapshot never reaches it.
    RecoveryManager::holdSnapshotWritesForTesting(true);
    f.elapse(RecoveryManager::pendingDelayMs);
    f.manager().maybeSnapshot();
    QVERIFY(f.manager().isBackgroundSnapshotRunning());
    typeValue(window, 3, false);
    QCOMPARE(f.view->undoHistory()->index(), 2);
    QVERIFY(f.waitForBackgroundSnapshot());
    PlatformMemory::clearTestOverride();
    QCOMPARE(recoveredCsv(f.record(), f.folder), taken);
    QTRY_COMPARE(f.view->undoHistory()->index(), 3);
    QVERIFY(f.manager().isChangePending());
}

QTEST_MAIN(TestRecoveryPolicy)
#include "tst_recovery_policy.moc"
