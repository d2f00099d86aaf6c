#include "core/threadhandoff.h"

#include <QThread>

#ifdef ZBRX_THREAD_SANITIZER
#include <sanitizer/tsan_interface.h>
#endif

namespace ThreadHandoff {

// The channel is the receiving thread, as Qt's queue is: a post to a thread happens before
// everything that thread does after taking any later posted call.
void publish(const QObject *receiver)
{
    if (receiver)
        publishTo(receiver->thread());
}

void publishTo(const QThread *thread)
{
#ifdef ZBRX_THREAD_SANITIZER
    __tsan_release(const_cast<QThread *>(thread));
#else
    Q_UNUSED(thread);
#endif
}

void publishAtEnd(QThread &thread)
{
    if constexpr (marked) {
        const QThread *waiter = thread.thread();
        QObject::connect(
            &thread, &QThread::finished, &thread, [waiter] { publishTo(waiter); },
            Qt::DirectConnection);
    }
}

#ifdef ZBRX_THREAD_SANITIZER
namespace {
// One channel for every pool: a pooled task happens after everything started before it.
char poolChannel;
} // namespace
#endif

void publishToPool()
{
#ifdef ZBRX_THREAD_SANITIZER
    __tsan_release(&poolChannel);
#endif
}

void receiveFromPool()
{
#ifdef ZBRX_THREAD_SANITIZER
    __tsan_acquire(&poolChannel);
#endif
}

void receive(const QEvent *event)
{
    if (event && event->type() == QEvent::MetaCall)
        receive();
}

void receive()
{
#ifdef ZBRX_THREAD_SANITIZER
    __tsan_acquire(QThread::currentThread());
#endif
}

} // namespace ThreadHandoff
