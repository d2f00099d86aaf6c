/*
 * Lists the window's commands in a launcher and runs the one that is picked.
 * commandCommandLauncher hands the request to a focused text editor or opens the full list through
 * onCommandLauncher, while presentOptionGroupLauncher offers a fixed group named by stable ids.
 * Both kinds of launcher answer to onCommandLauncherResponseReceived, which looks the command up
 * again in commandTable. An option therefore has to answer with the command's key or its launcher
 * name, or the choice cannot be resolved.
 */
#include "mainwindow/mainwindow.h"

#include "launcher/launcher.h"
#include "launcher/recentlaunchercommands.h"
#include "mainwindow/slots/focusedtexteditor.h"
#include "panes/paneview.h"
#include "texteditor/texteditorpanelwidget.h"

#include <QApplication>
#include <QSet>

namespace {

const QLatin1String mainWindowScope("main_window");

// A command that is disabled in the given context is left out of the list, not shown as
// unavailable.
bool offeredInWindowLaunchers(const Command &command, Context context)
{
    return command.inLauncher && command.scope == mainWindowScope
        && command.isEnabledIn(context);
}

// The id may be absent or may be stored with an empty pointer; both give an empty text.
QString boundSettingText(const Settings &from, SettingType id)
{
    const auto found = from.settingsById.find(id);
    // A setting without a text converter (a plug-in's) shows no state rather than failing.
    return found != from.settingsById.end() && found->second ? found->second->valueToText()
                                                             : QString();
}

} // namespace

// Returns true once a launcher has been asked for, false when there is no pane to show it in. A
// request that names a file skips the focused editor and is answered by the window.
bool MainWindow::commandCommandLauncher(const QString &filepath)
{
    if (filepath.isEmpty()) {
        if (AbstractTextEditorWidget *editor = focusedTextEditor()) {
            editor->commandCommandLauncher();
            return true;
        }
    }
    if (!activePane) {
        const QList<PaneView *> all = paneViews();
        if (!all.isEmpty())
            setActivePane(all.first());
    }
    // Tested again because there may have been no pane to activate.
    if (!activePane)
        return false;
    onCommandLauncher();
    return true;
}

// Builds the launcher line for one command. With perFileFromSettings the state of a bound setting
// comes from tableSettings, otherwise from the active table. The response is left empty for the
// caller to fill in or leave.
OptionData MainWindow::commandLauncherOption(const Command &command, bool perFileFromSettings,
                                             const Settings *tableSettings) const
{
    OptionData option;
    option.text = makeCommandLauncherName(command);
    option.shortcut = command.shortcut;
    if (command.settingId == NO_SETTING)
        return option;
    // Commands of kind 1 show the window's own setting whatever table is active. For the others
    // the text stays empty when the source asked for is missing, such as no active table.
    if (command.kind == 1)
        option.valueText = boundSettingText(settings, command.settingId);
    else if (perFileFromSettings && tableSettings)
        option.valueText = boundSettingText(*tableSettings, command.settingId);
    else if (!perFileFromSettings && active)
        option.valueText = active->settingStateText(command.settingId);
    return option;
}

// Recent commands come first, in the order they are remembered, then the remaining ones in table
// order. With C and A recent and a table of A, B, C, the list reads C, A, B.
std::vector<OptionData> MainWindow::commandLauncherOptions() const
{
    std::vector<OptionData> options;
    options.reserve(commandTable.commands.size());
    QSet<QString> listed;
    const auto add = [&](const Command &command) {
        // The key is also the response, so two options with the same key could not be told apart
        // in the answer; the first one added is kept.
        const QString key = commandLauncherKey(command);
        if (listed.contains(key))
            return;
        listed.insert(key);
        OptionData option = commandLauncherOption(command, false, nullptr);
        option.response = key;
        options.push_back(std::move(option));
    };
    for (const QString &key : recentLauncherCommands()) {
        // A remembered key may belong to a command that no longer exists or is not enabled at
        // present; both are passed over.
        const auto found = std::find_if(
            commandTable.commands.begin(), commandTable.commands.end(),
            [&key](const Command &command) { return commandLauncherKey(command) == key; });
        if (found != commandTable.commands.end() && found->inLauncher
            && found->isEnabledIn(context))
            add(*found);
    }
    for (const Command &command : commandTable.commands) {
        if (offeredInWindowLaunchers(command, context))
            add(command);
    }
    return options;
}

bool MainWindow::onCommandLauncher()
{
    // Ending the edit comes before the options are built, so that they reflect the context and
    // settings as they are afterwards.
    if (active)
        active->stopEditing(true);
    auto *launcher = newPromptLauncher(tr("Command:"), QString(), commandLauncherOptions());
    launcher->setChoiceRequired(true);
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onCommandLauncherResponseReceived);
    presentLauncher(launcher);
    return true;
}

// Returns true when the response named a command, even one without an action to trigger. An empty
// or unknown response gives the focus back to the table, or to the pane if there is no table, and
// returns false.
bool MainWindow::onCommandLauncherResponseReceived(const QString &response)
{
    if (activePane)
        activePane->clearPrevOptionList();
    const Command *chosen = nullptr;
    if (!response.isEmpty()) {
        for (const Command &command : commandTable.commands) {
            if (command.scope != mainWindowScope)
                continue;
            // The full list answers with the key and the option groups with the launcher name, so
            // both are compared. The first match in table order wins.
            if (commandLauncherKey(command) == response
                || makeCommandLauncherName(command) == response) {
                chosen = &command;
                break;
            }
        }
    }
    if (!chosen) {
        if (active)
            active->setFocus(Qt::OtherFocusReason);
        else if (activePane)
            activePane->setFocus(Qt::OtherFocusReason);
        return false;
    }
    // Copied: the command may change the table it lives in (a plug-in command removing itself).
    const Command command = *chosen;
    rememberLauncherCommand(command);
    // Read before the launcher closes, because closing it can change the context.
    const bool tableWasActive = context & TABLE_ACTIVE_CONTEXT;
    closeLauncher();
    if (context & LAUNCHER_OPEN_CONTEXT)
        removeContext(LAUNCHER_OPEN_CONTEXT, true);
    // If the table was active when the choice was made, the command should find the table in the
    // context and not a text editor, so this bit goes before the trigger.
    if (tableWasActive && (context & TEXT_EDITOR_FOCUS_CONTEXT))
        removeContext(TEXT_EDITOR_FOCUS_CONTEXT, true);
    // Triggered last: the command may open a launcher of its own, which a closeLauncher after this
    // point would shut.
    if (command.action)
        command.action->trigger();
    return true;
}

// Offers the commands in the order of their ids, and needs an active table. An id that matches no
// core command, or a command not offered at present, is skipped without notice, so the launcher
// can open with fewer options than ids.
bool MainWindow::presentOptionGroupLauncher(const QString &question, const QStringList &stableIds)
{
    if (!active)
        return false;
    active->stopEditing(true);
    // Read once, after the edit has ended, and lent by pointer to commandLauncherOption for the
    // length of the loop.
    const Settings tableSettings = active->getSettings();
    std::vector<OptionData> options;
    for (const QString &stableId : stableIds) {
        const auto found = std::find_if(commandTable.commands.begin(), commandTable.commands.end(),
                                        [&stableId](const Command &command) {
                                            // The id alone does not settle the match: a command
                                            // that shares it but is not a core one is turned down.
                                            return command.stableId == stableId
                                                && command.isCore();
                                        });
        if (found == commandTable.commands.end() || !offeredInWindowLaunchers(*found, context))
            continue;
        // No response: the launcher name answers, which the shared answer path resolves.
        options.push_back(commandLauncherOption(*found, true, &tableSettings));
    }
    auto *launcher = newPromptLauncher(question, QString(), std::move(options));
    launcher->setChoiceRequired(true);
    connect(launcher, &Launcher::launcherResponseSignal, this,
            &MainWindow::onCommandLauncherResponseReceived);
    presentLauncher(launcher);
    return true;
}

bool MainWindow::onDelimiterOptionsPrompt()
{
    return presentOptionGroupLauncher(tr("Delimiter Commands:"),
                                      { QStringLiteral("ReloadFileWithDelimiterCommand"),
                                        QStringLiteral("SetDelimiterForFileSaveCommand") });
}

bool MainWindow::onEncodingOptionsPrompt()
{
    return presentOptionGroupLauncher(tr("Encoding Commands:"),
                                      { QStringLiteral("ReloadFileWithEncodingCommand"),
                                        QStringLiteral("SetEncodingForFileSaveCommand") });
}

// The order here is the order shown. These ids have to equal the commands' stableId exactly, so
// renaming a command means changing its entry here too.
bool MainWindow::onFiltersOptionsPrompt()
{
    return presentOptionGroupLauncher(
        tr("Filter Commands:"),
        { QStringLiteral("ViewEditFiltersCommand"), QStringLiteral("AddFilterCommand"),
          QStringLiteral("AddFilterWithRegularExpressionsCommand"),
          QStringLiteral("NewSqlFilterCommand"), QStringLiteral("ShowFilterManagerCommand"),
          QStringLiteral("ApplySavedFilterCommand"), QStringLiteral("FilterSelectedRowCommand"),
          QStringLiteral("FilterSelectedColumnCommand"),
          QStringLiteral("FilterSelectedRowWithRegularExpressionsCommand"),
          QStringLiteral("FilterSelectedColumnWithRegularExpressionsCommand"),
          QStringLiteral("FilterSelectedRowsWithSelectedCellContentsCommand"),
          QStringLiteral("FilterSelectedColumnsWithSelectedCellContentsCommand"),
          QStringLiteral("QuickFilterOnSelectedColumnCommand"),
          QStringLiteral("RemoveIndividualFiltersCommand"),
          QStringLiteral("RemoveAllFiltersCommand"),
          QStringLiteral("RemoveAllFilteredOutAndHiddenDataCommand"),
          QStringLiteral("RefreshFiltersCommand"),
          QStringLiteral("ToggleRetainSortAndFiltersUponFileRefreshCommand") });
}

bool MainWindow::onTableDimensionsOptionsPrompt()
{
    return presentOptionGroupLauncher(
        tr("Table Dimensions Commands:"),
        { QStringLiteral("RemoveExtraneousRowsAndColumnsCommand"),
          QStringLiteral("SetMinimumNumberOfTableRowsCommand"),
          QStringLiteral("SetMinimumNumberOfTableColumnsCommand"),
          QStringLiteral("SetNumberOfBufferRowsCommand"),
          QStringLiteral("SetNumberOfBufferColumnsCommand") });
}
