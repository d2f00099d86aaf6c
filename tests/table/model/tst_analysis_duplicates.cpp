/*
 * Checks how the table model finds empty columns, empty rows and duplicate lines, using small CSV
 * tables. A test builds a LoadedModel, which writes the CSV through the fixture and loads it, then
 * sets header counts and hides lines before it queries the model. The _data functions supply the
 * cases, and Qt Test runs the matching test once for each row. The mask argument picks the cells
 * that count: 0 the listed lines, 1 all but the listed, 2 all, 3 all but the hidden. A last test
 * compares duplicates with a brute-force answer on random grids.
 */
#include "support/arrivalspy.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"
#include "table/model/tablemodelworker.h"

#include <QLocale>
#include <QRandomGenerator>
#include <QtTest>

#include <algorithm>
#include <climits>
#include <vector>

namespace {

// The model is declared after the fixture, so it is destroyed first, while the fixture that wrote
// its file still exists.
struct LoadedModel
{
    explicit LoadedModel(const QByteArray &csv)
    {
        const QString path = files.write(QStringLiteral("lines.csv"), csv);
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
    }
    TableDataFixture files;
    TableModel model { true };
};

// Column 0 full, column 1 text only on row 0, column 2 only on row 5, column 3 empty.
const QByteArray columnsCsv = "a,h,,\nb,,,\nc,,,\nd,,,\ne,,,\nf,,x,\ng,,,\nk,,,\n";
// Row 0 full, row 1 text only in column 0, row 2 empty, row 3 only in column 1, row 4 full.
const QByteArray rowsCsv = "a,b,c\nx,,\n,,\n,y,\nd,e,f\n";

using Indexes = std::vector<int>;

} // namespace

class TestTableModelDuplicates : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this once before the test functions, so no model is loaded under the locale of
    // the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void emptyCols_data();
    void emptyCols();
    void emptyRows_data();
    void emptyRows();
    void duplicates_data();
    void duplicates();
    void duplicatesMatchAReference();
};

// The expected column holds visible indexes and expectedRaw holds data indexes. The raw query
// takes neither mask nor rows, so its answer changes with skipHeader alone: 3, or 1 and 3.
void TestTableModelDuplicates::emptyCols_data()
{
    QTest::addColumn<bool>("skipHeader");
    QTest::addColumn<int>("mask");
    QTest::addColumn<Indexes>("rows");
    QTest::addColumn<Indexes>("hiddenRows");
    QTest::addColumn<Indexes>("hiddenCols");
    QTest::addColumn<Indexes>("expected");
    QTest::addColumn<Indexes>("expectedRaw");

    QTest::newRow("all rows: header text counts")
        << false << 2 << Indexes {} << Indexes {} << Indexes {} << Indexes { 3 } << Indexes { 3 };
    QTest::newRow("all rows, header rows skipped")
        << true << 2 << Indexes {} << Indexes {} << Indexes {} << Indexes { 1, 3 }
        << Indexes { 1, 3 };
    // The text of column 1 is in row 0 and that of column 2 in row 5, and neither row is listed.
    // The list is deliberately unsorted.
    QTest::newRow("only rows 4 and 7: text on row 5 does not count")
        << false << 0 << Indexes { 7, 4 } << Indexes {} << Indexes {} << Indexes { 1, 2, 3 }
        << Indexes { 3 };
    // Row 0 is both the listed row and the header row. Were it skipped, no cell would be left to
    // look at and column 1 would count as empty too; its "h" keeps it out of the answer.
    QTest::newRow("only the header row: skipping header rows does not apply")
        << true << 0 << Indexes { 0 } << Indexes {} << Indexes {} << Indexes { 2, 3 }
        << Indexes { 1, 3 };
    QTest::newRow("all but row 5") << false << 1 << Indexes { 5 } << Indexes {} << Indexes {}
                                   << Indexes { 2, 3 } << Indexes { 3 };
    // Same answer as the case before, but mask 3 takes the row to leave out from the hidden state,
    // not from the list.
    QTest::newRow("all but the hidden row 5") << false << 3 << Indexes {} << Indexes { 5 }
                                              << Indexes {} << Indexes { 2, 3 } << Indexes { 3 };
    QTest::newRow("a hidden empty column is left out, the raw query lists it")
        << false << 2 << Indexes {} << Indexes {} << Indexes { 3 } << Indexes {} << Indexes { 3 };
    // With column 0 hidden, data columns 1, 2 and 3 become visible 0, 1 and 2. Below the header,
    // data columns 1 and 3 are empty, which gives visible 0 and 2.
    QTest::newRow("visible indexes after a hidden column")
        << true << 2 << Indexes {} << Indexes {} << Indexes { 0 } << Indexes { 0, 2 }
        << Indexes { 1, 3 };
}

void TestTableModelDuplicates::emptyCols()
{
    QFETCH(bool, skipHeader);
    QFETCH(int, mask);
    QFETCH(Indexes, rows);
    QFETCH(Indexes, hiddenRows);
    QFETCH(Indexes, hiddenCols);
    QFETCH(Indexes, expected);
    QFETCH(Indexes, expectedRaw);

    LoadedModel m(columnsCsv);
    // Guards the row numbers in the cases: they mean the intended lines only if the load kept all
    // eight.
    QCOMPARE(m.model.tableData.getVisibleRowCount(), 8);
    // One header row is set for each case, but it matters only where skipHeader is true.
    m.model.numHeaderRows = 1;
    m.model.tableData.hideRows(hiddenRows);
    m.model.tableData.hideCols(hiddenCols);
    // The value -7 can't be an index. If the query appended to the vector instead of replacing its
    // content, the -7 would stay and the comparison would fail.
    Indexes got { -7 };
    m.model.getEmptyCols(got, skipHeader, mask, rows);
    QCOMPARE(got, expected);
    Indexes raw { -7 };
    m.model.getRawEmptyCols(raw, skipHeader);
    QCOMPARE(raw, expectedRaw);
}

// Here the raw query takes the mask and the columns as well, so the two answers differ only when a
// row is hidden.
void TestTableModelDuplicates::emptyRows_data()
{
    QTest::addColumn<bool>("skipHeader");
    QTest::addColumn<int>("mask");
    QTest::addColumn<Indexes>("cols");
    QTest::addColumn<Indexes>("hiddenRows");
    QTest::addColumn<Indexes>("expected");
    QTest::addColumn<Indexes>("expectedRaw");

    QTest::newRow("all columns") << false << 2 << Indexes {} << Indexes {} << Indexes { 2 }
                                 << Indexes { 2 };
    QTest::newRow("all columns, header column skipped")
        << true << 2 << Indexes {} << Indexes {} << Indexes { 1, 2 } << Indexes { 1, 2 };
    QTest::newRow("only column 2")
        << false << 0 << Indexes { 2 } << Indexes {} << Indexes { 1, 2, 3 } << Indexes { 1, 2, 3 };
    // Row 3 has its only text in column 1, so leaving that column out makes it empty like row 2.
    // Row 1 keeps its "x" in column 0.
    QTest::newRow("all but column 1")
        << false << 1 << Indexes { 1 } << Indexes {} << Indexes { 2, 3 } << Indexes { 2, 3 };
    QTest::newRow("a hidden empty row is left out, the raw query lists it")
        << false << 2 << Indexes {} << Indexes { 2 } << Indexes {} << Indexes { 2 };
    // Without the header column, data rows 1 and 2 are empty. Hiding row 0 moves them up to
    // visible rows 0 and 1.
    QTest::newRow("visible indexes after a hidden row")
        << true << 2 << Indexes {} << Indexes { 0 } << Indexes { 0, 1 } << Indexes { 1, 2 };
}

void TestTableModelDuplicates::emptyRows()
{
    QFETCH(bool, skipHeader);
    QFETCH(int, mask);
    QFETCH(Indexes, cols);
    QFETCH(Indexes, hiddenRows);
    QFETCH(Indexes, expected);
    QFETCH(Indexes, expectedRaw);

    LoadedModel m(rowsCsv);
    QCOMPARE(m.model.tableData.getVisibleColCount(), 3);
    m.model.numHeaderCols = 1;
    m.model.tableData.hideRows(hiddenRows);
    Indexes got { -7 };
    m.model.getEmptyRows(got, skipHeader, mask, cols);
    QCOMPARE(got, expected);
    // No column is hidden here, so the listed visible columns are the data columns.
    Indexes raw { -7 };
    m.model.getRawEmptyRows(raw, skipHeader, mask, cols);
    QCOMPARE(raw, expectedRaw);
}

// The lowest index of a group of equal lines is never reported, only the later ones. Groups come
// in the order of their keys, and within a group the indexes rise. A mask of 2 also compares cells
// in hidden lines, while 3 leaves them out.
void TestTableModelDuplicates::duplicates_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<bool>("rows");
    QTest::addColumn<int>("mask");
    QTest::addColumn<Indexes>("listed");
    QTest::addColumn<Indexes>("hiddenRows");
    QTest::addColumn<Indexes>("hiddenCols");
    QTest::addColumn<Indexes>("expected");

    QTest::newRow("three equal rows 2, 5 and 9")
        << QByteArray("0,a\n1,b\nx,y\n3,c\n4,d\nx,y\n6,e\n7,f\n8,g\nx,y\n") << true << 2
        << Indexes {} << Indexes {} << Indexes {} << Indexes { 5, 9 };
    // Both rows join to "abc", so a key built by plain concatenation would report row 1 as a
    // duplicate.
    QTest::newRow("keys keep cell boundaries: (a, bc) against (ab, c)")
        << QByteArray("a,bc\nab,c\n") << true << 2 << Indexes {} << Indexes {} << Indexes {}
        << Indexes {};
    QTest::newRow("an empty cell against a missing one")
        << QByteArray("a,\na,b\na,\n") << true << 2 << Indexes {} << Indexes {} << Indexes {}
        << Indexes { 2 };
    QTest::newRow("no trimming or case folding")
        << QByteArray("a\nA\na \na\n") << true << 2 << Indexes {} << Indexes {} << Indexes {}
        << Indexes { 3 };
    // Key "a" holds rows 1 and 3 and key "b" rows 0 and 2, so 3 is reported before 2.
    QTest::newRow("rows come in key order") << QByteArray("b\na\nb\na\n") << true << 2 << Indexes {}
                                            << Indexes {} << Indexes {} << Indexes { 3, 2 };
    QTest::newRow("rows over the listed column only")
        << QByteArray("1,x\n2,x\n3,y\n") << true << 0 << Indexes { 1 } << Indexes {} << Indexes {}
        << Indexes { 1 };
    QTest::newRow("rows over all but the listed column")
        << QByteArray("1,x\n1,y\n3,y\n") << true << 1 << Indexes { 1 } << Indexes {} << Indexes {}
        << Indexes { 1 };
    QTest::newRow("rows under all-but-hidden ignore a hidden column")
        << QByteArray("1,x\n1,y\n") << true << 3 << Indexes {} << Indexes {} << Indexes { 1 }
        << Indexes { 1 };
    QTest::newRow("rows under all see a hidden column")
        << QByteArray("1,x\n1,y\n") << true << 2 << Indexes {} << Indexes {} << Indexes { 1 }
        << Indexes {};
    // Data rows 0, 2 and 3 are equal. Row 2 is hidden, so it is dropped, and data row 3 is
    // reported as visible row 2.
    QTest::newRow("a hidden row is not reported")
        << QByteArray("a\nb\na\na\n") << true << 2 << Indexes {} << Indexes { 2 } << Indexes {}
        << Indexes { 2 };
    QTest::newRow("a single column has no duplicate columns")
        << QByteArray("a\na\n") << false << 2 << Indexes {} << Indexes {} << Indexes {}
        << Indexes {};
    // Columns 0, 2 and 4 read (a, 1), columns 1 and 3 read (b, 2). The first group gives 2 and 4,
    // the second gives 3.
    QTest::newRow("columns: every member of a group but the lowest")
        << QByteArray("a,b,a,b,a\n1,2,1,2,1\n") << false << 2 << Indexes {} << Indexes {}
        << Indexes {} << Indexes { 2, 4, 3 };
    QTest::newRow("columns under all-but-hidden ignore a hidden row")
        << QByteArray("a,a,b\nx,y,z\nc,c,d\n") << false << 3 << Indexes {} << Indexes { 1 }
        << Indexes {} << Indexes { 1 };
    QTest::newRow("columns under all see a hidden row")
        << QByteArray("a,a,b\nx,y,z\nc,c,d\n") << false << 2 << Indexes {} << Indexes { 1 }
        << Indexes {} << Indexes {};
    QTest::newRow("columns over the listed rows, in list order")
        << QByteArray("a,a,b\nx,y,z\n") << false << 0 << Indexes { 0 } << Indexes {} << Indexes {}
        << Indexes { 1 };
    QTest::newRow("columns over all but the listed row")
        << QByteArray("a,a,b\nx,y,z\n") << false << 1 << Indexes { 1 } << Indexes {} << Indexes {}
        << Indexes { 1 };
    // Data columns 1 and 3 are equal; with column 0 hidden they are visible columns 0 and 2.
    QTest::newRow("columns after a hidden column are visible indexes")
        << QByteArray("q,a,z,a\n") << false << 2 << Indexes {} << Indexes {} << Indexes { 0 }
        << Indexes { 2 };
}

void TestTableModelDuplicates::duplicates()
{
    QFETCH(QByteArray, csv);
    QFETCH(bool, rows);
    QFETCH(int, mask);
    QFETCH(Indexes, listed);
    QFETCH(Indexes, hiddenRows);
    QFETCH(Indexes, hiddenCols);
    QFETCH(Indexes, expected);

    LoadedModel m(csv);
    m.model.tableData.hideRows(hiddenRows);
    m.model.tableData.hideCols(hiddenCols);
    // Inline, then through the worker's job, which must agree.
    ArrivalSpy finished(m.model.worker, &TableModelWorker::getDuplicateRowsOrColumnsFinishedSignal);
    for (const bool async : { false, true }) {
        Indexes got { -7 };
        const bool done = rows ? m.model.getDuplicateRows(got, mask, listed, async)
                               : m.model.getDuplicateColumns(got, mask, listed, async);
        QVERIFY(done);
        QCOMPARE(got, expected);
    }
    // Two runs but one signal: the inline run emits none. The macro keeps processing events until
    // the count is reached or its time runs out.
    QTRY_COMPARE(finished.count(), 1);
    QCOMPARE(finished.at(0).at(0).toBool(), true);
    // The third route calls the computing function directly, with the same arguments, and must
    // give the same indexes in the same order.
    Indexes computed;
    m.model.computeDuplicateRowsOrColumns(computed, rows, mask, listed);
    QCOMPARE(computed, expected);
}

// Random small grids against the plain definition: an index is reported when an earlier one
// has the same texts.
void TestTableModelDuplicates::duplicatesMatchAReference()
{
    // A fixed seed gives the same 60 grids on each run, so a failing round can be repeated.
    const quint32 seed = 20261221;
    QRandomGenerator random(seed);
    for (int round = 0; round < 60; ++round) {
        // Grids have 1 to 7 rows and 1 to 5 columns. With so few different texts duplicates are
        // frequent: a grid of one column holds just k0 and k1, so three rows are sure to repeat
        // one.
        const int rowCount = 1 + int(random.bounded(7));
        const int colCount = 1 + int(random.bounded(5));
        std::vector<std::vector<QString>> grid(static_cast<std::size_t>(rowCount));
        QByteArray csv;
        for (int r = 0; r < rowCount; ++r) {
            for (int c = 0; c < colCount; ++c) {
                // Never all empty, so no line of the file is blank.
                const QString text = c == 0
                    ? QStringLiteral("k") + QString::number(random.bounded(2))
                    : QStringList { "", "a", "b" }.at(int(random.bounded(3)));
                grid[std::size_t(r)].push_back(text);
                if (c)
                    csv += ',';
                csv += text.toUtf8();
            }
            csv += '\n';
        }
        LoadedModel m(csv);
        for (const bool rows : { true, false }) {
            const int n = rows ? rowCount : colCount;
            // Returns the texts of row i or column i as a list. Comparing lists cell by cell keeps
            // the cell boundaries without needing a joined key.
            const auto line = [&](int i) {
                QStringList key;
                const int other = rows ? colCount : rowCount;
                for (int k = 0; k < other; ++k)
                    key << (rows ? grid[std::size_t(i)][std::size_t(k)]
                                 : grid[std::size_t(k)][std::size_t(i)]);
                return key;
            };
            Indexes expected;
            // Each index is pushed once at most, since the inner loop stops at the first earlier
            // match, and the result comes out ascending.
            for (int i = 0; i < n; ++i) {
                for (int j = 0; j < i; ++j) {
                    if (line(i) == line(j)) {
                        expected.push_back(i);
                        break;
                    }
                }
            }
            Indexes got;
            QVERIFY(m.model.getDuplicateRowsOrColumns(got, rows, 2, {}, false));
            // The model answers in key order, the reference in index order, so only the sets can
            // be compared.
            std::sort(got.begin(), got.end());
            // Must come before QCOMPARE, which leaves the function on a mismatch.
            if (got != expected)
                qWarning("seed %u round %d rows %d", seed, round, int(rows));
            QCOMPARE(got, expected);
        }
    }
}

// Supplies main(). The moc output is included below because the Q_OBJECT class is defined in this
// source file and not in a header.
QTEST_MAIN(TestTableModelDuplicates)
#include "tst_analysis_duplicates.moc"
