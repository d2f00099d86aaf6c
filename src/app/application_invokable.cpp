#include "app/application.h"

#include "commands/shortcuthost.h"
#include "mainwindow/mainwindow.h"

namespace {

constexpr Context textEditorBit = 0x80000;

} // namespace

MainWindow *Application::pluginTargetWindow() const
{
    for (const QPointer<MainWindow> &window : mainWindows) {
        if (window && window->isActiveWindow())
            return window;
    }
    if (currentMainWindow && currentMainWindow->isVisible())
        return currentMainWindow;
    for (const QPointer<MainWindow> &window : mainWindows) {
        if (window && window->isVisible())
            return window;
    }
    return nullptr;
}

QVariantList Application::editorLauncherCommandOptionMaps()
{
    MainWindow *window = pluginTargetWindow();
    if (!window)
        return {};
    window->addContext(textEditorBit, true);
    QVariantList maps;
    for (const OptionData &option : window->editorLauncherCommandOptions())
        maps.append(launcherOptionToVariantMap(option));
    return maps;
}

bool Application::triggerEditorLauncherCommandOption(const QString &response)
{
    MainWindow *window = pluginTargetWindow();
    if (!window)
        return false;
    window->addContext(textEditorBit, true);
    return window->triggerEditorLauncherCommandOption(response, nullptr);
}

QStringList Application::commandShortcutForHost(const QString &owner, const QString &executionHost,
                                                const QString &commandName)
{
    const QString source = owner.trimmed().isEmpty() ? QStringLiteral("core")
                                                     : owner.trimmed().toLower();
    const QString key = commandKey(source, normalizeShortcutHost(executionHost), commandName);
    const auto found = commandTable.keyIndex.constFind(key);
    if (found == commandTable.keyIndex.constEnd())
        return {};
    return { commandTable.commands[std::size_t(found.value())].shortcut };
}

QString Application::pluginTextEditorSetting()
{
    const Settings source = currentMainWindow ? currentMainWindow->windowSettings() : settings;
    return source.stringValue(EXTERNAL_TEXT_EDITOR_SETTING);
}
