#pragma once

#include <QWidget>

// Empty room in the title bar, transparent for the mouse so that a press on it reaches the
// frame as a press on the caption. A width of zero or less expands in both directions.
class SpacerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit SpacerWidget(int fixedWidth, QWidget *parent = nullptr);
};
