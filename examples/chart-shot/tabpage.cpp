/*
 * Takes the chart tab from a table file to a drawn chart, then saves either the tab itself or an
 * export window opened on its canvas. TabShot::open loads the file, selects the columns, shows the
 * tab and waits for its worker; both entry functions call it first and return 1 if it fails.
 * Waiting is done by processing events on this thread, so the widgets can go on updating.
 */
#include "tabpage.h"

#include "charts/chart.h"
#include "charts/chartexportwindow.h"
#include "settings/settings.h"
#include "shotowner.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPixmap>

#include <climits>
#include <cstdio>
#include <functional>

namespace {

// Returns when done() holds or the time is up, without saying which, so a caller that needs to
// know has to look at the state again.
void waitUntil(const std::function<bool()> &done, int milliseconds)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < milliseconds)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool save(QWidget &widget, const QString &path)
{
    const bool saved = widget.grab().save(path);
    if (!saved)
        std::fprintf(stderr, "chart-shot: could not write %s\n", qPrintable(path));
    return saved;
}

} // namespace

// The tab is built from the model's address. Members are initialised in the order the class
// declares them, whatever this list says, so model has to be declared before tab.
TabShot::TabShot()
    : model(true)
    , tab(&model, Settings())
{ }

bool TabShot::open(const QString &file, int kind, const QList<int> &columns)
{
    model.loadFile(file, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.setNumHeaderRows(1);
    // The header counts as a row, so a table with nothing but its header has 1 and is refused, as
    // is one that loaded no rows.
    if (model.rowCount() < 2) {
        std::fprintf(stderr, "chart-shot: %s holds no data rows\n", qPrintable(file));
        return false;
    }
    RangeVector ranges;
    for (int column : columns)
        ranges.push_back(Range(1, column, 1));
    // One range carries the main cell. front() on an empty vector is undefined, hence the test.
    if (!ranges.empty())
        ranges.front().hasMainCell = true;
    model.setSelection(ranges, true, false);

    styleShotCanvas(tab);
    // Appended, because assigning a new sheet would drop the canvas colours just set.
    tab.setStyleSheet(tab.styleSheet()
                      + QStringLiteral(" ChartWidget { background: #1e1f22; }"
                                       " QLabel { color: #dcdcdc; }"));
    // A subclass of plain QWidget does not paint a style sheet background without this attribute.
    tab.setAttribute(Qt::WA_StyledBackground);
    // The form above the canvas is 1500 wide; the tab adds its margins.
    tab.resize(1512, 720);
    tab.show();
    tab.setUpChartFromSelection(ChartType(kind));
    tab.computeAndShowChart();
    // Done when the worker is idle and an outcome shows: data on the canvas or the message panel,
    // whose pointer is tested before use.
    waitUntil(
        [this] {
            return !tab.isWaitingForWorker()
                && (tab.chartCanvas()->hasData()
                    || (tab.messagePanelWidget() && tab.messagePanelWidget()->isVisible()));
        },
        20000);
    const ChartConfiguration &config = tab.currentConfiguration();
    // Prints the configuration the tab settled on, so a request for kind 5 shows here which kind
    // was chosen.
    std::printf("chart-shot: kind %d, X column %d, %d Y series, %s\n", int(config.chartType),
                config.xColumn, int(config.yColumns.size()),
                tab.chartCanvas()->isVisible()
                    ? "canvas shown"
                    : qPrintable(QStringLiteral("message \"%1\"").arg(tab.messageLabel()->text())));
    // A tab that shows its message instead of a chart counts as failed, and the callers then save
    // no picture.
    return tab.chartCanvas()->isVisible();
}

int showTabPage(const QString &file, int kind, const QList<int> &columns, const QString &path)
{
    TabShot shot;
    if (!shot.open(file, kind, columns))
        return 1;
    return save(shot.chartTab(), path) ? 0 : 1;
}

int showExportPage(const QString &file, int kind, const QList<int> &columns, const QString &format,
                   const QString &path)
{
    TabShot shot;
    if (!shot.open(file, kind, columns))
        return 1;
    ChartWidget &tab = shot.chartTab();
    // The window is given the canvas of shot's tab. Declared after shot, it is destroyed before
    // that canvas.
    ChartExportWindow window(tab.chartCanvas(), tab.currentConfiguration().chartType,
                             tab.defaultExportName(), Settings());
    // "PDF" names the "PDF/Print" page.
    int index = -1;
    // Stops at the first entry whose data begins with the name, ignoring case, so "svg" finds
    // "SVG". index stays -1 if none does.
    for (int i = 0; i < window.formatComboBox()->count() && index < 0; ++i)
        if (window.formatComboBox()->itemData(i).toString().startsWith(format, Qt::CaseInsensitive))
            index = i;
    if (index < 0) {
        std::fprintf(stderr, "chart-shot: no format %s\n", qPrintable(format));
        return 2;
    }
    window.show();
    window.formatComboBox()->setCurrentIndex(index);
    // The preview follows the window's size through a zero-delay timer, and the print
    // preview draws its page later still.
    waitUntil([] { return false; }, 1500);
    // Names the format the window reports, which confirms that the selection took effect.
    std::printf("chart-shot: export window \"%s\", format %s\n", qPrintable(window.windowTitle()),
                qPrintable(window.currentFormat()));
    return save(window, path) ? 0 : 1;
}
