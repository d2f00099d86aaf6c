#include "launcher/recentlaunchercommands.h"

#include "core/utilities_folders.h"
#include "launcher/launcheroption.h"

#include <QDir>
#include <QSettings>

namespace {

constexpr int maxRecentCommands = 100;
const QLatin1String recentKey("CommandLauncher/recentCommands");

// Empty when the configuration folder is unknown or cannot be made.
QString historyPath()
{
    const QString folder = Utilities::appConfigLocation();
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return {};
    return QDir(folder).absoluteFilePath(QStringLiteral("CommandHistory.ini"));
}

} // namespace

QStringList recentLauncherCommands()
{
    const QString path = historyPath();
    if (path.isEmpty())
        return {};
    QSettings history(path, QSettings::IniFormat);
    return history.value(recentKey).toStringList();
}

void rememberLauncherCommand(const Command &command)
{
    const QString key = commandLauncherKey(command);
    if (key.endsWith(QLatin1Char('|')))
        return;
    const QString path = historyPath();
    if (path.isEmpty())
        return;
    QSettings history(path, QSettings::IniFormat);
    QStringList keys = history.value(recentKey).toStringList();
    keys.removeAll(key);
    keys.prepend(key);
    if (keys.size() > maxRecentCommands)
        keys.resize(maxRecentCommands);
    history.setValue(recentKey, keys);
    history.sync();
}
