#include "recovery/recoverybackgroundtask.h"

#include "core/recoveryerror.h"
#include "core/threadhandoff.h"
#include "recovery/recoveryinputblocker.h"

#include <QApplication>
#include <QThread>

#include <exception>

RecoveryBackgroundTask::RecoveryBackgroundTask(QObject *parent)
    : QObject(parent)
{ }

RecoveryBackgroundTask::~RecoveryBackgroundTask()
{
    stop();
}

QString RecoveryBackgroundTask::runCatching(const RecoveryTask &task,
                                            const RecoveryProgressCallback &progress)
{
    try {
        task(progress);
    } catch (const RecoveryError &failure) {
        return failure.message();
    } catch (const std::exception &failure) {
        return QString::fromUtf8(failure.what());
    } catch (...) {
        return RecoveryManager::tr("The recovery operation could not be completed.");
    }
    return QString();
}

bool RecoveryBackgroundTask::start(const QString &label, RecoveryTask task, bool holdInput,
                                   Finished finished, QString *error)
{
    if (RecoveryManager::isTaskRunning() || thread) {
        if (error)
            *error = RecoveryManager::tr("A recovery operation is already in progress.");
        return false;
    }
    RecoveryManager::setRecoveryOperationRunning(true);
    finishedCallback = std::move(finished);
    cancelFlag = std::make_shared<std::atomic<int>>(0);
    if (RecoveryManager::takeCancelNextTaskForTesting(label))
        cancelFlag->store(1);
    errorText = std::make_shared<QString>();

    if (holdInput) {
        blocker = new RecoveryInputBlocker(nullptr);
        qApp->installEventFilter(blocker);
    }

    thread.reset(QThread::create([task = std::move(task), flag = cancelFlag, out = errorText] {
        *out = runCatching(task, [flag](int) { return flag->load() == 0; });
    }));
    ThreadHandoff::publishAtEnd(*thread);
    connect(thread.get(), &QThread::finished, this, &RecoveryBackgroundTask::onThreadFinished,
            Qt::QueuedConnection);
    thread->start(QThread::InheritPriority);
    return true;
}

bool RecoveryBackgroundTask::stop()
{
    if (!thread)
        return false;
    cancelFlag->store(1);
    endRun(true);
    return true;
}

void RecoveryBackgroundTask::onThreadFinished()
{
    // A stop has dealt with this run already.
    if (thread)
        endRun(false);
}

void RecoveryBackgroundTask::endRun(bool stopped)
{
    thread->wait();
    ThreadHandoff::receive();
    thread.reset();
    const bool cancelled = cancelFlag->load() != 0;
    const QString failure = *errorText;
    // Held input is delivered after the callback: it finds the task's results in place.
    if (blocker)
        blocker->release();
    blocker = nullptr;
    RecoveryManager::setRecoveryOperationRunning(false);
    const Finished finished = std::move(finishedCallback);
    finishedCallback = nullptr;
    if (finished)
        finished(failure, cancelled && !failure.isEmpty(), stopped);
}
