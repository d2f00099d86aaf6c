#pragma once

#include <QColor>
#include <QPoint>
#include <QRubberBand>
#include <QString>

// A transparent layer over a panel of column lists: while a name is dragged it shows the name
// beside the mouse and a line where the drop would insert it. The owner shows and hides it and
// feeds it the lists' drag moves.
class OverlayWidget : public QRubberBand
{
    Q_OBJECT

public:
    explicit OverlayWidget(QWidget *parent = nullptr);

    bool isDragging() const { return dragging; }
    void setDragging(bool on) { dragging = on; }
    QString draggedText() const { return text; }
    void setDraggedText(const QString &dragged) { text = dragged; }
    void setLabelColor(const QColor &color) { labelColor = color; }
    void setLineColor(const QColor &color) { lineColor = color; }
    QPoint lineStartPoint() const { return lineStart; }
    QPoint lineEndPoint() const { return lineEnd; }
    bool drawsLine() const { return drawLine; }

public Q_SLOTS:
    void onDragMoved(QPoint mousePos, QPoint lineStart, int lineWidth, bool drawLine = true);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool dragging = false;
    bool drawLine = true;
    QString text;
    QPoint mousePosition;
    QPoint lineStart;
    QPoint lineEnd;
    QColor labelColor;
    QColor lineColor;
};
