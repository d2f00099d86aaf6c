/*
 * Checks how the pivot tab arranges its result blocks: which blocks a configuration yields, where
 * they sit on the grid, and how their numbers and column widths come out. Most tests drive a whole
 * tab through the fixture, by opening CSV data, showing a request and reading titles, tables or
 * models back. The grid arithmetic is tested by itself with made-up sizes, then used to predict
 * the positions of real blocks.
 */
#include "analysis/analysisheaderwidget.h"
#include "analysis/analysistablemodel.h"
#include "analysis/analysistableview.h"
#include "pivottabfixture.h"
#include "support/fixtures.h"

#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>
#include <QSignalSpy>
#include <QtTest>

namespace {

using Measure = PivotTableDataType;
using Measures = std::vector<PivotTableDataType>;
using Columns = std::vector<std::int32_t>;

// Column numbers in the CSV file that fixture() reads, counted from 0. They go into the requests
// as they are, so they must follow the column order of that file.
constexpr int region = 0;
constexpr int year = 2;
constexpr int sales = 3;
constexpr int units = 4;

// Gives an empty array when the file can't be opened, so a missing file shows up in the test that
// uses the data.
QByteArray fixture()
{
    QFile file(fixturePath("/analysis/pivot.csv"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

using Sizes = std::vector<std::vector<QSize>>;

} // namespace

Q_DECLARE_METATYPE(Columns)
Q_DECLARE_METATYPE(Measures)
Q_DECLARE_METATYPE(Sizes)

class TestPivotGrid : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void shapes_data();
    void shapes();
    void geometry_data();
    void geometry();
    void blocksArePlacedOnTheGrid();
    void separatorsReformatWithoutRecomputing();
    void columnsFitTheirWidestTextInAnyRow();
};

void TestPivotGrid::shapes_data()
{
    QTest::addColumn<Columns>("left");
    QTest::addColumn<Columns>("top");
    QTest::addColumn<Measures>("measures");
    QTest::addColumn<QList<QStringList>>("titles");
    const Columns data { sales, units };
    // The outer list holds the grid's rows and each inner list the blocks of one row from left to
    // right, so two data columns and two measures make a 2 by 2 grid here.
    QTest::newRow("left and top: rows per data column, columns per measure")
        << Columns { region } << Columns { year } << Measures { Measure::Sum, Measure::Mean }
        << QList<QStringList> { { "Sales - Sum", "Sales - Mean" },
                                { "Units - Sum", "Units - Mean" } };
    // Both measures share a block in this form, so the title names the data column alone.
    QTest::newRow("left only: one block per data column, stacked")
        << Columns { region } << Columns {} << Measures { Measure::Sum, Measure::Mean }
        << QList<QStringList> { { "Sales" }, { "Units" } };
    // Sales and Units share the block this time, so the title is left with the measure.
    QTest::newRow("left only, one measure: one block")
        << Columns { region } << Columns {} << Measures { Measure::Mean }
        << QList<QStringList> { { "Mean" } };
    QTest::newRow("no measure: no grid")
        << Columns { region } << Columns { year } << Measures {} << QList<QStringList> {};
}

void TestPivotGrid::shapes()
{
    QFETCH(Columns, left);
    QFETCH(Columns, top);
    QFETCH(Measures, measures);
    QFETCH(QList<QStringList>, titles);
    PivotTabFixture f;
    QVERIFY(f.open(fixture()));
    QVERIFY(f.show(pivotRequest(left, top, { sales, units }, measures, false)));
    QCOMPARE(f.titles(), titles);
    // The scroll area must hold a widget exactly when there are blocks; the row without measures
    // expects none.
    QCOMPARE(f.tab->resultScrollArea()->widget() != nullptr, !titles.isEmpty());
}

void TestPivotGrid::geometry_data()
{
    QTest::addColumn<Sizes>("sizes");
    QTest::addColumn<QSize>("container");
    QTest::addColumn<QList<QPoint>>("places");
    // The widths add up as 10 + 300 + 20 + 100 + 10 = 440, with a margin of 10 at both sides and a
    // gap of 20, which puts the second block at x = 330. Top and bottom have no margin, so the
    // height is that of the tallest block, 200.
    QTest::newRow("one row of two")
        << Sizes { { QSize(300, 200), QSize(100, 50) } } << QSize(440, 200)
        << QList<QPoint> { QPoint(10, 0), QPoint(330, 0) };
    // Columns take the widths max(300, 50) = 300 and max(100, 120) = 120, so the total is 10 + 300
    // + 20 + 120 + 10 = 460. Rows take the heights 200 and 60, so the total is 200 + 20 + 60 = 280
    // and the second row starts at y = 220.
    QTest::newRow("two rows of two: widest column, tallest row")
        << Sizes { { QSize(300, 200), QSize(100, 50) }, { QSize(50, 60), QSize(120, 10) } }
        << QSize(460, 280)
        << QList<QPoint> { QPoint(10, 0), QPoint(330, 0), QPoint(10, 220), QPoint(330, 220) };
}

void TestPivotGrid::geometry()
{
    QFETCH(Sizes, sizes);
    QFETCH(QSize, container);
    QFETCH(QList<QPoint>, places);
    std::vector<std::vector<QPoint>> positions;
    QCOMPARE(PivotTableWidget::gridGeometry(sizes, &positions), container);
    // Flattened row by row, in the order in which the data rows list the places.
    QList<QPoint> flat;
    for (const std::vector<QPoint> &row : positions)
        flat.append(QList<QPoint>(row.begin(), row.end()));
    QCOMPARE(flat, places);
}

void TestPivotGrid::blocksArePlacedOnTheGrid()
{
    PivotTabFixture f;
    QVERIFY(f.open(fixture()));
    QVERIFY(f.show(pivotRequest({ region }, { year }, { sales, units },
                                { Measure::Sum, Measure::Mean }, true)));
    // The real block sizes depend on fonts and style, so the expected places are worked out from
    // them instead of being written down as numbers.
    Sizes sizes;
    for (const std::vector<PivotTable *> &row : f.tab->tables()) {
        sizes.emplace_back();
        for (const PivotTable *block : row)
            sizes.back().push_back(block->size());
    }
    std::vector<std::vector<QPoint>> positions;
    QCOMPARE(f.tab->gridContainer()->size(), PivotTableWidget::gridGeometry(sizes, &positions));
    QCOMPARE(f.tab->resultScrollArea()->widget(), f.tab->gridContainer());
    for (std::size_t r = 0; r < positions.size(); ++r) {
        for (std::size_t c = 0; c < positions[r].size(); ++c) {
            // pos() is relative to the parent, so the comparison holds only with the grid
            // container as parent, which the next check confirms.
            QCOMPARE(f.tab->tables()[r][c]->pos(), positions[r][c]);
            QCOMPARE(f.tab->tables()[r][c]->parentWidget(), f.tab->gridContainer());
        }
    }
}

void TestPivotGrid::separatorsReformatWithoutRecomputing()
{
    PivotTabFixture f;
    QVERIFY(f.open("Key,Value\na,1000\na,234\nb,5\n"));
    // Set before the blocks are built, so the first rendering already groups digits: a sums to
    // 1000 + 234 = 1234.
    f.tab->setUseThousandsSeparators(true, false);
    QVERIFY(f.show(pivotRequest({ 0 }, {}, { 1 }, { Measure::Sum }, false)));
    QCOMPARE(f.titles().size(), 1);
    // This pointer is read again after the switch, so the test also relies on the body model
    // staying alive while its texts change.
    const AnalysisTableModel *body = f.tab->tables()[0][0]->bodyModel();
    QVERIFY(bodyRows(*body).contains(QStringLiteral("1,234")));
    // Created after the first computation, so it counts just the requests that the switch below
    // would cause.
    QSignalSpy requests(f.tab.get(), &PivotTableWidget::computePivotTableDataSignal);
    const int renders = f.tab->renderCount();
    f.tab->setUseThousandsSeparators(false, true);
    QVERIFY(bodyRows(*body).contains(QStringLiteral("1234")));
    QVERIFY(!f.form().isThousandsSeparatorsChecked());
    QCOMPARE(requests.count(), 0);
    // One more rendering with no request, and the tab is idle at once: the new format is applied
    // within the call, without waiting for events.
    QCOMPARE(f.tab->renderCount(), renders + 1);
    QVERIFY(!f.tab->isBusy());
}

void TestPivotGrid::columnsFitTheirWidestTextInAnyRow()
{
    // More rows than the view's own measure looks at: the widest label sorts last and the
    // widest number is the grand total below it.
    QByteArray csv("Key,Value\n");
    // The keys run from k1000 to k2099. Starting at 1000 keeps all of them at four digits, and the
    // key with zz sorts behind them.
    for (int i = 0; i < 1100; ++i)
        csv += "k" + QByteArray::number(1000 + i) + ",1\n";
    csv += "zz a key much longer than any other,123456789012\n";
    PivotTabFixture f;
    QVERIFY(f.open(csv));
    f.tab->setUseThousandsSeparators(true, false);
    QVERIFY(f.show(pivotRequest({ 0 }, {}, { 1 }, { Measure::Sum }, true)));
    QCOMPARE(f.titles().size(), 1);
    const PivotTable &block = *f.tab->tables()[0][0];
    const AnalysisTableModel &body = *block.bodyModel();
    // 1100 short keys, the long one and the grand total.
    QCOMPARE(body.rowCount(), 1102);
    const AnalysisHeaderWidget &left = *block.leftHeader();
    const QFontMetrics bodyMetrics(block.bodyView()->font());
    const QFontMetrics leftMetrics(left.font());
    QString widestLabel;
    for (int row = 0; row < body.rowCount(); ++row) {
        const QString text = body.data(body.index(row, 0)).toString();
        // Strictly less, so some room must remain beside the text. The message names the text that
        // did not fit.
        QVERIFY2(bodyMetrics.horizontalAdvance(text) < block.bodyView()->columnWidth(0),
                 qPrintable(text));
        // A header cell may have no item; it then counts as an empty label.
        const QString label = left.item(row, 0) ? left.item(row, 0)->text() : QString();
        QVERIFY2(leftMetrics.horizontalAdvance(label) < left.columnWidth(0), qPrintable(label));
        if (label.size() > widestLabel.size())
            widestLabel = label;
    }
    // Proves that the loop met the long label, without which the width checks would say little.
    QCOMPARE(widestLabel, QStringLiteral("zz a key much longer than any other"));
    // The grand total is 1100 * 1 + 123456789012 = 123456790112, in the last row, 1101.
    QCOMPARE(body.data(body.index(1101, 0)).toString(), QStringLiteral("123,456,790,112"));
}

QTEST_MAIN(TestPivotGrid)
#include "tst_analysis_pivotgrid.moc"
