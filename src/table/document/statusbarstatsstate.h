#pragma once

#include <QMutex>

#include <atomic>

class TableData;

// Shared between a table document and every status-bar statistics job, which may outlive the
// document: a job stops as soon as the generation or the request id moves, or while a
// modification is running.
struct StatusBarStatsState
{
    // Held by a statistics job while it reads the document between two checks.
    QMutex mutex;
    std::atomic<qint64> requestId { 0 };
    std::atomic<qint64> generation { 0 };
    std::atomic<qint32> activeModifications { 0 };

    // A modification begins: the lock is a barrier that lets a read under the mutex finish
    // before the document changes.
    void enterModification();
    // True when this was the last running modification.
    bool leaveModification();
};

// Scope of one modification of a table document. Guards nest; the outermost one to end makes
// the document emit statusBarStatsInvalidatedSignal(), also when an exception ends the scope.
class StatusBarStatsInvalidationGuard
{
public:
    explicit StatusBarStatsInvalidationGuard(TableData *data);
    ~StatusBarStatsInvalidationGuard();

    StatusBarStatsInvalidationGuard(const StatusBarStatsInvalidationGuard &) = delete;
    StatusBarStatsInvalidationGuard &operator=(const StatusBarStatsInvalidationGuard &) = delete;

private:
    TableData *data;
};
