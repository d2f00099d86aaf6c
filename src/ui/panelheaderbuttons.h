#pragma once

#include <QColor>
#include <QString>

class CloseButton;
class QToolButton;
class QWidget;

// The header of the panels that can move between the main window and a window of their own:
// a placement button, a close button and a one-pixel line along the docked panel's top.

// Auto-raise, click focus only, icon 22 x 22, fixed 34 x 28.
QToolButton *createPanelPlacementButton(QWidget *parent);
// Size level 1, fixed 28 x 28, styled by the "isPanelCloseButton" rules.
CloseButton *createPanelCloseButton(QWidget *parent);
// The dock icon while the panel is in its own window, else the undock icon; each with its
// tooltip.
void showPanelPlacement(QToolButton *button, bool separate, const QColor &iconColor,
                        const QString &dockToolTip, const QString &undockToolTip);
void setTopBorderLineColor(QWidget *line, const QColor &color);
// Across the top of a docked panel, above its other children; hidden in a window of its own.
void layTopBorderLine(QWidget *line, int panelWidth, bool separate);
