/*
 * Builds a header view, a table delegate and a corner button with nothing but their constructor
 * arguments and checks the state they start in. The header test runs once per orientation and
 * first gives the header a model; the other two read the fresh object directly. The expected
 * values are the defaults that code using these widgets can rely on.
 */
#include "table/view/headerview.h"
#include "table/view/tabledelegate.h"
#include "table/view/tlcornerbutton.h"

#include <QStandardItemModel>
#include <QtTest>

// Lets an orientation be stored in a QVariant, which addColumn and QFETCH need for a test data
// column.
Q_DECLARE_METATYPE(Qt::Orientation)

// The small widgets a table view is assembled from, as they come out of construction.
class TestTableViewParts : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void headerConstruction_data();
    void headerConstruction();
    void delegateDefaults();
    void cornerButtonIsFlatAndFilled();
};

void TestTableViewParts::headerConstruction_data()
{
    QTest::addColumn<Qt::Orientation>("orientation");
    QTest::addColumn<Axis>("axis");
    QTest::newRow("column header") << Qt::Horizontal << Axis::Column;
    QTest::newRow("row header") << Qt::Vertical << Axis::Row;
}

void TestTableViewParts::headerConstruction()
{
    QFETCH(Qt::Orientation, orientation);
    QFETCH(Axis, axis);
    HeaderView header(orientation);
    // The resize mode is read per section, so the header needs some.
    QStandardItemModel model(3, 3);
    header.setModel(&model);
    QCOMPARE(header.orientation(), orientation);
    QCOMPARE(header.axis(), axis);
    QCOMPARE(header.paneKind(), 4);
    QCOMPARE(header.frozenSectionLimit(), -1);
    // An invalid QColor stands for "no colour set", so the test asks for that and not for some
    // default colour.
    QVERIFY(!header.resizeHoverLineColor().isValid());
    QCOMPARE(header.sectionResizeMode(2), QHeaderView::Interactive);
    QCOMPARE(header.resizeContentsPrecision(), 50);
    QVERIFY(header.isSortIndicatorShown());
    // The indicator is switched on, yet -1 means that no section is sorted.
    QCOMPARE(header.sortIndicatorSection(), -1);
    QCOMPARE(header.sortIndicatorOrder(), Qt::AscendingOrder);
    QVERIFY(header.hasMouseTracking());
    // Mouse tracking is set per widget, and a scroll area gets its mouse moves through the
    // viewport, so both are checked.
    QVERIFY(header.viewport()->hasMouseTracking());
}

void TestTableViewParts::delegateDefaults()
{
    const TableDelegate delegate;
    QVERIFY(delegate.selectAllOnEdit);
    QVERIFY(!delegate.startWithEmptyText);
    QVERIFY(!delegate.placeCursorAtPoint);
    QCOMPARE(delegate.cursorPoint, QPoint(0, 0));
    QCOMPARE(delegate.editorBackgroundColor(), QColor(Qt::white));
    QVERIFY(!delegate.editorBorderColor().isValid());
    QCOMPARE(delegate.textColor(), QColor(Qt::black));
    QVERIFY(!delegate.showWhitespace());
    QVERIFY(!delegate.whitespaceColor().isValid());
}

void TestTableViewParts::cornerButtonIsFlatAndFilled()
{
    const TLCornerButton button;
    QVERIFY(button.isFlat());
    QVERIFY(button.autoFillBackground());
}

QTEST_MAIN(TestTableViewParts)
#include "tst_tableview_parts.moc"
