// Shows one pane with a tab per file given, the second table marked modified and the cell
// editor panel open; with --screenshot it writes a picture of the pane and quits.
#include "commands/commandtable.h"
#include "mainwindow/fallbacktablestyle.h"
#include "panes/paneview.h"
#include "panes/tabbar.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include <cstdio>
#include <memory>

namespace {

TableView *openTable(const QString &path)
{
    auto *view = new TableView;
    view->setModel(new TableModel(true));
    view->setItemDelegate(new TableDelegate(view));
    if (path.endsWith(QLatin1String(".tsv"), Qt::CaseInsensitive))
        view->setDelimiter(QStringLiteral("\t"));
    view->loadFile(path, false);
    return view;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("One pane with a tab per file."));
    parser.addHelpOption();
    const QCommandLineOption paneOnly(QStringLiteral("pane-only"),
                                      QStringLiteral("Show the pane without a window around it."));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write a picture of the pane and quit."),
                                        QStringLiteral("png"));
    parser.addOption(paneOnly);
    parser.addOption(screenshot);
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("Tables to open."));
    parser.process(app);

    // No theme is loaded here, and a table nobody gave colours paints black on black.
    app.setStyleSheet(fallbackTableStyleSheet());
    const CommandTable commands;
    QMainWindow window;
    auto pane = std::make_unique<PaneView>(commands);
    PaneView *shown = pane.get();
    const QStringList files = parser.positionalArguments();
    for (const QString &file : files) {
        TableView *view = openTable(file);
        shown->addTableView(view);
        shown->tabBar()->addTableView(view);
        // As the window does: each new table becomes current, so the tabs keep the file order.
        shown->setCurrentTableView(view);
        QObject::connect(
            view, &TableView::undoStackCleanChangedSignal, shown->tabBar(),
            [shown, view](bool clean) { shown->tabBar()->onSavedStatusChanged(clean, view); });
    }
    const QList<TableView *> views = shown->tableViews();
    if (views.size() > 1) {
        views.at(1)->setUnsaved();
        shown->tabBar()->onSavedStatusChanged(false, views.at(1));
    }
    if (!views.isEmpty())
        shown->setCurrentTableView(views.first());
    QObject::connect(shown->tabBar(), &TabBar::closeFileSignal, shown, [shown](TableView *view) {
        shown->removeTableView(view);
        view->deleteLater();
    });

    QWidget *top = shown;
    if (parser.isSet(paneOnly)) {
        pane.release()->resize(720, 420);
    } else {
        window.setCentralWidget(pane.release());
        window.resize(760, 480);
        QObject::connect(shown->tabBar(), &TabBar::tabsChangedSignal, &window, [&window, shown] {
            window.statusBar()->showMessage(
                QStringLiteral("%1 tabs").arg(shown->tabBar()->count()));
        });
        top = &window;
    }
    top->show();
    shown->showCellEditorPanel(true);

    if (parser.isSet(screenshot)) {
        const QString target = parser.value(screenshot);
        QTimer::singleShot(300, &app, [&app, top, target] {
            const bool saved = top->grab().save(target);
            if (!saved)
                std::fprintf(stderr, "cannot write %s\n", qPrintable(target));
            app.exit(saved ? 0 : 1);
        });
    }
    const int result = app.exec();
    if (top == shown)
        delete shown;
    return result;
}
