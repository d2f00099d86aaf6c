#pragma once

#include <QDoubleSpinBox>

// An axis range field of the chart form. It writes its value with five significant digits and
// without floating-point noise; what the user types is read as any QDoubleSpinBox reads it.
class SignificantFigureSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QString textFromValue(double value) const override;
};
