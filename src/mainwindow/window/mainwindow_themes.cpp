/*
 * Keeps the window's theme in step with the system colour scheme and with the theme files on disk.
 * The handlers work on a copy of the theme held in settings, so a change lasts only once setTheme
 * stores it back. A changed file is read again on its own, while a changed directory clears the
 * custom themes and reads the whole folder. Loading comes before reapplyCurrentTheme, so the theme
 * in use is rebuilt from the new entries.
 */
#include "mainwindow/mainwindow.h"

#include "core/utilities_folders.h"
#include "platform/platformcolorscheme.h"
#include "table/model/tablemodel.h"

#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QFileSystemWatcher>

#include <climits>

void MainWindow::connectSystemThemeChanges()
{
    // Queued, as a native frame would deliver it, so a change seen while a palette is being
    // applied is handled once that is done.
    if (PlatformColorScheme::ChangeNotifier *notifier = PlatformColorScheme::changeNotifier())
        connect(notifier, &PlatformColorScheme::ChangeNotifier::schemeChanged, this,
                &MainWindow::onSystemThemeChanged, Qt::QueuedConnection);
}

void MainWindow::onSystemThemeChanged()
{
    Theme current = settings.theme();
    // With a theme of any other name chosen, a system change stores nothing and signals nothing.
    if (current.currentThemeName() != QLatin1String("System"))
        return;
    current.applySystemTheme();
    settings.setTheme(current);
    Q_EMIT setThemeSignal(current);
    updateStatusBar();
}

void MainWindow::loadCustomThemeFile(const QString &path, Theme &target)
{
    TableModel model(false);
    model.loadFile(path, false, EDIT, QStringLiteral(","), QStringLiteral(","), UTF8, RFC_4180,
                   INT_MAX);
    const QMap<QString, QStringList> entries = TableModel::getKeyValuesMap(&model, 0, { 1, 2 }, 0);
    if (entries.isEmpty())
        return;
    // The name is the file name up to its first dot, so dark.csv and dark.blue.csv both give dark.
    const QString name = QFileInfo(path).fileName().section(QLatin1Char('.'), 0, 0);
    target.addCustomTheme(name, entries);
}

void MainWindow::reloadCustomThemes(bool propagate)
{
    Theme current = settings.theme();
    // Only file paths are dropped here; watched directories stay. The paths are added again below
    // from what the folder holds now.
    if (themesWatcher && !themesWatcher->files().isEmpty())
        themesWatcher->removePaths(themesWatcher->files());
    current.clearCustomThemes();
    const QDir folder(Utilities::themesFolderPath());
    if (!folder.exists())
        return;
    QStringList paths;
    const QFileInfoList files
        = folder.entryInfoList({ QStringLiteral("*") }, QDir::Files, QDir::Unsorted);
    for (const QFileInfo &file : files) {
        paths.append(file.absoluteFilePath());
        loadCustomThemeFile(paths.back(), current);
    }
    if (themesWatcher && !paths.isEmpty())
        themesWatcher->addPaths(paths);
    current.reapplyCurrentTheme();
    settings.setTheme(current);
    if (propagate)
        propagateSettings(true, false);
}

void MainWindow::onThemesFileChanged(const QString &path)
{
    if (!QFileInfo(Utilities::themesFolderPath()).isDir())
        return;
    Theme current = settings.theme();
    loadCustomThemeFile(path, current);
    current.reapplyCurrentTheme();
    settings.setTheme(current);
    propagateSettings(true, false);
}

void MainWindow::onThemesDirectoryChanged(const QString &)
{
    reloadCustomThemes(true);
}
