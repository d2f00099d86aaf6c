#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

// Opening folders and selecting files in the system file manager, and handing addresses to
// the programs the desktop registers for them.
namespace PlatformDesktop {

enum class Operation { OpenFolder, SelectFile, LaunchExplorer, OpenUrl, OpenTerminal,
                       StartDetached };

struct Call
{
    Operation operation;
    // absolute path, the explorer argument string for LaunchExplorer, the encoded address for
    // OpenUrl, the folder for OpenTerminal, or the program for StartDetached
    QString argument;
    // the program's arguments for StartDetached
    QStringList arguments = {};
};

// Opens an absolute folder path; returns whether the file manager was asked successfully.
bool openFolder(const QString &absolutePath);

// Shows an absolute file path selected in its folder, with no fallback.
bool selectFile(const QString &absolutePath);

// Starts "explorer.exe" with a native argument string (Windows only; false elsewhere).
bool launchExplorer(const QString &nativeArguments);

// Hands the address to the desktop's browser, mail client or file handler; whether it was
// handed over.
bool openUrl(const QUrl &url);

// Opens the system's command window in a folder, detached and without arguments: cmd.exe on
// Windows (a network folder through pushd), elsewhere $TERMINAL when set, else
// x-terminal-emulator. Whether it started.
bool openTerminal(const QString &folder);

// Starts a program with its arguments as a detached process in the program's own current
// folder; whether it started.
bool startDetached(const QString &program, const QStringList &arguments);

// The explorer argument strings: the path in '\' form inside double quotes, and the same
// preceded by "/select,". Pure; used on Windows, testable everywhere.
QString explorerOpenArguments(const QString &absolutePath);
QString explorerSelectArguments(const QString &absolutePath);

// While a hook is set, every operation calls it instead of starting anything and returns what
// it returns. Pass an empty function to remove the hook.
using Hook = std::function<bool(const Call &)>;
void setTestHook(Hook hook);

} // namespace PlatformDesktop
