#pragma once

#include <QStyledItemDelegate>

class OptionListModel;

// Paints one choice as plain text: its text on the left, its state and keystroke on the right,
// every row the same height so that long lists lay out without measuring.
class OptionListDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    OptionListDelegate(const OptionListModel *model, int rowHeight, QObject *parent = nullptr);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

private:
    const OptionListModel *model;
    int rowHeight;
};
