/*
 * Checks that a table's edits survive being written as a recovery body and read back, and that
 * malformed bodies, bad file parameters and failed baseline copies end in a RecoveryError. Bodies
 * come either from a container's own writer or from Bytes and Body, which lay out each record by
 * hand so that one part can be spoiled at a time. A body holds edits only, so a container must
 * load the same CSV text before it reads one, and several tests then look at the container's
 * internal tables as well as at its cells. The later tests cover the copy and digest of the source
 * bytes, and the CSV writer with its quoting, byte order marks, progress reports and cancelling.
 */
#include "core/recoveryarchive.h"
#include "core/recoveryerror.h"
#include "support/containerfixture.h"
#include "support/testfiles.h"
#include "core/threadpool.h"
#include "table/storage/editabledatacontainer.h"
#include "table/storage/recoverystatebytes.h"

#include "core/blockdigest.h"
#include <QBuffer>
#include <QCoreApplication>

#include <QCryptographicHash>
#include <QDataStream>
#include <QFileInfo>
#include <QJsonObject>
#include <QTest>

#include <functional>
#include <random>
#include <string>
#include <vector>

Q_DECLARE_METATYPE(QJsonObject)

namespace {

using Model = std::vector<std::vector<std::string>>;

// Expected where a value was read in full but breaks a rule, such as an index out of range. Tests
// compare messages, so the context and the text must match those of the thrown error to the
// letter.
QString invalidText()
{
    return QCoreApplication::translate("Recovery",
                                       "The recovery snapshot contains invalid table data.");
}

// Expected where the bytes end early, and also for several counts and lengths that exceed their
// limit, such as seven sparse cells in a block of 3 by 2. Which of the two messages a case expects
// is part of what is tested.
QString damagedText()
{
    return QCoreApplication::translate(
        "Recovery", "The recovery snapshot is damaged or uses an unsupported format.");
}

// Returns the body alone: nothing here adds the trailer, which readBody() has to append before the
// bytes can be read again.
QByteArray writeBody(const EditableDataContainer &container)
{
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    RecoveryArchive archive(&device, RecoveryArchive::Mode::Write);
    container.writeRecoveryState(archive);
    return device.data();
}

// Reads a body followed by a dummy trailer, as the archive lays it out; the message of the
// RecoveryError thrown, or empty when the body was accepted.
QString readBody(EditableDataContainer &container, const QByteArray &body)
{
    // QBuffer keeps a pointer to this array, so it has to be a named local that outlives the
    // device. The zeros only take up the trailer's place; a body that ends early must be reported
    // as damaged and not go on reading into them.
    QByteArray bytes = body + QByteArray(RecoveryArchive::trailerSize, '\0');
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    RecoveryArchive archive(&device, RecoveryArchive::Mode::Read);
    try {
        container.readRecoveryState(archive);
    } catch (const RecoveryError &error) {
        return error.message();
    }
    return QString();
}

// Cells are byte vectors in the container and std::string in the model; this and textOf() convert
// one to one, without any change of encoding.
CharVec bytesOf(const std::string &text)
{
    return CharVec(text.begin(), text.end());
}

std::string textOf(const CharVec &bytes)
{
    return std::string(bytes.begin(), bytes.end());
}

// Reads each cell through cellBytes() at its visible position, so mappings, overlay and added-cell
// tables all take part in the result. Two containers that store their edits differently still
// compare equal here if they show the same table.
Model cellsOf(const EditableDataContainer &c)
{
    Model cells(std::size_t(c.rowCount()), std::vector<std::string>(std::size_t(c.colCount())));
    for (int r = 0; r < c.rowCount(); ++r) {
        for (int col = 0; col < c.colCount(); ++col)
            cells[std::size_t(r)][std::size_t(col)] = textOf(c.cellBytes(r, col));
    }
    return cells;
}

// Writes the mapping out as one raw index per visible position, so that two mappings compare by
// what they map and not by how they are divided into chunks.
std::vector<int> mappingOf(const IndexMapping &mapping)
{
    std::vector<int> raw;
    for (int p = 0; p < mapping.size(); ++p)
        raw.push_back(mapping.map(p));
    return raw;
}

// Statistics compared as the values they stand for: a missing entry counts as zero.
template<typename T> std::vector<T> padded(std::vector<T> values, std::size_t size)
{
    // Growing first and then cutting zeros from the end gives one form for equal statistics: {5,
    // 0, 0} and {5} both become {5}, and a list of zeros becomes empty. Zeros between other values
    // stay, since the position says which entry a value belongs to.
    values.resize(std::max(values.size(), size), T(0));
    while (!values.empty() && values.back() == T(0))
        values.pop_back();
    return values;
}

// The first difference of the recovered state, or empty.
QString difference(const EditableDataContainer &a, const EditableDataContainer &b)
{
    if (a.rowCount() != b.rowCount() || a.colCount() != b.colCount()
        || a.rawRowCount != b.rawRowCount || a.rawColCount != b.rawColCount
        || a.loadedRowCount != b.loadedRowCount || a.loadedColCount != b.loadedColCount
        || a.delimiterLength != b.delimiterLength || a.loadParsingStandard != b.loadParsingStandard)
        return QStringLiteral("counts");
    if (mappingOf(a.rowMapping) != mappingOf(b.rowMapping))
        return QStringLiteral("row mapping");
    if (mappingOf(a.colMapping) != mappingOf(b.colMapping))
        return QStringLiteral("column mapping");
    if (cellsOf(a) != cellsOf(b))
        return QStringLiteral("cells");
    // Size 0 asks for no padding, so only the zeros at the end are dropped from both sides. The
    // generic parameters let one lambda serve both the count and the byte-sum vectors.
    const auto same = [](const auto &x, const auto &y) { return padded(x, 0) == padded(y, 0); };
    if (!same(a.baseCellCounts, b.baseCellCounts) || !same(a.baseCellByteSums, b.baseCellByteSums))
        return QStringLiteral("base statistics");
    if (!same(a.addedRowsBaseCellCounts, b.addedRowsBaseCellCounts)
        || !same(a.addedRowsBaseCellByteSums, b.addedRowsBaseCellByteSums))
        return QStringLiteral("added-row statistics");
    if (!same(a.addedColsCellCounts, b.addedColsCellCounts)
        || !same(a.addedColsCellByteSums, b.addedColsCellByteSums))
        return QStringLiteral("added-column statistics");
    if (!same(a.addedRowsAddedColsCellCounts, b.addedRowsAddedColsCellCounts)
        || !same(a.addedRowsAddedColsCellByteSums, b.addedRowsAddedColsCellByteSums))
        return QStringLiteral("added-corner statistics");
    return QString();
}

// Little-endian pieces of a hand-made body.
class Bytes
{
public:
    // QDataStream writes big-endian unless told otherwise, so the order has to be set before the
    // first piece goes in.
    Bytes() { stream.setByteOrder(QDataStream::LittleEndian); }
    Bytes &i8(qint8 v) { return put(v); }
    Bytes &i32(qint32 v) { return put(v); }
    Bytes &i64(qint64 v) { return put(v); }
    // A 64-bit length followed by the bare bytes. Streaming the QByteArray with << would put Qt's
    // own 32-bit length in front, so writeRawData() is used; array("X") gives nine bytes, eight
    // for the length 1 and one for X.
    Bytes &array(const QByteArray &v)
    {
        i64(v.size());
        stream.writeRawData(v.constData(), int(v.size()));
        return *this;
    }
    // The reference points into this object. Callers chain from a temporary Bytes and must copy or
    // join the result within the same expression, as the Body members do when they initialise a
    // QByteArray.
    const QByteArray &data() const { return bytes; }

private:
    // The width written follows from T alone. That is why the public methods fix the type: a plain
    // literal passed to i64() becomes eight bytes, not the four of an int.
    template<typename T> Bytes &put(T v)
    {
        stream << v;
        return *this;
    }
    // Must stay declared before the stream, whose initialiser opens a buffer on it; members are
    // built in the order of their declaration.
    QByteArray bytes;
    QDataStream stream { &bytes, QIODevice::WriteOnly };
};

// A body over the small baseline "a,b / c,d / e,f" with one edited cell (1, 0) = "X";
// each case replaces one part.
struct Body
{
    // In order: loaded rows and columns, visible rows and columns, raw rows and columns, delimiter
    // length, parsing standard. The raw counts cover loaded and added lines together, so 3 and 2
    // here mean that nothing was added.
    QByteArray header = Bytes().i32(3).i32(2).i32(3).i32(2).i32(3).i32(2).i32(1).i32(0).data();
    // Entry count, chunk size, then for the single chunk its base and its number of explicit
    // values. With base 0 and no explicit values the entries run on from the base: 0, 1, 2.
    QByteArray rowMapping = Bytes().i32(3).i32(4096).i32(0).i32(0).data();
    QByteArray colMapping = Bytes().i32(2).i32(4096).i32(0).i32(0).data();
    // The number of values, then each with its length. Blocks refer to a value by its position in
    // this list, so X is value 0.
    QByteArray values = Bytes().i64(1).array("X").data();
    QByteArray blockSize = Bytes().i32(1024).data();
    // One block: key 0, extents 3 by 2, encoding 1 for sparse, one cell, then the pair of cell key
    // and value index. A cell key is column offset times 1024 plus row offset, so key 1 is row 1
    // of column 0, and index 0 makes it X.
    QByteArray blocks = Bytes().i64(1).i64(0).i32(3).i32(2).i8(1).i64(1).i32(1).i32(0).data();
    // Three tables, each with a list count and a row-entry count, both zero: added columns of base
    // rows, base columns of added rows, and the corner where added rows meet added columns.
    QByteArray tables = Bytes().i64(0).i64(0).i64(0).i64(0).i64(0).i64(0).data();

    // The format has no marks between the parts, so this order is the format. A part that is too
    // short makes the reader take the following part's bytes for its own.
    QByteArray join() const
    {
        return header + rowMapping + colMapping + values + blockSize + blocks + tables;
    }
};

// The first six arguments come in pairs of rows and columns: loaded, visible, raw. The defaults,
// delimiter length 1 and parsing standard 0, match the fixture's comma file, so only the cases
// about those two fields pass them.
QByteArray header(qint32 loadedRows, qint32 loadedCols, qint32 rows, qint32 cols, qint32 rawRows,
                  qint32 rawCols, qint32 delimiter = 1, qint32 standard = 0)
{
    return Bytes()
        .i32(loadedRows)
        .i32(loadedCols)
        .i32(rows)
        .i32(cols)
        .i32(rawRows)
        .i32(rawCols)
        .i32(delimiter)
        .i32(standard)
        .data();
}

// A block list with a count of 1 and one record. The content depends on the encoding: for 1 a
// 64-bit cell count and pairs of cell key and value index, for 0 one 32-bit index for each slot,
// where -1 marks a slot without an edit.
QByteArray oneBlock(qint64 key, qint32 rows, qint32 cols, qint8 encoding, const Bytes &content)
{
    return Bytes().i64(1).i64(key).i32(rows).i32(cols).i8(encoding).data() + content.data();
}

// A table record with one row entry: list count, the row, its length and its cells.
QByteArray oneRowTable(qint64 lists, qint32 row, qint64 length,
                       const std::vector<std::pair<qint32, QByteArray>> &cells)
{
    Bytes b;
    b.i64(lists).i64(1).i32(row).i64(length).i64(qint64(cells.size()));
    for (const auto &[index, bytes] : cells)
        b.i32(index).array(bytes);
    return b.data();
}

// No lists and no row entries; stands in for the tables that a case does not test, since the
// reader expects all three.
QByteArray emptyTable()
{
    return Bytes().i64(0).i64(0).data();
}

} // namespace

// Qt Test runs each private slot as a test, and calls a slot ending in _data first to fill the
// rows for the slot of the same name. The tests build their own containers and do not depend on
// each other's results.
class TestRecoveryState : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void roundTripAfterRandomEdits_data();
    void roundTripAfterRandomEdits();
    void handMadeBodyIsAccepted();
    void farAddedCellRoundTrips();
    void rejectsBody_data();
    void rejectsBody();
    void rejectsDuplicateBlockKey();
    void writeDuringBatchThrowsAndWritesNothing();
    void parametersRoundTrip();
    void rejectsParameters_data();
    void rejectsParameters();
    void missingParametersTakeDefaults();
    void baselineIsWrittenOnceAndNeverRewritten();
    void baselineHashMismatchThrows();
    void baselineWithoutBufferCopiesSourceFile();
    void baselineSkippedCases();
    void sourceDigestOnDemand();
    void writeCsvQuoteAll();
    void writeCsvUnitAlignedQuotes();
    void writeCsvNormalFormAndCancel();
    void writeCsvKeepsAFirstCellStartingWithAMark();

private:
    // One fixture serves all tests, so its directory is shared between them. A baseline file that
    // already exists is left alone by the container, so each test has to use a baseline name of
    // its own or it would find another test's copy.
    ContainerFixture fixture;
};

void TestRecoveryState::roundTripAfterRandomEdits_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("edits");
    // Whether the edits reach every record kind: sparse and dense blocks and all three tables.
    QTest::addColumn<bool>("everyRecord");
    QTest::newRow("few edits") << 11u << 20 << false;
    // Only this row asks for every record kind, and the check depends on the edits that this seed
    // happens to draw. Changing the seed, the count or the order of the draws below can make it
    // fail without any fault in the container.
    QTest::newRow("many edits") << 20261221u << 400 << true;
    QTest::newRow("another seed") << 777u << 250 << false;
}

void TestRecoveryState::roundTripAfterRandomEdits()
{
    QFETCH(quint32, seed);
    QFETCH(int, edits);
    QFETCH(bool, everyRecord);
    const QString seedText = QStringLiteral("seed %1").arg(seed);

    Model model;
    // With 1024 rows to a block, 2100 rows give three row blocks, the last one holding only rows
    // 2048 to 2099. This covers full blocks as well as one with a smaller extent.
    const QByteArray csv = ContainerFixture::gridCsv(2100, 3, &model);
    const QString file = fixture.writeCsv(csv);
    EditableDataContainer original;
    original.setFilePath(file);
    QVERIFY(original.loadCSV());

    // The last row block edited in full: a dense block record whatever follows.
    for (int r = 2048; r < 2100; ++r) {
        for (int c = 0; c < 3; ++c) {
            const std::string value = "p" + std::to_string(r) + "_" + std::to_string(c);
            QVERIFY(original.setCellBytes(r, c, bytesOf(value)));
            model[std::size_t(r)][std::size_t(c)] = value;
        }
    }

    std::mt19937 random(seed);
    // The C++ standard fixes the output of mt19937 but not that of its distributions, so a plain
    // remainder makes a seed stand for the same edits with every library. For n of zero or less
    // the result is 0 and no number is drawn.
    const auto pick = [&](int n) { return n <= 0 ? 0 : int(random() % unsigned(n)); };
    const auto cols = [&] { return model.empty() ? 0 : int(model.front().size()); };
    for (int step = 0; step < edits; ++step) {
        const int rows = int(model.size());
        const int width = cols();
        const int op = pick(10);
        switch (op) {
        case 0:
        case 1:
        case 2: {
            // A cell anywhere, also a little beyond the table, so that rows and columns grow.
            const int r = pick(4) == 0 ? std::max(rows - 2, 0) + pick(4) : pick(rows + 3);
            const int c = pick(width + 2);
            // About one value in five is empty, which clears a cell inside the table. The others
            // contain a quote character, so that a byte with a meaning in CSV passes through the
            // overlay too.
            const std::string value
                = pick(5) == 0 ? std::string() : "v" + std::to_string(step) + "\"q";
            QVERIFY(original.setCellBytes(r, c, bytesOf(value)));
            // Writing nothing beyond the table does not grow it.
            if (value.empty() && (r >= rows || c >= width))
                break;
            // New rows get the present width first, and only then are all rows widened together.
            // The model has to stay rectangular, because cols() looks at the first row alone.
            if (r >= int(model.size()))
                model.resize(std::size_t(r) + 1, std::vector<std::string>(std::size_t(cols())));
            if (c >= cols()) {
                for (auto &row : model)
                    row.resize(std::size_t(c) + 1);
            }
            model[std::size_t(r)][std::size_t(c)] = value;
            break;
        }
        case 3: {
            const int at = pick(rows + 1);
            const int n = 1 + pick(3);
            QVERIFY(original.insertRows(at, n));
            model.insert(model.begin() + at, std::size_t(n),
                         std::vector<std::string>(std::size_t(width)));
            break;
        }
        case 4: {
            if (rows < 2)
                break;
            const int at = pick(rows - 1);
            // The number removed is at most three and at most what is left from `at` on: with 2100
            // rows and `at` 2098 it is 1 or 2, so the range does not run past the end.
            const int n = 1 + pick(std::min(3, rows - at));
            QVERIFY(original.removeRows(at, n));
            model.erase(model.begin() + at, model.begin() + at + n);
            break;
        }
        case 5: {
            if (rows < 2)
                break;
            const int from = pick(rows);
            const int to = pick(rows);
            original.moveRow(from, to);
            // Removing first and inserting afterwards makes `to` the row's final position, which
            // is the meaning the container's moveRow() is checked against. With three rows a, b,
            // c, moving 0 to 2 gives b, c, a.
            auto row = model[std::size_t(from)];
            model.erase(model.begin() + from);
            model.insert(model.begin() + to, row);
            break;
        }
        case 6: {
            const int at = pick(width + 1);
            QVERIFY(original.insertCols(at, 1));
            for (auto &row : model)
                row.insert(row.begin() + at, std::string());
            break;
        }
        case 7: {
            // The last column is kept, so the table stays at least one column wide. The patch edit
            // below relies on this when it writes to column 0.
            if (width < 2)
                break;
            const int at = pick(width);
            QVERIFY(original.removeCols(at, 1));
            for (auto &row : model)
                row.erase(row.begin() + at);
            break;
        }
        case 8: {
            if (width < 2)
                break;
            const int from = pick(width);
            const int to = pick(width);
            original.moveCol(from, to);
            for (auto &row : model) {
                const std::string cell = row[std::size_t(from)];
                row.erase(row.begin() + from);
                row.insert(row.begin() + to, cell);
            }
            break;
        }
        default: {
            // A dense patch of edits inside one block.
            const int r0 = pick(std::max(rows - 40, 1));
            // At most 40 neighbouring rows of the first column, fewer when the table ends earlier.
            // Rows are visible positions, so after moves and inserts they may lie in different
            // blocks or in the added rows.
            for (int r = r0; r < std::min(rows, r0 + 40); ++r) {
                const std::string value = "p" + std::to_string(r);
                QVERIFY(original.setCellBytes(r, 0, bytesOf(value)));
                model[std::size_t(r)][0] = value;
            }
            break;
        }
        }
        // The whole table is compared after every step. An edit that spoils a distant cell is then
        // reported with its own step and kind, instead of showing up only after the round trip.
        QVERIFY2(cellsOf(original) == model,
                 qPrintable(seedText + QStringLiteral(": edit %1 of kind %2").arg(step).arg(op)));
    }

    if (everyRecord) {
        int sparse = 0;
        int dense = 0;
        for (const quint64 key : original.overlay.blockKeys()) {
            const CellOverlay::BlockState state = original.overlay.blockState(key);
            const quint64 used = original.overlay.blockEntries(key).size();
            // A sparse record spends 8 bytes on each used cell, a dense one 4 bytes on each slot
            // of its extents; the smaller wins, and a tie counts as dense. A block of 52 by 3 with
            // all 156 slots used would need 1248 bytes sparse against 624 dense.
            ++(used * 8 < quint64(state.rowExtent) * quint64(state.colExtent) * 4 ? sparse : dense);
        }
        // A table can consist of lists with only empty cells in them, which would leave cell
        // records untested, so at least one cell with bytes is asked for.
        const auto holdsCells = [](const std::vector<std::vector<CharVec>> &table) {
            return std::any_of(table.begin(), table.end(), [](const std::vector<CharVec> &list) {
                return std::any_of(list.begin(), list.end(),
                                   [](const CharVec &cell) { return !cell.empty(); });
            });
        };
        QVERIFY2(sparse > 0 && dense > 0, qPrintable(seedText));
        QVERIFY2(holdsCells(original.addedColsOfBaseRows), qPrintable(seedText));
        QVERIFY2(holdsCells(original.addedRowsBaseCols), qPrintable(seedText));
        QVERIFY2(holdsCells(original.addedRowsAddedCols), qPrintable(seedText));
    }

    const QByteArray body = writeBody(original);
    EditableDataContainer restored;
    // The body does not carry the unedited cells. The second container must first load the same
    // file, both to supply them and because the loaded counts in the header have to agree.
    restored.setFilePath(file);
    QVERIFY(restored.loadCSV());
    const QString failure = readBody(restored, body);
    QVERIFY2(failure.isEmpty(), qPrintable(seedText + QStringLiteral(": ") + failure));
    const QString diff = difference(original, restored);
    QVERIFY2(diff.isEmpty(), qPrintable(seedText + QStringLiteral(": differs in ") + diff));
    // Blocks are written in key order, so the second body is byte for byte the first.
    QVERIFY2(writeBody(restored) == body, qPrintable(seedText + QStringLiteral(": second write")));
    // Made in pieces over the pool, or taken into memory, the bytes are the same.
    RecoveryStateBytes::setTinyPiecesForTesting(true);
    ThreadPool::setSmallestBlock(1);
    const QByteArray inPieces = writeBody(original);
    RecoveryStateBytes taken;
    // The second argument is the most bytes that may be taken. Exactly the body's size has to be
    // enough, and one byte less has to be refused.
    const bool fits = original.takeRecoveryState(taken, body.size(), {});
    const bool refused = !original.takeRecoveryState(taken, body.size() - 1, {});
    RecoveryStateBytes::setTinyPiecesForTesting(false);
    ThreadPool::setSmallestBlock(0);
    QVERIFY2(inPieces == body, qPrintable(seedText + QStringLiteral(": in pieces")));
    QVERIFY(fits && refused);
    // The refused call was given the same object, so it is filled again before its contents are
    // checked.
    QVERIFY(original.takeRecoveryState(taken, body.size(), {}));
    QCOMPARE(taken.size, qint64(body.size()));
    // Where the pieces are divided is not laid down; only their order and their joined bytes are.
    QByteArray joined;
    for (const QByteArray &piece : taken.pieces)
        joined += piece;
    QVERIFY2(joined == body, qPrintable(seedText + QStringLiteral(": taken")));

    // The restored table goes on being edited like the original.
    QVERIFY(restored.setCellBytes(0, 0, bytesOf("after")));
    QCOMPARE(textOf(restored.cellBytes(0, 0)), std::string("after"));
}

void TestRecoveryState::handMadeBodyIsAccepted()
{
    EditableDataContainer c;
    QVERIFY(fixture.load(c, "a,b\nc,d\ne,f\n"));
    // Taken before the read, so that the comparison below shows an increase caused by the read and
    // not by the load.
    const quint64 loadedCount = c.resetCount();
    QCOMPARE(readBody(c, Body().join()), QString());
    // The writer lays the body out as it is read.
    QCOMPARE(writeBody(c), Body().join());
    // The overlay was replaced, so slots recorded against the loaded contents are stale.
    QVERIFY(c.resetCount() > loadedCount);
    QCOMPARE(textOf(c.cellBytes(1, 0)), std::string("X"));
    QCOMPARE(textOf(c.cellBytes(1, 1)), std::string("d"));
    // These statistics follow from the edits and were not in the hand-made body as such: one
    // edited cell in column 0, with one byte.
    QCOMPARE(c.baseCellCounts[0], 1);
    QCOMPARE(c.baseCellByteSums[0], quint64(1));
}

void TestRecoveryState::farAddedCellRoundTrips()
{
    // Hundreds of thousands of empty row lists and cells before the one edit: within the bound
    // on empty lists, so a real table of this shape restores.
    const QString file = fixture.writeCsv("a,b\nc,d\n");
    EditableDataContainer original;
    original.setFilePath(file);
    QVERIFY(original.loadCSV());
    // The three edits reach one added-cell table each. The file has 2 rows and 2 columns, so row
    // 300000 with column 1 is an added row, row 1 with column 200000 an added column, and the last
    // one is added in both directions.
    QVERIFY(original.setCellBytes(300000, 1, bytesOf("far")));
    QVERIFY(original.setCellBytes(1, 200000, bytesOf("wide")));
    QVERIFY(original.setCellBytes(300001, 200001, bytesOf("corner")));
    const QByteArray body = writeBody(original);
    // The limit shows that empty lists and cells are counted and not written one by one; a single
    // byte for each of the added rows would already come to about 300000.
    QVERIFY(body.size() < 4096);

    EditableDataContainer restored;
    restored.setFilePath(file);
    QVERIFY(restored.loadCSV());
    QCOMPARE(readBody(restored, body), QString());
    QCOMPARE(restored.rowCount(), 300002);
    QCOMPARE(restored.colCount(), 200002);
    QCOMPARE(textOf(restored.cellBytes(300000, 1)), std::string("far"));
    QCOMPARE(textOf(restored.cellBytes(1, 200000)), std::string("wide"));
    QCOMPARE(textOf(restored.cellBytes(300001, 200001)), std::string("corner"));
    // The number of lists is compared as well, as empty lists at the end cannot be seen in the
    // cells.
    QCOMPARE(restored.addedRowsBaseCols.size(), original.addedRowsBaseCols.size());
    QCOMPARE(writeBody(restored), body);
}

void TestRecoveryState::rejectsBody_data()
{
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QString>("expected");
    const QString invalid = invalidText();
    const QString damaged = damagedText();
    // The body is joined when the row is added, so later changes to `b` do not reach rows that are
    // already there. An empty message stands for a body that must be accepted.
    const auto row = [](const char *name, const Body &b, const QString &message) {
        QTest::newRow(name) << b.join() << message;
    };
    Body b;

    // Header
    QTest::newRow("loaded rows one more, caught before the mapping is read")
        << header(4, 2, 3, 2, 4, 2) << invalid;
    QTest::newRow("loaded rows one fewer") << header(2, 2, 3, 2, 3, 2) << invalid;
    QTest::newRow("loaded columns differ") << header(3, 3, 3, 3, 3, 3) << invalid;
    QTest::newRow("header cut short") << QByteArray(Bytes().i32(3).i32(2).data()) << damaged;
    // Changes to `b` stay until it is reset, so each group starts from a valid body and then
    // overwrites the same part again and again. Without the reset a case could be rejected for the
    // fault of an earlier group.
    b = Body();
    b.header = header(3, 2, -1, 2, 3, 2);
    row("negative row count", b, invalid);
    b.header = header(3, 2, 3, -1, 3, 2);
    row("negative column count", b, invalid);
    b.header = header(3, 2, 4, 2, 3, 2);
    row("raw rows below the row count", b, invalid);
    b.header = header(3, 2, 3, 2, 3, 1);
    row("raw columns below the loaded columns", b, invalid);
    // 0x100001 is 1048577, one more than 1 MiB, so this is the smallest length that has to be
    // refused.
    b.header = header(3, 2, 3, 2, 3, 2, 0x100001);
    row("delimiter longer than 1 MiB", b, invalid);
    b.header = header(3, 2, 3, 2, 3, 2, -1);
    row("negative delimiter length", b, invalid);
    b.header = header(3, 2, 3, 2, 3, 2, 1, 5);
    row("parsing standard 5", b, invalid);

    // Mappings
    b = Body();
    b.rowMapping = Bytes().i32(2).i32(4096).i32(0).i32(0).data();
    row("mapping size differs from the row count", b, invalid);
    b.rowMapping = Bytes().i32(3).i32(0).data();
    row("chunk size 0", b, invalid);
    b.rowMapping = Bytes().i32(3).i32(1048577).i32(0).i32(0).data();
    row("chunk size above 1048576", b, invalid);
    // When a chunk lists explicit values, the first of them must repeat the base. Here the base is
    // 0 and the list starts with 1.
    b.rowMapping = Bytes().i32(3).i32(4096).i32(0).i32(2).i32(1).i32(2).data();
    row("first explicit value differs from the base", b, invalid);
    b.rowMapping = Bytes().i32(3).i32(4096).i32(0).i32(4).i32(0).i32(1).i32(2).i32(0).data();
    row("more explicit values than entries", b, invalid);
    // Raw indexes run from 0 to one below the raw count, so with three raw rows a base of 3 is the
    // first one out of range.
    b.rowMapping = Bytes().i32(3).i32(4096).i32(3).i32(0).data();
    row("base at the raw count", b, invalid);
    b.rowMapping = Bytes().i32(3).i32(4096).i32(-1).i32(0).data();
    row("negative base", b, invalid);
    b.rowMapping = Bytes().i32(3).i32(4096).i32(2).i32(3).i32(2).i32(3).i32(0).data();
    row("explicit value at the raw count", b, invalid);
    // One explicit value, 1, leaves two entries to the implicit run, which goes on with 2 and 3.
    // Three is the raw row count, so the fault lies in a number that is not written in the body at
    // all.
    b.rowMapping = Bytes().i32(3).i32(4096).i32(1).i32(1).i32(1).data();
    row("implicit run reaching the raw count", b, invalid);
    QTest::newRow("mapping cut short")
        << Body().header + Bytes().i32(3).i32(4096).i32(0).data() << damaged;
    b = Body();
    // The same limit for columns: two entries from base 1 give 1 and 2, and with two raw columns
    // the 2 is out of range.
    b.colMapping = Bytes().i32(2).i32(4096).i32(1).i32(0).data();
    row("column run reaching the raw count", b, invalid);

    // Overlay values
    b = Body();
    // Each value needs at least the eight bytes of its length, so a count of 1000 cannot be met by
    // what is left. Reporting this as damaged keeps the count from being used to reserve memory.
    b.values = Bytes().i64(1000).array("X").data();
    row("more values than bytes left", b, damaged);
    b.values = Bytes().i64(-1).data();
    row("negative value count", b, damaged);
    b.values = Bytes().i64(1).i64(qint64(1) << 40).data();
    row("value longer than the bytes left", b, damaged);
    // The literal is unsigned and turns into the positive 2147483649, not into a negative length.
    b.values = Bytes().i64(1).i64(0x80000001).data();
    row("value longer than 2 GiB", b, damaged);

    // Blocks
    b = Body();
    b.blockSize = Bytes().i32(512).data();
    row("block size 512", b, invalid);
    b = Body();
    // Three rows by two columns fit into a single block, so a second one cannot exist, whatever
    // its bytes say.
    b.blocks = Bytes().i64(2).data() + QByteArray(40, '\0');
    row("more blocks than the loaded area holds", b, damaged);
    // The upper half of a key is the row block and the lower half the column block. This key means
    // row block 1, which starts at row 1024, while only three rows are loaded; key 1 in the next
    // case means column block 1 in the same way.
    b.blocks = oneBlock(qint64(1) << 32, 3, 2, 1, Bytes().i64(1).i32(0).i32(0));
    row("block key beyond the loaded rows", b, invalid);
    b.blocks = oneBlock(1, 3, 2, 1, Bytes().i64(1).i32(0).i32(0));
    row("block key beyond the loaded columns", b, invalid);
    b.blocks = oneBlock(-1, 3, 2, 1, Bytes().i64(1).i32(0).i32(0));
    row("negative block key", b, invalid);
    b.blocks = oneBlock(0, 0, 2, 1, Bytes().i64(0));
    row("row extent 0", b, invalid);
    b.blocks = oneBlock(0, 3, 1025, 1, Bytes().i64(0));
    row("column extent 1025", b, invalid);
    b.blocks = oneBlock(0, 3, 2, 2, Bytes().i64(1).i32(0).i32(0));
    row("encoding 2", b, invalid);
    b.blocks = oneBlock(0, 3, 2, 1, Bytes().i64(2).i32(1).i32(0).i32(1).i32(0));
    row("sparse keys equal", b, invalid);
    b.blocks = oneBlock(0, 3, 2, 1, Bytes().i64(2).i32(2).i32(0).i32(1).i32(0));
    row("sparse keys descending", b, invalid);
    b.blocks = oneBlock(0, 3, 2, 1, Bytes().i64(1).i32(-5).i32(0));
    row("negative sparse key", b, invalid);
    // Key 2 is row offset 2 in column 0, and an extent of two rows allows only offsets 0 and 1.
    b.blocks = oneBlock(0, 2, 2, 1, Bytes().i64(1).i32(2).i32(0));
    row("sparse row offset not below the row extent", b, invalid);
    // Key 1024 is row offset 0 in column offset 1, which an extent of one column does not contain.
    b.blocks = oneBlock(0, 3, 1, 1, Bytes().i64(1).i32(1024).i32(0));
    row("sparse column offset not below the column extent", b, invalid);
    b.blocks = oneBlock(0, 3, 2, 1, Bytes().i64(1).i32(1).i32(-1));
    row("sparse index -1", b, invalid);
    b.blocks = oneBlock(0, 3, 2, 1, Bytes().i64(1).i32(1).i32(1));
    row("sparse index beyond the values", b, invalid);
    // Row 5 lies inside the stated extent of 8 but past the loaded rows 0 to 2, so the extents
    // alone are not enough to judge a cell.
    b.blocks = oneBlock(0, 8, 2, 1, Bytes().i64(1).i32(5).i32(0));
    row("sparse cell below the loaded rows", b, invalid);
    b.blocks = oneBlock(0, 3, 2, 1, Bytes().i64(7).i32(1).i32(0));
    row("sparse count above the extents", b, damaged);
    // A block without edits may not be stored, neither as an empty sparse list nor as a dense
    // block full of -1. This keeps a state to one form, on which comparing bodies byte by byte
    // depends.
    b.blocks = oneBlock(0, 3, 2, 1, Bytes().i64(0));
    row("sparse block without cells", b, invalid);
    b.blocks = oneBlock(0, 3, 2, 0, Bytes().i32(-1).i32(-1).i32(-1).i32(-1).i32(-1).i32(-1));
    row("dense block all -1", b, invalid);
    b.blocks = oneBlock(0, 3, 2, 0, Bytes().i32(-1).i32(1).i32(-1).i32(-1).i32(-1).i32(-1));
    row("dense index beyond the values", b, invalid);
    // With a single column the four slots are rows 0 to 3. Only the last one is used, and row 3
    // was not loaded.
    b.blocks = oneBlock(0, 4, 1, 0, Bytes().i32(-1).i32(-1).i32(-1).i32(0));
    row("dense slot below the loaded rows", b, invalid);
    // Three of six indexes are present. The tables are removed because their zero bytes would
    // otherwise be read as the indexes that are lacking.
    b.blocks = oneBlock(0, 3, 2, 0, Bytes().i32(-1).i32(0).i32(-1));
    b.tables.clear();
    row("dense block cut short", b, damaged);

    // Tables: added columns of base rows (at most 3 lists), added rows (none allowed here).
    b = Body();
    // Four raw columns against two loaded ones make two added columns, of which three columns in
    // total are visible. Lists in the first table may therefore hold up to two cells, one for each
    // raw added column.
    b.header = header(3, 2, 3, 3, 3, 4);
    b.colMapping = Bytes().i32(3).i32(4096).i32(0).i32(0).data();
    // The accepted case comes first and shows that the header and mapping used by the following
    // cases are valid, so that their errors must come from the table.
    b.tables = oneRowTable(3, 1, 2, { { 0, "n" } }) + emptyTable() + emptyTable();
    row("valid added-column table", b, QString());
    b.tables = oneRowTable(4, 1, 2, { { 0, "n" } }) + emptyTable() + emptyTable();
    row("more lists than loaded rows", b, damaged);
    b.tables = oneRowTable(3, 3, 2, { { 0, "n" } }) + emptyTable() + emptyTable();
    row("row index at the list count", b, invalid);
    b.tables = oneRowTable(3, 1, 3, { { 0, "n" } }) + emptyTable() + emptyTable();
    row("list longer than the added columns", b, damaged);
    b.tables = oneRowTable(3, 1, 2, { { 1, "n" }, { 0, "m" } }) + emptyTable() + emptyTable();
    row("cells descending", b, invalid);
    b.tables = oneRowTable(3, 1, 2, { { 1, "n" }, { 1, "m" } }) + emptyTable() + emptyTable();
    row("cells equal", b, invalid);
    b.tables = oneRowTable(3, 1, 2, { { 2, "n" } }) + emptyTable() + emptyTable();
    row("cell index at the list length", b, invalid);
    // Row entry 2 comes before row entry 1, each with one valid cell, so only the order is wrong.
    // Written by hand because oneRowTable() makes a single row entry.
    b.tables = Bytes()
                   .i64(3)
                   .i64(2)
                   .i32(2)
                   .i64(1)
                   .i64(1)
                   .i32(0)
                   .array("n")
                   .i32(1)
                   .i64(1)
                   .i64(1)
                   .i32(0)
                   .array("m")
                   .data()
        + emptyTable() + emptyTable();
    row("rows descending", b, invalid);
    // Raw and loaded rows are both 3 in this header, so the table of added rows may not have even
    // one list.
    b.tables = emptyTable() + oneRowTable(1, 0, 1, { { 0, "n" } }) + emptyTable();
    row("added rows where there are none", b, damaged);
    b.tables = emptyTable();
    row("tables cut short", b, damaged);

    // Empty lists without bytes behind them are bounded, whatever the raw counts claim.
    b = Body();
    // The raw count is raised to the largest 32-bit number so that the list count stays below the
    // added rows, 2147483632 against 2147483644. The comparison with the raw counts then lets it
    // pass, and only a separate bound on empty lists can stop it.
    b.header = header(3, 2, 3, 2, 0x7fffffff, 2);
    b.tables = emptyTable() + Bytes().i64(0x7ffffff0).i64(0).data() + emptyTable();
    row("two billion empty lists", b, invalid);
    b.header = header(3, 2, 3, 3, 3, 0x7fffffff);
    b.colMapping = Bytes().i32(3).i32(4096).i32(0).i32(0).data();
    // The same for a single list: its length fits the added columns, yet only one cell has bytes
    // behind it.
    b.tables = oneRowTable(3, 0, 0x7ffffff0, { { 5, "n" } }) + emptyTable() + emptyTable();
    row("a list of two billion empty cells", b, invalid);
}

void TestRecoveryState::rejectsBody()
{
    QFETCH(QByteArray, body);
    QFETCH(QString, expected);
    EditableDataContainer c;
    QVERIFY(fixture.load(c, "a,b\nc,d\ne,f\n"));
    QCOMPARE(readBody(c, body), expected);
}

void TestRecoveryState::rejectsDuplicateBlockKey()
{
    // Two row blocks are loaded, so two block records pass the count check.
    EditableDataContainer c;
    QVERIFY(fixture.load(c, ContainerFixture::gridCsv(1025, 2)));
    Body b;
    b.header = header(1025, 2, 1025, 2, 1025, 2);
    b.rowMapping = Bytes().i32(1025).i32(4096).i32(0).i32(0).data();
    const QByteArray record = Bytes().i64(0).i32(3).i32(2).i8(1).i64(1).i32(1).i32(0).data();
    // Key 1 << 32 is the second row block, which holds only row 1024. Cell key 1024 is column 1 at
    // row offset 0, hence the cell (1024, 1); both records refer to value 0, so they share the X.
    const QByteArray other
        = Bytes().i64(qint64(1) << 32).i32(1).i32(2).i8(1).i64(1).i32(1024).i32(0).data();
    b.blocks = Bytes().i64(2).data() + record + other;
    // The body with two different keys has to pass first. It shows that the count and both records
    // are acceptable, so the repeated key is the only reason left for the failure below.
    QCOMPARE(readBody(c, b.join()), QString());
    QCOMPARE(textOf(c.cellBytes(1024, 1)), std::string("X"));
    b.blocks = Bytes().i64(2).data() + record + record;
    QCOMPARE(readBody(c, b.join()), invalidText());
}

void TestRecoveryState::writeDuringBatchThrowsAndWritesNothing()
{
    EditableDataContainer c;
    QVERIFY(fixture.load(c, "a,b\nc,d\n"));
    // While a batch is open the overlay may not be written. The check has to come before the first
    // byte, or the device would be left with the beginning of a body.
    c.overlay.beginBatch();
    QVERIFY(c.setCellBytes(0, 0, bytesOf("x")));
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    RecoveryArchive archive(&device, RecoveryArchive::Mode::Write);
    QString message;
    try {
        c.writeRecoveryState(archive);
    } catch (const RecoveryError &error) {
        message = error.message();
    }
    QCOMPARE(message, invalidText());
    QCOMPARE(device.size(), qint64(0));
    c.overlay.endBatch();
    // The same archive is used again after the batch has ended, so the refused attempt must not
    // have left it unusable.
    c.writeRecoveryState(archive);
    QVERIFY(device.size() > 0);
}

void TestRecoveryState::parametersRoundTrip()
{
    EditableDataContainer a;
    // The two delimiters differ on purpose, one for opening and one for saving, so that mixing
    // them up would be noticed.
    a.setDelimiters(QStringLiteral(";;"), QStringLiteral("\t"));
    a.setEncoding(UTF16LE);
    a.setParsingStandard(SPARSE_QUOTES);
    a.setLineEnding(RECORD_SEPARATOR);
    a.writeBom = true;
    a.setSaveWithTrailingDelimiters(false);
    a.rowLimit = 1234;
    const QJsonObject json = a.fileParametersToJson();
    QCOMPARE(json.value(QStringLiteral("encoding")).toInt(), int(UTF16LE));
    QCOMPARE(json.value(QStringLiteral("delimiter_open")).toString(), QStringLiteral(";;"));

    EditableDataContainer b;
    b.applyFileParametersJson(json);
    QCOMPARE(b.fileParametersToJson(), json);
    // The encoded form is not compared as part of the JSON but worked out again when the
    // parameters are applied: two characters of two bytes each, low byte first. It needs both the
    // delimiter and the encoding to be set.
    QCOMPARE(b.encodedDelimiterOpen, (CharVec { ';', 0, ';', 0 }));
    QCOMPARE(b.codeUnitSize, 2);
}

void TestRecoveryState::rejectsParameters_data()
{
    QTest::addColumn<QJsonObject>("parameters");
    EditableDataContainer c;
    const QJsonObject valid = c.fileParametersToJson();
    // Changes one entry of an otherwise valid set, so that the rejection can only come from that
    // entry.
    const auto with = [&](const char *key, const QJsonValue &value) {
        QJsonObject p = valid;
        p.insert(QLatin1String(key), value);
        return p;
    };
    QTest::newRow("encoding 44 (automatic detection)") << with("encoding", 44);
    QTest::newRow("encoding 45") << with("encoding", 45);
    QTest::newRow("encoding -1") << with("encoding", -1);
    // The type has to be checked, not just the number: QJsonValue::toInt() gives 0 for a string,
    // and 0 is a valid encoding.
    QTest::newRow("encoding as text") << with("encoding", QStringLiteral("0"));
    QTest::newRow("line ending -1") << with("line_ending", -1);
    QTest::newRow("line ending 5") << with("line_ending", 5);
    QTest::newRow("parsing standard 5") << with("parsing_standard", 5);
    QJsonObject missing = valid;
    missing.remove(QStringLiteral("parsing_standard"));
    QTest::newRow("parsing standard missing") << missing;
}

void TestRecoveryState::rejectsParameters()
{
    QFETCH(QJsonObject, parameters);
    EditableDataContainer c;
    // A mark that the rejected parameters do not contain. If it is still there afterwards, no
    // delimiter was applied before the fault was found, so all checks must come before the first
    // change.
    c.setDelimiters(QStringLiteral("|"), QStringLiteral("|"));
    QString message;
    try {
        c.applyFileParametersJson(parameters);
    } catch (const RecoveryError &error) {
        message = error.message();
    }
    QCOMPARE(message, invalidText());
    // Nothing was applied.
    QCOMPARE(c.delimiterOpen, QStringLiteral("|"));
}

void TestRecoveryState::missingParametersTakeDefaults()
{
    EditableDataContainer c;
    // Set to something other than the defaults, because the lack of an entry has to reset a value
    // and not keep the one from before.
    c.rowLimit = 5;
    c.writeBom = true;
    c.applyFileParametersJson(QJsonObject { { QStringLiteral("encoding"), 0 },
                                            { QStringLiteral("parsing_standard"), 0 },
                                            { QStringLiteral("line_ending"), 1 } });
    // 2147483647 is the largest int, which amounts to no limit on the rows.
    QCOMPARE(c.rowLimit, 2147483647);
    QVERIFY(!c.writeBom);
    QVERIFY(!c.saveWithTrailingDelimiters);
    QVERIFY(c.delimiterOpen.isEmpty());
    QCOMPARE(c.lineEnding, int(UNIX));
}

void TestRecoveryState::baselineIsWrittenOnceAndNeverRewritten()
{
    const QByteArray csv = "a,b\nc,d\n";
    EditableDataContainer c;
    QVERIFY(fixture.load(c, csv));
    // Loading does not work out the digest; it is filled when the baseline is written or when
    // sourceDigest() is called.
    QVERIFY(c.sourceDigestValue.isEmpty());
    const QString baseline = fixture.path() + QStringLiteral("/baseline-once.csv");
    c.setRecoveryBaselinePaths(QString(), baseline);
    QList<int> reports;
    QVERIFY(c.preserveRecoveryBaseline([&](int p) {
        reports << p;
        return true;
    }));
    QCOMPARE(readFile(baseline), csv);
    QCOMPARE(c.sourceDigestValue, BlockDigest::ofBytes(csv.constData(), csv.size()));
    QVERIFY(reports.contains(100));

    // A later call, and one from a reloaded table, leave the existing file alone.
    QVERIFY(writeFile(baseline, "older copy"));
    QVERIFY(c.preserveRecoveryBaseline({}));
    EditableDataContainer other;
    QVERIFY(fixture.load(other, "x\n"));
    other.setRecoveryBaselinePaths(QString(), baseline);
    QVERIFY(other.preserveRecoveryBaseline({}));
    QCOMPARE(readFile(baseline), QByteArray("older copy"));
}

void TestRecoveryState::baselineHashMismatchThrows()
{
    EditableDataContainer c;
    QVERIFY(fixture.load(c, "a,b\n"));
    const QString baseline = fixture.path() + QStringLiteral("/baseline-mismatch.csv");
    c.setRecoveryBaselinePaths(QString(), baseline);
    // A digest that is already known is compared with the bytes being copied. This one belongs to
    // other bytes, so the copy must fail and no file may remain.
    c.sourceDigestValue = QCryptographicHash::hash("other bytes", QCryptographicHash::Sha256);
    QString message;
    try {
        c.preserveRecoveryBaseline({});
    } catch (const RecoveryError &error) {
        message = error.message();
    }
    // Only the end is compared, as the message may have text in front that says what failed.
    QVERIFY2(message.endsWith(invalidText()), qPrintable(message));
    QVERIFY(!QFileInfo::exists(baseline));

    // A cancel from the progress callback writes nothing either.
    c.sourceDigestValue.clear();
    try {
        c.preserveRecoveryBaseline([](int p) { return p < 0; });
        QFAIL("no cancel");
    } catch (const RecoveryError &error) {
        QVERIFY(error.message().contains(RecoveryError::canceled().message()));
    }
    QVERIFY(!QFileInfo::exists(baseline));
}

namespace {

// Serves its bytes from another file and holds none, as the stream-edit storage does.
class NoBufferContainer : public EditableDataContainer
{
public:
    QString source;
    QString sourceFilePath() const override { return source; }
};

} // namespace

void TestRecoveryState::baselineWithoutBufferCopiesSourceFile()
{
    // Three blocks of 1 MiB and 17 bytes over, so that the copy needs several reads and ends with
    // a partial one. The four reports expected below are one for each of these parts.
    const QByteArray csv(3 * 1048576 + 17, 'z');
    NoBufferContainer c;
    QVERIFY(fixture.load(c, "a\n"));
    c.source = fixture.writeCsv(csv);
    // Swapping with an empty temporary releases the loaded bytes, so the source file is the only
    // place left to read from. The size has to be set by hand, since it still belongs to the small
    // file that was loaded.
    FileBuffer().swap(c.buffer);
    c.fileSize = csv.size();
    c.fileHandlingMode = STREAM_EDIT;
    // Set because an unsaved stream-edit table that reads its own file keeps no baseline, as
    // baselineSkippedCases() checks.
    c.savedSinceLoad = true;
    const QString baseline = fixture.path() + QStringLiteral("/baseline-stream.csv");
    c.setRecoveryBaselinePaths(QString(), baseline);
    int reports = 0;
    QVERIFY(c.preserveRecoveryBaseline([&](int) {
        ++reports;
        return true;
    }));
    QCOMPARE(readFile(baseline), csv);
    QCOMPARE(c.sourceDigestValue, BlockDigest::ofBytes(csv.constData(), csv.size()));
    QVERIFY(reports >= 4);

    // An unreadable source names itself in the message.
    NoBufferContainer missing;
    QVERIFY(fixture.load(missing, "a\n"));
    FileBuffer().swap(missing.buffer);
    missing.source = fixture.path() + QStringLiteral("/gone.csv");
    missing.setFilePath(missing.source);
    // Any size above zero will do: an empty file keeps no baseline and would return before the
    // source is opened.
    missing.fileSize = 10;
    missing.setRecoveryBaselinePaths(QString(), fixture.path() + QStringLiteral("/b2.csv"));
    try {
        missing.preserveRecoveryBaseline({});
        QFAIL("no error");
    } catch (const RecoveryError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("gone.csv")), qPrintable(error.message()));
    }
}

void TestRecoveryState::baselineSkippedCases()
{
    // An unsaved stream-edit table that reads its own file has that file as its baseline.
    EditableDataContainer c;
    QVERIFY(fixture.load(c, "a\n"));
    const QString baseline = fixture.path() + QStringLiteral("/baseline-skip.csv");
    c.setRecoveryBaselinePaths(fixture.path() + QStringLiteral("/no-source.csv"), baseline);
    // The return value is true here although nothing is written. It says that there was no
    // failure, not that a baseline file exists.
    c.fileHandlingMode = STREAM_EDIT;
    QVERIFY(c.preserveRecoveryBaseline({}));
    QVERIFY(!QFileInfo::exists(baseline));
    // After a save the file on disk may no longer hold the loaded bytes, so from now on a copy is
    // needed, and the same call writes one.
    c.savedSinceLoad = true;
    QVERIFY(c.preserveRecoveryBaseline({}));
    QVERIFY(QFileInfo::exists(baseline));

    // An empty file and an empty baseline path keep nothing.
    EditableDataContainer empty;
    QVERIFY(fixture.load(empty, ""));
    const QString emptyBaseline = fixture.path() + QStringLiteral("/baseline-empty.csv");
    empty.setRecoveryBaselinePaths(QString(), emptyBaseline);
    QVERIFY(empty.preserveRecoveryBaseline({}));
    QVERIFY(!QFileInfo::exists(emptyBaseline));
    c.setRecoveryBaselinePaths(QString(), QString());
    QVERIFY(c.preserveRecoveryBaseline({}));
}

void TestRecoveryState::sourceDigestOnDemand()
{
    const QByteArray csv(2 * 1048576 + 5, 'q');
    EditableDataContainer c;
    QVERIFY(fixture.load(c, csv));
    QList<int> reports;
    const QByteArray digest = c.sourceDigest([&](int p) {
        reports << p;
        return true;
    });
    QCOMPARE(digest, BlockDigest::ofBytes(csv.constData(), csv.size()));
    // The digest reports after each MiB of the 2097157 bytes: 1048576 of them are 49.99 percent
    // and 2097152 are 99.99 percent, both rounded down, and the last five bytes bring it to 100.
    QCOMPARE(reports, (QList<int> { 49, 99, 100 }));
    // Known now: no second pass.
    reports.clear();
    // The stored digest is returned without a call to the callback, so a caller cannot count on
    // getting a report of 100.
    QCOMPARE(c.sourceDigest([&](int p) {
        reports << p;
        return true;
    }),
             digest);
    QVERIFY(reports.isEmpty());

    // Without a buffer the file the bytes come from is digested.
    NoBufferContainer s;
    QVERIFY(fixture.load(s, "a\n"));
    s.source = fixture.writeCsv(csv);
    FileBuffer().swap(s.buffer);
    s.fileSize = csv.size();
    QCOMPARE(s.sourceDigest({}), digest);

    EditableDataContainer cancelled;
    QVERIFY(fixture.load(cancelled, csv));
    try {
        cancelled.sourceDigest([](int) { return false; });
        QFAIL("no cancel");
    } catch (const RecoveryError &error) {
        QCOMPARE(error.message(), RecoveryError::canceled().message());
    }
    // A cancelled run must not store a partial digest, which later calls would return as the known
    // one.
    QVERIFY(cancelled.sourceDigestValue.isEmpty());
}

namespace {

QByteArray csvOf(const AbstractDataContainer &c, bool transposed, bool quoteAll)
{
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    c.writeCsv(device, transposed, {}, quoteAll);
    return device.data();
}

} // namespace

void TestRecoveryState::writeCsvQuoteAll()
{
    EditableDataContainer c;
    // Set before loading, and replaced by the line ending that the load finds: the expected lines
    // end in a bare \n. writeCsvNormalFormAndCancel() sets it after the load, where it holds.
    c.setLineEnding(WINDOWS);
    QVERIFY(fixture.load(c, "a,\"b\"\"x\"\nc,\n"));
    QCOMPARE(csvOf(c, false, true), QByteArray("\"a\",\"b\"\"x\"\n\"c\",\"\"\n"));
    // Transposed, the first output line is the first column. The empty cell is quoted as well, and
    // the inner quote is doubled just as in the normal direction.
    QCOMPARE(csvOf(c, true, true), QByteArray("\"a\",\"c\"\n\"b\"\"x\",\"\"\n"));
    // With an empty delimiter for saving, the opening delimiter is used.
    c.setDelimiters(QStringLiteral(","), QString());
    QCOMPARE(csvOf(c, false, true), QByteArray("\"a\",\"b\"\"x\"\n\"c\",\"\"\n"));
    c.setDelimiters(QStringLiteral(","), QStringLiteral(";"));
    c.writeBom = true;
    QCOMPARE(csvOf(c, false, true), QByteArray("\xEF\xBB\xBF\"a\";\"b\"\"x\"\n\"c\";\"\"\n"));

    EditableDataContainer empty;
    empty.writeBom = true;
    // A table without cells still writes its mark, and no line ending.
    QCOMPARE(csvOf(empty, false, true), QByteArray("\xEF\xBB\xBF"));
}

void TestRecoveryState::writeCsvKeepsAFirstCellStartingWithAMark()
{
    // The first cell begins with U+FEFF: a file written without a mark of its own must not
    // start with those bytes bare, or a reader takes them for the mark and the cell loses them.
    EditableDataContainer c;
    // Loading takes the first mark as the file's own and leaves the second in the cell. The
    // literal is divided before the letter a because a hex escape takes in all hex digits that
    // follow it, and a is one.
    QVERIFY(fixture.load(c,
                         "\xEF\xBB\xBF\xEF\xBB\xBF"
                         "a,b\nc,d\n"));
    QCOMPARE(c.cellBytes(0, 0), (CharVec { char(0xEF), char(0xBB), char(0xBF), 'a' }));
    // The case without a mark and without general quoting is the hard one, as the cell's own bytes
    // would then open the file. The other three put a mark or a quote in front of them.
    for (const bool bom : { false, true }) {
        for (const bool quoteAll : { false, true }) {
            c.writeBom = bom;
            const QByteArray written = csvOf(c, false, quoteAll);
            EditableDataContainer back;
            QVERIFY(fixture.load(back, written));
            QVERIFY2(back.cellBytes(0, 0) == c.cellBytes(0, 0), written.toHex(' ').constData());
            QCOMPARE(back.cellBytes(1, 1), (CharVec { 'd' }));
        }
    }
    EditableDataContainer plain;
    plain.setLineEnding(UNIX);
    QVERIFY(fixture.load(plain, "a,b\n"));
    plain.writeBom = false;
    // The counterpart: a first cell without such bytes stays unquoted.
    QCOMPARE(csvOf(plain, false, false), QByteArray("a,b\n"));
}

void TestRecoveryState::writeCsvUnitAlignedQuotes()
{
    // "∀一" in UTF-16LE is 00 22 00 4E: a quote's bytes across the unit boundary.
    const QString text = QStringLiteral("\u2200\u4E00");
    QByteArray file;
    // Low byte first, as UTF-16LE stores each unit: U+2200 becomes 00 22.
    const auto unit = [&](char16_t ch) {
        file.append(char(ch & 0xFF));
        file.append(char(ch >> 8));
    };
    for (const QChar ch : QString(text + QStringLiteral(",\n")))
        unit(ch.unicode());
    EditableDataContainer c;
    c.setEncoding(UTF16LE);
    QVERIFY(fixture.load(c, file));
    // The second and third bytes, 22 00, look like an encoded quote but belong to two characters.
    // A search that moves by single bytes would double them and spoil the text, so quotes may only
    // be looked for at even offsets.
    QCOMPARE(c.cellBytes(0, 0), (CharVec { 0x00, 0x22, 0x00, 0x4E }));

    file.clear();
    for (const QChar ch : QString(QStringLiteral("\"") + text + QStringLiteral("\",\"\"\n")))
        unit(ch.unicode());
    QCOMPARE(csvOf(c, false, true), file);
}

void TestRecoveryState::writeCsvNormalFormAndCancel()
{
    EditableDataContainer c;
    QVERIFY(fixture.load(c, "a,b\nc,\"d,e\"\n"));
    c.setLineEnding(WINDOWS);
    c.setSaveWithTrailingDelimiters(true);
    CharVec first;
    CharVec second;
    c.rowCsvBytes(first, 0, 2, {});
    c.rowCsvBytes(second, 1, 2, {});
    // The writer's output must equal the rows' own lines joined together, so the normal form has
    // one definition shared with rowCsvBytes(). The literal below then pins down that form itself.
    QByteArray expected(first.data(), qsizetype(first.size()));
    expected.append(second.data(), qsizetype(second.size()));
    QCOMPARE(csvOf(c, false, false), expected);
    QCOMPARE(expected, QByteArray("a,b\r\nc,\"d,e\"\r\n"));

    QList<int> reports;
    QBuffer device;
    device.open(QIODevice::WriteOnly);
    c.writeCsv(
        device, false,
        [&](int p) {
            reports << p;
            return true;
        },
        true);
    // The lines go out in blocks; each percent is told once, after the bytes that reach it.
    QCOMPARE(reports, (QList<int> { -1, 50, 100 }));

    QBuffer stopped;
    stopped.open(QIODevice::WriteOnly);
    try {
        c.writeCsv(
            stopped, false, [](int p) { return p < 50; }, true);
        QFAIL("no cancel");
    } catch (const RecoveryError &error) {
        QCOMPARE(error.message(), RecoveryError::canceled().message());
    }

    // A device that refuses the bytes gives its own reason.
    QBuffer closed;
    // Qt Test looks for this text exactly, and fails the test if the warning does not come.
    QTest::ignoreMessage(QtWarningMsg, "QIODevice::write (QBuffer): device not open");
    try {
        c.writeCsv(closed, false, {}, true);
        QFAIL("no write error");
    } catch (const RecoveryError &error) {
        QVERIFY(!error.message().isEmpty());
    }
}

// Needs no display, since only a core application is created. The moc file has to be included
// after it because the class with Q_OBJECT is defined in a source file and not in a header.
QTEST_GUILESS_MAIN(TestRecoveryState)
#include "tst_recovery_state.moc"
