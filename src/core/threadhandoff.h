#pragma once

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <utility>

// A thread sanitizer sees Qt's posted-event queue only when Qt itself is instrumented, so it
// takes every queued call between our threads for a race. These marks state at our hand-offs
// what that queue guarantees: whatever the posting thread did before the post happens before
// what the receiving thread does once the call has arrived. Without the sanitizer they are
// empty.
namespace ThreadHandoff {

#if defined(__SANITIZE_THREAD__)
#define ZBRX_THREAD_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define ZBRX_THREAD_SANITIZER 1
#endif
#endif

#ifdef ZBRX_THREAD_SANITIZER
inline constexpr bool marked = true;
#else
inline constexpr bool marked = false;
#endif

// In the posting thread, before a call to receiver (or into thread) is posted.
void publish(const QObject *receiver);
void publishTo(const QThread *thread);
// In the receiving thread, once a posted call has arrived and before it reads what came with
// it.
void receive();
// The same from an event() override: marks the arrival when event is a posted call.
void receive(const QEvent *event);

// Publishes, on thread itself as it ends, to whoever waits for it: QThread::wait() orders
// the end with Qt's own locks.
void publishAtEnd(QThread &thread);

// A call posted to another thread. Qt stores it in its call record by a final move, so the
// move is where the record is complete and the hand-off is published; running it marks the
// arrival.
template<typename Call> class PostedCall
{
public:
    PostedCall(Call call, const QThread *target)
        : call(std::move(call))
        , target(target)
    { }
    PostedCall(const PostedCall &) = default;
    PostedCall(PostedCall &&other)
        : call(std::move(other.call))
        , target(other.target)
    {
        publishTo(target);
    }
    PostedCall &operator=(const PostedCall &) = delete;
    PostedCall &operator=(PostedCall &&) = delete;

    void operator()()
    {
        receive();
        call();
    }

private:
    Call call;
    const QThread *target;
};

// QMetaObject::invokeMethod(target, call, type) for a call into another thread.
template<typename Call>
bool post(QObject *target, Call call, Qt::ConnectionType type = Qt::QueuedConnection)
{
    return QMetaObject::invokeMethod(target, PostedCall<Call>(std::move(call), target->thread()),
                                     type);
}

// Runs call on target's thread and returns once it has run; what either side did before
// happens before what the other does after.
template<typename Call> void invokeBlocking(QObject *target, Call call)
{
    const QThread *caller = QThread::currentThread();
    post(
        target,
        [&call, caller] {
            call();
            publishTo(caller);
        },
        Qt::BlockingQueuedConnection);
    receive();
}

// A queued connection whose every emission is published before Qt posts it; the receiver
// marks the arrival (see receive()).
template<typename Sender, typename Signal, typename Receiver, typename Slot>
QMetaObject::Connection connectQueued(const Sender *sender, Signal signal, const Receiver *receiver,
                                      Slot slot)
{
    if constexpr (marked) {
        // Connected first, so it runs before the queued connection posts; the receiver as
        // context ends it with the receiver.
        QObject::connect(
            sender, signal, receiver, [receiver] { publish(receiver); }, Qt::DirectConnection);
    }
    return QObject::connect(sender, signal, receiver, slot, Qt::QueuedConnection);
}

} // namespace ThreadHandoff
