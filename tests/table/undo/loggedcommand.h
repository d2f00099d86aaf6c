/*
 * Gives undo tests a command that changes no cells but records how it was run. Redo and undo share
 * one body, which opens the command scope, logs the run and, during a rollback, notes whether the
 * user could cancel. Tests set the cancel flags beforehand and read the log and the other fields
 * afterwards.
 */
#pragma once

#include "table/model/tablemodel.h"
#include "table/undo/tableundocommand.h"
#include "table/undo/tableundocommandscope.h"
#include "ui/progressdialog.h"

#include <QJsonObject>
#include <QPushButton>
#include <QStringList>

// Logs its runs as "<name> redo" and "<name> undo"; an armed run reports itself cancelled
// once, as a cancelled cell operation would.
class LoggedCommand : public TableUndoCommand
{
public:
    LoggedCommand(TableModel *model, QStringList &log, const QString &name)
        : TableUndoCommand(model, false)
        , log(log)
        , name(name)
    { }
    void redo() override { run(false); }
    void undo() override { run(true); }
    QJsonObject toJson() const override
    {
        ++recordsBuilt;
        return record;
    }

    bool cancelNextRedo = false;
    bool cancelNextUndo = false;
    bool sawRollback = false;
    bool cancelAllowedInRollback = true;
    QJsonObject record;
    mutable int recordsBuilt = 0;

private:
    void run(bool undo)
    {
        TableUndoCommandScope scope(this, undo);
        // Clears the result of an earlier cancelled run, so the same command can succeed next
        // time.
        cancelled = false;
        log << name + (undo ? QStringLiteral(" undo") : QStringLiteral(" redo"));
        if (model->rollbackInProgress) {
            sawRollback = true;
            // Opens and closes a cell operation just to read the state of its cancel button.
            model->initCellOperation(QStringLiteral("Restoring"), {}, false, false);
            cancelAllowedInRollback = model->progressDialog->cancelButton()->isEnabled();
            model->closeCellOperation();
        }
        // A reference, so the flag that armed this run is cleared and the next run goes through.
        bool &armed = undo ? cancelNextUndo : cancelNextRedo;
        if (armed) {
            armed = false;
            cancelled = true;
        }
    }

    // Held by reference, so the caller's list must outlive the command.
    QStringList &log;
    QString name;
};
