#include "app/application.h"

#include "app/configini.h"
#include "settings/stagedinifile.h"

#include <QSettings>

#include <utility>

void Application::loadConfig(MainWindowConfig &windowConfig)
{
    ConfigIni::ReadResult stored = ConfigIni::read(configIni->settings());
    windowConfig = std::move(stored.config);
    // Menus and commands show the remembered panels.
    const std::pair<SettingType, bool> panels[] = {
        { SHOW_SIDE_BAR_SETTING, windowConfig.showSideBar },
        { SHOW_SIDE_BAR_OPEN_FILES_SETTING, windowConfig.showSideBarOpenFiles },
        { SHOW_SIDE_BAR_FOLDERS_SETTING, windowConfig.showSideBarFolders },
        { SHOW_UTILITIES_PANEL_SETTING, windowConfig.showUtilitiesPanel },
        { SHOW_CELL_EDITOR_PANEL_SETTING, windowConfig.showCellEditorPanel },
        { SHOW_CONSOLE_PANEL_SETTING, windowConfig.showConsolePanel },
        { SHOW_TEXT_EDITOR_PANEL_SETTING, windowConfig.showTextEditorPanel },
        { SHOW_DATA_ANALYSIS_PANEL_SETTING, windowConfig.showDataAnalysisPanel },
    };
    for (const auto &[id, shown] : panels)
        settings.setBoolValue(id, shown);
    if (stored.windowState)
        storedWindowState = *stored.windowState;
}

void Application::updateConfigFile(const MainWindowConfig &windowConfig)
{
    storedConfig = windowConfig;
    configDirty = true;
}
