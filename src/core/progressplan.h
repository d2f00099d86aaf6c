#pragma once

#include <vector>

// A job's progress steps mapped onto the percentages 0..100. The table model and the pivot
// panel embed it for their own GUI-side progress, so it stays a plain value.
struct ProgressPlan
{
    std::vector<int> stepBoundaries; // n ascending ends make n + 1 steps; nothing checks the order
    int stepIndex = -1;
    int stepStart = 0;
    int stepEnd = 100;
    int spanStart = 0;
    int spanEnd = 100;

    // Moves to the next step; past the last step (or before the first) the step is 0..100.
    void nextProgressStep();
    // Narrows the span to part `part` of `parts` equal parts of the current step.
    void setProgressSubStep(int part, int parts);
};
