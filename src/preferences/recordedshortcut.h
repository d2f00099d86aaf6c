#pragma once

#include <QString>

// A command's shortcut as its row shows it: trimmed, and empty for "(none)".
QString cleanShortcutText(const QString &text);

// What a recorded shortcut text keeps: the alternatives whose every stroke can be pressed, each
// stroke's keys joined by "+" in the letter case recorded, strokes joined by ", " and
// alternatives by " | ". A stroke needs a modifier and another key, or one key that works alone
// ("f5", "esc", ...), so a lone letter or modifiers alone drop their alternative. Empty when no
// alternative is left.
QString normalizeRecordedShortcut(const QString &text);
