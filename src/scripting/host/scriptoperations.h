#pragma once

#include "scripting/host/preparedcellchanges.h"
#include "scripting/host/scriptprogress.h"

#include <QJsonArray>
#include <QString>

#include <map>

class TableUndoCommand;
class TableView;

// Checks a whole batch before any of it is applied: every word must be known, "open_table"
// needs a path, and each run of consecutive "set_cells"/"set_values" records is prepared into
// one PreparedCellChanges under the index of its first record. False with the first message in
// error; prepared then holds what was read so far and is to be dropped.
bool prepareScriptOperations(const QJsonArray &batch, QString &error,
                             std::map<int, PreparedCellChanges> &prepared,
                             const ScriptProgress &progress);

// Pushes the command built for one record onto the view's undo history (the open undo group
// takes it while there is one) and sets reply: empty when the edit ran. Takes the command over.
void pushScriptCommand(TableView *view, QString &reply, TableUndoCommand *command,
                       const QString &op);
