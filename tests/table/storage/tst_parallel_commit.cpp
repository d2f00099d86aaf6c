// The commit of a bulk write split by overlay block against the commit of one write after
// another: the same bulk writes, prepared round by round as the view's cell operations prepare
// them, must leave the same cells, statistics, value slots and journal, and undo and redo of
// the batch must bring back the same bytes.

#include "core/threadpool.h"
#include "support/containerfixture.h"
#include "table/storage/parallelcellcommit.h"
#include "table/storage/streameditdatacontainer.h"

#include <QTest>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>

namespace {

using PreparedCellWrite = EditableDataContainer::PreparedCellWrite;
using CellWritePlan = EditableDataContainer::CellWritePlan;

// The width of 1030 puts six columns, 1024 to 1029, past the column block edge, so the writes of
// one row fall into two overlay blocks.
constexpr int rows = 2100;
constexpr int cols = 1030;
// Both sides of the block edge between columns 1023 and 1024, and a few of the first block.
const std::vector<int> writtenCols { 0, 1, 2, 1022, 1023, 1024, 1025, 1029 };

// Short loaded cells, some quoted so that reading them as loaded unquotes.
QByteArray loadedCsv()
{
    QByteArray csv;
    // Three bytes a cell are enough: with its separator a plain cell takes two bytes and a quoted
    // one five, and one cell in seven is quoted, about 2.4 on average.
    csv.reserve(rows * cols * 3);
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c) {
            if (c)
                csv += ',';
            // Row 0 has its first quoted cell in column 0, row 1 in column 4 (31 + 4 = 35), so the
            // quoted cells shift from row to row and fall in different written columns.
            if ((r * 31 + c) % 7 == 0)
                csv += "\"q" + QByteArray::number(r % 10) + '"';
            else
                csv += QByteArray(1, char('a' + (r + c) % 26));
        }
        csv += '\n';
    }
    return csv;
}

// A fixed hash instead of a random generator: a cell's choice depends on its row, column and pass
// alone, so both containers get the same writes in whatever order the rows are visited. The
// arithmetic is unsigned and may wrap.
quint32 mix(int r, int c, int pass)
{
    quint32 h = quint32(r) * 2654435761u ^ quint32(c) * 40503u ^ quint32(pass) * 97u;
    h ^= h >> 15;
    return h * 2246822519u;
}

CharVec bytesOf(const QByteArray &text)
{
    return CharVec(text.begin(), text.end());
}

QByteArray textOf(const CharVec &bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
}

// The text a pass writes to a cell: its loaded text upper-cased, the loaded text back (a
// revert over an edit), the text it holds (unchanged), nothing, or a longer new text.
QByteArray passText(const EditableDataContainer &c, const std::vector<QByteArray> &loaded, int r,
                    int col, int pass)
{
    // The loaded texts lie row by row with one entry per written column: row 2, column 1023 is
    // entry 2 * 8 + 4 = 20. The column must be one of writtenCols, or the position found is that
    // of the next row's first entry.
    const QByteArray &original
        = loaded[std::size_t(r) * writtenCols.size()
                 + std::size_t(std::find(writtenCols.begin(), writtenCols.end(), col)
                               - writtenCols.begin())];
    // Two of the six values give the upper-cased text, so about a third of the cells take it and
    // each other kind about a sixth.
    switch (mix(r, col, pass) % 6) {
    case 0:
    case 1:
        return original.toUpper();
    case 2:
        return original;
    case 3:
        // The text is read when the pass is built, so the result depends on what the container
        // holds then. A pass has to be built before any of its own writes are committed.
        return textOf(c.cellBytes(r, col));
    case 4:
        return QByteArray();
    default:
        return "pass " + QByteArray::number(pass) + " cell " + QByteArray::number(r);
    }
}

// A write as asked for, before any container has prepared it. The text is owned here, so a list
// can be replayed after the container has changed.
struct Cell
{
    int row = 0;
    int col = 0;
    QByteArray text;
};

// The journal as plain numbers, records and entries in their order.
std::vector<quint64> flatJournal(const OverlayJournal &journal)
{
    std::vector<quint64> out;
    for (const OverlayJournal::Record &record : journal.records) {
        // The entry count closes the five numbers of a record's head, so records cannot run into
        // each other unnoticed: a record with two entries gives 5 + 4 = 9 numbers.
        out.insert(out.end(),
                   { record.blockKey, quint64(record.rowExtent), quint64(record.colExtent),
                     quint64(record.thin), quint64(record.entries.size()) });
        for (const OverlayJournal::Entry &entry : record.entries)
            out.insert(out.end(), { quint64(entry.cellKey), quint64(entry.previousIndex) });
    }
    return out;
}

// What a later redo replays: the batch's cells with the slots they hold now.
OverlayJournal layoutNow(const CellOverlay &overlay, OverlayJournal layout)
{
    // Works on its own copy: the blocks and cells listed stay those of the batch, and only
    // extents, form and slots are replaced by the overlay's present ones. It must therefore run
    // before an undo changes the overlay.
    for (OverlayJournal::Record &record : layout.records) {
        const CellOverlay::BlockState state = overlay.blockState(record.blockKey);
        // A block that no longer exists is recorded with zero extents and as not thin, whatever
        // the state returned for it holds.
        record.rowExtent = state.exists ? state.rowExtent : 0;
        record.colExtent = state.exists ? state.colExtent : 0;
        record.thin = state.exists && state.thin;
        for (OverlayJournal::Entry &entry : record.entries)
            entry.previousIndex
                = overlay.lookup(CellOverlay::rowOf(record.blockKey, quint32(entry.cellKey)),
                                 CellOverlay::colOf(record.blockKey, quint32(entry.cellKey)));
    }
    return layout;
}

// A full copy of what two containers are compared by, so it stays valid while the container it
// came from is written further.
struct State
{
    std::vector<QByteArray> cells;
    std::vector<qint32> counts;
    std::vector<quint64> sums;
    std::vector<CharVec> values;
    std::vector<quint64> blocks;
    std::vector<quint64> journal;
    quint64 valueBytes = 0;
};

State stateOf(const EditableDataContainer &c, const OverlayJournal &journal)
{
    State s;
    // Row by row, then in the order of writtenCols. The undo step and the messages of difference
    // compute positions from this order.
    for (int r = 0; r < rows; ++r) {
        for (const int col : writtenCols)
            s.cells.push_back(textOf(c.cellBytes(r, col)));
    }
    s.counts = c.baseCellCounts;
    s.sums = c.baseCellByteSums;
    s.values = c.overlayValues;
    // Five numbers per block, in the order blockKeys gives them, so blocks listed in another order
    // count as a difference too.
    for (const quint64 key : c.overlay.blockKeys()) {
        const CellOverlay::BlockState block = c.overlay.blockState(key);
        s.blocks.insert(s.blocks.end(),
                        { key, quint64(block.rowExtent), quint64(block.colExtent),
                          quint64(block.thin), block.usedCount });
    }
    s.journal = flatJournal(journal);
    s.valueBytes = c.overlayValueBytes();
    return s;
}

// The base columns' statistics against a count from the overlay's entries; empty when equal.
QString recountDifference(const EditableDataContainer &c)
{
    for (int col = 0; col < c.loadedColCount; ++col) {
        qint64 count = 0;
        quint64 sum = 0;
        for (const auto &[row, index] : c.overlay.columnEntries(col)) {
            // Entries of rows added after loading, and entries whose index has no value slot, are
            // left out of the recount: the statistics are expected to cover loaded rows with a
            // stored value only.
            if (row < c.loadedRowCount && index < c.overlayValues.size()) {
                ++count;
                sum += c.overlayValues[index].size();
            }
        }
        const std::size_t at = std::size_t(col);
        // The statistics may be shorter than the column count. A column past their end counts as
        // zero, which is right only if the recount finds nothing there either.
        const qint64 kept = at < c.baseCellCounts.size() ? c.baseCellCounts[at] : 0;
        const quint64 keptSum = at < c.baseCellByteSums.size() ? c.baseCellByteSums[at] : 0;
        if (kept != count || keptSum != sum)
            return QStringLiteral("column %1: count %2 sum %3, recount %4 sum %5")
                .arg(col)
                .arg(kept)
                .arg(keptSum)
                .arg(count)
                .arg(sum);
    }
    return {};
}

QString difference(const State &a, const State &b)
{
    // Cells come first because their message names the place: position 20 is column 1023 (20 % 8 =
    // 4) of row 2 (20 / 8). The later checks are reached only when all the texts agree.
    for (std::size_t at = 0; at < std::min(a.cells.size(), b.cells.size()); ++at) {
        if (a.cells[at] != b.cells[at])
            return QStringLiteral("cell %1 of row %2: %3 against %4")
                .arg(writtenCols[at % writtenCols.size()])
                .arg(at / writtenCols.size())
                .arg(QString::fromUtf8(a.cells[at]), QString::fromUtf8(b.cells[at]));
    }
    if (a.counts != b.counts || a.sums != b.sums)
        return QStringLiteral("column statistics differ");
    // Counts and byte totals are compared before the slots themselves, so that a lost or surplus
    // value is reported with its numbers.
    if (a.values.size() != b.values.size() || a.valueBytes != b.valueBytes)
        return QStringLiteral("values: %1 (%2 bytes) against %3 (%4 bytes)")
            .arg(a.values.size())
            .arg(a.valueBytes)
            .arg(b.values.size())
            .arg(b.valueBytes);
    if (a.values != b.values)
        return QStringLiteral("value slots differ");
    if (a.blocks != b.blocks)
        return QStringLiteral("overlay blocks differ");
    if (a.journal != b.journal)
        return QStringLiteral("journals differ");
    return {};
}

} // namespace

class TestParallelCommit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this after every data row, also after one that failed early, so a thread limit
    // never carries over to the next.
    void cleanup();
    void sameAsOneAfterAnother_data();
    void sameAsOneAfterAnother();
    void refusesWhatItCannotSplit_data();
    void refusesWhatItCannotSplit();

private:
    // Gives null when the load fails or the table has another size, so callers must check the
    // result.
    std::unique_ptr<EditableDataContainer> loaded(bool stream);
    // Prepares cells round by round, pieces of piece writes, and commits each round.
    void writeRounds(EditableDataContainer &c, const std::vector<Cell> &cells, bool parallel,
                     std::size_t piece, std::size_t round);
    // A bulk pass over every written column, rows in the given order.
    std::vector<Cell> pass(const EditableDataContainer &c, const std::vector<int> &order,
                           int number) const;

    ContainerFixture fixture;
    // Filled by the first successful load and kept for the later data rows, which is sound because
    // every container loads the same CSV.
    std::vector<QByteArray> loadedTexts;
};

void TestParallelCommit::cleanup()
{
    ThreadPool::setThreadLimit(0);
}

std::unique_ptr<EditableDataContainer> TestParallelCommit::loaded(bool stream)
{
    std::unique_ptr<EditableDataContainer> c;
    if (stream)
        c = std::make_unique<StreamEditDataContainer>();
    else
        c = std::make_unique<EditableDataContainer>();
    if (!fixture.load(*c, loadedCsv()) || c->rowCount() != rows || c->colCount() != cols)
        return nullptr;
    if (loadedTexts.empty()) {
        for (int r = 0; r < rows; ++r) {
            for (const int col : writtenCols)
                loadedTexts.push_back(textOf(c->cellBytes(r, col)));
        }
    }
    return c;
}

std::vector<Cell> TestParallelCommit::pass(const EditableDataContainer &c,
                                           const std::vector<int> &order, int number) const
{
    std::vector<Cell> cells;
    for (const int r : order) {
        for (const int col : writtenCols)
            cells.push_back({ r, col, passText(c, loadedTexts, r, col, number) });
    }
    return cells;
}

void TestParallelCommit::writeRounds(EditableDataContainer &c, const std::vector<Cell> &cells,
                                     bool parallel, std::size_t piece, std::size_t round)
{
    // A round is piece * round cells: with pieces of 29 and rounds of 5, 145 cells at a time. With
    // 700 and 16, the 16800 cells of a full pass take two rounds, of 11200 and 5600.
    for (std::size_t from = 0; from < cells.size(); from += piece * round) {
        std::vector<ParallelCellCommit::Writes> pieces;
        for (std::size_t at = from; at < std::min(cells.size(), from + piece * round); ++at) {
            // A new piece starts at the first cell of the round, so there is always a last piece
            // to append to. A piece whose cells all need no write stays in the list empty.
            if ((at - from) % piece == 0)
                pieces.emplace_back();
            PreparedCellWrite write;
            const Cell &cell = cells[at];
            // The whole round is prepared before any of it is committed, so each write is planned
            // against the cells as the round found them. No cell may therefore occur twice in a
            // round.
            if (c.prepareCellWrite(cell.row, cell.col, bytesOf(cell.text), write)
                == CellWritePlan::Prepared)
                pieces.back().push_back(std::move(write));
        }
        if (parallel) {
            // The pointers are taken only once pieces has stopped growing, since growth would move
            // the lists they point to.
            std::vector<ParallelCellCommit::Writes *> lists;
            for (ParallelCellCommit::Writes &writes : pieces)
                lists.push_back(&writes);
            QVERIFY(ParallelCellCommit(c, 1).commit(lists));
        } else {
            // The reference order: piece after piece, and within a piece in the order prepared.
            for (ParallelCellCommit::Writes &writes : pieces) {
                for (PreparedCellWrite &write : writes)
                    c.commitCellWrite(write);
            }
        }
    }
}

void TestParallelCommit::sameAsOneAfterAnother_data()
{
    QTest::addColumn<bool>("stream");
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("round");
    // The piece sizes are no multiples of the eight written columns, so pieces end inside a row:
    // 29 cells are three rows and five cells.
    QTest::newRow("edit, one thread") << false << 1 << 29 << 5;
    QTest::newRow("edit, four threads") << false << 4 << 29 << 7;
    QTest::newRow("edit, four threads, large rounds") << false << 4 << 700 << 16;
    QTest::newRow("stream edit, four threads") << true << 4 << 31 << 6;
}

void TestParallelCommit::sameAsOneAfterAnother()
{
    QFETCH(bool, stream);
    QFETCH(int, threads);
    QFETCH(int, piece);
    QFETCH(int, round);
    QVERIFY(fixture.isValid());
    ThreadPool::setThreadLimit(threads);
    const std::unique_ptr<EditableDataContainer> one = loaded(stream);
    const std::unique_ptr<EditableDataContainer> split = loaded(stream);
    QVERIFY(one && split);

    // Rows in a shuffled order, as a sorted view hands them out.
    std::vector<int> order(rows);
    std::iota(order.begin(), order.end(), 0);
    // The fixed seed keeps the order the same from run to run, and both containers are written in
    // this one order.
    std::shuffle(order.begin(), order.end(), std::mt19937(7));
    std::vector<int> earlierRows;
    // Every third row, 700 in all, so the bulk step meets both edited and untouched rows.
    for (int r = 0; r < rows; r += 3)
        earlierRows.push_back(r);

    // Equal states could still share a wrong count, so the statistics are also recounted from the
    // entries. One side is enough, as the first comparison covers the statistics of both.
    const auto check = [&](const OverlayJournal &a, const OverlayJournal &b) {
        const QString diff = difference(stateOf(*one, a), stateOf(*split, b));
        QVERIFY2(diff.isEmpty(), qPrintable(diff));
        const QString recount = recountDifference(*split);
        QVERIFY2(recount.isEmpty(), qPrintable(recount));
    };
    // An earlier step's edits, which the bulk step writes over, reverts and leaves alone.
    OverlayJournal earlier[2];
    for (int side = 0; side < 2; ++side) {
        EditableDataContainer &c = side ? *split : *one;
        c.overlay.beginBatch();
        writeRounds(c, pass(c, earlierRows, 1), side == 1, std::size_t(piece), std::size_t(round));
        earlier[side] = c.overlay.endBatch();
    }
    check(earlier[0], earlier[1]);

    const State beforeBulk = stateOf(*one, earlier[0]);
    OverlayJournal batch[2];
    std::vector<Cell> bulk[2];
    for (int side = 0; side < 2; ++side) {
        EditableDataContainer &c = side ? *split : *one;
        // Kept for the redo: building the pass again later would read other current texts for the
        // cells meant to stay unchanged.
        bulk[side] = pass(c, order, 2);
        c.overlay.beginBatch();
        writeRounds(c, bulk[side], side == 1, std::size_t(piece), std::size_t(round));
        batch[side] = c.overlay.endBatch();
    }
    check(batch[0], batch[1]);
    const State written = stateOf(*one, batch[0]);
    // Guards against a bulk step that changes nothing, with which the undo and redo checks would
    // prove nothing.
    QVERIFY(written.cells != beforeBulk.cells);

    // Undo and redo as the undo scope runs them: the cells written back in a batch that
    // reuses the recorded slots, which the batch's close then restores.
    std::vector<Cell> back;
    // The rows go back in shuffled order, but the saved texts lie in row order, so each is fetched
    // by its row number.
    for (const int r : order) {
        for (std::size_t k = 0; k < writtenCols.size(); ++k)
            back.push_back(
                { r, writtenCols[k], beforeBulk.cells[std::size_t(r) * writtenCols.size() + k] });
    }
    OverlayJournal after[2];
    OverlayJournal undone[2];
    for (int side = 0; side < 2; ++side) {
        EditableDataContainer &c = side ? *split : *one;
        // Taken before the undo writes anything, while the overlay still holds the slots of the
        // bulk step that the redo has to bring back.
        after[side] = layoutNow(c.overlay, batch[side]);
        c.overlay.beginBatch();
        c.beginSlotReuse(batch[side]);
        writeRounds(c, back, side == 1, std::size_t(piece), std::size_t(round));
        c.endSlotReuse();
        // Takes the place of endBatch here: it puts back the recorded layout and returns the
        // journal of the undo, which is compared as well.
        undone[side] = c.applyOverlayJournal(batch[side]);
    }
    check(undone[0], undone[1]);
    // Matching sides could both be wrong, so the texts are also held against those saved before
    // the bulk step.
    QVERIFY(stateOf(*split, undone[1]).cells == beforeBulk.cells);

    OverlayJournal redone[2];
    for (int side = 0; side < 2; ++side) {
        EditableDataContainer &c = side ? *split : *one;
        c.overlay.beginBatch();
        c.beginSlotReuse(after[side]);
        writeRounds(c, bulk[side], side == 1, std::size_t(piece), std::size_t(round));
        c.endSlotReuse();
        redone[side] = c.applyOverlayJournal(after[side]);
    }
    check(redone[0], redone[1]);
    QVERIFY(stateOf(*split, redone[1]).cells == written.cells);

    // An undo whose body stopped half-way: the close's restore drops and regains entries of
    // cells the body did not write, and the statistics follow.
    std::vector<Cell> half(back.begin(), back.begin() + std::ptrdiff_t(back.size() / 2));
    // The redo has just brought back the bulk step's slots, so the batch's journal fits the
    // overlay again. Only the first 1050 rows of the shuffled order are written back by the body.
    OverlayJournal stopped[2];
    for (int side = 0; side < 2; ++side) {
        EditableDataContainer &c = side ? *split : *one;
        c.overlay.beginBatch();
        c.beginSlotReuse(batch[side]);
        writeRounds(c, half, side == 1, std::size_t(piece), std::size_t(round));
        c.endSlotReuse();
        stopped[side] = c.applyOverlayJournal(batch[side]);
    }
    check(stopped[0], stopped[1]);
}

void TestParallelCommit::refusesWhatItCannotSplit_data()
{
    QTest::addColumn<int>("kind");
    QTest::newRow("cell written twice") << 0;
    QTest::newRow("added row") << 1;
    QTest::newRow("index space") << 2;
    QTest::newRow("no open batch") << 3;
}

// Whatever it refuses, it refuses before changing anything, so that the writes can go to the
// one-after-another commit as they are.
void TestParallelCommit::refusesWhatItCannotSplit()
{
    QFETCH(int, kind);
    QVERIFY(fixture.isValid());
    ThreadPool::setThreadLimit(4);
    const std::unique_ptr<EditableDataContainer> c = loaded(false);
    QVERIFY(c);
    // Row 2100 becomes the first row past the loaded ones. A write to it is added below.
    if (kind == 1)
        QVERIFY(c->setRowCount(rows + 1));
    // Leaves room for 50 more values, fewer than the 60 writes prepared below.
    if (kind == 2)
        c->overlayIndexSpace = c->overlayValueCount() + 50;
    if (kind != 3)
        c->overlay.beginBatch();
    std::vector<ParallelCellCommit::Writes> pieces(3);
    // Rows 0 to 1003 in steps of 17, in turn in columns 1025 and 1, so both column blocks are
    // written. No loaded text is a capital W, so every write is a real change.
    for (int r = 0; r < 60; ++r) {
        PreparedCellWrite write;
        QCOMPARE(c->prepareCellWrite(r * 17, r % 2 ? 1 : 1025, bytesOf("W"), write),
                 CellWritePlan::Prepared);
        pieces[std::size_t(r % 3)].push_back(std::move(write));
    }
    // The copy goes to another piece than the original, so the repeat shows only when the pieces
    // are looked at together.
    if (kind == 0)
        pieces[2].push_back(pieces[0].front());
    if (kind == 1) {
        PreparedCellWrite write;
        QCOMPARE(c->prepareCellWrite(rows, 3, bytesOf("W"), write), CellWritePlan::Prepared);
        pieces[1].push_back(std::move(write));
    }
    // Taken after the writes are prepared, so that the comparison covers the refused commit alone.
    // The journal is left empty because the batch is still open.
    const State before = stateOf(*c, OverlayJournal());
    std::vector<ParallelCellCommit::Writes *> lists;
    for (ParallelCellCommit::Writes &writes : pieces)
        lists.push_back(&writes);
    QVERIFY(!ParallelCellCommit(*c, 1).commit(lists));
    const QString diff = difference(stateOf(*c, OverlayJournal()), before);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // The batch must have recorded nothing either, or a later undo would replay changes that were
    // refused.
    if (kind != 3)
        QVERIFY(c->overlay.endBatch().isEmpty());
}

QTEST_GUILESS_MAIN(TestParallelCommit)
#include "tst_parallel_commit.moc"
