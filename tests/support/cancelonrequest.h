#pragma once

#include <QMetaObject>
#include <QObject>
#include <QSemaphore>

// Cancels an analysis tab's next request the moment the request is out, while the tab's worker
// is still held back, so the worker cannot finish first however the threads are scheduled. Once
// this goes out of scope, later requests run normally.
class CancelOnRequest
{
public:
    template<typename Tab, typename... Args>
    CancelOnRequest(Tab *tab, QObject *worker, void (Tab::*request)(Args...))
    {
        QMetaObject::invokeMethod(
            worker, [this] { gate.acquire(); }, Qt::QueuedConnection);
        cancel = QObject::connect(tab, request, tab, &Tab::onProgressUpdateCanceled,
                                  Qt::DirectConnection);
        release = QObject::connect(
            tab, request, tab, [this] { gate.release(); }, Qt::DirectConnection);
    }
    ~CancelOnRequest()
    {
        QObject::disconnect(cancel);
        QObject::disconnect(release);
    }
    CancelOnRequest(const CancelOnRequest &) = delete;
    CancelOnRequest &operator=(const CancelOnRequest &) = delete;

private:
    QSemaphore gate;
    QMetaObject::Connection cancel;
    QMetaObject::Connection release;
};
