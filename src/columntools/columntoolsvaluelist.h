#pragma once

#include <QListWidget>

#include <functional>

// The column tools' list of a column's distinct values with their check boxes, made for quick
// selection with the mouse: a press toggles a row, dragging gives the rows passed the same
// state, and a right-click or the row's funnel button keeps only that value. The owner hears
// of every change a gesture makes and of the gesture's start and end, so that it can apply once.
class ColumnToolsValueList : public QListWidget
{
public:
    explicit ColumnToolsValueList(QWidget *parent = nullptr);
    ~ColumnToolsValueList() override;

    // The funnel button of the row whose item rectangle is itemRect, in viewport coordinates.
    QRect onlyValueRect(const QRect &itemRect) const;
    void extendDragTo(const QPoint &point);
    void setRowChecked(int row, bool checked, bool notify);

    std::function<void(int row, bool checked)> onItemToggled;
    std::function<void()> onDragStarted;
    std::function<void()> onDragFinished;
    // Qt::LeftButton or Qt::RightButton while a gesture runs, else 0.
    int dragButton = 0;
    int pressedOnlyRow = -1;
    int anchorRow = -1;
    bool dragTargetChecked = false;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void keepOnlyRow(int row);
};
