// Writing tables back as delimited text: quoting per standard, rows and columns as lines, and
// the safe save that leaves the old file as it was whenever it fails.

#include "core/recoveryerror.h"
#include "support/filesizelimit.h"
#include "support/heldtext.h"
#include "table/storage/csvwriter.h"
#include "table/storage/editabledatacontainer.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWaitCondition>

#include <memory>
#include <vector>

namespace {

using Grid = std::vector<std::vector<CharVec>>;

// Copies the bytes one for one, zeros included, so the hex strings of the data rows reach the
// writer exactly as written.
CharVec bytesOf(const QByteArray &bytes)
{
    return CharVec(bytes.begin(), bytes.end());
}

// Byte results are compared through this form so that a mismatch prints readable pairs such as "41
// 00 0a 00"; two texts are equal only when the bytes are.
QByteArray hex(const CharVec &bytes)
{
    return QByteArray(bytes.data(), qsizetype(bytes.size())).toHex(' ');
}

// A file that cannot be opened gives a marker text and not an empty array, so a missing file
// cannot pass for an empty one when a test expects no contents.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// Replaces what the file held. A short write counts as failure, and the file is closed when the
// function returns, so a caller can read or load it straight away.
bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Must run before heldText, which encodes for the container it is given: text made earlier would
// be in whatever encoding the container had then. The one delimiter is passed for both arguments
// of setDelimiters.
void configure(AbstractDataContainer &container, EncodingType encoding, const QString &delimiter,
               ParsingStandard standard, LineEndingType lineEnding)
{
    container.setEncoding(encoding);
    container.setDelimiters(delimiter, delimiter);
    container.setParsingStandard(standard);
    container.setLineEnding(lineEnding);
}

// Cells written through the edit interface into an empty table.
void fill(EditableDataContainer &container, const Grid &grid)
{
    // The width is taken from the first row alone, so the grids passed here are rectangular. An
    // empty grid gives a table of 0 columns and 0 rows.
    const int cols = grid.empty() ? 0 : int(grid.front().size());
    container.setColCount(cols);
    container.setRowCount(int(grid.size()));
    for (int r = 0; r < int(grid.size()); ++r) {
        for (int c = 0; c < int(grid[size_t(r)].size()); ++c)
            container.setCellBytes(r, c, grid[size_t(r)][size_t(c)]);
    }
}

// Reads through cellBytes, so rows come out equally long, colCount cells each, whatever the file's
// lines held. compareGrids evens out a difference in width.
Grid cellsOf(const EditableDataContainer &container)
{
    Grid grid(size_t(container.rowCount()));
    for (int r = 0; r < container.rowCount(); ++r) {
        for (int c = 0; c < container.colCount(); ++c)
            grid[size_t(r)].push_back(container.cellBytes(r, c));
    }
    return grid;
}

// Two grids hold the same table when every row matches, cells missing on either side reading
// as empty (a reloaded table is only as wide as its widest non-empty row when trailing cells
// were dropped).
QString compareGrids(const Grid &got, const Grid &want)
{
    // Only the width is lenient. A row lost or added is reported even when it holds nothing but
    // empty cells.
    if (got.size() != want.size())
        return QStringLiteral("%1 rows instead of %2").arg(got.size()).arg(want.size());
    for (size_t r = 0; r < want.size(); ++r) {
        const size_t cols = std::max(got[r].size(), want[r].size());
        for (size_t c = 0; c < cols; ++c) {
            // A named const value makes both arms of the conditionals below const lvalues, so the
            // references bind to the cells themselves without a copy.
            const CharVec empty;
            const CharVec &a = c < got[r].size() ? got[r][c] : empty;
            const CharVec &b = c < want[r].size() ? want[r][c] : empty;
            // Stops at the first difference and gives the cell's place with both values in hex,
            // since cells may hold line breaks or wide encodings that print badly.
            if (a != b)
                return QStringLiteral("cell (%1, %2): got [%3], want [%4]")
                    .arg(r)
                    .arg(c)
                    .arg(QString::fromLatin1(hex(a)), QString::fromLatin1(hex(b)));
        }
    }
    // An empty text means the grids are equal; callers test isEmpty and print the text otherwise.
    return {};
}

// Loads path with the given parameters into a fresh container.
bool reload(EditableDataContainer &container, const QString &path, EncodingType encoding,
            const QString &delimiter, ParsingStandard standard)
{
    // UNIX is no more than a starting value here. Files ending lines with CR LF or RS are loaded
    // through this as well, and roundTrip sets the ending again before it saves a loaded table.
    configure(container, encoding, delimiter, standard, UNIX);
    container.setFilePath(path);
    return container.loadCSV();
}

// A container whose commit always fails, the way a rename onto the original can.
class FailingCommitContainer : public EditableDataContainer
{
public:
    // Leaves the QSaveFile uncommitted, so the written data never takes the target's name and the
    // temporary file goes when the QSaveFile is destroyed.
    bool commitSaveFile(QSaveFile &) override { return false; }
};

// A container whose recovery baseline can be made to fail.
class BaselineContainer : public EditableDataContainer
{
public:
    // Replaces the real baseline copy and ignores the callback. The call is counted before the
    // throw, so calls includes attempts that failed.
    bool preserveRecoveryBaseline(const std::function<bool(int)> &) override
    {
        ++calls;
        if (!failure.isEmpty())
            throw RecoveryError(failure);
        return true;
    }
    // Empty lets the baseline succeed. Otherwise this is the text of the thrown RecoveryError,
    // which the container is expected to hand back from recoveryBaselineFailureText.
    QString failure;
    int calls = 0;
};

} // namespace

// Qt Test runs each slot once per row of its _data partner and calls init before each of those
// runs. The tests climb from byte search and replace, through single lines built in memory, to
// whole files saved, reloaded and made to fail. Apart from the folder in dir they share no state,
// so each builds its own container, and order matters only inside a test: configure, then fill or
// load, then save.
class TestStorageSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();

    void unitAlignedSearch_data();
    void unitAlignedSearch();
    void unitAlignedReplace_data();
    void unitAlignedReplace();
    void plainStretch_data();
    void plainStretch();
    void quoting_data();
    void quoting();
    void lineEndings_data();
    void lineEndings();
    void trailingCells_data();
    void trailingCells();
    void rowAndColumnModes_data();
    void rowAndColumnModes();

    void roundTrip_data();
    void roundTrip();

    void byteOrderMark_data();
    void byteOrderMark();
    void leftOutAndTransposed_data();
    void leftOutAndTransposed();
    void progress();
    void emptyPathFails();
    void unwritableFolderRestoresPath();
    void failedCommitKeepsOldFile();
    void failedWriteKeepsOldFile();
    void partialLoadRefusesToOverwriteSource_data();
    void partialLoadRefusesToOverwriteSource();
    void baselineFailureIsRecorded();

private:
    // Owns the folder of the current run. Replacing the pointer deletes the folder before it with
    // its contents, so no file passes from one data row to the next.
    std::unique_ptr<QTemporaryDir> dir;
    // Builds a path only; nothing is created, so a test can name a file that must not exist yet.
    QString pathOf(const QString &name) const { return dir->filePath(name); }
};

void TestStorageSave::init()
{
    dir = std::make_unique<QTemporaryDir>();
    QVERIFY(dir->isValid());
    // Set again for each run because the folder changes; a value kept from the run before would
    // name a folder that is already deleted.
    qputenv("ZBRX_RUN_ROOT", dir->path().toUtf8());
}

// start and expected count bytes, not units; unit is the width of one code unit in bytes, and -1
// stands for no match.
void TestStorageSave::unitAlignedSearch_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QByteArray>("pattern");
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("unit");
    QTest::addColumn<int>("expected");

    // "∀一" in UTF-16LE is 00 22 00 4E; at byte 1 it spells the quote 22 00.
    QTest::newRow("UTF-16LE quote across a unit boundary is no quote")
        << QByteArray::fromHex("0022004e") << QByteArray::fromHex("2200") << 0 << 2 << -1;
    // The control for the row above: with units of one byte each offset is a boundary, so 22 00 is
    // found at byte 1 of 00 22 00 4e.
    QTest::newRow("the same bytes as one-byte units match at 1")
        << QByteArray::fromHex("0022004e") << QByteArray::fromHex("2200") << 0 << 1 << 1;
    // Seven bytes: the units 00 22, 41 00 and 22 00, then half a unit. The match is at byte 4, and
    // the odd last byte must not upset the search.
    QTest::newRow("UTF-16LE real quote found on a later boundary")
        << QByteArray::fromHex("00224100220041") << QByteArray::fromHex("2200") << 0 << 2 << 4;
    // The units are 41 00, 22 00 and 00 22, so the second one matches, at byte 2.
    QTest::newRow("UTF-16LE quote after a character")
        << QByteArray::fromHex("410022000022") << QByteArray::fromHex("2200") << 0 << 2 << 2;
    // ∀ then 一 in UTF-32LE: 00 22 00 00 00 4E 00 00; at byte 1 it reads 22 00 00 00.
    QTest::newRow("UTF-32LE quote across a unit boundary is no quote")
        << QByteArray::fromHex("0022000000004e00") << QByteArray::fromHex("22000000") << 0 << 4
        << -1;
    // Start 1 is rounded up to 2. Rounding down to 0 would return a match that lies before the
    // start.
    QTest::newRow("an unaligned start goes on at the next boundary")
        << QByteArray::fromHex("2200220041") << QByteArray::fromHex("2200") << 1 << 2 << 2;
    // A pattern may span several units; the unit sets where a match may begin, not how long it is.
    QTest::newRow("a two-unit pattern on boundaries")
        << QByteArray::fromHex("3a003a00") << QByteArray::fromHex("3a003a00") << 0 << 2 << 0;
    // Nothing is found for an empty pattern, as opposed to a match of length 0 at the start.
    QTest::newRow("empty pattern") << QByteArray("abc") << QByteArray() << 0 << 1 << -1;
    QTest::newRow("start beyond the end") << QByteArray("abc") << QByteArray("c") << 4 << 1 << -1;
    // The data size minus the pattern size is below zero here; in unsigned arithmetic that would
    // turn into a huge last position and a read past the end.
    QTest::newRow("pattern longer than the data")
        << QByteArray("ab") << QByteArray("abc") << 0 << 1 << -1;
    // The last possible position, 3 - 2 = 1, belongs to the search; a loop that stopped before it
    // would miss this match.
    QTest::newRow("one-byte match at the very end")
        << QByteArray("abc") << QByteArray("bc") << 0 << 1 << 1;
}

void TestStorageSave::unitAlignedSearch()
{
    QFETCH(QByteArray, data);
    QFETCH(QByteArray, pattern);
    QFETCH(int, start);
    QFETCH(int, unit);
    QFETCH(int, expected);
    QCOMPARE(CsvWriter::findBytes(bytesOf(data), bytesOf(pattern), start, unit), qint64(expected));
}

void TestStorageSave::unitAlignedReplace_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<int>("unit");
    QTest::addColumn<QByteArray>("expected");

    // Three quotes become six. The search has to go on behind each inserted pair, as looking at
    // inserted quotes again would double them without end.
    QTest::newRow("one-byte quotes doubled, matches never overlap")
        << QByteArray("\"\"\"") << 1 << QByteArray("\"\"\"\"\"\"");
    // The bytes hold 22 00 at offset 1, across two units. Doubling it there would insert bytes in
    // the middle of a character, so the output must equal the input.
    QTest::newRow("UTF-16LE ∀一 left alone")
        << QByteArray::fromHex("0022004e") << 2 << QByteArray::fromHex("0022004e");
    // Of the units 41 00, 22 00 and 42 00 only the middle one is repeated, which gives 41 00 22 00
    // 22 00 42 00.
    QTest::newRow("UTF-16LE quote between letters doubled")
        << QByteArray::fromHex("410022004200") << 2 << QByteArray::fromHex("4100220022004200");
    QTest::newRow("UTF-32LE ∀一 left alone")
        << QByteArray::fromHex("0022000000004e00") << 4 << QByteArray::fromHex("0022000000004e00");
}

void TestStorageSave::unitAlignedReplace()
{
    QFETCH(QByteArray, data);
    QFETCH(int, unit);
    QFETCH(QByteArray, expected);
    // For wider units this starts as zeros only; the quote character is put into the first byte
    // below, which makes the little-endian form: 22 00 for unit 2 and 22 00 00 00 for unit 4.
    const QByteArray quote = unit == 1 ? QByteArray("\"") : QByteArray(unit, '\0');
    CharVec pattern = bytesOf(quote);
    pattern[0] = '"';
    CharVec doubled = pattern;
    // Inserts from pattern and not from doubled itself, because a vector's own elements must not
    // be the source of a range inserted into it.
    doubled.insert(doubled.end(), pattern.begin(), pattern.end());
    CharVec bytes = bytesOf(data);
    CsvWriter::replaceAllBytes(bytes, pattern, doubled, unit);
    QCOMPARE(hex(bytes), hex(bytesOf(expected)));
}

// Delimiters stand at 0, delimiterEvery, twice that and so on, and the special byte replaces
// whatever stood at its place. The lengths suit a scan in chunks of 16 bytes: 16 is one chunk, 37
// is two chunks and 5 bytes.
void TestStorageSave::plainStretch_data()
{
    QTest::addColumn<int>("length");
    QTest::addColumn<int>("delimiterEvery");
    QTest::addColumn<int>("specialAt"); // -1 for none
    QTest::addColumn<char>("special");
    QTest::addColumn<int>("from");

    // Delimiters at 0, 2 and 4, then the quote at 5: the stretch ends at 5 with 3 delimiters
    // counted.
    QTest::newRow("shorter than a chunk") << 9 << 2 << 5 << '"' << 0;
    // Byte 15 would be a delimiter, but the line feed replaces it, so 0, 3, 6, 9 and 12 count and
    // the stretch ends at 15.
    QTest::newRow("special ends the first chunk") << 16 << 3 << 15 << '\n' << 0;
    QTest::newRow("special in the bytes after the chunks") << 37 << 4 << 35 << '\r' << 0;
    // The start at 3 skips the delimiter at 0, which leaves 5 to 65 in steps of 5, so 13 are
    // counted and the end is the length, 70.
    QTest::newRow("no special over a few chunks") << 70 << 5 << -1 << '"' << 3;
    // Every byte a delimiter for more chunks than one byte can count.
    QTest::newRow("delimiters only, thousands of chunks") << 9000 << 1 << -1 << '"' << 0;
    // Every byte from 7 to 6000 is a delimiter, so 5994 are counted before the record separator at
    // 6001.
    QTest::newRow("special after thousands of delimiters") << 9000 << 1 << 6001 << '\x1e' << 7;
    // 4096 is a multiple of 16, so the quote is the first byte of its chunk and nothing of that
    // chunk may be counted. The 2048 delimiters before it must be.
    QTest::newRow("special first in a chunk far in") << 8192 << 2 << 4096 << '"' << 0;
    // The bytes after the whole chunks are read with the chunk that ends the input; what it
    // holds before them was scanned already.
    QTest::newRow("special in the bytes after a chunk") << 20 << 3 << 18 << '"' << 0;
    // 45 is 32 + 13, so a last read of 16 bytes begins at 29 and meets bytes 29 to 31 a second
    // time. The delimiter at 30 must still count once, for 23 in all.
    QTest::newRow("no special in the bytes after chunks") << 45 << 2 << -1 << '"' << 0;
    // The start itself is included: the delimiters at 30, 33, 36 and 39 count and those before do
    // not.
    QTest::newRow("start inside the last chunk") << 40 << 3 << -1 << '"' << 30;
    // A read that begins before the start would see the line feed at 27; it must be ignored, so
    // the stretch runs to 40.
    QTest::newRow("special before the start is not seen") << 40 << 2 << 27 << '\n' << 30;
    // The stretch is empty: the end equals the start and no delimiter is added.
    QTest::newRow("special right at the start") << 40 << 2 << 30 << '"' << 30;
}

void TestStorageSave::plainStretch()
{
    QFETCH(int, length);
    QFETCH(int, delimiterEvery);
    QFETCH(int, specialAt);
    QFETCH(char, special);
    QFETCH(int, from);
    // Each special is a single byte, so this test covers the encodings of one-byte units.
    CsvWriter::SpecialBytes chars;
    chars.delimiter = { ',' };
    chars.quote = { '"' };
    chars.cr = { '\r' };
    chars.lf = { '\n' };
    chars.rs = { '\x1e' };
    CharVec data(std::size_t(length), 'a');
    // Delimiters go in first, because the special byte below has to win where both fall on the
    // same index.
    for (int at = 0; at < length; at += delimiterEvery)
        data[std::size_t(at)] = ',';
    if (specialAt >= 0)
        data[std::size_t(specialAt)] = special;
    // A special byte before the start does not end the stretch; the end is then the length, as it
    // is when specialAt is -1.
    const qint64 end = specialAt >= from ? specialAt : length;
    qint64 expected = 0;
    // A plain count byte by byte gives the reference that the faster scan has to agree with.
    for (qint64 at = from; at < end; ++at)
        expected += data[std::size_t(at)] == ',' ? 1 : 0;
    // The count adds to what it held.
    qint64 delimiters = 5;
    QCOMPARE(CsvWriter::plainStretchEnd(data.data(), length, from, chars, delimiters), end);
    QCOMPARE(delimiters, expected + 5);
}

// The enums travel as int, which test columns take without a meta type registration, and are cast
// back in the test.
void TestStorageSave::quoting_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QString>("expected"); // the line before encoding, LF included

    QTest::newRow("RFC 4180 quotes a delimiter")
        << int(RFC_4180) << int(UTF8) << "," << QStringList { "a,b", "c" } << "\"a,b\",c\n";
    // a"b holds neither delimiter nor line break; the quote alone makes the cell quoted, and it is
    // doubled inside.
    QTest::newRow("RFC 4180 doubles an inner quote")
        << int(RFC_4180) << int(UTF8) << "," << QStringList { "a\"b" } << "\"a\"\"b\"\n";
    QTest::newRow("RFC 4180 plain and empty cells bare")
        << int(RFC_4180) << int(UTF8) << "," << QStringList { "ab", "", "c" } << "ab,,c\n";
    // The literals are split after \x1e because a hex escape takes every hex digit that follows:
    // written together, the b would become part of the escape.
    QTest::newRow("RFC 4180 quotes CR, LF and RS") << int(RFC_4180) << int(UTF8) << ","
                                                   << QStringList { "a\rb", "a\nb",
                                                                    "a\x1e"
                                                                    "b" }
                                                   << "\"a\rb\",\"a\nb\",\"a\x1e"
                                                      "b\"\n";
    // Here a quote matters only at the start of a cell; this one starts with a, so its quotes stay
    // single and the cell stays bare.
    QTest::newRow("Sparse Quotes leaves an inner quote alone")
        << int(SPARSE_QUOTES) << int(UTF8) << "," << QStringList { "a\"b\"" } << "a\"b\"\n";
    // The leading quote forces quoting, and then both inner quotes are doubled: one opening quote,
    // two for the first inner one, ab, two for the last and one closing.
    QTest::newRow("Sparse Quotes quotes a leading quote")
        << int(SPARSE_QUOTES) << int(UTF8) << "," << QStringList { "\"ab\"" } << "\"\"\"ab\"\"\"\n";
    // The delimiter is what forces quoting, but once the cell is quoted its inner quote has to be
    // doubled too.
    QTest::newRow("Sparse Quotes quotes a delimiter and doubles quotes")
        << int(SPARSE_QUOTES) << int(UTF8) << "," << QStringList { "a\",b" } << "\"a\"\",b\"\n";
    QTest::newRow("All Quotes quotes every cell, empty ones too")
        << int(ALL_QUOTES) << int(UTF8) << "," << QStringList { "", "a" } << "\"\",\"a\"\n";
    // Three cells come out as text that reads back as other cells, which is why roundTrip can
    // expect nothing of this standard and leaves it out.
    QTest::newRow("Delimiter Only never quotes")
        << int(DELIMITER) << int(UTF8) << "," << QStringList { "a,b", "\"c", "d\ne" }
        << "a,b,\"c,d\ne\n";
    // The comma plays no part here; the delimiter is 0x1f, and the line feed inside the cell is
    // what calls for quotes.
    QTest::newRow("ASCII Separated quotes a line break")
        << int(ASCII_SEPARATED) << int(UTF8) << "\x1f" << QStringList { "a\nb", "c" }
        << "\"a\nb\"\x1f"
           "c\n";
    QTest::newRow("ASCII Separated quotes a leading quote, not an inner one")
        << int(ASCII_SEPARATED) << int(UTF8) << "\x1f" << QStringList { "\"a", "b\"c" }
        << "\"\"\"a\"\x1f"
           "b\"c\n";
    // Bare, the line would be xaaay, and a reader would find the delimiter at index 1 and split it
    // into x and ay. Quoting the cell keeps its last a out of the delimiter.
    QTest::newRow("two-character delimiter aa: a cell ending in a is quoted")
        << int(RFC_4180) << int(UTF8) << "aa" << QStringList { "xa", "y" } << "\"xa\"aay\n";
    // The bare line xaaby holds ab first at index 2, just where the delimiter was written, so an a
    // at the end does no harm and quotes would be needless.
    QTest::newRow("two-character delimiter ab: a cell ending in a is bare")
        << int(RFC_4180) << int(UTF8) << "ab" << QStringList { "xa", "y" } << "xaaby\n";
    // Bare it would be x:::y, which splits one colon too early, into x and :y.
    QTest::newRow("Sparse Quotes and ::, a cell ending in a colon")
        << int(SPARSE_QUOTES) << int(UTF8) << "::" << QStringList { "x:", "y" } << "\"x:\"::y\n";
    // The text is 00 22 00 4e in this encoding, which shows the bytes of a quote only across two
    // units.
    QTest::newRow("UTF-16LE ∀一 is no quote")
        << int(RFC_4180) << int(UTF16LE) << "," << QStringList { "∀一", "b" } << "∀一,b\n";
    // The big-endian quote is 00 22. The text is 22 00 22 00, which holds those bytes at offset 1
    // and not on a boundary.
    QTest::newRow("UTF-16BE ∀∀ is no quote")
        << int(RFC_4180) << int(UTF16BE) << "," << QStringList { "∀∀" } << "∀∀\n";
    QTest::newRow("UTF-32LE ∀一 is no quote")
        << int(RFC_4180) << int(UTF32LE) << "," << QStringList { "∀一" } << "∀一\n";
    QTest::newRow("UTF-16LE real quote doubled")
        << int(RFC_4180) << int(UTF16LE) << "," << QStringList { "∀\"一" } << "\"∀\"\"一\"\n";
    // The merge check has to work in whole units too: the cell ends in 3a 00, the first half of
    // the delimiter 3a 00 3a 00.
    QTest::newRow("UTF-16LE two-character delimiter merge")
        << int(RFC_4180) << int(UTF16LE) << "::" << QStringList { "a:", "b" } << "\"a:\"::b\n";
}

// Builds each line in two ways, with the row writer and cell by cell through the container's own
// members, and expects the same bytes from both.
void TestStorageSave::quoting()
{
    QFETCH(int, standard);
    QFETCH(int, encoding);
    QFETCH(QString, delimiter);
    QFETCH(QStringList, cells);
    QFETCH(QString, expected);

    EditableDataContainer container;
    configure(container, EncodingType(encoding), delimiter, ParsingStandard(standard), UNIX);
    Grid grid(1);
    for (const QString &cell : cells)
        grid[0].push_back(heldText(container, cell));
    fill(container, grid);
    CharVec line;
    // Mode 2 takes all columns, so the list of columns stays empty.
    container.rowCsvBytes(line, 0, 2, {});
    // expected goes through the same encoding as the cells, so one text serves for UTF-8, UTF-16
    // and UTF-32 rows.
    QCOMPARE(hex(line), hex(heldText(container, expected)));

    // The storage's own entry quotes the same way.
    CharVec open, delimiterBytes, cr, lf, rs, quote, doubledQuote;
    // Fetches the special characters as the container holds them in its encoding, which
    // appendCsvCell takes ready made and does not look up.
    container.copySpecialChars(open, delimiterBytes, cr, lf, rs, quote, doubledQuote);
    CharVec viaMember;
    for (const CharVec &cell : grid[0])
        container.appendCsvCell(viaMember, cell, delimiterBytes, cr, lf, rs, quote, doubledQuote);
    // The loop adds no delimiter of its own, so appendCsvCell and endCsvLine between them must put
    // one between the cells and leave none after the last.
    CsvWriter::endCsvLine(viaMember, UNIX, CsvWriter::containerSpecialBytes(container));
    QCOMPARE(hex(viaMember), hex(line));
}

// The expected values are raw bytes and not encoded text, so the width of the line end itself is
// checked: CR LF takes four bytes in UTF-16LE.
void TestStorageSave::lineEndings_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("Windows") << int(UTF8) << int(WINDOWS) << QByteArray("A\r\n");
    QTest::newRow("Unix") << int(UTF8) << int(UNIX) << QByteArray("A\n");
    // MAC and UNIX give the same bytes, so a table saved under either ends its lines alike.
    QTest::newRow("Mac writes LF") << int(UTF8) << int(MAC) << QByteArray("A\n");
    QTest::newRow("record separator") << int(UTF8) << int(RECORD_SEPARATOR) << QByteArray("A\x1e");
    QTest::newRow("UTF-16LE Windows")
        << int(UTF16LE) << int(WINDOWS) << QByteArray::fromHex("41000d000a00");
    QTest::newRow("UTF-16LE record separator")
        << int(UTF16LE) << int(RECORD_SEPARATOR) << QByteArray::fromHex("41001e00");
    QTest::newRow("UTF-16LE Unix") << int(UTF16LE) << int(UNIX) << QByteArray::fromHex("41000a00");
}

void TestStorageSave::lineEndings()
{
    QFETCH(int, encoding);
    QFETCH(int, lineEnding);
    QFETCH(QByteArray, expected);
    EditableDataContainer container;
    configure(container, EncodingType(encoding), QStringLiteral(","), RFC_4180,
              LineEndingType(lineEnding));
    fill(container, Grid { { heldText(container, QStringLiteral("A")) } });
    CharVec line;
    container.rowCsvBytes(line, 0, 2, {});
    QCOMPARE(hex(line), hex(bytesOf(expected)));
}

void TestStorageSave::trailingCells_data()
{
    QTest::addColumn<bool>("trailing");
    QTest::addColumn<QStringList>("cells");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("kept") << true << QStringList { "a", "", "" } << QByteArray("a,,\n");
    QTest::newRow("dropped") << false << QStringList { "a", "", "" } << QByteArray("a\n");
    // The row keeps its line end although nothing else is left of it; without that the table would
    // lose a row on reload.
    QTest::newRow("an empty row dropped to the line end")
        << false << QStringList { "", "", "" } << QByteArray("\n");
    // Only the empty cells after the last filled one go. The one before b has to stay, or b would
    // move to the first column.
    QTest::newRow("inner empty cells stay")
        << false << QStringList { "", "b", "" } << QByteArray(",b\n");
}

void TestStorageSave::trailingCells()
{
    QFETCH(bool, trailing);
    QFETCH(QStringList, cells);
    QFETCH(QByteArray, expected);
    EditableDataContainer container;
    configure(container, UTF8, QStringLiteral(","), RFC_4180, UNIX);
    container.setSaveWithTrailingDelimiters(trailing);
    Grid grid(2);
    for (const QString &cell : cells) {
        grid[0].push_back(heldText(container, cell));
        // The row below is full, so what is dropped in row 0 depends on that row's own cells and
        // not on the width of the table.
        grid[1].push_back(bytesOf("x"));
    }
    fill(container, grid);
    CharVec line;
    // Mode 1 with an empty list leaves nothing out and so writes the whole row.
    container.rowCsvBytes(line, 0, 1, {});
    QCOMPARE(QByteArray(line.data(), qsizetype(line.size())), expected);
}

// Mode 0 writes the listed indexes in list order, mode 1 all but the listed, mode 2 everything.
// For a column the list holds rows, and the cells are written side by side as one line.
void TestStorageSave::rowAndColumnModes_data()
{
    QTest::addColumn<bool>("column");
    QTest::addColumn<int>("index");
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("list");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("row, listed columns in list order")
        << false << 1 << 0 << QList<int> { 2, 0 } << QByteArray("f,d\n");
    QTest::newRow("row, all but the listed")
        << false << 1 << 1 << QList<int> { 1 } << QByteArray("d,f\n");
    QTest::newRow("row, mode 1 with no list is all")
        << false << 1 << 1 << QList<int> {} << QByteArray("d,e,f\n");
    // The list names column 0, yet a is written: mode 2 pays no heed to the list.
    QTest::newRow("row, all") << false << 0 << 2 << QList<int> { 0 } << QByteArray("a,b,c\n");
    // The table has rows 0 and 1. An index outside gives no bytes at all, not even a line end.
    QTest::newRow("row outside the table") << false << 2 << 2 << QList<int> {} << QByteArray();
    QTest::newRow("column, all") << true << 2 << 2 << QList<int> {} << QByteArray("c,f\n");
    QTest::newRow("column, listed rows") << true << 0 << 0 << QList<int> { 1 } << QByteArray("d\n");
    QTest::newRow("column, all but the listed")
        << true << 1 << 1 << QList<int> { 0 } << QByteArray("e\n");
    QTest::newRow("column outside the table") << true << -1 << 2 << QList<int> {} << QByteArray();
}

void TestStorageSave::rowAndColumnModes()
{
    QFETCH(bool, column);
    QFETCH(int, index);
    QFETCH(int, mode);
    QFETCH(QList<int>, list);
    QFETCH(QByteArray, expected);
    EditableDataContainer container;
    configure(container, UTF8, QStringLiteral(","), RFC_4180, UNIX);
    fill(container,
         Grid { { bytesOf("a"), bytesOf("b"), bytesOf("c") },
                { bytesOf("d"), bytesOf("e"), bytesOf("f") } });
    const std::vector<int> indexes(list.begin(), list.end());
    // The buffer starts with a byte in it, so the call has to replace old contents and not add to
    // them, also where the index is outside and the result is empty.
    CharVec line { 'x' };
    if (column)
        std::as_const(container).colCsvBytes(line, index, mode, indexes);
    else
        std::as_const(container).rowCsvBytes(line, index, mode, indexes);
    QCOMPARE(QByteArray(line.data(), qsizetype(line.size())), expected);
    // The same request goes once through a const reference and once through the container itself,
    // so the result may not depend on which way it is called.
    CharVec viaOther;
    if (column)
        container.colCsvBytes(viaOther, index, mode, indexes);
    else
        container.rowCsvBytes(viaOther, index, mode, indexes);
    QCOMPARE(viaOther, line);
}

void TestStorageSave::roundTrip_data()
{
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("lineEnding");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<quint32>("seed");

    // Only standards that quote are listed, since the cells contain delimiters and line breaks
    // that would not come back without quotes.
    const QList<QPair<int, const char *>> standards { { RFC_4180, "RFC 4180" },
                                                      { ALL_QUOTES, "All Quotes" },
                                                      { SPARSE_QUOTES, "Sparse Quotes" },
                                                      { ASCII_SEPARATED, "ASCII Separated" } };
    const QList<QPair<int, const char *>> endings { { WINDOWS, "CR LF" },
                                                    { UNIX, "LF" },
                                                    { RECORD_SEPARATOR, "RS" } };
    const QList<QPair<int, const char *>> encodings { { UTF8, "UTF-8" },
                                                      { UTF16LE, "UTF-16LE" },
                                                      { UTF16BE, "UTF-16BE" },
                                                      { UTF32LE, "UTF-32LE" },
                                                      { WINDOWS_1252, "Windows-1252" } };
    const QStringList delimiters { QStringLiteral(","), QStringLiteral("::") };
    // Each of the 4 * 3 * 2 * 5 * 2 = 240 rows gets its own seed, counted up in loop order, so a
    // row repeats with the same cells when run alone. An entry added to a list shifts the seeds of
    // the rows after it.
    quint32 seed = 20261221;
    for (const auto &standard : standards) {
        for (const auto &ending : endings) {
            for (const bool bom : { false, true }) {
                for (const auto &encoding : encodings) {
                    for (const QString &delimiter : delimiters) {
                        QTest::addRow("%s, %s, %s, %s, '%s'", standard.second, ending.second,
                                      bom ? "BOM" : "no BOM", encoding.second,
                                      qPrintable(delimiter))
                            << standard.first << ending.first << bom << encoding.first << delimiter
                            << seed++;
                    }
                }
            }
        }
    }
}

// Random cells built from the pieces that quoting must protect, saved, reloaded and compared;
// then the reloaded table (cells now read from the loaded bytes, some quoted in the file) is
// partly edited and saved again, which exercises the writer on loaded, edited and added cells.
void TestStorageSave::roundTrip()
{
    QFETCH(int, standard);
    QFETCH(int, lineEnding);
    QFETCH(bool, bom);
    QFETCH(int, encoding);
    QFETCH(QString, delimiter);
    QFETCH(quint32, seed);

    EditableDataContainer writer;
    configure(writer, EncodingType(encoding), delimiter, ParsingStandard(standard),
              LineEndingType(lineEnding));
    if (!writer.encodingUsable())
        QSKIP("no codec for this encoding here");
    writer.writeBom = bom;

    // Relies on the Unicode encodings standing first in EncodingType, up to UTF32FFFE. Other
    // encodings get é€, which Windows-1252 can hold, while it has no ∀ or 一.
    const bool unicode = encoding <= UTF32FFFE;
    // Single characters stand beside the combinations on purpose: two ":" pieces can form the
    // delimiter "::", and "\r" followed by "\n" forms a line break across pieces.
    const QStringList pieces { delimiter,
                               QStringLiteral("\""),
                               QStringLiteral("\"\""),
                               QStringLiteral("\r"),
                               QStringLiteral("\n"),
                               QStringLiteral("\r\n"),
                               QStringLiteral("\x1e"),
                               unicode ? QStringLiteral("∀一") : QStringLiteral("é€"),
                               QStringLiteral("ab"),
                               QStringLiteral(":"),
                               QStringLiteral(","),
                               QStringLiteral(" "),
                               QStringLiteral("7") };
    // Sizes, cells and edits are drawn from this one generator, so an added or moved draw changes
    // everything after it for the same seed.
    QRandomGenerator random(seed);
    auto randomCell = [&] {
        QString text;
        // From 0 to 4 pieces; 0 gives an empty cell, so empty rows and trailing empty cells occur
        // as well.
        const int count = int(random.bounded(5));
        for (int i = 0; i < count; ++i)
            text += pieces[int(random.bounded(qsizetype(pieces.size())))];
        return heldText(writer, text);
    };
    const int rows = 1 + int(random.bounded(40));
    const int cols = 1 + int(random.bounded(6));
    // static_cast and not size_t(rows): in the short form the whole line could be parsed as the
    // declaration of a function named want.
    Grid want(static_cast<size_t>(rows), std::vector<CharVec>(static_cast<size_t>(cols)));
    for (auto &row : want) {
        for (auto &cell : row)
            cell = randomCell();
    }
    fill(writer, want);
    const QString first = pathOf(QStringLiteral("first.csv"));
    QVERIFY2(writer.saveAs(first, false, false, {}, {}), qPrintable(writer.errorText));
    const QString context = QStringLiteral("seed %1").arg(seed);

    EditableDataContainer loaded;
    QVERIFY2(reload(loaded, first, EncodingType(encoding), delimiter, ParsingStandard(standard)),
             qPrintable(context));
    // Asking for a mark is not enough: Windows-1252 has none, so hasBom must be false there even
    // when bom is true.
    QCOMPARE(loaded.hasBom,
             bom && !AbstractDataContainer::encodingBomBytes(EncodingType(encoding)).empty());
    QString difference = compareGrids(cellsOf(loaded), want);
    QVERIFY2(difference.isEmpty(), qPrintable(context + QStringLiteral(": ") + difference));

    // About one edit for every five cells and at least one: 40 rows of 6 columns get 49. Most
    // cells therefore stay as loaded, and both kinds go through the second save.
    for (int i = 0; i < rows * cols / 5 + 1; ++i) {
        // Reaches up to two rows below the table as it was first written, so some edits have to
        // add rows.
        const int r = int(random.bounded(rows + 2));
        const int c = int(random.bounded(cols));
        const CharVec cell = randomCell();
        QVERIFY(loaded.setCellBytes(r, c, cell));
        // An empty cell written below the table does not grow it.
        want.resize(std::max(want.size(), size_t(loaded.rowCount())),
                    std::vector<CharVec>(size_t(cols)));
        // After an empty write below the table, want has no row r, and there is nothing to record.
        if (r < int(want.size()))
            want[size_t(r)][size_t(c)] = cell;
    }
    // reload set UNIX, so the ending under test has to be set again for the second file.
    loaded.setLineEnding(LineEndingType(lineEnding));
    // Turned round, so each row of the test writes one file with a mark and one without, where the
    // encoding has a mark.
    loaded.writeBom = !bom;
    const QString second = pathOf(QStringLiteral("second.csv"));
    QVERIFY2(loaded.saveAs(second, false, false, {}, {}), qPrintable(loaded.errorText));
    EditableDataContainer again;
    QVERIFY2(reload(again, second, EncodingType(encoding), delimiter, ParsingStandard(standard)),
             qPrintable(context));
    difference = compareGrids(cellsOf(again), want);
    QVERIFY2(difference.isEmpty(),
             qPrintable(context + QStringLiteral(" after edits: ") + difference));
}

// loadedMark is empty for a table filled in memory. Otherwise a file with that mark is loaded
// first, so the container learns the byte order from it.
void TestStorageSave::byteOrderMark_data()
{
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("writeBom");
    QTest::addColumn<QByteArray>("loadedMark"); // the mark of the file the table came from
    QTest::addColumn<QByteArray>("expectedStart");

    QTest::newRow("UTF-8 with a mark")
        << int(UTF8) << true << QByteArray() << QByteArray::fromHex("efbbbf41");
    QTest::newRow("UTF-8 without") << int(UTF8) << false << QByteArray() << QByteArray("A");
    // writeBom is set, yet the file begins with the text, as there is no mark to write in this
    // encoding.
    QTest::newRow("Windows-1252 has no mark")
        << int(WINDOWS_1252) << true << QByteArray() << QByteArray("A");
    QTest::newRow("UTF-16LE with a mark")
        << int(UTF16LE) << true << QByteArray() << QByteArray::fromHex("fffe4100");
    QTest::newRow("UTF-32BE with a mark")
        << int(UTF32BE) << true << QByteArray() << QByteArray::fromHex("0000feff00000041");
    // UTF16 names no order: the loaded mark decided it, and only a mark says big-endian.
    QTest::newRow("UTF16 loaded big-endian keeps its mark without writeBom")
        << int(UTF16) << false << QByteArray::fromHex("feff") << QByteArray::fromHex("feff0041");
    QTest::newRow("UTF16 little-endian with writeBom gets the little-endian mark")
        << int(UTF16) << true << QByteArray::fromHex("fffe") << QByteArray::fromHex("fffe4100");
    // Without a mark UTF16 is read as little-endian, so leaving the mark out loses nothing here.
    QTest::newRow("UTF16 little-endian without writeBom has none")
        << int(UTF16) << false << QByteArray::fromHex("fffe") << QByteArray::fromHex("4100");
    QTest::newRow("UTF32 loaded big-endian keeps its mark")
        << int(UTF32) << false << QByteArray::fromHex("0000feff")
        << QByteArray::fromHex("0000feff00000041");
}

void TestStorageSave::byteOrderMark()
{
    QFETCH(int, encoding);
    QFETCH(bool, writeBom);
    QFETCH(QByteArray, loadedMark);
    QFETCH(QByteArray, expectedStart);

    EditableDataContainer container;
    configure(container, EncodingType(encoding), QStringLiteral(","), RFC_4180, UNIX);
    if (!container.encodingUsable())
        QSKIP("no codec for this encoding here");
    if (!loadedMark.isEmpty()) {
        // A file of one cell "A" in the order the mark gives.
        const bool big = uchar(loadedMark[0]) == 0xFE || loadedMark[0] == '\0';
        // A mark is one code unit wide, so its length gives the unit: 2 bytes for UTF-16 and 4 for
        // UTF-32.
        const int unit = int(loadedMark.size());
        QByteArray cell(unit, '\0');
        // The character goes into the last byte of a big-endian unit and the first of a
        // little-endian one: 00 41 after feff, 41 00 after fffe.
        cell[big ? unit - 1 : 0] = 'A';
        QByteArray lf(unit, '\0');
        lf[big ? unit - 1 : 0] = '\n';
        const QString source = pathOf(QStringLiteral("source.csv"));
        QVERIFY(writeFile(source, loadedMark + cell + lf));
        container.setFilePath(source);
        QVERIFY(container.loadCSV());
        QCOMPARE(container.rowCount(), 1);
    } else {
        fill(container, Grid { { heldText(container, QStringLiteral("A")) } });
    }
    container.writeBom = writeBom;
    const QString path = pathOf(QStringLiteral("out.csv"));
    QVERIFY2(container.saveAs(path, false, false, {}, {}), qPrintable(container.errorText));
    const QByteArray written = readAll(path);
    // Comparing the start is enough to rule out an unwanted mark, since the expected bytes then
    // begin with the A itself.
    QVERIFY2(written.startsWith(expectedStart), written.toHex(' ').constData());

    EditableDataContainer reread;
    configure(reread, EncodingType(encoding), QStringLiteral(","), RFC_4180, UNIX);
    reread.setFilePath(path);
    QVERIFY(reread.loadCSV());
    // Compares the held bytes, so the byte order has to survive too: a big-endian file saved
    // without its mark would come back as another character.
    QCOMPARE(reread.cellBytes(0, 0), container.cellBytes(0, 0));
}

void TestStorageSave::leftOutAndTransposed_data()
{
    QTest::addColumn<bool>("transposed");
    QTest::addColumn<QList<int>>("skipRows");
    QTest::addColumn<QList<int>>("skipCols");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("everything") << false << QList<int> {} << QList<int> {}
                                << QByteArray("a,b,c\nd,e,f\ng,h,i\n");
    // Row 1 and columns 0 and 2 go, which leaves the middle cells of the first and last row, b and
    // h.
    QTest::newRow("rows and columns left out")
        << false << QList<int> { 1 } << QList<int> { 0, 2 } << QByteArray("b\nh\n");
    // The rows are given as 2, 0. A binary search through the list as it stands could miss one of
    // them, and its row would be written.
    QTest::newRow("unsorted lists are still honoured")
        << false << QList<int> { 2, 0 } << QList<int> { 1 } << QByteArray("d,f\n");
    QTest::newRow("transposed") << true << QList<int> {} << QList<int> {}
                                << QByteArray("a,d,g\nb,e,h\nc,f,i\n");
    // The lists name rows and columns of the table before it is turned: without row 0 and column 1
    // the cells d, f, g and i are left, and then become the lines d,g and f,i.
    QTest::newRow("transposed with rows and columns left out")
        << true << QList<int> { 0 } << QList<int> { 1 } << QByteArray("d,g\nf,i\n");
    // The save still succeeds and has to leave an empty file behind; readAll returns its marker if
    // there is none.
    QTest::newRow("every row left out gives an empty file")
        << false << QList<int> { 0, 1, 2 } << QList<int> {} << QByteArray();
}

void TestStorageSave::leftOutAndTransposed()
{
    QFETCH(bool, transposed);
    QFETCH(QList<int>, skipRows);
    QFETCH(QList<int>, skipCols);
    QFETCH(QByteArray, expected);

    EditableDataContainer container;
    configure(container, UTF8, QStringLiteral(","), RFC_4180, UNIX);
    fill(container,
         Grid { { bytesOf("a"), bytesOf("b"), bytesOf("c") },
                { bytesOf("d"), bytesOf("e"), bytesOf("f") },
                { bytesOf("g"), bytesOf("h"), bytesOf("i") } });
    const QString path = pathOf(QStringLiteral("out.csv"));
    container.setFilePath(path);
    QVERIFY(container.save(false, transposed, std::vector<int>(skipRows.begin(), skipRows.end()),
                           std::vector<int>(skipCols.begin(), skipCols.end())));
    QCOMPARE(readAll(path), expected);
    QVERIFY(container.errorText.isEmpty());
    // Set by a save that went through; the tests for a failed commit and a failed write expect it
    // still false.
    QVERIFY(container.savedSinceLoad);
}

void TestStorageSave::progress()
{
    EditableDataContainer container;
    configure(container, UTF8, QStringLiteral(","), RFC_4180, UNIX);
    // More rows than percent steps, so reports must be held back to one for each whole percent.
    Grid grid(250, std::vector<CharVec> { bytesOf("x") });
    fill(container, grid);
    QMutex mutex;
    QWaitCondition condition;
    container.progressMutex = &mutex;
    container.progressCondition = &condition;
    container.reportSaveProgress = true;
    // The receiver answers each report as the GUI does: wake, never lock.
    connect(
        &container, &AbstractDataContainer::saveProgressUpdateSignal, this,
        [&] { condition.wakeAll(); }, Qt::DirectConnection);
    QSignalSpy started(&container, &AbstractDataContainer::startSaveProgressUpdateSignal);
    QSignalSpy progress(&container, &AbstractDataContainer::saveProgressUpdateSignal);
    container.setFilePath(pathOf(QStringLiteral("out.csv")));
    // Leaves out the only column, so the lines have no cells. Progress must still run to the end.
    QVERIFY(container.save(false, false, {}, { 0 }));
    QCOMPARE(started.count(), 1);
    QVERIFY(!progress.isEmpty());
    int last = 0;
    for (const QList<QVariant> &report : std::as_const(progress)) {
        QVERIFY(report.at(0).toInt() > last);
        last = report.at(0).toInt();
        QCOMPARE(report.at(1).toInt(), 100);
        QCOMPARE(report.at(2).toInt(), 0);
    }
    QCOMPARE(last, 100);
    // Reports that rise strictly from above 0, end at 100 and number 100 can only be 1 to 100,
    // each sent once.
    QCOMPARE(progress.count(), 100);
    // The mutex was handed back after every report.
    QVERIFY(mutex.tryLock());
    // Given back at once, because the container still points to this mutex for the next save, and
    // a QMutex must not be destroyed while locked.
    mutex.unlock();

    // The mutex and condition stay set, so the flag alone has to silence the reports.
    container.reportSaveProgress = false;
    QSignalSpy quiet(&container, &AbstractDataContainer::saveProgressUpdateSignal);
    QVERIFY(container.save(false, false, {}, {}));
    QCOMPARE(quiet.count(), 0);
}

void TestStorageSave::emptyPathFails()
{
    EditableDataContainer container;
    fill(container, Grid { { bytesOf("a") } });
    // The listing is taken before the attempt and compared after it, so a stray file under any
    // name would show.
    const QStringList before = QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries);
    QVERIFY(!container.save(false, false, {}, {}));
    QCOMPARE(container.errorText, QStringLiteral("No file path was specified."));
    QCOMPARE(QDir(dir->path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), before);
}

void TestStorageSave::unwritableFolderRestoresPath()
{
    // Tests may run as root, where permissions stop nothing; a regular file in the place of a
    // folder stops everyone.
    const QString notAFolder = pathOf(QStringLiteral("plain"));
    QVERIFY(writeFile(notAFolder, "x"));
    EditableDataContainer container;
    fill(container, Grid { { bytesOf("a") } });
    const QString old = pathOf(QStringLiteral("old.csv"));
    container.setFilePath(old);
    // The path leads through a regular file, so the system can neither open the target nor create
    // its folder.
    const QString target = notAFolder + QStringLiteral("/inside/new.csv");
    QVERIFY(!container.saveAs(target, false, false, {}, {}));
    // A failed saveAs must put the old path back; otherwise the next plain save would go to the
    // target that just failed.
    QCOMPARE(container.filePath(), old);
    QVERIFY(!container.errorText.isEmpty());
    // The system's own reason, not the program's fallback.
    QVERIFY2(container.errorText != QStringLiteral("The file could not be opened for writing."),
             qPrintable(container.errorText));
    // The message gives the reason without the file's name or, below, its folder.
    QVERIFY2(!container.errorText.contains(QStringLiteral("new.csv")),
             qPrintable(container.errorText));
    QVERIFY2(!container.errorText.contains(dir->path()), qPrintable(container.errorText));
    // With the next check, this asks for exactly one full stop at the end, whether or not the
    // system's text brings its own.
    QVERIFY(container.errorText.endsWith(QLatin1Char('.')));
    QVERIFY(!container.errorText.endsWith(QStringLiteral("..")));
    // old.csv was only named, never written, so its absence shows that the failed saveAs did not
    // fall back to the earlier path.
    QVERIFY(!QFile::exists(old));
}

void TestStorageSave::failedCommitKeepsOldFile()
{
    const QString path = pathOf(QStringLiteral("table.csv"));
    QVERIFY(writeFile(path, "old,contents\n"));
    FailingCommitContainer container;
    configure(container, UTF8, QStringLiteral(","), RFC_4180, UNIX);
    fill(container, Grid { { bytesOf("new") } });

    container.setFilePath(path);
    // The writing itself succeeds here and only the last step fails, so the old contents last only
    // if nothing touched the file before the commit.
    QVERIFY(!container.save(false, false, {}, {}));
    QCOMPARE(readAll(path), QByteArray("old,contents\n"));
    QCOMPARE(container.errorText,
             QStringLiteral("The temporary save file could not replace the original file."));
    QVERIFY(!container.savedSinceLoad);

    const QString other = pathOf(QStringLiteral("other.csv"));
    QVERIFY(writeFile(other, "other\n"));
    // The same failure with another existing file as the target: that file must stay as it was,
    // and the container must go back to its earlier path.
    QVERIFY(!container.saveAs(other, false, false, {}, {}));
    QCOMPARE(container.filePath(), path);
    QCOMPARE(readAll(other), QByteArray("other\n"));
    QCOMPARE(container.errorText,
             QStringLiteral("The temporary save file could not replace the original file."));
    // Nothing but the two files is left in the folder: the temporary files went.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files),
             QStringList({ QStringLiteral("other.csv"), QStringLiteral("table.csv") }));
}

// A file-size limit makes the writes fail the way a full disk does, for root as well.
void TestStorageSave::failedWriteKeepsOldFile()
{
    const QString path = pathOf(QStringLiteral("table.csv"));
    QVERIFY(writeFile(path, "old,contents\n"));
    EditableDataContainer container;
    configure(container, UTF8, QStringLiteral(","), RFC_4180, UNIX);
    // 4096 lines of 256 characters and a line end come to 1052672 bytes, far above the limit of
    // 65536 set below. CharVec takes parentheses here, as braces would make a list of two
    // elements.
    Grid grid(4096, std::vector<CharVec> { CharVec(256, 'x') });
    fill(container, grid);
    container.setFilePath(path);

    // Starts as true, so only a save that ran and reported failure can satisfy the check after the
    // block.
    bool saved = true;
    {
        // The inner block bounds the life of cap, so the checks below, and any output they cause,
        // come after it is gone.
        FileSizeLimit cap(65536);
        QVERIFY(cap.isActive());
        saved = container.save(false, false, {}, {});
    }

    QVERIFY(!saved);
    QCOMPARE(readAll(path), QByteArray("old,contents\n"));
    // The write that crossed the limit stopped part way; the reason is the system's.
    QCOMPARE(container.errorText, QStringLiteral("File too large."));
    QVERIFY(!container.savedSinceLoad);
    // The half-written temporary file must be removed as well.
    QCOMPARE(QDir(dir->path()).entryList(QDir::Files), QStringList { QStringLiteral("table.csv") });
}

void TestStorageSave::partialLoadRefusesToOverwriteSource_data()
{
    QTest::addColumn<bool>("preview");
    QTest::addColumn<int>("rowLimit");
    QTest::addColumn<bool>("throughLink");

    QTest::newRow("row limit") << false << 1 << false;
    QTest::newRow("row limit, saved through a link to the file") << false << 1 << true;
    // The row limit is the largest int, so only the preview can cut this load short.
    QTest::newRow("preview of a file above 5 MiB") << true << 2147483647 << false;
}

void TestStorageSave::partialLoadRefusesToOverwriteSource()
{
    QFETCH(bool, preview);
    QFETCH(int, rowLimit);
    QFETCH(bool, throughLink);

    QByteArray contents;
    // 600000 lines make about 8.3 million bytes, above the 5 MiB (5242880 bytes) the preview row
    // is named for; five lines are enough to exceed a row limit of 1.
    const int rows = preview ? 600000 : 5;
    for (int r = 0; r < rows; ++r)
        contents += QByteArray::number(r) + ",abcdef\n";
    const QString source = pathOf(QStringLiteral("source.csv"));
    QVERIFY(writeFile(source, contents));

    EditableDataContainer container;
    configure(container, UTF8, QStringLiteral(","), RFC_4180, UNIX);
    // Both limits have to be set before loadCSV, which decides by them how much to read and
    // whether partialLoad is set.
    container.preview = preview;
    container.rowLimit = rowLimit;
    container.setFilePath(source);
    QVERIFY(container.loadCSV());
    QVERIFY(container.partialLoad);

    // The container holds only a part of the rows, so saving over the source would destroy the
    // rest.
    QVERIFY(!container.save(false, false, {}, {}));
    QVERIFY(!container.errorText.isEmpty());
    QCOMPARE(readAll(source), contents);
    if (throughLink) {
        const QString link = pathOf(QStringLiteral("link.csv"));
        QVERIFY(QFile::link(source, link));
        // The path differs from the source but leads to the same file, so comparing path texts
        // would not be enough for the refusal.
        QVERIFY(!container.saveAs(link, false, false, {}, {}));
        QCOMPARE(container.filePath(), source);
        QCOMPARE(readAll(source), contents);
    }

    const QString copy = pathOf(QStringLiteral("part.csv"));
    // Another file may take the part. The save has to clear the error text of the refusals before
    // it and make the copy the container's path.
    QVERIFY2(container.saveAs(copy, false, false, {}, {}), qPrintable(container.errorText));
    QCOMPARE(container.filePath(), copy);
    QVERIFY(container.errorText.isEmpty());
    // A limit of 1 leaves two rows, 0 and 1, so it works like the index of the last row read.
    if (!preview)
        QCOMPARE(readAll(copy), QByteArray("0,abcdef\n1,abcdef\n"));
    // Saving the part again goes to the part's own file, which is allowed.
    QVERIFY(container.save(false, false, {}, {}));

    // A whole load saves over its own file.
    EditableDataContainer whole;
    configure(whole, UTF8, QStringLiteral(","), RFC_4180, UNIX);
    whole.setFilePath(source);
    QVERIFY(whole.loadCSV());
    QVERIFY(!whole.partialLoad);
    QVERIFY2(whole.save(false, false, {}, {}), qPrintable(whole.errorText));
    // The file comes back byte for byte, so loading and saving an unedited table of plain cells
    // changes nothing.
    QCOMPARE(readAll(source), contents);
}

void TestStorageSave::baselineFailureIsRecorded()
{
    BaselineContainer container;
    configure(container, UTF8, QStringLiteral(","), RFC_4180, UNIX);
    fill(container, Grid { { bytesOf("a") } });
    container.setFilePath(pathOf(QStringLiteral("out.csv")));
    // The flag and the baseline path below are both needed before a baseline is attempted; the end
    // of the test takes them away one at a time.
    container.preserveBeforeSave = true;
    container.recoveryBaselinePath = pathOf(QStringLiteral("baseline.csv"));
    container.failure = QStringLiteral("Disk full.");

    // Announces the warning before the save that logs it. The test also fails if no such warning
    // comes, so the failure has to be logged as well as recorded.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Disk full")));
    // A baseline that fails does not stop the save: the file is written, and the reason is kept
    // apart from errorText, which stays empty.
    QVERIFY(container.save(false, false, {}, {}));
    QCOMPARE(readAll(pathOf(QStringLiteral("out.csv"))), QByteArray("a\n"));
    QCOMPARE(container.calls, 1);
    QVERIFY(container.recoveryBaselineFailed());
    QCOMPARE(container.recoveryBaselineFailureText(), QStringLiteral("Disk full."));
    QVERIFY(container.errorText.isEmpty());

    container.failure.clear();
    // A baseline that succeeds has to clear the record of the failure before it.
    QVERIFY(container.save(false, false, {}, {}));
    QVERIFY(!container.recoveryBaselineFailed());
    QVERIFY(container.recoveryBaselineFailureText().isEmpty());

    // Fails once more so that reset below has a record to clear.
    container.failure = QStringLiteral("Locked.");
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("Locked")));
    QVERIFY(container.save(false, false, {}, {}));
    QVERIFY(container.recoveryBaselineFailed());
    container.reset();
    QVERIFY(!container.recoveryBaselineFailed());

    // Without the flag, in preview and without a baseline path nothing is attempted.
    const int calls = container.calls;
    // Gives the container contents again after reset. failure still holds "Locked.", so an attempt
    // in the saves below would also leave a new record.
    fill(container, Grid { { bytesOf("b") } });
    container.preserveBeforeSave = false;
    QVERIFY(container.save(false, false, {}, {}));
    container.preserveBeforeSave = true;
    container.preview = true;
    QVERIFY(container.save(false, false, {}, {}));
    container.preview = false;
    container.recoveryBaselinePath.clear();
    QVERIFY(container.save(false, false, {}, {}));
    // The counter has not moved over three saves, each lacking one condition: the flag, a load
    // that is no preview, and the baseline path.
    QCOMPARE(container.calls, calls);
    QVERIFY(!container.recoveryBaselineFailed());
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TestStorageSave)
#include "tst_storage_save.moc"
