#pragma once

#include <functional>

// Reports a fraction from 0 to 1 of a script preparation; false asks it to stop.
using ScriptProgress = std::function<bool(float fraction)>;
