#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <functional>

// Where plug-ins, their validation cache, the shared Python runtime, each plug-in's own
// settings and the removal markers live, and the id rules every plug-in operation shares.
// Stateless; any thread may call them.

// Every message of the plug-in operations comes from here, in the context "PluginManager".
struct PluginManagerText
{
    Q_DECLARE_TR_FUNCTIONS(PluginManager)
};
// Leaves the text in error when one is given; always false, so a failure returns it.
bool failPluginOperation(QString *error, const QString &text);

// Where the plug-in library sits inside a plug-in folder on this platform.
QString pluginLibraryRelativePath();

QString pluginValidationCachePath();
QString pythonRuntimeLocation();
QString pythonRuntimeManifestPath();
QString pluginConfigLocation(const QString &id);
QString uninstallMarkerLocation();
QString uninstallMarkerPath(const QString &alias);

// The size of a file, or of every file below a folder; symbolic links are neither followed nor
// counted, and a sum past the unsigned 64-bit range stays at its largest value.
quint64 pathSizeBytes(const QString &path);

// Manifests, signatures and hash lists are read whole, so none may be larger than this.
constexpr qint64 maxPluginMetadataBytes = 16 * 1024 * 1024;
// The bytes of a regular file no larger than maxPluginMetadataBytes; false otherwise.
bool readPluginMetadataFile(const QString &path, QByteArray &bytes);
// The JSON object in such a file; false when it is unreadable or no object.
bool readPluginJsonObject(const QString &path, QJsonObject &object);

// The trimmed lower-cased id, then the same without "plugin." when that differs.
QStringList pluginIdAliases(const QString &id);
bool samePluginId(const QString &a, const QString &b);
bool isUnsafePluginId(const QString &id);
bool isPythonDependencyId(const QString &id);
bool isPythonDependencyPackage(const QJsonObject &manifest);
// The manifest's "plugin_id", trimmed and lower-cased; empty when there is none.
QString installedPluginId(const QString &folder);
// installedPluginId, else the fallback name in the form registration uses.
QString pluginIdOfDirectory(const QString &folder, const QString &fallbackName);
bool manifestHasCapability(const QJsonObject &manifest, const QString &capability);

// Lower-case hexadecimal SHA-256.
QString sha256Hex(const QByteArray &bytes);

// The cache file's object, or an empty one unless it is a version 1 cache.
QJsonObject loadPluginValidationCache();

// Marker files count by their existence alone; their content is for people.
bool writeUninstallMarkers(const QString &id, QString *error = nullptr);
void clearUninstallMarkers(const QString &id);
bool isPluginUninstallMarked(const QString &id);
bool markPluginFolderForRemoval(const QString &folder, const QString &id, QString *error = nullptr);
bool isPluginPendingRemoval(const QString &folder, const QString &fallbackId);

// A missing path is removed already. A folder is removed with everything below it; links are
// removed, never followed.
bool removePath(const QString &path, QString *error = nullptr);
// While set, every path the predicate answers true for fails to be removed, as an undeletable
// one would. Only tests install it.
using RemovePathFailure = std::function<bool(const QString &path)>;
void setRemovePathFailureForTests(RemovePathFailure failure);

void exportPluginAgentDocs(const QString &pluginFolder, const QString &pluginId);
bool isPythonRuntimeInstalled();
