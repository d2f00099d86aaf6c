#include "mainwindow/mainwindow.h"

#include "panes/analysispanel/dataanalysispanelwidget.h"
#include "panes/analysispanel/fileanalysiswindow.h"
#include "panes/panels/consolewindow.h"
#include "panes/paneview.h"
#include "panes/sidebar/sidebar.h"
#include "panes/panels/utilitiespanelwidget.h"
#include "platform/platformwindow.h"
#include "table/view/tableview.h"
#include "texteditor/texteditorwindow.h"

#include <QDir>
#include <QFileInfo>
#include <QSplitter>

void MainWindow::setConfig(const MainWindowConfig &remembered)
{
    const MainWindowConfig &k = remembered;
    configApplied = true;

    if (k.hasDefaultOpenFolderPath)
        config.defaultOpenFolderPath = k.defaultOpenFolderPath;
    if (sideBar) {
        for (const QString &path : k.sidebarFolderPaths)
            sideBar->openFolder(path, -1, QString());
    }
    config.sidebarFolderPaths = sideBar ? sideBar->openFolders() : k.sidebarFolderPaths;
    if (k.hasRecentFilePaths) {
        recentFiles = k.recentFilePaths;
        cleanRecentFiles();
        rebuildRecentFilesMenu();
    }

    readPanelState(k);

    showSideBarOpenFiles(k.showSideBarOpenFiles);
    showSideBarFolders(k.showSideBarFolders);

    if (active)
        active->stopEditing(true);
    settings.setBoolValue(SHOW_CELL_EDITOR_PANEL_SETTING, k.showCellEditorPanel);
    if (activePane)
        activePane->showCellEditorPanel(k.showCellEditorPanel, false);

    dataAnalysisOptions = { k.useThousandsSeparator, k.pivotTableGrandTotal,
                            k.hideColsWithNoData, k.excludeEmptyCells };
    if (DataAnalysisPanelWidget *panel = active ? active->dataAnalysisPanel() : nullptr) {
        panel->setUseThousandsSeparators(k.useThousandsSeparator, false, false);
        panel->setPivotTableGrandTotal(k.pivotTableGrandTotal, false, false);
        panel->setHideColsWithNoData(k.hideColsWithNoData, false, false);
        panel->setExcludeEmptyCells(k.excludeEmptyCells, false, false);
    }
    config.useThousandsSeparator = k.useThousandsSeparator;
    config.pivotTableGrandTotal = k.pivotTableGrandTotal;
    config.hideColsWithNoData = k.hideColsWithNoData;
    config.excludeEmptyCells = k.excludeEmptyCells;

    config.importExtension = k.importExtension;
    config.importDelimiter = k.importDelimiter;
    config.importSaveDelimiter = k.importSaveDelimiter;
    config.importLineEnding = k.importLineEnding;
    config.importEncoding = k.importEncoding;
    config.importParsingStandard = k.importParsingStandard;
    config.importSaveLocalInOriginatingDir = k.importSaveLocalInOriginatingDir;
    config.importOpenFilesAfterImport = k.importOpenFilesAfterImport;
    config.importPreserveStructure = k.importPreserveStructure;
    config.printOptions = k.printOptions;
}

MainWindowConfig MainWindow::getMainWindowConfig() const
{
    if (configFrozen)
        return configAtClose;
    MainWindowConfig snapshot;
    // The frame's rectangle as Qt would save it for a window lying there, not maximised.
    const PlatformWindow::Placement placement = PlatformWindow::windowPlacement(window());
    {
        QWidget probe;
        probe.setGeometry(placement.normalRect);
        snapshot.windowGeometry = probe.saveGeometry();
    }
    snapshot.windowState = placement.maximized ? Qt::WindowMaximized : 0;
    snapshot.defaultOpenFolderPath = config.defaultOpenFolderPath;
    snapshot.hasDefaultOpenFolderPath = !config.defaultOpenFolderPath.isEmpty();
    snapshot.sidebarFolderPaths = sideBar ? sideBar->openFolders() : config.sidebarFolderPaths;
    snapshot.hasSidebarFolderPaths = true;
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
    writePanelState(snapshot);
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

void MainWindow::prepareDockablePanelsForWindowClose()
{
    if (configFrozen)
        return;
    configAtClose = getMainWindowConfig();
    configFrozen = true;
}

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
    if (const auto own = target.settingsById.find(setting.id);
        own != target.settingsById.end() && own->second)
        own->second->userValueSet = setting.userValueSet;
}

void MainWindow::applySettingChange(const Setting &setting)
{
    setSetting(setting);
}

void MainWindow::setSetting(const Setting &setting)
{
    storeSettingChange(settings, setting);
    const bool themeSetting = setting.id == THEME_SETTING
        || setting.id == DEFAULT_DARK_THEME_SETTING || setting.id == DEFAULT_LIGHT_THEME_SETTING;
    propagateSettings(themeSetting, false);
    if (setting.id == SYNC_PANES_SETTING && settings.boolValue(SYNC_PANES_SETTING))
        syncPaneScrollPositions();
}
