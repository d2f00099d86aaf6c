/*
 * Runs undo commands for the table view, steps through their history and tracks whether the table
 * matches its saved state. An UndoPusher, created per model by makeUndoHistory, holds the stack;
 * without it the methods do nothing or return neutral values. After a change, refreshCleanState
 * compares the stack's signature with savedSignature, which forcedDirty and auto-saving can
 * override, and signals a difference. Pushes also feed the macro recorder: a changed selection is
 * recorded first, measured against a baseline, then the command itself.
 */
#include "table/view/tableview.h"

#include "recovery/recoverymanager.h"
#include "scripting/macrorecorder/macrorecorder.h"
#include "table/document/statusbarstatsstate.h"
#include "table/model/tablemodel.h"
#include "table/undo/changeselectioncommand.h"
#include "table/undo/tableundocommand.h"
#include "table/undo/undopusher.h"
#include "table/view/tableviewhostinterface.h"

#include <QUndoStack>

// Calling this again for the same model keeps the history. Another model discards the old steps
// and the saved state that belonged to them; a null model leaves the view without a pusher.
void TableView::makeUndoHistory(TableModel *model)
{
    if (pusher && historyModel == model)
        return;
    delete pusher;
    // Cleared at once, because the return for a null model below would otherwise leave a dangling
    // pointer behind.
    pusher = nullptr;
    historyModel = model;
    savedSignature.clear();
    forcedDirty = false;
    if (!model)
        return;
    pusher = new UndoPusher(model, this);
    pusher->setMemoryBudget(UndoPusher::budgetForLimitMiB(undoMemoryLimitMiB));
    connect(pusher, &UndoPusher::olderStepsDroppedSignal, this, &TableView::statusMessageSignal);
    pusher->setRecordSink([this](const QJsonObject &record) { onPusherRecord(record); },
                          [this] { return recordWanted(); });
    connect(&pusher->stack(), &QUndoStack::indexChanged, this, &TableView::onUndoStackIndexChanged);
}

QUndoStack *TableView::undoHistory() const
{
    return pusher ? &pusher->stack() : nullptr;
}

int TableView::openUndoGroupCount() const
{
    return pusher ? pusher->openGroupCount() : 0;
}

bool TableView::groupCommandCancelled() const
{
    return pusher && pusher->groupCommandCancelled();
}

// Walks up the parent widgets to the nearest one that implements the interface, and returns null
// if there is none, so callers have to check.
TableViewHostInterface *TableView::host() const
{
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        if (auto *found = dynamic_cast<TableViewHostInterface *>(w))
            return found;
    }
    return nullptr;
}

bool TableView::recordingAllowed() const
{
    const MacroRecorder &recorder = MacroRecorder::instance();
    return recorder.isRecording() && recorder.suspensionDepth() <= 0;
}

bool TableView::recordWanted() const
{
    // pushUndoCommand suspends the recorder once around its own push.
    const MacroRecorder &recorder = MacroRecorder::instance();
    // While pushUndoCommand runs, a depth of 1 is its own suspension and still allows a record; a
    // depth of 2 means that somebody else has suspended the recorder too.
    return recorder.isRecording() && recorder.suspensionDepth() <= (pushing ? 1 : 0);
}

void TableView::onPusherRecord(const QJsonObject &record)
{
    // Inside pushUndoCommand the record waits for the recorder's resume and the window's hook.
    if (pushing) {
        pendingRecord = record;
        return;
    }
    // A push that had to wait for the job gate runs here later, on its own.
    if (recordingAllowed())
        MacroRecorder::instance().recordOperation(record);
}

// Takes ownership of the command in all cases: it is deleted if it cannot be run, and otherwise
// handed to the pusher. Returns whether it ran.
bool TableView::pushUndoCommand(TableUndoCommand *command)
{
    if (!command)
        return false;
    TableModel *m = tableModel();
    if (!m || !pusher) {
        delete command;
        return false;
    }
    StatusBarStatsInvalidationGuard guard(&m->tableData);
    if (!command->valid) {
        delete command;
        return false;
    }
    TableViewHostInterface *window = host();
    // The selection must be recorded before the suspend below, as recordingAllowed() is false
    // afterwards. The timer is stopped so that it does not record the same change later.
    if (!(window && window->senderCommandRecorded())) {
        macroSelectionTimer->stop();
        recordSelectionForMacro(false);
    }
    MacroRecorder::instance().suspend();
    pushing = true;
    pendingRecord = QJsonObject();
    // The pusher runs the command, closes the cell operation and takes a cancelled run back
    // (it stays above the stack's index as a redoable step).
    const bool ran = pusher->push(command);
    pushing = false;
    // Still under suspension, so that nothing the refresh sets off ends up in the macro.
    refresh();
    MacroRecorder::instance().resume();
    // Takes the selection the command left behind as the new baseline; otherwise the next
    // comparison would record it as a step of its own.
    updateMacroSelectionBaseline();
    if (ran) {
        // The window is asked first and may record the triggering action itself; the command's own
        // record is used only if it does not, so the macro gets one entry rather than two.
        const bool takenByWindow = window && window->recordTriggeredCommand();
        if (!takenByWindow && recordingAllowed() && !pendingRecord.isEmpty())
            MacroRecorder::instance().recordOperation(pendingRecord);
    }
    pendingRecord = QJsonObject();
    refreshCleanState();
    return ran;
}

void TableView::undo(bool nested)
{
    stepHistory(false, nested);
}

void TableView::redo(bool nested)
{
    stepHistory(true, nested);
}

// Shared by undo and redo. It does nothing while a group is open, since that group is still
// collecting commands.
void TableView::stepHistory(bool forward, bool nested)
{
    TableModel *m = tableModel();
    if (!m || !pusher)
        return;
    StatusBarStatsInvalidationGuard guard(&m->tableData);
    if (pusher->openGroupCount() > 0)
        return;
    // The pusher reverts a step the user cancelled, so that the index matches the data.
    if (forward)
        pusher->redo(nested);
    else
        pusher->undo(nested);
    refresh();
    if (!nested)
        refreshCleanState();
}

void TableView::beginUndoGroup(const QString &text)
{
    if (pusher)
        pusher->beginGroup(text);
}

// Closes a group with its steps kept or, with rollback, asks the pusher to take them back. A call
// without an open group is ignored.
void TableView::endUndoGroup(bool rollback)
{
    TableModel *m = tableModel();
    if (!m || !pusher)
        return;
    StatusBarStatsInvalidationGuard guard(&m->tableData);
    if (pusher->openGroupCount() == 0)
        return;
    pusher->endGroup(rollback);
    refreshCleanState();
}

QString TableView::undoStackSignature() const
{
    return pusher ? pusher->undoStackSignature() : QString();
}

QString TableView::commandSignature(const QUndoCommand *command)
{
    return UndoPusher::commandSignature(command);
}

// The order of the checks matters: with working auto-save and a file path the table counts as
// clean even if forcedDirty is set. After that forcedDirty wins over the signatures, so equal
// signatures mean clean only when it is off.
bool TableView::isUndoStackClean() const
{
    if (saveAfterEachEdit && !autoSaveFailed && hasFilePath())
        return true;
    if (forcedDirty)
        return false;
    return undoStackSignature() == savedSignature;
}

void TableView::tellRecoveryManager()
{
    if (recoveryManager && pusher)
        recoveryManager->updateState();
}

int TableView::recoveryUndoIndex() const
{
    return pusher ? pusher->stack().index() : 0;
}

int TableView::recoveryUndoCount() const
{
    return pusher ? pusher->stack().count() : 0;
}

bool TableView::isRecoveryUndoGroupOpen() const
{
    return openUndoGroupCount() > 0;
}

bool TableView::isRecoveryCellEditActive() const
{
    return isEditing() || multiCellSession();
}

void TableView::refreshCleanState()
{
    const bool clean = isUndoStackClean();
    // Signals only a change, so it can be called after any step. A read-only table updates the
    // remembered state silently, and the recovery manager is told in either case.
    if (clean != lastCleanState) {
        lastCleanState = clean;
        if (fileHandlingMode != READ_ONLY)
            Q_EMIT undoStackCleanChangedSignal(clean);
    }
    tellRecoveryManager();
}

// Signals the state even if it is the same as before, unlike refreshCleanState.
void TableView::announceCleanState()
{
    lastCleanState = isUndoStackClean();
    if (fileHandlingMode != READ_ONLY)
        Q_EMIT undoStackCleanChangedSignal(lastCleanState);
    tellRecoveryManager();
}

void TableView::onModelUndoStackCleanChanged(bool saved)
{
    // Must be reset before announcing, because isUndoStackClean reads it.
    if (saved)
        autoSaveFailed = false;
    announceCleanState();
}

void TableView::onUndoStackIndexChanged(int index)
{
    Q_UNUSED(index);
    refreshCleanState();
}

// Empties the history without changing whether the table counts as saved.
void TableView::clearUndoStack()
{
    if (!pusher)
        return;
    // Asked before clearing, since the signature of an emptied stack says nothing about the state
    // before.
    const bool wasClean = isUndoStackClean();
    QUndoStack &stack = pusher->stack();
    // Clearing emits indexChanged, which would run refreshCleanState while savedSignature still
    // belongs to the old stack. The former blocking state is kept and put back afterwards.
    const bool blocked = stack.blockSignals(true);
    stack.clear();
    pusher->clearOpenGroupChildren();
    if (wasClean)
        stack.setClean();
    else
        stack.resetClean();
    stack.blockSignals(blocked);
    savedSignature = undoStackSignature();
    // The signature just stored matches the empty stack, so on its own it would report clean. For
    // a table with unsaved changes this flag keeps it dirty.
    forcedDirty = !wasClean;
    refreshCleanState();
}

void TableView::onSyncedWithFile()
{
    // The history of a Stream Edit table points into the file it was read from.
    if (pusher && fileHandlingMode == STREAM_EDIT) {
        pusher->stack().clear();
        pusher->clearOpenGroupChildren();
    }
    setSynced();
}

void TableView::setSynced()
{
    autoSaveFailed = false;
    if (pusher)
        pusher->stack().setClean();
    // Taken after the stack is in its final state, and before refreshCleanState, which compares
    // against it.
    savedSignature = undoStackSignature();
    forcedDirty = false;
    refreshCleanState();
}

void TableView::setUnsaved()
{
    if (pusher)
        pusher->stack().resetClean();
    // Makes the table dirty whatever the signatures say, so that undoing back to the saved
    // signature does not make it clean.
    forcedDirty = true;
    refreshCleanState();
}

// Records the selection as a macro step if it differs from the baseline, or in any case with
// force. An empty selection or an invalid main cell is not recorded.
void TableView::recordSelectionForMacro(bool force)
{
    TableModel *m = tableModel();
    if (!m || !recordingAllowed())
        return;
    const RangeVector &selection = m->selection;
    const Range &main = m->mainCell;
    if (selection.empty() || !main.isValid())
        return;
    const auto sameAsBaseline = [&] {
        return macroBaselineValid
            && selection == static_cast<const std::vector<Range> &>(macroSelectionBaseline)
            && main == macroMainCellBaseline;
    };
    if (!force && sameAsBaseline())
        return;
    // Built from the old baseline, which may therefore be replaced only afterwards.
    const ChangeSelectionCommand step(m, selection, macroSelectionBaseline);
    MacroRecorder::instance().recordOperation(step.toJson());
    macroSelectionBaseline = selection;
    macroMainCellBaseline = main;
    macroBaselineValid = true;
}

void TableView::updateMacroSelectionBaseline()
{
    macroSelectionTimer->stop();
    TableModel *m = tableModel();
    if (!m)
        return;
    macroSelectionBaseline = m->selection;
    macroMainCellBaseline = m->mainCell;
    macroBaselineValid = true;
}

// Drops the baseline of an earlier recording and writes the current selection as the first step,
// so that the steps after it have a defined starting point.
void TableView::beginMacroRecording()
{
    macroSelectionTimer->stop();
    macroBaselineValid = false;
    recordSelectionForMacro(true);
}

// Records a selection change that was still waiting for the timer. The recorder must still be
// running at this point, or recordSelectionForMacro returns without doing anything.
void TableView::stopMacroRecording()
{
    macroSelectionTimer->stop();
    recordSelectionForMacro(false);
}
