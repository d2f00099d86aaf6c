#include "core/reportprogress.h"
#include "core/threadhandoff.h"
#include "core/utilities_appinfo.h"
#include "core/utilities_folders.h"
#include "core/ziputils.h"
#include "plugins/plugincompatibility.h"
#include "plugins/pluginfileops.h"
#include "plugins/pluginfolders.h"
#include "plugins/pluginmanager.h"
#include "plugins/pluginverification.h"
#include "plugins/progressrange.h"

#include <QByteArray>
#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <atomic>
#include <utility>

namespace {

constexpr qint64 packageEntryLimit = 20000;

// Deletes the staged copy on every return until it has been swapped in.
class StagedCopy
{
public:
    explicit StagedCopy(QString path)
        : folder(std::move(path))
    { }
    ~StagedCopy()
    {
        if (!folder.isEmpty())
            removePath(folder);
    }
    StagedCopy(const StagedCopy &) = delete;
    StagedCopy &operator=(const StagedCopy &) = delete;

    const QString &path() const { return folder; }
    void keep() { folder.clear(); }

private:
    QString folder;
};

class RunningInstall
{
public:
    explicit RunningInstall(std::atomic<int> &count)
        : count(count)
    {
        ++count;
    }
    ~RunningInstall() { --count; }
    RunningInstall(const RunningInstall &) = delete;
    RunningInstall &operator=(const RunningInstall &) = delete;

private:
    std::atomic<int> &count;
};

// Once the new copy is in place the installation finishes whatever the user answers: stopping
// then would only leave a plug-in installed and not loaded.
PluginManager::ProgressCallback ignoringCancel(const PluginManager::ProgressCallback &progress)
{
    if (!progress)
        return {};
    return [progress](float fraction) {
        reportProgress(progress, fraction);
        return true;
    };
}

QString manifestPath(const QString &root)
{
    return QDir(root).filePath(QStringLiteral("manifest.json"));
}

} // namespace

bool PluginManager::installPlugin(const QString &path, QString *error, ProgressCallback progress)
{
    const RunningInstall running(runningInstalls);
    if (!reportProgress(progress, 0.0f))
        return false;
    const QTemporaryDir extracted;
    if (!extracted.isValid())
        return failPluginOperation(error,
                                   PluginManagerText::tr("Failed to create temporary directory."));

    QString reason;
    const auto extraction = [&progress](qint64 done, qint64 total) {
        const float fraction = total <= 0 ? 1.0f : float(double(done) / double(total));
        return reportProgressRange(progress, 0.02f, 0.30f, fraction);
    };
    if (!ZipUtils::extractArchive(path, extracted.path(), &reason, extraction, packageEntryLimit))
        return failPluginOperation(error,
                                   PluginManagerText::tr("Failed to extract package: ") + reason);
    if (!reportProgress(progress, 0.30f))
        return false;
    QString root;
    if (!findPackageRoot(extracted.path(), root, &reason))
        return failPluginOperation(error, reason);

    QByteArray bytes;
    if (!readPluginMetadataFile(manifestPath(root), bytes))
        return failPluginOperation(error,
                                   PluginManagerText::tr("Missing manifest.json in package."));
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    if (!document.isObject())
        return failPluginOperation(error, PluginManagerText::tr("Invalid manifest.json."));
    const QJsonObject manifest = document.object();
    const QString id = manifest.value(QLatin1String("plugin_id")).toString();
    if (id.isEmpty())
        return failPluginOperation(error,
                                   PluginManagerText::tr("Missing plugin_id in manifest.json."));
    if (isUnsafePluginId(id))
        return failPluginOperation(error,
                                   PluginManagerText::tr("Invalid plugin_id in manifest.json."));
    const bool dependency = isPythonDependencyPackage(manifest);

    if (!reportProgress(progress, 0.35f))
        return false;
    if (!verifyPluginPackageSignature(root, &reason, !dependency))
        return failPluginOperation(error,
                                   PluginManagerText::tr("Signature validation failed: ") + reason);
    if (!reportProgress(progress, 0.55f))
        return false;
    const QString incompatible = dependency
        ? checkPluginMinimumAppVersion(manifest, Utilities::applicationVersion())
        : checkPluginManifestAndLibrary(root);
    if (!incompatible.isEmpty())
        return failPluginOperation(error, incompatible);

    return dependency ? installDependencyPackage(root, manifest, id, error, progress)
                      : installPluginFolder(root, manifest, id, error, progress);
}

bool PluginManager::installPluginFolder(const QString &root, const QJsonObject &manifest,
                                        const QString &id, QString *error,
                                        const ProgressCallback &progress)
{
    // The copy is made beside the installed one and swapped in only when it is complete, so a
    // cancel or a failed copy leaves the plug-in that worked where it was, loaded.
    const QString pluginsFolder = Utilities::pluginsLocation();
    const bool python = manifestHasCapability(manifest, QStringLiteral("python"));
    const float copyEnd = python ? 0.75f : 0.95f;
    StagedCopy staged(stagingDirectoryFor(pluginsFolder, id));
    QString reason;
    {
        ProgressRange copyProgress(progress, 0.55f, copyEnd, pathSizeBytes(root),
                                   pluginInstallClock());
        if (!copyProgress.report(true))
            return false;
        if (!copyDirectoryRecursively(root, staged.path(), &reason, &copyProgress))
            return failPluginOperation(
                error, PluginManagerText::tr("Failed to copy plugin files: ") + reason);
    }
    if (!reportProgress(progress, copyEnd))
        return false;

    // The new copy moves in beside the old ones before they go: a move that fails then leaves
    // the plug-in that worked installed, where removing first lost both.
    const QString target = QDir(pluginsFolder).filePath(id);
    QString folder
        = QFileInfo::exists(target) ? replacementDirectoryFor(pluginsFolder, id) : target;
    if (!QDir().rename(staged.path(), folder))
        return failPluginOperation(
            error,
            PluginManagerText::tr("Failed to copy plugin files: ")
                + PluginManagerText::tr("Failed to move '%1' to '%2'.").arg(staged.path(), folder));
    staged.keep();
    if (!retireInstalledCopies(pluginsFolder, id, folder, error)) {
        if (folder != target && QFileInfo::exists(target))
            removePath(folder);
        return false;
    }
    if (folder != target && !QFileInfo::exists(target) && QDir().rename(folder, target))
        folder = target;

    const ProgressCallback finishing = ignoringCancel(progress);
    if (python) {
        const QString payload = QDir(folder).filePath(QStringLiteral("python"));
        ProgressRange pythonProgress(finishing, 0.75f, 0.95f, pathSizeBytes(payload),
                                     pluginInstallClock());
        pythonProgress.report(true);
        if (!installSharedPythonFiles(folder, &reason, &pythonProgress))
            return failPluginOperation(
                error, PluginManagerText::tr("Failed to install shared Python files: ") + reason);
        reportProgress(finishing, 0.95f);
    }
    if (!QDir().mkpath(pluginConfigLocation(id)))
        return failPluginOperation(
            error, PluginManagerText::tr("Failed to create plugin config directory."));

    reportProgress(finishing, 0.97f);
    bool loaded = false;
    QString loadError;
    ThreadHandoff::invokeBlocking(this, [&] {
        loaded = loadPlugin(folder, &loadError);
        if (!loaded)
            folderLoadErrors.insert(QDir::cleanPath(folder), loadError);
    });
    exportPluginAgentDocs(folder, id);
    if (!loaded) {
        QString message = PluginManagerText::tr("Plugin files installed but failed to load.");
        if (!loadError.trimmed().isEmpty())
            message += QStringLiteral("\n\n") + loadError;
        return failPluginOperation(error, message);
    }
    clearUninstallMarkers(id);
    announceInstalled(id);
    reportProgress(finishing, 1.0f);
    return true;
}

bool PluginManager::retireInstalledCopies(const QString &pluginsFolder, const QString &id,
                                          const QString &kept, QString *error)
{
    QStringList folders = findInstalledPluginDirectories(pluginsFolder, id);
    const QString target = QDir(pluginsFolder).absoluteFilePath(id);
    if (QFileInfo::exists(target) && !folders.contains(target))
        folders.append(target);
    const QString keptPath = QDir::cleanPath(QFileInfo(kept).absoluteFilePath());
    for (const QString &folder : std::as_const(folders)) {
        if (QDir::cleanPath(QFileInfo(folder).absoluteFilePath()) == keptPath)
            continue;
        ThreadHandoff::invokeBlocking(this, [this, &folder] { releasePluginsInFolder(folder); });
        if (QFileInfo::exists(folder) && !removePath(folder)
            && !markPluginFolderForRemoval(folder, id, error))
            return false;
    }
    return true;
}

bool PluginManager::installDependencyPackage(const QString &root, const QJsonObject &manifest,
                                             const QString &id, QString *error,
                                             const ProgressCallback &progress)
{
    if (!manifestHasCapability(manifest, QStringLiteral("python")))
        return failPluginOperation(
            error,
            PluginManagerText::tr("Python dependency package is missing the python capability."));
    const QString payload = QDir(root).filePath(QStringLiteral("python"));
    if (!QFileInfo(payload).isDir())
        return failPluginOperation(
            error,
            PluginManagerText::tr("Python dependency package is missing the python payload."));

    QString reason;
    {
        ProgressRange pythonProgress(progress, 0.55f, 0.97f, pathSizeBytes(payload),
                                     pluginInstallClock());
        if (!pythonProgress.report(true))
            return false;
        if (!installSharedPythonFiles(root, &reason, &pythonProgress))
            return failPluginOperation(
                error, PluginManagerText::tr("Failed to install shared Python files: ") + reason);
    }
    if (!reportProgress(progress, 0.97f))
        return false;
    if (!copyPath(manifestPath(root), pythonRuntimeManifestPath(), &reason))
        return failPluginOperation(
            error,
            PluginManagerText::tr("Failed to install Python dependency metadata: ") + reason);
    announceInstalled(id);
    reportProgress(progress, 1.0f);
    return true;
}

void PluginManager::announceInstalled(const QString &id)
{
    ThreadHandoff::invokeBlocking(this, [this, &id] { Q_EMIT pluginInstalledSignal(id); });
}
