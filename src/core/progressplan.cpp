#include "core/progressplan.h"

#include <cmath>

namespace {

// Halves go away from zero (12.5 gives 13), as std::round does.
int nearest(float value)
{
    return static_cast<int>(std::round(value));
}

} // namespace

void ProgressPlan::nextProgressStep()
{
    const int n = static_cast<int>(stepBoundaries.size());
    const int i = stepIndex + 1;
    stepIndex = i;
    if (i >= 0 && i <= n) {
        stepEnd = i < n ? stepBoundaries[i] : 100;
        stepStart = i >= 1 ? stepBoundaries[i - 1] : 0;
    } else {
        stepStart = 0;
        stepEnd = 100;
    }
    spanStart = stepStart;
    spanEnd = stepEnd;
}

void ProgressPlan::setProgressSubStep(int part, int parts)
{
    if (parts <= 0) {
        // A step with no parts has nothing to divide; the whole step is the span rather than
        // an integer conversion of an infinite quotient.
        spanStart = stepStart;
        spanEnd = stepEnd;
        return;
    }
    const float d = static_cast<float>(stepEnd - stepStart);
    const float p = static_cast<float>(parts);
    spanStart = stepStart + nearest(static_cast<float>(part) * d / p);
    spanEnd = stepStart + nearest(static_cast<float>(part + 1) * d / p);
}
