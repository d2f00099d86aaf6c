/*
 * Hands the field's locale, decimals and step to formatRangeValue.
 */
#include "charts/significantfigurespinbox.h"

#include "charts/rangefields.h"

QString SignificantFigureSpinBox::textFromValue(double value) const
{
    return formatRangeValue(locale(), value, decimals(), 5, singleStep());
}
