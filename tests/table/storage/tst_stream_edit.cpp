// The stream-edit storage: cells read from the source file, parsing across block ends, the
// switch to and from the in-memory storage, and saving with its reload, its failures and
// readers on other threads.

#include "table/storage/cellspanreader.h"
#include "table/storage/csvparallelscan.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include "support/cellindex.h"
#include "support/testfiles.h"

#include "core/blockdigest.h"
#include "core/recoveryerror.h"
#include "core/threadpool.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <atomic>
#include <climits>
#include <memory>
#include <numeric>
#include <random>
#include <thread>

namespace {

// Gives the pool and the split load back their own limits at the end of a test that set them.
struct ScanLimitsRestore
{
    // The deleted copy operations below keep the compiler from supplying a default constructor, so
    // it is asked for here.
    ScanLimitsRestore() = default;
    // A copy would reset the limits when it went out of scope, in the middle of a test that still
    // needs them.
    ScanLimitsRestore(const ScanLimitsRestore &) = delete;
    ScanLimitsRestore &operator=(const ScanLimitsRestore &) = delete;
    // The reset sits in a destructor because a failing QVERIFY or QCOMPARE returns from the test
    // function at once; a reset written at the end of the test would be skipped and the next test
    // would run under foreign limits.
    ~ScanLimitsRestore()
    {
        ThreadPool::setThreadLimit(0);
        CsvParallelScan::setChunkBytesForTesting(0);
    }
};

QByteArray bytesOf(const CharVec &v)
{
    // The size is passed along, so null bytes inside a cell, as in UTF-16 text, do not cut the
    // copy short.
    return QByteArray(v.data(), qsizetype(v.size()));
}

// Callers pass string literals, which become a QByteArray first; that conversion stops at a null
// byte, so a cell holding one needs a QByteArray built with its length.
CharVec vecOf(const QByteArray &b)
{
    return CharVec(b.begin(), b.end());
}

QByteArray utf16le(const QString &text)
{
    // Built byte by byte, low byte first, so the result does not depend on the byte order of the
    // machine. No mark is written: U+2200 gives the bytes 00 22 and nothing before them. A
    // character outside the basic plane passes through as its two surrogates.
    QByteArray out;
    for (const QChar ch : text) {
        out += char(ch.unicode() & 0xFF);
        out += char(ch.unicode() >> 8);
    }
    return out;
}

struct Params
{
    // The defaults are the plain case, a comma in UTF-8 under RFC_4180; a data row changes just
    // the field it is about. Encoding and standard are held as int and cast to their enums in
    // configure.
    QString delimiter = QStringLiteral(",");
    int encoding = UTF8;
    int standard = RFC_4180;
};

void configure(EditableDataContainer &c, const QString &path, const Params &p)
{
    // Sets the path and the parse settings but starts no load, so a test can still set a block
    // size, a preview or a row limit before it calls loadCSV.
    c.setFilePath(path);
    c.setDelimiters(p.delimiter, p.delimiter);
    c.setEncoding(EncodingType(p.encoding));
    c.setParsingStandard(ParsingStandard(p.standard));
}

// Every cell of both tables, compared through cellBytes; empty when they agree.
QString firstDifference(const AbstractDataContainer &a, const AbstractDataContainer &b)
{
    // The sizes are compared first, since the loops below take their bounds from the first table
    // and use them to index both.
    if (a.rowCount() != b.rowCount() || a.colCount() != b.colCount())
        return QStringLiteral("size %1x%2 against %3x%4")
            .arg(a.rowCount())
            .arg(a.colCount())
            .arg(b.rowCount())
            .arg(b.colCount());
    for (int r = 0; r < a.rowCount(); ++r) {
        for (int c = 0; c < a.colCount(); ++c) {
            // The first difference in row order ends the search. The bytes are reported in hex
            // because a cell may hold line breaks or half of a wide character that would not show
            // in a message: the cell b,c reads as 622c63.
            if (a.cellBytes(r, c) != b.cellBytes(r, c))
                return QStringLiteral("cell (%1, %2): '%3' against '%4'")
                    .arg(r)
                    .arg(c)
                    .arg(QString::fromLatin1(bytesOf(a.cellBytes(r, c)).toHex()),
                         QString::fromLatin1(bytesOf(b.cellBytes(r, c)).toHex()));
        }
    }
    return {};
}

QStringList switchFiles()
{
    // The temporary folder is shared with whatever else runs on the machine, so a test compares
    // this list before and after instead of expecting it to be empty. QDir sorts by name unless
    // told otherwise, which lets the two lists be compared directly.
    return QDir(QDir::tempPath())
        .entryList({ QStringLiteral("zelbrix_stream_switch_*.csv") }, QDir::Files);
}

// Fails the commit the way a full disk or a locked target does.
class FailingCommit : public StreamEditDataContainer
{
public:
    // Read at the moment of the commit, so a test can switch it off again and save a second time
    // with the same object.
    bool failCommit = false;
    // Lets the commit succeed and then takes the file away, so that the step that fails is the
    // reload and not the save.
    bool removeAfterCommit = false;
    bool commitSaveFile(QSaveFile &file) override
    {
        // After cancelWriting, QSaveFile::commit returns false and the target keeps its old
        // contents, so the base method runs its ordinary failure path.
        if (failCommit)
            file.cancelWriting();
        const bool ok = StreamEditDataContainer::commitSaveFile(file);
        if (ok && removeAfterCommit)
            QFile::remove(file.fileName());
        // The result is still true after the removal: the caller has to believe the file is in
        // place and go on to open it.
        return ok;
    }
};

// Plain rows of one column padded to exactly length bytes, each line ending in LF, so that a
// save of them unedited writes the same bytes.
QByteArray plainRowsOf(qint64 length)
{
    // The length must be at least 1, for the final LF. At 40 bytes or less there are no numbered
    // rows, just one row of filler.
    QByteArray bytes;
    bytes.reserve(qsizetype(length));
    // A numbered row takes 20 bytes and its digits, at most 30 for an int, so stopping 40 bytes
    // short always leaves room for the filler row. For a length of 64, rows 0 and 1 take 21 bytes
    // each and the loop ends at 42.
    for (int row = 0; bytes.size() + 40 < length; ++row)
        bytes += "row " + QByteArray::number(row) + " of plain cells\n";
    // The filler makes up the exact length: at 42 of 64 bytes it is 21 times x and the LF, 22
    // bytes in all.
    bytes += QByteArray(qsizetype(length - bytes.size() - 1), 'x') + '\n';
    return bytes;
}

// Changes the saved file right after the commit, before the reload opens it: in place, or by
// putting another file of the same size under its name.
class ChangedAfterCommit : public StreamEditDataContainer
{
public:
    // Must have the size of the saved file if the test is to show that a size check alone would
    // miss the change.
    QByteArray replacement;
    bool inPlace = true;
    bool commitSaveFile(QSaveFile &file) override
    {
        // The real commit has to come first; it puts the saved file under its final name, which is
        // what the code below then changes.
        if (!StreamEditDataContainer::commitSaveFile(file))
            return false;
        // QSaveFile::fileName gives the name of the target, not that of the temporary file it
        // writes to.
        const QString path = file.fileName();
        const QString other = path + QStringLiteral(".other");
        // Opening the path itself for writing truncates the saved file and keeps it the same file.
        // Writing under another name makes a second file, which takes over the path below.
        QFile out(inPlace ? path : other);
        if (!out.open(QIODevice::WriteOnly) || out.write(replacement) != replacement.size())
            return false;
        // Closing flushes the bytes. Without it the rename or the reload could meet a file that is
        // still partly in the buffer.
        out.close();
        // QFile::rename does not overwrite an existing file, so the saved one has to be removed
        // first.
        return inPlace || (QFile::remove(path) && QFile::rename(other, path));
    }
};

} // namespace

// Lets Params be the type of a test data column, for addColumn and QFETCH. The macro has to stand
// at global scope, outside the unnamed namespace that holds the type.
Q_DECLARE_METATYPE(Params)

class TestStreamEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void saveProgressEndsWithTheFileInPlace_data();
    void saveProgressEndsWithTheFileInPlace();

    void readsCellsFromTheFile_data();
    void readsCellsFromTheFile();
    void parsesAcrossBlockEnds_data();
    void parsesAcrossBlockEnds();
    void previewParsesOneBlockWithoutHash();
    void cancelledLoadEmitsNoFinish();
    void failedOpenIsReported();
    void inMemoryLongDelimiterFeedsHash();

    void saveReloadsTheSavedFile();
    void reloadKnowsTheSavedFilesDigest_data();
    void reloadKnowsTheSavedFilesDigest();
    void reloadTakesTheRowsTheSaveWrote_data();
    void reloadTakesTheRowsTheSaveWrote();
    void reloadDigestsAFileChangedAfterTheCommit_data();
    void reloadDigestsAFileChangedAfterTheCommit();
    void saveOverOwnPathReadsNewFile();
    void failedCommitKeepsSource();
    void changedSourceFailsSave_data();
    void changedSourceFailsSave();
    void reopenedChangedSourceIsNotRead();
    void failedReloadLeavesItUnusable();
    void readersDuringSaveSeeOldEmptyOrNew();
    void readHoldsEndInAnyOrderBeforeASave();

    void switchKeepsCellsAndRemovesFile();
    void switchOfEmptyTable();
    void saveFromSwitchedInDropsSwitchFile();
    void failedSwitchFileResetsStorage();
    void largeLoadReportsInSteps();
    void packedIndexOfManyRowsReadsBack_data();
    void packedIndexOfManyRowsReadsBack();
    void splitLoadDigestsEveryByte_data();
    void splitLoadDigestsEveryByte();
    void fileBytesFailsOnShortSource();

private:
    // Holds the files of the running test. Destroying the object deletes the folder with
    // everything in it.
    std::unique_ptr<QTemporaryDir> dir;
    // Writes into the folder of the current test and returns the full path; init must have run
    // before it.
    QString write(const QString &name, const QByteArray &bytes)
    {
        return writeFileIn(*dir, name, bytes);
    }
};

void TestStreamEdit::init()
{
    // QTest calls init before each test function and again for each of its data rows, so every row
    // starts in an empty folder. Assigning the new one deletes the folder of the row before.
    dir = std::make_unique<QTemporaryDir>();
    // A failure in init makes QTest skip the test function, so the tests can use the folder
    // without checking it.
    QVERIFY(dir->isValid());
}

void TestStreamEdit::readsCellsFromTheFile_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Params>("params");
    // Each variant starts from the defaults and changes one field, so a failing row points at that
    // one setting.
    Params utf16;
    utf16.encoding = UTF16LE;
    Params twoChar;
    twoChar.delimiter = QStringLiteral("::");
    Params none;
    none.delimiter = QString();
    Params plain;
    plain.standard = DELIMITER;
    // Two rows of two cells: a and b,c, then x and y with a CRLF between them, and say "hi". The
    // doubled quotes must come out as single ones.
    QTest::newRow("quoted cells with a delimiter and line breaks")
        << QByteArray("a,\"b,c\"\r\n\"x\r\ny\",\"say \"\"hi\"\"\"\r\n") << Params();
    // The second row has one cell where the first has three, and the third ends in a delimiter,
    // which leaves an empty cell after e.
    QTest::newRow("short rows and a trailing delimiter")
        << QByteArray("a,b,c\nd\ne,\n") << Params();
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF\xE2\x88\x80,\xE4\xB8\x80\n")
                                << Params();
    // The quoted cell starts with the bytes 22 00, 00 22, 00 4E. The last byte of the second unit
    // and the first of the third also read 22 00, the pattern of a quote, at the odd offset 3: a
    // search that ignored the unit boundaries would end the cell there.
    QTest::newRow("UTF-16LE with a quoted pair of wide characters")
        << utf16le(QStringLiteral("\"\u2200\u4E00\",b\r\nc,\"d\"\"e\"\n")) << utf16;
    QTest::newRow("two-character delimiter") << QByteArray("a::b::\"c::d\"\ne::f\n") << twoChar;
    QTest::newRow("no delimiter") << QByteArray("one, two\n\"three\"\n") << none;
    QTest::newRow("delimiter only keeps quotes") << QByteArray("\"a\",b\n") << plain;
    // The quote is opened and never closed, so the file ends inside a quoted cell as well as
    // without a line break.
    QTest::newRow("no final line break") << QByteArray("a,\"b") << Params();
}

void TestStreamEdit::readsCellsFromTheFile()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Params, params);
    const QString path = write(QStringLiteral("in.csv"), bytes);
    // The in-memory load of the same file is the yardstick: the test asks for agreement between
    // the two storages and spells out no expected cells.
    EditableDataContainer memory;
    configure(memory, path, params);
    QVERIFY(memory.loadCSV());
    StreamEditDataContainer stream;
    configure(stream, path, params);
    // The spy has to be connected before the load, as it records only what is emitted after its
    // construction.
    QSignalSpy finished(&stream, &AbstractDataContainer::loadFinishedSignal);
    QVERIFY(stream.loadCSV());
    QCOMPARE(finished.count(), 1);
    // An empty buffer shows that the cells compared below come from the file and not from a copy
    // held in memory.
    QVERIFY(stream.buffer.empty());
    QCOMPARE(stream.sourceFilePath(), path);
    const QString diff = firstDifference(memory, stream);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(stream.lineEndingsFound(), memory.lineEndingsFound());
    // A streaming load hashes what it reads: the digest of the whole file, from the load.
    QCOMPARE(stream.loadedSourceDigest(), BlockDigest::ofBytes(bytes.constData(), bytes.size()));
}

void TestStreamEdit::parsesAcrossBlockEnds_data()
{
    QTest::addColumn<Params>("params");
    QTest::addColumn<qint64>("block");
    Params utf16;
    utf16.encoding = UTF16LE;
    Params twoChar;
    twoChar.delimiter = QStringLiteral("::");
    Params twoChar16 = twoChar;
    twoChar16.encoding = UTF16LE;
    Params none;
    none.delimiter = QString();
    // Ends at multiples of 1, 3 and 7 bytes fall inside two-byte units, CRLF pairs, doubled quotes
    // and the two-character delimiter; 64 and 1000 leave longer runs between the ends. The loop
    // variable is qint64 because the streamed value must have the very type of its column.
    for (const qint64 block : { 1, 3, 7, 64, 1000 }) {
        QTest::addRow("comma, blocks of %lld", block) << Params() << block;
        QTest::addRow("UTF-16LE, blocks of %lld", block) << utf16 << block;
        QTest::addRow("two characters, blocks of %lld", block) << twoChar << block;
        QTest::addRow("two characters UTF-16LE, blocks of %lld", block) << twoChar16 << block;
        QTest::addRow("no delimiter, blocks of %lld", block) << none << block;
    }
}

void TestStreamEdit::parsesAcrossBlockEnds()
{
    QFETCH(Params, params);
    QFETCH(qint64, block);
    // The block size goes into the seed, so each size gets a text of its own while the five kinds
    // of parameters share it. The seed is fixed, and mt19937 gives the same numbers everywhere, so
    // a failure can be repeated.
    const unsigned seed = 20261221u + unsigned(block);
    std::mt19937 rng(seed);
    // The pieces are chosen to collide when joined: a lone CR before a LF makes a CRLF, a colon
    // before a double one makes three, and quotes open and close anywhere. The two wide characters
    // bring a byte equal to a quote in UTF-16.
    const QStringList pieces {
        QStringLiteral("a"),  QStringLiteral("\""), QStringLiteral("\r\n"),
        QStringLiteral("\n"), QStringLiteral("\r"), QStringLiteral(","),
        QStringLiteral("::"), QStringLiteral(":"),  QStringLiteral("\u2200\u4E00"),
        QStringLiteral("xyz")
    };
    QString text;
    for (int i = 0; i < 600; ++i)
        text += pieces[int(rng() % unsigned(pieces.size()))];
    // Neither form gets a mark, so the parser has to go by the encoding that is set.
    const QByteArray bytes = params.encoding == UTF16LE ? utf16le(text) : text.toUtf8();
    const QString path = write(QStringLiteral("random.csv"), bytes);

    EditableDataContainer memory;
    configure(memory, path, params);
    QVERIFY(memory.loadCSV());
    StreamEditDataContainer stream;
    configure(stream, path, params);
    // Has to be set before loadCSV, which reads in blocks of this size.
    stream.loadBlockBytes = block;
    QVERIFY(stream.loadCSV());
    const QString diff = firstDifference(memory, stream);
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("seed %1: ").arg(seed) + diff));
    // Random quotes can leave the text open at its end, so both loads must also agree on whether
    // they count as partial.
    QCOMPARE(stream.partialLoad, memory.partialLoad);
    // The digest must be that of the bytes alone, whatever the size of the blocks they were read
    // in.
    QCOMPARE(stream.loadedSourceDigest(), BlockDigest::ofBytes(bytes.constData(), bytes.size()));
}

void TestStreamEdit::previewParsesOneBlockWithoutHash()
{
    // Fifteen bytes to the row, the LF included; the expected row count below is worked out from
    // this.
    QByteArray row("aaaa,bbbb,cccc\n");
    QByteArray bytes;
    // The file runs at least 1000 bytes past the preview, so the preview cannot reach the end of
    // the file by chance.
    while (bytes.size() < EditableDataContainer::previewBytes + 1000)
        bytes += row;
    const QString path = write(QStringLiteral("big.csv"), bytes);
    StreamEditDataContainer stream;
    configure(stream, path, Params());
    stream.preview = true;
    QVERIFY(stream.loadCSV());
    // The whole rows that fit into the preview and one more for the row its end cuts. With a
    // preview of 100 bytes that would be 100 / 15 = 6 whole rows, and the 10 bytes left over make
    // a seventh.
    QCOMPARE(stream.rowCount(), int(EditableDataContainer::previewBytes / row.size()) + 1);
    QVERIFY(stream.partialLoad);
    // A hash over part of the file would not be the digest of the file, so a preview hashes
    // nothing and reports an empty digest.
    QCOMPARE(stream.bytesHashed, quint64(0));
    QVERIFY(stream.loadedSourceDigest().isEmpty());
}

void TestStreamEdit::cancelledLoadEmitsNoFinish()
{
    const QString path = write(QStringLiteral("in.csv"), "a,b\nc,d\n");
    StreamEditDataContainer stream;
    configure(stream, path, Params());
    QSignalSpy finished(&stream, &AbstractDataContainer::loadFinishedSignal);
    QSignalSpy failed(&stream, &AbstractDataContainer::loadFailedSignal);
    // Set before the load starts, so loadCSV meets the flag however short the file is.
    stream.setCancelled(true);
    QVERIFY(!stream.loadCSV());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 1);
    // The empty text is what tells a cancelled load from a failed one, which arrives through the
    // same signal. The first call to first takes the emission, the second its first argument.
    QVERIFY(failed.first().first().toString().isEmpty());
}

void TestStreamEdit::failedOpenIsReported()
{
    StreamEditDataContainer stream;
    // filePath only builds the name; the file is not created, so the open has to fail.
    configure(stream, dir->filePath(QStringLiteral("missing.csv")), Params());
    QSignalSpy failed(&stream, &AbstractDataContainer::loadFailedSignal);
    QVERIFY(!stream.loadCSV());
    QCOMPARE(failed.count(), 1);
    QVERIFY(!stream.loadErrorText.isEmpty());
    // A failed open must leave no source path behind, or later reads would take the table for one
    // that has a file.
    QVERIFY(stream.streamSourcePath.isEmpty());
    QCOMPARE(stream.rowCount(), 0);
}

void TestStreamEdit::inMemoryLongDelimiterFeedsHash()
{
    const QByteArray bytes("a::b\nc::d\n");
    const QString path = write(QStringLiteral("in.csv"), bytes);
    EditableDataContainer memory;
    Params p;
    p.delimiter = QStringLiteral("::");
    configure(memory, path, p);
    QVERIFY(memory.loadCSV());
    // The two-character delimiter takes the in-memory storage through a load that hashes as it
    // reads: all 10 bytes of the file, delimiters and line breaks included.
    QCOMPARE(memory.bytesHashed, quint64(bytes.size()));
    QCOMPARE(memory.sourceDigestValue, BlockDigest::ofBytes(bytes.constData(), bytes.size()));
    // A whole-file load leaves its digest to be computed on demand.
    EditableDataContainer whole;
    // The same file with the default comma. One character is enough to choose the whole-file load,
    // which hashes nothing on the way.
    configure(whole, path, Params());
    QVERIFY(whole.loadCSV());
    QVERIFY(whole.loadedSourceDigest().isEmpty());
}

void TestStreamEdit::reloadKnowsTheSavedFilesDigest_data()
{
    QTest::addColumn<qint64>("length");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("threads");
    // The lengths sit around this size because the digest is built from blocks: an off-by-one
    // would show at one byte less, at the exact size or at one byte more.
    const qint64 block = BlockDigest::blockBytes;
    QTest::newRow("a few rows") << qint64(64) << false << int(UTF8) << 4;
    QTest::newRow("one block less a byte") << block - 1 << false << int(UTF8) << 4;
    QTest::newRow("exactly one block") << block << false << int(UTF8) << 4;
    QTest::newRow("a block and a byte") << block + 1 << false << int(UTF8) << 4;
    QTest::newRow("many blocks") << 3 * block + 17 << false << int(UTF8) << 4;
    QTest::newRow("many blocks on one thread") << 3 * block + 17 << false << int(UTF8) << 1;
    // The length leaves out the mark. Here the three bytes of the UTF-8 mark push a text of
    // exactly one block over into a second one.
    QTest::newRow("a mark before a block of text") << block << true << int(UTF8) << 4;
    // The reverse case: three bytes short of a block, filled up to exactly one by the mark.
    QTest::newRow("a mark on one thread") << block - 3 << true << int(UTF8) << 1;
    // An even length, since it is halved to get the number of characters: block + 3 of them, two
    // bytes each.
    QTest::newRow("UTF-16 with its mark") << 2 * block + 6 << true << int(UTF16) << 4;
}

// The reload takes the digest of the bytes the save wrote instead of reading them again: it
// must be the one a load of the saved file computes, or the next save would take the file for
// changed (or, worse, a changed one for unchanged).
void TestStreamEdit::reloadKnowsTheSavedFilesDigest()
{
    QFETCH(qint64, length);
    QFETCH(bool, mark);
    QFETCH(int, encoding);
    QFETCH(int, threads);
    // Needs a name, as an unnamed object would be destroyed at the end of this statement, before
    // the limits are even set.
    const ScanLimitsRestore restore;
    ThreadPool::setThreadLimit(threads);
    // Small chunks send a small file through the split load as well.
    CsvParallelScan::setChunkBytesForTesting(threads > 1 ? 65536 : 0);
    // Each character becomes two bytes in UTF-16, so half the length in text gives the full length
    // in bytes.
    const QByteArray text = plainRowsOf(encoding == UTF16 ? length / 2 : length);
    const QByteArray bytes = encoding == UTF16 ? utf16le(QString::fromLatin1(text)) : text;
    const QString path = write(QStringLiteral("in.csv"), bytes);
    const QString target = dir->filePath(QStringLiteral("out.csv"));
    StreamEditDataContainer stream;
    Params params;
    params.encoding = encoding;
    configure(stream, path, params);
    // The rows end in LF; saving with the same line ending is what lets the output be compared
    // with the input byte for byte.
    stream.setLineEnding(UNIX);
    stream.writeBom = mark;
    QVERIFY(stream.loadCSV());
    QVERIFY2(stream.saveAs(target, false, false, {}, {}), qPrintable(stream.errorText));
    QByteArray onDisk;
    // Computed from the file on disk, independently of the container, so it can judge the digest
    // the container took over from its own save.
    QVERIFY(BlockDigest::ofFile(target, onDisk));
    const qint64 markBytes = !mark ? 0 : encoding == UTF16 ? 2 : 3;
    // The save must add the mark and nothing else. Were the size off, the block boundaries the
    // data rows aim at would not be those of the saved file.
    QCOMPARE(QFileInfo(target).size(), qint64(bytes.size()) + markBytes);
    QCOMPARE(stream.loadedSourceDigest().toHex(), onDisk.toHex());
    // The next save checks its source against that digest.
    const QString again = dir->filePath(QStringLiteral("again.csv"));
    // This save reads from the target, whose digest was never computed by a load. It is refused if
    // the digest taken over from the first save does not match the file.
    QVERIFY2(stream.saveAs(again, false, false, {}, {}), qPrintable(stream.errorText));
    QFile first(target);
    QFile second(again);
    QVERIFY(first.open(QIODevice::ReadOnly) && second.open(QIODevice::ReadOnly));
    QVERIFY(first.readAll() == second.readAll());
}

namespace {

// Rows of several shapes: quoted line breaks and delimiters, short rows and empty lines.
QByteArray mixedRows(int count)
{
    QByteArray bytes;
    for (int row = 0; row < count; ++row) {
        const QByteArray n = QByteArray::number(row);
        // The order of the tests decides rows that fit several: row 91 divides by 13 and 7 and is
        // an empty line, row 77 by 11 and 7 and is a short one. Row 0 divides by 13, so the file
        // begins with an empty line.
        if (row % 13 == 0)
            bytes += "\n";
        else if (row % 11 == 0)
            bytes += n + ",short\n";
        else if (row % 7 == 0)
            bytes += n + ",\"line\nbreak\",\"a,b\",\"x\"\"y\",z\n";
        else
            bytes += n + ",plain,cells,of,row\n";
    }
    // The widest rows have five cells, plain or quoted. The quoted ones span two lines of the
    // file, so its line breaks outnumber its rows.
    return bytes;
}

} // namespace

void TestStreamEdit::reloadTakesTheRowsTheSaveWrote_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<bool>("trailing");
    QTest::addColumn<bool>("mark");
    QTest::addColumn<bool>("leaveOutColumn");
    QTest::addColumn<bool>("reversed");
    // The bytes put into column 1 of some rows before the save; empty means that no cell is
    // edited.
    QTest::addColumn<QByteArray>("edit");
    // Whether the reload may take the rows as the save counted them.
    QTest::addColumn<bool>("layoutHolds");
    QTest::newRow("as loaded") << int(RFC_4180) << true << false << false << false << QByteArray()
                               << true;
    QTest::newRow("reversed, with edits of quotes and line breaks")
        << int(RFC_4180) << true << false << false << true << QByteArray("p\"q\nr,s") << true;
    QTest::newRow("short rows without trailing delimiters")
        << int(RFC_4180) << false << false << false << true << QByteArray("e") << true;
    QTest::newRow("a mark and a column left out")
        << int(RFC_4180) << true << true << true << false << QByteArray("e") << true;
    // Saved without quotes, a line break in a cell ends the row when the file is read back: the
    // rows the save counted are not the file's.
    QTest::newRow("delimiter only, an edit with a line break")
        << int(DELIMITER) << true << false << false << false << QByteArray("p\nq") << false;
    // The cell p,q is written without quotes and comes back as two cells, p and q, so the columns
    // the save counted are not the file's either.
    QTest::newRow("delimiter only, an edit with a delimiter")
        << int(DELIMITER) << true << false << false << false << QByteArray("p,q") << false;
}

// The reload of a saved file takes its rows from what the save wrote instead of counting them
// in a pass of its own: its index must be the one a load of that file builds, and where the
// save's count is not what a reader finds, the file is counted after all.
void TestStreamEdit::reloadTakesTheRowsTheSaveWrote()
{
    QFETCH(int, standard);
    QFETCH(bool, trailing);
    QFETCH(bool, mark);
    QFETCH(bool, leaveOutColumn);
    QFETCH(bool, reversed);
    QFETCH(QByteArray, edit);
    QFETCH(bool, layoutHolds);
    const ScanLimitsRestore restore;
    ThreadPool::setThreadLimit(4);
    // Small chunks send a small file through the split load, and its save writes many blocks.
    CsvParallelScan::setChunkBytesForTesting(4096);
    const QString path = write(QStringLiteral("in.csv"), mixedRows(6000));
    const QString target = dir->filePath(QStringLiteral("out.csv"));
    Params params;
    params.standard = standard;
    StreamEditDataContainer stream;
    // The source is loaded under the defaults whatever standard the row names, because its quoted
    // cells need RFC_4180 to be read as intended.
    configure(stream, path, Params());
    stream.setLineEnding(UNIX);
    QVERIFY(stream.loadCSV());
    // Switched after the load, so the tested standard applies to the save and its reload while the
    // cells in the table stay the same.
    stream.setParsingStandard(ParsingStandard(standard));
    stream.setSaveWithTrailingDelimiters(trailing);
    stream.writeBom = mark;
    if (reversed) {
        std::vector<int> order(std::size_t(stream.rowCount()));
        // Filled from the back: for three rows the last entry gets 0 and the first gets 2, which
        // gives 2, 1, 0, the rows in reverse.
        std::iota(order.rbegin(), order.rend(), 0);
        stream.permuteRows(order);
    }
    // Edits rows 1, 51, 101 and so on, so that edited cells are spread over the many blocks of the
    // save. This comes after the reversal, so the numbers are those of the new order.
    for (int row = 1; !edit.isEmpty() && row < stream.rowCount(); row += 50)
        QVERIFY(stream.setCellBytes(row, 1, vecOf(edit)));
    // The counter runs on across tests and data rows, so only its difference from here on means
    // anything.
    const int taken = CsvParallelScan::layoutsTaken();
    // The column at index 2 is left out of the saved file, so its rows are narrower than those of
    // the table they come from.
    const std::vector<int> leftOut = leaveOutColumn ? std::vector<int> { 2 } : std::vector<int> {};
    QVERIFY2(stream.saveAs(target, false, false, {}, leftOut), qPrintable(stream.errorText));
    QCOMPARE(CsvParallelScan::layoutsTaken() - taken, layoutHolds ? 1 : 0);

    StreamEditDataContainer fresh;
    // Loaded with the standard of the save, as the reload was; with the defaults the two could
    // split the same bytes differently.
    configure(fresh, target, params);
    QVERIFY(fresh.loadCSV());
    // The count has not moved since the reload: a plain load has no layout from a save to take and
    // counts the rows itself, which makes it a fair judge of the reload's index.
    QCOMPARE(CsvParallelScan::layoutsTaken() - taken, layoutHolds ? 1 : 0);
    QCOMPARE(stream.loadedRowCount, fresh.loadedRowCount);
    QCOMPARE(stream.loadedColCount, fresh.loadedColCount);
    QCOMPARE(stream.lineEndingsSeen, fresh.lineEndingsSeen);
    // Compares the indexes themselves. Equal cells alone would not prove that both loads found
    // them in the same places.
    QVERIFY(CellIndex(stream) == CellIndex(fresh));
    QCOMPARE(firstDifference(stream, fresh), QString());
}

void TestStreamEdit::reloadDigestsAFileChangedAfterTheCommit_data()
{
    QTest::addColumn<bool>("inPlace");
    QTest::newRow("rewritten in place") << true;
    QTest::newRow("replaced by another file") << false;
}

// The digest of the written bytes describes only the file the save left: a file changed
// before the reload opened it is digested as it is read, so that a later save knows what its
// rows come from.
void TestStreamEdit::reloadDigestsAFileChangedAfterTheCommit()
{
    QFETCH(bool, inPlace);
    const QByteArray original("a,b\nc,d\n");
    const QString path = write(QStringLiteral("in.csv"), original);
    const QString target = dir->filePath(QStringLiteral("out.csv"));
    ChangedAfterCommit stream;
    // Eight bytes, as many as the save writes for the original with LF line endings, so the size
    // does not give the change away.
    stream.replacement = "w,x\ny,z\n";
    stream.inPlace = inPlace;
    configure(stream, path, Params());
    stream.setLineEnding(UNIX);
    QVERIFY(stream.loadCSV());
    // The save still succeeds: the file was written and something could be loaded from its path,
    // even if it was changed in between.
    QVERIFY2(stream.saveAs(target, false, false, {}, {}), qPrintable(stream.errorText));
    // The z is from the replacement, where the saved table had d, so the rows are those of the
    // changed file.
    QCOMPARE(bytesOf(stream.cellBytes(1, 1)), QByteArray("z"));
    QByteArray onDisk;
    QVERIFY(BlockDigest::ofFile(target, onDisk));
    QCOMPARE(stream.loadedSourceDigest().toHex(), onDisk.toHex());
    // Makes sure the change really happened. With the old bytes still in place, the comparison
    // above would pass without showing anything.
    QVERIFY(onDisk != BlockDigest::ofBytes(original.constData(), original.size()));
}

void TestStreamEdit::saveReloadsTheSavedFile()
{
    const QByteArray original("a,\"b,c\"\nd,e\n");
    const QString path = write(QStringLiteral("in.csv"), original);
    const QString target = dir->filePath(QStringLiteral("out.csv"));
    StreamEditDataContainer stream;
    configure(stream, path, Params());
    QVERIFY(stream.loadCSV());
    QVERIFY(stream.setCellBytes(1, 1, vecOf("x")));
    // The table has two rows, so writing to row 2 adds a third; its other cell stays empty.
    QVERIFY(stream.setCellBytes(2, 0, vecOf("new")));
    const quint64 loadedCount = stream.resetCount();
    QVERIFY2(stream.saveAs(target, false, false, {}, {}), qPrintable(stream.errorText));
    // The reload's contents have a count of their own, above every count drawn before.
    QVERIFY(stream.resetCount() > loadedCount);
    QCOMPARE(stream.filePath(), target);
    QCOMPARE(stream.sourceFilePath(), target);
    // With the edits written into the new file, the overlay has to be empty, or they would lie
    // over cells that already hold them.
    QVERIFY(stream.overlay.isEmpty());
    QVERIFY(stream.buffer.empty());
    QCOMPARE(stream.rowCount(), 3);
    QCOMPARE(bytesOf(stream.cellBytes(0, 1)), QByteArray("b,c"));
    QCOMPARE(bytesOf(stream.cellBytes(1, 1)), QByteArray("x"));
    QCOMPARE(bytesOf(stream.cellBytes(2, 0)), QByteArray("new"));
    // The edits are loaded cells of the new source now.
    QCOMPARE(stream.loadedRowCount, 3);
    // A save to another path reads from the original and must leave its bytes alone.
    QCOMPARE(readFile(path), original);
}

void TestStreamEdit::saveProgressEndsWithTheFileInPlace_data()
{
    QTest::addColumn<bool>("overSource");
    QTest::newRow("over its own source") << true;
    QTest::newRow("to another file") << false;
}

// The bar keeps moving past the written lines, through the check of the source, the commit and
// the reload, and reaches its end only once the new file is in place and the table reads it.
void TestStreamEdit::saveProgressEndsWithTheFileInPlace()
{
    QFETCH(bool, overSource);
    QByteArray original;
    for (int row = 0; row < 300; ++row)
        original += QByteArray::number(row) + ",cell\n";
    const QString path = write(QStringLiteral("in.csv"), original);
    const QString target = overSource ? path : dir->filePath(QStringLiteral("out.csv"));
    StreamEditDataContainer stream;
    configure(stream, path, Params());
    stream.setLineEnding(UNIX);
    QVERIFY(stream.loadCSV());
    // The first and the last row are edited, so the finished file and the table can be checked at
    // both ends.
    QVERIFY(stream.setCellBytes(0, 1, vecOf("first")));
    QVERIFY(stream.setCellBytes(299, 1, vecOf("last")));
    QByteArray expected = original;
    // QByteArray::replace changes every match, so the pattern takes in the start of the next line.
    // A plain 0,cell would also match in rows 10, 20 and so on; followed by a line that begins
    // with 1 and a comma it fits row 0 alone.
    expected.replace("0,cell\n1,", "0,first\n1,");
    expected.replace("299,cell\n", "299,last\n");
    // Must be on before the save for the reports below to arrive.
    stream.reportSaveProgress = true;
    std::vector<int> reports;
    bool inPlaceAtEnd = false;
    bool readsNewFileAtEnd = false;
    // The direct connection runs the lambda inside the emit, in the middle of saveAs, so it sees
    // the file and the table as they are at that very report. A queued call would come after the
    // save and prove nothing about the order.
    connect(
        &stream, &AbstractDataContainer::saveProgressUpdateSignal, this,
        [&](int current, int total) {
            // A failing QCOMPARE returns from the lambda only; the save goes on, but the failure
            // is recorded all the same.
            QCOMPARE(total, 100);
            reports.push_back(current);
            // Looks at the disk and at the container only when the bar is full, and keeps the
            // answers for after the save.
            if (current == total) {
                inPlaceAtEnd = readFile(target) == expected;
                readsNewFileAtEnd = stream.sourceFilePath() == target && stream.overlay.isEmpty()
                    && bytesOf(stream.cellBytes(299, 1)) == "last";
            }
        },
        Qt::DirectConnection);
    QVERIFY2(stream.saveAs(target, false, false, {}, {}), qPrintable(stream.errorText));
    QVERIFY(!reports.empty());
    QCOMPARE(reports.back(), 100);
    QVERIFY(std::is_sorted(reports.begin(), reports.end()));
    // With the sorted check above, no equal neighbours means that the values rise strictly: the
    // bar never goes back and never reports the same step twice.
    QVERIFY(std::adjacent_find(reports.begin(), reports.end()) == reports.end());
    QVERIFY(inPlaceAtEnd);
    QVERIFY(readsNewFileAtEnd);

    // A save the check of the source refuses never reaches the end of its bar.
    reports.clear();
    QVERIFY(stream.setCellBytes(1, 1, vecOf("again")));
    // After the first save the target is the source in both data rows. Removing it before writing
    // puts a different file under that name, and this save goes to that very path.
    QFile::remove(target);
    QVERIFY(!writeFileIn(*dir, QFileInfo(target).fileName(), "changed,meanwhile\n").isEmpty());
    QVERIFY(!stream.saveAs(target, false, false, {}, {}));
    // The refusal may come before the first report, so an empty list is fine too; what must not
    // appear is a full bar.
    QVERIFY(reports.empty() || reports.back() < 100);
}

void TestStreamEdit::saveOverOwnPathReadsNewFile()
{
    const QString path = write(QStringLiteral("in.csv"), "alpha,beta\ngamma,delta\n");
    StreamEditDataContainer stream;
    configure(stream, path, Params());
    QVERIFY(stream.loadCSV());
    // A row inserted at the top moves every byte of the saved file.
    stream.insertRowWithData(0, { vecOf("first row, longer"), vecOf("q") });
    // Row 2 is the old second row, gamma and delta, moved down by the insertion.
    QVERIFY(stream.setCellBytes(2, 1, vecOf("D")));
    // Source and target are the same path, so the old bytes must stay readable until every row has
    // been written.
    QVERIFY2(stream.save(false, false, {}, {}), qPrintable(stream.errorText));
    QCOMPARE(stream.sourceFilePath(), path);
    // The cells row by row, two to a row: the cell in row r and column c is entry r * 2 + c, so D
    // at row 2, column 1 is entry 5.
    const QList<QByteArray> expected { "first row, longer", "q", "alpha", "beta", "gamma", "D" };
    QCOMPARE(stream.rowCount(), 3);
    for (int r = 0; r < 3; ++r) {
        for (int c = 0; c < 2; ++c)
            QCOMPARE(bytesOf(stream.cellBytes(r, c)), expected[r * 2 + c]);
    }
    // No line ending is set here, and the LF of the source comes out as CRLF. The inserted cell is
    // quoted because it holds the delimiter.
    QCOMPARE(readFile(path), QByteArray("\"first row, longer\",q\r\nalpha,beta\r\ngamma,D\r\n"));
}

void TestStreamEdit::failedCommitKeepsSource()
{
    const QString path = write(QStringLiteral("in.csv"), "a,b\nc,d\n");
    // The target exists beforehand, so the test can tell an untouched file from one that was
    // emptied or half written.
    const QString target = write(QStringLiteral("target.csv"), "keep me\n");
    FailingCommit stream;
    configure(stream, path, Params());
    QVERIFY(stream.loadCSV());
    QVERIFY(stream.setCellBytes(0, 0, vecOf("x")));
    stream.failCommit = true;
    QVERIFY(!stream.saveAs(target, false, false, {}, {}));
    QVERIFY(!stream.errorText.isEmpty());
    QCOMPARE(stream.filePath(), path);
    QCOMPARE(stream.sourceFilePath(), path);
    // The edit and a cell that was never edited both still read correctly, so neither the overlay
    // nor the link to the source was dropped with the failed save.
    QCOMPARE(bytesOf(stream.cellBytes(0, 0)), QByteArray("x"));
    QCOMPARE(bytesOf(stream.cellBytes(1, 1)), QByteArray("d"));
    QCOMPARE(readFile(target), QByteArray("keep me\n"));
    // The source still serves a later save.
    stream.failCommit = false;
    QVERIFY2(stream.saveAs(target, false, false, {}, {}), qPrintable(stream.errorText));
    QCOMPARE(readFile(target), QByteArray("x,b\r\nc,d\r\n"));
}

void TestStreamEdit::changedSourceFailsSave_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("saves");
    // A file the split load takes, whose digest is still to be had when the file changes.
    QTest::addColumn<bool>("split");
    QTest::newRow("truncated") << QStringLiteral("truncate") << false << false;
    QTest::newRow("rewritten in place, same size") << QStringLiteral("rewrite") << false << false;
    // The open file still holds the loaded bytes, so a save elsewhere can read them.
    QTest::newRow("replaced by another file") << QStringLiteral("replace") << true << false;
    QTest::newRow("truncated after a split load") << QStringLiteral("truncate") << false << true;
    QTest::newRow("rewritten in place after a split load")
        << QStringLiteral("rewrite") << false << true;
}

void TestStreamEdit::changedSourceFailsSave()
{
    QFETCH(QString, change);
    QFETCH(bool, saves);
    QFETCH(bool, split);
    const ScanLimitsRestore restore;
    if (split) {
        ThreadPool::setThreadLimit(4);
        CsvParallelScan::setChunkBytesForTesting(65536);
    }
    // Several blocks of text and chunks of 65536 bytes send the file through the split load; the
    // small one is read in a single pass.
    const QByteArray original = split ? plainRowsOf(3 * BlockDigest::blockBytes + 17)
                                      : QByteArray("first,second\nthird,fourth\n");
    const QString path = write(QStringLiteral("in.csv"), original);
    const QString target = write(QStringLiteral("target.csv"), "keep me\n");
    StreamEditDataContainer stream;
    configure(stream, path, Params());
    QVERIFY(stream.loadCSV());
    QVERIFY(stream.setCellBytes(0, 0, vecOf("edited")));
    // Taken before the change, and five seconds on, so the new time differs from the loaded one
    // whatever the resolution of the file system.
    const QDateTime later = QFileInfo(path).lastModified().addSecs(5);
    if (change == QLatin1String("truncate")) {
        // Cuts the file inside its first line, so most of the cells the table knows lie past the
        // new end.
        QVERIFY(QFile::resize(path, 10));
    } else if (change == QLatin1String("rewrite")) {
        QFile file(path);
        // ReadWrite does not truncate, so the bytes are overwritten in place: the same file and
        // the same size, with other contents.
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.write(original.toUpper()) == original.size());
        // Closed first so that the writes are flushed; a flush after the time was set would move
        // it again. setFileTime needs an open file, hence the second open.
        file.close();
        QVERIFY(file.open(QIODevice::ReadWrite));
        QVERIFY(file.setFileTime(later, QFileDevice::FileModificationTime));
    } else {
        const QString other = write(QStringLiteral("other.csv"), "x\n");
        // The name is given to another file, while the container still holds the first one open.
        // Removed first, because QFile::rename does not overwrite.
        QVERIFY(QFile::remove(path));
        QVERIFY(QFile::rename(other, path));
    }
    if (saves) {
        // Saved with LF, so the output can be compared with the original and differs in the one
        // edited cell.
        stream.setLineEnding(UNIX);
        QVERIFY2(stream.saveAs(target, false, false, {}, {}), qPrintable(stream.errorText));
        QCOMPARE(readFile(target), QByteArray("edited,second\nthird,fourth\n"));
        return;
    }
    QVERIFY(!stream.saveAs(target, false, false, {}, {}));
    QVERIFY(stream.errorText.contains(QStringLiteral("changed")));
    QCOMPARE(readFile(target), QByteArray("keep me\n"));
    QCOMPARE(stream.filePath(), path);
    // The refused save takes nothing from the user: the edit is still in the table, as is the
    // path.
    QCOMPARE(bytesOf(stream.cellBytes(0, 0)), QByteArray("edited"));
    // Nor may a recovery record take the changed file's digest for the loaded bytes'.
    if (split)
        QVERIFY_THROWS_EXCEPTION(RecoveryError, stream.sourceDigest());
}

void TestStreamEdit::reopenedChangedSourceIsNotRead()
{
    const QString path = write(QStringLiteral("in.csv"), "aa,bb\ncc,dd\n");
    StreamEditDataContainer stream;
    configure(stream, path, Params());
    QVERIFY(stream.loadCSV());
    // With the file closed, the next read has to open the path again, and there it meets the
    // changed file instead of the one that was loaded.
    stream.closeSource();
    // Longer than the loaded file, 15 bytes against 12, with other cells at the old offsets.
    QVERIFY(writeFile(path, "AA,BB\nCC,DD,EE\n"));
    // An empty cell is the answer when the source can no longer be relied on; the old offsets
    // would otherwise cut pieces out of the new bytes.
    QVERIFY(stream.cellBytes(0, 0).empty());
    QVERIFY(stream.cellBytes(1, 1).empty());
    FileBuffer all;
    QVERIFY(!stream.fileBytes(all));
    const QString target = write(QStringLiteral("target.csv"), "keep me\n");
    QVERIFY(!stream.saveAs(target, false, false, {}, {}));
    QCOMPARE(readFile(target), QByteArray("keep me\n"));
}

void TestStreamEdit::failedReloadLeavesItUnusable()
{
    const QString path = write(QStringLiteral("in.csv"), "a,b\nc,d\n");
    const QString target = dir->filePath(QStringLiteral("out.csv"));
    FailingCommit stream;
    configure(stream, path, Params());
    QVERIFY(stream.loadCSV());
    QVERIFY(stream.setCellBytes(0, 0, vecOf("x")));
    stream.removeAfterCommit = true;
    // The result is false although the file was written: the save counts as done only when the
    // table reads from it again.
    QVERIFY(!stream.saveAs(target, false, false, {}, {}));
    QCOMPARE(stream.errorText, QStringLiteral("The saved file could not be reloaded."));
    QVERIFY(stream.isUnusable());
    // The path has already moved to the target, since that is where the saved data went.
    QCOMPARE(stream.filePath(), target);
    QCOMPARE(stream.rowCount(), 0);
    QVERIFY(stream.cellBytes(0, 0).empty());
    // Edits are refused as well, as there is no table left for them to belong to.
    QVERIFY(!stream.setCellBytes(0, 0, vecOf("y")));
    // Nothing empty is ever written over the good file.
    stream.removeAfterCommit = false;
    // Puts a file back under the target, so the next save has something it could destroy.
    QVERIFY(writeFile(target, "good\n"));
    QVERIFY(!stream.save(false, false, {}, {}));
    QCOMPARE(stream.errorText, QStringLiteral("The saved file could not be reloaded."));
    QVERIFY(!stream.saveAs(dir->filePath(QStringLiteral("other.csv")), false, false, {}, {}));
    QVERIFY(!QFile::exists(dir->filePath(QStringLiteral("other.csv"))));
    QCOMPARE(readFile(target), QByteArray("good\n"));
    FileBuffer all;
    QVERIFY(!stream.fileBytes(all));
    // A load makes it a table again.
    QVERIFY(stream.loadCSV());
    QVERIFY(!stream.isUnusable());
    QCOMPARE(bytesOf(stream.cellBytes(0, 0)), QByteArray("good"));
}

// A whole-column reader holds the read lock while it lives; once the readers and holds are
// gone, in whatever order, a save takes the lock, and a new reader reads the saved file.
void TestStreamEdit::readHoldsEndInAnyOrderBeforeASave()
{
    const QString path = write(QStringLiteral("in.csv"), "a,b\nc,d\n");
    const QString target = dir->filePath(QStringLiteral("out.csv"));
    // Kept on the heap and deleted as the last step. If the wait below gives up, the test returns
    // early and the object stays for the detached thread that is still saving from it.
    auto *stream = new StreamEditDataContainer;
    configure(*stream, path, Params());
    QVERIFY(stream->loadCSV());
    {
        // Two readers with a hold between them. The first reader ends first, then the hold, then
        // the second reader at the end of the block, so the order is not the reverse of their
        // creation.
        auto first = std::make_unique<CellSpanReader>(stream);
        auto hold = std::make_unique<StreamEditDataContainer::ReadHold>(*stream);
        CellSpanReader second(stream);
        // The reader hands out a view of the cell's bytes; the first byte is enough here, as each
        // cell has one character.
        QCOMPARE(QByteArray(first->cell(1, 0).data(), 1), QByteArray("c"));
        QCOMPARE(QByteArray(second.cell(0, 1).data(), 1), QByteArray("b"));
        first.reset();
        hold.reset();
    }
    QVERIFY(stream->setCellBytes(0, 0, vecOf("x")));
    // Saved on another thread, which a lock left held here would stop for good.
    std::atomic_bool saved { false };
    std::thread([stream, target, &saved] {
        if (stream->saveAs(target, false, false, {}, {}))
            saved.store(true);
    }).detach();
    // Checks again and again for up to ten seconds, so a lock that was not released shows as a
    // failed test and not as one that hangs.
    QTRY_VERIFY_WITH_TIMEOUT(saved.load(), 10000);
    CellSpanReader reader(stream);
    QCOMPARE(QByteArray(reader.cell(0, 0).data(), 1), QByteArray("x"));
    QCOMPARE(QByteArray(reader.cell(1, 1).data(), 1), QByteArray("d"));
    delete stream;
}

void TestStreamEdit::readersDuringSaveSeeOldEmptyOrNew()
{
    constexpr int rows = 300;
    constexpr int cols = 4;
    constexpr int rounds = 4;
    QByteArray csv;
    for (int r = 0; r < rows; ++r) {
        for (int c = 0; c < cols; ++c)
            csv += (c ? "," : "") + QByteArray("r") + QByteArray::number(r) + "c"
                + QByteArray::number(c);
        csv += '\n';
    }
    const QString path = write(QStringLiteral("in.csv"), csv);
    StreamEditDataContainer stream;
    configure(stream, path, Params());
    QVERIFY(stream.loadCSV());

    // Round k writes "k<r>c<c>" into the even columns; every other value is a fault.
    auto allowed = [](const QByteArray &value, int r, int c) {
        const QByteArray tail = QByteArray::number(r) + "c" + QByteArray::number(c);
        if (value.isEmpty() || value == "r" + tail)
            return true;
        // Odd columns are never edited, so an edited value there would mean that cells were mixed
        // up.
        if (c % 2 != 0)
            return false;
        // A reader does not know which round it is in, so the value of any round will do.
        for (int k = 0; k < rounds; ++k) {
            if (value == QByteArray::number(k) + "-" + tail)
                return true;
        }
        return false;
    };
    // Edits come from one thread while nobody reads (as in the program); only the saves
    // run against the readers.
    std::atomic_bool stop { false };
    // The gate between edits and readers: go lets reads begin, and busy counts the readers that
    // are past the door or just trying it.
    std::atomic_bool go { false };
    std::atomic_int busy { 0 };
    std::atomic_int faults { 0 };
    std::atomic_int reads { 0 };
    auto reader = [&](unsigned seed) {
        std::mt19937 rng(seed);
        std::vector<CharVec> row;
        while (!stop.load()) {
            // Counted before go is looked at. The other way round, a reader could see go still
            // set, the main thread could find busy at 0 and start to edit, and the reader would
            // then read in the middle of the edits.
            ++busy;
            if (!go.load()) {
                --busy;
                std::this_thread::yield();
                continue;
            }
            const int r = int(rng() % rows);
            const int c = int(rng() % cols);
            if (!allowed(bytesOf(stream.cellBytes(r, c)), r, c))
                ++faults;
            stream.rowData(row, r, false, 2, {});
            // Goes by the size of the row that came back, since a row read during a save may be
            // empty.
            for (int k = 0; k < int(row.size()); ++k) {
                if (!allowed(bytesOf(row[size_t(k)]), r, k))
                    ++faults;
            }
            // Cells may read as empty during a save, but the number of rows must hold the whole
            // time.
            if (stream.rowCount() != rows)
                ++faults;
            ++reads;
            --busy;
        }
    };
    std::thread first(reader, 1u);
    std::thread second(reader, 2u);
    for (int k = 0; k < rounds; ++k) {
        // Closes the gate and then waits for the readers already inside to leave; once busy is 0
        // the edits have the table to themselves.
        go = false;
        while (busy.load() != 0)
            std::this_thread::yield();
        for (int r = 0; r < rows; ++r) {
            // Writes columns 0 and 2 in every row, with the round in front, so the final check can
            // tell the last round from earlier ones.
            for (int c = 0; c < cols; c += 2)
                stream.setCellBytes(r, c,
                                    vecOf(QByteArray::number(k) + "-" + QByteArray::number(r) + "c"
                                          + QByteArray::number(c)));
        }
        // Opened before the save, so that the readers run against it from its beginning to its
        // end.
        go = true;
        // Rounds 0 and 2 save to out.csv, rounds 1 and 3 back to in.csv, so each save moves the
        // table to a different file from the one it reads.
        const QString target = k % 2 ? path : dir->filePath(QStringLiteral("out.csv"));
        if (!stream.saveAs(target, false, false, {}, {})) {
            // The threads must be joined before QFAIL returns from the function, since destroying
            // a std::thread that is still joinable ends the program.
            stop = true;
            first.join();
            second.join();
            QFAIL(qPrintable(stream.errorText));
        }
    }
    stop = true;
    first.join();
    second.join();
    QCOMPARE(faults.load(), 0);
    // No faults mean something only if the readers got through at least one full round of reads.
    QVERIFY(reads.load() > 0);
    for (int r = 0; r < rows; ++r) {
        // The last round is 3, so column 0 of row 5 must read 3-5c0, while column 1 still has its
        // loaded value r5c1.
        QCOMPARE(bytesOf(stream.cellBytes(r, 0)),
                 QByteArray::number(rounds - 1) + "-" + QByteArray::number(r) + "c0");
        QCOMPARE(bytesOf(stream.cellBytes(r, 1)), "r" + QByteArray::number(r) + "c1");
    }
}

void TestStreamEdit::switchKeepsCellsAndRemovesFile()
{
    const QStringList before = switchFiles();
    const QString path = write(QStringLiteral("in.csv"), "a,\"b\r\nc\"\nd,e\n");
    EditableDataContainer memory;
    configure(memory, path, Params());
    QVERIFY(memory.loadCSV());
    // An edit and an inserted row make the table differ from its file, so the switch has to carry
    // more than the loaded bytes.
    QVERIFY(memory.setCellBytes(0, 0, vecOf("edited")));
    memory.insertRowWithData(1, { vecOf("added"), vecOf("row") });

    auto stream = std::make_unique<StreamEditDataContainer>();
    QVERIFY(stream->adoptState(memory, STREAM_EDIT));
    QString diff = firstDifference(memory, *stream);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    const QString switchPath = stream->switchFilePath;
    QVERIFY(!switchPath.isEmpty());
    // The cells are now read from the switch file, while filePath remains the user's file, where a
    // later save will go.
    QCOMPARE(stream->sourceFilePath(), switchPath);
    QCOMPARE(stream->filePath(), path);
    QCOMPARE(QFileInfo(switchPath).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());
    QVERIFY(QFileInfo(switchPath).fileName().startsWith(QLatin1String("zelbrix_stream_switch_")));
    QVERIFY(switchPath.endsWith(QLatin1String(".csv")));
    // The copy of the user's data lies in a shared folder, so neither the group nor others may
    // read it.
    QCOMPARE(QFileInfo(switchPath).permissions()
                 & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
             QFileDevice::Permissions());
    QCOMPARE(readFile(switchPath),
             QByteArray(memory.buffer.data(), qsizetype(memory.buffer.size())));
    QVERIFY(stream->buffer.empty());

    // The next switch into stream edit takes a new switch file and drops the old one.
    EditableDataContainer back;
    // The other direction: the bytes and the edits move back into memory, and nothing of the table
    // may be lost on the way.
    QVERIFY(back.adoptState(*stream, EDIT));
    diff = firstDifference(memory, back);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QVERIFY(stream->adoptState(back, STREAM_EDIT));
    QVERIFY(!QFile::exists(switchPath));
    const QString secondSwitch = stream->switchFilePath;
    QVERIFY(QFile::exists(secondSwitch));
    diff = firstDifference(memory, *stream);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));

    // This is the reset of the unique_ptr, which destroys the container; its switch file has to go
    // with it.
    stream.reset();
    QVERIFY(!QFile::exists(secondSwitch));
    QCOMPARE(switchFiles(), before);

    // A reset drops it too.
    StreamEditDataContainer again;
    QVERIFY(again.adoptState(back, STREAM_EDIT));
    const QString third = again.switchFilePath;
    QVERIFY(QFile::exists(third));
    // Here reset is the container's own method: the object lives on, but without its switch file
    // and source path.
    again.reset();
    QVERIFY(!QFile::exists(third));
    QVERIFY(again.switchFilePath.isEmpty());
    QVERIFY(again.streamSourcePath.isEmpty());
}

void TestStreamEdit::switchOfEmptyTable()
{
    EditableDataContainer memory;
    memory.setFilePath(dir->filePath(QStringLiteral("new.csv")));
    StreamEditDataContainer stream;
    QVERIFY(stream.adoptState(memory, STREAM_EDIT));
    // Even a table without bytes gets its switch file, of size 0, so that the storage has a source
    // like any other.
    QVERIFY(QFile::exists(stream.switchFilePath));
    QCOMPARE(QFileInfo(stream.switchFilePath).size(), qint64(0));
    QCOMPARE(stream.sourceFilePath(), stream.switchFilePath);
    QCOMPARE(stream.rowCount(), 0);
    FileBuffer all;
    // Success with no bytes: an empty source must not be mistaken for one that could not be read.
    QVERIFY(stream.fileBytes(all));
    QVERIFY(all.empty());
}

void TestStreamEdit::saveFromSwitchedInDropsSwitchFile()
{
    const QString path = write(QStringLiteral("in.csv"), "a,b\nc,d\n");
    EditableDataContainer memory;
    configure(memory, path, Params());
    QVERIFY(memory.loadCSV());
    QVERIFY(memory.setCellBytes(1, 0, vecOf("edited")));
    StreamEditDataContainer stream;
    QVERIFY(stream.adoptState(memory, STREAM_EDIT));
    const QString switchPath = stream.switchFilePath;
    QVERIFY(QFile::exists(switchPath));
    // save writes to filePath, the user's file, and not to the switch file the rows are read from.
    // After the reload nothing needs the switch file any more.
    QVERIFY2(stream.save(false, false, {}, {}), qPrintable(stream.errorText));
    QVERIFY(!QFile::exists(switchPath));
    QVERIFY(stream.switchFilePath.isEmpty());
    QCOMPARE(stream.sourceFilePath(), path);
    QCOMPARE(bytesOf(stream.cellBytes(1, 0)), QByteArray("edited"));
    QCOMPARE(readFile(path), QByteArray("a,b\r\nedited,d\r\n"));
}

void TestStreamEdit::failedSwitchFileResetsStorage()
{
    const QString path = write(QStringLiteral("in.csv"), "a,b\n");
    EditableDataContainer memory;
    configure(memory, path, Params());
    QVERIFY(memory.loadCSV());
    const QByteArray oldTemp = qgetenv("TMPDIR");
    // A temporary folder that is a file: nothing can be created in it, whoever runs the test.
    const QString notAFolder = write(QStringLiteral("not-a-folder"), "x");
    // On Unix the temporary folder is taken from TMPDIR, so creating the switch file has to fail.
    qputenv("TMPDIR", QFile::encodeName(notAFolder));
    StreamEditDataContainer stream;
    const bool switched = stream.adoptState(memory, STREAM_EDIT);
    // Put back before the first check, since a failing QVERIFY returns and would leave the later
    // tests without a temporary folder.
    qputenv("TMPDIR", oldTemp);
    QVERIFY(!switched);
    QVERIFY(stream.switchFilePath.isEmpty());
    QVERIFY(stream.streamSourcePath.isEmpty());
    QCOMPARE(stream.rowCount(), 0);
    // A failed switch costs the user nothing: the table it was meant to take over is still whole.
    QCOMPARE(memory.rowCount(), 1);
}

void TestStreamEdit::largeLoadReportsInSteps()
{
    const QByteArray row("0123456789,abcdefghij,\"quoted, with comma\"\r\n");
    QByteArray bytes;
    bytes.reserve(int(EditableDataContainer::progressMinimumBytes) + row.size());
    // The file ends at the first row that reaches the minimum for progress reports, so it passes
    // that size by less than one row of 44 bytes.
    while (bytes.size() < EditableDataContainer::progressMinimumBytes)
        bytes += row;
    const QString path = write(QStringLiteral("large.csv"), bytes);
    StreamEditDataContainer stream;
    configure(stream, path, Params());
    // Blocks of 1 MiB: progress crosses many block ends.
    stream.loadBlockBytes = 1048576;
    QSignalSpy started(&stream, &AbstractDataContainer::startProgressUpdateSignal);
    QSignalSpy progress(&stream, &AbstractDataContainer::loadProgressUpdateSignal);
    QVERIFY(stream.loadCSV());
    QCOMPARE(started.count(), 1);
    // The number of whole 8 MiB steps in the file and one for the rest: a file of 20 MiB would
    // have 20 / 8 = 2 whole steps and so a total of 3.
    const int total = int(bytes.size() / 8388608 + 1);
    // One report per 8 MiB step that a row starts in; none after the last row.
    QCOMPARE(progress.count(), int((bytes.size() - row.size()) / 8388608 + 1));
    for (int k = 0; k < progress.count(); ++k) {
        // The steps count up from 0 without a gap, each with the same total and the size of the
        // file in MiB.
        QCOMPARE(progress.at(k).at(0).toInt(), k);
        QCOMPARE(progress.at(k).at(1).toInt(), total);
        QCOMPARE(progress.at(k).at(2).toInt(), int(bytes.size() / 1048576));
    }
    QCOMPARE(stream.rowCount(), int(bytes.size() / row.size()));
    QCOMPARE(bytesOf(stream.cellBytes(stream.rowCount() - 1, 2)), QByteArray("quoted, with comma"));
    QCOMPARE(stream.loadedSourceDigest(), BlockDigest::ofBytes(bytes.constData(), bytes.size()));
}

void TestStreamEdit::packedIndexOfManyRowsReadsBack_data()
{
    QTest::addColumn<int>("threads");
    QTest::newRow("sequential load") << 1;
    // Zero takes away the limit set on the pool; together with the small chunks below it sends the
    // file through the split load.
    QTest::newRow("split load") << 0;
}

// The packed offsets of a table this size are copied out of their reservation in pieces, on
// every thread: each cell must still read as the in-memory load reads it, the last, partial
// piece included.
void TestStreamEdit::packedIndexOfManyRowsReadsBack()
{
    QFETCH(int, threads);
    const ScanLimitsRestore restore;
    ThreadPool::setThreadLimit(threads);
    // Small chunks only for the split case; zero leaves the size of the chunks as it is.
    CsvParallelScan::setChunkBytesForTesting(threads == 1 ? 0 : 262144);
    const unsigned seed = 20270101u;
    std::mt19937 rng(seed);
    QByteArray bytes;
    for (int r = 0; r < 100000; ++r) {
        // One to twelve cells to a row, about 650,000 in all, so rows start at offsets that follow
        // no pattern.
        const int cells = 1 + int(rng() % 12);
        for (int c = 0; c < cells; ++c) {
            if (c > 0)
                bytes += ',';
            if (rng() % 9 == 0)
                bytes += "\"q,\r\n\"";
            else
                bytes += QByteArray(int(rng() % 7), char('a' + r % 26));
        }
        bytes += "\n";
    }
    const QString path = write(QStringLiteral("many.csv"), bytes);
    EditableDataContainer memory;
    configure(memory, path, Params());
    QVERIFY(memory.loadCSV());
    StreamEditDataContainer stream;
    configure(stream, path, Params());
    QVERIFY(stream.loadCSV());
    QVERIFY(stream.cellOffsets.packed);
    // Past the size that is copied in pieces, and given back down to what it holds.
    QVERIFY(stream.cellOffsets.offsets.size() > 2 * 65536);
    // The capacity equals the size, so the larger reservation made during the load is no longer
    // held.
    QCOMPARE(stream.cellOffsets.offsets.capacity(), stream.cellOffsets.offsets.size());
    const QString diff = firstDifference(memory, stream);
    QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("seed %1: ").arg(seed) + diff));
}

void TestStreamEdit::splitLoadDigestsEveryByte_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("rowLimit");
    QTest::addColumn<bool>("digested");
    // Lengths are given in digest blocks because hashing works through the file in these units
    // while the walks of the load use chunks of their own.
    const qint64 block = BlockDigest::blockBytes;
    // Ends on a block boundary, so there is no partial block to finish with.
    QTest::newRow("exactly two blocks") << plainRowsOf(2 * block) << int(UTF8) << INT_MAX << true;
    QTest::newRow("three blocks and a few bytes")
        << plainRowsOf(3 * block + 17) << int(UTF8) << INT_MAX << true;
    // The rows begin after the three bytes of the mark, but the digest is the whole file's and has
    // to include them.
    QTest::newRow("a mark before the rows")
        << QByteArray("\xEF\xBB\xBF") + plainRowsOf(2 * block + 5) << int(UTF8) << INT_MAX << true;
    QTest::newRow("UTF-16 with its mark")
        << QByteArray("\xFF\xFE") + utf16le(QString::fromLatin1(plainRowsOf(block + 100)))
        << int(UTF16) << INT_MAX << true;
    // The table leaves out the odd byte, so no digest may claim to be the file's.
    QTest::newRow("UTF-16 with an odd byte at the end")
        << utf16le(QString::fromLatin1(plainRowsOf(block + 100))) + 'x' << int(UTF16LE) << INT_MAX
        << false;
    // Shorter than one unit: no walk reads a byte, the mark's own read has them all.
    QTest::newRow("UTF-32 of three bytes")
        << QByteArray("a\0\0", 3) << int(UTF32LE) << INT_MAX << true;
    // Every row start guessed inside the cell is wrong, so walks are taken again from the
    // true row starts.
    QByteArray quoted = plainRowsOf(block / 2);
    quoted += "first,\"";
    // Fills the cell to the end of the second block with all three kinds of line break in turn and
    // a doubled quote after every seventh line, so a walk starting in the middle finds both false
    // row ends and quotes.
    for (int i = 0; quoted.size() < 2 * block; ++i)
        quoted += "line " + QByteArray::number(i)
            + (i % 3 == 0       ? "\r\n"
                   : i % 3 == 1 ? "\n"
                                : "\r")
            + (i % 7 == 0 ? "\"\"" : "");
    // The closing quote comes more than a block after the opening one; the plain rows behind it
    // show that the parser is back in step.
    quoted += "\",last\r\n" + plainRowsOf(block / 3);
    QTest::newRow("a quoted cell of line breaks across blocks")
        << quoted << int(UTF8) << INT_MAX << true;
    // The rows beyond the limit are not kept, but a save writes the file's bytes after them.
    QTest::newRow("a row limit") << plainRowsOf(3 * block + 17) << int(UTF8) << 40 << true;
}

// The split load leaves the digest hashing behind it: it must be the whole file's all the same,
// or the next save would take an unchanged file for changed (or a changed one for unchanged).
void TestStreamEdit::splitLoadDigestsEveryByte()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(int, rowLimit);
    QFETCH(bool, digested);
    const ScanLimitsRestore restore;
    ThreadPool::setThreadLimit(4);
    // Chunks far smaller than a block: most walks begin and end inside one.
    CsvParallelScan::setChunkBytesForTesting(65536);
    const QString path = write(QStringLiteral("in.csv"), bytes);
    Params params;
    params.encoding = encoding;
    EditableDataContainer memory;
    configure(memory, path, params);
    // Both tables get the same limit, before their loads, so that they stop at the same row and
    // can be compared.
    memory.rowLimit = rowLimit;
    QVERIFY(memory.loadCSV());
    StreamEditDataContainer stream;
    configure(stream, path, params);
    stream.rowLimit = rowLimit;
    QVERIFY(stream.loadCSV());
    const QString diff = firstDifference(memory, stream);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QCOMPARE(stream.partialLoad, memory.partialLoad);
    // Computed over all bytes, even those beyond a row limit.
    const QByteArray whole = BlockDigest::ofBytes(bytes.constData(), bytes.size());
    // Where no digest can be given the expected value is empty, which is different from the digest
    // of any bytes.
    QCOMPARE(stream.loadedSourceDigest().toHex(), digested ? whole.toHex() : QByteArray());
}

void TestStreamEdit::fileBytesFailsOnShortSource()
{
    const QString path = write(QStringLiteral("in.csv"), "a,b\nc,d\n");
    StreamEditDataContainer stream;
    configure(stream, path, Params());
    QVERIFY(stream.loadCSV());
    FileBuffer all;
    QVERIFY(stream.fileBytes(all));
    QCOMPARE(QByteArray(all.data(), qsizetype(all.size())), QByteArray("a,b\nc,d\n"));
    // Shortens the file while the container has it open, so a full read comes up short of the size
    // that was loaded.
    QVERIFY(QFile::resize(path, 3));
    QVERIFY(!stream.fileBytes(all));
    // The switch back to Edit fails and leaves the stream storage as it was.
    EditableDataContainer back;
    QVERIFY(!back.adoptState(stream, EDIT));
    // The stream table still knows both its rows after the refused switch, though the file behind
    // them has shrunk.
    QCOMPARE(stream.rowCount(), 2);
}

// Runs the tests under a QCoreApplication, so they need no display.
QTEST_GUILESS_MAIN(TestStreamEdit)
#include "tst_stream_edit.moc"
