/*
 * Invokes main window slots by name through a harness and checks what they do to tables, panels,
 * the preferences window, files on disk and URLs sent to the desktop. The data-driven tests take
 * the slot name from their row, build a fresh harness, invoke the slot and read the outcome back
 * from the window. Slots that work on a table get a file path while a different table is active,
 * so a slot that ignored its path would be caught. The temporary directory is shared by all tests,
 * while a harness and its window last for one run.
 */
#include "charts/chartwidget.h"
#include "core/productaddresses.h"
#include "core/utilities_folders.h"
#include "launcher/launcher.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/window/tutorialdata.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "panes/paneview.h"
#include "platform/platformdesktop.h"
#include "preferences/preferenceswindow.h"
#include "support/windowharness.h"
#include "support/windowtables.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QUrl>
#include <QtTest>

namespace {

// Records the recovery window requests instead of opening the window.
class ToolsWindow : public MainWindow
{
public:
    // One entry per request, holding the atStartup argument, so a single list comparison checks
    // both how often the window was asked for and in which mode.
    QList<bool> recoveryRequests;

protected:
    bool showRecoveryWindow(bool atStartup) override
    {
        recoveryRequests << atStartup;
        return false;
    }
};

using ToolsHarness = WindowHarnessOf<ToolsWindow>;

// A file that cannot be opened reads as an empty array, just like an empty file. Check that the
// expected bytes are not empty before comparing with them, or two failed reads would count as
// equal.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TestSlotsTools : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before each test function and again before each data row, so a missing
    // temporary directory fails the row before its body runs.
    void init() { QVERIFY(dir.isValid()); }
    void analysisRowsWorkOnThePathsTable_data();
    void analysisRowsWorkOnThePathsTable();
    void columnLookupStartsOnThePathsTable();
    void unknownPathIsRefused_data();
    void unknownPathIsRefused();
    void preferencesPages_data();
    void preferencesPages();
    void recoveryWindowIsNotInStartUpMode();
    void tutorialOpensAndRestores();
    void aboutAndUpdateCheckAreAnnounced();
    void webPagesGoToTheDesktop_data();
    void webPagesGoToTheDesktop();
    void pluginTabs();

private:
    // The table has a header row, two data rows and two columns. Callers check the returned
    // pointer before using it.
    TableView *openTable(MainWindow &window, const QString &name)
    {
        return openTableBytes(window, dir, name, QByteArray("a,b\n1,2\n3,4\n"));
    }
    // Lives as long as the test object, so files written by one row are still there for the next,
    // and rows reuse names such as named.csv.
    QTemporaryDir dir;
};

void TestSlotsTools::analysisRowsWorkOnThePathsTable_data()
{
    QTest::addColumn<QByteArray>("slot");
    // The expected panel tab, where -1 ends the test before the panel is looked at.
    QTest::addColumn<int>("tab");
    // The expected chart type, where -1 stands for a slot that makes no chart. Types 0 to 4 are
    // compared with the chart's configuration.
    QTest::addColumn<int>("chartType");
    using P = DataAnalysisPanelWidget;
    QTest::newRow("statistics, all columns")
        << QByteArray("commandStatisticsAllColumns") << int(P::StatisticsTab) << -1;
    QTest::newRow("statistics, selected cells")
        << QByteArray("commandStatisticsSelectedCells") << int(P::StatisticsTab) << -1;
    QTest::newRow("statistics, selected cells by columns")
        << QByteArray("commandStatisticsSelectedCellsByColumns") << int(P::StatisticsTab) << -1;
    QTest::newRow("statistics, selected columns")
        << QByteArray("commandStatisticsSelectedColumns") << int(P::StatisticsTab) << -1;
    QTest::newRow("column analysis, all columns")
        << QByteArray("commandColumnAnalysisAllColumns") << int(P::ColumnAnalysisTab) << -1;
    QTest::newRow("column analysis, selected columns")
        << QByteArray("commandColumnAnalysisSelectedColumns") << int(P::ColumnAnalysisTab) << -1;
    QTest::newRow("unique values")
        << QByteArray("commandUniqueValuesSelectedColumn") << int(P::UniqueValuesTab) << -1;
    QTest::newRow("pivot table") << QByteArray("commandPivotTableSelectedColumns")
                                 << int(P::PivotTableTab) << -1;
    // With no tab to expect, this row checks just the switch to the named table and the panel
    // setting.
    QTest::newRow("file analysis window")
        << QByteArray("commandOpenFileAnalysisWindow") << -1 << -1;
    QTest::newRow("scatter chart")
        << QByteArray("commandScatterChartSelectedColumns") << int(P::ChartTab) << 0;
    QTest::newRow("line chart") << QByteArray("commandLineChartSelectedColumns") << int(P::ChartTab)
                                << 1;
    QTest::newRow("histogram chart")
        << QByteArray("commandHistogramChartSelectedColumns") << int(P::ChartTab) << 2;
    QTest::newRow("bar chart") << QByteArray("commandBarChartSelectedColumns") << int(P::ChartTab)
                               << 3;
    QTest::newRow("pie chart") << QByteArray("commandPieChartSelectedColumns") << int(P::ChartTab)
                               << 4;
    QTest::newRow("chart of the form's type")
        << QByteArray("commandChartSelectedColumns") << int(P::ChartTab) << 5;
}

void TestSlotsTools::analysisRowsWorkOnThePathsTable()
{
    QFETCH(QByteArray, slot);
    QFETCH(int, tab);
    QFETCH(int, chartType);
    ToolsHarness harness;
    QVERIFY(harness.ready());
    ToolsWindow &window = harness.window();
    // Switched off first, so that finding it on afterwards proves the slot did it.
    window.setSetting(SHOW_DATA_ANALYSIS_PANEL_SETTING, false);
    TableView *named = openTable(window, QStringLiteral("named.csv"));
    TableView *other = openTable(window, QStringLiteral("other.csv"));
    QVERIFY(named && other);
    // The table opened last is made active explicitly, so the later check on the active table can
    // pass only if the slot switched to the path's table.
    window.setActiveTable(other);

    QVERIFY(harness.invoke(slot.constData(), named->tableModel()->filePath()));
    QCOMPARE(window.activeTable(), named);
    QVERIFY(window.windowSettings().boolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING));
    if (tab < 0)
        return;
    // The panel is taken from the named table rather than from the window, so a tab opened on the
    // other table would not satisfy the checks.
    DataAnalysisPanelWidget *panel = named->dataAnalysisPanel();
    QVERIFY(panel);
    QCOMPARE(panel->currentTab(), tab);
    // Kind 5 leaves the kind to the selected data.
    if (chartType >= 0 && chartType != UnnamedChartType)
        QCOMPARE(int(panel->chartWidget()->currentConfiguration().chartType), chartType);
}

void TestSlotsTools::columnLookupStartsOnThePathsTable()
{
    ToolsHarness harness;
    QVERIFY(harness.ready());
    ToolsWindow &window = harness.window();
    TableView *named = openTable(window, QStringLiteral("named.csv"));
    TableView *other = openTable(window, QStringLiteral("other.csv"));
    QVERIFY(named && other);
    window.setActiveTable(other);
    // An answer left over from an earlier lookup. The slot has to clear it, or the new lookup
    // would start with a key column chosen for another one.
    window.lookupFromKeyColAnswer = QStringLiteral("C");

    QVERIFY(harness.invoke("commandColumnLookup", named->tableModel()->filePath()));
    QCOMPARE(window.activeTable(), named);
    QVERIFY(window.lookupFromKeyColAnswer.isEmpty());
    // The lookup begins by asking for a file, so after the slot returns a launcher must be on show
    // with the first prompt. Its first option is compared by canonical path, which stays equal
    // when the temporary directory is reached through a symbolic link.
    Launcher *launcher = harness.presented();
    QVERIFY(launcher);
    QCOMPARE(launcher->promptText(), QStringLiteral("Select the File to Look Up Data From:"));
    // The current file the first choice offers is the named one.
    QCOMPARE(launcher->optionData().front().detail,
             QFileInfo(named->tableModel()->filePath()).canonicalFilePath());
}

void TestSlotsTools::unknownPathIsRefused_data()
{
    // A selection of slots from the panel, chart and lookup groups, each given the same path that
    // no table has open.
    QTest::addColumn<QByteArray>("slot");
    QTest::newRow("statistics") << QByteArray("commandStatisticsAllColumns");
    QTest::newRow("chart") << QByteArray("commandBarChartSelectedColumns");
    QTest::newRow("pivot table") << QByteArray("commandPivotTableSelectedColumns");
    QTest::newRow("column lookup") << QByteArray("commandColumnLookup");
}

void TestSlotsTools::unknownPathIsRefused()
{
    QFETCH(QByteArray, slot);
    ToolsHarness harness;
    QVERIFY(harness.ready());
    ToolsWindow &window = harness.window();
    window.setSetting(SHOW_DATA_ANALYSIS_PANEL_SETTING, false);
    // One table is open and active, so a slot that fell back to the active table would find
    // something to work on and fail the test.
    TableView *open = openTable(window, QStringLiteral("open.csv"));
    QVERIFY(open);
    // The file closed.csv is neither written nor opened, and invoke has to return false for it.
    QVERIFY(!harness.invoke(slot.constData(), QDir(dir.path()).filePath("closed.csv")));
    // Refusal must come before any side effect: the active table stays, no launcher appears and
    // the panel setting remains off.
    QCOMPARE(window.activeTable(), open);
    QVERIFY(!harness.presented());
    QVERIFY(!window.windowSettings().boolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING));
}

void TestSlotsTools::preferencesPages_data()
{
    QTest::addColumn<QByteArray>("slot");
    // The index of the page the slot should show. Two slots lead to page 0.
    QTest::addColumn<int>("page");
    QTest::newRow("preferences") << QByteArray("commandPreferences") << 0;
    QTest::newRow("edit settings") << QByteArray("commandEditSettings") << 0;
    QTest::newRow("keyboard shortcuts") << QByteArray("commandEditKeyboardShortcuts") << 1;
    QTest::newRow("file extensions") << QByteArray("commandEditFileExtensionOptions") << 2;
    QTest::newRow("plug-ins") << QByteArray("commandManagePlugins") << 3;
}

void TestSlotsTools::preferencesPages()
{
    QFETCH(QByteArray, slot);
    ToolsHarness harness;
    QVERIFY(harness.ready());
    ToolsWindow &window = harness.window();
    QVERIFY(harness.invoke(slot.constData()));
    // A QPointer turns null if the window is destroyed, so the later checks and the delete never
    // touch a dead object.
    QPointer<PreferencesWindow> preferences = window.currentPreferencesWindow();
    QVERIFY(preferences);
    // QTEST compares with the row's page column directly, which is why page is not fetched above.
    QTEST(preferences->currentPage(), "page");
    // The open window turns to the page of a second request.
    QVERIFY(harness.invoke("commandEditKeyboardShortcuts"));
    // The same pointer shows that the second request reused the window. In the keyboard shortcuts
    // row page 1 was already showing, so the other rows are the ones that prove the turn.
    QCOMPARE(window.currentPreferencesWindow(), preferences.data());
    QCOMPARE(preferences->currentPage(), 1);
    delete preferences;
}

void TestSlotsTools::recoveryWindowIsNotInStartUpMode()
{
    ToolsHarness harness;
    QVERIFY(harness.ready());
    // The override returns false, yet invoke must still return true: the slot's success does not
    // depend on that result.
    QVERIFY(harness.invoke("commandOpenRecoveryWindow"));
    QCOMPARE(harness.window().recoveryRequests, QList<bool> { false });
}

void TestSlotsTools::tutorialOpensAndRestores()
{
    ToolsHarness harness;
    QVERIFY(harness.ready());
    ToolsWindow &window = harness.window();
    const QString path = Utilities::tutorialDataFilePath();
    // Opening a QFile for writing does not create missing directories, so the parent has to exist
    // before the tutorial file is written.
    QVERIFY(QDir().mkpath(QFileInfo(path).absolutePath()));
    writeTutorialFakeDataFile();
    const QByteArray pristine = readAll(path);
    // Guards the comparisons below, since readAll also gives an empty array when reading fails.
    QVERIFY(!pristine.isEmpty());

    QFile::remove(path);
    {
        // The enclosing block destroys the QFile before the slot runs, which flushes and closes
        // it, so the junk is really on disk by then.
        QFile junk(path);
        QVERIFY(junk.open(QIODevice::WriteOnly));
        junk.write("scribbled over\n");
    }
    QVERIFY(harness.invoke("commandRestoreTutorialToDefault"));
    QCOMPARE(readAll(path), pristine);

    // With the file gone, opening the tutorial has to write it again before showing it.
    QFile::remove(path);
    QVERIFY(harness.invoke("commandOpenTutorial"));
    QCOMPARE(readAll(path), pristine);
    TableView *tutorial = window.findTableViewByFilePath(path);
    QVERIFY(tutorial);
    QVERIFY(window.openTutorialWindow());

    // The steps sort the table; restoring shows the file as written, unsorted and unmodified.
    QTRY_VERIFY(!tutorial->isBusy());
    // Remembered before the sort, to be compared with the same cell of the restored table.
    const QString firstLastName = tutorial->tableModel()->tableData.getRawCellData(1, 1).toString();
    tutorial->tableModel()->setMainRangeAndSelection(Range(1, 1, 1),
                                                     { Range(1, RangeType::Column, 1) }, false);
    tutorial->sortBySelection(0, 1);
    QTRY_VERIFY(!tutorial->isBusy());
    // Shows that the sort really changed the table. Without this, the clean undo stack after
    // restoring would prove nothing.
    QVERIFY(!tutorial->isUndoStackClean());
    QVERIFY(harness.invoke("commandRestoreTutorialToDefault"));
    QCOMPARE(readAll(path), pristine);
    // Looked up again because restoring may replace the view, so the earlier pointer is not used
    // from here on.
    TableView *restored = window.findTableViewByFilePath(path);
    QVERIFY(restored);
    QTRY_VERIFY(!restored->isBusy());
    QVERIFY(restored->isUndoStackClean());
    QCOMPARE(restored->tableModel()->data(restored->tableModel()->index(1, 1)).toString(),
             firstLastName);
}

void TestSlotsTools::aboutAndUpdateCheckAreAnnounced()
{
    ToolsHarness harness;
    QVERIFY(harness.ready());
    ToolsWindow &window = harness.window();
    // A spy counts from its construction onwards, so both must exist before the slots are invoked.
    QSignalSpy about(&window, &MainWindow::aboutWindowSignal);
    QSignalSpy updates(&window, &MainWindow::checkForUpdatesSignal);
    QVERIFY(harness.invoke("commandAbout"));
    QVERIFY(harness.invoke("commandCheckForUpdates"));
    // Counted after both slots have run, so a slot that also emitted the other's signal would
    // raise a count to 2.
    QCOMPARE(about.count(), 1);
    QCOMPARE(updates.count(), 1);
}

void TestSlotsTools::webPagesGoToTheDesktop_data()
{
    QTest::addColumn<QByteArray>("slot");
    // Just the path part of the URL. Qt Test stores the plain literals streamed below as QString,
    // which matches this column's type.
    QTest::addColumn<QString>("urlPath");
    QTest::newRow("documentation") << QByteArray("commandDocumentation") << "/documentation/";
    QTest::newRow("contact") << QByteArray("commandGeneralFeedbackQuestions") << "/contact-us/";
    QTest::newRow("problem report") << QByteArray("commandReportABug") << "/report-a-bug/";
    QTest::newRow("feature request")
        << QByteArray("commandRequestAFeature") << "/request-a-feature/";
    QTest::newRow("survey") << QByteArray("commandTakeASurvey") << "/survey/";
}

void TestSlotsTools::webPagesGoToTheDesktop()
{
    QFETCH(QByteArray, slot);
    QFETCH(QString, urlPath);
    ToolsHarness harness;
    QVERIFY(harness.ready());
    QList<PlatformDesktop::Call> calls;
    // A desktop that fails to open the page changes nothing: the slot still reports success.
    PlatformDesktop::setTestHook([&calls](const PlatformDesktop::Call &call) {
        // Keeps the request for the checks below and opens no browser.
        calls << call;
        return false;
    });
    QVERIFY(harness.invoke(slot.constData()));
    // Must come before at(0), which needs a non-empty list. It also rules out a second attempt
    // after the reported failure.
    QCOMPARE(calls.size(), 1);
    QCOMPARE(calls.at(0).operation, PlatformDesktop::Operation::OpenUrl);
    // Path and host are compared separately, and the host comes from the product's address
    // constant, so the test follows a change of site.
    const QUrl url(calls.at(0).argument);
    QCOMPARE(url.path(), urlPath);
    QCOMPARE(url.host(), QUrl(QString::fromLatin1(ProductAddresses::documentationSite)).host());
}

void TestSlotsTools::pluginTabs()
{
    ToolsHarness harness;
    QVERIFY(harness.ready());
    ToolsWindow &window = harness.window();
    TableView *table = openTable(window, QStringLiteral("tab.csv"));
    QVERIFY(table);
    UtilitiesPanelWidget *panel = window.utilitiesPanel;
    QVERIFY(panel);
    // Detached from any table, so finding the table in the panel after the tab is added shows that
    // adding it attached the panel again.
    panel->setView(nullptr);

    QVERIFY(window.addExternalUtilitiesTab(QStringLiteral("Notes"), QStringLiteral("Notes"),
                                           QStringLiteral("notes"), new QLabel));
    QCOMPARE(panel->view(), table);
    QCOMPARE(panel->externalTabs().size(), std::size_t(1));
    // Both spellings equal the first tab's name once case and surrounding spaces are ignored, so
    // they count as duplicates.
    for (const QString &same : { QStringLiteral("NOTES"), QStringLiteral("  notes ") }) {
        auto *refused = new QLabel;
        QVERIFY(!window.addExternalUtilitiesTab(same, QStringLiteral("Again"),
                                                QStringLiteral("notes"), refused));
        // A refused widget stays with the caller, who has to delete it. The accepted label above
        // is not deleted here.
        delete refused;
    }
    // The name is new, so the missing widget is the reason for this refusal.
    QVERIFY(!window.addExternalUtilitiesTab(QStringLiteral("other"), QStringLiteral("Other"),
                                            QStringLiteral("other"), nullptr));
    QCOMPARE(panel->externalTabs().size(), std::size_t(1));

    window.clearExternalUtilitiesTabs();
    QVERIFY(panel->externalTabs().empty());
}

// The moc output is included below because the Q_OBJECT class is defined in this source file and
// not in a header.
QTEST_MAIN(TestSlotsTools)
#include "tst_slots_tools.moc"
