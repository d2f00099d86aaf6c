// Writing one snapshot: the header, the body of changes or the standalone copy, as a task.

#include "recovery/recoverymanager.h"

#include "recovery/recoverybackgroundtask.h"

#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "recovery/recoverymemorydevice.h"
#include "recovery/recoverypaths.h"
#include "recovery/recoveryviewinterface.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/loadedbyteslease.h"
#include "table/storage/loadmemorycheck.h"
#include "table/storage/recoverybaselinework.h"
#include "table/storage/recoverystatebytes.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace {

const QLatin1String delimiterOpenKey("delimiter_open");
const QLatin1String delimiterSaveKey("delimiter_save");

// The file parameters the storage's source bytes were loaded with, in the snapshot's keys. The
// storage keeps its load under its own names; what a load does not decide (byte-order mark,
// trailing delimiters) is taken from the current parameters.
QJsonObject sourceFormatOf(const EditableDataContainer &container)
{
    QJsonObject format = container.fileParametersToJson();
    const QJsonObject &load = container.loadParameters;
    const auto take = [&](const char *loadKey, const char *formatKey) {
        const QJsonValue value = load.value(QLatin1String(loadKey));
        if (!value.isUndefined())
            format.insert(QLatin1String(formatKey), value);
    };
    take("delimiterOpen", "delimiter_open");
    take("delimiterSave", "delimiter_save");
    take("encoding", "encoding");
    take("parsingStandard", "parsing_standard");
    take("lineEnding", "line_ending");
    take("rowLimit", "row_limit");
    return format;
}

// How the standalone copy reads back: every cell quoted, LF line ends, the one delimiter it was
// written with.
QJsonObject standaloneFormatOf(QJsonObject format, const QString &delimiter)
{
    format.insert(delimiterOpenKey, delimiter);
    format.insert(delimiterSaveKey, delimiter);
    format.insert(QLatin1String("parsing_standard"), 0);
    format.insert(QLatin1String("line_ending"), 1);
    return format;
}

} // namespace

// What a snapshot reads of the table is taken while nothing may change it: into memory when
// it fits, so that the files are written while the user goes on, else straight into them.
struct RecoveryManager::SnapshotPlan
{
    QString signature;
    int index = 0;
    QString oldStandalone;
    QString newStandalone;
    QJsonObject header;
    // Reads the table; writes the files as well when its bytes would not fit in memory.
    RecoveryTask capture;
    // Writes what capture took; reads nothing of the table.
    RecoveryTask write;
    // Writes the files from the table, for a snapshot that holds everything until it ends.
    RecoveryTask straight;
    RecoveryStateBytes body;
    RecoveryStateBytes standalone;
    bool written = false;
};

namespace {

struct WriteHold
{
    std::mutex mutex;
    std::condition_variable changed;
    bool held = false;
    bool waiting = false;
};

WriteHold &writeHold()
{
    static WriteHold hold;
    return hold;
}

// The test seam's wait, which a stop of the task ends as it ends the writing.
void passWriteHold(const RecoveryProgressCallback &progress)
{
    WriteHold &hold = writeHold();
    std::unique_lock<std::mutex> lock(hold.mutex);
    while (hold.held) {
        hold.waiting = true;
        if (progress && !progress(-1)) {
            hold.waiting = false;
            throw RecoveryError::canceled();
        }
        hold.changed.wait_for(lock, std::chrono::milliseconds(10));
    }
    hold.waiting = false;
}

// What the bytes a snapshot takes into memory may come to: half of what the system has
// free, so that a table near the memory's end is written while its input is held instead.
qint64 captureLimit()
{
    const qint64 available = LoadMemoryCheck::availableBytes();
    return available < 0 ? qint64(512) << 20 : available / 2;
}

} // namespace

std::shared_ptr<RecoveryManager::SnapshotPlan> RecoveryManager::planSnapshot(QString *error)
{
    if (busyForWriting())
        return nullptr;
    syncContainer();
    if (!container || container->overlay.batchDepth() > 0)
        return nullptr;
    try {
        ensureRecoveryPaths();
    } catch (const RecoveryError &failure) {
        if (error)
            *error = failure.message();
        return nullptr;
    }

    auto plan = std::make_shared<SnapshotPlan>();
    plan->signature = stateSignature();
    plan->index = undoIndex();
    EditableDataContainer *storage = container.data();
    const TableData &document = tableModel->tableData;

    QJsonObject &header = plan->header;
    header.insert(QLatin1String("id"), rec.id);
    header.insert(QLatin1String("source_path"), rec.source);
    header.insert(QLatin1String("baseline_path"), rec.baseline);
    header.insert(QLatin1String("modified"),
                  QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs));
    const QJsonObject format = currentFileParameters();
    const QJsonObject sourceFormat = sourceFormatOf(*storage);
    header.insert(QLatin1String("format"), format);
    header.insert(QLatin1String("source_format"), sourceFormat);
    header.insert(QLatin1String("empty_baseline"), storage->fileSize == 0);
    // The storage's counts, whatever the view shows: the body, the standalone copy and every
    // reader take the counts in the storage's orientation.
    header.insert(QLatin1String("rows"), document.getDataRowCount(true));
    header.insert(QLatin1String("cols"), document.getDataColCount(true));
    if (lastSavedParameters != sourceFormat)
        header.insert(QLatin1String("last_saved_format"), lastSavedParameters);
    // Without this a table saved transposed would come back in the other orientation.
    header.insert(QLatin1String("table"),
                  QJsonObject { { QLatin1String("transpose"), document.transposed },
                                { QLatin1String("ignore_transpose_when_saving"),
                                  document.ignoreTransposeWhenSaving } });

    if (QFileInfo::exists(rec.snapshot)) {
        try {
            plan->oldStandalone = standaloneFilePath(readSnapshotHeader(rec.snapshot));
        } catch (const RecoveryError &) { }
    }

    const bool withSource = !rec.source.isEmpty();
    if (!withSource) {
        const QFileInfo snapshotInfo(rec.snapshot);
        plan->newStandalone
            = uniqueFilePath(snapshotInfo.absolutePath() + QLatin1Char('/')
                             + snapshotInfo.completeBaseName() + QLatin1String(".csv"));
    }
    const bool readsItsSource = this->readsItsSource();
    const QString snapshotPath = rec.snapshot;
    const QString standalonePath = plan->newStandalone;
    const QString quoteDelimiter = storage->quoteAllDelimiter();

    // The tasks hold the plan weakly: the plan outlives them, and what they fill in is read
    // only once they have ended. Each file is written from the table itself or from what
    // capture took of it.
    SnapshotPlan *target = plan.get();
    const auto writeStandalone = [=](const std::function<void(QIODevice &)> &csv,
                                     const RecoveryProgressCallback &progress) {
        QJsonObject &written = target->header;
        writeRecoveryFileLocked(
            standalonePath,
            [&](QIODevice &device) {
                RecoveryDevice hashing(&device, true, progress, RecoveryDevice::Digest::Source);
                csv(hashing);
                written.insert(QLatin1String("standalone_hash"),
                               QString::fromLatin1(hashing.digest().toHex()));
            },
            progress);
        written.insert(QLatin1String("standalone_file"), standalonePath);
        written.insert(QLatin1String("standalone_format"),
                       standaloneFormatOf(format, quoteDelimiter));
    };
    const auto writeSnapshot = [=](const std::function<void(RecoveryArchive &)> &body,
                                   const RecoveryProgressCallback &progress) {
        writeRecoveryFileLocked(
            snapshotPath,
            [&](QIODevice &device) {
                RecoveryArchive archive(&device, RecoveryArchive::Mode::Write, progress);
                archive.writeHeader(target->header);
                if (withSource)
                    body(archive);
                else
                    archive.checkStatus();
                archive.finish();
            },
            progress);
    };
    const auto writeFromTable = [=](const RecoveryProgressCallback &progress) {
        if (!withSource)
            writeStandalone(
                [&](QIODevice &device) { storage->writeCsv(device, false, progress, true); },
                progress);
        writeSnapshot([&](RecoveryArchive &archive) { storage->writeRecoveryState(archive); },
                      progress);
        target->written = true;
    };

    // Takes the table into memory up to limit bytes, else (and for a negative limit) writes
    // the files from it at once.
    const auto take = [=](qint64 limit, const RecoveryProgressCallback &progress) {
        target->written = false;
        if (withSource) {
            if (!readsItsSource)
                storage->preserveRecoveryBaseline(progress);
            target->header.insert(QLatin1String("baseline_hash"),
                                  QString::fromLatin1(storage->sourceDigest(progress).toHex()));
            if (limit < 0 || !storage->takeRecoveryState(target->body, limit, progress))
                writeFromTable(progress);
            return;
        }
        if (limit < 0) {
            writeFromTable(progress);
            return;
        }
        RecoveryMemoryDevice memory(limit);
        try {
            storage->writeCsv(memory, false, progress, true);
        } catch (const RecoveryError &) {
            if (!memory.overflowed())
                throw;
            memory.take();
            writeFromTable(progress);
            return;
        }
        target->standalone = memory.take();
    };
    plan->capture = [=](const RecoveryProgressCallback &progress) {
        take(captureLimit(), progress);
    };
    plan->straight = [=](const RecoveryProgressCallback &progress) { take(-1, progress); };
    plan->write = [=](const RecoveryProgressCallback &progress) {
        if (target->written)
            return;
        passWriteHold(progress);
        if (!withSource)
            writeStandalone([&](QIODevice &device) { target->standalone.writeTo(device); },
                            progress);
        writeSnapshot([&](RecoveryArchive &archive) { target->body.writeTo(archive); }, progress);
        target->written = true;
        // Given back at once: the plan lives on until the next snapshot is planned.
        target->body.clear();
        target->standalone.clear();
    };
    return plan;
}

bool RecoveryManager::finishSnapshot(const SnapshotPlan &plan, bool written, QString failure,
                                     bool userCancelled, QString *error, bool *cancelled)
{
    if (written) {
        if (!plan.oldStandalone.isEmpty() && plan.oldStandalone != plan.newStandalone)
            QFile::remove(plan.oldStandalone);
        lastSnapshotSignature = plan.signature;
        indexAtLastSnapshot = plan.index;
        pendingTimer.invalidate();
        failureTimer.invalidate();
        failureShown = false;
    } else {
        if (!plan.newStandalone.isEmpty())
            QFile::remove(plan.newStandalone);
        if (userCancelled)
            failure.clear();
    }
    if (error)
        *error = failure;
    if (cancelled)
        *cancelled = userCancelled;
    return written;
}

bool RecoveryManager::snapshotNow(QString *error, bool *cancelled)
{
    if (error)
        error->clear();
    if (cancelled)
        *cancelled = false;
    const std::shared_ptr<SnapshotPlan> plan = planSnapshot(error);
    if (!plan)
        return false;
    QString failure;
    bool userCancelled = false;
    const bool written = runTask(dialogParent(), tr("Saving recovery snapshot..."),
                                 plan->straight, &failure, &userCancelled);
    return finishSnapshot(*plan, written, failure, userCancelled, error, cancelled);
}

bool RecoveryManager::readsItsSource() const
{
    // The source bytes are the baseline themselves while the table still reads them unsaved and
    // nothing has changed the file since: once it has, only the table's own copy of the loaded
    // bytes can give a restore what the body's changes apply to.
    return container && !container->savedSinceLoad
        && pathKey(container->sourceFilePath()) == pathKey(rec.source)
        && container->sourceUnchangedSinceLoad();
}

bool RecoveryManager::startBaselineWork()
{
    if (busyForWriting() || isTaskRunning())
        return false;
    syncContainer();
    if (!container || container->overlay.batchDepth() > 0)
        return false;
    try {
        // The baseline's path comes with the record.
        ensureRecoveryPaths();
    } catch (const RecoveryError &) {
        // The snapshot itself meets the error again and reports it.
        return false;
    }
    if (!container || rec.source.isEmpty())
        return false;
    const EditableDataContainer *storage = container.data();
    const RecoveryBaselineWork work = RecoveryBaselineWork::of(*storage, !readsItsSource());
    if (work.baselinePath.isEmpty() && !work.knownDigest.isEmpty())
        return false;
    if (!LoadedBytesLease::begin(storage))
        return false;
    const quint64 resetCount = storage->resetCount();
    auto digest = std::make_shared<QByteArray>();
    const RecoveryTask task = [work, digest, storage](const RecoveryProgressCallback &progress) {
        // The storage's reset or end waits for this, so its bytes are there until it ends.
        struct LeaseEnd
        {
            const void *storage;
            ~LeaseEnd() { LoadedBytesLease::end(storage); }
        } end { storage };
        *digest = work.run([&](int percent) {
            return !LoadedBytesLease::stopRequested(storage) && progress(percent);
        });
    };
    if (!background)
        background = std::make_unique<RecoveryBackgroundTask>();
    const bool started = background->start(
        tr("Saving recovery snapshot..."), task, false,
        [this, digest, resetCount](const QString &failure, bool userCancelled, bool stopped) {
            // Stopped, or its storage reset or gone: the snapshot was only put off.
            if (stopped)
                return;
            syncContainer();
            if (!container || container->resetCount() != resetCount)
                return;
            if (!failure.isEmpty()) {
                reportSnapshotFailure(userCancelled ? QString() : failure);
                return;
            }
            container->sourceDigestValue = *digest;
            // The rest reads the table as it is now, with the input held.
            maybeSnapshot();
        });
    if (!started)
        LoadedBytesLease::end(storage);
    return started;
}

bool RecoveryManager::startBackgroundSnapshot()
{
    if (startBaselineWork())
        return true;
    QString error;
    const std::shared_ptr<SnapshotPlan> plan = planSnapshot(&error);
    if (!plan) {
        if (!error.isEmpty())
            reportSnapshotFailure(error);
        return false;
    }
    if (!background)
        background = std::make_unique<RecoveryBackgroundTask>();
    // The snapshot takes what it writes of the storage on its thread while this one goes on:
    // the input that could change the table is held only until that is taken, then the files
    // are written while the user works on. What else may take the storage (a load, a save,
    // the view's end) stops it first.
    const auto ended = [this, plan](const QString &failure, bool userCancelled, bool stopped) {
        QString message;
        bool wasCancelled = false;
        // A stopped snapshot was only put off, like one the busy table did not let start.
        // A stop can come after capture ended and before the files were written.
        const bool written
            = finishSnapshot(*plan, failure.isEmpty() && plan->written, failure,
                             userCancelled && !stopped, &message, &wasCancelled);
        if (!written && !stopped && (wasCancelled || !message.isEmpty()))
            reportSnapshotFailure(message);
        // What the user did while the files were written is not in them.
        if (written)
            updateState();
    };
    const QString label = tr("Saving recovery snapshot...");
    return background->start(
        label, plan->capture, true,
        [this, plan, label, ended](const QString &failure, bool userCancelled, bool stopped) {
            if (!failure.isEmpty() || stopped || plan->written) {
                ended(failure, userCancelled, stopped);
                return;
            }
            if (!background->start(label, plan->write, false, ended))
                ended(tr("A recovery operation is already in progress."), false, true);
        });
}

void RecoveryManager::holdSnapshotWritesForTesting(bool hold)
{
    WriteHold &writes = writeHold();
    const std::lock_guard<std::mutex> lock(writes.mutex);
    writes.held = hold;
    writes.changed.notify_all();
}

bool RecoveryManager::isSnapshotWriteHeldForTesting()
{
    WriteHold &writes = writeHold();
    const std::lock_guard<std::mutex> lock(writes.mutex);
    return writes.waiting;
}

bool RecoveryManager::isBackgroundSnapshotRunning() const
{
    return background && background->isRunning();
}

void RecoveryManager::stopBackgroundSnapshots()
{
    for (RecoveryManager *manager : managedViews())
        manager->stopBackgroundSnapshot();
}

void RecoveryManager::stopBackgroundSnapshot()
{
    if (background)
        background->stop();
}
