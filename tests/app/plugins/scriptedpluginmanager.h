#pragma once

#include "plugins/plugininterfaces.h"
#include "plugins/pluginmanager.h"

#include <QAtomicInt>
#include <QHash>
#include <QMutex>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>

// The part of a plug-in every scenario plug-in shares; the rest is its own interface.
class ScriptedPlugin : public QObject, public PluginInterface
{
    Q_OBJECT
    Q_INTERFACES(PluginInterface)

public:
    bool initialize(QObject *) override { return true; }
    QString name() const override { return objectName(); }
    void shutdown() override { }
    QList<QAction *> actions() const override { return {}; }
};

// A plug-in manager for tests: the plug-in objects, commands, settings and rows are the test's,
// and each install follows a script, so no package is ever read.
class ScriptedPluginManager : public PluginManager
{
    Q_OBJECT

public:
    struct InstallScript
    {
        bool succeeds = true;
        QString error;
        // How long the install takes, in steps of 50 ms with a progress report each.
        int durationMs = 100;
        // After this many milliseconds the install calls into the GUI thread and waits, as a
        // real installer does when it loads the plug-in; the hook runs there. -1: never.
        int callGuiAfterMs = -1;
        std::function<void()> onGuiThread;
    };

    explicit ScriptedPluginManager(QObject *parent = nullptr) : PluginManager(parent) { }
    // A scenario hands its test plug-ins over with the list.
    ~ScriptedPluginManager() override { qDeleteAll(plugins); }

    // The script of a package, by its file name.
    QHash<QString, InstallScript> installs;
    QHash<QString, QString> retryErrors;
    QList<PluginInterface *> plugins;
    QVector<Command> commands;
    QList<Setting> settings;
    QList<PluginInfo> rows;
    // Runs at the start of each registerPluginCommands, on the GUI thread.
    std::function<void()> onRegister;

    int registerCalls = 0;
    int retryCalls = 0;
    // "start a.zbrx-plugin", "end a.zbrx-plugin", ... in the order they happened.
    QStringList events() const;
    int mostAtOnce() const { return peak.loadRelaxed(); }
    // The percentages the installs reported, as the dialog's callback received them.
    QList<double> reportedFractions() const;

    bool installPlugin(const QString &path, QString *error, ProgressCallback progress) override;
    bool uninstallPlugin(const QString &id, QString &error) override;
    bool retryPlugin(const QString &id, QString &error) override;
    QList<PluginInfo> pluginInfoList() const override { return rows; }
    QList<PluginInterface *> loadedPlugins() const override { return plugins; }
    QVector<Command> registerPluginCommands() override;
    QList<Setting> pluginSettings() override { return settings; }

private:
    void record(const QString &event);
    mutable QMutex mutex;
    QStringList eventLog;
    QList<double> fractions;
    QAtomicInt running;
    QAtomicInt peak;
};

// A plug-in with utilities pages: each call hands out fresh pages under the listed ids, so a
// repeated id is one the window must refuse.
class UtilitiesPanelPlugin : public ScriptedPlugin, public PluginUtilitiesPanelInterface
{
    Q_OBJECT
    Q_INTERFACES(PluginUtilitiesPanelInterface)

public:
    QStringList tabIds;
    int calls = 0;
    QList<QPointer<QWidget>> pages;
    QVector<PluginUtilitiesTab> utilitiesTabs(MainWindow *window) override;
};

class TextEditorPanelPlugin : public ScriptedPlugin, public PluginTextEditorPanelInterface
{
    Q_OBJECT
    Q_INTERFACES(PluginTextEditorPanelInterface)

public:
    QStringList tabIds;
    QList<QPointer<QWidget>> pages;
    QVector<PluginTextEditorTab> textEditorTabs(MainWindow *window) override;
};

// Stores shortcuts or passes them on, as told; every offer lands in the shared log.
class ShortcutPersistencePlugin : public ScriptedPlugin, public PluginShortcutPersistenceInterface
{
    Q_OBJECT
    Q_INTERFACES(PluginShortcutPersistenceInterface)

public:
    ShortcutPersistencePlugin(const QString &name, bool stores, QStringList *log)
        : name(name), stores(stores), log(log) { }
    bool persistShortcut(const QString &stableId, const QString &shortcut) override;

private:
    QString name;
    bool stores;
    QStringList *log;
};

class ShortcutDisplayPlugin : public ScriptedPlugin, public PluginShortcutDisplaySyncInterface
{
    Q_OBJECT
    Q_INTERFACES(PluginShortcutDisplaySyncInterface)

public:
    int syncs = 0;
    void syncShortcutDisplay() override { ++syncs; }
};

// Takes the dropped files with the given suffix.
class FileDropPlugin : public ScriptedPlugin, public PluginExternalFileDropInterface
{
    Q_OBJECT
    Q_INTERFACES(PluginExternalFileDropInterface)

public:
    explicit FileDropPlugin(const QString &suffix) : suffix(suffix) { }
    QStringList handled;
    bool canHandleExternalFile(const QString &path) override { return path.endsWith(suffix); }
    void handleExternalFiles(const QStringList &paths, MainWindow *) override { handled += paths; }

private:
    QString suffix;
};
