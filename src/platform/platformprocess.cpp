#include "platform/platformprocess.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>

#include <limits>

#if defined(Q_OS_WIN)
#include <windows.h>
#else
#include <QSocketNotifier>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace PlatformProcess {

namespace {

#ifndef Q_OS_WIN
// Written by the signal handler, read by the notifier on the GUI thread: the only safe way out
// of a handler is a write to a descriptor.
int terminationPipe[2] = { -1, -1 };

void onTerminationSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(terminationPipe[1], &byte, 1);
    errno = saved;
}

// Tells whether quit() reached the application: it does only once exec() runs.
class QuitWitness : public QObject
{
public:
    bool arrived = false;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Quit)
            arrived = true;
        return false;
    }
};

bool quitReachesTheApplication(QCoreApplication *application)
{
    // Watched for this one call only: on the application it would see every event.
    QuitWitness witness;
    application->installEventFilter(&witness);
    QCoreApplication::quit();
    application->removeEventFilter(&witness);
    return witness.arrived;
}

void requestQuit()
{
    QCoreApplication *application = QCoreApplication::instance();
    if (!application)
        return;
    if (application->thread()->loopLevel() > 0) {
        if (quitReachesTheApplication(application))
            return;
        // A loop of the start-up's own (a message box shown before exec()) ignores quit(): it
        // is ended, and the request waits for the next loop, which may be exec()'s.
        QCoreApplication::exit(0);
    }
    // A signal during start-up arrives before exec(), and quit() only ends a running loop.
    QTimer::singleShot(50, application, requestQuit);
}
#endif

} // namespace

QString currentUserName()
{
#if defined(Q_OS_WIN)
    wchar_t buffer[257];
    DWORD size = 257;
    if (GetUserNameW(buffer, &size) && size > 0)
        return QString::fromWCharArray(buffer, int(size) - 1);
    return qEnvironmentVariable("USERNAME");
#else
    if (const passwd *entry = ::getpwuid(::geteuid()); entry && entry->pw_name)
        return QString::fromLocal8Bit(entry->pw_name);
    return qEnvironmentVariable("USER");
#endif
}

bool isProcessAlive(qint64 processId)
{
    if (processId <= 0)
        return false;
#if defined(Q_OS_WIN)
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(processId));
    if (!process)
        return GetLastError() == ERROR_ACCESS_DENIED;
    const bool running = WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    CloseHandle(process);
    return running;
#else
    if (processId > qint64(std::numeric_limits<pid_t>::max()))
        return false;
    return ::kill(pid_t(processId), 0) == 0 || errno == EPERM;
#endif
}

void installQuitOnTerminationSignals()
{
#ifndef Q_OS_WIN
    if (terminationPipe[0] >= 0 || !QCoreApplication::instance())
        return;
    if (::pipe2(terminationPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        terminationPipe[0] = terminationPipe[1] = -1;
        return;
    }
    auto *notifier = new QSocketNotifier(terminationPipe[0], QSocketNotifier::Read,
                                         QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] {
        char drained[16];
        while (::read(terminationPipe[0], drained, sizeof drained) > 0) { }
        requestQuit();
    });
    struct sigaction action = {};
    action.sa_handler = onTerminationSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);
#endif
}

void lowerCurrentThreadPriority()
{
#if defined(Q_OS_WIN)
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_IDLE);
#elif defined(Q_OS_LINUX)
    // On Linux a nice value set for a thread's id is that thread's alone.
    setpriority(PRIO_PROCESS, id_t(gettid()), 19);
#endif
}

} // namespace PlatformProcess
