/*
 * Checks the plain records that carry a pivot request and its results: the configuration, the
 * statistics of a cell, and the maps and totals built from them. Small helpers make records with
 * known values and compare them field by field, treating NaN as equal to NaN. The tests cover how
 * the configuration derives its display type, measures and model columns, how map keys are
 * ordered, and how the records survive clearing, copying, moving and a queued signal between
 * threads.
 */
#include "analysis/pivotrecords.h"

#include <QSignalSpy>
#include <QtTest>

#include <cmath>
#include <utility>

namespace {

// Turns on the first measures flags in the order of the array, so 3 gives sum, mean and median.
// The count must lie between 0 and 6, the length of that array.
PivotTableConfig configWith(bool left, bool top, int measures)
{
    PivotTableConfig config;
    if (left)
        config.leftHeaderCols = { 0, 1 };
    if (top)
        config.topHeaderCols = { 2 };
    config.dataCols = { 3 };
    // Pointers to the flags of this local object, so the loop can set them by index. They are not
    // used after the function returns its configuration.
    bool *flags[] = { &config.showSum,   &config.showMean,     &config.showMedian,
                      &config.showCount, &config.showVariance, &config.showStdDev };
    for (int i = 0; i < measures; ++i)
        *flags[i] = true;
    return config;
}

// NaN never equals itself, yet default records are full of NaN and must count as equal. Other
// values are compared exactly, which suits copies that went through no arithmetic.
bool sameDouble(double a, double b)
{
    return (std::isnan(a) && std::isnan(b)) || a == b;
}

bool sameStats(const StatParams &a, const StatParams &b)
{
    return a.count == b.count && sameDouble(a.sum, b.sum) && sameDouble(a.mean, b.mean)
        && sameDouble(a.median, b.median) && sameDouble(a.variance, b.variance)
        && sameDouble(a.stdDev, b.stdDev);
}

// Passing both ends of both ranges makes std::equal return false for different lengths instead of
// reading past the shorter one. The maps are ordered, so equal contents come up in the same
// sequence.
bool sameMaps(const PivotTableStatsMap &a, const PivotTableStatsMap &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto &x, const auto &y) {
        return x.first == y.first
            && std::equal(x.second.begin(), x.second.end(), y.second.begin(), y.second.end(),
                          sameStats);
    });
}

// The fields come from different fractions of base, so swapped fields would be noticed: 12 gives
// sum 12, mean 6, median 4, variance 3 and a standard deviation of the square root of 3. Count
// equals the sum but is an int, cut off from base.
StatParams sample(double base)
{
    StatParams params;
    params.sum = base;
    params.mean = base / 2;
    params.median = base / 3;
    params.count = int(base);
    params.variance = base / 4;
    params.stdDev = std::sqrt(base / 4);
    return params;
}

// One of each record, so that copying, moving and sending can be checked with a single comparison.
struct Records
{
    PivotTableConfig config;
    StatParams stats;
    PivotTableStatsMap map;
    PivotTableTotals totals;

    // Builds equal records on every call, so a test can compare against a fresh set after changing
    // its own. The contents include an empty string within a key and default statistics with NaN,
    // which a careless copy or comparison would get wrong.
    static Records filled()
    {
        Records r;
        r.config = configWith(true, true, 3);
        r.config.fillModelCols();
        r.config.showGrandTotal = true;
        r.stats = sample(8);
        r.map[{ QStringLiteral("a"), QStringLiteral("x") }] = { sample(2), StatParams() };
        r.map[{ QStringLiteral("b"), QString() }] = { sample(4), sample(6) };
        r.totals.leftTotals[{ QStringLiteral("a") }] = { sample(10) };
        r.totals.topTotals[{ QStringLiteral("x") }] = { sample(12) };
        r.totals.grandTotals = { sample(14), StatParams() };
        return r;
    }

    // Doesn't stop at the number of cells: every map key and every statistic is compared, with the
    // NaN rule of sameDouble().
    bool operator==(const Records &other) const
    {
        return config == other.config && sameStats(stats, other.stats) && sameMaps(map, other.map)
            && sameMaps(totals.leftTotals, other.totals.leftTotals)
            && sameMaps(totals.topTotals, other.totals.topTotals)
            && std::equal(totals.grandTotals.begin(), totals.grandTotals.end(),
                          other.totals.grandTotals.begin(), other.totals.grandTotals.end(),
                          sameStats);
    }
};

} // namespace

// Sends every record through one signal, as the pivot tab and its worker do across threads.
class RecordSender : public QObject
{
    Q_OBJECT

Q_SIGNALS:
    // The parameters are passed by value, and a queued connection stores its own copies of them
    // until the receiver's thread gets to the call.
    void sentSignal(PivotTableConfig config, StatParams stats, PivotTableStatsMap map,
                    PivotTableTotals totals, PivotTableDataType type,
                    PivotTableDisplayType display);
};

class TestPivotRecords : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void displayType_data();
    void displayType();
    void measureAtWithOnlyVariance();
    void selectedMeasuresInFlagOrder();
    void defaultStatParams();
    void valueNamesItsField();
    void keyOrder_data();
    void keyOrder();
    void modelColsAreConsecutiveRuns();
    void clearRestoresTheDefault();
    void copiesAreDeepAndMovesLeaveValidRecords();
    void recordsTravelThroughAQueuedSignal();
};

// Runs once before the other tests. A queued connection must know the argument types to copy them,
// so the registration has to come before the first such connection.
void TestPivotRecords::initTestCase()
{
    PivotRecords::registerMetaTypes();
}

void TestPivotRecords::displayType_data()
{
    QTest::addColumn<bool>("left");
    QTest::addColumn<bool>("top");
    QTest::addColumn<int>("measures");
    QTest::addColumn<PivotTableDisplayType>("expected");
    using D = PivotTableDisplayType;
    // The order of these entries ties them to the two arrays below, where index h gives the
    // expected type for headers[h].
    const struct
    {
        const char *name;
        bool left;
        bool top;
    } headers[] = { { "left and top", true, true },
                    { "left only", true, false },
                    { "top only", false, true },
                    { "no headers", false, false } };
    // One and several measures differ only where a single header side is used; with both sides or
    // with none the two arrays agree.
    const D one[] = { D::LeftAndTop, D::LeftOneMeasure, D::TopOneMeasure, D::NoHeaders };
    const D many[] = { D::LeftAndTop, D::LeftManyMeasures, D::TopManyMeasures, D::NoHeaders };
    for (int h = 0; h < 4; ++h) {
        const auto &row = headers[h];
        // Having no measure outranks the headers, so all four header cases expect NoMeasures. With
        // four measure counts each, the loop adds 16 rows.
        QTest::addRow("%s, no measure", row.name) << row.left << row.top << 0 << D::NoMeasures;
        QTest::addRow("%s, one measure", row.name) << row.left << row.top << 1 << one[h];
        QTest::addRow("%s, two measures", row.name) << row.left << row.top << 2 << many[h];
        QTest::addRow("%s, six measures", row.name) << row.left << row.top << 6 << many[h];
    }
}

void TestPivotRecords::displayType()
{
    QFETCH(bool, left);
    QFETCH(bool, top);
    QFETCH(int, measures);
    QFETCH(PivotTableDisplayType, expected);
    QCOMPARE(configWith(left, top, measures).displayType(), expected);
}

// The index counts the selected measures, not the flags: variance alone sits at 0 although four
// flags come before it in configWith(). Indices outside the selection, negative ones too, give
// None.
void TestPivotRecords::measureAtWithOnlyVariance()
{
    PivotTableConfig config;
    config.showVariance = true;
    QCOMPARE(config.measureAt(0), PivotTableDataType::Variance);
    QCOMPARE(config.measureAt(1), PivotTableDataType::None);
    QCOMPARE(config.measureAt(-1), PivotTableDataType::None);
}

// The flags are set in a different order from the expected one, which shows that the sequence in
// which they were switched on has no effect.
void TestPivotRecords::selectedMeasuresInFlagOrder()
{
    PivotTableConfig config;
    config.showStdDev = true;
    config.showSum = true;
    config.showCount = true;
    const std::vector<PivotTableDataType> expected
        = { PivotTableDataType::Sum, PivotTableDataType::Count, PivotTableDataType::StdDev };
    QVERIFY(config.selectedMeasures() == expected);
}

// An untouched record has seen no values: the count is a real 0, while the other statistics are
// NaN, so they can't be taken for a computed 0.
void TestPivotRecords::defaultStatParams()
{
    const StatParams params;
    QCOMPARE(params.count, 0);
    QVERIFY(std::isnan(params.sum));
    QVERIFY(std::isnan(params.mean));
    QVERIFY(std::isnan(params.median));
    QVERIFY(std::isnan(params.variance));
    QVERIFY(std::isnan(params.stdDev));
    QCOMPARE(params.value(PivotTableDataType::Count), QVariant(0));
    // An invalid QVariant would convert to 0.0, so NaN here means that the variant really carries
    // the field.
    QVERIFY(std::isnan(params.value(PivotTableDataType::Sum).toDouble()));
}

void TestPivotRecords::valueNamesItsField()
{
    const StatParams params = sample(12);
    QCOMPARE(params.value(PivotTableDataType::Sum), QVariant(12.0));
    QCOMPARE(params.value(PivotTableDataType::Mean), QVariant(6.0));
    QCOMPARE(params.value(PivotTableDataType::Median), QVariant(4.0));
    QCOMPARE(params.value(PivotTableDataType::Count), QVariant(12));
    // Comparing variants converts between number types, so a count held as a double 12.0 would
    // pass the check above; the type needs a check of its own.
    QCOMPARE(params.value(PivotTableDataType::Count).typeId(), QMetaType::Int);
    QCOMPARE(params.value(PivotTableDataType::Variance), QVariant(3.0));
    QCOMPARE(params.value(PivotTableDataType::StdDev), QVariant(std::sqrt(3.0)));
    QVERIFY(!params.value(PivotTableDataType::None).isValid());
    // A number that fits no enumerator must be handled like None and give an invalid variant.
    QVERIFY(!params.value(PivotTableDataType(42)).isValid());
}

void TestPivotRecords::keyOrder_data()
{
    QTest::addColumn<QStringList>("first");
    QTest::addColumn<QStringList>("second");
    // Comparison goes by character code, B being 66 and b 98, not by the alphabet of a locale.
    QTest::newRow("upper case before lower case")
        << QStringList { "a", "B" } << QStringList { "a", "b" };
    // When one key runs out the shorter one comes first, even if the next element of the longer
    // one is empty.
    QTest::newRow("a proper prefix first") << QStringList { "a" } << QStringList { "a", "" };
    QTest::newRow("the empty key first") << QStringList {} << QStringList { "" };
    QTest::newRow("element by element, not by length")
        << QStringList { "a", "z" } << QStringList { "b" };
    QTest::newRow("a leading blank before letters")
        << QStringList { " North" } << QStringList { "North" };
}

void TestPivotRecords::keyOrder()
{
    QFETCH(QStringList, first);
    QFETCH(QStringList, second);
    PivotTableStatsMap map;
    // The later key goes in first, so the order found below comes from the comparison and not from
    // insertion. A size of 2 also shows that the keys count as different.
    map[second] = { sample(2) };
    map[first] = { sample(1) };
    QCOMPARE(map.size(), std::size_t(2));
    QCOMPARE(map.begin()->first, first);
    QCOMPARE(std::next(map.begin())->first, second);
}

// The model columns number the chosen columns afresh from 0: two left columns get 0 and 1, one top
// column gets 2 and three data columns get 3 to 5. The source numbers 7, 2, 5, 0, 9 and 4 don't
// matter, nor does their order.
void TestPivotRecords::modelColsAreConsecutiveRuns()
{
    PivotTableConfig config;
    config.leftHeaderCols = { 7, 2 };
    config.topHeaderCols = { 5 };
    config.dataCols = { 0, 9, 4 };
    config.fillModelCols();
    QVERIFY(config.leftHeaderModelCols == std::vector<std::int32_t>({ 0, 1 }));
    QVERIFY(config.topHeaderModelCols == std::vector<std::int32_t>({ 2 }));
    QVERIFY(config.dataModelCols == std::vector<std::int32_t>({ 3, 4, 5 }));
    QVERIFY(config.headerModelCols() == std::vector<std::int32_t>({ 0, 1, 2 }));
}

void TestPivotRecords::clearRestoresTheDefault()
{
    // Starts with all column lists filled and switches on all six measures, so anything clear()
    // left behind would differ from a default configuration.
    PivotTableConfig config = Records::filled().config;
    config.showSum = config.showMean = config.showMedian = config.showCount = true;
    config.showVariance = config.showStdDev = true;
    config.clear();
    QVERIFY(config == PivotTableConfig());
    QVERIFY(config.leftHeaderModelCols.empty() && config.dataCols.empty());
    QCOMPARE(config.displayType(), PivotTableDisplayType::NoMeasures);
}

void TestPivotRecords::copiesAreDeepAndMovesLeaveValidRecords()
{
    const Records original = Records::filled();
    Records copy = original;
    QVERIFY(copy == original);
    // Changes one value in each kind of nested container. If the copy shared storage with the
    // original, the comparison with a fresh set below would fail.
    copy.config.dataCols.push_back(11);
    copy.map.begin()->second.front().sum = -1;
    copy.totals.grandTotals.front().count = 99;
    copy.totals.leftTotals.clear();
    QVERIFY(!(copy == original));
    QVERIFY(original == Records::filled());

    Records source = Records::filled();
    const Records moved = std::move(source);
    QVERIFY(moved == Records::filled());
    // A moved-from record may hold anything valid, so its contents are not checked; what is
    // required is that it can be assigned again and then holds the full value.
    source = Records::filled();
    QVERIFY(source == Records::filled());
}

void TestPivotRecords::recordsTravelThroughAQueuedSignal()
{
    RecordSender sender;
    QThread thread;
    QObject receiver;
    // Makes the lambda below run in the other thread, whose event loop starts with thread.start(),
    // because the connection takes its thread from the receiver.
    receiver.moveToThread(&thread);
    thread.start();
    Records received;
    PivotTableDataType type = PivotTableDataType::None;
    PivotTableDisplayType display = PivotTableDisplayType::NoMeasures;
    QSignalSpy arrived(&sender, &RecordSender::sentSignal);
    // Atomic because this thread polls it while the other one writes. It is raised after the
    // records are stored.
    std::atomic_int calls { 0 };
    connect(
        &sender, &RecordSender::sentSignal, &receiver,
        [&](PivotTableConfig c, StatParams s, PivotTableStatsMap m, PivotTableTotals t,
            PivotTableDataType d, PivotTableDisplayType v) {
            received.config = std::move(c);
            received.stats = s;
            received.map = std::move(m);
            received.totals = std::move(t);
            type = d;
            display = v;
            ++calls;
        },
        Qt::QueuedConnection);
    {
        // These records end with the block, so the lambda can't lean on them when it runs.
        Records sent = Records::filled();
        Q_EMIT sender.sentSignal(sent.config, sent.stats, sent.map, sent.totals,
                                 PivotTableDataType::Median, sent.config.displayType());
        // The queued copies owe nothing to what the sender keeps or changes afterwards.
        sent.map.clear();
        sent.totals.grandTotals.clear();
        sent.config.clear();
    }
    QTRY_COMPARE(calls.load(), 1);
    thread.quit();
    // Once the thread has ended, its writes to received, type and display are visible here, so
    // they can be read without a lock.
    thread.wait();
    QVERIFY(received == Records::filled());
    QCOMPARE(type, PivotTableDataType::Median);
    QCOMPARE(display, PivotTableDisplayType::LeftAndTop);
    QCOMPARE(arrived.count(), 1);
    // The spy keeps the arguments as variants, so this reads the map, argument 2, back through its
    // meta type.
    QVERIFY(sameMaps(arrived.at(0).at(2).value<PivotTableStatsMap>(), Records::filled().map));
}

// No widget is involved, so the variant with a core application is enough, and the test runs
// without a display.
QTEST_GUILESS_MAIN(TestPivotRecords)
#include "tst_analysis_pivotrecords.moc"
