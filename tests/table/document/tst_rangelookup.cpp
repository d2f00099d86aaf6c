/*
 * Checks that a RangeLookup built from a list of ranges answers contains() as the ranges
 * themselves do, and that its stored spans come out sorted, joined and cut at exclusions. Small
 * builders make ranges of one type each, and the table-driven tests pass them to build() or
 * findReplaceMatchValues() and compare the outcome with hand-written results. The random test has
 * no such results and asks referenceContains, a plain walk over the ranges, about every probed
 * cell. INT_MAX stands for an open end, so many cases turn on sums next to it.
 */
#include "table/document/rangelookup.h"

#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <climits>

namespace {

struct Probe
{
    int row;
    int col;
    bool expected;
};

// Both ends are inclusive: rowRange(7, 0, 4) must yield the span 0-4. The exclusions keep the
// order and repeats they are given in, since the lookup has to cope with unsorted lists.
Range rowRange(int row, int firstCol, int lastCol, std::vector<int> excludedCols = {})
{
    Range range(row, firstCol, row, lastCol, 0);
    range.type = RangeType::Row;
    range.excludedCols = std::move(excludedCols);
    return range;
}

Range colRange(int col, int firstRow, int lastRow, std::vector<int> excludedRows = {})
{
    Range range(firstRow, col, lastRow, col, 0);
    range.type = RangeType::Column;
    range.excludedRows = std::move(excludedRows);
    return range;
}

Range cellRange(int row, int col, const QVariant &value = QVariant())
{
    Range range(row, col, row, col, 0);
    range.type = RangeType::Cell;
    range.value = value;
    return range;
}

// Exclusions take whole rows or columns out of the block: blockRange(0, 0, 4, 4, { 2 }) holds no
// cell of row 2, whatever its column.
Range blockRange(int r0, int c0, int r1, int c1, std::vector<int> excludedRows = {},
                 std::vector<int> excludedCols = {})
{
    Range range(r0, c0, r1, c1, 0);
    range.type = RangeType::Block;
    range.excludedRows = std::move(excludedRows);
    range.excludedCols = std::move(excludedCols);
    return range;
}

// The reading of a range that the lookup must reproduce, one range at a time.
bool referenceContains(const std::vector<Range> &ranges, int row, int col)
{
    // Ranges may start below zero, and a block from -3 to 3 would take in (-1, -1) by its bounds
    // alone, so negative positions are turned away before any range is read.
    if (row < 0 || col < 0)
        return false;
    // A linear search needs no sorting first, so unsorted or repeated exclusions mean the same
    // here as tidy ones.
    auto has = [](const std::vector<int> &list, int v) {
        return std::find(list.begin(), list.end(), v) != list.end();
    };
    // A hit returns at once, while a miss or an exclusion only leaves the switch, as a later range
    // may still hold the cell. An exclusion thus never takes away what another range gives.
    for (const Range &r : ranges) {
        switch (r.type) {
        case RangeType::Cell:
            if (row == r.startRow && col == r.startCol)
                return true;
            break;
        case RangeType::Row:
            if (row == r.startRow && col >= r.startCol && col <= r.endCol
                && !has(r.excludedCols, col))
                return true;
            break;
        case RangeType::Column:
            if (col == r.startCol && row >= r.startRow && row <= r.endRow
                && !has(r.excludedRows, row))
                return true;
            break;
        case RangeType::Block:
            if (row >= r.startRow && row <= r.endRow && col >= r.startCol && col <= r.endCol
                && !has(r.excludedRows, row) && !has(r.excludedCols, col))
                return true;
            break;
        case RangeType::None:
            break;
        }
    }
    return false;
}

// Writes spans as pairs such as "0-2 4-9", so that a failed comparison shows both lists in full.
// No spans give an empty text.
QString spanText(const IntPairVec &spans)
{
    QStringList parts;
    for (const auto &span : spans)
        parts << QStringLiteral("%1-%2").arg(span.first).arg(span.second);
    return parts.join(QLatin1Char(' '));
}

// Sorted by first, every span non-empty, no two overlapping or touching.
bool spansWellFormed(const IntPairVec &spans)
{
    for (std::size_t i = 0; i < spans.size(); ++i) {
        if (spans[i].second < spans[i].first)
            return false;
        // Spans 0-4 and 5-9 fail, since 5 <= 4 + 1, while 0-4 and 6-9 pass. The sum is done in
        // qint64 because a span may end at INT_MAX, where adding one would overflow an int.
        // Comparing neighbours is enough, as no span before this one is reversed.
        if (i > 0 && qint64(spans[i].first) <= qint64(spans[i - 1].second) + 1)
            return false;
    }
    return true;
}

} // namespace

// Lets addColumn and QFETCH carry these types. The macro has to stand outside any namespace, and
// Probe is still visible here from the unnamed one.
Q_DECLARE_METATYPE(std::vector<Probe>)
Q_DECLARE_METATYPE(IntPairVec)

class TestRangeLookup : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void spans_data();
    void spans();
    void contains_data();
    void contains();
    void rebuildForgetsEarlierRanges();
    void matchValues_data();
    void matchValues();
    void randomAgainstReference_data();
    void randomAgainstReference();
};

void TestRangeLookup::spans_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<bool>("columnAxis");
    QTest::addColumn<IntPairVec>("expected");

    const bool rows = false;
    const bool cols = true;
    QTest::newRow("adjacent row spans join")
        << RangeVector { rowRange(7, 0, 4), rowRange(7, 5, 9) } << rows << IntPairVec { { 0, 9 } };
    QTest::newRow("row spans with a gap stay apart")
        << RangeVector { rowRange(7, 6, 9), rowRange(7, 0, 4) } << rows
        << IntPairVec { { 0, 4 }, { 6, 9 } };
    // 0-4 and 3-8 overlap to 0-8, and 5-6 lies inside that: joining must keep the larger end, not
    // the end of the span read last.
    QTest::newRow("overlapping and nested spans join")
        << RangeVector { rowRange(7, 3, 8), rowRange(7, 0, 4), rowRange(7, 5, 6) } << rows
        << IntPairVec { { 0, 8 } };
    QTest::newRow("whole row minus column 3") << RangeVector { rowRange(7, 0, INT_MAX, { 3 }) }
                                              << rows << IntPairVec { { 0, 2 }, { 4, INT_MAX } };
    // Column 5 splits the row into 0-4 and 6 onwards, and the other exclusion cuts off the last
    // column. No span may begin after an excluded INT_MAX, as the next index would overflow.
    QTest::newRow("excluded INT_MAX ends the span before it")
        << RangeVector { rowRange(7, 0, INT_MAX, { INT_MAX, 5 }) } << rows
        << IntPairVec { { 0, 4 }, { 6, INT_MAX - 1 } };
    // Of 2 to 9, only 4, 5 and 9 are taken out: 4 and 5 form one gap, 9 shortens the end, and -1,
    // 12 and the second 4 change nothing.
    QTest::newRow("unsorted repeated exclusions, some outside")
        << RangeVector { rowRange(7, 2, 9, { 9, 4, -1, 4, 12, 5 }) } << rows
        << IntPairVec { { 2, 3 }, { 6, 8 } };
    QTest::newRow("every index excluded leaves nothing")
        << RangeVector { rowRange(7, 2, 3, { 3, 2 }) } << rows << IntPairVec {};
    QTest::newRow("open span swallows a later one")
        << RangeVector { rowRange(7, 4, INT_MAX), rowRange(7, 10, 20) } << rows
        << IntPairVec { { 4, INT_MAX } };
    // The exclusion makes the first range end at INT_MAX - 1, and the second holds INT_MAX alone.
    // As neighbours they must join into one open span.
    QTest::newRow("span ending at INT_MAX next to one starting there")
        << RangeVector { rowRange(7, 0, INT_MAX, { INT_MAX }), rowRange(7, INT_MAX, INT_MAX) }
        << rows << IntPairVec { { 0, INT_MAX } };
    QTest::newRow("reversed span adds nothing")
        << RangeVector { rowRange(7, 5, 4), rowRange(7, 8, 8) } << rows << IntPairVec { { 8, 8 } };
    QTest::newRow("column spans minus rows")
        << RangeVector { colRange(7, 0, 9, { 0, 9, 5 }), colRange(7, 11, 12) } << cols
        << IntPairVec { { 1, 4 }, { 6, 8 }, { 11, 12 } };
    QTest::newRow("row ranges elsewhere stay out of the column")
        << RangeVector { colRange(7, 1, 2), rowRange(7, 0, 30) } << cols << IntPairVec { { 1, 2 } };
}

void TestRangeLookup::spans()
{
    QFETCH(RangeVector, ranges);
    QFETCH(bool, columnAxis);
    QFETCH(IntPairVec, expected);

    RangeLookup lookup;
    lookup.build(ranges);
    // value() gives an empty list for a line without an entry, so the case with every index
    // excluded passes whether the lookup drops the line or keeps it with no spans.
    const IntPairVec spans = (columnAxis ? lookup.colSpans : lookup.rowSpans).value(7);
    QCOMPARE(spanText(spans), spanText(expected));
}

void TestRangeLookup::contains_data()
{
    QTest::addColumn<RangeVector>("ranges");
    QTest::addColumn<std::vector<Probe>>("probes");

    // The bounds alone would hold (0, -2), (-2, 0) and (-1, -1). Those must be refused, while the
    // part of the same ranges from zero up, such as (0, 0) and (3, 3), still counts.
    QTest::newRow("negative positions are never contained")
        << RangeVector { cellRange(-1, 3), cellRange(2, -1), rowRange(0, -5, 10),
                         colRange(0, -5, 10), blockRange(-3, -3, 3, 3) }
        << std::vector<Probe> { { -1, 3, false }, { 2, -1, false },  { 0, -2, false },
                                { -2, 0, false }, { -1, -1, false }, { INT_MIN, 0, false },
                                { 0, 0, true },   { 3, 3, true } };
    // Every cell is also probed with row and column swapped, which catches a key that mixes them
    // up. 70000 needs 17 bits and INT_MAX 31, so a key with too little room for either part would
    // show.
    QTest::newRow("cell keys keep row and column apart")
        << RangeVector { cellRange(0, INT_MAX), cellRange(5, 1), cellRange(70000, 3) }
        << std::vector<Probe> { { 0, INT_MAX, true },     { INT_MAX, 0, false },
                                { 5, 1, true },           { 1, 5, false },
                                { 70000, 3, true },       { 3, 70000, false },
                                { 0, INT_MAX - 1, false } };
    QTest::newRow("row gap between spans") << RangeVector {
        rowRange(2, 0, 4), rowRange(2, 6, 9)
    } << std::vector<Probe> { { 2, 0, true }, { 2, 4, true },   { 2, 5, false }, { 2, 6, true },
                              { 2, 9, true }, { 2, 10, false }, { 3, 0, false }, { 0, 2, false } };
    QTest::newRow("whole row minus column 3") << RangeVector { rowRange(0, 0, INT_MAX, { 3 }) }
                                              << std::vector<Probe> { { 0, 2, true },
                                                                      { 0, 3, false },
                                                                      { 0, 4, true },
                                                                      { 0, INT_MAX, true },
                                                                      { 1, 3, false } };
    QTest::newRow("whole column minus INT_MAX")
        << RangeVector { colRange(4, 0, INT_MAX, { INT_MAX }) }
        << std::vector<Probe> {
               { INT_MAX - 1, 4, true }, { INT_MAX, 4, false }, { 4, 4, true }, { 4, 0, false }
           };
    QTest::newRow("block with row 2 excluded")
        << RangeVector { blockRange(0, 0, 4, 4, { 2 }) }
        << std::vector<Probe> { { 2, 0, false }, { 2, 2, false }, { 2, 4, false }, { 1, 1, true },
                                { 3, 4, true },  { 5, 1, false }, { 1, 5, false } };
    QTest::newRow("block with unsorted excluded columns")
        << RangeVector { blockRange(0, 0, 1, 5, {}, { 3, 1, 3 }) }
        << std::vector<Probe> { { 0, 1, false }, { 1, 3, false }, { 0, 2, true }, { 1, 5, true } };
    // Only the first block excludes row 2, so the second still holds (2, 2), while neither holds
    // (2, 1).
    QTest::newRow("exclusions of one block leave another block's cells")
        << RangeVector { blockRange(0, 0, 4, 4, { 2 }), blockRange(2, 2, 2, 2) }
        << std::vector<Probe> { { 2, 2, true }, { 2, 1, false } };
    QTest::newRow("open block reaches the end")
        << RangeVector { blockRange(10, 10, INT_MAX, INT_MAX) }
        << std::vector<Probe> {
               { INT_MAX, INT_MAX, true }, { 10, 10, true }, { 9, 10, false }, { 10, 9, false }
           };
    QTest::newRow("row and column ranges answer on their own axis")
        << RangeVector { rowRange(3, 2, 5), colRange(8, 1, 4) }
        << std::vector<Probe> { { 3, 5, true }, { 3, 6, false }, { 5, 3, false },
                                { 4, 8, true }, { 5, 8, false }, { 8, 4, false } };
    QTest::newRow("none range adds nothing")
        << RangeVector { Range(RangeType::None) }
        << std::vector<Probe> { { 0, 0, false }, { 5, 5, false } };
}

void TestRangeLookup::contains()
{
    QFETCH(RangeVector, ranges);
    QFETCH(std::vector<Probe>, probes);

    for (const RangeLookup::BuildOption option :
         { RangeLookup::GrowAsNeeded, RangeLookup::ReserveRoom }) {
        RangeLookup lookup;
        lookup.build(ranges, option);
        for (const Probe &probe : probes)
            QVERIFY2(lookup.contains(probe.row, probe.col) == probe.expected,
                     qPrintable(QStringLiteral("(%1, %2) should%3 be contained")
                                    .arg(probe.row)
                                    .arg(probe.col)
                                    .arg(probe.expected ? QString() : QStringLiteral(" not"))));
    }
}

void TestRangeLookup::rebuildForgetsEarlierRanges()
{
    RangeLookup lookup;
    // One range of each kind that can hold cells, so that all of them have something to forget. Of
    // the probes below, (2, 4) lay in the row range and (4, 3) in the column range.
    lookup.build(RangeVector { cellRange(1, 1), rowRange(2, 0, 9), colRange(3, 0, 9),
                               blockRange(5, 5, 6, 6) });
    lookup.build(RangeVector { cellRange(0, 0) });
    QVERIFY(lookup.contains(0, 0));
    QVERIFY(!lookup.contains(1, 1));
    QVERIFY(!lookup.contains(2, 4));
    QVERIFY(!lookup.contains(4, 3));
    QVERIFY(!lookup.contains(5, 5));

    lookup.clear();
    QVERIFY(!lookup.contains(0, 0));
}

void TestRangeLookup::matchValues_data()
{
    QTest::addColumn<RangeVector>("matches");
    QTest::addColumn<QVariantMap>("expected"); // "row,col" -> value

    QTest::newRow("two matches at one cell keep the first")
        << RangeVector { cellRange(2, 3, QStringLiteral("first")),
                         cellRange(2, 3, QStringLiteral("second")) }
        << QVariantMap { { QStringLiteral("2,3"), QStringLiteral("first") } };
    QTest::newRow("a row match is keyed by its start cell") << RangeVector { [] {
        Range r = rowRange(4, 1, 6);
        r.value = 42;
        return r;
    }() } << QVariantMap { { QStringLiteral("4,1"), 42 } };
    QTest::newRow("negative starts are left out")
        << RangeVector { cellRange(-1, 0, 1), cellRange(0, -1, 2), cellRange(0, 0, 3) }
        << QVariantMap { { QStringLiteral("0,0"), 3 } };
    QTest::newRow("transposed cells are different keys")
        << RangeVector { cellRange(1, 2, QStringLiteral("a")),
                         cellRange(2, 1, QStringLiteral("b")) }
        << QVariantMap { { QStringLiteral("1,2"), QStringLiteral("a") },
                         { QStringLiteral("2,1"), QStringLiteral("b") } };
    // The first match has no value but still takes the key, so a later match must be turned away
    // because the key exists, not because its value is valid.
    QTest::newRow("an invalid value is still the first")
        << RangeVector { cellRange(0, 0), cellRange(0, 0, QStringLiteral("later")) }
        << QVariantMap { { QStringLiteral("0,0"), QVariant() } };
}

void TestRangeLookup::matchValues()
{
    QFETCH(RangeVector, matches);
    QFETCH(QVariantMap, expected);

    const QHash<quint64, QVariant> values = RangeLookup::findReplaceMatchValues(matches);
    // The loop below looks only for what is expected, so this size check is what rules out extra
    // entries, such as one for a negative start.
    QCOMPARE(values.size(), expected.size());
    for (auto it = expected.cbegin(); it != expected.cend(); ++it) {
        const QStringList parts = it.key().split(QLatin1Char(','));
        const quint64 key = RangeLookup::cellKey(parts[0].toInt(), parts[1].toInt());
        // Presence is checked on its own because value() also gives an invalid QVariant for a
        // missing key, which is just what one case expects to find stored.
        QVERIFY2(values.contains(key), qPrintable(it.key()));
        QCOMPARE(values.value(key), it.value());
    }
}

void TestRangeLookup::randomAgainstReference_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::newRow("seed 20261221") << quint32(20261221);
    QTest::newRow("seed 7") << quint32(7);
}

void TestRangeLookup::randomAgainstReference()
{
    QFETCH(quint32, seed);
    QRandomGenerator rng(seed);
    constexpr int size = 12;

    // Gives -2 to 13, as bounded() leaves out its upper bound, so starts and exclusions may be
    // negative.
    auto coordinate = [&] { return rng.bounded(-2, size + 2); };
    // One end in five is open. The others lie from one before the start to six after it, so a
    // range that starts at 4 may end at 3 and hold nothing.
    auto endFrom
        = [&](int start) { return rng.bounded(5) == 0 ? INT_MAX : start + rng.bounded(-1, 7); };
    // Up to three exclusions, in any order, possibly repeated or outside the range. INT_MAX turns
    // up often enough to meet the open ends.
    auto exclusions = [&] {
        std::vector<int> list;
        const int n = rng.bounded(4);
        for (int i = 0; i < n; ++i)
            list.push_back(rng.bounded(6) == 0 ? INT_MAX : coordinate());
        return list;
    };

    for (int round = 0; round < 300; ++round) {
        RangeVector ranges;
        const int count = rng.bounded(1, 10);
        for (int i = 0; i < count; ++i) {
            const int r = coordinate();
            const int c = coordinate();
            switch (rng.bounded(5)) {
            case 0:
                ranges.push_back(cellRange(r, c));
                break;
            case 1:
                ranges.push_back(rowRange(r, c, endFrom(c), exclusions()));
                break;
            case 2:
                ranges.push_back(colRange(c, r, endFrom(r), exclusions()));
                break;
            case 3:
                ranges.push_back(
                    blockRange(r, c, endFrom(r), endFrom(c), exclusions(), exclusions()));
                break;
            default:
                ranges.push_back(Range(RangeType::None));
                break;
            }
        }

        RangeLookup lookup;
        lookup.build(ranges, round % 2 ? RangeLookup::ReserveRoom : RangeLookup::GrowAsNeeded);
        // Spans that overlap or touch could still give the right answers in contains(), so their
        // form is checked separately.
        for (auto it = lookup.rowSpans.cbegin(); it != lookup.rowSpans.cend(); ++it)
            QVERIFY2(spansWellFormed(*it),
                     qPrintable(QStringLiteral("seed %1 round %2 row %3: %4")
                                    .arg(seed)
                                    .arg(round)
                                    .arg(it.key())
                                    .arg(spanText(*it))));
        for (auto it = lookup.colSpans.cbegin(); it != lookup.colSpans.cend(); ++it)
            QVERIFY2(spansWellFormed(*it),
                     qPrintable(QStringLiteral("seed %1 round %2 column %3: %4")
                                    .arg(seed)
                                    .arg(round)
                                    .arg(it.key())
                                    .arg(spanText(*it))));

        // The values run from below the lowest start, -2, to above the highest, 13, and then take
        // the last two ints: an open range that excludes INT_MAX holds INT_MAX - 1 but not
        // INT_MAX.
        const std::vector<int> probes
            = { -3, -1, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, INT_MAX - 1, INT_MAX };
        for (const int row : probes) {
            for (const int col : probes) {
                const bool expected = referenceContains(ranges, row, col);
                if (lookup.contains(row, col) != expected)
                    QFAIL(qPrintable(QStringLiteral("seed %1 round %2: (%3, %4) expected %5")
                                         .arg(seed)
                                         .arg(round)
                                         .arg(row)
                                         .arg(col)
                                         .arg(expected)));
            }
        }
    }
}

// Runs without an application object, as no test here needs an event loop. The moc output is
// included below because the Q_OBJECT class is declared in this source file.
QTEST_APPLESS_MAIN(TestRangeLookup)
#include "tst_rangelookup.moc"
