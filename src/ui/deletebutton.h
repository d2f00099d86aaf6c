#pragma once

#include "ui/closebutton.h"

// The small cross a list row carries to remove its entry. Unlike a tab's close button it
// fills a rounded background under the mouse, in the palette's button colour until the style
// sheet gives a hover colour.
class DeleteButton : public CloseButton
{
    Q_OBJECT

public:
    explicit DeleteButton(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};
