#pragma once

#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUndoStack>

#include <deque>
#include <functional>
#include <unordered_map>
#include <vector>

class QUndoCommand;
class TableModel;
class TableUndoCommand;
class TableUndoCommandGroup;

// The one road by which a table's commands run: the undo stack, the open groups, the rollback
// of cancelled runs and the record of every finished command. Nothing starts while the
// document's job gate is shut, nor inside one of its own runs (a progress dialog lets events
// through); such calls wait and run, in order, as soon as both are over.
class UndoPusher : public QObject
{
    Q_OBJECT

public:
    using RecordSink = std::function<void(const QJsonObject &)>;

    explicit UndoPusher(TableModel *model, QObject *parent = nullptr);
    ~UndoPusher() override;

    // Takes ownership. True when the command ran to its end now; false when it was invalid,
    // cancelled (and taken back), or has to wait (it runs later).
    bool push(TableUndoCommand *command);
    // One step of the stack; nothing while a group is open.
    void undo(bool nested = false);
    void redo(bool nested = false);
    void beginGroup(const QString &text);
    void endGroup(bool rollback);
    // Deletes what the open groups hold, unrun; the groups stay open.
    void clearOpenGroupChildren();

    using RecordWanted = std::function<bool()>;

    // Receives the record of every command that finished, unless it records nothing. A record
    // is costly on large commands, so with wanted it is built only while wanted says yes.
    void setRecordSink(RecordSink sink, RecordWanted wanted = {})
    {
        recordSink = std::move(sink);
        recordWanted = std::move(wanted);
    }

    // The modification signature: what the data-changing commands below the stack index and
    // in the open groups add up to.
    QString undoStackSignature() const;
    static QString commandSignature(const QUndoCommand *command);
    // The current state is the saved one; clean while the signature matches it.
    void markSaved();
    bool isClean() const;

    // The memory budget of the history: a push that takes the stored data of the steps past it
    // gives up the oldest steps (never the one just pushed). 0 or less restores the default.
    void setMemoryBudget(qint64 bytes);
    qint64 memoryBudget() const { return budget; }
    // What the steps that can still run keep, as their commands report it.
    qint64 storedDataSize();
    int droppedStepCount() const { return droppedSteps; }
    // A quarter of the physical memory, never below 256 MiB.
    static qint64 defaultMemoryBudget();
    static constexpr qint64 minimumMemoryBudget = qint64(256) << 20;
    // The budget of the limit setting: 0 the default, any other at least the minimum.
    static qint64 budgetForLimitMiB(int mib);
    static QString olderStepsDroppedMessage();

    QUndoStack &stack() { return undoStack; }
    int openGroupCount() const { return int(openGroups.size()); }
    bool groupCommandCancelled() const { return groupCancelled; }
    int waitingCount() const { return int(waiting.size()); }

Q_SIGNALS:
    // The first time this history gives up steps.
    void olderStepsDroppedSignal(const QString &message);

private:
    bool canRunNow() const;
    void enforceMemoryBudget();
    qint64 sizeOfStep(const QUndoCommand *command);
    static qint64 sizeOfCommand(const QUndoCommand *command);
    static void releaseCommand(QUndoCommand *command);
    void runLater(std::function<void()> action);
    void runWaiting();
    void waitForGate();
    bool pushNow(TableUndoCommand *command);
    void undoNow(bool nested);
    void redoNow(bool nested);
    void endGroupNow(bool rollback);
    void closeOperation();

    TableModel *model = nullptr;
    QUndoStack undoStack;
    std::vector<TableUndoCommandGroup *> openGroups;
    bool groupCancelled = false;
    RecordSink recordSink;
    RecordWanted recordWanted;
    QString savedSignature;
    int runDepth = 0;
    bool waitingForGate = false;
    std::deque<std::function<void()>> waiting;
    // Commands handed in while running was not possible; owned until they run.
    std::vector<TableUndoCommand *> waitingCommands;
    qint64 budget = 0;
    // Sizes of the steps measured since they last ran, by step.
    std::unordered_map<const QUndoCommand *, qint64> stepSizes;
    // The signature the given-up steps add: they stay applied, so the state still holds them.
    QString droppedSignature;
    int droppedSteps = 0;
    bool droppedAnnounced = false;
};
