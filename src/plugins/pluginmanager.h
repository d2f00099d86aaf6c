#pragma once

#include "commands/command.h"
#include "core/settingenums.h"
#include "plugins/plugininfo.h"
#include "settings/setting.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <atomic>
#include <functional>

class MainWindow;
class PluginInterface;
class QAction;
class QJsonObject;
class QMenu;
class QPluginLoader;
class QTranslator;

// The one owner of the installed plug-ins of the running program: loads them at start-up with
// a record that survives a crash during a load, keeps why each folder failed, releases the
// plug-ins of a folder that is about to be replaced, translates them and unloads them at the
// end. It lives on the GUI thread and has no lock: whatever runs elsewhere reaches it by a
// blocking queued call. Installation, removal and the rows are virtual, as are the others a
// test manager scripts.
class PluginManager : public QObject
{
    Q_OBJECT

public:
    // Answers a fraction from 0 to 1 with whether to go on.
    using ProgressCallback = std::function<bool(float fraction)>;

    // The application is the host every plug-in is initialised with and the object the
    // configuration and data folders are published on; it becomes the parent.
    explicit PluginManager(QObject *application = nullptr);
    ~PluginManager() override;

    // 16 (the current language) is kept as English.
    void setLanguage(LanguageType language);
    LanguageType language() const { return currentLanguage; }

    // The number of plug-ins this call loaded.
    int loadAllPlugins();
    // The folder's signature is checked first unless the caller has just checked it.
    bool loadPlugin(const QString &folder, QString *error = nullptr, bool verified = false);
    virtual bool retryPlugin(const QString &id, QString &error);
    // In load order.
    virtual QList<PluginInterface *> loadedPlugins() const;
    PluginInterface *findLoadedPlugin(const QString &name) const;
    bool isLoadedPluginFolder(const QString &folder) const;
    // The plug-ins leave service; their libraries stay loaded until unloadAllPlugins, since
    // objects they made may still be in use.
    void releasePluginsInFolder(const QString &folder);
    void unloadAllPlugins();
    // Clean folder path to the text of its last failed load.
    QMap<QString, QString> loadErrors() const { return folderLoadErrors; }

    bool installPluginTranslations(const QString &folder, const QString &name);
    void reloadPluginTranslations();
    void removePluginTranslators();
    void retranslatePluginActions();

    virtual void populatePluginsMenu(QMenu *menu);
    // The paths no plug-in took; each plug-in that accepts some receives them with the window.
    QStringList handleExternalFileDrops(const QStringList &paths, MainWindow *window);
    // Runs on the calling thread, any thread: what touches the manager's lists runs on the
    // manager's thread, which must serve events meanwhile. False with the reason in error, or
    // with error untouched when the callback cancelled at one of the fixed points. Until the new
    // copy is complete, an installed copy stays loaded and on disk.
    virtual bool installPlugin(const QString &path, QString *error, ProgressCallback progress);
    virtual bool uninstallPlugin(const QString &id, QString &error);
    virtual QList<PluginInfo> pluginInfoList() const;
    virtual QVector<Command> registerPluginCommands();
    virtual QList<Setting> pluginSettings();

    // Whether "--disable-plugins" stands before "--" in the arguments after the program's.
    static bool pluginsDisabledBy(const QStringList &arguments);

Q_SIGNALS:
    void pluginInstalledSignal(const QString &id);

private:
    // Out of service by its name; its library stays loaded with the retired ones.
    void releasePlugin(const QString &name);
    // The folder of the plug-in an id names, and the name it is loaded under when it is.
    QString findPluginToRemove(const QString &id, QString *loadedName) const;

    bool installPluginFolder(const QString &root, const QJsonObject &manifest, const QString &id,
                             QString *error, const ProgressCallback &progress);
    bool installDependencyPackage(const QString &root, const QJsonObject &manifest,
                                  const QString &id, QString *error,
                                  const ProgressCallback &progress);
    // The copies the installation replaces leave service and disk; false when one can neither
    // be deleted nor flagged.
    // Every installed copy of the plug-in but the one at kept.
    bool retireInstalledCopies(const QString &pluginsFolder, const QString &id, const QString &kept,
                               QString *error);
    void announceInstalled(const QString &id);

    QMap<QString, QString> folderLoadErrors;
    // Staging folders of running installations must survive a load pass meanwhile.
    std::atomic<int> runningInstalls { 0 };
    QObject *application = nullptr;
    QMap<QString, QPluginLoader *> loaders;
    QList<QPluginLoader *> retiredLoaders;
    QList<PluginInterface *> plugins;
    QMap<QString, QString> pluginFolders;
    QMap<QMenu *, QList<QAction *>> menuEntries;
    QList<QTranslator *> translators;
    LanguageType currentLanguage = ENGLISH;
};

// pluginsDisabledBy on the process arguments.
bool pluginsDisabledByCommandLine();
// Loose libraries are left where they are; each is reported once. Always 0.
int moveLoosePluginLibraries(const QString &pluginsFolder);
QString pluginStartupRecordsLocation();
// The plug-in folders directly under the plug-ins folder, in the order the file system lists
// them; links are left out. Loading, retry, the manager rows and removal all walk this list.
QStringList pluginSubfolders(const QString &pluginsFolder);
