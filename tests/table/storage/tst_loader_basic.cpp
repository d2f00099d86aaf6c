// The loaders on small hand-made inputs: where cells and rows begin and end, the stored
// layout, the guards, partial loads, failures, cancel and progress.

#include "core/utilities_fileparams.h"
#include "support/fixtures.h"
#include "table/storage/editabledatacontainer.h"

#include "support/testfiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMutex>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWaitCondition>

#include <climits>
#include <memory>

#if defined(Q_OS_LINUX)
#include <sys/resource.h>
#endif

using Rows = QList<QByteArrayList>;
// Feeds small files to EditableDataContainer and compares what loadCSV() stored, byte for byte. A
// test writes its input to the folder init() made, sets path, delimiter, encoding and limits,
// attaches signal spies, loads, and reads the table back through cellByteRange() and
// rawCellBytes(). A load ends in loadFinishedSignal or in loadFailedSignal with a reason, which is
// empty after a cancel. Some tests read the offset tables directly, and others call the static
// helpers for reading, block spans and row estimates without a load.
Q_DECLARE_METATYPE(Rows)

namespace {

// Each row with as many cells as it really has (a missing cell has no byte range).
Rows storedRows(const EditableDataContainer &container)
{
    Rows rows;
    for (int r = 0; r < container.rowCount(); ++r) {
        QByteArrayList row;
        for (int c = 0; c < container.colCount(); ++c) {
            qint64 start = 0;
            qint64 end = 0;
            // The first cell without a range ends the row, since missing cells lie at its end. An
            // empty cell does have a range, of length 0, so it stays in the result as an empty
            // entry and is told apart from a missing one.
            if (!container.cellByteRange(r, c, start, end))
                break;
            const CharVec bytes = container.rawCellBytes(r, c);
            row << QByteArray(bytes.data(), qsizetype(bytes.size()));
        }
        rows << row;
    }
    return rows;
}

// Prints cells as hex, so control bytes, escape sequences and zero bytes show in a failure
// message: a row of a and b reads [61 | 62].
QString show(const Rows &rows)
{
    QStringList out;
    for (const QByteArrayList &row : rows) {
        QStringList cells;
        for (const QByteArray &cell : row)
            cells << QString::fromLatin1(cell.toHex(' '));
        out << QLatin1Char('[') + cells.join(QLatin1String(" | ")) + QLatin1Char(']');
    }
    return out.join(QLatin1Char(' '));
}

// Writes the low byte of each code unit first, whatever the host's byte order, and adds no mark: a
// becomes 61 00. Characters beyond U+FFFF come out as their two surrogates.
QByteArray utf16le(const QString &text)
{
    QByteArray out;
    for (const QChar ch : text) {
        out += char(ch.unicode() & 0xFF);
        out += char(ch.unicode() >> 8);
    }
    return out;
}

QByteArray utf16leCell(const char *ascii)
{
    return utf16le(QString::fromLatin1(ascii));
}

} // namespace

class TestLoaderBasic : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void cells_data();
    void cells();
    void rowLayout();
    void lastRowWithoutLineEnd();
    void secondBlock();
    void afterLoadState();
    void bomOnlyAndEmptyFile();
    void legacyFixtures_data();
    void legacyFixtures();
    void encodingWithoutCodecIsRefused();
    void blockSpanGuard();
    void reservationEstimate_data();
    void reservationEstimate();
    void allocationFailureFailsTheLoad();
    void partialLoad_data();
    void partialLoad();
    void shortReadFails();
    void cancelInProgressGivesFailureSignal();
    void progressReachesHundred();

private:
    QString writeFile(const QString &name, const QByteArray &bytes);
    QString bigFile();

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestLoaderBasic::init()
{
    // Qt Test calls init() before each test function and each data row, so a name such as
    // cells.csv can be reused without meeting an older file. The environment variable has to
    // follow, as the folder it named before is gone.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    qputenv("ZBRX_RUN_ROOT", m_dir->path().toLocal8Bit());
}

QString TestLoaderBasic::writeFile(const QString &name, const QByteArray &bytes)
{
    return writeFileIn(*m_dir, name, bytes);
}

// A little over 24 MiB, the size from which loads report progress.
QString TestLoaderBasic::bigFile()
{
    QByteArray row("alpha,\"beta, quoted\",gamma,12345\n");
    QByteArray bytes;
    bytes.reserve(EditableDataContainer::progressMinimumBytes + row.size());
    // Adds whole rows until at least 4096 bytes past the threshold, so the file ends with a line
    // end and stays below 25 MiB, which progressReachesHundred() relies on when it expects 24 in
    // the reports.
    while (bytes.size() < EditableDataContainer::progressMinimumBytes + 4096)
        bytes += row;
    return writeFile(QStringLiteral("big.csv"), bytes);
}

void TestLoaderBasic::cells_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("standard");
    QTest::addColumn<Rows>("expected");
    // The kinds of line end seen outside quoted cells, added up: 1 for CR LF, 2 for LF, 4 for RS,
    // so a file with all three gives 7. A lone CR ends a row but adds nothing: a, CR, b, LF gives
    // 2.
    QTest::addColumn<int>("lineEndings");

    const QString comma = QStringLiteral(",");
    // QByteArray(const char *) stops at the first zero byte, so cells with such bytes are built
    // with a length or through utf16leCell() instead.
    auto row = [](std::initializer_list<const char *> cells) {
        QByteArrayList out;
        for (const char *cell : cells)
            out << QByteArray(cell);
        return out;
    };

    QTest::newRow("CR LF between rows")
        << QByteArray("a,b\r\nc,d") << comma << int(UTF8) << int(RFC_4180)
        << Rows { row({ "a", "b" }), row({ "c", "d" }) } << 1;
    QTest::newRow("final LF gives no extra row")
        << QByteArray("a,b\n") << comma << int(UTF8) << int(RFC_4180) << Rows { row({ "a", "b" }) }
        << 2;
    QTest::newRow("no final line end") << QByteArray("a,b") << comma << int(UTF8) << int(RFC_4180)
                                       << Rows { row({ "a", "b" }) } << 0;
    QTest::newRow("blank line is a row of one empty cell")
        << QByteArray("a,b\n\n") << comma << int(UTF8) << int(RFC_4180)
        << Rows { row({ "a", "b" }), row({ "" }) } << 2;
    QTest::newRow("final delimiter gives an empty last cell")
        << QByteArray("a,b,") << comma << int(UTF8) << int(RFC_4180)
        << Rows { row({ "a", "b", "" }) } << 0;
    QTest::newRow("delimiter before line end") << QByteArray("a,\n") << comma << int(UTF8)
                                               << int(RFC_4180) << Rows { row({ "a", "" }) } << 2;
    // The table keeps the raw bytes of a cell, so enclosing and doubled quotes are expected here
    // as they stand in the file.
    QTest::newRow("doubled quote stays in the quoted cell")
        << QByteArray("\"a\"\"b\",c\n") << comma << int(UTF8) << int(RFC_4180)
        << Rows { row({ "\"a\"\"b\"", "c" }) } << 2;
    QTest::newRow("quote inside an unquoted cell is data")
        << QByteArray("ab\"c,d\n") << comma << int(UTF8) << int(RFC_4180)
        << Rows { row({ "ab\"c", "d" }) } << 2;
    QTest::newRow("text after the closing quote stays in the cell")
        << QByteArray("\"ab\"cd,e\n") << comma << int(UTF8) << int(RFC_4180)
        << Rows { row({ "\"ab\"cd", "e" }) } << 2;
    QTest::newRow("quoted CR LF and delimiter are data")
        << QByteArray("\"a\r\nb,c\",d\r\n") << comma << int(UTF8) << int(RFC_4180)
        << Rows { row({ "\"a\r\nb,c\"", "d" }) } << 1;
    QTest::newRow("Delimiter Only splits a quoted cell")
        << QByteArray("\"a,b\"\n") << comma << int(UTF8) << int(DELIMITER)
        << Rows { row({ "\"a", "b\"" }) } << 2;
    QTest::newRow("lone CR ends a row")
        << QByteArray("a\rb\n") << comma << int(UTF8) << int(RFC_4180)
        << Rows { row({ "a" }), row({ "b" }) } << 2;
    // CR LF has to count as one line end. If its two bytes each ended a row, this input would give
    // five rows instead of three.
    QTest::newRow("CR LF ends a row once")
        << QByteArray("a\r\n\r\nb") << comma << int(UTF8) << int(RFC_4180)
        << Rows { row({ "a" }), row({ "" }), row({ "b" }) } << 1;
    QTest::newRow("RS ends a row") << QByteArray("a,b\x1e"
                                                 "c")
                                   << comma << int(UTF8) << int(SPARSE_QUOTES)
                                   << Rows { row({ "a", "b" }), row({ "c" }) } << 4;
    QTest::newRow("ASCII separated values")
        << QByteArray("a\x1f"
                      "b\x1e"
                      "c\x1f"
                      "d\x1e")
        << QStringLiteral("\x1f") << int(UTF8) << int(ASCII_SEPARATED)
        << Rows { row({ "a", "b" }), row({ "c", "d" }) } << 4;
    QTest::newRow("all three line endings")
        << QByteArray("a\r\nb\nc\x1e"
                      "d")
        << comma << int(UTF8) << int(RFC_4180)
        << Rows { row({ "a" }), row({ "b" }), row({ "c" }), row({ "d" }) } << 7;
    // With no closing quote the cell runs to the end of the input: the first LF is data, the last
    // one is dropped, and neither counts as a line end, hence 0.
    QTest::newRow("unclosed quote runs to the end without the final LF")
        << QByteArray("a,\"b\nc\n") << comma << int(UTF8) << int(RFC_4180)
        << Rows { row({ "a", "\"b\nc" }) } << 0;
    QTest::newRow("unclosed quote without the final delimiter")
        << QByteArray("a,\"b,") << comma << int(UTF8) << int(RFC_4180)
        << Rows { row({ "a", "\"b" }) } << 0;
    QTest::newRow("quote alone at the end") << QByteArray("a,\"") << comma << int(UTF8)
                                            << int(RFC_4180) << Rows { row({ "a", "\"" }) } << 0;
    QTest::newRow("shorter row reads its missing cells as absent")
        << QByteArray("a,b,c,d\nx,y\n") << comma << int(UTF8) << int(RFC_4180)
        << Rows { row({ "a", "b", "c", "d" }), row({ "x", "y" }) } << 2;
    QTest::newRow("UTF-8 mark is skipped")
        << QByteArray("\xEF\xBB\xBF"
                      "a,b\n")
        << comma << int(UTF8) << int(RFC_4180) << Rows { row({ "a", "b" }) } << 2;
    // Without a delimiter there is no quoting either, so the LF between the quotes ends a row.
    QTest::newRow("no delimiter: one cell per row, quotes mean nothing")
        << QByteArray("a,b\n\"c\nd\"\n") << QString() << int(UTF8) << int(RFC_4180)
        << Rows { row({ "a,b" }), row({ "\"c" }), row({ "d\"" }) } << 2;
    QTest::newRow("two-character delimiter with an empty last cell")
        << QByteArray("a::b::\n") << QStringLiteral("::") << int(UTF8) << int(RFC_4180)
        << Rows { row({ "a", "b", "" }) } << 2;
    QTest::newRow("two-character delimiter inside quotes is data")
        << QByteArray("\"a::b\"::c\r\nd") << QStringLiteral("::") << int(UTF8) << int(RFC_4180)
        << Rows { row({ "\"a::b\"", "c" }), row({ "d" }) } << 1;
    QTest::newRow("two-character delimiter, a single colon is data")
        << QByteArray("a:b::c:\n") << QStringLiteral("::") << int(UTF8) << int(RFC_4180)
        << Rows { row({ "a:b", "c:" }) } << 2;

    // U+2C41 is 41 2C in UTF-16LE: its high byte is a comma, but units compare whole.
    QTest::newRow("UTF-16LE unit with a comma byte")
        << utf16le(QString(QChar(0x2C41)) + QStringLiteral(",b\n")) << comma << int(UTF16LE)
        << int(RFC_4180)
        << Rows { QByteArrayList { utf16le(QString(QChar(0x2C41))), utf16leCell("b") } } << 2;
    QTest::newRow("UTF-16LE quoted cell")
        << utf16le(QStringLiteral("\"x,y\",z\r\n")) << comma << int(UTF16LE) << int(RFC_4180)
        << Rows { QByteArrayList { utf16leCell("\"x,y\""), utf16leCell("z") } } << 1;
    // The mark FE FF decides the byte order, and the cells keep their big-endian bytes. The length
    // 10 is needed because the first zero byte would otherwise end the text.
    QTest::newRow("UTF-16 with a big-endian mark reads big-endian")
        << QByteArray("\xFE\xFF\0a\0,\0b\0\n", 10) << comma << int(UTF16) << int(RFC_4180)
        << Rows { QByteArrayList { QByteArray("\0a", 2), QByteArray("\0b", 2) } } << 2;
    // Two bytes cannot form a 4-byte unit, so the load succeeds with no rows at all; cells() then
    // expects partialLoad, as 2 % 4 is not 0.
    QTest::newRow("UTF-32LE input shorter than one unit, long delimiter")
        << QByteArray("ab") << QStringLiteral("::") << int(UTF32LE) << int(RFC_4180) << Rows {}
        << 0;
    QTest::newRow("UTF-32LE input shorter than one unit")
        << QByteArray("abc") << comma << int(UTF32LE) << int(RFC_4180) << Rows {} << 0;
    // Seven bytes are three units and one byte over. The X is left out of the last cell and makes
    // the load partial.
    QTest::newRow("UTF-16LE odd trailing byte is not a unit")
        << QByteArray("a\0,\0b\0X", 7) << comma << int(UTF16LE) << int(RFC_4180)
        << Rows { QByteArrayList { QByteArray("a\0", 2), QByteArray("b\0", 2) } } << 0;

    // Windows-949: 81 41 is one character whose trail byte is 'A'.
    QTest::newRow("Windows-949 trail byte equal to the delimiter")
        << QByteArray("\x81\x41"
                      "A\x81\x41\n")
        << QStringLiteral("A") << int(WINDOWS_949) << int(RFC_4180)
        << Rows { row({ "\x81\x41", "\x81\x41" }) } << 2;
    // ISO-2022-JP half-width katakana: 22 and 2C are characters there, not quote and comma.
    QTest::newRow("ISO-2022-JP katakana bytes are not specials")
        << QByteArray("\x1b(I\",\x1b(B,x\n") << comma << int(ISO_2022_JP) << int(RFC_4180)
        << Rows { row({ "\x1b(I\",\x1b(B", "x" }) } << 2;
    // ESC $ B switches to two-byte characters. The LF must end that state, or the next row's bytes
    // would be paired up as kanji and its quotes and comma would not be seen.
    QTest::newRow("ISO-2022-JP line break returns to ASCII")
        << QByteArray("\x1b$B0!\n\"a,b\",c\n") << comma << int(ISO_2022_JP) << int(RFC_4180)
        << Rows { row({ "\x1b$B0!" }), row({ "\"a,b\"", "c" }) } << 2;
    // Both bytes of this EUC-JP character have the high bit set, so neither can equal an ASCII
    // delimiter or quote.
    QTest::newRow("EUC-JP keeps the fast path")
        << QByteArray("\xb0\xa1,\"\xb0\xa1,\"\n") << comma << int(EUC_JP) << int(RFC_4180)
        << Rows { row({ "\xb0\xa1", "\"\xb0\xa1,\"" }) } << 2;
}

void TestLoaderBasic::cells()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, delimiter);
    QFETCH(int, encoding);
    QFETCH(int, standard);
    QFETCH(Rows, expected);
    QFETCH(int, lineEndings);

    EditableDataContainer container;
    container.setFilePath(writeFile(QStringLiteral("cells.csv"), input));
    container.setDelimiters(delimiter, delimiter);
    QVERIFY(container.setEncoding(EncodingType(encoding)));
    container.setParsingStandard(ParsingStandard(standard));
    // The spy counts what is emitted after its creation, so it has to exist before the load; the
    // count is read right after loadCSV() returns, without an event loop.
    QSignalSpy finished(&container, &EditableDataContainer::loadFinishedSignal);
    QVERIFY2(container.loadCSV(), qPrintable(container.loadErrorText));
    QCOMPARE(finished.count(), 1);
    const Rows rows = storedRows(container);
    QVERIFY2(rows == expected,
             qPrintable(QStringLiteral("got %1, expected %2").arg(show(rows), show(expected))));
    QCOMPARE(container.lineEndingsSeen, lineEndings);
    // Only a cut-off partial code unit makes such a load partial.
    const int unit = Utilities::encodingCodeUnitSize(EncodingType(encoding));
    QCOMPARE(container.partialLoad, input.size() % unit != 0);
}

// A row with fewer cells than the longest holds entries for its own cells and its end only.
void TestLoaderBasic::rowLayout()
{
    EditableDataContainer container;
    container.setFilePath(writeFile(QStringLiteral("layout.csv"), "a,b,c,d\nx,y\n"));
    QVERIFY(container.loadCSV());
    QCOMPARE(container.loadedColCount, 4);
    const CellOffsetTable &index = container.cellOffsets;
    const std::vector<quint32> offsets(index.offsets.begin(), index.offsets.end());
    // A row stores the start of each of its cells and then its end, just past the line end: 0, 2,
    // 4, 6 and 8 for the first row, 8, 10 and 12 for the second. The 8 appears twice because one
    // row's end is the next row's start.
    QCOMPARE(offsets, (std::vector<quint32> { 0, 2, 4, 6, 8, 8, 10, 12 }));
    const std::vector<quint32> firsts(index.rowFirsts.begin(), index.rowFirsts.end());
    // Row r owns the offsets from rowFirsts[r] up to, but without, rowFirsts[r + 1], one more than
    // it has cells: 8 - 5 = 3 for the two cells of row 1. The last entry closes the last row.
    QCOMPARE(firsts, (std::vector<quint32> { 0, 5, 8 }));
    qint64 start = 0;
    qint64 end = 0;
    // The end is the next offset less one unit, which leaves out the delimiter or line end: 12 - 1
    // = 11.
    QVERIFY(container.cellByteRange(1, 1, start, end));
    QCOMPARE(start, 10);
    QCOMPARE(end, 11); // at the terminator
    // A cell the row lacks, a row or column beyond the table and a negative row are refused alike,
    // and rawCellBytes() gives no bytes for a missing cell.
    QVERIFY(!container.cellByteRange(1, 2, start, end));
    QVERIFY(!container.cellByteRange(2, 0, start, end));
    QVERIFY(!container.cellByteRange(0, 4, start, end));
    QVERIFY(!container.cellByteRange(-1, 0, start, end));
    QVERIFY(container.rawCellBytes(1, 3).empty());
}

void TestLoaderBasic::lastRowWithoutLineEnd()
{
    EditableDataContainer container;
    container.setFilePath(writeFile(QStringLiteral("open.csv"), "a,b"));
    // The three bytes of the file store 0, 2 and 4. Counting as if a line end followed lets the
    // usual rule, next offset less one unit, give 3, the size of the buffer.
    QVERIFY(container.loadCSV());
    // The stored row end lies one unit beyond the buffer; the cell still ends at the buffer.
    QCOMPARE(container.cellOffsets.offsets.back(), quint32(4));
    qint64 start = 0;
    qint64 end = 0;
    QVERIFY(container.cellByteRange(0, 1, start, end));
    QCOMPARE(end, qint64(container.buffer.size()));
}

// Row 1024 opens the second block: its offsets count from that block's base.
void TestLoaderBasic::secondBlock()
{
    QByteArray bytes;
    for (int r = 0; r < 1025; ++r)
        bytes += "r" + QByteArray::number(r) + ",x\n";
    EditableDataContainer container;
    container.setFilePath(writeFile(QStringLiteral("blocks.csv"), bytes));
    QVERIFY(container.loadCSV());
    QCOMPARE(container.rowCount(), 1025);
    QCOMPARE(container.blockBases.size(), size_t(2));
    QCOMPARE(container.blockBases[0], 0);
    QCOMPARE(container.blockBases[1], qint64(bytes.indexOf("r1024,")));
    qint64 begin = 0;
    qint64 end = 0;
    container.cellOffsets.rowSpan(1024, begin, end);
    QCOMPARE(container.cellOffsets.blockFirsts.size(), size_t(2));
    QCOMPARE(begin, container.cellOffsets.blockFirsts[1]);
    // Offsets are 32 bits wide and relative to their block, so the block's first row starts at 0
    // again and the byte position is blockBases[1] plus the offset. Leaving out the base would
    // read row 1024 from the start of the file.
    QCOMPARE(container.cellOffsets.offsets[size_t(begin)], quint32(0));
    const CharVec cell = container.rawCellBytes(1024, 0);
    QCOMPARE(QByteArray(cell.data(), qsizetype(cell.size())), QByteArray("r1024"));
}

void TestLoaderBasic::afterLoadState()
{
    EditableDataContainer container;
    container.setFilePath(writeFile(QStringLiteral("state.csv"),
                                    "\xEF\xBB\xBF"
                                    "a,b\nc\n"));
    container.setParsingStandard(SPARSE_QUOTES);
    const quint64 versionBefore = container.version;
    QVERIFY(container.loadCSV());
    QVERIFY(container.version > versionBefore);
    QCOMPARE(container.loadParsingStandard, int(SPARSE_QUOTES));
    // The base of the first block skips the three bytes of the UTF-8 mark, so the offsets need no
    // correction for it.
    QCOMPARE(container.blockBases.front(), 3);
    QCOMPARE(container.rowCount(), 2);
    QCOMPARE(container.rawRowCount, 2);
    QCOMPARE(container.loadedRowCount, 2);
    QCOMPARE(container.colCount(), 2);
    QCOMPARE(container.rawColCount, 2);
    QCOMPARE(container.rowMapping.size(), 2);
    QCOMPARE(container.colMapping.size(), 2);
    QCOMPARE(container.rawRowIndex(1), 1);
    QCOMPARE(container.rawRowIndex(7), 7);
    // The edit statistics grow with the first edit of a column.
    QVERIFY(container.baseCellCounts.empty());
    QVERIFY(container.addedRowsBaseCellCounts.empty());
    QVERIFY(container.addedColsCellCounts.empty());
    QVERIFY(container.overlayValues.empty());
    QVERIFY(container.addedRowsBaseCols.empty());

    // reset keeps the mark and the parameters, and makes the delimiter one code unit long.
    container.setEncoding(UTF16LE);
    container.reset();
    QVERIFY(container.hasBom);
    // One UTF-16 code unit is two bytes; the encoding set just above already counts, although
    // nothing has been loaded with it.
    QCOMPARE(container.delimiterLength, 2);
    QCOMPARE(container.rowCount(), 0);
    QVERIFY(container.buffer.empty());
    QCOMPARE(container.parsingStandard, int(SPARSE_QUOTES));
}

// A file that became empty (or holds only a mark) reloads as an empty table, not the old one.
void TestLoaderBasic::bomOnlyAndEmptyFile()
{
    EditableDataContainer container;
    const QString path = writeFile(QStringLiteral("shrinks.csv"), "a,b\nc,d\n");
    container.setFilePath(path);
    QVERIFY(container.loadCSV());
    QCOMPARE(container.rowCount(), 2);

    // The path stays the same, so the container loads the rewritten file over its earlier two
    // rows; a leftover would show in the counts below.
    QVERIFY(!writeFile(QStringLiteral("shrinks.csv"), QByteArray()).isEmpty());
    QSignalSpy finished(&container, &EditableDataContainer::loadFinishedSignal);
    QVERIFY(container.loadCSV());
    QCOMPARE(finished.count(), 1);
    QCOMPARE(container.rowCount(), 0);
    QCOMPARE(container.colCount(), 0);
    QVERIFY(container.buffer.empty());
    QVERIFY(!container.hasBom);

    QVERIFY(!writeFile(QStringLiteral("shrinks.csv"), "\xEF\xBB\xBF").isEmpty());
    QVERIFY(container.loadCSV());
    // Two, because the spy was attached after the first load and has seen the empty file and the
    // mark-only file. Both count as successful loads.
    QCOMPARE(finished.count(), 2);
    QCOMPARE(container.rowCount(), 0);
    QVERIFY(container.hasBom);

    // The mark of an earlier load does not stick to a file without one.
    QVERIFY(!writeFile(QStringLiteral("shrinks.csv"), "x\n").isEmpty());
    QVERIFY(container.loadCSV());
    QVERIFY(!container.hasBom);
    QVERIFY(container.bomBytes.empty());
}

void TestLoaderBasic::legacyFixtures_data()
{
    QTest::addColumn<QString>("folder");
    const QDir root(fixturePath("/loader"));
    const QStringList folders = root.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // An empty or missing folder would add no rows, and the test would then check nothing.
    QVERIFY(!folders.isEmpty());
    for (const QString &folder : folders)
        QTest::newRow(qPrintable(folder)) << root.filePath(folder);
}

// Double-byte trail bytes and ISO-2022-JP kanji bytes that equal the delimiter or a quote
// must not split a character.
void TestLoaderBasic::legacyFixtures()
{
    QFETCH(QString, folder);
    QFile expectedFile(folder + QStringLiteral("/expected.json"));
    QVERIFY(expectedFile.open(QIODevice::ReadOnly));
    const QJsonObject expected = QJsonDocument::fromJson(expectedFile.readAll()).object();
    const EncodingType encoding = Utilities::stringToEncodingType(expected[u"encoding"].toString());
    QVERIFY(encoding != NO_ENCODING);
    const QString delimiter = expected[u"delimiter"].toString();

    EditableDataContainer container;
    container.setFilePath(folder + QStringLiteral("/input.csv"));
    container.setDelimiters(delimiter, delimiter);
    QVERIFY(container.setEncoding(encoding));
    QVERIFY2(container.loadCSV(), qPrintable(container.loadErrorText));

    QTextCodec *codec = Utilities::codecForEncoding(encoding);
    QVERIFY(codec);
    const QJsonArray rows = expected[u"rows"].toArray();
    QCOMPARE(container.rowCount(), int(rows.size()));
    for (int r = 0; r < rows.size(); ++r) {
        const QJsonArray cells = rows[r].toArray();
        // Runs over the table's width and not the row's, so a cell that expected.json does not
        // list must be absent as well.
        for (int c = 0; c < container.colCount(); ++c) {
            qint64 start = 0;
            qint64 end = 0;
            const bool exists = container.cellByteRange(r, c, start, end);
            QCOMPARE(exists, c < cells.size());
            if (!exists)
                continue;
            const QString text
                = Utilities::decodeBytes(container.rawCellBytes(r, c), encoding, codec);
            QCOMPARE(text, cells[c].toString());
        }
    }
}

// An encoding without a codec is refused with a reason, never read as UTF-8.
void TestLoaderBasic::encodingWithoutCodecIsRefused()
{
    EditableDataContainer container;
    container.setFilePath(writeFile(QStringLiteral("any.csv"), "a,b\n"));
    // The refusal is remembered: the container is left without a usable encoding, and the
    // loadCSV() below fails instead of falling back to the earlier one.
    QVERIFY(!container.setEncoding(NO_ENCODING));
    QSignalSpy finished(&container, &EditableDataContainer::loadFinishedSignal);
    QSignalSpy failed(&container, &EditableDataContainer::loadFailedSignal);
    QVERIFY(!container.loadCSV());
    QCOMPARE(finished.count(), 0);
    QCOMPARE(failed.count(), 1);
    QVERIFY(!failed.first().first().toString().isEmpty());
    QCOMPARE(failed.first().first().toString(), container.loadErrorText);
    QCOMPARE(container.rowCount(), 0);

    // The next load with a usable encoding succeeds and clears the reason.
    QVERIFY(container.setEncoding(UTF8));
    QVERIFY(container.loadCSV());
    QVERIFY(container.loadErrorText.isEmpty());
    QCOMPARE(container.rowCount(), 1);
}

void TestLoaderBasic::blockSpanGuard()
{
    const qint64 limit = qint64(UINT32_MAX);
    QVERIFY(EditableDataContainer::blockSpanFits(0, limit));
    QVERIFY(!EditableDataContainer::blockSpanFits(0, limit + 1));
    // A base of 5 GiB is itself beyond 32 bits. It still passes, because the distance from the
    // base counts and not the end position.
    const qint64 base = qint64(5) << 30;
    QVERIFY(EditableDataContainer::blockSpanFits(base, base + limit));
    QVERIFY(!EditableDataContainer::blockSpanFits(base, base + limit + 1));
}

void TestLoaderBasic::reservationEstimate_data()
{
    QTest::addColumn<qint64>("total");
    QTest::addColumn<qint64>("consumed");
    QTest::addColumn<qint64>("rows");
    QTest::addColumn<qint64>("cap");
    QTest::addColumn<qint64>("expected");
    // 100 rows in 100 bytes scale to 1000 rows for 1000 bytes, and 15 % more gives 1150.
    QTest::newRow("scaled up and 15 % added")
        << qint64(1000) << qint64(100) << qint64(100) << qint64(INT_MAX) << qint64(1150);
    // 1001 * 1.15 is 1151.15; cutting the fraction would give 1151, so the estimate has to round
    // up to 1152.
    QTest::newRow("rounded up") << qint64(1001) << qint64(100) << qint64(100) << qint64(INT_MAX)
                                << qint64(1151 + 1);
    // A total below the bytes consumed would scale to 50 rows. The 100 rows already stored are the
    // floor, before the 15 % are added: 115.
    QTest::newRow("never below the rows stored")
        << qint64(50) << qint64(100) << qint64(100) << qint64(INT_MAX) << qint64(115);
    // 2^62 bytes at 1 byte per row would overflow 32 bits and, multiplied, 64 bits.
    QTest::newRow("huge file stays within a row count")
        << (qint64(1) << 62) << qint64(100) << qint64(100) << qint64(INT_MAX) << qint64(INT_MAX);
    QTest::newRow("row limit caps it")
        << qint64(1000000) << qint64(100) << qint64(100) << qint64(501) << qint64(501);
    // Without consumed bytes there is no rate to scale by, and dividing by 0 must not happen; the
    // answer is 0.
    QTest::newRow("nothing consumed")
        << qint64(1000) << qint64(0) << qint64(100) << qint64(INT_MAX) << qint64(0);
    QTest::newRow("negative row limit reserves nothing")
        << qint64(1000) << qint64(100) << qint64(100) << qint64(0) << qint64(0);
}

void TestLoaderBasic::reservationEstimate()
{
    QFETCH(qint64, total);
    QFETCH(qint64, consumed);
    QFETCH(qint64, rows);
    QFETCH(qint64, cap);
    QFETCH(qint64, expected);
    QCOMPARE(EditableDataContainer::estimateRowCount(total, consumed, rows, cap), expected);
}

// A load that runs out of memory fails with a reason instead of ending the program. The
// address-space limit makes the allocation fail cleanly: 3,000,000 rows of one cell (6 MB)
// ask for about 36 MB of offsets, beyond the 16 MiB left.
void TestLoaderBasic::allocationFailureFailsTheLoad()
{
#if !defined(Q_OS_LINUX) || defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    QSKIP("needs an address-space limit, which sanitizers do not allow");
#else
    QByteArray bytes;
    for (int r = 0; r < 3000000; ++r)
        bytes += "x\n";
    EditableDataContainer container;
    // The input is written and the spy attached before the limit is set, so the limit strikes the
    // load and not the preparation.
    container.setFilePath(writeFile(QStringLiteral("wide.csv"), bytes));
    QSignalSpy failed(&container, &EditableDataContainer::loadFailedSignal);

    rlimit old {};
    QCOMPARE(getrlimit(RLIMIT_AS, &old), 0);
    QFile status(QStringLiteral("/proc/self/status"));
    QVERIFY(status.open(QIODevice::ReadOnly));
    qint64 virtualBytes = 0;
    for (const QByteArray &line : status.readAll().split('\n')) {
        // The line holds the label, a number and kB: mid(7) cuts the label, the first word after
        // it is the number, and * 1024 makes bytes of it.
        if (line.startsWith("VmSize:"))
            virtualBytes = line.mid(7).trimmed().split(' ').value(0).toLongLong() * 1024;
    }
    QVERIFY(virtualBytes > 0);
    rlimit limited = old;
    // RLIMIT_AS covers the whole address space, so the limit is the present size plus 16 MiB. The
    // hard limit stays as it was, which allows raising the soft one again.
    limited.rlim_cur = rlim_t(virtualBytes + (qint64(16) << 20));
    QCOMPARE(setrlimit(RLIMIT_AS, &limited), 0);
    // The result is kept and the limit lifted first: a failing QVERIFY would return with the limit
    // still in force, for the tests that follow too.
    const bool loaded = container.loadCSV();
    setrlimit(RLIMIT_AS, &old);

    QVERIFY(!loaded);
    QCOMPARE(failed.count(), 1);
    QVERIFY(!container.loadErrorText.isEmpty());
    QCOMPARE(container.rowCount(), 0);
    QVERIFY(container.cellOffsets.offsets.empty());
#endif
}

void TestLoaderBasic::partialLoad_data()
{
    QTest::addColumn<int>("rowLimit");
    QTest::addColumn<bool>("preview");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("partial");
    // rowLimit is the index of the last row to keep, not a count: 1 keeps rows 0 and 1, and 0
    // keeps one row. The load is partial if rows are left over, so 2 on a three-row file is not.
    QTest::newRow("row limit cuts the file") << 1 << false << 2 << true;
    QTest::newRow("row limit at the last row keeps everything") << 2 << false << 3 << false;
    QTest::newRow("no limit") << INT_MAX << false << 3 << false;
    QTest::newRow("preview of a small file is whole") << INT_MAX << true << 3 << false;
    QTest::newRow("preview with a row limit") << 0 << true << 1 << true;
}

void TestLoaderBasic::partialLoad()
{
    QFETCH(int, rowLimit);
    QFETCH(bool, preview);
    QFETCH(int, rows);
    QFETCH(bool, partial);
    // Neither delimiter occurs in the file, so a one-character and a two-character delimiter must
    // give the same rows and the same partial flag.
    for (const QString &delimiter : { QStringLiteral(","), QStringLiteral("::") }) {
        EditableDataContainer container;
        container.setFilePath(writeFile(QStringLiteral("rows.csv"), "a\nb\nc\n"));
        container.setDelimiters(delimiter, delimiter);
        container.rowLimit = rowLimit;
        container.preview = preview;
        QVERIFY(container.loadCSV());
        QCOMPARE(container.rowCount(), rows);
        QCOMPARE(container.partialLoad, partial);
    }
}

// A device that gives fewer bytes than asked is a failure with a reason, never a short table.
void TestLoaderBasic::shortReadFails()
{
    QByteArray data(1000, 'x');
    QBuffer device(&data);
    QVERIFY(device.open(QIODevice::ReadOnly));
    FileBuffer buffer;
    int lastPercent = 0;
    QString error;
    QVERIFY(!EditableDataContainer::readFileIntoBuffer(
        device, buffer, 1500, nullptr, false, nullptr, nullptr, nullptr, lastPercent, 0, &error));
    // The 1000 bytes that did arrive stay in the buffer; the return value and the reason tell the
    // caller that the read fell short.
    QCOMPARE(buffer.size(), size_t(1000));
    QVERIFY(!error.isEmpty());

    device.seek(0);
    error.clear();
    // A cancel check that answers true also ends the read with false, but it empties the buffer
    // and gives no reason, which is how cancel can be told from failure.
    QVERIFY(!EditableDataContainer::readFileIntoBuffer(
        device, buffer, 1000, [] { return true; }, false, nullptr, nullptr, nullptr, lastPercent, 0,
        &error));
    QVERIFY(buffer.empty());
    QVERIFY(error.isEmpty());

    device.seek(0);
    QVERIFY(EditableDataContainer::readFileIntoBuffer(device, buffer, 1000, nullptr, false, nullptr,
                                                      nullptr, nullptr, lastPercent, 0, &error));
    QCOMPARE(buffer.size(), size_t(1000));
}

// Cancel from inside the first progress report: the load fails with an empty reason and
// never announces success.
void TestLoaderBasic::cancelInProgressGivesFailureSignal()
{
    const QString path = bigFile();
    QVERIFY(!path.isEmpty());
    for (const QString &delimiter : { QStringLiteral(","), QStringLiteral("::") }) {
        EditableDataContainer container;
        container.setFilePath(path);
        container.setDelimiters(delimiter, delimiter);
        // A direct connection runs the lambda inside the emit, so the flag is set while the load
        // is still going. Queued, it would wait for an event loop that does not run here.
        connect(
            &container, &EditableDataContainer::loadProgressUpdateSignal, &container,
            [&container](int, int, int) { container.setCancelled(true); }, Qt::DirectConnection);
        QSignalSpy finished(&container, &EditableDataContainer::loadFinishedSignal);
        QSignalSpy failed(&container, &EditableDataContainer::loadFailedSignal);
        QVERIFY(!container.loadCSV());
        QCOMPARE(finished.count(), 0);
        QCOMPARE(failed.count(), 1);
        QVERIFY(failed.first().first().toString().isEmpty());
        QVERIFY(container.loadErrorText.isEmpty());
    }
}

void TestLoaderBasic::progressReachesHundred()
{
    const QString path = bigFile();
    QVERIFY(!path.isEmpty());
    // Declared before the container, which holds plain pointers to both, so they are destroyed
    // after it.
    QMutex mutex;
    QWaitCondition condition;
    EditableDataContainer container;
    container.setFilePath(path);
    container.progressMutex = &mutex;
    container.progressCondition = &condition;
    QList<int> percents;
    // A QVERIFY in the lambda would return from the lambda alone, so a bad report is noted here
    // and checked after the load.
    bool badReport = false;
    connect(&container, &EditableDataContainer::loadProgressUpdateSignal, &container,
            [&](int current, int total, int mib) {
                if (total != 100 || mib != 24)
                    badReport = true;
                percents << current;
                // Wakes a load that waits on progressCondition for its report to be taken in.
                condition.wakeAll();
            });
    QSignalSpy started(&container, &EditableDataContainer::startProgressUpdateSignal);
    QSignalSpy finished(&container, &EditableDataContainer::loadFinishedSignal);
    QVERIFY(container.loadCSV());
    QCOMPARE(started.count(), 1);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!badReport);
    QVERIFY(!percents.isEmpty());
    QCOMPARE(percents.last(), 100);
    // The steps must strictly rise: repeating a percentage fails as much as going back.
    for (int i = 1; i < percents.size(); ++i)
        QVERIFY2(percents[i] > percents[i - 1], qPrintable(QString::number(percents[i])));

    // The same file in preview reports nothing.
    EditableDataContainer previewed;
    previewed.setFilePath(path);
    previewed.preview = true;
    QSignalSpy previewStarted(&previewed, &EditableDataContainer::startProgressUpdateSignal);
    QSignalSpy previewProgress(&previewed, &EditableDataContainer::loadProgressUpdateSignal);
    QVERIFY(previewed.loadCSV());
    QCOMPARE(previewStarted.count(), 0);
    QCOMPARE(previewProgress.count(), 0);
    // Unlike the three-row file in partialLoad(), this one is too large for a preview to take in
    // whole.
    QVERIFY(previewed.partialLoad);
}

QTEST_GUILESS_MAIN(TestLoaderBasic)
#include "tst_loader_basic.moc"
