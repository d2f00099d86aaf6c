#pragma once

// x rounded to four significant digits, halves away from zero; zero, infinities, NaN and
// values too small to scale come back unchanged. The column tools show and store every range
// bound this way, so the bound applied is the one shown.
double roundToSignificantDigits(double x);
