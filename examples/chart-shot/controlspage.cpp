/*
 * Renders the chart form over a small CSV table made for the purpose and saves the result as a
 * picture. showControlsPage checks the page name, styles the application, loads the table into a
 * model, fills the form with what pageConfiguration returns, and grabs either the column lists in
 * mid-drag or the whole form. The temporary directory, the model and the form are locals declared
 * in that order, so the form is destroyed before the model it was given and the file outlasts
 * both.
 */
#include "controlspage.h"

#include "charts/chartcontrolswidget.h"
#include "charts/significantfigurespinbox.h"
#include "table/model/tablemodel.h"
#include "ui/columnlisttablewidget.h"
#include "ui/framelessgroupbox.h"
#include "ui/overlaywidget.h"
#include "ui/theme.h"
#include "ui/titlefontgroupbox.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QPixmap>
#include <QTemporaryDir>

#include <climits>
#include <cstdio>

namespace {

// An empty string is the failure signal, which the caller tests. The file goes when dir is
// destroyed, so dir has to outlive the loading of the table.
QString writeTable(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("orders.csv"));
    QFile file(path);
    const QByteArray csv = "Day,Region,Price,Quantity,Discount\n"
                           "1,North,2.5,4,0.1\n"
                           "2,South,3.75,1,0\n"
                           "3,East,10,7,0.25\n"
                           "4,West,6.2,3,0.05\n";
    // write returns the number of bytes taken, or -1 on error, so comparing with the size catches
    // a partial write too.
    if (!file.open(QIODevice::WriteOnly) || file.write(csv) != csv.size())
        return {};
    return path;
}

ChartConfiguration pageConfiguration(bool histogram)
{
    ChartConfiguration c;
    c.chartType = histogram ? HistogramChart : ScatterChart;
    c.title = QStringLiteral("Orders by day");
    c.showLegend = true;
    c.xColumn = 0;
    // Columns count from 0: X is Day, and these are Price, Quantity and Discount.
    c.yColumns = { 2, 3, 4 };
    // A position in yColumns rather than a table column: 1 is the second row of the Y list, the
    // one reported as unchecked below.
    c.hiddenYSeries = { 1 };
    c.histogramColumns = { 2, 3 };
    c.scatterShowLine = true;
    ChartAxisRange &x = activeXRange(c);
    // Days run from 1 to 4, so half a day is left free at both ends. The current and the default
    // range are set alike.
    x.min = x.defaultMin = 0.5;
    x.max = x.defaultMax = 4.5;
    x.title = histogram ? QStringLiteral("Price") : QStringLiteral("Day");
    ChartAxisRange &y = activeYRange(c);
    y.min = y.defaultMin = 0;
    // The largest Price is 10 and the largest Quantity 7, so 12.5 leaves room above the scatter
    // points.
    y.max = y.defaultMax = histogram ? 3 : 12.5;
    y.title = histogram ? QStringLiteral("Frequency") : QStringLiteral("Price, Quantity");
    c.binCount = 4;
    c.binWidth = 1;
    return c;
}

} // namespace

int showControlsPage(const QString &page, const QString &themeName, const QString &path)
{
    const bool lists = page == QLatin1String("columnlists");
    const bool histogram = page == QLatin1String("controls-histogram");
    if (!lists && !histogram && page != QLatin1String("controls")) {
        std::fprintf(stderr, "chart-shot: no page \"%s\"\n", qPrintable(page));
        return 1;
    }
    Theme theme;
    theme.setTheme(themeName);
    qApp->setStyleSheet(theme.styleSheet());

    QTemporaryDir dir;
    // An invalid directory and a failed write both end as an empty path, so one test covers them.
    const QString table = dir.isValid() ? writeTable(dir) : QString();
    if (table.isEmpty()) {
        std::fprintf(stderr, "chart-shot: could not write the page's table\n");
        return 1;
    }
    TableModel model(true);
    model.loadFile(table, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    model.setNumHeaderRows(1);

    // The size the chart tab gives the form in English.
    ChartControlsWidget form(&model);
    form.setFixedSize(1500, 180);
    form.setConfiguration(pageConfiguration(histogram));
    form.show();
    // Lets the pending show and layout events run, because the geometry and row positions read
    // below are settled only after them.
    QApplication::processEvents();
    const ChartControlsWidget::Controls &ui = form.controls();

    QPixmap picture;
    if (lists) {
        // Half way through dragging "Price" below the second Y row.
        OverlayWidget *overlay = form.dropOverlay();
        overlay->setLabelColor(theme.textColor());
        overlay->setLineColor(theme.accentColor());
        const ColumnListTableWidget *y = ui.yList;
        form.onDragStarted(ui.yList->item(0, 1)->text());
        // Rows count from 0, so this is the top edge of the third row, just below the second. It
        // is mapped to the form's coordinates, which the drag position derived from it shares.
        const QPoint lineStart = y->mapTo(&form, QPoint(0, y->rowViewportPosition(2)));
        form.onDragMoved(lineStart + QPoint(40, 8), lineStart, y->width(), true);
        QApplication::processEvents();
        // geometry() is relative to the parent, so the rectangle suits form.grab as long as both
        // group boxes sit directly in the form. The 4 pixels keep their frames off the picture's
        // edge.
        const QRect area
            = ui.xGroup->geometry().united(ui.yGroup->geometry()).adjusted(-4, -4, 4, 4);
        picture = form.grab(area);
        std::printf("columnlists (%s): X list \"%s\", Y list %d rows (row 2 unchecked), delete "
                    "buttons, overlay dragging \"%s\" with its insertion line above Y row 3\n",
                    qPrintable(themeName), qPrintable(ui.xList->item(0, 1)->text()),
                    ui.yList->rowCount(), qPrintable(overlay->draggedText()));
    } else {
        picture = form.grab();
        // The values are read back from the form's widgets, so the line tells what the form made
        // of the configuration. The chart type also serves as the index into ui.pages.
        std::printf("%s (%s): 1500 x 180 form, %s loaded, page \"%s\", X %s .. %s, Y %s .. %s\n",
                    qPrintable(page), qPrintable(themeName),
                    histogram ? "histogram of 2 columns" : "scatter plot of 3 Y series",
                    qPrintable(ui.pages[size_t(form.storedConfiguration().chartType)]->title()),
                    qPrintable(ui.xMin->text()), qPrintable(ui.xMax->text()),
                    qPrintable(ui.yMin->text()), qPrintable(ui.yMax->text()));
    }
    if (!picture.save(path, "PNG")) {
        std::fprintf(stderr, "chart-shot: could not write %s\n", qPrintable(path));
        return 1;
    }
    return 0;
}
