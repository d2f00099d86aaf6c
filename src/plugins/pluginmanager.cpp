#include "plugins/pluginmanager.h"

#include "plugins/plugininterfaces.h"

#include <QCoreApplication>
#include <QFileInfo>

PluginManager::PluginManager(QObject *parent) : QObject(parent) { }

void PluginManager::setLanguage(LanguageType language)
{
    currentLanguage = language == CURRENT_LANGUAGE ? ENGLISH : language;
}

void PluginManager::loadAllPlugins()
{
    // Nothing is installed that could be loaded; see installPlugin.
}

void PluginManager::populatePluginsMenu(QMenu *) { }

QStringList PluginManager::routeDroppedFiles(const QStringList &paths, MainWindow *window)
{
    QStringList remaining = paths;
    const QList<QObject *> plugins = loadedPlugins();
    for (QObject *plugin : plugins) {
        auto *drop = qobject_cast<PluginExternalFileDropInterface *>(plugin);
        if (!drop)
            continue;
        QStringList taken;
        for (const QString &path : std::as_const(remaining)) {
            if (drop->acceptsExternalFile(path))
                taken.append(path);
        }
        if (taken.isEmpty())
            continue;
        for (const QString &path : std::as_const(taken))
            remaining.removeOne(path);
        drop->handleExternalFiles(taken, window);
    }
    return remaining;
}

bool PluginManager::installPlugin(const QString &path, QString &error, ProgressCallback)
{
    error = QCoreApplication::translate("PluginManager",
                                        "\"%1\" was not installed: this version cannot verify "
                                        "signed plugin packages.")
                .arg(QFileInfo(path).fileName());
    return false;
}

bool PluginManager::uninstallPlugin(const QString &id, QString &error)
{
    error = unknownPluginError(id);
    return false;
}

bool PluginManager::retryPlugin(const QString &id, QString &error)
{
    error = unknownPluginError(id);
    return false;
}

QList<PluginInfo> PluginManager::pluginInfoList() const { return {}; }

QList<QObject *> PluginManager::loadedPlugins() const { return {}; }

QVector<Command> PluginManager::registerPluginCommands() { return {}; }

QList<Setting> PluginManager::pluginSettings() { return {}; }

bool PluginManager::pluginsDisabledBy(const QStringList &arguments)
{
    for (const QString &argument : arguments) {
        if (argument == QLatin1String("--"))
            return false;
        if (argument == QLatin1String("--disable-plugins"))
            return true;
    }
    return false;
}

QString PluginManager::unknownPluginError(const QString &id)
{
    return QCoreApplication::translate("PluginManager", "No plugin with the id \"%1\" is installed.")
        .arg(id);
}
