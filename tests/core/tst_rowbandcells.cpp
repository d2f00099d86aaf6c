// The cells of overlapping rectangles by bands of rows against a set of every cell they cover,
// visited whole and in pieces that start and end anywhere.

#include "core/rowbandcells.h"

#include <QTest>

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <utility>
#include <vector>

namespace {

using Rects = std::vector<RowBandCells::Rect>;
using Cells = std::vector<std::pair<std::int64_t, std::int64_t>>;

// The set orders pairs by row and then column and keeps each pair once, so it yields the expected
// list in row order without duplicates. Both bounds are inclusive; a rectangle with bottom below
// top or right below left adds nothing.
Cells everyCellOf(const Rects &rects)
{
    std::set<std::pair<std::int64_t, std::int64_t>> cells;
    for (const RowBandCells::Rect &rect : rects) {
        for (std::int64_t row = rect.top; row <= rect.bottom; ++row) {
            for (std::int64_t col = rect.left; col <= rect.right; ++col)
                cells.emplace(row, col);
        }
    }
    return Cells(cells.begin(), cells.end());
}

// Besides collecting the cells it checks that the indexes handed out run without a gap. One wrong
// index empties the result, which then differs from any expected list that has cells.
Cells visited(const RowBandCells &bands, std::int64_t first, std::int64_t last)
{
    Cells cells;
    // A range that starts before the first cell must still number from 0, as with first = -5.
    std::int64_t next = std::max<std::int64_t>(first, 0);
    bool inOrder = true;
    bands.visit(first, last, [&](std::int64_t index, std::int64_t row, std::int64_t col) {
        inOrder = inOrder && index == next++;
        cells.emplace_back(row, col);
    });
    return inOrder ? cells : Cells();
}

// The fixed seed lets a failing row be run again. Coordinates start at -2, and a size of -1 puts
// the end just before the start, so negative and empty rectangles are mixed in.
Rects randomRects(quint32 seed, int count, int extent)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> at(-2, extent);
    std::uniform_int_distribution<int> size(-1, extent / 2);
    Rects rects;
    for (int i = 0; i < count; ++i) {
        const std::int64_t top = at(random);
        const std::int64_t left = at(random);
        rects.push_back({ top, top + size(random), left, left + size(random) });
    }
    return rects;
}

} // namespace

// QFETCH and addColumn need the type known to Qt's meta-type system, and the macro has to stand at
// global scope.
Q_DECLARE_METATYPE(Rects)

class TestRowBandCells : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cellsAreEachCoveredCellOnceInRowOrder_data();
    void cellsAreEachCoveredCellOnceInRowOrder();
};

void TestRowBandCells::cellsAreEachCoveredCellOnceInRowOrder_data()
{
    QTest::addColumn<Rects>("rects");

    QTest::newRow("none") << Rects();
    // The first has its rows reversed (3 to 2), the second its columns (5 to 4).
    QTest::newRow("only empty rectangles") << Rects { { 3, 2, 0, 4 }, { 0, 4, 5, 4 } };
    QTest::newRow("one cell") << Rects { { 4, 4, 7, 7 } };
    QTest::newRow("a cell named twice") << Rects { { 4, 4, 7, 7 }, { 4, 4, 7, 7 } };
    // 41 cells and 10 cells share (12, 3), so 50 are expected.
    QTest::newRow("a tall column and a wide row crossing")
        << Rects { { 0, 40, 3, 3 }, { 12, 12, 0, 9 } };
    QTest::newRow("a block inside another") << Rects { { 0, 9, 0, 9 }, { 2, 4, 3, 5 } };
    // 20, 15 and 35 cells fill ten rows of seven columns, 70 in all.
    QTest::newRow("blocks touching side by side and end to end")
        << Rects { { 0, 4, 0, 3 }, { 0, 4, 4, 6 }, { 5, 9, 0, 6 } };
    QTest::newRow("gaps between rows and between columns")
        << Rects { { 0, 1, 0, 1 }, { 5, 6, 4, 5 }, { 5, 6, 9, 9 } };
    QTest::newRow("negative coordinates") << Rects { { -3, 1, -2, 0 }, { -1, -1, 5, 5 } };
    for (quint32 seed = 1; seed <= 6; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("random overlaps, seed %1").arg(seed)))
            << randomRects(seed, int(seed) * 3, 24);
}

void TestRowBandCells::cellsAreEachCoveredCellOnceInRowOrder()
{
    QFETCH(Rects, rects);
    const Cells expected = everyCellOf(rects);
    const RowBandCells bands(rects);
    QCOMPARE(bands.count(), std::int64_t(expected.size()));
    QVERIFY(visited(bands, 0, bands.count()) == expected);
    QVERIFY(visited(bands, -5, bands.count() + 5) == expected);
    // Any two pieces make the whole, wherever they meet.
    const std::int64_t count = bands.count();
    // Both ends are included, so either piece may be empty. The range excludes its last index;
    // otherwise the cell at the cut would come twice.
    for (std::int64_t cut = 0; cut <= count; ++cut) {
        Cells joined = visited(bands, 0, cut);
        const Cells rest = visited(bands, cut, count);
        joined.insert(joined.end(), rest.begin(), rest.end());
        if (joined != expected)
            QFAIL(qPrintable(QStringLiteral("pieces cut at cell %1 differ").arg(cut)));
    }
}

QTEST_GUILESS_MAIN(TestRowBandCells)
#include "tst_rowbandcells.moc"
