#pragma once

#include "commands/command.h"

class CommandTable;
class QObject;
class QString;

// The copy of a built-in command that a file menu of a bar keeps, with an action of its own
// (parent owner) titled with the command's display name. A table without that command gives a
// bare record of the name alone, so the menu still offers the entry.
Command copyCommandWithAction(const CommandTable &commands, const QString &builtInName,
                              QObject *owner);
