#include "table/view/paneheaderview.h"

// The header's own passes would make every section it lacks at once.

bool PaneHeaderView::linesHeldBack() const
{
    return feed && feed->isLagging(this);
}

void PaneHeaderView::reset()
{
    if (linesHeldBack()) {
        QAbstractItemView::reset();
        return;
    }
    HeaderView::reset();
}

void PaneHeaderView::doItemsLayout()
{
    if (linesHeldBack()) {
        QAbstractItemView::doItemsLayout();
        return;
    }
    HeaderView::doItemsLayout();
}
