#pragma once

#include "app/singleapplication.h"
#include "commands/commandtable.h"
#include "core/extensiondata.h"
#include "core/mainwindowconfig.h"
#include "settings/settings.h"
#include "ui/theme.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class AboutWidget;
class MainWindow;
class MainWindowWrapper;

// The one process-wide object: the settings, the commands, the file-extension defaults and the
// list of main windows with their frames. Only the primary instance opens windows; a later
// start hands its command line to it.
class Application : public SingleApplication
{
    Q_OBJECT

public:
    // The single-instance values settle the role; a secondary instance stops before it
    // touches any preference file or window.
    Application(int &argc, char **argv, bool allowSecondary, int instanceOptions, int timeoutMs);
    ~Application() override;

    // A window with the given files, shown or not; its settings come from the source window
    // when given, else from the defaults.
    MainWindow *createMainWindow(const QStringList &files, bool show, MainWindow *source);
    MainWindow *currentWindow() const;
    MainWindowWrapper *currentFrame() const;
    QList<MainWindow *> windows() const;

    // Parses a command line (program path first) and applies it to the current window.
    void processArguments(const QStringList &arguments);
    // The paths no plug-in took; without a plug-in manager all of them.
    QStringList routeDroppedFilesToPlugins(const QStringList &paths, MainWindow *window);

    QString workingDirectory() const { return workingFolder; }
    void setWorkingDirectory(const QString &folder) { workingFolder = folder; }

public Q_SLOTS:
    void addMainWindow(const QStringList &files = QStringList());
    void removeMainWindow();
    void onPluginInstallRequested(const QStringList &paths);
    // A command line handed over by a later start: a new window, or its files and options.
    void onMessageReceived(quint32 instanceId, const QByteArray &message);

private:
    // The window a frame holds; the frame owns it, so each frame names its window.
    static MainWindow *windowOf(const MainWindowWrapper *frame);

    QPointer<MainWindowWrapper> currentWrapper;
    QList<QPointer<MainWindowWrapper>> wrappers;
    QList<MainWindowWrapper *> retiredWrappers;
    QList<QPointer<MainWindowWrapper>> closedWrappers;
    Settings settings;
    CommandTable commandTable;
    ExtensionDataVec fileExtensions;
    int storedWindowState = 0;
    QString workingFolder;
    Theme theme;

    // Shell services: the command window and the file manager, the About window, and event
    // delivery with the interaction trace and the text fields' menus.
public Q_SLOTS:
    void openExternalTerminalToFilesDirectory(const QString &path);
    void showRevealFileInFileSystem(const QString &path);

public:
    // A new About window over the current window, every time.
    AboutWidget *aboutWindow(const Settings &windowSettings);
    bool notify(QObject *receiver, QEvent *event) override;
    // The theme the text fields' menus are styled with: the application's, or the settings'
    // until one is applied.
    Theme menuTheme() const;

private:
    void styleTextFieldMenu(QObject *receiver);
};

// The folder a terminal opens in for a file or folder path; empty when none is left.
QString terminalFolderForPath(const QString &path);

// Names the program for Qt before the application object exists.
void setApplicationIdentity();
// On Windows: default window activation, and dark mode for the style but not the frames.
void applyWindowsPlatformBehaviour(QGuiApplication &application);
