#pragma once

#include <QtGlobal>

#include <chrono>
#include <functional>

// One slice [start, end] of a long file job's progress: the job advances done towards total
// and reports as often as it likes; the callback hears from it at most every 100 ms unless a
// report is forced (the last one of a step, say).
class ProgressRange
{
public:
    using Callback = std::function<bool(float)>;
    // A monotonic time source; tests move it instead of waiting.
    using Clock = std::function<std::chrono::nanoseconds()>;

    ProgressRange(Callback callback, float start, float end, quint64 total, Clock clock = {});

    // False when the callback asks to cancel.
    bool report(bool force = false);

    quint64 done = 0;

private:
    std::chrono::nanoseconds now() const;

    Callback callback;
    float start;
    float end;
    quint64 total;
    Clock clock;
    std::chrono::nanoseconds lastReport;
};

// start + (end - start) * fraction, each clamped to 0..1, handed to the callback; an empty
// callback goes on.
bool reportProgressRange(const ProgressRange::Callback &callback, float start, float end,
                         float fraction);
