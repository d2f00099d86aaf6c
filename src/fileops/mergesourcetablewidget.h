#pragma once

#include "fileops/clicktodeselecttablewidget.h"

#include <QList>
#include <QUrl>

// The merge window's list of source files. Rows are reordered by dragging them within the
// list, a bar marking where the row will go; dropped files are handed to the window. Unlike
// its base, a click on the selected row keeps it selected.
class MergeSourceTableWidget : public ClickToDeselectTableWidget
{
    Q_OBJECT

public:
    static const QString rowMimeType;

    explicit MergeSourceTableWidget(QWidget *parent = nullptr);

    // The insertion index, 0 to the row count, for a drop at this viewport position.
    int dropIndexAt(const QPoint &position) const;
    int dropIndicatorPosition() const { return indicatorPosition; }

Q_SIGNALS:
    // The row under the drop, -1 below the last row.
    void urlsDroppedSignal(QList<QUrl> urls, int row);
    void sourceRowMovedSignal(int fromRow, int toIndex);

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex &index,
                                                         const QEvent *event) const override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    bool isOwnRowDrag(const QDropEvent *event) const;
    void setIndicator(int position);

    int indicatorPosition = -1;
};
