#include "core/gziputils.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QtTest>

#include "support/testfiles.h"

#include <zlib.h>

using GzipUtils::TestFailure;

Q_DECLARE_METATYPE(GzipUtils::TestFailure)

namespace {

QStringList entries(const QString &folder)
{
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Text that compresses, but not to nothing, so that the stream spans several blocks.
QByteArray seededText(quint32 seed, qsizetype size)
{
    static const char *const words[]
        = { "alpha", "beta", "gamma", "delta", "42", "3.14", "x", "zeta", "\xc3\xa9t\xc3\xa9",
            "omega" };
    QRandomGenerator random(seed);
    QByteArray out;
    out.reserve(size + 16);
    while (out.size() < size) {
        out += words[random.bounded(10)];
        out += random.bounded(8) == 0 ? '\n' : ',';
    }
    out.truncate(size);
    return out;
}

// An independent check that a file is one standard gzip member: zlib's raw inflate in gzip
// mode, not the gz file functions under test.
bool inflateGzip(const QByteArray &gz, QByteArray *out)
{
    z_stream stream {};
    if (inflateInit2(&stream, 16 + MAX_WBITS) != Z_OK)
        return false;
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(gz.constData()));
    stream.avail_in = uInt(gz.size());
    char buffer[4096];
    int ret = Z_OK;
    out->clear();
    while (ret == Z_OK) {
        stream.next_out = reinterpret_cast<Bytef *>(buffer);
        stream.avail_out = sizeof buffer;
        ret = inflate(&stream, Z_NO_FLUSH);
        out->append(buffer, qsizetype(sizeof buffer - stream.avail_out));
    }
    const bool wholeMember = ret == Z_STREAM_END && stream.avail_in == 0;
    inflateEnd(&stream);
    return wholeMember;
}

} // namespace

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

void TestGzip::cleanup()
{
    GzipUtils::setTestFailure(TestFailure::None);
}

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

    QString error = QStringLiteral("stale");
    QVERIFY2(GzipUtils::compressFile(plain, packed, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QByteArray reference;
    QVERIFY2(inflateGzip(readFile(packed), &reference), "not one complete gzip member");
    QVERIFY2(reference == data, qPrintable(QStringLiteral("seed %1").arg(seed)));

    error = QStringLiteral("stale");
    QVERIFY2(GzipUtils::decompressFile(packed, unpacked, &error), qPrintable(error));
    QVERIFY(error.isEmpty());
    QVERIFY(readFile(unpacked) == data);
    QCOMPARE(entries(dir.path()), QStringList({ "in.csv", "in.csv.gz", "out.csv" }));
}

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
    QVERIFY(gz.startsWith("\x1f\x8b"));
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

void TestGzip::plainFileUnpacksAsCopy()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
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
    gz.chop(gz.size() / 3);
    QVERIFY(writeFile(packed, gz));
    const QByteArray before("the user's file\n");
    if (destinationExists)
        QVERIFY(writeFile(target, before));

    QString error;
    QVERIFY(!GzipUtils::decompressFile(packed, target, &error));
    QCOMPARE(error,
             QStringLiteral("Failed to finalize gzip read for '%1' (zlib error -5).").arg(packed));
    if (destinationExists)
        QCOMPARE(readFile(target), before);
    else
        QVERIFY(!QFileInfo::exists(target));
    QStringList expected { "in.csv", "in.csv.gz" };
    if (destinationExists)
        expected << "out.csv";
    QCOMPARE(entries(dir.path()), expected);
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
    gz[10] = char(0xFF);
    QVERIFY(writeFile(packed, gz));
    const QByteArray before("the user's file\n");
    if (destinationExists)
        QVERIFY(writeFile(target, before));

    QString error;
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

    const QString writeGz = QStringLiteral("Failed while writing gzip output '%1'.");
    const QString finalizeGz
        = QStringLiteral("Failed to finalize gzip output '%1' (zlib error -1).");
    const QString replaceGz = QStringLiteral("Failed to replace '%1' with the gzip output: ");
    const QString writePlain = QStringLiteral("Failed while writing decompressed output '%1': ");
    const QString finalizeRead
        = QStringLiteral("Failed to finalize gzip read for '%2' (zlib error -1).");
    const QString commitPlain = writePlain;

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
    const QByteArray before = seededText(19, 150000);
    if (destinationExists)
        QVERIFY(writeFile(target, before));
    const QStringList listingBefore = entries(dir.path());

    GzipUtils::setTestFailure(failure);
    QString error;
    const bool ok = compress ? GzipUtils::compressFile(plain, target, &error)
                             : GzipUtils::decompressFile(packed, target, &error);
    QVERIFY(!ok);
    const QString expected = QString(message).replace("%1", target).replace("%2", packed);
    QVERIFY2(error.startsWith(expected), qPrintable(error));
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
    QVERIFY(writeFile(target, before));
    const QString inputPath = dir.filePath(input);
    const QString output = emptyOutput ? QString() : target;

    QString error = QStringLiteral("stale");
    const bool ok = compress ? GzipUtils::compressFile(inputPath, output, &error)
                             : GzipUtils::decompressFile(inputPath, output, &error);
    QVERIFY(!ok);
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
    QVERIFY(writeFile(dir.filePath("blocker"), "a file where a folder should be\n"));
    const QString target = dir.filePath("blocker/sub/out.gz");
    const QString folder = dir.filePath("blocker/sub");

    QString error;
    QVERIFY(!GzipUtils::ensureParentDirectory(target, &error));
    QCOMPARE(error, QStringLiteral("Failed to create directory '%1'.").arg(folder));
    QVERIFY(!GzipUtils::ensureParentDirectory(target, nullptr));
    QVERIFY(!GzipUtils::compressFile(dir.filePath("in.csv"), target, &error));
    QCOMPARE(error, QStringLiteral("Failed to create directory '%1'.").arg(folder));

    QVERIFY(GzipUtils::ensureParentDirectory(dir.filePath("in.csv"), &error));
    QVERIFY(error.isEmpty());
}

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
    QCOMPARE(GzipUtils::zlibErrorText(nullptr, -3, "m"), QStringLiteral("m"));
    const QString path = dir.filePath("x.gz");
    gzFile gz = gzopen(QFile::encodeName(path).constData(), "wb");
    QVERIFY(gz);
    QCOMPARE(GzipUtils::zlibErrorText(gz, -1, "m"), QStringLiteral("m"));
    gzclose(gz);
}

QTEST_GUILESS_MAIN(TestGzip)

#include "tst_gzip.moc"
