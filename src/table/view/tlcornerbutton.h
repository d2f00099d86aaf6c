#pragma once

#include <QPushButton>

// The button in a grid's top-left corner, between the two headers. Flat and filling its own
// background, so that the header colour of the style sheet shows instead of a raised button.
class TLCornerButton : public QPushButton
{
    Q_OBJECT

public:
    explicit TLCornerButton(QWidget *parent = nullptr);
};
