#pragma once

#include <QString>

// The names by which a recorded macro and a script call a main-window command: the title in
// snake case ("Insert Row(s) Above" gives insert_rows_above), and the window's slot for it.
QString commandToScriptName(const QString &title);
QString scriptNameToCommandSlot(const QString &scriptName);
