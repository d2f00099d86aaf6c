#include "app/application.h"

#include "app/commandlinehandoff.h"
#include "app/openeditoroptions.h"
#include "app/singleinstanceprotocol.h"
#include "core/runroot.h"
#include "core/utilities_appinfo.h"
#include "mainwindow/mainwindow.h"
#include "panes/terminalwidget.h"
#include "settings/fileextensions.h"
#include "ui/mainwindowwrapper.h"

#include <QDir>
#include <QTimer>

#ifdef Q_OS_WIN
#include <QtGui/private/qguiapplication_p.h>
#endif

namespace {

constexpr int maximisedWindowState = 2;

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
    // Relative command-line paths mean the folder the program was started in.
    workingFolder = QDir::currentPath();
    if (isSecondary())
        return;
    connect(this, &SingleApplication::receivedMessageSignal, this, &Application::onMessageReceived);
    QDir::setCurrent(QDir::home().absolutePath());
    // The terminal lies below the windows, so it asks through this which pane is the active one.
    TerminalWidget::setActivePaneSource([this]() -> PaneView * {
        const MainWindow *window = currentWindow();
        return window ? window->activePaneView() : nullptr;
    });

    MainWindow *first = createMainWindow(QStringList(), false, nullptr);
    currentWrapper->showWindow((storedWindowState & maximisedWindowState) != 0);
    currentWrapper->raise();
    currentWrapper->activateWindow();
    processEvents();
    if (first)
        processArguments(QCoreApplication::arguments());
}

Application::~Application()
{
    TerminalWidget::setActivePaneSource({});
    const QList<QPointer<MainWindowWrapper>> open = wrappers;
    for (const QPointer<MainWindowWrapper> &frame : open)
        delete frame.data();
    qDeleteAll(retiredWrappers);
    // A last frame whose deferred deletion the ended event loop never ran.
    for (const QPointer<MainWindowWrapper> &frame : std::as_const(closedWrappers))
        delete frame.data();
}

MainWindow *Application::windowOf(const MainWindowWrapper *frame)
{
    return frame ? static_cast<MainWindow *>(frame->framedWindow()) : nullptr;
}

MainWindow *Application::currentWindow() const
{
    return windowOf(currentWrapper);
}

MainWindowWrapper *Application::currentFrame() const
{
    return currentWrapper;
}

QList<MainWindow *> Application::windows() const
{
    QList<MainWindow *> list;
    for (const QPointer<MainWindowWrapper> &frame : wrappers) {
        if (MainWindow *window = windowOf(frame))
            list.append(window);
    }
    return list;
}

MainWindow *Application::createMainWindow(const QStringList &files, bool show, MainWindow *source)
{
    if (!source && !wrappers.isEmpty())
        source = windowOf(wrappers.constLast());
    const MainWindowConfig config = source ? source->mainWindowConfig() : MainWindowConfig();
    MainWindow *window = nullptr;
    auto *frame = new MainWindowWrapper([&]() -> FramedWindowInterface * {
        window = new MainWindow(settings, commandTable, fileExtensions, config);
        return window;
    });
    currentWrapper = frame;
    wrappers.append(frame);
    if (!files.isEmpty())
        window->openFiles(files);
    connect(frame, &MainWindowWrapper::mainWindowClosedSignal, this,
            &Application::removeMainWindow);
    if (show)
        frame->showWindow(false);
    return window;
}

void Application::addMainWindow(const QStringList &files)
{
    // A window that asks for another passes on its own configuration.
    createMainWindow(files, true, qobject_cast<MainWindow *>(sender()));
}

void Application::removeMainWindow()
{
    auto *frame = qobject_cast<MainWindowWrapper *>(sender());
    if (frame && wrappers.removeOne(frame)) {
        if (wrappers.isEmpty()) {
            currentWrapper = nullptr;
            closedWrappers.append(frame);
            frame->deleteLater();
        } else {
            if (frame == currentWrapper || !wrappers.contains(currentWrapper))
                currentWrapper = wrappers.constFirst();
            frame->retire();
            retiredWrappers.append(frame);
        }
    }
    if (wrappers.isEmpty())
        QTimer::singleShot(0, this, [] { QCoreApplication::exit(0); });
}

void Application::processArguments(const QStringList &arguments)
{
    if (arguments.size() < 2)
        return;
    OpenEditorOptions options;
    parseOpenEditorOptions(arguments, workingFolder, options);
    MainWindowWrapper *frame = currentWrapper;
    MainWindow *window = windowOf(frame);
    if (!window)
        return;
    if (options.widthGiven || options.heightGiven) {
        const int width = options.widthGiven ? options.width : frame->width();
        const int height = options.heightGiven ? options.height : frame->height();
        frame->resizeWindow(width, height, false);
    }
    if (options.xGiven || options.yGiven) {
        const QPoint at = frame->pos();
        frame->moveWindow(options.xGiven ? options.x : at.x(), options.yGiven ? options.y : at.y());
    }
    // Folders wait for the side bar, which holds them.
    if (!options.files.isEmpty())
        window->openFiles(options.files, options);
    if (!options.pluginPackages.isEmpty())
        onPluginInstallRequested(options.pluginPackages);
    if (options.gotoGiven) {
        const QPointer<MainWindow> target(window);
        const QString cell = options.gotoCell;
        QTimer::singleShot(0, this, [target, cell] {
            if (target)
                target->onGoToCellPromptResponseReceived(cell);
        });
    }
    frame->activateWindow();
}

QStringList Application::routeDroppedFilesToPlugins(const QStringList &paths, MainWindow *window)
{
    // No plug-in manager exists yet, so no plug-in takes any path.
    Q_UNUSED(window);
    return paths;
}

void Application::onPluginInstallRequested(const QStringList &paths)
{
    // Installing needs the plug-in manager; without one the request does nothing.
    Q_UNUSED(paths);
}

void Application::onMessageReceived(quint32 instanceId, const QByteArray &message)
{
    const HandoffRequest request = parseHandoffMessage(message);
    if (request.setsWorkingDirectory)
        workingFolder = request.workingDirectory;
    qCDebug(lcSingleInstance).noquote()
        << QStringLiteral("received arguments [%1] in %2 from instance %3")
               .arg(request.arguments.join(QStringLiteral(", ")), workingFolder)
               .arg(instanceId);
    if (request.newWindow)
        addMainWindow(QStringList());
    else
        processArguments(request.arguments);
}
