// The overlay of edited cells: lookups and sets, dense and thin blocks, column listings,
// batches and their journals, and the restore that undo and redo rely on.

#include "table/storage/celloverlay.h"

#include <QTest>

#include <map>
#include <random>
#include <set>

namespace {

// Stands for "no entry" in both directions: lookup answers it for a cell without one, and passing
// it to set removes the entry. It is also what limits setNewIndex, which has to refuse a value
// count equal to it.
constexpr quint32 none = CellOverlay::noEntry;

// One call of set, replayed in the order listed, so a later Op on the same cell overwrites or
// removes what an earlier one stored.
struct Op
{
    int row;
    int col;
    quint32 index;
};
using Ops = std::vector<Op>;

struct Probe
{
    int row;
    int col;
    quint32 index;
};
using Probes = std::vector<Probe>;

// The shape a block must have after the edits. The key holds the row block in its upper 32 bits
// and the column block in its lower ones; rows and cols are extents, one more than the largest
// offset set inside the block, not counts of filled cells.
struct BlockExpect
{
    quint64 key;
    int rows;
    int cols;
    bool thin;
    quint32 used;
};
using BlockExpects = std::vector<BlockExpect>;

using Cell = std::pair<int, int>;

// Everything observable of an overlay: each cell's index and each block's shape.
struct Snapshot
{
    // Cells without an entry are left out instead of being stored as none, so a missing key means
    // "no entry" when two snapshots are compared.
    std::map<Cell, quint32> indexes;
    std::map<quint64, CellOverlay::BlockState> blocks;
};

QString showState(const CellOverlay::BlockState &s)
{
    return QStringLiteral("%1x%2 %3 used %4")
        .arg(s.rowExtent)
        .arg(s.colExtent)
        .arg(s.thin ? QStringLiteral("thin") : QStringLiteral("dense"))
        .arg(s.usedCount);
}

// Compares the fields one by one, with exists among them, so a block that is gone does not pass
// for one that is there with zero extents.
bool sameState(const CellOverlay::BlockState &a, const CellOverlay::BlockState &b)
{
    return a.exists == b.exists && a.rowExtent == b.rowExtent && a.colExtent == b.colExtent
        && a.thin == b.thin && a.usedCount == b.usedCount;
}

// Reads the overlay back through columnEntries over the given columns and cross-checks
// every listed entry with lookup.
Snapshot snapshot(const CellOverlay &overlay, const std::set<int> &cols)
{
    // Only the given columns are read for cells, so a caller has to name each column it has
    // written; an entry in a column left out shows up at most through its block's usedCount.
    Snapshot shot;
    for (const int col : cols) {
        for (const auto &[row, index] : overlay.columnEntries(col)) {
            shot.indexes[{ row, col }] = index;
            // Listing and lookup are two ways to the same entry and must agree. An xor with a
            // nonzero mask changes any value, for example 7 into 0x55555552, so a disagreement
            // reaches the caller as a wrong index in the comparison that follows.
            if (overlay.lookup(row, col) != index)
                shot.indexes[{ row, col }] = index ^ 0x55555555u; // forces a visible mismatch
        }
    }
    // The blocks come from the overlay's own key list, not from cols, so an emptied block left
    // behind is seen even where none of the columns read reaches it.
    for (const quint64 key : overlay.blockKeys())
        shot.blocks[key] = overlay.blockState(key);
    return shot;
}

// Describes the first mismatch and returns an empty string when there is none. Tests compare the
// result with QString(), so a failure prints the cell or block at fault rather than a bare false.
QString difference(const Snapshot &expected, const Snapshot &actual)
{
    for (const auto &[cell, index] : expected.indexes) {
        const auto it = actual.indexes.find(cell);
        if (it == actual.indexes.end() || it->second != index)
            return QStringLiteral("cell (%1, %2): expected %3, got %4")
                .arg(cell.first)
                .arg(cell.second)
                .arg(index)
                .arg(it == actual.indexes.end() ? QStringLiteral("none")
                                                : QString::number(it->second));
    }
    // The loop above finds entries that are missing or changed; this one is needed for entries
    // that should not be there, such as a cell an undo failed to remove.
    for (const auto &[cell, index] : actual.indexes) {
        if (expected.indexes.find(cell) == expected.indexes.end())
            return QStringLiteral("cell (%1, %2): unexpected %3")
                .arg(cell.first)
                .arg(cell.second)
                .arg(index);
    }
    // With equal counts, finding each expected key in the loop below proves that both sides have
    // the same blocks, so no second loop over the actual blocks is needed.
    if (expected.blocks.size() != actual.blocks.size())
        return QStringLiteral("%1 blocks expected, %2 present")
            .arg(expected.blocks.size())
            .arg(actual.blocks.size());
    for (const auto &[key, state] : expected.blocks) {
        const auto it = actual.blocks.find(key);
        if (it == actual.blocks.end() || !sameState(state, it->second))
            return QStringLiteral("block %1: expected %2, got %3")
                .arg(key, 0, 16)
                .arg(showState(state))
                .arg(it == actual.blocks.end() ? QStringLiteral("none") : showState(it->second));
    }
    return QString();
}

// The container's use of the overlay: a cell is either its loaded bytes (written as empty
// bytes here) or an entry whose value holds the edited bytes.
struct Store
{
    // Holds indexes into values. A value has to stay at its slot for as long as an entry or a kept
    // journal names that slot.
    CellOverlay overlay;
    std::vector<CharVec> values;

    // Has three outcomes: empty bytes drop the entry, a cell with an entry gets its value replaced
    // in place, and a cell without one gets a new slot at the end. The in-place case does not
    // touch the overlay, so it leaves the index unchanged and adds nothing to a journal.
    bool write(int row, int col, const CharVec &bytes)
    {
        const quint32 current = overlay.lookup(row, col);
        // The old value stays behind in values, because an open batch may have recorded its index
        // and an undo will point the cell back to that slot.
        if (bytes.empty())
            return overlay.set(row, col, none);
        if (current < values.size()) {
            values[current] = bytes;
            return true;
        }
        // The new index is the size before the push, so the index must be accepted first and the
        // value appended after. In the other order a refusal would leave a value that no cell
        // refers to.
        if (!overlay.setNewIndex(row, col, values.size()))
            return false;
        values.push_back(bytes);
        return true;
    }
    CharVec read(int row, int col) const
    {
        // For a cell without an entry the index is none, which lies beyond the end of values, so
        // one comparison covers both "not edited" and an index out of range.
        const quint32 index = overlay.lookup(row, col);
        return index < values.size() ? values[index] : CharVec();
    }
};

// Decimal text has at least one digit, so the result is not empty and write cannot take it for a
// return to the loaded bytes.
CharVec bytesOf(quint32 n)
{
    const QByteArray text = QByteArray::number(n);
    return CharVec(text.begin(), text.end());
}

} // namespace

// Makes the vector types usable as columns of test data, for addColumn and QFETCH. The macro has
// to stand at global scope, after the unnamed namespace has closed.
Q_DECLARE_METATYPE(Ops)
Q_DECLARE_METATYPE(Probes)
Q_DECLARE_METATYPE(BlockExpects)

class TestOverlayJournal : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keys();
    // Qt Test pairs a slot with the one of the same name ending in _data and runs it once for each
    // row that one adds.
    void lookupAndSet_data();
    void lookupAndSet();
    void denseAndThin_data();
    void denseAndThin();
    void batchSettlesAtTheEnd();
    void compactInsideBatch();
    void columnEntriesOrder();
    void twoEditsLeaveOneEntry_data();
    void twoEditsLeaveOneEntry();
    void nestedBatches();
    void unbalancedEndBatch();
    void exhaustedIndexRefused_data();
    void exhaustedIndexRefused();
    void undoRestoresLayout();
    void nestedRestoreKeepsLaterEdits();
    void applyJournalWithoutOpenBatch();
    void adoptSettledCopiesBlocksOnly();
    void copiesWriteToTheirOwnBlocks();
    void randomBatches();
};

void TestOverlayJournal::keys()
{
    // Blocks are 1024 cells a side. Row 1025 is offset 1 of row block 1 and column 2050 is offset
    // 2 of column block 2, which gives the block key; the cell key runs down the columns, 1 + 2 *
    // 1024 = 2049.
    QCOMPARE(CellOverlay::blockKey(1025, 2050), (quint64(1) << 32) | 2u);
    QCOMPARE(CellOverlay::cellKey(1025, 2050), 1u + 2u * 1024u);
    // The largest int is 2097151 * 1024 + 1023, so both coordinates sit at the last offset of
    // their block and the cell key is 1023 + 1023 * 1024 = 1048575. Putting row and column
    // together again must not overflow.
    const quint64 bk = CellOverlay::blockKey(2147483647, 2147483647);
    const quint32 ck = CellOverlay::cellKey(2147483647, 2147483647);
    QCOMPARE(CellOverlay::rowOf(bk, ck), 2147483647);
    QCOMPARE(CellOverlay::colOf(bk, ck), 2147483647);
}

void TestOverlayJournal::lookupAndSet_data()
{
    QTest::addColumn<Ops>("ops");
    QTest::addColumn<Probes>("probes");
    QTest::addColumn<BlockExpects>("blocks");

    QTest::newRow("one cell at the origin")
        << Ops { { 0, 0, 7 } } << Probes { { 0, 0, 7 }, { 1, 0, none }, { 0, 1, none } }
        << BlockExpects { { 0, 1, 1, false, 1 } };
    // The two extents come from different cells: row offset 3 gives 4 rows and column offset 5
    // gives 6 columns. The probe (3, 5) lies inside that rectangle yet was not set, and (4, 1)
    // lies just below it.
    QTest::newRow("extents reach the largest offsets")
        << Ops { { 3, 1, 1 }, { 0, 5, 2 } }
        << Probes { { 3, 1, 1 }, { 0, 5, 2 }, { 3, 5, none }, { 4, 1, none } }
        << BlockExpects { { 0, 4, 6, false, 2 } };
    // Row 1024 has offset 0 in its block, so the extent is 1 and not 1025. The probe at (0, 0) has
    // the same cell key in another block and must find nothing.
    QTest::newRow("row 1024 opens the next row block")
        << Ops { { 1024, 0, 5 } } << Probes { { 1024, 0, 5 }, { 0, 0, none } }
        << BlockExpects { { quint64(1) << 32, 1, 1, false, 1 } };
    QTest::newRow("column 1025 lies in the next column block")
        << Ops { { 0, 1025, 3 } } << Probes { { 0, 1025, 3 }, { 0, 1, none } }
        << BlockExpects { { 1, 1, 2, false, 1 } };
    // The removed cell was the one that set the extents. They stay 3 x 3 although the cell left
    // needs just 1 x 1; only usedCount goes down.
    QTest::newRow("a removal keeps the extents")
        << Ops { { 2, 2, 1 }, { 0, 0, 2 }, { 2, 2, none } }
        << Probes { { 2, 2, none }, { 0, 0, 2 } } << BlockExpects { { 0, 3, 3, false, 1 } };
    QTest::newRow("the last removal deletes the block")
        << Ops { { 5, 5, 1 }, { 5, 5, none } } << Probes { { 5, 5, none } } << BlockExpects {};
    QTest::newRow("an overwrite counts once")
        << Ops { { 1, 1, 4 }, { 1, 1, 9 } } << Probes { { 1, 1, 9 } }
        << BlockExpects { { 0, 2, 2, false, 1 } };
    QTest::newRow("removing a missing entry stores nothing")
        << Ops { { 9, 9, none } } << Probes { { 9, 9, none } } << BlockExpects {};
    // Index 0 is the first slot of values, so zero must not be treated as "no entry".
    QTest::newRow("index zero is an entry")
        << Ops { { 0, 3, 0 } } << Probes { { 0, 3, 0 } } << BlockExpects { { 0, 1, 4, false, 1 } };
    QTest::newRow("negative coordinates read as no entry")
        << Ops { { 0, 0, 1 } } << Probes { { -1, 0, none }, { 0, -1, none } }
        << BlockExpects { { 0, 1, 1, false, 1 } };
}

void TestOverlayJournal::lookupAndSet()
{
    QFETCH(Ops, ops);
    QFETCH(Probes, probes);
    QFETCH(BlockExpects, blocks);

    CellOverlay overlay;
    for (const Op &op : ops)
        QVERIFY(overlay.set(op.row, op.col, op.index));
    for (const Probe &probe : probes)
        QCOMPARE(overlay.lookup(probe.row, probe.col), probe.index);
    const std::vector<quint64> keys = overlay.blockKeys();
    // Comparing the number of blocks first catches a block that should have been deleted or not
    // created, which the loop over the expected ones would not notice.
    QCOMPARE(keys.size(), blocks.size());
    for (const BlockExpect &expect : blocks) {
        const CellOverlay::BlockState state = overlay.blockState(expect.key);
        QVERIFY(state.exists);
        QCOMPARE(state.rowExtent, expect.rows);
        QCOMPARE(state.colExtent, expect.cols);
        QCOMPARE(state.thin, expect.thin);
        QCOMPARE(state.usedCount, expect.used);
    }
    // A negative coordinate is refused, and the refusal must not leave a new block behind, hence
    // the second count below.
    QVERIFY(!overlay.set(-1, 0, 3));
    QVERIFY(!overlay.set(0, -1, 3));
    QCOMPARE(overlay.blockKeys().size(), blocks.size());
}

// The limits differ by direction. A thin block turns dense once one cell in eight of its extents
// is used, and a dense one turns thin when fewer than one in thirty-two are. In between, the form
// depends on where the block came from, which keeps it from switching back and forth.
void TestOverlayJournal::denseAndThin_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("filled");
    QTest::addColumn<int>("removed");
    QTest::addColumn<bool>("batched");
    QTest::addColumn<bool>("thin");

    // A side x side square whose far corner is set first, so the extents are side x side.
    QTest::newRow("far corner of a whole block is thin") << 1024 << 1 << 0 << false << true;
    // One cell of 4096 is far below both limits, but extents this small are expected to stay dense
    // regardless of how few cells are used.
    QTest::newRow("a 64 x 64 grid is always dense") << 64 << 1 << 0 << false << false;
    // 128 x 128 is 16384 cells and an eighth of that is 2048, so 2047 cells stay thin and the next
    // row's 2048 turn dense.
    QTest::newRow("thin while below one in eight") << 128 << 2047 << 0 << false << true;
    QTest::newRow("dense from one in eight") << 128 << 2048 << 0 << false << false;
    QTest::newRow("a batch decides once at its end") << 128 << 2048 << 0 << true << false;
    // A thirty-second of 16384 is 512. Removing 15872 leaves exactly 512 and the block stays
    // dense; one removal more leaves 511 and it turns thin.
    QTest::newRow("dense down to one in thirty-two") << 128 << 16384 << 15872 << false << false;
    QTest::newRow("thin below one in thirty-two") << 128 << 16384 << 15873 << false << true;
    QTest::newRow("batched removal turns it thin") << 128 << 16384 << 15873 << true << true;
}

void TestOverlayJournal::denseAndThin()
{
    QFETCH(int, side);
    QFETCH(int, filled);
    QFETCH(int, removed);
    QFETCH(bool, batched);
    QFETCH(bool, thin);

    // Cells in order from the far corner backwards, so each prefix keeps the full extents.
    std::vector<Cell> cells;
    // Row 2048 and column 1024 start a block, so r and c are also the offsets inside it and one
    // block, row block 2 and column block 1, holds the whole square.
    for (int c = side - 1; c >= 0; --c) {
        for (int r = side - 1; r >= 0; --r)
            cells.emplace_back(2048 + r, 1024 + c);
    }
    CellOverlay overlay;
    std::map<Cell, quint32> reference;
    if (batched)
        overlay.beginBatch();
    for (int i = 0; i < filled; ++i) {
        QVERIFY(overlay.set(cells[std::size_t(i)].first, cells[std::size_t(i)].second, quint32(i)));
        reference[cells[std::size_t(i)]] = quint32(i);
    }
    // The block to remove from starts dense when fully filled.
    if (removed > 0 && !batched)
        QVERIFY(!overlay.blockState(CellOverlay::blockKey(2048, 1024)).thin);
    // Takes the cells in the reverse order of filling. Since removed is smaller than filled in the
    // rows given, the far corner at position 0 is kept.
    for (int i = 0; i < removed; ++i) {
        // Remove from the near end so the far corner, and with it the extents, stays.
        const Cell cell = cells[std::size_t(filled - 1 - i)];
        QVERIFY(overlay.set(cell.first, cell.second, none));
        reference.erase(cell);
    }
    // All cells lie in one block, so thousands of edits must still come back as a single record.
    if (batched)
        QVERIFY(overlay.endBatch().records.size() == 1);

    const CellOverlay::BlockState state = overlay.blockState(CellOverlay::blockKey(2048, 1024));
    QVERIFY(state.exists);
    QCOMPARE(state.rowExtent, side);
    QCOMPARE(state.colExtent, side);
    QCOMPARE(state.usedCount, quint32(reference.size()));
    QCOMPARE(state.thin, thin);
    for (int i = 0; i < filled; ++i) {
        const Cell cell = cells[std::size_t(i)];
        const auto it = reference.find(cell);
        QCOMPARE(overlay.lookup(cell.first, cell.second),
                 it == reference.end() ? none : it->second);
    }
    // Cells beyond the extents and in other blocks are untouched.
    QCOMPARE(overlay.lookup(2048 + side, 1024), none);
    // With side 64 or 128 these two probes stay in the same block just past its extents; with side
    // 1024 they fall at the start of the neighbouring blocks.
    QCOMPARE(overlay.lookup(2048, 1024 + side), none);
    QCOMPARE(overlay.lookup(0, 0), none);
}

void TestOverlayJournal::batchSettlesAtTheEnd()
{
    CellOverlay overlay;
    overlay.beginBatch();
    QVERIFY(overlay.set(10, 3, 1));
    QVERIFY(overlay.set(1500, 0, 2));
    // Visible at once, in the blocks, while the batch is open.
    QCOMPARE(overlay.lookup(10, 3), 1u);
    QCOMPARE(overlay.lookup(1500, 0), 2u);
    QCOMPARE(overlay.blockKeys().size(), std::size_t(2));
    const OverlayJournal journal = overlay.endBatch();
    QCOMPARE(journal.records.size(), std::size_t(2));
    const CellOverlay::BlockState first = overlay.blockState(0);
    QCOMPARE(first.rowExtent, 11);
    QCOMPARE(first.colExtent, 4);
    const CellOverlay::BlockState second = overlay.blockState(quint64(1) << 32);
    // Row 1500 lies at offset 476 of row block 1, so the extent is 477.
    QCOMPARE(second.rowExtent, 1500 - 1024 + 1);
    QCOMPARE(second.colExtent, 1);

    // A cell set and removed again inside one batch leaves no block behind once it ends.
    overlay.beginBatch();
    QVERIFY(overlay.set(3000, 3000, 4));
    QVERIFY(overlay.set(3000, 3000, none));
    QCOMPARE(overlay.lookup(3000, 3000), none);
    overlay.endBatch();
    QVERIFY(!overlay.blockState(CellOverlay::blockKey(3000, 3000)).exists);
}

// Folding the open batch into the blocks must not end it or forget what was there before. The
// journal still has to give the indexes and the shape from before beginBatch, not those at the
// fold.
void TestOverlayJournal::compactInsideBatch()
{
    CellOverlay overlay;
    QVERIFY(overlay.set(4, 4, 9));
    overlay.beginBatch();
    QVERIFY(overlay.set(4, 4, 1));
    QVERIFY(overlay.set(7, 0, 2));
    overlay.compact();
    // Row 7 makes the extent 8, while the batch is still open.
    QCOMPARE(overlay.blockState(0).rowExtent, 8);
    QCOMPARE(overlay.lookup(4, 4), 1u);
    // Changed again after the fold: still the one entry from before the batch.
    QVERIFY(overlay.set(4, 4, 3));
    QVERIFY(overlay.set(7, 0, none));
    QCOMPARE(overlay.batchDepth(), 1);
    const OverlayJournal journal = overlay.endBatch();
    QCOMPARE(journal.records.size(), std::size_t(1));
    const OverlayJournal::Record &record = journal.records.front();
    // The shape recorded is the 5 x 5 that the cell (4, 4) gave before the batch, although the
    // block has grown to 8 rows since.
    QCOMPARE(record.rowExtent, 5);
    QCOMPARE(record.colExtent, 5);
    QCOMPARE(record.entries.size(), std::size_t(2));
    QCOMPARE(record.entries[0].cellKey, qint32(CellOverlay::cellKey(4, 4)));
    QCOMPARE(record.entries[0].previousIndex, 9u);
    // The cell was added and removed within the batch, so nothing changed in the end, yet it keeps
    // its entry. Entries stand in the order in which the cells first changed.
    QCOMPARE(record.entries[1].cellKey, qint32(CellOverlay::cellKey(7, 0)));
    QCOMPARE(record.entries[1].previousIndex, none);
}

void TestOverlayJournal::columnEntriesOrder()
{
    CellOverlay overlay;
    // Column 1030 crosses row blocks 0 to 2; its neighbours must not leak in.
    for (const int row : { 3000, 5, 2000, 1, 1030 })
        QVERIFY(overlay.set(row, 1030, quint32(row)));
    QVERIFY(overlay.set(6, 1029, 77));
    // Column 1030 is offset 6 of column block 1. Columns 1029 and 1031 are next to it in the same
    // block, and column 6, set below, has the same offset in another block.
    QVERIFY(overlay.set(6, 1031, 78));
    QVERIFY(overlay.set(6, 6, 79));
    // A far cell makes row block 2 thin; the others stay dense.
    QVERIFY(overlay.blockState(CellOverlay::blockKey(3000, 1030)).thin);
    // Its largest offsets are row 6 and column 7, from the cells of the neighbouring columns, so
    // the extents are a mere 7 x 8.
    QVERIFY(!overlay.blockState(CellOverlay::blockKey(0, 1030)).thin);

    using Entries = std::vector<std::pair<int, quint32>>;
    QCOMPARE(overlay.columnEntries(1030),
             (Entries { { 1, 1 }, { 5, 5 }, { 1030, 1030 }, { 2000, 2000 }, { 3000, 3000 } }));

    overlay.beginBatch();
    QVERIFY(overlay.set(5, 1030, none));  // removed in the batch
    QVERIFY(overlay.set(2000, 1030, 42)); // changed in the batch
    QVERIFY(overlay.set(4000, 1030, 43)); // new block in the batch
    QVERIFY(overlay.set(3, 1030, 44));    // new cell of a dense block
    // While the batch is open the listing has to merge its changes in row order: a removed cell
    // drops out, a changed one shows its new index and new cells take their place between the old
    // ones. The same list is expected after endBatch, since settling must not change what is read.
    QCOMPARE(
        overlay.columnEntries(1030),
        (Entries {
            { 1, 1 }, { 3, 44 }, { 1030, 1030 }, { 2000, 42 }, { 3000, 3000 }, { 4000, 43 } }));
    overlay.endBatch();
    QCOMPARE(
        overlay.columnEntries(1030),
        (Entries {
            { 1, 1 }, { 3, 44 }, { 1030, 1030 }, { 2000, 42 }, { 3000, 3000 }, { 4000, 43 } }));
    QCOMPARE(overlay.columnEntries(1029), (Entries { { 6, 77 } }));
    // A column without blocks and a negative column both give an empty list.
    QVERIFY(overlay.columnEntries(5000).empty());
    QVERIFY(overlay.columnEntries(-1).empty());
}

void TestOverlayJournal::twoEditsLeaveOneEntry_data()
{
    QTest::addColumn<quint32>("before");
    QTest::addColumn<std::vector<quint32>>("edits");

    QTest::newRow("new, changed, removed") << none << std::vector<quint32> { 1, 2, none };
    QTest::newRow("existing, removed, new") << 3u << std::vector<quint32> { none, 5 };
    // The last edit brings back the index from before the batch, and the entry is still expected:
    // a journal lists the cells that were changed, not those that differ at the end.
    QTest::newRow("existing, changed, changed back") << 3u << std::vector<quint32> { 4, 3 };
}

void TestOverlayJournal::twoEditsLeaveOneEntry()
{
    QFETCH(quint32, before);
    QFETCH(std::vector<quint32>, edits);

    CellOverlay overlay;
    QVERIFY(overlay.set(0, 0, 8)); // a neighbour, so the block exists either way
    if (before != none)
        QVERIFY(overlay.set(700, 900, before));
    overlay.beginBatch();
    for (const quint32 index : edits)
        QVERIFY(overlay.set(700, 900, index));
    const OverlayJournal journal = overlay.endBatch();
    QCOMPARE(journal.records.size(), std::size_t(1));
    QCOMPARE(journal.records.front().entries.size(), std::size_t(1));
    QCOMPARE(journal.records.front().entries.front().cellKey,
             qint32(CellOverlay::cellKey(700, 900)));
    QCOMPARE(journal.records.front().entries.front().previousIndex, before);
    QCOMPARE(overlay.lookup(700, 900), edits.back());
}

// Only the outermost endBatch hands out a journal. An inner one returns an empty journal and
// lowers the depth, and its edits stay part of the outer batch.
void TestOverlayJournal::nestedBatches()
{
    CellOverlay overlay;
    overlay.beginBatch();
    QVERIFY(overlay.set(1, 1, 1));
    overlay.beginBatch();
    QCOMPARE(overlay.batchDepth(), 2);
    QVERIFY(overlay.set(1, 1, 2));
    QVERIFY(overlay.set(2, 2, 3));
    const OverlayJournal inner = overlay.endBatch();
    QVERIFY(inner.isEmpty());
    QCOMPARE(overlay.batchDepth(), 1);
    QCOMPARE(overlay.lookup(1, 1), 2u);
    const OverlayJournal outer = overlay.endBatch();
    QCOMPARE(overlay.batchDepth(), 0);
    QCOMPARE(outer.records.size(), std::size_t(1));
    // The cell (1, 1) was written at both depths but counts once, with none as its previous index
    // from before the outer batch; the other entry is (2, 2).
    QCOMPARE(outer.records.front().entries.size(), std::size_t(2));
    QCOMPARE(outer.records.front().entries[0].previousIndex, none);
    QCOMPARE(overlay.blockState(0).rowExtent, 3);
    // The next batch starts a fresh journal.
    overlay.beginBatch();
    QVERIFY(overlay.set(1, 1, 4));
    const OverlayJournal next = overlay.endBatch();
    QCOMPARE(next.records.size(), std::size_t(1));
    QCOMPARE(next.records.front().rowExtent, 3);
    QCOMPARE(next.records.front().entries.size(), std::size_t(1));
    QCOMPARE(next.records.front().entries.front().previousIndex, 2u);
}

void TestOverlayJournal::unbalancedEndBatch()
{
    CellOverlay overlay;
    QVERIFY(overlay.set(0, 0, 1));
    OverlayJournal records;
    // If it were applied, this record would take the cell at the origin back to no entry. Without
    // an open batch endBatch has to ignore it, return an empty journal and keep the depth at 0
    // instead of going below it.
    records.records.push_back({ 0, 0, 0, false, { { 0, none } } });
    QVERIFY(overlay.endBatch(records).isEmpty());
    QCOMPARE(overlay.batchDepth(), 0);
    QCOMPARE(overlay.lookup(0, 0), 1u);
}

void TestOverlayJournal::exhaustedIndexRefused_data()
{
    QTest::addColumn<quint32>("before");
    QTest::addColumn<quint64>("valueCount");
    QTest::addColumn<bool>("accepted");

    QTest::newRow("last usable index") << none << quint64(0xFFFFFFFEu) << true;
    QTest::newRow("index that means no entry") << none << quint64(0xFFFFFFFFu) << false;
    // Cut down to 32 bits this count would become 0, a valid index that belongs to another value,
    // so the check has to come before the conversion.
    QTest::newRow("beyond 32 bits") << none << quint64(0x100000000ull) << false;
    QTest::newRow("refused over an existing entry") << 6u << quint64(0xFFFFFFFFu) << false;
}

void TestOverlayJournal::exhaustedIndexRefused()
{
    QFETCH(quint32, before);
    QFETCH(quint64, valueCount);
    QFETCH(bool, accepted);

    CellOverlay overlay;
    if (before != none)
        QVERIFY(overlay.set(3, 3, before));
    const CellOverlay::BlockState shape = overlay.blockState(0);
    overlay.beginBatch();
    QCOMPARE(overlay.setNewIndex(3, 3, std::size_t(valueCount)), accepted);
    QCOMPARE(overlay.lookup(3, 3), accepted ? quint32(valueCount) : before);
    const OverlayJournal journal = overlay.endBatch();
    // A refused index must leave no trace: the earlier entry, the journal and the block's shape
    // all stay as they were.
    QCOMPARE(journal.isEmpty(), !accepted);
    if (!accepted)
        QVERIFY(sameState(overlay.blockState(0), shape));
}

void TestOverlayJournal::undoRestoresLayout()
{
    // A command moves a cell to a new index and grows a block; the undo writes the old bytes
    // back (getting yet another index) and the journal puts the old layout back.
    Store store;
    QVERIFY(store.write(0, 0, bytesOf(100)));
    QVERIFY(store.write(2, 1, bytesOf(101)));
    // Has to include the columns written below, 0, 1 and 900, even though nothing is in column 900
    // yet; otherwise a cell left there by the undo would go unseen.
    const std::set<int> cols { 0, 1, 2, 3, 900 };
    const Snapshot before = snapshot(store.overlay, cols);

    store.overlay.beginBatch();
    // Dropping the entry first is what makes the next write append: the cell moves from index 1 to
    // index 2 instead of having slot 1 overwritten, and (800, 900) then gets index 3.
    QVERIFY(store.write(2, 1, CharVec()));        // back to its loaded bytes
    QVERIFY(store.write(2, 1, bytesOf(102)));     // and edited again: a new index
    QVERIFY(store.write(800, 900, bytesOf(103))); // grows the block to its full size
    const OverlayJournal journal = store.overlay.endBatch();
    QCOMPARE(store.overlay.lookup(2, 1), 2u);
    const Snapshot after = snapshot(store.overlay, cols);

    store.overlay.beginBatch();
    QVERIFY(store.write(800, 900, CharVec()));
    QVERIFY(store.write(2, 1, bytesOf(101)));
    // Closes the batch opened for the undo, so no endBatch follows. Its return value is the
    // journal of the undo itself, which the redo below needs.
    const OverlayJournal undoJournal = store.overlay.applyJournal(journal, store.values);
    QCOMPARE(difference(before, snapshot(store.overlay, cols)), QString());
    QCOMPARE(store.read(2, 1), bytesOf(101));
    QCOMPARE(store.read(0, 0), bytesOf(100));

    store.overlay.beginBatch();
    QVERIFY(store.write(2, 1, bytesOf(102)));
    QVERIFY(store.write(800, 900, bytesOf(103)));
    // The redo wrote the bytes of 102 into slot 1, where the undo had left the cell, while the
    // journal restores index 2. The read below gives 102 only if applyJournal brings the bytes
    // along to the restored index.
    store.overlay.applyJournal(undoJournal, store.values);
    QCOMPARE(difference(after, snapshot(store.overlay, cols)), QString());
    QCOMPARE(store.read(2, 1), bytesOf(102));
    QCOMPARE(store.read(800, 900), bytesOf(103));
}

// The journal says that block 0 was 1 x 1, but the outer batch has meanwhile written (500, 600).
// Putting the old extents back blindly would cut that cell off, so the restore must bring back the
// index of (1, 1) and keep what the enclosing batch added.
void TestOverlayJournal::nestedRestoreKeepsLaterEdits()
{
    CellOverlay overlay;
    QVERIFY(overlay.set(0, 0, 1));
    overlay.beginBatch();
    QVERIFY(overlay.set(1, 1, 2));
    const OverlayJournal journal = overlay.endBatch(); // block 0 was 1 x 1

    // A compound edit: a write far out in block 0, then the undo of the command above
    // inside the same outer batch, then another write.
    overlay.beginBatch();
    QVERIFY(overlay.set(500, 600, 3));
    overlay.beginBatch();
    QVERIFY(overlay.set(1, 1, none));
    std::vector<CharVec> values(4);
    // The inner batch ends here, and because the outer one is still open the result is empty. The
    // endBatch further down closes the outer batch.
    QVERIFY(overlay.applyJournal(journal, values).isEmpty());
    QVERIFY(overlay.set(700, 2, 4));
    overlay.endBatch();

    QCOMPARE(overlay.lookup(0, 0), 1u);
    QCOMPARE(overlay.lookup(1, 1), none);
    QCOMPARE(overlay.lookup(500, 600), 3u);
    QCOMPARE(overlay.lookup(700, 2), 4u);
    QCOMPARE(overlay.blockState(0).usedCount, 3u);
}

// The value first gets index 0. Once the entry is removed, the same bytes written again get index
// 1, and applyJournal must move the cell back to 0 with no batch open, leaving the depth at 0.
void TestOverlayJournal::applyJournalWithoutOpenBatch()
{
    Store store;
    QVERIFY(store.write(5, 5, bytesOf(1)));
    store.overlay.beginBatch();
    QVERIFY(store.write(5, 5, CharVec()));
    const OverlayJournal journal = store.overlay.endBatch();
    QCOMPARE(store.overlay.lookup(5, 5), none);
    QVERIFY(store.write(5, 5, bytesOf(1))); // the undo's write, outside any batch
    QCOMPARE(store.overlay.lookup(5, 5), 1u);
    store.overlay.applyJournal(journal, store.values);
    QCOMPARE(store.overlay.batchDepth(), 0);
    QCOMPARE(store.overlay.lookup(5, 5), 0u);
    QCOMPARE(store.read(5, 5), bytesOf(1));
    QCOMPARE(store.overlay.blockState(0).rowExtent, 6);
}

void TestOverlayJournal::adoptSettledCopiesBlocksOnly()
{
    CellOverlay source;
    QVERIFY(source.set(3, 4, 1));
    QVERIFY(source.set(1023, 2047, 2));
    source.beginBatch();
    // Belongs to the open batch of the source and must not be taken over, although its block also
    // holds the settled cell (3, 4).
    QVERIFY(source.set(9, 9, 3));

    CellOverlay copy;
    QVERIFY(copy.set(100, 100, 50));
    // Adopting replaces the whole state of the target: its open batch ends without a journal and
    // its own cell at (100, 100) is gone.
    copy.beginBatch();
    copy.adoptSettled(source);
    QCOMPARE(copy.batchDepth(), 0);
    QCOMPARE(copy.lookup(3, 4), 1u);
    QCOMPARE(copy.lookup(1023, 2047), 2u);
    QCOMPARE(copy.lookup(9, 9), none);
    QCOMPARE(copy.lookup(100, 100), none);
    QCOMPARE(copy.blockKeys(), source.blockKeys());
    copy.clear();
    QVERIFY(copy.isEmpty());
    QCOMPARE(copy.lookup(3, 4), none);
}

// A write remembers the block it went to; a copy or an assigned overlay must not write
// through what the other one remembered.
void TestOverlayJournal::copiesWriteToTheirOwnBlocks()
{
    CellOverlay original;
    QVERIFY(original.set(3, 4, 1));
    CellOverlay copy(original);
    // Lands in the block that the original wrote to last, so a remembered block carried over by
    // the copy would make this entry appear in the original.
    QVERIFY(copy.set(3, 5, 2));
    CellOverlay assigned;
    QVERIFY(assigned.set(3, 6, 7));
    assigned = original;
    QVERIFY(assigned.set(3, 4, 3));
    QCOMPARE(original.lookup(3, 4), 1u);
    QCOMPARE(original.lookup(3, 5), none);
    QCOMPARE(copy.lookup(3, 4), 1u);
    QCOMPARE(copy.lookup(3, 5), 2u);
    QCOMPARE(assigned.lookup(3, 4), 3u);
    QCOMPARE(assigned.lookup(3, 6), none);
    // Emptied outside a batch, the block goes; the next write makes a new one.
    QVERIFY(original.set(3, 4, CellOverlay::noEntry));
    QVERIFY(original.isEmpty());
    QVERIFY(original.set(3, 5, 4));
    QCOMPARE(original.lookup(3, 5), 4u);
    QCOMPARE(copy.lookup(3, 5), 2u);
}

// Runs random commands against a plain model: refIndex predicts the index of each edited cell and
// refBytes its bytes. Each round checks the command, its journal, and then undo and redo, which
// must bring back indexes, bytes and block shapes.
void TestOverlayJournal::randomBatches()
{
    // A fixed seed repeats the same sequence on a given standard library, and the failure messages
    // name it with the round, so a failing round can be reached again.
    const quint32 seed = 20261221u;
    std::mt19937 rng(seed);
    // Gives a number from 0 to n - 1. n must not be 0, which is why order is tested for being
    // empty before a cell is picked from it.
    const auto pick = [&](int n) { return int(rng() % quint32(n)); };
    // Six picks in ten fall in the corner, three in the first 40 columns and one anywhere. Rows up
    // to 3099 reach into four row blocks and columns up to 2099 into three column blocks.
    const auto randomCell = [&]() -> Cell {
        const int kind = pick(10);
        if (kind < 6)
            return { pick(300), pick(12) }; // a busy corner: a dense block
        if (kind < 9)
            return { pick(3100), pick(40) }; // spread down the first columns
        return { pick(3100), pick(2100) };   // anywhere: thin blocks
    };

    Store store;
    std::map<Cell, quint32> refIndex;
    std::map<Cell, CharVec> refBytes;
    // Collects the columns over all rounds, because snapshot reads no others and cells from
    // earlier rounds stay in the overlay.
    std::set<int> cols;

    const auto snapshotOf = [&](const std::map<Cell, quint32> &indexes) {
        Snapshot shot;
        shot.indexes = indexes;
        return shot;
    };

    for (int round = 0; round < 150; ++round) {
        const QByteArray where
            = "seed " + QByteArray::number(seed) + ", round " + QByteArray::number(round) + ": ";
        Snapshot before = snapshot(store.overlay, cols);
        // Both sides have their blocks left out, since the model knows indexes but not shapes.
        QCOMPARE(difference(snapshotOf(refIndex), Snapshot { before.indexes, {} }), QString());
        const std::map<Cell, CharVec> bytesBefore = refBytes;

        // The command: writes in one outer batch, some of them inside inner batches.
        std::vector<Cell> order; // first write of each cell
        std::set<Cell> written;
        // Kept apart from the written cells because a write over an existing entry changes the
        // bytes in place, leaves the index alone and must not appear in the journal.
        std::vector<Cell> changedOrder; // first change of each cell's index
        std::set<Cell> changed;
        store.overlay.beginBatch();
        int inner = 0;
        const int writes = 1 + pick(60);
        for (int w = 0; w < writes; ++w) {
            if (pick(8) == 0) {
                store.overlay.beginBatch();
                ++inner;
            } else if (inner > 0 && pick(8) == 0) {
                QVERIFY2(store.overlay.endBatch().isEmpty(), where.constData());
                --inner;
            }
            // Now and then a cell of this batch again: edited twice, removed and re-added.
            const Cell cell = !order.empty() && pick(5) == 0
                ? order[std::size_t(pick(int(order.size())))]
                : randomCell();
            cols.insert(cell.second);
            if (written.insert(cell).second)
                order.push_back(cell);
            const CharVec bytes = pick(4) == 0 ? CharVec() : bytesOf(rng());
            const auto old = refIndex.find(cell);
            const quint32 oldIndex = old == refIndex.end() ? none : old->second;
            // Predicts what write will do, and has to run before it: a new entry gets the current
            // size of values, which the write then increases.
            quint32 newIndex = oldIndex;
            if (bytes.empty())
                newIndex = none;
            else if (oldIndex == none)
                newIndex = quint32(store.values.size());
            QVERIFY2(store.write(cell.first, cell.second, bytes), where.constData());
            // Only the first change counts, even if later writes return the cell to its old index,
            // matching the single entry the journal keeps for a cell.
            if (newIndex != oldIndex && changed.insert(cell).second)
                changedOrder.push_back(cell);
            if (newIndex == none)
                refIndex.erase(cell);
            else
                refIndex[cell] = newIndex;
            if (bytes.empty())
                refBytes.erase(cell);
            else
                refBytes[cell] = bytes;
            // Checks a column listing in the middle of the batch, at whatever depth is open. The
            // column is either the one just written or a random one that may hold nothing.
            if (pick(16) == 0) {
                const int col = pick(2) ? cell.second : randomCell().second;
                std::vector<std::pair<int, quint32>> expected;
                for (const auto &[c, index] : refIndex) {
                    if (c.second == col)
                        expected.emplace_back(c.first, index);
                }
                std::sort(expected.begin(), expected.end());
                QVERIFY2(store.overlay.columnEntries(col) == expected, where.constData());
            }
        }
        // Closes the inner batches still open, each with an empty journal, so that the endBatch
        // after the loop is the outermost and returns the command's journal.
        while (inner-- > 0)
            QVERIFY2(store.overlay.endBatch().isEmpty(), where.constData());
        const OverlayJournal journal = store.overlay.endBatch();
        QCOMPARE(store.overlay.batchDepth(), 0);

        // The journal: one record per block in first-touch order, with the block's shape
        // before the batch, and one entry per changed cell with its index before the batch.
        std::vector<quint64> blockOrder;
        std::map<quint64, std::vector<OverlayJournal::Entry>> expectedEntries;
        for (const Cell &cell : changedOrder) {
            const quint64 bk = CellOverlay::blockKey(cell.first, cell.second);
            if (expectedEntries.find(bk) == expectedEntries.end())
                blockOrder.push_back(bk);
            // The previous index comes from the snapshot taken before the command; refIndex
            // already holds the new ones.
            const auto old = before.indexes.find(cell);
            expectedEntries[bk].push_back({ qint32(CellOverlay::cellKey(cell.first, cell.second)),
                                            old == before.indexes.end() ? none : old->second });
        }
        QVERIFY2(journal.records.size() == blockOrder.size(), where.constData());
        for (std::size_t i = 0; i < blockOrder.size(); ++i) {
            const OverlayJournal::Record &record = journal.records[i];
            QVERIFY2(record.blockKey == blockOrder[i], where.constData());
            // A block that the command created has no earlier shape, and its record must then
            // carry the extents and form of a default BlockState.
            const auto shape = before.blocks.find(record.blockKey);
            const CellOverlay::BlockState old
                = shape == before.blocks.end() ? CellOverlay::BlockState() : shape->second;
            QVERIFY2(record.rowExtent == old.rowExtent && record.colExtent == old.colExtent
                         && record.thin == old.thin,
                     where.constData());
            const std::vector<OverlayJournal::Entry> &entries = expectedEntries[record.blockKey];
            QVERIFY2(record.entries.size() == entries.size(), where.constData());
            for (std::size_t e = 0; e < entries.size(); ++e) {
                QVERIFY2(record.entries[e].cellKey == entries[e].cellKey
                             && record.entries[e].previousIndex == entries[e].previousIndex,
                         where.constData());
            }
        }

        const Snapshot after = snapshot(store.overlay, cols);
        QCOMPARE(difference(snapshotOf(refIndex), Snapshot { after.indexes, {} }), QString());
        for (const auto &[key, state] : after.blocks) {
            quint32 used = 0;
            for (const auto &[cell, index] : refIndex)
                used += CellOverlay::blockKey(cell.first, cell.second) == key ? 1 : 0;
            // The count must match the cells of the model that fall in this block, and a block
            // without entries must not outlive the batch.
            QVERIFY2(state.usedCount == used && used > 0, where.constData());
        }
        const std::map<Cell, CharVec> bytesAfter = refBytes;

        // Undo and redo twice each, the first undo with the command's journal, later ones
        // with the journal the previous step returned. Sometimes inside an outer batch.
        const auto writeBack = [&](const std::map<Cell, CharVec> &target) {
            std::vector<Cell> cells = order;
            std::shuffle(cells.begin(), cells.end(), rng);
            for (const Cell &cell : cells) {
                const auto it = target.find(cell);
                if (!store.write(cell.first, cell.second,
                                 it == target.end() ? CharVec() : it->second))
                    return false;
            }
            return true;
        };
        // Performs one undo or redo as a caller would: open a batch, write the bytes, then let
        // applyJournal restore the indexes and shapes and close the batch. Returns the journal for
        // the opposite step and a description of the first problem, empty if there was none.
        const auto replay = [&](const OverlayJournal &with, const std::map<Cell, CharVec> &target,
                                const Snapshot &expected, const char *step) {
            const bool wrapped = pick(4) == 0;
            if (wrapped)
                store.overlay.beginBatch();
            store.overlay.beginBatch();
            if (!writeBack(target))
                return std::make_pair(OverlayJournal(), QStringLiteral("write refused"));
            OverlayJournal returned = store.overlay.applyJournal(with, store.values);
            if (wrapped) {
                // Within an outer batch the inner close has nothing to hand out; the journal for
                // the opposite step comes from the outer endBatch instead.
                if (!returned.isEmpty())
                    return std::make_pair(OverlayJournal(),
                                          QStringLiteral("inner close returned a journal"));
                returned = store.overlay.endBatch();
            }
            // Taken after the last batch has closed, so the shapes compared are settled ones, and
            // they must be the same whether or not the step was wrapped.
            QString problem = difference(expected, snapshot(store.overlay, cols));
            for (const Cell &cell : order) {
                const auto it = target.find(cell);
                if (problem.isEmpty()
                    && store.read(cell.first, cell.second)
                        != (it == target.end() ? CharVec() : it->second))
                    problem = QStringLiteral("bytes of (%1, %2)").arg(cell.first).arg(cell.second);
            }
            if (!problem.isEmpty())
                problem = QLatin1String(step) + QLatin1String(": ") + problem;
            return std::make_pair(std::move(returned), problem);
        };

        auto [undone, undoProblem] = replay(journal, bytesBefore, before, "undo");
        QVERIFY2(undoProblem.isEmpty(), QByteArray(where + undoProblem.toUtf8()).constData());
        auto [redone, redoProblem] = replay(undone, bytesAfter, after, "redo");
        QVERIFY2(redoProblem.isEmpty(), QByteArray(where + redoProblem.toUtf8()).constData());
        // Uses the command's own journal a second time. That fits because the redo brought back
        // exactly the indexes and shapes the command had left.
        auto [undone2, undoProblem2] = replay(journal, bytesBefore, before, "second undo");
        QVERIFY2(undoProblem2.isEmpty(), QByteArray(where + undoProblem2.toUtf8()).constData());
        auto [redone2, redoProblem2] = replay(undone2, bytesAfter, after, "second redo");
        QVERIFY2(redoProblem2.isEmpty(), QByteArray(where + redoProblem2.toUtf8()).constData());
        Q_UNUSED(redone);
        Q_UNUSED(redone2);

        // Values only grow, so the reference indexes of the redone state still hold.
        if (pick(10) == 0) {
            // Now and then leave the command undone and go on from there.
            auto [kept, keptProblem] = replay(journal, bytesBefore, before, "final undo");
            QVERIFY2(keptProblem.isEmpty(), QByteArray(where + keptProblem.toUtf8()).constData());
            // The overlay now stands where it was before the command, so the model has to go back
            // too, or the first comparison of the next round would fail. Without this branch the
            // last step was a redo and the model already matches.
            refIndex = before.indexes;
            refBytes = bytesBefore;
        }
    }
}

QTEST_GUILESS_MAIN(TestOverlayJournal)
#include "tst_overlay_journal.moc"
