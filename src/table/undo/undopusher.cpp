#include "table/undo/undopusher.h"

#include "table/model/tablemodel.h"
#include "table/undo/tableundocommand.h"
#include "table/undo/tableundocommandgroup.h"

#include <QStringList>

#include <algorithm>

namespace {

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
{ }

UndoPusher::~UndoPusher()
{
    waiting.clear();
    for (TableUndoCommand *command : waitingCommands)
        delete command;
    for (TableUndoCommandGroup *group : openGroups)
        delete group;
}

bool UndoPusher::canRunNow() const
{
    return runDepth == 0 && !model->tableData.jobGate().isActive();
}

void UndoPusher::runLater(std::function<void()> action)
{
    waiting.push_back(std::move(action));
    if (runDepth == 0)
        waitForGate();
}

void UndoPusher::waitForGate()
{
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
        const std::function<void()> action = std::move(waiting.front());
        waiting.pop_front();
        action();
    }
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

bool UndoPusher::push(TableUndoCommand *command)
{
    if (!command)
        return false;
    if (canRunNow()) {
        bool result = false;
        {
            UndoPusherRun run(runDepth);
            result = pushNow(command);
        }
        runWaiting();
        return result;
    }
    waitingCommands.push_back(command);
    runLater([this, command] {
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
    if (openGroups.empty())
        undoStack.push(command);
    else
        command->redo();
    closeOperation();
    if (command->cancelled) {
        if (openGroups.empty()) {
            // Stays above the index as a redoable step until the next push discards it.
            undoStack.undo();
        } else {
            command->undo();
            delete command;
            groupCancelled = true;
        }
        closeOperation();
        return false;
    }
    if (!openGroups.empty())
        openGroups.back()->addCommand(command);
    if (recordSink) {
        const QJsonObject record = command->toJson();
        if (!record.isEmpty())
            recordSink(record);
    }
    return true;
}

void UndoPusher::undoNow(bool nested)
{
    if (!openGroups.empty())
        return;
    StatusBarStatsInvalidationGuard guard(&model->tableData);
    if (!undoStack.canUndo())
        return;
    undoStack.undo();
    closeOperation();
    if (nested)
        return;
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
    undoStack.redo();
    closeOperation();
    if (nested)
        return;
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
    } else {
        group->redo();
        openGroups.back()->addCommand(group);
    }
}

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
    QStringList parts;
    for (int i = 0; i < undoStack.index(); ++i)
        parts.append(commandSignature(undoStack.command(i)));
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
    return undoStackSignature() == savedSignature;
}
