#include "settings/preferencefolders.h"

#include "core/runroot.h"
#include "core/utilities_folders.h"
#include "settings/preferenceowner.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

QString cleanAbsolute(const QString &path)
{
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

bool strictlyInside(const QString &path, const QString &folder)
{
    return isInsideFolder(path, folder) && cleanAbsolute(path) != cleanAbsolute(folder);
}

// A link inside "plugins" may point anywhere; what exists is judged by where it really is.
bool safePluginPath(const QString &path)
{
    const QString root = pluginPreferenceRoot();
    if (root.isEmpty() || !strictlyInside(path, root))
        return false;
    const QFileInfo info(path);
    if (!info.exists() && !info.isSymLink())
        return true;
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonical = info.canonicalFilePath();
    return !canonicalRoot.isEmpty() && !canonical.isEmpty()
        && strictlyInside(canonical, canonicalRoot);
}

QString ownerText(const QString &owner)
{
    return preferenceOwner(owner);
}

} // namespace

bool isInsideFolder(const QString &path, const QString &folder)
{
    const QString relative = QDir(cleanAbsolute(folder)).relativeFilePath(cleanAbsolute(path));
    return !QDir::isAbsolutePath(relative) && relative != QLatin1String("..")
        && !relative.startsWith(QLatin1String("../"));
}

QString pluginPreferenceRoot()
{
    const QString config = Utilities::appConfigLocation();
    if (config.isEmpty())
        return QString();
    return cleanAbsolute(config + QStringLiteral("/plugins"));
}

QString pluginPreferenceFolder(const QString &owner)
{
    const QString o = ownerText(owner);
    QString id = normalizedPluginId(o);
    if (id.isEmpty())
        id = o;
    const QString root = pluginPreferenceRoot();
    if (root.isEmpty() || !isSafePluginId(id))
        return QString();
    return root + QLatin1Char('/') + id;
}

bool moveLegacyPluginPreferenceFolder(const QString &owner)
{
    const QString o = ownerText(owner);
    const QString id = normalizedPluginId(o);
    if (o.isEmpty() || id.isEmpty() || o == id)
        return true;
    const QString root = pluginPreferenceRoot();
    if (root.isEmpty() || !isSafePluginId(o) || !isSafePluginId(id))
        return false;
    return moveDirectoryMerging(root + QLatin1Char('/') + o, root + QLatin1Char('/') + id);
}

bool moveDirectoryMerging(const QString &source, const QString &target)
{
    if (QDir::cleanPath(source) == QDir::cleanPath(target))
        return true;
    if (!safePluginPath(source) || !safePluginPath(target))
        return false;
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.exists())
        return true;
    if (!sourceInfo.isDir() || sourceInfo.isSymLink())
        return false;
    if (!QFileInfo::exists(target) && QDir().rename(source, target))
        return true;
    if (!QDir().mkpath(target))
        return false;

    QDir sourceDir(source);
    const QFileInfoList entries = sourceDir.entryInfoList(QDir::AllEntries | QDir::Hidden
                                                          | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &entry : entries) {
        const QString from = entry.absoluteFilePath();
        const QString to = target + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() && !entry.isSymLink()) {
            if (!moveDirectoryMerging(from, to))
                return false;
            continue;
        }
        // A file of the same name in the target stays; the source's copy goes with its folder.
        if (QFileInfo::exists(to) || QFileInfo(to).isSymLink())
            continue;
        if (QFile::rename(from, to))
            continue;
        if (!QFile::copy(from, to))
            return false;
        QFile::remove(from);
    }
    sourceDir.refresh();
    // Checked once more just before the one recursive delete.
    if (!safePluginPath(source))
        return false;
    sourceDir.removeRecursively();
    return true;
}

QString pluginPreferenceFilePath(const QString &owner, const QString &fileName)
{
    const QString folder = ownerText(owner).isEmpty() ? QString() : pluginPreferenceFolder(owner);
    return folder.isEmpty() ? QString() : folder + QLatin1Char('/') + fileName;
}

QString preparePluginPreferenceFile(const QString &owner, const QString &fileName, QString *error)
{
    const QString path = pluginPreferenceFilePath(owner, fileName);
    if (path.isEmpty()) {
        if (error)
            *error
                = QCoreApplication::translate("PreferenceFiles", "\"%1\" names no plug-in folder.")
                      .arg(owner);
        return QString();
    }
    moveLegacyPluginPreferenceFolder(owner);
    QDir().mkpath(QFileInfo(path).absolutePath());
    return path;
}

bool syncPluginPreferenceFile(const QString &owner, const QString &fileName,
                              const std::function<void()> &load,
                              const std::function<bool(QString *error)> &write, QString *error)
{
    const QString path = preparePluginPreferenceFile(owner, fileName, error);
    if (path.isEmpty())
        return false;
    if (QFileInfo::exists(path)) {
        load();
        return write(error);
    }
    const bool written = write(error);
    load();
    return written;
}
