#include "ui/drawtreebranchguides.h"

#include <QPainter>
#include <QTreeView>

namespace {

// Whether the rows below index still belong to ancestor's subtree: the index's own children
// are shown, or some node between the index and the ancestor has a following sibling.
bool subtreeContinuesBelow(const QTreeView *view, const QModelIndex &index,
                           const QModelIndex &ancestor)
{
    const QAbstractItemModel *model = index.model();
    if (view->isExpanded(index) && model->rowCount(index) > 0)
        return true;
    for (QModelIndex node = index; node.isValid() && node != ancestor; node = node.parent()) {
        if (node.row() + 1 < model->rowCount(node.parent()))
            return true;
    }
    return false;
}

} // namespace

void drawTreeBranchGuides(const QTreeView *view, QPainter *painter, const QRect &rect,
                          const QModelIndex &index, const QColor &color)
{
    if (!view || !painter || !index.isValid() || !index.model() || !rect.isValid())
        return;
    const int indentation = view->indentation();
    if (indentation < 1)
        return;
    const QAbstractItemModel *model = index.model();

    painter->save();
    QPen pen(color.isValid() ? color : view->palette().color(QPalette::Mid), 1, Qt::SolidLine,
             Qt::SquareCap, Qt::BevelJoin);
    painter->setPen(pen);
    const QModelIndex parent = index.parent();
    int x = rect.right() - indentation / 2;
    for (QModelIndex ancestor = parent; ancestor.isValid(); ancestor = ancestor.parent()) {
        x -= indentation;
        if (x < rect.left())
            break;
        if (!view->isExpanded(ancestor) || !model->hasChildren(ancestor))
            continue;
        const int top = rect.top() + (ancestor == parent && index.row() == 0 ? 3 : 0);
        const int bottom
            = subtreeContinuesBelow(view, index, ancestor) ? rect.bottom() : rect.bottom() - 3;
        if (top <= bottom)
            painter->drawLine(x, top, x, bottom);
    }
    painter->restore();
}
