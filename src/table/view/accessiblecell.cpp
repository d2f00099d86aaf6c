#include "table/view/accessiblecell.h"

#include "table/model/tablemodel.h"
#include "table/view/abstracttableview.h"
#include "table/view/accessibletable.h"

#include <QHeaderView>
#include <QScrollBar>

namespace {

QRect globalRect(const QWidget *widget)
{
    return QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
}

} // namespace

AccessibleCell::AccessibleCell(AbstractTableView *view, const QPersistentModelIndex &index,
                               Kind kind)
    : view(view)
    , index(index)
    , kind(kind)
{ }

bool AccessibleCell::isValid() const
{
    return view && index.isValid() && index.model() == view->model();
}

AbstractTableView *AccessibleCell::tableView() const
{
    return view;
}

QAccessibleInterface *AccessibleCell::parent() const
{
    return view ? QAccessible::queryAccessibleInterface(view.data()) : nullptr;
}

QString AccessibleCell::text(QAccessible::Text t) const
{
    if (!isValid()
        || (t != QAccessible::Name && t != QAccessible::Description && t != QAccessible::Value))
        return QString();
    switch (kind) {
    case DataCell: {
        if (t == QAccessible::Description)
            return index.data(Qt::AccessibleDescriptionRole).toString();
        const QString text = index.data(Qt::AccessibleTextRole).toString();
        return text.isEmpty() ? index.data(Qt::DisplayRole).toString() : text;
    }
    case RowHeader:
        return view->model()->headerData(index.row(), Qt::Vertical, Qt::DisplayRole).toString();
    case ColumnHeader:
        return view->model()
            ->headerData(index.column(), Qt::Horizontal, Qt::DisplayRole)
            .toString();
    case Corner:
        break;
    }
    return QString();
}

QRect AccessibleCell::rect() const
{
    if (!isValid())
        return QRect();
    const QHeaderView *vertical = view->verticalHeader();
    const QHeaderView *horizontal = view->horizontalHeader();
    switch (kind) {
    case DataCell:
        return view->visualRect(index).translated(view->viewport()->mapToGlobal(QPoint(0, 0)));
    case RowHeader:
        return QRect(0, vertical->sectionViewportPosition(index.row()), vertical->width(),
                     vertical->sectionSize(index.row()))
            .translated(vertical->mapToGlobal(QPoint(0, 0)));
    case ColumnHeader:
        return QRect(horizontal->sectionViewportPosition(index.column()), 0,
                     horizontal->sectionSize(index.column()), horizontal->height())
            .translated(horizontal->mapToGlobal(QPoint(0, 0)));
    case Corner:
        return QRect(view->mapToGlobal(QPoint(0, 0)),
                     QSize(vertical->width(), horizontal->height()));
    }
    return QRect();
}

QAccessible::Role AccessibleCell::role() const
{
    switch (kind) {
    case DataCell:
        return QAccessible::Cell;
    case RowHeader:
        return QAccessible::RowHeader;
    case ColumnHeader:
        return QAccessible::ColumnHeader;
    case Corner:
        break;
    }
    return QAccessible::Pane;
}

QAccessible::State AccessibleCell::state() const
{
    QAccessible::State st;
    if (!isValid()) {
        st.invalid = true;
        return st;
    }
    st.invisible = !view->isVisible();
    st.disabled = !view->isEnabled();
    QRect reference;
    if (kind == DataCell) {
        st.invisible = st.invisible || view->isRowHidden(index.row())
            || view->isColumnHidden(index.column());
        st.focusable = true;
        st.selectable = true;
        st.selected = isSelected();
        const TableModel *m = view->tableModel();
        st.focused = view->hasFocus() && m && m->mainCell.startRow == index.row()
            && m->mainCell.startCol == index.column();
        reference = globalRect(view->viewport());
    } else {
        const QHeaderView *header = kind == RowHeader
            ? static_cast<QHeaderView *>(view->verticalHeader())
            : view->horizontalHeader();
        st.invisible = st.invisible || header->isHidden();
        if (kind == Corner)
            st.invisible = st.invisible || view->verticalHeader()->isHidden();
        reference = globalRect(header);
    }
    if (kind == Corner)
        st.offscreen = st.invisible;
    else
        st.offscreen = st.invisible || !rect().intersects(reference);
    return st;
}

void *AccessibleCell::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TableCellInterface && kind == DataCell)
        return static_cast<QAccessibleTableCellInterface *>(this);
    if (type == QAccessible::ActionInterface && kind != Corner)
        return static_cast<QAccessibleActionInterface *>(this);
    return nullptr;
}

bool AccessibleCell::isSelected() const
{
    if (!isValid() || kind != DataCell)
        return false;
    const TableModel *m = view->tableModel();
    return m && m->isCellSelected(index.row(), index.column());
}

QList<QAccessibleInterface *> AccessibleCell::columnHeaderCells() const
{
    QList<QAccessibleInterface *> cells;
    auto *table = isValid() ? dynamic_cast<AccessibleTable *>(parent()) : nullptr;
    if (!table || view->horizontalHeader()->isHidden())
        return cells;
    QAccessibleInterface *header
        = table->cellInterface(0, index.column(), AccessibleCell::ColumnHeader);
    if (header && !header->state().offscreen)
        cells.append(header);
    return cells;
}

QList<QAccessibleInterface *> AccessibleCell::rowHeaderCells() const
{
    QList<QAccessibleInterface *> cells;
    auto *table = isValid() ? dynamic_cast<AccessibleTable *>(parent()) : nullptr;
    if (!table || view->verticalHeader()->isHidden())
        return cells;
    QAccessibleInterface *header = table->cellInterface(index.row(), 0, AccessibleCell::RowHeader);
    if (header && !header->state().offscreen)
        cells.append(header);
    return cells;
}

QStringList AccessibleCell::actionNames() const
{
    return { QAccessibleActionInterface::setFocusAction() };
}

void AccessibleCell::doAction(const QString &actionName)
{
    if (!isValid() || actionName != QAccessibleActionInterface::setFocusAction())
        return;
    auto *table = dynamic_cast<AccessibleTable *>(parent());
    switch (kind) {
    case RowHeader:
        if (table)
            table->selectRow(index.row());
        break;
    case ColumnHeader:
        if (table)
            table->selectColumn(index.column());
        break;
    case DataCell:
        view->moveSelection(index.row(), index.column());
        break;
    case Corner:
        break;
    }
    if (view)
        view->setFocus(Qt::OtherFocusReason);
}
