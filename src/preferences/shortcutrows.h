#pragma once

#include "commands/command.h"
#include "preferences/shortcutstablemodel.h"

#include <vector>

// The order of the full list of the Keyboard Shortcuts page: by translated title, the user's
// locale first and code units where the locale sees no difference; identical titles by English
// name, then stable id within one source, else by source. Unlike commandDisplayLess, titles the
// locale calls equal never tie.
bool commandRowLess(const std::vector<Command> &commands, int a, int b);

// Every command index, in commandRowLess order.
std::vector<int> commandRowOrder(const std::vector<Command> &commands);

// One row per command, in command-index order: its translated title, owner label and shortcut as
// shown, the search's fields empty.
std::vector<ShortcutRow> shortcutRowsFor(const std::vector<Command> &commands);
