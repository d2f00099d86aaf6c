#include "core/reportprogress.h"

#include <algorithm>

bool reportProgress(const std::function<bool(float)> &progress, float fraction)
{
    if (!progress)
        return true;
    // NaN fails both comparisons of a clamp; it means nothing is known, so it reports 0.
    if (!(fraction >= 0.0f))
        fraction = 0.0f;
    return progress(std::min(fraction, 1.0f));
}
