/*
 * Checks the accessibility interface of a table view whose viewport shows three rows and four
 * columns of a 40 x 20 table. Each test builds its own Access, which sizes the viewport, and gets
 * the AccessibleTable from Qt's accessibility lookup. The tests read children, texts and states
 * from it, or drive it and then look at the model's selection and main cell. Where a cell may be
 * pruned they hold its QAccessible id, which can still be looked up once the interface is gone;
 * pruning needs the event loop to run.
 */
#include "celltextsfixture.h"
#include "table/view/accessibletable.h"

#include <QAccessible>
#include <QHeaderView>
#include <QScrollBar>
#include <QtTest>

using namespace CellTexts;

// The grid as assistive tools see it: visible children, cells, their cache and the selection.
class TestTableViewAccess : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void childrenInReadingOrder();
    void childrenWithoutVerticalHeader();
    void cellTexts();
    void scrolledOutCellsArePruned();
    void recentOffScreenCellsAreKept();
    void hiddenRowIsInvisible();
    void selectRow();
    void unselectColumnFallsBack();
    void selectedRowsPerRange();
    void setFocusMovesTheMainCell();
};

namespace {

// Three rows and four columns of 30 x 20 cells fit, with both headers.
struct Access
{
    Access()
        : f(40, 20)
    {
        f.view.horizontalHeader()->setFixedHeight(20);
        f.view.verticalHeader()->setFixedWidth(40);
        fitViewport(4 * 30, 3 * 20);
    }
    // What the headers and frame take is the view's size less the viewport's, so adding that to
    // the wanted size leaves a viewport of width x height.
    void fitViewport(int width, int height)
    {
        // Pending layout, such as that of a header just hidden, has to settle first, or the
        // difference comes from stale sizes.
        QCoreApplication::processEvents();
        f.view.resize(f.view.width() - f.view.viewport()->width() + width,
                      f.view.height() - f.view.viewport()->height() + height);
        QCoreApplication::processEvents();
    }
    // Null when the view's interface is of another type. Qt's cache owns the result, so a test
    // must not delete it.
    AccessibleTable *table()
    {
        return dynamic_cast<AccessibleTable *>(QAccessible::queryAccessibleInterface(&f.view));
    }

    ViewFixture f;
};

// Gives kind:row,column, so one string compare checks all three: 2:0,3 is the header of column 3.
QString describe(QAccessibleInterface *cell)
{
    if (!cell)
        return QStringLiteral("null");
    const auto *c = dynamic_cast<AccessibleCell *>(cell);
    return QStringLiteral("%1:%2,%3")
        .arg(c ? int(c->cellKind()) : -1)
        .arg(c->rowIndex())
        .arg(c->columnIndex());
}

} // namespace

void TestTableViewAccess::childrenInReadingOrder()
{
    Access a;
    AccessibleTable *table = a.table();
    QVERIFY(table);
    QCOMPARE(a.f.view.viewport()->size(), QSize(120, 60));
    // The corner, four column headers, then three rows of a row header and four cells: 1 + 4 + 3 *
    // 5 = 20.
    QCOMPARE(table->childCount(), 20);
    QCOMPARE(describe(table->child(0)), QStringLiteral("3:0,0"));
    QCOMPARE(describe(table->child(1)), QStringLiteral("2:0,0"));
    QCOMPARE(describe(table->child(4)), QStringLiteral("2:0,3"));
    QCOMPARE(describe(table->child(5)), QStringLiteral("1:0,0"));
    QCOMPARE(describe(table->child(6)), QStringLiteral("0:0,0"));
    QCOMPARE(describe(table->child(19)), QStringLiteral("0:2,3"));
    QVERIFY(!table->child(20));
    for (int i = 0; i < 20; ++i)
        QCOMPARE(table->indexOfChild(table->child(i)), i);
}

void TestTableViewAccess::childrenWithoutVerticalHeader()
{
    Access a;
    a.f.view.verticalHeader()->hide();
    // The hidden header's 40 pixels go to the viewport, which would then show more than four
    // columns.
    a.fitViewport(4 * 30, 3 * 20);
    AccessibleTable *table = a.table();
    QVERIFY(table);
    // Corner and row headers are gone: 4 + 3 * 4 = 16, and the column headers start at 0.
    QCOMPARE(table->childCount(), 16);
    QCOMPARE(describe(table->child(0)), QStringLiteral("2:0,0"));
    QCOMPARE(table->indexOfChild(table->cellInterface(1, 0, AccessibleCell::RowHeader)), -1);
}

void TestTableViewAccess::cellTexts()
{
    Access a;
    put(a.f, 0, 1, { "" });
    AccessibleTable *table = a.table();
    QAccessibleInterface *cell = table->cellAt(0, 0);
    QCOMPARE(cell->text(QAccessible::Name), ViewFixture::text(0, 0));
    QCOMPARE(cell->role(), QAccessible::Cell);
    QAccessibleInterface *empty = table->cellAt(0, 1);
    QCOMPARE(empty->text(QAccessible::Name), QString());
    QCOMPARE(empty->text(QAccessible::Description), QString());
    // The counts cover the whole table, not just the part in view.
    QCOMPARE(table->rowCount(), 40);
    QCOMPARE(table->columnCount(), 20);
}

void TestTableViewAccess::scrolledOutCellsArePruned()
{
    Access a;
    AccessibleTable *table = a.table();
    const QAccessible::Id topLeft = QAccessible::uniqueId(table->child(6));
    QCoreApplication::processEvents();
    QVERIFY(QAccessible::accessibleInterface(topLeft));
    a.f.view.verticalScrollBar()->setValue(200);
    // Pruned on the next pass of the event loop, not at once.
    QVERIFY(QAccessible::accessibleInterface(topLeft));
    QTRY_VERIFY(!QAccessible::accessibleInterface(topLeft));
}

void TestTableViewAccess::recentOffScreenCellsAreKept()
{
    Access a;
    AccessibleTable *table = a.table();
    QList<QAccessible::Id> ids;
    // 65 different cells, from (10,10) to (14,12) in column-wise order, all outside the visible 3
    // x 4 block: one more than the cache keeps, so only the first asked for goes.
    for (int i = 0; i < 65; ++i)
        ids.append(QAccessible::uniqueId(table->cellAt(10 + i % 30, 10 + i / 30)));
    QTRY_VERIFY(!QAccessible::accessibleInterface(ids.front()));
    for (int i = 1; i < 65; ++i)
        QVERIFY(QAccessible::accessibleInterface(ids.at(i)));
    QCOMPARE(table->cachedCellCount(), 64);
}

void TestTableViewAccess::hiddenRowIsInvisible()
{
    Access a;
    AccessibleTable *table = a.table();
    QAccessibleInterface *cell = table->cellAt(1, 1);
    // Taken while the cell exists, as the pointer must not be used after the prune below.
    const QAccessible::Id id = QAccessible::uniqueId(cell);
    a.f.view.setRowHidden(1, true);
    QVERIFY(cell->state().invisible);
    QVERIFY(cell->state().offscreen);
    table->modelChange(nullptr);
    QTRY_VERIFY(!QAccessible::accessibleInterface(id));
}

void TestTableViewAccess::selectRow()
{
    Access a;
    AccessibleTable *table = a.table();
    select(a.f, RangeVector { Range(2, 3, 1) });
    // Rows run from 0 to 39, so 40 is the first one past the end.
    QVERIFY(!table->selectRow(40));
    QVERIFY(!table->selectRow(-1));
    QVERIFY(table->selectRow(5));
    QVERIFY(table->isRowSelected(5));
    QCOMPARE(a.f.model->mainCell.startRow, 5);
    // The main cell moves to the selected row but keeps its column, 3.
    QCOMPARE(a.f.model->mainCell.startCol, 3);
}

void TestTableViewAccess::unselectColumnFallsBack()
{
    Access a;
    AccessibleTable *table = a.table();
    QVERIFY(table->selectColumn(2));
    QVERIFY(table->isColumnSelected(2));
    QVERIFY(!table->unselectColumn(3));
    QVERIFY(table->unselectColumn(2));
    QVERIFY(!table->isColumnSelected(2));
    // Dropping the only selected column leaves a single cell range, not an empty selection.
    QCOMPARE(a.f.model->selection.size(), std::size_t(1));
    QCOMPARE(a.f.model->selection.front().type, RangeType::Cell);
}

void TestTableViewAccess::selectedRowsPerRange()
{
    Access a;
    AccessibleTable *table = a.table();
    Range part(4, 2, 6, RangeType::Row, 1);
    select(a.f, RangeVector { Range(1, RangeType::Row, 1), part });
    // Each row range gives one entry, including the one limited by further bounds.
    QCOMPARE(table->selectedRows(), QList<int>({ 1, 4 }));
    QCOMPARE(table->selectedRowCount(), 2);
}

void TestTableViewAccess::setFocusMovesTheMainCell()
{
    Access a;
    AccessibleTable *table = a.table();
    QAccessibleInterface *cell = table->cellAt(2, 1);
    QAccessibleActionInterface *action = cell->actionInterface();
    QVERIFY(action);
    QCOMPARE(action->actionNames(), QStringList { QAccessibleActionInterface::setFocusAction() });
    action->doAction(QAccessibleActionInterface::setFocusAction());
    QCOMPARE(a.f.model->mainCell.startRow, 2);
    QCOMPARE(a.f.model->mainCell.startCol, 1);
}

QTEST_MAIN(TestTableViewAccess)
#include "tst_tableview_access.moc"
