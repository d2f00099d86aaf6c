#include "launcher/optionlistdelegate.h"

#include "launcher/optionlistmodel.h"

#include <QApplication>
#include <QPainter>

namespace {

constexpr int sidePadding = 8;
constexpr int columnGap = 16;

} // namespace

OptionListDelegate::OptionListDelegate(const OptionListModel *model, int rowHeight,
                                       QObject *parent)
    : QStyledItemDelegate(parent)
    , model(model)
    , rowHeight(rowHeight)
{ }

void OptionListDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                               const QModelIndex &index) const
{
    if (!model || !index.isValid() || index.row() >= model->rowCount())
        return;
    const OptionData &row = model->optionAt(index.row());
    QStyleOptionViewItem background = option;
    initStyleOption(&background, index);
    background.text.clear();
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

    painter->save();
    const bool selected = option.state & QStyle::State_Selected;
    painter->setPen(option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text));
    QRect area = option.rect.adjusted(sidePadding, 0, -sidePadding, 0);
    const QFontMetrics metrics(option.font);
    // Right to left: the keystroke at the edge, the state before it, the text takes the rest.
    for (const QString &side : { row.shortcut, row.valueText }) {
        if (side.isEmpty())
            continue;
        const int width = metrics.horizontalAdvance(side);
        painter->drawText(area, Qt::AlignRight | Qt::AlignVCenter, side);
        area.setRight(area.right() - width - columnGap);
    }
    painter->drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                      metrics.elidedText(row.text, Qt::ElideRight, area.width()));
    painter->restore();
}

QSize OptionListDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const
{
    return { 1, rowHeight };
}
