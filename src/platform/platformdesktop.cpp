/*
 * Hands folders, files, addresses and programs to the desktop without waiting for what it starts.
 * Each operation first offers its request to the test hook and, if one is set, returns the hook's
 * answer. On Windows openFolder and selectFile build an argument string and go through
 * launchExplorer; elsewhere they use QDesktopServices and a D-Bus call. True means that the
 * request was handed over, not that a window appeared.
 */
#include "platform/platformdesktop.h"

#include <QMutex>
#include <QMutexLocker>

#include <QDesktopServices>

#include <QProcess>

#ifdef Q_OS_WIN
#include <QDir>
#include <QFileInfo>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <qt_windows.h>
#else
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QUrl>
#endif

#include <optional>

namespace PlatformDesktop {

namespace {

struct HookState
{
    QMutex mutex;
    Hook hook;
};

HookState &hookState()
{
    static HookState state;
    return state;
}

// Returns the hook's answer when a hook is set.
std::optional<bool> callHook(Operation operation, const QString &argument,
                             const QStringList &arguments = {})
{
    HookState &state = hookState();
    Hook hook;
    {
        // Only the copy is made under the lock. QMutex is not recursive by default, so a hook
        // called with it held would deadlock as soon as it called setTestHook or another
        // operation.
        QMutexLocker locker(&state.mutex);
        hook = state.hook;
    }
    if (!hook)
        return std::nullopt;
    return hook(Call { operation, argument, arguments });
}

// Turns C:/My Files into "C:\My Files", quotes included. No escaping is done: a Windows file name
// cannot contain a double quote.
QString quotedWindowsPath(const QString &path)
{
    QString native = path;
    native.replace(u'/', u'\\');
    return u'"' + native + u'"';
}

#ifndef Q_OS_WIN
const QString kFileManagerService = QStringLiteral("org.freedesktop.FileManager1");

bool fileManagerServiceAvailable(const QDBusConnection &bus)
{
    const QDBusConnectionInterface *busInterface = bus.interface();
    if (!busInterface)
        return false;
    // A file manager that is not running yet still counts when the bus can start it on demand, so
    // the activatable names are asked as well.
    const QDBusReply<bool> registered = busInterface->isServiceRegistered(kFileManagerService);
    if (registered.isValid() && registered.value())
        return true;
    const QDBusReply<QStringList> activatable = busInterface->activatableServiceNames();
    return activatable.isValid() && activatable.value().contains(kFileManagerService);
}
#endif

} // namespace

void setTestHook(Hook hook)
{
    HookState &state = hookState();
    QMutexLocker locker(&state.mutex);
    state.hook = std::move(hook);
}

QString explorerOpenArguments(const QString &absolutePath)
{
    return quotedWindowsPath(absolutePath);
}

QString explorerSelectArguments(const QString &absolutePath)
{
    return QStringLiteral("/select,") + quotedWindowsPath(absolutePath);
}

bool launchExplorer(const QString &nativeArguments)
{
    if (const auto hooked = callHook(Operation::LaunchExplorer, nativeArguments))
        return *hooked;
#ifdef Q_OS_WIN
    QProcess process;
    process.setProgram(QStringLiteral("explorer.exe"));
    // The quotes must reach explorer exactly as written, which an argument list cannot do.
    process.setNativeArguments(nativeArguments);
    return process.startDetached();
#else
    return false;
#endif
}

bool openFolder(const QString &absolutePath)
{
    // Answering here means a hook sees one OpenFolder call and not the LaunchExplorer call that
    // would follow on Windows.
    if (const auto hooked = callHook(Operation::OpenFolder, absolutePath))
        return *hooked;
#ifdef Q_OS_WIN
    return launchExplorer(explorerOpenArguments(absolutePath));
#else
    return QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath));
#endif
}

bool openUrl(const QUrl &url)
{
    if (const auto hooked = callHook(Operation::OpenUrl, url.toString(QUrl::FullyEncoded)))
        return *hooked;
    return QDesktopServices::openUrl(url);
}

bool selectFile(const QString &absolutePath)
{
    if (const auto hooked = callHook(Operation::SelectFile, absolutePath))
        return *hooked;
#ifdef Q_OS_WIN
    return launchExplorer(explorerSelectArguments(absolutePath));
#else
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !fileManagerServiceAvailable(bus))
        return false;
    QDBusMessage message = QDBusMessage::createMethodCall(
        kFileManagerService, QStringLiteral("/org/freedesktop/FileManager1"), kFileManagerService,
        QStringLiteral("ShowItems"));
    // ShowItems takes a list of file URIs, not paths, and a startup id.
    message << QStringList { QUrl::fromLocalFile(absolutePath).toString(QUrl::FullyEncoded) }
            << QString();
    // Like a detached process: the request is handed over and nothing waits for the window.
    return bus.send(message);
#endif
}

bool startDetached(const QString &program, const QStringList &arguments)
{
    if (const auto hooked = callHook(Operation::StartDetached, program, arguments))
        return *hooked;
    return QProcess::startDetached(program, arguments);
}

bool openTerminal(const QString &folder)
{
    if (const auto hooked = callHook(Operation::OpenTerminal, folder))
        return *hooked;
    QProcess process;
#ifdef Q_OS_WIN
    const QString found = QStandardPaths::findExecutable(QStringLiteral("cmd.exe"));
    const QString program = found.isEmpty() ? QStringLiteral("cmd.exe") : found;
    process.setProgram(program);
    // A console of its own, with no handles of ours, so the prompt outlives nothing of ours.
    process.setCreateProcessArgumentsModifier([](QProcess::CreateProcessArguments *arguments) {
        // CREATE_NO_WINDOW is cleared because it contradicts a new console. Without
        // STARTF_USESTDHANDLES the prompt uses that console rather than handles passed by this
        // process.
        arguments->flags |= CREATE_NEW_CONSOLE;
        arguments->flags &= ~DWORD(CREATE_NO_WINDOW);
        arguments->startupInfo->dwFlags &= ~DWORD(STARTF_USESTDHANDLES);
        arguments->inheritHandles = false;
    });
    const QString native = QDir::toNativeSeparators(folder);
    // The literal is two backslashes, so \\server\share matches and C:\work does not.
    if (native.startsWith(QStringLiteral("\\\\"))) {
        // cmd.exe cannot start in a network folder; pushd maps it to a drive and enters it.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // The folder travels in the environment, so its name is not spliced into the command
        // string built below.
        environment.insert(QStringLiteral("ZBRX_TERMINAL_DIRECTORY"), native);
        process.setProcessEnvironment(environment);
        // cmd.exe needs a start folder it can use until pushd changes it, so the folder of the
        // program path serves.
        process.setWorkingDirectory(QFileInfo(program).absolutePath());
        // /d skips AutoRun commands, /v:off keeps an exclamation mark in a name literal, and /k
        // leaves the prompt open after pushd.
        process.setNativeArguments(
            QStringLiteral("/d /v:off /k pushd \"%ZBRX_TERMINAL_DIRECTORY%\""));
    } else {
        process.setWorkingDirectory(folder);
    }
#else
    // Blank counts as unset. The whole value is taken as the program name; arguments in it are not
    // split off.
    const QString chosen = qEnvironmentVariable("TERMINAL").trimmed();
    process.setProgram(chosen.isEmpty() ? QStringLiteral("x-terminal-emulator") : chosen);
    process.setWorkingDirectory(folder);
#endif
    return process.startDetached();
}

} // namespace PlatformDesktop
