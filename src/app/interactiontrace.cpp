#include "app/interactiontrace.h"

#include <QDateTime>
#include <QEvent>
#include <QMetaObject>
#include <QObject>

#include <chrono>

namespace {

InteractionTrace::Clock &clockSlot()
{
    static InteractionTrace::Clock clock;
    return clock;
}

qint64 steadyMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

const char *classNameOf(const QObject *object)
{
    return object ? object->metaObject()->className() : "null";
}

bool isTraced(const QEvent *event)
{
    return event->isInputEvent() || event->type() == QEvent::Shortcut;
}

} // namespace

InteractionTrace::InteractionTrace()
    : tracePath(qEnvironmentVariable("ZBRX_INTERACTION_TRACE_FILE"))
{
    if (!tracePath.isEmpty())
        file.setFileName(tracePath);
}

InteractionTrace &InteractionTrace::instance()
{
    static InteractionTrace trace;
    return trace;
}

void InteractionTrace::setClock(Clock clock)
{
    clockSlot() = std::move(clock);
}

qint64 InteractionTrace::now() const
{
    const Clock &clock = clockSlot();
    return clock ? clock() : steadyMs();
}

bool InteractionTrace::ensureOpen()
{
    if (file.isOpen())
        return true;
    // A path that cannot be opened would otherwise cost a file-system call per event.
    const qint64 at = now();
    if (attempted && at - lastAttemptMs < reopenIntervalMs)
        return false;
    attempted = true;
    lastAttemptMs = at;
    ++attempts;
    return file.open(QIODevice::WriteOnly | QIODevice::Append);
}

InteractionTrace::Scope::Scope(InteractionTrace &trace, const QObject *receiver,
                               const QEvent *event)
    : trace(trace)
{
    if (!trace.ensureOpen())
        return;
    active = true;
    number = ++trace.sequence;
    type = int(event->type());
    traced = isTraced(event);
    // The meta-object's names outlive a receiver that its own event deletes.
    receiverClass = classNameOf(receiver);
    parentClass = classNameOf(receiver ? receiver->parent() : nullptr);
    if (traced)
        trace.writeInteractionTraceLine("BEGIN", 0, number, type, receiverClass, parentClass);
    start = trace.now();
}

InteractionTrace::Scope::~Scope()
{
    if (!active)
        return;
    const qint64 elapsed = trace.now() - start;
    if (traced || elapsed >= slowDeliveryMs)
        trace.writeInteractionTraceLine("END", elapsed, number, type, receiverClass, parentClass);
}

void InteractionTrace::writeInteractionTraceLine(const char *kind, qint64 elapsedMs,
                                                 qint64 number, int type,
                                                 const char *receiverClass,
                                                 const char *parentClass)
{
    QByteArray line;
    line.reserve(96);
    line.append(kind)
        .append(' ')
        .append(QByteArray::number(number))
        .append(' ')
        .append(QByteArray::number(QDateTime::currentMSecsSinceEpoch()))
        .append(' ')
        .append(QByteArray::number(type))
        .append(' ')
        .append(receiverClass)
        .append(' ')
        .append(parentClass)
        .append(' ')
        .append(QByteArray::number(elapsedMs))
        .append('\n');
    // Write errors are ignored: the trace must never disturb the delivery.
    file.write(line);
    file.flush();
}
