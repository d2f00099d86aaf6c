#include "launcher/recentlaunchercommands.h"

#include "core/threadhandoff.h"
#include "launcher/launcheroption.h"

#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>
#include <QThreadPool>

namespace {

constexpr int maxRecentCommands = 100;
const QLatin1String recentKey("CommandLauncher/recentCommands");

// The lists chosen but not yet in their files, by file. Writing the file takes its lock file
// and waits for the disk to sync, which on a busy disk stopped the window for a tenth of a
// second at every launcher choice; the write runs on the pool instead, one file at a time,
// and until it is done the list here answers for the file.
struct PendingHistory
{
    QStringList keys;
    quint64 change = 0;
};

struct PendingWrites
{
    QMutex mutex;
    QHash<QString, PendingHistory> byPath;
    quint64 changes = 0;
    bool writing = false;
};

PendingWrites &pendingWrites()
{
    static PendingWrites pending;
    return pending;
}

QStringList readStored(const QString &path)
{
    QSettings history(path, QSettings::IniFormat);
    return history.value(recentKey).toStringList();
}

// Writes every pending list, newest first taken again, until none is left.
void writePending()
{
    PendingWrites &pending = pendingWrites();
    for (;;) {
        QString path;
        PendingHistory wanted;
        {
            const QMutexLocker locker(&pending.mutex);
            if (pending.byPath.isEmpty()) {
                pending.writing = false;
                return;
            }
            const auto first = pending.byPath.cbegin();
            path = first.key();
            wanted = first.value();
        }
        {
            QSettings history(path, QSettings::IniFormat);
            history.setValue(recentKey, wanted.keys);
            history.sync();
        }
        const QMutexLocker locker(&pending.mutex);
        // A later choice stays pending and is written in the next turn.
        const auto still = pending.byPath.constFind(path);
        if (still != pending.byPath.cend() && still->change == wanted.change)
            pending.byPath.erase(still);
    }
}

} // namespace

QStringList recentLauncherCommands()
{
    const QString path = commandHistoryFilePath();
    if (path.isEmpty())
        return {};
    {
        PendingWrites &pending = pendingWrites();
        const QMutexLocker locker(&pending.mutex);
        const auto found = pending.byPath.constFind(path);
        if (found != pending.byPath.cend())
            return found->keys;
    }
    return readStored(path);
}

void rememberLauncherCommand(const Command &command)
{
    const QString key = commandLauncherKey(command);
    if (key.endsWith(QLatin1Char('|')))
        return;
    const QString path = commandHistoryFilePath();
    if (path.isEmpty())
        return;
    PendingWrites &pending = pendingWrites();
    QMutexLocker locker(&pending.mutex);
    const auto found = pending.byPath.constFind(path);
    // Entries of commands this run does not know, and other runs' choices, stay in the list.
    QStringList keys = found != pending.byPath.cend() ? found->keys : readStored(path);
    keys.removeAll(key);
    keys.prepend(key);
    if (keys.size() > maxRecentCommands)
        keys.resize(maxRecentCommands);
    pending.byPath.insert(path, PendingHistory { keys, ++pending.changes });
    if (pending.writing)
        return;
    pending.writing = true;
    locker.unlock();
    ThreadHandoff::publishToPool();
    // Qt's global pool waits for its tasks before the program ends, so no choice is lost.
    QThreadPool::globalInstance()->start([] {
        ThreadHandoff::receiveFromPool();
        writePending();
    });
}
