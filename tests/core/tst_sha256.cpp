/*
 * Checks Sha256 against published digests, against QCryptographicHash and against itself, on both
 * its accelerated and its portable path. The choice of path is a process-wide switch, so tests
 * that force it depend on cleanup() to release it before the next one runs. Most inputs sit around
 * the 64-byte block and the point where padding spills into another block, since the handling of
 * pending bytes changes there. Data is fed whole, in repeating pieces or in random ones, and the
 * pair function is compared with two separate hashes.
 */
#include "core/sha256.h"

#include <QCryptographicHash>
#include <QList>
#include <QRandomGenerator>
#include <QTest>

// The fast hash must give Qt's digest for every length and every way of feeding it: the
// digests are stored in recovery snapshots and compared with Qt's.
class TestSha256 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function and each data row, also when one fails, so a
    // forced path never leaks into the next.
    void cleanup();
    void knownDigests_data();
    void knownDigests();
    void matchesQt_data();
    void matchesQt();
    void acceleratedMatchesPortable();
    void pairMatchesSingleHashes_data();
    void pairMatchesSingleHashes();

private:
    // Asking has a side effect: it lifts any forcing. Callers must choose their path after this
    // call.
    static bool processorHasSha();
    static QByteArray randomBytes(QRandomGenerator &rng, int length);
};

namespace {

// Feeds bytes in pieces of the given sizes, taken in turn and repeated until all are in.
QByteArray hashInPieces(const QByteArray &bytes, const QList<int> &pieces)
{
    Sha256 hash;
    qsizetype at = 0;
    // The list must not be empty and its sizes must add up to more than zero, or the loop could
    // not advance. For 56 bytes and pieces 3 and 50 it feeds 3, 50 and the remaining 3; for empty
    // input addData is not called at all.
    for (int k = 0; at < bytes.size(); ++k) {
        const qsizetype take = std::min<qsizetype>(pieces[k % pieces.size()], bytes.size() - at);
        hash.addData(bytes.constData() + at, take);
        at += take;
    }
    return hash.result().toHex();
}

} // namespace

void TestSha256::cleanup()
{
    Sha256::forcePortable(false);
}

bool TestSha256::processorHasSha()
{
    Sha256::forcePortable(false);
    return Sha256::accelerated();
}

// The generator is taken by reference and moves on, so two calls in a row give different runs. The
// array starts uninitialized because each byte is written here.
QByteArray TestSha256::randomBytes(QRandomGenerator &rng, int length)
{
    QByteArray bytes(length, Qt::Uninitialized);
    for (char &c : bytes)
        c = char(rng.bounded(256));
    return bytes;
}

void TestSha256::knownDigests_data()
{
    QTest::addColumn<bool>("portable");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<int>>("pieces");
    QTest::addColumn<QByteArray>("expected");
    // These are 56 bytes. With the one marker byte and the eight length bytes of the padding they
    // need 65, one more than a block holds.
    const QByteArray twoBlocks = "abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq";
    for (const bool portable : { false, true }) {
        // The processor's own path is the accelerated one where it has the instructions.
        const char *path = portable ? "portable" : "the processor's own path";
        QTest::addRow("%s, empty", path)
            << portable << QByteArray() << QList<int> { 1 }
            << QByteArray("e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
        QTest::addRow("%s, abc", path)
            << portable << QByteArray("abc") << QList<int> { 1, 2 }
            << QByteArray("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
        QTest::addRow("%s, 448 bits, padding in a second block", path)
            << portable << twoBlocks << QList<int> { 56 }
            << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
        QTest::addRow("%s, 448 bits fed bytewise", path)
            << portable << twoBlocks << QList<int> { 1 }
            << QByteArray("248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
        QTest::addRow("%s, a million a at once", path)
            << portable << QByteArray(1000000, 'a') << QList<int> { 1000000 }
            << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
        // The sizes add up to 4430, which is 69 blocks and 14 bytes, so each turn of the list
        // starts at another place within a block.
        QTest::addRow("%s, a million a in uneven pieces", path)
            << portable << QByteArray(1000000, 'a') << QList<int> { 1, 63, 200, 64, 4097, 5 }
            << QByteArray("cdc76e5c9914fb9281a1c7e284d73e67f1809a48a497200e046d39ccc7112cd0");
    }
}

void TestSha256::knownDigests()
{
    QFETCH(bool, portable);
    QFETCH(QByteArray, bytes);
    QFETCH(QList<int>, pieces);
    QFETCH(QByteArray, expected);
    // This has to come before the path is forced, as the helper switches forcing off.
    const bool hasSha = processorHasSha();
    Sha256::forcePortable(portable);
    // Confirms that the row really runs on the path it names; otherwise a portable row could pass
    // on the accelerated code.
    QCOMPARE(Sha256::accelerated(), !portable && hasSha);
    QCOMPARE(hashInPieces(bytes, pieces), expected);
}

void TestSha256::matchesQt_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<QList<int>>("pieces");
    QTest::newRow("empty") << 0 << QList<int> { 1 };
    QTest::newRow("one byte") << 1 << QList<int> { 1 };
    // Padding takes at least nine bytes: 55 + 9 = 64 still fits one block, while 56 + 9 = 65 does
    // not. The rows of 119 and 120 bytes repeat this at the end of the second block.
    QTest::newRow("padding fits the last block") << 55 << QList<int> { 55 };
    QTest::newRow("padding fits, the last byte alone") << 55 << QList<int> { 54, 1 };
    QTest::newRow("padding needs a second block") << 56 << QList<int> { 56 };
    QTest::newRow("padding needs a second block, uneven") << 56 << QList<int> { 3, 50 };
    QTest::newRow("one block less one byte") << 63 << QList<int> { 7 };
    QTest::newRow("exactly one block") << 64 << QList<int> { 64 };
    // The first byte waits as pending, and the 63 that follow complete the block with nothing left
    // over.
    QTest::newRow("exactly one block, ends on the pending bytes") << 64 << QList<int> { 1, 63 };
    QTest::newRow("one block and a byte, fed bytewise") << 65 << QList<int> { 1 };
    QTest::newRow("one block and a byte at once") << 65 << QList<int> { 65 };
    QTest::newRow("two blocks less nine bytes") << 119 << QList<int> { 60, 59 };
    QTest::newRow("two blocks less eight bytes") << 120 << QList<int> { 1, 118, 1 };
    QTest::newRow("two blocks at once") << 128 << QList<int> { 128 };
    // The middle piece ends one block and begins the next: 63 + 1 fills the first, and 1 + 63
    // fills the second.
    QTest::newRow("two blocks across their edge") << 128 << QList<int> { 63, 2, 63 };
    QTest::newRow("pieces across block ends") << 1000 << QList<int> { 37 };
    QTest::newRow("many blocks at once") << (1 << 20) + 3 << QList<int> { 1 << 19 };
    // The pieces are 1, 1048576 and 2 bytes, so the long one arrives while a byte is pending and
    // its whole blocks start 63 bytes into it.
    QTest::newRow("many blocks after a pending byte") << (1 << 20) + 3 << QList<int> { 1, 1 << 20 };
}

// No path is forced here, so the processor's own one is compared with Qt.
void TestSha256::matchesQt()
{
    QFETCH(int, length);
    QFETCH(QList<int>, pieces);
    // Seeding from the row's own values gives a failing row the same bytes on every run.
    QRandomGenerator rng(quint32(length * 131 + pieces.size()));
    const QByteArray bytes = randomBytes(rng, length);
    QCOMPARE(hashInPieces(bytes, pieces),
             QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

// Random lengths, mostly near block edges, fed in random pieces to one hash on each path; the
// accelerated one is also reused after reset, as the block digest reuses its partial hash.
// Without the instructions both hashes take the portable path, and forcing it changes nothing.
void TestSha256::acceleratedMatchesPortable()
{
    const quint32 seed = 0x5a15;
    QRandomGenerator rng(seed);
    // Built before the portable path is forced, while the other hash is built after it in each
    // round. The comparison counts on a hash keeping the path it was built with, through reset()
    // too.
    Sha256 accelerated;
    Sha256::forcePortable(true);
    QVERIFY(!Sha256::accelerated());
    for (int round = 0; round < 400; ++round) {
        // A quarter of the rounds take up to 69999 bytes. The others take a multiple of 64 up to
        // 448, shifted by -9 to 9: 128 - 9 = 119 is the longest input whose padding fits two
        // blocks. A shift below zero from 0 is raised to an empty input.
        const int length = rng.bounded(4) == 0
            ? int(rng.bounded(70000))
            : 64 * int(rng.bounded(8)) + int(rng.bounded(-9, 10));
        const QByteArray bytes = randomBytes(rng, std::max(length, 0));
        Sha256 portable;
        accelerated.reset();
        for (qsizetype at = 0; at < bytes.size();) {
            // Half the pieces have at most 80 bytes and half may reach 9000, to mix pending bytes
            // with long runs of blocks. The added 1 keeps each step moving.
            const qsizetype take = std::min<qsizetype>(1 + rng.bounded(rng.bounded(2) ? 80 : 9000),
                                                       bytes.size() - at);
            accelerated.addData(bytes.constData() + at, take);
            portable.addData(bytes.constData() + at, take);
            at += take;
        }
        const QByteArray fast = accelerated.result().toHex();
        const QByteArray slow = portable.result().toHex();
        // Reported before the comparison, because a failing QCOMPARE leaves the function and shows
        // only the digests, not the round.
        if (fast != slow)
            qWarning("seed %u, round %d, %lld bytes: the paths disagree", seed, round,
                     static_cast<long long>(bytes.size()));
        QCOMPARE(fast, slow);
    }
}

void TestSha256::pairMatchesSingleHashes_data()
{
    QTest::addColumn<bool>("portable");
    QTest::addColumn<int>("length");
    // Where each run starts in its buffer, to take the loads off 16-byte boundaries.
    QTest::addColumn<int>("firstOffset");
    QTest::addColumn<int>("secondOffset");
    // The second run's bytes: "random", "same" as the first's, or the first's with its "last"
    // byte changed.
    QTest::addColumn<QString>("second");
    const int mebibyte = 1 << 20;
    for (const bool portable : { false, true }) {
        const char *path = portable ? "portable" : "the processor's own path";
        const struct
        {
            const char *what;
            int length;
        } lengths[] = { { "empty", 0 },
                        { "one byte", 1 },
                        { "padding fits the last block", 55 },
                        { "padding needs a second block", 56 },
                        { "one block less one byte", 63 },
                        { "exactly one block", 64 },
                        { "one block and a byte", 65 },
                        { "a mebibyte", mebibyte },
                        { "a mebibyte and a byte", mebibyte + 1 } };
        // Each length runs with unrelated contents, so digests swapped between the two runs would
        // show, except for the empty row.
        for (const auto &row : lengths)
            QTest::addRow("%s, %s", path, row.what)
                << portable << row.length << 0 << 0 << QStringLiteral("random");
        QTest::addRow("%s, misaligned runs", path)
            << portable << 1000 << 1 << 7 << QStringLiteral("random");
        QTest::addRow("%s, misaligned mebibyte", path)
            << portable << mebibyte << 3 << 0 << QStringLiteral("random");
        // Equal contents at different offsets must give equal digests, so the position in memory
        // may not matter.
        QTest::addRow("%s, equal runs", path)
            << portable << 300 << 0 << 5 << QStringLiteral("same");
        // 200 bytes are three blocks and eight bytes, so the changed byte falls in the unfilled
        // last block. In the mebibyte row, which is 16384 full blocks, it falls in the last full
        // one.
        QTest::addRow("%s, runs apart in the last byte only", path)
            << portable << 200 << 0 << 0 << QStringLiteral("last");
        QTest::addRow("%s, blocks apart in the last byte only", path)
            << portable << mebibyte << 0 << 0 << QStringLiteral("last");
    }
}

// Each of the two digests a pair gives is the one its run gives alone, whatever the other run.
void TestSha256::pairMatchesSingleHashes()
{
    QFETCH(bool, portable);
    QFETCH(int, length);
    QFETCH(int, firstOffset);
    QFETCH(int, secondOffset);
    QFETCH(QString, second);
    QRandomGenerator rng(quint32(length * 7 + firstOffset * 3 + secondOffset));
    const QByteArray firstRun = randomBytes(rng, length);
    // For "same" and "last" the second run begins as a copy of the first; for "random" the
    // generator continues from where the first run left it.
    QByteArray secondRun = second == QLatin1String("random") ? randomBytes(rng, length) : firstRun;
    // Needs at least one byte, which the rows using "last" have. Flipping a bit always changes the
    // byte, and writing detaches the copy, so firstRun keeps its own.
    if (second == QLatin1String("last"))
        secondRun[length - 1] = char(secondRun[length - 1] ^ 0x40);
    // The filler only shifts the run and must not be hashed; the digests below are compared with
    // those of the bare runs.
    const QByteArray firstBuffer = QByteArray(firstOffset, 'x') + firstRun;
    const QByteArray secondBuffer = QByteArray(secondOffset, 'y') + secondRun;

    Sha256::forcePortable(portable);
    // A digest is 32 raw bytes that may include zeros and has no terminator, so its length is
    // given explicitly when it is wrapped below.
    char firstDigest[32];
    char secondDigest[32];
    Sha256::hashPair(firstBuffer.constData() + firstOffset, secondBuffer.constData() + secondOffset,
                     length, firstDigest, secondDigest);
    QCOMPARE(QByteArray(firstDigest, 32).toHex(),
             QCryptographicHash::hash(firstRun, QCryptographicHash::Sha256).toHex());
    QCOMPARE(QByteArray(secondDigest, 32).toHex(),
             QCryptographicHash::hash(secondRun, QCryptographicHash::Sha256).toHex());
}

QTEST_GUILESS_MAIN(TestSha256)
#include "tst_sha256.moc"
