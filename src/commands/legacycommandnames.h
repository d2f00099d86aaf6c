#pragma once

#include <QHash>
#include <QString>

// The display names of commands in the older configuration's shortcut file, each mapped to the
// id of the command that carries it on (commandStableId), or to 0 for a command that has no
// successor. Names compare exactly: case and blanks count. Filled once, read-only afterwards.
const QHash<QString, int> &legacyCommandNameIds();
