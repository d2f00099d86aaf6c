#include "launcher/recentlaunchercommands.h"

#include "launcher/launcheroption.h"

#include <QSettings>

namespace {

constexpr int maxRecentCommands = 100;
const QLatin1String recentKey("CommandLauncher/recentCommands");

} // namespace

QStringList recentLauncherCommands()
{
    const QString path = commandHistoryFilePath();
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
    const QString path = commandHistoryFilePath();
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
