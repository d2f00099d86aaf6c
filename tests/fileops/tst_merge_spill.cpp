/*
 * Checks merges whose output goes to a temporary CSV file instead of an in-memory table. Around
 * each test, init points TMPDIR at a new folder and clears the threshold variable, and cleanup
 * puts TMPDIR back. spillSources writes two source files just large enough to spill at a threshold
 * of 1 and records how many filler rows they hold. expectedRows and expectedCsv build the wanted
 * table from that count, so they are right only after it has run. tempListing shows what is left
 * in the temporary folder, and the cancel and failed-write tests compare it before and after a
 * merge.
 */
#include "core/scratchfolder.h"
#include "core/threadpool.h"
#include "fileops/mergefilesexecutor.h"
#include "fileops/mergefixture.h"
#include "support/filesizelimit.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtTest>

#include <climits>
#include <memory>

using namespace MergeFixture;

// Large merges go to a temporary CSV file: when they do, what the file holds, and that no
// partial file stays behind.
class TestMergeSpill : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs init and cleanup around every data row too, so each row of threshold starts
    // with the variable unset.
    void init();
    void cleanup();
    void threshold_data();
    void threshold();
    void spilledFileHoldsTheTable();
    void previewNeverSpills();
    void cancelDuringRowsRemovesTheFile();
    void failedWriteRemovesTheFile();
    void shortWriteIsReported();
    void outputSplitOverThreads_data();
    void outputSplitOverThreads();

private:
    MergeFilesConfig spillSources();
    QStringList tempListing() const;
    QList<QStringList> expectedRows() const;
    QString expectedCsv() const;

    // Sources and spills live in separate folders, so the input files do not show up in
    // tempListing. Replacing or destroying a pointer also deletes its folder from disk.
    std::unique_ptr<QTemporaryDir> inputs;
    std::unique_ptr<QTemporaryDir> temp;
    QByteArray savedTmp;
    // Written by spillSources and read by expectedRows, so the sources must be made before the
    // expectation.
    int fillerRows = 0;
};

namespace {

// The value counts MiB of estimated output, taken as eight times the input size, so a value of 1
// spills from 131072 input bytes.
const char *const thresholdVariable = "ZELBRIX_MERGE_SPILL_THRESHOLD_MB";

// The reference form of one CSV field, written out the long way.
QString csvField(const QString &text)
{
    // Only a comma, a quote, a line feed or a carriage return calls for quotes. Blanks do not, so
    // the field of three spaces under key 4 is written as it is.
    bool quote = false;
    for (const QChar c : text)
        quote = quote || c == u',' || c == u'"' || c == u'\n' || c == u'\r';
    if (!quote)
        return text;
    QString quoted = QStringLiteral("\"");
    // An inner quote is doubled, so say "hi" becomes "say ""hi""".
    for (const QChar c : text) {
        if (c == u'"')
            quoted += u'"';
        quoted += c;
    }
    return quoted + u'"';
}

} // namespace

void TestMergeSpill::init()
{
    // Both folders are made while TMPDIR still has its old value, which keeps inputs outside temp.
    inputs = std::make_unique<QTemporaryDir>();
    temp = std::make_unique<QTemporaryDir>();
    // The system's temporary folder of this test is a folder of its own, so a stray spill file
    // shows in its listing.
    savedTmp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp->path()));
    // A threshold already set in the environment of the test run would otherwise change the result
    // of the unset row.
    qunsetenv(thresholdVariable);
}

void TestMergeSpill::cleanup()
{
    qunsetenv(thresholdVariable);
    // qgetenv gives an empty array for an unset variable as well as for an empty one, and both end
    // up unset here.
    if (savedTmp.isEmpty())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", savedTmp);
}

QStringList TestMergeSpill::tempListing() const
{
    // Spills go to the process's own folder inside it; the lock that marks that folder as in
    // use is no spill.
    QStringList names;
    // Hidden files are listed too, so a leftover whose name begins with a dot is not missed.
    QDirIterator it(temp->path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        // The relative path includes the subfolder, so the lock is skipped only inside one. A
        // .owner.lock directly in the temporary folder has no slash before it and would be listed.
        const QString name = QDir(temp->path()).relativeFilePath(it.next());
        if (!name.endsWith(QLatin1String("/.owner.lock")))
            names.append(name);
    }
    // QDirIterator promises no order, and the listings are compared as whole lists.
    names.sort();
    return names;
}

void TestMergeSpill::threshold_data()
{
    // The value is put in the environment only when set is true, which tells an empty variable
    // from a missing one. spillsFrom is the smallest input size in bytes that must spill.
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<bool>("set");
    QTest::addColumn<qint64>("spillsFrom");

    const qint64 mib = 1024 * 1024;
    // 1536 MiB of output divided by the factor of eight gives 192 MiB of input. The rows with a
    // refused value expect this default.
    const qint64 standard = 1536 * mib / 8;
    QTest::newRow("512") << QByteArray("512") << true << 512 * mib / 8;
    QTest::newRow("512 with spaces") << QByteArray(" 512 ") << true << 512 * mib / 8;
    QTest::newRow("1") << QByteArray("1") << true << mib / 8;
    QTest::newRow("1.5") << QByteArray("1.5") << true << standard;
    QTest::newRow("abc") << QByteArray("abc") << true << standard;
    QTest::newRow("0") << QByteArray("0") << true << standard;
    QTest::newRow("-5") << QByteArray("-5") << true << standard;
    // A plus sign is refused as well, though the digits after it would be valid.
    QTest::newRow("+5") << QByteArray("+5") << true << standard;
    QTest::newRow("empty") << QByteArray("") << true << standard;
    // 8796093022208 is 2^43, and times 2^20 bytes it makes 2^63, one more than a qint64 can hold.
    // The value is refused, not clamped.
    QTest::newRow("one above the largest") << QByteArray("8796093022208") << true << standard;
    QTest::newRow("unset") << QByteArray() << false << standard;
}

// Checks both sides of the limit and the extremes. A quarter of LLONG_MAX is 2^61 - 1, and eight
// times that is 2^64 - 8, which in 64 bits would wrap to -8 and look like a tiny merge.
void TestMergeSpill::threshold()
{
    QFETCH(QByteArray, value);
    QFETCH(bool, set);
    QFETCH(qint64, spillsFrom);

    if (set)
        qputenv(thresholdVariable, value);
    // The limit is inclusive. For 512, an input of 67108864 bytes times eight is exactly 512 MiB
    // and spills, while one byte less ends eight bytes below it and does not.
    QVERIFY(MergeFilesExecutor::shouldSpillMergeOutput(false, spillsFrom));
    QVERIFY(!MergeFilesExecutor::shouldSpillMergeOutput(false, spillsFrom - 1));
    // The first argument is the preview flag, which wins over the size, even at LLONG_MAX.
    QVERIFY(!MergeFilesExecutor::shouldSpillMergeOutput(true, spillsFrom));
    QVERIFY(!MergeFilesExecutor::shouldSpillMergeOutput(true, LLONG_MAX));
    // The estimate saturates rather than wrapping round to a small number.
    QVERIFY(MergeFilesExecutor::shouldSpillMergeOutput(false, LLONG_MAX / 4));
    QVERIFY(!MergeFilesExecutor::shouldSpillMergeOutput(false, 0));
}

// Writes a.csv and b.csv into inputs and returns a config that joins them on ID. The first rows
// hold the hard cases: a comma, quotes, a line feed and a lone carriage return inside fields, a
// field of blanks, a header with a comma, and keys found in just one file.
MergeFilesConfig TestMergeSpill::spillSources()
{
    // About 65 KiB each, so that eight times their sum passes one MiB.
    QByteArray a = "ID,Text\n1,\"a,b\"\n2,\"say \"\"hi\"\"\"\n3,\"line\nbreak\"\n4,   \n";
    QByteArray b = "ID,\"Oth,er\"\n1,x\n3,\"r\rs\"\n5,only here\n";
    fillerRows = 0;
    // The loop ends at 133120 bytes or more, which times eight is at least 1064960 and so above
    // the 1048576 of a threshold of 1. With a total under 131072 the merges would stay in memory.
    while (a.size() + b.size() < 130 * 1024) {
        // Filler ids start at 10 so that they cannot match the keys 1 to 5 above.
        const QByteArray id = QByteArray::number(10 + fillerRows);
        a += id + ",filler text for row " + id + '\n';
        b += id + ",other text of row " + id + '\n';
        ++fillerRows;
    }
    MergeFilesConfig config;
    config.keyColumns = { QStringLiteral("ID") };
    config.sources = { source(writeFile(*inputs, QStringLiteral("a.csv"), a)),
                       source(writeFile(*inputs, QStringLiteral("b.csv"), b)) };
    return config;
}

QList<QStringList> TestMergeSpill::expectedRows() const
{
    // The first row is the header, where each value column carries its file's name in front. Key 2
    // is missing from b and gets an empty cell, while the blanks of key 4 are kept.
    QList<QStringList> rows = {
        { "ID", "a.Text", "b.Oth,er" }, { "1", "a,b", "x" }, { "2", "say \"hi\"", "" },
        { "3", "line\nbreak", "r\rs" }, { "4", "   ", "" },
    };
    for (int r = 0; r < fillerRows; ++r) {
        const QString id = QString::number(10 + r);
        rows.append({ id, QStringLiteral("filler text for row ") + id,
                      QStringLiteral("other text of row ") + id });
    }
    // Keys come in the order they are first met, a.csv before b.csv. Key 5 is only in b, so it
    // follows every filler row although b lists it ahead of them.
    rows.append({ "5", "", "only here" });
    return rows;
}

QString TestMergeSpill::expectedCsv() const
{
    QString csv;
    for (const QStringList &row : expectedRows()) {
        QStringList fields;
        for (const QString &text : row)
            fields.append(csvField(text));
        // The last row ends in a line feed as well. The header goes through the same quoting, so
        // b.Oth,er is written in quotes.
        csv += fields.join(u',') + u'\n';
    }
    return csv;
}

void TestMergeSpill::spilledFileHoldsTheTable()
{
    qputenv(thresholdVariable, "1");
    const MergeFilesConfig config = spillSources();
    bool endReported = false;
    const MergeFilesResult result
        = MergeFilesExecutor::execute(config, false, [&endReported](float f) {
              // Each call overwrites the flag, so it is true at the end only if the last progress
              // reported was exactly 1.
              endReported = f == 1.0f;
              return true;
          });
    QVERIFY2(result.errorText.isEmpty(), qPrintable(result.errorText));
    QVERIFY(!result.model);
    QVERIFY(result.finished && !result.truncated);
    QVERIFY(endReported);
    const QFileInfo info(result.outputFilePath);
    QVERIFY(info.isAbsolute() && info.isFile());
    // In the process's own folder, which the next start removes if this run is killed.
    QCOMPARE(QFileInfo(info.absolutePath()).absolutePath(), QDir(temp->path()).absolutePath());
    QVERIFY(ScratchFolder::isScratchFolderName(QFileInfo(info.absolutePath()).fileName()));
    QVERIFY(info.fileName().startsWith(QLatin1String("Zelbrix_Merge_")));
    QVERIFY(info.fileName().endsWith(QLatin1String(".csv")));

    QFile file(result.outputFilePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QCOMPARE(bytes, expectedCsv().toUtf8());
    QVERIFY(bytes.endsWith('\n'));
    // EF BB BF is the UTF-8 byte order mark, which must not stand before the header.
    QVERIFY(!bytes.startsWith("\xEF\xBB\xBF"));
    // The receiver owns the file; the run leaves it where it is.
    QVERIFY(QFile::remove(result.outputFilePath));
}

void TestMergeSpill::previewNeverSpills()
{
    qputenv(thresholdVariable, "1");
    const MergeFilesResult result = MergeFilesExecutor::execute(spillSources(), true, {});
    // The result carries a plain pointer. Taking it over at once frees the model even when a check
    // below returns early.
    std::unique_ptr<TableModel> model(result.model);
    QVERIFY(model);
    QVERIFY(result.outputFilePath.isEmpty());
    QVERIFY(tempListing().isEmpty());
}

void TestMergeSpill::cancelDuringRowsRemovesTheFile()
{
    qputenv(thresholdVariable, "1");
    const MergeFilesConfig config = spillSources();
    const QStringList before = tempListing();
    int rowChecks = 0;
    const MergeFilesResult result = MergeFilesExecutor::execute(config, false, [&](float f) {
        // The third report between 0.72 and 1 makes the callback return false, and so does each
        // later one, since the count never falls.
        if (f > 0.72f && f < 1.0f)
            ++rowChecks;
        // A few rows are written before the cancel.
        return rowChecks < 3;
    });
    QVERIFY(result.canceled);
    QCOMPARE(result.errorText, QStringLiteral("Merge canceled."));
    QVERIFY(result.outputFilePath.isEmpty() && !result.model);
    QCOMPARE(tempListing(), before);
}

void TestMergeSpill::failedWriteRemovesTheFile()
{
    qputenv(thresholdVariable, "1");
    // The sources are written before the limit applies, because each is far larger than 8192
    // bytes.
    const MergeFilesConfig config = spillSources();
    const QStringList before = tempListing();
    MergeFilesResult result;
    {
        // A disk that fills up after a few KiB of output.
        FileSizeLimit limit(8192);
        QVERIFY(limit.isActive());
        result = MergeFilesExecutor::execute(config, false, {});
    }
    // Output may be buffered, so the failure can surface while a row is written or only when the
    // file is finished. Either message is accepted.
    QVERIFY2(
        result.errorText.startsWith(QLatin1String("Failed to write merge output: "))
            || result.errorText.startsWith(QLatin1String("Failed to finalize merge output file: ")),
        qPrintable(result.errorText));
    QVERIFY(!result.canceled && !result.model && result.outputFilePath.isEmpty());
    QCOMPARE(tempListing(), before);
}

void TestMergeSpill::shortWriteIsReported()
{
    // On Linux each write to /dev/full fails for lack of space. Without a buffer that happens
    // inside the call; with one, the short row would be accepted and fail only at the flush.
    QFile full(QStringLiteral("/dev/full"));
    QVERIFY(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    QString error;
    QVERIFY(!MergeFilesExecutor::writeMergeCsvRow(
        full, { QStringLiteral("a"), QStringLiteral("b") }, error));
    QVERIFY2(error.startsWith(QLatin1String("Failed to write merge output: ")), qPrintable(error));
    // A reason must follow the prefix.
    QVERIFY(error.size() > int(qstrlen("Failed to write merge output: ")));

    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    error.clear();
    QVERIFY(MergeFilesExecutor::writeMergeCsvRow(buffer, {}, error));
    QVERIFY(MergeFilesExecutor::writeMergeCsvRow(
        buffer, { QStringLiteral(""), QStringLiteral(" "), QStringLiteral("é,\"") }, error));
    // The row without fields is a bare line feed. In the second row the empty and blank fields
    // stay unquoted, while the third is quoted, its quote doubled and its é written as C3 A9.
    QCOMPARE(buffer.data(), QByteArray("\n, ,\"\xC3\xA9,\"\"\"\n"));
    QVERIFY(error.isEmpty());
}

void TestMergeSpill::outputSplitOverThreads_data()
{
    QTest::addColumn<bool>("spill");
    QTest::addColumn<int>("threads");

    for (const bool spill : { true, false }) {
        for (const int threads : { 1, 4 })
            QTest::addRow("%s, %d threads", spill ? "spill file" : "in memory", threads)
                << spill << threads;
    }
}

void TestMergeSpill::outputSplitOverThreads()
{
    QFETCH(bool, spill);
    QFETCH(int, threads);

    // Blocks of a few rows, so that the rows of every block are built on some thread and the
    // output must still come in row order.
    ThreadPool::setThreadLimit(threads);
    ThreadPool::setSmallestBlock(7);
    // Both settings are static and outlast the test, and a failed check returns early, so a guard
    // resets them.
    const auto restore = qScopeGuard([] {
        ThreadPool::setThreadLimit(0);
        ThreadPool::setSmallestBlock(0);
    });
    if (spill)
        qputenv(thresholdVariable, "1");
    // In the in-memory case the variable is unset, and about 130 KiB of input is far below the
    // default limit. spillSources runs here, before the expectation reads the filler count.
    const MergeFilesResult result = MergeFilesExecutor::execute(spillSources(), false, {});
    std::unique_ptr<TableModel> model(result.model);
    QVERIFY2(result.errorText.isEmpty(), qPrintable(result.errorText));
    if (spill) {
        QVERIFY(!model);
        QFile file(result.outputFilePath);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), expectedCsv().toUtf8());
        file.close();
        QVERIFY(QFile::remove(result.outputFilePath));
        return;
    }
    QVERIFY(model && result.outputFilePath.isEmpty());
    QAbstractItemModelTester tester(model.get());
    QStringList expected;
    // The expected text has the header and more than 2,000 rows, so a block out of place breaks
    // the comparison.
    for (const QStringList &row : expectedRows())
        expected.append(row.join(QLatin1Char('|')));
    QCOMPARE(tableText(*model), expected.join(QLatin1Char('\n')));
}

QTEST_MAIN(TestMergeSpill)
#include "tst_merge_spill.moc"
