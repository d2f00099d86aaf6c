/*
 * Works from the width high - low where that is finite, and otherwise scales each end before
 * subtracting so that the overflow does not arise.
 */
#include "columntools/columntoolsspan.h"

#include <cmath>

namespace ColumnToolsSpan {

double part(double low, double high, double divisor)
{
    const double span = high - low;
    // For -1e308 and 1e308 the width overflows; with divisor 2 the second form gives 5e307 + 5e307
    // = 1e308.
    return std::isfinite(span) ? span / divisor : high / divisor - low / divisor;
}

double scaled(double low, double high, double factor)
{
    const double span = high - low;
    return std::isfinite(span) ? span * factor : high * factor - low * factor;
}

double fraction(double value, double low, double high)
{
    const double span = high - low;
    if (std::isfinite(span))
        return (value - low) / span;
    return (value / 2 - low / 2) / (high / 2 - low / 2);
}

double valueAt(double fraction, double low, double high)
{
    const double span = high - low;
    if (std::isfinite(span))
        return low + span * fraction;
    return low * (1 - fraction) + high * fraction;
}

} // namespace ColumnToolsSpan
