/*
 * These commands open analysis tools, preference pages, the recovery and tutorial windows, and
 * product pages on the web. The commands that take a file path go through runAnalysisCommand,
 * which makes the named table the active one before a MainWindow method without a table argument
 * starts the tool. The others need no table and report true once their call has returned.
 */
#include "mainwindow/mainwindow.h"

#include "core/productaddresses.h"
#include "mainwindow/window/tutorialdata.h"
#include "platform/platformdesktop.h"
#include "recovery/recoverystartup.h"

#include <QUrl>

// The activation is tried only when commandTarget has found something for the path, and a failure
// of either step returns false without calling open. True means that open was called; since it
// returns nothing, a tool that found nothing to compute still counts as success.
bool MainWindow::runAnalysisCommand(const QString &filepath, const std::function<void()> &open)
{
    // The tools read the active table: the named one must be it, or they would compute for
    // another table than the one asked for.
    if (!commandTarget(filepath) || !activatePathTable(filepath))
        return false;
    open();
    return true;
}

// The lambda carries no view. The method it calls looks up the current table of the active pane
// for itself, which is why the activation has to come first.
bool MainWindow::commandStatisticsAllColumns(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { statisticsAllColumns(); });
}

bool MainWindow::commandStatisticsSelectedCells(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { statisticsSelectedCells(); });
}

bool MainWindow::commandStatisticsSelectedCellsByColumns(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { statisticsSelectedCellsByColumn(); });
}

bool MainWindow::commandStatisticsSelectedColumns(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { statisticsSelectedColumns(); });
}

bool MainWindow::commandColumnAnalysisAllColumns(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { columnAnalysisAllColumns(); });
}

bool MainWindow::commandColumnAnalysisSelectedColumns(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { columnAnalysisSelectedColumns(); });
}

bool MainWindow::commandPivotTableSelectedColumns(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { pivotTable(); });
}

bool MainWindow::commandUniqueValuesSelectedColumn(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { uniqueValuesSelectedColumn(); });
}

bool MainWindow::commandOpenFileAnalysisWindow(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { openFileAnalysisWindow(); });
}

// The number selects the chart kind by position: 0 scatter, 1 line, 2 histogram, 3 bar, 4 pie. The
// code that reads it must keep the same order.
bool MainWindow::commandScatterChartSelectedColumns(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { chart(0); });
}

bool MainWindow::commandLineChartSelectedColumns(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { chart(1); });
}

bool MainWindow::commandHistogramChartSelectedColumns(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { chart(2); });
}

bool MainWindow::commandBarChartSelectedColumns(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { chart(3); });
}

bool MainWindow::commandPieChartSelectedColumns(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { chart(4); });
}

// The command without a named kind passes 5, one past the specific kinds.
bool MainWindow::commandChartSelectedColumns(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] { chart(5); });
}

bool MainWindow::commandColumnLookup(const QString &filepath)
{
    return runAnalysisCommand(filepath, [this] {
        // The variables are cleared before the prompt opens, so that it does not start from the
        // state of an earlier lookup. The other order would wipe what the prompt had just set.
        lookupClearVariables();
        onColumnLookupFromFilePrompt();
    });
}

// No path is taken and no table is activated, so the window opens whichever table is active.
bool MainWindow::commandCompareAndReconcileColumns()
{
    openCompareColumnsWindow();
    return true;
}

// The number picks the page to open: 0 here, 1 for keyboard shortcuts, 2 for file extension
// options and 3 for plugins. Reordering the pages means changing these calls too.
bool MainWindow::commandPreferences()
{
    openPreferencesWindow(0);
    return true;
}

bool MainWindow::commandEditSettings()
{
    return commandPreferences();
}

bool MainWindow::commandEditKeyboardShortcuts()
{
    openPreferencesWindow(1);
    return true;
}

bool MainWindow::commandEditFileExtensionOptions()
{
    openPreferencesWindow(2);
    return true;
}

bool MainWindow::commandManagePlugins()
{
    openPreferencesWindow(3);
    return true;
}

bool MainWindow::showRecoveryWindow(bool atStartup)
{
    return showRecoveryWindowIfNeeded(this, atStartup);
}

bool MainWindow::commandOpenRecoveryWindow()
{
    // Asked for by the user, so the start-up's preferences do not hold it back.
    showRecoveryWindow(false);
    // The result of showRecoveryWindow is dropped: the command counts as done even when no window
    // was needed.
    return true;
}

bool MainWindow::commandOpenTutorial()
{
    showTutorial(true, false);
    return true;
}

bool MainWindow::commandRestoreTutorialToDefault()
{
    onTutorialFileRestored();
    return true;
}

bool MainWindow::commandViewChangelog()
{
    showChangelogWindow();
    return true;
}

// Site and path are joined with nothing between them, so the callers supply the leading slash. The
// path is read as Latin-1, which suits the plain ASCII literals passed below.
bool MainWindow::openProductPage(const char *path)
{
    PlatformDesktop::openUrl(
        QUrl(QString::fromLatin1(ProductAddresses::documentationSite) + QLatin1String(path)));
    return true;
}

bool MainWindow::commandDocumentation()
{
    return openProductPage("/documentation/");
}

bool MainWindow::commandGeneralFeedbackQuestions()
{
    return openProductPage("/contact-us/");
}

bool MainWindow::commandReportABug()
{
    return openProductPage("/report-a-bug/");
}

bool MainWindow::commandRequestAFeature()
{
    return openProductPage("/request-a-feature/");
}

bool MainWindow::commandTakeASurvey()
{
    return openProductPage("/survey/");
}
