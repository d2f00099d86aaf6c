#include "table/document/tabledata.h"

#include "core/gziputils.h"
#include "core/threadhandoff.h"
#include "core/utilities_writefailure.h"
#include "platform/platformregularfile.h"
#include "table/document/tabledataworker.h"
#include "table/storage/abstractdatacontainer.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QSaveFile>
#include <QTemporaryFile>

#include <algorithm>
#include <cerrno>

namespace {

// Temporary copies of the user's data are for the user alone.
void restrictToOwner(const QString &path)
{
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

const std::vector<int> &noIndexes()
{
    static const std::vector<int> none;
    return none;
}

} // namespace

AbstractDataContainer *TableData::createContainer(bool readOnlyMode,
                                                  FileHandlingModeType mode) const
{
    if (readOnlyMode)
        return new ReadOnlyDataContainer();
    if (mode == STREAM_EDIT)
        return new StreamEditDataContainer();
    return new EditableDataContainer();
}

void TableData::load(const QString &path, bool async, bool readOnlyMode,
                     const QString &openDelimiterText, const QString &saveDelimiterText,
                     EncodingType fileEncoding, ParsingStandard standard, int rowLimit,
                     bool previewMode, FileHandlingModeType mode)
{
    StatusBarStatsInvalidationGuard guard(this);
    if (loadThread)
        stopLoadThread(true);
    // The replaced load's thread has ended; its completion is stale, and the storage is ours.
    loadRunning = false;

    ++loadSerial;
    loadFailedEarly = false;
    loadResult = LoadResult::Ok;
    loadError.clear();
    loadErrorPath.clear();
    loadErrorDetail.clear();
    attemptedLoadPath = path;

    delete container;
    container = nullptr;
    rowCount = 0;
    colCount = 0;
    readOnly = readOnlyMode ? 1 : 0;

    container = createContainer(readOnlyMode, mode);
    container->fileHandlingMode = mode;
    container->progressMutex = loadMutex;
    container->progressCondition = loadWaitCondition;
    container->rowLimit = rowLimit;
    container->preview = previewMode;
    connectSaveProgress(container);
    loadCompleted = std::make_shared<std::atomic_bool>(false);
    // Direct, on whichever thread loads: whether the storage reported a complete load.
    connect(container, &AbstractDataContainer::loadFinishedSignal,
            [completed = loadCompleted] { completed->store(true); });

    removeGzipTempFile();

    loadPacked.reset();
    QString loadPath = path;
    if (GzipUtils::isGzipFile(path)) {
        QString error;
        const QString temp = createTempFile(QStringLiteral("zelbrix_gzip_load_XXXXXX.csv"), &error);
        if (temp.isEmpty()) {
            failLoadEarly(path, error);
            return;
        }
        gzipSourcePath = path;
        gzipTempPath = temp;
        loadPath = temp;
        loadPacked = std::make_shared<GzipLoadSource>(GzipLoadSource { path, temp, QString() });
    }

    container->setFilePath(loadPath);
    setDelimiters(openDelimiterText, saveDelimiterText);
    container->setLineEnding(lineEnding);
    if (!setEncoding(fileEncoding, false)) {
        failLoadEarly(path, tr("The file '%1' could not be read.").arg(path));
        return;
    }
    parsingStandard = standard;
    container->setParsingStandard(standard);
    container->setSaveWithTrailingDelimiters(saveWithTrailingDelimiters);
    container->writeBom = writeBom;

    transposed = false;

    if (async) {
        startAsyncLoad();
        return;
    }
    runLoad(container, loadPacked.get(), false);
    finishLoad();
}

void TableData::runLoad(AbstractDataContainer *loading, GzipLoadSource *packed, bool reportProgress)
{
    if (packed && !unpackForLoad(*loading, *packed, reportProgress))
        return;
    try {
        loading->loadCSV();
    } catch (...) {
        // The storage reports its own failures; anything else still ends as a failed load.
    }
}

bool TableData::unpackForLoad(AbstractDataContainer &loading, GzipLoadSource &packed,
                              bool reportProgress)
{
    const int mib = int(std::max<qint64>(QFileInfo(packed.source).size(), 0) / 1048576);
    if (reportProgress) {
        AbstractDataContainer::progressHandshake(
            loading.progressMutex, loading.progressCondition,
            [&loading] { Q_EMIT loading.startProgressUpdateSignal(); });
    }
    int lastPercent = -1;
    const auto progress = [&](qint64 done, qint64 total) {
        if (loading.cancelled.load())
            return false;
        if (reportProgress && total > 0) {
            const int percent = int(std::min(done, total) * 100 / total);
            if (percent > lastPercent) {
                lastPercent = percent;
                loading.emitLoadProgress(percent, 100, mib);
            }
        }
        return true;
    };
    if (!GzipUtils::decompressFile(packed.source, packed.target, &packed.error, progress))
        return false;
    restrictToOwner(packed.target);
    return true;
}

void TableData::startAsyncLoad()
{
    AbstractDataContainer *loading = container;
    QThread *home = applicationThread();
    const quint64 serial = loadSerial;
    // Whatever the storage's load does, it ends here: the storage goes back to the main thread
    // and exactly one completion is posted; a newer load makes that completion stale.
    loadThread = QThread::create([this, loading, home, serial, packed = loadPacked] {
        runLoad(loading, packed.get(), true);
        if (home && loading->thread() != home)
            loading->moveToThread(home);
        ThreadHandoff::post(this, [this, serial] {
            if (serial == loadSerial && loadRunning)
                finishLoad();
        });
    });
    loading->moveToThread(loadThread);
    connect(loading, &AbstractDataContainer::startProgressUpdateSignal, this,
            &TableData::startProgressUpdateSignal, Qt::QueuedConnection);
    connect(loading, &AbstractDataContainer::loadProgressUpdateSignal, this,
            &TableData::loadProgressUpdateSignal, Qt::QueuedConnection);
    loadRunning = true;
    loadThread->start(QThread::InheritPriority);
}

void TableData::onLoadFinished()
{
    // The finished signal of a storage that a newer load replaced.
    if (sender() && sender() != container)
        return;
    finishLoad();
}

void TableData::failLoadEarly(const QString &attemptedPath, const QString &error)
{
    loadFailedEarly = true;
    loadError = error;
    loadErrorPath = attemptedPath;
    transposed = false;
    finishLoad();
}

void TableData::finishLoad()
{
    StatusBarStatsInvalidationGuard guard(this);
    loadRunning = false;
    stopLoadThread(false);

    LoadResult result = LoadResult::Failed;
    if (!loadFailedEarly && container) {
        if (loadCompleted && loadCompleted->load())
            result = LoadResult::Ok;
        else if (container->cancelled.load())
            result = LoadResult::Cancelled;
    }

    if (!gzipSourcePath.isEmpty()) {
        if (container)
            container->setFilePath(gzipSourcePath);
        // A stream-edit storage goes on reading its cells from the unpacked file.
        if (result == LoadResult::Ok && container && container->fileHandlingMode == STREAM_EDIT)
            gzipSourcePath.clear();
        else
            removeGzipTempFile();
    } else {
        removeGzipTempFile();
    }

    loadResult = result;
    if (result == LoadResult::Ok) {
        rowCount = container->rowCount();
        colCount = container->colCount();
        hadBom = container->hasBom;
        bomBytes = container->bomBytes;
    } else {
        loadErrorPath = attemptedLoadPath;
        if (result == LoadResult::Failed && loadError.isEmpty() && loadPacked)
            loadError = loadPacked->error;
        if (result == LoadResult::Failed && loadError.isEmpty())
            loadError = tr("The file '%1' could not be read.").arg(attemptedLoadPath);
        if (container) {
            if (loadErrorDetail.isEmpty())
                loadErrorDetail = container->loadErrorText;
            // Nothing of a partial table stays, and without a path nothing saves over the file.
            container->clear();
            container->setFilePath(QString());
        }
        rowCount = 0;
        colCount = 0;
        hadBom = false;
        bomBytes.clear();
        transposed = false;
    }
    loadCompleted.reset();
    loadPacked.reset();

    Q_EMIT loadFinishedSignal();
    emitTableSize();
}

bool TableData::cancelLoad()
{
    if (!loadRunning || !container)
        return false;
    container->setCancelled(true);
    return true;
}

void TableData::stopLoadThread(bool cancel)
{
    if (!loadThread)
        return;
    if (cancel && loadRunning && container)
        container->setCancelled(true);
    loadThread->wait();
    // The load function has handed the storage back before its thread ended.
    delete loadThread;
    loadThread = nullptr;
}

void TableData::removeGzipTempFile()
{
    if (!gzipTempPath.isEmpty()) {
        // A file that cannot be removed yet is tried again later.
        if (QFile::remove(gzipTempPath) || !QFileInfo::exists(gzipTempPath))
            gzipTempPath.clear();
    }
    gzipSourcePath.clear();
}

QString TableData::createTempFile(const QString &nameTemplate, QString *error)
{
    // A temporary folder that does not exist reads as an empty path, which would put the copy
    // of the user's data in the current folder.
    const QString folder = QDir::tempPath();
    const QString fullTemplate = QDir(folder).filePath(nameTemplate);
    QTemporaryFile file(fullTemplate);
    file.setAutoRemove(false);
    if (folder.isEmpty() || !QFileInfo(folder).isDir() || !file.open()) {
        if (error)
            *error = tr("Failed to create temp file '%1'.").arg(fullTemplate);
        return QString();
    }
    const QString name = file.fileName();
    file.close();
    restrictToOwner(name);
    return name;
}

QThread *TableData::applicationThread()
{
    QCoreApplication *app = QCoreApplication::instance();
    return app ? app->thread() : nullptr;
}

bool TableData::isLargeFile(const QString &path) const
{
    if (!container || loadRunning || largeSaveRunning)
        return false;
    qint64 size = 0;
    const QFileInfo given(path);
    if (!path.isEmpty() && given.exists() && given.size() > 0) {
        size = given.size();
    } else {
        const QString current = container->filePath();
        const QFileInfo own(current);
        if (!current.isEmpty() && own.exists())
            size = own.size();
    }
    return size >= largeFileThreshold;
}

bool TableData::save(const QString &path, bool keepFlag, bool visibleOnly)
{
    return saveTo(path, keepFlag, visibleOnly, true);
}

bool TableData::saveCurrentFile(bool keepFlag, bool visibleOnly)
{
    return saveTo(filePath(), keepFlag, visibleOnly, false);
}

bool TableData::saveTo(const QString &destination, bool keepFlag, bool visibleOnly, bool asNewPath)
{
    // Until the load ends the storage holds only part of the file, and the load thread owns it.
    if (loadRunning) {
        saveError = tr("The table is still loading.");
        return false;
    }
    StatusBarStatsInvalidationGuard guard(this);
    saveError.clear();
    const bool large = isLargeFile(destination);
    const bool writeTransposed = transposed && !ignoreTransposeWhenSaving;

    Q_EMIT saveStartedSignal(filePath());
    if (!container) {
        saveError = tr("No file path was specified.");
        Q_EMIT saveFinishedSignal(filePath());
        return false;
    }
    // Cleared before anyone hears of the save, so a Cancel from its first report holds.
    container->saveCancelRequested.store(false);
    if (large) {
        largeSaveRunning = true;
        container->reportSaveProgress = true;
        Q_EMIT startSaveProgressUpdateSignal();
    }

    bool ok = false;
    // A document used off the GUI thread (a conversion's private table) already saves off it.
    if (large && QThread::currentThread() == applicationThread()) {
        const QPointer<TableData> alive(this);
        runJob(true, nullptr, &TableData::endSaveLoopSignal,
               [&] {
                   TableDataWorker *target = worker;
                   ThreadHandoff::post(target, [&] {
                       ok = writeSave(destination, keepFlag, visibleOnly, asNewPath,
                                      writeTransposed);
                       ThreadHandoff::post(this, [this] { Q_EMIT endSaveLoopSignal(); });
                   });
               },
               {});
        // The document went away with its model while the save ran; nothing of it is left.
        if (!alive)
            return false;
    } else {
        ok = writeSave(destination, keepFlag, visibleOnly, asNewPath, writeTransposed);
    }
    if (ok && container->fileHandlingMode == STREAM_EDIT)
        adoptStreamReload(writeTransposed, !visibleOnly || hiddenRows.empty(),
                          !visibleOnly || hiddenCols.empty());

    if (large) {
        container->reportSaveProgress = false;
        largeSaveRunning = false;
    }
    Q_EMIT saveFinishedSignal(filePath());
    return ok;
}

bool TableData::writeSave(const QString &destination, bool keepFlag, bool visibleOnly,
                          bool asNewPath, bool writeTransposed)
{
    const std::vector<int> &skipRows = visibleOnly ? hiddenRows : noIndexes();
    const std::vector<int> &skipCols = visibleOnly ? hiddenCols : noIndexes();
    bool ok = false;
    if (GzipUtils::isGzipFile(destination))
        ok = saveGzip(destination, visibleOnly, asNewPath, writeTransposed);
    else if (asNewPath)
        ok = container->saveAs(destination, keepFlag, writeTransposed, skipRows, skipCols);
    else
        ok = container->save(keepFlag, writeTransposed, skipRows, skipCols);
    if (!ok && saveError.isEmpty())
        saveError = container->errorText;
    return ok;
}

void TableData::cancelSave()
{
    if (largeSaveRunning && container)
        container->saveCancelRequested.store(true);
}

// A stream-edit storage reloads what it saved: a transposed save, or one that left rows or
// columns out, is the table's content from now on, read with the save delimiter.
void TableData::adoptStreamReload(bool wasTransposed, bool allRows, bool allCols)
{
    StatusBarStatsInvalidationGuard guard(this);
    const int rows = container->rowCount();
    const int cols = container->colCount();
    const bool changed = wasTransposed || !allRows || !allCols || rows != rowCount
        || cols != colCount || openDelimiter != saveDelimiter;
    openDelimiter = saveDelimiter;
    if (!changed)
        return;
    if (!allRows)
        hiddenRows.clear();
    if (!allCols)
        hiddenCols.clear();
    // The concealed lists name the storage's own lines: written transposed, its rows are the
    // former columns, so a line hidden before the save stays the one hidden after it.
    if (wasTransposed) {
        transposed = false;
        std::swap(hiddenRows, hiddenCols);
    }
    // Hidden positions beyond a shrunken table name nothing.
    const auto dropBeyond = [](std::vector<int> &hidden, int count) {
        hidden.erase(std::lower_bound(hidden.begin(), hidden.end(), count), hidden.end());
    };
    rowCount = rows;
    colCount = cols;
    dropBeyond(hiddenRows, rowCount);
    dropBeyond(hiddenCols, colCount);
    Q_EMIT loadFinishedSignal();
    emitTableSize();
}

bool TableData::saveGzip(const QString &destination, bool visibleOnly, bool switchPath,
                         bool writeTransposed)
{
    if (destination.isEmpty()) {
        saveError = tr("No file path was specified.");
        return false;
    }
    QString error;
    const QString tmpCsv = createTempFile(QStringLiteral("zelbrix_gzip_save_XXXXXX.csv"), &error);
    if (tmpCsv.isEmpty()) {
        saveError = error;
        return false;
    }
    const std::vector<int> &skipRows = visibleOnly ? hiddenRows : noIndexes();
    const std::vector<int> &skipCols = visibleOnly ? hiddenCols : noIndexes();
    const QString remembered = container->filePath();
    container->setFilePath(tmpCsv);
    const bool written = container->save(false, writeTransposed, skipRows, skipCols);
    container->setFilePath(remembered);
    // A stream-edit storage now reads its cells from the unpacked copy it saved: that copy
    // lives as long as the table, and the one it read before is no longer needed.
    const bool keepUnpacked = written && container->fileHandlingMode == STREAM_EDIT;
    if (!written) {
        saveError = container->errorText;
        QFile::remove(tmpCsv);
        return false;
    }
    restrictToOwner(tmpCsv);
    if (keepUnpacked) {
        const QString previous = gzipTempPath;
        gzipTempPath = tmpCsv;
        if (!previous.isEmpty() && previous != tmpCsv)
            QFile::remove(previous);
    }
    const auto dropUnpacked = [&] {
        if (!keepUnpacked)
            QFile::remove(tmpCsv);
    };

    const QString tmpGz = createTempFile(QStringLiteral("zelbrix_gzip_out_XXXXXX.gz"), &error);
    if (tmpGz.isEmpty()) {
        saveError = error;
        dropUnpacked();
        return false;
    }
    if (!GzipUtils::compressFile(tmpCsv, tmpGz, &error)) {
        saveError = error.isEmpty() ? tr("The CSV data could not be compressed as gzip.") : error;
        dropUnpacked();
        QFile::remove(tmpGz);
        return false;
    }
    restrictToOwner(tmpGz);
    dropUnpacked();

    QFile input(tmpGz);
    QSaveFile output;
    const auto failWith = [&](const QString &reason) {
        saveError = reason.isEmpty()
            ? tr("The temporary gzip file could not replace the destination file.")
            : reason;
        output.cancelWriting();
        input.close();
        QFile::remove(tmpGz);
        return false;
    };
    const auto fail = [&](const QIODevice &device) { return failWith(device.errorString()); };
    // errno is read right after the failing call: Qt gives no reason for a write that stopped
    // part way, as on a disk that filled up.
    const auto writeFailed = [&](int errorNumber) {
        return failWith(Utilities::writeFailureReason(output, errorNumber));
    };
    if (!input.open(QIODevice::ReadOnly))
        return fail(input);
    // Through a link to the file it names; a device, FIFO or folder in its place is refused.
    QString refusal;
    if (!PlatformRegularFile::openForWriting(output, destination, &refusal))
        return failWith(refusal);
    QByteArray piece(gzipCopyPieceBytes, Qt::Uninitialized);
    for (;;) {
        const qint64 got = input.read(piece.data(), piece.size());
        if (got < 0)
            return fail(input);
        if (got == 0)
            break;
        if (output.write(piece.constData(), got) != got)
            return writeFailed(errno);
    }
    if (!output.flush())
        return writeFailed(errno);
    if (!output.commit())
        return fail(output);

    input.close();
    QFile::remove(tmpGz);
    if (switchPath)
        container->setFilePath(destination);
    saveError.clear();
    return true;
}

bool TableData::setFileHandlingMode(FileHandlingModeType mode)
{
    if ((mode != EDIT && mode != STREAM_EDIT) || loadRunning || largeSaveRunning || !container)
        return false;
    StatusBarStatsInvalidationGuard guard(this);
    if (container->fileHandlingMode == mode)
        return true;
    auto *old = qobject_cast<EditableDataContainer *>(container);
    if (!old)
        return false;

    EditableDataContainer *fresh
        = mode == STREAM_EDIT ? new StreamEditDataContainer() : new EditableDataContainer();
    fresh->progressMutex = loadMutex;
    fresh->progressCondition = loadWaitCondition;
    if (!fresh->adoptState(*old, mode)) {
        delete fresh;
        return false;
    }
    connectSaveProgress(fresh);
    container = fresh;
    readOnly = 0;
    delete old;
    if (mode == EDIT)
        removeGzipTempFile();

    rowCount = container->rowCount();
    colCount = container->colCount();
    hadBom = container->hasBom;
    bomBytes = container->bomBytes;
    Q_EMIT loadFinishedSignal();
    emitTableSize();
    return true;
}
