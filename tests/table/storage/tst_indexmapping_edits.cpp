// IndexMapping edits: insert, erase, move, set, truncate and permute against a plain vector of raw
// indexes, with every chunk's explicit list checked to be minimal after each edit.

#include "core/threadpool.h"
#include "table/storage/indexmapping.h"

#include <QRandomGenerator>
#include <QScopeGuard>
#include <QTest>

#include <algorithm>
#include <numeric>
#include <vector>

// Checks IndexMapping edits in two ways: the values read back through map() must equal a plain
// vector given the same edit, and the chunks must hold them in the shortest form. Helpers carry
// both halves: values() flattens a mapping, fromValues() builds one by appending, and
// layoutFault() names the first broken layout rule. Fixed examples come first, then data-driven
// cases and seeded random edits. The move and permute tests go further and compare chunk by chunk
// with a mapping rebuilt from the expected values.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

std::vector<int> values(const IndexMapping &m)
{
    std::vector<int> out;
    out.reserve(size_t(m.size()));
    for (int p = 0; p < m.size(); ++p)
        out.push_back(m.map(p));
    return out;
}

std::vector<int> iota(int first, int length)
{
    std::vector<int> out(size_t(std::max(length, 0)));
    std::iota(out.begin(), out.end(), first);
    return out;
}

// Appends value by value, so appendRun() itself has to notice that 9, 10, 11 continue one run. The
// layout this yields is the yardstick for the move and permute tests.
IndexMapping fromValues(const std::vector<int> &v)
{
    IndexMapping m;
    for (int x : v)
        m.appendRun(x, 1);
    return m;
}

// Empty when the layout is sound, else what is wrong with it.
QString layoutFault(const IndexMapping &m)
{
    // The size divided by chunkSize, rounded up: an exact multiple has no empty chunk at its end,
    // one entry more opens another chunk, and an empty mapping has none.
    const size_t expectedChunks
        = size_t(m.size() / IndexMapping::chunkSize + (m.size() % IndexMapping::chunkSize ? 1 : 0));
    if (m.chunks.size() != expectedChunks)
        return QStringLiteral("%1 chunks for %2 positions").arg(m.chunks.size()).arg(m.size());
    for (size_t k = 0; k < m.chunks.size(); ++k) {
        const IndexMapping::Chunk &chunk = m.chunks[k];
        // A minimal list ends with the last value that does not continue its predecessor by one. A
        // longer list would still read back right, so comparing values() cannot notice it.
        if (!IndexMapping::chunkIsMinimal(chunk))
            return QStringLiteral("chunk %1 explicit list not minimal (%2 values)")
                .arg(k)
                .arg(chunk.values.size());
        // The last chunk may cover fewer positions than chunkSize. Equality is allowed: if the
        // last value breaks the run, each position needs its own stored value.
        if (int(chunk.values.size()) > m.chunkEntries(int(k)))
            return QStringLiteral("chunk %1 holds more values than positions").arg(k);
    }
    return {};
}

} // namespace

class TestIndexMappingEdits : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void chunkOperations();
    void setAndSetBackLeavesNoExplicitValues();
    void setKeepsNeighbours();
    void moveRoundTrip();
    void insertRun_data();
    void insertRun();
    void erase_data();
    void erase();
    void truncate_data();
    void truncate();
    void outOfRangeEditsChangeNothing();
    void randomEdits();
    void movesKeepTheRebuiltLayout();
    void permuteKeepsTheRebuiltLayout_data();
    void permuteKeepsTheRebuiltLayout();
    void permuteRefusesWrongLists_data();
    void permuteRefusesWrongLists();
};

void TestIndexMappingEdits::chunkOperations()
{
    IndexMapping::Chunk chunk { 10, {} };
    IndexMapping::materializeChunk(chunk, 3);
    QCOMPARE(chunk.values, (std::vector<int> { 10, 11, 12 }));
    IndexMapping::materializeChunk(chunk, 2); // never shortens
    QCOMPARE(chunk.values.size(), size_t(3));
    chunk.values.push_back(20);
    // The list is one value short of five, and the missing one continues the last stored value: 20
    // + 1 = 21, not base + 4 = 14.
    IndexMapping::materializeChunk(chunk, 5);
    QCOMPARE(chunk.values, (std::vector<int> { 10, 11, 12, 20, 21 }));

    // 21 follows from 20 and is dropped. 20 has to stay, because 12 would imply 13 there, and the
    // values before it stay since the list has no gaps.
    IndexMapping::compressChunk(chunk);
    QCOMPARE(chunk.values, (std::vector<int> { 10, 11, 12, 20 }));
    QCOMPARE(chunk.base, 10);

    // The stored values win over the base of 0. As 7, 8, 9 is one run, compressing puts 7 into
    // base and leaves no list.
    IndexMapping::Chunk run { 0, { 7, 8, 9 } };
    IndexMapping::compressChunk(run);
    QVERIFY(run.values.empty());
    QCOMPARE(run.base, 7);
    QVERIFY(IndexMapping::chunkIsMinimal(run));
    QVERIFY(!IndexMapping::chunkIsMinimal(IndexMapping::Chunk { 0, { 4 } }));
    QVERIFY(!IndexMapping::chunkIsMinimal(IndexMapping::Chunk { 0, { 4, 2, 3 } }));
}

void TestIndexMappingEdits::setAndSetBackLeavesNoExplicitValues()
{
    IndexMapping m;
    m.setIdentity(4096);
    // The list starts at the chunk's first position, so 0 to 99 are written out before 9999.
    // Position 101 must be stored too, or it would read as 10000; from 102 on the values continue
    // 101. That makes 100 + 1 + 1 = 102 values.
    m.set(100, 9999);
    QCOMPARE(m.map(100), 9999);
    QCOMPARE(m.map(101), 101);
    QCOMPARE(m.chunks[0].values.size(), size_t(102));
    m.set(100, 100);
    QVERIFY(m.chunks[0].values.empty());
    QCOMPARE(m.chunks[0].base, 0);
    QCOMPARE(values(m), iota(0, 4096));
}

void TestIndexMappingEdits::setKeepsNeighbours()
{
    // Explicit 5, 9 and the run 10, 11, ... after them.
    IndexMapping m = fromValues({ 5, 9, 10, 11, 12, 13 });
    QCOMPARE(m.chunks[0].values, (std::vector<int> { 5, 9 }));
    m.set(0, 8);
    // 8, 9, 10 ... is one run from the base.
    QVERIFY(m.chunks[0].values.empty());
    QCOMPARE(values(m), (std::vector<int> { 8, 9, 10, 11, 12, 13 }));
    m.set(5, 2); // the last position of the mapping
    QCOMPARE(values(m), (std::vector<int> { 8, 9, 10, 11, 12, 2 }));
    QCOMPARE(layoutFault(m), QString());
    m.set(5, 5); // unchanged value
    // 13 continues the 12 at position 4, so the six positions are the run from 8 again, whatever
    // position 5 held before.
    m.set(5, 13);
    QVERIFY(m.chunks[0].values.empty());
}

void TestIndexMappingEdits::moveRoundTrip()
{
    IndexMapping m;
    m.setIdentity(5);
    // The second argument is the position the entry has afterwards, counted with the entry already
    // taken out: 0 leaves the front and ends at position 3, between 3 and 4.
    m.move(0, 3);
    QCOMPARE(values(m), (std::vector<int> { 1, 2, 3, 0, 4 }));
    QCOMPARE(layoutFault(m), QString());
    m.move(3, 0);
    QCOMPARE(values(m), iota(0, 5));
    QVERIFY(m.chunks[0].values.empty());
}

void TestIndexMappingEdits::insertRun_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("length");
    QTest::newRow("at the front") << 10 << 0 << 100 << 3;
    QTest::newRow("in the middle") << 10 << 4 << 100 << 3;
    QTest::newRow("at the end") << 10 << 10 << 10 << 5;
    QTest::newRow("beyond the end is clamped") << 10 << 25 << 50 << 2;
    QTest::newRow("across a chunk boundary") << 5000 << 4090 << 9000 << 20;
    // The size grows from 8192 to 12288: the entries behind position 100 shift by exactly one
    // chunk, and the new run itself straddles a border.
    QTest::newRow("a whole chunk into a chunk") << 8192 << 100 << 20000 << 4096;
    QTest::newRow("continues its predecessor") << 10 << 4 << 4 << 3;
    QTest::newRow("nothing for length 0") << 10 << 4 << 100 << 0;
}

void TestIndexMappingEdits::insertRun()
{
    QFETCH(int, size);
    QFETCH(int, position);
    QFETCH(int, start);
    QFETCH(int, length);
    IndexMapping m;
    m.setIdentity(size);
    m.insertRun(position, start, length);
    std::vector<int> expected = iota(0, size);
    const std::vector<int> part = iota(start, length);
    // The vector needs the clamp spelled out, as an iterator beyond end() is undefined: position
    // 25 of 10 entries becomes 10, an append.
    expected.insert(expected.begin() + std::min(position, size), part.begin(), part.end());
    QCOMPARE(values(m), expected);
    QCOMPARE(layoutFault(m), QString());
}

void TestIndexMappingEdits::erase_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("length");
    QTest::newRow("front") << 0 << 3;
    QTest::newRow("middle") << 4000 << 200;
    QTest::newRow("tail") << 9000 << 1000;
    QTest::newRow("past the end is cut") << 9990 << 500;
    QTest::newRow("everything") << 0 << 10000;
    QTest::newRow("a whole chunk") << 4096 << 4096;
    QTest::newRow("nothing for length 0") << 10 << 0;
}

void TestIndexMappingEdits::erase()
{
    QFETCH(int, position);
    QFETCH(int, length);
    IndexMapping m;
    m.setIdentity(10000);
    m.erase(position, length);
    std::vector<int> expected = iota(0, 10000);
    const int end = std::min(position + std::max(length, 0), 10000);
    expected.erase(expected.begin() + position, expected.begin() + end);
    QCOMPARE(values(m), expected);
    QCOMPARE(layoutFault(m), QString());
}

void TestIndexMappingEdits::truncate_data()
{
    QTest::addColumn<std::vector<int>>("start");
    QTest::addColumn<int>("n");
    QTest::newRow("to zero") << iota(0, 10) << 0;
    // The remaining 3 is a run of one, so it has to move out of the list into base; shortening the
    // list to one value would not be minimal.
    QTest::newRow("inside an explicit list leaving one value")
        << std::vector<int> { 3, 7, 1, 2 } << 1;
    QTest::newRow("cuts a list to a run") << std::vector<int> { 3, 4, 9, 2 } << 2;
    QTest::newRow("at a chunk boundary") << iota(0, 9000) << 4096;
    QTest::newRow("at or beyond the size keeps all") << iota(5, 10) << 12;
}

void TestIndexMappingEdits::truncate()
{
    QFETCH(std::vector<int>, start);
    QFETCH(int, n);
    IndexMapping m = fromValues(start);
    m.truncate(n);
    // resize() would pad with zeros for a larger n, while truncate() must not grow the mapping: n
    // 12 on ten values keeps ten.
    start.resize(std::min(start.size(), size_t(n)));
    QCOMPARE(values(m), start);
    QCOMPARE(layoutFault(m), QString());
}

void TestIndexMappingEdits::outOfRangeEditsChangeNothing()
{
    IndexMapping m = fromValues({ 4, 2, 9 });
    // The mapping has positions 0 to 2. These edits are refused whole: erase(-1, 2) does not fall
    // back to erasing position 0, and position 3 is no target for a move, although insertRun()
    // takes the size as the end.
    m.erase(3, 1);
    m.erase(-1, 2);
    m.move(0, 3);
    m.move(-1, 0);
    m.set(3, 1);
    m.set(-1, 1);
    m.insertRun(1, 0, -2);
    QCOMPARE(values(m), (std::vector<int> { 4, 2, 9 }));
}

// Random edits against a vector; many chunks hold shuffled values so that explicit lists of
// every length meet each edit. The seed is printed on failure.
void TestIndexMappingEdits::randomEdits()
{
    const quint32 seed = 61221;
    QRandomGenerator random(seed);
    for (int round = 0; round < 30; ++round) {
        std::vector<int> reference = iota(0, int(random.bounded(3 * IndexMapping::chunkSize)));
        IndexMapping m;
        m.setIdentity(int(reference.size()));
        // The next raw value not yet handed out. It starts at the size, so an append to the
        // untouched identity continues its run, and it grows with each new run so that those do
        // not overlap.
        int fresh = int(reference.size());
        for (int step = 0; step < 120; ++step) {
            const int size = int(reference.size());
            const int op = int(random.bounded(6));
            QString what;
            if (op == 0) {
                const int position = int(random.bounded(size + 1));
                const int length = int(random.bounded(random.bounded(8) == 0 ? 5000 : 5));
                m.insertRun(position, fresh, length);
                const std::vector<int> part = iota(fresh, length);
                reference.insert(reference.begin() + position, part.begin(), part.end());
                fresh += length;
                what = QStringLiteral("insertRun(%1, %2)").arg(position).arg(length);
            } else if (op == 1 && size > 0) {
                const int position = int(random.bounded(size));
                // bounded(n) yields 0 to n - 1, so after the + 1 the length lies between 1 and the
                // entries left, at most 3000. The vector's erase depends on that.
                const int length = int(random.bounded(std::min(size - position, 3000))) + 1;
                m.erase(position, length);
                reference.erase(reference.begin() + position,
                                reference.begin() + position + length);
                what = QStringLiteral("erase(%1, %2)").arg(position).arg(length);
            } else if (op == 2 && size > 0) {
                const int from = int(random.bounded(size));
                const int to = int(random.bounded(size));
                m.move(from, to);
                const int value = reference[size_t(from)];
                reference.erase(reference.begin() + from);
                reference.insert(reference.begin() + to, value);
                what = QStringLiteral("move(%1, %2)").arg(from).arg(to);
            } else if (op == 3 && size > 0) {
                // A burst of sets, some restoring the neighbour-continuing value.
                for (int i = 0; i < 40; ++i) {
                    const int index = int(random.bounded(size));
                    // About half of the draws take the predecessor's value plus one, which can
                    // shorten the list; the others take a value from 0 to fresh, which may break a
                    // run or repeat a value.
                    const int value = random.bounded(2) == 0 && index > 0
                        ? reference[size_t(index - 1)] + 1
                        : int(random.bounded(fresh + 1));
                    m.set(index, value);
                    reference[size_t(index)] = value;
                }
                what = QStringLiteral("sets");
            } else if (op == 4) {
                const int n = int(random.bounded(size + 2));
                m.truncate(n);
                reference.resize(std::min(reference.size(), size_t(n)));
                what = QStringLiteral("truncate(%1)").arg(n);
            } else {
                // Also reached when an erase, move or set is drawn for an empty mapping, so a
                // round that was emptied can fill up again.
                const int length = int(random.bounded(200));
                m.appendRun(fresh, length);
                const std::vector<int> part = iota(fresh, length);
                reference.insert(reference.end(), part.begin(), part.end());
                fresh += length;
                what = QStringLiteral("appendRun(%1)").arg(length);
            }
            const QString context = QStringLiteral("seed %1 round %2 step %3 %4")
                                        .arg(seed)
                                        .arg(round)
                                        .arg(step)
                                        .arg(what);
            QCOMPARE(m.size(), int(reference.size()));
            QVERIFY2(values(m) == reference, qPrintable(context));
            const QString fault = layoutFault(m);
            QVERIFY2(fault.isEmpty(), qPrintable(context + QStringLiteral(": ") + fault));
        }
    }
}

// A move edits only the chunks between its ends; the result must be the very layout that
// appending the moved values one by one builds, over chunk borders and on scrambled chunks.
void TestIndexMappingEdits::movesKeepTheRebuiltLayout()
{
    const quint32 seed = 20261227;
    QRandomGenerator random(seed);
    for (int round = 0; round < 20; ++round) {
        // At least one entry, and moves keep the count, so size holds for the whole round and is a
        // valid bound for bounded() and clamp().
        std::vector<int> reference = iota(0, 1 + int(random.bounded(4 * IndexMapping::chunkSize)));
        const int size = int(reference.size());
        for (int s = int(random.bounded(20)); s > 0; --s)
            std::swap(reference[random.bounded(size)], reference[random.bounded(size)]);
        IndexMapping m = fromValues(reference);
        for (int step = 0; step < 200; ++step) {
            const int from = int(random.bounded(size));
            // Mostly short moves, as when rows move by a few places, now and then a long one.
            int to = random.bounded(4) == 0 ? int(random.bounded(size))
                                            : from + int(random.bounded(-3, 4));
            // Short moves add -3 to 3 and can leave the range near either end, where move() does
            // nothing but the vector would be edited out of bounds.
            to = std::clamp(to, 0, size - 1);
            m.move(from, to);
            const int value = reference[size_t(from)];
            reference.erase(reference.begin() + from);
            reference.insert(reference.begin() + to, value);
            const QByteArray context = "seed " + QByteArray::number(seed) + " round "
                + QByteArray::number(round) + " step " + QByteArray::number(step) + " move("
                + QByteArray::number(from) + ", " + QByteArray::number(to) + ")";
            QVERIFY2(values(m) == reference, context.constData());
            const IndexMapping rebuilt = fromValues(reference);
            QVERIFY2(m.chunks.size() == rebuilt.chunks.size(), context.constData());
            for (size_t k = 0; k < m.chunks.size(); ++k) {
                QVERIFY2(m.chunks[k].values == rebuilt.chunks[k].values, context.constData());
                // base is compared beside a non-empty list too, so a move has to leave the same
                // base that appending does, even where the list hides it.
                QVERIFY2(m.chunks[k].base == rebuilt.chunks[k].base, context.constData());
            }
        }
    }
}

void TestIndexMappingEdits::permuteKeepsTheRebuiltLayout_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<int>("swaps"); // -1: a full shuffle
    QTest::addColumn<int>("threads");
    const int chunk = IndexMapping::chunkSize;
    QTest::newRow("empty") << 0 << -1 << 4;
    QTest::newRow("one entry") << 1 << -1 << 4;
    QTest::newRow("shuffled, one thread") << 3 * chunk + 17 << -1 << 1;
    QTest::newRow("shuffled, split") << 3 * chunk + 17 << -1 << 4;
    QTest::newRow("a few swaps over chunk borders") << 5 * chunk - 1 << 6 << 4;
    QTest::newRow("identity") << 2 * chunk + 1 << 0 << 4;
    // Entries are grouped by spans of several chunks before they are written.
    QTest::newRow("shuffled over several spans, one thread") << 37 * chunk + 5 << -1 << 1;
    QTest::newRow("shuffled over several spans, split") << 37 * chunk + 5 << -1 << 4;
}

// The moved mapping must hold the moved values in the very layout appending them one by one
// builds, whether its entries were scattered by one thread or by several.
void TestIndexMappingEdits::permuteKeepsTheRebuiltLayout()
{
    QFETCH(int, size);
    QFETCH(int, swaps);
    QFETCH(int, threads);
    ThreadPool::setThreadLimit(threads);
    ThreadPool::setSmallestBlock(threads > 1 ? 1000 : 0);
    // Runs on each way out, also when a QVERIFY returns early, so these limits do not reach the
    // next row or test.
    const auto restore = qScopeGuard([] {
        ThreadPool::setThreadLimit(0);
        ThreadPool::setSmallestBlock(0);
    });
    const quint32 seed = 20261228;
    QRandomGenerator random(seed);
    // Raw values with runs and breaks, as earlier edits leave them.
    std::vector<int> before = iota(7, size);
    // One swap for each 50 entries. Below 50 the loop does not run, which also keeps bounded()
    // from being asked for a range of 0.
    for (int s = size / 50; s > 0; --s)
        std::swap(before[random.bounded(size)], before[random.bounded(size)]);
    std::vector<int> order = iota(0, size);
    if (swaps < 0) {
        for (int i = size - 1; i > 0; --i)
            std::swap(order[size_t(i)], order[random.bounded(i + 1)]);
    } else {
        for (int s = swaps; s > 0; --s)
            std::swap(order[random.bounded(size)], order[random.bounded(size)]);
    }
    IndexMapping m = fromValues(before);
    QVERIFY(m.permute(order));
    std::vector<int> expected(before.size());
    // order[i] names the place entry i goes to, not the one it comes from: values 7, 8, 9 with
    // order 2, 0, 1 give 8, 9, 7.
    for (size_t i = 0; i < before.size(); ++i)
        expected[size_t(order[i])] = before[i];
    QVERIFY(values(m) == expected);
    const IndexMapping rebuilt = fromValues(expected);
    QCOMPARE(m.chunks.size(), rebuilt.chunks.size());
    for (size_t k = 0; k < m.chunks.size(); ++k) {
        QVERIFY2(m.chunks[k].values == rebuilt.chunks[k].values, qPrintable(QString::number(k)));
        QCOMPARE(m.chunks[k].base, rebuilt.chunks[k].base);
    }
}

void TestIndexMappingEdits::permuteRefusesWrongLists_data()
{
    QTest::addColumn<std::vector<int>>("order");
    const int size = IndexMapping::chunkSize + 3;
    std::vector<int> twice = iota(0, size);
    // Length and range are right, so the repeated 0 alone gives it away, and position size - 1
    // gets no entry. The two zeros stand at the first and last index, in different chunks.
    twice[size_t(size - 1)] = 0;
    std::vector<int> outside = iota(0, size);
    outside[2] = size;
    std::vector<int> negative = iota(0, size);
    negative[size_t(size - 2)] = -1;
    QTest::newRow("a position twice") << twice;
    QTest::newRow("a position past the end") << outside;
    QTest::newRow("a negative position") << negative;
    QTest::newRow("too short") << iota(0, size - 1);
    QTest::newRow("too long") << iota(0, size + 1);
}

void TestIndexMappingEdits::permuteRefusesWrongLists()
{
    QFETCH(std::vector<int>, order);
    ThreadPool::setThreadLimit(4);
    ThreadPool::setSmallestBlock(1000);
    const auto restore = qScopeGuard([] {
        ThreadPool::setThreadLimit(0);
        ThreadPool::setSmallestBlock(0);
    });
    std::vector<int> before = iota(0, IndexMapping::chunkSize + 3);
    std::swap(before[1], before[size_t(IndexMapping::chunkSize + 1)]);
    IndexMapping m = fromValues(before);
    QVERIFY(!m.permute(order));
    // A refusal must leave nothing half moved, even if the bad entry stands near the end of the
    // list, as in twice and negative.
    QVERIFY(values(m) == before);
    QVERIFY(layoutFault(m).isEmpty());
}

QTEST_GUILESS_MAIN(TestIndexMappingEdits)
#include "tst_indexmapping_edits.moc"
