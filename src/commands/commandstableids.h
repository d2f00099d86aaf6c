#pragma once

#include <QString>

// The id of a built-in command is the 1-based rank of its stable id among all built-in stable
// ids in plain UTF-16 code-unit order, so an id never depends on declaration order.

// The number of built-in stable ids, the largest id.
int builtInCommandIdCount();

// The stable id of the built-in command with that id; empty for any other number, 0 included.
QString commandStableId(int id);

// The id of a built-in stable id; 0 when no built-in command has it.
int commandIdOfStableId(const QString &stableId);
