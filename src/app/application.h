#pragma once

#include "app/commandlinehandoff.h"
#include "app/singleapplication.h"
#include "commands/commandtable.h"
#include "core/extensiondata.h"
#include "core/mainwindowconfig.h"
#include "settings/settings.h"
#include "ui/theme.h"

#include <QHash>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QUrl>
#include <QVariantList>

#include <functional>
#include <memory>

class AboutWidget;
class MainWindow;
class MainWindowWrapper;
class PluginManager;
class PreferenceFileWriter;
class QFileSystemWatcher;
class QSettings;
class StagedIniFile;
class QThread;
class TableView;

// The one process-wide object: the settings, the commands, the file-extension defaults and the
// list of main windows with their frames. Only the primary instance opens windows; a later
// start hands its command line to it.
class Application : public SingleApplication
{
    Q_OBJECT
    // The main window that last had the focus, for the widget kit, which cannot know
    // MainWindow: the dialog centring falls back to it.
    Q_PROPERTY(QWidget *currentMainWindow READ currentMainWindowWidget)

public:
    // The single-instance values settle the role; a secondary instance stops before it
    // touches any preference file or window.
    Application(int &argc, char **argv, bool allowSecondary, int instanceOptions, int timeoutMs);
    ~Application() override;

    // A window with the given files, shown or not; its configuration comes from the source
    // window when given (else the last window), else from "Zelbrix.ini".
    MainWindow *createMainWindow(const QStringList &files, bool show, MainWindow *source);
    MainWindow *currentWindow() const;
    QWidget *currentMainWindowWidget() const;
    MainWindowWrapper *currentFrame() const;
    QList<MainWindow *> windows() const;
    // A theme for the whole program: the application's sheet and properties, then each of the
    // windows. The shown widgets take it at once; the windows paint the new colours in a later
    // turn of the loop, every shown table lays itself out once in the turn after, and the hidden
    // widgets take it over the turns after that, or as they are shown.
    static void installTheme(const Theme &chosen, const QList<MainWindow *> &windows);

    // Parses a command line (program path first) and applies it to the current window.
    void processArguments(const QStringList &arguments);
    // The paths no plug-in took; without a plug-in manager all of them.
    QStringList offerFilesToPlugins(const QStringList &paths, MainWindow *window);

    QString workingDirectory() const { return workingFolder; }
    void setWorkingDirectory(const QString &folder) { workingFolder = folder; }

public Q_SLOTS:
    void addMainWindow(const QStringList &files);
    void addMainWindow();
    void removeMainWindow();
    void onPluginInstallRequested(const QStringList &paths);
    // A command line handed over by a later start: a new window, or its files and options.
    void onMessageReceived(quint32 instanceId, const QByteArray &message);

private:
    void applyNextHandoff();

    // The window a frame holds; the frame owns it, so each frame names its window.
    static MainWindow *windowOf(const MainWindowWrapper *frame);
    // A closed window's tables end in turns of the loop: its frame goes after the last, and the
    // program ends once every closed window's tables are gone, so the end stops no turn long.
    void deleteFrameOnceEnded(MainWindowWrapper *frame);
    void exitOnceWindowsEnded();

    QPointer<MainWindowWrapper> currentWrapper;
    QList<QPointer<MainWindowWrapper>> wrappers;
    QList<MainWindowWrapper *> retiredWrappers;
    QList<QPointer<MainWindowWrapper>> closedWrappers;
    Settings settings;
    CommandTable commandTable;
    ExtensionDataVec fileExtensions;
    int storedWindowState = 0;
    QString workingFolder;
    // Hand-offs received and not yet applied, oldest first.
    QList<HandoffRequest> pendingHandoffs;
    bool handoffScheduled = false;
    Theme theme;

    // Shell services: the command window and the file manager, the About window, and event
    // delivery with the interaction trace and the text fields' menus.
public Q_SLOTS:
    void openExternalTerminalToFilesDirectory(const QString &path);
    void showRevealFileInFileSystem(const QString &path);

public Q_SLOTS:
    // A new About window over the current window, every time.
    AboutWidget *aboutWindow(const Settings &windowSettings);

public:
    bool notify(QObject *receiver, QEvent *event) override;
    // The theme the text fields' menus are styled with: the application's, or the settings'
    // until one is applied.
    Theme menuTheme() const;

private:
    void styleTextFieldMenu(QObject *receiver);

    // Start-up and shutdown, the window list, the configuration INI, the editor session and
    // the reactions to settings, preference files, theme, language and focus.
public:
    // The order of the day, month and year fields in the locale's short date format.
    static int dateOrderingOfLocale(const QLocale &locale);
    // A plug-in setting's key among all settings: its source, "|", its key in that source.
    static QString pluginSettingKey(const Setting &setting);

    bool isFirstRun() const { return firstRun; }
    bool preferenceVersionChanged() const { return versionChanged; }
    bool isStartingUp() const { return startingUp; }
    const Settings &applicationSettings() const { return settings; }
    const CommandTable &applicationCommands() const { return commandTable; }
    const ExtensionDataVec &applicationFileExtensions() const { return fileExtensions; }
    const Theme &applicationTheme() const { return theme; }
    const MainWindowConfig &storedConfiguration() const { return storedConfig; }
    bool isConfigDirty() const { return configDirty; }
    int storedWindowStateFlags() const { return storedWindowState; }
    QString updateIgnoreVersionText() const { return updateIgnoreVersion; }
    const QJsonObject &capturedEditorSession() const { return editorSession; }
    bool isSessionCaptured() const { return sessionCaptured; }
    QList<MainWindowWrapper *> retiredFrames() const { return retiredWrappers; }
    QStringList pendingOpenRequestPaths() const { return pendingOpenRequests; }
    PreferenceFileWriter *preferenceFileWriter() const { return preferenceWriter; }
    QFileSystemWatcher *preferenceFileWatcher() const { return preferenceWatcher; }
    // The configuration folder's "Editor Session.json".
    static QString editorSessionFilePath();

    // Fills the configuration from "Zelbrix.ini", the panel flags also into the settings.
    void loadConfig(MainWindowConfig &config);
    // Writes storedConfig to "Zelbrix.ini"; false, with the reason, when the old file stayed.
    bool writeConfigFile(QString *reason);

    void stopUpdateCheckThreads();
    void closeMainWindowLater(MainWindow *window);
    void processPendingOpenRequests();

    void editorSessionJson();
    void refreshClosingWindowSession(MainWindow *window);
    void saveEditorSession();
    // Restores the first window at once and every further one on a later turn of the event
    // loop; the start goes on (continueStartup) when the last one is made.
    void restoreEditorSession();
    // One message for every window and tab a restore left out.
    void reportSkippedSessionParts(int windows, int tabs);

    bool event(QEvent *event) override;

public Q_SLOTS:
    void closeProgram();
    void updateConfigFile(const MainWindowConfig &config);
    void onSettingUpdated(const Setting &setting);
    void onPreferenceChanged(const QString &path);
    void onFileExtensionOptionsUpdated(const ExtensionDataVec &extensions);
    void onThemeChanged(const Theme &newTheme);
    void onLanguageChanged(LanguageType language);
    void onMainWindowFocusChanged();
    void onQuit();
    void onPreferenceWriteFailed(const QString &path, const QString &reason);

private:
    void startPrimary();
    void loadPreferenceFiles();
    void applyFirstRunLocale();
    void finishStartup();
    // What follows the editor session's restore: the command line, tutorial, update check and
    // the queued open requests.
    void continueStartup();
    void restoreNextSessionWindow();
    void finishSessionRestore();
    // A message of the start, shown once the event loop runs.
    void showStartMessage(const QString &title, const QString &text);
    void watchPreferenceFiles();
    // Watches the path again: a file replaced by a rename is no longer watched on Linux.
    void rearmPreferenceWatch(const QString &path);
    // A preference file that kept its old content, and why.
    using FailedWrite = std::pair<QString, QString>;
    // The writes at the end of the run; each failure is added to the list.
    void writePreferenceFilesAtExit(QList<FailedWrite> &failures);
    // One message for every file in the list.
    void reportFailedPreferenceWrites(const QList<FailedWrite> &failures);
    void captureConfigFrom(MainWindow *window);
    void connectWindow(MainWindow *window, MainWindowWrapper *frame);
    // The core preference files, queued on the writer.
    void requestPreferenceFileWrite(const QString &name, std::function<bool(QString *error)> write);
    void requestSettingsFileWrite();
    void requestShortcutsFileWrite();
    void requestFileExtensionsFileWrite();
    int indexOfWindow(const MainWindow *window) const;

    QStringList pendingOpenRequests;
    bool readyForOpenRequests = false;
    bool drainingOpenRequests = false;
    bool startingUp = true;
    bool sessionCaptured = false;
    QJsonObject editorSession;
    // The session windows still to be made, and the index of the one to make current then
    // (-1: the session named none).
    QList<QJsonObject> pendingSessionWindows;
    int sessionActiveWindow = -1;
    QHash<const MainWindow *, int> sessionWindowIndex;
    QList<QPointer<MainWindow>> mainWindows;
    QPointer<MainWindow> currentMainWindow;
    PluginManager *pluginManager = nullptr;
    QFileSystemWatcher *preferenceWatcher = nullptr;
    PreferenceFileWriter *preferenceWriter = nullptr;
    // "Zelbrix.ini" as the start read it, and why it was not read when it was refused: a
    // refused file is left as it is at the end.
    std::unique_ptr<StagedIniFile> configIni;
    MainWindowConfig storedConfig;
    bool configDirty = false;
    bool configCaptured = false;
    QString preferenceFileVersion;
    QString updateIgnoreVersion;
    QList<QThread *> updateCheckThreads;
    bool firstRun = false;
    bool versionChanged = false;
    // Tests reach the master copies through it.
    friend class ApplicationTestAccess;

    // Update check
public:
    // The base address of the version service from "main/update_server_url" of the INI: https,
    // or http to this machine. Without an accepted one the check is off.
    void readUpdateServerAddress();
    static QUrl acceptedUpdateBase(const QString &text);
    QUrl updateServerBase() const { return updateBase; }
    int runningUpdateChecks() const { return int(updateCheckThreads.size()); }

public Q_SLOTS:
    void checkForUpdates(bool startup = false, const QString &ignoredVersion = QString());
    void newVersionWindow(const QString &version);
    void sameVersionWindow();
    void onNetworkError(const QString &message);
    void onDownloadButtonClicked();

private:
    QUrl updateBase;
    QString announcedUpdateVersion;
    // End of update check
    // Tabs dragged out of a window into a window of their own.
public:
    struct ScreenArea
    {
        QRect geometry;
        QRect available;
    };
    // The rectangle moved, and shrunk where it is larger, into the available area of the
    // screen at the position (else at its centre, else the first, primary, screen); an invalid
    // rectangle, or no screen, leaves it as it is.
    static QRect clampToScreen(const QRect &rect, QPoint position,
                               const QList<ScreenArea> &screens);
    static QList<ScreenArea> screenAreas();
    // The table goes to a new window placed so that its tab lies under the drop position; a
    // source left without tables closes through its close path.
    MainWindow *addMainWindowWithTable(MainWindow *source, TableView *view, QPoint globalPosition,
                                       QPoint hotSpot);

public Q_SLOTS:
    void addMainWindowWithTable(TableView *view, QPoint globalPosition, QPoint hotSpot);
    // Plug-ins: installing and removing them, and their commands, settings and pages in every
    // window.
public:
    PluginManager *plugins() const { return pluginManager; }
    // Takes the manager as a child; the one it replaces is deleted.
    void setPluginManager(PluginManager *manager);
    // Cancelled: the user pressed Cancel and the installation stopped, which needs no message.
    enum class PluginInstallOutcome { Installed, Failed, Cancelled };
    PluginInstallOutcome installPluginWithProgress(const QString &path, QString *error = nullptr);
    void syncPluginCommands(bool fullRefresh);
    void refreshPluginPanels(MainWindow *window);
    Q_INVOKABLE void refreshPluginUi();
    Q_INVOKABLE void refreshPluginMenusAndCommandsOnly();
    bool isInstallingPlugins() const { return installRunning; }
    // The plug-in sources of the commands, then of the settings: trimmed, in small letters,
    // each once in order of first appearance, never empty nor "core".
    static QStringList pluginSources(const QVector<Command> &commands,
                                     const QList<Setting> &pluginSettings);

    Q_INVOKABLE int promptShortcutConflictAction(const QString &owner, const QString &stableId,
                                                 const QString &commandName,
                                                 const QString &shortcut, int requiredContext,
                                                 const QString &executionHost,
                                                 const QString &previousStableId);
    Q_INVOKABLE void openShortcutConflictEditor(const QString &owner, const QString &stableId,
                                                const QString &commandName);
    void syncPluginShortcutDisplays();
    Q_INVOKABLE QStringList commandShortcutForHost(const QString &owner,
                                                   const QString &executionHost,
                                                   const QString &commandName);
    Q_INVOKABLE QVariantList editorLauncherCommandOptionMaps();
    Q_INVOKABLE bool triggerEditorLauncherCommandOption(const QString &response);
    Q_INVOKABLE QString pluginTextEditorSetting();
    // The active window, else the current one when shown, else the first shown; null for none.
    MainWindow *pluginTargetWindow() const;
    // The prompt's list of the commands the candidate's key would reach; empty for none.
    QString shortcutConflictText(const Command &candidate, const QString &previousStableId) const;

public Q_SLOTS:
    void onShortcutUpdated(const Command &command);
    void onPluginCommandShortcutUpdated(const QString &owner, const QString &stableId,
                                        const QString &shortcut);
    void onPluginUninstallRequested(const QString &id);
    void onPluginRetryRequested(const QString &id);
    void onPreferencesWindowOpened();

private:
    void connectPluginSignals(MainWindow *window);
    // A new window's plug-ins menu and plug-in pages.
    void addPluginUi(MainWindow *window);
    void installPackages(const QStringList &paths);
    void refreshPluginsPage(MainWindow *window);
    bool pluginSyncRunning = false;
    bool pluginSyncRerun = false;
    bool pluginFullRefreshPending = false;
    // Two installs at once would share the manager and its folders: later requests wait.
    bool installRunning = false;
    QList<QStringList> queuedInstalls;
};

// The folder a terminal opens in for a file or folder path; empty when none is left.
QString terminalFolderForPath(const QString &path);

// Names the program for Qt before the application object exists.
void setApplicationIdentity();
// On Windows: default window activation, and dark mode for the style but not the frames.
void applyWindowsPlatformBehaviour(QGuiApplication &application);
