/*
 * Creates and closes the main windows and decides when the program ends. A window and its frame
 * are added to mainWindows and wrappers together and removed at the same index, and the current
 * pair follows them. Session and configuration are captured before the last window leaves the
 * lists; its tables then end over several turns of the event loop, and the exit waits for them.
 * Paths the system asks to open are queued and handled in order once the program is ready.
 */
#include "app/application.h"

#include "core/pluginpackage.h"
#include "mainwindow/mainwindow.h"
#include "panes/paneview.h"
#include "table/view/tableview.h"
#include "ui/mainwindowwrapper.h"

#include <QFileOpenEvent>
#include <QScopeGuard>
#include <QTimer>

MainWindow *Application::createMainWindow(const QStringList &files, bool show, MainWindow *source)
{
    // With all windows closed, a new one starts a fresh session. While the flag stays set,
    // editorSessionJson returns at once and would keep the old capture.
    if (mainWindows.isEmpty() && !startingUp)
        sessionCaptured = false;
    // The configuration comes from the given source, else from the newest window, else from
    // loadConfig.
    if (!source && !mainWindows.isEmpty())
        source = mainWindows.constLast();
    MainWindowConfig windowConfig;
    if (source)
        windowConfig = source->getMainWindowConfig();
    else
        loadConfig(windowConfig);
    MainWindow *window = nullptr;
    // window is set only when the wrapper calls this factory, which has to happen before the code
    // below uses it. The lambda holds locals by reference, so it must not be called after this
    // method returns.
    auto *frame = new MainWindowWrapper([&]() -> FramedWindowInterface * {
        window = new MainWindow(settings, commandTable, fileExtensions, windowConfig);
        return window;
    });
    frame->applySavedConfig(windowConfig);
    // The remembered place may lie on a screen that is gone or smaller now.
    if (!windowConfig.windowGeometry.isEmpty()) {
        const QRect placed
            = clampToScreen(frame->geometry(), frame->geometry().center(), screenAreas());
        if (placed != frame->geometry())
            frame->setGeometry(placed);
    }
    // The pair is registered before plug-in UI is added and files are opened, so code run by those
    // steps finds this window as the current one.
    currentWrapper = frame;
    wrappers.append(frame);
    currentMainWindow = window;
    mainWindows.append(window);
    if (!theme.currentThemeName().isEmpty())
        window->setTheme(theme);
    if (startingUp) {
        if (PaneView *pane = window->activePaneView()) {
            pane->setWelcomeCommandsHidden(false);
            pane->setWelcomeSurfaceVisible(true);
        }
    }
    frame->activateWindow();
    if (PaneView *pane = window->activePaneView(); pane && pane->currentTableView())
        pane->currentTableView()->setFocus(Qt::OtherFocusReason);
    addPluginUi(window);
    if (!files.isEmpty())
        window->openFiles(files);
    connectWindow(window, frame);
    if (show)
        frame->showWindow(false);
    return window;
}

// The SIGNAL and SLOT forms are matched by text at run time: a renamed slot or changed argument
// type still compiles, but the connection fails with only a warning. Slots such as
// removeMainWindow read sender(), so they have to be reached through a signal.
void Application::connectWindow(MainWindow *window, MainWindowWrapper *frame)
{
    connect(window, SIGNAL(openExternalTerminalToFilesDirectorySignal(QString)), this,
            SLOT(openExternalTerminalToFilesDirectory(QString)));
    connect(window, SIGNAL(showRevealFileInFileSystemSignal(QString)), this,
            SLOT(showRevealFileInFileSystem(QString)));
    connect(window, SIGNAL(updateConfigFileSignal(MainWindowConfig)), this,
            SLOT(updateConfigFile(MainWindowConfig)));
    connect(window, SIGNAL(addMainWindowSignal(QStringList)), this,
            SLOT(addMainWindow(QStringList)));
    connect(window, SIGNAL(aboutWindowSignal(Settings)), this, SLOT(aboutWindow(Settings)));
    // Queued, so the theme change runs after the emitting window has finished its own call.
    connect(window, SIGNAL(setThemeSignal(Theme)), this, SLOT(onThemeChanged(Theme)),
            Qt::QueuedConnection);
    connect(window, SIGNAL(settingUpdatedSignal(Setting)), this, SLOT(onSettingUpdated(Setting)));
    connect(window, SIGNAL(fileExtensionOptionsUpdatedSignal(ExtensionDataVec)), this,
            SLOT(onFileExtensionOptionsUpdated(ExtensionDataVec)));
    connect(window, SIGNAL(languageChangedSignal(LanguageType)), this,
            SLOT(onLanguageChanged(LanguageType)));
    connect(window, SIGNAL(mainWindowFocusChangedSignal()), this, SLOT(onMainWindowFocusChanged()));
    connectPluginSignals(window);
    connect(frame, SIGNAL(mainWindowClosedSignal()), this, SLOT(removeMainWindow()));
    connect(window, &MainWindow::checkForUpdatesSignal, this, [this] { checkForUpdates(); });
    connect(window, SIGNAL(moveTableToNewWindowSignal(TableView *, QPoint, QPoint)), this,
            SLOT(addMainWindowWithTable(TableView *, QPoint, QPoint)));
    window->setDroppedFileRouter(
        [this, window](const QStringList &paths) { return offerFilesToPlugins(paths, window); });
}

void Application::addMainWindow(const QStringList &files)
{
    // A window that asks for another passes on its own configuration.
    createMainWindow(files, true, qobject_cast<MainWindow *>(sender()));
}

void Application::addMainWindow()
{
    addMainWindow(QStringList());
}

int Application::indexOfWindow(const MainWindow *window) const
{
    for (qsizetype i = 0; i < mainWindows.size(); ++i) {
        if (mainWindows.at(i) == window)
            return int(i);
    }
    return -1;
}

void Application::captureConfigFrom(MainWindow *window)
{
    if (!window)
        return;
    storedConfig = window->getMainWindowConfig();
    configDirty = true;
}

void Application::removeMainWindow()
{
    auto *frame = qobject_cast<MainWindowWrapper *>(sender());
    // The capture reads mainWindows, so it comes before the removal below. Closing one of several
    // windows takes no capture, unless the desktop session is ending.
    if (mainWindows.size() == 1 || QGuiApplication::isSavingSession())
        editorSessionJson();
    const qsizetype index = frame ? wrappers.indexOf(frame) : -1;
    if (index >= 0) {
        MainWindow *window = index < mainWindows.size() ? mainWindows.at(index).data() : nullptr;
        if (mainWindows.size() == 1 && !configCaptured) {
            captureConfigFrom(window ? window : currentMainWindow.data());
            configCaptured = true;
        }
        // After an earlier capture, such as the one in closeProgram, this replaces the window's
        // entry with its state at closing; without a capture it does nothing.
        if (window)
            refreshClosingWindowSession(window);
        wrappers.removeAt(index);
        if (index < mainWindows.size())
            mainWindows.removeAt(index);
        // The session has what it needs of the window: its tables may go, a few each turn.
        if (MainWindow *closing = windowOf(frame))
            closing->endTablesInTurns();
        if (wrappers.isEmpty()) {
            currentWrapper = nullptr;
            currentMainWindow = nullptr;
            closedWrappers.append(frame);
            deleteFrameOnceEnded(frame);
        } else {
            // The current pair changes only if it was the one closed or is no longer listed;
            // closing a background window leaves it alone.
            if (frame == currentWrapper || window == currentMainWindow
                || !mainWindows.contains(currentMainWindow)) {
                currentWrapper = wrappers.constFirst();
                currentMainWindow = mainWindows.constFirst();
            }
            // The frame stays, hidden, until the program ends.
            frame->hideForRemoval();
            retiredWrappers.append(frame);
        }
    }
    if (wrappers.isEmpty())
        exitOnceWindowsEnded();
}

// Deletes the frame at once if its tables have ended, else when the window reports that they have.
void Application::deleteFrameOnceEnded(MainWindowWrapper *frame)
{
    MainWindow *window = windowOf(frame);
    if (!window || window->tablesEnded()) {
        frame->deleteLater();
        return;
    }
    connect(window, &MainWindow::tablesEndedSignal, frame, &QObject::deleteLater,
            Qt::SingleShotConnection);
}

// Waits for one window at a time: it connects to the first whose tables are still ending and
// returns, and the signal brings it back to scan again. With two such windows it waits at most
// twice, then exits.
void Application::exitOnceWindowsEnded()
{
    // A window opened meanwhile keeps the program; its own close comes back here.
    if (!wrappers.isEmpty())
        return;
    QList<MainWindowWrapper *> frames = retiredWrappers;
    for (const QPointer<MainWindowWrapper> &frame : std::as_const(closedWrappers))
        frames.append(frame.data());
    for (MainWindowWrapper *frame : std::as_const(frames)) {
        MainWindow *window = windowOf(frame);
        if (window && !window->tablesEnded()) {
            window->endTablesInTurns();
            connect(window, &MainWindow::tablesEndedSignal, this,
                    &Application::exitOnceWindowsEnded, Qt::SingleShotConnection);
            return;
        }
    }
    // The exit is put off a turn so that the close or signal handler that led here returns first.
    QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
}

void Application::closeProgram()
{
    // All windows are captured together before the first one closes; a later capture would hold
    // only those still open.
    editorSessionJson();
    if (!configCaptured && currentMainWindow) {
        captureConfigFrom(currentMainWindow);
        configCaptured = true;
    }
    // A copy, because each close can lead to removeMainWindow, which takes entries out of
    // wrappers.
    const QList<QPointer<MainWindowWrapper>> frames = wrappers;
    for (const QPointer<MainWindowWrapper> &frame : frames) {
        if (frame && !frame->close())
            break;
    }
    // A refused close leaves windows open. If the second of three refuses, two remain, and
    // clearing the flags lets the next close capture those two afresh.
    if (!wrappers.isEmpty()) {
        sessionCaptured = false;
        configCaptured = false;
    }
}

void Application::closeMainWindowLater(MainWindow *window)
{
    for (const QPointer<MainWindowWrapper> &frame : std::as_const(wrappers)) {
        if (frame && windowOf(frame) == window) {
            // The frame is the timer's context object, so the call is dropped if the frame is
            // destroyed first. A window without a listed frame is closed directly below.
            QTimer::singleShot(0, frame, &MainWindowWrapper::onCloseButtonClicked);
            return;
        }
    }
    if (window)
        QTimer::singleShot(0, window, [window] { window->close(); });
}

bool Application::event(QEvent *event)
{
    if (event->type() == QEvent::Quit) {
        // Captured before the base class handles the quit, since windows may close while it does.
        editorSessionJson();
        const bool result = QApplication::event(event);
        // An event left unaccepted means the quit was refused, so the capture is dropped and a
        // later close takes a new one.
        if (!event->isAccepted())
            sessionCaptured = false;
        return result;
    }
    if (event->type() == QEvent::FileOpen) {
        const QString path = static_cast<QFileOpenEvent *>(event)->file();
        if (!path.isEmpty())
            pendingOpenRequests.append(path);
        // Before the program is ready the path just waits in the queue; during a drain the running
        // loop picks it up, so neither case needs a timer.
        if (readyForOpenRequests && !drainingOpenRequests)
            QTimer::singleShot(0, this, &Application::processPendingOpenRequests);
        event->accept();
        return true;
    }
    return QApplication::event(event);
}

void Application::processPendingOpenRequests()
{
    // Checked again because several events can each queue a call before the first one runs; a call
    // that comes late finds the queue empty.
    if (!readyForOpenRequests || drainingOpenRequests)
        return;
    drainingOpenRequests = true;
    // Clears the flag on every way out of the method; left set, it would block all later requests.
    const auto clearGuard = qScopeGuard([this] { drainingOpenRequests = false; });
    while (!pendingOpenRequests.isEmpty()) {
        // Taken off the queue before it is handled, so a path is not served twice, and paths added
        // meanwhile follow in order of arrival.
        const QString path = pendingOpenRequests.takeFirst();
        if (!currentMainWindow)
            addMainWindow();
        if (isPluginPackagePath(path))
            onPluginInstallRequested({ path });
        else if (currentMainWindow)
            currentMainWindow->openFile(path);
    }
}
