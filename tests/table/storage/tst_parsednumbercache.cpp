// The bounds of the parsed numbers the process keeps: a few columns, a share of the free
// memory, nothing once free memory runs low, and nothing read from other contents.

#include "core/threadpool.h"
#include "core/utilities_numbers.h"
#include "table/storage/parsednumbercache.h"
#include "table/storage/parsednumbercolumn.h"

#include <QScopeGuard>
#include <QtTest>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr qint64 plenty = qint64(64) << 30;

// A column begun and kept; with filled, its rows recorded as their own numbers first.
std::shared_ptr<const ParsedNumberColumn> kept(ParsedNumberCache &cache, int rawCol, int rows,
                                               quint64 version, bool filled = false)
{
    std::shared_ptr<ParsedNumberColumn> column = cache.begin(rawCol, rows, version);
    if (!column)
        return {};
    double value = 0;
    for (int r = 0; filled && r < rows; ++r)
        column->record(r, QByteArray::number(r).toStdString(), value);
    cache.keep(column, version);
    return column;
}

} // namespace

class TestParsedNumberCache : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keepsTheColumnsUsedLast();
    void numbersAnswerOnlyForTheirContents();
    void lowMemoryDropsEveryColumn();
    void columnTooLargeForTheFreeMemoryIsNotRead();
    void numbersKeptOnlyForHeldCells_data();
    void numbersKeptOnlyForHeldCells();
    void heldNumbersReadAsPlainDecimals();
    void heldRowsWalkedWithinTheirRange_data();
    void heldRowsWalkedWithinTheirRange();
    void faultInLeavesOtherRowsRecorded_data();
    void faultInLeavesOtherRowsRecorded();
};

void TestParsedNumberCache::keepsTheColumnsUsedLast()
{
    ParsedNumberCache cache;
    cache.availableMemory = [] { return plenty; };
    for (int col = 0; col < ParsedNumberCache::maxColumns; ++col)
        QVERIFY(kept(cache, col, 100, 1));
    // Column 0 used again, so column 1 is the one used longest ago.
    QVERIFY(cache.find(0, 1));
    QVERIFY(kept(cache, 10, 100, 1));
    QVERIFY(cache.find(0, 1));
    QVERIFY(!cache.find(1, 1));
    QVERIFY(cache.find(10, 1));
}

void TestParsedNumberCache::numbersAnswerOnlyForTheirContents()
{
    ParsedNumberCache cache;
    cache.availableMemory = [] { return plenty; };
    QVERIFY(kept(cache, 0, 100, 1));
    QVERIFY(!cache.find(0, 2));
    // A column read before a reload is not kept after it.
    std::shared_ptr<ParsedNumberColumn> stale = cache.begin(1, 100, 1);
    QVERIFY(stale);
    cache.keep(stale, 2);
    QVERIFY(!cache.find(1, 1));
    QVERIFY(!cache.find(1, 2));
    // Another table's column of the same index stands beside the first table's.
    QVERIFY(kept(cache, 0, 100, 2));
    QVERIFY(cache.find(0, 1));
    QVERIFY(cache.find(0, 2));
    cache.drop(1);
    QVERIFY(!cache.holds(1));
    QVERIFY(!cache.find(0, 1));
    QVERIFY(cache.find(0, 2));
    cache.clear();
    QVERIFY(cache.isEmpty());
}

void TestParsedNumberCache::lowMemoryDropsEveryColumn()
{
    ParsedNumberCache cache;
    qint64 available = plenty;
    cache.availableMemory = [&] { return available; };
    QVERIFY(kept(cache, 0, 1000, 1, true));
    std::shared_ptr<const ParsedNumberColumn> inUse = cache.find(0, 1);
    available = ParsedNumberCache::lowMemoryBytes - 1;
    QVERIFY(!cache.begin(1, 1000, 1));
    QVERIFY(cache.isEmpty());
    QCOMPARE(cache.byteSize(), 0);
    // A job that was reading the column still reads it.
    double value = 0;
    QVERIFY(inUse->number(999, value));
    QCOMPARE(value, 999.0);
}

void TestParsedNumberCache::columnTooLargeForTheFreeMemoryIsNotRead()
{
    ParsedNumberCache cache;
    const qint64 available = ParsedNumberCache::lowMemoryBytes * 2;
    cache.availableMemory = [&] { return available; };
    const int share = int(available / ParsedNumberCache::freeMemoryShare / 8);
    QVERIFY(kept(cache, 0, share / 2, 1));
    // Together with the kept one it would pass the share: the kept one goes first.
    QVERIFY(kept(cache, 1, share * 3 / 4, 1));
    QVERIFY(!cache.find(0, 1));
    QVERIFY(!cache.begin(2, share * 2, 1));
    QVERIFY(cache.isEmpty());
}

void TestParsedNumberCache::numbersKeptOnlyForHeldCells_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("held");
    QTest::addColumn<double>("value");
    QTest::newRow("integer") << QByteArray("42") << true << 42.0;
    QTest::newRow("negative decimal") << QByteArray("-0.125") << true << -0.125;
    QTest::newRow("plus sign") << QByteArray("+7") << true << 7.0;
    QTest::newRow("zero") << QByteArray("0") << true << 0.0;
    QTest::newRow("fifteen digits") << QByteArray("123456789012345") << true << 123456789012345.0;
    QTest::newRow("sixteen digits") << QByteArray("1234567890123456") << false << 0.0;
    QTest::newRow("leading zero, a text to the sort") << QByteArray("007") << false << 0.0;
    QTest::newRow("zero point") << QByteArray("0.5") << true << 0.5;
    QTest::newRow("thousands separator") << QByteArray("1,500") << false << 0.0;
    QTest::newRow("blank in front") << QByteArray(" 7") << false << 0.0;
    QTest::newRow("exponent") << QByteArray("1e3") << false << 0.0;
    QTest::newRow("empty") << QByteArray() << false << 0.0;
    QTest::newRow("text") << QByteArray("abc") << false << 0.0;
    // Whole numbers of eight digits and more are read as two words of eight bytes.
    QTest::newRow("eight digits") << QByteArray("12345678") << true << 12345678.0;
    QTest::newRow("nine digits") << QByteArray("100000009") << true << 100000009.0;
    QTest::newRow("fourteen nines") << QByteArray("99999999999999") << true << 99999999999999.0;
    QTest::newRow("eight zeros, a text to the sort") << QByteArray("00000000") << false << 0.0;
    QTest::newRow("colon after the digits") << QByteArray("1234567:") << false << 0.0;
    QTest::newRow("slash where the words overlap") << QByteArray("1234567/9") << false << 0.0;
    QTest::newRow("letter in the second word only")
        << QByteArray("123456789012a45") << false << 0.0;
    QTest::newRow("long decimal") << QByteArray("98765432.5") << true << 98765432.5;
    QTest::newRow("long negative") << QByteArray("-123456789") << true << -123456789.0;
}

void TestParsedNumberCache::heldNumbersReadAsPlainDecimals()
{
    // Every length up to one past the longest held, with a byte that is no digit (the
    // neighbours of the digits among them) at each place or none, digits on both sides.
    const char others[] = { '/', ':', '.', '-', 'a', ' ', '\x80', '\0', '0' };
    for (std::size_t n = 1; n <= ParsedNumberColumn::maxHeldLength + 1; ++n) {
        for (std::size_t at = 0; at <= n; ++at) {
            for (const char other : others) {
                std::string bytes;
                for (std::size_t i = 0; i < n; ++i)
                    bytes += char('1' + (i * 7 + n) % 9);
                if (at < n)
                    bytes[at] = other;
                double held = -1;
                double plain = -1;
                const bool isHeld = ParsedNumberColumn::readHeldNumber(bytes, held);
                const bool leadingZero = n > 1 && bytes[0] == '0' && bytes[1] != '.';
                const bool isPlain = n <= ParsedNumberColumn::maxHeldLength && !leadingZero
                    && Utilities::parsePlainDecimal(bytes, plain);
                const QByteArray where = QByteArray::fromStdString(bytes).toHex();
                QVERIFY2(isHeld == isPlain, where.constData());
                QVERIFY2(!isHeld || held == plain, where.constData());
            }
        }
    }
}

void TestParsedNumberCache::numbersKeptOnlyForHeldCells()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, held);
    QFETCH(double, value);
    ParsedNumberColumn column(0, 70, 1);
    double recorded = -1;
    QCOMPARE(column.record(65, bytes.toStdString(), recorded), held);
    double read = -1;
    QCOMPARE(column.number(65, read), held);
    if (held) {
        QCOMPARE(read, value);
        QCOMPARE(recorded, value);
    }
    QVERIFY(!column.number(64, read));
}

// Ranges that begin and end inside a word of 64 rows, on its edges and beyond the column, over
// a column where every third row and the rows around the word edges are held.
void TestParsedNumberCache::heldRowsWalkedWithinTheirRange_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    QTest::newRow("the whole column") << 0 << 200;
    QTest::newRow("inside one word") << 3 << 40;
    QTest::newRow("across a word edge") << 60 << 70;
    QTest::newRow("whole words") << 64 << 192;
    QTest::newRow("ending on a word edge") << 5 << 128;
    QTest::newRow("past both ends") << -10 << 500;
    QTest::newRow("one row") << 63 << 64;
    QTest::newRow("empty") << 70 << 70;
}

void TestParsedNumberCache::heldRowsWalkedWithinTheirRange()
{
    QFETCH(int, from);
    QFETCH(int, to);
    constexpr int rows = 200;
    ParsedNumberColumn column(0, rows, 1);
    std::vector<int> expected;
    for (int r = 0; r < rows; ++r) {
        const bool held = r % 3 == 0 || r % 64 == 0 || r % 64 == 63;
        double value = 0;
        column.record(r, held ? std::to_string(r * 2) : std::string("x"), value);
        if (held && r >= from && r < to)
            expected.push_back(r);
    }
    std::vector<int> walked;
    column.forEachHeld(from, to, [&](int row, double value) {
        QCOMPARE(value, 2.0 * row);
        walked.push_back(row);
    });
    QCOMPARE(walked, expected);
}

// A thread faults in the rows it is about to record while others have recorded theirs: on one
// thread and on several, which fault the pages in differently, around the edges of a page of
// numbers (512 rows) and past the column's ends.
void TestParsedNumberCache::faultInLeavesOtherRowsRecorded_data()
{
    QTest::addColumn<int>("threads");
    QTest::addColumn<int>("from");
    QTest::addColumn<int>("to");
    for (const int threads : { 1, 4 }) {
        const auto row = [threads](const char *name) -> QTestData & {
            return QTest::newRow(qPrintable(
                QStringLiteral("%1, %2 thread(s)").arg(QLatin1String(name)).arg(threads)));
        };
        row("inside one page") << threads << 600 << 700;
        row("from a page edge to one") << threads << 512 << 1024;
        row("a row each side of page edges") << threads << 511 << 1025;
        row("one row") << threads << 1500 << 1501;
        row("the last row") << threads << 2999 << 3000;
        row("past both ends") << threads << -40 << 5000;
        row("empty") << threads << 900 << 900;
    }
}

void TestParsedNumberCache::faultInLeavesOtherRowsRecorded()
{
    QFETCH(int, threads);
    QFETCH(int, from);
    QFETCH(int, to);
    ThreadPool::setThreadLimit(threads);
    const auto unlimited = qScopeGuard([] { ThreadPool::setThreadLimit(0); });
    constexpr int rows = 3000;
    ParsedNumberColumn column(0, rows, 1);
    const int first = std::max(from, 0);
    const int last = std::min(to, rows);
    double value = 0;
    for (int r = 0; r < rows; ++r) {
        if (r < first || r >= last)
            QVERIFY(column.record(r, std::to_string(r * 3 + 1), value));
    }
    column.faultInRows(from, to);
    for (int r = first; r < last; ++r)
        QVERIFY(column.record(r, std::to_string(r * 3 + 1), value));
    for (int r = 0; r < rows; ++r) {
        double read = -1;
        QVERIFY(column.number(r, read));
        QCOMPARE(read, 3.0 * r + 1);
    }
}

QTEST_MAIN(TestParsedNumberCache)
#include "tst_parsednumbercache.moc"
