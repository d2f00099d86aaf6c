#pragma once

#include <QString>

struct Command;

// A command's name in the user-interface language: the "Commands" translation, else the
// general one, else the name itself. A translated "Set Language" keeps its English name
// beside it, "%1 (Set Language)", so it can be found in any language.
QString translateCommandName(const Command &command);
