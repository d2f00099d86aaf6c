// A framed main window with each file given on the command line in a pane of its own, the
// first one active: title bar with the menus and caption buttons, the tables and the status
// bar. With --screenshot <png> it prints the window title, writes a picture of the frame and
// quits. With --save-visible-as <file> the first table gets an edit and a hidden column, and
// its visible data is saved under that name and opened as the active table.

#include "mainwindow/window/fallbacktablestyle.h"
#include "mainwindow/mainwindow.h"
#include "table/model/tablemodel.h"
#include "table/undo/setmodeldatacommand.h"
#include "table/view/tableview.h"
#include "ui/mainwindowwrapper.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QTranslator>

namespace {

// Opens the files in the active pane, then sends each one after the first into a new pane to
// the right of the one before.
TableView *openInPanes(MainWindow &window, const QStringList &files)
{
    TableView *first = nullptr;
    TableView *previous = nullptr;
    for (const QString &file : files) {
        if (previous)
            window.setActiveTable(previous);
        if (!window.openFiles({ file }))
            continue;
        TableView *opened = window.activeTable();
        if (previous)
            window.sendTableToPane(opened, 3);
        if (!first)
            first = opened;
        previous = opened;
    }
    return first;
}

// An edit the source keeps unsaved, a hidden second column, then Save Visible Data As.
TableView *saveVisibleData(MainWindow &window, TableView *source, const QString &target)
{
    Range cell(1, 0, 1);
    cell.value = QStringLiteral("Edited");
    source->pushUndoCommand(
        new SetModelDataCommand(source->tableModel(), RangeVector { cell }, false, true));
    source->tableModel()->setHiddenCols({ 1 }, true);
    if (!window.saveFileAsPath(source, target, true))
        return nullptr;
    return window.activeTable();
}

} // namespace

int main(int argc, char *argv[])
{
    // Preferences of a run of its own, so the demo never touches the user's.
    QTemporaryDir runRoot;
    qputenv("ZBRX_RUN_ROOT", runRoot.path().toUtf8());
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("A framed main window with its tables."));
    parser.addHelpOption();
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Write a picture of the window and quit."),
                                        QStringLiteral("png"));
    parser.addOption(screenshot);
    const QCommandLineOption saveVisibleAs(
        QStringLiteral("save-visible-as"),
        QStringLiteral("Edit the first table, hide a column and save its visible data."),
        QStringLiteral("file"));
    parser.addOption(saveVisibleAs);
    const QCommandLineOption dark(QStringLiteral("dark"), QStringLiteral("Use the dark theme."));
    parser.addOption(dark);
    const QCommandLineOption show(QStringLiteral("show"),
                                  QStringLiteral("Panels to open: side-bar, utilities, console."),
                                  QStringLiteral("panels"));
    parser.addOption(show);
    const QCommandLineOption catalogue(QStringLiteral("catalogue"),
                                       QStringLiteral("A compiled catalogue of interface texts."),
                                       QStringLiteral("qm"));
    parser.addOption(catalogue);
    parser.addPositionalArgument(QStringLiteral("files"), QStringLiteral("The tables to open."),
                                 QStringLiteral("[files...]"));
    parser.process(app);
    app.setStyleSheet(fallbackTableStyleSheet());

    MainWindow *window = nullptr;
    MainWindowWrapper frame([&window] {
        window = new MainWindow(Settings(), CommandTable(), ExtensionDataVec(),
                                MainWindowConfig());
        return window;
    });
    frame.resize(1280, 720);
    frame.show();

    QTranslator texts;
    if (parser.isSet(catalogue) && texts.load(parser.value(catalogue)))
        QCoreApplication::installTranslator(&texts);
    if (parser.isSet(dark)) {
        Theme theme;
        theme.setTheme(QStringLiteral("Dark"));
        window->setTheme(theme);
    }
    if (parser.isSet(show)) {
        const QStringList panels = parser.value(show).split(QLatin1Char(','));
        MainWindowConfig remembered;
        remembered.showSideBar = panels.contains(QLatin1String("side-bar"));
        remembered.showUtilitiesPanel = panels.contains(QLatin1String("utilities"));
        remembered.showConsolePanel = panels.contains(QLatin1String("console"));
        window->setConfig(remembered);
        // The side bar and the utilities panel follow their show settings, which the
        // remembered layout does not carry.
        window->showSideBar(remembered.showSideBar, false);
        window->showUtilitiesPanel(remembered.showUtilitiesPanel, false);
    }
    window->setLanguage(MainWindow::currentLanguage());

    TableView *first = openInPanes(*window, parser.positionalArguments());
    if (first)
        window->setActiveTable(first);
    // The table shown at the end: the saved copy when there is one.
    TableView *shown = first;
    if (first && parser.isSet(saveVisibleAs)) {
        const QString target = QFileInfo(parser.value(saveVisibleAs)).absoluteFilePath();
        if (TableView *copy = saveVisibleData(*window, first, target))
            shown = copy;
    }

    if (!parser.isSet(screenshot))
        return app.exec();
    const QString target = parser.value(screenshot);
    int status = 0;
    // Loads finish and the layout settles before the picture.
    QTimer::singleShot(1500, &app, [&] {
        if (shown)
            window->setActiveTable(shown);
        QTextStream(stdout) << frame.windowTitle() << Qt::endl;
        status = frame.grab().save(target) ? 0 : 1;
        app.quit();
    });
    app.exec();
    return status;
}
