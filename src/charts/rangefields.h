#pragma once

#include "core/settingenums.h"

#include <QDateTime>
#include <QLocale>
#include <QString>

class QDateTimeEdit;
class QDoubleSpinBox;

// The rules of the chart form's axis range fields: how a value is written, how many decimals
// and what step a field gets for the range it shows, how wide it must be, and which locale it
// writes in. The fields' values are never changed by what is shown.

// The value snapped to the step, rounded to `digits` significant digits and written in fixed
// notation with `decimals` decimals; "-" for NaN, "Inf" and "-Inf" for the infinities.
QString formatRangeValue(const QLocale &locale, double value, int decimals, int digits,
                         double step);

// The nearest multiple of the step or of one of its fractions, when it lies within what the
// decimals can show; otherwise the value itself. Hides noise such as 0.30000000000000004.
double snapToStep(double value, double step, int decimals);

// Decimals from the magnitude of the fitted range (the shown one when the fitted one is not
// finite), step from one hundredth of the shown range.
void setRangeFieldPrecision(QDoubleSpinBox *minField, QDoubleSpinBox *maxField, double shownMin,
                            double shownMax, double fitMin, double fitMax);

// Wide enough for the longer of the two values as the field writes them, at least 90.
int numberFieldWidth(const QDoubleSpinBox *field, double a, double b);
int dateTimeFieldWidth(const QDateTimeEdit *field, const QDateTime &a, const QDateTime &b);

// German (Germany) for the comma-decimal format, English (United States) otherwise; the value
// is kept and the field's signals stay as they were.
void applyNumberFormatLocale(QDoubleSpinBox *field, NumberFormatType numberFormat);
