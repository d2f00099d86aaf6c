// Pictures the chart canvas with generated data:
//   chart-shot --type scatter|line|histogram|bar|pie [--points N] [--size WxH] [--legend]
//              [--regression] [--stacked] [--hover X,Y] --screenshot OUT.png
//   chart-shot --page raster --screenshot OUT.png
//   chart-shot --page columnlists|controls|controls-histogram [--theme NAME] --screenshot OUT.png
//   chart-shot --page tab|export --file TABLE.csv [--kind 0..5] [--columns 0,2,3]
//              [--format SVG] --screenshot OUT.png
// A large scatter or line chart is pictured from its render thread's image; --hover holds the
// middle button at X,Y so that the read-out box shows.
#include "charts/chart.h"
#include "charts/chartaxes.h"
#include "controlspage.h"
#include "rasterpage.h"
#include "tabpage.h"
#include "shotowner.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPixmap>
#include <QTimer>

#include <cstdio>

namespace {

// The position in this list becomes the ChartType in main, so the order has to follow the enum's
// values: "bar" gives 3. An unknown name gives -1, which main refuses; case does not matter.
int typeFromName(const QString &name)
{
    const QStringList names { "scatter", "line", "histogram", "bar", "pie" };
    return int(names.indexOf(name.toLower()));
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({ "type", "Chart type.", "type", "scatter" });
    parser.addOption({ "points", "Generated rows.", "count", "200" });
    parser.addOption({ "size", "Canvas size.", "WxH", "900x560" });
    parser.addOption({ "legend", "Show the legend." });
    parser.addOption({ "regression", "Fitted line with its equation and R²." });
    parser.addOption({ "stacked", "Stack the bars." });
    parser.addOption({ "hover", "Hold the middle button at this point.", "X,Y" });
    parser.addOption({ "screenshot", "Where to write the picture.", "png" });
    parser.addOption({ "page",
                       "A prepared page instead of one chart: raster, columnlists, controls, "
                       "controls-histogram, tab or export.",
                       "page" });
    parser.addOption({ "theme", "Theme of the form pages.", "name", "Dark" });
    parser.addOption({ "file", "The table of the tab page.", "path" });
    parser.addOption({ "kind", "The chart kind the tab page requests, 5 for the data's.", "kind",
                       "5" });
    parser.addOption({ "format", "The export page's format.", "format", "PNG" });
    parser.addOption({ "columns", "The columns the tab page selects; without, the number "
                                  "columns for a scatter plot, else all but the second.",
                       "list" });
    // Ends the program by itself on an unknown option or a missing value, so the code below sees a
    // command line that parsed.
    parser.process(app);

    const QString page = parser.value("page");
    // These two pages come first because they need a table file and columns, which the other pages
    // do without.
    if (page == QLatin1String("tab") || page == QLatin1String("export")) {
        bool kindOk = false;
        const int kind = parser.value("kind").toInt(&kindOk);
        QList<int> columns;
        bool columnsOk = true;
        if (parser.isSet("columns")) {
            // One bad part spoils the list for good: "0,x,3" fills columns with 0, 0, 3, since a
            // failed toInt gives 0, but columnsOk stays false from the second part on.
            for (const QString &part : parser.value("columns").split(QLatin1Char(','))) {
                bool ok = false;
                columns.append(part.toInt(&ok));
                columnsOk = columnsOk && ok && columns.back() >= 0;
            }
        } else {
            // Kind 0 is a scatter plot, which takes the two number columns. A kind that failed to
            // parse is 0 here as well, and kindOk rejects it below.
            columns = kind == 0 ? QList<int> { 2, 3 } : QList<int> { 0, 2, 3 };
        }
        // 5 is allowed although typeFromName stops at 4, as it asks for the kind that suits the
        // data. Status 2 stands for a wrong command line, 1 for a page that could not be made.
        if (!kindOk || kind < 0 || kind > 5 || !columnsOk || !parser.isSet("file")
            || !parser.isSet("screenshot")) {
            std::fprintf(stderr, "usage: chart-shot --page tab|export --file TABLE.csv "
                                 "[--kind 0..5] [--columns 0,2,3] [--format SVG] "
                                 "--screenshot OUT.png\n");
            return 2;
        }
        if (page == QLatin1String("export"))
            return showExportPage(parser.value("file"), kind, columns, parser.value("format"),
                                  parser.value("screenshot"));
        return showTabPage(parser.value("file"), kind, columns, parser.value("screenshot"));
    }
    if (parser.isSet("page")) {
        if (!parser.isSet("screenshot")) {
            std::fprintf(stderr,
                         "usage: chart-shot --page raster|columnlists|controls|"
                         "controls-histogram [--theme NAME] --screenshot OUT.png\n");
            return 2;
        }
        if (parser.value("page") == QLatin1String("raster"))
            return showRasterPage(parser.value("screenshot"));
        // The name is not checked here: showControlsPage refuses one it does not know and returns
        // 1.
        return showControlsPage(parser.value("page"), parser.value("theme"),
                                parser.value("screenshot"));
    }

    const int type = typeFromName(parser.value("type"));
    // "900x560" gives 900 and 560. With a part missing, as in "900", value(1) is an empty string
    // and h becomes 0, which the range check below turns away.
    const QStringList size = parser.value("size").split(QLatin1Char('x'));
    bool pointsOk = false;
    const int points = parser.value("points").toInt(&pointsOk);
    const int w = size.value(0).toInt();
    const int h = size.value(1).toInt();
    // A negative x means no hover in the tests further down.
    QPoint hover(-1, -1);
    bool hoverOk = true;
    if (parser.isSet("hover")) {
        const QStringList xy = parser.value("hover").split(QLatin1Char(','));
        bool xOk = false;
        bool yOk = false;
        // value() yields an empty string for a missing part, so "12" fails in toInt instead of
        // reading past the list. The size test also refuses a third number.
        hover = QPoint(xy.value(0).toInt(&xOk), xy.value(1).toInt(&yOk));
        hoverOk = xy.size() == 2 && xOk && yOk;
    }
    // Collects the failures of the parsing above, including the -1 of an unknown type, so from
    // here on the cast to ChartType and the canvas size are within bounds.
    if (type < 0 || !hoverOk || !pointsOk || points < 1 || points > 10000000 || w < 1 || h < 1
        || w > 8000 || h > 8000 || !parser.isSet("screenshot")) {
        std::fprintf(stderr,
                     "usage: chart-shot --type scatter|line|histogram|bar|pie [--points N] "
                     "[--size WxH] [--legend] [--regression] [--stacked] [--hover X,Y] "
                     "--screenshot OUT.png\n");
        return 2;
    }

    Chart chart;
    styleShotCanvas(chart);
    chart.resize(w, h);
    // Holds a plain pointer to chart. Being declared later, it is destroyed first and does not
    // outlive the canvas.
    ShotOwner owner(&chart);
    ChartConfiguration config;
    config.chartType = ChartType(type);
    config.title = QStringLiteral("Orders by region");
    config.showLegend = parser.isSet("legend");
    config.barStacked = parser.isSet("stacked");
    // Set for both kinds, so that the option works for a scatter plot and a line chart alike.
    if (parser.isSet("regression")) {
        config.scatterShowLine = config.lineShowLine = true;
        config.scatterShowEquation = config.lineShowEquation = true;
    }
    chart.show();
    // The style sheet's qproperty- colours are applied when the widget is polished, so this comes
    // before the data is handed over.
    chart.ensurePolished();
    owner.showGenerated(config, points);
    // The render thread works only for a chart on screen; wait for its picture.
    if (chart.shouldUseRenderThread()) {
        // Looks for the image every 10 ms from a local event loop, which keeps events flowing
        // meanwhile. After 20 seconds it gives up and the picture is taken all the same, unlike
        // the raster page, which reports a failure.
        QElapsedTimer waited;
        waited.start();
        QEventLoop loop;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &loop, [&]() {
            if (chart.hasCurrentPlotImage() || waited.elapsed() > 20000)
                loop.quit();
        });
        poll.start(10);
        loop.exec();
    }
    // While the middle button inspects, the series are drawn directly instead.
    if (chart.hasCurrentPlotImage() && hover.x() < 0)
        std::printf("chart-shot: series drawn from the render thread's %d x %d image\n",
                    chart.currentPlotImage().width(), chart.currentPlotImage().height());
    if (hover.x() >= 0) {
        // No release follows, so the button still counts as held when the canvas is grabbed.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(hover),
                          QPointF(chart.mapToGlobal(hover)), Qt::MiddleButton, Qt::MiddleButton,
                          Qt::NoModifier);
        // sendEvent returns after the canvas has handled the press, so no event loop is needed
        // before the grab.
        QApplication::sendEvent(&chart, &press);
    }
    // The file format follows from the path's suffix; one that Qt cannot write makes save return
    // false and the status 1.
    const bool saved = chart.grab().save(parser.value("screenshot"));
    if (!saved)
        std::fprintf(stderr, "chart-shot: could not write %s\n",
                     qPrintable(parser.value("screenshot")));
    return saved ? 0 : 1;
}
