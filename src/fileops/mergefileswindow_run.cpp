/*
 * Keeps the output preview current and runs the full merge. Preview requests pass through
 * requestOutputPreviewRefresh, which HeldPreviewRefresh can postpone, and the preview merge then
 * executes directly in the calling thread. The full merge is requested by signal while a local
 * event loop waits for the worker's result. That result sits in storedResult, flagged by
 * resultReady, and its model belongs to the window until takeMergeResult hands it over or
 * discardStoredResult deletes it.
 */
#include "fileops/mergefileswindow.h"

#include "core/utilities_numbers.h"
#include "fileops/mergefilesexecutor.h"
#include "fileops/runprogress.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"
#include "ui/progressdialog.h"

#include <QEventLoop>
#include <QGroupBox>
#include <QLocale>
#include <QMutex>
#include <QMutexLocker>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <utility>

void MergeFilesWindow::requestOutputPreviewRefresh()
{
    // Requests made while files are being added are dropped, not remembered, because addSource and
    // addSources refresh on their own when they finish. Requests made under a hold are remembered
    // as one.
    if (addingSources)
        return;
    if (heldRefreshes > 0) {
        refreshPending = true;
        return;
    }
    refreshOutputPreview();
}

MergeFilesWindow::HeldPreviewRefresh::HeldPreviewRefresh(MergeFilesWindow *window)
    : window(window)
{
    ++window->heldRefreshes;
}

MergeFilesWindow::HeldPreviewRefresh::~HeldPreviewRefresh()
{
    // Holds may be nested and only the outermost one refreshes: going from 2 to 1 does nothing,
    // going from 1 to 0 runs at most one refresh however many were requested. The pending flag is
    // cleared before that refresh starts.
    if (--window->heldRefreshes == 0 && std::exchange(window->refreshPending, false))
        window->requestOutputPreviewRefresh();
}

QGroupBox *MergeFilesWindow::buildOutputPreviewGroup()
{
    outputPreviewGroup = new QGroupBox;
    outputPreviewGroup->setMinimumHeight(200);
    outputPreviewGroup->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    auto *layout = new QVBoxLayout(outputPreviewGroup);
    outputPreviewModel = new TableModel(true, this);
    outputPreviewDelegate = new TableDelegate(this);
    outputPreviewView = new TableView;
    outputPreviewView->setObjectName(QStringLiteral("outputPreviewView"));
    outputPreviewView->setModel(outputPreviewModel);
    outputPreviewView->setItemDelegate(outputPreviewDelegate);
    outputPreviewView->setPreviewMode(true);
    outputPreviewView->propagateSettings(settings);
    configurePreviewView(outputPreviewView, outputPreviewModel, 1);
    layout->addWidget(outputPreviewView);
    return outputPreviewGroup;
}

// Starts with a space because it is appended to another sentence. The plural form comes from the
// count passed to tr, while the number itself is inserted separately with the locale's digit
// grouping.
QString MergeFilesWindow::repeatedKeyNote(qint64 rows)
{
    if (rows <= 0)
        return QString();
    return tr(" %1 rows with a repeated key were left out.", nullptr, Utilities::pluralCount(rows))
        .arg(QLocale().toString(rows));
}

void MergeFilesWindow::refreshOutputPreview()
{
    if (!outputPreviewView || !outputPreviewModel)
        return;
    ++previewRefreshes;
    outputPreviewGroup->setTitle(QString());
    if (sourceCount() < 2) {
        outputPreviewModel->clear();
        setStatusText(tr("Add at least two files to preview the merge."));
        return;
    }
    updateCheckedKeyColumns();
    MergeFilesResult result = MergeFilesExecutor::execute(config, true, {});
    // On an error the result's model is not shown, so it is deleted here, and the current model is
    // only emptied because the view still uses it.
    if (!result.errorText.isEmpty()) {
        outputPreviewModel->clear();
        delete result.model;
        setStatusText(tr("Preview error: %1").arg(result.errorText));
        return;
    }
    // A result without a model becomes an empty table, so outputPreviewModel stays usable for the
    // next refresh.
    TableModel *model = result.model ? result.model : new TableModel(true);
    model->setParent(this);
    model->setNumHeaderRows(1);
    model->setPreviewMode(true);
    TableModel *previous = outputPreviewModel;
    outputPreviewModel = model;
    outputPreviewView->setModel(model);
    outputPreviewView->setItemDelegate(outputPreviewDelegate);
    outputPreviewView->style()->unpolish(outputPreviewView);
    outputPreviewView->style()->polish(outputPreviewView);
    outputPreviewView->propagateSettings(settings);
    configurePreviewView(outputPreviewView, model, model->numHeaderRows);
    // The old model is deleted only now that the view has been given the new one; the view must
    // not be left pointing at a deleted model.
    if (previous != model)
        delete previous;
    if (result.truncated)
        outputPreviewGroup->setTitle(
            tr("(Final result may look different since files were truncated for the preview)"));
    setStatusText(tr("Preview updated.") + repeatedKeyNote(result.ignoredDuplicateRows));
}

void MergeFilesWindow::onMergeButtonClicked()
{
    // The local event loop in runMergeLoop keeps handling user input, so this slot can be entered
    // again while a merge is running.
    if (mergeRunning)
        return;
    if (sourceCount() < 2) {
        setStatusText(tr("Select at least two files to merge."));
        return;
    }
    {
        // The block ends the hold before the merge starts. A postponed preview refresh thus runs
        // first and cannot replace the merging status with its own text.
        const HeldPreviewRefresh held(this);
        applyParamsToSelectedSource();
        updateConfigSources();
        updateCheckedKeyColumns();
        updateConfigFromOptions();
    }
    setStatusText(tr("Merging..."));
    if (!runMergeLoop()) {
        setStatusText(tr("Merge failed."));
        return;
    }
    if (storedResult.canceled) {
        discardStoredResult();
        setStatusText(tr("Merge canceled."));
        return;
    }
    if (storedResult.errorText.isEmpty()) {
        Q_EMIT mergeRequestedSignal();
        return;
    }
    // Copied first, because discardStoredResult resets the text along with the rest of the result.
    const QString error = storedResult.errorText;
    discardStoredResult();
    setStatusText(error);
}

// Waits until the worker has reported and returns whether a result arrived. True also covers
// canceled and failed merges, which the caller tells apart through storedResult.
bool MergeFilesWindow::runMergeLoop()
{
    if (!worker || !cancelFlag || !cancelMutex)
        return false;
    discardStoredResult();
    {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = false;
    }
    mergeRunning = true;
    mergeButton->setEnabled(false);
    if (!progressDialog) {
        progressDialog
            = new ProgressDialog(tr("Merging files..."), tr("Cancel"), 0, 100, false, this);
        // The window closes the dialog itself once the run has ended.
        progressDialog->setAutoReset(false);
        progressDialog->setAutoClose(false);
        progressDialog->setValue(0);
        connect(progressDialog, &QProgressDialog::canceled, this,
                &MergeFilesWindow::onMergeProgressCanceled);
    }
    QEventLoop loop;
    const QMetaObject::Connection finished
        = connect(this, &MergeFilesWindow::mergeLoopFinishedSignal, &loop, &QEventLoop::quit);
    // The loop is connected before the run is requested. The finishing signal must still arrive
    // after exec has begun, as quitting a loop that is not yet running has no effect.
    Q_EMIT runMergeSignal(config);
    loop.exec();
    disconnect(finished);
    // Cleared before updateMergeButton, which keeps the button disabled while this is set.
    mergeRunning = false;
    updateMergeButton();
    closeProgressDialog();
    return resultReady;
}

void MergeFilesWindow::onMergeProgress(float proportion)
{
    showRunFraction(progressDialog, proportion);
}

// Only raises the flag and changes the texts. The loop goes on waiting until the worker delivers
// its result.
void MergeFilesWindow::onMergeProgressCanceled()
{
    if (!cancelFlag || !cancelMutex)
        return;
    {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = true;
    }
    markRunCancelling(progressDialog, tr("Cancelling..."));
    setStatusText(tr("Cancelling merge..."));
}

void MergeFilesWindow::onMergeWorkerFinished(const MergeFilesResult &result)
{
    // A model left from an earlier result is deleted unless the same pointer is delivered again.
    // resultReady has to be set before the signal, since runMergeLoop returns it once the loop
    // ends.
    if (storedResult.model != result.model)
        delete storedResult.model;
    storedResult = result;
    resultReady = true;
    Q_EMIT mergeLoopFinishedSignal();
}

// Passes ownership of the model to the caller: storedResult is reset without deleting it. A second
// call returns false until another result is stored, while takenIgnoredRows keeps the count of the
// one taken.
bool MergeFilesWindow::takeMergeResult(MergeFilesResult &result)
{
    if (!resultReady)
        return false;
    result = storedResult;
    takenIgnoredRows = storedResult.ignoredDuplicateRows;
    storedResult = MergeFilesResult();
    resultReady = false;
    return true;
}

// Stores a result like onMergeWorkerFinished but without waking a loop, and announces a successful
// one itself.
void MergeFilesWindow::finishMerge(const MergeFilesResult &result)
{
    if (storedResult.model != result.model)
        delete storedResult.model;
    storedResult = result;
    resultReady = true;
    if (!result.canceled && result.errorText.isEmpty())
        Q_EMIT mergeRequestedSignal();
}

void MergeFilesWindow::discardStoredResult()
{
    // Deleting a null model does nothing, so this may be called when no result is stored.
    delete storedResult.model;
    storedResult = MergeFilesResult();
    resultReady = false;
}

void MergeFilesWindow::closeProgressDialog()
{
    closeRunProgress(progressDialog, this);
}
