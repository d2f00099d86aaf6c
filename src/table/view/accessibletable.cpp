#include "table/view/accessibletable.h"

#include "table/model/tablemodel.h"
#include "table/view/abstracttableview.h"
#include "table/view/viewportobserver.h"

#include <QHeaderView>
#include <QScrollBar>

#include <mutex>

namespace {

// Protects the off-screen cells a client asked for by cellAt from the next prune.
constexpr int maxRecentOffScreen = 64;

std::vector<int> visibleHeaderSections(const QHeaderView *header, int length)
{
    std::vector<int> sections;
    int position = 0;
    while (position < length) {
        const int section = header->logicalIndexAt(position);
        if (section < 0)
            break;
        sections.push_back(section);
        position = std::max(
            position + 1, header->sectionViewportPosition(section) + header->sectionSize(section));
    }
    return sections;
}

int positionIn(const std::vector<int> &sections, int section)
{
    const auto it = std::find(sections.begin(), sections.end(), section);
    return it == sections.end() ? -1 : int(it - sections.begin());
}

QAccessibleInterface *accessibleTableFactory(const QString &, QObject *object)
{
    if (auto *view = qobject_cast<AbstractTableView *>(object))
        return new AccessibleTable(view);
    return nullptr;
}

} // namespace

void AccessibleTable::installFactory()
{
    static std::once_flag once;
    std::call_once(once, [] { QAccessible::installFactory(accessibleTableFactory); });
}

AccessibleTable::AccessibleTable(AbstractTableView *view)
    : QAccessibleWidget(view, QAccessible::Table)
    , view(view)
{
    observer = new ViewportObserver(view, [this] { pruneCellCache(); });
    view->viewport()->installEventFilter(observer);
    view->installEventFilter(observer);
    QObject::connect(view->verticalScrollBar(), &QScrollBar::valueChanged, observer,
                     &ViewportObserver::schedule);
    QObject::connect(view->horizontalScrollBar(), &QScrollBar::valueChanged, observer,
                     &ViewportObserver::schedule);
}

AccessibleTable::~AccessibleTable()
{
    delete observer.data();
    clearCellCache();
}

AccessibleTable::VisibleSections AccessibleTable::visibleSections() const
{
    VisibleSections sections;
    if (!view || !view->model() || !view->isVisible())
        return sections;
    sections.rows = visibleHeaderSections(view->verticalHeader(), view->viewport()->height());
    sections.cols = visibleHeaderSections(view->horizontalHeader(), view->viewport()->width());
    sections.rowHeaders = view->verticalHeader()->isVisible();
    sections.colHeaders = view->horizontalHeader()->isVisible();
    return sections;
}

int AccessibleTable::childCount() const
{
    const VisibleSections s = visibleSections();
    return int(s.cols.size() + s.rowHeaders) * int(s.rows.size() + s.colHeaders);
}

QAccessibleInterface *AccessibleTable::child(int index) const
{
    const VisibleSections s = visibleSections();
    const int width = int(s.cols.size()) + s.rowHeaders;
    if (index < 0 || index >= childCount() || width == 0)
        return nullptr;
    const int r = index / width - s.colHeaders;
    const int c = index % width - s.rowHeaders;
    if (r < 0 && c < 0)
        return cellInterface(0, 0, AccessibleCell::Corner);
    if (r < 0)
        return cellInterface(0, s.cols[std::size_t(c)], AccessibleCell::ColumnHeader);
    if (c < 0)
        return cellInterface(s.rows[std::size_t(r)], 0, AccessibleCell::RowHeader);
    return cellInterface(s.rows[std::size_t(r)], s.cols[std::size_t(c)], AccessibleCell::DataCell);
}

int AccessibleTable::indexOfChild(const QAccessibleInterface *child) const
{
    const auto *cell = dynamic_cast<const AccessibleCell *>(child);
    if (!cell || !cell->isValid() || cell->tableView() != view)
        return -1;
    const VisibleSections s = visibleSections();
    const int width = int(s.cols.size()) + s.rowHeaders;
    const AccessibleCell::Kind kind = cell->cellKind();
    int row = -1;
    if (kind == AccessibleCell::ColumnHeader || kind == AccessibleCell::Corner)
        row = s.colHeaders ? 0 : -1;
    else if (const int at = positionIn(s.rows, cell->rowIndex()); at >= 0)
        row = at + s.colHeaders;
    int col = -1;
    if (kind == AccessibleCell::RowHeader || kind == AccessibleCell::Corner)
        col = s.rowHeaders ? 0 : -1;
    else if (const int at = positionIn(s.cols, cell->columnIndex()); at >= 0)
        col = at + s.rowHeaders;
    return row < 0 || col < 0 ? -1 : row * width + col;
}

QAccessibleInterface *AccessibleTable::childAt(int x, int y) const
{
    if (!view || !view->isVisible())
        return nullptr;
    const QPoint global(x, y);
    const QPoint local = view->viewport()->mapFromGlobal(global);
    if (view->viewport()->rect().contains(local)) {
        const QModelIndex index = view->indexAt(local);
        return index.isValid() ? cellAt(index.row(), index.column()) : nullptr;
    }
    const QHeaderView *horizontal = view->horizontalHeader();
    if (horizontal->isVisible()) {
        const QPoint at = horizontal->mapFromGlobal(global);
        if (horizontal->rect().contains(at)) {
            const int section = horizontal->logicalIndexAt(at.x());
            return section < 0 ? nullptr : cellInterface(0, section, AccessibleCell::ColumnHeader);
        }
    }
    const QHeaderView *vertical = view->verticalHeader();
    if (vertical->isVisible()) {
        const QPoint at = vertical->mapFromGlobal(global);
        if (vertical->rect().contains(at)) {
            const int section = vertical->logicalIndexAt(at.y());
            return section < 0 ? nullptr : cellInterface(section, 0, AccessibleCell::RowHeader);
        }
    }
    return nullptr;
}

QAccessibleInterface *AccessibleTable::focusChild() const
{
    const TableModel *m = view ? view->tableModel() : nullptr;
    return m ? cellAt(m->mainCell.startRow, m->mainCell.startCol) : nullptr;
}

void *AccessibleTable::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableInterface)
        return static_cast<QAccessibleTableInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface *AccessibleTable::cellInterface(int row, int col,
                                                     AccessibleCell::Kind kind) const
{
    if (!view || !view->model())
        return nullptr;
    const QAbstractItemModel *model = view->model();
    if (row < 0 || col < 0 || row >= model->rowCount() || col >= model->columnCount())
        return nullptr;
    const CacheKey key { QPersistentModelIndex(model->index(row, col)), int(kind) };
    if (const auto it = cache.constFind(key); it != cache.constEnd()) {
        if (QAccessibleInterface *known = QAccessible::accessibleInterface(*it))
            return known;
    }
    auto *cell = new AccessibleCell(view, key.first, kind);
    cache.insert(key, QAccessible::registerAccessibleInterface(cell));
    if (observer)
        observer->schedule();
    return cell;
}

QAccessibleInterface *AccessibleTable::cellAt(int row, int column) const
{
    QAccessibleInterface *cell = cellInterface(row, column, AccessibleCell::DataCell);
    if (cell && cell->state().offscreen) {
        const QAccessible::Id id = QAccessible::uniqueId(cell);
        recentOffScreen.removeAll(id);
        recentOffScreen.append(id);
        while (recentOffScreen.size() > maxRecentOffScreen)
            recentOffScreen.removeFirst();
    }
    return cell;
}

int AccessibleTable::rowCount() const
{
    return view && view->model() ? view->model()->rowCount() : 0;
}

int AccessibleTable::columnCount() const
{
    return view && view->model() ? view->model()->columnCount() : 0;
}

QString AccessibleTable::headerText(int section, Qt::Orientation orientation) const
{
    return view && view->model()
        ? view->model()->headerData(section, orientation, Qt::DisplayRole).toString()
        : QString();
}

QString AccessibleTable::rowDescription(int row) const
{
    return headerText(row, Qt::Vertical);
}

QString AccessibleTable::columnDescription(int column) const
{
    return headerText(column, Qt::Horizontal);
}

QList<QAccessibleInterface *> AccessibleTable::selectedCells() const
{
    QList<QAccessibleInterface *> cells;
    const int count = childCount();
    for (int i = 0; i < count; ++i) {
        QAccessibleInterface *cell = child(i);
        if (cell && cell->role() == QAccessible::Cell && cell->state().selected)
            cells.append(cell);
    }
    return cells;
}

QList<int> AccessibleTable::selectedSections(Qt::Orientation orientation) const
{
    QList<int> sections;
    const TableModel *m = view ? view->tableModel() : nullptr;
    if (!m)
        return sections;
    const RangeType type = orientation == Qt::Vertical ? RangeType::Row : RangeType::Column;
    for (const Range &range : m->selection) {
        if (range.type == type)
            sections.append(orientation == Qt::Vertical ? range.startRow : range.startCol);
    }
    return sections;
}

QList<int> AccessibleTable::selectedRows() const
{
    return selectedSections(Qt::Vertical);
}

QList<int> AccessibleTable::selectedColumns() const
{
    return selectedSections(Qt::Horizontal);
}

bool AccessibleTable::isRowSelected(int row) const
{
    const TableModel *m = view ? view->tableModel() : nullptr;
    return m && m->isRowSelected(row);
}

bool AccessibleTable::isColumnSelected(int column) const
{
    const TableModel *m = view ? view->tableModel() : nullptr;
    return m && m->isColumnSelected(column);
}

bool AccessibleTable::selectSection(int index, Qt::Orientation orientation)
{
    TableModel *m = view ? view->tableModel() : nullptr;
    const bool rows = orientation == Qt::Vertical;
    if (!m || index < 0 || index >= (rows ? m->rowCount() : m->columnCount()))
        return false;
    Range range(index, rows ? RangeType::Row : RangeType::Column, 1);
    range.hasMainCell = true;
    range.mainCellOffset = std::max(0, rows ? m->mainCell.startCol : m->mainCell.startRow);
    m->setMainRange(range);
    return true;
}

bool AccessibleTable::unselectSection(int index, Qt::Orientation orientation)
{
    TableModel *m = view ? view->tableModel() : nullptr;
    if (!m)
        return false;
    const RangeType type = orientation == Qt::Vertical ? RangeType::Row : RangeType::Column;
    const auto matches = [&](const Range &range) {
        return range.type == type
            && (type == RangeType::Row ? range.startRow : range.startCol) == index;
    };
    RangeVector selection = m->selection;
    if (std::none_of(selection.begin(), selection.end(), matches))
        return false;
    selection.erase(std::remove_if(selection.begin(), selection.end(), matches), selection.end());
    if (selection.empty()) {
        m->setMainRange(m->mainCell);
        return true;
    }
    if (std::none_of(selection.begin(), selection.end(),
                     [](const Range &range) { return range.hasMainCell; }))
        selection.front().setMainCell(
            Range(selection.front().startRow, selection.front().startCol, 1));
    m->setSelection(selection, true, false);
    return true;
}

void AccessibleTable::modelChange(QAccessibleTableModelChangeEvent *)
{
    if (observer)
        observer->schedule();
}

void AccessibleTable::pruneCellCache()
{
    for (auto it = cache.begin(); it != cache.end();) {
        QAccessibleInterface *cell = QAccessible::accessibleInterface(it.value());
        bool keep = false;
        if (cell && cell->isValid()) {
            const QAccessible::State st = cell->state();
            keep = !st.invisible && (!st.offscreen || recentOffScreen.contains(it.value()));
        }
        if (!keep) {
            if (cell)
                QAccessible::deleteAccessibleInterface(it.value());
            recentOffScreen.removeAll(it.value());
            it = cache.erase(it);
        } else {
            ++it;
        }
    }
}

void AccessibleTable::clearCellCache()
{
    for (const QAccessible::Id id : std::as_const(cache)) {
        if (QAccessible::accessibleInterface(id))
            QAccessible::deleteAccessibleInterface(id);
    }
    cache.clear();
    recentOffScreen.clear();
}
