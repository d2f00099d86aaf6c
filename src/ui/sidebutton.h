#pragma once

#include <QToolButton>

// The small button at either end of the status bar that opens or closes the panel on its side;
// side 0 is the left (side bar), side 1 the right (utilities panel).
class SideButton : public QToolButton
{
    Q_OBJECT

public:
    explicit SideButton(int side, QWidget *parent = nullptr);

    int side() const { return buttonSide; }

private:
    int buttonSide = 0;
};
