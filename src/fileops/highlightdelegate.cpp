/*
 * Paints a flagged row in two steps, the style's item panel first and the bold coloured text over
 * it, and leaves rows without a flag to QStyledItemDelegate.
 */
#include "fileops/highlightdelegate.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>

namespace {

bool rowIsFlagged(const QModelIndex &index)
{
    const QAbstractItemModel *model = index.model();
    if (!model)
        return false;
    const int columns = model->columnCount(index.parent());
    // One flagged cell is enough, so the flag may sit in a different column from the cell being
    // painted.
    for (int column = 0; column < columns; ++column) {
        if (model->index(index.row(), column, index.parent()).data(Qt::UserRole).toBool())
            return true;
    }
    return false;
}

} // namespace

void HighlightDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    if (!rowIsFlagged(index)) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem panel = option;
    initStyleOption(&panel, index);
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // Only the panel is drawn here; drawing the whole item would put the normal text under the
    // bold one.
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &panel, painter, widget);

    painter->save();
    QFont font = option.font;
    font.setWeight(QFont::Bold);
    painter->setFont(font);
    painter->setPen(highlightColor);
    // A cell 100 pixels wide leaves 92 for the text.
    const QRect text = option.rect.adjusted(4, 0, -4, 0);
    painter->drawText(text, int(option.displayAlignment | Qt::AlignVCenter),
                      index.data(Qt::DisplayRole).toString());
    painter->restore();
}
