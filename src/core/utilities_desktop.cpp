/*
 * Hands paths to the desktop's file manager, puts path texts on the clipboard, estimates whether a
 * large operation fits in memory and asks for an editor program. The file manager calls make a
 * path absolute before PlatformDesktop gets it, and revealing a file builds on the plain folder
 * opening as its fallback. The clipboard functions differ only in the part of the path they take
 * and share one writer. Nothing here keeps state between calls.
 */
#include "core/utilities_desktop.h"

#include "core/filedialoghelper.h"
#include "core/utilities_folders.h"
#include "platform/platformdesktop.h"
#include "platform/platformmemory.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMimeData>

#include <algorithm>
#include <limits>

bool openFolderInFileSystem(const QString &path)
{
    if (path.isEmpty())
        return false;
    return PlatformDesktop::openFolder(QFileInfo(path).absoluteFilePath());
}

bool selectFileInFileSystem(const QString &path)
{
    if (path.isEmpty())
        return false;
    return PlatformDesktop::selectFile(QFileInfo(path).absoluteFilePath());
}

bool launchFileManager(const QString &nativeArguments)
{
    return PlatformDesktop::launchExplorer(nativeArguments);
}

// Tries the most exact view first: a folder is opened itself, a file is selected, and if selecting
// fails its folder is opened. For a missing path only the direct parent is tried, so with
// /a/b/c.csv and no /a/b the result is false even if /a exists.
bool revealFileInFileSystem(const QString &path)
{
    // An empty path would otherwise stand for the current folder.
    if (path.isEmpty())
        return false;
    const QFileInfo info(QFileInfo(path).absoluteFilePath());
    if (info.exists() && info.isDir())
        return openFolderInFileSystem(info.absoluteFilePath());
    if (info.exists()) {
        if (PlatformDesktop::selectFile(info.absoluteFilePath()))
            return true;
        return openFolderInFileSystem(info.absolutePath());
    }
    const QFileInfo parent(info.absolutePath());
    if (parent.exists() && parent.isDir())
        return openFolderInFileSystem(parent.absoluteFilePath());
    return false;
}

namespace Utilities {

namespace {

void setClipboardText(const QString &text)
{
    // The clipboard belongs to QGuiApplication, so under a plain QCoreApplication, or none, the
    // call does nothing.
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return;
    auto *mimeData = new QMimeData;
    mimeData->setText(text);
    // The clipboard takes ownership of mimeData, so it must not be deleted here.
    QGuiApplication::clipboard()->setMimeData(mimeData, QClipboard::Clipboard);
}

} // namespace

void copyFileNameToClipboard(const QString &path)
{
    setClipboardText(filePathInfo(path).fileName);
}

void copyFilePathToClipboard(const QString &path)
{
    setClipboardText(QDir::toNativeSeparators(filePathInfo(path).filePath));
}

void copyFolderPathToClipboard(const QString &path)
{
    setClipboardText(QDir::toNativeSeparators(filePathInfo(path).folderPath));
}

int availablePhysicalMemoryMiB()
{
    return PlatformMemory::availablePhysicalMemoryMiB();
}

QString largeOperationMemoryRefusal(qint64 cells, qint64 bytesPerCell, qint64 keptBytes)
{
    const int available = availablePhysicalMemoryMiB();
    if (available < 0 || cells <= 0)
        return {};
    // At least 1, since it divides below; kept is not negative, so most - kept cannot overflow.
    const qint64 perCell = std::max<qint64>(bytesPerCell, 1);
    const qint64 kept = std::max<qint64>(keptBytes, 0);
    const qint64 most = std::numeric_limits<qint64>::max();
    // Saturates instead of wrapping: a count typed by the user can be anything.
    const qint64 needed = cells > (most - kept) / perCell ? most : cells * perCell + kept;
    // The added 1 covers the remainder: 1,000,000 cells of 100 bytes give 95 whole MiB, counted as
    // 96. An exact multiple also counts one more.
    const qint64 neededMiB = needed / (qint64(1) << 20) + 1;
    if (neededMiB <= available)
        return {};
    return QCoreApplication::translate("Utilities",
                                       "There is not enough memory for this operation: its %1 "
                                       "cells need about %2 MB, and %3 MB are free.")
        .arg(cells)
        .arg(neededMiB)
        .arg(available);
}

QString selectExternalTextEditor(bool &ok)
{
    const QString caption = QCoreApplication::translate("Utilities", "Select a text editor.");
#ifdef Q_OS_WIN
    const QString startFolder = QStringLiteral("C:\\Program Files\\");
    const QString executables = QCoreApplication::translate("Utilities", "Executables (*.exe)");
    const QString filter = executables + QStringLiteral(";;")
        + QCoreApplication::translate("Utilities", "Any files(*)");
    QString selectedFilter = executables;
#else
    const QString startFolder = QStringLiteral("/usr/bin");
    const QString filter = QCoreApplication::translate("Utilities", "Any files(*)");
    QString selectedFilter = filter;
#endif
    // Widgets exist only under QApplication; otherwise the dialog gets no parent.
    QWidget *parent = qobject_cast<QApplication *>(QCoreApplication::instance())
        ? QApplication::activeWindow()
        : nullptr;
    const QString path
        = FileDialogHelper::getOpenFileName(parent, caption, startFolder, filter, &selectedFilter);
    ok = !path.isEmpty();
    return path;
}

} // namespace Utilities
