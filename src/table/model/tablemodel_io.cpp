#include "core/utilities_detection.h"
#include "table/document/jobgate.h"
#include "table/model/tablemodel.h"
#include "ui/progressdialog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

void TableModel::loadFile(const QString &path, bool async, FileHandlingModeType mode,
                          const QString &openDelimiterText, const QString &saveDelimiterText,
                          EncodingType fileEncoding, ParsingStandard standard, int rowLimit)
{
    recoveryBeginNewLoad();
    if (fileEncoding == AUTO)
        fileEncoding = Utilities::detectFileEncoding(path);

    loadCanceled = false;
    clear();

    fileHandlingMode = mode;
    openDelimiter = openDelimiterText;
    saveDelimiter = saveDelimiterText;
    encoding = fileEncoding;
    loadedEncoding = fileEncoding;
    loadedFromFile = !path.isEmpty();
    unicodeEncodingAtLoad = fileEncoding <= UTF32FFFE;
    bomAtLoad = false;

    colSortIndicator = SortKey();
    Q_EMIT refreshHeadersSignal(Axis::Column);
    rowSortIndicator = SortKey();
    Q_EMIT refreshHeadersSignal(Axis::Row);

    clearFiltersAndHidden();

    const quint64 completionsBefore = loadCompletions;
    loadRunsInBackground = async;
    const auto load = [&](bool onLoaderThread) {
        tableData.load(path, onLoaderThread, mode == READ_ONLY, openDelimiterText,
                       saveDelimiterText, fileEncoding, standard, rowLimit, previewMode, mode);
    };
    if (waitsForLoad(path, async)) {
        // The model finishes the load once the gate is open again, as after a load on this
        // thread: its views measure the cells, which the shut gate would hide from them.
        if (!waitForLoad([&] { load(true); }))
            return;
    } else {
        load(async);
    }
    // A synchronous load has normally completed through the relay already.
    if (!async && loadCompletions == completionsBefore)
        finishLoad();
    if (const std::optional<std::array<int, 4>> size = std::exchange(heldTableSize, std::nullopt))
        Q_EMIT tableSizeChangedSignal(size->at(0), size->at(1), size->at(2), size->at(3));
}

namespace {

qint64 waitedLoadFrom = TableModel::defaultWaitedLoadFromBytes;

} // namespace

void TableModel::setWaitedLoadFromBytes(qint64 bytes)
{
    waitedLoadFrom = std::max<qint64>(0, bytes);
}

qint64 TableModel::waitedLoadFromBytes()
{
    return waitedLoadFrom;
}

bool TableModel::waitsForLoad(const QString &path, bool async) const
{
    // Inside another wait, or off the GUI thread, the load runs here as it always did.
    const QCoreApplication *app = QCoreApplication::instance();
    if (async || !loadMayWait || loadWait || !app || QThread::currentThread() != app->thread()
        || QThread::currentThread() != thread() || tableData.jobGate().isActive())
        return false;
    // Tens of milliseconds a few mebibytes: a small file is read at once.
    return QFileInfo(path).size() >= waitedLoadFrom;
}

bool TableModel::waitForLoad(const std::function<void()> &start)
{
    const QPointer<TableModel> alive(this);
    const JobGate::Scope gate(tableData.jobGate());
    QEventLoop loop;
    loadWait = &loop;
    loadWaitEnded = false;
    // A model deleted with its view ends the wait; its document has stopped the loader then.
    connect(this, &QObject::destroyed, &loop, &QEventLoop::quit);
    start();
    // A load that failed before its thread started has finished already.
    if (!loadWaitEnded)
        loop.exec();
    if (!alive)
        return false;
    loadWait = nullptr;
    return true;
}

void TableModel::onDocumentSizeChanged(int rawRows, int rawCols, int modelRows, int modelCols)
{
    if (loadWait) {
        heldTableSize = std::array<int, 4> { rawRows, rawCols, modelRows, modelCols };
        return;
    }
    Q_EMIT tableSizeChangedSignal(rawRows, rawCols, modelRows, modelCols);
}

void TableModel::onLoadFinished()
{
    if (loadWait) {
        loadWaitEnded = true;
        loadWait->quit();
        return;
    }
    finishLoad();
}

void TableModel::takeCanceledLoad()
{
    loadCanceled = false;
    clear();
    fileRowCount = 0;
    fileColCount = 0;
    emitMainCellChanged();
}

void TableModel::finishLoad()
{
    ++loadCompletions;
    const TableData::LoadResult result = tableData.loadResult;
    if (loadCanceled || result == TableData::LoadResult::Cancelled) {
        takeCanceledLoad();
        Q_EMIT loadCanceledSignal();
    } else if (result == TableData::LoadResult::Failed) {
        // The document has emptied itself and dropped the path; the view must learn why.
        const QString path = tableData.loadErrorPath;
        const QString message = tableData.loadError;
        takeCanceledLoad();
        Q_EMIT loadFailedSignal(path, message);
    } else {
        fileRowCount = tableData.getDataRowCount();
        fileColCount = tableData.getDataColCount();
        unicodeEncodingAtLoad = loadedEncoding <= UTF32FFFE;
        bomAtLoad = tableData.hadBom;
        if (loadRunsInBackground) {
            // The view is still hidden and busy; it learns the load has finished once it has
            // every row, so no receiver of the signal sees a part of the table.
            deliverLoadedRows();
            return;
        }
        enforceTableSize();
        emitMainCellChanged();
    }
    Q_EMIT loadFinishedSignal();
}

void TableModel::deliverLoadedRows()
{
    rowGrowthLimited = true;
    enforceTableSize();
    rowGrowthLimited = false;
    if (rowsStillDue)
        rowDeliveryTimer.start();
    else
        finishRowDelivery();
}

void TableModel::finishRowDelivery()
{
    emitMainCellChanged();
    Q_EMIT loadFinishedSignal();
}

bool TableModel::cancelLoad(bool userRequest)
{
    if (userRequest)
        loadCanceled = true;
    const bool stopping = tableData.cancelLoad();
    if (stopping || !userRequest)
        return stopping;
    loadCanceled = false;
    clear();
    fileRowCount = 0;
    fileColCount = 0;
    Q_EMIT loadCanceledSignal();
    Q_EMIT loadFinishedSignal();
    return true;
}

bool TableModel::reloadFile(const QString &delimiter, EncodingType fileEncoding,
                            ParsingStandard standard)
{
    const QString path = filePath();
    if (path.isEmpty())
        return false;
    openDelimiter = delimiter;
    saveDelimiter = delimiter;
    encoding = fileEncoding;
    parsingStandard = standard;
    loadFile(path, true, fileHandlingMode, delimiter, delimiter, fileEncoding, standard, INT_MAX);
    return true;
}

bool TableModel::reloadFile(const QString &delimiter)
{
    return reloadFile(delimiter, encoding, parsingStandard);
}

bool TableModel::setFileHandlingMode(FileHandlingModeType mode)
{
    if (mode == fileHandlingMode)
        return false;
    const FileHandlingModeType oldMode = fileHandlingMode;
    fileHandlingMode = mode;
    const QString path = filePath();
    if (path.isEmpty())
        return true;
    if (oldMode > STREAM_EDIT || mode > STREAM_EDIT) {
        loadFile(path, true, mode, openDelimiter, saveDelimiter, encoding, parsingStandard,
                 INT_MAX);
        return true;
    }
    if (!tableData.setFileHandlingMode(mode)) {
        fileHandlingMode = oldMode;
        return false;
    }
    return true;
}

bool TableModel::save(const QString &path, bool keepFlag, bool visibleOnly)
{
    return runSave(path, visibleOnly, [&] { return tableData.save(path, keepFlag, visibleOnly); });
}

bool TableModel::saveCurrentFile(bool keepFlag, bool visibleOnly)
{
    return runSave(QString(), visibleOnly,
                   [&] { return tableData.saveCurrentFile(keepFlag, visibleOnly); });
}

bool TableModel::runSave(const QString &target, bool visibleOnly,
                         const std::function<bool()> &write)
{
    // Shut from the first question to recovery to its last, so an edit arriving meanwhile is
    // neither written half nor counted in the state recovery takes as saved.
    const JobGate::Scope held(tableData.jobGate());
    if (!recoveryBeforeSave(target))
        return false;
    // A save inside an open cell operation shares its dialog and gets no Cancel of its own.
    const QCoreApplication *app = QCoreApplication::instance();
    const bool ownsOperation = !progressDialog && app && QThread::currentThread() == app->thread()
        && tableData.isLargeFile(target.isEmpty() ? filePath() : target);
    QMetaObject::Connection relay;
    if (ownsOperation) {
        initCellOperation(tr("Saving file..."), {}, false, false);
        connect(progressDialog, &QProgressDialog::canceled, this,
                [this] { tableData.cancelSave(); });
        relay = connect(&tableData, &TableData::saveProgressUpdateSignal, this,
                        [this](int current, int total, int) {
                            if (progressDialog && total > 0)
                                progressDialog->setValue(
                                    int(qint64(std::clamp(current, 0, total)) * 100 / total));
                        });
    }
    const bool saved = write();
    if (ownsOperation) {
        disconnect(relay);
        closeCellOperation();
    }
    recoveryAfterSave(saved, visibleOnly);
    return saved;
}

void TableModel::runAutoSave()
{
    if (!saveAfterEachEdit || filePath().isEmpty())
        return;
    bool saved = false;
    {
        const JobGate::Scope held(tableData.jobGate());
        saved = runSave(QString(), false, [&] { return tableData.saveCurrentFile(false, false); });
        if (saved)
            Q_EMIT undoStackCleanChangedSignal(true);
    }
    if (!saved)
        Q_EMIT autoSaveFailedSignal(tableData.filePath(), QString(tableData.saveError));
}

void TableModel::onSaveStarted(const QString &path)
{
    Q_EMIT saveStartedSignal(path);
}

void TableModel::onSaveFinished(const QString &path)
{
    // The counts describe what the file holds, so a save that failed leaves them alone.
    if (tableData.saveError.isEmpty()) {
        fileRowCount = tableData.getDataRowCount();
        fileColCount = tableData.getDataColCount();
        // A Stream Edit save reads back what it wrote, which may hold fewer lines: a hidden or
        // filtered-out line listed past them names nothing, and applied again later it would
        // hide the line an edit makes there.
        const auto dropBeyond = [](std::vector<int> &hidden, int count) {
            hidden.erase(std::remove_if(hidden.begin(), hidden.end(),
                                        [count](int line) { return line >= count; }),
                         hidden.end());
        };
        for (std::vector<int> *rows : { &hiddenRows, &changeFilteredOut(Axis::Row) })
            dropBeyond(*rows, getDataRowCount());
        for (std::vector<int> *cols : { &hiddenCols, &changeFilteredOut(Axis::Column) })
            dropBeyond(*cols, getDataColCount());
    }
    Q_EMIT saveFinishedSignal(path);
}
