#pragma once

#include "commands/command.h"

#include <QString>

// The text a command is shown under in menus: its translation once there is one, else its
// English name (a built-in main-window command's name, such as "Open File").
QString commandDisplayName(const Command &command);
