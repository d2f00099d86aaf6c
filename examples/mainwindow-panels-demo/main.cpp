// A whole main window over the given files: the first file in the left pane, the others in a
// second pane beside it. --show opens panels by name once the window is on screen;
// --screenshot <png> writes a picture of the window after the panels' slides ended and quits.

#include "mainwindow/window/fallbacktablestyle.h"
#include "mainwindow/mainwindow.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QTimer>

#include <functional>
#include <map>

namespace {

// The panels --show knows, each opened with its slide.
const std::map<QString, std::function<void(MainWindow &)>> &panelOpeners()
{
    static const std::map<QString, std::function<void(MainWindow &)>> openers {
        { QStringLiteral("side-bar"), [](MainWindow &w) { w.showSideBar(true, true); } },
        { QStringLiteral("utilities"), [](MainWindow &w) { w.showUtilitiesPanel(true, true); } },
        { QStringLiteral("filter-manager"),
          [](MainWindow &w) { w.showFilterManager(true, 1, true); } },
        { QStringLiteral("console"), [](MainWindow &w) { w.showConsolePanel(true, true); } },
        { QStringLiteral("text-editor"),
          [](MainWindow &w) { w.showTextEditorPanel(true, true); } },
        { QStringLiteral("data-analysis"),
          [](MainWindow &w) { w.showDataAnalysisPanel(true, true); } },
        { QStringLiteral("cell-editor"),
          [](MainWindow &w) { w.showCellEditorPanel(true, true); } },
    };
    return openers;
}

// False, naming the culprit, for a panel --show does not know.
bool showPanels(MainWindow &window, const QStringList &names)
{
    for (const QString &name : names) {
        const auto opener = panelOpeners().find(name.trimmed());
        if (opener == panelOpeners().end()) {
            qCritical("Unknown panel: %s", qPrintable(name));
            return false;
        }
        opener->second(window);
    }
    return true;
}

void openInTwoPanes(MainWindow &window, const QStringList &files)
{
    if (files.isEmpty())
        return;
    PaneView *first = window.activePaneView();
    window.openFiles({ files.first() });
    if (files.size() < 2)
        return;
    PaneView *second = window.createPane();
    window.paneGrid()->addPane(second);
    window.setActivePane(second);
    window.openFiles(files.mid(1));
    window.setActivePane(first);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A main window over the given files."));
    parser.addHelpOption();
    const QCommandLineOption show(QStringLiteral("show"),
                                  QStringLiteral("Panels to open, separated by commas: side-bar, "
                                                 "utilities, filter-manager, console, "
                                                 "text-editor, data-analysis, cell-editor."),
                                  QStringLiteral("panels"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write a picture of the window and quit."),
                                        QStringLiteral("png"));
    parser.addOption(show);
    parser.addOption(screenshot);
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Tables to open."));
    parser.process(app);

    app.setStyleSheet(fallbackTableStyleSheet());
    MainWindow window;
    window.resize(1440, 900);
    window.show();
    openInTwoPanes(window, parser.positionalArguments());

    QStringList panels;
    if (parser.isSet(show))
        panels = parser.value(show).split(QLatin1Char(','), Qt::SkipEmptyParts);
    // Once the window has its size, so every panel opens in proportion to it.
    QTimer::singleShot(300, &window, [&window, &app, panels] {
        if (!showPanels(window, panels))
            app.exit(2);
    });
    if (parser.isSet(screenshot)) {
        const QString target = parser.value(screenshot);
        // The slides take 125 ms; the loads of small files are done well before.
        QTimer::singleShot(1500, &app, [&app, &window, target] {
            QDir().mkpath(QFileInfo(target).absolutePath());
            app.exit(window.grab().save(target) ? 0 : 1);
        });
    }
    return app.exec();
}
