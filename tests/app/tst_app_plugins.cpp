/*
 * Runs application scenarios apart from the tests that judge them. A test starts a scenario by
 * name through Fixture::run(), sometimes with settings in environment variables; scenarios() maps
 * the name to a function that prepares a plug-in manager, drives the Application and reports lines
 * such as "SYNCS 1 1" with say(). The test then reads those lines back with value() or boxes(), so
 * names and keywords must match on both sides. Scenarios that expect message boxes call
 * recordBoxes() before they act, since a box would otherwise wait for a user.
 */
#include "mainwindow/mainwindow.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "plugins/pluginmanager.h"
#include "preferences/pluginsmanagerwidget.h"
#include "preferences/preferenceswindow.h"
#include "scriptedpluginmanager.h"
#include "signedpackagebuilder.h"
#include "support/applicationchild.h"
#include "support/applicationrunroot.h"
#include "support/plugincommandrows.h"
#include "support/pluginsetting.h"
#include "core/threadhandoff.h"
#include "core/utilities_folders.h"
#include "plugins/pluginfileops.h"
#include "plugins/pluginverification.h"
#include "texteditor/texteditorpanelwidget.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTimer>
#include <QtTest>

#include <atomic>

// The application's side of plug-ins: installs behind the progress dialog and their queue,
// removal and retry, and the synchronisation of plug-in commands, settings and pages.
class TestAppPlugins : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void secondOfThreeFailingGivesOneMessageAndOneSync();
    void progressDialogOnlyForLongInstalls_data();
    void progressDialogOnlyForLongInstalls();
    void requestDuringAnInstallRunsAfterIt();
    void cancelledInstallShowsNothingAndTheNextInstalls();
    void failedRetryStillSynchronises();
    void uninstallOfAnUnknownIdSaysSoAndSyncsNothing();
    void reentrantSyncFoldsIntoOneMorePass_data();
    void reentrantSyncFoldsIntoOneMorePass();
    void preferencesOpenedTwiceKeepsOneRetryConnection();
    void sourcesDifferingInCaseAndBlanksAreOne();
    void pluginPagesReachTheWindowAndRefusedOnesGo();
    void leastManagerRefusesEverything();
    void droppedFilesGoToTheAcceptingPlugin();
    void pageRequestReachesTheInstallerBeforeItReturns();
};

namespace {

using ApplicationChild::say;

ScriptedPluginManager *scriptedManager(Application &app)
{
    // The pointer is returned so that a scenario can go on scripting the manager after the
    // application has received it. A scenario that skips this call, such as leastManager(), runs
    // with the manager the application already has.
    auto *manager = new ScriptedPluginManager;
    app.setPluginManager(manager);
    return manager;
}

// Every box is answered at once with what Escape gives; its title and its text as the user
// reads it are reported.
void recordBoxes()
{
    MsgBox::enableTestSeam({}, [](MsgBox &box) {
        QString text = box.text();
        // Rich text is turned into plain text first, so the tests do not depend on the markup.
        if (Qt::mightBeRichText(text)) {
            QTextDocument document;
            document.setHtml(text);
            text = document.toPlainText();
        }
        // One report must stay on one line, so line breaks become slashes: "plugin:",
        // "b.zbrx-plugin", an empty line and "broken archive" are reported as
        // "plugin:/b.zbrx-plugin//broken archive". A slash in the text itself looks the same.
        say(QStringLiteral("BOX %1|%2").arg(box.windowTitle(), text.replace(u'\n', u'/')));
    });
}

QStringList editorTabIds(MainWindow *window)
{
    // The window must already contain a text editor panel, because the result of findChild() is
    // used without a test for null.
    QStringList ids;
    for (const TextEditorPanelWidget::PluginTextEditorEntry &tab :
         window->findChild<TextEditorPanelWidget *>()->pluginTextEditors())
        ids.append(tab.id);
    return ids;
}

ProgressDialog *installDialog()
{
    // The list includes hidden widgets, so a dialog that exists but has not been shown yet is
    // found as well; dialogProbe() relies on this.
    const QList<QWidget *> widgets = QApplication::allWidgets();
    for (QWidget *widget : widgets) {
        auto *dialog = qobject_cast<ProgressDialog *>(widget);
        // The title is the only mark that tells this dialog from other progress dialogs, so it
        // must follow the application's wording.
        if (dialog && dialog->windowTitle() == QLatin1String("Installing Plugin"))
            return dialog;
    }
    return nullptr;
}

int threeInstalls(Application &app)
{
    ScriptedPluginManager *manager = scriptedManager(app);
    // Scripts are filed under the bare file name, while the request below passes whole paths. An
    // empty script stands for an install that succeeds.
    manager->installs.insert(QStringLiteral("a.zbrx-plugin"), {});
    ScriptedPluginManager::InstallScript broken;
    broken.succeeds = false;
    broken.error = QStringLiteral("broken archive");
    manager->installs.insert(QStringLiteral("b.zbrx-plugin"), broken);
    manager->installs.insert(QStringLiteral("c.zbrx-plugin"), {});
    // Its call counter tells a full pass, which asks for the pages, from a pass over menus and
    // commands only.
    auto *pages = new UtilitiesPanelPlugin;
    manager->plugins.append(pages);
    recordBoxes();
    // Registrations made before the request do not count, so only the difference is reported.
    const int before = manager->registerCalls;
    // This returns only after the whole list has been worked through, so the events can be read
    // straight away.
    app.onPluginInstallRequested({ QStringLiteral("/p/a.zbrx-plugin"),
                                   QStringLiteral("/p/b.zbrx-plugin"),
                                   QStringLiteral("/p/c.zbrx-plugin") });
    say(QStringLiteral("EVENTS %1").arg(manager->events().join(u',')));
    say(QStringLiteral("SYNCS %1 %2").arg(manager->registerCalls - before).arg(pages->calls));
    return 0;
}

int dialogProbe(Application &app)
{
    ScriptedPluginManager *manager = scriptedManager(app);
    ScriptedPluginManager::InstallScript script;
    // Both times come from the test's data row: the length of the install, and the moment within
    // it at which the dialog is looked at. The second must be the smaller one.
    script.durationMs = qEnvironmentVariableIntValue("ZBRX_TEST_DURATION");
    script.callGuiAfterMs = qEnvironmentVariableIntValue("ZBRX_TEST_PROBE");
    script.onGuiThread = [] {
        ProgressDialog *dialog = installDialog();
        // The three flags are dialog visible, Cancel visible and Cancel enabled. A button in a
        // hidden dialog is not visible but can be enabled, so "0 0 1" means that the dialog exists
        // and has not appeared.
        say(QStringLiteral("DIALOG %1 %2 %3")
                .arg(dialog && dialog->isVisible() ? 1 : 0)
                .arg(dialog && dialog->cancelButton() && dialog->cancelButton()->isVisible() ? 1 : 0)
                .arg(dialog && dialog->cancelButton() && dialog->cancelButton()->isEnabled() ? 1 : 0));
    };
    manager->installs.insert(QStringLiteral("a.zbrx-plugin"), script);
    app.onPluginInstallRequested({ QStringLiteral("/p/a.zbrx-plugin") });
    // A widget given to deleteLater() goes only when its deferred delete event is handled. It is
    // sent here by hand, so that AFTER reports a dialog that really remained.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    say(QStringLiteral("AFTER %1").arg(installDialog() ? 1 : 0));
    return 0;
}

int queuedInstall(Application &app)
{
    ScriptedPluginManager *manager = scriptedManager(app);
    ScriptedPluginManager::InstallScript first;
    // The second request arrives 100 ms into an install of 600 ms, which leaves ample time for it
    // to return while the first is still running.
    first.durationMs = 600;
    first.callGuiAfterMs = 100;
    // A drop while the first package installs.
    first.onGuiThread = [&app] {
        app.onPluginInstallRequested({ QStringLiteral("/p/b.zbrx-plugin") });
        // A 1 shows that the request came back before the first install had ended; if it had
        // waited, the flag would no longer describe a running install.
        say(QStringLiteral("RETURNED %1").arg(app.isInstallingPlugins() ? 1 : 0));
    };
    manager->installs.insert(QStringLiteral("a.zbrx-plugin"), first);
    ScriptedPluginManager::InstallScript second;
    second.succeeds = false;
    second.error = QStringLiteral("bad signature");
    manager->installs.insert(QStringLiteral("b.zbrx-plugin"), second);
    recordBoxes();
    const int before = manager->registerCalls;
    app.onPluginInstallRequested({ QStringLiteral("/p/a.zbrx-plugin") });
    say(QStringLiteral("EVENTS %1").arg(manager->events().join(u',')));
    say(QStringLiteral("PEAK %1").arg(manager->mostAtOnce()));
    say(QStringLiteral("SYNCS %1").arg(manager->registerCalls - before));
    // The flag is turned round: 1 means that no install is running any more.
    say(QStringLiteral("IDLE %1").arg(app.isInstallingPlugins() ? 0 : 1));
    return 0;
}

// A real manager installs two packages; the first copy of the first one presses the dialog's
// Cancel and waits until it has been pressed.
int cancelledInstall(Application &app)
{
    const SigningKeyPair key = SigningKeyPair::generate();
    // The packages are signed with a key made for this run, so the list of accepted keys has to be
    // replaced before anything is installed.
    replaceTrustedPluginSigningKeysForTests({ key.publicKey });
    QFile library(QStringLiteral(ZBRX_FIXTURE_GOOD));
    // Failures in the preparation leave with code 1, which the test sees as a wrong exit code
    // before it reads any report.
    if (!library.open(QIODevice::ReadOnly))
        return 1;
    const QByteArray bytes = library.readAll();
    const QString packages = QDir(qEnvironmentVariable("ZBRX_RUN_ROOT")).filePath(QStringLiteral("packages"));
    QStringList paths;
    for (const QString &id : { QStringLiteral("plugin.first"), QStringLiteral("plugin.second") }) {
        paths.append(QDir(packages).filePath(id + QStringLiteral(".zbrx-plugin")));
        // Both packages hold the same library under different ids. The loaded name is therefore
        // the same for both, and only the ids and folders tell which one was installed.
        if (!SignedPackageBuilder::plugin(key, id, bytes).writeArchive(paths.last()))
            return 1;
    }
    auto *manager = new PluginManager(&app);
    app.setPluginManager(manager);
    // Connected before the request, since the signals are sent while onPluginInstallRequested() is
    // still running.
    QObject::connect(manager, &PluginManager::pluginInstalledSignal, manager,
                     [](const QString &id) { say(QStringLiteral("INSTALLED %1").arg(id)); });
    // Atomic because it is touched by the copying thread, which is not the thread of the user
    // interface.
    std::atomic<bool> pressed { false };
    setCopyFileFailureForTests([&app, &pressed](const QString &destination) {
        // The exchange lets only the first matching copy press the button. The path is tested
        // first, so a copy that belongs to the other package does not use up the one press.
        if (destination.contains(QLatin1String("plugin.first")) && !pressed.exchange(true)) {
            // The copy is held until the click has been handled; without the wait the install
            // could finish before it was cancelled.
            ThreadHandoff::invokeBlocking(&app, [] {
                ProgressDialog *dialog = installDialog();
                say(QStringLiteral("PRESSED %1").arg(dialog && dialog->cancelButton() ? 1 : 0));
                if (dialog && dialog->cancelButton())
                    dialog->cancelButton()->click();
            });
        }
        // False lets the copy itself go ahead, so the install ends through Cancel and not through
        // a failed copy.
        return false;
    });
    recordBoxes();
    app.onPluginInstallRequested(paths);
    // The hook refers to the local variable "pressed", so it must be removed before this function
    // returns.
    setCopyFileFailureForTests({});
    QStringList loaded;
    for (PluginInterface *plugin : manager->loadedPlugins())
        loaded.append(plugin->name());
    say(QStringLiteral("LOADED %1").arg(loaded.join(u',')));
    // Hidden entries are listed too, so that an unfinished copy under a name with a leading dot
    // would show up.
    say(QStringLiteral("FOLDERS %1").arg(QDir(Utilities::pluginsLocation())
                                             .entryList(QDir::AllEntries | QDir::Hidden
                                                        | QDir::NoDotAndDotDot)
                                             .join(u',')));
    return 0;
}

int failedRetry(Application &app)
{
    ScriptedPluginManager *manager = scriptedManager(app);
    // Makes the retry of "alpha" fail with this text, which is expected in the box unchanged.
    manager->retryErrors.insert(QStringLiteral("alpha"), QStringLiteral("missing library"));
    manager->rows.append({ QStringLiteral("alpha"), QStringLiteral("Alpha"), QString(), QString(),
                           QStringLiteral("1.0"), true });
    app.currentWindow()->openPreferencesWindow(PreferencesWindow::PluginsPage);
    PluginsManagerWidget *page = app.currentWindow()->currentPreferencesWindow()->pluginsManagerWidget();
    // The page is emptied after it has opened. A row found at the end can then only have been put
    // there by the synchronisation after the failed retry.
    page->setPlugins({});
    recordBoxes();
    const int before = manager->registerCalls;
    app.onPluginRetryRequested(QStringLiteral("alpha"));
    say(QStringLiteral("SYNCS %1").arg(manager->registerCalls - before));
    say(QStringLiteral("ROWS %1").arg(page->plugins().size()));
    return 0;
}

int failedUninstall(Application &app)
{
    ScriptedPluginManager *manager = scriptedManager(app);
    recordBoxes();
    const int before = manager->registerCalls;
    // Nothing was scripted for "ghost", so the manager does not know the id.
    app.onPluginUninstallRequested(QStringLiteral("ghost"));
    say(QStringLiteral("SYNCS %1").arg(manager->registerCalls - before));
    return 0;
}

int reentrantSync(Application &app)
{
    ScriptedPluginManager *manager = scriptedManager(app);
    auto *pages = new UtilitiesPanelPlugin;
    // Counts the full passes, since a plain pass does not ask the plug-in for pages.
    manager->plugins.append(pages);
    const bool startFull = qEnvironmentVariableIntValue("ZBRX_TEST_FULL") != 0;
    const bool nestedFull = qEnvironmentVariableIntValue("ZBRX_TEST_NESTED_FULL") != 0;
    bool asked = false;
    // Runs inside a synchronisation pass, at the point where the commands are registered, which
    // makes the request below a nested one.
    manager->onRegister = [&] {
        // Only the first pass asks again. Without this guard each pass would request another and
        // the synchronisation would not end.
        if (asked)
            return;
        asked = true;
        // Called by name on the same thread, this runs at once rather than through the event
        // queue, so the request meets the pass while it is still in progress. The name must match
        // a slot or invokable method, otherwise the call merely returns false and only one pass is
        // counted.
        if (nestedFull)
            QMetaObject::invokeMethod(&app, "refreshPluginUi");
        else
            QMetaObject::invokeMethod(&app, "refreshPluginMenusAndCommandsOnly");
    };
    const int before = manager->registerCalls;
    app.syncPluginCommands(startFull);
    say(QStringLiteral("PASSES %1 FULL %2").arg(manager->registerCalls - before).arg(pages->calls));
    return 0;
}

int preferencesTwice(Application &app)
{
    ScriptedPluginManager *manager = scriptedManager(app);
    manager->rows.append({ QStringLiteral("alpha"), QStringLiteral("Alpha"), QString(), QString(),
                           QStringLiteral("1.0"), true });
    MainWindow *window = app.currentWindow();
    window->openPreferencesWindow(PreferencesWindow::PluginsPage);
    window->openPreferencesWindow(PreferencesWindow::PluginsPage);
    // Told once more, as a window that reopened its page would.
    Q_EMIT window->preferencesWindowOpenedSignal();
    PluginsManagerWidget *page = window->currentPreferencesWindow()->pluginsManagerWidget();
    say(QStringLiteral("ROWS %1").arg(page->plugins().size()));
    // Emitted once, so the number of retries equals the number of connections that lead to the
    // manager.
    Q_EMIT page->pluginRetryRequestedSignal(QStringLiteral("alpha"));
    say(QStringLiteral("RETRIES %1").arg(manager->retryCalls));
    return 0;
}

int sources(Application &app)
{
    ScriptedPluginManager *manager = scriptedManager(app);
    // The command says "plugin.X" and the setting " plugin.x ". If they were taken as two sources,
    // their files would not meet in one folder.
    manager->commands.append(pluginCommandRow(QStringLiteral("Run"), nullptr, QStringLiteral("plugin.X")));
    manager->settings.append(pluginSetting(QStringLiteral(" plugin.x "), QStringLiteral("Colour")));
    app.syncPluginCommands(true);
    // The folder drops the "plugin." prefix, which is why the files of plugin.x are looked for in
    // "x".
    const QDir plugins(QDir(Utilities::appConfigLocation()).filePath(QStringLiteral("plugins")));
    // QDir sorts the entries by name by default, so the joined text does not depend on the file
    // system.
    say(QStringLiteral("FOLDERS %1").arg(plugins.entryList(QDir::Dirs | QDir::NoDotAndDotDot).join(u',')));
    say(QStringLiteral("FILES %1").arg(QDir(plugins.filePath(QStringLiteral("x"))).entryList(QDir::Files).join(u',')));
    return 0;
}

int pages(Application &app)
{
    ScriptedPluginManager *manager = scriptedManager(app);
    auto *utilities = new UtilitiesPanelPlugin;
    // The id is repeated on purpose: the panel takes the first page and refuses the second.
    utilities->tabIds = { QStringLiteral("notes"), QStringLiteral("notes") };
    auto *editors = new TextEditorPanelPlugin;
    editors->tabIds = { QStringLiteral("scratch") };
    manager->plugins = { utilities, editors };
    // Gives the utility tabs, a blank and the editor tabs, for example "notes scratch". A page
    // added twice would show as a repeated id.
    const auto describe = [](MainWindow *window) {
        QStringList ids;
        for (const ExternalUtilitiesTab &tab : window->findChild<UtilitiesPanelWidget *>()->externalTabs())
            ids.append(tab.id);
        return QStringLiteral("%1 %2").arg(
            ids.join(u','), editorTabIds(window).join(u','));
    };
    // A new window asks the plug-ins for its pages.
    MainWindow *second = app.createMainWindow(QStringList(), false, nullptr);
    // Deletes the refused page now if it was given to deleteLater(), so that the count below sees
    // it gone.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    say(QStringLiteral("SECOND %1").arg(describe(second)));
    int gone = 0;
    // The list holds guarded pointers, which turn null when their widget is deleted; counting the
    // nulls counts the deleted pages.
    for (const QPointer<QWidget> &page : std::as_const(utilities->pages))
        gone += page.isNull() ? 1 : 0;
    say(QStringLiteral("REFUSED %1 OF %2").arg(gone).arg(utilities->pages.size()));
    // A full refresh replaces every window's pages instead of adding to them.
    app.refreshPluginUi();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Each line carries a window number worked out by comparison, because the order in which
    // windows() lists them is not relied on.
    for (MainWindow *window : app.windows())
        say(QStringLiteral("WINDOW %1 %2").arg(window == second ? 2 : 1).arg(describe(window)));
    return 0;
}

int leastManager(Application &app)
{
    recordBoxes();
    // No manager is set here, so the install, the retry and the removal each reach the one that
    // the application started with. Each of the three is expected to answer with a box.
    app.onPluginInstallRequested({ QStringLiteral("/p/tools.zbrx-plugin") });
    app.onPluginRetryRequested(QStringLiteral("tools"));
    app.onPluginUninstallRequested(QStringLiteral("tools"));
    say(QStringLiteral("ROUTED %1").arg(app.offerFilesToPlugins({ QStringLiteral("/a.csv") }, app.currentWindow()).join(u',')));
    return 0;
}

int drops(Application &app)
{
    ScriptedPluginManager *manager = scriptedManager(app);
    // Both plug-ins accept the same ending, so the result shows which of them is asked first.
    auto *first = new FileDropPlugin(QStringLiteral(".geo"));
    auto *second = new FileDropPlugin(QStringLiteral(".geo"));
    manager->plugins = { first, second };
    // The call returns the files that no plug-in took, here only /a.csv.
    const QStringList left = app.offerFilesToPlugins(
        { QStringLiteral("/a.csv"), QStringLiteral("/b.geo"), QStringLiteral("/c.geo") },
        app.currentWindow());
    say(QStringLiteral("LEFT %1").arg(left.join(u',')));
    say(QStringLiteral("TAKEN %1|%2").arg(first->handled.join(u','), second->handled.join(u',')));
    return 0;
}

int relayChain(Application &app)
{
    ScriptedPluginManager *manager = scriptedManager(app);
    manager->installs.insert(QStringLiteral("a.zbrx-plugin"), {});
    MainWindow *window = app.currentWindow();
    window->openPreferencesWindow(PreferencesWindow::PluginsPage);
    PluginsManagerWidget *page = window->currentPreferencesWindow()->pluginsManagerWidget();
    // The request enters at the page, not at the application, so it has to pass through the
    // windows in between. No event loop runs before the events are read: a queued connection on
    // the way would leave the list empty.
    page->requestPluginInstall({ QStringLiteral("/p/a.zbrx-plugin") });
    say(QStringLiteral("EVENTS %1").arg(manager->events().join(u',')));
    return 0;
}

std::map<QString, ApplicationChild::Scenario> scenarios()
{
    // The keys are the names that the tests pass to Fixture::run(); a new scenario needs an entry
    // here as well as its function.
    return { { QStringLiteral("three"), threeInstalls },   { QStringLiteral("dialog"), dialogProbe },
             { QStringLiteral("queued"), queuedInstall },  { QStringLiteral("retry"), failedRetry },
             { QStringLiteral("cancel"), cancelledInstall },
             { QStringLiteral("uninstall"), failedUninstall },
             { QStringLiteral("reentrant"), reentrantSync },
             { QStringLiteral("preferences"), preferencesTwice },
             { QStringLiteral("sources"), sources },       { QStringLiteral("pages"), pages },
             { QStringLiteral("least"), leastManager },    { QStringLiteral("drops"), drops },
             { QStringLiteral("relay"), relayChain } };
}

struct Fixture : ApplicationRunRoot
{
    Fixture() { echo = true; }
};

QStringList boxes(const ApplicationChild::Result &run)
{
    // Keeps the order in which the boxes appeared. Comparing the whole list therefore also proves
    // that there was no further box.
    QStringList found;
    for (const QString &line : run.output) {
        // The prefix is four characters long including its blank, and mid(4) cuts exactly that;
        // the rest is "title|text".
        if (line.startsWith(QLatin1String("BOX ")))
            found.append(line.mid(4));
    }
    return found;
}

} // namespace

void TestAppPlugins::secondOfThreeFailingGivesOneMessageAndOneSync()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("three"));
    // The exit code comes first, as in the other tests here: a scenario that broke off would leave
    // reports out, and comparing those would hide the cause.
    QCOMPARE(run.exitCode, 0);
    // The third package still starts after the second has failed, and no two installs overlap.
    QCOMPARE(run.value(QStringLiteral("EVENTS")),
             QStringLiteral("start a.zbrx-plugin,end a.zbrx-plugin,start b.zbrx-plugin,"
                            "end b.zbrx-plugin,start c.zbrx-plugin,end c.zbrx-plugin"));
    QCOMPARE(boxes(run),
             QStringList { QStringLiteral("Plugin Installation Failed|Failed to install plugin:/"
                                          "b.zbrx-plugin//broken archive") });
    // One pass, and a full one: the plug-in pages were asked for.
    QCOMPARE(run.value(QStringLiteral("SYNCS")), QStringLiteral("1 1"));
}

void TestAppPlugins::progressDialogOnlyForLongInstalls_data()
{
    QTest::addColumn<QString>("duration");
    QTest::addColumn<QString>("probe");
    QTest::addColumn<QString>("dialog");
    // The dialog is looked at after 250 ms of 300 and after 2000 ms of 2400. It must be hidden at
    // the first moment and visible at the second, so the delay before it appears has to lie
    // between the two.
    QTest::newRow("finished within the minimum duration") << "300" << "250" << "0 0 1";
    QTest::newRow("longer than the minimum duration") << "2400" << "2000" << "1 1 1";
}

void TestAppPlugins::progressDialogOnlyForLongInstalls()
{
    QFETCH(QString, duration);
    QFETCH(QString, probe);
    QFETCH(QString, dialog);
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(
        QStringLiteral("dialog"),
        { { QStringLiteral("ZBRX_TEST_DURATION"), duration }, { QStringLiteral("ZBRX_TEST_PROBE"), probe } });
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("DIALOG")), dialog);
    // Whether or not the dialog was ever shown, none may be left behind after the install.
    QCOMPARE(run.value(QStringLiteral("AFTER")), QStringLiteral("0"));
}

void TestAppPlugins::requestDuringAnInstallRunsAfterIt()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("queued"));
    QCOMPARE(run.exitCode, 0);
    // The drop's request returned at once, while the first install still ran.
    QCOMPARE(run.value(QStringLiteral("RETURNED")), QStringLiteral("1"));
    // The second install starts only after the first has ended, although it was requested in the
    // middle of it.
    QCOMPARE(run.value(QStringLiteral("EVENTS")),
             QStringLiteral("start a.zbrx-plugin,end a.zbrx-plugin,start b.zbrx-plugin,end b.zbrx-plugin"));
    QCOMPARE(run.value(QStringLiteral("PEAK")), QStringLiteral("1"));
    QCOMPARE(boxes(run),
             QStringList { QStringLiteral("Plugin Installation Failed|Failed to install plugin:/"
                                          "b.zbrx-plugin//bad signature") });
    // The first list synchronised; the queued one installed nothing.
    QCOMPARE(run.value(QStringLiteral("SYNCS")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("IDLE")), QStringLiteral("1"));
}

void TestAppPlugins::cancelledInstallShowsNothingAndTheNextInstalls()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("cancel"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("PRESSED")), QStringLiteral("1"));
    // The user's own cancel is not reported as a failure, unlike the broken packages in the other
    // tests.
    QCOMPARE(boxes(run), QStringList());
    // Cancelling ends only the package in progress; the next one in the same list is still
    // installed.
    QCOMPARE(run.value(QStringLiteral("INSTALLED")), QStringLiteral("plugin.second"));
    QCOMPARE(run.value(QStringLiteral("LOADED")), QStringLiteral("Good Fixture"));
    // Nothing of the cancelled package is left, not even its unfinished copy.
    QCOMPARE(run.value(QStringLiteral("FOLDERS")), QStringLiteral("plugin.second"));
}

void TestAppPlugins::failedRetryStillSynchronises()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("retry"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(boxes(run), QStringList { QStringLiteral("Plugin Load Failed|missing library") });
    // A failed retry synchronises all the same, in contrast to a failed removal, which is expected
    // to give 0.
    QCOMPARE(run.value(QStringLiteral("SYNCS")), QStringLiteral("1"));
    QCOMPARE(run.value(QStringLiteral("ROWS")), QStringLiteral("1"));
}

void TestAppPlugins::uninstallOfAnUnknownIdSaysSoAndSyncsNothing()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("uninstall"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(boxes(run),
             QStringList { QStringLiteral("Plugin Uninstall Failed|Failed to uninstall plugin \"ghost\":"
                                          "//Plugin not found: ghost") });
    QCOMPARE(run.value(QStringLiteral("SYNCS")), QStringLiteral("0"));
}

void TestAppPlugins::reentrantSyncFoldsIntoOneMorePass_data()
{
    QTest::addColumn<QString>("full");
    QTest::addColumn<QString>("nestedFull");
    QTest::addColumn<QString>("expected");
    // The panels are rebuilt once per full pass, for the one window.
    QTest::newRow("plain request during a full pass") << "1" << "0" << "PASSES 2 FULL 1";
    QTest::newRow("full request during a plain pass") << "0" << "1" << "PASSES 2 FULL 1";
    // The nested request must keep its own kind: it is full again, so the pages are asked for
    // twice.
    QTest::newRow("full request during a full pass") << "1" << "1" << "PASSES 2 FULL 2";
    QTest::newRow("plain request during a plain pass") << "0" << "0" << "PASSES 2 FULL 0";
}

void TestAppPlugins::reentrantSyncFoldsIntoOneMorePass()
{
    QFETCH(QString, full);
    QFETCH(QString, nestedFull);
    QFETCH(QString, expected);
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(
        QStringLiteral("reentrant"),
        { { QStringLiteral("ZBRX_TEST_FULL"), full }, { QStringLiteral("ZBRX_TEST_NESTED_FULL"), nestedFull } });
    QCOMPARE(run.exitCode, 0);
    // The whole line is searched for, so both numbers must be right; on failure all reports are
    // printed.
    QVERIFY2(run.output.contains(expected), qPrintable(run.output.join(u'\n')));
}

void TestAppPlugins::preferencesOpenedTwiceKeepsOneRetryConnection()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("preferences"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("ROWS")), QStringLiteral("1"));
    // A 2 here would mean that opening the page again had connected it a second time.
    QCOMPARE(run.value(QStringLiteral("RETRIES")), QStringLiteral("1"));
}

void TestAppPlugins::sourcesDifferingInCaseAndBlanksAreOne()
{
    // Ids are trimmed and put into lower case before they are compared, so "plugin.X" and "
    // plugin.x " become one "plugin.x". The source "core" and the blank one are left out, which
    // leaves two of five.
    const QStringList sources = Application::pluginSources(
        { pluginCommandRow(QStringLiteral("Run"), nullptr, QStringLiteral("plugin.X")),
          pluginCommandRow(QStringLiteral("Core"), nullptr, QStringLiteral(" core ")) },
        { pluginSetting(QStringLiteral(" plugin.x "), QStringLiteral("Colour")),
          pluginSetting(QStringLiteral("  "), QStringLiteral("Blank")),
          pluginSetting(QStringLiteral("plugin.y"), QStringLiteral("Size")) });
    QCOMPARE(sources, (QStringList { QStringLiteral("plugin.x"), QStringLiteral("plugin.y") }));

    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("sources"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("FOLDERS")), QStringLiteral("x"));
    // Shortcuts come from the command and settings from the other list; finding both files in one
    // folder shows that the two spellings were joined.
    QCOMPARE(run.value(QStringLiteral("FILES")), QStringLiteral("Settings.csv,Shortcuts.csv"));
}

void TestAppPlugins::pluginPagesReachTheWindowAndRefusedOnesGo()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("pages"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("SECOND")), QStringLiteral("notes scratch"));
    // The repeated id was refused and its page deleted.
    QCOMPARE(run.value(QStringLiteral("REFUSED")), QStringLiteral("1 OF 2"));
    const QStringList windows = { QStringLiteral("WINDOW 1 notes scratch"),
                                  QStringLiteral("WINDOW 2 notes scratch") };
    // Looks for each line on its own, since the windows may be reported in either order.
    for (const QString &line : windows)
        QVERIFY2(run.output.contains(line), qPrintable(run.output.join(u'\n')));
}

void TestAppPlugins::leastManagerRefusesEverything()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("least"));
    QCOMPARE(run.exitCode, 0);
    // The boxes follow the order of the calls in leastManager(): install, retry, uninstall.
    QCOMPARE(boxes(run),
             (QStringList {
                 QStringLiteral("Plugin Installation Failed|Failed to install plugin:/tools.zbrx-plugin//"
                                "Failed to extract package: Archive '/p/tools.zbrx-plugin' does not "
                                "exist or is not a file."),
                 QStringLiteral("Plugin Load Failed|Plugin was not found."),
                 QStringLiteral("Plugin Uninstall Failed|Failed to uninstall plugin \"tools\":"
                                "//Plugin not found: tools") }));
    // With no plug-in to take it, the file comes back to the caller and is not lost.
    QCOMPARE(run.value(QStringLiteral("ROUTED")), QStringLiteral("/a.csv"));
}

void TestAppPlugins::droppedFilesGoToTheAcceptingPlugin()
{
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("drops"));
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.value(QStringLiteral("LEFT")), QStringLiteral("/a.csv"));
    // The first plug-in in load order takes them; the second never sees them.
    QCOMPARE(run.value(QStringLiteral("TAKEN")), QStringLiteral("/b.geo,/c.geo|"));
}

void TestAppPlugins::pageRequestReachesTheInstallerBeforeItReturns()
{
    // The download window's packages go with the window right after the page's emission, so
    // the page, the Preferences window and the main window must hand the request on directly.
    Fixture fixture;
    const ApplicationChild::Result run = fixture.run(QStringLiteral("relay"));
    QCOMPARE(run.exitCode, 0);
    // An empty text here would mean that some link in the chain had put the request off until
    // later.
    QCOMPARE(run.value(QStringLiteral("EVENTS")),
             QStringLiteral("start a.zbrx-plugin,end a.zbrx-plugin"));
}

ZBRX_APPLICATION_CHILD_MAIN(TestAppPlugins, scenarios)

#include "tst_app_plugins.moc"
