#pragma once

#include <QString>
#include <QUrl>

#include <functional>

// Opening folders and selecting files in the system file manager, and handing addresses to
// the programs the desktop registers for them.
namespace PlatformDesktop {

enum class Operation { OpenFolder, SelectFile, LaunchExplorer, OpenUrl };

struct Call
{
    Operation operation;
    // absolute path, the explorer argument string for LaunchExplorer, or the encoded address
    // for OpenUrl
    QString argument;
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

// The explorer argument strings: the path in '\' form inside double quotes, and the same
// preceded by "/select,". Pure; used on Windows, testable everywhere.
QString explorerOpenArguments(const QString &absolutePath);
QString explorerSelectArguments(const QString &absolutePath);

// While a hook is set, every operation calls it instead of starting anything and returns what
// it returns. Pass an empty function to remove the hook.
using Hook = std::function<bool(const Call &)>;
void setTestHook(Hook hook);

} // namespace PlatformDesktop
