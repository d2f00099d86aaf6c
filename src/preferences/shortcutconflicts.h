#pragma once

#include "commands/command.h"

#include <QList>
#include <QString>

#include <vector>

class CommandTable;

// Commands that one key reaches in one host while both may be enabled at once.
struct ShortcutConflictGroup
{
    // The key as the check compares it (portable text in small letters).
    QString keyText;
    // Into the list the check was made on; a command listing the key twice appears twice.
    QList<int> indices;
};

// The conflicts the table would have with the candidate in it: the candidate takes the place
// of the command with its source and stable id (or is appended), and the commands still filed
// under previousStableId of the candidate's source are left out, since they are the
// candidate's own former entry. commands receives that list and index the candidate's place.
QList<ShortcutConflictGroup> findShortcutConflicts(const CommandTable &table,
                                                   const Command &candidate,
                                                   const QString &previousStableId,
                                                   std::vector<Command> &commands, int &index);
