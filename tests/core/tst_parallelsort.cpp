// The radix sort by 64-bit keys against the library's stable sort, on one thread and split
// into many blocks, and the key that orders doubles.

#include "core/parallelsort.h"
#include "core/threadpool.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <vector>

class TestParallelSort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void radixSortIsTheStableOrder_data();
    void radixSortIsTheStableOrder();
    void radixSortStopsOnCancel();
    void doubleKeysOrderAsTheirValues();
};

void TestParallelSort::cleanup()
{
    ThreadPool::setThreadLimit(0);
    ThreadPool::setSmallestBlock(0);
}

void TestParallelSort::radixSortIsTheStableOrder_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("count");
    // Keys are drawn as random bits under this mask, so that passes are left out or not.
    QTest::addColumn<quint64>("mask");
    // Letters: each byte of the drawn key made a lower-case letter, as text prefixes are.
    QTest::addColumn<bool>("letters");
    // Nine keys in ten keep only these bits of theirs, so that one bucket of the first pass
    // holds most records and is sorted again over the pool.
    QTest::addColumn<quint64>("mostKeep");
    const quint64 all = ~quint64(0);
    QTest::newRow("seed 1, few distinct keys") << 1u << 5000 << quint64(0x3) << false << all;
    QTest::newRow("seed 2, keys differing in high bytes only")
        << 2u << 5000 << quint64(0xFF0F000000000000ull) << false << all;
    QTest::newRow("seed 3, full keys") << 3u << 20000 << all << false << all;
    QTest::newRow("seed 4, all keys equal") << 4u << 3000 << quint64(0) << false << all;
    QTest::newRow("seed 5, one record") << 5u << 1 << all << false << all;
    // Keys below 2^32 also sort packed with their index in one word.
    QTest::newRow("seed 6, 32-bit keys") << 6u << 20000 << quint64(0xFFFFFFFF) << false << all;
    QTest::newRow("seed 7, 32-bit keys differing in their high byte only")
        << 7u << 5000 << quint64(0xFF000000) << false << all;
    QTest::newRow("seed 8, eight letters a key") << 8u << 60000 << all << true << all;
    QTest::newRow("seed 9, four letters a key, many equal")
        << 9u << 60000 << quint64(0xFFFFFFFF00000000ull) << true << all;
    QTest::newRow("seed 10, most keys in one bucket, sorted again over the pool")
        << 10u << 200000 << all << false << quint64(0xFFFFF);
    QTest::newRow("seed 11, most 32-bit keys in one bucket")
        << 11u << 200000 << quint64(0xFFFFFFFF) << false << quint64(0xFFFF);
    // Two differing bits: the first pass takes both, and its large buckets hold equal keys.
    QTest::newRow("seed 12, keys differing in their lowest and highest bit")
        << 12u << 100000 << quint64(0x8000000000000001ull) << false << all;
    QTest::newRow("seed 13, two records") << 13u << 2 << all << false << all;
}

void TestParallelSort::radixSortIsTheStableOrder()
{
    QFETCH(quint32, seed);
    QFETCH(int, count);
    QFETCH(quint64, mask);
    QFETCH(bool, letters);
    QFETCH(quint64, mostKeep);
    std::mt19937_64 random(seed);
    std::vector<ParallelSort::KeyedIndex> records(static_cast<std::size_t>(count));
    for (std::size_t i = 0; i < records.size(); ++i) {
        quint64 key = random() & mask;
        if (i % 10 != 0)
            key &= mostKeep;
        if (letters) {
            quint64 word = 0;
            for (int byte = 0; byte < 8; ++byte)
                word |= quint64('a' + (key >> (8 * byte)) % 26) << (8 * byte);
            key = word & mask;
        }
        records[i] = { key, std::uint32_t(i) };
    }
    std::vector<ParallelSort::KeyedIndex> expected = records;
    std::stable_sort(expected.begin(), expected.end(),
                     [](const auto &a, const auto &b) { return a.key < b.key; });
    for (const int threads : { 1, 4 }) {
        ThreadPool::setThreadLimit(threads);
        ThreadPool::setSmallestBlock(threads > 1 ? 97 : 0);
        std::vector<ParallelSort::KeyedIndex> sorted = records;
        QVERIFY(ParallelSort::stableRadixSort(sorted.data(), sorted.size(), [] { return false; }));
        for (std::size_t i = 0; i < sorted.size(); ++i) {
            if (sorted[i].key != expected[i].key || sorted[i].index != expected[i].index)
                QFAIL(qPrintable(QStringLiteral("seed %1, %2 threads: position %3 holds %4, "
                                                "the stable sort has %5")
                                     .arg(seed)
                                     .arg(threads)
                                     .arg(i)
                                     .arg(sorted[i].index)
                                     .arg(expected[i].index)));
        }
        if (mask > 0xFFFFFFFFu)
            continue;
        std::vector<ParallelSort::PackedKeyedIndex> packed;
        for (const ParallelSort::KeyedIndex &record : records)
            packed.push_back(
                ParallelSort::PackedKeyedIndex::make(quint32(record.key), record.index));
        QVERIFY(ParallelSort::stableRadixSort(packed.data(), packed.size(), [] { return false; }));
        for (std::size_t i = 0; i < packed.size(); ++i) {
            if (packed[i].key() != expected[i].key || packed[i].index() != expected[i].index)
                QFAIL(qPrintable(QStringLiteral("seed %1, %2 threads, packed: position %3 holds "
                                                "%4, the stable sort has %5")
                                     .arg(seed)
                                     .arg(threads)
                                     .arg(i)
                                     .arg(packed[i].index())
                                     .arg(expected[i].index)));
        }
    }
}

void TestParallelSort::radixSortStopsOnCancel()
{
    std::vector<ParallelSort::KeyedIndex> records(1000);
    for (std::size_t i = 0; i < records.size(); ++i)
        records[i] = { quint64(1000 - i), std::uint32_t(i) };
    QVERIFY(!ParallelSort::stableRadixSort(records.data(), records.size(), [] { return true; }));
}

void TestParallelSort::doubleKeysOrderAsTheirValues()
{
    const double infinity = std::numeric_limits<double>::infinity();
    const std::vector<double> ascending
        = { -infinity, -1e300, -2.5, -1,  -std::numeric_limits<double>::denorm_min(),
            0,         1e-300, 1,    2.5, 1e300,
            infinity };
    for (std::size_t i = 1; i < ascending.size(); ++i)
        QVERIFY2(ParallelSort::orderedDoubleKey(ascending[i - 1])
                     < ParallelSort::orderedDoubleKey(ascending[i]),
                 qPrintable(QString::number(ascending[i])));
    // Values that compare equal are equal keys, so that a stable sort keeps their order.
    QCOMPARE(ParallelSort::orderedDoubleKey(-0.0), ParallelSort::orderedDoubleKey(0.0));
}

QTEST_GUILESS_MAIN(TestParallelSort)
#include "tst_parallelsort.moc"
