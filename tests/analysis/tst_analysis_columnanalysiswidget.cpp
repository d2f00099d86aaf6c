/*
 * Tests the column analysis panel from request to result cells. Most tests load a small CSV text,
 * build a panel over its model, ask for a refresh and compare the result columns as text. A
 * refresh returns only when its job has ended, so the cells can be read on the next line without
 * waiting. Signal spies tell whether a request was sent at all, which separates a new computation
 * from a mere change of display. The remaining tests cover cancelling, copying, translation,
 * blocked input, the font and deleting the panel in the middle of a job.
 */
#include "analysis/analysistablemodel.h"
#include "analysis/analysistableview.h"
#include "analysis/columnanalysis.h"
#include "analysis/columnanalysiswidget.h"
#include "analysis/columnanalysiswidgetworker.h"
#include "analysis/loadedtable.h"
#include "settings/settingtype.h"
#include "support/cancelonrequest.h"
#include "support/contexttranslator.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"
#include "ui/togglebutton.h"

#include <QAbstractItemModelTester>
#include <QClipboard>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <climits>

namespace {

// Horizontal labels are the numbers of the analysed columns, vertical ones the names of the
// measures.
QStringList headerLabels(ColumnAnalysisWidget &panel, Qt::Orientation orientation)
{
    AnalysisTableModel *result = panel.resultTableModel();
    QStringList labels;
    const int count = orientation == Qt::Horizontal ? result->columnCount() : result->rowCount();
    for (int section = 0; section < count; ++section)
        labels.append(result->headerData(section, orientation).toString());
    return labels;
}

// A cell without a record gives a default-constructed ColumnAnalysis here, so a test for a missing
// record has to look at the QVariant itself.
ColumnAnalysis recordAt(ColumnAnalysisWidget &panel, int row, int column)
{
    AnalysisTableModel *result = panel.resultTableModel();
    return result->data(result->index(row, column), AnalysisTableModel::RecordRole)
        .value<ColumnAnalysis>();
}

// The title line is not counted in rows: rowsOf("v", 2, "x") gives "v\nx\nx\n".
QByteArray rowsOf(const QByteArray &title, int rows, const QByteArray &field)
{
    QByteArray csv = title + '\n';
    for (int row = 0; row < rows; ++row)
        csv += field + '\n';
    return csv;
}

// The position in this list is the result row that the tests use as a bare number: 1 is the number
// of fields, 4 the percentage, 6 the maximum length, 7 the data type. The expected columns list
// their values in the same order.
const QStringList englishRowLabels { "Column Title",
                                     "Number of Fields",
                                     "Number of Non-Empty Fields",
                                     "Number of Empty Fields",
                                     "Percent Non-Empty Fields",
                                     "Minimum Field Length",
                                     "Maximum Field Length",
                                     "Data Type" };

} // namespace

// Qt Test runs the private slots in the order they are declared, and a slot with a _data partner
// once for each of its rows.
class TestColumnAnalysisWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void allVisibleColumns();
    void selectedColumnsInColumnOrder();
    void sameColumnsRepeatsTheLastRequest();
    void shares_data();
    void shares();
    void thousandsSeparators_data();
    void thousandsSeparators();
    void tableWithoutRowsSendsNothing();
    void cancelKeepsPreviousCells();
    void wholeTableCopiesRowLabelsFirst();
    void languageChangeTranslatesLabelsAndRecords();
    void inputIsRefusedDuringTheWait();
    void destroyingThePanelDuringAJobReturns();
    void resultFontFollowsTheTableFont();

private:
    // A member, so the directory exists for the whole run and is removed with the test object.
    QTemporaryDir runRoot;
};

// Qt Test calls this before the other slots, so the variable is set before the first table or
// panel is built.
void TestColumnAnalysisWidget::initTestCase()
{
    QVERIFY(runRoot.isValid());
    qputenv("ZBRX_RUN_ROOT", runRoot.path().toUtf8());
}

void TestColumnAnalysisWidget::allVisibleColumns()
{
    LoadedTable table;
    QVERIFY(table.load("a,hidden,c\n1,x,word\n22,y,\n"));
    // With column 1 hidden the model numbers the visible columns 0 and 1, so "c" is analysed as
    // column 1 and "hidden" does not appear.
    table.model.hideCols({ 1 });
    ColumnAnalysisWidget panel(&table.model, Settings());
    // Attached before the request, so it also checks the signals the model sends while it is
    // filled.
    QAbstractItemModelTester tester(panel.resultTableModel());
    QVERIFY(panel.resultTableView()->isHidden());
    QSignalSpy requests(&panel, &ColumnAnalysisWidget::computeAnalysisSignal);
    panel.onRefreshAllColsButtonClicked();

    QCOMPARE(requests.count(), 1);
    QCOMPARE(panel.lastColumns(), std::vector<int>({ 0, 1 }));
    QVERIFY(!panel.resultTableView()->isHidden());
    QCOMPARE(headerLabels(panel, Qt::Vertical), englishRowLabels);
    QCOMPARE(headerLabels(panel, Qt::Horizontal), QStringList({ "0", "1" }));
    // The fields "1" and "22" give the lengths 1 and 2; the title is not counted as a field.
    QCOMPARE(columnTexts(panel, 0),
             QStringList({ "a", "2", "2", "0", "100.0%", "1", "2", "Numeric" }));
    // Of "word" and an empty field one in two is filled, hence 50.0%. The empty field does not
    // pull the minimum length down to 0.
    QCOMPARE(columnTexts(panel, 1),
             QStringList({ "c", "2", "1", "1", "50.0%", "4", "4", "String" }));

    // Behind the text "50.0%" the record holds the plain number, with a kind that tells which of
    // its members carries the value.
    const ColumnAnalysis share = recordAt(panel, 4, 1);
    QCOMPARE(share.type, int(ColumnAnalysis::PercentNonEmptyFields));
    QCOMPARE(share.name, QStringLiteral("Percent Non-Empty Fields"));
    QCOMPARE(share.valueKind, int(ColumnAnalysis::PercentValue));
    QCOMPARE(share.percent, 50.0);
    const ColumnAnalysis kinds = recordAt(panel, 7, 0);
    QCOMPARE(kinds.valueKind, int(ColumnAnalysis::TextValue));
    QCOMPARE(kinds.text, QStringLiteral("Numeric"));
    // The title row has text but no record.
    QVERIFY(!panel.resultTableModel()
                 ->data(panel.resultTableModel()->index(0, 0), AnalysisTableModel::RecordRole)
                 .isValid());
}

void TestColumnAnalysisWidget::selectedColumnsInColumnOrder()
{
    LoadedTable table;
    QVERIFY(table.load("a,b,c,d\n1,xy,3,\n"));
    // The points are (column, row), and column 3 is selected before column 1. The result still
    // comes in column order.
    selectCells(table.model, { QPoint(3, 1), QPoint(1, 1) });
    ColumnAnalysisWidget panel(&table.model, Settings());
    // Scope 0 takes the columns of the selection, scope 1 all visible columns.
    panel.refreshAnalysis(0);
    QCOMPARE(panel.lastScope(), 0);
    QCOMPARE(panel.lastColumns(), std::vector<int>({ 1, 3 }));
    QCOMPARE(headerLabels(panel, Qt::Horizontal), QStringList({ "1", "3" }));
    QCOMPARE(columnTexts(panel, 0),
             QStringList({ "b", "1", "1", "0", "100.0%", "2", "2", "String" }));
    // The only field of "d" is empty: no filled fields, both lengths 0, and "-" in place of a data
    // type.
    QCOMPARE(columnTexts(panel, 1), QStringList({ "d", "1", "0", "1", "0.0%", "0", "0", "-" }));
}

void TestColumnAnalysisWidget::sameColumnsRepeatsTheLastRequest()
{
    LoadedTable table;
    QVERIFY(table.load("a,b\n1,x\n"));
    selectCells(table.model, { QPoint(1, 1) });
    ColumnAnalysisWidget panel(&table.model, Settings());
    // Before any request it takes the selected columns.
    panel.onRefreshSameColsButtonClicked();
    QCOMPARE(panel.lastColumns(), std::vector<int>({ 1 }));
    QCOMPARE(text(panel, 0, 0), QStringLiteral("b"));

    // This request for all columns replaces the remembered { 1 }.
    panel.refreshAnalysis(1);
    // Neither change may alter which columns are repeated: the selection moves to column 0, yet
    // columns 0 and 1 are analysed again. The new cell text has to show, so the maximum length of
    // "b" goes from 1 to 6.
    selectCells(table.model, { QPoint(0, 1) });
    table.model.setData(table.model.index(1, 1), QStringLiteral("longer"));
    panel.onRefreshSameColsButtonClicked();
    QCOMPARE(panel.lastColumns(), std::vector<int>({ 0, 1 }));
    QCOMPARE(text(panel, 6, 1), QStringLiteral("6"));
}

void TestColumnAnalysisWidget::shares_data()
{
    QTest::addColumn<QByteArray>("csv");
    QTest::addColumn<int>("numberFormat");
    QTest::addColumn<QStringList>("expected");
    // The quoted empty field counts as a field but not as a filled one: 2 of 3 is 66.7%. Both
    // lengths are 1 because only "a" and "b" are measured.
    QTest::newRow("two of three fields")
        << QByteArray("v\na\n\"\"\nb\n") << int(DOT_DECIMAL)
        << QStringList({ "v", "3", "2", "1", "66.7%", "1", "1", "String" });
    QTest::newRow("the share keeps its point under comma decimal")
        << QByteArray("v\na\n\"\"\nb\n") << int(COMMA_DECIMAL)
        << QStringList({ "v", "3", "2", "1", "66.7%", "1", "1", "String" });
    // The header row alone is enough for load to succeed, and the request runs. With no fields to
    // divide by, the share is 0.0%.
    QTest::newRow("no fields") << QByteArray("v\n") << int(DOT_DECIMAL)
                               << QStringList({ "v", "0", "0", "0", "0.0%", "0", "0", "-" });
    // Each kind found in the column is named once, joined by a comma; the lengths 2 and 4 come
    // from "12" and "abcd".
    QTest::newRow("numbers and words")
        << QByteArray("v\n12\nabcd\n") << int(DOT_DECIMAL)
        << QStringList({ "v", "2", "2", "0", "100.0%", "2", "4", "Numeric, String" });
    // Both dates have ten characters, and neither is reported as a number or a string.
    QTest::newRow("dates only") << QByteArray("v\n01/15/2024\n12/31/1999\n") << int(DOT_DECIMAL)
                                << QStringList(
                                       { "v", "2", "2", "0", "100.0%", "10", "10", "Date" });
}

void TestColumnAnalysisWidget::shares()
{
    QFETCH(QByteArray, csv);
    QFETCH(int, numberFormat);
    QFETCH(QStringList, expected);
    LoadedTable table;
    QVERIFY(table.load(csv));
    ColumnAnalysisWidget panel(&table.model, withNumberFormat(numberFormat));
    // All visible columns, which here is the single column "v".
    panel.refreshAnalysis(1);
    QCOMPARE(columnTexts(panel, 0), expected);
}

void TestColumnAnalysisWidget::thousandsSeparators_data()
{
    QTest::addColumn<int>("numberFormat");
    QTest::addColumn<QString>("grouped");
    // The expected text depends on the number format: the grouping sign is whichever of comma and
    // point is not the decimal sign.
    QTest::newRow("dot decimal") << int(DOT_DECIMAL) << QStringLiteral("12,345");
    QTest::newRow("comma decimal") << int(COMMA_DECIMAL) << QStringLiteral("12.345");
}

void TestColumnAnalysisWidget::thousandsSeparators()
{
    QFETCH(int, numberFormat);
    QFETCH(QString, grouped);
    LoadedTable table;
    // The count itself is the number under test: 12345 filled rows make both the field count and
    // the filled count long enough to be grouped.
    QVERIFY(table.load(rowsOf("v", 12345, "x")));
    ColumnAnalysisWidget panel(&table.model, withNumberFormat(numberFormat));
    panel.refreshAnalysis(1);
    QCOMPARE(text(panel, 1, 0), QStringLiteral("12345"));
    // Created after the first refresh, so any request counted from here on would come from the
    // switch.
    QSignalSpy requests(&panel, &ColumnAnalysisWidget::computeAnalysisSignal);
    QSignalSpy toggled(&panel, &ColumnAnalysisWidget::thousandsSeparatorsToggledSignal);

    // Set from code, the option moves the switch and regroups the cells but is not announced as a
    // choice of the user's.
    panel.setUseThousandsSeparators(true, true);
    QVERIFY(panel.thousandsSeparatorsToggle()->isChecked());
    QCOMPARE(text(panel, 1, 0), grouped);
    QCOMPARE(text(panel, 2, 0), grouped);
    // A count below one thousand and the percentage read the same with grouping on.
    QCOMPARE(text(panel, 3, 0), QStringLiteral("0"));
    QCOMPARE(text(panel, 4, 0), QStringLiteral("100.0%"));
    QCOMPARE(toggled.count(), 0);

    // The user's own flip is announced and applied.
    panel.thousandsSeparatorsToggle()->switchButton->click();
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), false);
    QCOMPARE(text(panel, 1, 0), QStringLiteral("12345"));
    // Both changes only wrote the stored results anew; neither sent a job to the worker.
    QCOMPARE(requests.count(), 0);
}

void TestColumnAnalysisWidget::tableWithoutRowsSendsNothing()
{
    LoadedTable table;
    QVERIFY(table.load("a,b\n1,x\n"));
    ColumnAnalysisWidget panel(&table.model, Settings());
    panel.refreshAnalysis(1);
    const QStringList before = columnTexts(panel, 0);

    // A model that never loaded a file. Neither a direct refresh nor a repeat may send a request,
    // remember columns or show the result view.
    TableModel empty(true);
    ColumnAnalysisWidget emptyPanel(&empty, Settings());
    QSignalSpy requests(&emptyPanel, &ColumnAnalysisWidget::computeAnalysisSignal);
    emptyPanel.refreshAnalysis(1);
    emptyPanel.onRefreshSameColsButtonClicked();
    QCOMPARE(requests.count(), 0);
    QVERIFY(emptyPanel.lastColumns().empty());
    QVERIFY(emptyPanel.resultTableView()->isHidden());

    // The columns count and labels follow the request; the cells stay.
    QSignalSpy kept(&panel, &ColumnAnalysisWidget::computeAnalysisSignal);
    // Removes the header row as well as the data row, which leaves a table that was analysed
    // before but has no rows now.
    QVERIFY(table.model.removeRows(0, 2));
    QCOMPARE(table.model.getVisibleRowCount(), 0);
    panel.refreshColumns({ 0 });
    QCOMPARE(kept.count(), 0);
    QVERIFY(panel.lastColumns().empty());
    // Down from the two columns of the first refresh to the one asked for.
    QCOMPARE(panel.resultTableModel()->columnCount(), 1);
    QCOMPARE(columnTexts(panel, 0), before);
}

void TestColumnAnalysisWidget::cancelKeepsPreviousCells()
{
    LoadedTable table;
    QVERIFY(table.load(rowsOf("big,small", 2000, "1,x")));
    ColumnAnalysisWidget panel(&table.model, Settings());
    // Fills result column 0 with "small", so there are earlier cells for the cancelled request to
    // keep.
    panel.refreshColumns({ 1 });
    const QStringList before = columnTexts(panel, 0);
    QCOMPARE(before.mid(0, 2), QStringList({ "small", "2000" }));

    {
        // Lives only to the end of this block, so the request after it is not cancelled.
        const CancelOnRequest cancelled(&panel, panel.worker,
                                        &ColumnAnalysisWidget::computeAnalysisSignal);
        // The headers already name both requested columns. Result column 0 still shows "small",
        // while the added column 1 has neither text nor a record because its job did not finish.
        panel.refreshColumns({ 1, 0 });
        AnalysisTableModel *result = panel.resultTableModel();
        QCOMPARE(headerLabels(panel, Qt::Horizontal), QStringList({ "1", "0" }));
        QCOMPARE(columnTexts(panel, 0), before);
        QCOMPARE(text(panel, 1, 1), QString());
        QVERIFY(!result->data(result->index(1, 1), AnalysisTableModel::RecordRole).isValid());
    }

    // A later request runs normally.
    panel.onRefreshSameColsButtonClicked();
    // The cancelled request was remembered: the repeat analyses columns 1 and 0 again and now
    // fills "big" as well.
    QCOMPARE(columnTexts(panel, 1).mid(0, 2), QStringList({ "big", "2000" }));
}

void TestColumnAnalysisWidget::wholeTableCopiesRowLabelsFirst()
{
    LoadedTable table;
    QVERIFY(table.load("a\nxyz\n"));
    ColumnAnalysisWidget panel(&table.model, Settings());
    panel.refreshAnalysis(1);
    // Emptied first, so text left from earlier cannot satisfy the comparisons.
    QGuiApplication::clipboard()->clear();
    panel.onCopyAllButtonClicked();
    const QStringList lines
        = QGuiApplication::clipboard()->text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    // One line for each measure and none for the column numbers. Within a line a tab separates the
    // row label from the value.
    QCOMPARE(lines.size(), 8);
    QCOMPARE(lines.at(0), QStringLiteral("Column Title\ta"));
    QCOMPARE(lines.at(1), QStringLiteral("Number of Fields\t1"));
    QCOMPARE(lines.at(7), QStringLiteral("Data Type\tString"));
}

void TestColumnAnalysisWidget::languageChangeTranslatesLabelsAndRecords()
{
    LoadedTable table;
    QVERIFY(table.load("a\n1\nb\n"));
    ColumnAnalysisWidget panel(&table.model, Settings());
    panel.refreshAnalysis(1);
    const QStringList before = columnTexts(panel, 0);

    ContextTranslator translator("ColumnAnalysisWidget");
    translator.texts.insert(QStringLiteral("Number of Fields"), QStringLiteral("Anzahl Felder"));
    translator.texts.insert(QStringLiteral("Column Title"), QStringLiteral("Spaltentitel"));
    // Translated on purpose although the cells are expected to keep "Numeric": only labels and
    // record names follow the language, not texts already computed.
    translator.texts.insert(QStringLiteral("Numeric"), QStringLiteral("Numerisch"));
    translator.texts.insert(QStringLiteral("Options"), QStringLiteral("Optionen"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    AnalysisTableModel *result = panel.resultTableModel();
    // Widgets learn of a new translator through the event loop, so the first comparison polls.
    // Once it holds, the other labels and the records have changed too and are compared directly.
    QTRY_COMPARE(result->headerData(1, Qt::Vertical).toString(), QStringLiteral("Anzahl Felder"));
    QCOMPARE(result->headerData(0, Qt::Vertical).toString(), QStringLiteral("Spaltentitel"));
    QCOMPARE(columnTexts(panel, 0), before);
    QCOMPARE(text(panel, 7, 0), QStringLiteral("Numeric, String"));
    QCOMPARE(recordAt(panel, 1, 0).name, QStringLiteral("Anzahl Felder"));
    // The new name comes with the old value, so the record was renamed and not computed anew.
    QCOMPARE(recordAt(panel, 1, 0).count, 2);
    // The way back is checked as well: without the translator the labels and record names return
    // to English.
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(result->headerData(1, Qt::Vertical).toString(),
                 QStringLiteral("Number of Fields"));
    QCOMPARE(recordAt(panel, 1, 0).name, QStringLiteral("Number of Fields"));
}

void TestColumnAnalysisWidget::inputIsRefusedDuringTheWait()
{
    LoadedTable table;
    QVERIFY(table.load("a\n1\n2\n3\n"));
    QTableView view;
    view.setModel(&table.model);
    view.show();
    // The view has to be on screen for the simulated key and click to reach it as real input
    // would.
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentIndex(table.model.index(0, 0));
    ColumnAnalysisWidget panel(&table.model, Settings());
    bool sent = false;
    // The direct connection runs the lambda inside the emission, while refreshAnalysis is still on
    // the stack. If the input got through, the key would move the current cell to row 1 and the
    // click to row 2.
    connect(
        &panel, &ColumnAnalysisWidget::computeAnalysisSignal, this,
        [&] {
            QTest::keyClick(&view, Qt::Key_Down);
            QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                              view.visualRect(table.model.index(2, 0)).center());
            sent = true;
        },
        Qt::DirectConnection);
    panel.refreshAnalysis(1);
    // Without this the test would also pass if the signal had never been sent.
    QVERIFY(sent);
    QCOMPARE(view.currentIndex(), table.model.index(0, 0));

    // Afterwards the table takes input again.
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.currentIndex(), table.model.index(1, 0));
}

void TestColumnAnalysisWidget::destroyingThePanelDuringAJobReturns()
{
    LoadedTable table;
    // The job has to outlast the zero timer below, hence a million rows.
    QVERIFY(table.load(rowsOf("v", 1000000, "some words")));
    // Has no parent, and the timer below deletes it. The QPointer turns null at that moment, which
    // is what the last check reads.
    QPointer<ColumnAnalysisWidget> panel = new ColumnAnalysisWidget(&table.model, Settings());
    // The timer puts the deletion off until the event loop runs during the wait. Deleting the
    // panel right in the slot would destroy it while it is still emitting the signal.
    connect(panel, &ColumnAnalysisWidget::computeAnalysisSignal, this,
            [&] { QTimer::singleShot(0, this, [&] { delete panel.data(); }); });
    // The request returns once the panel is gone, with nothing left to fill.
    panel->refreshAnalysis(1);
    QVERIFY(panel.isNull());
}

void TestColumnAnalysisWidget::resultFontFollowsTheTableFont()
{
    Settings settings;
    settings.setFontValue(TABLE_FONT_SETTING, QFont(QStringLiteral("Serif"), 14));
    // No table is needed, as only the settings are applied.
    ColumnAnalysisWidget panel(nullptr, Settings());
    panel.updateSettings(settings);
    QCOMPARE(panel.resultTableView()->font().family(), settings.tableFont().family());
    // Only the family follows the table font; the size stays at 8 although the setting says 14.
    QCOMPARE(panel.resultTableView()->font().pointSize(), 8);
}

// Creates the QApplication that widgets need. The moc output is included below because the
// Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TestColumnAnalysisWidget)
#include "tst_analysis_columnanalysiswidget.moc"
