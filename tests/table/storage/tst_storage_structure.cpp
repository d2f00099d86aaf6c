// Row and column structure edits of the in-memory storage: inserting, removing, moving,
// permuting and copying rows and columns, the by-blocks edits with their progress and stop,
// removed-row capture, release and restore, and deleting added raw columns. Tables are
// loaded through the real loader and checked against a plain vector-of-rows model.

#include "support/containerfixture.h"
#include "table/storage/editabledatacontainer.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// Cells as a read returns them, every row as long as the column count.
using Table = std::vector<std::vector<std::string>>;

CharVec bytes(const std::string &text)
{
    return CharVec(text.begin(), text.end());
}

std::string text(const CharVec &cell)
{
    return std::string(cell.begin(), cell.end());
}

// The field as RFC 4180 writes it; some plain fields are quoted too, so that reads of
// loaded cells go through the unquoting.
std::string field(const std::string &cell, bool quoteAnyway)
{
    // Without quoteAnyway only a cell holding a comma, a quote or a line break is quoted. The cell
    // q"q becomes "q""q", as each inner quote is doubled.
    if (!quoteAnyway && cell.find_first_of(",\"\r\n") == std::string::npos)
        return cell;
    std::string out = "\"";
    for (const char ch : cell) {
        out += ch;
        if (ch == '"')
            out += '"';
    }
    return out + "\"";
}

// The table's file, each row cut after its last non-empty cell (rows are at least one cell
// long), so that short rows are part of every fixture.
QByteArray csvOf(const Table &table, QRandomGenerator &random)
{
    QByteArray out;
    for (const auto &row : table) {
        // A row of a and two empty cells is written as just a, so the loader has to supply the
        // missing cells. The length stops at 1, so a row of empty cells still gives a line of its
        // own.
        int length = int(row.size());
        while (length > 1 && row[size_t(length - 1)].empty())
            --length;
        for (int c = 0; c < length; ++c) {
            if (c > 0)
                out += ',';
            // About one field in four is quoted without need. The draw comes from the caller's
            // generator, so the same seed gives the same file.
            out += field(row[size_t(c)], random.bounded(4) == 0).c_str();
        }
        out += '\n';
    }
    return out;
}

// The pool mixes empty cells, cells that need quoting, a lone quote and a multi-byte character.
// None holds a line break, so one model row is one line of the file.
std::string randomCell(QRandomGenerator &random)
{
    static const char *const pool[]
        = { "", "a", "bb", "x,y", "q\"q", "\"", "long cell text", "7", "é" };
    return pool[random.bounded(int(std::size(pool)))];
}

// Returns an empty text when table and model agree, otherwise the first difference. Tests compare
// the result with QString(), so a failure prints the cell and both values.
QString compareTable(const EditableDataContainer &c, const Table &model)
{
    const int rows = int(model.size());
    // A model without rows has no width to compare, so the container's own column count is taken
    // and that check passes. Callers that care about the width of an empty table must check it
    // themselves.
    const int cols = rows ? int(model[0].size()) : c.colCount();
    if (c.rowCount() != rows)
        return QStringLiteral("row count %1, expected %2").arg(c.rowCount()).arg(rows);
    if (c.colCount() != cols)
        return QStringLiteral("column count %1, expected %2").arg(c.colCount()).arg(cols);
    for (int r = 0; r < rows; ++r) {
        for (int col = 0; col < cols; ++col) {
            const std::string got = text(c.cellBytes(r, col));
            if (got != model[size_t(r)][size_t(col)])
                return QStringLiteral("cell (%1, %2) is '%3', expected '%4'")
                    .arg(r)
                    .arg(col)
                    .arg(QString::fromStdString(got))
                    .arg(QString::fromStdString(model[size_t(r)][size_t(col)]));
        }
    }
    return {};
}

// Checks the rules a mapping from positions to raw indexes must keep: one entry per position,
// every chunk in its minimal form, and raw indexes inside 0 to rawCount - 1 with none used twice.
// Raw indexes that no position uses are allowed, since a removed row or column leaves its raw
// index behind.
QString mappingFault(const IndexMapping &m, int count, int rawCount, const char *name)
{
    if (m.size() != count)
        return QStringLiteral("%1 mapping size %2 for count %3").arg(name).arg(m.size()).arg(count);
    for (size_t k = 0; k < m.chunks.size(); ++k) {
        if (!IndexMapping::chunkIsMinimal(m.chunks[k]))
            return QStringLiteral("%1 mapping chunk %2 not minimal").arg(name).arg(k);
    }
    std::set<int> seen;
    for (int p = 0; p < m.size(); ++p) {
        const int raw = m.map(p);
        // insert() reports false in second when the raw index was met at an earlier position. Two
        // positions on one raw row would show the same cells, and an edit of one would change the
        // other.
        if (raw < 0 || raw >= rawCount || !seen.insert(raw).second)
            return QStringLiteral("%1 position %2 maps to raw %3 (raw count %4, or shared)")
                .arg(name)
                .arg(p)
                .arg(raw)
                .arg(rawCount);
    }
    return {};
}

QString layoutFault(const EditableDataContainer &c)
{
    QString fault = mappingFault(c.rowMapping, c.rowCount(), c.rawRowCount, "row");
    if (fault.isEmpty())
        fault = mappingFault(c.colMapping, c.colCount(), c.rawColCount, "column");
    return fault;
}

// Flattens the mapping to one raw index per position, so two mappings compare equal by what they
// map, however their chunks store it.
std::vector<int> mappingValues(const IndexMapping &m)
{
    std::vector<int> out;
    for (int p = 0; p < m.size(); ++p)
        out.push_back(m.map(p));
    return out;
}

// The layout of a table without its cells: both mappings and the visible and raw counts. Comparing
// raw counts too shows that a stopped edit left no freshly created raw rows or columns behind.
// Cell contents need compareTable.
struct Snapshot
{
    std::vector<int> rows;
    std::vector<int> cols;
    int rowCount = 0;
    int colCount = 0;
    int rawRowCount = 0;
    int rawColCount = 0;

    static Snapshot of(const EditableDataContainer &c)
    {
        return { mappingValues(c.rowMapping),
                 mappingValues(c.colMapping),
                 c.rowCount(),
                 c.colCount(),
                 c.rawRowCount,
                 c.rawColCount };
    }
    bool operator==(const Snapshot &) const = default;
};

// Model edits, each the obvious operation on a vector of rows.
void modelInsertRows(Table &t, int cols, int position, int n)
{
    // A position past the end appends, as the container does: position 10 in a table of 5 rows
    // becomes 5. Negative positions are not handled and must not be passed.
    position = std::min(position, int(t.size()));
    t.insert(t.begin() + position, size_t(n), std::vector<std::string>(size_t(cols)));
}

// Widens existing rows only. A table without rows keeps no trace of its width, which is why
// randomSequences counts the columns on its own.
void modelInsertCols(Table &t, int position, int n)
{
    for (auto &row : t)
        row.insert(row.begin() + std::min(position, int(row.size())), size_t(n), std::string());
}

// Rows cut off are gone for good: going from 5 rows to 2 and back to 5 gives three empty rows, and
// the container has to match that.
void modelSetRowCount(Table &t, int cols, int n)
{
    t.resize(size_t(n), std::vector<std::string>(size_t(cols)));
}

void modelSetColCount(Table &t, int n)
{
    for (auto &row : t)
        row.resize(size_t(n));
}

// The target index counts after the entry was taken out, so it is the entry's final place. Moving
// 0 to 3 turns ABCDE into BCDAE.
template<typename T> void moveEntry(std::vector<T> &v, int from, int to)
{
    T value = std::move(v[size_t(from)]);
    v.erase(v.begin() + from);
    v.insert(v.begin() + to, std::move(value));
}

// order[i] is the place entry i goes to, not the entry that comes to place i. With the order 2, 0,
// 3, 1 the entries c0 c1 c2 c3 become c1 c3 c0 c2.
template<typename T> void permuteEntries(std::vector<T> &v, const std::vector<int> &order)
{
    std::vector<T> out(v.size());
    for (size_t i = 0; i < v.size(); ++i)
        out[size_t(order[i])] = std::move(v[i]);
    v = std::move(out);
}

// Kept, sorted and merged (position, count) blocks as the by-blocks insert reads them.
using Placements = std::vector<std::pair<int, int>>;

// Positions count in the table before the insert, and count itself is a valid position, meaning
// append. For 4 rows, the blocks (2,1) (2,3) (0,1) (-1,2) (5,1) (1,0) reduce to (0,1) (2,4): two
// positions lie outside, one block is empty, and equal positions add up.
Placements insertBlocks(const IntPairVec &blocks, int count)
{
    Placements kept;
    for (const auto &[p, n] : blocks) {
        if (p >= 0 && p <= count && n > 0)
            kept.emplace_back(p, n);
    }
    std::sort(kept.begin(), kept.end());
    Placements merged;
    for (const auto &b : kept) {
        if (!merged.empty() && merged.back().first == b.first)
            merged.back().second += b.second;
        else
            merged.push_back(b);
    }
    return merged;
}

// Which of count positions the (first, last) blocks remove.
std::vector<bool> removedBy(const IntPairVec &blocks, int count)
{
    std::vector<bool> gone(size_t(std::max(count, 0)), false);
    for (const auto &[a, b] : blocks) {
        // A block may be given in either order and is cut to the table: (5,3) marks 3 to 5, and
        // (-5,-1) marks nothing. Overlapping blocks mark a position once, so counting the marks
        // gives the number of removed rows.
        for (int i = std::max(std::min(a, b), 0); i <= std::min(std::max(a, b), count - 1); ++i)
            gone[size_t(i)] = true;
    }
    return gone;
}

// Keeps the order of the entries that remain. The mark list must be at least as long as the
// vector.
template<typename T> void eraseMarked(std::vector<T> &v, const std::vector<bool> &gone)
{
    std::vector<T> out;
    for (size_t i = 0; i < v.size(); ++i) {
        if (!gone[i])
            out.push_back(std::move(v[i]));
    }
    v = std::move(out);
}

std::vector<int> randomPermutation(QRandomGenerator &random, int n)
{
    std::vector<int> order(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i)
        order[size_t(i)] = i;
    // Swaps each place, from the last down, with a random one at or below it. The result holds
    // every index from 0 to n - 1 once, which the permute calls require. For n of 0 the list is
    // empty.
    for (int i = n - 1; i > 0; --i)
        std::swap(order[size_t(i)], order[size_t(random.bounded(i + 1))]);
    return order;
}

// Draws up to four blocks that are partly wrong on purpose. Positions run from -3 to count + 2. A
// removal's second number lies between 2 below and 6 above the first, so some blocks are reversed;
// an insert's count runs from -1 to 4.
IntPairVec randomBlocks(QRandomGenerator &random, int count, bool removal)
{
    IntPairVec blocks;
    const int n = int(random.bounded(5));
    for (int i = 0; i < n; ++i) {
        const int a = int(random.bounded(count + 6)) - 3;
        const int b = removal ? a + int(random.bounded(9)) - 2 : int(random.bounded(6)) - 1;
        blocks.emplace_back(a, b);
    }
    return blocks;
}

// A callback that answers false at call stopAt (0-based) and records what it was given.
struct StopAt
{
    // With -1 the callback never answers false, so the object only records the reports.
    int stopAt = -1;
    std::vector<float> seen;

    EditableDataContainer::FractionProgress callback()
    {
        // The callback keeps a pointer to this object, so the StopAt must stay in place until the
        // edit has returned.
        return [this](float fraction) {
            seen.push_back(fraction);
            // The fraction is recorded first, so size - 1 is the index of the current call. With
            // stopAt 1 the first call answers true and the second false.
            return int(seen.size()) - 1 != stopAt;
        };
    }
};

// What an undo of one removed row needs: where it stood, its raw row, the captured cells to
// restore, and the model's copy of its texts. The numbers in the captured pairs are column
// positions, not raw columns, so they hold only while the columns stay as they are.
struct RemovedRow
{
    int position = 0;
    int rawRow = 0;
    EditableDataContainer::CapturedCells base;
    EditableDataContainer::CapturedCells added;
    std::vector<std::string> cells;
};

} // namespace

class TestStorageStructure : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void insertAndRemoveBounds();
    void insertRowsWithDataBeyondTheEnd();
    void removeAndInsertRawRowRestoresEdits();
    void setRawIndexBeyondTheCount();
    void setRowCountBackGivesFreshRows();
    void moveRowRoundTrip();
    void permuteRefusesWrongLists_data();
    void permuteRefusesWrongLists();
    void permuteColumns();
    void insertRawRowsRestoresRemovedRows();
    void insertRawRowsRefusesWrongLists_data();
    void insertRawRowsRefusesWrongLists();
    void insertByBlocks();
    void removeByBlocks();
    void stopLeavesEverything_data();
    void stopLeavesEverything();
    void progressFractions();
    void copyRowCopiesUnquotedBytes();
    void captureClassifiesRows();
    void releaseDropsTypedLiteralEdit();
    void releaseRemovedColCells();
    void deleteDataColsRefuses_data();
    void deleteDataColsRefuses();
    void deleteDataColsRenumbers();
    void deleteDataColsStop_data();
    void deleteDataColsStop();
    void randomSequences_data();
    void randomSequences();

private:
    // Loads the CSV through the real loader into c.
    bool load(EditableDataContainer &c, const QByteArray &csv);
    // Loads rows x cols cells "r<row>c<col>" (row-major names, so positions are visible).
    bool loadGrid(EditableDataContainer &c, int rows, int cols, Table *model = nullptr);

    // Owns the files the containers were loaded from; init() replaces it before each test row.
    std::unique_ptr<ContainerFixture> m_fixture;
};

// QtTest calls init() before every test function and again for every data row, so no row inherits
// files from the one before.
void TestStorageStructure::init()
{
    m_fixture = std::make_unique<ContainerFixture>();
    QVERIFY(m_fixture->isValid());
    // Set again on every run, so that the variable names the folder of the current fixture and not
    // that of the one just replaced.
    qputenv("ZBRX_RUN_ROOT", m_fixture->path().toLocal8Bit());
}

bool TestStorageStructure::load(EditableDataContainer &c, const QByteArray &csv)
{
    return m_fixture->load(c, csv);
}

// Fills the model, when one is given, with the same cells as the loaded file, so a test can edit
// both side by side.
bool TestStorageStructure::loadGrid(EditableDataContainer &c, int rows, int cols, Table *model)
{
    return load(c, ContainerFixture::gridCsv(rows, cols, model));
}

void TestStorageStructure::insertAndRemoveBounds()
{
    EditableDataContainer c;
    Table model;
    QVERIFY(loadGrid(c, 5, 2, &model));
    // A count of zero or less and a negative position are refused with false. A position past the
    // end is not an error, as the next calls show.
    QVERIFY(!c.insertRows(0, 0));
    QVERIFY(!c.insertRows(-1, 1));
    QVERIFY(!c.insertCols(1, -2));
    QVERIFY(c.insertRows(10, 2)); // appended at position 5
    modelInsertRows(model, 2, 5, 2);
    QCOMPARE(compareTable(c, model), QString());
    // The first inserted row takes the next free raw index. The loaded rows use 0 to 4, so
    // position 5 maps to raw 5.
    QCOMPARE(c.rawRowIndex(5), 5);

    QVERIFY(!c.removeRows(0, 0));
    QVERIFY(!c.removeRows(-1, 1));
    QVERIFY(c.removeRows(9, 1));   // at the row count: nothing, still true
    // The table has 7 rows here, the 5 loaded ones and 2 inserted, so a count of 100 is cut to the
    // 4 rows from position 3 on.
    QVERIFY(c.removeRows(3, 100)); // rows 3 to 6
    model.resize(3);
    QCOMPARE(compareTable(c, model), QString());
    QVERIFY(c.removeCols(1, 5));
    modelSetColCount(model, 1);
    QCOMPARE(compareTable(c, model), QString());
    QCOMPARE(layoutFault(c), QString());
}

// Rows asked for beyond the end arrive at the end in their order, none overwriting another.
void TestStorageStructure::insertRowsWithDataBeyondTheEnd()
{
    EditableDataContainer c;
    Table model;
    QVERIFY(loadGrid(c, 5, 2, &model));
    // Rows may bring fewer cells than the table has columns; the missing ones read as empty, as in
    // the rows of b1 and c1.
    c.insertRowsWithData(10, { { bytes("a1"), bytes("a2") }, { bytes("b1") }, { bytes("c1") } });
    model.push_back({ "a1", "a2" });
    model.push_back({ "b1", "" });
    model.push_back({ "c1", "" });
    QCOMPARE(compareTable(c, model), QString());
    // One new column with two values for a table of eight rows: the first two rows get them and
    // the other six read empty.
    c.insertColsWithData(1, { { bytes("n0"), bytes("n1") } });
    for (size_t r = 0; r < model.size(); ++r)
        model[r].insert(model[r].begin() + 1, r == 0 ? "n0" : r == 1 ? "n1" : "");
    QCOMPARE(compareTable(c, model), QString());
    c.insertRowWithData(0, { bytes("top") });
    model.insert(model.begin(), { "top", "", "" });
    QCOMPARE(compareTable(c, model), QString());
    QCOMPARE(layoutFault(c), QString());
}

void TestStorageStructure::removeAndInsertRawRowRestoresEdits()
{
    EditableDataContainer c;
    Table model;
    QVERIFY(loadGrid(c, 6, 3, &model));
    QVERIFY(c.setCellBytes(2, 1, bytes("edited")));
    model[2][1] = "edited";
    // The raw index has to be read while the row is still mapped. After the removal position 2
    // belongs to the next row, and nothing in the table leads back to the removed one.
    const int raw = c.rawRowIndex(2);
    QVERIFY(c.removeRows(2, 1));
    QCOMPARE(c.rowCount(), 5);
    QVERIFY(!c.insertRawRow(-1, raw));
    QVERIFY(!c.insertRawRow(2, -1));
    // Edits are stored by raw row, so mapping the raw row back is enough to show the edited cell
    // again. This holds because the row's cells were not released after the removal.
    QVERIFY(c.insertRawRow(2, raw));
    QCOMPARE(compareTable(c, model), QString());
    // The old raw row is used again and no new one is created, so the raw count stays at the 6
    // loaded rows.
    QCOMPARE(c.rawRowCount, 6);
    QCOMPARE(layoutFault(c), QString());
}

void TestStorageStructure::setRawIndexBeyondTheCount()
{
    EditableDataContainer c;
    QVERIFY(loadGrid(c, 4, 1));
    // Cuts the mapping to two positions. Raw rows 2 and 3 keep their cells without being shown,
    // which lets the next call bring row 3 back.
    QVERIFY(c.setRowCount(2));
    c.setRawRowIndex(5, 3);
    QCOMPARE(c.rowCount(), 6);
    // Positions 2 .. 4 got fresh raw rows 4 .. 6; position 5 the old row 3.
    QCOMPARE(mappingValues(c.rowMapping), (std::vector<int> { 0, 1, 4, 5, 6, 3 }));
    QCOMPARE(text(c.cellBytes(5, 0)), std::string("r3c0"));
    QCOMPARE(text(c.cellBytes(2, 0)), std::string());
    // The 4 loaded rows plus one for each of the four new positions. Raw row 7 ends up without a
    // position, because position 5 was pointed at raw row 3.
    QCOMPARE(c.rawRowCount, 8);
    // Negative positions and negative raw indexes are ignored, so the row mapping has to come out
    // the same.
    c.setRawColIndex(-1, 0);
    c.setRawRowIndex(0, -4);
    QCOMPARE(mappingValues(c.rowMapping), (std::vector<int> { 0, 1, 4, 5, 6, 3 }));
}

void TestStorageStructure::setRowCountBackGivesFreshRows()
{
    EditableDataContainer c;
    Table model;
    QVERIFY(loadGrid(c, 5, 2, &model));
    QVERIFY(c.setRowCount(2));
    // Growing again must not bring the cut rows back, though their raw rows still exist: positions
    // 2 to 4 read empty, where r2c0 and its followers stood before.
    QVERIFY(c.setRowCount(5));
    modelSetRowCount(model, 2, 2);
    modelSetRowCount(model, 2, 5);
    QCOMPARE(compareTable(c, model), QString());
    // Going through zero columns is the extreme case: afterwards both columns are fresh and even
    // the loaded cells of the first two rows read empty.
    QVERIFY(c.setColCount(0));
    QVERIFY(c.setColCount(2));
    modelSetColCount(model, 0);
    modelSetColCount(model, 2);
    QCOMPARE(compareTable(c, model), QString());
    QCOMPARE(layoutFault(c), QString());
}

void TestStorageStructure::moveRowRoundTrip()
{
    EditableDataContainer c;
    QVERIFY(load(c, "A\nB\nC\nD\nE\n"));
    c.moveRow(0, 3);
    std::string order;
    for (int r = 0; r < c.rowCount(); ++r)
        order += text(c.cellBytes(r, 0));
    QCOMPARE(order, std::string("BCDAE"));
    c.moveRow(3, 0);
    c.moveRow(0, 5); // outside the mapping: nothing
    c.moveRow(-1, 2);
    order.clear();
    for (int r = 0; r < c.rowCount(); ++r)
        order += text(c.cellBytes(r, 0));
    QCOMPARE(order, std::string("ABCDE"));
    // With the rows back in file order the chunk must return to its compact form, which lists no
    // values. Otherwise a move and its undo would leave the mapping larger than it was.
    QVERIFY(c.rowMapping.chunks[0].values.empty());
}

void TestStorageStructure::permuteRefusesWrongLists_data()
{
    QTest::addColumn<std::vector<int>>("order");
    QTest::newRow("too short") << std::vector<int> { 1, 0, 2 };
    QTest::newRow("too long") << std::vector<int> { 1, 0, 2, 3, 4 };
    QTest::newRow("a position twice") << std::vector<int> { 1, 1, 2, 3 };
    QTest::newRow("a position outside") << std::vector<int> { 1, 0, 2, 4 };
    QTest::newRow("a negative position") << std::vector<int> { 1, 0, 2, -1 };
}

// Only a permutation is applied: any other list would make two positions share one raw row.
void TestStorageStructure::permuteRefusesWrongLists()
{
    QFETCH(std::vector<int>, order);
    EditableDataContainer c;
    Table model;
    QVERIFY(loadGrid(c, 4, 2, &model));
    c.permuteRows(order);
    QCOMPARE(compareTable(c, model), QString());
    QCOMPARE(layoutFault(c), QString());
}

void TestStorageStructure::permuteColumns()
{
    EditableDataContainer c;
    Table model;
    QVERIFY(loadGrid(c, 2, 4, &model));
    // Column 0 goes to position 2, so the cell r0c0 is looked for at (0, 2) below. Read the other
    // way round, the list would put it at position 1.
    const std::vector<int> order { 2, 0, 3, 1 };
    c.permuteCols(order);
    for (auto &row : model)
        permuteEntries(row, order);
    QCOMPARE(compareTable(c, model), QString());
    QCOMPARE(text(c.cellBytes(0, 2)), std::string("r0c0"));
    c.permuteRows({ 1, 0 });
    permuteEntries(model, { 1, 0 });
    QCOMPARE(compareTable(c, model), QString());
}

void TestStorageStructure::insertRawRowsRestoresRemovedRows()
{
    EditableDataContainer c;
    Table model;
    QVERIFY(loadGrid(c, 6, 2, &model));
    // Both raw indexes are read before the first removal, while the positions still mean the
    // loaded rows.
    const int raw1 = c.rawRowIndex(1);
    const int raw4 = c.rawRowIndex(4);
    // The higher position goes first, so that position 1 still names the same row in the next
    // call.
    QVERIFY(c.removeRows(4, 1));
    QVERIFY(c.removeRows(1, 1));
    QCOMPARE(c.rowCount(), 4);
    // The positions are those of the finished table, in ascending order. Placing row 1 first gives
    // five rows, and only then is position 4 the place where the second row belongs.
    QVERIFY(c.insertRawRows({ { 1, raw1 }, { 4, raw4 } }));
    QCOMPARE(compareTable(c, model), QString());
    QCOMPARE(layoutFault(c), QString());
}

void TestStorageStructure::insertRawRowsRefusesWrongLists_data()
{
    // The lists are meant for a table of five rows. One added row can stand at positions 0 to 5,
    // so 6 is already past the end.
    QTest::addColumn<Placements>("placements");
    QTest::newRow("empty") << Placements {};
    QTest::newRow("descending") << Placements { { 2, 0 }, { 1, 1 } };
    QTest::newRow("same position twice") << Placements { { 1, 0 }, { 1, 1 } };
    QTest::newRow("past the end") << Placements { { 6, 0 } };
    QTest::newRow("negative raw") << Placements { { 0, -1 } };
    QTest::newRow("negative position") << Placements { { -1, 0 } };
}

void TestStorageStructure::insertRawRowsRefusesWrongLists()
{
    QFETCH(Placements, placements);
    EditableDataContainer c;
    Table model;
    QVERIFY(loadGrid(c, 5, 2, &model));
    // A wrong list is refused as a whole. In the descending list the first placement would be
    // valid alone, and it must not be applied either.
    QVERIFY(!c.insertRawRows(placements));
    QCOMPARE(compareTable(c, model), QString());
    QCOMPARE(layoutFault(c), QString());
}

void TestStorageStructure::insertByBlocks()
{
    EditableDataContainer c;
    Table model;
    QVERIFY(loadGrid(c, 4, 1, &model));
    // Positions refer to the table before the call. Four rows go in before r2c0, from the two
    // blocks at 2, and one at the top; the other three blocks are dropped. That makes 4 + 5 = 9
    // rows.
    QVERIFY(c.insertRowsByBlocks({ { 2, 1 }, { 2, 3 }, { 0, 1 }, { -1, 2 }, { 5, 1 }, { 1, 0 } },
                                 nullptr));
    QCOMPARE(c.rowCount(), 9);
    const std::vector<std::string> expected { "", "r0c0", "r1c0", "", "", "", "", "r2c0", "r3c0" };
    for (int r = 0; r < 9; ++r)
        QCOMPARE(text(c.cellBytes(r, 0)), expected[size_t(r)]);
    QCOMPARE(c.rawRowCount, 9);
    QCOMPARE(layoutFault(c), QString());
    // Having nothing to insert counts as success, not as a refusal.
    QVERIFY(c.insertRowsByBlocks({}, nullptr));
    QVERIFY(c.insertColsByBlocks({ { 1, 2 } }, nullptr));
    QCOMPARE(c.colCount(), 3);
    QCOMPARE(text(c.cellBytes(1, 0)), std::string("r0c0"));
    QCOMPARE(text(c.cellBytes(1, 1)), std::string());
    QCOMPARE(layoutFault(c), QString());
}

void TestStorageStructure::removeByBlocks()
{
    EditableDataContainer c;
    QVERIFY(loadGrid(c, 10, 1));
    int removed = -1;
    QVERIFY(
        c.removeRowsByBlocks({ { 5, 3 }, { 4, 7 }, { 12, 20 }, { -5, -1 } }, nullptr, &removed));
    // The reversed block (5,3) means rows 3 to 5 and overlaps rows 4 to 7, so rows 3 to 7 go and
    // each counts once. The blocks (12,20) and (-5,-1) lie outside the ten rows.
    QCOMPARE(removed, 5);
    QCOMPARE(c.rowCount(), 5);
    const std::vector<std::string> expected { "r0c0", "r1c0", "r2c0", "r8c0", "r9c0" };
    for (int r = 0; r < 5; ++r)
        QCOMPARE(text(c.cellBytes(r, 0)), expected[size_t(r)]);
    QVERIFY(c.removeRowsByBlocks({ { 9, 30 } }, nullptr, &removed));
    // The count is written even when no block hits the table, so the 5 of the previous call must
    // not remain.
    QCOMPARE(removed, 0);
    // Adjacent blocks join; a block reaching past the end is cut.
    QVERIFY(c.removeRowsByBlocks({ { 0, 0 }, { 1, 1 }, { 4, 40 } }, nullptr, &removed));
    // Rows 0, 1 and 4 of the five go, which leaves r2c0 and r8c0.
    QCOMPARE(removed, 3);
    QCOMPARE(text(c.cellBytes(0, 0)), std::string("r2c0"));
    QCOMPARE(c.rowCount(), 2);
    QCOMPARE(layoutFault(c), QString());
}

void TestStorageStructure::stopLeavesEverything_data()
{
    QTest::addColumn<int>("operation");
    QTest::addColumn<int>("stopAt");
    const char *const names[]
        = { "insert rows", "insert columns", "remove rows", "remove columns" };
    for (int op = 0; op < 4; ++op) {
        // The value -1 stands for the last report, whose index depends on the operation; the test
        // works it out before it runs.
        for (const int stopAt : { 0, 1, 2, 50, -1 }) {
            if (stopAt == 50 && op >= 2)
                continue; // a removal reports once per block
            const QByteArray name = QByteArray(names[op]) + " stop at call "
                + (stopAt < 0 ? QByteArray("last") : QByteArray::number(stopAt));
            QTest::newRow(name.constData()) << op << stopAt;
        }
    }
}

// Stopping at any report leaves mappings, counts and cells as they were.
void TestStorageStructure::stopLeavesEverything()
{
    QFETCH(int, operation);
    QFETCH(int, stopAt);
    EditableDataContainer c;
    Table model;
    QVERIFY(loadGrid(c, 300, 120, &model));
    QVERIFY(c.setCellBytes(3, 3, bytes("edit")));
    model[3][3] = "edit";
    // The same blocks serve rows and columns, so all of them have to fit the smaller side, the 120
    // columns.
    const IntPairVec inserts { { 0, 2 }, { 40, 30 }, { 100, 5 } };
    const IntPairVec removals { { 0, 2 }, { 40, 60 }, { 100, 105 } };
    // Takes the table as a parameter, so that the same operation can run to its end on a twin and
    // then be stopped on the table under test.
    auto run = [&](EditableDataContainer &target, StopAt &stop) {
        int removed = 0;
        switch (operation) {
        case 0:
            return target.insertRowsByBlocks(inserts, stop.callback());
        case 1:
            return target.insertColsByBlocks(inserts, stop.callback());
        case 2:
            return target.removeRowsByBlocks(removals, stop.callback(), &removed);
        default:
            return target.removeColsByBlocks(removals, stop.callback(), &removed);
        }
    };
    if (stopAt < 0) {
        // The last report of a full run, counted on a twin of the table.
        EditableDataContainer twin;
        QVERIFY(loadGrid(twin, 300, 120));
        StopAt count;
        QVERIFY(run(twin, count));
        // For a removal of three blocks this is index 4: one report at the start, one after each
        // block and one at the end.
        stopAt = int(count.seen.size()) - 1;
    }
    const Snapshot before = Snapshot::of(c);
    StopAt stop { stopAt, {} };
    // Holds for the last report too: a stop at fraction 1 still returns false and changes nothing,
    // so the edit may not be put in place before that report was answered.
    QVERIFY(!run(c, stop));
    // No further report may follow the one that was answered with false.
    QCOMPARE(int(stop.seen.size()), stopAt + 1);
    QVERIFY(Snapshot::of(c) == before);
    QCOMPARE(compareTable(c, model), QString());
}

void TestStorageStructure::progressFractions()
{
    EditableDataContainer c;
    QVERIFY(loadGrid(c, 500, 1));
    StopAt inserts;
    // The 500 new rows double the table to 1000, enough for every whole percentage to be reached.
    QVERIFY(c.insertRowsByBlocks({ { 10, 300 }, { 500, 200 } }, inserts.callback()));
    QCOMPARE(inserts.seen.front(), 0.0f);
    QCOMPARE(inserts.seen.back(), 1.0f);
    // Whole percentages, each once, in order.
    QCOMPARE(int(inserts.seen.size()), 101);
    // Report i must be i percent: 101 reports from 0 to 100, none skipped and none repeated.
    for (size_t i = 0; i < inserts.seen.size(); ++i)
        QCOMPARE(inserts.seen[i], float(i) / 100.0f);

    StopAt removals;
    int removed = 0;
    // Of the 1000 rows, 100 and 500 go. The first block ends at row 100, giving 0.1; the second
    // ends at the last row, giving 1, and the closing report gives 1 again. That is why the list
    // ends in two ones.
    QVERIFY(c.removeRowsByBlocks({ { 0, 99 }, { 500, 999 } }, removals.callback(), &removed));
    QCOMPARE(removed, 600);
    // 0, after each block (rows up to its end) / rows, then 1.
    const std::vector<float> expected { 0.0f, 100.0f / 1000.0f, 1.0f, 1.0f };
    QCOMPARE(removals.seen, expected);
    QCOMPARE(c.rowCount(), 400);
}

void TestStorageStructure::copyRowCopiesUnquotedBytes()
{
    EditableDataContainer c;
    // The first field is a, a doubled quote and b inside quotes, so it reads as a"b while the file
    // holds more bytes than that.
    QVERIFY(load(c, "\"a\"\"b\",\"x,y\"\nplain\n"));
    // The target lies beyond the two rows, so the table grows to four and the row between stays
    // empty.
    c.copyRow(0, 3);
    QCOMPARE(c.rowCount(), 4);
    QCOMPARE(text(c.cellBytes(3, 0)), std::string("a\"b"));
    QCOMPARE(text(c.cellBytes(3, 1)), std::string("x,y"));
    // The copy stores the unquoted text. Storing the file's bytes would show the quotes as part of
    // the cell, since only loaded fields go through the unquoting.
    QCOMPARE(text(c.storedCellBytes(c.rawRowIndex(3), 0)), std::string("a\"b"));
    c.copyCol(1, 0);
    QCOMPARE(text(c.cellBytes(0, 0)), std::string("x,y"));
    // The second row has no cell in column 1, so copying that column over column 0 clears the word
    // plain. An empty source cell overwrites too.
    QCOMPARE(text(c.cellBytes(1, 0)), std::string());
    c.copyRow(-1, 0);
    c.copyCol(0, -1);
    QCOMPARE(text(c.cellBytes(0, 0)), std::string("x,y"));
}

void TestStorageStructure::captureClassifiesRows()
{
    EditableDataContainer c;
    QVERIFY(loadGrid(c, 3, 2));
    // Raw column 2 and raw row 3 are now added ones, next to the loaded 3 rows and 2 columns. The
    // three edits below fall on loaded cells, on the added column and on the added row.
    QVERIFY(c.insertCols(2, 1));
    QVERIFY(c.insertRows(3, 1));
    QVERIFY(c.setCellBytes(1, 0, bytes("base edit")));
    QVERIFY(c.setCellBytes(1, 2, bytes("added column")));
    QVERIFY(c.setCellBytes(3, 1, bytes("added row")));

    int raw = -1;
    EditableDataContainer::CapturedCells base, added;
    QVERIFY(c.captureRemovedRowCells(0, raw, base, added));
    QCOMPARE(raw, 0);
    // A loaded row without edits has nothing to capture, because its cells are still in the loaded
    // data.
    QVERIFY(base.empty() && added.empty());
    QVERIFY(c.isLoadedRow(0));

    QVERIFY(c.captureRemovedRowCells(1, raw, base, added));
    QCOMPARE(base.size(), size_t(1));
    // Only an edit on a loaded column of a loaded row counts as base. The same row's edit in
    // column 2 goes to the added list.
    QCOMPARE(base[0].first, 0);
    QCOMPARE(text(base[0].second), std::string("base edit"));
    QCOMPARE(added.size(), size_t(1));
    QCOMPARE(added[0].first, 2);

    QVERIFY(c.captureRemovedRowCells(3, raw, base, added));
    QCOMPARE(raw, 3);
    // The lists are emptied on every call: base held one cell from the row before. In an added row
    // even a cell in a loaded column is captured as added.
    QVERIFY(base.empty());
    QCOMPARE(added.size(), size_t(1));
    QCOMPARE(text(added[0].second), std::string("added row"));
    QVERIFY(!c.isLoadedRow(3));

    QVERIFY(!c.captureRemovedRowCells(-1, raw, base, added));
    // A refused capture empties the lists as well, so a caller cannot go on with the cells of an
    // earlier row.
    QVERIFY(base.empty() && added.empty());
    QVERIFY(!c.releaseRemovedRowCells(-1, base, added));
    QVERIFY(!c.restoreRemovedRowCells(-1, base, added));
}

// A field stored as "a" reads as a; the user typed the literal "a" over it. Releasing the
// removed row must drop that edit (writing the stored bytes back would keep it as an edit),
// and restoring must bring the literal back.
void TestStorageStructure::releaseDropsTypedLiteralEdit()
{
    EditableDataContainer c;
    QVERIFY(load(c, "\"a\",b\nc,d\n"));
    QCOMPARE(text(c.cellBytes(0, 0)), std::string("a"));
    QVERIFY(c.setCellBytes(0, 0, bytes("\"a\"")));
    QVERIFY(c.setCellBytes(0, 1, bytes("B")));
    // Counts the edits of loaded cells in column 0. It has to follow the release and the restore,
    // as the checks below show.
    QCOMPARE(c.baseCellCounts[0], 1);

    int raw = -1;
    EditableDataContainer::CapturedCells base, added;
    QVERIFY(c.captureRemovedRowCells(0, raw, base, added));
    QCOMPARE(base.size(), size_t(2));
    QVERIFY(c.removeRows(0, 1));
    // Called after the removal, so the row is named by its raw index; position 0 already shows the
    // next row.
    QVERIFY(c.releaseRemovedRowCells(raw, base, added));
    QCOMPARE(c.overlay.lookup(0, 0), CellOverlay::noEntry);
    QCOMPARE(c.overlay.lookup(0, 1), CellOverlay::noEntry);
    QCOMPARE(c.baseCellCounts[0], 0);
    QCOMPARE(c.baseCellCounts[1], 0);
    // With the edit gone the stored bytes are again those of the file, quotes included. They equal
    // the typed literal, so the missing overlay entry is the only sign that the edit was dropped.
    QCOMPARE(text(c.storedCellBytes(0, 0)), std::string("\"a\""));

    QVERIFY(c.restoreRemovedRowCells(raw, base, added));
    QVERIFY(c.insertRawRow(0, raw));
    // Had the restore compared the literal with the stored bytes and skipped it as unchanged, this
    // would read a without quotes.
    QCOMPARE(text(c.cellBytes(0, 0)), std::string("\"a\""));
    QCOMPARE(text(c.cellBytes(0, 1)), std::string("B"));
    QCOMPARE(text(c.cellBytes(1, 0)), std::string("c"));
    QCOMPARE(c.baseCellCounts[0], 1);
}

void TestStorageStructure::releaseRemovedColCells()
{
    EditableDataContainer c;
    QVERIFY(loadGrid(c, 3, 2));
    QVERIFY(c.setCellBytes(0, 1, bytes("e0")));
    QVERIFY(c.setCellBytes(2, 1, bytes("e2")));
    // Row 4 lies beyond the three loaded rows, so the write adds rows 3 and 4. Its cell in column
    // 1 is counted apart from the edits of loaded rows.
    QVERIFY(c.setCellBytes(4, 1, bytes("added")));
    QVERIFY(c.setCellBytes(4, 0, bytes("other")));
    QVERIFY(c.baseCellCounts[1] == 2 && c.addedRowsBaseCellCounts[1] == 1);
    const int raw = c.rawColIndex(1);
    QVERIFY(c.removeCols(1, 1));
    QVERIFY(!c.releaseRemovedColCells(-1));
    // The loaded raw columns are 0 and 1. Only those can be released; added columns are deleted
    // with deleteDataCols.
    QVERIFY(!c.releaseRemovedColCells(2));
    QVERIFY(c.releaseRemovedColCells(raw));
    // The entries stay and point at empty values.
    const quint32 index = c.overlay.lookup(0, raw);
    // This differs from releasing a row, which removes the entries. Dropping them here would let
    // the loaded r0c1 show through again, whereas a released column has to read empty.
    QVERIFY(index != CellOverlay::noEntry);
    QVERIFY(c.overlayValues[index].empty());
    QVERIFY(c.storedCellBytes(2, raw).empty());
    QVERIFY(c.storedCellBytes(c.rawRowIndex(4), raw).empty());
    QCOMPARE(c.baseCellCounts[1], 0);
    QCOMPARE(c.baseCellByteSums[1], quint64(0));
    QCOMPARE(c.addedRowsBaseCellCounts[1], 0);
    QCOMPARE(c.addedRowsBaseCellByteSums[1], quint64(0));
    // The release touches one column only: the added row keeps its cell in column 0, and so do the
    // loaded rows.
    QCOMPARE(text(c.cellBytes(4, 0)), std::string("other"));
    QCOMPARE(text(c.cellBytes(0, 0)), std::string("r0c0"));
}

void TestStorageStructure::deleteDataColsRefuses_data()
{
    QTest::addColumn<std::vector<int>>("cols");
    // Both lists also hold raw column 4, which could be deleted. One column that may not go
    // refuses the whole list.
    QTest::newRow("a loaded column") << std::vector<int> { 1, 4 };
    QTest::newRow("a column still mapped") << std::vector<int> { 4, 3 };
}

void TestStorageStructure::deleteDataColsRefuses()
{
    QFETCH(std::vector<int>, cols);
    EditableDataContainer c;
    QVERIFY(loadGrid(c, 2, 2));
    QVERIFY(c.insertCols(2, 3)); // raw columns 2, 3, 4
    QVERIFY(c.setCellBytes(0, 3, bytes("kept")));
    QVERIFY(c.setCellBytes(0, 4, bytes("gone")));
    // Position 4 is removed before position 1, so both numbers still name the columns as inserted.
    // Raw columns 0, 2 and 3 stay mapped.
    QVERIFY(c.removeCols(4, 1));
    QVERIFY(c.removeCols(1, 1)); // the loaded raw column 1
    const Snapshot before = Snapshot::of(c);
    const auto cells = c.addedColsOfBaseRows;
    StopAt calls;
    QVERIFY(!c.deleteDataCols(cols, calls.callback()));
    // The list is checked before any work starts, so a refusal comes without a single report.
    QVERIFY(calls.seen.empty());
    QVERIFY(Snapshot::of(c) == before);
    QVERIFY(c.addedColsOfBaseRows == cells);
    // An index outside the raw columns is skipped, not refused. Nothing is left to delete, and the
    // call succeeds without a change.
    QVERIFY(c.deleteDataCols({ -3 }, nullptr));
    QVERIFY(Snapshot::of(c) == before);
}

void TestStorageStructure::deleteDataColsRenumbers()
{
    EditableDataContainer c;
    Table model;
    QVERIFY(loadGrid(c, 3, 1, &model));
    QVERIFY(c.insertCols(1, 5)); // raw 1 .. 5 at positions 1 .. 5
    for (int col = 1; col <= 5; ++col) {
        // The fourth row lies beyond the three loaded ones, so the first write to it adds a row.
        // The renumbering is thus checked for cells of loaded rows and of added rows.
        for (int r = 0; r < 4; ++r) {
            const std::string cell = "n" + std::to_string(r) + std::to_string(col);
            QVERIFY(c.setCellBytes(r, col, bytes(cell)));
        }
    }
    // Drop raw columns 2 and 4 from the table, then delete them.
    QVERIFY(c.removeCols(4, 1));
    // Raw column 4 was taken out first, so position 2 still maps to raw column 2 here.
    QVERIFY(c.removeCols(2, 1));
    QCOMPARE(mappingValues(c.colMapping), (std::vector<int> { 0, 1, 3, 5 }));
    Table before;
    for (int r = 0; r < c.rowCount(); ++r) {
        before.emplace_back();
        for (int col = 0; col < c.colCount(); ++col)
            before.back().push_back(text(c.cellBytes(r, col)));
    }
    StopAt calls;
    // Raw column 4 is listed twice and -1 and 99 do not exist; only 2 and 4 are deleted, each
    // once.
    QVERIFY(c.deleteDataCols({ 4, 2, 4, -1, 99 }, calls.callback()));
    // A remaining column moves down by the number of deleted ones below it: 3 becomes 2 and 5
    // becomes 3. Mapping and stored cells have to move together, or the table would show cells of
    // the wrong column.
    QCOMPARE(mappingValues(c.colMapping), (std::vector<int> { 0, 1, 2, 3 }));
    QCOMPARE(c.rawColCount, 4);
    QCOMPARE(compareTable(c, before), QString());
    QCOMPARE(calls.seen.front(), 0.0f);
    QCOMPARE(calls.seen.back(), 1.0f);
    // One counter for each added column, starting after the single loaded one, so entry 1 belongs
    // to raw column 2.
    QCOMPARE(c.addedColsCellCounts.size(), size_t(3));
    QCOMPARE(c.addedColsCellCounts[1], 3); // raw column 3, now 2, holds three base-row cells
    // A fresh column takes the freed index and reads empty.
    QVERIFY(c.insertCols(4, 1));
    // Raw index 4 belonged to a deleted column before. Cells left behind under that number would
    // appear in the new column.
    QCOMPARE(c.rawColIndex(4), 4);
    for (int r = 0; r < c.rowCount(); ++r)
        QVERIFY(c.cellBytes(r, 4).empty());
    QCOMPARE(layoutFault(c), QString());
}

void TestStorageStructure::deleteDataColsStop_data()
{
    QTest::addColumn<int>("stopAt");
    QTest::addColumn<bool>("deleted");
    // Only the first report can stop the deletion. Once columns are being renumbered the call runs
    // to its end and returns true whatever the callback answers.
    QTest::newRow("stop at the first report: nothing deleted") << 0 << false;
    QTest::newRow("stop later: ignored, all deleted") << 1 << true;
    QTest::newRow("stop in the middle: ignored, all deleted") << 50 << true;
}

void TestStorageStructure::deleteDataColsStop()
{
    QFETCH(int, stopAt);
    QFETCH(bool, deleted);
    EditableDataContainer c;
    QVERIFY(loadGrid(c, 300, 1));
    QVERIFY(c.insertCols(1, 3));
    // Every seventh row gets a cell in the last added column, so most rows hold nothing there. Row
    // 301 then adds two rows, which puts a cell in an added row as well.
    for (int r = 0; r < 300; r += 7)
        QVERIFY(c.setCellBytes(r, 3, bytes("x" + std::to_string(r))));
    QVERIFY(c.setCellBytes(301, 3, bytes("added row")));
    QVERIFY(c.removeCols(1, 2)); // raw columns 1 and 2
    const Snapshot before = Snapshot::of(c);
    StopAt stop { stopAt, {} };
    QCOMPARE(c.deleteDataCols({ 1, 2 }, stop.callback()), deleted);
    if (!deleted) {
        QVERIFY(Snapshot::of(c) == before);
        // The stop is honoured at once, with no second report.
        QCOMPARE(int(stop.seen.size()), 1);
    } else {
        QCOMPARE(mappingValues(c.colMapping), (std::vector<int> { 0, 1 }));
        QCOMPARE(c.rawColCount, 2);
        QCOMPARE(stop.seen.back(), 1.0f);
    }
    // Position 1 is the column with the cells in both outcomes: it maps to raw 3 when nothing was
    // deleted and to raw 1 after the deletion.
    for (int r = 0; r < 300; r += 7)
        QCOMPARE(text(c.cellBytes(r, 1)), "x" + std::to_string(r));
    QCOMPARE(text(c.cellBytes(301, 1)), std::string("added row"));
    QCOMPARE(layoutFault(c), QString());
}

void TestStorageStructure::randomSequences_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("cols");
    QTest::addColumn<int>("steps");
    QTest::newRow("small table") << quint32(1221) << 12 << 4 << 600;
    QTest::newRow("another small table") << quint32(777) << 3 << 2 << 600;
    // Fewer steps than for the small tables, because every step compares all cells of the table.
    QTest::newRow("rows across mapping chunks") << quint32(4096) << 4500 << 3 << 80;
}

// Random structure edits, cell writes and removed-row round trips against a vector of rows;
// after each step every cell is compared and the mappings are checked for minimal chunks and
// distinct raw indexes.
void TestStorageStructure::randomSequences()
{
    QFETCH(quint32, seed);
    QFETCH(int, rows);
    QFETCH(int, cols);
    QFETCH(int, steps);
    QRandomGenerator random(seed);
    Table model(static_cast<size_t>(rows), std::vector<std::string>(static_cast<size_t>(cols)));
    for (auto &row : model) {
        for (auto &cell : row)
            cell = randomCell(random);
        // No row is an empty line, and the first row reaches the last column.
        row[0] = row[0].empty() ? "first" : row[0];
    }
    // csvOf leaves out empty cells at the end of a row. Were they empty in every row, the file
    // would load with fewer columns than the model has.
    model[0][size_t(cols - 1)] = "last";
    EditableDataContainer c;
    QVERIFY(load(c, csvOf(model, random)));
    QCOMPARE(compareTable(c, model), QString());

    std::vector<RemovedRow> undo;
    // Kept apart from the model, since a model that has lost all its rows cannot tell its width.
    int modelColCount = cols;
    for (int step = 0; step < steps; ++step) {
        const int n = int(model.size());
        const int m = modelColCount;
        // Values 0 to 13 each choose one edit, 14 and 15 both remove a row with capture, and 16
        // undoes a removal. Removals are drawn twice as often as undos, so several can pile up. An
        // operation that cannot run skips the step and leaves the undo list alone.
        const int op = int(random.bounded(17));
        QString what;
        bool keepsUndo = false;
        switch (op) {
        case 0: {
            // Reaches up to two positions past the end, where the rows are appended.
            const int p = int(random.bounded(n + 3));
            const int k = int(random.bounded(4)) + 1;
            QVERIFY(c.insertRows(p, k));
            modelInsertRows(model, m, p, k);
            what = QStringLiteral("insertRows(%1, %2)").arg(p).arg(k);
            break;
        }
        case 1: {
            const int p = int(random.bounded(m + 2));
            const int k = int(random.bounded(3)) + 1;
            QVERIFY(c.insertCols(p, k));
            modelInsertCols(model, p, k);
            modelColCount += k;
            what = QStringLiteral("insertCols(%1, %2)").arg(p).arg(k);
            break;
        }
        case 2: {
            const int p = int(random.bounded(n + 2));
            const int k = int(random.bounded(3)) + 1;
            QVERIFY(c.removeRows(p, k));
            // A start at or past the end removes nothing, and the model's iterator may not be
            // moved that far.
            if (p < n)
                model.erase(model.begin() + p, model.begin() + std::min(n, p + k));
            what = QStringLiteral("removeRows(%1, %2)").arg(p).arg(k);
            break;
        }
        case 3: {
            if (m == 0)
                continue;
            // A removed column is released (loaded) or deleted (added), as the remove job does.
            const int p = int(random.bounded(m));
            // Read before the removal, because afterwards position p maps to the next column or to
            // none.
            const int raw = c.rawColIndex(p);
            QVERIFY(c.removeCols(p, 1));
            if (raw < c.loadedColCount)
                QVERIFY(c.releaseRemovedColCells(raw));
            else
                QVERIFY(c.deleteDataCols({ raw }, nullptr));
            for (auto &row : model)
                row.erase(row.begin() + p);
            --modelColCount;
            what = QStringLiteral("removeCol(%1) raw %2").arg(p).arg(raw);
            break;
        }
        case 4: {
            if (n == 0)
                continue;
            const int from = int(random.bounded(n));
            const int to = int(random.bounded(n));
            c.moveRow(from, to);
            moveEntry(model, from, to);
            what = QStringLiteral("moveRow(%1, %2)").arg(from).arg(to);
            break;
        }
        case 5: {
            if (m == 0)
                continue;
            const int from = int(random.bounded(m));
            const int to = int(random.bounded(m));
            c.moveCol(from, to);
            for (auto &row : model)
                moveEntry(row, from, to);
            what = QStringLiteral("moveCol(%1, %2)").arg(from).arg(to);
            break;
        }
        case 6: {
            const std::vector<int> order = randomPermutation(random, n);
            c.permuteRows(order);
            permuteEntries(model, order);
            what = QStringLiteral("permuteRows");
            break;
        }
        case 7: {
            const std::vector<int> order = randomPermutation(random, m);
            c.permuteCols(order);
            for (auto &row : model)
                permuteEntries(row, order);
            what = QStringLiteral("permuteCols");
            break;
        }
        case 8: {
            const bool onRows = random.bounded(2) == 0;
            const int count = onRows ? n : m;
            const IntPairVec blocks = randomBlocks(random, count, false);
            const auto merged = insertBlocks(blocks, count);
            QVERIFY(onRows ? c.insertRowsByBlocks(blocks, nullptr)
                           : c.insertColsByBlocks(blocks, nullptr));
            // The blocks are applied from the last to the first: their positions count in the
            // table before the insert, and inserting at a lower one would shift those above it.
            for (auto it = merged.rbegin(); it != merged.rend(); ++it) {
                if (onRows) {
                    modelInsertRows(model, modelColCount, it->first, it->second);
                } else {
                    modelInsertCols(model, it->first, it->second);
                    modelColCount += it->second;
                }
            }
            what = QStringLiteral("insert%1ByBlocks").arg(onRows ? "Rows" : "Cols");
            break;
        }
        case 9: {
            const bool onRows = random.bounded(2) == 0;
            const int count = onRows ? n : m;
            const IntPairVec blocks = randomBlocks(random, count, true);
            const std::vector<bool> gone = removedBy(blocks, count);
            int removed = -1;
            QVERIFY(onRows ? c.removeRowsByBlocks(blocks, nullptr, &removed)
                           : c.removeColsByBlocks(blocks, nullptr, &removed));
            // The reported count is that of distinct positions inside the table, however the
            // random blocks overlap or reach out of it.
            QCOMPARE(removed, int(std::count(gone.begin(), gone.end(), true)));
            if (onRows) {
                eraseMarked(model, gone);
            } else {
                for (auto &row : model)
                    eraseMarked(row, gone);
                modelColCount -= removed;
            }
            what = QStringLiteral("remove%1ByBlocks").arg(onRows ? "Rows" : "Cols");
            break;
        }
        case 10: {
            const int k = int(random.bounded(n + 4));
            QVERIFY(c.setRowCount(k));
            modelSetRowCount(model, modelColCount, k);
            what = QStringLiteral("setRowCount(%1)").arg(k);
            break;
        }
        case 11: {
            const int k = int(random.bounded(m + 3));
            QVERIFY(c.setColCount(k));
            modelSetColCount(model, k);
            modelColCount = k;
            what = QStringLiteral("setColCount(%1)").arg(k);
            break;
        }
        case 12: {
            // Cell writes, some just beyond the table, some giving a loaded value back.
            for (int i = 0; i < 6; ++i) {
                const int r = int(random.bounded(n + 2));
                const int col = int(random.bounded(m + 2));
                const std::string cell = randomCell(random);
                QVERIFY(c.setCellBytes(r, col, bytes(cell)));
                if (r < int(model.size()) && col < modelColCount) {
                    model[size_t(r)][size_t(col)] = cell;
                } else if (!cell.empty()) {
                    modelSetColCount(model, std::max(modelColCount, col + 1));
                    modelColCount = std::max(modelColCount, col + 1);
                    modelSetRowCount(model, modelColCount, std::max(int(model.size()), r + 1));
                    model[size_t(r)][size_t(col)] = cell;
                }
            }
            what = QStringLiteral("cell writes");
            keepsUndo = true;
            break;
        }
        case 13: {
            if (n == 0 || m == 0)
                continue;
            const int from = int(random.bounded(n));
            const int to = int(random.bounded(n + 2));
            c.copyRow(from, to);
            // A copy and not a reference, since growing the model on the next line may move its
            // rows in memory.
            const std::vector<std::string> cells = model[size_t(from)];
            modelSetRowCount(model, m, std::max(n, to + 1));
            model[size_t(to)] = cells;
            what = QStringLiteral("copyRow(%1, %2)").arg(from).arg(to);
            break;
        }
        case 14:
        case 15: {
            if (n == 0)
                continue;
            // Removing a row as the remove-rows command does: capture, remove, release.
            RemovedRow removed;
            removed.position = int(random.bounded(n));
            removed.cells = model[size_t(removed.position)];
            // The capture takes a position and so must come before the removal; the release takes
            // the raw row and comes after it.
            QVERIFY(c.captureRemovedRowCells(removed.position, removed.rawRow, removed.base,
                                             removed.added));
            QCOMPARE(c.isLoadedRow(removed.position), removed.rawRow < c.loadedRowCount);
            QVERIFY(c.removeRows(removed.position, 1));
            QVERIFY(c.releaseRemovedRowCells(removed.rawRow, removed.base, removed.added));
            // Loaded cells lose their overlay entry altogether, while cells of added rows or
            // columns, checked next, only have to read empty. The captured numbers are positions,
            // hence the step through rawColIndex.
            for (const auto &[col, cellBytes] : removed.base)
                QCOMPARE(c.overlay.lookup(removed.rawRow, c.rawColIndex(col)),
                         CellOverlay::noEntry);
            for (const auto &[col, cellBytes] : removed.added)
                QVERIFY(c.storedCellBytes(removed.rawRow, c.rawColIndex(col)).empty());
            model.erase(model.begin() + removed.position);
            what = QStringLiteral("remove row %1 (raw %2) with capture")
                       .arg(removed.position)
                       .arg(removed.rawRow);
            undo.push_back(std::move(removed));
            keepsUndo = true;
            break;
        }
        default: {
            if (undo.empty())
                continue;
            // Undo of the last removal: restore the cells, map the raw row back.
            RemovedRow removed = std::move(undo.back());
            undo.pop_back();
            QVERIFY(c.restoreRemovedRowCells(removed.rawRow, removed.base, removed.added));
            QVERIFY(c.insertRawRow(removed.position, removed.rawRow));
            // Cell writes since the removal may have widened the table. The returning row reads
            // empty in the new columns, so its model row is padded to the current width.
            removed.cells.resize(size_t(modelColCount));
            model.insert(model.begin() + removed.position, removed.cells);
            what = QStringLiteral("undo removal at %1").arg(removed.position);
            keepsUndo = true;
            break;
        }
        }
        // An undo is valid while nothing but cell writes on other rows, and other removals
        // undone in turn, happened since; any other edit ends the chance.
        if (!keepsUndo)
            undo.clear();
        const QString context = QStringLiteral("seed %1 step %2: %3").arg(seed).arg(step).arg(what);
        // Covers what compareTable leaves out: without rows it does not check the column count.
        if (model.empty())
            QCOMPARE(c.colCount(), modelColCount);
        QString fault = compareTable(c, model);
        if (fault.isEmpty())
            fault = layoutFault(c);
        // The message carries the seed, the step and the operation. The same seed draws the same
        // sequence, so a failing step can be reached again.
        QVERIFY2(fault.isEmpty(), qPrintable(context + QStringLiteral(": ") + fault));
    }
}

QTEST_GUILESS_MAIN(TestStorageStructure)
#include "tst_storage_structure.moc"
