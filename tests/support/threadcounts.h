#pragma once

#include "core/threadpool.h"

#include <QStringList>
#include <QtTest>

#include <functional>

// Runs jobs once on one thread and once on four, with blocks of a few items so that even a
// small table is cut into many of them, and compares what each job gave, entry by entry.
inline void compareOneAndSeveralThreads(const std::function<QStringList()> &jobs)
{
    ThreadPool::setThreadLimit(1);
    ThreadPool::setSmallestBlock(0);
    const QStringList sequential = jobs();
    ThreadPool::setThreadLimit(4);
    ThreadPool::setSmallestBlock(3);
    const QStringList parallel = jobs();
    ThreadPool::setThreadLimit(0);
    ThreadPool::setSmallestBlock(0);
    QCOMPARE(parallel.size(), sequential.size());
    for (qsizetype i = 0; i < sequential.size(); ++i)
        QCOMPARE(parallel[i], sequential[i]);
}
