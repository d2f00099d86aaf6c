/*
 * Queues requests to open or reload a side's file and emits them one at a time, the next only
 * after finishFileRequest has seen the id of the one in flight. The answer arrives in
 * setLoadedModel; a table still loading is followed by trackModelLoad, and its request ends with
 * the load. Each side also remembers the id of its newest request, which tells a late answer from
 * a wanted one. The rest renews the file watches, lets go of closed files and sends dropped files
 * to a side.
 */
#include "columntools/comparecolumnswindow.h"

#include "columntools/columnpickerwidget.h"
#include "table/model/tablemodel.h"
#include "ui/progressdialog.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QLabel>
#include <QMimeData>
#include <QPushButton>
#include <QSet>
#include <QUrl>

namespace {

// From the start of a load of the table's data until the load has finished.
bool isLoading(const TableModel *model)
{
    return model && model->tableData.loadRunning;
}

} // namespace

void CompareColumnsWindow::onOpenFileRequested(bool sideA, const QString &path)
{
    CompareFileRequest request;
    request.sideA = sideA;
    request.filePath = path;
    queueFileRequest(std::move(request));
}

void CompareColumnsWindow::onReloadFileRequested(bool sideA, const QString &path,
                                                 const QString &delimiter, EncodingType encoding,
                                                 ParsingStandard standard)
{
    CompareFileRequest request;
    request.reload = true;
    request.sideA = sideA;
    request.filePath = path;
    request.delimiter = delimiter;
    request.encoding = encoding;
    request.parsingStandard = standard;
    queueFileRequest(std::move(request));
}

// Ids grow by one, and each side keeps only its newest. With two requests for A numbered 1 and 2,
// both are emitted in turn, but the pending id is 2, so setLoadedModel passes over the table that
// answers 1.
void CompareColumnsWindow::queueFileRequest(CompareFileRequest request)
{
    request.requestId = nextFileRequestId++;
    pendingFileRequest(request.sideA) = request.requestId;
    fileRequestQueue.enqueue(std::move(request));
    processNextFileRequest();
}

void CompareColumnsWindow::processNextFileRequest()
{
    if (fileRequestInFlight || fileRequestQueue.isEmpty())
        return;
    const CompareFileRequest request = fileRequestQueue.dequeue();
    // Set before the emission: an answer given inside it reaches finishFileRequest, which would
    // otherwise find nothing in flight and return, and the queue would then stay blocked.
    fileRequestInFlight = true;
    inFlightFileRequestId = request.requestId;
    // The main window answers inside the emission, possibly finishing this request already.
    if (request.reload)
        Q_EMIT reloadFileRequestedSignal(request.sideA, request.filePath, request.delimiter,
                                         request.encoding, request.parsingStandard,
                                         request.requestId);
    else
        Q_EMIT openFileRequestedSignal(request.sideA, request.filePath, request.requestId);
}

// Ids other than the one in flight are ignored, so a second finish of the same request, or the -1
// of a load without a request, cannot start the next one too early.
void CompareColumnsWindow::finishFileRequest(int requestId)
{
    if (!fileRequestInFlight || requestId != inFlightFileRequestId)
        return;
    fileRequestInFlight = false;
    inFlightFileRequestId = -1;
    processNextFileRequest();
}

void CompareColumnsWindow::setLoadedModel(bool sideA, TableModel *model, int requestId)
{
    ColumnPickerWidget *side = picker(sideA);
    if (requestId < 0) {
        // Without a request the side must still show this very file; otherwise the table is
        // ignored and the picker stays as it is.
        if (model && !side->sourceFilePath().isEmpty() && side->sourceFilePath() == model->filePath())
            side->setSourceModel(model);
        return;
    }
    int &pending = pendingFileRequest(sideA);
    if (requestId != pending) {
        // The side has asked for another file since, or its request was canceled: the table is not
        // shown, but the queue must still move on.
        finishFileRequest(requestId);
        return;
    }
    pending = -1;
    side->setSourceModel(model);
    if (!model || !isLoading(model))
        finishFileRequest(requestId);
}

void CompareColumnsWindow::trackModelLoad(bool sideA, TableModel *model, const QString &path,
                                          int requestId)
{
    // For a request, this has to run before setLoadedModel with the same id, which sets the
    // pending id to -1. Called afterwards, it would return here and the end of the load would not
    // finish the request.
    if ((requestId >= 0 && requestId != pendingFileRequest(sideA)) || !isLoading(model))
        return;
    stopTrackingModelLoad();
    trackedModel = model;
    trackedSideA = sideA;
    trackedFilePath = path;
    trackedRequestId = requestId;
    trackedLoadCanceled = false;

    closeLoadProgress();
    const QString sideLabel = sideA ? tr("A") : tr("B");
    const QString name = QFileInfo(path).fileName();
    const QString text = name.isEmpty() ? tr("Loading file for column %1...").arg(sideLabel)
                                        : tr("Loading %1 for column %2...").arg(name, sideLabel);
    loadProgress = new ProgressDialog(text, tr("Cancel"), 0, 100, false, this);
    loadProgress->setAutoClose(false);
    loadProgress->setAutoReset(false);
    loadProgress->setValue(0);
    connect(loadProgress, &QProgressDialog::canceled, this,
            &CompareColumnsWindow::onLoadProgressCanceled, Qt::UniqueConnection);
    status->setText(text);

    // Queued, so a call already posted can still arrive after its connection is gone; the handlers
    // therefore compare sender() with trackedModel.
    trackedConnections = {
        connect(model, &TableModel::loadProgressUpdateSignal, this,
                &CompareColumnsWindow::onLoadProgressUpdate, Qt::QueuedConnection),
        connect(model, &TableModel::loadFinishedSignal, this,
                &CompareColumnsWindow::onLoadProgressFinished, Qt::QueuedConnection),
        connect(model, &TableModel::loadCanceledSignal, this,
                &CompareColumnsWindow::onLoadProgressModelCanceled, Qt::QueuedConnection),
    };
}

void CompareColumnsWindow::stopTrackingModelLoad()
{
    for (const QMetaObject::Connection &connection : std::as_const(trackedConnections))
        disconnect(connection);
    trackedConnections.clear();
    trackedModel = nullptr;
    trackedSideA = true;
    trackedFilePath.clear();
    trackedRequestId = -1;
    trackedLoadCanceled = false;
}

void CompareColumnsWindow::closeLoadProgress()
{
    if (!loadProgress)
        return;
    // Closing a QProgressDialog emits canceled, which would reach onLoadProgressCanceled and stop
    // a load still running.
    loadProgress->disconnect(this);
    loadProgress->close();
    delete loadProgress;
}

void CompareColumnsWindow::onLoadProgressUpdate(int current, int total, int)
{
    if (!trackedModel || sender() != trackedModel || !loadProgress || total <= 0)
        return;
    // The product is formed in 64 bits: 30,000,000 of 40,000,000 gives 3,000,000,000 before the
    // division, too much for an int, and 75 after it.
    loadProgress->setValueAndPaint(std::clamp(int(qint64(current) * 100 / total), 0, 100));
}

void CompareColumnsWindow::onLoadProgressCanceled()
{
    // A cancel that comes after the load has ended, with its queued finish still on the way, is
    // ignored and the table is kept.
    if (!trackedModel || !isLoading(trackedModel))
        return;
    trackedLoadCanceled = true;
    if (loadProgress) {
        loadProgress->setCancelButtonText(tr("Cancelling..."));
        if (QPushButton *button = loadProgress->cancelButton())
            button->setEnabled(false);
    }
    // This only asks for the stop: the request stays in flight, and the side keeps its source,
    // until onLoadProgressFinished sees the flag set above.
    trackedModel->cancelLoad(true);
}

void CompareColumnsWindow::onLoadProgressModelCanceled()
{
    if (!trackedModel || sender() != trackedModel)
        return;
    pendingFileRequest(trackedSideA) = -1;
}

void CompareColumnsWindow::onLoadProgressFinished()
{
    if (!trackedModel || sender() != trackedModel)
        return;
    // Copied first, as stopTrackingModelLoad resets all three.
    const int requestId = trackedRequestId;
    const bool sideA = trackedSideA;
    const bool canceled = trackedLoadCanceled;
    stopTrackingModelLoad();
    closeLoadProgress();
    finishFileRequest(requestId);
    if (canceled) {
        pendingFileRequest(sideA) = -1;
        status->setText(tr("Loading canceled."));
        picker(sideA)->clearSource();
    }
}

bool CompareColumnsWindow::usesFile(const QString &path) const
{
    return !path.isEmpty()
        && (pickerA->sourceFilePath() == path || pickerB->sourceFilePath() == path);
}

void CompareColumnsWindow::onSourceFileClosed(const QString &path)
{
    // The pointer alone is not enough: it turns null when the table is destroyed, while the
    // request id still shows that a load was followed. Finishing that request keeps the queue from
    // waiting for a load no longer tracked.
    if (trackedModel || trackedRequestId >= 0) {
        if (trackedFilePath == path) {
            const int requestId = trackedRequestId;
            stopTrackingModelLoad();
            closeLoadProgress();
            finishFileRequest(requestId);
        }
    }
    for (ColumnPickerWidget *side : { pickerA, pickerB }) {
        if (!path.isEmpty() && side->sourceFilePath() == path)
            side->clearSource();
    }
}

QStringList CompareColumnsWindow::watchedFiles() const
{
    return watcher->files();
}

void CompareColumnsWindow::renewWatchedFiles()
{
    const QStringList watched = watcher->files();
    if (!watched.isEmpty())
        watcher->removePaths(watched);
    for (const ColumnPickerWidget *side : { pickerA, pickerB }) {
        const QString path = side->sourceFilePath();
        // Both sides may show one file, which is then added once.
        if (!path.isEmpty() && !watcher->files().contains(path))
            watcher->addPath(path);
    }
}

void CompareColumnsWindow::onWatchedFileChanged(const QString &path)
{
    // An editor that saves by replacing the file ends the watch on the old one.
    if (!watcher->files().contains(path, Qt::CaseSensitive) && QFileInfo::exists(path))
        watcher->addPath(path);
    pickerA->refresh();
    pickerB->refresh();
    if (bothSidesReady())
        requestComparison();
}

QStringList CompareColumnsWindow::droppedFilePaths(const QList<QUrl> &urls) const
{
    QStringList paths;
    QSet<QString> seen;
    for (const QUrl &url : urls) {
        if (!url.isLocalFile())
            continue;
        const QFileInfo info(url.toLocalFile());
        if (!info.exists() || !info.isFile())
            continue;
        // The canonical path resolves links, so a file and a link to it count once. It is empty
        // when the file has vanished since the check above, hence the absolute path.
        QString path = info.canonicalFilePath();
        if (path.isEmpty())
            path = info.absoluteFilePath();
        if (seen.contains(path) || !(pickerA->isUsablePath(path) || pickerB->isUsablePath(path)))
            continue;
        seen.insert(path);
        paths.append(path);
    }
    return paths;
}

void CompareColumnsWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData() && !droppedFilePaths(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CompareColumnsWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (event->mimeData() && !droppedFilePaths(event->mimeData()->urls()).isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void CompareColumnsWindow::dropEvent(QDropEvent *event)
{
    const QStringList paths
        = event->mimeData() ? droppedFilePaths(event->mimeData()->urls()) : QStringList();
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    if (paths.size() == 1) {
        const bool emptyA = pickerA->sourceFilePath().isEmpty();
        const bool emptyB = pickerB->sourceFilePath().isEmpty();
        bool toA = true;
        // A single file goes to the only empty side; with both empty or both filled the pointer
        // decides. In a window 800 wide, x 399 means A and x 400 means B.
        if (emptyA != emptyB)
            toA = emptyA;
        else
            toA = event->position().x() < width() / 2.0;
        ColumnPickerWidget *side = picker(toA);
        // The path list admits a file that either picker can use, so the chosen side is asked
        // again; a refusal leaves it unchanged.
        if (side->isUsablePath(paths.first()))
            side->setSourceFile(paths.first());
    } else {
        // Two files go to A and B in the order of the drop; further ones are ignored.
        pickerA->acceptDroppedFile(paths.at(0));
        pickerB->acceptDroppedFile(paths.at(1));
    }
    event->acceptProposedAction();
    activateWindow();
}
