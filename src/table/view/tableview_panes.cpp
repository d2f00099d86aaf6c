// The frozen header panes' places, sizes, section sizes and hidden sections, kept in step with
// the grid they cover.

#include "table/model/tablemodel.h"
#include "table/view/frozentableview.h"
#include "table/view/paneheaderview.h"
#include "table/view/sectionfeed.h"
#include "table/view/tableview.h"

#include <QHeaderView>
#include <QItemSelectionModel>
#include <QScrollBar>
#include <QSignalBlocker>

#include <algorithm>
#include <climits>

namespace {

// Whether a pane's header hears of header data changes; it does once it took its model.
constexpr char followsHeaderDataProperty[] = "zbrxFollowsHeaderData";

// The summed sizes of the first count sections of a header; hidden sections add nothing.
int leadingSectionsExtent(const QHeaderView *header, int count)
{
    const int n = std::min(count, header->count());
    int extent = 0;
    for (int i = 0; i < n; ++i) {
        if (!header->isSectionHidden(i))
            extent += header->sectionSize(i);
    }
    return extent;
}

// The first count section sizes of from given to the same sections of to.
void copySectionSizes(const QHeaderView *from, QHeaderView *to, int count)
{
    const int n = std::min({ count, from->count(), to->count() });
    for (int i = 0; i < n; ++i)
        to->resizeSection(i, from->sectionSize(i));
}

} // namespace

int TableView::frozenHeight() const
{
    return freezeHeaderRows && topPane && !topPane->isHidden() ? topPane->height() : 0;
}

int TableView::frozenWidth() const
{
    return freezeHeaderCols && leftPane && !leftPane->isHidden() ? leftPane->width() : 0;
}

void TableView::setFrozenPos()
{
    if (!frozenPanesAttached)
        return;
    const int w = verticalHeader()->isHidden() ? 0 : verticalHeader()->width();
    const int h = horizontalHeader()->isHidden() ? 0 : horizontalHeader()->height();
    if (topPane->pos() != QPoint(0, h))
        topPane->move(0, h);
    if (leftPane->pos() != QPoint(w, 0))
        leftPane->move(w, 0);
    if (cornerPane->pos() != QPoint(w, h))
        cornerPane->move(w, h);
}

void TableView::setHorizontalFrozenWidth()
{
    if (!frozenPanesAttached)
        return;
    const int width = verticalHeader()->width() + viewport()->width() + frameWidth();
    if (topPane->width() == width)
        return;
    const QSignalBlocker blocker(topPane);
    topPane->resize(width, topPane->height());
}

void TableView::setHorizontalFrozenHeight()
{
    if (!frozenPanesAttached)
        return;
    const QSignalBlocker blocker(topPane);
    topPane->resize(topPane->width(), leadingSectionsExtent(verticalHeader(), headerRows) + 2);
}

void TableView::setVerticalFrozenWidth()
{
    if (!frozenPanesAttached)
        return;
    const QSignalBlocker blocker(leftPane);
    leftPane->resize(leadingSectionsExtent(horizontalHeader(), headerCols), leftPane->height());
}

void TableView::setVerticalFrozenHeight()
{
    if (!frozenPanesAttached)
        return;
    const QSignalBlocker blocker(leftPane);
    leftPane->resize(leftPane->width(),
                     horizontalHeader()->height() + viewport()->height() + frameWidth());
}

void TableView::setCornerFrozenWidth()
{
    if (!frozenPanesAttached)
        return;
    cornerPane->resize(leadingSectionsExtent(horizontalHeader(), headerCols), cornerPane->height());
}

void TableView::setCornerFrozenHeight()
{
    if (!frozenPanesAttached)
        return;
    cornerPane->resize(cornerPane->width(), leadingSectionsExtent(verticalHeader(), headerRows));
}

void TableView::setFrozenColWidths(bool allColumns)
{
    if (!frozenPanesAttached)
        return;
    copySectionSizes(horizontalHeader(), leftPane->horizontalHeader(), headerCols);
    copySectionSizes(horizontalHeader(), cornerPane->horizontalHeader(), headerCols);
    if (allColumns)
        copySectionSizes(horizontalHeader(), topPane->horizontalHeader(), INT_MAX);
    updateFrozenPaneExtents(Axis::Column);
}

void TableView::setFrozenRowHeights(bool allRows)
{
    if (!frozenPanesAttached)
        return;
    copySectionSizes(verticalHeader(), topPane->verticalHeader(), headerRows);
    copySectionSizes(verticalHeader(), cornerPane->verticalHeader(), headerRows);
    if (allRows)
        copySectionSizes(verticalHeader(), leftPane->verticalHeader(), INT_MAX);
    updateFrozenPaneExtents(Axis::Row);
}

void TableView::updateFrozenPaneExtents(Axis axis)
{
    // Only the header sections set how far the panes reach into the grid.
    if (axis == Axis::Row) {
        setHorizontalFrozenHeight();
        setCornerFrozenHeight();
    } else {
        setVerticalFrozenWidth();
        setCornerFrozenWidth();
    }
}

void TableView::copyHeaderSizesToPanes(Axis axis)
{
    if (axis != Axis::Column)
        setFrozenRowHeights(false);
    if (axis != Axis::Row)
        setFrozenColWidths(false);
}

void TableView::layOutFrozenPanes()
{
    setFrozenRowHeights(true);
    setFrozenColWidths(true);
    setFrozenPos();
    setHorizontalFrozenWidth();
    setVerticalFrozenHeight();
    updateFrozenViewsVisibility();
}

void TableView::frozenRowResized(int row, int oldHeight, int newHeight)
{
    Q_UNUSED(oldHeight);
    if (!frozenPanesAttached)
        return;
    setRowHeight(row, newHeight);
    updateFrozenPaneExtents(Axis::Row);
}

void TableView::frozenColResized(int col, int oldWidth, int newWidth)
{
    Q_UNUSED(oldWidth);
    if (!frozenPanesAttached)
        return;
    setColumnWidth(col, newWidth);
    updateFrozenPaneExtents(Axis::Column);
}

void TableView::setHorizontalFrozenRowHidden(int row, bool hidden)
{
    if (frozenPanesAttached && row < headerRows)
        topPane->setRowHidden(row, hidden);
}

void TableView::setCornerFrozenRowHidden(int row, bool hidden)
{
    if (frozenPanesAttached && row < headerRows)
        cornerPane->setRowHidden(row, hidden);
}

void TableView::setVerticalFrozenColHidden(int col, bool hidden)
{
    if (frozenPanesAttached && col < headerCols)
        leftPane->setColumnHidden(col, hidden);
}

void TableView::setCornerFrozenColHidden(int col, bool hidden)
{
    if (frozenPanesAttached && col < headerCols)
        cornerPane->setColumnHidden(col, hidden);
}

void TableView::updateFrozenViewsVisibility()
{
    // An ending table's panes let go of the model for good.
    if (!topPane || !leftPane || !cornerPane || isEnding())
        return;
    const bool attached = frozenPanesAttached && model();
    // Each view of the model keeps one header section per row, made all at once when it takes
    // the model: on a big table that alone would stop the window. So every pane holds the
    // model whether shown or not, and takes the rows as the grid does, a slice at a time.
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane })
        givePaneModel(pane, attached || panesTakeLoad);
    feedHeaderSections();
    if (!attached) {
        for (FrozenTableView *pane : { topPane, leftPane, cornerPane }) {
            pane->hide();
            followHeaderData(pane);
        }
        return;
    }
    const bool top = freezeHeaderRows && headerRows > 0;
    const bool left = freezeHeaderCols && headerCols > 0;
    showPane(topPane, top);
    showPane(leftPane, left);
    showPane(cornerPane, top && left);
    if (top && left)
        cornerPane->raise();
}

void TableView::showPane(FrozenTableView *pane, bool shown)
{
    const bool appears = shown && pane->isHidden();
    // A pane shown while its headers still wait to place their sections is painted only once
    // they have, in turns of their own, as the grid is after a load.
    if (appears && !gridPaintHeld
        && (sectionPlacementPending(pane->verticalHeader())
            || sectionPlacementPending(pane->horizontalHeader())))
        holdGridPaint();
    pane->setVisible(shown);
    followHeaderData(pane);
    if (!appears || pane == cornerPane)
        return;
    // A hidden pane's scroll range need not follow the grid's, so it starts where the grid is.
    pane->doItemsLayout();
    if (pane == topPane)
        pane->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    else
        pane->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void TableView::givePaneModel(FrozenTableView *pane, bool holds)
{
    QAbstractItemModel *wanted = holds ? model() : nullptr;
    if (pane->model() == wanted)
        return;
    // The view makes a new selection model for each model and leaves the old one to its owner.
    QItemSelectionModel *oldSelection = pane->selectionModel();
    pane->QTableView::setModel(wanted);
    if (oldSelection && oldSelection != pane->selectionModel())
        oldSelection->deleteLater();
    for (QHeaderView *header : { pane->horizontalHeader(), pane->verticalHeader() })
        header->setProperty(followsHeaderDataProperty, true);
    followHeaderData(pane);
    if (wanted && pane != leftPane)
        takeGridSections(pane);
}

void TableView::followHeaderData(FrozenTableView *pane)
{
    // After its sections were resized or added, a header places every section again at the
    // first header data change it hears of: a walk over all rows of a big table, and the
    // hidden panes' headers, which hold the model all the same, paid it after every job. A
    // header that appears again measures itself anew and is painted whole.
    QAbstractItemModel *source = pane->model();
    if (!source)
        return;
    const bool shown = !pane->isHidden();
    for (QHeaderView *header : { pane->horizontalHeader(), pane->verticalHeader() }) {
        const bool following = header->property(followsHeaderDataProperty).toBool();
        if (following == shown)
            continue;
        header->setProperty(followsHeaderDataProperty, shown);
        if (shown) {
            connect(source, SIGNAL(headerDataChanged(Qt::Orientation,int,int)), header,
                    SLOT(headerDataChanged(Qt::Orientation,int,int)), Qt::UniqueConnection);
            // A header whose sections a later turn places is refreshed then.
            if (header->count() > 0 && !(gridPaintHeld && sectionPlacementPending(header)))
                header->headerDataChanged(header->orientation(), 0, 0);
        } else {
            // The header connects itself when it takes the model, in either form by Qt version.
            disconnect(source, SIGNAL(headerDataChanged(Qt::Orientation,int,int)), header,
                       SLOT(headerDataChanged(Qt::Orientation,int,int)));
            disconnect(source, &QAbstractItemModel::headerDataChanged, header,
                       &QHeaderView::headerDataChanged);
        }
    }
}

void TableView::takeGridSections(FrozenTableView *pane)
{
    // The pane missed every size the grid took while it had no model.
    const bool top = pane == topPane;
    copySectionSizes(horizontalHeader(), pane->horizontalHeader(), top ? INT_MAX : headerCols);
    copySectionSizes(verticalHeader(), pane->verticalHeader(), headerRows);
    if (!top)
        return;
    // The scroll bar takes the grid's place only once it knows the pane's new extent.
    pane->doItemsLayout();
    pane->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

SectionFeed &TableView::headerSectionFeed()
{
    if (!sectionFeed) {
        sectionFeed = new SectionFeed(this, [this] { return !isEnding(); });
        connect(sectionFeed, &SectionFeed::caughtUpSignal, this, &TableView::paneSectionsCaughtUp);
    }
    return *sectionFeed;
}

void TableView::feedHeaderSections()
{
    // After each view took the model anew, as a header connects its own slot then. The left
    // pane shows the most lines, so it catches up first.
    SectionFeed &feed = headerSectionFeed();
    feed.feed(verticalHeader());
    feed.feed(horizontalHeader());
    const auto every = [] { return INT_MAX; };
    const auto rowsShown = [this] { return headerRows; };
    const auto colsShown = [this] { return headerCols; };
    feed.feedFollower(leftPane->verticalHeader(), verticalHeader(), leftPane, every);
    feed.feedFollower(leftPane->horizontalHeader(), horizontalHeader(), leftPane, colsShown);
    feed.feedFollower(topPane->horizontalHeader(), horizontalHeader(), topPane, every);
    feed.feedFollower(topPane->verticalHeader(), verticalHeader(), topPane, rowsShown);
    feed.feedFollower(cornerPane->verticalHeader(), verticalHeader(), cornerPane, rowsShown);
    feed.feedFollower(cornerPane->horizontalHeader(), horizontalHeader(), cornerPane, colsShown);
    for (FrozenTableView *pane : { topPane, leftPane, cornerPane }) {
        for (QHeaderView *header : { pane->horizontalHeader(), pane->verticalHeader() }) {
            if (auto *late = qobject_cast<PaneHeaderView *>(header))
                late->setSectionFeed(&feed);
        }
    }
}

bool TableView::paneSectionsLag() const
{
    if (!sectionFeed)
        return false;
    for (const FrozenTableView *pane : { topPane, leftPane, cornerPane }) {
        if (sectionFeed->isLagging(pane->verticalHeader())
            || sectionFeed->isLagging(pane->horizontalHeader()))
            return true;
    }
    return false;
}

void TableView::paneSectionsCaughtUp(QHeaderView *header)
{
    // The pane's scroll bar could not follow the grid past the lines it held. A hidden pane
    // takes the grid's place when it appears.
    const bool rows = header->orientation() == Qt::Vertical;
    FrozenTableView *pane = rows ? leftPane : topPane;
    if (!frozenPanesAttached || header->parentWidget() != pane || pane->isHidden())
        return;
    pane->doItemsLayout();
    if (rows)
        pane->verticalScrollBar()->setValue(verticalScrollBar()->value());
    else
        pane->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
}

void TableView::updateGeometries()
{
    AbstractTableView::updateGeometries();
    // The mirror follows the cell's place, which a deferred pass has not moved.
    if (!hasPendingGeometries())
        placeCellEditorPanelMirror();
}

void TableView::edit(const QModelIndex &index)
{
    QTableView::edit(index);
}

bool TableView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    return QTableView::edit(index, trigger, event);
}

void TableView::columnCountChanged(int oldCount, int newCount)
{
    QTableView::columnCountChanged(oldCount, newCount);
}

void TableView::columnMoved(int column, int oldIndex, int newIndex)
{
    QTableView::columnMoved(column, oldIndex, newIndex);
}

void TableView::rowMoved(int row, int oldIndex, int newIndex)
{
    QTableView::rowMoved(row, oldIndex, newIndex);
}
