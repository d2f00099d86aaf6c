/*
 * Offers main window commands in a text editor's launcher and runs the one picked there. Each
 * option carries a response built from a fixed prefix and the command's launcher key, and the
 * trigger takes that response apart again to find the command in the same table. Prefix and key
 * must therefore be built alike on both sides.
 */
#include "mainwindow/mainwindow.h"

#include "texteditor/abstracttexteditorwidget.h"

#include <algorithm>

namespace {

constexpr qint32 textEditorBit = 0x80000;
const QLatin1String mainWindowResponse("main_window|");

bool offeredToTextEditors(const Command &command)
{
    if (!command.inLauncher || command.scope != QLatin1String("main_window"))
        return false;
    // Exclusion is tested before the requirement, so a command with the editor bit in both masks
    // is not offered.
    if (command.excludedContext & textEditorBit)
        return false;
    return command.requiredContext == -1 || (command.requiredContext & textEditorBit);
}

} // namespace

std::vector<OptionData> MainWindow::editorLauncherCommandOptions() const
{
    std::vector<OptionData> options;
    for (const Command &command : commandTable.commands) {
        if (!offeredToTextEditors(command) || !command.action || !command.action->isEnabled())
            continue;
        OptionData option;
        option.text = makeCommandLauncherName(command);
        if (command.kind == 1 && command.settingId != NO_SETTING) {
            const auto found = settings.settingsById.find(command.settingId);
            // A setting that is not found leaves the value text empty but keeps the option in the
            // list.
            if (found != settings.settingsById.end())
                option.valueText = found->second->valueToText();
        }
        option.shortcut = command.shortcut;
        option.response = mainWindowResponse + commandLauncherKey(command);
        options.push_back(option);
    }
    return options;
}

bool MainWindow::triggerEditorLauncherCommandOption(const QString &response, QWidget *sourceWidget)
{
    if (!response.startsWith(mainWindowResponse))
        return false;
    // The prefix has 12 characters, so "main_window|abc" leaves the key "abc".
    const QString key = response.mid(mainWindowResponse.size());
    const auto found = std::find_if(commandTable.commands.begin(), commandTable.commands.end(),
                                    [&key](const Command &command) {
                                        return command.scope == QLatin1String("main_window")
                                            && commandLauncherKey(command) == key;
                                    });
    // The first command of the key decides; a disabled one does not hand over to a later one.
    if (found == commandTable.commands.end() || !found->action || !found->action->isEnabled())
        return false;
    // The counter is read before the trigger and compared after it: an unchanged value means the
    // command presented nothing. The host editor has to be set before the trigger too, because
    // directly connected handlers run inside that call.
    const int serial = hostPresentations;
    launcherHostEditor = qobject_cast<AbstractTextEditorWidget *>(sourceWidget);
    found->action->trigger();
    // A command that asked nothing must not leave the editor answering the next prompt.
    if (sourceWidget && serial == hostPresentations)
        launcherHostEditor = nullptr;
    return true;
}
