/*
 * Checks two range lookups of a table model: a test fills a vector of ranges, has the lookup
 * rebuilt from it and then asks about single cells. For the selection, replaceSelection takes the
 * vector and leaves the model ready to be queried. The matches are a plain field, so a change to
 * them counts only after rebuildFindReplaceMatchLookup. Fixed cases pin the edges of spans, and a
 * random test compares whole grids with a bitmap.
 */
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"

#include <QRandomGenerator>
#include <QtTest>

#include <climits>

namespace {

// Both first and last belong to the span. Columns in excluded are cut out of it, and an empty list
// leaves the span whole.
Range rowRange(int row, int first, int last, std::vector<int> excluded = {})
{
    Range range(row, first, last, RangeType::Row, 1);
    range.excludedCols = std::move(excluded);
    return range;
}

} // namespace

// The model's two lookups: the selection in visible indexes and the find/replace matches in
// data indexes, each rebuilt whole from its vector.
class TestTableModelLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void selectionIndex_data();
    void selectionIndex();
    void selectionRebuildForgetsOldRanges();
    void matchLookupUsesDataIndexes();
    void matchValuesKeepFirstPerStartCell();
    void randomSelectionAgainstReference();
};

void TestTableModelLookup::selectionIndex_data()
{
    QTest::addColumn<RangeVector>("selection");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<bool>("selected");

    // Column 5 is the first column of the second span, right behind the end of the first, so a
    // join that lost a border column would fail here.
    QTest::newRow("touching row spans join")
        << RangeVector { rowRange(1, 0, 4), rowRange(1, 5, 9) } << 1 << 5 << true;
    QTest::newRow("a gap between row spans")
        << RangeVector { rowRange(1, 0, 4), rowRange(1, 6, 9) } << 1 << 5 << false;
    QTest::newRow("whole row minus column 3, column 3")
        << RangeVector { rowRange(2, 0, INT_MAX, { 3 }) } << 2 << 3 << false;
    QTest::newRow("whole row minus column 3, far column")
        << RangeVector { rowRange(2, 0, INT_MAX, { 3 }) } << 2 << 100000 << true;
    // No column follows INT_MAX, so the span cannot go on behind the excluded one; computing
    // INT_MAX + 1 would overflow int.
    QTest::newRow("excluded INT_MAX ends the span")
        << RangeVector { rowRange(2, 0, INT_MAX, { INT_MAX }) } << 2 << INT_MAX << false;
    // The vector really holds a range at (-1, -1), so the negative index itself has to be refused,
    // not just missed for want of a range.
    QTest::newRow("negative query is never selected")
        << RangeVector { Range(-1, -1, 1), Range(0, 0, 1) } << -1 << -1 << false;
    // Rows 1 to 4 and columns 1 to 4 with row 2 taken out: (2, 2) is off while (3, 2) stays on.
    Range block(1, 1, 4, 4, 1);
    block.excludedRows = { 2 };
    QTest::newRow("block without its excluded row") << RangeVector { block } << 2 << 2 << false;
    QTest::newRow("block keeps its other rows") << RangeVector { block } << 3 << 2 << true;
    QTest::newRow("a single cell") << RangeVector { Range(7, 8, 1) } << 7 << 8 << true;
    // A column range has no last row, so row 999 counts as selected although the test loads no
    // data.
    QTest::newRow("a whole column")
        << RangeVector { Range(5, RangeType::Column, 1) } << 999 << 5 << true;
}

void TestTableModelLookup::selectionIndex()
{
    QFETCH(RangeVector, selection);
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(bool, selected);

    TableModel model(true);
    model.replaceSelection(selection);
    QCOMPARE(model.isCellSelected(row, col), selected);
    // No selection is being dragged out here, so the query that also looks at pending cells must
    // give the same answer.
    QCOMPARE(model.isCellSelectedOrPending(row, col), selected);
}

void TestTableModelLookup::selectionRebuildForgetsOldRanges()
{
    TableModel model(true);
    model.replaceSelection({ Range(1, 1, 1), Range(2, 2, 3, 3, 1) });
    QVERIFY(model.isCellSelected(3, 3));
    // Entries left over from the first build would keep (1, 1) or the block corner (3, 3)
    // selected.
    model.replaceSelection({ Range(0, 0, 1) });
    QVERIFY(!model.isCellSelected(1, 1));
    QVERIFY(!model.isCellSelected(3, 3));
    QVERIFY(model.isCellSelected(0, 0));
}

void TestTableModelLookup::matchLookupUsesDataIndexes()
{
    TableDataFixture files;
    const QString path = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(6, 3));
    TableModel model(true);
    // The two colours must differ, since the background is what tells a matched cell from an
    // ordinary one.
    model.highlightedCellColor = QColor(0, 200, 0);
    model.cellColor = QColor(250, 250, 250);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    // Data row 3 shows as visible row 2 once row 1 is hidden.
    model.tableData.hiddenRows = { 1 };
    model.findReplaceMatches = { Range(3, 1, 0) };
    model.rebuildFindReplaceMatchLookup();
    QCOMPARE(model.data(model.index(2, 1), Qt::BackgroundRole).value<QColor>(), QColor(0, 200, 0));
    // Visible row 3 is data row 4. It would be coloured if the match row were taken for a visible
    // index.
    QCOMPARE(model.data(model.index(3, 1), Qt::BackgroundRole).value<QColor>(),
             QColor(250, 250, 250));

    model.findReplaceMatches.clear();
    model.rebuildFindReplaceMatchLookup();
    QVERIFY(model.findReplaceMatchValues.isEmpty());
    QCOMPARE(model.data(model.index(2, 1), Qt::BackgroundRole).value<QColor>(),
             QColor(250, 250, 250));
}

// Four matches leave two values. The second one shares start cell (1, 2) with the first and loses
// to it, and the one in row -1 gets no entry. The row match has its value under its start cell (4,
// 0) only, while the lookup covers its whole span.
void TestTableModelLookup::matchValuesKeepFirstPerStartCell()
{
    TableModel model(true);
    Range first(1, 2, 0);
    first.value = QStringLiteral("first");
    Range second(1, 2, 0);
    second.value = QStringLiteral("second");
    Range negative(-1, 2, 0);
    negative.value = QStringLiteral("nowhere");
    Range rowMatch(4, 0, 3, RangeType::Row, 0);
    rowMatch.value = QStringLiteral("row");
    model.findReplaceMatches = { first, second, negative, rowMatch };
    model.rebuildFindReplaceMatchLookup();
    QCOMPARE(model.findReplaceMatchValues.size(), 2);
    QCOMPARE(model.findReplaceMatchValues.value(RangeLookup::cellKey(1, 2)).toString(),
             QStringLiteral("first"));
    QCOMPARE(model.findReplaceMatchValues.value(RangeLookup::cellKey(4, 0)).toString(),
             QStringLiteral("row"));
    QVERIFY(model.findReplaceMatchLookup.contains(4, 3));
    QVERIFY(!model.findReplaceMatchLookup.contains(4, 4));
}

// The fixed seed makes each run draw the same ranges, so a failure can be repeated from the seed,
// round and cell in its message.
void TestTableModelLookup::randomSelectionAgainstReference()
{
    const quint32 seed = 20261221;
    QRandomGenerator random(seed);
    constexpr int size = 24;
    TableModel model(true);
    for (int round = 0; round < 40; ++round) {
        RangeVector selection;
        // The bitmap starts empty in each round while the model is reused, so ranges surviving
        // from an earlier round show up as a mismatch.
        bool reference[size][size] = {};
        const int count = random.bounded(1, 8);
        for (int i = 0; i < count; ++i) {
            const int r0 = random.bounded(size), c0 = random.bounded(size);
            // The upper limit of bounded() is excluded: ends are drawn from the start up to 23, so
            // a range never runs backwards or leaves the bitmap.
            const int r1 = random.bounded(r0, size), c1 = random.bounded(c0, size);
            Range range(r0, c0, r1, c1, 1);
            // Only block ranges get an excluded row here. The limit r1 + 1 lets the last row be
            // drawn too.
            if (range.type == RangeType::Block && random.bounded(2) == 0)
                range.excludedRows = { int(random.bounded(r0, r1 + 1)) };
            for (int r = r0; r <= r1; ++r) {
                for (int c = c0; c <= c1; ++c) {
                    const bool excludedRow
                        = std::find(range.excludedRows.begin(), range.excludedRows.end(), r)
                        != range.excludedRows.end();
                    // Cells are set but never cleared, so the bitmap is the union of the ranges: a
                    // row excluded from one range stays selected where another covers it.
                    if (!excludedRow)
                        reference[r][c] = true;
                }
            }
            selection.push_back(range);
        }
        model.replaceSelection(selection);
        for (int r = 0; r < size; ++r) {
            for (int c = 0; c < size; ++c) {
                if (model.isCellSelected(r, c) != reference[r][c])
                    QFAIL(qPrintable(QStringLiteral("seed %1 round %2 cell (%3, %4)")
                                         .arg(seed)
                                         .arg(round)
                                         .arg(r)
                                         .arg(c)));
            }
        }
    }
}

// The Q_OBJECT class is defined in a source file, so the moc output has to be included below it
// for its meta-object code to be built.
QTEST_MAIN(TestTableModelLookup)
#include "tst_tablemodel_lookup.moc"
