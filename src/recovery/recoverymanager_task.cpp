#include "recovery/recoverymanager.h"

#include "core/threadhandoff.h"
#include "recovery/recoverybackgroundtask.h"
#include "recovery/recoveryinputblocker.h"
#include "ui/progressdialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <climits>
#include <memory>

namespace {

constexpr int showDelayMs = 1500;
constexpr qint64 progressIntervalMs = 100;

} // namespace

bool RecoveryManager::runTask(QWidget *parent, const QString &label, const RecoveryTask &task,
                              QString *error, bool *cancelled)
{
    stopBackgroundSnapshots();
    if (recoveryOperationRunning) {
        if (error)
            *error = tr("A recovery operation is already in progress.");
        return false;
    }
    recoveryOperationRunning = true;
    const QPointer<QWidget> focus = QApplication::focusWidget();

    ProgressDialog dialog(label, tr("Cancel"), 0, 100, false, parent);
    // The input blocker keeps the user away from other windows; a modal dialog would also lock
    // out a message box that the task's caller opens meanwhile.
    dialog.setWindowModality(Qt::NonModal);
    dialog.setAutoClose(false);
    dialog.setAutoReset(false);
    // Only the show timer below decides when the dialog appears; the dialog's own guess from
    // early progress values would flash it for short tasks.
    dialog.setMinimumDuration(INT_MAX);
    dialog.setValue(0);

    // It outlives this call when it holds input, which it delivers afterwards.
    auto *blocker = new RecoveryInputBlocker(&dialog);
    qApp->installEventFilter(blocker);

    std::atomic<int> cancelFlag { 0 };
    if (takeCancelNextTaskForTesting(label))
        cancelFlag.store(1);
    QObject::connect(&dialog, &QProgressDialog::canceled, &dialog,
                     [&cancelFlag] { cancelFlag.exchange(1); });

    QElapsedTimer rateTimer;
    rateTimer.start();
    ProgressDialog *target = &dialog;
    const RecoveryProgressCallback progress = [&cancelFlag, &rateTimer, target](int value) {
        if (cancelFlag.load())
            return false;
        if (rateTimer.elapsed() < progressIntervalMs)
            return true;
        rateTimer.restart();
        ThreadHandoff::post(target, [target, value] {
            target->setRange(0, value < 0 ? 0 : 100);
            target->setValue(std::max(value, 0));
        });
        return true;
    };

    QString errorText;
    std::unique_ptr<QThread> thread(QThread::create([&task, &progress, &errorText] {
        errorText = RecoveryBackgroundTask::runCatching(task, progress);
    }));

    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer showTimer;
    showTimer.setSingleShot(true);
    // A coarse timer may fire up to 5 % early, and a task that ends within the delay must never
    // show the dialog.
    showTimer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&showTimer, &QTimer::timeout, &dialog, &QWidget::show);
    showTimer.start(showDelayMs);

    thread->start(QThread::InheritPriority);
    loop.exec();
    thread->wait();
    thread.reset();

    showTimer.stop();
    blocker->release();
    dialog.hide();
    if (focus && focus->isVisible()) {
        // A widget has the focus only in the active window, and not every window system hands
        // the activation back when the dialog on top goes away.
        focus->activateWindow();
        focus->setFocus(Qt::OtherFocusReason);
    }

    recoveryOperationRunning = false;
    if (error)
        *error = errorText;
    if (cancelled)
        *cancelled = cancelFlag.load() != 0 && !errorText.isEmpty();
    return errorText.isEmpty();
}
