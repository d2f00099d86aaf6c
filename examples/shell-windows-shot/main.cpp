// Pictures the About, Changelog and Tutorial windows over an empty main window:
//   shell-windows-shot <folder>   writes about.png, changelog.png and tutorial.png there, and
//   window.png with the sample table the tutorial opened.
#include "app/aboutwidget.h"
#include "app/application.h"
#include "core/utilities_folders.h"
#include "mainwindow/changelogwindow.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/tutorialwindow.h"
#include "ui/mainwindowwrapper.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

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

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: shell-windows-shot <folder>\n");
        return 2;
    }
    const QString output = QString::fromLocal8Bit(argv[1]);
    // A run root of its own, so no preference file of the user is read or written.
    QTemporaryDir root;
    if (!root.isValid() || !QDir().mkpath(output))
        return 1;
    qputenv("ZBRX_RUN_ROOT", root.filePath(QStringLiteral("root")).toUtf8());
    setApplicationIdentity();
    Application app(argc, argv, true, 1, 1000);
    MainWindow *window = app.currentWindow();
    // The start-up makes the configuration folder, which holds the tutorial's sample table.
    if (!window || !QDir().mkpath(Utilities::appConfigLocation()))
        return 1;
    const QDir folder(output);
    const Settings settings;
    bool ok = true;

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
