#include "table/view/headerview.h"

namespace {

// Sizes to contents look at this many rows or columns; the owning view sets its own after a
// load.
constexpr int initialResizeContentsPrecision = 50;

} // namespace

HeaderView::HeaderView(Qt::Orientation orientation, QWidget *parent)
    : QHeaderView(orientation, parent)
    , m_axis(orientation == Qt::Horizontal ? Axis::Column : Axis::Row)
{
    setSectionResizeMode(QHeaderView::Interactive);
    setResizeContentsPrecision(initialResizeContentsPrecision);
    setSortIndicatorShown(true);
    setSortIndicator(-1, Qt::AscendingOrder);
    setMouseTracking(true);
    viewport()->setMouseTracking(true);
}
