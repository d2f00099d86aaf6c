#include "mainwindow/mainwindow.h"

#include "texteditor/abstracttexteditorwidget.h"
#include "texteditor/texteditorpanelwidget.h"

// Each toggle asks for the opposite of the panel's setting; the show operation stores it and
// slides the panel.

namespace {

// An editor of the text editor panel that has the keyboard keeps a side bar and a tab bar of
// its own, which the window's toggles then act on instead.
AbstractTextEditorWidget *focusedPanelEditor()
{
    TextEditorPanelWidget *panel = findTextEditorPanelWidget();
    return panel ? panel->currentTextEditor() : nullptr;
}

} // namespace

void MainWindow::commandToggleShowSideBar()
{
    if (AbstractTextEditorWidget *editor = focusedPanelEditor()) {
        editor->commandToggleShowSideBar();
        return;
    }
    showSideBar(!settings.boolValue(SHOW_SIDE_BAR_SETTING), true);
}

void MainWindow::commandToggleShowTabBar()
{
    if (AbstractTextEditorWidget *editor = focusedPanelEditor()) {
        editor->commandToggleShowTabBar();
        return;
    }
    showTabBar(!settings.boolValue(SHOW_TAB_BAR_SETTING), true);
}

void MainWindow::commandToggleShowUtilitiesPanel()
{
    showUtilitiesPanel(!settings.boolValue(SHOW_UTILITIES_PANEL_SETTING), true);
}

void MainWindow::commandToggleShowSideBarOpenFiles()
{
    showSideBarOpenFiles(!settings.boolValue(SHOW_SIDE_BAR_OPEN_FILES_SETTING));
}

void MainWindow::commandToggleShowSideBarFolders()
{
    showSideBarFolders(!settings.boolValue(SHOW_SIDE_BAR_FOLDERS_SETTING));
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

bool MainWindow::commandToggleShowTextEditorPanel()
{
    showTextEditorPanel(!settings.boolValue(SHOW_TEXT_EDITOR_PANEL_SETTING), true);
    return true;
}

bool MainWindow::commandToggleShowDataAnalysisPanel()
{
    showDataAnalysisPanel(!settings.boolValue(SHOW_DATA_ANALYSIS_PANEL_SETTING), true);
    return true;
}
