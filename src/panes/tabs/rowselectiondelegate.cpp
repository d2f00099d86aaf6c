/*
 * Clears the focus flag on a copy of the option, as the one passed in is const.
 */
#include "panes/tabs/rowselectiondelegate.h"

void RowSelectionDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) const
{
    QStyleOptionViewItem withoutFocus(option);
    withoutFocus.state &= ~QStyle::State_HasFocus;
    QStyledItemDelegate::paint(painter, withoutFocus, index);
}
