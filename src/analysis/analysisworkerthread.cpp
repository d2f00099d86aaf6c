#include "analysis/analysisworkerthread.h"

#include "core/threadhandoff.h"
#include "core/worker.h"

#include <QMutex>
#include <QMutexLocker>

AnalysisWorkerThread::AnalysisWorkerThread()
    : flag(std::make_shared<bool>(false))
    , mutex(std::make_shared<QMutex>())
{ }

AnalysisWorkerThread::~AnalysisWorkerThread()
{
    stop();
}

void AnalysisWorkerThread::setCanceled(bool canceled)
{
    QMutexLocker locker(mutex.get());
    *flag = canceled;
}

void AnalysisWorkerThread::start(Worker *worker)
{
    owned = worker;
    worker->moveToThread(&runner);
    ThreadHandoff::publishAtEnd(runner);
    runner.start(QThread::InheritPriority);
}

void AnalysisWorkerThread::stop()
{
    // The worker stops at its next check instead of finishing a long job while the GUI waits.
    setCanceled(true);
    runner.quit();
    runner.wait();
    ThreadHandoff::receive();
    // Deleted here rather than on its own thread as that ends, so its end is ordered before
    // the tab's.
    delete owned;
    owned = nullptr;
}
