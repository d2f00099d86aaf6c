#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Paints a cell's share as a bar from its left edge, behind the centred text. Cells without a
// fraction are painted as any other cell.
class PercentBarDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    explicit PercentBarDelegate(QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

    QColor barColor = Qt::blue;
    QColor backgroundColor = Qt::transparent;
};
