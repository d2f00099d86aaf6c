// Capturing the cells of a removed column for undo and writing them back: profiles from the
// column statistics, dense or sparse segments, progress and stopping, and capture, removal,
// release or deletion and restore on random tables checked against a vector-of-rows model.

#include "support/containerfixture.h"
#include "table/storage/editabledatacontainer.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <string>
#include <vector>

namespace {

using Table = std::vector<std::vector<std::string>>;
using Segment = EditableDataContainer::RemovedColSegment;
using Profile = EditableDataContainer::RemovedColProfile;

// Copies by iterator range, so the length comes from the string and not from a terminator; a zero
// byte inside the text would be kept.
CharVec bytes(const std::string &text)
{
    return CharVec(text.begin(), text.end());
}

std::string text(const CharVec &cell)
{
    return std::string(cell.begin(), cell.end());
}

// Returns an empty string on a match, otherwise a text naming the first difference, row by row.
// The width is passed in because a model without rows can't tell it; each model row must hold at
// least that many cells.
QString compareTable(const EditableDataContainer &c, const Table &model, int cols)
{
    // Both counts are checked before any cell is read, because the loop below indexes the model
    // with the container's row numbers.
    if (c.rowCount() != int(model.size()))
        return QStringLiteral("row count %1, expected %2").arg(c.rowCount()).arg(model.size());
    if (c.colCount() != cols)
        return QStringLiteral("column count %1, expected %2").arg(c.colCount()).arg(cols);
    for (int r = 0; r < c.rowCount(); ++r) {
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

// Everything a capture, or a stopped restore, must leave as it was.
struct State
{
    // The stored areas are kept as raw copies, so a leftover in storage shows up even when the
    // visible table reads the same.
    std::vector<CharVec> overlayValues;
    // In the order filled by of(): added columns of loaded rows, loaded columns of added rows,
    // added columns of added rows.
    std::vector<std::vector<CharVec>> a, b, d;
    // Non-empty cell counts, one vector per area; the vectors below hold the byte sums of the same
    // areas in the same order.
    std::vector<qint32> c1, c2, c3, c4;
    std::vector<quint64> s1, s2, s3, s4;
    // The table as read through cellBytes, which also catches a change in how positions map to the
    // stored cells.
    std::vector<std::vector<std::string>> cells;

    static State of(const EditableDataContainer &c)
    {
        // The values are matched to the fields by position. Several neighbours share a type, so
        // swapping two of them would still compile; keep this list and the declarations in the
        // same order. The last, empty entry is the cells field, filled by the loop below.
        State s { c.overlayValues,
                  c.addedColsOfBaseRows,
                  c.addedRowsBaseCols,
                  c.addedRowsAddedCols,
                  c.baseCellCounts,
                  c.addedRowsBaseCellCounts,
                  c.addedColsCellCounts,
                  c.addedRowsAddedColsCellCounts,
                  c.baseCellByteSums,
                  c.addedRowsBaseCellByteSums,
                  c.addedColsCellByteSums,
                  c.addedRowsAddedColsCellByteSums,
                  {} };
        for (int r = 0; r < c.rowCount(); ++r) {
            s.cells.emplace_back();
            for (int col = 0; col < c.colCount(); ++col)
                s.cells.back().push_back(text(c.cellBytes(r, col)));
        }
        return s;
    }
    // Vectors of different length compare unequal, so a list that only grew by empty entries
    // already counts as a change.
    bool operator==(const State &) const = default;
};

// The statistics of a segment compared with an obviously correct count of the column.
QString segmentFault(const Segment &s, const std::vector<std::string> &expected)
{
    // Counted afresh from the expected cells, in one pass, without using any statistic of the
    // container.
    qint32 nonEmpty = 0;
    qint64 total = 0;
    for (const std::string &cell : expected) {
        if (!cell.empty()) {
            ++nonEmpty;
            total += qint64(cell.size());
        }
    }
    if (s.nonEmpty != nonEmpty || s.bytes != total)
        return QStringLiteral("segment holds %1 cells of %2 bytes, expected %3 of %4")
            .arg(s.nonEmpty)
            .arg(s.bytes)
            .arg(nonEmpty)
            .arg(total);
    // With no cells to hold, both lists must be empty. This returns before the sparse flag is
    // looked at, so the flag is free for an empty segment.
    if (nonEmpty == 0)
        return s.sparseCells.empty() && s.denseCells.empty()
            ? QString()
            : QStringLiteral("an empty segment holds cells");
    // The bytes cancel out: sparse is expected when 32 per non-empty cell is less than 24 per row,
    // that is, below three quarters filled. Of 1000 rows, 3 cells give 96 < 24000, sparse; 900
    // give 28800, dense. A tie, such as 3 of 4 rows, is dense.
    if (s.sparse != (total + nonEmpty * 32 < total + qint64(s.rows) * 24))
        return QStringLiteral("sparse flag %1 for %2 of %3 rows")
            .arg(s.sparse)
            .arg(nonEmpty)
            .arg(s.rows);
    // Rows the segment doesn't mention stay empty here, so a sparse segment that left out a filled
    // cell fails the final comparison.
    std::vector<std::string> got(expected.size());
    if (s.sparse) {
        for (const auto &[row, cell] : s.sparseCells) {
            // Sparse rows are indexes within the segment's own area, counted from 0, and must be
            // checked before they are used as an index into the result.
            if (row >= got.size())
                return QStringLiteral("sparse row %1 beyond %2").arg(row).arg(got.size());
            got[row] = text(cell);
        }
    } else {
        // A dense list may be shorter than the column, since added-row lists reach only as far as
        // the last write; the rows after its end count as empty.
        for (size_t r = 0; r < s.denseCells.size() && r < got.size(); ++r)
            got[r] = text(s.denseCells[r]);
    }
    return got == expected ? QString() : QStringLiteral("segment cells differ");
}

// Collects the progress values a capture or restore reports and can ask it to stop at a chosen
// one.
struct Recorder
{
    std::vector<qint64> reports;
    int stopAt = -1; // answer false on this report (0-based); -1 never

    EditableDataContainer::UnitsProgress callback()
    {
        // The callback holds a pointer to this recorder, so the recorder must stay in place and
        // outlive the call it is passed to.
        return [this](qint64 done) {
            reports.push_back(done);
            // The value is stored first, so size - 1 is the index of this report: with stopAt 0
            // the first report gives 0 and answers false. The stopping report itself is therefore
            // part of the list.
            return int(reports.size()) - 1 != stopAt;
        };
    }
};

} // namespace

// Each test builds its own container; the fixture is the one thing shared through the object, and
// init() replaces it before every test function and every data row.
class TestRemovedCols : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void untouchedLoadedColumn();
    void denseOrSparse_data();
    void denseOrSparse();
    void profileFromStatistics();
    void mismatchedProfileIgnored_data();
    void mismatchedProfileIgnored();
    void wrongKindRefused();
    void sparseRowBeyondListsSkipped();
    void stopOnFirstReport();
    void progressEvery512();
    void overlayProgress();
    void stopChangesNothing_data();
    void stopChangesNothing();
    void randomRoundTrip_data();
    void randomRoundTrip();

private:
    bool load(EditableDataContainer &c, const QByteArray &csv);
    // rows x cols loaded cells "r<row>c<col>".
    bool loadGrid(EditableDataContainer &c, int rows, int cols, Table *model = nullptr);
    // The loaded grid with edits in every area: column 1 edited in loaded and added rows, an
    // added column at position 3 filled in both.
    bool editedFixture(EditableDataContainer &c, int addedRows);

    // Must be set before load() is called, which dereferences it unchecked.
    std::unique_ptr<ContainerFixture> m_fixture;
};

// Qt Test runs this before each test and doesn't run the test if a check here fails, so the tests
// can rely on a valid fixture.
void TestRemovedCols::init()
{
    // The new fixture is constructed before the assignment destroys the old one, so for a moment
    // both exist.
    m_fixture = std::make_unique<ContainerFixture>();
    QVERIFY(m_fixture->isValid());
    // Set again each time because the path belongs to the fixture just made.
    qputenv("ZBRX_RUN_ROOT", m_fixture->path().toLocal8Bit());
}

bool TestRemovedCols::load(EditableDataContainer &c, const QByteArray &csv)
{
    return m_fixture->load(c, csv);
}

// Also fails when the loaded table has another shape than asked for, so a test never goes on with
// a wrong grid. The shape is read only after a successful load.
bool TestRemovedCols::loadGrid(EditableDataContainer &c, int rows, int cols, Table *model)
{
    return load(c, ContainerFixture::gridCsv(rows, cols, model)) && c.rowCount() == rows
        && c.colCount() == cols;
}

// Loaded rows are 0 to 3 and added rows start at 4; loaded columns are 0 to 2 and the added one is
// 3. With 5 added rows, column 1 gets e0, e22, a4, a6 and a8, and column 3 gets n0, n3 and n6.
// Several tests below count on these exact cells.
bool TestRemovedCols::editedFixture(EditableDataContainer &c, int addedRows)
{
    if (!loadGrid(c, 4, 3) || !c.insertRows(4, addedRows) || !c.insertCols(3, 1))
        return false;
    bool ok = c.setCellBytes(0, 1, bytes("e0")) && c.setCellBytes(2, 1, bytes("e22"));
    // Steps of 2 and 3 leave empty cells between the filled ones, so a cell restored to the wrong
    // row is noticed.
    for (int r = 4; r < 4 + addedRows; r += 2)
        ok = ok && c.setCellBytes(r, 1, bytes("a" + std::to_string(r)));
    for (int r = 0; r < 4 + addedRows; r += 3)
        ok = ok && c.setCellBytes(r, 3, bytes("n" + std::to_string(r)));
    return ok;
}

void TestRemovedCols::untouchedLoadedColumn()
{
    EditableDataContainer c;
    QVERIFY(loadGrid(c, 3, 2));
    QVERIFY(c.insertRows(3, 2));
    int raw = -1;
    // The outputs start with wrong contents on purpose: the capture has to replace them, not add
    // to them or leave them when it finds nothing.
    RemovedOverlayCells overlayCells { { 7u, bytes("stale") } };
    Segment added;
    added.rows = 9;
    int overlayRows = -1;
    QVERIFY(c.collectLeftRemovedColData(1, raw, overlayCells, added, &overlayRows));
    QCOMPARE(raw, 1);
    QVERIFY(overlayCells.empty());
    QCOMPARE(added.rows, 0);
    // No loaded cell was edited, so there are no overlay rows to go through, although the table
    // has three loaded rows.
    QCOMPARE(overlayRows, 0);
    QVERIFY(c.removeCols(1, 1));
    QVERIFY(c.releaseRemovedColCells(raw));
    // Puts the same raw column back at position 1, which is what lets its loaded text be read
    // again below.
    QVERIFY(c.insertRawCol(1, raw));
    // Statistics that claim something are set from the capture: nothing. (They grow with the
    // first edit of a column; none was made.)
    c.baseCellCounts.resize(2);
    c.addedRowsBaseCellByteSums.resize(2);
    // False claims, 5 cells in the loaded rows and 9 bytes in the added rows, which the restore
    // must overwrite with zero even though it has no cells to write.
    c.baseCellCounts[1] = 5;
    c.addedRowsBaseCellByteSums[1] = 9;
    // Restoring nothing must not lengthen or create any added-row list either.
    const auto tablesBefore = c.addedRowsBaseCols;
    QVERIFY(c.restoreLeftRemovedColData(raw, overlayCells, added));
    QVERIFY(c.addedRowsBaseCols == tablesBefore);
    QCOMPARE(c.baseCellCounts[1], 0);
    QCOMPARE(c.baseCellByteSums[1], quint64(0));
    QCOMPARE(c.addedRowsBaseCellCounts[1], 0);
    QCOMPARE(c.addedRowsBaseCellByteSums[1], quint64(0));
    // The loaded text was never part of the capture, yet it reads as before once the raw column is
    // mapped again.
    QCOMPARE(text(c.cellBytes(2, 1)), std::string("r2c1"));
}

void TestRemovedCols::denseOrSparse_data()
{
    QTest::addColumn<bool>("loadedColumn");
    QTest::addColumn<int>("nonEmpty");
    QTest::addColumn<bool>("sparse");
    QTest::newRow("loaded column, 3 of 1000 added rows: sparse") << true << 3 << true;
    QTest::newRow("loaded column, 900 of 1000 added rows: dense") << true << 900 << false;
    QTest::newRow("added column, 3 of 1000 added rows: sparse") << false << 3 << true;
    QTest::newRow("added column, 900 of 1000 added rows: dense") << false << 900 << false;
}

void TestRemovedCols::denseOrSparse()
{
    QFETCH(bool, loadedColumn);
    QFETCH(int, nonEmpty);
    QFETCH(bool, sparse);
    EditableDataContainer c;
    QVERIFY(loadGrid(c, 2, 2));
    QVERIFY(c.insertCols(2, 1));
    // Two rows are loaded, so this makes 1000 added ones.
    QVERIFY(c.setRowCount(1002));
    const int col = loadedColumn ? 1 : 2;
    std::vector<std::string> expected(1000);
    for (int i = 0; i < nonEmpty; ++i) {
        // 997 and 1000 share no factor, so the rows don't repeat and exactly nonEmpty cells get
        // filled. Three cells land in added rows 0, 997 and 994, which makes lists for 998 rows,
        // enough for the check on more than 990 below; 900 cells also reach row 999.
        const int r = int((qint64(i) * 997) % 1000);
        expected[size_t(r)] = "v" + std::to_string(r);
        // Added row r is table row 2 + r. Each text carries its row number, so a shifted cell
        // can't pass as the right one.
        QVERIFY(c.setCellBytes(2 + r, col, bytes(expected[size_t(r)])));
    }
    Profile profile;
    QVERIFY(c.profileRemovedCol(col, profile));
    const RemovedColStatistics &p
        = loadedColumn ? profile.addedRowsOfLoadedColumn : profile.addedRowsOfAddedColumn;
    // Added-row lists are made as far as the last write reaches.
    QCOMPARE(p.rows, int(c.addedRowsAddedCols.size()));
    QVERIFY(p.rows > 990);
    QCOMPARE(p.nonEmpty, nonEmpty);
    QCOMPARE(p.sparse, sparse);

    Segment added;
    Segment loaded;
    if (loadedColumn) {
        int raw = -1;
        RemovedOverlayCells overlayCells;
        QVERIFY(c.collectLeftRemovedColData(col, raw, overlayCells, added, nullptr, &profile));
    } else {
        QVERIFY(c.collectRightRemovedColData(col, loaded, added, &profile));
    }
    QCOMPARE(added.sparse, sparse);
    // A sparse segment holds an entry per filled cell, a dense one an entry per row, the empty
    // ones included: 900 filled cells still take 1000 entries.
    QCOMPARE(sparse ? added.sparseCells.size() : added.denseCells.size(),
             size_t(sparse ? nonEmpty : 1000));
    const QString fault = segmentFault(added, expected);
    QVERIFY2(fault.isEmpty(), qPrintable(fault));
}

void TestRemovedCols::profileFromStatistics()
{
    EditableDataContainer c;
    QVERIFY(editedFixture(c, 5));
    Profile p;
    QVERIFY(c.profileRemovedCol(1, p));
    QCOMPARE(p.columnPosition, 1u);
    QCOMPARE(p.rawColumn, 1);
    QVERIFY(p.loadedColumn && !p.addedColumn);
    QCOMPARE(p.overlayEntries, 2);
    // The texts e0 and e22, 2 + 3 bytes.
    QCOMPARE(p.overlayBytes, quint64(5));
    // Counts loaded rows, not edits: two entries lie within four rows.
    QCOMPARE(p.overlayRows, 4);
    // 5 + 64 = 69, with the same 32 per entry as in the sparse rule of segmentFault.
    QCOMPARE(p.overlayCost, quint64(5 + 2 * 32));
    QCOMPARE(p.addedRowsOfLoadedColumn.nonEmpty, 3); // rows 4, 6, 8
    QCOMPARE(p.addedRowsOfLoadedColumn.bytes, qint64(6));
    QCOMPARE(p.loadedRowsOfAddedColumn.rows, 0);
    QCOMPARE(p.addedRowsOfAddedColumn.rows, 0);

    // The profile of column 1 is reused on purpose: its overlay entries and added-row counts must
    // be reset, not carried over to column 3.
    QVERIFY(c.profileRemovedCol(3, p));
    QVERIFY(p.addedColumn && !p.loadedColumn);
    QCOMPARE(p.rawColumn, 3);
    QCOMPARE(p.overlayEntries, 0);
    QCOMPARE(p.loadedRowsOfAddedColumn.nonEmpty, 2); // rows 0, 3
    QCOMPARE(p.loadedRowsOfAddedColumn.rows, 4);
    QCOMPARE(p.addedRowsOfAddedColumn.nonEmpty, 1); // row 6
    QCOMPARE(p.addedRowsOfAddedColumn.rows, 5);
    QCOMPARE(p.addedRowsOfLoadedColumn.rows, 0);

    // A position beyond the table stands for itself: an added column with nothing in it.
    QVERIFY(c.profileRemovedCol(40, p));
    QVERIFY(p.addedColumn);
    QCOMPARE(p.loadedRowsOfAddedColumn.rows, 0);
    QVERIFY(!c.profileRemovedCol(-1, p));
}

void TestRemovedCols::mismatchedProfileIgnored_data()
{
    QTest::addColumn<bool>("loadedColumn");
    QTest::addColumn<int>("positionShift");
    QTest::addColumn<int>("rawShift");
    QTest::addColumn<bool>("used");
    // The shifts are added to the true position and raw column, so a row with two zeros describes
    // the captured column and any other row a different one.
    QTest::newRow("loaded: matching profile is used") << true << 0 << 0 << true;
    QTest::newRow("loaded: other position") << true << 1 << 0 << false;
    QTest::newRow("loaded: other raw column") << true << 0 << 1 << false;
    QTest::newRow("added: matching profile is used") << false << 0 << 0 << true;
    QTest::newRow("added: other position") << false << -1 << 0 << false;
    QTest::newRow("added: other raw column") << false << 0 << 7 << false;
}

// Tells from the result whether the capture believed its profile. The fixture has cells in both
// areas of columns 1 and 3, so an empty result can only come from trusting the false claim.
void TestRemovedCols::mismatchedProfileIgnored()
{
    QFETCH(bool, loadedColumn);
    QFETCH(int, positionShift);
    QFETCH(int, rawShift);
    QFETCH(bool, used);
    EditableDataContainer c;
    QVERIFY(editedFixture(c, 5));
    const int col = loadedColumn ? 1 : 3;
    Profile p;
    QVERIFY(c.profileRemovedCol(col, p));
    // The profile claims an empty column, so a capture that trusts it holds nothing.
    p = Profile {};
    p.columnPosition = quint32(col + positionShift);
    // Both position and raw column identify the column; a profile that differs in just one of them
    // must be ignored and the real cells captured.
    p.rawColumn = c.rawColIndex(col) + rawShift;
    p.loadedColumn = loadedColumn;
    p.addedColumn = !loadedColumn;
    Segment first;
    Segment second;
    if (loadedColumn) {
        int raw = -1;
        RemovedOverlayCells overlayCells;
        QVERIFY(c.collectLeftRemovedColData(col, raw, overlayCells, second, nullptr, &p));
        QCOMPARE(overlayCells.empty(), used);
    } else {
        QVERIFY(c.collectRightRemovedColData(col, first, second, &p));
        QCOMPARE(first.nonEmpty == 0, used);
    }
    // In both branches this segment is the part for the added rows.
    QCOMPARE(second.nonEmpty == 0, used);
}

void TestRemovedCols::wrongKindRefused()
{
    EditableDataContainer c;
    QVERIFY(editedFixture(c, 3));
    const State before = State::of(c);
    int raw = -5;
    RemovedOverlayCells overlayCells;
    Segment a;
    Segment b;
    // Column 3 is an added one, which the left capture doesn't take.
    QVERIFY(!c.collectLeftRemovedColData(3, raw, overlayCells, a));
    // The raw column is reported even when the capture is refused; the start value of -5 shows
    // that it was written.
    QCOMPARE(raw, c.rawColIndex(3));
    QVERIFY(overlayCells.empty() && a.nonEmpty == 0);
    QVERIFY(!c.collectRightRemovedColData(1, a, b));
    QVERIFY(a.nonEmpty == 0 && b.nonEmpty == 0);
    // One cell of one byte in one row, dense as the rule in segmentFault asks (32 is not less than
    // 24), so the segment is consistent in itself.
    Segment full = Segment {};
    full.rows = 1;
    full.nonEmpty = 1;
    full.bytes = 1;
    full.denseCells = { bytes("x") };
    // The left restore is addressed by raw column, the right one further down by table position.
    QVERIFY(!c.restoreLeftRemovedColData(c.rawColIndex(3), { { 0u, bytes("x") } }, full));
    QVERIFY(!c.restoreLeftRemovedColData(-1, {}, full));
    QVERIFY(!c.restoreRightRemovedColData(1, full, full));
    // Covers all five refused calls at once: neither the captures nor the restores may leave a
    // trace.
    QVERIFY(State::of(c) == before);
}

void TestRemovedCols::sparseRowBeyondListsSkipped()
{
    EditableDataContainer c;
    QVERIFY(loadGrid(c, 2, 2));
    QVERIFY(c.insertCols(2, 1));
    // Two loaded rows and two added ones, so valid segment rows are 0 and 1.
    QVERIFY(c.setRowCount(4));
    Segment s;
    s.rows = 2;
    s.nonEmpty = 2;
    s.bytes = 2;
    s.sparse = true;
    // Row 1 exists as table row 3; row 5 lies past the two added rows.
    s.sparseCells = { { 1u, bytes("p") }, { 5u, bytes("q") } };
    QVERIFY(c.restoreRightRemovedColData(2, Segment {}, s));
    QCOMPARE(text(c.cellBytes(3, 2)), std::string("p"));
    // The entry for row 5 was dropped, not made room for: writing it would have needed six lists.
    // The restore still reports success.
    QCOMPARE(c.addedRowsAddedCols.size(), size_t(2));
    QCOMPARE(text(c.cellBytes(2, 2)), std::string());
}

void TestRemovedCols::stopOnFirstReport()
{
    EditableDataContainer c;
    QVERIFY(editedFixture(c, 3));
    Recorder rec;
    rec.stopAt = 0;
    int raw = -1;
    RemovedOverlayCells overlayCells;
    Segment added;
    bool stopped = false;
    int overlayRows = -1;
    QVERIFY(!c.collectLeftRemovedColData(1, raw, overlayCells, added, &overlayRows, nullptr,
                                         rec.callback(), &stopped));
    QVERIFY(stopped);
    // After the answer false no further report may come.
    QCOMPARE(rec.reports.size(), size_t(1));
    // A stopped capture hands out nothing, not even the part collected so far.
    QVERIFY(overlayCells.empty());
    QCOMPARE(added.rows, 0);
    QCOMPARE(added.nonEmpty, 0);
}

void TestRemovedCols::progressEvery512()
{
    EditableDataContainer c;
    QVERIFY(loadGrid(c, 2, 2));
    QVERIFY(c.insertCols(2, 1));
    // 1502 rows of which 2 are loaded. All of them get filled below, so the added part of 1500 is
    // dense.
    QVERIFY(c.setRowCount(1502));
    for (int r = 0; r < 1502; ++r)
        QVERIFY(c.setCellBytes(r, 2, bytes("v")));
    Recorder rec;
    Segment loaded;
    Segment added;
    QVERIFY(c.collectRightRemovedColData(2, loaded, added, nullptr, rec.callback()));
    QVERIFY(!added.sparse);
    // Two loaded-row lists, then the 1500 added rows offset by them.
    QCOMPARE(rec.reports, (std::vector<qint64> { 1, 2, 3, 515, 1027, 1502 }));

    rec.reports.clear();
    QVERIFY(c.removeCols(2, 1));
    // The stored cells of raw column 2 are deleted and a new column inserted, so the texts read at
    // the end come from the segments.
    QVERIFY(c.deleteDataCols({ 2 }, {}));
    QVERIFY(c.insertCols(2, 1));
    QVERIFY(c.restoreRightRemovedColData(2, loaded, added, rec.callback()));
    // The restore counts in the same units as the capture. Added rows 0, 512 and 1024 report as 2
    // + 1, 2 + 513 and 2 + 1025, and the end as 1502.
    QCOMPARE(rec.reports, (std::vector<qint64> { 1, 2, 3, 515, 1027, 1502 }));
    for (int r = 0; r < 1502; ++r)
        QCOMPARE(text(c.cellBytes(r, 2)), std::string("v"));
}

void TestRemovedCols::overlayProgress()
{
    EditableDataContainer c;
    QVERIFY(loadGrid(c, 1100, 2));
    for (const int r : { 0, 600, 1099 })
        QVERIFY(c.setCellBytes(r, 0, bytes("e" + std::to_string(r))));
    // Inserted behind the loaded rows, so table row 1101 is added row 1, the row number expected
    // in the sparse segment below.
    QVERIFY(c.insertRows(1100, 2));
    QVERIFY(c.setCellBytes(1101, 0, bytes("added")));
    Recorder rec;
    int raw = -1;
    RemovedOverlayCells overlayCells;
    Segment added;
    int overlayRows = 0;
    QVERIFY(c.collectLeftRemovedColData(0, raw, overlayCells, added, &overlayRows, nullptr,
                                        rec.callback()));
    // Three entries are held, but the overlay part is measured in loaded rows, and the added rows
    // are counted on from there.
    QCOMPARE(overlayRows, 1100);
    QCOMPARE(overlayCells.size(), size_t(3));
    // Row 0, the last loaded row, the end of the overlay part, then the two added-row lists
    // (one non-empty cell of two rows is held sparsely) offset by the loaded rows.
    QCOMPARE(rec.reports, (std::vector<qint64> { 1, 1100, 1100, 1101, 1102 }));
    // One filled cell of two rows: 32 is less than 48.
    QVERIFY(added.sparse);
    QCOMPARE(added.sparseCells.size(), size_t(1));
    QCOMPARE(added.sparseCells[0].first, 1u);
}

void TestRemovedCols::stopChangesNothing_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<int>("stopAt");
    for (const char *op : { "collect left", "collect right", "restore left", "restore right" }) {
        // Every operation must make at least four reports on the fixture, or the later stops would
        // never happen and the test would fail.
        for (const int stopAt : { 0, 1, 2, 3 })
            QTest::newRow(qPrintable(QStringLiteral("%1, stop at report %2").arg(op).arg(stopAt)))
                << QString::fromLatin1(op) << stopAt;
    }
}

void TestRemovedCols::stopChangesNothing()
{
    QFETCH(QString, operation);
    QFETCH(int, stopAt);
    EditableDataContainer c;
    // 1200 added rows make the added part long enough for several reports.
    QVERIFY(editedFixture(c, 1200));
    // Left stands for a loaded column with its overlay cells, right for an added column with a
    // segment for the loaded rows.
    const bool left = operation.endsWith(QLatin1String("left"));
    const int col = left ? 1 : 3;
    int raw = -1;
    RemovedOverlayCells overlayCells;
    Segment a;
    Segment b;
    Recorder rec;
    rec.stopAt = stopAt;
    bool stopped = false;
    if (operation.startsWith(QLatin1String("collect"))) {
        const State before = State::of(c);
        const bool ok = left
            ? c.collectLeftRemovedColData(col, raw, overlayCells, b, nullptr, nullptr,
                                          rec.callback(), &stopped)
            : c.collectRightRemovedColData(col, a, b, nullptr, rec.callback(), &stopped);
        // Failing alone is not enough: the flag has to tell a stop from a refusal such as those in
        // wrongKindRefused.
        QVERIFY(!ok && stopped);
        QVERIFY(overlayCells.empty());
        QVERIFY(a.nonEmpty == 0 && a.denseCells.empty() && a.sparseCells.empty());
        QVERIFY(b.nonEmpty == 0 && b.denseCells.empty() && b.sparseCells.empty());
        QVERIFY(State::of(c) == before);
        return;
    }
    if (left) {
        QVERIFY(c.collectLeftRemovedColData(col, raw, overlayCells, b));
        QVERIFY(c.removeCols(col, 1));
        // A loaded column only releases its captured cells, since the same raw column is mapped
        // back in the next step.
        QVERIFY(c.releaseRemovedColCells(raw));
        QVERIFY(c.insertRawCol(col, raw));
    } else {
        QVERIFY(c.collectRightRemovedColData(col, a, b));
        // Must be read before removeCols, after which this position no longer leads to the removed
        // column.
        raw = c.rawColIndex(col);
        QVERIFY(c.removeCols(col, 1));
        QVERIFY(c.deleteDataCols({ raw }, {}));
        QVERIFY(c.insertCols(col, 1));
    }
    // Taken once the column is back in place but still without its cells; this half-finished state
    // is what a stopped restore has to leave.
    const State before = State::of(c);
    const bool ok = left
        ? c.restoreLeftRemovedColData(raw, overlayCells, b, rec.callback(), &stopped)
        : c.restoreRightRemovedColData(col, a, b, rec.callback(), &stopped);
    QVERIFY(!ok && stopped);
    // Stopping at index 2 means three reports: the refused one is the last.
    QCOMPARE(int(rec.reports.size()), stopAt + 1);
    QVERIFY(State::of(c) == before);
    // Once stopped, a full restore still works.
    QVERIFY(left ? c.restoreLeftRemovedColData(raw, overlayCells, b)
                 : c.restoreRightRemovedColData(col, a, b));
    // Cells of both columns are checked whichever was removed, so damage to the neighbour shows up
    // too.
    QCOMPARE(text(c.cellBytes(2, 1)), std::string("e22"));
    QCOMPARE(text(c.cellBytes(6, 1)), std::string("a6"));
    QCOMPARE(text(c.cellBytes(6, 3)), std::string("n6"));
}

void TestRemovedCols::randomRoundTrip_data()
{
    QTest::addColumn<quint32>("seed");
    // The seed fixes the whole sequence of edits and is named in the failure texts, so a failing
    // table can be built again.
    for (quint32 seed = 1; seed <= 40; ++seed)
        QTest::newRow(qPrintable(QStringLiteral("seed %1").arg(seed))) << seed;
}

// Applies the same random steps to a container and to a plain vector of rows, then up to four
// times captures, removes and restores a column, comparing the two after each stage.
void TestRemovedCols::randomRoundTrip()
{
    QFETCH(quint32, seed);
    QRandomGenerator random(seed);
    // Texts of different length, one with a comma, the CSV separator, and one outside ASCII, since
    // the statistics count bytes and not characters.
    static const char *const pool[] = { "", "a", "bb", "x,y", "é", "long cell text", "7" };
    auto randomCell = [&] { return std::string(pool[random.bounded(int(std::size(pool)))]); };

    const int rows = 1 + random.bounded(12);
    const int cols = 1 + random.bounded(5);
    EditableDataContainer c;
    Table model;
    QVERIFY(loadGrid(c, rows, cols, &model));
    int colCount = cols;
    for (int step = 0; step < 30; ++step) {
        // Of six kinds, one inserts rows, one a column, and the other four edit a cell.
        const int kind = random.bounded(6);
        if (kind == 0) {
            // The upper bound includes the row count, so rows can also be appended at the end.
            const int at = random.bounded(int(model.size()) + 1);
            const int n = 1 + random.bounded(3);
            QVERIFY(c.insertRows(at, n));
            // New rows get the present width, added columns included, or later column inserts and
            // comparisons would index past their end.
            model.insert(model.begin() + at, size_t(n), std::vector<std::string>(size_t(colCount)));
        } else if (kind == 1) {
            const int at = random.bounded(colCount + 1);
            QVERIFY(c.insertCols(at, 1));
            for (auto &row : model)
                row.insert(row.begin() + at, std::string());
            ++colCount;
        } else if (!model.empty()) {
            const int r = random.bounded(int(model.size()));
            const int col = random.bounded(colCount);
            const std::string cell = randomCell();
            QVERIFY(c.setCellBytes(r, col, bytes(cell)));
            model[size_t(r)][size_t(col)] = cell;
        }
    }
    QString fault = compareTable(c, model, colCount);
    QVERIFY2(fault.isEmpty(),
             qPrintable(QStringLiteral("seed %1, before: %2").arg(seed).arg(fault)));

    // A table of one column is left out, so removal always leaves at least one. The column count
    // itself stays the same, because each round puts its column back.
    for (int round = 0; round < 4 && colCount > 1; ++round) {
        const int col = random.bounded(colCount);
        const int raw = c.rawColIndex(col);
        // Loaded columns have the raw numbers below loadedColCount; the table position says
        // nothing about the kind, as columns may have been inserted anywhere.
        const bool loaded = raw < c.loadedColCount;
        Profile before;
        // Has to be taken while the column still exists. It serves both as the optional input of
        // the capture and as the reference for the statistics after the restore.
        QVERIFY(c.profileRemovedCol(col, before));
        // About half the rounds let the capture work without a profile; the result must be the
        // same either way.
        const bool withProfile = random.bounded(2) == 0;
        RemovedOverlayCells overlayCells;
        Segment a;
        Segment b;
        int gotRaw = -1;
        if (loaded) {
            QVERIFY(c.collectLeftRemovedColData(col, gotRaw, overlayCells, b, nullptr,
                                                withProfile ? &before : nullptr));
            QCOMPARE(gotRaw, raw);
        } else {
            QVERIFY(c.collectRightRemovedColData(col, a, b, withProfile ? &before : nullptr));
        }
        // The capture has to come before this, and freeing the stored cells after it, as the cells
        // are reached through the table position.
        QVERIFY(c.removeCols(col, 1));
        if (loaded)
            QVERIFY(c.releaseRemovedColCells(raw));
        else
            QVERIFY(c.deleteDataCols({ raw }, {}));
        // The model's own copy of the column, by row, so the expected cells don't depend on what
        // the capture holds.
        std::vector<std::string> removed;
        for (auto &row : model) {
            removed.push_back(row[size_t(col)]);
            row.erase(row.begin() + col);
        }
        // Checked with the column gone as well, so that freeing its cells can't have touched a
        // neighbour unnoticed.
        fault = compareTable(c, model, colCount - 1);
        QVERIFY2(
            fault.isEmpty(),
            qPrintable(
                QStringLiteral("seed %1, round %2, removed: %3").arg(seed).arg(round).arg(fault)));

        // Undo: the loaded column maps back to its raw column, an added one gets a fresh one.
        if (loaded) {
            QVERIFY(c.insertRawCol(col, raw));
            QVERIFY(c.restoreLeftRemovedColData(raw, overlayCells, b));
        } else {
            QVERIFY(c.insertCols(col, 1));
            QVERIFY(c.restoreRightRemovedColData(col, a, b));
        }
        for (size_t r = 0; r < model.size(); ++r)
            model[r].insert(model[r].begin() + col, removed[r]);
        fault = compareTable(c, model, colCount);
        QVERIFY2(
            fault.isEmpty(),
            qPrintable(
                QStringLiteral("seed %1, round %2, restored: %3").arg(seed).arg(round).arg(fault)));
        // The statistics came back with the cells.
        Profile after;
        QVERIFY(c.profileRemovedCol(col, after));
        // Only cell counts and byte sums are compared; the raw column is left out because an added
        // column may come back under another number.
        QCOMPARE(after.overlayEntries, before.overlayEntries);
        QCOMPARE(after.overlayBytes, before.overlayBytes);
        QCOMPARE(after.addedRowsOfLoadedColumn.nonEmpty, before.addedRowsOfLoadedColumn.nonEmpty);
        QCOMPARE(after.addedRowsOfLoadedColumn.bytes, before.addedRowsOfLoadedColumn.bytes);
        QCOMPARE(after.loadedRowsOfAddedColumn.nonEmpty, before.loadedRowsOfAddedColumn.nonEmpty);
        QCOMPARE(after.loadedRowsOfAddedColumn.bytes, before.loadedRowsOfAddedColumn.bytes);
        QCOMPARE(after.addedRowsOfAddedColumn.nonEmpty, before.addedRowsOfAddedColumn.nonEmpty);
        QCOMPARE(after.addedRowsOfAddedColumn.bytes, before.addedRowsOfAddedColumn.bytes);
        // An edit after the restore keeps counting from the restored statistics.
        if (!model.empty()) {
            const int r = random.bounded(int(model.size()));
            // Wrong restored counts would carry on into the profile and capture of a later round
            // that picks this column.
            QVERIFY(c.setCellBytes(r, col, bytes("z")));
            model[size_t(r)][size_t(col)] = "z";
        }
    }
    // Needed after the last round, whose final edit has not been compared yet.
    fault = compareTable(c, model, colCount);
    QVERIFY2(fault.isEmpty(), qPrintable(QStringLiteral("seed %1, end: %2").arg(seed).arg(fault)));
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc output is included
// below because the Q_OBJECT class is declared in a source file.
QTEST_GUILESS_MAIN(TestRemovedCols)
#include "tst_removed_cols.moc"
