// The read-ahead window: the bytes it hands out are the source's wherever the reads go, it
// reads far fewer times than it is asked, and it steps aside where it cannot serve a read.

#include "table/storage/sourcewindow.h"

#include <QTest>

#include <cstring>

class TestSourceWindow : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void servesTheSourceBytes_data();
    void servesTheSourceBytes();
    void stepsAsideWhereItCannotServe();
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
