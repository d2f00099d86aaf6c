#include "commands/command.h"

#include "commands/shortcutparsing.h"

QString Command::key() const
{
    if (source.startsWith(QLatin1String("plugin.")))
        return source + QLatin1Char('|') + name;
    const QString where = scope.trimmed().toLower();
    if (!where.isEmpty() && where != QLatin1String("main_window"))
        return where + QLatin1Char('|') + name;
    return name;
}

bool Command::isCore() const
{
    const QString owner = source.trimmed().toLower();
    const bool coreSource = owner.isEmpty() || owner == QLatin1String("core");
    return coreSource && (!external || owner == QLatin1String("core"));
}

bool Command::isFromPlugin(const QString &owner) const
{
    const QString mine = source.trimmed().toLower();
    return external && !mine.isEmpty() && mine == owner.trimmed().toLower();
}

QString Command::fileKey() const
{
    for (const QString &candidate : { stableId, name }) {
        const QString key = candidate.trimmed();
        if (!key.isEmpty())
            return key;
    }
    return QStringLiteral("command");
}

void Command::applyShortcutToAction() const
{
    if (action)
        action->setShortcuts(parseShortcutString(shortcut));
}
