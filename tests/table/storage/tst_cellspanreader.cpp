#include "core/fileparams.h"
#include "support/containerfixture.h"
#include "table/storage/cellspanreader.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/parsednumbercolumn.h"
#include "table/storage/readonlydatacontainer.h"
#include "table/storage/streameditdatacontainer.h"

#include <QtTest>

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

namespace {

// Whether a run the reader tells for the stretch (see CellSpanReader::storageRun) is what it
// lists for it; ran says whether it told one.
bool runAsListed(const CellSpanReader &reader, int first, int count, const std::vector<int> &stored,
                 bool &ran)
{
    int start = -7;
    ran = reader.storageRun(first, count, start);
    if (!ran)
        return true;
    for (int i = 0; i < count; ++i) {
        if (stored[std::size_t(i)] != start + i)
            return false;
    }
    return true;
}

} // namespace

// The whole-column jobs read through the span reader and single reads through cellBytes; the
// two must answer the same bytes for every cell, quoted and shifted cells included.
class TestCellSpanReader : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameBytesAsCellBytes_data();
    void sameBytesAsCellBytes();
    void editedCellsAsCellBytes_data();
    void editedCellsAsCellBytes();
    void storageWalkAsCellBytes_data();
    void storageWalkAsCellBytes();
    void storageRowsOverChunks();
    void readOnlyStorageWalk();
    void readOnlyStorageRowsAtEdges();
    void readOnlyOrdersAsCellBytes();
    void readOnlyReadsAtPageAndLineEdges_data();
    void readOnlyReadsAtPageAndLineEdges();

private:
    void walkStorageRows(ContainerFixture &fixture, EditableDataContainer &storage,
                         const std::function<void(EditableDataContainer &)> &change,
                         bool openBatch);
};

using CellList = QList<QPoint>;
Q_DECLARE_METATYPE(CellList)
Q_DECLARE_METATYPE(std::function<void(EditableDataContainer &)>)

void TestCellSpanReader::sameBytesAsCellBytes_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("delimiter");
    QTest::addColumn<int>("standard");

    const QString comma = QStringLiteral(",");
    QTest::newRow("plain and quoted cells")
        << QByteArray("a,\"b,c\",\"d\"\"e\"\n\"\",x,\"multi\nline\"\n") << int(UTF8) << comma
        << int(RFC_4180);
    // A quoted field without a quote inside is read in place, one with a doubled quote at
    // either edge or alone through the copy that joins the pair.
    QTest::newRow("doubled quotes at the edges")
        << QByteArray("\"x\"\"\",\"\"\"y\",\"\"\"\"\n\"z\",\"\",\"\"\"\"\"\"\n") << int(UTF8)
        << comma << int(RFC_4180);
    QTest::newRow("one-byte encoding, quoted cells")
        << QByteArray("\"\xE9t\xE9\",\"a\"\"b\"\n\xE9,\"\"\n") << int(WINDOWS_1252) << comma
        << int(RFC_4180);
    QTest::newRow("no delimiter keeps quotes")
        << QByteArray("\"hello\"\nplain\n") << int(UTF8) << QString() << int(RFC_4180);
    QTest::newRow("delimiter only keeps quotes")
        << QByteArray("\"a\",b\n") << int(UTF8) << comma << int(DELIMITER);
    // ESC $ B 22 22 ESC ( B inside quotes: the 22 pair is one character, not two quotes.
    QTest::newRow("ISO-2022-JP quoted kanji 22 22")
        << QByteArray("\"\x1b$B\x22\x22\x1b(B\",z\n") << int(ISO_2022_JP) << comma << int(RFC_4180);
    // The closing quote is read in ASCII; the last byte of the field is a quote.
    QTest::newRow("ISO-2022-JP quoted cell ending in two-byte mode")
        << QByteArray("\"\x1b$B\x30\x22\x1b(B\"\"\",y\n") << int(ISO_2022_JP) << comma
        << int(RFC_4180);
    // Far more than one read-ahead window of the storages that read their file.
    QByteArray many;
    for (int row = 0; row < 3000; ++row)
        many += "r" + QByteArray::number(row) + ",\"q,\"\"" + QByteArray::number(row * 7)
            + "\",plain" + QByteArray(row % 13, 'x') + "\n";
    QTest::newRow("thousands of rows") << many << int(UTF8) << comma << int(RFC_4180);
    // Short rows, empty fields, line breaks and delimiters inside quotes, CR LF and lone CR
    // line ends, and a last line without a line end: a Read-Only reader walks each block of
    // rows once and must find every cell's edges as a single read does.
    QTest::newRow("short rows and empty fields")
        << QByteArray("a,b,c,d\n,,\n\"x\"\n\n1,,\"\",\n\"q\"\"\",2\n") << int(UTF8) << comma
        << int(RFC_4180);
    QTest::newRow("quoted line breaks and delimiters")
        << QByteArray("\"a\nb\",\"c,d\"\r\n\"e\r\nf\",\"\"\"\"\r\n\"g\rh\",i\r\n") << int(UTF8)
        << comma << int(RFC_4180);
    QTest::newRow("lone CR line ends")
        << QByteArray("a,b\rc\rd,e,f\r") << int(UTF8) << comma << int(RFC_4180);
    QTest::newRow("last line without a line end")
        << QByteArray("a,b,c\n1,2,3\n4,\"5\"\"\"") << int(UTF8) << comma << int(RFC_4180);
    QTest::newRow("last line a short row without a line end")
        << QByteArray("a,b,c\n1,2,3\n4") << int(UTF8) << comma << int(RFC_4180);
    QTest::newRow("unclosed quote at the end")
        << QByteArray("a,b\n\"c,d\n") << int(UTF8) << comma << int(RFC_4180);
    QTest::newRow("tab delimiter, quoted tabs")
        << QByteArray("a\t\"b\tc\"\n\t\n\"d\"\"\"\te\n") << int(UTF8) << QStringLiteral("\t")
        << int(RFC_4180);
    // Blocks of rows are cut to a MiB: rows around one far larger than that.
    QByteArray wide = "a,b\n1,2\n\"" + QByteArray(1536 * 1024, 'w') + "\",\"z\"\"\"\n";
    for (int row = 0; row < 600; ++row)
        wide += QByteArray::number(row) + ",\"" + QByteArray(row % 5000, 'v') + "\"\n";
    QTest::newRow("rows around one larger than a block")
        << wide << int(UTF8) << comma << int(RFC_4180);
    // A row of many columns fills a block's cells on its own.
    QByteArray columns;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 70000; ++col)
            columns += (col ? "," : "") + QByteArray::number((row * 7 + col) % 1000);
        columns += '\n';
    }
    QTest::newRow("rows wider than a block's cells")
        << columns << int(UTF8) << comma << int(RFC_4180);
    static const char utf16[] = "\"\0a\0,\0b\0\"\0,\0c\0\n\0";
    QTest::newRow("UTF-16LE quoted cells")
        << QByteArray(utf16, sizeof(utf16) - 1) << int(UTF16LE) << comma << int(RFC_4180);
    // A short row, a doubled quote and a last line without a line end in two-byte units.
    const QString text = QStringLiteral("\"\u00e9\"\"x\",b,c\n\n\u4e2d\n,\"d\ne\",");
    QByteArray utf16be;
    for (const QChar ch : text) {
        utf16be.append(char(ch.unicode() >> 8));
        utf16be.append(char(ch.unicode() & 0xff));
    }
    QTest::newRow("UTF-16BE short rows, no last line end")
        << utf16be << int(UTF16BE) << comma << int(RFC_4180);
    // Number columns walked over blocks of 1024 rows: quoted and plain numbers, short rows, a
    // trailing empty cell, CR LF line ends and numbers that are not held.
    QByteArray numbers;
    for (int row = 0; row < 2600; ++row) {
        const QByteArray n = QByteArray::number(row * 37 - 900);
        if (row % 11 == 0)
            numbers += n + "\r\n";
        else if (row % 7 == 0)
            numbers += "\"" + n + "\"," + n + ".25,\r\n";
        else
            numbers += n + ",\"" + n + "\"\"\",0" + QByteArray::number(row % 10) + ",x\r\n";
    }
    QTest::newRow("number columns over block edges")
        << numbers << int(UTF8) << comma << int(RFC_4180);
    // Cells without quotes, whose edges a Read-Only walk takes straight from the structural
    // bytes: every kind of line end (a CR LF pair split over 64-byte blocks among them),
    // empty lines, short rows, trailing delimiters and a last line without a line end.
    QByteArray unquoted;
    const QByteArray ends[] = { "\n", "\r\n", "\r", "\x1e", "\r\n\n" };
    for (int row = 0; row < 2600; ++row) {
        unquoted += QByteArray::number(row * 13 % 1000);
        if (row % 3)
            unquoted += "," + QByteArray(row % 70, 'p') + ",";
        if (row % 4 == 0)
            unquoted += QByteArray::number(row) + ",x";
        unquoted += ends[row % 5];
    }
    unquoted += "last,row";
    QTest::newRow("unquoted cells, every line end")
        << unquoted << int(UTF8) << comma << int(RFC_4180);
    // A quote deep inside a walk: the cells before it are read without the field walk, those
    // from its cell on with it. Quotes inside unquoted cells are plain bytes.
    QByteArray lateQuote;
    for (int row = 0; row < 1500; ++row) {
        lateQuote += QByteArray::number(row) + ",a" + QByteArray(row % 90, 'b');
        if (row % 500 == 321)
            lateQuote += ",\"q,\r\n\"\"\",z\"c";
        lateQuote += row % 2 ? "\n" : "\r\n";
    }
    QTest::newRow("quotes deep in unquoted rows")
        << lateQuote << int(UTF8) << comma << int(RFC_4180);
    QByteArray plainQuotes;
    for (int row = 0; row < 1500; ++row)
        plainQuotes += "\"" + QByteArray::number(row) + "|x\"" + QByteArray(row % 80, '"')
            + (row % 3 ? "|\"\n" : "\r\n");
    QTest::newRow("quotes as plain bytes")
        << plainQuotes << int(UTF8) << QStringLiteral("|") << int(DELIMITER);
}

void TestCellSpanReader::sameBytesAsCellBytes()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, encoding);
    QFETCH(QString, delimiter);
    QFETCH(int, standard);

    ContainerFixture fixture;
    QVERIFY(fixture.isValid());
    const QString path = fixture.writeCsv(csv);
    QVERIFY(!path.isEmpty());

    std::vector<std::unique_ptr<AbstractDataContainer>> storages;
    storages.push_back(std::make_unique<EditableDataContainer>());
    storages.push_back(std::make_unique<StreamEditDataContainer>());
    storages.push_back(std::make_unique<ReadOnlyDataContainer>());
    // The in-memory storage's loader splits the file on its own: in an encoding that keeps
    // its bytes as they are, the storages that read their file find the very same cells.
    const bool sameBytes = encoding == UTF8 || encoding == WINDOWS_1252;
    std::vector<CharVec> loaded;
    int loadedRows = 0;
    int loadedCols = 0;
    for (const auto &storage : storages) {
        const QByteArray where = storage->metaObject()->className();
        storage->setFilePath(path);
        storage->setDelimiters(delimiter, delimiter);
        storage->setEncoding(EncodingType(encoding));
        storage->setParsingStandard(ParsingStandard(standard));
        QVERIFY2(storage->loadCSV(), where);
        QVERIFY2(storage->rowCount() > 0, where);

        // Taken before the reader exists: while it lives, the storages that read their file
        // read it through the reader's window.
        const int rows = storage->rowCount();
        const int cols = storage->colCount();
        std::vector<CharVec> expected;
        for (int row = 0; row < rows; ++row) {
            for (int col = 0; col < cols; ++col)
                expected.push_back(storage->cellBytes(row, col));
        }
        if (storage == storages.front()) {
            loaded = expected;
            loadedRows = rows;
            loadedCols = cols;
        } else if (sameBytes) {
            QCOMPARE(rows, loadedRows);
            QCOMPARE(cols, loadedCols);
            for (std::size_t k = 0; k < expected.size(); ++k) {
                const QByteArray cellName = where + " cell " + QByteArray::number(qint64(k) / cols)
                    + ',' + QByteArray::number(qint64(k) % cols) + " as loaded in memory";
                QVERIFY2(expected[k] == loaded[k], cellName.constData());
            }
        }
        CellSpanReader reader(storage.get());
        // Along the rows the reads go forward through the file; down the columns they jump
        // back at every column.
        for (const bool downColumns : { false, true }) {
            for (int k = 0; k < rows * cols; ++k) {
                const int row = downColumns ? k % rows : k / cols;
                const int col = downColumns ? k / rows : k % cols;
                const CharVec &cell = expected[std::size_t(row * cols + col)];
                const std::string_view got = reader.cell(row, col);
                const QByteArray cellName
                    = where + " cell " + QByteArray::number(row) + ',' + QByteArray::number(col);
                QVERIFY2(std::string_view(cell.data(), cell.size()) == got, cellName.constData());
            }
        }
        // Walks down each column over the storage rows, which are the rows here, read the
        // same; so does a walk recording the column's numbers, which holds exactly the cells
        // that read as held numbers and hands every other one over.
        if (reader.storageRowCount() != rows)
            continue;
        // The first columns and the last of a table of many.
        for (int col = 0; col < cols; col = col + 1 == 8 && cols > 9 ? cols - 1 : col + 1) {
            const QByteArray columnName = where + " column " + QByteArray::number(col);
            const auto expectedAt = [&](int s) {
                const CharVec &cell = expected[std::size_t(s * cols + col)];
                return std::string_view(cell.data(), cell.size());
            };
            int next = 0;
            bool same = true;
            reader.forEachCellAtStorageRows(0, rows, col, [&](int s, std::string_view got) {
                same = same && s == next++ && got == expectedAt(s);
            });
            QVERIFY2(same && next == rows, columnName.constData());
            // A walk that begins and ends inside blocks of rows, as the blocks of a job do.
            const int from = rows / 3 + 1;
            const int to = std::max(from, rows - rows / 5 - 1);
            next = from;
            reader.forEachCellAtStorageRows(from, to, col, [&](int s, std::string_view got) {
                same = same && s == next++ && got == expectedAt(s);
            });
            QVERIFY2(same && next == to, QByteArray(columnName + " inside blocks").constData());
            const std::shared_ptr<ParsedNumberColumn> numbers = reader.beginNumbers(col);
            if (!numbers)
                continue;
            std::vector<char> visited(std::size_t(rows), 0);
            reader.recordNumbersAtStorageRows(0, rows, col, *numbers, {},
                                              [&](int s, std::string_view got) {
                                                  same = same && got == expectedAt(s);
                                                  visited[std::size_t(s)] = 1;
                                              });
            for (int s = 0; s < rows && same; ++s) {
                double held = 0;
                double read = 0;
                const bool isHeld = numbers->number(s, held);
                same = isHeld != bool(visited[std::size_t(s)])
                    && isHeld == ParsedNumberColumn::readHeldNumber(expectedAt(s), read)
                    && (!isHeld || held == read);
            }
            QVERIFY2(same, columnName.constData());
        }
    }
}

// Edited cells live in blocks of 1024 rows, and a reader remembers the block it last read
// from; every order of reads must still find each cell's own block, one without edits
// included.
void TestCellSpanReader::editedCellsAsCellBytes_data()
{
    QTest::addColumn<CellList>("edits");
    QTest::addColumn<bool>("moved");
    QTest::addColumn<bool>("openBatch");

    // (column, row) of each edited cell.
    const CellList blockEdges { { 1, 0 }, { 1, 1023 }, { 1, 1024 }, { 1, 2047 }, { 1, 2099 } };
    QTest::newRow("edits at block edges") << blockEdges << false << false;
    QTest::newRow("a block without edits between two")
        << CellList { { 0, 5 }, { 2, 2050 } } << false << false;
    // Two cells of a block 11 columns wide are held in its hash, not its grid.
    QTest::newRow("few edits in a wide block")
        << CellList { { 0, 0 }, { 10, 1023 }, { 3, 1500 } } << false << false;
    QTest::newRow("moved rows and columns") << blockEdges << true << false;
    QTest::newRow("edits of an open batch") << blockEdges << false << true;
}

void TestCellSpanReader::editedCellsAsCellBytes()
{
    QFETCH(CellList, edits);
    QFETCH(bool, moved);
    QFETCH(bool, openBatch);

    constexpr int rows = 2100;
    constexpr int cols = 11;
    ContainerFixture fixture;
    QVERIFY(fixture.isValid());
    EditableDataContainer storage;
    QVERIFY(fixture.load(storage, ContainerFixture::gridCsv(rows, cols)));
    QCOMPARE(storage.rowCount(), rows);
    // Most edits settle before the reads; with an open batch the last one is still pending.
    for (qsizetype i = 0; i < edits.size(); ++i) {
        if (openBatch && i + 1 == edits.size())
            storage.overlay.beginBatch();
        const QByteArray text = "edit" + QByteArray::number(i);
        QVERIFY(
            storage.setCellBytes(edits[i].y(), edits[i].x(), CharVec(text.begin(), text.end())));
    }
    if (moved) {
        storage.moveRow(0, 1500);
        storage.moveRow(2099, 3);
        storage.moveCol(0, 2);
    }

    const auto compareAll = [&](const char *order, const auto &cells) {
        CellSpanReader reader(&storage);
        for (const QPoint &cell : cells) {
            const CharVec expected = storage.cellBytes(cell.y(), cell.x());
            const QByteArray where = QByteArray(order) + " cell " + QByteArray::number(cell.y())
                + ',' + QByteArray::number(cell.x());
            QVERIFY2(std::string_view(expected.data(), expected.size())
                         == reader.cell(cell.y(), cell.x()),
                     where.constData());
        }
    };
    std::vector<QPoint> down;
    std::vector<QPoint> across;
    for (int col = 0; col < cols; ++col) {
        for (int row = 0; row < rows; ++row)
            down.push_back(QPoint(col, row));
    }
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col)
            across.push_back(QPoint(col, row));
    }
    // Alternating between the two ends of the table changes the block at every read.
    std::vector<QPoint> alternating;
    for (int row = 0; row < rows / 2; ++row) {
        alternating.push_back(QPoint(row % cols, row));
        alternating.push_back(QPoint(row % cols, rows - 1 - row));
    }
    compareAll("down the columns", down);
    if (QTest::currentTestFailed())
        return;
    compareAll("across the rows", across);
    if (QTest::currentTestFailed())
        return;
    compareAll("alternating ends", alternating);
    if (openBatch)
        storage.overlay.endBatch();
}

// A walk over the storage rows reads each row's cells where the row is stored: every row
// must find its own cells there, also after the rows were moved, added, removed and edited.
void TestCellSpanReader::storageWalkAsCellBytes_data()
{
    QTest::addColumn<std::function<void(EditableDataContainer &)>>("change");
    QTest::addColumn<bool>("openBatch");
    using Change = std::function<void(EditableDataContainer &)>;
    QTest::newRow("as loaded") << Change([](EditableDataContainer &) {}) << false;
    QTest::newRow("rows moved across blocks") << Change([](EditableDataContainer &s) {
        s.moveRow(0, 1500);
        s.moveRow(2099, 3);
        s.moveCol(0, 2);
    }) << false;
    QTest::newRow("rows added, some filled, rows removed") << Change([](EditableDataContainer &s) {
        s.removeRows(10, 30);
        s.insertRows(5, 3);
        s.insertRows(s.rowCount(), 2);
        s.setCellBytes(6, 1, CharVec { 'n', 'e', 'w' });
        s.setCellBytes(s.rowCount() - 1, 0, CharVec { 'e', 'n', 'd' });
        s.moveRow(6, 2000);
    }) << false;
    QTest::newRow("columns added, cells edited in an open batch")
        << Change([](EditableDataContainer &s) {
               s.insertCols(1, 2);
               s.setCellBytes(4, 1, CharVec { 'c' });
               s.setCellBytes(1024, 0, CharVec { 'e' });
               s.overlay.beginBatch();
               s.setCellBytes(1025, 5, CharVec { 'p' });
           })
        << true;
}

void TestCellSpanReader::storageWalkAsCellBytes()
{
    QFETCH(std::function<void(EditableDataContainer &)>, change);
    QFETCH(bool, openBatch);

    ContainerFixture fixture;
    QVERIFY(fixture.isValid());
    // Stream Edit keeps its rows as the in-memory storage does, its loaded cells in its file.
    for (const bool stream : { false, true }) {
        std::unique_ptr<EditableDataContainer> kept = stream
            ? std::make_unique<StreamEditDataContainer>()
            : std::make_unique<EditableDataContainer>();
        walkStorageRows(fixture, *kept, change, openBatch);
        if (QTest::currentTestFailed())
            return;
    }
}

void TestCellSpanReader::walkStorageRows(ContainerFixture &fixture, EditableDataContainer &storage,
                                         const std::function<void(EditableDataContainer &)> &change,
                                         bool openBatch)
{
    QVERIFY(fixture.load(storage, ContainerFixture::gridCsv(2100, 6)));
    change(storage);
    const int rows = storage.rowCount();
    CellSpanReader reader(&storage);
    const int stored = reader.storageRowCount();
    QVERIFY(stored >= rows);

    std::vector<int> storeRows(std::size_t(rows) + 2);
    reader.storageRows(-1, rows + 2, storeRows.data());
    QCOMPARE(storeRows.front(), -1);
    QCOMPARE(storeRows.back(), -1);
    for (int row = 0; row < rows; ++row) {
        QCOMPARE(storeRows[std::size_t(row) + 1], storage.rawRowIndex(row));
        QCOMPARE(reader.storageRow(row), storage.rawRowIndex(row));
    }
    // Columns beyond the table read as empty.
    for (int col = -1; col <= storage.colCount(); ++col) {
        std::vector<QByteArray> walked(static_cast<std::size_t>(stored));
        int next = 0;
        bool inOrder = true;
        reader.forEachCellAtStorageRows(0, stored, col, [&](int s, std::string_view bytes) {
            inOrder = inOrder && s == next++;
            walked[std::size_t(s)] = QByteArray(bytes.data(), qsizetype(bytes.size()));
        });
        QVERIFY(inOrder && next == stored);
        for (int row = 0; row < rows; ++row) {
            const CharVec expected = storage.cellBytes(row, col);
            const int s = storage.rawRowIndex(row);
            const QByteArray where = "cell " + QByteArray::number(row) + ','
                + QByteArray::number(col) + " stored at " + QByteArray::number(s);
            QVERIFY2(QByteArray(expected.data(), qsizetype(expected.size()))
                         == walked[std::size_t(s)],
                     where.constData());
            const std::string_view single = reader.cellAtStorageRow(s, col);
            QVERIFY2(std::string_view(expected.data(), expected.size()) == single,
                     where.constData());
        }
    }
    if (openBatch)
        storage.overlay.endBatch();
}

// The storage rows of any stretch of rows, looked up a chunk of the row mapping at a time:
// chunks of explicit values, of a run, of both, and stretches that begin and end inside them
// or beyond the table.
void TestCellSpanReader::storageRowsOverChunks()
{
    ContainerFixture fixture;
    QVERIFY(fixture.isValid());
    EditableDataContainer storage;
    QVERIFY(fixture.load(storage, ContainerFixture::gridCsv(13000, 2)));
    storage.moveRow(4200, 10);
    storage.moveRow(5, 4100);
    storage.moveRow(12999, 8195);
    storage.removeRows(9000, 300);
    storage.insertRows(11000, 7);
    const int rows = storage.rowCount();
    CellSpanReader reader(&storage);
    for (const auto &[first, count] :
         { std::pair(-3, rows + 6), std::pair(0, 4096), std::pair(4090, 20), std::pair(4095, 1),
           std::pair(4101, 8000), std::pair(8190, 9), std::pair(rows - 5, 9),
           std::pair(rows + 2, 3), std::pair(10990, 30) }) {
        std::vector<int> stored(std::size_t(count), -2);
        reader.storageRows(first, count, stored.data());
        for (int i = 0; i < count; ++i) {
            const int row = first + i;
            const int expected = row < 0 || row >= rows ? -1 : storage.rawRowIndex(row);
            const QByteArray where = "row " + QByteArray::number(row) + " of the stretch from "
                + QByteArray::number(first);
            QVERIFY2(stored[std::size_t(i)] == expected, where.constData());
        }
        bool ran = false;
        QVERIFY2(runAsListed(reader, first, count, stored, ran),
                 QByteArray::number(first).constData());
    }
    // Runs that the edits left whole are told as runs; a stretch over a moved row, a removal
    // or an insertion is not.
    for (const auto &[first, count, whole] :
         { std::tuple(11, 4000, true), std::tuple(4202, 3000, true),
           std::tuple(rows - 20, 20, true), std::tuple(0, 4096, false), std::tuple(9, 3, false),
           std::tuple(8190, 9, false), std::tuple(8990, 20, false), std::tuple(10990, 30, false),
           std::tuple(rows - 20, 21, false), std::tuple(-1, 5, false) }) {
        std::vector<int> stored(std::size_t(count), -2);
        reader.storageRows(first, count, stored.data());
        bool ran = false;
        const QByteArray where = "stretch from " + QByteArray::number(first);
        QVERIFY2(runAsListed(reader, first, count, stored, ran), where.constData());
        QVERIFY2(ran == whole, where.constData());
    }
    // An unedited table is one run across its chunks.
    EditableDataContainer unedited;
    QVERIFY(fixture.load(unedited, ContainerFixture::gridCsv(9000, 2)));
    const CellSpanReader whole(&unedited);
    int start = -1;
    QVERIFY(whole.storageRun(100, 8900, start));
    QCOMPARE(start, 100);
    QVERIFY(!whole.storageRun(100, 8901, start));
}

// A Read-Only table's storage rows of any stretch answer as rawRowIndex does: stretches that
// begin before the table or end beyond it, over an order shorter than the table that holds
// entries outside it.
void TestCellSpanReader::readOnlyStorageRowsAtEdges()
{
    ContainerFixture fixture;
    QVERIFY(fixture.isValid());
    constexpr int rows = 300;
    QByteArray csv;
    for (int row = 0; row < rows; ++row)
        csv += QByteArray::number(row) + ",x\n";
    ReadOnlyDataContainer storage;
    storage.setFilePath(fixture.writeCsv(csv));
    QVERIFY(storage.loadCSV());
    storage.rowOrder.resize(rows - 40);
    for (int row = 0; row < rows - 40; ++row)
        storage.rowOrder[std::size_t(row)] = (row * 7) % rows;
    storage.rowOrder[3] = -1;
    storage.rowOrder[9] = rows;
    for (const bool ordered : { false, true }) {
        storage.rowOrderActive = ordered;
        CellSpanReader reader(&storage);
        for (const auto &[first, count] :
             { std::pair(-3, rows + 6), std::pair(250, 30), std::pair(265, 30),
               std::pair(rows - 2, 5), std::pair(rows + 1, 2) }) {
            std::vector<int> stored(std::size_t(count), -2);
            reader.storageRows(first, count, stored.data());
            for (int i = 0; i < count; ++i) {
                const QByteArray where = "row " + QByteArray::number(first + i)
                    + (ordered ? " in order" : " in file order");
                QVERIFY2(stored[std::size_t(i)] == storage.rawRowIndex(first + i),
                         where.constData());
            }
            bool ran = false;
            QVERIFY(runAsListed(reader, first, count, stored, ran));
            // Only the rows past the order are their file rows once it is active.
            QCOMPARE(ran, first >= (ordered ? rows - 40 : 0) && first + count <= rows);
        }
    }
}

// Read-Only keeps no rows of its own to walk.
// A Read-Only table's storage rows are its file rows, whatever order shows them: the walk over
// them answers each cell as cellBytes does at the row that shows it, and a number column read
// over them is kept for the next job on the same load only, never after a read that failed.
void TestCellSpanReader::readOnlyStorageWalk()
{
    ContainerFixture fixture;
    QVERIFY(fixture.isValid());
    QByteArray csv;
    constexpr int rows = 3000;
    for (int row = 0; row < rows; ++row)
        csv += "\"" + QByteArray::number(row % 11) + "\"," + QByteArray::number(row * 3)
            + (row % 5 ? ",x\n" : "\n");
    ReadOnlyDataContainer storage;
    storage.setFilePath(fixture.writeCsv(csv));
    QVERIFY(storage.loadCSV());
    storage.rowOrder.resize(rows);
    for (int row = 0; row < rows; ++row)
        storage.rowOrder[std::size_t(row)] = (row * 1999) % rows;
    storage.rowOrderActive = true;
    storage.colOrder = { 1, 2, 0 };
    storage.colOrderActive = true;

    CellSpanReader reader(&storage);
    QCOMPARE(reader.storageRowCount(), rows);
    std::vector<int> stored(std::size_t(rows) + 1);
    reader.storageRows(0, rows + 1, stored.data());
    QCOMPARE(stored.back(), -1);
    std::vector<int> shownAt(rows);
    for (int row = 0; row < rows; ++row) {
        QCOMPARE(stored[std::size_t(row)], storage.rawRowIndex(row));
        QCOMPARE(reader.storageRow(row), storage.rawRowIndex(row));
        shownAt[std::size_t(storage.rawRowIndex(row))] = row;
    }
    for (int col = -1; col <= storage.colCount(); ++col) {
        int next = 0;
        reader.forEachCellAtStorageRows(0, rows, col, [&](int s, std::string_view bytes) {
            QCOMPARE(s, next++);
            const CharVec expected = storage.cellBytes(shownAt[std::size_t(s)], col);
            QCOMPARE(bytes, std::string_view(expected.data(), expected.size()));
        });
        QCOMPARE(next, rows);
    }
    // Walks that begin and end inside blocks, past the last row, and cell reads between them,
    // which share the walk's buffers.
    for (const auto &[from, to] : { std::pair(1020, 1030), std::pair(7, 8),
                                    std::pair(rows - 2, rows + 2), std::pair(2047, 2999) }) {
        for (int col = 0; col < storage.colCount(); ++col) {
            int next = from;
            reader.forEachCellAtStorageRows(from, to, col, [&](int s, std::string_view bytes) {
                QCOMPARE(s, next++);
                const CharVec expected
                    = s < rows ? storage.cellBytes(shownAt[std::size_t(s)], col) : CharVec();
                QCOMPARE(bytes, std::string_view(expected.data(), expected.size()));
            });
            QCOMPARE(next, to);
            const CharVec expected = storage.cellBytes(0, 2 - col);
            QCOMPARE(reader.cell(0, 2 - col), std::string_view(expected.data(), expected.size()));
        }
    }

    // Column 0 as shown is the file's second: row * 3 at file row row.
    QVERIFY(!reader.heldNumbers(0));
    std::shared_ptr<ParsedNumberColumn> numbers = reader.beginNumbers(0);
    QVERIFY(numbers);
    // Every cell is a number, which goes to the number visit as it is recorded.
    int recorded = 0;
    reader.recordNumbersAtStorageRows(
        0, rows, 0, *numbers,
        [&](int s, double number) {
            QCOMPARE(number, 3.0 * s);
            ++recorded;
        },
        [](int s, std::string_view) { QFAIL(qPrintable(QStringLiteral("bytes of %1").arg(s))); });
    QCOMPARE(recorded, rows);
    reader.keepNumbers(numbers);
    const std::shared_ptr<const ParsedNumberColumn> held = CellSpanReader(&storage).heldNumbers(0);
    QVERIFY(held);
    double value = 0;
    QVERIFY(reader.heldNumber(*held, 1234, 0, value));
    QCOMPARE(value, 1234.0 * 3);
    QVERIFY(!CellSpanReader(&storage).heldNumbers(1));
    // A new load reads other contents.
    QVERIFY(storage.loadCSV());
    QVERIFY(!CellSpanReader(&storage).heldNumbers(0));
    // After a failed read nothing is kept.
    storage.failedReads.store(1);
    QVERIFY(!CellSpanReader(&storage).beginNumbers(0));
    QCOMPARE(CellSpanReader(nullptr).storageRowCount(), -1);
}

// A Read-Only table sorted and with its columns moved: reads in the shown order jump about the
// file, reads by file row go forward through it, and reads alternate between both; every one
// must answer its own cell.
void TestCellSpanReader::readOnlyOrdersAsCellBytes()
{
    ContainerFixture fixture;
    QVERIFY(fixture.isValid());
    QByteArray csv;
    constexpr int rows = 5000;
    for (int row = 0; row < rows; ++row)
        csv += QByteArray::number(row) + ",\"q\"\"" + QByteArray::number(row % 17) + "\","
            + (row % 3 ? QByteArray("\"a,b\"") : QByteArray()) + "\n";
    ReadOnlyDataContainer storage;
    storage.setFilePath(fixture.writeCsv(csv));
    QVERIFY(storage.loadCSV());
    QCOMPARE(storage.rowCount(), rows);
    // Runs of rows in file order between jumps, and single rows far apart.
    storage.rowOrder.resize(rows);
    for (int row = 0; row < rows; ++row)
        storage.rowOrder[std::size_t(row)] = row < 2500 ? (row * 7919) % 2500 : 7499 - row;
    storage.rowOrderActive = true;
    storage.colOrder = { 2, 0, 1 };
    storage.colOrderActive = true;
    const int cols = storage.colCount();
    std::vector<CharVec> expected;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col)
            expected.push_back(storage.cellBytes(row, col));
    }
    std::vector<int> shownAt(rows);
    for (int row = 0; row < rows; ++row)
        shownAt[std::size_t(storage.rawRowIndex(row))] = row;

    CellSpanReader reader(&storage);
    const auto check = [&](const char *order, int row, int col, std::string_view got) {
        const CharVec &cell = expected[std::size_t(row * cols + col)];
        const QByteArray where = QByteArray(order) + " cell " + QByteArray::number(row) + ','
            + QByteArray::number(col);
        QVERIFY2(std::string_view(cell.data(), cell.size()) == got, where.constData());
    };
    for (int row = 0; row < rows && !QTest::currentTestFailed(); ++row) {
        for (int col = 0; col < cols; ++col)
            check("shown order", row, col, reader.cell(row, col));
    }
    for (int fileRow = 0; fileRow < rows && !QTest::currentTestFailed(); ++fileRow) {
        const int row = shownAt[std::size_t(fileRow)];
        for (int col = 0; col < cols; ++col)
            check("file order", row, col, reader.cellAtRawRow(row, fileRow, col));
        // A jump back to the first rows and on again.
        check("jump back", 0, 1, reader.cell(0, 1));
    }
    QVERIFY(reader.cell(rows, 0).empty());
    QVERIFY(reader.cell(0, cols).empty());
    QVERIFY(reader.cellAtRawRow(-1, 0, 0).empty());
}

void TestCellSpanReader::readOnlyReadsAtPageAndLineEdges_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QByteArray>("lineEnd");
    QTest::addColumn<bool>("quoted");
    QTest::addColumn<bool>("finalLineEnd");
    QTest::newRow("plain cells, no line break at the end")
        << 51u << QByteArray("\n") << false << false;
    QTest::newRow("plain cells, line break at the end") << 52u << QByteArray("\n") << false << true;
    QTest::newRow("CR LF rows") << 53u << QByteArray("\r\n") << false << false;
    QTest::newRow("quoted cells among plain ones") << 54u << QByteArray("\n") << true << true;
}

// A Read-Only table's reads begin wherever a cell does and are taken from the start of its
// cache line, at the file's own offsets within its pages: rows of every length put those starts
// at every offset within a line and a page, the stretches cross pages, and the file ends inside
// a page. Column walks, whole rows and single cells must all answer the cells the file was
// written from.
void TestCellSpanReader::readOnlyReadsAtPageAndLineEdges()
{
    QFETCH(quint32, seed);
    QFETCH(QByteArray, lineEnd);
    QFETCH(bool, quoted);
    QFETCH(bool, finalLineEnd);
    ContainerFixture fixture;
    QVERIFY(fixture.isValid());
    constexpr int rows = 4000;
    constexpr int cols = 3;
    std::mt19937 random(seed);
    std::vector<std::vector<std::string>> cells(rows);
    std::vector<std::vector<bool>> quotes(rows);
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            // Lengths from 0 to 70 bytes, beyond a cache line.
            std::string cell(std::size_t(random() % 71), 'a');
            for (char &c : cell)
                c = char('a' + random() % 26);
            const bool quote = quoted && random() % 4 == 0;
            if (quote)
                cell += ",\"";
            cells[std::size_t(row)].push_back(cell);
            quotes[std::size_t(row)].push_back(quote);
        }
    }
    // An empty last cell would leave no last row without a line break after it.
    cells.back().back() = "end";
    quotes.back().back() = false;
    QByteArray csv;
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const QByteArray cell
                = QByteArray::fromStdString(cells[std::size_t(row)][std::size_t(col)]);
            if (col > 0)
                csv += ',';
            csv += quotes[std::size_t(row)][std::size_t(col)]
                ? '"' + QByteArray(cell).replace("\"", "\"\"") + '"'
                : cell;
        }
        if (row + 1 < rows || finalLineEnd)
            csv += lineEnd;
    }
    QVERIFY(csv.size() % 4096 != 0);
    ReadOnlyDataContainer storage;
    storage.setFilePath(fixture.writeCsv(csv));
    QVERIFY(storage.loadCSV());
    QCOMPARE(storage.rowCount(), rows);
    QCOMPARE(storage.colCount(), cols);
    const auto expected = [&](int row, int col) {
        const std::string &cell = cells[std::size_t(row)][std::size_t(col)];
        return std::string_view(cell);
    };

    CellSpanReader reader(&storage);
    for (int col = 0; col < cols; ++col) {
        // The whole column, then stretches that begin inside blocks and end at the file's end.
        for (const auto &[first, last] :
             { std::pair(0, rows), std::pair(1, 1500), std::pair(rows - 700, rows),
               std::pair(rows - 1, rows) }) {
            const int from = first;
            const int to = last;
            int next = from;
            reader.forEachCellAtStorageRows(from, to, col, [&](int s, std::string_view bytes) {
                QCOMPARE(s, next++);
                const QByteArray where = "row " + QByteArray::number(s) + " col "
                    + QByteArray::number(col) + " of a walk from " + QByteArray::number(from);
                QVERIFY2(bytes == expected(s, col), where.constData());
            });
            QCOMPARE(next, to);
        }
    }
    // Row after row, which reads blocks of whole rows that grow as the reads go forward.
    for (int row = 0; row < rows; ++row) {
        for (int col = 0; col < cols; ++col) {
            const QByteArray where
                = "row " + QByteArray::number(row) + " col " + QByteArray::number(col);
            QVERIFY2(reader.cell(row, col) == expected(row, col), where.constData());
        }
    }
    for (const int row : { 0, 1, 777, rows / 2, rows - 2, rows - 1 }) {
        for (int col = 0; col < cols; ++col) {
            const CharVec single = storage.cellBytes(row, col);
            QCOMPARE(std::string_view(single.data(), single.size()), expected(row, col));
        }
    }
}

QTEST_GUILESS_MAIN(TestCellSpanReader)
#include "tst_cellspanreader.moc"
