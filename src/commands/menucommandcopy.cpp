/*
 * Gives a menu its own copy of a built-in command.
 */
#include "commands/menucommandcopy.h"

#include "commands/commanddisplayname.h"
#include "commands/commandtable.h"

#include <QAction>

Command copyCommandWithAction(const CommandTable &commands, const QString &builtInName,
                              QObject *owner)
{
    const Command *found = commands.findByBuiltInName(builtInName);
    Command copy;
    if (found)
        copy = *found;
    else
        copy.name = builtInName;
    // Replaces the pointer copied from the table, so the menu's title and state do not touch the
    // table's action.
    copy.action = new QAction(commandDisplayName(copy), owner);
    return copy;
}
