/*
 * Ties the members of MainWindowConfig to their INI keys and registers the record with Qt's
 * meta-type system. Each row of the key list names a member and its "group/key" path, with a mode
 * and further key names where needed. Nothing here reads or writes the file; that is left to the
 * code that walks the list.
 */
#include "core/mainwindowconfig.h"

namespace {

// Runs the registration during static initialization; later calls of the function just get the
// same id back.
const int mainWindowConfigMetaTypeId = registerMainWindowConfigMetaType();

} // namespace

const QList<ConfigKey> &MainWindowConfig::settingsKeys()
{
    using L = QLatin1String;
    // Built on the first call and kept for the process, so the returned reference stays valid. A
    // new member needs its row here, at its place in the struct. Member names are unique but key
    // paths are not: three paths serve both a value and, as Presence, its "has" flag, and
    // "import/delimiter" serves importDelimiter as ReadOnly and importSaveDelimiter for writing. A
    // lookup by path alone would therefore be ambiguous.
    static const QList<ConfigKey> keys {
        { L("windowGeometry"), L("main/window_geometry") },
        { L("windowState"), L("main/window_state") },
        { L("showSideBar"), L("main/show_side_bar") },
        { L("showSideBarOpenFiles"), L("main/show_side_bar_open_files") },
        { L("showSideBarFolders"), L("main/show_side_bar_folders") },
        { L("showUtilitiesPanel"), L("main/show_utilities_panel") },
        { L("showCellEditorPanel"), L("main/show_cell_editor_panel"), ConfigKey::Stored,
          { L("main/show_editor_panel"), L("main/show_editor_pane") } },
        { L("showConsolePanel"), L("main/show_console_panel") },
        { L("showTextEditorPanel"), L("main/show_text_editor_panel") },
        { L("showDataAnalysisPanel"), L("main/show_data_analysis_panel") },
        { L("sideBarShowWidth"), L("main/side_bar_show_width") },
        { L("utilitiesPanelShowWidth"), L("main/utilities_panel_show_width") },
        { L("cellEditorPanelShowHeight"), L("main/cell_editor_panel_show_height"),
          ConfigKey::Stored,
          { L("main/editor_panel_show_height"), L("main/editor_pane_show_height") } },
        { L("consolePanelShowHeight"), L("main/console_panel_show_height") },
        { L("textEditorPanelShowWidth"), L("main/text_editor_panel_show_width") },
        { L("dataAnalysisPanelShowHeight"), L("main/data_analysis_panel_show_height") },
        { L("consoleWindowSize"), L("main/console_window_size") },
        { L("textEditorWindowSize"), L("main/text_editor_window_size") },
        { L("dataAnalysisWindowSize"), L("main/data_analysis_window_size") },
        { L("defaultOpenFolderPath"), L("main/default_open_folderpath") },
        { L("sidebarFolderPaths"), L("main/sidebar_folderpath_list") },
        { L("recentFilePaths"), L("main/recent_filepath_list") },
        { L("hasDefaultOpenFolderPath"), L("main/default_open_folderpath"), ConfigKey::Presence },
        { L("hasSidebarFolderPaths"), L("main/sidebar_folderpath_list"), ConfigKey::Presence },
        { L("hasRecentFilePaths"), L("main/recent_filepath_list"), ConfigKey::Presence },
        { L("useThousandsSeparator"), L("analysis/use_thousands_separator") },
        { L("pivotTableGrandTotal"), L("analysis/pivot_table_grand_total") },
        { L("hideColsWithNoData"), L("analysis/hide_cols_with_no_data") },
        { L("excludeEmptyCells"), L("analysis/exclude_empty_cells") },
        { L("importExtension"), L("import/extension") },
        { L("importDelimiter"), L("import/delimiter"), ConfigKey::ReadOnly },
        { L("importSaveDelimiter"), L("import/delimiter") },
        { L("importLineEnding"), L("import/line_ending"), ConfigKey::StoredByName },
        { L("importEncoding"), L("import/encoding"), ConfigKey::StoredByName },
        { L("importParsingStandard"), L("import/parsing_standard"), ConfigKey::StoredByName },
        { L("importSaveLocalInOriginatingDir"), L("import/save_local_in_originating_dir") },
        { L("importOpenFilesAfterImport"), L("import/open_files_after_import") },
        { L("importPreserveStructure"), L("import/preserve_structure") },
    };
    return keys;
}

int registerMainWindowConfigMetaType()
{
    // The local static makes the registration happen once, even when threads call at the same
    // time.
    static const int id = qRegisterMetaType<MainWindowConfig>("MainWindowConfig");
    return id;
}
