/*
 * Runs table commands one at a time and keeps them on an undo stack or, while a group is open, in
 * the innermost group. A push, undo, redo or group end that arrives during another run or while
 * the job gate is active is queued and run later in order of arrival. Cancelled runs are answered
 * with the opposite run, so the table does not stay half changed. After a step reaches the stack,
 * the oldest steps give up their data until the rest fits the memory budget. Signatures built from
 * the steps' state ids tell whether the table matches its saved state, also after steps were given
 * up.
 */
#include "table/undo/undopusher.h"

#include "platform/platformmemory.h"
#include "table/model/tablemodel.h"
#include "table/undo/tableundocommand.h"
#include "table/undo/tableundocommandgroup.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>

namespace {

// Empty parts leave no stray separator: "a", "" and "b" give "a|b".
QString joinNonEmpty(const QStringList &parts)
{
    QStringList kept;
    for (const QString &part : parts) {
        if (!part.isEmpty())
            kept.append(part);
    }
    return kept.join(QLatin1Char('|'));
}

} // namespace

UndoPusher::UndoPusher(TableModel *model, QObject *parent)
    : QObject(parent)
    , model(model)
    , budget(defaultMemoryBudget())
{ }

UndoPusher::~UndoPusher()
{
    // The stack's own destructor clears it and signals the view, which then asks for the
    // signature: by then the members it reads are gone. Cleared here, silently, they are not.
    undoStack.blockSignals(true);
    undoStack.clear();
    waiting.clear();
    // The queued actions hold plain pointers, so commands whose push never ran are deleted through
    // this list.
    for (TableUndoCommand *command : waitingCommands)
        delete command;
    for (TableUndoCommandGroup *group : openGroups)
        delete group;
}

// A run can let other calls in before it ends; the depth keeps those from changing the stack in
// the middle of it.
bool UndoPusher::canRunNow() const
{
    return runDepth == 0 && !model->tableData.jobGate().isActive();
}

void UndoPusher::runLater(std::function<void()> action)
{
    waiting.push_back(std::move(action));
    // Inside a run no wait is needed: the call that started the run empties the queue when it is
    // done.
    if (runDepth == 0)
        waitForGate();
}

void UndoPusher::waitForGate()
{
    // One registration at the gate serves the whole queue; the flag prevents a second one until
    // the callback has come.
    if (waitingForGate || waiting.empty())
        return;
    waitingForGate = true;
    model->tableData.jobGate().runWhenOpen(this, [this] {
        waitingForGate = false;
        runWaiting();
    });
}

void UndoPusher::runWaiting()
{
    while (!waiting.empty() && canRunNow()) {
        // Taken off the queue before it runs, so work the action queues itself lines up behind
        // what is already waiting.
        const std::function<void()> action = std::move(waiting.front());
        waiting.pop_front();
        action();
    }
    // The loop may have stopped because an action left the gate closed; the remaining actions then
    // wait for it again.
    if (runDepth == 0)
        waitForGate();
}

// Marks one of our own runs; calls that arrive meanwhile wait for its end.
class UndoPusherRun
{
public:
    explicit UndoPusherRun(int &depth)
        : depth(depth)
    {
        ++depth;
    }
    ~UndoPusherRun() { --depth; }
    UndoPusherRun(const UndoPusherRun &) = delete;
    UndoPusherRun &operator=(const UndoPusherRun &) = delete;

private:
    int &depth;
};

// Takes ownership of the command in every case. False means that no change was made by the time of
// return, which includes a command that was merely queued.
bool UndoPusher::push(TableUndoCommand *command)
{
    if (!command)
        return false;
    if (canRunNow()) {
        bool result = false;
        {
            // The inner block ends the run before runWaiting, which does nothing while the depth
            // is above 0.
            UndoPusherRun run(runDepth);
            result = pushNow(command);
        }
        runWaiting();
        return result;
    }
    waitingCommands.push_back(command);
    runLater([this, command] {
        // Off the list before the push, which may delete the command or give it to the stack or a
        // group; the destructor would otherwise delete it a second time.
        waitingCommands.erase(std::remove(waitingCommands.begin(), waitingCommands.end(), command),
                              waitingCommands.end());
        UndoPusherRun run(runDepth);
        pushNow(command);
    });
    return false;
}

void UndoPusher::undo(bool nested)
{
    if (!canRunNow()) {
        runLater([this, nested] {
            UndoPusherRun run(runDepth);
            undoNow(nested);
        });
        return;
    }
    {
        UndoPusherRun run(runDepth);
        undoNow(nested);
    }
    runWaiting();
}

void UndoPusher::redo(bool nested)
{
    if (!canRunNow()) {
        runLater([this, nested] {
            UndoPusherRun run(runDepth);
            redoNow(nested);
        });
        return;
    }
    {
        UndoPusherRun run(runDepth);
        redoNow(nested);
    }
    runWaiting();
}

void UndoPusher::beginGroup(const QString &text)
{
    // The flag covers a whole nest of groups, so a group opened inside another must not reset it.
    if (openGroups.empty())
        groupCancelled = false;
    openGroups.push_back(new TableUndoCommandGroup(model, text));
}

void UndoPusher::endGroup(bool rollback)
{
    if (!canRunNow()) {
        runLater([this, rollback] {
            UndoPusherRun run(runDepth);
            endGroupNow(rollback);
        });
        return;
    }
    {
        UndoPusherRun run(runDepth);
        endGroupNow(rollback);
    }
    runWaiting();
}

// Deletes the children without undoing them: their changes stay in the table. The groups stay
// open, and one that gets no further command leaves no step when it ends.
void UndoPusher::clearOpenGroupChildren()
{
    for (TableUndoCommandGroup *group : openGroups)
        group->clear();
}

void UndoPusher::closeOperation()
{
    model->closeCellOperation();
}

bool UndoPusher::pushNow(TableUndoCommand *command)
{
    StatusBarStatsInvalidationGuard guard(&model->tableData);
    if (!command->valid) {
        delete command;
        return false;
    }
    // The stack runs redo itself on push. A command for a group is run here and joins the group
    // only after it has succeeded, so the group never holds a refused or cancelled one from this
    // path.
    if (openGroups.empty())
        undoStack.push(command);
    else
        command->redo();
    closeOperation();
    if (command->refused) {
        if (openGroups.empty()) {
            // Obsolete, the step leaves the stack without its undo running.
            command->setObsolete(true);
            undoStack.undo();
        } else {
            delete command;
        }
        return false;
    }
    if (command->cancelled) {
        if (openGroups.empty()) {
            // Stays above the index as a redoable step until the next push discards it.
            undoStack.undo();
        } else {
            // The command's undo still has to run after a cancelled redo, just as the stack runs
            // it in the other branch; only then may the command go.
            command->undo();
            delete command;
            groupCancelled = true;
        }
        closeOperation();
        return false;
    }
    if (!openGroups.empty())
        openGroups.back()->addCommand(command);
    else
        enforceMemoryBudget();
    // Reached by successful commands alone, and by a group's commands one by one as they run.
    // Without a recordWanted callback records count as wanted; the check comes first so that no
    // record is built in vain.
    if (recordSink && (!recordWanted || recordWanted())) {
        const QJsonObject record = command->toJson();
        if (!record.isEmpty())
            recordSink(record);
    }
    return true;
}

void UndoPusher::undoNow(bool nested)
{
    // With a group open the request is dropped, not queued: the group's commands are not on the
    // stack yet, and an undo would take back a step older than they are.
    if (!openGroups.empty())
        return;
    StatusBarStatsInvalidationGuard guard(&model->tableData);
    if (!undoStack.canUndo())
        return;
    const QUndoCommand *step = undoStack.command(undoStack.index() - 1);
    // A given-up step keeps nothing to run.
    if (step->isObsolete())
        return;
    // Running a step can change what it stores, so its size is measured afresh next time.
    stepSizes.erase(step);
    undoStack.undo();
    closeOperation();
    if (nested)
        return;
    // The undo lowered the index onto the step just undone: from index 5, step 4 was undone and
    // the index is now 4.
    const auto *command
        = dynamic_cast<const TableUndoCommand *>(undoStack.command(undoStack.index()));
    if (command && command->cancelled) {
        StatusBarStatsInvalidationGuard again(&model->tableData);
        undoStack.redo();
        closeOperation();
    }
}

void UndoPusher::redoNow(bool nested)
{
    if (!openGroups.empty())
        return;
    StatusBarStatsInvalidationGuard guard(&model->tableData);
    if (!undoStack.canRedo())
        return;
    stepSizes.erase(undoStack.command(undoStack.index()));
    undoStack.redo();
    closeOperation();
    // A nested call leaves the answer to a cancelled run to its caller. The counter-run below is
    // nested for that reason, so an undo and a redo cannot keep answering each other.
    if (nested)
        return;
    // The redo raised the index past the step, so the step is now one below it.
    const auto *command
        = dynamic_cast<const TableUndoCommand *>(undoStack.command(undoStack.index() - 1));
    if (command && command->cancelled)
        undoNow(true);
}

void UndoPusher::endGroupNow(bool rollback)
{
    StatusBarStatsInvalidationGuard guard(&model->tableData);
    if (openGroups.empty())
        return;
    TableUndoCommandGroup *group = openGroups.back();
    openGroups.pop_back();
    // A rollback undoes the children while the group is still off the stack; if that completes, no
    // step remains.
    if (rollback && !group->children.empty()) {
        group->undo();
        closeOperation();
        if (!group->cancelled) {
            delete group;
            return;
        }
        // The rollback was cancelled and the group has put its children back: keep it.
        group->redo();
    }
    if (group->children.empty()) {
        delete group;
        return;
    }
    if (openGroups.empty()) {
        undoStack.push(group);
        enforceMemoryBudget();
    } else {
        // No stack push will make the first redo for a nested group, so it is made here; otherwise
        // the outer group's first real redo would skip these children.
        group->redo();
        openGroups.back()->addCommand(group);
    }
}

// Signatures of child commands, where there are some, stand in for the parent's own id. A command
// that does not change data adds nothing, so it cannot make the table look unsaved.
QString UndoPusher::commandSignature(const QUndoCommand *command)
{
    if (!command)
        return {};
    QStringList parts;
    for (int i = 0; i < command->childCount(); ++i)
        parts.append(commandSignature(command->child(i)));
    const QString children = joinNonEmpty(parts);
    if (!children.isEmpty())
        return children;
    const auto *tableCommand = dynamic_cast<const TableUndoCommand *>(command);
    return tableCommand && tableCommand->changesData() ? tableCommand->stateId() : QString();
}

QString UndoPusher::undoStackSignature() const
{
    // Order matters: the dropped steps are the oldest, then come the steps below the index, then
    // the open groups. Obsolete steps are passed over because enforceMemoryBudget has already
    // moved their ids into droppedSignature.
    QStringList parts { droppedSignature };
    for (int i = 0; i < undoStack.index(); ++i) {
        const QUndoCommand *command = undoStack.command(i);
        if (!command->isObsolete())
            parts.append(commandSignature(command));
    }
    for (const TableUndoCommandGroup *group : openGroups)
        parts.append(group->stateId());
    return joinNonEmpty(parts);
}

void UndoPusher::markSaved()
{
    undoStack.setClean();
    savedSignature = undoStackSignature();
}

bool UndoPusher::isClean() const
{
    // Compares content, not the stack position. Saved at "a|b", undone to "a" and followed by a
    // new step with id "b", the table counts as clean again.
    return undoStackSignature() == savedSignature;
}

qint64 UndoPusher::defaultMemoryBudget()
{
    const int physicalMiB = PlatformMemory::totalPhysicalMemoryMiB();
    // Widened before the shift, as an int would overflow from 2048 MiB on. 16384 MiB gives a
    // budget of 4 GiB; a size that is not positive gives 0 and so the minimum.
    const qint64 quarter = physicalMiB > 0 ? (qint64(physicalMiB) << 20) / 4 : 0;
    return std::max(quarter, minimumMemoryBudget);
}

qint64 UndoPusher::budgetForLimitMiB(int mib)
{
    if (mib <= 0)
        return defaultMemoryBudget();
    return std::max(qint64(mib) << 20, minimumMemoryBudget);
}

QString UndoPusher::olderStepsDroppedMessage()
{
    return QCoreApplication::translate(
        "UndoCommands",
        "The undo history reached its memory limit: older steps can no longer be undone.");
}

void UndoPusher::setMemoryBudget(qint64 bytes)
{
    // A positive value is taken as it is, without the lower bound that the two functions above
    // apply.
    budget = bytes > 0 ? bytes : defaultMemoryBudget();
}

// Walks the child commands Qt knows of; a TableUndoCommandGroup adds the children in its own list
// through storedDataSize.
qint64 UndoPusher::sizeOfCommand(const QUndoCommand *command)
{
    qint64 total = 0;
    if (const auto *tableCommand = dynamic_cast<const TableUndoCommand *>(command))
        total += tableCommand->storedDataSize();
    for (int i = 0; i < command->childCount(); ++i)
        total += sizeOfCommand(command->child(i));
    return total;
}

void UndoPusher::releaseCommand(QUndoCommand *command)
{
    if (auto *tableCommand = dynamic_cast<TableUndoCommand *>(command))
        tableCommand->releaseStoredData();
    for (int i = 0; i < command->childCount(); ++i)
        releaseCommand(const_cast<QUndoCommand *>(command->child(i)));
}

// Measuring may walk a lot of data, so the result is kept by the step's address and must be erased
// wherever the step runs or its address may be reused.
qint64 UndoPusher::sizeOfStep(const QUndoCommand *command)
{
    const auto found = stepSizes.find(command);
    if (found != stepSizes.end())
        return found->second;
    const qint64 size = sizeOfCommand(command);
    stepSizes.emplace(command, size);
    return size;
}

qint64 UndoPusher::storedDataSize()
{
    std::unordered_map<const QUndoCommand *, qint64> live;
    qint64 total = 0;
    for (int i = 0; i < undoStack.count(); ++i) {
        const QUndoCommand *command = undoStack.command(i);
        if (command->isObsolete())
            continue;
        const qint64 size = sizeOfStep(command);
        live.emplace(command, size);
        total += size;
    }
    // Steps the stack deleted since drop out; their addresses may come back for new ones.
    stepSizes = std::move(live);
    return total;
}

void UndoPusher::enforceMemoryBudget()
{
    // The newest step is never given up, even if it alone exceeds the budget, so the last action
    // keeps its undo.
    const int newest = undoStack.index() - 1;
    if (newest < 0)
        return;
    // The step just pushed may sit where a deleted one was measured.
    stepSizes.erase(undoStack.command(newest));
    qint64 total = storedDataSize();
    int givenUp = 0;
    // With a budget of 100 and sizes 60, 50 and 40, the total of 150 drops to 90 after the first
    // step and the loop ends.
    for (int i = 0; i < newest && total > budget; ++i) {
        auto *command = const_cast<QUndoCommand *>(undoStack.command(i));
        if (command->isObsolete())
            continue;
        // Every step below the index has run: its change stays in the table for good.
        const QString signature = commandSignature(command);
        // Moving the id keeps the full signature the same: "a" dropped from "a|b|c" still gives
        // "a|b|c", so giving up steps does not alter isClean.
        if (!signature.isEmpty())
            droppedSignature = droppedSignature.isEmpty()
                ? signature
                : droppedSignature + QLatin1Char('|') + signature;
        // The size has to be taken off before the release, which empties the step.
        total -= sizeOfStep(command);
        stepSizes.erase(command);
        releaseCommand(command);
        // The stack runs an obsolete step no more: an undo that reaches it takes it out.
        command->setObsolete(true);
        ++givenUp;
    }
    if (givenUp == 0)
        return;
    droppedSteps += givenUp;
    // The count goes on growing, but the user is told once in the life of this object.
    if (!droppedAnnounced) {
        droppedAnnounced = true;
        Q_EMIT olderStepsDroppedSignal(olderStepsDroppedMessage());
    }
}
