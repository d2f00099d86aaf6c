#pragma once

#include <QCheckBox>

// The box of a column-list row that keeps the row in its list while leaving it out of use. It
// adds only its class name, which the style sheet addresses.
class EnableCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit EnableCheckBox(QWidget *parent = nullptr);
};
