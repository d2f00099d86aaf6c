#pragma once

#include "analysis/headerspan.h"

#include <QList>

class QStyleOptionViewItem;
class QTableView;

// The width a column of a result view needs for its widest cell, measured as the view's own
// size hint measures one cell, but over every row: the view's hint stops after a thousand
// rows, which leaves out a large pivot block's last rows and its grand total, and passing
// every row through the delegate is most of the time a block takes to build. A cheap estimate
// of each text's width picks the few widest texts, and only those go through the delegate.
class ColumnContentWidth
{
public:
    // option as the view prepares it for its items. spans are the labels that cover several
    // sections; like the view's hint, a label counts less the sections after its first one.
    static int measure(const QTableView &view, const QStyleOptionViewItem &option, int column,
                       const QList<HeaderSpan> &spans = {});
    // Every column of the view set to its measure times factor.
    static void scaleColumns(QTableView &view, const QStyleOptionViewItem &option, float factor,
                             const QList<HeaderSpan> &spans = {});
};
