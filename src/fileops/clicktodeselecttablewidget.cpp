/*
 * Computes the selection command for an event: a left press on something already selected gets a
 * deselect command, and everything else gets the answer of QTableWidget.
 */
#include "fileops/clicktodeselecttablewidget.h"

#include <QItemSelectionModel>
#include <QMouseEvent>

QItemSelectionModel::SelectionFlags
ClickToDeselectTableWidget::selectionCommand(const QModelIndex &index, const QEvent *event) const
{
    const QItemSelectionModel::SelectionFlags standard
        = QTableWidget::selectionCommand(index, event);
    // Qt may ask for a command without an event, so null is tested before the type is read; the
    // type test is also what makes the cast below valid.
    if (!event || event->type() != QEvent::MouseButtonPress || !index.isValid()
        || selectionMode() != QAbstractItemView::SingleSelection || !selectionModel())
        return standard;
    const auto *mouse = static_cast<const QMouseEvent *>(event);
    if (mouse->button() != Qt::LeftButton)
        return standard;
    const QItemSelectionModel *selection = selectionModel();
    switch (selectionBehavior()) {
    // The Rows flag widens the command from the pressed index to its row, matching the unit that
    // was tested.
    case QAbstractItemView::SelectRows:
        if (selection->isRowSelected(index.row(), index.parent()))
            return QItemSelectionModel::Deselect | QItemSelectionModel::Rows;
        break;
    case QAbstractItemView::SelectColumns:
        if (selection->isColumnSelected(index.column(), index.parent()))
            return QItemSelectionModel::Deselect | QItemSelectionModel::Columns;
        break;
    default:
        if (selection->isSelected(index))
            return QItemSelectionModel::Deselect;
        break;
    }
    return standard;
}
