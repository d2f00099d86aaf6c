/*
 * Runs the program from start to exit around one set of master copies: settings, commands, file
 * extensions and window configuration. The constructor does what both roles need, and only a
 * primary goes on through startPrimary, finishStartup, the session restore and continueStartup.
 * Command lines of later starts arrive as messages, wait in a queue and are applied one per turn
 * of the event loop by the same processArguments that serves the program's own. The destructor
 * reverses the order with care: it captures state while windows exist, closes them, then writes
 * the files and reports failures together.
 */
#include "app/application.h"
#include "app/externaleditor.h"
#include "plugins/pluginmanager.h"

#include "app/commandlinehandoff.h"
#include "app/configini.h"
#include "app/openeditoroptions.h"
#include "app/singleinstanceprotocol.h"
#include "app/splitterhandlecursorfilter.h"
#include "commands/commandtablemigration.h"
#include "commands/shortcutsfile.h"
#include "core/languagetable.h"
#include "core/runroot.h"
#include "core/scratchfolder.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_dateorder.h"
#include "core/utilities_folders.h"
#include "mainwindow/mainwindow.h"
#include "mainwindow/window/panelgeometry.h"
#include "mainwindow/window/tutorialdata.h"
#include "panes/paneview.h"
#include "panes/terminal/terminalwidget.h"
#include "plugins/agentdocs.h"
#include "recovery/recoverycleanup.h"
#include "recovery/recoverystartup.h"
#include "settings/fileextensions.h"
#include "settings/preferencefilewriter.h"
#include "settings/preferencetable.h"
#include "settings/settingsfile.h"
#include "settings/stagedinifile.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "ui/mainwindowwrapper.h"
#include "ui/msgbox.h"
#include "ui/popupwindowcenteringfilter.h"
#include "ui/windowtitlebarcolorsync.h"

#include <QDir>
#include <QFile>
#include <QFileSystemWatcher>
#include <QLocale>
#include <QMenu>
#include <QScopeGuard>
#include <QSettings>
#include <QThread>
#include <QTimer>

#ifdef Q_OS_WIN
#include <QtGui/private/qguiapplication_p.h>
#endif

namespace {

constexpr int maximisedWindowState = 2;
constexpr int updateCheckWaitMs = 3000;

QString configFile(const QString &name)
{
    return QDir(Utilities::appConfigLocation()).filePath(name);
}

} // namespace

void setApplicationIdentity()
{
    QCoreApplication::setApplicationName(Utilities::applicationName());
    QCoreApplication::setApplicationVersion(Utilities::applicationVersion());
}

void applyWindowsPlatformBehaviour(QGuiApplication &application)
{
#ifdef Q_OS_WIN
    using WindowsApplication = QNativeInterface::Private::QWindowsApplication;
    if (auto *windows = application.nativeInterface<WindowsApplication>()) {
        windows->setWindowActivationBehavior(WindowsApplication::DefaultActivateWindow);
        // The frame colours its own caption, so only the style follows the dark mode.
        windows->setDarkModeHandling(WindowsApplication::DarkModeStyle);
    }
#else
    Q_UNUSED(application);
#endif
}

Application::Application(int &argc, char **argv, bool allowSecondary, int instanceOptions,
                         int timeoutMs)
    : SingleApplication(argc, argv, allowSecondary, instanceOptions, timeoutMs, runRootPath())
    , fileExtensions(defaultExtensionDataVec())
{
    // Migration comes first because it yields the path of the INI that the staged file then reads.
    const QString iniPath = migrateConfigurationIfNeeded(isPrimary(), settings, commandTable);
    configIni = std::make_unique<StagedIniFile>(iniPath);
    // The name is registered only if it does not yet resolve to this type, so building a second
    // application object in one process does not repeat it.
    if (QMetaType::fromName("Theme") != QMetaType::fromType<Theme>())
        qRegisterMetaType<Theme>("Theme");
    setAttribute(Qt::AA_UseStyleSheetPropagationInWidgetStyles, true);
    installEventFilter(new SplitterHandleCursorFilter(this));
    installPopupWindowCentering(this);
    WindowTitleBarColorSyncFilter::installOnce(this);
    if (configIni->settings().contains(ConfigIni::preferenceFileVersionKey))
        preferenceFileVersion
            = configIni->settings().value(ConfigIni::preferenceFileVersionKey).toString();
    // A text that reaches the length limit is dropped, and updateIgnoreVersion then stays empty as
    // if nothing had been stored.
    if (configIni->settings().contains(ConfigIni::updateIgnoreVersionKey)) {
        const QString ignored
            = configIni->settings().value(ConfigIni::updateIgnoreVersionKey).toString();
        if (ignored.size() < ConfigIni::updateIgnoreVersionLimit)
            updateIgnoreVersion = ignored;
    }
    readUpdateServerAddress();
    // Relative command-line paths mean the folder the program was started in.
    workingFolder = QDir::currentPath();
    if (isSecondary())
        return;
    startPrimary();
}

void Application::startPrimary()
{
    connect(this, &SingleApplication::receivedMessageSignal, this, &Application::onMessageReceived);
    const QString folder = Utilities::appConfigLocation();
    // Both traces must be missing: a folder with "Settings.csv" but no version key in the INI is
    // not a first run. This has to be decided before anything below can create these files.
    firstRun = !configIni->settings().contains(ConfigIni::preferenceFileVersionKey)
        && !QFile::exists(configFile(QStringLiteral("Settings.csv")));
    // The exports below write into this folder, which a first run may not have yet.
    QDir().mkpath(folder);
    exportAgentDocs(QStringLiteral(":/agent-docs/sql-queries"),
                    QDir(folder).filePath(QStringLiteral("sql-queries")));
    exportAgentDocs(QStringLiteral(":/agent-docs/sql-filters"),
                    QDir(folder).filePath(QStringLiteral("sql-filters")));
    if (configIni->settings().contains(ConfigIni::preferenceFileVersionKey))
        preferenceFileVersion
            = configIni->settings().value(ConfigIni::preferenceFileVersionKey).toString();
    preferenceWriter = new PreferenceFileWriter(this);
    connect(preferenceWriter, &PreferenceFileWriter::preferenceWriteFailedSignal, this,
            &Application::onPreferenceWriteFailed);
    loadPreferenceFiles();
    // The table goes over by address, after loadPreferenceFiles has filled it.
    AbstractTextEditorWidget::setDefaultCommandTable(&commandTable);
    watchPreferenceFiles();
    // Comes after loading, so the system locale overrides the defaults that the load left in
    // place.
    if (firstRun)
        applyFirstRunLocale();
    // An existing file is left alone, so changes made to it survive the next start.
    if (!QFile::exists(Utilities::tutorialDataFilePath()))
        writeTutorialFakeDataFile();
    // From here on the process works in the home folder. The start folder lives on only in
    // workingFolder, which the constructor took earlier, so relative paths must be resolved
    // against that.
    QDir::setCurrent(QDir::home().absolutePath());
    connect(this, SIGNAL(aboutToQuit()), this, SLOT(onQuit()));
    // The terminal lies below the windows, so it asks through this which pane is the active one.
    TerminalWidget::setActivePaneSource([this]() -> PaneView * {
        const MainWindow *window = currentWindow();
        return window ? window->activePaneView() : nullptr;
    });

    MainWindow::setExternalEditorLauncher([](const QString &editorSetting, const QString &path) {
        return openInExternalTextEditor(editorSetting, { QString(), path, -1, -1 });
    });
    AbstractTextEditorWidget::setExternalEditorLauncher(&openInExternalTextEditor);
    // The first window is made hidden and shown only further down, after the theme has been
    // applied, so it does not appear in the wrong colours first.
    createMainWindow(QStringList(), false, nullptr);
    setPluginManager(new PluginManager(this));
    pluginManager->setLanguage(settings.language());
    // The refresh works on a copy, so the result must be put back into the settings before the
    // windows are told of it.
    Theme startTheme = settings.theme();
    startTheme.refreshSystemTheme();
    settings.setTheme(startTheme);
    onThemeChanged(startTheme);
    if (currentWrapper) {
        // The stored state is a set of flags, so one bit is masked out: a stored 3 gives 3 & 2 = 2
        // and opens maximised, a stored 1 gives 0 and does not.
        currentWrapper->showWindow((storedWindowState & maximisedWindowState) != 0);
        currentWrapper->raise();
        currentWrapper->activateWindow();
    }
    // Lets the new window paint before the plug-ins load and hold the loop. The user may also
    // close it in this call, which is why the current window is tested again below.
    processEvents();
    if (const QString refusal = configIni->refusal(); !refusal.isEmpty()) {
        const QString text
            = tr("The window configuration was not read: %1\nThe file is left as it is, so "
                 "what this run changes in the windows' layout, recent files and folders is "
                 "not kept.")
                  .arg(refusal);
        showStartMessage(tr("Configuration"), text);
    }
    // Without a window the rest of the start does not run, so the starting flag is cleared here.
    if (currentWindow())
        finishStartup();
    else
        startingUp = false;
}

void Application::showStartMessage(const QString &title, const QString &text)
{
    // Once the loop runs, so the first window is on screen behind the message.
    QTimer::singleShot(0, this, [this, title, text] {
        // The parent is looked up when the timer fires, not when the message was queued, so a
        // window deleted in between is not used.
        MsgBox::showMessage(currentMainWindow, title, text, QMessageBox::Ok, QMessageBox::Ok);
    });
}

void Application::loadPreferenceFiles()
{
    // Only the primary gets here, so no save of this program is under way beside the files.
    removeStalePreferenceTemporaries();
    // Staging and spill folders of runs that were killed; a running one holds its folder's lock.
    ScratchFolder::removeStale();
    // A start after a version change brings each file into the current layout at once.
    versionChanged = !firstRun && preferenceFileVersion != Utilities::applicationVersion();
    // An empty stored version also differs from the running one, so a folder with "Settings.csv"
    // but no version key in its INI takes the upgrade path.
    if (versionChanged) {
        upgradeSettingsFile(settings);
        upgradeShortcutsFile(commandTable);
        upgradeFileExtensionsFile(fileExtensions);
    } else {
        loadSettingsFile(settings);
        loadShortcutsFile(commandTable);
        loadFileExtensionsFile(fileExtensions);
    }
    // An empty list, whether the file was missing or held nothing usable, falls back to the
    // built-in defaults.
    if (fileExtensions.isEmpty())
        fileExtensions = defaultExtensionDataVec();
}

void Application::applyFirstRunLocale()
{
    const QLocale locale = QLocale::system();
    settings.setIntValue(LANGUAGE_SETTING, int(languageTypeForLocale(locale)));
    const QString point = locale.decimalPoint();
    // Only a comma selects the comma format: a German locale writes 1,5 and gets COMMA_DECIMAL,
    // while a locale with any other sign gets DOT_DECIMAL.
    settings.setIntValue(NUMBER_FORMAT_SETTING,
                         point.startsWith(QLatin1Char(',')) ? COMMA_DECIMAL : DOT_DECIMAL);
    settings.setIntValue(DATE_ORDERING_SETTING, dateOrderingOfLocale(locale));
}

int Application::dateOrderingOfLocale(const QLocale &locale)
{
    // Only the short format counts; one such as dd.MM.yy puts the day first, then the month, then
    // the year.
    return int(Utilities::dateOrderingOfFormat(locale.dateFormat(QLocale::ShortFormat)));
}

// Needs a current window, which startPrimary checks, because the plug-ins menu is reached through
// it without a test. Plug-ins load before the session is restored, so their commands are already
// known when the further windows are made.
void Application::finishStartup()
{
    if (pluginManager) {
        pluginManager->loadAllPlugins();
        if (QMenu *menu = currentWindow()->pluginsMenu())
            pluginManager->populatePluginsMenu(menu);
        syncPluginCommands(true);
    }
    restoreEditorSession();
}

void Application::continueStartup()
{
    QTimer::singleShot(0, this, [this] {
        // The window is looked up again inside the timer, since it may have been closed since the
        // timer was set.
        if (MainWindow *window = currentWindow()) {
            // The recent files lead to the folders where snapshots of earlier runs lie.
            const QList<MainWindow *> all = windows();
            cleanupRecoveryFolders((all.isEmpty() ? window : all.first())->recentFilePaths());
            showRecoveryWindowIfNeeded(window, true);
        }
    });
    processArguments(QCoreApplication::arguments());
    MainWindow *window = currentWindow();
    if (!window)
        return;
    // Follows processArguments, so it judges each pane by the table the command line left in it.
    for (MainWindow *each : windows()) {
        for (PaneView *pane : each->paneViews()) {
            TableView *view = pane->currentTableView();
            if (view && each->isUnmodifiedNewTable(view))
                pane->setWelcomeSurfaceVisible(false);
        }
    }
    if (firstRun)
        window->showTutorial(true, false);
    if (settings.boolValue(ENABLE_CHECK_FOR_UPDATES_SETTING))
        checkForUpdates(true, updateIgnoreVersion);
    // The unique connection keeps one file change from being handled twice if the same connection
    // already exists.
    connect(preferenceWatcher, &QFileSystemWatcher::fileChanged, this,
            &Application::onPreferenceChanged, Qt::UniqueConnection);
    window->showCellEditorPanel(window->windowSettings().boolValue(SHOW_CELL_EDITOR_PANEL_SETTING),
                                false);
    window->updateUtilitiesGeometry();
    if (currentWrapper)
        currentWrapper->activateWindow();
    // The focus is set after the panel and the activation, which could otherwise take it from the
    // table. A window without an active pane or table keeps the focus it has.
    if (TableView *view
        = window->activePaneView() ? window->activePaneView()->currentTableView() : nullptr)
        view->setFocus(Qt::OtherFocusReason);
    if (versionChanged && !firstRun)
        window->showChangelogWindow();
    // Open requests are held back until this turn, so they meet a window whose start-up steps are
    // done.
    QTimer::singleShot(0, this, [this] {
        readyForOpenRequests = true;
        processPendingOpenRequests();
    });
}

Application::~Application()
{
    // All that reads live windows comes before the close loop: the editor session and the window
    // configuration. Moving the loop up would leave nothing to capture.
    if (isPrimary()) {
        editorSessionJson();
        stopUpdateCheckThreads();
        // A configuration captured earlier is kept and not overwritten by what is left of the
        // windows now.
        if (!configCaptured && currentWindow()) {
            captureConfigFrom(currentWindow());
            configCaptured = true;
        }
        // windows() builds a new list, so a close that changes mainWindows does not disturb this
        // loop.
        const QList<MainWindow *> open = windows();
        for (MainWindow *window : open)
            window->close();
    }
    // The function installed by startPrimary captures this object, so it is withdrawn before the
    // frames below go and before the object itself ends.
    TerminalWidget::setActivePaneSource({});
    qDeleteAll(retiredWrappers);
    retiredWrappers.clear();
    if (isPrimary()) {
        saveEditorSession();
        QList<FailedWrite> failures;
        // A file that was not read is never written over: it would lose all it holds.
        if (configDirty && configIni->refusal().isEmpty()) {
            QString reason;
            // A failed write is only noted here; the message waits until the preference files have
            // been tried as well.
            if (!writeConfigFile(&reason))
                failures.append({ configFile(QStringLiteral("Zelbrix.ini")), reason });
            configDirty = false;
        }
        writePreferenceFilesAtExit(failures);
        reportFailedPreferenceWrites(failures);
    }
    // Works on a copy, as deleting a frame may change the member list. A frame that went along
    // with an earlier one reads as null through its QPointer, and deleting null does nothing.
    const QList<QPointer<MainWindowWrapper>> open = wrappers;
    for (const QPointer<MainWindowWrapper> &frame : open)
        delete frame.data();
    // A last frame whose deferred deletion the ended event loop never ran.
    for (const QPointer<MainWindowWrapper> &frame : std::as_const(closedWrappers))
        delete frame.data();
}

bool Application::writeConfigFile(QString *reason)
{
    return ConfigIni::writeFile(configFile(QStringLiteral("Zelbrix.ini")), updateIgnoreVersion,
                                storedConfig, reason);
}

void Application::writePreferenceFilesAtExit(QList<FailedWrite> &failures)
{
    // The writer is made in startPrimary; without it nothing can be queued or flushed.
    if (!preferenceWriter)
        return;
    // The windows are gone: the failures are told together once everything was tried.
    disconnect(preferenceWriter, &PreferenceFileWriter::preferenceWriteFailedSignal, this,
               &Application::onPreferenceWriteFailed);
    const QMetaObject::Connection collecting
        = connect(preferenceWriter, &PreferenceFileWriter::preferenceWriteFailedSignal, this,
                  [&failures](const QString &path, const QString &reason) {
                      failures.append({ path, reason });
                  });
    // The collecting lambda refers to the caller's list, so it must not stay connected after this
    // method returns.
    const auto stopCollecting = qScopeGuard([collecting] { QObject::disconnect(collecting); });
    requestSettingsFileWrite();
    requestShortcutsFileWrite();
    preferenceWriter->flush();
    QStringList sources;
    // Gathers each plug-in source once, in a common spelling: "Charts " and "charts" both become
    // "charts" and yield one entry, while "Core" becomes "core" and is skipped.
    const auto collect = [&sources](bool external, const QString &source) {
        if (!external)
            return;
        const QString owner = source.trimmed().toLower();
        if (!owner.isEmpty() && owner != QLatin1String("core") && !sources.contains(owner))
            sources.append(owner);
    };
    for (const Command &command : commandTable.commands)
        collect(command.external, command.source);
    for (const Settings::SettingPtr &setting : settings.settings)
        collect(setting && setting->external, setting ? setting->source : QString());
    // The plug-in files do not go through the writer's queue; they are written directly, one pair
    // for each source found among commands and settings.
    for (const QString &owner : std::as_const(sources)) {
        commandTable.writePluginShortcutsFile(owner);
        settings.writePluginSettingsFile(owner);
    }
    requestFileExtensionsFileWrite();
    // A request only queues the write, so the file extensions need this second flush to reach the
    // disk before the program ends.
    preferenceWriter->flush();
}

// Uses the writer without a null test, so it may be called only after startPrimary has created it.
void Application::requestPreferenceFileWrite(const QString &name,
                                             std::function<bool(QString *error)> write)
{
    preferenceWriter->requestWrite(configFile(name), std::move(write));
}

void Application::requestSettingsFileWrite()
{
    // The closure carries its own Settings object instead of a pointer to the application, so the
    // write does not reach back into this class when the writer runs it.
    requestPreferenceFileWrite(
        QStringLiteral("Settings.csv"),
        [current = settings](QString *error) { return writeSettingsFile(current, error); });
}

void Application::requestShortcutsFileWrite()
{
    requestPreferenceFileWrite(
        QStringLiteral("Shortcuts.csv"),
        [current = commandTable](QString *error) { return writeShortcutsFile(current, error); });
}

void Application::requestFileExtensionsFileWrite()
{
    requestPreferenceFileWrite(QStringLiteral("File Extensions.csv"),
                               [current = fileExtensions](QString *error) {
                                   return writeFileExtensionsFile(current, error);
                               });
}

void Application::stopUpdateCheckThreads()
{
    // Empties the member first, so code that runs during the waits finds no thread that is already
    // being stopped.
    const QList<QThread *> threads = std::exchange(updateCheckThreads, {});
    for (QThread *thread : threads) {
        if (thread && thread->isRunning()) {
            // quit() only asks the thread's event loop to end, hence the wait. It is bounded for
            // each thread: two that do not react hold the exit for up to 2 x 3000 ms, then
            // shutdown goes on.
            thread->quit();
            thread->wait(updateCheckWaitMs);
        }
    }
}

QString Application::pluginSettingKey(const Setting &setting)
{
    // Source "charts" with key "color" gives "charts|color", which stays apart from a "color" of
    // another source.
    return setting.source + QLatin1Char('|') + setting.stableId;
}

MainWindow *Application::windowOf(const MainWindowWrapper *frame)
{
    // The cast is unchecked and relies on each frame holding a MainWindow and no other widget.
    return frame ? static_cast<MainWindow *>(frame->framedWindow()) : nullptr;
}

MainWindow *Application::currentWindow() const
{
    // Null once the window is deleted or before the first one exists, so callers must test it.
    return currentMainWindow;
}

QWidget *Application::currentMainWindowWidget() const
{
    return currentMainWindow.data();
}

MainWindowWrapper *Application::currentFrame() const
{
    return currentWrapper;
}

QList<MainWindow *> Application::windows() const
{
    QList<MainWindow *> list;
    // Deleted windows are left out, so the result holds no null but its positions can differ from
    // those in mainWindows: with A, a deleted window and B, the last one moves from index 2 to
    // index 1.
    for (const QPointer<MainWindow> &window : mainWindows) {
        if (window)
            list.append(window);
    }
    return list;
}

void Application::processArguments(const QStringList &arguments)
{
    // The first entry is the program path, so a single entry carries no request, and the window is
    // not even activated.
    if (arguments.size() < 2)
        return;
    OpenEditorOptions options;
    parseOpenEditorOptions(arguments, workingFolder, options);
    MainWindowWrapper *frame = currentWrapper;
    MainWindow *window = currentWindow();
    if (!window || !frame)
        return;
    // A size past the screens would size the window's backing image by it.
    const QRect area = PanelGeometry::availableScreenArea();
    if (options.widthGiven || options.heightGiven) {
        // A side that was not given keeps the frame's present length: a width of 800 on a 1200 x
        // 700 frame asks for 800 x 700, and both values are then bounded by the screen area.
        const int width = options.widthGiven ? options.width : frame->width();
        const int height = options.heightGiven ? options.height : frame->height();
        frame->resizeWindow(PanelGeometry::boundedWindowLength(width, area.width()),
                            PanelGeometry::boundedWindowLength(height, area.height()), false);
    }
    if (options.xGiven || options.yGiven) {
        // The position is read after the resize, and a coordinate that was not given stays as the
        // frame has it.
        const QPoint at = frame->pos();
        const QPoint wanted(options.xGiven ? options.x : at.x(),
                            options.yGiven ? options.y : at.y());
        const QPoint bounded = PanelGeometry::boundedPosition(wanted, area);
        frame->moveWindow(bounded.x(), bounded.y());
    }
    for (const QString &folder : std::as_const(options.folders))
        window->openFolder(folder);
    if (!options.files.isEmpty())
        window->openFiles(options.files, options);
    if (!options.pluginPackages.isEmpty())
        onPluginInstallRequested(options.pluginPackages);
    if (options.gotoGiven) {
        // The jump waits for a later turn of the loop, after the files opened above have been
        // handed to the window. The guarded pointer covers a window that is closed before then.
        const QPointer<MainWindow> target(window);
        const QString cell = options.gotoCell;
        QTimer::singleShot(0, this, [target, cell] {
            if (target)
                target->onGoToCellPromptResponseReceived(cell);
        });
    }
    frame->activateWindow();
}

void Application::onMessageReceived(quint32 instanceId, const QByteArray &message)
{
    const HandoffRequest request = parseHandoffMessage(message);
    qCDebug(lcSingleInstance).noquote()
        << QStringLiteral("received arguments [%1] in %2 from instance %3")
               .arg(request.arguments.join(QStringLiteral(", ")),
                    request.setsWorkingDirectory ? request.workingDirectory : workingFolder)
               .arg(instanceId);
    // Opening a hand-off's files holds the event loop, and later starts wait on it for each
    // acknowledgement of their protocol: applied one per turn, a start waits behind a few opens
    // instead of every earlier one, and does not give up on a file that then opens.
    pendingHandoffs.append(request);
    // At most one timer is outstanding: three messages in the same turn queue three requests but
    // set one timer, and applyNextHandoff sets the next ones itself.
    if (!handoffScheduled) {
        handoffScheduled = true;
        QTimer::singleShot(0, this, &Application::applyNextHandoff);
    }
}

void Application::applyNextHandoff()
{
    // Cleared before the work, so a message that arrives while files are being opened can schedule
    // its own turn.
    handoffScheduled = false;
    if (pendingHandoffs.isEmpty())
        return;
    const HandoffRequest request = pendingHandoffs.takeFirst();
    // Must precede processArguments, which resolves relative paths against this folder. A request
    // that brings no folder uses the one left by the request before it.
    if (request.setsWorkingDirectory)
        workingFolder = request.workingDirectory;
    // A request for a new window opens an empty one; its other arguments are not applied.
    if (request.newWindow)
        addMainWindow(QStringList());
    else
        processArguments(request.arguments);
    // The flag is tested again because a message received during the work above may have set the
    // timer already.
    if (!pendingHandoffs.isEmpty() && !handoffScheduled) {
        handoffScheduled = true;
        QTimer::singleShot(0, this, &Application::applyNextHandoff);
    }
}
