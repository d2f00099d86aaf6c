/*
 * Checks column widths computed by the analysis widgets against Qt's own sizeHintForColumn. For
 * the header strips, ColumnContentWidth::measure and Qt's measure are taken from the same widget
 * in the same state and must agree to the pixel. For the table view, the width that
 * scaleColumnWidths sets must fit a wide text wherever it stands among 2500 rows. The two small
 * subclasses exist to reach protected members of the views.
 */
#include "analysis/analysisheaderwidget.h"
#include "analysis/analysistablemodel.h"
#include "analysis/analysistableview.h"
#include "analysis/columncontentwidth.h"

#include <QStyleOptionViewItem>
#include <QtTest>

namespace {

// One cell of a strip: its text, and the sections a label covers beyond itself (0 for none).
struct Cell
{
    int row = 0;
    int column = 0;
    QString text;
    // Extends down the rows in a row strip and across the columns in a column strip: 2 at row 0 of
    // a row strip reaches row 2.
    int span = 0;
};

// A strip that answers with Qt's own measure of a column next to ours, both on the same state.
class MeasuredStrip : public AnalysisHeaderWidget
{
public:
    using AnalysisHeaderWidget::AnalysisHeaderWidget;

    // The qualified call goes straight to Qt's implementation, past any override in the classes
    // between.
    int qtMeasure(int column) const { return QTableView::sizeHintForColumn(column); }
    int ourMeasure(int column) const
    {
        // Polishing settles font and style, which the option then copies; filled earlier, it could
        // describe another font than the one Qt measures with.
        ensurePolished();
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        return ColumnContentWidth::measure(*this, option, column, headerSpans());
    }
};

class MeasuredView : public AnalysisTableView
{
public:
    using AnalysisTableView::AnalysisTableView;

    int qtMeasure(int column) const { return QTableView::sizeHintForColumn(column); }
};

} // namespace

// Has to stand at global scope, after Cell is complete, so that the test data can carry the list.
Q_DECLARE_METATYPE(QList<Cell>)

class TestColumnContentWidth : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesTheViewsOwnMeasure_data();
    void matchesTheViewsOwnMeasure();
    void fitsAWideTextPastTheFirstThousandRows_data();
    void fitsAWideTextPastTheFirstThousandRows();
};

void TestColumnContentWidth::matchesTheViewsOwnMeasure_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<Cell>>("cells");
    QTest::addColumn<int>("hiddenRow");
    const int rowStrip = AnalysisHeaderWidget::RowHeader;
    const int columnStrip = AnalysisHeaderWidget::ColumnHeader;
    // Twelve narrow letters against seven wide ones: in a proportional font, picking by character
    // count would choose the wrong row.
    QTest::newRow("the longest text is not the widest")
        << rowStrip << QList<Cell> { { 0, 0, "iiiiiiiiiiii" }, { 1, 0, "WWWWWWW" }, { 2, 0, "mm" } }
        << -1;
    // All seven texts have eight characters, so length cannot tell them apart and only their
    // measured widths decide.
    QTest::newRow("numbers of one length, separators and signs in different places")
        << rowStrip
        << QList<Cell> { { 0, 0, "1,111.11" }, { 1, 0, "-1111.11" }, { 2, 0, "88888.88" },
                         { 3, 0, "1.111,11" }, { 4, 0, "9,999.99" }, { 5, 0, "-0.00001" },
                         { 6, 0, "44444444" } }
        << -1;
    // The widest text, "mmmm", comes seventh of eight equally long ones, so measuring just the
    // first few would miss it.
    QTest::newRow("more than a few texts of the widest length")
        << rowStrip
        << QList<Cell> { { 0, 0, "aaaa" }, { 1, 0, "bbbb" }, { 2, 0, "cccc" }, { 3, 0, "dddd" },
                         { 4, 0, "eeee" }, { 5, 0, "ffff" }, { 6, 0, "mmmm" }, { 7, 0, "gggg" } }
        << -1;
    QTest::newRow("a label spanning rows counts less the next column")
        << rowStrip
        << QList<Cell> { { 0, 0, "A rather long region name", 2 },
                         { 2, 0, "Short" },
                         { 0, 1, "Oslo" },
                         { 1, 1, "Bergen" },
                         { 2, 1, "Turku" } }
        << -1;
    // The label in column 0 also covers columns 1 and 2, which the test sets to 37 and 44, so 81
    // pixels of it are already provided for.
    QTest::newRow("a label spanning columns counts less the columns it covers")
        << columnStrip
        << QList<Cell> { { 0, 0, "A long year label across", 2 },
                         { 1, 0, "Q1" },
                         { 1, 1, "Q2" },
                         { 1, 2, "Q3" } }
        << -1;
    QTest::newRow("a hidden row is left out")
        << rowStrip << QList<Cell> { { 0, 0, "short" }, { 1, 0, "a much wider hidden text" } } << 1;
    QTest::newRow("a line break: the longest line counts")
        << rowStrip << QList<Cell> { { 0, 0, "one\ntwo\nthree" }, { 1, 0, "a longer line" } } << -1;
    QTest::newRow("text outside Latin-1")
        << rowStrip << QList<Cell> { { 0, 0, "東京都" }, { 1, 0, "Tokyo" }, { 2, 0, "Ελληνικά" } }
        << -1;
    QTest::newRow("empty cells only") << rowStrip << QList<Cell> { { 0, 0, "" } } << -1;
}

void TestColumnContentWidth::matchesTheViewsOwnMeasure()
{
    QFETCH(int, kind);
    QFETCH(QList<Cell>, cells);
    QFETCH(int, hiddenRow);
    MeasuredStrip strip(kind);
    int rows = 1;
    int columns = 1;
    // Finds the smallest grid that holds the cells and their spans. The label with span 2 at row 0
    // needs 0 + 1 + 2 = 3 rows in a row strip.
    for (const Cell &cell : cells) {
        rows = std::max(rows,
                        cell.row + 1 + (kind == AnalysisHeaderWidget::RowHeader ? cell.span : 0));
        columns = std::max(columns,
                           cell.column + 1
                               + (kind == AnalysisHeaderWidget::ColumnHeader ? cell.span : 0));
    }
    strip.setRowCount(rows);
    // The extra column stays without items, so the comparison below also covers a column that has
    // nothing to measure.
    strip.setColumnCount(columns + 1);
    for (const Cell &cell : cells) {
        // The strip takes ownership of the item and deletes it.
        strip.setItem(cell.row, cell.column, new QTableWidgetItem(cell.text));
        if (cell.span > 0)
            strip.addSpan(cell.row, cell.column, cell.span);
    }
    // Widths of 30, 37, 44 and so on differ from column to column, so subtracting the wrong
    // neighbour from a spanning label changes the result.
    for (int column = 0; column < strip.columnCount(); ++column)
        strip.setColumnWidth(column, 30 + 7 * column);
    if (hiddenRow >= 0)
        strip.setRowHidden(hiddenRow, true);
    for (int column = 0; column < strip.columnCount(); ++column)
        QCOMPARE(strip.ourMeasure(column), strip.qtMeasure(column));
}

// Rows count from 0, so 999 is the thousandth. Qt's header looks at 1000 rows by default when it
// sizes a column to its contents; the last two cases lie beyond that.
void TestColumnContentWidth::fitsAWideTextPastTheFirstThousandRows_data()
{
    QTest::addColumn<int>("wideRow");
    QTest::newRow("in the first row") << 0;
    QTest::newRow("in the last row of a thousand") << 999;
    QTest::newRow("in the row after a thousand") << 1000;
    QTest::newRow("in the last of many rows") << 2499;
}

void TestColumnContentWidth::fitsAWideTextPastTheFirstThousandRows()
{
    QFETCH(int, wideRow);
    const QString wide = QStringLiteral("123,456,789,012.34");
    AnalysisTableModel body;
    body.setRowCount(2500);
    body.setColumnCount(1);
    // The other rows hold a single digit, so the wide text alone decides the width.
    for (int row = 0; row < body.rowCount(); ++row)
        body.setData(body.index(row, 0), row == wideRow ? wide : QString::number(row % 10));
    MeasuredView view(false, true);
    view.setModel(&body);
    // Sets the width under test, so the model must be filled and attached by now.
    view.scaleColumnWidths(1.0f);

    // Qt's measure of the wide text alone is what the column needs.
    AnalysisTableModel alone;
    alone.setRowCount(1);
    alone.setColumnCount(1);
    alone.setData(alone.index(0, 0), wide);
    // Built with the same arguments as the view above, so both measure alike; with a single row,
    // no limit on the number of rows can matter.
    MeasuredView reference(false, true);
    reference.setModel(&alone);
    QCOMPARE(view.columnWidth(0), reference.qtMeasure(0));
    // The cell needs room around the text, so the bare text width would still be too narrow.
    QVERIFY(view.columnWidth(0) > QFontMetrics(view.font()).horizontalAdvance(wide));
}

// QTEST_MAIN creates the application object that widgets need before they can be constructed.
QTEST_MAIN(TestColumnContentWidth)
#include "tst_analysis_columncontentwidth.moc"
