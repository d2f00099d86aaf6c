/*
 * Exercises the data analysis panel by itself, inside its separate window and behind a table view.
 * Most tests build a fresh panel with default settings, work its switches and buttons as a user
 * would, and read the outcome from signal spies, toggle states and the clipboard. The tools share
 * options such as the thousands separators, so a click in one has to show in the others and leave
 * the panel as a single signal. Tools are built lazily and asking the panel for a tool's widget
 * builds it, so the moment a test calls such an accessor matters.
 */
#include "analysis/analysistablemodel.h"
#include "analysis/columnanalysiswidget.h"
#include "analysis/pivottablewidget.h"
#include "analysis/statisticswidget.h"
#include "analysis/uniquevalueswidget.h"
#include "charts/chartwidget.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "panes/analysispanel/fileanalysiswindow.h"
#include "shownpanel.h"
#include "ui/closebutton.h"
#include "ui/panelplacementicons.h"
#include "ui/statictabwidget.h"
#include "ui/togglebutton.h"
#include "viewfixture.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLayout>
#include <QPointer>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTabBar>
#include <QToolButton>
#include <QtTest>

#include <memory>

namespace {

// Two separately made icons can't be compared as QIcon objects, so both are drawn at one fixed
// size and converted to one pixel format; QImage then compares them pixel by pixel.
QImage imageOf(const QIcon &icon)
{
    return icon.pixmap(QSize(24, 24)).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

class TestPanesAnalysisFrame : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void theFiveTabs()
    {
        DataAnalysisPanelWidget panel(nullptr, Settings());
        const QStringList expected { "Statistics", "Column Analysis", "Unique Values",
                                     "Pivot Table", "Chart" };
        QStringList texts;
        for (int i = 0; i < panel.tabWidget()->count(); ++i)
            texts << panel.tabWidget()->tabText(i);
        // Comparing the whole list checks the order along with the count. Other tests here select
        // tabs by number, for example 3 for the pivot table and 4 for the chart, and rely on this
        // order.
        QCOMPARE(texts, expected);
        QCOMPARE(panel.tabWidget()->objectName(), QStringLiteral("data_analysis_panel_tab_widget"));
        QCOMPARE(panel.tabWidget()->cornerWidget(Qt::TopRightCorner), panel.headerActions());
        QCOMPARE(panel.headerSpacer()->size(), panel.headerActions()->sizeHint());
        QCOMPARE(panel.closeButton()->size(), QSize(28, 28));
        // A property that was not set reads as an invalid QVariant, whose toBool() is false, so a
        // missing property fails here too.
        QVERIFY(panel.closeButton()->property("isPanelCloseButton").toBool());
    }

    void placementLooks_data()
    {
        // The placement is passed as an int so that a row can also hold a value that is neither of
        // the two placements.
        QTest::addColumn<int>("placement");
        QTest::addColumn<bool>("separate");
        QTest::newRow("docked") << 0 << false;
        QTest::newRow("own window") << 1 << true;
        // The value 2 is cast to the enum like the others. The panel must then report DOCKED
        // instead of handing the raw value back, and look and act as in the first row.
        QTest::newRow("undefined as docked") << 2 << false;
    }

    void placementLooks()
    {
        QFETCH(int, placement);
        QFETCH(bool, separate);
        // The docked rows expect isVisible() to be true, which Qt reports only while the parents
        // are shown as well, so a panel that is not on screen would fail them.
        ShownPanel<DataAnalysisPanelWidget> shown(nullptr, Settings());
        DataAnalysisPanelWidget &panel = shown.panel;
        // The spy is attached before setPanelPlacement(), so the single request counted after the
        // click also proves that setting the placement doesn't ask for a change itself.
        QSignalSpy moves(&panel, &DataAnalysisPanelWidget::panelPlacementChangeRequested);
        panel.setPanelPlacement(PanelPlacementType(placement));
        QCOMPARE(panel.panelPlacement(), separate ? SEPARATE : DOCKED);
        QCOMPARE(panel.placementButton()->toolTip(),
                 separate ? QStringLiteral("Move Data Analysis Panel back into MainWindow")
                          : QStringLiteral("Open Data Analysis Panel in a Window"));
        const QColor color = QGuiApplication::palette().color(QPalette::WindowText);
        // The button pictures what a click will do, not the present state: a panel in its own
        // window shows the dock icon, a docked one the undock icon. The colour comes from the
        // palette.
        const QImage expected = imageOf(separate ? makeDockIcon(color) : makeUndockIcon(color));
        QCOMPARE(imageOf(panel.placementButton()->icon()), expected);
        QCOMPARE(panel.closeButton()->isVisible(), !separate);
        QCOMPARE(panel.topBorderLine()->isVisible(), !separate);
        // This holds for the separate rows too, where the line is hidden, because a hidden widget
        // keeps its geometry.
        QCOMPARE(panel.topBorderLine()->geometry(), QRect(0, 0, panel.width(), 1));
        panel.placementButton()->click();
        QCOMPARE(moves.count(), 1);
        // The click requests the opposite placement: the rows with 0 and 2 ask for SEPARATE, the
        // row with 1 asks for DOCKED.
        QCOMPARE(moves.at(0).at(0).value<PanelPlacementType>(), separate ? DOCKED : SEPARATE);
    }

    // Backs up placementLooks(): if both icons drew the same picture, its image comparison would
    // pass with the wrong icon on the button.
    void theTwoIconsDiffer()
    {
        QVERIFY(imageOf(makeDockIcon(Qt::red)) != imageOf(makeUndockIcon(Qt::red)));
        // An invalid colour draws in black.
        QCOMPARE(imageOf(makeDockIcon(QColor())), imageOf(makeDockIcon(Qt::black)));
    }

    void thousandsSeparatorsAreShared()
    {
        DataAnalysisPanelWidget panel(nullptr, Settings());
        QSignalSpy relayed(&panel, &DataAnalysisPanelWidget::thousandsSeparatorsToggledSignal);
        QSignalSpy statistics(panel.statisticsWidget(),
                              &StatisticsWidget::thousandsSeparatorsToggledSignal);
        // Clicking the inner button takes the same path as a user's click, unlike the setters,
        // which can be told to stay silent.
        panel.columnAnalysisWidget()->thousandsSeparatorsToggle()->switchButton->click();
        QCOMPARE(relayed.count(), 1);
        QCOMPARE(relayed.at(0).at(0).toBool(), true);
        // The statistics toggle follows the click without its widget announcing a change of its
        // own, so one click doesn't come out of the panel as several signals.
        QCOMPARE(statistics.count(), 0);
        QVERIFY(panel.statisticsWidget()->thousandsSeparatorsToggle()->isChecked());
        // The unique values and pivot table widgets are first asked for after the click, so they
        // have to show the option even if they are built at this point.
        QVERIFY(panel.uniqueValuesWidget()->thousandsSeparatorsToggle()->isChecked());
        QVERIFY(panel.pivotTableWidget()->thousandsSeparatorsToggle()->isChecked());
    }

    void optionRelays_data()
    {
        QTest::addColumn<int>("option");
        QTest::newRow("hide columns with no data") << 0;
        QTest::newRow("exclude empty cells") << 1;
        QTest::newRow("grand total") << 2;
    }

    void optionRelays()
    {
        QFETCH(int, option);
        DataAnalysisPanelWidget panel(nullptr, Settings());
        // The casts give the branches of the conditional one pointer type; the last branch
        // converts by itself. Asking for a widget also builds its tool, so the button exists
        // before the spy and the click.
        QAbstractButton *toggle = option == 0
            ? static_cast<QAbstractButton *>(
                panel.statisticsWidget()->hideColsWithNoDataToggle()->switchButton)
            : option == 1 ? static_cast<QAbstractButton *>(
                  panel.uniqueValuesWidget()->excludeEmptyCellsToggle()->switchButton)
                          : panel.pivotTableWidget()->grandTotalToggle()->switchButton;
        // Choosing a signal with a conditional compiles because the three signals share one
        // signature; a signal with other parameters would need a branch of its own.
        QSignalSpy relayed(&panel, option == 0 ? &DataAnalysisPanelWidget::hideColsWithNoDataToggledSignal
                                   : option == 1 ? &DataAnalysisPanelWidget::excludeEmptyCellsToggledSignal
                                                 : &DataAnalysisPanelWidget::pivotTableGrandTotalToggledSignal);
        toggle->click();
        QCOMPARE(relayed.count(), 1);
        QVERIFY(toggle->isChecked());
    }

    void restoringSettersEmitNothing()
    {
        DataAnalysisPanelWidget panel(nullptr, Settings());
        // A QSignalSpy is a QObject and can't be copied, while QList needs copyable elements, so
        // the list holds shared pointers.
        QList<std::shared_ptr<QSignalSpy>> spies;
        // The thousands separators signal has to stay first, since spies.front() is read further
        // down as the spy for it.
        for (auto signal : { &DataAnalysisPanelWidget::thousandsSeparatorsToggledSignal,
                             &DataAnalysisPanelWidget::pivotTableGrandTotalToggledSignal,
                             &DataAnalysisPanelWidget::hideColsWithNoDataToggledSignal,
                             &DataAnalysisPanelWidget::excludeEmptyCellsToggledSignal })
            spies << std::make_shared<QSignalSpy>(&panel, signal);
        // Asking for the pivot table here builds it before the setters run, so the render count
        // taken now is a baseline for a live widget.
        const int renders = panel.pivotTableWidget()->renderCount();
        // With both flags false the four setters must change the options without a signal and
        // without drawing the pivot table again.
        panel.setUseThousandsSeparators(true, false, false);
        panel.setPivotTableGrandTotal(true, false, false);
        panel.setHideColsWithNoData(true, false, false);
        panel.setExcludeEmptyCells(true, false, false);
        for (const auto &spy : spies)
            QCOMPARE(spy->count(), 0);
        QVERIFY(panel.columnAnalysisWidget()->thousandsSeparatorsToggle()->isChecked());
        QVERIFY(panel.pivotTableWidget()->grandTotalToggle()->isChecked());
        QVERIFY(panel.statisticsWidget()->hideColsWithNoDataToggle()->isChecked());
        QVERIFY(panel.uniqueValuesWidget()->excludeEmptyCellsToggle()->isChecked());
        QCOMPARE(panel.pivotTableWidget()->renderCount(), renders);
        // With emitSignal the panel announces the value once.
        panel.setUseThousandsSeparators(false, true, true);
        QCOMPARE(spies.front()->count(), 1);
        // With both flags true the same setter leads to exactly one more render, not one for each
        // tool that takes the value.
        QCOMPARE(panel.pivotTableWidget()->renderCount(), renders + 1);
    }

    // Only the tab shown is built; the others come when first shown or asked for, with the
    // options the panel was given before they existed.
    void toolsAreBuiltWhenFirstShown()
    {
        DataAnalysisPanelWidget panel(nullptr, Settings());
        QVERIFY(panel.isToolBuilt(DataAnalysisPanelWidget::StatisticsTab));
        // The loop counts through the tab constants as plain integers, so it depends on them being
        // consecutive. The tab's text is printed on failure to tell which tool was built too
        // early.
        for (int tab = DataAnalysisPanelWidget::ColumnAnalysisTab;
             tab <= DataAnalysisPanelWidget::ChartTab; ++tab)
            QVERIFY2(!panel.isToolBuilt(tab), qPrintable(panel.tabWidget()->tabText(tab)));
        QVERIFY(!panel.findChild<ChartWidget *>());

        // Three options are set while the tools that show them don't exist yet. The fourth, hiding
        // columns with no data, is left alone so that it can be checked as still off below.
        panel.setExcludeEmptyCells(true, false, false);
        panel.setUseThousandsSeparators(true, false, false);
        panel.setPivotTableGrandTotal(true, false, false);
        panel.setCurrentTab(DataAnalysisPanelWidget::ChartTab);
        QVERIFY(panel.isToolBuilt(DataAnalysisPanelWidget::ChartTab));
        // findChild() searches below the page and not the page itself, so the chart has to sit
        // inside the tab's page and be the very instance that the accessor returns.
        QCOMPARE(panel.tabWidget()->currentWidget()->findChild<ChartWidget *>(),
                 panel.chartWidget());
        QVERIFY(!panel.isToolBuilt(DataAnalysisPanelWidget::UniqueValuesTab));

        // The accessor builds the tool without the tab being selected; the chart is still the
        // current tab here.
        UniqueValuesWidget *unique = panel.uniqueValuesWidget();
        QCOMPARE(panel.tabWidget()
                     ->widget(DataAnalysisPanelWidget::UniqueValuesTab)
                     ->findChild<UniqueValuesWidget *>(),
                 unique);
        QVERIFY(unique->excludeEmptyCellsToggle()->isChecked());
        QVERIFY(unique->thousandsSeparatorsToggle()->isChecked());
        QVERIFY(panel.pivotTableWidget()->grandTotalToggle()->isChecked());
        QVERIFY(!panel.statisticsWidget()->hideColsWithNoDataToggle()->isChecked());

        // The unique values requests reach the panel's owner through the panel.
        QSignalSpy removed(&panel, &DataAnalysisPanelWidget::removeFilterSignal);
        Q_EMIT unique->removeFilterSignal(Range(1, 2, 0));
        QCOMPARE(removed.count(), 1);
    }

    void setCurrentTabIgnoresFive()
    {
        DataAnalysisPanelWidget panel(nullptr, Settings());
        panel.setCurrentTab(3);
        // Tab 3 was selected first, so an ignored call can be told from a fall back to tab 0 or a
        // clamp to the last tab, 4.
        panel.setCurrentTab(5);
        QCOMPARE(panel.currentTab(), 3);
    }

    void copyReachesOnlyTheTableTabs_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("statistics") << 0 << "statistics";
        QTest::newRow("column analysis") << 1 << "column";
        QTest::newRow("unique values") << 2 << "unique";
        // For the pivot table and the chart the text placed on the clipboard beforehand must
        // survive the copy.
        QTest::newRow("pivot table") << 3 << "before";
        QTest::newRow("chart") << 4 << "before";
    }

    void copyReachesOnlyTheTableTabs()
    {
        QFETCH(int, tab);
        QFETCH(QString, clipboard);
        DataAnalysisPanelWidget panel(nullptr, Settings());
        // Each of the three tables gets its own word, so the clipboard shows which table was
        // copied, not merely that something was. The column is added first because a cell index
        // needs an existing column.
        AnalysisTableModel *statistics = panel.statisticsWidget()->resultTableModel();
        statistics->setColumnCount(1);
        statistics->setData(statistics->index(0, 0), QStringLiteral("statistics"));
        AnalysisTableModel *columns = panel.columnAnalysisWidget()->resultTableModel();
        columns->setColumnCount(1);
        columns->setData(columns->index(0, 0), QStringLiteral("column"));
        AnalysisTableModel *unique = panel.uniqueValuesWidget()->resultTableModel();
        unique->setColumnCount(1);
        unique->setData(unique->index(0, 0), QStringLiteral("unique"));
        // Set again in each row, since the clipboard would otherwise still hold what the row
        // before had copied.
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        panel.setCurrentTab(tab);
        panel.selectAll();
        panel.copySelection();
        QCOMPARE(QGuiApplication::clipboard()->text().trimmed(), clipboard);
    }

    void theWindowStaysOpenOnClose()
    {
        FileAnalysisWindow window;
        QCOMPARE(window.size(), QSize(800, 600));
        QSignalSpy requests(&window, &PanelHostWindow::closeRequested);
        window.show();
        // QWidget::close() returns false when the close event is refused. The window just reports
        // the request and leaves the decision to whoever listens.
        QVERIFY(!window.close());
        QCOMPARE(requests.count(), 1);
        QVERIFY(window.isVisible());
        // Without this attribute the window doesn't count when Qt decides whether the last window
        // has closed and the application should quit.
        QVERIFY(!window.testAttribute(Qt::WA_QuitOnClose));
    }

    void aSecondPanelDetachesTheFirst()
    {
        auto *first = new DataAnalysisPanelWidget(nullptr, Settings());
        FileAnalysisWindow window(first);
        QCOMPARE(window.dataAnalysisPanel(), first);
        QCOMPARE(first->parentWidget(), &window);
        // The QPointer turns null if setPanel() deletes the old panel, which it must not do: the
        // replaced panel comes back without a parent and is deleted by hand below.
        QPointer<DataAnalysisPanelWidget> guard(first);
        auto *second = new DataAnalysisPanelWidget(nullptr, Settings());
        QVERIFY(window.setPanel(second));
        QVERIFY(guard);
        QCOMPARE(first->parentWidget(), nullptr);
        QCOMPARE(window.layout()->indexOf(first), -1);
        QCOMPARE(window.dataAnalysisPanel(), second);
        delete first;
        // A hosted panel destroyed elsewhere is forgotten.
        delete second;
        // A pointer kept after the panel's destruction would dangle, so the window has to notice
        // the deletion and answer null.
        QCOMPARE(window.dataAnalysisPanel(), nullptr);
    }

    void aTablesViewCreatesThePanel()
    {
        ViewFixture f(3, 3);
        QVERIFY(!f.view.dataAnalysisPanel());
        f.view.ensureAnalysisPanel();
        DataAnalysisPanelWidget *panel = f.view.dataAnalysisPanel();
        QVERIFY(panel);
        QCOMPARE(panel->statisticsWidget()->tableModel(), f.view.tableModel());
        // A new panel already stands on the statistics tab, so it is moved to the chart first;
        // otherwise the switch made by statisticsAllColumns() couldn't be seen.
        panel->setCurrentTab(4);
        f.view.statisticsAllColumns();
        QCOMPARE(panel->currentTab(), 0);
        QSignalSpy relayed(&f.view, &TableView::thousandsSeparatorsToggledSignal);
        // The click passes through two relays, from the tool to the panel and from the panel to
        // the view, and must still arrive once.
        panel->pivotTableWidget()->thousandsSeparatorsToggle()->switchButton->click();
        QCOMPARE(relayed.count(), 1);
    }
};

// The moc include belongs after the class, because Q_OBJECT is used in a source file and the
// generated code needs the full definition.
QTEST_MAIN(TestPanesAnalysisFrame)
#include "tst_panes_analysisframe.moc"
