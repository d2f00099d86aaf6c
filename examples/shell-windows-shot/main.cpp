// Pictures the About, Changelog and Tutorial windows over an empty main window:
//   shell-windows-shot <folder>   writes about.png, changelog.png and tutorial.png there, and
//   window.png with the sample table the tutorial opened.
//   --install-progress            instead pictures a scripted plug-in install of 3 s once its
//                                 progress dialog has shown (install-progress.png)
//   --shortcut-conflict           and the conflict prompt for one command whose two keys both
//                                 collide (shortcut-conflict.png)
//   --import-window               instead pictures the import window with one JSON file and
//                                 its three toggles (import-window.png)
#include "app/aboutwidget.h"
#include "app/application.h"
#include "core/utilities_folders.h"
#include "io/importwindow.h"
#include "mainwindow/window/changelogwindow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/window/tutorialwindow.h"
#include "plugins/pluginmanager.h"
#include "ui/mainwindowwrapper.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>

#include <cstdio>

namespace {

bool save(QWidget *window, const QDir &folder, const QString &name)
{
    if (!QTest::qWaitForWindowExposed(window))
        return false;
    QTest::qWait(200);
    const bool saved = window->grab().save(folder.filePath(name));
    std::printf("%s %s\n", qPrintable(folder.filePath(name)), saved ? "written" : "FAILED");
    return saved;
}

// Installs nothing: three seconds of progress, and the plug-in commands the prompt compares.
class ScriptedInstaller : public PluginManager
{
public:
    using PluginManager::PluginManager;
    QVector<Command> commands;

    bool installPlugin(const QString &, QString *, ProgressCallback progress) override
    {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 3000) {
            progress(float(clock.elapsed()) / 3000.0f);
            QThread::msleep(50);
        }
        return true;
    }
    QVector<Command> registerPluginCommands() override { return commands; }
};

Command pluginCommand(const QString &name, const QString &shortcut)
{
    Command command;
    command.name = name;
    command.category = QStringLiteral("Plugins/Table Tools");
    command.menuText = name;
    command.external = true;
    command.source = QStringLiteral("plugin.table_tools");
    command.stableId = name;
    command.shortcut = shortcut;
    return command;
}

bool installProgress(Application &app, ScriptedInstaller *installer, const QDir &folder)
{
    bool saved = false;
    // The nested loop of the install runs this while the worker reports progress.
    QTimer::singleShot(2200, &app, [&saved, &folder] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *dialog = qobject_cast<ProgressDialog *>(widget);
            if (dialog && dialog->isVisible())
                saved = dialog->grab().save(folder.filePath(QStringLiteral("install-progress.png")));
        }
    });
    Q_UNUSED(installer);
    app.onPluginInstallRequested({ QStringLiteral("/packages/table-tools.zbrx-plugin") });
    std::printf("%s %s\n", qPrintable(folder.filePath(QStringLiteral("install-progress.png"))),
                saved ? "written" : "FAILED");
    return saved;
}

bool shortcutConflict(Application &app, ScriptedInstaller *installer, const QDir &folder)
{
    installer->commands = { pluginCommand(QStringLiteral("Trim Cells"),
                                          QStringLiteral("Ctrl+Alt+J|Ctrl+Alt+K")) };
    app.syncPluginCommands(true);
    bool saved = false;
    MsgBox::enableScriptedAnswers({}, [&saved, &folder](MsgBox &box) {
        box.show();
        saved = save(&box, folder, QStringLiteral("shortcut-conflict.png"));
    });
    app.promptShortcutConflictAction(QStringLiteral("plugin.table_tools"),
                                     QStringLiteral("Split Cells"), QStringLiteral("Split Cells"),
                                     QStringLiteral("ctrl+alt+j|ctrl+alt+k"), -1,
                                     QStringLiteral("main_window"), QString());
    MsgBox::disableTestSeam();
    return saved;
}

} // namespace

int main(int argc, char *argv[])
{
    bool progressShot = false;
    bool conflictShot = false;
    bool importShot = false;
    QString output;
    for (int i = 1; i < argc; ++i) {
        const QByteArray argument(argv[i]);
        if (argument == "--install-progress")
            progressShot = true;
        else if (argument == "--shortcut-conflict")
            conflictShot = true;
        else if (argument == "--import-window")
            importShot = true;
        else
            output = QString::fromLocal8Bit(argument);
    }
    if (output.isEmpty()) {
        std::fprintf(stderr,
                     "usage: shell-windows-shot [--install-progress] [--shortcut-conflict] "
                     "[--import-window] <folder>\n");
        return 2;
    }
    // The application reads its own command line: only the folder reaches it.
    int appArgc = 2;
    char *appArgv[] = { argv[0], nullptr, nullptr };
    const QByteArray outputArgument = output.toLocal8Bit();
    appArgv[1] = const_cast<char *>(outputArgument.constData());
    // A run root of its own, so no preference file of the user is read or written.
    QTemporaryDir root;
    if (!root.isValid() || !QDir().mkpath(output))
        return 1;
    qputenv("ZBRX_RUN_ROOT", root.filePath(QStringLiteral("root")).toUtf8());
    setApplicationIdentity();
    Application app(appArgc, appArgv, true, 1, 1000);
    MainWindow *window = app.currentWindow();
    // The start-up makes the configuration folder, which holds the tutorial's sample table.
    if (!window || !QDir().mkpath(Utilities::appConfigLocation()))
        return 1;
    const QDir folder(output);
    const Settings settings;
    bool ok = true;

    if (progressShot || conflictShot) {
        auto *installer = new ScriptedInstaller;
        app.setPluginManager(installer);
        app.currentFrame()->showWindow(false);
        if (!QTest::qWaitForWindowExposed(app.currentFrame()))
            return 1;
        if (progressShot)
            ok = installProgress(app, installer, folder) && ok;
        if (conflictShot)
            ok = shortcutConflict(app, installer, folder) && ok;
        return ok ? 0 : 1;
    }

    if (importShot) {
        app.currentFrame()->showWindow(false);
        const QString json =
            QDir(Utilities::appConfigLocation()).filePath(QStringLiteral("orders.json"));
        QFile file(json);
        if (!file.open(QIODevice::WriteOnly) || file.write("[{\"id\": 1}]") < 0)
            return 1;
        file.close();
        window->addFileToImportWindow(json);
        ImportWindow *import = window->currentImportWindow();
        return import && save(import, folder, QStringLiteral("import-window.png")) ? 0 : 1;
    }

    AboutWidget *about = app.aboutWindow(settings);
    ok = save(about, folder, QStringLiteral("about.png")) && ok;
    about->close();

    window->showChangelogWindow();
    auto *changelog = window->findChild<ChangelogWindow *>();
    ok = changelog && save(changelog, folder, QStringLiteral("changelog.png")) && ok;
    if (changelog)
        changelog->close();

    window->showTutorial(true, false);
    TutorialWindow *tutorial = window->openTutorialWindow();
    ok = tutorial && save(tutorial, folder, QStringLiteral("tutorial.png")) && ok;
    // The main window behind it with the sample table the tutorial opened.
    ok = save(app.currentFrame(), folder, QStringLiteral("window.png")) && ok;
    return ok ? 0 : 1;
}
