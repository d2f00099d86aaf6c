#pragma once

#include <QStyledItemDelegate>

// Paints cells without the focus frame, so a selected row reads as one band.
class RowSelectionDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
};
