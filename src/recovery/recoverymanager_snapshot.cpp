// Writing one snapshot: the header, the body of changes or the standalone copy, as a task.

#include "recovery/recoverymanager.h"

#include "recovery/recoverybackgroundtask.h"

#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "recovery/recoverypaths.h"
#include "recovery/recoveryviewinterface.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/loadedbyteslease.h"
#include "table/storage/recoverybaselinework.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QIODevice>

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

struct RecoveryManager::SnapshotPlan
{
    QString signature;
    int index = 0;
    QString oldStandalone;
    QString newStandalone;
    QJsonObject header;
    RecoveryTask task;
};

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

    // The task holds the plan weakly: the plan outlives it, and the header it fills is read
    // only once the task has ended.
    SnapshotPlan *target = plan.get();
    plan->task = [=](const RecoveryProgressCallback &progress) {
        QJsonObject &written = target->header;
        if (!withSource) {
            writeRecoveryFileLocked(
                standalonePath,
                [&](QIODevice &device) {
                    RecoveryDevice hashing(&device, true, progress, RecoveryDevice::Digest::Source);
                    storage->writeCsv(hashing, false, progress, true);
                    written.insert(QLatin1String("standalone_hash"),
                                   QString::fromLatin1(hashing.digest().toHex()));
                },
                progress);
            written.insert(QLatin1String("standalone_file"), standalonePath);
            written.insert(QLatin1String("standalone_format"),
                           standaloneFormatOf(format, quoteDelimiter));
        } else {
            if (!readsItsSource)
                storage->preserveRecoveryBaseline(progress);
            written.insert(QLatin1String("baseline_hash"),
                           QString::fromLatin1(storage->sourceDigest(progress).toHex()));
        }
        writeRecoveryFileLocked(
            snapshotPath,
            [&](QIODevice &device) {
                RecoveryArchive archive(&device, RecoveryArchive::Mode::Write, progress);
                archive.writeHeader(written);
                if (withSource)
                    storage->writeRecoveryState(archive);
                else
                    archive.checkStatus();
                archive.finish();
            },
            progress);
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
    const bool written = runTask(dialogParent(), tr("Saving recovery snapshot..."), plan->task,
                                 &failure, &userCancelled);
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
    // The snapshot reads the storage on its thread while this one goes on: the input that could
    // change the table is held until it ends, and what else may take the storage (a load, a
    // save, the view's end) stops it first.
    const bool started = background->start(
        tr("Saving recovery snapshot..."), plan->task, true,
        [this, plan](const QString &failure, bool userCancelled, bool stopped) {
            QString message;
            bool wasCancelled = false;
            // A stopped snapshot was only put off, like one the busy table did not let start.
            if (!finishSnapshot(*plan, failure.isEmpty(), failure, userCancelled && !stopped,
                                &message, &wasCancelled)
                && !stopped && (wasCancelled || !message.isEmpty()))
                reportSnapshotFailure(message);
        });
    // Another recovery task runs: the next check tries again.
    return started;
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
