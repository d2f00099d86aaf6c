#include "mainwindow/mainwindow.h"

// Operations and slots that the wiring already connects; the flows that own them give them
// their work.

void MainWindow::onLauncherDestroyed() { }

void MainWindow::commandOpenFile(const QString &) { }
void MainWindow::commandOpenFolder() { }
void MainWindow::commandDocumentation() { }
void MainWindow::commandNewFileInFolder(const QString &) { }
void MainWindow::commandNewFolder(const QString &) { }
void MainWindow::commandCloseFile(const QString &) { }
void MainWindow::commandCloseAllFiles() { }
void MainWindow::commandCloseFolder(const QString &) { }
void MainWindow::commandRenameFolder(const QString &) { }
void MainWindow::commandDuplicateFile(const QString &) { }
void MainWindow::commandDeleteFile(const QString &) { }
void MainWindow::commandCopyFilePathToClipboard(const QString &) { }
void MainWindow::commandCopyFolderPathToClipboard(const QString &) { }
void MainWindow::commandCopyFileNameToClipboard(const QString &) { }
void MainWindow::commandOpenFileInTextEditor(const QString &) { }
