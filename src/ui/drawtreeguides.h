#pragma once

#include <QColor>

class QModelIndex;
class QPainter;
class QRect;
class QTreeView;

// Draws a row's indentation guides into its branch rectangle: one solid vertical line, one pixel
// wide, below the branch indicator of each expanded ancestor that has children. An invalid
// colour means the view palette's mid colour. Nothing is drawn for a view without indentation.
void drawTreeGuides(const QTreeView *view, QPainter *painter, const QRect &branchRect,
                    const QModelIndex &index, const QColor &color);
