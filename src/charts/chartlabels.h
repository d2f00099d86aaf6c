#pragma once

#include <QString>

struct ChartConfiguration;

// Texts of the axis tick labels. Reentrant.
namespace ChartLabels {

// x rounded to digits significant digits: the locale's 'g' form from 10^digits up, otherwise
// the application's number form with group separators.
QString formatTickNumber(double x, int digits, QChar decimal, QChar group);

// A date-time X axis shows the moment the value stands for, in local time; other axes, and a
// moment that cannot be shown, the number.
QString formatXTickLabel(double x, const ChartConfiguration &config, QChar decimal, QChar group);

} // namespace ChartLabels
