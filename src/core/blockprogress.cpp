#include "core/blockprogress.h"

#include "core/worker.h"

#include <QThread>

#include <algorithm>

BlockProgress::BlockProgress(Worker *worker, qint64 total, qint64 alreadyDone)
    : worker(worker)
    , owner(QThread::currentThread())
    , total(std::max<qint64>(1, total))
    , done(alreadyDone)
{ }

bool BlockProgress::advance(qint64 units)
{
    const qint64 now = done.fetch_add(units) + units;
    if (stopped.load())
        return false;
    if (!worker)
        return true;
    if (worker->isCanceled()) {
        stopped.store(true);
        return false;
    }
    if (QThread::currentThread() == owner && worker->isProgressDue()
        && !worker->updateProgress(float(double(std::min(now, total)) / double(total)))) {
        stopped.store(true);
        return false;
    }
    return true;
}
