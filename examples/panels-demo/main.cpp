// A window's side panels around one table: the utilities panel at the right (on its file
// properties page, with two plug-in pages), the table's docked data-analysis panel under it
// and the console panel at the bottom with a "Start console" tab and a shell terminal.
// With --screenshot <png> it writes a picture of the window and quits.

#include "mainwindow/window/fallbacktablestyle.h"
#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/terminal/terminalwidget.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "table/model/tablemodel.h"
#include "table/view/tabledelegate.h"
#include "table/view/tableview.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// A plug-in's button image in one colour only, so the panel tints it to the theme.
void writePluginImage(const QString &path, bool circle)
{
    QImage image(48, 48, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Qt::black, 4));
    if (circle)
        painter.drawEllipse(QRect(8, 8, 32, 32));
    else
        painter.drawRect(QRect(10, 10, 28, 28));
    painter.end();
    image.save(path);
}

QWidget *pluginPage(const QString &text)
{
    auto *page = new QLabel(text);
    page->setAlignment(Qt::AlignCenter);
    return page;
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("The side panels around one table."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write a picture of the window and quit."),
                                        QStringLiteral("png"));
    parser.addOption(screenshot);
    parser.addPositionalArgument(QStringLiteral("file"), QStringLiteral("The table to open."));
    parser.process(app);

    // No theme is loaded here: the style sheet gives the table and the panel's icons colours.
    app.setStyleSheet(fallbackTableStyleSheet()
                      + QStringLiteral("UtilitiesPanelWidget { qproperty-iconColor: #5b6b7c;"
                                       " qproperty-selectedIconColor: #1f6fd1; }"));

    QTemporaryDir images;
    writePluginImage(QDir(images.path()).filePath(QStringLiteral("sum-000000.png")), true);
    writePluginImage(QDir(images.path()).filePath(QStringLiteral("notes-000000.png")), false);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Zelbrix panels"));
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *horizontal = new QSplitter(Qt::Horizontal);
    layout->addWidget(horizontal);
    auto *vertical = new QSplitter(Qt::Vertical);
    horizontal->addWidget(vertical);

    auto *view = new TableView;
    view->setModel(new TableModel(true));
    view->setItemDelegate(new TableDelegate(view));
    const QStringList files = parser.positionalArguments();
    if (!files.isEmpty())
        view->loadFile(files.first(), false);
    vertical->addWidget(view);

    view->ensureAnalysisPanel();
    DataAnalysisPanelWidget *analysis = view->dataAnalysisPanel();
    vertical->addWidget(analysis);
    view->statisticsAllColumns();

    auto *consoles = new ConsolePanelWidget;
    consoles->setAvailableConsoles({ { QStringLiteral("open_formulas_console"),
                                       QStringLiteral("Formulas") } });
    auto *terminal = new TerminalWidget;
    terminal->setWorkingDirectory(QDir::tempPath());
    consoles->addConsoleTab(terminal, QStringLiteral("Terminal"));
    consoles->setCurrentIndex(0);
    vertical->addWidget(consoles);
    vertical->setSizes({ 300, 220, 180 });

    auto *utilities = new UtilitiesPanelWidget;
    utilities->addExternalTab(QStringLiteral("demo.sums"), QStringLiteral("Sums"),
                              QDir(images.path()).filePath(QStringLiteral("sum-%1.png")),
                              pluginPage(QStringLiteral("Sums")));
    utilities->addExternalTab(QStringLiteral("demo.notes"), QStringLiteral("Notes"),
                              QDir(images.path()).filePath(QStringLiteral("notes-%1.png")),
                              pluginPage(QStringLiteral("Notes")));
    utilities->setView(view);
    utilities->showPage(0);
    horizontal->addWidget(utilities);
    horizontal->setSizes({ 760, 460 });

    window.resize(1220, 720);
    window.show();

    if (parser.isSet(screenshot)) {
        const QString target = parser.value(screenshot);
        QTimer::singleShot(500, &app, [&app, &window, target] {
            QDir().mkpath(QFileInfo(target).absolutePath());
            app.exit(window.grab().save(target) ? 0 : 1);
        });
    }
    return app.exec();
}
