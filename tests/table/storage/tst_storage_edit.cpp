// Cell reads and edits of the in-memory storage: unquoting on read, the four storage areas,
// per-column statistics, row and column data and counts, copying the state to another
// container, and the overlay journal that undo and redo close their batches with.

#include "support/heldtext.h"
#include "table/storage/editabledatacontainer.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <map>
#include <memory>
#include <random>
#include <set>

namespace {

using Bytes = QByteArray;
using Table = std::vector<std::vector<Bytes>>;

// Copies by iterator range, so zero bytes are kept. The UTF-16 cells in these tests are full of
// them, and a copy that stopped at the first zero would cut 22 00 22 00 down to one byte.
CharVec cv(const Bytes &bytes)
{
    return CharVec(bytes.begin(), bytes.end());
}

// The inverse of cv. The size is passed explicitly because a constructor given just the pointer
// would stop at the first zero byte. An empty vector gives an array that compares equal to
// Bytes().
Bytes qb(const CharVec &bytes)
{
    return Bytes(bytes.data(), qsizetype(bytes.size()));
}

// Hex text for comparing cells, so that a failed QCOMPARE prints bytes which would otherwise be
// invisible. The cell a" shows as "61 22" in UTF-8 and as "61 00 22 00" in UTF-16LE.
QString show(const CharVec &bytes)
{
    return QString::fromLatin1(qb(bytes).toHex(' '));
}

// What a lookup in the overlay returns for a cell that has no entry, that is, one that reads as it
// was loaded or lies outside the loaded area.
constexpr quint32 none = CellOverlay::noEntry;

// The overlay is keyed by raw indexes, while the tests speak of visible ones, so both are mapped
// first. After a row or column has been moved, or cut off and added again, the two differ, and a
// lookup with visible indexes would ask about another cell.
quint32 overlayIndex(const EditableDataContainer &c, int row, int col)
{
    return c.overlay.lookup(c.rawRowIndex(row), c.rawColIndex(col));
}

// Cell counts and byte sums per column for the four storage areas, in this order: 0 loaded rows
// and columns, 1 added rows in loaded columns, 2 loaded rows in added columns, 3 added rows in
// added columns. Columns of areas 2 and 3 are numbered from the first added one: with 2 loaded
// columns, column 4 is entry 2.
struct Statistics
{
    std::vector<qint32> counts[4];
    std::vector<quint64> sums[4];
};

// Takes copies of the container's running statistics, so the result is a snapshot that later edits
// leave alone. overlayIndexSpaceRefused relies on that to compare the state before and after a
// refused write. The area order must stay the same as in recount.
Statistics statisticsOf(const EditableDataContainer &c)
{
    Statistics s;
    s.counts[0] = c.baseCellCounts;
    s.sums[0] = c.baseCellByteSums;
    s.counts[1] = c.addedRowsBaseCellCounts;
    s.sums[1] = c.addedRowsBaseCellByteSums;
    s.counts[2] = c.addedColsCellCounts;
    s.sums[2] = c.addedColsCellByteSums;
    s.counts[3] = c.addedRowsAddedColsCellCounts;
    s.sums[3] = c.addedRowsAddedColsCellByteSums;
    return s;
}

// The statistics counted from scratch: overlay entries of the base columns, non-empty cells
// of the added areas.
Statistics recount(const EditableDataContainer &c)
{
    // Walks the raw storage and not the visible table. Cells of rows or columns that a smaller
    // count has cut off keep their storage and are still counted, as they are in the container's
    // own statistics.
    Statistics s;
    // Grows both vectors together on demand, so they end at the last column that holds something.
    // The container's vectors may be longer, which statisticsDifference evens out.
    const auto add = [&](int area, std::size_t at, std::size_t length) {
        if (s.counts[area].size() <= at) {
            s.counts[area].resize(at + 1, 0);
            s.sums[area].resize(at + 1, 0);
        }
        ++s.counts[area][at];
        s.sums[area][at] += length;
    };
    // An overlay entry counts even when its value is empty: clearing a filled loaded cell leaves
    // an entry with count 1 and sum 0. The three added areas below differ here, since an empty
    // cell there is the same as none.
    for (int col = 0; col < c.loadedColCount; ++col) {
        for (const auto &[row, index] : c.overlay.columnEntries(col)) {
            // The index is checked before it is used. An entry pointing past the values is left
            // out of the recount, so it shows up as a difference in the statistics and not as a
            // read out of range.
            if (row < c.loadedRowCount && index < c.overlayValues.size())
                add(0, std::size_t(col), c.overlayValues[index].size());
        }
    }
    // The outer position is the added row and k is the loaded column. Lists may be shorter than
    // the table, because cells past a list's end are empty.
    for (const auto &list : c.addedRowsBaseCols) {
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (!list[k].empty())
                add(1, k, list[k].size());
        }
    }
    // Here the outer position is the loaded row and k counts from the first added column.
    for (const auto &list : c.addedColsOfBaseRows) {
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (!list[k].empty())
                add(2, k, list[k].size());
        }
    }
    for (const auto &list : c.addedRowsAddedCols) {
        for (std::size_t k = 0; k < list.size(); ++k) {
            if (!list[k].empty())
                add(3, k, list[k].size());
        }
    }
    return s;
}

// Equal when they agree everywhere, a missing entry counting as 0.
QString statisticsDifference(const Statistics &actual, const Statistics &expected)
{
    // Indexed by area, so the order must follow that of Statistics.
    static const char *const names[]
        = { "base", "added rows", "added columns", "added rows and columns" };
    for (int area = 0; area < 4; ++area) {
        // The longest of the four vectors sets the range, so an extra non-zero entry on either
        // side is found as well.
        const std::size_t n = std::max({ actual.counts[area].size(), expected.counts[area].size(),
                                         actual.sums[area].size(), expected.sums[area].size() });
        for (std::size_t i = 0; i < n; ++i) {
            // Counts and sums are both widened to quint64 to share one comparison. A count that
            // has dropped to -1 turns into 18446744073709551615 and so cannot pass for the
            // recount's 0.
            const auto at
                = [i](const auto &v) { return i < v.size() ? quint64(v[i]) : quint64(0); };
            if (at(actual.counts[area]) != at(expected.counts[area])
                || at(actual.sums[area]) != at(expected.sums[area]))
                return QStringLiteral("%1 column %2: count %3 sum %4, recount %5 sum %6")
                    .arg(QLatin1String(names[area]))
                    .arg(i)
                    .arg(at(actual.counts[area]))
                    .arg(at(actual.sums[area]))
                    .arg(at(expected.counts[area]))
                    .arg(at(expected.sums[area]));
        }
    }
    // An empty string means no difference. The other difference helpers follow the same
    // convention, and callers test for isEmpty and print the text otherwise.
    return QString();
}

// Everything a reader can see of a table, as a vector of rows.
Table readAll(const EditableDataContainer &c)
{
    // Made of visible rows, each with colCount entries, so two results compare equal when sizes
    // and reads agree. Quoted and plain forms of a value look the same here, and so do a missing
    // cell and a quoted empty one.
    Table t(std::size_t(c.rowCount()));
    for (int r = 0; r < c.rowCount(); ++r) {
        for (int col = 0; col < c.colCount(); ++col)
            t[std::size_t(r)].push_back(qb(c.cellBytes(r, col)));
    }
    return t;
}

// The first cell where a container and a reference table differ, in reads or emptiness.
QString tableDifference(const EditableDataContainer &c, const Table &expected, int colCount)
{
    // Sizes are compared first because the loops below index the expected table by the container's
    // counts. The column count is passed separately since a table without rows has none to show.
    // Rows of the expected table must have at least colCount entries.
    if (c.rowCount() != int(expected.size()) || c.colCount() != colCount)
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(c.rowCount())
            .arg(c.colCount())
            .arg(expected.size())
            .arg(colCount);
    for (int r = 0; r < c.rowCount(); ++r) {
        // The expected row length is worked out along the way as the last non-empty column plus
        // one: "a", "", "x" gives 3, and a row of empty cells gives 0.
        int length = 0;
        for (int col = 0; col < colCount; ++col) {
            const Bytes &want = expected[std::size_t(r)][std::size_t(col)];
            const Bytes got = qb(c.cellBytes(r, col));
            if (got != want)
                return QStringLiteral("(%1, %2) reads '%3', expected '%4'")
                    .arg(r)
                    .arg(col)
                    .arg(QString::fromLatin1(got), QString::fromLatin1(want));
            // A loaded field of two quotes reads empty and yet counts as non-empty, so a table
            // with such an unedited field cannot be described by expected bytes alone and would be
            // reported here.
            if (c.isCellNonEmpty(r, col) != !want.isEmpty())
                return QStringLiteral("(%1, %2) emptiness differs").arg(r).arg(col);
            if (!want.isEmpty())
                length = col + 1;
        }
        if (c.rowLength(r) != length)
            return QStringLiteral("row %1 length %2, expected %3")
                .arg(r)
                .arg(c.rowLength(r))
                .arg(length);
    }
    return QString();
}

} // namespace

// Qt Test calls the private slots, and a slot ending in _data supplies the rows for the slot of
// the same name. A test builds its own containers from files written by load and then looks at
// both the public reads and the container's inner fields. Tests that change cells mostly end by
// comparing the running statistics with a recount, which catches bookkeeping slips that the reads
// do not show.
class TestStorageEdit : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this before each test function, and again for each data row, so files from one
    // row are not there for the next.
    void init();

    void loadedReads_data();
    void loadedReads();
    void rowLengthOfShortRows_data();
    void rowLengthOfShortRows();
    void unquoteCell_data();
    void unquoteCell();
    void outOfRangeReads();
    void writeGrowth_data();
    void writeGrowth();
    void baseWriteKeepsOrDropsEntry_data();
    void baseWriteKeepsOrDropsEntry();
    void editedBytesAreNeverUnquoted();
    void revertBaseCell();
    void preparedWriteLeavesFreeingToCaller_data();
    void preparedWriteLeavesFreeingToCaller();
    void copyRowCopiesUnquotedBytes();
    void addedAreasStoreOnlyWhatTheyNeed();
    void setRowData_data();
    void setRowData();
    void setColData();
    void rowCountBackGivesFreshRows();
    void colCountBackGivesFreshColumns();
    void chosenIndexes_data();
    void chosenIndexes();
    void trailingCounts();
    void clearEmptiesEverything();
    void statisticsMatchRecount();
    void overlayIndexSpaceRefused();
    void adoptStateReadsIdentically();
    void adoptStateRefusesOtherModes();
    void resetCountsDifferAcrossContainers();
    void twoEditsInOneBatchLeaveOneEntry();
    void journalRestoresLayout();
    void journalRestoreKeepsStatistics();

private:
    // Writes the bytes to a new file and loads it into the container. Without further arguments
    // the file is UTF-8, comma separated and read as RFC_4180. The result must be checked, as a
    // failure leaves the container without the expected table.
    bool load(EditableDataContainer &c, const Bytes &bytes, int encoding = UTF8,
              int standard = RFC_4180, const QString &delimiter = QStringLiteral(","));

    // Holds the table files of the running test. Replacing the object deletes the previous
    // directory with its contents, so a container must not outlive the test that loaded it.
    std::unique_ptr<QTemporaryDir> m_dir;
    // Counts up over the whole run and numbers the files. Two containers loaded in one test
    // therefore get different paths, and neither load overwrites the other's file.
    int m_files = 0;
};

void TestStorageEdit::init()
{
    // The new directory exists before the old object is destroyed, as the assignment evaluates its
    // right side first.
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // The variable belongs to the whole process and would otherwise go on naming the directory
    // just deleted, so it is set again for each test.
    qputenv("ZBRX_RUN_ROOT", m_dir->path().toLocal8Bit());
}

bool TestStorageEdit::load(EditableDataContainer &c, const Bytes &bytes, int encoding, int standard,
                           const QString &delimiter)
{
    const QString path = m_dir->filePath(QStringLiteral("table%1.csv").arg(++m_files));
    QFile file(path);
    // A short write counts as failure too. Without this check a full disk would look like a
    // parsing error further on.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return false;
    // Closing flushes the buffered bytes. loadCSV opens the file by its path and could otherwise
    // find it incomplete.
    file.close();
    // loadCSV takes no arguments, so path, delimiters, encoding and standard all have to be in the
    // container before it is called. An encoding that is refused ends the load early.
    c.setFilePath(path);
    c.setDelimiters(delimiter, delimiter);
    if (!c.setEncoding(EncodingType(encoding)))
        return false;
    c.setParsingStandard(ParsingStandard(standard));
    return c.loadCSV();
}

void TestStorageEdit::loadedReads_data()
{
    // The text is turned into the row's encoding by the test, and col names a cell of the last row
    // of the table. The expected text is encoded the same way before the two are compared.
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("standard");
    QTest::addColumn<int>("col");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("nonEmpty");
    QTest::addColumn<int>("rowLength");

    // The stored field has six bytes. Dropping the outer quotes leaves a""b, and the doubled quote
    // becomes one, which gives the three bytes a"b.
    QTest::newRow("doubled quote inside becomes one")
        << "x,\"a\"\"b\"\n"
        << int(UTF8) << int(RFC_4180) << 1 << "a\"b" << true << 2;
    // The same bytes under DELIMITER: quotes have no meaning in this standard, so none are
    // removed.
    QTest::newRow("Delimiter Only leaves the six bytes")
        << "x,\"a\"\"b\"\n"
        << int(UTF8) << int(DELIMITER) << 1 << "\"a\"\"b\"" << true << 2;
    // Cells end with 1F and rows with 1E in place of a comma and a line feed. Unquoting works as
    // in RFC_4180.
    QTest::newRow("ASCII Separated is unquoted")
        << "x\x1f\"a\"\"b\"\x1e" << int(UTF8) << int(ASCII_SEPARATED) << 1 << "a\"b" << true << 2;
    // A single quote cannot be both the opening and the closing one, so it is data. The text ends
    // without a line feed, which makes it the last field of the file as well.
    QTest::newRow("one quote alone stays")
        << "x,\"" << int(UTF8) << int(RFC_4180) << 1 << "\"" << true << 2;
    // Emptiness is judged by the stored bytes and not by the text read. Two quotes are two bytes,
    // so the cell counts as non-empty and the row is 2 long although the read gives nothing.
    QTest::newRow("two quotes read empty yet count")
        << "x,\"\"\n"
        << int(UTF8) << int(RFC_4180) << 1 << "" << true << 2;
    QTest::newRow("unquoted field unchanged")
        << "x,ab\n"
        << int(UTF8) << int(RFC_4180) << 1 << "ab" << true << 2;
    // The second row has one cell in a table of three columns. Reading column 1 must give an empty
    // cell and not run into the bytes of a neighbouring row.
    QTest::newRow("missing cell of a short row")
        << "x,y,z\nx\n"
        << int(UTF8) << int(RFC_4180) << 1 << "" << false << 1;
    // The comma lies inside quotes and does not split the field, so the row has two cells and not
    // three.
    QTest::newRow("quoted delimiter kept") << "\"p,q\",z\n"
                                           << int(UTF8) << int(RFC_4180) << 0 << "p,q" << true << 2;
    // A quote is the two bytes 22 00 here, and a doubled one is 22 00 22 00. Unquoting has to step
    // by whole units or it would leave stray zero bytes behind.
    QTest::newRow("UTF-16LE unit by unit")
        << "x,\"a\"\"b\"\n"
        << int(UTF16LE) << int(RFC_4180) << 1 << "a\"b" << true << 2;
    // The quote is 00 22 in this byte order, so the zero byte comes first.
    QTest::newRow("UTF-16BE unit by unit")
        << "x,\"a\"\"b\"\n"
        << int(UTF16BE) << int(RFC_4180) << 1 << "a\"b" << true << 2;
    // Units of four bytes: the quote is 22 00 00 00.
    QTest::newRow("UTF-32LE unit by unit")
        << "x,\"a\"\"b\"\n"
        << int(UTF32LE) << int(RFC_4180) << 1 << "a\"b" << true << 2;
    // In UTF-16LE U+2200 is 00 22: a quote byte at an odd offset is no quote.
    QTest::newRow("UTF-16LE quote byte inside a unit")
        << QString::fromUtf8("x,\"\u2200\u4e00\"\n") << int(UTF16LE) << int(RFC_4180) << 1
        << QString::fromUtf8("\u2200\u4e00") << true << 2;
    // The cell between the outer quotes is E9 22 22 FC and reads as E9 22 FC. Neither letter is
    // valid UTF-8 on its own, so the bytes must pass through untouched.
    QTest::newRow("Windows-1252 single bytes")
        << QString::fromUtf8("x,\"\u00e9\"\"\u00fc\"\n") << int(WINDOWS_1252) << int(RFC_4180) << 1
        << QString::fromUtf8("\u00e9\"\u00fc") << true << 2;
}

void TestStorageEdit::loadedReads()
{
    QFETCH(QString, text);
    QFETCH(int, encoding);
    QFETCH(int, standard);
    QFETCH(int, col);
    QFETCH(QString, expected);
    QFETCH(bool, nonEmpty);
    QFETCH(int, rowLength);

    EditableDataContainer c;
    // heldText takes the container to learn how text is held, so encoding and delimiters are set
    // before the file text is made. load then sets them again on the same container.
    QVERIFY(c.setEncoding(EncodingType(encoding)));
    const QString delimiter
        = standard == ASCII_SEPARATED ? QStringLiteral("\x1f") : QStringLiteral(",");
    c.setDelimiters(delimiter, delimiter);
    const CharVec file = heldText(c, text);
    QVERIFY2(load(c, qb(file), encoding, standard, delimiter), qPrintable(c.loadErrorText));
    const int row = c.rowCount() - 1;
    // Both sides are compared as held bytes in the table's encoding, so no conversion back to text
    // can hide a difference.
    QCOMPARE(show(c.cellBytes(row, col)), show(heldText(c, expected)));
    QCOMPARE(c.isCellNonEmpty(row, col), nonEmpty);
    QCOMPARE(c.rowLength(row), rowLength);
}

void TestStorageEdit::rowLengthOfShortRows_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<std::vector<int>>("lengths");
    // The file has a full row, a row of one cell, an empty line, and a row whose first cell is
    // empty and whose second is y: 4, 1, 0 and 2.
    QTest::newRow("as loaded") << "" << std::vector<int> { 4, 1, 0, 2 };
    // Writing to column 3 of the second row puts a cell beyond the one the file gave it. The
    // length must jump to 4 although columns 1 and 2 are still missing.
    QTest::newRow("edited beyond a short row") << "edit" << std::vector<int> { 4, 4, 0, 2 };
    // Column d now comes first, so x moves from column 0 to 1 and y from 1 to 2. The lengths
    // become 2 and 3, which a length taken from the file's own cell count would miss.
    QTest::newRow("last column moved first") << "move" << std::vector<int> { 4, 2, 0, 3 };
    // Every loaded cell moves one to the right, so each non-empty row grows by one, while the
    // empty line stays at 0.
    QTest::newRow("column inserted first") << "insert" << std::vector<int> { 5, 2, 0, 3 };
}

// A short row's length is its last non-empty cell's, whatever the edits and moves since the
// load made of the cells beyond its own.
void TestStorageEdit::rowLengthOfShortRows()
{
    QFETCH(QString, change);
    QFETCH(std::vector<int>, lengths);
    EditableDataContainer c;
    QVERIFY2(load(c, "a,b,c,d\nx\n\n,y\n"), qPrintable(c.loadErrorText));
    if (change == QLatin1String("edit"))
        QVERIFY(c.setCellBytes(1, 3, CharVec { 'e' }));
    else if (change == QLatin1String("move"))
        c.moveCol(3, 0);
    else if (change == QLatin1String("insert"))
        QVERIFY(c.insertCols(0, 1));
    // Lengths are asked for in visible columns, after the mapping has been changed.
    for (int r = 0; r < c.rowCount(); ++r)
        QCOMPARE(c.rowLength(r), lengths[std::size_t(r)]);
}

void TestStorageEdit::unquoteCell_data()
{
    QTest::addColumn<Bytes>("stored");
    QTest::addColumn<int>("unit");
    QTest::addColumn<Bytes>("expected");
    QTest::addColumn<int>("encoding");

    // Given its length, because the constructor for plain strings would stop at the zero byte and
    // keep a single 22.
    const Bytes q16("\x22\x00", 2);
    // The outer pair goes. The quote between a and b has no partner beside it, so it stays as it
    // is.
    QTest::newRow("lone inner quote stays") << Bytes("\"a\"b\"") << 1 << Bytes("a\"b") << int(UTF8);
    // Between the outer pair one quote is left, which is not doubled and is kept. The next row
    // stores four quotes and reads the same, so two different stored fields can share one value.
    QTest::newRow("three quotes give one") << Bytes("\"\"\"") << 1 << Bytes("\"") << int(UTF8);
    QTest::newRow("four quotes give one") << Bytes("\"\"\"\"") << 1 << Bytes("\"") << int(UTF8);
    QTest::newRow("one quote") << Bytes("\"") << 1 << Bytes("\"") << int(UTF8);
    // Quotes are removed as a pair. With just one end quoted, here and in the next row, the field
    // is plain text and keeps its quote.
    QTest::newRow("open quote only") << Bytes("\"ab") << 1 << Bytes("\"ab") << int(UTF8);
    QTest::newRow("close quote only") << Bytes("ab\"") << 1 << Bytes("ab\"") << int(UTF8);
    // Two bytes are one quote in this unit size. A quoted field needs at least two units, that is
    // four bytes, so a length test in bytes against 2 would be wrong.
    QTest::newRow("UTF-16 shorter than two quotes") << q16 << 2 << q16 << int(UTF8);
    QTest::newRow("UTF-16 two quotes give nothing") << q16 + q16 << 2 << Bytes() << int(UTF8);
    // Between the quotes lie 61 00 62, one whole unit and a single byte, and that last byte must
    // be copied and not dropped. The expected literal is split in two because \x00b would be read
    // as one hexadecimal escape.
    QTest::newRow("UTF-16 odd tail copied") << q16 + Bytes("a\x00", 2) + Bytes("b") + q16 << 2
                                            << Bytes("a\x00"
                                                     "b",
                                                     3)
                                            << int(UTF8);
    // The inner bytes are the units 00 22 and 22 00. The pair 22 22 in the middle belongs to two
    // different units, so a search byte by byte would wrongly shorten the cell.
    QTest::newRow("UTF-16 bytes 22 22 across units are no doubled quote")
        << q16 + Bytes("\x00\x22\x22\x00", 4) + q16 << 2 << Bytes("\x00\x22\x22\x00", 4)
        << int(UTF8);
    QTest::newRow("ISO-2022-JP quoted")
        << Bytes("\"a\"\"b\"") << 1 << Bytes("a\"b") << int(ISO_2022_JP);
    // Without an opening quote the field is left alone in this encoding as in the others.
    QTest::newRow("ISO-2022-JP unquoted field")
        << Bytes("ab\"") << 1 << Bytes("ab\"") << int(ISO_2022_JP);
    // ESC $ B switches to two-byte characters, so 30 22 is one character and its second byte only
    // looks like a closing quote. The field has no closing quote and must come back whole.
    QTest::newRow("ISO-2022-JP final 0x22 inside a two-byte character")
        << Bytes("\"\x1b$B0\"") << 1 << Bytes("\"\x1b$B0\"") << int(ISO_2022_JP);
}

void TestStorageEdit::unquoteCell()
{
    QFETCH(Bytes, stored);
    QFETCH(int, unit);
    QFETCH(Bytes, expected);
    QFETCH(int, encoding);
    // The quote and its doubled form must have the same unit size as the stored bytes, so both are
    // chosen by unit.
    const CharVec quote = unit == 1 ? cv("\"") : cv(Bytes("\x22\x00", 2));
    const CharVec doubled = unit == 1 ? cv("\"\"") : cv(Bytes("\x22\x00\x22\x00", 4));
    QCOMPARE(show(EditableDataContainer::unquoteCell(cv(stored), RFC_4180, unit, quote, doubled,
                                                     encoding)),
             show(cv(expected)));
    // The view and the test that skips unquoting must agree with the copy.
    CharVec scratch;
    // The view may point into the stored bytes or into scratch. Both have to live, unchanged,
    // until the view has been compared.
    const std::string_view view
        = EditableDataContainer::unquotedView(stored.constData(), std::size_t(stored.size()),
                                              RFC_4180, unit, quote, doubled, encoding, scratch);
    QCOMPARE(show(CharVec(view.begin(), view.end())), show(cv(expected)));
    // The test goes one way. A true answer promises that unquoting changes nothing, while a false
    // answer promises nothing, as a field may be examined and still come out the same.
    if (EditableDataContainer::unquoteLeavesAlone(stored.constData(), std::size_t(stored.size()),
                                                  RFC_4180, unit, quote, encoding))
        QCOMPARE(show(cv(expected)), show(cv(stored)));
    // Under DELIMITER the same bytes must come back as stored, whatever quotes they hold.
    QCOMPARE(show(EditableDataContainer::unquoteCell(cv(stored), DELIMITER, unit, quote, doubled,
                                                     encoding)),
             show(cv(stored)));
}

void TestStorageEdit::outOfRangeReads()
{
    EditableDataContainer c;
    QVERIFY(load(c, "a,b\nc,d\n"));
    // The table is 2 by 2, so 2 is the first index past either end. The extreme values would
    // overflow a range check that first adds to or subtracts from the index.
    for (const auto &[r, col] : std::vector<std::pair<int, int>> {
             { -1, 0 }, { 0, -1 }, { 2, 0 }, { 0, 2 }, { INT_MAX, 0 }, { INT_MIN, INT_MIN } }) {
        QVERIFY(c.cellBytes(r, col).empty());
        QVERIFY(!c.isCellNonEmpty(r, col));
    }
    QCOMPARE(c.rowLength(-1), 0);
    QCOMPARE(c.rowLength(2), 0);
}

void TestStorageEdit::writeGrowth_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("col");
    QTest::addColumn<Bytes>("bytes");
    QTest::addColumn<bool>("result");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");

    // The table has 3 rows and 2 columns. Writing nothing to a cell that does not exist succeeds
    // and leaves the size alone, since such a cell already reads empty.
    QTest::newRow("empty beyond the columns grows nothing") << 1 << 5 << Bytes() << true << 3 << 2;
    QTest::newRow("empty beyond the rows grows nothing") << 7 << 0 << Bytes() << true << 3 << 2;
    // Column 5 needs 6 columns. Columns 2 to 4 come into being empty.
    QTest::newRow("one byte beyond the columns grows them")
        << 1 << 5 << Bytes("z") << true << 3 << 6;
    // Writing to row 10 gives 11 rows, 8 of them new, with rows 3 to 9 empty.
    QTest::newRow("row 10 of 3 rows") << 10 << 1 << Bytes("z") << true << 11 << 2;
    QTest::newRow("both sides grow") << 4 << 3 << Bytes("z") << true << 5 << 4;
    // Negative indexes are refused with false, and the table keeps its size and contents.
    QTest::newRow("negative row") << -1 << 0 << Bytes("z") << false << 3 << 2;
    QTest::newRow("negative column") << 0 << -1 << Bytes("z") << false << 3 << 2;
    // This row would need a count of 2147483648, one more than int can hold, so the write must be
    // refused before the count is worked out.
    QTest::newRow("a row count cannot exceed int") << INT_MAX << 0 << Bytes("z") << false << 3 << 2;
}

void TestStorageEdit::writeGrowth()
{
    QFETCH(int, row);
    QFETCH(int, col);
    QFETCH(Bytes, bytes);
    QFETCH(bool, result);
    QFETCH(int, rows);
    QFETCH(int, cols);

    EditableDataContainer c;
    QVERIFY(load(c, "a,b\nc,d\ne,f\n"));
    const Table before = readAll(c);
    QCOMPARE(c.setCellBytes(row, col, cv(bytes)), result);
    QCOMPARE(c.rowCount(), rows);
    QCOMPARE(c.colCount(), cols);
    // Growth adds raw rows and columns to the same extent as visible ones. The loaded counts stay
    // at 3 and 2 because they mark where the added areas begin.
    QCOMPARE(c.rawRowCount - c.loadedRowCount, rows - 3);
    QCOMPARE(c.rawColCount - c.loadedColCount, cols - 2);
    // The expected table is the old one padded with empty cells to the new size, plus the one
    // written cell. A refused or empty write leaves it without that cell.
    Table expected = before;
    expected.resize(std::size_t(rows));
    for (auto &line : expected)
        line.resize(std::size_t(cols));
    if (result && !bytes.isEmpty())
        expected[std::size_t(row)][std::size_t(col)] = bytes;
    const QString diff = tableDifference(c, expected, cols);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    QVERIFY2(statisticsDifference(statisticsOf(c), recount(c)).isEmpty(),
             qPrintable(statisticsDifference(statisticsOf(c), recount(c))));
}

void TestStorageEdit::baseWriteKeepsOrDropsEntry_data()
{
    QTest::addColumn<Bytes>("file");
    QTest::addColumn<int>("col");
    QTest::addColumn<Bytes>("written");
    QTest::addColumn<bool>("keepsEntry");

    // An edit is compared with what the loaded cell reads as and not with its stored bytes. The
    // field is stored with quotes and reads a, so writing a brings it back to its loaded state.
    QTest::newRow("the unquoted value of a quoted field drops the edit")
        << Bytes("\"a\",b\n") << 0 << Bytes("a") << false;
    // The typed quotes are part of the value here. Without an entry the cell would read as a, so
    // the edit must be kept.
    QTest::newRow("typing the literal \"a\" over a field stored as \"a\" is an edit")
        << Bytes("\"a\",b\n") << 0 << Bytes("\"a\"") << true;
    QTest::newRow("a plain field written back drops the edit")
        << Bytes("\"a\",b\n") << 1 << Bytes("b") << false;
    QTest::newRow("a doubled quote read back drops the edit")
        << Bytes("\"x\"\"y\",b\n") << 0 << Bytes("x\"y") << false;
    QTest::newRow("the stored bytes of a doubled quote are an edit")
        << Bytes("\"x\"\"y\",b\n") << 0 << Bytes("\"x\"\"y\"") << true;
    // The cell reads empty either way, so no entry is needed. Once the edit is dropped it counts
    // as non-empty again because of its two stored quotes.
    QTest::newRow("empty over a quoted empty field drops the edit")
        << Bytes("\"\",b\n") << 0 << Bytes() << false;
    QTest::newRow("empty over a missing cell drops the edit")
        << Bytes("a,b\nc\n") << 1 << Bytes() << false;
    // The loaded cell reads a, so its emptiness has to be recorded as an entry with no bytes:
    // count 1, sum 0.
    QTest::newRow("empty over a filled field is an edit") << Bytes("a,b\n") << 0 << Bytes() << true;
}

void TestStorageEdit::baseWriteKeepsOrDropsEntry()
{
    QFETCH(Bytes, file);
    QFETCH(int, col);
    QFETCH(Bytes, written);
    QFETCH(bool, keepsEntry);

    EditableDataContainer c;
    QVERIFY(load(c, file));
    const int row = c.rowCount() - 1;
    // Taken before any write, to check later that a dropped edit really brings back the loaded
    // read and the loaded emptiness.
    const CharVec loadedRead = c.cellBytes(row, col);
    const bool loadedNonEmpty = c.isCellNonEmpty(row, col);

    // First a value that differs from every loaded one, so that an entry exists. The next write
    // then has to drop or overwrite it, and the statistics must take back these 5 bytes.
    QVERIFY(c.setCellBytes(row, col, cv("other")));
    QCOMPARE(c.baseCellCounts[std::size_t(col)], 1);
    QCOMPARE(c.baseCellByteSums[std::size_t(col)], quint64(5));

    QVERIFY(c.setCellBytes(row, col, cv(written)));
    QCOMPARE(overlayIndex(c, row, col) != none, keepsEntry);
    QCOMPARE(c.baseCellCounts[std::size_t(col)], keepsEntry ? 1 : 0);
    // The old length is taken off and the new one added: overwriting "other" with the three bytes
    // "a" in quotes moves the sum from 5 to 3.
    QCOMPARE(c.baseCellByteSums[std::size_t(col)], keepsEntry ? quint64(written.size()) : 0);
    // Whatever was written reads back unchanged, and a dropped edit reads as loaded again.
    QCOMPARE(show(c.cellBytes(row, col)), show(cv(written)));
    if (!keepsEntry) {
        QCOMPARE(show(c.cellBytes(row, col)), show(loadedRead));
        QCOMPARE(c.isCellNonEmpty(row, col), loadedNonEmpty);
    } else {
        QCOMPARE(c.isCellNonEmpty(row, col), !written.isEmpty());
    }
    // The replaced value stays where it was: values are never moved or reused.
    QCOMPARE(c.overlayValues.size(), std::size_t(1));
}

void TestStorageEdit::editedBytesAreNeverUnquoted()
{
    EditableDataContainer c;
    QVERIFY(load(c, "a,b\n"));
    // One write to a loaded cell, one to an added column and one to an added row. Each storage
    // area has its own way of reading, and none of them may strip the quotes of a typed value.
    QVERIFY(c.setCellBytes(0, 0, cv("\"q\"\"r\"")));
    QVERIFY(c.setCellBytes(0, 3, cv("\"s\"")));
    QVERIFY(c.setCellBytes(2, 0, cv("\"t\"")));
    QCOMPARE(qb(c.cellBytes(0, 0)), Bytes("\"q\"\"r\""));
    QCOMPARE(qb(c.cellBytes(0, 3)), Bytes("\"s\""));
    QCOMPARE(qb(c.cellBytes(2, 0)), Bytes("\"t\""));
    QCOMPARE(qb(c.storedCellBytes(0, 1)), Bytes("b"));
}

void TestStorageEdit::revertBaseCell()
{
    EditableDataContainer c;
    QVERIFY(load(c, "\"a\",b\n"));
    // The literal quotes make this an edit, although the file stores the very same bytes.
    QVERIFY(c.setCellBytes(0, 0, cv("\"a\"")));
    QVERIFY(c.setCellBytes(0, 3, cv("added")));
    QCOMPARE(c.baseCellCounts[0], 1);
    QVERIFY(c.revertBaseCell(0, 0));
    QCOMPARE(c.overlay.lookup(0, 0), none);
    QCOMPARE(c.baseCellCounts[0], 0);
    QCOMPARE(c.baseCellByteSums[0], quint64(0));
    QCOMPARE(qb(c.cellBytes(0, 0)), Bytes("a"));
    // Reverting a cell without an entry succeeds as well, and it must not lower the count a second
    // time.
    QVERIFY(c.revertBaseCell(0, 0));
    QCOMPARE(c.baseCellCounts[0], 0);
    // Only base cells have a loaded state to go back to.
    QVERIFY(!c.revertBaseCell(0, 3));
    QVERIFY(!c.revertBaseCell(-1, 0));
    QCOMPARE(qb(c.cellBytes(0, 3)), Bytes("added"));
}

void TestStorageEdit::preparedWriteLeavesFreeingToCaller_data()
{
    QTest::addColumn<int>("col");
    QTest::addColumn<Bytes>("before");
    QTest::addColumn<Bytes>("written");
    QTest::addColumn<bool>("revert");
    QTest::addColumn<Bytes>("leftOver");
    // A null value for before means that no earlier write is made. An empty but non-null array
    // would mean a write that clears the cell.
    QTest::newRow("first edit of a base cell") << 1 << Bytes() << Bytes("Z") << false << Bytes();
    // The commit exchanges the new bytes with the old ones, so X ends up in the prepared write.
    QTest::newRow("edit over an edited base cell")
        << 0 << Bytes("X") << Bytes("Y") << false << Bytes("X");
    // The file holds a in this cell, so the write turns into a revert, which drops the entry of X.
    QTest::newRow("back to the loaded text") << 0 << Bytes("X") << Bytes("a") << true << Bytes();
    // Column 3 lies outside the loaded table. There is no loaded state to go back to, so this is
    // always a plain exchange.
    QTest::newRow("edit over an added cell")
        << 3 << Bytes("old") << Bytes("new") << false << Bytes("old");
}

// A bulk write prepares on many threads and commits on one: whatever the commit would free
// there (a revert's bytes, the bytes an edit replaces) stays in the prepared write, so that
// the thread that owns the write frees it, and the cell reads the same as after setCellBytes.
void TestStorageEdit::preparedWriteLeavesFreeingToCaller()
{
    QFETCH(int, col);
    QFETCH(Bytes, before);
    QFETCH(Bytes, written);
    QFETCH(bool, revert);
    QFETCH(Bytes, leftOver);
    EditableDataContainer c;
    QVERIFY(load(c, "a,b\n"));
    // isNull and not isEmpty, to keep "no earlier write" apart from "an earlier write of nothing".
    if (!before.isNull())
        QVERIFY(c.setCellBytes(0, col, cv(before)));
    EditableDataContainer::PreparedCellWrite write;
    // Preparing only works out what has to be done and takes over the bytes. The change to the
    // container comes with commitCellWrite.
    QCOMPARE(c.prepareCellWrite(0, col, cv(written), write),
             EditableDataContainer::CellWritePlan::Prepared);
    QCOMPARE(write.revert, revert);
    // A revert carries no bytes to the committing thread.
    QCOMPARE(qb(write.bytes), revert ? Bytes() : written);
    QVERIFY(c.commitCellWrite(write));
    QCOMPARE(qb(write.bytes), leftOver);
    QCOMPARE(qb(c.cellBytes(0, col)), written);
    if (revert)
        QCOMPARE(c.overlay.lookup(0, col), none);
    // A second container goes through the same writes with setCellBytes. Both ways must end with
    // the same statistics.
    EditableDataContainer reference;
    QVERIFY(load(reference, "a,b\n"));
    if (!before.isNull())
        QVERIFY(reference.setCellBytes(0, col, cv(before)));
    QVERIFY(reference.setCellBytes(0, col, cv(written)));
    const Statistics got = statisticsOf(c);
    const Statistics want = statisticsOf(reference);
    // The vectors are compared directly, so their lengths must agree too. This is stricter than
    // statisticsDifference, which lets a missing entry count as 0.
    for (int area = 0; area < 4; ++area) {
        QCOMPARE(got.counts[area], want.counts[area]);
        QCOMPARE(got.sums[area], want.sums[area]);
    }
}

void TestStorageEdit::copyRowCopiesUnquotedBytes()
{
    EditableDataContainer c;
    QVERIFY(load(c, "\"a\"\"b\",x\nc,\"d\"\n"));
    // The copy takes what the cell reads as. The stored form of row 0 is quoted, but edited bytes
    // are not unquoted on reading, so copying the stored bytes would show the quotes in row 1.
    c.copyRow(0, 1);
    QVERIFY(tableDifference(c, { { "a\"b", "x" }, { "a\"b", "x" } }, 2).isEmpty());
    QCOMPARE(qb(c.storedCellBytes(1, 0)), Bytes("a\"b"));
    // Row 3 is beyond the end of a table with two rows. Row 2 is created empty on the way.
    c.copyRow(0, 3);
    QVERIFY(tableDifference(c, { { "a\"b", "x" }, { "a\"b", "x" }, { "", "" }, { "a\"b", "x" } }, 2)
                .isEmpty());
    // storedCellBytes takes raw indexes, so the visible row is mapped first.
    QCOMPARE(qb(c.storedCellBytes(c.rawRowIndex(3), 0)), Bytes("a\"b"));
    // A row copied onto itself reads as before and leaves no edit behind.
    c.copyRow(0, 0);
    QCOMPARE(c.overlay.lookup(0, 0), none);
    QCOMPARE(c.overlay.lookup(0, 1), none);
    QCOMPARE(qb(c.cellBytes(0, 0)), Bytes("a\"b"));
    QVERIFY(statisticsDifference(statisticsOf(c), recount(c)).isEmpty());
}

void TestStorageEdit::addedAreasStoreOnlyWhatTheyNeed()
{
    EditableDataContainer c;
    QVERIFY(load(c, "a,b\nc,d\n"));
    // Grows the table from 2 by 2 to 5 by 5 through a single cell, which is added row 2 and added
    // column 2.
    QVERIFY(c.setCellBytes(4, 4, cv("z")));
    // Clearing inside the table but past a list's end stores nothing.
    QVERIFY(c.setCellBytes(3, 3, CharVec()));
    QVERIFY(c.setCellBytes(0, 3, CharVec()));
    // Row 3 is the second added row, so this is 1. Its list may be absent altogether or present
    // and empty, and both mean that nothing was stored.
    const std::size_t addedRow = std::size_t(c.rawRowIndex(3) - c.loadedRowCount);
    QVERIFY(addedRow >= c.addedRowsAddedCols.size() || c.addedRowsAddedCols[addedRow].empty());
    QVERIFY(c.addedColsOfBaseRows.empty() || c.addedColsOfBaseRows[0].empty());
    QVERIFY(c.setCellBytes(4, 4, CharVec()));
    // Entry 2 is column 4 less the 2 loaded columns. Clearing the cell takes its count and its
    // byte back out.
    QCOMPARE(c.addedRowsAddedColsCellCounts[2], 0);
    QCOMPARE(c.addedRowsAddedColsCellByteSums[2], quint64(0));
    // Clearing a cell never makes the table smaller, even when it was the cell that had made it
    // grow.
    QCOMPARE(c.rowCount(), 5);
    QCOMPARE(c.colCount(), 5);
}

void TestStorageEdit::setRowData_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QList<Bytes>>("data");
    QTest::addColumn<QList<QList<Bytes>>>("expected");

    // The list stands for the whole row, so cells past its end are cleared and not kept.
    QTest::newRow("a shorter list clears the rest of the row")
        << 0 << QList<Bytes> { "x" } << QList<QList<Bytes>> { { "x", "", "" }, { "d", "e", "f" } };
    // An empty list has no cell to write, so it does not create rows 2 to 5. The next row shows
    // that the same list does clear a row that exists.
    QTest::newRow("an empty list beyond the last row does nothing")
        << 5 << QList<Bytes> {} << QList<QList<Bytes>> { { "a", "b", "c" }, { "d", "e", "f" } };
    QTest::newRow("an empty list clears an existing row")
        << 1 << QList<Bytes> {} << QList<QList<Bytes>> { { "a", "b", "c" }, { "", "", "" } };
    // The fourth value adds a column, and the other row gets an empty cell there.
    QTest::newRow("a longer list grows the columns")
        << 1 << QList<Bytes> { "1", "2", "3", "4" }
        << QList<QList<Bytes>> { { "a", "b", "c", "" }, { "1", "2", "3", "4" } };
    QTest::newRow("a row beyond the last one grows the rows")
        << 3 << QList<Bytes> { "1" }
        << QList<QList<Bytes>> {
               { "a", "b", "c" }, { "d", "e", "f" }, { "", "", "" }, { "1", "", "" }
           };
    QTest::newRow("a negative row does nothing")
        << -1 << QList<Bytes> { "1" }
        << QList<QList<Bytes>> { { "a", "b", "c" }, { "d", "e", "f" } };
}

void TestStorageEdit::setRowData()
{
    QFETCH(int, row);
    QFETCH(QList<Bytes>, data);
    QFETCH(QList<QList<Bytes>>, expected);

    EditableDataContainer c;
    QVERIFY(load(c, "a,b,c\nd,e,f\n"));
    std::vector<CharVec> list;
    for (const Bytes &b : data)
        list.push_back(cv(b));
    c.setRowData(row, std::move(list));
    Table want;
    for (const auto &line : expected)
        want.emplace_back(line.begin(), line.end());
    const QString diff = tableDifference(c, want, int(want.front().size()));
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // Any batch the call opens for its writes must be closed when it returns. One left open would
    // swallow the entries of later commands.
    QCOMPARE(c.overlay.batchDepth(), 0);
    QVERIFY(statisticsDifference(statisticsOf(c), recount(c)).isEmpty());
}

void TestStorageEdit::setColData()
{
    EditableDataContainer c;
    QVERIFY(load(c, "a,b\nc,d\ne,f\n"));
    // A single value for three rows: row 0 gets it, and rows 1 and 2 are cleared in this column.
    c.setColData(1, { cv("x") });
    QVERIFY(tableDifference(c, { { "a", "x" }, { "c", "" }, { "e", "" } }, 2).isEmpty());
    // Grows both ways at once. Column 3 brings an empty column 2 with it, and the fourth value
    // brings row 3.
    c.setColData(3, { cv("p"), cv(""), cv(""), cv("q") });
    const QString diff = tableDifference(
        c, { { "a", "x", "", "p" }, { "c", "", "", "" }, { "e", "", "", "" }, { "", "", "", "q" } },
        4);
    QVERIFY2(diff.isEmpty(), qPrintable(diff));
    // An empty list beyond the last column creates nothing, just as with rows.
    c.setColData(9, {});
    QCOMPARE(c.colCount(), 4);
}

void TestStorageEdit::rowCountBackGivesFreshRows()
{
    EditableDataContainer c;
    QVERIFY(load(c, "a,b\nc,d\ne,f\n"));
    QVERIFY(c.setCellBytes(1, 1, cv("edited")));
    QVERIFY(c.setRowCount(1));
    QCOMPARE(c.rowCount(), 1);
    QCOMPARE(c.colCount(), 2);
    // Growing again must not bring the old rows back. The two new rows get raw indexes from 3 on,
    // so the edit and the loaded text of raw rows 1 and 2 stay out of sight.
    QVERIFY(c.setRowCount(3));
    QVERIFY(tableDifference(c, { { "a", "b" }, { "", "" }, { "", "" } }, 2).isEmpty());
    QVERIFY(c.rawRowIndex(1) >= c.loadedRowCount);
    QVERIFY(c.rawRowIndex(2) >= c.loadedRowCount);
    // The old raw rows and their cells are untouched, only no longer mapped.
    QCOMPARE(qb(c.storedCellBytes(1, 1)), Bytes("edited"));
    // A table may have columns without rows, so the column count is kept.
    QVERIFY(c.setRowCount(0));
    QCOMPARE(c.rowCount(), 0);
    QCOMPARE(c.colCount(), 2);
    // A negative count is taken as 0 and reported as success.
    QVERIFY(c.setRowCount(-4));
    QCOMPARE(c.rowCount(), 0);
    QCOMPARE(c.rowMapping.size(), 0);
}

void TestStorageEdit::colCountBackGivesFreshColumns()
{
    EditableDataContainer c;
    QVERIFY(load(c, "a,b,c\nd,e,f\n"));
    QVERIFY(c.setColCount(1));
    QCOMPARE(c.rowCount(), 2);
    QVERIFY(c.setColCount(3));
    QVERIFY(tableDifference(c, { { "a", "", "" }, { "d", "", "" } }, 3).isEmpty());
    // Raw columns of the loaded area are not used again, as they would show b and c from the file.
    QVERIFY(c.rawColIndex(1) >= c.loadedColCount);
    // The reverse case, rows without columns: both rows remain and have length 0.
    QVERIFY(c.setColCount(0));
    QCOMPARE(c.rowCount(), 2);
    QCOMPARE(c.rowLength(0), 0);
}

void TestStorageEdit::chosenIndexes_data()
{
    // For emptyRows, start and list speak of the columns to look at, and for emptyCols of the
    // rows. Mode 0 looks at the listed ones, mode 1 at those not listed, and mode 2 at all from
    // start on.
    QTest::addColumn<int>("start");
    QTest::addColumn<int>("mode");
    QTest::addColumn<std::vector<int>>("list");
    QTest::addColumn<std::vector<int>>("emptyRows");
    QTest::addColumn<std::vector<int>>("emptyCols");
    QTest::addColumn<QList<Bytes>>("row0");

    // The table:  a , "" , (none)
    //             (none), (none), (none)
    //             (none), q , (none)
    QTest::newRow("mode 2 from 0") << 0 << 2 << std::vector<int> {} << std::vector<int> { 1 }
                                   << std::vector<int> { 2 } << QList<Bytes> { "a", "", "" };
    // Starting at row 1 leaves a out of sight, so column 0 counts as empty as well. Row data takes
    // no start and still gives all three cells.
    QTest::newRow("mode 2 from 1") << 1 << 2 << std::vector<int> {} << std::vector<int> { 1 }
                                   << std::vector<int> { 0, 2 } << QList<Bytes> { "a", "", "" };
    QTest::newRow("mode 1 with an empty list is mode 2")
        << 0 << 1 << std::vector<int> {} << std::vector<int> { 1 } << std::vector<int> { 2 }
        << QList<Bytes> { "a", "", "" };
    // Without row 0, column 0 has nothing left and joins the empty ones. Row 0 itself is not empty
    // without column 0, because its quoted empty field counts as content.
    QTest::newRow("mode 1 leaves out the listed")
        << 0 << 1 << std::vector<int> { 0 } << std::vector<int> { 1 } << std::vector<int> { 0, 2 }
        << QList<Bytes> { "", "" };
    QTest::newRow("mode 1 leaves out two")
        << 0 << 1 << std::vector<int> { 1, 2 } << std::vector<int> { 1, 2 }
        << std::vector<int> { 2 } << QList<Bytes> { "a" };
    // The values come in the order of the list, column 2 before column 0, and are not sorted.
    QTest::newRow("mode 0 takes the listed in list order")
        << 0 << 0 << std::vector<int> { 2, 0 } << std::vector<int> { 1, 2 }
        << std::vector<int> { 2 } << QList<Bytes> { "", "a" };
    // Looking at no cell at all finds every row and column empty.
    QTest::newRow("mode 0 with an empty list takes nothing")
        << 0 << 0 << std::vector<int> {} << std::vector<int> { 0, 1, 2 }
        << std::vector<int> { 0, 1, 2 } << QList<Bytes> {};
}

void TestStorageEdit::chosenIndexes()
{
    QFETCH(int, start);
    QFETCH(int, mode);
    QFETCH(std::vector<int>, list);
    QFETCH(std::vector<int>, emptyRows);
    QFETCH(std::vector<int>, emptyCols);
    QFETCH(QList<Bytes>, row0);

    EditableDataContainer c;
    QVERIFY(load(c, "a,\"\",\n,,\n,q,\n"));
    QCOMPARE(c.emptyRows(start, mode, list), emptyRows);
    QCOMPARE(c.emptyCols(start, mode, list), emptyCols);
    // The output starts with a leftover value, so a call that added to the vector and did not
    // replace it would fail.
    std::vector<CharVec> out { cv("stale") };
    c.rowData(out, 0, false, mode, list);
    QList<Bytes> got;
    for (const CharVec &cell : out)
        got.append(qb(cell));
    QCOMPARE(got, row0);
    c.colData(out, 1, false, mode, list);
    // Column 1 holds "", (none), q: the quoted empty field reads empty. Column data always
    // starts at row 0.
    const std::vector<Bytes> col1 { "", "", "q" };
    QList<Bytes> expectedCol;
    // The expected column follows the same rules as the row: listed rows in list order for mode 0,
    // otherwise those not in the list. An empty list excludes nothing, so modes 1 and 2 share this
    // branch.
    if (mode == 0) {
        for (const int r : list)
            expectedCol.append(col1[std::size_t(r)]);
    } else {
        for (int r = 0; r < 3; ++r) {
            if (std::find(list.begin(), list.end(), r) == list.end())
                expectedCol.append(col1[std::size_t(r)]);
        }
    }
    got.clear();
    for (const CharVec &cell : out)
        got.append(qb(cell));
    QCOMPARE(got, expectedCol);
}

void TestStorageEdit::trailingCounts()
{
    EditableDataContainer c;
    QVERIFY(load(c, "a,b,,\n,x,,\n,,,\n,,,\n"));
    // Rows 2 and 3 and columns 2 and 3 are empty. Counting starts at the end and stops at the
    // first filled cell, so the empty cell at the start of row 1 does not matter.
    QCOMPARE(c.trailingEmptyRowCount(), 2);
    QCOMPARE(c.trailingEmptyColCount(), 2);
    // One cell in the last corner ends both trailing runs at once.
    QVERIFY(c.setCellBytes(3, 3, cv("z")));
    QCOMPARE(c.trailingEmptyRowCount(), 0);
    QCOMPARE(c.trailingEmptyColCount(), 0);
    // Once every cell is cleared, the counts reach the full size of the table and must stop there.
    QVERIFY(c.setCellBytes(3, 3, CharVec()));
    QVERIFY(c.setCellBytes(0, 0, CharVec()));
    QVERIFY(c.setCellBytes(0, 1, CharVec()));
    QVERIFY(c.setCellBytes(1, 1, CharVec()));
    QCOMPARE(c.trailingEmptyRowCount(), 4);
    QCOMPARE(c.trailingEmptyColCount(), 4);
    QVERIFY(c.emptyRows(0, 2, {}) == std::vector<int>({ 0, 1, 2, 3 }));
}

void TestStorageEdit::clearEmptiesEverything()
{
    EditableDataContainer c;
    QVERIFY(load(c, "a,b\n"));
    QVERIFY(c.setCellBytes(0, 0, cv("x")));
    QVERIFY(c.setCellBytes(3, 3, cv("y")));
    // Clearing raises the version by exactly one, however many cells were edited before.
    const quint64 version = c.version;
    QVERIFY(c.clear());
    QCOMPARE(c.rowCount(), 0);
    QCOMPARE(c.colCount(), 0);
    QVERIFY(c.overlay.isEmpty());
    QVERIFY(c.overlayValues.empty());
    QVERIFY(c.cellBytes(0, 0).empty());
    QCOMPARE(c.version, version + 1);
    // A cleared table takes writes like a new one.
    QVERIFY(c.setCellBytes(1, 1, cv("n")));
    QVERIFY(tableDifference(c, { { "", "" }, { "", "n" } }, 2).isEmpty());
}

// Random writes, row and column data and count changes, some inside batches, checked cell by
// cell against a vector of rows, and the statistics against a recount.
void TestStorageEdit::statisticsMatchRecount()
{
    constexpr unsigned seed = 20261221;
    std::mt19937 rng(seed);
    // Gives 0 to n - 1. n must be positive, which is why the callers add to a size that may have
    // shrunk to 0.
    const auto pick = [&](int n) { return int(rng() % unsigned(n)); };

    // Cells of mixed kinds: plain, quoted with the delimiter or quotes, quoted empty, missing.
    Bytes file;
    Table model;
    int cols = 0;
    for (int r = 0; r < 40; ++r) {
        const int length = 1 + pick(6);
        std::vector<Bytes> line;
        for (int col = 0; col < length; ++col) {
            if (col > 0)
                file += ',';
            Bytes value = "v" + Bytes::number(r) + "." + Bytes::number(col);
            // The file text and the value it reads as are built side by side. In case 0 the value
            // v3.1,"x is written with outer quotes and a doubled inner quote, in case 1 the quotes
            // are merely wrapped around it, and half of the cells stay plain.
            switch (pick(4)) {
            case 0:
                file += '"' + value + ",\"\"x\"";
                value += ",\"x";
                break;
            case 1:
                file += '"' + value + '"';
                break;
            default:
                file += value;
            }
            line.push_back(value);
        }
        cols = std::max(cols, length);
        model.push_back(line);
        file += '\n';
    }
    // Short rows are filled up with empty values, as their missing cells read empty and count as
    // empty.
    for (auto &line : model)
        line.resize(std::size_t(cols));
    // Kept apart from the model, which follows the edits, as the source of writes that restore a
    // loaded value.
    const Table loaded = model;

    EditableDataContainer c;
    QVERIFY(load(c, file));
    QVERIFY(tableDifference(c, model, cols).isEmpty());

    const auto value = [&](int r, int col) -> Bytes {
        switch (pick(6)) {
        case 0:
            return Bytes();
        case 1:
        case 2:
            // What the loaded cell reads as: an edit of it drops back to the loaded state.
            if (r < int(loaded.size()) && col < int(loaded[std::size_t(r)].size()))
                return loaded[std::size_t(r)][std::size_t(col)];
            return Bytes("w");
        case 3:
            return '"' + Bytes::number(pick(50)) + '"';
        default:
            // One to twelve copies of a single letter, so the byte sums change by varying amounts.
            return Bytes(1 + pick(12), char('a' + pick(26)));
        }
    };
    // Grows the model but never shrinks it, as a write to the container does. New rows are made
    // with the old width and are then widened along with the rest.
    const auto growModel = [&](int rows, int newCols) {
        if (rows > int(model.size()))
            model.resize(std::size_t(rows), std::vector<Bytes>(std::size_t(cols)));
        if (newCols > cols) {
            cols = newCols;
            for (auto &line : model)
                line.resize(std::size_t(cols));
        }
    };

    int depth = 0;
    for (int step = 0; step < 4000; ++step) {
        const int rows = int(model.size());
        const int action = pick(100);
        QString what;
        if (action < 80) {
            // Reaches up to three places past the end, so some writes land outside the table. It
            // also works when the table has no rows left.
            const int r = pick(rows + 3);
            const int col = pick(cols + 3);
            const Bytes bytes = value(r, col);
            what = QStringLiteral("set (%1, %2)").arg(r).arg(col);
            QVERIFY(c.setCellBytes(r, col, cv(bytes)));
            // A write of nothing outside the table leaves the size alone, so the model must not
            // grow either.
            if (!bytes.isEmpty() || (r < rows && col < cols)) {
                growModel(r + 1, col + 1);
                model[std::size_t(r)][std::size_t(col)] = bytes;
            }
        } else if (action < 86) {
            const int r = pick(rows + 2);
            const int length = pick(cols + 2);
            std::vector<CharVec> list;
            std::vector<Bytes> line;
            for (int col = 0; col < length; ++col) {
                line.push_back(value(r, col));
                list.push_back(cv(line.back()));
            }
            what = QStringLiteral("row data %1").arg(r);
            c.setRowData(r, std::move(list));
            // An existing row is always replaced, even by an empty list, while a row beyond the
            // end needs at least one value to come into being.
            if (r < rows || length > 0) {
                // Must come before the loop, which runs to the new width so that both the added
                // and the cleared cells are covered.
                growModel(r + 1, length);
                for (int col = 0; col < cols; ++col)
                    model[std::size_t(r)][std::size_t(col)]
                        = col < length ? line[std::size_t(col)] : Bytes();
            }
        } else if (action < 90) {
            const int col = pick(cols + 2);
            const int length = pick(rows + 2);
            std::vector<CharVec> list;
            std::vector<Bytes> column;
            for (int r = 0; r < length; ++r) {
                column.push_back(value(r, col));
                list.push_back(cv(column.back()));
            }
            what = QStringLiteral("column data %1").arg(col);
            c.setColData(col, std::move(list));
            if (col < cols || length > 0) {
                // The list sets the number of rows needed, and the column index the number of
                // columns.
                growModel(length, col + 1);
                for (int r = 0; r < int(model.size()); ++r)
                    model[std::size_t(r)][std::size_t(col)]
                        = r < length ? column[std::size_t(r)] : Bytes();
            }
        } else if (action < 92) {
            // Between two fewer and two more than now, but not below 0. Rows that are cut off and
            // added again come back empty, which resize does for the model as well.
            const int n = std::max(0, rows - 2 + pick(5));
            what = QStringLiteral("row count %1").arg(n);
            QVERIFY(c.setRowCount(n));
            model.resize(std::size_t(n), std::vector<Bytes>(std::size_t(cols)));
        } else if (action < 94) {
            const int n = std::max(0, cols - 2 + pick(5));
            what = QStringLiteral("column count %1").arg(n);
            QVERIFY(c.setColCount(n));
            cols = n;
            for (auto &line : model)
                line.resize(std::size_t(n));
        } else if (action < 97) {
            // Batches nest and stay open over later steps, so the checks below also run while
            // changes are being recorded. Opening or closing one alters no cell, so the check is
            // skipped for that step.
            c.overlay.beginBatch();
            ++depth;
            continue;
        } else {
            // endBatch is called only for a batch that this loop has opened.
            if (depth > 0) {
                c.overlay.endBatch();
                --depth;
            }
            continue;
        }
        {
            // Checked after each change, so a failure names the step that caused it together with
            // the seed that repeats it.
            const QString diff = tableDifference(c, model, cols);
            QVERIFY2(diff.isEmpty(),
                     qPrintable(QStringLiteral("seed %1 step %2 after %3: %4")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(what, diff)));
            const QString stats = statisticsDifference(statisticsOf(c), recount(c));
            QVERIFY2(stats.isEmpty(),
                     qPrintable(QStringLiteral("seed %1 step %2 after %3: %4")
                                    .arg(seed)
                                    .arg(step)
                                    .arg(what, stats)));
        }
    }
    // Closes what the random steps left open. Ending the batches must not change any cell or
    // count.
    while (depth-- > 0)
        c.overlay.endBatch();
    QVERIFY(tableDifference(c, model, cols).isEmpty());
    QVERIFY(statisticsDifference(statisticsOf(c), recount(c)).isEmpty());
}

void TestStorageEdit::overlayIndexSpaceRefused()
{
    EditableDataContainer c;
    QVERIFY(load(c, "a,b\nc,d\n"));
    // Leaves room for the indexes 0 and 1, which the next two writes use up.
    c.overlayIndexSpace = 2;
    QVERIFY(c.setCellBytes(0, 0, cv("x")));
    QVERIFY(c.setCellBytes(0, 1, cv("y")));
    const Table before = readAll(c);
    const Statistics stats = statisticsOf(c);
    const int rows = c.rowCount();
    // A third entry would need an index beyond the space: refused, nothing changed.
    QVERIFY(!c.setCellBytes(1, 0, cv("z")));
    QVERIFY(readAll(c) == before);
    QCOMPARE(c.overlayValues.size(), std::size_t(2));
    QCOMPARE(c.overlay.lookup(1, 0), none);
    QVERIFY(statisticsDifference(statisticsOf(c), stats).isEmpty());
    QCOMPARE(c.rowCount(), rows);
    // Inside a batch the same, and no journal entry is left for the refused cell.
    c.overlay.beginBatch();
    QVERIFY(!c.setCellBytes(1, 1, cv("z")));
    // The refused write must not have recorded a previous index before it failed, since undoing
    // this batch would then touch a cell it never changed.
    QVERIFY(c.overlay.endBatch().isEmpty());
    // Everything that needs no new index still works.
    QVERIFY(c.setCellBytes(0, 0, cv("x2")));
    QVERIFY(c.setCellBytes(0, 1, cv("b")));
    QVERIFY(c.setCellBytes(1, 0, cv("c")));
    QVERIFY(c.setCellBytes(2, 3, cv("added")));
    QVERIFY(tableDifference(
                c, { { "x2", "b", "", "" }, { "c", "d", "", "" }, { "", "", "", "added" } }, 4)
                .isEmpty());
    QVERIFY(statisticsDifference(statisticsOf(c), recount(c)).isEmpty());
}

void TestStorageEdit::adoptStateReadsIdentically()
{
    EditableDataContainer source;
    QVERIFY(load(source, "\"a,1\",b,\"c\"\"\"\nd\n\"\",f,g\n", UTF8, SPARSE_QUOTES));
    // One edit for each of the four storage areas: loaded, added column, added row and both. An
    // area that is not copied shows up as a differing read.
    QVERIFY(source.setCellBytes(0, 1, cv("edited")));
    QVERIFY(source.setCellBytes(1, 4, cv("added col")));
    QVERIFY(source.setCellBytes(4, 0, cv("added row")));
    QVERIFY(source.setCellBytes(4, 4, cv("both")));
    // Adds a last row with no cells. It is visible only in the row count and the mapping, so these
    // must be copied too.
    QVERIFY(source.setRowCount(6));
    // Set to values unlike those of a new container, so the checks below can tell a copied field
    // from an untouched one.
    source.preserveBeforeSave = true;
    source.recoveryBaselinePath = QStringLiteral("baseline");
    source.sourceDigestValue = "digest";

    EditableDataContainer copy;
    // The target already holds another table of another size, and adopting must replace all of it.
    QVERIFY(load(copy, "other,table\n"));
    QVERIFY(copy.adoptState(source, STREAM_EDIT));
    QCOMPARE(copy.fileHandlingMode, int(STREAM_EDIT));
    QVERIFY(readAll(copy) == readAll(source));
    for (int r = 0; r < source.rowCount(); ++r) {
        QCOMPARE(copy.rowLength(r), source.rowLength(r));
        for (int col = 0; col < source.colCount(); ++col) {
            QCOMPARE(copy.isCellNonEmpty(r, col), source.isCellNonEmpty(r, col));
            // Equal reads are not enough: the entries must have the same overlay indexes, as
            // journals refer to values by index.
            QCOMPARE(overlayIndex(copy, r, col), overlayIndex(source, r, col));
        }
    }
    QVERIFY(statisticsDifference(statisticsOf(copy), statisticsOf(source)).isEmpty());
    QCOMPARE(copy.version, source.version);
    // The target was loaded as RFC_4180, so this value can only have come from the source.
    QCOMPARE(copy.loadParsingStandard, int(SPARSE_QUOTES));
    QCOMPARE(copy.rawRowCount, source.rawRowCount);
    QCOMPARE(copy.rawColCount, source.rawColCount);
    QCOMPARE(copy.filePath(), source.filePath());
    QVERIFY(copy.preserveBeforeSave);
    QCOMPARE(copy.recoveryBaselinePath, QStringLiteral("baseline"));
    QCOMPARE(copy.sourceDigestValue, Bytes("digest"));
    QCOMPARE(copy.overlay.batchDepth(), 0);

    // The two go their own ways afterwards.
    const Table sourceCells = readAll(source);
    // Edits of loaded cells in the copy. If the two shared overlay values or mappings, the source
    // would change with them.
    QVERIFY(copy.setCellBytes(0, 0, cv("copy only")));
    QVERIFY(copy.setCellBytes(2, 1, cv("copy only")));
    QVERIFY(readAll(source) == sourceCells);
    QVERIFY(statisticsDifference(statisticsOf(copy), recount(copy)).isEmpty());
}

void TestStorageEdit::resetCountsDifferAcrossContainers()
{
    // Each load builds its own container; the counts must still tell the two contents apart.
    EditableDataContainer first;
    QVERIFY(load(first, "a,b\n"));
    EditableDataContainer second;
    QVERIFY(load(second, "a,b\n"));
    // The count is not 0 after a load, and a later load in another container gets a higher one. A
    // counter kept per container would give both the same number.
    QVERIFY(first.resetCount() != 0);
    QVERIFY(second.resetCount() > first.resetCount());
    // A copy holds the same slots, so it keeps the count.
    EditableDataContainer copy;
    QVERIFY(copy.adoptState(second, EDIT));
    QCOMPARE(copy.resetCount(), second.resetCount());
}

void TestStorageEdit::adoptStateRefusesOtherModes()
{
    EditableDataContainer source;
    QVERIFY(load(source, "a,b\n"));
    EditableDataContainer target;
    QVERIFY(load(target, "x\ny\n"));
    // An edit that exists only in memory, so a refused call that reloads or resets the target
    // would be noticed.
    QVERIFY(target.setCellBytes(0, 0, cv("kept")));
    const Table before = readAll(target);
    const quint64 version = target.version;
    // Of the modes used here, EDIT and STREAM_EDIT are accepted. These two and the numbers outside
    // the range must be refused before anything in the target is altered.
    for (const int mode : { int(PREVIEW), int(READ_ONLY), -1, 4 }) {
        QVERIFY(!target.adoptState(source, mode));
        QVERIFY(readAll(target) == before);
        QCOMPARE(target.version, version);
    }
}

void TestStorageEdit::twoEditsInOneBatchLeaveOneEntry()
{
    EditableDataContainer c;
    QVERIFY(load(c, "a,b\nc,d\n"));
    // This entry exists before the batch begins, so the batch can overwrite it without needing a
    // new index.
    QVERIFY(c.setCellBytes(1, 1, cv("before")));
    const quint32 earlier = c.overlay.lookup(1, 1);
    QVERIFY(earlier != none);

    c.overlay.beginBatch();
    QVERIFY(c.setCellBytes(0, 0, cv("x")));
    QVERIFY(c.setCellBytes(0, 0, cv("y")));
    QVERIFY(c.setCellBytes(1, 1, cv("p")));
    QVERIFY(c.setCellBytes(1, 1, cv("q")));
    const OverlayJournal journal = c.overlay.endBatch();
    // (0, 0) got a new index once; (1, 1) kept its index, its bytes were overwritten in place.
    QCOMPARE(journal.records.size(), std::size_t(1));
    const auto &entries = journal.records.front().entries;
    QCOMPARE(entries.size(), std::size_t(1));
    QCOMPARE(entries.front().cellKey, int(CellOverlay::cellKey(0, 0)));
    // The journal keeps the state from before the batch, which was no entry, and not the one
    // between the two writes.
    QCOMPARE(entries.front().previousIndex, none);
    QCOMPARE(c.overlay.lookup(1, 1), earlier);
    QCOMPARE(qb(c.cellBytes(0, 0)), Bytes("y"));
    QCOMPARE(qb(c.cellBytes(1, 1)), Bytes("q"));

    // Index changes twice over in one batch: dropped, then a new entry.
    c.overlay.beginBatch();
    // d is the loaded text, so the entry is dropped, and r then makes a new one. The journal must
    // remember the index from before the batch and not the gap in between.
    QVERIFY(c.setCellBytes(1, 1, cv("d")));
    QVERIFY(c.setCellBytes(1, 1, cv("r")));
    QVERIFY(c.setCellBytes(0, 1, cv("s")));
    QVERIFY(c.setCellBytes(0, 1, cv("b")));
    QVERIFY(c.setCellBytes(0, 1, cv("t")));
    const OverlayJournal second = c.overlay.endBatch();
    // Gathers all previous indexes for a cell, so a second record of the same cell would show as a
    // longer list. Three index changes of (0, 1) leave one record, with none.
    std::map<int, std::vector<quint32>> previous;
    for (const auto &record : second.records) {
        for (const auto &entry : record.entries)
            previous[entry.cellKey].push_back(entry.previousIndex);
    }
    QCOMPARE(previous.size(), std::size_t(2));
    QCOMPARE(previous[int(CellOverlay::cellKey(1, 1))], std::vector<quint32> { earlier });
    QCOMPARE(previous[int(CellOverlay::cellKey(0, 1))], std::vector<quint32> { none });
}

namespace {

// The state of a cell as an undo must restore it. The index is part of it, since two different
// indexes can hold the same bytes.
struct CellState
{
    quint32 index;
    Bytes bytes;
    bool operator==(const CellState &o) const { return index == o.index && bytes == o.bytes; }
};

using Cell = std::pair<int, int>;

// Records index and bytes for the given visible cells. Cells of the added areas have no overlay
// entry, and for them the bytes carry the comparison.
std::map<Cell, CellState> cellStates(const EditableDataContainer &c, const std::set<Cell> &cells)
{
    std::map<Cell, CellState> states;
    for (const Cell &cell : cells)
        states[cell] = { overlayIndex(c, cell.first, cell.second),
                         qb(c.cellBytes(cell.first, cell.second)) };
    return states;
}

// Takes the extents and the number of used entries of every block, not just of those a command
// touched, so that a block left behind elsewhere is found.
std::map<quint64, CellOverlay::BlockState> blockStates(const CellOverlay &overlay)
{
    std::map<quint64, CellOverlay::BlockState> states;
    for (const quint64 key : overlay.blockKeys())
        states[key] = overlay.blockState(key);
    return states;
}

QString blocksDifference(const std::map<quint64, CellOverlay::BlockState> &actual,
                         const std::map<quint64, CellOverlay::BlockState> &expected)
{
    // The union of both key sets, so a block that exists on one side only is reported as well.
    std::set<quint64> keys;
    for (const auto &[key, state] : actual)
        keys.insert(key);
    for (const auto &[key, state] : expected)
        keys.insert(key);
    for (const quint64 key : keys) {
        const auto a = actual.find(key);
        const auto e = expected.find(key);
        // The states are compared through their text, with "none" for a missing block. The same
        // text then serves as the message.
        const auto describe = [](const auto &it, const auto &map) {
            if (it == map.end())
                return QStringLiteral("none");
            return QStringLiteral("%1x%2 used %3")
                .arg(it->second.rowExtent)
                .arg(it->second.colExtent)
                .arg(it->second.usedCount);
        };
        const QString da = describe(a, actual);
        const QString de = describe(e, expected);
        if (da != de)
            return QStringLiteral("block %1: %2, recorded %3").arg(key, 0, 16).arg(da, de);
    }
    return QString();
}

// One step of the history, with the states needed to check it in both directions. The cell maps
// cover the touched cells, the block maps the whole overlay. A cell may appear several times in
// writes but once in touched.
struct Command
{
    std::vector<std::pair<Cell, Bytes>> writes;
    std::set<Cell> touched;
    std::map<Cell, CellState> before;
    std::map<Cell, CellState> after;
    std::map<quint64, CellOverlay::BlockState> blocksBefore;
    std::map<quint64, CellOverlay::BlockState> blocksAfter;
    OverlayJournal undoJournal;
    OverlayJournal redoJournal;
    // The redo journal is taken from the first undo and kept. Each later undo starts from the same
    // state, so the journal stays right for every redo.
    bool haveRedoJournal = false;
};

} // namespace

// Commands of random writes, undone and redone as the undo machinery does it: a batch, the
// cells written back, then the journal restores the overlay's layout.
void TestStorageEdit::journalRestoresLayout()
{
    constexpr unsigned seed = 4242;
    std::mt19937 rng(seed);
    const auto pick = [&](int n) { return int(rng() % unsigned(n)); };

    // Wide and tall enough for cells in four overlay blocks of the loaded area.
    constexpr int rows = 1100;
    constexpr int cols = 1030;
    // The value depends on the position alone, so the expected read of any loaded cell can be
    // worked out without keeping the table: (2, 40) gives 102 % 97 = 5.
    const auto loadedValue = [](int r, int col) { return Bytes::number((r * 31 + col) % 97); };
    Bytes file;
    file.reserve(rows * cols * 4);
    for (int r = 0; r < rows; ++r) {
        for (int col = 0; col < cols; ++col) {
            if (col > 0)
                file += ',';
            // A third of the fields are quoted. For these, the loaded value without quotes drops
            // an edit, while the stored form with quotes is an edit.
            if ((r + col) % 3 == 0)
                file += '"' + loadedValue(r, col) + '"';
            else
                file += loadedValue(r, col);
        }
        file += '\n';
    }
    EditableDataContainer c;
    QVERIFY(load(c, file));
    QCOMPARE(c.rowCount(), rows);
    QCOMPARE(c.colCount(), cols);
    // Four empty rows and columns are added up front, so all four storage areas are there from the
    // beginning and no command has to grow the table.
    QVERIFY(c.setRowCount(rows + 4));
    QVERIFY(c.setColCount(cols + 4));

    // Five places in the loaded area, then one each in the added rows, the added columns and both.
    // Staying close to them lets commands hit the same cells again and again.
    const std::vector<Cell> anchors { { 3, 3 },     { 1020, 1020 }, { 1090, 5 }, { 2, 1026 },
                                      { 600, 400 }, { 1101, 7 },    { 5, 1031 }, { 1101, 1031 } };
    // Nine out of ten cells lie within 6 of an anchor, the rest anywhere. The clamp keeps them
    // inside the table, where row 3 moved by -6 becomes 0, so a write is neither refused nor makes
    // the table larger.
    const auto randomCell = [&]() -> Cell {
        if (pick(10) == 0)
            return { pick(c.rowCount()), pick(c.colCount()) };
        const Cell a = anchors[std::size_t(pick(int(anchors.size())))];
        return { std::clamp(a.first + pick(13) - 6, 0, c.rowCount() - 1),
                 std::clamp(a.second + pick(13) - 6, 0, c.colCount() - 1) };
    };
    // A mix that makes, overwrites and drops entries. Case 1 writes what the loaded cell reads as,
    // which drops its entry, and case 2 writes it with literal quotes, which keeps one.
    const auto randomValue = [&](const Cell &cell) -> Bytes {
        const bool loaded = cell.first < rows && cell.second < cols;
        switch (pick(6)) {
        case 0:
            return Bytes();
        case 1:
            return loaded ? loadedValue(cell.first, cell.second) : Bytes("n");
        case 2:
            return loaded ? '"' + loadedValue(cell.first, cell.second) + '"' : Bytes("\"n\"");
        default:
            return "e" + Bytes::number(pick(1000));
        }
    };

    // The usual two stacks: an undo moves the last command to undone, and a redo moves it back.
    std::vector<Command> done;
    std::vector<Command> undone;
    // Compares the recorded cells first, then all blocks, then the statistics, and describes the
    // first mismatch. An empty result means that everything agrees.
    const auto check = [&](const std::map<Cell, CellState> &cells,
                           const std::map<quint64, CellOverlay::BlockState> &blocks,
                           const QString &where) -> QString {
        for (const auto &[cell, state] : cells) {
            const CellState now { overlayIndex(c, cell.first, cell.second),
                                  qb(c.cellBytes(cell.first, cell.second)) };
            if (!(now == state))
                return QStringLiteral("%1: (%2, %3) index %4 '%5', recorded %6 '%7'")
                    .arg(where)
                    .arg(cell.first)
                    .arg(cell.second)
                    .arg(now.index)
                    .arg(QString::fromLatin1(now.bytes))
                    .arg(state.index)
                    .arg(QString::fromLatin1(state.bytes));
        }
        const QString blockDiff = blocksDifference(blockStates(c.overlay), blocks);
        if (!blockDiff.isEmpty())
            return where + QStringLiteral(": ") + blockDiff;
        const QString stats = statisticsDifference(statisticsOf(c), recount(c));
        if (!stats.isEmpty())
            return where + QStringLiteral(": ") + stats;
        return QString();
    };
    const auto writeBack = [&](const Command &command, const std::map<Cell, CellState> &states) {
        // In reverse order of the command's writes, as an undo replays a command backwards.
        std::set<Cell> written;
        // Each cell is written once, with its final state. For writes to A, B and A the loop
        // visits A and then B, and skips the second A.
        for (auto w = command.writes.rbegin(); w != command.writes.rend(); ++w) {
            if (written.insert(w->first).second)
                c.setCellBytes(w->first.first, w->first.second, cv(states.at(w->first).bytes));
        }
    };

    for (int round = 0; round < 300; ++round) {
        // Half of the rounds run a new command, three in ten undo one and two in ten redo one.
        // With nothing done yet a new command is run, and with nothing to redo the round passes
        // idle.
        const int action = pick(10);
        QString failure;
        if (action < 5 || done.empty()) {
            Command command;
            // Mostly up to 12 writes and now and then up to 200, which makes repeated writes to
            // one cell within a batch likely.
            const int count = 1 + pick(pick(4) == 0 ? 200 : 12);
            for (int i = 0; i < count; ++i) {
                const Cell cell = randomCell();
                command.writes.emplace_back(cell, randomValue(cell));
                command.touched.insert(cell);
            }
            // Both snapshots are taken before the batch opens, as they are what the undo has to
            // restore.
            command.before = cellStates(c, command.touched);
            command.blocksBefore = blockStates(c.overlay);
            c.overlay.beginBatch();
            for (const auto &[cell, bytes] : command.writes)
                QVERIFY(c.setCellBytes(cell.first, cell.second, cv(bytes)));
            command.undoJournal = c.overlay.endBatch();
            command.after = cellStates(c, command.touched);
            command.blocksAfter = blockStates(c.overlay);
            done.push_back(std::move(command));
            // The undone commands recorded states that followed from the old history, so they
            // cannot be redone after a new command.
            undone.clear();
        } else if (action < 8) {
            Command &command = done.back();
            // The write-back restores the bytes but may give cells new indexes.
            // applyOverlayJournal then puts the recorded indexes back and closes this batch, which
            // is why no endBatch follows here. It returns the journal for the opposite direction.
            c.overlay.beginBatch();
            writeBack(command, command.before);
            OverlayJournal redo = c.applyOverlayJournal(command.undoJournal);
            // Later undos of the same command keep the first journal, which tests that it can be
            // applied more than once.
            if (!command.haveRedoJournal) {
                command.redoJournal = std::move(redo);
                command.haveRedoJournal = true;
            }
            failure = check(command.before, command.blocksBefore, QStringLiteral("undo"));
            // The command is moved out before pop_back destroys its slot. The reference above must
            // not be used after that.
            undone.push_back(std::move(command));
            done.pop_back();
        } else if (!undone.empty()) {
            Command &command = undone.back();
            c.overlay.beginBatch();
            writeBack(command, command.after);
            // The returned journal is not needed, since the undo journal from the first run of the
            // command still fits.
            c.applyOverlayJournal(command.redoJournal);
            failure = check(command.after, command.blocksAfter, QStringLiteral("redo"));
            done.push_back(std::move(command));
            undone.pop_back();
        }
        QVERIFY2(
            failure.isEmpty(),
            qPrintable(QStringLiteral("seed %1 round %2 %3").arg(seed).arg(round).arg(failure)));
        // Shows that each path closed the batch it had opened.
        QCOMPARE(c.overlay.batchDepth(), 0);
    }

    // Undoing everything leaves the loaded table: no overlay block, the loaded reads.
    while (!done.empty()) {
        Command &command = done.back();
        c.overlay.beginBatch();
        writeBack(command, command.before);
        c.applyOverlayJournal(command.undoJournal);
        const QString failure
            = check(command.before, command.blocksBefore, QStringLiteral("unwind"));
        QVERIFY2(failure.isEmpty(),
                 qPrintable(QStringLiteral("seed %1 %2").arg(seed).arg(failure)));
        done.pop_back();
    }
    // Entries that were dropped must not leave empty blocks behind.
    QVERIFY(c.overlay.blockKeys().empty());
    for (const Cell &anchor : anchors) {
        if (anchor.first < rows && anchor.second < cols)
            QCOMPARE(qb(c.cellBytes(anchor.first, anchor.second)),
                     loadedValue(anchor.first, anchor.second));
    }
}

// A restore that turns a dropped entry back into one must count it again. Such an entry holds
// what the loaded field reads as, which writes never store but in-place changes of values can
// leave behind; here the value is set directly.
void TestStorageEdit::journalRestoreKeepsStatistics()
{
    EditableDataContainer c;
    QVERIFY(load(c, "\"a\",b\n"));
    QVERIFY(c.setCellBytes(0, 0, cv("x")));
    // The index of the entry made by x. The later restore must bring back exactly this one.
    const quint32 index = c.overlay.lookup(0, 0);
    // Puts the loaded read into the entry behind the container's back. The sum is set to the new
    // length by hand, as no write took place to adjust it.
    c.overlayValues[index] = cv("a");
    c.baseCellByteSums[0] = 1;

    c.overlay.beginBatch();
    // The first write equals the loaded read and drops the entry, the second makes a new one. The
    // journal thus records the old index, whose value is still a.
    QVERIFY(c.setCellBytes(0, 0, cv("a")));
    QVERIFY(c.setCellBytes(0, 0, cv("longer")));
    const OverlayJournal journal = c.overlay.endBatch();
    QCOMPARE(c.baseCellCounts[0], 1);

    c.overlay.beginBatch();
    // Drops the entry of "longer", so the count is 0 when the journal is applied. The restored
    // entry has to bring it back to 1, with 1 byte.
    QVERIFY(c.setCellBytes(0, 0, cv("a")));
    QCOMPARE(c.overlay.lookup(0, 0), none);
    const OverlayJournal redo = c.applyOverlayJournal(journal);
    QCOMPARE(c.overlay.lookup(0, 0), index);
    QCOMPARE(qb(c.cellBytes(0, 0)), Bytes("a"));
    QCOMPARE(c.baseCellCounts[0], 1);
    QCOMPARE(c.baseCellByteSums[0], quint64(1));

    // The way forward again: the redo journal returns the cell to the entry of "longer", and the
    // recount must find its 6 bytes in the sum.
    c.overlay.beginBatch();
    QVERIFY(c.setCellBytes(0, 0, cv("longer")));
    c.applyOverlayJournal(redo);
    QCOMPARE(qb(c.cellBytes(0, 0)), Bytes("longer"));
    QVERIFY(statisticsDifference(statisticsOf(c), recount(c)).isEmpty());
}

// Provides a main that runs the tests without a GUI application. The moc output is included after
// it because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_GUILESS_MAIN(TestStorageEdit)
#include "tst_storage_edit.moc"
