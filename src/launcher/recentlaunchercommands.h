#pragma once

#include "commands/command.h"

#include <QStringList>

// The commands chosen in the launchers, most recent first, shared by every window and kept
// across runs in "CommandHistory.ini" of the configuration folder.
QStringList recentLauncherCommands();
// Moves the command's launcher key to the front, at most 100 kept; a key ending in "|" (a
// command without id or name) is never stored.
void rememberLauncherCommand(const Command &command);
