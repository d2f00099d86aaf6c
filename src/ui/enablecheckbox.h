#pragma once

#include <QCheckBox>

// The switch-on box of a column list row. Its own class only so the style sheet can give it
// the list's cell colours.
class EnableCheckBox : public QCheckBox
{
    Q_OBJECT

public:
    explicit EnableCheckBox(QWidget *parent = nullptr);
};
