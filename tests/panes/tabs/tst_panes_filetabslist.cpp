/*
 * Checks the table that lists files and their tab names for an Excel export: drop positions, row
 * moves, drags from elsewhere, delete buttons and tables closed while listed. setEntries() fills
 * the rows, and entries() and entryAt() read them back after each change. A drop is tested in two
 * parts, with dropRowAt() turning a point into an insertion row and moveEntry() applying it. A
 * move rebuilds the rows, so edited names, table pointers and buttons all have to come through it.
 */
#include "panes/tabs/filetabslist.h"
#include "table/view/tableview.h"
#include "ui/closebutton.h"

#include <QDragEnterEvent>
#include <QHeaderView>
#include <QMimeData>
#include <QRubberBand>
#include <QSignalSpy>
#include <QtTest>

namespace {

// For "a" this gives the tab name "a sheet" and the file name "a.csv", so a mix-up of the two
// columns would show. The table pointer is null, which the list has to accept.
QList<FileTabEntry> namedEntries(const QStringList &names)
{
    QList<FileTabEntry> entries;
    for (const QString &name : names)
        entries << FileTabEntry { nullptr, name + QStringLiteral(" sheet"), name + ".csv" };
    return entries;
}

QStringList fileNames(const FileTabsList &list)
{
    QStringList names;
    for (const FileTabEntry &entry : list.entries())
        names << entry.fileName;
    return names;
}

// Rows are 24 px high: a y in the upper or the lower half of a row.
int upperHalf(int row)
{
    // For row 1, which covers y = 24 to 47, this gives 27 and lowerHalf() gives 44, on either side
    // of the middle at 36.
    return row * 24 + 3;
}
int lowerHalf(int row)
{
    return row * 24 + 20;
}

} // namespace

class TestFileTabsList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void construction();
    void dropRowAt_data();
    void dropRowAt();
    void dropMovesRow_data();
    void dropMovesRow();
    void editedNamesTravelWithRows();
    void foreignDragsRefused();
    void deleteButton_data();
    void deleteButton();
    void closedTableReadsNull();
    void deleteButtonColor_data();
    void deleteButtonColor();
};

void TestFileTabsList::construction()
{
    FileTabsList list;
    list.setEntries(namedEntries({ "a", "b" }));
    QCOMPARE(list.columnCount(), 3);
    QCOMPARE(list.horizontalHeaderItem(0)->text(), QStringLiteral("File Name"));
    QCOMPARE(list.horizontalHeaderItem(1)->text(), QStringLiteral("Tab Name"));
    QCOMPARE(list.horizontalHeaderItem(2)->text(), QString());
    QCOMPARE(list.rowHeight(1), 24);
    QCOMPARE(list.currentRow(), 0);
    // Only the tab name can be edited. Items refuse drops, so that a row is dropped between others
    // and not onto a cell.
    QVERIFY(list.item(0, 1)->flags() & Qt::ItemIsEditable);
    QVERIFY(!(list.item(0, 0)->flags() & Qt::ItemIsEditable));
    QVERIFY(!(list.item(0, 1)->flags() & Qt::ItemIsDropEnabled));
    QCOMPARE(list.cellWidget(1, 2)->toolTip(), QStringLiteral("Remove file from Excel export"));
    // Grows and then shrinks the same list: the button column has to keep its 28 pixels at every
    // width, leaving the other two to take up the change.
    for (const QSize size : { QSize(300, 200), QSize(700, 200), QSize(150, 120) }) {
        list.resize(size);
        list.show();
        QVERIFY(QTest::qWaitForWindowExposed(&list));
        QCOMPARE(list.horizontalHeader()->sectionSize(2), 28);
    }
    QVERIFY(list.dropIndicator->isHidden());
}

void TestFileTabsList::dropRowAt_data()
{
    QTest::addColumn<int>("y");
    QTest::addColumn<int>("row");
    QTest::newRow("top of row 0") << 0 << 0;
    // The rows are 24 pixels high, so the result switches from "before row 0" at y = 11 to "after
    // row 0" at y = 12.
    QTest::newRow("last pixel of the upper half of row 0") << 11 << 0;
    QTest::newRow("first pixel of the lower half of row 0") << 12 << 1;
    QTest::newRow("upper half of row 1") << upperHalf(1) << 1;
    QTest::newRow("lower half of row 2") << lowerHalf(2) << 3;
    // Three rows end at y = 72. Anything below gives 3, the row count, which means behind the last
    // row.
    QTest::newRow("below the last row") << 200 << 3;
}

void TestFileTabsList::dropRowAt()
{
    QFETCH(int, y);
    QFETCH(int, row);
    FileTabsList list;
    list.resize(300, 300);
    list.setEntries(namedEntries({ "a", "b", "c" }));
    QCOMPARE(list.dropRowAt(QPoint(10, y)), row);
}

void TestFileTabsList::dropMovesRow_data()
{
    QTest::addColumn<int>("source");
    QTest::addColumn<int>("y");
    QTest::addColumn<QStringList>("order");
    QTest::addColumn<int>("selected");
    QTest::addColumn<int>("reordered");
    const QStringList unchanged { "a.csv", "b.csv", "c.csv" };
    // The lower half of row 1 gives insertion row 2, the row's own place, so neither the order nor
    // the selection may change and no signal may be sent. The upper half of row 2 gives 2 as well.
    QTest::newRow("row 2 on the lower half of row 1") << 2 << lowerHalf(1) << unchanged << 0 << 0;
    QTest::newRow("row 2 on the upper half of row 2") << 2 << upperHalf(2) << unchanged << 0 << 0;
    QTest::newRow("row 2 on the upper half of row 0")
        << 2 << upperHalf(0) << QStringList { "c.csv", "a.csv", "b.csv" } << 0 << 1;
    // Insertion rows are counted before the source is taken out: row 0 moved to 3 ends up in row
    // 2, and the selection follows it there.
    QTest::newRow("row 0 below the last row")
        << 0 << 200 << QStringList { "b.csv", "c.csv", "a.csv" } << 2 << 1;
    // The point gives insertion row 2; with row 0 taken out, "a.csv" lands in row 1.
    QTest::newRow("row 0 on the lower half of row 1")
        << 0 << lowerHalf(1) << QStringList { "b.csv", "a.csv", "c.csv" } << 1 << 1;
}

void TestFileTabsList::dropMovesRow()
{
    QFETCH(int, source);
    QFETCH(int, y);
    QFETCH(QStringList, order);
    QFETCH(int, selected);
    QFETCH(int, reordered);
    FileTabsList list;
    list.resize(300, 300);
    list.setEntries(namedEntries({ "a", "b", "c" }));
    QSignalSpy spy(&list, &FileTabsList::rowsReordered);
    list.moveEntry(source, list.dropRowAt(QPoint(10, y)));
    QCOMPARE(fileNames(list), order);
    QCOMPARE(list.currentRow(), selected);
    QCOMPARE(spy.count(), reordered);
}

void TestFileTabsList::editedNamesTravelWithRows()
{
    FileTabsList list;
    list.setEntries(namedEntries({ "a", "b", "c" }));
    // Changes only the cell, as a user's edit does; the move must read the name from there and not
    // from the entries that were first set.
    list.item(1, 1)->setText(QStringLiteral("Prices"));
    // Insertion row 3 is behind the last row, so "b.csv" ends in row 2 and takes its edited name
    // along.
    list.moveEntry(1, 3);
    QCOMPARE(fileNames(list), (QStringList { "a.csv", "c.csv", "b.csv" }));
    QCOMPARE(list.entryAt(2).tabName, QStringLiteral("Prices"));
    QCOMPARE(list.entryAt(0).tabName, QStringLiteral("a sheet"));
    // Every row has its own working delete button after the rebuild.
    QVERIFY(qobject_cast<CloseButton *>(list.cellWidget(2, 2)));
}

void TestFileTabsList::foreignDragsRefused()
{
    FileTabsList list;
    list.resize(300, 300);
    list.setEntries(namedEntries({ "a", "b", "c" }));
    list.show();
    QVERIFY(QTest::qWaitForWindowExposed(&list));
    QSignalSpy spy(&list, &FileTabsList::rowsReordered);
    // Synthetic drags have no source widget, as drags from elsewhere do not have this list.
    for (const QString &type : { FileTabsList::rowMimeType, QStringLiteral("text/plain") }) {
        QMimeData data;
        data.setData(type, "2");
        const QPointF at(10, upperHalf(0));
        QDragEnterEvent enter(at.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        // Item views receive drag events through their viewport, so the events are sent there.
        QCoreApplication::sendEvent(list.viewport(), &enter);
        QVERIFY(!enter.isAccepted());
        QDragMoveEvent move(at.toPoint(), Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &move);
        QVERIFY(!move.isAccepted());
        QVERIFY(list.dropIndicator->isHidden());
        // Sent although the drag was refused before, so the drop has to be turned down by its own
        // check.
        QDropEvent drop(at, Qt::MoveAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(list.viewport(), &drop);
        QVERIFY(!drop.isAccepted());
    }
    QCOMPARE(fileNames(list), (QStringList { "a.csv", "b.csv", "c.csv" }));
    QCOMPARE(spy.count(), 0);
}

void TestFileTabsList::deleteButton_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("clicked");
    QTest::addColumn<int>("selected");
    QTest::addColumn<QStringList>("left");
    // The selection stays at the removed row's number where a row is left there, and otherwise
    // moves to the new last row: removing row 2 of three selects 1, and removing row 1 keeps 1,
    // now "c.csv".
    QTest::newRow("last of three") << 3 << 2 << 1 << QStringList { "a.csv", "b.csv" };
    QTest::newRow("middle of three") << 3 << 1 << 1 << QStringList { "a.csv", "c.csv" };
    QTest::newRow("the only row") << 1 << 0 << -1 << QStringList();
}

void TestFileTabsList::deleteButton()
{
    QFETCH(int, rows);
    QFETCH(int, clicked);
    QFETCH(int, selected);
    QFETCH(QStringList, left);
    FileTabsList list;
    // first() takes the leading names, so one row means just "a".
    list.setEntries(namedEntries(QStringList { "a", "b", "c" }.first(rows)));
    QSignalSpy spy(&list, &FileTabsList::rowRemoved);
    auto *button = qobject_cast<QPushButton *>(list.cellWidget(clicked, 2));
    QVERIFY(button);
    button->click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toInt(), clicked);
    QCOMPARE(fileNames(list), left);
    const QList<QTableWidgetItem *> chosen = list.selectedItems();
    // An empty selection is mapped to -1, the value expected once the only row is gone.
    QCOMPARE(chosen.isEmpty() ? -1 : chosen.first()->row(), selected);
}

void TestFileTabsList::closedTableReadsNull()
{
    auto *kept = new TableView;
    auto *closed = new TableView;
    FileTabsList list;
    list.setEntries({ FileTabEntry { kept, "Kept", "kept.csv" },
                      FileTabEntry { closed, "Closed", "closed.csv" } });
    // The role holds the table's address as a plain 64-bit number, which cannot notice on its own
    // that the table is deleted.
    QCOMPARE(list.item(1, 1)->data(FileTabsList::tablePointerRole).toULongLong(),
             quint64(reinterpret_cast<quintptr>(closed)));
    // Deleted while the list still shows it: the entry must read as null from now on, while its
    // names stay.
    delete closed;
    QCOMPARE(list.entryAt(0).tableView.data(), kept);
    QVERIFY(list.entryAt(1).tableView.isNull());
    QCOMPARE(list.entryAt(1).tabName, QStringLiteral("Closed"));
    // Row 2 is one past the end and -1 is before the start; both have to give an empty entry.
    QVERIFY(list.entryAt(2).fileName.isEmpty());
    QVERIFY(list.entryAt(-1).tableView.isNull());
    // A rebuild keeps a closed table closed.
    list.moveEntry(1, 0);
    QVERIFY(list.entryAt(0).tableView.isNull());
    // The closed table is now in row 0. The rebuild has to store 0 there and not carry the old
    // address over.
    QCOMPARE(list.item(0, 1)->data(FileTabsList::tablePointerRole).toULongLong(), 0u);
    // The list does not own its tables, so the test deletes the one that is left.
    delete kept;
}

void TestFileTabsList::deleteButtonColor_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QColor>("color"); // invalid: the palette's button text
    QTest::newRow("digits without a hash") << "ff0000" << QColor(255, 0, 0);
    QTest::newRow("digits with a hash") << "#00ff00" << QColor(0, 255, 0);
    QTest::newRow("colour word") << "blue" << QColor(0, 0, 255);
    QTest::newRow("invalid text") << "not a colour" << QColor();
}

void TestFileTabsList::deleteButtonColor()
{
    QFETCH(QString, text);
    QFETCH(QColor, color);
    FileTabsList list;
    list.setEntries(namedEntries({ "a", "b" }));
    // Text that is not a colour falls back to the list's own button text colour.
    const QColor expected = color.isValid() ? color : list.palette().color(QPalette::ButtonText);
    // Puts one button into the unsaved state first, so the loop can show that both buttons read as
    // saved after the colour is set.
    qobject_cast<CloseButton *>(list.cellWidget(1, 2))->setSaved(false);
    list.setDeleteButtonColor(text);
    for (int row = 0; row < 2; ++row) {
        auto *button = qobject_cast<CloseButton *>(list.cellWidget(row, 2));
        QVERIFY(button);
        // Both states get the same colour, so a delete button looks alike whether saved or not.
        QCOMPARE(button->savedColor(), expected);
        QCOMPARE(button->unsavedColor(), expected);
        QVERIFY(button->isSaved());
    }
}

QTEST_MAIN(TestFileTabsList)
#include "tst_panes_filetabslist.moc"
