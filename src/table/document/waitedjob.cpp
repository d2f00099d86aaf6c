/*
 * Runs work on a second thread while a nested event loop keeps the caller waiting; a cancel only
 * asks work to stop, and the loop turns until the thread finishes.
 */
#include "table/document/waitedjob.h"

#include "table/document/jobgate.h"
#include "ui/progressdialog.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QThread>

#include <memory>

bool WaitedJob::run(QWidget *parent, const QString &label, const std::vector<JobGate *> &gates,
                    const std::function<void()> &work, const std::function<void()> &cancel)
{
    // Declared first and so destroyed last: the scopes outlast the dialog and the thread object.
    std::vector<std::unique_ptr<JobGate::Scope>> scopes;
    for (JobGate *gate : gates) {
        if (gate)
            scopes.push_back(std::make_unique<JobGate::Scope>(*gate));
    }
    ProgressDialog dialog(label, QCoreApplication::translate("WaitedJob", "Cancel"), 0, 0, false,
                          parent);
    bool cancelled = false;
    const QMetaObject::Connection canceled = QObject::connect(
        &dialog, &QProgressDialog::canceled, &dialog, [&cancelled, &dialog, cancel] {
        if (cancelled)
            return;
        cancelled = true;
        dialog.cancelButton()->setEnabled(false);
        if (cancel)
            cancel();
    });
    QEventLoop loop;
    std::unique_ptr<QThread> thread(QThread::create(work));
    // The signal comes from the worker thread; queued, the quit is not lost when work ends before
    // exec starts.
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    thread->start();
    loop.exec();
    // finished is emitted just before the thread ends, and a running QThread must not be
    // destroyed.
    thread->wait();
    // A closing progress dialog says canceled too.
    QObject::disconnect(canceled);
    dialog.close();
    return !cancelled;
}
