// The save builds its lines in blocks on the pool: the bytes written must be those of a save
// on one thread whatever the blocks, for every storage, standard and encoding family, with
// edits, a sorted order, left-out rows and columns, trailing delimiters, a mark and a
// transposed table. The whole-table write of recovery snapshots and recovered files builds its
// lines the same way and is held to the same. Each table is random from a printed seed.

#include "storage_roundtrip.h"
#include "support/heldtext.h"
#include "support/threadcounts.h"

#include "core/utilities_fileparams.h"
#include "table/storage/abstractdatacontainer.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

namespace {

// A file that cannot be opened gives a marker instead of an empty array, which would look the same
// as a save that wrote nothing.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray("<unreadable>");
    return file.readAll();
}

// A short write counts as a failure too. The file is closed when the function returns, so the
// bytes are there for the load that follows.
bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The options of one save in sameBytes(). Row and column numbers in the two lists count from 0 in
// the table as it stands after the edits and the sort.
struct SaveShape
{
    bool transposed = false;
    bool trailing = true;
    bool bom = false;
    int lineEnding = UNIX;
    std::vector<int> skipRows;
    std::vector<int> skipCols;
};

// Takes each index below count with a chance of one in four, so the list holds no duplicates and
// may be empty.
std::vector<int> someOf(std::mt19937 &random, int count)
{
    std::vector<int> chosen;
    for (int i = 0; i < count; ++i) {
        if (random() % 4 == 0)
            chosen.push_back(i);
    }
    // Left-out lists come unsorted from the view.
    std::shuffle(chosen.begin(), chosen.end(), random);
    return chosen;
}

// The source loaded as RFC 4180, then given the standard to save under; the storages that edit
// get cells that need quoting and a shuffled row order, drawn from random.
bool prepare(AbstractDataContainer &storage, int kind, const QString &source,
             const QString &delimiter, int encoding, int standard, std::mt19937 &random)
{
    storage.setFilePath(source);
    // The first delimiter is the one the file is read with, the second the one it is saved with;
    // here they are the same.
    storage.setDelimiters(delimiter, delimiter);
    storage.setEncoding(EncodingType(encoding));
    storage.setParsingStandard(RFC_4180);
    storage.setLineEnding(UNIX);
    if (!storage.loadCSV())
        return false;
    storage.setParsingStandard(ParsingStandard(standard));
    const int rows = storage.rowCount();
    const int cols = storage.colCount();
    // The row and column counts are divisors below, so an empty table has to skip the edits. A
    // read-only storage skips them as well and takes nothing from random.
    if (kind != StorageRoundTrip::ReadOnly && rows > 0 && cols > 0) {
        // Edited cells hold pieces that need quoting, and the rows come in a sorted order.
        const std::vector<QString> &pieces = StorageRoundTrip::cellPieces(encoding);
        // At least one edit, then one for each ten cells: 20 rows of 5 columns get 1 + 100 / 10 =
        // 11. The same cell may be drawn twice, and the later text then replaces the earlier one.
        for (int i = 0; i < 1 + rows * cols / 10; ++i) {
            // Joins none to three pieces, so about a quarter of the edits empty their cell.
            QString text;
            for (int n = int(random() % 4); n > 0; --n)
                text += pieces[random() % pieces.size()];
            storage.setCellBytes(int(random() % rows), int(random() % cols),
                                 heldText(storage, text));
        }
        // Numbering the rows and then shuffling gives a full permutation: each row number occurs
        // exactly once.
        std::vector<int> order(std::size_t(storage.rowCount()));
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), random);
        storage.permuteRows(order);
    }
    return true;
}

// A table of texts as the reader shows them, written as RFC 4180 with LF line ends: the bytes
// every save of it must give, whatever its storage, blocks and threads.
using Texts = std::vector<std::vector<QByteArray>>;

// The reference writer for editedBlocks(), kept apart from the storages so that it does not share
// their mistakes. A cell is quoted only if it holds a comma, a quote, an LF or a CR, and quotes
// inside are doubled: x"y becomes "x""y". A lone space needs no quotes. The last row gets its LF
// too, and rows are not padded, so the caller passes rows of equal length.
QByteArray rfcBytes(const Texts &texts)
{
    QByteArray out;
    for (const std::vector<QByteArray> &row : texts) {
        for (std::size_t col = 0; col < row.size(); ++col) {
            const QByteArray &cell = row[col];
            if (col > 0)
                out += ',';
            if (cell.contains(',') || cell.contains('"') || cell.contains('\n')
                || cell.contains('\r'))
                out += '"' + QByteArray(cell).replace("\"", "\"\"") + '"';
            else
                out += cell;
        }
        out += '\n';
    }
    return out;
}

QByteArray randomText(std::mt19937 &random)
{
    // The first three pieces are plain and the draw below relies on that order. The pieces are
    // ASCII, so the same bytes serve as the model's text and as the cell bytes of a UTF-8 table.
    // None holds a CR, so line breaks inside cells are plain LFs.
    static const char *const pieces[] = { "a", "bc", "12", ",", "\"", "\n", " ", "x\"y" };
    QByteArray text;
    // Most cells plain, so that the save hands their bytes over as they lie.
    const int count = random() % 3 == 0 ? int(random() % 4) : 1;
    // Half of the draws take one of the three plain pieces, the other half any of the eight, four
    // of which need quoting. A cell of one piece therefore needs quotes about one time in four.
    for (int n = 0; n < count; ++n)
        text += pieces[random() % (random() % 2 ? 3 : 8)];
    return text;
}

// order[i] is the place item i moves to, not the place it comes from: order { 2, 0, 1 } turns a,
// b, c into b, c, a. The model in editedBlocks() matches the storages only while permuteRows() and
// permuteCols() read an order the same way. The order must be a full permutation, or some places
// would be left with default values.
template<typename T> void applyOrder(std::vector<T> &items, const std::vector<int> &order)
{
    std::vector<T> moved(items.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        moved[std::size_t(order[i])] = std::move(items[i]);
    items.swap(moved);
}

} // namespace

// sameBytes() compares saves with each other, on one thread against several and Stream Edit
// against Edit. The other two tests also hold the saves to bytes worked out without a storage:
// editedBlocks() to a model table, storedRows() to literals.
class TestStorageParallelSave : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameBytes_data();
    void sameBytes();
    void editedBlocks_data();
    void editedBlocks();
    void storedRows_data();
    void storedRows();
};

void TestStorageParallelSave::sameBytes_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("standard");
    QTest::addColumn<quint32>("seed");
    // Counted up before use, so the first row gets 9301. A row added in the middle shifts the
    // seeds of the rows after it, and with them their tables.
    quint32 seed = 9300;
    const std::vector<std::pair<int, const char *>> standards {
        { RFC_4180, "RFC 4180" },
        { SPARSE_QUOTES, "sparse quotes" },
        { ALL_QUOTES, "all quotes" },
        { DELIMITER, "delimiter only" },
        { ASCII_SEPARATED, "ASCII separated" },
    };
    for (int kind = 0; kind < StorageRoundTrip::KindCount; ++kind) {
        for (const int encoding : StorageRoundTrip::encodings()) {
            const QString name = Utilities::encodingTypeToString(EncodingType(encoding));
            for (const auto &[standard, standardName] : standards) {
                QTest::addRow("%s, %s, %s", StorageRoundTrip::kindName(kind), qPrintable(name),
                              standardName)
                    << kind << encoding << int(standard) << ++seed;
            }
        }
    }
}

void TestStorageParallelSave::sameBytes()
{
    QFETCH(int, kind);
    QFETCH(int, encoding);
    QFETCH(int, standard);
    QFETCH(quint32, seed);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // One generator supplies the delimiter, the table, the edit seed and the shapes in that order.
    // A draw added or removed here changes everything drawn after it for the same seed.
    std::mt19937 random(seed);
    const QString delimiter = random() % 2 ? QStringLiteral(",") : QStringLiteral("::");
    const StorageRoundTrip::Table table
        = StorageRoundTrip::randomTable(random, encoding, delimiter);
    const QString source = dir.filePath(QStringLiteral("source.csv"));
    QVERIFY(writeBytes(source, table.file.file));

    // Stream Edit reads its saved file back in, so every save starts from a fresh load with the
    // same edits and order.
    const quint32 editSeed = random();
    // Gathers the outcome of the loads made inside the lambdas, which return values and so cannot
    // use QVERIFY. Once false it stays false.
    bool loaded = true;
    auto prepared = [&](int storageKind) {
        // Starting again from editSeed gives each storage the same edits and the same row order,
        // which is what makes their saves comparable.
        std::mt19937 edits(editSeed);
        std::unique_ptr<AbstractDataContainer> storage = StorageRoundTrip::makeStorage(storageKind);
        // prepare() stands first in the condition so that it runs even after an earlier load has
        // failed.
        loaded = prepare(*storage, storageKind, source, delimiter, encoding, standard, edits)
            && loaded;
        return storage;
    };
    // Serves only to give the row and column counts for the left-out lists; the saves use storages
    // of their own.
    const std::unique_ptr<AbstractDataContainer> first = prepared(kind);
    QVERIFY(loaded);
    // Shape 0 is a plain save and shape 1 a transposed one. Shape 2 leaves out rows and columns
    // and drops trailing delimiters. Shape 3 leaves out rows and columns too, adds the mark and is
    // transposed about half the time.
    for (int shapeNumber = 0; shapeNumber < 4; ++shapeNumber) {
        SaveShape shape;
        shape.transposed = shapeNumber == 1 || (shapeNumber == 3 && random() % 2);
        shape.trailing = shapeNumber != 2;
        shape.bom = shapeNumber == 3;
        // Neither choice is the UNIX ending set for the load, so the save has to write an ending
        // other than the one configured then.
        shape.lineEnding = int(random() % 2 ? WINDOWS : RECORD_SEPARATOR);
        if (shapeNumber >= 2) {
            shape.skipRows = someOf(random, first->rowCount());
            shape.skipCols = someOf(random, first->colCount());
        }
        int saveNumber = 0;
        const auto saveOnce = [&](int storageKind) {
            const std::unique_ptr<AbstractDataContainer> storage = prepared(storageKind);
            storage->setSaveWithTrailingDelimiters(shape.trailing);
            storage->writeBom = shape.bom;
            storage->setLineEnding(LineEndingType(shape.lineEnding));
            // Before the save, which Stream Edit follows with a load of the saved file.
            QBuffer recoveryCopy;
            recoveryCopy.open(QIODevice::WriteOnly);
            storage->writeCsv(recoveryCopy, shape.transposed, {}, shapeNumber == 3);
            // Numbered by shape and save, so no save goes over the file of an earlier one.
            const QString path
                = dir.filePath(QStringLiteral("save-%1-%2.csv").arg(shapeNumber).arg(++saveNumber));
            const bool saved
                = storage->saveAs(path, false, shape.transposed, shape.skipRows, shape.skipCols);
            const QByteArray where = "seed " + QByteArray::number(seed) + ", shape "
                + QByteArray::number(shapeNumber) + ": ";
            // The seed and shape lead each string, so that a failed comparison shows how to repeat
            // the case. The bytes go in as hex because the file may be in any of the encodings and
            // hold control characters. The storage kind is left out, since strings of two kinds
            // are compared below.
            return QStringList { QString::fromLatin1(where + (saved ? "saved" : "failed")),
                                 QString::fromLatin1(where + readAll(path).toHex()),
                                 QString::fromLatin1(where + recoveryCopy.data().toHex()) };
        };
        compareOneAndSeveralThreads([&] { return saveOnce(kind); });
        // A failed QCOMPARE inside a helper returns from the helper only, so the failure has to be
        // asked for here to stop the remaining shapes.
        if (QTest::currentTestFailed())
            return;
        // Stream Edit reads each block's rows from its file ahead of building them, in file
        // order; the in-memory storage with the same edits and order reads none.
        if (kind == StorageRoundTrip::Stream) {
            // A smallest block of 3 makes even a small table split into several blocks, so that
            // Stream Edit's reading ahead crosses block borders.
            ThreadPool::setThreadLimit(4);
            ThreadPool::setSmallestBlock(3);
            const QStringList stream = saveOnce(kind);
            const QStringList memory = saveOnce(StorageRoundTrip::Edit);
            // The limits are put back before the comparison: QCOMPARE returns from the test when
            // it fails and would leave them set for the tests that follow.
            ThreadPool::setThreadLimit(0);
            ThreadPool::setSmallestBlock(0);
            QCOMPARE(stream, memory);
        }
        // Covers the loads made by saveOnce(), after the first check.
        QVERIFY(loaded);
    }
}

namespace {

// Whether the table has rows of several KiB, and whether the save is told to skip them.
enum LongRows { NoLongRows, LongRowsKept, LongRowsLeftOut };

} // namespace

void TestStorageParallelSave::editedBlocks_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    // Edited cells per thousand, before the sort and after it.
    QTest::addColumn<int>("perThousand");
    QTest::addColumn<bool>("movedCols");
    QTest::addColumn<int>("longRows");
    struct Shape
    {
        const char *name;
        int rows;
        int cols;
        int perThousand;
        bool movedCols;
        LongRows longRows = NoLongRows;
    };
    // The edit counts follow from size and rate. For 2600 rows of 6 columns at 4 per thousand, 62
    // edits are shared between two passes, 31 each; at 90 per thousand each pass has 702. Shapes
    // that do not name longRows get NoLongRows.
    const Shape shapes[] = {
        { "few edits per overlay block", 2600, 6, 4, false },
        { "many edits per overlay block", 2600, 6, 90, false },
        { "most cells edited", 2600, 6, 600, false },
        { "moved columns", 2600, 6, 90, true },
        { "two overlay column blocks", 40, 1100, 20, true },
        { "rows of very different lengths", 2600, 6, 20, false, LongRowsKept },
        { "long rows left out", 1200, 6, 20, false, LongRowsLeftOut },
    };
    // Read-only storages are not listed, because each case edits cells and moves rows.
    for (const int kind : { int(StorageRoundTrip::Edit), int(StorageRoundTrip::Stream) }) {
        for (const Shape &shape : shapes) {
            QTest::addRow("%s, %s", StorageRoundTrip::kindName(kind), shape.name)
                << kind << shape.rows << shape.cols << shape.perThousand << shape.movedCols
                << int(shape.longRows);
        }
    }
}

// The edits of a sorted table go through the overlay a block of lines at a time, and Stream
// Edit reads the rows of many blocks together in file order: the bytes must be the table's, on
// one thread, on several in small blocks and on every core, with edits made before the rows
// moved and after, edited cells that need quoting, and rows of a few KiB among short ones
// (left out, they leave the rows saved far apart in the file).
void TestStorageParallelSave::editedBlocks()
{
    QFETCH(int, kind);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, perThousand);
    QFETCH(bool, movedCols);
    QFETCH(int, longRows);
    // Worked out from the case's own figures, so adding or reordering cases leaves the seeds of
    // the others alone, unlike the counter in sameBytes_data().
    const quint32 seed = 9393u + quint32(rows + cols + perThousand + kind * 7 + int(movedCols));
    std::mt19937 random(seed);
    // The model table. It is first written out as the source file, then changed the way each
    // storage is changed, and at the end gives the expected bytes.
    Texts texts(static_cast<std::size_t>(rows),
                std::vector<QByteArray>(static_cast<std::size_t>(cols)));
    for (auto &row : texts) {
        for (QByteArray &cell : row)
            cell = randomText(random);
    }
    std::vector<char> isLong(static_cast<std::size_t>(rows), 0);
    // Left out, every other row is long, so that each row saved lies more than a page from
    // the next.
    const int longEvery = longRows == LongRowsLeftOut ? 2 : 13;
    for (int row = 0; longRows != NoLongRows && row < rows; row += longEvery) {
        // The lengths run from 4200 to 13200 bytes: row 0 gets 4200, row 13 gets 4200 + 6 * 1500 =
        // 13200.
        texts[std::size_t(row)][0] = QByteArray(4200 + (row % 7) * 1500, 'L');
        isLong[std::size_t(row)] = 1;
    }
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("source.csv"));
    // The source has to be written before the model is edited below, because the storages load it
    // and make the edits themselves.
    QVERIFY(writeBytes(source, rfcBytes(texts)));

    const quint32 editSeed = random();
    // Half of the rate, since edit() runs twice. The product is taken in 64 bits before it is
    // divided. Cells may be drawn more than once, so this counts writes, not distinct cells.
    const int edits = int(qint64(rows) * cols * perThousand / 1000 / 2);
    // The same edits and orders on the model and on each storage.
    const auto edit
        = [&](std::mt19937 &draw, const std::function<void(int, int, QByteArray)> &set) {
              for (int i = 0; i < edits; ++i) {
                  // Row and column are drawn in statements of their own. As arguments of one call
                  // their order would be up to the compiler.
                  const int row = int(draw() % unsigned(rows));
                  const int col = int(draw() % unsigned(cols));
                  set(row, col, randomText(draw));
              }
          };
    const auto orderOf = [](std::mt19937 &draw, int n) {
        std::vector<int> order(static_cast<std::size_t>(n));
        std::iota(order.begin(), order.end(), 0);
        std::shuffle(order.begin(), order.end(), draw);
        return order;
    };
    {
        // These steps and those in saveOnce() must stay the same and in the same order: edits, row
        // order, column order if columns move, edits. Both start from editSeed, so one extra draw
        // on either side would make the rest differ. The second pass addresses cells by their
        // places after the move.
        std::mt19937 draw(editSeed);
        const auto setText = [&](int row, int col, QByteArray text) {
            texts[std::size_t(row)][std::size_t(col)] = std::move(text);
        };
        edit(draw, setText);
        const std::vector<int> rowOrder = orderOf(draw, rows);
        applyOrder(texts, rowOrder);
        // The flags travel with their rows, so the left-out list below holds row numbers of the
        // sorted table, the ones saveAs() is given.
        applyOrder(isLong, rowOrder);
        if (movedCols) {
            const std::vector<int> colOrder = orderOf(draw, cols);
            for (auto &row : texts)
                applyOrder(row, colOrder);
        }
        edit(draw, setText);
    }
    // Filled in ascending order, which the binary search below depends on. It stays empty unless
    // long rows are left out.
    std::vector<int> leftOut;
    for (int row = 0; longRows == LongRowsLeftOut && row < rows; ++row) {
        if (isLong[std::size_t(row)])
            leftOut.push_back(row);
    }
    Texts saved;
    for (int row = 0; row < rows; ++row) {
        if (!std::binary_search(leftOut.begin(), leftOut.end(), row))
            saved.push_back(texts[std::size_t(row)]);
    }
    const QByteArray expected = rfcBytes(saved);

    int saveNumber = 0;
    // Answers with a verdict rather than the bytes: one fixed text when the file matches the
    // model, otherwise the first difference. That keeps the failure message short for tables of
    // thousands of rows.
    const auto saveOnce = [&]() -> QString {
        // A fresh storage for each save, because the edits and moves must be applied once to the
        // table as loaded.
        std::unique_ptr<AbstractDataContainer> storage = StorageRoundTrip::makeStorage(kind);
        storage->setFilePath(source);
        storage->setDelimiters(QStringLiteral(","), QStringLiteral(","));
        storage->setEncoding(UTF8);
        storage->setParsingStandard(RFC_4180);
        storage->setLineEnding(UNIX);
        if (!storage->loadCSV())
            return QStringLiteral("load failed: ") + storage->loadErrorText;
        std::mt19937 draw(editSeed);
        const auto setText = [&](int row, int col, QByteArray text) {
            storage->setCellBytes(row, col, CharVec(text.begin(), text.end()));
        };
        edit(draw, setText);
        storage->permuteRows(orderOf(draw, rows));
        if (movedCols)
            storage->permuteCols(orderOf(draw, cols));
        edit(draw, setText);
        const QString path = dir.filePath(QStringLiteral("save-%1.csv").arg(++saveNumber));
        if (!storage->saveAs(path, false, false, leftOut, {}))
            return QStringLiteral("save failed: ") + storage->errorText;
        const QByteArray saved = readAll(path);
        if (saved == expected)
            return QStringLiteral("as the table");
        // Stops at the first differing byte or at the end of the shorter array. If the save is
        // merely cut short, at equals its size and the hex shown for it is empty.
        qsizetype at = 0;
        while (at < saved.size() && at < expected.size() && saved[at] == expected[at])
            ++at;
        return QStringLiteral("seed %1: differs at byte %2: %3 where the table gives %4")
            .arg(seed)
            .arg(at)
            .arg(QString::fromLatin1(saved.mid(at, 40).toHex()),
                 QString::fromLatin1(expected.mid(at, 40).toHex()));
    };
    compareOneAndSeveralThreads([&] { return QStringList { saveOnce() }; });
    // The comparison above only shows that the saves agree, which they would also do if each
    // failed in the same way. This one demands the model's bytes.
    QCOMPARE(saveOnce(), QStringLiteral("as the table"));
}

namespace {

// What a case changes between the load and the save.
enum Tweak {
    // Keeps the settings of the load for the save. The case may still bring edits of its own.
    AsLoaded,
    // Drops the empty cells at the end of a row with their delimiters: "e,," is saved as "e".
    NoTrailing,
    AllQuotes,
    SparseQuotes,
    DelimiterOnly,
    // Read with a comma and saved with a semicolon, so cells holding a semicolon come to need
    // quotes.
    OtherSaveDelimiter,
    WindowsEnds,
    RecordEnds,
    LeftOutColumn,
    // Reverses the columns.
    MovedColumns,
    EditedCell,
    // This one and the next change how the file is read as well, not just how it is saved.
    Utf16,
    LongDelimiter,
};

} // namespace

void TestStorageParallelSave::storedRows_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("tweak");
    QTest::addColumn<QByteArray>("expected");
    // Each "row col value", made after the load.
    QTest::addColumn<QByteArrayList>("edits");
    struct Case
    {
        const char *name;
        QByteArray file;
        Tweak tweak;
        QByteArray expected;
        // Applied in the order listed, so a later edit of the same cell wins. That is how one case
        // sets a cell to x and then back to the loaded "b,c".
        QByteArrayList edits = {};
    };
    // Three cases traced. In "a"b the quote closes early, so the cell is the text "a"b with its
    // quotes; these are doubled and the whole is quoted, giving """a""b". A lone CR ends a row on
    // load, so a, CR, b,c,d becomes a row of one cell, padded to "a,,", and a row "b,c,d". In
    // "a;x,b;y,c" there are as many semicolons as gaps between cells, so counting save delimiters
    // cannot tell that the two cells need quotes.
    const Case cases[] = {
        { "plain rows", "a,b,c\nd,e,f\n", AsLoaded, "a,b,c\nd,e,f\n" },
        { "an empty cell", "a,,c\nd,e,f\n", AsLoaded, "a,,c\nd,e,f\n" },
        { "quoted where no quote is needed", "\"a\",b,c\nd,e,f\n", AsLoaded, "a,b,c\nd,e,f\n" },
        { "quoted late in the row", "a,b,\"c\"\nd,e,f\n", AsLoaded, "a,b,c\nd,e,f\n" },
        { "doubled quotes and a line break", "\"x\"\"y\",\"p\nq\",c\nd,e,f\n", AsLoaded,
          "\"x\"\"y\",\"p\nq\",c\nd,e,f\n" },
        { "a field quoted around a delimiter", "\"a,b\",c,d\ne,f,g\n", AsLoaded,
          "\"a,b\",c,d\ne,f,g\n" },
        { "an empty quoted field", "\"\",b,c\nd,e,f\n", AsLoaded, ",b,c\nd,e,f\n" },
        { "a quote closing before the cell ends", "\"a\"b,c,d\ne,f,g\n", AsLoaded,
          "\"\"\"a\"\"b\",c,d\ne,f,g\n" },
        { "a quoted line break saved with CR LF", "\"p\nq\",b,c\nd,e,f\n", WindowsEnds,
          "\"p\nq\",b,c\r\nd,e,f\r\n" },
        { "doubled quotes, delimiter only", "\"x\"\"y\",b,c\nd,e,f\n", DelimiterOnly,
          "x\"y,b,c\nd,e,f\n" },
        { "quoted fields, sparse quotes", "\"a\",b,\"c,d\"\ne,f,g\n", SparseQuotes,
          "a,b,\"c,d\"\ne,f,g\n" },
        { "quoted fields in a short row", "\"a\",\"b\"\nc,d,e\n", AsLoaded, "a,b,\nc,d,e\n" },
        { "a quoted piece inside a plain field", "a\"b\",c,d\ne,f,g\n", AsLoaded,
          "\"a\"\"b\"\"\",c,d\ne,f,g\n" },
        { "as many save delimiters as gaps", "a;x,b;y,c\nd,e,f\n", OtherSaveDelimiter,
          "\"a;x\";\"b;y\";c\nd;e;f\n" },
        { "a quote inside a plain field", "a\"b,c,d\ne,f,g\n", AsLoaded,
          "\"a\"\"b\",c,d\ne,f,g\n" },
        { "a lone CR", "a\rb,c,d\ne,f,g\n", AsLoaded, "a,,\nb,c,d\ne,f,g\n" },
        { "a record separator",
          "a\x1e"
          "b,c,d\ne,f,g\n",
          AsLoaded, "a,,\nb,c,d\ne,f,g\n" },
        { "a row shorter than the table", "a,b,c\nd\ne,f\n", AsLoaded, "a,b,c\nd,,\ne,f,\n" },
        { "short rows without trailing delimiters", "a,b,c\nd\ne,,\n", NoTrailing,
          "a,b,c\nd\ne\n" },
        { "all quotes", "a,b,c\nd,e,f\n", AllQuotes, "\"a\",\"b\",\"c\"\n\"d\",\"e\",\"f\"\n" },
        { "sparse quotes", "a,b,c\nd,e\"x,f\n", SparseQuotes, "a,b,c\nd,e\"x,f\n" },
        { "delimiter only", "\"a,b\",c,d\ne,f,g\n", DelimiterOnly, "a,b,c,d\ne,f,g\n" },
        { "another save delimiter", "a;x,b,c\nd,e,f\n", OtherSaveDelimiter,
          "\"a;x\";b;c\nd;e;f\n" },
        { "CR LF saved", "a,b,c\nd,e,f\n", WindowsEnds, "a,b,c\r\nd,e,f\r\n" },
        { "CR LF loaded", "a,b,c\r\nd,e,f\r\n", AsLoaded, "a,b,c\nd,e,f\n" },
        { "record separators saved", "a,b,c\nd,e,f\n", RecordEnds,
          "a,b,c\x1e"
          "d,e,f\x1e"
          "" },
        { "a column left out", "a,b,c\nd,e,f\n", LeftOutColumn, "a,c\nd,f\n" },
        { "moved columns", "a,b,c\nd,e,f\n", MovedColumns, "c,b,a\nf,e,d\n" },
        { "an edited cell", "a,b,c\nd,e,f\n", EditedCell, "a,x,c\nd,e,f\n" },
        { "UTF-16", "a,b,c\nd,\"e\",f\n", Utf16, "a,b,c\nd,e,f\n" },
        { "a long delimiter", "a::b::c\nd::\"e\"::f\n", LongDelimiter, "a::b::c\nd::e::f\n" },
        { "an edit in the first field", "a,b,c\nd,e,f\n", AsLoaded, "x,b,c\nd,e,f\n", { "0 0 x" } },
        { "an edit in the last field", "a,b,c\nd,e,f\n", AsLoaded, "a,b,x\nd,e,f\n", { "0 2 x" } },
        { "edits in the first and last fields",
          "a,b,c\nd,e,f\n",
          AsLoaded,
          "x,b,y\nd,e,f\n",
          { "0 0 x", "0 2 y" } },
        { "edits side by side",
          "a,b,c,d\ne,f,g,h\n",
          AsLoaded,
          "a,x,y,d\ne,f,g,h\n",
          { "0 1 x", "0 2 y" } },
        { "an edit between quoted fields",
          "\"a\",b,\"c,d\"\ne,f,g\n",
          AsLoaded,
          "a,x,\"c,d\"\ne,f,g\n",
          { "0 1 x" } },
        { "an edit beside doubled quotes",
          "\"x\"\"y\",b,c\nd,e,f\n",
          AsLoaded,
          "\"x\"\"y\",z,c\nd,e,f\n",
          { "0 1 z" } },
        { "an edit that needs quotes",
          "a,b,c\nd,e,f\n",
          AsLoaded,
          "a,\"p,q\",c\nd,e,f\n",
          { "0 1 p,q" } },
        { "an emptied cell", "a,b,c\nd,e,f\n", AsLoaded, "a,b,\nd,e,f\n", { "0 2 " } },
        { "an emptied first cell", "a,b,c\nd,e,f\n", AsLoaded, ",b,c\nd,e,f\n", { "0 0 " } },
        { "an emptied cell past a short row's end",
          "a,b,c,d\ne\n",
          AsLoaded,
          "a,b,c,d\ne,,,\n",
          { "1 2 " } },
        { "an edit in a short row", "a,b,c\nd,e\n", AsLoaded, "a,b,c\nx,e,\n", { "1 0 x" } },
        { "an edit past a short row's end", "a,b,c\nd\n", AsLoaded, "a,b,c\nd,,x\n", { "1 2 x" } },
        { "edits in and past a short row",
          "a,b,c,d,e\nf,g\n",
          AsLoaded,
          "a,b,c,d,e\nf,x,,y,\n",
          { "1 1 x", "1 3 y" } },
        { "edits past a short row's end only",
          "a,b,c,d,e\nf,g\n",
          AsLoaded,
          "a,b,c,d,e\nf,g,x,,y\n",
          { "1 2 x", "1 4 y" } },
        { "an edit past a short row's end that needs quotes",
          "a,b,c\nd\n",
          AsLoaded,
          "a,b,c\nd,,\"p,\"\"q\"\"\"\n",
          { "1 2 p,\"q\"" } },
        { "an edit past a short row's end without trailing delimiters",
          "a,b,c,d\ne\n",
          NoTrailing,
          "a,b,c,d\ne,,x\n",
          { "1 2 x" } },
        { "an edit past a short row with quoted fields",
          "a,b,c,d\n\"e,f\",\"g\"\n",
          AsLoaded,
          "a,b,c,d\n\"e,f\",g,,x\n",
          { "1 3 x" } },
        { "every cell of a row edited",
          "a,b,c\nd,e,f\n",
          AsLoaded,
          "x,\"y\n\",z\nd,e,f\n",
          { "0 0 x", "0 1 y\n", "0 2 z" } },
        { "an edit set back to what was loaded",
          "a,\"b,c\",d\ne,f,g\n",
          AsLoaded,
          "a,\"b,c\",d\ne,f,g\n",
          { "0 1 x", "0 1 b,c" } },
        { "an edit in a short row without trailing delimiters",
          "a,b,c\nd,e\n",
          NoTrailing,
          "a,b,c\nd,x\n",
          { "1 1 x" } },
        { "an edit beside a quote inside a plain field",
          "a\"b,c,d\ne,f,g\n",
          AsLoaded,
          "\"a\"\"b\",c,x\ne,f,g\n",
          { "0 2 x" } },
        { "an edit, sparse quotes",
          "\"a\",b,c\nd,e,f\n",
          SparseQuotes,
          "a,\"\"\"q\",c\nd,e,f\n",
          { "0 1 \"q" } },
        { "an edit, delimiter only",
          "\"a,b\",c,d\ne,f,g\n",
          DelimiterOnly,
          "a,b,p,q,d\ne,f,g\n",
          { "0 1 p,q" } },
        { "an edit, CR LF saved",
          "a,b,c\nd,e,f\n",
          WindowsEnds,
          "a,b,c\r\nd,x,f\r\n",
          { "1 1 x" } },
    };
    // Both editing storages are held to the same expected bytes.
    for (const int kind : { int(StorageRoundTrip::Edit), int(StorageRoundTrip::Stream) }) {
        for (const Case &c : cases) {
            QTest::addRow("%s, %s", StorageRoundTrip::kindName(kind), c.name)
                << kind << c.file << int(c.tweak) << c.expected << c.edits;
        }
    }
}

// A loaded row goes out as its stored bytes only where building it cell by cell would give
// them: each case breaks one condition of that on a small table, and the bytes must be those
// of the cells, on one thread and on several in small blocks.
void TestStorageParallelSave::storedRows()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, file);
    QFETCH(int, tweak);
    QFETCH(QByteArray, expected);
    QFETCH(QByteArrayList, edits);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString source = dir.filePath(QStringLiteral("source.csv"));
    const bool utf16 = tweak == Utf16;
    QByteArray stored = file;
    if (utf16) {
        const QString text = QString::fromLatin1(file);
        // QString holds 16-bit units, so the byte length is twice its size. The constructor copies
        // the bytes, so stored stays valid after text is gone. No byte order mark is written.
        stored = QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
    }
    QVERIFY(writeBytes(source, stored));
    int saveNumber = 0;
    const auto saveOnce = [&]() -> QString {
        std::unique_ptr<AbstractDataContainer> storage = StorageRoundTrip::makeStorage(kind);
        storage->setFilePath(source);
        const QString delimiter
            = tweak == LongDelimiter ? QStringLiteral("::") : QStringLiteral(",");
        // Set before the load, as the first delimiter decides how the file is split. The second
        // has no effect until the save.
        storage->setDelimiters(delimiter,
                               tweak == OtherSaveDelimiter ? QStringLiteral(";") : delimiter);
        storage->setEncoding(utf16 ? UTF16LE : UTF8);
        storage->setParsingStandard(RFC_4180);
        storage->setLineEnding(UNIX);
        if (!storage->loadCSV())
            return QStringLiteral("load failed: ") + storage->loadErrorText;
        // Changed after the load, so that the file is read as RFC 4180 in each case and only the
        // writing follows the other standard.
        const std::pair<Tweak, ParsingStandard> standards[] = { { AllQuotes, ALL_QUOTES },
                                                                { SparseQuotes, SPARSE_QUOTES },
                                                                { DelimiterOnly, DELIMITER } };
        for (const auto &[which, standard] : standards) {
            if (tweak == which)
                storage->setParsingStandard(standard);
        }
        storage->setSaveWithTrailingDelimiters(tweak != NoTrailing);
        if (tweak == WindowsEnds)
            storage->setLineEnding(WINDOWS);
        if (tweak == RecordEnds)
            storage->setLineEnding(RECORD_SEPARATOR);
        if (tweak == MovedColumns) {
            std::vector<int> order(std::size_t(storage->colCount()));
            // Counting up through reverse iterators fills the order from its end: three columns
            // give { 2, 1, 0 }. A reversal is its own inverse, so the result does not depend on
            // which way permuteCols() reads the order.
            std::iota(order.rbegin(), order.rend(), 0);
            storage->permuteCols(order);
        }
        if (tweak == EditedCell)
            storage->setCellBytes(0, 1, CharVec { 'x' });
        for (const QByteArray &edit : std::as_const(edits)) {
            const QByteArrayList parts = edit.split(' ');
            // Takes the rest after the two numbers and their two spaces instead of the third part,
            // so a value may itself hold spaces. "0 1 p,q" gives "p,q" from position 4; "0 2 " has
            // nothing from there on and empties the cell.
            const QByteArray value = edit.mid(parts[0].size() + parts[1].size() + 2);
            storage->setCellBytes(parts[0].toInt(), parts[1].toInt(),
                                  CharVec(value.begin(), value.end()));
        }
        // saveAs() takes the left-out rows before the left-out columns, so this list goes last and
        // the rows stay empty.
        const std::vector<int> leftOut
            = tweak == LeftOutColumn ? std::vector<int> { 1 } : std::vector<int> {};
        const QString path = dir.filePath(QStringLiteral("save-%1.csv").arg(++saveNumber));
        if (!storage->saveAs(path, false, false, {}, leftOut))
            return QStringLiteral("save failed: ") + storage->errorText;
        QByteArray saved = readAll(path);
        if (utf16) {
            // Turned back into one byte per character, so that the expected bytes can be written
            // the same way for this case as for the others.
            const QString text = QString::fromUtf16(
                reinterpret_cast<const char16_t *>(saved.constData()), saved.size() / 2);
            saved = text.toLatin1();
        }
        // As hex, CR, LF and record separators show up in a failure message instead of being lost
        // in it.
        return QString::fromLatin1(saved.toHex());
    };
    compareOneAndSeveralThreads([&] { return QStringList { saveOnce() }; });
    // Saved once more outside the thread comparison and held to the literal bytes; a failed load
    // or save returns its message here and so cannot match.
    const QString saved = saveOnce();
    QCOMPARE(saved, QString::fromLatin1(expected.toHex()));
}

QTEST_GUILESS_MAIN(TestStorageParallelSave)
#include "tst_storage_parallelsave.moc"
