#pragma once

#include <QString>

// The --structure mode: removes 150 separated rows of a generated table and takes the removal
// back, with pictures of the view before, after the removal and after the undo, then takes a
// picture of the "Removing columns..." dialog of a large column capture.
int runStructureDemo(const QString &folder);
