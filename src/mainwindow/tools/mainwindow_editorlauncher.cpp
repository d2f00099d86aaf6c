#include "mainwindow/mainwindow.h"

namespace {

constexpr qint32 textEditorBit = 0x80000;
const QLatin1String mainWindowResponse("main_window|");

bool offeredToTextEditors(const Command &command)
{
    if (!command.inLauncher || command.scope != QLatin1String("main_window"))
        return false;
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
            if (found != settings.settingsById.end())
                option.valueText = found->second->valueToText();
        }
        option.shortcut = command.shortcut;
        option.response = mainWindowResponse + commandLauncherKey(command);
        options.push_back(option);
    }
    return options;
}

bool MainWindow::triggerEditorLauncherCommandOption(const QString &response, QObject *host)
{
    if (!response.startsWith(mainWindowResponse))
        return false;
    const QString key = response.mid(mainWindowResponse.size());
    for (const Command &command : commandTable.commands) {
        if (command.scope != QLatin1String("main_window") || commandLauncherKey(command) != key)
            continue;
        if (!command.action || !command.action->isEnabled())
            return false;
        launcherHostObject = host;
        command.action->trigger();
        return true;
    }
    return false;
}
