#include "commands/command.h"

#include "commands/shortcutparsing.h"
#include "settings/preferenceowner.h"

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
    return isCoreSource(source, external);
}

bool Command::isFromPlugin(const QString &owner) const
{
    return isPluginSource(source, external, owner);
}

QString Command::fileKey() const
{
    return firstTrimmedKey({ stableId, name }, QStringLiteral("command"));
}

void Command::applyShortcutToAction() const
{
    if (action)
        action->setShortcuts(parseShortcutString(shortcut));
}
