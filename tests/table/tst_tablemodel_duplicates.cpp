/*
 * Checks which columns and rows the table model reports as holding no text, by loading small CSV
 * tables and asking two kinds of query. Each data function lists the options, the lines to hide
 * and two expected results; its test function loads a fresh model, hides the lines and then runs
 * both queries. getEmptyCols and getEmptyRows answer in visible indexes and leave hidden lines
 * out, while the raw queries answer in data indexes and still list hidden lines. One header line
 * is set in each run, and skipHeader asks for its text to be ignored.
 */
#include "support/tabledatafixture.h"
#include "table/tablemodel.h"

#include <QLocale>
#include <QtTest>

#include <climits>
#include <vector>

namespace {

struct LoadedModel
{
    explicit LoadedModel(const QByteArray &csv)
    {
        const QString path = files.write(QStringLiteral("lines.csv"), csv);
        model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                       INT_MAX);
    }
    // Declared before the model, so the model is destroyed first and the fixture that wrote its
    // file outlives it.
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
    // Runs before the first test, so the results do not depend on the locale of the machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void emptyCols_data();
    void emptyCols();
    void emptyRows_data();
    void emptyRows();
};

void TestTableModelDuplicates::emptyCols_data()
{
    QTest::addColumn<bool>("skipHeader");
    QTest::addColumn<int>("mask");
    QTest::addColumn<Indexes>("rows");
    QTest::addColumn<Indexes>("hiddenRows");
    QTest::addColumn<Indexes>("hiddenCols");
    QTest::addColumn<Indexes>("expected");
    QTest::addColumn<Indexes>("expectedRaw");

    // Mask 2 takes in all rows, 0 the listed rows, 1 all but the listed ones and 3 all but the
    // hidden ones. Here the h on row 0 keeps column 1 out of the result.
    QTest::newRow("all rows: header text counts")
        << false << 2 << Indexes {} << Indexes {} << Indexes {} << Indexes { 3 } << Indexes { 3 };
    QTest::newRow("all rows, header rows skipped")
        << true << 2 << Indexes {} << Indexes {} << Indexes {} << Indexes { 1, 3 }
        << Indexes { 1, 3 };
    // Rows 4 and 7 hold text in column 0 alone, so 1, 2 and 3 are empty there. The raw query takes
    // no mask or row list: h and x still count for it, which leaves 3.
    QTest::newRow("only rows 4 and 7: text on row 5 does not count")
        << false << 0 << Indexes { 7, 4 } << Indexes {} << Indexes {} << Indexes { 1, 2, 3 }
        << Indexes { 3 };
    // The h on row 0 counts although skipHeader is set, since row 0 was asked for by number. The
    // raw query does skip it and so lists column 1.
    QTest::newRow("only the header row: skipping header rows does not apply")
        << true << 0 << Indexes { 0 } << Indexes {} << Indexes {} << Indexes { 2, 3 }
        << Indexes { 1, 3 };
    QTest::newRow("all but row 5") << false << 1 << Indexes { 5 } << Indexes {} << Indexes {}
                                   << Indexes { 2, 3 } << Indexes { 3 };
    // The x in column 2 sits on the hidden row, so mask 3 passes over it, but the raw query still
    // sees it.
    QTest::newRow("all but the hidden row 5") << false << 3 << Indexes {} << Indexes { 5 }
                                              << Indexes {} << Indexes { 2, 3 } << Indexes { 3 };
    QTest::newRow("a hidden empty column is left out, the raw query lists it")
        << false << 2 << Indexes {} << Indexes {} << Indexes { 3 } << Indexes {} << Indexes { 3 };
    // Without the header row, data columns 1 and 3 are empty. Hiding column 0 moves them to
    // visible indexes 0 and 2.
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
    // Must come before the hiding below. It also shows that the newline at the end of the text
    // adds no ninth row.
    QCOMPARE(m.model.tableData.getVisibleRowCount(), 8);
    m.model.numHeaderRows = 1;
    m.model.tableData.hideRows(hiddenRows);
    m.model.tableData.hideCols(hiddenCols);
    // The -7 can be no valid index, so the comparison fails if the query appends to the list
    // instead of replacing it.
    Indexes got { -7 };
    m.model.getEmptyCols(got, skipHeader, mask, rows);
    QCOMPARE(got, expected);
    Indexes raw { -7 };
    m.model.getRawEmptyCols(raw, skipHeader);
    QCOMPARE(raw, expectedRaw);
}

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
    // The x of row 1 lies in the header column, so row 1 joins row 2.
    QTest::newRow("all columns, header column skipped")
        << true << 2 << Indexes {} << Indexes {} << Indexes { 1, 2 } << Indexes { 1, 2 };
    QTest::newRow("only column 2")
        << false << 0 << Indexes { 2 } << Indexes {} << Indexes { 1, 2, 3 } << Indexes { 1, 2, 3 };
    // Leaves columns 0 and 2: x keeps row 1 out, while the y of row 3 is in the excluded column.
    QTest::newRow("all but column 1")
        << false << 1 << Indexes { 1 } << Indexes {} << Indexes { 2, 3 } << Indexes { 2, 3 };
    QTest::newRow("a hidden empty row is left out, the raw query lists it")
        << false << 2 << Indexes {} << Indexes { 2 } << Indexes {} << Indexes { 2 };
    // Past the header column, data rows 1 and 2 are empty; with row 0 hidden they are visible rows
    // 0 and 1.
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
    // Unlike getRawEmptyCols, this query takes the mask and the list, so asking for column 2 alone
    // gives 1, 2 and 3 here too.
    m.model.getRawEmptyRows(raw, skipHeader, mask, cols);
    QCOMPARE(raw, expectedRaw);
}

QTEST_MAIN(TestTableModelDuplicates)
#include "tst_tablemodel_duplicates.moc"
