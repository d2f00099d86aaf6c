// The read-only storage: the sparse index, cells read back by walking the file, agreement with
// the in-memory storage on the same bytes, concurrent reads, cancel, failures and saving.

#include "core/utilities_fileparams.h"
#include "table/storage/cellspanreader.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/readonlydatacontainer.h"

#include "support/testfiles.h"

#include <QBuffer>
#include <QFile>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCodec>
#include <QWaitCondition>

#include <atomic>
#include <memory>
#include <random>
#include <thread>

namespace {

// Takes a deep copy, so the result outlives the temporary vector that cellBytes returns. An empty
// cell becomes an empty QByteArray, which compares equal to QByteArray().
QByteArray bytesOf(const CharVec &v)
{
    return QByteArray(v.data(), qsizetype(v.size()));
}

// The reverse of bytesOf, used to hand new contents to the edit calls that editsAreRefused makes.
CharVec vecOf(const QByteArray &b)
{
    return CharVec(b.begin(), b.end());
}

// Puts a zero byte after each input byte, which is UTF-16LE as long as the input is ASCII: "a,"
// becomes 61 00 2C 00. The length doubles, so the result always holds whole code units.
QByteArray widen16le(const QByteArray &ascii)
{
    QByteArray out;
    for (const char ch : ascii) {
        out += ch;
        out += '\0';
    }
    return out;
}

// Works on QChar code units, so a character outside the basic plane comes out as its two
// surrogates. U+2200 gives 22 00 in big-endian order and 00 22 in little-endian order. No
// byte-order mark is added; a test that wants one puts it in front.
QByteArray utf16(const QString &text, bool bigEndian)
{
    QByteArray out;
    for (const QChar ch : text) {
        const char hi = char(ch.unicode() >> 8);
        const char lo = char(ch.unicode() & 0xFF);
        out += bigEndian ? hi : lo;
        out += bigEndian ? lo : hi;
    }
    return out;
}

// Goes through toUcs4, so a surrogate pair becomes one code point before it is split into four
// bytes, lowest first: 'a' gives 61 00 00 00.
QByteArray utf32le(const QString &text)
{
    QByteArray out;
    for (const uint code : text.toUcs4()) {
        for (int i = 0; i < 4; ++i)
            out += char((code >> (8 * i)) & 0xFF);
    }
    return out;
}

// What a container must be told before it loads. Encoding and standard are plain ints so that they
// can come straight from int data columns; configure casts them back to their enums.
struct Params
{
    QString delimiter = QStringLiteral(",");
    int encoding = UTF8;
    int standard = RFC_4180;
};

// A template, so that the in-memory and the read-only container get identical settings from one
// place. It has to run before loadCSV. Both delimiters are set alike here; the save tests later
// change the second one alone, which is the delimiter a save writes.
template<class Container> void configure(Container &c, const QString &path, const Params &p)
{
    c.setFilePath(path);
    c.setDelimiters(p.delimiter, p.delimiter);
    c.setEncoding(EncodingType(p.encoding));
    c.setParsingStandard(ParsingStandard(p.standard));
}

// Rows of decoded-free byte cells, for a reference model.
using Table = std::vector<std::vector<QByteArray>>;

} // namespace

// Lets Params travel through QTest::addColumn and QFETCH, which store values as metatypes. The
// macro specializes a global template, so it has to stand outside the unnamed namespace.
Q_DECLARE_METATYPE(Params)

class TestReadOnly : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    // Qt Test pairs a slot with the slot of the same name ending in _data and runs it once for
    // each row added there.
    void sameCellsAsInMemory_data();
    void sameCellsAsInMemory();
    void randomBytesSameAsInMemory_data();
    void randomBytesSameAsInMemory();
    void checkpointsOfFullRows();
    void checkpointOffsetsAfterBom();
    void shortRowsReadFillerCells();
    void indexArithmeticIs64Bit();
    void unquotingPerStandard_data();
    void unquotingPerStandard();
    void rowCsvBytesCopiesStoredCells();
    void recoveryWriteHoldsEachLineOnce_data();
    void recoveryWriteHoldsEachLineOnce();
    void rowAndColumnOrders();
    void editsAreRefused();
    void previewAndRowLimitAreIgnored();
    void emptyFile();
    void failedOpenIsReported();
    void cancelBeforeLoad();
    void progressAndCancelDuringScan();
    void concurrentReads();
    void saveLeavesOutRowsAndFillsShortRows();
    void saveTransposed();
    void saveWithOtherDelimiterOrStandardReloadsToSameCells_data();
    void saveWithOtherDelimiterOrStandardReloadsToSameCells();
    void saveInOtherEncodingFails();
    void saveAfterSourceTruncatedFails();
    void saveOverOwnSourceKeepsReading();
    void partialUnitRefusesSaveOverSource();
    void saveWithoutPath();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    std::unique_ptr<ReadOnlyDataContainer> loadReadOnly(const QByteArray &bytes, const Params &p,
                                                        qint64 block = 0);
    // The checks inside return from this function alone, not from the test that called it. A
    // caller that loops has to ask QTest::currentTestFailed() after each call.
    void compareWithInMemory(const QByteArray &bytes, const Params &p, qint64 block,
                             const QString &context);

    std::unique_ptr<QTemporaryDir> m_dir;
    // Raised before each use, so the files of one test get different names. A container loaded
    // earlier in the same test may still be reading its file, and a second load must not write
    // over it.
    int m_fileNo = 0;
};

// Runs before each test function and each data row. Assigning the new directory destroys the
// previous one together with its files, so nothing a test wrote reaches the next. The environment
// variable is pointed at the new directory before any container is made.
void TestReadOnly::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("ZBRX_RUN_ROOT", m_dir->path().toLocal8Bit());
}

QString TestReadOnly::writeFile(const QString &name, const QByteArray &bytes)
{
    return writeFileIn(*m_dir, name, bytes);
}

// Writes the bytes to a new file and indexes it. A failed load gives a null pointer, so callers
// check the result before using it. Block 0 leaves the container's own block sizes in place.
std::unique_ptr<ReadOnlyDataContainer> TestReadOnly::loadReadOnly(const QByteArray &bytes,
                                                                  const Params &p, qint64 block)
{
    const QString path = writeFile(QStringLiteral("in%1.csv").arg(++m_fileNo), bytes);
    auto c = std::make_unique<ReadOnlyDataContainer>();
    configure(*c, path, p);
    // Both sizes have to be set before loadCSV, because the scan that builds the index runs there.
    if (block > 0) {
        c->blockBytes = block;
        c->tokenBytes = block;
    }
    if (!c->loadCSV())
        return nullptr;
    return c;
}

// Both storages load the same file; every read must agree, and the index must hold one
// checkpoint per 25 cells at the cell it names.
void TestReadOnly::compareWithInMemory(const QByteArray &bytes, const Params &p, qint64 block,
                                       const QString &context)
{
    // The in-memory container is the reference and loads first. Both get the same path and
    // settings, so a difference further down comes from how the bytes are read.
    const QString path = writeFile(QStringLiteral("cmp%1.csv").arg(++m_fileNo), bytes);
    EditableDataContainer e;
    configure(e, path, p);
    QVERIFY2(e.loadCSV(), qPrintable(context));
    ReadOnlyDataContainer r;
    configure(r, path, p);
    if (block > 0) {
        r.blockBytes = block;
        r.tokenBytes = block;
    }
    // The spy has to exist before loadCSV, since it counts just the signals sent after it was
    // connected.
    QSignalSpy finished(&r, &ReadOnlyDataContainer::loadFinishedSignal);
    QVERIFY2(r.loadCSV(), qPrintable(context));
    QCOMPARE(finished.count(), 1);

    // The shapes are compared before any cell, because the loops below take their bounds from the
    // in-memory table and use them to index the read-only one.
    QVERIFY2(r.rowCount() == e.rowCount() && r.colCount() == e.colCount(),
             qPrintable(QStringLiteral("%1: %2x%3 against %4x%5")
                            .arg(context)
                            .arg(r.rowCount())
                            .arg(r.colCount())
                            .arg(e.rowCount())
                            .arg(e.colCount())));
    QCOMPARE(r.lineEndingsSeen, e.lineEndingsSeen);
    QCOMPARE(r.hasBom, e.hasBom);
    const int rows = e.rowCount();
    const int cols = e.colCount();
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // Cells are compared as raw bytes and shown in hex on failure, as they may hold zero
            // bytes, line breaks or halves of UTF-16 units that would not print.
            const QByteArray want = bytesOf(e.cellBytes(row, col));
            const QByteArray got = bytesOf(r.cellBytes(row, col));
            QVERIFY2(got == want,
                     qPrintable(QStringLiteral("%1: cell (%2, %3) is [%4], not [%5]")
                                    .arg(context)
                                    .arg(row)
                                    .arg(col)
                                    .arg(QString::fromLatin1(got.toHex(' ')))
                                    .arg(QString::fromLatin1(want.toHex(' ')))));
            // Compared on its own because the bytes cannot show it: a cell of two quotes and a
            // missing cell both read as empty bytes, yet the quoted one counts as non-empty.
            QVERIFY2(r.isCellNonEmpty(row, col) == e.isCellNonEmpty(row, col),
                     qPrintable(
                         QStringLiteral("%1: non-empty (%2, %3)").arg(context).arg(row).arg(col)));
        }
        // The whole-row and whole-column reads are checked as well as the single cells, since a
        // caller may get the same cell through any of these calls.
        std::vector<CharVec> want;
        std::vector<CharVec> got;
        e.rowData(want, row, false, 2, {});
        r.rowData(got, row, false, 2, {});
        QVERIFY2(got == want, qPrintable(QStringLiteral("%1: row %2").arg(context).arg(row)));
    }
    for (int col = 0; col < cols; ++col) {
        std::vector<CharVec> want;
        std::vector<CharVec> got;
        e.colData(want, col, false, 2, {});
        r.colData(got, col, false, 2, {});
        QVERIFY2(got == want, qPrintable(QStringLiteral("%1: column %2").arg(context).arg(col)));
    }
    // A walk down a column reads its rows a block at a time, keeping that column's cells
    // alone, and hands over to the field walk from the cell a quote may belong to.
    CellSpanReader walker(&r);
    // One reader serves all the columns, so anything it keeps from one walk must not leak into the
    // next.
    for (int col = 0; col < cols; ++col) {
        // Counts the callbacks. Comparing it with the row proves that rows arrive in order,
        // without gaps or repeats. The check after the walk catches one that stops early, which
        // the callback itself could not notice.
        int next = 0;
        walker.forEachCellAtStorageRows(0, rows, col, [&](int row, std::string_view bytes) {
            const QByteArray want = bytesOf(e.cellBytes(row, col));
            const QByteArray got(bytes.data(), qsizetype(bytes.size()));
            QVERIFY2(row == next++ && got == want,
                     qPrintable(QStringLiteral("%1: walked cell (%2, %3) is [%4], not [%5]")
                                    .arg(context)
                                    .arg(row)
                                    .arg(col)
                                    .arg(QString::fromLatin1(got.toHex(' ')))
                                    .arg(QString::fromLatin1(want.toHex(' ')))));
        });
        QVERIFY2(next == rows, qPrintable(context));
    }

    // The expected count is the number of cells divided by the interval and rounded up: 20 rows of
    // 3 columns are 60 cells, which at 25 cells each take 3 checkpoints.
    const qint64 interval = r.checkpointInterval;
    QCOMPARE(r.checkpointCount(), ReadOnlyDataContainer::checkpointsFor(rows, cols, interval));
    const int unit = r.codeUnitSize;
    // Starts below zero so that a first checkpoint at offset 0 passes the order check.
    qint64 previous = -1;
    for (qint64 k = 0; k < r.checkpointCount(); ++k) {
        const ReadOnlyDataContainer::CellCheckpoint &cp = r.checkpointList()[size_t(k)];
        // Checkpoint k stands at cell k * interval, counted row by row. With 3 columns, checkpoint
        // 1 is cell 25, which is row 8, column 1. The cast comes first so that the product is
        // computed in 64 bits.
        QCOMPARE(qint64(cp.row) * cols + cp.col, k * interval);
        // Offsets may repeat but never go back: the missing cells of a short row have no bytes of
        // their own, so neighbouring checkpoints can share a place.
        QVERIFY2(cp.offset >= previous, qPrintable(context));
        previous = cp.offset;
        qint64 start = 0;
        qint64 end = 0;
        // A cell without a byte range in the in-memory table is checked for order alone. Otherwise
        // the two starts must meet, after the checkpoint's offset, which counts code units, is
        // turned into bytes: in UTF-16, offset 1 is byte 2.
        if (e.cellByteRange(cp.row, cp.col, start, end))
            QVERIFY2(cp.offset * unit == start,
                     qPrintable(QStringLiteral("%1: checkpoint %2").arg(context).arg(k)));
    }
}

// Each row pairs file bytes with the settings they are loaded by. No expected cells are listed,
// because the in-memory container supplies them.
void TestReadOnly::sameCellsAsInMemory_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Params>("params");

    const Params csv;
    Params delimiterOnly;
    delimiterOnly.standard = DELIMITER;
    Params sparse;
    sparse.standard = SPARSE_QUOTES;
    Params le;
    le.encoding = UTF16LE;
    Params utf16Bom;
    utf16Bom.encoding = UTF16;
    Params utf32;
    utf32.encoding = UTF32LE;
    Params colons;
    colons.delimiter = QStringLiteral("::");
    Params colons16;
    colons16.delimiter = QStringLiteral("::");
    colons16.encoding = UTF16LE;
    Params none;
    none.delimiter = QString();
    Params none16;
    none16.delimiter = QString();
    none16.encoding = UTF16BE;

    QTest::newRow("plain rows") << QByteArray("a,b\r\nc,d") << csv;
    // Covers a doubled quote, text after a closing quote, a quote in the middle of an unquoted
    // cell and a cell of nothing but two quotes.
    QTest::newRow("quotes, doubled quotes and text after a closing quote")
        << QByteArray("\"a\"\"b\",c\n\"ab\"cd,e\nx\"y,\"\"\n") << csv;
    QTest::newRow("CR LF, delimiter and RS inside quotes")
        << QByteArray("\"a\r\nb,c\x1e\",d\r\ne,f\r\n") << csv;
    // The rows hold 3, 1, 3 and 2 cells. The last line is a lone delimiter, so it has two empty
    // cells of its own and lacks the third.
    QTest::newRow("short rows") << QByteArray("a,b,c\nd\ne,f,g\n,\n") << csv;
    QTest::newRow("final delimiter at the end of the file") << QByteArray("a,b\nc,") << csv;
    QTest::newRow("two final line breaks") << QByteArray("a,b\n\n") << csv;
    // The literal is split in two because a hex escape takes all the hex digits that follow it:
    // written together, \x1e and the cell e would be read as one longer escape.
    QTest::newRow("mixed row ends") << QByteArray("a\rb\r\nc\nd\x1e"
                                                  "e")
                                    << sparse;
    QTest::newRow("unclosed quote runs to the end") << QByteArray("a,b\nc,\"de\nf,g\n") << csv;
    QTest::newRow("unclosed quote ending in a delimiter") << QByteArray("a,\"bc,") << csv;
    QTest::newRow("Delimiter Only keeps quotes as data")
        << QByteArray("\"x\",\"a,b\"\n\"\"\n") << delimiterOnly;
    QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xEF\xBB\xBF\"a\",b\nc,d\n") << csv;
    QTest::newRow("only a byte-order mark") << QByteArray("\xEF\xBB\xBF") << csv;
    QTest::newRow("UTF-16LE with quotes") << widen16le("\"a,\"\"b\",c\r\nd,\"e\r\nf\"\n") << le;
    // In little-endian order U+2200 is 00 22 and U+4E00 is 00 4E. Side by side they hold 22 00 at
    // an odd offset, which is the byte pair of a quote. A scan that does not keep to whole code
    // units would take it for one.
    QTest::newRow("UTF-16LE quoted text whose units hold quote bytes") << QByteArray(
        utf16(QStringLiteral("\"\u2200\u4E00\",\"\"\"\u2200\"\n\u2200\u4E00,b\n"), false))
                                                                       << le;
    // The settings name UTF-16 without a byte order, so the mark FE FF at the front is what tells
    // both loaders to read big-endian units.
    QTest::newRow("UTF-16 big-endian by its byte-order mark")
        << QByteArray("\xFE\xFF") + utf16(QStringLiteral("\"a\"\"b\",c\nd,e,f\n"), true)
        << utf16Bom;
    QTest::newRow("UTF-32LE") << utf32le(QStringLiteral("\"a\nb\",c\nd\n")) << utf32;
    // A single colon, as in f:g, is data. Four colons in a row are two delimiters with an empty
    // cell between them, and the pair inside the quotes belongs to the cell.
    QTest::newRow("two-character delimiter")
        << QByteArray("a::b::\n\"c::d\"::e\nf:g::::h\n") << colons;
    QTest::newRow("two-character delimiter ending the file") << QByteArray("a::b::") << colons;
    QTest::newRow("two-character delimiter in UTF-16LE")
        << widen16le("a::\"b::c\"::d\r\ne\n") << colons16;
    QTest::newRow("no delimiter: every line one cell") << QByteArray("a,\"b\nc\"\r\n\n\x1e"
                                                                     "d")
                                                       << none;
    QTest::newRow("no delimiter in UTF-16BE")
        << utf16(QStringLiteral("ab\r\n\"c\nd"), true) << none16;
    // The 31 rows of 7 columns make 217 cells and 9 checkpoints. As 25 and 7 share no factor, the
    // checkpoints move through the columns (0, 4, 1, 5, 2, 6, 3, 0, 4) and so each column is a
    // starting point at least once.
    QTest::newRow("many cells over several checkpoints")
        << QByteArray("a,b,c,d,e,f,g\n").repeated(30) + QByteArray("x\n") << csv;
    // The CR at the last byte of a block of 64, its LF the next block's first.
    QTest::newRow("CR LF over the edge of a block of 64 bytes")
        << QByteArray(62, 'a') + ",\r\nb,c\r\n" + QByteArray(60, 'd') + ",e\r\nf" << csv;
    QTest::newRow("quotes far into rows, past the cells a column walk keeps")
        << QByteArray(QByteArray("a,b,") + QByteArray(70, 'c') + ",\"d,\"\"e\",f\n"
                      + "g,\"h\ni\",j,k\nl\n")
               .repeated(4)
        << csv;

    // Which codecs exist depends on the Qt build. The row is added when the codec is there, so a
    // build without it runs the other rows and does not fail.
    if (Utilities::codecForEncoding(SHIFT_JIS)) {
        Params sjis;
        sjis.delimiter = QStringLiteral("|");
        sjis.encoding = SHIFT_JIS;
        // The second byte of U+30DD in Shift-JIS is '|' (83 7C): one character, no delimiter.
        QTest::newRow("Shift-JIS character holding the delimiter byte")
            << QByteArray("a\x83\x7C"
                          "b|c\n\x83\x7C|d\n")
            << sjis;
    }
    if (QTextCodec *codec = Utilities::codecForEncoding(ISO_2022_JP)) {
        Params jis;
        jis.encoding = ISO_2022_JP;
        // U+3042 is ESC $ B 24 22 ESC ( B: its second byte spells a quote in ASCII.
        QTest::newRow("ISO-2022-JP shifted bytes that spell a quote")
            << codec->fromUnicode(QStringLiteral("\"\u3042,b\",c\n\u3042\"x,\"\u3042\"\n")) << jis;
    }
}

void TestReadOnly::sameCellsAsInMemory()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Params, params);
    // Small blocks put block edges inside quotes, delimiters, CR LF and code units.
    for (const qint64 block : { qint64(0), qint64(1), qint64(3), qint64(7), qint64(64) }) {
        // Block 0 keeps the container's defaults, while a block of 1 byte puts an edge between
        // every two bytes of the file.
        compareWithInMemory(bytes, params, block, QStringLiteral("block %1").arg(block));
        // A failed check in compareWithInMemory returns from that function alone. Without this
        // test the loop would go on and pile up failures from the next block sizes.
        if (QTest::currentTestFailed())
            return;
    }
}

// Characters are repeated in an alphabet to make them likelier: the first one has ten entries, two
// of them commas and two quotes, so each of these comes up about one time in five.
void TestReadOnly::randomBytesSameAsInMemory_data()
{
    QTest::addColumn<QByteArray>("alphabet");
    QTest::addColumn<Params>("params");
    QTest::addColumn<bool>("wide");

    Params csv;
    Params colons;
    colons.delimiter = QStringLiteral("::");
    Params le;
    le.encoding = UTF16LE;
    Params delimiterOnly;
    delimiterOnly.standard = DELIMITER;
    QTest::newRow("comma") << QByteArray("aab,,\"\"\n\r\x1e") << csv << false;
    QTest::newRow("comma, Delimiter Only") << QByteArray("ab,,\"\n\r") << delimiterOnly << false;
    QTest::newRow("two-character delimiter") << QByteArray("ab::\"\n\r") << colons << false;
    QTest::newRow("UTF-16LE") << QByteArray("ab,,\"\"\n\r") << le << true;
}

// Any byte string over the special characters: the grammar of the index and of the reads must
// be the loaders' own.
void TestReadOnly::randomBytesSameAsInMemory()
{
    QFETCH(QByteArray, alphabet);
    QFETCH(Params, params);
    QFETCH(bool, wide);
    // The seed fixes the length, the bytes and the block size, so the seed shown in a failure
    // message is enough to run that case again with the same standard library.
    for (uint seed = 1; seed <= 60; ++seed) {
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> pick(0, int(alphabet.size()) - 1);
        // A length of 0 is allowed, so an empty file can be among the cases.
        std::uniform_int_distribution<int> length(0, 600);
        QByteArray bytes;
        const int n = length(rng);
        for (int i = 0; i < n; ++i)
            bytes += alphabet[pick(rng)];
        // Widening comes after the random choice, so the file always holds whole UTF-16 units
        // however the characters fell.
        if (wide)
            bytes = widen16le(bytes);
        // Every third seed uses the default blocks; the others get 1 to 11 bytes. Seed 10 gives 11
        // and seed 13 gives 3, so edges fall at many places within quotes and line ends.
        const qint64 block = seed % 3 == 0 ? 0 : qint64(seed % 11 + 1);
        compareWithInMemory(bytes, params, block,
                            QStringLiteral("seed %1, block %2").arg(seed).arg(block));
        if (QTest::currentTestFailed())
            return;
    }
}

// Twenty rows of three cells are 60 cells, so the checkpoints are cells 0, 25 and 50: row 8,
// column 1 is 8 * 3 + 1 and row 16, column 2 is 16 * 3 + 2.
void TestReadOnly::checkpointsOfFullRows()
{
    QByteArray bytes;
    for (int row = 0; row < 20; ++row)
        bytes += QByteArray("r%1a,r%1b,r%1c\n").replace("%1", QByteArray::number(row));
    auto c = loadReadOnly(bytes, Params());
    QVERIFY(c);
    QCOMPARE(c->rowCount(), 20);
    QCOMPARE(c->colCount(), 3);
    QCOMPARE(c->checkpointCount(), 3);
    const struct
    {
        int row;
        int col;
        QByteArray cell;
    } expected[] = { { 0, 0, "r0a" }, { 8, 1, "r8b" }, { 16, 2, "r16c" } };
    for (int k = 0; k < 3; ++k) {
        const ReadOnlyDataContainer::CellCheckpoint &cp = c->checkpointList()[size_t(k)];
        QCOMPARE(cp.row, expected[k].row);
        QCOMPARE(cp.col, expected[k].col);
        // An offset can index the test's own bytes directly here, because the file has no
        // byte-order mark and its code unit is one byte.
        QCOMPARE(bytes.mid(cp.offset, expected[k].cell.size()), expected[k].cell);
        QCOMPARE(bytesOf(c->cellBytes(cp.row, cp.col)), expected[k].cell);
    }
    // The cells on either side of every checkpoint.
    QCOMPARE(bytesOf(c->cellBytes(8, 0)), QByteArray("r8a"));
    // Cell 49 is the last before checkpoint 50, so it is the longest walk from a checkpoint: 24
    // cells on from cell 25. The next line reads cell 59, the end of the table.
    QCOMPARE(bytesOf(c->cellBytes(16, 1)), QByteArray("r16b"));
    QCOMPARE(bytesOf(c->cellBytes(19, 2)), QByteArray("r19c"));
}

void TestReadOnly::checkpointOffsetsAfterBom()
{
    auto c = loadReadOnly(QByteArray("\xEF\xBB\xBF"
                                     "ab,c\n"),
                          Params());
    QVERIFY(c);
    QVERIFY(c->hasBom);
    // The mark takes three bytes and the first checkpoint stands behind it, so the first cell does
    // not read with the mark in front.
    QCOMPARE(c->checkpointList().front().offset, 3);
    QCOMPARE(bytesOf(c->cellBytes(0, 0)), QByteArray("ab"));

    Params le;
    le.encoding = UTF16LE;
    auto wide = loadReadOnly(QByteArray("\xFF\xFE") + widen16le("\"q\",x\n"), le);
    QVERIFY(wide);
    // Offsets count code units; the mark is one.
    QCOMPARE(wide->checkpointList().front().offset, 1);
    QCOMPARE(bytesOf(wide->cellBytes(0, 0)), widen16le("q"));
}

void TestReadOnly::shortRowsReadFillerCells()
{
    // Row 1 lacks 24 cells, so checkpoint 1 (cell 25) is one of them: it sits at the row's
    // line break, and the next row still reads.
    QByteArray bytes = QByteArray("c,").repeated(24) + "c\r\nd\r\ne,f,g\r\n";
    auto c = loadReadOnly(bytes, Params());
    QVERIFY(c);
    QCOMPARE(c->rowCount(), 3);
    QCOMPARE(c->colCount(), 25);
    QCOMPARE(c->checkpointCount(), 3);
    // The table is 25 columns wide and a checkpoint comes every 25 cells, so checkpoint k stands
    // at column 0 of row k: number 1 at the cell holding d, number 2 at the one holding e.
    const ReadOnlyDataContainer::CellCheckpoint &filler = c->checkpointList()[1];
    QCOMPARE(filler.row, 1);
    QCOMPARE(filler.col, 0);
    const ReadOnlyDataContainer::CellCheckpoint &lineBreak = c->checkpointList()[2];
    QCOMPARE(lineBreak.row, 2);
    QCOMPARE(lineBreak.col, 0);
    QCOMPARE(bytesOf(c->cellBytes(1, 0)), QByteArray("d"));
    for (int col = 1; col < 25; ++col) {
        // Cells the file lacks read as empty and also count as empty, unlike a cell written as two
        // quotes.
        QVERIFY(c->cellBytes(1, col).empty());
        QVERIFY(!c->isCellNonEmpty(1, col));
    }
    QCOMPARE(bytesOf(c->cellBytes(2, 0)), QByteArray("e"));
    QCOMPARE(bytesOf(c->cellBytes(2, 2)), QByteArray("g"));
    QVERIFY(c->cellBytes(2, 3).empty());
    // The length is the table's width, although the file has a single cell in this row.
    QCOMPARE(c->rowLength(1), 25);

    // (a, b, c), (d), (e, f, g): the second row's cells 1 and 2 are empty.
    auto small = loadReadOnly(QByteArray("a,b,c\nd\ne,f,g\n"), Params());
    QVERIFY(small);
    // Nine cells need just the checkpoint at the start, so reading row 2 walks through the short
    // row. Its line break must end the row there, or e would be taken for one of the two missing
    // cells.
    QCOMPARE(small->colCount(), 3);
    QVERIFY(small->cellBytes(1, 1).empty());
    QVERIFY(small->cellBytes(1, 2).empty());
    QCOMPARE(bytesOf(small->cellBytes(2, 0)), QByteArray("e"));
}

// Row 99999999 and column 29 give 99999999 * 30 + 29 = 2999999999, which is past the largest
// 32-bit int. Divided by 25 that is checkpoint 119999999, the last of 120000000.
void TestReadOnly::indexArithmeticIs64Bit()
{
    const qint64 rows = 100000000;
    const qint64 cols = 30;
    QCOMPARE(ReadOnlyDataContainer::linearIndex(rows - 1, cols - 1, cols), qint64(2999999999));
    QCOMPARE(ReadOnlyDataContainer::checkpointNumber(rows - 1, cols - 1, cols, 25),
             qint64(119999999));
    QCOMPARE(ReadOnlyDataContainer::checkpointsFor(rows, cols, 25), qint64(120000000));
    // The largest row and column an int can name. The product is about 4.6e18, which still fits in
    // a signed 64-bit number. The expected value casts its first factor so that it is not computed
    // in 32 bits.
    QCOMPARE(ReadOnlyDataContainer::checkpointNumber(INT_MAX, INT_MAX - 1, INT_MAX, 25),
             (qint64(INT_MAX) * INT_MAX + INT_MAX - 1) / 25);
}

// The same stored cell is read under each standard. It holds no delimiter and no line break, so
// its bounds are the same in all four, and the unquoting alone differs: Delimiter Only keeps the
// quotes as data.
void TestReadOnly::unquotingPerStandard_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<QByteArray>("cell");
    QTest::newRow("RFC 4180") << int(RFC_4180) << QByteArray("a\"b");
    QTest::newRow("All Quotes") << int(ALL_QUOTES) << QByteArray("a\"b");
    QTest::newRow("Sparse Quotes") << int(SPARSE_QUOTES) << QByteArray("a\"b");
    QTest::newRow("Delimiter Only") << int(DELIMITER) << QByteArray("\"a\"\"b\"");
}

// Every read path unquotes alike, by the standard the index was built with.
void TestReadOnly::unquotingPerStandard()
{
    QFETCH(int, standard);
    QFETCH(QByteArray, cell);
    Params p;
    p.standard = standard;
    auto c = loadReadOnly(QByteArray("\"a\"\"b\",\"\"\n"), p);
    QVERIFY(c);
    QCOMPARE(bytesOf(c->cellBytes(0, 0)), cell);
    // The output vectors start empty. Their sizes are checked before they are indexed, so a read
    // that returns too little fails the test and does not run past the end.
    std::vector<CharVec> row;
    c->rowData(row, 0, false, 2, {});
    QCOMPARE(row.size(), size_t(2));
    QCOMPARE(bytesOf(row[0]), cell);
    std::vector<CharVec> col;
    c->colData(col, 0, false, 2, {});
    QCOMPARE(col.size(), size_t(1));
    QCOMPARE(bytesOf(col[0]), cell);
    // Two quotes are an empty quoted cell, not an empty cell.
    QVERIFY(c->isCellNonEmpty(0, 1));
    // A later change of the standard does not change how the indexed file reads.
    c->setParsingStandard(standard == DELIMITER ? RFC_4180 : DELIMITER);
    // The new standard is the opposite kind, quotes as data against quotes as syntax, so a read
    // that followed the setting would return other bytes here.
    QCOMPARE(bytesOf(c->cellBytes(0, 0)), cell);
}

// Where cellBytes gives the unquoted value a"b, this call gives the cell as it stands in the file,
// with its outer and doubled quotes, so a save need not quote it again.
void TestReadOnly::rowCsvBytesCopiesStoredCells()
{
    auto c = loadReadOnly(QByteArray("\"a\"\"b\",c\nd\n"), Params());
    QVERIFY(c);
    c->setLineEnding(UNIX);
    CharVec line;
    c->rowCsvBytes(line, 0, 2, {});
    QCOMPARE(bytesOf(line), QByteArray("\"a\"\"b\",c\n"));
    // Every column, a short row's fillers too, whatever saveWithTrailingDelimiters says.
    c->setSaveWithTrailingDelimiters(false);
    line.clear();
    // Called through a const view, so this also requires that building a line is open to a const
    // container. Row 1 has one cell in the file, and the delimiter after d stands for its empty
    // second cell.
    std::as_const(*c).rowCsvBytes(line, 1, 2, {});
    QCOMPARE(bytesOf(line), QByteArray("d,\n"));
    line.clear();
    // With 0 and a list, just the listed column is written; with 2 and an empty list, as above,
    // all of them are.
    c->rowCsvBytes(line, 0, 0, { 1 });
    QCOMPARE(bytesOf(line), QByteArray("c\n"));
    c->setLineEnding(RECORD_SEPARATOR);
    CharVec column;
    // A column is written as one line, with delimiters between its cells and the line ending set
    // last, here the record separator.
    c->colCsvBytes(column, 0, 2, {});
    QCOMPARE(bytesOf(column), QByteArray("\"a\"\"b\",d\x1e"));
    line.clear();
    // The table has two rows. A row beyond them adds nothing at all, not even a line ending.
    c->rowCsvBytes(line, 5, 2, {});
    QVERIFY(line.empty());
}

// Transposed, each column becomes a line: the first holds the cells of column 0, and the second is
// c followed by the empty cell that row 1 lacks.
void TestReadOnly::recoveryWriteHoldsEachLineOnce_data()
{
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<QByteArray>("expected");
    QTest::newRow("rows") << false << QByteArray("\"a\"\"b\",c\nd,\n");
    QTest::newRow("columns") << true << QByteArray("\"a\"\"b\",d\nc,\n");
}

// The writer hands every line the same buffer: a line that added to it instead of filling it
// would carry all the lines before it.
void TestReadOnly::recoveryWriteHoldsEachLineOnce()
{
    QFETCH(bool, transposed);
    QFETCH(QByteArray, expected);
    auto c = loadReadOnly(QByteArray("\"a\"\"b\",c\nd\n"), Params());
    QVERIFY(c);
    c->setLineEnding(UNIX);
    // writeCsv takes a device that is already open. A buffer in memory shows the exact bytes
    // without going through the replacement of a file.
    QBuffer device;
    QVERIFY(device.open(QIODevice::WriteOnly));
    c->writeCsv(device, transposed, {}, false);
    QCOMPARE(device.data(), expected);
}

void TestReadOnly::rowAndColumnOrders()
{
    auto c = loadReadOnly(QByteArray("a,b\nc,d\ne,f\n"), Params());
    QVERIFY(c);
    // Each entry names the file row shown at that place: shown row 0 is file row 2 and reads e.
    // The order takes effect together with its active flag.
    c->rowOrder = { 2, 0, 1 };
    c->rowOrderActive = true;
    QCOMPARE(bytesOf(c->cellBytes(0, 0)), QByteArray("e"));
    // The third argument reads by the file's own rows and columns, past both orders, so this is a
    // whichever order is active.
    QCOMPARE(bytesOf(c->cellBytes(0, 0, true)), QByteArray("a"));
    c->colOrder = { 1, 0 };
    c->colOrderActive = true;
    QCOMPARE(bytesOf(c->cellBytes(0, 0)), QByteArray("f"));
    // Shown row 1 is file row 0 and shown column 1 is file column 0, so this asks about the cell
    // holding a. Both orders apply at once.
    QVERIFY(c->isCellNonEmpty(1, 1));
    // rowData takes file columns.
    std::vector<CharVec> row;
    c->rowData(row, 1, false, 0, { 0 });
    QCOMPARE(row.size(), size_t(1));
    QCOMPARE(bytesOf(row[0]), QByteArray("a"));
    // A save writes what is shown.
    c->setLineEnding(UNIX);
    CharVec line;
    c->rowCsvBytes(line, 0, 2, {});
    QCOMPARE(bytesOf(line), QByteArray("f,e\n"));
    // An order shorter than the table leaves the rest in place.
    c->rowOrder = { 1 };
    QCOMPARE(bytesOf(c->cellBytes(2, 1, true)), QByteArray("f"));
    // Shown row 2 lies beyond the one-entry order and stays file row 2. The column order still
    // applies, so shown column 1 is file column 0, which holds e.
    QCOMPARE(bytesOf(c->cellBytes(2, 1)), QByteArray("e"));
}

// Calls go through the abstract type, so the test covers what a caller gets that does not know
// which storage it holds.
void TestReadOnly::editsAreRefused()
{
    auto c = loadReadOnly(QByteArray("a,b\nc,d\n"), Params());
    QVERIFY(c);
    AbstractDataContainer &a = *c;
    QVERIFY(!a.setCellBytes(0, 0, vecOf("x")));
    QVERIFY(!a.setRowCount(5));
    QVERIFY(!a.setColCount(5));
    QVERIFY(!a.clear());
    QVERIFY(!a.insertRows(0, 1));
    QVERIFY(!a.insertCols(0, 1));
    QVERIFY(!a.removeRows(0, 1));
    QVERIFY(!a.removeCols(0, 1));
    QVERIFY(!a.insertRawRow(0, 1));
    QVERIFY(!a.insertRawCol(0, 1));
    // These calls return nothing that could tell of a refusal, so the proof is the shape and the
    // cells compared after them.
    a.setRowData(0, { vecOf("x"), vecOf("y") });
    a.setColData(0, { vecOf("x") });
    a.insertRowWithData(0, { vecOf("x") });
    a.insertColsWithData(0, { { vecOf("x") } });
    a.copyRow(0, 1);
    a.moveRow(0, 1);
    a.permuteRows({ 1, 0 });
    a.permuteCols({ 1, 0 });
    QCOMPARE(a.rowCount(), 2);
    QCOMPARE(a.colCount(), 2);
    QCOMPARE(bytesOf(a.cellBytes(0, 0)), QByteArray("a"));
    QCOMPARE(bytesOf(a.cellBytes(1, 1)), QByteArray("d"));
    // permuteRows was refused too, so row 1 still maps to file row 1 and no order was left behind.
    QCOMPARE(a.rawRowIndex(1), 1);
    QCOMPARE(a.trailingEmptyRowCount(), -1);
}

// Read-only always indexes the whole file.
void TestReadOnly::previewAndRowLimitAreIgnored()
{
    ReadOnlyDataContainer c;
    configure(c, writeFile(QStringLiteral("p.csv"), QByteArray("a\nb\nc\n")), Params());
    // Both are set before loadCSV, the call that would act on them. All three rows must still be
    // there and partialLoad must stay false, since a partial load is refused when it would be
    // saved over its source.
    c.preview = true;
    c.rowLimit = 0;
    QVERIFY(c.loadCSV());
    QCOMPARE(c.rowCount(), 3);
    QCOMPARE(bytesOf(c.cellBytes(2, 0)), QByteArray("c"));
    QVERIFY(!c.partialLoad);
}

// A file of no bytes is a successful load: finished is sent and failed is not. The table is 0 by
// 0, and reading a cell outside it gives empty bytes.
void TestReadOnly::emptyFile()
{
    ReadOnlyDataContainer c;
    configure(c, writeFile(QStringLiteral("empty.csv"), QByteArray()), Params());
    QSignalSpy finished(&c, &ReadOnlyDataContainer::loadFinishedSignal);
    QSignalSpy failed(&c, &ReadOnlyDataContainer::loadFailedSignal);
    QVERIFY(c.loadCSV());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(failed.count(), 0);
    QCOMPARE(c.rowCount(), 0);
    QCOMPARE(c.colCount(), 0);
    QVERIFY(c.cellBytes(0, 0).empty());
}

void TestReadOnly::failedOpenIsReported()
{
    ReadOnlyDataContainer c;
    configure(c, m_dir->filePath(QStringLiteral("missing.csv")), Params());
    QSignalSpy finished(&c, &ReadOnlyDataContainer::loadFinishedSignal);
    QSignalSpy failed(&c, &ReadOnlyDataContainer::loadFailedSignal);
    QVERIFY(!c.loadCSV());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 1);
    // The reason has to be there, equal to the one kept in loadErrorText, and without the file's
    // name in it.
    QVERIFY(!failed.at(0).at(0).toString().isEmpty());
    QCOMPARE(failed.at(0).at(0).toString(), c.loadErrorText);
    QVERIFY(!c.loadErrorText.contains(QStringLiteral("missing.csv")));
    // No handle is left after a failed open, and reads must cope with that by giving empty cells.
    QVERIFY(!c.sourceFile);
    QCOMPARE(c.rowCount(), 0);
    QVERIFY(c.cellBytes(0, 0).empty());
}

void TestReadOnly::cancelBeforeLoad()
{
    ReadOnlyDataContainer c;
    configure(c, writeFile(QStringLiteral("c.csv"), QByteArray("a,b\nc,d\n")), Params());
    // Set before the load starts, so loadCSV has to honour a flag that is already up and must not
    // reset it at its beginning.
    c.setCancelled(true);
    QSignalSpy finished(&c, &ReadOnlyDataContainer::loadFinishedSignal);
    QSignalSpy failed(&c, &ReadOnlyDataContainer::loadFailedSignal);
    QVERIFY(!c.loadCSV());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 1);
    // A cancel arrives by the same failed signal as an error. The empty text is what lets a
    // receiver tell them apart, as failedOpenIsReported requires a text for a real failure.
    QVERIFY(failed.at(0).at(0).toString().isEmpty());
    QVERIFY(c.loadErrorText.isEmpty());
    QCOMPARE(c.rowCount(), 0);
    QCOMPARE(c.checkpointCount(), 0);
    // The empty table of a failed load never replaces its file.
    QVERIFY(!c.save(false, false, {}, {}));
    QVERIFY(!c.errorText.isEmpty());
    QFile file(c.filePath());
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("a,b\nc,d\n"));
}

// A file over 24 MiB reports progress in two passes, three steps per 24 MiB; a cancel during
// the first pass stops the scan at the next row start.
void TestReadOnly::progressAndCancelDuringScan()
{
    const QByteArray row("alpha,\"beta, quoted\",gamma,12345\n");
    QByteArray bytes;
    bytes.reserve(ReadOnlyDataContainer::progressMinimumBytes + 2 * row.size());
    // The margin takes the file past the size from which progress is reported. Whole rows of 33
    // bytes are added, so the file ends at a row end and its size divided by the row's gives the
    // exact row count.
    while (bytes.size() < ReadOnlyDataContainer::progressMinimumBytes + 4096)
        bytes += row;
    const QString path = writeFile(QStringLiteral("big.csv"), bytes);
    // Integer division plus one: a file one step and a few kilobytes long gives n = 2, and the
    // total announced with each report is 3 * n = 6.
    const int n = int(bytes.size() / ReadOnlyDataContainer::progressStepBytes + 1);
    {
        ReadOnlyDataContainer c;
        configure(c, path, Params());
        QSignalSpy start(&c, &ReadOnlyDataContainer::startProgressUpdateSignal);
        QSignalSpy progress(&c, &ReadOnlyDataContainer::loadProgressUpdateSignal);
        QVERIFY(c.loadCSV());
        QCOMPARE(start.count(), 1);
        QVERIFY(progress.count() >= 2);
        // Below the first report, which is 0. Reports may repeat a value but must not go down, and
        // the last must have reached at least n.
        int last = -1;
        for (const QList<QVariant> &args : progress) {
            QCOMPARE(args.at(1).toInt(), 3 * n);
            QCOMPARE(args.at(2).toInt(), int(bytes.size() / 1048576));
            QVERIFY(args.at(0).toInt() >= last);
            last = args.at(0).toInt();
        }
        QCOMPARE(progress.first().at(0).toInt(), 0);
        QVERIFY(last >= n);
        QCOMPARE(c.rowCount(), int(bytes.size() / row.size()));
        QCOMPARE(bytesOf(c.cellBytes(c.rowCount() - 1, 1)), QByteArray("beta, quoted"));
    }
    {
        ReadOnlyDataContainer c;
        configure(c, path, Params());
        QMutex mutex;
        QWaitCondition condition;
        c.progressMutex = &mutex;
        c.progressCondition = &condition;
        // The direct connection runs the lambda inside the emit, in the loading thread, so the
        // flag is up before the scan goes on. The report of 0 is let through, so the cancel comes
        // after the scan has begun.
        connect(
            &c, &ReadOnlyDataContainer::loadProgressUpdateSignal, &c,
            [&c](int current, int, int) {
                if (current >= 1)
                    c.setCancelled(true);
            },
            Qt::DirectConnection);
        QSignalSpy finished(&c, &ReadOnlyDataContainer::loadFinishedSignal);
        QSignalSpy failed(&c, &ReadOnlyDataContainer::loadFailedSignal);
        QVERIFY(!c.loadCSV());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(failed.count(), 1);
        // The outcome is the same as for a cancel before the load: no error text, and no rows kept
        // from the part already scanned.
        QVERIFY(failed.at(0).at(0).toString().isEmpty());
        QCOMPARE(c.rowCount(), 0);
    }
}

void TestReadOnly::concurrentReads()
{
    const uint seed = 20261221;
    // One fixed seed builds the same table and the same read sequences on each run, and it is
    // printed if reads go wrong.
    std::mt19937 rng(seed);
    Table model;
    QByteArray bytes;
    for (int r = 0; r < 1500; ++r) {
        std::vector<QByteArray> row;
        const int cells = 1 + int(rng() % 9);
        for (int c = 0; c < cells; ++c) {
            // A cell holds its own row and column, as in 12.3, so bytes taken from a neighbour by
            // mistake cannot match. About one in four also gets a comma, a quote and a line break,
            // which puts quoting in the way of the walk.
            QByteArray cell = QByteArray::number(r) + '.' + QByteArray::number(c);
            if (rng() % 4 == 0)
                cell += ",\"\n";
            row.push_back(cell);
            QByteArray quoted = cell;
            quoted.replace("\"", "\"\"");
            // The comma comes with the added characters alone, so it marks exactly the cells that
            // need quotes.
            bytes += cell.contains(',') ? QByteArray('"' + quoted + '"') : cell;
            if (c + 1 < cells)
                bytes += ',';
        }
        bytes += "\r\n";
        model.push_back(row);
    }
    auto c = loadReadOnly(bytes, Params());
    QVERIFY(c);
    QCOMPARE(c->rowCount(), 1500);
    QCOMPARE(c->colCount(), 9);

    // The threads count their mismatches, and the main thread judges the totals after all of them
    // have been joined.
    std::atomic<int> mismatches { 0 };
    std::atomic<int> reads { 0 };
    auto reader = [&](uint threadSeed) {
        // Each thread has its own generator, since sharing one would be a data race, and its own
        // seed, so the threads read different cells at the same moment.
        std::mt19937 local(threadSeed);
        for (int i = 0; i < 4000; ++i) {
            const int r = int(local() % 1500);
            const int col = int(local() % 9);
            // Rows hold 1 to 9 cells. A column past a row's end must read as empty, so the short
            // rows are tested under load too.
            const QByteArray want = size_t(col) < model[size_t(r)].size()
                ? model[size_t(r)][size_t(col)]
                : QByteArray();
            // One read in eight takes a whole row, which mixes the two read paths on the same
            // container.
            if (i % 8 == 0) {
                std::vector<CharVec> row;
                c->rowData(row, r, false, 2, {});
                if (row.size() != 9 || bytesOf(row[size_t(col)]) != want)
                    ++mismatches;
            } else if (bytesOf(c->cellBytes(r, col)) != want) {
                ++mismatches;
            }
            ++reads;
        }
    };
    // A save streams the rows from the source meanwhile, as the save thread does while the
    // GUI goes on reading.
    const QString saved = m_dir->filePath(QStringLiteral("saved.csv"));
    // A plain bool is enough: the save thread writes it, and it is read after the join, which
    // orders the two.
    bool saveOk = false;
    std::vector<std::thread> threads;
    for (uint t = 0; t < 4; ++t)
        threads.emplace_back(reader, seed + t + 1);
    threads.emplace_back([&] { saveOk = c->saveAs(saved, false, false, {}, {}); });
    // The main thread reads as well, so five readers and one save run on the same container.
    reader(seed);
    for (std::thread &t : threads)
        t.join();
    QVERIFY2(saveOk, qPrintable(c->errorText));
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Same parameters: the stored cells are copied, so only the fillers of short rows differ.
    qint64 cellsInFile = 0;
    for (const std::vector<QByteArray> &row : model)
        cellsInFile += qint64(row.size());
    // Each missing cell costs one delimiter byte: a row with 4 of 9 cells grows by 5. The sum
    // holds because each saved line ends in as many bytes as the CR LF of the source.
    QCOMPARE(file.size(), bytes.size() + 1500 * 9 - cellsInFile);
    QVERIFY2(mismatches.load() == 0,
             qPrintable(QStringLiteral("seed %1: %2 of %3 reads wrong")
                            .arg(seed)
                            .arg(mismatches.load())
                            .arg(reads.load())));
}

// Rows 0, 3, 6 and 9 have a single cell and the others two. Leaving out rows 2 and 5 gives eight
// lines, where the short ones end in a delimiter for their empty second cell.
void TestReadOnly::saveLeavesOutRowsAndFillsShortRows()
{
    QByteArray bytes;
    for (int r = 0; r < 10; ++r)
        bytes += r % 3 == 0
            ? QByteArray(QByteArray::number(r) + "\n")
            : QByteArray(QByteArray::number(r) + ",\"x" + QByteArray::number(r) + "\"\n");
    auto c = loadReadOnly(bytes, Params());
    QVERIFY(c);
    c->setLineEnding(UNIX);
    const QString out = m_dir->filePath(QStringLiteral("out.csv"));
    QMutex mutex;
    QWaitCondition condition;
    c->progressMutex = &mutex;
    c->progressCondition = &condition;
    c->reportSaveProgress = true;
    QSignalSpy progress(c.get(), &ReadOnlyDataContainer::saveProgressUpdateSignal);
    QVERIFY2(c->saveAs(out, false, false, { 2, 5 }, {}), qPrintable(c->errorText));
    QVERIFY(c->errorText.isEmpty());
    // The container's path moves to the saved file, while its cells go on coming from the source.
    // Row 2, which the save left out, still reads below.
    QCOMPARE(c->filePath(), out);
    QVERIFY(!progress.isEmpty());
    QCOMPARE(progress.last().at(0).toInt(), 100);
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(),
             QByteArray("0,\n1,\"x1\"\n3,\n4,\"x4\"\n6,\n7,\"x7\"\n8,\"x8\"\n9,\n"));
    // The cells are still read from the source.
    QCOMPARE(bytesOf(c->cellBytes(2, 1)), QByteArray("x2"));
}

// The third argument of saveAs writes columns as lines. The quoted cell keeps its stored quotes,
// and the short second row leaves an empty cell at the end of the second line.
void TestReadOnly::saveTransposed()
{
    auto c = loadReadOnly(QByteArray("a,\"b,c\"\nd\n"), Params());
    QVERIFY(c);
    c->setLineEnding(WINDOWS);
    const QString out = m_dir->filePath(QStringLiteral("t.csv"));
    QVERIFY2(c->saveAs(out, false, true, {}, {}), qPrintable(c->errorText));
    QFile file(out);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("a,d\r\n\"b,c\",\r\n"));
}

void TestReadOnly::saveWithOtherDelimiterOrStandardReloadsToSameCells_data()
{
    QTest::addColumn<QString>("saveDelimiter");
    QTest::addColumn<int>("saveStandard");
    QTest::addColumn<int>("encoding");
    QTest::newRow("same parameters copy the cells")
        << QStringLiteral(",") << int(RFC_4180) << int(UTF8);
    QTest::newRow("semicolon") << QStringLiteral(";") << int(RFC_4180) << int(UTF8);
    QTest::newRow("two-character delimiter") << QStringLiteral("::") << int(RFC_4180) << int(UTF8);
    QTest::newRow("All Quotes") << QStringLiteral(",") << int(ALL_QUOTES) << int(UTF8);
    QTest::newRow("semicolon in UTF-16LE")
        << QStringLiteral(";") << int(SPARSE_QUOTES) << int(UTF16LE);
}

void TestReadOnly::saveWithOtherDelimiterOrStandardReloadsToSameCells()
{
    QFETCH(QString, saveDelimiter);
    QFETCH(int, saveStandard);
    QFETCH(int, encoding);
    // The cells hold a semicolon, a comma, two colons, doubled quotes and a line break, so each
    // delimiter the data rows save with also occurs inside a cell and would split it if left
    // unquoted.
    QByteArray ascii("a;b,\"c,\"\"d\"\"\",\"e\r\nf\"\n\"\",g::h,;\n\"x\"y,z\n");
    const QByteArray bytes = encoding == UTF16LE ? widen16le(ascii) : ascii;
    Params p;
    p.encoding = encoding;
    auto c = loadReadOnly(bytes, p);
    QVERIFY(c);
    // The first delimiter stays what the index was built with, and the second is what the save
    // writes. Together with the standard they are changed after the load, so the container keeps
    // reading its cells by the old settings.
    c->setDelimiters(QStringLiteral(","), saveDelimiter);
    c->setParsingStandard(ParsingStandard(saveStandard));
    c->setLineEnding(UNIX);
    const QString out = m_dir->filePath(QStringLiteral("other.csv"));
    QVERIFY2(c->saveAs(out, false, false, {}, {}), qPrintable(c->errorText));

    // The saved file is read back by the other storage, set up with the save's settings, and
    // compared with the container that still reads the source.
    EditableDataContainer reloaded;
    Params q;
    q.delimiter = saveDelimiter;
    q.encoding = encoding;
    q.standard = saveStandard;
    configure(reloaded, out, q);
    QVERIFY(reloaded.loadCSV());
    QCOMPARE(reloaded.rowCount(), c->rowCount());
    QCOMPARE(reloaded.colCount(), c->colCount());
    for (int r = 0; r < c->rowCount(); ++r) {
        for (int col = 0; col < c->colCount(); ++col)
            QCOMPARE(bytesOf(reloaded.cellBytes(r, col)), bytesOf(c->cellBytes(r, col)));
    }
}

// The read-only storage does not convert between encodings on a save. The refusal must come before
// the target is created and must leave the container's path at its source.
void TestReadOnly::saveInOtherEncodingFails()
{
    auto c = loadReadOnly(QByteArray("a,b\n"), Params());
    QVERIFY(c);
    c->setEncoding(UTF16LE);
    const QString out = m_dir->filePath(QStringLiteral("enc.csv"));
    QVERIFY(!c->saveAs(out, false, false, {}, {}));
    QVERIFY(!c->errorText.isEmpty());
    QVERIFY(!QFile::exists(out));
    QCOMPARE(c->filePath(), c->sourcePath);
}

void TestReadOnly::saveAfterSourceTruncatedFails()
{
    QByteArray bytes;
    for (int r = 0; r < 200; ++r)
        bytes += "cell" + QByteArray::number(r) + ",more\n";
    auto c = loadReadOnly(bytes, Params());
    QVERIFY(c);
    // The target already has contents, so the test can show that a failed save leaves the old file
    // as it was.
    const QString out = writeFile(QStringLiteral("target.csv"), QByteArray("keep me"));
    {
        // Cuts the file behind the container's back, while the index still holds checkpoints for
        // the lost half. The block closes this second handle before the save starts.
        QFile source(c->sourcePath);
        QVERIFY(source.resize(bytes.size() / 2));
    }
    QVERIFY(!c->saveAs(out, false, false, {}, {}));
    QVERIFY(!c->errorText.isEmpty());
    QFile target(out);
    QVERIFY(target.open(QIODevice::ReadOnly));
    QCOMPARE(target.readAll(), QByteArray("keep me"));

    // Shortened to the same size by a rewrite is caught by the short read of the stretch.
    auto d = loadReadOnly(bytes, Params());
    QVERIFY(d);
    // Sets the recorded size to that of the cut file, so that comparing sizes finds nothing amiss.
    // The save then has to fail when it asks for bytes past the end.
    d->fileSize = bytes.size() / 2;
    {
        QFile source(d->sourcePath);
        QVERIFY(source.resize(bytes.size() / 2));
    }
    QVERIFY(!d->saveAs(out, false, false, {}, {}));
    QVERIFY(!d->errorText.isEmpty());
    // The earlier readAll left the position at the end of the file, so it has to go back to the
    // start to read again.
    QVERIFY(target.seek(0));
    QCOMPARE(target.readAll(), QByteArray("keep me"));
    // The failed reads give empty cells, no crash.
    QVERIFY(d->cellBytes(199, 0).empty());
}

// On Linux the open handle keeps reading the replaced file.
void TestReadOnly::saveOverOwnSourceKeepsReading()
{
    // Saving with another delimiter makes the new contents differ from the bytes that were
    // indexed. The cells read after the save must still come from the old ones.
    auto c = loadReadOnly(QByteArray("a,\"b\"\"c\"\nd,e\n"), Params());
    QVERIFY(c);
    c->setDelimiters(QStringLiteral(","), QStringLiteral(";"));
    c->setLineEnding(UNIX);
    QVERIFY2(c->save(false, false, {}, {}), qPrintable(c->errorText));
    QFile file(c->sourcePath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("a;\"b\"\"c\"\nd;e\n"));
    QCOMPARE(bytesOf(c->cellBytes(0, 1)), QByteArray("b\"c"));
    QCOMPARE(bytesOf(c->cellBytes(1, 1)), QByteArray("e"));
}

void TestReadOnly::partialUnitRefusesSaveOverSource()
{
    Params le;
    le.encoding = UTF16LE;
    // Four characters take 8 bytes and the added one makes 9, so the last code unit is half there.
    // The load succeeds and its cells read, but the container is marked as partial.
    auto c = loadReadOnly(widen16le("a,b\n") + "x", le);
    QVERIFY(c);
    QVERIFY(c->partialLoad);
    QCOMPARE(bytesOf(c->cellBytes(0, 1)), widen16le("b"));
    // Saving over the source would lose the odd byte for good, so it is refused. Another path is
    // accepted, since the source then stays as it is.
    QVERIFY(!c->save(false, false, {}, {}));
    QVERIFY(!c->errorText.isEmpty());
    const QString other = m_dir->filePath(QStringLiteral("whole.csv"));
    QVERIFY2(c->saveAs(other, false, false, {}, {}), qPrintable(c->errorText));
}

// A container that was never given a path fails with this exact message and does not try to write.
void TestReadOnly::saveWithoutPath()
{
    ReadOnlyDataContainer c;
    QVERIFY(!c.save(false, false, {}, {}));
    QCOMPARE(c.errorText, QStringLiteral("No file path was specified."));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output included after
// it holds the meta-object code of a class declared in a source file.
QTEST_GUILESS_MAIN(TestReadOnly)
#include "tst_readonly.moc"
