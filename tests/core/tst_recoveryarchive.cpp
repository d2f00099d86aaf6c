/*
 * Checks the recovery archive format, the file digest and the locked replacement of a recovery
 * file by comparing bytes, device positions and error texts with values worked out apart from the
 * code under test. Small helpers build raw archives by hand, so reading can be tested without the
 * writer, and thrownMessage turns a RecoveryError into a string that a table can list beside
 * noThrow. TestDevice takes the place of a file where a test needs short writes, a false size or a
 * cancel in the middle of a transfer. Functions ending in _data fill the rows that Qt Test feeds
 * one at a time to the function of the same name. Tests that touch the disk make their own
 * temporary folder, so the cases share no files and do not depend on their order.
 */
#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "core/recoveryfiles.h"

#include "core/blockdigest.h"
#include <QBuffer>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <limits>

namespace {

// These texts are compared word for word with the messages the recovery code throws, so a change
// of wording there has to be repeated here.
const QString canceledText = QStringLiteral("Recovery operation canceled.");
const QString damagedText
    = QStringLiteral("The recovery snapshot is damaged or uses an unsupported format.");
const QString incompleteText = QStringLiteral("The recovery file could not be written completely.");
// Marks a call that returned normally. It can stand in an expected column like a real message, so
// accepted and rejected rows go through the same comparison.
const QString noThrow = QStringLiteral("<no throw>");

// The archive and digest tests below expect data to move in pieces of this size; their write
// counts, positions and percentages are worked out from it.
constexpr qint64 MiB = 1048576;

// The message of the RecoveryError the call throws; other exceptions fail the test.
QString thrownMessage(const std::function<void()> &call)
{
    try {
        call();
    } catch (const RecoveryError &error) {
        return error.message();
    }
    return noThrow;
}

// Computes the reference digest with Qt directly, so an error in the archive's running digest
// cannot hide in the expected value.
QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

// Builds the eight-byte little-endian form in which the archive stores counts and lengths: 3
// becomes 03 followed by seven zero bytes, and -1 becomes eight ff bytes. The cast to unsigned
// makes the shift of a negative value bring in zeros rather than copies of the sign.
QByteArray le64(qint64 value)
{
    QByteArray bytes(8, '\0');
    for (int i = 0; i < 8; ++i)
        bytes[i] = char(quint64(value) >> (8 * i));
    return bytes;
}

QByteArray filler(qsizetype size, char byte = 'x')
{
    return QByteArray(size, byte);
}

// The same seed gives the same bytes on each run, so a failure can be repeated. Random content
// also exposes swapped or repeated pieces, which a constant filler would not.
QByteArray seededBytes(quint32 seed, qsizetype size)
{
    QRandomGenerator random(seed);
    QByteArray bytes(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        bytes[i] = char(random.bounded(256));
    return bytes;
}

// Returns true only if the file opened and took all the bytes. The destructor closes it, so
// callers can open the path again at once.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Returns a marker instead of an empty array when the file cannot be opened, so a missing file is
// not mistaken for an empty one.
QByteArray readFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// Hidden and system entries are listed too, so a lock or temporary file left behind shows up in
// the comparisons. Sorting by name makes the list predictable.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// An in-memory random-access device that can claim a size it does not hold, accept only so
// many written bytes, and report every transfer (to raise a cancel flag mid-operation).
class TestDevice : public QIODevice
{
public:
    QByteArray bytes;
    // A negative value means the true size of the content is reported.
    qint64 claimedSize = -1;
    // The limit on the total bytes held, not on one write. A negative value means no limit, and 0
    // refuses the first byte already.
    qint64 writeCapacity = -1;
    int writeCalls = 0;
    // Receives the position reached after a read, or the total bytes held after a write. Both
    // count from the start of the device, so a threshold includes the eight bytes of a length
    // field.
    std::function<void(qint64 transferred)> onTransfer;

    explicit TestDevice(const QByteArray &content = {})
        : bytes(content)
    { }

    // QIODevice takes a device as random access unless told otherwise, so this size is what the
    // bytes left are worked out from. A claimed size above the content lets a declared length pass
    // that check although the data is not there.
    qint64 size() const override { return claimedSize >= 0 ? claimedSize : bytes.size(); }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // The lower bound of 0 covers a position past the content, where the difference would be
        // negative and turn into a huge count in memcpy.
        const qint64 got = std::max<qint64>(std::min<qint64>(maxSize, bytes.size() - pos()), 0);
        memcpy(data, bytes.constData() + pos(), size_t(got));
        // While this function runs, QIODevice has not yet moved its position, so the bytes just
        // copied are added by hand.
        report(pos() + got);
        return got;
    }

    // Takes as much as the capacity still allows. With a capacity of 100 and 95 bytes held, a
    // write of 20 accepts 5 and reports a short write; the next one returns -1.
    qint64 writeData(const char *data, qint64 size) override
    {
        // Counted before the capacity check, so refused and shortened writes are included.
        ++writeCalls;
        qint64 accepted = size;
        if (writeCapacity >= 0)
            accepted = std::min<qint64>(size, writeCapacity - bytes.size());
        if (accepted <= 0)
            return -1;
        bytes.append(data, accepted);
        report(bytes.size());
        return accepted;
    }

private:
    void report(qint64 transferred)
    {
        if (onTransfer)
            onTransfer(transferred);
    }
};

// Adds bytes of the trailer's length but not a valid digest. That is enough for tests of the bytes
// left, where only the length matters; verifyTrailer would reject such an archive.
QByteArray withTrailer(const QByteArray &body)
{
    return body + filler(RecoveryArchive::trailerSize, 't');
}

} // namespace

class TestRecoveryArchive : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTrip_data();
    void roundTrip();
    void readDigestCoversOnlyConsumedBytes();
    void trailerRejects_data();
    void trailerRejects();
    void readCount_data();
    void readCount();
    void readByteArray_data();
    void readByteArray();
    void readByteArrayGrowsAsItReads();
    void checkStatusMessages_data();
    void checkStatusMessages();
    void writeByteArrayStopsAtDeviceFailure_data();
    void writeByteArrayStopsAtDeviceFailure();
    void cancelDuringWrite();
    void cancelDuringRead();

    void fileDigest_data();
    void fileDigest();
    void fileDigestCancel();
    void fileDigestMissingFile();
    void lockedWriteReplacesFile();
    void lockedWriteLockHeld();
    void lockedWriteWriterThrows();
    void lockedWriteTakesOverDeadLock();
    void lockedWriteCancel();
    void lockedWriteOpenFailure_data();
    void lockedWriteOpenFailure();
    void lockedWriteCommitFailure_data();
    void lockedWriteCommitFailure();
};

void TestRecoveryArchive::roundTrip_data()
{
    QTest::addColumn<bool>("overFile");
    QTest::newRow("QBuffer") << false;
    QTest::newRow("QFile") << true;
}

void TestRecoveryArchive::roundTrip()
{
    QFETCH(bool, overFile);
    const quint32 seed = 20261221;
    // Two whole pieces and a rest with an odd length, so the loop over pieces and its last short
    // step both run.
    const QByteArray big = seededBytes(seed, 2 * MiB + MiB / 2 + 3);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QBuffer buffer;
    QFile file(dir.filePath(QStringLiteral("archive.bin")));
    // The cast gives both branches of the conditional a common type, since QFile and QBuffer
    // pointers do not convert to each other.
    QIODevice *device = overFile ? static_cast<QIODevice *>(&file) : &buffer;

    QVERIFY(device->open(QIODevice::WriteOnly));
    QByteArray trailer;
    {
        // The inner scope ends the writing archive before its device is closed and opened again
        // for reading.
        RecoveryArchive archive(device, RecoveryArchive::Mode::Write);
        // Written as a literal on purpose: a different stream version could change the stored
        // bytes, and this line would then fail first.
        QCOMPARE(archive.version(), 20);
        QVERIFY(archive.isBeingWritten());
        archive << qint8(-2) << qint32(0x01020304) << qint64(-5);
        // An empty view is stored as a length of zero and nothing else, which the expected bytes
        // below show as eight zero bytes.
        archive.writeByteArray(QByteArrayView());
        archive.writeByteArray("xyz", 3);
        archive.writeByteArray(big);
        archive.checkStatus();
        trailer = archive.writeTrailer();
    }
    device->close();

    const QByteArray written = overFile ? readFile(file.fileName()) : buffer.data();
    // The exact layout, field by field: -2 in one byte, 0x01020304 with its lowest byte first, -5
    // in eight bytes, the zero length of the empty array, the length 3, and then the three
    // letters. Comparing with fixed bytes catches a change that writer and reader make together,
    // which a mere round trip would miss.
    const QByteArray head = QByteArray::fromHex("fe"
                                                "04030201"
                                                "fbffffffffffffff"
                                                "0000000000000000"
                                                "0300000000000000"
                                                "78797a");
    QCOMPARE(written.left(head.size()).toHex(), head.toHex());
    // The head has 1 + 4 + 8 + 8 + 8 + 3 = 32 bytes; the large array adds its eight-byte length
    // and its content, and the trailer adds 32.
    QCOMPARE(written.size(), head.size() + 8 + big.size() + 32);
    // The digest covers all bytes before the trailer, length fields included, and the value
    // returned to the caller is the one stored at the end.
    QCOMPARE(trailer.toHex(), sha256(written.chopped(32)).toHex());
    QCOMPARE(written.right(32).toHex(), trailer.toHex());

    QVERIFY(device->open(QIODevice::ReadOnly));
    RecoveryArchive archive(device, RecoveryArchive::Mode::Read);
    QVERIFY(!archive.isBeingWritten());
    qint8 a = 0;
    qint32 b = 0;
    qint64 c = 0;
    archive >> a >> b >> c;
    QCOMPARE(a, qint8(-2));
    QCOMPARE(b, qint32(0x01020304));
    QCOMPARE(c, qint64(-5));
    QCOMPARE(archive.readByteArray(0), QByteArray());
    QCOMPARE(archive.readByteArray(3), QByteArray("xyz"));
    // What remains is the length and content of the large array. The 32 trailer bytes lie behind
    // them on the device but do not count.
    QCOMPARE(archive.bytesLeft(), 8 + big.size());
    const QByteArray bigBack = archive.readByteArray(quint64(big.size()));
    // Compared by hand so that the failure names the seed.
    if (bigBack != big)
        QFAIL(qPrintable(QStringLiteral("large array differs, seed %1").arg(seed)));
    QCOMPARE(archive.bytesLeft(), 0);
    QCOMPARE(archive.digest().toHex(), sha256(written.chopped(32)).toHex());
    // Comes last because the trailer can match only once the whole body has been read and has
    // entered the digest.
    QCOMPARE(thrownMessage([&] { archive.verifyTrailer(); }), noThrow);
}

// The wrapper must not read ahead: the digest so far covers exactly what the stream consumed.
void TestRecoveryArchive::readDigestCoversOnlyConsumedBytes()
{
    const QByteArray bytes = seededBytes(7, 100000);
    QBuffer buffer;
    buffer.setData(bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    RecoveryArchive archive(&buffer, RecoveryArchive::Mode::Read);
    // Before the first read the digest is that of no bytes at all, so opening an archive consumes
    // nothing.
    QCOMPARE(archive.digest().toHex(), sha256({}).toHex());
    qint8 first = 0;
    qint32 second = 0;
    archive >> first >> second;
    // One byte and four bytes were read, so the device stands at 5. The bytes left are then 100000
    // - 5 - 32 = 99963.
    QCOMPARE(buffer.pos(), 5);
    QCOMPARE(archive.digest().toHex(), sha256(bytes.left(5)).toHex());
    QCOMPARE(archive.bytesLeft(), bytes.size() - 5 - 32);
}

void TestRecoveryArchive::trailerRejects_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("expected");
    QTest::newRow("intact archive") << QString() << noThrow;
    QTest::newRow("body byte flipped") << "flip body" << damagedText;
    QTest::newRow("trailer byte flipped") << "flip trailer" << damagedText;
    QTest::newRow("trailer cut short") << "drop last" << damagedText;
    QTest::newRow("bytes after the trailer") << "append" << damagedText;
}

void TestRecoveryArchive::trailerRejects()
{
    QFETCH(QString, change);
    QFETCH(QString, expected);

    QBuffer out;
    QVERIFY(out.open(QIODevice::WriteOnly));
    {
        RecoveryArchive archive(&out, RecoveryArchive::Mode::Write);
        // Eight bytes of body and 32 of trailer make an archive of 40 bytes, which the changes
        // below are applied to.
        archive << qint64(42);
        archive.writeTrailer();
    }
    QByteArray bytes = out.data();
    // Byte 3 lies inside the stored number. The flip turns 42 into 42 + 2^24, which still reads
    // without complaint, so only the digest can reveal it.
    if (change == QLatin1String("flip body"))
        bytes[3] = char(bytes[3] ^ 1);
    else if (change == QLatin1String("flip trailer"))
        bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1);
    else if (change == QLatin1String("drop last"))
        bytes.chop(1);
    else if (change == QLatin1String("append"))
        bytes.append('\0');

    QBuffer in;
    in.setData(bytes);
    QVERIFY(in.open(QIODevice::ReadOnly));
    RecoveryArchive archive(&in, RecoveryArchive::Mode::Read);
    // The number itself is not compared. Reading it moves the stream to the trailer and feeds the
    // digest, which verifyTrailer needs.
    qint64 value = 0;
    archive >> value;
    QCOMPARE(thrownMessage([&] { archive.verifyTrailer(); }), expected);
}

// Rows for the two limits on a count: the maximum given by the caller, and the number of elements
// that fit in the bytes left. An element size of 0 turns the second one off, as the last row with
// 2^62 shows. The trailer and the count itself are not among the bytes left.
void TestRecoveryArchive::readCount_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<quint64>("maximum");
    QTest::addColumn<quint64>("elementSize");
    QTest::addColumn<qint64>("expected"); // -1: rejected as damaged

    const quint64 huge = std::numeric_limits<quint64>::max();
    const qint64 twoTo62 = qint64(1) << 62;
    QTest::newRow("zero") << withTrailer(le64(0)) << quint64(10) << quint64(8) << qint64(0);
    QTest::newRow("at the maximum")
        << withTrailer(le64(5)) << quint64(5) << quint64(0) << qint64(5);
    QTest::newRow("above the maximum")
        << withTrailer(le64(6)) << quint64(5) << quint64(0) << qint64(-1);
    // Read as unsigned, -1 equals the largest maximum, so comparing with the maximum alone would
    // let it through. The sign has to be tested too.
    QTest::newRow("negative under the largest maximum")
        << withTrailer(le64(-1)) << huge << quint64(0) << qint64(-1);
    QTest::newRow("negative under a small maximum")
        << withTrailer(le64(-1)) << quint64(10) << quint64(1) << qint64(-1);
    // 4 elements of 8 bytes need exactly the 32 bytes of filler. The next row asks for 5, or 40
    // bytes, and is refused.
    QTest::newRow("elements exactly fill the bytes left")
        << withTrailer(le64(4) + filler(32)) << quint64(100) << quint64(8) << qint64(4);
    QTest::newRow("one element more than the bytes left")
        << withTrailer(le64(5) + filler(32)) << quint64(100) << quint64(8) << qint64(-1);
    // 39 / 8 rounds down to 4, so 5 elements are refused although only one byte is lacking.
    QTest::newRow("bytes left divided rounding down")
        << withTrailer(le64(5) + filler(39)) << quint64(100) << quint64(8) << qint64(-1);
    QTest::newRow("the trailer is not a byte left")
        << withTrailer(le64(1)) << quint64(100) << quint64(1) << qint64(-1);
    // Behind the count lie 10 bytes, fewer than a trailer. 10 - 32 is negative and must count as
    // zero; taken as an unsigned number it would allow almost any count.
    QTest::newRow("no trailer: bytes left floor at zero")
        << le64(1) + filler(10) << quint64(100) << quint64(1) << qint64(-1);
    // The byte check has to refuse this before anything is allocated for the elements.
    QTest::newRow("2^62 elements in a small buffer")
        << withTrailer(le64(twoTo62) + filler(16)) << huge << quint64(1) << qint64(-1);
    QTest::newRow("2^62 without a byte check")
        << withTrailer(le64(twoTo62)) << huge << quint64(0) << twoTo62;
    // The length is given explicitly because the literal contains zero bytes, at which the text
    // would otherwise end.
    QTest::newRow("stream ends inside the count")
        << QByteArray("\x01\x00\x00", 3) << quint64(10) << quint64(0) << qint64(-1);
}

void TestRecoveryArchive::readCount()
{
    QFETCH(QByteArray, archive);
    QFETCH(quint64, maximum);
    QFETCH(quint64, elementSize);
    QFETCH(qint64, expected);

    QBuffer buffer;
    buffer.setData(archive);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    RecoveryArchive stream(&buffer, RecoveryArchive::Mode::Read);
    // Starts at a value that no accepted row expects, so a count that was never assigned fails the
    // comparison.
    qint64 count = -1;
    const QString message = thrownMessage([&] { count = stream.readCount(maximum, elementSize); });
    if (expected < 0) {
        QCOMPARE(message, damagedText);
    } else {
        QCOMPARE(message, noThrow);
        QCOMPARE(count, expected);
    }
}

// A byte array is a length followed by its content, so the limits on a count apply here with
// elements of one byte. Both a length above the maximum and one that reaches into the trailer are
// refused as damage.
void TestRecoveryArchive::readByteArray_data()
{
    QTest::addColumn<QByteArray>("archive");
    QTest::addColumn<quint64>("maximum");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QByteArray>("expected");

    const quint64 huge = std::numeric_limits<quint64>::max();
    QTest::newRow("empty") << withTrailer(le64(0)) << quint64(0) << true << QByteArray();
    QTest::newRow("at the maximum and the bytes left")
        << withTrailer(le64(3) + "abc") << quint64(3) << true << QByteArray("abc");
    QTest::newRow("above the maximum")
        << withTrailer(le64(3) + "abc") << quint64(2) << false << QByteArray();
    // Three body bytes are left but four are declared. The device does hold a fourth byte, the
    // first of the trailer, so a reader that trusted the device's size would return it as data.
    QTest::newRow("one byte into the trailer")
        << withTrailer(le64(4) + "abc") << huge << false << QByteArray();
    QTest::newRow("body ends before the trailer")
        << le64(3) + "ab" << huge << false << QByteArray();
    QTest::newRow("negative length")
        << withTrailer(le64(-1) + "abc") << huge << false << QByteArray();
    QTest::newRow("most negative length")
        << withTrailer(le64(std::numeric_limits<qint64>::min())) << huge << false << QByteArray();
    QTest::newRow("2^62 bytes declared in a small buffer")
        << withTrailer(le64(qint64(1) << 62) + filler(16)) << huge << false << QByteArray();
    QTest::newRow("stream ends inside the length")
        << QByteArray("\x03\x00", 2) << huge << false << QByteArray();
}

void TestRecoveryArchive::readByteArray()
{
    QFETCH(QByteArray, archive);
    QFETCH(quint64, maximum);
    QFETCH(bool, accepted);
    QFETCH(QByteArray, expected);

    QBuffer buffer;
    buffer.setData(archive);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    RecoveryArchive stream(&buffer, RecoveryArchive::Mode::Read);
    QByteArray bytes("untouched");
    const QString message = thrownMessage([&] { bytes = stream.readByteArray(maximum); });
    QCOMPARE(message, accepted ? noThrow : damagedText);
    // After a rejection nothing is asked of the variable; the message alone decides the row.
    if (accepted)
        QCOMPARE(bytes, expected);
}

// A device that claims a petabyte but holds a few bytes passes the bytes-left check; the read
// must then fail after one piece instead of allocating the declared terabyte.
void TestRecoveryArchive::readByteArrayGrowsAsItReads()
{
    // Declares 2^40 bytes and holds 100.
    TestDevice device(le64(qint64(1) << 40) + filler(100));
    // 2^50 claimed bytes and the maximum of 2^41 below both exceed the declared 2^40, so neither
    // limit stops the read and it has to find the shortage itself.
    device.claimedSize = qint64(1) << 50;
    QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    RecoveryArchive archive(&device, RecoveryArchive::Mode::Read);
    QCOMPARE(thrownMessage([&] { archive.readByteArray(qint64(1) << 41); }), damagedText);
}

// Two rules are fixed here. A cancel takes precedence over a stream error, and the text for an
// error follows the mode of the archive rather than the kind of failure: a failed write on a
// reading archive still reports damage, and a failed read on a writing one still reports an
// incomplete file.
void TestRecoveryArchive::checkStatusMessages_data()
{
    QTest::addColumn<bool>("writing");
    QTest::addColumn<bool>("cancelled");
    QTest::addColumn<bool>("failWrite");
    QTest::addColumn<bool>("failRead");
    QTest::addColumn<QString>("expected");

    QTest::newRow("clean") << false << false << false << false << noThrow;
    QTest::newRow("cancelled") << false << true << false << false << canceledText;
    QTest::newRow("cancel wins over a failed write")
        << true << true << true << false << canceledText;
    QTest::newRow("read past the end") << false << false << false << true << damagedText;
    QTest::newRow("failed write while writing") << true << false << true << false << incompleteText;
    QTest::newRow("failed write of a reading archive")
        << false << false << true << false << damagedText;
    QTest::newRow("read past the end while writing")
        << true << false << false << true << incompleteText;
}

void TestRecoveryArchive::checkStatusMessages()
{
    QFETCH(bool, writing);
    QFETCH(bool, cancelled);
    QFETCH(bool, failWrite);
    QFETCH(bool, failRead);
    QFETCH(QString, expected);

    TestDevice device;
    // With no capacity the first write fails, and with no content the first read hits the end, so
    // one device can produce either failure. It is opened for both directions so that each can be
    // tried in either mode.
    device.writeCapacity = 0;
    QVERIFY(device.open(QIODevice::ReadWrite | QIODevice::Unbuffered));
    RecoveryArchive archive(&device,
                            writing ? RecoveryArchive::Mode::Write : RecoveryArchive::Mode::Read);
    archive.setCancelled(cancelled);
    // The stream operators stand outside thrownMessage because they merely record the failure; it
    // is checkStatus that turns it into an exception.
    if (failWrite)
        archive << qint32(1);
    if (failRead) {
        qint32 value = 0;
        archive >> value;
    }
    QCOMPARE(thrownMessage([&] { archive.checkStatus(); }), expected);
}

void TestRecoveryArchive::writeByteArrayStopsAtDeviceFailure_data()
{
    QTest::addColumn<bool>("writing");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<int>("expectedWriteCalls");
    // The length, one whole piece, and the piece that came up short; nothing after it.
    QTest::newRow("archive being written") << true << incompleteText << 3;
    // A reading archive's device is open for reading only: nothing reaches the file.
    QTest::newRow("archive not marked as written") << false << damagedText << 0;
}

void TestRecoveryArchive::writeByteArrayStopsAtDeviceFailure()
{
    QFETCH(bool, writing);
    QFETCH(QString, expected);
    QFETCH(int, expectedWriteCalls);

    TestDevice device;
    // Room for the length, one whole piece and 10 bytes of the second. Of the 3 MiB given, the
    // third write is therefore cut to 10 bytes, and a fourth must not follow.
    device.writeCapacity = 8 + MiB + 10;
    QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    RecoveryArchive archive(&device,
                            writing ? RecoveryArchive::Mode::Write : RecoveryArchive::Mode::Read);
    const QByteArray data = filler(3 * MiB);
    QCOMPARE(thrownMessage([&] { archive.writeByteArray(data); }), expected);
    QCOMPARE(device.writeCalls, expectedWriteCalls);
    // The bytes accepted before the failure stay on the device, so the capacity is filled exactly.
    // The reading archive leaves it empty.
    QCOMPARE(device.bytes.size(), expectedWriteCalls ? device.writeCapacity : 0);
}

void TestRecoveryArchive::cancelDuringWrite()
{
    TestDevice device;
    QVERIFY(device.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    RecoveryArchive archive(&device, RecoveryArchive::Mode::Write);
    // Set after the archive exists because the callback refers to it. The reported totals are 8, 8
    // + 1 MiB and 8 + 2 MiB; the last is the first above the threshold, so the flag rises after
    // the second piece and the third is never sent.
    device.onTransfer = [&](qint64 transferred) {
        if (transferred > 8 + MiB)
            archive.setCancelled(true);
    };
    const QByteArray data = filler(3 * MiB + 5);
    QCOMPARE(thrownMessage([&] { archive.writeByteArray(data); }), canceledText);
    QCOMPARE(device.bytes.size(), 8 + 2 * MiB);
}

void TestRecoveryArchive::cancelDuringRead()
{
    TestDevice device(withTrailer(le64(3 * MiB) + filler(3 * MiB)));
    // Unbuffered, so the archive's own requests reach readData. QIODevice could otherwise fetch
    // larger blocks ahead, and the callback would report positions that the archive had not asked
    // for.
    QVERIFY(device.open(QIODevice::ReadOnly | QIODevice::Unbuffered));
    RecoveryArchive archive(&device, RecoveryArchive::Mode::Read);
    device.onTransfer = [&](qint64 transferred) {
        if (transferred > 8 + MiB)
            archive.setCancelled(true);
    };
    QCOMPARE(thrownMessage([&] { archive.readByteArray(3 * MiB); }), canceledText);
    // The second piece is still read in full; the cancel is noticed between pieces, not within
    // one.
    QCOMPARE(device.pos(), 8 + 2 * MiB);
}

// One report follows each piece, rounded down. One byte past a piece gives 1048576 * 100 / 1048577
// = 99 and then 100, and 2.5 MiB gives 40, 80 and 100. An empty file still reports 100 once, so a
// progress display is completed.
void TestRecoveryArchive::fileDigest_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QList<int>>("expectedProgress");
    QTest::newRow("empty file") << qint64(0) << QList<int> { 100 };
    QTest::newRow("one byte") << qint64(1) << QList<int> { 100 };
    QTest::newRow("exactly one piece") << MiB << QList<int> { 100 };
    QTest::newRow("one byte past a piece") << MiB + 1 << QList<int> { 99, 100 };
    QTest::newRow("two and a half pieces") << 2 * MiB + MiB / 2 << QList<int> { 40, 80, 100 };
}

void TestRecoveryArchive::fileDigest()
{
    QFETCH(qint64, size);
    QFETCH(QList<int>, expectedProgress);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("baseline.csv"));
    const QByteArray bytes = seededBytes(11, size);
    QVERIFY(writeFile(path, bytes));

    QList<int> progress;
    const QByteArray digest = recoveryFileDigest(path, [&](int percent) {
        progress.append(percent);
        return true;
    });
    const QByteArray expected = BlockDigest::ofBytes(bytes.constData(), bytes.size());
    QCOMPARE(digest.toHex(), expected.toHex());
    QCOMPARE(progress, expectedProgress);
    // The callback is optional and has no influence on the digest.
    QCOMPARE(recoveryFileDigest(path).toHex(), expected.toHex());
}

void TestRecoveryArchive::fileDigestCancel()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("baseline.csv"));
    QVERIFY(writeFile(path, filler(3 * MiB)));
    QList<int> progress;
    const QString message = thrownMessage([&] {
        recoveryFileDigest(path, [&](int percent) {
            progress.append(percent);
            // False asks for a stop. It is returned on the second report, after 2 of 3 MiB, so 66
            // is the last percentage and 100 must not appear.
            return progress.size() < 2;
        });
    });
    QCOMPARE(message, canceledText);
    QCOMPARE(progress, (QList<int> { 33, 66 }));
}

void TestRecoveryArchive::fileDigestMissingFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("gone.csv"));
    const QString message = thrownMessage([&] { recoveryFileDigest(path); });
    const QString prefix = QStringLiteral("Recovery file \"%1\": ").arg(path);
    // The reason after the prefix comes from the system and varies, so the test asks only that
    // there is one.
    QVERIFY2(message.startsWith(prefix) && message.size() > prefix.size(), qPrintable(message));
}

void TestRecoveryArchive::lockedWriteReplacesFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("snapshot.zrec"));
    QVERIFY(writeFile(path, "old snapshot"));
    const QByteArray content = seededBytes(3, 2 * MiB + 17);

    QList<int> progress;
    // The check inside the writer returns from the lambda alone when it fails; the content
    // comparison below then fails as well.
    writeRecoveryFileLocked(
        path, [&](QIODevice &device) { QCOMPARE(device.write(content), content.size()); },
        [&](int percent) {
            progress.append(percent);
            return true;
        });
    QVERIFY(readFile(path) == content);
    // A write that succeeds at once reports a single -1, the value that marks the start of an
    // attempt rather than a percentage.
    QCOMPARE(progress, QList<int> { -1 });
    QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("snapshot.zrec") });
}

void TestRecoveryArchive::lockedWriteLockHeld()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("snapshot.zrec"));
    QVERIFY(writeFile(path, "old snapshot"));
    // Takes the same lock that the write uses, named after the target with .lock added. Its owner
    // is this running process, so it cannot count as left behind.
    QLockFile other(path + QLatin1String(".lock"));
    QVERIFY(other.lock());

    bool writerCalled = false;
    const QString message = thrownMessage(
        [&] { writeRecoveryFileLocked(path, [&](QIODevice &) { writerCalled = true; }); });
    QCOMPARE(message, QStringLiteral("Could not lock the recovery file for writing: %1").arg(path));
    // The lock is taken before the writer runs, so a refused write has produced no data and the
    // existing file is untouched.
    QVERIFY(!writerCalled);
    QCOMPARE(readFile(path), QByteArray("old snapshot"));
    other.unlock();
}

void TestRecoveryArchive::lockedWriteWriterThrows()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("snapshot.zrec"));
    QVERIFY(writeFile(path, "old snapshot"));

    int writerCalls = 0;
    const QString message = thrownMessage([&] {
        writeRecoveryFileLocked(path, [&](QIODevice &device) {
            ++writerCalls;
            // A whole piece is handed over before the exception, to show that partial output
            // reaches neither the target nor the folder listing.
            device.write(filler(MiB));
            throw RecoveryError(QStringLiteral("disk said no"));
        });
    });
    QCOMPARE(message, QStringLiteral("Recovery file \"%1\": disk said no").arg(path));
    // An error from the writer ends the operation at once, unlike a failed open or replacement,
    // which is tried again.
    QCOMPARE(writerCalls, 1);
    QCOMPARE(readFile(path), QByteArray("old snapshot"));
    QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("snapshot.zrec") });
}

// After a crash the lock of the dead process must not block recovery for ever, even though a
// lock never goes stale by age.
void TestRecoveryArchive::lockedWriteTakesOverDeadLock()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("snapshot.zrec"));
    // Follows the lines QLockFile stores: process id, application name and host name. The host has
    // to be this machine, because whether a process still runs can be checked only locally.
    const QByteArray deadOwner
        = "4194303\nzbrx-crashed\n" + QSysInfo::machineHostName().toUtf8() + '\n';
    QVERIFY(writeFile(path + QLatin1String(".lock"), deadOwner));

    writeRecoveryFileLocked(path, [](QIODevice &device) { device.write("fresh"); });
    QCOMPARE(readFile(path), QByteArray("fresh"));
    QVERIFY(!QFile::exists(path + QLatin1String(".lock")));
}

void TestRecoveryArchive::lockedWriteCancel()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("snapshot.zrec"));
    QVERIFY(writeFile(path, "old snapshot"));

    bool writerCalled = false;
    const QString message = thrownMessage([&] {
        // The refusal comes with the first progress call, before the writer is reached, so nothing
        // is created and the lock is gone afterwards.
        writeRecoveryFileLocked(
            path, [&](QIODevice &) { writerCalled = true; }, [](int) { return false; });
    });
    QCOMPARE(message, canceledText);
    QVERIFY(!writerCalled);
    QCOMPARE(readFile(path), QByteArray("old snapshot"));
    QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("snapshot.zrec") });
}

void TestRecoveryArchive::lockedWriteOpenFailure_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<int>("expectedAttempts");
    // Refusing to write over a folder is final; a missing folder is an open error, tried again.
    QTest::newRow("path names a folder") << QStringLiteral("folder") << 1;
    QTest::newRow("path links into a missing folder") << QStringLiteral("link") << 5;
}

// Puts an obstacle at the target path so that opening fails before the writer can run. The link
// points into a folder that does not exist, which makes the open itself fail on each try.
void TestRecoveryArchive::lockedWriteOpenFailure()
{
    QFETCH(QString, target);
    QFETCH(int, expectedAttempts);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("snapshot.zrec"));
    if (target == QLatin1String("folder"))
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("snapshot.zrec")));
    else
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("missing/snapshot.zrec")), path));

    int attempts = 0;
    bool writerCalled = false;
    const QString message = thrownMessage([&] {
        writeRecoveryFileLocked(
            path, [&](QIODevice &) { writerCalled = true; },
            [&](int percent) {
                // Only -1 starts an attempt; a percentage would not be counted.
                attempts += percent == -1 ? 1 : 0;
                return true;
            });
    });
    const QString prefix
        = QStringLiteral("Recovery file \"%1\": Could not open the file for writing: ").arg(path);
    QVERIFY2(message.startsWith(prefix) && message.size() > prefix.size(), qPrintable(message));
    QCOMPARE(attempts, expectedAttempts);
    QVERIFY(!writerCalled);
    // The lock must be released on failure as well, or the next write would find it still in
    // place.
    QVERIFY(!QFile::exists(path + QLatin1String(".lock")));
}

void TestRecoveryArchive::lockedWriteCommitFailure_data()
{
    QTest::addColumn<int>("failingAttempts");
    QTest::addColumn<int>("expectedAttempts");
    QTest::addColumn<bool>("succeeds");
    QTest::newRow("replaced on the second attempt") << 1 << 2 << true;
    QTest::newRow("every attempt fails") << 5 << 5 << false;
}

// The writer puts a non-empty folder where the file goes, so the final rename fails; the
// progress call that opens the next attempt clears it again, as a scanner letting go would.
void TestRecoveryArchive::lockedWriteCommitFailure()
{
    // With one failing attempt, the first progress call sets the counter to 1 and the writer
    // blocks the path, so the rename fails. The second call sets it to 2 and clears the path, the
    // writer leaves it alone because 2 > 1, and the file ends up holding "attempt 2".
    QFETCH(int, failingAttempts);
    QFETCH(int, expectedAttempts);
    QFETCH(bool, succeeds);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("snapshot.zrec"));
    QVERIFY(writeFile(path, "old snapshot"));

    int attempts = 0;
    const QString message = thrownMessage([&] {
        writeRecoveryFileLocked(
            path,
            [&](QIODevice &device) {
                device.write(QByteArray("attempt ") + QByteArray::number(attempts));
                if (attempts <= failingAttempts) {
                    // The file has to go first, since a folder cannot be created under the name of
                    // an existing file. The inner folder keeps the outer one from being empty, so
                    // a rename cannot simply replace it.
                    QFile::remove(path);
                    QDir(dir.path()).mkpath(QStringLiteral("snapshot.zrec/inside"));
                }
            },
            [&](int) {
                // Counts each call whatever its value, so the expected numbers also state that
                // there is one call per attempt.
                ++attempts;
                // On the first call the path is still the plain file, which QDir does not see as a
                // folder, so nothing is removed.
                QDir(path).removeRecursively();
                return true;
            });
    });
    QCOMPARE(attempts, expectedAttempts);
    if (succeeds) {
        QCOMPARE(message, noThrow);
        QCOMPARE(readFile(path), QByteArray("attempt 2"));
        QCOMPARE(entries(dir.path()), QStringList { QStringLiteral("snapshot.zrec") });
    } else {
        // After five failures the folder made by the last writer call still blocks the path, so
        // only the message is checked here and not the folder's contents.
        const QString prefix
            = QStringLiteral("Recovery file \"%1\": Could not replace the file: ").arg(path);
        QVERIFY2(message.startsWith(prefix) && message.size() > prefix.size(), qPrintable(message));
    }
}

// Runs the slots with a core application and no display. The generated file is included below
// because the class with Q_OBJECT is declared in this source file rather than in a header.
QTEST_GUILESS_MAIN(TestRecoveryArchive)
#include "tst_recoveryarchive.moc"
