#include "table/model/headerselectionindex.h"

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

    // A list replaced whole without an invalidate is read again too.
    selection = std::vector<Range> { Range(7, 7, 1), Range(8, 1, 1) };
    QVERIFY(index.touches(selection, HeaderSelectionIndex::Rows, 8, 9));
    QVERIFY(!index.touches(selection, HeaderSelectionIndex::Rows, 5, 9));
}

QTEST_MAIN(TestHeaderSelectionIndex)
#include "tst_headerselectionindex.moc"
