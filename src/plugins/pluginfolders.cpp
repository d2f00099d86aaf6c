#include "plugins/pluginfolders.h"

#include "core/runroot.h"
#include "core/utilities_folders.h"
#include "plugins/agentdocs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonValue>
#include <QSaveFile>

#include <limits>

namespace {

RemovePathFailure &removePathFailure()
{
    static RemovePathFailure failure;
    return failure;
}

QString trimmedLower(const QString &text)
{
    return text.trimmed().toLower();
}

QString configPath(const QString &name)
{
    return QDir(Utilities::appConfigLocation()).filePath(name);
}

QString dataPath(const QString &name)
{
    return QDir(Utilities::appDataLocation()).filePath(name);
}

// Creates or truncates the file; the line end is the platform's, as for any text file.
bool writeMarkerFile(const QString &path, const QString &id)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return false;
    file.write(QStringLiteral("plugin_id=%1\n").arg(id).toUtf8());
    return file.commit();
}

bool removeOne(const QFileInfo &info)
{
    const QString path = info.absoluteFilePath();
    if (removePathFailure() && removePathFailure()(path))
        return false;
    if (info.isDir() && !info.isSymLink())
        return QDir().rmdir(path);
    return QFile::remove(path);
}

// Goes on past a failure so that as much as possible is gone, as a recursive removal does.
bool removeTree(const QFileInfo &folder)
{
    bool removed = true;
    const QFileInfoList entries
        = QDir(folder.absoluteFilePath())
              .entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isDir() && !entry.isSymLink())
            removed = removeTree(entry) && removed;
        else
            removed = removeOne(entry) && removed;
    }
    return removeOne(folder) && removed;
}

quint64 saturatingAdd(quint64 a, quint64 b, bool &overflow)
{
    if (a > std::numeric_limits<quint64>::max() - b) {
        overflow = true;
        return std::numeric_limits<quint64>::max();
    }
    return a + b;
}

quint64 folderSize(const QString &folder, bool &overflow)
{
    quint64 sum = 0;
    const QFileInfoList entries = QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden
                                                             | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        if (entry.isSymLink())
            continue;
        if (entry.isDir())
            sum = saturatingAdd(sum, folderSize(entry.absoluteFilePath(), overflow), overflow);
        else if (entry.isFile() && entry.size() > 0)
            sum = saturatingAdd(sum, quint64(entry.size()), overflow);
        if (overflow)
            break;
    }
    return sum;
}

} // namespace

bool failPluginOperation(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return false;
}

QString pluginLibraryRelativePath()
{
#ifdef Q_OS_WIN
    return QStringLiteral("bin/plugin.dll");
#else
    return QStringLiteral("bin/libplugin.so");
#endif
}

QString pluginValidationCachePath()
{
    return dataPath(QStringLiteral("plugin-validation-cache.json"));
}

QString pythonRuntimeLocation()
{
    return dataPath(QStringLiteral("python"));
}

QString pythonRuntimeManifestPath()
{
    return QDir(pythonRuntimeLocation()).filePath(QStringLiteral("manifest.json"));
}

QString pluginConfigLocation(const QString &id)
{
    const QString lowered = trimmedLower(id);
    const QString normalized = normalizedPluginId(lowered);
    return configPath(
        QStringLiteral("plugins/%1").arg(normalized.isEmpty() ? lowered : normalized));
}

QString uninstallMarkerLocation()
{
    return configPath(QStringLiteral("plugins/.uninstalled"));
}

QString uninstallMarkerPath(const QString &alias)
{
    return uninstallMarkerLocation() + u'/' + QStringLiteral("%1.uninstalled").arg(alias);
}

quint64 pathSizeBytes(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return 0;
    if (info.isFile())
        return info.size() > 0 ? quint64(info.size()) : 0;
    if (!info.isDir())
        return 0;
    bool overflow = false;
    return folderSize(info.absoluteFilePath(), overflow);
}

bool readPluginMetadataFile(const QString &path, QByteArray &bytes)
{
    const QFileInfo info(path);
    if (!info.isFile() || info.size() > maxPluginMetadataBytes)
        return false;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // Read no more than the bound even when the file grew since it was measured.
    bytes = file.read(maxPluginMetadataBytes + 1);
    return bytes.size() <= maxPluginMetadataBytes && file.error() == QFileDevice::NoError;
}

bool readPluginJsonObject(const QString &path, QJsonObject &object)
{
    QByteArray bytes;
    if (!readPluginMetadataFile(path, bytes))
        return false;
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return false;
    object = document.object();
    return true;
}

QStringList pluginIdAliases(const QString &id)
{
    QStringList aliases;
    const QString lowered = trimmedLower(id);
    if (lowered.isEmpty())
        return aliases;
    aliases << lowered;
    const QString normalized = normalizedPluginId(lowered);
    if (!normalized.isEmpty() && !aliases.contains(normalized))
        aliases << normalized;
    return aliases;
}

bool samePluginId(const QString &a, const QString &b)
{
    const QStringList others = pluginIdAliases(b);
    for (const QString &alias : pluginIdAliases(a)) {
        if (others.contains(alias))
            return true;
    }
    return false;
}

bool isUnsafePluginId(const QString &id)
{
    return id.isEmpty() || id == QLatin1String(".") || id == QLatin1String("..")
        || id.contains(u'/') || id.contains(u'\\') || id.contains(u':')
        || id.contains(QLatin1String(".."));
}

bool isPythonDependencyId(const QString &id)
{
    const QString lowered = trimmedLower(id);
    return lowered == QLatin1String("plugin.python-dependency")
        || lowered == QLatin1String("python-dependency") || lowered == QLatin1String("python");
}

bool isPythonDependencyPackage(const QJsonObject &manifest)
{
    if (isPythonDependencyId(manifest.value(QLatin1String("plugin_id")).toString()))
        return true;
    const QString role = manifest.value(QLatin1String("custom"))
                             .toObject()
                             .value(QLatin1String("package_role"))
                             .toString();
    return trimmedLower(role) == QLatin1String("python-dependency");
}

QString installedPluginId(const QString &folder)
{
    QJsonObject manifest;
    if (!readPluginJsonObject(QDir(folder).filePath(QStringLiteral("manifest.json")), manifest))
        return QString();
    return trimmedLower(manifest.value(QLatin1String("plugin_id")).toString());
}

QString pluginIdOfDirectory(const QString &folder, const QString &fallbackName)
{
    if (!folder.isEmpty()) {
        const QString id = installedPluginId(folder);
        if (!id.isEmpty())
            return id;
    }
    return trimmedLower(fallbackName).replace(u' ', u'_');
}

bool manifestHasCapability(const QJsonObject &manifest, const QString &capability)
{
    const QString wanted = trimmedLower(capability);
    if (wanted.isEmpty())
        return false;
    const QJsonArray capabilities = manifest.value(QLatin1String("capabilities")).toArray();
    for (const QJsonValue &value : capabilities) {
        if (trimmedLower(value.toVariant().toString()) == wanted)
            return true;
    }
    return false;
}

QString sha256Hex(const QByteArray &bytes)
{
    return hashHex(bytes);
}

QJsonObject loadPluginValidationCache()
{
    QJsonObject cache;
    if (!readPluginJsonObject(pluginValidationCachePath(), cache))
        return QJsonObject();
    const QJsonValue version = cache.value(QLatin1String("version"));
    if (!version.isDouble() || version.toDouble() != 1.0)
        return QJsonObject();
    return cache;
}

bool writeUninstallMarkers(const QString &id, QString *error)
{
    const QStringList aliases = pluginIdAliases(id);
    if (aliases.isEmpty())
        return true;
    const QString location = uninstallMarkerLocation();
    if (!QDir().mkpath(location)) {
        if (error)
            *error = PluginManagerText::tr("Failed to create plugin uninstall marker directory: %1")
                         .arg(location);
        return false;
    }
    for (const QString &alias : aliases) {
        if (isUnsafePluginId(alias))
            continue;
        const QString path = uninstallMarkerPath(alias);
        if (!writeMarkerFile(path, trimmedLower(id))) {
            if (error)
                *error = PluginManagerText::tr("Failed to write plugin uninstall marker: %1")
                             .arg(path);
            return false;
        }
    }
    return true;
}

void clearUninstallMarkers(const QString &id)
{
    for (const QString &alias : pluginIdAliases(id)) {
        if (!isUnsafePluginId(alias))
            QFile::remove(uninstallMarkerPath(alias));
    }
}

bool isPluginUninstallMarked(const QString &id)
{
    for (const QString &alias : pluginIdAliases(id)) {
        if (!isUnsafePluginId(alias) && QFileInfo::exists(uninstallMarkerPath(alias)))
            return true;
    }
    return false;
}

bool markPluginFolderForRemoval(const QString &folder, const QString &id, QString *error)
{
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = PluginManagerText::tr("Failed to mark plugin for removal: %1").arg(folder);
        return false;
    }
    const QString path = QDir(folder).filePath(QStringLiteral(".pending-uninstall"));
    if (!writeMarkerFile(path, id)) {
        if (error)
            *error = PluginManagerText::tr("Failed to mark plugin for removal: %1").arg(path);
        return false;
    }
    return true;
}

bool isPluginPendingRemoval(const QString &folder, const QString &fallbackId)
{
    if (QFileInfo::exists(QDir(folder).filePath(QStringLiteral(".pending-uninstall"))))
        return true;
    const QString id = installedPluginId(folder);
    if (!id.isEmpty() && isPluginUninstallMarked(id))
        return true;
    return isPluginUninstallMarked(fallbackId);
}

bool removePath(const QString &path, QString *error)
{
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    if (info.isDir() && !info.isSymLink()) {
        if (removeTree(info))
            return true;
        if (error)
            *error = PluginManagerText::tr("Failed to remove directory: %1").arg(path);
        return false;
    }
    if (removeOne(info))
        return true;
    if (error)
        *error = PluginManagerText::tr("Failed to remove file: %1").arg(path);
    return false;
}

void setRemovePathFailureForTests(RemovePathFailure failure)
{
    removePathFailure() = std::move(failure);
}

void exportPluginAgentDocs(const QString &pluginFolder, const QString &pluginId)
{
    const QString id = normalizedPluginId(pluginId);
    if (id != QLatin1String("formulas") && id != QLatin1String("scripts"))
        return;
    exportAgentDocs(QDir(pluginFolder).filePath(QStringLiteral("assets/agent-docs")),
                    configPath(QStringLiteral("python-user/") + id));
}

bool isPythonRuntimeInstalled()
{
    const QDir python(pythonRuntimeLocation());
    return QFileInfo(python.filePath(QStringLiteral("VERSION.json"))).isFile()
        && QFileInfo(python.filePath(QStringLiteral("runtime"))).isDir()
        && QFileInfo(python.filePath(QStringLiteral("worker"))).isDir()
        && QFileInfo(python.filePath(QStringLiteral("api"))).isDir();
}
