// A mapped source copies the bytes of its pieces and passes over those of pieces with no data;
// a copy past the mapping, or from pages the file lost when it was cut short under the mapping,
// answers false instead of ending the program, on any thread, as often as it happens.

#include "table/storage/mappedsource.h"

#include "support/testfiles.h"

#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

// Bytes that tell their position apart over several pages.
QByteArray patterned(qint64 size)
{
    QByteArray bytes(size, Qt::Uninitialized);
    for (qint64 at = 0; at < size; ++at)
        bytes[at] = char((at * 131) ^ (at >> 12));
    return bytes;
}

} // namespace

class TestMappedSource : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void copiesPiecesAndPassesOverGaps();
    void copyOutsideTheMappingFails_data();
    void copyOutsideTheMappingFails();
    void pagesLostToAShorterFileFailTheCopy();
};

void TestMappedSource::copiesPiecesAndPassesOverGaps()
{
    QTemporaryDir dir;
    const QByteArray bytes = patterned(3 * 4096 + 17);
    const QString path = writeFileIn(dir, QStringLiteral("source.bin"), bytes);
    QVERIFY(!path.isEmpty());
    const int handle = ::open(qPrintable(path), O_RDONLY);
    QVERIFY(handle >= 0);
    const MappedSource source(handle, bytes.size());
    ::close(handle);
    QVERIFY(source.isMapped());

    // A row, a gap across a page end in two pieces, a row to the file's last byte.
    QByteArray first(100, '?');
    QByteArray second(bytes.size() - 5000, '?');
    const SaveRowGather::Piece pieces[] = { { first.data(), first.size() },
                                            { nullptr, 5000 - 110 - 10 },
                                            { nullptr, 10 },
                                            { second.data(), second.size() } };
    QVERIFY(source.copy(10, pieces, 4));
    QCOMPARE(first, bytes.mid(10, 100));
    QCOMPARE(second, bytes.mid(5000));
}

void TestMappedSource::copyOutsideTheMappingFails_data()
{
    QTest::addColumn<qint64>("position");
    QTest::addColumn<qint64>("length");
    QTest::newRow("past the end") << qint64(8000) << qint64(200);
    QTest::newRow("from the end") << qint64(8192) << qint64(1);
    QTest::newRow("before the start") << qint64(-1) << qint64(10);
    QTest::newRow("longer than the file") << qint64(0) << qint64(8193);
}

void TestMappedSource::copyOutsideTheMappingFails()
{
    QFETCH(qint64, position);
    QFETCH(qint64, length);
    QTemporaryDir dir;
    const QString path = writeFileIn(dir, QStringLiteral("source.bin"), patterned(8192));
    const int handle = ::open(qPrintable(path), O_RDONLY);
    QVERIFY(handle >= 0);
    const MappedSource source(handle, 8192);
    ::close(handle);
    QVERIFY(source.isMapped());
    QByteArray out(length, '?');
    const SaveRowGather::Piece piece { out.data(), length };
    QVERIFY(!source.copy(position, &piece, 1));
    QCOMPARE(out, QByteArray(length, '?'));
}

void TestMappedSource::pagesLostToAShorterFileFailTheCopy()
{
    QTemporaryDir dir;
    constexpr qint64 size = 64 * 4096;
    const QByteArray bytes = patterned(size);
    const QString path = writeFileIn(dir, QStringLiteral("source.bin"), bytes);
    const int handle = ::open(qPrintable(path), O_RDWR);
    QVERIFY(handle >= 0);
    const MappedSource source(handle, size);
    QVERIFY(source.isMapped());
    // Read once, so the lost pages were mapped before the file lost them.
    QByteArray out(size, '?');
    SaveRowGather::Piece whole { out.data(), size };
    QVERIFY(source.copy(0, &whole, 1));
    QCOMPARE(out, bytes);
    QCOMPARE(::ftruncate(handle, 8 * 4096), 0);
    ::close(handle);

    QByteArray row(300, '?');
    const SaveRowGather::Piece lost { row.data(), row.size() };
    QVERIFY(!source.copy(20 * 4096 - 100, &lost, 1));
    // The bytes the file still holds copy as before, and the next fault fails again.
    QVERIFY(source.copy(4096 - 100, &lost, 1));
    QCOMPARE(row, bytes.mid(4096 - 100, 300));
    QVERIFY(!source.copy(63 * 4096, &lost, 1));
    // On other threads too, at once.
    std::vector<std::thread> threads;
    std::vector<int> failed(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&, t] {
            QByteArray mine(200, '?');
            const SaveRowGather::Piece piece { mine.data(), mine.size() };
            for (int round = 0; round < 50; ++round)
                failed[std::size_t(t)] += source.copy((9 + t * 10) * 4096, &piece, 1) ? 0 : 1;
        });
    }
    for (std::thread &thread : threads)
        thread.join();
    QCOMPARE(failed, std::vector<int>(4, 50));
}

QTEST_GUILESS_MAIN(TestMappedSource)
#include "tst_mappedsource.moc"
