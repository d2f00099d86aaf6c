#pragma once

// Arithmetic over a finite range [low, high] whose width may be larger than the largest
// double, as a column holding numbers near both ends of the doubles gives.
namespace ColumnToolsSpan {

// (high - low) / divisor and (high - low) * factor, finite for every finite low and high, a
// divisor of at least 2 and a factor of at most 1/2.
double part(double low, double high, double divisor);
double scaled(double low, double high, double factor);
// Where value lies in [low, high], 0 at low and 1 at high.
double fraction(double value, double low, double high);
// The value at a fraction of [low, high].
double valueAt(double fraction, double low, double high);

} // namespace ColumnToolsSpan
