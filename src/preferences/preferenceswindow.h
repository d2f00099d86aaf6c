#pragma once

#include "commands/command.h"
#include "commands/commandtable.h"
#include "core/extensiondata.h"
#include "settings/setting.h"
#include "settings/settings.h"

#include <QString>
#include <QStringList>
#include <QWidget>

#include <array>

class FileExtensionsManagerWidget;
class PluginsManagerWidget;
class QCloseEvent;
class QDragEnterEvent;
class QDragMoveEvent;
class QDropEvent;
class QListWidget;
class QPushButton;
class QStackedWidget;
class SettingsManagerWidget;
class ShortcutsManagerWidget;

// The window in which the user edits the settings, the keyboard shortcuts, the file-extension
// defaults and the installed plug-ins: a list of pages on the left, the page on the right. It
// keeps its own copies of what it edits, builds the first three pages only when they are first
// shown and reports the pages' changes under its own signals.
class PreferencesWindow : public QWidget
{
    Q_OBJECT

public:
    enum Page { SettingsPage = 0, ShortcutsPage = 1, FileExtensionsPage = 2, PluginsPage = 3 };

    PreferencesWindow(const Settings &settings, const CommandTable &commandTable,
                      const ExtensionDataVec &fileExtensions, QWidget *parent, int page);

    void showPage(int page);
    // Scrolls the Settings and Keyboard Shortcuts pages back to the top.
    void activatePage();
    void updateSettings(const Settings &newSettings);
    void updateData(const Settings &newSettings, const CommandTable &newCommands,
                    const ExtensionDataVec &newExtensions);
    void openShortcutConflictEditor(const QString &owner, const QString &stableId,
                                    const QString &commandName);

    int currentPage() const;
    QListWidget *navigationList() const { return navList; }
    QPushButton *closeButton() const { return closePushButton; }
    // Null until the page was first shown.
    SettingsManagerWidget *settingsPage() const { return settingsManager; }
    ShortcutsManagerWidget *shortcutsPage() const { return shortcutsManager; }
    FileExtensionsManagerWidget *fileExtensionsPage() const { return fileExtensionsManager; }
    PluginsManagerWidget *pluginsManagerWidget() const { return pluginsManager; }
    const Settings &windowSettings() const { return settings; }
    const CommandTable &windowCommands() const { return commandTable; }
    const ExtensionDataVec &windowFileExtensions() const { return fileExtensions; }

Q_SIGNALS:
    void settingUpdatedSignal(Setting setting);
    void openFilePropertiesSignal();
    void shortcutUpdatedSignal(Command command);
    void fileExtensionOptionsUpdatedSignal(ExtensionDataVec extensions);
    void pluginInstallRequestedSignal(QStringList paths);
    void pluginUninstallRequestedSignal(QString id);

public Q_SLOTS:
    void onShortcutsUpdated();
    void onCloseClicked();

protected:
    void closeEvent(QCloseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void ensurePage(int page);
    QWidget *pageWidget(int page) const;

    Settings settings;
    CommandTable commandTable;
    ExtensionDataVec fileExtensions;
    QListWidget *navList = nullptr;
    QStackedWidget *stack = nullptr;
    QPushButton *closePushButton = nullptr;
    SettingsManagerWidget *settingsManager = nullptr;
    ShortcutsManagerWidget *shortcutsManager = nullptr;
    FileExtensionsManagerWidget *fileExtensionsManager = nullptr;
    PluginsManagerWidget *pluginsManager = nullptr;
    std::array<QWidget *, 3> placeholders {};
    bool shortcutsChanged = false;
};
