/*
 * Brackets a long table operation with a progress dialog, held input and a cancel flag shared with
 * the worker and the document. initCellOperation opens the bracket and closeCellOperation ends it;
 * runDocumentCellOperation does both around a callback when the cell count is large enough. A
 * cancel, from the dialog or from code, only raises the flag under its mutex, and
 * isCellOperationCanceled reads it back. Closing lowers the flag again, so the outcome has to be
 * read before that.
 */
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"
#include "ui/progressdialog.h"

#include <QApplication>
#include <QMutexLocker>
#include <QPushButton>
#include <QTimer>

#include <utility>

// No depth is counted: a nested call changes nothing, but the first closeCellOperation ends the
// outer bracket. A caller that may be nested must remember whether it opened the operation, as
// runDocumentCellOperation does.
void TableModel::initCellOperation(const QString &label, std::vector<int> steps, bool disableCancel,
                                   bool disableWindows)
{
    // Nested brackets share the outer dialog and cancel flag.
    if (progressDialog)
        return;
    // From the first moment, not only once the dialog shows or windows are disabled.
    tableData.jobGate().holdInput();

    // A fresh pair, so a reader still holding an earlier one is not affected by a cancel of this
    // operation.
    setCancelFlag(std::make_shared<bool>(false), std::make_shared<QMutex>());
    reapplyOnCancel = true;

    // The plan stands before its first step, and nextProgressStep moves it on once the work
    // begins.
    progressPlan.stepIndex = -1;
    progressPlan.stepBoundaries = std::move(steps);

    Q_EMIT closeLauncherAggresivelySignal();

    progressDialog = new ProgressDialog(label, tr("Cancel"), 0, 100,
                                        disableCancel || rollbackInProgress, nullptr);
    // By default QProgressDialog resets and hides itself at its maximum. The dialog has to stay
    // until closeCellOperation, even if a step reaches 100 early.
    progressDialog->setAutoClose(false);
    progressDialog->setAutoReset(false);
    progressDialog->setValue(0);

    if (disableWindows) {
        // Read before the loop below, as disabling a window takes the focus from the widgets in
        // it.
        focusBeforeOperation = QApplication::focusWidget();
        activeWindowBeforeOperation = QApplication::activeWindow();
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget *window : windows) {
            // Windows that are already disabled are left off the list, or closing the operation
            // would enable them against the will of whoever disabled them.
            if (window == progressDialog || !window->isEnabled())
                continue;
            disabledWidgets.append(QPointer<QWidget>(window));
            window->setEnabled(false);
        }
    }

    connect(progressDialog, &QProgressDialog::canceled, this, &TableModel::onProgressUpdateCanceled,
            Qt::UniqueConnection);
}

void TableModel::closeCellOperation()
{
    // The members are emptied first, so code that runs during the teardown finds no open
    // operation.
    ProgressDialog *dialog = progressDialog;
    progressDialog = nullptr;
    const QList<QPointer<QWidget>> widgets = std::move(disabledWidgets);
    disabledWidgets.clear();

    progressPlan.stepIndex = -1;
    progressPlan.stepBoundaries.clear();

    if (cancelFlag && cancelMutex) {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = false;
    }

    if (dialog) {
        // QProgressDialog emits canceled when it is closed; unblocked, that would raise the flag
        // just lowered above.
        dialog->blockSignals(true);
        dialog->reset();
        dialog->close();
        dialog->deleteLater();
    }

    // This comes before the focus is restored, since a disabled widget cannot take it. A window
    // destroyed meanwhile reads as null.
    for (const QPointer<QWidget> &widget : widgets) {
        if (widget)
            widget->setEnabled(true);
    }
    // Only where nothing but the dialog has taken the focus since: a window opened meanwhile
    // keeps it.
    const QWidget *now = QApplication::focusWidget();
    if (const QPointer<QWidget> focused = std::exchange(focusBeforeOperation, nullptr);
        focused && (!now || (dialog && now->window() == dialog)) && focused->isEnabled()
        && focused->isVisible())
        focused->setFocus(Qt::OtherFocusReason);
    // Where no window manager hands the activation back once the dialog is gone, the window
    // stayed inactive, and an inactive window takes keys but runs none of its shortcuts.
    QWidget *activating = nullptr;
    if (const QPointer<QWidget> window = std::exchange(activeWindowBeforeOperation, nullptr);
        window && window->isVisible() && window->isEnabled()) {
        const QWidget *active = QApplication::activeWindow();
        if (!active || active == dialog) {
            window->activateWindow();
            activating = window;
        }
    }
    tableData.jobGate().releaseInput(activating);

    if (dialog)
        QTimer::singleShot(0, this, [this] { Q_EMIT updateStatusBarSignal(); });
}

bool TableModel::isCellOperationCanceled() const
{
    if (!cancelFlag || !cancelMutex)
        return false;
    QMutexLocker locker(cancelMutex.get());
    return *cancelFlag;
}

bool TableModel::runDocumentCellOperation(const QString &label, qint64 cells,
                                          const std::function<bool(bool)> &run)
{
    if (!run)
        return false;
    const bool async = cells >= longOperationCells;
    const bool ownsOperation = async && !progressDialog;
    if (ownsOperation) {
        initCellOperation(label, {}, false, true);
        progressPlan.nextProgressStep();
    }
    const QMetaObject::Connection relay = startProgressRelay();
    const bool completed = run(async);
    disconnect(relay);
    // Must be read before closeCellOperation, which resets the flag.
    const bool canceled = isCellOperationCanceled();
    if (ownsOperation)
        closeCellOperation();
    return completed && !canceled;
}

void TableModel::showCancelling()
{
    if (!progressDialog)
        return;
    progressDialog->setCancelButtonText(tr("Cancelling..."));
    if (auto *button = progressDialog->findChild<QPushButton *>())
        button->setEnabled(false);
}

void TableModel::onProgressUpdateCanceled()
{
    if (!cancelFlag || !cancelMutex)
        return;
    {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = true;
    }
    reapplyOnCancel = true;
    showCancelling();
}

void TableModel::requestCellOperationCancel(bool showCancellingText, bool reapply)
{
    if (!cancelFlag || !cancelMutex)
        return;
    {
        QMutexLocker locker(cancelMutex.get());
        *cancelFlag = true;
    }
    reapplyOnCancel = reapply;
    if (showCancellingText)
        showCancelling();
}

void TableModel::disableCellOperationCancel()
{
    if (!progressDialog)
        return;
    if (auto *button = progressDialog->findChild<QPushButton *>())
        button->setEnabled(false);
}

void TableModel::updateProgress(float fraction)
{
    // Maps the fraction into the current step's span: with a span of 20 to 60, a fraction of 0.5
    // gives 40 for the dialog and 0.4 for the signal.
    const double value = progressPlan.spanStart
        + double(progressPlan.spanEnd - progressPlan.spanStart) * double(fraction);
    if (progressDialog)
        progressDialog->setValueAndPaint(int(value));
    Q_EMIT updateProgressSignal(float(value / 100.0));
}

void TableModel::setCancelFlag(std::shared_ptr<bool> flag, std::shared_ptr<QMutex> mutex)
{
    // It replaces the pair that the worker and the document read; from a job that would swap
    // it under a running reader.
    assertOnModelThread("setCancelFlag");
    {
        // Replaced under the new mutex, so a reader that already holds the new pair never sees
        // it change under it.
        std::shared_ptr<QMutex> guardMutex = mutex;
        // QMutexLocker accepts a null mutex and then does nothing, so an empty pair can be set
        // too.
        QMutexLocker locker(guardMutex.get());
        cancelMutex = mutex;
        cancelFlag = flag;
    }
    if (worker)
        worker->setSharedState(flag, mutex);
    tableData.setCancelFlag(flag, mutex);
}
