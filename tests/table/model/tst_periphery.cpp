/*
 * Checks table model helpers that read, look up, collapse, sample or rewrite cells, and the
 * estimate of the memory a file needs to open. Most tests write a small CSV into a temporary
 * fixture folder, load it into a fresh model and compare cells flattened to strings, so a failure
 * prints readable rows. The memory estimates work on files of a set size without loading a model.
 * Tests with a table of cases take them from the slot of the same name ending in _data, which Qt
 * Test runs before init, so such a slot cannot use the fixture or the model. The paste and
 * transform tests run the same work with a flag on and off and expect equal results, then cancel a
 * running operation and expect a refusal.
 */
#include "core/gziputils.h"
#include "core/utilities_datetime.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"

#include <QAbstractItemModelTester>
#include <QLocale>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

using TextMap = QMap<QString, QString>;
using TextsMap = QMap<QString, QStringList>;

// Rows of comma-separated cells, one line each.
QByteArray csvOf(const QStringList &lines)
{
    // Cells are joined as they stand, without quoting: {"a,1", "b,2"} gives "a,1\nb,2\n". A cell
    // holding a comma, quote or line break has to be written as CSV by hand, as the line break
    // tests do.
    return lines.join(QLatin1Char('\n')).toUtf8() + '\n';
}

// rows x cols cells "r<row>c<col>".
QByteArray gridCsv(int rows, int cols)
{
    // gridCsv(2, 2) gives "r0c0,r0c1\nr1c0,r1c1\n". Since the text names the place it was loaded
    // from, an expected value such as "r2c3" also proves that the right cell was read.
    QByteArray csv;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c > 0)
                csv += ',';
            csv += QStringLiteral("r%1c%2").arg(r).arg(c).toUtf8();
        }
        csv += '\n';
    }
    return csv;
}

// A cell list as "row,col=value" lines, the same for every index kind.
QStringList cellsText(const RangeVector &cells)
{
    // Only the start of a range and its value are shown, so type, end and index type need checks
    // of their own. A cell with a null value ends in "=".
    QStringList out;
    for (const Range &cell : cells)
        out << QStringLiteral("%1,%2=%3")
                   .arg(cell.startRow)
                   .arg(cell.startCol)
                   .arg(cell.value.toString());
    return out;
}

QStringList texts(const std::vector<QVariant> &values)
{
    QStringList out;
    for (const QVariant &value : values)
        out << value.toString();
    return out;
}

// Every data cell, hidden ones included, row by row.
QStringList dataRows(const TableModel &model)
{
    // Reads the stored data rather than the model's visible rows, so a test can tell a hidden row
    // from a removed one. A row "x,1" comes out as "x|1".
    QStringList out;
    for (int r = 0; r < model.getDataRowCount(); ++r) {
        QStringList line;
        for (int c = 0; c < model.getDataColCount(); ++c)
            line << model.tableData.getRawCellData(r, c).toString();
        out << line.join(QLatin1Char('|'));
    }
    return out;
}

// The end is set equal to the start on purpose: a Row, Column or Block range made here still has
// to reach past that one cell, which shows that the sampling goes by the type and the start.
Range rangeOf(RangeType type, int row, int col)
{
    Range range(type, 1);
    range.startRow = row;
    range.startCol = col;
    range.endRow = row;
    range.endCol = col;
    return range;
}

// A file of the given size whose head is line repeated count times; the rest is filler
// without line ends, past the lines the estimate reads.
QByteArray sizedFile(const QByteArray &line, int count, qint64 size)
{
    // The head is never cut: if the repeated lines already exceed size, the result is longer than
    // asked. With a 100-byte line and count 500 the head takes 50,000 bytes and filler makes up
    // the rest.
    QByteArray bytes = line.repeated(count);
    if (bytes.size() < size)
        bytes += QByteArray(size - bytes.size(), 'x');
    return bytes;
}

constexpr qint64 mib = 1048576;

} // namespace

// init and cleanup run around every data row, not just once per test function, so no row sees a
// model or file left by another.
class TestPeriphery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void findHeaderColumns_data();
    void findHeaderColumns();
    void findHeaderColumnsOnAnyModel();
    void keyValueMaps_data();
    void keyValueMaps();
    void keyValuesMap_data();
    void keyValuesMap();
    void keyValuesMapKeepsLongTexts();
    void columnLookupCells_data();
    void columnLookupCells();
    void removeRowsBetweenEdges_data();
    void removeRowsBetweenEdges();
    void collapseSortedGroups();
    void columnValueTypeFlags_data();
    void columnValueTypeFlags();

    void lineBreakReplacementText_data();
    void lineBreakReplacementText();
    void lineBreakCellsAroundHiddenRows();
    void largeLineBreakCountRunsAsCellOperation();
    void writeLineBreakReplacements();
    void sampleRangeValues_data();
    void sampleRangeValues();
    void detectSelectionDateTimeFormat_data();
    void detectSelectionDateTimeFormat();
    void estimateOpenMemory_data();
    void estimateOpenMemory();
    void estimateOpenMemoryOfPackedFile();
    void preparePasteCells();
    void cancelledPastePreparation();
    void prepareCellTransform();

private:
    bool load(const QByteArray &csv);

    // Members are destroyed in reverse order, so the tester goes before the model it watches, and
    // the model before the folder that holds its file. Keep this order when adding members.
    std::unique_ptr<TableDataFixture> fixture;
    std::unique_ptr<TableModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

void TestPeriphery::initTestCase()
{
    // Pins the default locale, so texts read or written through a default QLocale do not depend on
    // the machine that runs the tests.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    // Registration lets a RangeVector travel as the argument of a queued signal.
    qRegisterMetaType<RangeVector>();
}

void TestPeriphery::init()
{
    fixture = std::make_unique<TableDataFixture>();
    QVERIFY(fixture->isValid());
    // Points the variable at this test's own folder. It is set again for each run because the
    // fixture, and with it the folder, is new each time.
    qputenv("ZBRX_RUN_ROOT", fixture->filesFolder().toUtf8());
}

void TestPeriphery::cleanup()
{
    // The order matters: the tester holds a plain pointer to the model, and the model was loaded
    // from a file in the fixture's folder.
    tester.reset();
    model.reset();
    fixture.reset();
}

// Replaces the current model with one loaded from csv. It returns a bool instead of using QVERIFY,
// because a failed check inside a helper would only leave the helper; callers wrap the call in
// QVERIFY so that the test itself stops. A table without rows counts as a failure.
bool TestPeriphery::load(const QByteArray &csv)
{
    // Must go before the model is replaced below, since that assignment destroys the model the old
    // tester is still connected to.
    tester.reset();
    const QString path = fixture->write(QStringLiteral("table.csv"), csv);
    if (path.isEmpty())
        return false;
    model = std::make_unique<TableModel>(false);
    tester = std::make_unique<QAbstractItemModelTester>(
        model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    // The tester is already attached, so the signals sent during loading are checked for
    // consistency too. Separator, encoding and CSV dialect are passed explicitly.
    model->loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                    INT_MAX);
    return model->getDataRowCount() > 0;
}

void TestPeriphery::findHeaderColumns_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<int>("minMatches");
    QTest::addColumn<int>("headerRow");
    QTest::addColumn<std::vector<int>>("columns");

    // The first row has no matching cell, so the header is expected at row 1, with "Stable ID" in
    // column 1 and "User Value" in column 2.
    const QByteArray settings
        = csvOf({ QStringLiteral("# settings of the program,,"),
                  QStringLiteral("Note,Stable ID,User Value"), QStringLiteral("a,id.one,1") });
    QTest::newRow("header below a comment row")
        << settings << QStringList { QStringLiteral("Stable ID"), QStringLiteral("User Value") }
        << -1 << 1 << std::vector<int> { 1, 2 };
    QTest::newRow("lower-case header cell does not match")
        << csvOf({ QStringLiteral("stable id,User Value"), QStringLiteral("a,1") })
        << QStringList { QStringLiteral("Stable ID"), QStringLiteral("User Value") } << -1 << -1
        << std::vector<int> { -1, -1 };
    QTest::newRow("a padded header cell does not match")
        << csvOf({ QStringLiteral("Stable ID ,User Value"), QStringLiteral("a,1") })
        << QStringList { QStringLiteral("Stable ID"), QStringLiteral("User Value") } << -1 << -1
        << std::vector<int> { -1, -1 };
    // Three names are asked for and two are enough: the row still counts as the header, and the
    // missing name keeps its place in the result as -1, giving {1, -1, 2}.
    QTest::newRow("one match short: found, the missing name is -1")
        << settings
        << QStringList { QStringLiteral("Stable ID"), QStringLiteral("Extension"),
                         QStringLiteral("User Value") }
        << 2 << 1 << std::vector<int> { 1, -1, 2 };
    // With minMatches -1 every name has to be found. A row that falls short leaves no partial
    // result: the row is -1 and so is each column, although two names were there.
    QTest::newRow("one match short with minMatches -1: not found")
        << settings
        << QStringList { QStringLiteral("Stable ID"), QStringLiteral("Extension"),
                         QStringLiteral("User Value") }
        << -1 << -1 << std::vector<int> { -1, -1, -1 };

    QStringList late;
    // The fillers take rows 0 to 99, which puts the real header at row 100, the first one past the
    // limit of 100 rows used by the test.
    for (int i = 0; i < 100; ++i)
        late << QStringLiteral("filler %1,x").arg(i);
    late << QStringLiteral("Stable ID,User Value");
    QTest::newRow("nothing among the first 100 rows")
        << csvOf(late) << QStringList { QStringLiteral("Stable ID"), QStringLiteral("User Value") }
        << -1 << -1 << std::vector<int> { -1, -1 };

    QTest::newRow("a later cell with the same text takes the column")
        << csvOf({ QStringLiteral("Stable ID,User Value,Stable ID") })
        << QStringList { QStringLiteral("Stable ID"), QStringLiteral("User Value") } << -1 << 0
        << std::vector<int> { 2, 1 };
    // Only one distinct name can match here, while minMatches -1 asks for two matches, so the row
    // is refused. In the next case one match is enough and both entries get column 1.
    QTest::newRow("two equal names count once")
        << csvOf({ QStringLiteral("Stable ID,User Value") })
        << QStringList { QStringLiteral("Stable ID"), QStringLiteral("Stable ID") } << -1 << -1
        << std::vector<int> { -1, -1 };
    QTest::newRow("two equal names with minMatches 1 share the column")
        << csvOf({ QStringLiteral("x,Stable ID") })
        << QStringList { QStringLiteral("Stable ID"), QStringLiteral("Stable ID") } << 1 << 0
        << std::vector<int> { 1, 1 };
}

void TestPeriphery::findHeaderColumns()
{
    QFETCH(QByteArray, csv);
    QFETCH(QStringList, names);
    QFETCH(int, minMatches);
    QFETCH(int, headerRow);
    QFETCH(std::vector<int>, columns);
    QVERIFY(load(csv));

    // Neither -2 nor a vector holding 7 is an expected result, so the comparisons fail if the call
    // leaves its outputs untouched or appends to the vector.
    int row = -2;
    std::vector<int> found { 7 };
    TableModel::findHeaderColumns(model.get(), row, found, names, minMatches, 100, 100);
    QCOMPARE(row, headerRow);
    QCOMPARE(found, columns);

    int rowOnly = -2;
    // The row-only variant must agree with the full search on the same input, including -1 when
    // nothing is found.
    TableModel::findHeaderRow(model.get(), rowOnly, names, minMatches, 100, 100);
    QCOMPARE(rowOnly, headerRow);
}

void TestPeriphery::findHeaderColumnsOnAnyModel()
{
    // A plain Qt model shows that the search needs nothing specific to TableModel. Most of its
    // cells have no item, so empty cells are passed over on the way to row 2. The model takes
    // ownership of the items set below.
    QStandardItemModel items(3, 3);
    items.setItem(2, 1, new QStandardItem(QStringLiteral("Stable ID")));
    items.setItem(2, 2, new QStandardItem(QStringLiteral("User Value")));
    const QStringList names { QStringLiteral("Stable ID"), QStringLiteral("User Value") };

    int row = -2;
    std::vector<int> columns;
    TableModel::findHeaderColumns(&items, row, columns, names, -1, 100, 100);
    QCOMPARE(row, 2);
    // The extra parentheses are needed: the preprocessor would otherwise split the braced list at
    // its comma into two macro arguments.
    QCOMPARE(columns, (std::vector<int> { 1, 2 }));

    // The scan stops at maxRows and maxCols.
    TableModel::findHeaderColumns(&items, row, columns, names, -1, 2, 100);
    QCOMPARE(row, -1);
    // With two columns scanned, "Stable ID" in column 1 is still within reach but "User Value" in
    // column 2 is not. As both names are required, even the one in reach is reported as -1.
    TableModel::findHeaderColumns(&items, row, columns, names, -1, 100, 2);
    QCOMPARE(row, -1);
    QCOMPARE(columns, (std::vector<int> { -1, -1 }));
}

void TestPeriphery::keyValueMaps_data()
{
    QTest::addColumn<int>("keyCol");
    QTest::addColumn<int>("valueCol");
    QTest::addColumn<int>("headerRow");
    QTest::addColumn<bool>("skipEmpty");
    QTest::addColumn<TextMap>("expected");

    const QString a = QStringLiteral("a");
    const QString b = QStringLiteral("b");
    const QString c = QStringLiteral("c");
    // Row 3 holds "a" with an empty value and comes after "a,1", so "a" ends up empty. With
    // skipEmpty in the next case that row is passed over and "1" stays. A null and an empty
    // QString compare equal, so QString() matches either.
    QTest::newRow("a later row replaces an earlier one")
        << 0 << 1 << 0 << false << TextMap { { a, QString() }, { b, "2" }, { c, "3" } };
    QTest::newRow("an empty later value is skipped")
        << 0 << 1 << 0 << true << TextMap { { a, "1" }, { b, "2" }, { c, "3" } };
    QTest::newRow("header row -1 takes every row")
        << 0 << 1 << -1 << true
        << TextMap { { "key", "value" }, { a, "1" }, { b, "2" }, { c, "3" } };
    QTest::newRow("a header row below -1 reads from the first row")
        << 0 << 1 << -5 << true
        << TextMap { { "key", "value" }, { a, "1" }, { b, "2" }, { c, "3" } };
    // The table has 5 rows and 2 columns, so 5 and 2 are the first values out of range. They give
    // an empty map, whereas a negative value column still yields the keys with empty texts.
    QTest::newRow("header row at the row count: empty") << 0 << 1 << 5 << false << TextMap {};
    QTest::newRow("value column at the column count: empty") << 0 << 2 << 0 << false << TextMap {};
    QTest::newRow("key column at the column count: empty") << 2 << 1 << 0 << false << TextMap {};
    QTest::newRow("a negative value column reads empty texts")
        << 0 << -1 << 0 << false
        << TextMap { { a, QString() }, { b, QString() }, { c, QString() } };
    QTest::newRow("a negative value column skipped when empty")
        << 0 << -1 << 0 << true << TextMap {};
}

void TestPeriphery::keyValueMaps()
{
    QFETCH(int, keyCol);
    QFETCH(int, valueCol);
    QFETCH(int, headerRow);
    QFETCH(bool, skipEmpty);
    // The alias is needed in this macro: a written-out QMap<QString, QString> would be split at
    // its comma.
    QFETCH(TextMap, expected);
    QVERIFY(load(csvOf({ QStringLiteral("key,value"), QStringLiteral("a,1"), QStringLiteral("b,2"),
                         QStringLiteral("a,"), QStringLiteral("c,3") })));
    QCOMPARE(model->rowCount(), 5);
    QCOMPARE(model->columnCount(), 2);

    const TextMap sorted
        = TableModel::getKeyValueSortedMap(model.get(), keyCol, valueCol, headerRow, skipEmpty);
    QCOMPARE(sorted, expected);
    const QHash<QString, QString> hash
        = TableModel::getKeyValueMap(model.get(), keyCol, valueCol, headerRow, skipEmpty);
    // QHash has no fixed order, so its entries go into a sorted map, which lets both variants be
    // compared with the same expected value.
    TextMap fromHash;
    for (auto it = hash.cbegin(); it != hash.cend(); ++it)
        fromHash.insert(it.key(), it.value());
    QCOMPARE(fromHash, expected);
}

void TestPeriphery::keyValuesMap_data()
{
    QTest::addColumn<std::vector<int>>("valueCols");
    QTest::addColumn<int>("headerRow");
    QTest::addColumn<TextsMap>("expected");

    // Column 2 is asked for before column 1, so "k1,p,q" gives {"q", "p"}. For "k2" the row
    // "k2,t,u" comes last and replaces "k2,r,s" as a whole, giving {"u", "t"}.
    QTest::newRow("values in the order the columns were given")
        << std::vector<int> { 2, 1 } << 0
        << TextsMap { { "k1", { "q", "p" } }, { "k2", { "u", "t" } } };
    QTest::newRow("a later row replaces an earlier one")
        << std::vector<int> { 1 } << 0 << TextsMap { { "k1", { "p" } }, { "k2", { "t" } } };
    QTest::newRow("header row at the row count: empty")
        << std::vector<int> { 1 } << 4 << TextsMap {};
    // Column 3 does not exist in this three-column table. One such column empties the whole map;
    // the values of the valid column 1 are not returned alone.
    QTest::newRow("a value column at the column count: empty")
        << std::vector<int> { 1, 3 } << 0 << TextsMap {};
    QTest::newRow("no value columns: empty") << std::vector<int> {} << 0 << TextsMap {};
}

void TestPeriphery::keyValuesMap()
{
    QFETCH(std::vector<int>, valueCols);
    QFETCH(int, headerRow);
    QFETCH(TextsMap, expected);
    QVERIFY(load(csvOf({ QStringLiteral("key,one,two"), QStringLiteral("k1,p,q"),
                         QStringLiteral("k2,r,s"), QStringLiteral("k2,t,u") })));
    QCOMPARE(TableModel::getKeyValuesMap(model.get(), 0, valueCols, headerRow), expected);
}

void TestPeriphery::keyValuesMapKeepsLongTexts()
{
    // Key and value must come back with all 5000 characters; a text shortened on the way would
    // fail the comparison.
    const QString key(5000, QLatin1Char('k'));
    const QString value(5000, QLatin1Char('v'));
    QVERIFY(load(csvOf({ QStringLiteral("key,value"), key + QLatin1Char(',') + value })));
    const TextsMap map = TableModel::getKeyValuesMap(model.get(), 0, { 1 }, 0);
    QCOMPARE(map, (TextsMap { { key, { value } } }));
}

void TestPeriphery::columnLookupCells_data()
{
    QTest::addColumn<int>("keyCol");
    QTest::addColumn<int>("firstOutCol");
    QTest::addColumn<int>("headerRow");
    QTest::addColumn<QStringList>("cells");

    // "k1" stands in rows 1 and 4 and gets its three values both times, while "k2" in row 2 is not
    // in the map and leaves a gap. The table has only columns 0 and 1, so cells are also returned
    // for columns 2 and 3, past its right edge.
    QTest::newRow("a missing key writes nothing, three values three cells")
        << 0 << 1 << 0
        << QStringList { "1,1=a", "1,2=b", "1,3=c", "3,1=z", "4,1=a", "4,2=b", "4,3=c" };
    QTest::newRow("header row -1: the header row takes part too")
        << 0 << 2 << -1 << QStringList { "0,2=head", "1,2=a", "1,3=b", "1,4=c",
                                         "3,2=z",    "4,2=a", "4,3=b", "4,4=c" };
    QTest::newRow("negative key column: nothing") << -1 << 1 << 0 << QStringList {};
    QTest::newRow("negative output column: nothing") << 0 << -1 << 0 << QStringList {};
    QTest::newRow("header row below -1: nothing") << 0 << 1 << -2 << QStringList {};
}

void TestPeriphery::columnLookupCells()
{
    QFETCH(int, keyCol);
    QFETCH(int, firstOutCol);
    QFETCH(int, headerRow);
    QFETCH(QStringList, cells);
    QVERIFY(load(csvOf({ QStringLiteral("id,x"), QStringLiteral("k1,"), QStringLiteral("k2,"),
                         QStringLiteral("k3,"), QStringLiteral("k1,") })));
    const TextsMap map { { "k1", { "a", "b", "c" } }, { "k3", { "z" } }, { "id", { "head" } } };

    RangeVector out;
    // The output starts with a leftover range and lastRow 5, so the checks below also prove that
    // old content is dropped and both last positions go back to -1, even when nothing is written.
    out.push_back(Range(9, 9, 1));
    out.lastRow = 5;
    model->getColumnLookupCells(out, map, keyCol, firstOutCol, headerRow);
    QCOMPARE(cellsText(out), cells);
    QCOMPARE(out.lastRow, -1);
    QCOMPARE(out.lastCol, -1);
    for (const Range &cell : std::as_const(out)) {
        QCOMPARE(cell.type, RangeType::Cell);
        QCOMPARE(cell.indexType, 1);
    }
}

void TestPeriphery::removeRowsBetweenEdges_data()
{
    QTest::addColumn<std::vector<int>>("hiddenRows");
    QTest::addColumn<std::vector<int>>("edges");
    QTest::addColumn<QStringList>("remaining");

    // Rows strictly between two neighbouring edges go: 2 lies between 1 and 3, and 4 between 3 and
    // 5. The edge rows 1, 3 and 5 stay.
    QTest::newRow("first row of every run stays")
        << std::vector<int> {} << std::vector<int> { 1, 3, 5 }
        << QStringList { "h|v", "x|1", "y|2", "z|6" };
    // Edges are visible rows. With data row 2 hidden, visible rows 2, 3 and 4 are data rows 3, 4
    // and 5, so the edges 2 and 4 remove only "y|4". The hidden "x|3" survives between the edges 1
    // and 2.
    QTest::newRow("hidden rows are neither counted nor removed")
        << std::vector<int> { 2 } << std::vector<int> { 1, 2, 4 }
        << QStringList { "h|v", "x|1", "x|3", "y|2", "z|6" };
}

void TestPeriphery::removeRowsBetweenEdges()
{
    QFETCH(std::vector<int>, hiddenRows);
    QFETCH(std::vector<int>, edges);
    QFETCH(QStringList, remaining);
    QVERIFY(load(csvOf({ QStringLiteral("h,v"), QStringLiteral("x,1"), QStringLiteral("x,3"),
                         QStringLiteral("y,2"), QStringLiteral("y,4"), QStringLiteral("z,6") })));
    model->setNumHeaderRows(1);
    model->setHiddenRows(hiddenRows, true);
    // Created after the rows are hidden, so that it counts only signals from the removal itself.
    QSignalSpy removed(model.get(), &QAbstractItemModel::rowsRemoved);

    model->removeRowsBetweenEdges(model->visibleHeaderRows, edges);
    QCOMPARE(dataRows(*model), remaining);
    // Separate runs go in one removal, not one per row.
    QCOMPARE(removed.count(), 1);
    QCOMPARE(model->rowCount(), model->getVisibleRowCount());
}

void TestPeriphery::collapseSortedGroups()
{
    QVERIFY(load(csvOf({ QStringLiteral("key,n"), QStringLiteral("x,1"), QStringLiteral("y,2"),
                         QStringLiteral("x,3") })));
    model->setNumHeaderRows(1);
    // The two "x" rows are not neighbours in the file, yet they end up as one group, of which the
    // earlier row "x|1" is kept.
    model->collapseSortedGroups({ 0 });
    QCOMPARE(dataRows(*model), (QStringList { "key|n", "x|1", "y|2" }));
}

void TestPeriphery::columnValueTypeFlags_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("flags");

    // The flags are bits that add up: 1 for numbers, 2 for dates or times, 4 for other text. "7"
    // and "abc" together give 1 + 4 = 5, and empty cells add nothing.
    QTest::newRow("numbers") << QStringList { "1", "2.5", "" } << 1;
    QTest::newRow("dates") << QStringList { "12/05/2020", "10:30" } << 2;
    QTest::newRow("text") << QStringList { "abc" } << 4;
    QTest::newRow("numbers and text") << QStringList { "7", "abc" } << 5;
    QTest::newRow("only empty cells: 0") << QStringList { "", "" } << 0;
}

void TestPeriphery::columnValueTypeFlags()
{
    QFETCH(QStringList, values);
    QFETCH(int, flags);
    // The header text is no value of the column.
    QStringList lines { QStringLiteral("header text,x") };
    // The second column keeps a row with an empty value from becoming a blank line in the file.
    for (const QString &value : values)
        lines << value + QStringLiteral(",x");
    QVERIFY(load(csvOf(lines)));
    model->setNumHeaderRows(1);
    QCOMPARE(model->getColumnValueTypeFlags(0), flags);
    // The table has two columns, so column 5 is out of range and yields 0 rather than a failure.
    QCOMPARE(model->getColumnValueTypeFlags(5), 0);
}

void TestPeriphery::lineBreakReplacementText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");

    QTest::newRow("CR LF gives one replacement, lone CR and LF one each")
        << QStringLiteral("a\r\nb\rc\nd") << QStringLiteral(" ") << QStringLiteral("a b c d");
    QTest::newRow("LF CR is two line breaks")
        << QStringLiteral("a\n\rb") << QStringLiteral("-") << QStringLiteral("a--b");
    QTest::newRow("empty replacement joins the lines")
        << QStringLiteral("a\r\n\r\nb") << QString() << QStringLiteral("ab");
}

void TestPeriphery::lineBreakReplacementText()
{
    QFETCH(QString, text);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    QVERIFY(load(csvOf({ QStringLiteral("plain,x") })));
    // The text is set directly in the cell, so the mix of CR and LF reaches the replacement
    // exactly as written, with no CSV parsing in between.
    QVERIFY(model->tableData.setCellData(0, 1, text));

    RangeVector out;
    model->getLineBreakReplacements(out, true, replacement);
    QCOMPARE(cellsText(out), QStringList { QStringLiteral("0,1=") + expected });
    // The count is of cells, not of breaks: one cell with three line breaks still gives 1.
    QCOMPARE(model->countCellsWithLineBreaks(true), 1);
}

// From TableModel::longOperationCells cells on the count runs on the document's worker behind
// a progress dialog, which it closes again.
void TestPeriphery::largeLineBreakCountRunsAsCellOperation()
{
    // With the row appended below, the table has 25,001 rows of 4 cells, 100,004 in all. The check
    // against longOperationCells makes the test fail, rather than quietly take the short path, if
    // that limit is raised above this size.
    constexpr int rows = 25000;
    QByteArray csv = TableDataFixture::gridCsv(rows, 4);
    // The only line breaks inside cells are in this last row, one LF and one CR, so the count of 2
    // is reached only if the scan gets to the very end.
    csv += "\"a\nb\",c,\"d\re\",f\n";
    QVERIFY(load(csv));
    QVERIFY(qint64(rows + 1) * 4 >= TableModel::longOperationCells);
    QSignalSpy operationOpened(model.get(), &TableModel::closeLauncherAggresivelySignal);
    QSignalSpy progress(&model->tableData, &TableData::updateProgressSignal);

    QCOMPARE(model->countCellsWithLineBreaks(false), 2);
    QCOMPARE(operationOpened.count(), 1);
    QVERIFY(progress.count() >= 1);
    QVERIFY(!model->progressDialog);
}

void TestPeriphery::lineBreakCellsAroundHiddenRows()
{
    QVERIFY(load("p,\"q\nr\"\n\"s\nt\",u\nv,\"w\rx\"\n"));
    model->setHiddenRows({ 1 }, true);
    QCOMPARE(model->getVisibleRowCount(), 2);

    QCOMPARE(model->countCellsWithLineBreaks(true), 2);
    QCOMPARE(model->countCellsWithLineBreaks(false), 3);

    RangeVector visible;
    model->getLineBreakReplacements(visible, true, QStringLiteral(" "));
    // "w x" comes from data row 2 but is reported at row 1, its visible place once row 1 is
    // hidden. The call with false further down reports data rows, so the same cell is at 2 there;
    // indexType tells the two kinds apart, 1 for visible and 0 for data.
    QCOMPARE(cellsText(visible), (QStringList { "0,1=q r", "1,1=w x" }));
    QVERIFY(std::all_of(visible.begin(), visible.end(),
                        [](const Range &cell) { return cell.indexType == 1; }));

    RangeVector all;
    model->getLineBreakReplacements(all, false, QStringLiteral(" "));
    QCOMPARE(cellsText(all), (QStringList { "0,1=q r", "1,0=s t", "2,1=w x" }));
    QVERIFY(
        std::all_of(all.begin(), all.end(), [](const Range &cell) { return cell.indexType == 0; }));
    QCOMPARE(all.lastRow, -1);
    QCOMPARE(all.lastCol, -1);
}

void TestPeriphery::writeLineBreakReplacements()
{
    QVERIFY(load("p,\"q\nr\"\n\"s\nt\",u\nv,\"w\rx\"\n"));
    model->setHiddenRows({ 1 }, true);
    RangeVector cells;
    model->getLineBreakReplacements(cells, false, QStringLiteral(" "));
    // The write with direction 1 further down puts previousValue back, so the present text has to
    // be stored before the first write changes it.
    for (Range &cell : cells)
        cell.previousValue = model->tableData.getRawCellData(cell.startRow, cell.startCol);
    cells.push_back(Range(0, 0, 2, 1, 0)); // not a Cell range: left alone
    cells.back().value = QStringLiteral("never");

    QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
    QSignalSpy invalidated(&model->tableData, &TableData::statusBarStatsInvalidatedSignal);
    model->writeLineBreakReplacements(cells, 0);
    QCOMPARE(dataRows(*model), (QStringList { "p|q r", "s t|u", "v|w x" }));
    // Three cells are written, but the statistics are invalidated once for the whole call.
    QCOMPARE(invalidated.count(), 1);
    // The hidden row's cell is written without a change notice; the others are at their
    // visible places.
    QCOMPARE(changed.count(), 2);
    QCOMPARE(changed.at(0).at(0).toModelIndex(), model->index(0, 1));
    QCOMPARE(changed.at(1).at(0).toModelIndex(), model->index(1, 1));

    // Direction 0 writes value and direction 1 writes previousValue, so this call undoes the one
    // above, in the hidden row as well.
    model->writeLineBreakReplacements(cells, 1);
    QCOMPARE(dataRows(*model), (QStringList { "p|q\nr", "s\nt|u", "v|w\rx" }));

    // Visible-index cells are written at their visible places.
    RangeVector visible;
    model->getLineBreakReplacements(visible, true, QStringLiteral("+"));
    changed.clear();
    model->writeLineBreakReplacements(visible, 0);
    QCOMPARE(dataRows(*model), (QStringList { "p|q+r", "s\nt|u", "v|w+x" }));
    QCOMPARE(changed.count(), 2);
    // Visible row 1 is data row 2 here, and "s\nt" in the hidden row keeps its line break.
    QCOMPARE(changed.at(1).at(0).toModelIndex(), model->index(1, 1));
}

void TestPeriphery::sampleRangeValues_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<int>("limit");
    QTest::addColumn<QStringList>("values");

    const QByteArray grid = gridCsv(4, 6);
    QTest::newRow("a cell") << grid << RangeVector { Range(2, 3, 1) } << 300
                            << QStringList { "r2c3" };
    QTest::newRow("a row runs from its start to the last column, its end ignored")
        << grid << RangeVector { rangeOf(RangeType::Row, 1, 3) } << 300
        << QStringList { "r1c3", "r1c4", "r1c5" };
    QTest::newRow("a column runs to the last row")
        << grid << RangeVector { rangeOf(RangeType::Column, 1, 2) } << 300
        << QStringList { "r1c2", "r2c2", "r3c2" };
    // The table is 6 columns wide. Row 2 gives five values from column 1 on, and row 3 starts at
    // column 1 again and gives two more until the limit of 7 is reached.
    QTest::newRow("a block row by row up to the limit")
        << grid << RangeVector { rangeOf(RangeType::Block, 2, 1) } << 7
        << QStringList { "r2c1", "r2c2", "r2c3", "r2c4", "r2c5", "r3c1", "r3c2" };
    // A limit of 5 fits into one row of 6 columns, so only row 0 is read. Starting at column 4 it
    // yields two values, and the sample stays below the limit although more rows follow.
    QTest::newRow("block rows counted by the table width")
        << grid << RangeVector { rangeOf(RangeType::Block, 0, 4) } << 5
        << QStringList { "r0c4", "r0c5" };
    // The first cell uses one of the three places and the row takes the other two, so nothing is
    // left for the last range.
    QTest::newRow("the limit spans the ranges")
        << grid << RangeVector { Range(0, 0, 1), rangeOf(RangeType::Row, 3, 0), Range(1, 1, 1) }
        << 3 << QStringList { "r0c0", "r3c0", "r3c1" };
    QTest::newRow("a None range gives nothing")
        << grid << RangeVector { Range(RangeType::None, 1), Range(1, 1, 1) } << 300
        << QStringList { "r1c1" };

    QStringList wide;
    for (int c = 3; c < 303; ++c)
        wide << QStringLiteral("r0c%1").arg(c);
    QTest::newRow("a row of a wide table from column 3: at most 300")
        << gridCsv(1, 400) << RangeVector { rangeOf(RangeType::Row, 0, 3) } << 300 << wide;
}

void TestPeriphery::sampleRangeValues()
{
    QFETCH(QByteArray, csv);
    QFETCH(RangeVector, ranges);
    QFETCH(int, limit);
    QFETCH(QStringList, values);
    QVERIFY(load(csv));

    // The leftover value must be gone afterwards: the call replaces the content of the vector
    // rather than adding to it.
    std::vector<QVariant> out { QVariant(QStringLiteral("stale")) };
    model->sampleRangeValues(out, ranges, limit);
    QCOMPARE(texts(out), values);
}

void TestPeriphery::detectSelectionDateTimeFormat_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("detected");

    QTest::newRow("dates") << csvOf({ "2024-01-05", "2023-12-31", "2022-07-14" }) << true;
    QTest::newRow("texts") << csvOf({ "apple", "pear" }) << false;
}

void TestPeriphery::detectSelectionDateTimeFormat()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, detected);
    QVERIFY(load(csv));
    // The detection takes its cells from the current selection, so the column has to be selected
    // first.
    model->replaceSelection({ rangeOf(RangeType::Column, 0, 0) });

    int kind = -1;
    QString sample;
    QString pattern;
    model->detectSelectionDateTimeFormat(kind, sample, pattern);
    QCOMPARE(kind != DATETIME_NOT_DETECTED, detected);
    // The sample has to be the text of one of the cells; which of them is picked is left open.
    if (detected)
        QVERIFY(QStringList({ "2024-01-05", "2023-12-31", "2022-07-14" }).contains(sample));
}

void TestPeriphery::estimateOpenMemory_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("edit");
    QTest::addColumn<int>("streamEdit");
    QTest::addColumn<int>("readOnly");

    // 500 lines of 100 bytes with 9 delimiters in a 10 MiB file: 104,857 rows of 10 fields.
    const QByteArray tenFields = QByteArray("a,b,c,d,e,f,g,h,i,") + QByteArray(81, 'j') + '\n';
    // The expected values are whole MiB for EDIT, STREAM_EDIT and READ_ONLY. In every case listed
    // here the first two differ by the size of the file: 17 - 7 = 10 for 10 MiB and 3 - 0 = 3 for
    // 3 MiB.
    QTest::newRow("10 MiB, 100-byte lines of 10 fields")
        << sizedFile(tenFields, 500, 10 * mib) << 17 << 7 << 0;
    // Quoted, the commas and the line end are text: 2 fields per 100-byte line.
    const QByteArray quoted = QByteArray("\"a,b,c,d,e,f,g,h,i\nj\",") + QByteArray(77, 'k') + '\n';
    QTest::newRow("delimiters and line ends inside quotes do not count")
        << sizedFile(quoted, 500, 10 * mib) << 14 << 4 << 0;
    // The 500th line ends at its CR: 49,999 bytes read for 500 lines.
    const QByteArray crlf = QByteArray("a,b,c,d,e,f,g,h,i,") + QByteArray(80, 'j') + "\r\n";
    QTest::newRow("a CR LF pair ends one line") << sizedFile(crlf, 500, 10 * mib) << 17 << 7 << 0;
    const QByteArray separated = QByteArray("a,b,c,d,e,f,g,h,i,") + QByteArray(81, 'j') + '\x1e';
    QTest::newRow("the record separator ends a line")
        << sizedFile(separated, 500, 10 * mib) << 17 << 7 << 0;
    // The filler continues the only line, so the whole 3 MiB file is one row of two fields. The
    // estimate must cope with never meeting a line end.
    QTest::newRow("one line with a delimiter and no line end")
        << sizedFile("x,y", 1, 3 * mib) << 3 << 0 << 0;
    QTest::newRow("one line without delimiter or line end is still one field")
        << sizedFile("x", 1, 3 * mib) << 3 << 0 << 0;
    QTest::newRow("empty file") << QByteArray() << 0 << 0 << 0;
}

void TestPeriphery::estimateOpenMemory()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, edit);
    QFETCH(int, streamEdit);
    QFETCH(int, readOnly);
    const QString path = fixture->write(QStringLiteral("sized.csv"), bytes);
    QVERIFY(!path.isEmpty());

    QCOMPARE(TableModel::estimateOpenMemoryMiB(path, EDIT), edit);
    QCOMPARE(TableModel::estimateOpenMemoryMiB(path, STREAM_EDIT), streamEdit);
    QCOMPARE(TableModel::estimateOpenMemoryMiB(path, READ_ONLY), readOnly);
    // PREVIEW is expected to give 0 whatever the size of the file, while a file that does not
    // exist gives -1, so callers can tell "costs nothing" from "cannot be read".
    QCOMPARE(TableModel::estimateOpenMemoryMiB(path, PREVIEW), 0);
    QCOMPARE(
        TableModel::estimateOpenMemoryMiB(fixture->filePath(QStringLiteral("missing.csv")), EDIT),
        -1);
}

void TestPeriphery::estimateOpenMemoryOfPackedFile()
{
    // The table of the first row above, packed: it loads unpacked, so it costs the same.
    const QByteArray tenFields = QByteArray("a,b,c,d,e,f,g,h,i,") + QByteArray(81, 'j') + '\n';
    const QString plain
        = fixture->write(QStringLiteral("sized.csv"), sizedFile(tenFields, 500, 10 * mib));
    const QString packed = fixture->filePath(QStringLiteral("sized.csv.gz"));
    QVERIFY(GzipUtils::compressFile(plain, packed));
    // Makes sure the packed file is really small, so that an estimate of 17 cannot have been
    // derived from its size on disk.
    QVERIFY(QFileInfo(packed).size() < mib);

    QCOMPARE(TableModel::estimateOpenMemoryMiB(packed, EDIT), 17);
    QCOMPARE(TableModel::estimateOpenMemoryMiB(packed, STREAM_EDIT), 7);
    QCOMPARE(TableModel::estimateOpenMemoryMiB(packed, READ_ONLY), 0);
}

void TestPeriphery::preparePasteCells()
{
    QVERIFY(load(gridCsv(3, 3)));
    // The pasted cells are placed relative to the target: with the target at 1,1, the cell at 0,1
    // lands at 1,2.
    RangeVector pasted { Range(0, 0, 3), Range(0, 1, 3) };
    pasted[0].value = QStringLiteral("A");
    pasted[1].value = QStringLiteral("B");
    const RangeVector targets { Range(1, 1, 1) };

    RangeVector async;
    QVERIFY(model->preparePasteCells(&async, targets, pasted, Range(1, 1, 1), true));
    RangeVector sync;
    QVERIFY(model->preparePasteCells(&sync, targets, pasted, Range(1, 1, 1), false));
    QCOMPARE(cellsText(async), (QStringList { "1,1=A", "1,2=B" }));
    QCOMPARE(cellsText(sync), cellsText(async));
    // The overwritten text is stored next to the new one, which is what a later undo needs.
    QCOMPARE(sync[1].previousValue.toString(), QStringLiteral("r1c2"));

    // Without an output vector the call reports failure through its result.
    QVERIFY(!model->preparePasteCells(nullptr, targets, pasted, Range(1, 1, 1), false));
}

void TestPeriphery::cancelledPastePreparation()
{
    QVERIFY(load(gridCsv(3, 3)));
    RangeVector pasted { Range(0, 0, 3) };
    pasted[0].value = QStringLiteral("A");
    const RangeVector targets { Range(0, 0, 2, 2, 1) };

    // The cancel request needs an open operation, so the operation is started first and cancelled
    // before any work begins. The preparation then has to notice the request and return false. The
    // operation is opened here by hand, so it is also closed by hand at the end.
    model->initCellOperation(QStringLiteral("Pasting..."), {}, false, false);
    model->requestCellOperationCancel(false, false);
    RangeVector out;
    QVERIFY(!model->preparePasteCells(&out, targets, pasted, Range(0, 0, 1), true));
    model->closeCellOperation();
}

void TestPeriphery::prepareCellTransform()
{
    QVERIFY(load(gridCsv(3, 3)));
    const auto upper = [](const QString &text) { return text.toUpper(); };
    const RangeVector block { Range(0, 0, 1, 2, 1) };

    // The vector is both input and output, so each call gets its own copy of the block.
    RangeVector async = block;
    QVERIFY(model->prepareCellTransform(&async, upper, true, 1, 4));
    RangeVector sync = block;
    QVERIFY(model->prepareCellTransform(&sync, upper, false, 1, 4));
    // The block covers rows 0 to 1 and columns 0 to 2, six cells, but the limit of 4 ends the work
    // after the first cell of row 1. The result is split in two: three values from row 0 and a
    // separate range for the single remaining cell.
    QCOMPARE(sync.size(), std::size_t(2));
    QCOMPARE(sync[0].values, (std::vector<QVariant> { "R0C0", "R0C1", "R0C2" }));
    // The fourth cell is a one-cell Row range below the first row.
    QCOMPARE(sync[1].type, RangeType::Row);
    QCOMPARE(sync[1].values, (std::vector<QVariant> { "R1C0" }));
    QCOMPARE(async[0].values, sync[0].values);
    QCOMPARE(async[1].values, sync[1].values);

    model->initCellOperation(QStringLiteral("Transforming..."), {}, false, false);
    model->requestCellOperationCancel(false, false);
    RangeVector cancelled = block;
    QVERIFY(!model->prepareCellTransform(&cancelled, upper, true, 0, 0));
    model->closeCellOperation();
}

QTEST_MAIN(TestPeriphery)
#include "tst_periphery.moc"
