#include "core/significantdigits.h"

#include <QLocale>

#include <cmath>
#include <limits>

namespace {

// direction -1 rounds down, 1 up, 0 to nearest.
double roundToFourDigits(double x, int direction)
{
    if (!std::isfinite(x) || x == 0)
        return x;
    // Scaling by a power of ten that is itself exact (a multiplier of at most 1e22, or a
    // divisor) makes a value already at four digits come back as itself.
    const int places = 3 - int(std::floor(std::log10(std::abs(x))));
    const double factor = std::pow(10.0, std::abs(places));
    if (!std::isfinite(factor) || factor == 0)
        return x;
    const auto scaled = [&](double n) { return places >= 0 ? n / factor : n * factor; };
    const double steps = std::round(places >= 0 ? x * factor : x / factor);
    double rounded = scaled(steps);
    if (direction < 0 && rounded > x)
        rounded = scaled(steps - 1);
    else if (direction > 0 && rounded < x)
        rounded = scaled(steps + 1);
    if (std::isinf(rounded))
        return rounded > 0 ? std::numeric_limits<double>::max()
                           : std::numeric_limits<double>::lowest();
    return rounded;
}

} // namespace

double roundToSignificantDigits(double x)
{
    return roundToFourDigits(x, 0);
}

double roundDownToSignificantDigits(double x)
{
    return roundToFourDigits(x, -1);
}

double roundUpToSignificantDigits(double x)
{
    return roundToFourDigits(x, 1);
}

QString shortestNumberText(double x)
{
    return QString::number(x, 'g', QLocale::FloatingPointShortest);
}
