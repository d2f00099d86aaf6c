#pragma once

#include <QColor>
#include <QStyledItemDelegate>

// Paints every cell of a row whose cells carry the highlight flag (a true Qt::UserRole) in
// bold, in the delegate's colour; other rows paint as usual.
class HighlightDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QColor color() const { return highlightColor; }
    void setColor(const QColor &color) { highlightColor = color; }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;

private:
    QColor highlightColor = QColor(255, 165, 0);
};
