#pragma once

#include <QEvent>
#include <QMetaObject>
#include <QObject>
#include <QThread>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <tuple>
#include <type_traits>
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

// A task handed to a QThreadPool, which passes it to a pooled thread under its own mutex:
// published in the starting thread once the task is made, received in the pooled thread as
// the task begins.
void publishToPool();
void receiveFromPool();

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

namespace Detail {

// The end of a call run on another thread, waited for on a standard condition. A blocking
// queued call would do, but Qt reads the waiting thread's stack once such a call has returned,
// past every mark the call can set, so the thread sanitizer (Qt is not instrumented) takes this
// thread's next frame for a race with it.
class CallEnd
{
public:
    void mark()
    {
        std::lock_guard<std::mutex> lock(mutex);
        ended = true;
        condition.notify_all();
    }
    void wait()
    {
        std::unique_lock<std::mutex> lock(mutex);
        condition.wait(lock, [this] { return ended; });
    }

private:
    std::mutex mutex;
    std::condition_variable condition;
    bool ended = false;
};

// The posted side: marks the end once the call has run, or when its last copy goes unrun
// because the receiver dropped it, so the waiter never waits for a call that will not come.
// Qt frees the posted copy on whichever thread lets go of it last, ordered by its own counter,
// which the thread sanitizer does not see: the end is taken atomically, once.
template<typename Call> class EndingCall
{
public:
    EndingCall(Call &call, CallEnd &end)
        : call(&call)
        , end(&end)
    { }
    EndingCall(EndingCall &&other) noexcept
        : call(other.call)
        , end(other.end.exchange(nullptr))
    { }
    EndingCall(const EndingCall &) = delete;
    EndingCall &operator=(const EndingCall &) = delete;
    EndingCall &operator=(EndingCall &&) = delete;
    ~EndingCall() { markEnd(); }

    void operator()()
    {
        (*call)();
        markEnd();
    }

private:
    void markEnd()
    {
        if (CallEnd *reached = end.exchange(nullptr))
            reached->mark();
    }

    Call *call;
    std::atomic<CallEnd *> end;
};

} // namespace Detail

// Runs call on target's thread and returns once it has run (at once when that is this
// thread); what either side did before happens before what the other does after.
template<typename Call> void invokeBlocking(QObject *target, Call call)
{
    if (target->thread() == QThread::currentThread()) {
        call();
        return;
    }
    Detail::CallEnd end;
    post(target, Detail::EndingCall<Call>(call, end));
    end.wait();
}

namespace Detail {

template<typename... Args> struct Signature
{ };
template<typename Callable> struct SignatureOf : SignatureOf<decltype(&Callable::operator())>
{ };
template<typename Class, typename Result, typename... Args>
struct SignatureOf<Result (Class::*)(Args...)>
{
    using Type = Signature<Args...>;
};
template<typename Class, typename Result, typename... Args>
struct SignatureOf<Result (Class::*)(Args...) const>
{
    using Type = Signature<Args...>;
};

// The values of one posted call. Qt frees the posted call on whichever thread lets go of it
// last, ordered by its own counter, which the thread sanitizer does not see: the values are
// taken atomically by the call, which frees them in the receiving thread, and only values no
// call took are freed with the posted call.
template<typename... Values> class HandedValues
{
public:
    explicit HandedValues(Values &&...values)
        : held(new std::tuple<Values...>(std::move(values)...))
    { }
    HandedValues(HandedValues &&other) noexcept
        : held(other.held.exchange(nullptr))
    { }
    HandedValues(const HandedValues &) = delete;
    HandedValues &operator=(const HandedValues &) = delete;
    HandedValues &operator=(HandedValues &&) = delete;
    ~HandedValues() { delete held.exchange(nullptr); }

    std::unique_ptr<std::tuple<Values...>> take()
    {
        return std::unique_ptr<std::tuple<Values...>>(held.exchange(nullptr));
    }

private:
    std::atomic<std::tuple<Values...> *> held;
};

// The emitting side of connectQueued: copies the signal's values in the emitting thread and
// posts them with the call, so that every copy is made before the hand-off is published. Qt's
// own queued connection copies them after every slot connected before it has run, which no mark
// can precede.
template<typename Receiver, typename Slot, typename... Args>
auto forwardQueued(Receiver *receiver, Slot slot, Signature<Args...>)
{
    return [receiver, slot](Args... args) {
        HandedValues<std::decay_t<Args>...> values(std::decay_t<Args>(std::forward<Args>(args))...);
        post(receiver, [receiver, slot, values = std::move(values)]() mutable {
            const std::unique_ptr<std::tuple<std::decay_t<Args>...>> taken = values.take();
            if (!taken)
                return;
            std::apply(
                [&](auto &...value) {
                    if constexpr (std::is_member_function_pointer_v<Slot>) {
                        (receiver->*slot)(std::move(value)...);
                    } else {
                        (void)receiver;
                        slot(std::move(value)...);
                    }
                },
                *taken);
        });
    };
}

} // namespace Detail

// A queued connection whose every emission is published before it is posted; the receiver
// marks the arrival (see receive()). Calls arrive in the order they were emitted, and none
// arrives once the receiver is gone.
template<typename Sender, typename Signal, typename Receiver, typename Slot>
QMetaObject::Connection connectQueued(const Sender *sender, Signal signal, const Receiver *receiver,
                                      Slot slot)
{
    // Registers the signal's types by name as Qt's queued connection does, for the calls that
    // name them in text (QMetaObject::invokeMethod with Q_ARG).
    QtPrivate::ConnectionTypes<typename QtPrivate::FunctionPointer<Signal>::Arguments>::types();
    Receiver *target = const_cast<Receiver *>(receiver);
    return QObject::connect(sender, signal, receiver,
                            Detail::forwardQueued(target, slot,
                                                  typename Detail::SignatureOf<Slot>::Type()),
                            Qt::DirectConnection);
}

} // namespace ThreadHandoff
