/*
 * Paints each row's branch area in two passes, Qt's indicators and then the guides, with the
 * colour last set.
 */
#include "ui/treewidgetwithguides.h"

#include "ui/drawtreebranchguides.h"

TreeWidgetWithGuides::TreeWidgetWithGuides(QWidget *parent)
    : QTreeWidget(parent)
{ }

void TreeWidgetWithGuides::setTreeGuideColor(const QColor &color)
{
    guideColor = color;
    // The rows are painted on the viewport, so that is the widget to repaint.
    viewport()->update();
}

void TreeWidgetWithGuides::drawBranches(QPainter *painter, const QRect &rect,
                                        const QModelIndex &index) const
{
    QTreeWidget::drawBranches(painter, rect, index);
    drawTreeBranchGuides(this, painter, rect, index, guideColor);
}
