#pragma once

#include <QList>
#include <QString>

class QPushButton;
class QWidget;

// Segmented controls: push buttons side by side in one container that the style sheet draws as
// one control through the dynamic properties "segmentedControl" (the container),
// "segmentedControlButton" and "segmentedPosition" ("only", "first", "middle", "last").
// Callers keep the buttons for their own logic.
QPushButton *createSegmentedControlButton(const QString &text, QWidget *parent = nullptr);
// Null entries are left out before the positions are given.
QWidget *createSegmentedControl(const QList<QPushButton *> &buttons, QWidget *parent = nullptr);
