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
    if (!watchedFileFolders.contains(path)) {
        const QString folder = QFileInfo(path).absolutePath();
        watchedFileFolders.insert(path, folder);
        if (++watchedFolderCounts[folder] == 1 && QFileInfo(folder).isDir())
            fileWatcher->addPath(folder);
    }
    // A file a save replaced is a new file to the watcher, so a known path registers again.
    if (QFileInfo::exists(path)) {
        if (fileWatcher->files().contains(path))
            fileWatcher->removePath(path);
        fileWatcher->addPath(path);
    }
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
    if (path.isEmpty())
        return;
    externalChecksQuietUntil.insert(path, externalChangeNow().addMSecs(ownWriteQuietMs));
}

QDateTime MainWindow::externalChangeNow() const
{
    return externalChangeClock ? externalChangeClock() : QDateTime::currentDateTimeUtc();
}
