/*
 * Drives a chart tab through the path from a column selection to a drawn chart: the selection
 * becomes a configuration, computing sends a request signal to a worker, and the result reaches
 * the canvas only after events have run. The tests therefore read tab state straight after a call
 * but wait with QTRY or qWaitFor for the picture. Signal spies count requests, and HeldWorker
 * keeps a computation outstanding while a cancel, clear, change or destruction arrives. A ChartTab
 * is built afresh in each test, so no chart state carries over from one to the next.
 */
#include "charts/chart.h"
#include "charts/chartcontrolswidget.h"
#include "charts/chartexportwindow.h"
#include "charts/charttabfixture.h"
#include "charts/significantfigurespinbox.h"
#include "support/fixtures.h"
#include "ui/columnlisttablewidget.h"
#include "ui/progressdialog.h"
#include "ui/textfit.h"

#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>

namespace {

// Three number columns; with rows of 100,000 and two Y series a chart of all three reaches
// the size that shows the progress dialog.
QByteArray numberTable(int rows)
{
    // The fourth column is text, which is why the chart selections stop at index 2. Row 100, for
    // example, reads 100,3,9,t0, since 100 % 97 is 3, 100 % 13 is 9 and 100 % 5 is 0.
    QByteArray csv("x,y1,y2,label\n");
    // Twelve bytes a row is only an estimate to save reallocations; longer rows such as
    // 99999,89,3,t4 still fit because the array grows as needed.
    csv.reserve(rows * 12);
    for (int row = 0; row < rows; ++row)
        csv += QByteArray::number(row) + ',' + QByteArray::number(row % 97) + ','
            + QByteArray::number(row % 13) + ",t" + QByteArray::number(row % 5) + '\n';
    return csv;
}

// True only when the message has replaced the chart: the panel is up with exactly this text and
// the canvas is hidden. The panel pointer is tested first because it may be null.
bool shows(const ChartWidget &tab, const QString &message)
{
    // isVisibleTo asks whether the widget would show if the tab did, so the check works although
    // the tests do not put the tab on screen.
    return tab.messagePanelWidget() && tab.messagePanelWidget()->isVisibleTo(&tab)
        && tab.messageLabel()->text() == message && !tab.chartCanvas()->isVisibleTo(&tab);
}

// The counterpart of shows(). The waiting flag is part of the test because the canvas can still
// hold the previous chart while a new request is out.
bool drawsChart(const ChartWidget &tab)
{
    return !tab.isWaitingForWorker() && tab.chartCanvas()->hasData()
        && tab.chartCanvas()->isVisibleTo(&tab)
        && !(tab.messagePanelWidget() && tab.messagePanelWidget()->isVisibleTo(&tab));
}

// A chart of the selected columns, drawn.
bool chartOf(ChartTab &f, const QList<int> &columns, ChartType kind = UnnamedChartType)
{
    // The selection has to come first, since the chart is set up from whatever is selected at that
    // moment.
    f.select(columns);
    f.tab->setUpChartFromSelection(kind);
    f.tab->computeAndShowChart();
    // Returns false on a timeout instead of failing the test itself, so callers have to wrap the
    // call in QVERIFY.
    return QTest::qWaitFor([&f] { return drawsChart(*f.tab); });
}

// The first chart of the columns, cancelled before it was drawn.
bool haltedChartOf(ChartTab &f, const QList<int> &columns)
{
    f.select(columns);
    f.tab->setUpChartFromSelection(UnnamedChartType);
    {
        // The hold keeps the chart from finishing before the cancel arrives. The wait for the
        // halted state stands outside the braces, after the hold has been destroyed.
        HeldWorker held(*f.tab, true);
        f.tab->computeAndShowChart();
        f.tab->onChartComputationCanceled();
    }
    return QTest::qWaitFor([&f] { return f.tab->isHalted(); });
}

} // namespace

class TestChartsTab : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFormSitsAboveTheCanvasAndFollowsTheSettings();
    void theFormShowsTheChartAndEmptiesOnClear();
    // Qt Test pairs a slot ending in _data with the slot of the same name and runs the latter once
    // for each row, so the two names must change together.
    void formButtonsReachTheTab_data();
    void formButtonsReachTheTab();
    void aKindPickedInTheFormRecomputes();
    void renderReadsTheForm();
    void formChangesWaitForTheFirstChart();
    void aSecondChangeCancelsAndComputesOnce();
    void cancelHaltsAndRenderComputesAgain();
    void clearDuringAComputationDropsItsResult();
    void clearThenAddSelectedColumnsShowsTheNewChart();
    void chartsWithoutXColumn_data();
    void chartsWithoutXColumn();
    void switchingToHistogramFillsItsColumns();
    void exportNames();
    void binCountChange_data();
    void binCountChange();
    void inputIsHeldOffWhileTheWorkerReads();
    void theTableGoesAfterTheWorkerStopped();
    void destroyingTheTabDuringAComputationReturns();
    void destroyingTheTabInsideTheLineStateWait();
    void lineStateDoesNotQueueBehindAChart();
    void destroyingTheTabWhileItsExportWindowRuns();
};

void TestChartsTab::theFormSitsAboveTheCanvasAndFollowsTheSettings()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    ChartControlsWidget *form = f.tab->controlsForm();
    QVERIFY(form);
    QCOMPARE(form->parentWidget(), f.tab.get());
    QCOMPARE(f.tab->layout()->indexOf(form), 0);
    QCOMPARE(f.tab->layout()->indexOf(f.tab->chartCanvas()), 1);
    // The English form has one fixed size. Other languages may need more width for their texts, so
    // only a lower bound is checked there, while the height limit stays at 180.
    if (isEnglishUiLanguage()) {
        QCOMPARE(form->minimumSize(), QSize(1500, 180));
        QCOMPARE(form->maximumSize(), QSize(1500, 180));
    } else {
        QVERIFY(form->minimumWidth() >= 1500);
        QCOMPARE(form->maximumHeight(), 180);
    }

    // One settings update has to reach both the form's number fields and the canvas. The default
    // settings afterwards show that the switch to a comma can be undone.
    Settings commaDecimal;
    commaDecimal.setIntValue(NUMBER_FORMAT_SETTING, COMMA_DECIMAL);
    f.tab->updateSettings(commaDecimal);
    QCOMPARE(form->controls().yMin->locale().decimalPoint(), QStringLiteral(","));
    QCOMPARE(f.tab->chartCanvas()->decimalCharacter(), QChar(','));
    f.tab->updateSettings(Settings());
    QCOMPARE(form->controls().yMin->locale().decimalPoint(), QStringLiteral("."));
}

void TestChartsTab::theFormShowsTheChartAndEmptiesOnClear()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    QVERIFY(chartOf(f, { 0, 1, 2 }));
    const ChartControlsWidget::Controls &ui = f.tab->controlsForm()->controls();
    // The first selected column became X and the remaining ones Y, so { 0, 1, 2 } gives X 0 and Y
    // { 1, 2 }.
    QCOMPARE(f.tab->controlsForm()->storedConfiguration().xColumn, 0);
    QCOMPARE(f.tab->controlsForm()->storedConfiguration().yColumns, std::vector<int>({ 1, 2 }));
    QCOMPARE(ui.xList->rowCount(), 1);
    QCOMPARE(ui.yList->rowCount(), 2);
    // chartOf was given no kind here, so scatter is what the tab itself settled on for these
    // columns.
    QVERIFY(ui.kindButtons[ScatterChart]->isChecked());

    // click() runs the connected slots before it returns, so the cleared state can be checked
    // without waiting.
    ui.clearData->click();
    QVERIFY(shows(*f.tab, QStringLiteral("Please add datasets to create a chart.")));
    QCOMPARE(ui.xList->rowCount(), 0);
    QCOMPARE(ui.yList->rowCount(), 0);
    QVERIFY(f.tab->isNoChartYet());
}

void TestChartsTab::formButtonsReachTheTab_data()
{
    // An index into the buttons array of the test function; the rows and that array have to keep
    // the same order.
    QTest::addColumn<int>("button");
    QTest::addColumn<QString>("windowTitle");
    QTest::newRow("Add Selected Columns") << 0 << QString();
    QTest::newRow("Refresh Data") << 1 << QString();
    QTest::newRow("Clear Data") << 2 << QString();
    // The part after "to File - " has the form of the default export name, table name and then
    // chart kind, as exportNames checks with "sales - Bar Chart". Rows whose button opens no
    // window leave the title empty.
    QTest::newRow("Save as File") << 3 << "Save Scatter Plot Chart to File - table - Scatter Plot";
    QTest::newRow("Copy to Clipboard") << 4 << "Copy Scatter Plot Chart to Clipboard";
}

void TestChartsTab::formButtonsReachTheTab()
{
    QFETCH(int, button);
    QFETCH(QString, windowTitle);
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    QVERIFY(chartOf(f, { 0, 1 }));
    const ChartControlsWidget::Controls &ui = f.tab->controlsForm()->controls();
    QPushButton *const buttons[] = { ui.addSelectedColumns, ui.refreshData, ui.clearData,
                                     ui.saveAsFile, ui.copyToClipboard };
    // Created after the first chart is drawn, so that chart's own request is not counted.
    QSignalSpy requests(f.tab.get(), &ChartWidget::computeChartDataSignal);
    QString shownTitle;
    // The export window runs modally; it is read and closed from inside its own loop.
    QTimer::singleShot(0, f.tab.get(), [&f, &shownTitle] {
        // For the first three buttons there is no window and the lambda does nothing. The tab is
        // the timer's context object, so a call still pending when the tab goes is dropped.
        if (auto *window = f.tab->findChild<ChartExportWindow *>()) {
            shownTitle = window->windowTitle();
            window->reject();
        }
    });
    // Column 2 is selected but not yet charted, which tells the buttons apart: adding turns Y { 1
    // } into { 1, 2 }, while refreshing must leave it at { 1 }.
    f.select({ 2 });
    buttons[button]->click();
    switch (button) {
    case 0:
        QTRY_VERIFY(drawsChart(*f.tab));
        QCOMPARE(requests.count(), 1);
        QCOMPARE(f.tab->currentConfiguration().yColumns, std::vector<int>({ 1, 2 }));
        break;
    case 1:
        QTRY_VERIFY(drawsChart(*f.tab));
        QCOMPARE(requests.count(), 1);
        QCOMPARE(f.tab->currentConfiguration().yColumns, std::vector<int>({ 1 }));
        break;
    case 2:
        QVERIFY(shows(*f.tab, QStringLiteral("Please add datasets to create a chart.")));
        QCOMPARE(requests.count(), 0);
        break;
    default:
        // click() returns only after the window's modal loop has ended, so the title has been read
        // by now. Exporting must leave no window behind and ask for no new computation.
        QCOMPARE(shownTitle, windowTitle);
        QVERIFY(!f.tab->findChild<ChartExportWindow *>());
        QCOMPARE(requests.count(), 0);
        break;
    }
}

void TestChartsTab::aKindPickedInTheFormRecomputes()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    QVERIFY(chartOf(f, { 0, 1 }));
    QSignalSpy histograms(f.tab.get(), &ChartWidget::computeHistogramDataSignal);
    f.tab->controlsForm()->controls().kindButtons[HistogramChart]->click();
    // The request count is part of the condition so that the scatter chart drawn before cannot
    // satisfy the wait by itself.
    QTRY_VERIFY(drawsChart(*f.tab) && histograms.count() == 1);
    QCOMPARE(f.tab->currentConfiguration().chartType, HistogramChart);
    QCOMPARE(f.tab->chartCanvas()->configuration().chartType, HistogramChart);
    // The histogram had no columns of its own; it takes over X 0 and Y 1, which gives two
    // frequency lists and two rows in the form's data list.
    QCOMPARE(f.tab->currentConfiguration().histogramColumns, std::vector<int>({ 0, 1 }));
    QCOMPARE(f.tab->chartCanvas()->frequencyLists().size(), std::size_t(2));
    QCOMPARE(f.tab->controlsForm()->controls().dataList->rowCount(), 2);
}

void TestChartsTab::renderReadsTheForm()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    QVERIFY(haltedChartOf(f, { 0, 1 }));
    // A field the form has not reported yet: Render takes what the form shows.
    QLineEdit *title = f.tab->controlsForm()->controls().titleField;
    {
        // With its signals blocked the field changes without telling the tab, so the new title can
        // only arrive if Render reads the form.
        const QSignalBlocker blocker(title);
        title->setText(QStringLiteral("typed"));
    }
    f.tab->renderButton()->click();
    QTRY_VERIFY(drawsChart(*f.tab));
    // Checked in both places: the tab must adopt the title, and the request made from it must
    // carry it on to the canvas.
    QCOMPARE(f.tab->currentConfiguration().title, QStringLiteral("typed"));
    QCOMPARE(f.tab->chartCanvas()->configuration().title, QStringLiteral("typed"));
}

void TestChartsTab::formChangesWaitForTheFirstChart()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    QSignalSpy requests(f.tab.get(), &ChartWidget::computeChartDataSignal);
    ChartConfiguration change = f.tab->currentConfiguration();
    change.xColumn = 0;
    change.yColumns = { 1 };
    // Before the first chart a form change is dropped altogether, not stored for later: X stays at
    // -1, meaning no column. A halted chart differs, as it does keep changes.
    f.tab->onControlsChanged(change, true);
    QCOMPARE(requests.count(), 0);
    QCOMPARE(f.tab->currentConfiguration().xColumn, -1);

    QVERIFY(chartOf(f, { 0, 1 }));
    QVERIFY(!f.tab->isNoChartYet());

    f.tab->onClearChartsButtonClicked();
    QVERIFY(shows(*f.tab, QStringLiteral("Please add datasets to create a chart.")));
    // Forgets the request made by chartOf, so the zero below speaks only for the change sent after
    // the clear.
    requests.clear();
    f.tab->onControlsChanged(change, true);
    QCOMPARE(requests.count(), 0);
    QVERIFY(!f.tab->chartCanvas()->hasData());
}

void TestChartsTab::aSecondChangeCancelsAndComputesOnce()
{
    ChartTab f;
    // The size matters: 100,000 rows with two Y series count as a large computation, and the
    // progress dialog checked below depends on that.
    QVERIFY(f.load(numberTable(100000)));
    QVERIFY(chartOf(f, { 0, 1, 2 }));
    QVERIFY(f.tab->isLargeComputation());
    QSignalSpy requests(f.tab.get(), &ChartWidget::computeChartDataSignal);
    {
        // Without the hold the first change might finish before the second arrives, and nothing
        // would be left to cancel.
        HeldWorker held(*f.tab, true);
        ChartConfiguration change = f.tab->currentConfiguration();
        change.title = QStringLiteral("first");
        f.tab->onControlsChanged(change, true);
        QVERIFY(f.tab->currentProgressDialog());
        QCOMPARE(f.tab->currentProgressDialog()->labelText(), QStringLiteral("Updating chart..."));
        change.title = QStringLiteral("second");
        f.tab->onControlsChanged(change, true);
        // The second change sends no request yet; it is noted as pending and computed once the
        // cancelled run has ended.
        QVERIFY(f.tab->isRecomputePending());
    }
    QTRY_VERIFY_WITH_TIMEOUT(drawsChart(*f.tab), 20000);
    // One request for "first" and one for "second". A cancel caused by a newer change must not
    // leave the tab halted, unlike a cancel by the user.
    QCOMPARE(requests.count(), 2);
    QVERIFY(!f.tab->isHalted());
    QCOMPARE(f.tab->chartCanvas()->configuration().title, QStringLiteral("second"));
    QCOMPARE(f.tab->chartCanvas()->seriesTitleList(), QStringList({ "y1", "y2" }));
    QVERIFY(!f.tab->currentProgressDialog());
}

void TestChartsTab::cancelHaltsAndRenderComputesAgain()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    // Set up before the halted chart, so the cancelled request is the first one counted and
    // Render's is the second.
    QSignalSpy requests(f.tab.get(), &ChartWidget::computeChartDataSignal);
    QVERIFY(haltedChartOf(f, { 0, 1 }));
    QVERIFY(shows(*f.tab, QStringLiteral("Chart Rendering was Halted.")));
    QVERIFY(f.tab->renderButton()->isVisibleTo(f.tab.get()));

    // Taken over, but neither computed nor drawn while halted.
    ChartConfiguration change = f.tab->currentConfiguration();
    change.title = QStringLiteral("kept");
    f.tab->onControlsChanged(change, true);
    f.tab->onControlsChanged(change, false);
    QCOMPARE(requests.count(), 1);
    QCOMPARE(f.tab->currentConfiguration().title, QStringLiteral("kept"));
    // The tab's configuration and the canvas's differ on purpose while halted; Render brings them
    // together again.
    QVERIFY(f.tab->chartCanvas()->configuration().title != QStringLiteral("kept"));

    f.tab->renderButton()->click();
    QTRY_VERIFY(drawsChart(*f.tab));
    QCOMPARE(requests.count(), 2);
    QVERIFY(!f.tab->isHalted());
    QCOMPARE(f.tab->chartCanvas()->configuration().title, QStringLiteral("kept"));
}

void TestChartsTab::clearDuringAComputationDropsItsResult()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    f.select({ 0, 1 });
    f.tab->setUpChartFromSelection(UnnamedChartType);
    {
        HeldWorker held(*f.tab, false);
        f.tab->computeAndShowChart();
        // The clear arrives while the request is still out, so a result may yet come back for a
        // chart that is no longer wanted.
        f.tab->onClearChartsButtonClicked();
    }
    // The wait comes before the checks because an empty canvas proves nothing until the worker's
    // answer has been dealt with.
    QTRY_VERIFY(!f.tab->isWaitingForWorker());
    QVERIFY(shows(*f.tab, QStringLiteral("Please add datasets to create a chart.")));
    QVERIFY(!f.tab->chartCanvas()->hasData());
    QVERIFY(f.tab->isNoChartYet());
    QVERIFY(!f.tab->isComputationRunning());
}

void TestChartsTab::clearThenAddSelectedColumnsShowsTheNewChart()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    f.select({ 0, 1 });
    f.tab->setUpChartFromSelection(UnnamedChartType);
    {
        HeldWorker held(*f.tab, false);
        f.tab->computeAndShowChart();
        f.tab->onClearChartsButtonClicked();
        // The new request clears the cancel flag, so the old one runs to its end behind it.
        f.select({ 0, 2 });
        f.tab->onAddSelectedColumnButtonClicked();
    }
    QTRY_VERIFY(drawsChart(*f.tab));
    // Only y2 may appear. A y1 here would mean the result of the cleared request was drawn, or
    // that its column survived the clear.
    QCOMPARE(f.tab->chartCanvas()->seriesTitleList(), QStringList({ "y2" }));
    QCOMPARE(f.tab->currentConfiguration().yColumns, std::vector<int>({ 2 }));
}

void TestChartsTab::chartsWithoutXColumn_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("message");
    // An empty message stands for a kind that draws without an X column. The kind travels as a
    // plain int and is cast back in the test.
    QTest::newRow("pie asks for an X column") << int(PieChart) << "X Axis dataset required.";
    QTest::newRow("scatter asks for an X column")
        << int(ScatterChart) << "X Axis dataset required.";
    QTest::newRow("line runs by row index") << int(LineChart) << QString();
}

void TestChartsTab::chartsWithoutXColumn()
{
    QFETCH(int, kind);
    QFETCH(QString, message);
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    QSignalSpy requests(f.tab.get(), &ChartWidget::computeChartDataSignal);
    // A single selected column is taken as Y, which leaves X at -1.
    f.select({ 1 });
    f.tab->setUpChartFromSelection(ChartType(kind));
    f.tab->computeAndShowChart();
    if (!message.isEmpty()) {
        QVERIFY(shows(*f.tab, message));
        // The missing column is noticed before a request is sent, so the worker is not involved.
        // Render stays hidden here, whereas a halted chart shows it.
        QCOMPARE(requests.count(), 0);
        QVERIFY(!f.tab->renderButton()->isVisibleTo(f.tab.get()));
        return;
    }
    QTRY_VERIFY(drawsChart(*f.tab));
    QCOMPARE(f.tab->chartCanvas()->configuration().xColumn, -1);
    QCOMPARE(f.tab->chartCanvas()->seriesValueLists().size(), std::size_t(1));
    // One value for each of the 20 table rows, with the row index in place of X.
    QCOMPARE(f.tab->chartCanvas()->seriesValueLists().front().size(), std::size_t(20));
}

void TestChartsTab::switchingToHistogramFillsItsColumns()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    QVERIFY(chartOf(f, { 0, 1, 2 }));
    ChartConfiguration change = f.tab->currentConfiguration();
    change.chartType = HistogramChart;
    // Emptied so that the columns checked below must have been filled in by the tab from X 0 and Y
    // { 1, 2 }.
    change.histogramColumns.clear();
    f.tab->onControlsChanged(change, true);
    // Checked without waiting: the columns are filled in during the call itself, and only the
    // frequency lists have to come from the worker.
    QCOMPARE(f.tab->currentConfiguration().histogramColumns, std::vector<int>({ 0, 1, 2 }));
    QTRY_COMPARE(f.tab->chartCanvas()->frequencyLists().size(), std::size_t(3));
    QCOMPARE(f.tab->chartCanvas()->configuration().chartType, HistogramChart);
}

void TestChartsTab::exportNames()
{
    ChartTab f;
    QVERIFY(f.loadFile(fixturePath("/charts/sales.csv")));
    QVERIFY(chartOf(f, { 0, 2 }, BarChart));
    QCOMPARE(f.tab->defaultExportName(), QStringLiteral("sales - Bar Chart"));

    ChartConfiguration titled = f.tab->currentConfiguration();
    titled.title = QStringLiteral("Units by region");
    // Passing false hands over the title without asking for a new computation; the export name
    // follows the configuration, not the drawn chart.
    f.tab->onControlsChanged(titled, false);
    QCOMPARE(f.tab->defaultExportName(), QStringLiteral("Units by region"));

    // With no table there is neither a title nor a table name to build from, so a fixed word
    // serves as the name.
    ChartWidget withoutTable(nullptr, Settings());
    QCOMPARE(withoutTable.defaultExportName(), QStringLiteral("chart"));
}

void TestChartsTab::binCountChange_data()
{
    QTest::addColumn<bool>("zoomed");
    QTest::newRow("a zoomed Y range stays") << true;
    QTest::newRow("a fitted Y range returns to its defaults") << false;
}

void TestChartsTab::binCountChange()
{
    QFETCH(bool, zoomed);
    ChartTab f;
    QVERIFY(f.load(numberTable(50)));
    QVERIFY(chartOf(f, { 0 }, HistogramChart));
    ChartConfiguration view = f.tab->currentConfiguration();
    // A reference into view, so the assignments below edit the configuration that is then handed
    // to the tab. The defaults are copied first for comparison later.
    ChartAxisRange &y = activeYRange(view);
    const double defaultMin = y.defaultMin;
    const double defaultMax = y.defaultMax;
    y.min = defaultMin + 1;
    y.max = defaultMax - 1;
    // Both rows narrow the range in the same way; this flag alone decides whether the range is
    // kept as a zoom or reset.
    y.userSet = zoomed;
    f.tab->onChartConfigurationChanged(view);

    QSignalSpy requests(f.tab.get(), &ChartWidget::computeHistogramDataSignal);
    ChartConfiguration change = f.tab->currentConfiguration();
    change.binCount = 5;
    f.tab->onControlsChanged(change, true);
    QCOMPARE(requests.count(), 1);
    // The spy stores each emission as a list of arguments; this takes the first argument of the
    // first one.
    const auto request = requests.first().first().value<HistogramDataComputationRequest>();
    QVERIFY(request.refitFrequencyRange);
    const ChartAxisRange &sent = activeYRange(request.configuration);
    // With defaults of 0 and 10, say, the zoomed row sends 1 to 9 and the other row sends 0 to 10
    // again.
    QCOMPARE(sent.min, zoomed ? defaultMin + 1 : defaultMin);
    QCOMPARE(sent.max, zoomed ? defaultMax - 1 : defaultMax);
    QTRY_VERIFY(drawsChart(*f.tab));
    QCOMPARE(f.tab->chartCanvas()->frequencyLists().front().size(), std::size_t(5));
}

void TestChartsTab::inputIsHeldOffWhileTheWorkerReads()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    // A separate window outside the tab, so the test covers input to the rest of the application
    // too.
    QLineEdit edit;
    edit.show();
    QVERIFY(QTest::qWaitForWindowExposed(&edit));
    f.select({ 0, 1 });
    f.tab->setUpChartFromSelection(UnnamedChartType);
    {
        HeldWorker held(*f.tab, false);
        f.tab->computeAndShowChart();
        QTest::keyClicks(&edit, QStringLiteral("a"));
        QCOMPARE(edit.text(), QString());
    }
    QTRY_VERIFY(drawsChart(*f.tab));
    QTest::keyClicks(&edit, QStringLiteral("b"));
    // Exactly "b": the key pressed during the computation was discarded, not kept back and
    // delivered afterwards.
    QCOMPARE(edit.text(), QStringLiteral("b"));
}

void TestChartsTab::theTableGoesAfterTheWorkerStopped()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(100000)));
    f.select({ 0, 1, 2 });
    f.tab->setUpChartFromSelection(UnnamedChartType);
    f.tab->computeAndShowChart();
    QVERIFY(f.tab->isComputationRunning());
    // Must not return before the worker has let go of the table, because the next step destroys
    // the model it reads.
    f.tab->stopComputation();
    QVERIFY(!f.tab->isComputationRunning());
    QVERIFY(!f.tab->currentProgressDialog());
    f.model.reset();
    // Stopping ends the computation, but the tab may go on waiting until the worker's answer has
    // passed through the event loop.
    QTRY_VERIFY(!f.tab->isWaitingForWorker());
    QVERIFY(!f.tab->chartCanvas()->hasData());
}

void TestChartsTab::destroyingTheTabDuringAComputationReturns()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    f.select({ 0, 1 });
    f.tab->setUpChartFromSelection(UnnamedChartType);
    // A computation that ends only when it sees the cancel flag: without it the destructor
    // would wait for ever.
    HeldWorker held(*f.tab, true);
    f.tab->computeAndShowChart();
    // Taken before the reset, since the tab cannot be asked afterwards. The worker may be deleted
    // only once events run, hence the wait on the guarded pointer.
    QPointer<ChartWidgetWorker> worker = f.tab->chartWorker();
    f.tab.reset();
    QTRY_VERIFY(worker.isNull());
}

void TestChartsTab::destroyingTheTabInsideTheLineStateWait()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    QVERIFY(chartOf(f, { 1 }, LineChart));
    HeldWorker held(*f.tab, true);
    // No context object is given because the lambda destroys the tab itself. It fires once the
    // call below runs its own event loop.
    QTimer::singleShot(0, [&f] { f.tab.reset(); });
    // The plain pointer is needed because f.tab is emptied in the middle of the call. After its
    // wait the method must not touch members of the tab, and reports false.
    ChartWidget *tab = f.tab.get();
    QVERIFY(!tab->updateLineDataPointsState());
    QVERIFY(!f.tab);
}

void TestChartsTab::lineStateDoesNotQueueBehindAChart()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    QVERIFY(chartOf(f, { 1 }, LineChart));
    QSignalSpy lineRequests(f.tab.get(), &ChartWidget::computeLineDataPointsStateSignal);
    {
        HeldWorker held(*f.tab, false);
        f.tab->onRefreshDataButtonClicked();
        QVERIFY(f.tab->isComputationRunning());
        // Refused at once while a chart is being computed; a request sent now would sit behind the
        // chart in the worker while the caller waits.
        QVERIFY(!f.tab->updateLineDataPointsState());
        QCOMPARE(lineRequests.count(), 0);
    }
    // The line chart's result asks once its data is in.
    QTRY_VERIFY(drawsChart(*f.tab));
    QCOMPARE(lineRequests.count(), 1);
}

void TestChartsTab::destroyingTheTabWhileItsExportWindowRuns()
{
    ChartTab f;
    QVERIFY(f.load(numberTable(20)));
    QVERIFY(chartOf(f, { 0, 1 }));
    QPointer<ChartExportWindow> shown;
    QTimer::singleShot(0, [&f, &shown] {
        // The window is found as a child of the tab, so destroying the tab deletes it too, while
        // its modal loop is still running.
        shown = f.tab->findChild<ChartExportWindow *>();
        f.tab.reset();
    });
    ChartWidget *tab = f.tab.get();
    // Returns only when the window's loop has ended, by which time the tab is gone; nothing after
    // that loop may use the tab.
    tab->onSaveAsFileButtonClicked();
    QVERIFY(!f.tab);
    QVERIFY(shown.isNull());
}

// Creates a QApplication, which the widgets here need. The .moc include below is required because
// the Q_OBJECT class is declared in a source file.
QTEST_MAIN(TestChartsTab)
#include "tst_charts_tab.moc"
