#pragma once

#include <span>

// What the window's menu bar holds, one line per item, in order (the line kinds are described
// where the lines are kept). Latin-1 text: the untranslated titles and command names.
std::span<const char *const> mainWindowMenuLayout();

// Commands whose actions sit on the window and in no menu, so that their shortcuts work.
std::span<const char *const> mainWindowOnlyCommands();
