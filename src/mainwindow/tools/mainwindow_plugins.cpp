/*
 * Gives plugins their places in the utilities and text editor panels and looks after the single
 * preferences window. That window is built on the first request, refreshed and reused while it is
 * open, and forgotten once it is destroyed. Its signals are passed on as signals of the main
 * window, so listeners can connect once and need not follow each new window.
 */
#include "mainwindow/mainwindow.h"

#include "panes/paneview.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "texteditor/texteditorpanelwidget.h"
#include "preferences/preferenceswindow.h"
#include "ui/windowtitlebarcolor.h"

#include <QMenu>
#include <QTimer>

PreferencesWindow *MainWindow::currentPreferencesWindow() const { return preferencesWindow; }

QMenu *MainWindow::pluginsMenu() const { return pluginsMenuPointer; }

// False means that the panel or the page is missing or that the panel refused the tab; the current
// view is then left as it was.
bool MainWindow::addExternalUtilitiesTab(const QString &tabId, const QString &tooltip,
                                         const QString &iconBaseName, QWidget *page)
{
    if (!utilitiesPanel || !page)
        return false;
    if (!utilitiesPanel->addExternalTab(tabId, tooltip, iconBaseName, page))
        return false;
    // The new tab sees the current table at once instead of after the next switch.
    utilitiesPanel->setView(activePane ? activePane->currentTableView() : nullptr);
    return true;
}

void MainWindow::clearExternalUtilitiesTabs()
{
    if (utilitiesPanel)
        utilitiesPanel->clearExternalTabs();
}

void MainWindow::openPreferencesWindow(int page)
{
    // An open window gets the current settings, commands and extensions before it changes page, so
    // it does not show the values it was built with.
    if (preferencesWindow) {
        preferencesWindow->updateData(settings, commandTable, fileExtensions);
        preferencesWindow->showPage(page);
    } else {
        preferencesWindow = new PreferencesWindow(settings, commandTable, fileExtensions, this, page);
        // Closing deletes the window, and its destroyed signal then clears preferencesWindow, so
        // the next request builds a new one. Without the attribute a closed window would stay
        // alive and be reused.
        preferencesWindow->setAttribute(Qt::WA_DeleteOnClose);
        preferencesWindow->resize(978, 600);
        PreferencesWindow *window = preferencesWindow;
        connect(window, SIGNAL(destroyed()), this, SLOT(onPreferencesWindowClosed()));
        connect(window, &PreferencesWindow::openFilePropertiesSignal, this,
                &MainWindow::onOpenFileProperties);
        // These connections are matched by their text at run time. A renamed signal or a changed
        // parameter type still compiles and shows up just as a warning from Qt, so both ends must
        // be changed together.
        connect(window, SIGNAL(settingUpdatedSignal(Setting)), this,
                SIGNAL(settingUpdatedSignal(Setting)));
        connect(window, SIGNAL(shortcutUpdatedSignal(Command)), this,
                SIGNAL(shortcutUpdatedSignal(Command)));
        connect(window, SIGNAL(fileExtensionOptionsUpdatedSignal(ExtensionDataVec)), this,
                SIGNAL(fileExtensionOptionsUpdatedSignal(ExtensionDataVec)));
        connect(window, SIGNAL(pluginInstallRequestedSignal(QStringList)), this,
                SIGNAL(pluginInstallRequestedSignal(QStringList)));
        connect(window, SIGNAL(pluginUninstallRequestedSignal(QString)), this,
                SIGNAL(pluginUninstallRequestedSignal(QString)));
        // Emitted before the window is shown, so directly connected handlers can still work on it
        // unseen.
        Q_EMIT preferencesWindowOpenedSignal();
        window->show();
        // Centred on the main window: at x 100 and 1200 wide, a window 978 wide starts at 100 +
        // 222 / 2 = 211.
        window->move(x() + (width() - window->width()) / 2, y() + (height() - window->height()) / 2);
        setWindowTitleBarColor(window, titleBarColor());
        window->updateSettings(settings);
    }
    raisePreferencesWindow();
}

void MainWindow::raisePreferencesWindow()
{
    if (!preferencesWindow)
        return;
    PaneView *pane = activePaneView();
    // A launcher open in the pane hands the focus on when it closes, so it is told to hand it to
    // the preferences window.
    if (pane && pane->hostedLauncher())
        pane->setLauncherFocusReturn(preferencesWindow);
    preferencesWindow->show();
    preferencesWindow->raise();
    preferencesWindow->activatePage();
    // Closing a launcher or the menu that asked for the window may take the activation back.
    const QPointer<PreferencesWindow> window = preferencesWindow;
    // The window may be closed before the timer fires, which the guarded pointer shows as null.
    QTimer::singleShot(0, this, [window] {
        if (!window)
            return;
        window->show();
        window->raise();
        window->activateWindow();
    });
}

void MainWindow::openShortcutConflictEditor(const QString &owner, const QString &stableId,
                                            const QString &commandName)
{
    // This builds or reuses the window on the shortcuts page, so the pointer is set by the time
    // the conflict editor is asked for.
    openPreferencesWindow(PreferencesWindow::ShortcutsPage);
    if (preferencesWindow)
        preferencesWindow->openShortcutConflictEditor(owner, stableId, commandName);
}

void MainWindow::onPreferencesWindowClosed() { preferencesWindow = nullptr; }

void MainWindow::onOpenFileProperties()
{
    showFilterManager(true, UtilitiesPanelWidget::FilePropertiesPage, true);
}

bool MainWindow::addExternalTextEditorTab(const QString &tabId, const QString &title, QWidget *page)
{
    // Without a text editor panel the result is false and the page is not passed on.
    return textEditorPanel && textEditorPanel->addPluginTextEditor(tabId, title, page);
}

void MainWindow::clearExternalTextEditorTabs()
{
    if (textEditorPanel)
        textEditorPanel->removePluginTextEditors();
}
