/*
 * Moves a file to a folder the user picks and takes an open table along to the new path.
 * moveFile() does the asking and settles name clashes; moveFileToFolder() does the move, with the
 * table's watch off meanwhile. Both return true only if the file was moved.
 */
#include "mainwindow/mainwindow.h"

#include "core/filedialoghelper.h"
#include "core/filemove.h"
#include "core/pathcompare.h"
#include "panes/panels/filepropertieswidget.h"
#include "platform/platformpaths.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"

#include <QDir>
#include <QFileInfo>
#include <QPushButton>

bool MainWindow::moveFile(const QString &sourcePath)
{
    const QString title = tr("Move File");
    if (sourcePath.isEmpty()) {
        MsgBox::showMessage(this, title, tr("The file doesn't exist. Save it first."),
                            QMessageBox::Ok);
        return false;
    }
    const QString startFolder = QFileInfo(sourcePath).absolutePath();
    const auto chooseFolder = [this, &startFolder] {
        return FileDialogHelper::getExistingDirectory(
            this, tr("Select Folder"), startFolder,
            QFileDialog::ShowDirsOnly | QFileDialog::DontResolveSymlinks);
    };
    QString folder = chooseFolder();
    // An empty folder means that the dialog was cancelled. Another round comes only when the user
    // declines to overwrite.
    while (!folder.isEmpty()) {
        // Checked anew in every round, since the file can vanish while a dialog is open.
        if (!QFileInfo(sourcePath).isFile()) {
            MsgBox::showMessage(this, title,
                                tr("Could not find the source file at %1.").arg(sourcePath.toHtmlEscaped()),
                                QMessageBox::Ok);
            return false;
        }
        const QString target = QDir(folder).filePath(QFileInfo(sourcePath).fileName());
        // Picking the file's own folder ends here: "/a/x.csv" into "/a" gives the same path, and
        // the test below would otherwise offer to overwrite the file with itself.
        if (QString::compare(normalizePathForCompare(sourcePath), normalizePathForCompare(target),
                             PlatformPaths::pathCaseSensitivity())
            == 0)
            return false;
        if (!QFileInfo::exists(target))
            return moveFileToFolder(sourcePath, folder);
        MsgBox box(this);
        box.setWindowTitle(title);
        box.setStyledText(tr("A file already exists there. Do you want to overwrite it?"));
        QPushButton *overwrite = box.addStyledButton(tr("&Overwrite"), QMessageBox::AcceptRole);
        QPushButton *keep = box.addStyledButton(tr("Do&n't Overwrite"),
                                                QMessageBox::DestructiveRole);
        box.addStyledButton(tr("&Cancel"), QMessageBox::RejectRole);
        box.setDefaultButton(keep);
        box.styleButtons();
        box.exec();
        if (box.clickedButton() == overwrite)
            return moveFileToFolder(sourcePath, folder, true);
        // Cancelling or closing the box gives up the move; only declining leads back to the folder
        // dialog.
        if (box.clickedButton() != keep)
            return false;
        folder = chooseFolder();
    }
    return false;
}

bool MainWindow::moveFileToFolder(const QString &sourcePath, const QString &folder,
                                  bool replaceExisting)
{
    const QString source = QFileInfo(sourcePath).absoluteFilePath();
    const QString target = QDir(folder).filePath(QFileInfo(sourcePath).fileName());
    // The table lets go of the file while it moves, so its own watcher reports nothing.
    TableView *view = findTableViewByFilePath(sourcePath);
    if (view)
        unwatchFile(sourcePath);
    if (!moveFileSafely(source, target, replaceExisting)) {
        // The file is still at its old path, so the table goes back to watching it there.
        if (view)
            watchFile(sourcePath);
        // The path is escaped because a "<" or "&" in a file name could otherwise be read as
        // markup.
        MsgBox::showMessage(this, tr("Move File"),
                            tr("The file could not be moved:\n%1").arg(sourcePath.toHtmlEscaped()),
                            QMessageBox::Ok);
        return false;
    }
    if (view)
        moveTableToPath(view, sourcePath, target);
    // Comes after the table has its new path, so that the panel reads that one.
    if (filePropertiesWidget)
        filePropertiesWidget->updateFromModel();
    return true;
}
