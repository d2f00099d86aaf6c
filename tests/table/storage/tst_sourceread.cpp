// Reads by position of the source: the bytes land where they were asked for, whatever the
// distance of the destination from its source's page offset, and a read past the end fails.

#include "table/storage/sourceread.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cstdint>
#include <vector>

// Checks SourceRead against a file of known bytes written once by initTestCase, which has to
// succeed before the other tests have anything to read. Each test builds a Destination whose
// address is at a chosen distance from the page offset of the read's position, reads into it, and
// then checks the guard bytes around it. The successful reads also check the bytes themselves and
// which side of slowDistance the row falls on.
class TestSourceRead : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void readsTheFileBytes_data();
    void readsTheFileBytes();
    void failsPastTheEnd_data();
    void failsPastTheEnd();

private:
    QTemporaryDir dir;
    QByteArray content;
    QString path;
};

namespace {

constexpr qint64 page = 4096;
constexpr char untouched = char(0x5a);

// A destination of length bytes, distance bytes past the page offset of position, with guard
// bytes on both sides.
struct Destination
{
    Destination(qint64 position, qint64 length, qint64 distance)
        : room(size_t(length + 4 * page), untouched)
    {
        // Starting a page into the room leaves at least a page of guard bytes before out. Moving
        // out forward by less than a page more leaves over two pages after its length bytes.
        const auto base = reinterpret_cast<std::uintptr_t>(room.data()) + page;
        // For position 12345 and distance 1, want is 12346 % 4096 = 58. If base lies 100 bytes
        // into its page, out moves on by (58 + 4096 - 100) % 4096 = 4054 bytes, to offset 58 of
        // the next page.
        const std::uintptr_t want = (std::uintptr_t(position) + std::uintptr_t(distance)) % page;
        out = reinterpret_cast<char *>(base + (want + page - base % page) % page);
    }

    std::vector<char> room;
    char *out = nullptr;

    // Takes the length that was asked for, so bytes inside the destination are not looked at, and
    // a failed read may leave them in any state.
    bool guardsKept(qint64 length) const
    {
        for (const char *p = room.data(); p < out; ++p)
            if (*p != untouched)
                return false;
        for (const char *p = out + length; p < room.data() + room.size(); ++p)
            if (*p != untouched)
                return false;
        return true;
    }
};

} // namespace

void TestSourceRead::initTestCase()
{
    QVERIFY(dir.isValid());
    // Bytes that differ from those a page, a bounce buffer or a few bytes away.
    content.resize(400000);
    // The low byte of i * 131 repeats every 256 bytes, so it is the same a page away. There i >> 9
    // has grown by 8 and tells the two apart. Its own low byte repeats after 131072 bytes, where i
    // >> 17 has grown by 1.
    for (int i = 0; i < content.size(); ++i)
        content[i] = char((i * 131) ^ (i >> 9) ^ (i >> 17));
    path = dir.filePath(QStringLiteral("source.bin"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), qint64(content.size()));
}

void TestSourceRead::readsTheFileBytes_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("length");
    QTest::addColumn<qint64>("distance");
    QTest::addColumn<bool>("slow");
    QTest::newRow("a few bytes past, several buffers and a part")
        << qint64(3 * page) << qint64(200001) << qint64(8) << true;
    QTest::newRow("one byte past, from mid-page")
        << qint64(12345) << qint64(70000) << qint64(1) << true;
    // These two rows pin both sides of the limit: 63 must count as slow and 64 as fast.
    QTest::newRow("last slow distance") << qint64(777) << qint64(150000) << qint64(63) << true;
    QTest::newRow("first fast distance") << qint64(777) << qint64(150000) << qint64(64) << false;
    QTest::newRow("same page offset") << qint64(5 * page) << qint64(100000) << qint64(0) << false;
    QTest::newRow("short read a few bytes past")
        << qint64(100) << qint64(5000) << qint64(8) << true;
    // Ends exactly at byte 400000, the last read that must still succeed.
    QTest::newRow("up to the file's end")
        << qint64(400000 - 131073) << qint64(131073) << qint64(20) << true;
}

void TestSourceRead::readsTheFileBytes()
{
    QFETCH(qint64, position);
    QFETCH(qint64, length);
    QFETCH(qint64, distance);
    QFETCH(bool, slow);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    Destination into(position, length, distance);
    // Checked before the read, so that a changed limit fails here instead of quietly moving the
    // row to the other kind of distance.
    QCOMPARE(SourceRead::slowDistance(position, into.out), slow);
    QVERIFY(SourceRead::readAt(file.handle(), position, into.out, length));
    QVERIFY(QByteArray::fromRawData(into.out, qsizetype(length))
            == content.mid(qsizetype(position), qsizetype(length)));
    QVERIFY(into.guardsKept(length));
}

void TestSourceRead::failsPastTheEnd_data()
{
    QTest::addColumn<qint64>("distance");
    QTest::newRow("a few bytes past") << qint64(8);
    QTest::newRow("same page offset") << qint64(0);
}

void TestSourceRead::failsPastTheEnd()
{
    QFETCH(qint64, distance);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    // The read covers 300000 to 400001, one byte more than the file holds, so nearly all of it
    // could be read and it must still fail.
    const qint64 position = 400000 - 100000;
    const qint64 length = 100001;
    Destination into(position, length, distance);
    QVERIFY(!SourceRead::readAt(file.handle(), position, into.out, length));
    QVERIFY(into.guardsKept(length));
}

QTEST_GUILESS_MAIN(TestSourceRead)
#include "tst_sourceread.moc"
