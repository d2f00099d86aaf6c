#pragma once

#include <QByteArray>
#include <QPoint>
#include <QTableWidget>

class QRubberBand;

// A narrow list of column names that starts drags and takes drops of its own drag type. It
// never moves rows itself: it announces the drag, and the owner (the list's grandparent) moves
// its data on itemDroppedSignal and rebuilds the lists.
class ColumnListTableWidget : public QTableWidget
{
    Q_OBJECT

public:
    explicit ColumnListTableWidget(int width, QWidget *parent = nullptr);
    explicit ColumnListTableWidget(QWidget *parent = nullptr);

    static inline const QString mimeType = QStringLiteral("application/column-list-data");
    // The bytes of a drag: the item's row as decimal ASCII, "-1" for an item of no table.
    static QByteArray dragPayload(const QTableWidgetItem *item);

    void setSingleRow(bool on);
    bool isSingleRow() const { return singleRow; }

Q_SIGNALS:
    void dragStartedSignal(QString text);
    // Positions in the grandparent's coordinates; drawLine is false over a single-row list.
    void dragMoveSignal(QPoint mousePos, QPoint lineStart, int lineWidth, bool drawLine);
    void itemDroppedSignal(QDropEvent *event);
    // A drag this list started is over, wherever it ended (also outside every list).
    void dragEndedSignal();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void startDrag(Qt::DropActions supportedActions) override;

private:
    void setUp();
    QPoint mapToGrandparent(const QPoint &point) const;

    QRubberBand *highlightBand = nullptr;
    int fixedListWidth = 170;
    bool singleRow = false;
};
