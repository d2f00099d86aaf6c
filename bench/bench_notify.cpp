// Event delivery through Application::notify without and with the interaction trace.
//   zbrx_bench_notify [events]
// The trace reads its environment once per process, so each mode runs in a child of its own.

#include "app/application.h"
#include "app/interactiontrace.h"

#include <QElapsedTimer>
#include <QKeyEvent>
#include <QProcess>
#include <QTemporaryDir>

#include <cstdio>

namespace {

// The event is built inside the loop, so its construction is part of the figure. sendEvent
// delivers synchronously through the application's virtual notify, so the clock covers the whole
// delivery. Key presses need a real QKeyEvent, because Qt casts an event by its type.
double nanosecondsPerEvent(QEvent::Type type, qint64 count)
{
    QObject receiver;
    QElapsedTimer clock;
    clock.start();
    if (type == QEvent::KeyPress) {
        for (qint64 i = 0; i < count; ++i) {
            QKeyEvent event(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier);
            QCoreApplication::sendEvent(&receiver, &event);
        }
    } else {
        for (qint64 i = 0; i < count; ++i) {
            QEvent event(type);
            QCoreApplication::sendEvent(&receiver, &event);
        }
    }
    return double(clock.nsecsElapsed()) / double(count);
}

int runMode(int argc, char *argv[], qint64 count)
{
    setApplicationIdentity();
    Application app(argc, argv, true, 1, 1000);
    // The label comes from the trace's own state rather than from what the parent asked for, so a
    // trace that did not start shows up in the output.
    const char *mode = InteractionTrace::instance().enabled() ? "with trace" : "without trace";
    // Warm up the caches and the first-use initialisations.
    nanosecondsPerEvent(QEvent::User, 1000);
    const double plain = nanosecondsPerEvent(QEvent::User, count);
    // Key presses run a tenth of the count: 100,000 for the default 1,000,000.
    const double keys = nanosecondsPerEvent(QEvent::KeyPress, count / 10);
    std::printf("%-14s %lld non-input events: %7.1f ns/event; %lld key presses: %7.1f ns/event\n",
                mode, count, plain, count / 10, keys);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    // The environment comes first because the parent starts its children without arguments and
    // hands them the count there.
    const qint64 count = qEnvironmentVariableIsSet("ZBRX_BENCH_NOTIFY_EVENTS")
        ? qEnvironmentVariable("ZBRX_BENCH_NOTIFY_EVENTS").toLongLong()
        : (argc > 1 ? QByteArray(argv[1]).toLongLong() : 1000000);
    // This must come before the launching loop, or each child would start children of its own.
    // Passing 1 as argc keeps the event count out of Application's arguments.
    if (qEnvironmentVariableIsSet("ZBRX_BENCH_NOTIFY_CHILD"))
        return runMode(1, argv, count);

    QTemporaryDir folder;
    if (!folder.isValid())
        return 1;
    const QString program = QString::fromLocal8Bit(argv[0]);
    for (const bool traced : { false, true }) {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ZBRX_BENCH_NOTIFY_CHILD"), QStringLiteral("1"));
        environment.insert(QStringLiteral("ZBRX_BENCH_NOTIFY_EVENTS"), QString::number(count));
        // Each child gets its own run root inside the temporary folder, which is deleted when main
        // returns, after both children have ended.
        environment.insert(QStringLiteral("ZBRX_RUN_ROOT"),
                           folder.filePath(traced ? QStringLiteral("traced")
                                                  : QStringLiteral("plain")));
        if (!environment.contains(QStringLiteral("QT_QPA_PLATFORM")))
            environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // A trace file set in the caller's environment would otherwise be inherited and turn the
        // plain run into a traced one.
        environment.remove(QStringLiteral("ZBRX_INTERACTION_TRACE_FILE"));
        if (traced)
            environment.insert(QStringLiteral("ZBRX_INTERACTION_TRACE_FILE"),
                               folder.filePath(QStringLiteral("trace.log")));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(program, QStringList());
        // The wait has no time limit and the children run one after the other, so they do not
        // compete for the processor. It also returns false when the program could not be started.
        if (!child.waitForFinished(-1) || child.exitCode() != 0)
            return 1;
    }
    return 0;
}
