#include "core/utilities_folders.h"

#include "core/runroot.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QVariant>

namespace Utilities {

namespace {

QString propertyText(const char *name)
{
    const QCoreApplication *app = QCoreApplication::instance();
    return app ? app->property(name).toString() : QString();
}

// A root of "/" must not become "//config", which Windows reads as a network path.
QString joinPath(const QString &folder, QStringView name)
{
    if (folder.endsWith(u'/'))
        return folder + name;
    return folder + u'/' + name;
}

QString resolveFolder(const char *propertyName, QStringView runRootChild,
                      QStandardPaths::StandardLocation standardLocation)
{
    const QString fromProperty = propertyText(propertyName);
    if (!fromProperty.isEmpty())
        return fromProperty;
    const QString root = runRootPath();
    if (!root.isEmpty())
        return joinPath(root, runRootChild);
    return QStandardPaths::writableLocation(standardLocation);
}

// An unknown folder gives an unknown file, not one in the current or root folder.
QString configFilePath(const QString &fileName)
{
    const QString folder = appConfigLocation();
    return folder.isEmpty() ? QString() : QDir(folder).absoluteFilePath(fileName);
}

} // namespace

QString appConfigLocation()
{
    return resolveFolder("zbrx_app_config_location", u"config", QStandardPaths::AppDataLocation);
}

QString appDataLocation()
{
    return resolveFolder("zbrx_app_data_location", u"data", QStandardPaths::AppLocalDataLocation);
}

QString pluginsLocation()
{
    const QString data = appDataLocation();
    return data.isEmpty() ? QString() : data + QStringLiteral("/plugins");
}

QString settingsFilePath()
{
    return configFilePath(QStringLiteral("Settings.csv"));
}

QString shortcutsFilePath()
{
    return configFilePath(QStringLiteral("Shortcuts.csv"));
}

QString fileExtensionsFilePath()
{
    return configFilePath(QStringLiteral("File Extensions.csv"));
}

QString tutorialDataFilePath()
{
    return configFilePath(QStringLiteral("Tutorial (Fake Data).csv"));
}

QString themesFolderPath()
{
    const QString folder = appConfigLocation();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/Themes");
}

FilePathInfo filePathInfo(const QString &path)
{
    FilePathInfo info;
    if (path.isEmpty())
        return info;
    const QFileInfo fileInfo(path);
    if (fileInfo.isDir()) {
        // Cleaned so that a trailing '/' still yields the folder's name.
        const QFileInfo folder(QDir::cleanPath(fileInfo.absoluteFilePath()));
        info.isFile = false;
        info.folderPath = folder.absoluteFilePath();
        info.folderName = folder.fileName();
    } else if (fileInfo.isFile()) {
        info.isFile = true;
        info.folderPath = fileInfo.absolutePath();
        info.folderName = fileInfo.absoluteDir().dirName();
        info.fileName = fileInfo.fileName();
        info.filePath = path;
        info.suffix = fileInfo.suffix();
        info.size = fileInfo.size();
        info.completeBaseName = fileInfo.completeBaseName();
        if (info.completeBaseName.isEmpty())
            info.completeBaseName = info.fileName;
    }
    return info;
}

} // namespace Utilities
