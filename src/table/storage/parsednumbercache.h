#pragma once

#include <QMutex>
#include <QtGlobal>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <vector>

class ParsedNumberColumn;

// The parsed numbers the process keeps of in-memory and Stream Edit tables' columns (see
// ParsedNumberColumn), for jobs on any thread, each found by the column and the contents it
// was read from (the storage's reset count, unique across the process, so that no table ever meets
// another's numbers). A job asks for a column's numbers with the storage's current contents;
// one that finds none may read them while it walks the column and keep them once it has
// walked every loaded row. Bounded: a few columns over all tables, together never more than a
// share of the memory the system has free when one is added, and all are dropped once free
// memory runs low. A storage drops those of its contents when it resets or goes.
class ParsedNumberCache
{
public:
    // Columns kept at most; the one used longest ago goes first.
    static constexpr int maxColumns = 4;
    // A new column may take at most this share (1 / n) of the free memory, with those kept.
    static constexpr qint64 freeMemoryShare = 4;
    // Below this much free memory nothing is kept.
    static constexpr qint64 lowMemoryBytes = qint64(256) << 20;

    ParsedNumberCache();
    ~ParsedNumberCache();

    // The process's one cache, which the in-memory and Stream Edit storages use.
    static ParsedNumberCache &shared();

    // The numbers of raw column rawCol read from contents version; null when none are kept.
    std::shared_ptr<const ParsedNumberColumn> find(int rawCol, quint64 version);
    // An empty column to record rows loaded rows into, or null when memory is too short for
    // one (which also drops those kept).
    std::shared_ptr<ParsedNumberColumn> begin(int rawCol, int rows, quint64 version);
    // Keeps a column recorded in full; one read from other contents than version is dropped.
    void keep(std::shared_ptr<const ParsedNumberColumn> column, quint64 version);
    // Drops the columns read from contents version, as a reload, a reset or the end of the
    // storage does; clear drops every column.
    void drop(quint64 version);
    void clear();
    bool isEmpty() const { return kept.load(std::memory_order_acquire) == 0; }
    // Whether some column read from contents version is kept.
    bool holds(quint64 version) const;
    // Bytes held by the kept columns.
    qint64 byteSize() const;

    // The free memory in bytes (-1: unknown); tests stand in their own figure.
    std::function<qint64()> availableMemory;

private:
    // Under mutex: drops every column when free memory ran low; free memory or -1. Asks the
    // system at most every checkInterval unless fresh, since a job with many columns asks for
    // each.
    qint64 dropUnderPressure(bool fresh);
    static constexpr std::chrono::milliseconds checkInterval { 100 };
    void clearLocked();

    mutable QMutex mutex;
    // Most recently used last.
    std::vector<std::shared_ptr<const ParsedNumberColumn>> columns;
    std::atomic<int> kept { 0 };
    std::chrono::steady_clock::time_point lastCheck;
    qint64 lastAvailable = -1;
};
