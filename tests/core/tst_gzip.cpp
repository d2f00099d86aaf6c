/*
 * Packs and unpacks real files in a temporary folder that lives as long as one test run. Inputs
 * come from a seeded generator, so a failing run repeats byte for byte, and packed output is
 * checked by a second decoder as well as by unpacking it again. Several failure tests share a
 * pattern: put known bytes at the destination or leave it absent, make the call fail, then compare
 * the error text, the destination and the folder listing. Forced failures and pretended free space
 * are set outside the test object, so they come after the inputs are prepared and are reset after
 * every run.
 */
#include "core/gziputils.h"
#include "platform/platformdiskspace.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "support/filesizelimit.h"
#include "support/testfiles.h"

#include <zlib.h>

using GzipUtils::TestFailure;

// Makes the enum known to Qt's meta-type system, which the TestFailure column and its QFETCH rely
// on. The macro specialises a global template, so it has to stay outside the anonymous namespace
// below.
Q_DECLARE_METATYPE(GzipUtils::TestFailure)

namespace {

// Hidden and system entries are listed too, so a temporary file left behind by a failed or
// finished call shows up in the comparison. Sorting by name makes the result comparable with a
// fixed list.
QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Text that compresses, but not to nothing, so that the stream spans several blocks.
QByteArray seededText(quint32 seed, qsizetype size)
{
    // The bound passed to random below has to equal the number of words here, ten. One word holds
    // two-byte UTF-8 characters, so the data is not pure ASCII.
    static const char *const words[]
        = { "alpha", "beta", "gamma", "delta", "42", "3.14", "x", "zeta", "\xc3\xa9t\xc3\xa9",
            "omega" };
    // The generator is built from the seed alone, so calling again with the same seed and size
    // gives the same bytes. unpackBoundedByFreeSpace relies on this to rebuild its expected text
    // instead of keeping it.
    QRandomGenerator random(seed);
    QByteArray out;
    // The longest word is 5 bytes and its separator 1, so the loop ends at most 5 bytes past size
    // and the 16 spare bytes rule out a reallocation.
    out.reserve(size + 16);
    while (out.size() < size) {
        out += words[random.bounded(10)];
        // One separator in eight, on average, is a line break, which gives rows of uneven length.
        out += random.bounded(8) == 0 ? '\n' : ',';
    }
    // The cut may fall inside a word or a two-byte character. That does no harm, as the tests
    // compare bytes and do not decode the text.
    out.truncate(size);
    return out;
}

// dir's in.csv of seeded text, and in.csv.gz packed from it.
bool writePacked(const QTemporaryDir &dir, quint32 seed, qsizetype size)
{
    // The && keeps the order: the plain file must be complete on disk before compressFile reads
    // it. A failure of either step returns false, which callers turn into a test failure with
    // QVERIFY.
    return writeFile(dir.filePath("in.csv"), seededText(seed, size))
        && GzipUtils::compressFile(dir.filePath("in.csv"), dir.filePath("in.csv.gz"));
}

// An independent check that a file is one standard gzip member: zlib's raw inflate in gzip
// mode, not the gz file functions under test.
bool inflateGzip(const QByteArray &gz, QByteArray *out)
{
    z_stream stream {};
    // Adding 16 to the window bits makes zlib accept a gzip header and trailer only, so a raw
    // deflate or zlib stream is rejected. On failure here the caller's out is left as it was.
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(gz.constData()));
    stream.avail_in = uInt(gz.size());
    char buffer[4096];
    int ret = Z_OK;
    out->clear();
    // Runs until inflate returns something other than Z_OK. A complete member ends with
    // Z_STREAM_END; input that stops early ends with Z_BUF_ERROR once no progress is possible, so
    // a cut file cannot loop forever.
    while (ret == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        ret = inflate(&stream, Z_NO_FLUSH);
        // avail_out is what inflate left unused, so the difference is what this pass produced.
        // With 96 bytes unused, 4000 of the 4096 are appended.
        out->append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    }
    // Z_STREAM_END also means that zlib found the checksum and length in the trailer correct. The
    // avail_in test adds that nothing follows the member, so a leftover tail of an older, longer
    // file is caught. It is computed before inflateEnd releases the stream.
    const bool wholeMember = ret == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return wholeMember;
}

} // namespace

// Functions ending in _data fill the table for the slot of the same name, which then runs once per
// row. Column names and types have to match the QFETCH lines in that slot.
class TestGzip : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();

    void roundTrip_data();
    void roundTrip();
    void emptyInputRoundTrip();
    void compressCreatesMissingFolder();
    void successReplacesExistingDestination_data();
    void successReplacesExistingDestination();
    void plainFileUnpacksAsCopy();
    void truncatedGzipFails_data();
    void truncatedGzipFails();
    void unpackBoundedByFreeSpace_data();
    void unpackBoundedByFreeSpace();
    void unpackProgressAndCancel();
    void shortWriteNamesSystemReason_data();
    void shortWriteNamesSystemReason();
    void corruptDataFails_data();
    void corruptDataFails();
    void forcedFailureKeepsDestination_data();
    void forcedFailureKeepsDestination();
    void failsBeforeOpeningOutput_data();
    void failsBeforeOpeningOutput();
    void parentFolderBlockedByFile();
    void isGzipFile_data();
    void isGzipFile();
    void zlibErrorTextWithoutError();
};

// Qt Test calls this after every run of a test slot, once per data row, and also when a QVERIFY
// has left the slot early. Without it a forced failure that was not used up, or a pretended free
// space, would reach the next row.
void TestGzip::cleanup()
{
    GzipUtils::setTestFailure(TestFailure::None);
    PlatformDiskSpace::clearTestOverride();
}

// The sizes sit around 65536 bytes, where an off-by-one in chunked reading would lose or repeat
// data: 65537 needs a second read of one byte, and 700000 is ten full chunks and a part.
void TestGzip::roundTrip_data()
{
    QTest::addColumn<qsizetype>("size");
    QTest::newRow("one byte") << qsizetype(1);
    QTest::newRow("exactly one chunk") << qsizetype(65536);
    QTest::newRow("one chunk and a byte") << qsizetype(65537);
    QTest::newRow("several chunks") << qsizetype(700000);
}

void TestGzip::roundTrip()
{
    QFETCH(qsizetype, size);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const quint32 seed = 20261221;
    const QByteArray data = seededText(seed, size);
    const QString plain = dir.filePath("in.csv");
    const QString packed = dir.filePath("in.csv.gz");
    const QString unpacked = dir.filePath("out.csv");
    QVERIFY(writeFile(plain, data));

    // Starting from a non-empty text shows that success clears the caller's error instead of
    // leaving it alone. The same is done again before unpacking.
    QString error = QStringLiteral("stale");
    QVERIFY2(GzipUtils::compressFile(plain, packed, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QByteArray reference;
    // Checked before decompressFile is used, so an error made in the same way by packing and
    // unpacking cannot cancel itself out.
    QVERIFY2(inflateGzip(readFile(packed), &reference), "not one complete gzip member");
    QVERIFY2(reference == data, qPrintable(QStringLiteral("seed %1").arg(seed)));

    error = QStringLiteral("stale");
    QVERIFY2(GzipUtils::decompressFile(packed, unpacked, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QVERIFY(readFile(unpacked) == data);
    // Exactly the input and the two outputs may remain, so a temporary file that outlives a
    // successful call fails here.
    QCOMPARE(entries(dir.path()), QStringList({ "in.csv", "in.csv.gz", "out.csv" }));
}

// No input still has to give a real gzip member with header and trailer, not an empty file, and
// unpacking has to create an empty file rather than none.
void TestGzip::emptyInputRoundTrip()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plain = dir.filePath("empty.csv");
    const QString packed = dir.filePath("empty.csv.gz");
    const QString unpacked = dir.filePath("back.csv");
    QVERIFY(writeFile(plain, QByteArray()));
    QVERIFY(GzipUtils::compressFile(plain, packed, nullptr));
    const QByteArray gz = readFile(packed);
    // These two bytes open every gzip file.
    QVERIFY(gz.startsWith("\x1f\x8b"));
    // The filler shows that inflateGzip really emptied its output; otherwise a reference that was
    // never touched would look like a correct empty result.
    QByteArray reference = "x";
    QVERIFY(inflateGzip(gz, &reference));
    QVERIFY(reference.isEmpty());
    QVERIFY(GzipUtils::decompressFile(packed, unpacked, nullptr));
    QVERIFY(QFileInfo::exists(unpacked));
    QCOMPARE(QFileInfo(unpacked).size(), qint64(0));
}

void TestGzip::compressCreatesMissingFolder()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plain = dir.filePath("in.csv");
    QVERIFY(writeFile(plain, "a,b\n"));
    // Two levels are missing, so creating just the last folder would not be enough. The unpacking
    // below meets the same condition in a different branch of the tree.
    const QString packed = dir.filePath("new/deeper/in.csv.gz");
    QString error;
    QVERIFY2(GzipUtils::compressFile(plain, packed, &error), qPrintable(error));
    QVERIFY(QFileInfo(dir.filePath("new/deeper")).isDir());
    const QString unpacked = dir.filePath("other/new/out.csv");
    QVERIFY2(GzipUtils::decompressFile(packed, unpacked, &error), qPrintable(error));
    QCOMPARE(readFile(unpacked), QByteArray("a,b\n"));
}

void TestGzip::successReplacesExistingDestination_data()
{
    QTest::addColumn<bool>("compress");
    QTest::newRow("compress") << true;
    QTest::newRow("decompress") << false;
}

void TestGzip::successReplacesExistingDestination()
{
    QFETCH(bool, compress);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plain = dir.filePath("in.csv");
    const QString packed = dir.filePath("in.gz");
    const QString target = dir.filePath("target");
    const QByteArray data = seededText(7, 100000);
    QVERIFY(writeFile(plain, data));
    QVERIFY(GzipUtils::compressFile(plain, packed));
    // The old file is longer than either result: unpacking gives 100000 bytes and packing gives
    // fewer. If it were overwritten in place without being cut, its tail of 'o' bytes would remain
    // and spoil the comparison, or leave unread input in inflateGzip.
    QVERIFY(writeFile(target, QByteArray(300000, 'o')));

    if (compress) {
        QVERIFY(GzipUtils::compressFile(plain, target));
        QByteArray reference;
        QVERIFY(inflateGzip(readFile(target), &reference));
        QVERIFY(reference == data);
    } else {
        QVERIFY(GzipUtils::decompressFile(packed, target));
        QVERIFY(readFile(target) == data);
    }
    QCOMPARE(entries(dir.path()), QStringList({ "in.csv", "in.gz", "target" }));
}

// Content decides, not the name: the file ends in .gz but lacks the gzip signature, so it is
// passed through unchanged and counts as success.
void TestGzip::plainFileUnpacksAsCopy()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The length is given because the data is meant as bytes: 15 characters of text, three bytes
    // outside printable ASCII and a line break make 19.
    const QByteArray data("not gzip at all\x01\x02\xff\n", 19);
    const QString named = dir.filePath("plain.csv.gz");
    QVERIFY(writeFile(named, data));
    QString error;
    QVERIFY2(GzipUtils::decompressFile(named, dir.filePath("out.csv"), &error), qPrintable(error));
    QCOMPARE(readFile(dir.filePath("out.csv")), data);
}

void TestGzip::truncatedGzipFails_data()
{
    QTest::addColumn<bool>("destinationExists");
    QTest::newRow("no destination before") << false;
    QTest::newRow("destination kept") << true;
}

void TestGzip::truncatedGzipFails()
{
    QFETCH(bool, destinationExists);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plain = dir.filePath("in.csv");
    const QString packed = dir.filePath("in.csv.gz");
    const QString target = dir.filePath("out.csv");
    QVERIFY(writeFile(plain, seededText(11, 200000)));
    QVERIFY(GzipUtils::compressFile(plain, packed));
    QByteArray gz = readFile(packed);
    // Drops the last third, for example 30000 of 90000 bytes. The header survives, so the file is
    // still recognised as gzip, but the trailer and part of the compressed data are gone.
    gz.chop(gz.size() / 3);
    QVERIFY(writeFile(packed, gz));
    const QByteArray before("the user's file\n");
    if (destinationExists)
        QVERIFY(writeFile(target, before));

    QString error;
    QVERIFY(!GzipUtils::decompressFile(packed, target, &error));
    QCOMPARE(error,
             QStringLiteral("The compressed file '%1' is incomplete (it ends in the middle of its "
                            "data).")
                 .arg(packed));
    if (destinationExists)
        QCOMPARE(readFile(target), before);
    else
        QVERIFY(!QFileInfo::exists(target));
    // The listing is built per row because the destination counts only where it existed before. A
    // partly unpacked temporary file would appear as an extra name.
    QStringList expected { "in.csv", "in.csv.gz" };
    if (destinationExists)
        expected << "out.csv";
    QCOMPARE(entries(dir.path()), expected);
}

void TestGzip::unpackBoundedByFreeSpace_data()
{
    QTest::addColumn<qint64>("freeBytes");
    QTest::addColumn<bool>("understateSize"); // the trailer declares 0 bytes, as past 4 GiB
    QTest::addColumn<QString>("message");     // empty: unpacks; %1 the gzip path, %2 its folder

    // The file unpacks to 1,000,000 bytes.
    QTest::newRow("fits with more than a tenth left") << qint64(1200000) << false << QString();
    // The boundary case. Unpacking leaves 1111112 - 1000000 = 111112 bytes, just above a tenth of
    // the free space, 111111.2. With 1100000 free, as in the next row, 100000 would be left where
    // 110000 are needed.
    QTest::newRow("a tenth of the free space stays free") << qint64(1111112) << false << QString();
    QTest::newRow("declared size leaves less than a tenth")
        << qint64(1100000) << false
        << "The compressed file '%1' unpacks to at least 1.0 MB, which would leave less than "
           "10 % of the 1.1 MB free in '%2'.";
    // More than the whole free space gets its own wording, as there is no remainder to speak of.
    // Sizes are shown in steps of 1000, so 400000 reads as 400.0 kB.
    QTest::newRow("declared size beyond the free space")
        << qint64(400000) << false
        << "The compressed file '%1' unpacks to at least 1.0 MB, more than the 400.0 kB free "
           "in '%2'.";
    // The size check before the start cannot see it; the count of written bytes stops it.
    QTest::newRow("understated size stopped while unpacking")
        << qint64(400000) << true
        << "The compressed file '%1' unpacks to at least 393.2 kB, which would leave less than "
           "10 % of the 400.0 kB free in '%2'.";
    // A negative value stands for free space that could not be determined, and then the limit is
    // not applied.
    QTest::newRow("unknown free space does not stop it") << qint64(-1) << false << QString();
}

void TestGzip::unpackBoundedByFreeSpace()
{
    QFETCH(qint64, freeBytes);
    QFETCH(bool, understateSize);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writePacked(dir, 23, 1000000));
    const QString packed = dir.filePath("in.csv.gz");
    // The output gets a folder of its own, so the listing at the end holds nothing but the
    // destination and the second place marker differs from the input's folder.
    QVERIFY(QDir(dir.path()).mkdir("out"));
    const QString target = dir.filePath("out/table.csv");
    if (understateSize) {
        QByteArray gz = readFile(packed);
        // The last four bytes of a gzip file hold the unpacked size modulo 2^32. Zeroing them
        // changes the declared size while the compressed data and its checksum stay intact.
        gz.replace(gz.size() - 4, 4, QByteArray(4, '\0'));
        QVERIFY(writeFile(packed, gz));
    }
    // Confirms the premise of the row before the limit is tried: 0 where the trailer was
    // overwritten, the true size elsewhere.
    QCOMPARE(GzipUtils::declaredUnpackedSize(packed), understateSize ? 0 : 1000000);
    const QByteArray before("the user's file\n");
    QVERIFY(writeFile(target, before));

    // Set just before the call under test, after the input has been packed and the old destination
    // written. cleanup() removes it, also after the early return below.
    PlatformDiskSpace::setTestOverride(freeBytes);
    QString error;
    const bool ok = GzipUtils::decompressFile(packed, target, &error);
    if (message.isEmpty()) {
        QVERIFY2(ok, qPrintable(error));
        QVERIFY(readFile(target) == seededText(23, 1000000));
        return;
    }
    QVERIFY(!ok);
    // The two-argument form of arg fills both markers in one pass, so a percent sign in the first
    // path is not taken for a marker. The "10 %" in the text is not one either, as no digit
    // follows it.
    QCOMPARE(error, message.arg(packed, dir.filePath("out")));
    // Nothing of the unpacked data stays, and the file that stood there is as it was.
    QCOMPARE(entries(dir.filePath("out")), QStringList { "table.csv" });
    QCOMPARE(readFile(target), before);
}

void TestGzip::unpackProgressAndCancel()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writePacked(dir, 29, 3000000));
    const QString packed = dir.filePath("in.csv.gz");
    const QString target = dir.filePath("out.csv");
    const qint64 packedSize = QFileInfo(packed).size();

    QList<qint64> done;
    QString error;
    // The callback receives a position in the packed file and that file's size, not unpacked
    // bytes. Returning false cancels, so a wrong total makes the call fail and is reported by this
    // QVERIFY.
    QVERIFY(GzipUtils::decompressFile(packed, target, &error, [&](qint64 at, qint64 total) {
        if (total != packedSize)
            return false;
        done << at;
        return true;
    }));
    // More than two reports are needed for the second half as well, which cancels on the third.
    QVERIFY2(done.size() > 2, "progress is reported as the unpacking goes");
    QCOMPARE(done.first(), 0);
    QCOMPARE(done.last(), packedSize);
    // Equal neighbours are allowed: the position may stand still between two reports but must not
    // go back.
    QVERIFY(std::is_sorted(done.begin(), done.end()));

    // Stopped by its third report: nothing is left, not even the file that stood there.
    QVERIFY(QFile::remove(target));
    // The callback answers true to reports 1 and 2 and false to report 3. A count of exactly 3
    // afterwards shows that no further report follows a refusal.
    int calls = 0;
    QVERIFY(!GzipUtils::decompressFile(packed, target, &error,
                                       [&](qint64, qint64) { return ++calls < 3; }));
    QCOMPARE(calls, 3);
    QCOMPARE(error, QStringLiteral("Unpacking '%1' was canceled.").arg(packed));
    QCOMPARE(entries(dir.path()), QStringList({ "in.csv", "in.csv.gz" }));
}

void TestGzip::shortWriteNamesSystemReason_data()
{
    QTest::addColumn<bool>("compress");
    QTest::addColumn<QString>("message"); // %1 the output path
    // The ending is the system's text for a write beyond the permitted file size, so these rows
    // depend on the platform's wording.
    QTest::newRow("compress") << true << "Failed while writing gzip output '%1': File too large";
    QTest::newRow("decompress") << false
                                << "Failed while writing decompressed output '%1': File too large";
}

void TestGzip::shortWriteNamesSystemReason()
{
    QFETCH(bool, compress);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writePacked(dir, 31, 2000000));
    const QString packed = dir.filePath("in.csv.gz");
    const QString target = dir.filePath("target");
    // Random bytes do not compress, so the packed output passes the cap too.
    QByteArray noise(2000000, Qt::Uninitialized);
    // fillRange counts 32-bit words: 2000000 / 4 = 500000. The size has to stay a multiple of 4,
    // or the last bytes of the uninitialised array would keep whatever was in memory.
    QRandomGenerator(37).fillRange(reinterpret_cast<quint32 *>(noise.data()), noise.size() / 4);
    const QString noisy = dir.filePath("noise.bin");
    QVERIFY(writeFile(noisy, noise));

    QString error;
    bool ok = true;
    {
        // The write that crosses the cap stops part way, as on a disk that fills up.
        FileSizeLimit cap(300000);
        QVERIFY(cap.isActive());
        ok = compress ? GzipUtils::compressFile(noisy, target, &error)
                      : GzipUtils::decompressFile(packed, target, &error);
    }
    QVERIFY(!ok);
    QCOMPARE(error, message.arg(target));
    QVERIFY(!QFileInfo::exists(target));
}

void TestGzip::corruptDataFails_data()
{
    QTest::addColumn<bool>("destinationExists");
    QTest::newRow("no destination before") << false;
    QTest::newRow("destination kept") << true;
}

void TestGzip::corruptDataFails()
{
    QFETCH(bool, destinationExists);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plain = dir.filePath("in.csv");
    const QString packed = dir.filePath("in.csv.gz");
    const QString target = dir.filePath("out.csv");
    QVERIFY(writeFile(plain, seededText(13, 5000)));
    QVERIFY(GzipUtils::compressFile(plain, packed));
    QByteArray gz = readFile(packed);
    // The writer stores no name, so the first deflate block header follows the 10-byte header;
    // 0xFF makes it the reserved block type 3.
    QVERIFY(gz.size() > 20 && (uchar(gz[3]) & 0x08) == 0);
    // Deflate reads bits from the lowest up: bit 0 marks the last block, bits 1 and 2 give its
    // type. With all of them 1 the type is 3, which no decoder accepts.
    gz[10] = char(0xFF);
    QVERIFY(writeFile(packed, gz));
    const QByteArray before("the user's file\n");
    if (destinationExists)
        QVERIFY(writeFile(target, before));

    QString error;
    // Unlike the truncated file, this one is complete but cannot be decoded, so the message
    // carries zlib's reason. Both place markers in the expected text take the same path.
    QVERIFY(!GzipUtils::decompressFile(packed, target, &error));
    QCOMPARE(error,
             // zlib's own text names the file it read.
             QStringLiteral("Failed while reading gzip data from '%1'. (zlib error -1: %1: "
                            "invalid block type)")
                 .arg(packed));
    if (destinationExists)
        QCOMPARE(readFile(target), before);
    else
        QVERIFY(!QFileInfo::exists(target));
}

void TestGzip::forcedFailureKeepsDestination_data()
{
    QTest::addColumn<bool>("compress");
    QTest::addColumn<TestFailure>("failure");
    QTest::addColumn<bool>("destinationExists");
    QTest::addColumn<QString>("message"); // %1 the output path, %2 the gzip input path

    // The seam fails a write as a full disk does; the reason is the system's, never zlib's
    // name for a descriptor.
    const QString writeGz
        = QStringLiteral("Failed while writing gzip output '%1': No space left on device");
    const QString finalizeGz
        = QStringLiteral("Failed to finalize gzip output '%1': No space left on device");
    // This text and commitPlain stop after the colon, as the reason for a failed commit is left
    // open. That is why the slot compares the beginning of the error only.
    const QString replaceGz = QStringLiteral("Failed to replace '%1' with the gzip output: ");
    const QString writePlain
        = QStringLiteral("Failed while writing decompressed output '%1': No space left on device");
    // When unpacking, the gzip stream is the input, so a failed close names the input path and
    // uses marker %2 alone.
    const QString finalizeRead
        = QStringLiteral("Failed to finalize gzip read for '%2' (zlib error -1).");
    const QString commitPlain = QStringLiteral("Failed while writing decompressed output '%1': ");

    // Six failures, each with and without an existing destination, give twelve rows. addRow
    // formats the name, which keeps the rows apart in the test log.
    for (bool exists : { true, false }) {
        const char *state = exists ? "over an existing file" : "into a new file";
        QTest::addRow("compress, write fails, %s", state)
            << true << TestFailure::Write << exists << writeGz;
        QTest::addRow("compress, gzclose fails, %s", state)
            << true << TestFailure::Finalize << exists << finalizeGz;
        QTest::addRow("compress, commit fails, %s", state)
            << true << TestFailure::Commit << exists << replaceGz;
        QTest::addRow("decompress, write fails, %s", state)
            << false << TestFailure::Write << exists << writePlain;
        QTest::addRow("decompress, gzclose fails, %s", state)
            << false << TestFailure::Finalize << exists << finalizeRead;
        QTest::addRow("decompress, commit fails, %s", state)
            << false << TestFailure::Commit << exists << commitPlain;
    }
}

void TestGzip::forcedFailureKeepsDestination()
{
    QFETCH(bool, compress);
    QFETCH(TestFailure, failure);
    QFETCH(bool, destinationExists);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString plain = dir.filePath("in.csv");
    const QString packed = dir.filePath("in.csv.gz");
    const QString target = dir.filePath("target");
    QVERIFY(writeFile(plain, seededText(17, 200000)));
    QVERIFY(GzipUtils::compressFile(plain, packed));
    // Seed and size differ from the input's, so a destination that was replaced or partly written
    // cannot pass for the old one.
    const QByteArray before = seededText(19, 150000);
    if (destinationExists)
        QVERIFY(writeFile(target, before));
    // Taken after the optional destination is written and before the failing call, so it describes
    // precisely what has to be there afterwards.
    const QStringList listingBefore = entries(dir.path());

    // Armed last: the failure is used up by the next call that meets it, and the compressFile
    // above would otherwise take it.
    GzipUtils::setTestFailure(failure);
    QString error;
    const bool ok = compress ? GzipUtils::compressFile(plain, target, &error)
                             : GzipUtils::decompressFile(packed, target, &error);
    QVERIFY(!ok);
    // Replaced by name instead of with arg(), which numbers by what is present: in a text holding
    // %2 alone, the first argument, the output path, would land there.
    const QString expected = QString(message).replace("%1", target).replace("%2", packed);
    QVERIFY2(error.startsWith(expected), qPrintable(error));
    // zlib labels a stream opened from a file descriptor "<fd:N>", which would tell a user nothing
    // about the file concerned.
    QVERIFY2(!error.contains("<fd:"), qPrintable(error));
    if (destinationExists)
        QVERIFY(readFile(target) == before);
    else
        QVERIFY(!QFileInfo::exists(target));
    QCOMPARE(entries(dir.path()), listingBefore);

    // The seam fires once: the next call goes through.
    QVERIFY(compress ? GzipUtils::compressFile(plain, target)
                     : GzipUtils::decompressFile(packed, target));
}

void TestGzip::failsBeforeOpeningOutput_data()
{
    QTest::addColumn<bool>("compress");
    QTest::addColumn<QString>("input"); // relative to the folder; empty stays empty
    QTest::addColumn<bool>("emptyOutput");
    QTest::addColumn<QString>("message"); // %1 the absolute input path

    QTest::newRow("compress, missing input")
        << true << "missing.csv" << false << "Input file '%1' does not exist or is not a file.";
    QTest::newRow("compress, folder as input")
        << true << "sub" << false << "Input file '%1' does not exist or is not a file.";
    // The rows with an empty output use an input that exists, so the output path is the one thing
    // wrong with the call.
    QTest::newRow("compress, empty output") << true << "in.csv" << true << "Output path is empty.";
    QTest::newRow("decompress, missing input")
        << false << "missing.gz" << false
        << "Input gzip file '%1' does not exist or is not a file.";
    QTest::newRow("decompress, folder as input")
        << false << "sub" << false << "Input gzip file '%1' does not exist or is not a file.";
    QTest::newRow("decompress, empty output")
        << false << "in.csv.gz" << true << "Output path is empty.";
}

void TestGzip::failsBeforeOpeningOutput()
{
    QFETCH(bool, compress);
    QFETCH(QString, input);
    QFETCH(bool, emptyOutput);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkdir("sub"));
    QVERIFY(writeFile(dir.filePath("in.csv"), "a\n"));
    QVERIFY(GzipUtils::compressFile(dir.filePath("in.csv"), dir.filePath("in.csv.gz")));
    const QString target = dir.filePath("target");
    const QByteArray before("kept\n");
    // The destination exists beforehand, so a call that opened or emptied it before checking its
    // input would be noticed.
    QVERIFY(writeFile(target, before));
    const QString inputPath = dir.filePath(input);
    const QString output = emptyOutput ? QString() : target;

    QString error = QStringLiteral("stale");
    const bool ok = compress ? GzipUtils::compressFile(inputPath, output, &error)
                             : GzipUtils::decompressFile(inputPath, output, &error);
    QVERIFY(!ok);
    // arg() on a text without a marker prints a warning, so it is skipped for the messages that
    // name no path.
    QCOMPARE(error, message.contains("%1") ? message.arg(inputPath) : message);
    QCOMPARE(readFile(target), before);

    // A null error text is accepted.
    QVERIFY(!(compress ? GzipUtils::compressFile(inputPath, output, nullptr)
                       : GzipUtils::decompressFile(inputPath, output, nullptr)));
}

void TestGzip::parentFolderBlockedByFile()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(writeFile(dir.filePath("in.csv"), "a\n"));
    // A regular file takes the place of a folder in the path, so creating blocker/sub fails
    // whatever the permissions of the user running the tests.
    QVERIFY(writeFile(dir.filePath("blocker"), "a file where a folder should be\n"));
    const QString target = dir.filePath("blocker/sub/out.gz");
    const QString folder = dir.filePath("blocker/sub");

    QString error;
    QVERIFY(!GzipUtils::ensureParentDirectory(target, &error));
    QCOMPARE(error, QStringLiteral("Failed to create directory '%1'.").arg(folder));
    QVERIFY(!GzipUtils::ensureParentDirectory(target, nullptr));
    // compressFile has to pass on the same text as ensureParentDirectory, naming the folder that
    // could not be made and not the output file.
    QVERIFY(!GzipUtils::compressFile(dir.filePath("in.csv"), target, &error));
    QCOMPARE(error, QStringLiteral("Failed to create directory '%1'.").arg(folder));

    // The parent exists here, so there is nothing to create. error still holds the previous
    // failure and must come back empty.
    QVERIFY(GzipUtils::ensureParentDirectory(dir.filePath("in.csv"), &error));
    QVERIFY(error.isEmpty());
}

// The answer depends on the text of the path alone; no file of these names is created. Case does
// not matter, and the suffix has to be exactly .gz at the end.
void TestGzip::isGzipFile_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("gzip");
    QTest::newRow("upper-case suffix") << "table.csv.GZ" << true;
    QTest::newRow("plain suffix") << "/data/x.gz" << true;
    QTest::newRow("gz inside the name") << "table.gz.csv" << false;
    QTest::newRow("no dot") << "tablegz" << false;
    QTest::newRow("longer suffix") << "table.tgz" << false;
    QTest::newRow("empty") << "" << false;
}

void TestGzip::isGzipFile()
{
    QFETCH(QString, path);
    QFETCH(bool, gzip);
    QCOMPARE(GzipUtils::isGzipFile(path), gzip);
}

void TestGzip::zlibErrorTextWithoutError()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // Without a stream there is nothing to ask zlib about, so the caller's message comes back
    // unchanged, whatever the code.
    QCOMPARE(GzipUtils::zlibErrorText(nullptr, -3, "m"), QStringLiteral("m"));
    const QString path = dir.filePath("x.gz");
    gzFile gz = gzopen(QFile::encodeName(path).constData(), "wb");
    QVERIFY(gz);
    // The stream is open and has no error recorded, so zlib has no text to add. The code -1 passed
    // in does not change the message by itself.
    QCOMPARE(GzipUtils::zlibErrorText(gz, -1, "m"), QStringLiteral("m"));
    gzclose(gz);
}

// Supplies main() with a QCoreApplication, so the tests run without a display. The .moc file is
// included below because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestGzip)

#include "tst_gzip.moc"
