/*
 * Redo and undo share one walk over the owned children, oldest first for redo and newest first for
 * undo. The cancelled flag links two walks: one that had to roll back leaves it set, and the next
 * walk clears it without running a child.
 */
#include "table/undo/tableundocommandgroup.h"

#include "table/model/tablemodel.h"

#include <QStringList>

TableUndoCommandGroup::TableUndoCommandGroup(TableModel *model, const QString &text)
    : TableUndoCommand(model, false)
{
    setText(text);
}

TableUndoCommandGroup::~TableUndoCommandGroup()
{
    clear();
}

void TableUndoCommandGroup::addCommand(TableUndoCommand *command)
{
    if (command)
        children.push_back(command);
}

void TableUndoCommandGroup::clear()
{
    for (TableUndoCommand *command : children)
        delete command;
    children.clear();
}

void TableUndoCommandGroup::redo()
{
    // The stack calls redo on push, and the pusher calls it for a nested group, while the
    // children's changes are already in the table; running them here would apply them twice.
    if (skipFirstRedo) {
        skipFirstRedo = false;
        return;
    }
    runChildren(true);
}

void TableUndoCommandGroup::undo()
{
    runChildren(false);
}

void TableUndoCommandGroup::runChildren(bool forward)
{
    // The previous run was cancelled and already put the document back; this is the opposite
    // run the pusher asks for on seeing the flag.
    if (cancelled) {
        cancelled = false;
        return;
    }
    const int n = int(children.size());
    for (int k = 0; k < n; ++k) {
        // With three children an undo visits 2, 1, 0. If child 1 is cancelled at k = 1, the loop
        // below redoes 1 and then 2.
        const int at = forward ? k : n - 1 - k;
        TableUndoCommand *child = children[std::size_t(at)];
        if (forward)
            child->redo();
        else
            child->undo();
        if (!child->cancelled)
            continue;
        // The old value is put back later rather than false, so a group rolling back inside
        // another rollback does not end the outer one's mark.
        const bool wasRollingBack = model ? model->rollbackInProgress : false;
        if (model)
            model->rollbackInProgress = true;
        // Starts at the cancelled child itself: a nested group, for one, needs the opposite call
        // to clear its own flag.
        for (int back = k; back >= 0; --back) {
            TableUndoCommand *visited = children[std::size_t(forward ? back : n - 1 - back)];
            if (forward)
                visited->undo();
            else
                visited->redo();
        }
        cancelled = true;
        if (model)
            model->rollbackInProgress = wasRollingBack;
        return;
    }
}

QString TableUndoCommandGroup::stateId() const
{
    QStringList parts;
    for (const TableUndoCommand *command : children) {
        const QString id = command->stateId();
        if (!id.isEmpty())
            parts.append(id);
    }
    return parts.join(QLatin1Char('|'));
}

QJsonObject TableUndoCommandGroup::toJson() const
{
    return compoundRecord({ children.begin(), children.end() });
}

qint64 TableUndoCommandGroup::storedDataSize() const
{
    qint64 total = TableUndoCommand::storedDataSize();
    for (const TableUndoCommand *command : children)
        total += command->storedDataSize();
    return total;
}

// The ids go with the children, so stateId is empty afterwards; the pusher reads the signature
// before it calls this.
void TableUndoCommandGroup::releaseStoredData()
{
    TableUndoCommand::releaseStoredData();
    clear();
}
