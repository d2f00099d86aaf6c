/*
 * Draws the guides before the base class paints its branches, so that those land on top; only a
 * changed guide colour repaints the viewport.
 */
#include "panes/sidebar/sidebartreeview.h"

#include "ui/drawtreebranchguides.h"

void SideBarTreeView::setTreeGuideColor(const QColor &color)
{
    if (color == guideColor)
        return;
    guideColor = color;
    viewport()->update();
}

void SideBarTreeView::drawBranches(QPainter *painter, const QRect &rect,
                                   const QModelIndex &index) const
{
    drawTreeBranchGuides(this, painter, rect, index, guideColor);
    QTreeView::drawBranches(painter, rect, index);
}
