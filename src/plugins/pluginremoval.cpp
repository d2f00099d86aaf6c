#include "core/utilities_folders.h"
#include "plugins/pluginfolders.h"
#include "plugins/pluginmanager.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonObject>

namespace {

QString manifestPluginId(const QString &folder)
{
    QJsonObject manifest;
    readPluginJsonObject(QDir(folder).filePath(QStringLiteral("manifest.json")), manifest);
    return manifest.value(QLatin1String("plugin_id")).toString();
}

// The manager page hands over the manifest's id as written, so the match is exact: an id in
// another case names another plug-in.
bool namesPlugin(const QString &id, const QString &folder, const QString &name)
{
    return manifestPluginId(folder) == id || name == id;
}

} // namespace

QString PluginManager::findPluginToRemove(const QString &id, QString *loadedName) const
{
    for (auto it = pluginFolders.cbegin(); it != pluginFolders.cend(); ++it) {
        if (namesPlugin(id, it.value(), it.key())) {
            *loadedName = it.key();
            return it.value();
        }
    }
    for (const QString &folder : pluginSubfolders(Utilities::pluginsLocation())) {
        if (namesPlugin(id, folder, QFileInfo(folder).fileName()))
            return folder;
    }
    return {};
}

bool PluginManager::uninstallPlugin(const QString &id, QString &error)
{
    const QString notFound = PluginManagerText::tr("Plugin not found: ") + id;
    if (isPythonDependencyId(id)) {
        // The shared runtime alone; plug-ins that use it keep their folders and stay loaded.
        const QString python = pythonRuntimeLocation();
        if (!QFileInfo::exists(python)) {
            error = notFound;
            return false;
        }
        QString reason;
        if (!removePath(python, &reason)) {
            error = PluginManagerText::tr("Failed to remove shared Python files: ") + reason;
            return false;
        }
        return true;
    }

    QString loadedName;
    const QString folder = findPluginToRemove(id, &loadedName);
    if (folder.isEmpty()) {
        error = notFound;
        return false;
    }
    // Written first, so that whatever fails below is finished by the next start.
    if (!writeUninstallMarkers(id, &error))
        return false;
    if (!loadedName.isEmpty()) {
        releasePlugin(loadedName);
        reloadPluginTranslations();
    }
    if (!removePath(folder) && !markPluginFolderForRemoval(folder, id, &error))
        return false;
    if (!isUnsafePluginId(id)) {
        const QString config = pluginConfigLocation(id);
        if (QFileInfo::exists(config) && !removePath(config)) {
            error = PluginManagerText::tr("Failed to remove plugin config directory: ") + config;
            return false;
        }
    }
    return true;
}
