/*
 * Runs the view's fill, id column and column lookup calls on fixture tables and compares cell
 * texts, undo counts and the state after undo. Every slot builds its own ViewFixture, so no table
 * passes from one slot to the next; the fill seed is the one setting they share, set by init and
 * cleared by cleanup around each run. The slots series and uuids take their cases from the _data
 * slot of the same name, one run per row. Where a fill must leave a cell alone, the expected value
 * is ViewFixture::text(row, column), the text the cell began with.
 */
#include "celltextsfixture.h"

#include <QRegularExpression>
#include <QUndoStack>
#include <QtTest>

#include <map>

using namespace CellTexts;

// Random values, UUIDs, series, the ID column and the column lookup.
class TestTableViewFills : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void randomIntegersFollowThePool();
    void singleValueRange();
    void decimalRangesStayInTheirRanges();
    void decimalRangeHasNoExponent();
    void listedDecimalsAsGiven();
    void emptyPoolChangesNothing();
    void series_data();
    void series();
    void listSeriesTouchesOnlyItsItems();
    void listSeriesKeepsItsOrderPastAnUnpackableItem();
    void uuids_data();
    void uuids();
    void updateIdColumn();
    void updateIdColumnWithoutNumbers();
    void addIdColumnIsOneStep();
    void columnLookup();
    void largeFillIsOneStep();
    void fillIsOneUndoStep();
};

void TestTableViewFills::init()
{
    // A fixed seed makes the random draws repeat, so a statistical bound cannot hold on one run
    // and break on the next. The setting is static, so it can be made before a view exists.
    TableView::setFillSeedOverride(20261227u);
}

void TestTableViewFills::cleanup()
{
    // Qt Test calls cleanup after a failed slot too, so the seed does not carry over to later
    // code.
    TableView::setFillSeedOverride(std::nullopt);
}

void TestTableViewFills::randomIntegersFollowThePool()
{
    // 100,000 cells: 1000 rows of 100.
    ViewFixture f(1000, 100);
    QVERIFY(f.exposed);
    // The range adds one pool entry per integer and the list one per value, repeats included: 1,
    // 2, 3, 10, 10. So 1, 2 and 3 are each expected in 1/5 of the cells and 10 in 2/5.
    f.view.placeRandomValuesInt({ { 1, 3 } }, { 10, 10 }, RangeVector { Range(0, 0, 999, 99, 1) });
    std::map<QString, int> counts;
    for (int r = 0; r < 1000; ++r) {
        for (int c = 0; c < 100; ++c)
            ++counts[at(f, r, c)];
    }
    // A value outside the pool would add a fifth text. The check has to precede the lookups below,
    // since operator[] on the map inserts an absent key with count 0.
    QCOMPARE(counts.size(), std::size_t(4));
    const double n = 100000;
    // A tolerance of 0.01 is 1,000 of the 100,000 cells, so a value may turn up about 19,000 to
    // 21,000 times; the standard deviation at a share of 0.2 is near 126 cells.
    for (const QString &value : { QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3") })
        QVERIFY2(std::abs(counts[value] / n - 0.2) < 0.01, qPrintable(value));
    QVERIFY(std::abs(counts[QStringLiteral("10")] / n - 0.4) < 0.01);
}

void TestTableViewFills::singleValueRange()
{
    ViewFixture f(4, 3);
    // Equal ends make a range of one value, not an empty one.
    f.view.placeRandomValuesInt({ { 5, 5 } }, {}, RangeVector { Range(0, 0, 3, 2, 1) });
    for (int r = 0; r < 4; ++r)
        QCOMPARE(row(f, r, 0, 3), QStringList({ "5", "5", "5" }));
}

void TestTableViewFills::decimalRangesStayInTheirRanges()
{
    ViewFixture f(200, 10);
    f.view.placeRandomValuesDouble({ { 0, 1 }, { 10, 11 } }, { 5.5 },
                                   RangeVector { Range(0, 0, 199, 9, 1) });
    for (int r = 0; r < 200; ++r) {
        for (int c = 0; c < 10; ++c) {
            bool ok = false;
            const double value = at(f, r, c).toDouble(&ok);
            QVERIFY(ok);
            QVERIFY2((value >= 0 && value <= 1.00001) || (value >= 10 && value <= 11),
                     qPrintable(at(f, r, c)));
        }
    }
}

void TestTableViewFills::decimalRangeHasNoExponent()
{
    ViewFixture f(100, 10);
    f.view.placeRandomValuesDouble({ { 100000, 200000 } }, {},
                                   RangeVector { Range(0, 0, 99, 9, 1) });
    for (int r = 0; r < 100; ++r) {
        for (int c = 0; c < 10; ++c) {
            const QString text = at(f, r, c);
            QVERIFY2(!text.contains(u'e'), qPrintable(text));
            QVERIFY(text.toDouble() >= 100000 && text.toDouble() <= 200000);
        }
    }
}

void TestTableViewFills::listedDecimalsAsGiven()
{
    ViewFixture f(20, 5);
    f.view.placeRandomValuesDouble({}, { 1.23456, 2 }, RangeVector { Range(0, 0, 19, 4, 1) });
    QSet<QString> seen;
    for (int r = 0; r < 20; ++r) {
        for (int c = 0; c < 5; ++c)
            seen.insert(at(f, r, c));
    }
    // Equal sets mean that both values were drawn and nothing else was written: 1.23456 keeps its
    // five decimals and 2 gets no decimal point.
    QCOMPARE(seen, QSet<QString>({ "1.23456", "2" }));
}

void TestTableViewFills::emptyPoolChangesNothing()
{
    ViewFixture f(3, 3);
    const int before = undoCount(f);
    f.view.placeRandomValuesInt({}, {}, RangeVector { Range(0, 0, 2, 2, 1) });
    f.view.placeRandomValuesDouble({}, {}, RangeVector { Range(0, 0, 2, 2, 1) });
    // A range whose start lies past its end yields no integers, so this pool is as empty as the
    // two above and no command may be pushed.
    f.view.placeRandomValuesInt({ { 3, 1 } }, {}, RangeVector { Range(0, 0, 2, 2, 1) });
    QCOMPARE(undoCount(f), before);
    QCOMPARE(at(f, 1, 1), ViewFixture::text(1, 1));
}

void TestTableViewFills::series_data()
{
    QTest::addColumn<QString>("spec");
    QTest::addColumn<QStringList>("firstRow");
    QTest::addColumn<QStringList>("secondRow");

    // The block is filled row by row with 1 + 2k: the second row goes on at k = 3 with 7 and ends
    // at k = 5 with 11.
    QTest::newRow("integers over 2 x 3")
        << "1 2" << QStringList { "1", "3", "5" } << QStringList { "7", "9", "11" };
    QTest::newRow("decimals without trailing zeros")
        << "0.5 0.25" << QStringList { "0.5", "0.75", "1" }
        << QStringList { "1.25", "1.5", "1.75" };
    // General notation with six digits would turn the start into 1e+06 and lose the step of 0.5.
    QTest::newRow("a large start stays fixed")
        << "1000000 0.5" << QStringList { "1000000", "1000000.5", "1000001" }
        << QStringList { "1000001.5", "1000002", "1000002.5" };
    // One item that is not a number makes 1 an item as well, not a start value. The two items fill
    // two cells and are not repeated over the other four.
    QTest::newRow("a number and a word make a list")
        << "1 x" << QStringList { "1", "x", ViewFixture::text(0, 2) }
        << QStringList { ViewFixture::text(1, 0), ViewFixture::text(1, 1),
                         ViewFixture::text(1, 2) };
    // The quotes keep the space inside one item and are not written to the cell.
    QTest::newRow("a quoted item")
        << "\"New York\" Boston" << QStringList { "New York", "Boston", ViewFixture::text(0, 2) }
        << QStringList { ViewFixture::text(1, 0), ViewFixture::text(1, 1),
                         ViewFixture::text(1, 2) };
}

void TestTableViewFills::series()
{
    QFETCH(QString, spec);
    QFETCH(QStringList, firstRow);
    QFETCH(QStringList, secondRow);
    ViewFixture f(4, 4);
    // The numbers are first row, first column, last row and last column, both ends included: 2 x 3
    // cells.
    selectBlock(f, 0, 0, 1, 2);
    f.view.fillSelectedCellsWithSeries(spec, false, false);
    QCOMPARE(row(f, 0, 0, 3), firstRow);
    QCOMPARE(row(f, 1, 0, 3), secondRow);
}

void TestTableViewFills::listSeriesTouchesOnlyItsItems()
{
    ViewFixture f(6, 2);
    selectBlock(f, 0, 0, 4, 0);
    f.view.fillSelectedCellsWithSeries(QStringLiteral("Mon Tue Wed"), false, false);
    QCOMPARE(
        column(f, 0, 0, 5),
        QStringList({ "Mon", "Tue", "Wed", ViewFixture::text(3, 0), ViewFixture::text(4, 0) }));

    // The final true writes the texts down the column; without it put goes across the row, as in
    // columnLookup.
    put(f, 0, 1, { "a", "b" }, true);
    selectBlock(f, 0, 1, 1, 1);
    // The two flags say where the value joins the text already there: the first puts it in front,
    // the second behind. With both false it replaces the text.
    f.view.fillSelectedCellsWithSeries(QStringLiteral("1 1"), true, false);
    QCOMPARE(column(f, 1, 0, 2), QStringList({ "1a", "2b" }));
    f.view.undo();
    // This fill relies on the undo having brought back a and b and on the block still being
    // selected; otherwise 1a would become 1a1.
    f.view.fillSelectedCellsWithSeries(QStringLiteral("1 1"), false, true);
    QCOMPARE(column(f, 1, 0, 2), QStringList({ "a1", "b2" }));
}

void TestTableViewFills::listSeriesKeepsItsOrderPastAnUnpackableItem()
{
    // Enough items that their texts are packed as they are computed; one the packer refuses
    // (a lone surrogate) sends the range back to be computed again as value lists, which
    // starts again from its first item.
    const int count = 600;
    QStringList items;
    for (int i = 0; i < count; ++i)
        items.append(QStringLiteral("i%1").arg(i));
    items[300] = QString(QChar(0xd800));
    ViewFixture f(count, 1);
    selectBlock(f, 0, 0, count - 1, 0);
    f.view.fillSelectedCellsWithSeries(items.join(u' '), false, false);
    // The cells on both sides of item 300 and at both ends show whether the second computation
    // began again at item 0: had it gone on from where the first one stopped, they would hold
    // shifted items.
    for (const int r : { 0, 1, 299, 301, count - 1 })
        QCOMPARE(at(f, r, 0), items.at(r));
}

void TestTableViewFills::uuids_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<bool>("braces");
    QTest::addColumn<bool>("upper");
    QTest::addColumn<QString>("pattern");

    // The pattern pins the version digit that opens the third group and the variant digit, 8 to b,
    // that opens the fourth.
    QTest::newRow("v4") << int(V4) << false << false
                        << "^[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$";
    QTest::newRow("v7 with braces upper")
        << int(V7) << true << true
        << "^\\{[0-9A-F]{8}-[0-9A-F]{4}-7[0-9A-F]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}\\}$";
    QTest::newRow("v7") << int(V7) << false << false
                        << "^[0-9a-f]{8}-[0-9a-f]{4}-7[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}$";
}

void TestTableViewFills::uuids()
{
    QFETCH(int, type);
    QFETCH(bool, braces);
    QFETCH(bool, upper);
    QFETCH(QString, pattern);
    ViewFixture f(5, 2);
    f.view.fillCellsWithUuids(braces, upper, UuidType(type), RangeVector { Range(0, 0, 4, 1, 1) });
    const QRegularExpression expected(pattern);
    QSet<QString> seen;
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 2; ++c) {
            const QString text = at(f, r, c);
            // 32 hex digits and 4 hyphens make 36 characters, two braces 38.
            QCOMPARE(text.size(), braces ? 38 : 36);
            QVERIFY2(expected.match(text).hasMatch(), qPrintable(text));
            seen.insert(text);
        }
    }
    QCOMPARE(seen.size(), 10);
}

void TestTableViewFills::updateIdColumn()
{
    ViewFixture f(6, 3);
    // The view finds the column by its header text. The largest number in it is 7, so the blanks
    // get 8 and 9 from top to bottom, while 3, 7 and x stay.
    put(f, 0, 1, { "id", "3", "", "x", "7", "" }, true);
    f.view.updateIdColumn();
    QCOMPARE(column(f, 1, 0, 6), QStringList({ "id", "3", "8", "x", "7", "9" }));
}

void TestTableViewFills::updateIdColumnWithoutNumbers()
{
    ViewFixture f(4, 2);
    put(f, 0, 0, { "ID", "", "", "" }, true);
    f.view.updateIdColumn();
    // With no number to continue from, the blanks are counted from 0.
    QCOMPARE(column(f, 0, 0, 4), QStringList({ "ID", "0", "1", "2" }));
}

void TestTableViewFills::addIdColumnIsOneStep()
{
    ViewFixture f(4, 2);
    // The header row receives ID and the numbering begins in the row below it.
    f.model->numHeaderRows = 1;
    const int before = undoCount(f);
    f.view.addIdColumn(1);
    QCOMPARE(undoCount(f), before + 1);
    QCOMPARE(column(f, 0, 0, 4), QStringList({ "ID", "1", "2", "3" }));
    QCOMPARE(at(f, 0, 1), ViewFixture::text(0, 0));
    f.view.undo();
    QCOMPARE(f.model->columnCount(), 2);
    QCOMPARE(at(f, 0, 0), ViewFixture::text(0, 0));
}

void TestTableViewFills::columnLookup()
{
    ViewFixture f(3, 3);
    put(f, 0, 0, { "k1", "k2", "k9" }, true);
    ViewFixture source(2, 3);
    put(source, 0, 0, { "k2", "two", "zwei" });
    put(source, 1, 0, { "k1", "one", "eins" });
    f.view.lookUpColumnValues(source.model, 0, { 1, 2 }, 0, 1, false, QString());
    // Rows are matched by key, not by position: k1 is in row 1 of the source but in row 0 here.
    QCOMPARE(row(f, 0, 0, 3), QStringList({ "k1", "one", "eins" }));
    QCOMPARE(row(f, 1, 0, 3), QStringList({ "k2", "two", "zwei" }));
    // k9 has no row in the source, so its cells keep their texts instead of being emptied.
    QCOMPARE(row(f, 2, 0, 3),
             QStringList({ "k9", ViewFixture::text(2, 1), ViewFixture::text(2, 2) }));
    f.view.undo();
    QCOMPARE(at(f, 0, 1), ViewFixture::text(0, 1));
}

void TestTableViewFills::largeFillIsOneStep()
{
    // 1,000 cells: computed on the model's worker behind the progress dialog.
    ViewFixture f(100, 10);
    const int before = undoCount(f);
    selectBlock(f, 0, 0, 99, 9);
    f.view.fillSelectedCellsWithSeries(QStringLiteral("1 1"), false, false);
    QCOMPARE(undoCount(f), before + 1);
    QCOMPARE(at(f, 0, 0), QStringLiteral("1"));
    // The last cell is number 99 * 10 + 9 = 999 counted from 0, and 1 + 999 = 1000.
    QCOMPARE(at(f, 99, 9), QStringLiteral("1000"));
    f.view.undo();
    QCOMPARE(at(f, 99, 9), ViewFixture::text(99, 9));
}

void TestTableViewFills::fillIsOneUndoStep()
{
    ViewFixture f(3, 3);
    selectBlock(f, 0, 0, 1, 1);
    f.view.fillSelectedCellsWithSeries(QStringLiteral("1 1"), false, false);
    QCOMPARE(row(f, 0, 0, 2), QStringList({ "1", "2" }));
    f.view.undo();
    QCOMPARE(row(f, 0, 0, 2), QStringList({ ViewFixture::text(0, 0), ViewFixture::text(0, 1) }));
    QCOMPARE(f.model->selection.size(), std::size_t(1));
}

QTEST_MAIN(TestTableViewFills)
#include "tst_tableview_fills.moc"
