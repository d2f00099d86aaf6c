#pragma once

#include <QString>

#include <functional>

// Opening folders and selecting files in the system file manager.
namespace PlatformDesktop {

enum class Operation { OpenFolder, SelectFile, LaunchExplorer };

struct Call
{
    Operation operation;
    QString argument; // absolute path, or the explorer argument string for LaunchExplorer
};

// Opens an absolute folder path; returns whether the file manager was asked successfully.
bool openFolder(const QString &absolutePath);

// Shows an absolute file path selected in its folder, with no fallback.
bool selectFile(const QString &absolutePath);

// Starts "explorer.exe" with a native argument string (Windows only; false elsewhere).
bool launchExplorer(const QString &nativeArguments);

// The explorer argument strings: the path in '\' form inside double quotes, and the same
// preceded by "/select,". Pure; used on Windows, testable everywhere.
QString explorerOpenArguments(const QString &absolutePath);
QString explorerSelectArguments(const QString &absolutePath);

// While a hook is set, every operation calls it instead of starting anything and returns what
// it returns. Pass an empty function to remove the hook.
using Hook = std::function<bool(const Call &)>;
void setTestHook(Hook hook);

} // namespace PlatformDesktop
