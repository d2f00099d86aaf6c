#include "preferences/preferenceswindow.h"

#include "core/utilities_appinfo.h"
#include "preferences/fileextensionsmanagerwidget.h"
#include "preferences/pluginsmanagerwidget.h"
#include "preferences/settingsmanagerwidget.h"
#include "preferences/shortcutsmanagerwidget.h"
#include "ui/textfit.h"

#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QList>
#include <QListWidget>
#include <QMimeData>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int navigationListWidth = 190;

bool carriesLocalFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return false;
    const QList<QUrl> urls = data->urls();
    return std::any_of(urls.cbegin(), urls.cend(),
                       [](const QUrl &url) { return url.isLocalFile(); });
}

void scrollToTop(QScrollArea *area)
{
    if (area)
        area->verticalScrollBar()->setValue(0);
}

} // namespace

PreferencesWindow::PreferencesWindow(const Settings &settings, const CommandTable &commandTable,
                                     const ExtensionDataVec &fileExtensions, QWidget *parent,
                                     int page)
    : QWidget(parent, Qt::Window | Qt::WindowCloseButtonHint)
    , settings(settings)
    , commandTable(commandTable)
    , fileExtensions(fileExtensions)
{
    setWindowTitle(tr("Preferences - %1").arg(Utilities::applicationName()));
    pluginsManager = new PluginsManagerWidget;

    navList = new QListWidget;
    navList->setObjectName(QStringLiteral("prefsNavList"));
    navList->addItems(
        { tr("Settings"), tr("Keyboard Shortcuts"), tr("File Extension Options"), tr("Plugins") });
    navList->setFrameShape(QFrame::NoFrame);
    navList->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    navList->setUniformItemSizes(true);
    const QFontMetrics metrics(navList->font());
    int width = navigationListWidth;
    if (isEnglishUiLanguage()) {
        navList->setFixedWidth(width);
    } else {
        for (int row = 0; row < navList->count(); ++row)
            width = std::max(width, metrics.horizontalAdvance(navList->item(row)->text()) + 32);
        navList->setMinimumWidth(width);
    }
    for (int row = 0; row < navList->count(); ++row)
        navList->item(row)->setSizeHint(QSize(width, metrics.height() + 12));

    stack = new QStackedWidget;
    for (QWidget *&placeholder : placeholders) {
        placeholder = new QWidget;
        stack->addWidget(placeholder);
    }
    stack->addWidget(pluginsManager);

    connect(navList, &QListWidget::currentRowChanged, this, [this](int row) {
        ensurePage(row);
        stack->setCurrentIndex(row);
        if (QWidget *shown = stack->widget(row))
            shown->setFocus(Qt::OtherFocusReason);
    });

    auto *pagesRow = new QHBoxLayout;
    pagesRow->setContentsMargins(0, 0, 0, 0);
    pagesRow->setSpacing(8);
    pagesRow->addWidget(navList, 0);
    pagesRow->addWidget(stack, 1);
    closePushButton = new QPushButton(tr("Close"));
    auto *buttonRow = new QHBoxLayout;
    buttonRow->setContentsMargins(6, 6, 6, 6);
    buttonRow->addStretch();
    buttonRow->addWidget(closePushButton);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addLayout(pagesRow);
    layout->addLayout(buttonRow);

    closePushButton->setFlat(true);
    closePushButton->setFixedSize(80, 25);
    fitButtonWidthsToText({ closePushButton });

    connect(pluginsManager, &PluginsManagerWidget::pluginInstallRequestedSignal, this,
            &PreferencesWindow::pluginInstallRequestedSignal);
    connect(pluginsManager, &PluginsManagerWidget::pluginUninstallRequestedSignal, this,
            &PreferencesWindow::pluginUninstallRequestedSignal);
    connect(closePushButton, &QPushButton::clicked, this, &PreferencesWindow::onCloseClicked);
    setAcceptDrops(true);
    navList->setCurrentRow(page);
}

QWidget *PreferencesWindow::pageWidget(int page) const
{
    switch (page) {
    case SettingsPage:
        return settingsManager;
    case ShortcutsPage:
        return shortcutsManager;
    case FileExtensionsPage:
        return fileExtensionsManager;
    case PluginsPage:
        return pluginsManager;
    default:
        return nullptr;
    }
}

void PreferencesWindow::ensurePage(int page)
{
    if (page < SettingsPage || page > FileExtensionsPage || pageWidget(page))
        return;
    QWidget *created = nullptr;
    if (page == SettingsPage) {
        settingsManager = new SettingsManagerWidget(settings);
        connect(settingsManager, &SettingsManagerWidget::openFilePropertiesSignal, this,
                &PreferencesWindow::openFilePropertiesSignal);
        connect(settingsManager, &SettingsManagerWidget::settingUpdatedSignal, this,
                &PreferencesWindow::settingUpdatedSignal);
        created = settingsManager;
    } else if (page == ShortcutsPage) {
        shortcutsManager = new ShortcutsManagerWidget(settings, commandTable);
        connect(shortcutsManager, &ShortcutsManagerWidget::shortcutUpdatedSignal, this,
                &PreferencesWindow::shortcutUpdatedSignal);
        connect(shortcutsManager, &ShortcutsManagerWidget::updateSignal, this,
                &PreferencesWindow::onShortcutsUpdated);
        created = shortcutsManager;
    } else {
        fileExtensionsManager = new FileExtensionsManagerWidget(settings, fileExtensions);
        connect(fileExtensionsManager, &FileExtensionsManagerWidget::extensionDataListUpdatedSignal,
                this, &PreferencesWindow::fileExtensionOptionsUpdatedSignal);
        created = fileExtensionsManager;
    }
    QWidget *&placeholder = placeholders[std::size_t(page)];
    // Keeps the stack from switching to a neighbour while the placeholder is out.
    const QSignalBlocker blocker(stack);
    const bool wasCurrent = stack->currentIndex() == page;
    stack->removeWidget(placeholder);
    stack->insertWidget(page, created);
    if (wasCurrent)
        stack->setCurrentIndex(page);
    placeholder->deleteLater();
    placeholder = nullptr;
}

void PreferencesWindow::showPage(int page)
{
    ensurePage(page);
    navList->setCurrentRow(page);
    if (QWidget *shown = pageWidget(page))
        shown->setFocus(Qt::OtherFocusReason);
}

int PreferencesWindow::currentPage() const
{
    return stack->currentIndex();
}

void PreferencesWindow::activatePage()
{
    activateWindow();
    if (settingsManager)
        scrollToTop(settingsManager->findChild<QScrollArea *>());
    if (shortcutsManager)
        scrollToTop(shortcutsManager->scrollArea());
    const int row = navList->currentRow();
    ensurePage(row);
    if (QWidget *shown = pageWidget(row))
        shown->setFocus(Qt::OtherFocusReason);
}

void PreferencesWindow::updateSettings(const Settings &newSettings)
{
    settings = newSettings;
    if (settingsManager)
        settingsManager->replaceSettings(settings);
    if (shortcutsManager)
        shortcutsManager->updateSettings(settings);
    if (fileExtensionsManager)
        fileExtensionsManager->updateSettings(settings);
}

void PreferencesWindow::updateData(const Settings &newSettings, const CommandTable &newCommands,
                                   const ExtensionDataVec &newExtensions)
{
    settings = newSettings;
    commandTable = newCommands;
    if (&newExtensions != &fileExtensions)
        fileExtensions = newExtensions;
    if (settingsManager)
        settingsManager->setSettings(settings);
    if (shortcutsManager)
        shortcutsManager->updateData(settings, commandTable);
    if (fileExtensionsManager)
        fileExtensionsManager->updateData(settings, fileExtensions);
}

void PreferencesWindow::openShortcutConflictEditor(const QString &owner, const QString &stableId,
                                                   const QString &commandName)
{
    ensurePage(ShortcutsPage);
    navList->setCurrentRow(ShortcutsPage);
    shortcutsManager->setFocus(Qt::OtherFocusReason);
    shortcutsManager->openShortcutConflictEditor(owner, stableId, commandName);
}

void PreferencesWindow::onShortcutsUpdated()
{
    shortcutsChanged = true;
}

void PreferencesWindow::onCloseClicked()
{
    close();
}

void PreferencesWindow::closeEvent(QCloseEvent *event)
{
    if (shortcutsManager && shortcutsChanged && !shortcutsManager->confirmCloseWithConflicts()) {
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void PreferencesWindow::dragEnterEvent(QDragEnterEvent *event)
{
    if (carriesLocalFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PreferencesWindow::dragMoveEvent(QDragMoveEvent *event)
{
    if (carriesLocalFile(event->mimeData()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void PreferencesWindow::dropEvent(QDropEvent *event)
{
    QStringList paths;
    if (event->mimeData()->hasUrls()) {
        const QList<QUrl> urls = event->mimeData()->urls();
        for (const QUrl &url : urls) {
            const QString path = url.isLocalFile() ? url.toLocalFile() : QString();
            if (!path.isEmpty())
                paths.append(path);
        }
    }
    if (paths.isEmpty()) {
        event->ignore();
        return;
    }
    navList->setCurrentRow(PluginsPage);
    pluginsManager->setFocus(Qt::OtherFocusReason);
    pluginsManager->requestPluginInstall(paths);
    event->acceptProposedAction();
}
