#include "opsfixture.h"

#include <QtTest>

// Sorting the table and the selected cells, and transposing both.
class TestTableViewSort : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sortKeepsHeaderRows();
    void sortSelectedCells_data();
    void sortSelectedCells();
    void valueOrderBothWays_data();
    void valueOrderBothWays();
    void previewModeIgnoresSorts();
    void transposeBlockAboutItsCorner();
    void twoBlocksTransposeTogether();
    void transposeSwapsRowAndColumnSettings();
    void lettersKeepTheFirstIndex();

private:
    static QStringList row(const OpsFixture &f, int r, int cols)
    {
        QStringList texts;
        for (int c = 0; c < cols; ++c)
            texts << f.cell(r, c);
        return texts;
    }
    static QStringList column(const OpsFixture &f, int c)
    {
        QStringList texts;
        for (int r = 0; r < f.model->getDataRowCount(); ++r)
            texts << f.cell(r, c);
        return texts;
    }
};

void TestTableViewSort::sortKeepsHeaderRows()
{
    OpsFixture f("name,n\nc,3\na,1\nb,2\n");
    f.model->setNumHeaderRows(1);
    f.select(0, 1, 0, 1);
    f.view.sortBySelection(0, 0);
    QCOMPARE(column(f, 0), QStringList({ "name", "a", "b", "c" }));
    QCOMPARE(f.undoCount(), 1);
    f.view.undo();
    QCOMPARE(column(f, 0), QStringList({ "name", "c", "a", "b" }));
}

void TestTableViewSort::sortSelectedCells_data()
{
    QTest::addColumn<bool>("horizontal");
    QTest::addColumn<QStringList>("row0");
    QTest::addColumn<QStringList>("row1");
    QTest::newRow("vertically, whole rows")
        << false << QStringList({ "b", "a", "c" }) << QStringList({ "3", "2", "1" });
    QTest::newRow("horizontally, whole rows")
        << true << QStringList({ "a", "b", "c" }) << QStringList({ "1", "2", "3" });
}

void TestTableViewSort::sortSelectedCells()
{
    QFETCH(bool, horizontal);
    QFETCH(QStringList, row0);
    QFETCH(QStringList, row1);
    OpsFixture f("b,a,c\n3,2,1\n");
    Range first(0, RangeType::Row, 1);
    first.hasMainCell = true;
    first.mainCellOffset = 0;
    f.select(RangeVector { first, Range(1, RangeType::Row, 1) });
    f.view.sortSelectedCells(horizontal, 0);
    QCOMPARE(row(f, 0, 3), row0);
    QCOMPARE(row(f, 1, 3), row1);
}

void TestTableViewSort::valueOrderBothWays_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("ascending") << 0 << QStringList({ "9", "10", "" });
    QTest::newRow("descending") << 1 << QStringList({ "", "10", "9" });
}

void TestTableViewSort::valueOrderBothWays()
{
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    OpsFixture f("10,x\n9,x\n,x\n");
    f.select(0, 0, 2, 0);
    f.view.sortSelectedCells(false, order);
    QCOMPARE(column(f, 0), expected);
    QCOMPARE(column(f, 1), QStringList({ "x", "x", "x" }));
    f.view.undo();
    QCOMPARE(column(f, 0), QStringList({ "10", "9", "" }));
}

void TestTableViewSort::previewModeIgnoresSorts()
{
    OpsFixture f("b\na\n");
    f.select(0, 0, 1, 0);
    f.view.setPreviewMode(true);
    f.view.sortBySelection(0, 0);
    f.view.sortSelectedCells(false, 0);
    QCOMPARE(column(f, 0), QStringList({ "b", "a" }));
    QCOMPARE(f.undoCount(), 0);
}

void TestTableViewSort::transposeBlockAboutItsCorner()
{
    OpsFixture f(OpsFixture::grid(5, 8));
    f.select(1, 4, 2, 6);
    f.view.transposeSelectedCells();
    QCOMPARE(row(f, 1, 8).mid(4), QStringList({ "r1c4", "r2c4", "", "r1c7" }));
    QCOMPARE(row(f, 2, 8).mid(4), QStringList({ "r1c5", "r2c5", "", "r2c7" }));
    QCOMPARE(row(f, 3, 8).mid(4), QStringList({ "r1c6", "r2c6", "r3c6", "r3c7" }));
    QCOMPARE(f.model->selection.size(), std::size_t(1));
    QCOMPARE(f.model->selection.front().endRow, 3);
    QCOMPARE(f.model->selection.front().endCol, 5);
    QCOMPARE(f.undoCount(), 1);
    f.view.undo();
    QCOMPARE(row(f, 1, 8).mid(4), QStringList({ "r1c4", "r1c5", "r1c6", "r1c7" }));
    QCOMPARE(f.cell(3, 4), QStringLiteral("r3c4"));
}

void TestTableViewSort::twoBlocksTransposeTogether()
{
    OpsFixture f(OpsFixture::grid(4, 4));
    Range first(0, 0, 1);
    first.hasMainCell = true;
    f.select(RangeVector { first, Range(0, 2, 1) });
    f.view.transposeSelectedCells();
    QCOMPARE(f.cell(0, 0), QStringLiteral("r0c0"));
    QCOMPARE(f.cell(0, 2), QString());
    QCOMPARE(f.cell(2, 0), QStringLiteral("r0c2"));
}

void TestTableViewSort::transposeSwapsRowAndColumnSettings()
{
    OpsFixture f(OpsFixture::grid(4, 3));
    f.model->setNumHeaderRows(1);
    f.model->shadeEveryOtherRow = true;
    f.model->highlightHeaderRows = true;
    f.model->highlightHeaderCols = false;
    f.view.freezeHeaderRows = true;
    f.view.freezeHeaderCols = false;
    f.model->rowNumberOffset = 2;
    f.view.transposeTable();
    QCOMPARE(f.model->getVisibleRowCount(), 3);
    QCOMPARE(f.model->numHeaderRows, 0);
    QCOMPARE(f.model->numHeaderCols, 1);
    QCOMPARE(f.view.numHeaderCols(), 1);
    QVERIFY(!f.model->shadeEveryOtherRow && f.model->shadeEveryOtherCol);
    QVERIFY(!f.model->highlightHeaderRows && f.model->highlightHeaderCols);
    QVERIFY(!f.view.freezeHeaderRows && f.view.freezeHeaderCols);
    QCOMPARE(f.model->colNumberOffset, 2);
    QCOMPARE(f.model->rowNumberOffset, 0);
    f.view.undo();
    QCOMPARE(f.model->numHeaderRows, 1);
    QCOMPARE(f.model->numHeaderCols, 0);
    QVERIFY(f.model->shadeEveryOtherRow && !f.model->shadeEveryOtherCol);
    QVERIFY(f.model->highlightHeaderRows && !f.model->highlightHeaderCols);
    QVERIFY(f.view.freezeHeaderRows && !f.view.freezeHeaderCols);
    QCOMPARE(f.model->rowNumberOffset, 2);
}

void TestTableViewSort::lettersKeepTheFirstIndex()
{
    OpsFixture f(OpsFixture::grid(2, 2));
    f.model->columnLetters = true;
    f.model->rowNumberOffset = 5;
    f.view.transposeTable();
    QCOMPARE(f.model->colNumberOffset, 0);
    QCOMPARE(f.view.rememberedFirstColumnIndex, 5);
    f.view.undo();
    QCOMPARE(f.model->rowNumberOffset, 5);
}

QTEST_MAIN(TestTableViewSort)
#include "tst_tableview_sort.moc"
