#pragma once

#include "commands/commandtable.h"

// A table without rows, keys or declaration index, for suites that declare the few commands
// they need by hand. Its members keep their definitions but get no actions, since they have
// no rows.
inline CommandTable emptyCommandTable()
{
    CommandTable table;
    table.commands.clear();
    table.keyIndex.clear();
    table.declarationIndex.clear();
    table.builtInCount = 0;
    return table;
}
