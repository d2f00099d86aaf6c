#include "support/tabledatafixture.h"
#include "table/model/headerselectionindex.h"
#include "table/model/tablemodel.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <climits>

namespace {

bool listed(const std::vector<int> &list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

// Whether the range holds the cell, as the cell lookup reads the kinds: a row range leaves out
// its excluded columns, a column range its excluded rows, a block both, a cell neither.
bool covers(const Range &r, int row, int col)
{
    switch (r.type) {
    case RangeType::Cell:
        return row == r.startRow && col == r.startCol;
    case RangeType::Row:
        return row == r.startRow && col >= r.startCol && col <= r.endCol
            && !listed(r.excludedCols, col);
    case RangeType::Column:
        return col == r.startCol && row >= r.startRow && row <= r.endRow
            && !listed(r.excludedRows, row);
    case RangeType::Block:
        return row >= r.startRow && row <= r.endRow && col >= r.startCol && col <= r.endCol
            && !listed(r.excludedRows, row) && !listed(r.excludedCols, col);
    case RangeType::None:
        break;
    }
    return false;
}

// A section is selected when some range holds one of its displayed cells.
bool referenceTouches(const std::vector<Range> &selection, HeaderSelectionIndex::Axis axis,
                      int section, int lastCross)
{
    for (int cross = 0; cross <= lastCross; ++cross) {
        const int row = axis == HeaderSelectionIndex::Rows ? section : cross;
        const int col = axis == HeaderSelectionIndex::Rows ? cross : section;
        for (const Range &range : selection) {
            if (covers(range, row, col))
                return true;
        }
    }
    return false;
}

Range mainCellAt(int row, int col)
{
    Range cell(row, col, 1);
    cell.hasMainCell = true;
    return cell;
}

Range randomRange(QRandomGenerator &random, int size)
{
    Range r;
    r.type = RangeType(random.bounded(5));
    r.indexType = 1;
    r.startRow = random.bounded(-2, size);
    r.startCol = random.bounded(-2, size);
    const auto end = [&](int start) {
        return random.bounded(6) == 0 ? INT_MAX : random.bounded(start, size + 2);
    };
    r.endRow
        = r.type == RangeType::Column || r.type == RangeType::Block ? end(r.startRow) : r.startRow;
    r.endCol
        = r.type == RangeType::Row || r.type == RangeType::Block ? end(r.startCol) : r.startCol;
    // Unsorted, with repeats, and sometimes every index of the range.
    const int excluded = random.bounded(4);
    for (int i = 0; i < excluded; ++i) {
        r.excludedRows.push_back(random.bounded(-1, size));
        r.excludedCols.push_back(random.bounded(-1, size));
    }
    if (random.bounded(8) == 0 && r.endCol != INT_MAX) {
        for (int c = r.endCol; c >= r.startCol; --c)
            r.excludedCols.push_back(c);
    }
    if (random.bounded(8) == 0 && r.endRow != INT_MAX) {
        for (int row = r.endRow; row >= r.startRow; --row)
            r.excludedRows.push_back(row);
    }
    return r;
}

} // namespace

// The header's lookup of selected sections, against a walk over every displayed cell.
class TestHeaderSelectionIndex : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void randomSelectionsAgainstReference();
    void changedSelectionIsReadAgain();
    void changeOfSameSizeReachesTheHeaders_data();
    void changeOfSameSizeReachesTheHeaders();
};

void TestHeaderSelectionIndex::randomSelectionsAgainstReference()
{
    const quint32 seed = 20270101;
    QRandomGenerator random(seed);
    constexpr int size = 14;
    HeaderSelectionIndex index;
    for (int round = 0; round < 300; ++round) {
        std::vector<Range> selection;
        const int count = random.bounded(0, 9);
        for (int i = 0; i < count; ++i)
            selection.push_back(randomRange(random, size));
        index.invalidate();
        // The same selection over tables of several widths and heights, without an invalidate
        // between them: the lists follow the displayed extent on their own.
        for (int shape = 0; shape < 3; ++shape) {
            const int lastRow = random.bounded(-1, size);
            const int lastCol = random.bounded(-1, size);
            for (const HeaderSelectionIndex::Axis axis :
                 { HeaderSelectionIndex::Rows, HeaderSelectionIndex::Columns }) {
                const int lastCross = axis == HeaderSelectionIndex::Rows ? lastCol : lastRow;
                for (int section = 0; section < size + 2; ++section) {
                    if (index.touches(selection, axis, section, lastCross)
                        != referenceTouches(selection, axis, section, lastCross))
                        QFAIL(qPrintable(QStringLiteral("seed %1 round %2 shape %3 axis %4 "
                                                        "section %5")
                                             .arg(seed)
                                             .arg(round)
                                             .arg(shape)
                                             .arg(int(axis))
                                             .arg(section)));
                }
            }
        }
    }
}

void TestHeaderSelectionIndex::changedSelectionIsReadAgain()
{
    HeaderSelectionIndex index;
    std::vector<Range> selection { Range(2, 3, 1) };
    QVERIFY(index.touches(selection, HeaderSelectionIndex::Rows, 2, 9));
    QVERIFY(index.touches(selection, HeaderSelectionIndex::Columns, 3, 9));
    // Columns narrower than the cell's leave its row unmarked.
    QVERIFY(!index.touches(selection, HeaderSelectionIndex::Rows, 2, 2));

    selection.front() = Range(5, 1, 1);
    index.invalidate();
    QVERIFY(!index.touches(selection, HeaderSelectionIndex::Rows, 2, 9));
    QVERIFY(index.touches(selection, HeaderSelectionIndex::Rows, 5, 9));
}

// Every way the model changes its selection, each keeping the number of ranges (and, moved or
// merged in place, their storage): the header marks follow, although the index hears of a
// change only through its invalidation.
void TestHeaderSelectionIndex::changeOfSameSizeReachesTheHeaders_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<RangeVector>("before");
    QTest::addColumn<bool>("rowsAxis");
    // A section marked before and not after, and one the other way round; -1 for none.
    QTest::addColumn<int>("gone");
    QTest::addColumn<int>("arrived");

    const RangeVector cell23 { Range(2, 3, 1) };
    QTest::newRow("moved in place") << "move" << cell23 << true << 2 << 3;
    QTest::newRow("set anew") << "set" << cell23 << true << 2 << 5;
    QTest::newRow("main range") << "main range" << cell23 << false << 3 << 0;
    QTest::newRow("started at a cell") << "start" << cell23 << true << 2 << 7;
    QTest::newRow("replaced as given") << "replace" << cell23 << false << 3 << 6;
    // A cell under a one-column block merges into it: still one range, one row longer.
    QTest::newRow("added and merged")
        << "add" << RangeVector { Range(2, 1, 3, 1, 1) } << true << -1 << 4;
    // The right cell of a two-cell row taken out leaves the left one: one range still.
    QTest::newRow("cell deselected")
        << "deselect" << RangeVector { Range(2, 1, 2, 2, 1) } << false << 2 << -1;
}

void TestHeaderSelectionIndex::changeOfSameSizeReachesTheHeaders()
{
    QFETCH(QString, writer);
    QFETCH(RangeVector, before);
    QFETCH(bool, rowsAxis);
    QFETCH(int, gone);
    QFETCH(int, arrived);

    TableDataFixture files;
    TableModel model(true);
    const QString path = files.write(QStringLiteral("grid.csv"), TableDataFixture::gridCsv(10, 8));
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    QVERIFY(model.getVisibleRowCount() >= 10 && model.getVisibleColCount() >= 8);
    before.front().setMainCell(Range(before.front().startRow, before.front().startCol, 1));
    model.setSelection(before, true, true);
    const Qt::Orientation orientation = rowsAxis ? Qt::Vertical : Qt::Horizontal;
    // Asked once before the change, so the index holds its lists for the old ranges.
    QVERIFY(gone < 0 || model.isHeaderSectionSelected(gone, orientation));
    QVERIFY(arrived < 0 || !model.isHeaderSectionSelected(arrived, orientation));
    const std::size_t count = model.selection.size();

    if (writer == QLatin1String("move"))
        model.moveSelection(1, 0);
    else if (writer == QLatin1String("set"))
        model.setSelection({ mainCellAt(5, 1) }, true, true);
    else if (writer == QLatin1String("main range"))
        QVERIFY(model.setMainRange(Range(4, 0, 1)));
    else if (writer == QLatin1String("start"))
        model.startSelectionAt(Range(7, 2, 1));
    else if (writer == QLatin1String("replace"))
        model.replaceSelection({ Range(1, 6, 1) });
    else if (writer == QLatin1String("add"))
        model.addRangeToSelection(Range(4, 1, 1));
    else if (writer == QLatin1String("deselect"))
        QVERIFY(model.deselectCell(2, 2));
    else
        QFAIL("unknown writer");

    QCOMPARE(model.selection.size(), count);
    QVERIFY(arrived < 0 || model.isHeaderSectionSelected(arrived, orientation));
    QVERIFY(gone < 0 || !model.isHeaderSectionSelected(gone, orientation));
}

QTEST_MAIN(TestHeaderSelectionIndex)
#include "tst_headerselectionindex.moc"
