#pragma once

#include "commands/command.h"

#include <QAction>

// A plug-in command row as the plug-in code collects it from the plug-in's action: every field
// its creator fills, the context masks open and the shortcut context global.
inline Command pluginCommandRow(const QString &name, QAction *action = nullptr,
                                const QString &source = QStringLiteral("tools"),
                                const QString &scope = QStringLiteral("main_window"))
{
    Command row;
    row.name = name;
    row.category = QStringLiteral("Plugins/tools");
    row.kind = 0;
    row.inLauncher = true;
    row.requiredContext = -1;
    row.excludedContext = 0;
    row.menuText = name;
    row.action = action;
    row.external = true;
    row.source = source;
    row.stableId = name;
    row.scope = scope;
    row.shortcutContext = QStringLiteral("global");
    return row;
}
