/*
 * Turns a job's done count into a position inside its slice of the overall progress and hands that
 * to a callback. report() drops calls that come too soon after the last one passed on, then leaves
 * the scaling to reportProgressRange(), whose result tells the job whether to go on.
 */
#include "plugins/progressrange.h"

#include "core/reportprogress.h"

#include <algorithm>
#include <utility>

namespace {

constexpr std::chrono::milliseconds reportInterval(100);

} // namespace

ProgressRange::ProgressRange(Callback callback, float start, float end, quint64 total, Clock clock)
    : callback(std::move(callback))
    , start(start)
    , end(end)
    , total(total)
    , clock(std::move(clock))
{
    // Counting starts here, so an unforced report within the first 100 ms is dropped too.
    lastReport = now();
}

std::chrono::nanoseconds ProgressRange::now() const
{
    if (clock)
        return clock();
    return std::chrono::steady_clock::now().time_since_epoch();
}

bool ProgressRange::report(bool force)
{
    if (!callback)
        return true;
    const std::chrono::nanoseconds current = now();
    if (!force && current - lastReport < reportInterval)
        return true;
    // A total of 0 counts as finished. Otherwise 50 of 200 gives 0.25, which in a slice from 0.2
    // to 0.6 is reported as 0.3.
    const float fraction = total == 0
        ? 1.0f
        : static_cast<float>(static_cast<double>(std::min(done, total))
                             / static_cast<double>(total));
    lastReport = current;
    return reportProgressRange(callback, start, end, fraction);
}

bool reportProgressRange(const ProgressRange::Callback &callback, float start, float end,
                         float fraction)
{
    const float value = start + (end - start) * std::clamp(fraction, 0.0f, 1.0f);
    return reportProgress(callback, value);
}
