#pragma once

#include <QColor>

class QModelIndex;
class QPainter;
class QRect;
class QTreeView;

// Draws a row's indentation guides into the branch area Qt passes to drawBranches: one solid
// vertical line, one pixel wide, for each expanded ancestor with children whose level fits in
// the area. A level's line runs through its whole subtree, starting 3 pixels below the parent's
// row and ending 3 pixels above the subtree's last visible row. An invalid colour means the
// view palette's mid colour. Nothing is drawn for a view without indentation.
void drawTreeBranchGuides(const QTreeView *view, QPainter *painter, const QRect &rect,
                          const QModelIndex &index, const QColor &color);
