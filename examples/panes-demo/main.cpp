// Shows a grid of one pane beside two stacked ones. The left pane is active and has a tab per
// file given, the second table marked modified, the last one current with its long cell in
// the open cell editor panel. The upper right pane shows the first file as if it were a
// third of its way through loading; the lower right pane is empty and shows its welcome
// surface. With --pane-only the left pane is shown alone. With --screenshot it writes a
// picture and quits.
#include "commands/commandtable.h"
#include "mainwindow/window/fallbacktablestyle.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "panes/tabs/tabbar.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QMainWindow>
#include <QStatusBar>
#include <QTimer>

#include <algorithm>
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

Command welcomeCommand(const char *stableId, const char *shortcut)
{
    Command command;
    command.stableId = QString::fromLatin1(stableId);
    command.shortcut = QString::fromLatin1(shortcut);
    return command;
}

// The window's command table is not part of the demo: the welcome buttons get these keys.
CommandTable demoCommands()
{
    CommandTable table;
    table.commands = { welcomeCommand("NewFileCommand", "Ctrl+N"),
                       welcomeCommand("OpenFileCommand", "Ctrl+O"),
                       welcomeCommand("OpenFolderCommand", "Ctrl+K, Ctrl+O"),
                       welcomeCommand("CommandLauncherCommand", "Ctrl+Shift+P"),
                       welcomeCommand("DocumentationCommand", "F1") };
    return table;
}

// The text of the longest cell in the table's first 50 rows and 20 columns.
void moveToLongestCell(TableView *view)
{
    const TableModel *model = view->tableModel();
    int bestRow = 0;
    int bestCol = 0;
    qsizetype best = -1;
    for (int row = 0; row < std::min(model->rowCount(), 50); ++row) {
        for (int col = 0; col < std::min(model->columnCount(), 20); ++col) {
            const qsizetype length = model->index(row, col).data().toString().size();
            if (length > best) {
                best = length;
                bestRow = row;
                bestCol = col;
            }
        }
    }
    view->moveSelection(bestRow, bestCol);
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A grid of three panes, the first with a tab per file."));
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
    const CommandTable commands = demoCommands();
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

    // The other two panes of the grid: a load a third of its way, and an empty pane.
    auto loadingPane = std::make_unique<PaneView>(commands);
    auto emptyPane = std::make_unique<PaneView>(commands);
    TableView *loading = files.isEmpty() ? nullptr : openTable(files.first());
    if (loading) {
        loadingPane->addTableView(loading);
        loadingPane->tabBar()->addTableView(loading);
    }
    emptyPane->setWelcomeSurfaceVisible(true);

    QWidget *top = shown;
    PaneContainer *grid = nullptr;
    if (parser.isSet(paneOnly)) {
        pane.release()->resize(720, 420);
    } else {
        grid = new PaneContainer;
        grid->addPane(pane.release());
        grid->splitPane(loadingPane.get(), shown, PaneDirection::ToTheRight);
        grid->splitPane(emptyPane.get(), loadingPane.get(), PaneDirection::Below);
        loadingPane.release();
        emptyPane.release();
        window.setCentralWidget(grid);
        window.resize(1100, 620);
        QObject::connect(shown->tabBar(), &TabBar::tabsChangedSignal, &window, [&window, shown] {
            window.statusBar()->showMessage(
                QStringLiteral("%1 tabs").arg(shown->tabBar()->count()));
        });
        top = &window;
    }
    top->show();
    shown->showCellEditorPanel(true);
    if (grid) {
        const QList<PaneView *> panes = grid->panes();
        for (PaneView *each : panes)
            each->setActive(each == shown);
        panes.at(2)->setWelcomeSurfaceVisible(true);
        if (loading) {
            // The table reports as its loader would: started, then 3 of 7 reports.
            QTimer::singleShot(100, loading, [loading] {
                Q_EMIT loading->startProgressUpdateSignal();
                Q_EMIT loading->loadProgressUpdateSignal(3, 7, 0);
            });
        }
    }
    if (!views.isEmpty())
        QTimer::singleShot(300, views.last(), [shown, views] {
            shown->setCurrentTableView(views.last());
            moveToLongestCell(views.last());
        });

    if (parser.isSet(screenshot)) {
        const QString target = parser.value(screenshot);
        QTimer::singleShot(600, &app, [&app, top, target] {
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
