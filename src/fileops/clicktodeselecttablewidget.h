#pragma once

#include <QTableWidget>

// A single-selection table in which a left click on the selected row, column or item clears
// the selection instead of keeping it.
class ClickToDeselectTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    using QTableWidget::QTableWidget;

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
};
