#pragma once

#include <functional>

// Hands a fraction to a job's progress callback, clamped to 0..1, and gives its answer: true
// goes on, false cancels. An empty callback always goes on.
bool reportProgress(const std::function<bool(float)> &progress, float fraction);
