#pragma once

#include <QString>

// The --cells mode: splits the cells of a small table of its own with column insertion and
// writes pictures before, after the split and after its undo, then pictures the dialog of a
// bulk split of 1,200 cells.
int runCellsDemo(const QString &folder);
