#pragma once

#include "commands/command.h"
#include "commands/commandtable.h"
#include "core/extensiondata.h"
#include "settings/settings.h"

#include <QStringList>
#include <QWidget>

class PluginsManagerWidget;
class QLabel;
class QListWidget;
class QStackedWidget;

// The window in which the user edits the settings, the keyboard shortcuts, the file-extension
// defaults and the installed plug-ins: a list of pages on the left, the page on the right. It
// keeps its own copies of what it edits and reports changes under its own signals. The first
// three pages show what they were given until their editors arrive; the Plugins page is the
// plug-in manager's.
class PreferencesWindow : public QWidget
{
    Q_OBJECT

public:
    enum Page { SettingsPage = 0, ShortcutsPage = 1, FileExtensionsPage = 2, PluginsPage = 3 };

    PreferencesWindow(const Settings &settings, const CommandTable &commandTable,
                      const ExtensionDataVec &fileExtensions, QWidget *parent, int page);

    void updateData(const Settings &newSettings, const CommandTable &newCommands,
                    const ExtensionDataVec &newExtensions);
    void updateSettings(const Settings &newSettings);
    void setPage(int page);
    int currentPage() const;
    void activate();
    // Selects the shortcuts page and names the command whose shortcut conflicts.
    void showShortcutConflict(const QString &owner, const QString &stableId,
                              const QString &commandName);
    QString shownConflict() const { return conflictText; }

    PluginsManagerWidget *pluginsManagerWidget() const { return pluginsPage; }
    const Settings &windowSettings() const { return settings; }
    const CommandTable &windowCommands() const { return commandTable; }
    const ExtensionDataVec &windowFileExtensions() const { return fileExtensions; }

Q_SIGNALS:
    void openFilePropertiesSignal();
    void settingUpdatedSignal(Setting setting);
    void shortcutUpdatedSignal(Command command);
    void fileExtensionOptionsUpdatedSignal(ExtensionDataVec extensions);
    // fromDrop: the packages were dropped on this window rather than chosen on its page.
    void pluginInstallRequestedSignal(QStringList paths, bool fromDrop);
    void pluginUninstallRequestedSignal(QString id);

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void refreshSummaries();

    Settings settings;
    CommandTable commandTable;
    ExtensionDataVec fileExtensions;
    QListWidget *pageList = nullptr;
    QStackedWidget *pages = nullptr;
    QLabel *settingsSummary = nullptr;
    QLabel *shortcutsSummary = nullptr;
    QLabel *extensionsSummary = nullptr;
    PluginsManagerWidget *pluginsPage = nullptr;
    QString conflictText;
    bool droppedInstall = false;
};
