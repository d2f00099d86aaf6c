#include "mainwindow/mainwindow.h"

#include "commands/commanddisplayname.h"
#include "find/findresultswidget.h"
#include "panes/panels/availableconsole.h"
#include "panes/panels/consolepanelwidget.h"
#include "panes/panels/filepropertieswidget.h"
#include "panes/panecontainer.h"
#include "panes/paneview.h"
#include "texteditor/texteditorpanelwidget.h"

#include <QAction>

namespace {

struct CheckMark
{
    const char *command;
    SettingType setting;
};

// The commands whose check mark shows a setting.
const CheckMark checkMarks[] = {
    { "Toggle Sync Panes", SYNC_PANES_SETTING },
    { "Toggle Show White Space", SHOW_WHITE_SPACE_SETTING },
    { "Toggle Preserve Editor State Between Sessions",
      PRESERVE_EDITOR_STATE_BETWEEN_SESSIONS_SETTING },
    { "Toggle Auto-Save Recovery Snapshot", AUTO_SAVE_RECOVERY_SNAPSHOT_SETTING },
};

} // namespace

void MainWindow::propagateSettings(bool applyTheme, bool animate)
{
    Q_EMIT editorStateChangedSignal();
    if (applyTheme) {
        const Theme fresh = settings.theme();
        Q_EMIT setThemeSignal(fresh);
        setTheme(fresh);
    }
    applyCheckForUpdatesSetting();
    setLanguage(settings.language());
    for (const CheckMark &mark : checkMarks) {
        QAction *action = commandTable.action(QLatin1String(mark.command));
        if (!action)
            continue;
        // The snapshot command is not made checkable where it is created.
        if (mark.setting == AUTO_SAVE_RECOVERY_SNAPSHOT_SETTING)
            action->setCheckable(true);
        action->setChecked(settings.boolValue(mark.setting));
    }
    if (paneContainer)
        paneContainer->findResultsWidget()->setSettings(settings);
    // Before the remembered configuration is applied the panels stay as they were built.
    if (configApplied && consolePanel)
        showConsolePanel(settings.boolValue(SHOW_CONSOLE_PANEL_SETTING), animate);
    if (filePropertiesWidget)
        filePropertiesWidget->setSettings(settings);
    if (configApplied) {
        if (settings.boolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING))
            setCurrentFileAnalysisWindow(animate);
        else
            showDataAnalysisPanel(false, animate);
    }
    if (textEditorPanel) {
        if (configApplied)
            showTextEditorPanel(settings.boolValue(SHOW_TEXT_EDITOR_PANEL_SETTING), animate);
        textEditorPanel->propagateSettings(settings);
    }
    // A new theme reached them with setTheme above.
    if (!applyTheme)
        handSettingsToToolWindows(themedSettingsCopy());
    for (const QPointer<PaneView> &pane : std::as_const(panes)) {
        if (pane)
            pane->setSettings(settings, theme);
    }
}

// Updates off: the command is neither in the menu nor in the launcher.
void MainWindow::applyCheckForUpdatesSetting()
{
    const bool updates
        = updateCheckAvailable && settings.boolValue(ENABLE_CHECK_FOR_UPDATES_SETTING);
    for (Command &command : commandTable.commands) {
        if (command.key() != QLatin1String("Check for Updates"))
            continue;
        command.inLauncher = updates;
        if (command.action)
            command.action->setVisible(updates);
    }
}

void MainWindow::setSettings(const Settings &newSettings, bool applyTheme)
{
    if (&newSettings != &settings) {
        // The application's settings know no custom themes: those are the window's own, read
        // from the themes folder (and kept current by its watcher), and a theme chosen by one
        // of their names needs them.
        const Theme own = settings.theme();
        settings = newSettings;
        Theme handed = settings.theme();
        handed.copyCustomThemesFrom(own);
        handed.reapplyCurrentTheme();
        settings.setTheme(handed);
    }
    propagateSettings(applyTheme, false);
}

void MainWindow::setSetting(SettingType id, const QVariant &value)
{
    Setting change;
    if (const auto own = settings.settingsById.find(id);
        own != settings.settingsById.end() && own->second)
        change.userValueSet = own->second->userValueSet;
    change.id = id;
    change.value = value;
    setSetting(change);
}

void MainWindow::setExternalCommands(const QVector<Command> &pluginCommands)
{
    // Merging re-stamps every action of the window, which sets the check marks of the panel
    // toggles again before the window has applied its remembered panel states; with no
    // plug-in command before or after there is nothing to merge.
    if (pluginCommands.isEmpty() && int(commandTable.commands.size()) == commandTable.builtInCount)
        return;
    commandTable.mergeExternalCommands(pluginCommands, this);
    const QList<QAction *> held = actions();
    for (const Command &command : commandTable.commands) {
        if (!command.external || !command.action || !isWindowProxyScope(command.scope))
            continue;
        if (!held.contains(command.action))
            addAction(command.action);
    }
    setContext();
    refreshConsoleOpeners();
}
