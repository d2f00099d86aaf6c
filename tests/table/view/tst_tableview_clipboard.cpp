/*
 * Checks what copying and cutting a table selection put on the clipboard, as plain text, Markdown
 * and HTML, and what a cancelled operation leaves alone. init() first puts a known text there; a
 * test then selects cells in an OpsFixture, calls the view and reads the clipboard back. Because
 * the clipboard outlives each fixture, that known text is also the proof that nothing was written.
 * The last test gives the analysis panel a selection of its own and checks that a cut then leaves
 * the grid as it was.
 */
#include "opsfixture.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "analysis/analysistablemodel.h"
#include "analysis/uniquevalueswidget.h"
#include "ui/resulttablewidget.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTableWidget>
#include <QtTest>

// Copy, cut and the HTML and Markdown copies of the selection.
class TestTableViewClipboard : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void init();
    void oneCellCopiesTextAndItemRecord();
    void headerLine_data();
    void headerLine();
    void markdownTwoByTwo();
    void markdownEscapesBars();
    void markdownHeaderRows_data();
    void markdownHeaderRows();
    void htmlEscapesAndLabels();
    void twoBlocksGiveTheBoundingBox();
    void cancelledCopyKeepsClipboard();
    void cancelledCutDeletesNothing();
    void cutEmptiesCopiedCells();
    void cutWithThePanelsSelectionKeepsTheGrid();

private:
    static QString clipboardText() { return QGuiApplication::clipboard()->text(); }
    // Makes an operation cancel itself as soon as the model emits this signal. The lambda holds f
    // by reference; the connection ends with the model or with context, whichever goes first.
    static void cancelEveryOperation(OpsFixture &f, QObject *context)
    {
        QObject::connect(f.model, &TableModel::closeLauncherAggresivelySignal, context,
                         [&f] { f.model->requestCellOperationCancel(false, false); });
    }
};

// Format under which Qt's item views pass on item data. A local variable in headerLine() hides
// this name, hence the :: there.
const QString itemRecord = QStringLiteral("application/x-qabstractitemmodeldatalist");

// Qt Test calls this before each test function and each data row, so text left by an earlier test
// cannot satisfy a check by chance.
void TestTableViewClipboard::init()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
}

void TestTableViewClipboard::oneCellCopiesTextAndItemRecord()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    f.select(1, 1, 1, 1);
    f.view.copyCells(false);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QVERIFY(data);
    QCOMPARE(data->text(), QStringLiteral("r1c1"));
    QVERIFY(data->hasFormat(itemRecord));
    // A single cell is offered as text and item record only, not as CSV or HTML.
    QVERIFY(!data->hasFormat(QStringLiteral("text/csv")));
    QVERIFY(!data->hasHtml());
}

void TestTableViewClipboard::headerLine_data()
{
    QTest::addColumn<int>("top");
    QTest::addColumn<QString>("expected");
    QTest::addColumn<bool>("itemRecord");
    // Row 0 is the header. A selection starting at row 2 gets r0c1 put on top; one starting at row
    // 0 already holds it, and it must not appear twice.
    QTest::newRow("one cell below the header") << 2 << "r0c1\r\nr2c1" << false;
    QTest::newRow("selection starting in the header") << 0 << "r0c1\r\nr1c1\r\nr2c1" << false;
}

void TestTableViewClipboard::headerLine()
{
    QFETCH(int, top);
    QFETCH(QString, expected);
    QFETCH(bool, itemRecord);
    OpsFixture f(OpsFixture::grid(3, 3));
    f.model->setNumHeaderRows(1);
    // Without a visible header row the cases would not test the header line.
    QCOMPARE(f.model->visibleHeaderRows, 1);
    f.select(top, 1, 2, 1);
    f.view.copyCells(true);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    QCOMPARE(data->text(), expected);
    QCOMPARE(data->hasFormat(::itemRecord), itemRecord);
}

void TestTableViewClipboard::markdownTwoByTwo()
{
    OpsFixture f("a,b\ncc,d\n");
    f.select(0, 0, 1, 1);
    f.view.copyCellsToMarkdown(false, false);
    // A Markdown table needs a header line, so an empty one is written when no header is asked
    // for. Columns are padded to their widest cell, but to at least three characters, as "a"
    // shows.
    QCOMPARE(clipboardText().split(QLatin1Char('\n')),
             QStringList({ "|     |     |", "| --- | --- |", "| a   | b   |", "| cc  | d   |" }));
}

void TestTableViewClipboard::markdownEscapesBars()
{
    OpsFixture f("x|y,b\n");
    f.select(0, 0, 0, 1);
    f.view.copyCellsToMarkdown(false, false);
    // The escape counts towards the width: x\|y has four characters, so its column gets four
    // dashes.
    QCOMPARE(clipboardText().split(QLatin1Char('\n')),
             QStringList({ "|      |     |", "| ---- | --- |", "| x\\|y | b   |" }));
}

void TestTableViewClipboard::markdownHeaderRows_data()
{
    // Only one of the two header rows fits a Markdown header, and it is h2. With useLastHeaderRow
    // it comes from the selection itself and h1 is dropped; with includeHeader it is fetched from
    // above the selection. With neither flag the header stays empty.
    QTest::addColumn<int>("top");
    QTest::addColumn<bool>("includeHeader");
    QTest::addColumn<bool>("useLastHeaderRow");
    QTest::addColumn<QString>("expected");
    QTest::newRow("last of two header rows") << 0 << false << true << "| h2  |\n| --- |\n| d   |";
    QTest::newRow("header included below the header rows")
        << 2 << true << false << "| h2  |\n| --- |\n| d   |";
    QTest::newRow("header excluded") << 2 << false << false << "|     |\n| --- |\n| d   |";
}

void TestTableViewClipboard::markdownHeaderRows()
{
    QFETCH(int, top);
    QFETCH(bool, includeHeader);
    QFETCH(bool, useLastHeaderRow);
    QFETCH(QString, expected);
    OpsFixture f("h1\nh2\nd\n");
    f.model->setNumHeaderRows(2);
    f.select(top, 0, 2, 0);
    f.view.copyCellsToMarkdown(includeHeader, useLastHeaderRow);
    QCOMPARE(clipboardText(), expected);
}

void TestTableViewClipboard::htmlEscapesAndLabels()
{
    OpsFixture f("name,note\nab,a<b\n");
    f.model->setNumHeaderRows(1);
    f.select(1, 0, 1, 1);
    f.view.copyCellsToHtml(true);
    const QMimeData *data = QGuiApplication::clipboard()->mimeData();
    const QString expected = QStringLiteral(
        "<table>\n<tr><th>name</th><th>note</th></tr>\n<tr><td>ab</td><td>a&lt;b</td></tr>\n"
        "</table>");
    QCOMPARE(data->html(), expected);
    // The plain text is the same HTML source, so a target that takes only text receives the
    // markup.
    QCOMPARE(data->text(), expected);
    f.view.copyCellsToHtml(false);
    QVERIFY(!clipboardText().contains(QLatin1StringView("<th>")));
}

void TestTableViewClipboard::twoBlocksGiveTheBoundingBox()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    // Two single cells at opposite corners, (0, 0) and (2, 2), span a box of 3 by 3. The seven
    // cells between them come out empty, not with their grid text.
    Range first(0, 0, 1);
    first.hasMainCell = true;
    f.model->setSelection(RangeVector { first, Range(2, 2, 1) }, true, false);
    f.view.copyCellsToHtml(false);
    QCOMPARE(clipboardText(),
             QStringLiteral("<table>\n<tr><td>r0c0</td><td></td><td></td></tr>\n"
                            "<tr><td></td><td></td><td></td></tr>\n"
                            "<tr><td></td><td></td><td>r2c2</td></tr>\n</table>"));
    f.view.copyCellsToMarkdown(false, false);
    QCOMPARE(
        clipboardText().split(QLatin1Char('\n')).mid(2),
        QStringList({ "| r0c0 |     |      |", "|      |     |      |", "|      |     | r2c2 |" }));
}

void TestTableViewClipboard::cancelledCopyKeepsClipboard()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    f.select(0, 0, 2, 2);
    cancelEveryOperation(f, this);
    f.view.copyCells(false);
    QCOMPARE(clipboardText(), QStringLiteral("before"));
    QVERIFY(!f.model->progressDialog);
}

void TestTableViewClipboard::cancelledCutDeletesNothing()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    f.select(0, 0, 1, 1);
    cancelEveryOperation(f, this);
    f.view.cutCells();
    // A cut copies first and deletes afterwards. If the copy is cancelled, deleting would lose the
    // text, so the cells stay and no undo command is added.
    QCOMPARE(clipboardText(), QStringLiteral("before"));
    QCOMPARE(f.cell(0, 0), OpsFixture::gridText(0, 0));
    QCOMPARE(f.cell(1, 1), OpsFixture::gridText(1, 1));
    QCOMPARE(f.undoCount(), 0);
}

void TestTableViewClipboard::cutEmptiesCopiedCells()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    f.select(0, 0, 1, 1);
    f.view.cutCells();
    QCOMPARE(clipboardText(), QStringLiteral("r0c0\tr0c1\r\nr1c0\tr1c1"));
    QCOMPARE(f.cell(0, 0), QString());
    QCOMPARE(f.cell(1, 1), QString());
    QCOMPARE(f.cell(2, 2), OpsFixture::gridText(2, 2));
    // The four cells are emptied by one command, so a single undo covers the whole cut.
    QCOMPARE(f.undoCount(), 1);
}

void TestTableViewClipboard::cutWithThePanelsSelectionKeepsTheGrid()
{
    OpsFixture f(OpsFixture::grid(3, 3));
    f.view.ensureAnalysisPanel();
    f.view.dataAnalysisPanel()->setCurrentTab(DataAnalysisPanelWidget::UniqueValuesTab);
    UniqueValuesWidget *tab = f.view.dataAnalysisPanel()->uniqueValuesWidget();
    AnalysisTableModel *cells = tab->resultTableModel();
    cells->setRowCount(1);
    cells->setColumnCount(1);
    cells->setData(cells->index(0, 0), QStringLiteral("result"));
    tab->selectAll();
    // The grid must not have focus, so that the panel's selection is the one copied.
    QLineEdit elsewhere;
    elsewhere.show();
    elsewhere.setFocus();
    QVERIFY(!f.view.hasFocus());
    // The grid has a selection too, so a wrong deletion would show.
    f.select(0, 0, 1, 1);
    // The copied text comes from the panel. Emptying the selected grid cells would destroy text
    // that never reached the clipboard.
    f.view.cutCells();
    QCOMPARE(clipboardText(), QStringLiteral("result"));
    QCOMPARE(f.cell(0, 0), OpsFixture::gridText(0, 0));
    QCOMPARE(f.cell(1, 1), OpsFixture::gridText(1, 1));
    QCOMPARE(f.undoCount(), 0);
}

QTEST_MAIN(TestTableViewClipboard)
#include "tst_tableview_clipboard.moc"
