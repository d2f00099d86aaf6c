#pragma once

#include "scripting/host/preparedcellchanges.h"
#include "scripting/host/scriptprogress.h"

#include <QJsonArray>
#include <QString>

#include <map>

class TableModel;
class TableUndoCommand;
class TableView;

// Checks a whole batch before any of it is applied: every word must be known, "open_table"
// needs a path, and each run of consecutive "set_cells"/"set_values" records is prepared into
// one PreparedCellChanges under the index of its first record. With a model, a run that would
// grow the table past what the free memory holds is refused too. False with the first message
// in error and nothing prepared.
bool prepareScriptOperations(const QJsonArray &batch, QString &error,
                             std::map<int, PreparedCellChanges> &prepared,
                             const ScriptProgress &progress, const TableModel *model = nullptr);

// "Unsupported script operation: %1".
QString scriptUnsupportedOperationText(const QString &op);
// The reply of an edit that the user cancelled while it ran, which the view has rolled back.
QString scriptEditCancelledText();

// Pushes the command built for one record onto the view's undo history (the open undo group
// takes it while there is one) and sets reply: empty when the edit ran. Takes the command over.
void pushScriptCommand(TableView *view, QString &reply, TableUndoCommand *command,
                       const QString &op);
