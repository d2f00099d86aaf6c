/*
 * Keeps the recent files menu, works out a default folder for opening, and opens the print or
 * export window for the current table. The menu is rebuilt from the recent list after a change,
 * and its entries carry their path back to openRecentFile, which opens the file or drops a missing
 * one from the list. The print window starts from the saved print options and gives them back when
 * it closes.
 */
#include "mainwindow/mainwindow.h"

#include "commands/commandactionproperties.h"
#include "core/pathcompare.h"
#include "io/printdialog.h"
#include "mainwindow/files/recentfilepath.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "platform/platformpaths.h"
#include "table/model/tablemodel.h"
#include "table/view/tableview.h"
#include "ui/msgbox.h"
#include "ui/windowtitlebarcolor.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QPushButton>

namespace {

constexpr int maxRecentFileEntries = 25;

} // namespace

QString normalizeRecentFilePath(const QString &path)
{
    return normalizePathForCompare(path);
}

void MainWindow::moveRecentFileToTop(const QString &path)
{
    const QString entry = normalizeRecentFilePath(path);
    if (entry.isEmpty())
        return;
    // At least one entry was removed when the code gets past the check below, so putting one back
    // cannot make the list longer and it needs no trimming. A path that was not listed takes the
    // addRecentFile route, which does trim.
    const qsizetype removed
        = recentFiles.removeIf([&entry](const QString &each) { return samePath(each, entry); });
    if (removed == 0) {
        addRecentFile(entry);
        return;
    }
    recentFiles.prepend(entry);
    rebuildRecentFilesMenu();
}

void MainWindow::rebuildRecentFilesMenu()
{
    if (!recentMenu)
        return;
    recentMenu->clear();
    if (recentFiles.isEmpty()) {
        // A place holder that opens nothing.
        QAction *none = recentMenu->addAction(tr("(none)"));
        none->setProperty(CommandActionProperty::originalText, QStringLiteral("(none)"));
        return;
    }
    for (const QString &path : recentFiles.mid(0, maxRecentFileEntries)) {
        // An ampersand in a path is a character, not a mnemonic.
        QAction *entry = recentMenu->addAction(QString(path).replace(u'&', QStringLiteral("&&")));
        // The raw path travels with the action, since the menu text has its ampersands doubled:
        // a&b.csv is set as a&&b.csv and could not be opened by that name.
        entry->setData(path);
        connect(entry, &QAction::triggered, this, &MainWindow::openRecentFile);
    }
}

void MainWindow::openRecentFile()
{
    // The path is read from the action that sent the signal, so a direct call finds no sender and
    // does nothing.
    const auto *entry = qobject_cast<const QAction *>(sender());
    const QString path = entry ? entry->data().toString() : QString();
    if (path.isEmpty())
        return;
    if (QFileInfo(path).isFile())
        openFile(path);
    else
        reportMissingRecentFile(path);
}

void MainWindow::reportMissingRecentFile(const QString &path)
{
    const QString entry = normalizeRecentFilePath(path);
    if (entry.isEmpty())
        return;
    MsgBox::showMessage(this, windowTitle(), tr("This file no longer exists:\n%1").arg(entry.toHtmlEscaped()),
                        QMessageBox::Ok, QMessageBox::Ok);
    removeRecentFile(entry);
}

QString MainWindow::defaultOpenDirectory() const
{
    const TableView *view = activePane ? activePane->currentTableView() : nullptr;
    // A current table decides the answer alone: when it has no file, or its file is gone, the
    // result is empty and the configured folder is not tried.
    if (view) {
        const TableModel *model = view->tableModel();
        const QFileInfo file(model ? model->filePath() : QString());
        return !file.filePath().isEmpty() && file.exists() ? file.absolutePath() : QString();
    }
    const QString folder = config.defaultOpenFolderPath;
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
}

bool MainWindow::openFolder(const QString &folder)
{
    if (!sideBar || !sideBar->openFolder(folder, -1, QString()))
        return false;
    config.defaultOpenFolderPath = folder;
    return true;
}

bool MainWindow::isLargeForPrinting(qint64 rows, qint64 cols)
{
    // The limits are exclusive: 1500 by 10 is exactly 15000 cells and passes as small, 3000 by 10
    // is large. The product is formed only when both sides are within their limits, so it stays at
    // or below 4,000,000.
    return rows > 4000 || cols > 1000 || rows * cols > 15000;
}

void MainWindow::confirmLargeFileOperation(bool exportWindow)
{
    TableView *view = activePane ? activePane->currentTableView() : nullptr;
    const TableModel *model = view ? view->tableModel() : nullptr;
    if (!model)
        return;
    if (isLargeForPrinting(model->getVisibleRowCount(), model->getVisibleColCount())) {
        MsgBox box(this);
        box.setWindowTitle(windowTitle());
        box.setStyledText(
            tr("This is a large file.\n")
            + (exportWindow ? tr("It might take a while to load.\n")
                                  + tr("Are you sure you want to open the export window?")
                            : tr("It might take a while to load and it may take a lot of paper.\n")
                                  + tr("Are you sure you want to open the print window?")));
        QPushButton *open = box.addStyledButton(tr("&Open"), QMessageBox::AcceptRole);
        QPushButton *dontOpen = box.addStyledButton(tr("Do&n't Open"),
                                                    QMessageBox::DestructiveRole);
        box.setDefaultButton(open);
        box.exec();
        if (box.clickedButton() == dontOpen)
            return;
    }
    auto *dialog = new PrintDialog(view, exportWindow, config.printOptions);
    printDialog = dialog;
    dialog->setWindowModality(Qt::WindowModal);
    dialog->setMinimumSize(1000, 760);
    dialog->resize(1120, 840);
    const QRect frame = geometry();
    // Centred on the main window, which needs the size set first: with a window 1400 wide at left
    // 100, the 1120 wide dialog goes to 100 + 140 = 240.
    dialog->move(frame.left() + (frame.width() - dialog->width()) / 2,
                 frame.top() + (frame.height() - dialog->height()) / 2);
    connect(dialog, &PrintDialog::printDialogClosingSignal, this,
            &MainWindow::onPrintDialogClosing);
    dialog->show();
    setWindowTitleBarColor(dialog, theme.color(QStringLiteral("Background1Color")));
}

PrintDialog *MainWindow::openPrintDialog() const
{
    return printDialog;
}

void MainWindow::onPrintDialogClosing()
{
    const auto *dialog = qobject_cast<const PrintDialog *>(sender());
    if (!dialog)
        return;
    // Has to be read before the next line replaces the whole options object.
    const QString printer = config.printOptions.printerName;
    config.printOptions = dialog->printConfig();
    // The export window has no printer of its own to remember.
    if (dialog->isExportMode())
        config.printOptions.printerName = printer;
}
