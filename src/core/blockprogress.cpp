/*
 * Sums finished work from several threads in one atomic counter and turns it into progress reports
 * and a shared stop flag. advance adds on whichever thread calls it, but only the owner reports,
 * to the worker or to the callback. Once stopped is set, every later advance answers false.
 * reportWaiting keeps reports and cancel alive while the owner waits.
 */
#include "core/blockprogress.h"

#include "core/reportprogress.h"
#include "core/worker.h"

#include <QThread>

#include <algorithm>
#include <utility>

namespace {

constexpr std::chrono::milliseconds callbackInterval { 100 };

} // namespace

BlockProgress::BlockProgress(Worker *worker, qint64 total, qint64 alreadyDone)
    : worker(worker)
    , owner(QThread::currentThread())
    , total(std::max<qint64>(1, total))
    , done(alreadyDone)
{ }

BlockProgress::BlockProgress(std::function<bool(float)> progress, qint64 total, float from,
                             float to)
    : callback(std::move(progress))
    , from(from)
    , to(to)
    , owner(QThread::currentThread())
    , total(std::max<qint64>(1, total))
    , done(0)
{ }

bool BlockProgress::advance(qint64 units)
{
    const qint64 now = done.fetch_add(units) + units;
    if (stopped.load())
        return false;
    if (!worker) {
        if (QThread::currentThread() != owner)
            return true;
        // The sum is capped at total, which is at least 1. From 0.5 to 1, 30 of 40 units report
        // 0.875.
        const float share = float(double(std::min(now, total)) / double(total));
        shown = now;
        if (!reportProgress(callback, std::min(to, from + (to - from) * share))) {
            stopped.store(true);
            return false;
        }
        return true;
    }
    // Polled on every thread, so a cancel need not wait for the owner.
    if (worker->isCanceled()) {
        stopped.store(true);
        return false;
    }
    if (QThread::currentThread() == owner && worker->isProgressDue()) {
        shown = now;
        if (!worker->updateProgress(float(double(std::min(now, total)) / double(total)))) {
            stopped.store(true);
            return false;
        }
    }
    return true;
}

void BlockProgress::reportWaiting()
{
    if (stopped.load())
        return;
    if (!worker) {
        // A callback answers a cancel only at a report, so it hears one now and then.
        const auto now = std::chrono::steady_clock::now();
        if (now < nextCallbackReport)
            return;
        nextCallbackReport = now + callbackInterval;
    } else if (done.load() == shown) {
        // The same sum again would only add a report to those the job makes.
        if (worker->isCanceled())
            stopped.store(true);
        return;
    }
    // Adds nothing, but reports the sum other threads have reached.
    advance(0);
}
