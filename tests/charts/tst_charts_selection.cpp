/*
 * Exercises how a chart tab turns selected table columns into a chart: which kind it picks, which
 * column becomes X, and which become Y or histogram series. The tests load a CSV table into a
 * ChartTab fixture, select columns, run the set-up or the Add Selected Columns handler, and read
 * the resulting configuration back. Two further tests look at how columns are read: the set-up
 * stops at a cell limit, while adding columns has the table's worker read them whole. Computations
 * end asynchronously, so a test that starts one waits for the tab to stop waiting for its worker.
 */
#include "charts/chart.h"
#include "charts/chartselection.h"
#include "charts/charttabfixture.h"

#include <QLabel>
#include <QSignalSpy>
#include <QtTest>

namespace {

// 0 text, 1 dates, 2 and 3 numbers, 4 and 5 numbers with some text, 6 text, 7 empty.
const QByteArray mixedTable("name,when,a,b,m1,m2,label,blank\n"
                            "apple,2024-01-01,1,10,1,x,foo,\n"
                            "pear,2024-01-02,2,20,y,2,bar,\n"
                            "plum,2024-01-03,3,30,3,3,baz,\n"
                            "fig,2024-01-04,4,40,4,4,qux,\n");

using Columns = std::vector<int>;

} // namespace

class TestChartsSelection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chartFromSelection_data();
    void chartFromSelection();
    void aSingleTextColumnNeedsNonNumericXData();
    void addSelectedColumns_data();
    void addSelectedColumns();
    void theCommandReadsAtMostItsCellLimit();
    void wholeColumnsReadOnTheWorkerAsTheChartReads_data();
    void wholeColumnsReadOnTheWorkerAsTheChartReads();
};

void TestChartsSelection::chartFromSelection_data()
{
    QTest::addColumn<QList<int>>("selected");
    QTest::addColumn<int>("requested");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("x");
    QTest::addColumn<Columns>("y");
    QTest::addColumn<Columns>("histogram");
    const int any = UnnamedChartType;
    QTest::newRow("text and two numbers, in any order: bar")
        << QList<int> { 2, 0, 3 } << any << int(BarChart) << 0 << Columns { 2, 3 }
        << Columns { 2, 3 };
    QTest::newRow("dates and a number: line")
        << QList<int> { 1, 2 } << any << int(LineChart) << 1 << Columns { 2 } << Columns { 2 };
    // The order of selection does not matter: 3 was selected before 2, yet the lower column
    // becomes X and the other one Y, while the histogram list takes both in column order.
    QTest::newRow("two numbers: the right against the left")
        << QList<int> { 3, 2 } << any << int(ScatterChart) << 2 << Columns { 3 }
        << Columns { 2, 3 };
    QTest::newRow("one number: line by index")
        << QList<int> { 3 } << any << int(LineChart) << -1 << Columns { 3 } << Columns { 3 };
    QTest::newRow("columns with numbers and some text count as numeric")
        << QList<int> { 4, 5 } << any << int(ScatterChart) << 4 << Columns { 5 }
        << Columns { 4, 5 };
    QTest::newRow("text and a mixed column: bar")
        << QList<int> { 0, 4 } << any << int(BarChart) << 0 << Columns { 4 } << Columns { 4 };
    QTest::newRow("one text column: bar without series")
        << QList<int> { 0 } << any << int(BarChart) << 0 << Columns {} << Columns {};
    QTest::newRow("two text columns: bar")
        << QList<int> { 0, 6 } << any << int(BarChart) << 0 << Columns { 6 } << Columns {};
    QTest::newRow("dates and text: line")
        << QList<int> { 1, 6 } << any << int(LineChart) << 1 << Columns { 6 } << Columns {};
    // Text column 0 still becomes X, and the numeric columns fill both the Y list and the
    // histogram list. Column 4 qualifies although one of its cells is the text y.
    QTest::newRow("a histogram takes every numeric column")
        << QList<int> { 0, 2, 3, 4 } << int(HistogramChart) << int(HistogramChart) << 0
        << Columns { 2, 3, 4 } << Columns { 2, 3, 4 };
    QTest::newRow("the requested kind replaces the chosen one")
        << QList<int> { 2, 3 } << int(PieChart) << int(PieChart) << 2 << Columns { 3 }
        << Columns { 2, 3 };
    // Column 7 holds no value at all, so there is neither text, date nor number to go by. X
    // becomes -1, as for a chart by index, and both series lists stay empty.
    QTest::newRow("nothing to classify: the reset chart")
        << QList<int> { 7 } << any << int(ScatterChart) << -1 << Columns {} << Columns {};
}

void TestChartsSelection::chartFromSelection()
{
    QFETCH(QList<int>, selected);
    QFETCH(int, requested);
    QFETCH(int, kind);
    QFETCH(int, x);
    QFETCH(Columns, y);
    QFETCH(Columns, histogram);
    ChartTab f;
    QVERIFY(f.load(mixedTable));
    f.select(selected);
    f.tab->setUpChartFromSelection(ChartType(requested));
    const ChartConfiguration &config = f.tab->currentConfiguration();
    QCOMPARE(int(config.chartType), kind);
    QCOMPARE(config.xColumn, x);
    QCOMPARE(config.yColumns, y);
    QCOMPARE(config.histogramColumns, histogram);
}

// Column 0 alone gives a bar chart with X 0 and no Y series, as the row for one text column shows.
// Computing it ends in the unsuitable-X message, with the render button hidden.
void TestChartsSelection::aSingleTextColumnNeedsNonNumericXData()
{
    ChartTab f;
    QVERIFY(f.load(mixedTable));
    f.select({ 0 });
    f.tab->setUpChartFromSelection(UnnamedChartType);
    f.tab->computeAndShowChart();
    QTRY_VERIFY(!f.tab->isWaitingForWorker());
    // isVisibleTo asks whether the widget would show if the tab itself were shown, so the tab need
    // not be on screen.
    QVERIFY(f.tab->messagePanelWidget()->isVisibleTo(f.tab.get()));
    QCOMPARE(f.tab->messageLabel()->text(),
             QStringLiteral("Bar charts require non-numerical X-axis data."));
    QVERIFY(!f.tab->renderButton()->isVisibleTo(f.tab.get()));
}

void TestChartsSelection::addSelectedColumns_data()
{
    QTest::addColumn<QList<int>>("first");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QList<int>>("added");
    QTest::addColumn<int>("x");
    QTest::addColumn<Columns>("y");
    QTest::addColumn<Columns>("histogram");
    QTest::addColumn<int>("requests");
    // Setting up from column 3 alone gives a line with X -1 and Y {3}. Of the added 2, 3 and 4,
    // column 3 is already in use, 2 fills the empty X and 4 joins Y; the histogram list keeps {3}.
    QTest::newRow("a line without X takes the first new column as X")
        << QList<int> { 3 } << int(LineChart) << QList<int> { 2, 3, 4 } << 2 << Columns { 3, 4 }
        << Columns { 3 } << 1;
    QTest::newRow("new columns join the Y series")
        << QList<int> { 2, 3 } << int(UnnamedChartType) << QList<int> { 3, 5 } << 2
        << Columns { 3, 5 } << Columns { 2, 3 } << 1;
    // Just the histogram list grows, by 0 and 3 in column order after the existing 2; X and Y keep
    // what the set-up gave them.
    QTest::newRow("a histogram only gains series")
        << QList<int> { 2 } << int(HistogramChart) << QList<int> { 2, 3, 0 } << -1 << Columns { 2 }
        << Columns { 2, 0, 3 } << 1;
    QTest::newRow("nothing new: no computation")
        << QList<int> { 2, 3 } << int(UnnamedChartType) << QList<int> { 3, 2 } << 2 << Columns { 3 }
        << Columns { 2, 3 } << 0;
}

void TestChartsSelection::addSelectedColumns()
{
    QFETCH(QList<int>, first);
    QFETCH(int, kind);
    QFETCH(QList<int>, added);
    QFETCH(int, x);
    QFETCH(Columns, y);
    QFETCH(Columns, histogram);
    QFETCH(int, requests);
    ChartTab f;
    QVERIFY(f.load(mixedTable));
    f.select(first);
    f.tab->setUpChartFromSelection(ChartType(kind));
    // The spies start after the set-up, so they count just the requests that the added columns
    // cause.
    QSignalSpy charts(f.tab.get(), &ChartWidget::computeChartDataSignal);
    QSignalSpy histograms(f.tab.get(), &ChartWidget::computeHistogramDataSignal);
    f.select(added);
    f.tab->onAddSelectedColumnButtonClicked();
    const ChartConfiguration &config = f.tab->currentConfiguration();
    QCOMPARE(config.xColumn, x);
    QCOMPARE(config.yColumns, y);
    QCOMPARE(config.histogramColumns, histogram);
    QCOMPARE(int(charts.count() + histograms.count()), requests);
    QTRY_VERIFY(!f.tab->isWaitingForWorker());
}

void TestChartsSelection::theCommandReadsAtMostItsCellLimit()
{
    // Text only after the first 100,000 non-empty cells of column 0; empty cells do not count.
    QByteArray csv("late,plain\n,1\n");
    for (int row = 0; row < 100000; ++row)
        csv += QByteArray::number(row) + ',' + QByteArray::number(row) + '\n';
    // The word is the 100,001st non-empty cell of column 0, one past the limit. The column
    // therefore looks purely numeric to the set-up, and two numeric columns give a scatter chart.
    csv += "word,5\n";
    ChartTab f;
    QVERIFY(f.load(csv));
    f.select({ 0, 1 });
    f.tab->setUpChartFromSelection(UnnamedChartType);
    QCOMPARE(f.tab->textColumnList(), Columns {});
    QCOMPARE(f.tab->currentConfiguration().chartType, ScatterChart);

    // A second widget on the same model reads both columns to the end and so finds the word.
    // Column 0 then stands in both lists, since it holds numbers as well as text.
    ChartWidget adding(f.model.get(), Settings());
    adding.onAddSelectedColumnButtonClicked();
    QCOMPARE(adding.textColumnList(), Columns { 0 });
    QCOMPARE(adding.numericColumnList(), Columns({ 0, 1 }));
    // The worker reads both whole columns of 100,000 rows, which under the thread checker on
    // a loaded machine outlasts the default five seconds.
    QTRY_VERIFY_WITH_TIMEOUT(!adding.isWaitingForWorker(), 30000);
}

void TestChartsSelection::wholeColumnsReadOnTheWorkerAsTheChartReads_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("dot decimal") << int(DOT_DECIMAL);
    QTest::newRow("comma decimal") << int(COMMA_DECIMAL);
}

// The table's worker reads a whole column for Add Selected Columns; it must sort every kind of
// cell as the chart's own reading does, in either number format.
void TestChartsSelection::wholeColumnsReadOnTheWorkerAsTheChartReads()
{
    QFETCH(int, format);
    const QStringList cells {
        "1",  "2,5",   "1.5", "1,234.5", "1.234,5", " 7 ", "-3", "1e5", "$5",
        "€5", "5 ₽", "abc", "é",       "NaN",     "inf", "",   "  ",  "0x10"
    };
    QByteArray csv;
    for (int col = 0; col < int(cells.size()); ++col)
        csv += (col ? "," : "") + QByteArray("c") + QByteArray::number(col);
    csv += '\n';
    // Each column holds one kind of cell alone, beside numbers, and beside a text.
    for (int row = 0; row < 3; ++row) {
        for (int col = 0; col < int(cells.size()); ++col) {
            const QString cell = row == 0 ? cells[col]
                : row == 1                ? QStringLiteral("4")
                                          : cells[col];
            // Quotes keep a cell such as 2,5 in one field; bare, its comma would split it and
            // shift the later columns.
            csv += (col ? "," : "") + ('"' + cell.toUtf8() + '"');
        }
        csv += '\n';
    }
    ChartTab f;
    QVERIFY(f.load(csv));
    // Neither reading below takes a format argument, so the one set on the model applies to both.
    f.model->numberFormat = NumberFormatType(format);
    for (int col = 0; col < int(cells.size()); ++col) {
        const ColumnScan shown = scanColumnNumbers(f.model.get(), col, -1);
        const std::optional<ColumnNumberKinds> read = f.model->findColumnNumberKinds(col);
        QVERIFY(read);
        QVERIFY2(read->numbers == shown.hasNumbers && read->texts == shown.hasText,
                 qPrintable(cells[col]));
    }
    // The 18 cells fill columns 0 to 17, so this index is one past the last; the answer is then a
    // value without numbers, not an empty optional.
    QVERIFY(!f.model->findColumnNumberKinds(int(cells.size()))->numbers);
}

QTEST_MAIN(TestChartsSelection)
#include "tst_charts_selection.moc"
