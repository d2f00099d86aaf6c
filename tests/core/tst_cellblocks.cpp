/*
 * Feeds random sets of cells to CellBlocks and checks the blocks it returns against the plain set.
 * Each round draws a small grid, adds its cells, sometimes shuffled or with a repeat, takes the
 * blocks and walks over their cells; a second CellBlocks fed in row order then has to give the
 * same blocks.
 */
#include "core/cellblocks.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <set>
#include <utility>

class TestCellBlocks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void blocksCoverTheCellsInOrder();
};

// Random cells in random order, some twice, against the set of cells itself: the blocks cover
// each cell once, come by top row and then left column, and the first cell's holder alone
// carries the main cell; the order the cells came in changes none of it.
void TestCellBlocks::blocksCoverTheCellsInOrder()
{
    // A fixed seed gives the same sequence in each run, so the iteration number in a failure
    // message is enough to find the case again.
    const quint32 seed = 20270102;
    QRandomGenerator rng(seed);
    for (int iteration = 0; iteration < 2000; ++iteration) {
        // The upper bound is exclusive: 1 to 13 rows, 1 to 8 columns and a fill of 5 to 94
        // percent.
        const int rows = int(rng.bounded(1, 14));
        const int cols = int(rng.bounded(1, 9));
        const int percent = int(rng.bounded(5, 95));
        std::vector<std::pair<int, int>> cells;
        for (int row = 0; row < rows; ++row)
            for (int col = 0; col < cols; ++col)
                if (int(rng.bounded(100)) < percent)
                    cells.emplace_back(row, col);
        // added.front() is read below, so a draw without cells has to be skipped.
        if (cells.empty())
            continue;
        std::vector<std::pair<int, int>> added = cells;
        if (rng.bounded(2) == 0)
            std::shuffle(added.begin(), added.end(), rng);
        if (rng.bounded(4) == 0)
            added.push_back(added[rng.bounded(int(added.size()))]);
        const QByteArray ctx
            = QStringLiteral("seed %1 iteration %2").arg(seed).arg(iteration).toUtf8();

        CellBlocks blocks;
        for (const auto &[row, col] : added)
            blocks.add(row, col);
        const RangeVector out = blocks.take(1);

        std::set<std::pair<int, int>> covered;
        int holders = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const Range &r = out[i];
            QVERIFY2(r.indexType == 1, ctx);
            if (i > 0) {
                const Range &p = out[i - 1];
                QVERIFY2(p.startRow < r.startRow
                             || (p.startRow == r.startRow && p.startCol < r.startCol),
                         ctx);
            }
            // emplace reports false for a cell that is already covered, which is how two
            // overlapping blocks show.
            for (int row = r.startRow; row <= r.lastRowIndex(); ++row)
                for (int col = r.startCol; col <= r.lastColIndex(); ++col)
                    QVERIFY2(covered.emplace(row, col).second, ctx);
            if (r.hasMainCell) {
                ++holders;
                QVERIFY2(r.contains(Range(added.front().first, added.front().second, 1)), ctx);
            }
        }
        const std::set<std::pair<int, int>> expected(cells.begin(), cells.end());
        QVERIFY2(covered == expected, ctx);
        QVERIFY2(holders == 1, ctx);

        CellBlocks sorted;
        // The main cell follows the cell added first, so the same one goes in first here; the loop
        // then adds it again as a duplicate.
        sorted.add(added.front().first, added.front().second);
        for (const auto &[row, col] : cells)
            sorted.add(row, col);
        const RangeVector again = sorted.take(1);
        QVERIFY2(again.size() == out.size(), ctx);
        for (std::size_t i = 0; i < out.size(); ++i)
            QVERIFY2(again[i] == out[i] && again[i].hasMainCell == out[i].hasMainCell, ctx);
    }
}

QTEST_MAIN(TestCellBlocks)
#include "tst_cellblocks.moc"
