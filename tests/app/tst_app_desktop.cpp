#include "app/commandlinehandoff.h"
#include "mainwindow/mainwindow.h"
#include "panes/sidebar/sidebar.h"
#include "platform/platformcolorscheme.h"
#include "support/applicationchild.h"
#include "support/applicationrunroot.h"
#include "support/testfiles.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"

#include <QtTest>

#include <functional>

// What reaches the application from the desktop around it: folders named on a command line,
// at start-up or handed over by a later launch, and the desktop's switch of colour scheme.
class TestAppDesktop : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void commandLineFolderOpensInTheSideBar_data();
    void commandLineFolderOpensInTheSideBar();
    void schemeSwitchReachesEveryWindow_data();
    void schemeSwitchReachesEveryWindow();
};

namespace {

using ApplicationChild::say;

QString dataPath(const char *name)
{
    return QDir(qEnvironmentVariable("ZBRX_TEST_DATA")).filePath(QLatin1String(name));
}

bool fileIsOpen(MainWindow *window, const QString &path)
{
    for (TableView *view : window->getAllTableViews()) {
        if (view->tableModel() && view->tableModel()->filePath() == path)
            return true;
    }
    return false;
}

void reportFolders(MainWindow *window)
{
    say(QStringLiteral("FOLDERS %1").arg(window->findChild<SideBar *>()->openFolders().join(u'|')));
    say(QStringLiteral("DEFAULT %1").arg(window->getMainWindowConfig().defaultOpenFolderPath));
    say(QStringLiteral("FILE %1").arg(fileIsOpen(window, dataPath("table.csv")) ? 1 : 0));
}

// What a command line with the folder and the file asks for has been done: the start and a
// handed-over command line both open them through queued steps, which a loaded machine may
// take long to reach. Under the sanitizers that can be seconds.
bool waitForFolderAndFile(MainWindow *window)
{
    return QTest::qWaitFor(
        [window] {
            return !window->findChild<SideBar *>()->openFolders().isEmpty()
                && fileIsOpen(window, dataPath("table.csv"));
        },
        60000);
}

// The program was started with the folder and the file on its command line.
int startupFolders(Application &app)
{
    waitForFolderAndFile(app.currentWindow());
    reportFolders(app.currentWindow());
    return 0;
}

// A later launch hands the same command line over.
int handedOverFolders(Application &app)
{
    MainWindow *window = app.currentWindow();
    bool fileBeforeFolder = false;
    QObject::connect(window->findChild<SideBar *>(), &SideBar::numOpenFoldersChangedSignal, &app,
                     [&] { fileBeforeFolder = fileIsOpen(window, dataPath("table.csv")); });
    app.onMessageReceived(7, makeCliHandoffMessage({ QCoreApplication::applicationFilePath(),
                                                     dataPath("folder"), dataPath("table.csv") }));
    waitForFolderAndFile(window);
    reportFolders(window);
    say(QStringLiteral("FILE_FIRST %1").arg(fileBeforeFolder ? 1 : 0));
    return 0;
}

QString paletteNames(Application &app)
{
    QStringList names;
    for (MainWindow *window : app.windows())
        names.append(window->windowTheme().paletteName());
    return names.join(u' ');
}

// Turns the desktop to scheme and waits until every window has heard of it, whatever it made of
// it. The change reaches the windows through two rounds of queued calls, posted as the notifier
// reports it: each window's reaction, then the application's to the theme a window reports. A
// call queued behind each round runs once it has; two windows restyled under the sanitizers on
// a loaded machine can take seconds.
bool switchScheme(PlatformColorScheme::Scheme scheme)
{
    PlatformColorScheme::ChangeNotifier *notifier = PlatformColorScheme::changeNotifier();
    if (!notifier)
        return false;
    QObject heard;
    bool windowsHeard = false;
    std::function<void(int)> behind = [&](int rounds) {
        QMetaObject::invokeMethod(
            &heard,
            [&, rounds] {
                if (rounds > 1)
                    behind(rounds - 1);
                else
                    windowsHeard = true;
            },
            Qt::QueuedConnection);
    };
    QObject::connect(notifier, &PlatformColorScheme::ChangeNotifier::schemeChanged, &heard,
                     [&] { behind(2); });
    PlatformColorScheme::setTestOverride(scheme);
    return QTest::qWaitFor([&] { return windowsHeard; }, 60000);
}

// Two windows with the chosen theme; the desktop then turns to the other scheme.
int schemeSwitch(Application &app)
{
    using PlatformColorScheme::Scheme;
    const bool startsDark = qEnvironmentVariable("ZBRX_TEST_SCHEME") == QLatin1String("dark");
    PlatformColorScheme::setTestOverride(startsDark ? Scheme::Dark : Scheme::Light);
    QTest::qWait(50);
    app.createMainWindow(QStringList(), true, nullptr);
    Theme chosen;
    chosen.setTheme(qEnvironmentVariable("ZBRX_TEST_THEME"));
    Setting setting = *app.applicationSettings().settingsById.at(THEME_SETTING);
    setting.value = QVariant::fromValue(chosen);
    setting.userValueSet = true;
    Q_EMIT app.currentWindow()->settingUpdatedSignal(setting);
    QTest::qWait(100);
    say(QStringLiteral("BEFORE %1").arg(paletteNames(app)));
    if (!switchScheme(startsDark ? Scheme::Light : Scheme::Dark))
        return 2;
    say(QStringLiteral("AFTER %1").arg(paletteNames(app)));
    say(QStringLiteral("APPLICATION %1").arg(app.property("zbrx_theme_name").toString()));
    PlatformColorScheme::setTestOverride(std::nullopt);
    return 0;
}

std::map<QString, ApplicationChild::Scenario> scenarios()
{
    return { { QStringLiteral("startup"), startupFolders },
             { QStringLiteral("handoff"), handedOverFolders },
             { QStringLiteral("scheme"), schemeSwitch } };
}

// The child runs in the run root with the root's folder as its data folder.
ApplicationChild::Result runIn(const ApplicationRunRoot &runRoot, const QString &scenario,
                               const QStringList &arguments = {},
                               QMap<QString, QString> extra = {})
{
    extra.insert(QStringLiteral("ZBRX_TEST_DATA"), runRoot.dir.path());
    return ApplicationChild::run(scenario, runRoot.root, extra, arguments);
}

} // namespace

void TestAppDesktop::commandLineFolderOpensInTheSideBar_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::newRow("at start-up") << "startup";
    QTest::newRow("handed over") << "handoff";
}

void TestAppDesktop::commandLineFolderOpensInTheSideBar()
{
    QFETCH(QString, scenario);
    ApplicationRunRoot fixture;
    const QString folder = fixture.dir.filePath(QStringLiteral("folder"));
    QVERIFY(QDir().mkpath(folder));
    QVERIFY(!writeFileIn(fixture.dir, QStringLiteral("folder/inside.csv"), "a,b\n").isEmpty());
    const QString file = writeFileIn(fixture.dir, QStringLiteral("table.csv"), "x,y\n1,2\n");
    QVERIFY(!file.isEmpty());
    const QStringList arguments
        = scenario == QLatin1String("startup") ? QStringList { folder, file } : QStringList();
    const ApplicationChild::Result run = runIn(fixture, scenario, arguments);
    QCOMPARE(run.exitCode, 0);
    const QString canonical = QFileInfo(folder).absoluteFilePath();
    QCOMPARE(run.value(QStringLiteral("FOLDERS")), canonical);
    QCOMPARE(run.value(QStringLiteral("DEFAULT")), canonical);
    QCOMPARE(run.value(QStringLiteral("FILE")), QStringLiteral("1"));
    if (scenario == QLatin1String("handoff"))
        QCOMPARE(run.value(QStringLiteral("FILE_FIRST")), QStringLiteral("0"));
}

void TestAppDesktop::schemeSwitchReachesEveryWindow_data()
{
    QTest::addColumn<QString>("themeName");
    QTest::addColumn<QString>("startScheme");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::newRow("System, light to dark") << "System" << "light" << "Light Light" << "Dark Dark";
    QTest::newRow("System, dark to light") << "System" << "dark" << "Dark Dark" << "Light Light";
    QTest::newRow("Dark, dark to light") << "Dark" << "dark" << "Dark Dark" << "Dark Dark";
    QTest::newRow("Light, light to dark") << "Light" << "light" << "Light Light" << "Light Light";
}

void TestAppDesktop::schemeSwitchReachesEveryWindow()
{
    QFETCH(QString, themeName);
    QFETCH(QString, startScheme);
    QFETCH(QString, before);
    QFETCH(QString, after);
    ApplicationRunRoot fixture;
    const ApplicationChild::Result run
        = runIn(fixture, QStringLiteral("scheme"), {},
                { { QStringLiteral("ZBRX_TEST_THEME"), themeName },
                  { QStringLiteral("ZBRX_TEST_SCHEME"), startScheme } });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("BEFORE")), before);
    QCOMPARE(run.value(QStringLiteral("AFTER")), after);
    QCOMPARE(run.value(QStringLiteral("APPLICATION")), themeName);
}

ZBRX_APPLICATION_CHILD_MAIN(TestAppDesktop, scenarios)

#include "tst_app_desktop.moc"
