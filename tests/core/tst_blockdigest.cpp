// The digest every source file is checked against: the one definition (SHA-256 of the list of
// block digests and the length), whichever way the bytes are fed (a save's writer feeds them to
// a digest hashed in the background) and on any number of threads, and a change of any byte or
// of the length changes it.

#include "core/backgroundblockdigest.h"
#include "core/blockdigest.h"
#include "core/sha256.h"
#include "core/threadpool.h"

#include <QCryptographicHash>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <cstring>
#include <stdexcept>

class TestBlockDigest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void matchesItsDefinition_data();
    void matchesItsDefinition();
    void tellsChangedBytesApart_data();
    void tellsChangedBytesApart();
    void sourceReadsThatFailOrStopGiveNoDigest();
    void progressThatThrowsStopsTheDigest();
    void ofFileReadsTheWholeFile();
    void backgroundDigestLeftUnfinishedEnds();
};

namespace {

constexpr int block = int(BlockDigest::blockBytes);

QByteArray randomBytes(int length, quint32 seed)
{
    QRandomGenerator rng(seed);
    QByteArray bytes(length, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(rng.bounded(256));
    return bytes;
}

// Written out from the definition with Qt's SHA-256.
QByteArray reference(const QByteArray &bytes)
{
    QCryptographicHash outer(QCryptographicHash::Sha256);
    for (int at = 0; at < bytes.size(); at += block)
        outer.addData(QCryptographicHash::hash(bytes.mid(at, block), QCryptographicHash::Sha256));
    char count[8];
    qToLittleEndian<quint64>(quint64(bytes.size()), count);
    outer.addData(QByteArrayView(count, 8));
    return outer.result();
}

BlockDigest::Read readerOf(const QByteArray &bytes)
{
    return [&bytes](qint64 position, char *out, qint64 length) {
        if (position < 0 || position + length > bytes.size())
            return false;
        std::memcpy(out, bytes.constData() + position, std::size_t(length));
        return true;
    };
}

} // namespace

void TestBlockDigest::cleanup()
{
    ThreadPool::setThreadLimit(0);
    Sha256::forcePortable(false);
}

void TestBlockDigest::matchesItsDefinition_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("piece");
    QTest::addColumn<int>("threads");
    QTest::addColumn<bool>("portable");
    QTest::newRow("empty") << 0 << 1 << 4 << false;
    QTest::newRow("a few bytes") << 5 << 2 << 1 << false;
    QTest::newRow("one block less a byte") << block - 1 << block << 4 << false;
    QTest::newRow("exactly one block") << block << 1000 << 4 << false;
    QTest::newRow("a block and a byte") << block + 1 << block + 1 << 1 << false;
    QTest::newRow("many blocks fed whole") << 5 * block + 77 << 5 * block + 77 << 4 << false;
    QTest::newRow("pieces across block ends") << 3 * block + 5 << 700001 << 4 << false;
    QTest::newRow("many blocks on one thread") << 4 * block << 3 * block << 1 << false;
    // Whole blocks are hashed in pairs where a thread has two: an odd one, a short last one
    // and a thread with a single block go alone.
    QTest::newRow("odd blocks and a tail fed whole on one thread")
        << 5 * block + 77 << 5 * block + 77 << 1 << false;
    QTest::newRow("a block and a short one on one thread")
        << 2 * block - 1 << 2 * block << 1 << false;
    QTest::newRow("more blocks than threads, fewer than twice")
        << 3 * block << 3 * block << 2 << false;
    QTest::newRow("odd blocks and a tail on one thread, portable")
        << 5 * block + 77 << 5 * block + 77 << 1 << true;
}

void TestBlockDigest::matchesItsDefinition()
{
    QFETCH(int, length);
    QFETCH(int, piece);
    QFETCH(int, threads);
    QFETCH(bool, portable);
    ThreadPool::setThreadLimit(threads);
    Sha256::forcePortable(portable);
    const QByteArray bytes = randomBytes(length, quint32(length + piece));
    const QByteArray expected = reference(bytes);
    BlockDigest fed;
    for (int at = 0; at < length; at += piece)
        fed.addData(bytes.constData() + at, std::min(piece, length - at));
    QCOMPARE(fed.result().toHex(), expected.toHex());
    QCOMPARE(BlockDigest::ofBytes(bytes.constData(), length).toHex(), expected.toHex());
    QCOMPARE(BlockDigest::ofSource(length, readerOf(bytes)).toHex(), expected.toHex());
    BackgroundBlockDigest background;
    for (int at = 0; at < length; at += piece)
        background.addData(bytes.constData() + at, std::min(piece, length - at));
    QCOMPARE(background.size(), quint64(length));
    QCOMPARE(background.result().toHex(), expected.toHex());
    // reset starts again from nothing.
    fed.reset();
    fed.addData(bytes);
    QCOMPARE(fed.result().toHex(), expected.toHex());
}

void TestBlockDigest::tellsChangedBytesApart_data()
{
    QTest::addColumn<int>("at");
    QTest::addColumn<int>("lengthChange");
    const int length = 3 * block + 10;
    QTest::newRow("first byte changed") << 0 << 0;
    QTest::newRow("a byte inside a middle block changed") << block + 12345 << 0;
    QTest::newRow("last byte changed") << length - 1 << 0;
    QTest::newRow("a zero byte appended") << -1 << 1;
    QTest::newRow("the last byte cut off") << -1 << -1;
    QTest::newRow("a whole block of zero bytes appended") << -1 << block;
}

void TestBlockDigest::tellsChangedBytesApart()
{
    QFETCH(int, at);
    QFETCH(int, lengthChange);
    QByteArray bytes = randomBytes(3 * block + 10, 93);
    // A tail of zero bytes, so that appending zeros keeps every block's own bytes.
    std::fill(bytes.end() - 10, bytes.end(), '\0');
    const QByteArray before = BlockDigest::ofBytes(bytes.constData(), bytes.size());
    if (at >= 0)
        bytes[at] = char(bytes[at] ^ 0x01);
    if (lengthChange > 0)
        bytes.append(QByteArray(lengthChange, '\0'));
    else if (lengthChange < 0)
        bytes.chop(-lengthChange);
    QVERIFY(BlockDigest::ofBytes(bytes.constData(), bytes.size()) != before);
    QCOMPARE(BlockDigest::ofBytes(bytes.constData(), bytes.size()), reference(bytes));
}

void TestBlockDigest::sourceReadsThatFailOrStopGiveNoDigest()
{
    ThreadPool::setThreadLimit(4);
    const QByteArray bytes = randomBytes(6 * block, 5);
    const auto failingLate = [&](qint64 position, char *out, qint64 length) {
        return position < 4 * block && readerOf(bytes)(position, out, length);
    };
    QVERIFY(BlockDigest::ofSource(bytes.size(), failingLate).isEmpty());
    QVERIFY(BlockDigest::ofSource(bytes.size(), readerOf(bytes), [] { return true; }).isEmpty());
}

void TestBlockDigest::progressThatThrowsStopsTheDigest()
{
    ThreadPool::setThreadLimit(2);
    const QByteArray bytes = randomBytes(3 * block + block / 2, 6);
    // After each block in order, whatever thread hashed it.
    QList<int> percents;
    BlockDigest::ofSource(bytes.size(), readerOf(bytes), {}, [&](int p) { percents << p; });
    QCOMPARE(percents, (QList<int> { 28, 57, 85, 100 }));
    int reports = 0;
    bool threw = false;
    try {
        BlockDigest::ofSource(bytes.size(), readerOf(bytes), {}, [&](int) {
            if (++reports == 2)
                throw std::runtime_error("stop");
        });
    } catch (const std::runtime_error &) {
        threw = true;
    }
    QVERIFY(threw);
    QCOMPARE(reports, 2);
}

void TestBlockDigest::ofFileReadsTheWholeFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QByteArray bytes = randomBytes(2 * block + 3, 7);
    const QString path = dir.filePath(QStringLiteral("source.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), qint64(bytes.size()));
    file.close();
    QByteArray digest;
    QVERIFY(BlockDigest::ofFile(path, digest));
    QCOMPARE(digest.toHex(), reference(bytes).toHex());
    QString error;
    QVERIFY(!BlockDigest::ofFile(dir.filePath(QStringLiteral("missing.csv")), digest, &error));
    QVERIFY(!error.isEmpty());
    // A folder is no regular file.
    QVERIFY(!BlockDigest::ofFile(dir.path(), digest, &error));
}

// A save that fails or is cancelled drops its digest with blocks still queued: the hashing
// thread must stop, not wait for more bytes or for a result nobody asks for.
void TestBlockDigest::backgroundDigestLeftUnfinishedEnds()
{
    const QByteArray bytes = randomBytes(9 * block + 3, 17);
    for (const int threads : { 1, 4 }) {
        ThreadPool::setThreadLimit(threads);
        BackgroundBlockDigest digest;
        digest.addData(bytes.constData(), bytes.size());
    }
}

QTEST_GUILESS_MAIN(TestBlockDigest)
#include "tst_blockdigest.moc"
