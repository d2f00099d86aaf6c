/*
 * Computes pivot results from CSV text, builds single blocks from them and compares title, header
 * strips and body as text. Each test follows the same order: compute() must succeed, block() picks
 * a block by measure and data column, and build() fills it, after which its models can be read.
 * The result supplies the cancel flag and mutex that build() works with, and the last test sets
 * that flag while the build is running. In the expected strings one entry is a row and a bar
 * separates its columns.
 */
#include "analysis/analysisheaderwidget.h"
#include "analysis/analysistablemodel.h"
#include "analysis/pivottable.h"
#include "pivotresult.h"
#include "support/fixtures.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTimer>
#include <QtTest>

namespace {

using Measure = PivotTableDataType;
using Measures = std::vector<PivotTableDataType>;
using Columns = std::vector<std::int32_t>;

// Columns of the fixture table.
constexpr int region = 0;
constexpr int year = 2;
constexpr int sales = 3;
constexpr int units = 4;

// An unreadable file gives an empty array. initTestCase() rejects that, so a missing fixture is
// reported there instead of as a wrong layout later.
QByteArray fixture()
{
    QFile file(fixturePath("/analysis/pivot.csv"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Left keys in the source order West A, East B, East A.
const QByteArray regionsAndCities = "Region,City,Sales\nWest,A,1\nEast,B,2\nEast,A,3\n";

// The row must bring its own line end. With 1234 rows of "A,1" there is one key whose count and
// sum are both 1234.
QByteArray repeatedRows(int count, const QByteArray &row)
{
    QByteArray csv = "Key,Value\n";
    for (int i = 0; i < count; ++i)
        csv += row;
    return csv;
}

} // namespace

// The declarations stand outside the unnamed namespace because the macro specialises a Qt template
// and has to be used at global scope. They come before the first addColumn() and QFETCH with these
// types.
Q_DECLARE_METATYPE(Columns)
Q_DECLARE_METATYPE(Measures)

class TestPivotBlock : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void nestedLeftLabelsInAscendingOrder();
    void layouts_data();
    void layouts();
    void tableWithoutDataRows();
    void numberTexts_data();
    void numberTexts();
    void newSettingsReformatAtOnce();
    void cancelDuringTheFill_data();
    void cancelDuringTheFill();
};

void TestPivotBlock::initTestCase()
{
    PivotRecords::registerMetaTypes();
    QVERIFY(!fixture().isEmpty());
}

void TestPivotBlock::nestedLeftLabelsInAscendingOrder()
{
    PivotResult result;
    // The arguments are the left, top and data columns, the measures, and whether grand totals are
    // wanted.
    QVERIFY(result.compute(regionsAndCities,
                           pivotRequest({ 0, 1 }, {}, { 2 }, { Measure::Sum }, false)));
    const auto block = result.block(Measure::Sum, 0);
    QVERIFY(block->build(result.cancelFlag, result.cancelMutex));
    // The tester checks the model's consistency on creation and again whenever the model signals a
    // change.
    QAbstractItemModelTester tester(block->bodyModel());

    // Sorting by region and then city gives East A, East B, West A. The repeated East is left
    // blank in the second row, since the span of the first covers it.
    QCOMPARE(stripRows(*block->leftHeader()), QStringList({ "East|A", "|B", "West|A" }));
    const QList<HeaderSpan> spans = block->leftHeader()->headerSpans();
    // West has a single row and so gets no span; just the two East rows are joined.
    QCOMPARE(spans.size(), 1);
    QCOMPARE(spans.front().row, 0);
    QCOMPARE(spans.front().column, 0);
    QCOMPARE(spans.front().count, 2);
    // The span must have reached the table itself and not just the recorded list.
    QCOMPARE(block->leftHeader()->rowSpan(0, 0), 2);
    // The source values 1, 2, 3 come out as 3, 2, 1 because the body follows the sorted keys.
    QCOMPARE(bodyRows(*block->bodyModel()), QStringList({ "3", "2", "1" }));
}

void TestPivotBlock::layouts_data()
{
    QTest::addColumn<Columns>("left");
    QTest::addColumn<Columns>("top");
    QTest::addColumn<Columns>("data");
    QTest::addColumn<Measures>("measures");
    // A block is asked for by one measure, or by None when it shows several measures side by side.
    // The title names what is fixed in the block: the measure, the data column, both, or nothing.
    QTest::addColumn<int>("blockMeasure");
    QTest::addColumn<int>("dataIndex");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("leftStrip");
    QTest::addColumn<QStringList>("topStrip");
    QTest::addColumn<QStringList>("body");

    // Keys come in the order of the table's own ascending sort; a key with outer blanks or in
    // lower case is a group of its own.
    const QStringList regions { "East", "North", "North ", "South", "north", " North" };
    QStringList regionsAndTotal = regions;
    regionsAndTotal.append("Grand Total");

    // A dash stands for a group without a number to sum. South shows it for both columns, while
    // the other sales add up: 100 + 70 + 9 + 5 + 7 = 191.
    QTest::newRow("left one measure: a data column per body column, a grand-total row only")
        << Columns { region } << Columns {} << Columns { sales, units } << Measures { Measure::Sum }
        << int(Measure::Sum) << 0 << "Sum" << regionsAndTotal << QStringList { "Sales|Units" }
        << QStringList { "100|10", "70|10", "9|1", "-|-", "5|1", "7|1", "191|23" };
    // South has a dash as its sum but a count of 2, so its rows are counted although they give no
    // sum. The counts 1 + 5 + 1 + 2 + 1 + 1 make 11.
    QTest::newRow("left many measures: a measure per body column")
        << Columns { region } << Columns {} << Columns { sales }
        << Measures { Measure::Sum, Measure::Count } << int(Measure::None) << 0 << "Sales"
        << regionsAndTotal << QStringList { "Sum|Count" }
        << QStringList { "100|1", "70|5", "9|1", "-|2", "5|1", "7|1", "191|11" };
    QTest::newRow("top one measure: a grand-total column only")
        << Columns {} << Columns { year } << Columns { sales, units } << Measures { Measure::Sum }
        << int(Measure::Sum) << 0 << "Sum" << QStringList { "Sales", "Units" }
        << QStringList { "2020|2021|Grand Total" } << QStringList { "51|140|191", "9|14|23" };
    QTest::newRow("top many measures: a measure per body row")
        << Columns {} << Columns { year } << Columns { units }
        << Measures { Measure::Sum, Measure::Count } << int(Measure::None) << 0 << "Units"
        << QStringList { "Sum", "Count" } << QStringList { "2020|2021|Grand Total" }
        << QStringList { "9|14|23", "7|4|11" };
    // An empty text and a dash differ: South has no rows for 2020 and so an empty cell, but rows
    // without a sum for 2021 and so a dash. The bottom row adds the years up to 51 and 140, and
    // the corner to 191.
    QTest::newRow("left and top: absent combinations empty, totals from left, top and grand")
        << Columns { region } << Columns { year } << Columns { sales } << Measures { Measure::Sum }
        << int(Measure::Sum) << 0 << "Sales - Sum" << regionsAndTotal
        << QStringList { "2020|2021|Grand Total" }
        << QStringList { "|100|100", "30|40|70", "9||9", "|-|-", "5||5", "7||7", "51|140|191" };
    // With no keys on either side, the data columns take the left strip and the measures the top
    // strip.
    QTest::newRow("no headers: the grand totals, an empty title")
        << Columns {} << Columns {} << Columns { sales, units }
        << Measures { Measure::Sum, Measure::Count } << int(Measure::None) << 0 << ""
        << QStringList { "Sales", "Units" } << QStringList { "Sum|Count" }
        << QStringList { "191|11", "23|11" };
}

void TestPivotBlock::layouts()
{
    QFETCH(Columns, left);
    QFETCH(Columns, top);
    QFETCH(Columns, data);
    QFETCH(Measures, measures);
    QFETCH(int, blockMeasure);
    QFETCH(int, dataIndex);
    PivotResult result;
    QVERIFY(result.compute(fixture(), pivotRequest(left, top, data, measures, true)));
    const auto block = result.block(PivotTableDataType(blockMeasure), dataIndex);
    QVERIFY(block->build(result.cancelFlag, result.cancelMutex));
    QAbstractItemModelTester tester(block->bodyModel());

    // QTEST compares with the named column of the current data row, so the expected values need no
    // QFETCH.
    QTEST(block->titleLabel()->text(), "title");
    QTEST(stripRows(*block->leftHeader()), "leftStrip");
    QTEST(stripRows(*block->topHeader()), "topStrip");
    QTEST(bodyRows(*block->bodyModel()), "body");
    // The strips line up with the body: one strip row per body row, one column per column.
    QCOMPARE(block->leftHeader()->rowCount(), block->bodyModel()->rowCount());
    QCOMPARE(block->topHeader()->columnCount(), block->bodyModel()->columnCount());
}

// The header-set model's edge query reports a run of no rows there; it must not become an
// empty label and body row above the grand total.
void TestPivotBlock::tableWithoutDataRows()
{
    PivotResult result;
    // The text has a header line and no rows.
    QVERIFY(result.compute("Region,Sales\n",
                           pivotRequest({ 0 }, {}, { 1 }, { Measure::Sum, Measure::Count }, true)));
    const auto block = result.block(Measure::None, 0);
    QVERIFY(block->build(result.cancelFlag, result.cancelMutex));
    QCOMPARE(stripRows(*block->leftHeader()), QStringList({ "Grand Total" }));
    // Without rows there is no number to sum, hence the dash, whereas the count is a real 0.
    QCOMPARE(bodyRows(*block->bodyModel()), QStringList({ "-|0" }));
}

void TestPivotBlock::numberTexts_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("measure");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("separators");
    QTest::addColumn<QString>("text");

    const QByteArray manyRows = repeatedRows(1234, "A,1\n");
    // The mean is (1000 + 1469) / 2 = 1234.5, which has both a thousands group and a decimal part,
    // so swapped separators would show.
    const QByteArray twoValues = "Key,Value\nA,1000\nA,1469\n";
    QTest::newRow("a count is an integer, grouped")
        << manyRows << int(Measure::Count) << int(DOT_DECIMAL) << true << "1,234";
    QTest::newRow("a count without separators")
        << manyRows << int(Measure::Count) << int(DOT_DECIMAL) << false << "1234";
    QTest::newRow("a sum is a number, not a count")
        << manyRows << int(Measure::Sum) << int(DOT_DECIMAL) << true << "1,234";
    QTest::newRow("a mean under comma decimal, grouped")
        << twoValues << int(Measure::Mean) << int(COMMA_DECIMAL) << true << "1.234,5";
    QTest::newRow("a mean under comma decimal, plain")
        << twoValues << int(Measure::Mean) << int(COMMA_DECIMAL) << false << "1234,5";
}

void TestPivotBlock::numberTexts()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, measure);
    QFETCH(int, format);
    QFETCH(bool, separators);
    PivotResult result;
    QVERIFY(result.compute(csv, pivotRequest({ 0 }, {}, { 1 }, { Measure(measure) }, false)));
    // Separators are chosen when the block is requested; the decimal format follows through the
    // settings after the build.
    const auto block = result.block(Measure(measure), 0, separators);
    QVERIFY(block->build(result.cancelFlag, result.cancelMutex));
    block->setSettings(withNumberFormat(format));
    // One key, one measure and no totals leave a single body cell.
    const QModelIndex cell = block->bodyModel()->index(0, 0);
    QTEST(cell.data().toString(), "text");
    // Count and sum both read 1,234 here, so this flag is what tells them apart.
    QCOMPARE(cell.data(AnalysisTableModel::IntegerFlagRole).toBool(),
             measure == int(Measure::Count));
}

void TestPivotBlock::newSettingsReformatAtOnce()
{
    PivotResult result;
    QVERIFY(result.compute("Key,Value\nA,1000\nA,1469\n",
                           pivotRequest({ 0 }, {}, { 1 }, { Measure::Mean }, false)));
    const auto block = result.block(Measure::Mean, 0);
    QVERIFY(block->build(result.cancelFlag, result.cancelMutex));
    // The index is kept across the change of settings. The text is asked for anew each time and
    // must follow the format, while the number behind it stays 1234.5.
    const QModelIndex cell = block->bodyModel()->index(0, 0);
    QCOMPARE(cell.data().toString(), QStringLiteral("1234.5"));
    block->setSettings(withNumberFormat(COMMA_DECIMAL));
    QCOMPARE(cell.data().toString(), QStringLiteral("1234,5"));
    QCOMPARE(cell.data(AnalysisTableModel::NumberRole).toDouble(), 1234.5);
}

void TestPivotBlock::cancelDuringTheFill_data()
{
    QTest::addColumn<Columns>("left");
    QTest::addColumn<Columns>("top");
    QTest::addColumn<bool>("fromProgress");
    // Without left headers the first report goes out unthrottled; the flag set on it ends the
    // build at that report.
    QTest::newRow("set on the first progress report") << Columns {} << Columns { year } << true;
    // Set while a model job lets events run; the next report sees it before it throttles.
    QTest::newRow("set while the key models are sorted")
        << Columns { region } << Columns { year } << false;
}

void TestPivotBlock::cancelDuringTheFill()
{
    QFETCH(Columns, left);
    QFETCH(Columns, top);
    QFETCH(bool, fromProgress);
    PivotResult result;
    QVERIFY(result.compute(fixture(), pivotRequest(left, top, { sales }, { Measure::Sum }, true)));
    const auto block = result.block(Measure::Sum, 0);
    // Connected before the cancelling slot. Slots run in the order of connection, so the spy has
    // recorded the report by the time the flag is set.
    QSignalSpy reports(block.get(), &PivotTable::updateProgressSignal);
    // The zero timer fires only when events are processed, and nothing before build() does that,
    // so the flag is set from inside the build.
    if (fromProgress)
        connect(block.get(), &PivotTable::updateProgressSignal, this,
                [&result] { result.setCanceled(true); });
    else
        QTimer::singleShot(0, this, [&result] { result.setCanceled(true); });
    // A cancelled build reports false.
    QVERIFY(!block->build(result.cancelFlag, result.cancelMutex));
    // One report means that the build stopped there and sent no further one.
    if (fromProgress)
        QCOMPARE(reports.count(), 1);
    // The body is left as far as it was filled: its rows were never reached.
    QVERIFY(block->bodyModel());
    // A cell that was never filled gives an invalid variant and not a zero, so looking at the
    // first row is enough to tell.
    for (int column = 0; column < block->bodyModel()->columnCount(); ++column)
        QVERIFY(
            !block->bodyModel()->index(0, column).data(AnalysisTableModel::NumberRole).isValid());
}

QTEST_MAIN(TestPivotBlock)
#include "tst_analysis_pivotblock.moc"
