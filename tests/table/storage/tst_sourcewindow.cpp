// The read-ahead window: the bytes it hands out are the source's wherever the reads go, it
// reads far fewer times than it is asked, and it steps aside where it cannot serve a read.

#include "table/storage/sourcewindow.h"

#include <QTest>

#include <algorithm>
#include <cstring>
#include <utility>
#include <vector>

class TestSourceWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void servesTheSourceBytes_data();
    void servesTheSourceBytes();
    void stepsAsideWhereItCannotServe();
    void gathersRangesInFileOrder_data();
    void gathersRangesInFileOrder();
    void gatheredBytesGoWithTheirGeneration();
    void activeForItsOwnSourceOnly();
};

namespace {

// A source of n bytes, each its position's low byte mixed, that counts the reads it serves.
struct Source
{
    explicit Source(qint64 n)
        : bytes(int(n), Qt::Uninitialized)
    {
        for (qint64 i = 0; i < n; ++i)
            bytes[int(i)] = char((i * 131) ^ (i >> 8));
    }
    SourceWindow::Fill fill()
    {
        return [this](qint64 position, char *data, qint64 length) {
            ++reads;
            const qint64 n = std::min(length, qint64(bytes.size()) - position);
            std::memcpy(data, bytes.constData() + position, std::size_t(n));
            return n;
        };
    }
    QByteArray bytes;
    int reads = 0;
};

} // namespace

void TestSourceWindow::servesTheSourceBytes_data()
{
    QTest::addColumn<qint64>("stride");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("backwards");
    QTest::newRow("short reads forward") << qint64(37) << qint64(11) << false;
    QTest::newRow("reads with gaps forward") << qint64(500) << qint64(3) << false;
    QTest::newRow("reads straddling every window edge") << qint64(4000) << qint64(300) << false;
    QTest::newRow("reads going backwards") << qint64(37) << qint64(11) << true;
}

void TestSourceWindow::servesTheSourceBytes()
{
    QFETCH(qint64, stride);
    QFETCH(qint64, length);
    QFETCH(bool, backwards);
    Source source(3 * 1048576 + 17);
    const qint64 size = source.bytes.size();
    SourceWindow window(&source);
    int asked = 0;
    QByteArray got(int(length), Qt::Uninitialized);
    for (qint64 k = 0; k * stride + length <= size; ++k) {
        const qint64 position = backwards ? size - length - k * stride : k * stride;
        ++asked;
        QVERIFY(window.read(position, got.data(), length, 1, size, source.fill()));
        QVERIFY2(got == source.bytes.mid(int(position), int(length)),
                 qPrintable(QString::number(position)));
    }
    if (!backwards)
        QVERIFY2(source.reads * 50 < asked, qPrintable(QString::number(source.reads)));
}

void TestSourceWindow::stepsAsideWhereItCannotServe()
{
    Source source(10000);
    SourceWindow window(&source);
    char data[8] = {};
    // Past the end, before the start and beyond a window's largest read.
    QVERIFY(!window.read(9995, data, 8, 1, 10000, source.fill()));
    QVERIFY(!window.read(-1, data, 1, 1, 10000, source.fill()));
    std::vector<char> huge(2 * 1048576);
    QVERIFY(!window.read(0, huge.data(), qint64(huge.size()), 1, 1 << 22, source.fill()));
    // A source that gives fewer bytes than asked.
    const SourceWindow::Fill shortFill = [](qint64, char *, qint64) { return qint64(2); };
    QVERIFY(!window.read(0, data, 8, 1, 10000, shortFill));

    // Another generation of the source reads it again.
    QVERIFY(window.read(100, data, 4, 1, 10000, source.fill()));
    const int reads = source.reads;
    QVERIFY(window.read(104, data, 4, 1, 10000, source.fill()));
    QCOMPARE(source.reads, reads);
    source.bytes[105] = 'Z';
    QVERIFY(window.read(104, data, 4, 2, 10000, source.fill()));
    QCOMPARE(source.reads, reads + 1);
    QCOMPARE(data[1], 'Z');
}

void TestSourceWindow::gathersRangesInFileOrder_data()
{
    QTest::addColumn<qint64>("gap");
    QTest::addColumn<int>("expectedFills");
    // 200 ranges of 100 bytes; the window joins ranges up to a page apart into one read.
    QTest::newRow("rows side by side: one read") << qint64(0) << 1;
    QTest::newRow("rows under a page apart: one read") << qint64(3000) << 1;
    QTest::newRow("rows a few pages apart: a read each") << qint64(9000) << 200;
}

void TestSourceWindow::gathersRangesInFileOrder()
{
    QFETCH(qint64, gap);
    QFETCH(int, expectedFills);
    Source source(200 * (100 + gap) + 50);
    const qint64 size = source.bytes.size();
    std::vector<SourceWindow::Range> ranges;
    for (int k = 0; k < 200; ++k)
        ranges.push_back({ k * (100 + gap), k * (100 + gap) + 100 });
    // In the order of a sorted table: any order at all.
    std::vector<SourceWindow::Range> shuffled = ranges;
    for (std::size_t i = shuffled.size(); i > 1; --i)
        std::swap(shuffled[i - 1], shuffled[(i * 7919) % i]);
    std::vector<qint64> fillPositions;
    const SourceWindow::Fill fill = source.fill();
    SourceWindow window(&source);
    window.gather(shuffled, 1, size, [&](qint64 position, char *data, qint64 length) {
        fillPositions.push_back(position);
        return fill(position, data, length);
    });
    QCOMPARE(int(fillPositions.size()), expectedFills);
    QVERIFY(std::is_sorted(fillPositions.begin(), fillPositions.end()));
    // Every range and every piece of one is served from what was gathered, in any order.
    const int fills = source.reads;
    QByteArray got(100, Qt::Uninitialized);
    for (const SourceWindow::Range &range : shuffled) {
        for (const auto &[from, length] : { std::pair<qint64, qint64>(range.start, 100),
                                            std::pair<qint64, qint64>(range.start + 40, 60),
                                            std::pair<qint64, qint64>(range.start + 99, 1) }) {
            QVERIFY(window.read(from, got.data(), length, 1, size, source.fill()));
            QCOMPARE(got.left(int(length)), source.bytes.mid(int(from), int(length)));
        }
    }
    QCOMPARE(source.reads, fills);
    // A read past what was gathered is still served, from the source.
    const qint64 outside = size - 30;
    QVERIFY(window.read(outside, got.data(), 30, 1, size, source.fill()));
    QCOMPARE(got.left(30), source.bytes.mid(int(outside), 30));
}

void TestSourceWindow::gatheredBytesGoWithTheirGeneration()
{
    Source source(50000);
    const qint64 size = source.bytes.size();
    SourceWindow window(&source);
    char data[4] = {};
    // A fill that fails keeps nothing: the read goes to the source.
    window.gather({ { 100, 200 } }, 1, size, [](qint64, char *, qint64) { return qint64(-1); });
    QVERIFY(window.read(120, data, 4, 1, size, source.fill()));
    QCOMPARE(source.reads, 1);
    // Ranges past the end are cut at it.
    window.gather({ { 49990, 60000 }, { 100, 200 } }, 1, size, source.fill());
    const int reads = source.reads;
    QVERIFY(window.read(49996, data, 4, 1, size, source.fill()));
    QCOMPARE(QByteArray(data, 4), source.bytes.mid(49996, 4));
    QCOMPARE(source.reads, reads);
    // Another generation of the source reads it again.
    source.bytes[150] = 'Q';
    QVERIFY(window.read(150, data, 1, 2, size, source.fill()));
    QCOMPARE(data[0], 'Q');
    QCOMPARE(source.reads, reads + 1);
}

void TestSourceWindow::activeForItsOwnSourceOnly()
{
    int a = 0;
    int b = 0;
    QVERIFY(!SourceWindow::activeFor(&a));
    auto outer = std::make_unique<SourceWindow>(&a);
    auto inner = std::make_unique<SourceWindow>(&b);
    QCOMPARE(SourceWindow::activeFor(&a), outer.get());
    QCOMPARE(SourceWindow::activeFor(&b), inner.get());
    // Ended out of order, each window still leaves only itself.
    outer.reset();
    QVERIFY(!SourceWindow::activeFor(&a));
    QCOMPARE(SourceWindow::activeFor(&b), inner.get());
    inner.reset();
    QVERIFY(!SourceWindow::activeFor(&b));
}

QTEST_GUILESS_MAIN(TestSourceWindow)
#include "tst_sourcewindow.moc"
