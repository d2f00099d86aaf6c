#pragma once

#include "core/worker.h"

#include <atomic>
#include <chrono>
#include <memory>

// A progress clock that moves a second at every reading, so every report of a job is due and
// the events a report lets through arrive at its first one, however fast the machine.
inline Worker::ProgressClock everyReportDue()
{
    auto ticks = std::make_shared<std::atomic<qint64>>(0);
    return [ticks] { return std::chrono::nanoseconds(ticks->fetch_add(1000000000) + 1); };
}
