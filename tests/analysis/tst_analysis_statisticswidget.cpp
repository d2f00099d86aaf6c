#include "analysis/analysistablemodel.h"
#include "analysis/analysistableview.h"
#include "analysis/loadedtable.h"
#include "analysis/statistic.h"
#include "analysis/statisticswidget.h"
#include "analysis/statisticswidgetworker.h"
#include "support/cancelonrequest.h"
#include "support/contexttranslator.h"
#include "support/tabledatafixture.h"
#include "table/model/tablemodel.h"
#include "ui/togglebutton.h"

#include <QHeaderView>
#include <QPointer>
#include <QSignalSpy>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include <climits>
#include <memory>

namespace {

QByteArray numbers(int rows)
{
    QByteArray csv("big,small\n");
    for (int row = 0; row < rows; ++row) {
        csv += QByteArray::number(row % 1000) + ',';
        if (row < 3)
            csv += QByteArray::number(row);
        csv += '\n';
    }
    return csv;
}

} // namespace

class TestStatisticsWidget : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void allColumns();
    void hidingColumnsWithNoData();
    void selectedCells_data();
    void selectedCells();
    void commaDecimalTable();
    void thousandsSeparatorsRewriteTexts();
    void cancelKeepsPreviousNumbers();
    void inputIsRefusedDuringTheWait();
    void destroyingThePanelDuringAJobReturns();
    void languageChangeKeepsValues();

private:
    QTemporaryDir runRoot;
};

void TestStatisticsWidget::initTestCase()
{
    QVERIFY(runRoot.isValid());
    qputenv("ZBRX_RUN_ROOT", runRoot.path().toUtf8());
}

void TestStatisticsWidget::allColumns()
{
    LoadedTable table;
    QVERIFY(table.load("a,b\n1,x\n2,y\n3,z\n4,w\n"));
    StatisticsWidget panel(&table.model, Settings());
    QVERIFY(panel.resultTableView()->isHidden());
    panel.refreshStatistics(1);

    QCOMPARE(panel.lastScope(), 1);
    QVERIFY(!panel.resultTableView()->isHidden());
    AnalysisTableModel *result = panel.resultTableModel();
    QCOMPARE(result->rowCount(), 13);
    QCOMPARE(result->columnCount(), 2);
    QCOMPARE(result->headerData(0, Qt::Horizontal).toString(), QStringLiteral("0"));
    QCOMPARE(result->headerData(1, Qt::Horizontal).toString(), QStringLiteral("1"));
    QCOMPARE(result->headerData(0, Qt::Vertical).toString(), QStringLiteral("Column Title"));
    QCOMPARE(result->headerData(12, Qt::Vertical).toString(), QStringLiteral("80th Percentile"));

    const QStringList a = columnTexts(panel, 0);
    QCOMPARE(a.mid(0, 4), QStringList({ "a", "4", "10", "2.5" }));
    QCOMPARE(a.at(4), QStringLiteral("1.25"));
    QVERIFY2(a.at(5).startsWith(QStringLiteral("1.118")), qPrintable(a.at(5)));
    QCOMPARE(a.mid(6, 3), QStringList({ "2.5", "1", "4" }));
    QStringList b = columnTexts(panel, 1);
    QCOMPARE(b.takeFirst(), QStringLiteral("b"));
    QCOMPARE(b.takeFirst(), QStringLiteral("0"));
    QCOMPARE(b, QStringList(11, QStringLiteral("-")));

    const auto statistic = result->data(result->index(1, 0), AnalysisTableModel::ValueRole)
                               .value<Statistic>();
    QCOMPARE(statistic.type, int(Statistic::NumberOfDataPoints));
    QCOMPARE(statistic.count, 4);
    QCOMPARE(statistic.valueKind, int(Statistic::IntegerValue));
    QVERIFY(!statistic.noData);
    QVERIFY(result->data(result->index(2, 1), AnalysisTableModel::ValueRole)
                .value<Statistic>()
                .noData);
}

void TestStatisticsWidget::hidingColumnsWithNoData()
{
    LoadedTable table;
    QVERIFY(table.load("a,b\n1,x\n2,y\n"));
    StatisticsWidget panel(&table.model, Settings());
    QSignalSpy toggled(&panel, &StatisticsWidget::hideColsWithNoDataToggledSignal);
    panel.refreshStatistics(1);
    QVERIFY(!panel.resultTableView()->isColumnHidden(1));

    panel.setHideColsWithNoData(true, true);
    QVERIFY(panel.hideColsWithNoDataToggle()->isChecked());
    QVERIFY(panel.resultTableView()->isColumnHidden(1));
    QVERIFY(!panel.resultTableView()->isColumnHidden(0));
    QCOMPARE(toggled.count(), 0);

    // The user's own flip is announced and applied.
    panel.hideColsWithNoDataToggle()->switchButton->click();
    QCOMPARE(toggled.count(), 1);
    QCOMPARE(toggled.at(0).at(0).toBool(), false);
    QVERIFY(!panel.resultTableView()->isColumnHidden(1));
}

void TestStatisticsWidget::selectedCells_data()
{
    QTest::addColumn<bool>("byColumns");
    QTest::newRow("one selection column") << false;
    QTest::newRow("by columns") << true;
}

void TestStatisticsWidget::selectedCells()
{
    QFETCH(bool, byColumns);
    LoadedTable table;
    QVERIFY(table.load("a,b\n1,10\n2,20\n3,30\n"));
    table.model.setSelection(RangeVector({ Range(1, 0, 1), Range(2, 0, 1), Range(3, 1, 1) }),
                             true, false);
    StatisticsWidget panel(&table.model, Settings());
    panel.refreshStatistics(byColumns ? 3 : 2);
    AnalysisTableModel *result = panel.resultTableModel();
    if (byColumns) {
        QCOMPARE(result->columnCount(), 2);
        QVERIFY(!panel.resultTableView()->isRowHidden(0));
        QCOMPARE(columnTexts(panel, 0).mid(0, 3), QStringList({ "a", "2", "3" }));
        QCOMPARE(columnTexts(panel, 1).mid(0, 3), QStringList({ "b", "1", "30" }));
    } else {
        QCOMPARE(result->columnCount(), 1);
        QCOMPARE(result->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Selection"));
        QVERIFY(panel.resultTableView()->isRowHidden(0));
        QCOMPARE(columnTexts(panel, 0).mid(1, 3), QStringList({ "3", "33", "11" }));
    }
}

void TestStatisticsWidget::commaDecimalTable()
{
    LoadedTable table;
    QVERIFY(table.load("v\n\"1.234,5\"\n\"0,5\"\n"));
    table.model.numberFormat = COMMA_DECIMAL;
    StatisticsWidget panel(&table.model, Settings());
    panel.refreshStatistics(1);
    QCOMPARE(columnTexts(panel, 0).mid(1, 3), QStringList({ "2", "1235", "617,5" }));
}

void TestStatisticsWidget::thousandsSeparatorsRewriteTexts()
{
    LoadedTable table;
    QVERIFY(table.load("v\n1234567\n"));
    StatisticsWidget panel(&table.model, Settings());
    panel.refreshStatistics(1);
    QCOMPARE(text(panel, 2, 0), QStringLiteral("1234567"));
    QSignalSpy requests(&panel, &StatisticsWidget::computeStatisticsSignal);
    QSignalSpy toggled(&panel, &StatisticsWidget::thousandsSeparatorsToggledSignal);

    panel.setUseThousandsSeparators(true, true);
    QCOMPARE(text(panel, 2, 0), QStringLiteral("1,234,567"));
    QCOMPARE(text(panel, 1, 0), QStringLiteral("1"));
    panel.thousandsSeparatorsToggle()->switchButton->click();
    QCOMPARE(text(panel, 2, 0), QStringLiteral("1234567"));
    QCOMPARE(requests.count(), 0);
    QCOMPARE(toggled.count(), 1);
}

void TestStatisticsWidget::cancelKeepsPreviousNumbers()
{
    LoadedTable table;
    QVERIFY(table.load(numbers(20000)));
    StatisticsWidget panel(&table.model, Settings());
    panel.refreshColumns({ 1 });
    QCOMPARE(columnTexts(panel, 0).mid(0, 3), QStringList({ "small", "3", "3" }));

    const CancelOnRequest cancelled(&panel, panel.worker,
                                    &StatisticsWidget::computeStatisticsSignal);
    panel.refreshColumns({ 1, 0 });
    AnalysisTableModel *result = panel.resultTableModel();
    QCOMPARE(result->columnCount(), 2);
    QCOMPARE(result->headerData(1, Qt::Horizontal).toString(), QStringLiteral("0"));
    QCOMPARE(columnTexts(panel, 0).mid(0, 3), QStringList({ "small", "3", "3" }));
    QCOMPARE(text(panel, 1, 1), QString());
}

void TestStatisticsWidget::inputIsRefusedDuringTheWait()
{
    LoadedTable table;
    QVERIFY(table.load("a\n1\n2\n3\n"));
    QTableView view;
    view.setModel(&table.model);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    view.setCurrentIndex(table.model.index(0, 0));
    StatisticsWidget panel(&table.model, Settings());
    bool sent = false;
    connect(&panel, &StatisticsWidget::computeStatisticsSignal, this, [&] {
        QTest::keyClick(&view, Qt::Key_Down);
        QTest::mouseClick(view.viewport(), Qt::LeftButton, Qt::NoModifier,
                          view.visualRect(table.model.index(2, 0)).center());
        sent = true;
    }, Qt::DirectConnection);
    panel.refreshStatistics(1);
    QVERIFY(sent);
    QCOMPARE(view.currentIndex(), table.model.index(0, 0));

    // Afterwards the table takes input again.
    QTest::keyClick(&view, Qt::Key_Down);
    QCOMPARE(view.currentIndex(), table.model.index(1, 0));
}

void TestStatisticsWidget::destroyingThePanelDuringAJobReturns()
{
    LoadedTable table;
    QVERIFY(table.load(numbers(1000000)));
    QPointer<StatisticsWidget> panel = new StatisticsWidget(&table.model, Settings());
    bool finished = false;
    connect(panel, &StatisticsWidget::computeStatisticsSignal, this, [&] {
        QTimer::singleShot(0, this, [&] { delete panel.data(); });
    });
    // The request returns once the panel is gone, with nothing left to fill.
    panel->refreshStatistics(1);
    finished = true;
    QVERIFY(finished);
    QVERIFY(panel.isNull());
}

void TestStatisticsWidget::languageChangeKeepsValues()
{
    LoadedTable table;
    QVERIFY(table.load("a\n1\n3\n"));
    StatisticsWidget panel(&table.model, Settings());
    panel.refreshStatistics(1);
    const QStringList before = columnTexts(panel, 0);

    ContextTranslator translator("StatisticsWidget");
    translator.texts.insert(QStringLiteral("Mean"), QStringLiteral("Mittelwert"));
    translator.texts.insert(QStringLiteral("Options"), QStringLiteral("Optionen"));
    QVERIFY(QCoreApplication::installTranslator(&translator));
    AnalysisTableModel *result = panel.resultTableModel();
    QTRY_COMPARE(result->headerData(3, Qt::Vertical).toString(), QStringLiteral("Mittelwert"));
    QCOMPARE(columnTexts(panel, 0), before);
    const auto mean = result->data(result->index(3, 0), AnalysisTableModel::ValueRole)
                          .value<Statistic>();
    QCOMPARE(mean.name, QStringLiteral("Mittelwert"));
    QCOMPARE(mean.value, 2.0);
    QCoreApplication::removeTranslator(&translator);
    QTRY_COMPARE(result->headerData(3, Qt::Vertical).toString(), QStringLiteral("Mean"));
}

QTEST_MAIN(TestStatisticsWidget)
#include "tst_analysis_statisticswidget.moc"
