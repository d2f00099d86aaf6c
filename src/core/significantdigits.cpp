#include "core/significantdigits.h"

#include <cmath>

double roundToSignificantDigits(double x)
{
    if (!std::isfinite(x) || x == 0)
        return x;
    const double scale = std::pow(10.0, 3 - std::floor(std::log10(std::abs(x))));
    if (!std::isfinite(scale) || scale == 0)
        return x;
    return std::round(scale * x) / scale;
}
