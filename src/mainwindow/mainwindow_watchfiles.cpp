#include "mainwindow/mainwindow.h"

#include <QFileInfo>
#include <QFileSystemWatcher>

// The least the save and rename flows need of the watched-file bookkeeping and the
// extension profiles; the open flow and the external-change checks own their full forms.

ExtensionData MainWindow::extensionDataFor(const QString &extension) const
{
    const QString wanted = extension.toLower();
    for (const ExtensionData &row : fileExtensions) {
        if (row.extension == wanted)
            return row;
    }
    ExtensionData none;
    none.extension.clear();
    none.delimiter.clear();
    none.saveDelimiter.clear();
    none.lineEnding = UNIX;
    none.encoding = UTF8;
    none.parsingStandard = RFC_4180;
    return none;
}

void MainWindow::watchFile(const QString &path)
{
    if (!fileWatcher || path.isEmpty())
        return;
    // Registering again is what brings back a file the watcher dropped when it was replaced.
    if (QFileInfo::exists(path) && !fileWatcher->files().contains(path))
        fileWatcher->addPath(path);
    if (watchedFileFolders.contains(path))
        return;
    const QString folder = QFileInfo(path).absolutePath();
    watchedFileFolders.insert(path, folder);
    if (++watchedFolderCounts[folder] == 1 && QFileInfo(folder).isDir())
        fileWatcher->addPath(folder);
}

void MainWindow::recordFileState(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists()) {
        recordedFileStates.remove(path);
        return;
    }
    recordedFileStates.insert(path, { info.lastModified().toUTC(), info.size() });
}

void MainWindow::forgetExternalChangeState(const QString &path)
{
    recordedFileStates.remove(path);
    externalChecksQuietUntil.remove(path);
    reloadStates.remove(path);
    changeGenerations.remove(path);
    vanishedReported.remove(path);
}

void MainWindow::deferExternalChangeChecks(const QString &path)
{
    externalChecksQuietUntil.insert(path, QDateTime::currentDateTimeUtc().addMSecs(3000));
}
