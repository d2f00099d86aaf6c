// IndexMapping: lookups of explicit prefixes and implicit runs, and building by runs and
// ranges, against a plain vector of raw indexes.

#include "table/storage/indexmapping.h"

#include <QRandomGenerator>
#include <QTest>

#include <climits>
#include <vector>

// Lets Qt Test carry a vector of int as the type of a table column.
Q_DECLARE_METATYPE(std::vector<int>)

namespace {

// Reads every position through map(), so the result depends only on what the mapping means and not
// on how its chunks store it.
std::vector<int> values(const IndexMapping &m)
{
    std::vector<int> out;
    for (int p = 0; p < m.size(); ++p)
        out.push_back(m.map(p));
    return out;
}

std::vector<int> run(int first, int length)
{
    std::vector<int> out;
    for (int i = 0; i < length; ++i)
        out.push_back(first + i);
    return out;
}

// Builds a chunk by hand instead of through appendRun(), so lookups are tested apart from
// building. The count may exceed the explicit values; positions behind them are derived from the
// last one, or from base if there are none.
IndexMapping chunkOf(int base, std::vector<int> explicitValues, int count)
{
    IndexMapping m;
    m.chunks.push_back(IndexMapping::Chunk { base, std::move(explicitValues) });
    m.count = count;
    return m;
}

} // namespace

class TestIndexMapping : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void lookup_data();
    void lookup();
    void stretchFrom_data();
    void stretchFrom();
    void appendRunAcrossChunks();
    void appendRunBreaksAnImplicitRun();
    void appendRunContinuesARun();
    void appendRunIgnoresEmpty();
    void appendRange_data();
    void appendRange();
    void identity();
    void reserveAndMove();
    void randomRuns();
};

void TestIndexMapping::lookup_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<std::vector<int>>("explicitValues");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("expected");
    QTest::newRow("identity chunk") << 0 << std::vector<int>() << 7 << 7;
    QTest::newRow("explicit value") << 0 << std::vector<int> { 5, 9 } << 1 << 9;
    // The last explicit value is 9 at position 1, so position 3 lies two further on and gives 11.
    QTest::newRow("run after the explicit prefix") << 0 << std::vector<int> { 5, 9 } << 3 << 11;
    QTest::newRow("first after the prefix") << 0 << std::vector<int> { 5, 9 } << 2 << 10;
    QTest::newRow("based chunk") << 100 << std::vector<int>() << 4095 << 4195;
}

void TestIndexMapping::lookup()
{
    QFETCH(int, base);
    QFETCH(std::vector<int>, explicitValues);
    QFETCH(int, position);
    QFETCH(int, expected);
    const IndexMapping m = chunkOf(base, explicitValues, 4096);
    QCOMPARE(m.map(position), expected);
    QCOMPARE(m.mapOrSelf(position), expected);
    // Positions outside 0 to 4095 stand for themselves, both past the end and below zero.
    QCOMPARE(m.mapOrSelf(4096), 4096);
    QCOMPARE(m.mapOrSelf(-3), -3);
}

void TestIndexMapping::stretchFrom_data()
{
    // Runs appended one after the other, as (first, length) pairs.
    QTest::addColumn<std::vector<int>>("runs");
    // 9000 positions fill two chunks of 4096 and leave 808 in a third.
    QTest::newRow("identity over a partial last chunk") << std::vector<int> { 0, 9000 };
    QTest::newRow("explicit values up to a chunk's end")
        << std::vector<int> { 100, 4094, 7, 3, 20000, 4500 };
    // The first two runs take 4001 positions, so 95 values of the last one, 10 to 104, fit into
    // the first chunk and the rest start the second.
    QTest::newRow("a run carried over a chunk border")
        << std::vector<int> { 50, 4000, 9, 1, 10, 200 };
    QTest::newRow("explicit values then a run in one chunk")
        << std::vector<int> { 5, 1, 9, 1, 30, 8000 };
    // The last value is exactly INT_MAX. Stepping past it would overflow an int, which is why the
    // run is compared as long long below.
    QTest::newRow("a run ending at the largest index")
        << std::vector<int> { 3, 4096, INT_MAX - 99, 100 };
}

void TestIndexMapping::stretchFrom()
{
    QFETCH(std::vector<int>, runs);
    IndexMapping m;
    for (std::size_t k = 0; k + 1 < runs.size(); k += 2)
        m.appendRun(runs[k], runs[k + 1]);
    const std::vector<int> expected = values(m);
    for (int p = 0; p < m.size(); ++p) {
        const IndexMapping::Stretch stretch = m.stretchFrom(p);
        // A stretch ends with its chunk or with the mapping, whichever comes first: for 9000
        // positions, 4100 reaches to 8192 and 8500 to 9000.
        const int chunkEnd
            = std::min(m.size(), (p / IndexMapping::chunkSize + 1) * IndexMapping::chunkSize);
        QCOMPARE(stretch.listedCount + stretch.runLength, chunkEnd - p);
        QVERIFY(stretch.listedCount >= 0 && stretch.runLength >= 0);
        // The listed values come first and the run continues directly behind them, so together
        // they must reproduce each position up to the chunk's end.
        for (int i = 0; i < stretch.listedCount; ++i)
            QCOMPARE(stretch.listed[i], expected[std::size_t(p + i)]);
        for (int i = 0; i < stretch.runLength; ++i)
            QCOMPARE(stretch.runStart + i,
                     static_cast<long long>(expected[std::size_t(p + stretch.listedCount + i)]));
    }
}

void TestIndexMapping::appendRunAcrossChunks()
{
    IndexMapping m;
    m.appendRun(0, 10000);
    QCOMPARE(m.size(), 10000);
    // 10000 is 4096 + 4096 + 1808. Each chunk restarts with its own base, so none of them has to
    // store a value.
    QCOMPARE(m.chunks.size(), size_t(3));
    QCOMPARE(m.chunks[0].base, 0);
    QCOMPARE(m.chunks[1].base, 4096);
    QCOMPARE(m.chunks[2].base, 8192);
    for (const IndexMapping::Chunk &chunk : m.chunks)
        QVERIFY(chunk.values.empty());
    QCOMPARE(m.map(8200), 8200);
    QCOMPARE(values(m), run(0, 10000));
}

void TestIndexMapping::appendRunBreaksAnImplicitRun()
{
    IndexMapping m;
    m.appendRun(0, 3);
    // 5 does not follow 2, so the run implied so far can no longer be derived. 0, 1 and 2 have to
    // be written out before 5 is stored.
    m.appendRun(5, 1);
    QCOMPARE(m.chunks.size(), size_t(1));
    QCOMPARE(m.chunks[0].values, (std::vector<int> { 0, 1, 2, 5 }));
    m.appendRun(6, 2); // continues the run after 5 without storing anything
    QCOMPARE(m.chunks[0].values.size(), size_t(4));
    QCOMPARE(values(m), (std::vector<int> { 0, 1, 2, 5, 6, 7 }));
    // Breaks the run again: 6 and 7, implied until now, are written out before the 1.
    m.appendRun(1, 1);
    QCOMPARE(values(m), (std::vector<int> { 0, 1, 2, 5, 6, 7, 1 }));
    QCOMPARE(m.chunks[0].values, (std::vector<int> { 0, 1, 2, 5, 6, 7, 1 }));
}

void TestIndexMapping::appendRunContinuesARun()
{
    IndexMapping m;
    m.appendRun(10, 4000);
    // The first chunk has room for 96 more values, 4010 to 4105, so the second starts at 4106. A
    // continued run stays implicit on both sides of the border.
    m.appendRun(4010, 200); // crosses into the second chunk
    QCOMPARE(m.chunks.size(), size_t(2));
    QVERIFY(m.chunks[0].values.empty());
    QCOMPARE(m.chunks[1].base, 4106);
    QCOMPARE(values(m), run(10, 4200));
}

// An empty or negative length must not even open a chunk, or chunks and size would disagree.
void TestIndexMapping::appendRunIgnoresEmpty()
{
    IndexMapping m;
    m.appendRun(3, 0);
    m.appendRun(3, -5);
    QCOMPARE(m.size(), 0);
    QVERIFY(m.chunks.empty());
}

void TestIndexMapping::appendRange_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("length");
    QTest::newRow("inside the explicit prefix") << 1 << 2;
    QTest::newRow("prefix and run") << 0 << 10;
    // Takes 6 positions from the first source chunk, 4090 to 4095, and 14 from the second.
    QTest::newRow("across chunks") << 4090 << 20;
    QTest::newRow("up to the end") << 8000 << 192;
    // The source ends at 8192, so 12 positions are looked up and the remaining 18, 8192 to 8209,
    // are appended as their own numbers.
    QTest::newRow("beyond the source stands for itself") << 8180 << 30;
    QTest::newRow("nothing") << 5 << 0;
}

void TestIndexMapping::appendRange()
{
    QFETCH(int, first);
    QFETCH(int, length);
    // Source: chunk 0 reordered (7, 3, 100, then a run), chunk 1 an identity run.
    IndexMapping source;
    source.appendRun(7, 1);
    source.appendRun(3, 1);
    source.appendRun(100, 4094);
    source.appendRun(4096, 4096);
    QCOMPARE(source.size(), 8192);

    std::vector<int> expected = { 42 };
    for (int p = first; p < first + length; ++p)
        expected.push_back(p < source.size() ? source.map(p) : p);

    IndexMapping m;
    // One value in front shifts the copy, so the chunk borders of source and target do not
    // coincide and a chunk cannot simply be taken over whole.
    m.appendRun(42, 1);
    m.appendRange(source, first, length);
    QCOMPARE(values(m), expected);
}

void TestIndexMapping::identity()
{
    IndexMapping m;
    m.setIdentity(4097);
    QCOMPARE(m.size(), 4097);
    QCOMPARE(m.chunks.size(), size_t(2));
    QVERIFY(m.chunks[1].values.empty());
    QCOMPARE(m.map(4096), 4096);
    QVERIFY(m.isIdentity());
    m.move(0, 1);
    QVERIFY(!m.isIdentity());
    // A mapping without positions counts as an identity.
    m.setIdentity(0);
    QCOMPARE(m.size(), 0);
    QVERIFY(m.chunks.empty());
    QVERIFY(m.isIdentity());
    // A later chunk that starts elsewhere is no identity although its values are implicit.
    m.appendRun(0, 4096);
    m.appendRun(5000, 10);
    QVERIFY(!m.isIdentity());
}

void TestIndexMapping::reserveAndMove()
{
    IndexMapping m;
    m.reserve(4097);
    QVERIFY(m.chunks.capacity() >= 2);
    m.appendRun(0, 5);
    IndexMapping other;
    other.appendRun(9, 2);
    // The target already holds two values, which the move has to replace rather than extend.
    other = std::move(m);
    QCOMPARE(other.size(), 5);
    QCOMPARE(values(other), run(0, 5));
    IndexMapping moved(std::move(other));
    QCOMPARE(moved.size(), 5);
    // The count is a plain number that a member-wise move would merely copy. It has to be reset
    // too, or the emptied mapping would claim five positions without a chunk behind them.
    QCOMPARE(other.size(), 0);
}

// Random runs and single values against a plain vector; the seed is printed on failure.
void TestIndexMapping::randomRuns()
{
    // A fixed seed repeats the same sequence in each run, so a failure can be reproduced.
    const quint32 seed = 20261221;
    QRandomGenerator random(seed);
    for (int round = 0; round < 20; ++round) {
        IndexMapping m;
        std::vector<int> reference;
        while (reference.size() < 20000) {
            const int first = int(random.bounded(50000));
            // About one append in four is a run of 1 to 6000 values, long enough to cross a chunk
            // border; the others are single values, which mostly break the run before them.
            const int length = random.bounded(4) == 0 ? int(random.bounded(6000)) + 1 : 1;
            m.appendRun(first, length);
            const std::vector<int> part = run(first, length);
            reference.insert(reference.end(), part.begin(), part.end());
        }
        QVERIFY2(values(m) == reference,
                 qPrintable(QStringLiteral("seed %1 round %2").arg(seed).arg(round)));
        const int first = int(random.bounded(int(reference.size())));
        // Up to 8999 positions from any start, so the range can reach past the end, where
        // positions stand for themselves.
        const int length = int(random.bounded(9000));
        IndexMapping copy;
        copy.appendRange(m, first, length);
        std::vector<int> expected;
        for (int p = first; p < first + length; ++p)
            expected.push_back(p < int(reference.size()) ? reference[size_t(p)] : p);
        QVERIFY2(values(copy) == expected,
                 qPrintable(QStringLiteral("seed %1 round %2 range").arg(seed).arg(round)));
    }
}

QTEST_GUILESS_MAIN(TestIndexMapping)
#include "tst_indexmapping.moc"
