#pragma once

#include "commands/command.h"
#include "core/settingenums.h"
#include "plugins/plugininfo.h"
#include "settings/setting.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>

#include <functional>

class MainWindow;
class QMenu;

// Installs, loads, retries and removes plug-in packages and knows what each loaded plug-in
// contributes. Packages are signed; until the loader that verifies them (pluginverification.h)
// takes this manager's place, it loads nothing and installs nothing, and every operation is
// virtual so that it can.
class PluginManager : public QObject
{
    Q_OBJECT

public:
    // Answers a fraction from 0 to 1 with whether to go on.
    using ProgressCallback = std::function<bool(double fraction)>;

    explicit PluginManager(QObject *parent = nullptr);

    // 16 (the current language) is kept as English.
    virtual void setLanguage(LanguageType language);
    LanguageType language() const { return currentLanguage; }
    virtual void loadAllPlugins();
    virtual void populatePluginsMenu(QMenu *menu);
    // The paths no plug-in took; each plug-in that accepts some receives them with the window.
    virtual QStringList routeDroppedFiles(const QStringList &paths, MainWindow *window);
    // Runs on the calling thread; false with a readable error when nothing was installed.
    virtual bool installPlugin(const QString &path, QString &error, ProgressCallback progress);
    virtual bool uninstallPlugin(const QString &id, QString &error);
    virtual bool retryPlugin(const QString &id, QString &error);
    virtual QList<PluginInfo> pluginInfoList() const;
    // In load order.
    virtual QList<QObject *> loadedPlugins() const;
    virtual QVector<Command> registerPluginCommands();
    virtual QList<Setting> pluginSettings();

    // Whether "--disable-plugins" stands before "--" in the arguments.
    static bool pluginsDisabledBy(const QStringList &arguments);

protected:
    // The error of an id no plug-in has.
    static QString unknownPluginError(const QString &id);

private:
    LanguageType currentLanguage = ENGLISH;
};
