/*
 * Checks the text a pivot block puts on the clipboard, as CSV and as tab-separated plain text, and
 * how a header click and the copy shortcut act on a block. The copy tests compute a result from a
 * few lines of CSV, build one block from it, trigger the copy and compare the clipboard line by
 * line. A full copy runs from the title through the column headers to the body, with empty fields
 * where a label spans several cells. The clipboard is shared between the tests, so it is emptied
 * before each of them.
 */
#include "analysis/analysisheaderwidget.h"
#include "analysis/analysistablemodel.h"
#include "analysis/analysistableview.h"
#include "analysis/pivottable.h"
#include "pivotresult.h"

#include <QApplication>
#include <QClipboard>
#include <QItemSelectionModel>
#include <QLabel>
#include <QMimeData>
#include <QtTest>

namespace {

using Measure = PivotTableDataType;
using Columns = std::vector<std::int32_t>;

// East spans two rows over the cities A and B, then West over A.
const QByteArray regionsAndCities
    = "Region,City,Year,Sales,Units\nWest,A,2021,1,10\nEast,B,2020,2,20\nEast,A,2021,3,30\n";

// Text that ends with a line break leaves one empty string behind the last line, so six copied
// lines give seven entries. Without mime data the list is empty, and value() then yields an empty
// string where at() would read out of range.
QStringList csvLines()
{
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    return mime
        ? QString::fromUtf8(mime->data(QStringLiteral("text/csv"))).split(QStringLiteral("\r\n"))
        : QStringList();
}

// Lines stay whole, tabs and quotes included, because the tests compare the delimiters too.
QStringList plainLines()
{
    const QMimeData *mime = QApplication::clipboard()->mimeData();
    return mime ? mime->text().split(QStringLiteral("\r\n")) : QStringList();
}

// Keeps a computed result and the block built from it together. Members are destroyed in reverse
// order, so the block goes before the result whose cancel flag and mutex were passed to its build.
struct BuiltBlock
{
    PivotResult result;
    std::unique_ptr<PivotTable> block;

    // Stops as soon as the computation fails, and block is then still null. The tests wrap the
    // call in QVERIFY, which leaves the test before the pointer is used.
    bool build(const QByteArray &csv, const PivotTableConfig &config, Measure measure,
               bool separators = false)
    {
        if (!result.compute(csv, config))
            return false;
        block = result.block(measure, 0, separators);
        return block->build(result.cancelFlag, result.cancelMutex);
    }
};

} // namespace

// The macro specialises a Qt template, so it has to stand at global scope, behind the unnamed
// namespace that holds the alias.
Q_DECLARE_METATYPE(Columns)

class TestPivotCopy : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void leftOneMeasureCopy();
    void cornerOfLeftAndTop();
    void spannedTopColumnsKeepTheirFields();
    void titleWithADelimiterStaysOneField_data();
    void titleWithADelimiterStaysOneField();
    void groupedNumberQuotedInBothTexts();
    void blankHeaderNamesGiveEmptyFields();
    void leftLabelSelectsTheGroupsBodyRows();
    void onlyCtrlCCopies();
};

// Qt Test calls this before every test function and every data row, so no test can pass on text
// copied by an earlier one.
void TestPivotCopy::init()
{
    PivotRecords::registerMetaTypes();
    QApplication::clipboard()->clear();
}

void TestPivotCopy::leftOneMeasureCopy()
{
    BuiltBlock built;
    QVERIFY(built.build(regionsAndCities,
                        pivotRequest({ 0, 1 }, {}, { 3, 4 }, { Measure::Sum }, true),
                        Measure::Sum));
    built.block->onCopyTable();
    const QStringList lines = csvLines();
    // Four columns give three commas in the title line. B has an empty Region field because East
    // is written once for its two rows. The totals are 1 + 2 + 3 = 6 and 10 + 20 + 30 = 60.
    QCOMPARE(lines.mid(0, 6),
             QStringList({ "Sum,,,", "Region,City,Sales,Units", "East,A,3,30", ",B,2,20",
                           "West,A,1,10", "Grand Total,,6,60" }));
    // Every line ends with CR LF, the last one too.
    QCOMPARE(lines.size(), 7);
    QVERIFY(lines.back().isEmpty());
    QCOMPARE(plainLines().at(1), QStringLiteral("Region\tCity\tSales\tUnits"));
}

void TestPivotCopy::cornerOfLeftAndTop()
{
    BuiltBlock built;
    QVERIFY(built.build(regionsAndCities,
                        pivotRequest({ 0 }, { 2 }, { 3 }, { Measure::Sum }, false), Measure::Sum));
    built.block->onCopyTable();
    const QStringList lines = csvLines();
    // The corner field joins the left and top names with one backslash, doubled here by C++
    // escaping. West has no 2020 record, so that field is empty, not 0, and the 1 stays under
    // 2021.
    QCOMPARE(lines.mid(0, 4),
             QStringList({ "Sales - Sum,,", "Region\\Year,2020,2021", "East,2,3", "West,,1" }));
}

void TestPivotCopy::spannedTopColumnsKeepTheirFields()
{
    BuiltBlock built;
    // Year over Region and City: 2021 spans (West, A) and (East, A), so its second column
    // has no item of its own.
    QVERIFY(built.build(regionsAndCities,
                        pivotRequest({}, { 2, 0 }, { 3 }, { Measure::Sum }, false), Measure::Sum));
    built.block->onCopyTable();
    const QStringList lines = csvLines();
    // The data columns are 2020 East, 2021 East and 2021 West. The comma after 2021 holds the
    // place of the column under the span; without it the Year line would be one field shorter than
    // the lines below.
    QCOMPARE(lines.mid(0, 4),
             QStringList({ "Sum,,,", "Year,2020,2021,", "Region,East,East,West", "Sales,2,3,1" }));
}

void TestPivotCopy::titleWithADelimiterStaysOneField_data()
{
    QTest::addColumn<Columns>("left");
    QTest::addColumn<Columns>("top");
    QTest::addColumn<int>("measure");
    QTest::addColumn<QString>("csvTitle");
    QTest::addColumn<QString>("plainTitle");
    // A left header with two measures puts just the column name in the title. Region, Sum and
    // Count make three columns, hence two delimiters after it.
    QTest::newRow("the data column's name alone")
        << Columns { 0 } << Columns {} << int(Measure::None) << "\"Sales, EUR\",,"
        << "\"Sales, EUR\"\t\t";
    // With a top header the measure joins the title. The columns are now Region, 2020 and 2021,
    // again three.
    QTest::newRow("the name with the measure")
        << Columns { 0 } << Columns { 1 } << int(Measure::Sum) << "\"Sales, EUR - Sum\",,"
        << "\"Sales, EUR - Sum\"\t\t";
}

void TestPivotCopy::titleWithADelimiterStaysOneField()
{
    QFETCH(Columns, left);
    QFETCH(Columns, top);
    QFETCH(int, measure);
    BuiltBlock built;
    const QByteArray csv = "Region,Year,\"Sales, EUR\"\nEast,2020,1\nWest,2021,2\n";
    PivotTableConfig config
        = pivotRequest(left, top, { 2 }, { Measure::Sum, Measure::Count }, false);
    // The None row keeps Sum and Count, so that one block shows several measures; the Sum row has
    // to be left with a single one.
    if (measure != int(Measure::None))
        config.showCount = false;
    QVERIFY(built.build(csv, config, Measure(measure)));
    // Shows that the comma really reached the title, so the quoting below is put to the test.
    QVERIFY(built.block->titleLabel()->text().contains(QStringLiteral("Sales, EUR")));
    built.block->onCopyTable();
    QTEST(csvLines().value(0), "csvTitle");
    QTEST(plainLines().value(0), "plainTitle");
}

void TestPivotCopy::groupedNumberQuotedInBothTexts()
{
    BuiltBlock built;
    // 1000 + 234.5 = 1234.5, which reads 1,234.5 with separators on. Unquoted, its comma would
    // split the number into two CSV fields; the plain text quotes it as well, although its
    // delimiter is a tab.
    QVERIFY(built.build("Key,Value\nA,1000\nA,234.5\n",
                        pivotRequest({ 0 }, {}, { 1 }, { Measure::Sum }, false), Measure::Sum,
                        true));
    built.block->onCopyTable();
    QCOMPARE(csvLines().value(2), QStringLiteral("A,\"1,234.5\""));
    QCOMPARE(plainLines().value(2), QStringLiteral("A\t\"1,234.5\""));
}

void TestPivotCopy::blankHeaderNamesGiveEmptyFields()
{
    BuiltBlock built;
    // Both header names are a single space. The corner then comes out empty, without the blanks
    // and without the backslash that joins two real names.
    QVERIFY(built.build(" , ,Sales\nEast,2020,5\n",
                        pivotRequest({ 0 }, { 1 }, { 2 }, { Measure::Sum }, false), Measure::Sum));
    built.block->onCopyTable();
    QCOMPARE(csvLines().value(1), QStringLiteral(",2020"));
    QCOMPARE(csvLines().value(2), QStringLiteral("East,5"));
}

void TestPivotCopy::leftLabelSelectsTheGroupsBodyRows()
{
    BuiltBlock built;
    QVERIFY(built.build(regionsAndCities,
                        pivotRequest({ 0, 1 }, {}, { 3, 4 }, { Measure::Sum }, true),
                        Measure::Sum));
    PivotTable &block = *built.block;
    block.show();
    QVERIFY(QTest::qWaitForWindowExposed(&block));
    AnalysisTableView *body = block.bodyView();
    // Row 3 is the grand total, below two East rows and one West row. This cell and the top header
    // range are selected beforehand to show that the click drops both.
    body->selectionModel()->select(body->model()->index(3, 1), QItemSelectionModel::Select);
    AnalysisHeaderWidget *top = block.topHeader();
    top->setRangeSelected(QTableWidgetSelectionRange(0, 0, 0, 0), true);

    AnalysisHeaderWidget *left = block.leftHeader();
    // Item views take mouse events on their viewport, and visualItemRect() gives the rectangle in
    // viewport coordinates.
    const QRect east = left->visualItemRect(left->item(0, 0));
    QTest::mouseClick(left->viewport(), Qt::LeftButton, Qt::NoModifier, east.center());

    // Compared as a set, since the order of selectedIndexes() is not fixed.
    QSet<std::pair<int, int>> selected;
    for (const QModelIndex &index : body->selectionModel()->selectedIndexes())
        selected.insert({ index.row(), index.column() });
    const QSet<std::pair<int, int>> eastRows { { 0, 0 }, { 0, 1 }, { 1, 0 }, { 1, 1 } };
    QCOMPARE(selected, eastRows);
    QVERIFY(top->selectedRanges().isEmpty());
}

void TestPivotCopy::onlyCtrlCCopies()
{
    BuiltBlock built;
    QVERIFY(built.build(regionsAndCities, pivotRequest({ 0 }, {}, { 3 }, { Measure::Sum }, false),
                        Measure::Sum));
    PivotTable &block = *built.block;
    AnalysisTableView *body = block.bodyView();
    body->selectionModel()->select(body->model()->index(0, 0), QItemSelectionModel::Select);

    // The variant with Shift has to come before the real copy, while the clipboard is still empty
    // from init(); afterwards the CSV format would be there in any case.
    QTest::keyClick(&block, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(!QApplication::clipboard()->mimeData()
            || !QApplication::clipboard()->mimeData()->hasFormat(QStringLiteral("text/csv")));
    QTest::keyClick(&block, Qt::Key_C, Qt::ControlModifier);
    // A selected body cell is copied as its value alone, without title or headers: East sums to 2
    // + 3 = 5.
    QCOMPARE(csvLines().value(0), QStringLiteral("5"));
}

// Widgets and the clipboard need an application object, which this macro creates before the tests
// run. The moc output is included below because the Q_OBJECT class is defined in this source file.
QTEST_MAIN(TestPivotCopy)
#include "tst_analysis_pivotcopy.moc"
