#pragma once

#include <QLabel>

// The window title in the title bar: it takes no mouse events, so a press on it moves the
// window like a press on the bar.
class TitleLabel : public QLabel
{
    Q_OBJECT

public:
    explicit TitleLabel(QWidget *parent = nullptr);
};
