#include "app/application.h"

#include "core/threadhandoff.h"
#include "mainwindow/mainwindow.h"
#include "plugins/plugininterfaces.h"
#include "plugins/pluginmanager.h"
#include "preferences/pluginsmanagerwidget.h"
#include "preferences/preferenceswindow.h"
#include "ui/msgbox.h"
#include "ui/progressdialog.h"

#include <QEventLoop>
#include <QFileInfo>
#include <QThread>

#include <algorithm>
#include <atomic>

namespace {

struct ApplicationPluginText
{
    Q_DECLARE_TR_FUNCTIONS(Application)
};

PluginsManagerWidget *pluginsPageOf(const MainWindow *window)
{
    PreferencesWindow *preferences = window ? window->currentPreferencesWindow() : nullptr;
    return preferences ? preferences->pluginsManagerWidget() : nullptr;
}

} // namespace

QStringList Application::pluginSources(const QVector<Command> &commands,
                                       const QList<Setting> &pluginSettings)
{
    QStringList sources;
    const auto add = [&sources](const QString &source) {
        const QString owner = source.trimmed().toLower();
        if (!owner.isEmpty() && owner != QLatin1String("core") && !sources.contains(owner))
            sources.append(owner);
    };
    for (const Command &command : commands)
        add(command.source);
    for (const Setting &setting : pluginSettings)
        add(setting.source);
    return sources;
}

void Application::setPluginManager(PluginManager *manager)
{
    if (manager == pluginManager)
        return;
    delete pluginManager;
    pluginManager = manager;
    if (manager)
        manager->setParent(this);
}

QStringList Application::offerFilesToPlugins(const QStringList &paths, MainWindow *window)
{
    return pluginManager ? pluginManager->handleExternalFileDrops(paths, window) : paths;
}

void Application::connectPluginSignals(MainWindow *window)
{
    connect(window, SIGNAL(shortcutUpdatedSignal(Command)), this, SLOT(onShortcutUpdated(Command)));
    connect(window, SIGNAL(pluginInstallRequestedSignal(QStringList)), this,
            SLOT(onPluginInstallRequested(QStringList)));
    connect(window, SIGNAL(pluginUninstallRequestedSignal(QString)), this,
            SLOT(onPluginUninstallRequested(QString)));
    connect(window, SIGNAL(preferencesWindowOpenedSignal()), this,
            SLOT(onPreferencesWindowOpened()));
}

void Application::addPluginUi(MainWindow *window)
{
    if (!pluginManager)
        return;
    if (QMenu *menu = window->pluginsMenu())
        pluginManager->populatePluginsMenu(menu);
    refreshPluginPanels(window);
}

void Application::onPluginInstallRequested(const QStringList &paths)
{
    if (!pluginManager || paths.isEmpty())
        return;
    // The nested event loop of a running install delivers further requests (a drop, a file
    // handed over by a later start); they run after the current list, in arrival order.
    if (installRunning) {
        queuedInstalls.append(paths);
        return;
    }
    installRunning = true;
    installPackages(paths);
    while (!queuedInstalls.isEmpty() && pluginManager)
        installPackages(queuedInstalls.takeFirst());
    queuedInstalls.clear();
    installRunning = false;
}

void Application::installPackages(const QStringList &paths)
{
    bool anyInstalled = false;
    for (const QString &path : paths) {
        if (!pluginManager)
            return;
        QString error;
        const PluginInstallOutcome outcome = installPluginWithProgress(path, &error);
        if (outcome == PluginInstallOutcome::Installed)
            anyInstalled = true;
        // The user stopped this one and expects the next, not a report of the stop.
        if (outcome != PluginInstallOutcome::Failed)
            continue;
        MsgBox::showMessage(
            currentMainWindow, ApplicationPluginText::tr("Plugin Installation Failed"),
            ApplicationPluginText::tr("Failed to install plugin:\n%1\n\n%2")
                .arg(QFileInfo(path).fileName().toHtmlEscaped(), error.toHtmlEscaped()),
            QMessageBox::Ok);
    }
    if (!anyInstalled)
        return;
    syncPluginCommands(true);
    refreshPluginsPage(currentMainWindow);
}

Application::PluginInstallOutcome Application::installPluginWithProgress(const QString &path,
                                                                         QString *error)
{
    if (!pluginManager)
        return PluginInstallOutcome::Failed;
    QWidget *parent = currentMainWindow;
    for (const QPointer<MainWindow> &window : std::as_const(mainWindows)) {
        PluginsManagerWidget *page = pluginsPageOf(window);
        if (page && page->isVisible()) {
            parent = page;
            break;
        }
    }
    auto *dialog = new ProgressDialog(
        ApplicationPluginText::tr("Installing plugin...\n%1").arg(QFileInfo(path).fileName()),
        ApplicationPluginText::tr("Cancel"), 0, 100, false, parent, Qt::FramelessWindowHint);
    dialog->setWindowTitle(ApplicationPluginText::tr("Installing Plugin"));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->setAutoClose(false);
    dialog->setAutoReset(false);
    dialog->setValue(0);

    // Read by the installer at each of its progress reports, on its own thread.
    std::atomic<bool> canceled { false };
    const QMetaObject::Connection cancel
        = connect(dialog, &QProgressDialog::canceled, this, [&canceled] { canceled.store(true); });

    bool installed = false;
    QString installError;
    const QPointer<ProgressDialog> guardedDialog(dialog);
    int lastPercent = -1;
    PluginManager *manager = pluginManager;
    const PluginManager::ProgressCallback progress
        = [this, guardedDialog, &lastPercent, &canceled](float fraction) {
              const int percent = std::clamp(int(fraction * 100.0f), 0, 100);
              if (percent != lastPercent) {
                  lastPercent = percent;
                  ThreadHandoff::post(this, [guardedDialog, percent] {
                      if (!guardedDialog)
                          return;
                      guardedDialog->setValueAndPaint(percent);
                  });
              }
              return !canceled.load();
          };
    QThread *worker = QThread::create([manager, path, &installed, &installError, progress] {
        installed = manager->installPlugin(path, &installError, progress);
    });
    // The installer calls into this thread and waits for it, so this thread keeps serving
    // events until the worker has ended; a plain wait would never return.
    QEventLoop loop;
    connect(worker, &QThread::finished, &loop, &QEventLoop::quit);
    ThreadHandoff::publishAtEnd(*worker);
    worker->start(QThread::InheritPriority);
    loop.exec();
    worker->wait();
    ThreadHandoff::receive();
    worker->deleteLater();
    disconnect(cancel);

    if (guardedDialog) {
        if (installed)
            guardedDialog->setValue(100);
        guardedDialog->close();
        guardedDialog->deleteLater();
    }
    if (installed)
        return PluginInstallOutcome::Installed;
    if (canceled.load())
        return PluginInstallOutcome::Cancelled;
    if (error)
        *error = installError;
    return PluginInstallOutcome::Failed;
}

void Application::onPluginUninstallRequested(const QString &id)
{
    if (!pluginManager)
        return;
    QString error;
    if (!pluginManager->uninstallPlugin(id, error)) {
        MsgBox::showMessage(currentMainWindow, ApplicationPluginText::tr("Plugin Uninstall Failed"),
                            ApplicationPluginText::tr("Failed to uninstall plugin \"%1\":\n\n%2")
                                .arg(id.toHtmlEscaped(), error.toHtmlEscaped()),
                            QMessageBox::Ok);
        return;
    }
    syncPluginCommands(true);
    refreshPluginsPage(currentMainWindow);
}

void Application::onPluginRetryRequested(const QString &id)
{
    if (!pluginManager)
        return;
    QString error;
    if (!pluginManager->retryPlugin(id, error))
        MsgBox::showMessage(currentMainWindow, ApplicationPluginText::tr("Plugin Load Failed"),
                            error, QMessageBox::Ok);
    syncPluginCommands(true);
    refreshPluginsPage(currentMainWindow);
}

void Application::onPreferencesWindowOpened()
{
    PluginsManagerWidget *page = pluginsPageOf(qobject_cast<MainWindow *>(sender()));
    if (!page)
        return;
    connect(page, SIGNAL(pluginRetryRequestedSignal(QString)), this,
            SLOT(onPluginRetryRequested(QString)), Qt::UniqueConnection);
    if (pluginManager)
        page->setPlugins(pluginManager->pluginInfoList());
}

void Application::refreshPluginsPage(MainWindow *window)
{
    PluginsManagerWidget *page = pluginsPageOf(window);
    if (page && pluginManager)
        page->setPlugins(pluginManager->pluginInfoList());
}

void Application::refreshPluginUi()
{
    syncPluginCommands(true);
}

void Application::refreshPluginMenusAndCommandsOnly()
{
    syncPluginCommands(false);
}

void Application::syncPluginCommands(bool fullRefresh)
{
    if (pluginSyncRunning) {
        pluginSyncRerun = true;
        pluginFullRefreshPending = pluginFullRefreshPending || fullRefresh;
        return;
    }
    pluginSyncRunning = true;
    bool full = fullRefresh;
    do {
        pluginSyncRerun = false;
        pluginFullRefreshPending = false;
        QVector<Command> commands;
        QList<Setting> external;
        if (pluginManager) {
            commands = pluginManager->registerPluginCommands();
            external = pluginManager->pluginSettings();
        }
        commandTable.mergeExternalCommands(commands, nullptr);
        settings.setExternalSettings(external);
        const QStringList sources = pluginSources(commands, external);
        for (const QString &owner : sources) {
            settings.syncPluginSettingsFile(owner);
            commandTable.syncPluginShortcutsFile(owner);
        }
        // A window may close while another one reacts; the guarded list skips it.
        const QList<QPointer<MainWindow>> windows = mainWindows;
        for (const QPointer<MainWindow> &window : windows) {
            if (!window)
                continue;
            if (full)
                window->setSettings(settings, false);
            window->setExternalCommands(commands);
            window->applyCommandShortcuts(commandTable.commands);
            if (pluginManager && window->pluginsMenu())
                pluginManager->populatePluginsMenu(window->pluginsMenu());
            if (full && pluginManager)
                refreshPluginPanels(window);
            if (PreferencesWindow *preferences = window->currentPreferencesWindow())
                preferences->updateData(settings, commandTable, window->windowFileExtensions());
        }
        full = pluginFullRefreshPending;
    } while (pluginSyncRerun);
    pluginSyncRunning = false;
}

void Application::refreshPluginPanels(MainWindow *window)
{
    if (!pluginManager || !window)
        return;
    window->clearExternalUtilitiesTabs();
    window->clearExternalTextEditorTabs();
    const QList<PluginInterface *> loaded = pluginManager->loadedPlugins();
    for (PluginInterface *plugin : loaded) {
        if (auto *utilities = pluginInterfaceCast<PluginUtilitiesPanelInterface>(plugin)) {
            const QVector<PluginUtilitiesTab> tabs = utilities->utilitiesTabs(window);
            for (const PluginUtilitiesTab &tab : tabs) {
                if (tab.page
                    && !window->addExternalUtilitiesTab(tab.tabId, tab.tooltip, tab.iconBaseName,
                                                        tab.page))
                    tab.page->deleteLater();
            }
        }
        if (auto *editors = pluginInterfaceCast<PluginTextEditorPanelInterface>(plugin)) {
            const QVector<PluginTextEditorTab> tabs = editors->textEditorTabs(window);
            for (const PluginTextEditorTab &tab : tabs) {
                if (!tab.page)
                    continue;
                // The panel holds widgets only; any other object is refused like a taken id.
                auto *page = qobject_cast<QWidget *>(tab.page);
                if (!page || !window->addExternalTextEditorTab(tab.tabId, tab.title, page))
                    tab.page->deleteLater();
            }
        }
    }
}
