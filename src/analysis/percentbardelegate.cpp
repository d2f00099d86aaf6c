/*
 * Draws a cell's fraction as a filled bar with the text centred over it, and hands cells whose
 * percent role holds no number to the standard painting.
 */
#include "analysis/percentbardelegate.h"

#include "analysis/analysistablemodel.h"

#include <QPainter>

PercentBarDelegate::PercentBarDelegate(QObject *parent) : QStyledItemDelegate(parent) { }

void PercentBarDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    const QVariant percent = index.model()
        ? index.model()->data(index, AnalysisTableModel::PercentRole)
        : QVariant();
    bool isFraction = false;
    const double fraction = percent.toDouble(&isFraction);
    // An index without a model gives an invalid variant, which fails the conversion and ends here
    // as well.
    if (!isFraction) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }

    painter->save();
    const QRect &cell = option.rect;
    if (backgroundColor != QColor(Qt::transparent))
        painter->fillRect(cell, backgroundColor);
    // Cut to whole pixels: a fraction of 0.333 in a cell 150 wide gives a bar of 49.
    const int barWidth = static_cast<int>(cell.width() * fraction);
    painter->fillRect(QRect(cell.x(), cell.y(), barWidth, cell.height()), barColor);
    const QString text = index.data(Qt::DisplayRole).toString();
    if (!text.isEmpty()) {
        painter->setPen(Qt::black);
        painter->drawText(cell, Qt::AlignHCenter | Qt::AlignVCenter, text);
    }
    // Gives the painter back with the pen it came with, since the view goes on to use it for other
    // cells.
    painter->restore();
}
