/*
 * Moves the window's configuration in and out, and spreads single setting changes. setConfig()
 * takes a stored configuration over into config, the recent files, the side bar and the settings;
 * getMainWindowConfig() gathers a new one from those same places and from the live window layout.
 * prepareDockablePanelsForWindowClose() fixes that result, so that later calls return what was
 * true before the panels were taken apart. applySettingChange() stores one setting and then passes
 * the settings on.
 */
#include "mainwindow/mainwindow.h"

#include "panes/paneview.h"
#include "panes/sidebar.h"
#include "platform/platformwindow.h"
#include "table/view/tableview.h"

#include <QSplitter>

// Parts that newConfig marks as absent keep their present value, which is why the folder and the
// recent list are copied before config is overwritten.
void MainWindow::setConfig(const MainWindowConfig &newConfig)
{
    configApplied = true;
    const QString folder = config.defaultOpenFolderPath;
    const QStringList recent = recentFiles;
    config = newConfig;
    if (!newConfig.hasDefaultOpenFolderPath)
        config.defaultOpenFolderPath = folder;
    if (sideBar) {
        for (const QString &path : newConfig.sidebarFolderPaths)
            sideBar->openFolder(path);
    }
    if (newConfig.hasRecentFilePaths) {
        recentFiles.clear();
        for (const QString &path : newConfig.recentFilePaths) {
            // The first spelling of a path wins: with "C:/a.csv" in the list, "c:/A.csv" is
            // skipped. The order of the rest is kept.
            if (!path.isEmpty() && !recentFiles.contains(path, Qt::CaseInsensitive))
                recentFiles.append(path);
        }
    } else {
        recentFiles = recent;
    }
    // Runs after both branches, since the menu has to show the final list.
    rebuildRecentFilesMenu();
    const std::pair<SettingType, bool> panels[] = {
        { SHOW_TEXT_EDITOR_PANEL_SETTING, newConfig.showTextEditorPanel },
        { SHOW_DATA_ANALYSIS_PANEL_SETTING, newConfig.showDataAnalysisPanel },
        { SHOW_CONSOLE_PANEL_SETTING, newConfig.showConsolePanel },
        { SHOW_SIDE_BAR_OPEN_FILES_SETTING, newConfig.showSideBarOpenFiles },
        { SHOW_SIDE_BAR_FOLDERS_SETTING, newConfig.showSideBarFolders },
        { SHOW_CELL_EDITOR_PANEL_SETTING, newConfig.showCellEditorPanel },
    };
    for (const auto &[id, shown] : panels)
        settings.setBoolValue(id, shown);
    // A height of zero or less means none was stored, and the pane keeps its own.
    if (newConfig.cellEditorPanelShowHeight > 0 && activePane)
        activePane->setCellEditorPanelOpenHeight(newConfig.cellEditorPanelShowHeight);
}

// Builds the configuration from live state where there is some and from config for the rest. Once
// configFrozen is set, the copy taken at close is returned and the widgets are no longer read.
MainWindowConfig MainWindow::getMainWindowConfig() const
{
    if (configFrozen)
        return configAtClose;
    MainWindowConfig snapshot;
    // The frame's rectangle as Qt would save it for a window lying there, not maximised.
    const PlatformWindow::Placement placement = PlatformWindow::windowPlacement(window());
    {
        // The probe is never shown; it only turns the normal rectangle into the byte format of
        // saveGeometry(). Saving the real window would mix in its maximised state, which travels
        // separately in windowState.
        QWidget probe;
        probe.setGeometry(placement.normalRect);
        snapshot.windowGeometry = probe.saveGeometry();
    }
    snapshot.windowState = placement.maximized ? Qt::WindowMaximized : 0;
    snapshot.defaultOpenFolderPath = config.defaultOpenFolderPath;
    snapshot.hasDefaultOpenFolderPath = !config.defaultOpenFolderPath.isEmpty();
    // Without a side bar the folders from the last configuration are handed on, so they are not
    // lost.
    snapshot.sidebarFolderPaths = sideBar ? sideBar->openFolders() : config.sidebarFolderPaths;
    snapshot.hasSidebarFolderPaths = true;
    // Only the first maxRecentFilesInConfig entries are stored; the list in memory may be longer.
    snapshot.recentFilePaths = recentFiles.mid(0, maxRecentFilesInConfig);
    snapshot.hasRecentFilePaths = true;
    snapshot.showSideBar = settings.boolValue(SHOW_SIDE_BAR_SETTING);
    snapshot.showSideBarOpenFiles = settings.boolValue(SHOW_SIDE_BAR_OPEN_FILES_SETTING);
    snapshot.showSideBarFolders = settings.boolValue(SHOW_SIDE_BAR_FOLDERS_SETTING);
    snapshot.showUtilitiesPanel = settings.boolValue(SHOW_UTILITIES_PANEL_SETTING);
    snapshot.showCellEditorPanel = settings.boolValue(SHOW_CELL_EDITOR_PANEL_SETTING);
    snapshot.showConsolePanel = settings.boolValue(SHOW_CONSOLE_PANEL_SETTING);
    snapshot.showTextEditorPanel = settings.boolValue(SHOW_TEXT_EDITOR_PANEL_SETTING);
    snapshot.showDataAnalysisPanel = settings.boolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING);
    // Start with the stored widths, so that a panel which is now hidden keeps its last known one.
    // If config holds 250 and the splitter reports 0 for the first section, 250 is saved; if it
    // reports 300, 300 is.
    snapshot.sideBarShowWidth = config.sideBarShowWidth;
    snapshot.utilitiesPanelShowWidth = config.utilitiesPanelShowWidth;
    if (horizontalSplitter && horizontalSplitter->count() > 0) {
        const QList<int> sizes = horizontalSplitter->sizes();
        if (sizes.constFirst() != 0)
            snapshot.sideBarShowWidth = sizes.constFirst();
        if (sizes.constLast() != 0)
            snapshot.utilitiesPanelShowWidth = sizes.constLast();
    }
    snapshot.cellEditorPanelShowHeight = config.cellEditorPanelShowHeight;
    snapshot.consolePanelShowHeight = config.consolePanelShowHeight;
    snapshot.textEditorPanelShowWidth = config.textEditorPanelShowWidth;
    snapshot.dataAnalysisPanelShowHeight = config.dataAnalysisPanelShowHeight;
    snapshot.consoleWindowSize = config.consoleWindowSize;
    snapshot.textEditorWindowSize = config.textEditorWindowSize;
    snapshot.dataAnalysisWindowSize = config.dataAnalysisWindowSize;
    snapshot.useThousandsSeparator = config.useThousandsSeparator;
    snapshot.pivotTableGrandTotal = config.pivotTableGrandTotal;
    snapshot.hideColsWithNoData = config.hideColsWithNoData;
    snapshot.excludeEmptyCells = config.excludeEmptyCells;
    snapshot.importExtension = config.importExtension;
    snapshot.importDelimiter = config.importDelimiter;
    snapshot.importSaveDelimiter = config.importSaveDelimiter;
    snapshot.importLineEnding = config.importLineEnding;
    snapshot.importEncoding = config.importEncoding;
    snapshot.importParsingStandard = config.importParsingStandard;
    snapshot.importSaveLocalInOriginatingDir = config.importSaveLocalInOriginatingDir;
    snapshot.importOpenFilesAfterImport = config.importOpenFilesAfterImport;
    snapshot.importPreserveStructure = config.importPreserveStructure;
    snapshot.printOptions = config.printOptions;
    return snapshot;
}

// Only the first call takes the snapshot; later ones leave it as it is.
void MainWindow::prepareDockablePanelsForWindowClose()
{
    if (configFrozen)
        return;
    // Must come before configFrozen is set, or getMainWindowConfig() would return the still
    // unfilled configAtClose.
    configAtClose = getMainWindowConfig();
    configFrozen = true;
}

// Writes one changed setting into target without telling anyone. Settings with an id are found by
// that id, those with NO_SETTING by the key "source|stableId"; a key that target does not hold is
// ignored.
void MainWindow::storeSettingChange(Settings &target, const Setting &setting)
{
    if (setting.id == NO_SETTING) {
        // A plug-in's setting: only its value travels.
        if (Setting *own = target.settingByKey(setting.source + QLatin1Char('|')
                                               + setting.stableId))
            own->value = setting.value;
        return;
    }
    target.setVariantValue(setting.id, setting.value);
    // The user-set mark is copied apart from the value. find() is used because operator[] would
    // add an empty entry for an unknown id.
    if (const auto own = target.settingsById.find(setting.id);
        own != target.settingsById.end() && own->second)
        own->second->userValueSet = setting.userValueSet;
}

// The new value is stored first, because propagateSettings() and the scroll check below work from
// the settings member.
void MainWindow::applySettingChange(const Setting &setting)
{
    storeSettingChange(settings, setting);
    const bool themeSetting = setting.id == THEME_SETTING
        || setting.id == DEFAULT_DARK_THEME_SETTING || setting.id == DEFAULT_LIGHT_THEME_SETTING;
    propagateSettings(themeSetting, false);
    // Panes are lined up only when syncing is switched on; switching it off leaves them where they
    // are.
    if (setting.id == SYNC_PANES_SETTING && settings.boolValue(SYNC_PANES_SETTING))
        syncPaneScrollPositions();
}
