#include "app/application.h"
#include "core/utilities_desktop.h"
#include "mainwindow/mainwindow.h"
#include "platform/platformdesktop.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFileInfo>

QString terminalFolderForPath(const QString &path)
{
    const QFileInfo info(path);
    if (info.exists() && info.isDir())
        return info.absoluteFilePath();
    if (info.exists())
        return info.absolutePath();
    if (QDir(path).exists())
        return QDir(path).absolutePath();
    // A deleted file whose folder is still there.
    const QFileInfo holder(info.absolutePath());
    if (holder.exists() && holder.isDir())
        return holder.absoluteFilePath();
    return QString();
}

void Application::openExternalTerminalToFilesDirectory(const QString &path)
{
    const QString title = tr("Open Terminal");
    const QString folder = terminalFolderForPath(path);
    if (folder.isEmpty()) {
        MsgBox::showMessage(currentWindow(), title, tr("The file's directory could not be found."),
                            QMessageBox::Ok);
        return;
    }
    if (!PlatformDesktop::openTerminal(folder))
        MsgBox::showMessage(currentWindow(), title, tr("Zelbrix couldn't open Command Prompt."),
                            QMessageBox::Ok);
}

void Application::showRevealFileInFileSystem(const QString &path)
{
    revealFileInFileSystem(path);
}
