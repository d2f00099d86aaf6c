/*
 * Drives a UniqueValuesWidget through its public calls and checks what its result table, clipboard
 * and signals then show. Tests load a small CSV into a LoadedTable, build the panel on that
 * table's model and call refreshColumns, which returns with the rows already filled in, so the
 * checks can follow at once. Cancellation, refused input and destruction are provoked from inside
 * that call, through the signal the panel emits to request the work. The panel keeps working on
 * the table's model, so the table is declared first and outlives it.
 */
#include "analysis/analysistablemodel.h"
#include "analysis/analysistableview.h"
#include "analysis/uniquevalueswidget.h"
#include "analysis/uniquevalueswidgetworker.h"
#include "core/threadhandoff.h"
#include "loadedtable.h"
#include "support/cancelonrequest.h"
#include "support/contexttranslator.h"
#include "ui/togglebutton.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QMimeData>
#include <QPointer>
#include <QScrollBar>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTableView>
#include <QTimer>
#include <QtTest>

namespace {

QStringList headerTexts(UniqueValuesWidget &panel)
{
    QStringList labels;
    AnalysisTableModel *result = panel.resultTableModel();
    for (int column = 0; column < result->columnCount(); ++column)
        labels.append(result->headerData(column, Qt::Horizontal).toString());
    return labels;
}

// One column of count different values.
QByteArray distinctValues(int count)
{
    // The first line is taken as the header, so distinctValues(2) gives the header v and the two
    // data rows value0 and value1.
    QByteArray csv("v\n");
    for (int i = 0; i < count; ++i)
        csv += "value" + QByteArray::number(i) + '\n';
    return csv;
}

} // namespace

// Qt Test runs each private slot as a test. A slot whose name ends in _data supplies the rows for
// the slot of the same name, which then runs once per row.
class TestUniqueValuesWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sameColumnBeforeAnyComputation();
    void freshResult();
    void excludeEmptyCellsRecomputes();
    void selectedColumnsSortedWithoutRepeats();
    void thousandsSeparators_data();
    void thousandsSeparators();
    void histogramIsNeverCopied();
    void wholeTableCopyIsTheShownCells_data();
    void wholeTableCopyIsTheShownCells();
    void heightIsCappedToTheScreen();
    void squeezedViewKeepsTheLastColumnWhole();
    void cancelLeavesTheLabelsWithoutRows();
    void cancelledSortKeepsTheShownRows();
    void inputIsRefusedDuringTheWait();
    void destroyingThePanelDuringAJobReturns();
    void languageChangeKeepsValuesAndArrow();
};

// Repeats the last columns when none have been computed yet. The three fixed labels appear with no
// value column ahead of them, and there are no rows.
void TestUniqueValuesWidget::sameColumnBeforeAnyComputation()
{
    LoadedTable table;
    QVERIFY(table.load("v\na\n"));
    UniqueValuesWidget panel(&table.model, Settings());
    // The tester watches the model's signals for as long as it lives and fails the test on an
    // inconsistent reset, insert or removal, even where no line here compares anything.
    QAbstractItemModelTester tester(panel.resultTableModel());
    panel.onRefreshSameColsButtonClicked();
    QCOMPARE(headerTexts(panel), QStringList({ "Count", "Percent", "Histogram" }));
    QCOMPARE(panel.resultTableModel()->rowCount(), 0);
    // The panel itself is not shown, so isVisible() would be false whatever the panel did.
    // isVisibleTo asks whether the view would appear if the panel did.
    QVERIFY(panel.resultTableView()->isVisibleTo(&panel));
}

void TestUniqueValuesWidget::freshResult()
{
    LoadedTable table;
    // The quoted empty cell in the last row is a value of its own, so there are four counted rows
    // and one occurrence is 25 percent.
    QVERIFY(table.load("city,n\nb,1\na,2\na,3\n\"\",4\n"));
    UniqueValuesWidget panel(&table.model, Settings());
    QAbstractItemModelTester tester(panel.resultTableModel());
    panel.refreshColumns({ 0 });
    QCOMPARE(headerTexts(panel), QStringList({ "city", "Count", "Percent", "Histogram" }));
    QCOMPARE(columnTexts(panel, 0), QStringList({ "b", "a", "" }));
    QCOMPARE(columnTexts(panel, 1), QStringList({ "1", "2", "1" }));
    QCOMPARE(columnTexts(panel, 2), QStringList({ "25", "50", "25" }));
    AnalysisTableModel *result = panel.resultTableModel();
    // The histogram is scaled to the largest count, not to the total: b has 1 of at most 2 and
    // gives 0.5, a has 2 of 2 and gives 1.0.
    QCOMPARE(result->data(result->index(0, 3), AnalysisTableModel::PercentRole).toFloat(), 0.5f);
    QCOMPARE(result->data(result->index(1, 3), AnalysisTableModel::PercentRole).toFloat(), 1.0f);
    QVERIFY(text(panel, 0, 3).isEmpty());
    QVERIFY(panel.resultTableView()->isVisibleTo(&panel));
}

void TestUniqueValuesWidget::excludeEmptyCellsRecomputes()
{
    LoadedTable table;
    QVERIFY(table.load("v\na\na\nb\n\"\"\n"));
    UniqueValuesWidget panel(&table.model, Settings());
    QSignalSpy toggled(&panel, &UniqueValuesWidget::excludeEmptyCellsToggledSignal);
    panel.refreshColumns({ 0 });
    QCOMPARE(columnTexts(panel, 0), QStringList({ "b", "a", "" }));
    // Set from code, the option recomputes before the call returns but emits no toggled signal,
    // which the zero count below checks.
    panel.setExcludeEmptyCells(true, true);
    QCOMPARE(columnTexts(panel, 0), QStringList({ "b", "a" }));
    // Leaving out the empty row lowers the denominator from 4 to 3, so a is 2 of 3, or 66.67
    // percent.
    QCOMPARE(panel.shownResults().at(1).percent, 200.0 / 3.0);
    QCOMPARE(toggled.count(), 0);
    // The user's own flip is announced for the panel frame, which recomputes.
    panel.excludeEmptyCellsToggle()->switchButton->click();
    QCOMPARE(toggled.count(), 1);
    // The option was on before the click, so the signal carries the new state, false.
    QCOMPARE(toggled.at(0).at(0).toBool(), false);
}

void TestUniqueValuesWidget::selectedColumnsSortedWithoutRepeats()
{
    LoadedTable table;
    QVERIFY(table.load("p,q,r\n1,x,u\n2,y,u\n"));
    // Each point is column, then row. The selection names columns 2, 0 and 2 in that order, which
    // must come out as 0 and 2.
    selectCells(table.model, { QPoint(2, 1), QPoint(0, 2), QPoint(2, 2) });
    UniqueValuesWidget panel(&table.model, Settings());
    panel.refreshSelectedColumns();
    QCOMPARE(panel.lastColumns(), std::vector<int>({ 0, 2 }));
    QCOMPARE(headerTexts(panel), QStringList({ "p", "r", "Count", "Percent", "Histogram" }));
    // The tuples are (1, u) and (2, u). The default order is descending text, so 2 comes first,
    // and u repeats because it belongs to two different tuples.
    QCOMPARE(columnTexts(panel, 0), QStringList({ "2", "1" }));
    QCOMPARE(columnTexts(panel, 1), QStringList({ "u", "u" }));
}

void TestUniqueValuesWidget::thousandsSeparators_data()
{
    // The format travels as an int, so the enum needs no metatype of its own. The rows differ only
    // in how the same count is written: the grouping mark is a comma beside a decimal point and a
    // point beside a decimal comma.
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("separators");
    QTest::addColumn<QString>("expected");
    QTest::newRow("decimal point, separators") << int(DOT_DECIMAL) << true << "1,234,567";
    QTest::newRow("decimal point, none") << int(DOT_DECIMAL) << false << "1234567";
    QTest::newRow("decimal comma, separators") << int(COMMA_DECIMAL) << true << "1.234.567";
}

void TestUniqueValuesWidget::thousandsSeparators()
{
    QFETCH(int, format);
    QFETCH(bool, separators);
    QFETCH(QString, expected);
    LoadedTable table;
    QVERIFY(table.load("v\nx\n"));
    UniqueValuesWidget panel(&table.model, withNumberFormat(format));
    // A real computation comes first, so the panel already has the column v and its labels when
    // the made-up result replaces the row.
    panel.refreshColumns({ 0 });
    // A count no small fixture reaches, delivered as the worker would.
    panel.onComputeValuesFinished(true, { { { QStringLiteral("x") }, 1234567, 100.0 } }, 1234567);
    // Until the separators are asked for, the count is plain digits in either number format.
    QCOMPARE(text(panel, 0, 1), QStringLiteral("1234567"));
    QSignalSpy toggled(&panel, &UniqueValuesWidget::thousandsSeparatorsToggledSignal);
    panel.setUseThousandsSeparators(separators, true);
    QCOMPARE(text(panel, 0, 1), expected);
    // Only the count is regrouped. The value and the percent keep their texts.
    QCOMPARE(text(panel, 0, 0), QStringLiteral("x"));
    QCOMPARE(text(panel, 0, 2), QStringLiteral("100"));
    QCOMPARE(toggled.count(), 0);
}

void TestUniqueValuesWidget::histogramIsNeverCopied()
{
    LoadedTable table;
    QVERIFY(table.load("v\na\nb\nb\n"));
    UniqueValuesWidget panel(&table.model, Settings());
    panel.refreshColumns({ 0 });
    AnalysisTableModel *result = panel.resultTableModel();
    // Column 3 is the histogram and column 2 the percent. Qt leaves cells without this flag out of
    // a selection's indexes, even after a select-all.
    QVERIFY(!(result->flags(result->index(0, 3)) & Qt::ItemIsSelectable));
    QVERIFY(result->flags(result->index(0, 2)) & Qt::ItemIsSelectable);
    panel.selectAll();
    panel.copySelection();
    // SkipEmptyParts drops the empty piece after a closing line break. Two lines for two values
    // also show that no header line is copied.
    const QStringList lines = QGuiApplication::clipboard()->text().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 2);
    // The three fields are value, count and percent. A fourth would be the histogram.
    for (const QString &line : lines)
        QCOMPARE(line.split(u'\t').size(), 3);
    QVERIFY(lines.at(0).startsWith(QStringLiteral("b\t2\t")));
}

void TestUniqueValuesWidget::wholeTableCopyIsTheShownCells_data()
{
    QTest::addColumn<bool>("sorted");
    QTest::addColumn<bool>("separators");
    // The second row changes both the row order and the number format, so a snapshot that lost
    // either one would differ from the view.
    QTest::newRow("in the result's order") << false << false;
    QTest::newRow("sorted by count, thousands separated") << true << true;
}

// The Whole Table copy is written on a worker from a snapshot of the result; it must give the
// text the view writes from the shown cells, in both clipboard forms.
void TestUniqueValuesWidget::wholeTableCopyIsTheShownCells()
{
    QFETCH(bool, sorted);
    QFETCH(bool, separators);
    LoadedTable table;
    // The values hold a comma, a tab and a quote, the characters that matter to the two text
    // forms. The tuples occur once, twice, three times and once, so sorting by count moves rows.
    QVERIFY(table.load("v,w\nb,1\n\"a,b\",2\n\"a,b\",2\nc\t,\nc\t,\nc\t,\n\"q\"\"\",9\n"));
    UniqueValuesWidget panel(&table.model, Settings());
    panel.refreshColumns({ 0, 1 });
    // With two value columns in front, section 2 is the count.
    if (sorted)
        panel.onHorizontalSectionDoubleClicked(2);
    panel.setUseThousandsSeparators(separators, true);
    QVERIFY(panel.resultTableModel()->rowCount() > 0);

    // The view's own copy is the reference. Both texts are taken out before the clipboard is
    // cleared, because the mime data belongs to the clipboard and the pointer must not be used
    // after it changes.
    panel.resultTableView()->copyAll(false);
    const QMimeData *viewCopy = QGuiApplication::clipboard()->mimeData();
    QVERIFY(viewCopy);
    const QString plain = viewCopy->text();
    const QByteArray csv = viewCopy->data(QStringLiteral("text/csv"));
    // Without this, a button that copied nothing would pass by leaving the view's copy in place.
    QGuiApplication::clipboard()->clear();

    panel.onCopyAllButtonClicked();
    const QMimeData *copied = QGuiApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), plain);
    QCOMPARE(copied->data(QStringLiteral("text/csv")), csv);
    // Two empty texts would be equal as well. This shows that there is real content and that a
    // value with a comma is quoted.
    QVERIFY(csv.contains("\"a,b\""));
}

void TestUniqueValuesWidget::heightIsCappedToTheScreen()
{
    LoadedTable table;
    QVERIFY(table.load(distinctValues(200)));
    UniqueValuesWidget panel(&table.model, Settings());
    // The height comes from this function instead of the real screen, so the expected cap is the
    // same on any machine.
    panel.setAvailableScreenHeightSource([] { return 400; });
    panel.resize(1000, 800);
    panel.show();
    panel.refreshColumns({ 0 });
    AnalysisTableView *view = panel.resultTableView();
    // A screen height of 400 gives a cap of 380, however much more the 200 rows would need.
    QCOMPARE(view->maximumHeight(), 380);
    QCOMPARE(view->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);

    // A short result takes only its own height.
    panel.setAvailableScreenHeightSource([] { return 100000; });
    LoadedTable small;
    QVERIFY(small.load("v\na\n"));
    UniqueValuesWidget shortPanel(&small.model, Settings());
    shortPanel.setAvailableScreenHeightSource([] { return 100000; });
    shortPanel.refreshColumns({ 0 });
    // One row has to stay far below what the screen would allow, so the maximum follows the
    // content here and not the cap.
    QVERIFY(shortPanel.resultTableView()->maximumHeight() < 200);
}

// Docked, the panel is often shorter than the result: the vertical scroll bar then shows and
// must leave the last column whole.
void TestUniqueValuesWidget::squeezedViewKeepsTheLastColumnWhole()
{
    LoadedTable table;
    QVERIFY(table.load(distinctValues(50)));
    UniqueValuesWidget panel(&table.model, Settings());
    // The huge screen height takes the cap out of play, so only the panel's 320 pixels squeeze the
    // 50 rows.
    panel.setAvailableScreenHeightSource([] { return 100000; });
    panel.resize(1000, 320);
    panel.show();
    QVERIFY(QTest::qWaitForWindowExposed(&panel));
    panel.refreshColumns({ 0 });
    AnalysisTableView *view = panel.resultTableView();
    // Scroll bars and sizes settle through events after the rows arrive, so these checks poll
    // instead of looking once.
    QTRY_VERIFY(view->verticalScrollBar()->isVisible());
    // The viewport excludes the space taken by the vertical scroll bar. If it is at least as wide
    // as all header sections together, no part of the last column is cut off.
    QTRY_VERIFY(view->viewport()->width() >= view->horizontalHeader()->length());
    QCOMPARE(view->horizontalScrollBar()->maximum(), 0);
}

void TestUniqueValuesWidget::cancelLeavesTheLabelsWithoutRows()
{
    LoadedTable table;
    QVERIFY(table.load("city,n\na,1\nb,2\n"));
    UniqueValuesWidget panel(&table.model, Settings());
    QAbstractItemModelTester tester(panel.resultTableModel());
    // The completed first result puts two rows in the table, so zero rows later means they were
    // dropped and not just missing from the start.
    panel.refreshColumns({ 0 });
    QCOMPARE(panel.resultTableModel()->rowCount(), 2);

    // Set up before the call, because the request signal is emitted inside refreshColumns.
    const CancelOnRequest cancelled(&panel, panel.worker,
                                    &UniqueValuesWidget::computeUniqueValuesSignal);
    panel.refreshColumns({ 1 });
    // The labels already name the column just asked for, although its job was cancelled. Rows
    // appear only with a completed result.
    QCOMPARE(headerTexts(panel), QStringList({ "n", "Count", "Percent", "Histogram" }));
    QCOMPARE(panel.resultTableModel()->rowCount(), 0);
}

void TestUniqueValuesWidget::cancelledSortKeepsTheShownRows()
{
    LoadedTable table;
    QVERIFY(table.load("v\nb\na\na\nc\nc\nc\n"));
    UniqueValuesWidget panel(&table.model, Settings());
    QAbstractItemModelTester tester(panel.resultTableModel());
    panel.refreshColumns({ 0 });
    // The counts are b 1, a 2 and c 3. Ascending gives b, a, c, which differs from the default c,
    // b, a, so the order shows that the sort took place.
    panel.onHorizontalSectionDoubleClicked(1);
    const QStringList labels = headerTexts(panel);
    QCOMPARE(columnTexts(panel, 0), QStringList({ "b", "a", "c" }));
    {
        // The block ends the guard's life before the last click, which has to run to its end.
        const CancelOnRequest cancelled(&panel, panel.worker,
                                        &UniqueValuesWidget::sortUniqueValuesSignal);
        panel.onHorizontalSectionDoubleClicked(1);
    }
    QCOMPARE(columnTexts(panel, 0), QStringList({ "b", "a", "c" }));
    // The counts 1, 2 and 3 of six rows, written with six significant digits. The percents must
    // still stand beside their own values.
    QCOMPARE(columnTexts(panel, 2), QStringList({ "16.6667", "33.3333", "50" }));
    QCOMPARE(headerTexts(panel), labels);
    // The cancelled click did not count: the next one sorts descending.
    panel.onHorizontalSectionDoubleClicked(1);
    // A direction flipped by the cancelled click would give b, a, c here.
    QCOMPARE(columnTexts(panel, 0), QStringList({ "c", "a", "b" }));
}

void TestUniqueValuesWidget::inputIsRefusedDuringTheWait()
{
    LoadedTable table;
    QVERIFY(table.load("a\n1\n2\n3\n"));
    QTableView view;
    view.setModel(&table.model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    // Starts at row 0, while the key would move to row 1 and the click to row 2, so either one
    // getting through changes the current index.
    view.setCurrentIndex(table.model.index(0, 0));
    UniqueValuesWidget panel(&table.model, Settings());
    bool sent = false;
    // The direct connection runs the lambda inside the emit, so the input arrives while
    // refreshColumns is still at work.
    connect(
        &panel, &UniqueValuesWidget::computeUniqueValuesSignal, this,
        [&] {
            QTest::keyClick(&view, Qt::Key_Down);
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                              view.visualRect(table.model.index(2, 0)).center());
            sent = true;
        },
        Qt::DirectConnection);
    panel.refreshColumns({ 0 });
    // Without proof that the lambda ran, an unmoved index would show nothing.
    QVERIFY(sent);
    QCOMPARE(view.currentIndex(), table.model.index(0, 0));
    QCOMPARE(panel.resultTableModel()->rowCount(), 3);

    // Afterwards the table takes input again.
    QTest::keyClick(&view, Qt::Key_Down);
    // One press moves exactly one row, from 0 to 1, so the key sent during the wait was dropped
    // and not kept for later.
    QCOMPARE(view.currentIndex(), table.model.index(1, 0));
}

void TestUniqueValuesWidget::destroyingThePanelDuringAJobReturns()
{
    LoadedTable table;
    QVERIFY(table.load("v\na\nb\nb\n"));
    // The panel is on the heap because the test deletes it in the middle of its own call, and
    // QPointer turns null when that happens.
    QPointer<UniqueValuesWidget> panel = new UniqueValuesWidget(&table.model, Settings());
    // The worker is held until the panel goes, so no result can have reached the panel when
    // it is destroyed inside the wait.
    QSemaphore gate;
    // The semaphore starts empty, so this call blocks the worker. It is posted before the request
    // and therefore holds the job back.
    ThreadHandoff::post(panel->worker, [&gate] { gate.acquire(); });
    connect(panel, &UniqueValuesWidget::computeUniqueValuesSignal, this, [&] {
        // The delete waits for the event loop that runs inside refreshColumns. Deleting here
        // directly would destroy the sender during its own emit.
        QTimer::singleShot(0, this, [&] {
            // The gate opens first, so the worker is not left blocked while the panel's destructor
            // runs.
            gate.release();
            delete panel.data();
        });
    });
    // The request returns once the panel is gone, with nothing left to fill.
    panel->refreshColumns({ 0 });
    QVERIFY(panel.isNull());
}

void TestUniqueValuesWidget::languageChangeKeepsValuesAndArrow()
{
    LoadedTable table;
    QVERIFY(table.load("v\na\nb\nb\n"));
    UniqueValuesWidget panel(&table.model, Settings());
    panel.refreshColumns({ 0 });
    // Sorting by count adds the arrow to that label: a space and one character after the word.
    panel.onHorizontalSectionDoubleClicked(1);
    const QString count = headerTexts(panel).at(1);
    QVERIFY(count.startsWith(QStringLiteral("Count ")));
    const QStringList values = columnTexts(panel, 0);

    ContextTranslator translator("UniqueValuesWidget");
    translator.texts.insert(QStringLiteral("Count"), QStringLiteral("Anzahl"));
    translator.texts.insert(QStringLiteral("Percent"), QStringLiteral("Prozent"));
    translator.texts.insert(QStringLiteral("Filter"), QStringLiteral("Filtern"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    // Qt passes a language change on to widgets through the event loop, so the first check polls.
    // Once it holds, the others can compare directly.
    QTRY_COMPARE(headerTexts(panel).at(2), QStringLiteral("Prozent"));
    QCOMPARE(headerTexts(panel).at(0), QStringLiteral("v"));
    // right(2) is the space and the arrow, which must survive the new word in front of them.
    QCOMPARE(headerTexts(panel).at(1), QStringLiteral("Anzahl") + count.right(2));
    // The translator has no entry for this label, so it keeps its source text.
    QCOMPARE(headerTexts(panel).at(3), QStringLiteral("Histogram"));
    QCOMPARE(columnTexts(panel, 0), values);
    QCOMPARE(panel.filterGroupBox->title(), QStringLiteral("Filtern"));
    QCoreApplication::removeTranslator(&translator);
    // Removing the translator is a language change too, and the old label has to return with its
    // arrow.
    QTRY_COMPARE(headerTexts(panel).at(1), count);
}

// Widgets need a QApplication, which this main creates before running the tests.
QTEST_MAIN(TestUniqueValuesWidget)
#include "tst_analysis_uniquevalueswidget.moc"
