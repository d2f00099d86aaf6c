/*
 * Feeds hand-made drag events to a ColumnListTableWidget and paints an OverlayWidget into an
 * image. The list tests send events to the viewport and read the signals with QSignalSpy; the
 * positions in them are expected in the coordinates of the owner, which ListOwner builds with
 * known offsets. An enter event has to be accepted before a move or drop is sent, or Qt does not
 * pass these on. The overlay tests call its slots and look for pixels of known colours.
 */
#include "support/widgetimage.h"
#include "ui/columnlisttablewidget.h"
#include "ui/overlaywidget.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QRubberBand>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// An owner as the panels build it: the list sits in a container inside the owner.
struct ListOwner
{
    // Held by value: its destruction deletes the container and the list, so the two pointers below
    // own nothing.
    QWidget owner;
    QWidget *container = nullptr;
    ColumnListTableWidget *list = nullptr;

    explicit ListOwner(int rows)
    {
        owner.resize(400, 300);
        container = new QWidget(&owner);
        container->move(30, 40);
        container->resize(200, 240);
        list = new ColumnListTableWidget(container);
        list->move(5, 7);
        // Keeps the width the constructor chose; 200 high leaves free room below three rows of 22.
        list->resize(list->width(), 200);
        list->setRowCount(rows);
        for (int row = 0; row < rows; ++row)
            list->setItem(row, 1, new QTableWidgetItem(QStringLiteral("Column %1").arg(row)));
    }

    QRubberBand *band() const { return list->findChild<QRubberBand *>(); }
};

// Qt delivers moves and drops only to the widget that took the drag's enter event.
void enterWithOwnType(ColumnListTableWidget *list)
{
    // May live on the stack: the event keeps only a pointer, and sendEvent returns when the
    // handlers are done.
    QMimeData data;
    data.setData(ColumnListTableWidget::mimeType, "0");
    QDragEnterEvent enter(QPoint(1, 1), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(list->viewport(), &enter);
}

// The caller owns the returned data, which has to outlive the events that point to it.
QMimeData *mimeOf(const QString &type)
{
    auto *data = new QMimeData;
    data->setData(type, "3");
    return data;
}

// Compares rgb(), which leaves alpha out; a blended shade does not count.
int countColour(const QImage &image, const QColor &color)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            count += image.pixelColor(x, y).rgb() == color.rgb() ? 1 : 0;
    }
    return count;
}

} // namespace

class TestColumnList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // QSignalSpy stores arguments as QVariant, so the pointer type is registered before the first
    // spy is made.
    void initTestCase() { qRegisterMetaType<QDropEvent *>(); }
    void setUp();
    void payload_data();
    void payload();
    void lineOfADragMove_data();
    void lineOfADragMove();
    void ownTypeShowsBandAndDrops();
    void otherTypeIgnored();
    void overlayLine_data();
    void overlayLine();
    void overlayLabel();
};

// A test like the others: QtTest gives this name no special role. Column 1 takes the width less
// 50: 170 - 50 = 120 and 100 - 50 = 50.
void TestColumnList::setUp()
{
    ColumnListTableWidget list;
    QCOMPARE(list.width(), 170);
    QCOMPARE(list.columnCount(), 4);
    QCOMPARE(list.columnWidth(1), 120);
    ColumnListTableWidget narrow(100);
    QCOMPARE(narrow.width(), 100);
    QCOMPARE(narrow.columnWidth(1), 50);
    narrow.setSingleRow(true);
    QCOMPARE(narrow.height(), 25);
    QCOMPARE(narrow.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

void TestColumnList::payload_data()
{
    QTest::addColumn<int>("row"); // -1: an item of no table
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("row 0") << 0 << QByteArray("\x30");
    QTest::newRow("row 12") << 12 << QByteArray("\x31\x32");
    // The payload is the row as decimal text; an item outside a table reports row -1.
    QTest::newRow("item of no table") << -1 << QByteArray("-1");
}

void TestColumnList::payload()
{
    QFETCH(int, row);
    QFETCH(QByteArray, bytes);
    ColumnListTableWidget list;
    // Row 12 has to exist: setItem ignores a cell outside the table.
    list.setRowCount(13);
    QTableWidgetItem loose(QStringLiteral("loose"));
    QTableWidgetItem *item = &loose;
    if (row >= 0) {
        item = new QTableWidgetItem(QStringLiteral("name"));
        list.setItem(row, 1, item);
    }
    QCOMPARE(ColumnListTableWidget::dragPayload(item), bytes);
}

void TestColumnList::lineOfADragMove_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("mouseY");
    QTest::addColumn<bool>("singleRow");
    QTest::addColumn<int>("lineY"); // in the list's viewport
    // Rows are 22 high, so y 30 falls in row 1, which spans 22 to 43.
    QTest::newRow("over a row: its top") << 3 << 30 << false << 22;
    // Three rows end at 3 * 22 = 66; y 150 is in the free space below.
    QTest::newRow("below the last row: its bottom") << 3 << 150 << false << 66;
    QTest::newRow("empty list: the top") << 0 << 40 << false << 0;
    // The signal still comes for a single row, with its last argument false.
    QTest::newRow("single row: no line") << 1 << 10 << true << 0;
}

void TestColumnList::lineOfADragMove()
{
    QFETCH(int, rows);
    QFETCH(int, mouseY);
    QFETCH(bool, singleRow);
    QFETCH(int, lineY);
    ListOwner f(rows);
    f.list->setSingleRow(singleRow);
    QSignalSpy moves(f.list, &ColumnListTableWidget::dragMoveSignal);
    const std::unique_ptr<QMimeData> data(mimeOf(ColumnListTableWidget::mimeType));
    enterWithOwnType(f.list);
    QDragMoveEvent move(QPoint(12, mouseY), Qt::MoveAction, data.get(), Qt::LeftButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(f.list->viewport(), &move);
    QCOMPARE(moves.count(), 1);
    QVERIFY(move.isAccepted());
    const QList<QVariant> args = moves.first();
    // The list sits at (30 + 5, 40 + 7) = (35, 47) in the owner, so the first data row expects the
    // mouse at (47, 77) and the line start at (35, 69).
    QCOMPARE(args.at(0).toPoint(), f.list->mapTo(&f.owner, QPoint(12, mouseY)));
    QCOMPARE(args.at(1).toPoint(), f.list->mapTo(&f.owner, QPoint(0, lineY)));
    QCOMPARE(args.at(2).toInt(), f.list->width());
    QCOMPARE(args.at(3).toBool(), !singleRow);
}

void TestColumnList::ownTypeShowsBandAndDrops()
{
    ListOwner f(2);
    QSignalSpy drops(f.list, &ColumnListTableWidget::itemDroppedSignal);
    const std::unique_ptr<QMimeData> data(mimeOf(ColumnListTableWidget::mimeType));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.list->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    // The owner is never shown, so isVisible() would be false even after the list showed the band;
    // isHidden() tells the two apart.
    QVERIFY(!f.band()->isHidden());
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.list->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QVERIFY(f.band()->isHidden());
    QCOMPARE(drops.count(), 1);
    // The owner moves the data itself: the list keeps its rows.
    QCOMPARE(f.list->rowCount(), 2);
    QCOMPARE(f.list->item(0, 1)->text(), QStringLiteral("Column 0"));
}

void TestColumnList::otherTypeIgnored()
{
    ListOwner f(2);
    QSignalSpy drops(f.list, &ColumnListTableWidget::itemDroppedSignal);
    QSignalSpy moves(f.list, &ColumnListTableWidget::dragMoveSignal);
    const std::unique_ptr<QMimeData> data(mimeOf(QStringLiteral("text/plain")));
    QDragEnterEvent enter(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.list->viewport(), &enter);
    QVERIFY(!enter.isAccepted());
    QVERIFY(f.band()->isHidden());
    // Without an accepted enter the move and drop below would not reach the list, and the checks
    // would pass without running its handlers.
    enterWithOwnType(f.list);
    QDragMoveEvent move(QPoint(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.list->viewport(), &move);
    QVERIFY(!move.isAccepted());
    QDropEvent drop(QPointF(5, 5), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(f.list->viewport(), &drop);
    QVERIFY(!drop.isAccepted());
    // The accepted enter showed the band, so the foreign move or drop must have hidden it again.
    QVERIFY(f.band()->isHidden());
    QCOMPARE(drops.count(), 0);
    QCOMPARE(moves.count(), 0);
}

void TestColumnList::overlayLine_data()
{
    QTest::addColumn<QPoint>("lineStart");
    QTest::addColumn<int>("lineWidth");
    QTest::addColumn<bool>("drawLine");
    QTest::addColumn<bool>("drawn");
    QTest::newRow("a line") << QPoint(10, 50) << 100 << true << true;
    QTest::newRow("null start") << QPoint() << 100 << true << false;
    // The end is the start moved right by the width: -100 + 100 = 0 gives (0, 0), a null point.
    QTest::newRow("null end") << QPoint(-100, 0) << 100 << true << false;
    QTest::newRow("draw line off") << QPoint(10, 50) << 100 << false << false;
}

void TestColumnList::overlayLine()
{
    QFETCH(QPoint, lineStart);
    QFETCH(int, lineWidth);
    QFETCH(bool, drawLine);
    QFETCH(bool, drawn);
    OverlayWidget overlay;
    overlay.resize(200, 100);
    overlay.setLineColor(QColor(255, 0, 0));
    overlay.onDragMoved(QPoint(20, 20), lineStart, lineWidth, drawLine);
    QCOMPARE(countColour(paintAlone(&overlay), QColor(255, 0, 0)) > 0, drawn);
}

void TestColumnList::overlayLabel()
{
    OverlayWidget overlay;
    overlay.resize(300, 100);
    overlay.setLabelColor(QColor(0, 0, 255));
    overlay.setLineColor(QColor(255, 0, 0));
    QImage image = paintAlone(&overlay);
    QCOMPARE(countColour(image, QColor(0, 0, 255)), 0);
    overlay.setDragging(true);
    overlay.setDraggedText(QStringLiteral("Price"));
    // The slot without the flag is registered too and draws the line.
    QVERIFY(QMetaObject::invokeMethod(&overlay, "onDragMoved", Q_ARG(QPoint, QPoint(40, 30)),
                                      Q_ARG(QPoint, QPoint(5, 80)), Q_ARG(int, 100)));
    QVERIFY(overlay.drawsLine());
    QCOMPARE(overlay.lineEndPoint(), QPoint(105, 80));
    image = paintAlone(&overlay);
    // The label's outline: 130 x 20 from the mouse position.
    QCOMPARE(image.pixelColor(40, 40).rgb(), QColor(0, 0, 255).rgb());
    // The right edge is at 40 + 130 = 170, and y 40 is halfway down the 20 pixels, clear of the
    // corners.
    QCOMPARE(image.pixelColor(170, 40).rgb(), QColor(0, 0, 255).rgb());
    QVERIFY(image.pixelColor(175, 40).rgb() != QColor(0, 0, 255).rgb());
    // The label ends at y 50, so red at y 80 comes from the line, which runs from x 5 to 105.
    QCOMPARE(image.pixelColor(50, 80).rgb(), QColor(255, 0, 0).rgb());
}

QTEST_MAIN(TestColumnList)
#include "tst_columnlist.moc"
