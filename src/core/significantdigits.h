#pragma once

#include <QString>

// x rounded to four significant digits, halves away from zero; zero, infinities, NaN and
// values too small to scale come back unchanged. The column tools show and store every range
// bound this way, so the bound applied is the one shown.
double roundToSignificantDigits(double x);
// x rounded to four significant digits towards minus (down) or plus (up) infinity, so that a
// lower or upper bound made from x still holds x. A finite x never gives a non-finite result:
// past the largest double the result is the largest double.
double roundDownToSignificantDigits(double x);
double roundUpToSignificantDigits(double x);
// The shortest text that reads back as x.
QString shortestNumberText(double x);
