#include "ui/drawtreeguides.h"

#include <QPainter>
#include <QTreeView>

void drawTreeGuides(const QTreeView *view, QPainter *painter, const QRect &branchRect,
                    const QModelIndex &index, const QColor &color)
{
    if (!view || !painter || !index.isValid() || !branchRect.isValid())
        return;
    const int indent = view->indentation();
    if (indent < 1)
        return;
    const QAbstractItemModel *model = index.model();
    const QModelIndex root = view->rootIndex();

    // Depth of each ancestor below the root: the row's own top-level ancestor is depth 0.
    QList<QModelIndex> ancestors;
    for (QModelIndex parent = index.parent(); parent.isValid() && parent != root;
         parent = parent.parent())
        ancestors.prepend(parent);

    // Without root decoration the top-level rows have no indicator step of their own.
    const int offset = view->rootIsDecorated() ? 0 : -1;
    const bool rightToLeft = view->layoutDirection() == Qt::RightToLeft;

    painter->save();
    painter->setPen(QPen(color.isValid() ? color : view->palette().color(QPalette::Mid), 1));
    for (int depth = 0; depth < ancestors.size(); ++depth) {
        const QModelIndex &ancestor = ancestors.at(depth);
        const int step = depth + offset;
        if (step < 0 || !view->isExpanded(ancestor) || !model->hasChildren(ancestor))
            continue;
        const int centre = step * indent + indent / 2;
        const int x = rightToLeft ? branchRect.right() - centre : branchRect.left() + centre;
        if (x < branchRect.left() || x > branchRect.right())
            continue;
        painter->drawLine(x, branchRect.top(), x, branchRect.bottom());
    }
    painter->restore();
}
