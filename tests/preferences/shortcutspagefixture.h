#pragma once

#include "commands/command.h"
#include "commands/commandtable.h"
#include "support/emptycommandtable.h"

#include <QString>

// The page's small command table, by index: two main-window commands whose contexts overlap,
// a text-editor command, a plug-in command and a command without shortcut. Sorted by title the
// rows read Find Text, Open File, Run Script, Sort Rows, Undo.
namespace ShortcutsPageFixture {

enum Index { OpenFile, FindText, Undo, RunScript, SortRows };

inline Command fixtureCommand(const QString &name, const QString &shortcut, int context,
                              const QString &scope = QStringLiteral("main_window"),
                              const QString &source = QStringLiteral("core"))
{
    Command command;
    command.name = name;
    command.stableId = name;
    command.source = source;
    command.scope = scope;
    command.shortcutContext
        = scope == QLatin1String("main_window") ? QStringLiteral("global") : scope;
    command.requiredContext = context;
    command.shortcut = shortcut;
    command.defaultShortcut = shortcut;
    return command;
}

inline CommandTable commandTable()
{
    CommandTable table = emptyCommandTable();
    table.commands = {
        fixtureCommand(QStringLiteral("Open File"), QStringLiteral("ctrl+o"), 1),
        fixtureCommand(QStringLiteral("Find Text"), QStringLiteral("ctrl+shift+f"), 3),
        fixtureCommand(QStringLiteral("Undo"), QStringLiteral("ctrl+z"), -1,
                       QStringLiteral("text_editor")),
        fixtureCommand(QStringLiteral("Run Script"), QStringLiteral("f5"), -1,
                       QStringLiteral("main_window"), QStringLiteral("plugin.demo")),
        fixtureCommand(QStringLiteral("Sort Rows"), QString(), -1),
    };
    return table;
}

} // namespace ShortcutsPageFixture
