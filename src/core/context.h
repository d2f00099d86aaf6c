#pragma once

#include <QtGlobal>

// The bits that say what the user is doing (a table is open, a cell is being edited, a text
// editor has the focus, ...). Some bits imply others and some exclude each other; the two
// functions below keep a word consistent. Signals carry it under the meta type name "Context".
using Context = quint32;

// A table is active in the window and ready (not hidden for a background load or save).
inline constexpr Context TABLE_ACTIVE_CONTEXT = 0x1;
// The side bar holds at least one open folder.
inline constexpr Context FOLDER_OPEN_CONTEXT = 0x2;
// The active table takes table commands: no cell is edited in place, no text editor has focus.
inline constexpr Context TABLE_NAVIGATION_CONTEXT = 0x4;
// A cell (or the multi-cell editor) of the active table is being edited in place.
inline constexpr Context CELL_EDITING_CONTEXT = 0x8;
inline constexpr Context CELL_EDITOR_PANEL_CONTEXT = 0x10;
// More than one range, or one range of more than one row or column.
inline constexpr Context MULTI_CELL_SELECTION_CONTEXT = 0x20;
// The active table has a file path and is ready.
inline constexpr Context FILE_ON_DISK_CONTEXT = 0x80;
inline constexpr Context LAUNCHER_OPEN_CONTEXT = 0x100;
inline constexpr Context FIND_BAR_CONTEXT = 0x200;
inline constexpr Context FIND_MODE_CONTEXT = 0x400;
// The find bar shows its replace field.
inline constexpr Context REPLACE_MODE_CONTEXT = 0x800;
inline constexpr Context FILTERS_CONTEXT = 0x4000;
inline constexpr Context HIDDEN_DATA_CONTEXT = 0x8000;
inline constexpr Context FILTERED_OR_HIDDEN_CONTEXT = 0x10000;
inline constexpr Context READ_ONLY_CONTEXT = 0x20000;
// Never together with TABLE_ACTIVE_CONTEXT or TABLE_NAVIGATION_CONTEXT.
inline constexpr Context TEXT_EDITOR_FOCUS_CONTEXT = 0x80000;
inline constexpr Context MACRO_RECORDING_CONTEXT = 0x200000;

// Adds `bits` to `word`, then the bits they imply, and clears the ones they exclude.
// Returns the new word.
Context addContextFlags(Context &word, Context bits);
// Removes `bits` from `word` with the bits that depend on them. Returns the new word.
Context removeContextFlags(Context &word, Context bits);
// True when the expansions of `a` and `b` share any bit besides the table bit 0x1.
bool contextsOverlap(Context a, Context b);

// Registers the name "Context" with the meta-type system; safe to call any number of times.
int registerContextMetaType();
