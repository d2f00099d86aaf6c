#include "core/sha256.h"

#include <QCryptographicHash>
#include <QRandomGenerator>
#include <QTest>

// The fast hash must give Qt's digest for every length and every way of feeding it: the
// digests are stored in recovery snapshots and compared with Qt's.
class TestSha256 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchesQt_data();
    void matchesQt();
};

void TestSha256::matchesQt_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("piece");
    QTest::newRow("empty") << 0 << 1;
    QTest::newRow("one byte") << 1 << 1;
    QTest::newRow("padding fits the last block") << 55 << 55;
    QTest::newRow("padding needs a second block") << 56 << 56;
    QTest::newRow("one block less one byte") << 63 << 7;
    QTest::newRow("exactly one block") << 64 << 64;
    QTest::newRow("one block and a byte, fed bytewise") << 65 << 1;
    QTest::newRow("pieces across block ends") << 1000 << 37;
    QTest::newRow("many blocks at once") << (1 << 20) + 3 << (1 << 19);
}

void TestSha256::matchesQt()
{
    QFETCH(int, length);
    QFETCH(int, piece);
    QRandomGenerator rng(quint32(length * 131 + piece));
    QByteArray bytes(length, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(rng.bounded(256));
    Sha256 hash;
    for (int at = 0; at < length; at += piece)
        hash.addData(bytes.constData() + at, std::min(piece, length - at));
    QCOMPARE(hash.result().toHex(),
             QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

QTEST_GUILESS_MAIN(TestSha256)
#include "tst_sha256.moc"
