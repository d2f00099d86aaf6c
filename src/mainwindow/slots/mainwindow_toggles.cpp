/*
 * Flips boolean settings and brings the window or a table in line with the new value. Where the
 * setting lives decides the path: for most panels the opposite value goes to a show operation, the
 * window's own settings are flipped in place and then propagated, and a table's settings are read
 * from and written to its view inside a runTableCommand callback. The side bar and tab bar
 * commands let a focused text editor take precedence over the window. Table commands return what
 * runTableCommand returns, while the window's own toggles report a constant true.
 */
#include "mainwindow/mainwindow.h"

#include "mainwindow/slots/focusedtexteditor.h"
#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/texteditorpanelwidget.h"

// Each panel toggle asks for the opposite of the panel's setting; the show operation stores it
// and slides the panel.

bool MainWindow::commandToggleShowSideBar()
{
    // A focused text editor takes the command over and its result is returned, so the show
    // operation below is not reached. A null pointer means the window handles the command itself.
    if (AbstractTextEditorWidget *editor = focusedTextEditor())
        return editor->commandToggleShowSideBar();
    showSideBar(!settings.boolValue(SHOW_SIDE_BAR_SETTING), true);
    return true;
}

bool MainWindow::commandToggleShowTabBar()
{
    if (AbstractTextEditorWidget *editor = focusedTextEditor())
        return editor->commandToggleShowTabBar();
    // Reached only without a focused editor. If the setting is true the call passes false, and
    // once showTabBar has stored that, the next toggle passes true.
    showTabBar(!settings.boolValue(SHOW_TAB_BAR_SETTING), true);
    return true;
}

// The string argument is ignored and no focused editor is asked, so the command acts on this
// window's panel.
bool MainWindow::commandToggleShowUtilitiesPanel(const QString &)
{
    showUtilitiesPanel(!settings.boolValue(SHOW_UTILITIES_PANEL_SETTING), true);
    return true;
}

bool MainWindow::commandToggleShowSideBarOpenFiles()
{
    showSideBarOpenFiles(!settings.boolValue(SHOW_SIDE_BAR_OPEN_FILES_SETTING));
    return true;
}

bool MainWindow::commandToggleShowSideBarFolders()
{
    showSideBarFolders(!settings.boolValue(SHOW_SIDE_BAR_FOLDERS_SETTING));
    return true;
}

bool MainWindow::commandToggleShowCellEditorPanel()
{
    showCellEditorPanel(!settings.boolValue(SHOW_CELL_EDITOR_PANEL_SETTING), true);
    return true;
}

bool MainWindow::commandToggleShowConsolePanel()
{
    showConsolePanel(!settings.boolValue(SHOW_CONSOLE_PANEL_SETTING), true);
    return true;
}

// These two panels follow their setting whenever the settings are applied, so applying them
// animated is what opens or closes the panel.
bool MainWindow::commandToggleShowTextEditorPanel()
{
    // The flip has to come first: propagateSettings is given neither the id nor the new value, so
    // it can only pass on what settings holds at that moment.
    settings.toggleBoolValue(SHOW_TEXT_EDITOR_PANEL_SETTING);
    propagateSettings(false, true);
    return true;
}

bool MainWindow::commandToggleShowDataAnalysisPanel(const QString &)
{
    settings.toggleBoolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING);
    propagateSettings(false, true);
    return true;
}

// --- the window's own settings ---

bool MainWindow::toggleWindowSetting(SettingType id)
{
    // Flips first and propagates second, so that the new value is the one passed on. The second
    // argument is false here, where the two panels above pass true to animate.
    settings.toggleBoolValue(id);
    propagateSettings(false, false);
    return true;
}

// This command and those after it, up to the pane sync, differ only in the id they pass. The id
// must name a boolean setting, because toggleBoolValue flips it.
bool MainWindow::commandToggleAutoSuggestWhenEditing()
{
    return toggleWindowSetting(AUTO_SUGGEST_WHEN_EDITING_SETTING);
}

bool MainWindow::commandToggleCaseSensitiveSorting()
{
    return toggleWindowSetting(CASE_SENSITIVE_SORTING_SETTING);
}

bool MainWindow::commandToggleDetectImportedFileTypeUponOpeningFile()
{
    return toggleWindowSetting(DETECT_IMPORTED_FILE_TYPE_SETTING);
}

bool MainWindow::commandToggleEnableCheckForUpdates()
{
    return toggleWindowSetting(ENABLE_CHECK_FOR_UPDATES_SETTING);
}

bool MainWindow::commandToggleFadeOutsideOfDataRegion()
{
    return toggleWindowSetting(FADE_OUTSIDE_OF_DATA_REGION_SETTING);
}

bool MainWindow::commandToggleHighlightMainSelectedCellsColumn()
{
    return toggleWindowSetting(HIGHLIGHT_MAIN_SELECTED_COL_SETTING);
}

bool MainWindow::commandToggleHighlightMainSelectedCellsRow()
{
    return toggleWindowSetting(HIGHLIGHT_MAIN_SELECTED_ROW_SETTING);
}

bool MainWindow::commandToggleIgnoreTableTransposeWhenSaving()
{
    return toggleWindowSetting(IGNORE_TRANSPOSE_WHEN_SAVING_SETTING);
}

bool MainWindow::commandToggleLetCellEditorPanelConsumeNavigationKeystrokes()
{
    return toggleWindowSetting(CELL_EDITOR_PANEL_CONSUME_NAV_KEYSTROKES_SETTING);
}

bool MainWindow::commandToggleRemoveExtraneousRowsColumnsOnFileSave()
{
    return toggleWindowSetting(REMOVE_EXTRA_ROWS_COLS_FILE_SAVE_SETTING);
}

bool MainWindow::commandToggleRepresentColumnsAsLetters()
{
    return toggleWindowSetting(REPRESENT_COLUMNS_AS_LETTERS_SETTING);
}

bool MainWindow::commandToggleRetainSortAndFiltersUponFileRefresh()
{
    return toggleWindowSetting(RETAIN_SORT_AND_FILTERS_UPON_FILE_REFRESH_SETTING);
}

bool MainWindow::commandToggleSaveAfterEachEdit()
{
    return toggleWindowSetting(SAVE_AFTER_EACH_EDIT_SETTING);
}

bool MainWindow::commandToggleSaveWithTrailingDelimiters()
{
    return toggleWindowSetting(SAVE_WITH_TRAILING_DELIMITERS_SETTING);
}

bool MainWindow::commandToggleShadeEveryOtherColumn()
{
    return toggleWindowSetting(SHADE_EVERY_OTHER_COLUMN_SETTING);
}

bool MainWindow::commandToggleShadeEveryOtherRow()
{
    return toggleWindowSetting(SHADE_EVERY_OTHER_ROW_SETTING);
}

bool MainWindow::commandToggleShowColumnLabels()
{
    return toggleWindowSetting(SHOW_COLUMN_LABELS_SETTING);
}

bool MainWindow::commandToggleShowRowLabels()
{
    return toggleWindowSetting(SHOW_ROW_LABELS_SETTING);
}

bool MainWindow::commandToggleShowWhiteSpace()
{
    return toggleWindowSetting(SHOW_WHITE_SPACE_SETTING);
}

bool MainWindow::commandToggleSnapToColumnAfterScrolling()
{
    return toggleWindowSetting(SNAP_TO_COLUMN_AFTER_SCROLLING_SETTING);
}

bool MainWindow::commandToggleSnapToRowAfterScrolling()
{
    return toggleWindowSetting(SNAP_TO_ROW_AFTER_SCROLLING_SETTING);
}

bool MainWindow::commandToggleSuppressAutoFitWarnings()
{
    return toggleWindowSetting(SUPPRESS_AUTO_FIT_WARNINGS_SETTING);
}

// Switching it off leaves every pane where it is.
bool MainWindow::commandToggleSyncPanes()
{
    // The result is dropped because it is a constant true; whether to sync is decided by reading
    // the setting again.
    toggleWindowSetting(SYNC_PANES_SETTING);
    // Read after the flip, so this is the new value: going from off to on aligns the panes at
    // once.
    if (settings.boolValue(SYNC_PANES_SETTING))
        syncPaneScrollPositions();
    return true;
}

// --- one table's settings ---

bool MainWindow::toggleTableSetting(const QString &filepath, SettingType id,
                                    void (TableView::*setter)(bool, bool))
{
    // The current value is read from the view that the callback receives, not from the window's
    // settings, so two tables with different values each get their own opposite. A table holding
    // true has its setter called with (false, true).
    return runTableCommand(filepath, SlotEdit::Leave, [id, setter](TableView *view) {
        (view->*setter)(!view->getSettings().boolValue(id), true);
        return true;
    });
}

// Cannot go through toggleTableSetting: this setter takes a text as its second argument, which
// does not fit the (bool, bool) member pointer.
bool MainWindow::commandToggleAutoFitColumnWidth(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->setAutoFitColumnWidthWithUndo(
            !view->getSettings().boolValue(AUTO_FIT_COLUMN_WIDTH_SETTING),
            tr("Toggle Auto-Fit Column Width"));
        return true;
    });
}

bool MainWindow::commandToggleAutoFitRowHeight(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->setAutoFitRowHeightWithUndo(
            !view->getSettings().boolValue(AUTO_FIT_ROW_HEIGHT_SETTING),
            tr("Toggle Auto-Fit Row Height"));
        return true;
    });
}

bool MainWindow::commandToggleFreezeHeaderColumns(const QString &filepath)
{
    // The id and the setter must belong to the same setting. The id is what gets read and the
    // setter is what writes, so with a mismatched pair a repeated toggle would keep passing the
    // same value.
    return toggleTableSetting(filepath, FREEZE_HEADER_COLUMNS_SETTING,
                              &TableView::setFreezeHeaderColumns);
}

bool MainWindow::commandToggleFreezeHeaderRows(const QString &filepath)
{
    return toggleTableSetting(filepath, FREEZE_HEADER_ROWS_SETTING,
                              &TableView::setFreezeHeaderRows);
}

bool MainWindow::commandToggleHighlightHeaderColumns(const QString &filepath)
{
    return toggleTableSetting(filepath, HIGHLIGHT_HEADER_COLUMNS_SETTING,
                              &TableView::setHighlightHeaderColumns);
}

bool MainWindow::commandToggleHighlightHeaderRows(const QString &filepath)
{
    return toggleTableSetting(filepath, HIGHLIGHT_HEADER_ROWS_SETTING,
                              &TableView::setHighlightHeaderRows);
}

// Acts on the table the path names, like the other table toggles: a tab's menu asks for its
// own table, which need not be the active one.
bool MainWindow::commandToggleFreezeHeaderRowsAndColumns(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        // A copy taken before either setter runs, so both tests below see the state from before
        // the command.
        const Settings tableSettings = view->getSettings();
        // Unfreezes only when both are frozen. With rows frozen and columns not, the result is
        // !(true && false), which is true, so both end up frozen; the next call then gives false
        // and releases both.
        const bool freeze = !(tableSettings.boolValue(FREEZE_HEADER_ROWS_SETTING)
                              && tableSettings.boolValue(FREEZE_HEADER_COLUMNS_SETTING));
        view->setFreezeHeaderRows(freeze, true);
        view->setFreezeHeaderColumns(freeze, true);
        return true;
    });
}

// The flag is a member of the view and is not looked up by a setting id, so this toggle reads and
// sets it directly.
bool MainWindow::commandToggleWriteBom(const QString &filepath)
{
    return runTableCommand(filepath, SlotEdit::Leave, [](TableView *view) {
        view->setWriteBomForFileSave(!view->writeBom);
        return true;
    });
}
