#pragma once

#include <QtGlobal>

// The bits that say what the user is doing (a table is open, a cell is being edited, a text
// editor has the focus, ...). Some bits imply others and some exclude each other; the two
// functions below keep a word consistent. Signals carry it under the meta type name "Context".
using Context = quint32;

// Adds `bits` to `word`, then the bits they imply, and clears the ones they exclude.
// Returns the new word.
Context addContextFlags(Context &word, Context bits);
// Removes `bits` from `word` with the bits that depend on them. Returns the new word.
Context removeContextFlags(Context &word, Context bits);
// True when the expansions of `a` and `b` share any bit besides the table bit 0x1.
bool contextsOverlap(Context a, Context b);

// Registers the name "Context" with the meta-type system; safe to call any number of times.
int registerContextMetaType();
