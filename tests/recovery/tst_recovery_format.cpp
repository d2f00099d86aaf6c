/*
 * Tests the byte format of recovery snapshots and what happens when a snapshot is cut, altered,
 * oversized or cancelled. Free helpers build the expected bytes by hand, write through the locked
 * writer, read back through the archive, and turn a thrown RecoveryError into a string that can be
 * compared. Reading and writing must mirror each other: header first, then the same number of byte
 * arrays, then finish(), which deals with the trailing SHA-256. Files live in a temporary
 * directory that is made anew for each test run, so no test depends on what another left behind.
 */
#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "core/recoveryfiles.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <functional>
#include <memory>

namespace {

const QString canceledText = QStringLiteral("Recovery operation canceled.");
// The tests compare whole messages, so these texts must match the wording thrown by the recovery
// code character for character.
const QString damagedText
    = QStringLiteral("The recovery snapshot is damaged or uses an unsupported format.");
const QString tooLargeText = QStringLiteral("The recovery snapshot header is too large.");
const QString noThrow = QStringLiteral("<no throw>");
// 4 MiB, counted on the compact JSON text alone, without the 20 bytes that precede it. The value
// is inclusive: a header of exactly this size is accepted.
constexpr qint64 headerLimit = 4194304;

// Turns the outcome of a call into a string, with noThrow standing for success, so that one
// QCOMPARE covers both cases. Only RecoveryError is caught; any other exception escapes.
QString thrownMessage(const std::function<void()> &call)
{
    try {
        call();
    } catch (const RecoveryError &error) {
        return error.message();
    }
    return noThrow;
}

// Encodes an integer in little-endian order independently of the archive's own code: le(1, 4)
// gives 01 00 00 00. The size must not exceed 8, since a shift by 64 bits or more is undefined for
// a quint64.
QByteArray le(quint64 value, int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char(value >> (8 * i));
    return bytes;
}

QByteArray sha256(const QByteArray &bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Sha256);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened yields a marker instead of an empty array, so it is not
    // mistaken for an empty file.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// A header whose compact text is exactly the given number of bytes.
QJsonObject headerOfSize(qint64 size)
{
    // The wrapper takes 9 bytes, so a size of 4194304 needs 4194295 letters. Each 'h' is one byte
    // in UTF-8 and needs no JSON escape, which keeps the sum exact. The size must be at least 9.
    const qint64 overhead = QByteArray(R"({"id":""})").size();
    return QJsonObject { { QStringLiteral("id"), QString(size - overhead, QLatin1Char('h')) } };
}

QJsonObject sampleHeader(bool withSource)
{
    QJsonObject header {
        { QStringLiteral("id"), QStringLiteral("0d6e5f0c-2b8a-4c11-9d77-1f4a2e3b5c6d") },
        { QStringLiteral("source_path"), withSource ? QStringLiteral("/d/a.csv") : QString() },
        { QStringLiteral("rows"), 3 },
        { QStringLiteral("cols"), 2 }
    };
    return header;
}

// The small test writer: a header, a body of byte arrays, the trailer, all through the locked
// write protocol as the snapshot policy writes.
void writeSnapshot(const QString &path, const QJsonObject &header,
                   const QList<QByteArray> &body = {},
                   const RecoveryProgressCallback &progress = {})
{
    writeRecoveryFileLocked(
        path,
        [&](QIODevice &device) {
            RecoveryArchive archive(&device, RecoveryArchive::Mode::Write, progress);
            archive.writeHeader(header);
            for (const QByteArray &bytes : body)
                archive.writeByteArray(bytes);
            // The archive must be finished inside the callback, while the device it writes to is
            // still available.
            archive.finish();
        },
        progress);
}

// Reads what writeSnapshot wrote, with the same number of body arrays.
QJsonObject readSnapshot(QIODevice &device, int bodyArrays,
                         const RecoveryProgressCallback &progress = {})
{
    RecoveryArchive archive(&device, RecoveryArchive::Mode::Read, progress);
    const QJsonObject header = archive.readHeader();
    // The argument is worked out again before each array, because the bytes left shrink as the
    // body is consumed.
    for (int i = 0; i < bodyArrays; ++i)
        archive.readByteArray(quint64(archive.bytesLeft()));
    archive.finish();
    return header;
}

// Reads from memory instead of a path, so the error text arrives without the 'Recovery file "..."'
// prefix and can be compared exactly.
QString readBytes(const QByteArray &bytes, int bodyArrays)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return thrownMessage([&] { readSnapshot(buffer, bodyArrays); });
}

// Endless zero bytes after a prefix, with a size no reader reaches: a read that goes on until
// something stops it.
class EndlessDevice : public QIODevice
{
public:
    explicit EndlessDevice(const QByteArray &prefix)
        : prefix(prefix)
    {
        // Unbuffered makes each read go straight to readData(), where pos() is then the offset of
        // the first byte asked for.
        open(ReadOnly | Unbuffered);
    }
    // 2^50 bytes, large enough that the end of the device is not what stops the read loop.
    qint64 size() const override { return qint64(1) << 50; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        for (qint64 i = 0; i < maxSize; ++i) {
            const qint64 at = pos() + i;
            data[i] = at < prefix.size() ? prefix[at] : '\0';
        }
        return maxSize;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray prefix;
};

} // namespace

// Qt Test runs init() and cleanup() around each test function and each of its data rows. A slot
// ending in _data supplies the rows for the slot of the same name.
class TestRecoveryFormat : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void cleanup();

    void headerOnlyLayout();
    void headerBound_data();
    void headerBound();
    void tooLargeHeaderKeepsPreviousSnapshot();
    void headerRefusals_data();
    void headerRefusals();
    void damagedFiles_data();
    void damagedFiles();
    void falseProgressStopsWriting();
    void falseProgressStopsReading();
    void progressStaysBelowTheEnd();
    void snapshotHeaderIgnoresTrailer();

private:
    std::unique_ptr<QTemporaryDir> dir;
    QString filePath(const QString &name) const { return dir->filePath(name); }
};

void TestRecoveryFormat::init()
{
    QStandardPaths::setTestModeEnabled(true);
    dir = std::make_unique<QTemporaryDir>();
    // A failed check here makes Qt Test skip the test function, so no test runs without a usable
    // directory.
    QVERIFY(dir->isValid());
    qputenv("ZBRX_RUN_ROOT", QFile::encodeName(dir->path()));
}

void TestRecoveryFormat::cleanup()
{
    // The variable is removed before the directory it names is deleted by the QTemporaryDir
    // destructor.
    qunsetenv("ZBRX_RUN_ROOT");
    dir.reset();
}

void TestRecoveryFormat::headerOnlyLayout()
{
    const QString path = filePath(QStringLiteral("unsaved_20240305_140709.zbrx-recovery"));
    const QJsonObject header = sampleHeader(false);
    writeSnapshot(path, header);

    const QByteArray json = QJsonDocument(header).toJson(QJsonDocument::Compact);
    // Layout: 8 bytes of magic, a 4-byte version, an 8-byte length, then the JSON text. With the
    // 32-byte digest over all of it, a snapshot without a body is 52 bytes longer than its JSON.
    const QByteArray expected
        = QByteArray("RECOVRY1") + le(1, 4) + le(quint64(json.size()), 8) + json;
    const QByteArray written = readFile(path);
    QCOMPARE(written.size(), expected.size() + 32);
    QCOMPARE(written.left(expected.size()), expected);
    QCOMPARE(written.right(32).toHex(), sha256(expected).toHex());

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QJsonObject back;
    QCOMPARE(thrownMessage([&] { back = readSnapshot(file, 0); }), noThrow);
    QCOMPARE(back, header);
}

void TestRecoveryFormat::headerBound_data()
{
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QString>("expected");
    QTest::newRow("exactly the limit") << headerLimit << noThrow;
    QTest::newRow("one byte over the limit") << headerLimit + 1 << damagedText;
}

// Reading is checked on hand-built bytes, so the reader's bound is shown apart from the writer's.
void TestRecoveryFormat::headerBound()
{
    QFETCH(qint64, size);
    QFETCH(QString, expected);
    const QJsonObject header = headerOfSize(size);
    const QByteArray json = QJsonDocument(header).toJson(QJsonDocument::Compact);
    QCOMPARE(json.size(), size);

    QByteArray bytes = QByteArray("RECOVRY1") + le(1, 4) + le(quint64(size), 8) + json;
    // The digest is correct even for the oversized header, so a refusal can only come from the
    // size and not from the trailer.
    bytes += sha256(bytes);
    QCOMPARE(readBytes(bytes, 0), expected);

    const QString path = filePath(QStringLiteral("a.csv.zbrx-recovery"));
    const QString written = thrownMessage([&] { writeSnapshot(path, header); });
    if (expected == noThrow) {
        QCOMPARE(written, noThrow);
        // The writer's output must equal the hand-built bytes, which ties both directions to the
        // same layout.
        QCOMPARE(readFile(path), bytes);
    } else {
        // Only the ending is compared because the locked writer puts the path in front of the
        // message.
        QVERIFY2(written.endsWith(tooLargeText), qPrintable(written));
        QVERIFY(!QFile::exists(path));
    }
}

void TestRecoveryFormat::tooLargeHeaderKeepsPreviousSnapshot()
{
    const QString path = filePath(QStringLiteral("a.csv.zbrx-recovery"));
    writeSnapshot(path, sampleHeader(true), { QByteArray("cells") });
    const QByteArray before = readFile(path);

    QJsonObject header = sampleHeader(true);
    // This one nested value already has as many characters as the whole header may have, so the
    // full text is certain to exceed the limit.
    header.insert(QStringLiteral("format"),
                  QJsonObject { { QStringLiteral("delimiter_open"),
                                  QString(headerLimit, QLatin1Char(';')) } });
    const QString message = thrownMessage([&] { writeSnapshot(path, header, { "cells" }); });
    QCOMPARE(message, QStringLiteral("Recovery file \"%1\": %2").arg(path, tooLargeText));
    QCOMPARE(readFile(path), before);
    // Hidden files are listed too, so a temporary file left beside the snapshot by the failed
    // write would show up here.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("a.csv.zbrx-recovery") });
}

void TestRecoveryFormat::headerRefusals_data()
{
    QTest::addColumn<QByteArray>("bytes");
    const QByteArray json = R"({"id":"x"})";
    auto file = [](const QByteArray &magic, quint64 version, quint64 length,
                   const QByteArray &text) -> QByteArray {
        QByteArray bytes = magic + le(version, 4) + le(length, 8) + text;
        // Each file gets a digest that matches its bytes, so a row is refused for its header fault
        // and not for a bad trailer.
        return bytes + sha256(bytes);
    };
    QTest::newRow("wrong magic") << file("RECOVRY2", 1, json.size(), json);
    QTest::newRow("version 2") << file("RECOVRY1", 2, json.size(), json);
    // The JSON is 10 bytes, so the field claims 50 while only 42 follow it, including the 32 of
    // the digest.
    QTest::newRow("length beyond the file") << file("RECOVRY1", 1, json.size() + 40, json);
    // 2^63 turns negative when taken as a signed 64-bit number, so a signed check against the
    // upper limit alone would let it through.
    QTest::newRow("length with the top bit set") << file("RECOVRY1", 1, quint64(1) << 63, json);
    QTest::newRow("not JSON") << file("RECOVRY1", 1, 5, "{id:1");
    // Valid JSON, but the header must be an object.
    QTest::newRow("a JSON array") << file("RECOVRY1", 1, 5, "[1,2]");
    QTest::newRow("empty file") << QByteArray();
}

void TestRecoveryFormat::headerRefusals()
{
    QFETCH(QByteArray, bytes);
    QCOMPARE(readBytes(bytes, 0), damagedText);
}

void TestRecoveryFormat::damagedFiles_data()
{
    QTest::addColumn<QList<QByteArray>>("body");
    QTest::newRow("header only") << QList<QByteArray>();
    QTest::newRow("header and body") << QList<QByteArray> { "a,b", QByteArray(), "cell bytes" };
}

void TestRecoveryFormat::damagedFiles()
{
    QFETCH(QList<QByteArray>, body);
    const QString path = filePath(QStringLiteral("a.csv.zbrx-recovery"));
    writeSnapshot(path, sampleHeader(!body.isEmpty()), body);
    const QByteArray bytes = readFile(path);
    const int arrays = int(body.size());
    QCOMPARE(readBytes(bytes, arrays), noThrow);

    // Tries every shorter length, from the empty file to one missing only its last byte, so cuts
    // inside each field and the trailer are covered.
    for (qsizetype length = 0; length < bytes.size(); ++length) {
        if (readBytes(bytes.left(length), arrays) != damagedText)
            QFAIL(qPrintable(QStringLiteral("accepted when cut to %1 bytes").arg(length)));
    }
    // Surplus data is refused as well: the trailer has to be the very end of the file.
    QCOMPARE(readBytes(bytes + '\0', arrays), damagedText);

    // An altered byte inside the header's text keeps every length intact, so only the trailer
    // comparison can catch it.
    QByteArray altered = bytes;
    const qsizetype at = bytes.indexOf("0d6e5f0c");
    QVERIFY(at > 0);
    altered[at] = '1';
    {
        QBuffer buffer(&altered);
        buffer.open(QIODevice::ReadOnly);
        RecoveryArchive archive(&buffer, RecoveryArchive::Mode::Read);
        // The altered header still parses, so a successful readHeader() does not prove the file
        // intact; only finish() does.
        QCOMPARE(thrownMessage([&] { archive.readHeader(); }), noThrow);
        for (int i = 0; i < arrays; ++i)
            archive.readByteArray(quint64(archive.bytesLeft()));
        QCOMPARE(thrownMessage([&] { archive.finish(); }), damagedText);
    }
    for (qsizetype i = bytes.size() - 32; i < bytes.size(); ++i) {
        QByteArray trailer = bytes;
        // Flipping one bit always changes the byte. Doing so for each of the 32 positions, on a
        // fresh copy, shows that the whole digest is compared.
        trailer[i] = char(trailer[i] ^ 0x40);
        if (readBytes(trailer, arrays) != damagedText)
            QFAIL(qPrintable(QStringLiteral("accepted with trailer byte %1 altered").arg(i)));
    }
}

// The device asks its callback at most every 100 ms, so the writer goes on until it is asked.
void TestRecoveryFormat::falseProgressStopsWriting()
{
    const QString path = filePath(QStringLiteral("a.csv.zbrx-recovery"));
    writeSnapshot(path, sampleHeader(true), { QByteArray("old") });
    const QByteArray before = readFile(path);

    // Stays false until the archive exists, so earlier progress calls are let through and only
    // later ones are refused.
    bool armed = false;
    QList<int> refused;
    // If the callback were never asked, the loop would end after 30 seconds and the message check
    // would fail instead of the test hanging.
    const QDeadlineTimer deadline(30000);
    const RecoveryProgressCallback progress = [&](int percent) {
        if (!armed)
            return true;
        refused << percent;
        return false;
    };
    const QString message = thrownMessage([&] {
        writeRecoveryFileLocked(
            path,
            [&](QIODevice &device) {
                RecoveryArchive archive(&device, RecoveryArchive::Mode::Write, progress);
                armed = true;
                archive.writeHeader(sampleHeader(true));
                while (!deadline.hasExpired())
                    archive.writeByteArray("cell");
                archive.finish();
            },
            progress);
    });
    QCOMPARE(message, QStringLiteral("Recovery file \"%1\": %2").arg(path, canceledText));
    // Asked once, and without a percentage: a writing archive cannot know its final size.
    QCOMPARE(refused, QList<int> { -1 });
    QCOMPARE(readFile(path), before);
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files | QDir::Hidden),
             QStringList { QStringLiteral("a.csv.zbrx-recovery") });
}

void TestRecoveryFormat::falseProgressStopsReading()
{
    const QByteArray json = QJsonDocument(sampleHeader(true)).toJson(QJsonDocument::Compact);
    EndlessDevice device(QByteArray("RECOVRY1") + le(1, 4) + le(quint64(json.size()), 8) + json);
    int calls = 0;
    RecoveryArchive archive(&device, RecoveryArchive::Mode::Read, [&](int) {
        ++calls;
        return false;
    });
    const QDeadlineTimer deadline(30000);
    const QString message = thrownMessage([&] {
        archive.readHeader();
        // After the header the device supplies only zeros, so the loop has no natural end and must
        // be stopped by the callback.
        while (!deadline.hasExpired())
            archive.readByteArray(0);
    });
    QCOMPARE(message, canceledText);
    // One refusal is enough: the callback is not asked again after it has returned false.
    QCOMPARE(calls, 1);
    QVERIFY(archive.isCancelled());
}

// A reader that has consumed everything but the trailer is not done until the trailer matched.
void TestRecoveryFormat::progressStaysBelowTheEnd()
{
    QByteArray bytes("0123456789");
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    // Starting at byte 10 of 10 makes the plain ratio 100 percent, yet 99 is expected below.
    buffer.seek(bytes.size());
    QList<int> reported;
    RecoveryArchive archive(&buffer, RecoveryArchive::Mode::Read, [&](int percent) {
        reported << percent;
        return true;
    });
    const QDeadlineTimer deadline(30000);
    while (reported.isEmpty() && !deadline.hasExpired()) {
        qint8 value = 0;
        archive >> value;
        // Each read fails at the end of the buffer. Clearing the status lets the next one start
        // without the old error, until enough time has passed for a report.
        archive.resetStatus();
    }
    QCOMPARE(reported, QList<int> { 99 });
}

void TestRecoveryFormat::snapshotHeaderIgnoresTrailer()
{
    const QString path = filePath(QStringLiteral("a.csv.zbrx-recovery"));
    const QJsonObject header = sampleHeader(true);
    writeSnapshot(path, header, { QByteArray("body") });
    QByteArray bytes = readFile(path);
    // Flips the lowest bit of the digest's last byte. A full read refuses such a file, while
    // readSnapshotHeader() must still return the header.
    bytes[bytes.size() - 1] = char(bytes[bytes.size() - 1] ^ 1);
    QVERIFY(writeFile(path, bytes));
    QCOMPARE(readSnapshotHeader(path), header);

    const QString missing = filePath(QStringLiteral("missing.zbrx-recovery"));
    const QString message = thrownMessage([&] { readSnapshotHeader(missing); });
    QVERIFY2(message.startsWith(QStringLiteral("Recovery file \"%1\": ").arg(missing)),
             qPrintable(message));
}

// The guiless main creates a QCoreApplication, so the tests run without a display. The moc include
// is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestRecoveryFormat)
#include "tst_recovery_format.moc"
