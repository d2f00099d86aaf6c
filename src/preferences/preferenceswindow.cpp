#include "preferences/preferenceswindow.h"

#include "preferences/pluginsmanagerwidget.h"

#include <QDragEnterEvent>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMimeData>
#include <QStackedWidget>
#include <QUrl>

namespace {

QLabel *summaryPage(QStackedWidget *pages)
{
    auto *label = new QLabel;
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setWordWrap(true);
    label->setFocusPolicy(Qt::StrongFocus);
    pages->addWidget(label);
    return label;
}

} // namespace

PreferencesWindow::PreferencesWindow(const Settings &settings, const CommandTable &commandTable,
                                     const ExtensionDataVec &fileExtensions, QWidget *parent,
                                     int page)
    : QWidget(parent, Qt::Window),
      settings(settings),
      commandTable(commandTable),
      fileExtensions(fileExtensions)
{
    setWindowTitle(tr("Preferences"));
    setAcceptDrops(true);
    pageList = new QListWidget;
    pageList->addItems({ tr("Settings"), tr("Keyboard Shortcuts"), tr("File Extension Options"),
                         tr("Plugins") });
    pageList->setMaximumWidth(220);
    pages = new QStackedWidget;
    settingsSummary = summaryPage(pages);
    shortcutsSummary = summaryPage(pages);
    extensionsSummary = summaryPage(pages);
    pluginsPage = new PluginsManagerWidget;
    pages->addWidget(pluginsPage);
    connect(pageList, &QListWidget::currentRowChanged, pages, &QStackedWidget::setCurrentIndex);
    connect(pluginsPage, &PluginsManagerWidget::pluginInstallRequestedSignal, this,
            [this](const QStringList &paths) {
                Q_EMIT pluginInstallRequestedSignal(paths, droppedInstall);
            });
    connect(pluginsPage, &PluginsManagerWidget::pluginUninstallRequestedSignal, this,
            &PreferencesWindow::pluginUninstallRequestedSignal);
    auto *layout = new QHBoxLayout(this);
    layout->addWidget(pageList);
    layout->addWidget(pages, 1);
    refreshSummaries();
    setPage(page);
}

void PreferencesWindow::updateData(const Settings &newSettings, const CommandTable &newCommands,
                                   const ExtensionDataVec &newExtensions)
{
    settings = newSettings;
    commandTable = newCommands;
    fileExtensions = newExtensions;
    refreshSummaries();
}

void PreferencesWindow::updateSettings(const Settings &newSettings)
{
    settings = newSettings;
    refreshSummaries();
}

void PreferencesWindow::setPage(int page)
{
    if (page < 0 || page >= pages->count())
        page = SettingsPage;
    pageList->setCurrentRow(page);
    pages->setCurrentIndex(page);
    pages->currentWidget()->setFocus(Qt::OtherFocusReason);
}

int PreferencesWindow::currentPage() const { return pages->currentIndex(); }

void PreferencesWindow::activate()
{
    activateWindow();
    pages->currentWidget()->setFocus(Qt::OtherFocusReason);
}

void PreferencesWindow::showShortcutConflict(const QString &owner, const QString &stableId,
                                             const QString &commandName)
{
    setPage(ShortcutsPage);
    conflictText = tr("The shortcut of \"%1\" conflicts with another command.").arg(commandName);
    shortcutsSummary->setProperty("conflictOwner", owner);
    shortcutsSummary->setProperty("conflictStableId", stableId);
    refreshSummaries();
}

void PreferencesWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (event->mimeData()->hasUrls())
        event->acceptProposedAction();
}

void PreferencesWindow::dropEvent(QDropEvent *event)
{
    QStringList paths;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl &url : urls) {
        const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
        if (!path.isEmpty())
            paths.append(path);
    }
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    setPage(PluginsPage);
    droppedInstall = true;
    pluginsPage->requestPluginInstall(paths);
    droppedInstall = false;
    event->acceptProposedAction();
}

void PreferencesWindow::refreshSummaries()
{
    settingsSummary->setText(tr("%n settings", nullptr, int(settings.settings.size())));
    QString shortcuts = tr("%n commands", nullptr, int(commandTable.commands.size()));
    if (!conflictText.isEmpty())
        shortcuts += QStringLiteral("\n\n") + conflictText;
    shortcutsSummary->setText(shortcuts);
    extensionsSummary->setText(tr("%n file extensions", nullptr, int(fileExtensions.size())));
}
